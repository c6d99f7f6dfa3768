#pragma once
// The project's floors as the sheet panel sees them: the floors a sheet's floor
// range covers, the floors offered by the floor filter, and the floor a sheet
// stands on.
#include <string>
#include <vector>

class TCaBaseFloor;
class TCaBluePrint;
class TCaProject;

namespace kvld {

// Every floor of the project whose number shares a floor with the sheet's
// floor name joins the sheet's floor map, unless the map holds it already.
void AddFloorsInSheetRange(TCaProject& Project, TCaBluePrint& Sheet);

// The project's floors sorted by floor number (the foundation first); the list
// itself keeps its order.
std::vector<TCaBaseFloor*> FloorsByNumber(TCaProject& Project);

// The sheet's own floor, else the first floor of its floor map; nullptr when
// it has neither.
TCaBaseFloor* SheetFloor(TCaBluePrint& Sheet);

} // namespace kvld
