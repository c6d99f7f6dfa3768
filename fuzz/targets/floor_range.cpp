// Floor number texts and floor range texts as drawings, settings and main files
// hold them. Lines before the first empty line are ranges, the lines after it
// the boundaries they are cut by; each line also goes through the single-text
// routines.
#include "FuzzTarget.h"

#include "BusiModel/Foundation/unCaCustomStrings.h"
#include "BusiModel/Project/unCaFloorRangeSplit.h"
#include "BusiModel/Floors/unCaFloorText.h"
#include "Platform/Core/kvldErrors.h"

#include <vector>

using namespace kvld;

namespace {

// A conversion error is how these routines answer a text that is no floor.
template <class F> void Tolerating(F&& call)
{
    try {
        call();
    } catch (const EConvertError&) {
    }
}

void OneText(std::string_view text, std::string_view other)
{
    Tolerating([&] { (void)FloorNumberOf(text); });
    Tolerating([&] { (void)GetFirstFloorNumber(text); });
    Tolerating([&] { (void)GetLastFloorNumber(text); });
    std::int32_t number = 0;
    Tolerating([&] { (void)TryGetFirstFloorNumber(text, number); });
    Tolerating([&] { (void)TryGetLastFloorNumber(text, number); });
    Tolerating([&] { (void)FloorRangeItems(text); });
    Tolerating([&] { (void)FloorNoToFloorName(text); });
    Tolerating([&] { (void)FloorNameToFloorNo(text); });
    Tolerating([&] { (void)UpperCaseBasementMark(text); });
    Tolerating([&] { (void)FloorNoToNumberText(text); });
    Tolerating([&] { (void)NumberTextToFloorNo(text); });
    Tolerating([&] { (void)IsValidFloorSpan(text); });
    Tolerating([&] { (void)IsValidFloorRangeText(text); });
    Tolerating([&] { (void)IsFloorRangeSyntax(text); });
    Tolerating([&] { (void)FloorListCodeToText(text); });
    Tolerating([&] { (void)TrimNumberZeros(text); });
    Tolerating([&] { (void)TrimFloorRangeZeros(text); });
    Tolerating([&] { (void)TrimFloorNoZeros(text); });
    Tolerating([&] { (void)CompareFloorNames(text, other); });
    Tolerating([&] { (void)IsFloorSpanBefore(text, other); });
    Tolerating([&] { (void)FloorRangeContains(text, other); });
    Tolerating([&] { (void)FloorRangesOverlap(text, other); });
    TStringList list;
    Tolerating([&] { ExpandFloorRange(text, list); });
    Tolerating([&] { (void)SortFloorNumberList(list); });
    TFloorGroups groups;
    Tolerating([&] { ParseFloorRangeGroups(groups, text); });
    TStringList pieces;
    Tolerating([&] { (void)SplitTextUnique(",", text, pieces); });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    std::string_view text = fuzz::AsText(Data, Size);
    std::vector<std::string_view> lines;
    for (std::size_t end; (end = text.find('\n')) != std::string_view::npos; text.remove_prefix(end + 1))
        lines.push_back(text.substr(0, end));
    lines.push_back(text);

    TStringList ranges;
    TStringList boundaries;
    bool afterBlank = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        OneText(lines[i], lines[(i + 1) % lines.size()]);
        if (lines[i].empty())
            afterBlank = true;
        else
            (afterBlank ? boundaries : ranges).Add(lines[i]);
    }
    Tolerating([&] { (void)FloorRangesAdjoin(ranges, lines.front(), lines.back()); });
    Tolerating([&] { (void)SplitFloorRangesAt(lines.front(), ranges, Size % 2 == 0, Size % 3 == 0); });
    Tolerating([&] { (void)SplitAndExplodeFloorRanges(ranges, boundaries); });
    Tolerating([&] { (void)FloorNumbersToFloorNoText(ranges); });
    return 0;
}
