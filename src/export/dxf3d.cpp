/*
 * Builds the text of the two 3D DXF exports in a LineWriter, each opened by Dxf3DHead and closed
 * by Dxf3DTail. WriteModelDXFText turns each panel's triangle strip from the render mesh into
 * 3DFACE entities for both sides of the hull, then adds transom and bulkhead quads from the
 * design's points. WriteWireFrameDXFText writes one 3D polyline per chine and side through the
 * station sections. Every coordinate is multiplied by LengthScale and written through
 * SignedNumberText. Model Y and Z are swapped so that the file's Z is the model's height.
 */
#include "export/dxf3d.h"

#include <array>
#include <cmath>

#include "geometry/chines.h"
#include "runtime/numbers.h"
#include "runtime/textfile.h"

namespace plankora {

std::string SignedNumberText(double v) {
  std::string s = FormatFileDouble(v);
  s.pop_back();  // the file-line form ends with a blank
  return s;
}

std::vector<std::string> Dxf3DHead(const std::string& comment) {
  std::vector<std::string> lines = {
      "999", comment,
      "0", "SECTION", "2", "HEADER",
      "9", "$ACADVER", "1", "AC1006",
      "9", "$MEASUREMENT", "70", "0",
      "9", "$INSUNITS", "70", "1",
      "9", "$INSBASE", "10", "0.0", "20", "0.0", "30", "0.0",
      "9", "$EXTMIN", "10", "0.0", "20", "0.0",
      "9", "$EXTMAX", "10", "1000.0", "20", "1000.0",
      "9", "$LIMMIN", "10", "0.0", "20", "0.0",
      "9", "$LIMMAX", "10", "1000.0", "20", "1000.0",
      "0", "ENDSEC",
      "0", "SECTION", "2", "TABLES",
      "0", "TABLE", "2", "LTYPE", "70", "1",
      "0", "LTYPE", "2", "CONTINUOUS", "70", "64", "3", "SOLID LINE", "72", "65", "73", "0", "40", "0.000000",
      "0", "ENDTAB",
      "0", "TABLE", "2", "LAYER", "70", "6",
      "0", "LAYER", "2", "1", "70", "64", "62", "7", "6", "CONTINUOUS",
      "0", "ENDTAB",
      "0", "TABLE", "2", "STYLE", "70", "0",
      "0", "ENDTAB",
      "0", "ENDSEC",
      "0", "SECTION", "2", "BLOCKS",
      "0", "ENDSEC",
      "0", "SECTION", "2", "ENTITIES"};
  return lines;
}

std::vector<std::string> Dxf3DTail() { return {"0", "ENDSEC", "0", "EOF"}; }

void Dxf3DFaceText(LineWriter& out, long long colour, const std::array<const std::string*, 12>& values) {
  static const char* const codes[12] = {"10", "20", "30", "11", "21", "31", "12", "22", "32", "13", "23", "33"};
  out.Line("0");
  out.Line("3DFACE");
  out.Line("8");
  out.Line("1");
  out.Line("62");
  // The colour value carries a blank on each side, so colour 3 is written as " 3 ".
  out.Line(" " + std::to_string(colour) + " ");
  for (int k = 0; k < 12; ++k) {
    out.Line(codes[k]);
    out.Line(*values[static_cast<size_t>(k)]);
  }
}

void Dxf3DFace(LineWriter& out, long long colour, const std::array<double, 3>& c1, const std::array<double, 3>& c2,
               const std::array<double, 3>& c3, const std::array<double, 3>& c4) {
  std::array<std::string, 12> texts;
  std::array<const std::string*, 12> values{};
  const std::array<double, 3>* corners[4] = {&c1, &c2, &c3, &c4};
  for (int i = 0; i < 4; ++i)
    for (int axis = 0; axis < 3; ++axis) {
      // k runs corner by corner, so the second corner's Y lands at k = 4, which matches group code
      // "21".
      const size_t k = static_cast<size_t>(3 * i + axis);
      texts[k] = SignedNumberText((*corners[i])[axis]);
      values[k] = &texts[k];
    }
  Dxf3DFaceText(out, colour, values);
}

namespace {

using Corner = std::array<double, 3>;  // DXF X, Y, Z (inches)

void Face(LineWriter& out, long long colour, const Corner& c1, const Corner& c2, const Corner& c3, const Corner& c4) {
  Dxf3DFace(out, colour, c1, c2, c3, c4);
}

void WriteLines(LineWriter& out, const std::vector<std::string>& lines) {
  for (const std::string& l : lines) out.Line(l);
}

}  // namespace

std::string WriteModelDXFText(const Design& d, const RenderMesh& m, const std::string& comment) {
  LineWriter out;
  WriteLines(out, Dxf3DHead(comment));
  const int NP = m.NumPanels;
  const double LS = d.LengthScale;
  for (int p = 1; p <= NP; ++p) {
    // theta is p / (NP + 1) of kPi3D, so with NP = 3 panel 2 sits at half of it. 0.005 times its
    // sine and cosine is then taken off each vertex's Z and Y before scaling.
    const double theta = (kPi3D / (NP + 1)) * p;
    const double s = 0.005 * std::sin(theta), c = 0.005 * std::cos(theta);
    const std::vector<LitVertex>& strip = m.PanelStrips[p];
    auto own = [&](int k) -> Corner {
      const LitVertex& v = strip[k];
      return {double(v.X) * LS, (double(v.Z) - s) * LS, (double(v.Y) - c) * LS};
    };
    // The mirror reflects own in the file's Y = 0 plane, because -(Z - s) is -Z + s, while X and
    // the height stay the same.
    auto mirror = [&](int k) -> Corner {
      const LitVertex& v = strip[k];
      return {double(v.X) * LS, (-double(v.Z) + s) * LS, (double(v.Y) - c) * LS};
    };
    const int last = m.PanelStripCounts[p];
    // Each strip point from index 2 on closes a triangle with the two before it, and the fourth
    // corner repeats the third, as a triangle is written as a 3DFACE. The corner order flips on
    // odd i so the strip's triangles keep one winding, and the mirror lists the corners in reverse
    // because reflection reverses winding.
    for (int i = 2; i <= last; ++i) {
      if (i % 2 == 0) {
        Face(out, p, own(i - 2), own(i - 1), own(i), own(i));
        // Mirror faces take colours NP + 1 to 2NP, the transoms 2NP + 1 and 2NP + 2, and bulkheads
        // 2NP + 3 upward, so each part of the hull gets its own colour.
        Face(out, NP + p, mirror(i), mirror(i - 1), mirror(i - 2), mirror(i - 2));
      } else {
        Face(out, p, own(i), own(i - 1), own(i - 2), own(i - 2));
        Face(out, NP + p, mirror(i - 2), mirror(i - 1), mirror(i), mirror(i));
      }
    }
  }
  auto model = [&](const Point3D& P, bool mirrored) -> Corner {
    return {P.X * LS, (mirrored ? -P.Z : P.Z) * LS, P.Y * LS};
  };
  auto transom = [&](const std::vector<int>& ids, int n, long long colour, bool bow) {
    // n vertices give n - 1 quads, each joining neighbouring vertices to their reflections. The
    // size test stops early if the list is shorter than n, and an id with no position is skipped.
    for (int e = 0; e <= n - 2 && e + 1 < static_cast<int>(ids.size()); ++e) {
      const Point3D* a = VertexPosition(d, ids[e]);
      const Point3D* b = VertexPosition(d, ids[e + 1]);
      if (!a || !b) continue;
      // Bow and stern list the same four corners in opposite order, so their faces point opposite
      // ways.
      if (bow)
        Face(out, colour, model(*a, false), model(*b, false), model(*b, true), model(*a, true));
      else
        Face(out, colour, model(*b, false), model(*a, false), model(*a, true), model(*b, true));
    }
  };
  if (d.HasBowTransom) transom(d.BowTransomVertices, d.NumBowTransomVertices, 2LL * NP + 1, true);
  if (d.HasSternTransom) transom(d.SternTransomVertices, d.NumSternTransomVertices, 2LL * NP + 2, false);
  // Each bulkhead quad joins section points b and b + 1, from index 1 on, to their reflections in
  // the centre plane.
  for (int f = 1; f <= d.NumBulkheads && f < static_cast<int>(d.Bulkheads.size()); ++f) {
    const std::vector<Point3D>& P = d.Bulkheads[f].Points;
    for (int b = 1; b + 1 < static_cast<int>(P.size()); ++b)
      Face(out, 2LL * NP + 2 + f, model(P[b + 1], false), model(P[b], false), model(P[b], true),
           model(P[b + 1], true));
  }
  WriteLines(out, Dxf3DTail());
  return out.Text();
}

std::string WriteWireFrameDXFText(const Design& d) {
  LineWriter out;
  WriteLines(out, Dxf3DHead(kWireFrameDxfComment));
  const double LS = d.LengthScale;
  // NS is capped one below the station list's size so that station i is never read past its end.
  const int NS = std::min<int>(d.NumStations, static_cast<int>(d.Stations.size()) - 1);
  for (int j = d.NumChines; j >= 1; --j) {
    for (int side = 0; side < 2; ++side) {
      WriteLines(out, {"0", "POLYLINE", "8", "0", "62", "33", "66", "1", "10", "0.0", "20", "0.0", "30", "0.0",
                       "70", "8"});
      for (int i = NS; i >= 0; --i) {
        const std::vector<Point3D>& pts = d.Stations[i].Points;
        // A chine missing from a station's section is written as the zero point rather than being
        // read out of range.
        const Point3D P = j < static_cast<int>(pts.size()) ? pts[j] : Point3D{};
        WriteLines(out, {"0", "VERTEX", "8", "1", "62", "0"});
        out.Line("10");
        out.Line(SignedNumberText(P.X * LS));
        out.Line("20");
        out.Line(SignedNumberText(side == 0 ? -P.Z * LS : P.Z * LS));
        out.Line("30");
        out.Line(SignedNumberText(P.Y * LS));
        out.Line("70");
        out.Line("32");
      }
      WriteLines(out, {"0", "SEQEND"});
    }
  }
  WriteLines(out, Dxf3DTail());
  return out.Text();
}

}  // namespace plankora
