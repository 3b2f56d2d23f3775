/*
 * Shared toolkit for the wizard's hull generators. Check functions validate the wizard's answers
 * and throw Refusal, which Guarded turns into a failed outcome with its message; numbering
 * mistakes throw std::logic_error instead and escape Guarded. The geometry functions fill a
 * HullFrame: midship chine points S with fore and aft handles F and A, bow and stern ends B and T
 * with handles BH and TH, and the end profiles. DesignBuilder then appends vertices, segments,
 * chines and panels in strict id order, scaling every point by the length. Finish validates the
 * result and hands it over.
 */
#include "wizard/generators/genkit.h"

#include <algorithm>
#include <cmath>

#include "geometry/bezier.h"
#include "geometry/vectors.h"

namespace plankora::gen {

// True only when all three coordinates are finite; a single NaN or infinity fails it.
bool Finite(const Point3D& p) { return std::isfinite(p.X) && std::isfinite(p.Y) && std::isfinite(p.Z); }

namespace {

Point3D Add(const Point3D& a, const Point3D& b) { return {a.X + b.X, a.Y + b.Y, a.Z + b.Z}; }
Point3D Sub(const Point3D& a, const Point3D& b) { return {a.X - b.X, a.Y - b.Y, a.Z - b.Z}; }
Point3D Times(const Point3D& a, double k) { return {a.X * k, a.Y * k, a.Z * k}; }
// Copies just the three coordinates into a fresh point.
Point3D Xyz(const Point3D& p) { return {p.X, p.Y, p.Z}; }

// Only the first `need` entries are checked for finiteness; any extra entries are ignored. A short
// array is refused before any entry is read.
void CheckPoints(const std::vector<Point3D>& a, size_t need, const char* what) {
  if (a.size() < need)
    throw Refusal(std::string("The wizard's ") + what + " are not set for this panel count.");
  for (size_t i = 0; i < need; ++i)
    if (!Finite(a[i])) throw Refusal(std::string("The wizard's ") + what + " hold a point that is not a number.");
}

// Raised as std::logic_error, not Refusal, because a wrong id is a generator error rather than a
// bad answer. Guarded does not catch it.
[[noreturn]] void Numbering(const std::string& what, int id, int expected) {
  throw std::logic_error("generator numbering: " + what + " " + std::to_string(id) + " where " +
                         std::to_string(expected) + " comes next");
}

}  // namespace

// Only Refusal is caught. On refusal the design is left default-constructed, Ok keeps the
// outcome's default, and Reason takes the message. Any other exception propagates.
GeneratorOutcome Guarded(const std::function<Design()>& build) {
  GeneratorOutcome r;
  try {
    r.design = build();
    r.Ok = true;
  } catch (const Refusal& e) {
    r.Reason = e.what();
  }
  return r;
}

// --- checks --------------------------------------------------------------------------

void CheckHullState(const WizardState& s) {
  const int n = s.HullPanelCount;
  if (n < 1 || n > 20) throw Refusal("The number of hull panels must be 1 to 20.");
  // The isfinite test comes first because a NaN fails every comparison and would otherwise pass
  // the range test.
  if (!std::isfinite(s.WizardLength) || s.WizardLength < 48 || s.WizardLength > 360)
    throw Refusal("The boat's length must be 48 to 360 inches.");
  if (!std::isfinite(s.BeamPositionFraction) || s.BeamPositionFraction <= 0 || s.BeamPositionFraction >= 1)
    throw Refusal("The beam position must lie between the bow and the stern.");
  // Each chine from 0 to n needs a point, so n panels need n+1 points. For example, 4 panels need
  // 5.
  const size_t need = static_cast<size_t>(n) + 1;
  CheckPoints(s.SectionChinePoints, need, "section points");
  CheckPoints(s.BowChinePoints, need, "bow outline points");
  CheckPoints(s.SternChinePoints, need, "stern outline points");
  for (const Point3D* p : {&s.btp1, &s.btp4, &s.stp1, &s.stp4})
    if (!Finite(*p)) throw Refusal("The wizard's end outline holds a point that is not a number.");
  for (double w : {s.WizardPaddlerWeight, s.WizardPaddler2Weight, s.WizardCargoWeight})
    if (!std::isfinite(w)) throw Refusal("A weight is not a number.");
}

int CheckDeckState(const WizardState& s) {
  // DeckPanelCount is optional; an unset count means the deck step was never completed.
  if (!s.DeckPanelCount) throw Refusal("The deck lines have not been laid out.");
  const int D = *s.DeckPanelCount;
  if (D < 1 || D > 20) throw Refusal("The number of deck panels must be 1 to 20.");
  for (const Point3D* p : {&s.PlanBowEnd, &s.PlanBowHandleA, &s.PlanBowHandleB, &s.PlanMaxBeam,
                           &s.PlanSternHandleB, &s.PlanSternHandleA, &s.PlanSternEnd, &s.CrownBowHandleA,
                           &s.CrownBowHandleB, &s.CrownTop, &s.CrownSternHandleB, &s.CrownSternHandleA,
                           &s.CrownSternEnd})
    if (!Finite(*p)) throw Refusal("The deck's outline holds a point that is not a number.");
  // Every listed deck array needs D−1 points; with D = 1 nothing is required. Array 6 is not
  // checked here but in CheckAftInnerPoints, and array 0 is not checked at all.
  const size_t need = static_cast<size_t>(D - 1);
  for (const std::vector<Point3D>* a :
       {&s.DeckPanelPoints[1], &s.DeckPanelPoints[2], &s.DeckPanelPoints[3], &s.DeckPanelPoints[4],
        &s.DeckPanelPoints[5], &s.DeckPanelPoints[7], &s.DeckPanelPoints[8]})
    CheckPoints(*a, need, "deck lines");
  return D;
}

// The caller supplies the refusal text so each generator can word it for its own opening.
void CheckOpeningPoints(const WizardState& s, const char* message) {
  for (const Point3D* p : {&s.OpeningSide, &s.OpeningHandle1, &s.OpeningHandle2, &s.OpeningHandle3,
                           &s.OpeningHandle4, &s.CrownTop2})
    if (!Finite(*p)) throw Refusal(message);
}

// The need is clamped to at least 0 so that d = 0 cannot underflow the size_t. With finite false
// only the length is checked, so NaN entries pass.
void CheckAftInnerPoints(const WizardState& s, int d, bool finite) {
  const size_t need = static_cast<size_t>(std::max(d - 1, 0));
  if (finite)
    CheckPoints(s.DeckPanelPoints[6], need, "deck lines");
  else if (s.DeckPanelPoints[6].size() < need)
    throw Refusal("The wizard's deck lines are not set for this panel count.");
}

// --- geometry ------------------------------------------------------------------------

HullFrame MidshipFrame(const WizardState& s) {
  HullFrame h;
  h.n = s.HullPanelCount;
  h.L = s.WizardLength;
  // All eleven arrays get n+1 zero points. Only S, F and A are filled here; the rest wait for the
  // profile and end functions.
  const size_t size = static_cast<size_t>(h.n) + 1;
  for (auto* a : {&h.S, &h.F, &h.A, &h.B, &h.T, &h.BH, &h.TH, &h.U, &h.D, &h.SU, &h.SD})
    a->assign(size, Point3D{});
  for (int i = 0; i <= h.n; ++i) {
    Point3D& S = h.S[i];
    S = Xyz(s.SectionChinePoints[i]);
    // Every midship point shares one X, the beam station. For example, L = 192 and fraction 0.5
    // give X = 96.
    S.X = s.BeamPositionFraction * h.L;
    // Handles sit L/6 fore and aft at the same height and breadth. With L = 192 that puts F.X at
    // 64 and A.X at 128.
    h.F[i] = {S.X - h.L / 6, S.Y, S.Z};
    h.A[i] = {S.X + h.L / 6, S.Y, S.Z};
  }
  return h;
}

namespace {

// A profile from its top P1 down to its foot P4: P3 beyond the foot along
// the keel's arrival (M, the keel's midship handle mirrored to the foot),
// P2 the mirror of P3 between top and foot.
void Profile(std::array<Point3D, 5>& c, const Point3D& top, const Point3D& foot, const Point3D& keel,
             const Point3D& keelHandle) {
  // Slot 0 stays zero; the Bezier uses slots 1 to 4.
  c = {};
  c[1] = top;
  c[4] = foot;
  const Point3D M = MirrorAcrossMidplane(foot, keel, keelHandle);
  const Point3D u = Normalize(Sub(foot, M));
  // Handle length is a quarter of the top-to-foot distance. A 20-inch stem gives 5-inch handles.
  const double d = 0.25 * Distance3D(foot, top);
  // Z is forced to 0 so the handle stays on the centreline plane.
  c[3] = {foot.X + d * u.X, foot.Y + d * u.Y, 0};
  c[2] = MirrorAcrossMidplane(top, foot, c[3]);
}

}  // namespace

// The top sits at the bow (X = 0) and the foot one tenth of the length aft. The keel direction
// comes from the last chine's midship point and fore handle.
void StandardBowProfile(HullFrame& h, double h1, double h4) {
  Profile(h.BowProfile, {0, h1, 0}, {0.1 * h.L, h4, 0}, h.S[h.n], h.F[h.n]);
  // The negated test also catches NaN, which is reset to 0 along with negative X.
  if (!(h.BowProfile[2].X >= 0)) h.BowProfile[2].X = 0;
}

void StandardSternProfile(HullFrame& h, double h1, double h4) {
  Profile(h.SternProfile, {h.L, h1, 0}, {0.9 * h.L, h4, 0}, h.S[h.n], h.A[h.n]);
  // Keeps the top handle from reaching past the stern. Unlike the bow, a NaN X is left as it is.
  if (h.SternProfile[2].X > h.L) h.SternProfile[2].X = h.L;
}

// Fixed shape with both handles at X = 0. For L = 200 the top sits at X = 10, the foot at X = 20,
// and the handles at the top and foot heights.
void BulgingBowProfile(HullFrame& h, double h1, double h4) {
  const double L = h.L;
  h.BowProfile = {};
  h.BowProfile[1] = {0.05 * L, h1, 0};
  h.BowProfile[2] = {0, h1, 0};
  h.BowProfile[3] = {0, h4, 0};
  h.BowProfile[4] = {0.1 * L, h4, 0};
}

void OverhangingSternProfile(HullFrame& h, double h1, double h4) {
  const double L = h.L;
  auto& c = h.SternProfile;
  c = {};
  c[4] = {0.9 * L, h4, 0};
  c[1] = {0.95 * L, h1, 0};
  c[2] = {L, h1, 0};
  // The keel's arrival direction is found as in Profile, from the last chine's midship point and
  // aft handle.
  const Point3D M = MirrorAcrossMidplane(c[4], h.S[h.n], h.A[h.n]);
  const Point3D u = Normalize(Sub(c[4], M));
  // A keel arriving square to the length never reaches X = L: no stern to build.
  if (u.X == 0)
    throw Refusal("The stern cannot be shaped: the keel meets its foot square to the boat's length.");
  // The foot handle is pushed out to X = L along the keel's arrival line. For example, foot X =
  // 180, L = 200 and u = (0.8, 0.6) give Y = h4 + 20 × 0.75 = h4 + 15.
  c[3] = {L, c[4].Y + (L - c[4].X) * (u.Y / u.X), 0};
}

void PointsOnProfile(const std::array<Point3D, 5>& c, std::vector<Point3D>& P, int n) {
  // P needs n+1 slots and n at least 1; t runs i/n, so n = 4 samples at 0, 0.25, 0.5, 0.75 and 1.
  // Index 0 comes from c[1].
  for (int i = 0; i <= n; ++i) P[i] = Xyz(BezierPoint(c[1], c[2], c[3], c[4], static_cast<double>(i) / n));
}

// Needs B, S and F already set; BowEndsOnProfile fills B first for this reason.
void BowEndHandlesByMirror(HullFrame& h) {
  for (int i = 0; i <= h.n; ++i) h.BH[i] = Xyz(MirrorAcrossMidplane(h.B[i], h.S[i], h.F[i]));
}

void SternEndHandlesByMirror(HullFrame& h) {
  for (int i = 0; i <= h.n; ++i) h.TH[i] = Xyz(MirrorAcrossMidplane(h.S[i], h.T[i], h.A[i]));
}

// Order matters: the ends must be sampled before the mirror reads them.
void BowEndsOnProfile(HullFrame& h) {
  PointsOnProfile(h.BowProfile, h.B, h.n);
  BowEndHandlesByMirror(h);
}

void SternEndsOnProfile(HullFrame& h) {
  PointsOnProfile(h.SternProfile, h.T, h.n);
  SternEndHandlesByMirror(h);
}

void SternEndsOnTransom(HullFrame& h, const std::vector<Point3D>& sternOutline) {
  for (int i = 0; i <= h.n; ++i) {
    h.T[i] = Xyz(sternOutline[i]);
    h.T[i].X = h.L;
    // The handle lies on the line through A parallel to S→T, at half the A-to-T distance. For
    // example, a T 60 inches from A gives a handle 30 inches out. A must still hold its
    // MidshipFrame value.
    const Point3D dir = Normalize(Sub(h.T[i], h.S[i]));
    h.TH[i] = Add(h.A[i], Times(dir, Distance3D(h.T[i], h.A[i]) / 2));
  }
}

void BowEndsOnTransom(HullFrame& h, const std::vector<Point3D>& bowOutline) {
  for (int i = 0; i <= h.n; ++i) {
    // Mirror of the transom stern: the ends are forced to X = 0 and the handles grow from F.
    h.B[i] = Xyz(bowOutline[i]);
    h.B[i].X = 0;
    const Point3D dir = Normalize(Sub(h.B[i], h.S[i]));
    h.BH[i] = Add(h.F[i], Times(dir, Distance3D(h.B[i], h.F[i]) / 2));
  }
}

// Ties go to the highest index because of >=. An empty vector, or one with every X below −1000,
// returns 0.
int AftmostIndex(const std::vector<Point3D>& P) {
  int a = 0;
  double x = -1000;
  for (size_t i = 0; i < P.size(); ++i)
    if (P[i].X >= x) {
      x = P[i].X;
      a = static_cast<int>(i);
    }
  return a;
}

// Mirror of AftmostIndex: the smallest X wins, with ties going to the highest index, and 0 is
// returned when nothing is at or below 1000.
int ForemostIndex(const std::vector<Point3D>& P) {
  int b = 0;
  double x = 1000;
  for (size_t i = 0; i < P.size(); ++i)
    if (P[i].X <= x) {
      x = P[i].X;
      b = static_cast<int>(i);
    }
  return b;
}

void InnerProfileHandles(const std::vector<Point3D>& P, std::vector<Point3D>& upper,
                         std::vector<Point3D>& lower, int n, bool clampX0) {
  for (int i = 1; i <= n - 1; ++i) {
    // Each handle follows the chord between the neighbours, with length 0.35 times the distance to
    // its own neighbour. For P[i−1] = (0,10), P[i] = (0,5) and P[i+1] = (0,0), upper is (0,6.75)
    // and lower is (0,3.25). Ends 0 and n are left for ProfileEndMirrors, and n = 1 sets nothing.
    upper[i] = Add(P[i], Times(Normalize(Sub(P[i - 1], P[i + 1])), 0.35 * Distance3D(P[i - 1], P[i])));
    if (clampX0 && upper[i].X < 0) upper[i].X = 0;
    lower[i] = Add(P[i], Times(Normalize(Sub(P[i + 1], P[i - 1])), 0.35 * Distance3D(P[i + 1], P[i])));
    if (clampX0 && lower[i].X < 0) lower[i].X = 0;
  }
}

void ProfileEndMirrors(const std::vector<Point3D>& P, const std::array<Point3D, 5>& profile,
                       std::vector<Point3D>& upper, std::vector<Point3D>& lower, int n, bool onePanelWhole) {
  if (n == 1 && onePanelWhole) {
    // The one piece runs from the top (P[0], the profile's first point) to
    // the foot (P[1], its last).
    lower[0] = profile[2];
    upper[1] = profile[3];
    return;
  }
  // Reads upper[1] and lower[n−1], so InnerProfileHandles must run first.
  lower[0] = Xyz(MirrorAcrossMidplane(P[0], P[1], upper[1]));
  upper[n] = Xyz(MirrorAcrossMidplane(P[n], P[n - 1], lower[n - 1]));
}

// Computes the inner handles, then mirrors the end handles from them.
void ProfileHandles(const std::vector<Point3D>& P, const std::array<Point3D, 5>& profile,
                    std::vector<Point3D>& upper, std::vector<Point3D>& lower, int n, bool clampX0) {
  InnerProfileHandles(P, upper, lower, n, clampX0);
  ProfileEndMirrors(P, profile, upper, lower, n);
}

void HoldSternHandlesWithin(std::vector<Point3D>& P, std::vector<Point3D>& upper, std::vector<Point3D>& lower,
                            int n, double L) {
  for (int i = 1; i <= n - 1; ++i) {
    // A handle past X = L shifts the point and both its handles aft by the overshoot. Upper is
    // tested first and lower against the shifted values, so the total shift is the larger
    // overshoot. For L = 200, upper 205 and lower 203 shift by 5, leaving 200 and 198.
    for (const Point3D* handle : {&upper[i], &lower[i]}) {
      if (handle->X > L) {
        const double d = handle->X - L;
        P[i].X -= d;
        upper[i].X -= d;
        lower[i].X -= d;
      }
    }
  }
}

void HoldBowHandlesWithin(std::vector<Point3D>& P, std::vector<Point3D>& upper, std::vector<Point3D>& lower,
                          int n) {
  for (int i = 1; i <= n - 1; ++i) {
    for (const Point3D* handle : {&upper[i], &lower[i]}) {
      // Same as the stern version, but handles with X below 0 push the whole group forward by the
      // shortfall.
      if (handle->X < 0) {
        const double d = -handle->X;
        P[i].X += d;
        upper[i].X += d;
        lower[i].X += d;
      }
    }
  }
}

void AlignKeelEnd(const Point3D& keelEnd, const Point3D& keelEndHandle, Point3D& lowestHandle, int n,
                  bool onePanelWhole) {
  if (n < 2 && onePanelWhole) return;
  const double d = Distance3D(keelEnd, lowestHandle);
  // The handle keeps its distance but moves onto the line from keelEndHandle through keelEnd, on
  // the far side, so the joint is smooth. For example, keelEnd (20,2), keelEndHandle (40,2) and
  // distance 5 give (15,2).
  lowestHandle = Add(keelEnd, Times(Normalize(Sub(keelEnd, keelEndHandle)), d));
}

void PullInMidshipHandles(HullFrame& h) {
  for (int i = 0; i <= h.n; ++i) {
    // Only X moves, to halfway between the end handle and the midship point. For example, BH.X 10
    // and S.X 96 give F.X 53. It must run after BH and TH exist, which were built from the
    // unpulled F and A.
    h.F[i].X = h.BH[i].X + (h.S[i].X - h.BH[i].X) / 2;
    h.A[i].X = h.S[i].X + (h.TH[i].X - h.S[i].X) / 2;
  }
}

// --- hull pieces shared by the decked generators ---------------------------------

// The hull under a covered deck with pointed ends: both profiles, the chine
// ends on them, the midship handles pulled in (no handles between chines:
// the profiles stay whole).
HullFrame PointedHull(const WizardState& s) {
  HullFrame h = gen::MidshipFrame(s);
  gen::StandardBowProfile(h, s.btp1.Y, s.btp4.Y);
  gen::StandardSternProfile(h, s.stp1.Y, s.stp4.Y);
  gen::BowEndsOnProfile(h);
  gen::SternEndsOnProfile(h);
  gen::PullInMidshipHandles(h);
  return h;
}

HullFrame TransomHull(const WizardState& s) {
  HullFrame h = gen::MidshipFrame(s);
  gen::StandardBowProfile(h, s.btp1.Y, s.btp4.Y);
  h.SternProfile = {};
  // Only the foot slot is filled, at 95% of the length; the chine ends come from the wizard's
  // transom outline instead of a profile.
  h.SternProfile[4] = {0.95 * h.L, s.stp4.Y, 0};
  gen::BowEndsOnProfile(h);
  gen::SternEndsOnTransom(h, s.SternChinePoints);
  gen::PullInMidshipHandles(h);
  return h;
}

// --- builder -------------------------------------------------------------------------

DesignBuilder::DesignBuilder(const WizardState& s, double L) : L_(L) {
  // Vertex positions are stored divided by L, so the scale and its square and cube are recorded
  // for later conversion back.
  Design& d = d_;
  d.FileVersion = "1.3.1";
  d.LengthScale = L;
  d.LengthScaleSquared = L * L;
  d.LengthScaleCubed = L * L * L;
  d.NumStations = 101;
  // Weight arrays are 1-based: slot 1 is the first paddler.
  d.PaddlerWeights[1] = s.WizardPaddlerWeight;
  d.PaddlerWeights[2] = s.WizardPaddler2Weight;
  d.CargoWeight = s.WizardCargoWeight;
  d.MaterialWeightPerSquareFoot = 1;
  d.WaterLevel = 4;
  d.StitchLength = 4;
  d.ReservedDesignValue = 0.25;
  d.NumCockpits = 0;
  d.Cockpits[1].DistanceBetweenCockpits = 0;
  d.NumBulkheads = 0;
  d.HasBowTransom = 0;
  d.HasSternTransom = 0;
  d.HasBowCompartment = 0;
  d.HasSternCompartment = 0;
  d.NumSeats = 0;
  d.RebuildPlates = -1;
}

// Expresses a point as fractions of the length. For example, X 96 with L = 192 becomes 0.5. L = 0
// gives non-finite values that Finish refuses.
Point3D DesignBuilder::Scaled(const Point3D& p) const { return {p.X / L_, p.Y / L_, p.Z / L_}; }

Vertex& DesignBuilder::Next(int id, const Point3D& p, Locks locks, int kind) {
  // Ids must arrive as 1, 2, 3 and so on with no gaps; any other id is a logic_error.
  if (id != d_.NumVertices + 1) Numbering("vertex", id, d_.NumVertices + 1);
  // The returned reference is only good until the next vertex is appended, because the vector may
  // reallocate.
  Vertex& v = d_.Vertices.emplace_back();
  v.Id = id;
  v.Position = Scaled(p);
  v.LockX = locks.X;
  v.LockY = locks.Y;
  v.LockZ = locks.Z;
  v.Kind = kind;
  d_.NumVertices = id;
  return v;
}

void DesignBuilder::Anchor(int id, const Point3D& p, Locks locks, const std::vector<int>& children) {
  Vertex& v = Next(id, p, locks, 0);
  v.NumChildren = static_cast<int>(children.size());
  // Children are stored 1-based behind a placeholder 0, and NumChildren counts only the real
  // entries.
  v.Children.assign(1, 0);
  v.Children.insert(v.Children.end(), children.begin(), children.end());
}

// Handles are kind 1, anchors kind 0. The parent may be an id not yet created, since Finish checks
// ranges only at the end.
void DesignBuilder::Handle(int id, const Point3D& p, Locks locks, int parent, int smooth, int opposite) {
  Vertex& v = Next(id, p, locks, 1);
  v.Parent = parent;
  v.Smooth = smooth;
  v.Opposite = opposite;
}

void DesignBuilder::LineMiddle(int first, const std::array<Point3D, 5>& p, Locks locks, int bowEnd,
                               int sternEnd, const LineLinks& links) {
  const int b = first;
  Handle(b, p[0], locks, bowEnd, links.BowHandleSmooth, links.BowHandleOpposite);
  // The aft handle is always paired smoothly with the fore one; the fore handle names the aft one
  // back only when links ask for it.
  if (links.ForeHandleNamesAft)
    Handle(b + 1, p[1], locks, b + 2, 1, b + 3);
  else
    Handle(b + 1, p[1], locks, b + 2, 0, 0);
  Anchor(b + 2, p[2], locks, {b + 1, b + 3});
  Handle(b + 3, p[3], locks, b + 2, 1, b + 1);
  Handle(b + 4, p[4], locks, sternEnd, links.SternHandleSmooth, links.SternHandleOpposite);
}

void DesignBuilder::Seg(int id, int a, int b, int c, int d, int kind, int bound) {
  if (id != d_.NumSegments + 1) Numbering("segment", id, d_.NumSegments + 1);
  Segment g;
  g.StartVertex = a;
  g.StartHandle = b;
  g.EndHandle = c;
  g.EndVertex = d;
  g.Kind = kind;
  // The bound is kept only for kinds 1 and 2, and each kind fills a different range field.
  if (kind == 1) g.RangeEndVertex = bound;
  if (kind == 2) g.RangeStartVertex = bound;
  d_.Segments.push_back(g);
  d_.NumSegments = id;
}

void DesignBuilder::ChineOf(int id, const std::vector<int>& segments) {
  if (id != d_.NumChines + 1) Numbering("chine", id, d_.NumChines + 1);
  Chine c;
  c.NumProfileSegments = static_cast<int>(segments.size());
  // The segment list is 1-based behind a placeholder 0.
  c.ProfileSegments.assign(1, 0);
  c.ProfileSegments.insert(c.ProfileSegments.end(), segments.begin(), segments.end());
  // The wizard's form stores one list; it gives the plan as well.
  c.NumPlanSegments = c.NumProfileSegments;
  c.PlanSegments = c.ProfileSegments;
  d_.Chines.push_back(std::move(c));
  d_.NumChines = id;
}

void DesignBuilder::PanelOf(int id, int top, int bottom, int end1, int end2, int isHull) {
  if (id != d_.NumPanels + 1) Numbering("panel", id, d_.NumPanels + 1);
  Panel p;
  p.TopChine = top;
  p.BottomChine = bottom;
  p.IsHull = isHull;
  d_.Panels.push_back(p);
  // Any empty row first gets a placeholder 0, so with ids in order, panel p's ends land at index
  // p.
  for (auto& row : d_.PanelEnds)
    if (row.empty()) row.push_back(0);
  d_.PanelEnds[1].push_back(end1);
  d_.PanelEnds[2].push_back(end2);
  d_.PanelEnds[0].push_back(0);
  d_.NumPanels = id;
  // Panels with isHull 0 are counted as deck panels.
  if (isHull == 0) ++d_.NumDeckPanels;
}

// Floaters carry no id, so no numbering check applies; Finish checks the vertex and chine they
// name.
void DesignBuilder::FloaterOf(int vertex, int chine) {
  Floater f;
  f.VertexId = vertex;
  f.ChineIndex = chine;
  d_.Floaters.push_back(f);
  ++d_.NumFloaters;
}

void DesignBuilder::SternTransom(const Point3D& top, const Point3D& keelMidship, const std::vector<int>& vertices) {
  d_.HasSternTransom = 1;
  d_.SternTransomTop = Scaled(top);
  d_.SternTransomHandle = Scaled(keelMidship);
  // The handle's X is fixed 0.05 scaled units, 10 inches at L = 200, forward of the top. Its other
  // coordinates come from the keel's midship point.
  d_.SternTransomHandle.X = d_.SternTransomTop.X - 0.05;
  d_.NumSternTransomVertices = static_cast<int>(vertices.size());
  d_.SternTransomVertices = vertices;
}

void DesignBuilder::BowTransom(const Point3D& top, const Point3D& keelMidship, const std::vector<int>& vertices) {
  d_.HasBowTransom = 1;
  d_.BowTransomTop = Scaled(top);
  d_.BowTransomHandle = Scaled(keelMidship);
  // Mirror of the stern transom: the handle is 0.05 aft of the top, with Z also forced to 0.
  d_.BowTransomHandle.X = d_.BowTransomTop.X + 0.05;
  d_.BowTransomHandle.Z = 0;
  d_.NumBowTransomVertices = static_cast<int>(vertices.size());
  d_.BowTransomVertices = vertices;
}

Design DesignBuilder::Finish(int gunnelChine, int bowEnd, int sternEnd, int compartmentsEnabled) {
  Design& d = d_;
  d.GunnelChine = gunnelChine;
  d.EndVertices[1] = bowEnd;
  d.EndVertices[2] = sternEnd;
  d.CompartmentsEnabled = compartmentsEnabled;
  // Non-finite positions are refused as bad answers. The reference checks that follow throw
  // logic_error as generator faults.
  for (int v = 1; v <= d.NumVertices; ++v)
    if (!Finite(d.Vertices[v].Position))
      throw Refusal("The hull cannot be computed from these answers (a point is not a number).");
  for (const Point3D* p : {&d.SternTransomTop, &d.SternTransomHandle, &d.BowTransomTop, &d.BowTransomHandle})
    if (!Finite(*p)) throw Refusal("The hull cannot be computed from these answers (a point is not a number).");
  // A valid vertex id runs from 1 to NumVertices.
  auto vertex = [&d](int id) { return id >= 1 && id <= d.NumVertices; };
  auto check = [](bool ok, const char* what) {
    if (!ok) throw std::logic_error(std::string("generator numbering: ") + what + " out of range");
  };
  for (int s = 1; s <= d.NumSegments; ++s) {
    const Segment& g = d.Segments[s];
    check(vertex(g.StartVertex) && vertex(g.StartHandle) && vertex(g.EndHandle) && vertex(g.EndVertex),
          "segment vertex");
    check(g.Kind != 1 || vertex(g.RangeEndVertex), "segment bound");
    check(g.Kind != 2 || vertex(g.RangeStartVertex), "segment bound");
  }
  for (int c = 1; c <= d.NumChines; ++c)
    for (int k = 1; k <= d.Chines[c].NumProfileSegments; ++k)
      check(d.Chines[c].ProfileSegments[k] >= 1 && d.Chines[c].ProfileSegments[k] <= d.NumSegments,
            "chine segment");
  for (int p = 1; p <= d.NumPanels; ++p) {
    check(d.Panels[p].TopChine >= 1 && d.Panels[p].BottomChine <= d.NumChines, "panel chine");
    check(vertex(d.PanelEnds[1][p]) && vertex(d.PanelEnds[2][p]), "panel end");
  }
  for (int f = 1; f <= d.NumFloaters; ++f)
    check(vertex(d.Floaters[f].VertexId) && d.Floaters[f].ChineIndex >= 1 &&
              d.Floaters[f].ChineIndex <= d.NumChines,
          "floater");
  for (int v : d.SternTransomVertices) check(vertex(v), "transom vertex");
  for (int v : d.BowTransomVertices) check(vertex(v), "transom vertex");
  check(gunnelChine >= 1 && gunnelChine <= d.NumChines && vertex(bowEnd) && vertex(sternEnd), "hull ends");
  // d_ is moved out, so Finish can be called once; the builder is spent afterwards.
  return std::move(d_);
}

DeckLine DeckLineOf(const WizardState& s, int p) {
  // p must be below D−1, the length CheckDeckState requires of each deck array. Array 6 is read
  // separately by DeckLineVertices.
  const size_t i = static_cast<size_t>(p);
  return {Xyz(s.DeckPanelPoints[1][i]), Xyz(s.DeckPanelPoints[2][i]), Xyz(s.DeckPanelPoints[7][i]),
          Xyz(s.DeckPanelPoints[5][i]), Xyz(s.DeckPanelPoints[8][i]), Xyz(s.DeckPanelPoints[4][i]),
          Xyz(s.DeckPanelPoints[3][i])};
}

void DeckLineVertices(DesignBuilder& b, const WizardState& s, int k, int v, bool cut, Locks bowEnd, Locks sternEnd) {
  const Locks none{};
  const DeckLine l = DeckLineOf(s, k);
  b.Anchor(v, l.Bow, bowEnd, {v + 1});
  b.Handle(v + 1, l.BowHandle, none, v, 0, 0);
  // A cut line uses eight ids, v to v+7, and is split at the middle. The fore piece ends at v+3,
  // and the aft piece restarts at v+4 on array 6's point. An uncut line uses seven ids with a
  // smooth joint at v+3.
  if (cut) {
    b.Handle(v + 2, l.ForeHandle, none, v + 3, 0, 0);
    b.Anchor(v + 3, l.Mid, none, {v + 2});
    b.Anchor(v + 4, s.DeckPanelPoints[6][static_cast<size_t>(k)], none, {v + 5});
    b.Handle(v + 5, l.AftHandle, none, v + 4, 0, 0);
    b.Handle(v + 6, l.SternHandle, none, v + 7, 0, 0);
    b.Anchor(v + 7, l.Stern, sternEnd, {v + 6});
  } else {
    b.Handle(v + 2, l.ForeHandle, none, v + 3, 1, v + 4);
    b.Anchor(v + 3, l.Mid, none, {v + 2, v + 4});
    b.Handle(v + 4, l.AftHandle, none, v + 3, 1, v + 2);
    b.Handle(v + 5, l.SternHandle, none, v + 6, 0, 0);
    b.Anchor(v + 6, l.Stern, sternEnd, {v + 5});
  }
}

// Takes ids 1 to 18, so it must be the builder's first use. Anchors 1 and 13 each link a crown
// handle, a plan handle and the caller's child. The crown line runs through 4, 7 and 10; the plan
// line runs through 16.
void CockpitCentrelineAndSheer(DesignBuilder& b, const WizardState& s, int bowLineChild, int sternLineChild) {
  const Locks none{}, z{0, 0, 1}, ends{1, 0, 1};
  b.Anchor(1, s.PlanBowEnd, ends, {2, 14, bowLineChild});
  b.Handle(2, s.CrownBowHandleA, z, 1, 0, 0);
  b.Handle(3, s.CrownBowHandleB, z, 4, 0, 0);
  b.Anchor(4, s.CrownTop, ends, {3, 5});
  b.Handle(5, s.OpeningHandle3, none, 4, 0, 0);
  b.Handle(6, s.OpeningHandle1, z, 7, 1, 8);
  b.Anchor(7, s.OpeningSide, z, {6, 8});
  b.Handle(8, s.OpeningHandle2, z, 7, 1, 6);
  b.Handle(9, s.OpeningHandle4, none, 10, 0, 0);
  b.Anchor(10, s.CrownTop2, ends, {9, 11});
  b.Handle(11, s.CrownSternHandleB, z, 10, 0, 0);
  b.Handle(12, s.CrownSternHandleA, z, 13, 0, 0);
  b.Anchor(13, s.PlanSternEnd, ends, {12, 18, sternLineChild});
  b.Handle(14, s.PlanBowHandleA, none, 1, 0, 0);
  b.Handle(15, s.PlanBowHandleB, none, 16, 1, 17);
  b.Anchor(16, s.PlanMaxBeam, none, {15, 17});
  b.Handle(17, s.PlanSternHandleB, none, 16, 1, 15);
  b.Handle(18, s.PlanSternHandleA, none, 13, 0, 0);
}

// An inner hull chine c: its seven vertices from `first` (bow end on the
// stem, LockZ; stern end with the given Z lock).
void InnerHullChine(DesignBuilder& b, int first, const HullFrame& h, int c, int sternLockZ) {
  b.Anchor(first, h.B[c], {0, 0, 1}, {first + 1});
  // The middle five run from first+1 to first+5, pointing at first and first+6 before first+6 is
  // added.
  b.LineMiddle(first + 1, {h.BH[c], h.F[c], h.S[c], h.A[c], h.TH[c]}, {}, first, first + 6);
  b.Anchor(first + 6, h.T[c], {0, 0, sternLockZ}, {first + 5});
}

// The keel line from `first`: the stem's two handles (the top's, parent
// `top`; the foot's), the forefoot, then the keel's five middle vertices,
// whose last handle belongs to the stern anchor first + 8 that the caller adds.
void SternPost(DesignBuilder& b, int foot, const std::array<Point3D, 5>& sternProfile, int top) {
  const Locks z{0, 0, 1};
  // Three ids: the foot anchor, its handle, and the top's handle parented to `top`. The foot
  // anchor names foot−1, so the keel's last handle must be added just before it.
  b.Anchor(foot, sternProfile[4], z, {foot - 1, foot + 1});
  b.Handle(foot + 1, sternProfile[3], z, foot, 0, 0);
  b.Handle(foot + 2, sternProfile[2], z, top, 0, 0);
}

void SetOneCockpit(Design& d, const CockpitBoxes& box, const std::vector<int>& rim, const std::vector<int>& cutLines) {
  d.NumCockpits = 1;
  Cockpit& cp = d.Cockpits[1];
  cp.RimVertices.assign(1, 0);
  cp.RimVertices.insert(cp.RimVertices.end(), rim.begin(), rim.end());
  // For each cut deck line starting at `first`, adds ids first+2 to first+5. In DeckLineVertices
  // these are the four vertices around the cut.
  for (int first : cutLines)
    for (int j = 2; j <= 5; ++j) cp.RimVertices.push_back(first + j);
  // The count excludes the placeholder. For example, rim {7} and two cut lines give 1 + 8 = 9.
  cp.NumRimVertices = static_cast<int>(cp.RimVertices.size()) - 1;
  cp.AftToCG = box.AftToCG;
  cp.Length = box.Length;
  cp.Width = box.Width;
  cp.DistanceBetweenCockpits = 60;
}

void KeelWithStem(DesignBuilder& b, int first, const HullFrame& h, int top) {
  const int n = h.n;
  const Locks z{0, 0, 1};
  // Uses eight ids, first to first+7: the top's handle, the foot's handle, the forefoot anchor at
  // first+2, and the keel's middle five.
  b.Handle(first, h.BowProfile[2], z, top, 0, 0);
  b.Handle(first + 1, h.BowProfile[3], z, first + 2, 0, 0);
  b.Anchor(first + 2, h.BowProfile[4], z, {first + 1, first + 3});
  // The keel is the last chine, index n, with the Z lock on all five; its stern anchor is first+8,
  // which the caller adds.
  b.LineMiddle(first + 3, {h.BH[n], h.F[n], h.S[n], h.A[n], h.TH[n]}, z, first + 2, first + 8);
}

}  // namespace plankora::gen
