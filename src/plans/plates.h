// Plates: the developed panels cut into pieces at their puzzle joints, each
// with a mirror-image twin, placed and turned on the plans sheet.
//
// Plates are numbered panel by panel and, within a panel, from its start
// along its joint list. A plate's outline lies in its own frame: its first
// top point is the origin (its handle on the sheet at Position), and the
// stored points carry its turn. At a joint each of the two plates gives up
// the half gap h(t) (0.5 / 2^PuzzleJointGapExponent inch, tapering to 0 at
// the joint's ends), so the cut leaves a gap of 2h(t).
//
// The panel development calls one of the two builders last: createPlateMeshes
// when RebuildPlates asked for a fresh layout, updatePlateMeshes otherwise.
// Before cutting, every panel's joint list is checked (joint numbers in
// range, indices within the developed lines, not running backwards); a
// faulty joint is left out of the cut and reported once.
#pragma once

#include <cmath>
#include <string>

#include "model/design.h"

namespace plankora {

// What a build did: whether the plates were laid out afresh, and the message
// about a joint that could not be cut (empty when every joint was cut).
struct PlateBuild {
  bool Created = false;
  std::string Message;
};

// Builds Plates and MirrorPlates afresh in the default layout (plates at
// (15, 10 i), mirrored plates at (25, 10 i)), pins every joint's ends to its
// panel's developed lines and cuts the joints. Each plate lies as developed
// and takes the angle its top chord has there (between -pi and pi), so the
// next refresh leaves it as it is.
PlateBuild createPlateMeshes(Design& d);
// Cuts the plates again while each keeps its Position, Angle and Selected,
// then turns each to its Angle. A plate set that does not match the joint
// lists (count or array size) is built afresh instead.
PlateBuild updatePlateMeshes(Design& d);

// Turns plate i (mirrored plate i) about its first top point so that its top
// chord points from its Position toward the mouse (MouseX, MouseY), and
// stores that bearing (clockwise, radians) in its Angle.
void RotatePlate(Design& d, int i);
void RotateMirrorPlate(Design& d, int i);
// Turns plate i (mirrored plate i) so that its top chord points along
// (cos a, -sin a) and stores a in its Angle (the chord's present direction
// is taken in full precision, so turning to the angle a plate already has
// changes nothing but rounding). A plate whose top chord has no
// length takes the chord to its farthest outline point instead; a record
// without top points is left alone.
void RotatePlateTo(Design& d, int i, double a);
void RotateMirrorPlateTo(Design& d, int i, double a);

// The half gap at parameter t of segment j of a joint of n segments.
double JointHalfGapAt(int gapExponent, int n, int j, double t);

// The most samples one cut takes (1000 inches of joint at 0.01 inch), and
// the most all cuts of one plate build take together. A joint on a real
// panel stays far below either; the bounds keep a damaged joint (a handle
// thousands of inches away) from taking the program's memory and time.
constexpr long long kMaxCutSamples = 100000;
constexpr long long kMaxPlateBuildSamples = 2000000;
// A joint's cut in the developed panel's frame: the start cut (bottom end
// to top end) or the end cut (top end to bottom end), each point displaced
// by the half gap into its own plate. Measures the segments (their Length).
// About one sample per 0.01 inch of curve; when the segments together would
// take more than maxSamples, every segment's count is scaled down alike (at
// least one step each), so the samples spread wider along the curve.
std::vector<Point3D> JointCut(PuzzleJoint& joint, bool startCut, int gapExponent,
                              long long maxSamples = kMaxCutSamples);

// Where a joint's control points may lie for it to be cut: its developed
// panel's outline box grown on every side by four times the box's diagonal.
// A curve that lies on the panel keeps its handles far within this; a point
// outside it (or not a finite number) belongs to a damaged joint.
// (Z, which the cut carries along, within the growth of 0.)
struct JointReach {
  bool Ok = false;  // false: the panel has no developed outline
  double MinX = 0, MinY = 0, MaxX = 0, MaxY = 0, MaxZ = 0;
  bool Holds(const Point3D& p) const {
    return Ok && p.X >= MinX && p.X <= MaxX && p.Y >= MinY && p.Y <= MaxY && std::abs(p.Z) <= MaxZ;
  }
};
JointReach JointReachOf(const DevelopedPanel& panel);
// Every control point that the cut keeps lies within the reach: the joint's
// two ends are pinned to the panel before the cut, and so are the end
// handles of a new (flagged) joint, so those are not asked.
bool JointWithinReach(const PuzzleJoint& joint, const JointReach& reach);

}  // namespace plankora
