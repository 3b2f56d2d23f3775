/*
 * Picks, drags, releases and nudges hull vertices and handles, bulkheads, transom rake handles,
 * the waterline, compartments and seats in the side, top and bottom views. A grab marks the item
 * with -1 and snapshots its start in DragStartVertices and DragChildOffsets. Each drag step moves
 * the marked item from the pointer inside ChangeStorably, and its children follow by their
 * snapshot offsets. A release checks the result against the snapshot, may put a vertex back, and
 * pushes undo entries. Arrow keys follow the same pattern: the first press of a hold takes the
 * snapshot and the key-up pushes the undo. Pointer coordinates are in drawing units; model
 * positions are the pointer divided by LengthScale.
 */
#include "views/editing.h"

#include <cmath>

#include "geometry/chines.h"
#include "geometry/floaters.h"
#include "geometry/mapping.h"
#include "geometry/topology.h"
#include "geometry/vectors.h"
#include "model/storablechange.h"
#include "plans/joints.h"
#include "views/frame.h"

namespace plankora {

namespace {

using std::size_t;

// Ids are 1-based and slot 0 is never a vertex; an id must lie within NumVertices and within the
// array's size.
bool VertexExists(const Design& d, int v) {
  return v >= 1 && v <= d.NumVertices && v < static_cast<int>(d.Vertices.size());
}

// No bounds check here: callers check the id with VertexExists first.
Vertex& V(Design& d, int v) { return d.Vertices[static_cast<size_t>(v)]; }
const Vertex& V(const Design& d, int v) { return d.Vertices[static_cast<size_t>(v)]; }

// The k-th child of an anchor when it exists, else 0.
int Child(const Design& d, const Vertex& v, int k) {
  // Children are 1-based as well; a child id that names no vertex gives 0, and callers skip it.
  if (k < 1 || k >= static_cast<int>(v.Children.size())) return 0;
  const int c = v.Children[static_cast<size_t>(k)];
  return VertexExists(d, c) ? c : 0;
}

// Only an anchor (Kind 0) has children; a negative count reads as none.
int ChildCount(const Vertex& v) { return v.Kind == 0 ? std::max(0, v.NumChildren) : 0; }

// Null for an id outside NumChines or outside the array; callers then leave the item where it is.
const Chine* ChineAt(const Design& d, int c) {
  if (c < 1 || c > d.NumChines || c >= static_cast<int>(d.Chines.size())) return nullptr;
  return &d.Chines[static_cast<size_t>(c)];
}

// The X of an end vertex, or nothing when EndVertices does not name one.
bool EndX(const Design& d, int k, double& x) {
  // Callers pass 1 for the bow end and 2 for the stern end.
  const int id = d.EndVertices[static_cast<size_t>(k)];
  if (!VertexExists(d, id)) return false;
  x = V(d, id).Position.X;
  return true;
}

// The snapshot of vertex v and its children, and per child the anchor minus
// the child; a handle's opposite distance.
void TakeVertexSnapshot(Design& d, int v) {
  // The layout is slot 0 empty, the vertex at slot 1 and child k at slot k+1; child k's offset is
  // at DragChildOffsets[k]. A missing child keeps an empty record and a zero offset so the indices
  // stay aligned. Example: anchor X 2.0 and child X 1.5 give an offset of 0.5, so an anchor
  // dragged to 3.0 puts the child at 2.5.
  const Vertex& w = V(d, v);
  const int n = ChildCount(w);
  d.DragStartVertices.assign(1, Vertex{});
  d.DragStartVertices.push_back(w);
  d.DragChildOffsets.assign(1, Point3D{});
  for (int k = 1; k <= n; ++k) {
    const int c = Child(d, w, k);
    const Vertex child = c ? V(d, c) : Vertex{};
    d.DragStartVertices.push_back(child);
    Point3D o;
    if (c) {
      o.X = w.Position.X - child.Position.X;
      o.Y = w.Position.Y - child.Position.Y;
      o.Z = w.Position.Z - child.Position.Z;
    }
    d.DragChildOffsets.push_back(o);
  }
  d.DragStartVertex = v;
  // Only a handle (Kind not 0) keeps its parent-to-opposite distance, which AlignOpposite uses for
  // the whole drag; anything else gets 0.
  d.DragChildDistance = 0;
  if (w.Kind != 0 && VertexExists(d, w.Parent) && VertexExists(d, w.Opposite))
    d.DragChildDistance = Distance3D(V(d, w.Parent).Position, V(d, w.Opposite).Position);
}

// A point snapshot: element 1's position holds the item's place.
void TakePointSnapshot(Design& d, double x, double y, int flag) {
  // DragStartVertex -1 never matches a vertex id, so PutBackVertex refuses this snapshot, and the
  // next nudge of a vertex takes a fresh one.
  d.DragStartVertices.assign(2, Vertex{});
  d.DragStartVertices[1].Position.X = x;
  d.DragStartVertices[1].Position.Y = y;
  d.DragStartVertices[1].Position.Flag = flag;
  d.DragStartVertex = -1;
}

const Point3D& ChildOffset(const Design& d, int k) {
  static const Point3D zero;
  // An index past the snapshot reads as a zero offset, so that child is moved onto the anchor's
  // own position.
  return k < static_cast<int>(d.DragChildOffsets.size()) ? d.DragChildOffsets[static_cast<size_t>(k)] : zero;
}

// The smooth opposite of handle h on the line from h through its parent, at
// `distance` from the parent; unchanged when h lies on its parent.
void AlignOpposite(Design& d, int h, double distance) {
  const Vertex& w = V(d, h);
  // Only a smooth handle with a valid parent and a valid opposite that is not itself is realigned.
  if (w.Smooth != 1 || !VertexExists(d, w.Parent) || !VertexExists(d, w.Opposite) || w.Opposite == h) return;
  const Point3D P = V(d, w.Parent).Position;
  const Point3D H = w.Position;
  const double D = Distance3D(P, H);
  // A zero distance gives no direction; the negated test also catches NaN.
  if (!(D > 0)) return;
  Point3D& O = V(d, w.Opposite).Position;
  // The unit vector from the handle to the parent, scaled by distance and laid off from the
  // parent. Example: P at X 0, H at X -2 (D 2) and distance 3 put O at X 3.
  O.X = P.X + (P.X - H.X) / D * distance;
  O.Y = P.Y + (P.Y - H.Y) / D * distance;
  O.Z = P.Z + (P.Z - H.Z) / D * distance;
}

// Whether a profile segment of the chine holds x (as IntersectChineAtX finds it).
bool ChineReaches(const Design& d, const Chine& chine, double x) {
  // Bounded by both the segment count and the array, with slot 0 unused.
  const int n = std::min(chine.NumProfileSegments, static_cast<int>(chine.ProfileSegments.size()) - 1);
  for (int i = 1; i <= n; ++i) {
    const Segment* s = CheckedSegment(d, chine.ProfileSegments[static_cast<size_t>(i)]);
    if (!s) continue;
    // A kind 2 segment takes its start from its range start vertex and a kind 1 segment takes its
    // end from its range end vertex; every other kind uses its plain start and end.
    const int startId = s->Kind == 2 ? s->RangeStartVertex : s->StartVertex;
    const int endId = s->Kind == 1 ? s->RangeEndVertex : s->EndVertex;
    if (!VertexExists(d, startId) || !VertexExists(d, endId)) continue;
    // The test is half-open: an x equal to the end vertex's X is not held by that segment.
    if (V(d, startId).Position.X <= x && x < V(d, endId).Position.X) return true;
  }
  return false;
}

double RoundWhole(double v) { return std::nearbyint(v); }  // halves to even

}  // namespace

// --- selection -------------------------------------------------------------------

void ClearEditSelection(Design& d) {
  // Clears every vertex's flag, so no vertex stays marked as grabbed. The bulkhead handles'
  // Selected marks are left as they are.
  for (int i = 1; i <= d.NumVertices && i < static_cast<int>(d.Vertices.size()); ++i)
    d.Vertices[static_cast<size_t>(i)].Position.Flag = 0;
  d.SelectedVertex = -1;
  d.DraggedVertex = -1;
  d.SelectedBulkhead = -1;
}

// Gives -1 unless the index is valid in both Bulkheads and BulkheadHandles, so callers can index
// both arrays.
int SelectedBulkheadIndex(const Design& d) {
  const int b = d.SelectedBulkhead;
  if (b < 1 || b > d.NumBulkheads || b >= static_cast<int>(d.Bulkheads.size()) ||
      b >= static_cast<int>(d.BulkheadHandles.size()))
    return -1;
  return b;
}

void RefreshJointsOnChines(Design& d) { RefitJointsToChines(d); }

// --- side view ---------------------------------------------------------------------

SidePick SidePickAt(const Design& d, double x, double y, double handleSize, double rakeShare) {
  // Items are tried in a fixed order: rake handles, waterline, bulkheads, compartments and seats,
  // then vertices. The first one within reach wins, so a vertex lying under a handle cannot be
  // picked there. Nothing is picked while a drag runs.
  SidePick none;
  if (d.IsDragging) return none;
  const double reach = 2 * handleSize;
  const double L = d.LengthScale;
  if (L != 0) {
    // Rake handles are held in model units, so the pointer and the reach are divided by
    // LengthScale, and rakeShare scales the reach for these handles only. Example: handleSize 3,
    // rakeShare 0.5 and L 100 give a model reach of 0.03.
    const double mx = x / L, my = y / L, modelReach = rakeShare * reach / L;
    auto nearHandle = [&](const Point3D& h) { return std::hypot(mx - h.X, my - h.Y) < modelReach; };
    if (d.HasBowTransom == 1 && nearHandle(d.BowTransomHandle)) return {SideItem::BowRakeHandle, 0};
    if (d.HasSternTransom == 1 && nearHandle(d.SternTransomHandle)) return {SideItem::SternRakeHandle, 0};
  }
  // The waterline, bulkhead and fitting handles are compared in drawing units directly.
  if (std::hypot(x - d.WaterlineHandle.X, y - d.WaterlineHandle.Y) < reach) return {SideItem::WaterlineHandle, 0};
  for (int i = 1; i <= d.NumBulkheads && i < static_cast<int>(d.BulkheadHandles.size()); ++i) {
    const Point2D& h = d.BulkheadHandles[static_cast<size_t>(i)];
    if (std::hypot(x - h.X, y - h.Y) < reach) return {SideItem::Bulkhead, i};
  }
  if (d.CompartmentsEnabled == 1) {
    auto nearFitting = [&](const Fitting& f) { return std::hypot(x - f.Position.X, y - f.Position.Y) < reach; };
    if (d.HasBowCompartment != 0 && nearFitting(d.BowCompartment)) return {SideItem::BowCompartment, 0};
    if (d.HasSternCompartment != 0 && nearFitting(d.SternCompartment)) return {SideItem::SternCompartment, 0};
    for (int i = 1; i <= d.NumSeats && i < static_cast<int>(d.Seats.size()); ++i)
      if (nearFitting(d.Seats[static_cast<size_t>(i)])) return {SideItem::Seat, i};
  }
  for (int v = 1; v <= d.NumVertices && v < static_cast<int>(d.Vertices.size()); ++v) {
    const Vertex& w = V(d, v);
    // A vertex locked in both X and Y cannot move in this view, so it is skipped.
    if (w.LockX == 1 && w.LockY == 1) continue;
    if (PickDistance(d, x, y, w.Position, "XY") < reach) return {SideItem::Vertex, v};
  }
  return none;
}

void SideGrab(Design& d, const SidePick& pick, const GrabSettings& settings) {
  // Every pick except None falls through to set the drag and modified flags below.
  switch (pick.Item) {
    case SideItem::None: return;
    case SideItem::BowRakeHandle:
      TakePointSnapshot(d, d.BowTransomHandle.X, d.BowTransomHandle.Y, d.BowTransomHandle.Flag);
      // The fit box as the drawers measure it, so that the view holds still.
      if (settings.RefitBox) {
        // A failure of ComputeHullBox is swallowed: the fit box then keeps its earlier corners.
        try {
          ComputeHullBox(d);
          d.FitMin = d.HullMin;
          d.FitMax = d.HullMax;
        } catch (...) {
        }
      }
      d.BowTransomHandle.Flag = -1;
      break;
    case SideItem::SternRakeHandle:
      TakePointSnapshot(d, d.SternTransomHandle.X, d.SternTransomHandle.Y, d.SternTransomHandle.Flag);
      d.SternTransomHandle.Flag = -1;
      break;
    case SideItem::WaterlineHandle:
      TakePointSnapshot(d, d.WaterlineHandle.X, d.WaterlineHandle.Y, d.WaterlineHandle.Flag);
      d.WaterlineHandle.Flag = -1;
      break;
    case SideItem::Bulkhead: {
      // The index comes from SidePickAt, which bounded it by the handle array.
      Point2D& h = d.BulkheadHandles[static_cast<size_t>(pick.Index)];
      TakePointSnapshot(d, h.X, h.Y, h.Selected);
      h.Selected = -1;
      d.SelectedBulkhead = pick.Index;
      break;
    }
    case SideItem::BowCompartment:
    case SideItem::SternCompartment:
    case SideItem::Seat: {
      // The fitting's Selected mark goes into the snapshot's flag, while the drag itself is marked
      // in IsDragging.
      Fitting& f = pick.Item == SideItem::BowCompartment    ? d.BowCompartment
                   : pick.Item == SideItem::SternCompartment ? d.SternCompartment
                                                             : d.Seats[static_cast<size_t>(pick.Index)];
      TakePointSnapshot(d, f.Position.X, f.Position.Y, f.Position.Selected);
      f.IsDragging = -1;
      if (pick.Item == SideItem::Seat) d.CurrentSeat = pick.Index;
      break;
    }
    case SideItem::Vertex: {
      const int v = pick.Index;
      V(d, v).Position.Flag = -1;
      d.SelectedVertex = v;
      d.DraggedVertex = v;
      TakeVertexSnapshot(d, v);
      break;
    }
  }
  d.IsDragging = -1;
  d.DesignModified = -1;
}

namespace {

// With no dragged vertex, every handle or fitting marked as grabbed follows the pointer. Otherwise
// the dragged vertex moves, and then the floaters and joints are refreshed. IsDragMoved is set
// before either early return, and both of those returns leave Moved false.
DragStep SideDragMove(Design& d, double x, double y) {
  DragStep r;
  d.IsDragMoved = -1;
  const double L = d.LengthScale;
  if (L == 0) return r;
  if (d.DraggedVertex == -1) {
    if (d.BowTransomHandle.Flag != 0) {
      const double mx = x / L;
      // The bow handle's X never drops below the bow transom top's X. Example: top X 0.05 and a
      // pointer at 0.02 give 0.051. The stern handle, below, never rises above its top's X.
      d.BowTransomHandle.X = mx >= d.BowTransomTop.X ? mx : d.BowTransomTop.X + 0.001;
      RefreshJointsOnChines(d);
      r.Moved = true;
    }
    if (d.SternTransomHandle.Flag != 0) {
      const double mx = x / L;
      d.SternTransomHandle.X = mx > d.SternTransomTop.X ? d.SternTransomTop.X - 0.001 : mx;
      RefreshJointsOnChines(d);
      r.Moved = true;
    }
    if (d.WaterlineHandle.Flag != 0) {
      // The waterline moves only vertically, and both its handle and WaterLevel keep drawing
      // units.
      d.WaterlineHandle.Y = y;
      d.WaterLevel = y;
      r.Moved = r.Waterline = true;
    }
    // Only the first selected bulkhead moves: its handle keeps drawing units and its station keeps
    // model units.
    for (int i = 1; i <= d.NumBulkheads && i < static_cast<int>(d.BulkheadHandles.size()) &&
                    i < static_cast<int>(d.Bulkheads.size());
         ++i) {
      if (d.BulkheadHandles[static_cast<size_t>(i)].Selected == 0) continue;
      d.BulkheadHandles[static_cast<size_t>(i)].X = x;
      d.Bulkheads[static_cast<size_t>(i)].X = x / L;
      r.Moved = r.Bulkhead = true;
      break;
    }
    if (d.CompartmentsEnabled == 1) {
      auto follow = [&](Fitting& f) {
        // Fittings take whole drawing units with halves to even, e.g. 12.5 becomes 12.
        f.Position.X = RoundWhole(x);
        f.Position.Y = RoundWhole(y);
        r.Moved = true;
      };
      if (d.HasBowCompartment != 0 && d.BowCompartment.IsDragging != 0) follow(d.BowCompartment);
      if (d.HasSternCompartment != 0 && d.SternCompartment.IsDragging != 0) follow(d.SternCompartment);
      for (int i = 1; i <= d.NumSeats && i < static_cast<int>(d.Seats.size()); ++i)
        if (d.Seats[static_cast<size_t>(i)].IsDragging != 0) follow(d.Seats[static_cast<size_t>(i)]);
    }
    return r;
  }
  const int v = d.DraggedVertex;
  if (!VertexExists(d, v)) return r;
  Vertex& w = V(d, v);
  const int n = ChildCount(w);
  // A handle moves within its locks, and its smooth opposite is realigned at the distance taken at
  // the grab.
  if (w.Kind != 0) {
    if (w.LockX == 0) w.Position.X = x / L;
    if (w.LockY == 0) w.Position.Y = y / L;
    AlignOpposite(d, v, d.DragChildDistance);
  } else {
    // IsFloater gives -1 for a vertex that is not a floater; otherwise it gives an index into
    // Floaters.
    const int f = IsFloater(d, v);
    if (f == -1) {
      // A free anchor moves only in its unlocked axes, and its children keep their snapshot
      // offsets in those same axes.
      if (w.LockX == 0) w.Position.X = x / L;
      if (w.LockY == 0) w.Position.Y = y / L;
      for (int k = 1; k <= n; ++k) {
        const int c = Child(d, w, k);
        if (!c) continue;
        if (w.LockX == 0) V(d, c).Position.X = x / L - ChildOffset(d, k).X;
        if (w.LockY == 0) V(d, c).Position.Y = y / L - ChildOffset(d, k).Y;
      }
    } else {
      // The probe keeps the floater's own Z, and the floater is snapped to the chine point nearest
      // it; a missing chine leaves the floater in place. Its children then follow in all three
      // axes regardless of locks.
      Point3D probe = w.Position;
      probe.X = x / L;
      probe.Y = y / L;
      if (const Chine* chine = ChineAt(d, d.Floaters[static_cast<size_t>(f)].ChineIndex)) {
        const Point3D on = NearestChinePoint(d, *chine, probe);
        w.Position.X = on.X;
        w.Position.Y = on.Y;
        w.Position.Z = on.Z;
      }
      FloaterSegmentID(d, v);
      for (int k = 1; k <= n; ++k) {
        const int c = Child(d, w, k);
        if (!c) continue;
        Point3D& p = V(d, c).Position;
        p.X = w.Position.X - ChildOffset(d, k).X;
        p.Y = w.Position.Y - ChildOffset(d, k).Y;
        p.Z = w.Position.Z - ChildOffset(d, k).Z;
      }
    }
  }
  PositionFloaters(d);
  RefreshJointsOnChines(d);
  r.Moved = r.Vertex = true;
  return r;
}

// One move of a drag, refused whole when it would leave a value no Save can
// store: the grabbed item stays at its last storable place.
DragStep StorableDragStep(Design& d, DragStep (*move)(Design&, double, double), double x, double y) {
  DragStep r;
  // The move's Moved result goes to ChangeStorably. When that call returns false, the caller gets
  // an empty DragStep with no Moved or part flags set.
  if (!ChangeStorably(d, [&] {
        r = move(d, x, y);
        return r.Moved;
      }))
    return DragStep{};
  return r;
}

}  // namespace

DragStep SideDragStep(Design& d, double x, double y) { return StorableDragStep(d, &SideDragMove, x, y); }

void ApplyPlacementLimits(Design& d) {
  // Pulls compartments and seats back inside the hull: X into the span of the end vertices, and Y
  // below the first chine and not below the last one. It then clears every fitting's drag mark. It
  // does nothing unless compartments are enabled, LengthScale is nonzero and both end vertices
  // exist. A fraction p.X / L of 1 or more counts as past the stern.
  if (d.CompartmentsEnabled != 1) return;
  const double L = d.LengthScale;
  double B = 0, S = 0;
  if (L == 0 || !EndX(d, 1, B) || !EndX(d, 2, S)) return;
  const Chine* first = ChineAt(d, 1);
  const Chine* last = ChineAt(d, d.NumChines);
  const Chine* aboveLast = ChineAt(d, d.NumChines - 1);
  auto heights = [&](Fitting& f) {
    Point2D& p = f.Position;
    if (first) {
      // A fitting above the first chine at its X is lowered onto that chine.
      const double top = IntersectChineAtX(d, *first, p.X / L).Y;
      if (p.Y / L > top) p.Y = top * L;
    }
    // A fitting below the last chine is raised to the chine above it, or kept where it is when no
    // such chine exists.
    if (last && p.Y / L < IntersectChineAtX(d, *last, p.X / L).Y)
      p.Y = aboveLast ? IntersectChineAtX(d, *aboveLast, p.X / L).Y * L : p.Y;
  };
  if (d.HasBowCompartment != 0) {
    Point2D& p = d.BowCompartment.Position;
    // Example: with L 500 and a bow end at 0.02, a compartment at X 5 (fraction 0.01) moves to X
    // 10.
    if (p.X / L < B) p.X = B * L;
    if (p.X / L >= 1) p.X = 0.1 * L;
    heights(d.BowCompartment);
  }
  if (d.HasSternCompartment != 0) {
    Point2D& p = d.SternCompartment.Position;
    if (p.X / L < B) p.X = 0.9 * L;
    if (p.X / L >= 1) p.X = 0.99 * S * L;
    heights(d.SternCompartment);
  }
  for (int i = 1; i <= d.NumSeats && i < static_cast<int>(d.Seats.size()); ++i) {
    Fitting& seat = d.Seats[static_cast<size_t>(i)];
    Point2D& p = seat.Position;
    // A seat ahead of the bow goes to the bow limit, as the bow compartment
    // does, half its length inside, not to the stern.
    if (p.X / L < B) p.X = B * L + seat.Length / 2;
    if (p.X / L >= 1) p.X = 0.99 * S * L - seat.Length / 2;
    heights(seat);
  }
  // The drag marks are cleared even for a compartment the design does not have.
  d.BowCompartment.IsDragging = 0;
  d.SternCompartment.IsDragging = 0;
  for (int i = 1; i <= d.NumSeats && i < static_cast<int>(d.Seats.size()); ++i)
    d.Seats[static_cast<size_t>(i)].IsDragging = 0;
}

// --- top and bottom views -------------------------------------------------------------

int PlanPickAt(const Design& d, double x, double y, double handleSize, bool hullPanels) {
  // Returns the first vertex within reach in the X–Z plane that lies on the top chine of a panel
  // of the view's kind, or -1. Panels are tried in order, so a vertex shared by several panels is
  // found through the first of them.
  if (d.IsDragging) return -1;
  const double reach = 2 * handleSize;
  for (int p = 1; p <= d.NumPanels && p < static_cast<int>(d.Panels.size()); ++p) {
    const Panel& panel = d.Panels[static_cast<size_t>(p)];
    // The bottom view draws only panels marked 1 and the top view only those
    // marked 0; a panel with any other mark is drawn in neither.
    if (panel.IsHull != (hullPanels ? 1 : 0)) continue;
    // The panel's top chine alone.
    Panel top = panel;
    // With the bottom chine set equal to the top chine, a vertex that lies only on the bottom
    // chine does not match.
    top.BottomChine = panel.TopChine;
    for (int v = 1; v <= d.NumVertices && v < static_cast<int>(d.Vertices.size()); ++v) {
      const Vertex& w = V(d, v);
      // A vertex locked in both X and Z cannot move in a plan view, so it is skipped.
      if (w.LockX == 1 && w.LockZ == 1) continue;
      if (PickDistance(d, x, y, w.Position, "XZ") >= reach) continue;
      if (ChineUsesVertex(d, v, top)) return v;
    }
  }
  return -1;
}

void PlanGrab(Design& d, int v, const GrabSettings& settings) {
  // The refit works as in SideGrab, and a failure there is swallowed the same way.
  if (!VertexExists(d, v)) return;
  d.IsDragging = -1;
  if (settings.RefitBox) {
    try {
      ComputeHullBox(d);
      d.FitMax = d.HullMax;
      d.FitMin = d.HullMin;
    } catch (...) {
    }
  }
  d.DesignModified = -1;
  // MarkBeforeSnapshot decides whether the snapshot's copy carries the -1 flag; the live vertex is
  // marked in either case.
  if (settings.MarkBeforeSnapshot) V(d, v).Position.Flag = -1;
  TakeVertexSnapshot(d, v);
  V(d, v).Position.Flag = -1;
  d.SelectedVertex = v;
  d.DraggedVertex = v;
}

namespace {

DragStep PlanDragMove(Design& d, double x, double y) {
  DragStep r;
  d.IsDragMoved = -1;
  const double L = d.LengthScale;
  const int v = d.DraggedVertex;
  // Only a vertex whose flag still holds the grab mark is moved; pointer x maps to model X and
  // pointer y to model Z.
  if (L == 0 || !VertexExists(d, v) || V(d, v).Position.Flag != -1) return r;
  Vertex& w = V(d, v);
  const int n = ChildCount(w);
  auto childrenFollow = [&] {
    for (int k = 1; k <= n; ++k) {
      const int c = Child(d, w, k);
      if (!c) continue;
      // Children follow in X and Z only, and only in the anchor's unlocked axes; their Y stays as
      // it is.
      if (w.LockX == 0) V(d, c).Position.X = w.Position.X - ChildOffset(d, k).X;
      if (w.LockZ == 0) V(d, c).Position.Z = w.Position.Z - ChildOffset(d, k).Z;
    }
  };
  if (w.Kind != 0) {
    if (w.LockX == 0) w.Position.X = x / L;
    if (w.LockZ == 0) w.Position.Z = y / L;
    AlignOpposite(d, v, d.DragChildDistance);
  } else if (const int f = IsFloater(d, v); f != -1) {
    const Chine* chine = ChineAt(d, d.Floaters[static_cast<size_t>(f)].ChineIndex);
    // Beyond its chine's reach a floater stays at the last place the chine
    // reached, instead of falling to the centre line at the base.
    if (chine && ChineReaches(d, *chine, x / L)) {
      // The floater's own locks are ignored: X comes from the pointer, and Y and Z come from the
      // chine.
      w.Position.X = x / L;
      const Point3D p = IntersectChineAtX(d, *chine, w.Position.X);
      w.Position.Y = p.Y;
      w.Position.Z = p.Z;
      FloaterSegmentID(d, v);
    }
    childrenFollow();
  } else {
    if (w.LockX == 0) w.Position.X = x / L;
    // A free vertex's Z never goes below 0: any pointer y below zero gives 0.
    if (w.LockZ == 0) w.Position.Z = y >= 0 ? y / L : 0;
    childrenFollow();
  }
  PositionFloaters(d);
  RefreshJointsOnChines(d);
  r.Moved = r.Vertex = true;
  return r;
}

}  // namespace

DragStep PlanDragStep(Design& d, double x, double y) { return StorableDragStep(d, &PlanDragMove, x, y); }

// --- release -------------------------------------------------------------------

bool PutBackVertex(Design& d, int v) {
  // Restores a dragged vertex from its snapshot when it, or any of its children, or a smooth
  // handle's opposite, ended outside the X span of the end vertices. It returns true only when it
  // restored. Example: with ends at 0 and 5, a vertex left at 5.2 is restored. The snapshot must
  // be of this same vertex.
  double B = 0, S = 0;
  if (!VertexExists(d, v) || !EndX(d, 1, B) || !EndX(d, 2, S)) return false;
  if (d.DragStartVertex != v || d.DragStartVertices.size() < 2) return false;
  auto inside = [&](int id) {
    const double x = V(d, id).Position.X;
    return B <= x && x <= S;
  };
  Vertex& w = V(d, v);
  if (w.Kind != 0) {
    const bool smoothPair = w.Smooth == 1 && VertexExists(d, w.Opposite);
    if (inside(v) && (!smoothPair || inside(w.Opposite))) return false;
    // The whole record is restored, flag included. The opposite is not restored but realigned to
    // the restored handle, keeping its present distance from the parent.
    w = d.DragStartVertices[1];
    if (smoothPair && VertexExists(d, w.Parent)) {
      const Point3D P = V(d, w.Parent).Position;
      const double o = Distance3D(P, V(d, w.Opposite).Position);
      AlignOpposite(d, v, o);
    }
    return true;
  }
  const int n = ChildCount(w);
  bool stands = inside(v);
  for (int k = 1; k <= n && stands; ++k) {
    const int c = Child(d, w, k);
    if (c && !inside(c)) stands = false;
  }
  if (stands) return false;
  // The child ids are collected from the current record before it is overwritten; child k is then
  // restored from snapshot slot k + 1.
  std::vector<int> children;
  for (int k = 1; k <= n; ++k) children.push_back(Child(d, w, k));
  w = d.DragStartVertices[1];
  for (int k = 1; k <= n && k + 1 < static_cast<int>(d.DragStartVertices.size()); ++k)
    if (children[static_cast<size_t>(k) - 1]) V(d, children[static_cast<size_t>(k) - 1]) = d.DragStartVertices[static_cast<size_t>(k) + 1];
  return true;
}

SideHandlesRelease ReleaseSideHandles(Design& d, UndoRing& ring) {
  SideHandlesRelease r;
  // The start value is snapshot slot 1, the handle's place at the grab. An undo entry is pushed
  // only when the drag moved, but every handle's flag is cleared either way.
  const bool moved = d.IsDragMoved != 0;
  const double startX = d.DragStartVertices.size() > 1 ? d.DragStartVertices[1].Position.X : 0;
  const double startY = d.DragStartVertices.size() > 1 ? d.DragStartVertices[1].Position.Y : 0;
  if (d.WaterlineHandle.Flag != 0) {
    if (moved) {
      PushUndoValue(ring, 18, d.WaterlineHandle.Y, startY);
      r.Pushed = true;
    }
    r.Waterline = true;
    d.WaterlineHandle.Flag = 0;
  }
  if (d.BowTransomHandle.Flag != 0) {
    // A transom entry is pushed only when that transom exists.
    if (d.HasBowTransom == 1 && moved) {
      PushUndoTransom(ring, 0, d.BowTransomHandle.X, startX);
      r.Pushed = r.RakeMoved = true;
    }
    d.BowTransomHandle.Flag = 0;
  }
  if (d.SternTransomHandle.Flag != 0) {
    if (d.HasSternTransom == 1 && moved) {
      PushUndoTransom(ring, 1, d.SternTransomHandle.X, startX);
      r.Pushed = r.RakeMoved = true;
    }
    d.SternTransomHandle.Flag = 0;
  }
  return r;
}

bool ReleaseSideBulkheads(Design& d, UndoRing& ring) {
  bool pushed = false;
  const bool moved = d.IsDragMoved != 0;
  const double startX = d.DragStartVertices.size() > 1 ? d.DragStartVertices[1].Position.X : 0;
  for (int i = 1; i <= d.NumBulkheads && i < static_cast<int>(d.BulkheadHandles.size()); ++i) {
    Point2D& h = d.BulkheadHandles[static_cast<size_t>(i)];
    if (h.Selected != 0 && moved) {
      PushUndoBulkhead(ring, i, h.X, startX);
      pushed = true;
    }
    h.Selected = 0;
  }
  // This also clamps compartments and seats and clears their drag marks.
  ApplyPlacementLimits(d);
  return pushed;
}

VertexRelease ReleaseVertexDrag(Design& d, UndoRing& ring) {
  VertexRelease r;
  const int v = d.DraggedVertex;
  // DraggedVertex is cleared first, so the vertex stops being the drag target even on the early
  // return.
  d.DraggedVertex = -1;
  if (!VertexExists(d, v)) return r;
  r.Vertex = v;
  r.Selected = V(d, v).Position.Flag == -1;
  // Only a vertex still marked as grabbed can be put back.
  if (r.Selected) r.PutBack = PutBackVertex(d, v);
  // The joints followed the refused shape during the drag.
  if (r.PutBack) RefreshJointsOnChines(d);
  // The entry holds what the drag left in the model: a drag put back whole
  // leaves nothing to redo.
  if (d.IsDragMoved && !r.PutBack) r.Pushed = PushUndoVertex(ring, d, v);
  return r;
}

// --- arrow keys ---------------------------------------------------------------------

namespace {

NudgePress NudgeMove(Design& d, int view, int key) {
  NudgePress r;
  // A key that is not an arrow returns with Arrow false, so NudgeKeyDown treats it as no change.
  if (key != kKeyLeft && key != kKeyUp && key != kKeyRight && key != kKeyDown) return r;
  r.Arrow = true;
  const double L = d.LengthScale, lf = d.Prefs.LengthFactor;
  if (L == 0 || lf == 0) return r;
  // One step is 0.1 drawing units in model units, further divided by the LengthFactor preference.
  // Example: L 500 and factor 2 give 0.0001.
  const double step = 0.1 / L / lf;
  // View 1 is the side view, where up and down move Y; any other view moves Z.
  const bool side = view == 1;
  const bool across = key == kKeyLeft || key == kKeyRight;
  // The first press of a hold takes fresh snapshots.
  if (!d.IsKeyNudging) d.NudgeVertexTaken = d.NudgeBulkheadTaken = 0;

  // Bulkheads move only in the side view and only along X, but up and down still advance the
  // repeat counter.
  const int b = side ? SelectedBulkheadIndex(d) : -1;
  if (b != -1) {
    if (across && !d.NudgeBulkheadTaken) {
      const Point2D& h = d.BulkheadHandles[static_cast<size_t>(b)];
      d.NudgeBulkheadStart = Point3D{};
      d.NudgeBulkheadStart.X = h.X;
      d.NudgeBulkheadStart.Y = h.Y;
      d.NudgeBulkheadTaken = -1;
      d.IsKeyNudging = -1;
    }
    Station& bulkhead = d.Bulkheads[static_cast<size_t>(b)];
    if (key == kKeyRight) bulkhead.X += step;
    if (key == kKeyLeft) bulkhead.X -= step;
    d.BulkheadHandles[static_cast<size_t>(b)].X = L * bulkhead.X;
    // Every tenth press asks for a refresh. This counter is shared with the vertex part below, so
    // a press that moves both advances it twice.
    d.NudgeRepeatCount = (d.NudgeRepeatCount + 1) % 10;
    if (d.NudgeRepeatCount == 0) r.BulkheadRefresh = true;
  }

  const int v = d.SelectedVertex;
  if (!VertexExists(d, v)) return r;
  r.VertexPart = true;
  // Each selection keeps its own snapshot, taken at its first press of the
  // hold (with the handle's opposite distance of that moment).
  if (!d.NudgeVertexTaken || d.DragStartVertex != v) {
    TakeVertexSnapshot(d, v);
    d.NudgeVertexTaken = -1;
    d.IsKeyNudging = -1;
  }
  Vertex& w = V(d, v);
  double bow = 0, stern = 0;
  const bool ends = EndX(d, 1, bow) && EndX(d, 2, stern);
  switch (key) {
    case kKeyLeft:
      // In the side view a vertex moves along X only while it stays more than a step inside the
      // end vertices, and not at all when an end vertex is missing; the plan views do not limit X.
      // Example: with the bow at 0 and a step of 0.001, a vertex at 0.0005 does not move left.
      if (w.LockX != 1 && (!side || (ends && bow + step < w.Position.X))) w.Position.X -= step;
      break;
    case kKeyRight:
      if (w.LockX != 1 && (!side || (ends && stern - step > w.Position.X))) w.Position.X += step;
      break;
    case kKeyUp:
    case kKeyDown: {
      const double s = key == kKeyUp ? step : -step;
      if (side) {
        if (w.LockY != 1) w.Position.Y += s;
      } else if (w.LockZ != 1) {
        w.Position.Z += s;
      }
      break;
    }
    default: break;
  }
  const int n = ChildCount(w);
  if (w.Kind != 0) {
    // The opposite is laid along the in-plane direction at the snapshot distance. Only X and the
    // view's vertical axis change; the third axis keeps its value.
    if (w.Smooth == 1 && VertexExists(d, w.Parent) && VertexExists(d, w.Opposite) && w.Opposite != v) {
      const Point3D A = V(d, w.Parent).Position;
      const double dist = DistanceInPlane(A, w.Position, side ? "XY" : "XZ");
      // A handle on its parent in the view's plane gives no direction.
      if (dist > 0) {
        Point3D& P = V(d, w.Opposite).Position;
        P.X = A.X + d.DragChildDistance * (A.X - w.Position.X) / dist;
        if (side)
          P.Y = A.Y + d.DragChildDistance * (A.Y - w.Position.Y) / dist;
        else
          P.Z = A.Z + d.DragChildDistance * (A.Z - w.Position.Z) / dist;
      }
    }
  } else if (const int f = IsFloater(d, v); f != -1) {
    // A nudged floater is pulled back onto the chine point nearest it, and its children follow in
    // all three axes.
    if (const Chine* chine = ChineAt(d, d.Floaters[static_cast<size_t>(f)].ChineIndex)) {
      const Point3D on = NearestChinePoint(d, *chine, w.Position);
      w.Position.X = on.X;
      w.Position.Y = on.Y;
      w.Position.Z = on.Z;
    }
    FloaterSegmentID(d, v);
    for (int k = 1; k <= n; ++k) {
      const int c = Child(d, w, k);
      if (!c) continue;
      Point3D& p = V(d, c).Position;
      p.X = w.Position.X - ChildOffset(d, k).X;
      p.Y = w.Position.Y - ChildOffset(d, k).Y;
      p.Z = w.Position.Z - ChildOffset(d, k).Z;
    }
  } else {
    for (int k = 1; k <= n; ++k) {
      const int c = Child(d, w, k);
      if (!c) continue;
      Point3D& p = V(d, c).Position;
      // A free anchor's children follow only in X and the view's vertical axis, and only where the
      // anchor is unlocked.
      if (w.LockX == 0) p.X = w.Position.X - ChildOffset(d, k).X;
      if (side && w.LockY == 0) p.Y = w.Position.Y - ChildOffset(d, k).Y;
      if (!side && w.LockZ == 0) p.Z = w.Position.Z - ChildOffset(d, k).Z;
    }
  }
  d.NudgeRepeatCount = (d.NudgeRepeatCount + 1) % 10;
  if (d.NudgeRepeatCount == 0) r.VertexRefresh = true;
  return r;
}

}  // namespace

// A press that would leave a value no Save can store is refused whole, as if
// it had not come: the selection stays at its last storable place.
NudgePress NudgeKeyDown(Design& d, int view, int key) {
  NudgePress r;
  if (!ChangeStorably(d, [&] {
        r = NudgeMove(d, view, key);
        return r.Arrow;
      })) {
    // On refusal, Arrow and VertexPart keep what the move reported, and only the refresh requests
    // are dropped.
    r.BulkheadRefresh = r.VertexRefresh = false;
  }
  return r;
}

NudgeRelease NudgeKeyUp(Design& d, UndoRing& ring, int view, int key) {
  NudgeRelease r;
  // Ends a hold. It clears the nudging and snapshot marks, and pushes a vertex undo only when this
  // hold took a snapshot. A bulkhead undo is pushed only on a left or right release in the side
  // view. The repeat counters restart for the next hold.
  if (key != kKeyLeft && key != kKeyUp && key != kKeyRight && key != kKeyDown) return r;
  r.Arrow = true;
  d.IsKeyNudging = 0;
  const bool vertexTaken = d.NudgeVertexTaken != 0, bulkheadTaken = d.NudgeBulkheadTaken != 0;
  d.NudgeVertexTaken = 0;
  d.NudgeBulkheadTaken = 0;
  const int v = d.SelectedVertex;
  if (VertexExists(d, v)) {
    PositionFloaters(d);
    if (vertexTaken) PushUndoVertex(ring, d, v);
    RefreshJointsOnChines(d);
    d.NudgeTicks = 0;
    d.NudgeRepeatCount = 0;
    r.Vertex = true;
  }
  const int b = view == 1 ? SelectedBulkheadIndex(d) : -1;
  if (b != -1 && (key == kKeyLeft || key == kKeyRight)) {
    if (bulkheadTaken)
      PushUndoBulkhead(ring, b, d.BulkheadHandles[static_cast<size_t>(b)].X, d.NudgeBulkheadStart.X);
    d.NudgeTicks = 0;
    d.NudgeRepeatCount = 0;
    r.Bulkhead = true;
  }
  return r;
}

}  // namespace plankora
