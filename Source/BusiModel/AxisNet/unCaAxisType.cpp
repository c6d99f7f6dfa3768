/*
 * Turns a side set into comma text and back: bit n becomes the number n, so 0x0A gives "1,3", and
 * reading "3,1,1,9" gives 0x0A again, since order and repeats vanish and 9 is skipped.
 */
#include "BusiModel/AxisNet/unCaAxisType.h"

#include "Platform/Core/kvldCommaText.h"
#include "Platform/Core/kvldNumText.h"

std::string AxisTypeSetToText(TCaAxisTypeSet Set)
{
    std::string text;
    for (int n = 0; n < 8; ++n) {
        if (!HasAxisType(Set, n))
            continue;
        if (!text.empty())
            text += ',';
        text += std::to_string(n);
    }
    return text;
}

TCaAxisTypeSet TextToAxisTypeSet(std::string_view Text)
{
    TCaAxisTypeSet set = 0;
    for (const std::string& item : kvld::SplitCommaText(Text)) {
        std::int32_t n = 0;
        if (kvld::TryStrToInt(item, n) && n >= 0 && n < 8)
            set = static_cast<TCaAxisTypeSet>(set | AxisTypeBit(n));
    }
    return set;
}
