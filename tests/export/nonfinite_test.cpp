// No writer puts a number that is not finite into a file. full.pko with one
// control vertex moved out to -1e308 still develops, cuts its plates and
// meshes, but its outlines, sections and mesh then hold NaN and infinities:
// every writer refuses such a text with its reason, writes nothing and keeps
// an earlier file whole, while the design as it was writes every file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "../plans/plans_hulls.h"
#include "../scratch_dir.h"
#include "export/dxf3d.h"
#include "export/offsets.h"
#include "export/panelexports.h"
#include "export/stl.h"
#include "model/designfile.h"
#include "plans/development.h"
#include "render3d/mesh.h"
#include "runtime/textfile.h"

namespace plankora {
namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// full.pko developed and meshed, with every part inside the tiled area; with
// `far`, control vertex 30 lies at Y = -1e308 first.
struct Developed {
  Design d;
  RenderMesh mesh;
  explicit Developed(bool far) {
    EXPECT_TRUE(planshulls::OpenFixture("full.pko", d));
    if (far) d.Vertices[30].Position.Y = -1e308;
    makesectionsWITHVERTICES(d);
    EXPECT_TRUE(DevelopPanels(d).Ok);
    d.TileAreaCorner1 = {-500, -500};
    d.TileAreaCorner2 = {500, 500};
    EXPECT_EQ(PanelExportProblem(d), "");
    EXPECT_TRUE(InitKayakVerts(d, MeshSettings{}, mesh));
  }
};

SheetChecks Everything() {
  SheetChecks c;
  c.DeckPlates = c.HullPlates = c.MirrorDeckPlates = c.MirrorHullPlates = true;
  c.Bulkheads = c.Transoms = c.CenterLineProfile = true;
  return c;
}

// One writer: writes the design's file to the path and answers why it did
// not (empty when it did).
struct Writer {
  const char* name;
  std::function<std::string(const Developed&, const fs::path&)> write;
};

std::string Export(const fs::path& path, const std::function<std::string()>& make) {
  return WriteExportText(path, make);
}

const Writer kWriters[] = {
    {"panels DXF",
     [](const Developed& m, const fs::path& p) { return Export(p, [&] { return ExportPanelDXFText(m.d, Everything()); }); }},
    {"DXF of lines", [](const Developed& m, const fs::path& p) { return Export(p, [&] { return Export2DDXFText(m.d); }); }},
    {"SVG",
     [](const Developed& m, const fs::path& p) {
       return Export(p, [&] { return ExportPanelSVGText(m.d, Everything(), SvgOptions{}); });
     }},
    {"offsets in decimal inches",
     [](const Developed& m, const fs::path& p) {
       return Export(p, [&] { return ExportOffsetsText(m.d, OffsetUnits::Decimals); });
     }},
    {"offsets in sixteenths",
     [](const Developed& m, const fs::path& p) {
       return Export(p, [&] { return ExportOffsetsText(m.d, OffsetUnits::Fractions); });
     }},
    {"offsets in centimetres",
     [](const Developed& m, const fs::path& p) {
       return Export(p, [&] { return ExportOffsetsText(m.d, OffsetUnits::MetricDecimals); });
     }},
    {"STL", [](const Developed& m, const fs::path& p) { return Export(p, [&] { return WriteSTLText(m.d, m.mesh); }); }},
    {"3D DXF of faces",
     [](const Developed& m, const fs::path& p) { return Export(p, [&] { return WriteModelDXFText(m.d, m.mesh); }); }},
    {"3D DXF of wires",
     [](const Developed& m, const fs::path& p) { return Export(p, [&] { return WriteWireFrameDXFText(m.d); }); }},
    {"design file",
     [](const Developed& m, const fs::path& p) {
       std::string reason;
       return WriteDesignFile(p, m.d, DesignFileForm::V141, &reason) ? std::string() : reason;
     }},
};

TEST(NonFiniteNumbers, EveryWriterRefusesThemAndKeepsTheEarlierFile) {
  const fs::path dir = testing::ScratchDir("plankora-nonfinite");
  fs::create_directories(dir);
  const Developed sound(false), far(true);
  for (const Writer& w : kWriters) {
    SCOPED_TRACE(w.name);
    const fs::path path = dir / "file";
    std::ofstream(path) << "earlier";
    EXPECT_EQ(w.write(sound, path), "");
    const std::string written = ReadAll(path);
    EXPECT_EQ(written.find("NaN"), std::string::npos);
    EXPECT_EQ(written.find("Infinity"), std::string::npos);
    std::ofstream(path) << "earlier";
    const std::string why = w.write(far, path);
    EXPECT_NE(why, "");
    // The design file names the first line it cannot store: the vertex itself, beyond any hull.
    EXPECT_TRUE(why.find(kNotFiniteReason) != std::string::npos || why.find("is not a number") != std::string::npos ||
                why.find("beyond any hull") != std::string::npos)
        << why;
    EXPECT_EQ(ReadAll(path), "earlier");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1) << "a temporary file is left";
  }
  fs::remove_all(dir);
}

}  // namespace
}  // namespace plankora
