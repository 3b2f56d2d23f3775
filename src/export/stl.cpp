#include "export/stl.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

#include "export/dxf3d.h"
#include "runtime/numbers.h"
#include "runtime/textfile.h"

namespace plankora {

namespace {

// A corner in the file's order: X, half-breadth, height (inches).
using Corner = std::array<double, 3>;

using Triangle = std::array<Corner, 3>;

// A corner whose half-breadth is below this (inches) lies on the centre
// plane: the same bound the centre-line cap takes. Such a corner is written
// with a half-breadth of 0, so that the point where panels meet on the centre
// line is one corner in both halves and not two a rounding error apart.
constexpr double kOnCentrePlane = 3.68E-08;

struct StlWriter {
  std::vector<Triangle> facets;
  // Corners that a reader in single precision takes for one point (two
  // stations a rounding error apart, a chine point on a panel's end point)
  // are written as the first of them, so that the file has no facets that
  // such a reader finds without surface and no edges it cannot pair.
  std::map<std::array<float, 3>, Corner> welded;

  Corner Weld(Corner k) {
    if (std::fabs(k[1]) < kOnCentrePlane) k[1] = 0;
    const std::array<float, 3> key{float(k[0]), float(k[1]), float(k[2])};
    return welded.emplace(key, k).first->second;
  }

  void Facet(Corner k1, Corner k2, Corner k3) {
    for (Corner* k : {&k1, &k2, &k3}) *k = Weld(*k);
    // A triangle with two equal corners (where a strip repeats a panel's end
    // point) has no surface: readers count it as a fault, so it is left out.
    if (k1 == k2 || k2 == k3 || k1 == k3) return;
    facets.push_back({k1, k2, k3});
  }
};

void WriteFacetText(LineWriter& out, const Triangle& f) {
  const Corner &k1 = f[0], &k2 = f[1], &k3 = f[2];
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

double Distance(const Corner& a, const Corner& b) {
  return std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]);
}

// The strips alone leave gaps in the surface where one panel has a corner its
// neighbour lacks: a panel that ends where its two chines meet fans out from
// the hull's end point across stations at which the panel beside it has
// corners of its own, and the open end of a hull whose transom is not part of
// the strips. Each gap is a loop of edges that only one facet holds. A loop
// that runs from one end of the hull to the other (the open top of an
// undecked hull) is the boat's own shape and stays open; every other loop is
// closed with facets between its own corners, zipped from the loop's corner
// nearest the centre plane with the shorter cross edge at each step. No
// corner is added and no facet of the strips is changed.
void CloseGaps(std::vector<Triangle>& facets) {
  if (facets.empty()) return;
  using Edge = std::pair<Corner, Corner>;
  std::map<Edge, int> held;
  for (const Triangle& f : facets)
    for (int i = 0; i < 3; ++i) ++held[{f[i], f[(i + 1) % 3]}];
  // Open edges: a directed edge without its reverse. Where an edge is held
  // more often one way than the other, the surplus counts as open.
  std::multimap<Corner, Corner> open;
  for (const auto& [e, n] : held) {
    const auto back = held.find({e.second, e.first});
    const int surplus = n - (back == held.end() ? 0 : back->second);
    for (int i = 0; i < surplus; ++i) open.emplace(e.first, e.second);
  }
  if (open.empty()) return;
  double minX = facets[0][0][0], maxX = minX;
  for (const Triangle& f : facets)
    for (const Corner& k : f) minX = std::min(minX, k[0]), maxX = std::max(maxX, k[0]);
  const double endTolerance = 1e-6 * std::max(1.0, maxX - minX);

  std::vector<Triangle> added;
  while (!open.empty()) {
    // Follow open edges until the walk comes back to a corner it passed.
    std::vector<Corner> walk{open.begin()->first};
    std::map<Corner, size_t> at{{walk[0], 0}};
    std::vector<Corner> loop;
    for (;;) {
      const auto next = open.find(walk.back());
      if (next == open.end()) break;  // a dangling chain: nothing to close
      const Corner to = next->second;
      open.erase(next);
      const auto seen = at.find(to);
      if (seen != at.end()) {
        loop.assign(walk.begin() + long(seen->second), walk.end());
        break;
      }
      at[to] = walk.size();
      walk.push_back(to);
    }
    if (loop.size() < 3) continue;
    double lo = loop[0][0], hi = lo;
    for (const Corner& k : loop) lo = std::min(lo, k[0]), hi = std::max(hi, k[0]);
    if (lo - minX < endTolerance && maxX - hi < endTolerance) continue;
    // The facets that close the loop run against it: the loop reversed.
    std::vector<Corner> w(loop.rbegin(), loop.rend());
    size_t start = 0;
    for (size_t i = 1; i < w.size(); ++i)
      if (std::fabs(w[i][1]) < std::fabs(w[start][1]) ||
          (std::fabs(w[i][1]) == std::fabs(w[start][1]) && w[i][0] < w[start][0]))
        start = i;
    std::rotate(w.begin(), w.begin() + long(start), w.end());
    size_t l = 0, r = w.size() - 1;
    while (r - l >= 2) {
      if (Distance(w[l + 1], w[r]) <= Distance(w[l], w[r - 1])) {
        added.push_back({w[l], w[l + 1], w[r]});
        ++l;
      } else {
        added.push_back({w[l], w[r - 1], w[r]});
        --r;
      }
    }
  }
  facets.insert(facets.end(), added.begin(), added.end());
}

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
  WriteFacets(d, mesh, w);
  CloseGaps(w.facets);
  LineWriter out;
  out.Line(kStlHead);
  for (const Triangle& f : w.facets) WriteFacetText(out, f);
  out.Line(kStlTail);
  return out.Text();
}

int CountSTLFacets(const Design& d, const RenderMesh& mesh) {
  StlWriter w;
  WriteFacets(d, mesh, w);
  CloseGaps(w.facets);
  return int(w.facets.size());
}

}  // namespace plankora
