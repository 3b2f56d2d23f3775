// Design files of the versions before "1.4.1": what each holds, and what the
// reader sets for what it lacks.
#include <gtest/gtest.h>

#include "model/designfile.h"
#include "model_fixtures.h"
#include "runtime/textfile.h"

namespace plankora {
namespace {

using namespace modeltest;

// Reads a fixture into a fresh Design; a failed read is counted as a test failure showing the file
// and the reader's reason, but the design is still returned, so the caller's checks go on against
// whatever was read.
Design Read(const std::string& name) {
  Design d;
  DesignReadResult r = ReadDesign(Fixture(name), d);
  EXPECT_TRUE(r.ok()) << name << ": " << r.Reason;
  return d;
}

// One older file version and the groups of items its files hold; in the first test each flag
// decides whether an item must match full.pko or take the value the reader sets when the file
// lacks it.
struct Older {
  const char* version;
  bool panelRoles, floatersAndEnds, compartmentSwitch, transoms, fittings, joints;
};

// Each row: the full design saved in an older version.
const Older kOlder[] = {
    {"1.0.0", false, false, false, false, false, false},
    {"1.0.1", false, false, false, false, false, false},
    {"1.2.0", true, false, false, false, false, false},
    {"1.2.1", true, true, false, false, false, false},
    {"1.3", true, true, true, true, false, false},
    {"1.3.1", true, true, true, true, true, false},
    {"1.4", true, true, true, true, true, true},
};

// Each model/full-<version>.pko is compared with full.pko: what the version holds must match, and
// what it lacks must take the reader's fixed values.
TEST(OlderDesignFiles, ReadWhatTheyHoldAndSetTheRest) {
  const Design full = Read("full.pko");
  for (const Older& o : kOlder) {
    SCOPED_TRACE(o.version);
    Design d = Read(std::string("model/full-") + o.version + ".pko");
    EXPECT_EQ(d.FileVersion, o.version);

    // Items every version holds.
    EXPECT_EQ(d.NumVertices, full.NumVertices);
    EXPECT_EQ(d.NumSegments, full.NumSegments);
    EXPECT_EQ(d.Segments[8].Kind, full.Segments[8].Kind);
    EXPECT_EQ(d.NumCockpits, 1);
    EXPECT_EQ(d.NumBulkheads, 2);
    // No version before "1.4.1" has chine kinds: every plan list copies its profile.
    for (int c = 1; c <= d.NumChines; ++c) {
      EXPECT_EQ(d.Chines[c].Kind, 0);
      EXPECT_EQ(d.Chines[c].PlanSegments, full.Chines[c].ProfileSegments);
    }

    if (o.panelRoles) {
      EXPECT_EQ(d.PanelEnds[1], full.PanelEnds[1]);
      EXPECT_EQ(d.PanelEnds[2], full.PanelEnds[2]);
    } else {
      // The first versions' one hull layout.
      EXPECT_EQ(d.PanelEnds[1], (std::vector<int>{0, 1, 18, 1, 28, 32}));
      EXPECT_EQ(d.PanelEnds[2], (std::vector<int>{0, 14, 23, 14, 43, 39}));
    }
    // Panels 1 and 2 always read with IsHull 0 and every later panel with 1, whatever the version.
    for (int p = 1; p <= d.NumPanels; ++p) EXPECT_EQ(d.Panels[p].IsHull, p <= 2 ? 0 : 1);

    if (o.floatersAndEnds) {
      EXPECT_EQ(d.NumFloaters, full.NumFloaters);
      EXPECT_EQ(d.Floaters[2].VertexId, full.Floaters[2].VertexId);
      EXPECT_EQ(d.EndVertices, full.EndVertices);
    } else {
      // ASSERT, not EXPECT, because the next lines index Floaters[1] and Floaters[2]; the set
      // floaters at vertices 18 and 23 and the ends at 1 and 14 are the same vertices the fixed
      // panel layout above names.
      ASSERT_EQ(d.NumFloaters, 2);
      EXPECT_EQ(d.Floaters[1].VertexId, 18);
      EXPECT_EQ(d.Floaters[2].VertexId, 23);
      EXPECT_EQ(d.Floaters[1].ChineIndex, 3);
      EXPECT_EQ(d.EndVertices[1], 1);
      EXPECT_EQ(d.EndVertices[2], 14);
    }
    EXPECT_EQ(d.GunnelChine, 3);
    // Each switch a version lacks reads as 0; with the table, "1.3.1" gives no joints,
    // RebuildPlates -1 and no plates, while "1.4" gives 2 joints, RebuildPlates 0 and 7 plates.
    EXPECT_EQ(d.CompartmentsEnabled, o.compartmentSwitch ? 1 : 0);
    EXPECT_EQ(d.HasBowTransom, o.transoms ? 1 : 0);
    EXPECT_EQ(d.HasSternTransom, o.transoms ? 1 : 0);
    EXPECT_EQ(d.HasBowCompartment, o.fittings ? 1 : 0);
    EXPECT_EQ(d.NumSeats, o.fittings ? 1 : 0);
    EXPECT_EQ(d.NumJoints, o.joints ? 2 : 0);
    EXPECT_EQ(d.RebuildPlates, o.joints ? 0 : -1);
    EXPECT_EQ(d.NumPlates, o.joints ? 7 : 0);
  }
}

TEST(OlderDesignFiles, SavedAsCurrentVersionReadBackToTheSameModel) {
  for (const Older& o : kOlder) {
    SCOPED_TRACE(o.version);
    Design d = Read(std::string("model/full-") + o.version + ".pko");
    std::string saved = WriteDesignText(d);
    // The current form starts with the version and CRLF, seven characters in all; a second write
    // of what was read back must give the same text.
    EXPECT_EQ(saved.substr(0, 7), "1.4.1\r\n");
    Design again;
    DesignReadResult r = ReadDesignText(saved, again);
    ASSERT_TRUE(r.ok()) << r.Reason;
    EXPECT_EQ(WriteDesignText(again), saved);
    EXPECT_EQ(again.FileVersion, "1.4.1");
  }
}

// Both versions' files write out identically, so the reader takes them as one form.
TEST(OlderDesignFiles, VersionsOneZeroZeroAndOneZeroOneAreOneFormat) {
  Design a = Read("model/full-1.0.0.pko");
  Design b = Read("model/full-1.0.1.pko");
  EXPECT_EQ(WriteDesignText(a), WriteDesignText(b));
}

TEST(OlderDesignFiles, FirstVersionsRefuseAHullTheFixedLayoutDoesNotFit) {
  // "1.0.0" and "1.2.0" name floaters at vertices 18 and 23 on chine 3 and the
  // stern end at vertex 14; a three-chine hull of 17 vertices cannot hold them.
  // The refusal names the vertex count's line.
  struct Row {
    const char* name;
    const char* reason;
  };
  // "1.0.0" is refused at its panel layout, while "1.2.0", whose file holds the panel roles
  // itself, gets past them and is refused at the first set floater.
  for (const Row& c : {Row{"model/minimal-1.0.0.pko",
                           "line 3 holds 17, too few vertices for the hull layout of its version: panel 2 ends at "
                           "vertex 18"},
                       Row{"model/minimal-1.2.0.pko",
                           "line 3 holds 17, too few vertices for the hull layout of its version: floater 1 is "
                           "vertex 18"}}) {
    SCOPED_TRACE(c.name);
    Design d;
    DesignReadResult r = ReadDesign(Fixture(c.name), d);
    EXPECT_EQ(r.Status, DesignReadStatus::Damaged);
    EXPECT_EQ(r.Reason, c.reason);
    EXPECT_EQ(r.Line, 3u);
  }
  // From "1.2.1" on the file names them itself.
  Design d;
  // "1.2.1" is the first row of the table with floatersAndEnds set, so the small hull reads.
  EXPECT_TRUE(ReadDesign(Fixture("model/minimal-1.2.1.pko"), d).ok());
}

TEST(OlderDesignFiles, WizardLoaderAcceptsOnlyItsVersions) {
  DesignReadOptions wizard;
  wizard.Versions = {"1.3.1", "1.4", "1.4.1"};
  Design d;
  EXPECT_TRUE(ReadDesign(Fixture("model/full-1.3.1.pko"), d, wizard).ok());
  Design e;
  // A version outside Versions gives UnknownVersion rather than Damaged, although the default
  // reader takes this file.
  EXPECT_EQ(ReadDesign(Fixture("model/full-1.3.pko"), e, wizard).Status, DesignReadStatus::UnknownVersion);
}


// Lines after a version's last item are ignored: the current file, both 1.5 files and every older
// one must read the same with four extra lines appended.
TEST(OlderDesignFiles, EachReaderStopsAfterItsLastItem) {
  std::vector<std::string> names = {"full.pko", "model/full-1.5-kayak.pko", "model/full-1.5-plain.pko"};
  for (const Older& o : kOlder) names.push_back(std::string("model/full-") + o.version + ".pko");
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    std::vector<std::string> lines = *ReadLines(Fixture(name));
    Design plain;
    ASSERT_TRUE(ReadDesignLines(lines, plain).ok());
    // What a later version would hold next, and plain junk.
    lines.insert(lines.end(), {" 1 ", " 2 ", "not a number", ""});
    Design padded;
    DesignReadResult r = ReadDesignLines(lines, padded);
    ASSERT_TRUE(r.ok()) << r.Reason;
    // Each design is written in the form SaveFormFor picks for it, so the 1.5 files are compared
    // too.
    EXPECT_EQ(WriteDesignText(padded, SaveFormFor(padded)), WriteDesignText(plain, SaveFormFor(plain)));
  }
}

}  // namespace
}  // namespace plankora
