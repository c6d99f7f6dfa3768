#pragma once
// The small text routines with which input checks validate and tidy what the
// user types (parameter values, beam labels, steel notations, settings). They
// keep no state.
#include <string>
#include <string_view>

// Appends the input error message of Index (0 to 5) to Text, which holds the
// field's label ("梁宽" + "不能为空！"); any other index replaces Text by
// "输入有误！".
void AppendInputErrorText(int Index, std::string& Text);
// Trims blanks and control characters at both ends and stores the trimmed text
// back; true when it is not empty.
bool TrimIsNotEmpty(std::string& Text);
// Trims as TrimIsNotEmpty; true when the text reads as a 32-bit integer.
bool TrimIsInteger(std::string& Text);
// Trims as TrimIsNotEmpty; true when the text reads as a real number.
bool TrimIsFloat(std::string& Text);
// Only the letters a to z become A to Z; Chinese and full-width letters stay.
std::string AsciiUpperCase(std::string_view Text);
// The text with the leading zeros of its numbers removed: 007 gives 7, 00.5
// gives 0.5, C020 gives C20; a zero before a decimal point and the zero of a
// text of zeros stay.
std::string RemoveLeadingZeros(std::string_view Text);
// A text that reads as a real number, written again in general form with up
// to 15 significant digits (1.50 gives 1.5); any other text unchanged.
std::string NormalizeFloatText(std::string_view Text);
// Every character equal to Find replaced by Replacement (longer or empty); a
// Find of more than one character matches nothing.
std::string ReplaceChar(std::string_view Text, std::string_view Find, std::string_view Replacement);
// The whole text is a steel grade letter A to E or one of BF, CF, EF (case
// counts).
bool IsSteelGradeCode(std::string_view Text);
