/*
 * Adds or drops one bulkhead at the end of the design. The append grows the three bulkhead arrays
 * to n + 1 entries and fills entry n, while the removal only lowers the count. Both then rebuild
 * the sections with makesections.
 */
#include "geometry/bulkheads.h"

#include <algorithm>

#include "geometry/sections.h"

namespace plankora {

void AppendBulkhead(Design& d) {
  if (!d.DesignOpen) return;
  const double L = d.LengthScale;
  const int old = std::max(d.NumBulkheads, 0);
  const int n = old + 1;

  // The arrays become 0..n: entries 1..n-1 are kept as they were, element 0
  // and anything behind the old count are cleared.
  auto rebuild = [&](auto& array) {
    using Item = typename std::decay_t<decltype(array)>::value_type;
    std::decay_t<decltype(array)> fresh(n + 1, Item{});
    const int keep = std::min<int>(old, static_cast<int>(array.size()) - 1);
    for (int i = 1; i <= keep; ++i) fresh[i] = std::move(array[i]);
    array = std::move(fresh);
  };
  rebuild(d.Bulkheads);
  rebuild(d.BulkheadHandles);
  rebuild(d.BulkheadSheetPositions);
  d.NumBulkheads = n;

  // With LengthScale 12, the third bulkhead gets X = 3 * (12 / 12) = 3, its handle X = 36 and its
  // sheet position (75, 60).
  d.Bulkheads[n].X = n * (12 / L);
  d.BulkheadHandles[n].X = L * d.Bulkheads[n].X;
  d.BulkheadSheetPositions[n].X = 25.0 * n;
  d.BulkheadSheetPositions[n].Y = 60;
  d.DesignModified = -1;

  makesections(d);
}

void RemoveLastBulkhead(Design& d) {
  if (!d.DesignOpen) return;
  if (d.NumBulkheads > 0) {
    d.NumBulkheads -= 1;
    d.DesignModified = -1;
  }
  makesections(d);
}

}  // namespace plankora
