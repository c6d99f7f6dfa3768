// The host a shape's "sz" (宿主) references resolve against: the component on
// which the shape's own component is placed, such as the wall of an opening.
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"

#include "BusiModel/BluePrint/unCaBluePrintComponentIntf.h"
#include "BusiModel/Components/unCaComponent.h"

namespace {

// A sheet component: a placed component that keeps one component per floor.
ICaBluePrintComponent* AsSheetComponent(TObject* Object) { return dynamic_cast<ICaBluePrintComponent*>(Object); }

TCaComponent* FirstFloorComponent(TObject* Object)
{
    ICaBluePrintComponent* sheet = AsSheetComponent(Object);
    return sheet && sheet->GetFloorComponentCount() > 0 ? sheet->GetFloorComponent(0) : nullptr;
}

TCaComponent* HostOfComponent(TCaComponent* Component)
{
    return dynamic_cast<TCaComponent*>(Component->GetHostComponent());
}

TCaComponent* HostOfSheetComponent(TCaBasePrjComp* Sheet)
{
    if (!Sheet)
        return nullptr;
    TCaBaseComponent* host = Sheet->GetHostComponent();
    if (AsSheetComponent(host))
        return FirstFloorComponent(host);
    if (Sheet->IsTopComponent())
        return nullptr;
    auto* top = dynamic_cast<TCaBasePrjComp*>(Sheet->GetTopComponent());
    return top && top != Sheet ? FirstFloorComponent(top->GetHostComponent()) : nullptr;
}

} // namespace

TCaComponent* TCaListParameterizeShape::FindHostComponent()
{
    TObject* object = GetOwner();
    while (object) {
        if (auto* component = dynamic_cast<TCaComponent*>(object))
            return HostOfComponent(component);
        if (AsSheetComponent(object))
            return HostOfSheetComponent(dynamic_cast<TCaBasePrjComp*>(object));
        auto* item = dynamic_cast<ICaOwner*>(object);
        object = item ? item->GetOwner() : nullptr;
    }
    return nullptr;
}

ICaScript* TCaListParameterizeShape::GetHostScript() { return dynamic_cast<ICaScript*>(FindHostComponent()); }
