// Start-up, preferences, the unit system and the program's end.
#pragma once

#include <QString>
#include <filesystem>
#include <memory>

namespace plankora {

class Program;

struct StartOptions {
  std::filesystem::path ProgramFolder;  // where prf and the layouts live
  std::filesystem::path ShippedData;    // files copied into a new program folder
  QString LockFile;                     // the single-copy lock
};

// The program folder is $PLANKORA_HOME when set, else the per-user data
// folder; the lock lies in the per-user runtime folder.
StartOptions DefaultStartOptions();

// Starts the program: returns nullptr at once, touching nothing, when
// another copy holds the lock; otherwise reads prf, sets the units, loads
// the Data window, the New dialog and the wizard hidden and converts their
// fields, clears the selection, loads the default layout and shows the
// main window (whose load places the view windows).
std::unique_ptr<Program> Main(const StartOptions& options);

// Lets waiting events run once and ends the program: from then on no
// window's close handling runs, and the event loop returns.
void EndProgram(Program& p);

// The last step after the event loop has returned. Nothing is written at the
// end (designs, prf and layouts are written, flushed and closed when they are
// saved), so only what would outlive the process is let go here: the 3D
// window (its hold on the screen saver) and the single-copy lock. True when
// the process may then end at once and leave its windows, images and threads
// to the system; false while the clipboard holds a copy of ours, which the
// ordinary teardown hands over to the desktop's clipboard keeper.
bool PrepareQuickEnd(Program& p);

// Reads prf into the design's settings (defaults and a rewritten prf when it
// cannot be read in full) and sets the unit system from its code.
void ReadPreferences(Program& p);
// Replaces prf with the current values; false when it cannot be written
// (`why` then gets the system's text).
bool WritePreferences(Program& p, std::string* why = nullptr);

// Sets the unit factors and suffixes and the captions of the unit labels.
void SetUnitSystem(Program& p, bool metric);

enum class ConvertOccasion { StartUp, UnitSwitch };
// Converts the texts of the unit-bearing fields that apply to the occasion,
// multiplying or dividing by the current factors.
void ConvertUnitFields(Program& p, ConvertOccasion occasion, bool multiply);

}  // namespace plankora
