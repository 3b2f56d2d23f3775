// The full fixture design through the recompute run's chain, then each view
// probed where its marks belong.
#include <gtest/gtest.h>

#include <QWidget>
#include <cmath>

#include "geometry/chines.h"
#include "geometry/sections.h"
#include "hydrostatics/calculations.h"
#include "model/designfile.h"
#include "platform/PictureBox.h"
#include "views/colour.h"
#include "views/ui/ViewDrawers.h"

using namespace plankora;

namespace {

bool NearColour(PictureBox& pic, double x, double y, int colour, int reach = 1) {
  const QPoint p = pic.ToPixel(x, y);
  for (int dy = -reach; dy <= reach; ++dy)
    for (int dx = -reach; dx <= reach; ++dx)
      if (pic.PixelColor(p.x() + dx, p.y() + dy) == colour) return true;
  return false;
}

struct Full {
  Design d;
  PictureBox side, top, bottom;
  QWidget stations;
  PictureBox* front = new PictureBox(&stations);
  PictureBox* section = new PictureBox(&stations);
  ViewSwitches sw;
  Full() {
    std::string error;
    EXPECT_TRUE(ReadDesignFile(std::string(PLANKORA_FIXTURES) + "/full.pko", d, &error)) << error;
    d.DesignOpen = -1;
    for (PictureBox* p : {&side, &top, &bottom}) {
      p->resize(1000, 320);
      p->SetScreenWidthPixels(1920);
    }
    stations.resize(700, 320);
  }
  // Timer1's run: calculations, sections, the four drawings.
  bool Run() {
    GetCalculations(d);
    makesections(d);
    bool ok = views::drawTOPVIEWSCREEN(d, top, sw);
    ok &= views::drawRIGHTVIEWscreen(d, side, sw);
    ok &= views::drawBOTTOMVIEWSCREEN(d, bottom, sw);
    ok &= views::drawSECTIONscreens(d, stations, *front, *section, sw, [this](double x) { maketsection(d, x); });
    return ok;
  }
};

}  // namespace

TEST(FixtureViews, KeelSheerAndStationLandWhereTheModelPutsThem) {
  Full f;
  f.sw.Midship = false;
  ASSERT_TRUE(f.Run());
  // A second run: the views are fitted to the beam the first painting left.
  ASSERT_TRUE(f.Run());
  Design& d = f.d;
  const double S = d.LengthScale;
  EXPECT_GT(d.BOA, 0);
  for (double x : {0.3, 0.5, 0.7}) {
    SCOPED_TRACE(x);
    const Point3D keel = IntersectChineAtX(d, d.Chines[d.NumChines], x);
    // The curves are drawn as chords: their pixels may stand one off the curve.
    EXPECT_TRUE(NearColour(f.side, keel.X * S, keel.Y * S, RGB(0, 0, 0), 2));
    const Point3D sheer = IntersectChineAtX(d, d.Chines[1], x);
    EXPECT_TRUE(NearColour(f.top, sheer.X * S, sheer.Z * S, RGB(0, 0, 0), 2));
    EXPECT_TRUE(NearColour(f.top, sheer.X * S, -sheer.Z * S, RGB(0, 0, 0), 2));
  }
  // The beam is twice the widest half-breadth traced: no sheer point lies outside.
  for (int i = 0; i <= d.NumStations; ++i)
    for (int j = 1; j <= d.NumChines; ++j) EXPECT_LE(2 * d.Stations[i].Points[j].Z * S, d.BOA + 0.05);
}

TEST(FixtureViews, CurrentStationIsOutlinedInRedInTheBodyPlan) {
  Full f;
  ASSERT_TRUE(f.Run());
  Design& d = f.d;
  // Make the widest station current: its outline stays visible around the others.
  int widest = 0;
  for (int i = 0; i <= d.NumStations; ++i)
    if (d.Stations[i].Points[d.GunnelChine].Z > d.Stations[widest].Points[d.GunnelChine].Z) widest = i;
  d.CurrentStationSection = d.Stations[widest];
  ASSERT_TRUE(f.Run());
  ASSERT_EQ(d.CurrentStation, widest);
  ASSERT_GT(widest, 0);
  const Point3D g = d.Stations[widest].Points[d.GunnelChine];
  const double S = d.LengthScale;
  const int red = RGB(255, 0, 0);
  // The widest station lies in both passes when it is in the middle half.
  EXPECT_TRUE(NearColour(*f.front, -g.Z * S, g.Y * S, red, 2));
  EXPECT_TRUE(NearColour(*f.front, g.Z * S, g.Y * S, red, 2));
  // The section picture shows the same station's outline, halfway along
  // its lowest panel.
  const Point3D a = d.CurrentStationSection.Points[d.NumChines - 1];
  const Point3D b = d.CurrentStationSection.Points[d.NumChines];
  EXPECT_TRUE(NearColour(*f.section, (a.Z + b.Z) / 2 * S, (a.Y + b.Y) / 2 * S, RGB(0, 0, 0), 1));
}

TEST(FixtureViews, WaterlineOutlineAndCentreLines) {
  Full f;
  f.sw.WaterLine = true;
  f.sw.LCBVisible = true;
  ASSERT_TRUE(f.Run());
  Design& d = f.d;
  ASSERT_GT(d.Hydro.LCBPosition, 0);
  // The LCB line crosses the whole side view: probe well above the hull.
  int lcb = 0;
  const ViewState& s = d.SideViewState;
  for (double y = s.ExtentY.Bottom; y < s.ExtentY.Top; y += 0.1) lcb += NearColour(f.side, d.Hydro.LCBPosition, y, RGB(225, 0, 0));
  EXPECT_GT(lcb, 10);
  // The water line shows in the bottom view where it crosses below the gunnel.
  const auto& w = d.Hydro.BottomWaterline;
  int k = 501;
  ASSERT_GT(w[k], 0);
  EXPECT_TRUE(NearColour(f.bottom, k / 1000.0 * d.LengthScale, w[k], RGB(255, 0, 0), 2));
}
