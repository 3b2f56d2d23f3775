#include "plans/development.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <utility>

#include "geometry/vectors.h"
#include "plans/plates.h"
#include "runtime/numbers.h"

namespace plankora {

namespace {

constexpr double kPi = 3.14159265358979;

Point3D Make(double x, double y, double z) {
  Point3D p;
  p.X = x;
  p.Y = y;
  p.Z = z;
  return p;
}

Point3D Sub(const Point3D& a, const Point3D& b) { return Make(a.X - b.X, a.Y - b.Y, a.Z - b.Z); }

// a -> b as an Edge3D.
Edge3D Edge(const Point3D& a, const Point3D& b) { return Edge3D{a, b}; }

// Sets X, Y and Z of `to` to `from` times s, leaving its marks.
void SetScaled(Point3D& to, const Point3D& from, double s) {
  to.X = from.X * s;
  to.Y = from.Y * s;
  to.Z = from.Z * s;
}

// An affine map x -> M x + t.
struct Affine {
  std::array<double, 9> M{1, 0, 0, 0, 1, 0, 0, 0, 1};
  std::array<double, 3> T{0, 0, 0};
  Point3D Apply(const Point3D& p) const {
    Point3D q = p;
    q.X = M[0] * p.X + M[1] * p.Y + M[2] * p.Z + T[0];
    q.Y = M[3] * p.X + M[4] * p.Y + M[5] * p.Z + T[1];
    q.Z = M[6] * p.X + M[7] * p.Y + M[8] * p.Z + T[2];
    return q;
  }
};

// The turn as an affine map (RotateAboutAxis is linear in its point).
Affine ToAffine(const StripTurn& t) {
  Affine a;
  const Point3D cols[3] = {RotateAboutAxis(Make(1, 0, 0), t.Axis, t.Angle),
                           RotateAboutAxis(Make(0, 1, 0), t.Axis, t.Angle),
                           RotateAboutAxis(Make(0, 0, 1), t.Axis, t.Angle)};
  for (int c = 0; c < 3; ++c) {
    a.M[0 + c] = cols[c].X;
    a.M[3 + c] = cols[c].Y;
    a.M[6 + c] = cols[c].Z;
  }
  const Point3D mp = RotateAboutAxis(t.Pivot, t.Axis, t.Angle);
  a.T = {t.Pivot.X - mp.X, t.Pivot.Y - mp.Y, t.Pivot.Z - mp.Z};
  return a;
}

// (a ∘ b)(x) = a(b(x)).
Affine Compose(const Affine& a, const Affine& b) {
  Affine r;
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j)
      r.M[i * 3 + j] = a.M[i * 3] * b.M[j] + a.M[i * 3 + 1] * b.M[3 + j] + a.M[i * 3 + 2] * b.M[6 + j];
    r.T[i] = a.M[i * 3] * b.T[0] + a.M[i * 3 + 1] * b.T[1] + a.M[i * 3 + 2] * b.T[2] + a.T[i];
  }
  return r;
}

bool IsZero(const Point3D& v) { return v.X == 0 && v.Y == 0 && v.Z == 0; }

bool ValidVertex(const Design& d, int id) {
  return id >= 1 && id < static_cast<int>(d.Vertices.size());
}

// The checks both developments rely on; empty when the model can be
// developed.
std::string CheckModel(const Design& d, int firstStation, int lastStation) {
  if (d.NumPanels < 1 || d.NumPanels >= static_cast<int>(d.Panels.size())) return "no panels to develop";
  if (!(d.LengthScale > 0)) return "the hull has no length";
  if (d.NumStations < 1 || static_cast<int>(d.Stations.size()) < d.NumStations + 1) return "no stations";
  if (2 * d.NumStations + 2 > 32767) return "too many stations";
  for (int p = 1; p <= d.NumPanels; ++p) {
    for (int r = 1; r <= 2; ++r)
      if (static_cast<int>(d.PanelEnds[r].size()) <= p || !ValidVertex(d, d.PanelEnds[r][p]))
        return "a panel end vertex is missing";
  }
  for (int i = firstStation; i <= lastStation; ++i)
    if (static_cast<int>(d.Stations[i].Points.size()) < d.NumPanels + 2) return "a station lacks a chine";
  if (!ValidVertex(d, d.EndVertices[1])) return "the bow end vertex is missing";
  auto transom = [&](int has, int count, const std::vector<int>& ids) {
    if (has != 1) return true;
    if (count < 1 || static_cast<int>(ids.size()) < count) return false;
    for (int i = 0; i < count; ++i)
      if (!ValidVertex(d, ids[i])) return false;
    return true;
  };
  if (!transom(d.HasBowTransom, d.NumBowTransomVertices, d.BowTransomVertices) ||
      !transom(d.HasSternTransom, d.NumSternTransomVertices, d.SternTransomVertices))
    return "a transom vertex is missing";
  return {};
}

// One transom's shape (model units): X the vertex's half-breadth, Y its
// distance from the rake handle in the side-view plane, negative below it.
void TransomShape(const Design& d, const std::vector<int>& ids, int count, const Point3D& handle,
                  std::vector<Point2D>& shape) {
  if (static_cast<int>(shape.size()) < count + 1) shape.resize(count + 1);
  for (int i = 0; i < count; ++i) {
    const Point3D& v = d.Vertices[ids[i]].Position;
    const double dist = DistanceInPlane(v, handle, "XY");
    shape[i].X = v.Z;
    shape[i].Y = v.Y > handle.Y ? dist : -dist;
  }
}

// Step 1 of both developments: the transom shapes and sheet places; the
// bow transom's own vertex count is used, as for the stern (a bow transom
// need not carry one vertex per chine). Returns the transom row height.
double Transoms(Design& d) {
  const double L = d.LengthScale;
  const int nb = d.NumBowTransomVertices, ns = d.NumSternTransomVertices;
  if (d.HasBowTransom == 1) {
    TransomShape(d, d.BowTransomVertices, nb, d.BowTransomHandle, d.BowTransomShape);
    d.BowTransomSheetPos.X = 2 * d.BowTransomShape[0].X * L + 20;
    d.BowTransomSheetPos.Y = L * d.BowTransomShape[0].Y + 10 - L * d.BowTransomShape[nb - 1].Y;
  }
  if (d.HasSternTransom == 1) {
    TransomShape(d, d.SternTransomVertices, ns, d.SternTransomHandle, d.SternTransomShape);
    d.SternTransomSheetPos.X = 2 * d.SternTransomShape[0].X * L + 30;
    if (d.HasBowTransom == 1) d.SternTransomSheetPos.X += 2 * d.BowTransomShape[0].X * L;
    d.SternTransomSheetPos.Y = L * d.SternTransomShape[0].Y + 10 - L * d.SternTransomShape[ns - 1].Y;
  }
  if (d.HasBowTransom == 1 && d.HasSternTransom == 1)
    return d.BowTransomSheetPos.Y > d.SternTransomSheetPos.Y ? d.BowTransomSheetPos.Y : d.SternTransomSheetPos.Y;
  if (d.HasBowTransom == 1) return d.BowTransomSheetPos.Y;
  if (d.HasSternTransom == 1) return d.SternTransomSheetPos.Y;
  return 0;
}

// k of the stitch stations: station i is one when k > 0 and i mod k = 0.
int StitchEvery(const Design& d) {
  const double q = d.StitchLength / (d.LengthScale / d.NumStations);
  if (!(q >= 1)) return 0;
  return q > 1e9 ? 1000000000 : static_cast<int>(std::floor(q));
}

// Steps 3 and 4 of the full development: the 3-D strips (inches) with
// their stitch, vertex and joint marks. The model has been checked.
void MakeStrips(Design& d) {
  const double L = d.LengthScale;
  const int N = d.NumStations;
  const int NP = d.NumPanels;
  // Step 3, the 3-D strips.
  d.StripPointCounts.assign(NP + 1, 0);
  for (int p = 1; p <= NP; ++p) d.StripPointCounts[p] = 2 * N + 2;
  d.LongestStripPanel = 1;
  for (int p = 1; p <= NP; ++p)
    if (d.StripPointCounts[p] > d.StripPointCounts[d.LongestStripPanel]) d.LongestStripPanel = p;
  const int M = d.StripPointCounts[d.LongestStripPanel];
  d.StripPoints.assign(NP + 1, std::vector<Point3D>(M + 1));
  for (int p = 1; p <= NP; ++p)
    for (int k = 0; k <= M; ++k) SetScaled(d.StripPoints[p][k], d.Vertices[d.PanelEnds[2][p]].Position, L);

  const int stitch = StitchEvery(d);
  std::vector<int> fill(NP + 1, 1);
  for (int i = 0; i <= N; ++i) {
    const Station& st = d.Stations[i];
    const bool isStitch = stitch > 0 && i % stitch == 0;
    for (int p = 1; p <= NP; ++p) {
      std::vector<Point3D>& P = d.StripPoints[p];
      const Point3D& E1 = d.Vertices[d.PanelEnds[1][p]].Position;
      const Point3D& E2 = d.Vertices[d.PanelEnds[2][p]].Position;
      const Point3D& A = st.Points[p];
      const Point3D& B = st.Points[p + 1];
      int& c = fill[p];
      // A strip has room for two points from each station; a station past
      // the room (ends outside 0..1) is dropped.
      auto put = [&](const Point3D& from, double s) -> Point3D* {
        if (c > M) return nullptr;
        SetScaled(P[c], from, s);
        return &P[c];
      };
      if (A.Y == B.Y && A.Z == B.Z) continue;
      if (A.X <= E1.X) {
        put(E1, L);
      } else if (A.X >= E2.X) {
        put(E2, L);
        ++c;
      } else {
        if (Point3D* q = put(A, L)) {
          if (isStitch) q->Flag = -1;
          if (st.IsVertexStation != 0 && NamesChine(st.VertexChines, d.Panels[p].TopChine)) q->Flag2 = -1;
        }
        ++c;
        if (Point3D* q = put(B, L)) {
          if (st.IsVertexStation != 0 && NamesChine(st.VertexChines, d.Panels[p].BottomChine)) q->Flag2 = -1;
          if (isStitch) q->Flag = -1;
        }
        ++c;
      }
    }
  }
  for (int p = 1; p <= NP; ++p) {
    std::vector<Point3D>& P = d.StripPoints[p];
    SetScaled(P[1], d.Vertices[d.PanelEnds[1][p]].Position, L);
    P[1].Flag2 = -1;
    for (int h = d.StripPointCounts[p] - 1; h <= M; ++h) {
      SetScaled(P[h], d.Vertices[d.PanelEnds[2][p]].Position, L);
      P[h].Flag2 = -1;
    }
  }

  // Step 4, joint marks: the strip points nearest each joint's ends (the
  // last of equal distances), marked in joint order.
  if (d.NumJoints > 0) {
    std::vector<int> topNear(d.NumJoints + 1, 1), bottomNear(d.NumJoints + 1, 1);
    for (int j = 1; j <= d.NumJoints; ++j) {
      const PuzzleJoint& pj = d.PuzzleJoints[j];
      const std::vector<Point3D>& P = d.StripPoints[pj.Panel];
      double bestTop = 1000, bestBottom = 1000;
      for (int k = 1; k <= d.StripPointCounts[pj.Panel]; ++k) {
        const double dt = Distance3D(P[k], pj.TopPoint);
        if (dt <= bestTop) {
          bestTop = dt;
          topNear[j] = k;
        }
        const double db = Distance3D(P[k], pj.BottomPoint);
        if (db <= bestBottom) {
          bestBottom = db;
          bottomNear[j] = k;
        }
      }
    }
    for (int j = 1; j <= d.NumJoints; ++j) {
      std::vector<Point3D>& P = d.StripPoints[d.PuzzleJoints[j].Panel];
      P[topNear[j]].Flag3 = j;
      P[bottomNear[j]].Flag3 = j;
    }
  }

}

std::string CheckJoints(const Design& d) {
  for (int j = 1; j <= d.NumJoints; ++j)
    if (j >= static_cast<int>(d.PuzzleJoints.size()) || d.PuzzleJoints[j].Panel < 1 ||
        d.PuzzleJoints[j].Panel > d.NumPanels)
      return "a puzzle joint lies on no panel";
  return {};
}

}  // namespace

static DevelopResult Refused(std::string why) {
  DevelopResult r;
  r.Ok = false;
  r.Reason = std::move(why);
  return r;
}

bool NamesChine(const std::string& vertexChines, int n) {
  return vertexChines.find(" " + std::to_string(n) + " ") != std::string::npos;
}

StripTurn TurnBetween(const Point3D& n1, const Point3D& n2, const Point3D& pivot, const Point3D& edge) {
  StripTurn t;
  t.Pivot = pivot;
  const Point3D cross = CrossProduct(n1, n2);
  if (IsZero(cross) && DotProduct(n1, n2) < 0) {
    // Exactly opposite normals: the earlier part lies folded back over the
    // new triangle. The cross product gives no axis; turning with a zero axis
    // would reflect through the pivot and mirror the panel.
    t.Axis = Normalize(edge);
    t.Angle = kPi;
    return t;
  }
  t.Axis = Normalize(cross);
  t.Angle = VectorAngle(n1, n2);
  return t;
}

Point3D ApplyTurn(const StripTurn& t, const Point3D& p) {
  Point3D q = RotateAboutAxis(Sub(p, t.Pivot), t.Axis, t.Angle);
  Point3D r = p;
  r.X = q.X + t.Pivot.X;
  r.Y = q.Y + t.Pivot.Y;
  r.Z = q.Z + t.Pivot.Z;
  return r;
}

Point3D StripNormal(const Point3D* P, int h) {
  const Point3D c = h % 2 != 0 ? EdgeNormal(Edge(P[h], P[h - 2]), Edge(P[h], P[h - 1]))
                               : EdgeNormal(Edge(P[h], P[h - 1]), Edge(P[h], P[h - 2]));
  // Twice the area against the square of the longest side: a triangle whose
  // area is rounding (a station repeated an ulp from another) has no plane.
  double side2 = 0;
  for (const auto& [a, b] : {std::pair{h - 2, h - 1}, {h - 1, h}, {h - 2, h}}) {
    const Point3D e = Sub(P[a], P[b]);
    side2 = std::max(side2, DotProduct(e, e));
  }
  if (!(DotProduct(c, c) > 1e-24 * side2 * side2)) return Make(0, 0, 0);
  return Normalize(c);
}

StripTurn FoldTurn(const Point3D* P, int h, int earlier) {
  if (earlier < 0) earlier = h - 1;
  const Point3D n1 = StripNormal(P, h);
  const Point3D n2 = earlier >= 3 ? StripNormal(P, earlier) : Make(0, 0, 0);
  const Point3D pivot = h % 2 != 0 ? P[h - 1] : P[h - 2];
  return TurnBetween(n1, n2, pivot, Sub(P[h - 1], P[h - 2]));
}

StripTurn PlaneTurn(const Point3D* P, int n) {
  // The first triangle with an area, in the sense (P[2] - P[3]) x (P[1] - P[3])
  // of the first.
  int f = 3;
  while (f < n && IsZero(StripNormal(P, f))) ++f;
  const Point3D s = StripNormal(P, f);
  return TurnBetween(Make(0, 0, 1), Make(-s.X, -s.Y, -s.Z), P[f], Sub(P[f - 1], P[f]));
}

StripTurn ChordTurn(const Point3D* P, int n) {
  const Point3D n2 = Normalize(Sub(P[n], P[1]));
  return TurnBetween(Make(1, 0, 0), n2, P[1], Make(0, 0, 1));
}

void UnfoldStrip(Point3D* P, int n) {
  if (n < 3) {
    for (int k = n; k >= 1; --k) {
      const Point3D o = P[1];
      P[k].X -= o.X;
      P[k].Y -= o.Y;
      P[k].Z -= o.Z;
    }
    return;
  }
  // Fold h turns P[1..h-3] and is computed from triangle h and the last
  // triangle before it with an area, none of whose points an earlier fold
  // has moved (the folds between turn nothing); so every fold is known from
  // the 3-D strip, and P[k] ends turned by folds k+3..n in that order. Past a
  // repeated station the strip so still turns about the station's line.
  std::vector<Affine> folds(static_cast<size_t>(n) + 1);
  int earlier = 3;
  for (int h = 4; h <= n; ++h) {
    folds[h] = ToAffine(FoldTurn(P, h, earlier));
    if (!IsZero(StripNormal(P, h))) earlier = h;
  }
  Affine later;  // folds h..n composed, the earliest applied first
  for (int h = n; h >= 4; --h) {
    later = Compose(later, folds[h]);
    P[h - 3] = later.Apply(P[h - 3]);
  }
  const Affine plane = ToAffine(PlaneTurn(P, n));
  for (int k = 1; k <= n; ++k) P[k] = plane.Apply(P[k]);
  const Affine chord = ToAffine(ChordTurn(P, n));
  for (int k = 1; k <= n; ++k) P[k] = chord.Apply(P[k]);
  const Point3D o = P[1];
  for (int k = n; k >= 1; --k) {
    P[k].X -= o.X;
    P[k].Y -= o.Y;
    P[k].Z -= o.Z;
  }
}

DevelopResult DevelopPanels(Design& d, const DevelopHooks& hooks) {
  if (std::string why = CheckModel(d, 0, d.NumStations); !why.empty()) return Refused(why);
  if (std::string why = CheckJoints(d); !why.empty()) return Refused(why);

  const double L = d.LengthScale;
  const int NP = d.NumPanels;

  // Step 1, transoms; step 2, bulkheads.
  const double T = Transoms(d);
  if (d.NumBulkheads > 0) {
    if (static_cast<int>(d.BulkheadSheetPositions.size()) < d.NumBulkheads + 1)
      d.BulkheadSheetPositions.resize(d.NumBulkheads + 1);
    const double y = T + L * d.Vertices[d.EndVertices[1]].Position.Y;
    for (int i = 1; i <= d.NumBulkheads; ++i) {
      d.BulkheadSheetPositions[i].X = d.BOA;
      d.BulkheadSheetPositions[i].Y = y;
    }
  }

  MakeStrips(d);

  // Step 5, unfolding.
  for (int p = 1; p <= NP; ++p) {
    UnfoldStrip(d.StripPoints[p].data(), d.StripPointCounts[p]);
    if (hooks.Progress) hooks.Progress(static_cast<int>(static_cast<double>(p) / NP * 100));
  }

  // Step 6, the developed lines, the joints' indices and the joint lists.
  d.DevelopedPanels.assign(NP + 1, DevelopedPanel{});
  if (static_cast<int>(d.PanelJointCounts.size()) < NP + 1) d.PanelJointCounts.resize(NP + 1, 0);
  if (static_cast<int>(d.PanelJointLists.size()) < NP + 1) d.PanelJointLists.resize(NP + 1);
  for (int p = 1; p <= NP; ++p) {
    const std::vector<Point3D>& P = d.StripPoints[p];
    const int n = d.StripPointCounts[p];
    DevelopedPanel& dp = d.DevelopedPanels[p];
    dp.Min = {1000, 1000};
    dp.Max = {-1000, -1000};
    dp.NumTopPoints = 1 + n / 2;
    dp.NumBottomPoints = n / 2;
    dp.TopLine.assign(dp.NumTopPoints + 1, Point3D{});
    dp.BottomLine.assign(dp.NumBottomPoints + 1, Point3D{});
    d.PanelJointCounts[p] = 0;
    d.PanelJointLists[p].clear();
    auto toTop = [&](int t, const Point3D& q) {
      dp.TopLine[t] = q;
      if (q.Flag3 != 0) {
        d.PuzzleJoints[q.Flag3].TopIndex = t;
        d.PanelJointLists[p] += " " + std::to_string(q.Flag3);
        ++d.PanelJointCounts[p];
      }
    };
    auto toBottom = [&](int b, const Point3D& q) {
      dp.BottomLine[b] = q;
      if (q.Flag3 != 0) d.PuzzleJoints[q.Flag3].BottomIndex = b;
    };
    toBottom(1, P[1]);
    int t = 0, b = 1;
    for (int h = 1; h <= n - 1; ++h) {
      if (h % 2 != 0)
        toTop(++t, P[h]);
      else
        toBottom(++b, P[h]);
      dp.Min.X = std::min(dp.Min.X, P[h].X);
      dp.Min.Y = std::min(dp.Min.Y, P[h].Y);
      dp.Max.X = std::max(dp.Max.X, P[h].X);
      dp.Max.Y = std::max(dp.Max.Y, P[h].Y);
    }
    toTop(++t, P[n]);
  }

  // Step 7, the plates.
  PlateBuild plates;
  if (d.RebuildPlates == -1) {
    d.RebuildPlates = 0;
    plates = createPlateMeshes(d);
  } else {
    plates = updatePlateMeshes(d);
  }
  DevelopResult r;
  r.PlatesCreated = plates.Created;
  r.PlateMessage = plates.Message;
  return r;
}

DevelopResult BuildPanelStrips(Design& d) {
  if (std::string why = CheckModel(d, 0, d.NumStations); !why.empty()) return Refused(why);
  if (std::string why = CheckJoints(d); !why.empty()) return Refused(why);
  MakeStrips(d);
  return {};
}

DevelopResult DevelopPanelsQuick(Design& d) {
  if (std::string why = CheckModel(d, 1, d.NumStations - 1); !why.empty()) return Refused(why);
  const double L = d.LengthScale;
  const int N = d.NumStations;
  const int NP = d.NumPanels;

  d.TransomBandHeight = 20;
  d.BulkheadBandHeight = 20;
  const std::optional<int16_t> band = RoundToInt16(Transoms(d));
  if (!band) return Refused("the transoms are too tall for the sheet");
  d.TransomBandHeight = *band;

  if (d.NumBulkheads > 0) {
    if (static_cast<int>(d.BulkheadSheetPositions.size()) < d.NumBulkheads + 1)
      d.BulkheadSheetPositions.resize(d.NumBulkheads + 1);
    const double h = d.Vertices[d.EndVertices[1]].Position.Y;
    for (int i = 1; i <= d.NumBulkheads; ++i) {
      d.BulkheadSheetPositions[i].X = 10 + i * d.BOA;
      d.BulkheadSheetPositions[i].Y = L * h + d.TransomBandHeight;
    }
    const std::optional<int16_t> bh = RoundToInt16(L * h);
    if (!bh) return Refused("the bulkheads are too tall for the sheet");
    d.BulkheadBandHeight = *bh;
  }
  if (static_cast<int>(d.PanelSheetYs.size()) < NP + 1) d.PanelSheetYs.resize(NP + 1, 0);
  for (int p = 1; p <= NP; ++p) {
    const long row = static_cast<long>(d.BulkheadBandHeight) + d.TransomBandHeight + 10 + 15L * (p - 1);
    if (row > 32767) return Refused("too many panels for the sheet");
    d.PanelSheetYs[p] = static_cast<float>(row);
  }

  // Counting and storage.
  d.StripPointCursor.assign(NP + 1, 1);
  d.StripPointCounts.assign(NP + 1, 0);
  for (int p = 1; p <= NP; ++p) d.StripPointCounts[p] = 1;
  for (int s = 1; s <= N - 1; ++s)
    for (int p = 1; p <= NP; ++p) {
      const Point3D& A = d.Stations[s].Points[p];
      const Point3D& B = d.Stations[s].Points[p + 1];
      if (A.Y != B.Y || A.Z != B.Z) d.StripPointCursor[p] += 2;
      d.StripPointCounts[p] = d.StripPointCursor[p];
    }
  d.LongestStripPanel = 1;
  for (int p = 1; p <= NP; ++p)
    if (d.StripPointCounts[p] > d.StripPointCounts[d.LongestStripPanel]) d.LongestStripPanel = p;
  const int M = d.StripPointCounts[d.LongestStripPanel];
  d.StripPoints.assign(NP + 1, std::vector<Point3D>(M + 1));
  for (int p = 1; p <= NP; ++p) {
    d.StripPoints[p][1] = d.Vertices[d.PanelEnds[1][p]].Position;
    d.StripPoints[p][d.StripPointCounts[p]] = d.Vertices[d.PanelEnds[2][p]].Position;
  }

  // Filling.
  const int stitch = StitchEvery(d);
  for (int p = 1; p <= NP; ++p) d.StripPointCursor[p] = 1;
  for (int s = 1; s <= N - 1; ++s) {
    const bool isStitch = stitch > 0 && s % stitch == 0;
    for (int p = 1; p <= NP; ++p) {
      const Point3D& A = d.Stations[s].Points[p];
      const Point3D& B = d.Stations[s].Points[p + 1];
      if (A.Y == B.Y && A.Z == B.Z) continue;
      for (const Point3D* from : {&A, &B}) {
        Point3D& q = d.StripPoints[p][d.StripPointCursor[p]++];
        SetScaled(q, *from, L);
        if (isStitch) q.Flag = -1;
      }
    }
  }
  for (int p = 1; p <= NP; ++p) {
    const int n = d.StripPointCounts[p];
    SetScaled(d.StripPoints[p][1], d.Vertices[d.PanelEnds[1][p]].Position, L);
    SetScaled(d.StripPoints[p][n], d.Vertices[d.PanelEnds[2][p]].Position, L);
  }

  // Unfolding; every turn keeps only the Flag, so the other marks end as 0.
  for (int p = 1; p <= NP; ++p) {
    std::vector<Point3D>& P = d.StripPoints[p];
    const int n = d.StripPointCounts[p];
    UnfoldStrip(P.data(), n);
    for (int k = 1; k <= n; ++k) P[k].Flag2 = P[k].Flag3 = P[k].Tag = P[k].Tag2 = P[k].Tag3 = 0;
  }
  return {};
}

}  // namespace plankora
