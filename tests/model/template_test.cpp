// The New dialog's template designs, and the joints' end points put back on
// their chines when a design is read.
#include <gtest/gtest.h>

#include <functional>

#include "model/designfile.h"
#include "model_fixtures.h"
#include "runtime/textfile.h"

namespace plankora {
namespace {

using namespace modeltest;

TEST(Template, SingleCockpitTemplateFillsTheModel) {
  Design d;
  DesignReadResult r = ReadTemplate(Fixture("model/template-single"), d, false);
  ASSERT_TRUE(r.ok()) << r.Reason;
  Design full;
  ASSERT_TRUE(ReadDesign(Fixture("full.pko"), full).ok());
  EXPECT_DOUBLE_EQ(d.LengthScale, 204);
  // The cube is kept beside the scale: 204 gives 8489664.
  EXPECT_DOUBLE_EQ(d.LengthScaleCubed, 204.0 * 204 * 204);
  EXPECT_EQ(d.NumVertices, full.NumVertices);
  EXPECT_EQ(d.Vertices[47].Id, 47);
  EXPECT_DOUBLE_EQ(d.Vertices[9].Position.Y, full.Vertices[9].Position.Y);
  EXPECT_EQ(d.NumSegments, full.NumSegments);
  // No chine kinds: every chine copies its profile as its plan.
  for (int c = 1; c <= d.NumChines; ++c) {
    EXPECT_EQ(d.Chines[c].Kind, 0);
    EXPECT_EQ(d.Chines[c].PlanSegments, full.Chines[c].ProfileSegments);
  }
  EXPECT_EQ(d.PanelEnds, full.PanelEnds);
  // A template leaves IsHull 0 on every panel, unlike a design file, where the reader marks panels
  // 3 on.
  for (int p = 1; p <= d.NumPanels; ++p) EXPECT_EQ(d.Panels[p].IsHull, 0);  // set by the build
  EXPECT_DOUBLE_EQ(d.PaddlerWeights[1], 190);
  EXPECT_DOUBLE_EQ(d.PaddlerWeights[2], 0);
  EXPECT_DOUBLE_EQ(d.WaterLevel, 4.5);
  EXPECT_EQ(d.NumCockpits, 1);
  EXPECT_EQ(d.Cockpits[1].RimVertices, full.Cockpits[1].RimVertices);
  EXPECT_EQ(d.NumFloaters, 2);
  EXPECT_EQ(d.GunnelChine, 3);
  EXPECT_EQ(d.EndVertices, full.EndVertices);
}

TEST(Template, TwoCockpitTemplateHasOneWeightForBoth) {
  Design d;
  // Set before the read so that the check below shows the template leaves it alone.
  d.Cockpits[1].DistanceBetweenCockpits = 61;
  DesignReadResult r = ReadTemplate(Fixture("model/template-double"), d, true);
  ASSERT_TRUE(r.ok()) << r.Reason;
  EXPECT_EQ(d.NumCockpits, 2);
  EXPECT_DOUBLE_EQ(d.PaddlerWeights[1], 190);
  EXPECT_DOUBLE_EQ(d.PaddlerWeights[2], 190);
  EXPECT_DOUBLE_EQ(d.CargoWeight, 30);
  EXPECT_DOUBLE_EQ(d.ReservedDesignValue, 0);
  EXPECT_EQ(d.NumStations, 60);
  EXPECT_DOUBLE_EQ(d.Cockpits[1].DistanceBetweenCockpits, 61);  // not in a template
}

// A real is read by its leading number: "180 inches" gives 180 and "x", having none, gives 0
// instead of a refusal, while letters for the vertex count are refused below.
TEST(Template, RealsAreReadByTheirLeadingNumber) {
  std::vector<std::string> lines = *ReadLines(Fixture("model/template-single"));
  lines[0] = "180 inches";
  lines[2] = "x";  // vertex 1's X
  Design d;
  ASSERT_TRUE(ReadTemplateLines(lines, d, false).ok());
  EXPECT_DOUBLE_EQ(d.LengthScale, 180);
  EXPECT_DOUBLE_EQ(d.Vertices[1].Position.X, 0);
}

// A number refused is named by its line and the text read there.
TEST(Template, WhatTheBuildCannotUseIsRefused) {
  struct Case {
    const char* what;
    const char* file;
    bool two;
    std::function<void(std::vector<std::string>&)> damage;
    // damage is null when the file is used as it is.
    const char* reason;  // after "line N holds "; nullptr for a template cut short
  } cases[] = {
      {"two cockpits in fewer than 67 vertices", "model/template-double-short", true, nullptr,
       "55, fewer vertices than a two-cockpit template needs (at least 67)"},
      {"cut short", "model/template-single", false, [](std::vector<std::string>& l) { l.resize(l.size() - 1); },
       nullptr},
      {"letters for the vertex count", "model/template-single", false,
       [](std::vector<std::string>& l) { l[1] = "forty"; }, "forty, which is not a number"},
      {"a segment beyond the vertices", "model/template-single", false,
       [](std::vector<std::string>& l) {
         // The first segment's start vertex follows the vertices and the segment count.
         Design full;
         ASSERT_TRUE(ReadDesign(Fixture("full.pko"), full).ok());
         // Index 0 is the length and 1 the vertex count; each vertex takes 7 lines, plus 1 and its
         // children for kind 0, plus 3 for kind 1; a kind-0 vertex with two children takes 10, and
         // the loop ends on the segment count.
         size_t i = 2;
         for (int v = 1; v <= full.NumVertices; ++v) {
           const Vertex& x = full.Vertices[v];
           i += 7 + (x.Kind == 0 ? 1 + x.NumChildren : x.Kind == 1 ? 3 : 0);
         }
         // Checks that the count landed on the segment count before the next line, the first
         // segment's start vertex, is set to 480, outside 1 to 47.
         ASSERT_EQ(l[i], " 24 ");
         l[i + 1] = " 480 ";
       },
       "480, which names no vertex (1 to 47)"},
      {"a length of 0", "model/template-single", false, [](std::vector<std::string>& l) { l[0] = "0"; },
       "0, but the template's length must be above 0"},
      {"a length whose cube is beyond a double", "model/template-single", false,
       [](std::vector<std::string>& l) { l[0] = "1E+200"; },
       "1E+200, beyond any hull: a hull's length is at least 0.01 and at most 100000 inches"},
  };
  // Each damage must give Damaged; the expected text takes N from r.Line itself, so only what
  // follows "holds" is pinned. A 1E+200 length is refused by the inch bound before its cube
  // overflows a double.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::string> lines = *ReadLines(Fixture(c.file));
    if (c.damage) c.damage(lines);
    Design d;
    const DesignReadResult r = ReadTemplateLines(lines, d, c.two);
    EXPECT_EQ(r.Status, DesignReadStatus::Damaged);
    if (c.reason) {
      EXPECT_EQ(r.Reason, "line " + std::to_string(r.Line) + " holds " + c.reason);
    } else {
      EXPECT_EQ(r.Reason, "the file ends early, at line " + std::to_string(lines.size() + 1));
    }
  }
  Design d;
  // A missing template gives CannotOpen, not Damaged.
  EXPECT_EQ(ReadTemplate(Fixture("model/no-such-template"), d, false).Status, DesignReadStatus::CannotOpen);
}

TEST(JointEnds, ReadersPutTheJointsOnTheirPanelsChines) {
  // A stand-in for the chine evaluation: the chine's number as its height.
  DesignReadOptions o;
  std::vector<std::pair<int, double>> asked;
  o.ChinePointAtX = [&asked](const Design& d, const Chine& c, double x) {
    // The chine's number comes from its place in d.Chines, which holds only while the reader hands
    // over an element of the design's own array.
    int number = static_cast<int>(&c - &d.Chines[0]);
    asked.emplace_back(number, x);
    Point3D p;
    p.X = x;
    p.Y = number;
    p.Z = 0.5;
    p.Flag = -1;
    return p;
  };
  for (const char* name : {"full.pko", "model/full-1.4.pko"}) {
    SCOPED_TRACE(name);
    asked.clear();
    Design d;
    ASSERT_TRUE(ReadDesign(Fixture(name), d, o).ok());
    // Joint 1 lies on panel 3 (chines 3 and 4), joint 2 on panel 4 (4 and 5).
    ASSERT_EQ(asked.size(), 4u);
    EXPECT_EQ(asked[0].first, 3);
    // X is passed in hull lengths, 90 inches over the length 204; the returned point is scaled
    // back, so joint 2's top Y is chine 4 times 204, 816, and its bottom Z 0.5 times 204, 102.
    EXPECT_DOUBLE_EQ(asked[0].second, 90.0 / 204);
    EXPECT_EQ(asked[1].first, 4);
    EXPECT_DOUBLE_EQ(asked[1].second, 92.0 / 204);
    const PuzzleJoint& j = d.PuzzleJoints[2];
    EXPECT_DOUBLE_EQ(j.TopPoint.X, 110);
    EXPECT_DOUBLE_EQ(j.TopPoint.Y, 4 * 204);
    EXPECT_DOUBLE_EQ(j.BottomPoint.Y, 5 * 204);
    EXPECT_DOUBLE_EQ(j.BottomPoint.Z, 0.5 * 204);
    EXPECT_EQ(j.TopPoint.Flag, -1);  // every field comes from the chine's point
  }
}

}  // namespace
}  // namespace plankora
