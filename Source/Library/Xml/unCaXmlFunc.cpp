/*
 * Turns values into the XML's text spellings and back, escapes and writes that text, and reads or
 * patches finished files through a stream. Output text is built in a string by the append
 * functions, and bytes reach a stream through WriteAnsiToStream, which checks the count written.
 * The marker functions search from the stream's current position, so the caller's position decides
 * which match is found. TKeepPosition puts a position back on every way out, exceptions included.
 * The output encoding is one process-wide value, switched by TXmlOutputEncodingScope.
 */
#include "Library/Xml/unCaXmlFunc.h"

#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldEncoding.h"
#include "Platform/Core/kvldErrors.h"
#include "Platform/Core/kvldNumText.h"
#include "Platform/Core/kvldStream.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <vector>

namespace {
// One process-wide switch, as every writer passes it along; only the GUI
// thread writes files.
int gXmlOutputEncoding = kXmlEncodingUtf8;
} // namespace

int XmlOutputEncoding() { return gXmlOutputEncoding; }

// The old value is saved before the switch, so scopes can be nested as long as they end in reverse
// order, as local objects do.
kvld::TXmlOutputEncodingScope::TXmlOutputEncodingScope(int Encoding) : FPrevious(gXmlOutputEncoding)
{
    gXmlOutputEncoding = Encoding;
}

kvld::TXmlOutputEncodingScope::~TXmlOutputEncodingScope() { gXmlOutputEncoding = FPrevious; }

kvld::TVariant TextToVariant(std::string_view Text) { return kvld::TVariant(Text); }

std::string VariantToText(const kvld::TVariant& Value) { return Value.AsString(); }

bool XmlStrToBool(std::string_view Text) { return kvld::SameText(Text, "T") || kvld::SameText(Text, "TRUE"); }

// Both spellings are one byte long, which lets WriteStreamAttrBool overwrite a flag without
// shifting the bytes behind it.
const char* XmlBoolToStr(bool Value) { return Value ? "T" : "F"; }

std::string XmlIntToStr(std::int32_t Value) { return std::to_string(Value); }

std::string XmlInt64ToStr(std::int64_t Value) { return std::to_string(Value); }

std::string XmlFloatToStr(double Value) { return kvld::FloatToStr(Value); }

double XmlStrToFloat(std::string_view Text)
{
    double value = 0;
    // Numbers start with a digit far more often than not; the texts of NaN and
    // the infinities never do.
    if (!Text.empty() && Text.front() >= '0' && Text.front() <= '9')
        return kvld::TryStrToFloat(Text, value) ? value : 0.0;
    if (kvld::SameText(Text, "NAN")) {
        // The quiet NaN with the sign bit set, as the stored files carry it.
        constexpr std::uint64_t kBits = 0xFFF8000000000000ull;
        double nan = 0;
        // Copying the bits fixes the sign as well; the quiet NaN of numeric_limits promises none.
        std::memcpy(&nan, &kBits, sizeof nan);
        return nan;
    }
    if (kvld::SameText(Text, "INF"))
        return std::numeric_limits<double>::infinity();
    if (kvld::SameText(Text, "-INF"))
        return -std::numeric_limits<double>::infinity();
    // Signed numbers such as "-1.5" arrive here. The parsed value is used only on success, so a
    // failed parse yields 0 whatever it left behind.
    return kvld::TryStrToFloat(Text, value) ? value : 0.0;
}

bool TryXmlStrToFloat(std::string_view Text, double& Value)
{
    // The three names are tested first because XmlStrToFloat returns 0 for bad text as well as for
    // "0" and so cannot report a failure.
    if (kvld::SameText(Text, "NAN") || kvld::SameText(Text, "INF") || kvld::SameText(Text, "-INF")) {
        Value = XmlStrToFloat(Text);
        return true;
    }
    return kvld::TryStrToFloat(Text, Value);
}

// Copies unchanged bytes in runs and puts an entity between them. For "a<b" the run "a" goes out
// at index 1, then the entity, and run becomes 2; the last append adds "b". Text must not be a
// view of Out, since appending can move Out's bytes.
void AppendXmlEscaped(std::string& Out, std::string_view Text)
{
    std::size_t run = 0; // start of the current run of unchanged bytes
    for (std::size_t i = 0; i < Text.size(); ++i) {
        const char* entity = nullptr;
        switch (Text[i]) {
        case '&': entity = "&amp;"; break;
        case '<': entity = "&lt;"; break;
        case '>': entity = "&gt;"; break;
        case '\'': entity = "&apos;"; break;
        case '"': entity = "&quot;"; break;
        case '\r': entity = "&#13;"; break;
        case '\n': entity = "&#10;"; break;
        case '\t': entity = "&#9;"; break;
        default:
            // Without the cast, UTF-8 bytes from 0x80 up would be negative where char is signed,
            // and would turn into blanks.
            if (static_cast<unsigned char>(Text[i]) < 0x20)
                entity = " ";
            break;
        }
        if (entity) {
            Out.append(Text.substr(run, i - run));
            Out += entity;
            run = i + 1;
        }
    }
    // Text without a special byte goes out here in one append, as run is still 0.
    Out.append(Text.substr(run));
}

std::string XmlEscape(std::string_view Text)
{
    std::string out;
    out.reserve(Text.size() + Text.size() / 8);
    AppendXmlEscaped(out, Text);
    return out;
}

// Only Value is escaped; Code goes in as it is and must already be a valid attribute name.
void AppendXmlAttr(std::string& Text, std::string_view Code, std::string_view Value)
{
    // Escaped straight into the text: no string of its own per value.
    Text += ' ';
    Text += Code;
    Text += "=\"";
    AppendXmlEscaped(Text, Value);
    Text += '"';
}

void WriteAnsiToStream(kvld::TStream* Stream, std::string_view Bytes)
{
    // Tested before the stream, so writing nothing to a missing stream is no error.
    if (Bytes.empty())
        return;
    if (!Stream)
        throw kvld::EWriteError("传入参数Stream不能为空指针!");
    std::int64_t written = 0;
    try {
        written = Stream->Write(Bytes.data(), static_cast<std::int64_t>(Bytes.size()));
    } catch (...) {
        // The stream's own exception is replaced, so callers meet a failed write only as
        // EWriteError.
        throw kvld::EWriteError("保存时发生异常,请检查系统盘磁盘空间是否足够!");
    }
    if (written < static_cast<std::int64_t>(Bytes.size()))
        throw kvld::EWriteError("磁盘空间不足,保存时发生异常!");
    if (written > static_cast<std::int64_t>(Bytes.size()))
        throw kvld::EWriteError("保存时发生异常,请保证存储媒介能正常使用!");
}

// Any Encoding other than UTF-8 counts as GBK. The check for a short write then applies to the
// converted bytes, not to the length of Text.
void WriteXmlText(kvld::TStream* Stream, std::string_view Text, int Encoding)
{
    // Model text is UTF-8 already; the code page is made only at this boundary.
    if (Encoding == kXmlEncodingUtf8)
        WriteAnsiToStream(Stream, Text);
    else
        WriteAnsiToStream(Stream, kvld::Utf8ToGbk(Text));
}

namespace {

constexpr std::int64_t kChunk = 1024;

// Restores a stream's position when it goes out of scope.
class TKeepPosition {
public:
    // Holds a reference, so the stream must outlive the guard.
    explicit TKeepPosition(kvld::TStream& Stream) : FStream(Stream), FPosition(Stream.Position()) {}
    ~TKeepPosition() { FStream.SetPosition(FPosition); }
    TKeepPosition(const TKeepPosition&) = delete;
    TKeepPosition& operator=(const TKeepPosition&) = delete;

private:
    kvld::TStream& FStream;
    std::int64_t FPosition;
};

// The offset just behind the first occurrence of text at or after from; -1 when
// absent. Leaves the position at from.
std::int64_t FindBehind(kvld::TStream& Stream, std::int64_t From, std::string_view Text)
{
    Stream.SetPosition(From);
    const auto at = FindTextInStream(Stream, Text);
    return at < 0 ? -1 : at + static_cast<std::int64_t>(Text.size());
}

} // namespace

std::int64_t FindTextInStream(kvld::TStream& Stream, std::string_view Text)
{
    if (Text.empty())
        return -1;
    TKeepPosition keep(Stream);
    const auto length = static_cast<std::int64_t>(Text.size());
    const auto size = Stream.Size();
    // A chunk holds at least two lengths of the text, so that stepping back to
    // catch a match across the chunk boundary always moves on.
    std::vector<char> buffer(static_cast<std::size_t>(std::max(kChunk, 2 * length)));
    while (true) {
        const auto chunkStart = Stream.Position();
        const auto n = Stream.Read(buffer.data(), static_cast<std::int64_t>(buffer.size()));
        if (n <= 0)
            return -1;
        const auto at = std::string_view(buffer.data(), static_cast<std::size_t>(n)).find(Text);
        if (at != std::string_view::npos)
            return chunkStart + static_cast<std::int64_t>(at);
        // Steps back length - 1 bytes, the longest part of a match that can end a chunk. For a
        // text of 5 bytes, a first chunk of offsets 0 to 1023 is followed by one from 1020. At the
        // end of the stream there is no step back, so the next read returns nothing and ends the
        // loop.
        const auto here = Stream.Position();
        if (here > length - 1 && here < size)
            Stream.Seek(-(length - 1), kvld::TSeekOrigin::Current);
    }
}

// End comes before Start in the parameters. An empty or reversed range copies nothing, and a
// source that ends early stops the copy without an error; the result is 0 in each case.
int CopyStreamRange(kvld::TStream& Source, kvld::TStream& Target, std::int64_t End, std::int64_t Start)
{
    TKeepPosition keep(Source);
    Source.SetPosition(Start);
    char buffer[kChunk];
    for (auto left = End - Start; left > 0;) {
        const auto n = Source.Read(buffer, std::min(left, kChunk));
        if (n <= 0)
            break;
        WriteAnsiToStream(&Target, std::string_view(buffer, static_cast<std::size_t>(n)));
        left -= n;
    }
    return 0;
}

std::string ReadStreamAttr(kvld::TStream& Stream, std::string_view Name)
{
    // Needed because the searches and the read below all move the position.
    TKeepPosition keep(Stream);
    const auto start = FindBehind(Stream, Stream.Position(), std::string(Name) + "=\"");
    if (start < 0)
        return {};
    const auto end = FindBehind(Stream, start, "\"");
    if (end < 0)
        return {};
    // start is the value's first byte and end lies behind the closing quote. For a="xy" at offset
    // 0 they are 3 and 6, so the value has 6 - 1 - 3 = 2 bytes.
    std::string value(static_cast<std::size_t>(end - 1 - start), '\0');
    Stream.SetPosition(start);
    // A short read trims the value to the bytes received; a negative result counts as none.
    value.resize(static_cast<std::size_t>(std::max<std::int64_t>(0, Stream.Read(value.data(), end - 1 - start))));
    return value;
}

bool ReadStreamAttrBool(kvld::TStream& Stream, std::string_view Name)
{
    return kvld::SameText(ReadStreamAttr(Stream, Name), "T");
}

// The result is 0 whether or not the element is found, so it tells the caller nothing about a
// missing one.
int ExtractStreamElement(kvld::TStream& Source, kvld::TStream& Target, std::string_view Name)
{
    TKeepPosition keepSource(Source);
    const auto start = FindBehind(Source, Source.Position(), "<" + std::string(Name));
    if (start < 0)
        return 0;
    const auto end = FindBehind(Source, start, ">");
    if (end < 0)
        return 0;
    // Puts the target back to where the copy begins, so the caller can read the attributes from
    // there.
    TKeepPosition keepTarget(Target);
    // end - 1 leaves out the closing bracket: from <a x="1"> the blank and x="1" are copied.
    CopyStreamRange(Source, Target, end - 1, start);
    return 0;
}

void WriteStreamAttrBool(kvld::TStream& Stream, std::string_view Marker, bool Flag)
{
    const auto at = FindBehind(Stream, Stream.Position(), Marker);
    if (at < 0)
        return;
    // The flag replaces the byte already there, so the marker must end right before a one-byte
    // value.
    Stream.SetPosition(at);
    WriteAnsiToStream(&Stream, XmlBoolToStr(Flag));
}
