// The cutting exports of the plans sheet: what lies in the tiled area goes
// out as a 2D DXF drawing in inches (one layer per plate, mirrored plate and
// bulkhead), as an SVG drawing in millimetres at 1:1 to 1:12, and the whole
// set of developed panels as the older DXF of plain lines.
//
// Every writer is a function from the model and the Panels window's check
// boxes to the file's text (lines ending in CR LF, numbers with a full stop in
// every locale), so tests compare files byte for byte; WriteExportFile puts
// the text on disk through a temporary file and a rename.
//
// The shared sheet frame: the export origin is the tiled area's corner with
// the smaller coordinates; a part is written when its reference point lies
// strictly inside the tiled area (its outline is never tested); a plate's
// outline runs top line forward, end cut, bottom line backward, start cut and
// its first point again; its stitch marks stand StitchMarkLength off each
// flagged top or bottom point (index 0 never gets one).
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "model/design.h"
#include "plans/sheet.h"

namespace plankora {

// --- the sheet frame ------------------------------------------------------------

// The corner of the tiled area with the smaller X and the smaller Y.
Point2D SetExportOrigin(const Design& d);
// Strictly between the two corners in both axes (either order of corners); a
// point on an edge, or any point of an area of zero width, is outside.
bool IsInTileArea(const Design& d, double x, double y);
// Plate (or mirrored plate) written: its panel is a deck panel (IsHull 0) and
// deckBox is ticked, or a hull panel (IsHull 1) and hullBox is ticked, and
// its Position is inside the tiled area. A panel number out of range, or an
// IsHull of any other value, is never written.
bool IsPlateExported(const Design& d, const Plate& plate, bool deckBox, bool hullBox);
// The closed outline in sheet inches; shared end points stay doubled.
std::vector<Point2D> PlateOutlineRing(const Plate& plate);
// The stitch marks in sheet inches: top line forward, then bottom line from
// its end; the sides swap for a mirrored plate. Where a point coincides with
// its predecessor the mark lies on the point itself.
std::vector<Point2D> PlateStitchMarks(const Plate& plate, bool mirrored, double stitchMarkLength);

// The layer of plate i ("Panel2Plate3"), mirrored plate i ("MirrorPanel2Plate3")
// and bulkhead b ("Bulkhead1").
std::string PlateLayerName(int panelNo, int plate, bool mirrored);
std::string BulkheadLayerName(int b);

// --- files ------------------------------------------------------------------------

// Why the model cannot be exported (an array shorter than its count, a
// curve step that would never end the profile), for the message box; empty
// when it can. The writers below expect an empty answer.
std::string PanelExportProblem(const Design& d);

// The panels DXF ("OK" of the DXF window): head, one layer per plate,
// mirrored plate and bulkhead, then the selected plates' and mirrored plates'
// stitch marks and outlines, the bulkheads, the stern transom and the
// centre-line profile.
std::string ExportPanelDXFText(const Design& d, const SheetChecks& boxes);

// The older DXF of plain lines: every developed panel's strip as LINE
// entities on layer "1", in plain sheet inches, whatever the boxes and the
// tiled area; every line joins two of the strip's points 1 to n. A panel of
// fewer than three strip points is left out.
std::string Export2DDXFText(const Design& d);

// The SVG window's two sliders: scale 1:value (1..12) and the stitch mark
// radius value x 0.025 mm (1..40).
struct SvgOptions {
  int Scale = 1;
  int StitchRadius = 5;
  double ScaleFactor() const { return 1.0 / Scale; }
  double StitchMarkRadius() const { return StitchRadius * 0.025; }
};
// A coordinate of the SVG file: rounded to six decimals (halves to even; a
// value that rounds to zero is " 0"), then as NumberText. A value that is
// not finite is printed unrounded, for the writer to refuse.
std::string SvgNumber(double v);
// The panels SVG: the stitch marks as circles, one closed path per plate,
// mirrored plate and bulkhead (drawn, not filled), and the bulkheads' two
// centre-line marks. One unit is one millimetre: the root element's width
// and height are in mm and its view box spans the tiled area and everything
// drawn, in the same units; a file that draws nothing has neither.
std::string ExportPanelSVGText(const Design& d, const SheetChecks& boxes, const SvgOptions& options);

// What the DXF or the SVG of the boxes' choice holds of the sheet's parts:
// how many it writes (plates, mirrored plates, bulkheads, and in the DXF the
// stern transom and the centre-line profile), and the plates and mirrored
// plates whose box is ticked but whose Position lies outside the tiled area,
// by the names the Panels window's tree gives them ("Plate 3",
// "Mirrored Plate 3").
enum class SheetExportKind { Dxf, Svg };
struct SheetExportContents {
  int Parts = 0;
  std::vector<std::string> PlatesOutside;
};
SheetExportContents SheetExportSelection(const Design& d, const SheetChecks& boxes, SheetExportKind kind);
// The message for ticked plates left out: "2 ticked plates lie outside the
// sheet area and were not written: Plate 1, Plate 4." Empty when none is.
std::string PlatesOutsideText(const SheetExportContents& c);
// The message when the file would hold no part (nothing is written then).
std::string NothingSelectedText(const SheetExportContents& c);

// The default path of an export: the program folder, then the design file's
// name without its extension (when it has one) and `suffix`, or `fallback`
// when no design file is named.
std::filesystem::path DefaultExportPath(const std::filesystem::path& programFolder,
                                        const std::string& currentFileName, const std::string& suffix,
                                        const std::string& fallback);

// Writes an export's text through a temporary file beside `path` and a
// rename. Empty on success, else the message: `failed` (when empty, "could
// not write " and the path), then the system's reason in brackets, " (the
// file cannot be written: Is a directory)". Nothing is left behind and an
// earlier file stays as it was.
std::string WriteExportFile(const std::filesystem::path& path, const std::string& text,
                            const std::string& failed = {});
// Makes an export's text with `make` and writes it as WriteExportFile does.
// A text in which a number is not finite is not written either: the answer
// is then "could not write ", the path, ": " and kNotFiniteReason
// (runtime/textfile.h).
std::string WriteExportText(const std::filesystem::path& path, const std::function<std::string()>& make,
                            const std::string& failed = {});

}  // namespace plankora
