#include "BusiModel/Steel/kvldHoopHook.h"

#include "BusiModel/Steel/kvldGirderText.h"
#include "BusiModel/Steel/unCaRuleMediator.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNumText.h"

#include <array>

namespace kvld {

namespace {

bool Is135Degrees(const TVariant& Angle)
{
    double degrees = 0;
    return TryStrToFloat(ReplaceAllText(Angle.AsString(), "°", ""), degrees) && degrees == 135;
}

// The factor of a hook text "k*[gd]"; 10 when the text has none.
double HookFactor(const std::string& Hook)
{
    double factor = 0;
    const std::size_t star = Hook.find('*');
    return star != std::string::npos && TryStrToFloat(Hook.substr(0, star), factor) ? factor : 10;
}

} // namespace

std::string SeismicHookMinimumText(double Factor, std::string_view DiameterVariable)
{
    constexpr double kStraightFactor = 10;
    const std::string minimum = FloatToStr(kSeismicHookMinimum);
    if (Factor <= kStraightFactor)
        return minimum;
    return "(" + minimum + "+" + FloatToStr(Factor - kStraightFactor) + "*" + std::string(DiameterVariable) + ")";
}

std::string HoopHookText(const TVariant& Angle, bool Seismic, double Diameter)
{
    const std::array<TVariant, 2> arguments{Angle, TVariant(Seismic)};
    TVariant answer;
    GetRuleMediator().Query({6, 0}, arguments, answer);
    std::string hook = answer.AsString();
    if (Seismic && Diameter > 0 && Is135Degrees(Angle) && 10 * Diameter < kSeismicHookMinimum)
        return SeismicHookMinimumText(HookFactor(hook), "[gd]");
    return hook;
}

std::string HoopHookText(const TVariant& Angle, bool Seismic, std::string_view Diameter)
{
    double diameter = 0;
    return HoopHookText(Angle, Seismic, TryStrToFloat(Diameter, diameter) ? diameter : 0);
}

} // namespace kvld
