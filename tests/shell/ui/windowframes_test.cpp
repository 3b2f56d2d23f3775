// Each window's frame as its design gives it: caption bar, buttons, task-bar
// button, and the X11 tool-bar type that makes window managers which ignore
// the button hints leave out minimise and maximise.
#include <QWidget>

#include "export/ui/frmExportPanelSVG.h"
#include "export/ui/frmOffsets.h"
#include "export/ui/frmPanelDXF.h"
#include "export/ui/frmRenderControl.h"
#include "hydrostatics/ui/frmFriction.h"
#include "hydrostatics/ui/frmInfo.h"
#include "model/ui/frmNew.h"
#include "plans/ui/frmPanels.h"
#include "plans/ui/frmPrintPanels.h"
#include "plans/ui/frmPuzzleJointsAR.h"
#include "plans/ui/frmPuzzleJointsEDIT.h"
#include "plans/ui/frmWorking.h"
#include "render3d/ui/frmRender.h"
#include "shell/ui/Form1.h"
#include "shell/ui/frmAbout.h"
#include "shell/ui/frmPreferences.h"
#include "wizard/ui/frmWizard.h"
#include "shell_fixture.h"

namespace plankora::testing {
namespace {

// One expected frame per window: task-bar button, caption, close, minimise and maximise buttons,
// and the X11 tool-bar window type.
struct FrameCase {
  const char* window;
  bool inTaskBar, caption, closeBox, minButton, maxButton, toolBarType;
  bool show = true;  // the 3D window needs a display to be shown
};

TEST_F(ShellTest, EveryWindowAsksForTheFrameItsDesignGives) {
  Program& p = Start();
  // These two are built here rather than taken from the program: frmFriction is parented to the
  // strip, and frmRenderControl has no parent.
  frmFriction friction(p, &p.form1());
  frmRenderControl renderControl(p, nullptr);
  QWidget* windows[] = {&p.form1(),         p.viewWindow(1), p.viewWindow(2), p.viewWindow(3),
                        p.viewWindow(4),    p.viewWindow(5), &p.info(),       &friction,
                        &p.preferences(),   &p.about(),      &p.newDialog(),  &p.wizard(),
                        &p.jointsAR(),      &p.jointsEDIT(), &p.working(),    &p.printPanels(),
                        &p.panelsPreview(), &p.panelDXF(),   &p.offsets(),    &p.exportPanelSVG(),
                        &renderControl,     &p.render()};
  // Rows must follow the order of windows; the size check below only counts them, and the
  // object-name check catches a row out of place.
  const FrameCase cases[] = {
      // window               task  capt   close  min    max    tool bar
      {"Form1",               true, true,  true,  false, false, false},
      {"frmRightView",        false, true, false, false, false, true},
      {"frmTopView",          false, true, false, false, false, true},
      {"frmBottomView",       false, true, false, false, false, true},
      {"frmStationsView",     false, true, false, false, false, true},
      {"frmVolDistView",      false, true, false, false, false, true},
      {"frmInfo",             false, false, false, false, false, false},
      {"frmFriction",         true, true,  true,  false, false, false},
      {"frmPreferences",      false, true, true,  false, false, true},
      {"frmAbout",            false, false, false, false, false, false},
      {"frmNew",              false, true, true,  false, false, true},
      {"frmWizard",           true, true,  true,  false, false, false},
      {"frmPuzzleJointsAR",   false, true, true,  false, false, true},
      {"frmPuzzleJointsEDIT", true, true,  true,  true,  true,  false},
      {"frmWorking",          false, true, false, false, false, true},
      {"frmPrintPanels",      true, true,  true,  true,  true,  false},
      {"frmPanels",           true, true,  true,  false, false, false},
      {"frmPanelDXF",         true, true,  true,  true,  true,  false},
      {"frmOffsets",          true, true,  false, false, false, false},
      {"frmExportPanelSVG",   true, true,  true,  true,  true,  false},
      {"frmRenderControl",    false, true, false, false, false, true},
      {"frmRender",           true, true,  false, false, false, false, false},
  };
  static_assert(std::size(cases) == std::size(windows));
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const FrameCase& c = cases[i];
    QWidget* w = windows[i];
    ASSERT_NE(w, nullptr);
    SCOPED_TRACE(c.window);
    EXPECT_EQ(w->objectName(), c.window);
    // The flags are read once before any show and compared again after the shows.
    const Qt::WindowFlags f = w->windowFlags();
    // Together these two checks require the type to be exactly Qt::Window for a task-bar window,
    // or Qt::Tool otherwise; any other type fails one of them.
    EXPECT_EQ((f & Qt::WindowType_Mask) == Qt::Window, c.inTaskBar);
    EXPECT_EQ((f & Qt::WindowType_Mask) == Qt::Tool, !c.inTaskBar);
    // Without the customize hint Qt fills in every button itself.
    EXPECT_TRUE(f.testFlag(Qt::CustomizeWindowHint));
    EXPECT_FALSE(f.testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(f.testFlag(Qt::WindowTitleHint), c.caption);
    EXPECT_EQ(f.testFlag(Qt::WindowCloseButtonHint), c.closeBox);
    EXPECT_EQ(f.testFlag(Qt::WindowMinimizeButtonHint), c.minButton);
    EXPECT_EQ(f.testFlag(Qt::WindowMaximizeButtonHint), c.maxButton);
    EXPECT_FALSE(f.testFlag(Qt::WindowContextHelpButtonHint));
    // Every row with the tool-bar type also asks for neither minimise nor maximise.
    EXPECT_EQ(w->testAttribute(Qt::WA_X11NetWmWindowTypeToolBar), c.toolBarType);
    // frmRender's row alone sets show to false, so it gets only the flag checks.
    if (!c.show) continue;
    // Showing and hiding again keeps the type (it is handed to the native
    // window at every show).
    w->show();
    w->hide();
    w->show();
    EXPECT_EQ(w->testAttribute(Qt::WA_X11NetWmWindowTypeToolBar), c.toolBarType);
    // The whole flag set must come back unchanged after the shows, not only the attribute.
    EXPECT_EQ(w->windowFlags(), f);
    w->hide();
  }
}

}  // namespace
}  // namespace plankora::testing
