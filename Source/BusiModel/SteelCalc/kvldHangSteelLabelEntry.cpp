/*
 * Writes and removes the entries that crossings leave in a span's label. AddLabelEntry turns a
 * notation into entry text, where an empty notation becomes "0", and appends it at the end, while
 * RemoveLabelEntry takes entries from the front. Symbol paths sit in a separate list for each kind
 * and are matched by value, not by position. Changes go to the label found by span number, and an
 * unknown span changes nothing. Only RemoveLabelEntry calls ApplyToBluePrintComponent.
 */
#include "BusiModel/SteelCalc/kvldHangSteelLabelEntry.h"

#include "BusiModel/Components/unCaGirderLable.h"
#include "BusiModel/Statistics/kvldRegexMatch.h"
#include "Library/Text/kvldTextRoutines.h"
#include "Platform/Core/kvldNumText.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <vector>

namespace kvld {

namespace {

// A grade and diameter without a count in front.
constexpr std::string_view kNotationWithoutCount = R"(^([A-E]|([BCE]F))\d+(\.\d+)?$)";

// The first entry goes in without a slash: an empty text with 2C20 gives 2C20, and adding 0 then
// gives 2C20/0.
std::string Appended(const std::string& Text, std::string_view Entry)
{
    return Text.empty() ? std::string(Entry) : Text + "/" + std::string(Entry);
}

// 2C20/0/3C18 becomes 0/3C18, and a single entry leaves an empty text.
std::string WithoutFirstEntry(std::string_view Text)
{
    std::vector<std::string> entries = SplitText(Text, "/");
    if (!entries.empty())
        entries.erase(entries.begin());
    std::string joined;
    for (std::size_t i = 0; i < entries.size(); ++i)
        joined += (i == 0 ? "" : "/") + entries[i];
    return joined;
}

} // namespace

std::string HangingEntryText(std::string_view HangSteelInfo)
{
    if (HangSteelInfo.empty())
        return "0";
    // Built once on the first call and kept. The pattern must cover the whole text, so C20 becomes
    // 1C20 while 2C20 stays as it is.
    static const TRegexMatch withoutCount(kNotationWithoutCount);
    return withoutCount.Matches(HangSteelInfo) ? "1" + std::string(HangSteelInfo) : std::string(HangSteelInfo);
}

std::string AdditionalHoopEntryText(std::string_view AdditionalHoopSteelCount)
{
    return AdditionalHoopSteelCount.empty() ? std::string("0") : std::string(AdditionalHoopSteelCount);
}

int AdditionalHoopSymbolCount(std::string_view AdditionalHoopSteelCount)
{
    // isdigit needs a value in the unsigned char range, and bytes of non-ASCII text can be
    // negative as char.
    const auto digitsEnd = std::find_if_not(AdditionalHoopSteelCount.begin(), AdditionalHoopSteelCount.end(),
                                            [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; });
    std::int32_t count = 0;
    const std::string_view digits(AdditionalHoopSteelCount.data(),
                                  static_cast<std::size_t>(digitsEnd - AdditionalHoopSteelCount.begin()));
    // 6C8 gives 6. C8 leaves no digits to convert, and a failed conversion counts as 0.
    return TryStrToInt(digits, count) ? count : 0;
}

bool AddLabelEntry(TCaGirderLableList& List, std::string_view SpanNo, THangEntryKind Kind, std::string_view Width,
                   const THangSteelNotations& Notations, std::string_view SymbolIDPath)
{
    TCaGirderLable* label = List.FindBySpanNo(SpanNo);
    if (!label)
        return false;
    if (Kind == THangEntryKind::Hanging) {
        label->SetHangingSteel(Appended(label->GetHangingSteel(), HangingEntryText(Notations.HangSteelInfo)));
    } else {
        label->SetBeamWidth(Appended(label->GetBeamWidth(), Width));
        label->SetAdditionalHoopSteel(Appended(label->GetAdditionalHoopSteel(),
                                               AdditionalHoopEntryText(Notations.AdditionalHoopSteelCount)));
    }
    if (!SymbolIDPath.empty()) {
        const bool hanging = Kind == THangEntryKind::Hanging;
        // The list is copied, extended and set back; a path already in it is added again.
        std::vector<std::string> paths = hanging ? label->GetHangingSteelShapePaths()
                                                 : label->GetAdditionalSteelShapePaths();
        paths.emplace_back(SymbolIDPath);
        if (hanging)
            label->SetHangingSteelShapePaths(paths);
        else
            label->SetAdditionalSteelShapePaths(paths);
    }
    return true;
}

bool RemoveLabelEntry(TCaGirderLableList& List, std::string_view SpanNo, THangEntryKind Kind,
                      std::string_view SymbolIDPath)
{
    TCaGirderLable* label = List.FindBySpanNo(SpanNo);
    if (!label)
        return false;
    if (Kind == THangEntryKind::Hanging) {
        label->SetHangingSteel(WithoutFirstEntry(label->GetHangingSteel()));
        // The label was found just above under the same span number, so the result of this call is
        // not needed.
        RemoveLabelSymbolPath(List, SpanNo, Kind, SymbolIDPath);
        label->ApplyToBluePrintComponent();
    } else {
        label->SetAdditionalHoopSteel(WithoutFirstEntry(label->GetAdditionalHoopSteel()));
        label->ApplyToBluePrintComponent();
        RemoveLabelSymbolPath(List, SpanNo, Kind, SymbolIDPath);
    }
    return true;
}

bool RemoveLabelSymbolPath(TCaGirderLableList& List, std::string_view SpanNo, THangEntryKind Kind,
                           std::string_view SymbolIDPath)
{
    TCaGirderLable* label = List.FindBySpanNo(SpanNo);
    if (!label)
        return false;
    if (Kind == THangEntryKind::Hanging) {
        std::vector<std::string> paths = label->GetHangingSteelShapePaths();
        std::erase(paths, std::string(SymbolIDPath));
        label->SetHangingSteelShapePaths(paths);
    } else {
        std::vector<std::string> paths = label->GetAdditionalSteelShapePaths();
        // A path that is not in the list is no error: the list is set back unchanged and the
        // result is still true.
        if (auto it = std::find(paths.begin(), paths.end(), SymbolIDPath); it != paths.end())
            paths.erase(it);
        label->SetAdditionalSteelShapePaths(paths);
    }
    return true;
}

} // namespace kvld
