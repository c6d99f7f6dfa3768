#include "kvldIfcText.h"

#include "Platform/Core/kvldUtf16.h"

#include <cstdint>

namespace kvld {
namespace {

// wchar_t holds UTF-32 here; a value outside Unicode becomes U+FFFD.
std::u16string Utf16(const std::wstring& Text)
{
    std::u16string out;
    out.reserve(Text.size());
    for (const wchar_t c : Text) {
        auto cp = static_cast<std::uint32_t>(c);
        if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            cp = 0xFFFD;
        if (cp < 0x10000) {
            out += static_cast<char16_t>(cp);
        } else {
            out += static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10));
            out += static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF));
        }
    }
    return out;
}

} // namespace

std::string IfcUtf8(const std::wstring& Text)
{
    return Utf16ToUtf8(Utf16(Text));
}

std::string IfcStepEncoded(const std::wstring& Text)
{
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string out;
    bool inRun = false;
    for (const char16_t unit : Utf16(Text)) {
        if (unit < 0x80) {
            if (inRun)
                out += "\\X0\\";
            inRun = false;
            out += static_cast<char>(unit);
            continue;
        }
        if (!inRun)
            out += "\\X2\\";
        inRun = true;
        for (int shift = 12; shift >= 0; shift -= 4)
            out += kDigits[(unit >> shift) & 0xF];
    }
    if (inRun)
        out += "\\X0\\";
    return out;
}

} // namespace kvld
