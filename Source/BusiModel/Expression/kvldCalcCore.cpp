/*
 * Turns formula text into postfix and evaluates the function calls in it. ToPostfix reads one
 * token at a time through ReadCalcToken and hands it to a shunting-yard working on the caller's
 * scratch set. It does not call Preprocess, so a caller that wants braces and "√" understood has
 * to run that first. A function's argument count and its value are each asked of a hook first, and
 * the kBuiltins table serves only when the hook is unset or leaves the call unhandled. The dialect
 * decides which table rows are visible and whether a foreign character rejects the text or hands
 * it back.
 */
#include "BusiModel/Expression/kvldCalcCore.h"

#include "BusiModel/Expression/kvldCalcTokens.h"
#include "Platform/Core/kvldAsciiCase.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace kvld {

namespace {

// Comments, minus signs and the lead byte of "√".
constexpr auto kPreprocessChars = [] {
    std::array<bool, 256> set{};
    // The loop variable is unsigned because 0xE2 held in a signed char would be a negative index.
    for (unsigned char c : std::string_view("{}-\xE2"))
        set[c] = true;
    return set;
}();

struct TBuiltin {
    std::string_view Name; // with its "_"
    int Arity;
    bool Extended; // only in the expression evaluator
};

// CallBuiltin evaluates them by their places here.
constexpr TBuiltin kBuiltins[] = {
    {"_MAX", 2, false}, {"_MIN", 2, false},  {"_SIN", 1, false},  {"_COS", 1, false}, {"_TAN", 1, false},
    {"_COTAN", 1, false}, {"_SQR", 1, false}, {"_SQRT", 1, false}, {"_CUBE", 1, false}, {"_LN", 1, false},
    {"_LOGN", 2, false}, {"_EXP", 1, false},  {"_MAX3", 3, true},  {"_MIN3", 3, true}, {"_IF", 3, true},
};

double Max2(double A, double B) { return A > B ? A : B; }
double Min2(double A, double B) { return A >= B ? B : A; }

// Evaluates the built-in of Builtins[Builtin]; false when there is none.
// Arithmetic failures (overflow, logarithm of 0, cotangent of 0) give code -2.
bool CallBuiltin(int Builtin, const std::array<double, 8>& A, double& Value, int& Code)
{
    double v = 0;
    // The labels are row indexes of kBuiltins, from 0 for _MAX to 13 for _MIN3. A row inserted
    // anywhere but at the end shifts them, and formulas would then silently evaluate the wrong
    // function.
    switch (Builtin) {
    case 0: v = Max2(A[0], A[1]); break;
    case 1: v = Min2(A[0], A[1]); break;
    case 2: v = std::sin(A[0]); break;
    case 3: v = std::cos(A[0]); break;
    case 4: v = std::tan(A[0]); break;
    case 5: v = 1.0 / std::tan(A[0]); break;
    case 6: v = A[0] * A[0]; break;
    case 7: v = A[0] < 0 ? NAN : std::sqrt(A[0]); break;
    case 8: v = A[0] * A[0] * A[0]; break;
    case 9: v = std::log(A[0]); break;
    case 10: // in extended precision, so that _LOGN(10,1000) is 3
        v = static_cast<double>(std::log2(static_cast<long double>(A[1])) / std::log2(static_cast<long double>(A[0])));
        break;
    case 11: v = std::exp(A[0]); break;
    case 12: v = Max2(Max2(A[0], A[1]), A[2]); break;
    case 13: v = Min2(Min2(A[0], A[1]), A[2]); break;
    default: return false; // none, or _IF, which is substituted before
    }
    // One test catches infinities and NaN alike: _EXP(1000) overflows, _LOGN(1,5) divides by a
    // zero logarithm, and both leave 0 with code -2. The result is still true, because the
    // function was found; only Code tells that it failed.
    if (std::isfinite(v)) {
        Value = v;
        Code = 0;
    } else {
        Value = 0;
        Code = -2;
    }
    return true;
}

} // namespace

TCalcCore::~TCalcCore() = default;

// Each set is held by pointer, so its address survives when the vector grows. Outer call levels
// keep references to their sets while a nested call adds another.
TCalcCore::TScratch& TCalcCore::AddScratch() { return *FScratch.emplace_back(std::make_unique<TScratch>()); }

void TCalcCore::SetScopeSeparator(std::string_view Separator) { FScopeSeparator.assign(Separator); }

void TCalcCore::SetOnFunctionArity(TFunctionArityEvent Event)
{
    FOnFunctionArity = std::move(Event);
    ++FArityGeneration;
}

int TCalcCore::FunctionArity(std::string_view Name)
{
    std::string upper = UpperCase(Name);
    if (FOnFunctionArity) {
        bool handled = false;
        int count = 0;
        // Asking the hook before the table lets it redefine the argument count of a built-in. Its
        // count is passed on unchecked here; CallFunction refuses anything outside 1 to 8.
        FOnFunctionArity(this, upper, handled, count);
        if (handled)
            return count;
    }
    for (const auto& b : kBuiltins)
        if (b.Name == upper && (FDialect.FExtendedFunctions || !b.Extended))
            return b.Arity;
    return -1;
}

int TCalcCore::BuiltinOf(std::string_view Name) const
{
    // The table names carry "_" and this Name does not, hence the substr(1). With extended
    // functions on, "IF" gives 14, a row for which CallBuiltin has no case, so calling it ends as
    // UnknownName unless the hook handles it.
    for (std::size_t i = 0; i < std::size(kBuiltins); ++i)
        if (kBuiltins[i].Name.substr(1) == Name)
            return FDialect.FExtendedFunctions || !kBuiltins[i].Extended ? static_cast<int>(i) : -1;
    return -1;
}

TCalcCore::TCallResult TCalcCore::CallFunction(std::string_view Name, int Arity, const std::array<double, 8>& Args,
                                               double& Value, int& Code)
{
    return CallFunction(Name, BuiltinOf(Name), Arity, Args, Value, Code);
}

TCalcCore::TCallResult TCalcCore::CallFunction(std::string_view Name, int Builtin, int Arity,
                                               const std::array<double, 8>& Args, double& Value, int& Code)
{
    // The call text holds at least one argument and at most eight.
    if (Arity < 1 || Arity > static_cast<int>(Args.size()))
        return TCallResult::WrongCount;
    if (OnFunctionCall) {
        bool handled = false;
        // The hook writes to locals, so whatever it leaves behind without setting handled never
        // reaches the caller's Value and Code.
        int code = 0;
        double value = 0;
        OnFunctionCall(this, std::string(Name), code, handled, value, Args);
        if (handled) {
            Value = value;
            Code = code;
            return TCallResult::Done;
        }
    }
    return CallBuiltin(Builtin, Args, Value, Code) ? TCallResult::Done : TCallResult::UnknownName;
}

bool TCalcCore::Preprocess(std::string_view Text, std::string& Out)
{
    static constexpr std::string_view kRoot = "√";
    Out.clear();
    std::size_t i = 0;
    while (i < Text.size()) {
        // Copy up to the next character that needs attention.
        std::size_t next = i;
        while (next < Text.size() && !kPreprocessChars[static_cast<unsigned char>(Text[next])])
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
            // The test looks at the output, not the input, so removed comments do not hide an
            // opening minus: "{x}-3" becomes "0-3" and "2*(-1)" becomes "2*(0-1)". A minus after
            // an operator, as in "2*-1", gets no zero.
            if (Out.empty() || Out.back() == '(')
                Out += '0';
            Out += '-';
            ++i;
            break;
        default:
            // Other characters share the lead byte 0xE2, so the whole sequence is compared. When
            // it differs, only this byte is copied here and the next run picks up the rest.
            if (Text.substr(i, kRoot.size()) == kRoot) {
                Out += "_SQRT";
                i += kRoot.size();
            } else {
                Out += Text[i++];
            }
        }
    }
    return true;
}

TCalcCore::TPostfixResult TCalcCore::ToPostfix(std::string_view Text, TScratch& S)
{
    const std::string_view t = TrimControl(Text);
    // Without a "#", find gives npos and min turns that into the full length. The yard still
    // receives all of t, since token positions are offsets into it.
    const std::size_t n = std::min(t.find('#'), t.size()); // reading ends at the first "#"
    TShuntingYard yard(*this, {FDialect.FTextForms, FDialect.FNumberOpen, FDialect.FNumberClose}, t, S.FPostfix,
                       S.FOperators);
    for (std::size_t i = 0; i < n;) {
        // This moves i past the token, so the cases below see FStart as its beginning and i as its
        // end. Invalid and foreign tokens leave i in place, but both return, so the loop cannot
        // stall.
        const TCalcToken token = ReadCalcToken(t, n, i, S.FName);
        bool accepted = false;
        switch (token.FKind) {
        case TCalcTokenKind::Blank: accepted = true; break;
        case TCalcTokenKind::Open: accepted = yard.Open(); break;
        case TCalcTokenKind::Close: accepted = yard.Close(); break;
        case TCalcTokenKind::Comma: accepted = yard.Comma(); break;
        case TCalcTokenKind::MulDivPow: accepted = yard.MulDivPow(token.FChar); break;
        case TCalcTokenKind::AddSub: accepted = yard.AddSub(token.FChar); break;
        case TCalcTokenKind::Reference: accepted = yard.Reference(token.FStart, i); break;
        case TCalcTokenKind::Function: accepted = yard.Function(token.FStart, i); break;
        case TCalcTokenKind::Number: accepted = yard.Number(S.FName); break;
        case TCalcTokenKind::Equals:
            accepted = yard.Equals(token.FStart, n);
            i = n; // everything after "=" is its literal
            break;
        case TCalcTokenKind::Foreign: return FDialect.FTextForms ? TPostfixResult::HandedBack : TPostfixResult::Rejected;
        case TCalcTokenKind::ClosingBracket:
        case TCalcTokenKind::Invalid: return TPostfixResult::Rejected;
        }
        if (!accepted)
            return TPostfixResult::Rejected;
    }
    return yard.Finish() ? TPostfixResult::Done : TPostfixResult::Rejected;
}

} // namespace kvld
