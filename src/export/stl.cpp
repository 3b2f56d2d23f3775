#include "export/stl.h"

#include <array>
#include <cmath>

#include "export/dxf3d.h"
#include "runtime/numbers.h"
#include "runtime/textfile.h"

namespace plankora {

namespace {

// A corner in the file's order: X, half-breadth, height (inches).
using Corner = std::array<double, 3>;

struct StlWriter {
  LineWriter out;
  int facets = 0;
  bool write = true;

  void Facet(const Corner& k1, const Corner& k2, const Corner& k3) {
    // A triangle with two equal corners (where a strip repeats a panel's end
    // point) has no surface: readers count it as a fault, so it is left out.
    if (k1 == k2 || k2 == k3 || k1 == k3) return;
    ++facets;
    if (!write) return;
    // The normal of the corners as written, so that it agrees with their
    // winding in the file's own axes.
    const double ux = k2[0] - k1[0], uy = k2[1] - k1[1], uz = k2[2] - k1[2];
    const double vx = k3[0] - k1[0], vy = k3[1] - k1[1], vz = k3[2] - k1[2];
    double nx = uy * vz - uz * vy, ny = uz * vx - ux * vz, nz = ux * vy - uy * vx;
    const double len = std::sqrt(nx * nx + ny * ny + nz * nz);
    if (len > 0 && std::isfinite(len)) {
      nx /= len, ny /= len, nz /= len;
    } else {
      nx = ny = nz = 0;
    }
    out.Line("facet normal " + FormatGeneral(nx) + " " + FormatGeneral(ny) + " " + FormatGeneral(nz));
    out.Line("outer loop");
    for (const Corner* k : {&k1, &k2, &k3})
      out.Line("vertex " + SignedNumberText((*k)[0]) + " " + SignedNumberText((*k)[1]) + " " +
               SignedNumberText((*k)[2]));
    out.Line("endloop");
    out.Line("endfacet");
  }
};

void WriteFacets(const Design& d, const RenderMesh& m, StlWriter& w) {
  const int NP = m.NumPanels;
  const double LS = d.LengthScale;
  // What is left of the explode offset once that of the Explode slider at 0
  // is taken off: nothing at the slider's 0.
  double rest = m.ExplodeDistance - 5.0 / 1000;
  if (std::fabs(rest) < 1e-12) rest = 0;
  for (int half = 0; half < 2; ++half) {
    const bool mirrored = half == 1;
    for (int p = 1; p <= NP; ++p) {
      const double theta = p * (kPi3D / (NP + 1));
      const double sinT = std::sin(theta), cosT = std::cos(theta);
      // Full-precision points, so that panels meet edge to edge and both
      // halves meet on the centre plane exactly: the file is a closed solid.
      const std::vector<Point3D>& strip = m.PanelStripPoints[p];
      auto P = [&](int k) -> Corner {
        const Point3D& v = strip[k];
        const double z = (v.Z + rest * sinT) * LS;
        return {v.X * LS, mirrored ? -z : z, (v.Y + rest * cosT) * LS};
      };
      auto Q = [&](int k) -> Corner { return {strip[k].X * LS, 0, d.WaterLevel}; };
      bool cap = false;
      const int last = m.PanelStripCounts[p];
      for (int b = 2; b <= last; ++b) {
        if (p == 1 && b % 2 == 1 && b >= 5) {
          const Corner c = P(b - 2), a = P(b - 4), Qc = Q(b - 2), Qa = Q(b - 4);
          const double t = (strip[b - 2].Z + rest * std::sin(kPi3D / (NP + 1))) * LS;
          const bool on = t < 3.68E-08;
          if (!cap && !on) {
            mirrored ? w.Facet(c, Qc, a) : w.Facet(c, a, Qc);
            cap = true;
          } else if (cap && !on) {
            if (mirrored) {
              w.Facet(c, Qc, a);
              w.Facet(a, Qc, Qa);
            } else {
              w.Facet(c, a, Qc);
              w.Facet(a, Qa, Qc);
            }
          } else if (cap && on) {
            mirrored ? w.Facet(c, Qa, a) : w.Facet(c, a, Qa);
            cap = false;
          }
        }
        const bool even = b % 2 == 0;
        if (even != mirrored)
          w.Facet(P(b - 2), P(b - 1), P(b));
        else
          w.Facet(P(b - 2), P(b), P(b - 1));
      }
    }
  }
}

}  // namespace

std::string WriteSTLText(const Design& d, const RenderMesh& mesh) {
  StlWriter w;
  w.out.Line(kStlHead);
  WriteFacets(d, mesh, w);
  w.out.Line(kStlTail);
  return w.out.Text();
}

int CountSTLFacets(const Design& d, const RenderMesh& mesh) {
  StlWriter w;
  w.write = false;
  WriteFacets(d, mesh, w);
  return w.facets;
}

}  // namespace plankora
