// Kept windows under a real window manager (openbox, started by the test on
// the display xvfb-run gives it): the Panels window and the wizard, shown by
// their commands and framed by the manager where they were put, are
// maximised at the first request and stay so once the manager has handled
// everything the program asked after it.
#include <QAction>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include "../../hydrostatics/ui/program_fixture.h"
#include "../../window_manager.h"
#include "plans/ui/frmPrintPanels.h"
#include "shell/ui/Form1.h"
#include "wizard/ui/frmWizard.h"

namespace plankora::testing {
namespace {

std::string Describe(const QRect& r) {
  std::ostringstream s;
  s << r.width() << "x" << r.height() << "+" << r.left() << "+" << r.top();
  return s.str();
}

// Waits for a condition while the events flow, on a machine of any speed.
bool WaitFor(const std::function<bool()>& condition) {
  return QTest::qWaitFor(condition, WindowManager::kPatienceMs);
}

enum class Asker { User, Program };

struct Case {
  const char* what;
  std::function<QWidget&(Program&)> show;
  Asker asker;
};

std::ostream& operator<<(std::ostream& o, const Case& c) { return o << c.what; }

QWidget& Panels(Program& p) {
  p.form1().PreviewPanels_Click();
  return p.printPanels();
}

QWidget& Wizard(Program& p) {
  p.form1().Wizard->trigger();
  return p.wizard();
}

// One window manager for all the cases, as on a desktop; each case starts
// the program anew.
class FirstMaximise : public ProgramTest, public ::testing::WithParamInterface<Case> {
 protected:
  static void SetUpTestSuite() { manager_ = std::make_unique<WindowManager>(); }
  static void TearDownTestSuite() { manager_.reset(); }
  void SetUp() override {
    ProgramTest::SetUp();
    if (wm_.Result() == WindowManager::Outcome::CannotStart) GTEST_SKIP() << wm_.Reason();
    ASSERT_EQ(wm_.Result(), WindowManager::Outcome::Managing) << wm_.Reason();
  }
  static std::unique_ptr<WindowManager> manager_;
  WindowManager& wm_ = *manager_;
};

std::unique_ptr<WindowManager> FirstMaximise::manager_;

TEST_P(FirstMaximise, TakesAndStays) {
  const Case& c = GetParam();
  Program& p = StartWith("full.pko");
  QWidget& w = c.show(p);
  ASSERT_TRUE(w.isVisible());
  const xcb_window_t id = static_cast<xcb_window_t>(w.winId());
  // On screen and framed where it was put, with nothing of the framing left
  // to come.
  ASSERT_TRUE(WaitFor([&] { return w.windowHandle()->isExposed() && w.frameGeometry() != w.geometry(); }))
      << Describe(w.frameGeometry());
  ASSERT_TRUE(wm_.Settle());
  ASSERT_FALSE(wm_.HoldsMaximised(id));
  const QRect area = wm_.WorkArea();
  ASSERT_FALSE(area.isEmpty());
  ASSERT_NE(Describe(wm_.Frame(id)), Describe(area));

  if (c.asker == Asker::User) {
    wm_.Maximise(id);
  } else {
    w.setWindowState(w.windowState() | Qt::WindowMaximized);
  }
  EXPECT_TRUE(WaitFor([&] { return w.isMaximized(); })) << Describe(w.frameGeometry());
  // Whatever the program asked as it was maximised has been handled. The
  // frame is the manager's word: Qt's own copy of the frame extents can stay
  // a maximise behind on a loaded machine.
  ASSERT_TRUE(wm_.Settle());
  EXPECT_TRUE(wm_.HoldsMaximised(id));
  EXPECT_EQ(Describe(wm_.Frame(id)), Describe(area));
  EXPECT_TRUE(w.isMaximized());
}

INSTANTIATE_TEST_SUITE_P(
    KeptWindows, FirstMaximise,
    ::testing::Values(Case{"the Panels window, by the frame's button", Panels, Asker::User},
                      Case{"the wizard, by the frame's button", Wizard, Asker::User},
                      Case{"the Panels window, by the program", Panels, Asker::Program},
                      Case{"the wizard, by the program", Wizard, Asker::Program}));

}  // namespace
}  // namespace plankora::testing
