/*
 * Applies a value typed into a Data window box, or the dragged water line, to the design. Most
 * setters normalise the box text to its leading number and divide it by the matching Prefs factor
 * into stored units. They then hand (id, new value, old value) to PushUndoValue unless an undo is
 * being replayed, store the value and run SetChain callbacks in an order particular to each
 * setter. ApplySet dispatches by field id, and FieldValue, FieldFactor and FieldBoxName describe
 * the same ids for messages. AutoPositionRefusal explains why the cockpits cannot be placed, and
 * TrySet replays one set on a trial copy with only calculation, sections, cockpit placement and
 * detection wired.
 */
#include "hydrostatics/setvalues.h"

#include <cmath>
#include <vector>

#include "geometry/chines.h"
#include "geometry/cockpits.h"
#include "geometry/sections.h"
#include "hydrostatics/calculations.h"
#include "hydrostatics/detect.h"
#include "runtime/numbers.h"

namespace plankora {

namespace {

// Skips an empty callback, so a caller such as TrySet can wire only the steps it needs.
void Run(const std::function<void()>& f) {
  if (f) f();
}

// No entry is pushed while IsReplayingUndo is set, so replaying an entry does not push another.
// The new value goes first, then the old one.
void PushUndo(const Design& d, const SetChain& chain, int id, double newValue, double oldValue) {
  if (d.IsReplayingUndo == 0 && chain.PushUndoValue) chain.PushUndoValue(id, newValue, oldValue);
}

void MarkModified(Design& d) { d.DesignModified = -1; }

// The chains that follow a stored value.
enum class Chain { A, AD, P };

// A recalculates, rebuilds sections, redraws, then runs WaterlineHook and Timer. AD adds Detect
// when automatic detection is on. P places the cockpits first, so the calculation sees them where
// the new value puts them.
void RunChain(Chain kind, const SetChain& c) {
  if (kind == Chain::P) Run(c.PositionCockpits);
  Run(c.GetCalculations);
  Run(c.makesections);
  Run(c.Redraw);
  Run(c.WaterlineHook);
  if (kind == Chain::AD && c.AutoDetect) Run(c.Detect);
  Run(c.Timer);
}

// The common pattern: guard, normalise, undo entry, store, chain.
SetResult StoreValue(Design& d, const std::string& box, const SetChain& chain, bool guard, int id,
                     double factor, double& variable, Chain kind, bool storedInFile = true) {
  SetResult r;
  r.BoxText = box;
  // A failed guard returns the box text unchanged with Applied false, pushing no undo entry and
  // running no chain.
  if (!guard) return r;
  double v = NormaliseBox(r.BoxText);
  // Display units become stored ones here: with a factor of 10, a box reading 250 stores 25.
  double value = v / factor;
  // A factor of 0 makes the quotient infinite or NaN, and 0 is stored instead.
  if (!std::isfinite(value)) value = 0;
  PushUndo(d, chain, id, value, variable);
  variable = value;
  // Values the design file does not hold skip the modified mark but still get the undo entry and
  // the chain.
  if (storedInFile) MarkModified(d);
  r.Applied = true;
  RunChain(kind, chain);
  return r;
}

// Vertices is indexed from 1. The size check also covers a vector shorter than NumVertices + 1.
bool VertexExists(const Design& d, int id) {
  return id >= 1 && id <= d.NumVertices && id < static_cast<int>(d.Vertices.size());
}

// Rim vertex k of cockpit c, or 0 when the cockpit or its rim lacks it.
int RimVertex(const Design& d, int c, int k) {
  // Any index out of range gives 0, and callers test for 0 before writing to Vertices.
  if (c < 1 || c > d.NumCockpits || c >= static_cast<int>(d.Cockpits.size())) return 0;
  const Cockpit& ck = d.Cockpits[c];
  if (k < 1 || k > ck.NumRimVertices || k >= static_cast<int>(ck.RimVertices.size())) return 0;
  int id = ck.RimVertices[k];
  return VertexExists(d, id) ? id : 0;
}

// Rim vertices 5, 4 and 6 of cockpit c at half the cockpit's width.
void PlaceRimWidth(Design& d, int c) {
  // Rim Z is in design units and Width in inches, so the width is divided by LengthScale. For
  // example, Width 20 at LengthScale 200 puts Z at 0.05. With a scale of 0 or less nothing is
  // placed.
  if (!(d.LengthScale > 0)) return;
  for (int k : {5, 4, 6}) {
    int id = RimVertex(d, c, k);
    if (id) d.Vertices[id].Position.Z = d.Cockpits[c].Width / 2 / d.LengthScale;
  }
}

// The limit text is followed by the length factor itself, written with the display length unit.
std::string LimitMessage(const Design& d, const char* text) {
  return std::string(text) + FormatGeneral(d.Prefs.LengthFactor) + d.Prefs.LengthUnit;
}

SetResult SetCockpitWidthOf(Design& d, int c, const std::string& box, const SetChain& chain) {
  SetResult r;
  r.BoxText = box;
  // Refused when no design is open or the design has no cockpit.
  if (!d.DesignOpen || d.NumCockpits == 0) return r;
  double v = NormaliseBox(r.BoxText);
  double value = v / d.Prefs.LengthFactor;
  Cockpit& ck = d.Cockpits[c];
  // Each cockpit has its own undo id, chosen by c.
  PushUndo(d, chain, c == 1 ? kFieldCockpitWidth : kFieldCockpit2Width, value, ck.Width);
  ck.Width = value;
  MarkModified(d);
  r.Applied = true;
  // Rim vertices 5, 4 and 6 at half the width (none when the design has no
  // such cockpit).
  PlaceRimWidth(d, c);
  // Unlike the other size setters, no Detect and no PositionCockpits run here.
  Run(chain.GetCalculations);
  Run(chain.makesections);
  Run(chain.Redraw);
  Run(chain.WaterlineHook);
  Run(chain.Timer);
  return r;
}

}  // namespace

// Rewrites text to the general format of its leading number, or of 0 when that number is not
// finite. It returns the number read back from the rewritten text, so the stored value matches
// what the box now shows.
double NormaliseBox(std::string& text) {
  double v = LeadingNumber(text);
  if (!std::isfinite(v)) v = 0;
  text = FormatGeneral(v);
  return LeadingNumber(text);
}

SetResult SetWaterLevel(Design& d, const std::string& box, const SetChain& chain) {
  SetResult r;
  r.BoxText = box;
  if (!d.DesignOpen) return r;
  // A typed level unticks automatic detection when it is on. The chain after it runs no
  // makesections and no Detect.
  if (chain.AutoDetect) Run(chain.UntickAutoDetect);
  double value = NormaliseBox(r.BoxText) / d.Prefs.LengthFactor;
  PushUndo(d, chain, kFieldWaterLevel, value, d.WaterLevel);
  d.WaterLevel = value;
  MarkModified(d);
  r.Applied = true;
  Run(chain.GetCalculations);
  Run(chain.Redraw);
  Run(chain.WaterlineHook);
  Run(chain.Timer);
  return r;
}

SetResult SetKayakLength(Design& d, const std::string& box, const SetChain& chain) {
  SetResult r;
  r.BoxText = box;
  const double lf = d.Prefs.LengthFactor;
  const double L = NormaliseBox(r.BoxText) / lf;
  const double Lold = d.LengthScale;
  // The length must lie between 12 and 360 inches, and the old scale must be above 0 because every
  // rescale below divides by it.
  const bool accepted = d.DesignOpen && L >= 12 && L <= 360 && Lold > 0;
  if (accepted) {
    // The square and cube are kept in step with LengthScale here.
    d.LengthScale = L;
    d.LengthScaleSquared = L * L;
    d.LengthScaleCubed = L * L * L;
    PushUndo(d, chain, kFieldKayakLength, L, Lold);
    r.BoxText = FormatGeneral(d.LengthScale * lf);
    // Bulkhead X, and vertex Y and Z below, are multiplied by Lold / L, so their product with the
    // scale stays the same. Going from 200 to 250, a Z of 0.1 (20 inches) becomes 0.08 (still 20
    // inches).
    for (int i = 1; i <= d.NumBulkheads && i < static_cast<int>(d.Bulkheads.size()); ++i)
      d.Bulkheads[i].X = Lold * d.Bulkheads[i].X / L;
    // Compartment and seat handles scale with the length and are rounded down. For example, 30 at
    // 200 going to 250 gives floor(37.5) = 37.
    if (d.HasBowCompartment == 1)
      d.BowCompartment.Position.X = std::floor(d.BowCompartment.Position.X / Lold * L);
    if (d.HasSternCompartment == 1)
      d.SternCompartment.Position.X = std::floor(d.SternCompartment.Position.X / Lold * L);
    for (int i = 1; i <= d.NumSeats && i < static_cast<int>(d.Seats.size()); ++i)
      d.Seats[i].Position.X = std::floor(d.Seats[i].Position.X / Lold * L);
    for (int i = 1; i <= d.NumVertices && i < static_cast<int>(d.Vertices.size()); ++i) {
      Point3D& p = d.Vertices[i].Position;
      p.Y = Lold * p.Y / L;
      p.Z = Lold * p.Z / L;
    }
    r.Applied = true;
    Run(chain.GetCalculations);
    Run(chain.makesections);
    Run(chain.Redraw);
    Run(chain.WaterlineHook);
    if (chain.AutoDetect) Run(chain.Detect);
  } else {
    r.BoxText = FormatGeneral(d.LengthScale * lf);
  }
  // These steps and the calculation after them run for a refused length too.
  Run(chain.Timer);
  Run(chain.PositionCockpits);
  Run(chain.GetCalculations);
  // Puzzle joints are rescaled after the cockpits are placed. TopX and BottomX scale by L / Lold
  // and are rounded down, and each end point is recomputed on its panel's chine at that x.
  if (accepted) {
    for (int b = 1; b <= d.NumJoints && b < static_cast<int>(d.PuzzleJoints.size()); ++b) {
      PuzzleJoint& j = d.PuzzleJoints[b];
      j.TopX = std::floor(L * j.TopX / Lold);
      j.BottomX = std::floor(L * j.BottomX / Lold);
      if (j.Panel >= 1 && j.Panel <= d.NumPanels && j.Panel < static_cast<int>(d.Panels.size())) {
        const Panel& p = d.Panels[j.Panel];
        // IntersectChineAtX works in design units, so x is divided by L and the point multiplied
        // back. A chine index out of range leaves q at its default before scaling.
        auto onChine = [&](int chine, double xInches) {
          Point3D q;
          if (chine >= 1 && chine <= d.NumChines && chine < static_cast<int>(d.Chines.size()))
            q = IntersectChineAtX(d, d.Chines[chine], xInches / L);
          q.X *= L;
          q.Y *= L;
          q.Z *= L;
          return q;
        };
        j.TopPoint = onChine(p.TopChine, j.TopX);
        j.BottomPoint = onChine(p.BottomChine, j.BottomX);
      }
      // Segment control points scale only in X, by L / Lold.
      for (int s = 1; s <= j.NumSegments && s < static_cast<int>(j.Segments.size()); ++s) {
        JointSegment& seg = j.Segments[s];
        for (Point3D* q : {&seg.P0, &seg.P1, &seg.P2, &seg.P3}) q->X = L * q->X / Lold;
      }
    }
  }
  // The design is marked modified whether the length was accepted or refused.
  MarkModified(d);
  Run(chain.GetCalculations);
  Run(chain.makesections);
  Run(chain.Redraw);
  return r;
}

SetResult SetKayakWidth(Design& d, const std::string& box, const SetChain& chain) {
  SetResult r;
  const double lf = d.Prefs.LengthFactor;
  // The sign is dropped before the text is normalised, so -30 is taken as 30.
  double v = std::fabs(LeadingNumber(box));
  if (!std::isfinite(v)) v = 0;
  r.BoxText = FormatGeneral(v);
  const double W = LeadingNumber(r.BoxText) / lf;
  // The undo entry is pushed ahead of the checks below, including for a width they refuse.
  PushUndo(d, chain, kFieldKayakWidth, W, d.BOA);
  // A beam that is not above 0 gives no ratio to scale by: refused with its own message.
  if (W < 1 || !(d.BOA > 0)) {
    r.Message = W < 1 ? LimitMessage(d, "Kayak width may not be less than") : "The hull has no width to scale";
    r.BoxText = FormatGeneral(d.BOA * lf);
    return r;
  }
  bool wider = true;
  // Only cockpits the design has are compared: a removed cockpit's old width must not block the beam.
  const int own = std::min(d.NumCockpits, 2);
  for (int c = 1; c <= own; ++c)
    if (!(W > d.Cockpits[c].Width)) wider = false;
  if (!wider) {
    r.Message = "Kayak cannot be thinner than cockpit";
  } else {
    const double Wold = d.BOA;
    // Rim vertices 3 and 7 of each cockpit keep their Z. Every other vertex's Z scales by W /
    // Wold: 0.1 becomes 0.12 going from 20 to 24.
    auto kept = [&](int id) {
      for (int c = 1; c <= d.NumCockpits && c <= 2; ++c)
        if (id == RimVertex(d, c, 3) || id == RimVertex(d, c, 7)) return true;
      return false;
    };
    // With a cockpit count outside 0 to 2, no vertex Z is scaled here.
    if (d.NumCockpits >= 0 && d.NumCockpits <= 2) {
      for (int i = 1; i <= d.NumVertices && i < static_cast<int>(d.Vertices.size()); ++i) {
        if (kept(i)) continue;
        Point3D& p = d.Vertices[i].Position;
        p.Z = p.Z / Wold * W;
      }
    }
    // The scaling above moved rim vertices 4 to 6 as well, so they are set back to half each
    // cockpit's width.
    if (d.NumCockpits != 0) PlaceRimWidth(d, 1);
    if (d.NumCockpits == 2) PlaceRimWidth(d, 2);
    d.BOA = W;
    MarkModified(d);
    r.Applied = true;
    Run(chain.makesections);
    Run(chain.GetCalculations);
    Run(chain.Redraw);
    Run(chain.WaterlineHook);
    if (chain.AutoDetect) Run(chain.Detect);
  }
  // This closing chain runs whether the width was applied or refused by the cockpit check, and the
  // box then shows the beam now stored.
  Run(chain.Timer);
  Run(chain.PositionCockpits);
  Run(chain.makesections);
  Run(chain.GetCalculations);
  Run(chain.Redraw);
  r.BoxText = FormatGeneral(d.BOA * lf);
  return r;
}

SetResult SetKayakHeight(Design& d, const std::string& box, const SetChain& chain) {
  SetResult r;
  const double lf = d.Prefs.LengthFactor;
  // As with the width, the sign is dropped and the undo entry goes ahead of the checks.
  double v = std::fabs(LeadingNumber(box));
  if (!std::isfinite(v)) v = 0;
  r.BoxText = FormatGeneral(v);
  const double H = LeadingNumber(r.BoxText) / lf;
  PushUndo(d, chain, kFieldKayakHeight, H, d.Hydro.HullHeight);
  // A height that is not above 0 gives no ratio to scale by: refused with its own message.
  if (H < 1 || !(d.Hydro.HullHeight > 0)) {
    r.Message = H < 1 ? LimitMessage(d, "Kayak height may not be less than") : "The hull has no height to scale";
    r.BoxText = FormatGeneral(d.Hydro.HullHeight * lf);
    return r;
  }
  const double Hold = d.Hydro.HullHeight;
  // Every vertex Y scales by H / Hold: from 12 to 15, a Y of 0.05 becomes 0.0625.
  for (int i = 1; i <= d.NumVertices && i < static_cast<int>(d.Vertices.size()); ++i) {
    Point3D& p = d.Vertices[i].Position;
    p.Y = H * (p.Y / Hold);
  }
  MarkModified(d);
  r.Applied = true;
  Run(chain.GetCalculations);
  Run(chain.makesections);
  Run(chain.Redraw);
  Run(chain.WaterlineHook);
  if (chain.AutoDetect) Run(chain.Detect);
  Run(chain.Timer);
  // After detection the cockpits are placed, and the hull is recalculated and redrawn once more.
  Run(chain.PositionCockpits);
  Run(chain.GetCalculations);
  Run(chain.makesections);
  Run(chain.Redraw);
  return r;
}

// The design file does not hold the "Measured From" distances, so setting one
// leaves nothing unsaved.
constexpr bool kNotInTheFile = false;

// Stored in Hydro without the modified mark. Chain A recalculates, and that run rewrites the half
// angles.
SetResult SetStartMeasuredFrom(Design& d, const std::string& box, const SetChain& chain) {
  return StoreValue(d, box, chain, d.DesignOpen != 0, kFieldStartMeasuredFrom, d.Prefs.LengthFactor,
                    d.Hydro.EntryMeasuredFrom, Chain::A, kNotInTheFile);
}

SetResult SetEndMeasuredFrom(Design& d, const std::string& box, const SetChain& chain) {
  return StoreValue(d, box, chain, d.DesignOpen != 0, kFieldEndMeasuredFrom, d.Prefs.LengthFactor,
                    d.Hydro.ExitMeasuredFrom, Chain::A, kNotInTheFile);
}

// Weights take chain AD, so with automatic detection on, the water level is searched again for the
// new load.
SetResult SetPaddlerWeight(Design& d, const std::string& box, const SetChain& chain) {
  return StoreValue(d, box, chain, d.DesignOpen != 0, kFieldPaddlerWeight, d.Prefs.WeightFactor,
                    d.PaddlerWeights[1], Chain::AD);
}

SetResult SetPaddler2Weight(Design& d, const std::string& box, const SetChain& chain) {
  return StoreValue(d, box, chain, d.DesignOpen != 0, kFieldPaddler2Weight, d.Prefs.WeightFactor,
                    d.PaddlerWeights[2], Chain::AD);
}

SetResult SetCargoWeight(Design& d, const std::string& box, const SetChain& chain) {
  return StoreValue(d, box, chain, d.DesignOpen != 0, kFieldCargoWeight, d.Prefs.WeightFactor, d.CargoWeight,
                    Chain::AD);
}

// The material weight converts with the areal factor, not the weight factor.
SetResult SetMaterialWeight(Design& d, const std::string& box, const SetChain& chain) {
  return StoreValue(d, box, chain, d.DesignOpen != 0, kFieldMaterialWeight, d.Prefs.ArealWeightFactor,
                    d.MaterialWeightPerSquareFoot, Chain::AD);
}

// Guarded by the cockpit count alone. Chain P places the cockpits before the calculation.
SetResult SetDistanceBetweenCockpits(Design& d, const std::string& box, const SetChain& chain) {
  return StoreValue(d, box, chain, d.NumCockpits != 0, kFieldDistanceBetweenCockpits, d.Prefs.LengthFactor,
                    d.Cockpits[1].DistanceBetweenCockpits, Chain::P);
}

SetResult SetCockpitLength(Design& d, const std::string& box, const SetChain& chain) {
  return StoreValue(d, box, chain, d.DesignOpen && d.NumCockpits != 0, kFieldCockpitLength, d.Prefs.LengthFactor,
                    d.Cockpits[1].Length, Chain::P);
}

SetResult SetCockpit2Length(Design& d, const std::string& box, const SetChain& chain) {
  return StoreValue(d, box, chain, d.DesignOpen && d.NumCockpits != 0, kFieldCockpit2Length,
                    d.Prefs.LengthFactor, d.Cockpits[2].Length, Chain::P);
}

// No guard: the value is stored whether or not a design is open.
SetResult SetCockpitAftToCG(Design& d, const std::string& box, const SetChain& chain) {
  return StoreValue(d, box, chain, true, kFieldCockpitAftToCG, d.Prefs.LengthFactor, d.Cockpits[1].AftToCG,
                    Chain::P);
}

SetResult SetCockpit2AftToCG(Design& d, const std::string& box, const SetChain& chain) {
  return StoreValue(d, box, chain, true, kFieldCockpit2AftToCG, d.Prefs.LengthFactor, d.Cockpits[2].AftToCG,
                    Chain::P);
}

SetResult SetCockpitWidth(Design& d, const std::string& box, const SetChain& chain) {
  return SetCockpitWidthOf(d, 1, box, chain);
}

SetResult SetCockpit2Width(Design& d, const std::string& box, const SetChain& chain) {
  return SetCockpitWidthOf(d, 2, box, chain);
}

// A dragged water line is applied like a typed level. An unknown id returns the box text untouched
// with Applied false.
SetResult ApplySet(Design& d, int fieldId, const std::string& box, const SetChain& chain) {
  switch (fieldId) {
    case kFieldWaterLevel:
    case kFieldWaterLineDragged: return SetWaterLevel(d, box, chain);
    case kFieldKayakLength: return SetKayakLength(d, box, chain);
    case kFieldKayakWidth: return SetKayakWidth(d, box, chain);
    case kFieldKayakHeight: return SetKayakHeight(d, box, chain);
    case kFieldStartMeasuredFrom: return SetStartMeasuredFrom(d, box, chain);
    case kFieldEndMeasuredFrom: return SetEndMeasuredFrom(d, box, chain);
    case kFieldPaddlerWeight: return SetPaddlerWeight(d, box, chain);
    case kFieldPaddler2Weight: return SetPaddler2Weight(d, box, chain);
    case kFieldCargoWeight: return SetCargoWeight(d, box, chain);
    case kFieldMaterialWeight: return SetMaterialWeight(d, box, chain);
    case kFieldDistanceBetweenCockpits: return SetDistanceBetweenCockpits(d, box, chain);
    case kFieldCockpitLength: return SetCockpitLength(d, box, chain);
    case kFieldCockpitWidth: return SetCockpitWidth(d, box, chain);
    case kFieldCockpitAftToCG: return SetCockpitAftToCG(d, box, chain);
    case kFieldCockpit2Length: return SetCockpit2Length(d, box, chain);
    case kFieldCockpit2Width: return SetCockpit2Width(d, box, chain);
    case kFieldCockpit2AftToCG: return SetCockpit2AftToCG(d, box, chain);
    default: {
      SetResult r;
      r.BoxText = box;
      return r;
    }
  }
}

// Stored-unit values for the ids ApplySet takes; an unknown id gives 0.
double FieldValue(const Design& d, int fieldId) {
  switch (fieldId) {
    case kFieldWaterLevel:
    case kFieldWaterLineDragged: return d.WaterLevel;
    case kFieldKayakLength: return d.LengthScale;
    case kFieldKayakWidth: return d.BOA;
    case kFieldKayakHeight: return d.Hydro.HullHeight;
    case kFieldStartMeasuredFrom: return d.Hydro.EntryMeasuredFrom;
    case kFieldEndMeasuredFrom: return d.Hydro.ExitMeasuredFrom;
    case kFieldPaddlerWeight: return d.PaddlerWeights[1];
    case kFieldPaddler2Weight: return d.PaddlerWeights[2];
    case kFieldCargoWeight: return d.CargoWeight;
    case kFieldMaterialWeight: return d.MaterialWeightPerSquareFoot;
    case kFieldDistanceBetweenCockpits: return d.Cockpits[1].DistanceBetweenCockpits;
    case kFieldCockpitLength: return d.Cockpits[1].Length;
    case kFieldCockpitWidth: return d.Cockpits[1].Width;
    case kFieldCockpitAftToCG: return d.Cockpits[1].AftToCG;
    case kFieldCockpit2Length: return d.Cockpits[2].Length;
    case kFieldCockpit2Width: return d.Cockpits[2].Width;
    case kFieldCockpit2AftToCG: return d.Cockpits[2].AftToCG;
    default: return 0;
  }
}

double FieldFactor(const Design& d, int fieldId) {
  // The paddler and cargo weight ids are taken as one range, so they must stay numbered together.
  // Every other id except the material weight converts as a length.
  if (fieldId >= kFieldPaddlerWeight && fieldId <= kFieldCargoWeight) return d.Prefs.WeightFactor;
  if (fieldId == kFieldMaterialWeight) return d.Prefs.ArealWeightFactor;
  return d.Prefs.LengthFactor;
}

// Names used in messages; an unknown id gives an empty text.
std::string FieldBoxName(int fieldId) {
  switch (fieldId) {
    case kFieldWaterLevel:
    case kFieldWaterLineDragged: return "Water Level";
    case kFieldKayakLength: return "Length";
    case kFieldKayakWidth: return "Width";
    case kFieldKayakHeight: return "Height";
    case kFieldStartMeasuredFrom: return "Entry Half Angle Measured From";
    case kFieldEndMeasuredFrom: return "Exit Half Angle Measured From";
    case kFieldPaddlerWeight: return "Paddler 1 Weight";
    case kFieldPaddler2Weight: return "Paddler 2 Weight";
    case kFieldCargoWeight: return "Cargo Weight";
    case kFieldMaterialWeight: return "Wood Weight";
    case kFieldDistanceBetweenCockpits: return "Distance between cockpits";
    case kFieldCockpitLength: return "Cockpit 1 Length";
    case kFieldCockpitWidth: return "Cockpit 1 Width";
    case kFieldCockpitAftToCG: return "Cockpit 1 Aft to CG";
    case kFieldCockpit2Length: return "Cockpit 2 Length";
    case kFieldCockpit2Width: return "Cockpit 2 Width";
    case kFieldCockpit2AftToCG: return "Cockpit 2 Aft to CG";
    default: return {};
  }
}

std::string AutoPositionRefusal(const Design& d) {
  // Empty when nothing blocks placing the cockpits.
  const CockpitRefusal why = CockpitPlacementRefusal(d);
  if (why == CockpitRefusal::None) return {};
  const std::string unticked = " Auto Position Cockpits is left unticked.";
  if (why == CockpitRefusal::SharedRimVertex)
    return "Cockpits 1 and 2 share rim vertex " + std::to_string(SharedRimVertex(d)) +
           ", so they cannot be placed over the centre of buoyancy." + unticked;
  // Shows a value in display units as its box name and stored value times its factor, e.g.
  // "Cockpit 1 Length 30" with a factor of 1.
  auto shown = [&d](int id) { return FieldBoxName(id) + " " + FormatGeneral(FieldValue(d, id) * FieldFactor(d, id)); };
  // The values the placement reads, each with what leaves it out of the
  // placement; the first whose leaving out lets the cockpits be placed is named.
  struct Suspect {
    std::string named;
    std::function<void(Design&)> leaveOut;
  };
  std::vector<Suspect> suspects;
  // Tried in order: both paddler weights set to 1, then the spacing set to 0 (two cockpits only),
  // then each cockpit's length and aft-to-CG distance set to 0.
  if (d.NumCockpits == 2) {
    suspects.push_back({shown(kFieldPaddlerWeight) + " and " + shown(kFieldPaddler2Weight), [](Design& t) {
                          t.PaddlerWeights[1] = t.PaddlerWeights[2] = 1;
                        }});
    suspects.push_back({shown(kFieldDistanceBetweenCockpits),
                        [](Design& t) { t.Cockpits[1].DistanceBetweenCockpits = 0; }});
  }
  suspects.push_back({shown(kFieldCockpitLength), [](Design& t) { t.Cockpits[1].Length = 0; }});
  suspects.push_back({shown(kFieldCockpitAftToCG), [](Design& t) { t.Cockpits[1].AftToCG = 0; }});
  if (d.NumCockpits == 2) {
    suspects.push_back({shown(kFieldCockpit2Length), [](Design& t) { t.Cockpits[2].Length = 0; }});
    suspects.push_back({shown(kFieldCockpit2AftToCG), [](Design& t) { t.Cockpits[2].AftToCG = 0; }});
  }
  std::string placed = "The cockpits placed over the centre of buoyancy";
  // Each trial works on a full copy of the design. The first suspect that CockpitPlacementFits
  // accepts is named; when none is accepted, the message speaks of the placement over the centre
  // of buoyancy.
  for (const Suspect& s : suspects) {
    Design t = d;
    s.leaveOut(t);
    if (CockpitPlacementFits(t)) {
      placed = "The cockpits placed with " + s.named;
      break;
    }
  }
  // The ending follows the refusal kind: a chine end passed, or otherwise a design that cannot be
  // held.
  return placed +
         (why == CockpitRefusal::PastAChineEnd ? " would carry a rim point held on a chine past the chine's end."
                                               : " would lie beyond what a design can hold.") +
         unticked;
}

// Applies one set to trial alone. PushUndoValue, Redraw, WaterlineHook, Timer and UntickAutoDetect
// stay empty, so no undo entry is made and nothing is drawn. Returns Applied, and trial holds the
// outcome.
bool TrySet(Design& trial, int fieldId, const std::string& box, const CalculationOptions& options,
            bool autoDetect) {
  SetChain chain;
  // The callbacks hold references to trial and options, so the chain must not outlive this call.
  chain.GetCalculations = [&trial, &options] { GetCalculations(trial, options); };
  chain.makesections = [&trial] { makesections(trial); };
  chain.PositionCockpits = [&trial] { PositionCockpits(trial); };
  chain.Detect = [&trial, &options] { detect(trial, options); };
  chain.AutoDetect = autoDetect;
  return ApplySet(trial, fieldId, box, chain).Applied;
}

}  // namespace plankora
