// The editing rules the main window's panes add to the view windows' ones:
// the transom rake handles' shorter reach, the grab without a refit and with
// the bottom pane's marking order, and the joints after a refused drag.
#include <gtest/gtest.h>

#include "../geometry/test_hulls.h"
#include "plans/joints.h"
#include "views/editing.h"
#include "views/undoredo.h"

using namespace plankora;
using testhulls::P;

namespace {

constexpr int kGunnelMid = 3;
// The panes' reach on the 200-inch hull at zoom 1: LengthScale / 204.
constexpr double kR = 200.0 / 204;

Design HullWithTransoms() {
  Design d = testhulls::SimpleHull();
  d.HasBowTransom = 1;
  d.HasSternTransom = 1;
  d.BowTransomHandle = P(0.1, 0.05, 0);    // (20, 10) inches
  d.SternTransomHandle = P(0.9, 0.05, 0);  // (180, 10) inches
  d.WaterlineHandle = P(150, 4, 0);
  return d;
}

}  // namespace

TEST(PaneReach, RakeHandlesReachTheirShareOfTheRadius) {
  struct Case {
    double share, along;  // the press lies `along` x R behind the handle
    bool stern;
    SideItem expected;
  };
  const Case cases[] = {
      {1.0, 0.7, false, SideItem::BowRakeHandle},  // the view windows: the full reach
      {0.65, 0.7, false, SideItem::None},
      {0.65, 0.6, false, SideItem::BowRakeHandle},
      {0.65, 0.6, true, SideItem::SternRakeHandle},
      {0.65, 0.7, true, SideItem::None},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.share << " " << c.along << " " << c.stern);
    const Design d = HullWithTransoms();
    const double hx = c.stern ? 180 : 20;
    const SidePick pick = SidePickAt(d, hx + c.along * kR, 10, kR / 2, c.share);
    EXPECT_EQ(pick.Item, c.expected);
  }
  // The water line handle keeps the whole radius under the same rule.
  const Design d = HullWithTransoms();
  EXPECT_EQ(SidePickAt(d, 150 + 0.7 * kR, 4, kR / 2, 0.65).Item, SideItem::WaterlineHandle);
}

TEST(PaneGrab, RefitAndMarkingOrderFollowTheSettings) {
  struct Case {
    GrabSettings settings;
    double fitMinX;    // FitMin.X after the grab (the sentinel when kept)
    int snapshotFlag;  // the picked vertex's mark as the snapshot holds it
  };
  const Case cases[] = {
      {{true, false}, 0, 0},     // the view windows
      {{false, false}, -5, 0},   // the top pane
      {{false, true}, -5, -1},   // the bottom pane
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.settings.RefitBox << c.settings.MarkBeforeSnapshot);
    Design d = testhulls::SimpleHull();
    d.FitMin = P(-5, -5, -5);
    PlanGrab(d, kGunnelMid, c.settings);
    EXPECT_DOUBLE_EQ(d.FitMin.X, c.fitMinX);
    ASSERT_GE(d.DragStartVertices.size(), 2u);
    EXPECT_EQ(d.DragStartVertices[1].Position.Flag, c.snapshotFlag);
    EXPECT_EQ(d.Vertices[kGunnelMid].Position.Flag, -1);
    EXPECT_EQ(d.SelectedVertex, kGunnelMid);
  }
  // A rake handle grabbed without the refit leaves the fit box alone.
  Design d = HullWithTransoms();
  d.FitMin = P(-5, -5, -5);
  SideGrab(d, {SideItem::BowRakeHandle, 0}, {false, false});
  EXPECT_DOUBLE_EQ(d.FitMin.X, -5);
  EXPECT_EQ(d.BowTransomHandle.Flag, -1);
}

TEST(PaneRelease, APutBackLeavesTheJointsOnTheRestoredChines) {
  for (bool plan : {false, true}) {
    SCOPED_TRACE(plan);
    Design d = testhulls::SimpleHull();
    d.NumJoints = 1;
    d.PuzzleJoints.resize(2);
    d.PuzzleJoints[1].Panel = 1;
    d.PuzzleJoints[1].TopX = 80;
    d.PuzzleJoints[1].BottomX = 80;
    RefitJointsToChines(d);
    const Point3D top = d.PuzzleJoints[1].TopPoint;
    UndoRing ring;
    if (plan) {
      PlanGrab(d, kGunnelMid);
      PlanDragStep(d, 230, 20);
    } else {
      SideGrab(d, {SideItem::Vertex, kGunnelMid});
      SideDragStep(d, 230, 20);
    }
    ASSERT_NE(d.PuzzleJoints[1].TopPoint.Y, top.Y);  // the joint followed the drag
    const VertexRelease r = ReleaseVertexDrag(d, ring);
    EXPECT_TRUE(r.PutBack);
    EXPECT_FALSE(r.Pushed);
    EXPECT_DOUBLE_EQ(d.Vertices[kGunnelMid].Position.X, 0.5);
    EXPECT_DOUBLE_EQ(d.PuzzleJoints[1].TopPoint.X, top.X);
    EXPECT_DOUBLE_EQ(d.PuzzleJoints[1].TopPoint.Y, top.Y);
    EXPECT_DOUBLE_EQ(d.PuzzleJoints[1].TopPoint.Z, top.Z);
    EXPECT_EQ(ring.UndoHead, 0);
  }
}
