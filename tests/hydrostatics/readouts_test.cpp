// The Data window's read-outs: each figure rounded to its own number of
// decimals, then its unit. The wet volume keeps six decimals beside the
// total volume's three.
#include <gtest/gtest.h>

#include "hydrostatics/calculations.h"
#include "shell/units.h"

namespace plankora {
namespace {

TEST(DataReadouts, EachFigureHasItsOwnDecimalsAndUnit) {
  struct Row {
    bool metric;
    const char* tv;
    const char* tvGallons;
    const char* wv;
    const char* wvGallons;
    const char* lcb;
    const char* waterLevel;
  };
  const Row rows[] = {
      {false, "6.366 ft^3", "47.62 Gal", "3.857355 ft^3", "28.855 Gal", "101.2346\"", "7.12346"},
      {true, "0.18 m^3", "180.26 L", "0.109228 m^3", "109.228 L", "257.1358 cm", "18.09358"},
  };
  for (const Row& r : rows) {
    Design d;
    SetUnitFactors(d.Prefs, r.metric);
    d.Hydro.TotalVolume = 11000.123;  // cubic inches
    d.Hydro.WetVolume = 6665.51;
    d.Hydro.LCB = 101.23456;
    d.WaterLevel = 7.123456;
    d.Hydro.Cb = 0.4567891234;
    d.Hydro.TheoreticalTopSpeed = 4.5678;
    const DataReadouts o = FormatReadouts(d, 204);
    EXPECT_EQ(o.txtTV, r.tv);
    EXPECT_EQ(o.txtTotalVolumeGallons, r.tvGallons);
    EXPECT_EQ(o.txtWV, r.wv);
    EXPECT_EQ(o.txtWetVolumeGallons, r.wvGallons);
    EXPECT_EQ(o.txtLCB, r.lcb);
    EXPECT_EQ(o.txtWaterLevel, r.waterLevel);
    EXPECT_EQ(o.txtCb, "0.456789123");
    EXPECT_EQ(o.txtTheoreticalTopSpeed, "4.57 Knots");
  }
}

}  // namespace
}  // namespace plankora
