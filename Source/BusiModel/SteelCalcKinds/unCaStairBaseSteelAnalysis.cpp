#include "BusiModel/SteelCalcKinds/unCaStairBaseSteelAnalysis.h"

#include "BusiModel/Foundation/unCaRoundToDigit.h"
#include "BusiModel/Params/unCaBaseAtlas.h"
#include "BusiModel/Params/unCaInputCompSteelInfo.h"
#include "BusiModel/Steel/unCaCompSteelInfo.h"
#include "BusiModel/Steel/unCaZCTCompSteelInfo.h"
#include "BusiModel/SteelCalc/kvldGirderSpanRules.h"
#include "BusiModel/SteelCalcKinds/kvldFoundationBarCheck.h"
#include "Platform/Core/kvldNumText.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {

constexpr std::string_view kStair = "楼梯";
constexpr std::string_view kPattern =
    R"(^(\d+([A-E]|[BCE]F)\d+(\.\d+)?|([A-E]|[BCE]F)\d+(\.\d+)?@\d+(\/\d+)?)$)";

struct TPicture {
    std::string_view Atlas; // empty: every atlas
    std::string_view Bar;
    std::string_view Picture;
    std::string_view PlainPicture; // grade "A"
};

constexpr std::array<TPicture, 17> kPictures{{
    {{}, "分布筋", "0001", "0201"},
    {"AT型楼梯", "下部钢筋", "0001", "0201"},
    {"AT型楼梯", "下梯梁上部钢筋", "2031", "2131"},
    {"AT型楼梯", "上梯梁上部钢筋", "2031", "2131"},
    {"BT型楼梯", "下部钢筋", "1017", "1217"},
    {"BT型楼梯", "下梯梁上部钢筋1", "2033", "2133"},
    {"BT型楼梯", "下梯梁上部钢筋2", "2033", "2133"},
    {"BT型楼梯", "上梯梁上部钢筋", "2032", "2132"},
    {"CT型楼梯", "下部钢筋1", "1017", "1217"},
    {"CT型楼梯", "下部钢筋2", "1017", "1217"},
    {"CT型楼梯", "下梯梁上部钢筋", "2034", "2134"},
    {"CT型楼梯", "上梯梁上部钢筋", "3012", "3112"},
    {"DT型楼梯", "下部钢筋1", "2036", "2226"},
    {"DT型楼梯", "下部钢筋2", "1017", "1217"},
    {"DT型楼梯", "下梯梁上部钢筋1", "2033", "2133"},
    {"DT型楼梯", "下梯梁上部钢筋2", "2033", "2133"},
    {"DT型楼梯", "上梯梁上部钢筋", "3012", "3112"},
}};

bool IsNumber(std::string_view Text)
{
    double value = 0;
    return kvld::TryStrToFloat(Text, value);
}

// The atlas that holds the row's list; nullptr without one.
TCaBaseAtlas* AtlasOf(const TCaInputCompSteelInfo& Item)
{
    const auto* list = dynamic_cast<TCaBaseItem*>(Item.GetOwner());
    return list ? dynamic_cast<TCaBaseAtlas*>(list->GetOwner()) : nullptr;
}

// B12@150/200 as B12@150 and B12@200; a text without "/" as it is.
std::vector<std::string> SpacingParts(std::string_view Text)
{
    const std::size_t slash = Text.find('/');
    if (slash == std::string_view::npos)
        return {std::string(Text)};
    const std::string_view first = Text.substr(0, slash);
    const std::size_t at = first.find('@');
    const std::string_view head = at == std::string_view::npos ? std::string_view() : first.substr(0, at + 1);
    return {std::string(first), std::string(head) + std::string(Text.substr(slash + 1))};
}

void SetParamNumber(TCaAtlasParamList& Params, std::string_view Code, double Value)
{
    if (TCaAtlasParam* param = Params.FindParamByCode(Code))
        param->SetValueText(kvld::FloatToStr(RoundToDigit(Value, -3)));
}

} // namespace

TCaStairBaseSteelAnalysis::TCaStairBaseSteelAnalysis() : TCaAtlasSteelAnalysis(kStair, kStair, "通长筋", kPattern) {}

bool TCaStairBaseSteelAnalysis::Validate(std::string_view Text, std::string& Message) const
{
    bool valid = true;
    for (const std::string& part : SpacingParts(Text)) {
        TCaZCTCompSteelInfoList groups;
        groups.Parse(part, '/', '+');
        for (const TCaZCTCompSteelInfo& group : groups.GetItems()) {
            if (group.GetItems().size() > 2) {
                Message = GetSteelKind() + "信息格式有误，钢筋中+连接符号不能超过1个";
                valid = false;
                continue;
            }
            for (const TZCTSteelInfo& item : group.GetItems())
                if (!kvld::CheckBarItem(item.Count, item.Diameter, item.Spacing, GetErrorMessage(), Message)) {
                    valid = false;
                    break;
                }
        }
    }
    return valid;
}

bool TCaStairBaseSteelAnalysis::ReadSpaced(std::string_view Text, TCaInputCompSteelInfo& Item)
{
    const std::size_t at = Text.find('@');
    std::size_t gradeLength = 0;
    if (at > 1 && IsNumber(Text.substr(1, at - 1)))
        gradeLength = 1;
    else if (at > 2 && IsNumber(Text.substr(2, at - 2)))
        gradeLength = 2;
    else
        return false;
    const std::size_t slash = Text.find('/');
    Item.SetSteelLevel(Text.substr(0, gradeLength));
    Item.SetSteelDiameter(Text.substr(gradeLength, at - gradeLength));
    Item.SetSteelSpacing(Text.substr((slash == std::string_view::npos ? at : slash) + 1));
    Item.SetCountByFormula(true);
    return true;
}

bool TCaStairBaseSteelAnalysis::ReadCounted(std::string_view Text, TCaInputCompSteelInfo& Item)
{
    TCaCompSteelInfoList groups;
    if (!groups.Parse(Text, false, '+', true))
        return false;
    for (int i = 0; i < groups.Count(); ++i) {
        const TCaCompSteelInfo& group = *groups.Items(i);
        Item.SetSteelLevel(group.Grade);
        Item.SetSteelDiameter(kvld::FloatToStr(group.Diameter));
        Item.SetSteelRadical(kvld::IntToStr(group.Count));
        Item.SetCountByFormula(false);
    }
    return true;
}

bool TCaStairBaseSteelAnalysis::AnalyseInputSteel(TCaInputCompSteelInfo& Item)
{
    Item.SetCompSubClass(kStair);
    const std::string text = Item.GetSteelInfo();
    if (!(text.find('@') != std::string::npos ? ReadSpaced(text, Item) : ReadCounted(text, Item)))
        return false;
    TCaBaseAtlas* atlas = AtlasOf(Item);
    Item.SetSteelPicNum(PictureNumber(atlas ? atlas->GetName() : std::string(), Item.GetSteelCode(),
                                      Item.GetSteelLevel()));
    Item.SetSteelJoinType(kvld::ConnectSetting(Item.GetSteelLevel(), Item.GetSteelDiameter(), "其它"));
    if (atlas)
        UpdateSlope(*atlas);
    return true;
}

std::string TCaStairBaseSteelAnalysis::PictureNumber(std::string_view AtlasName, std::string_view BarName,
                                                     std::string_view Grade)
{
    const auto found = std::find_if(kPictures.begin(), kPictures.end(), [&](const TPicture& Entry) {
        return (Entry.Atlas.empty() || Entry.Atlas == AtlasName) && Entry.Bar == BarName;
    });
    if (found == kPictures.end())
        return {};
    return std::string(Grade == "A" ? found->PlainPicture : found->Picture);
}

void TCaStairBaseSteelAnalysis::UpdateSlope(TCaBaseAtlas& Atlas)
{
    TCaAtlasParamList& params = Atlas.GetAtlasParamList();
    const double horizontal = kvld::StrToFloatDef(params.GetParamValueText("踏步宽"), 0) * kvld::StrToFloatDef(params.GetParamValueText("踏步数"), 0);
    const double rise = kvld::StrToFloatDef(params.GetParamValueText("踏步总高"), 0);
    const double slope = RoundToDigit(std::hypot(horizontal, rise), -2);
    SetParamNumber(params, "xc", slope);
    SetParamNumber(params, "k", horizontal == 0 ? 0 : slope / horizontal);
}
