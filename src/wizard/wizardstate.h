// The boat wizard's state and the rules of its pages, without any window.
//
// WizardState holds what the pages compute (sizes and weights, the midship
// section handles hp1..hp7 and the end outlines btp1..4 and stp1..4, the
// deck-style code, the front view's mapping and drag state, the chine
// arrays, the deck-line points) and a copy of the control values the later
// steps and the generators read (WizardControls), which the window keeps in
// step with its controls. Program owns one WizardState, so it outlives the
// wizard window's close box.
//
// Coordinates are inches: the section and outline handles carry Z the
// half-breadth and Y the height (the front view's axes); the deck-line points
// carry X from the bow (0) to the stern (WizardLength). Along the section the
// handles stand hp1, hp2, hp5, hp6, hp7, hp3, hp4 (the deck-line screens name
// them HullPoint1..7 in that order).
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "geometry/utilities.h"
#include "model/records.h"

namespace plankora {

struct Design;

// The deck options of the deck-style page ("Large Opening" is never shown).
enum class DeckOption { OneCockpit, OneRecessedCockpit, CoveredEnds, CoveredDeck, NoDeck, LargeOpening };
// Where the deck lines start.
enum class DeckOrigin { Centerline, Edge };
// How a deck-style evaluation treats the cockpit frame's visibility.
enum class CockpitFrameRule { FrameAllRows, FrameRecessedOnly, FrameUntouched };

// The control values that the steps after a page and the generators read.
// Lengths of the cockpit boxes are inches (the window divides the boxes by
// LengthFactor).
struct WizardControls {
  int SliderLength = 204;
  int SliderBeam = 23;
  int SliderBeamAtLengthPercent = 55;
  int SliderHullPanels = 2;
  int BowIndex = 0;    // cmbBow: 0 "Standard", 1 "Transom"
  int SternIndex = 0;  // cmbStern
  DeckOption Deck = DeckOption::OneRecessedCockpit;
  DeckOrigin Origin = DeckOrigin::Centerline;
  int DeckHullMatch = 0;  // chkDeckHullMatch (hidden, never ticked)
  int NumberOfDeckPanels = 3;
  int SliderAdjust = 0;
  int SliderAdjustMidPoints = 0;
  int SliderAdjustMidPointsMax = 20;
  double CockpitLength = 33, CockpitWidth = 18, CockpitAftToCG = 11;
  double LengthFactor = 1.0;
};

// The imported kayak's extents and widest station, set by a kayak-file
// import (millimetres, and a fraction of the length); 0 until one ran.
struct WizardKayakExtents {
  double YakMaxBeamPosition = 0;
  double YakTopY = 0, YakBottomY = 0, YakMaxHalfBreadth = 0, YakMaxHalfBeam = 0;
};

// The fifteen front-view handles in hit-test order.
enum class FrontHandle { hp1, hp2, hp3, hp4, hp5, hp6, hp7, btp1, btp2, btp3, btp4, stp1, stp2, stp3, stp4 };
inline constexpr int kFrontHandleCount = 15;

struct WizardState {
  // --- sizes, weights and output ----------------------------------------------
  double WizardLength = 0;
  double WizardBeam = 0;
  double FrontViewUnit = 0;
  double BeamPositionFraction = 0;
  double WizardPaddlerWeight = 0, WizardPaddler2Weight = 0, WizardCargoWeight = 0;
  std::string WizardOutputPath;  // WizardFilePath of the loader

  // --- midship section and end outlines -----------------------------------------
  Point3D hp1, hp2, hp3, hp4, hp5, hp6, hp7;
  Point3D btp1, btp2, btp3, btp4;
  Point3D stp1, stp2, stp3, stp4;

  // --- codes and flags --------------------------------------------------------------
  int DeckStyleCode = 0;
  int BowIsTransom = 0, SternIsTransom = 0;

  // --- view and drag state --------------------------------------------------------
  double FrontViewX1 = 0, FrontViewY1 = 0, FrontViewX2 = 0, FrontViewY2 = 0;
  double HandleRadius = 0;
  double MouseH = 0, MouseV = 0;
  int DraggingHandle = 0;
  // The grabbed front-view handle (at most one flag of the fifteen is set).
  std::optional<FrontHandle> FrontGrabbed;
  double PrevHandleH = 0, PrevHandleV = 0;

  // --- counts -------------------------------------------------------------------------
  int HullPanelCount = 0;
  std::optional<int> DeckPanelCount;  // no value until the deck page is drawn

  // --- chine arrays (0..HullPanelCount) -----------------------------------------
  std::vector<Point3D> SectionChinePoints, BowChinePoints, SternChinePoints;
  std::vector<double> SectionChineParams, BowChineParams, SternChineParams;
  std::vector<Point3D> SectionBowHandles, SectionSternHandles, BowChineHandles, SternChineHandles;
  std::vector<Point3D> BowOutlineUpperHandles, BowOutlineLowerHandles;
  std::vector<Point3D> SternOutlineUpperHandles, SternOutlineLowerHandles;
  std::vector<Point3D> BowProfilePoints, SternProfilePoints;
  int BowProfileCount = 0, SternProfileCount = 0;
  // What the last section division measured (the hidden boxes Text2..Text7).
  DoubleBezierDivision SectionDivision;

  // --- the deck page (the deck-line screens' names) ------------------------------
  // The deck-line handles: ForeDeckPoint = CrownTop, AftDeckPoint = CrownTop2,
  // SideDeckPoint = OpeningSide; SideFwdTangent, SideAftTangent,
  // ForeSideTangent, AftSideTangent = OpeningHandle1..4; ForeDeckTangent,
  // BowDeckTangent = CrownBowHandleB, CrownBowHandleA; AftDeckTangent,
  // SternDeckTangent = CrownSternHandleB, CrownSternHandleA; BowDeckEnd =
  // SheerBowEnd, SternDeckEnd = CrownSternEnd, BeamSheerPoint = PlanMaxBeam.
  double HullLength = 0;
  Point3D PlanBowEnd, PlanBowEndMirror, PlanSternEnd, PlanSternEndMirror;
  Point3D PlanMaxBeam, PlanMaxBeamMirror, PlanBowHandleA, PlanBowHandleB, PlanSternHandleA, PlanSternHandleB;
  Point3D SheerBowEnd, SheerBowHandleA, SheerBowHandleB, SheerMaxBeam, SheerSternHandleB, SheerSternHandleA,
      SheerSternEnd;
  Point3D CrownTop, CrownTop2, CrownBowHandleA, CrownBowHandleB, CrownSternHandleA, CrownSternHandleB,
      CrownSternEnd;
  Point3D OpeningSide, OpeningSide2, OpeningHandle1, OpeningHandle2, OpeningHandle3, OpeningHandle4;
  std::array<Point3D, 8> RecessPoint{};  // 1..7
  // Code 907: the imported cockpit outline shapes "A", "B", "C" in inches,
  // their point order reversed (1..4).
  std::array<Point3D, 5> YakProfileCopy1{}, YakProfileCopy2{}, YakProfileCopy3{};
  // Deck lines: elements 0..DeckPanelCount of DeckPanelPoints[1..8].
  std::array<std::vector<Point3D>, 9> DeckPanelPoints;
  int PointCounter = 0, DeckIndexCount2 = 0, DeckIndexMark = 0;
  // The deck views' grabbed flags.
  int DraggingCrownTop = 0, DraggingCrownTop2 = 0, DraggingOpeningSide = 0;
  // The deck page's last division of the section and the outlines, with the
  // handles and panel count it was made from: a deck drag leaves them alone,
  // so the next redraw's tail takes the same chine points from here.
  struct ChineDivisionMemo {
    bool Valid = false;
    std::array<Point3D, 15> Handles{};
    int HullPanelCount = 0;
    std::vector<Point3D> SectionChinePoints, BowChinePoints, SternChinePoints;
    std::vector<double> SectionChineParams, BowChineParams, SternChineParams;
    DoubleBezierDivision SectionDivision;
  } DeckTailMemo;

  // --- the left-over bow-transom frame's view extents ------------------------------
  double BowViewX1 = 0, BowViewY1 = 0, BowViewX2 = 0, BowViewY2 = 0;
  double SternViewX1 = 0, SternViewY1 = 0, SternViewX2 = 0, SternViewY2 = 0;

  WizardKayakExtents Kayak;
  WizardControls Controls;

};

Point3D& HandleOf(WizardState& s, FrontHandle h);
const Point3D& HandleOf(const WizardState& s, FrontHandle h);
const char* HandleName(FrontHandle h);

// --- page flow ------------------------------------------------------------------

// The load and activation steps' part of the state: WizardLength from the
// length slider, HullPanelCount from the hull-panel slider.
void ApplyWindowSteps(WizardState& s);

// Page 0's weights: each box read by its leading number, divided by the
// weight factor, in pounds.
struct WizardWeights {
  double Paddler = 0, Paddler2 = 0, Cargo = 0;
};
WizardWeights ReadWizardWeights(std::string_view paddler, std::string_view paddler2,
                                std::string_view cargo, double weightFactor);
// Which of the weights no design can store (the generated design carries
// them as they are): 1 paddler 1, 2 paddler 2, 3 cargo, the first such; 0
// when a design can store all three.
int UnstorableWizardWeight(const WizardWeights& w);

// Why a boat name cannot name a design file in the program folder, or empty
// when it can: an empty name or one of blanks alone, ".", "..", a path
// separator or drive colon, a control character, or a name too long for a
// file name.
std::string BoatNameProblem(std::string_view name);
// The design file for a boat name: the program folder joined with
// "<name>.pko"; nullopt when BoatNameProblem refuses the name.
std::optional<std::string> WizardOutputPathFor(const std::string& folder, std::string_view name);

// The end-height guard of the front-view page's Next: hp1 is raised 0.01 inch
// when stp1 stands at its height, then btp1 when it stands at hp1's.
void ApplyEndHeightGuard(WizardState& s);

// --- hull size page -----------------------------------------------------------------

// " 17'  0\", 5.1816 meters": feet and inches (signed forms) and metres.
std::string SizeReadout(double v);
// "Beam Over All At  55% of Length Over All ".
std::string PositionReadout(int percent);

// --- starting section and end outlines ----------------------------------------------

// The size page's Next: WizardLength, hp1..hp7, the two end outlines and the
// transom flags, from the sliders and lists in s.Controls, or from the
// imported kayak of `d` while d.Yak.IsYakBased is set (Standard ends only).
void PlaceStartingShape(WizardState& s, const Design& d);

// --- deck-style code ----------------------------------------------------------------

struct DeckStyleRow {
  int Code = 0;
  std::string Preview;  // file name in the program folder, "DeckStyles...bmp"
  bool CockpitRow = false;   // "Kayak Cockpit" or "Recessed Kayak Cockpit"
  bool RecessedRow = false;  // "Recessed Kayak Cockpit"
};
// The row of the deck-style table for these inputs; nullopt for "Recessed
// Kayak Cockpit" with a transom bow.
std::optional<DeckStyleRow> DeckStyleFor(int bowIsTransom, int sternIsTransom, DeckOption deck,
                                         DeckOrigin origin, bool isYakBased);
// The cockpit frame's visibility after an evaluation of `row` under `rule`.
bool CockpitFrameAfter(CockpitFrameRule rule, const DeckStyleRow& row, bool isYakBased, bool visibleNow);
// UpdateDeckStyle's computing part: sets DeckStyleCode from the state's
// flags and controls and answers the row, or nullopt (nothing changes).
std::optional<DeckStyleRow> UpdateDeckStyle(WizardState& s, bool isYakBased);

// What the deck-style page's Next does with a code.
enum class DeckPageNext { GoOn, NotYetFunctional, Nothing };
DeckPageNext DeckPageNextFor(int code);

// The cockpit boxes at the deck-style page's Next, for the cockpit styles:
// empty when they hold numbers (display units, divided by lengthFactor) for a
// cockpit that fits the boat, else the message to show. The cockpit (with
// its recess for "Recessed Kayak Cockpit") must lie between bow and stern
// around the widest station.
std::string CockpitBoxesProblem(std::string_view length, std::string_view width, std::string_view aftToCG,
                                const WizardState& s, bool recessed);

// --- front view -----------------------------------------------------------------------

// Sets WizardBeam, FrontViewUnit and the four edges: from the beam slider, or
// from the imported kayak's extents while `isYakBased` (and the extents are
// not all zero; without them the beam slider's scale is taken).
void SetFrontViewScale(WizardState& s, bool isYakBased);

struct RulerTick {
  double At = 0;  // inches
  bool Long = false;
};
// A ruler's ticks from `from` to `to` inches: one per inch (English,
// lengthFactor exactly 1) or centimetre, long ones at every foot or 10 cm.
std::vector<RulerTick> RulerTicks(double from, double to, double lengthFactor);

// Divides the section and the two outlines into HullPanelCount parts by arc
// length (the chine arrays and their parameters, sized anew) and sets
// HandleRadius from the view's width.
void DivideFrontViewChines(WizardState& s);

// --- front-view handle editing ------------------------------------------------------

// The press: grabs the first handle in hit-test order strictly within
// HandleRadius of (MouseH, MouseV).
void FrontViewMouseDown(WizardState& s);
// The move: records the pointer and, when a handle is grabbed, drags it.
// True when the view must be redrawn.
bool FrontViewMouseMove(WizardState& s, double x, double y, bool isYakBased);
// The release.
void FrontViewMouseUp(WizardState& s);

// --- finish step ----------------------------------------------------------------------

// Sizes the eight handle arrays to 0..HullPanelCount (zeros) and sets
// BeamPositionFraction from the position slider.
void PrepareFinish(WizardState& s);

// --- left-over bow-transom frame --------------------------------------------------------

// InitFrame1a's profile: the bow profile from the bow chine points (Standard
// bow) and the stern profile array sized by the stern list. Needs the chine
// arrays and BowChineHandles to reach HullPanelCount; otherwise the bow
// profile is left empty.
void InitFrame1aProfile(WizardState& s);
// DrawFrame1a's extents and HandleRadius (the bow and stern views are bound
// to no window, so nothing draws into them).
void SetFrame1aExtents(WizardState& s);

}  // namespace plankora
