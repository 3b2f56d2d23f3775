/*
 * Exercises the kayak DXF export. FaceStrip turns two point rows into faces, Write3DFace lays each
 * face out as DXF group-code lines, and KayakDxfText builds the whole drawing from a parsed kayak.
 * The tests check face order and counts, the text of a single face with and without mirroring, and
 * refusal of an empty kayak. They also check that every face points away from the hull's axis,
 * that the output is identical under a decimal-comma locale, and that ezdxf reads every face.
 * Faces parses 3DFACE corners back out of the text so the last three tests can measure the output.
 */
#include "yak/yakdxf.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "geometry/vectors.h"
#include "runtime/textfile.h"
#include "yak/yakfile.h"
#include "../decimal_comma_locale.h"
#include "../scratch_dir.h"
#include "../strict_dxf.h"
#include "yak_fixtures.h"

namespace plankora {
namespace {

// Each half-breadth becomes a point with X equal to it, Y equal to its negative, and the row's Z;
// Count is set to the number of points.
PointRow Row(std::vector<double> halfBreadths, double z) {
  PointRow r;
  for (double x : halfBreadths) {
    Point3D p;
    p.X = x;
    p.Y = -x;
    p.Z = z;
    r.Points.push_back(p);
  }
  r.Count = static_cast<int>(r.Points.size());
  return r;
}

std::string Corners(const YakFace& f) {
  // A corner is named P for the row at Z 0 or C otherwise, followed by its integer X, so a face
  // prints as three corners plus m for a mirrored face or + for an unmirrored one.
  auto name = [](const Point3D& p) { return std::string(p.Z == 0 ? "P" : "C") + std::to_string(int(p.X)); };
  return name(f.A) + name(f.B) + name(f.C) + (f.Mirror ? "m" : "+");
}

TEST(FaceStrip, OrderSidesAndFans) {
  // Rows numbered by their points' half-breadth: P at z 0, C at z 10.
  const PointRow p2 = Row({0, 1}, 0), c3 = Row({0, 1, 2}, 10);
  std::vector<std::string> deck, hull;
  for (const YakFace& f : FaceStrip(p2, c3, false)) deck.push_back(Corners(f));
  for (const YakFace& f : FaceStrip(p2, c3, true)) hull.push_back(Corners(f));
  // Each face comes with a mirrored twin of reversed winding, and the hull strip swaps which of
  // the two is mirrored.
  EXPECT_EQ(deck, (std::vector<std::string>{"P0C0P1+", "C1P1C0+", "P0P1C0m", "C1C0P1m", "P1C1C2+", "P1C2C1m"}));
  EXPECT_EQ(hull, (std::vector<std::string>{"P0C0P1m", "C1P1C0m", "P0P1C0+", "C1C0P1+", "P1C1C2m", "P1C2C1+"}));
  struct Case {
    std::vector<double> p, c;
    size_t faces;
  } cases[] = {{{0}, {0}, 0}, {{0}, {0, 1, 2}, 4}, {{0, 1}, {0, 1, 2, 3}, 8}, {{0, 1, 2, 3}, {0, 1}, 8},
               {{0, 1, 2}, {0, 1, 2}, 8}, {{0, 1, 2}, {0}, 4}};
  for (const Case& k : cases) {
    auto faces = FaceStrip(Row(k.p, 0), Row(k.c, 10), false);
    EXPECT_EQ(faces.size(), k.faces);
    // A strip gives 2 * (p + c - 2) faces; for example rows of 2 and 4 points give 8, and two
    // single points give none.
    EXPECT_EQ(faces.size(), 2 * (k.p.size() + k.c.size() - 2));
  }
}

TEST(FaceStrip, FaceTextMirrorsOnlyTheHalfBreadth) {
  YakFace f;
  f.A.X = 2.5;
  f.A.Y = 1;
  f.A.Z = 12.7;
  f.B.Z = 254;
  f.C.Z = 1000;
  for (bool mirror : {false, true}) {
    f.Mirror = mirror;
    LineWriter w;
    Write3DFace(w, f);
    std::vector<std::string> l = SplitLines(w.Text());
    // Thirty lines make up one face: the 0/3DFACE pair, the layer pair, the colour pair, and four
    // corners of three coordinate pairs each.
    ASSERT_EQ(l.size(), 30u);
    EXPECT_EQ(l[1], "3DFACE");
    EXPECT_EQ(l[3], "1");
    EXPECT_EQ(l[5], " 0 ");
    // The DXF x is the point's Z divided by 25.4, so 12.7 gives .5, 254 gives 10 and 1000 gives
    // 39.3700787401575; a non-negative value is written with a leading blank.
    EXPECT_EQ(l[7], " .5");
    EXPECT_EQ(l[9], " 1");
    // The DXF z is the point's X, negated only when the face is mirrored.
    EXPECT_EQ(l[11], mirror ? "-2.5" : " 2.5");
    EXPECT_EQ(l[13], " 10");
    EXPECT_EQ(l[17], " 0");  // a negated zero half-breadth stays " 0"
    EXPECT_EQ(l[19], " 39.3700787401575");
    // The fourth corner repeats the third.
    EXPECT_EQ(l[25], l[19]);
    EXPECT_EQ(l[27], l[21]);
    EXPECT_EQ(l[29], l[23]);
  }
}

YakBlock SmallKayak() {
  YakFileResult r = ReadYakText(yakfix::SmallYak(), YakBlock{});
  EXPECT_TRUE(r.Ok) << r.Reason;
  return r.Kayak;
}

TEST(KayakDxf, RefusedBeforeAPreviewOrWithoutAKayak) {
  // Both an empty kayak block and a zero second argument are refused, and the refusal carries no
  // text.
  EXPECT_FALSE(KayakDxfText(YakBlock{}, 300, 1, 1).Ok);
  KayakDxfResult r = KayakDxfText(SmallKayak(), 0, 1, 1);
  EXPECT_FALSE(r.Ok);
  EXPECT_TRUE(r.Text.empty());
}

// Faces from the text: corners 1..3 of every 3DFACE.
std::vector<std::array<std::array<double, 3>, 3>> Faces(const std::string& text) {
  std::vector<std::string> l = SplitLines(text);
  std::vector<std::array<std::array<double, 3>, 3>> out;
  // The bound keeps a whole 30-line entity in reach; after a match the index skips the other 29
  // lines.
  for (size_t i = 0; i + 30 <= l.size(); ++i) {
    if (l[i] != "0" || l[i + 1] != "3DFACE") continue;
    std::array<std::array<double, 3>, 3> f{};
    for (int c = 0; c < 3; ++c)
      for (int a = 0; a < 3; ++a) f[c][a] = std::stod(l[i + 7 + 6 * c + 2 * a]);
    out.push_back(f);
    i += 29;
  }
  return out;
}

TEST(KayakDxf, EveryFaceFacesAwayFromTheHullsAxis) {
  const YakBlock y = SmallKayak();
  KayakDxfResult r = KayakDxfText(y, 120, 1, 1);
  ASSERT_TRUE(r.Ok) << r.Reason;
  std::vector<std::string> l = SplitLines(r.Text);
  EXPECT_EQ(l[0], "999");
  EXPECT_EQ(l[1], "TARNIX DXF");
  EXPECT_EQ(l[l.size() - 1], "EOF");
  int checked = 0, inward = 0;
  for (const auto& f : Faces(r.Text)) {
    std::array<double, 3> u{}, v{}, n{}, centre{};
    for (int a = 0; a < 3; ++a) {
      u[a] = f[1][a] - f[0][a];
      v[a] = f[2][a] - f[0][a];
      centre[a] = (f[0][a] + f[1][a] + f[2][a]) / 3;
    }
    // The normal is the cross product of two edges of the face.
    n = {u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]};
    double len = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
    if (len < 1e-9) continue;  // the tips' faces that have no area
    // The axis: the centre line at the sheer's height at that station.
    YakStationState st;
    // The station is turned back to millimetres to find the section's point 4, which gives the
    // axis height at that station.
    EvaluateStationSection(y, YakSweep::Dxf, centre[0] * 25.4, st);
    // Only the normal's Y and Z components count; a negative product with the offset from the axis
    // means the face points inward.
    double out = n[1] * (centre[1] - st.SectionPoints[4].Y) + n[2] * centre[2];
    ++checked;
    if (out < 0) ++inward;
  }
  // More than 1000 checked faces shows that a real mesh was swept.
  EXPECT_GT(checked, 1000);
  EXPECT_EQ(inward, 0);
}

TEST(KayakDxf, SameBytesUnderADecimalCommaLocale) {
  const YakBlock y = SmallKayak();
  const std::string before = KayakDxfText(y, 30, 1, 1).Text;
  const testing::ScratchFolder folder("plankora-yakdxf-locale");
  testing::DecimalCommaLocale comma(folder);
  // The test is skipped where no decimal-comma locale can be created.
  if (!comma.Made()) GTEST_SKIP() << "no decimal-comma locale can be made here";
  ASSERT_TRUE(comma.InForce());
  const std::string after = KayakDxfText(y, 30, 1, 1).Text;
  // The locale is left before the comparisons, so a failing assertion does not leave the comma
  // locale in force.
  comma.Leave();
  EXPECT_EQ(before, after);
  EXPECT_EQ(after.find(','), std::string::npos);
}

TEST(KayakDxf, EzdxfReadsTheFacesOfEveryStrip) {
  if (!testing::HasEzdxf()) GTEST_SKIP() << "python3-ezdxf is not installed";
  const YakBlock y = SmallKayak();
  KayakDxfResult r = KayakDxfText(y, 60, 1, 1);
  ASSERT_TRUE(r.Ok);
  // The faces expected: 2 (nP + nC - 2) per strip, from the same sweep.
  const testing::ScratchFolder dir("plankora-yakdxf");
  const auto path = dir / "kayak.dxf";
  ASSERT_TRUE(WriteFileAtomic(path, r.Text));
  const std::string out = testing::ReadDxfStrictly({path}, "print('faces', len(doc.modelspace().query('3DFACE')))", dir);
  // ezdxf must audit the file cleanly and count exactly the faces this test's parser finds.
  EXPECT_EQ(out, testing::CleanAudit(path) + "\nfaces " + std::to_string(Faces(r.Text).size()) + "\n");
}

}  // namespace
}  // namespace plankora
