/*
 * Answers position questions about a chine by walking its profile segment ids from entry 1 up to
 * the clamped count, and also its plan ids when the chine is Kind 1. Each usable segment is
 * evaluated as a cubic Bezier through four vertex positions. CheckedSegment screens every id
 * first, so the helpers index d.Vertices without further checks.
 */
#include "geometry/chines.h"

#include <algorithm>

#include "geometry/bezier.h"
#include "geometry/vectors.h"
#include "yak/yaksections.h"

namespace plankora {

const Point3D* VertexPosition(const Design& d, int id) {
  if (id < 1 || id >= static_cast<int>(d.Vertices.size())) return nullptr;
  return &d.Vertices[id].Position;
}

const Segment* CheckedSegment(const Design& d, int id) {
  if (id < 1 || id >= static_cast<int>(d.Segments.size())) return nullptr;
  const Segment& s = d.Segments[id];
  if (!VertexPosition(d, s.StartVertex) || !VertexPosition(d, s.StartHandle) ||
      !VertexPosition(d, s.EndHandle) || !VertexPosition(d, s.EndVertex))
    return nullptr;
  // A range vertex is needed only by the kind that uses it.
  if (s.Kind == 1 && !VertexPosition(d, s.RangeEndVertex)) return nullptr;
  if (s.Kind == 2 && !VertexPosition(d, s.RangeStartVertex)) return nullptr;
  return &s;
}

namespace {

struct Curve {
  // Borrowed pointers into d.Vertices, valid only while the vertex array is not resized.
  const Point3D *S, *SH, *EH, *E;
};

Curve CurveOf(const Design& d, const Segment& s) {
  return {&d.Vertices[s.StartVertex].Position, &d.Vertices[s.StartHandle].Position,
          &d.Vertices[s.EndHandle].Position, &d.Vertices[s.EndVertex].Position};
}

// Clamps a stored count to the list's last index, because entry 0 is never read. A count of 5 with
// a four-entry list gives 3, and a negative count gives 0.
int ListCount(int num, const std::vector<int>& list) {
  return std::clamp(num, 0, std::max(0, static_cast<int>(list.size()) - 1));
}

// Range of a segment's ends for the height searches and the X search.
bool RangeEnds(const Design& d, const Segment& s, const Point3D*& lo, const Point3D*& hi) {
  switch (s.Kind) {
    case 0:
      lo = &d.Vertices[s.StartVertex].Position;
      hi = &d.Vertices[s.EndVertex].Position;
      return true;
    case 1:
      lo = &d.Vertices[s.StartVertex].Position;
      hi = &d.Vertices[s.RangeEndVertex].Position;
      return true;
    case 2:
      lo = &d.Vertices[s.RangeStartVertex].Position;
      hi = &d.Vertices[s.EndVertex].Position;
      return true;
    default:
      return false;
  }
}

bool Brackets(const Design& d, const Segment& s, double y) {
  const Point3D *a, *b;
  if (!RangeEnds(d, s, a, b)) return false;
  // The test is inclusive in either direction, so a rising or a falling profile both count. Range
  // ends at Y 2 and 5 bracket y = 5.
  return (a->Y <= y && y <= b->Y) || (b->Y <= y && y <= a->Y);
}

}  // namespace

Point3D IntersectChineAtX(const Design& d, const Chine& chine, double x) {
  Point3D result;
  int n = ListCount(chine.NumProfileSegments, chine.ProfileSegments);
  for (int i = 1; i <= n; ++i) {
    const Segment* seg = CheckedSegment(d, chine.ProfileSegments[i]);
    if (!seg) continue;
    // Kind 1 ends at its range end vertex. There is no lower bound, so the first listed segment
    // ending beyond x is taken: with ends at X 10, 20 and 30, x = 15 uses the second.
    double endX = seg->Kind == 1 ? d.Vertices[seg->RangeEndVertex].Position.X
                                 : d.Vertices[seg->EndVertex].Position.X;
    if (x < endX) {
      Curve c = CurveOf(d, *seg);
      result = BezierAtX(*c.S, *c.SH, *c.EH, *c.E, x);
      if (seg->YakCurve != 0)
        result.Y = YakCurveValue(d, result.X, result.Z, seg->YakCurve, seg->YakSide);
      break;
    }
  }
  if (chine.Kind == 1) {
    int m = ListCount(chine.NumPlanSegments, chine.PlanSegments);
    for (int i = 1; i <= m; ++i) {
      const Segment* seg = CheckedSegment(d, chine.PlanSegments[i]);
      if (!seg) continue;
      Curve c = CurveOf(d, *seg);
      // A Kind 0 plan segment does not end the search, so a later one whose ends also hold x
      // overwrites Z. Kinds 1 and 2 return as soon as x lies in their range.
      if (seg->Kind == 0) {
        if (c.S->X <= x && x <= c.E->X) result.Z = BezierZAtX(*c.S, *c.SH, *c.EH, *c.E, x);
      } else if (seg->Kind == 1) {
        if (x <= d.Vertices[seg->RangeEndVertex].Position.X) {
          result.Z = BezierZAtX(*c.S, *c.SH, *c.EH, *c.E, x);
          return result;
        }
      } else if (seg->Kind == 2) {
        if (d.Vertices[seg->RangeStartVertex].Position.X <= x && x <= c.E->X) {
          result.Z = BezierZAtX(*c.S, *c.SH, *c.EH, *c.E, x);
          return result;
        }
      }
      if (seg->YakCurve != 0) {
        result.Y = YakCurveValue(d, result.X, result.Z, seg->YakCurve, seg->YakSide);
        return result;
      }
    }
  }
  return result;
}

SegmentRef FindChineSegment(const Design& d, const Chine& chine, double x) {
  SegmentRef r;
  auto search = [&](int num, const std::vector<int>& list, int& id, double& t) {
    int n = ListCount(num, list);
    for (int i = 1; i <= n; ++i) {
      const Segment* seg = CheckedSegment(d, list[i]);
      if (!seg) continue;
      const Point3D *lo, *hi;
      if (!RangeEnds(d, *seg, lo, hi)) continue;
      // Each segment whose range holds x overwrites id and t, so the last match in list order wins
      // and a shared end vertex goes to the later segment. t is solved from the control points' X
      // alone.
      if (lo->X <= x && x <= hi->X) {
        Curve c = CurveOf(d, *seg);
        id = list[i];
        t = SolveBezierT(c.S->X, c.SH->X, c.EH->X, c.E->X, x);
      }
    }
  };
  search(chine.NumProfileSegments, chine.ProfileSegments, r.ProfileSegment, r.ProfileT);
  if (chine.Kind == 1) search(chine.NumPlanSegments, chine.PlanSegments, r.PlanSegment, r.PlanT);
  return r;
}

Point3D IntersectChineAtYFore(const Design& d, const Chine& chine, double y, bool& found) {
  Point3D cand;
  found = false;
  int n = ListCount(chine.NumProfileSegments, chine.ProfileSegments);
  // Walking backwards and overwriting at each bracketing segment leaves the first one in list
  // order.
  for (int i = n; i >= 1; --i) {
    const Segment* seg = CheckedSegment(d, chine.ProfileSegments[i]);
    if (!seg || !Brackets(d, *seg, y)) continue;
    Curve c = CurveOf(d, *seg);
    cand = BezierAtY(*c.S, *c.SH, *c.EH, *c.E, y);
    found = true;
  }
  return cand;
}

Point3D IntersectChineAtYAft(const Design& d, const Chine& chine, double y, bool& found) {
  Point3D cand;
  Point3D best;
  best.X = -1000;
  found = false;
  int n = ListCount(chine.NumProfileSegments, chine.ProfileSegments);
  for (int i = 1; i <= n; ++i) {
    const Segment* seg = CheckedSegment(d, chine.ProfileSegments[i]);
    if (seg && Brackets(d, *seg, y)) {
      Curve c = CurveOf(d, *seg);
      cand = BezierAtY(*c.S, *c.SH, *c.EH, *c.E, y);
      found = true;
    }
    // The comparison runs even for a segment that does not bracket y, using the last candidate.
    // With brackets at X 40 and then 90, the result is X 90.
    if (best.X < cand.X) best = cand;
  }
  return best;
}

Point3D IntersectChineAtYFore(const Design& d, const Chine& chine, double y) {
  bool found;
  return IntersectChineAtYFore(d, chine, y, found);
}

Point3D IntersectChineAtYAft(const Design& d, const Chine& chine, double y) {
  bool found;
  return IntersectChineAtYAft(d, chine, y, found);
}

Point3D NearestChinePoint(const Design& d, const Chine& chine, const Point3D& position) {
  // Candidates 10000 or more away are never taken, and on a tie the earlier segment stays.
  double best = 10000;
  Point3D result;
  int n = ListCount(chine.NumProfileSegments, chine.ProfileSegments);
  for (int i = 1; i <= n; ++i) {
    const Segment* seg = CheckedSegment(d, chine.ProfileSegments[i]);
    if (!seg) continue;
    Curve c = CurveOf(d, *seg);
    Point3D cand = BezierAtX(*c.S, *c.SH, *c.EH, *c.E, position.X);
    double dist = Distance3D(cand, position);
    if (dist < best) {
      best = dist;
      result = cand;
    }
  }
  return result;
}

}  // namespace plankora
