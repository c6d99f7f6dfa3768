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

// The program-wide output encoding that writers pass to WriteXmlText: 1, UTF-8,
// except while a file in the system code page (0, GBK) is written.
constexpr int kXmlEncodingAnsi = 0;
constexpr int kXmlEncodingUtf8 = 1;
int XmlOutputEncoding();

namespace kvld {
// Switches the output encoding for its lifetime and restores the previous one,
// also when the write fails.
class TXmlOutputEncodingScope {
public:
    explicit TXmlOutputEncodingScope(int Encoding);
    ~TXmlOutputEncodingScope();
    TXmlOutputEncodingScope(const TXmlOutputEncodingScope&) = delete;
    TXmlOutputEncodingScope& operator=(const TXmlOutputEncodingScope&) = delete;

private:
    int FPrevious;
};
} // namespace kvld

kvld::TVariant TextToVariant(std::string_view Text);
std::string VariantToText(const kvld::TVariant& Value);

// "T"/"F"; reads True exactly for "T" or "TRUE" in any ASCII case.
bool XmlStrToBool(std::string_view Text);
const char* XmlBoolToStr(bool Value);
std::string XmlIntToStr(std::int32_t Value);
std::string XmlInt64ToStr(std::int64_t Value);
// Shortest general form with 15 digits; "NAN", "INF", "-INF".
std::string XmlFloatToStr(double Value);
// "NAN"/"INF"/"-INF" in any case, else a decimal number; 0 for anything else.
double XmlStrToFloat(std::string_view Text);
// The same spellings; false (value unchanged) for any other text.
bool TryXmlStrToFloat(std::string_view Text, double& Value);

// Escapes the five XML specials. A NUL and the other control characters below
// 0x20 become a blank, except CR, LF and TAB, which are written as character
// references so that attribute values keep them through reading.
std::string XmlEscape(std::string_view Text);
// Appends Text escaped as XmlEscape does.
void AppendXmlEscaped(std::string& Out, std::string_view Text);

// Appends ' Code="Value"' with the value escaped: the attribute form of every
// element the model writes.
void AppendXmlAttr(std::string& Text, std::string_view Code, std::string_view Value);

// Writes text to the stream in the given encoding (1: UTF-8, the model's own
// text, unchanged; otherwise converted to the system code page, GBK).
void WriteXmlText(kvld::TStream* Stream, std::string_view Text, int Encoding);
// Writes the bytes in one call; raises kvld::EWriteError with the system's
// messages for a missing stream, a short or long write, or any stream failure.
void WriteAnsiToStream(kvld::TStream* Stream, std::string_view Bytes);

// Finding and patching markers in an already written file, without parsing it
// and without loading it: the stream is read in chunks of 1024 bytes. Offsets are
// byte offsets; texts are searched as bytes.

// Offset of the first occurrence of text at or after the stream's position, or
// -1 (also for an empty text). The position is unchanged.
std::int64_t FindTextInStream(kvld::TStream& Stream, std::string_view Text);

// Copies the source's bytes [start, end) to the target at its position; the
// source's position is restored. A failed write raises as WriteAnsiToStream does.
int CopyStreamRange(kvld::TStream& Source, kvld::TStream& Target, std::int64_t End, std::int64_t Start);

// The value of the first attribute name="..." at or after the position; empty
// when either marker is missing. The position is unchanged.
std::string ReadStreamAttr(kvld::TStream& Stream, std::string_view Name);
// ReadStreamAttr compared with "T", ASCII case ignored.
bool ReadStreamAttrBool(kvld::TStream& Stream, std::string_view Name);

// Copies the attribute part of the start tag "<name ... >" at or after the
// source's position to the target; both positions are unchanged; nothing is
// copied when a marker is missing.
int ExtractStreamElement(kvld::TStream& Source, kvld::TStream& Target, std::string_view Name);

// Overwrites the one byte behind marker (an attribute name, "=" and the opening
// quote) with "T" or "F" and leaves the position behind it; nothing is written
// when the marker is missing.
void WriteStreamAttrBool(kvld::TStream& Stream, std::string_view Marker, bool Flag);
