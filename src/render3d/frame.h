// One frame of the 3D window as plain data, and the orbit camera.
//
// BuildFrame turns the mesh and the model into the list of triangle strips a
// frame draws, in drawing order: the solid panels (both sides), the wire
// tubes, the bulkhead layer (bulkheads, transoms, flotation compartments,
// seats) and the water plane, as the layer boxes select. Each strip is a run
// of LitVertex read as a triangle strip of `Primitives` triangles. A strip
// too short to make one triangle is left out and the rest is drawn. The
// device layer (platform/Device3D) only sends the list to OpenGL.
//
// Matrices are 4 x 4 floats in the row-vector layout (a point is a row
// vector multiplied from the left), left-handed, with depth 0 at the near
// plane and 1 at the far plane.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "model/design.h"
#include "render3d/mesh.h"

namespace plankora {

// The clear colour of every frame: red 0xAA, green 0xBB, blue 0xCC.
inline constexpr uint32_t kClearColour = 0x00AABBCC;

struct LayerSettings {
  bool SolidPanels = true;  // "Solid Panels"
  bool WireFrame = true;    // "Wire Frame"
  bool Bulkheads = true;    // "Bulkheads"
  bool Water = false;       // "Water"
  bool Hull = true;         // "Hull"
  bool Deck = true;         // "Deck"
};

struct StripCall {
  int First = 0;       // index of the strip's first vertex in FrameList::Vertices
  int Count = 0;       // vertices sent (Primitives + 2)
  int Primitives = 0;  // triangles
};

// A frame's strips, their vertices in one array.
struct FrameList {
  std::vector<LitVertex> Vertices;
  std::vector<StripCall> Calls;
  void Clear() {
    Vertices.clear();
    Calls.clear();
  }
};

// Fills `out` (emptied first) with the strips of one frame. Reads the model
// for the panels' hull flags and end vertices, the bulkheads, transoms,
// compartments and seats; never changes the mesh.
void BuildFrame(const Design& d, const RenderMesh& mesh, const LayerSettings& layers, FrameList& out);

// The bulkhead layer alone (appended to `out`).
void BulkheadLayer(const Design& d, FrameList& out);

using Matrix4 = std::array<float, 16>;  // row-major, m[row * 4 + column]

Matrix4 IdentityMatrix();
// Left-handed look-at: the eye looks along +Z of view space.
Matrix4 LookAtMatrix(const std::array<float, 3>& eye, const std::array<float, 3>& target,
                     const std::array<float, 3>& up);
// Left-handed perspective from a vertical field of view (radians), an
// aspect ratio (width / height) and the near and far plane distances.
Matrix4 PerspectiveMatrix(float fovY, float aspect, float zNear, float zFar);
// a then b (row vectors: v * a * b).
Matrix4 MultiplyMatrix(const Matrix4& a, const Matrix4& b);

// The window's orbit camera around the midship point.
struct OrbitCamera {
  double Azimuth = 1.1 * kPi3D;
  double Elevation = kPi3D / 8;
  bool MouseDragging = false;
  double MouseX = 0, MouseY = 0, PrevMouseX = 0, PrevMouseY = 0;
  std::array<float, 3> Eye{}, Target{};

  void Press(double x, double y);
  void Move(double x, double y);
  void Release() { MouseDragging = false; }
  // One pass of the render loop: follows the drag, then places the eye and
  // the target for the zoom slider's value; returns the view matrix.
  Matrix4 Pass(int zoomSliderValue, double hullHeight, double lengthScale);
};

// The projection of the 3D window: 22.5 degrees vertical, near 0.1, far 75.
Matrix4 WindowProjection(int pictureWidth, int pictureHeight);

}  // namespace plankora
