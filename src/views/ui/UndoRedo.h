// Edit > Undo and Edit > Redo over the program's undo ring, the Edit menu's
// states, and the ring's connection to the Data window's Set buttons. The
// ring itself (views/undoredo.h) knows nothing of windows; these procedures
// replay its entries through the same steps the edits use.
#pragma once

namespace plankora {

class Program;
class frmInfo;

// Undo's and Redo's Enabled from the ring; each answers its own state.
bool UpdateUndoMenu(Program& p);
bool UpdateRedoMenu(Program& p);
// After a push: Undo enabled, Redo disabled.
void UndoPushed(Program& p);
// Empties the ring and disables both items (Open, Save, Save As, New).
void ResetUndoRing(Program& p);

// One step back or forward. Ignored while a replay or a mouse drag is under
// way (a Set handler lets events run, and a shortcut can arrive mid-drag).
void UndoChange(Program& p);
void RedoChange(Program& p);

// The Data window's Set buttons push into the ring.
void ConnectUndoRing(Program& p, frmInfo& info);

}  // namespace plankora
