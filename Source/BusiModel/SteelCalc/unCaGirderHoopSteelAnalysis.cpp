/*
 * Checks hoop notations and carries them onto two kinds of target: the hoop items of a beam
 * definition and the hoops of a drawn beam. For a definition, ApplyToSteelList writes the notation
 * and a count formula into items that already exist. For a drawn beam, CreateCompSteels walks the
 * span labels, and CreateSpanHoops has the hoops made for each span and then filled through
 * FillSpanHoops. FillHoops holds the part common to hoops of different classes, while a callback
 * sets what one class alone has. FHoops is refilled for each span and carries the new hoops from
 * their making to their filling.
 */
#include "BusiModel/SteelCalc/unCaGirderHoopSteelAnalysis.h"

#include "BusiModel/Components/unCaGirderLable.h"
#include "BusiModel/Steel/unCaCompSingleSteelList.h"
#include "BusiModel/Steel/unCaBaseSteel.h"
#include "BusiModel/Steel/unCaCompSteelList.h"
#include "BusiModel/Steel/unCaHoopSteelItemIntf.h"
#include "BusiModel/Steel/unCaSteelParamConst.h"
#include "BusiModel/SteelCalc/kvldDefinitionHoops.h"
#include "BusiModel/SteelCalc/kvldGirderNotation.h"
#include "BusiModel/SteelCalc/kvldGirderSpanRules.h"
#include "BusiModel/SteelCalc/kvldSpanLableWalk.h"
#include "BusiModel/SteelCalc/unCaGirderCompHoopSteel.h"
#include "BusiModel/SteelCalc/unCaGirderStretchSteelAnalysis.h"
#include "BusiModel/SteelShapes/unCaHoopSteelMediator.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNumText.h"

namespace {

constexpr std::string_view kOuterHoop = "外侧箍筋(1#)";

// The label's own text, else the collective label's.
std::string OwnOrCollective(std::string Own, std::string Collective) { return Own.empty() ? Collective : Own; }

} // namespace

TCaGirderSteelAnalysis4::TCaGirderSteelAnalysis4(std::string_view SubClass) :
    TCaGirderSteelAnalysis4("梁", SubClass, "箍筋", kvld::kGirderHoopPattern)
{
}

TCaGirderSteelAnalysis4::TCaGirderSteelAnalysis4(std::string_view Category, std::string_view SubClass,
                                                 std::string_view Kind, std::string_view Pattern) :
    TCaBaseSteelAnalysis(Category, SubClass, Kind, Pattern)
{
}

std::string TCaGirderSteelAnalysis4::GetExampleText() const { return "A10@100/200(2)"; }

std::string TCaGirderSteelAnalysis4::GetErrorMessage() const { return "箍筋信息格式输入有误，正确格式如" + GetExampleText(); }

// The first rule that fails decides the message, so the order of the checks matters to the user.
// Format comes before ranges, because the later checks work on converted numbers. Message is empty
// when the answer is true.
bool TCaGirderSteelAnalysis4::Validate(std::string_view Text, std::string& Message) const
{
    const kvld::TSpacedNotation cut = kvld::CutSpacedNotation(Text);
    // Ends each reason with the example of the actual class, since GetExampleText is virtual. The
    // diameter message below points to a table instead and is therefore set without it.
    const auto fail = [&](std::string_view Reason) {
        Message = std::string(Reason) + GetExampleText();
        return false;
    };
    Message.clear();
    double diameter = 0;
    if (!kvld::TryStrToFloat(cut.Diameter, diameter) || !kvld::IsWholeNumber(cut.Dense)
        || !kvld::IsWholeNumber(cut.Normal) || !kvld::IsWholeNumber(cut.Legs))
        return fail("箍筋信息格式输入有误，正确格式如");
    const std::int64_t dense = kvld::StrToIntDef(cut.Dense, 0);
    const std::int64_t normal = kvld::StrToIntDef(cut.Normal, 0);
    if (!kvld::IsSpacingInRange(dense))
        return fail("箍筋加密区间距范围为(0,5000]，正确格式如");
    if (!kvld::IsSpacingInRange(normal))
        return fail("箍筋非加密区间距范围为(0,5000]，正确格式如");
    if (!kvld::IsOrdinaryDiameter(cut.Diameter)) {
        Message = "箍筋直径输入有误，正确的钢筋直径请查看钢筋比重设置表！";
        return false;
    }
    // Equal spacings pass: 200/200 is accepted, while 200/100 is refused although both numbers are
    // in range.
    if (normal < dense)
        return fail("箍筋加密间距应小于非加密间距，正确格式如");
    const std::int64_t legs = kvld::StrToIntDef(cut.Legs, 0);
    // A leg count that can't be converted has become 0 and is refused by the lower limit.
    if (legs < 1 || legs > 10)
        return fail("箍筋肢数范围为(0,10]，正确格式如");
    return true;
}

bool TCaGirderSteelAnalysis4::ApplyToSteelList(std::string_view, std::string_view Text, TObject* Items)
{
    auto* list = dynamic_cast<TCaBaseSteelList*>(Items);
    if (!list || !IsMatch(Text))
        return false;
    const std::string grade = TCaGirderSteelAnalysis3::GetGradeLetters(Text);
    const kvld::TSpacedNotation cut = kvld::CutSpacedNotation(Text);
    // Grade, spacings and zones are worked out once, as they are the same for every hoop item of
    // the definition.
    const kvld::TDefinitionHoopZones zones = kvld::DefinitionHoopZones(Items, "0");
    // The count stays a formula over the zone lengths. For A10@100/200(2), with 1400 left of
    // ELength after the cover and an NELength of 3000, it is 2*(1400/100+1)+(3000/200-1) = 30+14 =
    // 44. The -1 is there because the hoops at both ends of the normal zone are already counted
    // with the dense zones.
    const kvld::TDefinitionHoop hoop{grade, cut.Diameter, cut.Dense, cut.Normal,
                                     "2*(([ELength]-" + std::string(kvld::kDefinitionCover) + ")/" + std::string(cut.Dense)
                                         + "+1)+([NELength]/" + std::string(cut.Normal) + "-1)"};
    bool filled = false;
    for (int i = 0; i < list->GetCount(); ++i) {
        TCaBaseSteel* item = list->EntryAt(i);
        // The '@' test applies to items owned by soOther alone; other hoop items are overwritten
        // whether they hold spacings or not.
        if (!item || item->GetSteelType() != sstHoop
            || (item->GetSteelOwner() == soOther && item->GetSteelInfo().find('@') == std::string::npos))
            continue;
        kvld::FillDefinitionHoop(*item, hoop, zones);
        filled = true;
    }
    return filled;
}

bool TCaGirderHoopSteelAnalysis::CreateCompSteels(TObject* Component, std::string_view Kind,
                                                  const kvld::TClassInfo& BarClass, TObject* List, std::string_view)
{
    return kvld::WalkSpanLables(Component, Kind, "箍筋", BarClass, HoopClassName(), List,
                                [&](TCaGirderLable& Collective, TCaGirderLable& Span, TCaCompSingleSteelList& Steels) {
                                    return std::optional<bool>(CreateSpanHoops(Collective, Span, BarClass, Steels));
                                });
}

bool TCaGirderHoopSteelAnalysis::CreateSpanHoops(TCaGirderLable& Collective, TCaGirderLable& Span,
                                                 const kvld::TClassInfo& BarClass, TCaCompSingleSteelList& Steels)
{
    // A span without a hoop text of its own falls back to the collective label as a whole; the two
    // texts aren't merged.
    const std::string text = OwnOrCollective(Span.GetHoopSteel(), Collective.GetHoopSteel());
    // A bar class other than the analyser's own makes nothing here, and a derived analyser changes
    // the accepted class through HoopClassName.
    if (!IsMatch(text) || std::string_view(BarClass.FName) != HoopClassName())
        return false;
    const std::string grade = TCaGirderSteelAnalysis3::GetGradeLetters(text);
    const kvld::TSpacedNotation cut = kvld::CutSpacedNotation(text);
    const std::string diameter(cut.Diameter);
    const double dense = kvld::StrToFloat(cut.Dense);
    const double normal = kvld::StrToFloat(cut.Normal);
    // The legs and the shape come from the label that has the legs.
    const bool ownLegs = !Span.GetSteelLimbs().empty();
    // Taking both from one label keeps a shape number from being paired with another label's legs.
    // The collective label also serves when neither has legs. The leg count in the notation itself
    // isn't used for the layout.
    const TCaGirderLable& layout = ownLegs ? Span : Collective;
    const std::int32_t shape = kvld::StrToIntDef(layout.GetHoopShapeNo(), 1);
    // The member outlives the span. Without this the hoops of the span before would be filled
    // again with the present span's fields and number.
    FHoops.clear();
    // A beam's hoops close around its width and height, as a pillar's B-side
    // hoops do: the hoop calculation gives an outer-typed hoop no length.
    TCaHoopSteelMediator::CreateHoopItemsForLimbs(&Steels, &FHoops, true, shape, hstBSide, layout.GetSteelLimbs(),
                                                  &BarClass);
    return FillSpanHoops(FHoops, {grade, diameter, dense, normal, Span.GetSpanNo(), JoinColumn()});
}

bool TCaGirderHoopSteelAnalysis::FillSpanHoops(const std::vector<TCaBaseCompSteel*>& Hoops,
                                               const kvld::THoopFields& Fields)
{
    return kvld::FillGirderHoops(Hoops, Fields);
}

bool kvld::FillGirderHoops(const std::vector<TCaBaseCompSteel*>& Hoops, const THoopFields& Fields)
{
    // The callback type is a plain function pointer, so this lambda can't capture anything and
    // gets the fields as its second argument.
    return FillHoops(Hoops, Fields, [](TCaBaseCompSteel& Bar, const THoopFields& Own) {
        auto* hoop = dynamic_cast<TCaGirderCompHoopSteel*>(&Bar);
        if (!hoop)
            return false;
        hoop->SetSteelMin(Own.Dense);
        hoop->SetSteelMax(Own.Normal);
        // Start and end are the same span, as each set of hoops is made for a single one.
        hoop->SetStartSpanID(Own.Span);
        hoop->SetEndSpanID(Own.Span);
        return true;
    });
}

bool kvld::FillHoops(const std::vector<TCaBaseCompSteel*>& Hoops, const THoopFields& Fields, THoopOwnFields SetOwnFields)
{
    int index = 1;
    // Number 1 is given out before the loop because the outer hoop may stand anywhere in the list.
    // With an outer hoop and two others the numbers are 1, 2 and 3, wherever it stands.
    if (TCaBaseCompSteel* outer = TCaHoopSteelMediator::FindOuterHoopItem(Hoops)) {
        outer->SetSteelIndex(1);
        index = 2;
    }
    bool set = false;
    // Bars refused by the callback are passed over before a number is used, so they leave no gap
    // in the count.
    for (TCaBaseCompSteel* hoop : Hoops) {
        if (!SetOwnFields(*hoop, Fields))
            continue;
        hoop->SetSteelDiameter(Fields.Diameter);
        hoop->SetSteelLevel(Fields.Grade);
        hoop->SetCode(hoop->GetCompSteelType());
        auto* item = dynamic_cast<ICaHoopSteelItem*>(hoop);
        // The outer hoop must keep the 1 it was given above, so it is recognised by its number
        // text and skipped. A hoop without the ICaHoopSteelItem interface counts as an ordinary
        // one.
        if (!item || !kvld::SameText(item->GetHoopSteelNo(), kOuterHoop))
            hoop->SetSteelIndex(index++);
        hoop->SetSteelJoinType(kvld::ConnectSetting(Fields.Grade, Fields.Diameter, Fields.SubClass));
        set = true;
    }
    return set;
}
