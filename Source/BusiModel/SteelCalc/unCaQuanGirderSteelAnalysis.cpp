/*
 * Checks the tie, hoop and radial hoop notations of beams and copings, and turns them into
 * definition items and hoop objects. Each Validate stops at the first fault and leaves its reason
 * in Message. CreateCompSteels reads the notation from the component's section parameters, not
 * from its last argument, stores the component and calls the class's build method. That method has
 * TCaHoopSteelMediator lay out the hoops and then fills the fields they share through FillHoop.
 * The component, limb text and hoop pointers are kept in members between these steps, so one
 * analyser object can work on only one call at a time.
 */
#include "BusiModel/SteelCalc/unCaQuanGirderSteelAnalysis.h"

#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Steel/unCaBaseSteel.h"
#include "BusiModel/Steel/unCaCompSteelList.h"
#include "BusiModel/Steel/unCaZCTCompSteelInfo.h"
#include "BusiModel/SteelCalc/kvldGirderDefinitionItem.h"
#include "BusiModel/SteelCalc/kvldGirderNotation.h"
#include "BusiModel/SteelCalc/kvldGirderSpanRules.h"
#include "BusiModel/SteelCalc/unCaGirderCompHoopSteel.h"
#include "BusiModel/SteelCalc/unCaLGirderCompSteelData.h"
#include "BusiModel/SteelShapes/unCaHoopSteelMediator.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNumText.h"

namespace {

// For ties the spacing is optional, while for hoops it is required and only the limb count in
// brackets may be left out: A6 is a complete tie, but A10 alone is no hoop.
constexpr std::string_view kTiePattern = R"(^([A-E]|([BCE]F))\d+(\.\d+)?(@\d+)?$)";
constexpr std::string_view kHoopPattern = R"(^([A-E]|([BCE]F))\d+(\.\d+)?@\d+(\(\d+\))?$)";
constexpr std::string_view kRadialPattern = R"(\d+([A-E]|([BCE]F))\d+(\.\d+)*$)";
constexpr std::string_view kRadialKind = "L形放射箍筋";

constexpr std::string_view kDiameterText = "钢筋直径输入有误，正确的钢筋直径请查看钢筋比重表";
constexpr std::string_view kTieSpacingText = "拉筋间距有误，有效值为(0,5000]之间的整数，格式为A6@200";
constexpr std::string_view kHoopSpacingText = "箍筋间距有误，有效值为(0,5000]之间的整数，格式为A10@200";
constexpr std::string_view kHoopLimbsText = "箍筋肢数有误，有效值为[1,10]之间的整数，格式为A10@200(2)";

// A whole number from 1 to Max.
bool IsWholeIn(std::string_view Text, std::int64_t Max)
{
    if (!kvld::IsWholeNumber(Text))
        return false;
    // A text that cannot be converted gives the default 0 and so fails the lower bound. With Max
    // 5000, the values 1 and 5000 pass while 0 and 5001 fail.
    const std::int64_t value = kvld::StrToIntDef(Text, 0);
    return value >= 1 && value <= Max;
}

bool Fail(std::string& Message, std::string_view Reason)
{
    Message = Reason;
    return false;
}

// The fields every hoop of one notation takes.
struct THoopBars {
    std::string Grade;
    std::string Diameter;
    double Spacing = 0;
    std::string_view Code;
    std::string_view JoinColumn;
};

void FillHoop(TCaBaseCompSteel& Hoop, const THoopBars& Bars)
{
    Hoop.SetSteelDiameter(Bars.Diameter);
    Hoop.SetSteelLevel(Bars.Grade);
    // Only a TCaGirderCompHoopSteel takes the spacing; for a hoop of another class the cast gives
    // null and the spacing is not passed on.
    if (auto* hoop = dynamic_cast<TCaGirderCompHoopSteel*>(&Hoop))
        hoop->SetSteelMin(Bars.Spacing);
    // Without a code of its own the hoop takes its type as code. Radial hoops do bring one, and
    // TCaRingBeamCompSteelCalc::CalcSteel relies on it to tell them from other hoops.
    if (Bars.Code.empty())
        Hoop.SetCode(Hoop.GetCompSteelType());
    else
        Hoop.SetCode(Bars.Code);
    Hoop.SetSteelJoinType(kvld::ConnectSetting(Bars.Grade, Bars.Diameter, Bars.JoinColumn));
}

} // namespace

kvld::TLeadingGrade kvld::ReadLeadingGrade(std::string_view Text)
{
    TLeadingGrade read;
    double value = 0;
    // The one-letter reading is tried first: C20 gives C and 20 at once, while in CF12 the rest
    // "F12" is no number, so the two-letter reading gives CF and 12.
    if (Text.size() > 1 && TryStrToFloat(Text.substr(1), value)) {
        read.Grade = Text.substr(0, 1);
        read.Diameter = Text.substr(1);
        read.Numeric = true;
    } else if (Text.size() > 2) {
        read.Grade = Text.substr(0, 2);
        read.Diameter = Text.substr(2);
        read.Numeric = TryStrToFloat(read.Diameter, value);
    }
    return read;
}

bool kvld::CheckRingBeamDiameter(std::string_view Text, std::string& Message)
{
    const TLeadingGrade read = ReadLeadingGrade(Text);
    if (!read.Numeric || !IsOrdinaryDiameter(read.Diameter))
        return Fail(Message, kDiameterText);
    return true;
}

// ---- ties ----

TCaQuanGirderSteelAnalysis1::TCaQuanGirderSteelAnalysis1(std::string_view SubClass) :
    TCaBaseSteelAnalysis("梁", SubClass, "拉筋", kTiePattern)
{
}

std::string TCaQuanGirderSteelAnalysis1::GetErrorMessage() const
{
    return "拉筋输入格式有误，正确格式如A6或A6@200";
}

bool TCaQuanGirderSteelAnalysis1::Validate(std::string_view Text, std::string& Message) const
{
    Message.clear();
    const std::size_t at = Text.find('@');
    // Without "@" the position is npos and substr takes the whole text, so A6 and A6@200 both hand
    // A6 to the diameter check.
    if (!kvld::CheckRingBeamDiameter(Text.substr(0, at), Message))
        return false;
    if (at != std::string_view::npos && !IsWholeIn(Text.substr(at + 1), 5000))
        return Fail(Message, kTieSpacingText);
    return true;
}

bool TCaQuanGirderSteelAnalysis1::ApplyToSteelList(std::string_view, std::string_view Text, TObject* Items)
{
    auto* list = dynamic_cast<TCaBaseSteelList*>(Items);
    if (!list || !IsMatch(Text))
        return false;
    // The definition's tie item gets no spacing: from A6@200 only grade A and diameter 6 are
    // passed on.
    const kvld::TLeadingGrade read = kvld::ReadLeadingGrade(kvld::TextBefore(Text, '@'));
    return kvld::FillDefinitionTie(*list, read.Grade, read.Diameter) != nullptr;
}

// ---- hoops ----

TCaQuanGirderSteelAnalysis2::TCaQuanGirderSteelAnalysis2(std::string_view Category, std::string_view SubClass) :
    TCaBaseSteelAnalysis(Category, SubClass, "箍筋", kHoopPattern)
{
}

std::string TCaQuanGirderSteelAnalysis2::GetErrorMessage() const
{
    return "箍筋输入格式有误，正确格式如:A10@200(2)";
}

bool TCaQuanGirderSteelAnalysis2::Validate(std::string_view Text, std::string& Message) const
{
    Message.clear();
    const std::size_t at = Text.find('@');
    if (!kvld::CheckRingBeamDiameter(Text.substr(0, at), Message))
        return false;
    // A notation without "@" leaves this empty, which fails the range check below and is reported
    // as a spacing fault.
    const std::string_view rest = at == std::string_view::npos ? std::string_view{} : Text.substr(at + 1);
    const std::size_t open = rest.find('(');
    if (!IsWholeIn(rest.substr(0, open), 5000))
        return Fail(Message, kHoopSpacingText);
    if (open == std::string_view::npos)
        return true;
    // In A10@200(2) the rest is "200(2)" with the brackets at 3 and 5, so 5 - 3 - 1 = 1 character,
    // the "2", is checked against the limit of 10.
    const std::size_t close = rest.find(')', open);
    if (close == std::string_view::npos || !IsWholeIn(rest.substr(open + 1, close - open - 1), 10))
        return Fail(Message, kHoopLimbsText);
    return true;
}

std::int32_t TCaQuanGirderSteelAnalysis2::GetHoopShapeNo(TCaComponent& Component)
{
    // Missing text and text that is no whole number both fall back to shape 1. The radial hoops
    // use this method too, so a change here affects both layouts.
    return kvld::StrToIntDef(kvld::SectionSteelParamText(Component, "B"), 1);
}

bool TCaQuanGirderSteelAnalysis2::CreateCompSteels(TObject* Component, std::string_view Kind,
                                                   const kvld::TClassInfo& BarClass, TObject* List, std::string_view)
{
    auto* component = dynamic_cast<TCaComponent*>(Component);
    if (!component || !kvld::SameText(Kind, "箍筋"))
        return false;
    // Must be set before the build method runs, since that dereferences FComponent to find the
    // hoop shape.
    FComponent = component;
    BuildRingBeamHoops(kvld::SectionSteelParamText(*component, "箍筋"), BarClass, List);
    return false;
}

void TCaQuanGirderSteelAnalysis2::BuildRingBeamHoops(std::string_view Text, const kvld::TClassInfo& BarClass,
                                                     TObject* List)
{
    if (!IsMatch(Text))
        return;
    const std::size_t open = Text.find('(');
    // The hoop pattern puts the closing bracket last, so the length leaves out both brackets:
    // A10@200(2) has 10 characters with "(" at 7, and 10 - 7 - 2 = 1 gives "2". Without brackets
    // the limb text is empty.
    FLimbs = open == std::string_view::npos ? std::string() : std::string(Text.substr(open + 1, Text.size() - open - 2));
    const std::string_view head = Text.substr(0, open);
    const kvld::TLeadingGrade read = kvld::ReadLeadingGrade(kvld::TextBefore(head, '@'));
    // The vector outlives the call, so pointers to the hoops of an earlier call are dropped before
    // new ones are collected.
    FHoops.clear();
    TCaHoopSteelMediator::CreateHoopItemsForLimbs(List, &FHoops, true, GetHoopShapeNo(*FComponent), 0, FLimbs,
                                                  &BarClass);
    // The spacing is read from the head, which ends before the bracket, so the limb count cannot
    // get into the number. The empty code makes FillHoop use the hoop's type.
    const THoopBars bars{read.Grade, read.Diameter, kvld::StrToFloat(kvld::TextAfter(head, '@')), {},
                         GetCompSubClass()};
    std::int32_t index = 0;
    for (TCaBaseCompSteel* hoop : FHoops) {
        hoop->SetSteelIndex(++index);
        FillHoop(*hoop, bars);
    }
}

// ---- radial hoops ----

TCaQuanGirderLHoopSteelAnalysis::TCaQuanGirderLHoopSteelAnalysis() :
    TCaBaseSteelAnalysis("梁", "圈梁", kRadialKind, kRadialPattern)
{
}

std::string TCaQuanGirderLHoopSteelAnalysis::GetErrorMessage() const
{
    return "箍筋输入格式有误，正确格式如:4A10";
}

bool TCaQuanGirderLHoopSteelAnalysis::Validate(std::string_view Text, std::string& Message) const
{
    Message.clear();
    TCaZCTCompSteelInfoList groups;
    groups.Parse(Text, '/', '+');
    // For 4A10 the item has count 4 and diameter 10. The diameter is tested as a number, then
    // against the ordinary diameters, and the count comes last, so a text with several faults
    // reports the earliest in this order.
    for (const TCaZCTCompSteelInfo& group : groups.GetItems())
        for (const TZCTSteelInfo& item : group.GetItems()) {
            double diameter = 0;
            if (!kvld::TryStrToFloat(item.Diameter, diameter))
                return Fail(Message, "钢筋信息格式输入有误，正确格式如4A10");
            if (!kvld::IsOrdinaryDiameter(item.Diameter))
                return Fail(Message, kvld::kUnknownDiameterText);
            if (!IsWholeIn(item.Count, 30000))
                return Fail(Message, "钢筋输入格式有误，根数的范围是[1,30000]之间的整数");
        }
    return true;
}

bool TCaQuanGirderLHoopSteelAnalysis::CreateCompSteels(TObject* Component, std::string_view Kind,
                                                       const kvld::TClassInfo& BarClass, TObject* List,
                                                       std::string_view)
{
    auto* component = dynamic_cast<TCaComponent*>(Component);
    if (!component || !kvld::SameText(Kind, kRadialKind))
        return false;
    FComponent = component;
    BuildRadialHoops(kvld::SectionSteelParamText(*component, kRadialKind), BarClass, List);
    return false;
}

void TCaQuanGirderLHoopSteelAnalysis::BuildRadialHoops(std::string_view Text, const kvld::TClassInfo& BarClass,
                                                       TObject* List)
{
    if (!IsMatch(Text))
        return;
    // The radial notation starts with a bar count and has no limb part, so the limbs come from a
    // separate section parameter.
    FLimbs = kvld::SectionSteelParamText(*FComponent, "肢数");
    TCaZCTCompSteelInfoList groups;
    groups.Parse(Text, '/', '+');
    // Each item replaces the one before, so the final item of the final group sets grade, diameter
    // and count for all the hoops. The pointer refers to data of groups, which must stay alive
    // until the hoops are filled.
    const TZCTSteelInfo* last = nullptr;
    for (const TCaZCTCompSteelInfo& group : groups.GetItems())
        for (const TZCTSteelInfo& item : group.GetItems())
            last = &item;
    if (!last)
        return;
    FHoops.clear();
    TCaHoopSteelMediator::CreateHoopItemsForLimbs(List, &FHoops, true,
                                                  TCaQuanGirderSteelAnalysis2::GetHoopShapeNo(*FComponent), 0,
                                                  FLimbs, &BarClass);
    // Only the outer hoop is numbered here.
    if (TCaBaseCompSteel* outer = TCaHoopSteelMediator::FindOuterHoopItem(FHoops))
        outer->SetSteelIndex(1);
    // The notation has no spacing, so a fixed 1 is passed in its place.
    const THoopBars bars{last->Grade, last->Diameter, 1, kRadialKind, GetCompSubClass()};
    for (TCaBaseCompSteel* hoop : FHoops) {
        hoop->SetSteelRadical(last->Count);
        FillHoop(*hoop, bars);
    }
}
