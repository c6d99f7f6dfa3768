#include "BusiModel/Expression/kvldCalcTokens.h"

namespace kvld {

namespace {

constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }
constexpr bool IsNameChar(char c) { return IsDigit(c) || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// Digits, "." and blanks (1 000 reads as 1000; a second "." is no number), then
// "E" or "e" with "+", "-" or a digit and the digits and blanks after it (the
// letter followed by anything below "0" is no number, followed by anything else
// it is dropped), then a "%". Past the end every character reads as "#".
bool ReadNumber(std::string_view t, std::size_t n, std::size_t& i, std::string& number)
{
    const auto at = [&](std::size_t k) { return k < n ? t[k] : '#'; };
    number.clear();
    bool dot = false;
    while (i < n) {
        std::size_t run = i;
        while (run < n && IsDigit(t[run]))
            ++run;
        number.append(t, i, run - i);
        i = run;
        if (at(i) == '.') {
            if (dot)
                return false;
            dot = true;
            number += '.';
        } else if (at(i) != ' ') {
            break;
        }
        ++i;
    }
    if (at(i) == 'E' || at(i) == 'e') {
        const char next = at(i + 1);
        if (next == '+' || next == '-' || IsDigit(next)) {
            number += at(i);
            number += next;
            for (i += 2; i < n && (IsDigit(t[i]) || t[i] == ' '); ++i)
                if (t[i] != ' ')
                    number += t[i];
        } else if (static_cast<unsigned char>(next) < '0') {
            return false;
        } else {
            ++i;
        }
    }
    if (at(i) == '%') {
        number += '%';
        ++i;
    }
    return true;
}

} // namespace

TCalcToken ReadCalcToken(std::string_view Text, std::size_t End, std::size_t& At, std::string& Number)
{
    const std::size_t start = At;
    const char c = Text[start];
    const auto token = [&](TCalcTokenKind kind, std::size_t next) {
        At = next;
        return TCalcToken{kind, c, start};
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
        if (!IsDigit(c))
            return token(TCalcTokenKind::Foreign, start);
        std::size_t i = start;
        return ReadNumber(Text, End, i, Number) ? token(TCalcTokenKind::Number, i)
                                                : token(TCalcTokenKind::Invalid, start);
    }
}

} // namespace kvld
