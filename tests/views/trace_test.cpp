// The segment tracers' points and the beam they leave.
#include <gtest/gtest.h>

#include "../geometry/test_hulls.h"
#include "views/drawcheck.h"
#include "views/trace.h"

using namespace plankora;
using testhulls::AddStraightSegment;
using testhulls::AddVertex;
using testhulls::P;

namespace {

// One straight segment from (0, 0, 0) to (1, 0.05, 0.2) with its handles at
// thirds, so that X = t; 200 inches long: path X = 4000 t, Y = 200 t, Z = 800 t.
struct Line {
  Design d;
  int seg = 0, cut = 0;
  Line() {
    d.LengthScale = 200;
    const int a = AddVertex(d, P(0, 0, 0));
    const int b = AddVertex(d, P(1, 0.05, 0.2));
    seg = AddStraightSegment(d, a, b);
    cut = AddVertex(d, P(0.25, 0, 0));
  }
  std::vector<PathPoint> Trace(int kind, bool reverse, int view = 1, bool mirrored = false, double* boa = nullptr) {
    Segment s = d.Segments[seg];
    s.Kind = kind;
    s.RangeEndVertex = cut;
    s.RangeStartVertex = cut;
    std::vector<PathPoint> out;
    double b = -1;
    TraceSegmentPoints(d, s, view, reverse, mirrored, boa ? *boa : b, out);
    return out;
  }
};

std::vector<int> Xs(const std::vector<PathPoint>& pts) {
  std::vector<int> v;
  for (const auto& p : pts) v.push_back(p.X);
  return v;
}

}  // namespace

TEST(SegmentTracer, ParameterRangeByKindAndDirection) {
  struct Case {
    int kind;
    bool reverse;
    std::vector<int> xs;  // 4000 t
  };
  const Case cases[] = {
      {0, false, {0, 400, 800, 1200, 1600, 2000, 2400, 2800, 3200, 3600, 4000}},
      {0, true, {4000, 3600, 3200, 2800, 2400, 2000, 1600, 1200, 800, 400, 0}},
      {1, false, {0, 400, 800}},                 // stops short of the cut at 0.25
      {1, true, {1000, 600, 200}},               // starts on the cut
      {2, false, {1000, 1400, 1800, 2200, 2600, 3000, 3400, 3800}},  // misses the end
      {2, true, {4000, 3600, 3200, 2800, 2400, 2000, 1600, 1200}},
      {7, false, {}},                            // unknown kind: nothing
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.kind << " reverse " << c.reverse);
    Line l;
    EXPECT_EQ(Xs(l.Trace(c.kind, c.reverse)), c.xs);
  }
}

TEST(SegmentTracer, OrdinateByViewAndMirrorAndTheBeam) {
  Line l;
  const auto side = l.Trace(0, false, 1);
  EXPECT_EQ(side.back().Y, 200);
  const auto top = l.Trace(0, false, 2);
  EXPECT_EQ(top.back().Y, 800);
  const auto mirrored = l.Trace(0, false, 3, true);
  EXPECT_EQ(mirrored.back().Y, -800);
  // A side-view trace ignores the half-breadth's sign for the beam; any
  // other view code draws nothing yet raises the beam.
  double boa = -1;
  EXPECT_TRUE(l.Trace(0, false, 4, false, &boa).empty());
  EXPECT_NEAR(boa, 2 * 0.2 * 200, 1e-9);
  double boaMirrored = -1;
  l.Trace(0, false, 2, true, &boaMirrored);
  EXPECT_NEAR(boaMirrored, 80, 1e-9);
  // Only raised, never lowered.
  double high = 500;
  l.Trace(0, false, 1, false, &high);
  EXPECT_EQ(high, 500);
}

TEST(SegmentTracer, StepThatIsNotPositiveCountsAsATenth) {
  for (double step : {0.0, -0.1}) {
    Line l;
    l.d.CurveStep = step;
    EXPECT_EQ(l.Trace(0, false).size(), 11u) << step;
  }
}

TEST(SegmentTracer, PathCoordinatesRoundHalvesToEvenAndFailBeyond32Bits) {
  Design d;
  d.LengthScale = 1;
  EXPECT_EQ(PathCoordinate(d, 0.625), 12);  // 12.5
  EXPECT_EQ(PathCoordinate(d, 0.875), 18);  // 17.5
  EXPECT_EQ(PathCoordinate(d, -0.625), -12);
  d.LengthScale = 1e12;
  EXPECT_THROW(PathCoordinate(d, 1), DrawFailure);
}

TEST(SegmentTracer, DamagedSegmentFails) {
  Line l;
  Segment s = l.d.Segments[l.seg];
  s.EndHandle = 99;
  std::vector<PathPoint> out;
  double boa = -1;
  EXPECT_THROW(TraceSegmentPoints(l.d, s, 1, false, false, boa, out), DrawFailure);
  s = l.d.Segments[l.seg];
  s.Kind = 1;
  s.RangeEndVertex = -3;
  EXPECT_THROW(TraceSegmentPoints(l.d, s, 1, false, false, boa, out), DrawFailure);
}
