// Damaged puzzle joints: one changed number in a design file or a joint
// shape file must never end the program. Each such joint is refused with a
// reason when it is read, or else the plates are cut within the cut's sample
// bounds, with finite outlines (the cut leaves out a joint far off its
// panel and says so).
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "geometry/chines.h"
#include "geometry/floaters.h"
#include "geometry/sections.h"
#include "geometry/transoms.h"
#include "model/designfile.h"
#include "plans/development.h"
#include "plans/joints.h"
#include "plans/plates.h"
#include "plans_hulls.h"

namespace plankora {
namespace {

using namespace planshulls;

std::string FixtureText(const std::string& name) {
  std::ifstream in(kFixtures / name, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// The fixture's text with the one line that reads `from` (blanks around the
// number, as the file has them) made to read `to`.
std::string WithLineChanged(const std::string& name, const std::string& from, const std::string& to) {
  std::string text = FixtureText(name);
  const std::string was = "\n" + from + "\r\n";
  const size_t at = text.find(was);
  EXPECT_NE(at, std::string::npos) << from;
  EXPECT_EQ(text.find(was, at + 1), std::string::npos) << from << " is not on one line only";
  if (at != std::string::npos) text.replace(at, was.size(), "\n" + to + "\r\n");
  return text;
}

// File > Open of the text, then "High Quality Panels"' rebuild.
DesignReadResult OpenForPanels(const std::string& text, Design& d) {
  DesignReadOptions o;
  o.ChinePointAtX = [](const Design& dd, const Chine& c, double x) { return IntersectChineAtX(dd, c, x); };
  const DesignReadResult r = ReadDesignText(text, d, o);
  if (!r.ok()) return r;
  d.DesignOpen = -1;
  d.CurveStep = 0.1;
  if (d.HasBowTransom == 1) RepositionTransomVertices(d);
  if (d.NumFloaters != 0) PositionFloaters(d);
  d.NumStations = d.Prefs.NumPrintStations;
  makesectionsWITHVERTICES(d);
  return r;
}

// Every plate's cuts within the bounds of one cut and of one build, and
// every outline point finite.
void ExpectPlatesCutWithinBounds(const Design& d) {
  long long total = 0;
  for (int i = 1; i <= d.NumPlates; ++i)
    for (const Plate* p : {&d.Plates[i], &d.MirrorPlates[i]}) {
      EXPECT_LE(p->NumStartCutPoints, kMaxCutSamples) << "plate " << i;
      EXPECT_LE(p->NumEndCutPoints, kMaxCutSamples) << "plate " << i;
      if (p == &d.Plates[i]) total += p->NumStartCutPoints + p->NumEndCutPoints;
      bool finite = true;
      for (const std::vector<Point3D>* l : {&p->TopLine, &p->BottomLine, &p->StartCut, &p->EndCut})
        for (const Point3D& q : *l) finite = finite && std::isfinite(q.X) && std::isfinite(q.Y) && std::isfinite(q.Z);
      EXPECT_TRUE(finite) << "plate " << i;
      EXPECT_TRUE(std::isfinite(p->Angle) && std::isfinite(p->Min.X) && std::isfinite(p->Max.Y)) << "plate " << i;
    }
  EXPECT_LE(total, kMaxPlateBuildSamples);
}

// full.pko's first joint: the X and the Y of an inner handle, as stored.
const char* const kHandleX = " 91.9784156449473 ";
const char* const kHandleY = " 3.64060283268053 ";

struct DesignCase {
  const char* from;
  const char* to;
  bool refused;  // at reading; otherwise the cut must stay within bounds
  bool leftOut;  // by the cut, which says so
};

TEST(DamagedJoints, AJointPointFarOffItsPanelIsRefusedOrCutWithinBounds) {
  const DesignCase cases[] = {
      {kHandleX, " 99999999 ", true, false},
      {kHandleX, " 1E+300 ", true, false},
      {kHandleY, "-1E+308 ", true, false},
      {kHandleX, " 10000 ", false, true},
      {kHandleX, "-4000 ", false, true},
      {kHandleX, " 95 ", false, false},  // a handle moved on the panel: cut as ever
  };
  for (const DesignCase& c : cases) {
    SCOPED_TRACE(std::string(c.from) + "-> " + c.to);
    Design d;
    const DesignReadResult r = OpenForPanels(WithLineChanged("full.pko", c.from, c.to), d);
    if (c.refused) {
      EXPECT_FALSE(r.ok());
      EXPECT_NE(r.Reason.find("puzzle joint 1"), std::string::npos) << r.Reason;
      continue;
    }
    ASSERT_TRUE(r.ok()) << r.Reason;
    const DevelopResult dev = DevelopPanels(d);
    ASSERT_TRUE(dev.Ok) << dev.Reason;
    ExpectPlatesCutWithinBounds(d);
    EXPECT_EQ(dev.PlateMessage.find("Puzzle joint 1 ") == 0, c.leftOut) << dev.PlateMessage;
  }
}

// The cut itself: a handle far off takes at most the cut's bound of samples
// (at 0.01 inch it would take two million), spread evenly along the curve;
// a joint as long as a real one is sampled at 0.01 inch exactly as ever.
TEST(DamagedJoints, TheCutBoundsItsSamples) {
  auto joint = [](double handleX) {
    PuzzleJoint j;
    j.NumSegments = 1;
    j.Segments.resize(2);
    JointSegment& s = j.Segments[1];
    s.P0.X = 10;
    s.P1.X = handleX;
    s.P1.Y = 2;
    s.P2.X = 10;
    s.P2.Y = 6;
    s.P3.X = 10;
    s.P3.Y = 8;
    return j;
  };
  for (bool start : {true, false}) {
    PuzzleJoint far = joint(10000);
    const std::vector<Point3D> cut = JointCut(far, start, 6);
    EXPECT_LE(static_cast<long long>(cut.size()), kMaxCutSamples + 1);
    EXPECT_GT(static_cast<long long>(cut.size()), kMaxCutSamples / 2);
    for (const Point3D& q : cut) ASSERT_TRUE(std::isfinite(q.X) && std::isfinite(q.Y));
    // A smaller bound, as a build of many joints gives each cut.
    EXPECT_LE(static_cast<long long>(JointCut(far, start, 6, 5000).size()), 5001);
    PuzzleJoint near = joint(14);
    const std::vector<Point3D> fine = JointCut(near, start, 6);
    const long long N = std::llround(near.Segments[1].Length / 0.01);
    EXPECT_NEAR(static_cast<double>(fine.size()), static_cast<double>(N), 2);
    EXPECT_EQ(fine.size(), JointCut(near, start, 6, N + 2).size());
  }
}

// full.pko, developed, with its first joint given a shape file whose first
// handle ratio (line 5) is changed. A handle 100 base lengths out still
// lies within the panel's reach (and is cut within bounds); 1000 does not.
TEST(DamagedJoints, AShapeFileRatioFarOffThePanelIsRefusedOrCutWithinBounds) {
  struct RatioCase {
    const char* ratio;
    bool offThePanel;          // refused with the panel's reach, left out by the cut
    bool refusedWithoutPanel;  // the point leaves the range of numbers
  };
  const RatioCase cases[] = {{"5", false, false},     {"100", false, false},   {"1000", true, false},
                             {"32768", true, false}, {"-32768", true, false}, {"1E+308", true, true}};
  for (const RatioCase& c : cases) {
    SCOPED_TRACE(c.ratio);
    Design d;
    ASSERT_TRUE(OpenForPanels(FixtureText("full.pko"), d).ok());
    ASSERT_TRUE(DevelopPanels(d).Ok);
    PuzzleJoint& j = d.PuzzleJoints[1];
    std::string text;
    ASSERT_TRUE(JointShapeText(j, text).Ok);
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    ASSERT_GE(lines.size(), 9u);
    lines[4] = std::string(" ") + c.ratio + " ";

    const bool near = !c.offThePanel;
    PuzzleJoint withPanel = j;
    const JointShapeResult checked = ApplyJointShape(lines, withPanel, JointReachFor(d, j));
    EXPECT_EQ(checked.Ok, near) << checked.Reason;
    if (!checked.Ok) {
      EXPECT_NE(checked.Reason.find("line 5"), std::string::npos) << checked.Reason;
    }

    // Without the panel only what leaves the numbers is refused; the cut
    // leaves out what lies far off the panel.
    const JointShapeResult r = ApplyJointShape(lines, j);
    EXPECT_EQ(!r.Ok, c.refusedWithoutPanel) << r.Reason;
    if (!r.Ok) continue;
    const DevelopResult dev = DevelopPanels(d);
    ASSERT_TRUE(dev.Ok) << dev.Reason;
    ExpectPlatesCutWithinBounds(d);
    EXPECT_EQ(dev.PlateMessage.empty(), near) << dev.PlateMessage;
  }
}

}  // namespace
}  // namespace plankora
