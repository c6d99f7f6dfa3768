#pragma once
// What the board writes into the main window's file-name status field for the
// sheet it shows: the current floor's height and bottom elevation, or why
// there is none.
#include <string>

class TCaBluePrint;

namespace kvld {

struct TFloorStatus {
    std::string Text;
    // Shown in red: the sheet has no floor.
    bool Warning = false;
};

// "请选择图纸！" without a sheet; "层高 : 3 m    底标高 : 0 m" for a sheet on a
// floor (metres as shortest decimal text); "当前图纸未设置楼层！" (red) otherwise.
TFloorStatus FloorStatusOf(TCaBluePrint* Sheet);

} // namespace kvld
