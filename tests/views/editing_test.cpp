// The editing rules of the view windows on small hulls: the pick order, the
// drag rules (smooth handles, children, floaters), the put-back, the
// placement limits of seats and compartments, arrow-key holds, and edits
// that Undo and Redo bring back bit for bit.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "../geometry/test_hulls.h"
#include "geometry/chines.h"
#include "geometry/floaters.h"
#include "model/storablechange.h"
#include "views/editing.h"
#include "views/undoredo.h"

using namespace plankora;
using testhulls::P;

namespace {

// Vertex ids of SimpleHull: anchors 1 bow, 2 stern, 3 gunnel, 4 chine and
// 5 keel middles; the gunnel middle's handles are 7 (fore) and 8 (aft).
constexpr int kGunnelMid = 3, kForeHandle = 7, kAftHandle = 8;

// SimpleHull with the gunnel middle's handles a smooth pair and plan lists.
Design Hull() {
  Design d = testhulls::SimpleHull();
  d.Vertices[kForeHandle].Opposite = kAftHandle;
  d.Vertices[kAftHandle].Opposite = kForeHandle;
  d.Vertices[kForeHandle].Smooth = d.Vertices[kAftHandle].Smooth = 1;
  d.SideViewState.HandleSize = 1;  // a reach of 2 inches
  d.TopViewState.HandleSize = d.BottomViewState.HandleSize = 1;
  return d;
}

bool Same(const Point3D& a, const Point3D& b) { return a.X == b.X && a.Y == b.Y && a.Z == b.Z && a.Flag == b.Flag; }

bool SameVertices(const Design& a, const Design& b) {
  for (int v = 1; v <= a.NumVertices; ++v)
    if (!Same(a.Vertices[v].Position, b.Vertices[v].Position)) return false;
  return true;
}

// The opposite of handle h lies on the far side of the parent, anti-parallel
// to h, at `distance` from the parent.
void ExpectSmooth(const Design& d, int h, double distance) {
  const Point3D p = d.Vertices[d.Vertices[h].Parent].Position;
  const Point3D a = d.Vertices[h].Position, o = d.Vertices[d.Vertices[h].Opposite].Position;
  const double ha = std::hypot(a.X - p.X, a.Y - p.Y, a.Z - p.Z);
  const double ho = std::hypot(o.X - p.X, o.Y - p.Y, o.Z - p.Z);
  EXPECT_NEAR(ho, distance, 1e-12);
  EXPECT_NEAR((o.X - p.X) / ho, -(a.X - p.X) / ha, 1e-12);
  EXPECT_NEAR((o.Y - p.Y) / ho, -(a.Y - p.Y) / ha, 1e-12);
  EXPECT_NEAR((o.Z - p.Z) / ho, -(a.Z - p.Z) / ha, 1e-12);
}

VertexRelease Release(Design& d, UndoRing& ring) {
  VertexRelease r = ReleaseVertexDrag(d, ring);
  d.IsDragging = 0;
  d.IsDragMoved = 0;
  return r;
}

}  // namespace

TEST(SidePick, FirstHitInTableOrderWins) {
  struct Case {
    const char* what;
    std::function<void(Design&)> setup;
    double x, y;
    SideItem item;
    int index;
  };
  const Case cases[] = {
      {"the rake handle before the water line handle",
       [](Design& d) {
         d.HasBowTransom = 1;
         d.BowTransomHandle = P(0.25, 0.02, 0);
         d.WaterlineHandle = P(50.5, 4, 0);
       },
       50, 4, SideItem::BowRakeHandle, 0},
      {"the water line handle alone", [](Design& d) { d.WaterlineHandle = P(50.5, 4, 0); }, 50, 4,
       SideItem::WaterlineHandle, 0},
      {"a bulkhead before the vertex under it",
       [](Design& d) {
         d.NumBulkheads = 1;
         d.Bulkheads.assign(2, Station{});
         d.BulkheadHandles.assign(2, Point2D{});
         d.BulkheadHandles[1].X = 100;
         d.BulkheadHandles[1].Y = 12;
       },
       100, 12.5, SideItem::Bulkhead, 1},
      {"a seat only with compartments enabled",
       [](Design& d) {
         d.NumSeats = 1;
         d.Seats.assign(2, Fitting{});
         d.Seats[1].Position.X = 60;
         d.Seats[1].Position.Y = 3;
       },
       60, 3, SideItem::None, 0},
      {"the lowest vertex number, not the nearest",
       [](Design& d) { d.Vertices[kAftHandle].Position = P(0.5, 0.0595, 0.06); }, 100, 11.9, SideItem::Vertex,
       kGunnelMid},
      {"a vertex locked in X and Y is passed over",
       [](Design& d) { d.Vertices[kGunnelMid].LockX = d.Vertices[kGunnelMid].LockY = 1; }, 100, 12, SideItem::None,
       0},
      {"a distance equal to the reach misses", [](Design&) {}, 100, 14, SideItem::None, 0},
      {"just inside the reach", [](Design&) {}, 100, 13.99, SideItem::Vertex, kGunnelMid},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Design d = Hull();
    c.setup(d);
    const SidePick p = SidePickAt(d, c.x, c.y, d.SideViewState.HandleSize);
    EXPECT_EQ(p.Item, c.item);
    EXPECT_EQ(p.Index, c.index);
  }
}

TEST(PlanPick, OnlyTopChinesOfTheViewsPanelsLowestNumberFirst) {
  Design d = Hull();  // two hull panels: chines 1 and 2 are their top chines
  // Bottom view (hull panels): the gunnel middle at (100, 12).
  EXPECT_EQ(PlanPickAt(d, 100, 12, 1, true), kGunnelMid);
  // Top view: no deck panel, nothing to pick.
  EXPECT_EQ(PlanPickAt(d, 100, 12, 1, false), -1);
  // The keel lies on no panel's top chine.
  EXPECT_EQ(PlanPickAt(d, 100, 0, 1, true), -1);
  // Locked in X and Z: passed over.
  d.Vertices[kGunnelMid].LockX = d.Vertices[kGunnelMid].LockZ = 1;
  EXPECT_EQ(PlanPickAt(d, 100, 12, 1, true), -1);
}

// A panel's mark picks its view: 1 the bottom view, 0 the top view, and any
// other mark neither, as neither view draws its vertices.
TEST(PlanPick, PanelMarkChoosesTheView) {
  struct Case {
    int mark;
    int bottom, top;
  };
  const Case cases[] = {{1, kGunnelMid, -1}, {0, -1, kGunnelMid}, {2, -1, -1}, {-1, -1, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mark);
    Design d = Hull();
    d.Panels[1].IsHull = c.mark;  // the panel whose top chine is the gunnel
    EXPECT_EQ(PlanPickAt(d, 100, 12, 1, true), c.bottom);
    EXPECT_EQ(PlanPickAt(d, 100, 12, 1, false), c.top);
  }
}

TEST(DragRules, SmoothOppositeStaysAntiParallelAtItsDistanceEveryStep) {
  for (int view : {1, 3}) {
    SCOPED_TRACE(view);
    Design d = Hull();
    const Point3D p = d.Vertices[kGunnelMid].Position, o = d.Vertices[kAftHandle].Position;
    const double distance = std::hypot(o.X - p.X, o.Y - p.Y, o.Z - p.Z);
    const double xs[] = {70, 80, 95, 99.9, 60};
    const double ys[] = {13, 10, 14, 12, 2};
    if (view == 1) {
      SideGrab(d, {SideItem::Vertex, kForeHandle});
    } else {
      PlanGrab(d, kForeHandle);
    }
    EXPECT_DOUBLE_EQ(d.DragChildDistance, distance);
    for (int i = 0; i < 5; ++i) {
      const DragStep s = view == 1 ? SideDragStep(d, xs[i], ys[i]) : PlanDragStep(d, xs[i], ys[i]);
      EXPECT_TRUE(s.Vertex);
      ExpectSmooth(d, kForeHandle, distance);
    }
  }
}

TEST(DragRules, AnchorChildrenFollowAndPlanAnchorsStayOffTheCentreLine) {
  Design d = Hull();
  const Point3D fore = d.Vertices[kForeHandle].Position;
  PlanGrab(d, kGunnelMid);
  PlanDragStep(d, 110, -5);
  EXPECT_DOUBLE_EQ(d.Vertices[kGunnelMid].Position.X, 0.55);
  EXPECT_EQ(d.Vertices[kGunnelMid].Position.Z, 0);
  EXPECT_DOUBLE_EQ(d.Vertices[kForeHandle].Position.X, 0.55 - (0.5 - fore.X));
  EXPECT_DOUBLE_EQ(d.Vertices[kForeHandle].Position.Z, 0 - (0.06 - fore.Z));
  EXPECT_EQ(d.Vertices[kForeHandle].Position.Y, fore.Y);  // plan drags keep heights
  // Locked lengthwise: only sideways, and the children follow only sideways.
  Design e = Hull();
  e.Vertices[kGunnelMid].LockX = 1;
  SideGrab(e, {SideItem::Vertex, kGunnelMid});
  SideDragStep(e, 150, 10);
  EXPECT_EQ(e.Vertices[kGunnelMid].Position.X, 0.5);
  EXPECT_DOUBLE_EQ(e.Vertices[kGunnelMid].Position.Y, 0.05);
  EXPECT_EQ(e.Vertices[kForeHandle].Position.X, fore.X);
  EXPECT_DOUBLE_EQ(e.Vertices[kForeHandle].Position.Y, 0.05 - (0.06 - fore.Y));
}

TEST(DragRules, PlanFloaterBeyondItsChineStaysWhereTheChineLastReached) {
  Design d = Hull();
  // A floater anchor riding on the chine (chine 2).
  const int f = testhulls::AddVertex(d, P(0.3, 0, 0));
  d.Floaters.push_back(Floater{f, 2, {}});
  d.NumFloaters = 1;
  FloaterSegmentIDs(d);
  PositionFloaters(d);
  PlanGrab(d, f);
  PlanDragStep(d, 80, 0);
  const Point3D on = IntersectChineAtX(d, d.Chines[2], 0.4);
  const Point3D& at = d.Vertices[f].Position;
  EXPECT_DOUBLE_EQ(at.X, 0.4);
  EXPECT_DOUBLE_EQ(at.Y, on.Y);
  EXPECT_DOUBLE_EQ(at.Z, on.Z);
  const Point3D before = at;
  PlanDragStep(d, 230, 0);  // past the stern end: no segment holds X
  EXPECT_TRUE(Same(d.Vertices[f].Position, before));
  EXPECT_GT(d.Vertices[f].Position.Z, 0);
}

TEST(Release, PutBackRestoresTheDragAndPushesNothing) {
  struct Case {
    const char* what;
    int vertex;
    double x, y;
    bool putBack;
  };
  const Case cases[] = {
      {"an anchor whose aft handle passes the stern", kGunnelMid, 180, 12, true},
      {"an anchor inside the hull", kGunnelMid, 120, 10, false},
      {"a smooth handle past the stern", kAftHandle, 210, 12, true},
      {"a handle ahead of the bow", kForeHandle, -4, 12, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Design d = Hull();
    const Design start = d;
    UndoRing ring;
    SideGrab(d, {SideItem::Vertex, c.vertex});
    SideDragStep(d, c.x, c.y);
    const Design dragged = d;
    const VertexRelease r = Release(d, ring);
    EXPECT_EQ(d.DraggedVertex, -1);
    EXPECT_EQ(r.PutBack, c.putBack);
    EXPECT_EQ(r.Pushed, !c.putBack);
    if (c.putBack) {
      EXPECT_FALSE(ring.CanUndo());
      // The vertex and its children are back; a smooth opposite is on the
      // tangent again at its present distance.
      EXPECT_TRUE(Same(d.Vertices[c.vertex].Position, start.Vertices[c.vertex].Position) ||
                  d.Vertices[c.vertex].Position.Flag == -1);
      EXPECT_EQ(d.Vertices[c.vertex].Position.X, start.Vertices[c.vertex].Position.X);
      if (d.Vertices[c.vertex].Kind != 0) ExpectSmooth(d, c.vertex, 0.15);
      if (c.vertex == kGunnelMid) {
        EXPECT_TRUE(Same(d.Vertices[kForeHandle].Position, start.Vertices[kForeHandle].Position));
        EXPECT_TRUE(Same(d.Vertices[kAftHandle].Position, start.Vertices[kAftHandle].Position));
      }
    } else {
      ASSERT_TRUE(ring.CanUndo());
      EXPECT_TRUE(SameVertices(d, dragged));
    }
  }
}

TEST(Release, EveryEditKindComesBackBitForBitThroughUndoAndRedo) {
  struct Case {
    const char* what;
    double lengthFactor;
    std::function<void(Design&, UndoRing&)> edit;
  };
  auto drag = [](int v, double x, double y) {
    return [=](Design& d, UndoRing& ring) {
      SideGrab(d, {SideItem::Vertex, v});
      SideDragStep(d, x, y);
      SideDragStep(d, x + 0.3, y - 0.2);
      Release(d, ring);
    };
  };
  auto nudge = [](int v, int key, int presses) {
    return [=](Design& d, UndoRing& ring) {
      d.SelectedVertex = v;
      d.Vertices[v].Position.Flag = -1;
      for (int i = 0; i < presses; ++i) NudgeKeyDown(d, 1, key);
      NudgeKeyUp(d, ring, 1, key);
    };
  };
  auto bulkhead = [](Design& d, UndoRing& ring) {
    d.SelectedBulkhead = 1;
    for (int i = 0; i < 7; ++i) NudgeKeyDown(d, 1, kKeyRight);
    NudgeKeyUp(d, ring, 1, kKeyRight);
  };
  auto transom = [](Design& d, UndoRing& ring) {
    SideGrab(d, {SideItem::SternRakeHandle, 0});
    SideDragStep(d, 170, 5);
    d.SternTransomHandle.Flag = 0;
    PushUndoTransom(ring, 1, d.SternTransomHandle.X, d.DragStartVertices[1].Position.X);
  };
  const Case cases[] = {
      {"anchor drag", 1, drag(kGunnelMid, 110, 11)},
      {"anchor drag, metric", 2.54, drag(kGunnelMid, 110, 11)},
      {"smooth handle drag", 1, drag(kForeHandle, 75, 13)},
      {"anchor nudge", 2.54, nudge(kGunnelMid, kKeyUp, 13)},
      {"handle nudge", 1, nudge(kAftHandle, kKeyLeft, 4)},
      {"bulkhead nudge", 2.54, bulkhead},
      {"bulkhead nudge, inches", 1, bulkhead},
      {"stern rake handle drag", 1, transom},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Design d = Hull();
    d.Prefs.LengthFactor = c.lengthFactor;
    d.NumBulkheads = 1;
    d.Bulkheads.assign(2, Station{});
    d.Bulkheads[1].X = 0.3;
    d.BulkheadHandles.assign(2, Point2D{});
    d.BulkheadHandles[1].X = 60;
    d.HasSternTransom = 1;
    d.SternTransomTop = P(0.95, 0.08, 0);
    d.SternTransomHandle = P(0.9, 0.02, 0);
    const Design before = d;
    UndoRing ring;
    c.edit(d, ring);
    const Design after = d;
    ASSERT_TRUE(ring.CanUndo());
    ASSERT_EQ(ring.UndoHead, 1);
    const UndoEntry undo = ring.StepBack();
    ASSERT_TRUE(ApplyUndoEntry(d, undo, true));
    for (int v = 1; v <= d.NumVertices; ++v) {
      // A smooth opposite is re-aligned, not recorded: it returns to its line.
      if (undo.Kind == kUndoVertex && d.Vertices[undo.Id].Kind != 0 && v == d.Vertices[undo.Id].Opposite) continue;
      EXPECT_EQ(d.Vertices[v].Position.X, before.Vertices[v].Position.X) << v;
      EXPECT_EQ(d.Vertices[v].Position.Y, before.Vertices[v].Position.Y) << v;
      EXPECT_EQ(d.Vertices[v].Position.Z, before.Vertices[v].Position.Z) << v;
    }
    EXPECT_EQ(d.BulkheadHandles[1].X, before.BulkheadHandles[1].X);
    EXPECT_EQ(d.SternTransomHandle.X, before.SternTransomHandle.X);
    ASSERT_TRUE(ring.CanRedo());
    ASSERT_TRUE(ApplyUndoEntry(d, ring.StepForward(), false));
    for (int v = 1; v <= d.NumVertices; ++v) {
      EXPECT_NEAR(d.Vertices[v].Position.X, after.Vertices[v].Position.X, 1e-15) << v;
      EXPECT_NEAR(d.Vertices[v].Position.Y, after.Vertices[v].Position.Y, 1e-15) << v;
      EXPECT_NEAR(d.Vertices[v].Position.Z, after.Vertices[v].Position.Z, 1e-15) << v;
    }
    EXPECT_EQ(d.BulkheadHandles[1].X, after.BulkheadHandles[1].X);
    EXPECT_EQ(d.Bulkheads[1].X, after.BulkheadHandles[1].X / d.LengthScale);
    EXPECT_EQ(d.SternTransomHandle.X, after.SternTransomHandle.X);
  }
}

TEST(PlacementLimits, SeatsAndCompartmentsComeBackInsideTheHull) {
  struct Case {
    const char* what;
    int which;  // 0 bow compartment, 1 stern compartment, 2 seat
    double x;
    double expectedX;
  };
  // 200 inches, bow end at X 0, stern end at X 1; seats 30 inches long.
  const Case cases[] = {
      {"bow compartment ahead of the bow", 0, -10, 0},
      {"stern compartment ahead of the bow", 1, -10, 180},
      {"stern compartment past the stern", 1, 230, 198},
      {"seat ahead of the bow goes to the bow, half its length inside", 2, -10, 15},
      {"seat past the stern", 2, 205, 198 - 15},
      {"seat inside stays", 2, 100, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Design d = Hull();
    d.CompartmentsEnabled = 1;
    d.HasBowCompartment = d.HasSternCompartment = 1;
    d.BowCompartment.Position.X = 10;
    d.SternCompartment.Position.X = 190;
    d.NumSeats = 1;
    d.Seats.assign(2, Fitting{});
    d.Seats[1].Length = 30;
    d.Seats[1].Position.X = 100;
    Fitting& f = c.which == 0 ? d.BowCompartment : c.which == 1 ? d.SternCompartment : d.Seats[1];
    f.Position.X = c.x;
    f.Position.Y = 30;  // above the gunnel: brought down to it
    f.IsDragging = -1;
    ApplyPlacementLimits(d);
    EXPECT_DOUBLE_EQ(f.Position.X, c.expectedX);
    EXPECT_EQ(f.IsDragging, 0);
    EXPECT_NEAR(f.Position.Y, IntersectChineAtX(d, d.Chines[1], f.Position.X / 200).Y * 200, 1e-9);
  }
}

TEST(Nudge, AHoldOf25PressesRefreshesAtThe10thAnd20thAndPushesOnce) {
  Design d = Hull();
  UndoRing ring;
  d.SelectedVertex = kGunnelMid;
  d.Vertices[kGunnelMid].Position.Flag = -1;
  std::vector<int> refreshes;
  for (int i = 1; i <= 25; ++i) {
    const NudgePress r = NudgeKeyDown(d, 1, kKeyRight);
    EXPECT_TRUE(r.VertexPart);
    if (r.VertexRefresh) refreshes.push_back(i);
  }
  EXPECT_EQ(refreshes, (std::vector<int>{10, 20}));
  EXPECT_NEAR(d.Vertices[kGunnelMid].Position.X, 0.5 + 25 * 0.1 / 200, 1e-12);
  const NudgeRelease r = NudgeKeyUp(d, ring, 1, kKeyRight);
  EXPECT_TRUE(r.Vertex);
  EXPECT_EQ(ring.UndoHead, 1);
  EXPECT_EQ(d.NudgeRepeatCount, 0);
  EXPECT_EQ(d.IsKeyNudging, 0);
  EXPECT_DOUBLE_EQ(ring.UndoEntries[1].Before[1].X, 0.5);
}

TEST(Nudge, SideViewEndLimitsAndLocks) {
  struct Case {
    const char* what;
    int view;
    int vertex;
    double x;
    int key;
    bool lockX;
    double expectedX;
  };
  const double step = 0.1 / 200;
  const Case cases[] = {
      {"the bow end never moves left in the side view", 1, 1, 0, kKeyLeft, false, 0},
      {"the stern end never moves right", 1, 2, 1, kKeyRight, false, 1},
      {"exactly one step inside the bow does not reach it", 1, kGunnelMid, step, kKeyLeft, false, step},
      {"the top view has no end limits", 2, 1, 0, kKeyLeft, false, -step},
      {"a lock in X holds", 1, kGunnelMid, 0.5, kKeyRight, true, 0.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Design d = Hull();
    d.Vertices[c.vertex].Position.X = c.x;
    d.Vertices[c.vertex].LockX = c.lockX ? 1 : 0;
    d.SelectedVertex = c.vertex;
    NudgeKeyDown(d, c.view, c.key);
    EXPECT_DOUBLE_EQ(d.Vertices[c.vertex].Position.X, c.expectedX);
  }
}

TEST(Nudge, SmoothHandleSelectedByUndoTakesItsDistanceAtTheHold) {
  Design d = Hull();
  UndoRing ring;
  // A pick of the fore handle leaves a distance behind ...
  SideGrab(d, {SideItem::Vertex, kForeHandle});
  const double stale = d.DragChildDistance;
  Release(d, ring);
  // ... then the aft handle's partner (the fore handle) is moved farther out.
  d.Vertices[kForeHandle].Position = P(0.3, 0.06, 0.06);
  const Point3D p = d.Vertices[kGunnelMid].Position;
  const double fresh = std::hypot(0.3 - p.X, 0.06 - p.Y, 0.06 - p.Z);
  ASSERT_GT(std::fabs(fresh - stale), 1e-3);
  // Selected by a replay, not by a pick.
  UndoEntry e;
  e.Kind = kUndoVertex;
  e.Id = kAftHandle;
  e.Before.assign(2, d.Vertices[kAftHandle].Position);
  ApplyUndoEntry(d, e, true);
  NudgeKeyDown(d, 1, kKeyUp);
  EXPECT_DOUBLE_EQ(d.DragChildDistance, fresh);
  // The partner moved in X and Y only, at the fresh distance in the XY plane.
  const Point3D o = d.Vertices[kForeHandle].Position;
  EXPECT_NEAR(std::hypot(o.X - p.X, o.Y - p.Y), fresh, 1e-12);
}

TEST(Nudge, BulkheadAndVertexKeepTheirOwnSnapshots) {
  Design d = Hull();
  UndoRing ring;
  d.NumBulkheads = 1;
  d.Bulkheads.assign(2, Station{});
  d.Bulkheads[1].X = 0.3;
  d.BulkheadHandles.assign(2, Point2D{});
  d.BulkheadHandles[1].X = 60;
  // Both selected at once.
  d.SelectedBulkhead = 1;
  d.SelectedVertex = kGunnelMid;
  for (int i = 0; i < 3; ++i) NudgeKeyDown(d, 1, kKeyRight);
  NudgeKeyUp(d, ring, 1, kKeyRight);
  ASSERT_EQ(ring.UndoHead, 2);
  const UndoEntry& vertex = ring.UndoEntries[1];
  const UndoEntry& bulkhead = ring.UndoEntries[2];
  EXPECT_EQ(vertex.Kind, kUndoVertex);
  EXPECT_EQ(vertex.Count, 3);
  EXPECT_DOUBLE_EQ(vertex.Before[1].X, 0.5);
  EXPECT_EQ(bulkhead.Kind, kUndoBulkhead);
  EXPECT_DOUBLE_EQ(bulkhead.Before[1].X, 60);
  EXPECT_NEAR(bulkhead.After[1].X, 60.3, 1e-9);
  // A selection index left by Remove Bulkhead is ignored by the keys.
  d.NumBulkheads = 0;
  d.SelectedVertex = -1;
  NudgeKeyDown(d, 1, kKeyRight);
  EXPECT_NEAR(d.BulkheadHandles[1].X, 60.3, 1e-9);
}

// A hold that would carry the selection beyond any hull (a design file holds
// coordinates of at most 1000 hull lengths) stops at the last press a Save
// can store, and still ends in one entry.
TEST(Nudge, AHoldStopsAtTheLastPressADesignCanStore) {
  struct Row {
    const char* what;
    int view, key;
    bool bulkhead;  // the selection is a bulkhead, else the gunnel's middle vertex
    std::function<double(const Design&)> value;
  };
  const Row rows[] = {
      {"a vertex raised in the side view", 1, kKeyUp, false,
       [](const Design& d) { return d.Vertices[kGunnelMid].Position.Y; }},
      {"a vertex along the top view", 2, kKeyLeft, false,
       [](const Design& d) { return d.Vertices[kGunnelMid].Position.X; }},
      {"a vertex pulled in past the centre line", 3, kKeyDown, false,
       [](const Design& d) { return d.Vertices[kGunnelMid].Position.Z; }},
      {"a bulkhead along the hull", 1, kKeyRight, true, [](const Design& d) { return d.Bulkheads[1].X; }},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    Design d = Hull();
    // A hull of a fiftieth of an inch, so that each press moves 5 hull lengths.
    d.LengthScale = 0.02;
    d.LengthScaleSquared = d.LengthScale * d.LengthScale;
    d.LengthScaleCubed = d.LengthScaleSquared * d.LengthScale;
    if (r.bulkhead) {
      d.NumBulkheads = 1;
      d.Bulkheads.assign(2, Station{});
      d.Bulkheads[1].X = 0.3;
      d.BulkheadHandles.assign(2, Point2D{});
      d.BulkheadHandles[1].X = 0.3 * d.LengthScale;
      d.SelectedBulkhead = 1;
    } else {
      d.SelectedVertex = kGunnelMid;
    }
    ASSERT_TRUE(Storable(d));
    for (int i = 0; i < 300; ++i) NudgeKeyDown(d, r.view, r.key);
    EXPECT_TRUE(Storable(d));
    EXPECT_LE(std::fabs(r.value(d)), 1000);
    EXPECT_GT(std::fabs(r.value(d)), 1000 - 5) << "every storable press moved";
    UndoRing ring;
    NudgeKeyUp(d, ring, r.view, r.key);
    EXPECT_EQ(ring.UndoHead, 1);
  }
}
