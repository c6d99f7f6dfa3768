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

int XmlOutputEncoding() { return kXmlEncodingUtf8; }

kvld::TVariant TextToVariant(std::string_view text) { return kvld::TVariant(text); }

std::string VariantToText(const kvld::TVariant& value) { return value.AsString(); }

bool XmlStrToBool(std::string_view text) { return kvld::SameText(text, "T") || kvld::SameText(text, "TRUE"); }

const char* XmlBoolToStr(bool value) { return value ? "T" : "F"; }

std::string XmlIntToStr(std::int32_t value) { return std::to_string(value); }

std::string XmlInt64ToStr(std::int64_t value) { return std::to_string(value); }

std::string XmlFloatToStr(double value) { return kvld::FloatToStr(value); }

double XmlStrToFloat(std::string_view text)
{
    if (kvld::SameText(text, "NAN")) {
        // The quiet NaN with the sign bit set, as the stored files carry it.
        constexpr std::uint64_t bits = 0xFFF8000000000000ull;
        double nan = 0;
        std::memcpy(&nan, &bits, sizeof nan);
        return nan;
    }
    if (kvld::SameText(text, "INF"))
        return std::numeric_limits<double>::infinity();
    if (kvld::SameText(text, "-INF"))
        return -std::numeric_limits<double>::infinity();
    double value = 0;
    return kvld::TryStrToFloat(text, value) ? value : 0.0;
}

bool TryXmlStrToFloat(std::string_view text, double& value)
{
    if (kvld::SameText(text, "NAN") || kvld::SameText(text, "INF") || kvld::SameText(text, "-INF")) {
        value = XmlStrToFloat(text);
        return true;
    }
    return kvld::TryStrToFloat(text, value);
}

std::string XmlEscape(std::string_view text)
{
    std::string out;
    out.reserve(text.size() + text.size() / 8);
    std::size_t run = 0; // start of the current run of unchanged bytes
    auto flush = [&](std::size_t end) { out.append(text.substr(run, end - run)); };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char* entity = nullptr;
        switch (text[i]) {
        case '&': entity = "&amp;"; break;
        case '<': entity = "&lt;"; break;
        case '>': entity = "&gt;"; break;
        case '\'': entity = "&apos;"; break;
        case '"': entity = "&quot;"; break;
        case '\r': entity = "&#13;"; break;
        case '\n': entity = "&#10;"; break;
        case '\t': entity = "&#9;"; break;
        default:
            if (static_cast<unsigned char>(text[i]) < 0x20)
                entity = " ";
            break;
        }
        if (entity) {
            flush(i);
            out += entity;
            run = i + 1;
        }
    }
    flush(text.size());
    return out;
}

void AppendXmlAttr(std::string& Text, std::string_view Code, std::string_view Value)
{
    Text += ' ';
    Text += Code;
    Text += "=\"";
    Text += XmlEscape(Value);
    Text += '"';
}

void WriteAnsiToStream(kvld::TStream* stream, std::string_view bytes)
{
    if (bytes.empty())
        return;
    if (!stream)
        throw kvld::EWriteError("传入参数Stream不能为空指针!");
    std::int64_t written = 0;
    try {
        written = stream->Write(bytes.data(), static_cast<std::int64_t>(bytes.size()));
    } catch (...) {
        throw kvld::EWriteError("保存时发生异常,请检查系统盘磁盘空间是否足够!");
    }
    if (written < static_cast<std::int64_t>(bytes.size()))
        throw kvld::EWriteError("磁盘空间不足,保存时发生异常!");
    if (written > static_cast<std::int64_t>(bytes.size()))
        throw kvld::EWriteError("保存时发生异常,请保证存储媒介能正常使用!");
}

void WriteXmlText(kvld::TStream* stream, std::string_view text, int encoding)
{
    // Model text is UTF-8 already; the code page is made only at this boundary.
    if (encoding == kXmlEncodingUtf8)
        WriteAnsiToStream(stream, text);
    else
        WriteAnsiToStream(stream, kvld::Utf8ToGbk(text));
}

namespace {

constexpr std::int64_t kChunk = 1024;

// Restores a stream's position when it goes out of scope.
class TKeepPosition {
public:
    explicit TKeepPosition(kvld::TStream& stream) : FStream(stream), FPosition(stream.Position()) {}
    ~TKeepPosition() { FStream.SetPosition(FPosition); }
    TKeepPosition(const TKeepPosition&) = delete;
    TKeepPosition& operator=(const TKeepPosition&) = delete;

private:
    kvld::TStream& FStream;
    std::int64_t FPosition;
};

// The offset just behind the first occurrence of text at or after from; -1 when
// absent. Leaves the position at from.
std::int64_t FindBehind(kvld::TStream& stream, std::int64_t from, std::string_view text)
{
    stream.SetPosition(from);
    const auto at = FindTextInStream(stream, text);
    return at < 0 ? -1 : at + static_cast<std::int64_t>(text.size());
}

} // namespace

std::int64_t FindTextInStream(kvld::TStream& stream, std::string_view text)
{
    if (text.empty())
        return -1;
    TKeepPosition keep(stream);
    const auto length = static_cast<std::int64_t>(text.size());
    const auto size = stream.Size();
    // A chunk holds at least two lengths of the text, so that stepping back to
    // catch a match across the chunk boundary always moves on.
    std::vector<char> buffer(static_cast<std::size_t>(std::max(kChunk, 2 * length)));
    while (true) {
        const auto chunkStart = stream.Position();
        const auto n = stream.Read(buffer.data(), static_cast<std::int64_t>(buffer.size()));
        if (n <= 0)
            return -1;
        const auto at = std::string_view(buffer.data(), static_cast<std::size_t>(n)).find(text);
        if (at != std::string_view::npos)
            return chunkStart + static_cast<std::int64_t>(at);
        const auto here = stream.Position();
        if (here > length - 1 && here < size)
            stream.Seek(-(length - 1), kvld::TSeekOrigin::Current);
    }
}

int CopyStreamRange(kvld::TStream& source, kvld::TStream& target, std::int64_t end, std::int64_t start)
{
    TKeepPosition keep(source);
    source.SetPosition(start);
    char buffer[kChunk];
    for (auto left = end - start; left > 0;) {
        const auto n = source.Read(buffer, std::min(left, kChunk));
        if (n <= 0)
            break;
        WriteAnsiToStream(&target, std::string_view(buffer, static_cast<std::size_t>(n)));
        left -= n;
    }
    return 0;
}

std::string ReadStreamAttr(kvld::TStream& stream, std::string_view name)
{
    TKeepPosition keep(stream);
    const auto start = FindBehind(stream, stream.Position(), std::string(name) + "=\"");
    if (start < 0)
        return {};
    const auto end = FindBehind(stream, start, "\"");
    if (end < 0)
        return {};
    std::string value(static_cast<std::size_t>(end - 1 - start), '\0');
    stream.SetPosition(start);
    value.resize(static_cast<std::size_t>(std::max<std::int64_t>(0, stream.Read(value.data(), end - 1 - start))));
    return value;
}

bool ReadStreamAttrBool(kvld::TStream& stream, std::string_view name)
{
    return kvld::SameText(ReadStreamAttr(stream, name), "T");
}

int ExtractStreamElement(kvld::TStream& source, kvld::TStream& target, std::string_view name)
{
    TKeepPosition keepSource(source);
    const auto start = FindBehind(source, source.Position(), "<" + std::string(name));
    if (start < 0)
        return 0;
    const auto end = FindBehind(source, start, ">");
    if (end < 0)
        return 0;
    TKeepPosition keepTarget(target);
    CopyStreamRange(source, target, end - 1, start);
    return 0;
}

void WriteStreamAttrBool(kvld::TStream& stream, std::string_view marker, bool flag)
{
    const auto at = FindBehind(stream, stream.Position(), marker);
    if (at < 0)
        return;
    stream.SetPosition(at);
    WriteAnsiToStream(&stream, XmlBoolToStr(flag));
}
