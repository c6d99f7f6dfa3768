#pragma once
// Steps the girder bars and the foundation-beam bars share: the variables a
// beam bar answers before its base does, and the middle part of a support bar
// that runs over several spans.
#include "BusiModel/Steel/unCaBaseCompSteel.h"
#include "Platform/Core/kvldNumText.h"

#include <cstdint>
#include <string>
#include <string_view>

class ICaSteel;

namespace kvld {

// The value of a variable: Own(Name, Value, Unit, Known) answers the beam's own
// names and sets Known for them; any other name goes to the common bar.
template <class Lookup>
bool BeamVariableValue(TCaBaseCompSteel& Bar, std::string_view Name, double& Value, std::string& Unit, Lookup&& Own)
{
    bool known = false;
    const bool found = Own(Name, Value, Unit, known);
    return known ? found : Bar.TCaBaseCompSteel::GetVariableValue(Name, Value, Unit);
}

// The text of a variable: Kind 3 is its value, any other kind the name itself.
// A name of the beam without a value (a cantilever span has no support width)
// shows 0.
template <class Lookup>
std::string BeamVariableText(TCaBaseCompSteel& Bar, std::string_view Name, std::uint8_t Kind, Lookup&& Own)
{
    if (Kind != 3)
        return std::string(Name);
    double value = 0;
    std::string unit;
    bool known = false;
    const bool found = Own(Name, value, unit, known);
    if (!known)
        return Bar.TCaBaseCompSteel::GetVariableText(Name, Kind);
    return FloatToStr(found ? value : 0);
}

// The middle part of a support bar from span First to span Last: the net
// length of the spans between them, or, when there are none, the width of the
// support after First (0 without a component). Describe gets its text.
double MiddleSpansPart(ICaSteel* Intf, int First, int Last, std::string& Describe);

} // namespace kvld
