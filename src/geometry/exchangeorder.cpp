#include "geometry/exchangeorder.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace plankora {

namespace {

// Counts of marked places, 0-based.
class MarkCounter {
 public:
  explicit MarkCounter(std::size_t n) : tree_(n + 1, 0) {}
  void Add(std::size_t i, int v) {
    for (++i; i < tree_.size(); i += i & (~i + 1)) tree_[i] += v;
  }
  // Marks in places [0, i).
  int Prefix(std::size_t i) const {
    int s = 0;
    for (; i > 0; i -= i & (~i + 1)) s += tree_[i];
    return s;
  }
  // The place of the (r+1)-th mark.
  std::size_t Find(int r) const {
    std::size_t pos = 0;
    std::size_t step = 1;
    while (step * 2 < tree_.size()) step *= 2;
    for (; step > 0; step /= 2) {
      if (pos + step < tree_.size() && tree_[pos + step] <= r) {
        pos += step;
        r -= tree_[pos];
      }
    }
    return pos;
  }

 private:
  std::vector<int> tree_;
};

// How the ">" procedure orders one run of equal keys. Pass after pass, the
// smaller keys are taken to the front; in each pass the first of the run, if
// no smaller key lies before it, is carried forward to the place of the next
// smaller key, past the others of the run in between. That makes the run a
// queue: its members join in their original order, and every smaller key
// after the first member turns the queue by one (its head goes to the back).
// `members` are places in ascending order; turns[j] is the number of smaller
// keys between member j and member j+1 (after the last member for the last).
// Returns the members in their final order.
std::vector<std::size_t> QueueOrder(const std::vector<std::size_t>& members,
                                    const std::vector<long long>& turns) {
  const std::size_t k = members.size();
  // The queue is kept as a circle with its head at index `head`; a member
  // joins just before the head (at the back), at list index insertAt[j].
  std::vector<std::size_t> insertAt(k);
  std::size_t head = 0;
  for (std::size_t j = 0; j < k; ++j) {
    const std::size_t size = j + 1;
    if (j == 0) {
      insertAt[j] = 0;
      head = 0;
    } else {
      insertAt[j] = head;
      ++head;
    }
    head = static_cast<std::size_t>((head + static_cast<unsigned long long>(turns[j]) % size) % size);
  }
  // Insertions at list indices, replayed backwards: the last one to join
  // takes the free place with its index.
  MarkCounter free(k);
  for (std::size_t i = 0; i < k; ++i) free.Add(i, 1);
  std::vector<std::size_t> list(k);
  for (std::size_t j = k; j-- > 0;) {
    const std::size_t place = free.Find(static_cast<int>(insertAt[j]));
    list[place] = members[j];
    free.Add(place, -1);
  }
  std::vector<std::size_t> out(k);
  for (std::size_t i = 0; i < k; ++i) out[i] = list[(head + i) % k];
  return out;
}

}  // namespace

std::vector<std::size_t> ExchangeSortOrder(const std::vector<double>& keys, bool swapEqual) {
  const std::size_t n = keys.size();
  std::vector<std::size_t> result(n);
  std::iota(result.begin(), result.end(), 0);
  // Keys that are numbers, by place; the others stay where they are.
  std::vector<std::size_t> places;
  places.reserve(n);
  for (std::size_t i = 0; i < n; ++i)
    if (!std::isnan(keys[i])) places.push_back(i);
  const std::size_t m = places.size();
  std::vector<std::size_t> order(m);
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return keys[places[a]] < keys[places[b]]; });

  std::vector<std::size_t> sorted;
  sorted.reserve(m);
  if (swapEqual) {
    // With ">=" a run of equal keys is never reordered while smaller keys
    // remain, then comes out last member first: its original order reversed.
    for (std::size_t i = 0; i < m;) {
      std::size_t j = i;
      while (j < m && keys[places[order[j]]] == keys[places[order[i]]]) ++j;
      for (std::size_t r = j; r-- > i;) sorted.push_back(order[r]);
      i = j;
    }
  } else {
    MarkCounter smaller(m);
    std::vector<std::size_t> members;
    std::vector<long long> turns;
    for (std::size_t i = 0; i < m;) {
      std::size_t j = i;
      while (j < m && keys[places[order[j]]] == keys[places[order[i]]]) ++j;
      if (j - i == 1) {
        sorted.push_back(order[i]);
      } else {
        members.assign(order.begin() + static_cast<std::ptrdiff_t>(i), order.begin() + static_cast<std::ptrdiff_t>(j));
        turns.assign(members.size(), 0);
        for (std::size_t r = 0; r < members.size(); ++r) {
          const std::size_t until = r + 1 < members.size() ? members[r + 1] : m;
          turns[r] = smaller.Prefix(until) - smaller.Prefix(members[r] + 1);
        }
        for (std::size_t p : QueueOrder(members, turns)) sorted.push_back(p);
      }
      for (std::size_t r = i; r < j; ++r) smaller.Add(order[r], 1);
      i = j;
    }
  }
  for (std::size_t i = 0; i < m; ++i) result[places[i]] = places[sorted[i]];
  return result;
}

}  // namespace plankora
