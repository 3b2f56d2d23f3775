// The design file of a small hand-built design, line by line: every item in
// its order and form, the conditional lines present or absent as the values
// ask. The expected lines are written out here, not produced by the writer.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "model/designfile.h"
#include "runtime/textfile.h"

namespace plankora {
namespace {

// Only X, Y and Z are set; the flag and tag fields stay as a default Point3D holds them, and
// Marked sets them where the joint lines need them.
Point3D P(double x, double y, double z) {
  Point3D p;
  p.X = x;
  p.Y = y;
  p.Z = z;
  return p;
}

// Children gets a leading 0 so the child list is indexed from 1 like the count: {4, 5} becomes {0,
// 4, 5} with NumChildren 2, and {} becomes {0} with NumChildren 0, which the writer gives as a
// count line and no child lines (v6).
Vertex Anchor(Point3D at, std::vector<int> children) {
  Vertex v;
  v.Position = at;
  v.Kind = 0;
  v.NumChildren = static_cast<int>(children.size());
  v.Children = {0};
  v.Children.insert(v.Children.end(), children.begin(), children.end());
  return v;
}

// Kind 1 marks a handle; Parent names its anchor and Opposite the handle across it, so v4 and v5
// name each other and v2, alone on its anchor, names 0.
Vertex Handle(Point3D at, int parent, int smooth, int opposite) {
  Vertex v;
  v.Position = at;
  v.Kind = 1;
  v.Parent = parent;
  v.Smooth = smooth;
  v.Opposite = opposite;
  return v;
}

// The range is stored only for kind 1 (as the range end) and kind 2 (as the range start); a kind 0
// segment drops it, which is why only s2 and s3 have a range line in kLines.
Segment Seg(int start, int startHandle, int endHandle, int end, int kind, int range = 0) {
  Segment s;
  s.StartVertex = start;
  s.StartHandle = startHandle;
  s.EndHandle = endHandle;
  s.EndVertex = end;
  s.Kind = kind;
  if (kind == 1) s.RangeEndVertex = range;
  if (kind == 2) s.RangeStartVertex = range;
  return s;
}

// The four fields are taken in the order the joint lines write them for each point: Flag2, Tag,
// Flag3, Flag.
Point3D Marked(Point3D p, int flag2, int tag, int flag3, int flag) {
  p.Flag2 = flag2;
  p.Tag = tag;
  p.Flag3 = flag3;
  p.Flag = flag;
  return p;
}

// startJoint and endJoint take -1 and -2 besides joint numbers; kLines reads -1 as the plate
// starting at the panel's start and -2 as ending at the panel's end.
Plate MakePlate(int bottomLast, int topLast, int bottomFirst, int topFirst, int selected, int panel, double angle,
                double x, double y, int startJoint, int endJoint) {
  Plate p;
  p.BottomLast = bottomLast;
  p.TopLast = topLast;
  p.BottomFirst = bottomFirst;
  p.TopFirst = topFirst;
  p.Selected = selected;
  p.PanelNo = panel;
  p.Angle = angle;
  p.Position.X = x;
  p.Position.Y = y;
  p.StartJoint = startJoint;
  p.EndJoint = endJoint;
  return p;
}

// Seven vertices: anchors with one, two and no handles, their handles, and a
// vertex of a kind that is neither anchor nor handle.
Design SmallDesign() {
  Design d;
  d.LengthScale = 150.5;
  d.NumVertices = 7;
  // Every record list keeps an unused element 0, so the seven vertices need eight entries;
  // segments, chines, panels, bulkheads, floaters, seats, joints and plates below follow the same
  // rule.
  d.Vertices = {Vertex{},
                Anchor(P(-.25, .1, 0), {2}),
                Handle(P(.05, .09, 1e-7), 1, 1, 0),
                Anchor(P(.5, .02, .12), {4, 5}),
                Handle(P(.4, .02, .12), 3, 0, 5),
                Handle(P(.6, .021, .12), 3, 1, 4),
                Anchor(P(1, .1, 0), {}),
                Vertex{}};
  // A vertex of kind 2 is written as its position, locks and kind with nothing after; s2 still
  // uses it as an end handle and a range vertex.
  d.Vertices[7].Kind = 2;
  d.Vertices[7].Position = P(.3, .3, .3);
  d.Vertices[1].LockX = 1;
  d.Vertices[1].LockZ = 1;
  d.Vertices[6].LockY = 1;

  d.NumSegments = 3;
  // s2 is kind 1 with range end vertex 7 and s3 kind 2 with range start vertex 3, giving the two
  // range lines of the expected text.
  d.Segments = {Segment{}, Seg(1, 2, 4, 3, 0), Seg(3, 5, 7, 6, 1, 7), Seg(1, 2, 5, 6, 2, 3)};

  d.NumChines = 2;
  d.Chines.resize(3);
  d.Chines[1].NumProfileSegments = 2;
  d.Chines[1].ProfileSegments = {0, 1, 2};
  d.Chines[1].NumPlanSegments = 2;
  d.Chines[1].PlanSegments = {0, 1, 2};
  // Chine 1 is kind 0, so its plan list is set but not written: kLines goes straight from its kind
  // line to chine 2.
  d.Chines[1].Kind = 0;
  d.Chines[2].NumProfileSegments = 1;
  d.Chines[2].ProfileSegments = {0, 3};
  d.Chines[2].Kind = 1;
  d.Chines[2].NumPlanSegments = 2;
  d.Chines[2].PlanSegments = {0, 1, 3};

  d.NumPanels = 2;
  d.Panels.resize(3);
  d.Panels[1].TopChine = 2;
  d.Panels[1].BottomChine = 1;
  d.Panels[1].IsHull = 0;
  d.Panels[2].TopChine = 1;
  d.Panels[2].BottomChine = 2;
  d.Panels[2].IsHull = 1;
  // PanelEnds is indexed by end, not by panel: [1] holds the start vertices of panels 1 and 2 (1
  // and 3) and [2] their end vertices (6 and 7), matching the four vertex lines.
  d.PanelEnds[1] = {0, 1, 3};
  d.PanelEnds[2] = {0, 6, 7};

  d.NumStations = 60;
  // Indexed from 1: paddler 1 weighs 190 and paddler 2 nothing.
  d.PaddlerWeights = {0, 190, 0};
  d.CargoWeight = 30;
  d.MaterialWeightPerSquareFoot = .25;
  d.WaterLevel = 4.5;
  d.StitchLength = 4;
  d.ReservedDesignValue = -3;

  d.NumCockpits = 0;
  d.Cockpits[1].DistanceBetweenCockpits = 60;

  d.NumBulkheads = 1;
  d.Bulkheads.resize(2);
  d.Bulkheads[1].X = .4;

  d.NumFloaters = 1;
  d.Floaters.resize(2);
  d.Floaters[1].VertexId = 3;
  d.Floaters[1].ChineIndex = 2;

  d.GunnelChine = 1;
  // Element 0 is unused: the bow end is vertex 1 and the stern end vertex 6.
  d.EndVertices = {0, 1, 6};
  d.CompartmentsEnabled = 1;

  d.HasBowTransom = 1;
  d.BowTransomTop = P(0, .1, 0);
  d.BowTransomHandle = P(-.02, 0, 0);
  d.NumBowTransomVertices = 2;
  d.BowTransomVertices = {3, 1, 0};
  d.HasSternTransom = 0;

  d.HasBowCompartment = 2;  // anything but 1 is off
  // This position is not written, since the compartment is off; reading back gives
  // HasBowCompartment 0.
  d.BowCompartment.Position.X = 11;
  d.HasSternCompartment = 1;
  d.SternCompartment.Position.X = 150;
  d.SternCompartment.Position.Y = 10;

  d.NumSeats = 1;
  d.Seats.resize(2);
  d.Seats[1].Position.X = 70;
  d.Seats[1].Position.Y = 2;
  d.Seats[1].Length = 12;

  d.RebuildPlates = 0;

  d.NumJoints = 1;
  // Panel 1 has no joints and an empty list, written as an empty line; panel 2 lists joint 1 as
  // bare text with no padding spaces.
  d.PanelJointCounts = {0, 0, 1};
  d.PanelJointLists = {"", "", "1"};
  d.PuzzleJoints.resize(2);
  PuzzleJoint& j = d.PuzzleJoints[1];
  j.BottomIndex = 5;
  // Each marked point is written as its four marks, then X, Y, Z; the bottom point follows
  // BottomIndex and the top point TopIndex.
  j.BottomPoint = Marked(P(91, 2, 8), -1, 3, 0, -1);
  j.TopX = 90;
  j.BottomX = 91.5;
  j.Flag = 0;
  j.Repositioned = -1;
  j.Reserved3 = 7;
  j.Reserved1 = 8;
  j.Reserved4 = 9;
  j.Panel = 2;
  j.Reserved2 = 10;
  j.TopIndex = 11;
  j.TopPoint = Marked(P(90, 6, 9), 0, 4, -1, 0);
  // One piece, whose points the writer gives in the order P3, P2, P0, P1, then its length.
  j.NumSegments = 1;
  j.Segments.resize(2);
  j.Segments[1].P0 = Marked(P(0, 1, 0), 0, 20, 0, 0);
  j.Segments[1].P1 = Marked(P(.75, 2, 0), 0, 21, 0, -1);
  j.Segments[1].P2 = Marked(P(-.75, 3, 0), -1, 22, 0, 0);
  j.Segments[1].P3 = Marked(P(0, 4, 0), 0, 23, -1, 0);
  j.Segments[1].Length = 3.4;

  d.NumPlates = 1;
  // Each plate has a mirror record written straight after it, with the same field order.
  d.Plates = {Plate{}, MakePlate(1, 2, 3, 4, -1, 2, 1.5, 15, 10, -1, 1)};
  d.MirrorPlates = {Plate{}, MakePlate(5, 6, 7, 8, 0, 2, -90, 25, 20.25, 1, -2)};
  return d;
}

using Lines = std::vector<std::pair<std::string, std::string>>;  // the line, what it holds

// Each pair is the exact line text and what it holds. Numbers carry a trailing space and a leading
// space unless negative, drop the zero before a decimal point (.25) and take exponent form when
// small (1E-07); the version and joint lists are bare text.
const Lines kLines = {
    {"1.4.1", "1.1 version"},
    {" 150.5 ", "2.1 length"},
    {" 7 ", "3.0 vertex count"},
    {"-.25 ", "v1 X"}, {" .1 ", "v1 Y"}, {" 0 ", "v1 Z"},
    {" 1 ", "v1 lock X"}, {" 0 ", "v1 lock Y"}, {" 1 ", "v1 lock Z"},
    {" 0 ", "v1 kind anchor"}, {" 1 ", "v1 child count"}, {" 2 ", "v1 child 1"},
    {" .05 ", "v2 X"}, {" .09 ", "v2 Y"}, {" 1E-07 ", "v2 Z"},
    {" 0 ", "v2 lock X"}, {" 0 ", "v2 lock Y"}, {" 0 ", "v2 lock Z"},
    {" 1 ", "v2 kind handle"}, {" 1 ", "v2 parent"}, {" 1 ", "v2 smooth"}, {" 0 ", "v2 opposite"},
    {" .5 ", "v3 X"}, {" .02 ", "v3 Y"}, {" .12 ", "v3 Z"},
    {" 0 ", "v3 lock X"}, {" 0 ", "v3 lock Y"}, {" 0 ", "v3 lock Z"},
    {" 0 ", "v3 kind anchor"}, {" 2 ", "v3 child count"}, {" 4 ", "v3 child 1"}, {" 5 ", "v3 child 2"},
    {" .4 ", "v4 X"}, {" .02 ", "v4 Y"}, {" .12 ", "v4 Z"},
    {" 0 ", "v4 lock X"}, {" 0 ", "v4 lock Y"}, {" 0 ", "v4 lock Z"},
    {" 1 ", "v4 kind handle"}, {" 3 ", "v4 parent"}, {" 0 ", "v4 smooth"}, {" 5 ", "v4 opposite"},
    {" .6 ", "v5 X"}, {" .021 ", "v5 Y"}, {" .12 ", "v5 Z"},
    {" 0 ", "v5 lock X"}, {" 0 ", "v5 lock Y"}, {" 0 ", "v5 lock Z"},
    {" 1 ", "v5 kind handle"}, {" 3 ", "v5 parent"}, {" 1 ", "v5 smooth"}, {" 4 ", "v5 opposite"},
    {" 1 ", "v6 X"}, {" .1 ", "v6 Y"}, {" 0 ", "v6 Z"},
    {" 0 ", "v6 lock X"}, {" 1 ", "v6 lock Y"}, {" 0 ", "v6 lock Z"},
    {" 0 ", "v6 kind anchor"}, {" 0 ", "v6 child count, no child lines"},
    {" .3 ", "v7 X"}, {" .3 ", "v7 Y"}, {" .3 ", "v7 Z"},
    {" 0 ", "v7 lock X"}, {" 0 ", "v7 lock Y"}, {" 0 ", "v7 lock Z"},
    {" 2 ", "v7 kind 2, nothing after it"},
    {" 3 ", "4.0 segment count"},
    {" 1 ", "s1 start vertex"}, {" 2 ", "s1 start handle"}, {" 4 ", "s1 end handle"}, {" 3 ", "s1 end vertex"},
    {" 0 ", "s1 kind 0"},
    {" 3 ", "s2 start vertex"}, {" 5 ", "s2 start handle"}, {" 7 ", "s2 end handle"}, {" 6 ", "s2 end vertex"},
    {" 1 ", "s2 kind 1"}, {" 7 ", "s2 range end vertex"},
    {" 1 ", "s3 start vertex"}, {" 2 ", "s3 start handle"}, {" 5 ", "s3 end handle"}, {" 6 ", "s3 end vertex"},
    {" 2 ", "s3 kind 2"}, {" 3 ", "s3 range start vertex"},
    {" 2 ", "5.0 chine count"},
    {" 2 ", "c1 profile count"}, {" 1 ", "c1 profile 1"}, {" 2 ", "c1 profile 2"}, {" 0 ", "c1 kind 0, no plan lines"},
    {" 1 ", "c2 profile count"}, {" 3 ", "c2 profile 1"}, {" 1 ", "c2 kind 1"},
    {" 2 ", "c2 plan count"}, {" 1 ", "c2 plan 1"}, {" 3 ", "c2 plan 2"},
    {" 2 ", "6.0 panel count"},
    {" 2 ", "p1 top chine"}, {" 1 ", "p1 bottom chine"}, {" 1 ", "p2 top chine"}, {" 2 ", "p2 bottom chine"},
    {" 1 ", "p1 start vertex"}, {" 6 ", "p1 end vertex"}, {" 3 ", "p2 start vertex"}, {" 7 ", "p2 end vertex"},
    {" 0 ", "p1 deck"}, {" 1 ", "p2 hull"},
    {" 60 ", "7.1 stations"},
    {" 190 ", "8.1 paddler 1"}, {" 0 ", "8.2 paddler 2"}, {" 30 ", "8.3 cargo"}, {" .25 ", "8.4 material"},
    {" 4.5 ", "8.5 water level"}, {" 4 ", "8.6 stitches"}, {"-3 ", "8.7 reserved"},
    {" 0 ", "9.0 no cockpit"}, {" 60 ", "9.6 distance between cockpits, always"},
    {" 1 ", "10.0 bulkhead count"}, {" .4 ", "10.1 bulkhead X"},
    {" 1 ", "11.0 floater count"}, {" 3 ", "f1 vertex"}, {" 2 ", "f1 chine"},
    {" 1 ", "12.1 gunnel chine"}, {" 1 ", "12.2 bow end"}, {" 6 ", "12.3 stern end"}, {" 1 ", "12.4 compartments"},
    {" 1 ", "13.0 bow transom"},
    {" 0 ", "13.1 top X"}, {" .1 ", "13.2 top Y"}, {" 0 ", "13.3 top Z"},
    {"-.02 ", "13.4 handle X"}, {" 0 ", "13.5 handle Y"}, {" 0 ", "13.6 handle Z"},
    {" 2 ", "13.7 transom vertex count"}, {" 3 ", "13.8 element 0"}, {" 1 ", "13.8 element 1"},
    {" 0 ", "14.0 no stern transom"},
    {" 0 ", "15.1 bow compartment 2 written as off, no position"},
    {" 1 ", "15.4 stern compartment"}, {" 150 ", "15.5 X"}, {" 10 ", "15.6 Y"},
    {" 1 ", "16.0 seat count"}, {" 70 ", "seat X"}, {" 2 ", "seat Y"}, {" 12 ", "seat length"},
    {" 0 ", "17.1 plates kept"},
    {" 1 ", "18.0 joint count"},
    {" 0 ", "panel 1 joint count"}, {"", "panel 1 joint list, empty"},
    {" 1 ", "panel 2 joint count"}, {"1", "panel 2 joint list"},
    {" 5 ", "J1 bottom index"}, {"-1 ", "J2 bottom Flag2"}, {" 3 ", "J3 bottom Tag"}, {" 0 ", "J4 bottom Flag3"},
    {"-1 ", "J5 bottom Flag"}, {" 91 ", "J6 bottom X"}, {" 2 ", "J7 bottom Y"}, {" 8 ", "J8 bottom Z"},
    {" 90 ", "J9 top X along the hull"}, {" 91.5 ", "J10 bottom X along the hull"},
    {" 0 ", "J11 flag"}, {"-1 ", "J12 repositioned"}, {" 7 ", "J13 Reserved3"}, {" 8 ", "J14 Reserved1"}, {" 9 ", "J15 Reserved4"},
    {" 2 ", "J16 panel"}, {" 10 ", "J17 Reserved2"}, {" 11 ", "J18 top index"},
    {" 0 ", "J19 top Flag2"}, {" 4 ", "J20 top Tag"}, {"-1 ", "J21 top Flag3"}, {" 0 ", "J22 top Flag"},
    {" 90 ", "J23 top X"}, {" 6 ", "J24 top Y"}, {" 9 ", "J25 top Z"}, {" 1 ", "J26 piece count"},
    {" 0 ", "P3 Flag2"}, {" 23 ", "P3 Tag"}, {"-1 ", "P3 Flag3"}, {" 0 ", "P3 Flag"},
    {" 0 ", "P3 X"}, {" 4 ", "P3 Y"}, {" 0 ", "P3 Z"},
    {"-1 ", "P2 Flag2"}, {" 22 ", "P2 Tag"}, {" 0 ", "P2 Flag3"}, {" 0 ", "P2 Flag"},
    {"-.75 ", "P2 X"}, {" 3 ", "P2 Y"}, {" 0 ", "P2 Z"},
    {" 0 ", "P0 Flag2"}, {" 20 ", "P0 Tag"}, {" 0 ", "P0 Flag3"}, {" 0 ", "P0 Flag"},
    {" 0 ", "P0 X"}, {" 1 ", "P0 Y"}, {" 0 ", "P0 Z"},
    {" 0 ", "P1 Flag2"}, {" 21 ", "P1 Tag"}, {" 0 ", "P1 Flag3"}, {"-1 ", "P1 Flag"},
    {" .75 ", "P1 X"}, {" 2 ", "P1 Y"}, {" 0 ", "P1 Z"},
    {" 3.4 ", "piece length"},
    {" 1 ", "19.0 plate count"},
    {" 1 ", "plate bottom last"}, {" 2 ", "plate top last"}, {" 3 ", "plate bottom first"},
    {" 4 ", "plate top first"}, {"-1 ", "plate selected"}, {" 2 ", "plate panel"}, {" 1.5 ", "plate angle"},
    {" 0 ", "plate place selected"}, {" 15 ", "plate X"}, {" 10 ", "plate Y"},
    {"-1 ", "plate starts at the panel's start"}, {" 1 ", "plate ends at joint 1"},
    {" 5 ", "mirror bottom last"}, {" 6 ", "mirror top last"}, {" 7 ", "mirror bottom first"},
    {" 8 ", "mirror top first"}, {" 0 ", "mirror selected"}, {" 2 ", "mirror panel"}, {"-90 ", "mirror angle"},
    {" 0 ", "mirror place selected"}, {" 25 ", "mirror X"}, {" 20.25 ", "mirror Y"},
    {" 1 ", "mirror starts at joint 1"}, {"-2 ", "mirror ends at the panel's end"},
};

void ExpectLines(const std::string& text, const Lines& expected) {
  // The last line must end in CR LF as well, not only those between lines.
  ASSERT_EQ(text.substr(text.size() - 2), "\r\n");
  std::vector<std::string> got = SplitLines(text);
  // Lines are compared up to the shorter count, so an extra or missing line still lets every other
  // line be checked before the count test reports it.
  for (size_t i = 0; i < std::min(got.size(), expected.size()); ++i)
    EXPECT_EQ(got[i], expected[i].first) << "line " << i + 1 << ", " << expected[i].second;
  EXPECT_EQ(got.size(), expected.size());
  // Every line ends in CR LF, nothing else.
  size_t crlf = 0;
  // Each search resumes past the pair just found, so the count equals the number of CR LF pairs;
  // it must match the line count.
  for (size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at + 2)) ++crlf;
  EXPECT_EQ(crlf, expected.size());
}

TEST(DesignFileLines, EveryItemInItsOrderAndForm) {
  // Compares the writer's text for SmallDesign against the hand-written table.
  ExpectLines(WriteDesignText(SmallDesign(), DesignFileForm::V141), kLines);
}

TEST(DesignFileLines, ReadBackTheSmallDesignWritesTheSameLines) {
  const std::string text = WriteDesignText(SmallDesign(), DesignFileForm::V141);
  DesignReadOptions asStored;
  // Load defaults are off so the values come back as stored and the rewrite can match byte for
  // byte.
  asStored.ApplyLoadDefaults = false;
  Design back;
  // The checks below pick the edge cases: the kind 2 vertex, a childless anchor, the empty joint
  // list, the transom list read from element 0, and the bow compartment that was written as off.
  DesignReadResult r = ReadDesignText(text, back, asStored);
  ASSERT_TRUE(r.ok()) << r.Reason;
  EXPECT_EQ(back.Vertices[7].Kind, 2);
  EXPECT_EQ(back.Vertices[6].NumChildren, 0);
  EXPECT_EQ(back.PanelJointLists[1], "");
  EXPECT_EQ(back.BowTransomVertices[0], 3);
  EXPECT_EQ(back.HasBowCompartment, 0);
  EXPECT_EQ(WriteDesignText(back, DesignFileForm::V141), text);
}

// The "1.5" form: the same lines with two more after every vertex and every
// segment, and the kayak block's flag line at the end.
TEST(DesignFileLines, KayakFormAddsBindingLinesAfterEachRecord) {
  // Each vertex gets curve 10 + v and each segment 20 + s, so each inserted line shows which
  // record it belongs to.
  Design d = SmallDesign();
  for (int v = 1; v <= d.NumVertices; ++v) {
    d.Vertices[v].YakCurve = 10 + v;
    // The side alternates with the vertex number: odd vertices 1, even 0, as the bindings table
    // expects.
    d.Vertices[v].YakSide = v % 2;
  }
  // Segments have no side set here, so their side line is expected as 0.
  for (int s = 1; s <= d.NumSegments; ++s) d.Segments[s].YakCurve = 20 + s;
  Lines expected = kLines;
  expected[0].first = "1.5";
  // After the last line of each record (counted from the top of kLines).
  const struct {
    const char* afterWhat;
    // curve and side are the two values expected on the lines inserted after the named line.
    int curve, side;
  } bindings[] = {
      {"v1 child 1", 11, 1}, {"v2 opposite", 12, 0}, {"v3 child 2", 13, 1},
      {"v4 opposite", 14, 0}, {"v5 opposite", 15, 1}, {"v6 child count, no child lines", 16, 0},
      {"v7 kind 2, nothing after it", 17, 1}, {"s1 kind 0", 21, 0}, {"s2 range end vertex", 22, 0},
      {"s3 range start vertex", 23, 0},
  };
  for (const auto& b : bindings) {
    // Records are found by their last line's description, which is unique; the inserted
    // descriptions never equal a searched one.
    auto at = std::find_if(expected.begin(), expected.end(), [&](const auto& l) { return l.second == b.afterWhat; });
    ASSERT_NE(at, expected.end()) << b.afterWhat;
    // insert returns the new curve line, so the side line goes right after it and not before.
    at = expected.insert(at + 1, {" " + std::to_string(b.curve) + " ", std::string("curve after ") + b.afterWhat});
    expected.insert(at + 1, {" " + std::to_string(b.side) + " ", std::string("side after ") + b.afterWhat});
  }
  expected.push_back({" 0 ", "20.1 no imported kayak"});
  ExpectLines(WriteDesignText(d, DesignFileForm::V15), expected);
}

}  // namespace
}  // namespace plankora
