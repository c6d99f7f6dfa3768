#pragma once
// Character-wise operations on UTF-8 text with the system's 1-based positions and
// lengths in characters. A byte that starts no valid UTF-8 sequence counts as one
// character, so damaged text is handled without crashing.
#include "Platform/Core/kvldUtf8Char.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace kvld {

// Number of characters.
std::size_t Utf8Length(std::string_view text);

// Byte offset of the character at 1-based position pos (text.size() when pos is
// beyond the last character; 0 for pos < 1).
std::size_t Utf8Offset(std::string_view text, std::ptrdiff_t pos);

// Up to count characters from position pos; pos below 1 counts as 1, and count
// below 1 or pos beyond the end gives the empty text.
std::string_view Utf8Copy(std::string_view text, std::ptrdiff_t pos, std::ptrdiff_t count);

// The character at position pos; empty when pos lies outside 1..length.
std::string_view Utf8CharAt(std::string_view text, std::ptrdiff_t pos);

// 1-based position of the first occurrence of sub at or after position from, 0
// when absent or sub is empty. Matches start and end between characters.
std::size_t Utf8Pos(std::string_view sub, std::string_view text, std::ptrdiff_t from = 1);

// Removes count characters from position pos; nothing when pos lies outside
// 1..length or count is below 1.
void Utf8Delete(std::string& text, std::ptrdiff_t pos, std::ptrdiff_t count);

// Inserts sub before position pos; pos below 1 inserts at the front, beyond the
// end appends.
void Utf8Insert(std::string_view sub, std::string& text, std::ptrdiff_t pos);

// The text filled with copies of pad (one character) before it (PadLeft) or after
// it (PadRight) up to width characters; unchanged when it is that long already.
std::string Utf8PadLeft(std::string_view text, std::size_t width, std::string_view pad = " ");
std::string Utf8PadRight(std::string_view text, std::size_t width, std::string_view pad = " ");

// Walking by characters with byte offsets, in either direction.
inline std::size_t Utf8Next(std::string_view text, std::size_t offset)
{
    return offset >= text.size() ? text.size() : offset + Utf8CharSize(text, offset);
}
inline std::size_t Utf8Prev(std::string_view text, std::size_t offset) { return Utf8PrevChar(text, offset); }

} // namespace kvld
