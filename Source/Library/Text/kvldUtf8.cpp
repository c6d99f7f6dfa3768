#include "Library/Text/kvldUtf8.h"

namespace kvld {

std::size_t Utf8Length(std::string_view Text)
{
    std::size_t n = 0;
    for (std::size_t i = 0; i < Text.size(); i = Utf8Next(Text, i))
        ++n;
    return n;
}

std::size_t Utf8Offset(std::string_view Text, std::ptrdiff_t Pos)
{
    std::size_t i = 0;
    for (std::ptrdiff_t p = 1; p < Pos && i < Text.size(); ++p)
        i = Utf8Next(Text, i);
    return i;
}

std::string_view Utf8Copy(std::string_view Text, std::ptrdiff_t Pos, std::ptrdiff_t Count)
{
    if (Count < 1)
        return {};
    const std::size_t start = Utf8Offset(Text, Pos);
    std::size_t end = start;
    for (std::ptrdiff_t n = 0; n < Count && end < Text.size(); ++n)
        end = Utf8Next(Text, end);
    return Text.substr(start, end - start);
}

std::string_view Utf8CharAt(std::string_view Text, std::ptrdiff_t Pos)
{
    return Pos < 1 ? std::string_view() : Utf8Copy(Text, Pos, 1);
}

std::size_t Utf8Pos(std::string_view Sub, std::string_view Text, std::ptrdiff_t From)
{
    if (Sub.empty())
        return 0;
    std::size_t pos = 1;
    for (std::size_t i = 0; i < Text.size(); i = Utf8Next(Text, i), ++pos) {
        if (static_cast<std::ptrdiff_t>(pos) < From || Text.compare(i, Sub.size(), Sub) != 0)
            continue;
        // The match must end between characters too (sub may hold a stray byte).
        std::size_t end = i;
        while (end < i + Sub.size())
            end = Utf8Next(Text, end);
        if (end == i + Sub.size())
            return pos;
    }
    return 0;
}

void Utf8Delete(std::string& Text, std::ptrdiff_t Pos, std::ptrdiff_t Count)
{
    if (Pos < 1 || Count < 1)
        return;
    const auto part = Utf8Copy(Text, Pos, Count);
    if (!part.empty())
        Text.erase(static_cast<std::size_t>(part.data() - Text.data()), part.size());
}

void Utf8Insert(std::string_view Sub, std::string& Text, std::ptrdiff_t Pos)
{
    Text.insert(Utf8Offset(Text, Pos), Sub);
}

namespace {

std::string Padding(std::string_view Text, std::size_t Width, std::string_view Pad)
{
    std::string out;
    for (std::size_t n = Utf8Length(Text); n < Width; ++n)
        out += Pad;
    return out;
}

} // namespace

std::string Utf8PadLeft(std::string_view Text, std::size_t Width, std::string_view Pad)
{
    return Padding(Text, Width, Pad).append(Text);
}

std::string Utf8PadRight(std::string_view Text, std::size_t Width, std::string_view Pad)
{
    return std::string(Text).append(Padding(Text, Width, Pad));
}

} // namespace kvld
