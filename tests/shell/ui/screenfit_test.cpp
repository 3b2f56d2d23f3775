// Every window opens wholly inside the available area of a small laptop
// screen, with its texts whole, and the main window stays the fixed strip it
// is. The area is set through the platform's script; captions and figures are
// measured with the fonts the windows get.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

#include <algorithm>
#include <sstream>

#include "../../hydrostatics/ui/program_fixture.h"
#include "export/ui/frmExportPanelSVG.h"
#include "export/ui/frmOffsets.h"
#include "export/ui/frmPanelDXF.h"
#include "export/ui/frmRenderControl.h"
#include "hydrostatics/ui/frmFriction.h"
#include "hydrostatics/ui/frmInfo.h"
#include "model/ui/frmNew.h"
#include "plans/ui/frmPrintPanels.h"
#include "plans/ui/frmPuzzleJointsAR.h"
#include "plans/ui/frmPuzzleJointsEDIT.h"
#include "plans/ui/frmWorking.h"
#include "platform/Script.h"
#include "shell/ui/Form1.h"
#include "shell/ui/frmAbout.h"
#include "shell/ui/frmPreferences.h"
#include "views/ui/ViewWindowsCommon.h"
#include "wizard/ui/frmWizard.h"

namespace plankora::testing {
namespace {

using platform::Script;

class ScreenFit : public ProgramTest {
 protected:
  void TearDown() override {
    ProgramTest::TearDown();
    Script::SetScreenArea(QRect());
  }
};

std::string Describe(const QRect& r) {
  std::ostringstream s;
  s << r.width() << "x" << r.height() << "+" << r.left() << "+" << r.top();
  return s.str();
}

// The window's outer frame lies inside the area, counting above a captioned
// window at least a caption bar as high as the style draws one (a window
// manager's own frame is not there off screen) unless the window is placed
// frame and all, as the layout places the strip.
void ExpectInside(const QWidget* w, const QRect& area, bool placedWithFrame = false) {
  ASSERT_NE(w, nullptr);
  SCOPED_TRACE(w->objectName().toStdString());
  ASSERT_TRUE(w->isVisible());
  QRect frame = w->frameGeometry();
  const Qt::WindowFlags f = w->windowFlags();
  if (f.testFlag(Qt::WindowTitleHint) && !placedWithFrame) {
    const int caption = w->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, w);
    frame.setTop(std::min(frame.top(), w->geometry().top() - caption));
  }
  EXPECT_TRUE(area.contains(frame)) << Describe(frame) << " not inside " << Describe(area);
}



TEST_F(ScreenFit, EveryWindowOpensInsideASmallScreen) {
  // A bare 1366 x 768 screen, and the same with a panel along its top.
  for (const QRect area : {QRect(0, 0, 1366, 768), QRect(0, 32, 1366, 736)}) {
    SCOPED_TRACE(Describe(area));
    Script::SetScreenArea(area);
    Program& p = StartWith("joints.pko");
    ASSERT_GT(p.design.NumJoints, 0);
    Form1& f = p.form1();
    QApplication::processEvents();
    ExpectInside(&f, area, true);

    f.New->trigger();
    ExpectInside(&p.newDialog(), area);
    p.newDialog().Command2->click();

    f.Wizard->trigger();
    ExpectInside(&p.wizard(), area);
    p.wizard().hide();
    f.setEnabled(true);

    f.ViewData->trigger();
    ExpectInside(&p.info(), area);
    f.preferences->trigger();
    ExpectInside(&p.preferences(), area);
    p.preferences().hide();
    p.TermsUrl = "http://127.0.0.1:1/terms.txt";
    f.About->trigger();
    ExpectInside(&p.about(), area);
    p.about().hide();
    f.ViewDragCurves->trigger();
    ExpectInside(f.findChild<frmFriction*>("frmFriction"), area);
    f.mPuzzleJoints->trigger();
    ExpectInside(&p.jointsAR(), area);
    p.jointsAR().close();
    f.setEnabled(true);

    f.PreviewPanels->trigger();
    frmPrintPanels& panels = p.printPanels();
    ExpectInside(&panels, area);
    p.working().show();
    ExpectInside(&p.working(), area);
    p.working().hide();
    panels.Command2_Click();
    ExpectInside(&p.panelDXF(), area);
    panels.Command3_Click();
    ExpectInside(&p.offsets(), area);
    panels.cmdSVG_Click();
    ExpectInside(&p.exportPanelSVG(), area);
    panels.Command1_Click();
    ExpectInside(panels.findChild<frmRenderControl*>(), area);
    panels.Command4_Click();
    ExpectInside(&p.jointsEDIT(), area);
    program_.reset();
  }
}

TEST_F(ScreenFit, TheMainWindowIsAStripOfFixedSize) {
  Program& p = StartWith("full.pko");
  Form1& f = p.form1();
  // Fixed size: a window manager offers neither maximise nor resizing.
  EXPECT_EQ(f.minimumSize(), f.maximumSize());
  const int height = f.height();
  f.resize(f.width(), height * 10);
  EXPECT_EQ(f.height(), height);
  // The layout still places it beside the Data window, at its new fixed size.
  const int width = f.width();
  f.ViewData->trigger();
  EXPECT_LT(f.width(), width);
  EXPECT_EQ(f.minimumSize(), f.maximumSize());
  EXPECT_EQ(f.height(), height);
}

// Every caption of the Panels window whole: check boxes and labels as wide as
// their own font asks, buttons wider than their caption, all inside the window.
TEST_F(ScreenFit, ThePanelsWindowShowsEveryCaptionWhole) {
  Program& p = StartWith("full.pko");
  p.form1().PreviewPanels->trigger();
  frmPrintPanels& w = p.printPanels();
  ASSERT_TRUE(w.isVisible());
  ASSERT_TRUE(w.lblLowQualityWarning->isVisible());
  EXPECT_TRUE(w.lblLowQualityWarning->text().endsWith("plans."));
  int checked = 0;
  for (QWidget* c : w.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
    if (!c->isVisibleTo(&w)) continue;
    SCOPED_TRACE(c->objectName().toStdString());
    if (auto* b = qobject_cast<QCheckBox*>(c)) {
      EXPECT_GE(b->width(), b->sizeHint().width()) << b->text().toStdString();
    } else if (auto* l = qobject_cast<QLabel*>(c)) {
      EXPECT_GE(l->width(), l->sizeHint().width()) << l->text().toStdString();
    } else if (auto* b = qobject_cast<QPushButton*>(c)) {
      EXPECT_GE(b->width(), b->fontMetrics().horizontalAdvance(b->text()) + 6) << b->text().toStdString();
    } else {
      continue;
    }
    ++checked;
    EXPECT_TRUE(w.rect().contains(c->geometry()));
  }
  EXPECT_GE(checked, 20);
}

// Room for text inside a line edit: its width less the frame and the margins.
int TextRoom(const QLineEdit* box) {
  const int frame = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, box);
  const QMargins m = box->textMargins();
  return box->width() - 2 * frame - 4 - m.left() - m.right();
}

TEST_F(ScreenFit, TheSelectionTabShowsLongCoordinatesWhole) {
  for (bool metric : {false, true}) {
    SCOPED_TRACE(metric ? "metric" : "English");
    Program& p = StartWith("full.pko", metric);
    Design& d = p.design;
    p.form1().ViewData->trigger();
    frmInfo& w = p.info();
    w.SSTab1->SetTab(frmInfo::kTabSelection);
    // Coordinates with 15 significant digits, large and small, as a pick
    // shows them (the design's units times the length scale).
    const double s = d.LengthScale;
    const Point3D cases[] = {{85.0000000000001 / s, -2.47041226583741 / s, 9.95929214352101 / s},
                             {-276.123456789012 / s, -0.0000123456789012345 / s, -0.000987654321098765 / s}};
    for (const Point3D& at : cases) {
      d.Vertices[1].Position = at;
      ShowVertexReadout(p, 1);
      QApplication::processEvents();
      qsizetype longest = 0;
      for (QLineEdit* box : {w.txtSelectedVertexX, w.txtSelectedVertexY, w.txtSelectedVertexZ}) {
        SCOPED_TRACE(box->text().toStdString());
        longest = std::max(longest, box->text().size());
        EXPECT_LE(box->fontMetrics().horizontalAdvance(box->text()), TextRoom(box));
      }
      EXPECT_GE(longest, 17);
    }
    EXPECT_LE(w.width(), frmInfo::kWidthTwips * 5 / 4 / 15);
    program_.reset();
  }
}

}  // namespace
}  // namespace plankora::testing
