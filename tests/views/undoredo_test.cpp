// The undo ring's index arithmetic and the replay of vertex, bulkhead and
// transom entries into the model.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "../geometry/test_hulls.h"
#include "views/editing.h"
#include "views/undoredo.h"

using namespace plankora;

namespace {

// Pushes n value entries whose Id numbers them 1..n.
void PushNumbered(UndoRing& r, int from, int to) {
  // Value entries whose Id is the loop number, so each undo or redo can be recognised by Id.
  for (int i = from; i <= to; ++i) PushUndoValue(r, i, i, 0);
}

// Undoes while possible; the Ids applied, newest first.
std::vector<int> UndoAll(UndoRing& r) {
  std::vector<int> ids;
  while (r.CanUndo()) ids.push_back(r.StepBack().Id);
  return ids;
}

}  // namespace

TEST(UndoRing, IndicesAfterPushesUndosAndRedos) {
  struct Case {
    const char* what;
    int pushes;
    int undos;
    int current, head, tail;
    bool canUndo, canRedo;
  };
  // The ring has slots 0 to 999, and the first push writes slot 1. Head is the newest slot, and
  // tail is a boundary slot that undo cannot enter. After 1000 pushes the head wraps to 0 and the
  // tail moves to 1, so 999 entries remain.
  const Case cases[] = {
      {"empty", 0, 0, 0, 0, 0, false, false},
      {"one push fills slot 1", 1, 0, 1, 1, 0, true, false},
      {"one push undone", 1, 1, 0, 1, 0, false, true},
      {"999 pushes", 999, 0, 999, 999, 0, true, false},
      {"1000 pushes write slot 0 and drop the oldest", 1000, 0, 0, 0, 1, true, false},
      {"1001 pushes", 1001, 0, 1, 1, 2, true, false},
      {"1000 pushes, one undo wraps to 999", 1000, 1, 999, 0, 1, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    UndoRing r;
    PushNumbered(r, 1, c.pushes);
    for (int i = 0; i < c.undos; ++i) r.StepBack();
    EXPECT_EQ(r.UndoCurrent, c.current);
    EXPECT_EQ(r.UndoHead, c.head);
    EXPECT_EQ(r.UndoTail, c.tail);
    EXPECT_EQ(r.CanUndo(), c.canUndo);
    EXPECT_EQ(r.CanRedo(), c.canRedo);
  }
}

TEST(UndoRing, CapacityIs999UndosThenRedoWalksBack) {
  for (int pushes : {999, 1000, 1001, 2500}) {
    SCOPED_TRACE(pushes);
    UndoRing r;
    PushNumbered(r, 1, pushes);
    const std::vector<int> undone = UndoAll(r);
    // Only the newest 999 entries can be undone. With 2500 pushes the oldest undoable Id is 2500 -
    // 999 + 1 = 1502.
    const int expected = std::min(pushes, 999);
    ASSERT_EQ(static_cast<int>(undone.size()), expected);
    EXPECT_EQ(undone.front(), pushes);
    EXPECT_EQ(undone.back(), pushes - expected + 1);
    int redone = 0, last = 0;
    while (r.CanRedo()) {
      last = r.StepForward().Id;
      ++redone;
    }
    EXPECT_EQ(redone, expected);
    EXPECT_EQ(last, pushes);
  }
}

TEST(UndoRing, PushAfterUndoDropsTheRedoBranch) {
  UndoRing r;
  PushNumbered(r, 1, 2);
  EXPECT_EQ(r.StepBack().Id, 2);
  // This push overwrites the slot of the undone entry 2, so the ring holds only 1 and 3.
  PushUndoValue(r, 3, 3, 0);
  EXPECT_FALSE(r.CanRedo());
  EXPECT_EQ(UndoAll(r), (std::vector<int>{3, 1}));
  // Redo reaches the third entry, never the second.
  EXPECT_EQ(r.StepForward().Id, 1);
  EXPECT_EQ(r.StepForward().Id, 3);
  EXPECT_FALSE(r.CanRedo());
}

TEST(UndoRing, RedoAtSlot999ContinuesAtSlot0) {
  UndoRing r;
  // Stepping back to slot 999 leaves Id 1000 in slot 0 as the next redo, so the redo must cross
  // from slot 999 to slot 0.
  PushNumbered(r, 1, 1001);  // slots 1..999, 0, 1
  while (r.UndoCurrent != 999) r.StepBack();
  EXPECT_EQ(r.StepForward().Id, 1000);
  EXPECT_EQ(r.UndoCurrent, 0);
  // Reset empties the ring in both directions and returns the head to slot 0.
  r.Reset();
  EXPECT_FALSE(r.CanUndo());
  EXPECT_FALSE(r.CanRedo());
  EXPECT_EQ(r.UndoHead, 0);
}

TEST(UndoRing, VertexPushNeedsItsOwnSnapshot) {
  testhulls::SimpleHullIds ids;
  Design d = testhulls::SimpleHull(&ids);
  UndoRing r;
  // No snapshot taken: nothing is pushed.
  EXPECT_FALSE(PushUndoVertex(r, d, ids.GunnelMid));
  // A snapshot of the chine anchor cannot stand for the gunnel anchor.
  d.Vertices[ids.ChineMid].Position.Flag = -1;
  d.SelectedVertex = ids.ChineMid;
  // The nudge of the selected chine anchor takes the snapshot that PushUndoVertex needs.
  NudgeKeyDown(d, 1, kKeyUp);
  EXPECT_FALSE(PushUndoVertex(r, d, ids.GunnelMid));
  EXPECT_TRUE(PushUndoVertex(r, d, ids.ChineMid));
  const UndoEntry& e = r.UndoEntries[1];
  EXPECT_EQ(e.Count, 3);  // the anchor and its two handles
  // The stored Y change is the 0.1-inch nudge over 200, which matches the 200-inch hull: the
  // bulkhead test below stores 50 inches as 0.25.
  EXPECT_DOUBLE_EQ(e.After[1].Y - e.Before[1].Y, 0.1 / 200);
}

TEST(UndoReplay, CornerHandleLeavesItsOtherHandleAlone) {
  Design d = testhulls::SimpleHull();
  // Handles 7 and 8 of the gunnel's middle anchor name each other.
  d.Vertices[7].Opposite = 8;
  d.Vertices[8].Opposite = 7;
  const Point3D other = d.Vertices[8].Position;
  UndoEntry e;
  e.Kind = kUndoVertex;
  e.Id = 7;
  e.Count = 1;
  // Index 0 is unused because the entry's points start at 1.
  e.Before.assign(2, Point3D{});
  e.Before[1] = testhulls::P(0.4, 0.07, 0.05);
  e.After = e.Before;
  for (int smooth : {0, 1}) {
    SCOPED_TRACE(smooth);
    d.Vertices[7].Smooth = d.Vertices[8].Smooth = smooth;
    // Handle 8 is put back before each pass, so both the corner and the smooth replay start from
    // the same position.
    d.Vertices[8].Position = other;
    ASSERT_TRUE(ApplyUndoEntry(d, e, true));
    const Point3D& o = d.Vertices[8].Position;
    if (smooth == 0) {
      EXPECT_EQ(o.X, other.X);
      EXPECT_EQ(o.Y, other.Y);
      EXPECT_EQ(o.Z, other.Z);
    } else {
      // On the far side of the parent, along the restored handle, at its own distance.
      const Point3D p = d.Vertices[3].Position, h = d.Vertices[7].Position;
      // For a smooth anchor the other handle is expected to keep its own length and lie opposite
      // the restored handle.
      const double hd = std::hypot(h.X - p.X, h.Y - p.Y, h.Z - p.Z);
      const double od = std::hypot(other.X - p.X, other.Y - p.Y, other.Z - p.Z);
      EXPECT_NEAR(o.X - p.X, -(h.X - p.X) / hd * od, 1e-12);
      EXPECT_NEAR(o.Y - p.Y, -(h.Y - p.Y) / hd * od, 1e-12);
      EXPECT_NEAR(o.Z - p.Z, -(h.Z - p.Z) / hd * od, 1e-12);
    }
  }
}

TEST(UndoReplay, SelectionAfterEachKindAndRemovedBulkheadsAreSkipped) {
  Design d = testhulls::SimpleHull();
  d.NumBulkheads = 1;
  d.Bulkheads.assign(2, Station{});
  d.BulkheadHandles.assign(2, Point2D{});
  UndoEntry bulkhead;
  bulkhead.Kind = kUndoBulkhead;
  bulkhead.Id = 1;
  bulkhead.Before.assign(2, Point3D{});
  // After replay this stores 50 inches as the bulkhead's 0.25, while the handle keeps 50.
  bulkhead.Before[1].X = 50;
  bulkhead.After = bulkhead.Before;
  d.SelectedVertex = 3;
  d.Vertices[3].Position.Flag = -1;
  // A bulkhead replay selects the bulkhead, clears the vertex selection and resets the vertex's
  // Flag from -1 to 0.
  ASSERT_TRUE(ApplyUndoEntry(d, bulkhead, true));
  EXPECT_EQ(d.SelectedBulkhead, 1);
  EXPECT_EQ(d.SelectedVertex, -1);
  EXPECT_EQ(d.Vertices[3].Position.Flag, 0);
  EXPECT_DOUBLE_EQ(d.Bulkheads[1].X, 0.25);
  EXPECT_DOUBLE_EQ(d.BulkheadHandles[1].X, 50);

  // A vertex replay selects the vertex alone.
  UndoEntry vertex;
  vertex.Kind = kUndoVertex;
  vertex.Id = 6;
  vertex.Before.assign(2, d.Vertices[6].Position);
  vertex.After = vertex.Before;
  ASSERT_TRUE(ApplyUndoEntry(d, vertex, false));
  EXPECT_EQ(d.SelectedVertex, 6);
  EXPECT_EQ(d.SelectedBulkhead, -1);

  // Remove Bulkhead leaves the entry behind: it is skipped.
  d.NumBulkheads = 0;
  EXPECT_FALSE(ApplyUndoEntry(d, bulkhead, false));
  EXPECT_EQ(d.SelectedBulkhead, -1);
  EXPECT_EQ(d.SelectedVertex, 6);
}
