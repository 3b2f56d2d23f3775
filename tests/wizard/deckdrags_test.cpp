// The deck views' three handles in every deck style: the presses that grab
// and those that do not, and for each drag which coordinates of which deck
// points may move, with the points that follow the handle checked by their
// geometry (mirror symmetry, the crown arc, the opening's proportions).
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "deck_fixture.h"
#include "wizard/deckscreens.h"
#include "wizard/wizardstate.h"

namespace plankora {
namespace {

using namespace plankora::testing;

// Pairs a printable name with a pointer-to-member, so a test can walk the same set of WizardState
// points in two snapshots and report any difference by name.
struct Field {
  const char* name;
  Point3D WizardState::*p;
};

// These are the deck points compared after every press and drag; points not listed here, such as
// RecessPoint, are checked separately or not at all.
const Field kFields[] = {
    {"PlanBowEnd", &WizardState::PlanBowEnd},           {"PlanBowEndMirror", &WizardState::PlanBowEndMirror},
    {"PlanSternEnd", &WizardState::PlanSternEnd},       {"PlanSternEndMirror", &WizardState::PlanSternEndMirror},
    {"PlanMaxBeam", &WizardState::PlanMaxBeam},         {"PlanMaxBeamMirror", &WizardState::PlanMaxBeamMirror},
    {"PlanBowHandleA", &WizardState::PlanBowHandleA},   {"PlanBowHandleB", &WizardState::PlanBowHandleB},
    {"PlanSternHandleA", &WizardState::PlanSternHandleA}, {"PlanSternHandleB", &WizardState::PlanSternHandleB},
    {"SheerBowEnd", &WizardState::SheerBowEnd},         {"SheerBowHandleA", &WizardState::SheerBowHandleA},
    {"SheerBowHandleB", &WizardState::SheerBowHandleB}, {"SheerMaxBeam", &WizardState::SheerMaxBeam},
    {"SheerSternHandleB", &WizardState::SheerSternHandleB}, {"SheerSternHandleA", &WizardState::SheerSternHandleA},
    {"SheerSternEnd", &WizardState::SheerSternEnd},     {"CrownTop", &WizardState::CrownTop},
    {"CrownTop2", &WizardState::CrownTop2},             {"CrownBowHandleA", &WizardState::CrownBowHandleA},
    {"CrownBowHandleB", &WizardState::CrownBowHandleB}, {"CrownSternHandleA", &WizardState::CrownSternHandleA},
    {"CrownSternHandleB", &WizardState::CrownSternHandleB}, {"CrownSternEnd", &WizardState::CrownSternEnd},
    {"OpeningSide", &WizardState::OpeningSide},         {"OpeningSide2", &WizardState::OpeningSide2},
    {"OpeningHandle1", &WizardState::OpeningHandle1},   {"OpeningHandle2", &WizardState::OpeningHandle2},
    {"OpeningHandle3", &WizardState::OpeningHandle3},   {"OpeningHandle4", &WizardState::OpeningHandle4},
};

// The enum's integer value, 0 to 2, appears in the SCOPED_TRACE messages; CrownTop and CrownTop2
// are pressed in the side view and OpeningSide in the top view (see Press).
enum class Handle { CrownTop, CrownTop2, OpeningSide };

// These are the styles whose crown drags also re-place the opening. Allowed grants them the extra
// moves, and the drag test then checks the opening with k = 2.
bool IsCockpit(int code) {
  return code == 7 || code == 8 || code == 16 || code == 17 || code == 701 || code == 801;
}

// Which coordinates of which points a drag of `h` may change in `code`.
std::map<std::string, std::string> Allowed(int code, Handle h) {
  // Maps a kFields name to the letters of the coordinates that may change; a name missing from the
  // map must keep X, Y and Z bit-equal. For example, Allowed(701, CrownTop2) gives CrownTop2 Y,
  // the stern B handle Y, the stern A handle XYZ, OpeningSide Y and all four opening handles XYZ.
  std::map<std::string, std::string> a;
  const bool rim = IsCockpit(code);
  switch (h) {
    case Handle::CrownTop:
      a = {{"CrownTop", "XY"}, {"CrownBowHandleB", "Y"}, {"CrownBowHandleA", "XYZ"}};
      // In styles 0, 1, 9 and 10 the bow crown top also drives the stern crown handles, as the
      // drag test checks with the stern mirror.
      if (code == 0 || code == 1 || code == 9 || code == 10) {
        a["CrownSternHandleB"] = "Y";
        a["CrownSternHandleA"] = "XYZ";
      }
      break;
    case Handle::CrownTop2:
      a = {{"CrownTop2", "Y"}, {"CrownSternHandleB", "Y"}, {"CrownSternHandleA", "XYZ"}};
      break;
    case Handle::OpeningSide:
      a = {{"OpeningSide", "YZ"}, {"OpeningHandle1", "XYZ"}, {"OpeningHandle3", "XYZ"}};
      // Styles 2 and 3 keep the aft opening handles, so ExpectOpeningFollows is told to skip them
      // for these codes.
      if (code != 2 && code != 3) {
        a["OpeningHandle2"] = "XYZ";
        a["OpeningHandle4"] = "XYZ";
      }
      break;
  }
  // A cockpit style's crown drag moves only the opening's height, never its side position.
  // OpeningSide therefore gets only Y, while its four handles may move freely.
  if (rim && h != Handle::OpeningSide) {
    a["OpeningSide"] = "Y";
    for (const char* n : {"OpeningHandle1", "OpeningHandle2", "OpeningHandle3", "OpeningHandle4"}) a[n] = "XYZ";
  }
  return a;
}

// Uses the three-argument std::hypot, which gives the full 3D distance.
double Dist(const Point3D& a, const Point3D& b) { return std::hypot(a.X - b.X, a.Y - b.Y, a.Z - b.Z); }

// r is the mirror of q through the plane bisecting p-e: each inner point is
// as far from one end as the other is from the other end.
void ExpectMirrored(const Point3D& p, const Point3D& e, const Point3D& q, const Point3D& r, const char* what) {
  // Worked case: p=(0,0,0), e=(10,0,0), q=(2,1,0) and r=(8,1,0) give hypot(2,1) on both sides of
  // each check.
  EXPECT_NEAR(Dist(r, e), Dist(q, p), 1e-9) << what;
  EXPECT_NEAR(Dist(r, p), Dist(q, e), 1e-9) << what;
}

// The opening's points after a drag: its widest point on the crown arc
// through PlanMaxBeamMirror, CrownTop2 and PlanMaxBeam, its handles halfway
// and seven eighths of the way towards the crown's high points, the end
// handles at 1/k of its half-breadth.
void ExpectOpeningFollows(const WizardState& s, double k, bool aftHandles) {
  // The crown arc is a circle centred at (Y=c, Z=0) through (Ys, ±B) and (Yc, 0). Equating
  // (Ys−c)²+B² with (Yc−c)² yields c. For example, Ys=0, B=3, Yc=1 give c=−4 and R=5, and (3, 0)
  // lies 5 from the centre. The formula needs Yc ≠ Ys.
  const double B = s.PlanMaxBeam.Z, Ys = s.PlanMaxBeam.Y, Yc = s.CrownTop2.Y;
  const double c = (Yc * Yc - Ys * Ys - B * B) / (2 * (Yc - Ys)), R = std::fabs(Yc - c);
  EXPECT_NEAR(std::hypot(s.OpeningSide.Z, s.OpeningSide.Y - c), R, 1e-9) << "OpeningSide on the arc";
  const Point3D& os = s.OpeningSide;
  // Handle 1 sits halfway in X between the crown top and the opening's side, at the side point's
  // own height and breadth.
  EXPECT_NEAR(s.OpeningHandle1.X, (os.X + s.CrownTop.X) / 2, 1e-9);
  EXPECT_EQ(s.OpeningHandle1.Y, os.Y);
  EXPECT_EQ(s.OpeningHandle1.Z, os.Z);
  EXPECT_EQ(s.OpeningHandle3.X, s.CrownTop.X);
  EXPECT_EQ(s.OpeningHandle3.Y, s.CrownTop.Y);
  // Worked case: os.Z = 4.5 with k = 3 puts handle 3 at Z = 1.5, directly at CrownTop's X and Y.
  EXPECT_NEAR(s.OpeningHandle3.Z, os.Z / k, 1e-12);
  if (!aftHandles) return;
  // Worked case: os.X = 50 and CrownTop2.X = 60 put handle 2 at X = 58.75.
  EXPECT_NEAR(s.OpeningHandle2.X, os.X + (s.CrownTop2.X - os.X) * 0.875, 1e-9);
  EXPECT_EQ(s.OpeningHandle2.Y, os.Y);
  EXPECT_EQ(s.OpeningHandle2.Z, os.Z);
  EXPECT_EQ(s.OpeningHandle4.X, s.CrownTop2.X);
  EXPECT_EQ(s.OpeningHandle4.Y, s.CrownTop2.Y);
  EXPECT_NEAR(s.OpeningHandle4.Z, os.Z / k, 1e-12);
}

// The pointer is stored before the down handler runs, because the handlers read MouseH and MouseV
// rather than taking arguments.
void Press(WizardState& s, Handle h, double x, double y) {
  s.MouseH = x;
  s.MouseV = y;
  if (h == Handle::OpeningSide)
    DeckTopViewMouseDown(s);
  else
    DeckSideViewMouseDown(s);
}

// These are the deck styles every table test runs through; 907 is the imported-kayak style, drawn
// with the kayak flag set.
const int kDeckCodes[] = {0, 1, 2, 3, 7, 8, 9, 10, 11, 12, 16, 17, 27, 701, 801, 907, 1601, 1701};

// The kayak is built once and shared by every code. sternIndex is 1 for 9–12, 16, 17, 27 and any
// code above 1000, so 1601 gives 1 while 701 and 907 give 0. The single Draw leaves the state as a
// displayed page would.
WizardState EnterCode(int code) {
  static const YakBlock kayak = Kayak();
  Boat b;
  b.code = code;
  b.sternIndex = (code >= 9 && code <= 12) || code == 16 || code == 17 || code == 27 || code > 1000 ? 1 : 0;
  WizardState s = Enter(b, &kayak);
  Draw(s, code == 907);
  return s;
}

TEST(DeckDragTable, PressesThatGrabAndThoseThatDoNot) {
  for (int code : kDeckCodes)
    for (Handle h : {Handle::CrownTop, Handle::CrownTop2, Handle::OpeningSide}) {
      SCOPED_TRACE(::testing::Message() << code << " handle " << static_cast<int>(h));
      WizardState s = EnterCode(code);
      // Every press distance below is scaled by this radius, so a zero radius would make the grab
      // checks meaningless.
      const double r = s.HandleRadius;
      ASSERT_GT(r, 0);
      // A reference, so that moving p moves the state's own handle.
      Point3D& p = h == Handle::CrownTop ? s.CrownTop : h == Handle::CrownTop2 ? s.CrownTop2 : s.OpeningSide;
      // This is the handle's coordinate compared against MouseV: Z in the top view, Y in the side
      // view.
      const double across = h == Handle::OpeningSide ? p.Z : p.Y;
      int WizardState::*flag = h == Handle::CrownTop    ? &WizardState::DraggingCrownTop
                               : h == Handle::CrownTop2 ? &WizardState::DraggingCrownTop2
                                                        : &WizardState::DraggingOpeningSide;
      // Exactly at the radius (the handle moved to X = 0 for the moment, so
      // that the distance is r to the last bit): nothing grabbed.
      const double x0 = p.X;
      // With the handle at X = 0 and the same across value, presses at ±r are exactly r away, and
      // neither may grab.
      p.X = 0;
      Press(s, h, r, across);
      Press(s, h, -r, across);
      EXPECT_EQ(s.DraggingHandle, 0);
      EXPECT_EQ(s.*flag, 0);
      p.X = x0;
      // Within it but while a front-view handle is held: nothing either.
      s.DraggingHandle = -1;
      Press(s, h, p.X, across);
      EXPECT_EQ(s.*flag, 0);
      s.DraggingHandle = 0;
      // Just within it: grabbed, and the press draws nothing.
      Press(s, h, p.X + r * 0.999, across);
      EXPECT_EQ(s.DraggingHandle, -1);
      EXPECT_EQ(s.*flag, -1);
      // A move of the other view does not drag this handle.
      const WizardState held = s;
      if (h == Handle::OpeningSide) {
        EXPECT_FALSE(DeckSideViewMouseMove(s, 1, 2));
        EXPECT_FALSE(DeckSideViewMouseUp(s));
      } else {
        EXPECT_FALSE(DeckTopViewMouseMove(s, 1, 2));
        EXPECT_FALSE(DeckTopViewMouseUp(s));
      }
      EXPECT_EQ(s.DraggingHandle, -1);
      for (const Field& f : kFields) {
        const Point3D &a = s.*(f.p), &b = held.*(f.p);
        EXPECT_TRUE(a.X == b.X && a.Y == b.Y && a.Z == b.Z) << f.name;
      }
    }
}

// CrownTop2 sits r/2 past CrownTop and the press lands r/4 past CrownTop, exactly r/4 from each.
// Only the order in which the press checks the handles decides which one is taken.
TEST(DeckDragTable, CrownTopWinsOverCrownTop2) {
  for (int code : kDeckCodes) {
    WizardState s = EnterCode(code);
    const double r = s.HandleRadius;
    s.CrownTop2 = s.CrownTop;
    s.CrownTop2.X += r / 2;
    Press(s, Handle::CrownTop, s.CrownTop.X + r / 4, s.CrownTop.Y);
    EXPECT_EQ(s.DraggingCrownTop, -1) << code;
    EXPECT_EQ(s.DraggingCrownTop2, 0) << code;
    // A second press while holding changes nothing.
    Press(s, Handle::CrownTop, s.CrownTop2.X, s.CrownTop2.Y);
    EXPECT_EQ(s.DraggingCrownTop2, 0) << code;
    // The first release reports true and clears the hold; a second release has nothing to let go
    // and reports false.
    EXPECT_TRUE(DeckSideViewMouseUp(s)) << code;
    EXPECT_EQ(s.DraggingHandle, 0) << code;
    EXPECT_EQ(s.DraggingCrownTop, 0) << code;
    EXPECT_FALSE(DeckSideViewMouseUp(s)) << code;
  }
}

TEST(DeckDragTable, OnlyTheAllowedCoordinatesMoveAndDependentsFollow) {
  for (int code : kDeckCodes)
    for (Handle h : {Handle::CrownTop, Handle::CrownTop2, Handle::OpeningSide}) {
      SCOPED_TRACE(::testing::Message() << code << " handle " << static_cast<int>(h));
      WizardState s = EnterCode(code);
      // Every coordinate not granted by Allowed is compared against this snapshot.
      const WizardState before = s;
      double x = 0, y = 0;
      bool moved = false;
      switch (h) {
        case Handle::CrownTop:
          Press(s, h, s.CrownTop.X, s.CrownTop.Y);
          x = s.CrownTop.X - 5;
          y = s.CrownTop.Y + 0.5;
          moved = DeckSideViewMouseMove(s, x, y);
          break;
        case Handle::CrownTop2:
          Press(s, h, s.CrownTop2.X, s.CrownTop2.Y);
          x = s.CrownTop2.X + 3;
          y = s.CrownTop2.Y + 0.7;
          moved = DeckSideViewMouseMove(s, x, y);
          break;
        case Handle::OpeningSide:
          Press(s, h, s.OpeningSide.X, s.OpeningSide.Z);
          x = s.OpeningSide.X + 2;
          // The target breadth of 0.4 of the half-beam lies inside the plan's widest point.
          y = s.PlanMaxBeam.Z * 0.4;
          moved = DeckTopViewMouseMove(s, x, y);
          break;
      }
      ASSERT_TRUE(moved);
      // A drag move also records the pointer in MouseH and MouseV.
      EXPECT_EQ(s.MouseH, x);
      EXPECT_EQ(s.MouseV, y);
      const std::map<std::string, std::string> allowed = Allowed(code, h);
      // Coordinates named in the allowed letters may change but are not required to.
      for (const Field& f : kFields) {
        const auto it = allowed.find(f.name);
        const std::string may = it == allowed.end() ? "" : it->second;
        const Point3D &a = s.*(f.p), &b = before.*(f.p);
        if (may.find('X') == std::string::npos) { EXPECT_EQ(a.X, b.X) << f.name << ".X"; }
        if (may.find('Y') == std::string::npos) { EXPECT_EQ(a.Y, b.Y) << f.name << ".Y"; }
        if (may.find('Z') == std::string::npos) { EXPECT_EQ(a.Z, b.Z) << f.name << ".Z"; }
      }
      // No drag may move a recess point in X or Y.
      for (size_t i = 1; i <= 7; ++i) {
        EXPECT_EQ(s.RecessPoint[i].X, before.RecessPoint[i].X);
        EXPECT_EQ(s.RecessPoint[i].Y, before.RecessPoint[i].Y);
      }
      switch (h) {
        case Handle::CrownTop:
          EXPECT_EQ(s.CrownTop.X, x);
          EXPECT_EQ(s.CrownTop.Y, y);
          EXPECT_EQ(s.CrownBowHandleB.Y, y);
          // The bow crown's B and A handles mirror each other through the plane midway between
          // CrownTop and SheerBowEnd.
          ExpectMirrored(s.CrownTop, s.SheerBowEnd, s.CrownBowHandleB, s.CrownBowHandleA, "bow crown");
          if (code == 0 || code == 1 || code == 9 || code == 10) {
            EXPECT_EQ(s.CrownSternHandleB.Y, y);
            ExpectMirrored(s.CrownTop, s.CrownSternEnd, s.CrownSternHandleB, s.CrownSternHandleA, "stern crown");
          }
          break;
        case Handle::CrownTop2:
          EXPECT_EQ(s.CrownTop2.Y, y);
          EXPECT_EQ(s.CrownSternHandleB.Y, y);
          ExpectMirrored(s.CrownTop2, s.CrownSternEnd, s.CrownSternHandleB, s.CrownSternHandleA, "stern crown");
          break;
        case Handle::OpeningSide:
          EXPECT_EQ(s.OpeningSide.Z, y);
          ExpectOpeningFollows(s, 3, code != 2 && code != 3);
          break;
      }
      // A crown drag on a cockpit style re-places the opening with end handles at half its
      // breadth, not a third.
      if (IsCockpit(code) && h != Handle::OpeningSide) ExpectOpeningFollows(s, 2, true);
      // Every move redraws; the release once more, and only once.
      Draw(s, code == 907);
      const bool released = h == Handle::OpeningSide ? DeckTopViewMouseUp(s) : DeckSideViewMouseUp(s);
      EXPECT_TRUE(released);
      EXPECT_EQ(s.DraggingHandle, 0);
      EXPECT_FALSE(h == Handle::OpeningSide ? DeckTopViewMouseUp(s) : DeckSideViewMouseUp(s));
      // Not held any more: a move only tracks the pointer.
      const WizardState idle = s;
      // Once released, a move returns false and leaves both handles where they were.
      EXPECT_FALSE(h == Handle::OpeningSide ? DeckTopViewMouseMove(s, 1, 1) : DeckSideViewMouseMove(s, 1, 1));
      EXPECT_EQ(s.CrownTop.X, idle.CrownTop.X);
      EXPECT_EQ(s.OpeningSide.Z, idle.OpeningSide.Z);
      Draw(s, code == 907);
      for (size_t i = 1; i <= 8; ++i)
        for (const Point3D& p : s.DeckPanelPoints[i])
          ASSERT_TRUE(std::isfinite(p.X) && std::isfinite(p.Y) && std::isfinite(p.Z)) << i;
    }
}

}  // namespace
}  // namespace plankora
