// The STL and 3D DXF files, checked line by line and by the tools that read
// them (admesh, python3-ezdxf).
#include <gtest/gtest.h>

#include <array>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <fstream>
#include <regex>
#include <sstream>

#include "../decimal_comma_locale.h"
#include "../scratch_dir.h"
#include "../strict_dxf.h"
#include "../wizard/hullgen_fixture.h"
#include "export/dxf3d.h"
#include "export/stl.h"
#include "hulls3d.h"
#include "hydrostatics/calculations.h"
#include "model/designfile.h"
#include "model/newdesign.h"
#include "wizard/generators/hullgenerators.h"
#include "wizard/wizardload.h"
#include "runtime/textfile.h"

namespace plankora {
namespace {

using testhulls::PointedHull;

constexpr double kL = 200, kB = 24, kH = 12;

// A file in one folder for the program's tests, removed as the program ends.
std::filesystem::path TempFile(const std::string& name) {
  static const testing::ScratchFolder dir("plankora-render3d");
  return dir / name;
}

std::string RunCommand(const std::string& command) { return testing::RunForOutput(command); }

struct ExportTest : ::testing::Test {
  Design d = PointedHull(kL, kB, kH, 20);
  RenderMesh m;
  void SetUp() override { ASSERT_TRUE(InitKayakVerts(d, MeshSettings{}, m)); }
};

TEST(SignedNumberText, WritesTheExportNumbers) {
  struct Case {
    double v;
    const char* text;
  } cases[] = {{0.25, " .25"}, {-0.25, "-.25"}, {12, " 12"}, {0, " 0"}, {-0.0, " 0"},
               {-0.75, "-.75"}, {double(0.1f) * 200, " 20.0000002980232"}, {1e-9, " 1E-09"}};
  for (const Case& c : cases) EXPECT_EQ(SignedNumberText(c.v), c.text) << c.v;
}

TEST_F(ExportTest, StlHasSevenLinesAFacetAndNormalsThatAgreeWithTheWrittenWinding) {
  const std::string text = WriteSTLText(d, m);
  const std::vector<std::string> lines = SplitLines(text);
  const int facets = CountSTLFacets(d, m);
  ASSERT_EQ(int(lines.size()), 2 + 7 * facets);
  EXPECT_EQ(lines.front(), kStlHead);
  EXPECT_EQ(lines.back(), kStlTail);
  EXPECT_NE(text.find("\r\n"), std::string::npos);
  // Every strip triangle of both halves but those with two equal corners
  // (the repeated end point): per panel 2 NS + 1 triangles, of which the
  // last three lie on the four copies of the end point.
  EXPECT_EQ(facets, 2 * 3 * (2 * 20 + 1 - 3));
  const std::regex vertex(R"(^vertex( [ -][0-9.E+-]+){3}$)");
  for (int f = 0; f < facets; ++f) {
    const int at = 1 + 7 * f;
    double n[3], c[3][3];
    ASSERT_EQ(std::sscanf(lines[at].c_str(), "facet normal %lf %lf %lf", &n[0], &n[1], &n[2]), 3) << lines[at];
    EXPECT_EQ(lines[at + 1], "outer loop");
    for (int k = 0; k < 3; ++k) {
      ASSERT_TRUE(std::regex_match(lines[at + 2 + k], vertex)) << lines[at + 2 + k];
      ASSERT_EQ(std::sscanf(lines[at + 2 + k].c_str(), "vertex %lf %lf %lf", &c[k][0], &c[k][1], &c[k][2]), 3);
    }
    EXPECT_EQ(lines[at + 5], "endloop");
    EXPECT_EQ(lines[at + 6], "endfacet");
    const double u[3] = {c[1][0] - c[0][0], c[1][1] - c[0][1], c[1][2] - c[0][2]};
    const double v[3] = {c[2][0] - c[0][0], c[2][1] - c[0][1], c[2][2] - c[0][2]};
    double x[3] = {u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]};
    const double len = std::sqrt(x[0] * x[0] + x[1] * x[1] + x[2] * x[2]);
    ASSERT_GT(len, 0);
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(n[k], x[k] / len, 1e-9) << "facet " << f;
  }
}

TEST_F(ExportTest, StlCapJoinsAnOffCentreFirstChineToTheWaterLine) {
  // A hand-made one-panel strip: first-chine points u (on the centre
  // plane), v (off it), w (on it) at strip positions 1, 3, 5.
  d.WaterLevel = 3.5;
  RenderMesh one;
  one.NumPanels = 1;
  one.ExplodeDistance = 0.005;
  one.PanelStripCounts = {0, 8};
  auto pt = [](double x, double y, double z) {
    Point3D p;
    p.X = x, p.Y = y, p.Z = z;
    return p;
  };
  one.PanelStripPoints = {{}, {pt(0, 0.05, 0), pt(0.25, 0.05, 0), pt(0.25, 0, 0.05), pt(0.5, 0.05, 0.01),
                               pt(0.5, 0, 0.05), pt(0.75, 0.05, 0), pt(0.75, 0, 0.05), pt(1, 0.05, 0),
                               pt(1, 0.05, 0)}};
  const std::vector<std::string> lines = SplitLines(WriteSTLText(d, one));
  // Per half: strip triangles 2..8 less the one repeating the end point, and
  // the two cap facets at v and w.
  ASSERT_EQ(CountSTLFacets(d, one), 2 * (6 + 2));
  auto corners = [&](int facet) {
    return lines[1 + 7 * facet + 2] + "|" + lines[1 + 7 * facet + 3] + "|" + lines[1 + 7 * facet + 4];
  };
  const std::string u = "vertex  50  0  10", v = "vertex  100  2  10", w = "vertex  150  0  10";
  const std::string Qv = "vertex  100  0  3.5";
  // Order: strip facets of b = 2, 3, 4, then the cap at b = 5 before its strip facet.
  EXPECT_EQ(corners(3), v + "|" + u + "|" + Qv);
  EXPECT_EQ(corners(6), w + "|" + v + "|" + Qv);
  const std::string vm = "vertex  100 -2  10";
  EXPECT_EQ(corners(8 + 3), vm + "|" + Qv + "|" + u);
  EXPECT_EQ(corners(8 + 6), w + "|" + Qv + "|" + vm);
}

TEST_F(ExportTest, StlPassesAdmeshWithoutRepairAndHoldsTheHullsVolume) {
  if (RunCommand("admesh --version").find("ADMesh") == std::string::npos) GTEST_SKIP() << "admesh is not installed";
  const auto path = TempFile("hull.stl");
  ASSERT_TRUE(WriteFileAtomic(path, WriteSTLText(d, m)));
  const std::string report = RunCommand("admesh " + path.string());
  for (const char* clean : {"Degenerate facets     :     0", "Edges fixed           :     0",
                            "Facets removed        :     0", "Facets added          :     0",
                            "Facets reversed       :     0", "Backwards edges       :     0",
                            "Normals fixed         :     0", "Number of parts       :     1",
                            "Total disconnected facets        :     0"})
    EXPECT_NE(report.find(clean), std::string::npos) << clean << "\n" << report;
  EXPECT_NE(report.find("Min X =  0.000000, Max X =  200.000000"), std::string::npos) << report;
  EXPECT_NE(report.find("Min Y = -12.000000, Max Y =  12.000000"), std::string::npos) << report;
  EXPECT_NE(report.find("Min Z =  0.000000, Max Z =  12.000000"), std::string::npos) << report;
  std::smatch volume;
  ASSERT_TRUE(std::regex_search(report, volume, std::regex(R"(Volume\s+:\s+([0-9.]+))")));
  GetCalculations(d);
  EXPECT_NEAR(std::stod(volume[1]), d.Hydro.TotalVolume, 0.01 * d.Hydro.TotalVolume);
  EXPECT_NEAR(std::stod(volume[1]), kB * kH * kL / 3, 0.01);
}

// Designs as the 3D window meshes them: the New dialog's templates and
// wizard kayaks with a transom stern, opened as the program opens them.
struct MeshedDesign {
  std::string name;
  std::function<bool(Design&)> build;
  bool decked;  // the file's volume is the hull's; an open hull's is cut off by the centre-line cap
};

bool FromWizard(Design& d, GeneratorOutcome (*generate)(const WizardState&), const WizardState& s) {
  GeneratorOutcome r = generate(s);
  if (!r.Ok || !ReadDesignText(WriteDesignText(r.design), d).ok()) return false;
  ApplyWizardLoadFixups(d);
  d.DesignOpen = -1;
  d.NumStations = 50;
  return true;
}

std::vector<MeshedDesign> MeshedDesigns() {
  std::vector<MeshedDesign> out;
  // File > New at its defaults (17 ft, 23 in beam) from each template of data/.
  const std::filesystem::path data = std::filesystem::path(PLANKORA_FIXTURES).parent_path().parent_path() / "data";
  for (auto [two, panels] : {std::pair{false, 4}, std::pair{false, 6}, std::pair{false, 8}, std::pair{true, 6}}) {
    NewDesignEntries e;
    e.TwoCockpits = two;
    e.HullPanels = panels;
    out.push_back({TemplateFileName(e), [=](Design& d) { return BuildNewDesign(d, e, data).Built; }, true});
  }
  // Covered decks over a transom stern, deck lines from the centre line and
  // from the sheer.
  for (auto [code, n, D] : {std::array<int, 3>{9, 3, 2}, std::array<int, 3>{10, 2, 2}}) {
    out.push_back({"transom deck " + std::to_string(code) + "/" + std::to_string(n) + "/" + std::to_string(D),
                   [=](Design& d) {
                     const WizardState s = testing::DeckPageFor(
                         code, DeckOption::CoveredDeck, code == 10 ? DeckOrigin::Edge : DeckOrigin::Centerline, 1, n, D);
                     return FromWizard(d, code == 9 ? &DoCoveredDeckStandardTransom : &DoCoveredDeckStandardTransomEdges,
                                       s);
                   },
                   true});
  }
  // An open hull with a transom: the centre-line cap closes its top at the
  // water line.
  out.push_back({"open transom hull",
                 [](Design& d) {
                   testing::WizardAnswers a;
                   a.n = 3;
                   a.stern = 1;
                   return FromWizard(d, &DoStandardTransom, testing::WizardFor(a));
                 },
                 false});
  return out;
}

TEST(StlOfDesigns, HullsAreClosedSolidsOfTheirSizeAndVolume) {
  if (RunCommand("admesh --version").find("ADMesh") == std::string::npos) GTEST_SKIP() << "admesh is not installed";
  for (const MeshedDesign& c : MeshedDesigns()) {
    SCOPED_TRACE(c.name);
    Design d;
    ASSERT_TRUE(c.build(d));
    makesectionsWITHVERTICES(d);
    RenderMesh m;
    ASSERT_TRUE(InitKayakVerts(d, MeshSettings{}, m));
    const std::string text = WriteSTLText(d, m);
    ASSERT_EQ(SplitLines(text).size(), size_t(2 + 7 * CountSTLFacets(d, m)));
    const auto path = TempFile("design.stl");
    ASSERT_TRUE(WriteFileAtomic(path, text));
    const std::string report = RunCommand("admesh " + path.string());
    // No facet a single-precision reader finds without surface, none wound
    // against its neighbours, one part.
    for (const char* clean : {"Degenerate facets     :     0", "Facets removed        :     0",
                              "Facets reversed       :     0", "Backwards edges       :     0",
                              "Number of parts       :     1"})
      EXPECT_NE(report.find(clean), std::string::npos) << clean << "\n" << report;
    // Every edge held by two facets, without admesh filling anything.
    for (const char* closed : {"Facets with 1 disconnected edge  :     0", "Facets with 2 disconnected edges :     0",
                               "Facets with 3 disconnected edges :     0", "Facets added          :     0"})
      EXPECT_NE(report.find(closed), std::string::npos) << closed << "\n" << report;
    EXPECT_NE(report.find("Min X =  0.000000, Max X =  204.000000"), std::string::npos) << report;
    EXPECT_NE(report.find("Min Y = -11.500000, Max Y =  11.500000"), std::string::npos) << report;
    if (!c.decked) continue;
    std::smatch volume;
    ASSERT_TRUE(std::regex_search(report, volume, std::regex(R"(Volume\s+:\s+([0-9.]+))")));
    GetCalculations(d);
    EXPECT_NEAR(std::stod(volume[1]), d.Hydro.TotalVolume, 0.01 * d.Hydro.TotalVolume);
  }
}

TEST_F(ExportTest, FilesAreTheSameBytesUnderADecimalCommaLocale) {
  const std::string stl = WriteSTLText(d, m), faces = WriteModelDXFText(d, m), wire = WriteWireFrameDXFText(d);
  testing::DecimalCommaLocale comma(TempFile("locale"));
  if (!comma.Made()) GTEST_SKIP() << "no decimal-comma locale can be made here";
  ASSERT_TRUE(comma.InForce());
  const std::string stl2 = WriteSTLText(d, m), faces2 = WriteModelDXFText(d, m), wire2 = WriteWireFrameDXFText(d);
  comma.Leave();
  EXPECT_EQ(stl, stl2);
  EXPECT_EQ(faces, faces2);
  EXPECT_EQ(wire, wire2);
  EXPECT_EQ(stl.find(','), std::string::npos);
}

TEST(Dxf3D, HeadIsTheFixedFrame) {
  const auto head = Dxf3DHead("Plankora - 3D DXF");
  ASSERT_EQ(head.size(), 116u);
  EXPECT_EQ(head[0], "999");
  EXPECT_EQ(head[1], "Plankora - 3D DXF");
  EXPECT_EQ(head[2], "0");
  EXPECT_EQ(head[57], "TABLE");  // the line-type table's opener
  EXPECT_EQ(head.back(), "ENTITIES");
  EXPECT_EQ(Dxf3DTail(), (std::vector<std::string>{"0", "ENDSEC", "0", "EOF"}));
}

TEST_F(ExportTest, FacesFileHasThirtyLinesAFaceWithItsColours) {
  // A bow transom of three vertices (two faces) and two bulkheads of four
  // chines (three faces each).
  d.HasBowTransom = 1;
  d.NumBowTransomVertices = 3;
  d.BowTransomVertices = {1, 4, 7};
  d.NumBulkheads = 2;
  d.Bulkheads = {Station{}, d.Stations[5], d.Stations[15]};
  const std::vector<std::string> lines = SplitLines(WriteModelDXFText(d, m));
  const int panelFaces = 2 * 3 * (2 * 20 + 1);
  const int faces = panelFaces + 2 + 2 * 3;
  ASSERT_EQ(int(lines.size()), 116 + 30 * faces + 4);
  auto colour = [&](int face) { return lines[116 + 30 * face + 5]; };
  EXPECT_EQ(colour(0), " 1 ");
  EXPECT_EQ(colour(1), " 4 ");
  EXPECT_EQ(colour(panelFaces - 1), " 6 ");
  EXPECT_EQ(colour(panelFaces), " 7 ");
  EXPECT_EQ(colour(panelFaces + 2), " 9 ");
  EXPECT_EQ(colour(faces - 1), " 10 ");
  // A panel face repeats its third corner as the fourth.
  EXPECT_EQ(lines[116 + 30 * 2 + 19], lines[116 + 30 * 2 + 25]);
}

TEST_F(ExportTest, EzdxfReadsBothFilesWithTheirEntityCounts) {
  if (!testing::HasEzdxf()) GTEST_SKIP() << "python3-ezdxf is not installed";
  const auto faces = TempFile("faces.dxf"), wire = TempFile("wire.dxf");
  ASSERT_TRUE(WriteFileAtomic(faces, WriteModelDXFText(d, m)));
  d.NumStations = 300;
  makesectionsWITHVERTICES(d);
  const int NS = d.NumStations;
  ASSERT_TRUE(WriteFileAtomic(wire, WriteWireFrameDXFText(d)));
  const std::string perDocument =
      "import collections\n"
      "c = collections.Counter(e.dxftype() for e in doc.modelspace())\n"
      "lens = sorted(set(len(list(p.vertices)) for p in doc.modelspace().query('POLYLINE')))\n"
      "threed = all(p.is_3d_polyline for p in doc.modelspace().query('POLYLINE'))\n"
      "print(path, c['3DFACE'], c['POLYLINE'], lens, threed)\n";
  const std::string out = testing::ReadDxfStrictly({faces, wire}, perDocument, faces.parent_path());
  EXPECT_EQ(out, testing::CleanAudit(faces) + "\n" + faces.string() + " 246 0 [] True\n" + testing::CleanAudit(wire) +
                     "\n" + wire.string() + " 0 8 [" + std::to_string(NS + 1) + "] True\n");
}

TEST_F(ExportTest, WireFrameRunsFromTheLastChineAndStation) {
  const std::vector<std::string> lines = SplitLines(WriteWireFrameDXFText(d));
  const int NS = d.NumStations;
  ASSERT_EQ(int(lines.size()), 116 + 4 * 2 * (16 + 14 * (NS + 1) + 2) + 4);
  EXPECT_EQ(lines[1], "Plankora - 3D WIREFRAME DXF");
  // First polyline: chine 4 (the keel), stations from the last to 0, on the
  // negative-Y side; its first vertex is the stern point.
  EXPECT_EQ(lines[116 + 1], "POLYLINE");
  EXPECT_EQ(lines[116 + 16 + 7], " 200");
  // The sheer's half-breadth at midship: -12 on the first polyline of chine 2
  // and 12 on the second.
  const int perLine = 16 + 14 * (NS + 1) + 2;
  const int chine2 = 116 + 2 * perLine * 2;
  const int mid = NS / 2;
  EXPECT_EQ(lines[chine2 + 16 + 14 * (NS - mid) + 9], "-12");
  EXPECT_EQ(lines[chine2 + perLine + 16 + 14 * (NS - mid) + 9], " 12");
  // A design without chines: the frame alone.
  d.NumChines = 0;
  EXPECT_EQ(SplitLines(WriteWireFrameDXFText(d)).size(), 120u);
}

}  // namespace
}  // namespace plankora
