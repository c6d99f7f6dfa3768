/*
 * Splits formula text into tokens, choosing the kind from the first character and scanning further
 * only for references, functions and numbers. The caller keeps the position and calls again until
 * it reaches End; At must be below End on entry, because the first character is read unchecked.
 * Number is written only when a token starts with a digit.
 */
#include "BusiModel/Expression/kvldCalcTokens.h"

namespace kvld {

namespace {

constexpr bool IsDigit(char C) { return C >= '0' && C <= '9'; }
constexpr bool IsNameChar(char C) { return IsDigit(C) || (C >= 'A' && C <= 'Z') || (C >= 'a' && C <= 'z'); }

// Digits, "." and blanks (1 000 reads as 1000; a second "." is no number), then
// "E" or "e" with "+", "-" or a digit and the digits and blanks after it (the
// letter followed by anything below "0" is no number, followed by anything else
// it is dropped), then a "%". Past the end every character reads as "#".
bool ReadNumber(std::string_view T, std::size_t N, std::size_t& I, std::string& Number)
{
    const auto at = [&](std::size_t K) { return K < N ? T[K] : '#'; };
    Number.clear();
    bool dot = false;
    while (I < N) {
        std::size_t run = I;
        while (run < N && IsDigit(T[run]))
            ++run;
        Number.append(T, I, run - I);
        I = run;
        if (at(I) == '.') {
            if (dot)
                return false;
            dot = true;
            Number += '.';
        } else if (at(I) != ' ') {
            break;
        }
        // Steps over the dot or blank just handled, so "1 000.5" collects "1", "000", "." and "5"
        // into "1000.5".
        ++I;
    }
    if (at(I) == 'E' || at(I) == 'e') {
        const char next = at(I + 1);
        if (next == '+' || next == '-' || IsDigit(next)) {
            Number += at(I);
            Number += next;
            for (I += 2; I < N && (IsDigit(T[I]) || T[I] == ' '); ++I)
                if (T[I] != ' ')
                    Number += T[I];
        } else if (static_cast<unsigned char>(next) < '0') {
            return false;
        } else {
            ++I;
        }
    }
    if (at(I) == '%') {
        Number += '%';
        ++I;
    }
    return true;
}

} // namespace

TCalcToken ReadCalcToken(std::string_view Text, std::size_t End, std::size_t& At, std::string& Number)
{
    const std::size_t start = At;
    const char c = Text[start];
    const auto token = [&](TCalcTokenKind Kind, std::size_t Next) {
        At = Next;
        return TCalcToken{Kind, c, start};
    };
    switch (c) {
    case ' ': return token(TCalcTokenKind::Blank, start + 1);
    case '(': return token(TCalcTokenKind::Open, start + 1);
    case ')': return token(TCalcTokenKind::Close, start + 1);
    case ',': return token(TCalcTokenKind::Comma, start + 1);
    case '*':
    case '/':
    case '^': return token(TCalcTokenKind::MulDivPow, start + 1);
    case '+':
    case '-': return token(TCalcTokenKind::AddSub, start + 1);
    case '=': return token(TCalcTokenKind::Equals, start + 1);
    case ']': return token(TCalcTokenKind::ClosingBracket, start + 1);
    case '[': {
        const std::size_t close = Text.find(']', start + 1);
        // The search covers all of Text, so this one comparison rejects both a missing "]" (npos)
        // and one that stands at or after End, as in "[a#b]".
        if (close >= End)
            return token(TCalcTokenKind::Invalid, start);
        return token(TCalcTokenKind::Reference, close + 1);
    }
    case '_': {
        std::size_t end = start + 1;
        while (end < End && IsNameChar(Text[end]))
            ++end;
        return end == start + 1 ? token(TCalcTokenKind::Invalid, start) : token(TCalcTokenKind::Function, end);
    }
    default:
        // A number has to start with a digit, so ".5" is foreign, as is every byte of a non-ASCII
        // character.
        if (!IsDigit(c))
            return token(TCalcTokenKind::Foreign, start);
        // Reading advances a copy, which leaves At untouched when the number is malformed; Number
        // may then hold a partial text.
        std::size_t i = start;
        return ReadNumber(Text, End, i, Number) ? token(TCalcTokenKind::Number, i)
                                                : token(TCalcTokenKind::Invalid, start);
    }
}

} // namespace kvld
