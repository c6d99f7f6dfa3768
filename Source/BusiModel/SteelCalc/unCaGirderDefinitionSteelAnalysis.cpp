/*
 * Turns one written bar notation of a beam definition into items of a steel list. In each class
 * ApplyToSteelList casts the target list, tests the text against the class's pattern, cuts it at
 * the blank, '+', '/' or brackets, and files every group or row as an item of its own. The two-row
 * forms share one ApplyToSteelList and differ in pattern, CutRows and FirstCode. The cuts rely on
 * the shape the pattern has proved, so IsMatch has to stay ahead of them. Where several items
 * share a code, the first takes it plain and the later ones a unique form of it.
 */
#include "BusiModel/SteelCalc/unCaGirderDefinitionSteelAnalysis.h"

#include "BusiModel/Steel/kvldGirderText.h"
#include "BusiModel/Steel/unCaBaseSteel.h"
#include "BusiModel/Steel/unCaCompSteelInfo.h"
#include "BusiModel/Steel/unCaCompSteelList.h"
#include "BusiModel/SteelCalc/kvldGirderDefinitionItem.h"
#include "BusiModel/SteelCalc/kvldGirderNotation.h"
#include "BusiModel/SteelCalc/kvldGirderSpanRules.h"
#include "Platform/Core/kvldNumText.h"

#include <string>

namespace {

constexpr std::string_view kBottomThrough = "下部通长筋";
constexpr std::string_view kLongBarFormula = "[构件!梁长]*1000-[bhc]";
constexpr std::string_view kBeamLength = "[构件!梁长]*1000";

// A grade is one letter from A to E or one of BF, CF and EF, so 6C25 4/2 and 6CF25 4/2 both match.
// The single blank is required because the group is cut from its rows there.
constexpr std::string_view kTwoRowsPattern = R"(^\d+([A-E]|([BCE]F))\d+[\.\d+]*[ ]\d+\/\d+$)";
constexpr std::string_view kUnanchoredSecondPattern = R"(^\d+([A-E]|([BCE]F))\d+[\.\d+]*[ ]\d+\/\(\-\d+\)$)";
constexpr std::string_view kUnanchoredFirstPattern = R"(^\d+([A-E]|([BCE]F))\d+[\.\d+]*[ ]\(\-\d+\)\/\d+$)";
constexpr std::string_view kTwoGroupsPattern = R"(^\d+([A-E]|([BCE]F))\d+[\.\d+]*\+\d+([A-E]|([BCE]F))\d+[\.\d+]*$)";
constexpr std::string_view kTwoGroupsOverRowPattern =
    R"(^\d+([A-E]|([BCE]F))\d+[\.\d+]*\+\d+([A-E]|([BCE]F))\d+[\.\d+]*\(\-\d+\)\/\d+([A-E]|([BCE]F))\d+[\.\d+]*$)";
constexpr std::string_view kErectionPattern =
    R"(^\d+([A-E]|([BCE]F))\d+[\.\d+]*\+\(\d+([A-E]|([BCE]F))\d+[\.\d+]*\)$)";

// Count, grade letters and diameter of one group such as 4C20.
struct TGroupBars {
    std::string Count;
    std::string Grade;
    std::string Diameter;

    // 4C20 gives the count 4, the grade C and the diameter 20, each as text. The count goes
    // through a number and back, which gives the plain form that the row sum is compared with.
    explicit TGroupBars(std::string_view Group)
    {
        TCaCompSteelInfo info;
        info.ParseGroup(Group);
        Count = std::to_string(info.Count);
        Grade = info.Grade;
        Diameter = kvld::FloatToStr(info.Diameter);
    }
    // One row of a group: 6C25 with a RowCount of 4 becomes 4C25. The count is taken as written;
    // the caller has to have checked it against the group.
    TGroupBars(const TGroupBars& Group, std::string_view RowCount)
        : Count(RowCount), Grade(Group.Grade), Diameter(Group.Diameter)
    {
    }
    kvld::TGirderDefinitionBars View() const { return {Count, Grade, Diameter}; }
};

// Null for a null pointer as well as for an object of another class, so one test in the caller
// covers both.
TCaBaseSteelList* DefinitionList(TObject* Items) { return dynamic_cast<TCaBaseSteelList*>(Items); }

// A long-bar item under Code, or under Code made unique when Unique.
bool FillLongBars(TCaBaseSteelList& List, std::string_view Code, bool Unique, const TGroupBars& Bars)
{
    // A further item of the same notation needs a code of its own, or it would share the code of
    // the item filled before it.
    const std::string code = Unique ? List.MakeUniqueCode(Code) : std::string(Code);
    return kvld::FillGirderDefinitionItem(&List, code, Bars.View(), kLongBarFormula, false);
}

// The part between Open and the first Close after it; empty without them.
std::string_view Between(std::string_view Text, std::string_view Open, char Close)
{
    const auto start = Text.find(Open);
    if (start == std::string_view::npos)
        return {};
    // The cut starts behind the whole of Open. With "(-" as Open, 4/(-2) gives 2 and not -2, which
    // lets the row counts be added up as positive numbers.
    const auto from = start + Open.size();
    const auto end = Text.find(Close, from);
    return end == std::string_view::npos ? Text.substr(from) : Text.substr(from, end - from);
}


// A setting of the project with every "Ln" as the beam's length.
std::string SpanSetting(std::string_view Code)
{
    // The name is replaced as text and nothing is calculated: a setting of Ln/3 becomes
    // [构件!梁长]*1000/3 and stays an expression.
    return kvld::ReplaceAllText(kvld::CalcSettingByCode(Code), "Ln", kBeamLength);
}

} // namespace

// ---- two rows of one group ----

TCaGirderSteelAnalysis8::TCaGirderSteelAnalysis8(std::string_view SubClass)
    : TCaGirderSteelAnalysis8(SubClass, "", kTwoRowsPattern)
{
}

TCaGirderSteelAnalysis8::TCaGirderSteelAnalysis8(std::string_view SubClass, std::string_view SteelKind,
                                                 std::string_view Pattern)
    : TCaBaseSteelAnalysis("梁", SubClass, SteelKind, Pattern)
{
}

bool TCaGirderSteelAnalysis8::CutRows(std::string_view Rows, std::string_view& First, std::string_view& Second) const
{
    First = kvld::TextBefore(Rows, '/');
    Second = kvld::TextAfter(Rows, '/');
    return !First.empty() && !Second.empty();
}

bool TCaGirderSteelAnalysis8::ApplyToSteelList(std::string_view Code, std::string_view Text, TObject* Items)
{
    TCaBaseSteelList* list = DefinitionList(Items);
    if (!list || !IsMatch(Text))
        return false;
    const TGroupBars group(kvld::TextBefore(Text, ' '));
    std::string_view first;
    std::string_view second;
    if (!CutRows(kvld::TextAfter(Text, ' '), first, second))
        return false;
    const auto firstCount = kvld::StrToIntDef(first, -1);
    const auto secondCount = kvld::StrToIntDef(second, -1);
    // The rows have to add up to the group: 6C25 4/2 passes with 4+2=6, while 6C25 4/3 is refused.
    // The -1 default catches a count that can't be converted. All this comes before the first
    // fill, so a refused text leaves the list as it was.
    if (firstCount < 0 || secondCount < 0 || std::to_string(firstCount + secondCount) != group.Count)
        return false;
    const std::string_view code = FirstCode(Code);
    // The && keeps the order: the first row takes the plain code before a unique one is made for
    // the second, and a failed first fill stops the second.
    return FillLongBars(*list, code, false, TGroupBars(group, first))
           && FillLongBars(*list, code, true, TGroupBars(group, second));
}

TCaGirderSteelAnalysis11::TCaGirderSteelAnalysis11(std::string_view SubClass)
    : TCaGirderSteelAnalysis11(SubClass, kUnanchoredSecondPattern)
{
}

TCaGirderSteelAnalysis11::TCaGirderSteelAnalysis11(std::string_view SubClass, std::string_view Pattern)
    : TCaGirderSteelAnalysis8(SubClass, kBottomThrough, Pattern)
{
}

// 4/(-2) gives 4 and 2. The minus only marks the row and must not reach the counts, or the sum
// check in ApplyToSteelList would fail.
bool TCaGirderSteelAnalysis11::CutRows(std::string_view Rows, std::string_view& First, std::string_view& Second) const
{
    First = kvld::TextBefore(Rows, '/');
    Second = Between(Rows, "(-", ')');
    return !First.empty() && !Second.empty();
}

// The caller's code is dropped: both rows go under the bottom through bars whatever parameter the
// text came from. TCaGirderSteelAnalysis12 inherits this.
std::string_view TCaGirderSteelAnalysis11::FirstCode(std::string_view) const { return kBottomThrough; }

TCaGirderSteelAnalysis12::TCaGirderSteelAnalysis12(std::string_view SubClass)
    : TCaGirderSteelAnalysis11(SubClass, kUnanchoredFirstPattern)
{
}

// (-2)/4 gives 2 and 4, so here the marked row is the one that gets the plain code.
bool TCaGirderSteelAnalysis12::CutRows(std::string_view Rows, std::string_view& First, std::string_view& Second) const
{
    First = Between(Rows, "(-", ')');
    Second = kvld::TextAfter(Rows, '/');
    return !First.empty() && !Second.empty();
}

// ---- groups ----

TCaGirderSteelAnalysis9::TCaGirderSteelAnalysis9(std::string_view SubClass)
    : TCaBaseSteelAnalysis("梁", SubClass, "", kTwoGroupsPattern)
{
}

bool TCaGirderSteelAnalysis9::ApplyToSteelList(std::string_view Code, std::string_view Text, TObject* Items)
{
    TCaBaseSteelList* list = DefinitionList(Items);
    if (!list || !IsMatch(Text))
        return false;
    // Each group brings its own count, grade and diameter, so there is no total to check as there
    // is for rows: 2C25+2C22 simply gives 2C25 and 2C22.
    return FillLongBars(*list, Code, false, TGroupBars(kvld::TextBefore(Text, '+')))
           && FillLongBars(*list, Code, true, TGroupBars(kvld::TextAfter(Text, '+')));
}

TCaGirderSteelAnalysis13::TCaGirderSteelAnalysis13(std::string_view SubClass)
    : TCaBaseSteelAnalysis("梁", SubClass, kBottomThrough, kTwoGroupsOverRowPattern)
{
}

bool TCaGirderSteelAnalysis13::ApplyToSteelList(std::string_view, std::string_view Text, TObject* Items)
{
    TCaBaseSteelList* list = DefinitionList(Items);
    if (!list || !IsMatch(Text))
        return false;
    // 2C25+2C22(-2)/4C25 is cut at '/' first, leaving 2C25+2C22(-2) as the first row. Its groups
    // are 2C25 and, cut off at the bracket, 2C22; the text after '/' gives 4C25.
    const std::string_view firstRow = kvld::TextBefore(Text, '/');
    return FillLongBars(*list, kBottomThrough, false, TGroupBars(kvld::TextBefore(firstRow, '+')))
           && FillLongBars(*list, kBottomThrough, true, TGroupBars(kvld::TextBefore(kvld::TextAfter(firstRow, '+'), '(')))
           && FillLongBars(*list, kBottomThrough, true, TGroupBars(kvld::TextAfter(Text, '/')));
}

// ---- top bars with erection bars ----

TCaGirderSteelAnalysis7::TCaGirderSteelAnalysis7(std::string_view SubClass)
    : TCaBaseSteelAnalysis("梁", SubClass, "", kErectionPattern)
{
}

bool TCaGirderSteelAnalysis7::ApplyToSteelList(std::string_view Code, std::string_view Text, TObject* Items)
{
    TCaBaseSteelList* list = DefinitionList(Items);
    if (!list || !IsMatch(Text))
        return false;
    const TGroupBars top(kvld::TextBefore(Text, '+'));
    const std::string_view rest = kvld::TextAfter(Text, '+');
    // Drops the first and the last character, turning (2A12) into 2A12. The pattern guarantees
    // both brackets, so the length less 2 can't go below zero.
    const TGroupBars erection(rest.substr(1, rest.size() - 2));
    if (!kvld::FillGirderDefinitionItem(list, Code, top.View(), kvld::kBeamLengthFormula, false))
        return false;

    // The top bars are already in the list here, so a false from this point on doesn't mean an
    // unchanged list.
    TCaBaseSteel* item = kvld::AddGirderDefinitionBars(list, "架立筋", erection.View(), "0001");
    if (!item)
        return false;
    auto& params = item->GetSteelParamList();
    params.SetParam("Connect", SpanSetting("上部非通长筋与架立钢筋的搭接长度"));
    params.SetParam("SL", SpanSetting("上部第一排非通长筋伸入跨内的长度"));
    // The bar spans what the top bars leave free and laps them at both ends. With a beam length of
    // 6, a Connect of 150 and an SL of 2000 it is 150-2000+6000+150-2000 = 2300. The names in
    // brackets must match the parameters set above.
    item->SetSteelFormula("[Connect]-[SL]+" + std::string(kBeamLength) + "+[Connect]-[SL]");
    return true;
}
