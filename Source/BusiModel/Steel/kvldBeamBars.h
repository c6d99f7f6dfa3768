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

// Whether the name is one a support bar answers itself.
inline bool IsSupportBarVariable(std::string_view Name) { return Name == "净长" || Name == "伸入跨内长度"; }

// The lengths a support bar answers itself, in mm: "净长" of a middle bar and
// "伸入跨内长度" of an end bar; false, with nothing set, for any other name.
template <class SupportBar>
bool SupportBarVariable(SupportBar& Bar, std::string_view Name, double& Value, std::string& Unit)
{
    std::string describe;
    if (Name == "净长")
        Value = Bar.GetMiddleNetLength(describe);
    else if (Name == "伸入跨内长度")
        Value = Bar.GetReachLength(describe);
    else
        return false;
    Unit = "mm";
    return true;
}

// The text of Kind 3 of one of a support bar's own lengths.
template <class SupportBar>
std::string SupportBarVariableText(SupportBar& Bar, std::string_view Name)
{
    double value = 0;
    std::string unit;
    SupportBarVariable(Bar, Name, value, unit);
    return FloatToStr(value);
}

// The width along the beam of the support a span stands on: its end support
// for kind 1, its start support for kind 2; false for any other kind, without
// a component or without that support.
bool SpanSupportWidth(ICaSteel* Intf, std::string_view Span, double& Value);

// The slant length of a hanging bar in a section of the height: the height
// over the sine of the bend angle the rules give for the calculation type,
// rounded to whole mm; false when no bend angle gives a finite length.
bool HangingBarSlant(std::string_view CalcType, double Height, double& Value);

// The middle part of a support bar from span First to span Last: the net
// length of the spans between them, or, when there are none, the width of the
// support after First (0 without a component). Describe gets its text.
double MiddleSpansPart(ICaSteel* Intf, int First, int Last, std::string& Describe);

} // namespace kvld
