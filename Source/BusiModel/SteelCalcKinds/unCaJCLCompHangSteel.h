#pragma once
// The hanging bars of a foundation-beam span ("吊筋"), whose support width is
// the width of the crossing beam at their position, and the U-shaped edge bars
// at an overhanging end of the beam ("U形构造封边筋").
#include "BusiModel/Steel/unCaJCLCompSteel.h"
#include "BusiModel/SteelCalc/unCaGirderCompHangSteel.h"

#include <cstdint>
#include <string>

class TCaJCLCompHangSteel : public kvld::THangingBarOf<TCaBaseJCLCompSteel> {
    KVLD_CLASS(TCaJCLCompHangSteel, kvld::THangingBarOf<TCaBaseJCLCompSteel>)

public:
    TCaJCLCompHangSteel();

    // The width of the crossing beam at the bar's position in its first span.
    bool GetSpanSupportValue(double& Value) override { return CrossingWidth(GetStartSpan(), Value); }
};

class TCaJCLCompUStructSteel : public TCaBaseJCLCompSteel {
    KVLD_CLASS(TCaJCLCompUStructSteel, TCaBaseJCLCompSteel)

public:
    TCaJCLCompUStructSteel();
};

// The foundation-beam hoops, ties, additional hoops, hanging bars and U-shaped
// edge bars in the foundation-beam bar factory under their kind words; and out.
void RegisterJCLBarItemClasses();
void UnregisterJCLBarItemClasses();
