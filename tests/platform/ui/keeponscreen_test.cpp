// A window kept on screen: the window manager's own placement as it frames
// the window is undone, and nothing that comes after it. Off screen there is
// no window manager: the script holds the framing back until the case lets it
// come, and the case moves, sizes or maximises the window as a manager or the
// user would.
#include <QApplication>
#include <QScreen>
#include <QWidget>
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "platform/Script.h"
#include "platform/System.h"

namespace plankora::platform {
namespace {

const QRect kArea(0, 32, 780, 560);  // a screen with a panel along its top

class KeptWindow : public ::testing::Test {
 protected:
  void SetUp() override { Script::SetScreenArea(kArea); }
  void TearDown() override {
    Script::SetFramingHeldBack(false);
    Script::SetScreenArea(QRect());
  }
};

std::string Describe(const QRect& r) {
  std::ostringstream s;
  s << r.width() << "x" << r.height() << "+" << r.left() << "+" << r.top();
  return s.str();
}

enum class Change { Move, SizeFromTopLeft, Maximise };

struct Case {
  const char* what;
  bool framedBeforePainting;  // else the frame is known only once the window is on screen
  bool changedBeforePainting;  // the change is the manager's, as it frames the window
  Change change;
  bool undone;
};

TEST_F(KeptWindow, OnlyTheManagersPlacementAtTheFramingIsUndone) {
  const Case cases[] = {
      {"the manager places it elsewhere as it frames it", true, true, Change::Move, true},
      {"framed where it was put, then moved by the user", true, false, Change::Move, false},
      {"framed where it was put, then sized from its corner", true, false, Change::SizeFromTopLeft, false},
      {"framed where it was put, then maximised", true, false, Change::Maximise, false},
      {"framed only once on screen, then moved by the user", false, false, Change::Move, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Script::SetFramingHeldBack(true);
    QWidget w;
    w.resize(400, 300);
    KeepOnScreen(&w);
    w.show();
    const QRect placed = w.geometry();
    ASSERT_TRUE(kArea.contains(placed)) << Describe(placed);
    if (!c.framedBeforePainting) QApplication::processEvents();  // on screen, its frame not known yet
    Script::SetFramingHeldBack(false);  // framed, and not moved by it
    if (!c.changedBeforePainting && c.framedBeforePainting) QApplication::processEvents();  // on screen
    ASSERT_EQ(w.testAttribute(Qt::WA_Mapped), !c.changedBeforePainting);

    QRect want;  // the client area after the change
    switch (c.change) {
      case Change::Move:
        want = placed.translated(150, -120);
        w.move(w.pos() + QPoint(150, -120));
        break;
      case Change::SizeFromTopLeft:
        want = placed.adjusted(-80, -50, 0, 0);
        w.setGeometry(want);
        break;
      case Change::Maximise:
        w.setWindowState(Qt::WindowMaximized);
        break;
    }
    QApplication::processEvents();

    if (c.undone) {
      EXPECT_EQ(Describe(w.geometry()), Describe(placed));
    } else if (c.change == Change::Maximise) {
      EXPECT_TRUE(w.isMaximized());
      EXPECT_EQ(Describe(w.frameGeometry()), Describe(w.screen()->availableGeometry()));
    } else {
      EXPECT_EQ(Describe(w.geometry()), Describe(want));
    }
  }
}

}  // namespace
}  // namespace plankora::platform
