// Plates: the developed panels cut into pieces at their puzzle joints, and
// their mirror images, placed on the plans sheet.
//
// The panel development calls one of these last: createPlateMeshes when
// RebuildPlates asked for a fresh layout, updatePlateMeshes otherwise. Both
// read DevelopedPanels, each panel's PanelJointLists and every joint's
// TopIndex and BottomIndex as the development left them.
#pragma once

#include "model/design.h"

namespace plankora {

// Builds Plates and MirrorPlates afresh in the default sheet layout.
void createPlateMeshes(Design& d);
// Rebuilds the plates from the same inputs, keeping each plate's place and
// angle on the sheet.
void updatePlateMeshes(Design& d);
// Turns plate i (or mirrored plate i) on the sheet to point from its
// Position toward the mouse (MouseX, MouseY).
void RotatePlate(Design& d, int i);
void RotateMirrorPlate(Design& d, int i);

}  // namespace plankora
