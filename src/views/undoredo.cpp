/*
 * Keeps the ring's three indices and turns edits into entries and back into model state. Push
 * writes after UndoCurrent and moves UndoHead there. CanUndo and CanRedo test where UndoCurrent
 * lies between UndoTail and UndoHead, and StepBack and StepForward move it while returning the
 * slot to apply. The Push helpers build an entry: a vertex entry comes from the model and the
 * DragStartVertices snapshot, and every other kind holds one X in element 1. ApplyUndoEntry writes
 * one side of an entry into Design and moves the selection.
 */
#include "views/undoredo.h"

#include <algorithm>
#include <cmath>

#include "geometry/floaters.h"
#include "geometry/vectors.h"

namespace plankora {

namespace {

// Wraps 999 to 0.
int Next(int i) { return (i + 1) % UndoRing::kSlots; }

// Vertex ids start at 1. Zero, -1 (no selection) and ids beyond NumVertices or beyond the vector
// all fail.
bool VertexExists(const Design& d, int v) { return v >= 1 && v <= d.NumVertices && v < static_cast<int>(d.Vertices.size()); }

// Stores a single value in the X of element 1 of each list; element 0 stays empty to match the
// 1-based lists.
UndoEntry OnePoint(int kind, int id, double newX, double oldX) {
  UndoEntry e;
  e.Kind = kind;
  e.Id = id;
  e.Count = 1;
  e.Before.assign(2, Point3D{});
  e.After.assign(2, Point3D{});
  e.After[1].X = newX;
  e.Before[1].X = oldX;
  return e;
}

// The children of an anchor that exist, in the order of its Children list.
int ChildAt(const Design& d, const Vertex& v, int k) {
  // k starts at 1, so Children[0] is never read. A missing or nonexistent child gives 0, which
  // callers skip.
  if (k < 1 || k >= static_cast<int>(v.Children.size())) return 0;
  const int c = v.Children[static_cast<std::size_t>(k)];
  return VertexExists(d, c) ? c : 0;
}

void Deselect(Design& d) {
  // Clears the old vertex's Flag before dropping the selection.
  if (VertexExists(d, d.SelectedVertex)) d.Vertices[static_cast<std::size_t>(d.SelectedVertex)].Position.Flag = 0;
  d.SelectedVertex = -1;
}

}  // namespace

void UndoRing::Push(UndoEntry entry) {
  // Writes after UndoCurrent, not after UndoHead, so a new edit after some undos ends the redo
  // chain. For example, with head 5 and current 3 the entry goes to 4, head becomes 4, and slot 5
  // is no longer reachable.
  UndoCurrent = Next(UndoCurrent);
  UndoEntries[static_cast<std::size_t>(UndoCurrent)] = std::move(entry);
  UndoHead = UndoCurrent;
  // When the ring is full, the oldest entry is dropped by moving the tail. With tail 0 and current
  // 999, a push lands on 0, equal to the tail, and the tail moves to 1.
  if (UndoCurrent == UndoTail) UndoTail = Next(UndoTail);
}

bool UndoRing::CanUndo() const {
  // A wrapped example: with tail 998 and head 2, current values 999, 0, 1 and 2 can be undone, but
  // 998 cannot.
  if (UndoHead > UndoTail) return UndoTail < UndoCurrent && UndoCurrent <= UndoHead;
  if (UndoHead < UndoTail) return UndoCurrent > UndoTail || UndoCurrent <= UndoHead;
  return false;
}

bool UndoRing::CanRedo() const {
  // The tail counts here because a current value at the tail means every entry has been undone;
  // the head is excluded because nothing lies beyond it.
  if (UndoHead > UndoTail) return UndoTail <= UndoCurrent && UndoCurrent < UndoHead;
  if (UndoHead < UndoTail) return UndoCurrent >= UndoTail || UndoCurrent < UndoHead;
  return false;
}

void UndoRing::Reset() { UndoCurrent = UndoHead = UndoTail = 0; }

const UndoEntry& UndoRing::StepBack() {
  const UndoEntry& e = UndoEntries[static_cast<std::size_t>(UndoCurrent)];
  // The returned reference stays valid because UndoEntries is never resized.
  UndoCurrent = UndoCurrent == 0 ? kSlots - 1 : UndoCurrent - 1;
  return e;
}

const UndoEntry& UndoRing::StepForward() {
  UndoCurrent = Next(UndoCurrent);
  return UndoEntries[static_cast<std::size_t>(UndoCurrent)];
}

bool PushUndoVertex(UndoRing& ring, const Design& d, int vertexId) {
  if (!VertexExists(d, vertexId)) return false;
  const Vertex& v = d.Vertices[static_cast<std::size_t>(vertexId)];
  // Only an anchor (Kind 0) has children; any other vertex gives n = 0 and two-point lists, and a
  // negative NumChildren counts as 0.
  const int n = v.Kind == 0 ? std::max(0, v.NumChildren) : 0;
  // A snapshot taken for another selection would put foreign points into Before.
  if (d.DragStartVertex != vertexId || static_cast<int>(d.DragStartVertices.size()) < n + 2) return false;
  UndoEntry e;
  e.Kind = kUndoVertex;
  e.Id = vertexId;
  // The count covers the vertex plus its n children; the lists hold n + 2 points because element 0
  // is unused.
  e.Count = n + 1;
  e.Before.assign(static_cast<std::size_t>(n) + 2, Point3D{});
  e.After.assign(static_cast<std::size_t>(n) + 2, Point3D{});
  e.After[1] = v.Position;
  e.Before[1] = d.DragStartVertices[1].Position;
  for (int k = 1; k <= n; ++k) {
    const int c = ChildAt(d, v, k);
    // For a child that does not exist, After keeps a default point in its slot, while Before still
    // takes the point from the snapshot.
    if (c) e.After[static_cast<std::size_t>(k) + 1] = d.Vertices[static_cast<std::size_t>(c)].Position;
    e.Before[static_cast<std::size_t>(k) + 1] = d.DragStartVertices[static_cast<std::size_t>(k) + 1].Position;
  }
  ring.Push(std::move(e));
  return true;
}

// ApplyUndoEntry answers false for this kind, so replaying it is left to the caller.
void PushUndoValue(UndoRing& ring, int fieldId, double newValue, double oldValue) {
  ring.Push(OnePoint(kUndoValue, fieldId, newValue, oldValue));
}

void PushUndoBulkhead(UndoRing& ring, int bulkhead, double newPosition, double oldPosition) {
  ring.Push(OnePoint(kUndoBulkhead, bulkhead, newPosition, oldPosition));
}

void PushUndoTransom(UndoRing& ring, int transom, double newX, double oldX) {
  ring.Push(OnePoint(kUndoTransom, transom, newX, oldX));
}

bool ApplyUndoEntry(Design& d, const UndoEntry& entry, bool undo) {
  const std::vector<Point3D>& points = undo ? entry.Before : entry.After;
  // Rejects entries with too few points, such as a slot that was never written.
  if (points.size() < 2) return false;
  switch (entry.Kind) {
    case kUndoVertex: {
      const int id = entry.Id;
      if (!VertexExists(d, id)) return false;
      Deselect(d);
      // The vertex selection replaces a bulkhead selection, so that a nudge
      // never runs for both at once.
      d.SelectedBulkhead = -1;
      Vertex& v = d.Vertices[static_cast<std::size_t>(id)];
      v.Position = points[1];
      if (v.Kind != 0) {
        // Only a smooth pair is kept on one line; a corner's other handle stays.
        if (v.Smooth == 1 && VertexExists(d, v.Opposite) && VertexExists(d, v.Parent) && v.Opposite != id) {
          const Point3D P = d.Vertices[static_cast<std::size_t>(v.Parent)].Position;
          Point3D& O = d.Vertices[static_cast<std::size_t>(v.Opposite)].Position;
          // The opposite handle is set on the far side of the parent along the restored handle's
          // direction, keeping its own length o. For example, with the parent at the origin, the
          // handle at (2,0,0) and O at (0,3,0): h = 2 and o = 3, so O becomes (-3,0,0).
          const double h = Distance3D(P, v.Position), o = Distance3D(P, O);
          // A handle on its parent gives no direction: the opposite stays.
          if (h > 0 && std::isfinite(o / h)) {
            O.X = P.X + (P.X - v.Position.X) * o / h;
            O.Y = P.Y + (P.Y - v.Position.Y) * o / h;
            O.Z = P.Z + (P.Z - v.Position.Z) * o / h;
          }
        }
      } else {
        // Limited by the list size, so an entry with fewer points restores only the children it
        // covers.
        const int n = std::min(v.NumChildren, static_cast<int>(points.size()) - 2);
        for (int k = 1; k <= n; ++k) {
          const int c = ChildAt(d, v, k);
          if (c) d.Vertices[static_cast<std::size_t>(c)].Position = points[static_cast<std::size_t>(k) + 1];
        }
      }
      d.SelectedVertex = id;
      if (IsFloater(d, id) != -1) FloaterSegmentID(d, id);
      return true;
    }
    case kUndoBulkhead: {
      const int b = entry.Id;
      // The ring outlives Remove Bulkhead: an entry of a removed bulkhead is skipped.
      if (b < 1 || b > d.NumBulkheads || b >= static_cast<int>(d.Bulkheads.size()) ||
          b >= static_cast<int>(d.BulkheadHandles.size()) || d.LengthScale == 0)
        return false;
      Deselect(d);
      // The bulkhead stores X divided by LengthScale, while the handle keeps the entry's value.
      // LengthScale 2 and X 10 give a bulkhead X of 5 and a handle X of 10; a LengthScale of 0 was
      // rejected above.
      d.Bulkheads[static_cast<std::size_t>(b)].X = points[1].X / d.LengthScale;
      d.BulkheadHandles[static_cast<std::size_t>(b)].X = points[1].X;
      d.SelectedBulkhead = b;
      return true;
    }
    case kUndoTransom: {
      Deselect(d);
      // Id 0 is the bow and 1 the stern. Any other id returns false after Deselect has already
      // cleared the selection.
      if (entry.Id == 0)
        d.BowTransomHandle.X = points[1].X;
      else if (entry.Id == 1)
        d.SternTransomHandle.X = points[1].X;
      else
        return false;
      return true;
    }
    default: return false;
  }
}

}  // namespace plankora
