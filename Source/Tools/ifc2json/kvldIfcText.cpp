#include "kvldIfcText.h"

#include <cstdint>

namespace kvld {
namespace {

// wchar_t holds UTF-32 here; a value outside Unicode becomes U+FFFD.
char32_t CodePoint(wchar_t Char)
{
    const auto value = static_cast<std::uint32_t>(Char);
    return value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF) ? U'\uFFFD' : static_cast<char32_t>(value);
}

void AppendUtf8(std::string& Out, char32_t Cp)
{
    if (Cp < 0x80) {
        Out += static_cast<char>(Cp);
    } else if (Cp < 0x800) {
        Out += static_cast<char>(0xC0 | (Cp >> 6));
        Out += static_cast<char>(0x80 | (Cp & 0x3F));
    } else if (Cp < 0x10000) {
        Out += static_cast<char>(0xE0 | (Cp >> 12));
        Out += static_cast<char>(0x80 | ((Cp >> 6) & 0x3F));
        Out += static_cast<char>(0x80 | (Cp & 0x3F));
    } else {
        Out += static_cast<char>(0xF0 | (Cp >> 18));
        Out += static_cast<char>(0x80 | ((Cp >> 12) & 0x3F));
        Out += static_cast<char>(0x80 | ((Cp >> 6) & 0x3F));
        Out += static_cast<char>(0x80 | (Cp & 0x3F));
    }
}

void AppendHex4(std::string& Out, unsigned Unit)
{
    static constexpr char kDigits[] = "0123456789ABCDEF";
    for (int shift = 12; shift >= 0; shift -= 4)
        Out += kDigits[(Unit >> shift) & 0xF];
}

} // namespace

std::string IfcUtf8(const std::wstring& Text)
{
    std::string out;
    out.reserve(Text.size());
    for (const wchar_t c : Text)
        AppendUtf8(out, CodePoint(c));
    return out;
}

std::string IfcStepEncoded(const std::wstring& Text)
{
    std::string out;
    bool inRun = false;
    for (const wchar_t c : Text) {
        const char32_t cp = CodePoint(c);
        if (cp < 0x80) {
            if (inRun)
                out += "\\X0\\";
            inRun = false;
            out += static_cast<char>(cp);
            continue;
        }
        if (!inRun)
            out += "\\X2\\";
        inRun = true;
        if (cp < 0x10000) {
            AppendHex4(out, static_cast<unsigned>(cp));
        } else {
            const auto rest = static_cast<unsigned>(cp - 0x10000);
            AppendHex4(out, 0xD800 + (rest >> 10));
            AppendHex4(out, 0xDC00 + (rest & 0x3FF));
        }
    }
    if (inRun)
        out += "\\X0\\";
    return out;
}

} // namespace kvld
