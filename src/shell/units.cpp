/*
 * Keeps the seven display factors and unit suffixes on Settings, always set together for English
 * or metric, and converts a field's text by them. The English factors are all 1.0, so model values
 * show as stored. Each metric factor multiplies the model value into its metric unit; for example,
 * LengthFactor 2.54 turns 10 inches into 25.4 cm.
 */
#include "shell/units.h"

#include "model/design.h"
#include "runtime/numbers.h"

namespace plankora {

void SetUnitFactors(Settings& s, bool metric) {
  if (metric) {
    s.LengthFactor = 2.54;                s.LengthUnit = " cm";
    s.WeightFactor = 0.45359237;          s.WeightUnit = " kg";
    s.AreaFactor = 6.4516;                s.AreaUnit = " cm^2";
    s.VolumeFactor = 0.0283168466;        s.VolumeUnit = " m^3";
    s.CapacityFactor = 3.78541178;        s.CapacityUnit = " L";
    s.SurfaceFactor = 0.09290304;         s.SurfaceUnit = " m^2";
    s.ArealWeightFactor = 4.88242764;     s.ArealWeightUnit = " kg/m^2";
  } else {
    s.LengthFactor = 1.0;                 s.LengthUnit = "\"";
    s.WeightFactor = 1.0;                 s.WeightUnit = " lbs";
    s.AreaFactor = 1.0;                   s.AreaUnit = " in^2";
    s.VolumeFactor = 1.0;                 s.VolumeUnit = " ft^3";
    s.CapacityFactor = 1.0;               s.CapacityUnit = " Gal";
    s.SurfaceFactor = 1.0;                s.SurfaceUnit = " ft^2";
    s.ArealWeightFactor = 1.0;            s.ArealWeightUnit = " lbs/ft^2";
  }
}

double FactorOf(const Settings& s, Quantity q) {
  switch (q) {
    case Quantity::Length: return s.LengthFactor;
    case Quantity::Weight: return s.WeightFactor;
    case Quantity::Area: return s.AreaFactor;
    case Quantity::Volume: return s.VolumeFactor;
    case Quantity::Capacity: return s.CapacityFactor;
    case Quantity::Surface: return s.SurfaceFactor;
    case Quantity::ArealWeight: return s.ArealWeightFactor;
  }
  // This is reached only for a value outside the enumerators, which then gets no scaling.
  return 1.0;
}

std::optional<std::string> ConvertFieldText(std::string_view text, ReadAs how, double factor,
                                            bool multiply) {
  double v;
  if (how == ReadAs::Number) {
    std::optional<double> n = ParseNumber(text);
    if (!n) return std::nullopt;
    v = *n;
  } else {
    // The leading-number path always yields a value, so such a field is always rewritten. Any text
    // after the number is dropped from the result.
    v = LeadingNumber(text);
  }
  // For example, "10" with factor 2.54 gives 25.4 when multiplying and about 3.937 when dividing.
  return FormatGeneral(multiply ? v * factor : v / factor);
}

}  // namespace plankora
