/*
 * Remembers typed texts as one list of text and tag pairs, shared by the whole program.
 */
#include "BusiModel/Commands/GirderLabels/unCaComboBoxItems.h"

#include <algorithm>

void TCaComboBoxItems::AddText(std::string_view Text, int Tag)
{
    // The tag is not compared, so a known text stays in its first group.
    const bool present =
        std::any_of(FTexts.begin(), FTexts.end(), [Text](const auto& Entry) { return Entry.first == Text; });
    if (!present)
        FTexts.emplace_back(std::string(Text), Tag);
}

void TCaComboBoxItems::FillItems(std::vector<std::string>& Strings, int Tag) const
{
    for (const auto& [text, tag] : FTexts)
        if (tag == Tag)
            Strings.push_back(text);
}

TCaComboBoxItems& GetComboBoxItems()
{
    static TCaComboBoxItems items;
    return items;
}
