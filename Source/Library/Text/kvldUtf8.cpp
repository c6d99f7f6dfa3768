#include "Library/Text/kvldUtf8.h"

namespace kvld {

std::size_t Utf8Length(std::string_view text)
{
    std::size_t n = 0;
    for (std::size_t i = 0; i < text.size(); i = Utf8Next(text, i))
        ++n;
    return n;
}

std::size_t Utf8Offset(std::string_view text, std::ptrdiff_t pos)
{
    std::size_t i = 0;
    for (std::ptrdiff_t p = 1; p < pos && i < text.size(); ++p)
        i = Utf8Next(text, i);
    return i;
}

std::string_view Utf8Copy(std::string_view text, std::ptrdiff_t pos, std::ptrdiff_t count)
{
    if (count < 1)
        return {};
    const std::size_t start = Utf8Offset(text, pos);
    std::size_t end = start;
    for (std::ptrdiff_t n = 0; n < count && end < text.size(); ++n)
        end = Utf8Next(text, end);
    return text.substr(start, end - start);
}

std::string_view Utf8CharAt(std::string_view text, std::ptrdiff_t pos)
{
    return pos < 1 ? std::string_view() : Utf8Copy(text, pos, 1);
}

std::size_t Utf8Pos(std::string_view sub, std::string_view text, std::ptrdiff_t from)
{
    if (sub.empty())
        return 0;
    std::size_t pos = 1;
    for (std::size_t i = 0; i < text.size(); i = Utf8Next(text, i), ++pos) {
        if (static_cast<std::ptrdiff_t>(pos) < from || text.compare(i, sub.size(), sub) != 0)
            continue;
        // The match must end between characters too (sub may hold a stray byte).
        std::size_t end = i;
        while (end < i + sub.size())
            end = Utf8Next(text, end);
        if (end == i + sub.size())
            return pos;
    }
    return 0;
}

void Utf8Delete(std::string& text, std::ptrdiff_t pos, std::ptrdiff_t count)
{
    if (pos < 1 || count < 1)
        return;
    const auto part = Utf8Copy(text, pos, count);
    if (!part.empty())
        text.erase(static_cast<std::size_t>(part.data() - text.data()), part.size());
}

void Utf8Insert(std::string_view sub, std::string& text, std::ptrdiff_t pos)
{
    text.insert(Utf8Offset(text, pos), sub);
}

namespace {

std::string Padding(std::string_view text, std::size_t width, std::string_view pad)
{
    std::string out;
    for (std::size_t n = Utf8Length(text); n < width; ++n)
        out += pad;
    return out;
}

} // namespace

std::string Utf8PadLeft(std::string_view text, std::size_t width, std::string_view pad)
{
    return Padding(text, width, pad).append(text);
}

std::string Utf8PadRight(std::string_view text, std::size_t width, std::string_view pad)
{
    return std::string(text).append(Padding(text, width, pad));
}

} // namespace kvld
