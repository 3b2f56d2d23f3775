// The Data window's Set buttons, their model half: each reads its box's text,
// writes the value into the model and runs the recompute chain through the
// caller's hooks, in the order the window's handler needs. The window passes
// its own procedures as hooks; tests pass the core ones.
#pragma once

#include <functional>
#include <string>

#include "model/design.h"

namespace plankora {

struct CalculationOptions;

// Undo field ids of the Data window's values.
enum SetFieldId {
  kFieldWaterLevel = 1,
  kFieldKayakLength = 2,
  kFieldKayakWidth = 3,
  kFieldKayakHeight = 4,
  kFieldStartMeasuredFrom = 5,
  kFieldEndMeasuredFrom = 6,
  kFieldPaddlerWeight = 7,
  kFieldPaddler2Weight = 8,
  kFieldCargoWeight = 9,
  kFieldMaterialWeight = 10,
  kFieldDistanceBetweenCockpits = 11,
  kFieldCockpitLength = 12,
  kFieldCockpitWidth = 13,
  kFieldCockpitAftToCG = 14,
  kFieldCockpit2Length = 15,
  kFieldCockpit2Width = 16,
  kFieldCockpit2AftToCG = 17,
  kFieldWaterLineDragged = 18,
};

// What a Set calls around its model change. Empty hooks are skipped.
struct SetChain {
  std::function<void()> GetCalculations;
  std::function<void()> makesections;
  std::function<void()> Redraw;          // side, top and bottom views, in this order
  std::function<void()> WaterlineHook;   // DrawWaterline when View > Water Line is checked
  std::function<void()> Detect;          // the automatic water level
  std::function<void()> Timer;           // switch Timer1 on
  std::function<void()> PositionCockpits;
  std::function<void()> UntickAutoDetect;  // set chkAutoDetect to 0 (its handler then does nothing)
  // PushUndoValue(field id, new value, old value), model units. Not called
  // while the design's IsReplayingUndo is set.
  std::function<void(int, double, double)> PushUndoValue;
  bool AutoDetect = false;  // chkAutoDetect ticked
};

struct SetResult {
  bool Applied = false;  // the model took the value
  std::string BoxText;   // what the box shows afterwards
  std::string Message;   // a message for the user, empty for none
};

// The number a box's text begins with, written back as plain number text:
// "1,5 kg" gives 1, letters give 0.
double NormaliseBox(std::string& text);

// Each Set: `box` is the text of its box (display units). The result tells
// what the box must show and which message, if any, to show.
SetResult SetWaterLevel(Design& d, const std::string& box, const SetChain& chain);
SetResult SetKayakLength(Design& d, const std::string& box, const SetChain& chain);
SetResult SetKayakWidth(Design& d, const std::string& box, const SetChain& chain);
SetResult SetKayakHeight(Design& d, const std::string& box, const SetChain& chain);
SetResult SetStartMeasuredFrom(Design& d, const std::string& box, const SetChain& chain);
SetResult SetEndMeasuredFrom(Design& d, const std::string& box, const SetChain& chain);
SetResult SetPaddlerWeight(Design& d, const std::string& box, const SetChain& chain);
SetResult SetPaddler2Weight(Design& d, const std::string& box, const SetChain& chain);
SetResult SetCargoWeight(Design& d, const std::string& box, const SetChain& chain);
SetResult SetMaterialWeight(Design& d, const std::string& box, const SetChain& chain);
SetResult SetDistanceBetweenCockpits(Design& d, const std::string& box, const SetChain& chain);
SetResult SetCockpitLength(Design& d, const std::string& box, const SetChain& chain);
SetResult SetCockpit2Length(Design& d, const std::string& box, const SetChain& chain);
SetResult SetCockpitAftToCG(Design& d, const std::string& box, const SetChain& chain);
SetResult SetCockpit2AftToCG(Design& d, const std::string& box, const SetChain& chain);
SetResult SetCockpitWidth(Design& d, const std::string& box, const SetChain& chain);
SetResult SetCockpit2Width(Design& d, const std::string& box, const SetChain& chain);

// The Set of a field id (1 to 18; 18 is the water level), for the undo ring's
// replay. An unknown id does nothing.
SetResult ApplySet(Design& d, int fieldId, const std::string& box, const SetChain& chain);

// The model value behind a field id, in model units (what an undo entry holds
// as the old value). HullHeight and BOA for the height and width.
double FieldValue(const Design& d, int fieldId);

// The display factor of a field id (weights, areal weight, lengths).
double FieldFactor(const Design& d, int fieldId);

// The Data window's name of a field's box, for messages: "Cargo Weight",
// "Cockpit 1 Width".
std::string FieldBoxName(int fieldId);

// Why "Auto Position Cockpits" cannot be ticked: the cockpits placed with the
// design's sizes and weights would lie beyond what a design can hold, or
// carry a rim point held on a chine past the chine's end
// (CockpitPlacementRefusal). Names the value, or the two paddler weights,
// whose share carries them there, in display units; or the vertex two rims
// share. Empty when they can be placed.
std::string AutoPositionRefusal(const Design& d);

// The Set of `fieldId` and the recompute after it, run on `trial` (a copy of
// the design) with the core's own procedures: the calculation with
// `options`, the water-level search when `autoDetect`. The model then holds
// what the Data window's Set would leave; whether the Set took the value.
bool TrySet(Design& trial, int fieldId, const std::string& box, const CalculationOptions& options,
            bool autoDetect);

}  // namespace plankora
