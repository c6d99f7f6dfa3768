/*
 * Checks the helpers that turn measured wall thicknesses and nearby drawing texts into wall sizes,
 * names and labels, by comparing each result with a fixed expected value.
 */
#include "BusiModel/Commands/CadRecognition/kvldWallTexts.h"

#include <gtest/gtest.h>

namespace {

using namespace kvld::wall;

TEST(WallTexts, ThicknessRoundsToFivesAndTens)
{
    // The rows lie around the midpoints between fives: 242.6 goes up to 245, 247.4 goes down to
    // 245, and the exact half 252.5 goes up to 255.
    const struct {
        double Measured;
        int Expected;
    } cases[] = {{242.6, 245}, {248, 250}, {251, 250}, {238, 240}, {243, 245}, {241, 240},
                 {240, 240}, {199.6, 200}, {252.5, 255}, {247.4, 245}};
    for (const auto& c : cases) {
        EXPECT_EQ(RoundWallThickness(c.Measured), c.Expected) << c.Measured;
    }
}

TEST(WallTexts, NamesFollowKindPositionAndLabel)
{
    EXPECT_EQ(WallName(kBrickWalls, WallPositionText(0), "240", ""), "砖内墙(240)");
    // A brick wall ignores its label; only the labelled concrete kind, below, takes the label as
    // its name, and it falls back to the built name when the label is empty.
    EXPECT_EQ(WallName(kBrickWalls, WallPositionText(0), "200", "Q1"), "砖内墙(200)");
    EXPECT_EQ(WallName(kConcreteWalls, WallPositionText(1), "200", "Q1"), "砼外墙(200)");
    EXPECT_EQ(WallName(kLabelledConcreteWalls, WallPositionText(0), "300", "Q1"), "Q1");
    EXPECT_EQ(WallName(kLabelledConcreteWalls, WallPositionText(1), "200", ""), "砼外墙(200)");
    EXPECT_EQ(WallPositionText(2), "");
    EXPECT_EQ(WallSubClass(kBrickWalls), "砖墙");
    EXPECT_EQ(WallSubClass(kLabelledConcreteWalls), "砼墙");
}

TEST(WallTexts, LabelIsLastTextWithCapitalQ)
{
    // The blanks and the tab are trimmed, and q3 does not count although it comes last.
    EXPECT_EQ(WallLabel({" Q1 ", "M1021", "Q2\t", "q3"}), "Q2");
    EXPECT_EQ(WallLabel({"q1", "C1518"}), "");
    EXPECT_EQ(WallLabel({}), "");
}

} // namespace
