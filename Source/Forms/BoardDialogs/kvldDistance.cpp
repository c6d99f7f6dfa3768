/*
 * Shows a distance rounded to the display digits and takes the typed one back, checking it against
 * the maximum both on leaving the field and on OK.
 */
#include "Forms/BoardDialogs/kvldDistance.h"

#include "BusiModel/Foundation/unCaRoundToDigit.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Core/kvldNumText.h"

namespace kvld {

std::string TDistance::FormShowText() const { return FloatToStr(RoundToDigit(FDistance, FDisplayDigit)); }

bool TDistance::ExceedsMaximum(std::string_view Text) const
{
    // Without a shown limit nothing is checked. Text that is not a number counts as 0, and a value
    // equal to the maximum passes.
    if (!FLimitShown || StrToFloatDef(Text, 0) <= FMaximum)
        return false;
    ShowInformation("偏移距离必须是[0,跨截面宽度]之间的实数！");
    return true;
}

bool TDistance::btnOkClick(std::string_view Text)
{
    if (ExceedsMaximum(Text))
        return false;
    FDistance = StrToFloatDef(Text, 0);
    FMode = kTypedMode;
    return true;
}

bool TDistance::cxMaskEdit1Exit(std::string_view Text) const { return !ExceedsMaximum(Text); }

bool TDistance::cxMaskEdit1KeyPress(char32_t Key) const
{
    if (!FLimitShown)
        return true;
    // Under a limit only digits, the point, Backspace and Enter are let through, so a minus sign
    // cannot be typed.
    return Key == U'\b' || Key == U'\r' || Key == U'.' || (Key >= U'0' && Key <= U'9');
}

} // namespace kvld
