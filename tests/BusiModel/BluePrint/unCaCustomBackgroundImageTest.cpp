/*
 * Writes a background image to its XML element and reads it back, checking which properties
 * survive and how odd coordinates are read.
 */
#include "BusiModel/BluePrint/unCaCustomBackgroundImage.h"

#include "support/ElementHolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

TEST(CustomBackgroundImage, KeepsItsPlaceAndPictureThroughItsElement)
{
    auto image = kvld::MakeObject<TCaCustomBackgroundImage>();
    EXPECT_FALSE(image->HasPicture());
    image->SetPicture("/tmp/a.png", "{A}&", 1.5, -2, 0.5);
    EXPECT_TRUE(image->HasPicture());
    EXPECT_EQ(image->GetScale(), 0.5);
    const std::string written = kvld::test::Written(*image);
    // The text is compared exactly, including the blank after BGuID=, and the ampersand of the
    // GUID must come out escaped.
    EXPECT_EQ(written, R"(<BgImage X="1.5" Y="-2" BGuID= "{A}&amp;"/>)");

    auto read = kvld::MakeObject<TCaCustomBackgroundImage>();
    ASSERT_TRUE(kvld::test::TElementHolder(*read, "BgImage").Read(written)) << written;
    EXPECT_EQ(read->X, 1.5);
    EXPECT_EQ(read->Y, -2);
    EXPECT_EQ(read->GetGuid(), "{A}&");
    // Neither the file nor the scale is stored.
    EXPECT_FALSE(read->HasPicture());
    EXPECT_EQ(read->GetScale(), 1);

    // The move is relative to the place just read: 1.5 + 2 = 3.5 and -2 + 3 = 1.
    read->MoveBy(2, 3);
    EXPECT_EQ(read->X, 3.5);
    EXPECT_EQ(read->Y, 1);
}

TEST(CustomBackgroundImage, ReadsInfinityAndTakesZeroForUnreadableCoordinates)
{
    auto read = kvld::MakeObject<TCaCustomBackgroundImage>();
    // Unreadable text in Y does not make the read fail, and the absent BGuID leaves the GUID
    // empty.
    ASSERT_TRUE(kvld::test::TElementHolder(*read, "BgImage").Read(R"(<BgImage X="INF" Y="abc"/>)"));
    EXPECT_EQ(read->X, std::numeric_limits<double>::infinity());
    EXPECT_EQ(read->Y, 0);
    EXPECT_EQ(read->GetGuid(), "");
}
