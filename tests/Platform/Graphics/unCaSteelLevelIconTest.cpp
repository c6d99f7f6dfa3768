/*
 * Checks an icon list that is filled from a folder with one bitmap file per grade letter and is
 * searched by that letter. The fixture writes small bitmaps and fills the list before each test. A
 * lookup tells two cases apart: a known letter whose file is missing gives an empty bitmap, while
 * an unknown key gives a null pointer.
 */
#include "Platform/Graphics/unCaSteelLevelIcon.h"

#include "support/TempFolder.h"

#include <QImage>
#include <QString>

#include <gtest/gtest.h>

#include <string>

namespace {

// A folder with a 3 x 2 bitmap for each grade letter but "BF".
struct SteelLevelIcons : ::testing::Test {
    void SetUp() override
    {
        for (const std::string& level : TCaSteelLevelIconList::Levels())
            if (level != "BF") {
                QImage image(3, 2, QImage::Format_RGB32);
                image.fill(Qt::black);
                // A failed save is fatal, and the test body then does not run.
                ASSERT_TRUE(image.save(QString::fromStdString((FFolder.Path() / (level + ".bmp")).string()), "BMP"));
            }
        FList.Fill(FFolder.Path());
    }
    kvld::test::TTempFolder FFolder;
    TCaSteelLevelIconList FList;
};

TEST_F(SteelLevelIcons, EveryLetterHasAnIconInTableOrderAMissingFileLeavesItEmpty)
{
    ASSERT_EQ(FList.Count(), 8);
    std::string order;
    for (int i = 0; i < FList.Count(); ++i)
        order += FList.Icon(i).Level + (i + 1 < FList.Count() ? "," : "");
    EXPECT_EQ(order, "A,B,BF,C,CF,D,E,EF");
    EXPECT_EQ(FList.Icon(0).Extension, ".bmp");
    const auto bf = FList.FindBitmap("BF");
    ASSERT_NE(bf, nullptr);
    EXPECT_EQ(bf->Width(), 0);
    const auto c = FList.FindBitmap("C");
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->Width(), 3);
    EXPECT_EQ(c->Height(), 2);
}

TEST_F(SteelLevelIcons, KeysAreGradeLettersAndTheLastIconOfALetterAnswers)
{
    EXPECT_EQ(FList.FindBitmap("HRB400"), nullptr);
    EXPECT_EQ(FList.FindBitmap("c"), nullptr);
    const auto first = FList.FindBitmap("A");
    // A second Fill appends instead of replacing, so index 8 is another A, which hides the one at
    // index 0 from lookups.
    FList.Fill(FFolder.Path());
    EXPECT_EQ(FList.Count(), 16);
    EXPECT_NE(FList.FindBitmap("A"), first);
    EXPECT_EQ(FList.FindBitmap("A"), FList.Icon(8).Bitmap);
}

} // namespace
