/*
 * Checks what graphics share, using the empty graphic as the concrete class. The graphic reads its
 * vertices from shape data that the fixture owns, so points added to the data show up in its
 * bounds, outline and marks. Selection, drawing state and the stored XML form are covered as well.
 */
#include "BusiModel/SteelShapes/unCaSteelStoreShapeGraphic.h"

#include "BusiModel/SteelShapes/kvldSteelFigureClasses.h"
#include "BusiModel/SteelShapes/unCaSteelPropertyParamList.h"
#include "BusiModel/SteelShapes/unCaSteelStorePointList.h"
#include "BusiModel/SteelShapes/unCaSteelStoreShapeData.h"
#include "Platform/Graphics/kvldBitmap32.h"
#include "support/ElementHolder.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

class SteelStoreShapeGraphic : public ::testing::Test {
protected:
    void SetUp() override
    {
        kvld::RegisterSteelFigureClasses();
        FGraphic->SetShapeData(FData.get());
    }
    void TearDown() override { kvld::UnregisterSteelFigureClasses(); }

    // The cast relies on digit shape data holding a digit point list.
    TCaSteelStoreDigitPointList& Points() { return static_cast<TCaSteelStoreDigitPointList&>(*FData->GetPointList()); }
    void Add(double X, double Y) { Points().AddPoint(&TCaSteelStoreDigitPoint::StaticClassInfo(), X, Y); }

    std::unique_ptr<TCaSteelStoreDigitShapeData> FData = kvld::MakeObject<TCaSteelStoreDigitShapeData>();
    std::unique_ptr<TCaSteelStoreShapeNone> FGraphic = kvld::MakeObject<TCaSteelStoreShapeNone>();
};

} // namespace

TEST_F(SteelStoreShapeGraphic, AnEmptyGraphicHasInvertedBoundsAndNoHits)
{
    const TCaSteelBounds bounds = FGraphic->GetBounds();
    // The limits start at plus and minus 2 to the power 31, the wrong way round, so Left exceeds
    // Right when there are no points; callers must not take this for a real extent.
    EXPECT_EQ(bounds.Left, 2147483648.0f);
    EXPECT_EQ(bounds.Bottom, -2147483648.0f);
    EXPECT_EQ(FGraphic->HitTest(0, 0, 1), phNone);
    EXPECT_FALSE(FGraphic->HitTestAux(0, 0, 1));
    EXPECT_EQ(FGraphic->GetDigitizerColor32(), 0xFF007F00u);
}

TEST_F(SteelStoreShapeGraphic, AnArcVertexCountsItsArcPoints)
{
    Add(0, 0);
    Add(1, 1);
    Add(2, 0);
    Points().DigitPoints(1)->SetIsArcPoint(true);
    // A new arc vertex has 50 segments, giving 49 points between the ends, and the two plain
    // vertices add one each.
    EXPECT_EQ(FGraphic->GetOutlinePointCount(), 1 + 49 + 1);
    const std::vector<kvld::TGPointF> arc = FGraphic->GetArcPoints(1);
    ASSERT_EQ(arc.size(), 49u);
    // Every arc point lies on the circle about (1, 0).
    for (const kvld::TGPointF& p : arc)
        EXPECT_NEAR(std::hypot(p.X - 1, p.Y), 1, 1e-6);
    // Vertex 0 is not an arc vertex, so it has no arc points.
    EXPECT_TRUE(FGraphic->GetArcPoints(0).empty());
}

TEST_F(SteelStoreShapeGraphic, UnselectingForgetsTheLastPick)
{
    Add(5, 5);
    FGraphic->SetSelected(true);
    Points().SelectPointAt(5, 5, 1);
    // Selecting again while already selected must keep the pick; unselecting is what drops it.
    FGraphic->SetSelected(true);
    EXPECT_NE(FGraphic->GetLastPickPoint(), nullptr);
    FGraphic->SetSelected(false);
    EXPECT_EQ(FGraphic->GetLastPickPoint(), nullptr);

    FGraphic->BeginDrawing();
    // A selection asked for during drawing does not survive to the end of it.
    FGraphic->SetSelected(true);
    FGraphic->EndDrawing();
    EXPECT_EQ(FGraphic->GetSteelShapeState(), csNone);
    EXPECT_FALSE(FGraphic->GetSelected());
}

TEST_F(SteelStoreShapeGraphic, SelectedPointMarksLieOnTop)
{
    Add(10, 10);
    // Both points share one place and the first is selected. Marks painted simply in list order
    // would let the second, unselected one cover it.
    Add(10, 10);
    Points().Points(0)->SetSelected(true);
    kvld::TBitmap32 bitmap(20, 20);
    bitmap.Clear(0xFF0000FF);
    FGraphic->DrawPointMarks(bitmap, kvld::TViewTransform{});
    EXPECT_EQ(bitmap.PixelS(10, 10), 0xFF7F7F7Fu);
}

TEST_F(SteelStoreShapeGraphic, StoredWithItsColourAndProperties)
{
    FGraphic->SetDigitizerColor32(0xFF007F00);
    FGraphic->GetSteelPropertyParamList()->AddParam("点颜色", "255", "点");
    const std::string xml = kvld::test::Written(*FGraphic);
    // The colour is written as an unsigned decimal number, 0xFF007F00 being 4278222592. Searching
    // backwards from position 0 tests that the text starts with this tag.
    EXPECT_EQ(xml.rfind("<SteelShapeGraphic SteelGraphicType=\"TCaSteelStoreShapeNone\" DGC=\"4278222592\">", 0), 0u)
        << xml;

    auto read = kvld::MakeObject<TCaSteelStoreShapeNone>();
    kvld::test::TElementHolder holder(*read, "SteelShapeGraphic");
    ASSERT_TRUE(holder.Read(xml));
    EXPECT_EQ(read->GetSteelPropertyParamList()->GetValue("点颜色"), "255");
    // The same object is read again, so an absent colour must replace the earlier value. The
    // fallback 32768 is 0x8000 with no alpha, which differs from the colour of a newly made
    // graphic.
    ASSERT_TRUE(holder.Read("<SteelShapeGraphic/>"));
    EXPECT_EQ(read->GetDigitizerColor32(), 32768u);
}
