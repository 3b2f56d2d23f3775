// The hydrostatic calculation: sweeps the hull at the current water level and
// leaves every figure in Design::Hydro (and the cockpit depths, the water-line
// arrays and the graph's model window), together with the texts the Data
// window shows and the bars of the volume-distribution graph.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "model/design.h"

namespace plankora {

// What the calculation reads of the Data window.
struct CalculationOptions {
  // "Auto Position Cockpits" ticked: the cockpits are placed over the centre
  // of buoyancy (of the previous run) first.
  bool AutoPositionCockpit = false;
  // Texts of the two "Measured From:" boxes, read by their leading numbers
  // (display units). When null, Hydro.EntryMeasuredFrom / ExitMeasuredFrom
  // keep their values.
  const std::string* StartMeasuredFromText = nullptr;
  const std::string* EndMeasuredFromText = nullptr;
};

// The Data window's read-outs, each member named after its control.
struct DataReadouts {
  std::string lblFrontDepth1, lblRearDepth1, lblFrontDepth2, lblRearDepth2;
  std::string lblMidship, txtNumberOfSeats, txtKayakLength, txtLWL, txtKayakHeight;
  std::string txtBOA, txtKayakWidth, txtBWL, txtDraft;
  std::string txtPaddlerWeight, TxtPaddler2Weight, txtCargoWeight, txtMaterialWeightPerSquareFoot;
  std::string txtKayakWeight, txtTargetDisplacement;
  std::string txtTV, txtTotalVolumeGallons, txtWV, txtWetVolumeGallons, txtDisplacement;
  std::string txtWaterLevel, txtTSA, txtWSA, txtWaterPlaneArea;
  std::string txtLengthtoBeamRatio, txtWSAtoDisplacementRatio, txtTheoreticalTopSpeed, txtAx;
  std::string txtCb, txtCm, txtCp, txtCwp;
  std::string txtLCB, txtLCBPercent, lblLCF, lblLCFPercent, txtLCBForm;
  std::string lblStartofWaterline, lblEndofWaterline, lblFlare;
  // Written by the half angles during the run.
  std::string txtEntryHalfAngle, txtExitHalfAngle;

  // (control name, text) in the order the window writes them: the 44
  // figures of the calculation, then the two half angles.
  std::vector<std::pair<const char*, const std::string*>> Fields() const;
};

// One bar of the volume-distribution graph: at X (inches from the bow end)
// a line from 0 up to the station's slice volume (cubic inches, both sides).
struct VolumeBar {
  double X = 0;
  double Height = 0;
};

struct CalculationOutput {
  bool Computed = false;  // false when no design is open: only the arrays were renewed
  DataReadouts Readouts;
  std::vector<VolumeBar> Bars;  // one per station of the volume sweep
};

// Runs the whole calculation on the design (see the file comment). With no
// design open only the water-line arrays are renewed (0 to 1000, all zero).
CalculationOutput GetCalculations(Design& d, const CalculationOptions& options = {});

// One station's section: point i (1..NumChines) is chine i at x; element 0
// is unused.
std::vector<Point3D> StationSection(const Design& d, double x);
// The same into s (resized to NumChines + 1), for callers that sweep.
void StationSection(const Design& d, double x, std::vector<Point3D>& s);

// The Data window's texts for the figures now held by the design.
DataReadouts FormatReadouts(const Design& d, double hullLength);

}  // namespace plankora
