#pragma once
// ASCII-only case folding and comparison, as the system compares names and codes:
// bytes outside A-Z/a-z (Chinese text included) compare as they are.
#include <string>
#include <string_view>

namespace kvld {

constexpr char AsciiUpper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c; }
constexpr char AsciiLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c; }

std::string UpperCase(std::string_view text);
std::string LowerCase(std::string_view text);

// Equal ignoring ASCII case.
bool SameText(std::string_view a, std::string_view b);
// Ordinal comparison ignoring ASCII case: <0, 0, >0.
int CompareText(std::string_view a, std::string_view b);
// Ordinal comparison by bytes (UTF-8 bytes order as code points).
int CompareStr(std::string_view a, std::string_view b);

bool StartsText(std::string_view prefix, std::string_view text);

} // namespace kvld
