// Drags in the view windows that would carry an item where no design file
// can hold it: the item stops at its last storable place, the drag ends as a
// drag does, and the design can still be saved.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "../../hydrostatics/ui/program_fixture.h"
#include "geometry/floaters.h"
#include "model/designfile.h"
#include "model/storablechange.h"
#include "shell/ui/Form1.h"
#include "views/editing.h"
#include "views/ui/ViewWindow.h"
#include "views/ui/frmBottomView.h"
#include "views/ui/frmRightView.h"

namespace plankora::testing {
namespace {

// The first vertex that a side-view press at its place grabs as a vertex and
// whose height is free (no lock, not held on a chine).
int FreeSideVertex(const Design& d) {
  for (int v = 1; v <= d.NumVertices; ++v) {
    const Vertex& w = d.Vertices[v];
    if (w.LockY != 0 || IsFloater(d, v) != -1) continue;
    const SidePick pick = SidePickAt(d, w.Position.X * d.LengthScale, w.Position.Y * d.LengthScale,
                                     d.SideViewState.HandleSize);
    if (pick.Item == SideItem::Vertex && pick.Index == v) return v;
  }
  return -1;
}

// The first vertex that a bottom-view press at its place grabs, with a free
// half-breadth.
int FreeBottomVertex(const Design& d) {
  for (int v = 1; v <= d.NumVertices; ++v) {
    const Vertex& w = d.Vertices[v];
    if (w.LockZ != 0 || IsFloater(d, v) != -1) continue;
    if (PlanPickAt(d, w.Position.X * d.LengthScale, w.Position.Z * d.LengthScale, d.BottomViewState.HandleSize,
                   true) == v)
      return v;
  }
  return -1;
}

struct Place {
  double x, y;
};

// Vertex v as a view shows it: X and height in the side view, X and
// half-breadth in a plan view; nowhere when there is no such vertex.
Place VertexPlace(const Design& d, int v, bool plan) {
  if (v < 1) return Place{NAN, NAN};
  const Point3D& p = d.Vertices[v].Position;
  return Place{p.X * d.LengthScale, (plan ? p.Z : p.Y) * d.LengthScale};
}

class StorableDrags : public ProgramTest {};

TEST_F(StorableDrags, AnItemDraggedBeyondAnyHullStaysAtItsLastStorablePlace) {
  struct Case {
    const char* what;
    bool bottomView;
    // Where the press grabs the item, in the view's inches.
    std::function<Place(const Design&)> grab;
    // The way the drag goes (-1, 0 or 1 in each direction), and how far its
    // first, ordinary move goes that way; then it goes 1e9 inches out.
    Place out;
    double step;
    // The value the drag moves.
    std::function<double(const Design&)> value;
    int entries;  // undo entries of the drag (a seat's drag pushes none)
  };
  int vertex = -1;  // the vertex a vertex case grabbed
  const Case cases[] = {
      {"a vertex raised in the side view", false,
       [&](const Design& d) { return VertexPlace(d, vertex = FreeSideVertex(d), false); }, {0, 1}, 2,
       [&](const Design& d) { return d.Vertices[vertex].Position.Y; }, 1},
      {"a vertex pulled out in the bottom view", true,
       [&](const Design& d) { return VertexPlace(d, vertex = FreeBottomVertex(d), true); }, {0, 1}, 1,
       [&](const Design& d) { return d.Vertices[vertex].Position.Z; }, 1},
      {"a bulkhead along the hull", false,
       [](const Design& d) { return Place{d.BulkheadHandles[1].X, d.BulkheadHandles[1].Y}; }, {1, 0}, 3,
       [](const Design& d) { return d.Bulkheads[1].X; }, 1},
      {"the bow transom's rake handle forward", false,
       [](const Design& d) {
         return Place{d.BowTransomHandle.X * d.LengthScale, d.BowTransomHandle.Y * d.LengthScale};
       },
       {1, 0}, 2, [](const Design& d) { return d.BowTransomHandle.X; }, 1},
      {"the stern transom's rake handle aft", false,
       [](const Design& d) {
         return Place{d.SternTransomHandle.X * d.LengthScale, d.SternTransomHandle.Y * d.LengthScale};
       },
       {-1, 0}, 2, [](const Design& d) { return d.SternTransomHandle.X; }, 1},
      {"the water line raised", false,
       [](const Design& d) { return Place{d.WaterlineHandle.X, d.WaterlineHandle.Y}; }, {0, 1}, 1,
       [](const Design& d) { return d.WaterLevel; }, 1},
      {"a seat lifted", false,
       [](const Design& d) { return Place{d.Seats[1].Position.X, d.Seats[1].Position.Y}; }, {0, 1}, 1,
       [](const Design& d) { return d.Seats[1].Position.Y; }, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    program_.reset();  // one program at a time holds the single-copy lock
    Program& p = StartWith("full.pko");
    Design& d = p.design;
    ASSERT_EQ(d.CompartmentsEnabled, 1);
    ViewWindow& w = c.bottomView ? static_cast<ViewWindow&>(p.bottomView()) : p.rightView();
    d.LastClickedView = c.bottomView ? 3 : 1;  // a view shows its handles once clicked
    p.form1().drawRIGHTVIEWscreen();
    p.form1().drawBOTTOMVIEWSCREEN();
    ASSERT_TRUE(Storable(d));

    const Place g = c.grab(d);
    ASSERT_TRUE(std::isfinite(g.x)) << "no such item to grab";
    const double before = c.value(d);
    w.Picture_MouseDown(1, 0, g.x, g.y);
    ASSERT_NE(d.IsDragging, 0);
    w.Picture_MouseMove(1, 0, g.x + c.step * c.out.x, g.y + c.step * c.out.y);
    const double ordinary = c.value(d);
    ASSERT_NE(ordinary, before) << "the ordinary move moves the item";
    const Place f{c.out.x != 0 ? 1e9 * c.out.x : g.x, c.out.y != 0 ? 1e9 * c.out.y : g.y};
    w.Picture_MouseMove(1, 0, f.x, f.y);
    EXPECT_EQ(c.value(d), ordinary);
    EXPECT_TRUE(Storable(d)) << CheckStorable(d, SaveFormFor(d)).Reason;
    w.Picture_MouseUp(1, 0, f.x, f.y);
    EXPECT_EQ(d.IsDragging, 0);
    EXPECT_EQ(d.DraggedVertex, -1);
    EXPECT_TRUE(Storable(d)) << CheckStorable(d, SaveFormFor(d)).Reason;
    EXPECT_EQ(p.Ring.UndoHead, c.entries) << "the ordinary part of the drag stands";
  }
}

}  // namespace
}  // namespace plankora::testing
