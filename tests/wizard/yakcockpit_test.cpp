// The kayak cockpit on an imported kayak (code 907): the counts of every
// panel and split-line mix, the file read back with its kayak block whole,
// the keel on the imported hull line, and the data it refuses.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include "model/designfile.h"
#include "runtime/numbers.h"
#include "runtime/textfile.h"
#include "wizard/generators/yakcockpit.h"
#include "geometry/bezier.h"
#include "yak/yakfile.h"
#include "yak/yaksections.h"
#include "hullgen_fixture.h"

namespace plankora {
namespace {

// Reads the fixture kayak whole and parses it against an empty previous block. The check does not
// stop the test, so a failed parse still returns a design for the later assertions to fail on.
Design ImportedKayak() {
  std::ifstream in(std::string(PLANKORA_FIXTURES) + "/yak/small.yak", std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  YakFileResult r = ReadYakText(text.str(), YakBlock{});
  EXPECT_TRUE(r.Ok) << r.Reason;
  Design d;
  d.Yak = r.Kayak;
  // A nonzero flag marks the design as built on an imported kayak; the refused-data test sets it
  // to 0 to get "No kayak is imported.".
  d.Yak.IsYakBased = -1;
  return d;
}

// The centreline kayak cockpit's deck page with n hull and d deck panels, the
// first E deck lines moved inside the cockpit's half-breadth (split).
WizardState KayakState(int n, int d, int E, int length = 204, int beam = 23) {
  WizardState s = testing::DeckPageFor(7, DeckOption::OneCockpit, DeckOrigin::Centerline, 0, n, d,
                                       {.length = length, .beam = beam});
  // w is the cockpit opening's half-breadth and hb the plan's widest half-breadth; the loop places
  // the d - 1 inner deck lines between the centre and hb.
  const double w = s.OpeningSide.Z, hb = s.PlanMaxBeam.Z;
  auto& D = s.DeckPanelPoints;
  for (int k = 0; k <= d - 2; ++k) {
    const size_t e = static_cast<size_t>(k);
    // The first E lines are spaced evenly inside w and the rest evenly from w out to hb. For
    // example, with w 6 and hb 12, d 3 and E 2 give 2 and 4, while E 0 gives 7.5 and 9.
    const double z = k < E ? w * (k + 1) / (E + 1) : w + (hb - w) * (k - E + 1) / (d - E + 1);
    D[5][e].Z = z;
    // Row 6 copies row 5's point and is moved 10 along X, so both rows carry the same
    // half-breadth.
    D[6][e] = D[5][e];
    D[6][e].X += 10;
  }
  return s;
}

struct Counts {
  int vertices, segments, chines, panels, floaters, gunnel, rim;
};

// The counts as closed forms in n, d and E. For n 2, d 3, E 2: vertices 20 + 21 + 2 + 22 = 65,
// segments 10 + 12 + 4 + 4 = 30, floaters 2 * 7 - 4 = 10, rim 4 * 2 + 9 = 17.
Counts Expected(int n, int d, int E) {
  return {10 * n + 7 * d + E + 22, 5 * n + 4 * d + 2 * E + 4, n + d + E + 1, n + d + E, 2 * (n + d + E) - 4,
          d + E + 1, 4 * E + 9};
}

// The rim count is read from cockpit 1 of the generated design.
Counts Of(const Design& g) {
  return {g.NumVertices, g.NumSegments, g.NumChines, g.NumPanels, g.NumFloaters, g.GunnelChine,
          g.Cockpits[1].NumRimVertices};
}

void ExpectCounts(const Counts& a, const Counts& b, const std::string& what) {
  EXPECT_EQ(a.vertices, b.vertices) << what;
  EXPECT_EQ(a.segments, b.segments) << what;
  EXPECT_EQ(a.chines, b.chines) << what;
  EXPECT_EQ(a.panels, b.panels) << what;
  EXPECT_EQ(a.floaters, b.floaters) << what;
  EXPECT_EQ(a.gunnel, b.gunnel) << what;
  EXPECT_EQ(a.rim, b.rim) << what;
}

// The counts are written out by hand rather than taken from Expected, so the formulas are checked
// against independent numbers.
TEST(ImportedKayakCockpit, WorkedCounts) {
  const Design kayak = ImportedKayak();
  struct Case {
    int n, d, E;
    Counts c;
  } cases[] = {
      {1, 1, 0, {39, 13, 3, 2, 0, 2, 9}},
      {2, 3, 0, {63, 26, 6, 5, 6, 4, 9}},
      {2, 3, 2, {65, 30, 8, 7, 10, 6, 17}},
  };
  for (const Case& c : cases) {
    GeneratorOutcome r = DoBothStandardRecessedCenterIMPYAK(KayakState(c.n, c.d, c.E), kayak);
    ASSERT_TRUE(r.Ok) << r.Reason;
    ExpectCounts(Of(r.design), c.c, std::to_string(c.n) + " " + std::to_string(c.d) + " " + std::to_string(c.E));
  }
}

TEST(ImportedKayakCockpit, WrittenThenReadBackWithTheKayakWhole) {
  const Design kayak = ImportedKayak();
  const YakBlock& y = kayak.Yak;
  // E runs only to d - 1 because KayakState places just d - 1 inner deck lines that can be split.
  for (int n = 1; n <= 5; ++n)
    for (int d = 1; d <= 5; ++d)
      for (int E = 0; E <= d - 1; ++E) {
        const std::string what = std::to_string(n) + " " + std::to_string(d) + " " + std::to_string(E);
        GeneratorOutcome r = DoBothStandardRecessedCenterIMPYAK(KayakState(n, d, E), kayak);
        ASSERT_TRUE(r.Ok) << what << ": " << r.Reason;
        ExpectCounts(Of(r.design), Expected(n, d, E), what);
        // The 1.5 form is written and then measured against the 1.4.1 form of the same design.
        const std::string text = WriteDesignText(r.design, DesignFileForm::V15);
        const std::vector<std::string> lines = SplitLines(text);
        EXPECT_EQ(lines[0], "1.5");
        // The kayak block after the flag: 166 + I + 9 N lines, and the ties.
        const int block = 166 + y.NumYakIntegers + 9 * y.NumSectionControls;
        const int ties = 2 * (r.design.NumVertices + r.design.NumSegments);
        // The 1.5 text adds, beyond the 1.4.1 lines, two tie lines per vertex and segment, one
        // flag line, and the kayak block.
        EXPECT_EQ(lines.size(), SplitLines(WriteDesignText(r.design, DesignFileForm::V141)).size() + ties + 1 + block)
            << what;
        Design back;
        DesignReadOptions asStored;
        // Load defaults are off, so each value compares as written, not as adjusted on load.
        asStored.ApplyLoadDefaults = false;
        DesignReadResult read = ReadDesignText(text, back, asStored);
        ASSERT_TRUE(read.ok()) << what << ": " << read.Reason;
        const YakBlock& b = back.Yak;
        // The length is written rounded, so the value read back is compared with the rounded
        // original.
        EXPECT_EQ(b.YakLength, RoundTo15(y.YakLength)) << what;  // 204.724409448819
        EXPECT_EQ(b.YakLengthMM, y.YakLengthMM) << what;
        EXPECT_EQ(b.YakDoubles, y.YakDoubles) << what;
        EXPECT_EQ(b.YakText1, y.YakText1) << what;
        EXPECT_EQ(b.YakIntegers, y.YakIntegers) << what;
        EXPECT_EQ(b.NumSectionControls, y.NumSectionControls) << what;
        for (int k = 1; k <= 13; ++k) EXPECT_EQ(b.YakHullCurve[k].Y, y.YakHullCurve[k].Y) << what;
        for (int k = 1; k <= 10; ++k) EXPECT_EQ(b.YakSheerCurve[k].X, y.YakSheerCurve[k].X) << what;
        EXPECT_EQ(b.YakSpans[2].Label, y.YakSpans[2].Label) << what;
        EXPECT_EQ(b.YakDeckCurve[4].Tag3, y.YakDeckCurve[4].Tag3) << what;
        EXPECT_EQ(back.LengthScale, RoundTo15(y.YakLength)) << what;
        EXPECT_EQ(back.Vertices[28].Position.X, 1) << what;
        // The ties: deck lines 1, hull chines 2, the fixed vertices none.
        const int K = 28 + 7 * (d - 1) + E;
        EXPECT_EQ(back.Vertices[1].YakCurve, 0) << what;
        if (d > 1) { EXPECT_EQ(back.Vertices[29].YakCurve, 1) << what; }
        EXPECT_EQ(back.Vertices[K + 1].YakCurve, 0) << what;
        if (n > 1) { EXPECT_EQ(back.Vertices[K + 12].YakCurve, 2) << what; }
        EXPECT_EQ(back.Segments[2].YakCurve, 1) << what;
        EXPECT_EQ(back.Segments[5].YakCurve, 0) << what;
      }
}

// The wizard's length and beam vary while the keel must not, because the keel follows the imported
// hull line.
TEST(ImportedKayakCockpit, KeelIsTheImportedHullLineWhateverTheWizardsSize) {
  const Design kayak = ImportedKayak();
  const YakBlock& y = kayak.Yak;
  struct Case {
    int length, beam;
  } cases[] = {{204, 23}, {120, 30}, {300, 26}};
  for (const Case& c : cases) {
    GeneratorOutcome r = DoBothStandardRecessedCenterIMPYAK(KayakState(3, 3, 0, c.length, c.beam), kayak);
    ASSERT_TRUE(r.Ok) << r.Reason;
    const Design& g = r.design;
    const int K = 28 + 7 * 2;
    // S is the hull line's last X in inches. Multiplying a vertex by S must give the hull point in
    // inches, so the keel is stored as a fraction of that length, with Y negated and Z on the
    // centre plane.
    const double S = y.YakHullCurve[13].X / 25.4;
    for (int k = 2; k <= 12; ++k) {
      const Point3D& v = g.Vertices[static_cast<size_t>(K + k - 1)].Position;
      EXPECT_NEAR(v.X * S, y.YakHullCurve[k].X / 25.4, 1e-9) << c.length << " point " << k;
      EXPECT_NEAR(v.Y * S, -y.YakHullCurve[k].Y / 25.4, 1e-9) << c.length << " point " << k;
      EXPECT_EQ(v.Z, 0) << c.length << " point " << k;
    }
  }
}

// For n 4, the chines lie at Bezier parameters 0.25, 0.5 and 0.75 of each section's curve through
// its control points 4 to 7.
TEST(ImportedKayakCockpit, HullChinesOnTheImportedSections) {
  const Design kayak = ImportedKayak();
  const int n = 4;
  const YakHullShape h = ComputeYakHullShape(KayakState(n, 3, 0), kayak);
  ASSERT_EQ(h.n, n);
  // The written chines 1 .. n - 1 step down the sections from the sheer to
  // the keel: narrower and lower at each chine, the keel on the centre plane.
  for (int i = 1; i <= n - 1; ++i) {
    const size_t c = static_cast<size_t>(i);
    for (int k : {4, 7}) {
      SCOPED_TRACE(std::to_string(i) + " " + std::to_string(k));
      // The row's X is divided by the kayak length to get the station fraction at which the
      // section is evaluated.
      const double x = h.P[k][c].X / kayak.Yak.YakLength;
      const SectionControl s = YakSection(kayak, x);
      const Point3D q = BezierPoint(s.Points[4], s.Points[5], s.Points[6], s.Points[7], double(i) / n);
      // The chine's Z is the section's breadth, which is the curve's X, and its Y is the curve's
      // Y.
      EXPECT_DOUBLE_EQ(h.P[k][c].Z, q.X);
      EXPECT_DOUBLE_EQ(h.P[k][c].Y, q.Y);
      EXPECT_GT(h.P[k][c - 1].Y, h.P[k][c].Y);
      EXPECT_GT(h.P[k][c].Z, h.P[k][c + 1].Z);
    }
  }
  // The last chine, n, is the keel and lies on the centre plane in both rows.
  EXPECT_EQ(h.P[4][n].Z, 0);
  EXPECT_EQ(h.P[7][n].Z, 0);
}

// Each case spoils a fresh kayak and deck page, and the reason is matched as a substring of the
// generator's message.
TEST(ImportedKayakCockpit, RefusedData) {
  struct Case {
    const char* what;
    void (*spoil)(Design&, WizardState&);
    const char* reason;
  } cases[] = {
      {"no kayak", [](Design& d, WizardState&) { d.Yak.IsYakBased = 0; }, "No kayak is imported."},
      {"plan sheer of no width at point 4", [](Design& d, WizardState&) { d.Yak.YakSheerCurve[4].Y = 0; },
       "sheer has no width"},
      {"plan sheer of no width at point 7", [](Design& d, WizardState&) { d.Yak.YakSheerCurve[7].Y = 0; },
       "sheer has no width"},
      {"no length", [](Design& d, WizardState&) { d.Yak.YakLength = 0; }, "no length"},
      {"a split line after a plain one",
       [](Design&, WizardState& s) { s.DeckPanelPoints[5][1].Z = s.OpeningSide.Z / 2; }, "out of order"},
  };
  for (const Case& c : cases) {
    Design d = ImportedKayak();
    WizardState s = KayakState(2, 3, 0);
    c.spoil(d, s);
    GeneratorOutcome r = DoBothStandardRecessedCenterIMPYAK(s, d);
    EXPECT_FALSE(r.Ok) << c.what;
    EXPECT_NE(r.Reason.find(c.reason), std::string::npos) << c.what << ": " << r.Reason;
  }
}

}  // namespace
}  // namespace plankora
