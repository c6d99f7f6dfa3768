#include "BusiModel/Foundation/unCaUnits.h"

#include "Library/Text/kvldUtf8.h"
#include "Platform/Core/kvldAsciiCase.h"

#include <cmath>

namespace {

struct TLengthUnit {
    std::string_view FName;
    double FPerMetre; // how many of this unit make one metre
};

constexpr TLengthUnit kLengthUnits[] = {
    {"mm", 1000}, {"cm", 100}, {"m", 1}, {"毫米", 1000}, {"厘米", 100}, {"米", 1},
};

struct TUnitSymbol {
    std::string_view FName;
    std::string_view FSymbol;
};

// "平方豪米" and "立方豪米" are misspellings that stored data carries; the
// correct spellings stand beside them.
constexpr TUnitSymbol kUnitSymbols[] = {
    {"毫米", "mm"},     {"厘米", "cm"},     {"米", "m"},
    {"平方豪米", "mm2"}, {"平方毫米", "mm2"}, {"平方厘米", "cm2"}, {"平方米", "m2"},
    {"立方豪米", "mm3"}, {"立方毫米", "mm3"}, {"立方厘米", "cm3"}, {"立方米", "m3"},
};

const TLengthUnit* FindLengthUnit(std::string_view Name)
{
    for (const auto& u : kLengthUnits)
        if (kvld::SameText(u.FName, Name))
            return &u;
    return nullptr;
}

// Strips the power marker from an area or volume unit and answers the power
// (1, 2 or 3): a trailing "2"/"3" or a leading "平方"/"立方".
int ReduceToLength(std::string& Unit)
{
    const auto dropLast = [&] { Unit.erase(kvld::Utf8Prev(Unit, Unit.size())); };
    const auto dropFirstTwo = [&] { kvld::Utf8Delete(Unit, 1, 2); };
    if (Unit.find('2') != std::string::npos) {
        dropLast();
        return 2;
    }
    if (Unit.find("平方") != std::string::npos) {
        dropFirstTwo();
        return 2;
    }
    if (Unit.find('3') != std::string::npos) {
        dropLast();
        return 3;
    }
    if (Unit.find("立方") != std::string::npos) {
        dropFirstTwo();
        return 3;
    }
    return 1;
}

} // namespace

std::string AreaUnitName(std::string_view Unit) { return std::string(Unit) + "2"; }

double UnitConversionFactor(std::string_view From, std::string_view To)
{
    if (From.empty() || To.empty() || From == To)
        return 1;
    std::string from(From);
    std::string to(To);
    const int power = ReduceToLength(from);
    ReduceToLength(to); // the power comes from the source unit alone
    const auto* f = FindLengthUnit(from);
    const auto* t = FindLengthUnit(to);
    if (!f || !t || f->FPerMetre == 0)
        return 1;
    return std::pow(t->FPerMetre / f->FPerMetre, power);
}

double ConvertUnitValue(std::string_view From, std::string_view To, double Value)
{
    return Value * UnitConversionFactor(From, To);
}

std::string ChineseUnitToSymbol(std::string_view Name)
{
    for (const auto& s : kUnitSymbols)
        if (s.FName == Name)
            return std::string(s.FSymbol);
    return std::string(Name);
}
