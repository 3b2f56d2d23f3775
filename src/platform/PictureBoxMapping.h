// Applying a view mapping to a picture box's drawing context, and reading the
// screen cursor for panning and zooming.
#pragma once

#include "geometry/mapping.h"
#include "model/design.h"

namespace plankora {

class PictureBox;

// Sets the map mode, window origin and extent, viewport origin and extent of
// pic from m, in that order, and returns the mapping in force before.
ViewMapping SetMapping(PictureBox& pic, const ViewMapping& m);

// Applies a mapping for one scope and puts the previous one back when the
// scope ends, also when a drawing fails inside it.
class ScopedMapping {
 public:
  ScopedMapping(PictureBox& pic, const ViewMapping& m);
  ~ScopedMapping();
  ScopedMapping(const ScopedMapping&) = delete;
  ScopedMapping& operator=(const ScopedMapping&) = delete;
  void Restore();

 private:
  PictureBox& pic_;
  ViewMapping previous_;
  bool active_ = true;
};

// Reads the cursor into d.CursorPos: screen pixels x 2 / twips per pixel,
// rounded to the nearest, halves to even.
void GetMousePosition(Design& d);
// The same conversion of a given screen position.
CursorPoint CursorUnits(int screenX, int screenY, double twipsPerPixelX, double twipsPerPixelY);

}  // namespace plankora
