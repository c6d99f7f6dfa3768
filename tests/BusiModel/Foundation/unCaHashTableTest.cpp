#include "BusiModel/Foundation/unCaHashTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TObject gItemA;
TObject gItemB;

TEST(ItemIDPathHash, PathIsFoundByItsExactKeyInTheSlotOfItsLastID)
{
    TCaItemIDPathHash hash(1024);
    EXPECT_EQ(hash.Hash("12\\345\\678"), 678u);
    hash.Add("12\\345\\678", &gItemA);
    EXPECT_EQ(hash.FindItem("12\\345\\678"), &gItemA);
    // Same slot, other key: another prefix, or letters in another case.
    EXPECT_EQ(hash.FindItem("99\\345\\678"), nullptr);
    EXPECT_EQ(hash.FindItem("678"), nullptr);
    hash.Add("a\\B\\9", &gItemB);
    EXPECT_EQ(hash.FindItem("a\\B\\9"), &gItemB);
    EXPECT_EQ(hash.FindItem("A\\b\\9"), nullptr);
    EXPECT_EQ(hash.FindItem(""), nullptr);
    EXPECT_EQ(hash.FindItem("  "), nullptr);
}

TEST(ItemIDPathHash, SlotsGrowToTheLargestIDWithoutHoldingTheGap)
{
    TCaItemIDPathHash hash(10);
    hash.Add("0\\678", &gItemA);
    EXPECT_EQ(hash.Length(), 679u);
    // An ID near the top of the range, as a file may carry it.
    hash.Add("0\\12\\4294967000", &gItemB);
    EXPECT_EQ(hash.Length(), 4294967001u);
    EXPECT_EQ(hash.UsedSlots(), 2u);
    EXPECT_EQ(hash.FindItem("0\\12\\4294967000"), &gItemB);
    EXPECT_EQ(hash.FindItem("0\\12\\4294967001"), nullptr);
    hash.ClearAll();
    EXPECT_EQ(hash.FindItem("0\\678"), nullptr);
    EXPECT_EQ(hash.Length(), 4294967001u);
}

TEST(ItemIDPathHash, SlotIsTheLastPartAsNumber)
{
    TCaItemIDPathHash hash(1);
    struct Case {
        const char* FPath;
        std::uint32_t FSlot;
    };
    for (const Case& c : {Case{"1\\2\\ 35 ", 35}, Case{"7", 7}, Case{"1\\x", 0}, Case{"1\\", 0}, Case{"1\\0", 0},
                          Case{"1\\-1", 4294967295u}, Case{"1\\4294967297", 1}}) {
        EXPECT_EQ(hash.Hash(c.FPath), c.FSlot) << c.FPath;
    }
    // Slot 0 holds nothing: a path ending in 0 or in no number is never added.
    hash.Add("1\\0", &gItemA);
    hash.Add("1\\x", &gItemA);
    EXPECT_EQ(hash.UsedSlots(), 0u);
}

TEST(ItemIDPathHash, NewestRecordOfASlotAnswersAndClearedItemsStayRecords)
{
    TCaItemIDPathHash hash(16);
    hash.Add("0\\1\\5", &gItemA);
    hash.Add("0\\2\\5", &gItemB);
    EXPECT_EQ(hash.FindItem("0\\2\\5"), &gItemB);
    EXPECT_EQ(hash.FindItem("0\\1\\5"), nullptr); // shadowed by the newer record
    EXPECT_EQ(hash.SetItem("0\\2\\5", nullptr), 1);
    EXPECT_EQ(hash.FindItem("0\\2\\5"), nullptr);
    ASSERT_TRUE(hash.Find("0\\2\\5").has_value());
    EXPECT_EQ(hash.Find("0\\2\\5")->Key, "0\\2\\5");
    EXPECT_EQ(hash.SetItem("0\\3\\5", &gItemA), 0);
}

TEST(ItemIDPathHash, KeysReplacedLongerAndShorterLeaveEveryRecordFoundByItsNewestKey)
{
    // Items that move take their slot again under other paths, longer and
    // shorter by turns (some longer than 127 bytes, whose length takes two
    // bytes to keep), often enough that the keys' text is packed on the way.
    TCaItemIDPathHash hash(16);
    const auto path = [](int Round, std::uint32_t ID) {
        const std::string head = Round % 2 == 0 ? "1\\7\\"
            : Round % 3 == 0                    ? std::string(130 + Round, '5') + "\\"
                                                : std::string("1\\") + std::to_string(100000000 + Round) + "\\88\\";
        return head + std::to_string(ID);
    };
    constexpr std::uint32_t kItems = 500;
    for (std::uint32_t id = 1; id <= kItems; ++id)
        hash.Add(path(0, id), &gItemA);
    for (int round = 1; round <= 12; ++round) {
        // Every other item moves; the rest keep their keys from before.
        for (std::uint32_t id = 1; id <= kItems; id += 2)
            hash.Add(path(round, id), &gItemB);
        for (std::uint32_t id = 1; id <= kItems; ++id) {
            const bool moved = id % 2 == 1;
            const std::string newest = path(moved ? round : 0, id);
            ASSERT_EQ(hash.FindItem(newest), moved ? &gItemB : &gItemA) << round << ' ' << id;
            ASSERT_EQ(hash.Find(newest)->Key, newest);
            if (moved) {
                ASSERT_EQ(hash.FindItem(path(round - 1, id)), nullptr) << round << ' ' << id;
            }
        }
    }
    EXPECT_EQ(hash.UsedSlots(), kItems);
    // Keys Find answered (short, and long), handed back for their records.
    hash.Add(path(9, 5), &gItemB);
    for (const std::string& key : {path(12, 3), path(9, 5)}) {
        hash.Add(hash.Find(key)->Key, &gItemA);
        EXPECT_EQ(hash.FindItem(key), &gItemA) << key;
        EXPECT_EQ(hash.Find(key)->Key, key);
    }
    EXPECT_EQ(hash.FindItem(path(12, 5)), nullptr);
    hash.ClearAll();
    hash.Add(path(3, 9), &gItemA);
    EXPECT_EQ(hash.Find(path(3, 9))->Key, path(3, 9));
}

TEST(ItemIDPathHash, ManySlotsInAnyPatternStayFoundAsTheTableGrows)
{
    TCaItemIDPathHash hash(16);
    std::vector<std::string> paths;
    // Consecutive IDs, IDs far apart in steps of a power of two, and IDs near the top.
    for (std::uint32_t i = 1; i <= 3000; ++i)
        for (std::uint32_t id : {i, i << 16, 4294967295u - i})
            paths.push_back("1\\7\\" + std::to_string(id));
    for (const std::string& path : paths)
        hash.Add(path, &gItemA);
    EXPECT_EQ(hash.UsedSlots(), paths.size());
    for (const std::string& path : paths)
        ASSERT_EQ(hash.FindItem(path), &gItemA) << path;
    // A newer record takes its slot's place; the slot count stays.
    hash.Add("2\\" + std::to_string(1u << 16), &gItemB);
    EXPECT_EQ(hash.UsedSlots(), paths.size());
    EXPECT_EQ(hash.FindItem("2\\" + std::to_string(1u << 16)), &gItemB);
    EXPECT_EQ(hash.FindItem("1\\7\\" + std::to_string(1u << 16)), nullptr);
    hash.ClearAll();
    EXPECT_EQ(hash.UsedSlots(), 0u);
    EXPECT_EQ(hash.FindItem(paths.front()), nullptr);
    hash.Add(paths.front(), &gItemB);
    EXPECT_EQ(hash.FindItem(paths.front()), &gItemB);
}

TEST(ItemIDPathHash, SlotsAddedBeforeTheTableReachesThemStayFound)
{
    // A few IDs far above the rest come first; the consecutive ones after
    // them make the table large enough to cover two of the first ones.
    TCaItemIDPathHash hash(16);
    for (const std::uint32_t id : {70000u, 100000u, 300000u})
        hash.Add("0\\" + std::to_string(id), &gItemA);
    for (std::uint32_t id = 1; id <= 20000; ++id)
        hash.Add("0\\3\\" + std::to_string(id), &gItemB);
    hash.Add("0\\3\\100000", &gItemB);
    EXPECT_EQ(hash.UsedSlots(), 20003u);
    EXPECT_EQ(hash.FindItem("0\\70000"), &gItemA);
    EXPECT_EQ(hash.FindItem("0\\100000"), nullptr); // its slot's newer record answers
    EXPECT_EQ(hash.FindItem("0\\3\\100000"), &gItemB);
    EXPECT_EQ(hash.FindItem("0\\300000"), &gItemA);
    for (std::uint32_t id = 1; id <= 20000; ++id)
        ASSERT_EQ(hash.FindItem("0\\3\\" + std::to_string(id)), &gItemB) << id;
    EXPECT_EQ(hash.SetItem("0\\70000", &gItemB), 1);
    EXPECT_EQ(hash.FindItem("0\\70000"), &gItemB);
    hash.ClearAll();
    EXPECT_EQ(hash.FindItem("0\\3\\1"), nullptr);
    EXPECT_EQ(hash.FindItem("0\\300000"), nullptr);
    hash.Add("0\\300000", &gItemA);
    hash.Add("0\\3\\2", &gItemA);
    EXPECT_EQ(hash.FindItem("0\\300000"), &gItemA);
    EXPECT_EQ(hash.FindItem("0\\3\\2"), &gItemA);
    EXPECT_EQ(hash.UsedSlots(), 2u);
}

TEST(HashTable, BaseHashRotatesAndMixesUtf16Units)
{
    TCaHashTable table(4);
    EXPECT_EQ(table.Hash(""), 0u);
    EXPECT_EQ(table.Hash("A"), 0x41u);
    EXPECT_EQ(table.Hash("AB"), (0x41u << 2) ^ 0x42u);
    // One unit for a character of the basic plane, two for one beyond it.
    EXPECT_EQ(table.Hash("柱"), 0x67F1u);
    EXPECT_EQ(table.Hash("\xF0\x9F\x98\x80"), (0xD83Du << 2) ^ 0xDE00u);
    table.Add("柱", &gItemA);
    EXPECT_EQ(table.FindItem("柱"), &gItemA);
    EXPECT_EQ(table.Length(), 0x67F2u);
}

} // namespace
