#include "BusiModel/Project/kvldMergeFloorChecks.h"

#include "BusiModel/Floors/unCaBaseFloor.h"
#include "BusiModel/Floors/unCaFloorText.h"
#include "BusiModel/Foundation/unCaCustomStrings.h"
#include "BusiModel/Project/kvldFloorRangesMinus.h"
#include "BusiModel/Project/unCaBuildingFloor.h"
#include "Platform/Core/kvldNumText.h"

#include <cmath>
#include <exception>
#include <string>
#include <vector>

namespace kvld {

namespace {

constexpr double kFloorTolerance = 0.1;

// A text's ASCII blanks cut at both ends.
std::string_view Trimmed(std::string_view Text)
{
    const auto first = Text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos)
        return {};
    return Text.substr(first, Text.find_last_not_of(" \t\r\n") - first + 1);
}

// The storey holding the signed floor number; nullptr when none.
const TObject* StoreyOf(const TStrings& Numbers, std::string_view Number)
{
    const int index = Numbers.IndexOf(Number);
    return index < 0 ? nullptr : Numbers.GetObject(index);
}

std::vector<std::string> FloorNos(const TCaBuildingFloorList& Floors)
{
    TStringList texts;
    Floors.CollectFloorNos(texts);
    std::vector<std::string> floorNos;
    for (int i = 0; i < texts.Count(); ++i)
        floorNos.push_back(texts.Get(i));
    return floorNos;
}

std::string Joined(const std::vector<std::string>& Items, std::string_view Separator)
{
    std::string text;
    for (const std::string& item : Items) {
        if (!text.empty())
            text += Separator;
        text += item;
    }
    return text;
}

bool SameTypeElevation(const TCaBuildingFloorList& Target, const TCaBuildingFloorList& Source, std::string_view Type)
{
    const TCaBuildingFloor* target = Target.FindByFloorType(Type);
    const TCaBuildingFloor* source = Source.FindByFloorType(Type);
    if (!target || !source)
        return true;
    return std::fabs(target->GetBotElevation() - source->GetBotElevation()) <= kFloorTolerance;
}

} // namespace

std::vector<std::string> FloorsLinkedToBluePrints(std::string_view FloorText, const std::string* NewText,
                                                  const std::vector<std::string>& SheetFloors)
{
    TStringList own;
    TStringList kept;
    TryExpandFloorRange(FloorText, own);
    if (NewText)
        TryExpandFloorRange(*NewText, kept);
    std::vector<std::string> linked;
    for (int i = 0; i < own.Count(); ++i) {
        if (kept.IndexOf(own.Get(i)) >= 0)
            continue;
        for (const std::string& sheet : SheetFloors) {
            TStringList used;
            if (TryExpandFloorRange(sheet, used) && used.IndexOf(own.Get(i)) >= 0) {
                linked.push_back(NumberTextToFloorNo(own.Get(i)));
                break;
            }
        }
    }
    return linked;
}

std::string MergeFloorDeleteRefusal(const TCaBaseFloor& Storey, const std::vector<std::string>& SheetFloors)
{
    if (Storey.GetFloorNo() == "0")
        return Storey.GetFloorNo() + "层不能删除";
    if (const std::vector<std::string> linked = FloorsLinkedToBluePrints(Storey.GetFloorNo(), nullptr, SheetFloors);
        !linked.empty())
        return Joined(linked, "，") + "层已关联图纸，不能删除";
    return {};
}

std::string CheckMergeFloors(const TCaBuildingFloorList& Target, const TCaBuildingFloorList& Source)
{
    TStringList target;
    TStringList source;
    Target.CollectFloorNumbers(target);
    Source.CollectFloorNumbers(source);
    const std::vector<std::string> missing = FloorRangesMinus(FloorNos(Source), FloorNos(Target));
    if (!missing.empty())
        return "请在当前工程中添加下列楼层信息：" + Joined(missing, "、");
    if (!SameTypeElevation(Target, Source, "首层"))
        return "当前工程首层楼地面标高与待合并工程不一致，请重新设置";
    if (!SameTypeElevation(Target, Source, "基础层"))
        return "当前工程基础层楼地面标高与待合并工程不一致，请重新设置";
    std::vector<std::string> differing;
    for (int i = 0; i < source.Count(); ++i) {
        const auto* own = dynamic_cast<const TCaBaseFloor*>(source.GetObject(i));
        const auto* other = dynamic_cast<const TCaBaseFloor*>(StoreyOf(target, source.Get(i)));
        if (own && other && std::fabs(own->GetHeight() - other->GetHeight()) > kFloorTolerance)
            differing.push_back(NumberTextToFloorNo(source.Get(i)));
    }
    if (!differing.empty())
        return "当前工程第 " + Joined(differing, "、") + " 层层高与待合并工程不一致，" + "请重新设置！";
    return {};
}

std::string CheckMergeFloorNoEdit(const TCaBuildingFloorList& Floors, const TCaBaseFloor* Storey, std::string& Text,
                                  const std::vector<std::string>& SheetFloors)
{
    const std::string text = TrimFloorRangeZeros(UpperCaseBasementLetter(Trimmed(Text)));
    if (text.empty())
        return "楼层不能为空！";
    if (!IsFloorRangeSyntax(text) || text.find(',') != std::string::npos)
        return "楼层不合法！";
    std::int32_t first = 0;
    std::int32_t last = 0;
    if (!TryGetFirstFloorNumber(text, first) || !TryGetLastFloorNumber(text, last) || first < -100 || last > 500)
        return "楼层不合法，请输入[B100, 500]之间的数值！";
    try {
        if (!IsValidFloorRangeText(text))
            return "楼层顺序不合法！";
        if (Floors.IsFloorRangeUsed(text, Storey))
            return "楼层顺序不合理，有重复的楼层！";
    } catch (const std::exception&) {
        return "楼层不合法！";
    }
    // The storey's floors that sheets use must remain among the new floors.
    if (Storey)
        if (const std::vector<std::string> linked = FloorsLinkedToBluePrints(Storey->GetFloorNo(), &text, SheetFloors);
            !linked.empty())
            return Joined(linked, "，") + "层已经关联图纸，不能修改！";
    Text = text;
    return {};
}

constexpr const char* kNotANumber = "您输入的不是数字，请输入数字！";

std::string CheckMergeFloorHeightEdit(std::string_view Text)
{
    double value = 0;
    if (!TryStrToFloat(Trimmed(Text), value))
        return kNotANumber;
    if (value < 0)
        return "层高不能为负数！";
    if (value > 50000)
        return "请输入[0,50000]之间的实数！";
    return {};
}

std::string CheckMergeBotElevationEdit(std::string_view Text)
{
    constexpr double kTolerance = 0.001;
    double value = 0;
    if (!TryStrToFloat(Trimmed(Text), value) || value < -100 - kTolerance || value > 100 + kTolerance)
        return "楼地面标高输入有误，请输入[-100, 100]的实数！";
    return {};
}

std::string CheckStoreyBotElevationEdit(std::string_view Text)
{
    double value = 0;
    if (!TryStrToFloat(Trimmed(Text), value))
        return kNotANumber;
    return CheckMergeBotElevationEdit(Text);
}

std::string NextMergeFloorNo(const TCaBuildingFloorList& Floors)
{
    TStringList gaps;
    Floors.GetMissingFloorNumbers(gaps);
    if (gaps.Count() > 0)
        return NumberTextToFloorNo(gaps.Get(0));
    TStringList numbers;
    Floors.CollectFloorNumbers(numbers);
    return NumberTextToFloorNo(std::to_string(TCaBaseFloorList::GetMaxNumber(numbers) + 1));
}

std::string InsertMergeFloorNo(const TCaBuildingFloorList& Floors, const TCaBaseFloor& Storey)
{
    TStringList numbers;
    Floors.CollectFloorNumbers(numbers);
    if (Storey.GetFloorNo() == "0")
        return NumberTextToFloorNo(std::to_string(TCaBaseFloorList::GetMinNumber(numbers) - 1));
    TStringList gaps;
    Floors.GetMissingFloorNumbers(gaps);
    const std::int32_t first = GetFirstFloorNumber(FloorNoToNumberText(Storey.GetFloorNo()));
    for (int i = 0; i < gaps.Count(); ++i)
        if (FloorNumberOf(gaps.Get(i)) > first)
            return NumberTextToFloorNo(gaps.Get(i));
    return NumberTextToFloorNo(std::to_string(TCaBaseFloorList::GetMaxNumber(numbers) + 1));
}

std::string CheckMergeElevationBox(TMergeElevationBox Box, std::string_view Text)
{
    struct TRule {
        const char* Name;
        double Low;
        double High;
        const char* Range;
    };
    static constexpr TRule kRules[] = {
        {"室外设计地坪标高", -100, 100, "[-100, 100]"},
        {"檐高", 0, 10000, "[0, 10000]"},
        {"自然地坪标高", -100, 100, "[-100, 100]"},
        {"默认基础顶标高", -100, 100, "[-100, 100]"},
    };
    const TRule& rule = kRules[static_cast<int>(Box)];
    const std::string_view text = Trimmed(Text);
    const std::string range = std::string(rule.Range) + "之间的实数！";
    if (text.empty())
        return std::string(rule.Name) + "不能为空，请输入" + range;
    double value = 0;
    if (!TryStrToFloat(text, value) || value < rule.Low || value > rule.High)
        return std::string(rule.Name) + "输入有误，请输入" + range;
    return {};
}

} // namespace kvld
