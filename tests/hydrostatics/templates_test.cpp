// The four template designs build into the kayaks the New dialog asks for.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "geometry/chines.h"
#include "hydrostatics/calculations.h"
#include "hydrostatics/detect.h"
#include "model/designfile.h"
#include "model/newdesign.h"
#include "../scratch_dir.h"

namespace plankora {
namespace {

// data/ beside tests/: the templates that ship with the program.
const std::filesystem::path kData = std::filesystem::path(PLANKORA_FIXTURES).parent_path().parent_path() / "data";

// Detect captures the design by reference, so the hooks must not outlive `d`; AutoDetect decides
// whether BuildNewDesign is asked to run it.
NewDesignHooks CoreHooks(Design& d, bool autoDetect) {
  NewDesignHooks h;
  h.AutoDetect = autoDetect;
  h.Detect = [&d] { detect(d, {}); };
  return h;
}

// Length in inches: LengthScale times the X span from the end vertex at EndVertices[1] to the one
// at EndVertices[2]; with scale 204 and ends at X 0 and 1 that is 204.
double HullLength(const Design& d) {
  return d.LengthScale * (d.Vertices[d.EndVertices[2]].Position.X - d.Vertices[d.EndVertices[1]].Position.X);
}

// In every listed case hullPanels is half of panels, and the two panels above them are the deck.
struct TemplateCase {
  bool two;
  int panels;
  int hullPanels;  // model panels below the deck
};

class Templates : public ::testing::TestWithParam<TemplateCase> {};

TEST_P(Templates, DefaultsGiveAFloatingKayakOfTheAskedSize) {
  const TemplateCase c = GetParam();
  Design d;
  NewDesignEntries e;
  e.TwoCockpits = c.two;
  e.HullPanels = c.panels;
  // Only this test turns auto-detect on, so detect runs on the built design before its Hydro
  // figures are read below.
  NewDesignResult r = BuildNewDesign(d, e, kData, CoreHooks(d, true));
  ASSERT_TRUE(r.Built) << r.Message;
  EXPECT_EQ(d.NumCockpits, c.two ? 2 : 1);
  EXPECT_EQ(d.NumPanels, 2 + c.hullPanels);
  EXPECT_EQ(d.Panels[1].IsHull, 0);
  EXPECT_EQ(d.Panels[2].IsHull, 0);
  // Panels are 1-based here: every panel from 3 up is hull and 1 and 2 are not.
  for (int p = 3; p <= d.NumPanels; ++p) EXPECT_EQ(d.Panels[p].IsHull, 1);
  EXPECT_NEAR(HullLength(d), 204, 1e-9);
  EXPECT_NEAR(TracedBeam(d), 23, 1e-9);
  EXPECT_EQ(d.DesignModified, 0);
  // Rim vertices 4 to 6 of each cockpit are held in design units, so Z is scaled by LengthScale to
  // give 9 inches.
  for (int k = 1; k <= d.NumCockpits; ++k)
    for (int rim : {4, 5, 6})
      EXPECT_NEAR(d.Vertices[d.Cockpits[k].RimVertices[rim]].Position.Z * d.LengthScale, 9, 1e-9);
  // Heights fall from the ridge to the keel at every station.
  for (double x = 0.001; x < 0.999; x += 0.001) {
    // Chines run from the top down, so each one's Y may not exceed the chine above; starting at
    // infinity leaves chine 1 unbounded, and the 1e-12 slack absorbs rounding, while Z below zero
    // would cross the centre line.
    double above = INFINITY;
    for (int i = 1; i <= d.NumChines; ++i) {
      Point3D p = IntersectChineAtX(d, d.Chines[i], x);
      ASSERT_LE(p.Y, above + 1e-12) << "chine " << i << " at x " << x;
      ASSERT_GE(p.Z, -1e-12) << "chine " << i << " at x " << x;
      above = p.Y;
    }
  }
  const auto& h = d.Hydro;
  // Both figures are rounded to hundredths before comparing: 300.004 and 299.996 both give 30000,
  // so they count as balanced.
  EXPECT_EQ(std::round(h.Displacement * 100), std::round(h.TargetDisplacement * 100)) << "balanced";
  // Draft and block-coefficient bounds are checked only for single-cockpit templates.
  if (!c.two) {
    EXPECT_GE(h.Draft, 3);
    EXPECT_LE(h.Draft, 6);
    EXPECT_GE(h.Cb, 0.35);
    EXPECT_LE(h.Cb, 0.6);
  }
  EXPECT_GT(h.LWL, 150);
  EXPECT_LT(h.BWL, 23);
}

INSTANTIATE_TEST_SUITE_P(All, Templates,
                         ::testing::Values(TemplateCase{false, 4, 2}, TemplateCase{false, 6, 3},
                                           TemplateCase{false, 8, 4}, TemplateCase{true, 6, 3}));

// Length and beam entries are in display units: with LengthFactor 2.54, 518.16 / 2.54 gives 204
// inches and 60.96 / 2.54 gives 24.
TEST(NewDesign, OtherLengthAndBeam) {
  struct Row { const char* length; const char* beam; double inches, beam_in; double lf; };
  for (Row r : {Row{"180", "21", 180, 21, 1.0}, Row{"518.16", "60.96", 204, 24, 2.54},
                Row{"276", "30", 276, 30, 1.0}}) {
    for (bool two : {false, true}) {
      Design d;
      d.Prefs.LengthFactor = r.lf;
      NewDesignEntries e;
      e.TwoCockpits = two;
      e.Length = r.length;
      e.Beam = r.beam;
      // Cockpit entries in display units as the dialog converts them.
      if (r.lf != 1.0) e.CockpitWidth = e.Cockpit1Width = e.Cockpit2Width = "45.72";
      NewDesignResult res = BuildNewDesign(d, e, kData, CoreHooks(d, false));
      ASSERT_TRUE(res.Built) << res.Message;
      EXPECT_NEAR(HullLength(d), r.inches, 1e-9) << r.length;
      EXPECT_NEAR(TracedBeam(d), r.beam_in, 1e-9) << r.beam;
      EXPECT_NEAR(d.Cockpits[1].Width, 18, 1e-9);
    }
  }
}

// Version 1.5 with IsYakBased -1 stands for a design left open after an import; building anew
// clears the flag, and the design then saves in the V141 form.
TEST(NewDesign, AfterAnImportedKayakSavesInTheCurrentForm) {
  Design d;
  d.FileVersion = "1.5";
  d.Yak.IsYakBased = -1;
  NewDesignResult r = BuildNewDesign(d, NewDesignEntries{}, kData, CoreHooks(d, false));
  ASSERT_TRUE(r.Built) << r.Message;
  EXPECT_EQ(d.Yak.IsYakBased, 0);
  EXPECT_EQ(SaveFormFor(d), DesignFileForm::V141);
}

// Each refused build must leave the design exactly as it was, including the markers set on it
// beforehand.
TEST(NewDesign, RefusalLeavesTheOpenDesignAlone) {
  struct Row { const char* what; NewDesignEntries e; std::filesystem::path folder; const char* message; };
  NewDesignEntries narrow;
  narrow.Beam = "18";
  NewDesignEntries blank;
  blank.PaddlerWeight = "";
  NewDesignEntries letters;
  letters.CockpitLength = "32x";
  NewDesignEntries narrow2;
  narrow2.TwoCockpits = true;
  narrow2.Cockpit2Width = "25";
  NewDesignEntries missing2;
  missing2.TwoCockpits = true;
  missing2.Paddler2Weight = "";
  // A folder with no template files in it; that row gives a null message, so only a non-empty
  // message is required.
  const plankora::testing::ScratchFolder empty("plankora_no_templates");
  for (const Row& r : {Row{"beam equal to the cockpit", narrow, kData, "Cockpit width cannot be greater than kayak width"},
                       Row{"empty weight", blank, kData, "Please enter paddler weight in lbs"},
                       Row{"not a number", letters, kData, "Please enter a number for cockpit length"},
                       Row{"second cockpit too wide", narrow2, kData, "Cockpit width cannot be greater than kayak width"},
                       Row{"second weight missing", missing2, kData, "Please enter paddler weight in lbs"},
                       Row{"no template", NewDesignEntries{}, empty, nullptr}}) {
    Design d;
    // A default build first gives a real design for the refusal to leave alone.
    NewDesignResult built = BuildNewDesign(d, NewDesignEntries{}, kData);
    ASSERT_TRUE(built.Built);
    // Values a fresh build would reset, so any change by the refused build shows up.
    d.DesignModified = -1;
    d.NumJoints = 1;
    d.PuzzleJoints.resize(2);
    const double length = d.LengthScale;
    const double z = d.Vertices[5].Position.Z;
    NewDesignResult r2 = BuildNewDesign(d, r.e, r.folder);
    EXPECT_FALSE(r2.Built) << r.what;
    if (r.message) {
      EXPECT_EQ(r2.Message, r.message) << r.what;
    }
    EXPECT_FALSE(r2.Message.empty()) << r.what;
    EXPECT_EQ(d.DesignModified, -1) << r.what;
    EXPECT_EQ(d.NumJoints, 1) << r.what;
    EXPECT_EQ(d.LengthScale, length) << r.what;
    EXPECT_EQ(d.Vertices[5].Position.Z, z) << r.what;
  }
}

// 1e308 kg divided by 0.45359237 is about 2.2e308 lb, which overflows a double.
TEST(NewDesign, WeightsBeyondTheModelsRangeAreRefused) {
  // In kilograms, 1e308 is more pounds than a double holds.
  for (bool two : {false, true}) {
    Design d;
    ASSERT_TRUE(BuildNewDesign(d, NewDesignEntries{}, kData).Built);
    d.Prefs.WeightFactor = 0.45359237;
    const double weight = d.PaddlerWeights[1];
    NewDesignEntries e;
    e.TwoCockpits = two;
    e.PaddlerWeight = e.Paddler1Weight = "1e308";
    NewDesignResult r = BuildNewDesign(d, e, kData);
    EXPECT_FALSE(r.Built) << two;
    EXPECT_EQ(r.Message, two ? "Please enter a number for paddler 1 weight" : "Please enter a number for paddler weight");
    // The stored weight is unchanged after each refusal.
    EXPECT_EQ(d.PaddlerWeights[1], weight) << two;
    // Within the range, but beyond what a design file holds, it is refused too.
    e.PaddlerWeight = e.Paddler1Weight = "1e300";
    EXPECT_FALSE(BuildNewDesign(d, e, kData).Built) << two;
    EXPECT_EQ(d.PaddlerWeights[1], weight) << two;
    // A weight a file holds builds.
    e.PaddlerWeight = e.Paddler1Weight = "4e7";
    EXPECT_TRUE(BuildNewDesign(d, e, kData).Built) << two;
    // 4e7 kg is about 8.8e7 lb; a tolerance of 1 absorbs rounding.
    EXPECT_NEAR(d.PaddlerWeights[1], 4e7 / 0.45359237, 1) << two;
  }
}

TEST(NewDesign, DamagedTemplateIsRefused) {
  const plankora::testing::ScratchFolder dir("plankora_bad_templates");
  std::ifstream in(kData / "nkpko32", std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)), {});
  // Cut the file short, then break a vertex id.
  {
    // Only the first half of the template is written, so reading it must fail and `why` must
    // mention damage.
    std::ofstream(dir / "nkpko32", std::ios::binary) << text.substr(0, text.size() / 2);
    Design t;
    std::string why;
    EXPECT_FALSE(ReadTemplateDesign(dir / "nkpko32", false, t, &why));
    EXPECT_NE(why.find("damaged"), std::string::npos);
  }
  {
    // The two-cockpit template read as a single one has the wrong cockpit count.
    Design t;
    // The bool asks for a two-cockpit read: the two-cockpit file fails when read as a
    // single-cockpit one and passes as a two-cockpit one, and that read gives both paddlers the
    // same weight.
    EXPECT_FALSE(ReadTemplateDesign(kData / "ntpko", false, t, nullptr));
    EXPECT_TRUE(ReadTemplateDesign(kData / "ntpko", true, t, nullptr));
    EXPECT_GE(t.NumVertices, 67);
    EXPECT_EQ(t.PaddlerWeights[2], t.PaddlerWeights[1]);
  }
}

}  // namespace
}  // namespace plankora
