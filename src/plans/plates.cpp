#include "plans/plates.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <sstream>

#include "geometry/bezier.h"
#include "geometry/vectors.h"
#include "runtime/numbers.h"

namespace plankora {

namespace {

// One plate of a panel: its joints and its stretches of the developed lines.
struct PlateCut {
  int Panel = 0, StartJoint = -1, EndJoint = -2;
  int TopFirst = 0, TopLast = 0, BottomFirst = 0, BottomLast = 0;
};

bool ValidJointShape(const PuzzleJoint& j) {
  return j.NumSegments >= 1 && static_cast<int>(j.Segments.size()) > j.NumSegments;
}

// The plates of every panel in order. A joint that cannot be cut (a number
// naming no joint, a joint of another panel or without pieces, an index
// outside the developed lines, one running back along the list, as
// crossing joints give, or one with a control point far off its panel) is
// left out; the first such joint is reported.
std::vector<PlateCut> CutTable(const Design& d, std::string& message) {
  std::vector<PlateCut> out;
  for (int p = 1; p <= d.NumPanels; ++p) {
    if (p >= static_cast<int>(d.DevelopedPanels.size())) break;
    const DevelopedPanel& D = d.DevelopedPanels[p];
    const int count = p < static_cast<int>(d.PanelJointCounts.size()) ? d.PanelJointCounts[p] : 0;
    std::vector<std::string> pieces;
    if (p < static_cast<int>(d.PanelJointLists.size())) {
      const std::string& list = d.PanelJointLists[p];
      size_t start = 0;
      while (true) {
        const size_t blank = list.find(' ', start);
        pieces.push_back(list.substr(start, blank == std::string::npos ? std::string::npos : blank - start));
        if (blank == std::string::npos) break;
        start = blank + 1;
      }
    }
    std::vector<int> kept;
    const JointReach reach = JointReachOf(D);
    int lastTop = 1, lastBottom = 1;
    for (int k = 1; k <= count; ++k) {
      int J = 0;
      bool ok = k < static_cast<int>(pieces.size());
      if (ok) {
        const std::optional<double> v = ParseNumber(pieces[k]);
        ok = v && *v == std::floor(*v) && *v >= 1 && *v <= d.NumJoints &&
             *v < static_cast<double>(d.PuzzleJoints.size());
        if (ok) J = static_cast<int>(*v);
      }
      if (ok) {
        const PuzzleJoint& j = d.PuzzleJoints[J];
        ok = j.Panel == p && ValidJointShape(j) && j.TopIndex >= lastTop && j.TopIndex <= D.NumTopPoints &&
             j.BottomIndex >= lastBottom && j.BottomIndex <= D.NumBottomPoints && JointWithinReach(j, reach);
      }
      if (!ok) {
        if (message.empty()) {
          std::ostringstream m;
          m << "Puzzle joint " << (J > 0 ? std::to_string(J) : (k < static_cast<int>(pieces.size()) ? pieces[k] : "?"))
            << " of panel " << p << " crosses another joint or lies off the panel; panel " << p
            << " is cut without it.";
          message = m.str();
        }
        continue;
      }
      kept.push_back(J);
      lastTop = d.PuzzleJoints[J].TopIndex;
      lastBottom = d.PuzzleJoints[J].BottomIndex;
    }
    const int n = static_cast<int>(kept.size());
    for (int k = 0; k <= n; ++k) {
      PlateCut c;
      c.Panel = p;
      c.StartJoint = k == 0 ? -1 : kept[k - 1];
      c.EndJoint = k == n ? -2 : kept[k];
      c.TopFirst = k == 0 ? 1 : d.PuzzleJoints[kept[k - 1]].TopIndex;
      c.BottomFirst = k == 0 ? 1 : d.PuzzleJoints[kept[k - 1]].BottomIndex;
      c.TopLast = k == n ? D.NumTopPoints : d.PuzzleJoints[kept[k]].TopIndex;
      c.BottomLast = k == n ? D.NumBottomPoints : d.PuzzleJoints[kept[k]].BottomIndex;
      out.push_back(c);
    }
  }
  return out;
}

void TakeIn(Plate& pl, const Point3D& q) {
  if (q.X > pl.Max.X) pl.Max.X = q.X;
  if (q.Y > pl.Max.Y) pl.Max.Y = q.Y;
  if (q.X < pl.Min.X) pl.Min.X = q.X;
  if (q.Y < pl.Min.Y) pl.Min.Y = q.Y;
}

// The plate's stretches of the developed lines, in its frame (sign -1: the
// mirrored twin).
void FillOutline(const Design& d, const PlateCut& c, Plate& pl, double sign) {
  const DevelopedPanel& D = d.DevelopedPanels[c.Panel];
  pl.PanelNo = c.Panel;
  pl.StartJoint = c.StartJoint;
  pl.EndJoint = c.EndJoint;
  pl.TopFirst = c.TopFirst;
  pl.TopLast = c.TopLast;
  pl.BottomFirst = c.BottomFirst;
  pl.BottomLast = c.BottomLast;
  pl.NumTopPoints = c.TopLast - c.TopFirst + 1;
  pl.NumBottomPoints = c.BottomLast - c.BottomFirst + 1;
  pl.TopLine.assign(pl.NumTopPoints + 1, Point3D{});
  pl.BottomLine.assign(pl.NumBottomPoints + 1, Point3D{});
  const Point3D O = D.TopLine[c.TopFirst];
  auto copy = [&](const Point3D& P) {
    Point3D q = P;
    q.X = P.X - O.X;
    q.Y = sign * (P.Y - O.Y);
    return q;
  };
  for (int k = 0; k < pl.NumTopPoints; ++k) {
    pl.TopLine[k] = copy(D.TopLine[c.TopFirst + k]);
    TakeIn(pl, pl.TopLine[k]);
  }
  for (int k = 0; k < pl.NumBottomPoints; ++k) {
    pl.BottomLine[k] = copy(D.BottomLine[c.BottomFirst + k]);
    TakeIn(pl, pl.BottomLine[k]);
  }
}

// Pins every joint's ends to its panel's developed lines; a new (flagged)
// joint gets its end handles at 0.33 of its chord.
void PinJoints(Design& d) {
  for (int J = 1; J <= d.NumJoints && J < static_cast<int>(d.PuzzleJoints.size()); ++J) {
    PuzzleJoint& j = d.PuzzleJoints[J];
    if (j.Panel < 1 || j.Panel >= static_cast<int>(d.DevelopedPanels.size()) || !ValidJointShape(j)) continue;
    const DevelopedPanel& D = d.DevelopedPanels[j.Panel];
    if (j.TopIndex < 1 || j.TopIndex > D.NumTopPoints || j.BottomIndex < 1 || j.BottomIndex > D.NumBottomPoints)
      continue;
    JointSegment& s1 = j.Segments[1];
    JointSegment& sn = j.Segments[j.NumSegments];
    s1.P0 = Point3D{};
    s1.P0.X = D.TopLine[j.TopIndex].X;
    s1.P0.Y = D.TopLine[j.TopIndex].Y;
    sn.P3 = Point3D{};
    sn.P3.X = D.BottomLine[j.BottomIndex].X;
    sn.P3.Y = D.BottomLine[j.BottomIndex].Y;
    if (j.Flag != 0) {
      s1.P1 = Point3D{};
      s1.P1.X = s1.P0.X + 0.33 * (s1.P3.X - s1.P0.X);
      s1.P1.Y = s1.P0.Y + 0.33 * (s1.P3.Y - s1.P0.Y);
      sn.P2 = Point3D{};
      sn.P2.X = sn.P3.X + 0.33 * (sn.P0.X - sn.P3.X);
      sn.P2.Y = sn.P3.Y + 0.33 * (sn.P0.Y - sn.P3.Y);
    }
  }
}

Point3D Casteljau(const JointSegment& s, double t) {
  auto one = [t](double a0, double a1, double a2, double a3) {
    const double a = a0 + (a1 - a0) * t, b = a1 + (a2 - a1) * t, c = a2 + (a3 - a2) * t;
    const double dd = a + (b - a) * t, e = b + (c - b) * t;
    return dd + (e - dd) * t;
  };
  Point3D q;
  q.X = one(s.P0.X, s.P1.X, s.P2.X, s.P3.X);
  q.Y = one(s.P0.Y, s.P1.Y, s.P2.Y, s.P3.Y);
  q.Z = one(s.P0.Z, s.P1.Z, s.P2.Z, s.P3.Z);
  return q;
}

// The start and end cuts of a plate, in its frame, for the plate and its twin.
void CutPlate(Design& d, int k, long long maxSamples) {
  Plate& pl = d.Plates[k];
  Plate& mp = d.MirrorPlates[k];
  const Point3D O = d.DevelopedPanels[pl.PanelNo].TopLine[pl.TopFirst];
  const int E = d.Prefs.PuzzleJointGapExponent;
  auto store = [&](const std::vector<Point3D>& cut, std::vector<Point3D>& a, int& na, std::vector<Point3D>& b,
                   int& nb) {
    na = nb = static_cast<int>(cut.size());
    a.assign(cut.size() + 1, Point3D{});
    b.assign(cut.size() + 1, Point3D{});
    for (size_t i = 0; i < cut.size(); ++i) {
      a[i].X = cut[i].X - O.X;
      a[i].Y = cut[i].Y - O.Y;
      a[i].Z = cut[i].Z;
      TakeIn(pl, a[i]);
      b[i] = a[i];
      b[i].Y = -(cut[i].Y - O.Y);
      TakeIn(mp, b[i]);
    }
  };
  if (pl.StartJoint != -1) {
    store(JointCut(d.PuzzleJoints[pl.StartJoint], true, E, maxSamples), pl.StartCut, pl.NumStartCutPoints, mp.StartCut,
          mp.NumStartCutPoints);
  } else {
    // A plate that now begins at the panel's start keeps no cut from an
    // earlier joint there.
    pl.StartCut.clear();
    mp.StartCut.clear();
    pl.NumStartCutPoints = mp.NumStartCutPoints = 0;
  }
  if (pl.EndJoint != -2) {
    store(JointCut(d.PuzzleJoints[pl.EndJoint], false, E, maxSamples), pl.EndCut, pl.NumEndCutPoints, mp.EndCut,
          mp.NumEndCutPoints);
  } else {
    pl.EndCut.clear();
    mp.EndCut.clear();
    pl.NumEndCutPoints = mp.NumEndCutPoints = 0;
  }
}

// The samples each cut of a build may take: the build's share per cut, and
// never more than one cut's bound.
long long CutSampleBound(const std::vector<PlateCut>& cuts) {
  long long n = 0;
  for (const PlateCut& c : cuts) n += (c.StartJoint != -1) + (c.EndJoint != -2);
  return n == 0 ? kMaxCutSamples : std::min(kMaxCutSamples, std::max(1LL, kMaxPlateBuildSamples / n));
}

bool IsZeroXY(const Point3D& v) { return v.X == 0 && v.Y == 0; }

struct PointList {
  std::vector<Point3D>* v;
  int n;
};

bool HasTopPoint(const Plate& pl) {
  return pl.NumTopPoints >= 1 && static_cast<int>(pl.TopLine.size()) >= pl.NumTopPoints;
}

// The direction (counterclockwise from +X, 0 to 2 pi) of the plate's top
// chord, which a turn lays along the plate's angle. Needs a top point.
double ChordAngle(Plate& pl) {
  const Point3D c = pl.TopLine[0];
  const PointList lists[] = {{&pl.TopLine, pl.NumTopPoints},
                             {&pl.BottomLine, pl.NumBottomPoints},
                             {&pl.StartCut, pl.NumStartCutPoints},
                             {&pl.EndCut, pl.NumEndCutPoints}};
  Point3D e;
  e.X = pl.TopLine[pl.NumTopPoints - 1].X - c.X;
  e.Y = pl.TopLine[pl.NumTopPoints - 1].Y - c.Y;
  if (IsZeroXY(e)) {
    // A top chord without length gives no direction (the plate would turn
    // further at every call): the chord to the farthest outline point does.
    double best = 0;
    for (const PointList& l : lists)
      for (int i = 0; i < std::min(l.n, static_cast<int>(l.v->size())); ++i) {
        const double dx = (*l.v)[i].X - c.X, dy = (*l.v)[i].Y - c.Y, r = dx * dx + dy * dy;
        if (r > best) {
          best = r;
          e.X = dx;
          e.Y = dy;
        }
      }
  }
  // Worked out in full precision: a chord just below +X must not turn
  // further than one just above it, or a flat plate would tilt by the
  // rounding of a shortened 2 pi whenever rounding puts its chord below.
  if (IsZeroXY(e)) return 6.2831853;
  const double a = std::atan2(e.Y, e.X);
  return a < 0 ? a + 2 * 3.14159265358979323846 : a;
}

void RotateRecord(Plate& pl, double newAngle) {
  if (!HasTopPoint(pl)) return;
  const Point3D c = pl.TopLine[0];
  const PointList lists[] = {{&pl.TopLine, pl.NumTopPoints},
                             {&pl.BottomLine, pl.NumBottomPoints},
                             {&pl.StartCut, pl.NumStartCutPoints},
                             {&pl.EndCut, pl.NumEndCutPoints}};
  const double chordAngle = ChordAngle(pl);
  Point3D axis;
  axis.Z = 1;
  pl.Angle = newAngle;
  pl.Min = {c.X, c.Y};
  pl.Max = {c.X, c.Y};
  for (const PointList& l : lists)
    for (int i = 0; i < std::min(l.n, static_cast<int>(l.v->size())); ++i) {
      Point3D& p = (*l.v)[i];
      Point3D v;
      v.X = p.X - c.X;
      v.Y = p.Y - c.Y;
      v.Z = p.Z - c.Z;
      v = RotateAboutAxis(RotateAboutAxis(v, axis, chordAngle), axis, newAngle);
      p.X = v.X + c.X;
      p.Y = v.Y + c.Y;
      p.Z = v.Z + c.Z;
      TakeIn(pl, p);
    }
}

// The angle under which a turn leaves a plate whose chord has direction
// alpha as it is: the turn first takes the chord by alpha clockwise onto +X,
// then by the angle clockwise, so the two must cancel.
// The angle is kept between -pi and pi, so a plate lying flat up to rounding
// has an angle of about 0.
double AngleOfUnturned(double alpha) {
  const double twoPi = 2 * 3.14159265358979323846;
  return alpha > twoPi / 2 ? twoPi - alpha : -alpha;
}

Plate* PlateAt(std::vector<Plate>& v, const Design& d, int i) {
  if (i < 1 || i > d.NumPlates || i >= static_cast<int>(v.size())) return nullptr;
  return &v[i];
}

void RotateTowardMouse(Design& d, Plate* pl) {
  if (!pl) return;
  Point3D aim;
  aim.X = d.MouseX - pl->Position.X;
  aim.Y = pl->Position.Y - d.MouseY;
  aim = Normalize(aim);
  RotateRecord(*pl, Angle360(aim.X, aim.Y));
}

}  // namespace

double JointHalfGapAt(int E, int n, int j, double t) {
  const double G = (1 / std::pow(2.0, E)) / 2;
  if (n == 1) return G * (std::cos(t * 6.28318530717959 - 3.14159265358979) + 1) * 0.5;
  if (j == 1) return G * (std::cos(t * 3.14159265358979) * (-1) + 1) * 0.5;
  if (j == n) return G * (std::cos(t * 3.14159265358979) + 1) * 0.5;
  return G;
}

JointReach JointReachOf(const DevelopedPanel& D) {
  JointReach r;
  double minX = HUGE_VAL, minY = HUGE_VAL, maxX = -HUGE_VAL, maxY = -HUGE_VAL;
  bool any = false;
  auto take = [&](const std::vector<Point3D>& line, int n) {
    for (int i = 1; i <= n && i < static_cast<int>(line.size()); ++i) {
      minX = std::min(minX, line[i].X);
      minY = std::min(minY, line[i].Y);
      maxX = std::max(maxX, line[i].X);
      maxY = std::max(maxY, line[i].Y);
      any = true;
    }
  };
  take(D.TopLine, D.NumTopPoints);
  take(D.BottomLine, D.NumBottomPoints);
  const double grow = 4 * std::hypot(maxX - minX, maxY - minY) + 1;
  if (!any || !std::isfinite(grow)) return r;
  r.Ok = true;
  r.MinX = minX - grow;
  r.MinY = minY - grow;
  r.MaxX = maxX + grow;
  r.MaxY = maxY + grow;
  r.MaxZ = grow;
  return r;
}

bool JointWithinReach(const PuzzleJoint& j, const JointReach& reach) {
  if (!ValidJointShape(j)) return false;
  for (int k = 1; k <= j.NumSegments; ++k) {
    const JointSegment& s = j.Segments[k];
    const bool first = k == 1, last = k == j.NumSegments, flagged = j.Flag != 0;
    if (!first && !reach.Holds(s.P0)) return false;
    if (!(first && flagged) && !reach.Holds(s.P1)) return false;
    if (!(last && flagged) && !reach.Holds(s.P2)) return false;
    if (!last && !reach.Holds(s.P3)) return false;
  }
  return true;
}

std::vector<Point3D> JointCut(PuzzleJoint& J, bool startCut, int E, long long maxSamples) {
  std::vector<Point3D> out;
  const int n = J.NumSegments;
  // Every segment's length and sample count N (about one per 0.01 inch; a
  // piece shorter than 0.005 inch still gets one), measured before any
  // sample is taken so that the cut's total can be bounded.
  std::vector<long long> counts(static_cast<size_t>(n) + 1, 1);
  long long total = 0;
  for (int j = 1; j <= n; ++j) {
    JointSegment& s = J.Segments[j];
    const double L = J.Flag != 0 ? BezierLength(s.P0, s.P0, s.P3, s.P3, 0, 1) : BezierLength(s.P0, s.P1, s.P2, s.P3, 0, 1);
    s.Length = L;
    const std::optional<long long> r = RoundHalfEven(L / 0.01);
    counts[j] = std::clamp<long long>(r.value_or(1), 1, kMaxPlateBuildSamples);
    total += counts[j];
  }
  if (total > maxSamples) {
    // A curve too long to cut at 0.01 inch: every segment gives up its share.
    const double scale = static_cast<double>(std::max(maxSamples, 1LL)) / static_cast<double>(total);
    for (int j = 1; j <= n; ++j)
      counts[j] = std::max(1LL, static_cast<long long>(std::floor(static_cast<double>(counts[j]) * scale)));
  }
  auto measure = [&](int j) { return 1.0 / static_cast<double>(counts[j]); };
  auto sample = [&](const JointSegment& s, int j, double t, Point3D& Q) {
    const Point3D B = Casteljau(s, t);
    const double h = JointHalfGapAt(E, n, j, t);
    Point3D dv;
    dv.X = B.X - Q.X;
    dv.Y = B.Y - Q.Y;
    Point3D z;
    z.Z = 1;
    const Point3D nn = Normalize(CrossProduct(z, dv));
    Point3D p;
    p.X = B.X + h * nn.X;
    p.Y = B.Y + h * nn.Y;
    p.Z = B.Z;
    out.push_back(p);
    Q = B;
  };
  if (startCut) {
    for (int j = n; j >= 1; --j) {
      JointSegment& s = J.Segments[j];
      const double st = measure(j);
      Point3D Q = s.P3;
      for (double t = j == n ? 1 : 1 - st; t >= 0; t = t - st) sample(s, j, t, Q);
    }
  } else {
    for (int j = 1; j <= n; ++j) {
      JointSegment& s = J.Segments[j];
      const double st = measure(j);
      const double bound = j == n ? 1 - st : 1;
      Point3D Q = s.P0;
      for (double t = st; t <= bound; t = t + st) sample(s, j, t, Q);
    }
  }
  return out;
}

PlateBuild createPlateMeshes(Design& d) {
  PlateBuild r;
  r.Created = true;
  const std::vector<PlateCut> cuts = CutTable(d, r.Message);
  d.NumPlates = static_cast<int>(cuts.size());
  d.Plates.assign(d.NumPlates + 1, Plate{});
  d.MirrorPlates.assign(d.NumPlates + 1, Plate{});
  for (int i = 1; i <= d.NumPlates; ++i) {
    d.Plates[i].Position = {15, 10.0 * i};
    d.MirrorPlates[i].Position = {25, 10.0 * i};
    for (Plate* p : {&d.Plates[i], &d.MirrorPlates[i]}) {
      p->Min = {1000, 1000};
      p->Max = {-1000, -1000};
    }
  }
  for (int i = 1; i <= d.NumPlates; ++i) {
    FillOutline(d, cuts[i - 1], d.Plates[i], 1);
    FillOutline(d, cuts[i - 1], d.MirrorPlates[i], -1);
  }
  PinJoints(d);
  const long long bound = CutSampleBound(cuts);
  for (int k = 1; k <= d.NumPlates; ++k) CutPlate(d, k, bound);
  // A fresh plate lies as developed. Its angle is the one its top chord has
  // there, so that a refresh (which turns every plate to its angle) leaves it
  // where it is, and a saved and reopened design shows it the same way.
  for (int i = 1; i <= d.NumPlates; ++i)
    for (Plate* p : {&d.Plates[i], &d.MirrorPlates[i]})
      if (HasTopPoint(*p)) p->Angle = AngleOfUnturned(ChordAngle(*p));
  return r;
}

PlateBuild updatePlateMeshes(Design& d) {
  PlateBuild r;
  const std::vector<PlateCut> cuts = CutTable(d, r.Message);
  const int n = static_cast<int>(cuts.size());
  // A set that no longer matches the joints (a joint added or removed since,
  // or a file whose plate count disagrees) has no plate to carry over.
  if (d.NumPlates != n || static_cast<int>(d.Plates.size()) < n + 1 || static_cast<int>(d.MirrorPlates.size()) < n + 1) {
    PlateBuild fresh = createPlateMeshes(d);
    if (fresh.Message.empty()) fresh.Message = r.Message;
    return fresh;
  }
  for (int i = 1; i <= n; ++i) {
    FillOutline(d, cuts[i - 1], d.Plates[i], 1);
    FillOutline(d, cuts[i - 1], d.MirrorPlates[i], -1);
  }
  PinJoints(d);
  const long long bound = CutSampleBound(cuts);
  for (int k = 1; k <= n; ++k) CutPlate(d, k, bound);
  for (int i = 1; i <= n; ++i) {
    RotatePlateTo(d, i, d.Plates[i].Angle);
    RotateMirrorPlateTo(d, i, d.MirrorPlates[i].Angle);
  }
  return r;
}

void RotatePlate(Design& d, int i) { RotateTowardMouse(d, PlateAt(d.Plates, d, i)); }

void RotateMirrorPlate(Design& d, int i) { RotateTowardMouse(d, PlateAt(d.MirrorPlates, d, i)); }

void RotatePlateTo(Design& d, int i, double a) {
  if (Plate* p = PlateAt(d.Plates, d, i)) RotateRecord(*p, a);
}

void RotateMirrorPlateTo(Design& d, int i, double a) {
  if (Plate* p = PlateAt(d.MirrorPlates, d, i)) RotateRecord(*p, a);
}

}  // namespace plankora
