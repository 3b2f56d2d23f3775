// The resistance curves window and the volume-distribution graph, probed by
// the colours of their pixels.
#include <cmath>

#include <QCheckBox>
#include <QCoreApplication>
#include <QImage>

#include "hydrostatics/ui/frmFriction.h"
#include "hydrostatics/ui/frmInfo.h"
#include "platform/PictureBox.h"
#include "program_fixture.h"
#include "shell/ui/Form1.h"
#include "views/colour.h"
#include "views/ui/frmVolDistView.h"

namespace plankora::testing {
namespace {

// Pixels whose colour is near c.
int CountNear(PictureBox& pic, int c) {
  const QImage& img = pic.Image();
  int n = 0;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) {
      QRgb p = img.pixel(x, y);
      if (std::abs(qRed(p) - RedOf(c)) < 40 && std::abs(qGreen(p) - GreenOf(c)) < 40 &&
          std::abs(qBlue(p) - BlueOf(c)) < 40)
        ++n;
    }
  return n;
}

using Graphs = ProgramTest;

TEST_F(Graphs, DragCurvesDrawsOnceAndAnewAfterClosing) {
  Program& p = StartWith("full.pko");
  Form1& f = p.form1();
  f.ViewDragCurves_Click();
  auto* w = f.findChild<frmFriction*>("frmFriction");
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->windowTitle(), "Plankora - Friction Calculations");
  ASSERT_GT(p.design.Hydro.LWL, 0);
  EXPECT_GT(CountNear(*w->picFriction, RGB(0, 200, 0)), 20) << "residual curve";
  EXPECT_GT(CountNear(*w->picFriction, RGB(200, 0, 0)), 20) << "frictional curve";
  EXPECT_GT(CountNear(*w->picFriction, RGB(0, 0, 200)), 20) << "total curve";

  // Shown again while loaded: the same window, not drawn anew.
  w->picFriction->Cls();
  f.ViewDragCurves_Click();
  EXPECT_EQ(f.findChildren<frmFriction*>("frmFriction").size(), 1);
  EXPECT_EQ(CountNear(*w->picFriction, RGB(0, 200, 0)), 0);

  // Closing unloads it; the next opening draws again.
  w->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  f.ViewDragCurves_Click();
  auto* again = f.findChild<frmFriction*>("frmFriction");
  ASSERT_NE(again, nullptr);
  EXPECT_GT(CountNear(*again->picFriction, RGB(0, 200, 0)), 20);
}

TEST_F(Graphs, NoUsableResistanceGraphLeavesItWhite) {
  struct Row {
    const char* what;
    double lwl, topSpeed;
  };
  const Row rows[] = {{"no water line", 0, 5.36}, {"negative water line", -10, 5.36}, {"top speed at the left edge", 192, 1.5}};
  for (const Row& r : rows) {
    PictureBox pic;
    pic.resize(300, 200);
    DrawResistanceGraph(pic, true, r.lwl, 3000, r.topSpeed);
    EXPECT_EQ(CountNear(pic, RGB(255, 255, 255)), 300 * 200) << r.what;
  }
}

// Lengths far past any boat's (the file allows them) still draw the graph's
// axes and ticks and come back.
TEST_F(Graphs, ResistanceGraphOfAHugeLengthIsDrawn) {
  for (double lwl : {1e12, 1e50, 5.6e102}) {
    PictureBox pic;
    pic.resize(300, 200);
    DrawResistanceGraph(pic, true, lwl, lwl, std::sqrt(lwl / 12) * 1.34);
    EXPECT_GT(CountNear(pic, RGB(0, 0, 0)), 0) << lwl << ": the axes";
  }
}

TEST_F(Graphs, VolumeGraphShowsTheBarsAndTheTickedCentreLines) {
  Program& p = StartWith("full.pko");
  PictureBox& pic = *p.volDistView().VolDistView;
  pic.resize(400, 200);
  frmInfo& w = p.info();
  p.form1().GetCalculations();
  EXPECT_GT(CountNear(pic, RGB(100, 100, 255)), 100) << "the slice bars";
  EXPECT_EQ(CountNear(pic, RGB(225, 0, 0)), 0);
  // Ticking the LCB box redraws the graph with its dotted line at once.
  w.chkLCBVisible->setChecked(true);
  EXPECT_GT(CountNear(pic, RGB(225, 0, 0)), 5);
  w.chkLCBVisible->setChecked(false);
  EXPECT_EQ(CountNear(pic, RGB(225, 0, 0)), 0);
}

}  // namespace
}  // namespace plankora::testing
