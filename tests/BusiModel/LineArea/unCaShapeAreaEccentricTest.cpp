#include "BusiModel/LineArea/unCaAxisNetLocatorIntf.h"
#include "BusiModel/LineArea/unCaShapeArea.h"

#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/LineArea/kvldLineAreaClasses.h"
#include "BusiModel/Shapes/ShapeTestSupport.h"

#include <gtest/gtest.h>

using namespace kvld::test;

namespace {

// The axis net the sheet's link finds under every shape.
class TNetLocator : public TObject, public ICaShapeAxisNetLocator {
public:
    bool Found = true;
    GPointF Crossing;
    double Angle = 0;
    std::string Kind = "TCaOrthoAxisNet";
    TObject* FindAxisNetAt(TCaDigitizerShape&, GPointF& Point, double& AAngle, std::string& ClassName) override
    {
        if (!Found)
            return nullptr;
        Point = Crossing;
        AAngle = Angle;
        ClassName = Kind;
        return this;
    }
};

class TNetSheet : public TTestFloorSheet {
    KVLD_CLASS(TNetSheet, TTestFloorSheet)

public:
    TNetLocator Locator;
    TObject* GetAxisNetListLink() override { return &Locator; }
};

struct EccentricTest : FloorWorldTest {
    EccentricTest() { kvld::RegisterLineAreaClasses(); }

    TNetSheet* Sheet = Root->AddNew<TNetSheet>();
    // A 600 x 600 pillar centred 100 right of the crossing at the origin.
    TCaDigitizerShape* Pillar = AddSquare("柱", "框架柱", 100, 0);

    TCaDigitizerShape* AddSquare(const char* Category, const char* SubClass, double CX, double CY)
    {
        TCaDigitizerShape* shape = AddBare(Sheet, SubClass, kvld::GraphicClassOf<TCaShapeArea>());
        dynamic_cast<TTestComponent2*>(shape->GetPrjComponent())->Category = Category;
        const double xs[] = {-300, 300, 300, -300};
        const double ys[] = {-300, -300, 300, 300};
        for (int i = 0; i < 4; ++i)
            shape->AddPoint(nullptr, CX + xs[i], CY + ys[i]);
        return shape;
    }
    TCaShapeArea& Area() { return *dynamic_cast<TCaShapeArea*>(Pillar->GetShapeGraphic()); }
    // Left, right, up, down.
    std::array<double, 4> Distances()
    {
        double maxX = 0, minX = 0, maxY = 0, minY = 0, refX = 0, refY = 0, angle = 0;
        EXPECT_TRUE(Area().GetEccentricBounds(maxX, minX, maxY, minY, refX, refY, angle));
        return {refX - minX, maxX - refX, refY - minY, maxY - refY};
    }
    GPointF First() { return Pillar->GetPointList()->GetPoint(0)->GetGPointF(); }
};

TEST_F(EccentricTest, DistancesRunFromTheCrossingToTheSides)
{
    const std::array<double, 4> d = Distances();
    EXPECT_DOUBLE_EQ(d[0], 200);
    EXPECT_DOUBLE_EQ(d[1], 400);
    EXPECT_DOUBLE_EQ(d[2], 300);
    EXPECT_DOUBLE_EQ(d[3], 300);

    ASSERT_TRUE(Area().UpdateAxisOffset());
    EXPECT_TRUE(Area().GetBShowPXHint());
    const TCaPointList& feet = *Area().GetFootPointList();
    ASSERT_EQ(feet.GetCount(), 4);
    EXPECT_DOUBLE_EQ(feet.GetPoint(0)->GetX(), -200);
    EXPECT_DOUBLE_EQ(feet.GetPoint(2)->GetY(), 300);
    EXPECT_FALSE(Area().GetHasSectionFootPoints());
}

TEST_F(EccentricTest, NewDistancesMoveTheShapeAlongTheNetsAxes)
{
    Area().SetEccentricDistances(200, 300);
    EXPECT_DOUBLE_EQ(First().X, -200);
    EXPECT_DOUBLE_EQ(First().Y, -300);

    Area().SetEccentricDistances(250, 280);
    EXPECT_NEAR(First().X, -250, 1e-9);
    EXPECT_NEAR(First().Y, -280, 1e-9);
    EXPECT_NEAR(Distances()[2], 280, 1e-9);

    // Turned by 90 degrees, more on the left moves the shape down the model's Y.
    Sheet->Locator.Angle = 90;
    const std::array<double, 4> d = Distances();
    const GPointF before = First();
    Area().SetEccentricDistances(d[0] + 50, d[2]);
    EXPECT_NEAR(First().X - before.X, 0, 1e-9);
    EXPECT_NEAR(First().Y - before.Y, 50, 1e-9);
}

TEST_F(EccentricTest, OtherNetsUpdateThePointButShowNoHint)
{
    Sheet->Locator.Kind = "TCaAssistantAxisNet";
    Sheet->Locator.Crossing = {10, 20};
    EXPECT_TRUE(Area().UpdateAxisOffset());
    EXPECT_FALSE(Area().GetBShowPXHint());
    EXPECT_DOUBLE_EQ(Area().GetPxPointX(), 10);
    EXPECT_DOUBLE_EQ(Area().GetPxPointY(), 20);

    Sheet->Locator.Found = false;
    EXPECT_FALSE(Area().UpdateAxisOffset());
    EXPECT_EQ(Area().FindAxisNetInside(), nullptr);
}

TEST_F(EccentricTest, TheNetCountsInsideOnlyWithItsCrossingInTheOutline)
{
    EXPECT_EQ(Area().FindAxisNetInside(), &Sheet->Locator);
    Sheet->Locator.Crossing = {-200, 300}; // a corner
    EXPECT_EQ(Area().FindAxisNetInside(), &Sheet->Locator);
    Sheet->Locator.Crossing = {1000, 0};
    EXPECT_EQ(Area().FindAxisNetInside(), nullptr);
}

TEST_F(EccentricTest, PillarsAndSomeFootingsAreEccentricKinds)
{
    const struct {
        const char* Category;
        const char* SubClass;
        bool Eccentric;
    } cases[] = {{"柱", "框架柱", true},        {"基础工程", "独立基础", true}, {"基础工程", "设备基础", true},
                 {"基础工程", "桩承台", true}, {"基础工程", "条形基础", false}, {"板", "独立基础", false}};
    for (const auto& c : cases) {
        TCaDigitizerShape* shape = AddSquare(c.Category, c.SubClass, 0, 0);
        EXPECT_EQ(dynamic_cast<TCaShapeArea*>(shape->GetShapeGraphic())->IsEccentricKind(), c.Eccentric)
            << c.Category << c.SubClass;
    }
}

} // namespace

KVLD_DEFINE_CLASS_INLINE(TNetSheet, kvld::test::TTestFloorSheet, nullptr, {})
