#pragma once
// The length converter: millimetres, centimetres and metres in Latin and Chinese
// spelling, and the area and volume factors derived from them.
#include <string>
#include <string_view>

// The unit name with "2" appended ("m" gives "m2").
std::string AreaUnitName(std::string_view Unit);

// The factor by which a value in From is multiplied to give the value in To; 1
// when either name is empty, both are equal, or either is no length unit.
double UnitConversionFactor(std::string_view From, std::string_view To);

// Value converted from From to To.
double ConvertUnitValue(std::string_view From, std::string_view To, double Value);

// The symbol of a Chinese length, area or volume unit name ("平方米" gives "m2");
// any other name unchanged.
std::string ChineseUnitToSymbol(std::string_view Name);
