#include "BusiModel/Expression/kvldCalcText.h"

#include "Library/Text/kvldUtf8.h"
#include "Platform/Core/kvldEncoding.h"
#include "Platform/Core/kvldNumText.h"

#include <array>
#include <charconv>
#include <cmath>

namespace kvld {

namespace {

constexpr auto kFormulaChars = [] {
    std::array<bool, 256> set{};
    for (unsigned char c : std::string_view("#(*+-/=[]^_"))
        set[c] = true;
    return set;
}();

// Upper-case form of a code point, where it has one of the same UTF-8 length.
char32_t UpperOf(char32_t C)
{
    if (C >= U'a' && C <= U'z')
        return C - 0x20;
    if (C < 0xE0)
        return C;
    if (C <= 0xFE)
        return C == 0xF7 ? C : C - 0x20; // à..þ except ÷
    if (C >= 0x100 && C <= 0x17F) {
        // Latin Extended-A pairs, upper case first; the odd ranges have it second.
        const bool lowerOdd = (C <= 0x137 && C != 0x131) || (C >= 0x14A && C <= 0x177);
        const bool lowerEven = (C >= 0x139 && C <= 0x148) || (C >= 0x179 && C <= 0x17E);
        if ((lowerOdd && (C & 1)) || (lowerEven && !(C & 1)))
            return C - 1;
        return C;
    }
    if (C == 0x3C2)
        return 0x3A3; // final sigma
    if (C >= 0x3B1 && C <= 0x3C9)
        return C - 0x20;
    if (C >= 0x430 && C <= 0x44F)
        return C - 0x20;
    if (C >= 0x450 && C <= 0x45F)
        return C - 0x50;
    if (C >= 0xFF41 && C <= 0xFF5A)
        return C - 0x20;
    return C;
}

char32_t Decode(std::string_view Text, std::size_t Index, std::size_t N)
{
    const auto b = [&](std::size_t K) { return static_cast<char32_t>(static_cast<unsigned char>(Text[Index + K])); };
    switch (N) {
    case 2: return ((b(0) & 0x1F) << 6) | (b(1) & 0x3F);
    case 3: return ((b(0) & 0x0F) << 12) | ((b(1) & 0x3F) << 6) | (b(2) & 0x3F);
    default: return 0; // four-byte characters have no upper-case form here
    }
}

void Encode(char32_t C, std::size_t N, char* At)
{
    if (N == 2) {
        At[0] = static_cast<char>(0xC0 | (C >> 6));
        At[1] = static_cast<char>(0x80 | (C & 0x3F));
    } else {
        At[0] = static_cast<char>(0xE0 | (C >> 12));
        At[1] = static_cast<char>(0x80 | ((C >> 6) & 0x3F));
        At[2] = static_cast<char>(0x80 | (C & 0x3F));
    }
}

} // namespace

bool HasFormulaChar(std::string_view Text)
{
    for (unsigned char c : Text)
        if (kFormulaChars[c])
            return true;
    return false;
}

void UpperCaseUnicode(std::string_view Text, std::string& Out)
{
    // Upper-casing keeps every character's length: fold the copy in place.
    Out.assign(Text);
    char* p = Out.data();
    for (std::size_t i = 0; i < Out.size();) {
        const auto b = static_cast<unsigned char>(p[i]);
        if (b < 0x80) {
            if (b >= 'a' && b <= 'z')
                p[i] = static_cast<char>(b - 0x20);
            ++i;
            continue;
        }
        const std::size_t n = Utf8CharSize(Out, i);
        if (n == 2 || n == 3) {
            const char32_t c = Decode(Out, i, n);
            if (const char32_t u = UpperOf(c); u != c)
                Encode(u, n, p + i);
        }
        i += n;
    }
}

std::string UpperCaseUnicode(std::string_view Text)
{
    std::string out;
    UpperCaseUnicode(Text, out);
    return out;
}

bool HasChineseChar(std::string_view Text)
{
    bool wide = false;
    for (unsigned char c : Text)
        wide |= c >= 0x80;
    // Every character is one or two bytes in GBK, so the GBK form is longer than
    // the character count exactly when some character takes two.
    return wide && GbkLength(Text) > Utf8Length(Text);
}

std::vector<std::string> SplitPieces(std::string_view Text, char Delimiter)
{
    std::vector<std::string> pieces;
    std::string piece;
    std::size_t i = 0;
    const std::size_t n = Text.size();
    const auto isDelimiter = [&](char C) { return C == Delimiter || C == ' '; };
    while (i < n) {
        piece.clear();
        if (Text[i] == '"') {
            for (++i; i < n;) {
                const std::size_t quote = Text.find('"', i);
                if (quote == std::string_view::npos) {
                    piece.append(Text, i);
                    i = n;
                    break;
                }
                piece.append(Text, i, quote - i);
                if (quote + 1 < n && Text[quote + 1] == '"') { // "" stands for one quote
                    piece += '"';
                    i = quote + 2;
                    continue;
                }
                i = quote + 1;
                break;
            }
        }
        std::size_t end = i;
        while (end < n && !isDelimiter(Text[end]))
            ++end;
        piece.append(Text, i, end - i);
        i = end;
        pieces.push_back(piece);
        if (i >= n)
            break;
        // One delimiter: a comma, or a whole run of blanks.
        if (Text[i] == ' ')
            while (i < n && Text[i] == ' ')
                ++i;
        else
            ++i;
        if (i == n)
            pieces.emplace_back(); // a trailing delimiter ends an empty piece
    }
    return pieces;
}

double PostfixNumber(std::string_view Text)
{
    const bool percent = !Text.empty() && Text.back() == '%';
    if (percent)
        Text.remove_suffix(1);
    // Up to 15 digits without exponent read exactly as the mantissa over a power
    // of ten (both exact in a double, so the quotient is correctly rounded).
    static constexpr double kPowers[] = {1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    std::size_t i = !Text.empty() && Text[0] == '-' ? 1 : 0;
    std::int64_t mantissa = 0;
    int digits = 0;
    int decimals = -1;
    for (; i < Text.size() && digits <= 15; ++i) {
        const char c = Text[i];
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
    if (i == Text.size() && digits >= 1 && digits <= 15) {
        value = static_cast<double>(mantissa) / kPowers[decimals < 0 ? 0 : decimals];
        if (Text[0] == '-')
            value = -value;
    } else {
        value = StrToFloat(Text);
    }
    return percent ? value / 100 : value;
}

double RoundFractionTo15Digits(double Value)
{
    if (!std::isfinite(Value))
        return Value;
    // A value that is the double nearest to a decimal of at most 15 digits, y/10^k,
    // reads back as itself: its 15-digit text is that decimal.
    static constexpr double kPowers[] = {1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6};
    for (const double p : kPowers) {
        const double y = std::nearbyint(Value * p);
        if (std::fabs(y) >= 1e15)
            break;
        if (y / p == Value)
            return Value;
    }
    char buf[32];
    const auto res = std::to_chars(buf, buf + sizeof buf, Value, std::chars_format::scientific, 14);
    double back = 0;
    return TryStrToFloat(std::string_view(buf, static_cast<std::size_t>(res.ptr - buf)), back) ? back : Value;
}

} // namespace kvld
