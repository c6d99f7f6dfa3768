/*
 * Corrects and checks one typed option value by its value type: "str" has its commas replaced,
 * "int" is tested against the range for the item's caption, and other types pass unchanged.
 */
#include "BusiModel/CadRecognition/unCaCADSettingValValidCheck.h"

#include "BusiModel/CadRecognition/unCADSettingItem.h"
#include "BusiModel/Floors/unCaFloorText.h"
#include "Library/Text/kvldTextFunc.h"
#include "Platform/Core/kvldNumText.h"

#include <cstdint>
#include <string_view>

namespace {

struct TRange {
    // Compared with the display name exactly, so renaming an option there moves it to the fallback
    // range.
    const char* Caption;
    std::int32_t Min;
    std::int32_t Max;
    const char* Text;
};

// Min and Max decide, while Text is only shown; for whole numbers "(0,1000]" equals 1 to 1000.
constexpr TRange kRanges[] = {
    {"梁端距柱、墙、梁范围内延伸", 0, 1000, "[0,1000]"},
    {"梁引线延伸长度", 0, 1000, "[0,1000]"},
    {"墙端头相交误差延伸范围", 0, 1000, "[0,1000]"},
    {"墙宽度误差范围", 1, 20, "[1,20]"},
    {"梁宽默认值", 1, 1000, "(0,1000]"},
};
constexpr TRange kOtherLengths{"", 0, 50000, "[0,50000]"};

const TRange& RangeOf(std::string_view Caption)
{
    for (const TRange& range : kRanges)
        if (Caption == range.Caption)
            return range;
    return kOtherLengths;
}

} // namespace

bool TCaCADSettingValValidCheck::CheckValue(const TCaCADSettingItem& Item, std::string& Value, std::string& Message)
{
    Message.clear();
    const std::string type = Item.GetValueType();
    if (type == "str") {
        Value = kvld::ReplaceAll(Value, "，", ",");
        return true;
    }
    if (type != "int")
        return true;
    // The trimmed text stays in Value even when the number is then refused.
    Value = TrimNumberZeros(Value);
    const std::string caption = Item.GetDisplayName();
    const TRange& range = RangeOf(caption);
    std::int32_t number = 0;
    if (kvld::TryStrToInt(Value, number) && number >= range.Min && number <= range.Max)
        return true;
    Message = "\"" + caption + "\"的取值范围应为" + range.Text + "间的整数,请重新输入！";
    return false;
}
