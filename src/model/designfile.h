// Design files: the reader of every known version and the writer.
//
// A design file is plain text, one value a line, beginning with its version
// line. Versions "1.0.0" to "1.4" are "1.4.1" files with items missing,
// "1.5" adds the imported kayak's lines. Save writes "1.4.1", or "1.5" for a
// design that came from a "1.5" file so that its imported kayak survives.
//
// Reading never trusts the file: every count, id and index is checked
// against the model's invariants, every number against a bound of its kind
// far beyond any hull, and a damaged file is refused with a short reason
// instead of being half loaded. A number refused is named by its line and
// the text read there ("line 12 holds 1e308, beyond any hull: ...").
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "model/design.h"

namespace plankora {

// "1.4.1" and "1.5" keep a whole design; "1.3.1" is the wizard's form: no
// chine kinds (each chine's list serves for the plan too) and nothing after
// the seats (no joints, no plates).
enum class DesignFileForm { V131, V141, V15 };

// What became of a read.
enum class DesignReadStatus {
  Ok,
  CannotOpen,      // the file could not be opened or read
  UnknownVersion,  // the first line names no known version
  Damaged,         // a known version whose contents do not fit the model
};

struct DesignReadOptions {
  // The chine's point at a lengthwise position X in design units, the way the
  // station sections find it. The readers use it to put each puzzle joint's
  // ends back on its panel's chines; without it the end points stay as the
  // file holds them.
  std::function<Point3D(const Design&, const Chine&, double)> ChinePointAtX;
  // The versions accepted; empty accepts every known version. The wizard's
  // loader reads "1.3.1", "1.4" and "1.4.1" only.
  std::vector<std::string> Versions;
  // After reading, lay the design out the way every load does
  // (SetLoadedDesignDefaults). Off, the model holds exactly what the file
  // holds (the per-panel joint lists included).
  bool ApplyLoadDefaults = true;
};

struct DesignReadResult {
  DesignReadStatus Status = DesignReadStatus::Ok;
  std::string Reason;  // short, for a message box; empty on success
  size_t Line = 0;     // the 1-based line the reason begins with ("line 12 ..."), 0 for none
  // CheckStorable: what in the design holds the value refused ("vertex 12's
  // Y"), with which the reason then begins; empty for a reason that names no
  // single value.
  std::string Element;
  // CheckStorable: the line of the written text that holds the value refused
  // (for mapping it back to the template it was scaled from), 0 for none.
  size_t TextLine = 0;
  bool ok() const { return Status == DesignReadStatus::Ok; }
};

// The nine version lines the readers know.
bool IsKnownDesignVersion(std::string_view version);

// Reads a design file into `out`, which should be a fresh Design (the caller
// may copy the settings and the imported kayak's block of the design it
// replaces into it first, and swaps it in only on success). Sets FileVersion,
// LengthScale with its square and cube, the vertex ids, and every value the
// version lacks. DesignOpen, CurrentFileName and the windows are the
// caller's.
bool ReadDesignFile(const std::filesystem::path& path, Design& out, std::string* error);
DesignReadResult ReadDesign(const std::filesystem::path& path, Design& out,
                            const DesignReadOptions& options = {});
DesignReadResult ReadDesignLines(const std::vector<std::string>& lines, Design& out,
                                 const DesignReadOptions& options = {});
DesignReadResult ReadDesignText(std::string_view text, Design& out,
                                const DesignReadOptions& options = {});

// The reader of one version, given the lines after the version line
// (`firstLine` is the 0-based index of the first of them, for messages).
// Reads the items of that version into `out` and sets the values the version
// lacks; nothing of the load defaults.
DesignReadResult ReadDesignItems(std::string_view version, const std::vector<std::string>& lines,
                                 size_t firstLine, Design& out,
                                 const DesignReadOptions& options = {});

// The New dialog's template designs ("ntpko", "nkpko22", "nkpko32",
// "nkpko42"): no version line, items 2 to 12 of a design file without the
// chine kinds, the panels' hull flags, the bulkheads, the distance between
// cockpits and the compartment switch; every real is the line's leading
// number. The two-cockpit template has no second paddler weight (paddler 2
// weighs what paddler 1 does). Fills the model arrays it reads; the rest of
// the new design is the dialog's.
DesignReadResult ReadTemplateLines(const std::vector<std::string>& lines, Design& out, bool twoCockpits);
DesignReadResult ReadTemplate(const std::filesystem::path& path, Design& out, bool twoCockpits);

// What every load sets that no design file stores: no selection marks, the
// default places of the panels, the hull views, the water line and the
// bulkheads on the plans sheet. The per-panel joint lists are kept when they
// fit the joints (each names only its panel's joints, once each, and its
// count agrees) and emptied otherwise.
void SetLoadedDesignDefaults(Design& d);

// Puts every puzzle joint's end points on its panel's top and bottom chines
// at TopX and BottomX (inches), as the readers do after each joint.
void RecomputeJointEndPoints(Design& d,
                             const std::function<Point3D(const Design&, const Chine&, double)>& chinePointAtX);

// The design as a design file of the given form: CR LF line ends, numbers as
// the files print them. Never fails; a count larger than its array writes
// empty elements rather than reading past the array.
std::string WriteDesignText(const Design& d, DesignFileForm form = DesignFileForm::V141);
// The text WriteDesignText makes of `d`, read back as it stands: not ok when
// the design holds a value the readers refuse. The reason then names what
// holds it, never a line of that text: "vertex 12's Y holds 1000.84, beyond
// any hull: ..." (Element "vertex 12's Y", Line 0).
DesignReadResult CheckStorable(const Design& d, DesignFileForm form);
// Writes through a temporary file renamed over `path`; false (with a short
// reason) when the file could not be written, or when the design holds a
// value the readers would refuse, such as a coordinate that is not a number
// or an id out of range ("the design cannot be stored: " and CheckStorable's
// reason). The previous file is then untouched.
bool WriteDesignFile(const std::filesystem::path& path, const Design& d,
                     DesignFileForm form = DesignFileForm::V141, std::string* reason = nullptr);

// Whether a vertex coordinate (hull lengths) is one a design file holds:
// written as Save writes it and read back within the readers' bound.
bool StorableHullCoordinate(double v);

// The form that keeps a design whole: "1.5" for a design read from a "1.5"
// file, "1.4.1" otherwise.
DesignFileForm SaveFormFor(const Design& d);

// Whether `path` (UTF-8) names the open design's own file, however reached
// (SameFile: links, "." and ".." followed). No command but Save and Save As
// writes there: the design would be lost, or written back over what was put
// there. False with no design open or a design without a file.
bool IsOpenDesignFile(const Design& d, const std::string& path);
// Why a writer refused the open design's own file, for its message.
std::string OpenDesignFileText(const std::string& path);

}  // namespace plankora
