/*
 * Puts one list through a chain of edits and checks after each that the membership answer agrees
 * with a plain index search. The edits are cumulative, so their order matters: each starts from
 * the list the previous one left. A second list holds an item that must never be reported as a
 * member of the first.
 */
#include "BusiModel/Foundation/kvldListMembership.h"

#include "BusiModel/Foundation/unCaBaseItem.h"
#include "BusiModel/Foundation/unCaBaseItemList.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <string>
#include <vector>

namespace {

TCaBaseItem* AddEntry(TCaDefaultBaseItemList& List)
{
    auto* item = kvld::NewObject<TCaBaseItem>();
    item->SetOwner(&List);
    List.Add(item);
    return item;
}

} // namespace

TEST(ListMembership, AnswersAsTheSearchThroughEveryChangeOfTheList)
{
    TCaDefaultBaseItemList list;
    TCaDefaultBaseItemList other;
    std::vector<TCaBaseItem*> items;
    // The vector keeps the order of adding while the list is reordered, so items[5] names the same
    // object through every step.
    for (int i = 0; i < 6; ++i)
        items.push_back(AddEntry(list));
    TCaBaseItem* stranger = AddEntry(other);
    const auto expectSearch = [&](const std::string& Step) {
        for (TCaBaseItem* item : items) {
            // Asked twice: the second answer comes from the remembered index.
            EXPECT_EQ(kvld::ListHolds(list, item), list.IndexOf(item) >= 0) << Step;
            EXPECT_EQ(kvld::ListHolds(list, item), list.IndexOf(item) >= 0) << Step;
        }
        EXPECT_FALSE(kvld::ListHolds(list, stranger)) << Step;
        EXPECT_TRUE(kvld::ListHolds(other, stranger)) << Step;
    };
    const std::vector<std::pair<std::string, std::function<void()>>> steps{
        {"as added", [] {}},
        {"moved to the front", [&] { list.Move(5, 0); }},
        {"the first extracted", [&] { other.Add(list.Extract(items[5])); }},
        {"one inserted before all", [&] { list.Insert(0, other.Extract(items[5])); }},
        {"the last deleted",
         [&] {
             // The pointer is dropped before the delete, while the last index still names that
             // item; afterwards expectSearch would ask about a deleted one.
             std::erase(items, list.GetItem(list.GetCount() - 1));
             list.Delete(list.GetCount() - 1);
         }},
        {"emptied", [&] { list.Clear(); items.clear(); }},
    };
    for (const auto& [name, change] : steps) {
        change();
        expectSearch(name);
    }
}
