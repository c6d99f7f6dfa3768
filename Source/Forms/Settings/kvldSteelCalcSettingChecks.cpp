#include "Forms/Settings/kvldSteelCalcSettingChecks.h"

#include "BusiModel/Project/unCaParamValidCheck.h"
#include "BusiModel/Statistics/unCaIndicatorConst.h"
#include "BusiModel/Statistics/kvldRegexMatch.h"
#include "BusiModel/Steel/kvldGirderText.h"
#include "BusiModel/Steel/unCaBaseSteelAnalysis.h"
#include "BusiModel/Steel/unCaCompSteelInfo.h"
#include "BusiModel/Steel/unCaSteelCalcSettingParam.h"
#include "BusiModel/Steel/unCaSteelProportionList.h"
#include "BusiModel/SteelShapes/unCaHoopSteelMediator.h"
#include "Library/Text/kvldTextFunc.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNumText.h"

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <vector>

namespace kvld {

namespace {

using std::string;
using std::string_view;

// ---- numbers and intervals ---------------------------------------------------

struct TRange {
    double FLow;
    double FHigh;
    bool FLowOpen;
    bool FHighOpen;
    bool Holds(double Value) const
    {
        return (FLowOpen ? Value > FLow : Value >= FLow) && (FHighOpen ? Value < FHigh : Value <= FHigh);
    }
};
constexpr TRange Closed(double Low, double High) { return {Low, High, false, false}; }
constexpr TRange LeftOpen(double Low, double High) { return {Low, High, true, false}; }

bool Num(string_view Text, TRange Range)
{
    double value = 0;
    return TryStrToFloat(Text, value) && Range.Holds(value);
}

bool Int(string_view Text, std::int64_t Low, std::int64_t High)
{
    std::int64_t value = 0;
    return TryStrToInt64(Text, value) && value >= Low && value <= High;
}

// A number in Range followed by Suffix, nothing after.
bool Times(string_view Text, string_view Suffix, TRange Range)
{
    return Text.size() > Suffix.size() && Text.ends_with(Suffix) &&
           Num(Text.substr(0, Text.size() - Suffix.size()), Range);
}

// Prefix followed by a number in Range, nothing before.
bool Over(string_view Text, string_view Prefix, TRange Range)
{
    return Text.size() > Prefix.size() && Text.starts_with(Prefix) && Num(Text.substr(Prefix.size()), Range);
}

bool OneOf(string_view Text, std::initializer_list<string_view> Words)
{
    return std::find(Words.begin(), Words.end(), Text) != Words.end();
}

bool OneOf(string_view Text, const std::vector<string_view>& Words)
{
    return std::find(Words.begin(), Words.end(), Text) != Words.end();
}

constexpr bool IsDigitChar(char C) { return C >= '0' && C <= '9'; }

std::vector<string_view> Split(string_view Text, char Separator)
{
    std::vector<string_view> parts;
    for (std::size_t start = 0;;) {
        const std::size_t at = Text.find(Separator, start);
        parts.push_back(Text.substr(start, at == string_view::npos ? string_view::npos : at - start));
        if (at == string_view::npos)
            return parts;
        start = at + 1;
    }
}

// "max(" or "min(" (lower-cased text), terms separated by ",", ")"; each term
// passes Term and there are MinArgs..MaxArgs of them.
bool Call(string_view Lower, const std::function<bool(string_view)>& Term, std::size_t MinArgs = 1,
          std::size_t MaxArgs = 1000)
{
    if (!(Lower.starts_with("max(") || Lower.starts_with("min(")) || !Lower.ends_with(")") || Lower.size() < 6)
        return false;
    const std::vector<string_view> args = Split(Lower.substr(4, Lower.size() - 5), ',');
    return args.size() >= MinArgs && args.size() <= MaxArgs && std::all_of(args.begin(), args.end(), Term);
}

string Upper(string_view Text) { return AsciiUpperCase(Text); }
string Lower(string_view Text) { return LowerCase(Text); }

// ---- shared term forms -------------------------------------------------------

// A number in the range, a suffix alone, number*suffix, suffix*number, or a
// number written against a suffix (stored with "*" between them). Suffixes
// compare without regard to case; the longest is tried first.
std::optional<string> CoefficientTerm(string_view Text, std::initializer_list<string_view> Suffixes, TRange Range)
{
    if (Num(Text, Range))
        return string(Text);
    std::vector<string_view> suffixes(Suffixes);
    std::sort(suffixes.begin(), suffixes.end(), [](string_view A, string_view B) { return A.size() > B.size(); });
    const string lower = Lower(Text);
    for (const string_view suffix : suffixes) {
        if (lower == suffix)
            return string(Text);
        if (lower.ends_with(suffix)) {
            string_view number = Text.substr(0, Text.size() - suffix.size());
            const bool star = number.ends_with('*');
            if (star)
                number.remove_suffix(1);
            if (Num(number, Range))
                return star ? string(Text) : string(number) + "*" + string(Text.substr(number.size()));
        }
        if (lower.starts_with(suffix)) {
            string_view number = Text.substr(suffix.size());
            const bool star = number.starts_with('*');
            if (star)
                number.remove_prefix(1);
            if (Num(number, Range))
                return star ? string(Text) : string(Text.substr(0, suffix.size())) + "*" + string(number);
        }
    }
    return std::nullopt;
}

bool SpacingTerm(string_view Upper)
{
    return Upper == "S" || Num(Upper, LeftOpen(0, 200)) || Over(Upper, "S/", LeftOpen(0, 10)) ||
           Times(Upper, "*D", LeftOpen(0, 10));
}

bool AnchorTerm(string_view Lower)
{
    return Num(Lower, LeftOpen(0, 10000)) || Lower == "lae" || Times(Lower, "*lae", LeftOpen(0, 5)) || Lower == "d" ||
           Times(Lower, "*d", LeftOpen(0, 200));
}

// "MAX(" x "*D," y ")" or "MAX(" x "," y "*D)"; Upper is upper-cased.
bool MaxOfDiameterMultiple(string_view Upper)
{
    if (!Upper.starts_with("MAX(") || !Upper.ends_with(")"))
        return false;
    const std::vector<string_view> args = Split(Upper.substr(4, Upper.size() - 5), ',');
    const auto number = [](string_view Text) { double value = 0; return TryStrToFloat(Text, value); };
    const auto multiple = [&](string_view Text) {
        return Text.size() > 2 && Text.ends_with("*D") && number(Text.substr(0, Text.size() - 2));
    };
    return args.size() == 2 && ((multiple(args[0]) && number(args[1])) || (number(args[0]) && multiple(args[1])));
}

bool HasOrdinaryDiameter(double Diameter)
{
    const TCaSteelProportionList* weights = GetProjectSteelProportionList();
    return weights && weights->HasOrdinaryDiameter(FloatToStr(Diameter));
}

enum class TGroupOutcome { Wrong, BadDiameter, Accepted };

// Count, grade, diameter, optional limbs "(1..10)"; Upper is upper-cased.
TGroupOutcome CountGroup(string_view Upper)
{
    static const TRegexMatch pattern(R"(^(\d+([A-E]|([BCE]F))\d+(\.\d+)?)(\(([1-9]|(10))\))?$)");
    if (!pattern.Matches(Upper))
        return TGroupOutcome::Wrong;
    TCaCompSteelInfo info;
    info.ParseGroup(Upper.substr(0, Upper.find('(')));
    if (info.Count < 1 || info.Count > 30000)
        return TGroupOutcome::Wrong;
    return HasOrdinaryDiameter(info.Diameter) ? TGroupOutcome::Accepted : TGroupOutcome::BadDiameter;
}

// Grade, diameter(s), "@", spacing; Upper has "-" made "@" and is upper-cased.
TGroupOutcome SpacingGroup(string_view Upper)
{
    static const TRegexMatch pattern(R"(^([A-E]|([BCE]F))\d+(\.\d+)?(\/([A-E]|([BCE]F))\d+(\.\d+)?)*@\d+$)");
    if (!pattern.Matches(Upper))
        return TGroupOutcome::Wrong;
    const std::size_t at = Upper.find('@');
    if (!Int(Upper.substr(at + 1), 1, 5000))
        return TGroupOutcome::Wrong;
    const std::size_t gradeLength = Upper.size() > 1 && !IsDigitChar(Upper[1]) ? 2 : 1;
    double diameter = 0;
    const bool ordinary = TryStrToFloat(Upper.substr(gradeLength, at - gradeLength), diameter) &&
                          HasOrdinaryDiameter(diameter);
    return ordinary ? TGroupOutcome::Accepted : TGroupOutcome::BadDiameter;
}

// A "/" followed by a zero value at the end or before another operator.
bool HasZeroDivisor(string_view Text)
{
    static const TRegexMatch pattern(R"(^.*/0*(\.0+)?((\+|-|\*|/).+)?$)");
    return pattern.Matches(Lower(TrimText(Text)));
}

// The text without brackets, a "*" put where a bracket stood for a product
// ("2(h-bhc)" is tested as "2*h-bhc"); nothing when the brackets do not balance.
std::optional<string> WithoutBrackets(string_view Text)
{
    const auto isOperator = [](char C) { return C == '*' || C == '+' || C == '-' || C == '/'; };
    string out;
    int depth = 0;
    for (std::size_t i = 0; i < Text.size(); ++i) {
        const char c = Text[i];
        if (c == '(') {
            ++depth;
            if (i > 0 && Text[i - 1] != '(' && !isOperator(Text[i - 1]) && !out.empty() && out.back() != '*')
                out += '*';
        } else if (c == ')') {
            if (--depth < 0)
                return std::nullopt;
            if (i + 1 < Text.size() && Text[i + 1] != ')' && !isOperator(Text[i + 1]) && !out.empty() &&
                out.back() != '*')
                out += '*';
        } else {
            out += c;
        }
    }
    if (depth != 0)
        return std::nullopt;
    return out;
}

bool ChainMatches(string_view Text, const TRegexMatch& Pattern)
{
    const std::optional<string> plain = WithoutBrackets(Text);
    return plain && Pattern.Matches(*plain);
}

// max/min with one or two arguments each matching Pattern after bracket
// normalisation, or the whole normalised text matching it.
bool FunctionOrChain(string_view Lower, const TRegexMatch& Pattern)
{
    static const TRegexMatch call(R"(^(max|min)\(.+(,.+)?\)$)");
    if (!call.Matches(Lower))
        return ChainMatches(Lower, Pattern);
    const string_view inner = Lower.substr(4, Lower.size() - 5);
    const std::size_t comma = inner.find(',');
    if (comma == string_view::npos)
        return ChainMatches(inner, Pattern);
    return ChainMatches(inner.substr(0, comma), Pattern) && ChainMatches(inner.substr(comma + 1), Pattern);
}

bool CapBendFormula(string_view Text)
{
    if (Num(Text, Closed(0, 99999999)))
        return true;
    static const TRegexMatch chain(R"(^(\d+(\.\d+)?|d|h|bhc)([-+*/](\d+(\.\d+)?|d|h|bhc))*$)");
    const string lower = Lower(TrimText(Text));
    if (!FunctionOrChain(lower, chain) || HasZeroDivisor(lower))
        return false;
    for (std::size_t i = 0; i < lower.size();) {
        if (!IsDigitChar(lower[i])) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < lower.size() && (IsDigitChar(lower[end]) || lower[end] == '.'))
            ++end;
        if (!Num(string_view(lower).substr(i, end - i), LeftOpen(0, 99999999)))
            return false;
        i = end;
    }
    return true;
}

bool NetSpanOne(string_view Text)
{
    static const TRegexMatch call(R"(^(max|min)\(.+(,.+)?\)$)");
    static const TRegexMatch chain(R"(^(\d+(\.\d+)?|ln)(/(\d+(\.\d+)?|ln))*$)");
    const string lower = Lower(TrimText(Text));
    return !call.Matches(lower) && ChainMatches(lower, chain) && !HasZeroDivisor(lower);
}

bool NetSpanTwo(string_view Text)
{
    static const TRegexMatch chain(R"(^(\d+(\.\d+)?|ln|ln')(/(\d+(\.\d+)?|ln|ln'))*$)");
    const string lower = Lower(TrimText(Text));
    return FunctionOrChain(lower, chain) && !HasZeroDivisor(lower);
}

// 1..9, 10 or one digit with a decimal fraction, the value in (0,10].
bool SmallDivisor(string_view Text)
{
    static const TRegexMatch pattern(R"(^([1-9]|10|\d\.\d+)$)");
    return pattern.Matches(Text) && Num(Text, LeftOpen(0, 10));
}

bool FirstBarDistance(string_view Text)
{
    if (Num(Text, Closed(0, 500)) || Text == "s" || Text == "S")
        return true;
    const string lower = Lower(TrimText(Text));
    const auto term = [](string_view T) {
        double value = 0;
        return TryStrToFloat(T, value) || T == "s" || T == "bhc" || (T.starts_with("s/") && SmallDivisor(T.substr(2)));
    };
    const bool form = (lower.starts_with("s/") && SmallDivisor(string_view(lower).substr(2))) || lower == "bhc" ||
                      Call(lower, term, 1, 2);
    return form && !HasZeroDivisor(lower);
}

bool PierLap(string_view Text)
{
    if (Num(Text, LeftOpen(0, 10000)))
        return true;
    const string lower = Lower(TrimText(Text));
    const auto multiple = [](string_view T) {
        double value = 0;
        return T.size() > 2 && T.ends_with("*d") && TryStrToFloat(T.substr(0, T.size() - 2), value);
    };
    const auto term = [&](string_view T) {
        double value = 0;
        return TryStrToFloat(T, value) || multiple(T) || T == "lae" || T == "labe";
    };
    if (!(lower == "lae" || lower == "labe" || multiple(lower) || Call(lower, term, 1, 2)))
        return false;
    const std::size_t at = lower.find("*d");
    if (at == string::npos)
        return true;
    std::size_t begin = at;
    while (begin > 0 && (IsDigitChar(lower[begin - 1]) || lower[begin - 1] == '.'))
        --begin;
    return Num(string_view(lower).substr(begin, at - begin), LeftOpen(0, 200));
}

// ---- messages ----------------------------------------------------------------

// "请输入[0,500]之间的整数": the ring-beam table's interval texts.
string IntervalMessage(TRange Range, bool Integer)
{
    return "请输入" + string(Range.FLowOpen ? "(" : "[") + FloatToStr(Range.FLow) + "," + FloatToStr(Range.FHigh) +
           (Range.FHighOpen ? ")" : "]") + "之间的" + (Integer ? "整数" : "实数");
}

const string kDiameterMessage = "钢筋直径输入有误，正确的钢筋直径请查看钢筋比重设置表!";
const string kNotationMessage = "信息格式输入有误，正确格式如A10@200";

// ---- the rule tables ---------------------------------------------------------

struct TCheck {
    const TCaSteelCalcSettingParam& FSetting;
    string& FText;
    string& FMessage;
    // Refuses with Message.
    bool Refuse(string Message) const
    {
        FMessage = std::move(Message);
        return false;
    }
    // Accepted as it stands, or refused with Message.
    bool Either(bool Accepted, string Message) const { return Accepted || Refuse(std::move(Message)); }
};

using TRuleFn = std::function<bool(const TCheck&)>;
struct TRule {
    std::vector<string_view> FCodes;
    TRuleFn FCheck;
};

// A rule whose forms are tested on the text and whose refusal has one message.
TRule Fixed(std::vector<string_view> Codes, std::function<bool(const string&)> Accepts, string Message)
{
    return {std::move(Codes), [Accepts, Message](const TCheck& C) { return C.Either(Accepts(C.FText), Message); }};
}

// Empty: Code + "不能为空！"; otherwise Accepts or Message.
TRule NotEmpty(std::vector<string_view> Codes, std::function<bool(const string&)> Accepts, string Message,
               string EmptyMessage = {})
{
    return {std::move(Codes), [Accepts, Message, EmptyMessage](const TCheck& C) {
                if (C.FText.empty())
                    return C.Refuse(EmptyMessage.empty() ? C.FSetting.GetCode() + "不能为空！" : EmptyMessage);
                return C.Either(Accepts(C.FText), Message);
            }};
}

bool HoopCountRule(const TCheck& C, THoopCountKind Kind)
{
    const string normalised = NormaliseHoopText(C.FText);
    if (!IsHoopCountValue(normalised, Kind))
        return C.Refuse(CountHint(Kind));
    C.FText = normalised;
    return true;
}

bool DensifyRule(const TCheck& C)
{
    const bool special = C.FSetting.GetCode() == "构造柱箍筋加密长度";
    const string message =
        special ? "支持输入函数为_max、_min及+、-、*、/运算符；支持代码：d：直径；lle：搭接；CG:柱高度；bhc：保护层!"
                : "支持输入函数为_max、_min及+、-、*、/运算符；支持代码：d：钢筋直径；lab/labe：基本锚固长度；la/"
                  "lae：锚固长度；\rll/lle：搭接长度；hc：支座宽；ha：梁宽；h/hb：梁高；Ln：梁净跨长；L：梁跨长；bhc：保护层！";
    if (Int(C.FText, 0, 5000) || IsCalculationWord(C.FText))
        return true;
    double number = 0;
    if (TryStrToFloat(C.FText, number))
        return C.Refuse(message);
    string ignored;
    return C.Either(GetParamValidCheck().CheckFormula(C.FSetting.GetCode(), C.FText, ignored), message);
}

const std::vector<TRule>& MainRules()
{
    static const std::vector<TRule> rules = [] {
        std::vector<TRule> r;
        r.push_back(Fixed({"温度筋与负筋(跨板受力筋)的搭接长度"},
                          [](const string& T) {
                              const string l = Lower(T);
                              const auto lae = [](string_view X) {
                                  return Times(X, "*lae", LeftOpen(0, 5)) || Times(X, "*labe", LeftOpen(0, 5));
                              };
                              if (l.starts_with("max(") && l.ends_with(")")) {
                                  const auto args = Split(string_view(l).substr(4, l.size() - 5), ',');
                                  return args.size() == 2 && lae(args[0]) && Num(args[1], LeftOpen(0, 1000));
                              }
                              return Num(l, LeftOpen(0, 1000)) || l == "ll" || l == "lle" || lae(l) ||
                                     Times(l, "*d", LeftOpen(0, 200));
                          },
                          "请输入(0,200]之间的数值*d或(0,5]之间的数值*lae(labe)或ll(lle)或(0,1000]之间的数值或max((0,5]"
                          "之间的数值*lae(labe),(0,1000]之间的数值)"));
        r.push_back({{"悬挑跨上部第二排钢筋伸入跨内的长度"}, [](const TCheck& C) {
                         const string u = Upper(C.FText);
                         if (!Num(u, Closed(0, 3000)) && !Times(u, "*L", Closed(0, 1)))
                             return C.Refuse("请输入[0,1]之间的数值*L或[0,3000]之间的数值！");
                         C.FText = u;
                         return true;
                     }});
        r.push_back(Fixed({"上部非通长筋与架立钢筋的搭接长度", "非通长筋与架立钢筋的搭接长度", "侧面构造筋的锚固长度",
                           "侧面构造筋的搭接长度", "附加(反扣)吊筋锚固长度"},
                          [](const string& T) {
                              const string u = Upper(T);
                              return Num(u, LeftOpen(0, 2000)) || u == "D" || Times(u, "*D", LeftOpen(0, 200));
                          },
                          "请输入(0,2000]之间的数值或(0,200]之间的数值*d！"));
        r.push_back({{"不伸入支座的下部钢筋距支座边的距离"}, [](const TCheck& C) {
                         const string u = Upper(C.FText);
                         if (!Num(u, LeftOpen(0, 2000)) && !Times(u, "*L", Closed(0.01, 0.5)))
                             return C.Refuse("请输入[0.01,0.5]之间的数值*L或(0,2000]之间的数值！");
                         C.FText = u;
                         return true;
                     }});
        r.push_back({{"分布钢筋与负筋(跨板受力筋)的搭接长度"}, [](const TCheck& C) {
                         const string l = Lower(C.FText);
                         if (!Num(l, LeftOpen(0, 1000)) && !Times(l, "*d", LeftOpen(0, 200)))
                             return C.Refuse("请输入(0,200]之间的数值*d或(0,1000]之间的数值！");
                         C.FText = l;
                         return true;
                     }});
        r.push_back({{"分布钢筋配置"}, [](const TCheck& C) {
                         if (C.FText == "同一板厚的分布筋相同")
                             return true;
                         string message;
                         if (!CheckSteelNotation(SteelAnalysisList(), "板", "板负筋", message, C.FText, "纵筋"))
                             return C.Refuse(message.empty() ? string() : kNotationMessage);
                         return C.Either(C.FText.find('/') == string::npos, kNotationMessage);
                     }});
        r.push_back(NotEmpty({"吊筋锚固长度"},
                             [](const string& T) { return Num(T, LeftOpen(0, 2000)) || Times(Lower(T), "*d", LeftOpen(0, 200)); },
                             "吊筋锚固应为(0,2000]之间的具体数值或(0,200]之间的数字*d！", "吊筋锚固长度不能为空！"));
        r.push_back({{"柱/墙柱在基础插筋锚固区内的箍筋数量", "梁(板)上柱/墙柱在插筋锚固区内的箍筋数量"},
                     [](const TCheck& C) { return HoopCountRule(C, THoopCountKind::Hoop); }});
        r.push_back({{"墙在基础锚固区内左侧水平分布钢筋排数", "墙在基础锚固区内右侧水平分布钢筋排数"},
                     [](const TCheck& C) { return HoopCountRule(C, THoopCountKind::Row); }});
        r.push_back(NotEmpty({"剪力墙底部加强部位"}, [](const string& T) { return T == "按规范计算" || Int(T, 1, 200); },
                             "请输入按规范计算或[1,200]之间的整数(底部加强部位的楼层数)！"));
        r.push_back(NotEmpty({"起始箍筋距支座边的距离", "起始箍筋距支座边距离"},
                             [](const string& T) { return Int(T, 1, 500); }, "请输入(0,500]之间的整数！",
                             "起始箍筋距支座边的距离不能为空！"));
        r.push_back(NotEmpty({"上部第一排非通长筋伸入跨内的长度", "上部第二排非通长筋伸入跨内的长度",
                              "上部第三排非通长筋伸入跨内的长度", "上部中间支座第一排非通长筋伸入跨内的长度"},
                             [](const string& T) {
                                 const string u = Upper(T);
                                 return u.starts_with("LN/") && Int(string_view(u).substr(3), 3, 5);
                             },
                             "输入有误，请输入Ln/3或Ln/4或Ln/5！"));
        r.push_back(Fixed({"暗柱/端柱基础插筋弯折长度", "柱基础插筋弯折长度", "剪力墙基础插筋弯折长度"},
                          [](const string& T) { return IsCalculationWord(T) || IsBendLength(Upper(T)); },
                          "请输入[0,5000]之间的数值或输入(0,200]之间的数值*d或输入(0,5]之间的数值*LaE(LabE)！"));
        r.push_back(Fixed({"抗震暗柱/端柱纵筋露出长度", "抗震柱纵筋露出长度"},
                          [](const string& T) {
                              const string u = Upper(T);
                              return IsCalculationWord(T) || Num(u, Closed(0, 5000)) || Over(u, "HN/", LeftOpen(0, 10)) ||
                                     Times(u, "*D", Closed(0, 200));
                          },
                          "请输入[0,5000]之间的数值或Hn/(0,10]之间的数值或[0,200]之间的数值*d!"));
        r.push_back(Fixed({"非抗震暗柱/端柱纵筋露出长度", "剪力墙纵筋露出长度", "非抗震柱纵筋露出长度", "构造柱纵筋露出长度"},
                          [](const string& T) { return IsCalculationWord(T) || IsPlainExposureLength(Upper(T)); },
                          "请输入[0,5000]之间的数值或输入(0,200]之间的数值*d!"));
        r.push_back(Fixed({"连梁交叉暗撑的箍筋加密区长度"}, [](const string& T) { return Int(T, 0, 5000); },
                          "请输入[0,5000]之间的整数!"));
        r.push_back(Fixed({"顶层连梁锚固区内箍筋间距"}, [](const string& T) { return Int(T, 100, 500); },
                          "请输入[100,500]之间的整数!"));
        r.push_back(NotEmpty({"柱/墙柱第一个箍筋距楼板面的距离", "柱墩第一根箍筋起步", "构造柱第一个箍筋距楼板面的距离",
                              "过梁箍筋距构造柱边缘的距离"},
                             [](const string& T) { return Int(T, 0, 500); }, "请输入[0,500]之间的整数！"));
        r.push_back(Fixed({"起始竖直分布钢筋距暗柱边的距离", "起始水平分布钢筋距楼面的距离",
                           "暗梁/边框梁/梁纵筋与墙水平钢筋距离在数值范围内不计算水平钢筋"},
                          [](const string& T) {
                              const string u = Upper(T);
                              return Int(u, 0, 500) || (u.starts_with("S/") && Int(string_view(u).substr(2), 1, 10));
                          },
                          "请输入[0,500]之间的整数或输入s/(0,10]之间的整数!"));
        r.push_back(Fixed({"连梁侧面纵筋距连梁纵筋的距离", "暗梁/边框梁侧面纵筋距暗梁/边框梁纵筋的距离"},
                          [](const string& T) {
                              const string u = Upper(T);
                              return Num(u, Closed(0, 500)) || Over(u, "S/", LeftOpen(0, 10)) ||
                                     Times(u, "*S", LeftOpen(0, 10));
                          },
                          "请输入[0,500]之间的数值或输入s/(0,10]之间的数值或(0,10]之间的数值*s!"));
        r.push_back(Fixed({"悬挑跨下部钢筋锚入支座的长度", "直形非框架梁无抗扭筋时下部钢筋锚入支座的长度"},
                          [](const string& T) {
                              string value = T;
                              string ignored;
                              return IsCalculationWord(T) ||
                                     GetParamValidCheck().CheckLengthOrDiameterMultiple(value, ignored);
                          },
                          "请输入(0,2000]之间的数值或[6,200]之间的数值*d！"));
        r.push_back({{"箍筋加密长度", "构造柱箍筋加密长度"}, DensifyRule});
        r.push_back(Fixed({"吊筋弯折角度", "附加(反扣)吊筋弯折角度"},
                          [](const string& T) { return IsCalculationWord(T) || Num(T, LeftOpen(0, 90)); },
                          "请输入(0,90]之间的数值!"));
        r.push_back(Fixed({"不变截面上柱多出的钢筋锚固", "不变截面下柱多出的钢筋锚固"},
                          [](const string& T) {
                              const string u = Upper(T);
                              return Num(u, Closed(0, 10000)) || Times(u, "*LAE", LeftOpen(0, 10)) ||
                                     Times(u, "*LABE", LeftOpen(0, 10)) || Times(u, "*D", LeftOpen(0, 200));
                          },
                          "请输入[0,10000]之间的数值或输入(0,200]之间的数值*d或输入(0,10]之间的数值*LaE(LabE)！"));
        r.push_back(Fixed({"纵筋搭接范围箍筋间距", "暗柱/端柱纵筋搭接范围箍筋间距"},
                          [](const string& T) {
                              string text = T;
                              if (text.starts_with('_'))
                                  std::erase(text, '_');
                              const string u = Upper(text);
                              return !u.empty() && (SpacingTerm(u) || Call(Lower(u), [](string_view X) {
                                                        return SpacingTerm(Upper(X));
                                                    }));
                          },
                          "请输入(0,10]之间的数值*d或s/(0,10]之间的数值或(0,200]之间的数值。"));
        r.push_back(Fixed({"连梁交叉斜筋、集中对角斜筋、对角暗撑纵筋锚固长度"},
                          [](const string& T) {
                              const string l = Lower(T);
                              const auto args = Split(l, ',');
                              return (!l.empty() && std::all_of(args.begin(), args.end(), AnchorTerm)) ||
                                     Call(l, AnchorTerm);
                          },
                          "请输入(0,5]之间的数值*lae或(0,10000]之间的数值或(0,200]之间的数值*d。"));
        r.push_back(Fixed({"桩顶嵌入承台梁内的长度"}, [](const string& T) { return Int(T, 0, 1000); },
                          "请输入[0, 1000]之间的整数!"));
        r.push_back({{"次梁两侧共增加箍筋数量"}, [](const TCheck& C) {
                         if (Int(C.FText, 0, 30000))
                             return true;
                         const string u = Upper(C.FText);
                         switch (CountGroup(u)) {
                         case TGroupOutcome::Accepted: C.FText = u; return true;
                         case TGroupOutcome::BadDiameter: return C.Refuse(kDiameterMessage);
                         default:
                             return C.Refuse("请输入[0，30000]之间的整数或数量+级别+直径（肢数），肢数为空默认与箍筋肢数相同!");
                         }
                     }});
        r.push_back({{"U形构造封边筋"}, [](const TCheck& C) {
                         const string u = Upper(C.FText);
                         const TGroupOutcome count = CountGroup(u);
                         if (count == TGroupOutcome::Accepted) {
                             C.FText = u;
                             return true;
                         }
                         if (count == TGroupOutcome::BadDiameter)
                             return C.Refuse(kDiameterMessage);
                         const string spaced = Upper(ReplaceChar(C.FText, "-", "@"));
                         switch (SpacingGroup(spaced)) {
                         case TGroupOutcome::Accepted: C.FText = spaced; return true;
                         case TGroupOutcome::BadDiameter: return C.Refuse(kDiameterMessage);
                         default: return C.Refuse("输入格式：\"级别+直径@间距\"或\"根数+级别+直径\"!");
                         }
                     }});
        r.push_back(Fixed({"条形基础受力筋长度计算设定值", "独基受力筋长度计算设定值"},
                          [](const string& T) { return Int(T, 1, 1000000); }, "请输入(0, 1000000]之间的整数!"));
        r.push_back(Fixed({"承台下部钢筋弯折长度", "承台上部钢筋弯折长度", "承台加强钢筋弯折长度"}, CapBendFormula,
                          "请输入数值*d、具体数值或自定义表达式，支持输入函数：+，-，*，/运算符；支持代码：d：钢筋直径；h："
                          "承台厚度；bhc：承台保护层!"));
        r.push_back(NotEmpty({"筏板边部集水坑底筋在边缘弯折长度", "筏板边部集水坑面筋在边缘弯折长度",
                              "集水坑90°放坡边内斜面钢筋端部弯折长度"},
                             [](const string& T) {
                                 const string u = Upper(T);
                                 return Num(u, LeftOpen(0, 5000)) || Times(u, "*LAE", LeftOpen(0, 5)) ||
                                        Times(u, "*LABE", LeftOpen(0, 5)) || Times(u, "*LLE", LeftOpen(0, 5)) ||
                                        MaxOfDiameterMultiple(u) || OneOf(u, {"LAE", "LABE", "LLE", "D"}) ||
                                        Times(u, "*D", LeftOpen(0, 200));
                             },
                             "请输入(0,5000]之间的数值或输入(0,200]之间的数值*d或输入(0,5]之间的数值*LaE(LabE)或输入(0,5]"
                             "之间的数值*LLE！",
                             "请输入(0,5000]之间的数值或输入(0,200]之间的数值*d或输入(0,5]之间的数值*LaE(LabE)或输入(0,5]"
                             "之间的数值*LLE！"));
        r.push_back(Fixed({"杯口短柱在基础锚固区内的箍筋数量", "基础锚固区内的构造柱箍筋数量"},
                          [](const string& T) { return Int(T, 0, 50); }, "请输入[0, 50]之间的整数!"));
        r.push_back(Fixed({"独立基础上部钢筋弯折长度", "独立基础下部钢筋弯折长度"},
                          [](const string& T) {
                              const string l = Lower(T);
                              return Int(l, 0, 10000) || l == "d" ||
                                     (l.ends_with("*d") && Int(string_view(l).substr(0, l.size() - 2), 1, 200)) ||
                                     Call(l, AnchorTerm);
                          },
                          "请输入(0，200]之间的整数*d或[0,10000]之间的整数!"));
        r.push_back(Fixed({"非贯通条基分布筋伸入贯通条基内的长度", "非贯通条基受力筋伸入贯通条基内的长度"},
                          [](const string& T) {
                              const string l = Lower(T);
                              return Num(T, Closed(0, 2000)) ||
                                     (l.starts_with("ha/") && SmallDivisor(string_view(l).substr(3)));
                          },
                          "请输入ha/(0，10]之间的数值或[0,2000]之间的数值!"));
        r.push_back(Fixed({"基础主梁非外伸端下部非通长筋伸入跨内的长度", "非外伸端下部非通长筋伸入跨内的长度"},
                          [](const string& T) { return Num(T, Closed(0, 999999999)) || NetSpanOne(T); },
                          "支持直接输入实数;支持代码：Ln:梁净跨长;！"));
        r.push_back(Fixed({"基础主梁外伸端下部非通长筋伸入跨内的长度", "外伸端下部非通长筋伸入跨内的长度"},
                          [](const string& T) { return Num(T, Closed(0, 999999999)) || NetSpanTwo(T); },
                          "支持直接输入实数、输入函数为max、min;支持代码：Ln:梁净跨长；Ln':外延端净跨长！"));
        r.push_back(Fixed({"条形基础边缘第一根钢筋距基础边的距离", "独立基础边缘第一根钢筋距基础边的距离",
                           "筏形基础边缘第一根钢筋距基础边/梁边的距离", "桩承台基础边缘第一根钢筋距基础边的距离"},
                          FirstBarDistance, "请输入[0，500]之间的实数或s/(0,10]之间的实数或bhc!"));
        r.push_back(Fixed({"柱墩圆形箍筋的搭接长度"}, PierLap, "请输入(0，200]之间的数值*d或(0,10000]之间的数值或lae(labe)!"));
        r.push_back(Fixed({"使用预埋件时构造柱端部纵筋弯折长度", "植筋锚固深度"},
                          [](const string& T) {
                              return Num(T, LeftOpen(0, 10000)) || CoefficientTerm(T, {"d"}, LeftOpen(0, 200));
                          },
                          "请输入(0，200]之间的数值*d或(0,10000]之间的数值!"));
        return r;
    }();
    return rules;
}

// A number accepted by an interval check, or a coefficient term in its form.
struct TRingForm {
    TRange FRange;
    bool FInteger;
    std::vector<std::pair<std::vector<string_view>, TRange>> FTerms;
};

bool RingRule(const TCheck& C)
{
    const string code = C.FSetting.GetCode();
    if (code.find("拉筋配置") != string::npos) {
        if (IsCalculationWord(C.FText))
            return true;
        string message;
        string text = C.FText;
        if (C.FSetting.GetCalType() != "QTJG" || !CheckTieNotation("圈梁", text, message))
            return C.Refuse(message);
        C.FText = text;
        return true;
    }
    if (OneOf(code, {"圈梁纵筋搭接接头错开百分率", "圈梁箍筋弯勾角度", "L型相交时圈梁中部钢筋是否连续通过",
                     "圈梁箍筋根数计算方式", "填充墙圈梁端部连接构造"}))
        return true;
    if (code == "圈梁箍筋的加密间距") {
        const string l = Lower(C.FText);
        return C.Either(Int(l, 1, 5000) || l == "s" || (l.starts_with("s/") && Int(string_view(l).substr(2), 1, 5)),
                        "请输入[1, 5000]之间的整数或s/(0, 5]之间的整数！");
    }
    struct TRow {
        std::vector<string_view> FCodes;
        TRingForm FForm;
        string FMessage;
    };
    static const std::vector<TRow> rows = {
        {{"圈梁L型相交斜加筋弯折长度"},
         {LeftOpen(0, 10000), false, {{{"lae", "labe"}, LeftOpen(0, 10)}, {{"d"}, LeftOpen(0, 200)}}},
         "请输入(0, 10000]之间的实数或(0, 10]之间的实数*lae(labe)或(0, 200]之间的实数*d！"},
        {{"圈梁箍筋距构造柱边缘的距离"}, {Closed(0, 500), true, {}}, {}},
        {{"圈梁侧面纵筋的锚固长度"}, {Closed(0, 10000), false, {{{"d"}, LeftOpen(0, 200)}}},
         "请输入[0, 10000]之间的实数或(0, 200]之间的实数*d！"},
        {{"圈梁靠近构造柱的加密范围"}, {Closed(0, 5000), true, {}}, {}},
        {{"使用预埋件时圈梁端部纵筋弯折长度", "植筋锚固深度", "预留钢筋锚固深度"},
         {LeftOpen(0, 10000), false, {{{"d"}, LeftOpen(0, 200)}}},
         "请输入(0, 10000]之间的实数或(0, 200]之间的实数*d！"},
        {{"圈梁纵筋默认弯折长度"}, {Closed(0, 5000), true, {{{"d"}, Closed(5, 200)}}},
         "请输入[0, 5000]之间的整数或[5, 200]之间的实数*d！"},
    };
    const auto row = std::find_if(rows.begin(), rows.end(), [&](const TRow& R) { return OneOf(code, R.FCodes); });
    if (row == rows.end())
        return C.Refuse({});
    const TRingForm& form = row->FForm;
    const bool shortest = code == "圈梁L型相交斜加筋弯折长度";
    if (form.FInteger ? Int(C.FText, static_cast<std::int64_t>(form.FRange.FLow), static_cast<std::int64_t>(form.FRange.FHigh))
                      : Num(C.FText, form.FRange)) {
        if (shortest)
            C.FText = NormalizeFloatText(C.FText);
        return true;
    }
    for (const auto& [suffixes, range] : form.FTerms) {
        std::optional<string> term;
        for (const string_view suffix : suffixes)
            if (!term)
                term = CoefficientTerm(C.FText, {suffix}, range);
        if (term) {
            C.FText = shortest ? NormalizeFloatText(*term) : *term;
            return true;
        }
    }
    return C.Refuse(row->FMessage.empty() ? IntervalMessage(form.FRange, form.FInteger) : row->FMessage);
}

} // namespace

std::string NormaliseSettingText(std::string_view Text) { return RemoveLeadingZeros(TrimText(Text)); }

bool IsCalculationWord(std::string_view Text) { return Text == "按规范计算" || Text == "按设定计算"; }

bool IsBendLength(std::string_view U)
{
    return Num(U, Closed(0, 5000)) || Times(U, "*LAE", LeftOpen(0, 5)) || Times(U, "*LABE", LeftOpen(0, 5)) ||
           MaxOfDiameterMultiple(U) || Times(U, "*D", LeftOpen(0, 200));
}

bool IsPlainExposureLength(std::string_view U) { return Num(U, Closed(0, 5000)) || Times(U, "*D", LeftOpen(0, 200)); }

bool CheckTieNotation(std::string_view SubClass, std::string& Text, std::string& Message)
{
    std::string text = AsciiUpperCase(ReplaceChar(Text, "-", "@"));
    if (!CheckSteelNotation(SteelAnalysisList(), "梁", SubClass, Message, text, "拉筋"))
        return false;
    Text = text;
    return true;
}

bool CheckDistributionNotation(std::string& Text, std::string& Message)
{
    std::string text = ReplaceChar(Text, "-", "@");
    if (!CheckSteelNotation(SteelAnalysisList(), "板", "板负筋", Message, text, "纵筋") ||
        text.find('/') != std::string::npos)
        return false;
    Text = text;
    return true;
}

namespace {

// One operand of a floor-position exposure length; Upper is upper-cased.
bool ExposureOperand(string_view U)
{
    return Times(U, "*D", Closed(0, 200)) || OneOf(U, {"HC", "HC(D)", "D"}) || Num(U, Closed(0, 5000)) ||
           Over(U, "HN/", LeftOpen(0, 10));
}

bool FloorPositionExposure(string_view U)
{
    if (U.empty())
        return false;
    if (!(U.starts_with("_MAX(") || U.starts_with("_MIN(")))
        return ExposureOperand(U);
    std::vector<string_view> items = Split(U.substr(5), ',');
    string_view& last = items.back();
    if (!last.ends_with(')'))
        return false;
    last.remove_suffix(1);
    return std::all_of(items.begin(), items.end(), ExposureOperand);
}

} // namespace

bool CheckConditionalValue(std::string_view ValueTitle, std::string_view Kind, std::string_view SettingCode,
                           std::string& Text, std::string& Message)
{
    Message.clear();
    Text = NormaliseSettingText(Text);
    const std::string u = AsciiUpperCase(Text);
    const auto either = [&](bool Accepted, std::string_view Refusal) {
        if (!Accepted)
            Message = Refusal;
        return Accepted;
    };
    if (ValueTitle == "弯折长度")
        return either(IsBendLength(u),
                      "请输入[0,5000]之间的数值或输入(0,200]之间的数值*d或输入(0,5]之间的数值*LaE(LabE)！");
    if (ValueTitle == "露出长度" && Kind == "FloorPosition")
        return either(FloorPositionExposure(u), "请输入[0,5000]之间的数值或Hn/(0,10]之间的数值或[0,200]之间的数值*d!");
    if (ValueTitle == "露出长度")
        return either(!u.empty() && IsPlainExposureLength(u), "请输入[0,5000]之间的数值或输入(0,200]之间的数值*d!");
    if (ValueTitle == "拉筋信息") {
        const std::string_view subClass = SettingCode == "暗梁/连梁/边框梁拉筋配置" ? "连梁"
                                          : SettingCode == "圈梁拉筋配置"            ? "圈梁"
                                                                                     : "框架梁";
        return CheckTieNotation(subClass, Text, Message);
    }
    if (ValueTitle == "锚固长度") {
        std::string value = Text;
        std::string ignored;
        return either(GetParamValidCheck().CheckLengthOrDiameterMultiple(value, ignored),
                      "请输入(0,2000]之间的数值或[6,200]之间的数值*d！");
    }
    if (ValueTitle == "弯折角度")
        return either(Num(TrimText(Text), LeftOpen(0, 90)), "请输入(0,90]之间的数值。");
    if (ValueTitle == "加密长度")
        return GetParamValidCheck().CheckFormula(SettingCode, Text, Message);
    return true;
}

bool CheckSteelCalcSettingValue(const TCaSteelCalcSettingParam& Setting, std::string& Text, std::string& Message)
{
    Message.clear();
    Text = NormaliseSettingText(Text);
    const TCheck check{Setting, Text, Message};
    if (Setting.GetGroup() == "圈梁")
        return RingRule(check);
    const std::string code = Setting.GetCode();
    if (code.find("拉筋配置") != std::string::npos) {
        if (IsCalculationWord(Text))
            return true;
        std::string text = Text;
        if (CheckTieNotation(Setting.GetCalType() == "JLQ" ? "连梁" : "框架梁", text, Message)) {
            Text = text;
            return true;
        }
        const std::string upper = AsciiUpperCase(ReplaceChar(Text, "-", "@"));
        if (CountGroup(upper) == TGroupOutcome::Accepted) {
            Text = upper;
            Message.clear();
            return true;
        }
        return false;
    }
    const auto& rules = MainRules();
    const auto rule = std::find_if(rules.begin(), rules.end(), [&](const TRule& R) {
        return std::find(R.FCodes.begin(), R.FCodes.end(), code) != R.FCodes.end();
    });
    return rule == rules.end() || rule->FCheck(check);
}

// ---- hoop and row counts ------------------------------------------------------

std::string NormaliseHoopText(std::string_view Text)
{
    return ReplaceChar(AsciiUpperCase(RemoveLeadingZeros(Text)), "-", "@");
}

std::optional<std::string> HoopSpacingWord(std::string_view Normalised)
{
    constexpr std::string_view word = "间距";
    if (Normalised.find(word) == std::string_view::npos)
        return std::nullopt;
    std::string rest = ReplaceAllText(Normalised, word, "");
    if (!TCaHoopSteelMediator::IsSpacing(rest))
        return std::nullopt;
    return rest;
}

bool IsHoopCount(std::string_view Normalised, THoopCountKind Kind)
{
    const bool plain = Kind == THoopCountKind::Hoop ? TCaHoopSteelMediator::IsCount1To50(Normalised)
                                                    : TCaHoopSteelMediator::IsCount0To50(Normalised);
    return plain || TCaHoopSteelMediator::IsCountGradeDiameter(Normalised);
}

bool IsHoopCountValue(std::string_view Normalised, THoopCountKind Kind)
{
    if (Normalised.find("间距") != std::string_view::npos)
        return HoopSpacingWord(Normalised).has_value();
    return TCaHoopSteelMediator::IsGradeDiameterAtSpacing(Normalised) || IsHoopCount(Normalised, Kind);
}

const std::string& HoopCountHint()
{
    static const std::string text = "按指定根数排布：请输入(0,50]之间的整数或\"数量+级别+直径\"，如4A8。\n\r"
                                    "按指定间距排布：请输入[50,5000]之间的整数或\"级别+直径+间距\"，如A8@400。";
    return text;
}

const std::string& RowCountHint()
{
    static const std::string text = "按指定根数排布：请输入[0,50]之间的整数或(0,50]之间的整数+级别+直径，如“2”或“2A10”。\n\r"
                                    "按指定间距排布：请输入[50,5000]之间的整数或级别+直径+[50，5000]之间的整数\"，如“500”或“A10@500”。";
    return text;
}

const std::string& CountHint(THoopCountKind Kind)
{
    return Kind == THoopCountKind::Hoop ? HoopCountHint() : RowCountHint();
}

} // namespace kvld
