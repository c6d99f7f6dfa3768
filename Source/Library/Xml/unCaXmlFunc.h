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
// The same spellings; false (value unchanged) for any other text.
bool TryXmlStrToFloat(std::string_view text, double& value);

// Escapes the five XML specials. A NUL and the other control characters below
// 0x20 become a blank, except CR, LF and TAB, which are written as character
// references so that attribute values keep them through reading.
std::string XmlEscape(std::string_view text);

// Appends ' Code="Value"' with the value escaped: the attribute form of every
// element the model writes.
void AppendXmlAttr(std::string& Text, std::string_view Code, std::string_view Value);

// Writes text to the stream in the given encoding (1: UTF-8, the model's own
// text, unchanged; otherwise converted to the system code page, GBK).
void WriteXmlText(kvld::TStream* stream, std::string_view text, int encoding);
// Writes the bytes in one call; raises kvld::EWriteError with the system's
// messages for a missing stream, a short or long write, or any stream failure.
void WriteAnsiToStream(kvld::TStream* stream, std::string_view bytes);

// Finding and patching markers in an already written file, without parsing it
// and without loading it: the stream is read in chunks of 1024 bytes. Offsets are
// byte offsets; texts are searched as bytes.

// Offset of the first occurrence of text at or after the stream's position, or
// -1 (also for an empty text). The position is unchanged.
std::int64_t FindTextInStream(kvld::TStream& stream, std::string_view text);

// Copies the source's bytes [start, end) to the target at its position; the
// source's position is restored. A failed write raises as WriteAnsiToStream does.
int CopyStreamRange(kvld::TStream& source, kvld::TStream& target, std::int64_t end, std::int64_t start);

// The value of the first attribute name="..." at or after the position; empty
// when either marker is missing. The position is unchanged.
std::string ReadStreamAttr(kvld::TStream& stream, std::string_view name);
// ReadStreamAttr compared with "T", ASCII case ignored.
bool ReadStreamAttrBool(kvld::TStream& stream, std::string_view name);

// Copies the attribute part of the start tag "<name ... >" at or after the
// source's position to the target; both positions are unchanged; nothing is
// copied when a marker is missing.
int ExtractStreamElement(kvld::TStream& source, kvld::TStream& target, std::string_view name);

// Overwrites the one byte behind marker (an attribute name, "=" and the opening
// quote) with "T" or "F" and leaves the position behind it; nothing is written
// when the marker is missing.
void WriteStreamAttrBool(kvld::TStream& stream, std::string_view marker, bool flag);
