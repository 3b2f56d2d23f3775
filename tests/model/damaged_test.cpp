// Damaged and hostile design files are refused with a reason, never half
// read, and never read outside an array.
#include <gtest/gtest.h>

#include <functional>

#include "model/designfile.h"
#include "model_fixtures.h"
#include "runtime/textfile.h"

namespace plankora {
namespace {

using namespace modeltest;

// Reads full.pko with ApplyLoadDefaults off. A failed read is reported through EXPECT but still
// returns the design, so the case that called it goes on and fails at its own checks.
Design Full() {
  Design d;
  DesignReadOptions o;
  o.ApplyLoadDefaults = false;
  EXPECT_TRUE(ReadDesign(Fixture("full.pko"), d, o).ok());
  return d;
}

// A damage done to the model before it is written out.
struct ModelDamage {
  // Passed to SCOPED_TRACE so a failure names the case.
  const char* what;
  // Applied to a freshly read copy of full.pko; it breaks exactly one value.
  std::function<void(Design&)> damage;
  // Compared with CheckStorable's Element, and also the start of CheckStorable's Reason.
  std::string element;  // what holds the value refused
};

// Indexes are 1-based as in the file. Expected names follow the ids full.pko holds:
// d.Chines[2].ProfileSegments[1] names segment 3, so damaging that segment's range end vertex must
// be reported as "segment 3's range end vertex".
const ModelDamage kModelDamage[] = {
    {"segment naming a vertex beyond the last",
     [](Design& d) { d.Segments[3].EndHandle = d.NumVertices + 1; },
     "segment 3's end handle"},
    {"segment naming vertex 0", [](Design& d) { d.Segments[1].StartVertex = 0; }, "segment 1's start vertex"},
    {"range end vertex out of range",
     [](Design& d) { d.Segments[d.Chines[2].ProfileSegments[1]].RangeEndVertex = 0; },
     "segment 3's range end vertex"},
    {"range start vertex out of range",
     [](Design& d) { d.Segments[d.Chines[2].ProfileSegments[4]].RangeStartVertex = 99; },
     "segment 6's range start vertex"},
    {"child out of range", [](Design& d) { d.Vertices[1].Children[1] = -3; }, "vertex 1's child 1"},
    {"handle without a parent", [](Design& d) { d.Vertices[2].Parent = 0; }, "vertex 2's parent"},
    {"opposite out of range", [](Design& d) { d.Vertices[4].Opposite = 48; }, "vertex 4's opposite"},
    {"byte field beyond 255", [](Design& d) { d.Vertices[5].LockX = 300; }, "vertex 5's X lock"},
    {"chine naming segment 0", [](Design& d) { d.Chines[2].ProfileSegments[1] = 0; }, "chine 2's profile segment 1"},
    {"plan list naming a segment beyond the last",
     [](Design& d) { d.Chines[3].PlanSegments[2] = d.NumSegments + 1; },
     "chine 3's plan segment 2"},
    {"panel naming chine 7 of 6", [](Design& d) { d.Panels[5].BottomChine = 7; }, "panel 5's bottom chine"},
    {"panel end beyond the last vertex", [](Design& d) { d.PanelEnds[2][3] = 48; }, "panel 3's second end vertex"},
    {"negative bulkhead count", [](Design& d) { d.NumBulkheads = -1; }, "the bulkhead count"},
    {"negative vertex count", [](Design& d) { d.NumVertices = -2; }, "the vertex count"},
    {"four cockpits", [](Design& d) { d.NumCockpits = 4; }, "the cockpit count"},
    {"negative cockpit count", [](Design& d) { d.NumCockpits = -1; }, "the cockpit count"},
    {"cockpit rim of five vertices",
     [](Design& d) { d.Cockpits[1].NumRimVertices = 5; }, "cockpit 1's rim vertex count"},
    {"rim vertex out of range", [](Design& d) { d.Cockpits[1].RimVertices[8] = 0; }, "cockpit 1's rim vertex 8"},
    {"floater on vertex 0", [](Design& d) { d.Floaters[1].VertexId = 0; }, "floater 1's vertex"},
    {"floater on chine 9", [](Design& d) { d.Floaters[2].ChineIndex = 9; }, "floater 2's chine"},
    {"gunnel chine 0", [](Design& d) { d.GunnelChine = 0; }, "the gunnel chine"},
    {"stern end beyond the last vertex", [](Design& d) { d.EndVertices[2] = 48; }, "the stern end vertex"},
    {"transom vertex out of range",
     [](Design& d) { d.BowTransomVertices[0] = 0; },
     "the bow transom's listed vertex 1"},
    {"transom vertex without a handle",
     [](Design& d) { d.SternTransomVertices[1] = 2; /* a handle: no children */ },
     "the stern transom's listed vertex 2"},
    {"negative seat count", [](Design& d) { d.NumSeats = -1; }, "the seat count"},
    {"joint on panel 6", [](Design& d) { d.PuzzleJoints[2].Panel = 6; }, "puzzle joint 2's panel"},
    {"joint with a negative piece count",
     [](Design& d) { d.PuzzleJoints[1].NumSegments = -1; },
     "puzzle joint 1's piece count"},
    {"plate starting at joint 3 of 2", [](Design& d) { d.Plates[2].StartJoint = 3; }, "plate 2's start joint"},
    {"mirrored plate ending at joint 0",
     [](Design& d) { d.MirrorPlates[1].EndJoint = 0; },
     "mirrored plate 1's end joint"},
    {"plate on panel 0", [](Design& d) { d.Plates[1].PanelNo = 0; }, "plate 1's panel"},
    {"length of 0", [](Design& d) { d.LengthScale = 0; }, "the design's length"},
    {"negative length", [](Design& d) { d.LengthScale = -204; }, "the design's length"},
    {"length whose cube is beyond a double", [](Design& d) { d.LengthScale = 1e103; }, "the design's length"},
};

// Read from a file, the refusal names the line and the text read there;
// checked before a save, it names what holds the value in the design.
TEST(DamagedDesignFiles, ModelDamageIsRefused) {
  // Each case starts from its own Full(), so one damage never carries into the next.
  for (const ModelDamage& c : kModelDamage) {
    SCOPED_TRACE(c.what);
    Design d = Full();
    c.damage(d);
    Design out;
    // The damage is written out and read back, so the reader sees the bad value as text on some
    // line of the file.
    DesignReadResult r = ReadDesignText(WriteDesignText(d), out);
    EXPECT_EQ(r.Status, DesignReadStatus::Damaged);
    ASSERT_NE(r.Line, 0u) << r.Reason;
    // rfind with position 0 only matches at the start, so this checks that the reason begins with
    // "line N holds ", where N is the line the reader gives.
    EXPECT_EQ(r.Reason.rfind("line " + std::to_string(r.Line) + " holds ", 0), 0u) << r.Reason;
    // Nothing is read here, so Line stays 0 and the subject is the element instead of a line
    // number.
    const DesignReadResult s = CheckStorable(d, DesignFileForm::V141);
    EXPECT_EQ(s.Element, c.element);
    EXPECT_EQ(s.Line, 0u);
    // Both reports share the text from " holds " onward. For example, a reader reason "line N
    // holds 0, …" becomes "segment 1's start vertex holds 0, …".
    EXPECT_EQ(s.Reason, c.element + r.Reason.substr(r.Reason.find(" holds ")));
  }
}

// A damage done to the lines of full.pko (line 0 is the version).
struct LineDamage {
  const char* what;
  std::function<void(std::vector<std::string>&)> damage;
};

// l[1] is the length and l[2] the vertex count. 40000 is past the 16-bit range, while 30000 fits
// in it but asks for more vertices than the file has lines.
const LineDamage kLineDamage[] = {
    {"version line alone", [](std::vector<std::string>& l) { l.resize(1); }},
    {"cut in the vertices", [](std::vector<std::string>& l) { l.resize(40); }},
    {"last line missing", [](std::vector<std::string>& l) { l.pop_back(); }},
    {"letters for the length", [](std::vector<std::string>& l) { l[1] = "long"; }},
    {"empty length line", [](std::vector<std::string>& l) { l[1] = ""; }},
    {"letters after a number", [](std::vector<std::string>& l) { l[3] = " .08x "; }},
    {"letters for the vertex count", [](std::vector<std::string>& l) { l[2] = "many"; }},
    {"vertex count beyond 16 bits", [](std::vector<std::string>& l) { l[2] = " 40000 "; }},
    {"vertex count beyond the file", [](std::vector<std::string>& l) { l[2] = " 30000 "; }},
    {"infinite coordinate", [](std::vector<std::string>& l) { l[3] = "1E999"; }},
};

TEST(DamagedDesignFiles, LineDamageIsRefused) {
  // Read once and copied for each case. Dereferencing assumes the fixture exists.
  const std::vector<std::string> good = *ReadLines(Fixture("full.pko"));
  for (const LineDamage& c : kLineDamage) {
    SCOPED_TRACE(c.what);
    std::vector<std::string> lines = good;
    c.damage(lines);
    Design out;
    // Goes straight to the line parser, so only the damaged content decides the result.
    DesignReadResult r = ReadDesignLines(lines, out);
    EXPECT_EQ(r.Status, DesignReadStatus::Damaged) << r.Reason;
  }
}

// Each fixture on disk is damaged in the way its name gives, and all must come back Damaged rather
// than half read.
TEST(DamagedDesignFiles, DamagedFixturesAreRefused) {
  for (const char* name : {"model/damaged-truncated.pko", "model/damaged-letters.pko", "model/damaged-id.pko",
                           "model/damaged-negative.pko", "model/damaged-cockpits.pko"}) {
    SCOPED_TRACE(name);
    Design out;
    DesignReadResult r = ReadDesign(Fixture(name), out);
    EXPECT_EQ(r.Status, DesignReadStatus::Damaged) << r.Reason;
  }
}

TEST(DamagedDesignFiles, ReasonNamesTheLineAndItsText) {
  struct Row {
    size_t line;  // 1-based
    std::string text;
    const char* reason;
  };
  // The long row shows the quoted text capped at 40 characters: 30 sevens, the x, and 9 more
  // sevens, then "...". Blank text is shown as "nothing", and " 40000 " is trimmed before it is
  // quoted.
  const Row rows[] = {
      {5, "abc", "line 5 holds abc, which is not a number"},
      {5, " \t ", "line 5 holds nothing, which is not a number"},
      {5, std::string(30, '7') + "x" + std::string(30, '7'),
       "line 5 holds 777777777777777777777777777777x777777777..., which is not a number"},
      {3, " 40000 ", "line 3 holds 40000, outside the 16-bit range"},
      {3, "-2", "line 3 holds -2, a negative count of vertices"},
  };
  for (const Row& c : rows) {
    SCOPED_TRACE(c.text);
    // Re-read for every row, so only one line differs from minimal.pko.
    std::vector<std::string> lines = *ReadLines(Fixture("minimal.pko"));
    lines[c.line - 1] = c.text;
    Design out;
    DesignReadResult r = ReadDesignLines(lines, out);
    EXPECT_EQ(r.Reason, c.reason);
    EXPECT_EQ(r.Line, c.line);
  }
}

TEST(DamagedDesignFiles, UnknownVersionIsReportedAsCorrupt) {
  // The version must match exactly. Even "1.4.1 " with a trailing space is refused, and every
  // unknown version gives the same corrupt message.
  for (const char* version : {"1.4.2", "1.4.1 ", "1.5.0", "", "PKO"}) {
    SCOPED_TRACE(version);
    std::vector<std::string> lines = *ReadLines(Fixture("minimal.pko"));
    lines[0] = version;
    Design out;
    DesignReadResult r = ReadDesignLines(lines, out);
    EXPECT_EQ(r.Status, DesignReadStatus::UnknownVersion);
    EXPECT_EQ(r.Reason, "Error opening file - File is corrupt");
  }
  Design out;
  // Empty text counts as an unknown version, not as damage, and a missing file is CannotOpen.
  EXPECT_EQ(ReadDesignText("", out).Status, DesignReadStatus::UnknownVersion);
  EXPECT_EQ(ReadDesign(Fixture("model/no-such-file.pko"), out).Status, DesignReadStatus::CannotOpen);
}

// Every single line of the full design replaced by a hostile value, and the
// file cut after every line: the reader either refuses or yields a design
// whose every id is in range, so that writing and reading it again succeeds.
TEST(DamagedDesignFiles, NoSingleLineDamageBreaksTheReader) {
  const std::vector<std::string> good = *ReadLines(Fixture("full.pko"));
  const char* hostile[] = {"-1", "0", "32767", "x"};
  int refused = 0;
  // Starts at index 1, so the version line is left alone. Its damage is covered by UnknownVersion.
  for (size_t i = 1; i < good.size(); ++i) {
    for (const char* h : hostile) {
      std::vector<std::string> lines = good;
      lines[i] = h;
      Design out;
      DesignReadResult r = ReadDesignLines(lines, out);
      // A refusal is one allowed outcome. It is counted, and the count is checked below to show
      // the hostile values do reach the checks.
      if (!r.ok()) {
        ++refused;
        continue;
      }
      Design again;
      // An accepted design must survive a write and a re-read, which shows its ids were all left
      // in range.
      DesignReadResult r2 = ReadDesignText(WriteDesignText(out), again);
      EXPECT_TRUE(r2.ok()) << "line " << i + 1 << " = \"" << h << "\": " << r2.Reason;
    }
    std::vector<std::string> cut(good.begin(), good.begin() + static_cast<long>(i));
    Design out;
    EXPECT_FALSE(ReadDesignLines(cut, out).ok()) << "cut after line " << i;
  }
  EXPECT_GT(refused, 0);
}

// Counts are set with no elements filled in behind them. The writer has to stop at the arrays'
// ends, and here it only has to finish.
TEST(DamagedDesignFiles, WriterNeverReadsPastAnArray) {
  // Counts larger than the arrays behind them write empty elements.
  Design d;
  d.LengthScale = 100;
  d.NumVertices = 3;
  d.NumSegments = 2;
  d.NumChines = 1;
  d.NumPanels = 2;
  d.NumCockpits = 2;
  d.NumBulkheads = 1;
  d.NumFloaters = 1;
  d.NumSeats = 1;
  d.HasBowTransom = 1;
  d.NumBowTransomVertices = 2;
  d.NumJoints = 1;
  d.RebuildPlates = 0;
  d.NumPlates = 1;
  std::string text = WriteDesignText(d);
  // Seven characters cover "1.4.1" and its CRLF, so the text starts with the version line.
  EXPECT_EQ(text.substr(0, 7), "1.4.1\r\n");
}

}  // namespace
}  // namespace plankora
