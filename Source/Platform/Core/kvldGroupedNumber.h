#pragma once
// The grouped two-decimal form "#,##0.00" the drawing hints and dimensions show.
#include <string>

namespace kvld {

// Thousands grouped with ",", two decimals; with DropZeroFraction a ".00" is
// left off (1234.5 gives "1,234.50", 1200 "1,200"). No locale.
std::string FormatGrouped(double Value, bool DropZeroFraction = false);

} // namespace kvld
