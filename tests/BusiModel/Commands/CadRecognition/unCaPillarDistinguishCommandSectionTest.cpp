/*
 * Checks the arithmetic that turns the bounding box of a pillar outline and its angle into a
 * section in tens, together with the snapping of angles and offsets. The angle is snapped first
 * and then used to solve the section, so a nearly upright pillar is treated as an upright one.
 */
#include "BusiModel/Commands/CadRecognition/unCaPillarDistinguishCommandSection.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

using kvld::pillar::SolvePillarSection;

constexpr double kDegree = std::numbers::pi / 180;

TEST(PillarSection, TheRotatedBoxGivesBackTheSectionInTens)
{
    // 400 x 600 turned by 30 degrees covers 646.4 x 719.6.
    const double c = std::cos(30 * kDegree);
    const double s = std::sin(30 * kDegree);
    // The box is 346.4 + 300 wide and 200 + 519.6 high. Solving the two equations for the sides
    // divides by cos² - sin², which is 0.5 here but vanishes at 45 degrees.
    const kvld::pillar::TPillarSection turned = SolvePillarSection(400 * c + 600 * s, 400 * s + 600 * c, 30 * kDegree);
    EXPECT_EQ(turned.B, 400);
    EXPECT_EQ(turned.H, 600);

    // At 45 degrees the box cannot be solved: the box itself, then tens.
    const kvld::pillar::TPillarSection diagonal = SolvePillarSection(706.5, 704.9, 45 * kDegree);
    EXPECT_EQ(diagonal.B, 710) << "706.5 -> 706 (half to even) -> 710";
    EXPECT_EQ(diagonal.H, 710) << "704.9 -> 705 -> 710, where tens at once would give 700";

    // Upright outlines keep their extents; the half-to-even stage comes first.
    const kvld::pillar::TPillarSection upright = SolvePillarSection(404.5, 595, 0);
    EXPECT_EQ(upright.B, 400) << "404.5 -> 404 -> 400";
    EXPECT_EQ(upright.H, 600) << "595 -> 600: a half ten goes away from zero";
    const kvld::pillar::TPillarSection quarter = SolvePillarSection(600, 400, kvld::pillar::SnapPillarAngle(
                                                                                 std::numbers::pi / 2 + 0.0004));
    // The angle lies 0.0004 past a right angle and snaps to it, so the extents of 600 and 400
    // change places.
    EXPECT_EQ(quarter.B, 400);
    EXPECT_EQ(quarter.H, 600);
}

TEST(PillarSection, AnglesNextToTheAxesSnapOntoThem)
{
    // The limit lies between 0.001 and 0.002. Snapped angles are compared exactly, as they must be
    // the axis values themselves.
    EXPECT_EQ(kvld::pillar::SnapPillarAngle(0.0009), 0);
    EXPECT_EQ(kvld::pillar::SnapPillarAngle(-0.0009), 0);
    EXPECT_EQ(kvld::pillar::SnapPillarAngle(std::numbers::pi / 2 - 0.001), std::numbers::pi / 2);
    EXPECT_EQ(kvld::pillar::SnapPillarAngle(std::numbers::pi + 0.0005), std::numbers::pi);
    EXPECT_EQ(kvld::pillar::SnapPillarAngle(0.002), 0.002);
}

TEST(PillarSection, OffsetsSnapToTensAndFives)
{
    // Only values within 1 of a multiple of five move: 251 goes to 250 and 244 to 245, but 252 is
    // 2 away and stays.
    const int cases[][2] = {{251, 250}, {249, 250}, {244, 245}, {246, 245}, {252, 252},
                            {401, 400}, {409, 410}, {405, 405}, {0, 0},     {9, 10}};
    for (const auto& [value, snapped] : cases)
        EXPECT_EQ(kvld::pillar::SnapOffset(value), snapped) << value;
}

} // namespace
