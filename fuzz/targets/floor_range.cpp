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
template <class F> void Tolerating(F&& Call)
{
    // Just EConvertError is swallowed; an exception of another type leaves the entry point and
    // shows up as a failure. Each call gets its own wrapper, so one refusal does not keep the
    // later routines from running.
    try {
        Call();
    } catch (const EConvertError&) {
    }
}

// Text goes through the single-text routines; Other is only the second operand of the four
// pairwise ones, from CompareFloorNames to FloorRangesOverlap.
void OneText(std::string_view Text, std::string_view Other)
{
    Tolerating([&] { (void)FloorNumberOf(Text); });
    Tolerating([&] { (void)GetFirstFloorNumber(Text); });
    Tolerating([&] { (void)GetLastFloorNumber(Text); });
    std::int32_t number = 0;
    Tolerating([&] { (void)TryGetFirstFloorNumber(Text, number); });
    Tolerating([&] { (void)TryGetLastFloorNumber(Text, number); });
    Tolerating([&] { (void)FloorRangeItems(Text); });
    Tolerating([&] { (void)FloorNoToFloorName(Text); });
    Tolerating([&] { (void)FloorNameToFloorNo(Text); });
    Tolerating([&] { (void)UpperCaseBasementMark(Text); });
    Tolerating([&] { (void)FloorNoToNumberText(Text); });
    Tolerating([&] { (void)NumberTextToFloorNo(Text); });
    Tolerating([&] { (void)IsValidFloorSpan(Text); });
    Tolerating([&] { (void)IsValidFloorRangeText(Text); });
    Tolerating([&] { (void)IsFloorRangeSyntax(Text); });
    Tolerating([&] { (void)FloorListCodeToText(Text); });
    Tolerating([&] { (void)TrimNumberZeros(Text); });
    Tolerating([&] { (void)TrimFloorRangeZeros(Text); });
    Tolerating([&] { (void)TrimFloorNoZeros(Text); });
    Tolerating([&] { (void)CompareFloorNames(Text, Other); });
    Tolerating([&] { (void)IsFloorSpanBefore(Text, Other); });
    Tolerating([&] { (void)FloorRangeContains(Text, Other); });
    Tolerating([&] { (void)FloorRangesOverlap(Text, Other); });
    TStringList list;
    // The expanded list is the input of the sort below. When the expansion throws, the sort still
    // runs on what the list holds by then.
    Tolerating([&] { ExpandFloorRange(Text, list); });
    Tolerating([&] { (void)SortFloorNumberList(list); });
    TFloorGroups groups;
    Tolerating([&] { ParseFloorRangeGroups(groups, Text); });
    TStringList pieces;
    Tolerating([&] { (void)SplitTextUnique(",", Text, pieces); });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    std::string_view text = fuzz::AsText(Data, Size);
    std::vector<std::string_view> lines;
    // The views point into the input bytes, nothing is copied. "a\nb" gives "a" in the loop and
    // "b" after it.
    for (std::size_t end; (end = text.find('\n')) != std::string_view::npos; text.remove_prefix(end + 1))
        lines.push_back(text.substr(0, end));
    // Added even when empty, so lines is never empty: front(), back() and the modulo below rely on
    // that.
    lines.push_back(text);

    TStringList ranges;
    TStringList boundaries;
    bool afterBlank = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Each line is paired with the next and the last with the first; a single line is paired
        // with itself.
        OneText(lines[i], lines[(i + 1) % lines.size()]);
        // The first empty line switches for good, later ones are just skipped: "1-5", "", "3", "",
        // "4" gives the range 1-5 and the boundaries 3 and 4.
        if (lines[i].empty())
            afterBlank = true;
        else
            (afterBlank ? boundaries : ranges).Add(lines[i]);
    }
    Tolerating([&] { (void)FloorRangesAdjoin(ranges, lines.front(), lines.back()); });
    // The length drives both flags, and lengths 6 to 9 reach all four combinations: 6 sets both, 7
    // none, 8 the first, 9 the second.
    Tolerating([&] { (void)SplitFloorRangesAt(lines.front(), ranges, Size % 2 == 0, Size % 3 == 0); });
    Tolerating([&] { (void)SplitAndExplodeFloorRanges(ranges, boundaries); });
    Tolerating([&] { (void)FloorNumbersToFloorNoText(ranges); });
    return 0;
}
