/*
 * Builds the 3D window's mesh from the design in one pass. For each panel it makes a strip of
 * vertex pairs from the station points of its two neighbouring chines, plus a mirrored copy with Z
 * negated, each pushed outward by an explode offset. The strips are coloured by a station and
 * panel ramp, or by stress colours when Stress Analysis is on. Triangular wire tubes then follow
 * each panel's top and bottom chine, and a water quad is added. CanMesh must pass before anything
 * is indexed, because the later loops dereference panel end vertices and station points without
 * further checks.
 */
#include "render3d/mesh.h"

#include <cmath>

#include "geometry/chines.h"
#include "geometry/vectors.h"
#include "runtime/numbers.h"

namespace plankora {

LitVertex MakeLitVertex(float X, float Y, float Z, uint32_t Diffuse, uint32_t Specular, float Tu, float Tv) {
  LitVertex v;
  v.X = X;
  v.Y = Y;
  v.Z = Z;
  v.Diffuse = Diffuse;
  v.Specular = Specular;
  v.Tu = Tu;
  v.Tv = Tv;
  return v;
}

// Each component is clamped to 0..255, so the three fields never overlap: ColourWord(300, -5, 10)
// = 255 + 0 + 65536·10 = 655615.
uint32_t ColourWord(long long r, long long g, long long b) {
  auto clamp = [](long long c) -> uint32_t { return static_cast<uint32_t>(c < 0 ? 0 : c > 255 ? 255 : c); };
  return clamp(r) + 256u * clamp(g) + 65536u * clamp(b);
}

const std::array<const char*, 13>& MaterialThicknessEntries() {
  static const std::array<const char*, 13> entries = {
      ".035\"  (.889 mm)",  ".07\" (1.778 mm)",  ".1\" (2.54 mm)",    ".125\" (3.175 mm)", ".155\" (3.937 mm)",
      ".16\" (4.064 mm)",   ".185\" (4.699 mm)", ".19\" (4.826 mm)",  ".225\" (5.715 mm)", ".25\" (6.35 mm)",
      ".315\" (8 mm)",      ".375\" (9.525 mm)", "CUSTOM"};
  return entries;
}

// A text whose leading number is -12.7 gives 12.
double CustomMinBendRadius(const std::string& text) { return std::floor(std::fabs(LeadingNumber(text))); }

// d is twice the station spacing. A minimum radius smaller than that span allows any turn, up to
// kPi3D. For example, lengthScale 200 and 50 stations give d = 8; with R = 17 the second argument
// is √353 − 17 ≈ 1.79.
double AllowedTurnAngle(double lengthScale, int numStations, double R) {
  const double d = lengthScale / numStations + lengthScale / numStations;
  if (d > R) return kPi3D;
  return 2 * Angle360(d, std::sqrt(d * d + R * R) - R);
}

uint32_t StressColour(double a, double L, double m) {
  const double D = L - m;
  // With no room between the least and the allowed turn there is no scale:
  // the point counts as turning at least as much as allowed.
  if (D == 0 || !std::isfinite(D)) return ColourWord(0, 0, 255);
  // t grows linearly from 0 at a = 0 to 1.5·kPi3D at a = D, so each third of D below sweeps the
  // cosines through half of kPi3D. Note that a is compared with fractions of D directly, not
  // shifted by m.
  const double t = (a / D) * 3 * 2 * kPi3D / 4;
  auto c = [&](double phi) -> long long {
    auto r = RoundHalfEven(std::cos(t - phi) * 127 + 127);
    // Each c value lies in 0..254. When rounding yields no value, that component drops to 0. At a
    // = 0 the first band gives ColourWord(254, 127, 0).
    return r ? *r : 0;
  };
  if (D / 3 > a) return ColourWord(c(0), c(1.570796325), 0);
  if ((D + D) / 3 > a) return ColourWord(0, c(1.570796325) + c(3.14159265), c(3.14159265));
  if (D > a) return ColourWord(0, c(3.14159265), c(0) + c(3.14159265));
  return ColourWord(0, 0, 255);
}

namespace {

Point3D Sub(const Point3D& a, const Point3D& b) {
  Point3D r;
  r.X = a.X - b.X;
  r.Y = a.Y - b.Y;
  r.Z = a.Z - b.Z;
  return r;
}

// X is not compared: two points at one station with the same Y and Z give the panel zero width
// there.
bool Meet(const Point3D& P, const Point3D& Q) { return P.Y == Q.Y && P.Z == Q.Z; }

bool IsZeroVector(const Point3D& v) { return v.X == 0 && v.Y == 0 && v.Z == 0; }

// cols x rows, every element zero; keeps the memory of the last run, so that
// a rebuild at every slider step allocates nothing new.
template <class T>
void Fill2D(std::vector<std::vector<T>>& a, size_t cols, size_t rows) {
  a.resize(cols);
  for (std::vector<T>& c : a) c.assign(rows, T{});
}

// The stress preparation: edge normals of every panel between neighbouring
// stations and the least turn angle m.
void StressPreparation(const Design& d, RenderMesh& m) {
  // Station s is paired with the chine slice from x = s/NS to (s+1)/NS. Both normals come from
  // triangles sharing the bottom point B0, one towards the top chine and one along the bottom
  // chine. A zero normal marks a station that is skipped in the turn measurement.
  const int NP = d.NumPanels, NS = d.NumStations;
  for (int p = 1; p <= NP; ++p) {
    const Point3D& V1 = *VertexPosition(d, d.PanelEnds[1][p]);
    const Point3D& V2 = *VertexPosition(d, d.PanelEnds[2][p]);
    const Panel& panel = d.Panels[p];
    const bool chinesExist = panel.TopChine >= 1 && panel.TopChine <= d.NumChines && panel.BottomChine >= 1 &&
                             panel.BottomChine <= d.NumChines;
    for (int s = 0; s <= NS; ++s) {
      const Point3D& P = d.Stations[s].Points[p];
      const Point3D& Q = d.Stations[s].Points[p + 1];
      // Stations within 1/NS in X of either panel end are left flat; with NS = 20 that margin is
      // 0.05 hull lengths.
      if (!chinesExist || V1.X + 1.0 / NS >= P.X || V2.X - 1.0 / NS <= P.X || Meet(P, Q)) {
        m.TopEdgeNormals[p][s] = Point3D{};
        m.BottomEdgeNormals[p][s] = Point3D{};
        continue;
      }
      const double x0 = static_cast<double>(s) / NS, x1 = static_cast<double>(s) / NS + 1.0 / NS;
      const Chine& bottom = d.Chines[panel.BottomChine];
      const Chine& top = d.Chines[panel.TopChine];
      const Point3D B0 = IntersectChineAtX(d, bottom, x0), B1 = IntersectChineAtX(d, bottom, x1);
      const Point3D T0 = IntersectChineAtX(d, top, x0), T1 = IntersectChineAtX(d, top, x1);
      m.TopEdgeNormals[p][s] = CrossProduct(Normalize(Sub(T1, B0)), Normalize(Sub(T0, B0)));
      m.BottomEdgeNormals[p][s] = CrossProduct(Normalize(Sub(B1, B0)), Normalize(Sub(T1, B0)));
    }
  }
  m.LeastTurnAngle = 6.2831853;
  for (int p = 1; p <= NP; ++p) {
    // s stops at NS − 2, so both neighbours s − 1 and s + 1 lie inside the 0..NS rows. A station
    // whose two normals were zeroed still offers angle 0, which pulls m down to 0.
    for (int s = 1; s <= NS - 2; ++s) {
      const Point3D& P = d.Stations[s].Points[p];
      const Point3D& Q = d.Stations[s].Points[p + 1];
      if (Meet(P, Q)) continue;
      const auto& T = m.TopEdgeNormals[p];
      const bool counts = !IsZeroVector(T[s]) || !IsZeroVector(m.BottomEdgeNormals[p][s]);
      const double a1 = counts ? VectorAngle(T[s - 1], T[s]) : 0;
      if (a1 < m.LeastTurnAngle) m.LeastTurnAngle = a1;
      const double a2 = counts ? (VectorAngle(T[s + 1], T[s]) + VectorAngle(T[s - 1], T[s])) / 2 : 0;
      if (a2 < m.LeastTurnAngle) m.LeastTurnAngle = a2;
    }
  }
}

// The model holds what the mesh reads: chines p and p + 1 of every panel,
// every panel's top and bottom chine and end vertices, stations 0..NS.
bool CanMesh(const Design& d) {
  // Every later index is checked here. Station Points must reach both p + 1 and each panel's top
  // and bottom chine, because the wire tubes read Points[chine]. A design with no panels meshes as
  // empty.
  const int NP = d.NumPanels, NS = d.NumStations;
  if (NP < 0 || NS < 1) return false;
  if (NP == 0) return true;
  if (d.NumChines < NP + 1 || static_cast<int>(d.Chines.size()) <= d.NumChines) return false;
  if (static_cast<int>(d.Panels.size()) <= NP) return false;
  if (static_cast<int>(d.Stations.size()) <= NS) return false;
  for (int row = 1; row <= 2; ++row)
    if (static_cast<int>(d.PanelEnds[row].size()) <= NP) return false;
  int needPoints = NP + 1;
  for (int p = 1; p <= NP; ++p) {
    if (!VertexPosition(d, d.PanelEnds[1][p]) || !VertexPosition(d, d.PanelEnds[2][p])) return false;
    const Panel& panel = d.Panels[p];
    if (panel.TopChine < 1 || panel.BottomChine < 1) return false;
    needPoints = std::max({needPoints, panel.TopChine, panel.BottomChine});
  }
  for (int s = 0; s <= NS; ++s)
    if (static_cast<int>(d.Stations[s].Points.size()) <= needPoints) return false;
  return true;
}

}  // namespace

// The scalars are reset before the check, so a failed run leaves counts of zero and no stale
// angles or offsets.
bool InitKayakVerts(Design& d, const MeshSettings& settings, RenderMesh& m) {
  const int NP = d.NumPanels, NS = d.NumStations;
  // Every field anew; the arrays of strips keep their memory for the next run.
  m.PanelStripCounts.clear();
  m.PanelExplodeOffsets.clear();
  m.WireStripLength = 0;
  m.WaterQuad = {};
  m.MinBendRadii = {};
  m.LeastTurnAngle = 6.2831853;
  m.AllowedTurnAngle = 0;
  m.NumPanels = NP;
  m.NumStations = NS;
  m.ExplodeDistance = settings.ExplodeDistance;
  if (!CanMesh(d)) {
    m.PanelStrips.clear();
    m.PanelStripPoints.clear();
    m.WireStrips.clear();
    m.TopEdgeNormals.clear();
    m.BottomEdgeNormals.clear();
    m.NumPanels = 0;  // nothing for the frame or the exports to read
    return false;
  }

  // Panel strips.
  m.PanelStripCounts.assign(NP + 1, 0);
  m.PanelExplodeOffsets.assign(NP + 1, Point3D{});
  std::vector<int> NextStripSlot(NP + 1, 0);
  for (int p = 1; p <= NP; ++p) {
    // The panels are spread over a half turn. With three panels, theta is about 0.785, 1.571 and
    // 2.356, so each panel moves off in its own direction.
    const double theta = p * (kPi3D / (NP + 1));
    m.PanelExplodeOffsets[p].Y = std::cos(theta) * settings.ExplodeDistance;
    m.PanelExplodeOffsets[p].Z = std::sin(theta) * settings.ExplodeDistance;
  }
  // Every panel gets the same count, and a tie never replaces the current panel, so
  // LongestStripPanel stays 1 whenever NP is at least 1.
  for (int p = 1; p <= NP; ++p) m.PanelStripCounts[p] = 2 * NS + 2;
  d.LongestStripPanel = 1;
  for (int p = 1; p <= NP; ++p)
    if (m.PanelStripCounts[p] > m.PanelStripCounts[d.LongestStripPanel]) d.LongestStripPanel = p;
  const int lastRow = NP >= 1 ? m.PanelStripCounts[d.LongestStripPanel] : 0;
  // Column 0 stays unused; 1..NP hold the designed side and NP+1..2NP the mirror image.
  Fill2D(m.PanelStrips, 2 * NP + 1, lastRow + 1);
  Fill2D(m.PanelStripPoints, NP + 1, lastRow + 1);
  auto setXYZ = [](LitVertex& v, double x, double y, double z) {
    v.X = static_cast<float>(x);
    v.Y = static_cast<float>(y);
    v.Z = static_cast<float>(z);
  };
  // Every slot is first set to the after end vertex V2. Slots that the strip pass never reaches
  // therefore collapse onto it and add only zero-area triangles.
  for (int p = 1; p <= NP; ++p) {
    const Point3D& V2 = *VertexPosition(d, d.PanelEnds[2][p]);
    const Point3D& E = m.PanelExplodeOffsets[p];
    for (int k = 0; k <= lastRow; ++k) {
      m.PanelStripPoints[p][k] = V2;
      setXYZ(m.PanelStrips[p][k], V2.X, V2.Y + E.Y, V2.Z + E.Z);
      setXYZ(m.PanelStrips[NP + p][k], V2.X, V2.Y + E.Y, -V2.Z - E.Z);
    }
  }
  // Slot 0 is kept for the before end vertex V1, which is written after the strip pass.
  for (int p = 1; p <= NP; ++p) NextStripSlot[p] = 1;
  // With four panels the step is 50, so the blue ramp runs 185, 135, 85, 35 for panels 1 to 4.
  const int rampStep = NP >= 1 ? 200 / NP : 0;

  // Radius table and stress preparation.
  static constexpr std::array<double, 12> kRadii = {2, 5.2, 8.6, 12, 16, 17, 20, 21, 27, 31, 43, 54};
  // Entries 0 and 14 stay 0. Index 0 is used when no list entry is chosen, and its radius of 0
  // makes AllowedTurnAngle return kPi3D for any positive spacing.
  for (int i = 0; i < 12; ++i) m.MinBendRadii[i + 1] = kRadii[i];
  m.MinBendRadii[13] = CustomMinBendRadius(settings.CustomMinBendRadiusText);
  Fill2D(m.TopEdgeNormals, NP + 1, NS + 1);
  Fill2D(m.BottomEdgeNormals, NP + 1, NS + 1);
  if (settings.StressAnalysis) StressPreparation(d, m);
  int entry = settings.MaterialListIndex + 1;
  if (entry < 0 || entry > 14) entry = 0;
  m.AllowedTurnAngle = AllowedTurnAngle(d.LengthScale, NS, m.MinBendRadii[entry]);

  // The strip pass.
  const uint32_t white = ColourWord(255, 255, 255);
  for (int p = 1; p <= NP; ++p) {
    const Point3D& V1 = *VertexPosition(d, d.PanelEnds[1][p]);
    const Point3D& V2 = *VertexPosition(d, d.PanelEnds[2][p]);
    const Point3D E = m.PanelExplodeOffsets[p];
    // Each station that lies between the end vertices and is not pinched fills two slots. At most
    // 2(NS − 1) slots are written after slot 0, so the strip never reaches the last slot, 2NS + 2.
    for (int s = 1; s <= NS - 1; ++s) {
      const Point3D& P = d.Stations[s].Points[p];
      const Point3D& Q = d.Stations[s].Points[p + 1];
      if (Meet(P, Q) || P.X < V1.X || P.X > V2.X) continue;
      uint32_t diffuseP[2], diffuseQ[2], specular[2];
      if (settings.StressAnalysis) {
        const auto& T = m.TopEdgeNormals[p];
        const auto& B = m.BottomEdgeNormals[p];
        // A point's turn is the mean of its turns towards the previous and the next station.
        // Zeroed neighbours feed VectorAngle a zero vector.
        const double aP = (VectorAngle(T[s + 1], T[s]) + VectorAngle(T[s - 1], T[s])) / 2;
        const double aQ = (VectorAngle(B[s + 1], B[s]) + VectorAngle(B[s - 1], B[s])) / 2;
        diffuseP[0] = diffuseP[1] = StressColour(aP, m.AllowedTurnAngle, m.LeastTurnAngle);
        diffuseQ[0] = diffuseQ[1] = StressColour(aQ, m.AllowedTurnAngle, m.LeastTurnAngle);
        specular[0] = specular[1] = white;
      } else {
        // For example, NS = 10 and s = 4 give r = 100. The two sides then differ only in green,
        // 101 against 100, so the mirror's shading differs slightly.
        const long long r = static_cast<long long>(std::floor((static_cast<double>(s + 1) / NS) * 200));
        const long long b = 235 - static_cast<long long>(rampStep) * p;
        diffuseP[0] = diffuseQ[0] = ColourWord(r, 201 - r, b);
        diffuseP[1] = diffuseQ[1] = ColourWord(r, 200 - r, b);
        specular[0] = specular[1] = ColourWord(r, b, b);
      }
      auto put = [&](const Point3D& X, const uint32_t* diffuse) {
        int& k = NextStripSlot[p];
        m.PanelStripPoints[p][k] = X;
        m.PanelStrips[p][k] = MakeLitVertex(static_cast<float>(X.X), static_cast<float>(X.Y + E.Y),
                                            static_cast<float>(X.Z + E.Z), diffuse[0], specular[0], 0, 0);
        m.PanelStrips[NP + p][k] = MakeLitVertex(static_cast<float>(X.X), static_cast<float>(X.Y + E.Y),
                                                 static_cast<float>(-X.Z - E.Z), diffuse[1], specular[1], 0, 0);
        ++k;
      };
      put(P, diffuseP);
      put(Q, diffuseQ);
    }
  }
  // The ends are written last, so V1 and V2 close every strip whatever the strip pass wrote.
  for (int p = 1; p <= NP; ++p) {
    const Point3D& V1 = *VertexPosition(d, d.PanelEnds[1][p]);
    const Point3D& V2 = *VertexPosition(d, d.PanelEnds[2][p]);
    const Point3D& E = m.PanelExplodeOffsets[p];
    const int last = m.PanelStripCounts[p];
    m.PanelStripPoints[p][0] = V1;
    m.PanelStripPoints[p][last] = V2;
    setXYZ(m.PanelStrips[p][0], V1.X, V1.Y + E.Y, V1.Z + E.Z);
    setXYZ(m.PanelStrips[NP + p][0], V1.X, V1.Y + E.Y, -V1.Z - E.Z);
    setXYZ(m.PanelStrips[p][last], V2.X, V2.Y + E.Y, V2.Z + E.Z);
    setXYZ(m.PanelStrips[NP + p][last], V2.X, V2.Y + E.Y, -V2.Z - E.Z);
  }

  // Wire tubes.
  m.WireStripLength = 18 * NS;
  // Four tubes per panel: k = 1 and 2 are the top and bottom chine on the designed side, and k = 3
  // and 4 are the same chines mirrored.
  Fill2D(m.WireStrips, 4 * NP + 1, m.WireStripLength + 1);
  const double t = settings.LineThickness;
  for (int p = 1; p <= NP; ++p) {
    const double theta = kPi3D / (NP + 1) * p;
    // This overwrites the strip offsets, so after a run PanelExplodeOffsets holds the wire-frame
    // offsets. Being 0.005 nearer, the tubes sit just inside the exploded solid panels.
    const double dist = settings.ExplodeDistance - 0.005;
    Point3D& E = m.PanelExplodeOffsets[p];
    E.X = 0;
    E.Y = std::cos(theta) * dist;
    E.Z = std::sin(theta) * dist;
    for (int k = 1; k <= 4; ++k) {
      std::vector<LitVertex>& column = m.WireStrips[4 * (p - 1) + k];
      const int c = (k == 1 || k == 3) ? d.Panels[p].TopChine : d.Panels[p].BottomChine;
      const double sigma = k <= 2 ? 1 : -1;
      // The cross-section is a triangle: the apex lies t above the chine point, and the two feet
      // lie t below it, t to either side in Z. Sigma flips the side for the mirror.
      auto corner = [&](int s, int which) {
        const Point3D& P = d.Stations[s].Points[c];
        const double y = P.Y + E.Y, z = sigma * (P.Z + E.Z);
        switch (which) {
          case 0: return MakeLitVertex(float(P.X), float(y + t), float(z), 0, 0, 0, 0);            // apex A
          case 1: return MakeLitVertex(float(P.X), float(y - t), float(z + sigma * t), 0, 0, 0, 0);  // outer foot B
          default: return MakeLitVertex(float(P.X), float(y - t), float(z - sigma * t), 0, 0, 0, 0); // inner foot C
        }
      };
      enum { A = 0, B = 1, C = 2 };
      int r = 1;
      auto put = [&](int s, int which) { column[r++] = corner(s, which); };
      // The first loop builds face A–B. The next loop builds face B–C walking back from the last
      // station, and the third builds face C–A.
      for (int s = 0; s <= NS - 1; ++s) {
        put(s, A), put(s, B), put(s + 1, A), put(s, B), put(s + 1, B), put(s + 1, A);
      }
      for (int s = NS - 1; s >= 0; --s) {
        put(s + 1, B), put(s, B), put(s + 1, C), put(s + 1, C), put(s, B), put(s, C);
      }
      for (int s = 0; s <= NS - 1; ++s) {
        put(s, C), put(s + 1, C), put(s, A), put(s, A), put(s + 1, C), put(s + 1, A);
      }
    }
  }

  // Water plane.
  const float h = static_cast<float>(d.WaterLevel / d.LengthScale);
  const uint32_t waterDiffuse = 0x004444FF, waterSpecular = 0x002020AA;
  const float corners[6][2] = {{-0.25f, 0.3f}, {1.25f, 0.3f}, {-0.25f, -0.3f},
                               {-0.25f, -0.3f}, {1.25f, 0.3f}, {1.25f, -0.3f}};
  for (int i = 0; i < 6; ++i)
    m.WaterQuad[i] = MakeLitVertex(corners[i][0], h, corners[i][1], waterDiffuse, waterSpecular, 0, 0);
  return true;
}

}  // namespace plankora
