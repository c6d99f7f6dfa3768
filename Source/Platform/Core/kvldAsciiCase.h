#pragma once
// ASCII-only case folding and comparison, as the system compares names and codes:
// bytes outside A-Z/a-z (Chinese text included) compare as they are.
#include <string>
#include <string_view>

namespace kvld {

constexpr char AsciiUpper(char C) { return (C >= 'a' && C <= 'z') ? static_cast<char>(C - 32) : C; }
constexpr char AsciiLower(char C) { return (C >= 'A' && C <= 'Z') ? static_cast<char>(C + 32) : C; }

std::string UpperCase(std::string_view Text);
std::string LowerCase(std::string_view Text);

// Equal ignoring ASCII case.
bool SameText(std::string_view A, std::string_view B);
// Ordinal comparison ignoring ASCII case: <0, 0, >0.
int CompareText(std::string_view A, std::string_view B);
// Ordinal comparison by bytes (UTF-8 bytes order as code points).
int CompareStr(std::string_view A, std::string_view B);

bool StartsText(std::string_view Prefix, std::string_view Text);

} // namespace kvld
