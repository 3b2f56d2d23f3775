// The strips a frame draws and the orbit camera.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "hulls3d.h"
#include "render3d/frame.h"

namespace plankora {
namespace {

using testhulls::PointedHull;

constexpr double kL = 200, kB = 24, kH = 12;

struct FrameTest : ::testing::Test {
  Design d = PointedHull(kL, kB, kH, 20);
  RenderMesh m;
  FrameList f;
  void SetUp() override { ASSERT_TRUE(InitKayakVerts(d, MeshSettings{}, m)); }
  LayerSettings Only(bool solid, bool wire, bool bulkheads, bool water) {
    LayerSettings l;
    l.SolidPanels = solid, l.WireFrame = wire, l.Bulkheads = bulkheads, l.Water = water;
    return l;
  }
};

TEST_F(FrameTest, LayersGiveTheirDrawCalls) {
  struct Case {
    bool solid, wire, bulkheads, water, hull, deck;
    size_t calls;
  } cases[] = {
      {false, false, false, false, true, true, 0},
      {true, false, false, false, true, true, 6},   // two sides of three panels
      {false, true, false, false, true, true, 12},  // four tubes per panel
      {true, true, false, false, false, true, 6},   // only the deck panel: 2 + 4
      {true, true, false, false, true, false, 12},  // the two hull panels
      {true, true, false, false, false, false, 0},
      {false, false, false, true, false, false, 1},
  };
  for (const Case& c : cases) {
    LayerSettings l = Only(c.solid, c.wire, c.bulkheads, c.water);
    l.Hull = c.hull, l.Deck = c.deck;
    BuildFrame(d, m, l, f);
    EXPECT_EQ(f.Calls.size(), c.calls) << c.solid << c.wire << c.water << c.hull << c.deck;
  }
  // A panel whose hull flag is neither 0 nor 1 is never drawn.
  d.Panels[2].IsHull = 2;
  BuildFrame(d, m, Only(true, true, false, false), f);
  EXPECT_EQ(f.Calls.size(), 12u);
}

TEST_F(FrameTest, SolidPanelsAreDrawnBackAlongTheirExplodeDirection) {
  BuildFrame(d, m, Only(true, false, false, false), f);
  const int n = m.PanelStripCounts[1];
  ASSERT_EQ(f.Calls[0].Count, n + 1);
  EXPECT_EQ(f.Calls[0].Primitives, n - 1);
  const double th = kPi3D / 4;
  for (int side = 0; side < 2; ++side) {
    const StripCall& c = f.Calls[side];
    for (int i = 0; i <= n; ++i) {
      const LitVertex& stored = m.PanelStrips[side == 0 ? 1 : 4][i];
      const LitVertex& drawn = f.Vertices[c.First + i];
      EXPECT_EQ(drawn.X, stored.X);
      EXPECT_EQ(drawn.Y, float(double(stored.Y) - 0.005 * std::cos(th)));
      EXPECT_EQ(drawn.Z, float(side == 0 ? double(stored.Z) - 0.005 * std::sin(th) : double(stored.Z) + 0.005 * std::sin(th)));
      EXPECT_EQ(drawn.Diffuse, stored.Diffuse);
    }
  }
  // Drawing again gives the same strips: the shift never adds up.
  FrameList again;
  BuildFrame(d, m, Only(true, false, false, false), again);
  EXPECT_EQ(0, std::memcmp(again.Vertices.data(), f.Vertices.data(), f.Vertices.size() * sizeof(LitVertex)));
}

TEST_F(FrameTest, WireTubesAreClampedToThePanelEndsAndDrawnFromRowOne) {
  // Panel 1 ends at X = 0.75: tube points beyond it move to that vertex.
  const int v = testhulls::AddVertex(d, 0.75, 0.01, 0.02);
  d.PanelEnds[2][1] = v;
  ASSERT_TRUE(InitKayakVerts(d, MeshSettings{}, m));
  BuildFrame(d, m, Only(false, true, false, false), f);
  const int L = m.WireStripLength;
  ASSERT_EQ(f.Calls.size(), 12u);
  for (int k = 0; k < 4; ++k) {
    const StripCall& c = f.Calls[k];
    EXPECT_EQ(c.Primitives, L - 40);
    EXPECT_EQ(c.Count, L - 38);
    const auto& column = m.WireStrips[k + 1];
    for (int i = 1; i <= L - 38; ++i) {
      const LitVertex& w = column[i];
      const LitVertex& drawn = f.Vertices[c.First + i - 1];
      if (w.X > 0.75f) {
        EXPECT_EQ(drawn.X, 0.75f);
        EXPECT_EQ(drawn.Z, k < 2 ? 0.02f : -0.02f);
        EXPECT_EQ(drawn.Y, 0.01f);
      } else {
        EXPECT_EQ(drawn.X, w.X);
        EXPECT_EQ(drawn.Z, w.Z);
      }
    }
  }
}

TEST(FrameStrips, StripsTooShortForATriangleAreLeftOutAndTheRestDrawn) {
  // Two stations: a wire tube has 36 rows, too few for a triangle after the
  // 38 undrawn ones; the panels still draw.
  Design d = PointedHull(kL, kB, kH, 2);
  RenderMesh m;
  ASSERT_TRUE(InitKayakVerts(d, MeshSettings{}, m));
  FrameList f;
  BuildFrame(d, m, LayerSettings{}, f);
  EXPECT_EQ(f.Calls.size(), 6u);
  for (const StripCall& c : f.Calls) EXPECT_GE(c.Count, 3);
  // Compartments and seats that were never built, and a one-vertex transom,
  // are left out; a bulkhead beside them still draws.
  d.NumBulkheads = 1;
  d.Bulkheads.resize(2);
  d.Bulkheads[1].X = 0.5;
  d.Bulkheads[1].Points.assign(5, Point3D{});
  for (int j = 1; j <= 4; ++j) d.Bulkheads[1].Points[j] = d.Stations[1].Points[j];
  d.HasBowCompartment = 1;
  d.NumSeats = 2;
  d.Seats.resize(3);
  d.HasSternTransom = 1;
  d.NumSternTransomVertices = 1;
  d.SternTransomVertices = {d.EndVertices[2]};
  f.Clear();
  BulkheadLayer(d, f);
  ASSERT_EQ(f.Calls.size(), 1u);
  EXPECT_EQ(f.Calls[0].Count, 7);
  EXPECT_EQ(f.Calls[0].Primitives, 5);
}

TEST(FrameStrips, BulkheadColoursRunWithTheirPlace) {
  Design d = testhulls::BoxPrism(kL, kB, kH, 3);
  // Four panels need five chines: add two more along the keel line.
  for (int extra = 0; extra < 2; ++extra) {
    int a = testhulls::AddVertex(d, 0, 0, 0), e = testhulls::AddVertex(d, 1, 0, 0);
    testhulls::AddChine(d, {testhulls::AddStraightSegment(d, a, e)});
  }
  d.NumPanels = 4;
  d.NumBulkheads = 3;
  d.Bulkheads.assign(4, Station{});
  const double xs[] = {0, 0.5, 0, 1.0};
  for (int b = 1; b <= 3; ++b) {
    d.Bulkheads[b].X = xs[b];
    d.Bulkheads[b].Points.assign(6, Point3D{});
    for (int j = 1; j <= 5; ++j) d.Bulkheads[b].Points[j].X = xs[b];
  }
  d.Bulkheads[3].X = 1.0;  // beyond the hull: not drawn
  FrameList f;
  BulkheadLayer(d, f);
  ASSERT_EQ(f.Calls.size(), 1u);  // only the one at 0.5: X = 0 and X = 1 are not inside
  const StripCall& c = f.Calls[0];
  EXPECT_EQ(c.Primitives, 7);
  EXPECT_EQ(f.Vertices[c.First].Diffuse, ColourWord(100, 100, 35));
  EXPECT_EQ(f.Vertices[c.First + 8].Diffuse, ColourWord(100, 100, 235));
  d.Bulkheads[2].X = 0.0625;
  for (auto& p : d.Bulkheads[2].Points) p.X = 0.0625;
  f.Clear();
  BulkheadLayer(d, f);
  ASSERT_EQ(f.Calls.size(), 2u);
  EXPECT_EQ(f.Vertices[f.Calls[1].First].Diffuse, ColourWord(12, 188, 35));  // 12.5 and 187.5 to even
}

TEST(FrameStrips, SeatAndCompartmentColoursAndOrder) {
  Design d = PointedHull(kL, kB, kH, 20);
  auto fitting = [&](double x) {
    Fitting f;
    f.Position = {x, 3};
    f.NumOutlinePoints = 3;
    f.Outline = {{}, {x - 1, 4}, {x, 5}, {x + 1, 4}};
    f.Section.assign(5, Point3D{});
    for (int j = 1; j <= 4; ++j) f.Section[j] = {x, 1.0 * j, 2, 0, 0, 0, 0, 0, 0};
    return f;
  };
  d.HasBowCompartment = 1;
  d.BowCompartment = fitting(20);
  d.HasSternCompartment = 1;
  d.SternCompartment = fitting(180);
  d.NumSeats = 2;
  d.Seats = {Fitting{}, fitting(80), fitting(120)};
  FrameList f;
  BulkheadLayer(d, f);
  ASSERT_EQ(f.Calls.size(), 8u);
  const uint32_t colours[] = {ColourWord(20, 0, 235),   ColourWord(20, 50, 235), ColourWord(20, 235, 235),
                              ColourWord(20, 185, 235), ColourWord(20, 118, 235), ColourWord(20, 235, 235),
                              ColourWord(118, 20, 235), ColourWord(235, 20, 235)};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(f.Vertices[f.Calls[i].First].Diffuse, colours[i]) << i;
  // A top: mirror image first, then the point, at the fitting's height.
  const LitVertex& mirror = f.Vertices[f.Calls[0].First];
  const LitVertex& point = f.Vertices[f.Calls[0].First + 1];
  EXPECT_FLOAT_EQ(point.Z, float(4 / kL));
  EXPECT_FLOAT_EQ(mirror.Z, float(-4 / kL));
  EXPECT_FLOAT_EQ(point.Y, float(3 / kL));
  EXPECT_EQ(f.Calls[0].Primitives, 4);
  EXPECT_EQ(f.Calls[1].Primitives, 6);
}

TEST(OrbitCamera, FirstFrameDragClampAndZoom) {
  OrbitCamera cam;
  cam.Pass(125, 12, 200);
  EXPECT_NEAR(cam.Eye[0], -0.6001, 1e-4);
  EXPECT_NEAR(cam.Eye[1], 0.4784, 1e-4);
  EXPECT_NEAR(cam.Eye[2], -0.3574, 1e-4);
  EXPECT_NEAR(cam.Target[0], 0.2803, 1e-4);
  EXPECT_FLOAT_EQ(cam.Target[1], float(12 * 0.5 / 200));
  // Dragging far down climbs to the clamp; the eye stays off the vertical.
  cam.Press(10, 10);
  cam.Move(10, 2000);
  cam.Pass(100, 12, 200);
  EXPECT_EQ(cam.Elevation, 1.570796325);
  const double horizontal = std::hypot(cam.Eye[0] - 0.5, cam.Eye[2]);
  EXPECT_NEAR(horizontal, 0.0157, 1e-4);
  // Sideways drags turn without limit; d pixels right lower the azimuth by d / 200.
  const double az = cam.Azimuth;
  cam.Move(2010, 2000);
  cam.Pass(100, 12, 200);
  EXPECT_DOUBLE_EQ(cam.Azimuth, az - 10.0);
  cam.Release();
  cam.Elevation = 0;
  for (int zoom : {62, 400}) {
    cam.Pass(zoom, 12, 200);
    EXPECT_NEAR(std::hypot(cam.Eye[0] - 0.5, cam.Eye[1], cam.Eye[2]), zoom / 100.0, 1e-6);
  }
}

TEST(OrbitCamera, ProjectionKeepsThePicturesAspectAndClipsNearAndFar) {
  // A point straight ahead at the near plane has depth 0, at the far plane 1.
  const Matrix4 view = LookAtMatrix({0, 0, 0}, {0, 0, 1}, {0, 1, 0});
  const Matrix4 m = MultiplyMatrix(view, WindowProjection(400, 200));
  auto clip = [&](float x, float y, float z) {
    std::array<float, 4> r{};
    for (int j = 0; j < 4; ++j) r[j] = x * m[j] + y * m[4 + j] + z * m[8 + j] + m[12 + j];
    return r;
  };
  auto n = clip(0, 0, 0.1f);
  EXPECT_NEAR(n[2] / n[3], 0, 1e-5);
  auto f = clip(0, 0, 75);
  EXPECT_NEAR(f[2] / f[3], 1, 1e-5);
  // Twice as wide as tall: equal offsets in x and y land at half the x.
  auto p = clip(1, 1, 10);
  EXPECT_NEAR((p[0] / p[3]) * 2, p[1] / p[3], 1e-5);
}

}  // namespace
}  // namespace plankora
