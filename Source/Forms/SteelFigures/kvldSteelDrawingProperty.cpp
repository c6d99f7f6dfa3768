#include "Forms/SteelFigures/kvldSteelDrawingProperty.h"

#include "BusiModel/SteelShapes/unCaSteelPropertyParamList.h"
#include "Platform/Core/kvldNumText.h"

#include <algorithm>
#include <cmath>

namespace kvld {

namespace {

constexpr std::array<std::string_view, 6> kColourCodes = {"点颜色",     "线颜色",   "文本颜色",
                                                          "文本背景色", "标注颜色", "圆颜色"};

template <std::size_t N> bool OneOf(const std::array<std::string_view, N>& Codes, std::string_view Code)
{
    return std::find(Codes.begin(), Codes.end(), Code) != Codes.end();
}

} // namespace

bool IsSteelColourParam(std::string_view Code) { return OneOf(kColourCodes, Code); }

bool IsSteelEndTypeParam(std::string_view Code) { return Code == "起点类型" || Code == "终点类型"; }

int SteelParamButtonStyle(std::string_view Code)
{
    if (IsSteelColourParam(Code))
        return 3;
    return IsSteelEndTypeParam(Code) || Code == "字体" ? 4 : 0;
}

std::string SteelParamShownText(std::string_view Code, std::string_view Value)
{
    double index = -1;
    if (IsSteelEndTypeParam(Code) && TryStrToFloat(Value, index) && index >= 0 && index < kSteelEndTypeNames.size() &&
        index == std::trunc(index))
        return std::string(kSteelEndTypeNames[static_cast<std::size_t>(index)]);
    return std::string(Value);
}

std::string SteelParamStoredText(std::string_view Code, std::string_view Text)
{
    if (IsSteelEndTypeParam(Code))
        if (const auto it = std::find(kSteelEndTypeNames.begin(), kSteelEndTypeNames.end(), Text);
            it != kSteelEndTypeNames.end())
            return std::to_string(it - kSteelEndTypeNames.begin());
    return std::string(Text);
}

std::string CheckSteelParamValue(std::string_view Code, std::string& Value)
{
    double number = 0;
    if (Code == "圆半径") {
        if (Value.empty())
            return {};
        if (!TryStrToFloat(Value, number) || number < 1)
            return "请输入数字!";
        Value = FloatToStr(number);
        return {};
    }
    if (Code == "点尺寸" || Code == "线宽度" || Code == "字号") {
        if (!TryStrToFloat(Value, number) || number < 1 || number != std::trunc(number) ||
            Value.find_first_of(".eE") != std::string::npos)
            return "请输入整数!";
        Value = std::to_string(static_cast<long long>(number));
        return {};
    }
    return {};
}

std::vector<std::string> SteelParamFonts(const std::vector<std::string>& ScreenFonts)
{
    std::vector<std::string> fonts;
    std::copy_if(ScreenFonts.begin(), ScreenFonts.end(), std::back_inserter(fonts),
                 [](const std::string& Font) { return Font.find('@') == std::string::npos; });
    return fonts;
}

} // namespace kvld

int TCaSteelPropertyParamView::DataBind()
{
    FRows.clear();
    if (!FList)
        return -1;
    std::array<std::vector<TCaSteelPropertyParam*>, kvld::kSteelParamGroups.size()> buckets;
    for (int i = 0; i < FList->GetCount(); ++i) {
        TCaSteelPropertyParam* param = FList->Items(i);
        if (!param || (FFilter && !FFilter(*param)))
            continue;
        const std::string group = param->GetGroup();
        const auto it = std::find(kvld::kSteelParamGroups.begin(), kvld::kSteelParamGroups.end(), group);
        if (it != kvld::kSteelParamGroups.end())
            buckets[static_cast<std::size_t>(it - kvld::kSteelParamGroups.begin())].push_back(param);
    }
    for (std::size_t g = 0; g < buckets.size(); ++g) {
        if (buckets[g].empty())
            continue;
        FRows.push_back({std::string(kvld::kSteelParamGroups[g]), nullptr});
        for (TCaSteelPropertyParam* param : buckets[g])
            FRows.push_back({param->GetGroup(), param});
    }
    return 0;
}
