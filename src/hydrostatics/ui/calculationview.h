// What the window layer does with a run of the hydrostatic calculation: the
// Data window's read-outs and the volume-distribution graph.
#pragma once

#include <string>

#include "hydrostatics/calculations.h"

namespace plankora {

class Program;
class PictureBox;
class frmInfo;

// What the calculation reads of the Data window: "Auto Position Cockpits"
// and the two "Measured From:" boxes (their texts are kept in the strings).
CalculationOptions DataWindowOptions(const frmInfo& info, std::string& startText, std::string& endText);

// Writes a run's figures into the Data window and draws the volume graph into
// the volume-distribution window's picture box (named "VolDistView"), when
// that window has one. A run that found no design open changes neither.
void ShowCalculationResults(Program& p, const CalculationOutput& out);

// The volume-distribution graph: a bar per station as high as its slice
// volume, in inches from the bow end to the right and cubic inches upward;
// the LCB and LCF lines dotted when their boxes are ticked.
void DrawVolumeGraph(PictureBox& pic, const Design& d, const CalculationOutput& out, bool lcbVisible,
                     bool lcfVisible);

}  // namespace plankora
