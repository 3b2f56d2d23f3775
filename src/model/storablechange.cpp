#include "model/storablechange.h"

#include <utility>

#include "model/designfile.h"

namespace plankora {

bool Storable(const Design& d) { return CheckStorable(d, SaveFormFor(d)).ok(); }

bool ChangeStorably(Design& d, const std::function<bool()>& change) {
  Design before = d;
  if (!change() || Storable(d) || !Storable(before)) return true;
  d = std::move(before);
  return false;
}

}  // namespace plankora
