/*
 * Builds the hoop count as expression text and calculates nothing: two zones give two rounded
 * terms joined by "+", with one "+1" at most for the whole run.
 */
#include "BusiModel/SteelCalc/kvldZoneHoopCount.h"

#include "BusiModel/SteelCalc/unCaBaseSteelCalc.h"

namespace kvld {

std::string PlainRounding(std::string_view Mode)
{
    // RoundingAddsOne has checked the length, so cutting two characters leaves a non-empty mode.
    return std::string(RoundingAddsOne(Mode) ? Mode.substr(0, Mode.size() - 2) : Mode);
}

bool RoundingAddsOne(std::string_view Mode) { return Mode.size() > 2 && Mode.ends_with("+1"); }

std::string ZoneHoopCount(std::string_view Mode, const std::vector<std::string>& Spaces, bool HoopAtStart)
{
    const std::string plain = PlainRounding(Mode);
    std::string count;
    for (const std::string& spaces : Spaces) {
        const std::string term = TCaBaseSteelCalc::WrapRounding(plain, spaces);
        if (term.empty())
            return {};
        count += (count.empty() ? "" : "+") + term;
    }
    // Without zones the text stays empty and does not become a lone "+1".
    if (!count.empty() && HoopAtStart)
        count += "+1";
    return count;
}

} // namespace kvld
