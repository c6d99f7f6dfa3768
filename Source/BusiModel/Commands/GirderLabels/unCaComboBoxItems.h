#pragma once
// The history of the steel notations typed into combo boxes while the
// program runs, grouped by a tag: each text belongs to the first group it
// was added under. Nothing is saved.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class TCaComboBoxItems {
public:
    // Adds Text under Tag unless it is present already (under any tag).
    void AddText(std::string_view Text, int Tag);
    // Appends the texts of the tag, in the order they were added; the list
    // is not cleared.
    void FillItems(std::vector<std::string>& Strings, int Tag) const;
    void Clear() { FTexts.clear(); }

private:
    std::vector<std::pair<std::string, int>> FTexts;
};

// The program's one history.
TCaComboBoxItems& GetComboBoxItems();
