#pragma once
// The tokens of a formula as its conversion to postfix reads them, one at a
// time: the conversion decides where reading goes on (everything after "=" is
// one literal, read by the conversion itself).
#include <cstddef>
#include <string>
#include <string_view>

namespace kvld {

enum class TCalcTokenKind {
    Blank,          // " ", skipped
    Open,           // "("
    Close,          // ")"
    Comma,          // ","
    MulDivPow,      // "*", "/" or "^"
    AddSub,         // "+" or "-"
    Equals,         // "="
    Reference,      // "[" up to the next "]", both included
    Function,       // "_" and the letters and digits after it
    Number,         // digits, "." and blanks, an exponent, a "%"
    ClosingBracket, // "]" outside a reference
    Foreign,        // any other character
    Invalid,        // a reference without "]", a bare "_", a malformed number
};

struct TCalcToken {
    TCalcTokenKind FKind;
    char FChar;         // the token's first character
    std::size_t FStart; // where it stands in the text
};

// Reads the token at At of Text[0, End) and moves At past it (Foreign and Invalid
// tokens leave At alone). For a number, Number receives its text as postfix
// writes it: blanks dropped, an exponent letter that starts no exponent left
// out.
TCalcToken ReadCalcToken(std::string_view Text, std::size_t End, std::size_t& At, std::string& Number);

} // namespace kvld
