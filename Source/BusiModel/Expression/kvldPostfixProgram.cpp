/*
 * Turns a postfix string into steps in one pass from left to right, so that evaluation need not
 * read names and numbers again. The texts of the steps share one buffer and are found by offset.
 * If the program works on numbers only, IsBalanced simulates its stack depth, and CompileNumbers
 * then derives a second, shorter list of steps that can run without stack checks. For other
 * programs that list stays empty, and an evaluation has just the general steps.
 */
#include "BusiModel/Expression/kvldPostfixProgram.h"

#include "BusiModel/Expression/kvldCalcCore.h"
#include "BusiModel/Expression/kvldCalcText.h"

#include <exception>

namespace kvld {

namespace {

// Appends Text to the program's texts and answers where it stands.
void Store(TPostfixProgram& Program, std::string_view Text, std::uint32_t& Start, std::uint32_t& Length)
{
    // Offsets are kept instead of views because FTexts may move its characters as it grows.
    Start = static_cast<std::uint32_t>(Program.FTexts.size());
    Length = static_cast<std::uint32_t>(Text.size());
    Program.FTexts += Text;
}

// Whether every step finds its values on a stack of kBalancedDepth and one
// remains.
bool IsBalanced(const TPostfixProgram& Program)
{
    using TKind = TPostfixStep::TKind;
    std::size_t depth = 0;
    for (const TPostfixStep& step : Program.FSteps) {
        switch (step.FKind) {
        case TKind::Reference:
        case TKind::Literal: ++depth; break;
        case TKind::Function:
            // An unknown function has arity -1; it must be refused before the casts, which would
            // turn it into a huge count.
            if (step.FArity < 1 || step.FArity > 8 || depth < static_cast<std::size_t>(step.FArity))
                return false;
            // A function takes its arguments and leaves one value: "{2}{3}" brings the depth to 2,
            // and a function of arity 2 brings it back to 1.
            depth -= static_cast<std::size_t>(step.FArity) - 1;
            break;
        case TKind::Operator:
            if (step.FOperator == '=' || depth < 2)
                return false;
            --depth;
            break;
        case TKind::Fail:
        case TKind::HandBack: return false;
        }
        if (depth > kBalancedDepth)
            return false;
    }
    // An empty program ends at depth 0 and so is not balanced.
    return depth == 1;
}

TNumberStep::TOp OperatorOp(char Operator, bool WithNumber)
{
    using TOp = TNumberStep::TOp;
    switch (Operator) {
    case '+': return WithNumber ? TOp::AddNumber : TOp::Add;
    case '-': return WithNumber ? TOp::SubtractNumber : TOp::Subtract;
    case '*': return WithNumber ? TOp::MultiplyNumber : TOp::Multiply;
    case '/': return WithNumber ? TOp::DivideNumber : TOp::Divide;
    // Only "^" arrives here, since IsBalanced has refused programs with "=".
    default: return WithNumber ? TOp::PowerNumber : TOp::Power;
    }
}

// The steps on numbers of a balanced program.
void CompileNumbers(const TCalcCore& Core, TPostfixProgram& Program)
{
    using TKind = TPostfixStep::TKind;
    using TOp = TNumberStep::TOp;
    auto& numbers = Program.FNumbers;
    for (std::uint32_t i = 0; i < Program.FSteps.size(); ++i) {
        const TPostfixStep& step = Program.FSteps[i];
        switch (step.FKind) {
        case TKind::Literal:
            // A literal that is no number becomes Ask, so that its error is raised when the
            // evaluation reaches it and not while compiling.
            numbers.push_back({step.FNumberFails ? TOp::Ask : TOp::Push, -1, i, step.FNumberFails ? 0 : step.FNumber});
            break;
        case TKind::Reference: numbers.push_back({TOp::Ask, -1, i, 0}); break;
        case TKind::Function: {
            const int builtin = Core.BuiltinOf(Program.View().Text(step));
            numbers.push_back({TOp::Call, static_cast<std::int8_t>(builtin), i, 0});
            break;
        }
        case TKind::Operator:
            // A number pushed just before is the right operand.
            if (!numbers.empty() && numbers.back().FOp == TOp::Push && numbers.back().FStep + 1 == i) {
                numbers.back().FOp = OperatorOp(step.FOperator, true);
                numbers.back().FStep = i;
            } else {
                numbers.push_back({OperatorOp(step.FOperator, false), -1, i, 0});
            }
            break;
        case TKind::Fail:
        case TKind::HandBack: break; // not in a balanced program
        }
    }
}

} // namespace

void CompilePostfix(TCalcCore& Core, std::string_view P, TPostfixProgram& Program)
{
    using TKind = TPostfixStep::TKind;
    // All four members are reset, so a Program can be used again; the early returns below rely on
    // FNumbers being empty already.
    Program.FSteps.clear();
    Program.FTexts.clear();
    Program.FNumbersOnly = true;
    Program.FNumbers.clear();
    std::string upper;
    // The reference returned holds only until the next add, which may move the steps. Store
    // changes the texts alone, so it can be called while a step is being filled.
    const auto add = [&](TKind Kind) -> TPostfixStep& {
        TPostfixStep& step = Program.FSteps.emplace_back();
        step.FKind = Kind;
        return step;
    };
    for (std::size_t i = 0; i < P.size() && P[i] != '#';) {
        const char c = P[i];
        switch (c) {
        case '[':
        case '{': {
            const std::size_t close = P.find(c == '[' ? ']' : '}', i + 1);
            if (close == std::string_view::npos) {
                add(TKind::Fail);
                return;
            }
            const std::string_view inner = P.substr(i + 1, close - i - 1);
            i = close + 1;
            UpperCaseUnicode(inner, upper);
            if (c == '[') {
                TPostfixStep& step = add(TKind::Reference);
                step.FIsPi = upper == "PI";
                Store(Program, upper, step.FTextStart, step.FTextLength);
                break;
            }
            TPostfixStep& step = add(TKind::Literal);
            // Only the stored text loses the "%". For "{50%}" the text is "50", while
            // PostfixNumber below still reads "50%".
            if (!upper.empty() && upper.back() == '%')
                upper.pop_back();
            Store(Program, upper, step.FTextStart, step.FTextLength);
            try {
                step.FNumber = PostfixNumber(inner);
            } catch (const std::exception&) {
                // The failure is noted and compiling goes on; the raw text is kept in its original
                // case, with any "%".
                step.FNumberFails = true;
                Store(Program, inner, step.FRawStart, step.FRawLength);
            }
            break;
        }
        case '_': {
            const std::size_t close = P.find('_', i + 1);
            if (close == std::string_view::npos) {
                add(TKind::Fail);
                return;
            }
            // For "_max_" the token is "_max", which is what FunctionArity receives, and the
            // stored name is "MAX". The closing "_" is consumed, so a name cannot contain one.
            const std::string_view token = P.substr(i, close - i);
            i = close + 1;
            const int arity = Core.FunctionArity(token);
            TPostfixStep& step = add(TKind::Function);
            step.FArity = arity;
            UpperCaseUnicode(token.substr(1), upper);
            Store(Program, upper, step.FTextStart, step.FTextLength);
            break;
        }
        case '+':
        case '-':
        case '*':
        case '/':
        case '^':
        case '=': {
            add(TKind::Operator).FOperator = c;
            // One "=" clears the flag for the whole program, and later operators cannot set it
            // again.
            Program.FNumbersOnly = Program.FNumbersOnly && c != '=';
            ++i;
            break;
        }
        default: {
            TPostfixStep& step = add(TKind::HandBack);
            // The whole of P is stored, not just the rest from this character; the steps read
            // before it stay in the program.
            Store(Program, P, step.FTextStart, step.FTextLength);
            Program.FNumbersOnly = false;
            return;
        }
        }
    }
    // The order of the tests matters to CompileNumbers, which relies on a balanced program and
    // checks nothing itself.
    if (Program.FNumbersOnly && IsBalanced(Program))
        CompileNumbers(Core, Program);
}

} // namespace kvld
