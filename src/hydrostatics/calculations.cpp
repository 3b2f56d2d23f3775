/*
 * Works out a hull's hydrostatics from its chines, a station's section being the chines cut at one
 * X. GetCalculations sums slices 0.001 of the model length thick along the hull, doubling the
 * one-side figures for both sides, to get total and wet volume, surfaces, water-plane area and the
 * largest wet section. A second sweep over the water-line length then finds where half the wet
 * volume and half the water-plane area are reached. Before measuring, it moves design state:
 * optionally the cockpits, then cockpit depths, transom vertices and floaters, the deck-panel
 * count and the graph window. Results go into the design's hydrostatics record, and FormatReadouts
 * turns them into the Data window's texts using the user's units.
 */
#include "hydrostatics/calculations.h"

#include <algorithm>
#include <cmath>

#include "geometry/chines.h"
#include "geometry/cockpits.h"
#include "geometry/transoms.h"
#include "geometry/vectors.h"
#include "hydrostatics/display.h"
#include "hydrostatics/halfangles.h"
#include "runtime/numbers.h"

namespace plankora {

namespace {

// Chines that can be evaluated: the count, limited by the array.
int UsableChines(const Design& d) {
  // Chines are indexed from 1, so at most size - 1 are usable, and never fewer than 0.
  return std::max(0, std::min(d.NumChines, static_cast<int>(d.Chines.size()) - 1));
}

bool VertexExists(const Design& d, int id) {
  // Id 0 is never a vertex. The id must lie within both NumVertices and the array.
  return id >= 1 && id <= d.NumVertices && id < static_cast<int>(d.Vertices.size());
}

// a / b, or 0 when b is 0 or the quotient is not a finite number.
double Quotient(double a, double b) {
  if (b == 0) return 0;
  double q = a / b;
  return std::isfinite(q) ? q : 0;
}

double Finite(double v) { return std::isfinite(v) ? v : 0; }

// The wet part of one station's section below the water line WL.
struct WetSection {
  double A = 0;  // wet area, one side
  double W = 0;  // wet girth, one side
};

struct Crossing {
  int j = 0;       // upper chine of the crossing pair
  double z = 0;    // water-line half-breadth
  // These are the area and girth of the wet polygon, one side, from this crossing down to the last
  // chine.
  double area = 0;
  double girth = 0;
};

// The crossings of a section of case c (top chine above the water, keel at or
// under it, not level), in chine order. A pair crosses when chine j is above
// the water and chine j+1 at or under it.
// poly is working room, reused from call to call.
template <typename F>
void ForEachCrossing(const std::vector<Point3D>& s, int n, double wl, double x, std::vector<Point3D>& poly,
                     F&& onCrossing) {
  for (int j = 1; j <= n - 1; ++j) {
    const Point3D& a = s[j];
    const Point3D& b = s[j + 1];
    if (!(a.Y > wl && b.Y <= wl && a.Y != b.Y)) continue;
    Crossing c;
    c.j = j;
    // Interpolation along the chord: a at height 0.05 and half-breadth 0.08, b at 0.01 and 0.04,
    // and water at 0.03 give 0.08 + 0.5 * -0.04 = 0.06.
    c.z = a.Z + (wl - a.Y) / (b.Y - a.Y) * (b.Z - a.Z);
    // p1 on the centre line, p2 on the hull, then chines j+1 .. n.
    const int count = n - j + 2;
    // Entry 0 stays unused because PolygonArea reads points 1..count. The polygon closes from the
    // last chine back to the centre-line point.
    poly.assign(count + 1, Point3D{});
    poly[1].X = x; poly[1].Y = wl; poly[1].Z = 0;
    poly[2].X = x; poly[2].Y = wl; poly[2].Z = c.z;
    for (int k = 3; k <= count; ++k) poly[k] = s[j + k - 2];
    c.area = PolygonArea(count, poly.data());
    double girth = 0;
    // The girth runs from the hull crossing through the chines only. It leaves out the water-line
    // edge from the centre line and the closing edge back to it.
    for (int i = 2; i <= count - 1; ++i) girth += Distance3D(poly[i], poly[i + 1]);
    c.girth = girth;
    onCrossing(c);
  }
}

}  // namespace

void StationSection(const Design& d, double x, std::vector<Point3D>& s) {
  const int n = UsableChines(d);
  // s[0] is zeroed and unused; s[1] is chine 1 and s[n] is the last chine, which the wet tests
  // below compare with the water. Passing the same vector at every station lets resize reuse its
  // storage.
  s.resize(n + 1);
  s[0] = Point3D{};
  for (int i = 1; i <= n; ++i) s[i] = IntersectChineAtX(d, d.Chines[i], x);
}

std::vector<Point3D> StationSection(const Design& d, double x) {
  std::vector<Point3D> s;
  StationSection(d, x, s);
  return s;
}

// Pairs each readout's name with a pointer to its text in this object, in a fixed order. The
// pointers are valid only while this object lives.
std::vector<std::pair<const char*, const std::string*>> DataReadouts::Fields() const {
  return {
      {"lblFrontDepth1", &lblFrontDepth1},
      {"lblRearDepth1", &lblRearDepth1},
      {"lblFrontDepth2", &lblFrontDepth2},
      {"lblRearDepth2", &lblRearDepth2},
      {"lblMidship", &lblMidship},
      {"txtNumberOfSeats", &txtNumberOfSeats},
      {"txtKayakLength", &txtKayakLength},
      {"txtLWL", &txtLWL},
      {"txtKayakHeight", &txtKayakHeight},
      {"txtBOA", &txtBOA},
      {"txtKayakWidth", &txtKayakWidth},
      {"txtBWL", &txtBWL},
      {"txtDraft", &txtDraft},
      {"txtPaddlerWeight", &txtPaddlerWeight},
      {"TxtPaddler2Weight", &TxtPaddler2Weight},
      {"txtCargoWeight", &txtCargoWeight},
      {"txtMaterialWeightPerSquareFoot", &txtMaterialWeightPerSquareFoot},
      {"txtKayakWeight", &txtKayakWeight},
      {"txtTargetDisplacement", &txtTargetDisplacement},
      {"txtTV", &txtTV},
      {"txtTotalVolumeGallons", &txtTotalVolumeGallons},
      {"txtWV", &txtWV},
      {"txtWetVolumeGallons", &txtWetVolumeGallons},
      {"txtDisplacement", &txtDisplacement},
      {"txtWaterLevel", &txtWaterLevel},
      {"txtTSA", &txtTSA},
      {"txtWSA", &txtWSA},
      {"txtWaterPlaneArea", &txtWaterPlaneArea},
      {"txtLengthtoBeamRatio", &txtLengthtoBeamRatio},
      {"txtWSAtoDisplacementRatio", &txtWSAtoDisplacementRatio},
      {"txtTheoreticalTopSpeed", &txtTheoreticalTopSpeed},
      {"txtAx", &txtAx},
      {"txtCb", &txtCb},
      {"txtCm", &txtCm},
      {"txtCp", &txtCp},
      {"txtCwp", &txtCwp},
      {"txtLCB", &txtLCB},
      {"txtLCBPercent", &txtLCBPercent},
      {"lblLCF", &lblLCF},
      {"lblLCFPercent", &lblLCFPercent},
      {"txtLCBForm", &txtLCBForm},
      {"lblStartofWaterline", &lblStartofWaterline},
      {"lblEndofWaterline", &lblEndofWaterline},
      {"lblFlare", &lblFlare},
      {"txtEntryHalfAngle", &txtEntryHalfAngle},
      {"txtExitHalfAngle", &txtExitHalfAngle},
  };
}

DataReadouts FormatReadouts(const Design& d, double hullLength) {
  const auto& h = d.Hydro;
  const auto& u = d.Prefs;
  const double lf = u.LengthFactor;
  const double wf = u.WeightFactor;
  DataReadouts r;
  // Cockpit slots 1 and 2, and later paddler weights 1 and 2, are read whatever NumCockpits is, so
  // the design must hold those entries.
  r.lblFrontDepth1 = FormatRounded(d.Cockpits[1].FrontDepth * lf, 3) + u.LengthUnit;
  r.lblRearDepth1 = FormatRounded(d.Cockpits[1].RearDepth * lf, 3) + u.LengthUnit;
  r.lblFrontDepth2 = FormatRounded(d.Cockpits[2].FrontDepth * lf, 3) + u.LengthUnit;
  r.lblRearDepth2 = FormatRounded(d.Cockpits[2].RearDepth * lf, 3) + u.LengthUnit;
  // Midship is given from the start of the water line, not from X = 0.
  r.lblMidship = FormatRounded((h.MidshipX - h.WaterlineStart) * lf, 2) + u.LengthUnit;
  r.txtNumberOfSeats = std::to_string(d.NumSeats);
  r.txtKayakLength = FormatRounded(hullLength * lf, 3);
  r.txtLWL = FormatRounded(h.LWL * lf, 3) + u.LengthUnit;
  r.txtKayakHeight = FormatRounded(h.HullHeight * lf, 3);
  r.txtBOA = FormatRounded(d.BOA * lf, 3) + u.LengthUnit;
  r.txtKayakWidth = FormatRounded(d.BOA * lf, 3);
  r.txtBWL = FormatRounded(h.BWL * lf, 3) + u.LengthUnit;
  r.txtDraft = FormatRounded(h.Draft * lf, 3) + u.LengthUnit;
  r.txtPaddlerWeight = FormatPlain(d.PaddlerWeights[1] * wf);
  r.TxtPaddler2Weight = FormatPlain(d.PaddlerWeights[2] * wf);
  r.txtCargoWeight = FormatPlain(d.CargoWeight * wf);
  r.txtMaterialWeightPerSquareFoot = FormatPlain(d.MaterialWeightPerSquareFoot * u.ArealWeightFactor);
  r.txtKayakWeight = FormatRounded(h.BoatWeight * wf, 3);
  r.txtTargetDisplacement = FormatRounded(h.TargetDisplacement * wf, 2);
  r.txtTV = FormatRounded(h.TotalVolume * 0.000578703704 * u.VolumeFactor, 3) + u.VolumeUnit;
  r.txtTotalVolumeGallons = FormatRounded(h.TotalVolume * 7.48051948 * 0.000578703704 * u.CapacityFactor, 3) + u.CapacityUnit;
  r.txtWV = FormatRounded(h.WetVolume * 0.000578703704 * u.VolumeFactor, 6) + u.VolumeUnit;
  r.txtWetVolumeGallons = FormatRounded(h.WetVolume * 7.48051948 * 0.000578703704 * u.CapacityFactor, 3) + u.CapacityUnit;
  r.txtDisplacement = FormatRounded(h.Displacement * wf, 2) + u.WeightUnit;
  r.txtWaterLevel = FormatRounded(d.WaterLevel * lf, 5);
  r.txtTSA = FormatRounded(h.TotalSurface * 0.00694444444 * u.SurfaceFactor, 3) + u.SurfaceUnit;
  r.txtWSA = FormatRounded(h.WettedSurface * 0.00694444444 * u.SurfaceFactor, 3) + u.SurfaceUnit;
  r.txtWaterPlaneArea = FormatRounded(h.WaterplaneArea * 0.00694444444 * u.SurfaceFactor, 3) + u.SurfaceUnit;
  r.txtLengthtoBeamRatio = FormatRounded(h.LengthToBeamRatio, 3);
  r.txtWSAtoDisplacementRatio = FormatRounded(h.WSAToVolumeRatio, 3);
  r.txtTheoreticalTopSpeed = FormatRounded(h.TheoreticalTopSpeed, 2) + " Knots";
  r.txtAx = FormatRounded(h.Ax * u.AreaFactor, 3) + u.AreaUnit;
  r.txtCb = FormatRounded(h.Cb, 9);
  r.txtCm = FormatRounded(h.Cm, 9);
  r.txtCp = FormatRounded(h.Cp, 9);
  r.txtCwp = FormatRounded(h.Cwp, 9);
  r.txtLCB = FormatRounded(h.LCB * lf, 4) + u.LengthUnit;
  r.txtLCBPercent = FormatRounded(h.LCBFraction * 100, 2) + "%";
  r.lblLCF = FormatRounded(h.LCF * lf, 4) + u.LengthUnit;
  r.lblLCFPercent = FormatRounded(h.LCFFraction * 100, 2) + "%";
  // A fraction of exactly 0.5 counts as Fish Form.
  r.txtLCBForm = h.LCBFraction > 0.5 ? "Swede Form" : "Fish Form";
  r.lblStartofWaterline = FormatRounded(h.WaterlineStart * lf, 2) + u.LengthUnit;
  r.lblEndofWaterline = FormatRounded(h.WaterlineEnd * lf, 2) + u.LengthUnit;
  // Half the difference between overall and water-line beam: BOA 24 and BWL 20 give 2.
  r.lblFlare = FormatRounded((d.BOA - h.BWL) * 0.5 * lf, 2) + u.LengthUnit;
  r.txtEntryHalfAngle = FormatRounded(h.EntryHalfAngle, 3);
  r.txtExitHalfAngle = FormatRounded(h.ExitHalfAngle, 3);
  return r;
}

CalculationOutput GetCalculations(Design& d, const CalculationOptions& options) {
  CalculationOutput out;
  auto& h = d.Hydro;

  // 1. Water-line arrays, renewed on every run.
  h.NumWaterlineSamples = 1000;
  // Both arrays are reset before the open-design check, so even an early return leaves 1001 zeros
  // in each.
  h.TopWaterline.assign(1001, 0.0);
  h.BottomWaterline.assign(1001, 0.0);
  if (!d.DesignOpen || !(d.LengthScale > 0) || !std::isfinite(d.LengthScale)) return out;

  const double L = d.LengthScale;
  const double L2 = d.LengthScaleSquared;
  const double L3 = d.LengthScaleCubed;
  const int n = UsableChines(d);

  // 2. Cockpits over the centre of buoyancy of the previous run.
  if (options.AutoPositionCockpit) PositionCockpits(d);

  // 3. Cockpit depths at the front and the back of the rim.
  auto depthAt = [&](int vertexId) -> double {
    // A missing chine or rim vertex gives depth 0. Otherwise the depth is the height from the last
    // chine up to chine 1 at the vertex's X, scaled by L.
    if (n < 1 || !VertexExists(d, vertexId)) return 0;
    double x = d.Vertices[vertexId].Position.X;
    Point3D top = IntersectChineAtX(d, d.Chines[1], x);
    Point3D keel = IntersectChineAtX(d, d.Chines[n], x);
    return Finite((top.Y - keel.Y) * L);
  };
  auto measureCockpit = [&](Cockpit& c) {
    // Rim vertices 2 and 8 of the list serve as front and back. A rim with fewer points leaves
    // that depth 0.
    int front = c.NumRimVertices >= 2 && c.RimVertices.size() > 2 ? c.RimVertices[2] : 0;
    int rear = c.NumRimVertices >= 8 && c.RimVertices.size() > 8 ? c.RimVertices[8] : 0;
    c.FrontDepth = depthAt(front);
    c.RearDepth = depthAt(rear);
  };
  // A second cockpit is measured only when NumCockpits is exactly 2.
  if (d.NumCockpits != 0) {
    measureCockpit(d.Cockpits[1]);
    if (d.NumCockpits == 2) measureCockpit(d.Cockpits[2]);
  }

  // 4. Transom vertices back onto their planes.
  RepositionTransomVertices(d);

  // 5. Deck panels.
  d.NumDeckPanels = 0;
  for (int p = 1; p <= d.NumPanels && p < static_cast<int>(d.Panels.size()); ++p)
    if (d.Panels[p].IsHull == 0) ++d.NumDeckPanels;

  // 6. The graph's model window.
  d.FrontPaneExtent.MinX = 0;
  // Rounded half to even: L = 202 gives MaxX 202, and L / 4 = 50.5 gives MaxY 50. An empty result
  // gives 0.
  d.FrontPaneExtent.MaxX = static_cast<int>(RoundHalfEven(L).value_or(0));
  d.FrontPaneExtent.MinY = -2;
  d.FrontPaneExtent.MaxY = static_cast<int>(RoundHalfEven(L / 4).value_or(0));

  // 7. Reset.
  h.WetVolume = h.WettedSurface = h.TotalSurface = h.TotalVolume = 0;
  h.WaterplaneArea = h.Ax = h.LWL = h.LCB = h.LCBFraction = h.LCF = h.LCFFraction = 0;
  h.LCBPosition = h.VolumeToLCB = h.AreaToLCF = h.HullHeight = 0;
  h.LCBFound = false;
  h.WaterlineStart = h.WaterlineEnd = h.BWL = 0;
  h.Cb = h.Cm = h.Cp = h.Cwp = 0;
  h.Displacement = h.BoatWeight = 0;
  h.EntryHalfWidth = h.ExitHalfWidth = h.EntryHalfAngle = h.ExitHalfAngle = 0;
  h.HullTop = -1000;
  h.HullBottom = 1000;
  if (options.StartMeasuredFromText)
    h.EntryMeasuredFrom = Finite(LeadingNumber(*options.StartMeasuredFromText) / d.Prefs.LengthFactor);
  if (options.EndMeasuredFromText)
    h.ExitMeasuredFrom = Finite(LeadingNumber(*options.EndMeasuredFromText) / d.Prefs.LengthFactor);
  // lowest only ever decreases from 100, so the draft below uses the lowest chine height seen,
  // capped at 100.
  double lowest = 100.0;

  // The water level is divided by L so it can be compared with section heights, which are in model
  // units.
  const double wl = d.WaterLevel / L;
  const int gunnel = d.GunnelChine;

  // 8. The volume sweep: 1000 stations, X = 0 to 0.999 by repeated addition.
  double start = 0, end = 0;
  WetSection wet;  // carries over to the next station when no crossing qualifies
  out.Bars.reserve(1000);
  // One section and one wet polygon, refilled at every station.
  std::vector<Point3D> s, poly;
  for (double x = 0; x <= 1; x += 0.001) {
    StationSection(d, x, s);
    double S = 0, G = 0;
    for (int i = 1; i <= n; ++i) {
      // Heights are scaled by L, so the hull's top, bottom and height are in the design's lengths.
      double y = s[i].Y * L;
      lowest = std::min(lowest, y);
      h.HullBottom = std::min(h.HullBottom, y);
      h.HullTop = std::max(h.HullTop, y);
      h.HullHeight = h.HullTop - h.HullBottom;
    }
    // S closes the section straight across at the top chine's height, so a cockpit counts up to its rim;
    // the STL closes a recessed cockpit's rim with its centre-line cap down at the water line instead.
    for (int j = 1; j <= n - 1; ++j) {
      // Trapezoid strips between chine heights: chines at (Z, Y) = (0.10, 0.20) and (0.06, 0.10)
      // add 0.1 * 0.08 = 0.008 to the one-side area. G adds the straight chord between them.
      S += std::fabs(s[j + 1].Y - s[j].Y) * (s[j].Z + s[j + 1].Z) / 2;
      G += Distance3D(s[j], s[j + 1]);
    }
    // Three cases. A top chine at or under the water makes the whole section wet. No chines, a
    // last chine above the water, or a level section makes it dry. Anything else is cut by the
    // water line.
    if (n >= 1 && s[1].Y <= wl) {
      wet.A = S;
      wet.W = G;
    } else if (n < 1 || s[n].Y > wl || s[1].Y == s[n].Y) {
      wet.A = 0;
      wet.W = 0;
    } else {
      // With several crossings, the last, lowest pair sets the wet area and girth. Each crossing
      // still adds its strip to the water-plane area and its breadth to the BWL test.
      ForEachCrossing(s, n, wl, x, poly, [&](const Crossing& c) {
        wet.A = c.area;
        wet.W = c.girth;
        h.WaterplaneArea += L * (0.001 * 2 * L * c.z);
        // A crossing sets start while start is still 0, and every later one moves end, so end is
        // the last crossing station.
        if (start == 0)
          start = x * L;
        else
          end = x * L;
        if (2 * c.z * L > h.BWL) h.BWL = 2 * c.z * L;
        // Rounding x * 1000 recovers the station index that repeated addition blurs; a sum like
        // 0.30000000000000004 gives 300.
        long long i = RoundHalfEven(x * 1000).value_or(0);
        if (i >= 0 && i <= 1000) {
          // Crossings whose upper chine is the gunnel chine or below go to the bottom line; those
          // above it go to the top line.
          if (c.j >= gunnel)
            h.BottomWaterline[i] = c.z * L;
          else
            h.TopWaterline[i] = c.z * L;
        }
      });
    }
    // Each slice is 0.001 thick and doubled for both sides. Lengths scale by L, areas by L2 and
    // volumes by L3.
    h.TotalSurface += G * 2 * 0.001 * L2;
    h.WettedSurface += wet.W * 2 * 0.001 * L2;
    h.TotalVolume += S * 0.001 * 2 * L3;
    out.Bars.push_back({x * L, 2 * wet.A * 0.001 * L3});
    h.WetVolume += wet.A * 0.001 * 2 * L3;
    if (wet.A * 2 * L2 > h.Ax) h.Ax = wet.A * 2 * L2;
  }

  // 9. Water-line ends, then the half angles.
  h.WaterlineStart = start;
  h.WaterlineEnd = end;
  // The half widths and half angles run only after the water-line arrays and ends are stored.
  gethalfwidths(d);
  gethalfangles(d);

  // 10. The centre sweep: centres of buoyancy and flotation.
  bool foundB = false, foundF = false;
  for (double x = h.WaterlineStart / L; x <= h.WaterlineEnd / L; x += 0.001) {
    StationSection(d, x, s);
    // Only a section the water line cuts adds to these running sums.
    if (n < 1 || s[1].Y <= wl || s[n].Y > wl || s[1].Y == s[n].Y) continue;
    double A = 0, hb = 0;
    ForEachCrossing(s, n, wl, x, poly, [&](const Crossing& c) {
      A = c.area;
      hb = c.z;
    });
    // Each station adds its wet slice while the sum is below half the wet volume. The first
    // station met with the sum at or past half becomes the LCB position; with a wet volume of 100,
    // that is the first station after the sum reaches 50.
    if (h.WetVolume / 2 > h.VolumeToLCB || foundB) {
      h.VolumeToLCB += std::fabs(A) * 0.001 * L3 * 2;
    } else {
      h.LCBPosition = x * L;
      foundB = true;
    }
    if (h.WaterplaneArea / 2 > h.AreaToLCF || foundF) {
      h.AreaToLCF += std::fabs(hb) * (0.001 * 2 * L) * L;
    } else {
      // The flotation centre is found the same way from the water-plane strips, measured from the
      // water line's start.
      h.LCF = x * L - h.WaterlineStart;
      foundF = true;
    }
    // The sweep stops once both centres are found. A centre not found keeps the 0 set by the
    // reset.
    if (foundB && foundF) break;
  }
  h.LCBFound = foundB;

  // 11. Derived figures.
  h.LWL = h.WaterlineEnd - h.WaterlineStart;
  h.LengthToBeamRatio = Quotient(h.LWL, h.BWL);
  h.Draft = d.WaterLevel - lowest;
  h.TheoreticalTopSpeed = std::sqrt(std::fabs(h.LWL) / 12) * 1.34;
  h.Displacement = h.WetVolume * 0.000578703704 * 64;
  h.BoatWeight = Finite(h.TotalSurface * 0.00694444444 * d.MaterialWeightPerSquareFoot);
  double hullLength = 0;
  if (VertexExists(d, d.EndVertices[1]) && VertexExists(d, d.EndVertices[2]))
    hullLength = L * d.Vertices[d.EndVertices[2]].Position.X - L * d.Vertices[d.EndVertices[1]].Position.X;
  if (h.WetVolume != 0) h.WSAToVolumeRatio = Finite(h.WettedSurface / std::pow(h.WetVolume, 2.0 / 3.0));
  // The form coefficients stay 0 without a water-line beam, and Quotient turns any other zero
  // divisor into 0.
  if (h.BWL != 0) {
    // For example, a wet volume of 6000 with BWL 20, LWL 150 and draft 4 gives 6000 / 12000 = 0.5.
    h.Cb = Quotient(h.WetVolume, h.BWL * h.LWL * h.Draft);
    h.Cm = Quotient(h.Ax, h.BWL * h.Draft);
    h.Cp = Quotient(h.WetVolume, h.Ax * h.LWL);
    h.Cwp = Quotient(h.WaterplaneArea, h.BWL * h.LWL);
  }
  h.LCB = h.LCBPosition - h.WaterlineStart;
  h.LCBFraction = Quotient(h.LCB, h.LWL);
  h.LCFFraction = Quotient(h.LCF, h.LWL);
  h.MidshipX = h.WaterlineStart + std::fabs(h.WaterlineEnd - h.WaterlineStart) / 2;
  // With one cockpit only paddler 1 counts; any other cockpit count adds paddler 2.
  if (d.NumCockpits == 1)
    h.TargetDisplacement = d.PaddlerWeights[1] + d.CargoWeight + h.BoatWeight;
  else
    h.TargetDisplacement = d.PaddlerWeights[1] + d.PaddlerWeights[2] + d.CargoWeight + h.BoatWeight;
  h.TargetDisplacement = Finite(h.TargetDisplacement);

  // A hull of absurd size can overflow the sums: keep nothing but numbers.
  for (double* v : {&h.WetVolume, &h.WettedSurface, &h.TotalSurface, &h.TotalVolume, &h.WaterplaneArea, &h.Ax,
                    &h.WaterlineStart, &h.WaterlineEnd, &h.LWL, &h.MidshipX, &h.BWL, &h.HullTop, &h.HullBottom,
                    &h.HullHeight, &h.Draft, &h.LCBPosition, &h.LCB, &h.LCBFraction, &h.LCF, &h.LCFFraction,
                    &h.VolumeToLCB, &h.AreaToLCF, &h.Cb, &h.Cm, &h.Cp, &h.Cwp, &h.LengthToBeamRatio,
                    &h.WSAToVolumeRatio, &h.TheoreticalTopSpeed, &h.Displacement, &h.EntryHalfWidth,
                    &h.ExitHalfWidth, &h.EntryHalfAngle, &h.ExitHalfAngle})
    *v = Finite(*v);
  for (std::vector<double>* line : {&h.TopWaterline, &h.BottomWaterline})
    for (double& v : *line) v = Finite(v);

  // 12. The Data window's texts.
  out.Readouts = FormatReadouts(d, hullLength);
  // Computed is set only on a run that got past the open-design and scale checks.
  out.Computed = true;
  return out;
}

}  // namespace plankora
