// The hull generators' common frame: the checks of the wizard state they
// read, the geometry rules they share (each rule written once), and the
// builder that numbers vertices, segments, chines and panels into a Design.
//
// Every generator is a short recipe over this kit, in the order its own
// description gives. The generators compute in inches from the wizard state
// and change nothing in it; the builder stores coordinates as fractions of
// the wizard's one length (WizardLength), which is also the design's length.
//
// The builder's adders take the number the numbering formula gives and
// check that it is the next one, so a slip in a formula fails at once
// instead of writing a design whose references point elsewhere.
#pragma once

#include <array>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "model/design.h"
#include "wizard/generators/hullgenerators.h"
#include "wizard/wizardstate.h"

namespace plankora::gen {

// A wizard state the generators refuse, with the reason for the message box.
struct Refusal : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Runs a generator's recipe: its design, or the reason a Refusal gave.
GeneratorOutcome Guarded(const std::function<Design()>& build);

// --- checks --------------------------------------------------------------------------

// The hull answers every generator reads: HullPanelCount 1 to 20,
// WizardLength 48 to 360 inches, BeamPositionFraction within (0, 1), the
// three chine arrays holding HullPanelCount + 1 points, every coordinate and
// weight finite. Throws Refusal.
void CheckHullState(const WizardState& s);
// The covered decks' deck-line state: DeckPanelCount drawn and 1 to 20, the
// deck points finite, the seven used deck-line arrays holding lines 0 to
// DeckPanelCount - 2 with finite points. Throws Refusal.
int CheckDeckState(const WizardState& s);
// The points around a deck's opening that the cockpit and covered-ends decks
// read besides CheckDeckState's outline: the opening's side, its four handles
// and the aft crown top, each a number; `message` is the refusal's reason.
// Throws Refusal.
void CheckOpeningPoints(const WizardState& s, const char* message);
// The deck lines' aft inner points (DeckPanelPoints[6]), which the same decks
// read: set for lines 0 to d - 2 and, with `finite`, each a number. Throws
// Refusal.
void CheckAftInnerPoints(const WizardState& s, int d, bool finite = true);
// Every coordinate a number.
bool Finite(const Point3D& p);

// --- geometry ------------------------------------------------------------------------

// The working points of one hull, inches, per chine i = 0 (sheer) .. n
// (keel). Names follow the open-hull generators: S the midship point, F and
// A its fore and aft handles, B and T the bow and stern end points, BH and
// TH their handles, U and D the bow profile's handles toward the chine
// above and below, SU and SD the same on the stern profile.
struct HullFrame {
  int n = 0;
  double L = 0;
  std::vector<Point3D> S, F, A, B, T, BH, TH, U, D, SU, SD;
  std::array<Point3D, 5> BowProfile{}, SternProfile{};  // elements 1..4
};

// Midship points at BeamPositionFraction x L (Y and Z from the section) with
// handles L / 6 fore and aft.
HullFrame MidshipFrame(const WizardState& s);
// The standard bow profile: top (0, h1, 0), foot (0.1 L, h4, 0), the foot's
// handle leaving along the keel's arrival, the top's handle its mirror,
// never ahead of X = 0.
void StandardBowProfile(HullFrame& h, double h1, double h4);
// The same at the stern: top (L, h1, 0), foot (0.9 L, h4, 0), never beyond L.
void StandardSternProfile(HullFrame& h, double h1, double h4);
// The outward bow profile: top (0.05 L, h1, 0), foot (0.1 L, h4, 0), both
// inner control points on X = 0, so the stem bulges ahead of its two ends.
void BulgingBowProfile(HullFrame& h, double h1, double h4);
// The overhanging stern profile: top (0.95 L, h1, 0), second point (L, h1, 0),
// third where the line along the keel's arrival at the foot (0.9 L, h4, 0)
// reaches X = L. Throws Refusal when that line runs square to the length
// and never reaches it.
void OverhangingSternProfile(HullFrame& h, double h1, double h4);
// Chine ends on the bow profile at equal parameter steps, each end handle
// the mirror of the fore handle between the end and the midship point.
void BowEndsOnProfile(HullFrame& h);
// The same at the stern, on the stern profile.
void SternEndsOnProfile(HullFrame& h);
// The chine ends' points alone on a profile (t = i / n), no handles.
void PointsOnProfile(const std::array<Point3D, 5>& profile, std::vector<Point3D>& P, int n);
// The end handles mirrored as on a profile: the fore handle through the
// plane between the bow end and the midship point; the aft handle likewise.
void BowEndHandlesByMirror(HullFrame& h);
void SternEndHandlesByMirror(HullFrame& h);
// Chine ends on a transom at X = L (Y and Z of the stern outline points);
// each end handle starts at the aft handle and points along the chord from
// the midship point to the end, half the aft handle's distance to the end.
void SternEndsOnTransom(HullFrame& h, const std::vector<Point3D>& sternOutline);
// Chine ends on a bow transom at X = 0 (Y and Z of the bow outline points);
// each end handle starts at the fore handle and points along the chord from
// the midship point to the end, half the fore handle's distance to the end.
void BowEndsOnTransom(HullFrame& h, const std::vector<Point3D>& bowOutline);
// The chine whose end point lies furthest aft; of equal X the later index.
int AftmostIndex(const std::vector<Point3D>& P);
// The chine whose end point lies furthest forward; of equal X the later index.
int ForemostIndex(const std::vector<Point3D>& P);
// The profile's handles between neighbouring chine ends (i = 1 .. n - 1):
// 0.35 of the distance to the neighbour, along the chord between the two
// neighbours; clampX0 holds them at X >= 0.
void InnerProfileHandles(const std::vector<Point3D>& P, std::vector<Point3D>& upper,
                         std::vector<Point3D>& lower, int n, bool clampX0);
// The end mirrors: the top's handle mirrors the handle above chine 1, the
// foot's the handle below chine n - 1. With one panel the single piece takes
// the profile's own inner control points (it is the profile curve), since
// the mirrors would start from a still-empty handle. onePanelWhole false
// keeps the mirrors at one panel too (the outward profiles' pieces).
void ProfileEndMirrors(const std::vector<Point3D>& P, const std::array<Point3D, 5>& profile,
                       std::vector<Point3D>& upper, std::vector<Point3D>& lower, int n,
                       bool onePanelWhole = true);
// Both of the above.
void ProfileHandles(const std::vector<Point3D>& P, const std::array<Point3D, 5>& profile,
                    std::vector<Point3D>& upper, std::vector<Point3D>& lower, int n, bool clampX0);
// Keeps an aft profile's inner handles within X <= L: a handle beyond it
// moves its point and both handles forward together until it lies at L
// (the upper handle checked first, then the lower); one exactly at L stays.
void HoldSternHandlesWithin(std::vector<Point3D>& P, std::vector<Point3D>& upper, std::vector<Point3D>& lower,
                            int n, double L);
// The same at the bow: a handle ahead of X = 0 moves its point and both
// handles aft together until it lies at 0; one exactly at 0 stays.
void HoldBowHandlesWithin(std::vector<Point3D>& P, std::vector<Point3D>& upper, std::vector<Point3D>& lower,
                          int n);
// The profile's lowest handle turned onto the line from the keel's end handle
// through the keel's end point, keeping its length (n >= 2: with one panel
// the profile's own foot handle lies there already, unless onePanelWhole is
// false and the one piece has mirrored handles).
void AlignKeelEnd(const Point3D& keelEnd, const Point3D& keelEndHandle, Point3D& lowestHandle, int n,
                  bool onePanelWhole = true);
// Midship handles' X pulled halfway toward their half's end handle.
void PullInMidshipHandles(HullFrame& h);

// --- builder -------------------------------------------------------------------------

struct Locks {
  int X = 0, Y = 0, Z = 0;
};

// A curve of four control vertices (a Bezier piece another line may follow).
struct Piece {
  int a, b, c, d;
};

// How the five inner vertices of a two-segment line relate to one another
// and to their neighbours: the end handles' smooth partners (0 = none) and
// whether the fore midship handle names the aft one back.
struct LineLinks {
  int BowHandleSmooth = 0, BowHandleOpposite = 0;
  int SternHandleSmooth = 0, SternHandleOpposite = 0;
  bool ForeHandleNamesAft = true;
};

class DesignBuilder {
 public:
  // L: the wizard's length, the design's length and every coordinate's divisor.
  DesignBuilder(const WizardState& s, double L);

  void Anchor(int id, const Point3D& p, Locks locks, const std::vector<int>& children);
  void Handle(int id, const Point3D& p, Locks locks, int parent, int smooth, int opposite);
  // Five vertices from `first`: bow-end handle (parent bowEnd), fore midship
  // handle, midship anchor, aft midship handle, stern-end handle (parent
  // sternEnd); all with the same locks.
  void LineMiddle(int first, const std::array<Point3D, 5>& p, Locks locks, int bowEnd, int sternEnd,
                  const LineLinks& links = {});

  void Seg(int id, int a, int b, int c, int d, int kind = 0, int bound = 0);
  void Seg(int id, const Piece& p, int kind = 0, int bound = 0) { Seg(id, p.a, p.b, p.c, p.d, kind, bound); }
  // A straight piece from vertex a to vertex b (handles on the ends).
  void Straight(int id, int a, int b) { Seg(id, a, a, b, b); }
  void ChineOf(int id, const std::vector<int>& segments);
  void PanelOf(int id, int top, int bottom, int end1, int end2, int isHull);
  void FloaterOf(int vertex, int chine);
  // The stern transom: top point (inches), its rake handle 0.05 of the length
  // ahead at the keel's midship height and half-breadth, the vertex list.
  void SternTransom(const Point3D& top, const Point3D& keelMidship, const std::vector<int>& vertices);
  // The bow transom: its rake handle 0.05 of the length behind the top at the
  // keel's midship height, on the centre plane.
  void BowTransom(const Point3D& top, const Point3D& keelMidship, const std::vector<int>& vertices);

  // The finished design: ends, gunnel and compartment switch set, every
  // count checked against the number of items added and every reference in
  // range. Throws Refusal when a computed coordinate is not finite.
  Design Finish(int gunnelChine, int bowEnd, int sternEnd, int compartmentsEnabled);

  int VertexCount() const { return d_.NumVertices; }

 private:
  Point3D Scaled(const Point3D& p) const;
  // The next vertex, checked to carry the number `id`.
  Vertex& Next(int id, const Point3D& p, Locks locks, int kind);
  Design d_;
  double L_;
};

// --- hull pieces shared by the decked generators ----------------------------------

// The hull under a deck with pointed ends: both standard profiles, the chine
// ends on them, the midship handles pulled in (the profiles stay whole).
HullFrame PointedHull(const WizardState& s);
// The hull under a deck with a transom stern: the standard bow, the chine
// ends on the transom at X = L, the keel's end (SternProfile 4) 0.05 of the
// length ahead of it at stp4's height, the midship handles pulled in.
HullFrame TransomHull(const WizardState& s);
// An inner hull chine c: its seven vertices from `first` (bow end on the
// stem, LockZ; stern end with the given Z lock).
void InnerHullChine(DesignBuilder& b, int first, const HullFrame& h, int c, int sternLockZ);
// The keel line from `first`: the stem's two handles (the top's, parent
// `top`; the foot's), the forefoot, then the keel's five middle vertices,
// whose last handle belongs to the stern anchor first + 8 that the caller adds.
void KeelWithStem(DesignBuilder& b, int first, const HullFrame& h, int top);
// A pointed stern's foot at `foot` (its fore handle is foot - 1), the foot's
// aft handle and the stern top's handle, which belongs to `top`; all three on
// the centre plane.
void SternPost(DesignBuilder& b, int foot, const std::array<Point3D, 5>& sternProfile, int top);

// --- the kayak cockpit ------------------------------------------------------------------

// The wizard's three cockpit boxes, inches.
struct CockpitBoxes {
  double AftToCG = 0, Length = 0, Width = 0;
};
// The cockpit boxes as the window left them (already divided by
// LengthFactor); refuses a box without a number and a length or width not
// above 0. Throws Refusal.
CockpitBoxes CheckCockpitBoxes(const WizardState& s);
// The design's one cockpit: its rim vertices, first `rim` in the order the
// loader reads them, then the four middle vertices (first + 2 to first + 5)
// of each deck line cut at the rim, whose first vertices `cutLines` lists;
// the three boxes and the file's distance to a second cockpit (60).
void SetOneCockpit(Design& d, const CockpitBoxes& box, const std::vector<int>& rim, const std::vector<int>& cutLines);
// Which deck lines of a kayak cockpit end on the rim (inner end Z within
// OpeningSide.Z), classified once per line; refuses rim lines after a crown
// line, the order the deck-line screen never makes. Throws Refusal.
std::vector<bool> KayakRimLines(const WizardState& s, int d);

// The covered decks' deck-line arrays under the names of their roles, line p.
struct DeckLine {
  Point3D Bow, BowHandle, ForeHandle, Mid, AftHandle, SternHandle, Stern;
};
DeckLine DeckLineOf(const WizardState& s, int p);
// Deck line k's vertices from v: eight when it is cut at the cockpit rim (its
// aft half starting at the rim point), seven when it runs whole.
void DeckLineVertices(DesignBuilder& b, const WizardState& s, int k, int v, bool cut, Locks bowEnd, Locks sternEnd);
// Vertices 1 to 18 of a cockpit deck: the centreline with the cockpit rim, then
// the sheer; the bow and stern ends also name the first deck line's end vertices.
void CockpitCentrelineAndSheer(DesignBuilder& b, const WizardState& s, int bowLineChild, int sternLineChild);

}  // namespace plankora::gen
