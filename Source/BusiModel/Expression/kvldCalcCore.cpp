#include "BusiModel/Expression/kvldCalcCore.h"

#include "Platform/Core/kvldAsciiCase.h"

#include <algorithm>
#include <cmath>

namespace kvld {

namespace {

// Index of an operator-stack entry or incoming character in the precedence table.
int PrecedenceIndex(char c)
{
    switch (c) {
    case '+': return 0;
    case '-': return 1;
    case '*': return 2;
    case '/': return 3;
    case '^': return 4;
    case '(': return 5;
    case 'F': return 6;
    case '#': return 7;
    case '=': return 8;
    default: return 9;
    }
}

// Rows: the operator on top; columns: the incoming one. 0 reduce the top first,
// 1 push, 2 reject, 3 end.
constexpr std::uint8_t PrecedenceTable[9][9] = {
    {0, 0, 1, 1, 1, 1, 1, 0, 1}, // +
    {0, 0, 1, 1, 1, 1, 1, 0, 1}, // -
    {0, 0, 0, 0, 1, 1, 1, 0, 0}, // *
    {0, 0, 0, 0, 1, 1, 1, 0, 0}, // /
    {0, 0, 0, 0, 0, 1, 1, 0, 0}, // ^
    {1, 1, 1, 1, 1, 1, 1, 2, 1}, // (
    {2, 2, 2, 2, 2, 1, 2, 2, 2}, // function name
    {1, 1, 1, 1, 1, 1, 1, 3, 1}, // #
    {1, 1, 0, 0, 0, 0, 0, 1, 0}, // =
};

int Precedence(char top, char incoming)
{
    const int r = PrecedenceIndex(top);
    const int c = PrecedenceIndex(incoming);
    return (r == 9 || c == 9) ? 2 : PrecedenceTable[r][c];
}

// Comments, minus signs and the lead byte of "√".
constexpr auto PreprocessChars = [] {
    std::array<bool, 256> set{};
    for (unsigned char c : std::string_view("{}-\xE2"))
        set[c] = true;
    return set;
}();

constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }
constexpr bool IsArithmetic(char c) { return c == '+' || c == '-' || c == '*' || c == '/' || c == '^'; }
constexpr bool IsNameChar(char c)
{
    return IsDigit(c) || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// Position states of the conversion: what was read last.
enum TPosition {
    psStart,
    psNumber,
    psReference,
    psAddOrEquals,
    psMulDivPow,
    psOpen,
    psClose,
    psComma,
    psFunction,
};

// Sets of positions as bit masks.
constexpr unsigned Set(std::initializer_list<int> positions)
{
    unsigned mask = 0;
    for (int p : positions)
        mask |= 1u << p;
    return mask;
}

constexpr bool In(int pos, unsigned set) { return (set >> pos) & 1u; }

enum class TSign { None, Operand, Plus, Minus };

struct TBuiltin {
    std::string_view Name; // with its "_"
    int Arity;
    bool Extended; // only in the expression evaluator
};

constexpr TBuiltin Builtins[] = {
    {"_MAX", 2, false}, {"_MIN", 2, false},  {"_SIN", 1, false},  {"_COS", 1, false}, {"_TAN", 1, false},
    {"_COTAN", 1, false}, {"_SQR", 1, false}, {"_SQRT", 1, false}, {"_CUBE", 1, false}, {"_LN", 1, false},
    {"_LOGN", 2, false}, {"_EXP", 1, false},  {"_MAX3", 3, true},  {"_MIN3", 3, true}, {"_IF", 3, true},
};

double Max2(double a, double b) { return a > b ? a : b; }
double Min2(double a, double b) { return a >= b ? b : a; }

// Evaluates a built-in by its name without "_"; false when there is none.
// Arithmetic failures (overflow, logarithm of 0, cotangent of 0) give code -2.
bool CallBuiltin(std::string_view name, const std::array<double, 8>& a, bool extended, double& value, int& code)
{
    double v = 0;
    if (name == "MAX")
        v = Max2(a[0], a[1]);
    else if (name == "MIN")
        v = Min2(a[0], a[1]);
    else if (extended && name == "MAX3")
        v = Max2(Max2(a[0], a[1]), a[2]);
    else if (extended && name == "MIN3")
        v = Min2(Min2(a[0], a[1]), a[2]);
    else if (name == "SIN")
        v = std::sin(a[0]);
    else if (name == "COS")
        v = std::cos(a[0]);
    else if (name == "TAN")
        v = std::tan(a[0]);
    else if (name == "COTAN")
        v = 1.0 / std::tan(a[0]);
    else if (name == "SQR")
        v = a[0] * a[0];
    else if (name == "SQRT")
        v = a[0] < 0 ? NAN : std::sqrt(a[0]);
    else if (name == "CUBE")
        v = a[0] * a[0] * a[0];
    else if (name == "LN")
        v = std::log(a[0]);
    else if (name == "LOGN") // in extended precision, so that _LOGN(10,1000) is 3
        v = static_cast<double>(std::log2(static_cast<long double>(a[1])) / std::log2(static_cast<long double>(a[0])));
    else if (name == "EXP")
        v = std::exp(a[0]);
    else
        return false;
    if (std::isfinite(v)) {
        value = v;
        code = 0;
    } else {
        value = 0;
        code = -2;
    }
    return true;
}

} // namespace

TCalcCore::~TCalcCore() = default;

TCalcCore::TCallLevel::TCallLevel(TCalcCore& Core)
    : FCore(Core),
      FScratch([&Core]() -> TScratch& {
          if (Core.FDepth == Core.FScratch.size())
              Core.FScratch.push_back(std::make_unique<TScratch>());
          return *Core.FScratch[Core.FDepth++];
      }())
{
}

void TCalcCore::SetScopeSeparator(std::string_view Separator) { FScopeSeparator.assign(Separator); }

int TCalcCore::FunctionArity(std::string_view Name)
{
    std::string upper = UpperCase(Name);
    if (OnFunctionArity) {
        bool handled = false;
        int count = 0;
        OnFunctionArity(this, upper, handled, count);
        if (handled)
            return count;
    }
    for (const auto& b : Builtins)
        if (b.Name == upper && (FDialect.ExtendedFunctions || !b.Extended))
            return b.Arity;
    return -1;
}

TCalcCore::TCallResult TCalcCore::CallFunction(std::string_view Name, int Arity, const std::array<double, 8>& Args,
                                               double& Value, int& Code)
{
    // The call text holds at least one argument and at most eight.
    if (Arity < 1 || Arity > static_cast<int>(Args.size()))
        return TCallResult::WrongCount;
    if (OnFunctionCall) {
        bool handled = false;
        int code = 0;
        double value = 0;
        OnFunctionCall(this, std::string(Name), code, handled, value, Args);
        if (handled) {
            Value = value;
            Code = code;
            return TCallResult::Done;
        }
    }
    return CallBuiltin(Name, Args, FDialect.ExtendedFunctions, Value, Code) ? TCallResult::Done
                                                                             : TCallResult::UnknownName;
}

bool TCalcCore::Preprocess(std::string_view Text, std::string& Out)
{
    static constexpr std::string_view Root = "√";
    Out.clear();
    std::size_t i = 0;
    while (i < Text.size()) {
        // Copy up to the next character that needs attention.
        std::size_t next = i;
        while (next < Text.size() && !PreprocessChars[static_cast<unsigned char>(Text[next])])
            ++next;
        Out.append(Text, i, next - i);
        if (next == Text.size())
            break;
        i = next;
        switch (Text[i]) {
        case '{': {
            // A comment runs to the next "}"; a "{" inside it has no effect.
            const std::size_t close = Text.find('}', i + 1);
            if (close == std::string_view::npos)
                return false;
            i = close + 1;
            break;
        }
        case '}': return false;
        case '-':
            if (Out.empty() || Out.back() == '(')
                Out += '0';
            Out += '-';
            ++i;
            break;
        default:
            if (Text.substr(i, Root.size()) == Root) {
                Out += "_SQRT";
                i += Root.size();
            } else {
                Out += Text[i++];
            }
        }
    }
    return true;
}

TCalcCore::TPostfixResult TCalcCore::ToPostfix(std::string_view Text, TScratch& S)
{
    constexpr auto Rejected = TPostfixResult::Rejected;
    const std::string_view t = TrimControl(Text);
    const std::size_t n = std::min(t.find('#'), t.size()); // reading ends at the first "#"
    const auto at = [&](std::size_t i) { return i < n ? t[i] : '#'; };

    std::string& out = S.Postfix;
    out.clear();
    auto& ops = S.Operators;
    ops.clear();
    ops.push_back({'#', 0, 0});
    std::size_t operands = 0; // the operands are consecutive pieces of out
    int pos = psStart;
    TSign sign = TSign::None;
    const auto pending = [&] { return sign == TSign::Plus || sign == TSign::Minus; };

    const auto pushOperator = [&](TOperator op) {
        if (ops.size() >= CalcStackSize)
            return false;
        ops.push_back(op);
        return true;
    };
    const auto pushOperand = [&] { return operands < CalcStackSize ? (++operands, true) : false; };
    const auto reduce = [&] {
        if (operands < 2)
            return false;
        --operands;
        out += ops.back().Kind;
        ops.pop_back();
        return true;
    };
    const auto precedenceStep = [&](char incoming) {
        for (;;) {
            switch (Precedence(ops.back().Kind, incoming)) {
            case 0:
                if (!reduce())
                    return false;
                break;
            case 1: return pushOperator({incoming, 0, 0});
            default: return false;
            }
        }
    };
    const auto reduceToOpen = [&] {
        while (ops.back().Kind != '(')
            if (!IsArithmetic(ops.back().Kind) || !reduce())
                return false;
        return true;
    };
    const auto finishCall = [&] {
        const TOperator f = ops.back();
        const std::string_view name = t.substr(f.Start, f.Length);
        const int arity = FunctionArity(name);
        if (arity < 0 || operands < static_cast<std::size_t>(arity))
            return false;
        operands -= static_cast<std::size_t>(arity);
        if (!pushOperand())
            return false;
        out += name;
        out += '_';
        ops.pop_back();
        return true;
    };

    std::size_t i = 0;
    while (i < n) {
        const char c = t[i];
        switch (c) {
        case ' ': ++i; break;
        case '(':
            // A pending minus would be lost before "(": refuse rather than drop it.
            if (In(pos, Set({psNumber, psReference, psClose})) || sign == TSign::Minus)
                return Rejected;
            sign = TSign::None;
            if (!precedenceStep('('))
                return Rejected;
            pos = psOpen;
            ++i;
            break;
        case '*':
        case '/':
        case '^':
            if (In(pos, Set({psStart, psAddOrEquals, psMulDivPow, psOpen, psComma, psFunction})) || pending())
                return Rejected;
            if (!precedenceStep(c))
                return Rejected;
            pos = psMulDivPow;
            ++i;
            break;
        case '+':
        case '-':
            if (In(pos, Set({psAddOrEquals, psMulDivPow, psFunction})) || pending())
                return Rejected;
            if (sign == TSign::None) {
                sign = c == '+' ? TSign::Plus : TSign::Minus;
            } else {
                if (!precedenceStep(c))
                    return Rejected;
                pos = psAddOrEquals;
            }
            ++i;
            break;
        case ')':
            if (In(pos, Set({psStart, psAddOrEquals, psMulDivPow, psComma, psFunction})) || pending() || !reduceToOpen())
                return Rejected;
            ops.pop_back();
            pos = psClose;
            if (ops.back().Kind == 'F' && !finishCall())
                return Rejected;
            ++i;
            break;
        case ',':
            if (In(pos, Set({psStart, psAddOrEquals, psMulDivPow, psOpen, psComma, psFunction})) || pending()
                || !reduceToOpen() || ops[ops.size() - 2].Kind != 'F')
                return Rejected;
            sign = TSign::None;
            pos = psComma;
            ++i;
            break;
        case '[': {
            if (In(pos, Set({psNumber, psReference, psClose, psFunction})) || pending())
                return Rejected;
            const std::size_t close = t.find(']', i + 1);
            if (close >= n || !pushOperand())
                return Rejected;
            out.append(t, i, close - i + 1);
            sign = TSign::Operand;
            pos = psReference;
            i = close + 1;
            break;
        }
        case '_': {
            if (In(pos, Set({psNumber, psReference, psClose, psFunction})) || pending())
                return Rejected;
            std::size_t end = i + 1;
            while (end < n && IsNameChar(t[end]))
                ++end;
            if (end == i + 1
                || !pushOperator({'F', static_cast<std::uint32_t>(i), static_cast<std::uint32_t>(end - i)}))
                return Rejected;
            sign = TSign::Operand;
            pos = psFunction;
            i = end;
            break;
        }
        case '=': {
            if (!FDialect.TextForms || In(pos, Set({psAddOrEquals, psMulDivPow, psOpen, psComma})) || pending())
                return Rejected;
            // Everything after "=" is one literal text to compare with.
            std::size_t literal = i + 1;
            if (sign == TSign::Operand) {
                switch (Precedence(ops.back().Kind, '=')) {
                case 1:
                    if (!pushOperator({'=', 0, 0}))
                        return Rejected;
                    pos = psAddOrEquals;
                    break;
                case 0:
                    if (!reduce())
                        return Rejected;
                    literal = i;
                    break;
                default: return Rejected;
                }
            }
            if (In(pos, Set({psReference, psClose, psFunction})) || !pushOperand())
                return Rejected;
            out += '{';
            out.append(t, literal, n - literal);
            out += '}';
            sign = TSign::Operand;
            pos = psNumber;
            i = n;
            break;
        }
        case ']': return Rejected;
        default: {
            if (!IsDigit(c))
                return FDialect.TextForms ? TPostfixResult::HandedBack : Rejected;
            if (In(pos, Set({psReference, psClose, psFunction})))
                return Rejected;
            out += FDialect.NumberOpen;
            if (sign == TSign::Minus)
                out += '-';
            bool dot = false;
            while (i < n) {
                std::size_t run = i;
                while (run < n && IsDigit(t[run]))
                    ++run;
                out.append(t, i, run - i);
                i = run;
                if (at(i) == '.') {
                    if (dot)
                        return Rejected;
                    dot = true;
                    out += '.';
                } else if (at(i) != ' ') { // 1 000 reads as 1000
                    break;
                }
                ++i;
            }
            if (at(i) == 'E' || at(i) == 'e') {
                const char next = at(i + 1);
                if (next == '+' || next == '-' || IsDigit(next)) {
                    out += at(i);
                    out += next;
                    for (i += 2; i < n && (IsDigit(t[i]) || t[i] == ' '); ++i)
                        if (t[i] != ' ')
                            out += t[i];
                } else if (static_cast<unsigned char>(next) < '0') {
                    return Rejected;
                } else {
                    ++i; // the letter ends the number and is dropped
                }
            }
            if (at(i) == '%') {
                out += '%';
                ++i;
            }
            out += FDialect.NumberClose;
            if (!pushOperand())
                return Rejected;
            sign = TSign::Operand;
            pos = psNumber;
            break;
        }
        }
    }
    while (ops.back().Kind != '#')
        if (!(IsArithmetic(ops.back().Kind) || ops.back().Kind == '=') || !reduce())
            return Rejected;
    if (operands != 1)
        return Rejected;
    out += '#';
    return TPostfixResult::Done;
}

} // namespace kvld
