// The Data window's X and Y read-out and the selection's boxes after the
// keyboard, the Edit menu, the unit switch and File > Open or New change
// what they show while the mouse stands still: the boxes follow the
// selection, the read-out keeps the mouse's point, in the current units.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>

#include "../../geometry/test_hulls.h"
#include "geometry/bulkheads.h"
#include "geometry/sections.h"
#include "hydrostatics/ui/frmInfo.h"
#include "model/ui/filecommands.h"
#include "platform/Script.h"
#include "shell/ui/Form1.h"
#include "shell/ui/Program.h"
#include "shell/ui/frmPreferences.h"
#include "views/ui/frmBottomView.h"
#include "views/ui/frmRightView.h"
#include "views/ui/frmStationsView.h"
#include "views/ui/frmTopView.h"
#include "view_session.h"

using namespace plankora;

namespace {

// The vertex that a side-view click at (100.5, 11.5) selects; the loop asserts this before any
// case's action runs, so a wrong box later points at the action and not at the pick.
constexpr int kGunnelMid = 3;  // (100, 12, 12) inches
// Arrow-key codes as the views' key handlers take them: 37 is left, 38 up, 39 right and 40 down.
constexpr int kLeft = 37, kUp = 38, kRight = 39, kDown = 40;

// Each case builds its own Session, so a nudge, an undo step or a unit switch in one case never
// carries into the next.
struct Session {
  QTemporaryDir dir;
  // P must be declared after dir: members are built in declaration order, and P's scratch folder
  // is read from dir.path().
  Program P{std::filesystem::path(dir.path().toStdString())};
  Session() {
    Design d = testhulls::SimpleHull();
    testviews::PlanAsProfile(d);
    d.Hydro.HullTop = 16;
    d.BOA = 24;
    // The appended bulkhead is the one the "bulkhead right" case selects, as bulkhead 1.
    AppendBulkhead(d);  // at X = 12 inches
    makesections(d);
    // The recompute run here draws the side view, which sets BulkheadHandles[1]; the bulkhead case
    // reads its Y from there.
    testviews::ShowInViews(P, d);
  }
  // View number 1 is the side view and 3 is the bottom view. Any other number gives the top view.
  ViewWindow& View(int v) {
    return v == 1 ? static_cast<ViewWindow&>(P.rightView())
                  : v == 3 ? static_cast<ViewWindow&>(P.bottomView()) : static_cast<ViewWindow&>(P.topView());
  }
  // The mouse comes to (x, y) and clicks there without moving again.
  void Click(int view, double x, double y) {
    ViewWindow& w = View(view);
    // The handle size is fixed at 1 before the press. The cases click half an inch off vertex
    // (100, 12) in both X and Y and must still select it.
    w.State().HandleSize = 1;
    // The move comes before the press because the read-out shows the mouse's last point; every
    // case expects that point, not the vertex, in txtX and txtY.
    w.Picture_MouseMove(0, 0, x, y);
    w.Picture_MouseDown(1, 0, x, y);
    w.Picture_MouseUp(1, 0, x, y);
  }
  // One step is a key-down followed by its key-up. In the side view each Up step adds 0.1 inch, so
  // twenty steps take Y from 12 to 14.
  void Nudge(int view, int key, int times = 1) {
    for (int i = 0; i < times; ++i) {
      View(view).Picture_KeyDown(key, 0);
      View(view).Picture_KeyUp(key, 0);
    }
  }
  frmInfo& Info() { return P.info(); }
};

}  // namespace

TEST(SelectionReadout, BoxesFollowTheSelectionAndTheReadoutTheMouse) {
  struct Case {
    const char* name;
    int view;
    double x, y;  // the click
    std::function<void(Session&)> act;
    // The read-out carries its unit: a trailing " for inches and " cm" for metric. The boxes show
    // bare numbers.
    const char* readX;  // txtX, txtY
    const char* readY;
    // An empty box means the field is blank: nothing is selected after New or Open, and a bulkhead
    // shows only its X.
    const char* boxX;  // txtSelectedVertexX, Y, Z
    const char* boxY;
    const char* boxZ;
  };
  const auto up = [](int view, int key, int times = 1) {
    return [=](Session& s) { s.Nudge(view, key, times); };
  };
  // Metric values are the inch values times 2.54: 100.5 gives 255.27 and 11.5 gives 29.21, while
  // the box's 100 gives 254 and 12 gives 30.48. In the bottom view, Up moves the half-breadth Z
  // rather than the height Y.
  const Case cases[] = {
      {"click only", 1, 100.5, 11.5, [](Session&) {}, "100.5\"", "11.5\"", "100", "12", "12"},
      {"side up", 1, 100.5, 11.5, up(1, kUp), "100.5\"", "11.5\"", "100", "12.1", "12"},
      {"side down", 1, 100.5, 11.5, up(1, kDown), "100.5\"", "11.5\"", "100", "11.9", "12"},
      {"side left", 1, 100.5, 11.5, up(1, kLeft), "100.5\"", "11.5\"", "99.9", "12", "12"},
      {"side right", 1, 100.5, 11.5, up(1, kRight), "100.5\"", "11.5\"", "100.1", "12", "12"},
      {"side up twenty times", 1, 100.5, 11.5, up(1, kUp, 20), "100.5\"", "11.5\"", "100", "14", "12"},
      {"bottom up: plan shows the half-breadth", 3, 100.5, 11.5, up(3, kUp), "100.5\"", "11.5\"", "100", "12",
       "12.1"},
      {"undo", 1, 100.5, 11.5,
       [](Session& s) {
         // Three nudges take Y to 12.3, and one undo brings it back to 12.2, so each nudge is its
         // own undo entry.
         s.Nudge(1, kUp, 3);
         s.P.form1().Undo_Click();
       },
       "100.5\"", "11.5\"", "100", "12.2", "12"},
      {"undo then redo", 1, 100.5, 11.5,
       [](Session& s) {
         // Two undos reach 12.1, and the redo returns it to 12.2.
         s.Nudge(1, kUp, 3);
         s.P.form1().Undo_Click();
         s.P.form1().Undo_Click();
         s.P.form1().Redo_Click();
       },
       "100.5\"", "11.5\"", "100", "12.2", "12"},
      {"to metric", 1, 100.5, 11.5, [](Session& s) { s.P.preferences().OptCm_Click(); }, "255.27 cm",
       "29.21 cm", "254", "30.48", "30.48"},
      {"to metric and back", 1, 100.5, 11.5,
       [](Session& s) {
         s.P.preferences().OptCm_Click();
         // Switching back must restore the exact inch strings, with no drift left by the round
         // trip.
         s.P.preferences().OptInches_Click();
       },
       "100.5\"", "11.5\"", "100", "12", "12"},
      {"nudged, then to metric", 1, 100.5, 11.5,
       [](Session& s) {
         // The nudge makes X 100.1, which shows as 100.1 × 2.54 = 254.254 cm in the box, while the
         // read-out keeps the mouse's 100.5.
         s.Nudge(1, kRight);
         s.P.preferences().OptCm_Click();
       },
       "255.27 cm", "29.21 cm", "254.254", "30.48", "30.48"},
      {"bulkhead right, then to metric", 1, 12, 0,
       [](Session& s) {
         // The bulkhead moves from 12 to 12.1 inches, which shows as 30.734 cm. Its Y and Z boxes
         // stay empty.
         s.Nudge(1, kRight);
         s.P.preferences().OptCm_Click();
       },
       "30.48 cm", "0 cm", "30.734", "", ""},
      {"file new", 1, 100.5, 11.5,
       [](Session& s) {
         s.Nudge(1, kUp);
         platform::Script::QueueMessageAnswer(platform::MsgResult::No);  // the nudge is not kept
         // The answer is queued first because New asks about the modified design.
         s.P.form1().New_Click();
       },
       "100.5\"", "11.5\"", "", "", ""},
      {"file open", 1, 100.5, 11.5,
       [](Session& s) {
         s.Nudge(1, kUp);
         // Clearing the modified flag keeps Open from asking about the nudged design, so the one
         // queued dialog answer goes to the file chooser.
         s.P.design.DesignModified = 0;
         platform::Script::QueueDialogAnswer(
             {true, QString::fromStdString(std::string(PLANKORA_FIXTURES) + "/minimal.pko"), 1, false});
         // An ASSERT inside the lambda returns only from the lambda, so this case's expectations
         // below still run and report.
         ASSERT_TRUE(OpenDesign(s.P));
       },
       "100.5\"", "11.5\"", "", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Session s;
    // The bulkhead's handle sits where the side view last drew it.
    const bool bulkhead = c.x == 12;
    const double y = bulkhead ? s.P.design.BulkheadHandles[1].Y : c.y;
    s.Click(c.view, c.x, y);
    if (bulkhead) {
      ASSERT_EQ(s.P.design.SelectedBulkhead, 1);
    } else {
      ASSERT_EQ(s.P.design.SelectedVertex, kGunnelMid);
    }
    // Without this move the read-out Y would be the handle's drawn height, which depends on the
    // window's drawing.
    if (bulkhead) s.View(1).Picture_MouseMove(0, 0, c.x, 0);  // a read-out Y of 0
    c.act(s);
    frmInfo& i = s.Info();
    EXPECT_EQ(i.txtX->text().toStdString(), c.readX);
    EXPECT_EQ(i.txtY->text().toStdString(), c.readY);
    EXPECT_EQ(i.txtSelectedVertexX->text().toStdString(), c.boxX);
    EXPECT_EQ(i.txtSelectedVertexY->text().toStdString(), c.boxY);
    EXPECT_EQ(i.txtSelectedVertexZ->text().toStdString(), c.boxZ);
  }
}
