#pragma once
// Which definitions belong to the floor of a sheet: a definition has one
// floor path, a door or window definition is shared by the floors its floor
// list names.
#include <string>

class TCaBluePrint;
class TCaBluePrintMapToFloor;
class TCaComponentSet;
class TCaProject;

namespace kvld {

// "连窗门", "门", "窗" or "飘窗", exactly.
bool IsDoorOrWindowSubClass(const std::string& SubClass);
bool ListsFloorPath(const TCaComponentSet& Set, const std::string& Path);
// The sheet's floor mapping; nullptr for a sheet bound to none.
TCaBluePrintMapToFloor* SheetFloorMap(TCaBluePrint* Sheet);
std::string SheetFloorPath(TCaBluePrint* Sheet);
// The mapping's name; "其它层" without a mapping or with an empty name.
std::string SheetFloorName(TCaBluePrint* Sheet);
// The definition is listed for the sheet's floor: its floor is the mapping
// (both none counts), or it is shared with the mapping through its floor list.
bool BelongsToSheetFloor(TCaComponentSet& Set, TCaBluePrint* Sheet);
// The definition is one of the sheet's floor by floor path: with a mapping,
// a door or window whose floor list holds its path, another definition of
// that floor path; without one, a definition without floor.
bool OfferedOnSheetFloor(TCaComponentSet& Set, TCaBluePrint* Sheet);

} // namespace kvld
