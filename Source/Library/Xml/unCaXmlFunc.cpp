#include "Library/Xml/unCaXmlFunc.h"

#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldErrors.h"
#include "Platform/Core/kvldNumText.h"
#include "Platform/Core/kvldStream.h"

#include <cmath>
#include <cstring>
#include <limits>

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
    // Model text is UTF-8 already; other encodings go through the code-page
    // conversion at this boundary.
    (void)encoding;
    WriteAnsiToStream(stream, text);
}
