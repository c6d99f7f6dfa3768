#include "Forms/Placement/kvldBrickWallSettings.h"

#include "Library/Rules/unOption.h"
#include "Platform/Core/kvldNotifier.h"
#include "Library/Text/kvldTextFunc.h"
#include "Platform/Core/kvldNumText.h"

namespace kvld {

namespace {

constexpr std::string_view kCountHint = "请输入[0, 20]范围内的整数";
constexpr std::string_view kHeightHint = "请输入(0, 20]范围内的实数";

std::vector<std::string> OptionValues(const TOptionList* Options, std::string_view Name)
{
    std::vector<std::string> values;
    if (const TOption* option = Options ? Options->FindOption(Name) : nullptr)
        option->GetCaptions(values);
    return values;
}

int ItemOrNone(const std::vector<std::string>& Items, int Index)
{
    return Index < static_cast<int>(Items.size()) ? Index : -1;
}

std::string ItemText(const std::vector<std::string>& Items, int Index)
{
    return Index >= 0 && Index < static_cast<int>(Items.size()) ? Items[static_cast<std::size_t>(Index)] : "";
}

bool IsHeight(const std::string& Text)
{
    double value = 0;
    return TryStrToFloat(TrimText(Text), value) && value >= 0.001 && value <= 20;
}

} // namespace

const std::vector<std::string>& TBrickWallSettings::TypeItems()
{
    static const std::vector<std::string> items{"等高", "不等高"};
    return items;
}

void TBrickWallSettings::Prepare(const TOptionList* Options)
{
    FMaterials = OptionValues(Options, "砖基础材质列表");
    FStrengthLevels = OptionValues(Options, "砖等级列表");
    FMortarLevels = OptionValues(Options, "砂浆等级列表");
    FMaterialIndex = ItemOrNone(FMaterials, 0);
    FStrengthLevelIndex = ItemOrNone(FStrengthLevels, 2);
    FMortarLevelIndex = ItemOrNone(FMortarLevels, 1);
}

TBrickWallSettings::TField TBrickWallSettings::Validate() const
{
    if (!FStepped)
        return fNone;
    std::int32_t count = 0;
    TField wrong = fNone;
    if (!TryStrToInt(TrimText(FCountText), count) || count < 0 || count > 20)
        wrong = fCount;
    else if (!IsHeight(FHeightText))
        wrong = fHeight;
    else if (Height1Enabled() && !IsHeight(FHeight1Text))
        wrong = fHeight1;
    if (wrong != fNone)
        ShowInformation(wrong == fCount ? kCountHint : kHeightHint);
    return wrong;
}

TCaBrickWallSettings TBrickWallSettings::GetSettings() const
{
    TCaBrickWallSettings settings;
    settings.FStepped = FStepped;
    settings.FSectionType = ItemText(TypeItems(), FTypeIndex);
    std::int32_t count = 0;
    settings.FStepCount = TryStrToInt(TrimText(FCountText), count) ? count : 0;
    settings.FStepHeight = std::string(TrimText(FHeightText));
    settings.FStepHeight1 = std::string(TrimText(FHeight1Text));
    settings.FMaterial = ItemText(FMaterials, FMaterialIndex);
    settings.FStrengthLevel = ItemText(FStrengthLevels, FStrengthLevelIndex);
    settings.FMortarLevel = ItemText(FMortarLevels, FMortarLevelIndex);
    return settings;
}

} // namespace kvld
