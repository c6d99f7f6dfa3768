/*
 * Sorts a hoop text into count or spacing mode and checks it again on acceptance. Accept reads the
 * active mode's text through GetResult, normalises it and writes it back to the same field; a
 * rejected text leaves the fields unchanged.
 */
#include "Forms/Settings/kvldHoopSteelNumConfig.h"

#include "BusiModel/SteelShapes/unCaHoopSteelMediator.h"

namespace kvld {

bool THoopSteelNumConfig::LoadValue(std::string_view Value, std::string_view Caption)
{
    const std::string value = NormaliseHoopText(Value);
    // Set before the checks, because IsHoopCount depends on the kind; it changes even when the
    // value is then rejected.
    FKind = Caption == "水平钢筋排数" ? THoopCountKind::Row : THoopCountKind::Hoop;
    if (value.find("间距") != std::string::npos) {
        const std::optional<std::string> spacing = HoopSpacingWord(value);
        if (!spacing)
            return false;
        FCountMode = false;
        FDistance = *spacing;
        return true;
    }
    if (TCaHoopSteelMediator::IsGradeDiameterAtSpacing(value)) {
        FCountMode = false;
        FDistance = value;
        return true;
    }
    if (IsHoopCount(value, FKind)) {
        FCountMode = true;
        FCount = value;
        return true;
    }
    return false;
}

bool THoopSteelNumConfig::Accept()
{
    const std::string value = NormaliseHoopText(GetResult());
    if (FCountMode) {
        if (!IsHoopCount(value, FKind))
            return false;
        FCount = value;
        return true;
    }
    // A bare "500" is stored as "间距500", so the next LoadValue takes the spacing branch.
    if (TCaHoopSteelMediator::IsSpacing(value)) {
        FDistance = "间距" + value;
        return true;
    }
    if (!TCaHoopSteelMediator::IsGradeDiameterAtSpacing(value))
        return false;
    FDistance = value;
    return true;
}

} // namespace kvld
