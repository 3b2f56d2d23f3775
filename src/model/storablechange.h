// Edits that keep a design storable: a change made by a drag, a key or a
// button stands only when Save can still store the design afterwards.
//
// The check is the one Save makes (CheckStorable in the form SaveFormFor
// gives), so whatever Save would store is never refused. A change that would
// leave a value no Save can store is taken back whole, and the design is
// exactly as it was before it.
#pragma once

#include <functional>
#include <string>

#include "model/design.h"

namespace plankora {

// Runs `change` on d; `change` answers whether it changed anything. When it
// did, and the design could be stored before but no longer can, d is put
// back as it was and the answer is false (the change is refused). True
// otherwise: the change stands, or there was none. A design that could not
// be stored before the change keeps the change, as it did before this check.
bool ChangeStorably(Design& d, const std::function<bool()>& change);

// Whether Save can store the design as it stands.
bool Storable(const Design& d);

// Values typed into the windows' boxes: the window makes the change on a copy
// first and asks whether `after`, what the value makes of `before`, can no
// longer be stored while `before` could. A design that could not be stored
// before the change is not held to it.
bool LosesStorability(const Design& before, const Design& after);

// Values typed, as above: why the cockpits can no longer be placed over the
// centre of buoyancy with `after`'s sizes and weights while with `before`'s
// they could, as the reason a refusal gives: kCockpitsCannotBePlaced (the
// placement would carry them beyond what a design file holds) or
// kCockpitsLeaveTheirChine (a rim point held on a chine past the chine's
// end). Null when the placement is not lost: the box that did not make the
// difference is never blamed.
const char* CockpitPlacementLoss(const Design& before, const Design& after);

// What Save would store of the design as it stands, so that a command can
// tell afterwards whether it changed anything the file keeps.
std::string StoredText(const Design& d);
// Sets the modified mark of an open design whose stored text is no longer
// `before` (StoredText before the command), so that the question before
// Exit, Open, New and the wizard is asked whenever work would be lost.
void MarkIfStoredChanged(Design& d, const std::string& before);

// Why a value typed is refused, for RefusedEntryMessage.
inline constexpr const char* kDesignCannotBeSaved = "the design could not be saved with it";
inline constexpr const char* kCockpitsCannotBePlaced =
    "the cockpits placed with it would lie beyond what a design can hold";
inline constexpr const char* kCockpitsLeaveTheirChine =
    "the cockpits placed with it would carry a rim point held on a chine past the chine's end";

// "<box> may not be <text typed>: <why>", the text without the blanks around it.
std::string RefusedEntryMessage(const std::string& boxName, const std::string& typed, const std::string& why);

}  // namespace plankora
