// The sheet's tie to floors: its map among the project's floor maps, the floor
// chosen among the mapped ones, the component sets bound to the map, and what
// insertion and removal do to them.
#include "BusiModel/BluePrint/unCaBluePrint.h"

#include "BusiModel/BluePrint/kvldSheetFloorMapsIntf.h"
#include "BusiModel/Foundation/unCaProjectIntf.h"
#include "BusiModel/Shapes/unCaShapeList.h"
#include "Platform/Core/kvldFastCast.h"

#include <algorithm>

namespace {

// The project above the sheet, when it is one; nullptr for a sheet alone.
kvld::ISheetFloorMaps* FloorMapsOf(TCaBaseItem& Item)
{
    TObject* root = Item.GetRoot();
    return root != &Item ? kvld::FastCast<kvld::ISheetFloorMaps>(root) : nullptr;
}

} // namespace

// The map is looked up by its ID path on every call, so a changed path takes effect at once.
// FMapToFloor stands in when the path is empty, when the sheet is its own root, or when the path
// leads to no floor map.
TCaBluePrintMapToFloor* TCaBluePrint::GetMapToFloor()
{
    if (!FMapIDPath.empty() && GetRoot() != this)
        if (auto* root = kvld::FastCast<ICaIDItem>(GetRoot()))
            if (auto* map = kvld::FastCast<TCaBluePrintMapToFloor>(root->FindByIDPath(FMapIDPath.view())))
                return map;
    // The sheet's own map answers: handed out for writing, it is kept first.
    KeepFieldsForUndo();
    return &FMapToFloor;
}

std::string TCaBluePrint::GetFloorName() const
{
    // The cast is needed because GetMapToFloor is not const: when the sheet's own map answers,
    // even this read keeps the fields for undo.
    return const_cast<TCaBluePrint*>(this)->GetMapToFloor()->GetFloorNo();
}

void TCaBluePrint::SetFloorName(std::string_view Value)
{
    TCaBluePrintMapToFloor* map = GetMapToFloor();
    // The one text serves as the map's name and as its floor number; GetFloorName reads back the
    // number.
    map->SetName(Value);
    map->SetFloorNo(Value);
}

TCaBaseFloor* TCaBluePrint::GetCurrentFloor()
{
    const std::vector<TCaBaseFloor*> floors = GetMapToFloor()->GetFloorList();
    if (floors.empty())
        return nullptr;
    // The chosen floor counts only while the map still lists it. With floors A and B mapped and a
    // path naming C, or no path at all, the answer is A, the first one.
    const auto chosen = std::find_if(floors.begin(), floors.end(), [this](TCaBaseFloor* Floor) {
        return !FFloorIDPath.empty() && Floor->GetIDPath() == FFloorIDPath.view();
    });
    return chosen != floors.end() ? *chosen : floors.front();
}

void TCaBluePrint::SetCurrentFloor(TCaBaseFloor* Floor)
{
    const std::string path = Floor ? Floor->GetIDPath() : std::string();
    // Setting the same floor again leaves the undo state alone. A null Floor clears the choice,
    // after which GetCurrentFloor answers the first mapped floor.
    if (FFloorIDPath.view() != path) {
        KeepFieldsForUndo();
        FFloorIDPath = path;
    }
}

bool TCaBluePrint::MapsFloor(TCaBaseFloor* Floor)
{
    TCaBluePrintMapToFloor* map = GetMapToFloor();
    // For a null Floor the question becomes whether the sheet maps no floor at all.
    return Floor ? map->ContainsFloor(Floor) : map->GetFloorList().empty();
}

void TCaBluePrint::AfterInsert(TObject* Sender, int Index)
{
    TCaPersistentBaseItem::AfterInsert(Sender, Index);
    const int state = GetProjectState();
    kvld::ISheetFloorMaps* maps = FloorMapsOf(*this);
    // In any other project state the sheet keeps the map path it came with, and no new mapping is
    // made.
    if (!maps || (state != posIdle && state != posImportingIfc))
        return;
    // What was set on the sheet before it joined the project goes with it.
    const TCaBluePrintMapToFloor* former = GetMapToFloor();
    // The former map was fetched above because this call changes the path by which GetMapToFloor
    // finds it.
    SetMapToFloorIDPath(maps->NewFloorMapping());
    // If the new path leads to no map, GetMapToFloor may answer the former one again, which must
    // not be assigned to itself.
    if (TCaBluePrintMapToFloor* made = GetMapToFloor(); made != former)
        made->Assign(const_cast<TCaBluePrintMapToFloor*>(former));
}

void TCaBluePrint::BeforeRemove(TObject* Sender)
{
    TCaPersistentBaseItem::BeforeRemove(Sender);
    if (FShapeList)
        FShapeList->Clear();
    if (FSteelShapes)
        FSteelShapes->Clear();
    FAssistantShapes.Clear();
    FNoteList.Clear();
    kvld::ISheetFloorMaps* maps = FloorMapsOf(*this);
    if (!maps || FMapIDPath.empty())
        return;
    // The component sets bound to the map go in every project state, the map itself only when the
    // project is idle. The path is cleared last, since both removals are given a view of it.
    maps->RemoveComponentSetsOfFloorMap(FMapIDPath.view());
    if (GetProjectState() == posIdle) {
        maps->RemoveFloorMapping(FMapIDPath.view());
        SetMapToFloorIDPath({});
    }
}

std::vector<TObject*> TCaBluePrint::GetCompSetList()
{
    std::vector<TObject*> sets;
    if (kvld::ISheetFloorMaps* maps = FloorMapsOf(*this); maps && !FMapIDPath.empty())
        maps->CollectComponentSetsOfFloorMap(FMapIDPath.view(), sets);
    return sets;
}

void TCaBluePrint::AdoptStoredFloorMap()
{
    kvld::ISheetFloorMaps* maps = FloorMapsOf(*this);
    if (!FStoredMapInline || !maps)
        return;
    KeepFieldsForUndo();
    // Cleared so that a second call returns at once instead of making another mapping.
    FStoredMapInline = false;
    const std::string former = FMapToFloor.GetIDPath();
    SetMapToFloorIDPath(maps->NewFloorMapping());
    TCaBluePrintMapToFloor* map = GetMapToFloor();
    // The new mapping was not found by its path, so the sheet's own map keeps its floors.
    if (map == &FMapToFloor)
        return;
    map->Assign(&FMapToFloor);
    // Applied after Assign, which would otherwise overwrite the stored name with the one copied
    // from the inline map.
    if (!FStoredFloorName.empty())
        SetFloorName(FStoredFloorName.view());
    FStoredFloorName = std::string_view();
    // Whatever was bound to the inline map's path is moved to the new one. The inline map is
    // emptied only after this, as it was the source of the Assign.
    maps->RebindFloorMap(former, map->GetIDPath());
    FMapToFloor.ClearFloors();
}
