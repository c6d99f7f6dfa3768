/*
 * Builds the top or bottom longitudinal bars of a beam from the notations of its labels.
 * CreateCompSteels stores the call's state, chooses the side and its rules, gathers the texts,
 * support bars and stepped supports, parses the texts and then builds; each step relies on the
 * ones before. Bars start from the collective label at index 0 and then from the spans in rising
 * order, and an item taken over by an earlier bar is marked Matched and not built again. FContinue
 * is the shared signal by which the helpers tell ExtendBar that a bar cannot go on. Top bars are
 * stopped by support bars, bottom bars by the project's support rules, and both by steps in the
 * beam.
 */
#include "BusiModel/SteelCalc/unCaGirderSteelAnalysis5.h"

#include "BusiModel/Components/unCaGirderLable.h"
#include "BusiModel/Components/unCaSteelIntf.h"
#include "BusiModel/Steel/unCaCompSingleSteelList.h"
#include "BusiModel/Steel/unCaCompSteelInfo.h"
#include "BusiModel/Steel/unCaGirderCompSteel.h"
#include "BusiModel/Steel/kvldGirderText.h"
#include "BusiModel/SteelCalc/kvldGirderNotation.h"
#include "BusiModel/SteelCalc/kvldGirderSpanRules.h"
#include "Library/Text/kvldTextFunc.h"
#include "Platform/Core/kvldErrors.h"
#include "Platform/Core/kvldNumText.h"

#include <algorithm>
#include <cstdlib>
#include <exception>

namespace {

// A null result stands for a text that did not parse, so callers test the pointer and never meet a
// half-read list.
std::unique_ptr<TCaCompSteelInfoList> ParsedOrNone(std::string_view Text, bool RowsFromTop)
{
    auto list = std::make_unique<TCaCompSteelInfoList>();
    return kvld::ParseBars(Text, *list, RowsFromTop) ? std::move(list) : nullptr;
}

std::unique_ptr<TCaCompSteelInfoList> CopyOf(const TCaCompSteelInfoList* List)
{
    if (!List)
        return nullptr;
    // A real copy is needed because the items carry the Matched mark: the two sides of one support
    // are used up separately, and a shared list would let the left span take the bars of the right
    // one.
    auto copy = std::make_unique<TCaCompSteelInfoList>();
    copy->Assign(*List);
    return copy;
}

bool SameGradeAndDiameter(const TCaCompSteelInfo& A, const TCaCompSteelInfo& B)
{
    return A.Grade == B.Grade && A.Diameter == B.Diameter;
}

// A span range bound: the bar started at a span ("0" is the collective label's).
bool StartedAtSpan(const TCaBaseGirderCompSteel& Bar) { return Bar.GetStartSpanID() > std::string("0"); }

} // namespace

TCaGirderSteelAnalysis5::TCaGirderSteelAnalysis5(std::string_view SubClass) : TCaGirderSteelAnalysis5("梁", SubClass) {}

TCaGirderSteelAnalysis5::TCaGirderSteelAnalysis5(std::string_view Category, std::string_view SubClass) :
    TCaGirderSteelAnalysis5(Category, SubClass, "通长筋", kvld::kThroughBarPattern)
{
}

TCaGirderSteelAnalysis5::TCaGirderSteelAnalysis5(std::string_view Category, std::string_view SubClass,
                                                 std::string_view SteelKind, std::string_view Pattern) :
    TCaBaseSteelAnalysis(Category, SubClass, SteelKind, Pattern)
{
}

TCaGirderSteelAnalysis5::~TCaGirderSteelAnalysis5() = default;

std::string TCaGirderSteelAnalysis5::GetErrorMessage() const
{
    return "钢筋信息格式输入有误，正确格式如4C20、2C20+2C22、4C20+2C22 4/2、4C20/2C22等";
}

bool TCaGirderSteelAnalysis5::Validate(std::string_view Text, std::string& Message) const
{
    return kvld::ValidateThroughNotation(Text, false, kvld::kCountRangeText, 1000, Message);
}

// ---- The steps another kind of beam changes ---------------------------------------------------

bool TCaGirderSteelAnalysis5::IsThroughKind(std::string_view Kind) const
{
    return Kind == "面筋" || Kind == "下部通长筋" || Kind == "上部通长筋" || Kind == "底筋";
}

// Needs FBarClass, and must run before the spans are collected, since FSide also decides whether
// the top or the bottom of the beam is compared at a support.
void TCaGirderSteelAnalysis5::PrepareSide()
{
    if (FBarClass->InheritsFrom(TCaGirderCompTopSteel::StaticClassInfo())) {
        // Top bars keep no rule of an earlier bottom-bar build: they break at
        // supports only where the support notations take them over.
        FSide = 0;
        FThroughRule.clear();
        FInSituRule.clear();
        return;
    }
    FSide = 1;
    ReadSupportRules();
}

void TCaGirderSteelAnalysis5::GetBottomSupportRules(std::string& ThroughRule, std::string& InSituRule)
{
    // The rule differs by frame type, so FFrame must be set for the current component before this
    // is called.
    const std::string_view type = kvld::FrameCalcType(FFrame);
    ThroughRule = kvld::CalcSettingOfType("下部通长筋遇支座做法", type);
    InSituRule = kvld::CalcSettingOfType("下部原位标注钢筋做法", type);
}

std::string TCaGirderSteelAnalysis5::GetConnectColumn() const
{
    ICaSteel* spans = FSpans;
    return spans ? spans->GetCompSubClass() : std::string();
}

std::string TCaGirderSteelAnalysis5::GetSpanNotation(bool Top, TCaGirderLable& Lable) const
{
    return Top ? Lable.GetTopSteel() : Lable.GetDownSteel();
}

bool TCaGirderSteelAnalysis5::IsSupportPassable(ICaSteel& Spans, std::string_view SpanA, double& Offset,
                                                bool& FirstIsBig, bool Bottom, std::string_view SpanB)
{
    return Spans.CheckSpanContinuity(SpanA, SpanB, Offset, FirstIsBig, Bottom);
}

// ---- Building ---------------------------------------------------------------------------------

bool TCaGirderSteelAnalysis5::CreateCompSteels(TObject* Component, std::string_view Kind,
                                               const kvld::TClassInfo& BarClass, TObject* List, std::string_view)
{
    if (!IsThroughKind(Kind))
        return false;
    FComponent = Component;
    FSpans = kvld::SteelIntfOf(Component);
    FBarClass = &BarClass;
    FSteelList = dynamic_cast<TCaCompSingleSteelList*>(List);
    FFrame = FSpans && kvld::IsFrameSubClass(FSpans->GetCompSubClass());
    PrepareSide();
    bool done = false;
    try {
        std::vector<std::string> texts;
        // The chain stops at the first step that fails, so a list of the wrong type ends the call
        // before any label is read.
        done = FSteelList && CollectSpanNotations(texts, Kind) && ParseSpanNotations(texts) && BuildBars();
    } catch (const std::exception&) {
        done = false;
    }
    // Reached after success, failure and a caught exception alike, so no support state of this
    // beam is left for the next call.
    FPassable.clear();
    FEndTypes.clear();
    return done;
}

bool TCaGirderSteelAnalysis5::CollectSpanNotations(std::vector<std::string>& SpanTexts, std::string_view Kind)
{
    FLeftSupports.clear();
    FRightSupports.clear();
    SpanTexts.clear();
    TCaGirderLableList* lables = kvld::GirderLablesOf(FComponent);
    if (!lables)
        return false;
    const int count = lables->GetCount();
    // Entry i of FPassable is the support between span i and span i + 1. Entry 0 lies between the
    // collective label and span 1 and stays true, so it never stops a bar. Four labels give three
    // entries, 0 to 2.
    FPassable.assign(static_cast<std::size_t>(std::max(count - 1, 0)), true);
    FEndTypes.assign(FPassable.size(), 0);
    FLeftSupports.resize(static_cast<std::size_t>(count));
    FRightSupports.resize(static_cast<std::size_t>(count));
    const bool top = Kind == "面筋" || Kind == "上部通长筋";
    for (int i = 0; i < count; ++i) {
        TCaGirderLable* lable = lables->GetLable(i);
        SpanTexts.push_back(lable ? GetSpanNotation(top, *lable) : std::string());
        if (i == 0 || !lable)
            continue;
        // For the last span this asks for one index past the end; a null answer means that there
        // is no support to compare on the right.
        TCaGirderLable* next = lables->GetLable(i + 1);
        CollectSupportBars(i, *lable, next);
        if (!next || !FSpans)
            continue;
        double offset = 0;
        bool firstIsBig = false;
        const auto k = static_cast<std::size_t>(i);
        FPassable[k] = IsSupportPassable(*FSpans, kvld::SpanText(i), offset, firstIsBig, FSide != 0,
                                         kvld::SpanText(i + 1));
        // The step is noted on both spans that meet at the support: span i is at index k - 1 and
        // span i + 1 at index k.
        if (!FPassable[k])
            kvld::SetSteppedEnds(FEndTypes[k - 1], FEndTypes[k], firstIsBig);
    }
    return true;
}

// Fills the blank side of a support from the span across it. If span 2 has no right notation and
// span 3 has "4C20" at its left, span 2 gets 4C20 at its right as well. Index must be at least 1,
// and the spans must come in rising order, because the left side reads the stored right side of
// the span before.
void TCaGirderSteelAnalysis5::CollectSupportBars(int Index, TCaGirderLable& Lable, TCaGirderLable* Next)
{
    const auto k = static_cast<std::size_t>(Index);
    FLeftSupports[k] = ParsedOrNone(Lable.GetLeftBearingSteel(), true);
    if (!FLeftSupports[k])
        FLeftSupports[k] = CopyOf(FRightSupports[k - 1].get());
    FRightSupports[k] = ParsedOrNone(Lable.GetRightBearingSteel(), true);
    if (!FRightSupports[k] && Next)
        FRightSupports[k] = ParsedOrNone(Next->GetLeftBearingSteel(), true);
}

bool TCaGirderSteelAnalysis5::ParseSpanNotations(const std::vector<std::string>& SpanTexts)
{
    FSpanBars.clear();
    // A null is stored for a label that has no readable bars, which keeps the index equal to the
    // span number.
    for (const std::string& text : SpanTexts)
        FSpanBars.push_back(ParsedOrNone(text, RowsFromTop()));
    return !FSpanBars.empty();
}

TCaCompSteelInfoList* TCaGirderSteelAnalysis5::SpanBars(int Span) const
{
    return Span >= 0 && Span <= LastSpan() ? FSpanBars[static_cast<std::size_t>(Span)].get() : nullptr;
}

std::uint8_t TCaGirderSteelAnalysis5::EndTypesOf(int Span) const
{
    // Span n is stored at index n - 1; the collective label and spans beyond the table have no
    // stepped ends and give 0.
    return Span >= 1 && Span <= static_cast<int>(FEndTypes.size()) ? FEndTypes[static_cast<std::size_t>(Span - 1)]
                                                                   : 0;
}

bool TCaGirderSteelAnalysis5::BuildBars()
{
    int start = 0;
    while (start <= LastSpan() && !SpanBars(start))
        ++start;
    // The collective label goes first and marks what it takes over in the spans, so the later
    // rounds build just the remaining bars.
    for (; start <= LastSpan(); ++start)
        if (TCaCompSteelInfoList* bars = SpanBars(start))
            BuildBarsFrom(start, *bars);
    if (SpanBars(0))
        DropCoveredCantileverBars(LastSpan());
    return true;
}

void TCaGirderSteelAnalysis5::BuildBarsFrom(int Start, TCaCompSteelInfoList& Bars)
{
    FIndex = 0;
    FRowIndex = 0;
    TCaBaseGirderCompSteel* previous = nullptr;
    for (int n = 0; n < Bars.Count(); ++n) {
        TCaCompSteelInfo& info = *Bars.Items(n);
        if (info.Matched)
            continue;
        // The counters are settled before CreateBar, which copies them into the new bar. The bar
        // number starts again when grade and diameter both differ from the bar before, and for top
        // bars the row counter starts again with each new row.
        if (previous && previous->GetSteelLevel() != info.Grade
            && previous->GetSteelDiameter() != kvld::FloatToStr(info.Diameter))
            FIndex = 0;
        ++FIndex;
        if (IsTopSide() && previous && previous->GetRowNo() != info.Row)
            FRowIndex = 0;
        ++FRowIndex;
        TCaBaseGirderCompSteel* bar = CreateBar(info);
        bar->SetStartSpanID(kvld::SpanText(Start));
        bar->SetEndSpanID(kvld::SpanText(Start));
        FContinue = true;
        previous = bar;
        if (Start > 0) {
            bar->SetEndSectionChanges(EndTypesOf(Start));
            // A bottom bar that is not anchored stays within its span. A top bar also stays when
            // MatchSupportBars answers true, that is, when the left support has bars but none
            // equal to it.
            const bool stays = IsTopSide() ? BreaksAt(*bar, FInSituRule) : !info.Anchored;
            if (stays || MatchSupportBars(*bar, Start - 1))
                continue;
        }
        ExtendBar(Start, bar, info);
        // ExtendBar takes the pointer by reference and may have put a newer bar in it, so it is
        // read again for the comparison with the next item.
        previous = bar;
        // The bar found no span to cover. Once it is removed, previous must not point at it any
        // more.
        if (Start == 0 && bar->GetEndSpanID() == "0") {
            DeleteBar(bar);
            previous = nullptr;
        }
    }
}

void TCaGirderSteelAnalysis5::ExtendBar(int Start, TCaBaseGirderCompSteel*& Bar, TCaCompSteelInfo& Info)
{
    for (int span = Start + 1; span <= LastSpan(); ++span) {
        // A step between the two spans ends the bar, whatever notation follows. With a collective
        // 2C20, plain spans 1 to 3, no support bars and a step after span 2, FPassable[2] is false
        // and the result is one bar over 1-2 and one over 3-3.
        if (!FPassable[static_cast<std::size_t>(span - 1)])
            FContinue = false;
        if (SpanBars(span)) {
            ExtendIntoNotedSpan(Start, Bar, Info, span);
            // FContinue still false here means that the span has no equal bar, because
            // ExtendIntoNotedSpan sets it back after a break at an equal one. At the last span
            // nothing is left to cover, so no new bar is begun.
            if (FContinue || span == LastSpan())
                continue;
            if (StartedAtSpan(*Bar) && Start == 0) {
                // The finished bar keeps its range, and a new one at "0" waits for the next span
                // that it can cover.
                Bar = CreateBar(Info);
                Bar->SetStartSpanID("0");
                Bar->SetEndSpanID("0");
                FContinue = true;
            } else if (Start > 0) {
                return;
            }
        } else if (Start == 0) {
            ExtendOverPlainSpan(*Bar, span);
            if (!FContinue) {
                FContinue = true;
                // A bar that already covers spans is closed and the new one is matched with the
                // supports of this span. A bar still at "0" was matched in ExtendOverPlainSpan
                // just before, so it merely gets its range.
                if (StartedAtSpan(*Bar)) {
                    Bar = CreateBar(Info);
                    Bar->SetStartSpanID(kvld::SpanText(span));
                    Bar->SetEndSpanID(kvld::SpanText(span));
                    MatchSupportBars(*Bar, span - 1);
                } else {
                    Bar->SetStartSpanID(kvld::SpanText(span));
                    Bar->SetEndSpanID(kvld::SpanText(span));
                }
            }
            // Added with OR, so the step marks of the spans already covered are kept.
            Bar->SetEndSectionChanges(static_cast<std::uint8_t>(Bar->GetEndSectionChanges() | EndTypesOf(span)));
        }
    }
}

void TCaGirderSteelAnalysis5::ExtendOverPlainSpan(TCaBaseGirderCompSteel& Bar, int Span)
{
    // MatchSupportBars stands first because it also sets the laps of a top bar, which are needed
    // even when the bar is already stopped. It answers false for bottom bars, so these go on to
    // the through rule.
    if (MatchSupportBars(Bar, Span - 1) || (!IsTopSide() && BreaksAt(Bar, FThroughRule)))
        FContinue = false;
    if (!FContinue)
        return;
    if (Bar.GetStartSpanID() == "0")
        Bar.SetStartSpanID(kvld::SpanText(Span));
    Bar.SetEndSpanID(kvld::SpanText(Span));
}

void TCaGirderSteelAnalysis5::ExtendIntoNotedSpan(int Start, TCaBaseGirderCompSteel*& Bar, TCaCompSteelInfo& Info,
                                                  int Span)
{
    if (MatchSupportBars(*Bar, Span - 1))
        FContinue = false;
    TCaCompSteelInfoList& bars = *SpanBars(Span);
    TCaCompSteelInfo* same = nullptr;
    for (int n = 0; n < bars.Count() && !same; ++n) {
        TCaCompSteelInfo& other = *bars.Items(n);
        // Anchored is compared along with grade, diameter and row, so a bar that enters the
        // support never runs on into one that stops before it.
        if (!other.Matched && SameGradeAndDiameter(other, Info) && other.Row == Info.Row
            && other.Anchored == Info.Anchored)
            same = &other;
    }
    if (!same) {
        FContinue = false;
        return;
    }
    // The span's own round in BuildBars will now skip this item. Its Leading value replaces the
    // one in Info, so that a bar made from Info later follows the span it starts in.
    same->Matched = true;
    Info.Leading = same->Leading;
    if (!IsTopSide() && BreaksAt(*Bar, Start == 0 ? FThroughRule : FInSituRule))
        FContinue = false;
    if (FContinue) {
        if (Bar->GetStartSpanID() == "0")
            Bar->SetStartSpanID(kvld::SpanText(Span));
        Bar->SetEndSpanID(kvld::SpanText(Span));
        if (auto* top = dynamic_cast<TCaGirderCompTopSteel*>(Bar); top && IsTopSide())
            top->SetOverHalf(Info.Leading);
    } else {
        // The bar breaks at the support, yet the span does have an equal bar, so the flag goes
        // back to true: ExtendBar must not treat this as a missing bar.
        FContinue = true;
        if (StartedAtSpan(*Bar))
            Bar = CreateBar(Info);
        Bar->SetStartSpanID(kvld::SpanText(Span));
        Bar->SetEndSpanID(kvld::SpanText(Span));
        MatchSupportBars(*Bar, Span - 1);
    }
    Bar->SetEndSectionChanges(EndTypesOf(Span));
}

// Compares a top bar with the support bars on both sides of span Support + 1, sets its laps, and
// answers true when the left support has bars but none equal, which callers take as a break.
// Bottom bars give false and are left as they are.
bool TCaGirderSteelAnalysis5::MatchSupportBars(TCaBaseGirderCompSteel& Bar, int Support)
{
    auto* top = dynamic_cast<TCaGirderCompTopSteel*>(&Bar);
    if (!IsTopSide() || !top)
        return false;
    const auto span = static_cast<std::size_t>(Support + 1);
    double diameter = 0;
    kvld::TryStrToFloat(Bar.GetSteelDiameter(), diameter);
    // Matched: a support bar of the side takes the bar over; free: the side
    // has support bars, none of them equal.
    const auto side = [&](TCaCompSteelInfoList* Supports, auto SetDiameter) {
        if (!Supports)
            return false;
        for (int n = 0; n < Supports->Count(); ++n) {
            TCaCompSteelInfo& item = *Supports->Items(n);
            // For a C22 bar and a support with C25 alone, the lap diameter becomes "25" and the
            // side is free. If a C22 follows, it is used up and the side is not free. Without an
            // equal bar, the last diameter looked at remains.
            if (!item.Matched && item.Grade == Bar.GetSteelLevel() && item.Diameter == diameter) {
                item.Matched = true;
                return false;
            }
            SetDiameter(kvld::FloatToStr(item.Diameter));
        }
        return true;
    };
    const bool known = span < FLeftSupports.size();
    const bool leftFree =
        known && side(FLeftSupports[span].get(), [&](std::string_view D) { top->SetLeftLapDiameter(D); });
    const bool rightFree =
        known && side(FRightSupports[span].get(), [&](std::string_view D) { top->SetRightLapDiameter(D); });
    const std::string end = Bar.GetEndSpanID();
    // A bar that is new or ends in this span gets both laps afresh. One that ends in an earlier
    // span, such as end "2" with Support 2 (2 - 1 < 2), keeps its left lap and can just gain the
    // right one.
    if (!end.empty() && (end == kvld::SpanText(Support + 1) || end == "0")) {
        top->SetLapAtLeft(leftFree);
        top->SetLapAtRight(rightFree);
    } else if (kvld::SpanNumber(end) - 1 < Support && rightFree) {
        top->SetLapAtRight(true);
    }
    return leftFree;
}

bool TCaGirderSteelAnalysis5::BreaksAt(const TCaBaseGirderCompSteel& Bar, std::string_view Rule) const
{
    return kvld::ShouldBreakAtSupport(FSpans, Bar, Rule);
}

TCaBaseGirderCompSteel* TCaGirderSteelAnalysis5::CreateBar(const TCaCompSteelInfo& Info)
{
    std::unique_ptr<TObject> made(FBarClass->FFactory ? FBarClass->FFactory() : nullptr);
    auto* bar = dynamic_cast<TCaBaseGirderCompSteel*>(made.get());
    // A class without a factory leaves made null, and the cast of a null pointer is null too, so
    // both cases end here. CreateCompSteels catches the exception and answers false.
    if (!bar)
        throw kvld::Exception("通长筋的钢筋类不是梁筋");
    bar->SetCode(bar->GetCompSteelType());
    bar->SetSteelIndex(FIndex);
    bar->SetSteelLevel(Info.Grade);
    const std::string diameter = kvld::FloatToStr(Info.Diameter);
    bar->SetSteelDiameter(diameter);
    if (IsTopSide()) {
        bar->SetRowGroupNo(FRowIndex);
        if (auto* top = dynamic_cast<TCaGirderCompTopSteel*>(bar))
            top->SetOverHalf(Info.Leading);
    } else if (auto* bottom = dynamic_cast<TCaGirderCompBottomSteel*>(bar); bottom && !Info.Anchored) {
        bottom->SetIntoSupport(0);
    }
    bar->SetRowNo(Info.Row);
    if (FSpans)
        bar->SetCompSubClass(FSpans->GetCompSubClass());
    bar->SetSteelRadical("1");
    bar->SetSteelJoinType(kvld::ConnectSetting(Info.Grade, diameter, GetConnectColumn()));
    // A number that the bar class has already set is kept.
    if (bar->GetSteelPicNum().empty())
        bar->SetSteelPicNum("0001");
    bar->SetOwner(FSteelList);
    // Until this line made owns the bar, so an exception in the setters above frees it instead of
    // leaving it half filled in the list.
    FSteelList->Add(made.release());
    return bar;
}

void TCaGirderSteelAnalysis5::DeleteBar(TCaBaseGirderCompSteel* Bar) { FSteelList->Remove(Bar); }

// Removes top bars that lie in one span and have a lap, where the bars reaching in from the
// neighbouring span are longer than that span. With a neighbour of 6000 and a divisor of 3 the
// reach is 2000: a span of 1500 loses its bar, a span of 2500 keeps it.
void TCaGirderSteelAnalysis5::DropCoveredCantileverBars(int SpanCount)
{
    if (SpanCount <= 1 || !FSpans)
        return;
    // Runs from the end because a removal moves the later items down by one. Items that are not
    // top bars give a null cast and are skipped.
    for (int n = FSteelList->GetCount() - 1; n >= 0; --n) {
        auto* bar = dynamic_cast<TCaGirderCompTopSteel*>(FSteelList->Items(n));
        if (!bar || bar->GetStartSpanID() != bar->GetEndSpanID() || !(bar->GetLapAtLeft() || bar->GetLapAtRight()))
            continue;
        const int span = kvld::SpanNumber(bar->GetStartSpanID());
        const int kind = FSpans->GetSpanSupportKind(kvld::SpanText(span));
        if (kind != 1 && kind != 2)
            continue;
        // Kind 1 is measured against the next span and kind 2 against the one before; other kinds
        // were left out above.
        const int neighbour = kind == 1 ? span + 1 : span - 1;
        if (kvld::SpanLength(*FSpans, neighbour) / kvld::ExtensionDivisor(bar->GetRowNo())
            > kvld::SpanLength(*FSpans, span))
            DeleteBar(bar);
    }
}
