// The floor instances of a sheet component: one project component per floor
// its sheet stands for, owned by the project's component list.
#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/ComponentSets/kvldStoreyComponents.h"
#include "BusiModel/ComponentSets/unCaComponentSetListOwnerIntf.h"
#include "BusiModel/ComponentSets/unCaTemplateComponent.h"
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Components/unCaComponentFactory.h"
#include "BusiModel/Components/unCaComponentList.h"
#include "BusiModel/Floors/unCaBaseFloor.h"
#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/Params/unCaCompParam.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Params/unCaSectionShapeList.h"
#include "BusiModel/Rules/kvldShapeOverlaps.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "Platform/Core/kvldAsciiCase.h"

#include <algorithm>

// Null when the item's root does not own component set lists, so callers have to test the result,
// as SetFloorCount does.
TCaComponentList* kvld::ProjectComponentList(TCaBaseItem& Item)
{
    auto* owner = dynamic_cast<ICaComponentSetListOwner*>(Item.GetRoot());
    return owner ? owner->GetPrjComponentList() : nullptr;
}

namespace {

std::string FloorNoOf(TCaComponent& Component)
{
    TCaBaseFloor* floor = Component.GetFloor();
    return floor ? floor->GetFloorNo() : std::string();
}

} // namespace

// Turns the stored ID paths into entries of the instance list. The paths wait while this component
// is its own root or the root cannot look up IDs, so the methods that need the list call this
// first and may do so at any time.
void TCaBluePrintComponent::ResolveFloorPaths()
{
    if (FPendingFloorPaths.empty())
        return;
    auto* root = dynamic_cast<ICaIDItem*>(GetRoot());
    if (!root || GetRoot() == this)
        return;
    for (const auto& path : FPendingFloorPaths)
        if (TObject* found = root->FindByIDPath(path.view()); found && FFloorComponents.IndexOf(found) < 0)
            FFloorComponents.Add(found);
    // Dropped whether found or not: a path that leads nowhere is not tried again.
    FPendingFloorPaths.clear();
}

// ---- Floor data of the sheet ----

TCaBaseFloor* TCaBluePrintComponent::GetFloor()
{
    TCaBluePrint* sheet = GetBluePrint();
    return sheet ? sheet->GetMapToFloor() : nullptr;
}

std::string TCaBluePrintComponent::GetFloorName()
{
    TCaBaseFloor* floor = GetFloor();
    return floor ? floor->GetName() : std::string();
}

std::int32_t TCaBluePrintComponent::GetFloorNum()
{
    TCaBaseFloor* floor = GetFloor();
    // Counts as one floor when there is none, unlike the height and elevation, which fall back to
    // 0.
    return floor ? floor->GetNum() : 1;
}

double TCaBluePrintComponent::GetFloorHeight()
{
    TCaBaseFloor* floor = GetFloor();
    return floor ? floor->GetHeight() : 0;
}

double TCaBluePrintComponent::GetFloorBottomElevation()
{
    TCaBaseFloor* floor = GetFloor();
    return floor ? floor->GetBotElevation() : 0;
}

// ---- Finding instances ----

std::vector<TCaComponent*> TCaBluePrintComponent::GetFloorComponents()
{
    // The result is a new vector, so callers may change the list while they walk it, but it does
    // not own the instances. Entries of other classes are left out, so a position here can differ
    // from the index in FFloorComponents.
    ResolveFloorPaths();
    std::vector<TCaComponent*> components;
    for (int i = 0; i < FFloorComponents.Count(); ++i)
        if (TObject* entry = FFloorComponents.Get(i); entry && entry->Is<TCaComponent>())
            components.push_back(static_cast<TCaComponent*>(entry));
    return components;
}

// Appends what GetFloorComponents would give without changing this component: pending paths are
// looked up but stay pending, and the instance list is not added to.
void TCaBluePrintComponent::CollectFloorComponents(std::vector<TCaComponent*>& Into)
{
    for (int i = 0; i < FFloorComponents.Count(); ++i)
        if (TObject* entry = FFloorComponents.Get(i); entry && entry->Is<TCaComponent>())
            Into.push_back(static_cast<TCaComponent*>(entry));
    auto* root = FPendingFloorPaths.empty() ? nullptr : dynamic_cast<ICaIDItem*>(GetRoot());
    if (!root || GetRoot() == this)
        return;
    for (const auto& path : FPendingFloorPaths)
        if (TObject* found = root->FindByIDPath(path.view()); found && found->Is<TCaComponent>() &&
                                                              FFloorComponents.IndexOf(found) < 0)
            Into.push_back(static_cast<TCaComponent*>(found));
}

TCaComponent* TCaBluePrintComponent::GetFirstFloorComponent()
{
    const std::vector<TCaComponent*> components = GetFloorComponents();
    return components.empty() ? nullptr : components.front();
}

// The first match in list order wins. An instance without a floor has an empty number, so an empty
// FloorNo would match it.
TCaComponent* TCaBluePrintComponent::FindFloorComponentByNo(std::string_view FloorNo)
{
    for (TCaComponent* component : GetFloorComponents())
        if (kvld::SameText(FloorNoOf(*component), FloorNo))
            return component;
    return nullptr;
}

TCaComponent* TCaBluePrintComponent::FindFloorComponentByName(std::string_view FloorName)
{
    for (TCaComponent* component : GetFloorComponents())
        if (kvld::SameText(component->GetFloorName(), FloorName))
            return component;
    return nullptr;
}

// Goes by the floor's number, not by the object, so another floor object with the same number
// finds the same instance.
TCaComponent* TCaBluePrintComponent::FindFloorComponent(TObject* Floor)
{
    auto* floor = Floor && Floor->Is<TCaBaseFloor>() ? static_cast<TCaBaseFloor*>(Floor) : nullptr;
    return floor ? FindFloorComponentByNo(floor->GetFloorNo()) : nullptr;
}

TObject* TCaBluePrintComponent::FindFloorComponentByID(std::string_view ID)
{
    // Each instance is followed by its direct children before the next instance is looked at, and
    // the first match ends the search.
    for (TCaComponent* component : GetFloorComponents()) {
        if (component->GetID() == ID)
            return component;
        for (int i = 0; i < component->GetChildCount(); ++i)
            if (component->GetChild(i)->GetID() == ID)
                return component->GetChild(i);
    }
    return nullptr;
}

// Falls back to the first instance when the number is empty or no instance has it; null only when
// there are no instances.
TCaComponent* TCaBluePrintComponent::FloorComponentFor(std::string_view FloorNo)
{
    if (TCaComponent* found = FloorNo.empty() ? nullptr : FindFloorComponentByNo(FloorNo))
        return found;
    return GetFirstFloorComponent();
}

// The template is asked only when there is no instance at all; a first instance without a
// parameter list gives null.
TCaCompParamList* TCaBluePrintComponent::GetEffectiveParamList()
{
    if (TCaComponent* first = GetFirstFloorComponent())
        return first->GetParamList();
    TCaTemplateComponent* source = GetTemplate();
    return source ? source->GetParamList() : nullptr;
}

// ---- Changing the list ----

TCaComponent* TCaBluePrintComponent::NewFloorComponent()
{
    // The new instance is entered in this component's list but not in the project's, and the
    // caller has to take ownership of the returned pointer.
    std::unique_ptr<TCaComponent> made = GetComponentFactory().CreateComponent(GetCompCategory(), GetCompSubClass());
    if (!made)
        return nullptr;
    if (TCaTemplateComponent* source = GetCurrentTemplate())
        made->AssignFromTemplate(source);
    // Cleared after the template has been applied, so that its values do not count as changes made
    // to the instance; SetFloorParamExpr passes over changed parameters unless forced.
    made->SetIsChanged(false);
    if (TCaCompParamList* params = made->GetParamList())
        params->ClearChangedFlags();
    made->SetBluePrintComponentIDPath(GetIDPath());
    AddFloorComponent(made.get());
    return made.release();
}

// Builds an instance the usual way, then takes it off the list again, so the caller holds it
// alone. Null when the factory makes none.
std::unique_ptr<TCaComponent> TCaBluePrintComponent::MakeFloorComponent()
{
    std::unique_ptr<TCaComponent> made(NewFloorComponent());
    if (made)
        RemoveFloorComponent(made.get());
    return made;
}

// Pending paths are resolved first, so earlier instances keep their place before the new one and
// one already named by a path is not entered twice. Null is ignored.
void TCaBluePrintComponent::AddFloorComponent(TCaComponent* Component)
{
    ResolveFloorPaths();
    if (Component && FFloorComponents.IndexOf(Component) < 0)
        FFloorComponents.Add(Component);
}

void TCaBluePrintComponent::RemoveFloorComponent(TCaComponent* Component)
{
    // Without this, a path still pending could bring the removed instance back later.
    ResolveFloorPaths();
    FFloorComponents.Remove(Component);
}

// Works only while undo is suspended; otherwise, or with an index out of range, it does nothing.
void TCaBluePrintComponent::DeleteFloorComponentAt(int Index)
{
    if (!TCaUndoRedoManager::GetInstance().Suspended() || Index < 0 || Index >= FFloorComponents.Count())
        return;
    FFloorComponents.Delete(Index);
}

// Grows or shrinks the list to Count and returns true on every path, so the result does not tell
// whether the count was reached. A negative or unchanged count does nothing. Without a project
// list only the calculation flags go stale.
bool TCaBluePrintComponent::SetFloorCount(int Count)
{
    ResolveFloorPaths();
    const int current = FFloorComponents.Count();
    if (Count == current || Count < 0)
        return true;
    SetCalculated(false);
    TCaComponentList* list = kvld::ProjectComponentList(*this);
    if (!list)
        return true;
    if (Count < current) {
        // Runs from the end, so the indexes still to come stay valid: going from 5 to 3 deletes
        // entry 4, then entry 3, and the first three instances remain.
        for (int i = current - 1; i >= Count; --i) {
            TObject* entry = FFloorComponents.Get(i);
            {
                // DeleteFloorComponentAt needs the suspension. The scope closes before the project
                // list's Remove, which runs under whatever undo state the caller had.
                kvld::TUndoSuspendScope suspended;
                DeleteFloorComponentAt(i);
            }
            if (list->IndexOf(entry) >= 0)
                list->Remove(entry);
        }
        return true;
    }
    // Growing applies the current template to the instances already there as well, not just to the
    // new ones.
    if (TCaTemplateComponent* source = GetCurrentTemplate())
        for (TCaComponent* component : GetFloorComponents())
            component->AssignFromTemplate(source);
    for (int i = current; i < Count; ++i) {
        std::unique_ptr<TCaComponent> made(NewFloorComponent());
        if (!made)
            break;
        made->SetOwner(list);
        if (list->Add(made.get()) < 0) {
            // Taken back before the pointer frees the instance, or this list would keep a dangling
            // entry. The loop goes on, so the final count can fall short.
            RemoveFloorComponent(made.get());
            continue;
        }
        // From here on the project list owns the instance, so the pointer lets go of it.
        kvld::NoteStoreyComponentAdded(*this, *made.release());
    }
    return true;
}

void TCaBluePrintComponent::RenameFloorComponents(std::string_view Name)
{
    for (TCaComponent* component : GetFloorComponents())
        component->SetName(Name);
}

// ---- Parameters across floors ----

std::string TCaBluePrintComponent::GetFloorParamText(std::string_view Code)
{
    // Asks the sheet for GetFloor, where this class's own GetFloor takes the sheet's mapped floor.
    // If no instance stands on that floor, the first one answers.
    TCaBluePrint* sheet = GetBluePrint();
    TCaBaseFloor* floor = sheet ? sheet->GetFloor() : nullptr;
    TCaComponent* component = FloorComponentFor(floor ? floor->GetFloorNo() : std::string());
    TCaCompParamList* params = component ? component->GetParamList() : nullptr;
    return params ? params->GetParamResultByCode(Code) : std::string();
}

double TCaBluePrintComponent::GetFloorParamValue(std::string_view Code)
{
    TCaBluePrint* sheet = GetBluePrint();
    TCaBaseFloor* floor = sheet ? sheet->GetFloor() : nullptr;
    TCaComponent* component = FloorComponentFor(floor ? floor->GetFloorNo() : std::string());
    TCaCompParamList* params = component ? component->GetParamList() : nullptr;
    return params ? params->GetParamFloatByCode(Code) : 0;
}

// Without Force, a parameter already marked as changed in an instance keeps its expression;
// instances that lack the parameter are skipped.
void TCaBluePrintComponent::SetFloorParamExpr(std::string_view Expr, std::string_view Code, bool Force)
{
    for (TCaComponent* component : GetFloorComponents()) {
        TCaCompParamList* params = component->GetParamList();
        TCaCompParam* param = params ? params->FindParamByCode(Code) : nullptr;
        if (!param || (!Force && param->GetIsCompParamChanged()))
            continue;
        params->SetParamExprByCode(Code, Expr);
    }
}

// Writes to every instance that has a parameter list, changed or not, from the last to the first.
void TCaBluePrintComponent::SetFloorParamExprText(std::string_view Code, std::string_view Text)
{
    const std::vector<TCaComponent*> components = GetFloorComponents();
    for (auto it = components.rbegin(); it != components.rend(); ++it)
        if (TCaCompParamList* params = (*it)->GetParamList())
            params->SetParamExprByCode(Code, Text);
}

// ---- ICaBluePrintComponent ----

std::string TCaBluePrintComponent::GetBluePrintIDPath()
{
    const std::vector<std::string> paths = GetBluePrintIDPathList();
    return paths.empty() ? std::string() : paths.front();
}

std::string TCaBluePrintComponent::GetBluePrintName()
{
    TCaBluePrint* sheet = GetBluePrint();
    return sheet ? sheet->GetName() : std::string();
}

int TCaBluePrintComponent::GetFloorComponentCount() { return static_cast<int>(GetFloorComponents().size()); }

TCaComponent* TCaBluePrintComponent::GetFloorComponent(int Index)
{
    const std::vector<TCaComponent*> components = GetFloorComponents();
    return Index >= 0 && Index < static_cast<int>(components.size()) ? components[static_cast<std::size_t>(Index)]
                                                                     : nullptr;
}

void TCaBluePrintComponent::InvalidateQty()
{
    for (TCaComponent* component : GetFloorComponents())
        component->InvalidateQty(nullptr, nullptr);
}

// Asked of its first drawn shape, as the other neighbour lookups are; another
// component is named once however many of its shapes lie there.
void TCaBluePrintComponent::CollectOverlapping(std::vector<TCaBaseItem*>& Overlapping)
{
    auto* shape = dynamic_cast<TCaDigitizerShape*>(GetAddedDigitizerShape());
    std::vector<TObject*> found;
    if (!shape || !kvld::CollectOverlappingComponents(*shape, found))
        return;
    // Overlapping may already hold entries from the caller; they stay and are not repeated.
    for (TObject* component : found)
        if (auto* item = dynamic_cast<TCaBaseItem*>(component);
            item && item != this && std::find(Overlapping.begin(), Overlapping.end(), item) == Overlapping.end())
            Overlapping.push_back(item);
}

TObject* TCaBluePrintComponent::GetFloorComponent(std::string_view FloorNo) { return FindFloorComponentByNo(FloorNo); }

TObject* TCaBluePrintComponent::GetSubComponent(TObject* Component, std::string_view ID)
{
    auto* component = dynamic_cast<TCaBaseComponent*>(Component);
    if (!component)
        return nullptr;
    // Looks at direct children only, and the first match wins.
    for (int i = 0; i < component->GetChildCount(); ++i)
        if (kvld::SameText(component->GetChild(i)->GetID(), ID))
            return component->GetChild(i);
    return nullptr;
}

// ---- Parameters, polygons and IDs across the instances ----

bool TCaBluePrintComponent::SetParamValueAll(std::string_view Code, bool ApplyToFloors, double Value)
{
    // The result speaks for the component's own parameter alone; what happens in the instances is
    // not reported.
    const bool result = Params()->SetParamValueByCode(Code, Value);
    if (ApplyToFloors)
        for (TCaComponent* component : GetFloorComponents())
            if (TCaCompParamList* params = component->GetParamList())
                params->SetParamValueByCode(Code, Value);
    return result;
}

void TCaBluePrintComponent::SetSectionSize(std::string_view Text)
{
    TCaBasePrjComp::SetSectionSize(Text);
    for (TCaComponent* component : GetFloorComponents())
        component->SetSectionSize(Text);
}

void TCaBluePrintComponent::SetPileCount(int Count)
{
    TCaBasePrjComp::SetPileCount(Count);
    for (TCaComponent* component : GetFloorComponents())
        component->SetPileCount(Count);
}

std::string TCaBluePrintComponent::GetLowestFloorNo()
{
    // Starts above any real elevation, so the first instance is normally taken. Bottoms of 0,
    // -3000 and -3000 give the floor of the second instance, since an equal bottom does not
    // replace an earlier one. Without instances the number stays empty.
    double lowest = 1.7e308;
    std::string floorNo;
    for (TCaComponent* component : GetFloorComponents()) {
        // "底标高" as the instance reads it, in mm.
        double top = 0;
        double bottom = 0;
        bool stale = false;
        component->GetTopBottomElevation(top, bottom, stale);
        if (bottom < lowest) {
            lowest = bottom;
            floorNo = FloorNoOf(*component);
        }
    }
    return floorNo;
}

int TCaBluePrintComponent::GetMaxFloorChildCount()
{
    int most = 0;
    for (TCaComponent* component : GetFloorComponents())
        most = std::max(most, component->GetChildCount());
    return most;
}

// Searches the direct children only.
TCaBluePrintComponent* TCaBluePrintComponent::FindSubByPolygonID(std::int32_t PolygonID)
{
    for (int i = 0; i < GetChildCount(); ++i)
        if (auto* sub = dynamic_cast<TCaBluePrintComponent*>(GetChild(i)); sub && sub->GetPolygonID() == PolygonID)
            return sub;
    return nullptr;
}

// This component comes first, then the instances. An instance's own match returns at once, even
// after a child has matched, while among matching children the last one is returned. Pending paths
// are not resolved here, so instances known only by path are not found.
TObject* TCaBluePrintComponent::FindComponentByID(std::string_view ID)
{
    if (GetID() == ID)
        return this;
    TObject* last = nullptr;
    for (int i = 0; i < FFloorComponents.Count(); ++i) {
        auto* component = dynamic_cast<TCaComponent*>(FFloorComponents.Get(i));
        if (!component)
            continue;
        if (component->GetID() == ID)
            return component;
        for (int j = 0; j < component->GetChildCount(); ++j)
            if (component->GetChild(j)->GetID() == ID)
                last = component->GetChild(j);
    }
    return last;
}
