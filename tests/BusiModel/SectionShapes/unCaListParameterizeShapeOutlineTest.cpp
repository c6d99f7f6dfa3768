#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"

#include "BusiModel/Geometry/unCaBluePrintIntf.h"
#include "BusiModel/Geometry/unCaPoint.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/SectionShapes/SectionShapeTestSupport.h"
#include "BusiModel/SectionShapes/unCaRoundParameterizeShape.h"
#include "Platform/Graphics/kvldBitmap32.h"
#include "Platform/Graphics/kvldCanvas32.h"
#include "support/ProgramSeparator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

using kvld::test::NewShape;
using kvld::test::TXY;

namespace {

// A sheet that answers its two scales only.
struct TScaleSheet final : ICaBluePrint {
    double FHorz = 1;
    double FVert = 1;
    TScaleSheet(double Horz, double Vert) : FHorz(Horz), FVert(Vert) {}
    double GetHorzScale() override { return FHorz; }
    double GetVertScale() override { return FVert; }
    double ImageToModelX(double X) override { return X; }
    double ImageToModelY(double Y) override { return Y; }
    GPointF ModelToImage(const GPointF& P) override { return P; }
    GPointF AddAxisNetOrigin(const GPointF& P) override { return P; }
    std::int8_t GetRoundDigit() override { return -5; }
};

struct TBox {
    double MinX, MinY, MaxX, MaxY;
};

TBox BoxOf(const TCaPointList& List)
{
    TBox box{1e300, 1e300, -1e300, -1e300};
    for (int i = 0; i < List.GetCount(); ++i) {
        const TCaPoint* p = List.GetPoint(i);
        box = {std::min(box.MinX, p->GetX()), std::min(box.MinY, p->GetY()), std::max(box.MaxX, p->GetX()),
               std::max(box.MaxY, p->GetY())};
    }
    return box;
}

constexpr kvld::TColor kRed = 0x0000FF;
constexpr kvld::TColor32 kWhite = 0xFFFFFFFFu;

} // namespace

// The 400 x 400 rectangle placed at (1000, 2000) on a sheet of scales 2 and 4
// shrinks towards the insertion point; a quarter turn turns it about that
// point clockwise; the shape itself reads as before.
TEST(ListParameterizeShapeOutline, ThePlacedOutlineFollowsTheSheetScalesAndTheAngle)
{
    kvld::test::TProgramSeparator separator;
    auto shape = NewShape("TCaRectangleParameterizeShape");
    ASSERT_TRUE(shape);
    TScaleSheet sheet(2, 4);
    const std::tuple<double, TBox> cases[] = {
        {0, {900, 1950, 1100, 2050}},
        {90, {950, 1900, 1050, 2100}},
    };
    for (const auto& [angle, expected] : cases) {
        shape->SetAngle(angle);
        TCaPointList placed;
        placed.AddXY(nullptr, -1, -1); // what was there stays first
        shape->BuildPlacedOutline(&sheet, placed, 1000, 2000);
        ASSERT_EQ(placed.GetCount(), 5) << angle;
        EXPECT_DOUBLE_EQ(placed.GetPoint(0)->GetX(), -1);
        placed.Delete(0);
        const TBox box = BoxOf(placed);
        EXPECT_NEAR(box.MinX, expected.MinX, 1e-9) << angle;
        EXPECT_NEAR(box.MinY, expected.MinY, 1e-9) << angle;
        EXPECT_NEAR(box.MaxX, expected.MaxX, 1e-9) << angle;
        EXPECT_NEAR(box.MaxY, expected.MaxY, 1e-9) << angle;
        EXPECT_DOUBLE_EQ(shape->GetBasePointX(), 150);
        EXPECT_EQ(kvld::test::OutlineOf(*shape).front(), (TXY{-50, -50}));
    }
    // Without a sheet the scales are 1.
    shape->SetAngle(0);
    TCaPointList unscaled;
    shape->BuildPlacedOutline(nullptr, unscaled, 0, 0);
    const TBox box = BoxOf(unscaled);
    EXPECT_DOUBLE_EQ(box.MaxX - box.MinX, 400);
}

// The outline fills its placed polygon opaque in the colour given; the round
// section fills its circle about the insertion point less its offset.
TEST(ListParameterizeShapeOutline, DrawingFillsThePlacedOutline)
{
    kvld::test::TProgramSeparator separator;
    TScaleSheet sheet(20, 20);
    const kvld::TViewTransform view;
    auto rectangle = NewShape("TCaRectangleParameterizeShape");
    auto round = NewShape<TCaRoundParameterizeShape>("TCaRoundParameterizeShape");
    ASSERT_TRUE(rectangle && round);
    round->ApplyOffset(100, 0);
    // Shape, filled pixel, pixel left alone.
    const std::tuple<TCaListParameterizeShape*, std::pair<int, int>, std::pair<int, int>> cases[] = {
        {rectangle.get(), {12, 28}, {32, 20}},
        {round.get(), {7, 20}, {20, 29}},
    };
    for (const auto& [shape, inside, outside] : cases) {
        kvld::TBitmap32 bitmap(40, 40);
        bitmap.FillRectS(0, 0, 40, 40, kWhite);
        EXPECT_TRUE(shape->DrawOutline(bitmap, &sheet, view, 20, 20, kRed));
        EXPECT_EQ(bitmap.PixelS(inside.first, inside.second), 0xFFFF0000u) << shape->GetName();
        EXPECT_EQ(bitmap.PixelS(outside.first, outside.second), kWhite) << shape->GetName();
    }
}
