/*
 * Turns a formula into postfix text one token at a time: operands go straight to the output, while
 * operators wait on a stack until the precedence table releases them. The caller feeds the tokens
 * in text order and ends with Finish. The position and sign states refuse a misplaced token, and
 * the operand count catches an operator that lacks an operand. A routine may have changed the
 * stack, the count or the output before it answers false, so the conversion ends there and the
 * output is partial. With braces as number marks, 1+2*3 becomes {1}{2}{3}*+#.
 */
#include "BusiModel/Expression/kvldShuntingYard.h"

#include "BusiModel/Expression/kvldCalcCore.h"

namespace kvld {

namespace {

// Index of an operator-stack entry or incoming character in the precedence table.
int PrecedenceIndex(char C)
{
    // These numbers are the row and column order of kPrecedenceTable, so the two change together;
    // 9 means a character outside the table.
    switch (C) {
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
constexpr std::uint8_t kPrecedenceTable[9][9] = {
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

int Precedence(char Top, char Incoming)
{
    const int r = PrecedenceIndex(Top);
    const int c = PrecedenceIndex(Incoming);
    // Tested before the lookup, because index 9 would read past the 9 by 9 table.
    return (r == 9 || c == 9) ? 2 : kPrecedenceTable[r][c];
}

constexpr bool IsArithmetic(char C) { return C == '+' || C == '-' || C == '*' || C == '/' || C == '^'; }

} // namespace

TShuntingYard::TShuntingYard(TCalcCore& Core, TDialect Dialect, std::string_view Text, std::string& Out,
                             std::vector<TPostfixOperator>& Operators)
    : FCore(Core), FDialect(Dialect), FText(Text), FOut(Out), FOperators(Operators)
{
    FOut.clear();
    FOperators.clear();
    // This bottom entry keeps back() valid: no reduction takes it off.
    FOperators.push_back({'#', 0, 0});
}

bool TShuntingYard::PositionIn(std::initializer_list<TPosition> Positions) const
{
    for (const TPosition p : Positions)
        if (p == FPosition)
            return true;
    return false;
}

bool TShuntingYard::PushOperator(TPostfixOperator Operator)
{
    // The bottom "#" counts too, which leaves one entry fewer for operators.
    if (FOperators.size() >= kCalcStackSize)
        return false;
    FOperators.push_back(Operator);
    return true;
}

bool TShuntingYard::PushOperand()
{
    // The evaluator's stack of numbers has the same limit.
    if (FOperands >= kCalcStackSize)
        return false;
    ++FOperands;
    return true;
}

// The operator on top takes the two operands before it, which become one.
bool TShuntingYard::ReduceTop()
{
    if (FOperands < 2)
        return false;
    --FOperands;
    FOut += FOperators.back().FKind;
    FOperators.pop_back();
    return true;
}

// Reduces while the table says so, then pushes the incoming operator.
bool TShuntingYard::PrecedenceStep(char Incoming)
{
    // The loop ends because a reduction removes an entry and the "(" and "#" rows hold no 0.
    // Operators of equal rank reduce first and so group from the left: 2^3^2 is (2^3)^2, which is
    // 64.
    for (;;) {
        switch (Precedence(FOperators.back().FKind, Incoming)) {
        case 0:
            if (!ReduceTop())
                return false;
            break;
        case 1: return PushOperator({Incoming, 0, 0});
        default: return false;
        }
    }
}

// Reduces down to the nearest "(": only + - * / ^ on the way.
bool TShuntingYard::ReduceToOpen()
{
    // Meeting "#" first means that no "(" is open, and the formula is rejected.
    while (FOperators.back().FKind != '(')
        if (!IsArithmetic(FOperators.back().FKind) || !ReduceTop())
            return false;
    return true;
}

// The call's arguments, as many as its arity, become one operand followed by
// its name and "_"; an unknown name rejects the formula.
bool TShuntingYard::FinishCall()
{
    const TPostfixOperator f = FOperators.back();
    const std::string_view name = FText.substr(f.FStart, f.FLength);
    const int arity = FCore.FunctionArity(name);
    // Checked before the subtraction, which is unsigned and would wrap.
    if (arity < 0 || FOperands < static_cast<std::size_t>(arity))
        return false;
    // For _IIF(1,2,3) three operands go and one comes back, and the output becomes {1}{2}{3}_IIF_.
    FOperands -= static_cast<std::size_t>(arity);
    if (!PushOperand())
        return false;
    FOut += name;
    FOut += '_';
    FOperators.pop_back();
    return true;
}

bool TShuntingYard::Open()
{
    // A pending minus would be lost before "(": refuse rather than drop it.
    if (PositionIn({psNumber, psReference, psClose}) || FSign == TSign::Minus)
        return false;
    // A pending plus is dropped here, and a new sign may follow the "(".
    FSign = TSign::None;
    if (!PrecedenceStep('('))
        return false;
    FPosition = psOpen;
    return true;
}

bool TShuntingYard::MulDivPow(char Operator)
{
    if (PositionIn({psStart, psAddOrEquals, psMulDivPow, psOpen, psComma, psFunction}) || SignPending()
        || !PrecedenceStep(Operator))
        return false;
    FPosition = psMulDivPow;
    return true;
}

bool TShuntingYard::AddSub(char Operator)
{
    if (PositionIn({psAddOrEquals, psMulDivPow, psFunction}) || SignPending())
        return false;
    // With no operand read since the start, a "(" or a ",", the sign waits for the number that
    // follows and nothing is pushed. So -2^2 becomes {-2}{2}^, which is 4, while -[A] is rejected
    // because Reference refuses a pending sign.
    if (FSign == TSign::None) {
        FSign = Operator == '+' ? TSign::Plus : TSign::Minus;
        return true;
    }
    if (!PrecedenceStep(Operator))
        return false;
    FPosition = psAddOrEquals;
    return true;
}

bool TShuntingYard::Close()
{
    if (PositionIn({psStart, psAddOrEquals, psMulDivPow, psComma, psFunction}) || SignPending() || !ReduceToOpen())
        return false;
    FOperators.pop_back();
    FPosition = psClose;
    // A function name directly below the removed "(" makes this the end of a call; otherwise the
    // brackets were mere grouping.
    return FOperators.back().FKind != 'F' || FinishCall();
}

bool TShuntingYard::Comma()
{
    // The "(" stays on the stack for the next argument. As "#" lies below it at the least, the
    // entry under it exists; when that is no function name, as in (1,2), the comma is rejected.
    if (PositionIn({psStart, psAddOrEquals, psMulDivPow, psOpen, psComma, psFunction}) || SignPending()
        || !ReduceToOpen() || FOperators[FOperators.size() - 2].FKind != 'F')
        return false;
    FSign = TSign::None;
    FPosition = psComma;
    return true;
}

bool TShuntingYard::Reference(std::size_t Start, std::size_t End)
{
    if (PositionIn({psNumber, psReference, psClose, psFunction}) || SignPending() || !PushOperand())
        return false;
    FOut.append(FText, Start, End - Start);
    FSign = TSign::Operand;
    FPosition = psReference;
    return true;
}

bool TShuntingYard::Function(std::size_t Start, std::size_t End)
{
    // The name waits on the stack as a place in the text, since postfix needs it after the
    // arguments; FinishCall writes it.
    if (PositionIn({psNumber, psReference, psClose, psFunction}) || SignPending()
        || !PushOperator({'F', static_cast<std::uint32_t>(Start), static_cast<std::uint32_t>(End - Start)}))
        return false;
    FSign = TSign::Operand;
    FPosition = psFunction;
    return true;
}

bool TShuntingYard::Equals(std::size_t At, std::size_t End)
{
    if (!FDialect.FTextForms || PositionIn({psAddOrEquals, psMulDivPow, psOpen, psComma}) || SignPending())
        return false;
    // The literal begins after the "=" when it was pushed or skipped, at the "="
    // itself after a reduction.
    std::size_t literal = At + 1;
    // A left side has been read, so "=" is an operator: [A]=abc becomes [A]{abc}=#. At the start
    // of the text there is none, and =abc is the single literal {abc}.
    if (FSign == TSign::Operand) {
        switch (Precedence(FOperators.back().FKind, '=')) {
        case 1:
            if (!PushOperator({'=', 0, 0}))
                return false;
            // Without this the check below would refuse a left side that ends in a reference or
            // ")".
            FPosition = psAddOrEquals;
            break;
        case 0:
            if (!ReduceTop())
                return false;
            literal = At;
            break;
        default: return false;
        }
    }
    if (PositionIn({psReference, psClose, psFunction}) || !PushOperand())
        return false;
    FOut += '{';
    FOut.append(FText, literal, End - literal);
    FOut += '}';
    FSign = TSign::Operand;
    FPosition = psNumber;
    return true;
}

bool TShuntingYard::Number(std::string_view Digits)
{
    if (PositionIn({psReference, psClose, psFunction}))
        return false;
    FOut += FDialect.FNumberOpen;
    // A pending plus writes nothing, so +5 and 5 give the same postfix.
    if (FSign == TSign::Minus)
        FOut += '-';
    FOut += Digits;
    FOut += FDialect.FNumberClose;
    if (!PushOperand())
        return false;
    FSign = TSign::Operand;
    FPosition = psNumber;
    return true;
}

bool TShuntingYard::Finish()
{
    // A "(" still on the stack was never closed and fails the formula.
    while (FOperators.back().FKind != '#')
        if (!(IsArithmetic(FOperators.back().FKind) || FOperators.back().FKind == '=') || !ReduceTop())
            return false;
    // An empty formula fails here with a count of 0.
    if (FOperands != 1)
        return false;
    FOut += '#';
    return true;
}

} // namespace kvld
