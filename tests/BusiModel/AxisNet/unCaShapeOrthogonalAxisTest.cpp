/*
 * Checks a shape graphic that turns one click and two lists of spacing texts into a complete grid
 * of points. The graphic writes its points into the shape data it was created with, so the tests
 * read the results there. Spacings must be set before the click, since a finished grid refuses
 * further points until the list is cleared. Hit testing, drawing, the XML element and creation by
 * name are checked on small grids of one or two points.
 */
#include "BusiModel/AxisNet/unCaShapeOrthogonalAxis.h"

#include "BusiModel/Geometry/PointTestSupport.h"
#include "BusiModel/Geometry/unCaPoint.h"
#include "BusiModel/Geometry/unCaPointFactory.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/Shapes/unCaShapeData.h"
#include "BusiModel/Shapes/unCaShapeGraphicFactory.h"
#include "Platform/Graphics/kvldCanvas32.h"
#include "support/SettingsXml.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using kvld::test::PointsOf;

class ShapeOrthogonalAxis : public ::testing::Test {
protected:
    void SetUp() override { kvld::RegisterPointClasses(); }
    void SetSpacings(std::vector<const char*> X, std::vector<const char*> Y)
    {
        FGraphic->GetXSpacings().assign(X.begin(), X.end());
        FGraphic->GetYSpacings().assign(Y.begin(), Y.end());
    }

    // Declared before the graphic, which is given a bare pointer to it. Members are destroyed in
    // reverse order, so the graphic goes first.
    std::unique_ptr<TCaShapeData> FData = kvld::MakeObject<TCaShapeData>();
    std::unique_ptr<TCaShapeOrthogonalAxis> FGraphic = kvld::MakeObject<TCaShapeOrthogonalAxis>(FData.get());
};

TEST_F(ShapeOrthogonalAxis, OneClickBuildsTheGridFromTheSpacings)
{
    kvld::test::TTestSheet root; // a sheet is found only when it has an owner
    kvld::test::TTestSheet sheet;
    sheet.SetOwner(&root);
    sheet.FHorzScale = 2;
    sheet.FVertScale = 2;
    FData->SetOwner(&sheet);
    struct Case {
        std::vector<const char*> X;
        std::vector<const char*> Y;
        std::vector<GPointF> Points;
    };
    // Spacings are divided by the sheet's scale of 2 and added up from the click at (10, 20). 6000
    // and 3000 give x = 10, 3010 and 4510, and 4500 gives y = 20 and 2270. Points come row by row
    // with x running fastest, and two empty lists leave just the origin.
    const Case cases[] = {
        {{}, {}, {{10, 20}}},
        {{"6000", "3000"},
         {"4500"},
         {{10, 20}, {3010, 20}, {4510, 20}, {10, 2270}, {3010, 2270}, {4510, 2270}}},
        // A spacing that is no number drops its column and does not advance.
        {{"6000", "轴", "3000"}, {}, {{10, 20}, {3010, 20}, {4510, 20}}},
        {{}, {"x", "100"}, {{10, 20}, {10, 70}}},
    };
    for (const Case& c : cases) {
        // Without this the click would be refused, because the grid of the case before is already
        // complete.
        FData->GetPoints()->Clear();
        SetSpacings(c.X, c.Y);
        EXPECT_GE(FGraphic->AddPoint(nullptr, 10, 20), 0);
        EXPECT_EQ(PointsOf(*FData->GetPoints()), c.Points) << c.X.size() << " x " << c.Y.size();
    }
    EXPECT_EQ(FGraphic->GetGridOriginX(), 10);
    EXPECT_EQ(FGraphic->GetGridOriginY(), 20);

    // The grid is complete after one click.
    EXPECT_EQ(FGraphic->AddPoint(nullptr, 500, 500), -1);
    // These are the two points of the last case: a refused click changes neither the points nor
    // the origin.
    EXPECT_EQ(FData->GetPoints()->GetCount(), 2);
    EXPECT_EQ(FGraphic->GetGridOriginX(), 10);
    EXPECT_EQ(FGraphic->GetPromptText(), "单击画轴网的起始原点");
    // The sheets are locals and end with this test, while the shape data belongs to the fixture
    // and lives longer, so the owner links are cut first.
    FData->SetOwner(nullptr);
    sheet.SetOwner(nullptr);
}

TEST_F(ShapeOrthogonalAxis, HitsAGridPointWithinTwelvePixels)
{
    SetSpacings({"100"}, {});
    FGraphic->AddPoint(nullptr, 0, 0);
    EXPECT_EQ(FGraphic->GetHitKind(2, 106, -6), 2) << "12 pixels at scale 2 are 6 units, bounds included";
    // The form without arguments repeats the result of the last probe, whose position is kept too.
    // A miss overwrites both.
    EXPECT_EQ(FGraphic->GetHitKind(), 2);
    EXPECT_EQ(FGraphic->GetHitKind(2, 50, 0), 0);
    EXPECT_EQ(FGraphic->GetHitKind(), 0);
    EXPECT_EQ(FGraphic->GetProbeX(), 50);
    // The scale is the last argument here but the first in GetHitKind.
    EXPECT_EQ(FGraphic->HitTestVertex(-5, 5, 1), 2);
}

TEST_F(ShapeOrthogonalAxis, DrawsEachPointAsAPlusWithAnOpenCentre)
{
    FGraphic->AddPoint(nullptr, 10, 10);
    FGraphic->SetPointColor(0xFF0000FF);
    kvld::TBitmap32 bitmap(21, 21);
    const kvld::TViewTransform view;
    FGraphic->Draw(bitmap, true, view);
    FGraphic->SetVisible(false);
    FGraphic->Draw(bitmap, false, view);
    // This pixel lies on an arm of the plus. The centre stays empty even when the point is drawn,
    // so it would prove nothing.
    EXPECT_EQ(bitmap.PixelS(9, 10), 0u) << "plain or invisible: nothing drawn";

    FGraphic->SetVisible(true);
    FGraphic->Draw(bitmap, false, view);
    std::vector<std::pair<int, int>> drawn;
    for (int y = 0; y < 21; ++y)
        for (int x = 0; x < 21; ++x)
            if (bitmap.PixelS(x, y) == 0xFF0000FF)
                drawn.emplace_back(x, y);
    std::vector<std::pair<int, int>> expected;
    // Exactly one of the two coordinates must be 10, which gives four arms of 4 pixels, 16 in all,
    // without the centre. The loops run in the same order as the scan above, so the lists can be
    // compared directly.
    for (int y = 6; y <= 14; ++y)
        for (int x = 6; x <= 14; ++x)
            if ((x == 10) != (y == 10))
                expected.emplace_back(x, y);
    EXPECT_EQ(drawn, expected);
}

TEST_F(ShapeOrthogonalAxis, TheElementRoundTripsAndMissingValuesReadAsDefaults)
{
    SetSpacings({"100"}, {});
    FGraphic->AddPoint(nullptr, 5, 6);
    const std::string xml = kvld::test::WriteElement(*FGraphic);
    // Finding the text at position 0 makes this a test of the beginning only. Colours are written
    // as signed decimals: 0xFFFF0000 is -65536 and 0xFF007F00 is -16744704.
    EXPECT_EQ(xml.rfind(R"(<ShapeGraphic Visible="T" GraphicType="TCaShapeOrthogonalAxis" CCo="-65536" )"
                        R"(LCo="-16744704"><PointList)",
                        0),
              0u)
        << xml;
    EXPECT_EQ(xml.substr(xml.size() - 15), "</ShapeGraphic>");

    auto data = kvld::MakeObject<TCaShapeData>();
    auto read = kvld::MakeObject<TCaShapeOrthogonalAxis>(data.get());
    // This colour and the extra point below differ from what the element holds, so that reading
    // has something to replace.
    read->SetPointColor(0);
    data->GetPoints()->AddXY(nullptr, 1, 1);
    ASSERT_TRUE(kvld::test::ReadElement(xml, *read));
    EXPECT_EQ(PointsOf(*data->GetPoints()), (std::vector<GPointF>{{5, 6}, {105, 6}})) << "emptied, then read";
    EXPECT_EQ(read->GetPointColor(), 0xFFFF0000u);
    EXPECT_TRUE(read->GetVisible());

    read->SetLineColor(0);
    ASSERT_TRUE(kvld::test::ReadElement(R"(<ShapeGraphic GraphicType="TCaShapeOrthogonalAxis" CCo="255"/>)", *read));
    EXPECT_FALSE(read->GetVisible()) << "no Visible reads invisible";
    // The number is taken as it stands, with no opaque alpha added.
    EXPECT_EQ(read->GetPointColor(), 0x000000FFu);
    EXPECT_EQ(read->GetLineColor(), 0xFF007F00u) << "no LCo reads green";
    ASSERT_TRUE(kvld::test::ReadElement(R"(<ShapeGraphic Visible="T" CCo="rot"/>)", *read));
    EXPECT_EQ(read->GetPointColor(), 0xFFFF0000u) << "no number reads red";

    // Without shape data the graphic can still be written, with an empty point list, but it has
    // nowhere to put a point.
    auto bare = kvld::MakeObject<TCaShapeOrthogonalAxis>(nullptr);
    EXPECT_EQ(kvld::test::WriteElement(*bare),
              R"(<ShapeGraphic Visible="T" GraphicType="TCaShapeOrthogonalAxis" CCo="-65536" LCo="-16744704">)"
              R"(<PointList/></ShapeGraphic>)");
    EXPECT_EQ(bare->AddPoint(nullptr, 0, 0), -1);
}

TEST_F(ShapeOrthogonalAxis, TheFactoryCreatesItByName)
{
    kvld::RegisterAxisNetGraphicClasses();
    // The caller owns the object returned, so it goes straight into a unique_ptr. Its static type
    // is the base class, and the cast below shows what was really made.
    std::unique_ptr<TCaShapeGraphic> made(GetShapeGraphicFactory().CreateByName(FData.get(), "TCaShapeOrthogonalAxis"));
    EXPECT_NE(dynamic_cast<TCaShapeOrthogonalAxis*>(made.get()), nullptr);
    kvld::UnregisterAxisNetGraphicClasses();
    EXPECT_EQ(GetShapeGraphicFactory().FindClass("TCaShapeOrthogonalAxis"), nullptr);
}

} // namespace
