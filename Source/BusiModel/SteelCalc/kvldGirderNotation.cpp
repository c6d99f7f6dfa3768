#include "BusiModel/SteelCalc/kvldGirderNotation.h"

#include "BusiModel/Statistics/kvldRegexMatch.h"
#include "BusiModel/Steel/unCaCompSteelInfo.h"
#include "BusiModel/Steel/unCaSteelProportionList.h"
#include "Library/Text/kvldTextFunc.h"
#include "Platform/Core/kvldNumText.h"

#include <algorithm>
#include <cstdlib>

namespace kvld {

namespace {

std::vector<std::string> SplitAt(std::string_view Text, char Separator)
{
    std::vector<std::string> pieces;
    for (std::string_view piece : SplitKeepingEmptyParts(Text, Separator))
        pieces.emplace_back(piece);
    return pieces;
}


constexpr std::string_view kSingleGroup = R"(^(\d+([A-E]|([BCE]F))\d+(\.\d+)?)*((\(\-\d+\)))?$)";

// A piece after the first that reads as a row count: a whole number, or (not
// with WholeOnly) a parenthesis around one, such as (-2).
bool IsRowPiece(std::string_view Piece, bool WholeOnly)
{
    if (IsWholeNumber(Piece))
        return true;
    if (WholeOnly || Piece.size() < 2 || Piece.front() != '(')
        return false;
    std::int32_t value = 0;
    return TryStrToInt(Piece.substr(1, Piece.size() - 2), value);
}

// The pieces of a text cut at every "/" and at every run of blanks.
std::vector<std::string_view> SlashAndBlankPieces(std::string_view Text)
{
    std::vector<std::string_view> pieces;
    std::size_t begin = 0;
    for (std::size_t i = 0; i <= Text.size(); ++i) {
        if (i < Text.size() && Text[i] != '/' && Text[i] != ' ')
            continue;
        if (i > begin || (i < Text.size() && Text[i] == '/'))
            pieces.push_back(Text.substr(begin, i - begin));
        begin = i + 1;
    }
    return pieces;
}

// Every "/" made "+", then cut at each "+": groups without rows.
TGirderNotationParts SplitSlashGroups(std::string_view Text)
{
    std::string joined(Text);
    std::replace(joined.begin(), joined.end(), '/', '+');
    TGirderNotationParts parts;
    SplitTextToList(joined, "+", parts.Groups);
    return parts;
}

// A group of a through-bar notation: its parse, the unanchored bars in its
// parentheses, its count and diameter; adds its bars to Count.
bool CheckThroughGroup(std::string_view Group, std::string_view RangeText, std::int64_t MaxCount,
                       std::string& Message, std::int64_t& Count)
{
    TCaCompSteelInfoList list;
    if (!list.Parse(Group, false, '+', true)) {
        if (list.ErrorKind == 1)
            Message = kBadDiameterText;
        else if (list.ErrorKind == 2)
            Message = kBadCountText;
        return false;
    }
    const std::size_t open = Group.find('(');
    const std::size_t close = Group.find(')', open);
    const std::int32_t unanchored =
        open == std::string_view::npos
            ? 0
            : std::abs(StrToIntDef(Group.substr(open + 1, close == std::string_view::npos ? close : close - open - 1), 0));
    for (int i = 0; i < list.Count(); ++i) {
        const TCaCompSteelInfo& group = *list.Items(i);
        if (unanchored > group.Count) {
            Message = kUnanchoredOverCountText;
            return false;
        }
        if (!CheckCountAndDiameter(group.Count, FloatToStr(group.Diameter), Message, Count, RangeText, MaxCount))
            return false;
    }
    return true;
}

} // namespace

bool ValidateThroughNotation(std::string_view Text, bool WholeRowsOnly, std::string_view RangeText,
                             std::int64_t MaxCount, std::string& Message)
{
    TGirderNotationParts parts;
    const std::vector<std::string_view> pieces = SlashAndBlankPieces(Text);
    if (Text.find('/') == std::string_view::npos
        || std::all_of(pieces.begin() + (pieces.empty() ? 0 : 1), pieces.end(),
                       [&](std::string_view Piece) { return IsRowPiece(Piece, WholeRowsOnly); }))
        parts = SplitGroupsAndRows(Text, kSingleGroup, false);
    else
        parts = SplitSlashGroups(Text);
    std::int64_t sum = 0;
    for (const std::string& group : parts.Groups)
        if (!CheckThroughGroup(group, RangeText, MaxCount, Message, sum))
            return false;
    return CheckRowSum(parts.Rows, sum, false, Message);
}

TGirderNotationParts SplitGroupsAndRows(std::string_view Text, std::string_view SingleGroup, bool WholeLastRow)
{
    TGirderNotationParts parts;
    std::vector<std::string> pieces = SplitAt(Text, '+');
    std::string rest = std::move(pieces.back());
    pieces.pop_back();
    parts.Groups = std::move(pieces);
    if (TRegexMatch(SingleGroup).Matches(rest)) {
        parts.Groups.push_back(std::move(rest));
        return parts;
    }
    const std::size_t blank = rest.find(' ');
    // Support and erection notations: a rest without a blank (rows of groups)
    // adds no group, its pieces stand as rows.
    if (blank != std::string::npos || !WholeLastRow)
        parts.Groups.push_back(rest.substr(0, blank));
    if (blank == std::string::npos && !WholeLastRow)
        return parts;
    const std::string_view after =
        TrimText(blank == std::string::npos ? std::string_view(rest) : std::string_view(rest).substr(blank + 1));
    if (after.empty())
        return parts;
    parts.Rows = SplitAt(after, '/');
    if (WholeLastRow && !IsWholeNumber(parts.Rows.back()))
        parts.Rows.pop_back();
    return parts;
}

bool IsOrdinaryDiameter(std::string_view Diameter)
{
    const TCaSteelProportionList* weights = GetProjectSteelProportionList();
    return weights && weights->HasOrdinaryDiameter(Diameter);
}

bool IsWholeNumber(std::string_view Text)
{
    const std::string_view trimmed = TrimText(Text);
    return !trimmed.empty() && std::all_of(trimmed.begin(), trimmed.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::int32_t RowBarCount(std::string_view Row)
{
    const std::string_view row = TrimText(Row);
    if (!row.empty() && row.front() == '(') {
        const std::size_t close = row.rfind(')');
        const std::string_view inner = row.substr(1, close == std::string_view::npos || close < 1 ? row.size() - 1
                                                                                                    : close - 1);
        return std::abs(StrToIntDef(inner, 0));
    }
    return StrToIntDef(row.substr(0, row.find('(')), 0);
}

bool CheckRowSum(const std::vector<std::string>& Rows, std::int64_t Sum, bool WholeOnly, std::string& Message)
{
    if (Rows.size() < 2)
        return true;
    std::int64_t rows = 0;
    for (const std::string& row : Rows)
        if (!WholeOnly || IsWholeNumber(row))
            rows += RowBarCount(row);
    if (rows == Sum)
        return true;
    Message = kRowSumText;
    return false;
}

bool ValidateGroupsAndRows(std::string_view Text, TGroupCheck CheckGroup, std::string& Message)
{
    const TGirderNotationParts parts = SplitGroupsAndRows(Text, kPlainGroupPattern, true);
    std::int64_t sum = 0;
    for (const std::string& group : parts.Groups)
        if (!CheckGroup(group, Message, sum))
            return false;
    return CheckRowSum(parts.Rows, sum, true, Message);
}

bool CheckCountAndDiameter(std::int64_t Count, std::string_view Diameter, std::string& Message, std::int64_t& Sum,
                           std::string_view RangeText, std::int64_t MaxCount)
{
    if (Count < 1 || Count > MaxCount) {
        Message = RangeText;
        return false;
    }
    Sum += Count;
    if (!IsOrdinaryDiameter(Diameter)) {
        Message = kUnknownDiameterText;
        return false;
    }
    return true;
}

bool ParseBars(std::string_view Text, TCaCompSteelInfoList& List, bool RowsFromTop)
{
    return List.Parse(Text, true, '+', RowsFromTop);
}

TGradeSplit SplitAtGrade(std::string_view Text, std::string_view Letters)
{
    TGradeSplit split;
    for (char letter : Letters) {
        const std::size_t at = Text.find(letter);
        if (at == std::string_view::npos)
            continue;
        split.Count = Text.substr(0, at);
        split.Grade = std::string(1, letter);
        split.Diameter = Text.substr(at + 1);
        split.Found = true;
        break;
    }
    return split;
}

TSpacedNotation CutSpacedNotation(std::string_view Text)
{
    TSpacedNotation cut;
    const std::size_t letters = Text.size() > 1 && Text[1] >= '0' && Text[1] <= '9' ? 1 : 2;
    const std::size_t begin = std::min(letters, Text.size());
    const std::size_t at = Text.find('@', begin);
    cut.Diameter = Text.substr(begin, at == std::string_view::npos ? std::string_view::npos : at - begin);
    if (at == std::string_view::npos)
        return cut;
    cut.HasSpacings = true;
    const std::size_t open = Text.find('(', at);
    const std::string_view spacings = Text.substr(at + 1, open == std::string_view::npos ? std::string_view::npos
                                                                                         : open - at - 1);
    const std::size_t slash = spacings.find('/');
    cut.Dense = spacings.substr(0, slash);
    cut.Normal = slash == std::string_view::npos ? spacings : spacings.substr(slash + 1);
    if (open != std::string_view::npos && Text.size() > open + 1)
        cut.Legs = Text.substr(open + 1, Text.size() - open - 2);
    return cut;
}

} // namespace kvld
