#pragma once
// A postfix string read once into steps, as the evaluation reads it token by
// token: references with their upper-cased names, literals with their numbers,
// functions with their arities, operators; a text that is no postfix ends in a
// step that hands it back. Evaluating the steps gives what evaluating the string
// gives, without reading numbers and names again.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kvld {

class TCalcCore;

struct TPostfixStep {
    enum class TKind : std::uint8_t {
        Reference, // [name]
        Literal,   // {text}
        Function,  // _NAME_
        Operator,  // + - * / ^ =
        Fail,      // a token without its end: the evaluation gives -1 here
        HandBack,  // a character that is no postfix: the whole text is the value
    };
    TKind FKind = TKind::Fail;
    char FOperator = 0;
    bool FIsPi = false;        // Reference: [PI]
    bool FNumberFails = false; // Literal: its text is no number
    std::int32_t FArity = -1;  // Function: the arity of its name, -1 for none
    // Reference: the upper-cased name; Literal: the upper-cased text without a
    // final "%"; Function: the upper-cased name without "_"; HandBack: the text.
    std::uint32_t FTextStart = 0;
    std::uint32_t FTextLength = 0;
    // Literal that is no number: its text, which raises again.
    std::uint32_t FRawStart = 0;
    std::uint32_t FRawLength = 0;
    double FNumber = 0; // Literal: its number
};

// Values at most on the stack of a balanced program.
inline constexpr std::size_t kBalancedDepth = 32;

// A step of a balanced program evaluated on numbers: the program of steps
// again, with each operator whose right operand is a number written in the
// formula taking that number itself. The same operations on the same values in
// the same order, in fewer and smaller steps.
struct TNumberStep {
    enum class TOp : std::uint8_t {
        Push,    // Number
        Ask,     // the number of Steps[Step]: a reference, or a literal that raises
        Call,    // the function Steps[Step] on the values it takes
        Add,     // the two values on top
        Subtract,
        Multiply,
        Divide,
        Power,
        AddNumber, // the value on top and Number
        SubtractNumber,
        MultiplyNumber,
        DivideNumber,
        PowerNumber,
    };
    TOp FOp = TOp::Push;
    std::int8_t FBuiltin = -1; // Call: the built-in of the function's name (TCalcCore::BuiltinOf)
    std::uint32_t FStep = 0;
    double FNumber = 0;
};

// The steps of a program as the evaluation reads them, wherever they are kept.
struct TPostfixView {
    std::span<const TPostfixStep> FSteps;
    std::string_view FTexts; // the texts of the steps, one after another
    // No "=" and nothing handed back: every value on the stack is a number
    // unless references and literals are taken as texts.
    bool FNumbersOnly = false;
    // For a balanced program (every step finds the values it takes, functions
    // take one to eight, one value remains and no more than kBalancedDepth are
    // ever on the stack), its steps on numbers, which need no checks of the
    // stack; else empty.
    std::span<const TNumberStep> FNumbers;

    std::string_view Text(const TPostfixStep& Step) const { return FTexts.substr(Step.FTextStart, Step.FTextLength); }
    std::string_view Raw(const TPostfixStep& Step) const { return FTexts.substr(Step.FRawStart, Step.FRawLength); }
};

struct TPostfixProgram {
    std::vector<TPostfixStep> FSteps;
    std::string FTexts;
    bool FNumbersOnly = false;
    std::vector<TNumberStep> FNumbers;

    TPostfixView View() const { return {FSteps, FTexts, FNumbersOnly, FNumbers}; }
};

// Reads Postfix up to "#" into Program; function arities come from Core.
void CompilePostfix(TCalcCore& Core, std::string_view Postfix, TPostfixProgram& Program);

} // namespace kvld
