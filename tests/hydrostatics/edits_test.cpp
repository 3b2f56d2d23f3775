// The automatic water level, the Set buttons, seats and compartments: what
// each does to the model, and the modified flag.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <vector>

#include "hulls.h"
#include "hydrostatics/calculations.h"
#include "hydrostatics/detect.h"
#include "hydrostatics/display.h"
#include "hydrostatics/fittings.h"
#include "hydrostatics/resistance.h"
#include "hydrostatics/setvalues.h"
#include "model/newdesign.h"
#include "runtime/numbers.h"

namespace plankora {
namespace {

using testhulls::BoxPrism;

// Two parent_path calls drop the last two parts of the PLANKORA_FIXTURES path before "data" is
// appended. The template files that BuildNewDesign reads therefore come from a data directory two
// levels above that path.
const std::filesystem::path kData = std::filesystem::path(PLANKORA_FIXTURES).parent_path().parent_path() / "data";

// ---------------------------------------------------------------------------
// detect

TEST(Detect, FindsTheLevelAtWhichTheLoadFloats) {
  // The load is 180 + 90 + 30 = 300 lbs. The box starts at 4", where it displaces far more, so the
  // search has to lower the level.
  Design d = BoxPrism(200, 24, 12, 4);
  d.PaddlerWeights = {0, 180, 90};
  d.CargoWeight = 30;
  GetCalculations(d);
  int redraws = 0;
  // The callback runs once per pass with that pass's output, which is why the redraw count must
  // equal Passes.
  DetectResult r = detect(d, {}, [&](const CalculationOutput& out) {
    ++redraws;
    EXPECT_TRUE(out.Computed);
  });
  EXPECT_TRUE(r.Ran);
  EXPECT_TRUE(r.Balanced);
  EXPECT_LE(r.Passes, 41);
  EXPECT_EQ(redraws, r.Passes);
  EXPECT_EQ(RoundDecimals(d.Hydro.Displacement, 2), RoundDecimals(300, 2));
  // A box 24" wide and 200" long displaces 24 x 200 / 1728 x 64 lbs an inch.
  EXPECT_NEAR(d.WaterLevel, 300 / (24 * 200 * 0.000578703704 * 64), 1e-4);
  EXPECT_NE(d.DesignModified, 0);
}

// Paddler 1 is set to the displacement already computed, and the design is recomputed so the
// target matches. The search then has nothing to do: no pass runs, and the level and the modified
// flag stay as they were.
TEST(Detect, BalancedDesignRunsNoPassAndStaysUnmodified) {
  Design d = BoxPrism(200, 24, 12, 4);
  GetCalculations(d);
  d.PaddlerWeights[1] = d.Hydro.Displacement;  // one paddler... and the second counts 0
  GetCalculations(d);
  DetectResult r = detect(d, {});
  EXPECT_TRUE(r.Ran);
  EXPECT_EQ(r.Passes, 0);
  EXPECT_EQ(d.WaterLevel, 4);
  EXPECT_EQ(d.DesignModified, 0);
}

// A load that even the whole hull under water cannot float, or weights that
// add up to no finite number, run no pass: the level and the figures stay,
// and the result says why.
TEST(Detect, LoadTheHullCannotCarryLeavesTheLevel) {
  struct Case {
    const char* what;
    double length, beam, depth, level;
    double paddler, cargo;
    const char* reason;  // how the reason begins; null when the search runs
  };
  const char* kOverload = "The hull cannot carry this load: even with the water at the top of the hull";
  const char* kEndless = "The weights to carry add up to more than can be computed.";
  // The 48 × 12 × 6 box holds 3456 cubic inches, that is 2 cubic feet or 128 lbs. So 250 lbs is
  // refused and 120 lbs floats. The 200 × 24 × 12 box holds about 2133 lbs, less than 5000. Two
  // weights of 1e308 add up to infinity, which gives the other message.
  const Case cases[] = {
      {"48 x 12 x 6 box, 250 lbs", 48, 12, 6, 2, 200, 50, kOverload},
      {"the same box, 120 lbs", 48, 12, 6, 2, 100, 20, nullptr},
      {"5000 lbs from inside the hull", 200, 24, 12, 4, 5000, 0, kOverload},
      {"5000 lbs from below the keel", 200, 24, 12, -200, 5000, 0, kOverload},
      {"cargo of 1e308", 200, 24, 12, 4, 180, 1e308, kOverload},
      {"weights past the largest number", 200, 24, 12, 4, 1e308, 1e308, kEndless},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Design d = BoxPrism(c.length, c.beam, c.depth, c.level);
    d.PaddlerWeights = {0, c.paddler, 0};
    d.CargoWeight = c.cargo;
    GetCalculations(d);
    const double displacement = d.Hydro.Displacement;
    int redraws = 0;
    DetectResult r = detect(d, {}, [&](const CalculationOutput&) { ++redraws; });
    EXPECT_TRUE(r.Ran);
    if (!c.reason) {
      EXPECT_TRUE(r.Refused.empty()) << r.Refused;
      EXPECT_TRUE(r.Balanced);
      continue;
    }
    // rfind with position 0 matches only at the start, so this is a starts-with test.
    EXPECT_EQ(r.Refused.rfind(c.reason, 0), 0u) << r.Refused;
    EXPECT_NE(r.Refused.find("The water level is left where it was."), std::string::npos) << r.Refused;
    EXPECT_EQ(r.Passes, 0);
    EXPECT_EQ(redraws, 0);
    // A refusal must leave the level, the computed displacement and the modified flag exactly as
    // they were before detect.
    EXPECT_EQ(d.WaterLevel, c.level);
    EXPECT_EQ(d.Hydro.Displacement, displacement);
    EXPECT_EQ(d.DesignModified, 0);
  }
}

// The stored displacement of 500 does not match any load. Even so, with no open design detect does
// not run and the level stays at 4.
TEST(Detect, NothingWithoutAnOpenDesign) {
  Design d = BoxPrism(200, 24, 12, 4);
  d.DesignOpen = 0;
  d.Hydro.Displacement = 500;
  DetectResult r = detect(d, {});
  EXPECT_FALSE(r.Ran);
  EXPECT_EQ(d.WaterLevel, 4);
}

// A template design, computed at its own level.
Design ComputedTemplate(int panels, bool two) {
  // EXPECT_TRUE reports a failed build but does not stop the test. GetCalculations fills Hydro at
  // the template's own water level.
  Design d;
  NewDesignEntries e;
  e.HullPanels = panels;
  e.TwoCockpits = two;
  NewDesignResult r = BuildNewDesign(d, e, kData);
  EXPECT_TRUE(r.Built) << r.Message;
  GetCalculations(d);
  return d;
}

// One row of the table below: the template's panel count and cockpit choice, the start offset,
// paddler 1's weight, and the level and pass count the search must end on.
struct WalkCase {
  int panels;
  bool two;
  double startOffset;  // inches added to the template's own level
  double paddler;      // paddler 1's weight
  double level;        // where the search settles
  int passes;
};

// Where the walk of shrinking steps settles within its 41 passes, the
// search ends on the very level and pass count it always did (the last row
// of the first block settles on its 41st pass).
TEST(Detect, SettlesWhereTheWalkAlwaysDidWhenItConverges) {
  // The levels are given to full precision and compared with EXPECT_DOUBLE_EQ, so any change in
  // the sequence of steps shows up as a failure. Pass counts reach 41 at most.
  const WalkCase cases[] = {
      {4, false, -6, 0, 1.6968213987067515, 31},
      {4, false, -6, 400, 7.0034596523762991, 25},
      {4, false, 0, 0, 1.6969966184966638, 20},
      {4, false, 0, 400, 7.0035061359279664, 33},
      {4, false, 40, 0, 1.696974619793284, 15},
      {4, false, 40, 400, 7.0034434074209884, 41},
      {6, false, -6, 0, 1.387386892837384, 20},
      {6, false, -6, 400, 6.6512340871487883, 28},
      {6, false, 0, 0, 1.3875262521659344, 21},
      {6, false, 0, 400, 6.6512309008953148, 23},
      {6, false, 40, 0, 1.3873744958785941, 32},
      {6, false, 40, 400, 6.6511770551867251, 29},
      {6, true, -6, 0, 4.7858424675472504, 29},
      {6, true, -6, 400, 8.8252695746235545, 27},
      {6, true, 0, 0, 4.7857600310376256, 14},
      {6, true, 0, 400, 8.8252523473291724, 26},
      {6, true, 40, 0, 4.7858083482543181, 26},
      {6, true, 40, 400, 8.8251970634173986, 30},
      {8, false, -6, 0, 1.2844575579950375, 24},
      {8, false, -6, 400, 6.5383595924137223, 26},
      {8, false, 0, 0, 1.2845390999494226, 18},
      {8, false, 0, 400, 6.5383595075194982, 40},
      {8, false, 40, 0, 1.2843261271584772, 24},
      {8, false, 40, 400, 6.5383128837877216, 26},
      {6, false, -1, 90, 3.0719791786683746, 18},
      {6, false, 8, 90, 3.0718645463332037, 39},
      {6, true, -30, 90, 5.8200135059853393, 25},
      {8, false, -30, 90, 2.9692029805874793, 40},
  };
  for (const WalkCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.panels << (c.two ? " double" : " single") << " start +" << c.startOffset
                                    << " paddler " << c.paddler);
    Design d = ComputedTemplate(c.panels, c.two);
    d.WaterLevel += c.startOffset;
    d.PaddlerWeights[1] = c.paddler;
    // The design is recomputed after the start level and weight change, so the search begins from
    // figures that match that start.
    GetCalculations(d);
    DetectResult r = detect(d, {});
    EXPECT_TRUE(r.Balanced);
    EXPECT_EQ(r.Passes, c.passes);
    EXPECT_DOUBLE_EQ(d.WaterLevel, c.level);
  }
}

// Started far below the keel or far above the sheer (the level a negative
// load leaves behind), the search still finds the line at which the load
// floats, and leaves the figures of that level computed.
TEST(Detect, FindsTheLevelFromAStartFarOutsideTheHull) {
  struct Start {
    int panels;
    bool two;
    double level;
    double paddler;
  };
  // The starts run from 200" below the keel to 300" above the sheer, with loads from nothing up to
  // 400 lbs.
  const Start starts[] = {
      {6, false, -108.66, 180}, {6, false, -200, 0},  {6, false, -30, 400}, {6, false, 20, 180},
      {6, false, 200, 0},       {4, false, -30, 90},  {8, false, -30, 0},   {6, true, 300, 400},
  };
  for (const Start& c : starts) {
    SCOPED_TRACE(testing::Message() << c.panels << (c.two ? " double" : " single") << " from " << c.level
                                    << " paddler " << c.paddler);
    Design d = ComputedTemplate(c.panels, c.two);
    // The hull's bottom and top are taken before the level moves. The settled level must lie
    // strictly between them.
    const double bottom = d.Hydro.HullBottom, top = d.Hydro.HullTop;
    d.WaterLevel = c.level;
    d.PaddlerWeights[1] = c.paddler;
    GetCalculations(d);
    int redraws = 0;
    DetectResult r = detect(d, {}, [&](const CalculationOutput&) { ++redraws; });
    EXPECT_TRUE(r.Balanced);
    EXPECT_EQ(redraws, r.Passes);
    EXPECT_GT(d.WaterLevel, bottom);
    EXPECT_LT(d.WaterLevel, top);
    EXPECT_EQ(RoundDecimals(d.Hydro.Displacement, 2), RoundDecimals(d.Hydro.TargetDisplacement, 2));
    // The figures are those of the final level.
    Design again = d;
    GetCalculations(again);
    EXPECT_EQ(again.Hydro.Displacement, d.Hydro.Displacement);
  }
}

TEST(Detect, BoxFloatsAtItsLevelFromAnyStart) {
  // 24" x 200" box, 12" deep, carrying 300 lbs (its plywood weighs nothing).
  const double expected = 300 / (24 * 200 * 0.000578703704 * 64);
  // The starts cover deep below the keel, inside the hull and far above it. Each must reach the
  // same 300-lb level of about 1.6875".
  for (double start : {-500.0, -60.0, -0.5, 0.0, 12.0, 15.0, 80.0, 1000.0}) {
    SCOPED_TRACE(start);
    Design d = BoxPrism(200, 24, 12, start);
    d.PaddlerWeights = {0, 180, 90};
    d.CargoWeight = 30;
    GetCalculations(d);
    DetectResult r = detect(d, {});
    EXPECT_TRUE(r.Balanced);
    EXPECT_NEAR(d.WaterLevel, expected, 1e-4);
  }
}

// A load of less than nothing ends after 41 equal steps, from inside the
// hull as from outside it.
TEST(Detect, NegativeLoadEndsAfter41EqualStepsFromAnyStart) {
  struct Case {
    double start, paddler;
  };
  for (Case c : {Case{4, -100}, Case{-108.66, -100}, Case{300, -100}}) {
    SCOPED_TRACE(testing::Message() << "from " << c.start << " paddler " << c.paddler);
    Design d = BoxPrism(200, 24, 12, c.start);
    d.PaddlerWeights = {0, c.paddler, 0};
    GetCalculations(d);
    // One step is a hundredth of the gap between target and displacement. It is summed one pass at
    // a time because start + 41 × step can differ in the last bits.
    const double step = (d.Hydro.TargetDisplacement - d.Hydro.Displacement) / 100;
    double expected = c.start;
    for (int i = 0; i < 41; ++i) expected += step;
    DetectResult r = detect(d, {});
    EXPECT_EQ(r.Passes, 41);
    EXPECT_FALSE(r.Balanced);
    EXPECT_DOUBLE_EQ(d.WaterLevel, expected);
  }
}

// ---------------------------------------------------------------------------
// Set buttons

Design Template() {
  // The modified flag is cleared so each test can see whether a Set marks the design.
  Design d;
  NewDesignResult r = BuildNewDesign(d, NewDesignEntries{}, kData);
  EXPECT_TRUE(r.Built) << r.Message;
  d.DesignModified = 0;
  return d;
}

// One undo push: the field id, the new value and the value before.
struct Pushed {
  int id;
  double now, before;
};

// Both lambdas keep references: d by reference and pushed as a pointer. The design and the vector
// must outlive the chain. Hooks that are not assigned here are left at their defaults.
SetChain CoreChain(Design& d, std::vector<Pushed>* pushed) {
  SetChain c;
  c.GetCalculations = [&d] { GetCalculations(d); };
  c.PushUndoValue = [pushed](int id, double now, double before) { pushed->push_back({id, now, before}); };
  return c;
}

// Vertex coordinates and the water level are compared to 1e-12, and length and beam to 1e-9.
// Weights, cockpit sizes and the two Measured From distances must match exactly. Indices 1 and 2
// are read because these arrays start at 1.
void ExpectSameModel(const Design& a, const Design& b, const char* what) {
  ASSERT_EQ(a.NumVertices, b.NumVertices);
  for (int v = 1; v <= a.NumVertices; ++v) {
    const Point3D &p = a.Vertices[v].Position, &q = b.Vertices[v].Position;
    EXPECT_NEAR(p.X, q.X, 1e-12) << what << " vertex " << v;
    EXPECT_NEAR(p.Y, q.Y, 1e-12) << what << " vertex " << v;
    EXPECT_NEAR(p.Z, q.Z, 1e-12) << what << " vertex " << v;
  }
  EXPECT_NEAR(a.LengthScale, b.LengthScale, 1e-9) << what;
  EXPECT_NEAR(a.WaterLevel, b.WaterLevel, 1e-12) << what;
  EXPECT_NEAR(a.BOA, b.BOA, 1e-9) << what;
  for (int i : {1, 2}) {
    EXPECT_EQ(a.PaddlerWeights[i], b.PaddlerWeights[i]) << what;
    EXPECT_EQ(a.Cockpits[i].Width, b.Cockpits[i].Width) << what;
    EXPECT_EQ(a.Cockpits[i].Length, b.Cockpits[i].Length) << what;
    EXPECT_EQ(a.Cockpits[i].AftToCG, b.Cockpits[i].AftToCG) << what;
  }
  EXPECT_EQ(a.CargoWeight, b.CargoWeight) << what;
  EXPECT_EQ(a.MaterialWeightPerSquareFoot, b.MaterialWeightPerSquareFoot) << what;
  EXPECT_EQ(a.Cockpits[1].DistanceBetweenCockpits, b.Cockpits[1].DistanceBetweenCockpits) << what;
  EXPECT_EQ(a.Hydro.EntryMeasuredFrom, b.Hydro.EntryMeasuredFrom) << what;
  EXPECT_EQ(a.Hydro.ExitMeasuredFrom, b.Hydro.ExitMeasuredFrom) << what;
}

TEST(SetValues, EachSetIsUndoneByReplayingTheOldValue) {
  // New values in model units; the box gets them in display units.
  struct Row { int id; double value; };
  const Row rows[] = {{kFieldWaterLevel, 5.25},        {kFieldKayakLength, 230},
                      {kFieldKayakWidth, 25},          {kFieldKayakHeight, 18},
                      {kFieldStartMeasuredFrom, 30},   {kFieldEndMeasuredFrom, 40},
                      {kFieldPaddlerWeight, 175.5},    {kFieldPaddler2Weight, 160},
                      {kFieldCargoWeight, 25},         {kFieldMaterialWeight, .45},
                      {kFieldDistanceBetweenCockpits, 70}, {kFieldCockpitLength, 34},
                      {kFieldCockpitWidth, 17},        {kFieldCockpitAftToCG, 12},
                      {kFieldCockpit2Length, 30},      {kFieldCockpit2Width, 16},
                      {kFieldCockpit2AftToCG, 10}};
  // The metric pass sets length, weight and areal factors, so each value goes through a real unit
  // conversion on the way in and on the replay.
  for (bool metric : {false, true}) {
    for (const Row& r : rows) {
      Design d = Template();
      if (metric) {
        d.Prefs.LengthFactor = 2.54;
        d.Prefs.WeightFactor = 0.45359237;
        d.Prefs.ArealWeightFactor = 4.88242764;
      }
      GetCalculations(d);
      const Design before = d;
      std::vector<Pushed> pushed;
      SetChain chain = CoreChain(d, &pushed);
      // The model-unit value is multiplied by the field's factor and formatted, giving the text a
      // user would type in the current units.
      SetResult set = ApplySet(d, r.id, FormatGeneral(r.value * FieldFactor(d, r.id)), chain);
      ASSERT_TRUE(set.Applied) << r.id << " " << set.Message;
      // Each accepted Set pushes exactly one undo entry, and the entry carries the field id.
      ASSERT_EQ(pushed.size(), 1u) << r.id;
      EXPECT_EQ(pushed[0].id, r.id);
      // The two "Measured From" distances are not stored in the design file.
      const bool stored = r.id != kFieldStartMeasuredFrom && r.id != kFieldEndMeasuredFrom;
      EXPECT_EQ(d.DesignModified != 0, stored) << r.id;
      // The undo ring writes the old value times the factor into the box and
      // calls the same Set with the replay flag.
      d.IsReplayingUndo = -1;
      ApplySet(d, r.id, FormatGeneral(pushed[0].before * FieldFactor(d, r.id)), chain);
      d.IsReplayingUndo = 0;
      EXPECT_EQ(pushed.size(), 1u) << "a replay pushes nothing";
      ExpectSameModel(d, before, metric ? "metric" : "english");
    }
  }
}

// The seat at 100" scales by 250/200 to 125. The bow compartment's 35 × 1.25 = 43.75 ends up as
// 43. The bulkhead fraction changes from 0.3 to 0.24 so that it stays at 60". Vertex Z, multiplied
// by the length, keeps its inches.
TEST(SetValues, LengthKeepsBulkheadsInInchesAndMovesFittingsInProportion) {
  Design d = BoxPrism(200, 24, 12, 4);
  d.NumBulkheads = 1;
  d.Bulkheads.resize(2);
  d.Bulkheads[1].X = 0.3;
  d.NumSeats = 1;
  d.Seats.resize(2);
  d.Seats[1].Position.X = 100;
  d.HasBowCompartment = 1;
  d.BowCompartment.Position.X = 35;
  d.HasSternCompartment = 0;
  d.SternCompartment.Position.X = 150;
  const double z = d.Vertices[1].Position.Z;
  SetChain chain;
  SetResult r = SetKayakLength(d, "250", chain);
  EXPECT_TRUE(r.Applied);
  EXPECT_EQ(r.BoxText, "250");
  EXPECT_DOUBLE_EQ(d.Bulkheads[1].X * 250, 60);
  EXPECT_EQ(d.Seats[1].Position.X, 125);
  EXPECT_EQ(d.BowCompartment.Position.X, 43);
  EXPECT_EQ(d.SternCompartment.Position.X, 150) << "an unticked compartment stays";
  EXPECT_DOUBLE_EQ(d.Vertices[1].Position.Z * 250, z * 200);
}

TEST(SetValues, LengthLimits) {
  struct Row { const char* typed; double factor; bool open; bool accepted; };
  // The limits are 12" to 360" inclusive. 30.48 typed with factor 2.54 is 12", so the typed value
  // is divided by the length factor. A closed design and text that is not a number are refused.
  for (Row r : {Row{"12", 1, true, true}, Row{"360", 1, true, true}, Row{"11.99", 1, true, false},
                Row{"360.01", 1, true, false}, Row{"30.48", 2.54, true, true}, Row{"200", 1, false, false},
                Row{"abc", 1, true, false}}) {
    Design d = BoxPrism(200, 24, 12, 4);
    d.DesignOpen = r.open ? -1 : 0;
    d.Prefs.LengthFactor = r.factor;
    SetResult s = SetKayakLength(d, r.typed, SetChain{});
    EXPECT_EQ(s.Applied, r.accepted) << r.typed;
    // A refused length leaves LengthScale at 200 and returns the old length in display units for
    // the box.
    if (!r.accepted) {
      EXPECT_EQ(d.LengthScale, 200) << r.typed;
      EXPECT_EQ(s.BoxText, FormatGeneral(200 * r.factor)) << r.typed;
    }
    EXPECT_NE(d.DesignModified, 0) << "the length Set always marks the design: " << r.typed;
  }
}

TEST(SetValues, WidthAndHeightRefusals) {
  struct Row { const char* what; int field; const char* typed; double beam; double height; const char* message; };
  // The last row is both too low and has no height, and the minimum-height message wins. So the 1"
  // check comes before the scale check.
  for (Row r : {Row{"too narrow", kFieldKayakWidth, "0.5", 24, 12, "Kayak width may not be less than1\""},
                Row{"no beam to scale", kFieldKayakWidth, "20", -1, 12, "The hull has no width to scale"},
                Row{"zero beam", kFieldKayakWidth, "20", 0, 12, "The hull has no width to scale"},
                Row{"too low", kFieldKayakHeight, "0.9", 24, 12, "Kayak height may not be less than1\""},
                Row{"no height to scale", kFieldKayakHeight, "10", 24, 0, "The hull has no height to scale"},
                Row{"too low and no height", kFieldKayakHeight, "0.5", 24, 0, "Kayak height may not be less than1\""}}) {
    Design d = BoxPrism(200, 24, 12, 4);
    d.BOA = r.beam;
    d.Hydro.HullHeight = r.height;
    const Design before = d;
    std::vector<Pushed> pushed;
    SetResult s = ApplySet(d, r.field, r.typed, CoreChain(d, &pushed));
    EXPECT_FALSE(s.Applied) << r.what;
    EXPECT_EQ(s.Message, r.message) << r.what;
    // Even a refused Set has pushed its undo entry, but it leaves the flag and every vertex
    // untouched.
    EXPECT_EQ(pushed.size(), 1u) << "pushed before the check: " << r.what;
    EXPECT_EQ(d.DesignModified, 0) << r.what;
    for (int v = 1; v <= d.NumVertices; ++v) {
      EXPECT_EQ(d.Vertices[v].Position.Y, before.Vertices[v].Position.Y) << r.what;
      EXPECT_EQ(d.Vertices[v].Position.Z, before.Vertices[v].Position.Z) << r.what;
    }
  }
}

// Cockpit 2's 40" width is ignored because this design has only one cockpit. "-20" is taken as 20.
// A beam of 18, equal to the cockpit width, is refused, so the beam must exceed the cockpit width.
TEST(SetValues, WidthComparesOnlyTheDesignsOwnCockpits) {
  Design d = Template();  // one cockpit, 18" wide
  GetCalculations(d);
  d.Cockpits[2].Width = 40;  // left over, not a cockpit of this design
  SetResult s = SetKayakWidth(d, "-20", SetChain{});
  EXPECT_TRUE(s.Applied) << s.Message;
  EXPECT_EQ(d.BOA, 20);
  EXPECT_EQ(s.BoxText, "20");
  SetResult thin = SetKayakWidth(d, "18", SetChain{});
  EXPECT_FALSE(thin.Applied);
  EXPECT_EQ(thin.Message, "Kayak cannot be thinner than cockpit");
  EXPECT_EQ(d.BOA, 20);
}

TEST(SetValues, WidthScalesHalfBreadthsAndKeepsTheCockpitsOwnWidth) {
  // cockpits: the design's count; scaled: whether the hull's half-breadths
  // follow the new beam (not with three cockpits).
  struct Row { int cockpits; bool scaled; };
  // With one cockpit, non-rim half-breadths scale by 20/23. With three cockpits they are left as
  // they were.
  for (Row r : {Row{1, true}, Row{3, false}}) {
    Design d = Template();  // one cockpit 18" wide, beam 23"
    GetCalculations(d);
    d.NumCockpits = r.cockpits;
    const Design before = d;
    const double L = d.LengthScale;
    const Cockpit& c = d.Cockpits[1];
    // Rim vertices are numbered from 1 in RimVertices. Z times the length gives inches.
    auto rim = [&](const Design& x, int k) { return x.Vertices[c.RimVertices[k]].Position.Z; };
    SetResult s = SetKayakWidth(d, "20", SetChain{});
    ASSERT_TRUE(s.Applied) << s.Message;
    EXPECT_EQ(d.BOA, 20);
    int scaled = 0;
    for (int v = 1; v <= d.NumVertices; ++v) {
      bool onRim = false;
      for (int k = 1; k <= c.NumRimVertices; ++k) onRim = onRim || c.RimVertices[k] == v;
      if (onRim) continue;
      const double was = before.Vertices[v].Position.Z;
      EXPECT_DOUBLE_EQ(d.Vertices[v].Position.Z, r.scaled ? was / 23 * 20 : was) << r.cockpits << " vertex " << v;
      // Counting nonzero half-breadths keeps the check meaningful, since an all-zero hull would
      // pass the scaling test trivially.
      if (was != 0) ++scaled;
    }
    EXPECT_GT(scaled, 0);
    // Rim vertices 3 and 7 keep their half-breadth only where the hull is
    // scaled around them; 4 to 6 sit at half the cockpit width.
    EXPECT_EQ(rim(d, 3), rim(before, 3)) << r.cockpits;
    EXPECT_EQ(rim(d, 7), rim(before, 7)) << r.cockpits;
    // The middle rim vertices go to 9", half the cockpit's 18" width, in both rows.
    for (int k : {4, 5, 6}) EXPECT_DOUBLE_EQ(rim(d, k) * L, 9) << r.cockpits << " rim " << k;
  }
}

// The keel is lifted 2" while the hull stays 12" high. "-18" is read as 18, a factor of 1.5. Every
// Y scales about 0, so the sheer at 14" goes to 21", not to 2 + 18 = 20. The water level is not
// scaled.
TEST(SetValues, HeightScalesAboutHeightZeroNotTheKeel) {
  Design d = BoxPrism(200, 24, 12, 4);
  for (int v = 1; v <= d.NumVertices; ++v) d.Vertices[v].Position.Y += 2.0 / 200;  // keel 2" up
  GetCalculations(d);
  ASSERT_NEAR(d.Hydro.HullHeight, 12, 1e-9);
  const Design before = d;
  SetResult s = SetKayakHeight(d, "-18", SetChain{});
  ASSERT_TRUE(s.Applied) << s.Message;
  EXPECT_EQ(s.BoxText, "18");
  for (int v = 1; v <= d.NumVertices; ++v)
    EXPECT_NEAR(d.Vertices[v].Position.Y, before.Vertices[v].Position.Y * 1.5, 1e-15) << "vertex " << v;
  EXPECT_NEAR(d.Vertices[1].Position.Y * 200, 21, 1e-9) << "the sheer, 14\" up, goes to 21\"";
  EXPECT_EQ(d.WaterLevel, 4);
  EXPECT_NE(d.DesignModified, 0);
}

TEST(SetValues, WaterLevelUnticksAutoAndRunsNoSearch) {
  Design d = BoxPrism(200, 24, 12, 4);
  SetChain c;
  bool unticked = false, searched = false;
  c.AutoDetect = true;
  c.UntickAutoDetect = [&] { unticked = true; };
  c.Detect = [&] { searched = true; };
  // "1,5 in" is read as 1: the number ends at the comma. Setting the level by hand unticks Auto
  // and starts no search.
  SetResult s = SetWaterLevel(d, "1,5 in", c);
  EXPECT_EQ(s.BoxText, "1");
  EXPECT_EQ(d.WaterLevel, 1);
  EXPECT_TRUE(unticked);
  EXPECT_FALSE(searched);
  // A weight runs the search while "Auto" is ticked; a cockpit size does not.
  SetPaddlerWeight(d, "150", c);
  EXPECT_TRUE(searched);
  searched = false;
  // NumCockpits is set to 1 so there is a first cockpit to size. The check is that its length Set
  // still runs no search.
  d.NumCockpits = 1;
  SetCockpitLength(d, "30", c);
  EXPECT_FALSE(searched);
}

// ---------------------------------------------------------------------------
// Seats and compartments

TEST(Fittings, CompartmentsAndSeats) {
  Design d = BoxPrism(200, 24, 12, 4);
  GetCalculations(d);
  FittingChain none;
  // Ticking the bow compartment places it 12" past the start of the water line at height 8, and
  // marks the design.
  SetBowCompartment(d, 1, none);
  EXPECT_NEAR(d.BowCompartment.Position.X, d.Hydro.WaterlineStart + 12, 1e-12);
  EXPECT_EQ(d.BowCompartment.Position.Y, 8);
  EXPECT_NE(d.DesignModified, 0);
  d.BowCompartment.Position.X = 20;
  SetBowCompartment(d, 0, none);
  SetBowCompartment(d, 1, none);
  EXPECT_EQ(d.BowCompartment.Position.X, 20) << "unticking keeps the handle";
  d.DesignModified = 0;
  SetBowCompartment(d, 1, none);
  EXPECT_EQ(d.DesignModified, 0) << "the same state again changes nothing";
  // With the bow compartment at 20 and the stern at 160, six seats go from 40 to 140. A seventh is
  // refused with the limit message and the count stays at 6.
  d.SternCompartment.Position.X = 160;
  std::vector<double> xs;
  for (int i = 0; i < 6; ++i) {
    SeatCommandResult r = AddSeat(d, none);
    ASSERT_TRUE(r.Done);
    xs.push_back(d.Seats[d.NumSeats].Position.X);
  }
  EXPECT_DOUBLE_EQ(xs.front(), 40);
  EXPECT_DOUBLE_EQ(xs.back(), 140);
  SeatCommandResult seventh = AddSeat(d, none);
  EXPECT_FALSE(seventh.Done);
  EXPECT_EQ(seventh.Message, "Only 6 seats allowed...");
  EXPECT_EQ(d.NumSeats, 6);
  // Step to the last seat, then remove seats: the current seat follows.
  SeatDisplay shown;
  // NextSeat returns false at the last seat, so the empty loop steps to seat 6. The display
  // strings describe that seat.
  while (NextSeat(d, &shown)) {
  }
  EXPECT_EQ(d.CurrentSeat, 6);
  EXPECT_EQ(shown.lblPosX, "X: 140");
  EXPECT_EQ(shown.txtSeatLength, "10");
  d.DesignModified = 0;
  // Removing seats while the last one is current moves the current seat down with the count.
  RemoveSeat(d, none);
  RemoveSeat(d, none);
  EXPECT_NE(d.DesignModified, 0);
  EXPECT_EQ(d.NumSeats, 4);
  EXPECT_EQ(d.CurrentSeat, 4);
  ASSERT_TRUE(PreviousSeat(d, &shown));
  EXPECT_EQ(shown.txtCurrentSeat, "3");
  // Five removals from four seats end at zero seats and zero current seat. One more removal
  // reports Done false.
  for (int i = 0; i < 5; ++i) RemoveSeat(d, none);
  EXPECT_EQ(d.NumSeats, 0);
  EXPECT_EQ(d.CurrentSeat, 0);
  EXPECT_FALSE(RemoveSeat(d, none).Done);
}

// ---------------------------------------------------------------------------
// Resistance

TEST(Resistance, CurvesAtAWaterLineOf16Feet) {
  // The arguments are a water line of 192" (16 feet), a wetted area of 40 square feet given in
  // square inches, and a top speed of 1.34 × √16 = 5.36 knots. At speed 0 the curves start at
  // residual 4.12 and frictional 0.04.
  std::vector<ResistanceSample> s = ResistanceCurves(192, 40 * 144, std::sqrt(192.0 / 12) * 1.34);
  ASSERT_FALSE(s.empty());
  EXPECT_EQ(s.front().Speed, 0);
  EXPECT_DOUBLE_EQ(s.front().Residual, 4.12);
  EXPECT_DOUBLE_EQ(s.front().Frictional, 0.04);
  EXPECT_NEAR(s.back().Speed, 5.36, 0.005);
  EXPECT_LE(s.back().Speed, 5.36);
  EXPECT_NEAR(s.back().Speed / 4, 1.34, 0.002);
  for (const auto& p : s) EXPECT_DOUBLE_EQ(p.Total, p.Residual + p.Frictional);
  // The arguments here are speed, water line in feet and area in square feet.
  EXPECT_NEAR(FrictionalResistance(4, 16, 40), std::pow(4, 1.825) * (0.053 / 24.8 + 0.00871) * 40 + 0.04, 1e-12);
  // No usable graph: no water line, or a top speed at the graph's left edge.
  EXPECT_TRUE(ResistanceCurves(0, 5000, 5).empty());
  EXPECT_TRUE(ResistanceCurves(-10, 5000, 5).empty());
  EXPECT_TRUE(ResistanceCurves(192, 5000, 1.5).empty());
}

// The top speed grows with the root of the length the file gives; the
// sample count does not grow past a ship's.
TEST(Resistance, CurvesOfAnyReadableLengthStayBounded) {
  struct Row {
    double lwlInches;
    size_t samples;  // 0: the 0.005-knot steps
  };
  // 60000" is 5000 feet, a top speed of about 94.8 knots, still sampled in 0.005-knot steps. From
  // 1e12 upward the count is capped at kMaxResistanceSamples + 1, with the last sample landing
  // exactly on the top speed. 1.7e308 is close to the largest double, and its square root stays
  // finite.
  const Row rows[] = {{192, 0}, {12 * 5000, 0}, {1e12, kMaxResistanceSamples + 1}, {1e50, kMaxResistanceSamples + 1},
                      {5.6e102, kMaxResistanceSamples + 1}, {1.7e308, kMaxResistanceSamples + 1}};
  for (const Row& r : rows) {
    const double top = std::sqrt(r.lwlInches / 12) * 1.34;
    const std::vector<ResistanceSample> s = ResistanceCurves(r.lwlInches, r.lwlInches, top);
    ASSERT_FALSE(s.empty()) << r.lwlInches;
    if (r.samples == 0) {
      EXPECT_NEAR(s[1].Speed, 0.005, 1e-15) << r.lwlInches;
      EXPECT_NEAR(s.back().Speed, top, 0.005) << r.lwlInches;
    } else {
      EXPECT_EQ(s.size(), r.samples) << r.lwlInches;
      EXPECT_EQ(s.back().Speed, top) << r.lwlInches;
    }
    EXPECT_EQ(s.front().Speed, 0);
    // Speeds must strictly increase. A step too small to change a very large speed would repeat a
    // value and fail here.
    for (size_t i = 1; i < s.size(); ++i) ASSERT_GT(s[i].Speed, s[i - 1].Speed) << r.lwlInches;
  }
}

}  // namespace
}  // namespace plankora
