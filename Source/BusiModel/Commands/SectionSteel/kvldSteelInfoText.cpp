/*
 * Checks steel texts typed by the user and splits them into grade, diameter and spacings.
 * CheckSteelInfo normalises the text and passes it to the hoop or the long-bar check, which first
 * matches the whole text against a pattern, then parses it and tests the numbers, returning the
 * message of the first test that fails. The two parse functions refuse very little themselves, so
 * a caller that needs valid values has to check first.
 */
#include "BusiModel/Commands/SectionSteel/kvldSteelInfoText.h"

#include "BusiModel/Statistics/kvldRegexMatch.h"
#include "BusiModel/Steel/unCaCompSteelInfo.h"
#include "BusiModel/Steel/unCaSteelProportionList.h"
#include "Platform/Core/kvldNumText.h"

#include <cctype>

namespace kvld {

namespace {

// The count is required and the grade is one letter A to E, or B, C or E followed by F:
// "2C20+2CF22" matches, "C20" does not.
constexpr std::string_view kLongPattern =
    R"(^\d+([A-E]|([BCE]F))\d+(\.\d+)?(\+\d+([A-E]|([BCE]F))\d+(\.\d+)?)*$)";
// No count here, and spacings are whole digits without a decimal point.
constexpr std::string_view kHoopPattern = R"(^([A-E]|([BCE]F))\d+(\.\d+)?@\d+(\/\d+)?$)";
constexpr double kMaxSpacing = 5000;

std::string Trimmed(std::string_view Text)
{
    std::size_t from = 0;
    std::size_t to = Text.size();
    while (from < to && static_cast<unsigned char>(Text[from]) <= ' ')
        ++from;
    while (to > from && static_cast<unsigned char>(Text[to - 1]) <= ' ')
        --to;
    return std::string(Text.substr(from, to - from));
}

// Text that is no number also gives 0, which CheckHoop then refuses as out of range.
double SpacingOf(std::string_view Text) { return StrToFloatDef(Text.empty() ? "0" : Text, 0); }

bool HasDiameter(const TCaSteelProportionList* Weights, std::string_view Diameter)
{
    return Weights && Weights->HasOrdinaryDiameter(Diameter);
}

std::string CheckHoop(std::string_view Text, const TCaSteelProportionList* Weights)
{
    static const TRegexMatch pattern(kHoopPattern);
    if (!pattern.Matches(Text))
        return "箍筋信息格式输入有误，正确格式如A10@100/200";
    TSteelInfoValues values;
    // The result needs no test: a text that matched the pattern has its "@" and more than two
    // characters.
    ParseHoopSteelInfo(Text, values);
    if (values.DenseSpacing <= 0 || values.DenseSpacing > kMaxSpacing)
        return "箍筋加密区间距范围为(0,5000]，正确格式如A10@100/200";
    if (values.NormalSpacing <= 0 || values.NormalSpacing > kMaxSpacing)
        return "箍筋非加密区间距范围为(0,5000]，正确格式如A10@100/200";
    // The table is asked by text, so the number is written back first; "10.0" and "10" are thus
    // looked up alike.
    if (!HasDiameter(Weights, FloatToStr(values.Diameter)))
        return "箍筋直径输入有误，正确的钢筋直径请查看钢筋比重设置表！";
    // Equal spacings pass, as they must: "A10@100" without "/" yields 100 for both.
    if (values.NormalSpacing < values.DenseSpacing)
        return "箍筋加密间距应小于非加密间距，正确格式如A10@100/200";
    return {};
}

std::string CheckLong(std::string_view Text, const TCaSteelProportionList* Weights)
{
    static const TRegexMatch pattern(kLongPattern);
    if (!pattern.Matches(Text))
        return "钢筋信息格式输入有误，正确格式如4C20、2C20+2C22";
    TCaCompSteelInfoList groups;
    groups.Parse(Text, false, '+', true);
    // One unknown diameter in any group refuses the whole text.
    for (int i = 0; i < groups.Count(); ++i)
        if (!HasDiameter(Weights, FloatToStr(groups.Items(i)->Diameter)))
            return "钢筋直径输入有误，正确的钢筋直径请查看钢筋比重设置表！";
    return {};
}

} // namespace

std::string NormalizeSteelInfo(std::string_view Text)
{
    std::string result;
    result.reserve(Text.size());
    for (const char c : Text)
        if (c != '*')
            result.push_back(c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c);
    return result;
}

char FilterSteelInfoKey(char Key, bool HoopCommand)
{
    if (Key >= 'a' && Key <= 'z')
        return static_cast<char>(Key - 'a' + 'A');
    if (Key == '*')
        return 0;
    // Lets "A10-100" be typed for "A10@100".
    if (Key == '-' && HoopCommand)
        return '@';
    return Key;
}

std::string CheckSteelInfo(std::string_view Text, bool HoopCommand, const TCaSteelProportionList* Weights)
{
    const std::string text = NormalizeSteelInfo(Text);
    return HoopCommand ? CheckHoop(text, Weights) : CheckLong(text, Weights);
}

bool ParseLongSteelInfo(std::string_view Text, TSteelInfoValues& Values)
{
    TCaCompSteelInfoList groups;
    groups.Parse(NormalizeSteelInfo(Text), false, '+', true);
    if (groups.Count() == 0)
        return false;
    // Later groups are ignored, and the spacings in Values keep what they held.
    Values.Grade = groups.Items(0)->Grade;
    Values.Diameter = groups.Items(0)->Diameter;
    return true;
}

bool ParseHoopSteelInfo(std::string_view Text, TSteelInfoValues& Values)
{
    const std::string text = Trimmed(Text);
    const std::size_t at = text.find('@');
    if (at == std::string::npos || text.size() < 2)
        return false;
    // The second character tells the grade's length: a digit in "A10@100" means one letter, the F
    // in "CF10@100" means two.
    const bool oneLetter = std::isdigit(static_cast<unsigned char>(text[1])) != 0;
    const std::size_t gradeLength = oneLetter ? 1 : 2;
    Values.Grade = text.substr(0, gradeLength);
    // For "CF10@100" the "@" is at 4 and the grade takes 2, leaving "10". The comparison also
    // keeps the unsigned subtraction from wrapping when no diameter stands before the "@".
    Values.Diameter = at > gradeLength ? StrToFloatDef(text.substr(gradeLength, at - gradeLength), 0) : 0;
    const std::string spacings = text.substr(at + 1);
    const std::size_t slash = spacings.find('/');
    if (slash == std::string::npos) {
        Values.DenseSpacing = SpacingOf(spacings);
        Values.NormalSpacing = Values.DenseSpacing;
    } else {
        // "100/200" gives 100 and 200; "100/" gives 100 and 0.
        Values.DenseSpacing = SpacingOf(std::string_view(spacings).substr(0, slash));
        Values.NormalSpacing = SpacingOf(std::string_view(spacings).substr(slash + 1));
    }
    return true;
}

} // namespace kvld
