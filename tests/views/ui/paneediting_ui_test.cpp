// Editing in the main window's side, top and bottom panes, driven through
// their handlers: the same scripts in a view window and in a pane give the
// same model, undo ring and Data window; then what the panes do their own
// way (any button, the zoomed reach, the marking order, the quiet keys).
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <vector>

#include "../../geometry/test_hulls.h"
#include "geometry/sections.h"
#include "hydrostatics/ui/frmInfo.h"
#include "shell/ui/Form1.h"
#include "shell/ui/Program.h"
#include "views/frame.h"
#include "views/ui/frmBottomView.h"
#include "views/ui/frmRightView.h"
#include "views/ui/frmStationsView.h"
#include "views/ui/frmTopView.h"
#include "view_session.h"

using namespace plankora;

namespace {

// Vertex picked at (100, 12) in the side view; its model position is (0.5, 0.06).
constexpr int kGunnelMid = 3;
// Vertex the bottom pane picks at half-breadth 10 when the first panel is a deck.
constexpr int kChineMid = 4;
// At zoom 1 a press 0.7 × kR away picks and one 1.1 × kR away misses. At zoom 2, 0.7 × kR misses
// and 0.4 × kR picks, so the reach shrinks as the zoom grows.
constexpr double kR = 200.0 / 204;  // the panes' reach at zoom 1

// As in the other view tests, dir must be declared before P. With deckPanel, Panels[1] stops being
// a hull panel.
struct Session {
  QTemporaryDir dir;
  Program P{std::filesystem::path(dir.path().toStdString())};
  explicit Session(bool deckPanel = false) {
    Design d = testhulls::SimpleHull();
    testviews::PlanAsProfile(d);
    if (deckPanel) d.Panels[1].IsHull = 0;
    d.Hydro.HullTop = 16;
    d.BOA = 24;
    d.CurrentStationSection.X = 0.3;
    makesections(d);
    testviews::ShowInViews(P, d);
  }
  Design& D() { return P.design; }
  frmInfo& Info() { return P.info(); }
};

// One editing script, run either in a view window or in the main window's
// pane of the same view.
struct Editor {
  // The scripts call only these five methods, so the same script can run against either target.
  virtual ~Editor() = default;
  virtual void Down(double x, double y) = 0;
  virtual void Move(double x, double y) = 0;
  virtual void Up(double x, double y) = 0;
  virtual void KeyDown(int key) = 0;
  virtual void KeyUp(int key) = 0;
};

struct WindowEditor : Editor {
  Session& s;
  ViewWindow& w;
  // View 1 is the side window, 2 the top window, and any other number the bottom window.
  WindowEditor(Session& session, int view)
      : s(session),
        w(view == 1 ? static_cast<ViewWindow&>(session.P.rightView())
                    : view == 2 ? static_cast<ViewWindow&>(session.P.topView())
                                : static_cast<ViewWindow&>(session.P.bottomView())) {}
  void Down(double x, double y) override {
    w.State().HandleSize = kR / 2;  // the pane's reach, so that both pick alike
    w.Picture_MouseDown(1, 0, x, y);
  }
  void Move(double x, double y) override { w.Picture_MouseMove(1, 0, x, y); }
  void Up(double x, double y) override { w.Picture_MouseUp(1, 0, x, y); }
  void KeyDown(int key) override { w.Picture_KeyDown(key, 0); }
  void KeyUp(int key) override { w.Picture_KeyUp(key, 0); }
};

// The view number chooses which of Form1's pane handlers gets each call; a number outside 1 to 3
// makes every call do nothing.
struct PaneEditor : Editor {
  Form1& f;
  int view;
  PaneEditor(Session& s, int v) : f(s.P.form1()), view(v) {}
  void Down(double x, double y) override {
    if (view == 1) f.RightView_MouseDown(1, 0, x, y);
    if (view == 2) f.TopView_MouseDown(1, 0, x, y);
    if (view == 3) f.BottomView_MouseDown(1, 0, x, y);
  }
  void Move(double x, double y) override {
    if (view == 1) f.RightView_MouseMove(1, 0, x, y);
    if (view == 2) f.TopView_MouseMove(1, 0, x, y);
    if (view == 3) f.BottomView_MouseMove(1, 0, x, y);
  }
  void Up(double x, double y) override {
    if (view == 1) f.RightView_MouseUp(1, 0, x, y);
    if (view == 2) f.TopView_MouseUp(1, 0, x, y);
    if (view == 3) f.BottomView_MouseUp(1, 0, x, y);
  }
  void KeyDown(int key) override {
    if (view == 1) f.RightView_KeyDown(key, 0);
    if (view == 2) f.TopView_KeyDown(key, 0);
    if (view == 3) f.BottomView_KeyDown(key, 0);
  }
  void KeyUp(int key) override {
    if (view == 1) f.RightView_KeyUp(key, 0);
    if (view == 2) f.TopView_KeyUp(key, 0);
    if (view == 3) f.BottomView_KeyUp(key, 0);
  }
};

// What a user can see of an edit: the model's vertices, water level and
// bulkheads, the undo ring, the selection and the Data window.
void ExpectSameOutcome(Session& a, Session& b) {
  // Vertices and undo entries are compared from index 1. The counts are asserted first, so a
  // mismatch stops the test before it indexes past either design.
  const Design& x = a.D();
  const Design& y = b.D();
  ASSERT_EQ(x.NumVertices, y.NumVertices);
  for (int v = 1; v <= x.NumVertices; ++v) {
    SCOPED_TRACE(v);
    EXPECT_DOUBLE_EQ(x.Vertices[v].Position.X, y.Vertices[v].Position.X);
    EXPECT_DOUBLE_EQ(x.Vertices[v].Position.Y, y.Vertices[v].Position.Y);
    EXPECT_DOUBLE_EQ(x.Vertices[v].Position.Z, y.Vertices[v].Position.Z);
  }
  EXPECT_DOUBLE_EQ(x.WaterLevel, y.WaterLevel);
  EXPECT_EQ(x.SelectedVertex, y.SelectedVertex);
  EXPECT_EQ(x.DraggedVertex, y.DraggedVertex);
  EXPECT_EQ(x.IsDragging, y.IsDragging);
  const UndoRing& r = a.P.Ring;
  const UndoRing& s = b.P.Ring;
  // Asserted, not just expected, because the loop below indexes both rings up to a's head.
  ASSERT_EQ(r.UndoHead, s.UndoHead);
  EXPECT_EQ(r.UndoCurrent, s.UndoCurrent);
  for (int e = 1; e <= r.UndoHead; ++e) {
    SCOPED_TRACE(e);
    const UndoEntry& p = r.UndoEntries[e];
    const UndoEntry& q = s.UndoEntries[e];
    EXPECT_EQ(p.Kind, q.Kind);
    EXPECT_EQ(p.Id, q.Id);
    ASSERT_EQ(p.Before.size(), q.Before.size());
    ASSERT_EQ(p.After.size(), q.After.size());
    for (std::size_t i = 1; i < p.After.size(); ++i) {
      EXPECT_DOUBLE_EQ(p.Before[i].X, q.Before[i].X);
      EXPECT_DOUBLE_EQ(p.Before[i].Y, q.Before[i].Y);
      EXPECT_DOUBLE_EQ(p.After[i].X, q.After[i].X);
      EXPECT_DOUBLE_EQ(p.After[i].Y, q.After[i].Y);
      EXPECT_DOUBLE_EQ(p.After[i].Z, q.After[i].Z);
    }
  }
  frmInfo& i = a.Info();
  frmInfo& j = b.Info();
  EXPECT_EQ(i.lblID->text(), j.lblID->text());
  EXPECT_EQ(i.lblType->text(), j.lblType->text());
  EXPECT_EQ(i.txtSelectedVertexX->text(), j.txtSelectedVertexX->text());
  EXPECT_EQ(i.txtSelectedVertexY->text(), j.txtSelectedVertexY->text());
  EXPECT_EQ(i.txtSelectedVertexZ->text(), j.txtSelectedVertexZ->text());
  EXPECT_EQ(i.txtWaterLevel->text(), j.txtWaterLevel->text());
  EXPECT_EQ(i.chkAutoDetect->isChecked(), j.chkAutoDetect->isChecked());
}

}  // namespace

// Each script runs in two fresh Sessions, one through the view window and one through the pane,
// both with auto-detect ticked, and the outcomes are compared in full. The Session argument serves
// scripts that need the model, such as the water line.
TEST(PaneEditingParity, MouseAndKeyScriptsEndAsInTheViewWindows) {
  struct Script {
    const char* name;
    int view;
    std::function<void(Editor&, Session&)> run;
  };
  const Script scripts[] = {
      {"side vertex drag", 1,
       [](Editor& e, Session&) {
         e.Down(100, 12);
         e.Move(105, 12.5);
         e.Move(110, 13);
         e.Up(110, 13);
       }},
      {"side drag beyond the stern is put back", 1,
       [](Editor& e, Session&) {
         e.Down(100, 12);
         e.Move(150, 14);
         // 230 is past the stern, so the move is refused and the vertex goes back.
         e.Move(230, 14);
         e.Up(230, 14);
       }},
      {"water line", 1,
       [](Editor& e, Session& s) {
         // The handle gets a position only after the side view has been clicked and redrawn.
         s.D().LastClickedView = 1;
         s.P.form1().drawRIGHTVIEWscreen();
         const Point3D h = s.D().WaterlineHandle;
         e.Down(h.X, h.Y);
         e.Move(h.X, 6);
         e.Up(h.X, 6);
       }},
      {"click without a move", 1,
       [](Editor& e, Session&) {
         e.Down(100, 12);
         e.Up(100, 12);
       }},
      {"bottom vertex drag", 3,
       [](Editor& e, Session&) {
         e.Down(100, 12);
         e.Move(100, 14);
         e.Move(95, -3);  // an anchor stops at the centre line
         e.Up(95, -3);
       }},
      {"side arrow-key run", 1,
       [](Editor& e, Session&) {
         e.Down(100, 12);
         e.Up(100, 12);
         // 39, 38 and 40 are the Windows right, up and down arrow codes. Twelve presses with no
         // release stay one open run; the up press and its release close it.
         for (int i = 0; i < 12; ++i) e.KeyDown(39);
         e.KeyDown(38);
         e.KeyUp(38);
       }},
      {"bottom arrow-key run", 3,
       [](Editor& e, Session&) {
         e.Down(100, 12);
         e.Up(100, 12);
         for (int i = 0; i < 3; ++i) e.KeyDown(40);
         e.KeyUp(40);
       }},
  };
  for (const Script& sc : scripts) {
    SCOPED_TRACE(sc.name);
    Session a, b;
    a.Info().chkAutoDetect->setChecked(true);
    b.Info().chkAutoDetect->setChecked(true);
    WindowEditor w(a, sc.view);
    PaneEditor p(b, sc.view);
    sc.run(w, a);
    sc.run(p, b);
    ExpectSameOutcome(a, b);
  }
}

// Buttons 1, 2 and 4 all pick. The press is offset to the right of the vertex at (100, 12), and
// the pick point is the vertex's model position, not the press.
TEST(PaneEditing, EveryButtonPicksAndTheReachShrinksWithTheZoom) {
  struct Case {
    int button;
    double zoom, offset;  // the press lies offset x kR right of the gunnel's middle anchor
    int picked;
  };
  const Case cases[] = {
      {1, 1.0, 0.7, kGunnelMid}, {2, 1.0, 0.7, kGunnelMid}, {4, 1.0, 0.7, kGunnelMid},
      {1, 2.0, 0.7, -1},         {1, 2.0, 0.4, kGunnelMid}, {1, 1.0, 1.1, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.button << " " << c.zoom << " " << c.offset);
    Session s;
    Form1& f = s.P.form1();
    f.ZoomFactor = c.zoom;
    f.RightView_MouseDown(c.button, 0, 100 + c.offset * kR, 12);
    EXPECT_EQ(s.D().SelectedVertex, c.picked);
    EXPECT_EQ(s.D().IsDragging != 0, c.picked != -1);
    // The pane is recorded as last clicked even when nothing is picked.
    EXPECT_EQ(s.D().LastClickedView, 1);
    if (c.picked != -1) {
      EXPECT_DOUBLE_EQ(f.PanePickPoint.X, 0.5);
      EXPECT_DOUBLE_EQ(f.PanePickPoint.Y, 0.06);
    }
    // A release at (0, 0) still ends the drag, whatever the pointer's position.
    f.RightView_MouseUp(c.button, 0, 0, 0);
    EXPECT_EQ(s.D().IsDragging, 0);
  }
}

// After a refused drag the vertex is back at its start X, but the top pane leaves its Flag at 0
// while the bottom pane leaves it at -1.
TEST(PaneEditing, APutBackLeavesTheTopPaneVertexUnmarkedAndTheBottomOneMarked) {
  struct Case {
    int view;
    double y;  // the half-breadth of the picked anchor
    int vertex, flag;
  };
  const Case cases[] = {{2, 12, kGunnelMid, 0}, {3, 10, kChineMid, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.view);
    Session s(true);  // the first panel is the deck
    PaneEditor e(s, c.view);
    const Point3D start = s.D().Vertices[c.vertex].Position;
    e.Down(100, c.y);
    ASSERT_EQ(s.D().DraggedVertex, c.vertex);
    e.Move(230, c.y);
    e.Up(230, c.y);
    const Vertex& v = s.D().Vertices[c.vertex];
    EXPECT_DOUBLE_EQ(v.Position.X, start.X);
    EXPECT_EQ(v.Position.Flag, c.flag);
    EXPECT_EQ(s.D().SelectedVertex, c.vertex);
    // A refused drag pushes no entry, yet Timer1 still starts.
    EXPECT_EQ(s.P.Ring.UndoHead, 0);  // a refused drag leaves nothing to undo
    EXPECT_TRUE(s.P.form1().Timer1->isActive());
  }
}

TEST(PaneEditing, ArrowKeysRefreshEveryTenthPressAndSettleThroughTimer3) {
  Session s;
  Form1& f = s.P.form1();
  f.RightView_MouseDown(1, 0, 100, 12);
  f.RightView_MouseUp(1, 0, 100, 12);
  // Timer1 is stopped so that its state at the end shows whether the keys restarted it.
  f.Timer1->stop();
  // A release with no run open pushes nothing.
  f.RightView_KeyUp(39, 0);
  EXPECT_EQ(s.P.Ring.UndoHead, 0);
  // Nine presses leave the Data window at "100": the pane refreshes it only on every tenth press,
  // when it shows 10 × 0.1 = "101".
  for (int i = 1; i <= 9; ++i) f.RightView_KeyDown(39, 0);
  EXPECT_EQ(s.Info().txtSelectedVertexX->text(), "100");
  f.RightView_KeyDown(39, 0);
  EXPECT_EQ(s.Info().txtSelectedVertexX->text(), "101");
  f.RightView_KeyDown(39, 0);
  // The release shows the eleventh press (101.1), closes the run as one entry, clears IsKeyNudging
  // and starts Timer3 but not Timer1.
  f.RightView_KeyUp(39, 0);
  EXPECT_EQ(s.Info().txtSelectedVertexX->text(), "101.1");
  EXPECT_EQ(s.P.Ring.UndoHead, 1);
  EXPECT_TRUE(f.Timer3->isActive());
  EXPECT_FALSE(f.Timer1->isActive());
  EXPECT_EQ(s.D().IsKeyNudging, 0);
  // Other keys do nothing.
  f.TopView_KeyDown(65, 0);
  f.TopView_KeyUp(65, 0);
  EXPECT_EQ(s.P.Ring.UndoHead, 1);
}

// With DesignOpen 0, the top pane records the view and the pointer but starts no drag. The side
// pane then picks nothing and leaves LastClickedView at 2.
TEST(PaneEditing, WithoutADesignOnlyThePointerIsRecorded) {
  Session s;
  Design& d = s.D();
  d.DesignOpen = 0;
  Form1& f = s.P.form1();
  f.TopView_MouseDown(2, 0, 50, 7);
  EXPECT_EQ(d.LastClickedView, 2);
  EXPECT_DOUBLE_EQ(d.MouseX, 50);
  EXPECT_EQ(d.IsDragging, 0);
  f.RightView_MouseDown(1, 0, 100, 12);
  EXPECT_EQ(d.SelectedVertex, -1);
  EXPECT_EQ(d.LastClickedView, 2);
  f.RightView_MouseMove(1, 0, 3.14159, 10);
  // The move still updates the pointer read-out, at two decimals with the inch mark, without
  // marking the drag as moved.
  EXPECT_EQ(s.Info().txtX->text(), QStringLiteral("3.14\""));
  EXPECT_EQ(d.IsDragMoved, 0);
}
