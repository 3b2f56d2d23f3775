/*
 * Places puzzle joints across panels, edits each joint's curve of cubic Bezier pieces, stores that
 * curve in a shape file, and drives the joint editor's view and mouse editing. A joint is first
 * put on its panel by the X of each end along the panel's top and bottom chines. After
 * DevelopPanels has filled its TopIndex and BottomIndex, PrepareJointsForEditor pins the curve's
 * ends to those developed points. The shape operations and mouse handlers then change Segments,
 * which are 1-based like PuzzleJoints, with slot 0 unused. A drag is one JointMouseDown that sets
 * JointEditorState.DragCode, then JointMouseMove calls that read it, then the JointMouseUp that
 * clears it; DesignModified and RebuildPlates are set to -1 to mark changes.
 */
#include "plans/joints.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "geometry/bezier.h"
#include "geometry/chines.h"
#include "geometry/mapping.h"
#include "geometry/vectors.h"
#include "model/storablechange.h"
#include "runtime/numbers.h"
#include "runtime/textfile.h"

namespace plankora {

namespace {

// Worked bound: 4 * 8191 + 2 = 32766, the largest code that still fits 32767; splitting and shape
// loading both refuse to go past this piece count.
constexpr int kMaxJointPieces = 8191;  // DragCode 4i + 2 must fit 16 bits

// A joint number must lie inside both NumJoints and the vector, so a count that runs ahead of the
// storage never indexes past it.
bool JointInRange(const Design& d, int j) {
  return j >= 1 && j <= d.NumJoints && j < static_cast<int>(d.PuzzleJoints.size());
}

// Pieces 1..NumSegments exist in the array.
bool HasPieces(const PuzzleJoint& j) {
  return j.NumSegments >= 1 && static_cast<int>(j.Segments.size()) > j.NumSegments;
}

// Only X and Y are copied; Z and the marks stay as a default Point3D holds them, which projects
// the point onto the sheet plane.
Point3D XY0(const Point3D& p) {
  Point3D q;
  q.X = p.X;
  q.Y = p.Y;
  return q;
}

// Z and the marks of p are left as they were.
void SetXY(Point3D& p, double x, double y) {
  p.X = x;
  p.Y = y;
}

Point3D Lerp(const Point3D& a, const Point3D& b, double t) {
  Point3D r;
  r.X = a.X + (b.X - a.X) * t;
  r.Y = a.Y + (b.Y - a.Y) * t;
  r.Z = a.Z + (b.Z - a.Z) * t;
  return r;
}

// The arc length of the whole cubic, parameter 0 to 1.
double PieceLength(const JointSegment& s) { return BezierLength(s.P0, s.P1, s.P2, s.P3, 0, 1); }

// The base line of a curve: start, end, angle, length.
struct BaseLine {
  Point3D S, E;
  double Angle = 0, Length = 0;
};
// Runs from the first piece's start to the last piece's end in X-Y; callers check HasPieces first,
// since Segments[1] and Segments[NumSegments] are read unguarded.
BaseLine BaseOf(const PuzzleJoint& j) {
  BaseLine b;
  b.S = XY0(j.Segments[1].P0);
  b.E = XY0(j.Segments[static_cast<size_t>(j.NumSegments)].P3);
  b.Angle = Angle360(b.E.X - b.S.X, b.E.Y - b.S.Y);
  b.Length = Distance3D(b.S, b.E);
  return b;
}

}  // namespace

// --- placement ------------------------------------------------------------------

bool SetJointChinePoints(const Design& d, PuzzleJoint& j, int panel) {
  // TopX and BottomX are in inches: each is divided by LengthScale to meet the chine in model
  // units, and the point found is scaled back. With L = 200 and TopX = 100 the top chine is met at
  // X = 0.5. On false (bad panel, chine out of range, zero or non-finite L) neither point is
  // touched.
  if (panel < 1 || panel > d.NumPanels || panel >= static_cast<int>(d.Panels.size())) return false;
  const Panel& p = d.Panels[static_cast<size_t>(panel)];
  const int nc = std::min<int>(d.NumChines, static_cast<int>(d.Chines.size()) - 1);
  if (p.TopChine < 1 || p.TopChine > nc || p.BottomChine < 1 || p.BottomChine > nc) return false;
  const double L = d.LengthScale;
  if (!(L != 0) || !std::isfinite(L)) return false;
  j.TopPoint = IntersectChineAtX(d, d.Chines[static_cast<size_t>(p.TopChine)], j.TopX / L);
  j.BottomPoint = IntersectChineAtX(d, d.Chines[static_cast<size_t>(p.BottomChine)], j.BottomX / L);
  for (Point3D* q : {&j.TopPoint, &j.BottomPoint}) {
    q->X *= L;
    q->Y *= L;
    q->Z *= L;
  }
  return true;
}

void RefitJointsToChines(Design& d) {
  // Every joint gets Repositioned = -1 even when its panel is refused and its points stay, so the
  // editor's opening re-pins its curve ends either way.
  for (int j = 1; JointInRange(d, j); ++j) {
    PuzzleJoint& J = d.PuzzleJoints[static_cast<size_t>(j)];
    SetJointChinePoints(d, J, J.Panel);
    J.Repositioned = -1;
  }
}

// The slider runs between the panel's two end vertices' X in inches, floored: L = 100 and X =
// 0.123 give 12. Any index out of range, or an end past 16 bits, returns the default range.
JointSliderRange JointSliderRangeFor(const Design& d, int panel) {
  JointSliderRange r;
  if (panel < 1 || panel > d.NumPanels) return r;
  auto endX = [&](int row) -> std::optional<double> {
    const std::vector<int>& ends = d.PanelEnds[static_cast<size_t>(row)];
    if (panel >= static_cast<int>(ends.size())) return std::nullopt;
    const int v = ends[static_cast<size_t>(panel)];
    if (v < 1 || v > d.NumVertices || v >= static_cast<int>(d.Vertices.size())) return std::nullopt;
    return std::floor(d.LengthScale * d.Vertices[static_cast<size_t>(v)].Position.X);
  };
  const std::optional<double> a = endX(1), b = endX(2);
  if (!a || !b || std::abs(*a) > 32767 || std::abs(*b) > 32767) return r;
  r.Min = static_cast<int>(*a);
  r.Max = static_cast<int>(*b);
  return r;
}

int CentredSliderValue(const JointSliderRange& r) {
  // Worked: Min = 12, Max = 300 gives floor(144) + 12 = 156; Min = -5, Max = 0 gives floor(2.5) -
  // 5 = -3.
  return static_cast<int>(std::floor((r.Max - r.Min) * 0.5)) + r.Min;
}

// The pending joint is a preview kept outside PuzzleJoints: it is placed on the selected panel but
// neither counted nor marked as a change.
void UpdatePendingJoint(Design& d, int topX, int bottomX) {
  PuzzleJoint& pj = d.PendingJoint;
  pj.TopX = topX;
  pj.BottomX = bottomX;
  pj.Panel = d.SelectedJointPanel;
  SetJointChinePoints(d, pj, d.SelectedJointPanel);
}

// The selected joint is placed on the chines of SelectedJointPanel, and its own Panel field is not
// rewritten here; Repositioned makes the editor re-pin its curve ends.
bool MoveSelectedJoint(Design& d, int topX, int bottomX) {
  if (!JointInRange(d, d.SelectedJoint)) return false;
  d.DesignModified = -1;
  PuzzleJoint& J = d.PuzzleJoints[static_cast<size_t>(d.SelectedJoint)];
  J.TopX = topX;
  J.BottomX = bottomX;
  SetJointChinePoints(d, J, d.SelectedJointPanel);
  J.Repositioned = -1;
  return true;
}

// Returns the new joint's number, or 0 when no panel is selected or NumPanels + NumJoints + 1, the
// plate count, would pass 32767.
int AddJoint(Design& d, int topX, int bottomX) {
  if (d.SelectedJointPanel < 1 || d.SelectedJointPanel > d.NumPanels) return 0;
  if (d.NumJoints < 0 || d.NumPanels + d.NumJoints + 1 > 32767) return 0;
  d.RebuildPlates = -1;
  d.DesignModified = -1;
  d.NumJoints += 1;
  // The count is raised first so the resize leaves slot NumJoints for the new record.
  d.PuzzleJoints.resize(static_cast<size_t>(d.NumJoints) + 1);
  d.SelectedJoint = d.NumJoints;
  PuzzleJoint J;
  J.TopX = topX;
  J.BottomX = bottomX;
  J.Panel = d.SelectedJointPanel;
  SetJointChinePoints(d, J, J.Panel);
  // Flag -1 asks PrepareJointsForEditor to lay a straight piece between the developed ends; until
  // then Segments[1] is an empty piece.
  J.Flag = -1;
  J.NumSegments = 1;
  J.Segments.assign(2, JointSegment{});
  d.PuzzleJoints[static_cast<size_t>(d.NumJoints)] = std::move(J);
  // The joint lists, counts and plate arrays are cleared to fit the new plate count NumPanels +
  // NumJoints; RebuildPlates = -1 makes the next development create the plates afresh.
  d.PanelJointCounts.assign(static_cast<size_t>(d.NumPanels) + 1, 0);
  d.PanelJointLists.assign(static_cast<size_t>(d.NumPanels) + 1, std::string());
  d.NumPlates = d.NumPanels + d.NumJoints;
  d.Plates.assign(static_cast<size_t>(d.NumPlates) + 1, Plate{});
  d.MirrorPlates.assign(static_cast<size_t>(d.NumPlates) + 1, Plate{});
  return d.NumJoints;
}

namespace {

// Takes joint `removed` out of the per-panel lists and moves every later
// number down one, as the joints themselves move. Anything in a list that is
// not a joint number stays as it is.
void DropFromJointLists(Design& d, int removed) {
  // Bounded by the count and both arrays, so a short list or count vector is never indexed past
  // its end.
  const int panels = std::min<int>({d.NumPanels, static_cast<int>(d.PanelJointLists.size()) - 1,
                                    static_cast<int>(d.PanelJointCounts.size()) - 1});
  for (int p = 1; p <= panels; ++p) {
    const std::string& list = d.PanelJointLists[static_cast<size_t>(p)];
    std::string kept;
    int dropped = 0;
    size_t at = 0;
    // Worked: list " 2 5 7" with removed = 5 yields " 2 6" and one dropped. The first empty item
    // comes from the leading blank and is skipped; empty items met after something was kept are
    // copied as blanks.
    while (at < list.size()) {
      const size_t blank = list.find(' ', at);
      const std::string item = list.substr(at, blank == std::string::npos ? std::string::npos : blank - at);
      at = blank == std::string::npos ? list.size() : blank + 1;
      if (blank != std::string::npos && item.empty() && kept.empty()) continue;  // the leading blank
      // Only items of at most five digits count as numbers, so std::stoi cannot overflow or throw
      // on a long digit run.
      const bool number = !item.empty() && item.size() < 6 &&
                          item.find_first_not_of("0123456789") == std::string::npos;
      const int n = number ? std::stoi(item) : 0;
      if (number && n == removed) {
        ++dropped;
        continue;
      }
      kept += " " + (number && n > removed ? std::to_string(n - 1) : item);
    }
    d.PanelJointLists[static_cast<size_t>(p)] = kept;
    int& count = d.PanelJointCounts[static_cast<size_t>(p)];
    // The count never goes below zero, even when a list named the joint more often than the count
    // recorded.
    count = std::max(0, count - dropped);
  }
}

}  // namespace

bool RemoveSelectedJoint(Design& d) {
  if (!JointInRange(d, d.SelectedJoint)) return false;
  d.RebuildPlates = -1;
  d.DesignModified = -1;
  // The lists name joints by number; left as they were, a cut before the
  // next development would look for joints that moved or are gone.
  DropFromJointLists(d, d.SelectedJoint);
  d.PuzzleJoints.erase(d.PuzzleJoints.begin() + d.SelectedJoint);
  d.NumJoints -= 1;
  // The erase shifts every later joint down one; the resize also trims any slots past NumJoints +
  // 1.
  d.PuzzleJoints.resize(static_cast<size_t>(d.NumJoints) + 1);
  // Selection falls back to the previous joint, or to 0 when the first joint was removed, which
  // leaves the panel choice as it was.
  d.SelectedJoint -= 1;
  // The chosen panel follows the newly selected joint, so that the sliders
  // place it on its own panel's chines.
  if (d.SelectedJoint != 0) d.SelectedJointPanel = d.PuzzleJoints[static_cast<size_t>(d.SelectedJoint)].Panel;
  return true;
}

// --- the editor's opening ---------------------------------------------------------

bool DevelopedJointEnds(const Design& d, const PuzzleJoint& j, Point3D& top, Point3D& bottom) {
  // Reads the indices that DevelopPanels step 6 stored into each joint. False when the panel has
  // no developed lines or an index lies outside both the recorded count and the stored line.
  if (j.Panel < 1 || j.Panel > d.NumPanels || j.Panel >= static_cast<int>(d.DevelopedPanels.size())) return false;
  const DevelopedPanel& dp = d.DevelopedPanels[static_cast<size_t>(j.Panel)];
  const int nt = std::min<int>(dp.NumTopPoints, static_cast<int>(dp.TopLine.size()) - 1);
  const int nb = std::min<int>(dp.NumBottomPoints, static_cast<int>(dp.BottomLine.size()) - 1);
  if (j.TopIndex < 1 || j.TopIndex > nt || j.BottomIndex < 1 || j.BottomIndex > nb) return false;
  top = XY0(dp.TopLine[static_cast<size_t>(j.TopIndex)]);
  bottom = XY0(dp.BottomLine[static_cast<size_t>(j.BottomIndex)]);
  return true;
}

// A joint whose developed ends cannot be found is skipped with its Flag and Repositioned left set,
// so it is handled on a later opening.
void PrepareJointsForEditor(Design& d) {
  for (int k = 1; JointInRange(d, k); ++k) {
    PuzzleJoint& J = d.PuzzleJoints[static_cast<size_t>(k)];
    Point3D T, B;
    if (!DevelopedJointEnds(d, J, T, B)) continue;
    if (J.Flag != 0) {
      J.Flag = 0;
      if (J.NumSegments < 1) J.NumSegments = 1;
      if (static_cast<int>(J.Segments.size()) < 2) J.Segments.resize(2);
      JointSegment& s = J.Segments[1];
      s.P0 = T;
      s.P3 = B;
      // Handles on the chord at 0.33 and 0.66 make the piece a straight line. T = (0, 0) and B =
      // (0, 9) give P1 = (0, 2.97) and P2 = (0, 5.94).
      s.P1 = Lerp(s.P0, s.P3, 0.33);
      s.P2 = Lerp(s.P0, s.P3, 0.66);
      s.Length = PieceLength(s);
    }
    // Only the curve's two end points move onto the developed points, with Z zeroed; inner
    // vertices and every handle keep their places.
    if (J.Repositioned != 0 && HasPieces(J)) {
      J.Repositioned = 0;
      JointSegment& first = J.Segments[1];
      JointSegment& last = J.Segments[static_cast<size_t>(J.NumSegments)];
      SetXY(first.P0, T.X, T.Y);
      first.P0.Z = 0;
      SetXY(last.P3, B.X, B.Y);
      last.P3.Z = 0;
    }
  }
}

// --- shape operations ---------------------------------------------------------------

void FlipJoint(PuzzleJoint& j) {
  // Mirrors every point across the base line S to E: a point at angle a from S goes to angle 2A -
  // a at the same distance. With the base along +X (A = 0), a point at +30° ends at -30°. Z and
  // the Length fields are left alone.
  if (!HasPieces(j)) return;
  const Point3D S = XY0(j.Segments[1].P0), E = XY0(j.Segments[static_cast<size_t>(j.NumSegments)].P3);
  const double A = Angle360(E.X - S.X, E.Y - S.Y);
  for (int i = 1; i <= j.NumSegments; ++i) {
    JointSegment& s = j.Segments[static_cast<size_t>(i)];
    for (Point3D* p : {&s.P0, &s.P1, &s.P2, &s.P3}) {
      const double a = Angle360(p->X - S.X, p->Y - S.Y);
      const double r = Distance3D(S, XY0(*p));
      const double x = r * std::cos((A - a) + A) + S.X;
      const double y = r * std::sin((A - a) + A) + S.Y;
      SetXY(*p, x, y);
    }
  }
}

// Every point goes to S + E - p, a half turn about the base line's midpoint, and the piece and
// handle order is reversed. The new first P0 is S + E - E = S, so both ends stay put. The copy is
// needed because pieces are read back to front while they are written.
void ReverseJoint(PuzzleJoint& j) {
  if (!HasPieces(j)) return;
  const int n = j.NumSegments;
  const Point3D S = XY0(j.Segments[1].P0), E = XY0(j.Segments[static_cast<size_t>(n)].P3);
  const std::vector<JointSegment> copy(j.Segments.begin(), j.Segments.begin() + n + 1);
  auto T = [&](Point3D& to, const Point3D& from) { SetXY(to, S.X + E.X - from.X, S.Y + E.Y - from.Y); };
  for (int i = 1; i <= n; ++i) {
    const JointSegment& c = copy[static_cast<size_t>(n - i + 1)];
    JointSegment& s = j.Segments[static_cast<size_t>(i)];
    T(s.P0, c.P3);
    T(s.P1, c.P2);
    T(s.P2, c.P1);
    T(s.P3, c.P0);
    s.Length = c.Length;
  }
}

// De Casteljau's split at t: at t = 0.5, P0 = (0, 0), P1 = (0, 4), P2 = (4, 4), P3 = (4, 0) give a
// shared vertex at (2, 3). Refused at kMaxJointPieces pieces.
bool SplitJointSegment(PuzzleJoint& j, int b, double t) {
  if (!HasPieces(j) || b < 1 || b > j.NumSegments || j.NumSegments >= kMaxJointPieces) return false;
  const JointSegment old = j.Segments[static_cast<size_t>(b)];
  const Point3D AB = Lerp(old.P0, old.P1, t), BC = Lerp(old.P1, old.P2, t), CD = Lerp(old.P2, old.P3, t);
  const Point3D ABC = Lerp(AB, BC, t), BCD = Lerp(BC, CD, t);
  const Point3D ABCD = Lerp(ABC, BCD, t);
  // Trimming to NumSegments + 1 first makes the insert land right after piece b and leaves the
  // vector one slot longer than the new count.
  j.Segments.resize(static_cast<size_t>(j.NumSegments) + 1);
  j.Segments.insert(j.Segments.begin() + b + 1, JointSegment{});
  j.NumSegments += 1;
  JointSegment& first = j.Segments[static_cast<size_t>(b)];
  JointSegment& second = j.Segments[static_cast<size_t>(b) + 1];
  first.P0 = old.P0;
  first.P1 = AB;
  first.P2 = ABC;
  first.P3 = ABCD;
  second.P0 = ABCD;
  second.P1 = BCD;
  second.P2 = CD;
  second.P3 = old.P3;
  second.Length = old.Length;
  return true;
}

// Removes the vertex at the start of piece i: the merged piece keeps the earlier piece's P0 and P1
// and takes piece i's P2 and P3. Since i >= 2, the joint's start can never be removed.
bool JoinJointSegments(PuzzleJoint& j, int i) {
  if (!HasPieces(j) || i < 2 || i > j.NumSegments) return false;
  JointSegment& prev = j.Segments[static_cast<size_t>(i) - 1];
  const JointSegment& cur = j.Segments[static_cast<size_t>(i)];
  prev.P2 = cur.P2;
  prev.P3 = cur.P3;
  j.Segments.erase(j.Segments.begin() + i);
  j.NumSegments -= 1;
  j.Segments.resize(static_cast<size_t>(j.NumSegments) + 1);
  return true;
}

// Null unless a joint in range is selected and has pieces. The pointer refers into PuzzleJoints,
// so anything that resizes that vector can leave it dangling.
PuzzleJoint* SelectedJointRecord(Design& d) {
  if (!JointInRange(d, d.SelectedJoint)) return nullptr;
  PuzzleJoint& J = d.PuzzleJoints[static_cast<size_t>(d.SelectedJoint)];
  return HasPieces(J) ? &J : nullptr;
}

bool FlipSelectedJoint(Design& d) {
  PuzzleJoint* J = SelectedJointRecord(d);
  if (!J) return false;
  FlipJoint(*J);
  d.DesignModified = -1;
  return true;
}

bool ReverseSelectedJoint(Design& d) {
  PuzzleJoint* J = SelectedJointRecord(d);
  if (!J) return false;
  ReverseJoint(*J);
  d.DesignModified = -1;
  return true;
}

// --- the joint shape file ----------------------------------------------------------

namespace {
const char* const kZeroBase = "The joint's top and bottom points lie on one spot, so its shape has no base line.";
}

// Line one holds the point count 3n + 1, and the two zeros that follow stand for the start point
// itself. Each of the 3n later points is written as the base angle minus its own angle from S,
// then its distance from S over the base length. A point 5 along a base 10 long reads 0 and 0.5.
JointShapeResult JointShapeText(const PuzzleJoint& j, std::string& text) {
  if (!HasPieces(j)) return {false, "The joint has no curve."};
  const BaseLine b = BaseOf(j);
  if (!(b.Length > 0) || !std::isfinite(b.Length)) return {false, kZeroBase};
  LineWriter w;
  w.Int(3LL * j.NumSegments + 1);
  w.Int(0);
  w.Int(0);
  for (int i = 1; i <= j.NumSegments; ++i) {
    const JointSegment& s = j.Segments[static_cast<size_t>(i)];
    for (const Point3D* p : {&s.P1, &s.P2, &s.P3}) {
      w.Double(b.Angle - Angle360(p->X - b.S.X, p->Y - b.S.Y));
      w.Double(Distance3D(b.S, XY0(*p)) / b.Length);
    }
  }
  text = w.Text();
  return {};
}

// A panel without developed lines yields a default reach.
JointReach JointReachFor(const Design& d, const PuzzleJoint& j) {
  if (j.Panel < 1 || j.Panel >= static_cast<int>(d.DevelopedPanels.size())) return {};
  return JointReachOf(d.DevelopedPanels[static_cast<size_t>(j.Panel)]);
}

// Reverses JointShapeText around this joint's current base line, so a saved shape is scaled to the
// new base length. Everything is built in segs first, so a refusal leaves the joint unchanged.
// When reach.Ok is false, points are not checked against the panel.
JointShapeResult ApplyJointShape(const std::vector<std::string>& lines, PuzzleJoint& j, const JointReach& reach) {
  if (!HasPieces(j)) return {false, "The joint has no curve."};
  const BaseLine b = BaseOf(j);
  if (!(b.Length > 0) || !std::isfinite(b.Length)) return {false, kZeroBase};
  const char* const notShape = "The file does not hold a puzzle joint shape: ";
  if (lines.empty()) return {false, std::string(notShape) + "it is empty."};
  const std::optional<double> count = ParseNumber(lines[0]);
  const std::optional<int16_t> m = count ? RoundToInt16(*count) : std::nullopt;
  if (!m) return {false, std::string(notShape) + "its first line is not a point count."};
  // Worked: a count of 7 gives (7 - 1) / 3 = 2 pieces; 8 gives 2.33, which rounds to 2.
  const std::optional<long long> n = RoundHalfEven((*m - 1) / 3.0);
  if (!n || *n < 1 || *n > kMaxJointPieces)
    return {false, std::string(notShape) + "its point count " + std::to_string(*m) + " gives no pieces."};
  const size_t needed = 3 + 6 * static_cast<size_t>(*n);
  if (lines.size() < needed)
    return {false, std::string(notShape) + "it has " + std::to_string(lines.size()) + " lines where its count asks for " +
                       std::to_string(needed) + "."};
  std::vector<double> v(needed, 0);
  for (size_t k = 1; k < needed; ++k) {
    const std::optional<double> x = ParseNumber(lines[k]);
    if (!x || !std::isfinite(*x))
      return {false, std::string(notShape) + "line " + std::to_string(k + 1) + " is not a number."};
    v[k] = *x;
  }
  std::vector<JointSegment> segs(static_cast<size_t>(*n) + 1);
  SetXY(segs[1].P0, b.S.X, b.S.Y);
  size_t at = 3;
  for (int i = 1; i <= *n; ++i) {
    JointSegment& s = segs[static_cast<size_t>(i)];
    if (i > 1) SetXY(s.P0, segs[static_cast<size_t>(i) - 1].P3.X, segs[static_cast<size_t>(i) - 1].P3.Y);
    for (Point3D* p : {&s.P1, &s.P2, &s.P3}) {
      const double theta = b.Angle - v[at];
      const double dist = b.Length * v[at + 1];
      at += 2;
      SetXY(*p, b.S.X + dist * std::cos(theta), b.S.Y + dist * std::sin(theta));
      // A ratio that puts the point off the joint's panel (or past the
      // range of numbers) is no shape this joint can take.
      if (!std::isfinite(p->X) || !std::isfinite(p->Y) || (reach.Ok && !reach.Holds(*p)))
        return {false, "The shape in the file does not fit on the joint's panel: the ratio on line " +
                           std::to_string(at) + " puts a control point far off the panel."};
    }
  }
  j.NumSegments = static_cast<int>(*n);
  j.Segments = std::move(segs);
  return {};
}

JointShapeResult SaveJointShape(const PuzzleJoint& j, const std::filesystem::path& path) {
  std::string text;
  JointShapeResult r;
  // A handle that is not finite gives a ratio the reader refuses; the earlier file stays.
  const std::optional<std::string> finite = FiniteText([&] {
    r = JointShapeText(j, text);
    return text;
  });
  // The shape's own refusal is checked before the finiteness test, so its reason is the one
  // reported.
  if (!r.Ok) return r;
  if (!finite) return {false, FailedToSaveText(path.string(), kNotFiniteReason)};
  std::string why;
  if (!WriteFileAtomic(path, text, &why)) return {false, FailedToSaveText(path.string(), CannotWriteReason(why))};
  return {};
}

// The read failure and the shape failure carry different messages; either way the joint is left
// unchanged.
JointShapeResult LoadJointShape(const std::filesystem::path& path, PuzzleJoint& j, const JointReach& reach) {
  const std::optional<std::vector<std::string>> lines = ReadLines(path);
  if (!lines) return {false, "The file '" + path.string() + "' could not be read."};
  return ApplyJointShape(*lines, j, reach);
}

// p = 2^e; each number is preceded by "-" or a blank. Worked: e = 3 shows 8, 0.125 and 3.175 mm.
std::string JointGapText(int e) {
  const double p = std::pow(2.0, e);
  auto num = [](double v) { return (std::signbit(v) ? "-" : " ") + FormatDigits(v); };
  return "1/" + num(p) + "\", " + num(1 / p) + "\" (" + num(25.4 / p) + "mm) ";
}

// --- the editor's view ---------------------------------------------------------------

JointEditorView JointEditorViewFor(const Design& d, const PuzzleJoint& j, int zoom, int hScroll, int vScroll,
                                   int pictureWidth, int pictureHeight) {
  JointEditorView v;
  Point3D T, B;
  // A default view is returned for an empty picture, for a joint whose developed ends are unknown,
  // or when both ends coincide.
  if (pictureWidth <= 0 || pictureHeight <= 0 || !DevelopedJointEnds(d, j, T, B)) return v;
  const float aspect = static_cast<float>(pictureWidth) / static_cast<float>(pictureHeight);
  const double midX = (T.X + B.X) / 2, midY = (T.Y + B.Y) / 2;
  const double dX = std::abs(B.X - T.X), dY = std::abs(B.Y - T.Y);
  if (dX == 0 && dY == 0) return v;
  // The longer extent of the chord gets ±k times its length about the midpoint, and the other axis
  // follows from the aspect. Worked: T = (0, 0), B = (10, 2), zoom 5 and a 400×200 picture give x
  // -5..15, width 20, height 10, y -4..6.
  const double k = zoom / 5.0;
  double xmin, xmax, ymin, ymax, width;
  if (dX > dY) {
    xmin = midX - k * dX;
    xmax = midX + k * dX;
    width = std::abs(xmax - xmin);
    const double height = width / aspect;
    ymin = midY - height / 2;
    ymax = midY + height / 2;
  } else {
    ymin = midY - k * dY;
    ymax = midY + k * dY;
    const double height = std::abs(ymax - ymin);
    width = height * aspect;
    xmin = midX - width / 2;
    xmax = midX + width / 2;
  }
  // Scroll 50 is centred, and each step shifts half a unit: hScroll 60 moves the view 5 to the
  // right.
  const double px = (hScroll - 50) / 2.0, py = (vScroll - 50) / 2.0;
  v.Ok = true;
  v.X1 = xmin + px;
  v.Y1 = ymin + py;
  v.X2 = xmax + px;
  v.Y2 = ymax + py;
  v.Width = width;
  return v;
}

// --- the editor's mouse editing -------------------------------------------------------

namespace {

double Pick(const Design& d, double x, double y, const Point3D& p) { return PickDistance(d, x, y, p, "normal"); }

// The two halves of piece s split at t, each measured.
bool HalvesLongEnough(const JointSegment& s, double t) {
  PuzzleJoint probe;
  probe.NumSegments = 1;
  probe.Segments = {JointSegment{}, s};
  SplitJointSegment(probe, 1, t);
  return PieceLength(probe.Segments[1]) > 0.01 && PieceLength(probe.Segments[2]) > 0.01;
}

// Moves what DragCode names (vertex i when kind is 0, handle P1 or P2 of
// piece i when kind is 1 or 2) to (x, y), as JointMouseMove describes.
void MoveGrabbedJointPoint(Design& d, JointEditorState& s, PuzzleJoint& J, int i, int kind, double x, double y) {
  const int n = J.NumSegments;
  auto seg = [&](int k) -> JointSegment& { return J.Segments[static_cast<size_t>(k)]; };
  if (kind == 0) {
    SetXY(seg(i).P0, x, y);
    SetXY(seg(i - 1).P3, x, y);
    s.DragStep.X = s.DragVertexLast.X - x;
    s.DragStep.Y = s.DragVertexLast.Y - y;
    SetXY(seg(i).P1, seg(i).P1.X - s.DragStep.X, seg(i).P1.Y - s.DragStep.Y);
    SetXY(seg(i - 1).P2, seg(i - 1).P2.X - s.DragStep.X, seg(i - 1).P2.Y - s.DragStep.Y);
    s.DragVertexLast.X = x;
    s.DragVertexLast.Y = y;
    seg(i - 1).Length = PieceLength(seg(i - 1));
    seg(i).Length = PieceLength(seg(i));
  } else {
    // The pivot, the dragged handle and its partner (none at the joint's ends).
    const bool first = kind == 1;
    Point3D& H = first ? seg(i).P1 : seg(i).P2;
    SetXY(H, x, y);
    const bool hasPartner = first ? i > 1 : i < n;
    if (hasPartner) {
      const Point3D V = first ? seg(i).P0 : seg(i + 1).P0;
      Point3D& partner = first ? seg(i - 1).P2 : seg(i + 1).P1;
      s.DragHandleLength = Distance3D(V, H);
      // A handle on its pivot gives the partner no direction: it stays put.
      if (s.DragHandleLength >= 1e-9) {
        // Worked: V = (0, 0), H dragged to (2, 0) and a partner 3 long give f = 1.5, and the
        // partner lands at (-3, 0).
        const double f = s.PartnerHandleLength / s.DragHandleLength;
        SetXY(partner, V.X + (V.X - H.X) * f, V.Y + (V.Y - H.Y) * f);
      }
      JointSegment& other = first ? seg(i - 1) : seg(i + 1);
      other.Length = PieceLength(other);
    }
    seg(i).Length = PieceLength(seg(i));
  }
  d.DesignModified = -1;
}

}  // namespace

// Each piece is tested in turn: handle P1, then P2, within W/160, then its start vertex within the
// wider W/80. A handle hit in a later piece replaces an earlier grab, while a vertex is taken only
// while nothing is held. The lambdas fetch the joint again on each use because letEventsRun may
// change PuzzleJoints.
JointMouseResult JointMouseDown(Design& d, JointEditorState& s, double x, double y,
                                const std::function<void()>& letEventsRun) {
  JointMouseResult r;
  s.EditorMouseX = x;
  s.EditorMouseY = y;
  if (s.DragCode != 0 || !SelectedJointRecord(d)) return r;
  const int sel = d.SelectedJoint;
  auto J = [&]() -> PuzzleJoint& { return d.PuzzleJoints[static_cast<size_t>(sel)]; };
  auto seg = [&](int i) -> JointSegment& { return J().Segments[static_cast<size_t>(i)]; };
  const double W = s.EditorViewWidth;
  Point3D mouse;
  mouse.X = x;
  mouse.Y = y;
  std::vector<double> params(static_cast<size_t>(J().NumSegments) + 1, 0.0);
  bool joined = false;
  for (int i = 1; i <= J().NumSegments; ++i) {
    // Read on each pass because a join earlier in this loop removes a piece.
    const int n = J().NumSegments;
    if (Pick(d, x, y, seg(i).P1) < W / 160) {
      s.DragCode = 4 * i + 1;
      if (i > 1) s.PartnerHandleLength = Distance3D(seg(i).P0, seg(i - 1).P2);
    } else if (Pick(d, x, y, seg(i).P2) < W / 160) {
      s.DragCode = 4 * i + 2;
      if (i < n) s.PartnerHandleLength = Distance3D(seg(i + 1).P0, seg(i + 1).P1);
    } else if (i > 1 && Pick(d, x, y, seg(i).P0) < W / 80) {
      if (s.RemoveVertexMode != 0) {
        // A join under a handle grabbed in the same click would swap the
        // grabbed handle for another piece's: join only when nothing is held.
        if (s.DragCode == 0 && JoinJointSegments(J(), i)) joined = true;
      } else if (s.DragCode == 0) {
        s.DragCode = 4 * i;
        s.DragVertexLast = seg(i).P0;
      }
    } else if (s.AddVertexMode != 0) {
      params[static_cast<size_t>(i)] = NearestCurveT(seg(i).P0, seg(i).P1, seg(i).P2, seg(i).P3, mouse);
      if (letEventsRun) letEventsRun();
      if (!SelectedJointRecord(d) || d.SelectedJoint != sel) return r;  // the joint went away meanwhile
    }
  }
  if (joined) {
    d.DesignModified = -1;
    r.Redraw = true;
  }
  // Add mode splits the piece whose nearest curve point lies closest, if within W/100.
  if (s.AddVertexMode != 0 && s.DragCode == 0 && !joined) {
    const int n = std::min<int>(J().NumSegments, static_cast<int>(params.size()) - 1);
    double best = 1000;
    int winner = 0;
    for (int k = 1; k <= n; ++k) {
      const JointSegment& q = seg(k);
      const double dist = Distance3D(BezierPoint(q.P0, q.P1, q.P2, q.P3, params[static_cast<size_t>(k)]), mouse);
      if (dist < best) {
        best = dist;
        winner = k;
      }
    }
    // A split at a piece's very end, or right beside a vertex, would leave a
    // piece too short for the cutter.
    if (winner != 0 && best < W / 100) {
      const double t = params[static_cast<size_t>(winner)];
      if (t >= 0.01 && t <= 0.99 && HalvesLongEnough(seg(winner), t) && SplitJointSegment(J(), winner, t)) {
        d.DesignModified = -1;
        r.Redraw = true;
      }
    }
  }
  return r;
}

JointMouseResult JointMouseMove(Design& d, JointEditorState& s, double x, double y) {
  JointMouseResult r;
  s.EditorMouseX = x;
  s.EditorMouseY = y;
  PuzzleJoint* J = SelectedJointRecord(d);
  if (!J || s.DragCode == 0) return r;
  const int n = J->NumSegments;
  // Decodes DragCode = 4i + kind: 14 means piece 3, handle P2. Kind 3 is never set, and vertex 1
  // is the joint's fixed start.
  const int i = s.DragCode / 4, kind = s.DragCode % 4;
  if (i < 1 || i > n || kind == 3 || (kind == 0 && i < 2)) return r;
  // A move that would put a point where no Save can store it moves nothing:
  // the point stays at its last storable place.
  const JointEditorState held = s;
  const bool kept = ChangeStorably(d, [&] {
    MoveGrabbedJointPoint(d, s, *J, i, kind, x, y);
    return true;
  });
  if (!kept) {
    s = held;
    return r;
  }
  r.Redraw = true;
  return r;
}

JointMouseResult JointMouseUp(Design& d, JointEditorState& s) {
  JointMouseResult r;
  // HandOver reports that a drag has just ended.
  r.HandOver = s.DragCode != 0;
  s.DragCode = 0;
  return r;
}

}  // namespace plankora
