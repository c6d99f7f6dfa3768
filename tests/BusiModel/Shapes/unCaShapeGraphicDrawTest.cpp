// The drawing steps the graphic kinds share: grips and dimensions.
#include "BusiModel/Shapes/unCaShapeGraphic.h"

#include "BusiModel/Shapes/GraphicTestSupport.h"
#include "BusiModel/Shapes/unCaShapeLine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace kvld::test;

namespace {

// The fixture puts a two-point line graphic on a sheet and pairs it with a canvas that logs its
// drawing calls as text. Grips and ticks are static and need only the canvas; corner dimensions go
// through Graphic().
struct GraphicDrawTest : GraphicTest {
    TCaShapeGraphic& Graphic() { return GraphicOf<TCaShapeLine>(Line); }
    TCaDigitizerShape* Line = AddShape<TCaShapeLine>({{0, 0}, {300, 0}});
    kvld::TRecordingShapeCanvas Canvas;
    kvld::TViewTransform View;
    const kvld::TTextFont Font{"tahoma", 10, 0};
};

TEST_F(GraphicDrawTest, CrossGripsAreGripSquaresWithDiagonalsRedWhenHighlighted)
{
    // The centre (10.4, 20.6) lands on pixel (10, 21). The square reaches 4 pixels either way, 6
    // to 14 and 17 to 25, and the diagonals reach 10, from (0, 11) to (20, 31).
    TCaShapeGraphic::DrawCrossGrip(Canvas, 10.4, 20.6, 0, 0x00FFFFFF, false);
    // Highlighting changes the fill alone: frame and diagonals repeat the first call exactly.
    TCaShapeGraphic::DrawCrossGrip(Canvas, 10.4, 20.6, 0, 0x00FFFFFF, true);
    const std::string box = " 6 17 14 25";
    EXPECT_EQ(Canvas.Calls, (std::vector<std::string>{
                                "Fill 0xFFFFFFFF" + box, "Frame 0xFF000000" + box,
                                "Line 0xFFFFFC17 0xFFFFFC17 1 0 11 20 31", "Line 0xFFFFFC17 0xFFFFFC17 1 0 31 20 11",
                                "Fill 0xFFFF0000" + box, "Frame 0xFF000000" + box,
                                "Line 0xFFFFFC17 0xFFFFFC17 1 0 11 20 31", "Line 0xFFFFFC17 0xFFFFFC17 1 0 31 20 11"}));
}

TEST_F(GraphicDrawTest, CornerDimensionsWriteBothEdgesOffTheChord)
{
    // The corner (0, 0) between (300, 0) and (0, 400): shifted 25 pixels off
    // the chord of length 500, by (-20, -15).
    Graphic().DrawCornerDimensions(Canvas, {300, 0}, {0, 0}, {0, 400}, Font, View);
    EXPECT_EQ(Canvas.CallsStartingWith("Polygon").size(), 4u) << "a tick at both ends of both edges";
    EXPECT_EQ(Canvas.CallsStartingWith("Line 0xC8008000").size(), 2u);
    // An edge's line is drawn as two halves that meet at its middle, which leaves the text a place
    // to start or end. Shifted by (-20, -15), the first edge runs from x 280 to -20 with its
    // middle at 130, the second from y -15 to 385 with its middle at 185.
    EXPECT_EQ(Canvas.CallsStartingWith("Line 0xFF1D7F03"),
              (std::vector<std::string>{"Line 0xFF1D7F03 0xFF1D7F03 0 280 -15 130 -15",
                                        "Line 0xFF1D7F03 0xFF1D7F03 0 -20 -15 130 -15",
                                        "Line 0xFF1D7F03 0xFF1D7F03 0 -20 -15 -20 185",
                                        "Line 0xFF1D7F03 0xFF1D7F03 0 -20 385 -20 185"}));
    // The texts carry the unshifted edge lengths, 300 and 400, each along one half of its edge.
    EXPECT_EQ(Canvas.CallsStartingWith("TextAlong"),
              (std::vector<std::string>{"TextAlong 300 tahoma 10 0 130 -15 280 -15 0 0 0",
                                        "TextAlong 400 tahoma 10 0 -20 385 -20 185 0 0 1"}));

    // A corner on its neighbour writes no "0" and ticks only the other edge;
    // coinciding neighbours draw nothing.
    Canvas.Calls.clear();
    Graphic().DrawCornerDimensions(Canvas, {0, 0}, {0, 0}, {0, 400}, Font, View);
    EXPECT_EQ(Canvas.CallsStartingWith("TextAlong").size(), 1u);
    EXPECT_EQ(Canvas.CallsStartingWith("Polygon").size(), 2u);
    Canvas.Calls.clear();
    // With both neighbours at (0, 400) the chord has length 0 and gives no perpendicular to shift
    // along, so even the 400 long edges stay undrawn.
    Graphic().DrawCornerDimensions(Canvas, {0, 400}, {0, 0}, {0, 400}, Font, View);
    EXPECT_TRUE(Canvas.Calls.empty());
}

TEST_F(GraphicDrawTest, DimensionTicksStandAcrossBothEndsOfTheLine)
{
    // The size 10 is the reach to either side of the line, so a tick on this horizontal line spans
    // y 10 to -10. The order matters to the comparison: both ticks first, then the line between
    // them.
    TCaShapeGraphic::DrawDimensionTicks(Canvas, {0, 0}, {100, 0}, 10, View);
    EXPECT_EQ(Canvas.Calls, (std::vector<std::string>{
                                "Polygon 0xFF1C5500 0xC81C5500 0 10 0 10 0 -10 0 -10",
                                "Polygon 0xFF1C5500 0xC81C5500 100 10 100 10 100 -10 100 -10",
                                "Line 0xC8008000 0xC8008000 0 0 0 100 0"}));
    Canvas.Calls.clear();
    // Equal ends leave no direction to stand across, so neither ticks nor line appear.
    TCaShapeGraphic::DrawDimensionTicks(Canvas, {5, 5}, {5, 5}, 10, View);
    EXPECT_TRUE(Canvas.Calls.empty());
}

} // namespace
