// A design file or template with one number changed to a size no hull can
// have (±1e308, 1e300, or just past the bound of its kind) is refused where
// it is read, naming the line and what it holds; a number whose size does
// not matter (a flag, a joint list), and a real boat's number just inside
// the bounds, still opens, and the design can then be stored at once and
// again after "High Quality Panels". A design that opens but cannot be
// stored is lost work: every Save fails.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../scratch_dir.h"
#include "geometry/chines.h"
#include "geometry/floaters.h"
#include "geometry/sections.h"
#include "hydrostatics/calculations.h"
#include "model/designfile.h"
#include "model/newdesign.h"
#include "model_fixtures.h"
#include "plans/development.h"
#include "runtime/textfile.h"

namespace plankora {
namespace {

using namespace modeltest;

const std::filesystem::path kData = std::filesystem::path(PLANKORA_FIXTURES).parent_path().parent_path() / "data";

// The file's text with its 1-based line `line` replaced by `value`.
std::string WithLine(const std::filesystem::path& file, int line, const std::string& value) {
  std::vector<std::string> lines = SplitLines(Slurp(file.string()));
  EXPECT_LT(static_cast<size_t>(line - 1), lines.size()) << file;
  if (static_cast<size_t>(line - 1) < lines.size()) lines[static_cast<size_t>(line - 1)] = value;
  std::string text;
  for (const std::string& l : lines) text += l + "\r\n";
  return text;
}

// The design stored as it stands reads back.
void ExpectStorable(const Design& d, const char* when) {
  const DesignReadResult r = CheckStorable(d, SaveFormFor(d));
  EXPECT_TRUE(r.ok()) << when << ": " << r.Reason;
}

// Open as File > Open computes it, a save, "High Quality Panels", a save.
void ExpectOpensAndStores(Design& d) {
  d.DesignOpen = -1;
  d.CurveStep = 0.1;
  PlaceOpenedDesign(d);
  GetCalculations(d);
  makesections(d);
  GetCalculations(d);
  ExpectStorable(d, "opened");
  d.IsHighQuality = 1;
  d.NumStations = d.Prefs.NumPrintStations;
  makesectionsWITHVERTICES(d);
  GetCalculations(d);
  const DevelopResult dev = DevelopPanels(d);
  ASSERT_TRUE(dev.Ok) << dev.Reason;
  ExpectStorable(d, "after High Quality Panels");
}

struct Case {
  const char* file;  // under tests/fixtures, or a template of data/
  int line;
  const char* value;
  bool refused;
};

// What follows "line N holds <value>" in a refusal, by the kind of number.
const std::string kHullLengths = ", beyond any hull: a coordinate in hull lengths is at most 1000 either way";
const std::string kInchesOut = ", beyond any hull: a length or position in inches is at most 100000000 either way";
const std::string kPoundsOut = ", beyond any hull: a weight in pounds is at most 100000000 either way";
const std::string kAngleOut = ", beyond any hull: an angle is at most 100000000 either way";
const std::string kReservedOut = ", beyond any hull: a stored design value is at most 100000000 either way";
const std::string kKayakOut = ", beyond any hull: a number of the imported kayak is at most 100000000 either way";
const std::string kLengthOut = ", beyond any hull: a hull's length is at least 0.01 and at most 100000 inches";
const std::string kLengthNotAbove0 = ", but the design's length must be above 0";
std::string JointPointOut(int joint) {
  return ", beyond any panel of the hull: puzzle joint " + std::to_string(joint) +
         "'s control points lie on or near its panel";
}

TEST(NumbersBeyondAnyHull, DesignFilesAreRefusedWithTheLineOrOpenAndStore) {
  struct Row {
    const char* file;  // under tests/fixtures
    int line;
    const char* value;
    std::string refusal;  // after "line N holds <value>"; empty: the design opens and stores
  };
  const Row rows[] = {
      {"full.pko", 840, "-1e308", kInchesOut},                  // joint 1's top X
      {"full.pko", 2, "1e300", kLengthOut},                     // the length
      {"full.pko", 2, "1e-300", kLengthOut},                    // a length whose square is 0
      {"full.pko", 2, "-1e308", kLengthNotAbove0},
      {"full.pko", 2, "0", kLengthNotAbove0},
      {"full.pko", 2, "-5", kLengthNotAbove0},
      {"full.pko", 5, "1e308", kHullLengths},                   // a vertex
      {"joints.pko", 50, "-1e308", kHullLengths},               // a vertex
      {"joints.pko", 61, "1e300", kHullLengths},                // a vertex, once only refused after development
      {"model/full-1.5-plain.pko", 207, "-1e308", kHullLengths},  // a vertex
      {"model/full-1.5-kayak.pko", 182, "-1e308", kHullLengths},  // a vertex on the imported kayak
      {"model/full-1.5-kayak.pko", 457, "-1e308", kHullLengths},  // a vertex
      {"yak/small-kayak-1.5.pko", 127, "-1e308", kHullLengths},   // a vertex: once 8,948 plate points not finite
      // A joint piece's control points, bounded by the reach of the hull's panels.
      {"joints.pko", 496, "1e308", JointPointOut(1)},
      {"full.pko", 862, "1e300", JointPointOut(2)},
      // Each kind's bound, just passed.
      {"full.pko", 669, "100000001", kPoundsOut},               // paddler 1
      {"full.pko", 671, "-100000001", kPoundsOut},              // the cargo
      {"full.pko", 672, "100000001", kPoundsOut},               // the material per square foot
      {"full.pko", 894, "100000001", kAngleOut},                // plate 1's angle
      {"full.pko", 978, "-100000001", kAngleOut},               // mirrored plate 1's angle
      {"full.pko", 675, "-100000001", kReservedOut},
      {"full.pko", 896, "100000001", kInchesOut},               // plate 1's place
      {"model/full-1.5-kayak.pko", 1206, "100000001", kKayakOut},   // the kayak's length in millimetres
      {"model/full-1.5-kayak.pko", 1208, "-100000001", kKayakOut},  // its waterline, rounded
      {"model/full-1.5-kayak.pko", 1229, "100000001", kKayakOut},   // section 1's place, rounded
      {"model/full-1.5-kayak.pko", 1229, "1e300", kKayakOut},       // too large to round
      {"model/full-1.5-kayak.pko", 1393, "-100000001", kKayakOut},  // the last point of a curve
      // Numbers whose size does not matter.
      {"full.pko", 759, "-1e308", ""},                          // a joint's flag: any number but 0 is true
      {"full.pko", 743, "-1e308", ""},                          // a panel's joint list, built again
      // Real boats just inside the bounds.
      {"full.pko", 2, "12", ""},                                // a model's length, inches
      {"full.pko", 2, "200", ""},
      {"full.pko", 2, "360", ""},
      {"full.pko", 2, "10000", ""},
      {"full.pko", 5, "5", ""},                                 // a vertex 5 hull lengths out
      {"full.pko", 896, "100000", ""},                          // a plate 1e5 inches out
      {"full.pko", 669, "10000", ""},                           // a paddler of 1e4 pounds
  };
  for (const Row& c : rows) {
    SCOPED_TRACE(std::string(c.file) + " line " + std::to_string(c.line) + " " + c.value);
    DesignReadOptions o;
    o.ChinePointAtX = [](const Design& dd, const Chine& ch, double x) { return IntersectChineAtX(dd, ch, x); };
    Design d;
    const DesignReadResult r = ReadDesignText(WithLine(Fixture(c.file), c.line, c.value), d, o);
    if (!c.refusal.empty()) {
      EXPECT_FALSE(r.ok());
      EXPECT_EQ(r.Line, static_cast<size_t>(c.line));
      EXPECT_EQ(r.Reason, "line " + std::to_string(c.line) + " holds " + c.value + c.refusal);
      continue;
    }
    ASSERT_TRUE(r.ok()) << r.Reason;
    ExpectOpensAndStores(d);
  }
}

TEST(NumbersBeyondAnyHull, TemplatesAreRefusedWithTheLine) {
  const Case cases[] = {
      {"nkpko22", 110, "1e308", true},  // vertex coordinates
      {"nkpko22", 211, "1e308", true},
      {"nkpko22", 271, "1e308", true},
      {"nkpko32", 273, "1e308", true},
      {"nkpko22", 1, "1e300", true},    // the length
  };
  const std::filesystem::path folder = testing::ScratchDir("plankora-beyond-any-hull");
  std::filesystem::create_directories(folder);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.file) + " line " + std::to_string(c.line) + " " + c.value);
    {
      std::ofstream out(folder / c.file, std::ios::binary | std::ios::trunc);
      out << WithLine(kData / c.file, c.line, c.value);
    }
    NewDesignEntries e;
    e.HullPanels = std::string(c.file) == "nkpko22" ? 4 : 6;
    Design d;
    const NewDesignResult r = BuildNewDesign(d, e, folder, {});
    EXPECT_FALSE(r.Built);
    EXPECT_NE(r.Message.find("is damaged (line " + std::to_string(c.line) + " holds " + c.value + ", beyond any hull: "),
              std::string::npos)
        << r.Message;
    EXPECT_EQ(d.DesignOpen, 0) << "the open design is left as it was";
  }
  // The template as it ships builds a design that can be stored.
  std::filesystem::copy_file(kData / "nkpko22", folder / "nkpko22", std::filesystem::copy_options::overwrite_existing);
  NewDesignEntries e;
  e.HullPanels = 4;
  Design d;
  ASSERT_TRUE(BuildNewDesign(d, e, folder, {}).Built);
  ExpectStorable(d, "new");
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace plankora
