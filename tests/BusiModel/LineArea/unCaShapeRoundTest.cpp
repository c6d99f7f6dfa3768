#include "BusiModel/LineArea/unCaAreaRoundData.h"
#include "BusiModel/LineArea/unCaLineAreaRoundData.h"
#include "BusiModel/LineArea/unCaShapeAreaRound.h"
#include "BusiModel/LineArea/unCaShapeLineAreaRound.h"

#include "BusiModel/Geometry/unCaMultiPolygon.h"
#include "BusiModel/Geometry/unCaPoint.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/LineArea/LineAreaWorld.h"
#include "BusiModel/Shapes/unCaDigitizerShapeData.h"
#include "BusiModel/Shapes/unCaShapeGraphicFactory.h"
#include "support/ElementHolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

using kvld::test::TElementHolder;
using kvld::test::Written;

constexpr double kPi = std::numbers::pi;

// The 145 vertices a placement command gives a circle: 144 steps and the first again.
template <class G> void PlaceCircle(G& Graphic, double CX, double CY, double R)
{
    for (int k = 0; k <= 144; ++k) {
        const double t = (k % 144) * 2 * kPi / 144;
        Graphic.AddPoint(nullptr, CX + R * std::cos(t), CY - R * std::sin(t));
    }
}

template <class D> D* ExtendData(TCaDigitizerShape& Shape)
{
    auto* data = dynamic_cast<TCaDigitizerShapeData*>(Shape.GetShapeData());
    return data ? dynamic_cast<D*>(data->GetExtendShapeData()) : nullptr;
}

using RoundAreaTest = kvld::test::TLineAreaWorld<TCaShapeAreaRound>;
using RoundLineAreaTest = kvld::test::TLineAreaWorld<TCaShapeLineAreaRound>;

TEST_F(RoundAreaTest, MeasuresComeFromTheCircle)
{
    PlaceCircle(Graphic(), 0, 0, 1000);
    auto* data = ExtendData<TCaAreaRoundData>(*Shape);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(Graphic().GetArea(), 0); // no radius yet
    EXPECT_EQ(Graphic().GetLength(), 0);
    data->SetRD(1000);
    EXPECT_EQ(Graphic().GetArea(), kPi * 1000000);
    EXPECT_EQ(Graphic().GetLength(), 2 * kPi * 1000);
    EXPECT_EQ(Graphic().GetSegmentCount(), 0);
    EXPECT_EQ(Graphic().GetPointCount(), 0);
    EXPECT_EQ(Graphic().GetDrawingArea(), kPi * 1000000);
    // Perimeters of arrays: the distance of two points, else the circle.
    const TArrayGPointF two = {{0, 0}, {3.00004, 4}};
    EXPECT_DOUBLE_EQ(Graphic().GetPolygonPerimeter(two, 1, -2), 5);
    EXPECT_EQ(Graphic().GetPolygonPerimeter({{0, 0}, {1, 0}, {0, 1}}, 2, -2), 2 * kPi * 1000);
    EXPECT_EQ(Graphic().GetPolygonPerimeter({{0, 0}}, 0, -2), 0);
}

TEST_F(RoundAreaTest, SnapsToTheCentreOnly)
{
    PlaceCircle(Graphic(), 500, 500, 1000);
    struct Case {
        double X;
        bool Snaps;
    };
    for (const Case c : {Case{510, true}, Case{510.001, false}}) {
        double tolerance = 10;
        double x = 0;
        double y = 0;
        std::string kind;
        EXPECT_EQ(Graphic().SnapToVertex(tolerance, x, y, kind, c.X, 500), c.Snaps) << c.X;
        if (c.Snaps) {
            EXPECT_NEAR(x, 500, 1e-9);
            EXPECT_NEAR(tolerance, 10, 1e-9);
            EXPECT_EQ(kind, "TCaSnapDrawingRect");
        }
    }
}

TEST_F(RoundAreaTest, DataElementRoundTrips)
{
    auto data = kvld::MakeObject<TCaAreaRoundData>();
    data->SetRD(1234.5);
    data->SetCX(-7);
    data->SetCY(8.25);
    EXPECT_EQ(Written(*data), R"(<ExShapeData RD="1234.5" CX="-7" CY="8.25" ExtendType="TCaAreaRoundData"></ExShapeData>)");
    auto read = kvld::MakeObject<TCaAreaRoundData>();
    TElementHolder holder(*read, "ExShapeData");
    ASSERT_TRUE(holder.Read(R"(<ExShapeData RD="1234.5" CX="x" CY="8.25"/>)"));
    EXPECT_EQ(read->GetRD(), 1234.5);
    EXPECT_EQ(read->GetCX(), 0);
    EXPECT_EQ(read->GetCY(), 8.25);
}

TEST_F(RoundLineAreaTest, ClosedBandAlongTheCircle)
{
    PlaceCircle(Graphic(), 0, 0, 1000);
    ExtendData<TCaLineAreaRoundData>(*Shape)->SetRD(1000);
    Graphic().SetExtendDataPX(120);
    const TArrayGPointF outline = Graphic().BuildOutlinePolygon();
    const std::size_t n = 145;
    ASSERT_EQ(outline.size(), 2 * n);
    EXPECT_NEAR(outline[0].X, outline[n - 1].X, 1e-9);
    EXPECT_NEAR(outline[0].Y, outline[n - 1].Y, 1e-9);
    EXPECT_NEAR(outline[n].X, outline[2 * n - 1].X, 1e-9);
    EXPECT_NEAR(outline[n].Y, outline[2 * n - 1].Y, 1e-9);
    EXPECT_EQ(Graphic().GetLength(), 2 * kPi * 1000);
    EXPECT_EQ(Graphic().GetArea(), 2 * kPi * 1000 * 240);
    EXPECT_EQ(Graphic().GetSegmentCount(), 0);
}

TEST_F(RoundLineAreaTest, DrawnVerticesWinWithinSixteen)
{
    PlaceCircle(Graphic(), 0, 0, 1000);
    // A floor polygon edge right under the cursor, a drawn vertex 10 away.
    auto& loop = Shape->GetMultiPolygonList()->AddNew().GetOuterLoop();
    for (const GPointF p : {GPointF{1010, -50}, GPointF{1010, 50}, GPointF{1100, 50}})
        loop.AddPoint(p.X, p.Y);
    double tolerance = 100;
    double x = 0;
    double y = 0;
    std::string kind;
    ASSERT_TRUE(Graphic().SnapToEdge(tolerance, x, y, nullptr, kind, 1010, 0));
    EXPECT_NEAR(x, 1000, 1e-6);
    EXPECT_NEAR(y, 0, 1e-6);
    EXPECT_EQ(kind, "TCaSnapDrawingfiller");
}

TEST_F(RoundLineAreaTest, SavingKeepsRadiusBaseLineAndOffset)
{
    auto data = kvld::MakeObject<TCaLineAreaRoundData>();
    data->SetRD(1234.5);
    data->SetBaseLine(3);
    data->SetPX(40);
    const std::string text = Written(*data);
    EXPECT_EQ(text, R"(<ExShapeData PX="40" BL="3" RD="1234.5" ExtendType="TCaLineAreaRoundData"></ExShapeData>)");
    auto read = kvld::MakeObject<TCaLineAreaRoundData>();
    TElementHolder holder(*read, "ExShapeData");
    ASSERT_TRUE(holder.Read(text));
    EXPECT_EQ(read->GetRD(), 1234.5);
    EXPECT_EQ(read->GetBL(), 3);
    EXPECT_EQ(read->GetPX(), 40);

    // The graphic writes its colour and floor polygons, no axis offset, no grips.
    Graphic().SetPXDistance(5);
    const std::string graphic = Written(Graphic());
    EXPECT_EQ(graphic.rfind(R"(<ShapeGraphic GraphicType="TCaShapeLineAreaRound" DGC=")", 0), 0u);
    EXPECT_EQ(graphic.find("PXDistance"), std::string::npos);
    EXPECT_NE(graphic.find("<FMPList"), std::string::npos);
}

TEST(RoundClassesTest, RegisteredByName)
{
    kvld::RegisterLineAreaClasses();
    for (const char* name : {"TCaShapeLineArea", "TCaShapeLineAreaRound", "TCaShapeAreaRound"})
        EXPECT_NE(GetShapeGraphicFactory().FindClass(name), nullptr) << name;
    for (const char* name : {"TCaAreaRoundData", "TCaLineAreaRoundData"})
        EXPECT_NE(GetExtendShapeDataFactory().FindClass(name), nullptr) << name;
}

} // namespace
