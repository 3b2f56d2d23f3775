/*
 * Checks RepositionTransomVertices, which puts each listed transom vertex on the side-view line
 * from the end vertex (the top) to the rake handle, keeping its Y and Z. Only a listed vertex's
 * first handle follows it, by the same X shift; other handles and the end vertex stay where they
 * are. The handle itself is brought to height 0 and given the top's Z. Further tests cover the bow
 * side, a top at height zero, a design without transoms whose floaters are still updated, damaged
 * lists, and the position lookup of IsSternTransom.
 */
#include "geometry/transoms.h"

#include <gtest/gtest.h>

#include "feature_hulls.h"
#include "geometry/floaters.h"

namespace plankora {
namespace {

using namespace plankora::testing;

// A stern transom: the end vertex at X 1, height 0.2, with the rake handle at
// X 0.9; listed vertices at several heights, each with one or two handles.
struct TransomHull {
  Design d;
  // end is the stern end vertex, which serves as the transom top; endChild is its handle, which
  // must not move.
  int end, endChild;
  // listed[i] is the transom vertex at heights[i] and firstChild[i] its first handle, 0.05 before
  // it in X.
  std::vector<int> listed, firstChild;
  // A second handle of listed[1], which the repositioning leaves alone.
  int secondChild;
};

// With the default topY 0.2 and handleX 0.9, a vertex at height y should land at X = 1 - 0.1 *
// (0.2 - y) / 0.2.
TransomHull MakeStern(double topY = 0.2, double handleX = 0.9) {
  TransomHull h;
  Design& d = h.d;
  d.LengthScale = 200;
  h.end = AddVertex(d, Pt(1, topY, 0.1));
  h.endChild = AddVertex(d, Pt(0.97, topY, 0.1), h.end);
  const double heights[] = {0.15, 0.1, 0, -0.05, 0.3};
  for (double y : heights) {
    const int v = AddVertex(d, Pt(0.5, y, 0.05 + y));  // X deliberately off the plane
    h.listed.push_back(v);
    h.firstChild.push_back(AddVertex(d, Pt(0.45, y + 0.01, 0.05), v));
  }
  h.secondChild = AddVertex(d, Pt(0.55, 0.1, 0.05), h.listed[1]);
  d.EndVertices[2] = h.end;
  d.HasSternTransom = 1;
  d.SternTransomHandle = Pt(handleX, 0.5, 0.5);
  // The end vertex heads the list before the listed ones, so their IsSternTransom positions start
  // at 1.
  d.SternTransomVertices = {h.end};
  d.SternTransomVertices.insert(d.SternTransomVertices.end(), h.listed.begin(), h.listed.end());
  d.NumSternTransomVertices = static_cast<int>(d.SternTransomVertices.size());
  return h;
}

TEST(Transoms, ListedVerticesLieOnTheRakeLine) {
  TransomHull h = MakeStern();
  Design& d = h.d;
  std::vector<Point3D> before;
  for (const Vertex& v : d.Vertices) before.push_back(v.Position);
  RepositionTransomVertices(d);

  // The top is copied from the end vertex; the handle keeps its X but gets Y 0 and the top's Z.
  const Point3D top = d.SternTransomTop, handle = d.SternTransomHandle;
  EXPECT_EQ(top.X, 1);
  EXPECT_EQ(top.Y, 0.2);
  EXPECT_EQ(top.Z, 0.1);
  EXPECT_EQ(handle.X, 0.9);
  EXPECT_EQ(handle.Y, 0);
  EXPECT_EQ(handle.Z, 0.1);

  struct Row {
    double y, x;
  } rows[] = {{0.15, 0.975}, {0.1, 0.95}, {0, 0.9}, {-0.05, 0.875}, {0.3, 1.05}};
  for (size_t i = 0; i < h.listed.size(); ++i) {
    const Point3D& p = d.Vertices[h.listed[i]].Position;
    EXPECT_NEAR(p.X, rows[i].x, 1e-12) << "height " << rows[i].y;
    // On the line through the top and the handle in the side view.
    EXPECT_NEAR((p.X - top.X) * (handle.Y - top.Y) - (p.Y - top.Y) * (handle.X - top.X), 0, 1e-12);
    EXPECT_EQ(p.Y, before[h.listed[i]].Y);
    EXPECT_EQ(p.Z, before[h.listed[i]].Z);
    const Point3D& c = d.Vertices[h.firstChild[i]].Position;
    EXPECT_NEAR(c.X - p.X, 0.45 - 0.5, 1e-12) << "first child keeps its X offset";
    EXPECT_EQ(c.Y, before[h.firstChild[i]].Y);
    EXPECT_EQ(c.Z, before[h.firstChild[i]].Z);
  }
  EXPECT_EQ(d.Vertices[h.secondChild].Position.X, 0.55) << "other children stay";
  EXPECT_EQ(d.Vertices[h.end].Position.X, 1) << "the end vertex keeps its X";
  EXPECT_EQ(d.Vertices[h.endChild].Position.X, 0.97);
}

TEST(Transoms, MovingTheHandleMovesVerticesInProportionToTheirDepth) {
  TransomHull h = MakeStern();
  RepositionTransomVertices(h.d);
  std::vector<double> x0, c0;
  for (size_t i = 0; i < h.listed.size(); ++i) {
    x0.push_back(h.d.Vertices[h.listed[i]].Position.X);
    c0.push_back(h.d.Vertices[h.firstChild[i]].Position.X);
  }
  h.d.SternTransomHandle.X += 0.02;
  RepositionTransomVertices(h.d);
  for (size_t i = 0; i < h.listed.size(); ++i) {
    const double y = h.d.Vertices[h.listed[i]].Position.Y;
    // A handle shift dX moves a vertex by dX times its depth below the top over the top's height;
    // at y 0 that is the whole 0.02.
    const double expected = 0.02 * (0.2 - y) / 0.2;
    EXPECT_NEAR(h.d.Vertices[h.listed[i]].Position.X - x0[i], expected, 1e-12);
    EXPECT_NEAR(h.d.Vertices[h.firstChild[i]].Position.X - c0[i], expected, 1e-12);
  }
}

TEST(Transoms, TopAtHeightZeroPutsEveryVertexAtTheTop) {
  // A top at height 0 leaves no height to scale the depth by; the test expects every listed vertex
  // at the top's X instead.
  TransomHull h = MakeStern(0, 0.8);
  RepositionTransomVertices(h.d);
  for (int v : h.listed) EXPECT_EQ(h.d.Vertices[v].Position.X, 1);
}

TEST(Transoms, BowTransomUsesTheBowEndVertex) {
  Design d;
  d.LengthScale = 100;
  const int end = AddVertex(d, Pt(0, 0.2, 0.05));
  const int v = AddVertex(d, Pt(0.3, 0.05, 0.1));
  const int c = AddVertex(d, Pt(0.35, 0.05, 0.1), v);
  d.EndVertices[1] = end;
  d.EndVertices[2] = 99;  // not read without a stern transom
  d.HasBowTransom = 1;
  d.BowTransomHandle = Pt(0.1, 0, 0);
  d.BowTransomVertices = {v};
  d.NumBowTransomVertices = 1;
  RepositionTransomVertices(d);
  // Here the bow end vertex is the top: 0 + 0.1 * (0.2 - 0.05) / 0.2 = 0.075, and the handle keeps
  // its 0.05 offset, giving 0.125.
  EXPECT_NEAR(d.Vertices[v].Position.X, 0.075, 1e-12);
  EXPECT_NEAR(d.Vertices[c].Position.X, 0.125, 1e-12);
  EXPECT_EQ(d.BowTransomHandle.Z, 0.05);
}

TEST(Transoms, WithoutTransomsOnlyFloatersMove) {
  Design d;
  d.LengthScale = 200;
  const TwoSegmentChine c = AddTwoSegmentChine(d);
  const Point3D on = SegmentAt(d, c.segments[0], 0.5);
  const int v = AddVertex(d, on);
  AddFloater(d, v, c.chine);
  FloaterSegmentIDs(d);
  // Moving a chine vertex after the floater is placed lets the check below see whether
  // RepositionTransomVertices still updated the floater.
  d.Vertices[c.v[3]].Position.Y += 0.03;
  const Point3D listedBefore = d.Vertices[c.v[6]].Position;
  d.SternTransomVertices = {c.v[6]};  // listed, but the design has no transom
  d.NumSternTransomVertices = 1;
  d.EndVertices[2] = c.v[0];
  RepositionTransomVertices(d);
  EXPECT_EQ(d.Vertices[c.v[6]].Position.X, listedBefore.X);
  EXPECT_GT(d.Vertices[v].Position.Y, on.Y) << "the floater followed its chine";
}

TEST(Transoms, DamagedListsAreSkipped) {
  TransomHull h = MakeStern();
  Design& d = h.d;
  // An id past the vertex array and a count past the list length, both of which the repositioning
  // has to skip.
  d.SternTransomVertices.push_back(500);
  d.NumSternTransomVertices = 40;  // beyond the list
  d.Vertices[h.listed[0]].Children.resize(1);  // a listed vertex without its handle
  d.Vertices[h.listed[0]].NumChildren = 1;
  RepositionTransomVertices(d);
  EXPECT_NEAR(d.Vertices[h.listed[0]].Position.X, 0.975, 1e-12);
  d.EndVertices[2] = 0;
  RepositionTransomVertices(d);  // no end vertex: nothing to do
  // The lookup still finds 500 at zero-based position 6, after the end vertex and the five listed
  // ones.
  EXPECT_EQ(IsSternTransom(d, 500), 6);
}

TEST(IsSternTransom, AnswersTheLastZeroBasedPosition) {
  Design d;
  // An empty list gives -1.
  EXPECT_EQ(IsSternTransom(d, 0), -1);
  d.SternTransomVertices = {4, 7, 9, 7};
  d.NumSternTransomVertices = 4;
  EXPECT_EQ(IsSternTransom(d, 4), 0);
  EXPECT_EQ(IsSternTransom(d, 9), 2);
  // 7 appears twice; the later position 3 is returned.
  EXPECT_EQ(IsSternTransom(d, 7), 3);
  EXPECT_EQ(IsSternTransom(d, 5), -1);
  d.HasSternTransom = 0;  // read whatever the flag
  EXPECT_EQ(IsSternTransom(d, 9), 2);
  // The count, not the list length, bounds the search, so only the first two entries are read and
  // 7 is found at 1.
  d.NumSternTransomVertices = 2;
  EXPECT_EQ(IsSternTransom(d, 7), 1);
}

}  // namespace
}  // namespace plankora
