// Small routines other parts of the program call: lengths written as a whole
// number and a reduced fraction, the check that puzzle joints do not cross,
// and the vertex list of the covered-deck transom generator.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/design.h"

namespace plankora {

// value as "whole  num/den" (or "whole-num/den" with dash), the fraction
// rounded to the nearest 1/den (halves away from zero) and reduced; just the
// whole number when the fraction rounds to 0 or to a whole unit. A value
// beyond the 32-bit integer range, or not finite, gives the empty text.
std::string FormatFraction(double value, int den, bool dash);
// The same for a value held as text; a text that is not a number (also the
// empty text) gives the empty text.
std::string FormatFraction(std::string_view value, int den, bool dash);

// False when two joints of one panel cross or touch: their order along the top
// edge is the opposite of, or ties with, their order along the bottom edge.
bool JointsValid(const Design& d);

// The comma-separated list of 2n + 1 segment numbers of a transom deck's
// chines for n deck panels, the first outboard deck line being m; it always
// ends with a comma.
std::string PanelIndexList(int n, int m);

// What the division of two joined curves found: the two measured lengths and
// their sum, and how many of the n steps fall on each curve.
struct DoubleBezierDivision {
  double Length1 = 0, Length2 = 0, Total = 0;
  int Steps1 = 0, Steps2 = 0, TotalSteps = 0;
};

// Divides the curve (p0, p1, p2, p3) followed by the curve (p3, q1, q2, q3)
// into n steps: mode 1 by equal arc lengths (points 0..n; only parameter 0 is
// written), any other mode by equal parameter steps on each curve (both
// arrays 0..n). The arrays are grown to n + 1 entries when shorter. With
// n < 1 or two curves of no length nothing is divided and the lengths alone
// are returned.
DoubleBezierDivision DivideDoubleBezier(const Point3D& p0, const Point3D& p1, const Point3D& p2,
                                        const Point3D& p3, const Point3D& q1, const Point3D& q2,
                                        const Point3D& q3, int n, std::vector<double>& params,
                                        std::vector<Point3D>& points, int mode);

}  // namespace plankora
