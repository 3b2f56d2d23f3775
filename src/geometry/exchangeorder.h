// The station list is ordered by X the way the program has always ordered
// it: with the exchange procedure
//     for k = 0 .. n-2: for f = k+1 .. n-1: if key[k] > key[f] (or >=): swap k, f
// whose order of equal keys decides which entry of a run survives a merge.
// This computes that same order in O(n log n).
#pragma once

#include <cstddef>
#include <vector>

namespace plankora {

// The original indices of keys in the order the exchange procedure leaves
// them. swapEqual selects the ">=" comparison (equal keys exchanged too)
// instead of ">". A key that is not a number never compares, so it keeps its
// place and the other keys are ordered around it.
std::vector<std::size_t> ExchangeSortOrder(const std::vector<double>& keys, bool swapEqual);

}  // namespace plankora
