/*
 * Picks, builds and writes the design file for the wizard's finish step. A name table maps each
 * generator to a function that turns the wizard state into design-file text, and a dispatch table
 * maps deck-style codes to those names. ChooseGenerator picks a name from the code, or from the
 * hull ends when the deck option is "No Deck". FindGenerator resolves that name, and
 * RunWizardGenerator builds the text and writes it, reporting each outcome as a GeneratorStatus. A
 * refusal travels as a gen::Refusal exception from the build function up to RunWizardGenerator.
 */
#include "wizard/generators.h"

#include "model/design.h"
#include "model/designfile.h"
#include "runtime/textfile.h"
#include "wizard/generators/genkit.h"
#include "wizard/generators/hullgenerators.h"
#include "wizard/generators/recessedcockpits.h"
#include "wizard/generators/yakcockpit.h"

namespace plankora {

namespace {

// A generator's design as the text of its file; a refused state throws its
// reason, and so does a design the design-file reader would not take back.
std::string StoredText(const GeneratorOutcome& r, DesignFileForm form) {
  if (!r.Ok) throw gen::Refusal(r.Reason);
  // The design is checked before any text is produced, so a design the reader would reject never
  // reaches WriteDesignText.
  const DesignReadResult back = CheckStorable(r.design, form);
  if (!back.ok()) throw gen::Refusal("The generated design cannot be stored: " + back.Reason);
  return WriteDesignText(r.design, form);
}

// Generate is fixed at compile time, so each table row gets its own instantiation with the plain
// WizardGeneratorFn signature. The Design argument is ignored, and the form defaults to V131 to
// match the "1.3.1" rows.
template <GeneratorOutcome (*Generate)(const WizardState&), DesignFileForm Form = DesignFileForm::V131>
std::string FileOf(WizardState& s, const Design&) {
  return StoredText(Generate(s), Form);
}

// The imported kayak's cockpit: a "1.5" file that carries the kayak.
std::string ImportedKayakFile(WizardState& s, const Design& design) {
  // Unlike the FileOf generators, this one reads the passed design and writes form V15.
  return StoredText(DoBothStandardRecessedCenterIMPYAK(s, design), DesignFileForm::V15);
}

std::vector<WizardGenerator>& Table() {
  // A function-local static built on first use and left mutable, so SwapGeneratorBuild can replace
  // Build pointers in place for every later lookup and run.
  static std::vector<WizardGenerator> table = {
      // Open hulls.
      {"DoBothStandard", "1.3.1", &FileOf<DoBothStandard>},
      {"DoStandardTransom", "1.3.1", &FileOf<DoStandardTransom>},
      {"DoTransomStandard", "1.3.1", &FileOf<DoTransomStandard>},
      {"DoTransomTransom", "1.3.1", &FileOf<DoTransomTransom>},
      {"DoStandardTransomAlt", "1.3.1", &FileOf<DoStandardTransomAlt>},
      {"DoTransomStandardAlt", "1.3.1", &FileOf<DoTransomStandardAlt>},
      {"DoBothStandardAlt1", "1.3.1", &FileOf<DoBothStandardAlt1>},
      {"DoBothStandardAlt2", "1.3.1", &FileOf<DoBothStandardAlt2>},
      {"DoBothStandardAlt3", "1.3.1", &FileOf<DoBothStandardAlt3>},
      // Covered decks.
      {"DoCoveredDeckBothStandard", "1.3.1", &FileOf<DoCoveredDeckBothStandard>},
      {"DoCoveredDeckBothStandardEdges", "1.3.1", &FileOf<DoCoveredDeckBothStandardEdges>},
      {"DoCoveredDeckStandardTransom", "1.3.1", &FileOf<DoCoveredDeckStandardTransom>},
      {"DoCoveredDeckStandardTransomEdges", "1.3.1", &FileOf<DoCoveredDeckStandardTransomEdges>},
      // Covered ends.
      {"DoBothStandardEndsCenter", "1.3.1", &FileOf<DoBothStandardEndsCenter>},
      {"DoBothStandardEndsEdges", "1.3.1", &FileOf<DoBothStandardEndsEdges>},
      {"DoStandardTransomEndsCenter", "1.3.1", &FileOf<DoStandardTransomEndsCenter>},
      {"DoStandardTransomEndsEdges", "1.3.1", &FileOf<DoStandardTransomEndsEdges>},
      // Kayak cockpits.
      {"DoBothStandardRecessedCenter", "1.3.1", &FileOf<DoBothStandardRecessedCenter>},
      {"DoBothStandardRecessedEdges", "1.3.1", &FileOf<DoBothStandardRecessedEdges>},
      {"DoBothStandardRecessedEdgesBUTTOCKS", "1.3.1", &FileOf<DoBothStandardRecessedEdgesBUTTOCKS>},
      {"DoStandardTransomRecessedCenter", "1.3.1", &FileOf<DoStandardTransomRecessedCenter>},
      {"DoStandardTransomRecessedEdges", "1.3.1", &FileOf<DoStandardTransomRecessedEdges>},
      // Recessed cockpits.
      {"DoBothStandardRecessed2Center", "1.4.1", &FileOf<DoBothStandardRecessed2Center, DesignFileForm::V141>},
      {"DoBothStandardRecessed2Edges", "1.4.1", &FileOf<DoBothStandardRecessed2Edges, DesignFileForm::V141>},
      {"DoStandardTransomRecessed2Center", "1.4.1", &FileOf<DoStandardTransomRecessed2Center, DesignFileForm::V141>},
      {"DoStandardTransomRecessed2Edges", "1.4.1", &FileOf<DoStandardTransomRecessed2Edges, DesignFileForm::V141>},
      // The imported kayak.
      {"DoBothStandardRecessedCenterIMPYAK", "1.5", &ImportedKayakFile},
  };
  return table;
}

}  // namespace

const std::vector<WizardGenerator>& GeneratorTable() { return Table(); }

// The first row with an equal name is changed; no name repeats in the table. The swap lasts until
// it is swapped back with the returned function.
WizardGeneratorFn SwapGeneratorBuild(const std::string& name, WizardGeneratorFn build) {
  for (WizardGenerator& g : Table())
    if (name == g.Name) {
      WizardGeneratorFn before = g.Build;
      g.Build = build;
      return before;
    }
  return nullptr;
}

// The returned pointer addresses an element of the static vector, which nothing here resizes, so
// it stays valid.
const WizardGenerator* FindGenerator(const std::string& name) {
  for (const WizardGenerator& g : GeneratorTable())
    if (name == g.Name) return &g;
  return nullptr;
}

const std::vector<GeneratorDispatchRow>& GeneratorDispatchTable() {
  // Codes absent here fall through to the open-hull case. Codes 9 and 27 share one generator. Row
  // 907 alone has OpenAfter false, so its file is written but not loaded.
  static const std::vector<GeneratorDispatchRow> table = {
      {0, "DoCoveredDeckBothStandard", nullptr, true},
      {1, "DoCoveredDeckBothStandardEdges", nullptr, true},
      {2, "DoBothStandardEndsCenter", nullptr, true},
      {3, "DoBothStandardEndsEdges", nullptr, true},
      {7, "DoBothStandardRecessedCenter", nullptr, true},
      {8, "DoBothStandardRecessedEdges", "DoBothStandardRecessedEdgesBUTTOCKS", true},
      {9, "DoCoveredDeckStandardTransom", nullptr, true},
      {10, "DoCoveredDeckStandardTransomEdges", nullptr, true},
      {11, "DoStandardTransomEndsCenter", nullptr, true},
      {12, "DoStandardTransomEndsEdges", nullptr, true},
      {16, "DoStandardTransomRecessedCenter", nullptr, true},
      {17, "DoStandardTransomRecessedEdges", nullptr, true},
      {27, "DoCoveredDeckStandardTransom", nullptr, true},
      {701, "DoBothStandardRecessed2Center", nullptr, true},
      {801, "DoBothStandardRecessed2Edges", nullptr, true},
      {907, "DoBothStandardRecessedCenterIMPYAK", nullptr, false},
      {1601, "DoStandardTransomRecessed2Center", nullptr, true},
      {1701, "DoStandardTransomRecessed2Edges", nullptr, true},
  };
  return table;
}

std::string OpenHullGeneratorFor(int bowIsTransom, int sternIsTransom, int bowIndex, int sternIndex) {
  const bool bow = bowIsTransom != 0, stern = sternIsTransom != 0;
  // Each end-list index must agree with its flag, 1 for a transom and 0 for a standard end. For
  // example, bowIsTransom 1 with bowIndex 0 returns empty, leaving ChooseGenerator with no
  // generator.
  if (bowIndex != (bow ? 1 : 0) || sternIndex != (stern ? 1 : 0)) return {};
  if (!bow && !stern) return "DoBothStandard";
  if (!bow && stern) return "DoStandardTransom";
  if (bow && !stern) return "DoTransomStandard";
  return "DoTransomTransom";
}

namespace {

// The generator of the deck-style code (and the deck-hull match), and
// whether its design is loaded afterwards; no name when none applies.
GeneratorResult ChooseGenerator(const WizardState& s) {
  GeneratorResult r;
  for (const GeneratorDispatchRow& row : GeneratorDispatchTable()) {
    // The first row with the code wins, and no code appears twice.
    if (row.Code != s.DeckStyleCode) continue;
    // Only row 8 has an alternative: with DeckHullMatch set it picks the BUTTOCKS generator,
    // otherwise the plain one.
    r.Generator = row.GeneratorWhenDeckHullMatch && s.Controls.DeckHullMatch != 0
                      ? row.GeneratorWhenDeckHullMatch
                      : row.Generator;
    r.OpenAfter = row.OpenAfter;
    break;
  }
  // A deck style of the table excludes "No Deck", so at most one applies.
  if (r.Generator.empty() && s.Controls.Deck == DeckOption::NoDeck) {
    r.Generator = OpenHullGeneratorFor(s.BowIsTransom, s.SternIsTransom, s.Controls.BowIndex,
                                       s.Controls.SternIndex);
    // Every open-hull file is loaded after it is written.
    r.OpenAfter = true;
  }
  return r;
}

}  // namespace

// Returns false for an unknown name or for a Build swapped to nullptr.
bool WizardGeneratorWrites(const WizardState& s) {
  const GeneratorResult r = ChooseGenerator(s);
  if (r.Generator.empty()) return false;
  const WizardGenerator* g = FindGenerator(r.Generator);
  return g && g->Build;
}

// ChooseGenerator runs twice on the same state, so both calls pick the same row.
bool WizardGeneratorLoads(const WizardState& s) { return ChooseGenerator(s).OpenAfter && WizardGeneratorWrites(s); }

GeneratorResult RunWizardGenerator(WizardState& s, const Design& design, const std::filesystem::path& path) {
  GeneratorResult r = ChooseGenerator(s);
  // The path is set before any status, so every result reports its target, including failures.
  r.Path = path.string();
  if (r.Generator.empty()) {
    r.Status = GeneratorStatus::NoGenerator;
    return r;
  }
  const WizardGenerator* g = FindGenerator(r.Generator);
  if (!g || !g->Build) {
    r.Status = GeneratorStatus::NotYetFunctional;
    return r;
  }
  std::string text;
  try {
    // Only gen::Refusal is caught below. Any other exception, such as the std::logic_error some
    // generators throw, reaches the caller.
    text = g->Build(s, design);
  } catch (const gen::Refusal& e) {
    r.Status = GeneratorStatus::Refused;
    r.Reason = e.what();
    return r;
  }
  // Written beside the target and renamed over it: a failed write leaves an
  // earlier file of that name whole.
  if (!WriteFileAtomic(path, text, &r.Reason)) {
    r.Status = GeneratorStatus::WriteFailed;
    // The raw write error is wrapped into the message shown for an unwritable file.
    r.Reason = CannotWriteReason(r.Reason);
    return r;
  }
  r.Status = GeneratorStatus::Written;
  return r;
}

}  // namespace plankora
