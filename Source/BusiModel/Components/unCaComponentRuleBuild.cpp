// What the rule result lines of walls, copings and foundation beams and a
// list's own regeneration ask of a project component: its drawn shape and the
// polygons it has on its floor, its quantities and the components placed in
// its section shapes.
#include "BusiModel/BluePrint/unCaBluePrintComponentIntf.h"
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Geometry/unCaFloorMultiPolygonIntf.h"
#include "BusiModel/Components/unCaCompParamAccessIntf.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/Shapes/unCaShapeComponentIntf.h"
#include "Library/BaseItem/unListIntf.h"

#include <utility>

void TCaComponent::CalculateAllParams()
{
    if (FParamAccess)
        FParamAccess->CalculateParamList();
}

void TCaComponent::RecalculateAllParams()
{
    if (FParamAccess)
        FParamAccess->RecalculateParamList();
}

TObject* TCaComponent::GetParamItem(std::string_view Name)
{
    if (!FParamAccess)
        return nullptr;
    if (!Name.empty())
        return FParamAccess->GetParamObject(Name);
    const std::vector<std::string> codes = FParamAccess->GetParamCodes();
    return codes.empty() ? nullptr : FParamAccess->GetParamObject(codes.front());
}

TCaDigitizerShape* TCaComponent::GetOwnDrawShape()
{
    auto* top = dynamic_cast<TCaComponent*>(GetTopComponent());
    TCaComponent& drawn = top ? *top : *this;
    auto* sheetComponent = dynamic_cast<ICaBluePrintComponent*>(drawn.GetBluePrintComponentObj());
    return sheetComponent ? dynamic_cast<TCaDigitizerShape*>(sheetComponent->GetAddedDigitizerShape()) : nullptr;
}

TCaMultiPolygonList* TCaComponent::GetDrawnFloorPolygons()
{
    TCaDigitizerShape* shape = GetOwnDrawShape();
    ICaFloorMultiPolygonList* floors = shape ? shape->GetFloorPolygons() : nullptr;
    return floors ? floors->GetFloorPolygonsOf(GetFloorNo()) : nullptr;
}

std::vector<std::string> TCaComponent::GetQuantityParamNames()
{
    static constexpr std::string_view kQuantityGroups[] = {"清单工程量", "定额工程量"};
    return FParamAccess ? FParamAccess->GetParamCodesInGroups(kQuantityGroups) : std::vector<std::string>();
}

std::vector<TObject*> TCaComponent::GetSectionComponentsOnFloor()
{
    // The components of the shapes that carry the parasitic points of each
    // section's drawn shape, each taken by its first instance on this floor.
    std::vector<TObject*> found;
    auto* sections = dynamic_cast<IList*>(GetSectionShapeListIntf());
    const std::string floorName = GetFloorName();
    for (int i = 0; sections && i < sections->GetCount(); ++i) {
        auto* section = dynamic_cast<ICaPlanSectionShape*>(sections->GetItem(i));
        auto* shape = section ? dynamic_cast<TCaDigitizerShape*>(section->GetDrawShape()) : nullptr;
        if (!shape)
            continue;
        std::vector<TObject*> hosts;
        shape->CollectHostComponents(hosts);
        for (TObject* host : hosts) {
            auto* sheetComponent = dynamic_cast<ICaBluePrintComponent*>(host);
            for (int f = 0; sheetComponent && f < sheetComponent->GetFloorComponentCount(); ++f)
                if (TCaComponent* instance = sheetComponent->GetFloorComponent(f);
                    instance && instance->GetFloorName() == floorName) {
                    found.push_back(instance);
                    break;
                }
        }
    }
    return found;
}
