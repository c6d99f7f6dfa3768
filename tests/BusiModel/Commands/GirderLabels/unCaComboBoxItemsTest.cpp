// The history of typed steel notations by group.
#include "BusiModel/Commands/GirderLabels/unCaComboBoxItems.h"

#include <gtest/gtest.h>

namespace {

// AddText files a text under a group and FillItems appends that group's texts to the given list.
// Since 4C20 came first under 3, adding it under 1 changes nothing.
TEST(ComboBoxItems, ATextBelongsToTheFirstGroupItWasAddedUnder)
{
    TCaComboBoxItems items;
    items.AddText("4C20", 3);
    items.AddText("2C12", 1);
    items.AddText("4C20", 1);
    items.AddText("4C22", 3);
    std::vector<std::string> texts{"kept"};
    items.FillItems(texts, 3);
    EXPECT_EQ(texts, (std::vector<std::string>{"kept", "4C20", "4C22"}));
    texts.clear();
    items.FillItems(texts, 1);
    EXPECT_EQ(texts, (std::vector<std::string>{"2C12"}));
}

} // namespace
