#include "Library/Xml/kvldXmlName.h"

#include <cstddef>

namespace kvld {

namespace {

// Answered for a sequence that is no valid UTF-8 (overlong, surrogate, beyond
// U+10FFFF, cut short); no name character.
constexpr char32_t kBad = 0xFFFFFFFF;

// The code point of the UTF-8 sequence at At, moving At past it.
char32_t NextCodePoint(std::string_view Text, std::size_t& At)
{
    const auto byte = [&](std::size_t I) { return static_cast<unsigned char>(Text[I]); };
    const unsigned char lead = byte(At);
    std::size_t count = 0;
    char32_t c = 0;
    if (lead < 0x80) {
        ++At;
        return lead;
    }
    if (lead >= 0xC2 && lead <= 0xDF) {
        count = 1;
        c = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        count = 2;
        c = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        count = 3;
        c = lead & 0x07;
    } else {
        return kBad;
    }
    for (std::size_t i = 1; i <= count; ++i) {
        if (At + i >= Text.size() || (byte(At + i) & 0xC0) != 0x80)
            return kBad;
        c = c << 6 | (byte(At + i) & 0x3F);
    }
    const char32_t least[] = {0, 0x80, 0x800, 0x10000};
    if (c < least[count] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        return kBad;
    At += count + 1;
    return c;
}

bool IsNameStartChar(char32_t C)
{
    return (C >= 'a' && C <= 'z') || (C >= 'A' && C <= 'Z') || C == '_' || C == ':' || (C >= 0xC0 && C <= 0xD6)
        || (C >= 0xD8 && C <= 0xF6) || (C >= 0xF8 && C <= 0x2FF) || (C >= 0x370 && C <= 0x37D)
        || (C >= 0x37F && C <= 0x1FFF) || (C >= 0x200C && C <= 0x200D) || (C >= 0x2070 && C <= 0x218F)
        || (C >= 0x2C00 && C <= 0x2FEF) || (C >= 0x3001 && C <= 0xD7FF) || (C >= 0xF900 && C <= 0xFDCF)
        || (C >= 0xFDF0 && C <= 0xFFFD) || (C >= 0x10000 && C <= 0xEFFFF);
}

bool IsNameChar(char32_t C)
{
    return IsNameStartChar(C) || C == '-' || C == '.' || (C >= '0' && C <= '9') || C == 0xB7
        || (C >= 0x300 && C <= 0x36F) || (C >= 0x203F && C <= 0x2040);
}

} // namespace

bool IsXmlName(std::string_view Name)
{
    if (Name.empty())
        return false;
    std::size_t at = 0;
    if (!IsNameStartChar(NextCodePoint(Name, at)))
        return false;
    while (at < Name.size())
        if (!IsNameChar(NextCodePoint(Name, at)))
            return false;
    return true;
}

} // namespace kvld
