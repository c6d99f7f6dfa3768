#pragma once
// The conversion of a formula's tokens to postfix: an operator stack with the
// precedence table of the formula languages, an operand count, and the two
// states that decide which token may come next (what was read last, and whether
// a unary sign is pending). Each routine is one rule of the conversion and
// answers false when the rule rejects the formula.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kvld {

class TCalcCore;

// An operator-stack entry: an operator character, "(", the bottom "#", or a
// function name ('F') given by its place in the text being converted.
struct TPostfixOperator {
    char FKind;
    std::uint32_t FStart;
    std::uint32_t FLength;
};

class TShuntingYard {
public:
    struct TDialect {
        bool FTextForms;   // "=" with its literal
        char FNumberOpen;  // how a number is written in postfix
        char FNumberClose;
    };

    // Writes the postfix form of Text to Out, using Operators as its stack;
    // function names are looked up with Core's FunctionArity.
    TShuntingYard(TCalcCore& Core, TDialect Dialect, std::string_view Text, std::string& Out,
                  std::vector<TPostfixOperator>& Operators);

    bool Open();                       // "("
    bool MulDivPow(char Operator);     // "*", "/", "^"
    bool AddSub(char Operator);        // "+", "-": a unary sign or a binary operator
    bool Close();                      // ")", which may finish a function call
    bool Comma();                      // "," between the arguments of a call
    bool Reference(std::size_t Start, std::size_t End); // "[name]"
    bool Function(std::size_t Start, std::size_t End);  // "_NAME"
    // "=" at At: the rest of the text up to End is one literal.
    bool Equals(std::size_t At, std::size_t End);
    bool Number(std::string_view Digits); // as the tokenizer read them
    // At "#": the operators left are reduced; one operand must remain.
    bool Finish();

private:
    // What was read last.
    enum TPosition : unsigned {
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
    enum class TSign { None, Operand, Plus, Minus };

    bool PositionIn(std::initializer_list<TPosition> Positions) const;
    bool SignPending() const { return FSign == TSign::Plus || FSign == TSign::Minus; }
    bool PushOperator(TPostfixOperator Operator);
    bool PushOperand();
    bool ReduceTop();
    bool PrecedenceStep(char Incoming);
    bool ReduceToOpen();
    bool FinishCall();

    TCalcCore& FCore;
    TDialect FDialect;
    std::string_view FText;
    std::string& FOut;
    std::vector<TPostfixOperator>& FOperators;
    std::size_t FOperands = 0; // the operands are consecutive pieces of FOut
    TPosition FPosition = psStart;
    TSign FSign = TSign::None;
};

} // namespace kvld
