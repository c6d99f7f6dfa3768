#include "BusiModel/SteelCalcKinds/unCaWallCompStretchSteelAnalysis.h"

#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Steel/kvldSteelRulesState.h"
#include "BusiModel/Steel/unCaCompSingleSteelList.h"
#include "BusiModel/Steel/unCaSteelProportionList.h"
#include "BusiModel/Steel/unCaSteelRuleSettingsIntf.h"
#include "BusiModel/Steel/unCaWallCompSteel.h"
#include "BusiModel/SteelCalc/unCaWallCompSteelInfo.h"
#include "BusiModel/SteelCalcKinds/kvldWallNotationChecks.h"
#include "BusiModel/SteelCalcKinds/unCaWallCompHorzSteelAnalysis.h"
#include "Platform/Core/kvldNumText.h"

#include <cstdint>

namespace {

constexpr std::string_view kPattern =
    R"(^(((\d+)?+([A-E]|([BCE]F))\d+(\.\d+)?)|(([A-E]|([BCE]F))\d+(\.\d+)?@\d+\*\d+))$)";
constexpr std::string_view kFormatMessage = "拉筋信息格式输入有误，正确格式如50A6或A8@600*600";

bool InUnitWeightTable(const std::string& Diameter)
{
    const ICaSteelRuleSettings* settings = kvld::SteelRulesState().FSettings;
    const TCaSteelProportionList* weights = settings ? settings->GetUnitWeightList() : nullptr;
    return weights && weights->GetProportion(Diameter) > 0;
}

} // namespace

TCaWallCompStretchSteelAnalysis::TCaWallCompStretchSteelAnalysis() : TCaBaseSteelAnalysis("墙", "砼墙", "墙身拉筋", kPattern)
{
}

std::string TCaWallCompStretchSteelAnalysis::GetErrorMessage() const
{
    return "钢筋信息格式输入有误，正确格式如A6@600*600或500A6";
}

bool TCaWallCompStretchSteelAnalysis::CheckGroup(const TWallSteelInfo& Group, std::string& Message)
{
    double diameter = 0;
    bool isInteger = false;
    if (!kvld::TryStrToFloat(Group.Diameter, diameter))
        Message = kFormatMessage;
    else if (!InUnitWeightTable(Group.Diameter))
        Message = "拉筋直径输入有误，正确的钢筋直径请查看钢筋比重设置表！";
    else if (Group.Spacing.empty() && !kvld::IntegerWithin(Group.Count, 1, 30000, isInteger))
        Message = "拉筋根数输入有误，正确的钢筋根数范围为[1,30000]！";
    else if (const std::size_t star = Group.Spacing.find('*'); star != std::string::npos) {
        bool firstInteger = false;
        bool secondInteger = false;
        const bool firstWithin = kvld::IntegerWithin(Group.Spacing.substr(0, star), 50, 5000, firstInteger);
        const bool secondWithin = kvld::IntegerWithin(Group.Spacing.substr(star + 1), 50, 5000, secondInteger);
        if (!firstInteger || !secondInteger)
            Message = kFormatMessage;
        else if (!firstWithin || !secondWithin)
            Message = "拉筋间距范围为[50,5000]，正确格式如50A6或A8@600*600";
        else
            return true;
    } else {
        return true;
    }
    return false;
}

bool TCaWallCompStretchSteelAnalysis::Validate(std::string_view Text, std::string& Message) const
{
    if (!TCaBaseSteelAnalysis::Validate(Text, Message))
        return false;
    TCaWallCompSteelInfoList infos;
    infos.Parse(Text, "+");
    for (std::size_t i = 0; i < infos.Count(); ++i)
        for (const TWallSteelInfo& group : infos.Items(i).FInfos)
            if (!CheckGroup(group, Message))
                return false;
    return true;
}

bool TCaWallCompStretchSteelAnalysis::CreateCompSteels(TObject* Component, std::string_view SteelKind,
                                                       const kvld::TClassInfo&, TObject* Steels,
                                                       std::string_view Notation)
{
    auto* list = dynamic_cast<TCaCompSingleSteelList*>(Steels);
    if (Notation.empty() || !dynamic_cast<TCaComponent*>(Component) || SteelKind != "墙身拉筋" || !list)
        return false;
    const ICaSteelRuleSettings* settings = kvld::SteelRulesState().FSettings;
    const auto add = [&](const TWallSteelInfo& Group, std::string_view Code) {
        auto tie = kvld::MakeObject<TCaWallCompStretchSteel>();
        tie->SetCode(Code);
        tie->SetSteelIndex(1);
        tie->SetSteelRadical(Group.Count);
        tie->SetSteelLevel(Group.Grade);
        tie->SetSteelDiameter(Group.Diameter);
        tie->SetSpacing(Group.Spacing);
        tie->SetCountMode(Group.Count.empty() ? 3 : 1);
        if (settings)
            tie->SetSteelJoinType(settings->GetConnectSetting(Group.Grade, Group.Diameter, "其他"));
        tie->SetOwner(list);
        list->Add(tie.release());
    };
    // The horizontal bars in the foundation's depth are tied too, at the
    // wall's own spacing along it (a count's, as the calculation derives it).
    const bool zone = TCaWallCompHorzSteelAnalysis().GetFoundationAnchorDepth(*static_cast<TCaComponent*>(Component)) > 0;
    TCaWallCompSteelInfoList infos;
    infos.Parse(Notation, "+");
    for (std::size_t i = 0; i < infos.Count(); ++i)
        for (const TWallSteelInfo& group : infos.Items(i).FInfos) {
            add(group, "墙身拉筋");
            if (zone)
                add(group, kWallZoneTieCode);
        }
    return false;
}
