// Puzzle joints: placing and removing joints, the editor's opening, the
// shape operations, the joint shape file and the editor's mouse editing.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>

#include "geometry/bezier.h"
#include "geometry/chines.h"
#include "geometry/vectors.h"
#include "plans/joints.h"
#include "views/editing.h"
#include "views/undoredo.h"
#include "plans_hulls.h"
#include "runtime/textfile.h"
#include "../scratch_dir.h"

namespace plankora {
namespace {

using namespace planshulls;

Point3D XY(double x, double y) {
  Point3D p;
  p.X = x;
  p.Y = y;
  return p;
}

// A joint from its control points: P0, then P1, P2, P3 of every piece.
PuzzleJoint Curve(const std::vector<Point3D>& pts) {
  PuzzleJoint j;
  j.NumSegments = static_cast<int>(pts.size() - 1) / 3;
  j.Segments.assign(j.NumSegments + 1, JointSegment{});
  for (int i = 1; i <= j.NumSegments; ++i) {
    JointSegment& s = j.Segments[i];
    s.P0 = pts[3 * (i - 1)];
    s.P1 = pts[3 * (i - 1) + 1];
    s.P2 = pts[3 * (i - 1) + 2];
    s.P3 = pts[3 * i];
    s.Length = BezierLength(s.P0, s.P1, s.P2, s.P3, 0, 1);
  }
  return j;
}

// Control points in chain order.
std::vector<Point3D> Points(const PuzzleJoint& j) {
  std::vector<Point3D> out{j.Segments[1].P0};
  for (int i = 1; i <= j.NumSegments; ++i)
    for (const Point3D* p : {&j.Segments[i].P1, &j.Segments[i].P2, &j.Segments[i].P3}) out.push_back(*p);
  return out;
}

void ExpectSameCurve(const PuzzleJoint& a, const PuzzleJoint& b, double tol, const std::string& what) {
  SCOPED_TRACE(what);
  ASSERT_EQ(a.NumSegments, b.NumSegments);
  const std::vector<Point3D> pa = Points(a), pb = Points(b);
  for (size_t k = 0; k < pa.size(); ++k) {
    EXPECT_NEAR(pa[k].X, pb[k].X, tol) << k;
    EXPECT_NEAR(pa[k].Y, pb[k].Y, tol) << k;
  }
  for (int i = 1; i < a.NumSegments; ++i) {
    EXPECT_EQ(a.Segments[i].P3.X, a.Segments[i + 1].P0.X) << "chain at " << i;
    EXPECT_EQ(a.Segments[i].P3.Y, a.Segments[i + 1].P0.Y) << "chain at " << i;
  }
}

// A wavy three-piece joint from (1, 1) to (9, 1).
PuzzleJoint Wavy() {
  return Curve({XY(1, 1), XY(2, 3), XY(3, 3), XY(4, 1), XY(5, -1), XY(5.5, 2), XY(6, 1.5), XY(7, 1),
                XY(8, 0.2), XY(9, 1)});
}

// --- placement ------------------------------------------------------------------

// Two side panels of the cylinder hull: 200 inches, ends at X 0 and 1.
Design TwoPanels() {
  Design d = Blank(200, 30);
  int a1, b1, a2, b2, a3, b3;
  PlaneChine(d, 0, 0.08, 0.01, 0.06, &a1, &b1);
  PlaneChine(d, 0, 0.04, 0.01, 0.06, &a2, &b2);
  PlaneChine(d, 0, 0, 0.01, 0.06, &a3, &b3);
  d.Vertices[a2].Position.X = 0.1;  // panel 2 starts 20 inches in
  AddPanel(d, 1, a1, b1);
  AddPanel(d, 2, a2, b2);
  return d;
}

// The slider range is in inches on the 200-inch hull: panel 2's first vertex was moved to X 0.1,
// so its range starts at 0.1 × 200 = 20 and its centred value is (20 + 200) / 2 = 110.
TEST(JointPlacement, AddJointMakesAStraightJointOnTheChosenPanel) {
  Design d = TwoPanels();
  EXPECT_EQ(JointSliderRangeFor(d, 1).Min, 0);
  EXPECT_EQ(JointSliderRangeFor(d, 1).Max, 200);
  EXPECT_EQ(JointSliderRangeFor(d, 2).Min, 20);
  EXPECT_EQ(CentredSliderValue(JointSliderRangeFor(d, 2)), 110);
  // Stale per-panel counts and lists and a cleared RebuildPlates are set first, so the checks
  // below can see AddJoint empty the lists and ask for the plates to be rebuilt.
  d.PanelJointCounts = {0, 4, 4};
  d.PanelJointLists = {"", " 9", " 9"};
  d.RebuildPlates = 0;
  d.SelectedJointPanel = 2;
  // AddJoint returns the new joint's 1-based index and selects it, so the second call gives 2.
  ASSERT_EQ(AddJoint(d, 60, 70), 1);
  ASSERT_EQ(AddJoint(d, 100, 110), 2);
  const PuzzleJoint& j = d.PuzzleJoints[2];
  EXPECT_EQ(d.NumJoints, 2);
  EXPECT_EQ(d.SelectedJoint, 2);
  EXPECT_EQ(j.Panel, 2);
  EXPECT_EQ(j.TopX, 100);
  EXPECT_EQ(j.BottomX, 110);
  EXPECT_EQ(j.Flag, -1);
  EXPECT_EQ(j.Repositioned, 0);
  // A new joint has one piece whose control points are left at zero; they are only laid out when
  // the editor opens, as JointEditorOpening shows.
  EXPECT_EQ(j.NumSegments, 1);
  ASSERT_EQ(j.Segments.size(), 2u);
  EXPECT_EQ(j.Segments[1].P3.X, 0);
  // Positions are fractions of the 200-inch length: TopX 100 is 0.5 on panel 2's top chine and
  // BottomX 110 is 0.55 on its bottom chine, and the stored points are those intersections scaled
  // back by 200.
  const Point3D top = IntersectChineAtX(d, d.Chines[2], 0.5), bottom = IntersectChineAtX(d, d.Chines[3], 0.55);
  EXPECT_DOUBLE_EQ(j.TopPoint.Y, top.Y * 200);
  EXPECT_DOUBLE_EQ(j.TopPoint.Z, top.Z * 200);
  EXPECT_DOUBLE_EQ(j.BottomPoint.X, bottom.X * 200);
  EXPECT_EQ(d.RebuildPlates, -1);
  EXPECT_EQ(d.DesignModified, -1);
  EXPECT_EQ(d.PanelJointCounts, std::vector<int>(3, 0));
  EXPECT_EQ(d.PanelJointLists, std::vector<std::string>(3, ""));
  // Adding a joint leaves four plates, held from index 1, so the plate vectors have five entries.
  EXPECT_EQ(d.NumPlates, 4);
  EXPECT_EQ(d.Plates.size(), 5u);
  EXPECT_EQ(d.MirrorPlates.size(), 5u);

  // A chosen panel of 0 means no panel, so AddJoint returns 0 and adds nothing.
  d.SelectedJointPanel = 0;
  EXPECT_EQ(AddJoint(d, 1, 2), 0) << "no panel chosen";
  EXPECT_EQ(d.NumJoints, 2);
}

TEST(JointPlacement, RemovingAJointShiftsTheLaterOnesAndSelectsTheOneBeforeOnItsPanel) {
  Design d = TwoPanels();
  // Joint 1 goes on panel 1 at 40 inches and joints 2 to 4 on panel 2 at 50, 60 and 70 inches.
  for (int k = 1; k <= 4; ++k) {
    d.SelectedJointPanel = k == 1 ? 1 : 2;
    AddJoint(d, 30 + 10 * k, 30 + 10 * k);
  }
  // Joint 3 gets a distinctive shape and TopX 77, so the removal can be traced by where that shape
  // and TopX end up.
  d.PuzzleJoints[3] = Wavy();
  d.PuzzleJoints[3].Panel = 2;
  d.PuzzleJoints[3].TopX = 77;
  d.PuzzleJoints[3].Repositioned = -1;
  d.SelectedJoint = 2;
  d.SelectedJointPanel = 2;
  d.DesignModified = 0;
  d.RebuildPlates = 0;
  // Removing joint 2 moves joint 3 down to slot 2 with its shape and Repositioned flag intact, and
  // joint 4 (TopX 70) to slot 3; the vector keeps its unused slot 0.
  ASSERT_TRUE(RemoveSelectedJoint(d));
  EXPECT_EQ(d.NumJoints, 3);
  EXPECT_EQ(d.PuzzleJoints.size(), 4u);
  EXPECT_EQ(d.PuzzleJoints[2].TopX, 77);
  EXPECT_EQ(d.PuzzleJoints[2].Repositioned, -1);
  ExpectSameCurve(d.PuzzleJoints[2], Wavy(), 0, "joint 3 moved down whole");
  EXPECT_EQ(d.PuzzleJoints[3].TopX, 70);
  EXPECT_EQ(d.RebuildPlates, -1);
  EXPECT_EQ(d.DesignModified, -1);
  // Joint 1 lies on panel 1: the chosen panel follows it.
  EXPECT_EQ(d.SelectedJoint, 1);
  EXPECT_EQ(d.SelectedJointPanel, 1);

  // With no joint before joint 1 the selection drops to 0, and a removal with nothing selected
  // returns false and leaves the count at 2.
  d.SelectedJoint = 1;
  ASSERT_TRUE(RemoveSelectedJoint(d));
  EXPECT_EQ(d.SelectedJoint, 0);
  d.SelectedJoint = 0;
  EXPECT_FALSE(RemoveSelectedJoint(d));
  EXPECT_EQ(d.NumJoints, 2);
}

TEST(JointPlacement, MovingTheSelectedJointRecomputesItsPointsAndMarksIt) {
  Design d = TwoPanels();
  d.SelectedJointPanel = 1;
  AddJoint(d, 50, 50);
  d.DesignModified = 0;
  d.SelectedJoint = 0;
  // With no joint selected the move is refused and DesignModified is not touched.
  EXPECT_FALSE(MoveSelectedJoint(d, 80, 90));
  EXPECT_EQ(d.DesignModified, 0);
  d.SelectedJoint = 1;
  ASSERT_TRUE(MoveSelectedJoint(d, 80, 90));
  const PuzzleJoint& j = d.PuzzleJoints[1];
  EXPECT_EQ(j.TopX, 80);
  EXPECT_EQ(j.BottomX, 90);
  EXPECT_EQ(j.Repositioned, -1);
  EXPECT_EQ(j.Flag, -1);
  // BottomX 90 inches is the fraction 0.45 on the chine, so the recomputed bottom point's X comes
  // back as 0.45 × 200 = 90.
  EXPECT_DOUBLE_EQ(j.BottomPoint.X, 90);
  EXPECT_EQ(d.DesignModified, -1);

  // The pending joint is placed on the chosen panel (1 here), with its end points at the two inch
  // positions given.
  UpdatePendingJoint(d, 12, 14);
  EXPECT_EQ(d.PendingJoint.Panel, 1);
  EXPECT_DOUBLE_EQ(d.PendingJoint.TopPoint.X, 12);
  EXPECT_DOUBLE_EQ(d.PendingJoint.BottomPoint.X, 14);

  // The refit after hull edits.
  d.Vertices[d.Segments[1].StartHandle].Position.Z = 0.3;
  d.PuzzleJoints[1].Repositioned = 0;
  const double before = d.PuzzleJoints[1].TopPoint.Z;
  RefitJointsToChines(d);
  EXPECT_NE(d.PuzzleJoints[1].TopPoint.Z, before);
  EXPECT_EQ(d.PuzzleJoints[1].Repositioned, -1);
}

TEST(JointPlacement, AddedAndShapedJointsSaveAndReopenAsTheyWere) {
  // The design file round trip runs on a real design: a joint is added on panel 3 and then given a
  // four-piece, flipped shape, so every control point is stored.
  Design d;
  ASSERT_TRUE(OpenFixture("full.pko", d));
  d.SelectedJointPanel = 3;
  const int j = AddJoint(d, 90, 96);
  ASSERT_GT(j, 0);
  PuzzleJoint& J = d.PuzzleJoints[j];
  J.Flag = 0;
  // The lambda copies only placement fields into the wavy shape; the control points and the piece
  // count come from Wavy.
  J = [&] {
    PuzzleJoint shaped = Wavy();
    shaped.TopX = J.TopX;
    shaped.BottomX = J.BottomX;
    shaped.Panel = J.Panel;
    shaped.TopPoint = J.TopPoint;
    shaped.BottomPoint = J.BottomPoint;
    return shaped;
  }();
  // Splitting piece 2 at 0.4 gives four pieces, and the flip moves the inner points off the wavy
  // shape's own values.
  SplitJointSegment(J, 2, 0.4);
  FlipJoint(J);
  Design back;
  DesignReadOptions o;
  // The reader needs this callback to put each joint's end points back on its chines.
  o.ChinePointAtX = [](const Design& x, const Chine& c, double at) { return IntersectChineAtX(x, c, at); };
  ASSERT_TRUE(ReadDesignText(WriteDesignText(d), back, o).ok());
  ASSERT_EQ(back.NumJoints, d.NumJoints);
  const PuzzleJoint& B = back.PuzzleJoints[j];
  EXPECT_EQ(B.Panel, 3);
  EXPECT_EQ(B.TopX, 90);
  EXPECT_EQ(B.BottomX, 96);
  EXPECT_EQ(B.Flag, 0);
  // The shape has to come back within 1e-12 after the text round trip.
  ExpectSameCurve(B, J, 1e-12, "shape through the design file");
  EXPECT_NEAR(B.TopPoint.Z, J.TopPoint.Z, 1e-12);
}

TEST(JointPlacement, ArrowKeyNudgesOfAChineVertexCarryTheJointsAlong) {
  Design d;
  ASSERT_TRUE(OpenFixture("full.pko", d));
  d.SelectedJointPanel = 3;
  const int j = AddJoint(d, 100, 100);
  const Chine& top = d.Chines[d.Panels[3].TopChine];
  // The anchor that ends the top chine's profile segment holding X = 100 inches.
  int v = 0;
  for (int i = 1; i <= top.NumProfileSegments && v == 0; ++i) {
    const int e = d.Segments[top.ProfileSegments[i]].EndVertex;
    if (d.Vertices[e].Position.X * d.LengthScale > 100) v = e;
  }
  ASSERT_GT(v, 0);
  const Point3D before = d.PuzzleJoints[j].TopPoint;
  d.SelectedVertex = v;
  UndoRing ring;
  // Five key-down nudges and one key-up with an undo ring move the selected vertex; the joint is
  // checked only after the key-up.
  for (int k = 0; k < 5; ++k) NudgeKeyDown(d, 1, kKeyUp);
  NudgeKeyUp(d, ring, 1, kKeyUp);
  const PuzzleJoint& J = d.PuzzleJoints[j];
  // TopX stays at 100 inches, so the expected top point is the fresh intersection of the reshaped
  // chine at 100 / LengthScale, scaled back to inches.
  const Point3D now = IntersectChineAtX(d, top, 100 / d.LengthScale);
  EXPECT_NE(J.TopPoint.Y, before.Y);
  EXPECT_DOUBLE_EQ(J.TopPoint.Y, now.Y * d.LengthScale);
  EXPECT_EQ(J.TopX, 100);
  EXPECT_EQ(J.Repositioned, -1);
}

// --- joints in the design file -------------------------------------------------------

// The whole file, byte for byte.
std::string Slurp(const std::filesystem::path& path) {
  // The file is read in binary so its CRLF line ends are kept for the byte comparison.
  std::ifstream in(path, std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// Read as File > Open reads: load defaults, joints' ends on their chines.
DesignReadOptions AsOpened() {
  DesignReadOptions o;
  // This is the same chine callback as the round-trip test above, so loaded joints get their end
  // points on their chines.
  o.ChinePointAtX = [](const Design& d, const Chine& c, double x) { return IntersectChineAtX(d, c, x); };
  return o;
}

// joints.pko: the 4-panel template with joints 1 and 3 on panel 2 and joint 2
// on panel 3 (one split, one flipped), developed and saved with its plates.
// Opened and saved again without an edit it is the same file, so its
// per-panel joint lists stay as the development left them.
TEST(JointFiles, AReopenedDesignWithJointsSavesTheSameBytes) {
  const std::string file = Slurp(kFixtures / "joints.pko");
  Design d;
  ASSERT_TRUE(ReadDesignText(file, d, AsOpened()).ok());
  ASSERT_EQ(d.NumJoints, 3);
  // Each list holds the joint numbers of one panel, every number preceded by a blank; index 0 is
  // unused and panels 1 to 4 follow.
  EXPECT_EQ(d.PanelJointLists, (std::vector<std::string>{"", "", " 1 3", " 2", ""}));
  EXPECT_EQ(d.PanelJointCounts, (std::vector<int>{0, 0, 2, 1, 0}));
  // Written in the V141 form, the design must reproduce the fixture byte for byte.
  EXPECT_EQ(WriteDesignText(d, DesignFileForm::V141), file);
}

// Lists that do not fit the file's joints are not kept: the next development
// builds them again, and until then every panel's list is empty.
TEST(JointFiles, ListsThatDoNotFitTheJointsAreEmptiedAtLoad) {
  const std::string file = Slurp(kFixtures / "joints.pko");
  // In the fixture these are panel 2's count " 2 " and list " 1 3", then panel 3's count " 1 " and
  // list " 2", each line ending in CRLF.
  const std::string stored = "\r\n 2 \r\n 1 3\r\n 1 \r\n 2\r\n";
  const size_t at = file.find(stored);
  ASSERT_NE(at, std::string::npos);
  struct Case {
    const char* what;
    const char* lists;  // the count and list lines of panels 2 and 3
  } cases[] = {
      {"a joint that is not there", "\r\n 2 \r\n 1 4\r\n 1 \r\n 2\r\n"},
      {"a joint of another panel", "\r\n 2 \r\n 1 2\r\n 1 \r\n 3\r\n"},
      {"a joint twice", "\r\n 2 \r\n 1 1\r\n 1 \r\n 2\r\n"},
      {"a count that disagrees", "\r\n 1 \r\n 1 3\r\n 1 \r\n 2\r\n"},
      {"no blanks between the numbers", "\r\n 2 \r\n1,3\r\n 1 \r\n 2\r\n"},
  };
  // Each case replaces exactly that run and must still load: the three joints stay, and all five
  // list and count entries come back empty.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string text = file;
    text.replace(at, stored.size(), c.lists);
    Design d;
    ASSERT_TRUE(ReadDesignText(text, d, AsOpened()).ok());
    EXPECT_EQ(d.NumJoints, 3);
    EXPECT_EQ(d.PanelJointLists, (std::vector<std::string>(5)));
    EXPECT_EQ(d.PanelJointCounts, (std::vector<int>(5)));
  }
}

// --- the editor's opening ---------------------------------------------------------

// Panel 1 developed with a top line along Y = 0 and a bottom line along Y = 10.
Design Developed() {
  // Only panel 1 is filled, from index 1: point i of the top line is (10(i − 1), 0) and of the
  // bottom line (10(i − 1), 10), so index 3 is X 20 and index 5 is X 40.
  Design d;
  d.NumPanels = 1;
  d.DevelopedPanels.resize(2);
  DevelopedPanel& dp = d.DevelopedPanels[1];
  dp.NumTopPoints = dp.NumBottomPoints = 11;
  dp.TopLine.resize(12);
  dp.BottomLine.resize(12);
  for (int i = 1; i <= 11; ++i) {
    dp.TopLine[i] = XY(10 * (i - 1), 0);
    dp.BottomLine[i] = XY(10 * (i - 1), 10);
  }
  return d;
}

TEST(JointEditorOpening, NewJointsAreLaidOutStraightAndMovedOnesReanchored) {
  Design d = Developed();
  PuzzleJoint fresh;
  fresh.Panel = 1;
  fresh.Flag = -1;
  // TopIndex 3 and BottomIndex 5 give a base line from (20, 0) to (40, 10).
  fresh.TopIndex = 3;
  fresh.BottomIndex = 5;
  fresh.NumSegments = 1;
  fresh.Segments.resize(2);
  PuzzleJoint moved = Wavy();
  moved.Panel = 1;
  moved.Repositioned = -1;
  moved.TopIndex = 2;
  moved.BottomIndex = 2;
  // Added while the Panels window was open: not yet anchored by a development.
  PuzzleJoint unanchored = fresh;
  unanchored.TopIndex = unanchored.BottomIndex = 0;
  d.NumJoints = 3;
  d.PuzzleJoints = {PuzzleJoint{}, fresh, moved, unanchored};
  PrepareJointsForEditor(d);

  const JointSegment& s = d.PuzzleJoints[1].Segments[1];
  EXPECT_EQ(d.PuzzleJoints[1].Flag, 0);
  // The fresh joint is laid out straight with handles at 0.33 and 0.66 of the way: P1.X = 20 +
  // 0.33 × 20 = 26.6 and P2.Y = 0.66 × 10 = 6.6. Its Flag drops to 0.
  EXPECT_DOUBLE_EQ(s.P0.X, 20);
  EXPECT_DOUBLE_EQ(s.P3.X, 40);
  EXPECT_DOUBLE_EQ(s.P3.Y, 10);
  EXPECT_DOUBLE_EQ(s.P1.X, 20 + 0.33 * 20);
  EXPECT_DOUBLE_EQ(s.P2.Y, 6.6);
  EXPECT_EQ(s.Length, BezierLength(s.P0, s.P1, s.P2, s.P3, 0, 1));
  // The length is recomputed on the new points; it exceeds 22 because the chord alone is √500 ≈
  // 22.36.
  EXPECT_GT(s.Length, 22);

  const PuzzleJoint& m = d.PuzzleJoints[2];
  // The moved joint has its two ends reset to the indexed line points (10, 0) and (10, 10) and its
  // Repositioned flag cleared, while its inner control points keep their values.
  EXPECT_EQ(m.Repositioned, 0);
  EXPECT_EQ(m.Segments[1].P0.X, 10);
  EXPECT_EQ(m.Segments[1].P0.Y, 0);
  EXPECT_EQ(m.Segments[3].P3.X, 10);
  EXPECT_EQ(m.Segments[3].P3.Y, 10);
  EXPECT_EQ(m.Segments[1].P1.X, Wavy().Segments[1].P1.X) << "inner points stay";
  EXPECT_EQ(m.Segments[2].P0.Y, Wavy().Segments[2].P0.Y);

  const PuzzleJoint& u = d.PuzzleJoints[3];
  EXPECT_EQ(u.Flag, -1);
  EXPECT_EQ(u.Segments[1].P3.X, 0);
}

// --- shape operations ---------------------------------------------------------------

TEST(JointShapeOperations, FlipAndReverseTwiceGiveTheJointBack) {
  // One joint has a horizontal base and the other a vertical base from (5, 0) to (5, 9). Flip
  // keeps the ends only to about 1e-7, so two flips are compared at 1e-6, while Reverse keeps them
  // exactly.
  for (const PuzzleJoint& j0 : {Wavy(), Curve({XY(5, 0), XY(7, 2), XY(3, 6), XY(5, 9)})}) {
    PuzzleJoint j = j0;
    FlipJoint(j);
    EXPECT_NEAR(j.Segments[1].P0.X, j0.Segments[1].P0.X, 1e-12);
    EXPECT_NEAR(j.Segments[j.NumSegments].P3.Y, j0.Segments[j0.NumSegments].P3.Y, 1e-7);
    FlipJoint(j);
    ExpectSameCurve(j, j0, 1e-6, "flip twice");
    j = j0;
    ReverseJoint(j);
    EXPECT_EQ(j.Segments[1].P0.X, j0.Segments[1].P0.X);
    EXPECT_EQ(j.Segments[j.NumSegments].P3.Y, j0.Segments[j0.NumSegments].P3.Y);
    // Reverse also reverses the order of the pieces, so the first piece's length is the old last
    // piece's.
    EXPECT_EQ(j.Segments[1].Length, j0.Segments[j0.NumSegments].Length);
    ReverseJoint(j);
    ExpectSameCurve(j, j0, 1e-12, "reverse twice");
    for (int i = 1; i <= j.NumSegments; ++i) EXPECT_EQ(j.Segments[i].Length, j0.Segments[i].Length);
  }
}

TEST(JointShapeOperations, FlipMirrorsAcrossTheBaseLineAndReverseTurnsEndForEnd) {
  // Base line along +X from (0, 0) to (10, 0): Flip negates Y.
  PuzzleJoint j = Curve({XY(0, 0), XY(2, 3), XY(6, -1), XY(10, 0)});
  FlipJoint(j);
  EXPECT_NEAR(j.Segments[1].P1.X, 2, 1e-7);
  EXPECT_NEAR(j.Segments[1].P1.Y, -3, 1e-7);
  EXPECT_NEAR(j.Segments[1].P2.Y, 1, 1e-7);
  ReverseJoint(j);
  // The half turn about (5, 0): P1 = T(old P2) = T(6, 1), P2 = T(2, -3).
  EXPECT_NEAR(j.Segments[1].P1.X, 4, 1e-7);
  EXPECT_NEAR(j.Segments[1].P1.Y, -1, 1e-7);
  EXPECT_NEAR(j.Segments[1].P2.X, 8, 1e-7);
  EXPECT_NEAR(j.Segments[1].P2.Y, 3, 1e-7);
  // A straight joint at 0.33 and 0.66: Flip keeps it, Reverse moves the
  // handles to 0.34 and 0.67.
  PuzzleJoint s = Curve({XY(1, 2), XY(1 + 0.33 * 6, 2 + 0.33 * 8), XY(1 + 0.66 * 6, 2 + 0.66 * 8), XY(7, 10)});
  PuzzleJoint f = s;
  FlipJoint(f);
  ExpectSameCurve(f, s, 1e-7, "straight flip");
  ReverseJoint(s);
  EXPECT_NEAR(s.Segments[1].P1.X, 1 + 0.34 * 6, 1e-12);
  EXPECT_NEAR(s.Segments[1].P2.Y, 2 + 0.67 * 8, 1e-12);
}

TEST(JointShapeOperations, SplitKeepsTheCurveAndJoinKeepsTheOuterControls) {
  PuzzleJoint j = Wavy();
  const PuzzleJoint before = j;
  // Splitting piece 2 at t = 0.3 turns three pieces into four; piece 2 becomes the first half and
  // piece 3 the second.
  ASSERT_TRUE(SplitJointSegment(j, 2, 0.3));
  ASSERT_EQ(j.NumSegments, 4);
  const JointSegment &a = j.Segments[2], &b = j.Segments[3], &o = before.Segments[2];
  for (double t : {0.0, 0.1, 0.25, 0.3}) {
    // The first half, run at t / 0.3, must trace the old piece over t in [0, 0.3].
    const Point3D p = BezierPoint(a.P0, a.P1, a.P2, a.P3, t / 0.3), q = BezierPoint(o.P0, o.P1, o.P2, o.P3, t);
    EXPECT_NEAR(p.X, q.X, 1e-12);
    EXPECT_NEAR(p.Y, q.Y, 1e-12);
  }
  // The second half at 0.5 must land on the old piece at 0.3 + 0.5 × 0.7 = 0.65.
  const Point3D p = BezierPoint(b.P0, b.P1, b.P2, b.P3, 0.5), q = BezierPoint(o.P0, o.P1, o.P2, o.P3, 0.65);
  EXPECT_NEAR(p.X, q.X, 1e-12);
  EXPECT_NEAR(p.Y, q.Y, 1e-12);
  EXPECT_EQ(a.P3.X, b.P0.X);
  // The new vertex's handles lie on one line through it.
  const Point3D u = XY(a.P3.X - a.P2.X, a.P3.Y - a.P2.Y), v = XY(b.P1.X - b.P0.X, b.P1.Y - b.P0.Y);
  // A zero cross product of the two handle vectors means the handles are collinear, so the curve
  // stays smooth through the new vertex.
  EXPECT_NEAR(u.X * v.Y - u.Y * v.X, 0, 1e-12);
  EXPECT_EQ(j.Segments[4].P3.X, before.Segments[3].P3.X);

  PuzzleJoint k = Wavy();
  // Joining at 2 merges pieces 1 and 2 into one piece; it keeps the first piece's P0 and P1 and
  // the second's P2 and P3, and the old piece 3 becomes piece 2.
  ASSERT_TRUE(JoinJointSegments(k, 2));
  ASSERT_EQ(k.NumSegments, 2);
  EXPECT_EQ(k.Segments.size(), 3u);
  EXPECT_EQ(k.Segments[1].P1.X, before.Segments[1].P1.X);
  EXPECT_EQ(k.Segments[1].P2.X, before.Segments[2].P2.X);
  EXPECT_EQ(k.Segments[1].P3.X, before.Segments[2].P3.X);
  EXPECT_EQ(k.Segments[2].P1.X, before.Segments[3].P1.X);
  PuzzleJoint one = Curve({XY(0, 0), XY(1, 1), XY(2, 1), XY(3, 0)});
  // A one-piece joint has no inner vertex, so both joins are refused and the joint stays as it
  // was.
  EXPECT_FALSE(JoinJointSegments(one, 1));
  EXPECT_FALSE(JoinJointSegments(one, 2));
  EXPECT_EQ(one.NumSegments, 1);
}

TEST(JointShapeOperations, FlipAndReverseOfTheSelectedJointMarkTheDesignModified) {
  Design d;
  d.NumJoints = 1;
  d.PuzzleJoints = {PuzzleJoint{}, Wavy()};
  // Both operations go through the same checks: refused with no selection, and DesignModified set
  // to −1 when they act.
  for (bool (*op)(Design&) : {&FlipSelectedJoint, &ReverseSelectedJoint}) {
    d.SelectedJoint = 0;
    d.DesignModified = 0;
    EXPECT_FALSE(op(d));
    EXPECT_EQ(d.DesignModified, 0);
    d.SelectedJoint = 1;
    EXPECT_TRUE(op(d));
    EXPECT_EQ(d.DesignModified, -1);
  }
}

// --- the joint shape file ----------------------------------------------------------

TEST(JointShapeFile, WrittenByteForByte) {
  // Base line from (1, 1) to (9, 1): angle 0, length 8; points on the axes
  // through the start, so every angle is one of the quadrant constants.
  const PuzzleJoint one = Curve({XY(1, 1), XY(1, 5), XY(-1, 1), XY(9, 1)});
  // Judging from the expected text, the first line is the point count (3 × pieces + 1), followed
  // by an angle line and a distance line for each point. Distances are fractions of the base
  // length: (1, 5) is 4 from the start, so 4 / 8 = .5.
  std::string text;
  ASSERT_TRUE(JointShapeText(one, text).Ok);
  // Numbers are written with a leading blank when positive, no 0 before the point, and a trailing
  // blank before CRLF.
  EXPECT_EQ(text,
            " 4 \r\n 0 \r\n 0 \r\n"
            "-1.570796325 \r\n .5 \r\n"
            "-3.14159265 \r\n .25 \r\n"
            " 0 \r\n 1 \r\n");
  const PuzzleJoint three = Curve({XY(1, 1), XY(1, 3), XY(3, 1), XY(5, 1), XY(1, -1), XY(7, 1), XY(7, 1),
                                   XY(-1, 1), XY(9, 1), XY(9, 1)});
  ASSERT_TRUE(JointShapeText(three, text).Ok);
  EXPECT_EQ(text,
            " 10 \r\n 0 \r\n 0 \r\n"
            "-1.570796325 \r\n .25 \r\n 0 \r\n .25 \r\n 0 \r\n .5 \r\n"
            "-4.712388975 \r\n .25 \r\n 0 \r\n .75 \r\n 0 \r\n .75 \r\n"
            "-3.14159265 \r\n .25 \r\n 0 \r\n 1 \r\n 0 \r\n 1 \r\n");
  // Ten points give 1 + 2 × 10 = 21 lines.
  EXPECT_EQ(SplitLines(text).size(), 21u);
}

TEST(JointShapeFile, ReadBackOntoAJointOfAnotherLengthAndDirection) {
  const PuzzleJoint src = Wavy();  // base (1, 1) -> (9, 1)
  std::string text;
  ASSERT_TRUE(JointShapeText(src, text).Ok);
  // The target: base from (2, 3) up to (2, 19), twice as long, turned a
  // quarter turn counter-clockwise; it has one piece of its own.
  PuzzleJoint target = Curve({XY(2, 3), XY(5, 5), XY(0, 12), XY(2, 19)});
  target.Panel = 4;
  target.TopX = 33;
  // Applying the shape replaces the control points and piece count but keeps the Panel and TopX
  // fields.
  ASSERT_TRUE(ApplyJointShape(SplitLines(text), target).Ok);
  ASSERT_EQ(target.NumSegments, 3);
  EXPECT_EQ(target.Panel, 4);
  EXPECT_EQ(target.TopX, 33);
  const std::vector<Point3D> a = Points(src), b = Points(target);
  for (size_t k = 0; k < a.size(); ++k) {
    // (x, y) relative to the start, turned by +90 degrees and doubled.
    const double rx = a[k].X - 1, ry = a[k].Y - 1;
    // Turning (rx, ry) by +90 degrees gives (−ry, rx); doubled and moved to (2, 3), that is (2 −
    // 2ry, 3 + 2rx).
    EXPECT_NEAR(b[k].X, 2 - 2 * ry, 1e-6) << k;
    EXPECT_NEAR(b[k].Y, 3 + 2 * rx, 1e-6) << k;
    EXPECT_EQ(b[k].Z, 0);
  }
  EXPECT_EQ(target.Segments[2].P0.X, target.Segments[1].P3.X);
  // Piece lengths are not recomputed by the load, so this length stays 0.
  EXPECT_EQ(target.Segments[1].Length, 0);

  // Loaded back onto an unchanged copy of itself it gives the same points.
  PuzzleJoint same = src;
  // On its own base line the written shape maps back onto its own points to within 1e-6.
  ASSERT_TRUE(ApplyJointShape(SplitLines(text), same).Ok);
  ExpectSameCurve(same, src, 1e-6, "round trip");
}

TEST(JointShapeFile, CountsAndExtraLines) {
  // Lines with extra blanks parse. The last line is never a number, and is ignored because no
  // count here reads that far.
  const std::vector<std::string> body = {"0", "0", " .1", " .2", " .1", " .5", " 0 ", " 1 ",
                                         ".1", ".3", ".1", ".6", "0", "1", "junk"};
  struct Row {
    std::string count;
    int pieces;
  };
  // Counts 4 and 5 give one piece and 6 and 7 give two; in both cases the rest of the body is left
  // unread.
  for (const Row& r : std::vector<Row>{{"4", 1}, {"5", 1}, {"6", 2}, {" 7 ", 2}}) {
    std::vector<std::string> lines{r.count};
    lines.insert(lines.end(), body.begin(), body.end());
    PuzzleJoint j = Wavy();
    ASSERT_TRUE(ApplyJointShape(lines, j).Ok) << r.count;
    EXPECT_EQ(j.NumSegments, r.pieces) << r.count;
    EXPECT_EQ(j.Segments.size(), static_cast<size_t>(r.pieces) + 1);
    // The point read as angle 0 and distance 1 lies at the base end, so the last piece ends at the
    // joint's end X of 9.
    EXPECT_NEAR(j.Segments[r.pieces].P3.X, 9, 1e-9) << "the last point lands on the end";
  }
}

TEST(JointShapeFile, MalformedFilesAreRefusedAndTheOldShapeKept) {
  const std::vector<std::string> good = {"4", "0", "0", ".1", ".2", ".1", ".5", "0", "1"};
  auto with = [&](size_t line, const std::string& text) {
    std::vector<std::string> l = good;
    l[line] = text;
    return l;
  };
  // This file is the right size for its count of 3 × 8192 + 1 points, so it is refused only
  // because of the number of pieces it asks for.
  std::vector<std::string> huge(3 + 6 * 8192, "0");
  huge[0] = std::to_string(3 * 8192 + 1);
  struct Row {
    std::string what;
    std::vector<std::string> lines;
  };
  const std::vector<Row> rows = {
      {"empty file", {}},
      {"count 1", with(0, "1")},
      {"count 2", with(0, "2")},
      {"count 0", with(0, " 0 ")},
      {"negative count", with(0, "-5")},
      {"count past 16 bits", with(0, "40000")},
      {"count of 8192 pieces", huge},
      {"count not a number", with(0, "four")},
      {"short file", std::vector<std::string>(good.begin(), good.end() - 1)},
      {"count asks for more", with(0, "7")},
      {"a line is no number", with(5, "x.5")},
      {"a line is empty", with(7, "")},
      {"not finite", with(4, "1E400")},
      {"NaN", with(3, "NaN")},
  };
  for (const Row& r : rows) {
    PuzzleJoint j = Wavy();
    const JointShapeResult res = ApplyJointShape(r.lines, j);
    EXPECT_FALSE(res.Ok) << r.what;
    EXPECT_FALSE(res.Reason.empty()) << r.what;
    // Every refusal must leave the joint exactly as it was, at tolerance 0.
    ExpectSameCurve(j, Wavy(), 0, r.what);
  }
}

TEST(JointShapeFile, ZeroBaseAndUnwritableFilesAreReported) {
  const std::filesystem::path dir = plankora::testing::ScratchDir("plankora_joint_shape_test");
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  const std::filesystem::path file = dir / "J.TXT";
  {
    // The file gets known bytes, so the test can show that failed saves do not touch it.
    std::ofstream(file, std::ios::binary) << "keep";
  }
  // The start and end coincide, so the base line has length zero: saving is refused, and so is
  // loading onto it.
  const PuzzleJoint closed = Curve({XY(3, 3), XY(4, 5), XY(2, 5), XY(3, 3)});
  JointShapeResult r = SaveJointShape(closed, file);
  EXPECT_FALSE(r.Ok);
  PuzzleJoint target = closed;
  EXPECT_FALSE(LoadJointShape(file, target).Ok);
  ExpectSameCurve(target, closed, 0, "zero base load");

  // Saving into a directory that does not exist fails, and the reason begins with the writers'
  // common message.
  r = SaveJointShape(Wavy(), dir / "missing" / "J.TXT");
  EXPECT_FALSE(r.Ok);
  EXPECT_NE(r.Reason.find("Failed to save to the file: '"), std::string::npos);
  EXPECT_FALSE(LoadJointShape(dir / "none.TXT", target).Ok);
  std::ifstream in(file, std::ios::binary);
  std::stringstream kept;
  kept << in.rdbuf();
  EXPECT_EQ(kept.str(), "keep");

  // Loading onto the flipped copy gives the wavy shape back, because the base line is the same.
  ASSERT_TRUE(SaveJointShape(Wavy(), file).Ok);
  PuzzleJoint back = Wavy();
  FlipJoint(back);
  ASSERT_TRUE(LoadJointShape(file, back).Ok);
  ExpectSameCurve(back, Wavy(), 1e-6, "saved and loaded");
  std::filesystem::remove_all(dir);
}

// A joint whose handle is not finite is not saved: the earlier shape file
// stays byte for byte and the message is the other writers'; a sound joint
// over it is written as always.
TEST(JointShapeFile, HandleThatIsNotFiniteKeepsTheEarlierFile) {
  const std::filesystem::path dir = plankora::testing::ScratchDir("plankora_joint_nonfinite_test");
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  const std::filesystem::path file = dir / "J.TXT";
  auto bytes = [&] {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  };
  ASSERT_TRUE(SaveJointShape(Wavy(), file).Ok);
  const std::string earlier = bytes();
  const double inf = std::numeric_limits<double>::infinity();
  struct Row {
    const char* what;
    int piece;
    // The member pointers pick which piece, which control point and which coordinate each row
    // spoils.
    Point3D JointSegment::*point;
    double Point3D::*axis;
    double value;
  };
  const Row rows[] = {
      {"first handle's X is NaN", 1, &JointSegment::P1, &Point3D::X, std::nan("")},
      {"second handle's Y is infinite", 2, &JointSegment::P2, &Point3D::Y, inf},
      {"a middle end point's X is minus infinity", 2, &JointSegment::P3, &Point3D::X, -inf},
  };
  for (const Row& r : rows) {
    PuzzleJoint j = Wavy();
    // Indexing first and then applying the two member pointers writes the non-finite value into
    // one coordinate only.
    j.Segments[static_cast<size_t>(r.piece)].*r.point.*r.axis = r.value;
    const JointShapeResult res = SaveJointShape(j, file);
    EXPECT_FALSE(res.Ok) << r.what;
    // The reason wraps the path and kNotFiniteReason in the same message used for other write
    // failures.
    EXPECT_EQ(res.Reason, "Failed to save to the file: '" + file.string() + "' (" + kNotFiniteReason + ")")
        << r.what;
    EXPECT_EQ(bytes(), earlier) << r.what;
    // The directory must hold only J.TXT, so no temporary file is left behind by the refused save.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), std::filesystem::directory_iterator()), 1)
        << r.what << ": no temporary file is left";
  }
  // The quadrant joint of WrittenByteForByte, through the file.
  ASSERT_TRUE(SaveJointShape(Curve({XY(1, 1), XY(1, 5), XY(-1, 1), XY(9, 1)}), file).Ok);
  EXPECT_EQ(bytes(),
            " 4 \r\n 0 \r\n 0 \r\n"
            "-1.570796325 \r\n .5 \r\n"
            "-3.14159265 \r\n .25 \r\n"
            " 0 \r\n 1 \r\n");
  std::filesystem::remove_all(dir);
}

TEST(JointShapeFile, GapCaption) {
  // The argument n gives a gap of 1/2^n inch, shown as a fraction, a decimal and millimetres: 5
  // gives 1/32 = .03125 inch, which is .03125 × 25.4 = .79375 mm.
  EXPECT_EQ(JointGapText(5), "1/ 32\",  .03125\" ( .79375mm) ");
  EXPECT_EQ(JointGapText(6), "1/ 64\",  .015625\" ( .396875mm) ");
  EXPECT_EQ(JointGapText(7), "1/ 128\",  .0078125\" ( .1984375mm) ");
}

// --- the editor's view ---------------------------------------------------------------

TEST(JointEditorView, FramedByTheLargerExtentOfTheBaseLine) {
  Design d = Developed();
  PuzzleJoint j;
  j.Panel = 1;
  j.TopIndex = 2;     // (10, 0)
  j.BottomIndex = 6;  // (50, 10): flatter than 45 degrees
  // The base runs from (10, 0) to (50, 10), so its midpoint is (30, 5). The X extent of 40 is the
  // larger, so the width is 2.4 × 40 = 96, and the height is 48 on the 2:1 canvas.
  JointEditorView v = JointEditorViewFor(d, j, 6, 50, 50, 400, 200);
  ASSERT_TRUE(v.Ok);
  EXPECT_DOUBLE_EQ(v.Width, 2.4 * 40);
  EXPECT_DOUBLE_EQ(v.X1, 30 - 48);
  EXPECT_DOUBLE_EQ(v.X2, 30 + 48);
  EXPECT_DOUBLE_EQ(v.Y1, 5 - 24);
  EXPECT_DOUBLE_EQ(v.Y2, 5 + 24);
  // Changing the fourth and fifth arguments from 50, 50 to 0, 100 moves the frame by 25 on each
  // axis, left in X and up in Y.
  v = JointEditorViewFor(d, j, 6, 0, 100, 400, 200);
  EXPECT_DOUBLE_EQ(v.X1, 30 - 48 - 25);
  EXPECT_DOUBLE_EQ(v.Y1, 5 - 24 + 25);
  // At exactly 45 degrees the height frames it.
  j.BottomIndex = 2;  // (10, 10)
  j.TopIndex = 1;     // (0, 0)
  // At 45 degrees the Y extent of 10 sets a height of 20, and the 300 by 200 canvas makes the
  // width 20 × 300 / 200 = 30.
  v = JointEditorViewFor(d, j, 5, 50, 50, 300, 200);
  EXPECT_DOUBLE_EQ(v.Y1, 5 - 10);
  EXPECT_DOUBLE_EQ(v.Width, 20 * 1.5);
  // An index of 0 has no line point, so no view can be framed.
  j.TopIndex = 0;
  EXPECT_FALSE(JointEditorViewFor(d, j, 6, 50, 50, 400, 200).Ok);
}

// --- the editor's mouse editing -------------------------------------------------------

struct Editor {
  Design d;
  JointEditorState s;
  // The joint is placed at slot 1 and selected, so the mouse handlers act on it.
  Editor(const PuzzleJoint& j) {
    d.NumJoints = 1;
    d.PuzzleJoints = {PuzzleJoint{}, j};
    d.SelectedJoint = 1;
    s.EditorViewWidth = 160;  // handle reach 1, vertex reach 2, curve reach 1.6
  }
  PuzzleJoint& J() { return d.PuzzleJoints[1]; }
  // A drag is one down, one move and one up, and returns what the up reports.
  JointMouseResult Drag(double x0, double y0, double x1, double y1) {
    JointMouseDown(d, s, x0, y0);
    JointMouseMove(d, s, x1, y1);
    return JointMouseUp(d, s);
  }
};

// Two pieces meeting at (10, 0), far apart in editor units.
PuzzleJoint TwoPieces() {
  // In editor units the vertex (10, 0) has its handles at (6, 6) and (14, −4); the ends are (0, 0)
  // and (20, 0).
  return Curve({XY(0, 0), XY(0, 6), XY(6, 6), XY(10, 0), XY(14, -4), XY(20, -8), XY(20, 0)});
}

TEST(JointMouseEditing, AHandleDragSwingsItsPartnerOntoTheLineAtItsLength) {
  Editor e(TwoPieces());
  e.d.DesignModified = 0;
  // The click is 0.5 from piece 2's P1, within handle reach 1. The drag code is 4 × piece + point,
  // here 4 × 2 + 1.
  JointMouseDown(e.d, e.s, 14.5, -4);
  EXPECT_EQ(e.s.DragCode, 4 * 2 + 1);
  // The partner, piece 1's P2 at (6, 6), lies hypot(4, 6) from the vertex, and the drag keeps that
  // length.
  EXPECT_DOUBLE_EQ(e.s.PartnerHandleLength, std::hypot(4, 6));
  EXPECT_TRUE(JointMouseMove(e.d, e.s, 10, 3).Redraw);
  const JointSegment &a = e.J().Segments[1], &b = e.J().Segments[2];
  EXPECT_EQ(b.P1.X, 10);
  EXPECT_EQ(b.P1.Y, 3);
  // The dragged handle points straight up from the vertex, so the partner is swung straight down
  // to (10, −hypot(4, 6)), on the same line and at its old length.
  EXPECT_NEAR(a.P2.X, 10, 1e-12);
  EXPECT_NEAR(a.P2.Y, -std::hypot(4, 6), 1e-12);
  EXPECT_NEAR(a.Length, BezierLength(a.P0, a.P1, a.P2, a.P3, 0, 1), 1e-12);
  EXPECT_EQ(e.d.DesignModified, -1) << "a handle drag is an edit of the design";
  // Only an up that ends a drag hands over and clears the drag code; a second up has nothing to
  // hand over.
  EXPECT_TRUE(JointMouseUp(e.d, e.s).HandOver);
  EXPECT_EQ(e.s.DragCode, 0);
  EXPECT_FALSE(JointMouseUp(e.d, e.s).HandOver);

  // Dragged onto its vertex the handle leaves the partner where it is.
  const Point3D partner = e.J().Segments[1].P2;
  // A handle on its vertex gives no direction for the partner, so the partner stays put and the
  // length stays finite.
  e.Drag(10, 3, 10, 0);
  EXPECT_EQ(e.J().Segments[2].P1.Y, 0);
  EXPECT_EQ(e.J().Segments[1].P2.X, partner.X);
  EXPECT_EQ(e.J().Segments[1].P2.Y, partner.Y);
  EXPECT_TRUE(std::isfinite(e.J().Segments[1].Length));
}

TEST(JointMouseEditing, VertexDragsCarryTheirHandlesAndTheEndsNeverMove) {
  Editor e(TwoPieces());
  // (11, 0.5) is about 1.1 from the vertex, inside vertex reach 2 but outside handle reach 1 of
  // both handles. The move shifts the vertex by (2, 2), and both handles move with it: (6, 6) to
  // (8, 8) and (14, −4) to (16, −2).
  e.Drag(11, 0.5, 12, 2);  // vertex 2 at (10, 0) grabbed from a little off, moved to (12, 2)
  const JointSegment &a = e.J().Segments[1], &b = e.J().Segments[2];
  EXPECT_EQ(a.P3.X, 12);
  EXPECT_EQ(b.P0.Y, 2);
  EXPECT_DOUBLE_EQ(a.P2.X, 8);
  EXPECT_DOUBLE_EQ(a.P2.Y, 8);
  EXPECT_DOUBLE_EQ(b.P1.X, 16);
  EXPECT_DOUBLE_EQ(b.P1.Y, -2);
  // Drags that start on either end vertex move nothing.
  e.Drag(0, 0, 5, 5);
  e.Drag(20, 0, 5, 5);
  EXPECT_EQ(e.J().Segments[1].P0.X, 0);
  EXPECT_EQ(e.J().Segments[2].P3.X, 20);
  EXPECT_EQ(e.J().Segments[2].P3.Y, 0);
}

TEST(JointMouseEditing, AddModeSplitsOnlyWhereBothHalvesHaveLength) {
  PuzzleJoint line = Curve({XY(0, 0), XY(30, 0), XY(60, 0), XY(90, 0)});
  struct Row {
    std::string what;
    double x, y;
    int pieces;
  };
  const std::vector<Row> rows = {
      {"middle of the line", 45, 0.5, 2},
      {"too far from the line", 45, 2, 1},
      {"at the start (t = 0)", 0.2, -1.5, 1},
      {"on a handle: grabs it, no split", 30.5, 0, 1},
  };
  for (const Row& r : rows) {
    Editor e(line);
    e.s.AddVertexMode = -1;
    e.d.DesignModified = 0;
    int runs = 0;
    // The fourth argument is a callback; it runs once when a split is made.
    JointMouseDown(e.d, e.s, r.x, r.y, [&] { ++runs; });
    EXPECT_EQ(e.J().NumSegments, r.pieces) << r.what;
    EXPECT_EQ(e.d.DesignModified, r.pieces == 2 ? -1 : 0) << r.what;
    if (r.pieces == 2) {
      EXPECT_EQ(runs, 1);
      // The split lands within 0.9 of X 45, and no drag is started.
      EXPECT_NEAR(e.J().Segments[1].P3.X, 45, 0.9);
      EXPECT_EQ(e.s.DragCode, 0);
    }
  }
  // Beside the joint's start on a short piece: t = 0.02 leaves a first half
  // of 0.006 inch, which is refused; its middle is split.
  Editor e(Curve({XY(0, 0), XY(0.1, 0), XY(0.2, 0), XY(0.3, 0), XY(30, 0), XY(60, 0), XY(90, 0)}));
  e.s.AddVertexMode = -1;
  // Reaches scale with view width: at 160 they are 1, 2 and 1.6, and at 1.6 they are a hundred
  // times smaller.
  e.s.EditorViewWidth = 1.6;  // reaches 0.01, 0.02, 0.016
  // The first click falls at t = 0.02 of the 0.3-long first piece, a half of 0.006 inch, so it is
  // refused; the click at its middle splits it.
  JointMouseDown(e.d, e.s, 0.006, 0.005);
  EXPECT_EQ(e.J().NumSegments, 2);
  JointMouseDown(e.d, e.s, 0.15, 0.005);
  EXPECT_EQ(e.J().NumSegments, 3);
}

TEST(JointMouseEditing, RemoveModeJoinsAtAVertexUnlessAHandleIsHeld) {
  PuzzleJoint three = Wavy();
  {
    Editor e(three);
    e.s.EditorViewWidth = 40;  // handle reach 0.25, vertex reach 0.5
    e.s.RemoveVertexMode = -1;
    e.d.DesignModified = 0;
    // The click is 0.3 from the vertex (4, 1), inside vertex reach but outside handle reach, so
    // pieces 1 and 2 are joined and no drag begins.
    EXPECT_TRUE(JointMouseDown(e.d, e.s, 4, 1.3).Redraw);
    EXPECT_EQ(e.J().NumSegments, 2);
    EXPECT_EQ(e.s.DragCode, 0);
    EXPECT_EQ(e.d.DesignModified, -1);
    EXPECT_FALSE(JointMouseUp(e.d, e.s).HandOver);
  }
  {
    // A handle within reach of the click as well: the handle is grabbed, no join.
    three.Segments[1].P2 = XY(4, 1.2);
    Editor e(three);
    e.s.EditorViewWidth = 40;
    e.s.RemoveVertexMode = -1;
    JointMouseDown(e.d, e.s, 4, 1.1);
    EXPECT_EQ(e.J().NumSegments, 3);
    EXPECT_EQ(e.s.DragCode, 4 * 1 + 2);
  }
  {
    Editor e(Curve({XY(0, 0), XY(1, 1), XY(2, 1), XY(3, 0)}));
    e.s.RemoveVertexMode = -1;
    // The click is on the end vertex of a one-piece joint, where there is nothing to join, so the
    // piece count stays 1.
    JointMouseDown(e.d, e.s, 3, 0);
    EXPECT_EQ(e.J().NumSegments, 1);
  }
  Editor none(three);
  // With no joint selected, a mouse down neither redraws nor starts a drag.
  none.d.SelectedJoint = 0;
  EXPECT_FALSE(JointMouseDown(none.d, none.s, 2, 3).Redraw);
  EXPECT_EQ(none.s.DragCode, 0);
}

}  // namespace
}  // namespace plankora
