#pragma once
// Locale-free number <-> text routines. Stored numbers never pass through the C
// locale: Qt's setlocale must not change how a file reads.
#include <cstdint>
#include <string>
#include <string_view>

namespace kvld {

// General form with 15 significant digits: fixed notation when the decimal
// exponent e of 0.d1d2... x 10^e lies in -3..15, else "d.dddE[-]x"; trailing zeros
// and point dropped; "NAN", "INF", "-INF".
std::string FloatToStr(double Value);
// The same general form with Precision significant digits (1..20); fixed
// notation while e lies in -3..Precision.
std::string FloatToStrG(double Value, int Precision);

// Strict parse: optional blanks, optional sign, digits with an optional "." and an
// optional exponent, optional blanks; nothing else. No locale.
bool TryStrToFloat(std::string_view Text, double& Value);
// Raises EConvertError "'<text>' is not a valid floating point value".
double StrToFloat(std::string_view Text);
// Fallback when the text is no number (an empty or unset parameter).
double StrToFloatDef(std::string_view Text, double Fallback);

bool TryStrToInt(std::string_view Text, std::int32_t& Value);
bool TryStrToInt64(std::string_view Text, std::int64_t& Value);
// Decimal text in the unsigned 32-bit range (no sign).
bool TryStrToUInt32(std::string_view Text, std::uint32_t& Value);
// Raises EConvertError "'<text>' is not a valid integer value".
std::int32_t StrToInt(std::string_view Text);
std::int32_t StrToIntDef(std::string_view Text, std::int32_t Fallback);

std::string IntToStr(long long Value);

// Round half to even, as the runtime's Round does; Trunc toward zero.
std::int64_t Round(double Value);
std::int64_t Trunc(double Value);

} // namespace kvld
