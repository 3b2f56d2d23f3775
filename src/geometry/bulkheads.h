// Adding and removing bulkheads (Edit > Bulkheads). A bulkhead's own data is
// its position; its outline is rebuilt with the stations.
#pragma once

#include "model/design.h"

namespace plankora {

// Appends bulkhead n = NumBulkheads + 1 at 12 n inches from X = 0, its handle
// at the same X and its sheet position at (25 n, 60); earlier bulkheads keep
// their records. Marks the design modified and rebuilds the sections
// (makesections); the caller redraws the top, side and bottom views. Nothing
// without an open design.
void AppendBulkhead(Design& d);

// Drops the bulkhead with the highest number (the arrays keep their length;
// the dropped entry stays behind the count), marks the design modified when
// one was dropped and rebuilds the sections; the caller redraws the top, side
// and bottom views. Nothing without an open design.
void RemoveLastBulkhead(Design& d);

}  // namespace plankora
