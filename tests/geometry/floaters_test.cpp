/*
 * Tests floater vertices, which are held on a chine. FloaterSegmentIDs finds each floater's vertex
 * on its chine and stores the place as a profile segment and a parameter. PositionFloaters (all
 * floaters) or PositionFloater (one) then moves the vertex back onto that stored place and shifts
 * its handles by the same displacement. The stored place must exist before placing, so every test
 * calls FloaterSegmentIDs first and then reshapes or moves things. Designs are built with the
 * feature_hulls helpers: a two-segment chine from X 0 to 1, plus a floater vertex with handles.
 */
#include "geometry/floaters.h"

#include <gtest/gtest.h>

#include "feature_hulls.h"

namespace plankora {
namespace {

using namespace plankora::testing;

// Checks each coordinate on its own and tags a failure with `what`; a tolerance of 0 demands
// bit-identical values.
void ExpectNear(const Point3D& a, const Point3D& b, double tol, const char* what) {
  EXPECT_NEAR(a.X, b.X, tol) << what;
  EXPECT_NEAR(a.Y, b.Y, tol) << what;
  EXPECT_NEAR(a.Z, b.Z, tol) << what;
}

// Componentwise difference, used to get a handle's offset from its vertex and a vertex's
// displacement.
Point3D Minus(const Point3D& a, const Point3D& b) { return Pt(a.X - b.X, a.Y - b.Y, a.Z - b.Z); }

// A two-segment chine and a floater vertex with two handles sitting on the
// first segment at t = 0.4.
struct FloaterHull {
  Design d;
  TwoSegmentChine chine;
  // vertex is the floater's anchor and handle1 and handle2 are its children; floater is the
  // floater's index in d.Floaters.
  int vertex, handle1, handle2, floater;
};

// The vertex is put exactly at SegmentAt(segmentIndex, t), so FloaterSegmentIDs should recover
// that segment and t. The handles differ in all three offsets, so a wrong shift of either one
// shows.
FloaterHull MakeFloaterHull(int segmentIndex = 0, double t = 0.4) {
  FloaterHull h;
  h.d.LengthScale = 200;
  h.chine = AddTwoSegmentChine(h.d);
  const Point3D on = SegmentAt(h.d, h.chine.segments[segmentIndex], t);
  h.vertex = AddVertex(h.d, on);
  h.handle1 = AddVertex(h.d, Pt(on.X - 0.05, on.Y + 0.01, on.Z), h.vertex);
  h.handle2 = AddVertex(h.d, Pt(on.X + 0.05, on.Y - 0.01, on.Z + 0.02), h.vertex);
  h.floater = AddFloater(h.d, h.vertex, h.chine.chine);
  return h;
}

TEST(Floaters, FollowTheirChineWithTheirHandles) {
  FloaterHull h = MakeFloaterHull(1, 0.3);
  Design& d = h.d;
  // Must run before reading Segment: it records ProfileSegment and ProfileT, here expected to be
  // segments[1] and 0.3 within 1e-6.
  FloaterSegmentIDs(d);
  const SegmentRef place = d.Floaters[h.floater].Segment;
  EXPECT_EQ(place.ProfileSegment, h.chine.segments[1]);
  EXPECT_NEAR(place.ProfileT, 0.3, 1e-6);

  // The offsets are taken before the chine is reshaped, so afterwards they show whether the
  // handles moved rigidly with the vertex.
  const Point3D off1 = Minus(d.Vertices[h.handle1].Position, d.Vertices[h.vertex].Position);
  const Point3D off2 = Minus(d.Vertices[h.handle2].Position, d.Vertices[h.vertex].Position);

  // Reshape the chine: move the middle anchor and a handle of the second segment.
  d.Vertices[h.chine.v[3]].Position = Pt(0.52, 0.14, 0.1);
  // v[3] is the anchor shared by both segments and v[4] is the first handle of segment 1, so the
  // curve the floater sits on changes.
  d.Vertices[h.chine.v[4]].Position = Pt(0.72, 0.03, 0.11);
  PositionFloaters(d);

  const Point3D& v = d.Vertices[h.vertex].Position;
  // The place stored before the reshape, evaluated on the new curve, must give the vertex to
  // 1e-12.
  ExpectNear(v, SegmentAt(d, place.ProfileSegment, place.ProfileT), 1e-12, "on its stored segment");
  ExpectNear(Minus(d.Vertices[h.handle1].Position, v), off1, 1e-12, "first handle keeps its offset");
  ExpectNear(Minus(d.Vertices[h.handle2].Position, v), off2, 1e-12, "second handle keeps its offset");
  // The place was not derived again: a second run changes nothing.
  const Point3D before = v;
  // Zero tolerance: a second placing from the same stored place must give the same bits.
  PositionFloaters(d);
  ExpectNear(d.Vertices[h.vertex].Position, before, 0, "stable");
}

// A chine of Kind 1 with a plan segment: X and Y come from the profile, and Z comes from the plan,
// which is flat at 0.2 for any parameter.
TEST(Floaters, PlanSegmentGivesZOnAChineWithItsOwnPlan) {
  Design d;
  d.LengthScale = 200;
  const TwoSegmentChine profile = AddTwoSegmentChine(d);
  // The plan: a straight segment from (0, 0, 0.2) to (1, 0, 0.2), whatever Y.
  const int a = AddVertex(d, Pt(0, 0, 0.2));
  const int b = AddVertex(d, Pt(1, 0, 0.2));
  const int ah = AddVertex(d, Pt(1.0 / 3, 0, 0.2), a);
  const int bh = AddVertex(d, Pt(2.0 / 3, 0, 0.2), b);
  const int plan = AddSegment(d, a, ah, bh, b);
  const int chine = AddChine(d, {profile.segments[0], profile.segments[1]}, 1, {plan});
  const Point3D on = SegmentAt(d, profile.segments[0], 0.5);
  const int v = AddVertex(d, on);
  AddFloater(d, v, chine);
  FloaterSegmentIDs(d);
  // The vertex is moved to the origin after its place is stored, so the result can only come from
  // the stored place.
  d.Vertices[v].Position = Pt(0, 0, 0);
  PositionFloaters(d);
  EXPECT_NEAR(d.Vertices[v].Position.X, on.X, 1e-9);
  EXPECT_NEAR(d.Vertices[v].Position.Y, on.Y, 1e-9);
  EXPECT_NEAR(d.Vertices[v].Position.Z, 0.2, 1e-9);

  // The same chine without its own plan takes Z from the profile.
  d.Chines[chine].Kind = 0;
  // With Kind 0, Z is expected from the profile again (on.Z). The place is derived again before
  // placing.
  FloaterSegmentIDs(d);
  PositionFloaters(d);
  EXPECT_NEAR(d.Vertices[v].Position.Z, on.Z, 1e-9);
}

// X 1.5 lies past the chine's end at X 1. ProfileSegment 0 marks "not found", and placing must
// then leave the vertex and handle untouched.
TEST(Floaters, NotFoundOnTheChineStaysWithItsHandles) {
  FloaterHull h = MakeFloaterHull();
  Design& d = h.d;
  d.Vertices[h.vertex].Position.X = 1.5;  // beyond the stern end of the chine
  const Point3D v = d.Vertices[h.vertex].Position;
  const Point3D c1 = d.Vertices[h.handle1].Position;
  FloaterSegmentIDs(d);
  EXPECT_EQ(d.Floaters[h.floater].Segment.ProfileSegment, 0);
  PositionFloaters(d);
  ExpectNear(d.Vertices[h.vertex].Position, v, 0, "vertex stays");
  ExpectNear(d.Vertices[h.handle1].Position, c1, 0, "handle stays");
}

// Each damage must be skipped without a crash: a missing vertex (999), a missing chine (42), a bad
// segment (77), a count past the array, and out-of-range indices 0 and 11 passed to the
// single-floater calls.
TEST(Floaters, DamagedFloatersAreSkipped) {
  FloaterHull h = MakeFloaterHull();
  Design& d = h.d;
  AddFloater(d, 999, h.chine.chine);   // no such vertex
  AddFloater(d, h.handle1, 42);        // no such chine
  d.Floaters.back().Segment.ProfileSegment = 77;  // no such segment
  d.NumFloaters = 10;                  // more than the array holds
  const Point3D handle = d.Vertices[h.handle1].Position;
  FloaterSegmentIDs(d);
  PositionFloaters(d);
  PositionFloater(d, 0);
  PositionFloater(d, 11);
  FloaterSegmentID(d, 999);
  // handle1 is a child of the valid floater, so it may move only by that floater's own rounding,
  // hence 1e-9.
  ExpectNear(d.Vertices[h.handle1].Position, handle, 1e-9, "only the valid floater moved its handle, by its own tiny re-placing");
  EXPECT_EQ(IsFloater(d, 999), 2);
}

// A file may list a vertex among its own handles: put on its chine, the
// vertex lies there, and placed again it stays.
TEST(Floaters, AVertexListedAsItsOwnHandleLiesOnItsChine) {
  // The vertex is added to its own Children, so placing must neither shift it again as a handle
  // nor drift on a second pass. Y is first pushed 0.03 off the chine to show the placing happens.
  FloaterHull h = MakeFloaterHull(1, 0.3);
  Design& d = h.d;
  FloaterSegmentIDs(d);
  Vertex& v = d.Vertices[h.vertex];
  v.Children.push_back(h.vertex);
  v.NumChildren = static_cast<int>(v.Children.size()) - 1;
  const Point3D on = v.Position;
  v.Position.Y += 0.03;
  for (int pass = 1; pass <= 2; ++pass) {
    PositionFloaters(d);
    ExpectNear(d.Vertices[h.vertex].Position, on, 1e-12, pass == 1 ? "placed once" : "placed twice");
  }
}

// IsFloater answers the index of the last floater with that vertex and -1 when none has it.
// MakeFloaterHull's floater has index 1, so the duplicate added here is 2.
TEST(Floaters, IsFloaterAnswersTheLastMatch) {
  FloaterHull h = MakeFloaterHull();
  Design& d = h.d;
  EXPECT_EQ(IsFloater(d, h.vertex), 1);
  EXPECT_EQ(IsFloater(d, h.handle1), -1);
  AddFloater(d, h.vertex, h.chine.chine);
  EXPECT_EQ(IsFloater(d, h.vertex), 2);
  Design empty;
  EXPECT_EQ(IsFloater(empty, 0), -1);
  EXPECT_EQ(IsFloater(empty, 1), -1);
}

TEST(Floaters, LaterFloaterOfOneVertexWins) {
  FloaterHull h = MakeFloaterHull();
  Design& d = h.d;
  FloaterSegmentIDs(d);
  AddFloater(d, h.vertex, h.chine.chine);
  // The second floater of the same vertex is given segment 1 at 0.75 by hand; that place, not the
  // first, is expected to end up in the vertex.
  d.Floaters[2].Segment.ProfileSegment = h.chine.segments[1];
  d.Floaters[2].Segment.ProfileT = 0.75;
  PositionFloaters(d);
  ExpectNear(d.Vertices[h.vertex].Position, SegmentAt(d, h.chine.segments[1], 0.75), 1e-12, "second place");
}

TEST(Floaters, PositionFloaterMovesOnlyItsOwn) {
  Design d;
  d.LengthScale = 200;
  const TwoSegmentChine c = AddTwoSegmentChine(d);
  const int v1 = AddVertex(d, SegmentAt(d, c.segments[0], 0.2));
  const int v2 = AddVertex(d, SegmentAt(d, c.segments[1], 0.6));
  const int h2 = AddVertex(d, Pt(0.9, 0.2, 0.1), v2);
  AddFloater(d, v1, c.chine);
  const int f2 = AddFloater(d, v2, c.chine);
  FloaterSegmentIDs(d);
  // v[3] ends segment 0 and starts segment 1, so the stored places of both v1 and v2 now lie
  // elsewhere.
  d.Vertices[c.v[3]].Position.Y += 0.05;  // both segments move
  const Point3D v1Before = d.Vertices[v1].Position;
  const Point3D h2Before = d.Vertices[h2].Position;
  const Point3D v2Before = d.Vertices[v2].Position;
  // Only floater f2 is placed: v1 must stay bit-identical, while h2 must move by exactly v2's
  // displacement, which is positive in Y.
  PositionFloater(d, f2);
  ExpectNear(d.Vertices[v1].Position, v1Before, 0, "other floater untouched");
  const Point3D moved = Minus(d.Vertices[v2].Position, v2Before);
  EXPECT_GT(moved.Y, 0);
  ExpectNear(Minus(d.Vertices[h2].Position, h2Before), moved, 1e-15, "its handle moved along");
}

// A vertex held on the imported kayak takes the kayak's height, and its
// handles move with it: a second run (the next open of the saved design)
// leaves everything where it was.
TEST(Floaters, KayakBoundVertexTakesTheOutlineHeightAndItsHandlesFollowIt) {
  FloaterHull h = MakeFloaterHull();
  Design& d = h.d;
  FloaterSegmentIDs(d);
  Vertex& v = d.Vertices[h.vertex];
  v.YakCurve = 2;
  v.YakSide = 1;  // the imported outline's height is then 0
  // Moving the bow anchor bends segment 0, so the vertex has a new place to move to.
  d.Vertices[h.chine.v[0]].Position.Y += 0.02;
  const Point3D vBefore = v.Position;
  const Point3D hBefore = d.Vertices[h.handle1].Position;
  PositionFloaters(d);
  // The expected X and Z are from the chine at the stored parameter; Y is expected to be exactly
  // 0, from the outline.
  const Point3D chinePoint = SegmentAt(d, h.chine.segments[0], d.Floaters[h.floater].Segment.ProfileT);
  EXPECT_NEAR(d.Vertices[h.vertex].Position.X, chinePoint.X, 1e-12);
  EXPECT_NEAR(d.Vertices[h.vertex].Position.Z, chinePoint.Z, 1e-12);
  EXPECT_EQ(d.Vertices[h.vertex].Position.Y, 0);
  ExpectNear(Minus(d.Vertices[h.handle1].Position, hBefore), Minus(d.Vertices[h.vertex].Position, vBefore), 1e-12,
             "handle moved by its vertex's displacement");
  const Point3D vAfter = d.Vertices[h.vertex].Position, hAfter = d.Vertices[h.handle1].Position;
  PositionFloaters(d);
  ExpectNear(d.Vertices[h.vertex].Position, vAfter, 0, "vertex stable");
  ExpectNear(d.Vertices[h.handle1].Position, hAfter, 0, "handle stable");
}

// With no floaters, every vertex from index 1 up must keep its exact position.
TEST(Floaters, NoFloatersChangeNothing) {
  Design d;
  d.LengthScale = 200;
  AddTwoSegmentChine(d);
  const std::vector<Vertex> before = d.Vertices;
  FloaterSegmentIDs(d);
  PositionFloaters(d);
  for (size_t i = 1; i < before.size(); ++i) ExpectNear(d.Vertices[i].Position, before[i].Position, 0, "unchanged");
}

}  // namespace
}  // namespace plankora
