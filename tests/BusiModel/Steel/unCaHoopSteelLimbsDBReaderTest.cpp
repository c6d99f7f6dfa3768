// The hoop limb picture reader: the layouts of one prefix in the order of
// their IDs, the combination of a B and an H layout, null pictures, a reader
// without its database, and the prefix of a limb count.
#include "BusiModel/Steel/unCaHoopSteelLimbsDBReader.h"

#include "BusiModel/Foundation/unCaUndoRedoObject.h"
#include "BusiModel/Steel/unCaHoopSteelLimbsDataItem.h"
#include "support/HoopLimbsDatabase.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Gives each test a database file of its own in a test folder. SetUp leaves the reader closed, so
// a test can also ask it before Open.
struct HoopLimbsDatabase : ::testing::Test {
    void SetUp() override
    {
        FFile = FFolder.Path() / "HoopSteelLimbs.FDB";
        const std::string picture = kvld::test::JpegLiteral(6, 4);
        // B0402 goes in before B0401, so the order the tests expect cannot come from the order of
        // insertion. H0401 and B4 sit beside the B04 layouts as near misses, B0403 has a null
        // picture, and the one combination joins B0401 with H0401.
        kvld::test::CreateHoopLimbsDatabase(FFile, "INSERT INTO \"BorHImage\" VALUES ('B0402', " + picture + ");"
                                                   "INSERT INTO \"BorHImage\" VALUES ('B0401', " + picture + ");"
                                                   "INSERT INTO \"BorHImage\" VALUES ('B0403', NULL);"
                                                   "INSERT INTO \"BorHImage\" VALUES ('H0401', " + picture + ");"
                                                   "INSERT INTO \"BorHImage\" VALUES ('B4', " + picture + ");"
                                                   "INSERT INTO \"BorHImage\" VALUES ('B1001', " + picture + ");"
                                                   "INSERT INTO \"BandHImage\" VALUES ('B0401', 'H0401', "
                                                       + picture + ");");
    }

    // The IDs of every layout of the prefix, in the order found.
    std::vector<std::string> Layouts(const std::string& Prefix)
    {
        std::vector<std::string> ids;
        auto item = kvld::MakeObject<TCaHoopSteelLimbsDataItem>();
        // One item serves the whole walk and is filled anew by each find. The first false ends the
        // walk, so a prefix without rows gives an empty list.
        for (bool found = FReader.FindFirstLayout(Prefix, *item); found; found = FReader.NextLayout(*item))
            ids.push_back(item->GetImageID());
        return ids;
    }

    // Members are destroyed in reverse order, so the reader goes before the folder that holds its
    // database file.
    kvld::test::TFbTestFolder FFolder;
    std::filesystem::path FFile;
    TCaHoopSteelLimbsDBReader FReader;
};

} // namespace

TEST_F(HoopLimbsDatabase, ALayoutPrefixFindsItsSideAndCountInTheOrderOfTheIDs)
{
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(FReader.Open(FFile));
    EXPECT_EQ(Layouts("B04"), (std::vector<std::string>{"B0401", "B0402", "B0403"})) << "not H04 nor B4";
    EXPECT_EQ(Layouts("H04"), std::vector<std::string>{"H0401"});
    // A count of two digits follows the side letter directly, without a zero between them.
    EXPECT_EQ(Layouts("B10"), std::vector<std::string>{"B1001"});
    EXPECT_TRUE(Layouts("B05").empty());

    auto item = kvld::MakeObject<TCaHoopSteelLimbsDataItem>();
    ASSERT_TRUE(FReader.FindFirstLayout("B04", *item));
    EXPECT_EQ(item->GetImage().Width(), 6);
    EXPECT_EQ(item->GetImage().Height(), 4);
    // The walk goes from B0401 over B0402 to B0403, the layout without a picture.
    ASSERT_TRUE(FReader.NextLayout(*item));
    ASSERT_TRUE(FReader.NextLayout(*item));
    EXPECT_EQ(item->GetImageID(), "B0403");
    // The ID has moved on to B0403 while the bitmap is still that of B0402. A caller that reuses
    // one item cannot take the picture to belong to the current ID.
    EXPECT_EQ(item->GetImage().Width(), 6) << "a null picture leaves the bitmap as it was";
    EXPECT_FALSE(FReader.NextLayout(*item)) << "past the last layout";

    auto pair = kvld::MakeObject<TCaHoopSteelLimbsDataItem>();
    ASSERT_TRUE(FReader.FindCombination("B0401", "H0401", *pair));
    EXPECT_EQ(pair->GetBImageID(), "B0401");
    EXPECT_EQ(pair->GetHImageID(), "H0401");
    EXPECT_EQ(pair->GetImage().Width(), 6);
    // Both layouts exist singly, but a combination needs a row of its own for the pair.
    EXPECT_FALSE(FReader.FindCombination("B0402", "H0401", *pair));
}

TEST_F(HoopLimbsDatabase, WithoutItsDatabaseEveryLookupAnswersFalse)
{
    ASSERT_FALSE(HasFatalFailure());
    auto item = kvld::MakeObject<TCaHoopSteelLimbsDataItem>();
    EXPECT_FALSE(FReader.FindFirstLayout("B04", *item)) << "never opened";
    EXPECT_FALSE(FReader.NextLayout(*item));
    EXPECT_FALSE(FReader.Open(FFolder.Path() / "missing.FDB"));
    // Opening a missing file fails without creating an empty database in its place.
    EXPECT_FALSE(std::filesystem::exists(FFolder.Path() / "missing.FDB"));
    EXPECT_FALSE(FReader.FindFirstLayout("B04", *item));
    EXPECT_FALSE(FReader.FindCombination("B0401", "H0401", *item));
    // The failed attempt does not spoil the reader, which can still open the right file.
    ASSERT_TRUE(FReader.Open(FFile));
    ASSERT_TRUE(FReader.FindFirstLayout("B04", *item));
    // B04 still had two layouts to come. The lookup for B07 replaces that walk instead of leaving
    // it to be resumed.
    EXPECT_FALSE(FReader.FindFirstLayout("B07", *item));
    EXPECT_FALSE(FReader.NextLayout(*item)) << "a lookup without rows ends the walk";
}

TEST(HoopLimbsLayoutPrefix, OneCharacterCountsGetALeadingZero)
{
    // The count is padded to two places to match the stored IDs, so 4 gives B04 and 10 stays as it
    // is.
    EXPECT_EQ(TCaHoopSteelLimbsDBReader::LayoutPrefix("4"), "B04");
    EXPECT_EQ(TCaHoopSteelLimbsDBReader::LayoutPrefix("10"), "B10");
    // The full-width digit takes three bytes in UTF-8, so padding by byte length would leave out
    // the zero.
    EXPECT_EQ(TCaHoopSteelLimbsDBReader::LayoutPrefix("４"), "B0４") << "one character, not one byte";
}
