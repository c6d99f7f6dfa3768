#include "BusiModel/SteelCalcKinds/unCaPillarSteelAnalysis.h"

#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Statistics/kvldRegexMatch.h"
#include "BusiModel/Steel/kvldGirderText.h"
#include "BusiModel/Steel/unCaBaseSingleSteelList.h"
#include "BusiModel/Steel/unCaCompSteelInfo.h"
#include "BusiModel/Steel/unCaPillarCompHoopSteel.h"
#include "BusiModel/SteelCalc/kvldGirderNotation.h"
#include "BusiModel/SteelCalc/kvldGirderSpanRules.h"
#include "BusiModel/SteelCalcKinds/kvldModelSteelItems.h"
#include "BusiModel/SteelCalcKinds/kvldPillarNotation.h"
#include "BusiModel/SteelCalcKinds/unCaConstructPillarCompSteel.h"
#include "BusiModel/SteelShapes/unCaHoopSteelMediator.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNumText.h"

#include <memory>

namespace {

constexpr std::string_view kLongPattern =
    R"(^\*?\d+([A-E]|([BCE]F))\d+(\.\d+)?(\+\*?\d+([A-E]|([BCE]F))\d+(\.\d+)?)*$)";
constexpr std::string_view kHoopPattern = R"(^([A-E]|([BCE]F))\d+(\.\d+)?@\d+(\/\d+)?$)";
constexpr std::string_view kCountPattern = R"(^\d+([A-E]|([BCE]F))\d+(\.\d+)?$)";
constexpr std::string_view kOuterHoop = "外侧箍筋(1#)";
constexpr std::string_view kLongFormula = "[构件!柱高]*1000-[bhc]";
constexpr std::string_view kCoreKind = "核芯区箍筋";

bool Matches(std::string_view Pattern, std::string_view Text) { return kvld::TRegexMatch(Pattern).Matches(Text); }

// The hoop notation's parts, the normal spacing made the dense one for a
// pillar whose name holds "*" (dense over the whole height).
kvld::TPillarHoopNotation SplitForComponent(TObject* Component, std::string_view Text)
{
    kvld::TPillarHoopNotation split = kvld::SplitPillarHoop(Text);
    auto* component = dynamic_cast<TCaComponent*>(Component);
    if (split.Grade.size() == 1 && Text.find('/') != std::string_view::npos && component
        && component->GetName().find('*') != std::string::npos)
        split.Normal = split.Dense;
    return split;
}

} // namespace

// ---- Long bars --------------------------------------------------------------------------------

TCaPillarSteelAnalysis1::TCaPillarSteelAnalysis1(std::string_view Category, std::string_view SubClass,
                                                 std::string_view SteelKind) :
    TCaBaseSteelAnalysis(Category, SubClass, SteelKind, kLongPattern)
{
}

bool TCaPillarSteelAnalysis1::Validate(std::string_view Text, std::string& Message) const
{
    TCaCompSteelInfoList groups;
    groups.Parse(Text, false, '+', true);
    for (int i = 0; i < groups.Count(); ++i) {
        const TCaCompSteelInfo& group = *groups.Items(i);
        if (group.ErrorKind != 0) {
            Message = "钢筋根数范围为(0,1000]，正确格式如4C20";
            return false;
        }
        if (group.Count > 30000 || group.Count <= 0) {
            Message = "钢筋根数范围为[1,30000]，正确格式如4C20";
            return false;
        }
        if (!kvld::IsOrdinaryDiameter(kvld::FloatToStr(group.Diameter))) {
            Message = std::string(kvld::kUnknownDiameterText);
            return false;
        }
    }
    return true;
}

bool TCaPillarSteelAnalysis1::ApplyToSteelList(std::string_view Code, std::string_view Text, TObject* Items)
{
    if (!IsMatch(Text))
        return false;
    const kvld::TGradeSplit split = kvld::SplitAtGrade(Text, "ABC");
    kvld::EnsureModelLongItem(Items, Code);
    return kvld::FillModelLongItems(Items, split.Count, split.Grade, split.Diameter);
}

bool TCaPillarSteelAnalysis1::CreateCompSteels(TObject*, std::string_view, const kvld::TClassInfo& BarClass,
                                               TObject* Steels, std::string_view Text)
{
    auto* list = dynamic_cast<TCaBaseSingleSteelList*>(Steels);
    if (!list || !IsMatch(Text))
        return false;
    const kvld::TGradeSplit split = kvld::SplitAtGrade(Text, "ABC");
    const std::int32_t count = kvld::StrToIntDef(split.Count, 0);
    for (std::int32_t i = 0; i < count; ++i)
        if (TCaBaseCompSteel* bar = kvld::AddPillarBar(list, BarClass))
            bar->SetCode(bar->GetCompSteelType());
    for (int i = 0; i < list->GetCount(); ++i) {
        auto* bar = dynamic_cast<TCaPillarCompLongSteel*>(list->Items(i));
        if (!bar)
            continue;
        bar->SetSteelDiameter(split.Diameter);
        bar->SetSteelRadical("1");
        bar->SetSteelLevel(split.Grade);
        if (bar->GetSteelPicNum().empty())
            bar->SetSteelPicNum("0001");
        bar->SetSteelFormula(kLongFormula);
    }
    return count > 0;
}

std::string TCaPillarSteelAnalysis1::GetJoinType(std::string_view Grade, std::string_view Diameter)
{
    return kvld::ConnectSetting(Grade, Diameter, "柱");
}

void TCaPillarSteelAnalysis1::SetSerialNo(TCaBaseCompSteel& Bar, int, int Index, int PerSide)
{
    Bar.SetSteelSerialNo(std::to_string(Index < PerSide ? Index + 1 : Index - PerSide + 1));
}

void TCaPillarSteelAnalysis1::AddConstructPillarBars(TObject* Component, std::string_view NodeText,
                                                     std::string_view Mode, std::string_view Count,
                                                     std::string_view Grade, std::string_view Diameter,
                                                     TCaBaseSingleSteelList* Steels)
{
    enum class TTie { Reserved, ReservedLower, Embedded, Planted };
    std::vector<TTie> ties;
    if (Mode == "下部预留钢筋，上部预留埋件")
        ties = {TTie::ReservedLower};
    else if (Mode == "下部预留钢筋，上部植筋")
        ties = {TTie::ReservedLower, TTie::Planted};
    else if (Mode == "上下部均预留钢筋")
        ties = {TTie::Reserved, TTie::ReservedLower};
    else if (Mode == "上下部均预留埋件")
        ties = {TTie::Embedded};
    else if (Mode == "上下部均采用植筋")
        ties = {TTie::Planted, TTie::Planted};
    const std::string joinType = GetJoinType(Grade, Diameter);
    auto* component = dynamic_cast<TCaComponent*>(Component);
    // The floor right above the lowest one, where a lower reserved bar starts
    // in the foundation.
    const bool firstStorey = kvld::IsOnLowestStorey(component);
    for (TTie tie : ties) {
        const bool reserved = tie == TTie::Reserved || tie == TTie::ReservedLower;
        const kvld::TClassInfo& barClass = reserved                 ? TCaConstructPillarCompObligateSteel::StaticClassInfo()
                                           : tie == TTie::Embedded ? TCaConstructPillarCompObligateCSteel::StaticClassInfo()
                                                                   : TCaConstructPillarCompPlantSteel::StaticClassInfo();
        auto* bar = dynamic_cast<TCaPillarCompLongSteel*>(kvld::AddPillarBar(Steels, barClass));
        if (!bar)
            continue;
        bar->SetCode(bar->GetCompSteelType());
        bar->SetSteelDiameter(Diameter);
        bar->SetSteelLevel(Grade);
        bar->SetSteelRadical(Count);
        bar->SetMadeByNotation(true);
        bar->SetSteelJoinType(joinType);
        std::string formula;
        if (reserved) {
            bar->SetSteelPicNum("1001");
            bar->SetLowJoint(tie == TTie::ReservedLower);
            if (NodeText == "节点1") {
                formula = "[单筋!本层露出长度]+[单筋!搭接长度]+[单筋!laE]";
            } else {
                formula = "[单筋!本层露出长度]+[单筋!搭接长度]+12*[单筋!d]+[单筋!节点高]-25";
                if (tie == TTie::ReservedLower && firstStorey)
                    formula = kvld::ReplaceAllText(formula, "[单筋!节点高]", "[jc!基础厚度]");
            }
        } else if (tie == TTie::Embedded) {
            bar->SetSteelPicNum("1001");
            formula = "[单筋!本层露出长度]+[单筋!搭接长度]+[单筋!弯折长度]";
        } else {
            bar->SetSteelPicNum("0001");
            formula = "[单筋!本层露出长度]+[单筋!搭接长度]+[单筋!锚固深度]";
        }
        if (joinType != "绑扎")
            formula = kvld::ReplaceAllText(formula, "+[单筋!搭接长度]", "");
        bar->SetSteelFormula(formula);
    }
}

// ---- Hoops ------------------------------------------------------------------------------------

TCaPillarSteelAnalysis2::TCaPillarSteelAnalysis2(std::string_view Category, std::string_view SubClass,
                                                 std::string_view SteelKind) :
    TCaBaseSteelAnalysis(Category, SubClass, SteelKind, kHoopPattern)
{
}

bool TCaPillarSteelAnalysis2::IsHoopNotation(std::string_view Text) { return Matches(kHoopPattern, Text); }

bool TCaPillarSteelAnalysis2::IsCountNotation(std::string_view Text) { return Matches(kCountPattern, Text); }

bool TCaPillarSteelAnalysis2::Validate(std::string_view Text, std::string& Message) const
{
    if (!TCaBaseSteelAnalysis::Validate(Text, Message))
        return false;
    const bool core = GetSteelKind() == kCoreKind;
    const kvld::TPillarHoopNotation split = kvld::SplitPillarHoop(Text);
    double diameter = 0;
    std::int32_t dense = 0;
    std::int32_t normal = 0;
    if (!kvld::TryStrToFloat(split.Diameter, diameter) || !kvld::TryStrToInt(split.Dense, dense)
        || !kvld::TryStrToInt(split.Normal, normal))
        Message = core ? "核芯区箍筋信息格式输入有误，正确格式如A10@100" : "箍筋信息格式输入有误，正确格式如A10@100/200";
    else if (dense > 5000 || dense <= 0)
        Message = core ? "核芯区箍筋加密区间距范围为(0,5000]，正确格式如A10@100"
                       : "箍筋加密区间距范围为(0,5000]，正确格式如A10@100/200";
    else if (normal > 5000 || normal <= 0)
        Message = "箍筋非加密区间距范围为(0,5000]，正确格式如A10@100/200";
    else if (!kvld::IsOrdinaryDiameter(split.Diameter))
        Message = "箍筋直径输入有误，正确的钢筋直径请查看钢筋比重设置表！";
    else if (normal < dense)
        Message = "箍筋加密间距应小于非加密间距，正确格式如A10@100/200";
    else
        return true;
    return false;
}

bool TCaPillarSteelAnalysis2::ApplyToSteelList(std::string_view, std::string_view Text, TObject* Items)
{
    return IsMatch(Text) && kvld::FillModelHoopItems(Items, kvld::CutModelHoopNotation(Text));
}

void TCaPillarSteelAnalysis2::BuildHoops(TObject* Component, const kvld::TClassInfo& BarClass,
                                         TCaBaseSingleSteelList* Steels)
{
    const std::string limbs = kvld::PillarSteelParam(Component, "肢数");
    const std::size_t star = limbs.find('*');
    if (star == std::string::npos || star == 0 || star + 1 == limbs.size())
        return;
    const std::string bLimbs = limbs.substr(0, star);
    const std::string hLimbs = limbs.substr(star + 1);
    const std::int32_t b = kvld::StrToIntDef(kvld::PillarSteelParam(Component, "B"), 1);
    const std::int32_t h = kvld::StrToIntDef(kvld::PillarSteelParam(Component, "H"), 1);
    // The two equal hoops of the second four-leg layout on either side make the
    // outer perimeter, so the other side then takes no outer hoop of its own.
    const bool withOuter =
        TCaHoopSteelMediator::HasOuterLayout(bLimbs, b) && TCaHoopSteelMediator::HasOuterLayout(hLimbs, h);
    TCaHoopSteelMediator::CreateHoopItemsForLimbs(Steels, &FHoops, withOuter, b, hstBSide, bLimbs, &BarClass);
    TCaHoopSteelMediator::CreateHoopItemsForLimbs(Steels, &FHoops, withOuter, h, hstHSide, hLimbs, &BarClass);
}

bool TCaPillarSteelAnalysis2::FillHoops(TObject* Component, const kvld::TClassInfo& BarClass, TObject* Steels,
                                        const std::function<void(TCaPillarCompHoopSteel&)>& Fill)
{
    auto* list = dynamic_cast<TCaBaseSingleSteelList*>(Steels);
    if (!list)
        return false;
    FHoops.clear();
    BuildHoops(Component, BarClass, list);
    int number = 1;
    if (TCaBaseCompSteel* outer = TCaHoopSteelMediator::FindOuterHoopItem(FHoops)) {
        outer->SetSteelIndex(1);
        number = 2;
    }
    bool set = false;
    for (TCaBaseCompSteel* item : FHoops) {
        auto* hoop = dynamic_cast<TCaPillarCompHoopSteel*>(item);
        if (!hoop)
            continue;
        Fill(*hoop);
        hoop->SetHoopSteelNumReceiveType(FCountForm);
        hoop->SetCode("箍筋");
        if (!kvld::SameText(hoop->GetHoopSteelNo(), kOuterHoop))
            hoop->SetSteelIndex(number++);
        set = true;
    }
    return set;
}

bool TCaPillarSteelAnalysis2::CreateCompSteels(TObject* Component, std::string_view, const kvld::TClassInfo& BarClass,
                                               TObject* Steels, std::string_view Text)
{
    if (!dynamic_cast<TCaComponent*>(Component) || !IsHoopNotation(Text))
        return false;
    const kvld::TPillarHoopNotation split = SplitForComponent(Component, Text);
    const std::string joinType = kvld::ConnectSetting(split.Grade, split.Diameter, "柱");
    return FillHoops(Component, BarClass, Steels, [&](TCaPillarCompHoopSteel& Hoop) {
        Hoop.SetSteelDiameter(split.Diameter);
        Hoop.SetSteelLevel(split.Grade);
        Hoop.SetSteelMin(kvld::StrToFloatDef(split.Dense, 0));
        Hoop.SetSteelMax(kvld::StrToFloatDef(split.Normal, 0));
        Hoop.SetSteelJoinType(joinType);
    });
}

bool TCaPillarSteelAnalysis2::CreateCompSteelsByCount(TObject* Component, const kvld::TClassInfo& BarClass,
                                                      TObject* Steels, std::string_view Text)
{
    if (!IsCountNotation(Text))
        return false;
    TCaCompSteelInfoList groups;
    if (!groups.Parse(Text, false, '+', true) || groups.Count() == 0)
        return false;
    const TCaCompSteelInfo group = *groups.Items(0);
    return FillHoops(Component, BarClass, Steels, [&](TCaPillarCompHoopSteel& Hoop) {
        Hoop.SetSteelDiameter(kvld::FloatToStr(group.Diameter));
        Hoop.SetSteelLevel(group.Grade);
        Hoop.SetSteelRadical(std::to_string(group.Count));
    });
}
