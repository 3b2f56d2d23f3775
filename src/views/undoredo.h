// The undo ring: the recent finished edits of the open design, 1000 slots
// reused in rotation, of which at most 999 can be undone in a row. An entry
// holds the state before the edit (Before) and after it (After) as lists of
// points. The ring knows nothing of windows: the Edit menu's states come from
// CanUndo and CanRedo, and the replay of a Data-window value (kind 1) is left
// to the caller, who runs the field's Set handler.
#pragma once

#include <vector>

#include "model/design.h"

namespace plankora {

enum UndoKind { kUndoVertex = 0, kUndoValue = 1, kUndoBulkhead = 2, kUndoTransom = 3 };

struct UndoEntry {
  int Kind = kUndoVertex;
  int Count = 0;               // points in each list of a vertex entry
  std::vector<Point3D> Before;  // 1-based, element 0 empty
  std::vector<Point3D> After;   // 1-based, element 0 empty
  int Id = 0;                  // vertex id, field id, bulkhead index, or 0 bow / 1 stern transom
};

class UndoRing {
 public:
  static constexpr int kSlots = 1000;
  UndoRing() : UndoEntries(kSlots) {}

  std::vector<UndoEntry> UndoEntries;  // slots 0..999
  int UndoCurrent = 0;  // the entry the next Undo applies
  int UndoHead = 0;     // the newest entry; Redo stops there
  int UndoTail = 0;     // the boundary slot, never applied by Undo

  // Stores the entry in the slot after UndoCurrent and makes it the newest;
  // the oldest entry is dropped once the ring is full.
  void Push(UndoEntry entry);
  // UndoCurrent lies after UndoTail up to UndoHead (circularly). The empty
  // ring (UndoHead = UndoTail) answers false.
  bool CanUndo() const;
  // UndoCurrent lies from UndoTail up to but not including UndoHead.
  bool CanRedo() const;
  // All three indices to 0; the entries stay but are never reached again.
  void Reset();
  // The slot Undo applies, then UndoCurrent moves back (999 after 0).
  const UndoEntry& StepBack();
  // UndoCurrent moves forward (0 after 999), then the slot Redo applies.
  const UndoEntry& StepForward();
};

// The four pushes. PushUndoVertex takes After from the model now and Before
// from DragStartVertices, and pushes nothing (answering false) when the
// snapshot is not of this vertex or too short for its children.
bool PushUndoVertex(UndoRing& ring, const Design& d, int vertexId);
void PushUndoValue(UndoRing& ring, int fieldId, double newValue, double oldValue);
void PushUndoBulkhead(UndoRing& ring, int bulkhead, double newPosition, double oldPosition);
void PushUndoTransom(UndoRing& ring, int transom, double newX, double oldX);

// Writes one side of a vertex, bulkhead or transom entry back into the model
// (Before when undo, else After) and moves the selection to what it names.
// Vertex: the vertex and its children are restored, the opposite of a smooth
// handle is put back on the tangent at its own distance, SelectedBulkhead is
// cleared and the vertex selected. Bulkhead: the bulkhead moves and is
// selected; an entry naming a bulkhead that no longer exists is skipped.
// Transom: the rake handle's X. False when nothing was applied (a value
// entry, an unknown kind, or a vertex or bulkhead that does not exist).
bool ApplyUndoEntry(Design& d, const UndoEntry& entry, bool undo);

}  // namespace plankora
