// The recompute's drawing on every template design, at the sizes of a
// full-HD screen, is the same picture whichever route the drawing takes.
#include <gtest/gtest.h>

#include <QImage>
#include <QRadioButton>
#include <QTabWidget>
#include <QPushButton>
#include <functional>
#include <vector>

#include "../../hydrostatics/ui/program_fixture.h"
#include "model/ui/frmNew.h"
#include "platform/PictureBox.h"
#include "shell/ui/Form1.h"
#include "views/ui/frmBottomView.h"
#include "views/ui/frmRightView.h"
#include "views/ui/frmStationsView.h"
#include "views/ui/frmTopView.h"
#include "views/ui/frmVolDistView.h"

namespace plankora::testing {
namespace {

struct Template {
  const char* name;
  int page;
  QRadioButton* frmNew::*panels;
};
const Template kTemplates[] = {{"4 panels", 0, &frmNew::opt4hullpan},
                               {"6 panels", 0, &frmNew::opt6hullpan},
                               {"8 panels", 0, &frmNew::opt8hullpan},
                               {"two cockpits", 1, &frmNew::opt6hullpan}};

// The template built by File > New, the drawing windows laid out as on a
// 1920 by 1080 screen (off the screen); their pictures.
std::vector<PictureBox*> NewOnFullHd(Program& p, const Template& t) {
  p.form1().New_Click();
  frmNew& n = p.newDialog();
  n.SSTab1->setCurrentIndex(t.page);
  (n.*t.panels)->setChecked(true);
  n.Command1->click();
  struct Place {
    QWidget* w;
    int x, y, width, height;
  };
  const Place places[] = {{&p.rightView(), 0, 60, 1920, 255},   {&p.topView(), 0, 320, 1920, 255},
                          {&p.bottomView(), 0, 580, 1920, 255}, {&p.stationsView(), 0, 840, 1280, 240},
                          {&p.volDistView(), 1280, 840, 640, 240}};
  std::vector<PictureBox*> pictures;
  for (const Place& pl : places) {
    pl.w->setAttribute(Qt::WA_DontShowOnScreen);
    pl.w->setGeometry(pl.x, pl.y, pl.width, pl.height);
    pl.w->show();
    for (PictureBox* pic : pl.w->findChildren<PictureBox*>()) {
      pic->SetScreenWidthPixels(1920);
      pictures.push_back(pic);
    }
  }
  return pictures;
}

std::vector<QImage> Recompute(Program& p, const std::vector<PictureBox*>& pictures) {
  p.form1().Timer1_Timer();
  std::vector<QImage> images;
  for (PictureBox* pic : pictures) images.push_back(pic->Image().copy());
  return images;
}

class RecomputePixels : public ProgramTest {
 protected:
  // Runs the recompute the usual way (twice, so that anything the first run
  // settles is settled), with `route(pic, false)` applied to every picture,
  // and the usual way again; the three drawings must agree pixel for pixel.
  void ExpectSamePixels(const std::function<void(PictureBox&, bool)>& route) {
    for (bool metric : {false, true}) {
      for (const Template& t : kTemplates) {
        Program& p = Start(metric);
        const std::vector<PictureBox*> pictures = NewOnFullHd(p, t);
        ASSERT_GE(pictures.size(), 5u);
        Recompute(p, pictures);
        const std::vector<QImage> usual = Recompute(p, pictures);
        for (PictureBox* pic : pictures) route(*pic, false);
        const std::vector<QImage> other = Recompute(p, pictures);
        for (PictureBox* pic : pictures) route(*pic, true);
        const std::vector<QImage> again = Recompute(p, pictures);
        for (std::size_t i = 0; i < pictures.size(); ++i) {
          const std::string where = std::string(t.name) + (metric ? ", metric, " : ", ") +
                                    pictures[i]->objectName().toStdString();
          ASSERT_TRUE(usual[i] == again[i]) << where << ": the drawing is not settled";
          EXPECT_TRUE(usual[i] == other[i]) << where;
        }
        program_.reset();
      }
    }
  }
};

TEST_F(RecomputePixels, UprightAndLevelLinesWrittenDirectlyMatchThePaintersLines) {
  ExpectSamePixels([](PictureBox& pic, bool usual) { pic.DirectLines = usual; });
}

}  // namespace
}  // namespace plankora::testing
