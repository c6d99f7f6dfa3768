#include "kvldIfcShapeCheck.h"

#include <ifcpp/IFC4/include/IfcElement.h>
#include <ifcpp/IFC4/include/IfcFeatureElementSubtraction.h>
#include <ifcpp/IFC4/include/IfcMappedItem.h>
#include <ifcpp/IFC4/include/IfcProductRepresentation.h>
#include <ifcpp/IFC4/include/IfcPropertySet.h>
#include <ifcpp/IFC4/include/IfcPropertySetDefinitionSet.h>
#include <ifcpp/IFC4/include/IfcRelDefinesByProperties.h>
#include <ifcpp/IFC4/include/IfcRelVoidsElement.h>
#include <ifcpp/IFC4/include/IfcRepresentation.h>
#include <ifcpp/IFC4/include/IfcRepresentationItem.h>
#include <ifcpp/IFC4/include/IfcRepresentationMap.h>
#include <ifcpp/IFC4/include/IfcSimpleProperty.h>

#include <set>

namespace kvld {
namespace {

// Mapped items may nest; deeper than this is no shape a model needs.
constexpr int kMaxMappingDepth = 16;

std::optional<std::string> RepresentationFault(const IfcRepresentation& Representation, int Depth,
                                               std::set<const IfcRepresentation*>& Seen)
{
    if (!Seen.insert(&Representation).second)
        return std::nullopt;
    if (Depth > kMaxMappingDepth)
        return "形状的映射层次过深";
    for (const auto& item : Representation.m_Items) {
        if (!item)
            return "形状表示含有空的或类型不符的几何项";
        const auto mapped = std::dynamic_pointer_cast<IfcMappedItem>(item);
        if (mapped && mapped->m_MappingSource && mapped->m_MappingSource->m_MappedRepresentation)
            if (auto fault = RepresentationFault(*mapped->m_MappingSource->m_MappedRepresentation, Depth + 1, Seen))
                return fault;
    }
    return std::nullopt;
}

std::optional<std::string> RepresentationsFault(const shared_ptr<IfcProductRepresentation>& Shape)
{
    if (!Shape)
        return std::nullopt;
    std::set<const IfcRepresentation*> seen;
    for (const auto& representation : Shape->m_Representations) {
        if (!representation)
            return "构件的形状表示为空或类型不符";
        if (auto fault = RepresentationFault(*representation, 0, seen))
            return fault;
    }
    return std::nullopt;
}

std::optional<std::string> PropertySetFault(const shared_ptr<IfcPropertySetDefinition>& Definition)
{
    const auto set = std::dynamic_pointer_cast<IfcPropertySet>(Definition);
    if (!set)
        return std::nullopt;
    for (const auto& property : set->m_HasProperties)
        if (const auto simple = std::dynamic_pointer_cast<IfcSimpleProperty>(property); simple && !simple->m_Name)
            return "属性集中的属性没有名称";
    return std::nullopt;
}

std::optional<std::string> PropertiesFault(const IfcProduct& Product)
{
    for (const auto& weak : Product.m_IsDefinedBy_inverse) {
        const auto relation = weak.lock();
        if (!relation || !relation->m_RelatingPropertyDefinition)
            continue;
        const auto& definition = relation->m_RelatingPropertyDefinition;
        if (auto fault = PropertySetFault(std::dynamic_pointer_cast<IfcPropertySetDefinition>(definition)))
            return fault;
        if (const auto sets = std::dynamic_pointer_cast<IfcPropertySetDefinitionSet>(definition))
            for (const auto& each : sets->m_vec)
                if (auto fault = PropertySetFault(each))
                    return fault;
    }
    return std::nullopt;
}

std::optional<std::string> OpeningsFault(const IfcProduct& Product)
{
    const auto* element = dynamic_cast<const IfcElement*>(&Product);
    if (!element)
        return std::nullopt;
    for (const auto& weak : element->m_HasOpenings_inverse) {
        const auto relation = weak.lock();
        const auto opening = relation ? relation->m_RelatedOpeningElement : nullptr;
        if (!opening || !opening->m_Representation)
            continue;
        if (!opening->m_ObjectPlacement)
            return "洞口没有定位";
        if (auto fault = RepresentationsFault(opening->m_Representation))
            return fault;
    }
    return std::nullopt;
}

} // namespace

std::optional<std::string> IfcShapeFault(const IfcProduct& Product)
{
    if (auto fault = RepresentationsFault(Product.m_Representation))
        return fault;
    if (auto fault = PropertiesFault(Product))
        return fault;
    return OpeningsFault(Product);
}

} // namespace kvld
