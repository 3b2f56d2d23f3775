// Hulls for the development tests: small panels whose flat shapes are known
// in closed form, and the shipped templates and fixture designs.
#pragma once

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "../geometry/test_hulls.h"
#include "geometry/floaters.h"
#include "geometry/sections.h"
#include "geometry/transoms.h"
#include "model/designfile.h"
#include "model/newdesign.h"

namespace plankora::planshulls {

using testhulls::AddChine;
using testhulls::AddPanel;
using testhulls::AddSegment;
using testhulls::AddVertex;
using testhulls::P;

inline const std::filesystem::path kFixtures = PLANKORA_FIXTURES;
inline const std::filesystem::path kData = kFixtures.parent_path().parent_path() / "data";

inline Design Blank(double length, int stations) {
  Design d;
  d.DesignOpen = -1;
  d.LengthScale = length;
  d.LengthScaleSquared = length * length;
  d.LengthScaleCubed = length * length * length;
  d.NumStations = stations;
  d.GunnelChine = 1;
  d.StitchLength = 0;
  return d;
}

// One curved chine from (0, y(z0), z0) to (1, y(z0), z0) whose handles bow
// out to z1; every Y is a * Z + c, so the chine lies in that plane.
inline int PlaneChine(Design& d, double a, double c, double z0, double z1, int* first, int* last) {
  auto at = [&](double x, double z) { return P(x, a * z + c, z); };
  *first = AddVertex(d, at(0, z0));
  *last = AddVertex(d, at(1, z0));
  return AddChine(d, {AddSegment(d, *first, at(0.3, z1), at(0.7, z1), *last)});
}

// A lens-shaped panel lying in the tilted plane Y = 0.6 Z: two chines that
// meet at both ends, bowing out to half-breadths 0.05 and 0.02. 150 inches.
inline Design PlanarPanel(int stations = 20) {
  Design d = Blank(150, stations);
  int a1, b1, a2, b2;
  PlaneChine(d, 0.6, 0, 0, 0.05, &a1, &b1);
  PlaneChine(d, 0.6, 0, 0, 0.02, &a2, &b2);
  d.EndVertices = {0, a1, b1};
  AddPanel(d, 1, a1, b1);
  makesections(d);
  return d;
}

// A vertical side panel on a plan curve: the top chine at height 0.08 and
// the bottom chine at height 0 over the same curve from half-breadth 0.01
// at the ends to 0.06 between them. 200 inches long, so the panel is 16
// inches wide everywhere and its chines are rulings apart.
inline Design CylinderPanel(int stations = 30) {
  Design d = Blank(200, stations);
  int a1, b1, a2, b2;
  PlaneChine(d, 0, 0.08, 0.01, 0.06, &a1, &b1);
  // The bottom chine at height 0: the same plan curve.
  PlaneChine(d, 0, 0, 0.01, 0.06, &a2, &b2);
  d.EndVertices = {0, a1, b1};
  AddPanel(d, 1, a1, b1);
  makesections(d);
  return d;
}

// The New dialog's four templates (4, 6, 8 hull panels; two cockpits).
struct TemplateCase {
  std::string Name;
  bool Two;
  int Panels;
};
inline std::vector<TemplateCase> Templates() {
  return {{"nkpko22", false, 4}, {"nkpko32", false, 6}, {"nkpko42", false, 8}, {"ntpko", true, 6}};
}

inline bool BuildTemplate(const TemplateCase& c, Design& d) {
  NewDesignEntries e;
  e.TwoCockpits = c.Two;
  e.HullPanels = c.Panels;
  return BuildNewDesign(d, e, kData, {}).Built;
}

inline bool OpenFixture(const std::string& name, Design& d) {
  if (!ReadDesign(kFixtures / name, d).ok()) return false;
  d.DesignOpen = -1;
  d.CurveStep = 0.1;
  makesections(d);
  return true;
}

// A fixture as File > Open leaves it: a bow transom's vertices moved onto
// the transoms and the floaters placed before the sections are made. For a
// hull with transoms this moves chine ends by a rounding step, so stations
// at a pointed end find points repeated to within rounding.
inline bool OpenAsTheProgramDoes(const std::string& name, Design& d) {
  if (!OpenFixture(name, d)) return false;
  if (d.HasBowTransom == 1) RepositionTransomVertices(d);
  if (d.NumFloaters != 0) PositionFloaters(d);
  makesections(d);
  return true;
}

}  // namespace plankora::planshulls
