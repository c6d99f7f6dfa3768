#include "BusiModel/SteelCalc/unCaGirderBearingSteelAnalysis.h"

#include "BusiModel/Components/unCaGirderLable.h"
#include "BusiModel/Components/unCaSteelIntf.h"
#include "BusiModel/Foundation/unCaUndoRedoObject.h"
#include "BusiModel/Steel/unCaCompSingleSteelList.h"
#include "BusiModel/Steel/unCaCompSteelInfo.h"
#include "BusiModel/Steel/unCaGirderCompBearingSteel.h"
#include "BusiModel/SteelCalc/kvldGirderNotation.h"
#include "BusiModel/SteelCalc/kvldGirderSpanRules.h"
#include "Platform/Core/kvldNumText.h"

#include <algorithm>
#include <memory>

namespace {

constexpr std::string_view kPattern =
    R"(^(\d+([A-E]|([BCE]F))\d+(\.\d+)?(\+\d+([A-E]|([BCE]F))\d+(\.\d+)?)*([ ]+\d+(\/\d+)+)?|\d+([A-E]|([BCE]F))\d+(\.\d+)?(\+\d+([A-E]|([BCE]F))\d+(\.\d+)?)*(\/\d+([A-E]|([BCE]F))\d+(\.\d+)?(\+\d+([A-E]|([BCE]F))\d+(\.\d+)?)*)*)$)";

// Count before the first of "A", "B", "C", "D", diameter after it.
bool CheckGroup(std::string_view Group, std::string& Message, std::int64_t& Sum)
{
    const kvld::TGradeSplit split = kvld::SplitAtGrade(Group, "ABCD");
    return kvld::CheckCountAndDiameter(kvld::StrToIntDef(split.Count, 0), split.Diameter, Message, Sum);
}

// The bars of a notation; none when it does not parse.
std::unique_ptr<TCaCompSteelInfoList> BarsOf(std::string_view Text)
{
    auto list = std::make_unique<TCaCompSteelInfoList>();
    if (!kvld::ParseBars(Text, *list))
        list->Clear();
    return list;
}

// The bars of Text less the bars of Other.
std::unique_ptr<TCaCompSteelInfoList> BarsWithout(std::string_view Text, std::string_view Other)
{
    auto bars = BarsOf(Text);
    auto other = BarsOf(Other);
    bars->Subtract(*other);
    return bars;
}

int SpanOf(const TCaGirderLable& Lable) { return kvld::SpanNumber(Lable.GetSpanNo()); }

} // namespace

TCaGirderBearingSteelAnalysis::TCaGirderBearingSteelAnalysis(std::string_view SubClass) :
    TGirderSpanAnalysis(SubClass, "负筋", kPattern, CheckGroup)
{
}

bool TCaGirderBearingSteelAnalysis::CreateCompSteels(TObject* Component, std::string_view, const kvld::TClassInfo& BarClass,
                                                     TObject*, std::string_view)
{
    if (std::string_view(BarClass.FName) != "TCaGirderCompBearingSteel" || !FWalk.Start(Component))
        return false;
    FLastBar = nullptr;
    FMergedAway.clear();
    FEndTypes.assign(static_cast<std::size_t>(std::max(FWalk.LableCount() - 1, 0)), 0);
    for (int i = 0; i < FWalk.LableCount(); ++i) {
        TCaGirderLable* lable = FWalk.LableAt(i);
        if (!lable || !lable->GetIsIn_SituLabel())
            continue;
        CreateLeftSupportBars(*lable, i > 0 ? FWalk.LableAt(i - 1) : nullptr);
        CreateRightSupportBars(*lable, FWalk.LableAt(i + 1));
    }
    while (MergePass()) {
    }
    FEndTypes.clear();
    return true;
}

void TCaGirderBearingSteelAnalysis::CreateLeftSupportBars(TCaGirderLable& Lable, TCaGirderLable* Previous)
{
    const std::string text = Lable.GetLeftBearingSteel();
    const std::string top = FWalk.TopNotation(Lable);
    if (!IsMatch(text) || text == top)
        return;
    FRowIndex = 0;
    if (Previous && Previous != FWalk.Collective) {
        const std::string previous = Previous->GetRightBearingSteel();
        if (!previous.empty())
            CreateBars(*BarsWithout(text, previous), 0, SpanOf(Lable), SpanOf(Lable));
        return;
    }
    CreateBars(*BarsWithout(text, top), 0, SpanOf(Lable), SpanOf(Lable));
}

void TCaGirderBearingSteelAnalysis::CreateRightSupportBars(TCaGirderLable& Lable, TCaGirderLable* Next)
{
    std::string text = Lable.GetRightBearingSteel();
    const std::string top = FWalk.TopNotation(Lable);
    if ((!text.empty() && !IsMatch(text)) || (text == top && !text.empty()))
        return;
    FRowIndex = 0;
    if (!Next || Next == FWalk.Collective) {
        CreateBars(*BarsWithout(text, top), 1, SpanOf(Lable), SpanOf(Lable));
        return;
    }
    const std::string next = Next->GetLeftBearingSteel();
    if (next.empty()) {
        CreateOverSupport(*BarsWithout(text, top), Lable, *Next);
        return;
    }
    if (text.empty())
        text = next;
    auto common = BarsWithout(text, top);
    TCaCompSteelInfoList beyond;
    beyond.Assign(*common);
    const auto nextBars = BarsOf(next);
    common->KeepCommon(*nextBars);
    CreateOverSupport(*common, Lable, *Next);
    beyond.Subtract(*nextBars);
    CreateBars(beyond, 1, SpanOf(Lable), SpanOf(Lable));
}

void TCaGirderBearingSteelAnalysis::CreateOverSupport(TCaCompSteelInfoList& Bars, TCaGirderLable& Lable,
                                                      TCaGirderLable& Next)
{
    double offset = 0;
    bool firstIsBig = false;
    const bool passes = FWalk.Spans
                        && FWalk.Spans->CheckSpanContinuity(Lable.GetSpanNo(), Next.GetSpanNo(), offset, firstIsBig,
                                                            false);
    const int span = SpanOf(Lable);
    const int next = SpanOf(Next);
    if (!passes)
        kvld::SetSteppedEnds(EndTypesOf(span), EndTypesOf(next), firstIsBig);
    if (passes) {
        CreateBars(Bars, 2, span, next);
        return;
    }
    for (int n = 0; n < Bars.Count(); ++n) {
        const TCaCompSteelInfo& item = *Bars.Items(n);
        if (FLastBar && FLastBar->GetRowNo() != item.Row)
            FRowIndex = 0;
        ++FRowIndex;
        const std::string diameter = kvld::FloatToStr(item.Diameter);
        for (int k = 0; k < item.Count; ++k) {
            CreateSupportBar(1, item.Row, span, span, diameter, item.Grade);
            CreateSupportBar(0, item.Row, next, next, diameter, item.Grade);
        }
    }
}

void TCaGirderBearingSteelAnalysis::CreateBars(const TCaCompSteelInfoList& Bars, int Side, int StartSpan, int EndSpan)
{
    for (int n = 0; n < Bars.Count(); ++n) {
        const TCaCompSteelInfo& item = *Bars.Items(n);
        if (FLastBar && FLastBar->GetRowNo() != item.Row)
            FRowIndex = 0;
        ++FRowIndex;
        for (int k = 0; k < item.Count; ++k)
            CreateSupportBar(Side, item.Row, StartSpan, EndSpan, kvld::FloatToStr(item.Diameter), item.Grade);
    }
}

void TCaGirderBearingSteelAnalysis::CreateSupportBar(int Side, int Row, int StartSpan, int EndSpan,
                                                     std::string_view Diameter, std::string_view Grade)
{
    auto made = kvld::MakeObject<TCaGirderCompBearingSteel>();
    TCaGirderCompBearingSteel& bar = *made;
    bar.SetSupportBarKind(Side);
    bar.SetEndSectionChanges(EndTypesOf(StartSpan));
    bar.SetRowGroupNo(FRowIndex);
    kvld::AddGirderBar(*FWalk.Bars, std::move(made),
                       {Side == 0 ? "左支座筋" : "右支座筋", Side == 0 ? "001" : Side == 1 ? "003" : "002", 1, Grade,
                        Diameter, StartSpan, EndSpan, Row},
                       FWalk.SubClass());
    FLastBar = &bar;
}

std::uint8_t& TCaGirderBearingSteelAnalysis::EndTypesOf(int Span)
{
    if (Span >= 1 && Span <= static_cast<int>(FEndTypes.size()))
        return FEndTypes[static_cast<std::size_t>(Span - 1)];
    FNoEndTypes = 0;
    return FNoEndTypes;
}

// ---- Merging bars over short spans ------------------------------------------------------------

bool TCaGirderBearingSteelAnalysis::LeftBarReachesOver(const TCaGirderCompBearingSteel& Left,
                                                       const TCaGirderCompBearingSteel& Crossing) const
{
    if (!FWalk.Spans)
        return false;
    const double a = kvld::SpanLength(*FWalk.Spans, kvld::SpanNumber(Left.GetEndSpanID()));
    const double b = kvld::SpanLength(*FWalk.Spans, kvld::SpanNumber(Crossing.GetStartSpanID()) + 1);
    return a < (a + b) / kvld::ExtensionDivisor(Left.GetRowNo());
}

bool TCaGirderBearingSteelAnalysis::CrossingBarReachesOver(const TCaGirderCompBearingSteel& Bar,
                                                           const TCaGirderCompBearingSteel& Other) const
{
    if (!FWalk.Spans)
        return false;
    const int end = kvld::SpanNumber(Bar.GetEndSpanID());
    const double l = kvld::SpanLength(*FWalk.Spans, end);
    const double p = kvld::SpanLength(*FWalk.Spans, end - 1);
    const double q = kvld::SpanLength(*FWalk.Spans, kvld::SpanNumber(Other.GetStartSpanID()) + 1);
    return l < (std::max(l, p) + std::max(l, q)) / kvld::ExtensionDivisor(Bar.GetRowNo());
}

bool TCaGirderBearingSteelAnalysis::MergePass()
{
    TCaCompSingleSteelList& list = *FWalk.Bars;
    bool merged = false;
    const auto supportBar = [&](int Index) { return dynamic_cast<TCaGirderCompBearingSteel*>(list.Items(Index)); };
    // The bars of the side that start where Bar ends, in its row, not merged away.
    const auto follows = [&](const TCaGirderCompBearingSteel& Bar, const TCaGirderCompBearingSteel* Other, int Side) {
        return Other && Other != &Bar && Other->GetSupportBarKind() == Side && !FMergedAway.count(Other)
               && Other->GetStartSpanID() == Bar.GetEndSpanID() && Other->GetRowNo() == Bar.GetRowNo();
    };
    const auto takeOver = [&](TCaGirderCompBearingSteel& Bar, TCaGirderCompBearingSteel& Other) {
        Bar.SetEndSpanID(Other.GetEndSpanID());
        FMergedAway.insert(&Other);
        merged = true;
    };
    for (int i = 0; i < list.GetCount(); ++i) {
        TCaGirderCompBearingSteel* bar = supportBar(i);
        if (!bar || FMergedAway.count(bar))
            continue;
        const int side = bar->GetSupportBarKind();
        if (side != TCaGirderCompBearingSteel::kLeftBar && side != TCaGirderCompBearingSteel::kMiddleBar)
            continue;
        for (int j = 0; j < list.GetCount(); ++j) {
            TCaGirderCompBearingSteel* other = supportBar(j);
            if (!follows(*bar, other, TCaGirderCompBearingSteel::kMiddleBar))
                continue;
            if (side == TCaGirderCompBearingSteel::kLeftBar ? LeftBarReachesOver(*bar, *other)
                                                            : CrossingBarReachesOver(*bar, *other))
                takeOver(*bar, *other);
        }
        if (side != TCaGirderCompBearingSteel::kMiddleBar)
            continue;
        for (int j = 0; j < list.GetCount(); ++j) {
            TCaGirderCompBearingSteel* right = supportBar(j);
            if (!follows(*bar, right, TCaGirderCompBearingSteel::kRightBar) || !CrossingBarReachesOver(*bar, *right))
                continue;
            takeOver(*bar, *right);
            bar->SetSupportBarKind(TCaGirderCompBearingSteel::kRightBar);
            bar->SetCode("右支座筋");
            break;
        }
    }
    for (int i = list.GetCount() - 1; i >= 0; --i)
        if (TCaGirderCompBearingSteel* bar = supportBar(i); bar && FMergedAway.count(bar)) {
            FMergedAway.erase(bar);
            list.Delete(i);
        }
    return merged;
}
