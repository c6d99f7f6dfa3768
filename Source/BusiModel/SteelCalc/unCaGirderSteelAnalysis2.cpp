/*
 * Turns the side-bar notations of beams into definition items and into the bars of a drawn beam.
 * CreateCompSteels reads one entry per label, entry 0 for the collective label and entry n for
 * span n, then builds from the entries with bars in rising order. A bar grows span by span and
 * marks the equal item of a span it enters as Matched, so that span's own turn builds just what is
 * left over. FIndex and FContinue carry the numbering and the break state between the helpers, so
 * the sequence of calls matters.
 */
#include "BusiModel/SteelCalc/unCaGirderSteelAnalysis2.h"

#include "BusiModel/Components/unCaGirderLable.h"
#include "BusiModel/Components/unCaSteelIntf.h"
#include "BusiModel/Foundation/unCaUndoRedoObject.h"
#include "BusiModel/Steel/kvldGirderText.h"
#include "BusiModel/Steel/unCaCompSingleSteelList.h"
#include "BusiModel/Steel/unCaCompSteelInfo.h"
#include "BusiModel/Steel/unCaGirderCompSteel.h"
#include "BusiModel/SteelCalc/kvldGirderDefinitionItem.h"
#include "BusiModel/SteelCalc/kvldGirderNotation.h"
#include "BusiModel/SteelCalc/kvldGirderSpanRules.h"
#include "BusiModel/SteelCalc/kvldGirderSpanWalk.h"
#include "Platform/Core/kvldNumText.h"

#include <exception>

namespace {

constexpr std::string_view kSideRangeText = "钢筋根数范围为(0,1000]，正确格式如N4A12或G4A12";
// With 梁长 8, bhc 25 and d 12 this gives 8 * 1000 - 25 - 25 + 30 * 12 = 8310.
constexpr std::string_view kSideLengthFormula = "[构件!梁长]*1000-[bhc]-[bhc]+30*[d]";

// The groups of a side notation after its letter; an empty list when they do
// not parse.
std::unique_ptr<TCaCompSteelInfoList> SideGroups(std::string_view Text, bool Expand)
{
    auto list = std::make_unique<TCaCompSteelInfoList>();
    // The empty test must come first, as substr(1) throws on an empty text. Clearing after a
    // failed parse leaves Count() == 0 as the one sign of "no groups" that callers test.
    if (Text.empty() || !list->Parse(Text.substr(1), Expand, '+', true))
        list->Clear();
    return list;
}

// Count range, then diameter, of the groups (the last alone unless Every).
bool CheckSideGroups(std::string_view Text, bool Every, std::string& Message)
{
    const auto groups = SideGroups(Text, false);
    const int count = groups->Count();
    std::int64_t sum = 0;
    if (count == 0)
        return kvld::CheckCountAndDiameter(0, "", Message, sum, kSideRangeText);
    // Without Every the loop starts at the last index, so of three groups just index 2 is checked.
    // The same sum is handed to each call.
    for (int i = Every ? 0 : count - 1; i < count; ++i) {
        const TCaCompSteelInfo& group = *groups->Items(i);
        if (!kvld::CheckCountAndDiameter(group.Count, kvld::FloatToStr(group.Diameter), Message, sum, kSideRangeText))
            return false;
    }
    return true;
}

// Compares as text: "1" and "12" are greater than "0", while "0" and an empty start are not, so a
// bar that has no span yet counts as not started.
bool StartedAtSpan(const TCaBaseCompSteel& Bar) { return kvld::BarStartSpan(Bar) > std::string("0"); }

void SetSpans(TCaBaseCompSteel& Bar, int First, int Last)
{
    kvld::SetBarSpans(Bar, kvld::SpanText(First), kvld::SpanText(Last));
}

} // namespace

TCaGirderSteelAnalysis2::TCaGirderSteelAnalysis2(std::string_view SubClass) : TCaGirderSteelAnalysis2("梁", SubClass) {}

TCaGirderSteelAnalysis2::TCaGirderSteelAnalysis2(std::string_view Category, std::string_view SubClass) :
    TCaBaseSteelAnalysis(Category, SubClass, "侧面纵筋", R"(^(G|N)\d+([A-E]|([BCE]F))\d+[\.\d+]*$)")
{
}

// Defined here, where TCaCompSteelInfoList is a complete type; the header merely declares it, and
// the unique_ptr in TSideEntry needs the full type to delete it.
TCaGirderSteelAnalysis2::~TCaGirderSteelAnalysis2() = default;

std::string TCaGirderSteelAnalysis2::GetErrorMessage() const { return "侧面纵筋信息格式输入有误，正确格式如N4A12或G4A12"; }

bool TCaGirderSteelAnalysis2::Check(std::string& Notation, std::string& Message)
{
    if (TCaBaseSteelAnalysis::Check(Notation, Message))
        return true;
    // A text that already has a letter failed for another reason, so a second letter would not
    // help. "4A12" becomes "G4A12", and the caller's Notation keeps the added letter whatever the
    // second check answers.
    if (Notation.find('G') != std::string::npos || Notation.find('N') != std::string::npos)
        return false;
    // A new text rather than an insert in place, which an optimised build
    // of this compiler warns of wrongly (-Wrestrict).
    Notation = "G" + Notation;
    return TCaBaseSteelAnalysis::Check(Notation, Message);
}

bool TCaGirderSteelAnalysis2::Validate(std::string_view Text, std::string& Message) const
{
    return CheckSideGroups(Text, false, Message);
}

bool TCaGirderSteelAnalysis2::ApplyToSteelList(std::string_view, std::string_view Text, TObject* Items)
{
    if (!IsMatch(Text))
        return false;
    const auto groups = SideGroups(Text, false);
    bool applied = false;
    for (int i = 0; i < groups->Count(); ++i) {
        const TCaCompSteelInfo& group = *groups->Items(i);
        const std::string count = std::to_string(group.Count);
        const std::string diameter = kvld::FloatToStr(group.Diameter);
        // The fill stands left of the || so that it runs for every group; with applied first, the
        // groups after the first success would be skipped.
        applied = kvld::FillGirderDefinitionItem(Items, "侧面构造筋", {count, group.Grade, diameter},
                                                 kSideLengthFormula, true)
                  || applied;
    }
    return applied;
}

bool TCaGirderSteelAnalysis2::CreateCompSteels(TObject* Component, std::string_view Kind, const kvld::TClassInfo&,
                                               TObject* List, std::string_view)
{
    if (Kind != "侧面受扭筋" && Kind != "侧面构造筋")
        return false;
    FComponent = Component;
    FSteelList = dynamic_cast<TCaCompSingleSteelList*>(List);
    TCaGirderLableList* lables = kvld::GirderLablesOf(Component);
    if (!lables || !FSteelList)
        return false;
    FEntries.clear();
    try {
        CollectSideNotations(*lables);
        // Rising order is required: bars of the collective label claim equal items in the spans
        // before those spans build their own.
        for (int start = 0; start <= LastSpan(); ++start)
            if (FEntries[static_cast<std::size_t>(start)].Bars)
                BuildSideBarsFrom(start);
    } catch (const std::exception&) {
        return false;
    }
    return AnswerAfterBuild();
}

void TCaGirderSteelAnalysis2::ReadSupportRules()
{
    ICaSteel* spans = kvld::SteelIntfOf(FComponent);
    const std::string_view type = kvld::FrameCalcType(spans && kvld::IsFrameSubClass(spans->GetCompSubClass()));
    FThroughRule = kvld::CalcSettingOfType("梁侧面通长筋遇支座做法", type);
    FInSituRule = kvld::CalcSettingOfType("梁侧面原位标注筋做法", type);
}

void TCaGirderSteelAnalysis2::CollectSideNotations(TCaGirderLableList& Lables)
{
    for (int i = 0; i < Lables.GetCount(); ++i) {
        TCaGirderLable* lable = Lables.GetLable(i);
        const std::string text = lable ? lable->GetSideSteel() : std::string();
        TSideEntry entry;
        entry.Letter = text.find('G') != std::string::npos ? 'G' : 'N';
        entry.Bars = SideGroups(text, true);
        // An entry is pushed even for a missing label or an empty text, which keeps the index
        // equal to the span number. A null Bars then means that the span has no notation of its
        // own.
        if (entry.Bars->Count() == 0)
            entry.Bars.reset();
        FEntries.push_back(std::move(entry));
    }
}

void TCaGirderSteelAnalysis2::BuildSideBarsFrom(int Start)
{
    ReadSupportRules();
    const TSideEntry& entry = FEntries[static_cast<std::size_t>(Start)];
    FIndex = 0;
    const TCaCompSteelInfo* previous = nullptr;
    for (int n = 0; n < entry.Bars->Count(); ++n) {
        const TCaCompSteelInfo& info = *entry.Bars->Items(n);
        if (info.Matched)
            continue;
        // Numbering starts again at 1 when grade and diameter both differ from the bar before; A12
        // followed by A14 counts on.
        if (previous && previous->Grade != info.Grade && previous->Diameter != info.Diameter)
            FIndex = 0;
        ++FIndex;
        previous = &info;
        TCaBaseCompSteel* bar = CreateSideBar(entry, info);
        SetSpans(*bar, Start, Start);
        // A span's own bar stays in its span when the in-situ rule breaks it at the support.
        if (Start > 0 && BreaksAt(*bar, FInSituRule))
            continue;
        for (int span = Start + 1; span <= LastSpan(); ++span) {
            const bool noted = FEntries[static_cast<std::size_t>(span)].Bars != nullptr;
            if (!noted && Start > 0)
                continue;
            // TakeSameSideBar runs just for spans with a notation and has a side effect: on
            // success the item there is used up.
            if (noted && !TakeSameSideBar(entry, info, span)) {
                if (span == LastSpan())
                    continue;
                // The span has other bars, so the collective bar ends before it and a fresh one
                // waits at span 0 for a later span. With spans 1 to 4, no breaks by rule and
                // different bars in span 3, the result is one bar over 1-2 and another over 4-4.
                if (StartedAtSpan(*bar) && Start == 0) {
                    bar = CreateSideBar(entry, info);
                    SetSpans(*bar, 0, 0);
                    continue;
                }
                if (Start > 0)
                    break;
                continue;
            }
            if (BreaksAt(*bar, Start == 0 ? FThroughRule : FInSituRule))
                FContinue = false;
            if (FContinue) {
                const std::string start = kvld::BarStartSpan(*bar);
                // A bar still at "0" gets its real start here; afterwards just its end moves on.
                kvld::SetBarSpans(*bar, start == "0" ? kvld::SpanText(span) : start, kvld::SpanText(span));
                continue;
            }
            // A restarted bar goes on from this span.
            FContinue = true;
            // A bar still at "0" is reused for this span; one that already covers spans is
            // finished, and a new one is made.
            if (StartedAtSpan(*bar))
                bar = CreateSideBar(entry, info);
            SetSpans(*bar, span, span);
        }
        // A collective bar that found no span to cover would otherwise stay in the list with the
        // range 0 to 0.
        if (Start == 0 && kvld::BarEndSpan(*bar) == "0")
            FSteelList->Remove(bar);
    }
}

bool TCaGirderSteelAnalysis2::TakeSameSideBar(const TSideEntry& Entry, const TCaCompSteelInfo& Info, int Span)
{
    const TSideEntry& other = FEntries[static_cast<std::size_t>(Span)];
    if (other.Letter != Entry.Letter)
        return false;
    for (int n = 0; n < other.Bars->Count(); ++n) {
        TCaCompSteelInfo& item = *other.Bars->Items(n);
        // Matched items are passed over, so two equal bars need two equal items in the span. The
        // row must agree too, or a bar would change its row on the way.
        if (!item.Matched && item.Grade == Info.Grade && item.Diameter == Info.Diameter && item.Row == Info.Row) {
            item.Matched = true;
            return true;
        }
    }
    return false;
}

TCaBaseCompSteel* TCaGirderSteelAnalysis2::CreateSideBar(const TSideEntry& Entry, const TCaCompSteelInfo& Info)
{
    // Setting the flag here rather than in MakeSideBar means that an override of MakeSideBar need
    // not know about it.
    FContinue = true;
    return MakeSideBar(Entry, Info);
}

TCaBaseCompSteel* TCaGirderSteelAnalysis2::MakeSideBar(const TSideEntry& Entry, const TCaCompSteelInfo& Info)
{
    std::unique_ptr<TCaBaseGirderCompSteel> made;
    if (Entry.Letter == 'G')
        made = kvld::MakeObject<TCaGirderCompStructSteel>();
    else
        made = kvld::MakeObject<TCaGirderCompTorqueSteel>();
    // The type code has to be read before std::move(made) below leaves the pointer empty.
    const std::string code = made->GetCompSteelType();
    const std::string diameter = kvld::FloatToStr(Info.Diameter);
    ICaSteel* spans = kvld::SteelIntfOf(FComponent);
    return &kvld::AddGirderBar(*FSteelList, std::move(made), {code, "2002", FIndex, Info.Grade, diameter, 0, 0, Info.Row},
                               spans ? spans->GetCompSubClass() : std::string());
}

bool TCaGirderSteelAnalysis2::BreaksAt(const TCaBaseCompSteel& Bar, std::string_view Rule) const
{
    return kvld::ShouldBreakAtSupport(kvld::SteelIntfOf(FComponent), Bar, Rule);
}

// ---- Torsion side bars of frame-beam definitions ----------------------------------------------

TCaGirderSteelAnalysis1::TCaGirderSteelAnalysis1() :
    TCaBaseSteelAnalysis("梁", "框架梁", "", R"(^N\d+([A-E]|([BCE]F))\d+[\.\d+]*$)")
{
}

std::string TCaGirderSteelAnalysis1::GetErrorMessage() const { return "侧面纵筋信息格式输入有误，正确格式如N4A12或G4A12"; }

bool TCaGirderSteelAnalysis1::Validate(std::string_view Text, std::string& Message) const
{
    return CheckSideGroups(Text, true, Message);
}

bool TCaGirderSteelAnalysis1::ApplyToSteelList(std::string_view, std::string_view Text, TObject* Items)
{
    if (!IsMatch(Text))
        return false;
    // substr(1) drops the leading N, so "N4B12" is split into count 4, grade B and diameter 12.
    const kvld::TGradeSplit split = kvld::SplitAtGrade(Text.substr(1), "ABC");
    return kvld::FillGirderDefinitionItem(Items, "侧面受扭筋", {split.Count, split.Grade, split.Diameter},
                                          kSideLengthFormula, true);
}
