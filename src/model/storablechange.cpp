/*
 * Judges edits by Save's own check: a change is refused only when it turns a storable design
 * unstorable, and StoredText compares Save's output before and after a command.
 */
#include "model/storablechange.h"

#include <utility>

#include "geometry/cockpits.h"
#include "model/designfile.h"

namespace plankora {

bool Storable(const Design& d) { return CheckStorable(d, SaveFormFor(d)).ok(); }

bool LosesStorability(const Design& before, const Design& after) { return !Storable(after) && Storable(before); }

const char* CockpitPlacementLoss(const Design& before, const Design& after) {
  const CockpitRefusal why = CockpitPlacementRefusal(after);
  // A design whose cockpits could not be placed before the change is not held to the placement, so
  // no loss is reported.
  if (why == CockpitRefusal::None || !CockpitPlacementFits(before)) return nullptr;
  return why == CockpitRefusal::PastAChineEnd ? kCockpitsLeaveTheirChine : kCockpitsCannotBePlaced;
}

std::string StoredText(const Design& d) { return WriteDesignText(d, SaveFormFor(d)); }

void MarkIfStoredChanged(Design& d, const std::string& before) {
  if (d.DesignOpen && !d.DesignModified && StoredText(d) != before) d.DesignModified = -1;
}

std::string RefusedEntryMessage(const std::string& boxName, const std::string& typed, const std::string& why) {
  const char* blanks = " \t\r\n";
  const size_t first = typed.find_first_not_of(blanks);
  // An all-blank entry shows as nothing; otherwise only the blanks around the text are cut.
  const std::string shown =
      first == std::string::npos ? std::string() : typed.substr(first, typed.find_last_not_of(blanks) - first + 1);
  return boxName + " may not be " + shown + ": " + why;
}

bool ChangeStorably(Design& d, const std::function<bool()>& change) {
  Design before = d;
  // A change that did nothing, that leaves the design storable or that acts on a design already
  // unstorable keeps d as the change left it.
  if (!change() || Storable(d) || !Storable(before)) return true;
  d = std::move(before);
  return false;
}

}  // namespace plankora
