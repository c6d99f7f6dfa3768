#include "BusiModel/Expression/kvldCalcText.h"

#include "Library/Text/kvldUtf8.h"
#include "Platform/Core/kvldEncoding.h"
#include "Platform/Core/kvldNumText.h"

#include <array>
#include <charconv>
#include <cmath>

namespace kvld {

namespace {

constexpr auto FormulaChars = [] {
    std::array<bool, 256> set{};
    for (unsigned char c : std::string_view("#(*+-/=[]^_"))
        set[c] = true;
    return set;
}();

// Upper-case form of a code point, where it has one of the same UTF-8 length.
char32_t UpperOf(char32_t c)
{
    if (c >= U'a' && c <= U'z')
        return c - 0x20;
    if (c < 0xE0)
        return c;
    if (c <= 0xFE)
        return c == 0xF7 ? c : c - 0x20; // à..þ except ÷
    if (c >= 0x100 && c <= 0x17F) {
        // Latin Extended-A pairs, upper case first; the odd ranges have it second.
        const bool lowerOdd = (c <= 0x137 && c != 0x131) || (c >= 0x14A && c <= 0x177);
        const bool lowerEven = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
        if ((lowerOdd && (c & 1)) || (lowerEven && !(c & 1)))
            return c - 1;
        return c;
    }
    if (c == 0x3C2)
        return 0x3A3; // final sigma
    if (c >= 0x3B1 && c <= 0x3C9)
        return c - 0x20;
    if (c >= 0x430 && c <= 0x44F)
        return c - 0x20;
    if (c >= 0x450 && c <= 0x45F)
        return c - 0x50;
    if (c >= 0xFF41 && c <= 0xFF5A)
        return c - 0x20;
    return c;
}

char32_t Decode(std::string_view s, std::size_t i, std::size_t n)
{
    const auto b = [&](std::size_t k) { return static_cast<char32_t>(static_cast<unsigned char>(s[i + k])); };
    switch (n) {
    case 2: return ((b(0) & 0x1F) << 6) | (b(1) & 0x3F);
    case 3: return ((b(0) & 0x0F) << 12) | ((b(1) & 0x3F) << 6) | (b(2) & 0x3F);
    default: return 0; // four-byte characters have no upper-case form here
    }
}

void Encode(char32_t c, std::size_t n, std::string& out)
{
    if (n == 2) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

} // namespace

std::string_view TrimControl(std::string_view text)
{
    while (!text.empty() && static_cast<unsigned char>(text.front()) <= ' ')
        text.remove_prefix(1);
    while (!text.empty() && static_cast<unsigned char>(text.back()) <= ' ')
        text.remove_suffix(1);
    return text;
}

bool HasFormulaChar(std::string_view text)
{
    for (unsigned char c : text)
        if (FormulaChars[c])
            return true;
    return false;
}

void UpperCaseUnicode(std::string_view text, std::string& out)
{
    out.clear();
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto b = static_cast<unsigned char>(text[i]);
        if (b < 0x80) {
            out += (b >= 'a' && b <= 'z') ? static_cast<char>(b - 0x20) : static_cast<char>(b);
            ++i;
            continue;
        }
        const std::size_t n = Utf8CharSize(text, i);
        const char32_t c = (n == 2 || n == 3) ? Decode(text, i, n) : 0;
        const char32_t u = c ? UpperOf(c) : c;
        if (u != c)
            Encode(u, n, out);
        else
            out.append(text, i, n);
        i += n;
    }
}

std::string UpperCaseUnicode(std::string_view text)
{
    std::string out;
    UpperCaseUnicode(text, out);
    return out;
}

bool HasChineseChar(std::string_view text)
{
    bool wide = false;
    for (unsigned char c : text)
        wide |= c >= 0x80;
    // Every character is one or two bytes in GBK, so the GBK form is longer than
    // the character count exactly when some character takes two.
    return wide && GbkLength(text) > Utf8Length(text);
}

std::vector<std::string> SplitPieces(std::string_view text, char delimiter)
{
    std::vector<std::string> pieces;
    std::string piece;
    std::size_t i = 0;
    const auto isDelimiter = [&](char c) { return c == delimiter || c == ' '; };
    while (i < text.size()) {
        piece.clear();
        if (text[i] == '"') {
            for (++i; i < text.size(); ++i) {
                if (text[i] == '"') {
                    if (i + 1 < text.size() && text[i + 1] == '"') {
                        piece += '"';
                        ++i;
                        continue;
                    }
                    ++i;
                    break;
                }
                piece += text[i];
            }
        }
        while (i < text.size() && !isDelimiter(text[i]))
            piece += text[i++];
        pieces.push_back(piece);
        if (i >= text.size())
            break;
        // One delimiter: a comma, or a whole run of blanks.
        if (text[i] == ' ')
            while (i < text.size() && text[i] == ' ')
                ++i;
        else
            ++i;
        if (i == text.size())
            pieces.emplace_back(); // a trailing delimiter ends an empty piece
    }
    return pieces;
}

double RoundTo15Digits(double value)
{
    if (!std::isfinite(value) || (std::fabs(value) < 1e15 && value == std::trunc(value)))
        return value;
    char buf[32];
    const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, 14);
    double back = 0;
    return TryStrToFloat(std::string_view(buf, static_cast<std::size_t>(res.ptr - buf)), back) ? back : value;
}

} // namespace kvld
