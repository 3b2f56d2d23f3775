// Plates cut at real joints on real hulls, developed at the print station
// count ("High Quality Panels"): every plate's cut follows its joint's curve
// within the half gap, carries about 100 points per inch of that curve, and
// stays within its panel's developed extent grown by the joint's reach, and
// its outline as the exports write it never crosses itself. A plate's
// outline is checked in its panel's developed frame, with the turn that the
// refresh gave it undone.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <sstream>

#include "export/panelexports.h"
#include "geometry/chines.h"
#include "geometry/sections.h"
#include "geometry/vectors.h"
#include "model/designfile.h"
#include "plans/development.h"
#include "plans/joints.h"
#include "plans/plates.h"
#include "plans_hulls.h"
#include "../scratch_dir.h"

namespace plankora {
namespace {

using namespace planshulls;

struct Box {
  double MinX = 1e300, MinY = 1e300, MaxX = -1e300, MaxY = -1e300;
  void Take(const Point3D& p) {
    MinX = std::min(MinX, p.X);
    MinY = std::min(MinY, p.Y);
    MaxX = std::max(MaxX, p.X);
    MaxY = std::max(MaxY, p.Y);
  }
  // How far p lies outside the box (0 inside).
  double Outside(const Point3D& p) const {
    const double dx = std::max({MinX - p.X, 0.0, p.X - MaxX});
    const double dy = std::max({MinY - p.Y, 0.0, p.Y - MaxY});
    return std::hypot(dx, dy);
  }
};

Box PanelExtent(const DevelopedPanel& D) {
  Box b;
  for (int i = 1; i <= D.NumTopPoints; ++i) b.Take(D.TopLine[i]);
  for (int i = 1; i <= D.NumBottomPoints; ++i) b.Take(D.BottomLine[i]);
  return b;
}

Point3D XY(double x, double y) {
  Point3D p;
  p.X = x;
  p.Y = y;
  return p;
}

// The joint's curve as a fine polyline (power form, independent of the cutter).
std::vector<Point3D> CurvePolyline(const PuzzleJoint& j, int perPiece = 6000) {
  std::vector<Point3D> v;
  for (int k = 1; k <= j.NumSegments; ++k) {
    const JointSegment& s = j.Segments[k];
    for (int i = k == 1 ? 0 : 1; i <= perPiece; ++i) {
      const double t = static_cast<double>(i) / perPiece, u = 1 - t;
      const double a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, e = t * t * t;
      v.push_back(XY(a * s.P0.X + b * s.P1.X + c * s.P2.X + e * s.P3.X, a * s.P0.Y + b * s.P1.Y + c * s.P2.Y + e * s.P3.Y));
    }
  }
  return v;
}

double PolylineLength(const std::vector<Point3D>& v) {
  double L = 0;
  for (size_t i = 1; i < v.size(); ++i) L += std::hypot(v[i].X - v[i - 1].X, v[i].Y - v[i - 1].Y);
  return L;
}

double SegmentDistance(const Point3D& p, const Point3D& a, const Point3D& b) {
  const double dx = b.X - a.X, dy = b.Y - a.Y, l2 = dx * dx + dy * dy;
  double t = l2 > 0 ? ((p.X - a.X) * dx + (p.Y - a.Y) * dy) / l2 : 0;
  t = std::clamp(t, 0.0, 1.0);
  return std::hypot(p.X - (a.X + t * dx), p.Y - (a.Y + t * dy));
}

double DistanceToPolyline(const Point3D& p, const std::vector<Point3D>& v) {
  double best = 1e300;
  for (size_t i = 1; i < v.size(); ++i) best = std::min(best, SegmentDistance(p, v[i - 1], v[i]));
  return best;
}

// The farthest any control point of j lies from its base line (P0 of piece
// 1 to P3 of the last piece): how deep the joint's shape reaches.
double ShapeDepth(const PuzzleJoint& j) {
  const Point3D S = j.Segments[1].P0, E = j.Segments[j.NumSegments].P3;
  double depth = 0;
  for (int k = 1; k <= j.NumSegments; ++k)
    for (const Point3D* q : {&j.Segments[k].P1, &j.Segments[k].P2, &j.Segments[k].P3})
      depth = std::max(depth, SegmentDistance(*q, S, E));
  return depth;
}

// The length of the joint's control polygon, a bound on its arc length.
double ControlPolygonLength(const PuzzleJoint& j) {
  double L = 0;
  for (int k = 1; k <= j.NumSegments; ++k) {
    const JointSegment& s = j.Segments[k];
    L += Distance3D(s.P0, s.P1) + Distance3D(s.P1, s.P2) + Distance3D(s.P2, s.P3);
  }
  return L;
}

// One outline list of a plate carried back into its panel's developed frame:
// the turn is undone from the top chord, the twin's flip undone after it.
std::vector<Point3D> InPanelFrame(const Plate& p, const std::vector<Point3D>& pts, int n, const DevelopedPanel& D,
                                  bool mirrored) {
  const Point3D O = D.TopLine[p.TopFirst];
  const double s = mirrored ? -1 : 1;
  const Point3D& a = D.TopLine[p.TopFirst];
  const Point3D& b = D.TopLine[p.TopLast];
  const double developed = std::atan2(s * (b.Y - a.Y), b.X - a.X);
  const Point3D& c0 = p.TopLine[0];
  const Point3D& c1 = p.TopLine[p.NumTopPoints - 1];
  const double phi = developed - std::atan2(c1.Y - c0.Y, c1.X - c0.X);
  std::vector<Point3D> out;
  for (int i = 0; i < n; ++i) {
    const double x = pts[i].X - c0.X, y = pts[i].Y - c0.Y;
    const double rx = x * std::cos(phi) - y * std::sin(phi), ry = x * std::sin(phi) + y * std::cos(phi);
    out.push_back(XY(O.X + rx, O.Y + s * ry));
  }
  return out;
}

// The first two edges of a closed ring that cross each other properly (each
// passes strictly between the other's ends), as {-1, -1} when none do.
// Edges are swept in order of their least X.
std::pair<int, int> FirstCrossing(const std::vector<Point2D>& ring) {
  const int m = static_cast<int>(ring.size()) - 1;
  if (m < 4) return {-1, -1};
  auto side = [](const Point2D& p, const Point2D& q, const Point2D& r) {
    const double o = (q.X - p.X) * (r.Y - p.Y) - (q.Y - p.Y) * (r.X - p.X);
    return o > 0 ? 1 : (o < 0 ? -1 : 0);
  };
  auto lo = [&](int e) { return std::min(ring[e].X, ring[e + 1].X); };
  auto hi = [&](int e) { return std::max(ring[e].X, ring[e + 1].X); };
  std::vector<int> order(m);
  for (int e = 0; e < m; ++e) order[e] = e;
  std::sort(order.begin(), order.end(), [&](int a, int b) { return lo(a) < lo(b); });
  std::vector<int> active;
  for (int e : order) {
    std::erase_if(active, [&](int a) { return hi(a) < lo(e); });
    for (int a : active) {
      const int i = std::min(a, e), j = std::max(a, e);
      if (j - i <= 1 || (i == 0 && j == m - 1)) continue;  // neighbours share a point
      const Point2D &A = ring[i], &B = ring[i + 1], &C = ring[j], &D = ring[j + 1];
      if (std::max(A.Y, B.Y) < std::min(C.Y, D.Y) || std::max(C.Y, D.Y) < std::min(A.Y, B.Y)) continue;
      if (side(C, D, A) * side(C, D, B) < 0 && side(A, B, C) * side(A, B, D) < 0) return {i, j};
    }
    active.push_back(e);
  }
  return {-1, -1};
}

struct PlateFigures {
  int Outline = 0;     // every point of the plate's four lists
  int CutPoints = 0;   // of its start and end cuts
  double Reach = 0;    // the farthest a point lies outside its panel's extent
};

// Checks plate i (or its twin) of a developed design against its panel and
// its joints; the figures let a test say more about one plate.
PlateFigures ExpectSanePlate(const Design& d, int i, bool mirrored) {
  const Plate& p = mirrored ? d.MirrorPlates[i] : d.Plates[i];
  const DevelopedPanel& D = d.DevelopedPanels[p.PanelNo];
  const Box extent = PanelExtent(D);
  const double G = 0.5 / std::pow(2.0, d.Prefs.PuzzleJointGapExponent);
  const std::string who = std::string(mirrored ? "mirrored plate " : "plate ") + std::to_string(i);
  PlateFigures f;
  f.Outline = p.NumTopPoints + p.NumBottomPoints + p.NumStartCutPoints + p.NumEndCutPoints;
  f.CutPoints = p.NumStartCutPoints + p.NumEndCutPoints;
  EXPECT_EQ(p.NumTopPoints, p.TopLast - p.TopFirst + 1) << who;
  EXPECT_EQ(p.NumBottomPoints, p.BottomLast - p.BottomFirst + 1) << who;

  // Top and bottom lines are the panel's own points.
  if (p.NumTopPoints >= 2) {
    const auto top = InPanelFrame(p, p.TopLine, p.NumTopPoints, D, mirrored);
    const auto bottom = InPanelFrame(p, p.BottomLine, p.NumBottomPoints, D, mirrored);
    for (int k = 0; k < p.NumTopPoints; k += 7)
      EXPECT_LT(Distance3D(top[k], XY(D.TopLine[p.TopFirst + k].X, D.TopLine[p.TopFirst + k].Y)), 1e-6) << who;
    for (int k = 0; k < p.NumBottomPoints; k += 7)
      EXPECT_LT(Distance3D(bottom[k], XY(D.BottomLine[p.BottomFirst + k].X, D.BottomLine[p.BottomFirst + k].Y)), 1e-6)
          << who;
  }

  struct Cut {
    int joint;
    const std::vector<Point3D>* pts;
    int n;
    bool start;
  };
  for (const Cut& c : {Cut{p.StartJoint, &p.StartCut, p.NumStartCutPoints, true},
                       Cut{p.EndJoint, &p.EndCut, p.NumEndCutPoints, false}}) {
    if (c.joint < 1) {
      EXPECT_EQ(c.n, 0) << who;
      continue;
    }
    const PuzzleJoint& j = d.PuzzleJoints[c.joint];
    const std::vector<Point3D> curve = CurvePolyline(j);
    const double arc = PolylineLength(curve);
    const std::vector<Point3D> cut = InPanelFrame(p, *c.pts, c.n, D, mirrored);
    // About one sample per 0.01 inch of curve.
    // (The cutter measures each piece by chords at a parameter step of 0.001.)
    EXPECT_NEAR(c.n, 100 * arc, j.NumSegments + 2 + 0.2 * arc) << who << (c.start ? " start" : " end") << " cut, joint " << c.joint;
    double reach = 0;
    for (int k = 1; k <= j.NumSegments; ++k)
      for (const Point3D* q : {&j.Segments[k].P0, &j.Segments[k].P1, &j.Segments[k].P2, &j.Segments[k].P3})
        reach = std::max(reach, extent.Outside(*q));
    const size_t stride = std::max<size_t>(1, cut.size() / 400);
    double off = 0, out = 0;
    for (size_t k = 0; k < cut.size(); k += stride) off = std::max(off, DistanceToPolyline(cut[k], curve));
    for (const Point3D& q : cut) out = std::max(out, extent.Outside(q));
    EXPECT_LE(off, G + 1e-4) << who << ": the cut along joint " << c.joint << " leaves its curve";
    EXPECT_LE(out, reach + G + 1e-6) << who << ": the cut along joint " << c.joint << " leaves the panel";
    if (!cut.empty()) {
      // The start cut begins on the joint's bottom end; the end cut one
      // parameter step from its top end.
      const Point3D from = c.start ? D.BottomLine[j.BottomIndex] : D.TopLine[j.TopIndex];
      EXPECT_LT(Distance3D(cut.front(), XY(from.X, from.Y)), c.start ? 1e-6 : 0.05) << who;
    }
  }
  // Top line, end cut, bottom line backwards and start cut close into one
  // ring that a cutter can follow: no loop where a cut meets an edge.
  const std::vector<Point2D> ring = PlateOutlineRing(p);
  const auto [e1, e2] = FirstCrossing(ring);
  EXPECT_EQ(e1, -1) << who << ": its outline crosses itself between (" << ring[std::max(e1, 0)].X << ", "
                    << ring[std::max(e1, 0)].Y << ") and (" << ring[std::max(e2, 0)].X << ", "
                    << ring[std::max(e2, 0)].Y << "), edges " << e1 << " and " << e2 << " of " << ring.size() - 1;
  for (const auto& [pts, n] : {std::pair{&p.TopLine, p.NumTopPoints}, {&p.BottomLine, p.NumBottomPoints},
                               {&p.StartCut, p.NumStartCutPoints}, {&p.EndCut, p.NumEndCutPoints}})
    if (p.NumTopPoints >= 2)
      for (const Point3D& q : InPanelFrame(p, *pts, n, D, mirrored)) f.Reach = std::max(f.Reach, extent.Outside(q));
  return f;
}

void HighQuality(Design& d) {
  d.NumStations = d.Prefs.NumPrintStations;
  makesectionsWITHVERTICES(d);
}

// full.pko as a user opens it and shows "High Quality Panels": its two
// joints are stored in their developed panels' frame, on the base lines
// between their developed ends, as the program lays a joint out. So the cut
// finds their ends where they are, loading a joint's own shape onto it
// changes nothing, and each plate at a joint carries of the order of the
// panel's points plus the joint's, within the panel's extent, its outline
// free of loops.
TEST(PlateJointCuts, FixtureJointsLieInTheirPanelsFrame) {
  Design d;
  ASSERT_TRUE(OpenAsTheProgramDoes("full.pko", d));
  const std::vector<PuzzleJoint> stored = d.PuzzleJoints;
  HighQuality(d);
  const DevelopResult r = DevelopPanels(d);
  ASSERT_TRUE(r.Ok) << r.Reason;
  EXPECT_FALSE(r.PlatesCreated);  // the file keeps its plates' places
  EXPECT_TRUE(r.PlateMessage.empty()) << r.PlateMessage;
  ASSERT_EQ(d.NumPlates, d.NumPanels + d.NumJoints);
  ASSERT_EQ(d.NumJoints, 2);
  for (int J = 1; J <= d.NumJoints; ++J) {
    SCOPED_TRACE("joint " + std::to_string(J));
    const PuzzleJoint& j = d.PuzzleJoints[J];
    const PuzzleJoint& kept = stored[J];
    ASSERT_EQ(j.NumSegments, kept.NumSegments);
    Point3D top, bottom;
    ASSERT_TRUE(DevelopedJointEnds(d, j, top, bottom));
    EXPECT_LT(Distance3D(kept.Segments[1].P0, top), 1e-9);
    EXPECT_LT(Distance3D(kept.Segments[kept.NumSegments].P3, bottom), 1e-9);
    // The joint's own shape, saved and loaded onto its base line.
    std::string text;
    ASSERT_TRUE(JointShapeText(j, text).Ok);
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    PuzzleJoint carried = j;
    ASSERT_TRUE(ApplyJointShape(lines, carried).Ok);
    for (int k = 1; k <= j.NumSegments; ++k)
      for (auto q : {&JointSegment::P0, &JointSegment::P1, &JointSegment::P2, &JointSegment::P3}) {
        // (through the shape file, as angles and ratios in text)
        EXPECT_LT(Distance3D(carried.Segments[k].*q, kept.Segments[k].*q), 1e-6) << "piece " << k;
        EXPECT_LT(Distance3D(j.Segments[k].*q, kept.Segments[k].*q), 1e-9) << "piece " << k;
      }
    // An S across the panel: about as long as its chord, and shallow.
    const double arc = PolylineLength(CurvePolyline(j));
    const double chord = Distance3D(j.Segments[1].P0, j.Segments[j.NumSegments].P3);
    EXPECT_GT(chord, 5);
    EXPECT_LT(arc, 1.5 * chord);
    EXPECT_LT(ShapeDepth(j), 1.5);
  }
  for (int i = 1; i <= d.NumPlates; ++i)
    for (bool m : {false, true}) {
      const PlateFigures f = ExpectSanePlate(d, i, m);
      const Plate& p = d.Plates[i];
      EXPECT_LT(f.Reach, 1.5) << i;
      double joints = 0;
      for (int J : {p.StartJoint, p.EndJoint})
        if (J > 0) joints += 100 * ControlPolygonLength(d.PuzzleJoints[J]) + 4;
      EXPECT_LE(f.CutPoints, joints) << i;
      EXPECT_LT(f.CutPoints, 2000) << i;
      EXPECT_EQ(p.NumStartCutPoints, d.MirrorPlates[i].NumStartCutPoints);
      EXPECT_EQ(p.NumEndCutPoints, d.MirrorPlates[i].NumEndCutPoints);
    }
}

// A joint shape in base-line coordinates: control points at u along the base
// line and v across it, both fractions of its length; pieces chain.
struct ShapeCase {
  const char* Name;
  std::vector<std::pair<double, double>> UV;  // 3n + 1 points
};

void Shape(PuzzleJoint& j, const ShapeCase& c) {
  const Point3D S = j.Segments[1].P0, E = j.Segments[j.NumSegments].P3;
  const double ex = E.X - S.X, ey = E.Y - S.Y;
  auto at = [&](std::pair<double, double> uv) { return XY(S.X + uv.first * ex - uv.second * ey, S.Y + uv.first * ey + uv.second * ex); };
  const int n = static_cast<int>(c.UV.size() - 1) / 3;
  j.NumSegments = n;
  j.Segments.assign(n + 1, JointSegment{});
  for (int k = 1; k <= n; ++k) {
    JointSegment& s = j.Segments[k];
    s.P0 = at(c.UV[3 * (k - 1)]);
    s.P1 = at(c.UV[3 * (k - 1) + 1]);
    s.P2 = at(c.UV[3 * (k - 1) + 2]);
    s.P3 = at(c.UV[3 * k]);
  }
}

// A joint added on a template's hull panel, shaped in the editor and handed
// to the plates, gives sane plates, and the design saves and opens again
// with them.
TEST(PlateJointCuts, ShapedJointOnATemplateGivesSanePlatesThatSaveAndReopen) {
  const ShapeCase shapes[] = {
      {"S-curve", {{0, 0}, {0.3, 0.12}, {0.7, -0.12}, {1, 0}}},
      {"tab",
       {{0, 0}, {0.15, 0}, {0.3, 0}, {0.4, 0.02},
        {0.45, 0.04}, {0.3, 0.22}, {0.5, 0.22},
        {0.7, 0.22}, {0.55, 0.04}, {0.6, 0.02},
        {0.7, 0}, {0.85, 0}, {1, 0}}},
  };
  const std::filesystem::path dir = plankora::testing::ScratchDir("plankora-plate-joint-cuts");
  std::filesystem::create_directories(dir);
  const std::vector<TemplateCase> templates = Templates();
  for (size_t k = 0; k < templates.size(); ++k) {
    const TemplateCase& t = templates[k];
    {
      const ShapeCase& shape = shapes[k % 2];
      SCOPED_TRACE(t.Name + " " + shape.Name);
      Design d;
      ASSERT_TRUE(BuildTemplate(t, d));
      d.DesignOpen = -1;
      d.CurveStep = 0.1;
      // Edit > Puzzle Joints: a joint on the second panel, 4 inches aslant.
      d.SelectedJointPanel = 2;
      const JointSliderRange range = JointSliderRangeFor(d, 2);
      ASSERT_GT(range.Max - range.Min, 20);
      const int at = CentredSliderValue(range);
      const int J = AddJoint(d, at, at + 4);
      ASSERT_EQ(J, 1);
      // Plans > High Quality Panels: fresh plates with the straight joint.
      HighQuality(d);
      DevelopResult r = DevelopPanels(d);
      ASSERT_TRUE(r.Ok) << r.Reason;
      ASSERT_TRUE(r.PlatesCreated);
      ASSERT_TRUE(r.PlateMessage.empty()) << r.PlateMessage;
      ASSERT_EQ(d.NumPlates, d.NumPanels + 1);
      for (int i = 1; i <= d.NumPlates; ++i)
        for (bool m : {false, true}) EXPECT_EQ(ExpectSanePlate(d, i, m).Reach, 0) << "straight joint, plate " << i;
      // Edit Puzzle Joints: the editor lays the joint out, it is shaped, and
      // the plates are cut again in place.
      PrepareJointsForEditor(d);
      Shape(d.PuzzleJoints[J], shape);
      updatePlateMeshes(d);
      const PuzzleJoint& j = d.PuzzleJoints[J];
      const double base = Distance3D(j.Segments[1].P0, j.Segments[j.NumSegments].P3);
      ASSERT_GT(base, 2);
      for (int i = 1; i <= d.NumPlates; ++i)
        for (bool m : {false, true}) {
          const PlateFigures f = ExpectSanePlate(d, i, m);
          const Plate& p = d.Plates[i];
          EXPECT_LE(f.Reach, ShapeDepth(j) + 0.01) << i;
          if (p.PanelNo != 2) {
            EXPECT_EQ(f.CutPoints, 0) << i;
            continue;
          }
          // Of the order of the panel's points plus the joint's.
          EXPECT_GT(f.CutPoints, 100 * base - 4) << i;
          EXPECT_LE(f.CutPoints, 100 * ControlPolygonLength(j) + 4) << i;
        }

      // File > Save, File > Open, and the plates come back in place.
      const std::filesystem::path file = dir / (t.Name + "-" + shape.Name + ".pko");
      std::string why;
      ASSERT_TRUE(WriteDesignFile(file, d, DesignFileForm::V141, &why)) << why;
      Design back;
      DesignReadOptions o;
      o.ChinePointAtX = [](const Design& x, const Chine& c, double v) { return IntersectChineAtX(x, c, v); };
      const DesignReadResult rr = ReadDesign(file, back, o);
      ASSERT_TRUE(rr.ok()) << rr.Reason;
      back.DesignOpen = -1;
      back.CurveStep = 0.1;
      ASSERT_EQ(back.RebuildPlates, 0);
      ASSERT_EQ(back.NumPlates, d.NumPlates);
      HighQuality(back);
      r = DevelopPanels(back);
      ASSERT_TRUE(r.Ok) << r.Reason;
      EXPECT_FALSE(r.PlatesCreated);
      for (int i = 1; i <= d.NumPlates; ++i) {
        EXPECT_EQ(back.Plates[i].Position.Y, d.Plates[i].Position.Y) << i;
        EXPECT_EQ(back.Plates[i].NumEndCutPoints, d.Plates[i].NumEndCutPoints) << i;
        EXPECT_EQ(back.Plates[i].NumStartCutPoints, d.Plates[i].NumStartCutPoints) << i;
        ExpectSanePlate(back, i, false);
      }

      // A second joint added after the plates exist: the design saves before
      // and after the next development, and opens again.
      back.SelectedJointPanel = back.NumPanels;
      const int mid = CentredSliderValue(JointSliderRangeFor(back, back.NumPanels));
      ASSERT_EQ(AddJoint(back, mid, mid + 2), 2);
      ASSERT_TRUE(WriteDesignFile(file, back, DesignFileForm::V141, &why)) << why;
      r = DevelopPanels(back);
      ASSERT_TRUE(r.Ok);
      EXPECT_TRUE(r.PlateMessage.empty()) << r.PlateMessage;
      ASSERT_EQ(back.NumPlates, back.NumPanels + 2);
      ASSERT_TRUE(WriteDesignFile(file, back, DesignFileForm::V141, &why)) << why;
      Design again;
      ASSERT_TRUE(ReadDesign(file, again, o).ok());
      EXPECT_EQ(again.NumPlates, back.NumPanels + 2);
    }
  }
  std::filesystem::remove_all(dir);
}

// Three joints on a template's hull (two on panel 2, one on panel 3),
// developed. After any one is removed, the plates cut before the next
// development (as the joint editor does while the Panels window is open) are
// the ones that development gives: every remaining joint cuts its panel and
// none is reported as crossing.
TEST(PlateJointCuts, AfterARemovalTheNextCutFindsEveryRemainingJoint) {
  struct At {
    int Panel, Top, Bottom;
  };
  const At joints[] = {{2, 60, 62}, {3, 90, 90}, {2, 120, 118}};
  for (int removed = 1; removed <= 3; ++removed) {
    SCOPED_TRACE("joint " + std::to_string(removed) + " removed");
    Design d;
    ASSERT_TRUE(BuildTemplate(Templates()[0], d));
    d.DesignOpen = -1;
    d.CurveStep = 0.1;
    for (const At& a : joints) {
      d.SelectedJointPanel = a.Panel;
      ASSERT_GT(AddJoint(d, a.Top, a.Bottom), 0);
    }
    HighQuality(d);
    DevelopResult r = DevelopPanels(d);
    ASSERT_TRUE(r.Ok) << r.Reason;
    ASSERT_EQ(d.PanelJointLists[2], " 1 3");
    ASSERT_EQ(d.PanelJointLists[3], " 2");
    PrepareJointsForEditor(d);
    d.SelectedJoint = removed;
    ASSERT_TRUE(RemoveSelectedJoint(d));
    Design developed = d;
    const PlateBuild cut = updatePlateMeshes(d);
    EXPECT_EQ(cut.Message, "");
    r = DevelopPanels(developed);
    ASSERT_TRUE(r.Ok) << r.Reason;
    EXPECT_EQ(d.PanelJointLists, developed.PanelJointLists);
    EXPECT_EQ(d.PanelJointCounts, developed.PanelJointCounts);
    ASSERT_EQ(d.NumPlates, d.NumPanels + 2);
    ASSERT_EQ(developed.NumPlates, d.NumPlates);
    int cuts = 0;
    for (int i = 1; i <= d.NumPlates; ++i) {
      const Plate &a = d.Plates[i], &b = developed.Plates[i];
      EXPECT_EQ(a.PanelNo, b.PanelNo) << i;
      EXPECT_EQ(a.StartJoint, b.StartJoint) << i;
      EXPECT_EQ(a.EndJoint, b.EndJoint) << i;
      EXPECT_EQ(a.NumStartCutPoints, b.NumStartCutPoints) << i;
      EXPECT_EQ(a.NumEndCutPoints, b.NumEndCutPoints) << i;
      cuts += (a.StartJoint != -1) + (a.EndJoint != -2);
    }
    EXPECT_EQ(cuts, 4) << "each of the two joints left cuts two plates";
  }
}

}  // namespace
}  // namespace plankora
