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
std::size_t Utf8Length(std::string_view Text);

// Byte offset of the character at 1-based position pos (text.size() when pos is
// beyond the last character; 0 for pos < 1).
std::size_t Utf8Offset(std::string_view Text, std::ptrdiff_t Pos);

// Up to count characters from position pos; pos below 1 counts as 1, and count
// below 1 or pos beyond the end gives the empty text.
std::string_view Utf8Copy(std::string_view Text, std::ptrdiff_t Pos, std::ptrdiff_t Count);

// The character at position pos; empty when pos lies outside 1..length.
std::string_view Utf8CharAt(std::string_view Text, std::ptrdiff_t Pos);

// 1-based position of the first occurrence of sub at or after position from, 0
// when absent or sub is empty. Matches start and end between characters.
std::size_t Utf8Pos(std::string_view Sub, std::string_view Text, std::ptrdiff_t From = 1);

// Removes count characters from position pos; nothing when pos lies outside
// 1..length or count is below 1.
void Utf8Delete(std::string& Text, std::ptrdiff_t Pos, std::ptrdiff_t Count);

// Inserts sub before position pos; pos below 1 inserts at the front, beyond the
// end appends.
void Utf8Insert(std::string_view Sub, std::string& Text, std::ptrdiff_t Pos);

// The text filled with copies of pad (one character) before it (PadLeft) or after
// it (PadRight) up to width characters; unchanged when it is that long already.
std::string Utf8PadLeft(std::string_view Text, std::size_t Width, std::string_view Pad = " ");
std::string Utf8PadRight(std::string_view Text, std::size_t Width, std::string_view Pad = " ");

// Walking by characters with byte offsets, in either direction.
inline std::size_t Utf8Next(std::string_view Text, std::size_t Offset)
{
    return Offset >= Text.size() ? Text.size() : Offset + Utf8CharSize(Text, Offset);
}
inline std::size_t Utf8Prev(std::string_view Text, std::size_t Offset) { return Utf8PrevChar(Text, Offset); }

} // namespace kvld
