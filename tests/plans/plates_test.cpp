// Plates on a box hull of planar panels with straight one-piece joints:
// numbering, outlines against the developed lines, mirrored twins, the
// tapered gap, areas, turning, refreshing, the design file, and the faults
// the cut guards against.
#include <gtest/gtest.h>

#include <cmath>

#include "geometry/vectors.h"
#include "model/designfile.h"
#include "plans/development.h"
#include "plans/joints.h"
#include "plans/plates.h"
#include "plans/sheet.h"
#include "plans_hulls.h"

namespace plankora {
namespace {

using namespace planshulls;

// A joint straight across panel `panel` from its top chine to its bottom
// chine at `top` and `bottom` inches along the hull, as Add Joint makes it.
PuzzleJoint Straight(int panel, const Point3D& top, const Point3D& bottom) {
  PuzzleJoint j;
  j.Flag = -1;
  j.Panel = panel;
  j.TopPoint = top;
  j.BottomPoint = bottom;
  j.NumSegments = 1;
  j.Segments.resize(2);
  j.Segments[1].P0 = top;
  j.Segments[1].P3 = bottom;
  return j;
}

// 100 inches long, 20 stations: panel 1 a vertical side 10 inches high at
// half-breadth 5, panel 2 a flat bottom 5 inches wide. Joints on panel 1
// at 30 and 70 inches; panel 2 has none.
Design BoxWithJoints(bool crossing = false) {
  Design d = Blank(100, 20);
  int a1, b1, a2, b2, a3, b3;
  PlaneChine(d, 0, 0.1, 0.05, 0.05, &a1, &b1);
  PlaneChine(d, 0, 0, 0.05, 0.05, &a2, &b2);
  PlaneChine(d, 0, 0, 0, 0, &a3, &b3);
  d.EndVertices = {0, a1, b1};
  AddPanel(d, 1, a1, b1);
  AddPanel(d, 2, a2, b2);
  makesections(d);
  d.PuzzleJoints = {PuzzleJoint{}, Straight(1, P(30, 10, 5), P(crossing ? 70 : 30, 0, 5)),
                    Straight(1, P(70, 10, 5), P(crossing ? 30 : 70, 0, 5))};
  d.NumJoints = 2;
  d.RebuildPlates = -1;
  d.Prefs.PuzzleJointGapExponent = 7;
  return d;
}

double OutlineArea(const Plate& p) {
  std::vector<Point3D> ring;
  for (int i = 0; i < p.NumTopPoints; ++i) ring.push_back(p.TopLine[i]);
  for (int i = 0; i < p.NumEndCutPoints; ++i) ring.push_back(p.EndCut[i]);
  for (int i = p.NumBottomPoints - 1; i >= 0; --i) ring.push_back(p.BottomLine[i]);
  for (int i = 0; i < p.NumStartCutPoints; ++i) ring.push_back(p.StartCut[i]);
  double a = 0;
  for (size_t i = 0; i < ring.size(); ++i) {
    const Point3D& u = ring[i];
    const Point3D& v = ring[(i + 1) % ring.size()];
    a += u.X * v.Y - v.X * u.Y;
  }
  return std::fabs(a) / 2;
}

std::vector<Point3D> AllPoints(const Plate& p) {
  std::vector<Point3D> v;
  for (auto [line, n] : {std::pair{&p.TopLine, p.NumTopPoints}, {&p.BottomLine, p.NumBottomPoints},
                         {&p.StartCut, p.NumStartCutPoints}, {&p.EndCut, p.NumEndCutPoints}})
    for (int i = 0; i < n; ++i) v.push_back((*line)[i]);
  return v;
}

TEST(Plates, NumberingOutlinesAndMirrors) {
  Design d = BoxWithJoints();
  const DevelopResult r = DevelopPanels(d);
  ASSERT_TRUE(r.Ok);
  EXPECT_TRUE(r.PlatesCreated);
  EXPECT_TRUE(r.PlateMessage.empty());
  EXPECT_EQ(d.RebuildPlates, 0);
  EXPECT_EQ(d.PanelJointLists[1], " 1 2");
  ASSERT_EQ(d.NumPlates, 4);
  struct Row {
    int panel, start, end;
  };
  const Row rows[] = {{1, -1, 1}, {1, 1, 2}, {1, 2, -2}, {2, -1, -2}};
  const DevelopedPanel* D = d.DevelopedPanels.data();
  for (int i = 1; i <= 4; ++i) {
    const Plate& p = d.Plates[i];
    const Plate& m = d.MirrorPlates[i];
    EXPECT_EQ(p.PanelNo, rows[i - 1].panel) << i;
    EXPECT_EQ(p.StartJoint, rows[i - 1].start) << i;
    EXPECT_EQ(p.EndJoint, rows[i - 1].end) << i;
    EXPECT_EQ(p.Position.X, 15);
    EXPECT_EQ(p.Position.Y, 10 * i);
    EXPECT_EQ(m.Position.X, 25);
    EXPECT_NEAR(p.Angle, 0, 1e-7);  // the box's top chords lie flat but for rounding
    EXPECT_EQ(p.NumStartCutPoints > 0, p.StartJoint != -1) << i;
    EXPECT_EQ(p.NumEndCutPoints > 0, p.EndJoint != -2) << i;
    // The plate's stretches are the developed lines moved to its first top
    // point, bit for bit; the twin's are the same with Y negated.
    const DevelopedPanel& dp = D[p.PanelNo];
    const Point3D O = dp.TopLine[p.TopFirst];
    for (int k = 0; k < p.NumTopPoints; ++k) {
      EXPECT_EQ(p.TopLine[k].X, dp.TopLine[p.TopFirst + k].X - O.X);
      EXPECT_EQ(p.TopLine[k].Y, dp.TopLine[p.TopFirst + k].Y - O.Y);
      EXPECT_EQ(p.TopLine[k].Flag, dp.TopLine[p.TopFirst + k].Flag);
      EXPECT_EQ(m.TopLine[k].Y, -p.TopLine[k].Y);
    }
    for (int k = 0; k < p.NumBottomPoints; ++k) {
      EXPECT_EQ(p.BottomLine[k].X, dp.BottomLine[p.BottomFirst + k].X - O.X);
      EXPECT_EQ(m.BottomLine[k].Y, -p.BottomLine[k].Y);
    }
    for (int k = 0; k < p.NumStartCutPoints; ++k) EXPECT_EQ(m.StartCut[k].Y, -p.StartCut[k].Y);
    EXPECT_EQ(m.Min.Y, -p.Max.Y);
  }
  // Neighbouring plates share the joint's points; together they cover the
  // panel's lines from the first point to the last.
  EXPECT_EQ(d.Plates[1].TopFirst, 1);
  EXPECT_EQ(d.Plates[1].TopLast, d.Plates[2].TopFirst);
  EXPECT_EQ(d.Plates[2].BottomLast, d.Plates[3].BottomFirst);
  EXPECT_EQ(d.Plates[3].TopLast, D[1].NumTopPoints);
  EXPECT_EQ(d.Plates[3].BottomLast, D[1].NumBottomPoints);
  // A flagged joint is straightened, its handles at 0.33 of its chord.
  const JointSegment& s = d.PuzzleJoints[1].Segments[1];
  EXPECT_NEAR(s.P1.Y, s.P0.Y + 0.33 * (s.P3.Y - s.P0.Y), 1e-12);
  EXPECT_NEAR(s.Length, 10, 0.02);
}

TEST(Plates, JointGapIsTwiceTheTaperedHalfGap) {
  Design d = BoxWithJoints();
  ASSERT_TRUE(DevelopPanels(d).Ok);
  const JointSegment& s = d.PuzzleJoints[1].Segments[1];
  const double x0 = s.P0.X;
  // The curve's parameter at a height (the straight joint runs in Y only).
  auto tAt = [&](double y) {
    double lo = 0, hi = 1;
    const bool up = s.P3.Y > s.P0.Y;
    for (int k = 0; k < 200; ++k) {
      const double t = (lo + hi) / 2, u = 1 - t;
      const double yt = u * u * u * s.P0.Y + 3 * u * u * t * s.P1.Y + 3 * u * t * t * s.P2.Y + t * t * t * s.P3.Y;
      ((yt < y) == up ? lo : hi) = t;
    }
    return (lo + hi) / 2;
  };
  const Plate& before = d.Plates[1];
  const Plate& after = d.Plates[2];
  ASSERT_GT(before.NumEndCutPoints, 900);
  ASSERT_GT(after.NumStartCutPoints, 900);
  double widest = 0;
  for (int i = 0; i < before.NumEndCutPoints; ++i) {
    const Point3D& p = before.EndCut[i];  // plate 1's frame is the panel's
    const double h = JointHalfGapAt(7, 1, 1, tAt(p.Y));
    EXPECT_NEAR(x0 - p.X, h, 1e-9) << i;
    widest = std::max(widest, x0 - p.X);
  }
  EXPECT_NEAR(widest, 1.0 / 256, 1e-6);
  for (int i = 0; i < after.NumStartCutPoints; ++i) {
    const Point3D& p = after.StartCut[i];  // origin at the joint's top point
    EXPECT_NEAR(p.X, JointHalfGapAt(7, 1, 1, tAt(p.Y + s.P0.Y)), 1e-9) << i;
  }
  // The start cut runs from the bottom end (no offset) to the top end.
  EXPECT_NEAR(after.StartCut[0].X, 0, 1e-12);
  EXPECT_NEAR(after.StartCut[0].Y + s.P0.Y, s.P3.Y, 1e-9);

  // The plates' areas add up to the panel's less the two gaps (G x L each).
  double plates = 0;
  for (int i = 1; i <= 3; ++i) plates += OutlineArea(d.Plates[i]);
  Plate whole;
  const DevelopedPanel& dp = d.DevelopedPanels[1];
  whole.NumTopPoints = dp.NumTopPoints;
  whole.NumBottomPoints = dp.NumBottomPoints;
  whole.TopLine.assign(dp.TopLine.begin() + 1, dp.TopLine.end());
  whole.BottomLine.assign(dp.BottomLine.begin() + 1, dp.BottomLine.end());
  const double gaps = 2 * (1.0 / 256) * 10;
  EXPECT_NEAR(plates, OutlineArea(whole) - gaps, 1e-3 * OutlineArea(whole));
  EXPECT_NEAR(plates, OutlineArea(whole) - gaps, 1e-3);
}

TEST(Plates, TurningKeepsShapeAndRefreshKeepsLayout) {
  Design d = BoxWithJoints();
  ASSERT_TRUE(DevelopPanels(d).Ok);
  const std::vector<Point3D> before = AllPoints(d.Plates[2]);
  RotatePlateTo(d, 2, 0.7);
  std::vector<Point3D> turned = AllPoints(d.Plates[2]);
  ASSERT_EQ(turned.size(), before.size());
  for (size_t a = 0; a < before.size(); a += 37)
    for (size_t b = a + 1; b < before.size(); b += 53)
      EXPECT_NEAR(Distance3D(turned[a], turned[b]), Distance3D(before[a], before[b]), 1e-9);
  const Plate& p = d.Plates[2];
  const Point3D chord{p.TopLine[p.NumTopPoints - 1].X - p.TopLine[0].X, p.TopLine[p.NumTopPoints - 1].Y - p.TopLine[0].Y, 0};
  EXPECT_NEAR(std::atan2(-chord.Y, chord.X), 0.7, 1e-8);
  // To a, then to b, is to b.
  Design e = d;
  RotatePlateTo(d, 2, 2.1);
  RotatePlateTo(e, 2, -1.3);
  RotatePlateTo(e, 2, 2.1);
  const auto x = AllPoints(d.Plates[2]), y = AllPoints(e.Plates[2]);
  for (size_t i = 0; i < x.size(); ++i) ASSERT_NEAR(Distance3D(x[i], y[i]), 0, 1e-6) << i;

  // A refresh keeps places and angles; a second one changes nothing.
  d.Plates[3].Position = {120, 40};
  d.MirrorPlates[1].Angle = 4;
  d.RebuildPlates = 0;
  ASSERT_TRUE(DevelopPanels(d).Ok);
  EXPECT_EQ(d.Plates[3].Position.X, 120);
  EXPECT_EQ(d.Plates[2].Angle, 2.1);
  EXPECT_EQ(d.MirrorPlates[1].Angle, 4);
  const Design once = d;
  ASSERT_TRUE(DevelopPanels(d).Ok);
  for (int i = 1; i <= d.NumPlates; ++i) {
    const auto u = AllPoints(once.Plates[i]), v = AllPoints(d.Plates[i]);
    ASSERT_EQ(u.size(), v.size());
    for (size_t k = 0; k < u.size(); ++k) ASSERT_NEAR(Distance3D(u[k], v[k]), 0, 1e-9) << i << " " << k;
    EXPECT_NEAR(d.Plates[i].Max.X, once.Plates[i].Max.X, 1e-9);
  }
}

TEST(Plates, PlacesAndAnglesSurviveSaveAndLoad) {
  Design d = BoxWithJoints();
  ASSERT_TRUE(DevelopPanels(d).Ok);
  d.Plates[2].Position = {80, 33.5};
  RotatePlateTo(d, 2, 1.25);
  d.MirrorPlates[4].Position = {7, 9};
  Design back;
  ASSERT_TRUE(ReadDesignText(WriteDesignText(d), back).ok());
  back.DesignOpen = -1;
  back.NumStations = 20;
  makesections(back);
  ASSERT_EQ(back.NumPlates, 4);
  ASSERT_TRUE(DevelopPanels(back).Ok);
  EXPECT_EQ(back.Plates[2].Position.X, 80);
  EXPECT_EQ(back.Plates[2].Position.Y, 33.5);
  EXPECT_NEAR(back.Plates[2].Angle, 1.25, 1e-12);
  EXPECT_EQ(back.MirrorPlates[4].Position.X, 7);
  const auto u = AllPoints(d.Plates[2]), v = AllPoints(back.Plates[2]);
  ASSERT_EQ(u.size(), v.size());
  for (size_t k = 0; k < u.size(); ++k) ASSERT_NEAR(Distance3D(u[k], v[k]), 0, 1e-6) << k;
}

// Untouched plates of a real hull, whose pieces lie slanted in the developed
// panels, stay as they were laid out through refreshes and through saving
// and reopening the design.
TEST(Plates, UntouchedPlatesKeepTheirPlaceThroughRefreshAndReopen) {
  Design d;
  ASSERT_TRUE(BuildTemplate(Templates()[1], d));
  // As the Panels window's opening does before each development.
  auto sections = [](Design& e) {
    e.NumStations = 100;
    makesectionsWITHVERTICES(e);
  };
  sections(d);
  for (int panel : {2, 3}) {
    d.SelectedJointPanel = panel;
    const JointSliderRange r = JointSliderRangeFor(d, panel);
    ASSERT_GT(r.Max - r.Min, 40) << panel;
    ASSERT_GT(AddJoint(d, r.Min + (r.Max - r.Min) / 3, r.Min + (r.Max - r.Min) / 3 + 4), 0);
    ASSERT_GT(AddJoint(d, r.Min + 2 * (r.Max - r.Min) / 3, r.Min + 2 * (r.Max - r.Min) / 3 - 3), 0);
  }
  sections(d);
  const DevelopResult first = DevelopPanels(d);
  ASSERT_TRUE(first.Ok) << first.Reason;
  ASSERT_TRUE(first.PlatesCreated);
  EXPECT_EQ(first.PlateMessage, "");
  ASSERT_EQ(d.NumPlates, d.NumPanels + 4);
  // The fault shows only where a plate's top chord is slanted.
  double slant = 0;
  for (int i = 1; i <= d.NumPlates; ++i) {
    const Plate& p = d.Plates[i];
    slant = std::max(slant, std::fabs(p.TopLine[p.NumTopPoints - 1].Y - p.TopLine[0].Y));
  }
  ASSERT_GT(slant, 0.5);
  const Design created = d;
  // A fresh plate's angle is the bearing of its top chord, as after a turn.
  for (int i = 1; i <= d.NumPlates; ++i)
    for (const Plate* p : {&d.Plates[i], &d.MirrorPlates[i]}) {
      const double cx = p->TopLine[p->NumTopPoints - 1].X - p->TopLine[0].X;
      const double cy = p->TopLine[p->NumTopPoints - 1].Y - p->TopLine[0].Y;
      EXPECT_NEAR(std::remainder(std::atan2(-cy, cx) - p->Angle, 2 * M_PI), 0, 1e-7) << i;
    }
  // tol: how far a point may move. The design file keeps 15 significant
  // digits of the hull, which the development turns into a few 1e-9 inch.
  auto same = [&](const Design& e, const char* when, double tol) {
    ASSERT_EQ(e.NumPlates, created.NumPlates) << when;
    for (int i = 1; i <= created.NumPlates; ++i)
      for (std::vector<Plate> Design::*v : {&Design::Plates, &Design::MirrorPlates}) {
        const Plate& a = (created.*v)[i];
        const Plate& b = (e.*v)[i];
        EXPECT_NEAR(a.Angle, b.Angle, 1e-13) << when << " " << i;
        EXPECT_EQ(a.Position.X, b.Position.X) << when << " " << i;
        EXPECT_EQ(a.Position.Y, b.Position.Y) << when << " " << i;
        const auto u = AllPoints(a), w = AllPoints(b);
        ASSERT_EQ(u.size(), w.size()) << when << " " << i;
        double moved = 0;
        for (size_t k = 0; k < u.size(); ++k) moved = std::max(moved, Distance3D(u[k], w[k]));
        EXPECT_LT(moved, tol) << when << " plate " << i;
        EXPECT_NEAR(a.Max.X, b.Max.X, tol) << when << " " << i;
        EXPECT_NEAR(a.Min.Y, b.Min.Y, tol) << when << " " << i;
      }
  };
  sections(d);
  ASSERT_TRUE(DevelopPanels(d).Ok);
  same(d, "first refresh", 1e-9);
  updatePlateMeshes(d);
  updatePlateMeshes(d);
  same(d, "two more refreshes", 1e-9);

  Design back;
  ASSERT_TRUE(ReadDesignText(WriteDesignText(created), back).ok());
  back.DesignOpen = -1;
  back.Prefs = created.Prefs;
  sections(back);
  const DevelopResult r = DevelopPanels(back);
  ASSERT_TRUE(r.Ok);
  EXPECT_FALSE(r.PlatesCreated);
  same(back, "reopened", 1e-7);
}

TEST(Plates, FaultsTheCutGuardsAgainst) {
  // Crossing joints: the second runs back along the bottom line; panel 1
  // is cut without it and one message names both.
  Design x = BoxWithJoints(true);
  const DevelopResult r = DevelopPanels(x);
  ASSERT_TRUE(r.Ok);
  EXPECT_NE(r.PlateMessage.find("joint 2"), std::string::npos) << r.PlateMessage;
  EXPECT_NE(r.PlateMessage.find("panel 1"), std::string::npos) << r.PlateMessage;
  ASSERT_EQ(x.NumPlates, 3);
  EXPECT_EQ(x.Plates[1].EndJoint, 1);
  EXPECT_EQ(x.Plates[2].StartJoint, 1);
  EXPECT_EQ(x.Plates[2].EndJoint, -2);
  for (int i = 1; i <= 3; ++i) EXPECT_GE(x.Plates[i].NumBottomPoints, 1);

  // A plate set that does not match the joints is laid out afresh.
  Design m = BoxWithJoints();
  ASSERT_TRUE(DevelopPanels(m).Ok);
  m.Plates[1].Position = {99, 99};
  m.NumPlates = 6;
  m.Plates.resize(7);
  m.MirrorPlates.resize(7);
  const DevelopResult mr = DevelopPanels(m);
  EXPECT_TRUE(mr.PlatesCreated);
  EXPECT_EQ(m.NumPlates, 4);
  EXPECT_EQ(m.Plates[1].Position.X, 15);

  // A cut left from an earlier joint on a side without one is dropped.
  Design s = BoxWithJoints();
  ASSERT_TRUE(DevelopPanels(s).Ok);
  s.Plates[1].NumStartCutPoints = s.MirrorPlates[1].NumStartCutPoints = 3;
  s.Plates[1].StartCut.assign(4, P(1, 1, 0));
  s.MirrorPlates[1].StartCut.assign(4, P(1, 1, 0));
  ASSERT_TRUE(DevelopPanels(s).Ok);
  EXPECT_EQ(s.Plates[1].NumStartCutPoints, 0);
  EXPECT_EQ(s.MirrorPlates[1].NumStartCutPoints, 0);
  EXPECT_TRUE(s.Plates[1].StartCut.empty());

  // A joint piece shorter than 0.005 in still samples.
  PuzzleJoint tiny = Straight(1, P(0, 0, 0), P(0, 0.004, 0));
  for (bool start : {true, false}) {
    const std::vector<Point3D> cut = JointCut(tiny, start, 7);
    for (const Point3D& q : cut) EXPECT_TRUE(std::isfinite(q.X) && std::isfinite(q.Y));
    EXPECT_EQ(cut.size(), start ? 2u : 0u);
  }

  // A plate whose top chord has no length does not spin under the mouse.
  Design z = BoxWithJoints();
  ASSERT_TRUE(DevelopPanels(z).Ok);
  Plate& p = z.Plates[2];
  p.NumTopPoints = 1;
  z.MouseX = p.Position.X + 10;
  z.MouseY = p.Position.Y - 10;
  RotatePlate(z, 2);
  const auto first = AllPoints(p);
  RotatePlate(z, 2);
  const auto second = AllPoints(p);
  // Still within the turn accuracy of Angle360's rounded constants.
  for (size_t k = 0; k < first.size(); ++k) ASSERT_NEAR(Distance3D(first[k], second[k]), 0, 1e-6) << k;
  EXPECT_NEAR(p.Angle, 3.14159265 / 4, 1e-7);
  // A record without top points is left alone.
  p.NumTopPoints = 0;
  RotatePlateTo(z, 2, 1);
  EXPECT_NEAR(p.Angle, 3.14159265 / 4, 1e-7);
}

TEST(Plates, MovingOrTurningAPlateMarksTheDesignModified) {
  Design d = BoxWithJoints();
  ASSERT_TRUE(DevelopPanels(d).Ok);
  SheetChecks c;
  c.HullPlates = c.DeckPlates = true;
  SheetMouseState m;
  d.DesignModified = 0;
  // A press on panel 2's handle moves the panel: not a saved place.
  d.PanelSheetXs = {0, 5, 5};
  d.PanelSheetYs = {0, 4, 200};
  c.Deck = true;
  SheetMouseDown(d, m, c, 1, 5, 200);
  SheetMouseMove(d, m, 1, 50, 50);
  SheetMouseUp(d, m);
  EXPECT_EQ(d.DesignModified, 0);
  for (int button : {1, 2}) {
    d.DesignModified = 0;
    const Point2D at = d.Plates[2].Position;
    ASSERT_EQ(SheetMouseDown(d, m, c, button, at.X, at.Y), 2 + 2 + 1);
    SheetMouseMove(d, m, button, 40, 30);
    SheetMouseUp(d, m);
    EXPECT_EQ(d.DesignModified, -1) << button;
  }
  EXPECT_EQ(d.Plates[2].Position.X, 40);  // moved by the left button
  EXPECT_EQ(d.Plates[2].Angle, 6.2831853);  // then turned toward the mouse on its handle
}

}  // namespace
}  // namespace plankora
