// The 3D window's mesh as tables: panel strips, ramp colours, mirrored
// columns, wire tubes, the water plane and the stress colouring.
#include <gtest/gtest.h>

#include <cmath>

#include "hulls3d.h"
#include "render3d/mesh.h"

namespace plankora {
namespace {

using testhulls::PointedHull;

constexpr double kL = 200, kB = 24, kH = 12;

uint32_t W(int r, int g, int b) { return ColourWord(r, g, b); }

struct MeshTest : ::testing::Test {
  Design d = PointedHull(kL, kB, kH, 20);
  MeshSettings s;
  RenderMesh m;
  void Build() { ASSERT_TRUE(InitKayakVerts(d, s, m)); }
};

TEST(LitVertex, IsTheTwentyEightByteVertexAndKeepsItsFields) {
  LitVertex v = MakeLitVertex(1.5f, -2, 3, 0, 0, 0, 0);
  EXPECT_EQ(v.X, 1.5f);
  EXPECT_EQ(v.Diffuse, 0u);
  EXPECT_EQ(v.Specular, 0u);
  EXPECT_EQ(v.Tu, 0.0f);
  EXPECT_EQ(v.Tv, 0.0f);
  EXPECT_EQ(ColourWord(20, 0, 235), 0x00EB0014u);
  EXPECT_EQ(ColourWord(300, 508, 256), 0x00FFFFFFu);  // components above 255 count as 255
}

TEST_F(MeshTest, StripsRunFromTheFirstEndVertexThroughThePairsToTheRepeatedSecond) {
  Build();
  const int NS = d.NumStations;
  EXPECT_EQ(d.LongestStripPanel, 1);
  ASSERT_EQ(m.PanelStrips.size(), 7u);
  for (int p = 1; p <= 3; ++p) {
    EXPECT_EQ(m.PanelStripCounts[p], 2 * NS + 2);
    ASSERT_EQ(m.PanelStrips[p].size(), size_t(2 * NS + 3));
    const Point3D& E = m.PanelExplodeOffsets[p];
    EXPECT_EQ(E.Y, 0);  // left holding the wire-frame offsets: 0 at the stored explode
    const double th = p * (kPi3D / 4);
    const LitVertex& first = m.PanelStrips[p][0];
    EXPECT_FLOAT_EQ(first.X, 0);
    EXPECT_FLOAT_EQ(first.Y, float(kH / 2 / kL + std::cos(th) * 0.005));
    EXPECT_FLOAT_EQ(first.Z, float(std::sin(th) * 0.005));
    EXPECT_EQ(first.Diffuse, 0u);
    // Stations 1..NS-1 all lie between the ends: pairs fill positions 1..2(NS-1).
    for (int s = 1; s <= NS - 1; ++s) {
      const Point3D& P = d.Stations[s].Points[p];
      const Point3D& Q = d.Stations[s].Points[p + 1];
      EXPECT_FLOAT_EQ(m.PanelStrips[p][2 * s - 1].Y, float(P.Y + std::cos(th) * 0.005));
      EXPECT_FLOAT_EQ(m.PanelStrips[p][2 * s].Z, float(Q.Z + std::sin(th) * 0.005));
    }
    for (int k = 2 * NS - 1; k <= 2 * NS + 2; ++k) {
      EXPECT_FLOAT_EQ(m.PanelStrips[p][k].X, 1) << k;
      EXPECT_EQ(m.PanelStrips[p][k].Diffuse, 0u) << k;
    }
    // The mirrored column: the same vertex with Z negated, explode included.
    for (int k = 0; k <= 2 * NS + 2; ++k) {
      EXPECT_EQ(m.PanelStrips[3 + p][k].X, m.PanelStrips[p][k].X);
      EXPECT_EQ(m.PanelStrips[3 + p][k].Y, m.PanelStrips[p][k].Y);
      EXPECT_EQ(m.PanelStrips[3 + p][k].Z, -m.PanelStrips[p][k].Z);
    }
  }
}

TEST_F(MeshTest, RampColoursRunWithStationAndPanel) {
  Build();
  const int NS = d.NumStations;
  // Three panels: ramp step 66, blue 169, 103, 37.
  const int blue[] = {0, 169, 103, 37};
  for (int p = 1; p <= 3; ++p) {
    for (int s : {1, 7, NS - 1}) {
      const int r = int(std::floor(double(s + 1) / NS * 200));
      for (int k : {2 * s - 1, 2 * s}) {
        EXPECT_EQ(m.PanelStrips[p][k].Diffuse, W(r, 201 - r, blue[p])) << p << " " << s;
        EXPECT_EQ(m.PanelStrips[3 + p][k].Diffuse, W(r, 200 - r, blue[p]));
        EXPECT_EQ(m.PanelStrips[p][k].Specular, W(r, blue[p], blue[p]));
      }
    }
  }
  // At the last inner station r is 200: green 1 as designed, 0 mirrored.
  EXPECT_EQ(m.PanelStrips[1][2 * NS - 2].Diffuse, W(200, 1, 169));
  EXPECT_EQ(m.PanelStrips[4][2 * NS - 2].Diffuse, W(200, 0, 169));
}

TEST_F(MeshTest, StationsWhereThePanelsChinesMeetOrOutsideItsEndsAreSkipped) {
  // Panel 2 ends at a vertex a quarter of the way along: only stations up to
  // X = 0.25 are included; the rest is the second end vertex repeated.
  const int quarter = testhulls::AddVertex(d, 0.25, 0, 0);
  d.PanelEnds[2][2] = quarter;
  Build();
  const int NS = d.NumStations;
  const int included = NS / 4;  // stations 1..5 of 20 have X <= 0.25
  for (int k = 2 * included + 1; k <= 2 * NS + 2; ++k) EXPECT_FLOAT_EQ(m.PanelStrips[2][k].X, 0.25f) << k;
  EXPECT_FLOAT_EQ(m.PanelStrips[2][2 * included].X, 0.25f);  // a station exactly at V2.X is included
  EXPECT_NE(m.PanelStrips[2][2 * included].Diffuse, 0u);
  // Chines that meet everywhere give no pairs at all.
  for (int s = 0; s <= NS; ++s) d.Stations[s].Points[4] = d.Stations[s].Points[3];
  Build();
  for (int k = 1; k <= 2 * NS + 2; ++k) EXPECT_FLOAT_EQ(m.PanelStrips[3][k].X, 1) << k;
}

TEST_F(MeshTest, WireTubesHaveThreeFacesAlongEveryEdgeOnBothSides) {
  s.LineThickness = 0.001;
  s.ExplodeDistance = 0.025;
  Build();
  const int NS = d.NumStations, L = 18 * NS;
  EXPECT_EQ(m.WireStripLength, L);
  ASSERT_EQ(m.WireStrips.size(), 13u);
  for (const LitVertex& v : m.WireStrips[0]) EXPECT_EQ(v.X + v.Y + v.Z, 0);
  for (int p = 1; p <= 3; ++p) {
    const double th = kPi3D / 4 * p;
    EXPECT_DOUBLE_EQ(m.PanelExplodeOffsets[p].Y, std::cos(th) * 0.02);
    EXPECT_DOUBLE_EQ(m.PanelExplodeOffsets[p].Z, std::sin(th) * 0.02);
    const auto& w1 = m.WireStrips[4 * p - 3];
    const auto& w2 = m.WireStrips[4 * p - 2];
    EXPECT_EQ(w1[0].X + w1[0].Y + w1[0].Z, 0);
    for (int r = 1; r <= L; ++r) {
      EXPECT_EQ(m.WireStrips[4 * p - 1][r].Z, -w1[r].Z);
      EXPECT_EQ(m.WireStrips[4 * p][r].Z, -w2[r].Z);
      EXPECT_EQ(m.WireStrips[4 * p - 1][r].Y, w1[r].Y);
      EXPECT_EQ(w1[r].Diffuse, 0u);
    }
    // Corners at station s of the top chine.
    const Point3D& E = m.PanelExplodeOffsets[p];
    auto A = [&](int st) {
      const Point3D& P = d.Stations[st].Points[p];
      return std::array<float, 3>{float(P.X), float(P.Y + E.Y + 0.001), float(P.Z + E.Z)};
    };
    auto B = [&](int st) {
      const Point3D& P = d.Stations[st].Points[p];
      return std::array<float, 3>{float(P.X), float(P.Y + E.Y - 0.001), float(P.Z + E.Z + 0.001)};
    };
    auto C = [&](int st) {
      const Point3D& P = d.Stations[st].Points[p];
      return std::array<float, 3>{float(P.X), float(P.Y + E.Y - 0.001), float(P.Z + E.Z - 0.001)};
    };
    auto at = [&](int r) { return std::array<float, 3>{w1[r].X, w1[r].Y, w1[r].Z}; };
    EXPECT_EQ(at(1), A(0));
    EXPECT_EQ(at(2), B(0));
    EXPECT_EQ(at(3), A(1));
    EXPECT_EQ(at(6 * NS), A(NS));
    EXPECT_EQ(at(6 * NS + 1), B(NS));
    EXPECT_EQ(at(12 * NS), C(0));
    EXPECT_EQ(at(12 * NS + 1), C(0));
    EXPECT_EQ(at(L), A(NS));
  }
}

TEST_F(MeshTest, WaterPlaneLiesAtTheWaterLevelWhateverTheSettings) {
  s.ExplodeDistance = 0.1;
  Build();
  const float h = float(d.WaterLevel / kL);
  const float expect[6][2] = {{-0.25f, 0.3f}, {1.25f, 0.3f}, {-0.25f, -0.3f},
                              {-0.25f, -0.3f}, {1.25f, 0.3f}, {1.25f, -0.3f}};
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(m.WaterQuad[i].X, expect[i][0]);
    EXPECT_EQ(m.WaterQuad[i].Y, h);
    EXPECT_EQ(m.WaterQuad[i].Z, expect[i][1]);
    EXPECT_EQ(m.WaterQuad[i].Diffuse, 0x004444FFu);
    EXPECT_EQ(m.WaterQuad[i].Specular, 0x002020AAu);
  }
}

TEST_F(MeshTest, ADesignWithTooFewChinesIsNotMeshed) {
  d.NumChines = 3;  // panel 3 would need chine 4
  EXPECT_FALSE(InitKayakVerts(d, s, m));
  d.NumChines = 4;
  d.PanelEnds[2][1] = 999;  // no such vertex
  EXPECT_FALSE(InitKayakVerts(d, s, m));
  // What is left holds no panel, so a frame drawn from it draws nothing of them.
  EXPECT_EQ(m.NumPanels, 0);
}

TEST(StressColouring, RadiusTableAndCustomTexts) {
  struct Case {
    const char* text;
    double radius;
  } cases[] = {{"24", 24}, {"24.9", 24}, {"12.9 cm", 12}, {"-30", 30}, {"abc", 0}, {"", 0}};
  for (const Case& c : cases) EXPECT_EQ(CustomMinBendRadius(c.text), c.radius) << c.text;
  Design d = PointedHull(kL, kB, kH, 20);
  RenderMesh m;
  MeshSettings s;
  s.CustomMinBendRadiusText = "30.5 inches";
  ASSERT_TRUE(InitKayakVerts(d, s, m));
  const double radii[] = {0, 2, 5.2, 8.6, 12, 16, 17, 20, 21, 27, 31, 43, 54, 30, 0};
  for (int i = 0; i < 15; ++i) EXPECT_EQ(m.MinBendRadii[i], radii[i]) << i;
}

TEST(StressColouring, AllowedTurnAngleAndBands) {
  EXPECT_NEAR(AllowedTurnAngle(200, 100, 16), 0.2449787, 1e-7);
  EXPECT_EQ(AllowedTurnAngle(200, 100, 0), kPi3D);  // nothing chosen: R = 0
  EXPECT_EQ(AllowedTurnAngle(200, 10, 16), kPi3D);  // stations wider than the radius
  const double L = 0.3, m = 0;
  EXPECT_EQ(StressColour(0, L, m), W(254, 127, 0));  // shown light blue
  EXPECT_EQ(StressColour(L, L, m), W(0, 0, 255));    // shown red
  EXPECT_EQ(StressColour(2 * L, L, m), W(0, 0, 255));
  // Each band of a turn between the thirds.
  const uint32_t band2 = StressColour(0.5 * L, L, m), band3 = StressColour(0.8 * L, L, m);
  EXPECT_EQ(band2 & 0xFF, 0u);
  EXPECT_EQ(band3 & 0xFF, 0u);
  EXPECT_NE(band2, band3);
  // With L = m there is no scale: the last band, never a division by zero.
  EXPECT_EQ(StressColour(0, 0.25, 0.25), W(0, 0, 255));
  EXPECT_EQ(StressColour(0.1, 0, 0), W(0, 0, 255));
}

TEST(StressColouring, TickedStressGivesStressColoursWithWhiteSpecular) {
  Design d = PointedHull(kL, kB, kH, 20);
  RenderMesh m;
  MeshSettings s;
  s.StressAnalysis = true;
  ASSERT_TRUE(InitKayakVerts(d, s, m));
  // Flat panels: every counted turn is 0, so m is 0 and every included point
  // is in band 1 at a = 0 except next to the zero normals of the ends.
  EXPECT_EQ(m.LeastTurnAngle, 0);
  const int NS = d.NumStations;
  EXPECT_EQ(m.PanelStrips[2][NS].Specular, W(255, 255, 255));
  EXPECT_EQ(m.PanelStrips[2][9].Diffuse, W(254, 127, 0));  // station 5: flat, no turn
  // The panels bend only at midship (station 10), where the normals turn.
  EXPECT_NE(m.PanelStrips[2][19].Diffuse, W(254, 127, 0));
  EXPECT_EQ(m.PanelStrips[2][19].Specular, W(255, 255, 255));
}

}  // namespace
}  // namespace plankora
