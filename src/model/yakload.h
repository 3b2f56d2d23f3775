// Values derived from an imported kayak's block when a design file that
// carries one is read: the four lengthwise chains of the section controls
// (YakTableRows) and the handle lengths of the deck sections.
#pragma once

#include <string>

#include "model/design.h"

namespace plankora {

// Builds YakTableRows, NumYakTableRows and the five deck handle lengths from
// the section controls, the hull line, the deck curves and the spans.
// Refuses (false, with a reason, the block unchanged) a block without
// section controls, with more than the 16-bit row count allows, or whose
// neighbouring rows coincide so that a handle direction is undefined.
bool DeriveYakTables(YakBlock& y, std::string* reason = nullptr);

}  // namespace plankora
