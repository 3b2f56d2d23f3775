// The unit system: factors and suffixes by which model values (inches,
// pounds, ...) are shown, and the conversion of a field's text between units.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace plankora {

struct Settings;

enum class Quantity { Length, Weight, Area, Volume, Capacity, Surface, ArealWeight };

// Sets the seven factors and suffixes, English or metric.
void SetUnitFactors(Settings& s, bool metric);
double FactorOf(const Settings& s, Quantity q);

// How a field's text is read: the whole text as a number, or its leading number.
enum class ReadAs { Number, LeadingNumber };

// The field's text converted: its value multiplied (or divided) by the factor
// and written in the general number format. nullopt when a field read as a
// number holds no number; such a field is left as it is.
std::optional<std::string> ConvertFieldText(std::string_view text, ReadAs how, double factor,
                                            bool multiply);

}  // namespace plankora
