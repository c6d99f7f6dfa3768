/*
 * Checks the bar notations of ring beams and related beams and makes bars from them in two ways.
 * ApplyToSteelList writes definition items with length formulas, while CreateCompSteels makes a
 * component's bars. The latter reads the notation from the component's steel parameter through
 * ForEachGroup and hands the groups to CreateGroupBars, where the beam kinds differ in bar class,
 * position and number of items. These bars end in AddRingBeamBar, which fills them and gives them
 * to the steel list. The Validate methods share ValidateRingBeamGroups, so a change of its limits
 * reaches them together.
 */
#include "BusiModel/SteelCalc/unCaQuanGirderLongSteelAnalysis.h"

#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Steel/unCaBaseRingBeamCompSteel.h"
#include "BusiModel/Steel/unCaBaseSteel.h"
#include "BusiModel/Steel/unCaCompSingleSteelList.h"
#include "BusiModel/Steel/unCaCompSteelInfo.h"
#include "BusiModel/Steel/unCaCompSteelList.h"
#include "BusiModel/SteelCalc/kvldGirderDefinitionItem.h"
#include "BusiModel/SteelCalc/kvldGirderNotation.h"
#include "BusiModel/SteelCalc/kvldGirderSpanRules.h"
#include "BusiModel/SteelCalc/unCaBaseWallCapCompSteel.h"
#include "BusiModel/SteelCalc/unCaGuoGirderCompSteel.h"
#include "BusiModel/SteelCalc/unCaLGirderCompSteelData.h"
#include "Library/Text/kvldTextFunc.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNumText.h"

namespace {

constexpr std::string_view kGroupPattern = R"(^\d+([A-E]|([BCE]F))\d+(\.\d+)*$)";
constexpr std::string_view kGroupsText = "钢筋输入格式有误，正确格式如：4A22或2B25+2B22";
constexpr std::string_view kOneGroupText = "钢筋输入格式有误，正确格式如：4A22";
constexpr std::string_view kSideKind = "侧面纵筋";
constexpr std::string_view kLongBarFormula = "[构件!梁长]*1000-[bhc]";

// The groups of a notation (joined by "+", rows from the top); false when it
// does not parse.
bool ParseGroups(std::string_view Text, TCaCompSteelInfoList& Groups)
{
    return Groups.Parse(TrimText(Text), false, '+', true);
}

// The steel parameter that holds the bars of a kind: "上部通长筋" for "面筋",
// "下部通长筋" for "底筋"; the kind itself otherwise.
std::string_view ThroughBarCode(std::string_view Kind)
{
    // The result names both the parameter that is read and the code of the bars made from it,
    // while the bar's type keeps the original kind. For "面筋" the type stays "面筋" and the code is
    // "上部通长筋".
    if (kvld::SameText(Kind, "面筋"))
        return "上部通长筋";
    if (kvld::SameText(Kind, "底筋"))
        return "下部通长筋";
    return Kind;
}

// The position of bar Index of a group of Count: later groups are middle bars
// (3); a first group starts with the first and second edge bars (1, 2), a
// single bar being the second.
std::int16_t ThroughBarPosition(bool Later, std::int32_t Count, std::int32_t Index)
{
    // A first group of 2 gives positions 1 and 2; from the third bar on the position is 3. The
    // loop in CreateGroupBars takes 3 as its sign to stop.
    if (Later)
        return 3;
    if (Count == 1)
        return 2;
    return static_cast<std::int16_t>(Index >= 2 ? 3 : Index + 1);
}

// The definition item of one group under Code (original code OrgCode).
TCaBaseSteel* AddGroupItem(TObject* Items, std::string_view Code, std::string_view Group, std::string_view OrgCode = {})
{
    TCaCompSteelInfo info;
    // Whatever follows the first blank, such as a split into rows, plays no part in the item.
    info.ParseGroup(kvld::TextBefore(Group, ' '));
    const std::string count = std::to_string(info.Count);
    const std::string diameter = kvld::FloatToStr(info.Diameter);
    return kvld::AddGirderDefinitionBars(Items, Code, {count, info.Grade, diameter}, "2002", OrgCode);
}

// Every group of the component's steel parameter Code handed to Build; false
// when the notation does not parse.
template <class TBuild> bool ForEachGroup(TCaComponent& Component, std::string_view Code, TBuild Build)
{
    TCaCompSteelInfoList groups;
    // The whole notation is parsed before the first call of Build, so a parameter that does not
    // parse leaves the steel list as it was.
    if (!ParseGroups(kvld::SectionSteelParamText(Component, Code), groups))
        return false;
    for (int i = 0; i < groups.Count(); ++i)
        Build(*groups.Items(i), i > 0);
    return true;
}

} // namespace

bool kvld::ValidateRingBeamGroups(std::string_view Text, std::string& Message)
{
    constexpr std::string_view diameterText = "钢筋直径不合法，正确的钢筋直径请查看钢筋比重表";
    constexpr std::string_view countText = "钢筋根数不合法，钢筋根数为[1, 30000]之间的整数";
    Message.clear();
    TCaCompSteelInfoList groups;
    if (!ParseGroups(Text, groups)) {
        // The parser's error kind selects the message. With another kind the answer is still false
        // but Message stays empty, so a caller must not take an empty message for success.
        if (groups.ErrorKind == 1)
            Message = diameterText;
        else if (groups.ErrorKind == 2)
            Message = countText;
        return false;
    }
    for (int i = 0; i < groups.Count(); ++i) {
        const TCaCompSteelInfo& group = *groups.Items(i);
        // Parsing alone does not settle the range: 1 and 30000 pass, 0 and 30001 fail. The first
        // group at fault ends the check and supplies the message.
        if (group.Count < 1 || group.Count > 30000) {
            Message = countText;
            return false;
        }
        if (!IsOrdinaryDiameter(FloatToStr(group.Diameter))) {
            Message = diameterText;
            return false;
        }
    }
    return true;
}

void kvld::AddRingBeamBar(std::unique_ptr<TCaBaseRingBeamCompSteel> Bar, const TRingBeamBar& Fields,
                          const TCaCompSteelInfo& Group, TCaCompSingleSteelList& Steels)
{
    // The reference is needed because release below empties Bar, while the object itself lives on
    // in the list.
    TCaBaseRingBeamCompSteel& bar = *Bar;
    bar.SetCompSteelType(Fields.Kind);
    bar.SetBarPosition(Fields.Position);
    bar.SetCode(Fields.Code);
    bar.SetSteelRadical(Fields.Count);
    bar.SetSteelLevel(Group.Grade);
    bar.SetSteelDiameter(FloatToStr(Group.Diameter));
    // The owner is set before the bar enters the list, and from Add on the bar belongs to Steels.
    bar.SetOwner(&Steels);
    Steels.Add(Bar.release());
    // Comes last because it reads the grade and diameter back from the bar, and asks its component
    // sub-class once the bar has its owner.
    bar.SetSteelJoinType(ConnectSetting(bar.GetSteelLevel(), bar.GetSteelDiameter(), bar.GetCompSubClass()));
}

// ---- one group ----

TCaQuanGirderSteelAnalysis3::TCaQuanGirderSteelAnalysis3(std::string_view SteelKind) :
    TCaBaseSteelAnalysis("梁", "圈梁", SteelKind, kGroupPattern)
{
}

std::string TCaQuanGirderSteelAnalysis3::GetErrorMessage() const { return std::string(kGroupsText); }

bool TCaQuanGirderSteelAnalysis3::Validate(std::string_view Text, std::string& Message) const
{
    return kvld::ValidateRingBeamGroups(Text, Message);
}

bool TCaQuanGirderSteelAnalysis3::ApplyToSteelList(std::string_view Code, std::string_view Text, TObject* Items)
{
    // The text is tested before anything is added, so one that does not match leaves Items
    // unchanged.
    if (!IsMatch(Text))
        return false;
    TCaBaseSteel* item = AddGroupItem(Items, Code, Text);
    if (!item)
        return false;
    const std::string anchor = kvld::CalcSettingByCode("圈梁侧面纵筋的锚固长度");
    item->SetSteelPicNum("2002");
    // The anchorage setting is appended as text, not as a computed length: a setting of 15*d would
    // end the formula in "+15*d". The same text is also kept as the parameter "Anchor".
    item->SetSteelFormula(std::string(kvld::kBeamLengthFormula) + "+" + anchor);
    item->GetSteelParamList().SetParam("Anchor", anchor);
    return true;
}

std::string TCaRingBeamLInclinedSteel::GetErrorMessage() const { return std::string(kOneGroupText); }

// ---- through bars ----

TCaQuanGirderSteelAnalysis4::TCaQuanGirderSteelAnalysis4(std::string_view Category, std::string_view SubClass) :
    TCaBaseSteelAnalysis(Category, SubClass, "通长筋", kvld::kThroughBarPattern)
{
}

std::string TCaQuanGirderSteelAnalysis4::GetErrorMessage() const { return std::string(kGroupsText); }

bool TCaQuanGirderSteelAnalysis4::Validate(std::string_view Text, std::string& Message) const
{
    return kvld::ValidateRingBeamGroups(Text, Message);
}

bool TCaQuanGirderSteelAnalysis4::ApplyToSteelList(std::string_view Code, std::string_view Text, TObject* Items)
{
    if (!IsMatch(Text))
        return false;
    // The first group takes the plain code. For 2B25+2B22 this item is made from 2B25 and the one
    // further down from 2B22.
    TCaBaseSteel* first = AddGroupItem(Items, Code, kvld::TextBefore(Text, '+'));
    if (!first)
        return false;
    first->SetSteelFormula(kLongBarFormula);
    if (Text.find('+') == std::string_view::npos)
        return true;
    // A third group is not given an item of its own.
    auto* list = dynamic_cast<TCaBaseSteelList*>(Items);
    // Two items cannot share one code in the list, so the second gets a unique one made from Code
    // and carries Code itself as its original code.
    TCaBaseSteel* second =
        AddGroupItem(Items, list->MakeUniqueCode(Code), kvld::TextBefore(kvld::TextAfter(Text, '+'), '+'), Code);
    // The answer does not depend on the second item: once the first is made, the method returns
    // true.
    if (second)
        second->SetSteelFormula(kLongBarFormula);
    return true;
}

bool TCaQuanGirderSteelAnalysis4::CreateCompSteels(TObject* Component, std::string_view Kind,
                                                   const kvld::TClassInfo&, TObject* List, std::string_view)
{
    auto* component = dynamic_cast<TCaComponent*>(Component);
    auto* steels = dynamic_cast<TCaCompSingleSteelList*>(List);
    if (!component || !steels || (!kvld::SameText(Kind, "面筋") && !kvld::SameText(Kind, "底筋")))
        return false;
    // The class and text passed by the caller are not used: the notation comes from the
    // component's parameter, and CreateGroupBars chooses the bar class. The result is false when
    // that parameter does not parse.
    return ForEachGroup(*component, ThroughBarCode(Kind), [&](const TCaCompSteelInfo& Group, bool Later) {
        CreateGroupBars(*component, Group, Later, *steels, Kind);
    });
}

void TCaQuanGirderSteelAnalysis4::CreateGroupBars(TCaComponent&, const TCaCompSteelInfo& Group, bool Later,
                                                  TCaCompSingleSteelList& Steels, std::string_view Kind)
{
    for (std::int32_t i = 0; i < Group.Count; ++i) {
        const std::int16_t position = ThroughBarPosition(Later, Group.Count, i);
        // A middle item holds all the bars that remain.
        const std::string count = position == 3 ? std::to_string(Group.Count - i) : std::string("1");
        kvld::AddRingBeamBar(kvld::MakeObject<TCaBaseRingBeamCompSteel>(), {Kind, ThroughBarCode(Kind), position, count},
                             Group, Steels);
        // The middle item already covers the remaining bars; going on would add them a second
        // time.
        if (position == 3)
            break;
    }
}

void TCaWallCapFullSteelAnalysis::CreateGroupBars(TCaComponent&, const TCaCompSteelInfo& Group, bool,
                                                  TCaCompSingleSteelList& Steels, std::string_view Kind)
{
    // The group stays together as one item at position 0, with no edge bars split off, so it does
    // not matter whether it is the first group: 2B25+2B22 gives two items of 2 bars.
    kvld::AddRingBeamBar(kvld::MakeObject<TCaBaseWallCapCompSteel>(),
                         {Kind, ThroughBarCode(Kind), 0, std::to_string(Group.Count)}, Group, Steels);
}

void TCaGirderSteelAnalysis4_Guo::CreateGroupBars(TCaComponent&, const TCaCompSteelInfo& Group, bool,
                                                  TCaCompSingleSteelList& Steels, std::string_view Kind)
{
    // Also one item per group, but at position 3, the middle position of the ring beam's through
    // bars, even for the first group.
    kvld::AddRingBeamBar(kvld::MakeObject<TCaGuoGirderCompSteel>(),
                         {Kind, ThroughBarCode(Kind), 3, std::to_string(Group.Count)}, Group, Steels);
}

// ---- side bars ----

TCaQuanGirderSideSteelAnalysis::TCaQuanGirderSideSteelAnalysis(std::string_view SubClass) :
    TCaBaseSteelAnalysis("梁", SubClass, kSideKind, kGroupPattern)
{
}

std::string TCaQuanGirderSideSteelAnalysis::GetErrorMessage() const { return std::string(kOneGroupText); }

bool TCaQuanGirderSideSteelAnalysis::Validate(std::string_view Text, std::string& Message) const
{
    return kvld::ValidateRingBeamGroups(Text, Message);
}

bool TCaQuanGirderSideSteelAnalysis::CreateCompSteels(TObject* Component, std::string_view Kind,
                                                      const kvld::TClassInfo&, TObject* List, std::string_view)
{
    auto* component = dynamic_cast<TCaComponent*>(Component);
    auto* steels = dynamic_cast<TCaCompSingleSteelList*>(List);
    if (!component || !steels || !kvld::SameText(Kind, kSideKind))
        return false;
    // Side bars have no edge or middle places, so the mark for later groups is ignored.
    return ForEachGroup(*component, kSideKind, [&](const TCaCompSteelInfo& Group, bool) {
        CreateGroupBars(*component, Group, *steels, Kind);
    });
}

void TCaQuanGirderSideSteelAnalysis::CreateGroupBars(TCaComponent&, const TCaCompSteelInfo& Group,
                                                     TCaCompSingleSteelList& Steels, std::string_view)
{
    // Type and code are both the side-bar kind, and the group is not split: 4A22 becomes one item
    // with count 4 at position 0.
    kvld::AddRingBeamBar(kvld::MakeObject<TCaBaseRingBeamCompSteel>(),
                         {kSideKind, kSideKind, 0, std::to_string(Group.Count)}, Group, Steels);
}

void TCaGuoGirderSideSteelAnalysis::CreateGroupBars(TCaComponent&, const TCaCompSteelInfo& Group,
                                                    TCaCompSingleSteelList& Steels, std::string_view)
{
    // Fills the same fields as the ring beam's side bars; the difference lies in the bar class,
    // which must derive from TCaBaseRingBeamCompSteel to be accepted by AddRingBeamBar.
    kvld::AddRingBeamBar(kvld::MakeObject<TCaGuoGirderCompSteel>(),
                         {kSideKind, kSideKind, 0, std::to_string(Group.Count)}, Group, Steels);
}
