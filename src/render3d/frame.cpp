/*
 * Builds the vertex and strip-call lists of one 3D frame, plus the view and projection matrices.
 * Each layer opens a strip at the current end of FrameList::Vertices and appends its vertices.
 * CloseStrip then either records a StripCall or truncates the vertices back, so the two lists stay
 * in step. BuildFrame clears the list and runs the layers in a fixed order. OrbitCamera turns
 * mouse presses and moves into azimuth and elevation, and Pass makes a view matrix from them with
 * LookAtMatrix.
 */
#include "render3d/frame.h"

#include <cmath>

#include "geometry/chines.h"
#include "runtime/numbers.h"

namespace plankora {

namespace {

// Gives 0 when RoundHalfEven yields no value.
long long Rounded(double v) {
  auto r = RoundHalfEven(v);
  return r ? *r : 0;
}

// Opens a strip at the end of the list; Close drops it again when it makes
// no triangle.
int OpenStrip(FrameList& out) { return static_cast<int>(out.Vertices.size()); }

// Records a strip of primitives + 2 vertices starting at first and drops any vertices appended
// beyond that, so the next strip starts right after it. For example, first 10 with eight vertices
// appended and primitives 6 gives the call {10, 8, 6}.
void CloseStrip(FrameList& out, int first, int primitives) {
  const int count = static_cast<int>(out.Vertices.size()) - first;
  // A strip with fewer than three vertices draws nothing and would fail the
  // draw: leave it out.
  if (primitives < 1 || count < primitives + 2) {
    out.Vertices.resize(first);
    return;
  }
  out.Calls.push_back({first, primitives + 2, primitives});
  out.Vertices.resize(first + primitives + 2);
}

// Only IsHull values 1 and 0 are shown, by the Hull and Deck boxes; any other value hides the
// panel.
bool PanelShown(const Panel& panel, const LayerSettings& layers) {
  return (panel.IsHull == 1 && layers.Hull) || (panel.IsHull == 0 && layers.Deck);
}

LitVertex Coloured(double x, double y, double z, uint32_t colour) {
  return MakeLitVertex(static_cast<float>(x), static_cast<float>(y), static_cast<float>(z), colour, colour, 0, 0);
}

// Each shown panel draws two strips, column p and column NP + p, each of n + 1 vertices making n -
// 1 triangles. Each panel gets its own offset from θ = p·kPi3D/(NP + 1): Y is lowered by 0.005·cos
// θ, and Z is lowered by 0.005·sin θ on side 0 and raised by it on side 1.
void SolidLayer(const Design& d, const RenderMesh& m, const LayerSettings& layers, FrameList& out) {
  const int NP = m.NumPanels;
  for (int p = 1; p <= NP && p < static_cast<int>(d.Panels.size()); ++p) {
    if (!PanelShown(d.Panels[p], layers)) continue;
    const int n = m.PanelStripCounts[p];
    const double theta = p * kPi3D / (NP + 1);
    const double dy = 0.005 * std::cos(theta), dz = 0.005 * std::sin(theta);
    for (int side = 0; side < 2; ++side) {
      const std::vector<LitVertex>& column = m.PanelStrips[side == 0 ? p : NP + p];
      const int first = OpenStrip(out);
      for (int i = 0; i <= n; ++i) {
        LitVertex v = column[i];
        v.Y = static_cast<float>(static_cast<double>(v.Y) - dy);
        v.Z = static_cast<float>(side == 0 ? static_cast<double>(v.Z) - dz : static_cast<double>(v.Z) + dz);
        out.Vertices.push_back(v);
      }
      CloseStrip(out, first, n - 1);
    }
  }
}

// Each shown panel draws four tube strips, columns 4(p - 1) + 1 to 4(p - 1) + 4, the last two
// mirrored in Z. Vertices 1..L - 38 are sent as L - 40 triangles; for example, L = 50 sends 12
// vertices making 10 triangles.
void WireLayer(const Design& d, const RenderMesh& m, const LayerSettings& layers, FrameList& out) {
  const int NP = m.NumPanels;
  const int L = m.WireStripLength;
  if (L - 40 < 1) return;  // too few stations for one tube triangle
  for (int p = 1; p <= NP && p < static_cast<int>(d.Panels.size()); ++p) {
    if (!PanelShown(d.Panels[p], layers)) continue;
    const Point3D* V1 = VertexPosition(d, d.PanelEnds[1][p]);
    const Point3D* V2 = VertexPosition(d, d.PanelEnds[2][p]);
    // A panel with a missing end vertex draws no tubes.
    if (!V1 || !V2) continue;
    const Point3D& E = m.PanelExplodeOffsets[p];
    const float v1x = static_cast<float>(V1->X), v2x = static_cast<float>(V2->X);
    for (int k = 1; k <= 4; ++k) {
      const std::vector<LitVertex>& column = m.WireStrips[4 * (p - 1) + k];
      const double sigma = k <= 2 ? 1 : -1;
      auto clamp = [&](LitVertex w, const Point3D& V) {
        w.X = static_cast<float>(V.X + E.X);
        w.Y = static_cast<float>(V.Y + E.Y);
        w.Z = static_cast<float>(sigma > 0 ? V.Z + E.Z : -V.Z - E.Z);
        return w;
      };
      const int first = OpenStrip(out);
      // Vertex 0 and the last 38 vertices are never drawn.
      for (int i = 1; i <= L - 38; ++i) {
        const LitVertex& w = column[i];
        // A tube point before the first end's X or past the second end's X is moved onto that end
        // vertex plus the panel's explode offset, keeping its other attributes.
        if (v1x > w.X)
          out.Vertices.push_back(clamp(w, *V1));
        else if (v2x < w.X)
          out.Vertices.push_back(clamp(w, *V2));
        else
          out.Vertices.push_back(w);
      }
      CloseStrip(out, first, L - 40);
    }
  }
}

// A fitting's top and section strips (compartment or seat); the point has
// the even index and its mirror image the odd one.
void FittingTop(const Design& d, const Fitting& f, uint32_t colour, FrameList& out) {
  const int n = f.NumOutlinePoints;
  // Outline is read 1-based, so it needs n + 1 entries. Each point and its mirror give 2n vertices
  // and 2n - 2 triangles (3 points give 6 and 4), all at height Position.Y and scaled by
  // LengthScale.
  if (n < 2 || static_cast<int>(f.Outline.size()) <= n) return;
  const double L = d.LengthScale;
  const double H = f.Position.Y / L;
  const int first = OpenStrip(out);
  for (int k = 1; k <= n; ++k) {
    const Point2D& O = f.Outline[k];
    out.Vertices.push_back(Coloured(O.X / L, H, -(O.Y / L), colour));
    out.Vertices.push_back(Coloured(O.X / L, H, O.Y / L, colour));
  }
  CloseStrip(out, first, 2 * n - 2);
}

void FittingSection(const Design& d, const Fitting& f, uint32_t colour, FrameList& out) {
  const int n = d.NumChines;
  // The section uses the design's chine count, read 1-based like the outline.
  if (n < 2 || static_cast<int>(f.Section.size()) <= n) return;
  const double L = d.LengthScale;
  const int first = OpenStrip(out);
  for (int k = 1; k <= n; ++k) {
    const Point3D& S = f.Section[k];
    out.Vertices.push_back(Coloured(S.X / L, S.Y / L, -(S.Z / L), colour));
    out.Vertices.push_back(Coloured(S.X / L, S.Y / L, S.Z / L, colour));
  }
  CloseStrip(out, first, 2 * n - 2);
}

void Transom(const Design& d, const std::vector<int>& ids, int n, bool bow, FrameList& out) {
  if (n < 2 || static_cast<int>(ids.size()) < n) return;
  const int first = OpenStrip(out);
  for (int k = 1; k <= n; ++k) {
    const Point3D* V = VertexPosition(d, ids[k - 1]);
    // One missing vertex drops the whole transom strip.
    if (!V) {
      out.Vertices.resize(first);
      return;
    }
    // Red follows 200·X (its absolute value for the bow), green |200 - 200·X|, blue 35; X = 0.25
    // gives red 50 and green 150.
    const uint32_t c = bow ? ColourWord(Rounded(std::fabs(200 * V->X)), Rounded(std::fabs(200 - 200 * V->X)), 35)
                           : ColourWord(Rounded(200 * V->X), Rounded(std::fabs(200 - 200 * V->X)), 35);
    out.Vertices.push_back(Coloured(V->X, V->Y, V->Z, c));
    out.Vertices.push_back(Coloured(V->X, V->Y, -V->Z, c));
  }
  CloseStrip(out, first, 2 * n - 2);
}

}  // namespace

void BulkheadLayer(const Design& d, FrameList& out) {
  const int NP = d.NumPanels;
  if (NP >= 1) {
    // The step is an integer: with 3 panels it is 66, so the chine points get blue 235 - 198 = 37.
    const int step = 200 / NP;
    for (int b = 1; b <= d.NumBulkheads && b < static_cast<int>(d.Bulkheads.size()); ++b) {
      const Station& bh = d.Bulkheads[b];
      // Only bulkheads strictly between X 0 and 1 are drawn.
      if (bh.X <= 0 || bh.X >= 1) continue;
      if (static_cast<int>(bh.Points.size()) <= NP + 1) continue;  // points not built for every chine
      const int first = OpenStrip(out);
      for (int k = 1; k <= NP; ++k) {
        const Point3D& P = bh.Points[k];
        const uint32_t c = ColourWord(Rounded(200 * P.X), Rounded(200 - 200 * P.X), 235 - NP * step);
        out.Vertices.push_back(Coloured(P.X, P.Y, P.Z, c));
        out.Vertices.push_back(Coloured(P.X, P.Y, -P.Z, c));
      }
      // The last point is added once, without a mirror image and with blue 235. This gives 2NP + 1
      // vertices and 2NP - 1 triangles (7 and 5 for 3 panels).
      const Point3D& P = bh.Points[NP + 1];
      out.Vertices.push_back(Coloured(P.X, P.Y, P.Z, ColourWord(Rounded(200 * P.X), Rounded(200 - 200 * P.X), 235)));
      CloseStrip(out, first, 2 * NP - 1);
    }
  }
  if (d.HasBowTransom == 1) Transom(d, d.BowTransomVertices, d.NumBowTransomVertices, true, out);
  if (d.HasSternTransom == 1) Transom(d, d.SternTransomVertices, d.NumSternTransomVertices, false, out);
  if (d.HasBowCompartment == 1) {
    FittingTop(d, d.BowCompartment, ColourWord(20, 0, 235), out);
    FittingSection(d, d.BowCompartment, ColourWord(20, 50, 235), out);
  }
  if (d.HasSternCompartment == 1) {
    FittingTop(d, d.SternCompartment, ColourWord(20, 235, 235), out);
    FittingSection(d, d.SternCompartment, ColourWord(20, 185, 235), out);
  }
  if (d.NumSeats != 0) {
    // Seats are read 1-based and limited to the entries present. All seat tops come before all
    // sections, and each seat's colour channel is 235·s/NumSeats, rounded.
    const int n = std::min<int>(d.NumSeats, static_cast<int>(d.Seats.size()) - 1);
    for (int s = 1; s <= n; ++s)
      FittingTop(d, d.Seats[s], ColourWord(20, Rounded(235.0 / d.NumSeats * s), 235), out);
    for (int s = 1; s <= n; ++s)
      FittingSection(d, d.Seats[s], ColourWord(Rounded(235.0 / d.NumSeats * s), 20, 235), out);
  }
}

void BuildFrame(const Design& d, const RenderMesh& mesh, const LayerSettings& layers, FrameList& out) {
  out.Clear();
  if (layers.SolidPanels) SolidLayer(d, mesh, layers, out);
  if (layers.WireFrame) WireLayer(d, mesh, layers, out);
  if (layers.Bulkheads) BulkheadLayer(d, out);
  if (layers.Water) {
    // The water quad is sent as 4 triangles, so it needs at least 6 vertices to be drawn; any
    // extra vertices are dropped.
    const int first = OpenStrip(out);
    for (const LitVertex& v : mesh.WaterQuad) out.Vertices.push_back(v);
    CloseStrip(out, first, 4);
  }
}

Matrix4 IdentityMatrix() { return {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}; }

Matrix4 LookAtMatrix(const std::array<float, 3>& eye, const std::array<float, 3>& target,
                     const std::array<float, 3>& up) {
  using V = std::array<float, 3>;
  auto sub = [](const V& a, const V& b) { return V{a[0] - b[0], a[1] - b[1], a[2] - b[2]}; };
  auto cross = [](const V& a, const V& b) {
    return V{a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
  };
  auto dot = [](const V& a, const V& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; };
  auto norm = [&](const V& a) {
    const float l = std::sqrt(dot(a, a));
    return l > 0 ? V{a[0] / l, a[1] / l, a[2] / l} : a;
  };
  // The view axes are z toward the target, x = up × z and y = z × x. A zero-length vector is
  // returned unnormalised, as when eye equals target.
  const V z = norm(sub(target, eye));
  const V x = norm(cross(up, z));
  const V y = cross(z, x);
  // The axes fill the first three columns, and the last row holds the eye's position negated in
  // view coordinates.
  return {x[0], y[0], z[0], 0, x[1], y[1], z[1], 0, x[2], y[2], z[2], 0,
          -dot(x, eye), -dot(y, eye), -dot(z, eye), 1};
}

Matrix4 PerspectiveMatrix(float fovY, float aspect, float zNear, float zFar) {
  const float yScale = 1.0f / std::tan(fovY / 2);
  const float xScale = yScale / aspect;
  // Clip depth is q·z - zNear·q with w = z, which is 0 at z = zNear and 1 at z = zFar.
  const float q = zFar / (zFar - zNear);
  return {xScale, 0, 0, 0, 0, yScale, 0, 0, 0, 0, q, 1, 0, 0, -zNear * q, 0};
}

Matrix4 MultiplyMatrix(const Matrix4& a, const Matrix4& b) {
  Matrix4 r{};
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) {
      float s = 0;
      // r[i][j] is row i of a times column j of b.
      for (int k = 0; k < 4; ++k) s += a[i * 4 + k] * b[k * 4 + j];
      r[i * 4 + j] = s;
    }
  return r;
}

void OrbitCamera::Press(double x, double y) {
  MouseDragging = true;
  // Current and previous are set equal so the next Pass sees no motion from the press itself.
  MouseX = PrevMouseX = x;
  MouseY = PrevMouseY = y;
}

void OrbitCamera::Move(double x, double y) {
  if (!MouseDragging) return;
  PrevMouseX = MouseX;
  PrevMouseY = MouseY;
  MouseX = x;
  MouseY = y;
}

Matrix4 OrbitCamera::Pass(int zoomSliderValue, double hullHeight, double lengthScale) {
  if (MouseDragging) {
    // A 200-pixel drag changes an angle by 1, and elevation is clamped to ±1.570796325.
    Azimuth = Azimuth - (MouseX - PrevMouseX) / 200;
    Elevation = Elevation + (MouseY - PrevMouseY) / 200;
    if (Elevation > 1.570796325) Elevation = 1.570796325;
    if (Elevation < -1.570796325) Elevation = -1.570796325;
    PrevMouseX = MouseX;
    PrevMouseY = MouseY;
  }
  // The zoom is the slider's value over 100, so slider 300 gives 3. The eye sits at that height
  // scale above and around (0.5, 0, 0), and the 0.99 keeps its horizontal offset nonzero at the
  // elevation limit.
  const double zoom = zoomSliderValue / 100.0;
  Eye[1] = static_cast<float>(zoom * std::sin(Elevation));
  Eye[0] = static_cast<float>(zoom * std::cos(0.99 * Elevation) * std::cos(Azimuth) + 0.5);
  Eye[2] = static_cast<float>(zoom * std::cos(0.99 * Elevation) * std::sin(Azimuth));
  Target[0] = static_cast<float>(std::cos(Elevation) * std::cos(Azimuth) / 4 + 0.5);
  // The target sits at half the hull height divided by lengthScale, or at 0 when lengthScale is 0.
  Target[1] = static_cast<float>(lengthScale != 0 ? hullHeight * 0.5 / lengthScale : 0);
  Target[2] = 0;
  return LookAtMatrix(Eye, Target, {0, 1, 0});
}

Matrix4 WindowProjection(int pictureWidth, int pictureHeight) {
  // A picture height of 0 or less uses aspect 1.
  const float aspect = pictureHeight > 0 ? static_cast<float>(pictureWidth) / pictureHeight : 1.0f;
  return PerspectiveMatrix(static_cast<float>(kPi3D / 8), aspect, 0.1f, 75.0f);
}

}  // namespace plankora
