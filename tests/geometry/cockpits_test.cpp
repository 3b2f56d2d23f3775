#include "geometry/cockpits.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include <string>
#include <vector>

#include "feature_hulls.h"
#include "geometry/chines.h"
#include "geometry/floaters.h"
#include "hydrostatics/calculations.h"
#include "model/designfile.h"

namespace plankora {
namespace {

using namespace plankora::testing;

constexpr double L = 200;

// A rim of eight vertices: entry 2 the front point, entry 8 the aft point.
void AddCockpit(Design& d, double aftX, double aftToCG, double length, double width = 20) {
  Cockpit& c = d.Cockpits[++d.NumCockpits];
  const double xs[] = {aftX - 0.06, aftX - 0.12, aftX - 0.11, aftX - 0.09, aftX - 0.05, aftX - 0.03,
                       aftX - 0.01, aftX};
  c.RimVertices = {0};
  for (double x : xs) c.RimVertices.push_back(AddVertex(d, Pt(x, 0.15, 0.04)));
  c.NumRimVertices = 8;
  c.AftToCG = aftToCG;
  c.Length = length;
  c.Width = width;
}

Design Hull(double draft = 3, double lcb = 100) {
  Design d;
  d.LengthScale = L;
  d.Hydro.Draft = draft;
  d.Hydro.LCBPosition = lcb;
  d.Hydro.LCBFound = true;
  return d;
}

double X(const Design& d, int cockpit, int entry) {
  return d.Vertices[d.Cockpits[cockpit].RimVertices[entry]].Position.X;
}

// Centre of gravity of a paddler as the rim shows it.
double CG(const Design& d, int cockpit) { return X(d, cockpit, 8) - d.Cockpits[cockpit].AftToCG / L; }

TEST(PositionCockpits, OneCockpitOverTheCentreOfBuoyancy) {
  Design d = Hull(3, 110);
  AddCockpit(d, 0.3, 12, 30);
  std::vector<double> before;
  for (int i = 1; i <= 8; ++i) before.push_back(X(d, 1, i));
  PositionCockpits(d);
  EXPECT_NEAR(X(d, 1, 8), (110 + 12) / L, 1e-12);
  EXPECT_NEAR(X(d, 1, 2), X(d, 1, 8) - 30 / L, 1e-12);
  EXPECT_NEAR(X(d, 1, 3) - X(d, 1, 2), before[2] - before[1], 1e-12) << "entry 3 keeps its offset from 2";
  EXPECT_NEAR(d.Cockpits[1].CGX, 110 / L, 1e-12);
  const double shift = X(d, 1, 8) - before[7];
  for (int i : {1, 4, 5, 6, 7}) EXPECT_NEAR(X(d, 1, i) - before[i - 1], shift, 1e-12) << "entry " << i;
  EXPECT_EQ(d.Vertices[d.Cockpits[1].RimVertices[4]].Position.Y, 0.15);
  EXPECT_EQ(d.Vertices[d.Cockpits[1].RimVertices[4]].Position.Z, 0.04);
}

TEST(PositionCockpits, TwoPaddlersBalanceAtTheCentreOfBuoyancy) {
  struct Row {
    double w1, w2;
  } rows[] = {{100, 100}, {150, 50}, {80, 0}, {0, 80}, {220.5, 170.25}};
  for (const Row& r : rows) {
    Design d = Hull(4, 96);
    AddCockpit(d, 0.35, 10, 32);
    AddCockpit(d, 0.7, 14, 28);
    d.Cockpits[1].DistanceBetweenCockpits = 40;
    d.PaddlerWeights[1] = r.w1;
    d.PaddlerWeights[2] = r.w2;
    PositionCockpits(d);
    const double cg1 = CG(d, 1), cg2 = CG(d, 2);
    EXPECT_NEAR((r.w1 * cg1 + r.w2 * cg2) / (r.w1 + r.w2), 96 / L, 1e-12) << r.w1 << "/" << r.w2;
    EXPECT_NEAR(cg2 - cg1, 40 / L, 1e-12) << r.w1 << "/" << r.w2;
    EXPECT_NEAR(X(d, 1, 8) - X(d, 1, 2), 32 / L, 1e-12);
    EXPECT_NEAR(X(d, 2, 8) - X(d, 2, 2), 28 / L, 1e-12);
  }
}

TEST(PositionCockpits, RunningTwiceChangesNothingMore) {
  Design d = Hull(3, 90);
  AddCockpit(d, 0.3, 12, 30);
  AddCockpit(d, 0.6, 12, 30);
  d.Cockpits[1].DistanceBetweenCockpits = 36;
  d.PaddlerWeights[1] = 170;
  d.PaddlerWeights[2] = 120;
  PositionCockpits(d);
  std::vector<Point3D> once;
  for (const Vertex& v : d.Vertices) once.push_back(v.Position);
  PositionCockpits(d);
  for (size_t i = 1; i < once.size(); ++i) EXPECT_NEAR(d.Vertices[i].Position.X, once[i].X, 1e-14) << i;
}

TEST(PositionCockpits, LeftInPlaceWhenTheyCannotBePositioned) {
  struct Row {
    const char* what;
    double draft;
    int cockpits;
    double w1, w2;
    int rimLength;
  } rows[] = {
      {"no draft", 0, 1, 100, 100, 8},
      {"negative draft", -1, 2, 100, 100, 8},
      {"no cockpit", 3, 0, 100, 100, 8},
      {"three cockpits", 3, 3, 100, 100, 8},
      {"paddler weights adding up to 0", 3, 2, 0, 0, 8},
      {"short rim", 3, 1, 100, 100, 5},
  };
  for (const Row& r : rows) {
    Design d = Hull(r.draft, 100);
    for (int k = 0; k < r.cockpits; ++k) AddCockpit(d, 0.3 + 0.2 * k, 12, 30);
    if (r.cockpits > 0 && r.rimLength < 8) {
      d.Cockpits[1].NumRimVertices = r.rimLength;
      d.Cockpits[1].RimVertices.resize(r.rimLength + 1);
    }
    d.Cockpits[1].DistanceBetweenCockpits = 40;
    d.PaddlerWeights[1] = r.w1;
    d.PaddlerWeights[2] = r.w2;
    // A floater that is off its chine place gets placed all the same.
    const TwoSegmentChine c = AddTwoSegmentChine(d);
    const Point3D on = SegmentAt(d, c.segments[1], 0.5);
    const int f = AddVertex(d, on);
    AddFloater(d, f, c.chine);
    FloaterSegmentIDs(d);
    d.Vertices[f].Position.Y = 5;

    std::vector<Point3D> before;
    for (const Vertex& v : d.Vertices) before.push_back(v.Position);
    PositionCockpits(d);
    for (int i = 1; i < f; ++i) {
      EXPECT_EQ(d.Vertices[i].Position.X, before[i].X) << r.what << " vertex " << i;
      EXPECT_FALSE(std::isnan(d.Vertices[i].Position.X)) << r.what;
    }
    EXPECT_NEAR(d.Vertices[f].Position.Y, on.Y, 1e-9) << r.what << ": floaters are placed again";
  }
}

TEST(PositionCockpits, RimNamingMissingVerticesIsLeftAlone) {
  Design d = Hull(3, 100);
  AddCockpit(d, 0.3, 12, 30);
  d.Cockpits[1].RimVertices[5] = 4000;
  const double aft = X(d, 1, 8);
  PositionCockpits(d);
  EXPECT_EQ(X(d, 1, 8), aft);
}

// Sizes and weights that would carry a rim beyond what a design file holds (a
// coordinate of at most 1000 hull lengths): the placement is refused whole,
// whatever door asked for it, and the rims stay where they were. Next to the
// bound, on its storable side, the cockpits are placed.
TEST(PositionCockpits, APlacementBeyondWhatAFileHoldsIsRefused) {
  struct Row {
    const char* what;
    int cockpits;
    double aftToCG, length, distance, w1, w2;
    CockpitPlacement expected;
  } rows[] = {
      {"aft to CG 1e6 in", 1, 1e6, 30, 40, 190, 190, CockpitPlacement::Refused},
      {"aft to CG -1e6 in", 1, -1e6, 30, 40, 190, 190, CockpitPlacement::Refused},
      // (100 + 201000) / 200 = 1005.5 hull lengths; 199000 gives 995.5.
      {"aft to CG just beyond", 1, 201000, 30, 40, 190, 190, CockpitPlacement::Refused},
      {"aft to CG just within", 1, 199000, 30, 40, 190, 190, CockpitPlacement::Placed},
      // The aft point at 1000 hull lengths, what a file holds, and 1000.0001.
      {"aft point on the bound", 1, 199900, 30, 40, 190, 190, CockpitPlacement::Placed},
      {"aft point a step past the bound", 1, 199900.02, 30, 40, 190, 190, CockpitPlacement::Refused},
      {"cockpit length -1e6 in", 1, 12, -1e6, 40, 190, 190, CockpitPlacement::Refused},
      {"distance between cockpits 1e6 in", 2, 12, 30, 1e6, 190, 190, CockpitPlacement::Refused},
      {"paddler weights adding up to 0.01 lb", 2, 12, 30, 40, 190, -189.99, CockpitPlacement::Refused},
      {"ordinary tandem", 2, 12, 30, 40, 190, 150, CockpitPlacement::Placed},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    Design d = Hull(3, 100);
    for (int k = 0; k < r.cockpits; ++k) AddCockpit(d, 0.3 + 0.3 * k, r.aftToCG, r.length);
    d.Cockpits[1].DistanceBetweenCockpits = r.distance;
    d.PaddlerWeights[1] = r.w1;
    d.PaddlerWeights[2] = r.w2;
    const Design before = d;
    EXPECT_EQ(CockpitPlacementFits(d), r.expected == CockpitPlacement::Placed);
    EXPECT_EQ(PositionCockpits(d), r.expected);
    bool moved = false;
    for (size_t i = 1; i < d.Vertices.size(); ++i) {
      const Point3D& p = d.Vertices[i].Position;
      EXPECT_TRUE(StorableHullCoordinate(p.X)) << "vertex " << i << " at " << p.X;
      moved = moved || p.X != before.Vertices[i].Position.X;
    }
    EXPECT_EQ(moved, r.expected == CockpitPlacement::Placed);
  }
}

// The windows ask before they take a value, whatever the water: with no
// draft nothing is placed, but the sizes that could not be are told all the same.
TEST(PositionCockpits, WhetherTheyFitIsToldWithoutADraft) {
  Design d = Hull(0, 0);
  AddCockpit(d, 0.3, 1e6, 30);
  EXPECT_FALSE(CockpitPlacementFits(d));
  EXPECT_EQ(PositionCockpits(d), CockpitPlacement::NotPlaced);
  d.Cockpits[1].AftToCG = 12;
  EXPECT_TRUE(CockpitPlacementFits(d));
  EXPECT_EQ(PositionCockpits(d), CockpitPlacement::NotPlaced) << "with no draft nothing is placed";
}

// Designs with rim points held on the sheer, as File > Open leaves them and
// computed once.
Design Opened(const char* fixture, const std::function<void(Design&)>& change = {}) {
  Design d;
  EXPECT_TRUE(ReadDesign(std::string(PLANKORA_FIXTURES) + "/" + fixture, d).ok()) << fixture;
  if (change) change(d);
  PlaceOpenedDesign(d);
  d.DesignOpen = -1;
  GetCalculations(d);
  return d;
}

int Rim(const Design& d, int cockpit, int entry) { return d.Cockpits[cockpit].RimVertices[entry]; }

// Floater k holds vertex v on chine `chine`.
void Hold(Design& d, int k, int v, int chine) {
  d.Floaters.resize(std::max<size_t>(d.Floaters.size(), k + 1));
  d.Floaters[k].VertexId = v;
  d.Floaters[k].ChineIndex = chine;
  d.NumFloaters = std::max(d.NumFloaters, k);
}

std::vector<Point3D> Positions(const Design& d) {
  std::vector<Point3D> p;
  for (const Vertex& v : d.Vertices) p.push_back(v.Position);
  return p;
}

// A rim whose points are held on the sheer travels whole with the paddlers'
// centre of gravity to the centre of buoyancy, its held points on the sheer;
// placed again with the same hydrostatics it stays where it is, however often.
// full.pko holds its rim's front and aft points on the sheer (chine 1),
// tandem.pko both rims' front and aft points.
TEST(PositionCockpits, ARimHeldOnAChineSettlesAtTheFirstPlacement) {
  struct Row {
    const char* what;
    const char* fixture;
    std::function<void(Design&)> change;
    bool offRimHandle;  // a handle of rim entry 5 that is no rim point
  } rows[] = {
      {"front and aft", "full.pko", {}, false},
      {"aft only", "full.pko", [](Design& d) { d.Floaters.erase(d.Floaters.begin() + 1), d.NumFloaters = 1; }, false},
      {"front only", "full.pko", [](Design& d) { d.Floaters.resize(2), d.NumFloaters = 1; }, false},
      {"middle", "full.pko",
       [](Design& d) {
         d.Floaters.resize(1), d.NumFloaters = 0;
         Hold(d, 1, Rim(d, 1, 5), 1);
       },
       false},
      {"middle, with a handle off the rim", "full.pko",
       [](Design& d) {
         d.Floaters.resize(1), d.NumFloaters = 0;
         Hold(d, 1, Rim(d, 1, 5), 1);
         Point3D at = d.Vertices[Rim(d, 1, 5)].Position;
         at.X += 0.02;
         testing::AddVertex(d, at, Rim(d, 1, 5));
       },
       true},
      {"front point held by two floaters", "full.pko", [](Design& d) { Hold(d, 3, Rim(d, 1, 2), 1); }, false},
      {"two cockpits", "tandem.pko", {}, false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    Design d = Opened(r.fixture, r.change);
    const double L = d.LengthScale, lcb = d.Hydro.LCBPosition / L;
    const std::vector<Point3D> opened = Positions(d);
    const int handle = r.offRimHandle ? d.NumVertices : 0;
    std::vector<Point3D> first;
    for (int pass = 1; pass <= 10; ++pass) {
      SCOPED_TRACE("placement " + std::to_string(pass));
      ASSERT_EQ(PositionCockpits(d), CockpitPlacement::Placed);
      if (pass == 1) first = Positions(d);
      for (size_t v = 1; v < first.size(); ++v) {
        EXPECT_NEAR(d.Vertices[v].Position.X, first[v].X, 1e-12) << "vertex " << v;
        EXPECT_NEAR(d.Vertices[v].Position.Y, first[v].Y, 1e-12) << "vertex " << v;
        EXPECT_NEAR(d.Vertices[v].Position.Z, first[v].Z, 1e-12) << "vertex " << v;
      }
      for (int c = 1; c <= d.NumCockpits; ++c) {
        // Every rim point but the front (2) and its neighbour (3) moved as far as the aft point.
        const double shift = X(d, c, 8) - opened[Rim(d, c, 8)].X;
        for (int i : {1, 4, 5, 6, 7})
          EXPECT_NEAR(X(d, c, i) - opened[Rim(d, c, i)].X, shift, 1e-12) << "cockpit " << c << " entry " << i;
        EXPECT_NEAR(X(d, c, 8) - X(d, c, 2), d.Cockpits[c].Length / L, 1e-12) << "cockpit " << c;
      }
      if (d.NumCockpits == 1) {
        EXPECT_NEAR(X(d, 1, 8) - d.Cockpits[1].AftToCG / L, lcb, 1e-12);
      } else {
        const double w1 = d.PaddlerWeights[1], w2 = d.PaddlerWeights[2];
        const double cg1 = X(d, 1, 8) - d.Cockpits[1].AftToCG / L, cg2 = X(d, 2, 8) - d.Cockpits[2].AftToCG / L;
        EXPECT_NEAR((w1 * cg1 + w2 * cg2) / (w1 + w2), lcb, 1e-12);
        EXPECT_NEAR(cg2 - cg1, d.Cockpits[1].DistanceBetweenCockpits / L, 1e-12);
      }
      for (int k = 1; k <= d.NumFloaters; ++k) {
        const Point3D at = d.Vertices[d.Floaters[k].VertexId].Position;
        const Point3D on = IntersectChineAtX(d, d.Chines[d.Floaters[k].ChineIndex], at.X);
        EXPECT_NEAR(at.Y, on.Y, 1e-12) << "floater " << k << " is on its chine";
        EXPECT_NEAR(at.Z, on.Z, 1e-12) << "floater " << k << " is on its chine";
        // Each floater of the vertex holds it there, not only the last.
        Design alone = d;
        PositionFloater(alone, k);
        EXPECT_NEAR(alone.Vertices[d.Floaters[k].VertexId].Position.X, at.X, 1e-12) << "floater " << k;
      }
      if (handle) {
        const Point3D &h = d.Vertices[handle].Position, &a = d.Vertices[Rim(d, 1, 5)].Position;
        const Point3D &h0 = opened[handle], &a0 = opened[Rim(d, 1, 5)];
        EXPECT_NEAR(h.X - a.X, h0.X - a0.X, 1e-12) << "the handle keeps its offset";
        EXPECT_NEAR(h.Y - a.Y, h0.Y - a0.Y, 1e-12) << "the handle keeps its offset";
        EXPECT_NEAR(h.Z - a.Z, h0.Z - a0.Z, 1e-12) << "the handle keeps its offset";
      }
    }
    // Save stores the placed rims, and the design opened again places them where they are.
    ASSERT_TRUE(CheckStorable(d, SaveFormFor(d)).ok());
    Design back;
    ASSERT_TRUE(ReadDesignText(WriteDesignText(d, SaveFormFor(d)), back).ok());
    PlaceOpenedDesign(back);
    back.Hydro = d.Hydro;
    ASSERT_EQ(PositionCockpits(back), CockpitPlacement::Placed);
    for (size_t v = 1; v < first.size(); ++v) {
      EXPECT_NEAR(back.Vertices[v].Position.X, first[v].X, 1e-12) << "vertex " << v;
      EXPECT_NEAR(back.Vertices[v].Position.Y, first[v].Y, 1e-12) << "vertex " << v;
    }
  }
}

// Where the deck's lines meet the rim, the rim points are held on the rim's
// own pieces (small-kayak-1.5.pko, as the wizard makes them): such a point
// keeps its place on its piece and follows it when the front moves with a
// new cockpit length, as floaters follow their chines.
TEST(PositionCockpits, APointHeldOnAPieceOfTheRimFollowsThatPiece) {
  Design d = Opened("yak/small-kayak-1.5.pko");
  ASSERT_EQ(PositionCockpits(d), CockpitPlacement::Placed);
  d.Cockpits[1].Length -= 4;
  const std::vector<Floater> places = d.Floaters;
  ASSERT_EQ(PositionCockpits(d), CockpitPlacement::Placed);
  int onRim = 0;
  for (size_t k = 1; k < places.size(); ++k) {
    const int v = places[k].VertexId;
    bool rimPoint = false;
    for (int i = 1; i <= d.Cockpits[1].NumRimVertices; ++i) rimPoint = rimPoint || Rim(d, 1, i) == v;
    if (!rimPoint) continue;
    ++onRim;
    SCOPED_TRACE("floater " + std::to_string(k));
    EXPECT_EQ(d.Floaters[k].Segment.ProfileSegment, places[k].Segment.ProfileSegment);
    EXPECT_EQ(d.Floaters[k].Segment.ProfileT, places[k].Segment.ProfileT);
    const Point3D on = SegmentAt(d, places[k].Segment.ProfileSegment, places[k].Segment.ProfileT);
    EXPECT_NEAR(d.Vertices[v].Position.X, on.X, 1e-12);
    EXPECT_NEAR(d.Vertices[v].Position.Z, on.Z, 1e-12);
  }
  EXPECT_EQ(onRim, 4);
}

// A placement that cannot be carried out whole leaves every vertex and every
// floater's place on its chine as they were, so that the floaters still
// follow their chines: sizes beyond what a file holds, a rim point held on
// the sheer carried past the sheer's ends (a centre of buoyancy at the bow),
// and two rims sharing a vertex, which would pull it two ways at every
// placement. With no draft the chine is not judged: nothing is placed.
TEST(PositionCockpits, APlacementThatCannotBeCarriedOutWholeChangesNothing) {
  struct Row {
    const char* what;
    const char* fixture;
    std::function<void(Design&)> change;
    CockpitRefusal why;
  } rows[] = {
      {"beyond what a file holds", "full.pko", [](Design& d) { d.Cockpits[1].AftToCG = 1e6; },
       CockpitRefusal::BeyondAFile},
      {"past the sheer's bow end", "full.pko", [](Design& d) { d.Hydro.LCBPosition = 0; },
       CockpitRefusal::PastAChineEnd},
      {"past the sheer's stern end", "full.pko", [](Design& d) { d.Cockpits[1].AftToCG = 500; },
       CockpitRefusal::PastAChineEnd},
      {"two rims past the sheer's ends", "tandem.pko",
       [](Design& d) { d.Cockpits[1].DistanceBetweenCockpits = 200; }, CockpitRefusal::PastAChineEnd},
      {"rims sharing a vertex", "tandem.pko",
       [](Design& d) { d.Cockpits[2].RimVertices[5] = d.Cockpits[1].RimVertices[5]; },
       CockpitRefusal::SharedRimVertex},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    Design d = Opened(r.fixture);
    r.change(d);
    const std::vector<Point3D> before = Positions(d);
    const std::vector<Floater> places = d.Floaters;
    EXPECT_EQ(CockpitPlacementRefusal(d), r.why);
    EXPECT_FALSE(CockpitPlacementFits(d));
    if (r.why == CockpitRefusal::SharedRimVertex) {
      EXPECT_EQ(SharedRimVertex(d), d.Cockpits[1].RimVertices[5]);
    }
    EXPECT_EQ(PositionCockpits(d), CockpitPlacement::Refused);
    for (size_t v = 1; v < before.size(); ++v) {
      EXPECT_EQ(d.Vertices[v].Position.X, before[v].X) << "vertex " << v;
      EXPECT_EQ(d.Vertices[v].Position.Y, before[v].Y) << "vertex " << v;
    }
    for (size_t k = 1; k < places.size(); ++k) {
      EXPECT_EQ(d.Floaters[k].Segment.ProfileSegment, places[k].Segment.ProfileSegment) << "floater " << k;
      EXPECT_EQ(d.Floaters[k].Segment.ProfileT, places[k].Segment.ProfileT) << "floater " << k;
    }
    if (r.why == CockpitRefusal::PastAChineEnd) {
      Design unfound = d;
      unfound.Hydro.LCBFound = false;
      EXPECT_EQ(CockpitPlacementRefusal(unfound), CockpitRefusal::None) << "the chine waits for a centre";
      EXPECT_EQ(PositionCockpits(unfound), CockpitPlacement::NotPlaced);
      d.Hydro.Draft = 0;
      EXPECT_EQ(CockpitPlacementRefusal(d), CockpitRefusal::None) << "the chine waits for a draft";
      EXPECT_EQ(PositionCockpits(d), CockpitPlacement::NotPlaced);
    }
  }
}

// The centre sweep finds no centre of buoyancy when the water stands near or
// over the hull's top (the partly wet stations hold less than half the wet
// volume): the cockpits wait, as with no draft, instead of going to the
// reset value 0 at the bow or being refused for a value not at fault. With
// the water down again the centre is found and they are placed over it.
TEST(PositionCockpits, NothingIsPlacedOverACentreOfBuoyancyThatWasNotFound) {
  struct Row {
    const char* what;
    const char* fixture;
    double level;  // NaN: over the hull's top
  } rows[] = {
      {"a rim held on the sheer, the water just under the top", "full.pko", 15.5},
      {"a rim held on the sheer, the water over the top", "full.pko", NAN},
      {"a rim without floaters, the water over the top", "joints.pko", NAN},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    Design d = Opened(r.fixture);
    ASSERT_TRUE(d.Hydro.LCBFound);
    const double level = d.WaterLevel;
    d.WaterLevel = std::isnan(r.level) ? d.Hydro.HullTop + 2 : r.level;
    GetCalculations(d);
    ASSERT_GT(d.Hydro.Draft, 0);
    ASSERT_FALSE(d.Hydro.LCBFound);
    const std::vector<Point3D> before = Positions(d);
    EXPECT_EQ(CockpitPlacementRefusal(d), CockpitRefusal::None);
    EXPECT_EQ(PositionCockpits(d), CockpitPlacement::NotPlaced);
    CalculationOptions autoPlaced;
    autoPlaced.AutoPositionCockpit = true;
    GetCalculations(d, autoPlaced);
    for (size_t v = 1; v < before.size(); ++v) {
      EXPECT_EQ(d.Vertices[v].Position.X, before[v].X) << "vertex " << v;
      EXPECT_EQ(d.Vertices[v].Position.Y, before[v].Y) << "vertex " << v;
    }

    d.WaterLevel = level;
    GetCalculations(d);
    ASSERT_TRUE(d.Hydro.LCBFound);
    EXPECT_EQ(PositionCockpits(d), CockpitPlacement::Placed);
    ASSERT_EQ(d.NumCockpits, 1);
    EXPECT_NEAR(X(d, 1, 8) - d.Cockpits[1].AftToCG / d.LengthScale, d.Hydro.LCBPosition / d.LengthScale, 1e-12);
  }
}

}  // namespace
}  // namespace plankora
