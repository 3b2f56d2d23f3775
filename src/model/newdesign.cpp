#include "model/newdesign.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "geometry/bezier.h"
#include "geometry/cockpits.h"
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
  auto damaged = [&](const std::string& why) {
    return fail("The template design '" + path.string() + "' is damaged (" + why + ")");
  };
  if (t.NumChines < 2) return damaged("the template has fewer than two chines");
  if (t.NumPanels < 3) return damaged("the template has no hull panel below its two deck panels");
  if (t.NumCockpits != (twoCockpits ? 2 : 1))
    return damaged("the template has " + std::to_string(t.NumCockpits) +
                   (t.NumCockpits == 1 ? " cockpit" : " cockpits") +
                   (twoCockpits ? " where a double cockpit kayak has 2" : " where a single cockpit kayak has 1"));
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

namespace {

// What the build puts into the model, in inches and pounds.
struct NewValues {
  double Length = 0, Beam = 0;
  double Paddler1Weight = 0, Paddler2Weight = 0, DistanceBetweenCockpits = 0;
  double AftToCG1 = 0, Length1 = 0, Width1 = 0;
  double AftToCG2 = 0, Length2 = 0, Width2 = 0;
};

// A box of the page shown: its caption as the dialog shows it, the name its
// "Please enter a number" message gives it, its text, the dialog's own entry
// in inches or pounds, and the value it gives.
struct EntryBox {
  const char* Caption;
  const char* What;
  const std::string* Text;
  bool Weight;
  double Standard;
  double NewValues::*Value;
};

std::vector<EntryBox> PageBoxes(const NewDesignEntries& e) {
  if (e.TwoCockpits)
    return {{"Paddler 1 Weight", "paddler 1 weight", &e.Paddler1Weight, true, 190, &NewValues::Paddler1Weight},
            {"Paddler 2 Weight", "paddler 2 weight", &e.Paddler2Weight, true, 190, &NewValues::Paddler2Weight},
            {"Distance Between Cockpits", "distance between cockpits", &e.DistanceBetweenCockpits, false, 60,
             &NewValues::DistanceBetweenCockpits},
            {"Cockpit 1 Aft to Paddlers Center of Gravity", "cockpit 1 aft to paddlers center of gravity",
             &e.Cockpit1AftToCG, false, 11, &NewValues::AftToCG1},
            {"Cockpit 1 Length", "cockpit 1 length", &e.Cockpit1Length, false, 32, &NewValues::Length1},
            {"Cockpit 1 Width", "cockpit 1 width", &e.Cockpit1Width, false, 18, &NewValues::Width1},
            {"Cockpit 2 Aft to Paddlers Center of Gravity", "cockpit 2 aft to paddlers center of gravity",
             &e.Cockpit2AftToCG, false, 11, &NewValues::AftToCG2},
            {"Cockpit 2 Length", "cockpit 2 length", &e.Cockpit2Length, false, 32, &NewValues::Length2},
            {"Cockpit 2 Width", "cockpit 2 width", &e.Cockpit2Width, false, 18, &NewValues::Width2}};
  return {{"Paddler Weight", "paddler weight", &e.PaddlerWeight, true, 190, &NewValues::Paddler1Weight},
          {"Paddler 2 Weight", "paddler 2 weight", &e.Paddler2Weight, true, 190, &NewValues::Paddler2Weight},
          {"Cockpit Aft to Paddlers Center of Gravity", "cockpit aft to paddlers center of gravity",
           &e.CockpitAftToCG, false, 11, &NewValues::AftToCG1},
          {"Cockpit Length", "cockpit length", &e.CockpitLength, false, 32, &NewValues::Length1},
          {"Cockpit Width", "cockpit width", &e.CockpitWidth, false, 18, &NewValues::Width1}};
}

// Builds the new design into `d` from the template `t` as read.
void Build(Design& d, Design t, const NewValues& v, bool twoCockpits, const NewDesignHooks& hooks) {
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
  // The previous design's centre is no centre of this one: nothing is placed over it.
  d.Hydro.LCBPosition = 0;
  d.Hydro.LCBFound = false;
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
  if (twoCockpits) progress(10);

  // The entries.
  d.PaddlerWeights[1] = v.Paddler1Weight;
  d.PaddlerWeights[2] = v.Paddler2Weight;
  if (twoCockpits) d.Cockpits[1].DistanceBetweenCockpits = v.DistanceBetweenCockpits;
  const double aftToCG[3] = {0, v.AftToCG1, v.AftToCG2};
  const double length[3] = {0, v.Length1, v.Length2};
  const double width[3] = {0, v.Width1, v.Width2};
  for (int c = 1; c <= (twoCockpits ? 2 : 1); ++c) {
    d.Cockpits[c].AftToCG = aftToCG[c];
    d.Cockpits[c].Length = length[c];
    d.Cockpits[c].Width = width[c];
  }
  calc();
  Run(hooks.makesections);
  draw();
  progress(20);

  // Length: lengthwise positions stretch, heights and breadths keep inches.
  const double newLength = v.Length;
  const double L0 = d.LengthScale;
  d.LengthScale = newLength;
  d.LengthScaleSquared = newLength * newLength;
  d.LengthScaleCubed = d.LengthScaleSquared * newLength;
  for (int k = 1; k <= d.NumVertices; ++k) {
    Point3D& p = d.Vertices[k].Position;
    p.Y = p.Y * L0 / d.LengthScale;
    p.Z = p.Z * L0 / d.LengthScale;
  }
  // Beam: every breadth by the same ratio, from the beam the drawing left.
  const double B0 = d.BOA > 0 ? d.BOA : TracedBeam(d);
  for (int k = 1; k <= d.NumVertices; ++k) {
    Point3D& p = d.Vertices[k].Position;
    p.Z = p.Z / B0 * v.Beam;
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
}

// The 1-based template line holding a coordinate of a vertex, given the line
// of the same value in the design's stored text; 0 when that line holds no
// vertex coordinate. The vertices follow the length and their count, each on
// seven lines and then its children (their count and ids) or its parent,
// smoothness and opposite; the stored text has them in the same layout one
// line further down, after its version line.
size_t TemplateLineOfStoredVertex(const Design& d, size_t storedLine) {
  size_t x = 4;  // the stored text's line of vertex 1's X
  for (int v = 1; v <= d.NumVertices && v < static_cast<int>(d.Vertices.size()); ++v) {
    if (storedLine < x) return 0;
    if (storedLine <= x + 2) return storedLine - 1;
    const Vertex& p = d.Vertices[static_cast<size_t>(v)];
    x += 7 + (p.Kind == 0 ? 1 + static_cast<size_t>(std::max(p.NumChildren, 0)) : p.Kind == 1 ? 3 : 0);
  }
  return 0;
}

std::string Trimmed(const std::string& s) {
  const size_t a = s.find_first_not_of(" \t");
  if (a == std::string::npos) return {};
  return s.substr(a, s.find_last_not_of(" \t") - a + 1);
}

// A design built on a copy, as Save would store it; when it can be stored,
// whether its cockpits could also be placed over its centre of buoyancy
// (Auto Position Cockpits, the cockpit Sets) without going beyond what a
// design can hold.
struct TrialBuild {
  DesignReadResult Stored;
  CockpitRefusal Placement = CockpitRefusal::None;
  bool ok() const { return Stored.ok() && Placement == CockpitRefusal::None; }
};
using StorableCheck = std::function<TrialBuild(const NewValues&, Design*)>;

// Why a new design of the typed values cannot be stored, in the dialog's
// words. With the dialog's own entries in every box (at the chosen length and
// beam) the template is at fault, and the line of it that gives the first
// value beyond is named. Otherwise the first box whose entry alone, or else
// added to those of the boxes before it, gives a design that cannot be stored
// or whose cockpits cannot be placed.
std::string UnstorableEntry(const StorableCheck& storable, const NewValues& typed,
                            const std::vector<EntryBox>& boxes, const std::filesystem::path& templatePath) {
  NewValues standard = typed;
  for (const EntryBox& b : boxes) standard.*b.Value = b.Standard;
  Design built;
  const TrialBuild s = storable(standard, &built);
  if (!s.ok()) {
    const std::string name = "The template design '" + templatePath.string() + "'";
    if (s.Stored.ok()) return name + " gives a design whose cockpits cannot be placed";
    // Built anew, the design is stored as "1.4.1", whose vertices lie as the template's do.
    const size_t line = s.Stored.TextLine != 0 ? TemplateLineOfStoredVertex(built, s.Stored.TextLine) : 0;
    const auto lines = ReadLines(templatePath);
    if (line != 0 && lines && line <= lines->size())
      return name + " is damaged (line " + std::to_string(line) + " holds " + Trimmed((*lines)[line - 1]) +
             ": scaled to the chosen length and beam, it gives a design that cannot be saved)";
    return name + " gives a design that cannot be saved (" + s.Stored.Reason + ")";
  }
  auto refuse = [](const EntryBox& b, const TrialBuild& t) {
    return "Please enter another number for " + std::string(b.Caption) + ": " + *b.Text +
           (!t.Stored.ok() ? " gives a design that cannot be saved"
            : t.Placement == CockpitRefusal::PastAChineEnd ? " places a cockpit rim point past the end of its chine"
                                                           : " places a cockpit beyond what a design can hold");
  };
  for (const EntryBox& b : boxes) {
    NewValues alone = standard;
    alone.*b.Value = typed.*b.Value;
    const TrialBuild t = storable(alone, nullptr);
    if (!t.ok()) return refuse(b, t);
  }
  NewValues together = standard;
  for (const EntryBox& b : boxes) {
    together.*b.Value = typed.*b.Value;
    const TrialBuild t = storable(together, nullptr);
    if (!t.ok()) return refuse(b, t);
  }
  return "The new design cannot be saved";  // not reached: the last try holds every entry typed
}

}  // namespace

NewDesignResult BuildNewDesign(Design& d, const NewDesignEntries& e, const std::filesystem::path& programFolder,
                               const NewDesignHooks& hooks) {
  return BuildNewDesignFromTemplate(d, e, programFolder / TemplateFileName(e), hooks);
}

NewDesignResult BuildNewDesignFromTemplate(Design& d, const NewDesignEntries& e,
                                           const std::filesystem::path& templatePath, const NewDesignHooks& hooks) {
  NewDesignResult result;
  result.Message = CheckNewDesignEntries(e);
  if (!result.Message.empty()) return result;

  Design t;
  std::string error;
  if (!ReadTemplateDesign(templatePath, e.TwoCockpits, t, &error)) {
    result.Message = error;
    return result;
  }
  const double lf = d.Prefs.LengthFactor;
  const double wf = d.Prefs.WeightFactor;
  NewValues typed;
  typed.Length = LeadingNumber(e.Length) / lf;
  typed.Beam = RoundTo15(LeadingNumber(e.Beam) / lf);
  if (!(typed.Length > 0) || !std::isfinite(typed.Length) || !(typed.Beam > 0) || !std::isfinite(typed.Beam)) {
    result.Message = "Please enter width in inches";
    return result;
  }
  // The entries in inches and pounds: the double page reads leading
  // numbers, the single page whole numbers (checked above). A value too
  // large for the model after the unit conversion is refused here.
  const std::vector<EntryBox> boxes = PageBoxes(e);
  for (const EntryBox& b : boxes) {
    const double entry = e.TwoCockpits ? LeadingNumber(*b.Text) : ParseNumber(*b.Text).value_or(0);
    typed.*b.Value = entry / (b.Weight ? wf : lf);
    if (!std::isfinite(typed.*b.Value)) {
      result.Message = std::string("Please enter a number for ") + b.What;
      return result;
    }
  }

  t.CurveStep = 0.1;
  if (!(TracedBeam(t) > 0)) {
    result.Message =
        "The template design '" + templatePath.string() + "' is damaged (the template's chines trace no beam)";
    return result;
  }

  // A design that no Save could store, or whose cockpits could not be placed
  // over its centre of buoyancy without that, is not built: the build runs
  // first on a copy of the open design, with the hooks' model steps for that
  // copy.
  const StorableCheck storable = [&](const NewValues& v, Design* built) {
    Design copy = d;
    Build(copy, t, v, e.TwoCockpits, hooks.OnCopy ? hooks.OnCopy(copy) : NewDesignHooks{});
    TrialBuild r;
    r.Stored = CheckStorable(copy, SaveFormFor(copy));
    if (r.Stored.ok()) r.Placement = CockpitPlacementRefusal(copy);
    if (built) *built = std::move(copy);
    return r;
  };
  if (!storable(typed, nullptr).ok()) {
    result.Message = UnstorableEntry(storable, typed, boxes, templatePath);
    return result;
  }

  Build(d, std::move(t), typed, e.TwoCockpits, hooks);
  result.Built = true;
  return result;
}

}  // namespace plankora
