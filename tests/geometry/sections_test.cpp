#include "geometry/sections.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "geometry/chines.h"
#include "test_hulls.h"

namespace plankora {
namespace {

using namespace testhulls;

TEST(makesections, StationsLieOnTheirChinesAndEndAtTheStern) {
  for (int N : {1, 7, 10, 41}) {
    Design d = SimpleHull();
    d.NumStations = N;
    makesections(d);
    ASSERT_EQ(static_cast<int>(d.Stations.size()), N + 1);
    const Point3D stern = d.Vertices[d.EndVertices[2]].Position;
    for (int i = 0; i <= N; ++i) {
      const Station& s = d.Stations[i];
      EXPECT_EQ(s.X, (1.0 / N) * i);
      ASSERT_EQ(static_cast<int>(s.Points.size()), d.NumChines + 1);
      for (int j = 1; j <= d.NumChines; ++j) {
        if (i == N) {
          EXPECT_EQ(s.Points[j].X, stern.X);
          EXPECT_EQ(s.Points[j].Y, stern.Y);
          EXPECT_EQ(s.Points[j].Z, stern.Z);
          continue;
        }
        Point3D p = IntersectChineAtX(d, d.Chines[j], s.X);
        EXPECT_EQ(s.Points[j].X, s.X);
        EXPECT_EQ(s.Points[j].Y, p.Y);
        EXPECT_EQ(s.Points[j].Z, p.Z);
      }
      EXPECT_EQ(s.IsVertexStation, 0);
      EXPECT_EQ(s.VertexChines, "");
    }
  }
}

TEST(makesections, SectionsOfTheTestHullAreSensible) {
  // Heights fall from gunnel to keel and half-breadths are positive inside.
  Design d = SimpleHull();
  makesections(d);
  const Station& mid = d.Stations[5];
  EXPECT_NEAR(mid.Points[1].Y, 0.06, 1e-12);
  EXPECT_NEAR(mid.Points[1].Z, 0.06, 1e-12);
  EXPECT_NEAR(mid.Points[3].Y, 0, 1e-12);
  for (int i = 1; i < 10; ++i) {
    const Station& s = d.Stations[i];
    EXPECT_GT(s.Points[1].Y, s.Points[2].Y) << i;
    EXPECT_GT(s.Points[2].Y, s.Points[3].Y) << i;
    EXPECT_GT(s.Points[1].Z, 0) << i;
  }
}

TEST(makesections, HullExtents) {
  Design d = SimpleHull();
  // A vertex tied to the imported kayak widens X and Z but not Y.
  int v = AddVertex(d, P(1.5, 9, 0.5));
  d.Vertices[v].YakCurve = 1;
  makesections(d);
  EXPECT_EQ(d.HullMax.X, 1.5);
  EXPECT_EQ(d.HullMax.Z, 0.5);
  EXPECT_EQ(d.HullMax.Y, 0.08);
  EXPECT_EQ(d.HullMin.X, 0);
  EXPECT_EQ(d.HullMin.Y, 0);

  Design empty;
  empty.NumStations = 4;
  makesections(empty);
  EXPECT_EQ(empty.HullMin.X, 10000);
  EXPECT_EQ(empty.HullMin.Y, 10000);
  EXPECT_EQ(empty.HullMin.Z, 10000);
  EXPECT_EQ(empty.HullMax.X, 0);
  ASSERT_EQ(empty.Stations.size(), 5u);
  EXPECT_EQ(empty.Stations[4].X, 1.0);
  EXPECT_EQ(empty.Stations[4].Points.size(), 1u);
}

TEST(makesections, BulkheadOutlines) {
  Design d = SimpleHull();
  d.NumBulkheads = 2;
  d.Bulkheads.resize(4);
  d.Bulkheads[1].X = 0.3;
  d.Bulkheads[2].X = 1.7;  // outside every chine
  d.Bulkheads[3].X = 0.5;  // behind the count: not touched
  makesections(d);
  for (int j = 1; j <= 3; ++j) {
    Point3D p = IntersectChineAtX(d, d.Chines[j], 0.3);
    EXPECT_EQ(d.Bulkheads[1].Points[j].X, 0.3);
    EXPECT_EQ(d.Bulkheads[1].Points[j].Y, p.Y);
    EXPECT_EQ(d.Bulkheads[2].Points[j].X, 1.7);
    EXPECT_EQ(d.Bulkheads[2].Points[j].Y, 0);
    EXPECT_EQ(d.Bulkheads[2].Points[j].Z, 0);
  }
  EXPECT_DOUBLE_EQ(d.Bulkheads[1].WaterHeight, 4.0 / 200);
  EXPECT_TRUE(d.Bulkheads[3].Points.empty());
}

TEST(makesections, PanelLabelPoints) {
  struct Row { double from, to; int station; };
  // Middle exactly on station 5; between 3 and 4 (forward one taken); aft
  // of the stern vertex (clamped to the last station).
  const Row rows[] = {{0, 1, 5}, {0.3, 0.4, 3}, {2.5, 3.5, 10}};
  for (const Row& r : rows) {
    Design d = SimpleHull();
    int a = AddVertex(d, P(r.from, 0, 0)), b = AddVertex(d, P(r.to, 0, 0));
    d.PanelEnds[1][1] = a;
    d.PanelEnds[2][1] = b;
    makesections(d);
    const Station& s = d.Stations[r.station];
    EXPECT_NEAR(d.Panels[1].LabelPoint.X, (s.Points[1].X + s.Points[2].X) * 200 / 2, 1e-12);
    EXPECT_NEAR(d.Panels[1].LabelPoint.Y, (s.Points[1].Y + s.Points[2].Y) * 200 / 2, 1e-12);
    EXPECT_NEAR(d.Panels[1].LabelPoint.Z, (s.Points[1].Z + s.Points[2].Z) * 200 / 2, 1e-12)
        << r.from;
  }
}

TEST(makesections, DamagedModelsLeaveDefinedResults) {
  struct Damage { const char* what; std::function<void(Design&)> apply; };
  const Damage damages[] = {
      {"panel without a chine below", [](Design& d) { AddPanel(d, 3, d.EndVertices[1], d.EndVertices[2]); }},
      {"panel ends out of range", [](Design& d) { d.PanelEnds[1][1] = 999; d.PanelEnds[2][2] = -3; }},
      {"panel count beyond the array", [](Design& d) { d.NumPanels = 9; }},
      {"short panel-end rows", [](Design& d) { d.PanelEnds[1].resize(1); }},
      {"stern vertex missing", [](Design& d) { d.EndVertices[2] = 500; }},
      {"stern vertex at X 0", [](Design& d) { d.Vertices[d.EndVertices[2]].Position.X = 0; }},
      {"no stations", [](Design& d) { d.NumStations = 0; }},
      {"negative stations", [](Design& d) { d.NumStations = -5; }},
      {"chine count beyond the array", [](Design& d) { d.NumChines = 12; }},
      {"vertex count beyond the array", [](Design& d) { d.NumVertices = 1000; }},
      {"bulkhead count beyond the array", [](Design& d) { d.NumBulkheads = 6; }},
      {"seat count beyond the array", [](Design& d) { d.CompartmentsEnabled = 1; d.NumSeats = 4; }},
      {"segment id out of range", [](Design& d) { d.Chines[2].ProfileSegments[1] = 40; }},
      {"bow end vertex missing", [](Design& d) {
         d.CompartmentsEnabled = 1; d.HasBowCompartment = 1; d.EndVertices[1] = 0;
         d.BowCompartment.Position.X = 30; d.BowCompartment.Position.Y = 10; }},
      {"negative buttock count", [](Design& d) { d.ShowButtocks = true; d.Prefs.NumButtocks = -1; }},
      {"no length", [](Design& d) { d.LengthScale = 0; d.CompartmentsEnabled = 1; d.HasSternCompartment = 1; }},
      {"no chines under high compartment tops", [](Design& d) {
         std::vector<Chine>().swap(d.Chines); d.NumChines = 0;
         d.CompartmentsEnabled = 1; d.HasBowCompartment = 1; d.HasSternCompartment = 1;
         d.BowCompartment.Position.X = 30; d.BowCompartment.Position.Y = 60;
         d.SternCompartment.Position.X = 170; d.SternCompartment.Position.Y = 60; }},
  };
  for (const Damage& dm : damages) {
    Design d = SimpleHull();
    dm.apply(d);
    makesections(d);
    EXPECT_GE(d.NumStations, 1) << dm.what;
    EXPECT_EQ(static_cast<int>(d.Stations.size()), d.NumStations + 1) << dm.what;
  }
}

// A seat or compartment setup on the test hull, in inches.
Design WithFittings() {
  Design d = SimpleHull();
  d.CompartmentsEnabled = 1;
  d.NumSeats = 1;
  d.Seats.resize(2);
  d.Seats[1].Position.X = 100;
  d.Seats[1].Position.Y = 8;
  d.Seats[1].Length = 2.5;
  return d;
}

TEST(makesections, SeatOutlineAndSection) {
  Design d = WithFittings();
  makesections(d);
  const Fitting& s = d.Seats[1];
  ASSERT_EQ(s.NumOutlinePoints, 5);
  ASSERT_EQ(s.Outline.size(), 6u);
  for (int i = 0; i <= 5; ++i) EXPECT_NEAR(s.Outline[i].X, 98.75 + 0.5 * i, 1e-12);
  // At the middle (X 0.5) the top at 8 inches (0.04) lies between the chine
  // (0.02, Z 0.05) and the gunnel (0.06, Z 0.06): half-breadth 0.055.
  EXPECT_NEAR(s.TopHalfBreadth, 0.055 * 200, 1e-9);
  EXPECT_EQ(s.NumSectionPoints, 3);
  EXPECT_EQ(s.Section[1].Y, 8);  // cut onto the top
  EXPECT_NEAR(s.Section[1].Z, 11, 1e-9);
  EXPECT_NEAR(s.Section[2].Y, 4, 1e-9);  // below the top: kept
  EXPECT_NEAR(s.Outline[2].Y, 11, 1e-3);

  // A seat of length 0 has two points, both at its centre.
  d.Seats[1].Length = 0;
  makesections(d);
  ASSERT_EQ(d.Seats[1].NumOutlinePoints, 1);
  EXPECT_EQ(d.Seats[1].Outline[0].X, 100);
  EXPECT_EQ(d.Seats[1].Outline[1].X, 100);

  // Lengths from a damaged file: huge, negative, not a number.
  for (double len : {1e12, -7.0, std::nan("")}) {
    d.Seats[1].Length = len;
    makesections(d);
    EXPECT_GE(d.Seats[1].NumOutlinePoints, 1) << len;
    EXPECT_LE(d.Seats[1].NumOutlinePoints, 20001) << len;
    EXPECT_EQ(static_cast<int>(d.Seats[1].Outline.size()), d.Seats[1].NumOutlinePoints + 1);
  }
}

TEST(makesections, LastChineAboveTheTopIsNotCut) {
  // A seat top below the keel at the middle: every chine lies above it, and
  // only the last one keeps its height.
  Design d = WithFittings();
  d.Seats[1].Position.Y = -2;
  d.Seats[1].TopHalfBreadth = 1.25;  // nothing brackets: kept
  makesections(d);
  const Fitting& s = d.Seats[1];
  EXPECT_EQ(s.TopHalfBreadth, 1.25);
  EXPECT_EQ(s.Section[1].Y, -2);
  EXPECT_EQ(s.Section[2].Y, -2);
  EXPECT_NEAR(s.Section[3].Y, 0, 1e-12);
  for (const Point2D& p : s.Outline) EXPECT_EQ(p.Y, 0);
}

TEST(makesections, FittingsKeptWhileDraggingOrDisabled) {
  for (int mode = 0; mode < 2; ++mode) {
    Design d = WithFittings();
    makesections(d);
    d.Seats[1].Position.X = 60;
    if (mode == 0) d.IsDragging = -1;
    else d.CompartmentsEnabled = 0;
    makesections(d);
    EXPECT_NEAR(d.Seats[1].Outline[0].X, 98.75, 1e-12) << mode;
  }
}

TEST(makesections, BowAndSternCompartments) {
  Design d = SimpleHull();
  d.CompartmentsEnabled = 1;
  d.HasBowCompartment = 1;
  d.HasSternCompartment = 1;
  d.BowCompartment.Position.X = 40;
  d.BowCompartment.Position.Y = 12;  // 0.06: below the bow end (0.08)
  d.SternCompartment.Position.X = 160;
  d.SternCompartment.Position.Y = 12;
  makesections(d);
  // Measured on the keel (chine 3), which never reaches 0.06 except... the
  // keel rises from 0 to the ends at 0.08, so it does.
  const Fitting& bow = d.BowCompartment;
  EXPECT_GT(bow.Length, 0);
  EXPECT_LT(bow.Length, 40);
  EXPECT_EQ(bow.NumOutlinePoints, 2 * static_cast<int>(std::floor(bow.Length)) + 1);
  EXPECT_NEAR(bow.Outline[bow.NumOutlinePoints].X, 40, 1e-9);
  EXPECT_NEAR(bow.Outline[0].X, 40 - bow.Length, 1e-12);
  EXPECT_NEAR(bow.Outline[0].Y,
              200 * IntersectChineAtX(d, d.Chines[2], bow.Outline[0].X / 200).Z, 1e-12);
  const Fitting& st = d.SternCompartment;
  EXPECT_GT(st.Length, 0);
  EXPECT_EQ(st.Outline[0].X, 160);
  EXPECT_EQ(st.Outline[0].Y, 0);
  EXPECT_EQ(st.Outline[1].X, 160);
  EXPECT_NEAR(st.Outline[st.NumOutlinePoints].X, 160 + st.Length - st.Length / st.NumOutlinePoints,
              1e-9);

  // A top above every chine: the bow end is the all-zero point, so the bow
  // compartment runs forward to X = 0; the stern end is never found and the
  // stern compartment has no length.
  d.BowCompartment.Position.Y = 40;
  d.SternCompartment.Position.Y = 40;
  makesections(d);
  EXPECT_EQ(d.BowCompartment.Length, 40);
  ASSERT_EQ(d.BowCompartment.NumOutlinePoints, 81);
  EXPECT_EQ(d.BowCompartment.Outline[0].X, 0);
  EXPECT_NEAR(d.BowCompartment.Outline[81].X, 40, 1e-12);
  EXPECT_EQ(d.SternCompartment.Length, 0);
  EXPECT_EQ(d.SternCompartment.NumOutlinePoints, 1);
}

TEST(makesections, BowCompartmentAtTheBowHeightUsesTheLastChine) {
  Design d = SimpleHull();
  d.CompartmentsEnabled = 1;
  d.HasBowCompartment = 1;
  d.BowCompartment.Position.X = 40;
  d.BowCompartment.Position.Y = 0.08 * 200;
  makesections(d);
  Point3D e = IntersectChineAtYFore(d, d.Chines[3], 0.08);
  EXPECT_DOUBLE_EQ(d.BowCompartment.Length, 40 - 200 * e.X);
}

TEST(makesections, ButtockLines) {
  Design d = SimpleHull();
  d.ShowButtocks = true;
  d.Prefs.NumButtocks = 3;
  makesections(d);
  EXPECT_EQ(d.NumButtockSamples, 300);
  EXPECT_EQ(d.HasDeckPanels, 0);
  ASSERT_EQ(d.HullButtocks.size(), 4u);
  ASSERT_EQ(d.HullButtocks[0].size(), 301u);
  // Every sample was written: X = k / 300 within the additions' error.
  for (int k = 0; k <= 300; ++k) EXPECT_NEAR(d.HullButtocks[1][k].X, k / 300.0, 1e-12) << k;
  EXPECT_GT(d.HullButtocks[1][300].X, 0.99);
  // An open hull leaves every deck cut at 0; the plane at a quarter of the
  // widest half-breadth cuts the hull at the middle.
  for (int e = 0; e <= 3; ++e)
    for (const Point3D& p : d.DeckButtocks[e]) EXPECT_EQ(p.Y, 0);
  EXPECT_NEAR(d.HullButtocks[1][150].Z, 0.06 / 4, 1e-15);
  EXPECT_GT(d.HullButtocks[1][150].Y, 0);
  EXPECT_LT(d.HullButtocks[1][150].Y, 0.02);

  // A deck panel inside the plane: chine 1 becomes a ridge on the centre
  // line, and the first cut counted from it belongs to the deck, the next
  // to the hull.
  d.Panels[1].IsHull = 0;
  for (int k = 1; k <= 2; ++k) {
    const Segment& sg = d.Segments[d.Chines[1].ProfileSegments[k]];
    for (int v : {sg.StartVertex, sg.StartHandle, sg.EndHandle, sg.EndVertex})
      d.Vertices[v].Position.Z = 0;
  }
  d.Vertices[d.Segments[d.Chines[1].ProfileSegments[1]].EndVertex].Position.Y = 0.1;
  makesections(d);
  EXPECT_EQ(d.HasDeckPanels, -1);
  EXPECT_GT(d.DeckButtocks[3][150].Y, 0.02);
  EXPECT_GT(d.HullButtocks[3][150].Y, 0);
  EXPECT_LT(d.HullButtocks[3][150].Y, 0.02);
  // Without deck panels the same planes cut only the hull (the last pair wins).
  d.Panels[1].IsHull = 1;
  makesections(d);
  EXPECT_EQ(d.DeckButtocks[3][150].Y, 0);
  EXPECT_LT(d.HullButtocks[3][150].Y, 0.02);

  // Hidden buttocks leave the arrays alone.
  d.ShowButtocks = false;
  d.Prefs.NumButtocks = 0;
  makesections(d);
  EXPECT_EQ(d.HullButtocks.size(), 4u);
}

TEST(maketsection, BoxSectionFigures) {
  Design d = BoxHull();
  d.WaterLevel = 4;
  d.Hydro.Draft = 5;
  const Station& s = maketsection(d, 0.5);
  EXPECT_EQ(s.NumPoints, 3);
  EXPECT_DOUBLE_EQ(s.Height, 10);
  EXPECT_DOUBLE_EQ(s.DeckHeight, 6);
  EXPECT_DOUBLE_EQ(s.Draft, 4);
  EXPECT_DOUBLE_EQ(s.Rocker, 1);
  EXPECT_DOUBLE_EQ(s.GunnelHeight, s.DeckHeight);
  EXPECT_DOUBLE_EQ(s.DeckHeightToGunnel, 0);
  EXPECT_DOUBLE_EQ(s.GunnelWidth, 10);
  EXPECT_DOUBLE_EQ(s.WaterlineWidth, 10);
  EXPECT_DOUBLE_EQ(s.Area, 100.0 / 144);
  // The upright side crosses the water: 4 inches deep, 10 wide.
  EXPECT_NEAR(s.WetArea, 40.0 / 144, 1e-12);
}

TEST(maketsection, WaterAboveBelowAndAtAPoint) {
  struct Row { double water; double wet; double width; };
  const Row rows[] = {
      {12, 100.0 / 144, 0},  // top under water: all of it
      {-1, 0, 0},            // keel above the water
      {0, 0, 0},             // keel points at the water: no crossing, nothing wet
      {10, 100.0 / 144, 0},  // top point at the water
  };
  for (const Row& r : rows) {
    Design d = BoxHull();
    d.WaterLevel = r.water;
    const Station& s = maketsection(d, 0.3);
    EXPECT_NEAR(s.WetArea, r.wet, 1e-12) << r.water;
    EXPECT_EQ(s.WaterlineWidth, r.width) << r.water;
  }
}

TEST(maketsection, GunnelChineAndStationNumber) {
  Design d = SimpleHull();
  d.GunnelChine = 2;
  d.NumStations = 41;
  const Station& s = maketsection(d, 0.5);
  EXPECT_EQ(d.CurrentStation, 20);  // 20.5 to the even 20
  EXPECT_NEAR(s.DeckHeightToGunnel, 200 * (0.06 - 0.02), 1e-12);
  EXPECT_NEAR(s.GunnelWidth, 200 * 0.05 * 2, 1e-12);
  d.GunnelChine = 9;  // no such chine: the three figures keep their values
  d.CurrentStationSection.GunnelWidth = 3.5;
  maketsection(d, 0.25);
  EXPECT_EQ(d.CurrentStationSection.GunnelWidth, 3.5);
  EXPECT_EQ(d.CurrentStation, 10);
}

TEST(maketsection, RebuiltAtItsPlaceByMakesections) {
  Design d = SimpleHull();
  d.CurrentStationSection.X = 0.37;
  makesections(d);
  EXPECT_EQ(d.CurrentStationSection.X, 0.37);
  EXPECT_EQ(d.CurrentStationSection.Points[1].Y, IntersectChineAtX(d, d.Chines[1], 0.37).Y);
}

// --- sections through the vertices -----------------------------------------

void ExpectAscendingWithAnchors(const Design& d) {
  for (int i = 1; i <= d.NumStations; ++i) EXPECT_LT(d.Stations[i - 1].X, d.Stations[i].X) << i;
  for (int v = 1; v <= d.NumVertices; ++v) {
    if (d.Vertices[v].Kind != 0) continue;
    bool found = false;
    for (const Station& s : d.Stations) found = found || s.X == d.Vertices[v].Position.X;
    EXPECT_TRUE(found) << v;
  }
}

TEST(makesectionsWITHVERTICES, AscendingAndHoldsEveryAnchor) {
  SimpleHullIds ids;
  Design d = SimpleHull(&ids);
  d.Vertices[ids.GunnelMid].Position.X = 0.4321;
  makesections(d);
  makesectionsWITHVERTICES(d);
  ExpectAscendingWithAnchors(d);
  EXPECT_EQ(d.BaseNumStations, 10);
  // 11 regular entries and one new X (0.4321); bow, stern and the two other
  // middles fall on regular stations.
  EXPECT_EQ(d.NumStations, 11);
  ASSERT_EQ(static_cast<int>(d.Stations.size()), 12);
  const Station& g = d.Stations[5];
  EXPECT_EQ(g.X, 0.4321);
  EXPECT_EQ(g.IsVertexStation, -1);
  EXPECT_EQ(g.VertexChines, "   1  ");
  for (int j = 1; j <= 3; ++j) EXPECT_EQ(g.Points[j].Y, IntersectChineAtX(d, d.Chines[j], 0.4321).Y);
  const Point3D stern = d.Vertices[ids.Stern].Position;
  for (int j = 1; j <= 3; ++j) EXPECT_EQ(d.Stations.back().Points[j].Y, stern.Y);
  // Handles never give a station.
  for (const Station& s : d.Stations) EXPECT_NE(s.X, 0.35);
}

TEST(makesectionsWITHVERTICES, TwoAnchorsAtOneXGiveOneStationWithBothChines) {
  SimpleHullIds ids;
  Design d = SimpleHull(&ids);
  d.Vertices[ids.ChineMid].Position.X = 0.37;
  d.Vertices[ids.KeelMid].Position.X = 0.37;
  makesectionsWITHVERTICES(d);
  ExpectAscendingWithAnchors(d);
  int count = 0;
  for (const Station& s : d.Stations) {
    if (s.X != 0.37) continue;
    ++count;
    EXPECT_EQ(s.IsVertexStation, -1);
    // The exchange sort leaves the keel's middle (later in the model) first.
    EXPECT_EQ(s.VertexChines, std::string("   3 ") + " " + " " + "   2 " + " ");
  }
  EXPECT_EQ(count, 1);
  // 11 regular + 0.37 + 0.5 (gunnel middle on a regular X merges away).
  EXPECT_EQ(d.NumStations, 11);
}

TEST(makesectionsWITHVERTICES, AnchorsThatDifferInTheLastBitGiveTwoStations) {
  SimpleHullIds ids;
  Design d = SimpleHull(&ids);
  d.Vertices[ids.ChineMid].Position.X = 0.37;
  d.Vertices[ids.KeelMid].Position.X = std::nextafter(0.37, 1.0);
  makesectionsWITHVERTICES(d);
  ExpectAscendingWithAnchors(d);
  EXPECT_EQ(d.NumStations, 12);
}

TEST(makesectionsWITHVERTICES, ExchangeOrderDecidesTextsAndMarks) {
  // One regular interval on the box hull: the anchors lie at X = 0 and 1
  // only, three at each. The exchange sort of the anchors turns each trio
  // round (chine 3's end first), and the sort of the entries puts each
  // vertex entry after the regular entry of the same X, which keeps its own
  // mark (none) and gains the anchors' text.
  Design d = BoxHull();
  d.NumStations = 1;
  makesectionsWITHVERTICES(d);
  ASSERT_EQ(d.NumStations, 1);
  const std::string trio = std::string("   3  ") + "    2  " + "    1  ";
  for (int i = 0; i <= 1; ++i) {
    EXPECT_EQ(d.Stations[i].X, i);
    EXPECT_EQ(d.Stations[i].IsVertexStation, 0) << i;
    EXPECT_EQ(d.Stations[i].VertexChines, " " + trio) << i;
  }
}

TEST(makesectionsWITHVERTICES, JointEnds) {
  Design d = SimpleHull();
  d.NumJoints = 2;
  d.PuzzleJoints.resize(3);
  d.PuzzleJoints[1].TopPoint.X = 0.23 * 200;
  d.PuzzleJoints[1].BottomPoint.X = 0.23 * 200;  // same X: one station
  d.PuzzleJoints[2].TopPoint.X = 0.23 * 200;      // another joint there
  d.PuzzleJoints[2].BottomPoint.X = 0.61 * 200;
  makesectionsWITHVERTICES(d);
  ExpectAscendingWithAnchors(d);
  EXPECT_EQ(d.NumStations, 12);
  int at23 = 0;
  for (const Station& s : d.Stations)
    if (s.X == 0.23 * 200 / 200) {
      ++at23;
      EXPECT_EQ(s.IsVertexStation, 0);
      EXPECT_EQ(s.VertexChines, "   ");
    }
  EXPECT_EQ(at23, 1);
}

TEST(makesectionsWITHVERTICES, NoDesignOpenKeepsTheStations) {
  Design d = SimpleHull();
  makesections(d);
  d.DesignOpen = 0;
  d.BaseNumStations = 77;
  d.CurrentStationSection.X = 0.2;
  makesectionsWITHVERTICES(d);
  EXPECT_EQ(d.NumStations, 10);
  EXPECT_EQ(d.BaseNumStations, 77);
  EXPECT_EQ(d.Stations.size(), 11u);
  EXPECT_EQ(d.CurrentStationSection.Points[1].Y, IntersectChineAtX(d, d.Chines[1], 0.2).Y);
}

TEST(makesectionsWITHVERTICES, SecondRunSpacesByTheEnlargedCount) {
  SimpleHullIds ids;
  Design d = SimpleHull(&ids);
  d.Vertices[ids.GunnelMid].Position.X = 0.4321;
  makesectionsWITHVERTICES(d);
  ASSERT_EQ(d.NumStations, 11);
  makesectionsWITHVERTICES(d);
  EXPECT_EQ(d.BaseNumStations, 11);
  bool hasRegular = false;
  for (const Station& s : d.Stations) hasRegular = hasRegular || s.X == (1.0 / 11) * 3;
  EXPECT_TRUE(hasRegular);
  ExpectAscendingWithAnchors(d);
}

TEST(makesectionsWITHVERTICES, NoAnchorsNoJointsIsTheRegularSet) {
  Design d = SimpleHull();
  for (int v = 1; v <= d.NumVertices; ++v) d.Vertices[v].Kind = 1;
  makesectionsWITHVERTICES(d);
  ASSERT_EQ(d.NumStations, 10);
  for (int i = 0; i <= 10; ++i) {
    EXPECT_EQ(d.Stations[i].X, (1.0 / 10) * i);
    EXPECT_EQ(d.Stations[i].IsVertexStation, 0);
    EXPECT_EQ(d.Stations[i].VertexChines, " ");
  }
}

}  // namespace
}  // namespace plankora

namespace plankora {
namespace {

TEST(makesectionsWITHVERTICES, KayakTiedVerticesCountForTheHeights) {
  Design d = testhulls::SimpleHull();
  int v = testhulls::AddVertex(d, testhulls::P(0.5, 9, 0.01), 1);
  d.Vertices[v].YakCurve = 2;
  makesections(d);
  EXPECT_EQ(d.HullMax.Y, 0.08);
  makesectionsWITHVERTICES(d);
  EXPECT_EQ(d.HullMax.Y, 9);
}

}  // namespace
}  // namespace plankora
