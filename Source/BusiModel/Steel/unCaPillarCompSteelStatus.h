#pragma once
// The status of a pillar bar that the formula rules of pillar long bars ask
// for: where the pillar stands in the stack of floors, how its matching bars
// above and below compare, how it is lapped and what it meets. "主筋" asks for
// the bars that continue from the pillar, "插筋" for the dowels at its foot.
#include "Platform/Core/TObject.h"

#include <string>
#include <string_view>

class TCaBaseCompSteel;

class TCaPillarCompSteelStatus : public TObject {
    KVLD_CLASS(TCaPillarCompSteelStatus, TObject)

public:
    // Sets Text to the value of the status variable of the group; leaves it
    // for another group, an unknown name or no bar.
    static void GetPillarSteelStatus(TCaBaseCompSteel* Steel, std::string_view Name, std::string& Text,
                                     std::string_view Group);
};
