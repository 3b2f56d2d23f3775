/*
 * Produces the sheet exports of the developed parts: the panels DXF, a DXF of plain lines along
 * the panel strips, and the panels SVG. It also counts what a sheet export would hold for its
 * messages, names default files and writes the text. Every placed part is tested against the tiled
 * area, and the area's lower corner from SetExportOrigin is the origin the panels DXF and the SVG
 * measure from. A plate goes out only when its kind's box is ticked and its position lies strictly
 * inside that area. PanelExportProblem checks the array sizes that the writers then index without
 * checking, so it belongs before them. Text builds up in a FileText buffer with CR LF after each
 * line.
 */
#include "export/panelexports.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <string_view>

#include "export/numbertext.h"
#include "geometry/bezier.h"
#include "geometry/vectors.h"
#include "hydrostatics/display.h"
#include "runtime/textfile.h"

namespace plankora {

// --- the sheet frame ------------------------------------------------------------

Point2D SetExportOrigin(const Design& d) {
  const Point2D& c1 = d.TileAreaCorner1;
  const Point2D& c2 = d.TileAreaCorner2;
  Point2D o;
  // Each coordinate is the smaller of the two corners' separately: corners (10, 2) and (4, 8) give
  // the origin (4, 2).
  o.X = c1.X < c2.X ? c1.X : c2.X;
  o.Y = c1.Y < c2.Y ? c1.Y : c2.Y;
  return o;
}

bool IsInTileArea(const Design& d, double x, double y) {
  const Point2D& c1 = d.TileAreaCorner1;
  const Point2D& c2 = d.TileAreaCorner2;
  // Both tests are strict, so a point on the area's edge counts as outside, and an area of zero
  // width holds nothing.
  return ((c1.X < x && x < c2.X) || (c2.X < x && x < c1.X)) && ((c1.Y < y && y < c2.Y) || (c2.Y < y && y < c1.Y));
}

namespace {

// The plate's Deck or Hull Plates box is ticked (by its panel's kind).
bool PlateBoxTicked(const Design& d, const Plate& plate, bool deckBox, bool hullBox) {
  // A plate whose panel number falls outside the panel list counts as unticked instead of being
  // read out of range.
  if (plate.PanelNo < 1 || plate.PanelNo >= static_cast<int>(d.Panels.size())) return false;
  const int h = d.Panels[plate.PanelNo].IsHull;
  // IsHull values other than 0 and 1 match neither box.
  return (h == 0 && deckBox) || (h == 1 && hullBox);
}

}  // namespace

bool IsPlateExported(const Design& d, const Plate& plate, bool deckBox, bool hullBox) {
  return PlateBoxTicked(d, plate, deckBox, hullBox) && IsInTileArea(d, plate.Position.X, plate.Position.Y);
}

namespace {

Point2D At(const Point3D& p, const Point2D& pos) {
  Point2D s;
  s.X = p.X + pos.X;
  s.Y = p.Y + pos.Y;
  return s;
}

}  // namespace

std::vector<Point2D> PlateOutlineRing(const Plate& plate) {
  std::vector<Point2D> ring;
  ring.reserve(plate.NumTopPoints + plate.NumEndCutPoints + plate.NumBottomPoints + plate.NumStartCutPoints + 1);
  // The ring runs along the top line forwards, the end cut, the bottom line backwards and the
  // start cut. It then repeats the first top point to close, and a plate with no top points gets
  // no closing point.
  for (int j = 0; j < plate.NumTopPoints; ++j) ring.push_back(At(plate.TopLine[j], plate.Position));
  for (int j = 0; j < plate.NumEndCutPoints; ++j) ring.push_back(At(plate.EndCut[j], plate.Position));
  for (int j = plate.NumBottomPoints - 1; j >= 0; --j) ring.push_back(At(plate.BottomLine[j], plate.Position));
  for (int j = 0; j < plate.NumStartCutPoints; ++j) ring.push_back(At(plate.StartCut[j], plate.Position));
  if (plate.NumTopPoints > 0) ring.push_back(At(plate.TopLine[0], plate.Position));
  return ring;
}

std::vector<Point2D> PlateStitchMarks(const Plate& plate, bool mirrored, double stitchMarkLength) {
  std::vector<Point2D> marks;
  // z is the sheet normal, and crossing an edge direction with it gives the perpendicular in the
  // sheet; the order of the product picks the side.
  Point3D z;
  z.Z = 1;
  auto mark = [&](const std::vector<Point3D>& line, int j, bool dxz) {
    Point3D dv;
    // dv points from point j back to j - 1, so the mark sits stitchMarkLength from point j across
    // the edge. A mark needs a previous point, which is why both loops stop at 1.
    dv.X = line[j - 1].X - line[j].X;
    dv.Y = line[j - 1].Y - line[j].Y;
    const Point3D n = Normalize(dxz ? CrossProduct(dv, z) : CrossProduct(z, dv));
    Point2D m;
    m.X = line[j].X + plate.Position.X + stitchMarkLength * n.X;
    m.Y = line[j].Y + plate.Position.Y + stitchMarkLength * n.Y;
    marks.push_back(m);
  };
  // Top-line marks take one order of the cross product and bottom-line marks the other, and a
  // mirrored plate swaps both. The bottom line is walked backwards, like the outline ring.
  for (int j = 1; j < plate.NumTopPoints; ++j)
    if (plate.TopLine[j].Flag != 0) mark(plate.TopLine, j, !mirrored);
  for (int j = plate.NumBottomPoints - 1; j >= 1; --j)
    if (plate.BottomLine[j].Flag != 0) mark(plate.BottomLine, j, mirrored);
  return marks;
}

// Panel 3, plate 5, mirrored gives "MirrorPanel3Plate5".
std::string PlateLayerName(int panelNo, int plate, bool mirrored) {
  return (mirrored ? "MirrorPanel" : "Panel") + std::to_string(panelNo) + "Plate" + std::to_string(plate);
}

std::string BulkheadLayerName(int b) { return "Bulkhead" + std::to_string(b); }

// --- model check ------------------------------------------------------------------

namespace {

bool PlateComplete(const Plate& p) {
  // A plate is complete when no count is negative and each point list holds at least its count.
  return p.NumTopPoints >= 0 && p.NumBottomPoints >= 0 && p.NumStartCutPoints >= 0 && p.NumEndCutPoints >= 0 &&
         static_cast<int>(p.TopLine.size()) >= p.NumTopPoints &&
         static_cast<int>(p.BottomLine.size()) >= p.NumBottomPoints &&
         static_cast<int>(p.StartCut.size()) >= p.NumStartCutPoints &&
         static_cast<int>(p.EndCut.size()) >= p.NumEndCutPoints;
}

bool SegmentComplete(const Design& d, int id) {
  // Segments are indexed from 1, so id 0 is rejected along with ids past the list.
  if (id < 1 || id >= static_cast<int>(d.Segments.size())) return false;
  const Segment& s = d.Segments[id];
  const int nv = static_cast<int>(d.Vertices.size());
  // All four ids, the two end vertices and both handles, must index the vertex list, where 0 is
  // allowed.
  for (int v : {s.StartVertex, s.StartHandle, s.EndHandle, s.EndVertex})
    if (v < 0 || v >= nv) return false;
  return true;
}

}  // namespace

std::string PanelExportProblem(const Design& d) {
  // The plate lists are read at 1..NumPlates, so each needs more than NumPlates entries.
  if (static_cast<int>(d.Plates.size()) <= d.NumPlates || static_cast<int>(d.MirrorPlates.size()) <= d.NumPlates)
    return "the plates are not cut";
  for (int i = 1; i <= d.NumPlates; ++i)
    if (!PlateComplete(d.Plates[i]) || !PlateComplete(d.MirrorPlates[i]))
      return "plate " + std::to_string(i) + " is incomplete";
  if (static_cast<int>(d.Bulkheads.size()) <= d.NumBulkheads ||
      static_cast<int>(d.BulkheadSheetPositions.size()) <= d.NumBulkheads)
    return "the bulkheads are not placed";
  // The writers read bulkhead sections up to NumPanels + 1, NumDeckPanels + 1 and NumChines. With
  // 4 panels, 2 deck panels and 5 chines, need is 5, so every section must hold 6 points.
  const int need = std::max({d.NumPanels + 1, d.NumDeckPanels + 1, d.NumChines});
  for (int b = 1; b <= d.NumBulkheads; ++b)
    if (static_cast<int>(d.Bulkheads[b].Points.size()) <= need)
      return "bulkhead " + std::to_string(b) + " has no section";
  if (d.HasSternTransom == 1 && static_cast<int>(d.SternTransomShape.size()) < d.NumSternTransomVertices)
    return "the stern transom is not developed";
  // !(CurveStep > 0) also rejects NaN. The profile is sampled in steps of a tenth of it, so zero
  // or a negative step would never reach t > 1.
  if (!(d.CurveStep > 0) || !std::isfinite(d.CurveStep)) return "the curve step is not a positive number";
  // Only the first and last chines are drawn in the profile, so only they are checked. An index
  // outside the chine list is skipped here, and the writer then draws that chine with no points.
  for (int c : {1, d.NumChines}) {
    if (c < 1 || c >= static_cast<int>(d.Chines.size())) continue;
    const Chine& ch = d.Chines[c];
    if (static_cast<int>(ch.ProfileSegments.size()) <= ch.NumProfileSegments) return "a chine's profile is missing";
    for (int k = 1; k <= ch.NumProfileSegments; ++k)
      if (!SegmentComplete(d, ch.ProfileSegments[k])) return "a chine's profile is missing";
  }
  if (static_cast<int>(d.StripPointCounts.size()) <= d.NumPanels ||
      static_cast<int>(d.StripPoints.size()) <= d.NumPanels ||
      static_cast<int>(d.PanelSheetXs.size()) <= d.NumPanels || static_cast<int>(d.PanelSheetYs.size()) <= d.NumPanels)
    return "the panels are not developed";
  for (int p = 1; p <= d.NumPanels; ++p)
    if (d.StripPointCounts[p] > 0 && static_cast<int>(d.StripPoints[p].size()) <= d.StripPointCounts[p])
      return "panel " + std::to_string(p) + " is not developed";
  return {};
}

// --- the panels DXF ---------------------------------------------------------------

namespace {

// The lines of one file, CR LF after each, in one buffer reserved up front:
// a plate outline of thousands of points would otherwise be copied over and
// over as the text grows.
class FileText {
 public:
  void Reserve(size_t bytes) { text_.reserve(bytes); }
  void Line(std::string_view l) {
    text_.append(l);
    text_.append("\r\n");
  }
  std::string Take() { return std::move(text_); }

 private:
  std::string text_;
};

// Bytes to reserve for the plates' outlines and marks (about 64 a vertex).
size_t PlateTextEstimate(const Design& d) {
  // A plate with 10 points on each line and 2 on each cut counts 20 + 20 + 2 + 2 + 1 = 45 points,
  // which is 2880 bytes before the fixed 65536 is added.
  size_t points = 0;
  for (int i = 1; i <= d.NumPlates; ++i)
    for (const Plate* p : {&d.Plates[i], &d.MirrorPlates[i]})
      points += static_cast<size_t>(p->NumTopPoints) * 2 + p->NumBottomPoints * 2 + p->NumStartCutPoints +
                p->NumEndCutPoints + 1;
  return points * 64 + 65536;
}

void Lines(FileText& out, std::initializer_list<const char*> lines) {
  for (const char* l : lines) out.Line(l);
}

void Pair(FileText& out, const char* code, const std::string& value) {
  out.Line(code);
  out.Line(value);
}

// The line-type table, shared by both DXF files.
void LineTypeTable(FileText& out) {
  Lines(out, {"0", "TABLE", "2", "LTYPE", "70", "1", "0", "LTYPE", "2", "CONTINUOUS", "70", "64", "3", "SOLID LINE",
              "72", "65", "73", "0", "40", "0.000000", "0", "ENDTAB"});
}

// The empty style table, the end of TABLES, the empty BLOCKS section and the
// ENTITIES opener.
void TablesTail(FileText& out) {
  Lines(out, {"0", "TABLE", "2", "STYLE", "70", "0", "0", "ENDTAB", "0", "ENDSEC", "0", "SECTION", "2", "BLOCKS", "0",
              "ENDSEC", "0", "SECTION", "2", "ENTITIES"});
}

// Holds the design, the origin taken off every coordinate and the file's buffer; each method
// appends one entity.
struct DxfWriter {
  const Design& d;
  Point2D o;
  FileText out;

  void XY(const char* xc, const char* yc, double x, double y) {
    // Coordinates are measured from o, so the tiled area's lower corner is 0, 0 in the file.
    Pair(out, xc, NumberText(x - o.X));
    Pair(out, yc, NumberText(y - o.Y));
  }
  void Point(const std::string& layer, double x, double y) {
    Lines(out, {"0", "POINT"});
    Pair(out, "8", layer);
    XY("10", "20", x, y);
    Lines(out, {"30", "0.0"});
  }
  // A closed polyline with "30" "0" vertices; the plates' end names layer 0.
  void Closed(const std::string& layer, const std::vector<Point2D>& pts, bool seqendLayer) {
    Lines(out, {"0", "POLYLINE"});
    Pair(out, "8", layer);
    Lines(out, {"66", "1", "70", "1"});
    for (const Point2D& p : pts) {
      Lines(out, {"0", "VERTEX"});
      Pair(out, "8", layer);
      XY("10", "20", p.X, p.Y);
      Lines(out, {"30", "0"});
    }
    Lines(out, {"0", "SEQEND"});
    // When seqendLayer is set, the SEQEND carries layer 0. ExportPanelDXFText sets it for
    // unmirrored plates only.
    if (seqendLayer) Lines(out, {"8", "0"});
  }
  // An open polyline of colour 39 whose vertices carry no "30".
  void Coloured(const char* layer, const std::vector<Point2D>& pts) {
    Lines(out, {"0", "POLYLINE", "8", layer, "62", "39", "6", "CONTINUOUS", "66", "1", "40", "0.00", "41", "0.00"});
    for (const Point2D& p : pts) {
      Lines(out, {"0", "VERTEX", "8", layer, "62", "39", "6", "CONTINUOUS"});
      XY("10", "20", p.X, p.Y);
    }
    Lines(out, {"0", "SEQEND", "8", "0"});
  }
};

Point2D P2(double x, double y) {
  Point2D p;
  p.X = x;
  p.Y = y;
  return p;
}

}  // namespace

std::string ExportPanelDXFText(const Design& d, const SheetChecks& boxes) {
  // The origin is fixed once, so every entity of the file shares it.
  DxfWriter w{d, SetExportOrigin(d), {}};
  FileText& out = w.out;
  out.Reserve(PlateTextEstimate(d));
  Lines(out, {"999", "DXF file created with Plankora", "999", "by Orlen Vask", "999", "support@plankora.example.org"});
  Lines(out, {"0",       "SECTION", "2",  "HEADER",  "9",  "$ACADVER", "1",  "AC1006", "9",  "$MEASUREMENT",
              "70",      "0",       "9",  "$INSUNITS", "70", "1",      "9",  "$INSBASE", "10", "0.0",
              "20",      "0.0",     "30", "0.0",     "9",  "$EXTMIN", "10", "0.0",    "20", "0.0",
              "9",       "$EXTMAX", "10", "96.0",    "20", "48.0",    "9",  "$LIMMIN", "10", "0.0",
              "20",      "0.0",     "9",  "$LIMMAX", "10", "96.0",    "20", "48.0",    "0",  "ENDSEC"});
  Lines(out, {"0", "SECTION", "2", "TABLES"});
  LineTypeTable(out);
  Lines(out, {"0", "TABLE", "2", "LAYER", "70", "6"});
  auto layer = [&](const std::string& name) {
    Lines(out, {"0", "LAYER", "70", "64"});
    Pair(out, "2", name);
    Lines(out, {"62", "7", "6", "CONTINUOUS"});
  };
  // Every plate gets a plain and a mirrored layer, and every bulkhead one layer, whether or not
  // that part is exported.
  for (int i = 1; i <= d.NumPlates; ++i) {
    layer(PlateLayerName(d.Plates[i].PanelNo, i, false));
    layer(PlateLayerName(d.Plates[i].PanelNo, i, true));
  }
  for (int b = 1; b <= d.NumBulkheads; ++b) layer(BulkheadLayerName(b));
  Lines(out, {"0", "ENDTAB"});
  TablesTail(out);

  // Stitch marks of every exported plate come first, plain plates before mirrored ones, and the
  // outlines follow in the same order.
  const double sml = d.Prefs.StitchMarkLength;
  for (bool mirrored : {false, true}) {
    const std::vector<Plate>& plates = mirrored ? d.MirrorPlates : d.Plates;
    const bool deck = mirrored ? boxes.MirrorDeckPlates : boxes.DeckPlates;
    const bool hull = mirrored ? boxes.MirrorHullPlates : boxes.HullPlates;
    for (int i = 1; i <= d.NumPlates; ++i) {
      const Plate& p = plates[i];
      if (!IsPlateExported(d, p, deck, hull)) continue;
      const std::string name = PlateLayerName(p.PanelNo, i, mirrored);
      for (const Point2D& m : PlateStitchMarks(p, mirrored, sml)) w.Point(name, m.X, m.Y);
    }
  }
  for (bool mirrored : {false, true}) {
    const std::vector<Plate>& plates = mirrored ? d.MirrorPlates : d.Plates;
    const bool deck = mirrored ? boxes.MirrorDeckPlates : boxes.DeckPlates;
    const bool hull = mirrored ? boxes.MirrorHullPlates : boxes.HullPlates;
    for (int i = 1; i <= d.NumPlates; ++i) {
      const Plate& p = plates[i];
      if (IsPlateExported(d, p, deck, hull)) w.Closed(PlateLayerName(p.PanelNo, i, mirrored), PlateOutlineRing(p), !mirrored);
    }
  }

  const double LS = d.LengthScale, WL = d.WaterLevel;
  const int N = d.NumPanels;
  if (boxes.Bulkheads)
    for (int b = 1; b <= d.NumBulkheads; ++b) {
      // The outline starts at centre point C at the height of section point 1. It goes out along
      // points 1..N+1, comes back along N..1 on the other side and returns to C.
      const Point2D S = d.BulkheadSheetPositions[b];
      if (!IsInTileArea(d, S.X, S.Y)) continue;
      const std::vector<Point3D>& P = d.Bulkheads[b].Points;
      auto side = [&](int j, double s) { return P2(s * P[j].Z * LS + S.X, LS * P[j].Y + S.Y - WL); };
      const Point2D C = P2(S.X, LS * P[1].Y + S.Y - WL);
      std::vector<Point2D> pts{C};
      for (int j = 1; j <= N + 1; ++j) pts.push_back(side(j, 1));
      for (int j = N; j >= 1; --j) pts.push_back(side(j, -1));
      pts.push_back(C);
      const std::string name = BulkheadLayerName(b);
      w.Closed(name, pts, false);
      // The two points are the centre waterline point at S and the gunwale centre at the height of
      // section point NumDeckPanels + 1.
      w.Point(name, S.X, S.Y);
      w.Point(name, S.X, LS * P[d.NumDeckPanels + 1].Y + S.Y - WL);
    }

  if (boxes.Transoms && d.HasSternTransom == 1 && IsInTileArea(d, d.SternTransomSheetPos.X, d.SternTransomSheetPos.Y)) {
    const Point2D T = d.SternTransomSheetPos;
    const std::vector<Point2D>& Q = d.SternTransomShape;
    const int M = d.NumSternTransomVertices;
    // Shape Y gives the sheet's X from T and shape X the sheet's Y, with s choosing the side.
    auto at = [&](int k, double s) { return P2(LS * Q[k].Y + T.X, s * Q[k].X * LS + T.Y); };
    std::vector<Point2D> pts;
    // The first point appears twice at the start and once more at the end, so the open polyline
    // closes on itself.
    if (M > 0) pts.push_back(at(0, 1));
    for (int k = 0; k <= M - 1; ++k) pts.push_back(at(k, 1));
    for (int k = M - 1; k >= 0; --k) pts.push_back(at(k, -1));
    if (M > 0) pts.push_back(at(0, 1));
    w.Coloured("SternTransom", pts);
  }

  if (boxes.CenterLineProfile && IsInTileArea(d, d.ProfileSheetPos.X, d.ProfileSheetPos.Y)) {
    const Point2D R = d.ProfileSheetPos;
    auto profile = [&](const Point3D& p) { return P2(p.X * LS + R.X, p.Y * LS + R.Y - WL); };
    for (int c : {1, d.NumChines}) {
      std::vector<Point2D> pts;
      if (c >= 1 && c < static_cast<int>(d.Chines.size())) {
        const Chine& ch = d.Chines[c];
        // Each segment writes its start point, Bézier samples from t = 0 in steps of a tenth of
        // CurveStep, and its end point. With CurveStep 2.5 the samples fall at t = 0, .25, .5, .75
        // and 1, so both ends appear twice.
        for (int k = 1; k <= ch.NumProfileSegments; ++k) {
          const Segment& s = d.Segments[ch.ProfileSegments[k]];
          const Point3D& P0 = d.Vertices[s.StartVertex].Position;
          const Point3D& P1 = d.Vertices[s.StartHandle].Position;
          const Point3D& P2v = d.Vertices[s.EndHandle].Position;
          const Point3D& P3 = d.Vertices[s.EndVertex].Position;
          pts.push_back(profile(P0));
          const double step = d.CurveStep / 10;
          for (double t = 0; t <= 1; t += step) pts.push_back(profile(BezierPoint(P0, P1, P2v, P3, t)));
          pts.push_back(profile(P3));
        }
      }
      w.Coloured("Center Line Profile", pts);
    }
    // Each bulkhead is drawn as a vertical tick at its station X, from section point 1 up to point
    // NumChines.
    for (int b = 1; b <= d.NumBulkheads; ++b) {
      const std::vector<Point3D>& P = d.Bulkheads[b].Points;
      const double x = d.Bulkheads[b].X * LS + R.X;
      w.Coloured("Center Line Profile", {P2(x, LS * P[1].Y + R.Y - WL), P2(x, LS * P[d.NumChines].Y + R.Y - WL)});
    }
    // A horizontal line one LengthScale long starts at R.
    w.Coloured("Center Line Profile", {P2(R.X, R.Y), P2(R.X + LS, R.Y)});
  }
  // The two group codes of the end are written as numbers, with blanks.
  Lines(out, {" 0 ", "ENDSEC", " 0 ", "EOF"});
  return out.Take();
}

// --- the DXF of plain lines ---------------------------------------------------------

std::string Export2DDXFText(const Design& d) {
  FileText out;
  size_t lines = 0;
  // Reckons about two LINE entities per strip point and four per panel for the ends, at roughly 90
  // bytes each.
  for (int i = 1; i <= d.NumPanels; ++i) lines += static_cast<size_t>(std::max(d.StripPointCounts[i], 0)) * 2 + 4;
  out.Reserve(lines * 90 + 4096);
  Lines(out, {"999", "Plankora - 2D DXF"});
  Lines(out, {"0",  "SECTION", "2",  "HEADER",  "9",  "$ACADVER", "1",  "AC1006",  "9",  "$INSBASE",
              "10", "0.0",     "20", "0.0",     "30", "0.0",      "9",  "$EXTMIN", "10", "0.0",
              "20", "0.0",     "9",  "$EXTMAX", "10", "1000.0",   "20", "1000.0",  "9",  "$LIMMIN",
              "10", "0.0",     "20", "0.0",     "9",  "$LIMMAX",  "10", "1000.0",  "20", "1000.0",
              "0",  "ENDSEC"});
  Lines(out, {"0", "SECTION", "2", "TABLES"});
  LineTypeTable(out);
  Lines(out, {"0", "TABLE", "2", "LAYER", "70", "6", "0", "LAYER", "2", "1", "70", "64", "62", "7", "6", "CONTINUOUS",
              "0", "ENDTAB"});
  TablesTail(out);
  for (int i = 1; i <= d.NumPanels; ++i) {
    const int n = d.StripPointCounts[i];
    const std::vector<Point3D>& row = d.StripPoints[i];
    // The strip's lines need three points; a shorter strip is no panel.
    if (n < 3) continue;
    const double sx = d.PanelSheetXs[i], sy = d.PanelSheetYs[i];
    auto line = [&](int a, int b) {
      Lines(out, {"0", "LINE", "8", "1", "62", "1"});
      Pair(out, "10", NumberText(sx + row[a].X));
      // The strip's Y is subtracted from the sheet position, where the offsets file adds it, and
      // no export origin is taken off.
      Pair(out, "20", NumberText(sy - row[a].Y));
      Lines(out, {"30", "0"});
      Pair(out, "11", NumberText(sx + row[b].X));
      Pair(out, "21", NumberText(sy - row[b].Y));
      Lines(out, {"31", "0"});
    };
    for (int j = 3; j <= n; ++j) {
      // Both lines join points two apart, which lie on one edge because the strip's points
      // alternate between its two edges.
      line(j, j - 2);
      // Element 0 of the row is no strip point (the development leaves other
      // data there): at j = 3 this line closes the panel's start at point 1.
      line(j - 1, std::max(j - 3, 1));
    }
    line(1, 2);
    line(1, 3);
    line(n, n - 1);
    line(n, n - 2);
  }
  Lines(out, {"0", "ENDSEC", "0", "EOF"});
  return out.Take();
}

// --- the panels SVG -----------------------------------------------------------------

std::string SvgNumber(double v) {
  // Rounding would turn a value that is not finite into 0: it is printed as
  // it is, so that the file's writer refuses it.
  if (!std::isfinite(v)) return NumberText(v);
  // Six decimals is a millionth of a millimetre in the file's units.
  return NumberText(RoundDecimals(v, 6));
}

namespace {

// What the SVG draws, in the file's millimetres: the lowest and highest x and
// y reached by a path's stroke or a circle.
struct SvgExtent {
  double MinX = 0, MinY = 0, MaxX = 0, MaxY = 0;
  bool Any = false;
  // reach widens the box round the point by a circle's radius or half the stroke. Points that are
  // not finite are ignored, so one bad value cannot stretch the page.
  void TakeIn(double x, double y, double reach) {
    if (!std::isfinite(x) || !std::isfinite(y)) return;
    if (!Any) {
      MinX = MaxX = x;
      MinY = MaxY = y;
      Any = true;
    }
    MinX = std::min(MinX, x - reach);
    MaxX = std::max(MaxX, x + reach);
    MinY = std::min(MinY, y - reach);
    MaxY = std::max(MaxY, y + reach);
  }
};

// A number of the root element's size and view box: as a coordinate, without
// the sign blank.
std::string SvgSizeNumber(double v) {
  std::string t = SvgNumber(v);
  // NumberText puts a blank before values that are not negative, and attributes want the number
  // alone: 12.5 gives "12.5".
  if (!t.empty() && t[0] == ' ') t.erase(0, 1);
  return t;
}

}  // namespace

std::string ExportPanelSVGText(const Design& d, const SheetChecks& boxes, const SvgOptions& options) {
  const double radius = options.StitchMarkRadius(), scale = options.ScaleFactor();
  const Point2D o = SetExportOrigin(d);
  // Sheet inches become millimetres from the origin: at scale 1, a point 2 inches right of the
  // origin gets x = 50.8.
  auto mmX = [&](double X) { return (X - o.X) * 25.4 * scale; };
  auto mmY = [&](double Y) { return (Y - o.Y) * 25.4 * scale; };
  const double sml = d.Prefs.StitchMarkLength;
  auto exported = [&](int i, bool mirrored) {
    const Plate& p = mirrored ? d.MirrorPlates[i] : d.Plates[i];
    return mirrored ? IsPlateExported(d, p, boxes.MirrorDeckPlates, boxes.MirrorHullPlates)
                    : IsPlateExported(d, p, boxes.DeckPlates, boxes.HullPlates);
  };
  // Every circle and path in file order, in sheet inches.
  auto walk = [&](auto&& circle, auto&& path) {
    for (bool mirrored : {false, true})
      for (int i = 1; i <= d.NumPlates; ++i)
        if (exported(i, mirrored))
          for (const Point2D& m : PlateStitchMarks(mirrored ? d.MirrorPlates[i] : d.Plates[i], mirrored, sml))
            circle(m.X, m.Y);
    for (bool mirrored : {false, true})
      for (int i = 1; i <= d.NumPlates; ++i) {
        if (!exported(i, mirrored)) continue;
        const Plate& p = mirrored ? d.MirrorPlates[i] : d.Plates[i];
        std::vector<Point2D> ring = PlateOutlineRing(p);
        if (p.NumTopPoints > 0) ring.pop_back();  // the path's "Z" closes it
        if (ring.empty()) continue;
        // A mirrored plate's path names its first point twice.
        if (mirrored) ring.insert(ring.begin(), ring.front());
        path(ring);
      }
    if (boxes.Bulkheads) {
      const double L = d.LengthScale, W = d.WaterLevel;
      for (int b = 1; b <= d.NumBulkheads; ++b) {
        const Point2D s = d.BulkheadSheetPositions[b];
        if (!IsInTileArea(d, s.X, s.Y)) continue;
        const std::vector<Point3D>& P = d.Bulkheads[b].Points;
        auto h = [&](int j) { return L * P[j].Y + s.Y - W; };
        std::vector<Point2D> pts{P2(s.X, h(1))};
        // This path does not repeat its start point, because the path's "Z" closes it back to the
        // centre.
        for (int j = 1; j <= d.NumPanels + 1; ++j) pts.push_back(P2(s.X + L * P[j].Z, h(j)));
        for (int j = d.NumPanels; j >= 1; --j) pts.push_back(P2(s.X - L * P[j].Z, h(j)));
        path(pts);
        circle(s.X, s.Y);
        circle(s.X, h(d.NumDeckPanels + 1));
      }
    }
  };
  // Outlines are drawn, not filled, in a line of a quarter millimetre.
  constexpr double kStroke = 0.25;
  // The first walk only measures. Because both walks run the same code, the extent covers exactly
  // the circles and paths the second walk writes.
  SvgExtent extent;
  walk([&](double X, double Y) { extent.TakeIn(mmX(X), mmY(Y), radius); },
       [&](const std::vector<Point2D>& pts) {
         for (const Point2D& q : pts) extent.TakeIn(mmX(q.X), mmY(q.Y), kStroke / 2);
       });

  FileText out;
  out.Reserve(PlateTextEstimate(d) / 2);
  // The root element gives the page in millimetres and a view box of the
  // same size, so one unit of the file is one millimetre in every tool
  // (without them a tool reads the numbers as pixels, at about a quarter of
  // the size). The sheet's tiled area is the page, so that the file's origin
  // stays the page's corner; what is drawn beyond it widens the page. A file
  // that draws nothing gets no size, which would only hide the page.
  std::string opening = "<svg  xmlns=\"http://www.w3.org/2000/svg\"";
  if (extent.Any) {
    // With the tiled area from 0, 0 to 48, 24 inches at scale 1, the page is at least 1219.2 by
    // 609.6 mm.
    extent.TakeIn(0, 0, 0);
    extent.TakeIn(mmX(std::max(d.TileAreaCorner1.X, d.TileAreaCorner2.X)),
                  mmY(std::max(d.TileAreaCorner1.Y, d.TileAreaCorner2.Y)), 0);
    // Rounded as the coordinates are, so every number written lies inside.
    const double lo[2] = {RoundDecimals(extent.MinX, 6), RoundDecimals(extent.MinY, 6)};
    const double hi[2] = {RoundDecimals(extent.MaxX, 6), RoundDecimals(extent.MaxY, 6)};
    // Width and height come from the rounded bounds, so they match the view box's corner numbers.
    const std::string w = SvgSizeNumber(hi[0] - lo[0]), h = SvgSizeNumber(hi[1] - lo[1]);
    opening += " width=\"" + w + "mm\" height=\"" + h + "mm\" viewBox=\"" + SvgSizeNumber(lo[0]) + " " +
               SvgSizeNumber(lo[1]) + " " + w + " " + h + "\"";
  }
  out.Line(opening + ">");
  // The radius text is made once, since every circle shares it.
  const std::string r = NumberText(radius);
  walk(
      [&](double X, double Y) {
        out.Line("<circle cx=\"" + SvgNumber(mmX(X)) + "\" cy=\"" + SvgNumber(mmY(Y)) + "\" r=\"" + r + "\"/>");
      },
      [&](const std::vector<Point2D>& pts) {
        std::string data;
        for (size_t k = 0; k < pts.size(); ++k)
          data += (k == 0 ? "M" : "L") + SvgNumber(mmX(pts[k].X)) + "," + SvgNumber(mmY(pts[k].Y)) + " ";
        out.Line("<path   d=\"" + data + "Z\" fill=\"none\" stroke=\"black\" stroke-width=\".25\"/>");
      });
  out.Line("</svg>");
  return out.Take();
}

// --- what a sheet export holds -------------------------------------------------------

SheetExportContents SheetExportSelection(const Design& d, const SheetChecks& boxes, SheetExportKind kind) {
  SheetExportContents c;
  for (bool mirrored : {false, true}) {
    const std::vector<Plate>& plates = mirrored ? d.MirrorPlates : d.Plates;
    const bool deck = mirrored ? boxes.MirrorDeckPlates : boxes.DeckPlates;
    const bool hull = mirrored ? boxes.MirrorHullPlates : boxes.HullPlates;
    // n is capped by the list's size, so a short plate list is counted only as far as it goes.
    const int n = std::min(d.NumPlates, static_cast<int>(plates.size()) - 1);
    for (int i = 1; i <= n; ++i) {
      const Plate& p = plates[i];
      if (!PlateBoxTicked(d, p, deck, hull)) continue;
      // A ticked plate inside the area counts as one part. Outside it, the plate's name is kept
      // for the messages, as "Plate 3" or "Mirrored Plate 3".
      if (IsInTileArea(d, p.Position.X, p.Position.Y))
        ++c.Parts;
      else
        c.PlatesOutside.push_back((mirrored ? "Mirrored Plate " : "Plate ") + std::to_string(i));
    }
  }
  if (boxes.Bulkheads) {
    // Each bulkhead placed inside the area adds one part, since a bool adds as 0 or 1.
    const int n = std::min(d.NumBulkheads, static_cast<int>(d.BulkheadSheetPositions.size()) - 1);
    for (int b = 1; b <= n; ++b)
      c.Parts += IsInTileArea(d, d.BulkheadSheetPositions[b].X, d.BulkheadSheetPositions[b].Y);
  }
  // Only the DXF draws the transom and the centre line profile, so only it counts them. Each adds
  // 1 when its box is ticked and its sheet position lies inside.
  if (kind == SheetExportKind::Dxf) {
    c.Parts += boxes.Transoms && d.HasSternTransom == 1 &&
               IsInTileArea(d, d.SternTransomSheetPos.X, d.SternTransomSheetPos.Y);
    c.Parts += boxes.CenterLineProfile && IsInTileArea(d, d.ProfileSheetPos.X, d.ProfileSheetPos.Y);
  }
  return c;
}

namespace {

std::string PlateList(const std::vector<std::string>& names) {
  std::string t;
  // Two names give "Plate 1, Mirrored Plate 2".
  for (size_t k = 0; k < names.size(); ++k) t += (k ? ", " : "") + names[k];
  return t;
}

std::string OutsideCount(size_t n) {
  return n == 1 ? "1 ticked plate lies outside the sheet area" : std::to_string(n) + " ticked plates lie outside the sheet area";
}

}  // namespace

std::string PlatesOutsideText(const SheetExportContents& c) {
  if (c.PlatesOutside.empty()) return {};
  // Two plates outside give "2 ticked plates lie outside the sheet area and were not written:
  // Plate 1, Mirrored Plate 2."
  return OutsideCount(c.PlatesOutside.size()) + " and " + (c.PlatesOutside.size() == 1 ? "was" : "were") +
         " not written: " + PlateList(c.PlatesOutside) + ".";
}

std::string NothingSelectedText(const SheetExportContents& c) {
  // With no plates outside, the message only says how to select parts. Otherwise it also names the
  // plates outside and how to bring them in.
  if (c.PlatesOutside.empty())
    return "Nothing is selected to export, so no file was written. Tick the parts to export in the Panels "
           "window and place them inside the sheet area.";
  return "Nothing inside the sheet area is selected to export, so no file was written. " +
         OutsideCount(c.PlatesOutside.size()) + ": " + PlateList(c.PlatesOutside) +
         ". Drag them into the sheet area or widen the area to export them.";
}

// --- default names and writing ------------------------------------------------------

std::filesystem::path DefaultExportPath(const std::filesystem::path& programFolder,
                                        const std::string& currentFileName, const std::string& suffix,
                                        const std::string& fallback) {
  // A design that has no file name yet gets the fallback name in the program folder.
  if (currentFileName.empty()) return programFolder / fallback;
  // The design's own name: a short title keeps all its characters, and only
  // a real extension is taken off.
  const std::filesystem::path name = std::filesystem::path(currentFileName).filename();
  // Only the last extension is removed: "my.boat.hul" keeps "my.boat" before the suffix is added.
  return programFolder / (name.stem().string() + suffix);
}

std::string WriteExportFile(const std::filesystem::path& path, const std::string& text, const std::string& failed) {
  std::string why;
  // A path without a file name is not tried; the system's answer to it is given.
  if (path.empty())
    why = std::strerror(ENOENT);
  else if (!path.has_filename())
    why = std::strerror(EISDIR);
  else if (WriteFileAtomic(path, text, &why))
    return {};
  // An empty failed text falls back to "could not write" and the path. In either case
  // CannotWriteReason's answer follows in brackets.
  return (failed.empty() ? "could not write " + path.string() : failed) + " (" + CannotWriteReason(why) + ")";
}

std::string WriteExportText(const std::filesystem::path& path, const std::function<std::string()>& make,
                            const std::string& failed) {
  const std::optional<std::string> text = FiniteText(make);
  // When FiniteText yields no text, nothing is written, and the message gives kNotFiniteReason
  // after the path.
  if (!text) return "could not write " + path.string() + ": " + kNotFiniteReason;
  return WriteExportFile(path, *text, failed);
}

}  // namespace plankora
