#include "BusiModel/Geometry/unAddObjectList.h"

#include "Platform/Core/TObject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

TEST(AddObjectList, PairsMapBothWaysAndAnObjectIsPairedOnce)
{
    TObject a, b, copyA, copyB, other;
    TAddObjectList list;
    EXPECT_EQ(list.AddPair(&a, &copyA), &copyA);
    EXPECT_EQ(list.AddPair(&b, &copyB), &copyB);
    EXPECT_EQ(list.AddPair(&a, &other), &copyA); // already paired: unchanged
    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(list.FindItem(&a), &copyA);
    EXPECT_EQ(list.FindObject(&copyB), &b);
    EXPECT_EQ(list.FindItem(&other), nullptr);
    EXPECT_EQ(list.FindObject(&other), nullptr);
    list.Clear();
    EXPECT_EQ(list.FindItem(&a), nullptr);
}

// A copy that is no more leaves every pair it was in; the others keep their
// lookups, the first pair of a shared copy answering for it.
TEST(AddObjectList, ARemovedItemIsFoundNoMore)
{
    TObject a, b, c, copyA, shared;
    TAddObjectList list;
    list.AddPair(&a, &copyA);
    list.AddPair(&b, &shared);
    list.AddPair(&c, &shared);
    EXPECT_EQ(list.FindObject(&shared), &b);
    list.RemoveItem(&copyA);
    EXPECT_EQ(list.FindItem(&a), nullptr);
    EXPECT_EQ(list.FindObject(&copyA), nullptr);
    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(list.FindObject(&shared), &b);
    EXPECT_EQ(list.AddPair(&c, &copyA), &shared) << "still paired";
    EXPECT_EQ(list.AddPair(&a, &copyA), &copyA) << "paired anew";
    EXPECT_EQ(list.FindObject(&copyA), &a);
    list.RemoveItem(&shared);
    EXPECT_EQ(list.FindItem(&b), nullptr);
    EXPECT_EQ(list.FindItem(&c), nullptr);
    EXPECT_EQ(list.FindItem(&a), &copyA);
    EXPECT_EQ(list.Count(), 1);
}

// A long paste asks the pairs through tables kept beside them. Whatever
// changes the pairs (the members, a clear, another list moved over this one,
// other lists asked in between, a list made again at the same place),
// every answer is still that of a search of the pairs from the head.
TEST(AddObjectList, AnswersOfALongListFollowEveryChange)
{
    constexpr int kObjects = 400;
    std::vector<TObject> objects(kObjects);
    std::vector<TObject> items(kObjects / 3);
    std::vector<std::pair<TObject*, TObject*>> pairs; // the reference, in order
    const auto itemOf = [&](const TObject* Object) -> TObject* {
        const auto it = std::find_if(pairs.begin(), pairs.end(), [&](const auto& P) { return P.first == Object; });
        return it != pairs.end() ? it->second : nullptr;
    };
    const auto expectSame = [&](const TAddObjectList& List, int Step) {
        ASSERT_EQ(List.Count(), static_cast<int>(pairs.size())) << "step " << Step;
        for (TObject& object : objects)
            ASSERT_EQ(List.FindItem(&object), itemOf(&object)) << "step " << Step;
        for (TObject& item : items) {
            const auto it = std::find_if(pairs.begin(), pairs.end(), [&](const auto& P) { return P.second == &item; });
            ASSERT_EQ(List.FindObject(&item), it != pairs.end() ? it->first : nullptr) << "step " << Step;
        }
    };
    std::vector<TAddObjectList> others(10); // more lists than tables are kept for
    auto list = std::make_unique<TAddObjectList>();
    std::uint32_t seed = 7;
    const auto next = [&](std::uint32_t Below) {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 8) % Below;
    };
    for (int step = 0; step < 60; ++step) {
        for (int k = 0; k < 40; ++k) {
            TObject* object = &objects[next(kObjects)];
            TObject* item = &items[next(static_cast<std::uint32_t>(items.size()))];
            TObject* held = itemOf(object);
            ASSERT_EQ(list->AddPair(object, item), held ? held : item);
            if (!held)
                pairs.emplace_back(object, item);
        }
        TObject* gone = &items[next(static_cast<std::uint32_t>(items.size()))];
        list->RemoveItem(gone);
        std::erase_if(pairs, [&](const auto& P) { return P.second == gone; });
        switch (step % 6) {
        case 1:
            list->Clear();
            pairs.clear();
            break;
        case 2: { // another list of about as many pairs moved over it
            TAddObjectList copy;
            std::vector<std::pair<TObject*, TObject*>> copied;
            for (std::size_t i = 0; i < pairs.size(); ++i) {
                TObject* object = &objects[(i * 7 + 3) % kObjects];
                if (std::none_of(copied.begin(), copied.end(), [&](const auto& P) { return P.first == object; })) {
                    copy.AddPair(object, &items[i % items.size()]);
                    copied.emplace_back(object, &items[i % items.size()]);
                }
            }
            *list = std::move(copy);
            pairs = copied;
            break;
        }
        case 3:
            for (TAddObjectList& other : others)
                other.AddPair(&objects[next(kObjects)], &items[0]);
            break;
        case 4:
            list.reset();
            list = std::make_unique<TAddObjectList>();
            pairs.clear();
            break;
        default:
            break;
        }
        expectSame(*list, step);
    }
}
