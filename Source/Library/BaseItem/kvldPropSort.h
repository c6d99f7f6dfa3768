#pragma once
// The comparison by published properties that every list's SortByProps uses.
#include <string>
#include <vector>

class TObject;

namespace kvld {

// Compares two entries name by name: the kind comes from A; numeric kinds compare
// as values, texts by code units (case-sensitive), other kinds as equal; a
// descending flag swaps the operands. The first non-zero result decides; any
// failure while comparing counts as equal. Without UnicodeTexts, Unicode text
// properties compare as equal too (the sheet component list's rule).
int CompareByProps(TObject* A, TObject* B, const std::vector<std::string>& Names, const std::vector<bool>& Descending,
                   bool UnicodeTexts = true);

} // namespace kvld
