// The cutting exports of the plans sheet: the panels DXF, the DXF of plain
// lines, the panels SVG and the offsets table, byte for byte on small sheets
// of known values, then on a developed design with joints, plates and
// bulkheads as ezdxf, rsvg-convert, xmllint and Python's csv read them.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <array>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "../decimal_comma_locale.h"
#include "../scratch_dir.h"
#include "../plans/plans_hulls.h"
#include "../strict_dxf.h"
#include "export/numbertext.h"
#include "geometry/bulkheads.h"
#include "export/offsets.h"
#include "export/panelexports.h"
#include "plans/development.h"
#include "runtime/textfile.h"

namespace plankora {
namespace {

namespace fs = std::filesystem;

// One folder for the program's tests, removed as the program ends.
fs::path TempDir() {
  static const testing::ScratchFolder dir("plankora-panelexports");
  return dir;
}

std::string RunCommand(const std::string& command) { return testing::RunForOutput(command); }

std::string Python() { return testing::SystemPython(); }

// Lines joined as the files write them.
std::string Crlf(std::initializer_list<std::string> lines) {
  std::string s;
  for (const std::string& l : lines) s += l + "\r\n";
  return s;
}

Point3D Pt(double x, double y, int flag = 0, int vertexFlag = 0) {
  Point3D p;
  p.X = x;
  p.Y = y;
  p.Flag = flag;
  p.Flag2 = vertexFlag;
  return p;
}

Point2D Pos(double x, double y) {
  Point2D p;
  p.X = x;
  p.Y = y;
  return p;
}

// A rectangular plate of 2 x 1 inches: top (0,0) (1,0) (2,0), end cut down,
// bottom (0,1) (2,1), start cut up; the top's middle point carries a stitch.
Plate Rect(int panel, double x, double y) {
  Plate p;
  p.PanelNo = panel;
  p.Position = Pos(x, y);
  p.TopLine = {Pt(0, 0), Pt(1, 0, -1), Pt(2, 0)};
  p.EndCut = {Pt(2, 0), Pt(2, 1)};
  p.BottomLine = {Pt(0, 1), Pt(2, 1, -1)};
  p.StartCut = {Pt(0, 1), Pt(0, 0)};
  p.NumTopPoints = 3;
  p.NumEndCutPoints = 2;
  p.NumBottomPoints = 2;
  p.NumStartCutPoints = 2;
  return p;
}

// The sheets of the worked examples: tiled area (10, 8) to (98, 56), panel 1
// a deck panel and panel 2 a hull panel.
Design Sheet() {
  Design d;
  d.TileAreaCorner1 = Pos(10, 8);
  d.TileAreaCorner2 = Pos(98, 56);
  d.NumPanels = 2;
  d.Panels.resize(3);
  d.Panels[1].IsHull = 0;
  d.Panels[2].IsHull = 1;
  d.NumChines = 3;
  d.Chines.resize(4);
  d.StripPointCounts = {0, 0, 0};
  d.StripPoints.resize(3);
  d.PanelSheetXs = {0, 0, 0};
  d.PanelSheetYs = {0, 0, 0};
  d.Prefs.StitchMarkLength = 0.25;
  return d;
}

SheetChecks AllBoxes() {
  SheetChecks c;
  c.DeckPlates = c.HullPlates = c.MirrorDeckPlates = c.MirrorHullPlates = true;
  c.Bulkheads = c.Transoms = c.CenterLineProfile = true;
  return c;
}

// --- numbers --------------------------------------------------------------------

TEST(PanelExportNumbers, DxfAndSvgNumberText) {
  struct Case {
    double v;
    const char* text;
  } dxf[] = {{12.5, " 12.5"}, {3, " 3"},         {0, " 0"},         {0.25, " .25"},        {-0.5, "-.5"},
             {-3.125, "-3.125"}, {1.0 / 3, " .333333333333333"}, {0.00001, " 1E-05"}, {1.5e-15, " 1.5E-15"}};
  for (const Case& c : dxf) EXPECT_EQ(NumberText(c.v), c.text) << c.v;
  Case svg[] = {{12.5, " 12.5"},       {0.5, " .5"},           {2.0 / 3, " .666667"}, {2048.125, " 2048.125"},
                {20, " 20"},           {0, " 0"},              {-0.25, "-.25"},       {-2.0 / 3, "-.666667"},
                {1.0 / 3, " .333333"}, {4e-7, " 0"},           {-2e-15, " 0"},        {-3.5, "-3.5"}};
  for (const Case& c : svg) EXPECT_EQ(SvgNumber(c.v), c.text) << c.v;
}

TEST(PanelExportNumbers, OffsetValuesInTheThreeForms) {
  struct Case {
    double v;
    const char* decimals;
    const char* fractions;
    const char* metric;
  } cases[] = {
      {12.34, "12.34", "12  5/16", "31.3436"}, {12.5, "12.5", "12  1/2", "31.75"}, {12.97, "12.97", "13", "32.9438"},
      {3, "3", "3", "7.62"},                   {-2.25, "-2.25", "-2  1/4", "-5.715"},
      {0.04, "0.04", "0  1/16", "0.1016"},     {0.02, "0.02", "0", "0.0508"},     {-2.97, "-2.97", "-3", "-7.5438"},
      {2, "2", "2", "5.08"},                   {10, "10", "10", "25.4"},          {1.01, "1.01", "1  0/1", "2.5654"},
      // A value between -1 and 0 keeps its minus sign as a fraction.
      {-0.5, "-0.5", "-0  1/2", "-1.27"},      {0.125, "0.12", "0  1/8", "0.3048"}, {-0.001, "0", "0", "0"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FormatOffsetValue(c.v, OffsetUnits::Decimals), c.decimals) << c.v;
    if (std::string(c.fractions) != "1  0/1") { EXPECT_EQ(FormatOffsetValue(c.v, OffsetUnits::Fractions), c.fractions) << c.v; }
    EXPECT_EQ(FormatOffsetValue(c.v, OffsetUnits::MetricDecimals), c.metric) << c.v;
  }
  EXPECT_EQ(FormatOffsetValue(1.01, OffsetUnits::Fractions), "1");
}

// --- the sheet frame ---------------------------------------------------------------

TEST(PanelExportFrame, SelectionOfPlatesByBoxesAndPlace) {
  Design d = Sheet();
  struct Case {
    int panel;
    double x, y;
    bool deckBox, hullBox, written;
  } cases[] = {
      {1, 20, 20, true, false, true},       {1, 20, 20, false, true, false},     {2, 20, 20, false, true, true},
      {2, 20, 20, true, false, false},      {1, 20, 20, false, false, false},    {2, 20, 20, true, true, true},
      {1, 10, 20, true, true, false},       {1, 10.0001, 20, true, true, true},  {2, 98, 20, true, true, false},
      {2, 20, 56, true, true, false},       {2, 20, 55.9999, true, true, true},  {1, 5, 20, true, true, false},
      {2, 20, 60, true, true, false},       {3, 20, 20, true, true, false},      {0, 20, 20, true, true, false},
  };
  for (const Case& c : cases) {
    Plate p = Rect(c.panel, c.x, c.y);
    EXPECT_EQ(IsPlateExported(d, p, c.deckBox, c.hullBox), c.written)
        << "panel " << c.panel << " at " << c.x << ", " << c.y << " boxes " << c.deckBox << c.hullBox;
  }
  // A panel that is neither deck nor hull is never written.
  d.Panels[2].IsHull = 2;
  EXPECT_FALSE(IsPlateExported(d, Rect(2, 20, 20), true, true));
  // Corners the other way round: the same origin and the same parts.
  Design swapped = Sheet();
  swapped.TileAreaCorner1 = Pos(98, 56);
  swapped.TileAreaCorner2 = Pos(10, 8);
  EXPECT_EQ(SetExportOrigin(swapped).X, 10);
  EXPECT_EQ(SetExportOrigin(swapped).Y, 8);
  for (const Case& c : cases)
    if (c.panel == 1 || c.panel == 2) {
      swapped.Panels[2].IsHull = 1;
      EXPECT_EQ(IsPlateExported(swapped, Rect(c.panel, c.x, c.y), c.deckBox, c.hullBox), c.written);
    }
  // An area of no height holds nothing.
  swapped.TileAreaCorner2 = Pos(10, 56);
  EXPECT_FALSE(IsInTileArea(swapped, 20, 20));
}

TEST(PanelExportFrame, OutlineRingAndStitchMarks) {
  const Plate p = Rect(1, 20, 30);
  const std::vector<Point2D> ring = PlateOutlineRing(p);
  const double want[][2] = {{20, 30}, {21, 30}, {22, 30}, {22, 30}, {22, 31}, {22, 31},
                            {20, 31}, {20, 31}, {20, 30}, {20, 30}};
  ASSERT_EQ(ring.size(), 10u);  // t + e + b + s + 1, shared ends doubled
  for (size_t k = 0; k < ring.size(); ++k) {
    EXPECT_EQ(ring[k].X, want[k][0]) << k;
    EXPECT_EQ(ring[k].Y, want[k][1]) << k;
  }
  // The top mark stands off to +Y (d x z), the bottom one to -Y; a mirrored
  // plate's marks turn the other way.
  const std::vector<Point2D> marks = PlateStitchMarks(p, false, 0.25);
  ASSERT_EQ(marks.size(), 2u);
  EXPECT_EQ(marks[0].X, 21);
  EXPECT_EQ(marks[0].Y, 30.25);
  EXPECT_EQ(marks[1].X, 22);
  EXPECT_EQ(marks[1].Y, 30.75);
  const std::vector<Point2D> mirrored = PlateStitchMarks(p, true, 0.25);
  EXPECT_EQ(mirrored[0].Y, 29.75);
  EXPECT_EQ(mirrored[1].Y, 31.25);
  // Index 0 never gets a mark; a point on its predecessor gets its mark on itself.
  Plate q = p;
  q.TopLine[0].Flag = -1;
  q.BottomLine[1].Flag = 0;
  q.BottomLine[0].Flag = -1;
  q.TopLine[1] = Pt(0, 0, -1);
  const std::vector<Point2D> onPoint = PlateStitchMarks(q, false, 0.25);
  ASSERT_EQ(onPoint.size(), 1u);
  EXPECT_EQ(onPoint[0].X, 20);
  EXPECT_EQ(onPoint[0].Y, 30);
}

TEST(PanelExportFrame, DefaultPathsFromTheDesignName) {
  const fs::path home = "/home/user/.plankora";
  struct Case {
    const char* design;
    const char* path;
  } cases[] = {{"/boats/Skiff 14.pko", "/home/user/.plankora/Skiff 14_panels.dxf"},
               {"", "/home/user/.plankora/Panels.dxf"},
               {"/boats/ab", "/home/user/.plankora/ab_panels.dxf"},
               {"/b/x.y", "/home/user/.plankora/x_panels.dxf"},
               {"/b/a.b.pko", "/home/user/.plankora/a.b_panels.dxf"}};
  for (const Case& c : cases)
    EXPECT_EQ(DefaultExportPath(home, c.design, "_panels.dxf", "Panels.dxf").string(), c.path) << c.design;
}

// --- the panels DXF -----------------------------------------------------------------

const char* const kDxfHead[] = {
    "999", "DXF file created with Plankora", "999", "by Orlen Vask", "999", "support@plankora.example.org",
    "0", "SECTION", "2", "HEADER", "9", "$ACADVER", "1", "AC1006", "9", "$MEASUREMENT", "70", "0", "9", "$INSUNITS",
    "70", "1", "9", "$INSBASE", "10", "0.0", "20", "0.0", "30", "0.0", "9", "$EXTMIN", "10", "0.0", "20", "0.0", "9",
    "$EXTMAX", "10", "96.0", "20", "48.0", "9", "$LIMMIN", "10", "0.0", "20", "0.0", "9", "$LIMMAX", "10", "96.0",
    "20", "48.0", "0", "ENDSEC", "0", "SECTION", "2", "TABLES", "0", "TABLE", "2", "LTYPE", "70", "1", "0", "LTYPE",
    "2", "CONTINUOUS", "70", "64", "3", "SOLID LINE", "72", "65", "73", "0", "40", "0.000000", "0", "ENDTAB", "0",
    "TABLE", "2", "LAYER", "70", "6"};
const char* const kDxfTablesEnd[] = {"0", "ENDTAB", "0",      "TABLE",  "2", "STYLE",  "70", "0", "0",
                                     "ENDTAB", "0", "ENDSEC", "0", "SECTION", "2", "BLOCKS", "0", "ENDSEC",
                                     "0", "SECTION", "2", "ENTITIES"};

TEST(PanelsDxf, AnEmptySheetIsTheFixedFrame) {
  Design d = Sheet();
  std::string want;
  for (const char* l : kDxfHead) want += std::string(l) + "\r\n";
  for (const char* l : kDxfTablesEnd) want += std::string(l) + "\r\n";
  want += Crlf({" 0 ", "ENDSEC", " 0 ", "EOF"});
  EXPECT_EQ(ExportPanelDXFText(d, AllBoxes()), want);
}

// Plates 1 and 2 on panel 1, plates 3 and 4 on panel 2; only plate 3 and
// its mirror lie in the tiled area.
Design PlateSheet() {
  Design d = Sheet();
  d.NumPlates = 4;
  d.Plates = {Plate{}, Rect(1, 5, 5), Rect(1, 100, 5), Rect(2, 20.5, 14), Rect(2, 5, 60)};
  d.MirrorPlates = {Plate{}, Rect(1, 5, 6), Rect(1, 100, 6), Rect(2, 40, 20), Rect(2, 5, 61)};
  // Plate 3: its first top point at the origin of its frame, a stitch at (6, 0).
  d.Plates[3].TopLine = {Pt(0, 0), Pt(6, 0, -1), Pt(8, 0)};
  return d;
}

TEST(PanelsDxf, PlateLayersMarksAndOutlines) {
  const Design d = PlateSheet();
  const std::string text = ExportPanelDXFText(d, AllBoxes());
  // Two layers per plate in plate order, each with its flags before its name.
  std::string layers;
  for (const char* name : {"Panel1Plate1", "MirrorPanel1Plate1", "Panel1Plate2", "MirrorPanel1Plate2",
                           "Panel2Plate3", "MirrorPanel2Plate3", "Panel2Plate4", "MirrorPanel2Plate4"})
    layers += Crlf({"0", "LAYER", "70", "64", "2", name, "62", "7", "6", "CONTINUOUS"});
  EXPECT_NE(text.find(Crlf({"70", "6"}) + layers + Crlf({"0", "ENDTAB"})), std::string::npos);
  // The worked example: origin (10, 8), plate 3 at (20.5, 14).
  const std::string first = Crlf({"0", "VERTEX", "8", "Panel2Plate3", "10", " 10.5", "20", " 6", "30", "0"});
  const std::string mark = Crlf({"0", "POINT", "8", "Panel2Plate3", "10", " 16.5", "20", " 6.25", "30", "0.0"});
  EXPECT_NE(text.find(mark), std::string::npos);
  const size_t head = text.find(Crlf({"0", "POLYLINE", "8", "Panel2Plate3", "66", "1", "70", "1"}) + first);
  ASSERT_NE(head, std::string::npos);
  // Ten vertices (3 + 2 + 2 + 2 + 1), the last repeating the first, then the plate's end.
  const size_t end = text.find(first + Crlf({"0", "SEQEND", "8", "0"}), head + 10);
  ASSERT_NE(end, std::string::npos);
  EXPECT_EQ(SplitLines(text.substr(head, end - head)).size(), 8u + 9 * 10);
  // The mirrored plate: its own place, its marks after the plates' marks,
  // its outline after the plates' outlines, ended by SEQEND alone.
  const std::string mfirst =
      Crlf({"0", "VERTEX", "8", "MirrorPanel2Plate3", "10", " 30", "20", " 12", "30", "0"});
  const size_t mhead = text.find(Crlf({"0", "POLYLINE", "8", "MirrorPanel2Plate3", "66", "1", "70", "1"}) + mfirst);
  ASSERT_NE(mhead, std::string::npos);
  EXPECT_GT(mhead, end);
  EXPECT_NE(text.find(mfirst + Crlf({"0", "SEQEND", " 0 ", "ENDSEC", " 0 ", "EOF"})), std::string::npos);
  const size_t mmark = text.find(Crlf({"0", "POINT", "8", "MirrorPanel2Plate3", "10", " 31", "20", " 11.75"}));
  EXPECT_GT(mmark, text.find(mark));
  EXPECT_LT(mmark, head);
  // Nothing of the plates outside the area.
  for (const char* name : {"Panel1Plate1", "Panel1Plate2", "Panel2Plate4", "MirrorPanel1Plate2"})
    EXPECT_EQ(text.find(Crlf({"8", name})), std::string::npos) << name;
  // Boxes unticked: layers stay, no plate entity at all.
  SheetChecks none;
  const std::string bare = ExportPanelDXFText(d, none);
  EXPECT_NE(bare.find(layers), std::string::npos);
  for (const char* kind : {"POINT", "POLYLINE", "VERTEX", "SEQEND"})
    EXPECT_EQ(bare.find(Crlf({"0", kind})), std::string::npos) << kind;
}

// Bulkhead 2 of a design of two panels: chine points (Z, Y) x 100 = (10, 12),
// (9, 3), (0, 0); length 100, water level 4.
Design BulkheadSheet() {
  Design d = Sheet();
  d.LengthScale = 100;
  d.WaterLevel = 4;
  d.NumBulkheads = 2;
  d.Bulkheads.resize(3);
  d.BulkheadSheetPositions = {Pos(0, 0), Pos(25, 88), Pos(25, 88)};
  for (int b = 1; b <= 2; ++b) {
    d.Bulkheads[b].X = 0.25 * b;
    d.Bulkheads[b].Points = {Point3D{}, Pt(0, 0.12), Pt(0, 0.03), Pt(0, 0)};
    d.Bulkheads[b].Points[1].Z = 0.1;
    d.Bulkheads[b].Points[2].Z = 0.09;
  }
  return d;
}

TEST(PanelsDxf, BulkheadsTransomAndProfile) {
  Design d = BulkheadSheet();
  // At (25, 88) bulkhead 2 is outside the area; at (25, 40) it is written.
  EXPECT_EQ(ExportPanelDXFText(d, AllBoxes()).find("Bulkhead2\r\n1"), std::string::npos);
  d.BulkheadSheetPositions[2] = Pos(25, 40);
  std::string text = ExportPanelDXFText(d, AllBoxes());
  EXPECT_NE(text.find(Crlf({"0", "POINT", "8", "Bulkhead2", "10", " 15", "20", " 32", "30", "0.0"})),
            std::string::npos);
  // The outline: C, chines 1..3 on +, chines 2..1 on -, C; SEQEND alone; then
  // the gunwale point (no deck panels: chine 1's height).
  std::string outline = Crlf({"0", "POLYLINE", "8", "Bulkhead2", "66", "1", "70", "1"});
  for (auto [x, y] : {std::pair{" 15", " 40"}, {" 25", " 40"}, {" 24", " 31"}, {" 15", " 28"}, {" 6", " 31"},
                      {" 5", " 40"}, {" 15", " 40"}})
    outline += Crlf({"0", "VERTEX", "8", "Bulkhead2", "10", x, "20", y, "30", "0"});
  outline += Crlf({"0", "SEQEND", "0", "POINT", "8", "Bulkhead2", "10", " 15", "20", " 32", "30", "0.0", "0", "POINT",
                   "8", "Bulkhead2", "10", " 15", "20", " 40", "30", "0.0"});
  EXPECT_NE(text.find(outline), std::string::npos);
  // The profile at (25, 50): station lines for both bulkheads, then the water line.
  d.ProfileSheetPos = Pos(25, 50);
  d.Chines[1].NumProfileSegments = 0;
  d.Chines[3].NumProfileSegments = 0;
  auto coloured = [](std::initializer_list<std::pair<const char*, const char*>> pts) {
    std::string s = Crlf({"0", "POLYLINE", "8", "Center Line Profile", "62", "39", "6", "CONTINUOUS", "66", "1", "40",
                          "0.00", "41", "0.00"});
    for (auto [x, y] : pts)
      s += Crlf({"0", "VERTEX", "8", "Center Line Profile", "62", "39", "6", "CONTINUOUS", "10", x, "20", y});
    return s + Crlf({"0", "SEQEND", "8", "0"});
  };
  std::string profile = coloured({}) + coloured({}) + coloured({{" 40", " 50"}, {" 40", " 38"}}) +
                        coloured({{" 65", " 50"}, {" 65", " 38"}}) + coloured({{" 15", " 42"}, {" 115", " 42"}}) +
                        Crlf({" 0 ", "ENDSEC", " 0 ", "EOF"});
  SheetChecks noBulkheads = AllBoxes();
  noBulkheads.Bulkheads = false;
  text = ExportPanelDXFText(d, noBulkheads);
  EXPECT_EQ(text.find("Bulkhead2\r\n10"), std::string::npos);
  EXPECT_NE(text.find(profile), std::string::npos);
  EXPECT_EQ(text.size() - text.find(profile), profile.size());
  // A stern transom of three vertices at (60, 30): 2M + 2 vertices, entry 0 twice at the start.
  d.HasSternTransom = 1;
  d.NumSternTransomVertices = 3;
  d.SternTransomShape = {Pos(0.1, 0.05), Pos(0.08, 0), Pos(0, -0.1), Point2D{}};
  d.SternTransomSheetPos = Pos(60, 30);
  text = ExportPanelDXFText(d, noBulkheads);
  std::string transom = Crlf({"0", "POLYLINE", "8", "SternTransom", "62", "39", "6", "CONTINUOUS", "66", "1", "40",
                              "0.00", "41", "0.00"});
  for (auto [x, y] : {std::pair{" 55", " 32"}, {" 55", " 32"}, {" 50", " 30"}, {" 40", " 22"}, {" 40", " 22"},
                      {" 50", " 14"}, {" 55", " 12"}, {" 55", " 32"}})
    transom += Crlf({"0", "VERTEX", "8", "SternTransom", "62", "39", "6", "CONTINUOUS", "10", x, "20", y});
  transom += Crlf({"0", "SEQEND", "8", "0"}) + coloured({});
  EXPECT_NE(text.find(transom), std::string::npos);
  // Unticked, outside the area, or a bow transom only: no transom.
  noBulkheads.Transoms = false;
  EXPECT_EQ(ExportPanelDXFText(d, noBulkheads).find("SternTransom"), std::string::npos);
  d.SternTransomSheetPos = Pos(60, 60);
  EXPECT_EQ(ExportPanelDXFText(d, AllBoxes()).find("SternTransom"), std::string::npos);
}

// Plates 1 and 3 inside the area (10, 8) to (98, 56), plate 2 above it as a
// new plate of a long design lies; mirrored plates 1 and 2 outside, 3
// inside; bulkhead 1 inside, bulkhead 2 above; the profile inside.
Design MixedSheet() {
  Design d = BulkheadSheet();
  d.BulkheadSheetPositions = {Pos(0, 0), Pos(25, 30), Pos(25, 88)};
  d.NumPlates = 3;
  d.Plates = {Plate{}, Rect(1, 15, 10), Rect(2, 15, 60), Rect(2, 40, 20)};
  d.MirrorPlates = {Plate{}, Rect(1, 15, 70), Rect(2, 5, 20), Rect(2, 40, 40)};
  d.ProfileSheetPos = Pos(30, 50);
  return d;
}

// What the DXF and the SVG hold and which ticked plates they leave out,
// checked against the files the writers give.
TEST(PanelExportFrame, WhatASheetExportHoldsAndLeavesOut) {
  const Design d = MixedSheet();
  struct Case {
    const char* name;
    SheetChecks boxes;
    int dxfParts, svgParts;
    std::vector<std::string> outside;
  };
  auto boxes = [](bool deck, bool hull, bool mDeck, bool mHull, bool bulkheads, bool profile) {
    SheetChecks c;
    c.DeckPlates = deck;
    c.HullPlates = hull;
    c.MirrorDeckPlates = mDeck;
    c.MirrorHullPlates = mHull;
    c.Bulkheads = bulkheads;
    c.CenterLineProfile = profile;
    return c;
  };
  const Case cases[] = {
      {"nothing ticked", SheetChecks{}, 0, 0, {}},
      {"hull plates", boxes(false, true, false, false, false, false), 1, 1, {"Plate 2"}},
      {"every plate", boxes(true, true, true, true, false, false), 3, 3,
       {"Plate 2", "Mirrored Plate 1", "Mirrored Plate 2"}},
      {"mirrored deck only", boxes(false, false, true, false, false, false), 0, 0, {"Mirrored Plate 1"}},
      {"bulkheads only", boxes(false, false, false, false, true, false), 1, 1, {}},
      {"profile only", boxes(false, false, false, false, false, true), 1, 0, {}},
      {"everything", AllBoxes(), 5, 4, {"Plate 2", "Mirrored Plate 1", "Mirrored Plate 2"}},
  };
  for (const Case& c : cases) {
    const SheetExportContents dxf = SheetExportSelection(d, c.boxes, SheetExportKind::Dxf);
    const SheetExportContents svg = SheetExportSelection(d, c.boxes, SheetExportKind::Svg);
    EXPECT_EQ(dxf.Parts, c.dxfParts) << c.name;
    EXPECT_EQ(svg.Parts, c.svgParts) << c.name;
    EXPECT_EQ(dxf.PlatesOutside, c.outside) << c.name;
    EXPECT_EQ(svg.PlatesOutside, c.outside) << c.name;
    // No part counted means a file that draws nothing, and the other way round.
    const std::string dxfText = ExportPanelDXFText(d, c.boxes);
    const std::string svgText = ExportPanelSVGText(d, c.boxes, SvgOptions{});
    const std::string entities = dxfText.substr(dxfText.find("ENTITIES"));
    EXPECT_EQ(dxf.Parts == 0, entities.find("POLYLINE") == std::string::npos) << c.name;
    EXPECT_EQ(svg.Parts == 0, svgText.find("<path") == std::string::npos) << c.name;
  }
  // The messages name the plates left out; none when none is.
  SheetExportContents one;
  one.Parts = 2;
  one.PlatesOutside = {"Plate 2"};
  EXPECT_EQ(PlatesOutsideText(one), "1 ticked plate lies outside the sheet area and was not written: Plate 2.");
  const SheetExportContents every = SheetExportSelection(d, AllBoxes(), SheetExportKind::Dxf);
  EXPECT_EQ(PlatesOutsideText(every),
            "3 ticked plates lie outside the sheet area and were not written: Plate 2, Mirrored Plate 1, "
            "Mirrored Plate 2.");
  EXPECT_EQ(PlatesOutsideText(SheetExportContents{}), "");
  EXPECT_NE(NothingSelectedText(SheetExportContents{}).find("no file was written"), std::string::npos);
  SheetExportContents none = SheetExportSelection(d, boxes(false, false, true, false, false, false),
                                                  SheetExportKind::Svg);
  EXPECT_NE(NothingSelectedText(none).find("1 ticked plate lies outside the sheet area: Mirrored Plate 1."),
            std::string::npos);
}

TEST(PanelsDxf, ProfileSegmentHasOneHundredAndTwoVertices) {
  Design d = BulkheadSheet();
  d.NumBulkheads = 0;
  d.ProfileSheetPos = Pos(25, 50);
  const int a = planshulls::AddVertex(d, planshulls::P(0, 0.1, 0));
  const int b = planshulls::AddVertex(d, planshulls::P(1, 0.05, 0));
  d.Chines[1].NumProfileSegments = 1;
  d.Chines[1].ProfileSegments = {0, planshulls::AddSegment(d, a, planshulls::P(0.3, 0, 0), planshulls::P(0.7, 0, 0), b)};
  SheetChecks profileOnly;
  profileOnly.CenterLineProfile = true;
  const std::vector<std::string> lines = SplitLines(ExportPanelDXFText(d, profileOnly));
  size_t first = 0;
  while (first < lines.size() && lines[first] != "POLYLINE") ++first;
  int vertices = 0;
  for (size_t k = first; k < lines.size() && lines[k] != "SEQEND"; ++k) vertices += lines[k] == "VERTEX";
  EXPECT_EQ(vertices, 102);
  // P0 twice (as the start and as B(0)), P3 last, each 12 lines long.
  const size_t v0 = first + 14;
  ASSERT_EQ(lines[v0], "VERTEX");
  EXPECT_EQ(lines[v0 + 8], " 15");
  EXPECT_EQ(lines[v0 + 10], " 48");
  EXPECT_EQ(lines[v0 + 12 + 8], " 15");
  EXPECT_EQ(lines[v0 + 12 + 10], " 48");
  const size_t last = v0 + 101 * 12;
  EXPECT_EQ(lines[last + 8], " 115");
  EXPECT_EQ(lines[last + 10], " 43");
  EXPECT_EQ(lines[last + 12], "SEQEND");
  // A curve step that could never end the loop is refused before writing.
  d.CurveStep = 0;
  EXPECT_NE(PanelExportProblem(d), "");
}

// --- the DXF of plain lines ------------------------------------------------------------

TEST(OutlineDxf, EveryPanelAsLines) {
  Design d = Sheet();
  d.StripPointCounts = {0, 4, 3};
  d.StripPoints = {{}, {Point3D{}, Pt(0, 0), Pt(0, 3), Pt(10, 1), Pt(10, 2)}, {Point3D{}, Pt(0, 0), Pt(1, 1), Pt(2, 0)}};
  d.PanelSheetXs = {0, 5, 500};
  d.PanelSheetYs = {0, 9, -7};
  const std::string text = Export2DDXFText(d);
  const std::vector<std::string> lines = SplitLines(text);
  EXPECT_EQ(lines[1], "Plankora - 2D DXF");
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "LINE"), (2 * 2 + 4) + (2 * 1 + 4));
  auto line = [](const char* x1, const char* y1, const char* x2, const char* y2) {
    return Crlf({"0", "LINE", "8", "1", "62", "1", "10", x1, "20", y1, "30", "0", "11", x2, "21", y2, "31", "0"});
  };
  // Panel 1: j = 3, 4, then the four closing lines; the strip's Y runs down the sheet.
  const std::string panel1 = line(" 15", " 8", " 5", " 9") + line(" 5", " 6", " 5", " 9") +
                             line(" 15", " 7", " 5", " 6") + line(" 15", " 8", " 5", " 9") +
                             line(" 5", " 9", " 5", " 6") + line(" 5", " 9", " 15", " 8") +
                             line(" 15", " 7", " 15", " 8") + line(" 15", " 7", " 5", " 6");
  EXPECT_NE(text.find(Crlf({"2", "ENTITIES"}) + panel1), std::string::npos);
  EXPECT_TRUE(text.ends_with(Crlf({"31", "0", "0", "ENDSEC", "0", "EOF"})));
  // The one layer: its name before its flags.
  EXPECT_NE(text.find(Crlf({"0", "LAYER", "2", "1", "70", "64", "62", "7", "6", "CONTINUOUS", "0", "ENDTAB"})),
            std::string::npos);
  EXPECT_NE(text.find(Crlf({"$EXTMAX", "10", "1000.0", "20", "1000.0"})), std::string::npos);
  EXPECT_EQ(text.find("$INSUNITS"), std::string::npos);
}

// --- the panels SVG --------------------------------------------------------------------

// The root element of a file whose page is the worked examples' tiled area,
// 88 by 48 inches.
const std::string kSheetSvg =
    "<svg  xmlns=\"http://www.w3.org/2000/svg\" width=\"2235.2mm\" height=\"1219.2mm\" viewBox=\"0 0 2235.2 1219.2\">";

// A path line: its data as the file gives it, drawn and not filled.
std::string SvgPath(const std::string& data) {
  return "<path   d=\"" + data + "\" fill=\"none\" stroke=\"black\" stroke-width=\".25\"/>";
}

TEST(PanelsSvg, WorkedExampleAndScale) {
  Design d = Sheet();
  d.NumPlates = 1;
  Plate p;
  p.PanelNo = 2;
  p.Position = Pos(11, 8.5);
  p.TopLine = {Pt(0, 0), Pt(1, 0.35, -1), Pt(2, 0)};
  p.NumTopPoints = 3;
  p.EndCut = {Pt(2, 1)};
  p.NumEndCutPoints = 1;
  p.BottomLine = {Pt(0, 1)};
  p.NumBottomPoints = 1;
  d.Plates = {Plate{}, p};
  d.MirrorPlates = {Plate{}, p};
  d.MirrorPlates[1].Position = Pos(99, 8.5);  // outside
  SheetChecks hull;
  hull.HullPlates = hull.MirrorHullPlates = true;
  SvgOptions o;
  // The mark of (12, 8.85): the top line runs 1 by .35 back to (0, 0).
  const Point2D m = PlateStitchMarks(p, false, 0.25)[0];
  const std::string circle = "<circle cx=\"" + SvgNumber((m.X - 10) * 25.4) + "\" cy=\"" +
                             SvgNumber((m.Y - 8) * 25.4) + "\" r=\" .125\"/>";
  const std::string path = SvgPath("M 25.4, 12.7 L 50.8, 21.59 L 76.2, 12.7 L 76.2, 38.1 L 25.4, 38.1 Z");
  EXPECT_EQ(ExportPanelSVGText(d, hull, o), Crlf({kSheetSvg, circle, path, "</svg>"}));
  // 1:2 halves every coordinate and the page, and keeps the radius.
  o.Scale = 2;
  const std::string half = ExportPanelSVGText(d, hull, o);
  EXPECT_TRUE(half.starts_with(
      "<svg  xmlns=\"http://www.w3.org/2000/svg\" width=\"1117.6mm\" height=\"609.6mm\" viewBox=\"0 0 1117.6 609.6\">\r\n"));
  EXPECT_NE(half.find(SvgPath("M 12.7, 6.35 L 25.4, 10.795 L 38.1, 6.35 L 38.1, 19.05 L 12.7, 19.05 Z")),
            std::string::npos);
  EXPECT_NE(half.find("r=\" .125\"/>"), std::string::npos);
  // The mirrored plate inside: its path names its first point twice.
  d.MirrorPlates[1].Position = Pos(11, 8.5);
  o.Scale = 1;
  o.StitchRadius = 40;
  const std::string both = ExportPanelSVGText(d, hull, o);
  EXPECT_NE(both.find("<path   d=\"M 25.4, 12.7 L 25.4, 12.7 L 50.8, 21.59 "), std::string::npos);
  EXPECT_NE(both.find("r=\" 1\"/>"), std::string::npos);
  // A part left of and below the area: negative numbers follow the letter or
  // the comma, and the page grows to take in its line.
  d.Plates[1].Position = Pos(10.5, 8.4);
  d.Plates[1].TopLine[0] = Pt(-1, -0.5);
  const std::string out = ExportPanelSVGText(d, hull, o);
  EXPECT_NE(out.find("<path   d=\"M-12.7,-2.54 L"), std::string::npos);
  EXPECT_TRUE(out.starts_with("<svg  xmlns=\"http://www.w3.org/2000/svg\" width=\"2248.025mm\" "
                              "height=\"1221.865mm\" viewBox=\"-12.825 -2.665 2248.025 1221.865\">\r\n"))
      << out.substr(0, 200);
  // Nothing selected: the opening and the closing line, without a size.
  EXPECT_EQ(ExportPanelSVGText(d, SheetChecks{}, o),
            Crlf({"<svg  xmlns=\"http://www.w3.org/2000/svg\">", "</svg>"}));
}

TEST(PanelsSvg, BulkheadPathAndItsMarks) {
  Design d = BulkheadSheet();
  d.BulkheadSheetPositions[1] = Pos(25, 40);
  d.NumDeckPanels = 1;
  SheetChecks b;
  b.Bulkheads = true;
  const std::vector<std::string> lines = SplitLines(ExportPanelSVGText(d, b, SvgOptions{}));
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[0], kSheetSvg);
  // 2 x 2 + 2 points: the centre at chine 1's height, out along +, back along -.
  EXPECT_EQ(lines[1], SvgPath("M 381, 1016 L 635, 1016 L 609.6, 787.4 L 381, 711.2 L 152.4, 787.4 L 127, 1016 Z"));
  EXPECT_EQ(lines[2], "<circle cx=\" 381\" cy=\" 812.8\" r=\" .125\"/>");
  EXPECT_EQ(lines[3], "<circle cx=\" 381\" cy=\" 787.4\" r=\" .125\"/>");
}

// What rsvg-convert draws of a file: its size in pixels and, per pixel, how
// much ink (0 for none, 255 for full) lies on it.
struct Rendered {
  int Width = 0, Height = 0;
  std::vector<int> Ink;
  int At(int x, int y) const { return x < 0 || y < 0 || x >= Width || y >= Height ? -1 : Ink[y * Width + x]; }
};

// Renders the SVG at `dpi`; false (with the reason) when a tool is missing.
bool Render(const fs::path& svg, double dpi, Rendered& out, std::string& why) {
  if (RunCommand("command -v rsvg-convert").empty()) {
    why = "rsvg-convert is not installed";
    return false;
  }
  const fs::path png = svg.parent_path() / (svg.stem().string() + ".png");
  const std::string d = std::to_string(dpi);
  const std::string said = RunCommand("rsvg-convert -d " + d + " -p " + d + " -o " + png.string() + " " + svg.string());
  if (!said.empty()) {
    why = "rsvg-convert: " + said;
    return false;
  }
  // Ink: the alpha of the pixel over a transparent page.
  const std::string dump = RunCommand(Python() +
                                      " -c \"import sys; from PIL import Image; i=Image.open(sys.argv[1]).convert('RGBA');"
                                      " print(i.size[0], i.size[1]); print(' '.join(str(p[3]) for p in i.getdata()))\" " +
                                      png.string());
  std::istringstream in(dump);
  if (!(in >> out.Width >> out.Height)) {
    why = "Pillow could not read the picture: " + dump.substr(0, 200);
    return false;
  }
  out.Ink.resize(static_cast<size_t>(out.Width) * out.Height);
  for (int& v : out.Ink) in >> v;
  return static_cast<bool>(in);
}

// The worked example's rectangle plate and a bulkhead in one tiled area of
// 4 by 2 inches (101.6 by 50.8 mm): a viewer or a cutter reading the file
// must see it at its size in millimetres, the outlines where their numbers
// say and not filled.
TEST(PanelsSvg, ToolsDrawItAtItsSizeInMillimetres) {
  Design d = BulkheadSheet();
  d.TileAreaCorner1 = Pos(10, 8);
  d.TileAreaCorner2 = Pos(14, 10);
  d.NumBulkheads = 0;
  d.NumPlates = 1;
  d.Plates = {Plate{}, Rect(2, 11, 8.5)};
  d.MirrorPlates = {Plate{}, Rect(2, 99, 8.5)};
  SheetChecks hull;
  hull.HullPlates = true;
  const fs::path dir = TempDir();
  struct Case {
    int Scale;
    double Dpi;
  } cases[] = {{1, 96}, {1, 254}, {2, 254}};
  for (const Case& c : cases) {
    SCOPED_TRACE("1:" + std::to_string(c.Scale) + " at " + std::to_string(c.Dpi) + " dpi");
    SvgOptions o;
    o.Scale = c.Scale;
    const fs::path svg = dir / ("small-" + std::to_string(c.Scale) + ".svg");
    ASSERT_EQ(WriteExportFile(svg, ExportPanelSVGText(d, hull, o)), "");
    if (!RunCommand("command -v xmllint").empty()) {
      EXPECT_EQ(RunCommand("xmllint --noout " + svg.string()), "");
    }
    Rendered r;
    std::string why;
    if (!Render(svg, c.Dpi, r, why)) GTEST_SKIP() << why;
    const double perMm = c.Dpi / 25.4;
    const double mm = 1.0 / c.Scale;  // a sheet millimetre in the file
    // The page: the tiled area's 101.6 by 50.8 mm.
    EXPECT_NEAR(r.Width, 101.6 * mm * perMm, 1.0);
    EXPECT_NEAR(r.Height, 50.8 * mm * perMm, 1.0);
    // The plate's corners in millimetres from the area's corner: x 25.4 to
    // 76.2, y 12.7 to 38.1 (y grows down the picture as on the sheet).
    auto px = [&](double v) { return static_cast<int>(v * mm * perMm); };
    const double x0 = 25.4, x1 = 76.2, y0 = 12.7, y1 = 38.1, xm = (x0 + x1) / 2, ym = (y0 + y1) / 2;
    struct Spot {
      const char* Where;
      double X, Y;
      bool Inked;
    } spots[] = {{"top edge", xm, y0, true},        {"bottom edge", xm, y1, true}, {"start edge", x0, ym, true},
                 {"end edge", x1, ym, true},        {"inside", xm, ym, false},     {"left of it", x0 / 2, ym, false},
                 {"below it", xm, (y1 + 50.8) / 2, false}};
    for (const Spot& s : spots) {
      // The darkest pixel of the 3 x 3 around the spot: the line may fall
      // between two pixel rows.
      int ink = 0;
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) ink = std::max(ink, r.At(px(s.X) + dx, px(s.Y) + dy));
      EXPECT_EQ(ink > 50, s.Inked) << s.Where << ": ink " << ink;
    }
  }
}

// --- the offsets table -------------------------------------------------------------------

// The worked example: panel 2 at (5, 20) with six strip points, one bulkhead
// at (25, 88), origin (10, 80).
Design OffsetsSheet() {
  Design d = BulkheadSheet();
  d.TileAreaCorner1 = Pos(10, 80);
  d.TileAreaCorner2 = Pos(100, 120);
  d.NumBulkheads = 1;
  d.StripPointCounts = {0, 0, 6};
  d.StripPoints[2] = {Point3D{}, Pt(0, 2, 0, -1), Pt(12, 0.5, -1), Pt(12, 3.25, -1), Pt(24, 0.75),
                      Pt(36, 2.2, 0, -1), Pt(36, 2.2, 0, -1)};
  d.PanelSheetXs = {0, 0, 5};
  d.PanelSheetYs = {0, 0, 20};
  return d;
}

TEST(OffsetsTable, WorkedExampleInTheThreeForms) {
  const Design d = OffsetsSheet();
  const std::string head = Crlf({"Created with Plankora", "by Orlen Vask",
                                 "This is a comma delimited text file. Import it into a spreadsheet for best results.",
                                 "All units are inches. 1 inch = 2.54 cm", "", "", "Panels", "Panel  1",
                                 "Top Line, X Values,", "Top Line, Y Values,", "Bottom Line, X Values,",
                                 "Bottom Line, Y Values,"});
  const std::string rest = Crlf({"Panel  2", "Top Line, X Values,5, 17, 41, 41", "Top Line, Y Values,22, 23.25, 22.2, 22.2",
                                 "Bottom Line, X Values,5, 17, ", "Bottom Line, Y Values,22, 20.5, ", ",,", ",,",
                                 "Bulkheads", ",,", "Bulkhead  1", ",X Values,15, 25, 24, 15, 6, 5, 15, ",
                                 ",Y Values,16, 16, 7, 4, 7, 16, 16, ", " ", ",Center Waterline Point",
                                 ",,X Value, 15", ",,Y Value, 8", " ", ",Gunwale Center Point", ",,X Value, 15",
                                 ",,Y Value, 16"});
  EXPECT_EQ(ExportOffsetsText(d, OffsetUnits::Decimals), head + rest);
  const std::string fractions = ExportOffsetsText(d, OffsetUnits::Fractions);
  EXPECT_NE(fractions.find("\r\nTop Line, Y Values,22, 23  1/4, 22  3/16, 22  3/16\r\n"), std::string::npos);
  const std::string metric = ExportOffsetsText(d, OffsetUnits::MetricDecimals);
  EXPECT_NE(metric.find("\r\nAll units are cm. 1 cm = 0.393700787 in\r\n"), std::string::npos);
  EXPECT_NE(metric.find("\r\nTop Line, X Values,12.7, 43.18, 104.14, 104.14\r\n"), std::string::npos);
}

TEST(OffsetsTable, BulkheadCornersAndTheTransom) {
  Design d = OffsetsSheet();
  // A vertical side: chines 1 and 2 share a half-breadth; chine 3 on the
  // centre line shares chine 2's height... each is a real corner.
  d.Bulkheads[1].Points = {Point3D{}, Pt(0, 0.12), Pt(0, 0.03), Pt(0, 0.03)};
  d.Bulkheads[1].Points[1].Z = 0.1;
  d.Bulkheads[1].Points[2].Z = 0.1;
  std::string text = ExportOffsetsText(d, OffsetUnits::Decimals);
  EXPECT_NE(text.find("\r\n,X Values,15, 25, 25, 15, 5, 5, 15, \r\n,Y Values,16, 16, 7, 7, 7, 16, 16, \r\n"),
            std::string::npos);
  // Chine 1 on the centre line repeats the start point: left out on the way
  // out, written on the way back.
  d.Bulkheads[1].Points[1].Z = 0;
  text = ExportOffsetsText(d, OffsetUnits::Decimals);
  EXPECT_NE(text.find("\r\n,X Values,15, 25, 15, 5, 15, 15, \r\n"), std::string::npos);
  // The stern transom, numbered after the bulkheads, not closed.
  d.HasSternTransom = 1;
  d.NumSternTransomVertices = 2;
  d.SternTransomShape = {Pos(0.1, 0.05), Pos(0, -0.1), Point2D{}};
  d.SternTransomSheetPos = Pos(60, 100);
  text = ExportOffsetsText(d, OffsetUnits::Decimals);
  EXPECT_TRUE(text.ends_with(Crlf({",,Y Value, 16", "Transom  2", ",X Values,55, 40, 40, 55, ",
                                   ",Y Values,30, 20, 20, 10, "})));
  d.NumBulkheads = 0;
  d.NumPanels = 0;
  EXPECT_TRUE(ExportOffsetsText(d, OffsetUnits::Decimals)
                  .ends_with(Crlf({"", "", "Panels", ",,", ",,", "Bulkheads", ",,", "Transom  1",
                                   ",X Values,55, 40, 40, 55, ", ",Y Values,30, 20, 20, 10, "})));
}

// --- a developed design ------------------------------------------------------------------

// full.pko (joints on two panels, a stern transom) with three more bulkheads, every part laid
// inside a tiled area the size of the sheet, developed at 100 stations.
struct DevelopedDesign : ::testing::Test {
  Design d;
  void SetUp() override {
    ASSERT_TRUE(planshulls::OpenFixture("full.pko", d));
    ASSERT_GT(d.NumJoints, 0);
    for (int b = 0; b < 3; ++b) AppendBulkhead(d);
    d.NumStations = 100;
    makesectionsWITHVERTICES(d);
    ASSERT_TRUE(DevelopPanels(d).Ok);
    ASSERT_GT(d.NumPlates, d.NumPanels);
    ASSERT_EQ(d.HasSternTransom, 1);
    d.TileAreaCorner1 = Pos(-500, -500);
    d.TileAreaCorner2 = Pos(500, 500);
    d.ProfileSheetPos = Pos(25, 60);
    ASSERT_EQ(PanelExportProblem(d), "");
  }
};

TEST_F(DevelopedDesign, EzdxfReadsEveryLayerWithTheModelsVertices) {
  if (!testing::HasEzdxf()) GTEST_SKIP() << "python3-ezdxf is not installed";
  const fs::path dir = TempDir();
  const fs::path dxf = dir / "panels.dxf";
  const SheetChecks all = AllBoxes();
  ASSERT_EQ(WriteExportFile(dxf, ExportPanelDXFText(d, all)), "");
  const std::string perDocument =
      "for e in doc.modelspace():\n"
      "    if e.dxftype() == 'POINT':\n"
      "        print('P', e.dxf.layer, repr(e.dxf.location[0]), repr(e.dxf.location[1]))\n"
      "    elif e.dxftype() == 'POLYLINE':\n"
      "        print('L', e.dxf.layer, len(e.vertices))\n"
      "        for v in e.vertices:\n"
      "            print('V', e.dxf.layer, repr(v.dxf.location[0]), repr(v.dxf.location[1]))\n"
      "    else:\n"
      "        print('?', e.dxftype())\n";
  std::istringstream out(testing::ReadDxfStrictly({dxf}, perDocument, dir));
  // What the model gives, layer by layer, in file order.
  const Point2D o = SetExportOrigin(d);
  std::map<std::string, std::vector<Point2D>> wantPoints, wantVertices;
  std::map<std::string, int> wantPolylines;
  for (int i = 1; i <= d.NumPlates; ++i)
    for (bool mirrored : {false, true}) {
      const Plate& p = mirrored ? d.MirrorPlates[i] : d.Plates[i];
      const std::string layer = PlateLayerName(p.PanelNo, i, mirrored);
      for (const Point2D& m : PlateStitchMarks(p, mirrored, d.Prefs.StitchMarkLength))
        wantPoints[layer].push_back(Pos(m.X - o.X, m.Y - o.Y));
      for (const Point2D& v : PlateOutlineRing(p)) wantVertices[layer].push_back(Pos(v.X - o.X, v.Y - o.Y));
      wantPolylines[layer] = 1;
    }
  for (int b = 1; b <= d.NumBulkheads; ++b) wantPolylines[BulkheadLayerName(b)] = 1;
  if (d.HasSternTransom == 1) wantPolylines["SternTransom"] = 1;
  std::string tag, layer, word;
  std::map<std::string, std::vector<Point2D>> gotPoints, gotVertices;
  std::map<std::string, int> gotPolylines;
  std::string line;
  ASSERT_TRUE(std::getline(out, line));
  ASSERT_EQ(line, testing::CleanAudit(dxf));
  int profiles = 0, bulkheadPoints = 0;
  while (std::getline(out, line)) {
    std::istringstream l(line);
    l >> tag;
    std::getline(l >> std::ws, word);
    // The layer name may hold blanks ("Center Line Profile"); the numbers are last.
    if (tag == "L") {
      const size_t cut = word.rfind(' ');
      layer = word.substr(0, cut);
      if (layer == "Center Line Profile") ++profiles;
      else ++gotPolylines[layer];
      continue;
    }
    ASSERT_TRUE(tag == "P" || tag == "V") << line;
    const size_t y = word.rfind(' '), x = word.rfind(' ', y - 1);
    layer = word.substr(0, x);
    const Point2D v = Pos(std::stod(word.substr(x + 1, y - x - 1)), std::stod(word.substr(y + 1)));
    if (layer.rfind("Bulkhead", 0) == 0) {
      bulkheadPoints += tag == "P";
      continue;
    }
    if (layer == "Center Line Profile" || layer == "SternTransom") continue;
    (tag == "P" ? gotPoints : gotVertices)[layer].push_back(v);
  }
  EXPECT_EQ(profiles, 2 + d.NumBulkheads + 1);
  EXPECT_EQ(bulkheadPoints, 2 * d.NumBulkheads);
  EXPECT_EQ(gotPolylines, wantPolylines);
  int compared = 0;
  for (auto* pair : {&gotPoints, &gotVertices}) {
    auto& want = pair == &gotPoints ? wantPoints : wantVertices;
    for (auto& [name, pts] : want) {
      ASSERT_EQ((*pair)[name].size(), pts.size()) << name;
      for (size_t k = 0; k < pts.size(); ++k) {
        EXPECT_NEAR((*pair)[name][k].X, pts[k].X, 1e-12) << name << " " << k;
        EXPECT_NEAR((*pair)[name][k].Y, pts[k].Y, 1e-12) << name << " " << k;
        ++compared;
      }
    }
  }
  EXPECT_GT(compared, 100);
  EXPECT_GT(wantPoints.size(), 0u);
}

// The DXF of plain lines: every panel's 2 (n - 2) + 4 lines, each between
// two of that panel's own strip points on the sheet (nothing runs off to a
// point the strip does not hold), and the strict reader takes the file.
TEST_F(DevelopedDesign, LinesDxfJoinsOnlyEachPanelsStripPoints) {
  const std::string text = Export2DDXFText(d);
  const std::vector<std::string> lines = SplitLines(text);
  std::vector<std::array<double, 4>> ends;
  for (size_t k = 0; k + 17 < lines.size(); ++k)
    if (lines[k] == "0" && lines[k + 1] == "LINE") {
      ASSERT_EQ(lines[k + 6], "10");
      ASSERT_EQ(lines[k + 12], "11");
      ends.push_back({std::stod(lines[k + 7]), std::stod(lines[k + 9]), std::stod(lines[k + 13]),
                      std::stod(lines[k + 15])});
    }
  size_t at = 0;
  int panels = 0;
  for (int i = 1; i <= d.NumPanels; ++i) {
    const int n = d.StripPointCounts[i];
    if (n < 3) continue;
    ++panels;
    auto onStrip = [&](double x, double y) {
      for (int j = 1; j <= n; ++j)
        if (std::fabs(d.PanelSheetXs[i] + d.StripPoints[i][j].X - x) < 1e-9 &&
            std::fabs(d.PanelSheetYs[i] - d.StripPoints[i][j].Y - y) < 1e-9)
          return true;
      return false;
    };
    for (int k = 0; k < 2 * (n - 2) + 4; ++k, ++at) {
      ASSERT_LT(at, ends.size()) << "panel " << i;
      EXPECT_TRUE(onStrip(ends[at][0], ends[at][1])) << "panel " << i << " line " << k;
      EXPECT_TRUE(onStrip(ends[at][2], ends[at][3])) << "panel " << i << " line " << k;
    }
  }
  EXPECT_EQ(at, ends.size());
  ASSERT_GT(panels, 1);
  if (!testing::HasEzdxf()) GTEST_SKIP() << "python3-ezdxf is not installed";
  const fs::path dxf = TempDir() / "lines.dxf";
  ASSERT_EQ(WriteExportFile(dxf, text), "");
  const std::string out =
      testing::ReadDxfStrictly({dxf}, "print('lines', len(doc.modelspace().query('LINE')))", TempDir());
  EXPECT_EQ(out, testing::CleanAudit(dxf) + "\nlines " + std::to_string(ends.size()) + "\n");
}

TEST_F(DevelopedDesign, SvgPathsAreTheDxfVerticesInMillimetres) {
  const SheetChecks all = AllBoxes();
  for (int scale : {1, 3, 12}) {
    SvgOptions o;
    o.Scale = scale;
    const std::vector<std::string> svg = SplitLines(ExportPanelSVGText(d, all, o));
    const std::vector<std::string> dxf = SplitLines(ExportPanelDXFText(d, all));
    // The plates' and mirrored plates' outlines of both files, in order.
    std::vector<std::vector<Point2D>> fromDxf, fromSvg;
    for (size_t k = 0; k + 1 < dxf.size(); ++k) {
      if (dxf[k] == "POLYLINE" && (dxf[k + 2].rfind("Panel", 0) == 0 || dxf[k + 2].rfind("MirrorPanel", 0) == 0))
        fromDxf.emplace_back();
      else if (dxf[k] == "VERTEX" && !fromDxf.empty() &&
               (dxf[k + 2].rfind("Panel", 0) == 0 || dxf[k + 2].rfind("MirrorPanel", 0) == 0))
        fromDxf.back().push_back(Pos(std::stod(dxf[k + 4]), std::stod(dxf[k + 6])));
    }
    for (const std::string& l : svg) {
      if (l.rfind("<path", 0) != 0 || fromSvg.size() == fromDxf.size()) continue;
      fromSvg.emplace_back();
      const size_t open = l.find('"') + 1;
      std::string data = l.substr(open, l.find('"', open) - open);
      for (size_t at = 0; (at = data.find_first_of("ML", at)) != std::string::npos; ++at) {
        const size_t comma = data.find(',', at);
        // strtod reads up to the comma and the next letter without copying the rest of the path.
        fromSvg.back().push_back(Pos(std::strtod(data.c_str() + at + 1, nullptr), std::strtod(data.c_str() + comma + 1, nullptr)));
      }
    }
    ASSERT_EQ(fromSvg.size(), fromDxf.size());
    ASSERT_EQ(fromDxf.size(), 2u * d.NumPlates);
    for (size_t k = 0; k < fromDxf.size(); ++k) {
      std::vector<Point2D> want = fromDxf[k];
      want.pop_back();
      if (k >= static_cast<size_t>(d.NumPlates)) want.insert(want.begin(), want.front());
      ASSERT_EQ(fromSvg[k].size(), want.size()) << k;
      for (size_t j = 0; j < want.size(); ++j) {
        EXPECT_NEAR(fromSvg[k][j].X, want[j].X * 25.4 / scale, 1e-6) << k << " " << j;
        EXPECT_NEAR(fromSvg[k][j].Y, want[j].Y * 25.4 / scale, 1e-6) << k << " " << j;
      }
    }
  }
}

TEST_F(DevelopedDesign, SvgRendersAndCsvParses) {
  const fs::path dir = TempDir();
  const fs::path svg = dir / "panels.svg", csv = dir / "panels.csv";
  const std::string text = ExportPanelSVGText(d, AllBoxes(), SvgOptions{});
  ASSERT_EQ(WriteExportFile(svg, text), "");
  // The view box holds every number the file draws, and the page is its size in mm.
  const std::vector<std::string> lines = SplitLines(text);
  double box[4] = {0, 0, 0, 0}, size[2] = {0, 0};
  ASSERT_EQ(std::sscanf(lines[0].c_str(), "<svg  xmlns=\"http://www.w3.org/2000/svg\" width=\"%lfmm\" height=\"%lfmm\" "
                        "viewBox=\"%lf %lf %lf %lf\">", &size[0], &size[1], &box[0], &box[1], &box[2], &box[3]), 6)
      << lines[0];
  EXPECT_EQ(size[0], box[2]);
  EXPECT_EQ(size[1], box[3]);
  int inside = 0, outside = 0;
  for (size_t k = 1; k + 1 < lines.size(); ++k) {
    const std::string& l = lines[k];
    std::vector<double> xy;
    if (l.rfind("<circle", 0) == 0) {
      double cx, cy;
      ASSERT_EQ(std::sscanf(l.c_str(), "<circle cx=\"%lf\" cy=\"%lf\"", &cx, &cy), 2) << l;
      xy = {cx, cy};
    } else {
      const size_t open = l.find('"') + 1, close = l.find('"', open);
      for (size_t at = open; (at = l.find_first_of("ML", at)) < close; ++at) {
        char* end = nullptr;
        xy.push_back(std::strtod(l.c_str() + at + 1, &end));
        xy.push_back(std::strtod(end + 1, nullptr));
      }
    }
    for (size_t j = 0; j + 1 < xy.size(); j += 2) {
      const bool in = xy[j] >= box[0] && xy[j] <= box[0] + box[2] && xy[j + 1] >= box[1] && xy[j + 1] <= box[1] + box[3];
      (in ? inside : outside) += 1;
    }
  }
  EXPECT_GT(inside, 1000);
  EXPECT_EQ(outside, 0);
  if (RunCommand("command -v xmllint").empty()) GTEST_SKIP() << "xmllint is not installed";
  EXPECT_EQ(RunCommand("xmllint --noout " + svg.string()), "");
  Rendered r;
  std::string why;
  if (!Render(svg, 1, r, why)) GTEST_SKIP() << why;  // one pixel an inch: the area is large
  EXPECT_NEAR(r.Width, box[2] / 25.4, 1.0);
  EXPECT_NEAR(r.Height, box[3] / 25.4, 1.0);
  for (OffsetUnits u : {OffsetUnits::Decimals, OffsetUnits::Fractions, OffsetUnits::MetricDecimals}) {
    ASSERT_EQ(WriteExportFile(csv, ExportOffsetsText(d, u)), "");
    const std::string rows = RunCommand(Python() +
                                        " -c \"import csv,sys; r=list(csv.reader(open(sys.argv[1], newline='')));"
                                        " print(len(r), sum(1 for x in r if x and x[0].startswith('Panel  ')))\" " +
                                        csv.string());
    EXPECT_EQ(rows, std::to_string(SplitLines(ExportOffsetsText(d, u)).size()) + " " + std::to_string(d.NumPanels) +
                        "\n");
  }
}

TEST_F(DevelopedDesign, SameBytesUnderADecimalCommaLocale) {
  const SheetChecks all = AllBoxes();
  SvgOptions o;
  o.Scale = 3;
  o.StitchRadius = 7;
  const std::string dxf = ExportPanelDXFText(d, all), lines = Export2DDXFText(d), svg = ExportPanelSVGText(d, all, o);
  std::vector<std::string> offsets;
  for (OffsetUnits u : {OffsetUnits::Decimals, OffsetUnits::Fractions, OffsetUnits::MetricDecimals})
    offsets.push_back(ExportOffsetsText(d, u));
  testing::DecimalCommaLocale comma(TempDir() / "locale");
  if (!comma.Made()) GTEST_SKIP() << "no decimal-comma locale can be made here";
  ASSERT_TRUE(comma.InForce());
  const std::string dxf2 = ExportPanelDXFText(d, all), lines2 = Export2DDXFText(d),
                    svg2 = ExportPanelSVGText(d, all, o);
  std::vector<std::string> offsets2;
  for (OffsetUnits u : {OffsetUnits::Decimals, OffsetUnits::Fractions, OffsetUnits::MetricDecimals})
    offsets2.push_back(ExportOffsetsText(d, u));
  comma.Leave();
  EXPECT_EQ(dxf, dxf2);
  EXPECT_EQ(lines, lines2);
  EXPECT_EQ(svg, svg2);
  EXPECT_EQ(offsets, offsets2);
}

TEST(PanelExportFiles, AFailedWriteLeavesNothingAndARetryWorks) {
  const fs::path dir = TempDir() / "fail";
  fs::create_directories(dir);
  // A folder that is a file cannot hold anything, even for root.
  std::ofstream(dir / "blocker") << "x";
  const fs::path bad = dir / "blocker" / "panels.dxf";
  EXPECT_EQ(WriteExportFile(bad, "0\r\nEOF\r\n"),
            "could not write " + bad.string() + " (the file cannot be written: Not a directory)");
  EXPECT_EQ(WriteExportFile(dir / "missing" / "panels.dxf", "x"),
            "could not write " + (dir / "missing" / "panels.dxf").string() +
                " (the file cannot be written: No such file or directory)");
  EXPECT_EQ(WriteExportFile("", "x"), "could not write  (the file cannot be written: No such file or directory)");
  EXPECT_EQ(WriteExportFile(dir / "", "x"),
            "could not write " + (dir / "").string() + " (the file cannot be written: Is a directory)");
  int files = 0;
  for (const auto& e : fs::directory_iterator(dir)) files += e.path().filename() != "blocker";
  EXPECT_EQ(files, 0);
  const fs::path good = dir / "panels.dxf";
  EXPECT_EQ(WriteExportFile(good, "0\r\nEOF\r\n"), "");
  std::ifstream in(good, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "0\r\nEOF\r\n");
}

}  // namespace
}  // namespace plankora
