// The wizard's generators: one entry that picks the generator of the
// deck-style code (or of the open hull for "No Deck") and writes its design
// file.
//
// A generator turns the wizard state into the text of a complete design file;
// RunWizardGenerator writes that text through a temporary file renamed over
// the target, so a failed write leaves an earlier file whole. The two
// dispatch tables name every generator; a generator not yet built has no
// function in GeneratorTable() and its codes answer "Not yet functional".
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "wizard/wizardstate.h"

namespace plankora {

struct Design;

// Builds the design file's text from the state (the finish step has sized the
// handle arrays). `design` carries the imported kayak's block. A generator
// that refuses the state throws gen::Refusal (wizard/generators/genkit.h)
// with its reason; RunWizardGenerator answers it as Refused.
using WizardGeneratorFn = std::string (*)(WizardState& s, const Design& design);

struct WizardGenerator {
  const char* Name;
  const char* Version;  // the version line the generator writes
  WizardGeneratorFn Build;  // nullptr until the generator is built
};

// Every generator, by name; each generator registers its function here.
const std::vector<WizardGenerator>& GeneratorTable();
const WizardGenerator* FindGenerator(const std::string& name);
// Puts `build` in the named generator's place and answers the function it
// replaces (nullptr for an unknown name, which changes nothing). Tests run the
// finish step with generators of their own through it.
WizardGeneratorFn SwapGeneratorBuild(const std::string& name, WizardGeneratorFn build);

// One row of the finish step's dispatch on DeckStyleCode.
struct GeneratorDispatchRow {
  int Code;
  const char* Generator;
  const char* GeneratorWhenDeckHullMatch;  // nullptr: the same generator
  bool OpenAfter;  // OpenWizardFile runs after it
};
const std::vector<GeneratorDispatchRow>& GeneratorDispatchTable();

// The open-hull generator for the end flags when the end lists still show
// the same ends; empty when they do not.
std::string OpenHullGeneratorFor(int bowIsTransom, int sternIsTransom, int bowIndex, int sternIndex);

enum class GeneratorStatus {
  Written,           // the file is written at Path
  NotYetFunctional,  // the code's generator is not built yet
  NoGenerator,       // no row for the code and no open hull
  WriteFailed,       // the file could not be written
  Refused,           // the generator refused the wizard state (Reason says why)
};

struct GeneratorResult {
  GeneratorStatus Status = GeneratorStatus::NoGenerator;
  std::string Generator;  // the generator's name, when a row applied
  std::string Path;
  bool OpenAfter = false;
  std::string Reason;  // why the generator refused, or why the file was not written
  bool ok() const { return Status == GeneratorStatus::Written; }
};

// Whether the finish step for this state runs a generator that is built and
// whose design is then loaded into the main window (OpenAfter), replacing
// the open design.
bool WizardGeneratorLoads(const WizardState& s);
// Whether the finish step for this state runs a generator that is built, and
// so writes a file, whether it then loads it or not.
bool WizardGeneratorWrites(const WizardState& s);

// The finish step's dispatch: the row of s.DeckStyleCode, else the open hull
// when "No Deck" is the deck option; runs the generator and writes its file
// to `path`.
GeneratorResult RunWizardGenerator(WizardState& s, const Design& design, const std::filesystem::path& path);

}  // namespace plankora
