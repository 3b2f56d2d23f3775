// Placing the five view windows and the Data window from the view layout.
#pragma once

#include <string>

namespace plankora {

class Program;

// Reads the layout file into Program::Layout ("default" names the program
// folder's defaultLayout.txt and is replaced by its full path). An unreadable
// file gives the built-in layout; defaultLayout.txt is rewritten only when it
// was itself the unreadable file and is not the open design's own file.
// Places no window.
void LoadLayout(Program& p, std::string& path);
// Writes Program::Layout to the file; false when it cannot be written
// (`why` then gets the system's text).
bool SaveLayout(Program& p, const std::string& path, std::string* why = nullptr);
// Shows and places the main window and the five view windows, and shows or
// hides the Data window to match DataVisible.
void ApplyViewLayout(Program& p);
// Makes the view the most recently activated and records where all five
// view windows stand. Moves nothing.
void ActivateView(Program& p, int view);
// Exchanges the places of two views (1, 2 or 3) in the layout only.
void SwapViews(Program& p, int first, int second);

}  // namespace plankora
