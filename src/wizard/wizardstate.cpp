/*
 * Computes the boat wizard's page results on one WizardState without any window: the size, weight
 * and name checks, the starting midship section and end outlines, the deck-style code, the front
 * view's mapping, its chine division and handle dragging, and the finish and bow-frame arrays.
 * HandleOf ties each FrontHandle to its Point3D member, so the drag table and hit test can address
 * all fifteen handles by enum value. The calls depend on each other's results: PlaceStartingShape
 * sets the handles, SetFrontViewScale sets the view edges, and DivideFrontViewChines takes
 * HandleRadius from those edges. FrontViewMouseDown uses that radius and the last pointer
 * position, and FrontViewMouseMove only drags once a press has set FrontGrabbed.
 * InitFrame1aProfile reads the bow chine points and BowChineHandles that the other steps fill.
 */
#include "wizard/wizardstate.h"

#include <cmath>
#include <filesystem>

#include "geometry/bezier.h"
#include "geometry/vectors.h"
#include "model/design.h"
#include "model/storablechange.h"
#include "runtime/numbers.h"
#include "shell/programfolder.h"
#include "yak/yaksections.h"

namespace plankora {

namespace {

// A number with the place of its sign: " 17", "-3", " .5".
std::string Signed(double v) { return (v < 0 ? "-" : " ") + FormatDigits(std::fabs(v)); }

// Whole-number rounding through RoundHalfEven; when it gives no value the result is 0 rather than
// a failure.
double RoundedWhole(double v) {
  std::optional<long long> r = RoundHalfEven(v);
  return r ? static_cast<double>(*r) : 0.0;
}

// Componentwise midpoint, the building block of the curve split in PlaceStartingShape.
Point3D Mid(const Point3D& a, const Point3D& b) {
  Point3D m;
  m.X = a.X + (b.X - a.X) * 0.5;
  m.Y = a.Y + (b.Y - a.Y) * 0.5;
  m.Z = a.Z + (b.Z - a.Z) * 0.5;
  return m;
}

}  // namespace

// Maps each enum value to its member by reference, so a caller's writes land in the state. A value
// outside the enum falls through to hp1.
Point3D& HandleOf(WizardState& s, FrontHandle h) {
  switch (h) {
    case FrontHandle::hp1: return s.hp1;
    case FrontHandle::hp2: return s.hp2;
    case FrontHandle::hp3: return s.hp3;
    case FrontHandle::hp4: return s.hp4;
    case FrontHandle::hp5: return s.hp5;
    case FrontHandle::hp6: return s.hp6;
    case FrontHandle::hp7: return s.hp7;
    case FrontHandle::btp1: return s.btp1;
    case FrontHandle::btp2: return s.btp2;
    case FrontHandle::btp3: return s.btp3;
    case FrontHandle::btp4: return s.btp4;
    case FrontHandle::stp1: return s.stp1;
    case FrontHandle::stp2: return s.stp2;
    case FrontHandle::stp3: return s.stp3;
    case FrontHandle::stp4: return s.stp4;
  }
  return s.hp1;
}

// Reuses the non-const lookup and hands back a const reference, so nothing is written through it.
const Point3D& HandleOf(const WizardState& s, FrontHandle h) {
  return HandleOf(const_cast<WizardState&>(s), h);
}

const char* HandleName(FrontHandle h) {
  // Indexed by the enum's integer value, so this list must keep the exact order of FrontHandle
  // (hp1..hp7, btp1..4, stp1..4).
  static const char* const names[kFrontHandleCount] = {"hp1",  "hp2",  "hp3",  "hp4",  "hp5",
                                                       "hp6",  "hp7",  "btp1", "btp2", "btp3",
                                                       "btp4", "stp1", "stp2", "stp3", "stp4"};
  return names[static_cast<int>(h)];
}

// --- page flow ------------------------------------------------------------------

void ApplyWindowSteps(WizardState& s) {
  s.WizardLength = s.Controls.SliderLength;
  s.HullPanelCount = s.Controls.SliderHullPanels;
}

WizardWeights ReadWizardWeights(std::string_view paddler, std::string_view paddler2,
                                std::string_view cargo, double weightFactor) {
  return {LeadingNumber(paddler) / weightFactor, LeadingNumber(paddler2) / weightFactor,
          LeadingNumber(cargo) / weightFactor};
}

// Each weight is tried alone on a minimal design and judged by Storable. Arrays are sized 2 and
// filled at index 1 because the design's vertex and chine lists are indexed from 1 here.
int UnstorableWizardWeight(const WizardWeights& w) {
  // A design of one vertex on one chine, which holds nothing but the loads:
  // the design reader takes it back exactly when it takes back the weights.
  Design probe;
  probe.LengthScale = 1;
  probe.NumVertices = 1;
  probe.Vertices.assign(2, Vertex{});
  probe.Vertices[1].Id = 1;
  probe.NumChines = 1;
  probe.Chines.assign(2, Chine{});
  probe.GunnelChine = 1;
  probe.EndVertices[1] = probe.EndVertices[2] = 1;
  // On each pass the other two weights are zero, so a refusal is blamed on exactly one weight. The
  // first refused weight in the order paddler, paddler 2, cargo is answered.
  for (int k = 1; k <= 3; ++k) {
    probe.PaddlerWeights[1] = k == 1 ? w.Paddler : 0;
    probe.PaddlerWeights[2] = k == 2 ? w.Paddler2 : 0;
    probe.CargoWeight = k == 3 ? w.Cargo : 0;
    if (!Storable(probe)) return k;
  }
  return 0;
}

std::string BoatNameProblem(std::string_view name) {
  // A name of blanks alone is no name: the file would be "   .pko".
  if (name.find_first_not_of(' ') == std::string_view::npos) return "Please give the boat a name.";
  if (name == "." || name == "..")
    return "The boat's name cannot be \".\" or \"..\".";
  // Bytes are read unsigned, so bytes of 128 and above (as in UTF-8 names) pass. Only bytes below
  // 32 and 127 count as control characters.
  for (unsigned char c : name) {
    if (c == '/' || c == '\\' || c == ':')
      return "The boat's name cannot hold the characters / \\ or :.";
    if (c < 32 || c == 127) return "The boat's name cannot hold control characters.";
  }
  // "<name>.pko" must fit one file name (255 bytes on the usual file systems).
  if (name.size() + 4 > 255) return "The boat's name is too long for a file name.";
  return {};
}

// For example, the name Osprey gives the folder joined with "Osprey.pko". The folder string is
// read as UTF-8, and a failed join also gives nullopt.
std::optional<std::string> WizardOutputPathFor(const std::string& folder, std::string_view name) {
  if (!BoatNameProblem(name).empty()) return std::nullopt;
  std::optional<std::filesystem::path> p =
      JoinFolder(std::filesystem::u8path(folder), std::string(name) + ".pko");
  if (!p) return std::nullopt;
  return p->string();
}

// The order matters: btp1 is compared with hp1 after hp1 may have been raised. Both tests are
// exact equality on doubles.
void ApplyEndHeightGuard(WizardState& s) {
  if (s.stp1.Y == s.hp1.Y) s.hp1.Y += 0.01;
  if (s.btp1.Y == s.hp1.Y) s.btp1.Y += 0.01;
}

// --- hull size page -----------------------------------------------------------------

std::string SizeReadout(double v) {
  // Inches are taken from the rounded value, but feet from the unrounded one, so a fractional v
  // gives fractional feet. Example: 204 gives k 204, inches 0, feet 17, and 204 × 0.0254 = 5.1816
  // metres.
  const long long k = static_cast<long long>(RoundedWhole(v));
  const double inches = static_cast<double>(k % 12);
  const double feet = (v - inches) / 12;
  return Signed(feet) + "' " + Signed(inches) + "\", " + FormatGeneral(v * 0.0254) + " meters";
}

std::string PositionReadout(int percent) {
  // Signed puts a blank before a non-negative number, hence the two blanks in "At  55%".
  return "Beam Over All At " + Signed(percent) + "% of Length Over All ";
}

// --- starting section and end outlines ----------------------------------------------

void PlaceStartingShape(WizardState& s, const Design& d) {
  // B is the beam slider in inches. Handles carry Z as half-breadth and Y as height, and X is the
  // station.
  const double B = s.Controls.SliderBeam;
  const bool yak = d.Yak.IsYakBased != 0;
  // 1. Length and midship section.
  if (yak) {
    s.WizardLength = d.Yak.YakLength;
    const double pos = s.Kayak.YakMaxBeamPosition;
    // Section points 4..7 form one cubic. Points the section does not have stay at zero.
    SectionControl sc = YakSection(d, pos);
    Point3D P[8];
    for (int i = 4; i <= 7; ++i) {
      if (static_cast<int>(sc.Points.size()) > i) P[i] = sc.Points[i];
    }
    // Splits that cubic at its middle by repeated midpoints: j lies on the curve, and l and r are
    // the tangent handles on either side of it. The two halves hp1,hp2,hp5,hp6 and hp6,hp7,hp3,hp4
    // trace the same curve as the imported section.
    const Point3D m45 = Mid(P[4], P[5]), m56 = Mid(P[5], P[6]), m67 = Mid(P[6], P[7]);
    const Point3D l = Mid(m45, m56), r = Mid(m56, m67), j = Mid(l, r);
    // Section X becomes handle Z (half-breadth), and every handle stands at the widest station
    // pos.
    auto take = [pos](Point3D& h, const Point3D& q) {
      h = Point3D{};
      h.Z = q.X;
      h.Y = q.Y;
      h.X = pos;
    };
    take(s.hp1, P[4]);
    take(s.hp2, m45);
    take(s.hp5, l);
    take(s.hp6, j);
    take(s.hp7, r);
    take(s.hp3, m67);
    take(s.hp4, P[7]);
  } else {
    s.WizardLength = s.Controls.SliderLength;
    // Only X, Z and Y are written, so any other member of the handle keeps its old value.
    auto set = [](Point3D& h, double z, double y) {
      h.X = 0;
      h.Z = z;
      h.Y = y;
    };
    set(s.hp1, B / 2, B / 2 * 0.65);
    set(s.hp2, B / 2, s.hp1.Y * 0.666666666666);
    set(s.hp5, 3 * B / 7 + B / 20, B / 12 + B / 20);
    set(s.hp6, 3 * B / 7, B / 12);
    set(s.hp7, 3 * B / 7 - B / 20, B / 12 - B / 20);
    set(s.hp3, B / 4, 0);
    set(s.hp4, 0, 0);
  }
  // The kayak's hull curve height of point i in inches.
  auto yakY = [&d](int i) { return -(d.Yak.YakHullCurve[i].Y / 25.4); };

  // 2. Bow.
  if (s.Controls.BowIndex == 1) {
    // A transom bow ignores the imported kayak and gets width (Z up to B/6). A standard bow keeps
    // every Z at 0, on the centreline.
    s.BowIsTransom = -1;
    s.btp1.Z = B / 6;
    s.btp2.Z = B / 6;
    s.btp3.Z = B / 12;
    s.btp4.Z = 0;
    s.btp1.Y = B / 2;
    s.btp4.Y = s.btp1.Y * 0.05;
    // btp2 stands a third of the way down from btp1 toward btp4. With B 23 the values are 11.5,
    // 7.858, 0.575 and 0.575.
    s.btp2.Y = s.btp1.Y - (s.btp1.Y - s.btp4.Y) / 3;
    s.btp3.Y = s.btp4.Y;
  } else {
    s.BowIsTransom = 0;
    s.btp1.Z = s.btp2.Z = s.btp3.Z = s.btp4.Z = 0;
    if (yak) {
      s.btp1.Y = yakY(1);
      s.btp2.Y = yakY(2);
      s.btp3.Y = yakY(3);
      s.btp4.Y = yakY(4);
    } else {
      s.btp1.Y = B / 2;
      s.btp4.Y = s.btp1.Y * 0.05;
      s.btp2.Y = s.btp1.Y - (s.btp1.Y - s.btp4.Y) / 3;
      s.btp3.Y = s.btp4.Y;
    }
  }
  // 3. Stern.
  if (s.Controls.SternIndex == 1) {
    // Same scheme as the bow, but wider (B/4) and with a lower top (0.45 B). With B 23: stp1
    // 10.35, stp2 7.245, stp4 1.035.
    s.SternIsTransom = -1;
    s.stp1.Z = B / 4;
    s.stp2.Z = B / 4;
    s.stp3.Z = B / 8;
    s.stp4.Z = 0;
    s.stp1.Y = B / 2 * 0.9;
    s.stp4.Y = s.stp1.Y * 0.1;
    s.stp2.Y = s.stp1.Y - (s.stp1.Y - s.stp4.Y) / 3;
    s.stp3.Y = s.stp4.Y;
  } else {
    s.SternIsTransom = 0;
    s.stp1.Z = s.stp2.Z = s.stp3.Z = s.stp4.Z = 0;
    if (yak) {
      // The stern outline takes the hull curve points in reverse order, 13 down to 10, so that
      // stp1 is the top as btp1 is.
      s.stp1.Y = yakY(13);
      s.stp2.Y = yakY(12);
      s.stp3.Y = yakY(11);
      s.stp4.Y = yakY(10);
    } else {
      s.stp1.Y = B / 2 * 0.9;
      s.stp4.Y = s.stp1.Y * 0.1;
      s.stp2.Y = s.stp1.Y - (s.stp1.Y - s.stp4.Y) / 3;
      s.stp3.Y = s.stp4.Y;
    }
  }
}

// --- deck-style code ----------------------------------------------------------------

std::optional<DeckStyleRow> DeckStyleFor(int bowIsTransom, int sternIsTransom, DeckOption deck,
                                         DeckOrigin origin, bool isYakBased) {
  static const char* const kEnds[4] = {"BothStandard", "StandardTransom", "TransomStandard",
                                       "TransomTransom"};
  // Ends index: 2 for a transom bow plus 1 for a transom stern. So 0 is both standard and 3 is
  // both transom, matching kEnds.
  const int e = (bowIsTransom != 0 ? 2 : 0) + (sternIsTransom != 0 ? 1 : 0);
  const bool centre = origin == DeckOrigin::Centerline;
  const std::string originWord = centre ? "Center" : "Edges";
  DeckStyleRow row;
  if (deck == DeckOption::OneRecessedCockpit) {
    // A recessed cockpit with a transom bow has no row.
    if (e >= 2) return std::nullopt;
    row.Code = e == 0 ? (centre ? 701 : 801) : (centre ? 1601 : 1701);
    row.Preview = std::string("DeckStyles") + kEnds[e] + "Recessed2" + originWord + ".bmp";
    row.CockpitRow = row.RecessedRow = true;
    return row;
  }
  int deckRow = 0;
  std::string deckWord;
  switch (deck) {
    case DeckOption::CoveredDeck: deckRow = centre ? 0 : 1; deckWord = "Covered"; break;
    case DeckOption::CoveredEnds: deckRow = centre ? 2 : 3; deckWord = "Ends"; break;
    case DeckOption::LargeOpening: deckRow = centre ? 4 : 5; deckWord = "Large"; break;
    case DeckOption::NoDeck: deckRow = 6; deckWord = "None"; break;
    case DeckOption::OneCockpit: deckRow = centre ? 7 : 8; deckWord = "Recessed"; break;
    case DeckOption::OneRecessedCockpit: break;
  }
  // Nine deck rows per ends index. Example: transom stern, covered ends from the edges gives 9 × 1
  // + 3 = 12 and "DeckStylesStandardTransomEndsEdges.bmp".
  row.Code = 9 * e + deckRow;
  // Only "Kayak Cockpit" from the centreline on two standard ends turns into 907 for an imported
  // kayak.
  if (row.Code == 7 && isYakBased) row.Code = 907;
  // No deck carries no origin word in its preview name.
  row.Preview = std::string("DeckStyles") + kEnds[e] + deckWord +
                (deck == DeckOption::NoDeck ? std::string() : originWord) + ".bmp";
  row.CockpitRow = deck == DeckOption::OneCockpit;
  return row;
}

bool CockpitFrameAfter(CockpitFrameRule rule, const DeckStyleRow& row, bool isYakBased, bool visibleNow) {
  // FrameAllRows shows the frame for cockpit rows and hides it for all others, except that an
  // imported kayak's cockpit row keeps its current visibility. FrameRecessedOnly only ever shows
  // it, for a recessed row without an imported kayak.
  switch (rule) {
    case CockpitFrameRule::FrameAllRows:
      if (row.CockpitRow) return isYakBased ? visibleNow : true;
      return false;
    case CockpitFrameRule::FrameRecessedOnly:
      if (row.RecessedRow && !isYakBased) return true;
      return visibleNow;
    case CockpitFrameRule::FrameUntouched: return visibleNow;
  }
  return visibleNow;
}

std::optional<DeckStyleRow> UpdateDeckStyle(WizardState& s, bool isYakBased) {
  std::optional<DeckStyleRow> row =
      DeckStyleFor(s.BowIsTransom, s.SternIsTransom, s.Controls.Deck, s.Controls.Origin, isYakBased);
  // When no row exists, DeckStyleCode keeps its previous value.
  if (row) s.DeckStyleCode = row->Code;
  return row;
}

DeckPageNext DeckPageNextFor(int code) {
  // Every code from 0 to 35 falls in one of the two lists; for example, all Large Opening codes
  // (9e + 4 and 9e + 5) are not yet functional. Only codes outside those lists and the five
  // special codes reach Nothing.
  switch (code) {
    case 0: case 1: case 2: case 3: case 6: case 7: case 8: case 9: case 10: case 11: case 12:
    case 15: case 16: case 17: case 24: case 27: case 33: case 701: case 801: case 907:
    case 1601: case 1701:
      return DeckPageNext::GoOn;
    case 4: case 5: case 13: case 14: case 18: case 19: case 20: case 21: case 22: case 23:
    case 25: case 26: case 28: case 29: case 30: case 31: case 32: case 34: case 35:
      return DeckPageNext::NotYetFunctional;
    default: return DeckPageNext::Nothing;
  }
}

std::string CockpitBoxesProblem(std::string_view length, std::string_view width, std::string_view aftToCG,
                                const WizardState& s, bool recessed) {
  const std::optional<double> l = ParseNumber(length), w = ParseNumber(width), a = ParseNumber(aftToCG);
  const double f = s.Controls.LengthFactor;
  // A length factor that is zero, negative or NaN is refused together with unparsable boxes.
  if (!l || !w || !a || !std::isfinite(*l) || !std::isfinite(*w) || !std::isfinite(*a) || !(f > 0))
    return "Please enter numbers for the cockpit length, width and aft to CG.";
  const double CL = *l / f, CW = *w / f, CA = *a / f;
  if (!(CL > 0)) return "Cockpit length must be greater than 0.";
  if (!(CW > 0)) return "Cockpit width must be greater than 0.";
  // The width is compared with the full beam, twice hp1's half-breadth.
  if (CW >= 2 * s.hp1.Z) return "Cockpit width cannot be greater than kayak width";
  if (CA < 0) return "Cockpit aft to CG cannot be negative.";
  // The widest station in inches from the bow. The cockpit's aft edge lies CA behind it, with the
  // recess adding CL/4 forward and CL/5 aft.
  const double xm = s.Controls.SliderBeamAtLengthPercent / 100.0 * s.WizardLength;
  const double front = xm + CA - CL - (recessed ? CL / 4 : 0);
  const double aft = xm + CA + (recessed ? CL / 5 : 0);
  // Defaults traced: length 204 at 55% gives xm 112.2. A recessed 33-inch cockpit 11 aft gives a
  // front of 81.95 and an aft of 129.8, so it fits. A front of exactly 0 is refused.
  if (!(front > 0) || !(aft < s.WizardLength)) return "The cockpit does not fit inside the boat.";
  return {};
}

// --- front view -----------------------------------------------------------------------

void SetFrontViewScale(WizardState& s, bool isYakBased) {
  const WizardKayakExtents& k = s.Kayak;
  // Any one non-zero extent counts as an import.
  const bool extents = k.YakTopY != 0 || k.YakBottomY != 0 || k.YakMaxHalfBreadth != 0;
  if (isYakBased && extents) {
    // Heights flip sign and widen by 1.2. The horizontal range runs from −0.2 to 1.8
    // half-breadths. FrontViewUnit is left as it was on this path.
    s.FrontViewY1 = k.YakTopY / 25.4 * (-1.2);
    s.FrontViewY2 = k.YakBottomY / 25.4 * (-1.2);
    s.FrontViewX2 = k.YakMaxHalfBreadth / 25.4 * 1.8;
    s.FrontViewX1 = k.YakMaxHalfBreadth / 25.4 * (-0.2);
    s.WizardBeam = k.YakMaxHalfBeam / 25.4 * 2;
    // An empty rectangle cannot be mapped; such extents take the beam's scale.
    if (s.FrontViewX2 > s.FrontViewX1 && s.FrontViewY1 != s.FrontViewY2) return;
  }
  // With the slider, beam 23 gives a unit of 8.625, X from −0.8625 to 23.2875, and Y from −0.8625
  // up to 18.1125.
  s.WizardBeam = s.Controls.SliderBeam;
  s.FrontViewUnit = s.WizardBeam / 2 * 0.75;
  s.FrontViewX1 = -(s.FrontViewUnit / 2) * 0.2;
  s.FrontViewX2 = s.FrontViewUnit * 1.5 * 1.8;
  s.FrontViewY2 = -(s.FrontViewUnit / 2) * 0.2;
  s.FrontViewY1 = s.FrontViewUnit * 1.5 * 1.4;
}

std::vector<RulerTick> RulerTicks(double from, double to, double lengthFactor) {
  std::vector<RulerTick> ticks;
  if (!(lengthFactor > 0)) return ticks;
  // The ends are rounded in display units, and each tick's At goes back to inches. Example: 0 to
  // 24 with factor 1 gives 25 ticks, long at 0, 12 and 24.
  const long long a = static_cast<long long>(RoundedWhole(lengthFactor * from));
  const long long b = static_cast<long long>(RoundedWhole(lengthFactor * to));
  const long long major = lengthFactor == 1.0 ? 12 : 10;
  if (b >= a) ticks.reserve(static_cast<size_t>(b - a + 1));
  // The remainder test also marks negative multiples such as −12 as long. When b is below a, no
  // tick is made.
  for (long long p = a; p <= b; ++p) ticks.push_back({p / lengthFactor, p % major == 0});
  return ticks;
}

void DivideFrontViewChines(WizardState& s) {
  // Set before the panel check, so the hit radius is 1% of the view width even when nothing is
  // divided.
  s.HandleRadius = (s.FrontViewX2 - s.FrontViewX1) / 100;
  const int n = s.HullPanelCount;
  if (n < 1) return;
  const size_t size = static_cast<size_t>(n) + 1;
  s.SectionChinePoints.assign(size, Point3D{});
  s.SectionChineParams.assign(size, 0.0);
  s.SectionDivision = DivideDoubleBezier(s.hp1, s.hp2, s.hp5, s.hp6, s.hp7, s.hp3, s.hp4, n,
                                         s.SectionChineParams, s.SectionChinePoints, 1);
  // A section of no length at all has no arc to divide: its chines meet at hp1.
  if (!(s.SectionDivision.Total > 0))
    for (Point3D& p : s.SectionChinePoints) p = s.hp1;
  // The last chine is pinned exactly on the keel point whatever the division returned. The
  // outlines' last points are pinned the same way.
  s.SectionChinePoints[n] = s.hp4;

  auto outline = [n, size](const Point3D& a, const Point3D& b, const Point3D& c, const Point3D& d,
                           std::vector<Point3D>& points, std::vector<double>& params) {
    points.assign(size, Point3D{});
    params.assign(size, 0.0);
    DivideBezier(a, b, c, d, n, params, points, 1);
    points[n] = d;
  };
  outline(s.stp1, s.stp2, s.stp3, s.stp4, s.SternChinePoints, s.SternChineParams);
  outline(s.btp1, s.btp2, s.btp3, s.btp4, s.BowChinePoints, s.BowChineParams);
}

// --- front-view handle editing ------------------------------------------------------

namespace {

enum class ZRule { Clamped, Free, Unchanged, ClampedIfBowTransom, ClampedIfSternTransom };

// One row per handle. Carries lists the handles that move by the same delta, such as tangent
// handles that follow their end point.
struct DragRule {
  FrontHandle Handle;
  ZRule Z;
  std::vector<FrontHandle> Carries;
  // btp2, btp3, stp2 and stp3 can only be grabbed on a transom end.
  int HitWhen;  // 0 always, 1 when the bow is a transom, 2 when the stern is
};

const std::array<DragRule, kFrontHandleCount>& DragTable() {
  using H = FrontHandle;
  // Rows must stay in FrontHandle order, because a move looks up the row by the grabbed handle's
  // integer value.
  static const std::array<DragRule, kFrontHandleCount> table = {{
      {H::hp1, ZRule::Clamped, {H::hp2}, 0},
      {H::hp2, ZRule::Clamped, {}, 0},
      {H::hp3, ZRule::Clamped, {}, 0},
      {H::hp4, ZRule::Unchanged, {H::hp3}, 0},
      {H::hp5, ZRule::Free, {}, 0},
      {H::hp6, ZRule::Free, {H::hp5, H::hp7}, 0},
      {H::hp7, ZRule::Free, {}, 0},
      {H::btp1, ZRule::ClampedIfBowTransom, {}, 0},
      {H::btp2, ZRule::Clamped, {}, 1},
      {H::btp3, ZRule::Clamped, {}, 1},
      {H::btp4, ZRule::Unchanged, {}, 0},
      {H::stp1, ZRule::ClampedIfSternTransom, {}, 0},
      {H::stp2, ZRule::Clamped, {}, 2},
      {H::stp3, ZRule::Clamped, {}, 2},
      {H::stp4, ZRule::Unchanged, {}, 0},
  }};
  return table;
}

}  // namespace

void FrontViewMouseDown(WizardState& s) {
  s.DraggingHandle = 0;
  // Every row is tested, but only the first hit in table order is taken, because later hits see
  // DraggingHandle already at −1. Distance is measured in the view's (Z, Y) plane against the
  // pointer position the last move stored.
  for (const DragRule& r : DragTable()) {
    if (r.HitWhen == 1 && s.BowIsTransom == 0) continue;
    if (r.HitWhen == 2 && s.SternIsTransom == 0) continue;
    const Point3D& p = HandleOf(s, r.Handle);
    const double d = std::sqrt((p.Z - s.MouseH) * (p.Z - s.MouseH) + (p.Y - s.MouseV) * (p.Y - s.MouseV));
    if (d < s.HandleRadius && s.DraggingHandle == 0) {
      s.DraggingHandle = -1;
      s.FrontGrabbed = r.Handle;
    }
  }
}

bool FrontViewMouseMove(WizardState& s, double x, double y, bool isYakBased) {
  // Rescales the view on every move, which also rewrites WizardBeam.
  SetFrontViewScale(s, isYakBased);
  s.MouseH = x;
  s.MouseV = y;
  if (!s.FrontGrabbed) return false;
  const DragRule& r = DragTable()[static_cast<int>(*s.FrontGrabbed)];
  Point3D& h = HandleOf(s, r.Handle);
  s.PrevHandleH = h.Z;
  s.PrevHandleV = h.Y;
  bool takeZ = true, clamp = true;
  // Clamped keeps Z at or above 0, and Free lets it go negative. Unchanged keeps Z so that the
  // keel and end points stay on the centreline. The transom rules take Z only on a transom end.
  switch (r.Z) {
    case ZRule::Clamped: break;
    case ZRule::Free: clamp = false; break;
    case ZRule::Unchanged: takeZ = false; clamp = false; break;
    case ZRule::ClampedIfBowTransom: takeZ = s.BowIsTransom != 0; break;
    case ZRule::ClampedIfSternTransom: takeZ = s.SternIsTransom != 0; break;
  }
  if (takeZ) h.Z = x;
  if (clamp && h.Z < 0) h.Z = 0;
  h.Y = y;
  // The delta is taken after clamping, so carried handles move only as far as the handle did. For
  // example, hp1 at Z 11.5 dragged to x −2 stops at 0, and hp2 shifts by −11.5.
  const double dz = h.Z - s.PrevHandleH, dy = h.Y - s.PrevHandleV;
  for (FrontHandle c : r.Carries) {
    Point3D& q = HandleOf(s, c);
    q.Z += dz;
    q.Y += dy;
  }
  return true;
}

void FrontViewMouseUp(WizardState& s) {
  s.FrontGrabbed.reset();
  s.DraggingHandle = 0;
}

// --- finish step ----------------------------------------------------------------------

void PrepareFinish(WizardState& s) {
  // A negative panel count is treated as 0, giving arrays of one element.
  const size_t size = static_cast<size_t>(std::max(s.HullPanelCount, 0)) + 1;
  for (std::vector<Point3D>* a :
       {&s.SectionBowHandles, &s.SectionSternHandles, &s.BowChineHandles, &s.SternChineHandles,
        &s.BowOutlineUpperHandles, &s.BowOutlineLowerHandles, &s.SternOutlineUpperHandles,
        &s.SternOutlineLowerHandles})
    a->assign(size, Point3D{});
  s.BeamPositionFraction = s.Controls.SliderBeamAtLengthPercent / 100.0;
}

// --- left-over bow-transom frame --------------------------------------------------------

void SetFrame1aExtents(WizardState& s) {
  s.WizardBeam = s.Controls.SliderBeam;
  // Beam 23 gives U 8.625: the bow view spans X −1.725 to 6.9, and the stern view is offset by the
  // beam, 16.1 to 24.725. HandleRadius is 1% of U.
  const double U = s.FrontViewUnit = s.WizardBeam / 2 * 0.75;
  const double V = s.Controls.SliderBeam;
  s.BowViewX1 = -(U * 0.2);
  s.BowViewY1 = U / 3 * 4;
  s.BowViewX2 = U * 0.8;
  s.BowViewY2 = -U / 3;
  s.SternViewX1 = V - U * 0.8;
  s.SternViewY1 = U / 3 * 4;
  s.SternViewX2 = U * 0.2 + V;
  s.SternViewY2 = -U / 3;
  s.HandleRadius = (s.SternViewX2 - s.SternViewX1) / 100;
}

void InitFrame1aProfile(WizardState& s) {
  const int n = s.HullPanelCount;
  // Only a standard bow gets a profile and the view extents. Points 1..4 are used, and index 0
  // stays zero.
  if (s.Controls.BowIndex == 0) {
    s.BowProfileCount = 4;
    s.BowProfilePoints.assign(5, Point3D{});
    const size_t need = static_cast<size_t>(std::max(n, 0)) + 1;
    if (n >= 1 && s.BowChinePoints.size() >= need && s.BowChineHandles.size() >= need) {
      Point3D& p1 = s.BowProfilePoints[1];
      Point3D& p2 = s.BowProfilePoints[2];
      Point3D& p3 = s.BowProfilePoints[3];
      Point3D& p4 = s.BowProfilePoints[4];
      p1 = s.BowChinePoints[0];
      p1.Z = 0;
      p4 = s.BowChinePoints[n];
      // p4 is set off in X by the height drop, so the profile runs at 45 degrees. p2 stands
      // straight below p1, a quarter of the way down.
      p4.X = p1.X + std::fabs(p1.Y - p4.Y);
      p4.Z = 0;
      p2 = p1;
      p2.Y = (p4.Y - p1.Y) * 0.25 + p1.Y;
      Point3D d;
      d.X = s.BowChinePoints[n].X - s.BowChineHandles[n].X;
      d.Y = s.BowChinePoints[n].Y - s.BowChineHandles[n].Y;
      d.Z = s.BowChinePoints[n].Z - s.BowChineHandles[n].Z;
      const Point3D u = Normalize(d);
      // p3 is p4 moved along the direction from the last chine handle to the last chine point, by
      // a quarter of the height difference. When p4 is lower, the step is negative and reverses
      // that direction.
      const double step = (p4.Y - p1.Y) * 0.25;
      p3.X = u.X * step + p4.X;
      p3.Y = u.Y * step + p4.Y;
      p3.Z = u.Z * step + p4.Z;
    }
    SetFrame1aExtents(s);
  }
  // The stern array gets points 1..4 for a standard stern and 1..7 for a transom. Any other stern
  // index leaves the array as it was.
  if (s.Controls.SternIndex == 0 || s.Controls.SternIndex == 1) {
    s.SternProfileCount = s.Controls.SternIndex == 0 ? 4 : 7;
    s.SternProfilePoints.assign(static_cast<size_t>(s.SternProfileCount) + 1, Point3D{});
  }
}

}  // namespace plankora
