#pragma once
// The value spellings shared by every writer and reader of the system's XML, and
// the guarded writer that turns every failure into one of four fixed messages.
#include "Platform/Core/kvldVariant.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace kvld {
class TStream;
}

// The program-wide output encoding: 1 is UTF-8 (the only value in use).
constexpr int kXmlEncodingUtf8 = 1;
int XmlOutputEncoding();

kvld::TVariant TextToVariant(std::string_view text);
std::string VariantToText(const kvld::TVariant& value);

// "T"/"F"; reads True exactly for "T" or "TRUE" in any ASCII case.
bool XmlStrToBool(std::string_view text);
const char* XmlBoolToStr(bool value);
std::string XmlIntToStr(std::int32_t value);
std::string XmlInt64ToStr(std::int64_t value);
// Shortest general form with 15 digits; "NAN", "INF", "-INF".
std::string XmlFloatToStr(double value);
// "NAN"/"INF"/"-INF" in any case, else a decimal number; 0 for anything else.
double XmlStrToFloat(std::string_view text);

// Escapes the five XML specials. A NUL and the other control characters below
// 0x20 become a blank, except CR, LF and TAB, which are written as character
// references so that attribute values keep them through reading.
std::string XmlEscape(std::string_view text);

// Writes text to the stream in the given encoding (1: UTF-8, the model's own
// text, unchanged; otherwise converted to the system code page).
void WriteXmlText(kvld::TStream* stream, std::string_view text, int encoding);
// Writes the bytes in one call; raises kvld::EWriteError with the system's
// messages for a missing stream, a short or long write, or any stream failure.
void WriteAnsiToStream(kvld::TStream* stream, std::string_view bytes);
