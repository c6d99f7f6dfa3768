/*
 * Turns the support notations of a beam's span labels into bar objects in the component's bar
 * list, then joins bars across short spans. CreateCompSteels walks the labels in order, the left
 * side of each before its right; both sides take off the bars accounted for elsewhere and send the
 * rest through CreateBars to CreateSupportBar. The step marks of the spans, the last bar and the
 * row index are members shared along this path. Merging comes last because it compares bars of
 * neighbouring spans.
 */
#include "BusiModel/SteelCalc/kvldSupportBarAnalysis.h"

#include "BusiModel/Components/unCaGirderLable.h"
#include "BusiModel/Components/unCaSteelIntf.h"
#include "BusiModel/Foundation/unCaUndoRedoObject.h"
#include "BusiModel/Steel/unCaCompSingleSteelList.h"
#include "BusiModel/Steel/unCaCompSteelInfo.h"
#include "BusiModel/Steel/unCaGirderCompBearingSteel.h"
#include "BusiModel/Steel/unCaJCLCompSteel.h"
#include "BusiModel/SteelCalc/kvldGirderSpanRules.h"
#include "Platform/Core/kvldNumText.h"

#include <algorithm>
#include <exception>
#include <memory>

namespace kvld {

namespace {

// The span range, row and section changes of the two support bar classes.
std::string StartOf(const TCaGirderCompBearingSteel& Bar) { return Bar.GetStartSpanID(); }
std::string StartOf(const TCaJCLCompBearingSteel& Bar) { return Bar.GetStartSpan(); }
std::string EndOf(const TCaGirderCompBearingSteel& Bar) { return Bar.GetEndSpanID(); }
std::string EndOf(const TCaJCLCompBearingSteel& Bar) { return Bar.GetEndSpan(); }
void SetEnd(TCaGirderCompBearingSteel& Bar, std::string_view Span) { Bar.SetEndSpanID(Span); }
void SetEnd(TCaJCLCompBearingSteel& Bar, std::string_view Span) { Bar.SetEndSpan(Span); }
int RowOf(const TCaGirderCompBearingSteel& Bar) { return Bar.GetRowNo(); }
int RowOf(const TCaJCLCompBearingSteel& Bar) { return Bar.GetOrder(); }

void SetPlace(TCaGirderCompBearingSteel& Bar, int First, int Last, int Row, int RowIndex, std::uint8_t EndTypes)
{
    Bar.SetStartSpanID(SpanText(First));
    Bar.SetEndSpanID(SpanText(Last));
    Bar.SetRowNo(static_cast<std::uint8_t>(Row));
    Bar.SetRowGroupNo(RowIndex);
    Bar.SetEndSectionChanges(EndTypes);
}
void SetPlace(TCaJCLCompBearingSteel& Bar, int First, int Last, int Row, int RowIndex, std::uint8_t EndTypes)
{
    Bar.SetStartSpan(SpanText(First));
    Bar.SetEndSpan(SpanText(Last));
    Bar.SetOrder(static_cast<std::uint8_t>(Row));
    Bar.SetSIWO(RowIndex);
    Bar.SetSectionChanges(EndTypes);
}

int SpanOf(const TCaGirderLable& Lable) { return SpanNumber(Lable.GetSpanNo()); }

// The first three values are stored as a bar's kind and steer the merging. The fourth, kBothSides,
// is only an instruction to CreateBars, which splits it into a right and a left bar, so no bar
// carries it.
constexpr int kLeft = 0;
constexpr int kRight = 1;
constexpr int kCrossing = 2;
// A right bar of the first span and a left bar of the next.
constexpr int kBothSides = -1;

} // namespace

bool CheckSupportBarGroup(std::string_view Group, std::string& Message, std::int64_t& Sum)
{
    const TGradeSplit split = SplitAtGrade(Group, "ABCD");
    return CheckCountAndDiameter(StrToIntDef(split.Count, 0), split.Diameter, Message, Sum);
}

template <class TBar>
TSupportBarAnalysis<TBar>::TSupportBarAnalysis(std::string_view Category, std::string_view SubClass,
                                               std::string_view Pattern, TGroupCheck CheckGroup) :
    TGirderSpanAnalysis(Category, SubClass, "负筋", Pattern, CheckGroup)
{
}

template <class TBar> std::string TSupportBarAnalysis<TBar>::ThroughNotation(TCaGirderLable& Lable) const
{
    return FWalk.TopNotation(Lable);
}

template <class TBar>
bool TSupportBarAnalysis<TBar>::SupportPasses(std::string_view Span, std::string_view Next, bool& FirstIsBig)
{
    double offset = 0;
    // Without span data the answer is false, and the caller then builds separate bars on both
    // sides of the support.
    return FWalk.Spans && FWalk.Spans->CheckSpanContinuity(Span, Next, offset, FirstIsBig, false);
}

template <class TBar> double TSupportBarAnalysis<TBar>::ReachThreshold(const TBar& Bar, double X, double Y) const
{
    // With a divisor of 4, lengths of 1500 and 6000 give 7500 / 4 = 1875.
    return (X + Y) / ExtensionDivisor(RowOf(Bar));
}

template <class TBar>
bool TSupportBarAnalysis<TBar>::CreateCompSteels(TObject* Component, std::string_view, const kvld::TClassInfo& BarClass,
                                                 TObject*, std::string_view)
{
    if (std::string_view(BarClass.FName) != TBar::StaticClassInfo().FName || !FWalk.Start(Component))
        return false;
    FLastBar = nullptr;
    FMergedAway.clear();
    // One byte for each span from 1 to LableCount() - 1, the collective label being counted but
    // not a span. EndTypesOf finds span n at entry n - 1.
    FEndTypes.assign(static_cast<std::size_t>(std::max(FWalk.LableCount() - 1, 0)), 0);
    // Analysers answer a failure, they raise nothing; bars made so far stay.
    bool done = true;
    try {
        for (int i = 0; i < FWalk.LableCount(); ++i) {
            TCaGirderLable* lable = FWalk.LableAt(i);
            if (!lable || !lable->GetIsIn_SituLabel())
                continue;
            CreateLeftSupportBars(*lable, i > 0 ? FWalk.LableAt(i - 1) : nullptr);
            CreateRightSupportBars(*lable, FWalk.LableAt(i + 1));
        }
        // A merged bar ends in a later span and may there meet another bar to take over, so passes
        // repeat until one changes nothing. Each pass that merges deletes at least one bar, which
        // ends the loop.
        while (MergePass()) {
        }
    } catch (const std::exception&) {
        done = false;
    }
    FMergedAway.clear();
    FEndTypes.clear();
    return done;
}

template <class TBar>
std::unique_ptr<TCaCompSteelInfoList> TSupportBarAnalysis<TBar>::BarsOf(std::string_view Text) const
{
    auto list = std::make_unique<TCaCompSteelInfoList>();
    // Text that fails to parse yields an empty list, not the groups read before the failure.
    if (!ParseBars(Text, *list, RowsFromTop()))
        list->Clear();
    return list;
}

template <class TBar>
std::unique_ptr<TCaCompSteelInfoList> TSupportBarAnalysis<TBar>::BarsWithout(std::string_view Text,
                                                                              std::string_view Other) const
{
    auto bars = BarsOf(Text);
    auto other = BarsOf(Other);
    bars->Subtract(*other);
    return bars;
}

template <class TBar>
void TSupportBarAnalysis<TBar>::CreateLeftSupportBars(TCaGirderLable& Lable, TCaGirderLable* Previous)
{
    const std::string text = Lable.GetLeftBearingSteel();
    const std::string through = ThroughNotation(Lable);
    // A notation equal to the through bars adds nothing at this support.
    if (!IsMatch(text) || text == through)
        return;
    FRowIndex = 0;
    const int span = SpanOf(Lable);
    if (Previous && Previous != FWalk.Collective) {
        // Without a right support of the previous span, that span has built this one.
        const std::string previous = Previous->GetRightBearingSteel();
        // The previous span's right side has already dealt with the bars both sides share, so only
        // those missing from its notation are left for this side. That whole notation is
        // subtracted here in place of the through bars.
        if (!previous.empty())
            CreateBars(*BarsWithout(text, previous), kLeft, span, span);
        return;
    }
    CreateBars(*BarsWithout(text, through), kLeft, span, span);
}

template <class TBar>
void TSupportBarAnalysis<TBar>::CreateRightSupportBars(TCaGirderLable& Lable, TCaGirderLable* Next)
{
    std::string text = Lable.GetRightBearingSteel();
    const std::string through = ThroughNotation(Lable);
    // An empty text goes on, since the next span's left notation may speak for the whole support.
    // With through bars 2C25, a right side of 2C25+2C22 and a next left side of 2C25+2C20, nothing
    // beyond the through bars is common: 2C22 become right bars here, and the next label builds
    // 2C20 as left bars. If both sides read 2C25+2C22, the 2C22 cross instead.
    if ((!text.empty() && !IsMatch(text)) || (text == through && !text.empty()))
        return;
    FRowIndex = 0;
    const int span = SpanOf(Lable);
    if (!Next || Next == FWalk.Collective) {
        CreateBars(*BarsWithout(text, through), kRight, span, span);
        return;
    }
    const std::string next = Next->GetLeftBearingSteel();
    if (next.empty()) {
        CreateOverSupport(*BarsWithout(text, through), Lable, *Next);
        return;
    }
    // With the next side's text standing in, everything beyond the through bars is common and no
    // right bars remain. The next label builds no left bars either, because it finds this notation
    // empty.
    if (text.empty())
        text = next;
    // The bars both sides give cross the support; the rest of this side's
    // stay in its span, and the next span's left side builds its own rest.
    auto common = BarsWithout(text, through);
    TCaCompSteelInfoList beyond;
    // The copy must be taken before KeepCommon cuts the list down, or this side's own rest would
    // be lost.
    beyond.Assign(*common);
    const auto nextBars = BarsOf(next);
    common->KeepCommon(*nextBars);
    CreateOverSupport(*common, Lable, *Next);
    beyond.Subtract(*nextBars);
    CreateBars(beyond, kRight, span, span);
}

template <class TBar>
void TSupportBarAnalysis<TBar>::CreateOverSupport(TCaCompSteelInfoList& Bars, TCaGirderLable& Lable,
                                                  TCaGirderLable& Next)
{
    bool firstIsBig = false;
    const bool passes = SupportPasses(Lable.GetSpanNo(), Next.GetSpanNo(), firstIsBig);
    const int span = SpanOf(Lable);
    const int next = SpanOf(Next);
    // The step marks have to be set before CreateBars, because each new bar copies the mark of its
    // start span when it is made.
    if (!passes)
        SetSteppedEnds(EndTypesOf(span), EndTypesOf(next), firstIsBig);
    CreateBars(Bars, passes ? kCrossing : kBothSides, span, next);
}

template <class TBar>
void TSupportBarAnalysis<TBar>::CreateBars(const TCaCompSteelInfoList& Bars, int Side, int StartSpan, int EndSpan)
{
    for (int n = 0; n < Bars.Count(); ++n) {
        const TCaCompSteelInfo& item = *Bars.Items(n);
        // The index numbers the groups within a row. Groups in rows 1, 1 and 2 get 1, 2 and 1, and
        // all bars of one group share its index. Callers reset it once per support side, so the
        // right bars built after the crossing ones continue their numbering in the same row.
        if (FLastBar && RowOf(*FLastBar) != item.Row)
            FRowIndex = 0;
        ++FRowIndex;
        const std::string diameter = FloatToStr(item.Diameter);
        for (int k = 0; k < item.Count; ++k) {
            if (Side != kBothSides) {
                CreateSupportBar(Side, item.Row, StartSpan, EndSpan, diameter, item.Grade);
                continue;
            }
            // A group of 2C22 over the stepped support of spans 3 and 4 gives four bars: two right
            // bars in span 3 and two left bars in span 4.
            CreateSupportBar(kRight, item.Row, StartSpan, StartSpan, diameter, item.Grade);
            CreateSupportBar(kLeft, item.Row, EndSpan, EndSpan, diameter, item.Grade);
        }
    }
}

template <class TBar>
void TSupportBarAnalysis<TBar>::CreateSupportBar(int Side, int Row, int StartSpan, int EndSpan,
                                                 std::string_view Diameter, std::string_view Grade)
{
    auto made = MakeObject<TBar>();
    TBar& bar = *made;
    bar.SetSupportBarKind(Side);
    // A crossing bar shares the right bar's code; its kind and picture number tell the two apart.
    bar.SetCode(Side == kLeft ? "左支座筋" : "右支座筋");
    bar.SetSteelPicNum(Side == kLeft ? "001" : Side == kRight ? "003" : "002");
    bar.SetSteelIndex(1);
    bar.SetSteelLevel(Grade);
    bar.SetSteelDiameter(Diameter);
    bar.SetSteelRadical("1");
    bar.SetCompSubClass(FWalk.SubClass());
    bar.SetSteelJoinType(ConnectSetting(Grade, Diameter, ConnectColumn()));
    SetPlace(bar, StartSpan, EndSpan, Row, FRowIndex, EndTypesOf(StartSpan));
    // This pointer does not own the bar. Merging may delete the bar later, but only CreateBars
    // reads the pointer, before merging starts, and the next call resets it.
    FLastBar = &bar;
    bar.SetOwner(FWalk.Bars);
    FWalk.Bars->Add(made.release());
}

template <class TBar> std::uint8_t& TSupportBarAnalysis<TBar>::EndTypesOf(int Span)
{
    if (Span >= 1 && Span <= static_cast<int>(FEndTypes.size()))
        return FEndTypes[static_cast<std::size_t>(Span - 1)];
    // Spans outside the range share one spare byte, cleared at each request, so a mark written for
    // them never reaches a real span.
    FNoEndTypes = 0;
    return FNoEndTypes;
}

// ---- Merging bars over short spans ------------------------------------------------------------

template <class TBar> double TSupportBarAnalysis<TBar>::SpanLength(int Span) const
{
    // Lengths of 0 keep bars from merging under the base ReachThreshold, as 0 < 0 is false.
    return FWalk.Spans ? kvld::SpanLength(*FWalk.Spans, Span) : 0;
}

template <class TBar> bool TSupportBarAnalysis<TBar>::LeftBarReachesOver(const TBar& Left, const TBar& Crossing) const
{
    // The left bar ends in the short span and the crossing bar starts there, so a is that span and
    // b the one after it. With a divisor of 4, a = 1500 and b = 6000 merge (1500 < 1875), while a
    // = 3000 and b = 6000 do not (3000 against 2250).
    const double a = SpanLength(SpanNumber(EndOf(Left)));
    const double b = SpanLength(SpanNumber(StartOf(Crossing)) + 1);
    return a < ReachThreshold(Left, a, b);
}

template <class TBar> bool TSupportBarAnalysis<TBar>::CrossingBarReachesOver(const TBar& Bar, const TBar& Other) const
{
    const int end = SpanNumber(EndOf(Bar));
    const double l = SpanLength(end);
    const double p = SpanLength(end - 1);
    const double q = SpanLength(SpanNumber(StartOf(Other)) + 1);
    // Each neighbour counts as at least l, so a shorter one, or a length of 0, cannot pull the
    // reach down. For p = 6000, l = 2000, q = 7000 and a divisor of 4, the reach is 13000 / 4 =
    // 3250 and the bars merge.
    return l < ReachThreshold(Bar, std::max(l, p), std::max(l, q));
}

template <class TBar> bool TSupportBarAnalysis<TBar>::MergePass()
{
    TCaCompSingleSteelList& list = *FWalk.Bars;
    bool merged = false;
    const auto supportBar = [&](int Index) { return dynamic_cast<TBar*>(list.Items(Index)); };
    // A bar of the side that starts where Bar ends, in its row, not merged away.
    const auto follows = [&](const TBar& Bar, const TBar* Other, int Side) {
        return Other && Other != &Bar && Other->GetSupportBarKind() == Side && !FMergedAway.count(Other)
               && StartOf(*Other) == EndOf(Bar) && RowOf(*Other) == RowOf(Bar);
    };
    // The bar taken over is only marked here. Deleting it at once would shift the indexes that
    // both loops are using.
    const auto takeOver = [&](TBar& Bar, TBar& Other) {
        SetEnd(Bar, EndOf(Other));
        FMergedAway.insert(&Other);
        merged = true;
    };
    for (int i = 0; i < list.GetCount(); ++i) {
        TBar* bar = supportBar(i);
        if (!bar || FMergedAway.count(bar))
            continue;
        const int side = bar->GetSupportBarKind();
        if (side != kLeft && side != kCrossing)
            continue;
        // The end is read afresh for every candidate, so parallel bars pair off one to one. With
        // two bars over spans 1-2 and two over 2-3, the first takes one and then ends at 3, where
        // the other no longer follows; that one is left for the second bar.
        for (int j = 0; j < list.GetCount(); ++j) {
            TBar* other = supportBar(j);
            if (follows(*bar, other, kCrossing)
                && (side == kLeft ? LeftBarReachesOver(*bar, *other) : CrossingBarReachesOver(*bar, *other)))
                takeOver(*bar, *other);
        }
        if (side != kCrossing)
            continue;
        for (int j = 0; j < list.GetCount(); ++j) {
            TBar* right = supportBar(j);
            if (!follows(*bar, right, kRight) || !CrossingBarReachesOver(*bar, *right))
                continue;
            // A right bar starts and ends in the same span, so the end does not move and a second
            // parallel right bar would still follow. The break keeps it to one, and the new kind
            // stops this bar from merging further.
            takeOver(*bar, *right);
            bar->SetSupportBarKind(kRight);
            bar->SetCode("右支座筋");
            break;
        }
    }
    // Going backwards keeps the indexes still to be visited valid. Each pointer leaves the set
    // before its bar is deleted, so the next pass starts with no stale entries.
    for (int i = list.GetCount() - 1; i >= 0; --i)
        if (TBar* bar = supportBar(i); bar && FMergedAway.count(bar)) {
            FMergedAway.erase(bar);
            list.Delete(i);
        }
    return merged;
}

// A further bar class needs its own overloads of the span, row and place helpers above as well as
// a line here.
template class TSupportBarAnalysis<TCaGirderCompBearingSteel>;
template class TSupportBarAnalysis<TCaJCLCompBearingSteel>;

} // namespace kvld
