/*
 * Samples one cubic Bezier chine segment into integer path points, 20 per inch. The side view
 * takes X and Y (or a yak curve's Y), and the plan views take X and Z, negated when mirrored.
 * Every sample raises the caller's boa. Segment Kind picks the range: the whole curve, or cut at
 * the end or the start where SolveBezierT finds the X of RangeEndVertex or RangeStartVertex.
 */
#include "views/trace.h"

#include <cmath>

#include "geometry/bezier.h"
#include "views/drawcheck.h"
#include "yak/yaksections.h"

namespace plankora {

// Example: 0.5 on a hull with LengthScale 200 gives 0.5 x 200 x 20 = 2000.
int PathCoordinate(const Design& d, double v) { return Nearest32(v * d.LengthScale * 20); }

void TraceSegmentPoints(const Design& d, const Segment& seg, int view, bool reverse, bool mirrored,
                        double& boa, std::vector<PathPoint>& out) {
  const Point3D& p0 = At(d.Vertices, seg.StartVertex).Position;
  const Point3D& p1 = At(d.Vertices, seg.StartHandle).Position;
  const Point3D& p2 = At(d.Vertices, seg.EndHandle).Position;
  const Point3D& p3 = At(d.Vertices, seg.EndVertex).Position;
  double lo = 0, hi = 1;
  switch (seg.Kind) {
    case 0: break;
    case 1: hi = SolveBezierT(p0.X, p1.X, p2.X, p3.X, At(d.Vertices, seg.RangeEndVertex).Position.X); break;
    case 2: lo = SolveBezierT(p0.X, p1.X, p2.X, p3.X, At(d.Vertices, seg.RangeStartVertex).Position.X); break;
    // Any other Kind appends nothing and leaves boa unchanged.
    default: return;
  }
  double step = d.CurveStep;
  if (!(step > 0)) step = 0.1;
  // A cut parameter far outside the segment would never end the loop.
  if (!((hi - lo) / step < 1.0e6)) DrawFail("trace out of range");
  const double S = d.LengthScale;
  auto point = [&](double t) {
    // De Casteljau: three rounds of linear interpolation at t on each coordinate give the curve
    // point.
    const double q0x = p0.X + t * (p1.X - p0.X), q1x = p1.X + t * (p2.X - p1.X), q2x = p2.X + t * (p3.X - p2.X);
    const double q0y = p0.Y + t * (p1.Y - p0.Y), q1y = p1.Y + t * (p2.Y - p1.Y), q2y = p2.Y + t * (p3.Y - p2.Y);
    const double q0z = p0.Z + t * (p1.Z - p0.Z), q1z = p1.Z + t * (p2.Z - p1.Z), q2z = p2.Z + t * (p3.Z - p2.Z);
    const double r0x = q0x + t * (q1x - q0x), r1x = q1x + t * (q2x - q1x);
    const double r0y = q0y + t * (q1y - q0y), r1y = q1y + t * (q2y - q1y);
    const double r0z = q0z + t * (q1z - q0z), r1z = q1z + t * (q2z - q1z);
    const double x = r0x + t * (r1x - r0x);
    double y = r0y + t * (r1y - r0y);
    const double z = r0z + t * (r1z - r0z);
    // boa rises before the view test, so an unknown view code still widens it while adding no
    // point.
    const double w = 2 * z * S;
    if (w > boa) boa = w;
    double ordinate;
    if (view == 1) {
      if (seg.YakCurve != 0) y = YakCurveValue(d, x, z, seg.YakCurve, seg.YakSide);
      ordinate = y;
    } else if (view == 2 || view == 3) {
      ordinate = mirrored ? -z : z;
    } else {
      return;
    }
    out.push_back(PathPoint{Nearest32(x * S * 20), Nearest32(ordinate * S * 20)});
  };
  if (!reverse) {
    // The step is added repeatedly, so rounding can make the last t fall just short of hi and
    // leave that end point out.
    for (double t = lo; t <= hi; t += step) point(t);
  } else {
    for (double t = hi; t >= lo; t -= step) point(t);
  }
}

}  // namespace plankora
