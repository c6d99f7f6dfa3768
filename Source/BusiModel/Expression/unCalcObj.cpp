/*
 * Calculates a formula as a double. Calculate prepares the text, converts it to postfix and lets
 * EvaluatePostfix run it on a number stack, where GetFieldValue fetches references from the
 * resolver in FContext. Code 0 means success, -1 a formula that cannot be evaluated and -2 a
 * division by zero; functions can pass on negative codes of their own. An unknown variable is no
 * error: it counts as 0 and sets FUnknownField.
 */
#include "BusiModel/Expression/unCalcObj.h"

#include "BusiModel/Expression/kvldExpressionState.h"

#include "Platform/Core/kvldNotifier.h"
#include "Platform/Core/kvldNumText.h"

#include <cmath>
#include <utility>

TCalcObj::TCalcObj() : TCalcCore(TDialect{false, false, '<', '>'}) {}

int TCalcObj::Calculate(IScript* Resolver, std::string_view Formula, double& Value)
{
    // Flag and value are reset before any return, so an empty formula succeeds with 0 and a failed
    // one leaves 0.
    FUnknownField = false;
    Value = 0;
    const std::string_view text = kvld::TrimControl(Formula);
    if (text.empty())
        return 0;
    TCallLevel level(*this);
    TScratch& s = level.Scratch();
    if (!Preprocess(text, s.FText) || ToPostfix(s.FText, s) != TPostfixResult::Done)
        return -1;
    // A resolver may start another calculation on this object while it is being asked. The
    // destructor gives the outer call its resolver back on every way out, exceptions included.
    const auto saved = std::exchange(FContext, Resolver);
    struct TRestore {
        IScript*& FField;
        IScript* FSaved;
        ~TRestore() { FField = FSaved; }
    } restore{FContext, saved};
    double value = 0;
    const int code = EvaluatePostfix(s.FPostfix, value, s);
    if (code == 0)
        Value = value;
    return code;
}

int TCalcObj::EvaluatePostfix(std::string_view P, double& Value, TScratch& S)
{
    auto& stack = S.FNumbers;
    stack.clear();
    std::array<double, 8> args{};
    // The run ends at "#" or at the end of the text. "<2><3>+#" pushes 2 and 3, adds them to 5 and
    // stops.
    for (std::size_t i = 0; i < P.size() && P[i] != '#';) {
        const char c = P[i];
        switch (c) {
        case '[':
        case '<': {
            const std::size_t close = P.find(c == '[' ? ']' : '>', i + 1);
            if (close == std::string_view::npos || stack.size() >= kvld::kCalcStackSize)
                return -1;
            const std::string_view inner = P.substr(i + 1, close - i - 1);
            i = close + 1;
            double number = 0;
            if (c == '[') {
                // Names are matched in upper case, so "[pi]" is the constant too. It is tested
                // first, and a resolver's own variable PI is never asked for.
                kvld::UpperCaseUnicode(inner, S.FName);
                if (S.FName == "PI") {
                    number = 3.141592653589793;
                } else {
                    try {
                        if (const int code = GetFieldValue(S.FName, number); code < 0)
                            return code;
                    } catch (const std::exception&) {
                        return -1;
                    }
                }
            } else {
                number = kvld::PostfixNumber(inner);
            }
            stack.push_back(number);
            break;
        }
        case '_': {
            // The arguments are copied to args while still on the stack, and only then dropped by
            // the resize. The index goes in by reference, as nothing else in this case moves it
            // on.
            const int arity = TakeArguments(P, i, stack.size(), [&](std::size_t K) { return stack[K]; }, S.FName, args);
            if (arity < 0)
                return -1;
            stack.resize(stack.size() - static_cast<std::size_t>(arity));
            double result = 0;
            int code = 0;
            switch (CallFunction(S.FName, arity, args, result, code)) {
            case TCallResult::WrongCount: kvld::ShowInformation("参数个数应为" + std::to_string(arity)); return -1;
            case TCallResult::UnknownName: kvld::ShowInformation("无效的函数名:" + S.FName); return -1;
            case TCallResult::Done: break;
            }
            if (code < 0)
                return code;
            stack.push_back(result);
            break;
        }
        case '+':
        case '-':
        case '*':
        case '/':
        case '^': {
            if (stack.size() < 2)
                return -1;
            // The right operand lies on top: "<6><2>-" pops 2 and turns the 6 below it into 4 in
            // place.
            const double right = stack.back();
            stack.pop_back();
            double& left = stack.back();
            switch (c) {
            case '+': left += right; break;
            case '-': left -= right; break;
            case '*': left *= right; break;
            case '/':
                if (right == 0)
                    return -2;
                left /= right;
                break;
            default: left = std::pow(left, right); break;
            }
            ++i;
            break;
        }
        default: return -1;
        }
    }
    // Leftover operands or an empty stack mean a malformed formula. Value is written only after
    // this test.
    if (stack.size() != 1)
        return -1;
    Value = stack.back();
    return 0;
}

int TCalcObj::GetFieldValue(std::string_view Name, double& Number)
{
    Number = 0;
    // Without a resolver every reference counts as 0 and is not marked unknown.
    if (!FContext)
        return 0;
    IScript* resolver = FContext;
    const std::string& separator = ScopeSeparator();
    // "A.B" with the separator "." looks up scope A and then the variable B in it. A missing scope
    // gives 0 without setting the flag; only a failed GetVarValue sets it.
    if (!separator.empty())
        for (auto p = Name.find(separator); p != std::string_view::npos; p = Name.find(separator)) {
            resolver = resolver->GetNamespaceObject(Name.substr(0, p));
            if (!resolver)
                return 0;
            Name.remove_prefix(p + separator.size());
        }
    if (!resolver->GetVarValue(Name, Number)) {
        FUnknownField = true;
        Number = 0;
    }
    return 0;
}

namespace kvld {

// All callers get the same object, so its unknown-field flag tells only about the latest
// calculation. The object must already exist in the expression state, as the pointer is not
// tested.
TCalcObj& SharedNumericCalcObj() { return *ExpressionState().FSharedNumericCalcObj; }

} // namespace kvld
