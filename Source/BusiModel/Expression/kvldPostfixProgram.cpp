#include "BusiModel/Expression/kvldPostfixProgram.h"

#include "BusiModel/Expression/kvldCalcCore.h"
#include "BusiModel/Expression/kvldCalcText.h"

#include <exception>

namespace kvld {

namespace {

// Appends Text to the program's texts and answers where it stands.
void Store(TPostfixProgram& Program, std::string_view Text, std::uint32_t& Start, std::uint32_t& Length)
{
    Start = static_cast<std::uint32_t>(Program.Texts.size());
    Length = static_cast<std::uint32_t>(Text.size());
    Program.Texts += Text;
}

} // namespace

void CompilePostfix(TCalcCore& Core, std::string_view P, TPostfixProgram& Program)
{
    using TKind = TPostfixStep::TKind;
    Program.Steps.clear();
    Program.Texts.clear();
    Program.NumbersOnly = true;
    std::string upper;
    const auto add = [&](TKind Kind) -> TPostfixStep& {
        TPostfixStep& step = Program.Steps.emplace_back();
        step.Kind = Kind;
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
                step.IsPi = upper == "PI";
                Store(Program, upper, step.TextStart, step.TextLength);
                break;
            }
            TPostfixStep& step = add(TKind::Literal);
            if (!upper.empty() && upper.back() == '%')
                upper.pop_back();
            Store(Program, upper, step.TextStart, step.TextLength);
            try {
                step.Number = PostfixNumber(inner);
            } catch (const std::exception&) {
                step.NumberFails = true;
                Store(Program, inner, step.RawStart, step.RawLength);
            }
            break;
        }
        case '_': {
            const std::size_t close = P.find('_', i + 1);
            if (close == std::string_view::npos) {
                add(TKind::Fail);
                return;
            }
            const std::string_view token = P.substr(i, close - i);
            i = close + 1;
            const int arity = Core.FunctionArity(token);
            TPostfixStep& step = add(TKind::Function);
            step.Arity = arity;
            UpperCaseUnicode(token.substr(1), upper);
            Store(Program, upper, step.TextStart, step.TextLength);
            break;
        }
        case '+':
        case '-':
        case '*':
        case '/':
        case '^':
        case '=': {
            add(TKind::Operator).Operator = c;
            Program.NumbersOnly = Program.NumbersOnly && c != '=';
            ++i;
            break;
        }
        default: {
            TPostfixStep& step = add(TKind::HandBack);
            Store(Program, P, step.TextStart, step.TextLength);
            Program.NumbersOnly = false;
            return;
        }
        }
    }
}

} // namespace kvld
