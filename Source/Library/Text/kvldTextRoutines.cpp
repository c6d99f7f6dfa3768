/*
 * Converts expression signs for display, wraps Base64, searches and splits without regard to case,
 * and tests, pads or numbers texts. Text is UTF-8: steps that look for ASCII signs go byte by
 * byte, since such bytes do not occur inside longer characters, while widths and lengths are
 * counted by the UTF-8 helpers. Searches run on lower-cased copies, and the parts of a split are
 * cut from the original.
 */
#include "Library/Text/kvldTextRoutines.h"

#include "Library/Text/kvldBase64.h"
#include "Library/Text/kvldUnicodeNumber.h"
#include "Library/Text/kvldUtf8.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldErrors.h"
#include "Platform/Core/kvldNumText.h"

#include <cstdint>
#include <cstdio>
#include <ctime>
#include <limits>
#include <utility>

namespace {

// Replaces every occurrence of each pair's first text by its second, pair by pair.
std::string ReplaceAll(std::string_view T, std::initializer_list<std::pair<std::string_view, std::string_view>> Pairs)
{
    std::string text(T);
    for (const auto& [from, to] : Pairs) {
        // Going on behind the inserted text keeps a replacement from being replaced by its own
        // pair; later pairs do see it.
        for (std::size_t pos = text.find(from); pos != std::string::npos; pos = text.find(from, pos + to.size()))
            text.replace(pos, from.size(), to);
    }
    return text;
}

std::string WithoutCrLf(std::string_view T)
{
    std::string text;
    text.reserve(T.size());
    // Only the pair CR LF is dropped; a lone CR or LF stays.
    for (std::size_t i = 0; i < T.size(); ++i) {
        if (T[i] == '\r' && i + 1 < T.size() && T[i + 1] == '\n')
            ++i;
        else
            text += T[i];
    }
    return text;
}

// The code point of the character at byte i; a byte that starts no well-formed
// sequence stands for itself and is no number.
char32_t CodePointAt(std::string_view T, std::size_t I, std::size_t Size)
{
    const auto b = static_cast<unsigned char>(T[I]);
    if (Size == 1)
        return b < 0x80 ? b : 0xFFFD;
    // The mask keeps the data bits of the lead byte, and each further byte adds six. For "×" (C3
    // 97) the size is 2: C3 & 1F gives 3, and 3 << 6 | 17 gives D7.
    char32_t c = b & (0x7F >> Size);
    for (std::size_t k = 1; k < Size; ++k)
        c = (c << 6) | (static_cast<unsigned char>(T[I + k]) & 0x3F);
    return c;
}

} // namespace

std::string ExprToDisplayText(std::string_view T)
{
    return ReplaceAll(T, {{"*", "×"}, {"/", "÷"}, {"+", "＋"}, {"-", "－"}});
}

std::string DisplayTextToExpr(std::string_view T)
{
    return ReplaceAll(T, {{"×", "*"}, {"÷", "/"}, {"＋", "+"}, {"－", "-"}});
}

std::string Mime64ToStr(std::string_view T)
{
    auto bytes = kvld::Base64Decode(T);
    if (!bytes)
        throw kvld::EConvertError("Input can not be convert to MIME64 Format.");
    return std::move(*bytes);
}

std::string StrToMime64(std::string_view T) { return kvld::Base64Encode(T); }

int FontStyleFromText(std::string_view T)
{
    // The styles are bits, so a text holding both names gives 3; the names are matched with exact
    // case.
    int style = 0;
    if (T.find("fsBold") != std::string_view::npos)
        style |= 1;
    if (T.find("fsItalic") != std::string_view::npos)
        style |= 2;
    return style;
}

std::string BracketIfSigned(std::string_view T)
{
    // The last character is never examined; signs after a "#" do not count.
    const std::size_t last = kvld::Utf8Prev(T, T.size());
    // A leading sign counts, so "-5" becomes "(-5)", while "5-" stays as it is.
    for (std::size_t i = 0; i < last; ++i) {
        if (T[i] == '#')
            break;
        if (T[i] == '+' || T[i] == '-')
            return "(" + std::string(T) + ")";
    }
    return std::string(T);
}

int DecimalCount(std::string_view T)
{
    // Counts all characters after the first point, zeros included: "3.140" gives 3.
    const std::size_t dot = T.find('.');
    return dot == std::string_view::npos ? 0 : static_cast<int>(kvld::Utf8Length(T.substr(dot + 1)));
}

std::size_t FindTextIgnoringCase(std::string_view T, std::string_view S, std::ptrdiff_t From)
{
    // Both texts lose their CR LF pairs first, so the place found is one in the shortened T, not
    // in T itself.
    return kvld::Utf8Pos(kvld::LowerCase(WithoutCrLf(S)), kvld::LowerCase(WithoutCrLf(T)), From);
}

void SplitTextInto(std::vector<std::string>& List, std::string_view T, std::string_view Sep)
{
    // Searched in T itself, so that the parts keep every character of T.
    const std::string text = kvld::LowerCase(T);
    const std::string sep = kvld::LowerCase(Sep);
    // Parts are added to what List already holds, and empty ones are kept. The positions fit T
    // only because lower-casing leaves the length unchanged.
    std::size_t start = 0;
    if (!sep.empty()) {
        for (std::size_t pos = text.find(sep); pos != std::string::npos; pos = text.find(sep, start)) {
            List.emplace_back(T.substr(start, pos - start));
            start = pos + sep.size();
        }
    }
    List.emplace_back(T.substr(start));
}

std::vector<std::string> SplitText(std::string_view T, std::string_view Sep)
{
    std::vector<std::string> list;
    SplitTextInto(list, T, Sep);
    return list;
}

bool IsAllNumberChars(std::string_view T)
{
    // An empty text has no character to fail and gives true.
    for (std::size_t i = 0; i < T.size();) {
        const std::size_t size = kvld::Utf8CharSize(T, i);
        if (!kvld::IsUnicodeNumber(CodePointAt(T, i, size)))
            return false;
        i += size;
    }
    return true;
}

bool HasTopLevelSign(std::string_view T)
{
    // "(a+b)*c" gives false and "(a)-b" true. An unmatched ")" takes the depth below zero, where
    // signs still count.
    int depth = 0;
    for (const char c : T) {
        if (c == '(')
            ++depth;
        else if (c == ')')
            --depth;
        else if ((c == '+' || c == '-') && depth < 1)
            return true;
    }
    return false;
}

std::string PadText(std::string_view T, std::string_view C, std::size_t Width, bool Left)
{
    return Left ? kvld::Utf8PadLeft(T, Width, C) : kvld::Utf8PadRight(T, Width, C);
}

void PadTo(std::string_view T, std::size_t Width, std::string_view C, bool Left, std::string& Result)
{
    // A text longer than Width leaves Result as it was.
    if (Width >= kvld::Utf8Length(T))
        Result = PadText(T, C, Width, Left);
}

std::string IncrementTrailingNumber(std::string_view T)
{
    if (T.empty())
        return {};
    std::size_t start = T.size();
    while (start > 0 && T[start - 1] >= '0' && T[start - 1] <= '9')
        --start;
    if (start == T.size())
        return std::string(T) + "1";
    // Added digit by digit, so that a number of any length goes up (a name
    // such as "KZ" followed by twenty digits can still be made unique).
    std::string result(T);
    std::size_t at = result.size();
    // Trailing nines turn to zero and carry to the left: "A199" becomes "A200". When all digits
    // are nines, a 1 goes in front of them, so "A99" becomes "A100".
    while (at > start && result[at - 1] == '9')
        result[--at] = '0';
    if (at > start)
        ++result[at - 1];
    else
        result.insert(start, 1, '1');
    return result;
}

std::string TimeStampText()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[64];
    // tm_year counts from 1900 and tm_mon from 0, hence the additions. Zero-padded fields from
    // year to second make the texts sort by local time.
    std::snprintf(text, sizeof text, "%04d_%02d_%02d_%02d_%02d_%02d", local.tm_year + 1900, local.tm_mon + 1,
                  local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
    return text;
}
