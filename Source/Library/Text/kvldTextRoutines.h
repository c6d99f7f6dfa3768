#pragma once
// Small text conversions shared across the model: display signs of formulas,
// padding to a width in characters, numbering, splitting, and a few tests on
// formula texts. Positions and widths count characters, not bytes.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// "*", "/", "+", "-" become "×", "÷", "＋", "－".
std::string ExprToDisplayText(std::string_view T);
// The reverse of ExprToDisplayText.
std::string DisplayTextToExpr(std::string_view T);

// The bytes that the MIME64 (Base64) text T encodes; raises EConvertError
// "Input can not be convert to MIME64 Format." for any other text.
std::string Mime64ToStr(std::string_view T);
// The MIME64 (Base64) text of the bytes of T.
std::string StrToMime64(std::string_view T);

// Bit 0 when T contains "fsBold", bit 1 when it contains "fsItalic".
int FontStyleFromText(std::string_view T);

// "(" + T + ")" when a "+" or "-" occurs before the first "#" and before the
// last character; otherwise T.
std::string BracketIfSigned(std::string_view T);

// Characters after the first "."; 0 without one.
int DecimalCount(std::string_view T);

// 1-based character position of S in T at or after From, both lower-cased
// (ASCII) and without their CR LF pairs; 0 when absent or S is empty.
std::size_t FindTextIgnoringCase(std::string_view T, std::string_view S, std::ptrdiff_t From = 1);

// The parts of T between the occurrences of Sep (ASCII case ignored) and the rest
// after the last one.
std::vector<std::string> SplitText(std::string_view T, std::string_view Sep);
// The same parts appended to List.
void SplitTextInto(std::vector<std::string>& List, std::string_view T, std::string_view Sep);

// Every character is a Unicode number character; True for an empty T.
bool IsAllNumberChars(std::string_view T);

// A "+" or "-" outside all parentheses.
bool HasTopLevelSign(std::string_view T);

// T filled with copies of the character C before it (Left) or after it up to
// Width characters; T itself when it is that long already.
std::string PadText(std::string_view T, std::string_view C, std::size_t Width, bool Left);
// Result := T padded to Width when Width is at least T's length; otherwise
// Result keeps its value.
void PadTo(std::string_view T, std::size_t Width, std::string_view C, bool Left, std::string& Result);

// The trailing ASCII number of T plus one, padded with "0" to the digits it had
// (A09 gives A10, A99 gives A100); T + "1" without trailing digits; empty for an
// empty T. The number may have any length.
std::string IncrementTrailingNumber(std::string_view T);

// The local time as "YYYY_MM_DD_hh_mm_ss".
std::string TimeStampText();
