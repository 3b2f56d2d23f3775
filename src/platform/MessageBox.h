// Message boxes with the program's title "Plankora".
#pragma once

#include <QString>

#include "platform/Script.h"

class QWidget;

namespace plankora::platform {

inline constexpr const char* kProgramTitle = "Plankora";

// Shows a modal message box titled "Plankora" and returns the button chosen.
// Closing the box counts as Cancel where there is a Cancel button, else as
// the last button. Under scripting it returns the next queued answer, or OK,
// No or Cancel (for OK, Yes/No and the boxes with Cancel) when none is queued.
MsgResult MsgBox(const QString& text, MsgButtons buttons = MsgButtons::OK,
                 MsgIcon icon = MsgIcon::None, QWidget* owner = nullptr);

}  // namespace plankora::platform
