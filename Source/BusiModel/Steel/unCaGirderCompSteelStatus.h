#pragma once
// The status of a beam bar that the steel formula rules and the node formulas
// of beams test to choose a length formula for each end and the middle: is
// this end a cantilever, an end support, a bent anchorage, is the bar in the
// first row, is the beam seismic. Every answer is a short text ("是", "否",
// ...) the rule conditions compare with their own.
#include <string>
#include <string_view>

class TCaBaseCompSteel;

class TCaGirderCompSteelStatus {
public:
    // Part is "左部长", "中部长" or "右部长" (any case); an unknown part or
    // status name, or no bar, leaves Value empty.
    static void GetGirderSteelStatus(TCaBaseCompSteel* Steel, std::string_view StatusName, std::string& Value,
                                     std::string_view Part);
};
