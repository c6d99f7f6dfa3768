#include "kvldIfcProperties.h"

#include "kvldIfcText.h"

#include <ifcpp/IFC4/include/IfcAreaMeasure.h>
#include <ifcpp/IFC4/include/IfcBoolean.h>
#include <ifcpp/IFC4/include/IfcCountMeasure.h>
#include <ifcpp/IFC4/include/IfcElementQuantity.h>
#include <ifcpp/IFC4/include/IfcIdentifier.h>
#include <ifcpp/IFC4/include/IfcLabel.h>
#include <ifcpp/IFC4/include/IfcLengthMeasure.h>
#include <ifcpp/IFC4/include/IfcNonNegativeLengthMeasure.h>
#include <ifcpp/IFC4/include/IfcObject.h>
#include <ifcpp/IFC4/include/IfcPositiveLengthMeasure.h>
#include <ifcpp/IFC4/include/IfcPropertySet.h>
#include <ifcpp/IFC4/include/IfcPropertySetDefinitionSet.h>
#include <ifcpp/IFC4/include/IfcPropertySingleValue.h>
#include <ifcpp/IFC4/include/IfcQuantityArea.h>
#include <ifcpp/IFC4/include/IfcQuantityCount.h>
#include <ifcpp/IFC4/include/IfcQuantityLength.h>
#include <ifcpp/IFC4/include/IfcQuantityVolume.h>
#include <ifcpp/IFC4/include/IfcRelDefinesByProperties.h>
#include <ifcpp/IFC4/include/IfcRelDefinesByType.h>
#include <ifcpp/IFC4/include/IfcText.h>
#include <ifcpp/IFC4/include/IfcTypeObject.h>
#include <ifcpp/IFC4/include/IfcVolumeMeasure.h>
#include <nlohmann/json.hpp>

#include <charconv>
#include <sstream>
#include <vector>

namespace kvld {
namespace {

template <class T> const T* As(const std::shared_ptr<BuildingObject>& Object)
{
    return dynamic_cast<const T*>(Object.get());
}

// The value's own STEP text without its quotes: a number stays a number.
nlohmann::json FromStepText(const BuildingObject& Value)
{
    std::stringstream stream;
    Value.getStepParameter(stream, false);
    std::string text = stream.str();
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error == std::errc() && end == text.data() + text.size() && !text.empty())
        return number;
    if (text.size() >= 2 && (text.front() == '\'' || text.front() == '.') && text.back() == text.front())
        text = text.substr(1, text.size() - 2);
    return text;
}

// The unit a value's kind is written in, or empty.
const char* UnitOf(const std::shared_ptr<BuildingObject>& Value)
{
    if (As<IfcLengthMeasure>(Value) || As<IfcPositiveLengthMeasure>(Value) || As<IfcNonNegativeLengthMeasure>(Value))
        return "mm";
    if (As<IfcAreaMeasure>(Value))
        return "m2";
    if (As<IfcVolumeMeasure>(Value))
        return "m3";
    return "";
}

void AddProperty(nlohmann::json& Out, const std::wstring& Name, const std::shared_ptr<BuildingObject>& Value,
                 const TIfcUnits& Units)
{
    nlohmann::json property = {{"Name", IfcUtf8(Name)}, {"Value", IfcValueOf(Value, Units)}};
    if (property["Value"].is_null())
        property["Value"] = "";
    if (const std::string unit = UnitOf(Value); !unit.empty())
        property["Unit"] = unit;
    Out.push_back(std::move(property));
}

void AddDefinition(nlohmann::json& Out, const std::shared_ptr<IfcPropertySetDefinition>& Definition,
                   const TIfcUnits& Units)
{
    if (const auto* set = dynamic_cast<const IfcPropertySet*>(Definition.get())) {
        for (const auto& property : set->m_HasProperties) {
            const auto* single = dynamic_cast<const IfcPropertySingleValue*>(property.get());
            if (single && single->m_Name)
                AddProperty(Out, single->m_Name->m_value, single->m_NominalValue, Units);
        }
    } else if (const auto* quantities = dynamic_cast<const IfcElementQuantity*>(Definition.get())) {
        for (const auto& quantity : quantities->m_Quantities) {
            if (!quantity || !quantity->m_Name)
                continue;
            const std::wstring& name = quantity->m_Name->m_value;
            if (const auto* length = dynamic_cast<const IfcQuantityLength*>(quantity.get()))
                AddProperty(Out, name, length->m_LengthValue, Units);
            else if (const auto* area = dynamic_cast<const IfcQuantityArea*>(quantity.get()))
                AddProperty(Out, name, area->m_AreaValue, Units);
            else if (const auto* volume = dynamic_cast<const IfcQuantityVolume*>(quantity.get()))
                AddProperty(Out, name, volume->m_VolumeValue, Units);
            else if (const auto* count = dynamic_cast<const IfcQuantityCount*>(quantity.get()))
                AddProperty(Out, name, count->m_CountValue, Units);
        }
    }
}

} // namespace

nlohmann::json IfcValueOf(const std::shared_ptr<BuildingObject>& Value, const TIfcUnits& Units)
{
    if (!Value)
        return nullptr;
    if (const auto* length = As<IfcLengthMeasure>(Value))
        return length->m_value * Units.Metre * 1000;
    if (const auto* positive = As<IfcPositiveLengthMeasure>(Value))
        return positive->m_value * Units.Metre * 1000;
    if (const auto* nonNegative = As<IfcNonNegativeLengthMeasure>(Value))
        return nonNegative->m_value * Units.Metre * 1000;
    if (const auto* area = As<IfcAreaMeasure>(Value))
        return area->m_value * Units.SquareMetre;
    if (const auto* volume = As<IfcVolumeMeasure>(Value))
        return volume->m_value * Units.CubicMetre;
    if (const auto* label = As<IfcLabel>(Value))
        return IfcStepEncoded(label->m_value);
    if (const auto* text = As<IfcText>(Value))
        return IfcStepEncoded(text->m_value);
    if (const auto* identifier = As<IfcIdentifier>(Value))
        return IfcStepEncoded(identifier->m_value);
    if (const auto* boolean = As<IfcBoolean>(Value))
        return boolean->m_value ? "True" : "False";
    return FromStepText(*Value);
}

nlohmann::json IfcPropertySetOf(const IfcObject& Object, const TIfcUnits& Units)
{
    auto out = nlohmann::json::array();
    for (const auto& weak : Object.m_IsDefinedBy_inverse) {
        const auto relation = weak.lock();
        if (!relation)
            continue;
        const auto& definition = relation->m_RelatingPropertyDefinition;
        if (const auto set = std::dynamic_pointer_cast<IfcPropertySetDefinition>(definition))
            AddDefinition(out, set, Units);
        else if (const auto sets = std::dynamic_pointer_cast<IfcPropertySetDefinitionSet>(definition))
            for (const auto& each : sets->m_vec)
                AddDefinition(out, each, Units);
    }
    for (const auto& weak : Object.m_IsTypedBy_inverse) {
        const auto relation = weak.lock();
        if (relation && relation->m_RelatingType)
            for (const auto& each : relation->m_RelatingType->m_HasPropertySets)
                AddDefinition(out, each, Units);
    }
    return out;
}

} // namespace kvld
