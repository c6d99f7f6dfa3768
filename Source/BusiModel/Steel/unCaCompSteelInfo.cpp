/*
 * Reads bar notations into groups or single bars and compares such lists by grade, diameter and
 * row. The list's Parse first lets Normalize turn row-by-row groups into one "+" notation, then
 * has a TCaCompSteelInfo read each item, and after an expansion AssignRows deals the bars out to
 * rows. Row counts travel in the list's RowCounts, but anchor values go through the process-wide
 * RowAnchorList, which belongs to the notation parsed last. Subtract and KeepCommon both build on
 * the pairing in MatchWith.
 */
#include "BusiModel/Steel/unCaCompSteelInfo.h"

#include "Library/Text/kvldTextFunc.h"
#include "Platform/Core/kvldCommaText.h"
#include "Platform/Core/kvldErrors.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Core/kvldNumText.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Blanks split as the delimiter does; a quoted item keeps its blanks.
std::vector<std::string> SplitItems(std::string_view Text, char Delimiter)
{
    return kvld::SplitDelimited(Text, Delimiter, '"', false);
}

bool IsDigit(char C) { return C >= '0' && C <= '9'; }
bool IsUpper(char C) { return C >= 'A' && C <= 'Z'; }

// The text from the "-" up to, not including, the next ")"; the rest when none.
std::string AnchorValue(std::string_view Row)
{
    // The row must contain a "-", which the callers check first; without one substr would throw.
    // "2(-2)" and "(-2)" both give "-2".
    const auto minus = Row.find('-');
    const auto close = Row.find(')', minus);
    return std::string(Row.substr(minus, close == std::string_view::npos ? std::string_view::npos : close - minus));
}

bool IsInteger(std::string_view Text)
{
    std::int32_t value = 0;
    return kvld::TryStrToInt(Text, value);
}

// Bars of a row of n that lead: half of them, rounded up, but two below three.
std::int32_t LeadingCount(std::int32_t N) { return N < 3 ? 2 : (N + 1) / 2; }

// The anchor value of row Row as an unsigned count; 0 when the row has none.
std::int32_t AnchorCountOf(int Row)
{
    // The "=" belongs to the prefix so that row 1 does not match an entry of row 10. For "1=-2"
    // the result is 2, and the first entry of a row wins.
    const std::string prefix = std::to_string(Row) + "=";
    for (const std::string& entry : RowAnchorList())
        if (entry.starts_with(prefix)) {
            std::int32_t value = 0;
            return kvld::TryStrToInt(std::string_view(entry).substr(prefix.size()), value) ? std::abs(value) : 0;
        }
    return 0;
}

} // namespace

std::vector<std::string>& RowAnchorList()
{
    static std::vector<std::string> list;
    return list;
}

// ---- TCaCompSteelInfo -------------------------------------------------------------------

void TCaCompSteelInfo::Reset() { *this = TCaCompSteelInfo(); }

void TCaCompSteelInfo::Parse(std::string_view Value, std::vector<std::int32_t>& RowCounts)
{
    Text = Value;
    Grade.clear();
    Diameter = 0;
    Count = 0;
    ErrorKind = 0;
    ParseItem(Value, RowCounts);
}

void TCaCompSteelInfo::ParseItem(std::string_view Value, std::vector<std::int32_t>& RowCounts)
{
    // HasError starts as true in a fresh group and stays so here, which is how the list's Parse
    // recognises an empty item.
    if (Value.empty())
        return;
    const std::vector<std::string> words = SplitItems(TrimText(Value), ' ');
    if (words.empty())
        return;
    HasError = false;
    try {
        const bool rows = std::any_of(words.begin(), words.end(),
                                      [](const std::string& p) { return p.find('/') != std::string::npos; });
        if (rows)
            ParseRows(words.front(), RowCounts);
        else
            ParseGroup(words.front());
    } catch (const std::exception&) {
        // ErrorKind is not set here, unlike for the bad numbers in ParseGroup, and the list's
        // Parse gives up at once on an error of kind 0.
        HasError = true;
    }
}

// Scans once from left to right, and the place of a number decides its meaning. "2C25(-2)" gives
// Count 2, Grade "C", Diameter 25 and ParenNumber -2.
void TCaCompSteelInfo::ParseGroup(std::string_view Value)
{
    std::size_t i = 0;
    const auto runOf = [&](auto accepts) {
        const std::size_t start = i;
        while (i < Value.size() && accepts(Value[i]))
            ++i;
        return Value.substr(start, i - start);
    };
    while (i < Value.size()) {
        const char c = Value[i];
        if (c == '(') {
            ++i;
            const std::string_view number = runOf([](char x) { return x != ')'; });
            HasError = !kvld::TryStrToInt(number, ParenNumber);
            if (HasError)
                ErrorKind = 2;
        } else if (c == '*') {
            Starred = true;
            ++i;
        } else if (IsDigit(c) && Grade.empty()) {
            HasError = !kvld::TryStrToInt(runOf(IsDigit), Count);
            if (HasError)
                ErrorKind = 2;
        } else if (IsDigit(c)) {
            HasError = !kvld::TryStrToFloat(runOf([](char x) { return IsDigit(x) || x == '.'; }), Diameter);
            if (HasError)
                ErrorKind = 1;
        } else if (IsUpper(c)) {
            Grade = runOf(IsUpper);
        } else {
            // Skips characters without a meaning, among them the ")" before which the parenthesis
            // run stopped; without this step the loop would not end.
            ++i;
        }
    }
}

void TCaCompSteelInfo::ParseRows(std::string_view Value, std::vector<std::int32_t>& RowCounts)
{
    const std::vector<std::string> rows = SplitItems(Value, '/');
    // The "/" may have stood in a later word than the one passed in. Then there is one row, whose
    // anchor value is kept for row 0 and whose count is not taken.
    if (rows.size() == 1) {
        if (rows.front().find('-') != std::string::npos)
            RowAnchorList().push_back("0=" + AnchorValue(rows.front()));
        return;
    }
    // Makes room so that row i can be written below without a check; a longer vector is not cut.
    if (rows.size() > RowCounts.size())
        RowCounts.resize(rows.size(), 0);
    // A row count that is no whole number is named to the user in Chinese.
    const auto toInt = [](std::string_view Text) {
        std::int32_t value = 0;
        if (!kvld::TryStrToInt(Text, value))
            throw kvld::EConvertError("“" + std::string(Text) + "”不是整数");
        return value;
    };
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::string_view row = TrimText(rows[i]);
        // The try is inside the loop, so a bad row is reported and the remaining rows are still
        // read.
        try {
            if (row.find('-') == std::string_view::npos) {
                RowCounts[i] = kvld::StrToIntDef(row, 0);
                continue;
            }
            const std::string value = AnchorValue(row);
            const auto open = row.find('(');
            // "(-2)/4" stores -2 for row 0, and AssignRows later takes the absolute value: two
            // bars, both unanchored. "4(-2)/2" stores 4 for row 0, of which two are unanchored.
            if (open == 0)
                RowCounts[i] = toInt(value);
            else if (open != std::string_view::npos)
                RowCounts[i] = toInt(row.substr(0, open));
            RowAnchorList().push_back(std::to_string(i) + "=" + value);
        } catch (const kvld::EConvertError& error) {
            kvld::ShowError(std::string("排数解析错误：") + error.what());
        }
    }
}

// GroupIndex, ParenNumber, Leading, Anchored and ErrorKind are not copied. The expansion in the
// list's Parse sets the ones it needs itself, while the list's Assign leaves them at their
// defaults.
bool TCaCompSteelInfo::Assign(const TCaCompSteelInfo& Source)
{
    KindTag = Source.KindTag;
    Count = Source.Count;
    Diameter = Source.Diameter;
    Grade = Source.Grade;
    Text = Source.Text;
    Matched = Source.Matched;
    HasError = Source.HasError;
    Starred = Source.Starred;
    Row = Source.Row;
    return true;
}

// ---- TCaCompSteelInfoList ---------------------------------------------------------------

TCaCompSteelInfo* TCaCompSteelInfoList::Items(int Index) const
{
    return Index >= 0 && Index < Count() ? FItems[static_cast<std::size_t>(Index)].get() : nullptr;
}

std::string TCaCompSteelInfoList::Normalize(std::string_view Text)
{
    const std::vector<std::string> items = SplitItems(Text, '/');
    if (items.size() < 2)
        return std::string(Text);
    std::string second = items[1];
    // Takes the parentheses off an item such as "(-2)", so that the test below sees the integer
    // -2.
    if (const auto open = second.find('('); open != std::string::npos)
        second = second.substr(open + 1, second.size() >= 2 ? second.size() - 2 : 0);
    // An integer in the first or second place means a row split such as "2/4", which is left
    // unchanged for ParseRows.
    if (IsInteger(items[0]) || IsInteger(second))
        return std::string(Text);
    RowCounts.assign(items.size(), 0);
    for (std::size_t i = 0; i < items.size(); ++i)
        for (const std::string& word : SplitItems(items[i], '+')) {
            TCaCompSteelInfo scratch;
            scratch.Parse(word, RowCounts);
            // Adds up the groups of a row: "2C25+2C22/2C20" gives the row counts 4 and 2 and
            // becomes "2C25+2C22+2C20".
            RowCounts[i] += scratch.Count;
        }
    std::string joined(Text);
    std::replace(joined.begin(), joined.end(), '/', '+');
    return joined;
}

bool TCaCompSteelInfoList::Parse(std::string_view Text, bool Expand, char Delimiter, bool Forward)
{
    if (Text.find('?') != std::string_view::npos || TrimText(Text).empty())
        return false;
    const std::string normalized = Normalize(Text);
    // A rewritten notation is joined by "+", whatever delimiter the caller named.
    if (normalized != Text)
        Delimiter = '+';
    const std::vector<std::string> items = SplitItems(normalized, Delimiter);
    // Anchor values left by an earlier notation would otherwise be applied to the rows of this
    // one.
    RowAnchorList().clear();
    GroupCount = static_cast<std::int32_t>(items.size());
    ForwardOrder = Forward;
    for (std::size_t n = 0; n < items.size(); ++n) {
        const std::size_t q = Forward ? n : items.size() - 1 - n;
        auto group = std::make_unique<TCaCompSteelInfo>();
        group->Parse(items[q], RowCounts);
        // The index is the item's place in the text, also when the items are read from the last.
        group->GroupIndex = static_cast<std::int32_t>(q);
        if (group->HasError) {
            if (items[q].empty() || group->ErrorKind == 0)
                return false;
            ErrorKind = group->ErrorKind;
            // A bad number ends the reading but not the call: the bars gathered so far still get
            // their rows, and the result is false through ErrorKind.
            break;
        }
        // An item without grade letters makes no entry. In "6C25 2/4" the blank separates two
        // items, and "2/4" has merely filled RowCounts.
        if (group->Grade.empty())
            continue;
        if (!Expand) {
            Add(std::move(group));
            continue;
        }
        const std::int32_t unanchored = std::abs(group->ParenNumber);
        for (std::int32_t k = 0; k < group->Count; ++k) {
            auto bar = std::make_unique<TCaCompSteelInfo>();
            bar->Assign(*group);
            bar->KindTag = KindTag;
            bar->Count = 1;
            bar->GroupIndex = group->GroupIndex;
            bar->ParenNumber = group->ParenNumber;
            // The first bars of the group are the unanchored ones: "4C25(-2)" gives two unanchored
            // bars and then two anchored ones.
            bar->Anchored = k >= unanchored;
            Add(std::move(bar));
        }
    }
    if (Expand)
        AssignRows();
    return ErrorKind == 0;
}

// Works on the whole list, so entries from an earlier Parse are dealt out again too. Anchored is
// cleared here but never set, which preserves what the number in parentheses decided.
void TCaCompSteelInfoList::AssignRows()
{
    const int count = Count();
    if (RowCounts.empty()) {
        std::int32_t unanchored = 0;
        if (RowAnchorList().size() == 1)
            unanchored = AnchorCountOf(0);
        // Five bars give three leading ones; for a single bar the result is 2, which the loop
        // bound makes harmless.
        const std::int32_t leading = LeadingCount(count);
        for (int i = 0; i < count; ++i) {
            TCaCompSteelInfo& bar = *FItems[static_cast<std::size_t>(i)];
            bar.Row = 0;
            bar.Leading = i < leading;
            if (i < unanchored)
                bar.Anchored = false;
        }
        return;
    }
    const int rows = static_cast<int>(RowCounts.size());
    int next = 0;
    for (int step = 0; step < rows; ++step) {
        // A backward parse has appended the last row's bars first, so the rows are walked from the
        // last as well. With counts 2 and 4, the first four bars then belong to the second row of
        // the text.
        const int q = ForwardOrder ? step : rows - 1 - step;
        const std::int32_t n = std::abs(RowCounts[static_cast<std::size_t>(q)]);
        const std::int32_t unanchored = AnchorCountOf(q);
        const std::int32_t leading = LeadingCount(n);
        // The counts may ask for more bars than the list holds, hence the second bound. Bars
        // beyond the sum of the counts are left as they are.
        for (std::int32_t k = 0; k < n && next < count; ++k, ++next) {
            TCaCompSteelInfo& bar = *FItems[static_cast<std::size_t>(next)];
            // Row numbers follow the reading order, so the row read first is 0 in both directions,
            // while Leading stays tied to the first row of the text.
            bar.Row = static_cast<std::uint8_t>(ForwardOrder ? q : rows - 1 - q);
            bar.Leading = q == 0 && k < leading;
            if (k < unanchored)
                bar.Anchored = false;
        }
    }
}

void TCaCompSteelInfoList::SortByDiameter(bool Descending)
{
    // Both directions compare strictly, as the sort requires, and bars of equal diameter keep
    // their order.
    std::stable_sort(FItems.begin(), FItems.end(), [Descending](const auto& a, const auto& b) {
        return Descending ? a->Diameter > b->Diameter : a->Diameter < b->Diameter;
    });
}

void TCaCompSteelInfoList::Clear()
{
    FItems.clear();
    RowCounts.clear();
}

bool TCaCompSteelInfoList::ClearMatched()
{
    for (const auto& item : FItems)
        item->Matched = false;
    return true;
}

// Pairs entries one to one: the Matched flags, cleared on both sides first, keep an entry from
// being used twice. They stay set afterwards for the caller. With 4C25 and 2C25 here and a single
// 2C25 in Other, the first entry is paired and the second is not.
template <class Combine> void TCaCompSteelInfoList::MatchWith(TCaCompSteelInfoList& Other, Combine combine)
{
    ClearMatched();
    Other.ClearMatched();
    for (const auto& a : FItems)
        for (const auto& b : Other.FItems)
            if (!a->Matched && !b->Matched && a->Grade == b->Grade && a->Diameter == b->Diameter && a->Row == b->Row) {
                combine(*a, *b);
                a->Matched = true;
                b->Matched = true;
            }
}

void TCaCompSteelInfoList::Subtract(TCaCompSteelInfoList& Other)
{
    // The count may fall below zero: 2 less 4 leaves -2.
    MatchWith(Other, [](TCaCompSteelInfo& a, const TCaCompSteelInfo& b) { a.Count -= b.Count; });
}

void TCaCompSteelInfoList::KeepCommon(TCaCompSteelInfoList& Other)
{
    MatchWith(Other, [](TCaCompSteelInfo& a, const TCaCompSteelInfo& b) { a.Count = std::min(a.Count, b.Count); });
    // The flags left by MatchWith tell which entries found no partner.
    for (const auto& a : FItems)
        if (!a->Matched)
            a->Count = 0;
}

// Other must be a different list, since Clear runs before the copying. RowCounts ends up empty,
// and GroupCount, ErrorKind and KindTag keep their own values.
bool TCaCompSteelInfoList::Assign(const TCaCompSteelInfoList& Other)
{
    Clear();
    for (const auto& item : Other.FItems) {
        auto copy = std::make_unique<TCaCompSteelInfo>();
        copy->Assign(*item);
        Add(std::move(copy));
    }
    return true;
}
