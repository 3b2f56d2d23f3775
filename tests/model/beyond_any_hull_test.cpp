// A design file or template with one number changed to a size no hull can
// have (±1e308, 1e300) is refused where it is read, naming the line and what
// it holds; a number whose size does not matter (a flag, a joint list) still
// opens, and the design can then be stored at once and again after "High
// Quality Panels". A design that opens but cannot be stored is lost work:
// every Save fails.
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

TEST(NumbersBeyondAnyHull, DesignFilesAreRefusedWithTheLineOrOpenAndStore) {
  const Case cases[] = {
      {"full.pko", 840, "-1e308", true},                    // joint 1's top X
      {"full.pko", 2, "1e300", true},                       // the length
      {"full.pko", 2, "1e-300", true},                      // a length whose square is 0
      {"full.pko", 5, "1e308", true},                       // a vertex
      {"joints.pko", 50, "-1e308", true},                   // a vertex
      {"joints.pko", 61, "1e300", true},                    // a vertex, once only refused after development
      {"model/full-1.5-plain.pko", 207, "-1e308", true},    // a vertex
      {"model/full-1.5-kayak.pko", 182, "-1e308", true},    // a vertex on the imported kayak
      {"model/full-1.5-kayak.pko", 457, "-1e308", true},    // a vertex
      {"yak/small-kayak-1.5.pko", 127, "-1e308", true},     // a vertex: once 8,948 plate points not finite
      {"full.pko", 759, "-1e308", false},                   // a joint's flag: any number but 0 is true
      {"full.pko", 743, "-1e308", false},                   // a panel's joint list, built again
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.file) + " line " + std::to_string(c.line) + " " + c.value);
    DesignReadOptions o;
    o.ChinePointAtX = [](const Design& dd, const Chine& ch, double x) { return IntersectChineAtX(dd, ch, x); };
    Design d;
    const DesignReadResult r = ReadDesignText(WithLine(Fixture(c.file), c.line, c.value), d, o);
    if (c.refused) {
      EXPECT_FALSE(r.ok());
      EXPECT_EQ(r.Line, static_cast<size_t>(c.line));
      EXPECT_EQ(r.Reason.rfind("line " + std::to_string(c.line) + " holds " + c.value + ", beyond any hull: ", 0), 0u)
          << r.Reason;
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
