#pragma once
// The one rule that splits UTF-8 bytes into characters, shared by the text
// helpers and the code-page conversions: a well-formed sequence is one character,
// and every byte that starts no well-formed sequence is a character of its own,
// so that damaged text is walked without ever reading past its end.
#include <cstddef>
#include <string_view>

namespace kvld {

// Bytes of the character that starts at byte Index (1 to 4; 0 at the end).
constexpr std::size_t Utf8CharSize(std::string_view Text, std::size_t Index)
{
    if (Index >= Text.size())
        return 0;
    const auto b = static_cast<unsigned char>(Text[Index]);
    if (b < 0x80)
        return 1;
    auto cont = [&](std::size_t K, unsigned char Lo = 0x80, unsigned char Hi = 0xBF) {
        if (Index + K >= Text.size())
            return false;
        const auto c = static_cast<unsigned char>(Text[Index + K]);
        return c >= Lo && c <= Hi;
    };
    if (b >= 0xC2 && b <= 0xDF)
        return cont(1) ? 2 : 1;
    if (b >= 0xE0 && b <= 0xEF) {
        // No overlong forms (E0 80..9F) and no surrogates (ED A0..BF).
        const bool second = b == 0xE0 ? cont(1, 0xA0) : (b == 0xED ? cont(1, 0x80, 0x9F) : cont(1));
        return second && cont(2) ? 3 : 1;
    }
    if (b >= 0xF0 && b <= 0xF4) {
        const bool second = b == 0xF0 ? cont(1, 0x90) : (b == 0xF4 ? cont(1, 0x80, 0x8F) : cont(1));
        return second && cont(2) && cont(3) ? 4 : 1;
    }
    return 1;
}

// Byte index of the character that ends at byte index i (i itself at 0). Agrees
// with stepping forward by Utf8CharSize: a lead byte is never part of another
// sequence, so the only multi-byte character that can end at i starts at a lead.
constexpr std::size_t Utf8PrevChar(std::string_view S, std::size_t I)
{
    if (I == 0)
        return 0;
    if (I > S.size())
        I = S.size();
    for (std::size_t k = 2; k <= 4 && k <= I; ++k)
        if (Utf8CharSize(S, I - k) == k)
            return I - k;
    return I - 1;
}

} // namespace kvld
