/*
 * Checks the unit settings: SetUnitFactors switches a Settings between the metric factors and
 * suffixes and the inch ones, FactorOf reads back one quantity's factor, and ConvertFieldText
 * rewrites a field's text by a factor. In inch mode every factor is 1, so converting leaves values
 * as they are.
 */
#include "shell/units.h"

#include <gtest/gtest.h>

#include "model/design.h"

namespace plankora {
namespace {

// EXPECT_EQ compares doubles exactly, so each factor must equal its literal to the last bit, not
// merely come close.
TEST(UnitSystem, FactorsAndSuffixes) {
  Settings s;
  SetUnitFactors(s, true);
  EXPECT_TRUE(s.IsMetric());
  EXPECT_EQ(s.LengthFactor, 2.54);
  EXPECT_EQ(s.LengthUnit, " cm");
  EXPECT_EQ(s.WeightFactor, 0.45359237);
  EXPECT_EQ(s.VolumeFactor, 0.0283168466);
  EXPECT_EQ(s.ArealWeightUnit, " kg/m^2");
  EXPECT_EQ(FactorOf(s, Quantity::Capacity), 3.78541178);
  SetUnitFactors(s, false);
  EXPECT_FALSE(s.IsMetric());
  EXPECT_EQ(s.LengthUnit, "\"");
  EXPECT_EQ(s.WeightUnit, " lbs");
  EXPECT_EQ(s.SurfaceUnit, " ft^2");
  for (Quantity q : {Quantity::Length, Quantity::Weight, Quantity::Area, Quantity::Volume,
                     Quantity::Capacity, Quantity::Surface, Quantity::ArealWeight})
    EXPECT_EQ(FactorOf(s, q), 1.0);
}

TEST(UnitSystem, FieldTextConversions) {
  struct Case { const char* text; ReadAs how; double factor; bool multiply; const char* want; };
  const Case cases[] = {
      {"36", ReadAs::Number, 2.54, true, "91.44"},
      {"91.44", ReadAs::Number, 2.54, false, "36"},
      {"204", ReadAs::Number, 2.54, true, "518.16"},
      {"518.16", ReadAs::Number, 2.54, false, "204"},
      {"190", ReadAs::Number, 0.45359237, true, "86.1825503"},
      {"200", ReadAs::LeadingNumber, 0.45359237, true, "90.718474"},
      {"50", ReadAs::LeadingNumber, 0.45359237, true, "22.6796185"},
      {" 32 ", ReadAs::Number, 2.54, true, "81.28"},
      {"12abc", ReadAs::LeadingNumber, 2.54, true, "30.48"},
      {"abc", ReadAs::LeadingNumber, 2.54, true, "0"},
      {"0", ReadAs::Number, 1.0, true, "0"},
  };
  for (const Case& c : cases) {
    std::optional<std::string> t = ConvertFieldText(c.text, c.how, c.factor, c.multiply);
    ASSERT_TRUE(t) << c.text;
    EXPECT_EQ(*t, c.want) << c.text;
  }
  // A number field without a number is left as it is.
  EXPECT_FALSE(ConvertFieldText("12abc", ReadAs::Number, 2.54, true));
  // An empty number field also gives no text, the same as "12abc" read as a whole number.
  EXPECT_FALSE(ConvertFieldText("", ReadAs::Number, 2.54, true));
}

}  // namespace
}  // namespace plankora
