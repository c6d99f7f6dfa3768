#include "BusiModel/SteelCalc/unCaGirderHoopSteelAnalysis.h"

#include "BusiModel/Components/unCaGirderLable.h"
#include "BusiModel/Steel/unCaCompSingleSteelList.h"
#include "BusiModel/SteelCalc/kvldGirderNotation.h"
#include "BusiModel/SteelCalc/kvldGirderSpanRules.h"
#include "BusiModel/SteelCalc/kvldSpanLableWalk.h"
#include "BusiModel/SteelCalc/unCaGirderCompHoopSteel.h"
#include "BusiModel/SteelCalc/unCaGirderStretchSteelAnalysis.h"
#include "BusiModel/SteelShapes/unCaHoopSteelMediator.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNumText.h"

namespace {

constexpr std::string_view kHoopPattern = R"(^([A-E]|([BCE]F))\d+(\.\d+)?@\d+(\/\d+)?\(\d+\)$)";
constexpr std::string_view kHoopClass = "TCaGirderCompHoopSteel";
constexpr std::string_view kOuterHoop = "外侧箍筋(1#)";

// The label's own text, else the collective label's.
std::string OwnOrCollective(std::string Own, std::string Collective) { return Own.empty() ? Collective : Own; }

} // namespace

TCaGirderSteelAnalysis4::TCaGirderSteelAnalysis4(std::string_view SubClass) :
    TCaGirderSteelAnalysis4("梁", SubClass, kHoopPattern)
{
}

TCaGirderSteelAnalysis4::TCaGirderSteelAnalysis4(std::string_view Category, std::string_view SubClass,
                                                 std::string_view Pattern) :
    TCaBaseSteelAnalysis(Category, SubClass, "箍筋", Pattern)
{
}

std::string TCaGirderSteelAnalysis4::GetExampleText() const { return "A10@100/200(2)"; }

std::string TCaGirderSteelAnalysis4::GetErrorMessage() const { return "箍筋信息格式输入有误，正确格式如" + GetExampleText(); }

bool TCaGirderSteelAnalysis4::Validate(std::string_view Text, std::string& Message) const
{
    const kvld::TSpacedNotation cut = kvld::CutSpacedNotation(Text);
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
    if (normal < dense)
        return fail("箍筋加密间距应小于非加密间距，正确格式如");
    const std::int64_t legs = kvld::StrToIntDef(cut.Legs, 0);
    if (legs < 1 || legs > 10)
        return fail("箍筋肢数范围为(0,10]，正确格式如");
    return true;
}

bool TCaGirderHoopSteelAnalysis::CreateCompSteels(TObject* Component, std::string_view Kind,
                                                  const kvld::TClassInfo& BarClass, TObject* List, std::string_view)
{
    return kvld::WalkSpanLables(Component, Kind, "箍筋", BarClass, kHoopClass, List,
                                [&](TCaGirderLable& Collective, TCaGirderLable& Span, TCaCompSingleSteelList& Steels) {
                                    return std::optional<bool>(CreateSpanHoops(Collective, Span, BarClass, Steels));
                                });
}

bool TCaGirderHoopSteelAnalysis::CreateSpanHoops(TCaGirderLable& Collective, TCaGirderLable& Span,
                                                 const kvld::TClassInfo& BarClass, TCaCompSingleSteelList& Steels)
{
    const std::string text = OwnOrCollective(Span.GetHoopSteel(), Collective.GetHoopSteel());
    if (!IsMatch(text) || std::string_view(BarClass.FName) != kHoopClass)
        return false;
    const std::string grade = TCaGirderSteelAnalysis3::GetGradeLetters(text);
    const kvld::TSpacedNotation cut = kvld::CutSpacedNotation(text);
    const std::string diameter(cut.Diameter);
    const double dense = kvld::StrToFloat(cut.Dense);
    const double normal = kvld::StrToFloat(cut.Normal);
    // The legs and the shape come from the label that has the legs.
    const bool ownLegs = !Span.GetSteelLimbs().empty();
    const TCaGirderLable& layout = ownLegs ? Span : Collective;
    const std::int32_t shape = kvld::StrToIntDef(layout.GetHoopShapeNo(), 1);
    FHoops.clear();
    TCaHoopSteelMediator::CreateHoopItemsForLimbs(&Steels, &FHoops, true, shape, 0, layout.GetSteelLimbs(),
                                                  &BarClass);
    int index = 1;
    if (TCaBaseCompSteel* outer = TCaHoopSteelMediator::FindOuterHoopItem(FHoops)) {
        outer->SetSteelIndex(1);
        index = 2;
    }
    const std::string span = Span.GetSpanNo();
    bool set = false;
    for (TCaBaseCompSteel* each : FHoops) {
        auto* hoop = dynamic_cast<TCaGirderCompHoopSteel*>(each);
        if (!hoop)
            continue;
        hoop->SetSteelDiameter(diameter);
        hoop->SetSteelLevel(grade);
        hoop->SetSteelMin(dense);
        hoop->SetSteelMax(normal);
        hoop->SetStartSpanID(span);
        hoop->SetEndSpanID(span);
        hoop->SetCode(hoop->GetCompSteelType());
        if (!kvld::SameText(hoop->GetHoopSteelNo(), kOuterHoop))
            hoop->SetSteelIndex(index++);
        hoop->SetSteelJoinType(kvld::ConnectSetting(grade, diameter, GetCompSubClass()));
        set = true;
    }
    return set;
}
