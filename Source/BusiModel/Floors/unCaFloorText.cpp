#include "BusiModel/Floors/unCaFloorText.h"

#include "BusiModel/Foundation/unCaCustomStrings.h"
#include "BusiModel/Floors/kvldFloorExchangeSort.h"
#include "Library/Text/kvldTextFunc.h"
#include "Library/Text/kvldUtf8.h"
#include "Platform/Core/kvldCommaText.h"
#include "Platform/Core/kvldErrors.h"
#include "Platform/Core/kvldNumText.h"

#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <unordered_set>
#include <vector>

namespace {

constexpr std::string_view kFoundationName = "基础层";
constexpr std::string_view kFloorSuffix = "层";

bool Contains(std::string_view Text, std::string_view Part) { return Text.find(Part) != std::string_view::npos; }

bool InBounds(std::int32_t Number) { return Number >= kvld::kMinFloorNumber && Number <= kvld::kMaxFloorNumber; }

// The signed integer of a floor number text, raising as FloorNumberOf does.
std::int32_t FloorNumberOfFloorNo(std::string_view FloorNo) { return kvld::FloorNumberOf(FloorNoToNumberText(FloorNo)); }

bool TryFloorInteger(std::string_view FloorNo, std::int32_t& Number)
{
    return kvld::TryStrToInt(FloorNoToNumberText(FloorNo), Number);
}

// The compiled syntax of floor ranges, matched against whole texts.
class TFloorRangePattern {
public:
    TFloorRangePattern()
    {
        constexpr std::string_view kPattern = R"(B?\d+(-B?\d+)?(,B?\d+(-B?\d+)?)*)";
        int error = 0;
        PCRE2_SIZE offset = 0;
        FCode.reset(pcre2_compile(reinterpret_cast<PCRE2_SPTR>(kPattern.data()), kPattern.size(),
                                  PCRE2_ANCHORED | PCRE2_ENDANCHORED, &error, &offset, nullptr));
        kvld::Assert(FCode != nullptr, "楼层范围的正则表达式无法编译");
    }

    bool Matches(std::string_view Text) const
    {
        const std::unique_ptr<pcre2_match_data, decltype(&pcre2_match_data_free)> match(
            pcre2_match_data_create_from_pattern(FCode.get(), nullptr), &pcre2_match_data_free);
        return match && pcre2_match(FCode.get(), reinterpret_cast<PCRE2_SPTR>(Text.data()), Text.size(), 0, 0,
                                    match.get(), nullptr) >= 0;
    }

private:
    std::unique_ptr<pcre2_code, decltype(&pcre2_code_free)> FCode{nullptr, &pcre2_code_free};
};

} // namespace

namespace kvld {

std::vector<std::string_view> FloorRangeItems(std::string_view Range)
{
    std::vector<std::string_view> items;
    for (std::size_t start = 0;;) {
        const std::size_t comma = Range.find(',', start);
        items.push_back(Range.substr(start, comma - start));
        if (comma == std::string_view::npos)
            return items;
        start = comma + 1;
    }
}

std::int32_t CheckFloorBounds(std::int32_t Number)
{
    if (!InBounds(Number))
        throw EConvertError("楼层不合法，请输入[B999, 999]之间的数值！");
    return Number;
}

void CheckFloorCount(std::size_t Count)
{
    if (Count > kMaxFloorCount)
        throw EConvertError("楼层数超过" + std::to_string(kMaxFloorCount) + "层，请输入[B999, 999]之间不重复的楼层！");
}

std::int32_t FloorNumberOf(std::string_view SignedText) { return CheckFloorBounds(StrToInt(SignedText)); }

} // namespace kvld

std::string FloorNoToFloorName(std::string_view FloorNo)
{
    const std::string_view text = TrimText(FloorNo);
    if (text.empty())
        return "其它楼层";
    if (text.ends_with(kFloorSuffix))
        return std::string(text);
    if (text == "0")
        return std::string(kFoundationName);
    return std::string(text) + std::string(kFloorSuffix);
}

std::string FloorNameToFloorNo(std::string_view Name)
{
    if (Name == kFoundationName)
        return "0";
    const std::size_t suffix = Name.find(kFloorSuffix);
    return std::string(suffix == std::string_view::npos ? Name : Name.substr(0, suffix));
}

std::string UpperCaseBasementMark(std::string_view Text)
{
    std::string text(Text);
    for (char& c : text)
        if (c == 'b')
            c = 'B';
    return text;
}

std::string FloorNoToNumberText(std::string_view FloorNo)
{
    std::string text = UpperCaseBasementMark(FloorNo);
    if (const std::size_t mark = text.find('B'); mark != std::string::npos)
        text[mark] = '-';
    return text;
}

std::string NumberTextToFloorNo(std::string_view NumberText)
{
    std::int32_t number = 0;
    if (kvld::TryStrToInt(NumberText, number) && number < 0)
        return "B" + std::to_string(-static_cast<std::int64_t>(number));
    return std::string(NumberText);
}

std::string FloorNumbersToFloorNoText(const TStrings& Numbers)
{
    std::vector<std::string> texts;
    texts.reserve(static_cast<std::size_t>(Numbers.Count()));
    for (int i = 0; i < Numbers.Count(); ++i)
        texts.push_back(NumberTextToFloorNo(Numbers.Get(i)));
    return kvld::JoinCommaText(texts);
}

bool SplitTextUnique(std::string_view Delimiter, std::string_view Text, TStrings& List)
{
    if (TrimText(Delimiter).empty() || Text.empty())
        return false;
    std::unordered_set<std::string> held;
    for (int i = 0; i < List.Count(); ++i)
        held.insert(List.Get(i));
    for (std::size_t start = 0; start < Text.size();) {
        const std::size_t end = std::min(Text.find(Delimiter, start), Text.size());
        const std::string_view piece = Text.substr(start, end - start);
        if (!held.emplace(piece).second)
            return false;
        List.Add(piece);
        start = end == Text.size() ? end : end + Delimiter.size();
    }
    return true;
}

namespace {

using TFloorTexts = std::vector<std::string>;

// The floors of an expansion, for asking whether it holds a floor in constant
// time: two ranges are compared in time linear in their floors.
class TFloorSet {
public:
    explicit TFloorSet(const TFloorTexts& Floors) : FFloors(Floors.begin(), Floors.end()) {}
    bool Holds(std::string_view Floor) const { return FFloors.contains(Floor); }

private:
    std::unordered_set<std::string_view> FFloors;
};

void AppendAll(const TFloorTexts& Floors, TStrings& List)
{
    for (const std::string& floor : Floors)
        List.Add(floor);
}

// The expansions work on plain vectors; the string-list forms append them.
bool SpanInto(std::string_view Delimiter, std::string_view Span, TFloorTexts& Out)
{
    if (TrimText(Delimiter).empty() || Span.empty())
        return false;
    const std::size_t at = Span.find(Delimiter);
    if (at == std::string_view::npos)
        return false;
    if (at == 0) {
        Out.emplace_back(Span);
        return false;
    }
    const std::int32_t a = FloorNumberOfFloorNo(Span.substr(0, at));
    const std::int32_t b = FloorNumberOfFloorNo(Span.substr(at + Delimiter.size()));
    if (a == 0 && b < 0) {
        for (std::int32_t n = 0; n >= b; --n)
            Out.push_back(std::to_string(n));
    } else {
        for (std::int32_t n = a; n <= b; ++n)
            if (n != 0 || a >= 0)
                Out.push_back(std::to_string(n));
    }
    return true;
}

void ItemInto(std::string_view Item, bool AsSpan, TFloorTexts& Out)
{
    if (AsSpan)
        SpanInto("-", Item, Out);
    else
        Out.push_back(FloorNoToNumberText(Item));
}

void RangeInto(std::string_view Range, bool SingleSpanNeedsLength, TFloorTexts& Out)
{
    if (!Contains(Range, ",")) {
        const bool span = Contains(Range, "-") && (!SingleSpanNeedsLength || kvld::Utf8Length(Range) > 2);
        ItemInto(Range, span, Out);
        return;
    }
    const std::size_t before = Out.size();
    for (const std::string_view item : kvld::FloorRangeItems(Range)) {
        ItemInto(item, Contains(item, "-"), Out);
        const std::size_t count = Out.size() - before;
        if (count > kvld::kMaxFloorCount)
            Out.resize(before); // refused as a whole, not expanded in part
        kvld::CheckFloorCount(count);
    }
}

bool TryRangeInto(std::string_view Range, TFloorTexts& Out)
{
    try {
        RangeInto(Range, false, Out);
        return true;
    } catch (const kvld::EConvertError&) {
        return false;
    }
}

TFloorTexts TryExpanded(std::string_view Range)
{
    TFloorTexts floors;
    TryRangeInto(Range, floors);
    return floors;
}

// The exchange sort of signed numbers: for each position every later smaller
// entry is swapped in; the comparisons of a position end at the first entry
// that is no integer. Then "0" goes to the front. Text(i) reads an entry.
template <class TText, class TExchange, class TMoveToFront>
void SortFloorNumbers(int Count, TText Text, TExchange Exchange, TMoveToFront MoveToFront)
{
    std::vector<std::optional<std::int32_t>> values(static_cast<std::size_t>(Count));
    for (int i = 0; i < Count; ++i) {
        std::int32_t value = 0;
        if (kvld::TryStrToInt(Text(i), value))
            values[static_cast<std::size_t>(i)] = value;
    }
    kvld::ApplyFloorOrder(kvld::FloorExchangeSortOrder(values), [&](std::size_t I, std::size_t J) {
        Exchange(static_cast<int>(I), static_cast<int>(J));
    });
    for (int i = 0; i < Count; ++i)
        if (Text(i) == "0") {
            if (i > 0)
                MoveToFront(i);
            return;
        }
}

void SortFloorNumbers(TFloorTexts& Floors)
{
    SortFloorNumbers(
        static_cast<int>(Floors.size()), [&](int I) -> std::string_view { return Floors[static_cast<std::size_t>(I)]; },
        [&](int I, int J) { std::swap(Floors[static_cast<std::size_t>(I)], Floors[static_cast<std::size_t>(J)]); },
        [&](int I) { std::rotate(Floors.begin(), Floors.begin() + I, Floors.begin() + I + 1); });
}

} // namespace

bool ExpandFloorSpan(std::string_view Delimiter, std::string_view Span, TStrings& List)
{
    TFloorTexts floors;
    const bool result = SpanInto(Delimiter, Span, floors);
    AppendAll(floors, List);
    return result;
}

bool ExpandFloorRange(std::string_view Range, TStrings& List)
{
    List.Clear();
    TFloorTexts floors;
    RangeInto(Range, true, floors);
    AppendAll(floors, List);
    return true;
}

bool TryExpandFloorRange(std::string_view Range, TStrings& List)
{
    // The floors before a failing item are appended, as they were expanded.
    TFloorTexts floors;
    const bool result = TryRangeInto(Range, floors);
    AppendAll(floors, List);
    return result;
}

namespace {

// The floors of one span whose ends read as floors within the bounds, as an
// interval of signed numbers: a..b, where 0 belongs only when a is 0 (a span
// from the basement leaves it out), 0 down to b, or none for b < a. Its floor
// texts are the plain decimal texts of those numbers.
struct TSpanFloors {
    std::int32_t FLow = 0;
    std::int32_t FHigh = -1; // below Low: no floors
    bool FHasZero = false;
    bool Holds(std::int32_t Floor) const { return Floor >= FLow && Floor <= FHigh && (Floor != 0 || FHasZero); }
};

std::optional<TSpanFloors> SpanFloors(std::string_view Span)
{
    const std::size_t dash = Span.find('-');
    std::int32_t a = 0, b = 0;
    if (Contains(Span, ",") || dash == std::string_view::npos || dash == 0
        || !kvld::TryStrToInt(FloorNoToNumberText(Span.substr(0, dash)), a) || !InBounds(a)
        || !kvld::TryStrToInt(FloorNoToNumberText(Span.substr(dash + 1)), b) || !InBounds(b))
        return std::nullopt;
    if (a == 0 && b < 0)
        return TSpanFloors{b, 0, true};
    if (b < a)
        return TSpanFloors{};
    return TSpanFloors{a, a < 0 && b == 0 ? -1 : b, a == 0};
}

// FloorRangeContains for the texts that most floors carry, a span holding a
// span or a single floor, without listing their floors; nothing for others.
std::optional<bool> SpanContains(std::string_view A, std::string_view B)
{
    const auto floorsA = SpanFloors(A);
    if (!floorsA || Contains(B, ","))
        return std::nullopt;
    if (floorsA->FHigh < floorsA->FLow)
        return false;
    const std::size_t dash = B.find('-');
    if (dash == std::string_view::npos || dash == 0) {
        // One floor: its text, which must be a plain decimal number to match.
        const std::string floor = dash == 0 ? std::string(B) : FloorNoToNumberText(B);
        std::int32_t number = 0;
        return kvld::TryStrToInt(floor, number) && std::to_string(number) == floor && floorsA->Holds(number);
    }
    const auto floorsB = SpanFloors(B);
    if (!floorsB)
        return std::nullopt;
    return floorsB->FLow <= floorsB->FHigh && floorsB->FLow >= floorsA->FLow && floorsB->FHigh <= floorsA->FHigh
        && (!floorsB->FHasZero || floorsA->FHasZero);
}

} // namespace

bool FloorRangeContains(std::string_view A, std::string_view B)
{
    if (const auto contains = SpanContains(A, B))
        return *contains;
    const TFloorTexts floorsA = TryExpanded(A);
    const TFloorTexts floorsB = TryExpanded(B);
    if (floorsA.empty() || floorsB.empty())
        return false;
    const TFloorSet setA(floorsA);
    return std::all_of(floorsB.begin(), floorsB.end(), [&](const std::string& Floor) { return setA.Holds(Floor); });
}

bool FloorRangesOverlap(std::string_view A, std::string_view B)
{
    const TFloorTexts floorsA = TryExpanded(A);
    TFloorTexts floorsB = TryExpanded(B);
    // Most sheets map one floor: every change notice asks each sheet of the
    // project whether it shares one with the changed shape's, and a single
    // floor needs neither the sort nor a set (nor covers any basement).
    if (floorsB.size() <= 1)
        return !floorsB.empty() && std::find(floorsA.begin(), floorsA.end(), floorsB.front()) != floorsA.end();
    SortFloorNumbers(floorsB);
    // B holding the foundation floor with other floors covers the basement below
    // its lowest other floor.
    std::int32_t lowestOther = 0;
    const bool foundationRule =
        floorsB.size() > 1 && floorsB[0] == "0" && kvld::TryStrToInt(floorsB[1], lowestOther);
    const TFloorSet setB(floorsB);
    for (const std::string& floor : floorsA) {
        if (setB.Holds(floor))
            return true;
        std::int32_t number = 0;
        if (foundationRule && kvld::TryStrToInt(floor, number) && number < 0 && number <= lowestOther)
            return true;
    }
    return false;
}

bool FloorRangesAdjoin(const TStrings& Ranges, std::string_view A, std::string_view B)
{
    TFloorTexts all;
    for (int i = 0; i < Ranges.Count(); ++i)
        TryRangeInto(Ranges.Get(i), all);
    TFloorTexts widened = TryExpanded(A);
    if (!widened.empty()) {
        const std::string first = widened.front();
        const std::string last = widened.back();
        std::string before, after;
        for (std::size_t i = 1; i < all.size(); ++i)
            if (all[i] == first) {
                before = all[i - 1];
                break;
            }
        for (std::size_t i = 0; i + 1 < all.size(); ++i)
            if (all[i] == last) {
                after = all[i + 1];
                break;
            }
        widened.push_back(before);
        widened.push_back(after);
    }
    const TFloorTexts floorsB = TryExpanded(B);
    const TFloorSet setWidened(widened);
    return std::any_of(floorsB.begin(), floorsB.end(), [&](const std::string& Floor) { return setWidened.Holds(Floor); });
}

bool IsValidFloorSpan(std::string_view Span)
{
    const std::size_t dash = Span.find('-');
    if (dash == std::string_view::npos) {
        std::int32_t number = 0;
        return !TryFloorInteger(Span, number) || InBounds(number);
    }
    const std::int32_t a = kvld::StrToInt(FloorNoToNumberText(Span.substr(0, dash)));
    const std::int32_t b = kvld::StrToInt(FloorNoToNumberText(Span.substr(dash + 1)));
    if (!InBounds(a) || !InBounds(b))
        return false;
    return a == 0 || (b != 0 && a < b);
}

namespace {

// The first floor of a span (the part before "-") or the span itself; the last
// floor likewise after "-".
std::string_view SpanFirst(std::string_view Span) { return Span.substr(0, Span.find('-')); }
std::string_view SpanLast(std::string_view Span)
{
    const std::size_t dash = Span.find('-');
    return dash == std::string_view::npos ? Span : Span.substr(dash + 1);
}

} // namespace

bool IsFloorSpanBefore(std::string_view X, std::string_view Y)
{
    if (!IsValidFloorSpan(X) || !IsValidFloorSpan(Y))
        return false;
    return kvld::StrToInt(FloorNoToNumberText(SpanLast(X))) < kvld::StrToInt(FloorNoToNumberText(SpanFirst(Y)));
}

bool IsValidFloorRangeText(std::string_view Range)
{
    if (TrimText(Range).empty())
        return true;
    if (!Contains(Range, ","))
        return IsValidFloorSpan(Range);
    TStringList items;
    if (!SplitTextUnique(",", Range, items))
        return false;
    if (items.Count() == 1)
        return IsValidFloorSpan(items.Get(0));
    for (int i = 0; i + 1 < items.Count(); ++i)
        if (!IsFloorSpanBefore(items.Get(i), items.Get(i + 1)))
            return false;
    return true;
}

bool IsFloorRangeSyntax(std::string_view Range)
{
    static const TFloorRangePattern kPattern;
    return Range != "0" && kPattern.Matches(UpperCaseBasementMark(Range));
}

bool TryGetFirstFloorNumber(std::string_view Range, std::int32_t& Number)
{
    const std::string_view item = Range.substr(0, Range.find(','));
    return kvld::TryStrToInt(FloorNoToNumberText(SpanFirst(item)), Number);
}

std::int32_t GetFirstFloorNumber(std::string_view Range)
{
    std::int32_t number = 0;
    return TryGetFirstFloorNumber(Range, number) ? number : 0;
}

bool TryGetLastFloorNumber(std::string_view Range, std::int32_t& Number)
{
    const std::size_t comma = Range.rfind(',');
    const std::string_view item = comma == std::string_view::npos ? Range : Range.substr(comma + 1);
    return kvld::TryStrToInt(FloorNoToNumberText(SpanLast(item)), Number);
}

std::int32_t GetLastFloorNumber(std::string_view Range)
{
    std::int32_t number = 0;
    return TryGetLastFloorNumber(Range, number) ? number : 0;
}

std::string FloorListCodeToText(std::string_view Code)
{
    if (const std::size_t comma = Code.find(','); comma != std::string_view::npos)
        return NumberTextToFloorNo(Code.substr(0, comma)) + "-" + NumberTextToFloorNo(Code.substr(comma + 1));
    if (!Contains(Code, "/"))
        return NumberTextToFloorNo(Code);
    std::string text;
    for (std::size_t start = 0;;) {
        const std::size_t slash = Code.find('/', start);
        if (start > 0)
            text += ',';
        text += NumberTextToFloorNo(Code.substr(start, slash - start));
        if (slash == std::string_view::npos)
            return text;
        start = slash + 1;
    }
}

bool SortFloorNumberList(TStrings& Numbers)
{
    SortFloorNumbers(
        Numbers.Count(), [&](int I) { return Numbers.Get(I); }, [&](int I, int J) { Numbers.Exchange(I, J); },
        [&](int I) { Numbers.Move(I, 0); });
    return true;
}

std::string TrimFloorNoZeros(std::string_view FloorNo)
{
    if (kvld::Utf8Length(FloorNo) < 2)
        return std::string(FloorNo);
    const std::size_t digit = FloorNo.find_first_of("123456789");
    if (digit != std::string_view::npos) {
        const bool basement = FloorNo.find_first_of("Bb") != std::string_view::npos;
        return (basement ? "B" : "") + std::string(FloorNo.substr(digit));
    }
    if (FloorNo.find_first_not_of("0123456789") == std::string_view::npos)
        return "0";
    return std::string(FloorNo);
}

std::string TrimNumberZeros(std::string_view Text)
{
    std::int32_t number = 0;
    if (!kvld::TryStrToInt(Text, number) || kvld::Utf8Length(Text) < 2 || number < 0)
        return std::string(Text);
    return TrimFloorNoZeros(Text);
}

std::string TrimFloorRangeZeros(std::string_view Range)
{
    if (kvld::Utf8Length(Range) < 2)
        return std::string(Range);
    for (const char separator : {',', '-'}) {
        if (const std::size_t at = Range.find(separator); at != std::string_view::npos)
            return TrimFloorNoZeros(Range.substr(0, at)) + separator + TrimFloorNoZeros(Range.substr(at + 1));
    }
    return TrimFloorNoZeros(Range);
}

int CompareFloorNames(std::string_view A, std::string_view B)
{
    const std::string a = FloorNoToNumberText(FloorNameToFloorNo(A));
    const std::string b = FloorNoToNumberText(FloorNameToFloorNo(B));
    if (a == "0")
        return b == "0" ? 0 : -1;
    if (b == "0")
        return 1;
    std::int32_t x = 0, y = 0;
    if (kvld::TryStrToInt(a, x) && kvld::TryStrToInt(b, y))
        return x < y ? -1 : (x > y ? 1 : 0);
    return a.compare(b) < 0 ? -1 : (a.compare(b) > 0 ? 1 : 0);
}

std::string UpperCaseBasementLetter(std::string_view Floor)
{
    std::string text(Floor);
    std::replace(text.begin(), text.end(), 'b', 'B');
    return text;
}
