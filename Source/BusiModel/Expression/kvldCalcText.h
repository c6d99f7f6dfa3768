#pragma once
// Text routines of the formula evaluators.
#include "Library/Text/kvldTextFunc.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kvld {

// Without blanks and control characters at both ends: the tree's one trim.
inline std::string_view TrimControl(std::string_view Text) { return TrimText(Text); }

// Whether the text holds any of the characters that make it a formula:
// # ( * + - / = [ ] ^ _
bool HasFormulaChar(std::string_view Text);

// Unicode upper-casing of the letters that have an upper-case form of the same
// UTF-8 length (Latin, Greek, Cyrillic, full-width Latin); Chinese text and every
// other character stay as they are, so byte offsets carry over between the two.
void UpperCaseUnicode(std::string_view Text, std::string& Out);
std::string UpperCaseUnicode(std::string_view Text);

// Whether the text holds a Chinese character: one that the GBK code page writes
// in two bytes.
bool HasChineseChar(std::string_view Text);

// Splits at the delimiter and at every run of blanks; each delimiter ends a
// piece, so adjacent delimiters give empty pieces. A piece that starts with a
// double quote runs to its closing quote ("" stands for one quote), without them.
std::vector<std::string> SplitPieces(std::string_view Text, char Delimiter);

// The number of a postfix number token's text: decimal with an optional
// exponent; a final "%" divides by 100. Raises EConvertError for anything else.
double PostfixNumber(std::string_view Text);

// The value as it reads back from its text of 15 significant digits: whole
// numbers, the usual arguments of functions, stay as they are at once.
double RoundFractionTo15Digits(double Value);
inline double RoundTo15Digits(double Value)
{
    if (Value > -1e15 && Value < 1e15 && static_cast<double>(static_cast<std::int64_t>(Value)) == Value)
        return Value;
    return RoundFractionTo15Digits(Value);
}

} // namespace kvld
