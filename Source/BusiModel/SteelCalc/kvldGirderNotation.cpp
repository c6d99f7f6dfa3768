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

} // namespace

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
                           std::string_view RangeText)
{
    if (!IsBarCountInRange(Count)) {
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

} // namespace kvld
