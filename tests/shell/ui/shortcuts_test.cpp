// The menu's shortcuts from the main window's tool windows: the view windows
// and the Data window, where the edits are made.
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QTest>

#include <filesystem>
#include <functional>

#include "../../hydrostatics/ui/program_fixture.h"
#include "hydrostatics/ui/frmInfo.h"
#include "platform/PictureBox.h"
#include "shell/ui/Form1.h"
#include "views/ui/frmBottomView.h"
#include "views/ui/frmRightView.h"
#include "views/ui/frmStationsView.h"
#include "views/ui/frmTopView.h"
#include "views/ui/frmVolDistView.h"
#include "wizard/ui/frmWizard.h"

namespace plankora::testing {
namespace {

using Shortcuts = ProgramTest;

// Shows `w`, makes it the active window and gives the focus to `focus`.
void Activate(QWidget& w, QWidget& focus) {
  w.show();
  w.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w)) << w.objectName().toStdString();
  focus.setFocus();
}

struct ToolWindow {
  const char* name;
  std::function<QWidget&(Program&)> window;
  std::function<QWidget&(Program&)> focus;  // where a click leaves the focus
};

const ToolWindow kToolWindows[] = {
    {"side view", [](Program& p) -> QWidget& { return p.rightView(); },
     [](Program& p) -> QWidget& { return p.rightView().Picture(); }},
    {"top view", [](Program& p) -> QWidget& { return p.topView(); },
     [](Program& p) -> QWidget& { return p.topView().Picture(); }},
    {"bottom view", [](Program& p) -> QWidget& { return p.bottomView(); },
     [](Program& p) -> QWidget& { return p.bottomView().Picture(); }},
    {"stations window", [](Program& p) -> QWidget& { return p.stationsView(); },
     [](Program& p) -> QWidget& { return *p.stationsView().FrontView; }},
    {"volume distribution", [](Program& p) -> QWidget& { return p.volDistView(); },
     [](Program& p) -> QWidget& { return *p.volDistView().VolDistView; }},
    {"Data window", [](Program& p) -> QWidget& { return p.info(); },
     [](Program& p) -> QWidget& { return *p.info().txtPaddlerWeight; }},
};

// Ctrl+S saves and Ctrl+W starts the wizard from every tool window; while
// the wizard holds the strip disabled, Ctrl+S there does nothing.
TEST_F(Shortcuts, MenuShortcutsReachTheirCommandsFromEachToolWindow) {
  for (const ToolWindow& t : kToolWindows) {
    Program& p = StartWith("full.pko");
    Form1& f = p.form1();
    Design& d = p.design;
    QWidget& w = t.window(p);
    QWidget& focus = t.focus(p);
    Activate(w, focus);
    ASSERT_EQ(QApplication::activeWindow(), &w) << t.name;

    d.DesignModified = -1;
    std::filesystem::remove(d.CurrentFileName);
    platform::Script::Reset();
    QTest::keyClick(&focus, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(d.DesignModified, 0) << t.name << ": Ctrl+S saves";
    EXPECT_TRUE(std::filesystem::exists(d.CurrentFileName)) << t.name;
    EXPECT_TRUE(platform::Script::Messages().empty()) << t.name;

    QTest::keyClick(&focus, Qt::Key_W, Qt::ControlModifier);
    EXPECT_TRUE(p.wizard().isVisible()) << t.name << ": Ctrl+W opens the wizard";
    EXPECT_FALSE(f.isEnabled()) << t.name;

    Activate(w, focus);
    d.DesignModified = -1;
    std::filesystem::remove(d.CurrentFileName);
    QTest::keyClick(&focus, Qt::Key_S, Qt::ControlModifier);
    EXPECT_NE(d.DesignModified, 0) << t.name << ": nothing while the strip is disabled";
    EXPECT_FALSE(std::filesystem::exists(d.CurrentFileName)) << t.name;
    program_.reset();
  }
}

// A modal box over the tool window keeps the menu's shortcuts off.
TEST_F(Shortcuts, NothingWhileAModalBoxIsUp) {
  Program& p = StartWith("full.pko");
  Design& d = p.design;
  Activate(p.rightView(), p.rightView().Picture());
  QDialog box;
  box.setModal(true);
  box.show();
  box.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&box));
  d.DesignModified = -1;
  std::filesystem::remove(d.CurrentFileName);
  QTest::keyClick(&box, Qt::Key_S, Qt::ControlModifier);
  QTest::keyClick(&p.rightView().Picture(), Qt::Key_S, Qt::ControlModifier);
  EXPECT_NE(d.DesignModified, 0);
  EXPECT_FALSE(std::filesystem::exists(d.CurrentFileName));
}

// The view windows keep their own keys: an arrow still nudges the selected
// vertex, and a text box of the Data window keeps its editing keys.
TEST_F(Shortcuts, ToolWindowsKeepTheirOwnKeys) {
  Program& p = StartWith("full.pko");
  Design& d = p.design;
  int v = -1;
  for (int i = 1; i <= d.NumVertices && v == -1; ++i) {
    const Vertex& x = d.Vertices[static_cast<std::size_t>(i)];
    bool floater = false;
    for (int k = 1; k <= d.NumFloaters; ++k) floater |= d.Floaters[static_cast<std::size_t>(k)].VertexId == i;
    if (x.Kind == 0 && x.LockY != 1 && !floater) v = i;
  }
  ASSERT_NE(v, -1);
  d.SelectedVertex = v;
  const double y = d.Vertices[static_cast<std::size_t>(v)].Position.Y;
  PictureBox& pic = p.rightView().Picture();
  Activate(p.rightView(), pic);
  QTest::keyClick(&pic, Qt::Key_Up);
  EXPECT_NEAR(d.Vertices[static_cast<std::size_t>(v)].Position.Y - y, 0.1 / d.LengthScale, 1e-12);

  frmInfo& info = p.info();
  Activate(info, *info.txtCargoWeight);
  info.txtCargoWeight->setText("12");
  info.txtCargoWeight->selectAll();
  info.txtCargoWeight->setCursorPosition(2);
  const int bulkheads = d.NumBulkheads;
  QTest::keyClick(info.txtCargoWeight, Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(d.NumBulkheads, bulkheads) << "Ctrl+A in a text box selects its text";
  EXPECT_EQ(info.txtCargoWeight->selectedText(), "12");
}

// A key let go in a view window is handed on a moment later, or when the
// picture loses focus; closing the program in between must not hand it to a
// window that is already half torn down (the sanitizer build catches that).
TEST_F(Shortcuts, AKeyLetGoJustBeforeTheProgramEndsReachesNoClosedWindow) {
  for (const ToolWindow& t : kToolWindows) {
    Program& p = StartWith("full.pko");
    QWidget& focus = t.focus(p);
    Activate(t.window(p), focus);
    QTest::keyRelease(&focus, Qt::Key_Up);
    program_.reset();
  }
}

}  // namespace
}  // namespace plankora::testing
