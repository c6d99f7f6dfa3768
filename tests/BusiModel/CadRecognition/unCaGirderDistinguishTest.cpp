#include "BusiModel/CadRecognition/unCaGirderDistinguish.h"

#include "Platform/Core/kvldErrors.h"

#include "BeamScene.h"

using namespace kvld::girder;
using namespace kvld::girder::test;

namespace {

using GirderDistinguish = BeamScene;

TEST_F(GirderDistinguish, PickingAnEdgeTakesItsLayerAndClassInsideTheWorkArea)
{
    TRecognitionDrawing d;
    HorizontalBeam(d, 0, 6000, 0, 300);
    d.Line("beam", 0, 1000, 6000, 1000).Line("OTHER", 0, 2000, 6000, 2000);
    d.Polyline(kEdgeLayer, {{0, 3000}, {6000, 3000}}).Polyline(kEdgeLayer, {{0, 3300}, {6000, 3300}});
    d.Line(kEdgeLayer, 20000, 0, 26000, 0);
    Load(d);
    FImage.GetCadGraphic().SetWorkArea({-100, -100, 10000, 10000});
    FImage.GetCadGraphic().SetWorkAreaEnabled(true);
    Pick(3000, 0);
    EXPECT_EQ(FEngine.GetEdgeLineCount(), 3);
    EXPECT_EQ(FEngine.GetLabelTextCount(), 0);
    Pick(3000, 0);
    EXPECT_EQ(FEngine.GetEdgeLineCount(), 3);
    FEngine.FreeList();
    FEngine.EnsureList();
    Pick(3000, 3000);
    EXPECT_EQ(FEngine.GetEdgeLineCount(), 2);
    EXPECT_FALSE(FEngine.PickEntity(23000, 0));
}

TEST_F(GirderDistinguish, ALineOnALayerWithTextsMakesItALabelLayer)
{
    TRecognitionDrawing d;
    HorizontalBeam(d, 0, 6000, 0, 300);
    UpLeader(d, 1500, 150, "KL1(3) 300x600");
    UpLeader(d, 4500, 150, "KL2(3) 300x600");
    Load(d);
    Pick(1500, 1000);
    EXPECT_EQ(FEngine.GetEdgeLineCount(), 0);
    EXPECT_EQ(FEngine.GetLabelTextCount(), 2);
    EXPECT_EQ(List().GetLeaderLines().size(), 2u);
    // A text of the layer: its texts again, and its lines once more.
    Pick(1540, 660);
    EXPECT_EQ(FEngine.GetLabelTextCount(), 2);
    EXPECT_EQ(List().GetLeaderLines().size(), 4u);
    Pick(3000, 0);
    FEngine.Recognize();
    EXPECT_EQ(FEngine.GetGirderCount(), 1);
    EXPECT_EQ(FEngine.GetGirderSets().size(), 2u);
}

TEST_F(GirderDistinguish, ALineIsPickedNearerThan300AndTheSmallerTextBoxWins)
{
    TRecognitionDrawing d;
    d.Line(kEdgeLayer, 0, 0, 6000, 0);
    d.Text(kLabelLayer, 10000, 0, "KL1(3) 300x600", 200).Text(kLabelLayer, 10100, 50, "A8@100", 100);
    Load(d);
    for (const double y : {299.0, 300.0}) {
        const auto hit = FEngine.PickLineAt(3000, y);
        EXPECT_EQ(hit.has_value(), y < 300) << y;
    }
    const auto text = FEngine.PickTextAt(10150, 80);
    ASSERT_TRUE(text);
    EXPECT_EQ(*text, Handle(2));
    EXPECT_EQ(FEngine.PickLineAt(10150, 80), Handle(2));
    EXPECT_FALSE(FEngine.PickEntity(20000, 5000));
    FImage.GetCadGraphic().SetWorkArea({5000, -100, 20000, 1000});
    FImage.GetCadGraphic().SetWorkAreaEnabled(true);
    EXPECT_FALSE(FEngine.PickLineAt(3000, 100));
    EXPECT_FALSE(FEngine.PickEntity(3000, 0));
}

// A paragraph text is picked by its box as an insert is: only when it holds a
// line of text.
TEST_F(GirderDistinguish, AParagraphTextIsPickedOnlyWhenItHoldsALine)
{
    struct TCase {
        std::string_view Text;
        bool Picked;
    };
    for (const TCase c : {TCase{"KL1\\PA8@100", true}, TCase{"\\P\\P", false}}) {
        TRecognitionDrawing d;
        d.Text(kLabelLayer, 10000, 0, "KL1(3) 300x600", 200).Paragraph(kLabelLayer, 10100, 50, c.Text, 20);
        Load(d);
        const auto text = FEngine.PickTextAt(10120, 60);
        ASSERT_TRUE(text) << c.Text;
        EXPECT_EQ(*text, Handle(c.Picked ? 1 : 0)) << c.Text;
    }
}

TEST_F(GirderDistinguish, OtherKindsAreRefusedAndAnUnloadedDrawingRaises)
{
    TRecognitionDrawing d;
    d.Circle(kEdgeLayer, 0, 0, 500);
    Load(d);
    EXPECT_FALSE(FEngine.PickEntity(500, 0));
    EXPECT_EQ(FEngine.GetEdgeLineCount(), 0);
    TCaCadImage empty;
    FEngine.SetCadImage(&empty);
    try {
        FEngine.PickEntity(0, 0);
        FAIL() << "no exception";
    } catch (const kvld::Exception& e) {
        EXPECT_STREQ(e.what(), "CAD Image Not Loading!");
    }
    TCaGirderDistinguish unbound(&FCommand);
    EXPECT_FALSE(unbound.PickEntity(0, 0));
    unbound.Recognize();
    EXPECT_EQ(unbound.GetGirderCount(), 0);
}

TEST_F(GirderDistinguish, SettingsReachTheListAndADrawingLoadedAnewEmptiesThePicks)
{
    FEngine.SetMaxWidth(0);
    FEngine.SetLeaderExtend(100);
    FEngine.SetSupportExtend(200);
    FEngine.SetBeamExtend(300);
    EXPECT_EQ(List().GetMaxWidth(), 500);
    EXPECT_EQ(List().GetSupportExtend(), 200);
    PickLabelledBeam().LoadInto(FImage);
    FEngine.Recognize();
    EXPECT_EQ(FEngine.GetGirderCount(), 0);
    EXPECT_TRUE(List().GetSpanLines().empty());
}

TEST_F(GirderDistinguish, ClearingAfterARunLeavesNothingBehind)
{
    PickLabelledBeam();
    FEngine.Recognize();
    ASSERT_EQ(FEngine.GetGirderCount(), 1);
    List().Clear();
    EXPECT_EQ(FEngine.GetGirderCount(), 0);
    EXPECT_EQ(FEngine.GetEdgeLineCount(), 0);
    EXPECT_TRUE(List().GetSpanLines().empty());
    EXPECT_EQ(List().GetSpanObjectGroups().Count(), 0u);
    FEngine.Recognize();
    EXPECT_EQ(FEngine.GetGirderCount(), 0);
}

} // namespace
