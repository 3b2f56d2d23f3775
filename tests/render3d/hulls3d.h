// Small hulls built in code for the 3D view and its exports.
#pragma once

#include "../hydrostatics/hulls.h"
#include "geometry/sections.h"
#include "model/design.h"

namespace plankora::testhulls {

// A closed, decked, double-ended hull of length L, beam B and depth H
// (inches): four chines, each two straight lines from the bow point (X = 0,
// height H / 2, on the centre line) through the midship section to the stern
// point: 1 the deck ridge (H, 0), 2 the sheer (H, B / 2), 3 the bilge
// (0, B / 2), 4 the keel (0, 0). Panel 1 is the deck, 2 the side, 3 the
// bottom. Its volume is B H L / 3 (two pyramids on a B x H midship
// rectangle).
inline Design PointedHull(double L, double B, double H, int numStations = 100) {
  Design d;
  d.LengthScale = L;
  d.LengthScaleSquared = L * L;
  d.LengthScaleCubed = L * L * L;
  d.WaterLevel = H / 4;
  d.DesignOpen = -1;
  const double b = B / 2 / L, h = H / L, end = H / 2 / L;
  struct Row { double y, z; };
  std::vector<int> bows, sterns;
  for (Row r : {Row{h, 0}, Row{h, b}, Row{0, b}, Row{0, 0}}) {
    const int a = AddVertex(d, 0, end, 0);
    const int m = AddVertex(d, 0.5, r.y, r.z);
    const int e = AddVertex(d, 1, end, 0);
    AddChine(d, {AddStraightSegment(d, a, m), AddStraightSegment(d, m, e)});
    bows.push_back(a);
    sterns.push_back(e);
  }
  d.NumPanels = 3;
  d.NumDeckPanels = 1;
  d.Panels.resize(4);
  for (int p = 1; p <= 3; ++p) {
    d.Panels[p].TopChine = p;
    d.Panels[p].BottomChine = p + 1;
    d.Panels[p].IsHull = p == 1 ? 0 : 1;
  }
  d.PanelEnds[1] = {0, bows[0], bows[0], bows[0]};
  d.PanelEnds[2] = {0, sterns[0], sterns[0], sterns[0]};
  d.GunnelChine = 2;
  d.EndVertices = {0, bows[0], sterns[0]};
  d.BOA = B;
  d.NumStations = numStations;
  makesections(d);
  return d;
}

}  // namespace plankora::testhulls
