/*
 * Builds the erection bars of a drawn beam and checks their notation. The constructors hand the
 * pattern and a per-group check to the span analyser base. For building, FWalk is started on the
 * component, each in-situ label gives its text (or the collective label's) and the parsed items
 * become bars. A bar is added only where the support bars reaching in from both ends leave room.
 * FWalk carries the labels, span data and bar list between the methods, so nothing below
 * CreateCompSteels works before its Start.
 */
#include "BusiModel/SteelCalc/unCaGirderAuxiliarySteelAnalysis.h"

#include "BusiModel/Components/unCaGirderLable.h"
#include "BusiModel/Foundation/unCaUndoRedoObject.h"
#include "BusiModel/Steel/unCaCompSingleSteelList.h"
#include "BusiModel/Steel/unCaCompSteelInfo.h"
#include "BusiModel/Steel/unCaGirderCompSteel.h"
#include "BusiModel/SteelCalc/kvldGirderNotation.h"
#include "BusiModel/SteelCalc/kvldGirderSpanRules.h"
#include "Platform/Core/kvldNumText.h"

#include <algorithm>
#include <exception>
#include <vector>

namespace {

// Accepts bar groups joined by "+", then optionally blanks and a row split with at least one
// slash, such as "2C12+2C14 2/2"; "2C12 4" does not match.
constexpr std::string_view kPattern =
    R"(^\d+([A-E]|([BCE]F))\d+(\.\d+)?(\+\d+([A-E]|([BCE]F))\d+(\.\d+)?)*([ ]+\d+(\/\d+)+)?$)";

// One group parsed alone: a whole count and a diameter of the table.
bool CheckGroup(std::string_view Group, std::string& Message, std::int64_t& Sum)
{
    // The pattern checks only the form; a group that fails to parse is reported with the
    // count-range text and leaves Sum untouched.
    TCaCompSteelInfo group;
    std::vector<std::int32_t> rows;
    group.Parse(Group, rows);
    if (group.HasError) {
        Message = kvld::kCountRangeText;
        return false;
    }
    return kvld::CheckCountAndDiameter(group.Count, kvld::FloatToStr(group.Diameter), Message, Sum);
}

} // namespace

TCaGirderAuxiliarySteelAnalysis::TCaGirderAuxiliarySteelAnalysis(std::string_view SubClass) :
    TCaGirderAuxiliarySteelAnalysis("梁", SubClass)
{
}

TCaGirderAuxiliarySteelAnalysis::TCaGirderAuxiliarySteelAnalysis(std::string_view Category,
                                                                 std::string_view SubClass) :
    TGirderSpanAnalysis(Category, SubClass, "架立筋", kPattern, CheckGroup)
{
}

bool TCaGirderAuxiliarySteelAnalysis::CreateCompSteels(TObject* Component, std::string_view,
                                                       const kvld::TClassInfo& BarClass, TObject*, std::string_view)
{
    // The class name is compared first, so the walk is not started for another bar class.
    if (std::string_view(BarClass.FName) != ErectionClassName() || !FWalk.Start(Component))
        return false;
    // The try block surrounds the whole loop, so a throw in one span also skips the spans after
    // it.
    try {
        for (int i = 0; i < FWalk.LableCount(); ++i)
            if (TCaGirderLable* lable = FWalk.LableAt(i); lable && lable->GetIsIn_SituLabel())
                CreateSpanErectionBars(*lable);
    } catch (const std::exception&) {
        // Bars made so far stay; the walk goes on to the other analysers.
    }
    return false;
}

void TCaGirderAuxiliarySteelAnalysis::CreateSpanErectionBars(TCaGirderLable& Lable)
{
    std::string text = Lable.GetAuxiliarySteel();
    // A span's own text replaces the collective one entirely; the two are not merged.
    if (text.empty())
        text = FWalk.Collective->GetAuxiliarySteel();
    TCaCompSteelInfoList bars;
    if (!kvld::ParseBars(text, bars))
        return;
    const int span = kvld::SpanNumber(Lable.GetSpanNo());
    for (int n = 0; n < bars.Count(); ++n) {
        const TCaCompSteelInfo& item = *bars.Items(n);
        CreateErectionBar(item.Row, span, kvld::FloatToStr(item.Diameter), item.Grade);
    }
}

void TCaGirderAuxiliarySteelAnalysis::CreateErectionBar(int Row, int Span, std::string_view Diameter,
                                                        std::string_view Grade)
{
    if (!FWalk.Spans)
        return;
    ICaSteel& spans = *FWalk.Spans;
    const double length = kvld::SpanLength(spans, Span);
    const double divisor = kvld::ExtensionDivisor(Row);
    // Each end loses the longer of this span and its neighbour, divided by the row's divisor. With
    // a divisor of 3, a span of 6000 between spans of 6000 and 9000 keeps 6000 - 3000 - 2000 =
    // 1000 and gets a bar; with 12000 instead of 9000 it keeps 0 and gets none. A shorter
    // neighbour counts with this span's own length.
    const double room = length - std::max(length, kvld::SpanLength(spans, Span + 1)) / divisor
                        - std::max(length, kvld::SpanLength(spans, Span - 1)) / divisor;
    if (room > 0)
        AddErectionBar(Row, Span, Diameter, Grade);
}

// Reached only after the room check. The object made here has a fixed class, so a kind with
// another ErectionClassName must override this method too.
void TCaGirderAuxiliarySteelAnalysis::AddErectionBar(int Row, int Span, std::string_view Diameter,
                                                     std::string_view Grade)
{
    kvld::AddGirderBar(*FWalk.Bars, kvld::MakeObject<TCaGirderCompAuxiliarySteel>(),
                       {"架立筋", "0001", 1, Grade, Diameter, Span, Span, Row}, FWalk.SubClass());
}
