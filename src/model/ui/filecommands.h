// File > Open, Save and Save As over the design-file reader and writer.
#pragma once

#include <string>
#include <vector>

class QWidget;

namespace plankora {

class Program;
struct Design;

// Empties the undo ring and clears the selection (saving drops both, also
// when the save is then cancelled).
void DropEditingState(Program& p);

// File > Save: writes to the design's file, asking for one when it has none.
// True when the file was written. With no design open nothing happens.
bool SaveDesign(Program& p);
// File > Save As: always asks for a file. With `replaced`, the file a command
// is about to write over, that file is refused with a message and nothing is
// written: work saved there would be lost at once.
bool SaveDesignAs(Program& p, const std::string& replaced = {});

// Every writer but Save and Save As asks this of the file it is about to
// write: true, after a message box over `owner` that says so, when `path` is
// the open design's own file (IsOpenDesignFile); the writer then writes
// nothing.
bool RefuseOpenDesignFile(Program& p, const std::string& path, QWidget* owner);

// File > Open: asks whether to save unsaved work first (Form1::SaveWorkFirst;
// nothing more happens after Cancel or a save that did not write), then asks
// for a file and replaces the open design by it; Cancel there changes
// nothing, the design's file name included. A file
// that cannot be read, of an unknown version or damaged, is refused with
// "Error opening file - File is corrupt" (for a damaged file followed by
// what is wrong and on which line, in parentheses) and the open design stays
// as it was. True when a design was read.
bool OpenDesign(Program& p);

// Reads the design file at `path` into `out`, a copy of `current` with what
// every Open resets before reading. False when the file is refused, or when
// `versions` is not empty and does not hold the file's version. A file of a
// known version that is damaged leaves its reason in `damage`.
bool ReadDesignForOpen(const Design& current, const std::string& path, Design& out,
                       const std::vector<std::string>& versions = {}, std::string* damage = nullptr);

}  // namespace plankora
