/*
 * Converts between UTF-8 and UTF-16 one code point at a time. Each round decodes one code point,
 * replaces it when it cannot stand, and encodes it in the other form. Malformed input never stops
 * the conversion, because every round moves on by at least one unit.
 */
#include "Platform/Core/kvldUtf16.h"

namespace kvld {

std::u16string Utf8ToUtf16(std::string_view Text)
{
    std::u16string out;
    for (std::size_t i = 0; i < Text.size();) {
        const auto b = [&](std::size_t K) { return static_cast<char32_t>(static_cast<unsigned char>(Text[i + K])); };
        // Checks that N - 1 continuation bytes (10xxxxxx) follow within the text; it must run
        // before those bytes are decoded.
        const auto follows = [&](std::size_t N) {
            for (std::size_t k = 1; k < N; ++k)
                if (i + k >= Text.size() || (b(k) & 0xC0) != 0x80)
                    return false;
            return true;
        };
        // These defaults stand when no branch below matches: one byte is consumed and replaced, so
        // a cut-off E2 82 gives two U+FFFD.
        char32_t cp = 0xFFFD;
        std::size_t n = 1;
        if (b(0) < 0x80)
            cp = b(0);
        else if ((b(0) & 0xE0) == 0xC0 && follows(2))
            cp = (b(0) & 0x1F) << 6 | (b(1) & 0x3F), n = 2;
        else if ((b(0) & 0xF0) == 0xE0 && follows(3))
            cp = (b(0) & 0x0F) << 12 | (b(1) & 0x3F) << 6 | (b(2) & 0x3F), n = 3;
        else if ((b(0) & 0xF8) == 0xF0 && follows(4))
            cp = (b(0) & 0x07) << 18 | (b(1) & 0x3F) << 12 | (b(2) & 0x3F) << 6 | (b(3) & 0x3F), n = 4;
        if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            cp = 0xFFFD;
        if (cp >= 0x10000) {
            // Code points above U+FFFF take two units of 10 bits each: U+1F600 less 0x10000 is
            // 0xF600, giving D83D and DE00.
            out += static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10));
            out += static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF));
        } else {
            out += static_cast<char16_t>(cp);
        }
        i += n;
    }
    return out;
}

std::string Utf16ToUtf8(std::u16string_view Text)
{
    std::string out;
    for (std::size_t i = 0; i < Text.size(); ++i) {
        char32_t cp = Text[i];
        // A high surrogate directly followed by a low one forms one code point, and the extra step
        // of i consumes the second unit. Any other surrogate is unpaired.
        if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < Text.size() && Text[i + 1] >= 0xDC00 && Text[i + 1] <= 0xDFFF)
            cp = 0x10000 + ((cp - 0xD800) << 10) + (Text[++i] - 0xDC00);
        else if (cp >= 0xD800 && cp <= 0xDFFF)
            cp = 0xFFFD;
        if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (cp < 0x800) {
            // The lead byte holds the upper bits and each following byte six more: U+00E9 becomes
            // C3 A9.
            out += static_cast<char>(0xC0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            out += static_cast<char>(0xE0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (cp >> 18));
            out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }
    return out;
}

} // namespace kvld
