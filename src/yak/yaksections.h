// Cross-sections of the imported kayak and the height it gives to the
// vertices and segments tied to it.
//
// The imported curves live in design.Yak in millimetres, heights growing
// downward. Names there follow the design file's reader: YakSheerZCurve
// (points 1..7, two segments) holds the sheer's height along the hull and
// YakSheerCurve (points 1..10, three segments) the sheer's half-breadth in
// plan (in the points' Y); YakSpans[1..3] are the three straight deck
// lines (Kind = 1 joins a line to the one before it); YakDeck2HandleLength
// and YakDeckHandleLength are the fore and aft deck handle lengths and
// YakSpanHandle1..3 the deck lines' handle lengths. In a section control,
// ControlK holds the K-th breadth/height pair and ControlKPoint the K-th
// track of a table row or result handle.
#pragma once

#include "model/design.h"

namespace plankora {

// The whole section at a position (fraction of the imported hull's
// length): Points 1..7, all four pairs and tracks, deck, sheer and keel.
SectionControl YakSection(const Design& d, double position);
// The deck half: Points 1..4, pairs and tracks 3 and 4.
SectionControl YakDeckSection(const Design& d, double position);
// The hull half: Points 4..7, pairs and tracks 1 and 2.
SectionControl YakHullSection(const Design& d, double position);

// Height in design units of the imported section at x for the half-breadth
// z (design units): the deck half when curve is 1, the hull half otherwise;
// 0 when side is not 0, and 0 without an imported kayak or a length.
double YakCurveValue(const Design& d, double x, double z, int curve, int side);

// The K-th track (1 to 4) of a table row or section control.
inline Point3D& Track(SectionControl& s, int k) {
  switch (k) {
    case 1: return s.Control1Point;
    case 2: return s.Control2Point;
    case 3: return s.Control3Point;
    default: return s.Control4Point;
  }
}
inline const Point3D& Track(const SectionControl& s, int k) { return Track(const_cast<SectionControl&>(s), k); }
// The K-th breadth/height pair (1 to 4) of a section control.
inline Point2D& Pair(SectionControl& s, int k) {
  switch (k) {
    case 1: return s.Control1;
    case 2: return s.Control2;
    case 3: return s.Control3;
    default: return s.Control4;
  }
}

}  // namespace plankora
