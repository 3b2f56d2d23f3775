/*
 * Builds the text of a 3D DXF mesh of the imported kayak. SweepText walks the stations and
 * evaluates each section into seven points. It samples the deck and hull curves into point rows,
 * and FaceStrip cuts the band between each row and the previous station's row into triangles.
 * WriteFace writes each triangle through one shared cache of formatted numbers. KayakDxfText runs
 * the sweep inside FiniteText and refuses a result whose text holds a non-finite number.
 * Write3DFace writes a face with the same coordinate mapping through Dxf3DFace instead of the
 * cache.
 */
#include "yak/yakdxf.h"

#include <array>
#include <cmath>
#include <optional>
#include <unordered_map>
#include <utility>

#include "export/dxf3d.h"
#include "runtime/textfile.h"

namespace plankora {

std::vector<YakFace> FaceStrip(const PointRow& P, const PointRow& C, bool firstOnMirror) {
  std::vector<YakFace> faces;
  const int nP = P.Count, nC = C.Count;
  if (nP < 1 || nC < 1) return faces;
  // The reserve is the exact count: 4 (m - 1) paired faces plus 2 per surplus point. For nP = 3
  // and nC = 5 that is 8 + 4 = 12 = 2 (3 + 5 - 2).
  faces.reserve(static_cast<size_t>(2 * (nP + nC - 2)));
  const bool s1 = firstOnMirror, s2 = !firstOnMirror;
  auto both = [&](const Point3D& a, const Point3D& b, const Point3D& c) {
    faces.push_back({a, b, c, s1});
    faces.push_back({a, c, b, s2});
  };
  auto p = [&](int i) -> const Point3D& { return P.Points[static_cast<size_t>(i)]; };
  auto c = [&](int i) -> const Point3D& { return C.Points[static_cast<size_t>(i)]; };
  const int m = std::min(nP, nC);
  // Each step splits the quad between indices i-1 and i into two triangles. The second pair is the
  // same two triangles with their last two corners swapped, on the other side.
  for (int i = 1; i < m; ++i) {
    faces.push_back({p(i - 1), c(i - 1), p(i), s1});
    faces.push_back({c(i), p(i), c(i - 1), s1});
    faces.push_back({p(i - 1), p(i), c(i - 1), s2});
    faces.push_back({c(i), c(i - 1), p(i), s2});
  }
  // When the previous row is a single point, as at the first station, this fans that point over
  // every segment of the current row. For nP = 2 and nC = 4 it gives (p1, c1, c2) and (p1, c2,
  // c3).
  for (int i = nP; i < nC; ++i) both(p(nP - 1), c(i - 1), c(i));
  for (int i = nC; i < nP; ++i) both(c(nC - 1), p(i), p(i - 1));
  return faces;
}

void Write3DFace(LineWriter& out, const YakFace& f) {
  auto corner = [&f](const Point3D& q) -> std::array<double, 3> {
    double z = q.X;
    if (f.Mirror) z = q.X == 0 ? 0.0 : -q.X;
    return {q.Z / 25.4, q.Y, z};
  };
  const auto c = corner(f.C);
  Dxf3DFace(out, 0, corner(f.A), corner(f.B), c, c);
}

namespace {

// The coordinate texts of the sweep, each value formatted once: a row's
// points recur in up to a dozen faces on the two sides.
class NumberTexts {
 public:
  const std::string& Of(double v) {
    // Equal keys share one entry. Normalising first makes the zero entry hold the text of +0,
    // whichever sign arrives first.
    if (v == 0) v = 0;  // -0 writes as 0
    auto [it, added] = texts_.try_emplace(v);
    if (added) it->second = SignedNumberText(v);
    return it->second;
  }

 private:
  std::unordered_map<double, std::string> texts_;
};

void WriteFace(LineWriter& out, const YakFace& f, NumberTexts& texts) {
  // These pointers stay valid across later Of calls because unordered_map insertions never move
  // existing elements. The third corner fills the fourth slot too.
  std::array<const std::string*, 12> values{};
  const Point3D* corners[4] = {&f.A, &f.B, &f.C, &f.C};
  for (size_t i = 0; i < 4; ++i) {
    const Point3D& q = *corners[i];
    values[3 * i] = &texts.Of(q.Z / 25.4);
    values[3 * i + 1] = &texts.Of(q.Y);
    values[3 * i + 2] = &texts.Of(f.Mirror ? -q.X : q.X);
  }
  Dxf3DFaceText(out, 0, values);
}

KayakDxfResult SweepText(const YakBlock& y, int stationCount, double deckSpacing, double hullSpacing,
                         const std::function<void(const std::string&)>& message) {
  KayakDxfResult r;
  if (y.NumSectionControls < 1 || y.YakTableRows.empty()) {
    r.Reason = "No kayak is imported.";
    return r;
  }
  if (stationCount < 1) {
    r.Reason = "The kayak has not been previewed yet.";
    return r;
  }
  LineWriter out;
  for (const std::string& l : Dxf3DHead(kKayakDxfComment)) out.Line(l);
  const YakOutlines outlines = BuildLineOutlines(y);
  PointRow start;
  Point3D origin;
  // The sweep starts from a one-point row at the fore deck's first height in inches, negated as
  // the sections' points are, so the first strips close the end to that point.
  origin.Y = -y.YakDeckCurve2[1].Y / 25.4;
  start.Points.push_back(origin);
  start.Count = 1;
  PointRow prevDeck = start, prevHull = start;
  YakStationState st;
  NumberTexts texts;
  // Stations 0..stationCount inclusive give stationCount + 1 sections, the first joined to the
  // one-point start row.
  for (int i = 0; i <= stationCount; ++i) {
    const double x = StationPosition(y, i, stationCount);
    EvaluateStationSection(y, YakSweep::Dxf, x, st, message);
    double deckCut = FindDeckCut(y, outlines, x, st);
    double hullCut = 1.0;
    const auto& P = st.SectionPoints;
    // Points 1..7 are checked and index 0 is not used. One non-finite point refuses the whole
    // file.
    for (int k = 1; k <= 7; ++k)
      if (!std::isfinite(P[k].X) || !std::isfinite(P[k].Y) || !std::isfinite(P[k].Z)) {
        r.Reason = "The kayak's sections cannot be evaluated.";
        return r;
      }
    // Both rows begin at the sheer (point 4), so FaceStrip pairs them by index from the sheer. The
    // deck row runs towards the centre line and stops at deckCut; the hull row runs to the keel
    // with cut 1.0.
    PointRow deck = BezierToPolyline(P[4], P[3], P[2], P[1], deckSpacing, deckCut);
    PointRow hull = BezierToPolyline(P[4], P[5], P[6], P[7], hullSpacing, hullCut);
    for (const YakFace& f : FaceStrip(prevDeck, deck, false)) WriteFace(out, f, texts);
    for (const YakFace& f : FaceStrip(prevHull, hull, true)) WriteFace(out, f, texts);
    // The rows just built become the previous rows for the next station.
    prevDeck = std::move(deck);
    prevHull = std::move(hull);
  }
  for (const std::string& l : Dxf3DTail()) out.Line(l);
  r.Text = out.Text();
  r.Ok = true;
  return r;
}

}  // namespace

KayakDxfResult KayakDxfText(const YakBlock& y, int stationCount, double deckSpacing, double hullSpacing,
                            const std::function<void(const std::string&)>& message) {
  KayakDxfResult r;
  // The lambda moves the sweep's text out for FiniteText to check, while r keeps Ok and Reason.
  // The text is put back below only when both passed.
  std::optional<std::string> text = FiniteText([&] {
    r = SweepText(y, stationCount, deckSpacing, hullSpacing, message);
    return std::move(r.Text);
  });
  // A sweep that succeeded can still fail here when FiniteText finds a non-finite number in its
  // text.
  if (r.Ok && !text) {
    r.Ok = false;
    r.Reason = "The kayak's sections cannot be evaluated.";
  }
  r.Text = r.Ok ? std::move(*text) : std::string();
  return r;
}

}  // namespace plankora
