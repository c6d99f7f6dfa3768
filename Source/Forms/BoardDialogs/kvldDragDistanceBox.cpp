/*
 * Keeps one text fed from two sources, the drag's distance and the user's keys; the first editing
 * key shuts the drag out until Clear.
 */
#include "Forms/BoardDialogs/kvldDragDistanceBox.h"

#include "Platform/Core/kvldNumText.h"

#include <cmath>

namespace kvld {

void TDragDistanceBox::Follow(const std::string& Text)
{
    if (!FTyped)
        FText = Text;
}

TDragDistanceBox::TAnswer TDragDistanceBox::Key(char32_t Key)
{
    if (Key == U'\r')
        return TAnswer::Apply;
    if (Key == 27)
        return TAnswer::Cancel;
    if (!FTyped) {
        // The first key replaces the followed distance.
        FTyped = true;
        FText.clear();
    }
    if (Key == U'\b') {
        // A backspace as the first key arrives with the text just cleared, and pop_back on an
        // empty string is undefined.
        if (!FText.empty())
            FText.pop_back();
    } else if (Key == 0x7F) {
        FText.clear();
    } else if (Key < 0x80) {
        FText.push_back(static_cast<char>(Key));
    }
    return TAnswer::Typed;
}

bool TDragDistanceBox::GetDistance(double& Distance) const
{
    // The bounds are inclusive: -999999 passes, 1000000 does not.
    return TryStrToFloat(FText, Distance) && std::fabs(Distance) <= kLimit;
}

void TDragDistanceBox::Clear()
{
    FText.clear();
    FTyped = false;
}

} // namespace kvld
