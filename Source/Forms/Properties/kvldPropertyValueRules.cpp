#include "Forms/Properties/kvldPropertyValueRules.h"

#include "Forms/Properties/kvldPropEditorLists.h"

#include "BusiModel/Params/unCaCompParam.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Params/unCaDigitizerParam.h"
#include "BusiModel/Project/unCaParamValidCheck.h"
#include "BusiModel/SectionShapes/unCaBaseSteelParameterizeShape.h"
#include "BusiModel/Steel/unCaCompSteelParamList.h"
#include "Library/Text/kvldTextFunc.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Core/kvldVariant.h"
#include "Library/Rules/unOption.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNumText.h"

#include <algorithm>
#include <cctype>

namespace kvld {

bool IsIntegerText(std::string_view Text, long Low, long High)
{
    if (Text.empty() || Text.size() > 9)
        return false;
    for (char c : Text)
        if (!std::isdigit(static_cast<unsigned char>(c)))
            return false;
    const long value = std::stol(std::string(Text));
    return value >= Low && value <= High;
}

bool RealIn(std::string& Text, double Low, double High, bool LowOpen)
{
    double value = 0;
    if (!TryStrToFloat(Text, value))
        return false;
    if (value > High + 0.0001 || (LowOpen ? value <= Low : value < Low - 0.0001))
        return false;
    Text = FloatToStr(value);
    return true;
}

namespace {

// "", 1..500, or 0..500 followed by one "A" or "B" at the end.
bool IsSpanCount(std::string_view Text)
{
    if (Text.empty())
        return true;
    if (IsIntegerText(Text, 1, 500))
        return true;
    const char side = Text.back();
    return (side == 'A' || side == 'B') && IsIntegerText(Text.substr(0, Text.size() - 1), 0, 500);
}

std::string Upper(std::string Text)
{
    for (char& c : Text)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return Text;
}

constexpr const char* kRowsMessage =
    "请输入左标注排数/右标注排数，如1/1，输入一个数字时，表示左右相同，数字范围[0,1000]!";

struct TRangeRule {
    std::string_view Code;
    double Low;
    double High;
    bool Integer;
};
constexpr TRangeRule kRanges[] = {
    {"砖胎膜厚度", 0, 5000, false}, {"夯实系数", 0, 1, false},      {"工作面宽", 0, 3000, false},
    {"挡板厚度", 0, 200000, false}, {"放坡系数", 0, 1, false},      {"单边搁置长度", 0, 3000, true},
};

std::vector<std::string_view> Split(std::string_view Texts, char Separator = '|')
{
    std::vector<std::string_view> parts;
    while (!Texts.empty()) {
        const std::size_t bar = Texts.find(Separator);
        parts.push_back(Texts.substr(0, bar));
        if (bar == std::string_view::npos)
            break;
        Texts.remove_prefix(bar + 1);
    }
    return parts;
}

bool Has(const std::vector<std::string_view>& Texts, std::string_view Text)
{
    return std::find(Texts.begin(), Texts.end(), Text) != Texts.end();
}

} // namespace

namespace {

struct TBar {
    std::string Grade;
    std::string Diameter;
};

// "4C25+2C22": each group a count (1 when none), grade letters and a diameter,
// expanded into single bars Times over.
void AppendBars(std::string_view Notation, int Times, std::vector<TBar>& Bars)
{
    for (std::string_view group : Split(Notation, '+')) {
        std::size_t at = 0;
        while (at < group.size() && std::isdigit(static_cast<unsigned char>(group[at])))
            ++at;
        const int count = at > 0 && at <= 4 ? std::stoi(std::string(group.substr(0, at))) : 1;
        std::size_t letters = at;
        while (letters < group.size() && std::isalpha(static_cast<unsigned char>(group[letters])))
            ++letters;
        TBar bar{std::string(group.substr(at, letters - at)), std::string(group.substr(letters))};
        if (bar.Grade.empty() || bar.Diameter.empty())
            continue;
        for (int i = 0; i < count * Times; ++i)
            Bars.push_back(bar);
    }
}

} // namespace

std::string MergeSectionBars(std::string_view Corner, std::string_view BSide, std::string_view HSide)
{
    std::vector<TBar> bars;
    AppendBars(Corner, 1, bars);
    AppendBars(BSide, 2, bars);
    AppendBars(HSide, 2, bars);
    std::string text;
    for (std::size_t i = 0; i < bars.size();) {
        std::size_t run = i;
        while (run < bars.size() && bars[run].Grade == bars[i].Grade && bars[run].Diameter == bars[i].Diameter)
            ++run;
        if (!text.empty())
            text += '+';
        text += std::to_string(run - i) + bars[i].Grade + bars[i].Diameter;
        i = run;
    }
    return text;
}

bool HasLimbCoupling(std::string_view Category, std::string_view SubClass)
{
    return ((Category == "梁" || Category == "墙") && !IsOneOf(SubClass, {"端柱", "暗柱"})) ||
           IsOneOf(SubClass, {"基础梁", "桩承台", "压顶"});
}

bool NamesRingBeamFigure(std::string_view SubClass, std::string_view Limbs)
{
    return SubClass == "圈梁" && GetSteelParameterizeShapeFactory().FindFirstClass("HOR", Limbs);
}

std::string ReplaceBracketedCode(std::string_view Expr, std::string_view OldCode, std::string_view NewCode)
{
    const std::string from = "[" + std::string(OldCode) + "]";
    const std::string to = "[" + std::string(NewCode) + "]";
    std::string result;
    std::size_t at = 0;
    while (at < Expr.size()) {
        if (Expr.size() - at >= from.size() && SameText(Expr.substr(at, from.size()), from)) {
            result += to;
            at += from.size();
        } else {
            result += Expr[at++];
        }
    }
    return result;
}

void RenameCodeInList(TCaCompParam& Renamed, std::string_view OldCode, bool SkipShapeBound)
{
    auto* list = dynamic_cast<TCaCompParamList*>(Renamed.GetOwner());
    if (!list)
        return;
    const std::string newCode = Renamed.GetCode();
    for (int i = 0; i < list->Count(); ++i) {
        TCaCompParam* other = list->Items(i);
        if (other == &Renamed || (SkipShapeBound && dynamic_cast<TCaDigitizerParam*>(other)))
            continue;
        const std::string expr = other->GetParamExpr();
        const std::string renamed = ReplaceBracketedCode(expr, OldCode, newCode);
        if (renamed != expr)
            other->SetParamExpr(renamed);
    }
}

std::optional<bool> CheckSharedValue(std::string_view Code, std::string_view SubClass, std::string_view OtherSide,
                                     std::string& Value, std::vector<std::string>& Messages)
{
    const auto refuse = [&](std::string Message) {
        Messages.push_back(std::move(Message));
        return false;
    };
    if (Code == "墙体厚度")
        return RealIn(Value, 0, 10000, true) || refuse("墙体厚度输入有误，请输入(0,10000]的数字!");
    if (Code == "跨数量") {
        Value = Upper(Value);
        return IsSpanCount(Value) || refuse("请输入[1,500]的整数，例如 5A，6B!");
    }
    if (Code == "马凳筋排数") {
        const std::size_t slash = Value.find('/');
        if (slash == std::string::npos)
            return IsIntegerText(Value, 0, 1000) || refuse(kRowsMessage);
        bool accepted = true;
        for (std::string_view half : {std::string_view(Value).substr(0, slash), std::string_view(Value).substr(slash + 1)})
            if (!IsIntegerText(half, 0, 1000))
                accepted = refuse(kRowsMessage);
        return accepted;
    }
    if (Code == "左标注" || Code == "右标注") {
        const bool spanning = SubClass == "跨板受力筋" || SubClass == "跨筏板主筋";
        const std::string message =
            spanning ? "请输入[0,100000]间的数字!" : "请输入[0,100000]间的数字，且左右标注不能同时为0!";
        if (!RealIn(Value, 0, 100000, false))
            return refuse(message);
        if (!spanning && Value == "0" && OtherSide == "0")
            return refuse(message);
        return true;
    }
    for (const TRangeRule& rule : kRanges)
        if (rule.Code == Code) {
            std::string message;
            return GetParamValidCheck().CheckRange(Value, false, rule.Low, rule.High, false, rule.Integer, message) ||
                   refuse(message);
        }
    return std::nullopt;
}

void DropTexts(std::vector<std::string>& Items, std::initializer_list<std::string_view> Texts, bool KeepFirst)
{
    for (std::size_t i = KeepFirst ? 1 : 0; i < Items.size();)
        if (IsOneOf(Items[i], Texts))
            Items.erase(Items.begin() + static_cast<std::ptrdiff_t>(i));
        else
            ++i;
}

void AppendSlopeMethods(std::string_view SpecialCode, std::vector<std::string>& Items)
{
    AppendOptionCodes("放坡方式列表", Items);
    if (SpecialCode == "挖沟槽土方")
        DropTexts(Items, {"由垫层下表面放坡", "由垫层上表面放坡"});
    else if (SpecialCode == "大开挖土方(长方形台体)" || SpecialCode == "挖基础土方(长方形台体)")
        DropTexts(Items, {"由垫层上表面双面放坡", "由垫层下表面双面放坡", "由垫层下表面单面放坡"});
}

void FilterShoring(std::vector<std::string>& Items, std::string_view SpecialCode, TCaCompParamList* Params)
{
    std::string slope;
    for (int i = 0; Params && i < Params->Count(); ++i)
        if (Params->Items(i)->GetName() == "是否放坡") {
            slope = Params->Items(i)->GetParamResult();
            break;
        }
    const auto keepOnly = [&](std::initializer_list<std::string_view> Texts) {
        std::erase_if(Items, [&](const std::string& Item) { return !IsOneOf(Item, Texts); });
    };
    if (SpecialCode == "挖沟槽土方") {
        if (slope == "不放坡")
            keepOnly({"不支设", "双面"});
        else if (slope == "放坡")
            keepOnly({"不支设", "单面"});
        DropTexts(Items, {"支设"});
    } else if (SpecialCode == "大开挖土方(长方形台体)" || SpecialCode == "挖基础土方(长方形台体)") {
        if (slope == "放坡") {
            const bool had = std::find(Items.begin(), Items.end(), "不支设") != Items.end();
            Items.clear();
            if (had)
                Items.emplace_back("不支设");
        }
        DropTexts(Items, {"单面", "双面"});
    }
}

void AppendOptionCodes(std::string_view Name, std::vector<std::string>& Items)
{
    TOptionList* options = GetGlobalOptionList();
    if (const TOption* option = options ? options->FindOption(Name) : nullptr) {
        std::vector<std::string> codes;
        option->GetCodes(codes);
        Items.insert(Items.end(), codes.begin(), codes.end());
    }
}

bool FillPickList(std::span<const TPickRule> Table, std::string_view Code, std::string_view SubClass,
                  std::vector<std::string>& Items)
{
    for (const TPickRule& rule : Table) {
        if (!Has(Split(rule.Codes), Code) || (!rule.SubClass.empty() && rule.SubClass != SubClass))
            continue;
        Items.clear();
        for (std::string_view text : Split(rule.Texts))
            Items.emplace_back(text);
        if (!rule.Option.empty())
            AppendOptionCodes(rule.Option, Items);
        return true;
    }
    return false;
}

bool ApplySteelRowRules(TCaCompParam& Param, std::string_view SubClass, TCaCompSteelParamList* Steel, bool Shown)
{
    const std::string code = Param.GetCode();
    const bool sideZero = SteelExpr(Steel, "右标注") == "0" || SteelExpr(Steel, "左标注") == "0";
    if (code == "单边标注位置")
        Shown = sideZero;
    if (code == "非单边标注含支座")
        Shown = !sideZero;
    if (code == "线宽")
        Shown = false;
    if (SubClass == "桩承台") {
        // A layout not calculated yet reads as its expression.
        std::string form = SteelResult(Steel, "配筋形式");
        if (form.empty())
            form = SteelExpr(Steel, "配筋形式");
        if (form == "梁式配筋") {
            if (IsOneOf(code, {"纵向受力筋", "横向受力筋", "环式横向受力筋", "环式纵向受力筋"}))
                Shown = false;
            if (code == "箍筋")
                Shown = true;
        } else {
            if (IsOneOf(code, {"上部受力筋", "下部受力筋", "箍筋", "拉筋", "肢数"}))
                Shown = false;
            if (form == "环式配筋" && IsOneOf(code, {"纵向受力筋", "横向受力筋"}))
                Shown = false;
            if (form == "板式配筋" && IsOneOf(code, {"环式横向受力筋", "环式纵向受力筋"}))
                Shown = false;
        }
    }
    if (IsOneOf(code, {"钢筋锚固2", "钢筋搭接2"}) && IsOneOf(SubClass, {"筏板负筋", "跨筏板主筋", "筏板主筋"}))
        if (auto* owner = dynamic_cast<TCaCompSteelParamList*>(Param.GetOwner()))
            Shown = SteelExpr(owner, "钢筋信息").find('/') != std::string::npos;
    if (SubClass == "构造柱" && IsOneOf(code, {"柱类型", "核芯区箍筋"}))
        Shown = false;
    return Shown;
}

bool ParamGridText(TCaCompParam* Param, int Row, const std::string& FieldName, std::string& Value)
{
    if (FieldName == "Index") {
        Value = std::to_string(Row + 1);
        return true;
    }
    if (!Param)
        return false;
    if (FieldName == "ParamExpr") {
        Value = Param->GetTotalExpr();
        return true;
    }
    if (FieldName == "ParamResult" && Param->IsTotalledParam()) {
        try {
            Value = FloatToStr(Param->GetTotalValue().AsDouble());
            return true;
        } catch (const std::exception&) {
            return false; // the default text stays
        }
    }
    if (FieldName == "Code" && !Param->GetUnits().empty()) {
        Value = Param->GetCode() + "(" + Param->GetUnits() + ")";
        return true;
    }
    return false;
}

void CheckedStore(TCaCompParam* Param, bool Checked, const std::string& FieldName, TVariant& Value, int& HRValue,
                  const TValueCheck& Check)
{
    std::string text(TrimText(Value.AsString()));
    Value = TVariant(text);
    if (FieldName != "ParamExpr" || !Param || !Checked)
        return;
    std::vector<std::string> messages;
    const bool accepted = Check(*Param, text, messages);
    for (const std::string& message : messages)
        ShowInformation(message);
    if (!accepted) {
        HRValue = -1;
        return;
    }
    Value = TVariant(text);
}

bool StartParamPickList(std::string_view FieldName, std::vector<std::string>& Items, bool& Listed)
{
    Items.clear();
    Listed = FieldName == "Units";
    if (Listed)
        AppendOptionCodes("单位列表", Items);
    return !Listed && FieldName == "ParamExpr";
}

} // namespace kvld
