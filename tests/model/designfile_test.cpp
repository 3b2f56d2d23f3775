// Reading and writing design files of the current version.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "model/designfile.h"
#include "model_fixtures.h"
#include "runtime/textfile.h"
#include "../scratch_dir.h"

namespace plankora {
namespace {

using namespace modeltest;

// Reads a fixture into a fresh design. A failed read is recorded as a non-fatal failure that gives
// the file name and the reader's reason. The design is still returned, so the calling test goes on
// and shows its own mismatches as well.
Design Read(const std::string& name, const DesignReadOptions& options = {}) {
  Design d;
  DesignReadResult r = ReadDesign(Fixture(name), d, options);
  EXPECT_TRUE(r.ok()) << name << ": " << r.Reason;
  return d;
}

TEST(DesignFile, ReadingThenWritingGivesTheSameBytes) {
  for (const char* name : {"minimal.pko", "full.pko", "tandem.pko"}) {
    SCOPED_TRACE(name);
    // AsStored turns off the load defaults. Without it, the sheet places and the per-panel joint
    // lists that were read would be replaced, as the next two tests show, and the written text
    // would not match the fixture.
    Design d = Read(name, AsStored());
    EXPECT_EQ(WriteDesignText(d, DesignFileForm::V141), Slurp(Fixture(name)));
  }
}

TEST(DesignFile, FullDesignReadsEveryItem) {
  Design d = Read("full.pko", AsStored());
  EXPECT_EQ(d.FileVersion, "1.4.1");
  // The squared and cubed scales are derived from the stored length of 204, so a reader that
  // skipped them would fail here.
  EXPECT_DOUBLE_EQ(d.LengthScale, 204);
  EXPECT_DOUBLE_EQ(d.LengthScaleSquared, 204.0 * 204);
  EXPECT_DOUBLE_EQ(d.LengthScaleCubed, 204.0 * 204 * 204);
  ASSERT_EQ(d.NumVertices, 47);
  // Vertex lists are indexed from 1 and slot 0 is left unused. So 47 vertices take 48 entries, and
  // the loop below checks that each stored Id equals its index.
  ASSERT_EQ(d.Vertices.size(), 48u);
  for (int v = 1; v <= d.NumVertices; ++v) EXPECT_EQ(d.Vertices[v].Id, v);

  // Chine 3 carries its own plan list (its two curves between the pieces of
  // the transoms' tops); the others copy their profile.
  ASSERT_EQ(d.NumChines, 6);
  EXPECT_EQ(d.Chines[3].Kind, 1);
  EXPECT_EQ(d.Chines[3].NumPlanSegments, 4);
  // The lists are compared as whole containers. Only chine 3, of Kind 1, holds a plan list that
  // differs from its profile list.
  EXPECT_NE(d.Chines[3].PlanSegments, d.Chines[3].ProfileSegments);
  for (int c : {1, 2, 4, 5, 6}) {
    EXPECT_EQ(d.Chines[c].NumPlanSegments, d.Chines[c].NumProfileSegments);
    EXPECT_EQ(d.Chines[c].PlanSegments, d.Chines[c].ProfileSegments);
  }
  // The cockpit line runs along the ridge up to the cockpit (Kind 1) and
  // from its aft end (Kind 2).
  const Chine& line = d.Chines[2];
  // Profile segment indices run from 1 to NumProfileSegments, so [1] is the first piece and
  // [NumProfileSegments] is the last.
  const Segment& first = d.Segments[line.ProfileSegments[1]];
  const Segment& last = d.Segments[line.ProfileSegments[line.NumProfileSegments]];
  EXPECT_EQ(first.Kind, 1);
  EXPECT_EQ(first.RangeEndVertex, d.Cockpits[1].RimVertices[2]);
  EXPECT_EQ(last.Kind, 2);
  EXPECT_EQ(last.RangeStartVertex, d.Cockpits[1].RimVertices[8]);

  EXPECT_EQ(d.NumPanels, 5);
  EXPECT_EQ(d.Panels[1].IsHull, 0);
  EXPECT_EQ(d.Panels[3].IsHull, 1);
  EXPECT_EQ(d.GunnelChine, 3);
  EXPECT_EQ(d.NumCockpits, 1);
  EXPECT_EQ(d.Cockpits[1].NumRimVertices, 8);
  // The same 1-based layout holds here: 8 rim vertices give 9 offset entries.
  EXPECT_EQ(d.Cockpits[1].RimOffsets.size(), 9u);
  EXPECT_DOUBLE_EQ(d.Cockpits[1].DistanceBetweenCockpits, 60);
  ASSERT_EQ(d.NumBulkheads, 2);
  // The handle's X is 0.68 times the length scale of 204, which is about 138.7.
  EXPECT_DOUBLE_EQ(d.BulkheadHandles[2].X, 0.68 * 204);
  EXPECT_EQ(d.BulkheadSheetPositions.size(), 3u);
  EXPECT_EQ(d.NumFloaters, 2);
  EXPECT_EQ(d.HasBowTransom, 1);
  EXPECT_EQ(d.HasSternTransom, 1);
  EXPECT_EQ(d.BowTransomId, 0);
  EXPECT_EQ(d.SternTransomId, 1);
  EXPECT_EQ(d.NumBowTransomVertices, 4);
  EXPECT_EQ(d.BowTransomShape.size(), 5u);
  EXPECT_EQ(d.HasBowCompartment, 1);
  EXPECT_DOUBLE_EQ(d.SternCompartment.Position.Y, 12.5);
  EXPECT_EQ(d.NumSeats, 1);
  EXPECT_EQ(d.RebuildPlates, 0);
  ASSERT_EQ(d.NumJoints, 2);
  EXPECT_EQ(d.PuzzleJoints[1].NumSegments, 2);
  EXPECT_EQ(d.PuzzleJoints[1].Segments.size(), 3u);
  EXPECT_EQ(d.PuzzleJoints[2].Panel, 4);
  EXPECT_EQ(d.PanelJointLists[4], "2");
  EXPECT_EQ(d.NumPlates, 7);
  // A start joint of -1 is read back unchanged, not rejected.
  EXPECT_EQ(d.Plates[1].StartJoint, -1);
  EXPECT_DOUBLE_EQ(d.MirrorPlates[2].Position.X, 25);
}

TEST(DesignFile, LoadingLaysTheDesignOutAfresh) {
  // Without AsStored, reading applies the load defaults, so what is checked below comes from the
  // defaults, not from the file.
  Design d = Read("full.pko");
  // The per-panel joint lists are derived; the joints stay.
  ASSERT_EQ(d.PanelJointCounts.size(), 6u);
  for (int p = 1; p <= 5; ++p) {
    EXPECT_EQ(d.PanelJointCounts[p], 0);
    EXPECT_EQ(d.PanelJointLists[p], "");
  }
  EXPECT_EQ(d.NumJoints, 2);
  for (int p = 1; p <= 5; ++p) {
    // The defaults stack the panels on the sheet: each X is 5 and each Y is 5p-1, so panel 1 sits
    // at 4 and panel 5 at 24.
    EXPECT_FLOAT_EQ(d.PanelSheetXs[p], 5);
    EXPECT_FLOAT_EQ(d.PanelSheetYs[p], 5.0f * p - 1);
  }
  EXPECT_DOUBLE_EQ(d.TopViewSheetPos.Y, 50);
  EXPECT_DOUBLE_EQ(d.BottomViewSheetPos.Y, 80);
  EXPECT_DOUBLE_EQ(d.ProfileSheetPos.Y, 60);
  EXPECT_DOUBLE_EQ(d.BulkheadSheetPositions[2].Y, 88);
  // -1 is the value for no selected vertex.
  EXPECT_EQ(d.SelectedVertex, -1);
}

}  // namespace
}  // namespace plankora

namespace plankora {
namespace {

TEST(DesignFile, StationCountsAboveTheLargestAreCutDown) {
  // Above 101 a count becomes 102; a smaller one stays, down to 1. None
  // (0, or less) would put the stations at a division by 0.
  struct Case {
    int stored, read;
  } cases[] = {{150, 102}, {102, 102}, {101, 101}, {60, 60}, {11, 11}, {5, 5}, {1, 1}, {0, 11}, {-3, 11}};
  Design d;
  ASSERT_TRUE(ReadDesign(Fixture("minimal.pko"), d).ok());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    // Each stored count goes out through WriteDesignText and back through ReadDesignText. The
    // limit is seen only on the design read back, for example 150 becomes 102 and 0 or -3 become
    // 11.
    d.NumStations = c.stored;
    Design out;
    ASSERT_TRUE(ReadDesignText(WriteDesignText(d), out).ok());
    EXPECT_EQ(out.NumStations, c.read);
  }
}

// Seats are a list as long as the file says; only the file's own length
// bounds the count.
TEST(DesignFile, SeatsAreReadAsStored) {
  Design d = Read("full.pko", AsStored());
  for (int n : {0, 6, 7, 12}) {
    SCOPED_TRACE(n);
    d.NumSeats = n;
    // Slot 0 is the unused entry, so n seats need n+1 entries. Each seat's X is set to 10 times
    // its index, so the last seat read back can be told apart from the others.
    d.Seats.assign(static_cast<size_t>(n) + 1, Fitting{});
    for (int s = 1; s <= n; ++s) d.Seats[s].Position.X = 10.0 * s;
    Design out;
    ASSERT_TRUE(ReadDesignText(WriteDesignText(d), out, AsStored()).ok());
    ASSERT_EQ(out.NumSeats, n);
    ASSERT_EQ(out.Seats.size(), static_cast<size_t>(n) + 1);
    // With n = 0 there is no seat to check, only slot 0.
    if (n) { EXPECT_EQ(out.Seats[n].Position.X, 10.0 * n); }
  }
  // A count the rest of the file cannot hold is still refused.
  std::string text = WriteDesignText(d);
  // d still holds the 12 seats from the loop's last pass. The text is the count 12 followed by
  // seat 1, whose X is 10.
  const std::string seats = "\r\n 12 \r\n 10 \r\n 0 \r\n 0 \r\n 20 \r\n";
  const size_t at = text.find(seats);
  ASSERT_NE(at, std::string::npos);
  // The first 6 characters are "\r\n 12 ". They become a count of 99999, which asks for far more
  // lines than the text has after it.
  text.replace(at, 6, "\r\n 99999 ");
  Design out;
  // The read is made with the load defaults on, yet it still fails on the count.
  EXPECT_FALSE(ReadDesignText(text, out).ok());
}

TEST(DesignFile, CompartmentSwitchesOtherThanOneAreWrittenAsOff) {
  Design d;
  ASSERT_TRUE(ReadDesign(Fixture("full.pko"), d).ok());
  // Values other than 0 and 1 are set to check how the writer handles them. The read-back values
  // of 0 show they are stored as off.
  d.HasBowCompartment = 2;
  d.HasSternCompartment = -1;
  Design out;
  ASSERT_TRUE(ReadDesignText(WriteDesignText(d), out).ok());
  EXPECT_EQ(out.HasBowCompartment, 0);
  EXPECT_EQ(out.HasSternCompartment, 0);
  // The bow compartment is read back as off, and its position comes back as 0.
  EXPECT_DOUBLE_EQ(out.BowCompartment.Position.X, 0);
  EXPECT_EQ(out.NumSeats, 1);  // the items after them still line up
}

TEST(DesignFile, RebuildingPlatesStoresTheCountAlone) {
  Design d;
  ASSERT_TRUE(ReadDesign(Fixture("full.pko"), d).ok());
  // A value of -1 asks for the plates to be rebuilt. The written text then ends with the plate
  // count 7 alone, with no plate data after it.
  d.RebuildPlates = -1;
  std::string text = WriteDesignText(d);
  EXPECT_EQ(text.substr(text.size() - 5), " 7 \r\n");
  Design out;
  // The list is given 3 entries before reading. It still has 3 afterwards, which shows that
  // reading stores the count but neither fills nor resizes the list.
  out.Plates.resize(3);
  ASSERT_TRUE(ReadDesignText(text, out).ok());
  EXPECT_EQ(out.NumPlates, 7);
  EXPECT_EQ(out.Plates.size(), 3u);  // created afresh by the next development
}

TEST(DesignFile, SaveWritesThroughATemporaryFile) {
  namespace fs = std::filesystem;
  fs::path dir = plankora::testing::ScratchDir("plankora-designfile-test");
  fs::create_directories(dir);
  fs::path file = dir / "boat.pko";
  Design d;
  ASSERT_TRUE(ReadDesign(Fixture("tandem.pko"), d).ok());
  ASSERT_TRUE(WriteDesignFile(file, d));
  Design back;
  std::string error;
  // Reading the saved file back must give a design that writes the same text as the one saved.
  ASSERT_TRUE(ReadDesignFile(file, back, &error)) << error;
  EXPECT_EQ(WriteDesignText(back), WriteDesignText(d));
  // Saving into a folder that does not exist returns false.
  EXPECT_FALSE(WriteDesignFile(dir / "no-such-folder" / "boat.pko", d));
  fs::remove_all(dir);
}


TEST(DesignFile, SaveRefusesADesignItCouldNotOpenAgain) {
  namespace fs = std::filesystem;
  fs::path dir = plankora::testing::ScratchDir("plankora-designfile-refuse-test");
  fs::create_directories(dir);
  fs::path file = dir / "boat.pko";
  Design good;
  ASSERT_TRUE(ReadDesign(Fixture("full.pko"), good).ok());
  ASSERT_TRUE(WriteDesignFile(file, good));
  // This is the file's content before the damaged saves. Each refused save must leave it byte for
  // byte the same.
  const std::string before = Slurp(file.string());

  // The reason names what holds the value, never a line of the text that was not written.
  struct Case {
    const char* what;
    void (*damage)(Design&);
    const char* reason;
  } cases[] = {
      {"a coordinate that is not a number", [](Design& d) { d.Vertices[5].Position.Y = std::nan(""); },
       "vertex 5's Y holds NaN, which is not a number"},
      {"an infinite water level", [](Design& d) { d.WaterLevel = HUGE_VAL; },
       "the water level holds Infinity, which is not a number"},
      {"an infinite joint position", [](Design& d) { d.PuzzleJoints[1].TopX = -HUGE_VAL; },
       "puzzle joint 1's top X holds -Infinity, which is not a number"},
      {"a lock beyond a byte", [](Design& d) { d.Vertices[3].LockY = 300; },
       "vertex 3's Y lock holds 300, which is not a byte value (0 to 255)"},
      {"a rim vertex beyond the last", [](Design& d) { d.Cockpits[1].RimVertices[4] = d.NumVertices + 1; },
       "cockpit 1's rim vertex 4 holds 48, which names no vertex (1 to 47)"},
      {"a floater on no chine", [](Design& d) { d.Floaters[2].ChineIndex = 0; },
       "floater 2's chine holds 0, which names no chine (1 to 6)"},
      {"a transom handle beyond any hull", [](Design& d) { d.SternTransomHandle.Z = -2000; },
       "the stern transom's handle Z holds -2000, beyond any hull: a coordinate in hull lengths is at most 1000 "
       "either way"},
      {"a joint's end beyond any hull", [](Design& d) { d.PuzzleJoints[2].BottomX = 2e8; },
       "puzzle joint 2's bottom X holds 200000000, beyond any hull: a length or position in inches is at most "
       "100000000 either way"},
      {"a joint's control point beyond its panel", [](Design& d) { d.PuzzleJoints[1].Segments[1].P2.Y = 1e7; },
       "puzzle joint 1's piece 1's P2 Y holds 10000000, beyond any panel of the hull: puzzle joint 1's control "
       "points lie on or near its panel"},
      {"a plate's angle beyond any", [](Design& d) { d.MirrorPlates[1].Angle = -1e9; },
       "mirrored plate 1's angle holds -1000000000, beyond any hull: an angle is at most 100000000 either way"},
      {"a weight beyond any", [](Design& d) { d.PaddlerWeights[2] = 1e300; },
       "paddler 2's weight holds 1E+300, beyond any hull: a weight in pounds is at most 100000000 either way"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case damages its own copy, so one damaged value never carries into the next case.
    Design d = good;
    c.damage(d);
    std::string reason;
    // The save is refused and reports the reason with the prefix "the design cannot be stored: ".
    EXPECT_FALSE(WriteDesignFile(file, d, DesignFileForm::V141, &reason));
    EXPECT_EQ(reason, std::string("the design cannot be stored: ") + c.reason);
    EXPECT_EQ(Slurp(file.string()), before);
    // CheckStorable on its own gives the same reason without the prefix.
    const DesignReadResult r = CheckStorable(d, DesignFileForm::V141);
    EXPECT_EQ(r.Reason, c.reason);
    // Element is the reason up to " holds ". For example, "vertex 5's Y holds NaN…" gives "vertex
    // 5's Y".
    EXPECT_EQ(r.Element, std::string(c.reason).substr(0, std::string(c.reason).find(" holds ")));
    // Line is 0 because the value was found in the design in memory, not on a line of text.
    EXPECT_EQ(r.Line, 0u);
  }
  fs::remove_all(dir);
}


TEST(DesignFile, LoadDefaultsReplaceWhateverTheDesignHeld) {
  Design d = Read("full.pko");
  // An earlier design's editing state and sheet places.
  for (int v = 1; v <= d.NumVertices; ++v) {
    // These are set to -1 so that a reset to 0 is visible.
    d.Vertices[v].Position.Flag = -1;
    d.Vertices[v].Marked = -1;
  }
  d.SelectedVertex = 4;
  d.DraggedVertex = 5;
  d.SelectedBulkhead = 1;
  for (Point2D* p : {&d.WaterlineSheetPos, &d.ProfileSheetPos, &d.SideViewSheetPos, &d.TopViewSheetPos,
                     &d.BottomViewSheetPos, &d.BulkheadSheetPositions[1], &d.BulkheadSheetPositions[2]})
    *p = Point2D{1, 2, 0};
  // Nine entries are set. After the defaults the list has 6 entries, that is 5 panels plus slot 0,
  // as checked below.
  d.PanelSheetXs.assign(9, 7.f);
  d.PanelJointCounts[3] = 2;
  d.PanelJointLists[3] = "1,2";
  SetLoadedDesignDefaults(d);

  for (int v = 1; v <= d.NumVertices; ++v) {
    EXPECT_EQ(d.Vertices[v].Position.Flag, 0);
    EXPECT_EQ(d.Vertices[v].Marked, 0);
  }
  EXPECT_EQ(d.SelectedVertex, -1);
  EXPECT_EQ(d.DraggedVertex, -1);
  EXPECT_EQ(d.SelectedBulkhead, -1);
  // The Place entries hold references into d, so each check reads the value left by
  // SetLoadedDesignDefaults.
  struct Place {
    const char* what;
    const Point2D& at;
    double x, y;
  } places[] = {
      {"water line", d.WaterlineSheetPos, 25, 80},   {"profile", d.ProfileSheetPos, 25, 60},
      {"side view", d.SideViewSheetPos, 25, 60},     {"top view", d.TopViewSheetPos, 25, 50},
      {"bottom view", d.BottomViewSheetPos, 25, 80}, {"bulkhead 1", d.BulkheadSheetPositions[1], 25, 88},
      {"bulkhead 2", d.BulkheadSheetPositions[2], 25, 88},
  };
  for (const Place& p : places) {
    SCOPED_TRACE(p.what);
    EXPECT_DOUBLE_EQ(p.at.X, p.x);
    EXPECT_DOUBLE_EQ(p.at.Y, p.y);
  }
  ASSERT_EQ(d.PanelSheetXs.size(), 6u);
  ASSERT_EQ(d.PanelSheetYs.size(), 6u);
  for (int p = 1; p <= 5; ++p) {
    EXPECT_FLOAT_EQ(d.PanelSheetXs[p], 5);
    EXPECT_FLOAT_EQ(d.PanelSheetYs[p], 5.0f * p - 1);
    EXPECT_EQ(d.PanelJointCounts[p], 0);
    EXPECT_EQ(d.PanelJointLists[p], "");
  }
}

}  // namespace
}  // namespace plankora
