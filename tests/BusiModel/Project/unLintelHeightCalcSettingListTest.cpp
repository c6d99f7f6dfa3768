/*
 * Tests the table that gives a lintel height for an opening width. Rows hold their numbers as
 * text, a lookup sorts them by width and takes the first that is wide enough, and the list is
 * read, written and copied as part of a host project.
 */
#include "BusiModel/Project/unLintelHeightCalcSettingList.h"

#include "support/FloorTestSupport.h"
#include "Platform/Core/kvldErrors.h"

#include <gtest/gtest.h>

#include <cmath>

using kvld::test::THostProject;

namespace {

TEST(LintelHeights, NarrowestRowWideEnoughWhateverTheOrder)
{
    auto list = kvld::MakeObject<TLintelHeightCalcSettingList>();
    EXPECT_DOUBLE_EQ(list->GetLintelHeight(1000), 0);
    // Rows are a factor of 1000 smaller than the lookup's numbers: 1000 fits into "1.2", whose
    // "0.15" comes back as 150. The wider row goes in first, so an unsorted search would give 250.
    list->AddRow("2.4", "0.25");
    list->AddRow("1.2", "0.15");
    const struct {
        double FWidth, FHeight;
    } cases[] = {
        {1000, 150}, {1200, 150}, {1200.005, 150}, {1200.02, 250}, {1500, 250},
        {2400, 250}, {3000, 0},   {-1, 0},         {NAN, 0},       {0, 150},
    };
    // 1200.005 still fits the 1.2 row, while 1200.02 exceeds the tolerance and moves to the next.
    // Widths beyond the last row, negative ones and NAN give 0.
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(list->GetLintelHeight(c.FWidth), c.FHeight) << c.FWidth;
    EXPECT_EQ(list->RowAt(0)->GetWinDoorWidth(), "1.2"); // sorted on the way
    EXPECT_TRUE(list->HasWidth("1.2"));
    EXPECT_FALSE(list->HasWidth("1.20"));
}

TEST(LintelHeights, SortingStopsAtAWidthThatIsNoNumber)
{
    auto list = kvld::MakeObject<TLintelHeightCalcSettingList>();
    // Neither neighbour can be compared with "x", so the order stays as added and "3" remains
    // ahead of "1".
    list->AddRow("3", "0.3");
    list->AddRow("x", "0.1");
    list->AddRow("1", "0.1");
    list->SortByWidth();
    EXPECT_EQ(list->RowAt(0)->GetWinDoorWidth(), "3");
    EXPECT_EQ(list->RowAt(2)->GetWinDoorWidth(), "1");
    // 3500 is too wide for the first row, so the search goes on to "x" and the conversion throws.
    EXPECT_THROW(list->GetLintelHeight(3500), kvld::EConvertError);
}

TEST(LintelHeightsXml, RoundTripAndFailures)
{
    THostProject out;
    auto* list = out.Host<TLintelHeightCalcSettingList>("GLHEIGHTList");
    list->AddRow("1.2", "0.15");
    const std::string text = out.SaveText();
    EXPECT_EQ(text, "<GLHEIGHTList ID=\"" + list->GetID() + "\"><HCS WDW=\"1.2\" GLH=\"0.15\"></HCS></GLHEIGHTList>");
    EXPECT_EQ(list->GetOwner(), &out);

    THostProject in;
    auto* read = in.Host<TLintelHeightCalcSettingList>("GLHEIGHTList");
    // An empty answer means success. The element name matches in lower case too, a missing WDW
    // becomes "0", and the unknown X is skipped.
    ASSERT_EQ(in.Read("<GLHEIGHTList ID=\"12\"><HCS WDW=\"1.2\" GLH=\"0.15\"/><hcs GLH=\"0.2\"/><X/></GLHEIGHTList>"),
              "");
    EXPECT_EQ(read->GetIDValue(), 12u);
    ASSERT_EQ(read->GetCount(), 2);
    EXPECT_EQ(read->RowAt(1)->GetWinDoorWidth(), "0");
    auto copy = kvld::MakeObject<TLintelHeightCalcSettingList>();
    copy->Assign(read);
    ASSERT_EQ(copy->GetCount(), 2);
    EXPECT_EQ(copy->RowAt(0)->GetGLHeight(), "0.15");
    // Copied rows belong to the copy, not to the source.
    EXPECT_EQ(copy->RowAt(0)->GetOwner(), copy.get());

    // The first text lacks the required ID, the second has a child inside a row; both must give an
    // error text.
    for (const char* xml : {"<GLHEIGHTList><HCS WDW=\"1\" GLH=\"1\"/></GLHEIGHTList>",
                            "<GLHEIGHTList ID=\"1\"><HCS WDW=\"1\" GLH=\"1\"><X/></HCS></GLHEIGHTList>"}) {
        THostProject bad;
        bad.Host<TLintelHeightCalcSettingList>("GLHEIGHTList");
        EXPECT_NE(bad.Read(xml), "") << xml;
    }
}

} // namespace
