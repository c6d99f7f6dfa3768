#include "BusiModel/Geometry/unCaBoardRelaCompInfo.h"

#include <gtest/gtest.h>

namespace {

kvld::TBoardRelaCompRaw Raw(double Y, double Width, std::string Text = {})
{
    kvld::TBoardRelaCompRaw raw;
    raw.Line = {{0, Y}, {1000, Y}};
    raw.Width = Width;
    raw.Text1 = std::move(Text);
    return raw;
}

TCaBoardRelaCompInfoList Build(const std::vector<kvld::TBoardRelaCompRaw>& Raw)
{
    TCaBoardRelaCompInfoList list;
    EXPECT_EQ(BuildRelaCompInfos(list, Raw), 1);
    return list;
}

TEST(BoardRelaCompInfo, BuildingNumbersTheRecordsAndReplacesTheOldOnes)
{
    TObject beam;
    auto raw = std::vector{Raw(0, 400, "KL1"), Raw(10, 0), Raw(20, 200)};
    raw[0].Component = &beam;
    raw[0].ValueA = 3;
    TCaBoardRelaCompInfoList list = Build(raw);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0]->Number, "1");
    EXPECT_EQ(list[1]->Number, "2");
    EXPECT_EQ(list[2]->Number, "3");
    EXPECT_EQ(list[0]->Text1, "KL1");
    EXPECT_EQ(list[0]->Component, &beam);
    EXPECT_EQ(list[0]->ValueA, 3);
    EXPECT_EQ(list[2]->Line.P0.Y, 20);
    EXPECT_TRUE(RelaCompHasWidth(*list[0]));
    EXPECT_FALSE(RelaCompHasWidth(*list[1]));
    BuildRelaCompInfos(list, {Raw(5, 0)});
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0]->Number, "1");
}

TEST(BoardRelaCompInfo, NearestRecordOfABarEnd)
{
    EXPECT_EQ(FindNearestRelaCompInfo({}, {0, 0}), nullptr);

    // A 400-wide record takes points up to half its width plus 1 from its line.
    TCaBoardRelaCompInfoList wide = Build({Raw(0, 400)});
    EXPECT_EQ(FindNearestRelaCompInfo(wide, {500, 200}), wide[0].get());
    EXPECT_EQ(FindNearestRelaCompInfo(wide, {500, 201}), wide[0].get());
    EXPECT_EQ(FindNearestRelaCompInfo(wide, {500, 202}), nullptr);
    // Distance to the segment, not the line: beyond its end the end point counts.
    EXPECT_EQ(FindNearestRelaCompInfo(wide, {1300, 0}), nullptr);

    // Without width: the nearest record closer than 1; the earlier one on ties.
    TCaBoardRelaCompInfoList thin = Build({Raw(0.5, 0), Raw(-0.2, 0), Raw(0.2, 0)});
    EXPECT_EQ(FindNearestRelaCompInfo(thin, {500, 0}), thin[1].get());
    EXPECT_EQ(FindNearestRelaCompInfo(Build({Raw(0, 0)}), {500, 1}), nullptr);

    // A record with width answers at once, before a nearer one without width.
    TCaBoardRelaCompInfoList mixed = Build({Raw(0.1, 0), Raw(100, 400)});
    EXPECT_EQ(FindNearestRelaCompInfo(mixed, {500, 0}), mixed[1].get());
}

} // namespace
