/*
 * Picks a rule by column caption and tests the cell text against it. CheckCell is the entry and
 * passes the cell to one specialised check; the table kind matters only to the steel check. The
 * checks keep no state: they answer through the return value, Message and Value, and some rewrite
 * Value even when they refuse it. Bar notation is first brought into one spelling and then handed
 * to the project's steel checks.
 */
#include "BusiModel/CadTables/unCaCADSheetConfirmFormValidCheck.h"

#include "BusiModel/CadTables/unCaWorkSheet.h"
#include "BusiModel/Project/unCaParamValidCheck.h"
#include "BusiModel/Statistics/kvldRegexMatch.h"
#include "BusiModel/Statistics/unCaIndicatorConst.h"
#include "BusiModel/Steel/unCaBaseSteelAnalysis.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNumText.h"

#include <initializer_list>
#include <vector>

namespace {

// The checks below pick these by index, so the order must stay as it is.
constexpr const char* kMessages[] = {
    "不能为空！",
    "已存在, 请重新设定",
    "应为(0,5000]之间的整数，例如100或100/200",
    "应为[1,50]之间的整数",
    "应为(0,200000]之间的整数",
};

// A complete hoop notation without leg count.
constexpr std::string_view kHoopPattern
    = R"(^((\d+([A-E]|([BCE]F))\d+(\.\d+)?)|(([A-E]|([BCE]F))\d+(\.\d+)?@\d+(\/\d+)?))$)";

std::string Quoted(std::string_view Text) { return "‘" + std::string(Text) + "’"; }

bool OneOf(std::string_view Text, std::initializer_list<std::string_view> Texts)
{
    for (std::string_view t : Texts)
        if (Text == t)
            return true;
    return false;
}

std::string Trimmed(std::string_view Text)
{
    // Works on a copy because TrimIsNotEmpty changes its argument; its result is not needed here.
    std::string text(Text);
    TrimIsNotEmpty(text);
    return text;
}

// An integer within [Low, High] after trimming.
bool IsIntegerIn(std::string Text, int Low, int High)
{
    // Text is passed by value, so trimming it here does not touch the caller's string.
    if (!TrimIsInteger(Text))
        return false;
    std::int32_t value = 0;
    return kvld::TryStrToInt(Text, value) && value >= Low && value <= High;
}

// Empty pieces are kept: "100/" gives "100" and "", and empty text gives one empty piece. That is
// how a missing number next to a separator is noticed by the range tests.
std::vector<std::string> Pieces(std::string_view Text, char Separator)
{
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (std::size_t at = Text.find(Separator); at != std::string_view::npos; at = Text.find(Separator, start)) {
        pieces.emplace_back(Text.substr(start, at - start));
        start = at + 1;
    }
    pieces.emplace_back(Text.substr(start));
    return pieces;
}

} // namespace

bool kvld::SplitElevation(std::string_view Value, std::string& Start, std::string& End)
{
    // Only the first "~" splits. "3~6~9" gives "3" and "6~9", and CheckElevation then refuses the
    // second as no number. Without "~", Start and End are not written.
    const std::size_t at = Value.find('~');
    if (at == std::string_view::npos)
        return false;
    Start = Trimmed(Value.substr(0, at));
    End = Trimmed(Value.substr(at + 1));
    return true;
}

bool TCaCADSheetConfirmFormValidCheck::CheckNumber(const TCaWorkRowList& Rows, const TCaWorkRow* Row,
                                                   std::string& Message, std::string& Value, std::string_view Caption,
                                                   std::string_view PropName)
{
    // The caption is put in front and an error text is added on refusal. On success Message still
    // holds the caption, so the return value alone tells the result; the next three checks do the
    // same.
    Message = Quoted(Caption);
    TrimIsNotEmpty(Value);
    if (Value.empty()) {
        Message += kMessages[0];
        return false;
    }
    // Row 0 is left out of the comparison, and so is the edited row, found by its address, so that
    // a number does not clash with itself.
    for (int i = 1; i < Rows.GetCount(); ++i) {
        const TCaWorkRow* other = Rows.RowAt(i);
        if (other != Row && kvld::SameText(other->GetCellText(PropName), Value)) {
            Message = Quoted(Value) + kMessages[1];
            return false;
        }
    }
    return true;
}

bool TCaCADSheetConfirmFormValidCheck::CheckWallThickness(std::string& Message, std::string& Value)
{
    Message = Quoted("墙厚(mm)");
    TrimIsNotEmpty(Value);
    if (Value.empty()) {
        Message += kMessages[0];
        return false;
    }
    // Each piece must pass alone: "200/250" is taken, "200/" is not. Leading zeros are dropped for
    // the test only, so Value keeps them.
    for (const std::string& piece : Pieces(Value, '/'))
        if (!IsIntegerIn(RemoveLeadingZeros(piece), 1, 5000)) {
            Message += kMessages[2];
            return false;
        }
    return true;
}

bool TCaCADSheetConfirmFormValidCheck::CheckRowCount(std::string& Message, std::string& Value)
{
    Message = Quoted("排数");
    // A blank cell is allowed here, unlike the wall thickness and the section size.
    if (Trimmed(Value).empty() || IsIntegerIn(Value, 1, 50))
        return true;
    Message += kMessages[3];
    return false;
}

bool TCaCADSheetConfirmFormValidCheck::CheckSectionSize(std::string& Message, std::string& Value,
                                                        std::string_view Caption)
{
    Message = Quoted(Caption);
    if (Trimmed(Value).empty()) {
        Message += kMessages[0];
        return false;
    }
    // Value is rewritten before the range test, so it comes back trimmed and without leading zeros
    // even when refused.
    Value = RemoveLeadingZeros(Trimmed(Value));
    if (IsIntegerIn(Value, 1, 200000))
        return true;
    Message += kMessages[4];
    return false;
}

bool TCaCADSheetConfirmFormValidCheck::CheckElevation(std::string& Message, std::string& Value)
{
    std::string start;
    std::string end;
    double low = 0;
    double high = 0;
    // The order of the branches matters: low and high hold numbers only after both conversions
    // succeeded. Once low < high is known, one upper test on high and one lower test on low bound
    // the whole range. "-100~500" passes, "6~3" fails on order and "3~600" on the upper limit.
    if (Trimmed(Value).empty())
        Message = "标高不可为空！";
    else if (!kvld::SplitElevation(Value, start, end))
        Message = "标高格式有误，正确格式如：3~6";
    else if (start.empty())
        Message = "起始标高不可为空！";
    else if (end.empty())
        Message = "终止标高不可为空！";
    else if (!kvld::TryStrToFloat(start, low))
        Message = "起始标高数值不合法！";
    else if (!kvld::TryStrToFloat(end, high))
        Message = "终止标高数值不合法！";
    else if (low >= high)
        Message = "起始标高必须小于终止标高！";
    else if (high > 500)
        Message = "终止标高不能大于500.00";
    else if (low < -100)
        Message = "起始标高不能小于-100.00";
    else
        return true;
    return false;
}

bool TCaCADSheetConfirmFormValidCheck::CheckPillarSize(std::string& Message, std::string& Value)
{
    // Without "*" the text is a diameter, and a blank one is accepted. With "*" it must be two
    // sides.
    if (Value.find('*') == std::string::npos) {
        if (Trimmed(Value).empty())
            return true;
        if (!IsIntegerIn(Value, 100, 50000)) {
            Message = "直径请输入[100, 50000]之间的整数";
            return false;
        }
    } else {
        const std::vector<std::string> sides = Pieces(Value, '*');
        // "400*400*400" gives three pieces and the format message; "400*" gives two, of which the
        // empty one fails the range test.
        if (sides.size() != 2) {
            Message = "输入格式非法，正确格式如：400*400或200";
            return false;
        }
        if (!IsIntegerIn(sides[0], 100, 50000) || !IsIntegerIn(sides[1], 100, 50000)) {
            Message = "b、h边请输入[100, 50000]之间的整数";
            return false;
        }
    }
    // Only the outer blanks go, so "400 * 500" keeps those around the "*".
    Value = Trimmed(Value);
    return true;
}

bool TCaCADSheetConfirmFormValidCheck::CheckSteel(int Kind, std::string& Message, std::string& Value,
                                                  std::string_view Caption)
{
    if (Value.empty())
        return true;
    // Brings the spellings together before anything is matched: "a8-200" becomes "A8@200", and
    // full-width brackets become plain ones. The hoop pattern and the bracket search below rely on
    // this.
    Value = ReplaceChar(ReplaceChar(ReplaceChar(RemoveLeadingZeros(AsciiUpperCase(Value)), "-", "@"), "（", "("), "）",
                        ")");
    // A complete hoop text without legs gets two: "A8@200" becomes "A8@200(2)". Text that already
    // ends in a leg count does not match the whole pattern and stays unchanged. Pillars (kind 4)
    // are left out.
    if (Kind != 4 && Caption == "箍筋" && kvld::TRegexMatch(kHoopPattern).Matches(Value))
        Value += "(2)";
    std::string category;
    std::string subClass;
    // The table kind goes before the caption, because captions such as "箍筋" occur under more than
    // one category. If neither matches, both names stay empty and are passed on like that.
    if (Kind == 4) {
        category = "柱";
        subClass = "砼柱";
    } else if (Kind == 6) {
        category = "基础工程";
        subClass = "独立基础";
    } else if (OneOf(Caption, {"水平分布钢筋", "垂直分布钢筋", "墙身拉筋"})) {
        category = "墙";
        subClass = "砼墙";
    } else if (OneOf(Caption, {"全部纵筋", "上部纵筋", "下部纵筋", "箍筋", "侧面纵筋"})) {
        category = "梁";
        subClass = "连梁";
    }
    std::string kind = OneOf(Caption, {"全部纵筋", "上部纵筋", "下部纵筋"}) ? "通长筋" : std::string(Caption);
    // Replaces the general name chosen above when the bars belong to a pillar, and drops "*" from
    // the value before it is checked.
    if (Caption == "全部纵筋" && subClass == "砼柱") {
        kind = "纵筋";
        Value = ReplaceChar(Value, "*", "");
    }
    Message.clear();
    if (Caption != "肢数")
        return CheckSteelNotation(kvld::SteelAnalysisList(), category, subClass, Message, Value, kind);
    // For the leg count only the text in the first brackets is kept: "A8@100(4*4)" becomes "4*4".
    // Without a closing bracket everything after the opening one is taken.
    if (const std::size_t open = Value.find('('); open != std::string::npos) {
        const std::size_t close = Value.find(')', open + 1);
        Value = Value.substr(open + 1, close == std::string::npos ? std::string::npos : close - open - 1);
    }
    return GetParamValidCheck().CheckSteelParam(category, subClass, kind, Value, Message);
}

bool TCaCADSheetConfirmFormValidCheck::CheckCell(const TCaWorkRowList* Rows, const TCaWorkRow* Row, int Kind,
                                                 std::string& Message, std::string& Value, std::string_view Caption,
                                                 std::string_view PropName)
{
    // Without a row list no column is checked, not even those whose rules need no other rows.
    if (!Rows)
        return true;
    // Captions are compared exactly, units included; a caption that differs in any character falls
    // through to the final acceptance.
    if (OneOf(Caption, {"编号", "门窗编号"}))
        return CheckNumber(*Rows, Row, Message, Value, Caption, PropName);
    if (Caption == "墙厚(mm)")
        return CheckWallThickness(Message, Value);
    if (Caption == "排数")
        return CheckRowCount(Message, Value);
    if (OneOf(Caption, {"截面宽度(mm)", "截面高度(mm)"}))
        return CheckSectionSize(Message, Value, Caption);
    if (Caption == "标高(m)")
        return CheckElevation(Message, Value);
    if (Caption == "b*h(mm)/直径(mm)")
        return CheckPillarSize(Message, Value);
    if (OneOf(Caption, {"洞口宽(mm)", "洞口高(mm)"})) {
        Value = Trimmed(Value);
        return GetParamValidCheck().CheckRange(Value, true, 0, 200000, false, false, Message);
    }
    if (OneOf(Caption, {"水平分布钢筋", "垂直分布钢筋", "墙身拉筋", "全部纵筋", "上部纵筋", "下部纵筋", "箍筋",
                        "侧面纵筋", "角筋", "b边一侧中部筋", "h边一侧中部筋", "肢数", "横向受力筋", "纵向受力筋",
                        "短向加强筋", "顶部柱间钢筋"}))
        return CheckSteel(Kind, Message, Value, Caption);
    return true;
}
