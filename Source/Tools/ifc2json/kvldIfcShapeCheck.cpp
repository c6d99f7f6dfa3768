#include "kvldIfcShapeCheck.h"

#include <ifcpp/IFC4/include/IfcCartesianPoint.h>
#include <ifcpp/IFC4/include/IfcCompositeCurve.h>
#include <ifcpp/IFC4/include/IfcCompositeCurveSegment.h>
#include <ifcpp/IFC4/include/IfcDirection.h>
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
#include <ifcpp/IFC4/include/IfcPolyline.h>
#include <ifcpp/IFC4/include/IfcSimpleProperty.h>
#include <ifcpp/model/AttributeObject.h>

#include <algorithm>
#include <set>
#include <unordered_map>
#include <vector>

namespace kvld {
namespace {

// Mapped items may nest; deeper than this is no shape a model needs.
constexpr int kMaxMappingDepth = 16;

// The converter follows a curve's segments and basis curves by recursion;
// deeper than this is no curve a model needs, and a cycle never ends.
constexpr int kMaxCurveNesting = 64;

// What the converter dereferences of one curve without looking: a polyline's
// first point and each segment of a composite curve with its parent curve.
std::optional<std::string> CurveFault(const BuildingEntity& Entity)
{
    if (const auto* polyline = dynamic_cast<const IfcPolyline*>(&Entity)) {
        if (std::any_of(polyline->m_Points.begin(), polyline->m_Points.end(), [](const auto& P) { return !P; }))
            return "折线含有空的或类型不符的点";
    } else if (const auto* composite = dynamic_cast<const IfcCompositeCurve*>(&Entity)) {
        if (std::any_of(composite->m_Segments.begin(), composite->m_Segments.end(),
                        [](const auto& S) { return !S || !S->m_ParentCurve; }))
            return "组合曲线含有空的或类型不符的段";
    }
    return std::nullopt;
}

void AppendEntities(const shared_ptr<BuildingObject>& Object, std::vector<const BuildingEntity*>& Out)
{
    if (const auto* entity = dynamic_cast<const BuildingEntity*>(Object.get()))
        Out.push_back(entity);
    else if (const auto* list = dynamic_cast<const AttributeObjectVector*>(Object.get()))
        for (const auto& each : list->m_vec)
            AppendEntities(each, Out);
}

// Every curve an item reaches through its attributes, wherever it sits
// (a profile's outline, a sweep's directrix, a half space's boundary, the
// item itself). The walk keeps its own stack, so a hostile chain of
// references cannot exhaust the thread's; mapped representations are
// checked by the caller.
class TCurveWalk {
public:
    std::optional<std::string> Check(const BuildingEntity& Item)
    {
        std::vector<std::pair<const BuildingEntity*, bool>> stack{{&Item, false}};
        int curvesOnPath = 0;
        while (!stack.empty()) {
            const auto [entity, leaving] = stack.back();
            stack.pop_back();
            const bool curve = dynamic_cast<const IfcCurve*>(entity) != nullptr;
            if (leaving) {
                FState[entity] = kDone;
                curvesOnPath -= curve;
                continue;
            }
            const auto [at, fresh] = FState.try_emplace(entity, kOnPath);
            if (!fresh) {
                if (at->second == kOnPath && curve)
                    return "曲线引用了自身";
                continue;
            }
            if (curve) {
                if (++curvesOnPath > kMaxCurveNesting)
                    return "曲线的嵌套层次过深";
                if (auto fault = CurveFault(*entity))
                    return fault;
            }
            stack.emplace_back(entity, true);
            if (IsLeaf(*entity))
                continue;
            FAttributes.clear();
            entity->getAttributes(FAttributes);
            FChildren.clear();
            for (const auto& [name, value] : FAttributes)
                AppendEntities(value, FChildren);
            for (auto child = FChildren.rbegin(); child != FChildren.rend(); ++child)
                stack.emplace_back(*child, false);
        }
        return std::nullopt;
    }

private:
    enum TState { kOnPath, kDone };

    // Points and directions reach no curve; mapped representations are
    // walked by RepresentationFault, which lets a mapping repeat.
    static bool IsLeaf(const BuildingEntity& Entity)
    {
        return dynamic_cast<const IfcCartesianPoint*>(&Entity) || dynamic_cast<const IfcDirection*>(&Entity) ||
               dynamic_cast<const IfcRepresentationMap*>(&Entity);
    }

    std::unordered_map<const BuildingEntity*, TState> FState;
    std::vector<std::pair<std::string, shared_ptr<BuildingObject>>> FAttributes;
    std::vector<const BuildingEntity*> FChildren;
};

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
        if (auto fault = TCurveWalk().Check(*item))
            return fault;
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
