// The navigation record of the side, top and bottom views, the model windows
// of the stations pictures and the volume graph, and the cursor reading that
// panning and zooming use.
#pragma once

namespace plankora {

// A screen cursor reading: screen pixels x 2 / twips per pixel.
struct CursorPoint {
  int X = 0, Y = 0;
};

struct ExtentPairX {
  int Left = 0, Right = 0;  // whole inches
};

struct ExtentPairY {
  int Top = 0, Bottom = 0;  // whole inches, Top above Bottom
};

// A model window stored smaller first: X from Left to Right, Y from Bottom up
// to Top (whole inches).
struct PlotExtent {
  int Left = 0, Right = 0, Bottom = 0, Top = 0;
};

struct ViewState {
  int MouseMode = 0;  // 0 select, 1 pan, 2 zoom
  int IsPanning = 0, IsZooming = 0;
  CursorPoint PanStart;
  double PanDragX = 0, PanDragY = 0;
  double PanX = 0, PanY = 0;
  CursorPoint ZoomStart;
  double ZoomCentreX = 0, ZoomCentreY = 0;
  double ZoomDrag = 0;
  double Zoom = 0;        // -0.9 to 3 once committed
  double HandleSize = 0;  // inches
  ExtentPairX ExtentX;
  ExtentPairY ExtentY;
  ExtentPairX ZoomedExtentX;
  ExtentPairY ZoomedExtentY;
};

}  // namespace plankora
