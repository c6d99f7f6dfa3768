#include "kvldIfcUnits.h"

#include "kvldIfcProperties.h"

#include <ifcpp/IFC4/include/IfcConversionBasedUnit.h>
#include <ifcpp/IFC4/include/IfcMeasureWithUnit.h>
#include <ifcpp/IFC4/include/IfcProject.h>
#include <ifcpp/IFC4/include/IfcSIPrefix.h>
#include <ifcpp/IFC4/include/IfcSIUnit.h>
#include <ifcpp/IFC4/include/IfcSIUnitName.h>
#include <ifcpp/IFC4/include/IfcUnitAssignment.h>
#include <ifcpp/IFC4/include/IfcUnitEnum.h>
#include <ifcpp/IFC4/include/IfcValue.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <optional>

namespace kvld {
namespace {

// A chain of conversion units is short; a longer one is taken for a cycle.
constexpr int kMaxConversionDepth = 8;

int PrefixExponent(const IfcSIPrefix* Prefix)
{
    if (!Prefix)
        return 0;
    static constexpr int kExponents[] = {18, 15, 12, 9, 6, 3, 2, 1, -1, -2, -3, -6, -9, -12, -15, -18};
    const auto at = static_cast<std::size_t>(Prefix->m_enum);
    return at < std::size(kExponents) ? kExponents[at] : 0;
}

// One unit of the kind in m2 (Power 2) or m3 (Power 3), or nothing.
std::optional<double> FactorOf(const IfcUnit* Unit, IfcUnitEnum::IfcUnitEnumEnum Kind, int Power, int Depth)
{
    const auto* named = dynamic_cast<const IfcNamedUnit*>(Unit);
    if (!named || !named->m_UnitType || named->m_UnitType->m_enum != Kind || Depth > kMaxConversionDepth)
        return std::nullopt;
    if (const auto* si = dynamic_cast<const IfcSIUnit*>(Unit)) {
        const auto name = Power == 2 ? IfcSIUnitName::ENUM_SQUARE_METRE : IfcSIUnitName::ENUM_CUBIC_METRE;
        if (!si->m_Name || si->m_Name->m_enum != name)
            return std::nullopt;
        return std::pow(10.0, PrefixExponent(si->m_Prefix.get()) * Power);
    }
    const auto* converted = dynamic_cast<const IfcConversionBasedUnit*>(Unit);
    if (!converted || !converted->m_ConversionFactor)
        return std::nullopt;
    const nlohmann::json value = IfcValueOf(std::dynamic_pointer_cast<BuildingObject>(converted->m_ConversionFactor->m_ValueComponent), TIfcUnits{});
    const auto base = FactorOf(converted->m_ConversionFactor->m_UnitComponent.get(), Kind, Power, Depth + 1);
    if (!value.is_number() || !base || !(value.get<double>() > 0))
        return std::nullopt;
    return value.get<double>() * *base;
}

} // namespace

TIfcUnits IfcUnitsOf(const IfcProject* Project, double LengthToMetre)
{
    TIfcUnits units;
    units.Metre = LengthToMetre;
    if (!Project || !Project->m_UnitsInContext)
        return units;
    for (const auto& unit : Project->m_UnitsInContext->m_Units) {
        if (const auto area = FactorOf(unit.get(), IfcUnitEnum::ENUM_AREAUNIT, 2, 0))
            units.SquareMetre = *area;
        if (const auto volume = FactorOf(unit.get(), IfcUnitEnum::ENUM_VOLUMEUNIT, 3, 0))
            units.CubicMetre = *volume;
    }
    return units;
}

} // namespace kvld
