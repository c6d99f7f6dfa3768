/*
 * Decides by floor mapping and ID path which definitions go with a sheet. The sheet functions all
 * start from SheetFloorMap, so a null sheet and one with an empty mapping path alike count as
 * having no floor. BelongsToSheetFloor accepts the floor list of any definition, while
 * OfferedOnSheetFloor reads it only for doors and windows.
 */
#include "Forms/ComponentSet/kvldComponentSetFloors.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/Floors/unCaBluePrintMapToFloor.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace kvld {

bool IsDoorOrWindowSubClass(const std::string& SubClass)
{
    constexpr std::array<std::string_view, 4> kinds{"连窗门", "门", "窗", "飘窗"};
    return std::find(kinds.begin(), kinds.end(), SubClass) != kinds.end();
}

bool ListsFloorPath(const TCaComponentSet& Set, const std::string& Path)
{
    for (int i = 0; i < Set.GetFloorIDPathCount(); ++i)
        if (Set.GetFloorIDPathAt(i) == Path)
            return true;
    return false;
}

TCaBluePrintMapToFloor* SheetFloorMap(TCaBluePrint* Sheet)
{
    return Sheet && !Sheet->GetMapToFloorIDPath().empty() ? Sheet->GetMapToFloor() : nullptr;
}

std::string SheetFloorPath(TCaBluePrint* Sheet)
{
    TCaBluePrintMapToFloor* map = SheetFloorMap(Sheet);
    return map ? map->GetIDPath() : std::string();
}

std::string SheetFloorName(TCaBluePrint* Sheet)
{
    TCaBluePrintMapToFloor* map = SheetFloorMap(Sheet);
    std::string name = map ? map->GetName() : std::string();
    return name.empty() ? std::string("其它层") : name;
}

bool BelongsToSheetFloor(TCaComponentSet& Set, TCaBluePrint* Sheet)
{
    TCaBluePrintMapToFloor* map = SheetFloorMap(Sheet);
    // Compared by pointer: two nulls match, so a definition without floor belongs to a sheet
    // without mapping.
    if (Set.GetFloor() == static_cast<TCaBaseFloor*>(map))
        return true;
    return map && ListsFloorPath(Set, map->GetIDPath());
}

bool OfferedOnSheetFloor(TCaComponentSet& Set, TCaBluePrint* Sheet)
{
    const std::string path = SheetFloorPath(Sheet);
    if (path.empty())
        return Set.GetFloor() == nullptr;
    // A door or window's own floor path is not consulted here, only its list.
    return Set.IsDoorOrWindow() ? ListsFloorPath(Set, path) : Set.GetFloorIDPath() == path;
}

} // namespace kvld
