// File > New: a new kayak from one of the four template designs of the
// program folder, stretched to the chosen length, scaled to the chosen beam
// and with its cockpit rims shaped to the entered sizes. The entries are
// checked and the template read before anything of the open design changes.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "model/design.h"

namespace plankora {

// The New dialog's entries, as texts in display units.
struct NewDesignEntries {
  bool TwoCockpits = false;  // the page "Double Cockpit Kayak" is shown
  int HullPanels = 6;        // 4, 6 or 8 (page "Single Cockpit Kayak")
  std::string Length = "204";  // txtLength
  std::string Beam = "23";     // txtBeam
  // Page "Single Cockpit Kayak".
  std::string PaddlerWeight = "190", CockpitLength = "32", CockpitWidth = "18", CockpitAftToCG = "11";
  // Page "Double Cockpit Kayak" (its paddler 2 box also serves the single page).
  std::string DistanceBetweenCockpits = "60";
  std::string Paddler1Weight = "190", Cockpit1Length = "32", Cockpit1Width = "18", Cockpit1AftToCG = "11";
  std::string Paddler2Weight = "190", Cockpit2Length = "32", Cockpit2Width = "18", Cockpit2AftToCG = "11";
};

// The window's procedures the build calls. GetCalculations and DrawViews fall
// back to the core calculation and a traced beam when left empty; the others
// are skipped when empty.
struct NewDesignHooks {
  std::function<void()> GetCalculations;
  std::function<void()> makesections;
  std::function<void()> DrawViews;          // the four drawers; they leave the beam in BOA
  std::function<void()> FloaterSegmentIDs;
  std::function<void()> HideDataWindow;     // View > Data when it is ticked
  std::function<void()> Detect;             // the automatic water level
  std::function<void(int)> Progress;
  // The main window's share of clearing the old design (undo ring, Undo and
  // Redo, View > Water Line, caption, station stepper), run before anything
  // of the new design is computed or drawn.
  std::function<void()> ClearShell;
  bool AutoDetect = false;                  // the Data window's "Auto" is ticked
  // The same steps for a copy of the design, given: what the hooks above do
  // to the model (the calculation with the Data window's options, the
  // sections, the floaters, the shown Data window's calculation, the water
  // level search), touching no window. The build runs on such a copy first and
  // refuses a design that no Save could store. Empty: the core calculation
  // and the traced beam alone.
  std::function<NewDesignHooks(Design&)> OnCopy;
};

struct NewDesignResult {
  bool Built = false;
  std::string Message;  // why nothing was built
};

// The template file of the entries' page and panel count ("ntpko",
// "nkpko22", "nkpko32", "nkpko42").
std::string TemplateFileName(const NewDesignEntries& e);

// The dialog's checks, in order; the message of the first that fails, or
// empty when all pass. Numbers of the single page must read whole.
std::string CheckNewDesignEntries(const NewDesignEntries& e);

// Reads a template design into `out` (a fresh design) and checks it against
// what the build relies on. False with a reason when it cannot be used.
bool ReadTemplateDesign(const std::filesystem::path& path, bool twoCockpits, Design& out, std::string* error);

// Twice the widest half-breadth (inches) among the points the view tracers
// take on the panels' chines at the design's curve step.
double TracedBeam(const Design& d);

// Checks, reads the template from `programFolder` and builds the design into
// `d`. On failure `d` is left exactly as it was. A design that could not be
// stored is refused, naming the box whose entry carries it beyond what a
// design file holds, or, when the dialog's own entries already do, the
// template's line and what it holds.
NewDesignResult BuildNewDesign(Design& d, const NewDesignEntries& e, const std::filesystem::path& programFolder,
                               const NewDesignHooks& hooks = {});
// The same from the template design at `templatePath`.
NewDesignResult BuildNewDesignFromTemplate(Design& d, const NewDesignEntries& e,
                                           const std::filesystem::path& templatePath,
                                           const NewDesignHooks& hooks = {});

}  // namespace plankora
