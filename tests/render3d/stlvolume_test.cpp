// The Data window's Total Volume against the volume of the closed STL, on
// every hull the wizard writes. Total Volume closes each section straight
// across at its top chine's height; the STL closes the first chine of panel 1
// with its centre-line cap, which runs down to the centre line at the water
// line. The two volumes differ by the space between those two closings and by
// nothing else: a recessed cockpit's well below its rim, an open hull's top.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "../scratch_dir.h"
#include "../wizard/hullgen_fixture.h"
#include "export/stl.h"
#include "geometry/sections.h"
#include "hydrostatics/calculations.h"
#include "model/designfile.h"
#include "render3d/mesh.h"
#include "wizard/generators.h"
#include "wizard/wizardload.h"

namespace plankora {
namespace {

using Corner = std::array<double, 3>;

struct Solid {
  bool Closed = false;  // every edge held by two facets running opposite ways
  double Volume = 0;    // cubic inches
};

// The facets of an STL text, read back as a reader of the file sees them, and
// the volume they enclose: the signed tetrahedra from the origin to each
// facet (divergence theorem), which is the solid's volume when it is closed
// and its facets run counter-clockwise seen from outside.
Solid SolidOf(const std::string& text) {
  std::istringstream in(text);
  std::string word;
  std::vector<Corner> corners;
  std::map<std::pair<Corner, Corner>, int> edges;
  Solid s;
  while (in >> word) {
    if (word != "vertex") continue;
    Corner k;
    in >> k[0] >> k[1] >> k[2];
    corners.push_back(k);
    if (corners.size() < 3) continue;
    const Corner &a = corners[0], &b = corners[1], &c = corners[2];
    s.Volume += (a[0] * (b[1] * c[2] - b[2] * c[1]) - a[1] * (b[0] * c[2] - b[2] * c[0]) +
                 a[2] * (b[0] * c[1] - b[1] * c[0])) /
                6;
    for (int i = 0; i < 3; ++i) ++edges[{corners[i], corners[(i + 1) % 3]}];
    corners.clear();
  }
  s.Closed = !edges.empty();
  for (const auto& [e, n] : edges) {
    const auto back = edges.find({e.second, e.first});
    if (back == edges.end() || back->second != n) s.Closed = false;
  }
  return s;
}

// The space between the two closings, both sides, cubic inches. At a point c
// of panel 1's first chine the section closed across at c's height and the
// section closed by the cap from c to the centre line at the water line
// differ by the triangle (centre line at c's height, c, centre line at the
// water line): half-breadth × (height − water line) / 2 on each side. Summed
// along the points of that chine in the strip that the cap joins, by
// trapezoids; points on the centre plane add nothing.
double CapShare(const Design& d, const RenderMesh& m) {
  const std::vector<Point3D>& strip = m.PanelStripPoints[1];
  const double wl = d.WaterLevel / d.LengthScale;
  auto both = [wl](const Point3D& c) { return c.Z * (c.Y - wl); };
  double v = 0;
  for (int k = 3; k + 2 <= m.PanelStripCounts[1]; k += 2)
    v += (both(strip[k - 2]) + both(strip[k])) / 2 * (strip[k].X - strip[k - 2].X);
  return v * d.LengthScaleCubed;
}

struct Style {
  int Code;
  DeckOption Deck;
  DeckOrigin Origin;
  int Stern;    // 0 pointed, 1 transom
  bool Capped;  // the cap leaves out more than 1 % of the volume
};

// Every deck-style code the wizard finishes with (its bow is always pointed),
// and the open hulls of "No Deck".
const Style kStyles[] = {
    {0, DeckOption::CoveredDeck, DeckOrigin::Centerline, 0, false},
    {1, DeckOption::CoveredDeck, DeckOrigin::Edge, 0, false},
    {2, DeckOption::CoveredEnds, DeckOrigin::Centerline, 0, false},
    {3, DeckOption::CoveredEnds, DeckOrigin::Edge, 0, false},
    {6, DeckOption::NoDeck, DeckOrigin::Centerline, 0, true},
    {7, DeckOption::OneCockpit, DeckOrigin::Centerline, 0, false},
    {8, DeckOption::OneCockpit, DeckOrigin::Edge, 0, false},
    {9, DeckOption::CoveredDeck, DeckOrigin::Centerline, 1, false},
    {10, DeckOption::CoveredDeck, DeckOrigin::Edge, 1, false},
    {11, DeckOption::CoveredEnds, DeckOrigin::Centerline, 1, false},
    {12, DeckOption::CoveredEnds, DeckOrigin::Edge, 1, false},
    {15, DeckOption::NoDeck, DeckOrigin::Centerline, 1, true},
    {16, DeckOption::OneCockpit, DeckOrigin::Centerline, 1, false},
    {17, DeckOption::OneCockpit, DeckOrigin::Edge, 1, false},
    {701, DeckOption::OneRecessedCockpit, DeckOrigin::Centerline, 0, true},
    {801, DeckOption::OneRecessedCockpit, DeckOrigin::Edge, 0, true},
    {1601, DeckOption::OneRecessedCockpit, DeckOrigin::Centerline, 1, true},
    {1701, DeckOption::OneRecessedCockpit, DeckOrigin::Edge, 1, true},
};

TEST(StlVolume, TotalVolumeIsTheClosedFilesVolumeAndWhatTheCapLeavesOut) {
  const std::filesystem::path dir = testing::ScratchDir("plankora_stlvolume");
  std::filesystem::create_directories(dir);
  for (const Style& st : kStyles) {
    SCOPED_TRACE(st.Code);
    // The finish step's file at the deck page's defaults, opened as the
    // wizard opens it and meshed as the 3D window meshes it.
    WizardState s = testing::DeckPageFor(st.Code, st.Deck, st.Origin, st.Stern, 2, 3);
    const std::filesystem::path path = dir / ("Design " + std::to_string(st.Code) + ".pko");
    const GeneratorResult g = RunWizardGenerator(s, Design{}, path);
    ASSERT_TRUE(g.ok()) << g.Reason;
    Design d;
    DesignReadOptions wizard;
    wizard.Versions.assign(std::begin(kWizardLoadVersions), std::end(kWizardLoadVersions));
    ASSERT_TRUE(ReadDesign(path, d, wizard).ok());
    ApplyWizardLoadFixups(d);
    d.DesignOpen = -1;
    GetCalculations(d);
    const double total = d.Hydro.TotalVolume;
    ASSERT_GT(total, 0);

    makesectionsWITHVERTICES(d);
    RenderMesh m;
    ASSERT_TRUE(InitKayakVerts(d, MeshSettings{}, m));
    const Solid file = SolidOf(WriteSTLText(d, m));
    ASSERT_TRUE(file.Closed);
    const double cap = CapShare(d, m);
    EXPECT_NEAR(file.Volume + cap, total, 0.01 * total) << "file " << file.Volume << ", cap " << cap;
    EXPECT_EQ(cap > 0.01 * total, st.Capped) << "file " << file.Volume << ", cap " << cap << ", total " << total;
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace plankora
