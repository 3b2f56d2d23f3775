// One design and the settings it is computed with. Every subsystem reads and
// writes these members directly; whoever changes the model brings the derived
// data up to date itself. Arrays are 1-based with element 0 empty unless a
// comment says otherwise (vectors sized count + 1).
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "model/records.h"
#include "views/viewstate.h"

namespace plankora {

// Preferences and the unit system (read from prf at start-up).
struct Settings {
  int NumStations = 100;          // the working station count from prf
  int NumPrintStations = 1000;
  double StitchLength = 4;
  double StitchMarkLength = 0.25;
  int NumButtocks = 3;
  int PuzzleJointGapExponent = 7;

  double LengthFactor = 1.0;
  std::string LengthUnit = "\"";
  double WeightFactor = 1.0;
  std::string WeightUnit = " lbs";
  double AreaFactor = 1.0;
  std::string AreaUnit;
  double VolumeFactor = 1.0;
  std::string VolumeUnit;
  double CapacityFactor = 1.0;
  std::string CapacityUnit;
  double SurfaceFactor = 1.0;
  std::string SurfaceUnit;
  double ArealWeightFactor = 1.0;
  std::string ArealWeightUnit;

  bool IsMetric() const { return LengthFactor != 1.0; }
};

// The imported kayak's block (a "1.5" design file carries it).
struct YakBlock {
  int IsYakBased = 0;
  double YakXScale = 1.0;  // the X factor on the first track's handles; always 1
  int NumSectionControls = 0;
  std::vector<SectionControl> SectionControls;  // 0..NumSectionControls, used from 1
  int NumYakTableRows = 0;
  std::vector<SectionControl> YakTableRows;
  int NumYakIntegers = 0;
  std::vector<int> YakIntegers;                 // 0..NumYakIntegers
  int NumYakLayoutPoints = 0;
  std::vector<Point3D> YakLayoutPoints;         // 0..NumYakLayoutPoints
  std::string YakText1, YakText2, YakText3;
  int YakHeaderNumber = 0;
  std::array<int, 14> YakHeaderIntegers{};
  std::array<double, 4> YakDoubles{};
  double YakLengthMM = 0;
  double YakLength = 0;
  double YakWaterline = 0;
  std::array<Point3D, 5> YakProfile1{}, YakProfile2{}, YakProfile3{}, YakDeckCurve2{}, YakDeckCurve{};
  std::array<Point3D, 11> YakSheerCurve{};
  std::array<Point3D, 14> YakHullCurve{};
  std::array<Point3D, 8> YakSheerZCurve{};
  int NumYakSpans = 0;
  std::array<YakSpan, 4> YakSpans{};            // 1..3
  double YakDeck2HandleLength = 0, YakDeckHandleLength = 0;
  double YakSpanHandle1 = 0, YakSpanHandle2 = 0, YakSpanHandle3 = 0;
  // Extents found while a kayak curve file is read (millimetres, heights
  // growing downward): the least deck height, the lowest keel point and the
  // widest sheer half-breadth. A design file leaves them as they were.
  double YakDeckTop = 0, YakHullBottom = 0, YakMaxHalfBreadth = 0;
  // What the wizard's preview found: its station count (0 before it ran),
  // the widest sheer half-breadth, the sheer height there (millimetres) and
  // where it lies (a fraction of the length).
  int YakStationCount = 0;
  double YakMaxBeam = 0, YakMaxBeamSheerHeight = 0, YakMaxBeamPosition = 0;
};

struct Design {
  // --- the model -----------------------------------------------------------
  int NumVertices = 0;
  std::vector<Vertex> Vertices{1};
  int NumSegments = 0;
  std::vector<Segment> Segments{1};
  int NumChines = 0;
  std::vector<Chine> Chines{1};
  int NumPanels = 0;
  int NumDeckPanels = 0;
  std::vector<Panel> Panels{1};
  // PanelEnds[row][p], rows 1..2, columns 1..NumPanels.
  std::array<std::vector<int>, 3> PanelEnds{};

  double LengthScale = 0;
  double LengthScaleSquared = 0;
  double LengthScaleCubed = 0;
  int DesignOpen = 0;
  int DesignModified = 0;
  std::string CurrentFileName;
  std::string FileVersion;
  std::string ProgramVersion = "1.4.1";
  int NumStations = 100;
  int GunnelChine = 0;
  std::array<int, 3> EndVertices{};          // 1 bow, 2 stern
  std::array<double, 3> PaddlerWeights{};    // 1..2, pounds
  double CargoWeight = 0;
  double MaterialWeightPerSquareFoot = 0;
  double WaterLevel = 0;                     // inches
  double StitchLength = 4;
  double ReservedDesignValue = 0;
  int CompartmentsEnabled = 0;
  int RebuildPlates = -1;

  // Cockpits (fixed four, 1..NumCockpits).
  int NumCockpits = 0;
  std::array<Cockpit, 4> Cockpits{};

  // Floaters.
  int NumFloaters = 0;
  std::vector<Floater> Floaters{1};

  // Transoms (vertex lists are 0-based).
  int HasBowTransom = 0, HasSternTransom = 0;
  int BowTransomId = 0, SternTransomId = 1;
  Point3D BowTransomTop, SternTransomTop;
  Point3D BowTransomHandle, SternTransomHandle;
  int NumBowTransomVertices = 0, NumSternTransomVertices = 0;
  std::vector<int> BowTransomVertices, SternTransomVertices;
  Point2D BowTransomSheetPos, SternTransomSheetPos;
  std::vector<Point2D> BowTransomShape, SternTransomShape;

  // Bulkheads (0..NumBulkheads; the arrays may be longer than the count).
  int NumBulkheads = 0;
  std::vector<Station> Bulkheads{1};
  std::vector<Point2D> BulkheadHandles{1};
  std::vector<Point2D> BulkheadSheetPositions{1};

  // Seats and flotation compartments.
  int NumSeats = 0;
  std::vector<Fitting> Seats{1};
  int CurrentSeat = 0;
  Fitting BowCompartment, SternCompartment;
  int HasBowCompartment = 0, HasSternCompartment = 0;

  // Puzzle joints and plates.
  int NumJoints = 0;
  std::vector<PuzzleJoint> PuzzleJoints{1};
  std::vector<int> PanelJointCounts{0};
  std::vector<std::string> PanelJointLists{""};
  int NumPlates = 0;
  std::vector<Plate> Plates{1}, MirrorPlates{1};

  // Places on the plans sheet (not stored in design files).
  std::vector<float> PanelSheetXs{0}, PanelSheetYs{0};
  Point2D SideViewSheetPos, TopViewSheetPos, BottomViewSheetPos, WaterlineSheetPos, ProfileSheetPos;

  // The imported kayak.
  YakBlock Yak;

  // --- derived geometry ----------------------------------------------------
  std::vector<Station> Stations;             // 0..NumStations
  Station CurrentStationSection;
  int CurrentStation = 0;
  Point3D HullMin, HullMax;
  int HasDeckPanels = 0;
  int NumButtockSamples = 300;
  std::vector<std::vector<Point3D>> DeckButtocks, HullButtocks;  // [buttock][sample]

  // --- hydrostatic results (inches, square and cubic inches, pounds) -------
  struct Hydrostatics {
    double WetVolume = 0, WettedSurface = 0, TotalSurface = 0, TotalVolume = 0;
    double WaterplaneArea = 0, Ax = 0;
    double WaterlineStart = 0, WaterlineEnd = 0, LWL = 0, MidshipX = 0, BWL = 0;
    double HullTop = 0, HullBottom = 0, HullHeight = 0;
    double Draft = 0, LCBPosition = 0, LCB = 0, LCBFraction = 0, LCF = 0, LCFFraction = 0;
    // Whether the last calculation's centre sweep found the centre of
    // buoyancy; LCBPosition keeps its reset value 0 when it did not.
    bool LCBFound = false;
    double VolumeToLCB = 0, AreaToLCF = 0;
    double Cb = 0, Cm = 0, Cp = 0, Cwp = 0;
    double LengthToBeamRatio = 0, WSAToVolumeRatio = 0, TheoreticalTopSpeed = 0;
    double Displacement = 0, TargetDisplacement = 0, BoatWeight = 0;
    double EntryMeasuredFrom = 36, ExitMeasuredFrom = 36;
    double EntryHalfWidth = 0, ExitHalfWidth = 0, EntryHalfAngle = 0, ExitHalfAngle = 0;
    int NumWaterlineSamples = 1000;
    std::vector<double> TopWaterline, BottomWaterline;  // 0..NumWaterlineSamples
  } Hydro;
  double BOA = 0;  // beam over all, kept by the view drawers

  // --- selection and editing state -----------------------------------------
  int SelectedVertex = -1;
  int DraggedVertex = -1;
  int SelectedBulkhead = -1;
  int IsReplayingUndo = 0;
  int IsHighQuality = 0;
  int SavedNumStations = 0;

  // --- view options ----------------------------------------------------------
  bool ShowWaterline = true;
  bool ShowButtocks = false;
  bool ShowPanelNumbers = false;
  bool Wireframe = false;
  double CurveStep = 0.1;

  // The settings the design is computed with.
  Settings Prefs;

  // Further state, one block per subsystem so that additions do not collide.
  // --- model and design files -------------------------------------------------
  // --- geometry -------------------------------------------------------------
  // The regular station count that the last run of makesectionsWITHVERTICES
  // found on entry.
  int BaseNumStations = 0;
  // True while a vertex or handle is dragged in a view: makesections then
  // leaves the compartments and seats as they are.
  int IsDragging = 0;
  // Shows a message of the imported-kayak sections ("fall thru on deck",
  // ...) found while computing the design passed (this one or a copy of it);
  // the window layer sets it, unset the messages are dropped.
  std::function<void(const Design&, const std::string&)> YakMessage;
  // --- hydrostatics and the Data window --------------------------------------
  // Model window of the volume-distribution graph (X from 0 to the length,
  // Y from -2 to a quarter of it, inches, each rounded to a whole number).
  struct PaneExtent {
    int MinX = 0, MinY = 0, MaxX = 0, MaxY = 0;
  };
  PaneExtent FrontPaneExtent;
  // The state before an edit, for the undo ring: the edited vertex, then its
  // children in the order of its Children list (for a bulkhead, element 1's
  // position holds the handle's place); and per child the anchor minus the
  // child. Both 1-based.
  std::vector<Vertex> DragStartVertices{1};
  std::vector<Point3D> DragChildOffsets{1};
  // --- views ----------------------------------------------------------------
  // Navigation of the side, top and bottom views (written by the view
  // windows; extents and handle size by the drawers).
  ViewState SideViewState, TopViewState, BottomViewState;
  // The box the side, top and bottom views are fitted to (design units).
  Point3D FitMin, FitMax;
  // The view of the last select-mode press: 1 side, 2 top, 3 bottom, 0 none.
  int LastClickedView = 0;
  // The last mouse event over a view picture, in inches and design units.
  double MouseX = 0, MouseY = 0, MouseModelX = 0, MouseModelY = 0;
  // The point the Data window's X and Y read-out shows (inches), if any: the
  // cursor's, or the selection's after a nudge, undo or redo moved it.
  double ReadoutX = 0, ReadoutY = 0;
  int ReadoutShown = 0;
  CursorPoint CursorPos;
  // Model windows of the body plan, the section picture and the volume graph.
  PlotExtent BodyPlanExtent, SectionExtent, VolumeGraphExtent;
  // The water-level handle of the side view (inches).
  Point3D WaterlineHandle;
  // Mouse and arrow-key editing (views/editing.h): a select-mode move was
  // seen since the press; the 3-D distance from a grabbed handle's parent to
  // its opposite; the vertex whose snapshot DragStartVertices holds (-1 none).
  int IsDragMoved = 0;
  double DragChildDistance = 0;
  int DragStartVertex = -1;
  // The arrow-key hold: under way; presses counted modulo 10; Timer3's ticks.
  // A held bulkhead keeps its own snapshot (the handle's place at the first
  // press), so that a vertex selected beside it never reads it.
  int IsKeyNudging = 0, NudgeRepeatCount = 0, NudgeTicks = 0;
  int NudgeVertexTaken = 0, NudgeBulkheadTaken = 0;
  Point3D NudgeBulkheadStart;
  // The panel and joint chosen in the puzzle-joint windows (0 = none) and
  // the joint being placed there.
  int SelectedJointPanel = 0, SelectedJoint = 0;
  PuzzleJoint PendingJoint;
  // --- plans ------------------------------------------------------------------
  // The panel development: per panel 1..NumPanels its strip of points
  // between its two chines (3-D in inches, then flat after the unfolding),
  // the strip lengths and the panel with the longest strip. StripPoints is
  // [panel][point], both from 0 (element 0 of each unused).
  std::vector<int> StripPointCounts{0};
  int LongestStripPanel = 0;
  std::vector<std::vector<Point3D>> StripPoints;
  std::vector<DevelopedPanel> DevelopedPanels{1};
  // Working fill positions of the quick development.
  std::vector<int> StripPointCursor{0};
  // Bands of the Panel Preview sheet (inches): the transoms at the top, the
  // bulkhead outlines below them.
  int TransomBandHeight = 0, BulkheadBandHeight = 0;
  // x of the column of developed strips in the Panel Preview window.
  int PanelColumnX = 0;
  // The visible part of the plans sheet (inches).
  int SheetViewLeft = 0, SheetViewRight = 0, SheetViewTop = 0, SheetViewBottom = 0;
  // The Panels window's selection marks, 1..NumPanels.
  std::vector<int> PanelSelectedFlags{0};
  // The page tiles (inches): the four sizes, the one in force, and the two
  // opposite corners of the tiled area that is printed and exported.
  std::array<Point2D, 4> PageTileSizes{};
  double TileWidth = 6, TileHeight = 6;
  Point2D TileAreaCorner1, TileAreaCorner2;
  // Which single sheet item the mouse drags (at most one is set).
  int IsDraggingProfile = 0, IsDraggingSideView = 0, IsDraggingTopView = 0, IsDraggingBottomView = 0,
      IsDraggingWaterline = 0, IsDraggingBowTransom = 0, IsDraggingSternTransom = 0,
      IsDraggingTileCorner1 = 0, IsDraggingTileCorner2 = 0, IsDraggingPanelColumn = 0;
  // --- shell ----------------------------------------------------------------
};

}  // namespace plankora
