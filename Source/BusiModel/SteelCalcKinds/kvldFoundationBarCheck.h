#pragma once
// The check of one bar item of a notation that isolated and strip footings
// and stairs share: its count, its diameter and its spacing.
#include <string>
#include <string_view>

namespace kvld {

// An empty count or spacing is not checked; Example completes the message of
// a diameter that is no number.
bool CheckFoundationBarItem(std::string_view Count, std::string_view Diameter, std::string_view Spacing,
                            std::string_view Example, std::string& Message);
// The same check; a diameter that is no number is told NotANumber.
bool CheckBarItem(std::string_view Count, std::string_view Diameter, std::string_view Spacing,
                  std::string_view NotANumber, std::string& Message);

} // namespace kvld
