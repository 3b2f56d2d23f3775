#include "hydrostatics/calculations.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "hydrostatics/display.h"
#include "hydrostatics/halfangles.h"
#include "hulls.h"

namespace plankora {
namespace {

using testhulls::BoxPrism;

// A box prism 200" long, 24" beam, 12" deep, floating at 4".
constexpr double kL = 200, kB = 24, kH = 12, kWL = 4;

TEST(GetCalculations, BoxPrismFiguresFollowFromItsDimensions) {
  Design d = BoxPrism(kL, kB, kH, kWL);
  CalculationOutput out = GetCalculations(d);
  ASSERT_TRUE(out.Computed);
  const auto& h = d.Hydro;
  const double rel = 1e-9;
  // Every one of the 1000 slices (X = 0 .. 0.999) is a 24 x 4 rectangle.
  EXPECT_NEAR(h.WetVolume, kB * kWL * kL, kB * kWL * kL * rel);
  EXPECT_NEAR(h.TotalVolume, kB * kH * kL, kB * kH * kL * rel);
  EXPECT_NEAR(h.WettedSurface, 2 * (kWL + kB / 2) * kL, 1e-6);
  EXPECT_NEAR(h.TotalSurface, 2 * (kH + kB / 2) * kL, 1e-6);
  EXPECT_NEAR(h.WaterplaneArea, kB * kL, 1e-6);
  EXPECT_NEAR(h.Ax, kB * kWL, 1e-9);
  EXPECT_NEAR(h.BWL, kB, 1e-9);
  // A crossing at X = 0 counts as not found: the water line starts at 0.001.
  EXPECT_NEAR(h.WaterlineStart, 0.001 * kL, 1e-9);
  EXPECT_NEAR(h.WaterlineEnd, 0.999 * kL, 1e-9);
  EXPECT_NEAR(h.LWL, 0.998 * kL, 1e-9);
  EXPECT_NEAR(h.Draft, kWL, 1e-12);
  EXPECT_NEAR(h.HullHeight, kH, 1e-9);
  EXPECT_NEAR(h.Cm, 1.0, 1e-9);
  EXPECT_NEAR(h.Cb, 1 / 0.998, 1e-9);
  EXPECT_NEAR(h.Cp, 1 / 0.998, 1e-9);
  EXPECT_NEAR(h.Cwp, 1 / 0.998, 1e-9);
  EXPECT_NEAR(h.LengthToBeamRatio, 0.998 * kL / kB, 1e-9);
  EXPECT_NEAR(h.Displacement, kB * kWL * kL * 0.000578703704 * 64, 1e-6);
  EXPECT_NEAR(h.TheoreticalTopSpeed, std::sqrt(0.998 * kL / 12) * 1.34, 1e-12);
  // Both centres lie amidships, to a station.
  EXPECT_NEAR(h.LCBPosition, kL / 2, 0.002 * kL + 1e-9);
  EXPECT_NEAR(h.WaterlineStart + h.LCF, kL / 2, 0.002 * kL + 1e-9);
  EXPECT_NEAR(h.MidshipX, kL / 2, 1e-9);
  EXPECT_EQ(out.Bars.size(), 1000u);
  // The bottom chine carries the water line in the hull's array.
  EXPECT_DOUBLE_EQ(h.BottomWaterline[500], kB / 2);
  EXPECT_DOUBLE_EQ(h.TopWaterline[500], 0);
  EXPECT_EQ(h.BottomWaterline[1000], 0) << "sample 1000 is never written";
}

TEST(GetCalculations, CentresOfAHullWhoseWaterLineStartsAft) {
  // The box prism with its bow raised 10" (every height lifted by 10" at
  // X = 0, falling to nothing at X = 1): the keel meets the water 4" up at
  // X = 0.6, so the wet section grows linearly from there to the stern while
  // the water plane keeps its full beam.
  Design d = BoxPrism(kL, kB, kH, kWL);
  for (int v = 1; v <= d.NumVertices; ++v) d.Vertices[v].Position.Y += 10 * (1 - d.Vertices[v].Position.X) / kL;
  d.GunnelChine = 2;  // the crossing between chines 1 and 2 lies above the gunnel
  CalculationOutput out = GetCalculations(d);
  const auto& h = d.Hydro;
  const double station = 0.001 * kL;
  EXPECT_NEAR(h.WaterlineStart, 0.6 * kL, station + 1e-9);
  EXPECT_NEAR(h.WaterlineEnd, 0.999 * kL, 1e-9);
  // The centre of buoyancy halves the volume: 0.4 / sqrt 2 behind the start
  // of the water line (the centroid would lie at two thirds of 0.4).
  EXPECT_NEAR(h.LCBPosition, (0.6 + 0.4 / std::sqrt(2.0)) * kL, 2 * station);
  EXPECT_NEAR(h.LCB, h.LCBPosition - h.WaterlineStart, 1e-9);
  EXPECT_TRUE(h.LCBFound);
  // The centre of flotation halves the water plane, counted from its start.
  EXPECT_NEAR(h.LCF, 0.2 * kL, 2 * station);
  EXPECT_NEAR(h.LCBFraction, h.LCB / h.LWL, 1e-12);
  EXPECT_NEAR(h.LCFFraction, 0.5, 0.01);
  EXPECT_EQ(out.Readouts.txtLCBForm, "Swede Form");
  EXPECT_NEAR(h.MidshipX, 0.7995 * kL, station);
  // The lowest point is the keel at the last station, 0.01" up.
  EXPECT_NEAR(h.Draft, kWL - 0.01, 1e-9);
  EXPECT_NEAR(h.Ax, kB * (kWL - 0.01), 1e-9);
  // Above the gunnel chine the water line goes into the deck array.
  EXPECT_NEAR(h.TopWaterline[800], kB / 2, 1e-9);
  EXPECT_EQ(h.BottomWaterline[800], 0);
  EXPECT_EQ(h.TopWaterline[500], 0) << "dry there";
  // The half-angle sections lie 36" inside the ends of the water line, where
  // the hull is wet (outside them it is dry or beyond the stern).
  ASSERT_EQ(h.EntryMeasuredFrom, 36);
  ASSERT_EQ(h.ExitMeasuredFrom, 36);
  EXPECT_NEAR(h.EntryHalfWidth, kB / 2, 1e-9);
  EXPECT_NEAR(h.ExitHalfWidth, kB / 2, 1e-9);
  EXPECT_EQ(out.Readouts.txtExitHalfAngle, FormatRounded(std::atan(12.0 / 36) / 6.283185 * 360, 3));
}

TEST(GetCalculations, WaterAboveAndBelowTheHull) {
  // Above the sheer: every station fully immersed; no water line.
  Design over = BoxPrism(kL, kB, kH, kH + 1);
  CalculationOutput out = GetCalculations(over);
  EXPECT_DOUBLE_EQ(over.Hydro.WetVolume, over.Hydro.TotalVolume);
  EXPECT_DOUBLE_EQ(over.Hydro.WettedSurface, over.Hydro.TotalSurface);
  EXPECT_EQ(over.Hydro.LWL, 0);
  EXPECT_EQ(over.Hydro.BWL, 0);
  EXPECT_EQ(over.Hydro.Cb, 0);
  EXPECT_EQ(out.Readouts.txtCb, "0");
  EXPECT_FALSE(over.Hydro.LCBFound) << "no station is partly wet";
  EXPECT_EQ(over.Hydro.LCBPosition, 0);

  // Under the keel: nothing wet, negative draft, every quotient 0.
  Design under = BoxPrism(kL, kB, kH, -2);
  out = GetCalculations(under);
  const auto& h = under.Hydro;
  for (double v : {h.WetVolume, h.WettedSurface, h.WaterplaneArea, h.Ax, h.BWL, h.LWL, h.Displacement, h.Cb,
                   h.Cm, h.Cp, h.Cwp, h.LCBPosition, h.LCF, h.LCBFraction, h.LCFFraction})
    EXPECT_EQ(v, 0);
  EXPECT_NEAR(h.Draft, -2, 1e-12);
  EXPECT_FALSE(h.LCBFound);
  EXPECT_GT(h.TotalVolume, 0);
  EXPECT_EQ(out.Readouts.txtLCBForm, "Fish Form");
  EXPECT_EQ(out.Readouts.txtTheoreticalTopSpeed, "0 Knots");
  EXPECT_EQ(out.Readouts.txtDraft, "-2\"");
}

TEST(GetCalculations, ZeroDraftGivesZeroCoefficientsNotInfinity) {
  // The water exactly at the flat bottom: the bilge chine counts as wet, so
  // there is a water line of full beam but no draft and no area.
  Design d = BoxPrism(kL, kB, kH, 0);
  CalculationOutput out = GetCalculations(d);
  const auto& h = d.Hydro;
  EXPECT_NEAR(h.BWL, kB, 1e-9);
  EXPECT_EQ(h.Draft, 0);
  for (double v : {h.Cb, h.Cm, h.Cp, h.Cwp, h.WSAToVolumeRatio, h.LCBFraction}) EXPECT_TRUE(std::isfinite(v));
  EXPECT_EQ(h.Cb, 0);
  EXPECT_EQ(h.Cm, 0);
  EXPECT_EQ(h.Cp, 0);
  for (auto [name, text] : out.Readouts.Fields()) {
    EXPECT_EQ(text->find("NaN"), std::string::npos) << name;
    EXPECT_EQ(text->find("Inf"), std::string::npos) << name;
  }
}

TEST(GetCalculations, AbsurdlyWideHullKeepsOnlyNumbers) {
  // A beam typed as 1E+306 inches: the volume sums overflow.
  Design d = BoxPrism(kL, 1e306, kH, kH / 2);
  CalculationOutput out = GetCalculations(d);
  const auto& h = d.Hydro;
  for (double v : {h.WetVolume, h.Displacement, h.WettedSurface, h.WaterplaneArea, h.Ax, h.TotalVolume, h.Cb,
                   h.LCBPosition})
    EXPECT_TRUE(std::isfinite(v));
  for (auto [name, text] : out.Readouts.Fields()) {
    EXPECT_EQ(text->find("NaN"), std::string::npos) << name;
    EXPECT_EQ(text->find("Inf"), std::string::npos) << name;
  }
}

TEST(GetCalculations, NoDesignOpenOnlyRenewsTheArrays) {
  Design d = BoxPrism(kL, kB, kH, kWL);
  d.DesignOpen = 0;
  d.Hydro.WetVolume = 123;
  d.Hydro.TopWaterline.assign(5, 7.0);
  CalculationOutput out = GetCalculations(d);
  EXPECT_FALSE(out.Computed);
  EXPECT_EQ(d.Hydro.WetVolume, 123);
  ASSERT_EQ(d.Hydro.TopWaterline.size(), 1001u);
  ASSERT_EQ(d.Hydro.BottomWaterline.size(), 1001u);
  for (double v : d.Hydro.TopWaterline) EXPECT_EQ(v, 0);
}

TEST(GetCalculations, ChineCountBeyondTheArrayReadsOnlyTheChinesThatExist) {
  Design intact = BoxPrism(kL, kB, kH, kWL);
  GetCalculations(intact);
  Design d = BoxPrism(kL, kB, kH, kWL);
  d.NumChines = 6;  // damaged: three chines listed
  CalculationOutput out = GetCalculations(d);
  ASSERT_TRUE(out.Computed);
  EXPECT_EQ(d.Hydro.WetVolume, intact.Hydro.WetVolume);
  EXPECT_EQ(d.Hydro.EntryHalfWidth, intact.Hydro.EntryHalfWidth);
  EXPECT_NEAR(d.Hydro.EntryHalfWidth, kB / 2, 1e-9);
  EXPECT_NEAR(WaterlineHalfBreadthAt(d, 0.5), kB / 2, 1e-9);
}

TEST(GetCalculations, TargetDisplacementCountsPaddlerTwoUnlessOneCockpit) {
  struct Row { int cockpits; double expected; };
  for (Row r : {Row{0, 150 + 120 + 30}, Row{1, 150 + 30}, Row{2, 150 + 120 + 30}, Row{3, 150 + 120 + 30}}) {
    Design d = BoxPrism(kL, kB, kH, kWL);
    d.PaddlerWeights = {0, 150, 120};
    d.CargoWeight = 30;
    d.MaterialWeightPerSquareFoot = 0;
    d.NumCockpits = r.cockpits;
    GetCalculations(d);
    EXPECT_DOUBLE_EQ(d.Hydro.TargetDisplacement, r.expected) << r.cockpits << " cockpits";
  }
}

TEST(GetCalculations, BoatWeightFromPanelArea) {
  Design d = BoxPrism(kL, kB, kH, kWL);
  d.MaterialWeightPerSquareFoot = 0.5;
  GetCalculations(d);
  EXPECT_NEAR(d.Hydro.BoatWeight, d.Hydro.TotalSurface * 0.00694444444 * 0.5, 1e-12);
  EXPECT_NEAR(d.Hydro.BoatWeight, 2 * (kH + kB / 2) * kL / 144 * 0.5, 1e-3);
}

TEST(GetCalculations, ReadoutsInMetricUnits) {
  Design d = BoxPrism(kL, kB, kH, kWL);
  d.Prefs.LengthFactor = 2.54;
  d.Prefs.LengthUnit = " cm";
  d.Prefs.WeightFactor = 0.45359237;
  d.Prefs.WeightUnit = " kg";
  CalculationOutput out = GetCalculations(d);
  EXPECT_EQ(out.Readouts.txtBWL, "60.96 cm");
  EXPECT_EQ(out.Readouts.txtWaterLevel, "10.16");
  EXPECT_EQ(out.Readouts.txtKayakLength, "508");
  EXPECT_EQ(out.Readouts.txtNumberOfSeats, "0");
  EXPECT_EQ(out.Readouts.Fields().size(), 46u);
}

TEST(GetCalculations, MeasuredFromBoxesAreReadByTheirLeadingNumber) {
  Design d = BoxPrism(kL, kB, kH, kWL);
  std::string entry = "50 in", exit = "x";
  CalculationOptions o;
  o.StartMeasuredFromText = &entry;
  o.EndMeasuredFromText = &exit;
  CalculationOutput out = GetCalculations(d, o);
  EXPECT_EQ(d.Hydro.EntryMeasuredFrom, 50);
  EXPECT_EQ(d.Hydro.ExitMeasuredFrom, 0);
  // A box prism is parallel-sided: the entry half-breadth is the half beam.
  EXPECT_NEAR(d.Hydro.EntryHalfWidth, kB / 2, 1e-9);
  EXPECT_EQ(out.Readouts.txtExitHalfAngle, "0") << "a distance of 0 has the angle 0";
  EXPECT_EQ(out.Readouts.txtEntryHalfAngle, FormatRounded(std::atan(12.0 / 50) / 6.283185 * 360, 3));
}

TEST(HalfAngles, ExampleAndLimits) {
  EXPECT_EQ(FormatRounded(HalfAngle(3, 36), 3), "4.764");
  EXPECT_EQ(HalfAngle(3, 0), 0);
  EXPECT_EQ(HalfAngle(0, 0), 0);
  EXPECT_LT(HalfAngle(3, -36), 0);
}

TEST(Display, RoundingHalvesToEven) {
  struct Row { double v; int n; const char* text; };
  for (Row r : {Row{12.0, 3, "12"}, Row{0.125, 2, "0.12"}, Row{0.375, 2, "0.38"}, Row{2.5, 0, "2"},
                Row{-1.0005, 3, "-1"}, Row{1234.56789, 4, "1234.5679"}, Row{-0.0001, 2, "0"},
                Row{NAN, 3, "0"}, Row{INFINITY, 2, "0"}})
    EXPECT_EQ(FormatRounded(r.v, r.n), r.text) << r.v << " to " << r.n;
}

}  // namespace
}  // namespace plankora
