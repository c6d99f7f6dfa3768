#include "BusiModel/Foundation/unClassHash.h"

#include "BusiModel/Foundation/unCaBaseItem.h"

#include <gtest/gtest.h>

TEST(NameHash, HashOfRotatesByTwoAndMixesUtf16CodeUnits)
{
    struct Case {
        const char* FName;
        std::uint32_t FHash;
    };
    const Case cases[] = {
        {"", 0},
        {"A", 65},
        {"AB", 326},                 // 66 xor (65 rotl 2)
        {"\xE5\xB7\xA5", 0x5DE5},    // 工, one code unit
        {"\xF0\x9F\x98\x80", 0x3BEF4}, // U+1F600, a surrogate pair: (0xD83D rotl 2) xor 0xDE00
        {"ABCDEFGHIJKLMNOPQ", 0xF18E5B35},  // the first letters wrap round the top bit
    };
    for (const Case& c : cases)
        EXPECT_EQ(kvld::NameHashOf(c.FName), c.FHash) << c.FName;
}

TEST(NameHash, ALaterEntryHidesTheEarlierUntilRemoved)
{
    TClassHash classes(4);
    const auto& first = TCaBaseItem::StaticClassInfo();
    const auto& second = TObject::StaticClassInfo();
    classes.Add("Item", &first);
    classes.Add("Item", &second);
    classes.Add("item", &first); // names compare exactly

    EXPECT_EQ(classes.ValueOf("Item"), &second);
    classes.Remove("Item");
    EXPECT_EQ(classes.ValueOf("Item"), &first);
    classes.Remove("Item");
    EXPECT_EQ(classes.ValueOf("Item"), nullptr);
    EXPECT_EQ(classes.ValueOf("item"), &first);
    classes.Remove("Nothing");

    classes.Clear();
    EXPECT_EQ(classes.ValueOf("item"), nullptr);
    ASSERT_NE(classes.FindEntry("item"), nullptr); // the end of its chain
    EXPECT_EQ(*classes.FindEntry("item"), nullptr);
}

TEST(NameHash, TablesWithoutBuckets)
{
    // An object table takes its 64 buckets on first use, even for a lookup.
    TObjectHash objects(0);
    EXPECT_EQ(objects.BucketCount(), 0u);
    EXPECT_EQ(objects.ValueOf("x"), nullptr);
    EXPECT_EQ(objects.BucketCount(), 64u);
    TObject value;
    objects.Add("x", &value);
    EXPECT_EQ(objects.ValueOf("x"), &value);

    // A class table keeps its size: without buckets it finds nothing and
    // refuses to add instead of dividing by zero.
    TClassHash classes(0);
    EXPECT_EQ(classes.FindEntry("x"), nullptr);
    EXPECT_EQ(classes.ValueOf("x"), nullptr);
    EXPECT_THROW(classes.Add("x", &TObject::StaticClassInfo()), kvld::Exception);
}
