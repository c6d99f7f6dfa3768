#include "BusiModel/Expression/kvldCalcText.h"

#include "Library/Text/kvldUtf8.h"
#include "Platform/Core/kvldEncoding.h"
#include "Platform/Core/kvldNumText.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>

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

void Encode(char32_t c, std::size_t n, char* at)
{
    if (n == 2) {
        at[0] = static_cast<char>(0xC0 | (c >> 6));
        at[1] = static_cast<char>(0x80 | (c & 0x3F));
    } else {
        at[0] = static_cast<char>(0xE0 | (c >> 12));
        at[1] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        at[2] = static_cast<char>(0x80 | (c & 0x3F));
    }
}

} // namespace

bool HasFormulaChar(std::string_view text)
{
    for (unsigned char c : text)
        if (FormulaChars[c])
            return true;
    return false;
}

void UpperCaseUnicode(std::string_view text, std::string& out)
{
    // Upper-casing keeps every character's length: fold the copy in place.
    out.assign(text);
    char* p = out.data();
    for (std::size_t i = 0; i < out.size();) {
        const auto b = static_cast<unsigned char>(p[i]);
        if (b < 0x80) {
            if (b >= 'a' && b <= 'z')
                p[i] = static_cast<char>(b - 0x20);
            ++i;
            continue;
        }
        const std::size_t n = Utf8CharSize(out, i);
        if (n == 2 || n == 3) {
            const char32_t c = Decode(out, i, n);
            if (const char32_t u = UpperOf(c); u != c)
                Encode(u, n, p + i);
        }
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
    const std::size_t n = text.size();
    const auto isDelimiter = [&](char c) { return c == delimiter || c == ' '; };
    while (i < n) {
        piece.clear();
        if (text[i] == '"') {
            for (++i; i < n;) {
                const std::size_t quote = text.find('"', i);
                if (quote == std::string_view::npos) {
                    piece.append(text, i);
                    i = n;
                    break;
                }
                piece.append(text, i, quote - i);
                if (quote + 1 < n && text[quote + 1] == '"') { // "" stands for one quote
                    piece += '"';
                    i = quote + 2;
                    continue;
                }
                i = quote + 1;
                break;
            }
        }
        std::size_t end = i;
        while (end < n && !isDelimiter(text[end]))
            ++end;
        piece.append(text, i, end - i);
        i = end;
        pieces.push_back(piece);
        if (i >= n)
            break;
        // One delimiter: a comma, or a whole run of blanks.
        if (text[i] == ' ')
            while (i < n && text[i] == ' ')
                ++i;
        else
            ++i;
        if (i == n)
            pieces.emplace_back(); // a trailing delimiter ends an empty piece
    }
    return pieces;
}

double PostfixNumber(std::string_view text)
{
    const bool percent = !text.empty() && text.back() == '%';
    if (percent)
        text.remove_suffix(1);
    // Up to 15 digits without exponent read exactly as the mantissa over a power
    // of ten (both exact in a double, so the quotient is correctly rounded).
    static constexpr double Powers[] = {1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    std::size_t i = !text.empty() && text[0] == '-' ? 1 : 0;
    std::int64_t mantissa = 0;
    int digits = 0;
    int decimals = -1;
    for (; i < text.size() && digits <= 15; ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            mantissa = mantissa * 10 + (c - '0');
            ++digits;
            if (decimals >= 0)
                ++decimals;
        } else if (c == '.' && decimals < 0) {
            decimals = 0;
        } else {
            break;
        }
    }
    double value = 0;
    if (i == text.size() && digits >= 1 && digits <= 15) {
        value = static_cast<double>(mantissa) / Powers[decimals < 0 ? 0 : decimals];
        if (text[0] == '-')
            value = -value;
    } else {
        value = StrToFloat(text);
    }
    return percent ? value / 100 : value;
}

double RoundTo15Digits(double value)
{
    if (!std::isfinite(value))
        return value;
    // A value that is the double nearest to a decimal of at most 15 digits, y/10^k,
    // reads back as itself: its 15-digit text is that decimal.
    static constexpr double Powers[] = {1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6};
    for (const double p : Powers) {
        const double y = std::nearbyint(value * p);
        if (std::fabs(y) >= 1e15)
            break;
        if (y / p == value)
            return value;
    }
    char buf[32];
    const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, 14);
    double back = 0;
    return TryStrToFloat(std::string_view(buf, static_cast<std::size_t>(res.ptr - buf)), back) ? back : value;
}

} // namespace kvld
