#include "BusiModel/CadRecognition/unCaWallDistinguish.h"

#include "BusiModel/CadRecognition/kvldRecognitionMediator.h"

#include "RecognitionDrawing.h"

#include <gtest/gtest.h>

using kvld::cad::test::TRecognitionCommand;
using kvld::cad::test::TRecognitionDrawing;

namespace {

class WallEngine : public ::testing::Test {
protected:
    // Picks (X, Y), sets the distances and recognises.
    void Recognise(const TRecognitionDrawing& Drawing, double X, double Y, int Mode, int Merge = 100, int Extend = 200,
                   const kvld::cad::TCadPoint* Text = nullptr)
    {
        Drawing.LoadInto(FImage);
        FEngine.SetCadImage(&FImage);
        FEngine.CreateWorkingSet();
        FEngine.SetMergeDistance(Merge);
        FEngine.SetExtendDistance(Extend);
        FEngine.SetTextDistance(1000);
        FEngine.PickSample(X, Y);
        if (Text)
            FEngine.PickSample(Text->X, Text->Y);
        FEngine.Recognise(Mode);
    }
    // Four walls round a 6000 square, one across its middle, 240 thick on the grid lines.
    static TRecognitionDrawing SquareWithAWallAcross()
    {
        TRecognitionDrawing d;
        for (const double y : {0.0, 3000.0, 6000.0})
            d.Line("W", 0, y - 120, 6000, y - 120).Line("W", 0, y + 120, 6000, y + 120);
        for (const double x : {0.0, 6000.0})
            d.Line("W", x - 120, 0, x - 120, 6000).Line("W", x + 120, 0, x + 120, 6000);
        return d;
    }
    double WallLength(int Index) const { return FEngine.GetWalls()[static_cast<std::size_t>(Index)]->LineA->Length(); }

    TRecognitionCommand FCommand;
    TCaCadImage FImage;
    TCaWallDistinguish FEngine{&FCommand};
};

TEST_F(WallEngine, CollinearPiecesMergeWithinTheMergeDistance)
{
    TRecognitionDrawing d;
    d.Line("W", 0, 0, 1000, 0).Line("W", 1050, 0, 2000, 0).Line("W", 0, 240, 2000, 240);
    Recognise(d, 500, 0, 0, 100);
    ASSERT_EQ(FEngine.GetWallCount(), 1);
    EXPECT_DOUBLE_EQ(WallLength(0), 2000);
    FEngine.FreeWorkingSet();
    Recognise(d, 500, 0, 1, 50);
    ASSERT_EQ(FEngine.GetWallCount(), 1);
    EXPECT_DOUBLE_EQ(WallLength(0), 1000);
}

TEST_F(WallEngine, ParallelLinesPairByThicknessAndStartDistance)
{
    struct TCase {
        double SecondStart;
        int Walls;
    };
    for (const TCase c : {TCase{100, 1}, TCase{1600, 0}}) {
        TRecognitionDrawing d;
        d.Line("W", 0, 0, 3000, 0).Line("W", c.SecondStart, 240, c.SecondStart + 3000, 240).Text("T", 1000, 400, "Q1");
        const kvld::cad::TCadPoint text{1020, 420};
        Recognise(d, 1500, 0, 0, 100, 200, &text);
        ASSERT_EQ(FEngine.GetWallCount(), c.Walls) << c.SecondStart;
        if (c.Walls) {
            EXPECT_NEAR(FEngine.GetWalls()[0]->Thickness(), 240, 1e-9);
            EXPECT_EQ(FEngine.GetWalls()[0]->LineA->GetAttachments().size(), 1u);
        }
        FEngine.FreeWorkingSet();
    }
}

TEST_F(WallEngine, TheFirstAcceptedPartnerBoundsTheNextThickness)
{
    TRecognitionDrawing d;
    d.Line("W", 0, 0, 3000, 0).Line("W", 0, 120, 3000, 120).Line("W", 0, 240, 3000, 240);
    Recognise(d, 1500, 0, 0);
    ASSERT_EQ(FEngine.GetWallCount(), 1);
    const TCaWallObject& wall = *FEngine.GetWalls()[0];
    EXPECT_DOUBLE_EQ(wall.LineA->GetSegment().Start.Y, 0);
    EXPECT_DOUBLE_EQ(wall.LineB->GetSegment().Start.Y, 120);
}

TEST_F(WallEngine, WallsExtendToACrossingWallWithinTheExtendDistance)
{
    TRecognitionDrawing d;
    d.Line("W", 0, 0, 3000, 0).Line("W", 0, 240, 3000, 240).Line("W", 3150, -1000, 3150, 1240).Line("W", 3390, -1000, 3390, 1240);
    for (const auto& [extend, endX] : {std::pair{200, 3270.0}, std::pair{100, 3000.0}}) {
        Recognise(d, 1500, 0, 0, 100, extend);
        ASSERT_EQ(FEngine.GetWallCount(), 2);
        const auto& walls = FEngine.GetWalls();
        const auto horizontal = std::find_if(walls.begin(), walls.end(), [](const auto& W) { return W->CentreStartY == 120; });
        ASSERT_NE(horizontal, walls.end());
        EXPECT_NEAR((*horizontal)->CentreEndX, endX, 1e-9) << extend;
        FEngine.FreeWorkingSet();
    }
}

TEST_F(WallEngine, WallsOnTheBuildingOutlineAreOuter)
{
    const TRecognitionDrawing d = SquareWithAWallAcross();
    FCommand.Scale = 2;
    Recognise(d, 3000, -120, 0);
    ASSERT_EQ(FEngine.GetWallCount(), 5);
    int inner = 0;
    for (const auto& wall : FEngine.GetWalls()) {
        EXPECT_NEAR(wall->Thickness(), 240, 1e-9);
        if (wall->Outer == 0) {
            ++inner;
            EXPECT_DOUBLE_EQ(wall->CentreStartY, 3000);
            EXPECT_NEAR(wall->CentreStartX, 0, 1e-9);
        }
    }
    EXPECT_EQ(inner, 1);
}

// A view's mediator whose model has Y pointing the other way, three times
// the image; it counts the points it converts.
struct TFlippingMediator final : kvld::IRecognitionMediator {
    TCaBluePrint* GetCurrentSheet() const override { return nullptr; }
    void ImageToModel(double ImageX, double ImageY, double& ModelX, double& ModelY) const override
    {
        ++Conversions;
        ModelX = 3 * ImageX;
        ModelY = -3 * ImageY;
    }
    void SetInteractionMode(std::uint8_t) override {}
    mutable int Conversions = 0;
};

TEST_F(WallEngine, WithTheSheetsImageAndTheViewsMediatorModelPointsComeFromTheMediator)
{
    SquareWithAWallAcross().LoadInto(FImage);
    FEngine.SetCadImage(&FImage);
    FEngine.CreateWorkingSet();
    TFlippingMediator mediator;
    FEngine.SetConversionImage(&FImage);
    FEngine.SetMediator(&mediator);
    FEngine.SetMergeDistance(100);
    FEngine.SetExtendDistance(200);
    FEngine.PickSample(3000, -120);
    FEngine.Recognise(0);
    ASSERT_EQ(FEngine.GetWallCount(), 5);
    // Both ends and the midpoint of each wall's centre line.
    EXPECT_EQ(mediator.Conversions, 15);
    int inner = 0;
    for (const auto& wall : FEngine.GetWalls())
        inner += wall->Outer == 0;
    EXPECT_EQ(inner, 1);
}

TEST_F(WallEngine, ClosedOutlinesGiveTheirLongSides)
{
    struct TCase {
        const char* Name;
        TRecognitionDrawing Drawing;
        int Walls;
    };
    std::vector<TCase> cases(3);
    cases[0].Name = "four lines";
    cases[0].Drawing.Line("W", 0, 0, 3000, 0).Line("W", 3000, 0, 3000, 240).Line("W", 3000, 240, 0, 240).Line("W", 0, 240, 0, 0);
    cases[0].Walls = 1;
    cases[1].Name = "five vertices";
    cases[1].Drawing.Polyline("W", {{0, 0}, {3000, 0}, {3000, 240}, {0, 240}, {0, 0}});
    cases[1].Walls = 1;
    cases[2].Name = "closed flag, four vertices";
    cases[2].Drawing.Polyline("W", {{0, 0}, {3000, 0}, {3000, 240}, {0, 240}}, true);
    cases[2].Walls = 0;
    for (const TCase& c : cases) {
        Recognise(c.Drawing, 1500, 0, 2);
        ASSERT_EQ(FEngine.GetWallCount(), c.Walls) << c.Name;
        if (c.Walls) {
            EXPECT_NEAR(WallLength(0), 3000, 1e-6) << c.Name;
            EXPECT_NEAR(FEngine.GetWalls()[0]->Thickness(), 240, 1e-6) << c.Name;
        }
        FEngine.FreeWorkingSet();
    }
}

TEST_F(WallEngine, OutlinesOfMoreThan200SegmentsGiveNoWall)
{
    TRecognitionDrawing d;
    d.Line("W", 0, 0, 3000, 0).Line("W", 3000, 0, 3000, 240).Line("W", 3000, 240, 0, 240).Line("W", 0, 240, 0, 0);
    for (int k = 0; k < 197; ++k)
        d.Line("W", 5000 + k * 10.0, 0, 5000 + k * 10.0, 100);
    Recognise(d, 1500, 0, 2);
    EXPECT_EQ(FEngine.GetPickedEdgeCount(), 201);
    EXPECT_EQ(FEngine.GetWallCount(), 0);
}

TEST_F(WallEngine, PicksFindTheNearestEdgeOrTheSmallestTextBox)
{
    TRecognitionDrawing d;
    d.Line("W", 0, 0, 3000, 0).Text("T", 5000, 5000, "WALL", 100).Text("T", 5000, 5000, "Q", 50);
    d.LoadInto(FImage);
    FEngine.SetCadImage(&FImage);
    FEngine.CreateWorkingSet();
    // Nothing within 200 of a line nor inside a text box.
    EXPECT_FALSE(FEngine.PickSample(1500, 201));
    EXPECT_EQ(FEngine.FindNearestEdgeAt(1500, 199)->Index, 0u);
    EXPECT_FALSE(FEngine.FindNearestEdgeAt(1500, 200));
    const kvld::cad::TCadBox small = FImage.GetCadGraphic().GetDocument().Entities[2].Extents;
    EXPECT_EQ(FEngine.FindSmallestTextAt(small.Left + 1, small.Bottom + 1)->Index, 2u);
    EXPECT_EQ(FEngine.FindSmallestTextAt(small.Right + 1, small.Bottom)->Index, 2u);
    EXPECT_EQ(FEngine.FindSmallestTextAt(small.Right + 2, small.Bottom)->Index, 1u);
}

TEST_F(WallEngine, ALinePickedTwiceIsListedOnce)
{
    TRecognitionDrawing d;
    d.Line("W", 0, 0, 3000, 0).Polyline("W", {{0, 240}, {1500, 240}, {3000, 240}}).Line("X", 0, 500, 3000, 500);
    d.LoadInto(FImage);
    FEngine.SetCadImage(&FImage);
    FEngine.CreateWorkingSet();
    ASSERT_TRUE(FEngine.PickSample(1500, 0));
    ASSERT_TRUE(FEngine.PickSample(1500, 0));
    // The polyline of the layer comes with the line, the other layer does not.
    EXPECT_EQ(FEngine.GetPickedEdgeCount(), 2);
    FEngine.Recognise(0);
    ASSERT_EQ(FEngine.GetWallCount(), 1);
    EXPECT_NEAR(FEngine.GetWalls()[0]->Thickness(), 240, 1e-9);
}

} // namespace
