// What the hull generators' tests check of a generated design's file: read
// back whole, opened as the wizard opens it, computed, written by the finish
// step; and the outer-edge twins against their centreline siblings.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "geometry/sections.h"
#include "hydrostatics/calculations.h"
#include "model/designfile.h"
#include "runtime/textfile.h"
#include "wizard/generators.h"
#include "wizard/generators/hullgenerators.h"
#include "wizard/wizardload.h"
#include "hullgen_walk.h"
#include "../scratch_dir.h"

namespace plankora::testing {

using Generate = GeneratorOutcome (*)(const WizardState&);

// The generator's design for a state it must accept.
inline Design Built(Generate g, const WizardState& s) {
  GeneratorOutcome r = g(s);
  EXPECT_TRUE(r.Ok) << r.Reason;
  return std::move(r.design);
}

// Read back as stored by the design-file reader, taking only the versions the
// wizard's loader opens, and written again in `form`: the same bytes.
inline void ReadBackAsStored(const std::string& text, DesignFileForm form, Design& back) {
  DesignReadOptions asStored;
  asStored.Versions = {"1.3.1", "1.4", "1.4.1"};
  asStored.ApplyLoadDefaults = false;
  const DesignReadResult r = ReadDesignText(text, back, asStored);
  ASSERT_TRUE(r.ok()) << r.Reason;
  EXPECT_EQ(WriteDesignText(back, form), text);
}

// The file opened as the wizard opens it: the load defaults and the wizard's
// fix-ups (transom placed, floaters on their chines, cockpit front placed).
inline void LoadAsTheWizard(const std::string& text, Design& loaded) {
  const DesignReadResult r = ReadDesignText(text, loaded);
  ASSERT_TRUE(r.ok()) << r.Reason;
  ApplyWizardLoadFixups(loaded);
}

// Sections and calculations of an opened design: every figure and every
// vertex finite, and the boat floats.
inline void ExpectComputesAndFloats(Design& loaded) {
  loaded.DesignOpen = -1;
  makesections(loaded);
  GetCalculations(loaded);
  const auto& h = loaded.Hydro;
  for (double x : {h.Displacement, h.WetVolume, h.WettedSurface, h.TotalSurface, h.LWL, h.BWL, h.Draft, h.LCB, h.Cb,
                   h.Cp, h.Cwp, h.Cm})
    EXPECT_TRUE(std::isfinite(x));
  EXPECT_GT(h.Displacement, 0);
  for (int k = 1; k <= loaded.NumVertices; ++k) {
    const Point3D& p = loaded.Vertices[k].Position;
    EXPECT_TRUE(std::isfinite(p.X) && std::isfinite(p.Y) && std::isfinite(p.Z)) << "vertex " << k;
  }
}

// An opened cockpit design: the three boxes as the wizard's state gave them,
// and the cockpit's front (rim position 2) a cockpit length ahead of its back
// (rim position 8).
inline void ExpectCockpitPlaced(const Design& loaded, const WizardState& s) {
  const Cockpit& cp = loaded.Cockpits[1];
  EXPECT_DOUBLE_EQ(cp.Length, s.Controls.CockpitLength);
  EXPECT_DOUBLE_EQ(cp.Width, s.Controls.CockpitWidth);
  EXPECT_DOUBLE_EQ(cp.AftToCG, s.Controls.CockpitAftToCG);
  const double front = loaded.Vertices[cp.RimVertices[2]].Position.X * loaded.LengthScale;
  const double back = loaded.Vertices[cp.RimVertices[8]].Position.X * loaded.LengthScale;
  EXPECT_NEAR(back - front, s.Controls.CockpitLength, 1e-6);
}

// The file read back whole, opened as the wizard opens it and computed, as
// the three above; with `cockpitFrom` the opened cockpit is checked as placed
// from that state before the design is computed. `readBack`, when given,
// receives the design as read back.
inline void ExpectReadsBackOpensAndFloats(const std::string& text, DesignFileForm form,
                                          const WizardState* cockpitFrom = nullptr, Design* readBack = nullptr) {
  Design back, loaded;
  ASSERT_NO_FATAL_FAILURE(ReadBackAsStored(text, form, readBack ? *readBack : back));
  ASSERT_NO_FATAL_FAILURE(LoadAsTheWizard(text, loaded));
  if (cockpitFrom) ExpectCockpitPlaced(loaded, *cockpitFrom);
  ExpectComputesAndFloats(loaded);
}

// A state the generator refuses, with a reason for the message box.
inline void ExpectRefused(const GeneratorOutcome& r) {
  EXPECT_FALSE(r.Ok);
  EXPECT_FALSE(r.Reason.empty());
}

namespace detail {
inline void FinishWritesThenRefusalKeepsTheFile(WizardState s, const std::string& generator, const std::string& text,
                                                const std::function<void(WizardState&)>& spoil,
                                                const std::filesystem::path& path) {
  GeneratorResult g = RunWizardGenerator(s, Design{}, path);
  ASSERT_EQ(g.Status, GeneratorStatus::Written) << g.Reason;
  EXPECT_EQ(g.Generator, generator);
  EXPECT_TRUE(g.OpenAfter);
  const auto before = ReadLines(path);
  ASSERT_TRUE(before);
  EXPECT_EQ(*before, SplitLines(text));

  spoil(s);
  g = RunWizardGenerator(s, Design{}, path);
  EXPECT_EQ(g.Status, GeneratorStatus::Refused);
  EXPECT_EQ(ReadLines(path), before);
}
}  // namespace detail

// The finish step writes `text`, the file the generator named `generator`
// builds for `s`; after `spoil` the state is refused and the file keeps what
// it held. The file lies in a folder of its own, removed afterwards.
inline void ExpectFinishWritesThenRefusalKeepsTheFile(const WizardState& s, const std::string& generator,
                                                      const std::string& text,
                                                      const std::function<void(WizardState&)>& spoil) {
  const std::filesystem::path dir = plankora::testing::ScratchDir("plankora_finish_" + generator);
  std::filesystem::create_directories(dir);
  detail::FinishWritesThenRefusalKeepsTheFile(s, generator, text, spoil, dir / "Design 1.pko");
  std::filesystem::remove_all(dir);
}

// A design whose deck lines hang from the sheer (`e`) against its sibling
// hung from the centreline (`c`), both built from one state: only
// `differing` segments (the lines' first and last) and the floaters' chines
// of `differing` floaters differ, besides the deck panels' ends; the chines
// and the hull panels' ends are the same. With those items taken from `c`,
// `e` writes the same bytes in `form`; so does `e` itself when nothing differs.
inline void ExpectOuterEdgeTwin(const Design& c, const Design& e, int differing, DesignFileForm form) {
  int segDiff = 0, floatDiff = 0;
  for (int k = 1; k <= c.NumSegments; ++k) segDiff += SegOf(c, k) != SegOf(e, k);
  for (int f = 1; f <= c.NumFloaters; ++f) {
    EXPECT_EQ(c.Floaters[f].VertexId, e.Floaters[f].VertexId);
    floatDiff += c.Floaters[f].ChineIndex != e.Floaters[f].ChineIndex;
  }
  EXPECT_EQ(segDiff, differing);
  EXPECT_EQ(floatDiff, differing);
  EXPECT_EQ(Chines(c), Chines(e));
  for (int p = c.NumDeckPanels + 1; p <= c.NumPanels; ++p) {
    EXPECT_EQ(c.PanelEnds[1][p], e.PanelEnds[1][p]) << "hull panel " << p;
    EXPECT_EQ(c.PanelEnds[2][p], e.PanelEnds[2][p]) << "hull panel " << p;
  }
  Design e2 = e;
  for (int k = 1; k <= c.NumSegments; ++k) e2.Segments[k] = c.Segments[k];
  for (int f = 1; f <= c.NumFloaters; ++f) e2.Floaters[f] = c.Floaters[f];
  e2.PanelEnds = c.PanelEnds;
  EXPECT_EQ(WriteDesignText(e2, form), WriteDesignText(c, form));
  if (differing == 0) {
    EXPECT_EQ(WriteDesignText(e, form), WriteDesignText(c, form));
  }
}

}  // namespace plankora::testing
