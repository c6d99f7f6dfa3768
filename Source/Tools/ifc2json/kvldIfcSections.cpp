#include "kvldIfcSections.h"

#include "kvldIfcProperties.h"

#include <ifcpp/IFC4/include/IfcAsymmetricIShapeProfileDef.h>
#include <ifcpp/IFC4/include/IfcIShapeProfileDef.h>
#include <ifcpp/IFC4/include/IfcMappedItem.h>
#include <ifcpp/IFC4/include/IfcNonNegativeLengthMeasure.h>
#include <ifcpp/IFC4/include/IfcPositiveLengthMeasure.h>
#include <ifcpp/IFC4/include/IfcProduct.h>
#include <ifcpp/IFC4/include/IfcProductRepresentation.h>
#include <ifcpp/IFC4/include/IfcRepresentation.h>
#include <ifcpp/IFC4/include/IfcRepresentationItem.h>
#include <ifcpp/IFC4/include/IfcRepresentationMap.h>
#include <ifcpp/IFC4/include/IfcSweptAreaSolid.h>
#include <nlohmann/json.hpp>

#include <set>

namespace kvld {
namespace {

// Mapped items may nest, and a file can make them hold themselves.
constexpr int kMaxMappingDepth = 16;

nlohmann::json ProfileSection(const IfcProfileDef& Profile, const TIfcUnits& Units)
{
    const auto length = [&Units](const auto& Measure) { return IfcValueOf(Measure, Units); };
    if (const auto* i = dynamic_cast<const IfcIShapeProfileDef*>(&Profile))
        return {{"Width", length(i->m_OverallWidth)},
                {"Depth", length(i->m_OverallDepth)},
                {"WebThickness", length(i->m_WebThickness)},
                {"TopFlangeThickness", length(i->m_FlangeThickness)},
                {"BottomFlangeThickness", length(i->m_FlangeThickness)}};
    if (const auto* a = dynamic_cast<const IfcAsymmetricIShapeProfileDef*>(&Profile)) {
        // The workbench's I section has one flange width: the wider one.
        nlohmann::json width = length(a->m_BottomFlangeWidth);
        const nlohmann::json top = length(a->m_TopFlangeWidth);
        if (top.is_number() && (!width.is_number() || top.get<double>() > width.get<double>()))
            width = top;
        const nlohmann::json bottom = length(a->m_BottomFlangeThickness);
        const nlohmann::json topThickness = a->m_TopFlangeThickness ? length(a->m_TopFlangeThickness) : bottom;
        return {{"Width", width},
                {"Depth", length(a->m_OverallDepth)},
                {"WebThickness", length(a->m_WebThickness)},
                {"TopFlangeThickness", topThickness},
                {"BottomFlangeThickness", bottom}};
    }
    return nullptr;
}

nlohmann::json RepresentationSection(const IfcRepresentation& Representation, const TIfcUnits& Units, int Depth,
                                     std::set<const IfcRepresentation*>& Seen)
{
    if (Depth > kMaxMappingDepth || !Seen.insert(&Representation).second)
        return nullptr;
    for (const auto& item : Representation.m_Items) {
        if (const auto* swept = dynamic_cast<const IfcSweptAreaSolid*>(item.get()); swept && swept->m_SweptArea) {
            if (nlohmann::json section = ProfileSection(*swept->m_SweptArea, Units); !section.is_null())
                return section;
        } else if (const auto* mapped = dynamic_cast<const IfcMappedItem*>(item.get());
                   mapped && mapped->m_MappingSource && mapped->m_MappingSource->m_MappedRepresentation) {
            nlohmann::json section =
                RepresentationSection(*mapped->m_MappingSource->m_MappedRepresentation, Units, Depth + 1, Seen);
            if (!section.is_null())
                return section;
        }
    }
    return nullptr;
}

} // namespace

nlohmann::json IfcISectionOf(const IfcProduct& Product, const TIfcUnits& Units)
{
    if (!Product.m_Representation)
        return nullptr;
    std::set<const IfcRepresentation*> seen;
    for (const auto& representation : Product.m_Representation->m_Representations)
        if (representation)
            if (nlohmann::json section = RepresentationSection(*representation, Units, 0, seen); !section.is_null())
                return section;
    return nullptr;
}

} // namespace kvld
