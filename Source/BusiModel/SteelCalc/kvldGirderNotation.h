#pragma once
// The checks that the beam notation analysers share: a notation cut into its
// groups and rows, the count and diameter of a group, the sum of the rows,
// and the messages the user is told.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class TCaCompSteelInfoList;

namespace kvld {

inline constexpr std::string_view kBadDiameterText = "直径不合法，正确格式如4C20";
inline constexpr std::string_view kBadCountText = "根数不合法，正确格式如4C20";
inline constexpr std::string_view kUnanchoredOverCountText =
    "钢筋输入格式有误，有架立钢筋数量必须大于0并且小于总数量！";
inline constexpr std::string_view kCountRangeText = "钢筋根数范围为(0,1000]，正确格式如4C20";
inline constexpr std::string_view kUnknownDiameterText = "钢筋直径输入有误，正确的钢筋直径请查看钢筋比重设置表！";
inline constexpr std::string_view kRowSumText = "各排钢筋数之和与配筋信息中的钢筋数之和不相等！";

// The groups of a notation and the row counts written after it.
struct TGirderNotationParts {
    std::vector<std::string> Groups;
    std::vector<std::string> Rows;
};

// Groups are cut off at each "+"; when the rest is no single group (by the
// anchored pattern SingleGroup), its part up to the first blank is the last
// group and the text after the blank, cut at each "/", gives the rows. With
// WholeLastRow the last row piece counts only when it is a whole number, and
// a rest without a blank gives no group, only its "/" pieces as rows.
TGirderNotationParts SplitGroupsAndRows(std::string_view Text, std::string_view SingleGroup, bool WholeLastRow);

// A hoop or tie spacing lies in 1 to 5000.
inline bool IsSpacingInRange(std::int64_t Spacing) { return Spacing >= 1 && Spacing <= 5000; }
// A bar count of a group lies in 1 to 1000.
inline bool IsBarCountInRange(std::int64_t Count) { return Count >= 1 && Count <= 1000; }
// The diameter text is an ordinary-steel diameter of the open project's unit
// weight table; false without a project.
bool IsOrdinaryDiameter(std::string_view Diameter);
// The number a row stands for: "(-2)" two, "4" four, "2(-2)" two; 0 when it
// has none.
std::int32_t RowBarCount(std::string_view Row);
// The text is a whole number (digits only, after trimming).
bool IsWholeNumber(std::string_view Text);

// The rows add up to Sum when there are two rows or more; else the message.
// With WholeOnly only the rows that are whole numbers count.
bool CheckRowSum(const std::vector<std::string>& Rows, std::int64_t Sum, bool WholeOnly, std::string& Message);

// A through-bar notation: up to three groups joined by "+" with rows after a
// blank (4C20+2C22 4/2), or up to six rows of such groups cut at "/".
inline constexpr std::string_view kThroughBarPattern =
    R"(^(\d+([A-E]|([BCE]F))\d+(\.\d+)?(\+\d+([A-E]|([BCE]F))\d+(\.\d+)?){0,2}([ ]+\d+(\/\d+)+)?|\d+([A-E]|([BCE]F))\d+(\.\d+)?(\+\d+([A-E]|([BCE]F))\d+(\.\d+)?){0,2}(\/\d+([A-E]|([BCE]F))\d+(\.\d+)?(\+\d+([A-E]|([BCE]F))\d+(\.\d+)?){0,2}){0,5})$)";

// A single group with no rows or parentheses, such as 4C20.
inline constexpr std::string_view kPlainGroupPattern = R"(^\d+([A-E]|([BCE]F))\d+(\.\d+)?$)";
// Checks one group of a notation and adds its bars to Sum; false with Message.
using TGroupCheck = bool (*)(std::string_view Group, std::string& Message, std::int64_t& Sum);
// A notation of plain groups followed by rows: each group checked in turn,
// then the whole-number rows add up to the groups' bars.
bool ValidateGroupsAndRows(std::string_view Text, TGroupCheck CheckGroup, std::string& Message);
// A group's count (in 1 to 1000) and then its diameter (of the unit-weight
// table) checked; the count is added to Sum.
// RangeText is the message of a count out of range (above MaxCount).
bool CheckCountAndDiameter(std::int64_t Count, std::string_view Diameter, std::string& Message, std::int64_t& Sum,
                           std::string_view RangeText = kCountRangeText, std::int64_t MaxCount = 1000);

// The check of a through-bar notation: groups joined by "+" with rows after a
// blank (4C20+2C22 4/2), or rows of groups cut at "/" (4C20/2C22). A text
// with "/" reads as groups and rows when every piece after the first is a row
// count (with WholeRowsOnly: a whole number as written); each group's count
// lies in 1 to MaxCount (else RangeText) and its diameter in the unit-weight
// table; the rows add up to the groups' bars.
bool ValidateThroughNotation(std::string_view Text, bool WholeRowsOnly, std::string_view RangeText,
                             std::int64_t MaxCount, std::string& Message);

// The notation parsed one item per bar ("+" joins groups, rows in written order).
bool ParseBars(std::string_view Text, TCaCompSteelInfoList& List, bool RowsFromTop = true);

// The count, grade letter and diameter of a notation cut at the first of
// Letters found in it (searched letter by letter): "4C20" gives "4", "C", "20".
struct TGradeSplit {
    std::string Count;
    std::string Grade;
    std::string Diameter;
    bool Found = false;
};
TGradeSplit SplitAtGrade(std::string_view Text, std::string_view Letters);

// A hoop or tie notation cut into its parts: grade letters (one when the
// second character is a digit, else two), the diameter up to "@", the dense
// and normal spacing ("100/200", or one for both) up to "(", and the legs
// between "(" and the last character.
struct TSpacedNotation {
    std::string_view Diameter;
    std::string_view Dense;
    std::string_view Normal;
    std::string_view Legs;
    bool HasSpacings = false;
};
TSpacedNotation CutSpacedNotation(std::string_view Text);

// The text before the first Delimiter (all of it without one).
inline std::string_view TextBefore(std::string_view Text, char Delimiter) { return Text.substr(0, Text.find(Delimiter)); }
// The text after the first Delimiter (empty without one).
inline std::string_view TextAfter(std::string_view Text, char Delimiter)
{
    const auto at = Text.find(Delimiter);
    return at == std::string_view::npos ? std::string_view{} : Text.substr(at + 1);
}

} // namespace kvld
