#include "BusiModel/Project/unCaFloorRangeSplit.h"

#include "BusiModel/Foundation/unCaCustomStrings.h"
#include "BusiModel/Floors/unCaFloorText.h"
#include "Platform/Core/kvldNumText.h"

#include <algorithm>
#include <optional>
#include <unordered_set>
#include <utility>

namespace {

std::int32_t SignedNumber(std::string_view FloorNo) { return kvld::FloorNumberOf(FloorNoToNumberText(FloorNo)); }

std::string Span(std::string_view First, std::string_view Last) { return std::string(First) + "-" + std::string(Last); }

std::vector<std::string> CommaItems(std::string_view Text)
{
    const auto items = kvld::FloorRangeItems(Text);
    return {items.begin(), items.end()};
}

// The result of cutting one group: the text that takes the range's place and the
// texts appended after it.
struct TCut {
    std::string FReplacement;
    std::vector<std::string> FAdded;
};

// Cuts the floors G at position k. The floors next to the cut are taken from G
// itself, so a range across the foundation floor (B2-3) never gains it.
std::optional<TCut> CutGroup(const std::vector<std::string>& G, std::size_t K, bool Single, bool AtEnd)
{
    const std::size_t n = G.size();
    const std::string& floor = G[K];
    const bool first = K == 0, second = K == 1, last = K == n - 1 && n > 2, secondLast = K == n - 2 && n > 3;
    // The floor standing alone: the rest of the range before and after it.
    const auto alone = [&]() -> TCut {
        TCut cut{floor, {}};
        if (first)
            cut.FAdded.push_back(n == 2 ? G[1] : Span(G[1], G[n - 1]));
        else if (second) {
            cut.FAdded.push_back(G[0]);
            if (n == 3)
                cut.FAdded.push_back(G[2]);
            else if (n > 3)
                cut.FAdded.push_back(Span(G[2], G[n - 1]));
        } else if (last) {
            cut.FAdded.push_back(Span(G[0], G[K - 1]));
        } else if (secondLast) {
            cut.FAdded.push_back(G[n - 1]);
            cut.FAdded.push_back(Span(G[0], G[K - 1]));
        } else {
            cut.FAdded.push_back(Span(G[0], G[K - 1]));
            cut.FAdded.push_back(Span(G[K + 1], G[n - 1]));
        }
        return cut;
    };
    if (Single)
        return alone();
    if (!AtEnd) { // the floor starts a range
        if (first)
            return std::nullopt;
        if (second)
            return TCut{G[0], {n == 2 ? floor : Span(floor, G[n - 1])}};
        if (last)
            return alone();
        return TCut{Span(G[0], G[K - 1]), {Span(floor, G[n - 1])}};
    }
    // the floor ends a range
    if (first)
        return alone();
    if (second) {
        TCut cut{Span(G[0], floor), {}};
        if (n == 3)
            cut.FAdded.push_back(G[2]);
        else if (n > 3)
            cut.FAdded.push_back(Span(G[2], G[n - 1]));
        return cut;
    }
    if (last)
        return std::nullopt;
    if (secondLast)
        return TCut{G[n - 1], {Span(G[0], floor)}};
    return TCut{Span(G[0], floor), {Span(G[K + 1], G[n - 1])}};
}

// The first group of a range text and the position of Floor in it, when the
// group is a span (two floors or more) that holds Floor.
std::optional<std::pair<std::vector<std::string>, std::size_t>> SpanHolding(std::string_view Text,
                                                                            std::string_view Floor)
{
    // A span whose ends do not enclose the floor cannot hold it: no need to list
    // its floors.
    const std::size_t dash = Text.find('-');
    if (dash == std::string_view::npos)
        return std::nullopt;
    std::int32_t floor = 0, a = 0, b = 0;
    if (Text.find(',') == std::string_view::npos && dash > 0 && kvld::TryStrToInt(FloorNoToNumberText(Floor), floor)
        && kvld::TryStrToInt(FloorNoToNumberText(Text.substr(0, dash)), a)
        && kvld::TryStrToInt(FloorNoToNumberText(Text.substr(dash + 1)), b) && (floor < a || floor > b))
        return std::nullopt;
    TFloorGroups groups;
    ParseFloorRangeGroups(groups, Text);
    if (groups.empty() || groups.front().size() < 2)
        return std::nullopt;
    auto& group = groups.front();
    const auto at = std::find(group.begin(), group.end(), Floor);
    if (at == group.end())
        return std::nullopt;
    const auto k = static_cast<std::size_t>(at - group.begin());
    return std::make_pair(std::move(group), k);
}

// The floors of one span in the order ExpandFloorSpan lists them, stood alone at
// both ends: first, the middle (one floor or a span), last.
void ExplodeSpan(std::string_view Text, std::vector<std::string>& Out)
{
    TStringList floors;
    ExpandFloorSpan("-", Text, floors);
    const int n = floors.Count();
    if (n == 0) { // reversed ends: the last floor alone
        Out.push_back(NumberTextToFloorNo(std::to_string(SignedNumber(Text.substr(Text.find('-', 1) + 1)))));
        return;
    }
    const auto floorNo = [&](int I) { return NumberTextToFloorNo(floors.Get(I)); };
    Out.push_back(floorNo(0));
    if (n == 3)
        Out.push_back(floorNo(1));
    else if (n > 3)
        Out.push_back(Span(floorNo(1), floorNo(n - 2)));
    if (n > 1)
        Out.push_back(floorNo(n - 1));
}

// Explodes one text without commas; answers whether it was a span.
bool ExplodeText(std::string_view Text, std::vector<std::string>& Out)
{
    if (!Text.empty() && Text.front() == '-') {
        Out.push_back(NumberTextToFloorNo(Text));
        return false;
    }
    if (Text.find('-', 1) == std::string_view::npos) {
        Out.push_back(NumberTextToFloorNo(Text));
        return false;
    }
    ExplodeSpan(Text, Out);
    return true;
}

} // namespace

int ExpandSpanGroup(std::string_view Delimiter, std::string_view Text, TFloorGroups& Groups)
{
    if (Delimiter.empty() || Text.empty())
        return 0;
    if (Text.starts_with(Delimiter)) {
        Groups.push_back({NumberTextToFloorNo(Text)});
        return 0;
    }
    const std::size_t at = Text.find(Delimiter);
    if (at == std::string_view::npos)
        return 0;
    const std::int32_t a = SignedNumber(Text.substr(0, at));
    const std::int32_t b = SignedNumber(Text.substr(at + Delimiter.size()));
    auto& group = Groups.emplace_back();
    for (std::int32_t n = a; n <= b; ++n)
        if (n != 0 || a >= 0)
            group.push_back(NumberTextToFloorNo(std::to_string(n)));
    return 1;
}

void ParseFloorRangeGroups(TFloorGroups& Groups, std::string_view Text)
{
    if (Text.find(',') == std::string_view::npos) {
        if (Text.find('-') == std::string_view::npos)
            Groups.push_back({std::string(Text)});
        else
            ExpandSpanGroup("-", Text, Groups);
        return;
    }
    std::size_t floors = 0;
    for (const std::string& item : CommaItems(Text)) {
        std::int32_t number = 0;
        if (item.find('-') != std::string::npos)
            ExpandSpanGroup("-", item, Groups);
        else if (kvld::TryStrToInt(item, number))
            Groups.push_back({NumberTextToFloorNo(item)});
        else
            continue;
        floors += Groups.back().size();
        kvld::CheckFloorCount(floors);
    }
}

bool SplitFloorRangesAt(std::string_view Floor, TStrings& Ranges, bool Single, bool AtEnd)
{
    bool held = false;
    const int count = Ranges.Count();
    for (int i = 0; i < count; ++i) {
        const std::string range = Ranges.Get(i);
        // A comma list is cut in the item that holds the floor; its other items
        // stand as texts of their own.
        std::vector<std::string> items =
            range.find(',') == std::string::npos ? std::vector<std::string>{range} : CommaItems(range);
        for (std::size_t j = 0; j < items.size(); ++j) {
            const auto span = SpanHolding(items[j], Floor);
            if (!span)
                continue;
            held = true;
            const auto cut = CutGroup(span->first, span->second, Single, AtEnd);
            if (!cut)
                break;
            items[j] = cut->FReplacement;
            Ranges.Put(i, items.front());
            for (std::size_t m = 1; m < items.size(); ++m)
                Ranges.Add(items[m]);
            for (const std::string& added : cut->FAdded)
                Ranges.Add(added);
            break;
        }
    }
    return held;
}

bool ExplodeFloorSpans(TStrings& Ranges)
{
    std::vector<std::string> exploded;
    bool spanMet = false;
    for (int i = 0; i < Ranges.Count(); ++i) {
        const std::string text = Ranges.Get(i);
        if (text.find(',') == std::string::npos) {
            spanMet = ExplodeText(text, exploded) || spanMet;
        } else if (text.find('-') == std::string::npos) {
            TStringList items;
            SplitTextUnique(",", text, items);
            for (int k = 0; k < items.Count(); ++k)
                exploded.push_back(items.Get(k));
        } else {
            // A comma list with spans: every item stands on its own.
            for (const std::string& item : CommaItems(text))
                spanMet = ExplodeText(item, exploded) || spanMet;
        }
    }
    Ranges.Clear();
    for (const std::string& text : exploded)
        Ranges.Add(text);
    return spanMet;
}

void SplitFloorRangesBy(TStrings& Ranges, const TStrings& Boundaries)
{
    const auto cutAt = [&](const std::string& Floor, bool Single, bool AtEnd) {
        if (!SplitFloorRangesAt(Floor, Ranges, Single, AtEnd))
            Ranges.Add(Floor);
    };
    for (int b = 0; b < Boundaries.Count(); ++b) {
        TFloorGroups groups;
        ParseFloorRangeGroups(groups, Boundaries.Get(b));
        for (const auto& group : groups) {
            if (group.size() >= 2) {
                cutAt(group.front(), false, false);
                cutAt(group.back(), false, true);
            } else if (group.size() == 1) {
                cutAt(group.front(), true, false);
            }
        }
    }
    // A text equal to an earlier one goes: the first of each stays, in order.
    std::unordered_set<std::string> seen;
    std::vector<std::pair<std::string, TObject*>> kept;
    for (int i = 0; i < Ranges.Count(); ++i)
        if (std::string text = Ranges.Get(i); seen.insert(text).second)
            kept.emplace_back(std::move(text), Ranges.GetObject(i));
    if (static_cast<int>(kept.size()) == Ranges.Count())
        return;
    Ranges.Clear();
    for (const auto& [text, object] : kept)
        Ranges.AddObject(text, object);
}

int SplitAndExplodeFloorRanges(TStrings& Ranges, const TStrings& Boundaries)
{
    SplitFloorRangesBy(Ranges, Boundaries);
    ExplodeFloorSpans(Ranges);
    return 0;
}
