// Values derived from an imported kayak's block when a design file that
// carries one is read: the four lengthwise chains of the section controls
// (YakTableRows) and the handle lengths of the deck sections.
#pragma once

#include <string>

#include "model/design.h"

namespace plankora {

// Which reader the table is derived for. A design file keeps the end
// sections' shape along the end spans and puts short handles along the
// chord; a kayak curve file starts and ends every track at the fixed end
// shapes and splits the chord at the ratio of the neighbouring spans.
enum class YakTableVariant { DesignFile, CurveFile };

// Builds YakTableRows, NumYakTableRows and the five deck handle lengths from
// the section controls, the hull line, the deck curves and the spans.
// Refuses (false, with a reason, the block unchanged) a block without
// section controls, with more than the 16-bit row count allows, a hull line
// whose ends coincide in X, neighbouring rows that coincide so that a handle
// is undefined, or a result that is not a finite number.
bool DeriveYakTables(YakBlock& y, std::string* reason = nullptr,
                     YakTableVariant variant = YakTableVariant::DesignFile);

}  // namespace plankora
