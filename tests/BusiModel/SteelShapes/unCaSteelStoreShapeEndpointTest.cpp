/*
 * Checks the marks that a bar carries at its two ends. The bar's properties hold a type and a size
 * for each end; BuildEndMark turns them into points stored in the mark, and Draw later paints
 * those points. The fixture sets the sizes once and the tests vary the type. Hit testing of the
 * bar itself is checked too, including the point selection it causes.
 */
#include "BusiModel/SteelShapes/unCaSteelStoreShapeEndpoint.h"

#include "BusiModel/SteelShapes/kvldSteelFigureClasses.h"
#include "BusiModel/SteelShapes/unCaSteelPropertyParamList.h"
#include "BusiModel/SteelShapes/unCaSteelStorePointList.h"
#include "BusiModel/SteelShapes/unCaSteelStoreShapeData.h"
#include "BusiModel/SteelShapes/unCaSteelStoreShapeLine.h"
#include "Platform/Graphics/kvldBitmap32.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A bar from (0, 0) to (10, 0) with marks of size 1.
class BarEndMarks : public ::testing::Test {
protected:
    void SetUp() override
    {
        kvld::RegisterSteelFigureClasses();
        FLine->SetShapeData(FData.get());
        for (double x : {0.0, 10.0})
            FData->GetPointList()->AddPoint(&TCaSteelStoreDigitPoint::StaticClassInfo(), x, 0);
        TCaSteelPropertyParamList& properties = *FLine->GetSteelPropertyParamList();
        // The parameters exist once the defaults are filled in; the lookups below dereference
        // their result directly.
        properties.InitDefaults();
        properties.FindParam("起点大小")->SetValue("1");
        properties.FindParam("终点大小")->SetValue("1");
    }
    void TearDown() override { kvld::UnregisterSteelFigureClasses(); }

    // Sets the type under the given code, rebuilds that end's mark and returns its points as plain
    // coordinates. Just the start code picks the start mark and (0, 0); another code goes to the
    // end mark and (10, 0).
    std::vector<kvld::TGPointF> Build(const char* Code, int Type)
    {
        FLine->GetSteelPropertyParamList()->FindParam(Code)->SetValue(std::to_string(Type));
        const bool start = std::string(Code) == "起点类型";
        TCaSteelStoreShapeEndpoint& mark = start ? *FLine->GetStartMark() : *FLine->GetEndMark();
        FLine->BuildEndMark(mark, Code, start ? kvld::TGPointF{0, 0} : kvld::TGPointF{10, 0}, {{0, 0}, {10, 0}});
        std::vector<kvld::TGPointF> points;
        for (int i = 0; i < mark.GetMarkPoints()->GetCount(); ++i)
            points.push_back({mark.GetMarkPoints()->Points(i)->GetX(), mark.GetMarkPoints()->Points(i)->GetY()});
        return points;
    }

    std::unique_ptr<TCaSteelStoreDigitShapeData> FData = kvld::MakeObject<TCaSteelStoreDigitShapeData>();
    std::unique_ptr<TCaSteelStoreShapeLine> FLine = kvld::MakeObject<TCaSteelStoreShapeLine>();
};

} // namespace

TEST_F(BarEndMarks, BendsHooksAndArrowsAtEitherEnd)
{
    // With size 1 a bend is 2 long: type 1 goes towards negative y and type 2 towards positive y,
    // at both ends alike. The hook of type 3 is a half circle about (10, -1) followed by a
    // straight piece back along the bar; its second point lies on that circle at 45 degrees. The
    // arrow of type 5 has its tip on the bar end.
    struct TCase {
        const char* FCode;
        int FType;
        std::vector<kvld::TGPointF> FPoints;
    } const cases[] = {
        {"起点类型", 1, {{0, 0}, {0, -2}}},
        {"终点类型", 1, {{10, 0}, {10, -2}}},
        {"起点类型", 2, {{0, 0}, {0, 2}}},
        {"终点类型", 2, {{10, 0}, {10, 2}}},
        {"终点类型", 3, {{10, 0}, {10.7071067811865, -0.2928932188135}, {10, -2}, {9, -2}}},
        {"终点类型", 5, {{9, 1}, {10, 0}, {9, -1}}},
    };
    for (const TCase& c : cases) {
        const std::vector<kvld::TGPointF> points = Build(c.FCode, c.FType);
        ASSERT_EQ(points.size(), c.FPoints.size()) << c.FCode << c.FType;
        for (std::size_t i = 0; i < points.size(); ++i) {
            EXPECT_NEAR(points[i].X, c.FPoints[i].X, 1e-9) << c.FCode << c.FType << " #" << i;
            EXPECT_NEAR(points[i].Y, c.FPoints[i].Y, 1e-9) << c.FCode << c.FType << " #" << i;
        }
    }
    // The last case left an arrow in the end mark, so no arc flag from the earlier hook may remain
    // on its middle point.
    EXPECT_TRUE(FLine->GetEndMark()->GetMarkPoints()->DigitPoints(1) == nullptr ||
                !FLine->GetEndMark()->GetMarkPoints()->DigitPoints(1)->GetIsArcPoint());
    EXPECT_EQ(FLine->GetEndMark()->GetEndpointType(), EPArrow);
}

TEST_F(BarEndMarks, AMarkOfFivePointsOrWithoutOwnerDrawsNothing)
{
    TCaSteelStoreShapeEndpoint mark;
    mark.SetLineColor(0xFF000000);
    mark.AddMarkPoint(false, 1, 1);
    mark.AddMarkPoint(false, 8, 8);
    kvld::TBitmap32 bitmap(10, 10);
    bitmap.Clear(0xFFFFFFFF);
    // There are two points but no owner yet, so nothing is painted.
    mark.Draw(bitmap, false, kvld::TViewTransform{});
    EXPECT_EQ(bitmap.PixelS(4, 4), 0xFFFFFFFFu);
    mark.SetOwner(FLine.get());
    // Three more points make five, which is also not drawn although the owner is now set.
    for (int i = 0; i < 3; ++i)
        mark.AddMarkPoint(false, 8, 8);
    mark.Draw(bitmap, false, kvld::TViewTransform{});
    EXPECT_EQ(bitmap.PixelS(4, 4), 0xFFFFFFFFu);
    // Back to two points with the owner kept: the stroke from (1, 1) to (8, 8) now crosses pixel
    // (4, 4), which proves that the blank results above came from the conditions tested.
    mark.ClearMarkPoints();
    mark.AddMarkPoint(false, 1, 1);
    mark.AddMarkPoint(false, 8, 8);
    mark.Draw(bitmap, false, kvld::TViewTransform{});
    EXPECT_NE(bitmap.PixelS(4, 4), 0xFFFFFFFFu);
    // A mark does not take a selection of its own.
    mark.SetSelected(true);
    EXPECT_FALSE(mark.GetSelected());
}

TEST_F(BarEndMarks, ALineIsHitWithinTwelvePixels)
{
    EXPECT_EQ(FLine->HitTest(5, 6, 2), phShape);
    // 6 units at scale 2 are exactly 12 pixels and still hit; 6.01 units are 12.02 and miss.
    EXPECT_EQ(FLine->HitTest(5, 6.01, 2), phNone);
    FLine->SetSelected(true);
    // Once the line is selected, its points are tested as well, and this hit test changes state:
    // it selects the point it finds.
    EXPECT_EQ(FLine->HitTest(10, 0, 2), phPoint);
    EXPECT_TRUE(FData->GetPointList()->Points(1)->GetSelected());
}
