// The offsets table: a comma-delimited text file from which the builder marks
// out the developed panels, the bulkheads and the stern transom full size.
// It always lists every panel (the points of its two edges where a stitch
// falls or a control vertex of its chine lies, in plain sheet inches), every
// bulkhead (its closed outline, centre waterline point and gunwale centre
// point) and the stern transom, whatever the Panels window's check boxes and
// the tiled area; bulkheads and the transom are measured from the export
// origin. Numbers use a full stop in every locale.
#pragma once

#include <string>

#include "model/design.h"

namespace plankora {

// The Offsets window's three option buttons.
enum class OffsetUnits {
  Decimals,        // OptDec: decimal inches
  Fractions,       // Optfrac: inches and sixteenths ("12  5/16")
  MetricDecimals,  // OptMetDec: decimal centimetres
};

// One value: v rounded to two decimals (halves to even), then as a fraction
// of sixteenths, in the general number text, or times 2.54 in the general
// number text. A value that is not finite is printed as the general number
// text gives it ("NaN"), for the writer to refuse.
std::string FormatOffsetValue(double v, OffsetUnits units);

// What the Offsets window says when its file cannot be written; the
// system's reason follows in brackets.
inline constexpr const char* kOffsetsNotWritten =
    "The file is in use by another program. Please close the file and try again";

// The whole file (lines ending in CR LF). The model is expected to pass
// PanelExportProblem (export/panelexports.h).
std::string ExportOffsetsText(const Design& d, OffsetUnits units);

}  // namespace plankora
