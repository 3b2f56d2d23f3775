// Values typed into the windows' boxes are held to what the program's files
// can keep. A design file holds only numbers within bounds far beyond any
// hull, so a value that would carry the design past them (a weight above the
// bound, a cockpit size that sends the rim thousands of hull lengths away) is
// refused before anything changes, with a message that names the box and the
// text typed. The window makes the change on a copy of the design first and
// asks here whether the copy can still be stored.
#pragma once

#include <string>

#include "model/design.h"

namespace plankora {

// Whether `after`, what a value typed makes of `before`, can no longer be
// stored in a design file while `before` could. A design that could not be
// stored before the change is not held to it.
bool LosesStorability(const Design& before, const Design& after);

// Why a value typed is refused, for RefusedEntryMessage.
inline constexpr const char* kDesignCannotBeSaved = "the design could not be saved with it";

// "<box> may not be <text typed>: <why>", the text without the blanks around it.
std::string RefusedEntryMessage(const std::string& boxName, const std::string& typed, const std::string& why);

}  // namespace plankora
