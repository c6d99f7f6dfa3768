#pragma once
// The sort marks of the summary lists' column titles: "▲" ascending, "▼"
// descending. Kind 1 asks ascending, 2 descending, 0 is a title click, which
// turns a title without mark or with "▲" descending and one with "▼"
// ascending.
#include <string>
#include <string_view>

namespace kvld {

inline constexpr std::string_view kSortAscending = "▲";
inline constexpr std::string_view kSortDescending = "▼";

// The title without its trailing mark; Mark gets the mark (empty for none).
std::string StripSortMark(std::string_view Title, std::string_view& Mark);
std::string StripSortMark(std::string_view Title);
// Whether the sort runs descending; Title becomes the marked title.
bool NextSortDirection(std::string& Title, int Kind);

} // namespace kvld
