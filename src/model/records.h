// The records of one hull design: points, vertices, segments, chines, panels,
// sections and the fittings that hang on them. Field names follow the names
// the rest of the program uses for them; 16-bit words are plain ints in memory
// and are range-checked where a file stores them.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace plankora {

// A point or vector in model space: X along the hull, Y height, Z half-breadth.
// Flag is the selected mark of a vertex position (or the dragged mark of a
// handle); Flag2 marks a developed strip point that lies at a vertex station;
// Flag3 carries a joint mark of the development. Booleans are -1 / 0.
struct Point3D {
  double X = 0, Y = 0, Z = 0;
  int Flag = 0, Flag2 = 0, Flag3 = 0;
  int Tag = 0, Tag2 = 0, Tag3 = 0;
};

struct Point2D {
  double X = 0, Y = 0;
  int Selected = 0;
};

struct Edge3D {
  Point3D Start, End;
};

struct Circle {
  double CentreZ = 0, CentreY = 0, Radius = 0;
};

struct Vertex {
  int Id = 0;
  Point3D Position;
  int LockX = 0, LockY = 0, LockZ = 0;
  int Kind = 0;                  // 0 anchor ("Parent vertex"), 1 handle ("Child vertex")
  int NumChildren = 0;
  std::vector<int> Children;     // 1..NumChildren, element 0 empty
  int Parent = 0;
  int Smooth = 0;
  int Opposite = 0;
  int Marked = 0;                // set by undo/redo, never stored
  int YakCurve = 0;              // imported-kayak curve binding ("1.5" files only)
  int YakSide = 0;
};

struct Segment {
  int StartVertex = 0, StartHandle = 0, EndVertex = 0, EndHandle = 0;
  int Kind = 0;                  // 0 own range, 1 ends at RangeEndVertex, 2 starts at RangeStartVertex
  int RangeEndVertex = 0;
  int RangeStartVertex = 0;
  int YakCurve = 0;              // "1.5" files only
  int YakSide = 0;
};

struct Chine {
  int NumProfileSegments = 0;
  std::vector<int> ProfileSegments;  // 1..NumProfileSegments
  int Colour = 0;                    // set by the view drawers, never stored
  int Kind = 0;                      // 1 = own plan list gives Z
  int NumPlanSegments = 0;
  std::vector<int> PlanSegments;     // 1..NumPlanSegments
};

struct Panel {
  int TopChine = 0, BottomChine = 0;
  int IsHull = 0;
  Point3D MidPoint;    // inches, derived by makesections
  Point3D LabelPoint;  // inches, where the views print the panel number
};

// A place on a chine: the profile and plan segments that hold an X, with the
// Bezier parameter on each. Ids are segment numbers, 0 when none.
struct SegmentRef {
  int ProfileSegment = 0;
  int PlanSegment = 0;
  double ProfileT = 0;
  double PlanT = 0;
};

// One cross-section: stations, bulkhead outlines and the current section.
struct Station {
  double X = 0;
  double WaterHeight = 0;
  int IsVertexStation = 0;
  std::string VertexChines;
  std::vector<Point3D> Points;  // 0..NumChines, Points[0] never filled
  int NumPoints = 0;
  double Height = 0, DeckHeight = 0, GunnelHeight = 0, DeckHeightToGunnel = 0, GunnelWidth = 0,
         Draft = 0, WaterlineWidth = 0, Rocker = 0, Area = 0, WetArea = 0;
};

struct Cockpit {
  int NumRimVertices = 0;
  std::vector<int> RimVertices;      // 1..NumRimVertices
  double CGX = 0;                    // design units, derived
  std::vector<Point3D> RimOffsets;   // 0..NumRimVertices, derived
  double AftToCG = 0, Length = 0, Width = 0;  // inches
  double FrontDepth = 0, RearDepth = 0;       // inches, derived
  double DistanceBetweenCockpits = 0;         // inches, cockpit 1 only
};

struct Floater {
  int VertexId = 0;
  int ChineIndex = 0;
  SegmentRef Segment;  // derived, never stored
};

// A seat or a flotation compartment.
struct Fitting {
  Point2D Position;    // inches
  int IsDragging = 0;
  double TopHalfBreadth = 0;
  double Length = 0;
  std::vector<Point2D> Outline;  // 0..NumOutlinePoints
  int NumOutlinePoints = 0;
  std::vector<Point3D> Section;  // 0..NumChines
  int NumSectionPoints = 0;
};

struct JointSegment {
  Point3D P0, P1, P2, P3;
  double Length = 0;
};

struct PuzzleJoint {
  int Flag = 0;          // -1 while the joint keeps the straight shape of a new joint
  int Repositioned = 0;  // -1 when its ends moved since its curve was last anchored
  int TopIndex = 0, BottomIndex = 0;
  double TopX = 0, BottomX = 0;      // inches along the hull
  Point3D TopPoint, BottomPoint;     // inches
  int Reserved1 = 0;
  int NumSegments = 0;
  std::vector<JointSegment> Segments;  // 0..NumSegments
  int Panel = 0;
  int Reserved2 = 0, Reserved3 = 0, Reserved4 = 0;
};

// A panel unfolded flat (inches): its edge along the top chine and along
// the bottom chine, both from end 1, and the box of its points. Lines are
// 1-based with element 0 empty. Flag2 of a line point is its vertex mark,
// Flag3 its joint number.
struct DevelopedPanel {
  std::vector<Point3D> TopLine;  // 0..NumTopPoints
  int NumTopPoints = 0;
  std::vector<Point3D> BottomLine;  // 0..NumBottomPoints
  int NumBottomPoints = 0;
  Point2D Min, Max;
};

// A piece of a developed panel between two joints (or a panel end). Its
// outline is in its own frame (origin at its first top point, turned by
// its Angle); the point lists hold their points at 0..count - 1.
struct Plate {
  int PanelNo = 0;
  int StartJoint = 0, EndJoint = 0;  // -1: starts at the panel's start; -2: ends at its end
  int TopFirst = 0, TopLast = 0, BottomFirst = 0, BottomLast = 0;
  Point2D Position;
  double Angle = 0;
  int Selected = 0;
  Point2D Min, Max;
  int NumTopPoints = 0, NumBottomPoints = 0, NumStartCutPoints = 0, NumEndCutPoints = 0;
  std::vector<Point3D> TopLine, BottomLine, StartCut, EndCut;
};

// One cross-section control of an imported kayak.
struct SectionControl {
  double Position = 0;  // percent of the imported hull's length
  Point2D Control1, Control2, Control3, Control4;
  Point3D Control1Point, Control2Point, Control3Point, Control4Point;
  // A section evaluated from the imported kayak (YakSection and its halves):
  // Points 1..7 in inches (X half-breadth, Y height upward), and the deck,
  // sheer and keel points in millimetres. Empty in the stored controls.
  std::vector<Point3D> Points;
  Point3D DeckPoint, SheerPoint, KeelPoint;
};

struct YakSpan {
  int Kind = 0;
  std::string Label;
  std::array<int, 5> Integers{};
  Point2D Start, End;
};

}  // namespace plankora
