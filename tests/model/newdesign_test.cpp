// File > New builds only designs that a Save can store. An entry that carries
// the new design beyond what a design file holds is refused naming its box
// and what was typed; a template that does so with the dialog's own entries
// is refused naming its line and what the line holds. Either way the open
// design stays exactly as it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "../scratch_dir.h"
#include "geometry/cockpits.h"
#include "geometry/floaters.h"
#include "hydrostatics/calculations.h"
#include "model/designfile.h"
#include "model/newdesign.h"
#include "model_fixtures.h"
#include "runtime/textfile.h"

namespace plankora {
namespace {

using namespace modeltest;

const std::filesystem::path kData = std::filesystem::path(PLANKORA_FIXTURES).parent_path().parent_path() / "data";

// A program folder of the test's own, holding the shipped templates; removed
// with the test.
class TemplateFolder {
 public:
  TemplateFolder() : dir_(testing::ScratchDir("plankora-new-templates")) {
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    for (const char* name : {"nkpko22", "nkpko32", "nkpko42", "ntpko"})
      std::filesystem::copy_file(kData / name, dir_ / name);
  }
  ~TemplateFolder() { std::filesystem::remove_all(dir_); }
  const std::filesystem::path& Path() const { return dir_; }

  // Changes the lines of a template (line n is lines[n - 1]).
  void Edit(const char* name, const std::function<void(std::vector<std::string>&)>& change) const {
    std::vector<std::string> lines = SplitLines(Slurp((kData / name).string()));
    change(lines);
    std::ofstream out(dir_ / name, std::ios::binary | std::ios::trunc);
    for (const std::string& l : lines) out << l << "\r\n";
  }

 private:
  std::filesystem::path dir_;
};

// The design that is open when New is asked for.
Design OpenDesign() {
  Design d;
  EXPECT_TRUE(ReadDesign(Fixture("full.pko"), d).ok());
  d.DesignOpen = -1;
  d.DesignModified = -1;
  d.CurrentFileName = "full.pko";
  return d;
}

NewDesignEntries TwoCockpits() {
  NewDesignEntries e;
  e.TwoCockpits = true;
  return e;
}

TEST(NewDesignStorable, EntriesBeyondWhatAFileHoldsAreRefusedByTheirBox) {
  struct Row {
    const char* box;  // as the dialog shows it
    bool two;
    std::string NewDesignEntries::*entry;
    const char* typed;
    const char* why = " gives a design that cannot be saved";
  };
  // Values a file holds, but with which the cockpits placed over the centre
  // of buoyancy (Auto Position Cockpits, the cockpit Sets) would lie beyond.
  const char* placedBeyond = " places a cockpit beyond what a design can hold";
  const Row rows[] = {
      {"Cockpit Length", false, &NewDesignEntries::CockpitLength, "205000"},
      {"Cockpit Length", false, &NewDesignEntries::CockpitLength, "1e30"},
      {"Cockpit Length", false, &NewDesignEntries::CockpitLength, "1e300"},
      {"Paddler Weight", false, &NewDesignEntries::PaddlerWeight, "100000001"},
      {"Paddler Weight", false, &NewDesignEntries::PaddlerWeight, "1e300"},
      {"Cockpit Width", false, &NewDesignEntries::CockpitWidth, "-1e6"},
      {"Cockpit Aft to Paddlers Center of Gravity", false, &NewDesignEntries::CockpitAftToCG, "1e9"},
      {"Cockpit Aft to Paddlers Center of Gravity", false, &NewDesignEntries::CockpitAftToCG, "-1e30"},
      // The single page also takes the second paddler's weight from the other page.
      {"Paddler 2 Weight", false, &NewDesignEntries::Paddler2Weight, "1e300"},
      {"Distance Between Cockpits", true, &NewDesignEntries::DistanceBetweenCockpits, "1e9"},
      {"Paddler 1 Weight", true, &NewDesignEntries::Paddler1Weight, "1e300"},
      {"Cockpit 2 Length", true, &NewDesignEntries::Cockpit2Length, "1e9"},
      {"Cockpit 1 Width", true, &NewDesignEntries::Cockpit1Width, "-1e9"},
      {"Cockpit 2 Aft to Paddlers Center of Gravity", true, &NewDesignEntries::Cockpit2AftToCG, "1e300"},
      {"Cockpit Aft to Paddlers Center of Gravity", false, &NewDesignEntries::CockpitAftToCG, "1000000", placedBeyond},
      // 205000 in of a 204 in hull: just beyond 1000 hull lengths.
      {"Cockpit Aft to Paddlers Center of Gravity", false, &NewDesignEntries::CockpitAftToCG, "205000", placedBeyond},
      {"Distance Between Cockpits", true, &NewDesignEntries::DistanceBetweenCockpits, "1e6", placedBeyond},
      {"Paddler 2 Weight", true, &NewDesignEntries::Paddler2Weight, "-189.99", placedBeyond},
      {"Cockpit 2 Aft to Paddlers Center of Gravity", true, &NewDesignEntries::Cockpit2AftToCG, "1e6", placedBeyond},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string(r.box) + " " + r.typed);
    NewDesignEntries e = r.two ? TwoCockpits() : NewDesignEntries{};
    e.*r.entry = r.typed;
    Design d = OpenDesign();
    const std::string before = WriteDesignText(d);
    const NewDesignResult result = BuildNewDesign(d, e, kData);
    EXPECT_FALSE(result.Built);
    EXPECT_EQ(result.Message, "Please enter another number for " + std::string(r.box) + ": " + r.typed + r.why);
    EXPECT_TRUE(WriteDesignText(d) == before) << "the open design changed";
    EXPECT_EQ(d.DesignModified, -1);
    EXPECT_EQ(d.CurrentFileName, "full.pko");
  }
}

// A template whose rim holds its front and aft points on the sheer, its
// floaters placed on their chines as the dialog has them: an entry with which
// the placement would carry those points past the sheer's ends is refused by
// its box, and ordinary ones build.
TEST(NewDesignStorable, EntriesThatCarryARimPointPastItsChineAreRefusedByTheirBox) {
  const std::filesystem::path single = std::filesystem::path(PLANKORA_FIXTURES) / "model" / "template-single";
  struct Row {
    const char* box;
    std::string NewDesignEntries::*entry;
    const char* typed;
    bool built;
  } rows[] = {
      {"Cockpit Aft to Paddlers Center of Gravity", &NewDesignEntries::CockpitAftToCG, "500", false},
      {"Cockpit Length", &NewDesignEntries::CockpitLength, "150", false},
      {"Cockpit Aft to Paddlers Center of Gravity", &NewDesignEntries::CockpitAftToCG, "14", true},
      {"Cockpit Length", &NewDesignEntries::CockpitLength, "30", true},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string(r.box) + " " + r.typed);
    NewDesignEntries e;
    e.*r.entry = r.typed;
    Design d = OpenDesign();
    const std::string before = WriteDesignText(d);
    NewDesignHooks hooks;
    hooks.FloaterSegmentIDs = [&d] { FloaterSegmentIDs(d); };
    hooks.OnCopy = [](Design& copy) {
      NewDesignHooks h;
      h.FloaterSegmentIDs = [&copy] { FloaterSegmentIDs(copy); };
      return h;
    };
    const NewDesignResult result = BuildNewDesignFromTemplate(d, e, single, hooks);
    EXPECT_EQ(result.Built, r.built) << result.Message;
    if (r.built) {
      EXPECT_EQ(CockpitPlacementRefusal(d), CockpitRefusal::None);
      continue;
    }
    EXPECT_EQ(result.Message, "Please enter another number for " + std::string(r.box) + ": " + r.typed +
                                  " places a cockpit rim point past the end of its chine");
    EXPECT_TRUE(WriteDesignText(d) == before) << "the open design changed";
  }
}

// Of several entries the one that carries the design beyond is named,
// whatever the others hold.
TEST(NewDesignStorable, TheBoxNamedIsTheOneBeyond) {
  NewDesignEntries e = TwoCockpits();
  e.Length = "250";
  e.Paddler1Weight = "220";
  e.Cockpit1Length = "36";
  e.Cockpit2Width = "-1e9";
  e.Paddler2Weight = "1e300";
  Design d = OpenDesign();
  EXPECT_EQ(BuildNewDesign(d, e, kData).Message,
            "Please enter another number for Paddler 2 Weight: 1e300 gives a design that cannot be saved");
}

TEST(NewDesignStorable, ATemplateLineScaledBeyondIsNamed) {
  const TemplateFolder folder;
  // A breadth within the reader's bound that the beam's scaling carries to
  // -1153.5 hull lengths, or further for a shorter hull.
  folder.Edit("nkpko32", [](std::vector<std::string>& l) { l[162] = " -999 "; });
  for (const char* length : {"204", "96"}) {
    SCOPED_TRACE(length);
    NewDesignEntries e;
    e.Length = length;
    Design d = OpenDesign();
    const std::string before = WriteDesignText(d);
    const NewDesignResult r = BuildNewDesign(d, e, folder.Path());
    EXPECT_FALSE(r.Built);
    EXPECT_EQ(r.Message, "The template design '" + (folder.Path() / "nkpko32").string() +
                             "' is damaged (line 163 holds -999: scaled to the chosen length and beam, it gives a "
                             "design that cannot be saved)");
    EXPECT_TRUE(WriteDesignText(d) == before) << "the open design changed";
    EXPECT_EQ(d.DesignModified, -1);
  }
}

// A template that cannot serve the page chosen says why.
TEST(NewDesignStorable, ATemplateThatCannotServeThePageSaysWhy) {
  struct Row {
    const char* file;
    const char* why;
    std::function<void(std::vector<std::string>&)> change;
  };
  const Row rows[] = {
      {"nkpko32", "the template has 3 cockpits where a single cockpit kayak has 1",
       [](std::vector<std::string>& l) {
         // The cockpit count (line 478) and two copies of the cockpit's lines after them.
         ASSERT_EQ(l[477], " 1 ");
         l[477] = " 3 ";
         const std::vector<std::string> cockpit(l.begin() + 478, l.begin() + 493);
         for (int copy = 0; copy < 2; ++copy) l.insert(l.begin() + 493, cockpit.begin(), cockpit.end());
       }},
      {"ntpko", "the template has 1 cockpit where a double cockpit kayak has 2",
       [](std::vector<std::string>& l) {
         // The cockpit count (line 866) and the second cockpit's lines.
         ASSERT_EQ(l[865], " 2 ");
         l[865] = " 1 ";
         l.erase(l.begin() + 881, l.begin() + 896);
       }},
      {"nkpko32", "the template's chines trace no beam",
       [](std::vector<std::string>& l) {
         // Every vertex on the centre plane: each Z (line 5 on) set to 0.
         Design t;
         ASSERT_TRUE(ReadTemplateLines(l, t, false).ok());
         size_t x = 3;  // vertex 1's X
         for (int v = 1; v <= t.NumVertices; ++v) {
           l[x + 1] = " 0 ";
           const Vertex& p = t.Vertices[static_cast<size_t>(v)];
           x += 7 + (p.Kind == 0 ? 1 + static_cast<size_t>(p.NumChildren) : p.Kind == 1 ? 3 : 0);
         }
       }},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.why);
    const TemplateFolder folder;
    folder.Edit(r.file, r.change);
    NewDesignEntries e;
    e.TwoCockpits = std::string(r.file) == "ntpko";
    Design d = OpenDesign();
    const NewDesignResult result = BuildNewDesign(d, e, folder.Path());
    EXPECT_FALSE(result.Built);
    EXPECT_EQ(result.Message,
              "The template design '" + (folder.Path() / r.file).string() + "' is damaged (" + r.why + ")");
    EXPECT_EQ(d.DesignModified, -1);
  }
}

// The dialog's own entries, ordinary ones, and entries just inside what a
// design file holds build, and the design can be stored.
TEST(NewDesignStorable, OrdinaryEntriesBuildAndStore) {
  struct Row {
    const char* what;
    std::function<void(NewDesignEntries&)> set;
  };
  const Row rows[] = {
      {"the dialog's own entries", [](NewDesignEntries&) {}},
      {"ordinary entries",
       [](NewDesignEntries& e) {
         e.Length = "180";
         e.Beam = "21";
         e.PaddlerWeight = e.Paddler1Weight = "150";
         e.Paddler2Weight = "120";
         e.CockpitLength = e.Cockpit1Length = e.Cockpit2Length = "30";
         e.CockpitWidth = e.Cockpit1Width = e.Cockpit2Width = "16";
         e.CockpitAftToCG = e.Cockpit1AftToCG = e.Cockpit2AftToCG = "9";
         e.DistanceBetweenCockpits = "55";
       }},
      {"the heaviest paddler a file holds",
       [](NewDesignEntries& e) { e.PaddlerWeight = e.Paddler1Weight = e.Paddler2Weight = "100000000"; }},
      {"a cockpit 1000 times the hull's length",
       [](NewDesignEntries& e) { e.CockpitLength = e.Cockpit1Length = e.Cockpit2Length = "200000"; }},
      {"a paddler 980 hull lengths forward of the rim",
       [](NewDesignEntries& e) { e.CockpitAftToCG = e.Cockpit1AftToCG = e.Cockpit2AftToCG = "200000"; }},
  };
  for (const Row& r : rows) {
    for (const char* file : {"nkpko22", "nkpko32", "nkpko42", "ntpko"}) {
      SCOPED_TRACE(std::string(r.what) + ", " + file);
      NewDesignEntries e;
      e.TwoCockpits = std::string(file) == "ntpko";
      e.HullPanels = std::string(file) == "nkpko22" ? 4 : std::string(file) == "nkpko42" ? 8 : 6;
      r.set(e);
      Design d = OpenDesign();
      const NewDesignResult result = BuildNewDesign(d, e, kData);
      ASSERT_TRUE(result.Built) << result.Message;
      const DesignReadResult stored = CheckStorable(d, SaveFormFor(d));
      EXPECT_TRUE(stored.ok()) << stored.Reason;
      // Its cockpits can be placed, and placed it can still be stored.
      EXPECT_TRUE(CockpitPlacementFits(d));
      CalculationOptions autoPosition;
      autoPosition.AutoPositionCockpit = true;
      GetCalculations(d, autoPosition);
      EXPECT_NE(PositionCockpits(d), CockpitPlacement::Refused);
      const DesignReadResult placed = CheckStorable(d, SaveFormFor(d));
      EXPECT_TRUE(placed.ok()) << placed.Reason;
    }
  }
}

}  // namespace
}  // namespace plankora
