#include "model/newdesign.h"

#include <cmath>
#include <optional>
#include <vector>

#include "geometry/bezier.h"
#include "model/designfile.h"
#include "hydrostatics/calculations.h"
#include "runtime/numbers.h"
#include "runtime/textfile.h"

namespace plankora {

namespace {


void Run(const std::function<void()>& f) {
  if (f) f();
}

Point3D Casteljau(const Point3D& p0, const Point3D& p1, const Point3D& p2, const Point3D& p3, double t) {
  auto lerp = [t](const Point3D& a, const Point3D& b) {
    Point3D r;
    r.X = a.X + t * (b.X - a.X);
    r.Y = a.Y + t * (b.Y - a.Y);
    r.Z = a.Z + t * (b.Z - a.Z);
    return r;
  };
  Point3D q0 = lerp(p0, p1), q1 = lerp(p1, p2), q2 = lerp(p2, p3);
  Point3D r0 = lerp(q0, q1), r1 = lerp(q1, q2);
  return lerp(r0, r1);
}

bool VertexOk(const Design& d, int id) { return id >= 1 && id <= d.NumVertices && id < (int)d.Vertices.size(); }

}  // namespace

std::string TemplateFileName(const NewDesignEntries& e) {
  if (e.TwoCockpits) return "ntpko";
  if (e.HullPanels == 4) return "nkpko22";
  if (e.HullPanels == 8) return "nkpko42";
  return "nkpko32";
}

std::string CheckNewDesignEntries(const NewDesignEntries& e) {
  auto narrower = [&](const std::string& cockpitWidth) {
    return !(LeadingNumber(e.Beam) > LeadingNumber(cockpitWidth));
  };
  if (!e.TwoCockpits) {
    if (e.Beam.empty()) return "Please enter width in inches";
    if (e.PaddlerWeight.empty()) return "Please enter paddler weight in lbs";
    if (e.CockpitLength.empty()) return "Please enter cockpit length in inches";
    if (e.CockpitWidth.empty()) return "Please enter cockpit width in inches";
    if (narrower(e.CockpitWidth)) return "Cockpit width cannot be greater than kayak width";
    if (e.CockpitAftToCG.empty()) return "Please enter cockpit aft to paddlers center of gravity in inches";
    // The single page's entries are taken as whole numbers.
    struct Box { const std::string* text; const char* what; };
    for (Box b : {Box{&e.PaddlerWeight, "paddler weight"}, Box{&e.Paddler2Weight, "paddler 2 weight"},
                  Box{&e.CockpitLength, "cockpit length"}, Box{&e.CockpitWidth, "cockpit width"},
                  Box{&e.CockpitAftToCG, "cockpit aft to paddlers center of gravity"}}) {
      auto v = ParseNumber(*b.text);
      if (!v || !std::isfinite(*v)) return std::string("Please enter a number for ") + b.what;
    }
    return "";
  }
  if (e.Beam.empty()) return "Please enter width in inches";
  if (e.Paddler1Weight.empty()) return "Please enter paddler weight in lbs";
  if (e.Cockpit1Length.empty()) return "Please enter cockpit length in inches";
  if (e.Cockpit1Width.empty()) return "Please enter cockpit width in inches";
  if (narrower(e.Cockpit1Width)) return "Cockpit width cannot be greater than kayak width";
  if (e.Cockpit1AftToCG.empty()) return "Please enter cockpit 1 aft to paddlers center of gravity in inches";
  if (e.Paddler2Weight.empty()) return "Please enter paddler weight in lbs";
  if (e.Cockpit2Length.empty()) return "Please enter cockpit length in inches";
  if (e.Cockpit2Width.empty()) return "Please enter cockpit width in inches";
  if (narrower(e.Cockpit2Width)) return "Cockpit width cannot be greater than kayak width";
  if (e.Cockpit2AftToCG.empty()) return "Please enter cockpit 2 aft to paddlers center of gravity in inches";
  return "";
}

bool ReadTemplateDesign(const std::filesystem::path& path, bool twoCockpits, Design& out, std::string* error) {
  auto fail = [&](const std::string& why) {
    if (error) *error = why;
    return false;
  };
  Design& t = out;
  const DesignReadResult read = ReadTemplate(path, t, twoCockpits);
  if (read.Status == DesignReadStatus::CannotOpen)
    return fail("Cannot read the template design '" + path.string() + "'");
  if (read.Status != DesignReadStatus::Ok)
    return fail("The template design '" + path.string() + "' is damaged (" + read.Reason + ")");

  // The reader has checked every id and count; the build also needs a hull
  // below the two deck panels and the cockpits the chosen page asks for.
  const std::string damaged = "The template design '" + path.string() + "' is damaged";
  if (t.NumChines < 2 || t.NumPanels < 3) return fail(damaged);
  if (t.NumCockpits != (twoCockpits ? 2 : 1)) return fail(damaged);
  return true;
}

double TracedBeam(const Design& d) {
  double boa = -1;
  const double step = d.CurveStep > 0 ? d.CurveStep : 0.1;
  auto trace = [&](int segId) {
    if (segId < 1 || segId > d.NumSegments || segId >= (int)d.Segments.size()) return;
    const Segment& g = d.Segments[segId];
    for (int id : {g.StartVertex, g.StartHandle, g.EndHandle, g.EndVertex})
      if (!VertexOk(d, id)) return;
    const Point3D& p0 = d.Vertices[g.StartVertex].Position;
    const Point3D& p1 = d.Vertices[g.StartHandle].Position;
    const Point3D& p2 = d.Vertices[g.EndHandle].Position;
    const Point3D& p3 = d.Vertices[g.EndVertex].Position;
    double lo = 0, hi = 1;
    if (g.Kind == 1 && VertexOk(d, g.RangeEndVertex))
      hi = SolveBezierT(p0.X, p1.X, p2.X, p3.X, d.Vertices[g.RangeEndVertex].Position.X);
    else if (g.Kind == 2 && VertexOk(d, g.RangeStartVertex))
      lo = SolveBezierT(p0.X, p1.X, p2.X, p3.X, d.Vertices[g.RangeStartVertex].Position.X);
    else if (g.Kind != 0)
      return;
    for (double t = lo; t <= hi; t += step) {
      double w = 2 * Casteljau(p0, p1, p2, p3, t).Z * d.LengthScale;
      if (w > boa) boa = w;
    }
  };
  for (int p = 1; p <= d.NumPanels && p < (int)d.Panels.size(); ++p) {
    for (int c : {d.Panels[p].TopChine, d.Panels[p].BottomChine}) {
      if (c < 1 || c > d.NumChines || c >= (int)d.Chines.size()) continue;
      const Chine& ch = d.Chines[c];
      const std::vector<int>& list = ch.Kind == 1 ? ch.PlanSegments : ch.ProfileSegments;
      const int n = ch.Kind == 1 ? ch.NumPlanSegments : ch.NumProfileSegments;
      for (int k = 1; k <= n && k < (int)list.size(); ++k) trace(list[k]);
    }
  }
  return boa;
}

NewDesignResult BuildNewDesign(Design& d, const NewDesignEntries& e, const std::filesystem::path& programFolder,
                               const NewDesignHooks& hooks) {
  NewDesignResult result;
  result.Message = CheckNewDesignEntries(e);
  if (!result.Message.empty()) return result;

  Design t;
  std::string error;
  if (!ReadTemplateDesign(programFolder / TemplateFileName(e), e.TwoCockpits, t, &error)) {
    result.Message = error;
    return result;
  }
  const double lf = d.Prefs.LengthFactor;
  const double wf = d.Prefs.WeightFactor;
  const double newLength = LeadingNumber(e.Length) / lf;
  const double newBeam = RoundTo15(LeadingNumber(e.Beam) / lf);
  if (!(newLength > 0) || !std::isfinite(newLength) || !(newBeam > 0) || !std::isfinite(newBeam)) {
    result.Message = "Please enter width in inches";
    return result;
  }
  // The entries in inches and pounds: the double page reads leading
  // numbers, the single page whole numbers (checked above). A value too
  // large for the model after the unit conversion is refused here.
  struct Values {
    double Paddler1Weight = 0, Paddler2Weight = 0, DistanceBetweenCockpits = 0;
    double AftToCG[3] = {}, Length[3] = {}, Width[3] = {};
  } entries;
  struct Box {
    const std::string* text;
    double factor;
    double* value;
    const char* what;
  };
  std::vector<Box> boxes;
  if (e.TwoCockpits) {
    boxes = {{&e.Paddler1Weight, wf, &entries.Paddler1Weight, "paddler 1 weight"},
             {&e.Paddler2Weight, wf, &entries.Paddler2Weight, "paddler 2 weight"},
             {&e.DistanceBetweenCockpits, lf, &entries.DistanceBetweenCockpits, "distance between cockpits"},
             {&e.Cockpit1AftToCG, lf, &entries.AftToCG[1], "cockpit 1 aft to paddlers center of gravity"},
             {&e.Cockpit1Length, lf, &entries.Length[1], "cockpit 1 length"},
             {&e.Cockpit1Width, lf, &entries.Width[1], "cockpit 1 width"},
             {&e.Cockpit2AftToCG, lf, &entries.AftToCG[2], "cockpit 2 aft to paddlers center of gravity"},
             {&e.Cockpit2Length, lf, &entries.Length[2], "cockpit 2 length"},
             {&e.Cockpit2Width, lf, &entries.Width[2], "cockpit 2 width"}};
  } else {
    boxes = {{&e.PaddlerWeight, wf, &entries.Paddler1Weight, "paddler weight"},
             {&e.Paddler2Weight, wf, &entries.Paddler2Weight, "paddler 2 weight"},
             {&e.CockpitAftToCG, lf, &entries.AftToCG[1], "cockpit aft to paddlers center of gravity"},
             {&e.CockpitLength, lf, &entries.Length[1], "cockpit length"},
             {&e.CockpitWidth, lf, &entries.Width[1], "cockpit width"}};
  }
  for (const Box& b : boxes) {
    const double typed = e.TwoCockpits ? LeadingNumber(*b.text) : ParseNumber(*b.text).value_or(0);
    *b.value = typed / b.factor;
    if (!std::isfinite(*b.value)) {
      result.Message = std::string("Please enter a number for ") + b.what;
      return result;
    }
  }

  t.CurveStep = 0.1;
  if (!(TracedBeam(t) > 0)) {
    result.Message = "The template design '" + (programFolder / TemplateFileName(e)).string() + "' is damaged";
    return result;
  }

  auto calc = [&] {
    if (hooks.GetCalculations)
      hooks.GetCalculations();
    else
      GetCalculations(d);
  };
  auto draw = [&] {
    if (hooks.DrawViews)
      hooks.DrawViews();
    else
      d.BOA = TracedBeam(d);
  };
  auto progress = [&](int n) {
    if (hooks.Progress) hooks.Progress(n);
  };

  // The history, the joints and the design state of the old design go.
  Run(hooks.ClearShell);
  d.ShowWaterline = false;
  d.NumJoints = 0;
  d.PuzzleJoints.assign(1, PuzzleJoint{});
  d.NumSeats = 0;
  d.Seats.assign(1, Fitting{});
  d.CurrentSeat = 0;
  d.HasBowCompartment = 0;
  d.HasSternCompartment = 0;
  d.BowCompartment = Fitting{};
  d.SternCompartment = Fitting{};
  d.DesignModified = 0;
  d.CurveStep = 0.1;
  d.CurrentFileName.clear();
  d.Hydro.LCBPosition = 0;
  d.HasBowTransom = 0;
  d.HasSternTransom = 0;
  d.CurrentStation = 0;
  d.NumBulkheads = 0;
  d.Bulkheads.assign(1, Station{});
  d.BulkheadHandles.assign(1, Point2D{});
  d.BulkheadSheetPositions.assign(1, Point2D{});
  progress(0);
  d.RebuildPlates = -1;
  d.DesignOpen = -1;
  d.CompartmentsEnabled = 0;
  d.Yak = YakBlock{};  // a template is no imported kayak
  d.FileVersion.clear();  // nor was it read from a file: Save writes it as the current version

  // The template's model.
  d.LengthScale = t.LengthScale;
  d.LengthScaleSquared = t.LengthScaleSquared;
  d.LengthScaleCubed = t.LengthScaleCubed;
  d.NumVertices = t.NumVertices;
  d.Vertices = std::move(t.Vertices);
  d.NumSegments = t.NumSegments;
  d.Segments = std::move(t.Segments);
  d.NumChines = t.NumChines;
  d.Chines = std::move(t.Chines);
  d.NumPanels = t.NumPanels;
  d.Panels = std::move(t.Panels);
  d.PanelEnds = std::move(t.PanelEnds);
  d.NumStations = t.NumStations;
  d.PaddlerWeights = t.PaddlerWeights;
  d.CargoWeight = t.CargoWeight;
  d.MaterialWeightPerSquareFoot = t.MaterialWeightPerSquareFoot;
  d.WaterLevel = t.WaterLevel;
  d.StitchLength = t.StitchLength;
  d.ReservedDesignValue = t.ReservedDesignValue;
  const double keptDistance = d.Cockpits[1].DistanceBetweenCockpits;
  d.NumCockpits = t.NumCockpits;
  d.Cockpits = t.Cockpits;
  d.Cockpits[1].DistanceBetweenCockpits = keptDistance;
  d.NumFloaters = t.NumFloaters;
  d.Floaters = std::move(t.Floaters);
  d.GunnelChine = t.GunnelChine;
  d.EndVertices = t.EndVertices;

  Run(hooks.FloaterSegmentIDs);
  Run(hooks.HideDataWindow);
  if (e.TwoCockpits) progress(10);

  // The entries.
  d.PaddlerWeights[1] = entries.Paddler1Weight;
  d.PaddlerWeights[2] = entries.Paddler2Weight;
  if (e.TwoCockpits) d.Cockpits[1].DistanceBetweenCockpits = entries.DistanceBetweenCockpits;
  for (int c = 1; c <= (e.TwoCockpits ? 2 : 1); ++c) {
    d.Cockpits[c].AftToCG = entries.AftToCG[c];
    d.Cockpits[c].Length = entries.Length[c];
    d.Cockpits[c].Width = entries.Width[c];
  }
  calc();
  Run(hooks.makesections);
  draw();
  progress(20);

  // Length: lengthwise positions stretch, heights and breadths keep inches.
  const double L0 = d.LengthScale;
  d.LengthScale = newLength;
  d.LengthScaleSquared = newLength * newLength;
  d.LengthScaleCubed = d.LengthScaleSquared * newLength;
  for (int v = 1; v <= d.NumVertices; ++v) {
    Point3D& p = d.Vertices[v].Position;
    p.Y = p.Y * L0 / d.LengthScale;
    p.Z = p.Z * L0 / d.LengthScale;
  }
  // Beam: every breadth by the same ratio, from the beam the drawing left.
  const double B0 = d.BOA > 0 ? d.BOA : TracedBeam(d);
  for (int v = 1; v <= d.NumVertices; ++v) {
    Point3D& p = d.Vertices[v].Position;
    p.Z = p.Z / B0 * newBeam;
  }
  calc();
  progress(25);
  Run(hooks.makesections);
  progress(30);
  progress(35);

  auto rim = [&](int c, int k) -> Vertex& { return d.Vertices[d.Cockpits[c].RimVertices[k]]; };
  for (int k : {5, 4, 6}) rim(1, k).Position.Z = d.Cockpits[1].Width * 0.5 / d.LengthScale;
  progress(40);
  calc();
  progress(45);
  Run(hooks.makesections);
  progress(50);
  draw();
  progress(60);

  if (d.NumCockpits == 2) {
    for (int k : {5, 4, 6}) rim(2, k).Position.Z = d.Cockpits[2].Width * 0.5 / d.LengthScale;
    for (int base : {25, 65}) {
      const Point3D& r5 = rim(base == 25 ? 1 : 2, 5).Position;
      Point3D& a = d.Vertices[base].Position;
      a.X = r5.X;
      Point3D& fore = d.Vertices[base + 1].Position;
      Point3D& aft = d.Vertices[base + 2].Position;
      fore.X = a.X - 0.09;
      aft.X = a.X + 0.09;
      fore.Y = aft.Y = a.Y;
      fore.Z = aft.Z = a.Z;
    }
  }
  for (int c = 1; c <= d.NumCockpits && c <= 2; ++c) {
    const double x2 = rim(c, 2).Position.X;
    const double D = rim(c, 8).Position.X - x2;
    rim(c, 5).Position.X = x2 + D * 2 / 3;
    rim(c, 4).Position.X = x2 + D / 2;
    rim(c, 6).Position.X = x2 + D * 5 / 6;
    rim(c, 4).Position.Y = rim(c, 5).Position.Y;
    rim(c, 6).Position.Y = rim(c, 5).Position.Y;
    rim(c, 3).Position.Z = rim(c, 7).Position.Z;
  }
  if (d.NumPanels >= 1) d.Panels[1].IsHull = 0;
  if (d.NumPanels >= 2) d.Panels[2].IsHull = 0;
  for (int p = 3; p <= d.NumPanels; ++p) d.Panels[p].IsHull = 1;
  if (d.NumCockpits == 1 || d.NumCockpits == 2) {
    for (int c = 1; c <= d.NumCockpits; ++c) {
      double front = rim(c, 8).Position.X - d.Cockpits[c].Length / d.LengthScale;
      rim(c, 2).Position.X = front;
      rim(c, 3).Position.X = front;
    }
  }
  calc();
  progress(70);
  Run(hooks.makesections);
  draw();
  progress(80);
  if (hooks.AutoDetect) Run(hooks.Detect);
  progress(90);

  // The plans sheet starts afresh.
  d.PanelSheetXs.assign(d.NumPanels + 1, 0);
  d.PanelSheetYs.assign(d.NumPanels + 1, 0);
  for (int p = 1; p <= d.NumPanels; ++p) {
    d.PanelSheetXs[p] = 5;
    d.PanelSheetYs[p] = static_cast<float>(5 * p - 1);
  }
  d.SideViewSheetPos = {25, 60, 0};
  d.TopViewSheetPos = {25, 50, 0};
  d.BottomViewSheetPos = {25, 80, 0};
  d.WaterlineSheetPos = {25, 80, 0};
  d.ProfileSheetPos = {25, 60, 0};
  d.NumPlates = d.NumPanels;
  d.PanelJointCounts.assign(d.NumPanels + 1, 0);
  d.PanelJointLists.assign(d.NumPanels + 1, std::string());

  calc();
  progress(70);
  Run(hooks.makesections);
  draw();
  // The new design has no unsaved changes, whatever its water-level search did.
  d.DesignModified = 0;
  result.Built = true;
  return result;
}

}  // namespace plankora
