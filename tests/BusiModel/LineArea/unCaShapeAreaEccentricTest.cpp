/*
 * Checks how far a pillar or footing lies off the crossing of an axis net, and how that offset is
 * measured, changed and drawn. The sheet's link answers a locator whose crossing, angle and kind a
 * test sets directly, so no real net is needed. From these the area shape works out its bounds,
 * its foot points and whether the hint is shown. A second fixture places a pillar from section
 * points, whose measures also take in the crossing, where the digitized pillar's use its outline
 * alone.
 */
#include "BusiModel/LineArea/unCaAxisNetLocatorIntf.h"
#include "BusiModel/LineArea/unCaShapeArea.h"

#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/LineArea/kvldLineAreaClasses.h"
#include "BusiModel/Shapes/ParamSectionSupport.h"
#include "BusiModel/Shapes/ShapeTestSupport.h"
#include "BusiModel/Shapes/kvldShapeDrawSettings.h"
#include "Platform/Graphics/kvldColorConvert.h"
#include "Platform/Graphics/kvldShapeCanvas.h"

#include <gtest/gtest.h>

#include <cstdio>

using namespace kvld::test;

namespace {

// The axis net the sheet's link finds under every shape.
class TNetLocator : public TObject, public ICaShapeAxisNetLocator {
public:
    // False stands for a sheet where no net lies under the shape; the outputs of the search are
    // then left untouched.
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
        // The locator passes itself off as the net, so tests can compare the answer with its
        // address.
        return this;
    }
};

class TNetSheet : public TTestFloorSheet {
    KVLD_CLASS(TNetSheet, TTestFloorSheet)

public:
    TNetLocator Locator;
    // The locator is a member of the sheet and must not be deleted through this link.
    TObject* GetAxisNetListLink() override { return &Locator; }
};

struct EccentricTest : FloorWorldTest {
    EccentricTest() { kvld::RegisterLineAreaClasses(); }

    // Declared before Pillar, whose initialiser already adds a shape to this sheet.
    TNetSheet* Sheet = Root->AddNew<TNetSheet>();
    // A 600 x 600 pillar centred 100 right of the crossing at the origin.
    TCaDigitizerShape* Pillar = AddSquare("柱", "框架柱", 100, 0);

    TCaDigitizerShape* AddSquare(const char* Category, const char* SubClass, double CX, double CY)
    {
        TCaDigitizerShape* shape = AddBare(Sheet, SubClass, kvld::GraphicClassOf<TCaShapeArea>());
        dynamic_cast<TTestComponent2*>(shape->GetPrjComponent())->Category = Category;
        // The corners go round from the one with the smallest X and Y, which makes vertex 0 a
        // handy measure of how far the shape has moved.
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
        // Y runs down, so the distance up is measured to the smallest Y. A negative distance means
        // that the reference point lies beyond that side.
        return {refX - minX, maxX - refX, refY - minY, maxY - refY};
    }
    GPointF First() { return Pillar->GetPointList()->GetPoint(0)->GetGPointF(); }
};

TEST_F(EccentricTest, DistancesRunFromTheCrossingToTheSides)
{
    // The pillar covers X -200 to 400 and Y -300 to 300, and the crossing is at (0, 0).
    const std::array<double, 4> d = Distances();
    EXPECT_DOUBLE_EQ(d[0], 200);
    EXPECT_DOUBLE_EQ(d[1], 400);
    EXPECT_DOUBLE_EQ(d[2], 300);
    EXPECT_DOUBLE_EQ(d[3], 300);

    ASSERT_TRUE(Area().UpdateAxisOffset());
    EXPECT_TRUE(Area().GetBShowPXHint());
    const TCaPointList& feet = *Area().GetFootPointList();
    ASSERT_EQ(feet.GetCount(), 4);
    // The first foot is on the left side and the third on the lower one.
    EXPECT_DOUBLE_EQ(feet.GetPoint(0)->GetX(), -200);
    EXPECT_DOUBLE_EQ(feet.GetPoint(2)->GetY(), 300);
    EXPECT_FALSE(Area().GetHasSectionFootPoints());
}

TEST_F(EccentricTest, NewDistancesMoveTheShapeAlongTheNetsAxes)
{
    // These are the distances the pillar already has, so it must not move.
    Area().SetEccentricDistances(200, 300);
    EXPECT_DOUBLE_EQ(First().X, -200);
    EXPECT_DOUBLE_EQ(First().Y, -300);

    // 50 more on the left moves the pillar from -200 to -250, and 20 less above moves it from -300
    // to -280.
    Area().SetEccentricDistances(250, 280);
    EXPECT_NEAR(First().X, -250, 1e-9);
    EXPECT_NEAR(First().Y, -280, 1e-9);
    EXPECT_NEAR(Distances()[2], 280, 1e-9);

    // Turned by 90 degrees, more on the left moves the shape down the model's Y.
    Sheet->Locator.Angle = 90;
    const std::array<double, 4> d = Distances();
    const GPointF before = First();
    // Only the first distance changes, so a move along the net's other axis would show up in X.
    Area().SetEccentricDistances(d[0] + 50, d[2]);
    EXPECT_NEAR(First().X - before.X, 0, 1e-9);
    EXPECT_NEAR(First().Y - before.Y, 50, 1e-9);
}

TEST_F(EccentricTest, OtherNetsUpdateThePointButShowNoHint)
{
    // The kind of net decides about the hint alone; the crossing is taken over either way.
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

// The shape's calculation takes the crossing under it afresh each time, even
// when nothing else of it is to be calculated again.
TEST_F(EccentricTest, EveryCalculationTakesTheCrossingUnderTheShape)
{
    Sheet->Locator.Crossing = {10, 20};
    Pillar->Calculate();
    EXPECT_TRUE(Area().GetBShowPXHint());
    EXPECT_DOUBLE_EQ(Area().GetPxPointX(), 10);
    EXPECT_DOUBLE_EQ(Area().GetPxPointY(), 20);
    EXPECT_EQ(Area().GetFootPointList()->GetCount(), 4);

    // Nothing of the pillar changes between the two calculations, so the new values can only come
    // from asking the locator again.
    Sheet->Locator.Crossing = {-30, 40};
    Sheet->Locator.Kind = "TCaAssistantAxisNet";
    Pillar->Calculate();
    EXPECT_FALSE(Area().GetBShowPXHint());
    EXPECT_DOUBLE_EQ(Area().GetPxPointX(), -30);
    EXPECT_DOUBLE_EQ(Area().GetPxPointY(), 40);
}

TEST_F(EccentricTest, TheNetCountsInsideOnlyWithItsCrossingInTheOutline)
{
    EXPECT_EQ(Area().FindAxisNetInside(), &Sheet->Locator);
    // A crossing exactly on the outline counts as inside.
    Sheet->Locator.Crossing = {-200, 300}; // a corner
    EXPECT_EQ(Area().FindAxisNetInside(), &Sheet->Locator);
    Sheet->Locator.Crossing = {1000, 0};
    EXPECT_EQ(Area().FindAxisNetInside(), nullptr);
}

TEST_F(EccentricTest, PillarsAndSomeFootingsAreEccentricKinds)
{
    // Footings need both names to match: the strip footing fails by its sub class and the last
    // case by its category.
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

// A pillar placed from a 600 x 600 section at (100, 0), with one more section
// point on its lower side; its vertices are the section's square.
struct SectionEccentricTest : EccentricTest {
    SectionEccentricTest()
    {
        Placed = AddBare<TSectionComponent>(Sheet, "框架柱", kvld::GraphicClassOf<TCaShapeArea>());
        // The cast to a reference throws if the component is of another class, so a wrong setup
        // cannot go unnoticed.
        auto& component = dynamic_cast<TSectionComponent&>(*Placed->GetPrjComponent());
        component.Category = "柱";
        component.Section.Points = {{-300, -300, false, true}, {150, -300, false, true}, {300, -300, false, true},
                                    {300, 300, false, true},   {-300, 300, false, true}};
        // The section points are relative to this point, so the extra one at (150, -300) comes to
        // lie at (250, -300).
        Placed->SetInsertPoint(100, 0);
        for (const GPointF& p : {GPointF{-200, -300}, {400, -300}, {400, 300}, {-200, 300}})
            Placed->GetShapeGraphic()->AddPoint(nullptr, p.X, p.Y);
    }
    // The setting is shared by the whole program, so the value found before the test is put back.
    ~SectionEccentricTest() override { kvld::ShapeDrawSettings().ShowPxHint = FHint; }

    TCaDigitizerShape* Placed = nullptr;
    kvld::TRecordingShapeCanvas Canvas;
    kvld::TViewTransform View;
    TCaShapeArea& Section() { return *dynamic_cast<TCaShapeArea*>(Placed->GetShapeGraphic()); }

private:
    // Read while the fixture is being built, before a test can change the setting.
    bool FHint = kvld::ShapeDrawSettings().ShowPxHint;
};

TEST_F(SectionEccentricTest, TheCrossingCountsWithTheSectionAndItsCornersGiveTheFeet)
{
    ASSERT_EQ(Section().GetSectionPointList().size(), 5u);
    EXPECT_TRUE(Area().GetSectionPointList().empty()) << "a digitized pillar has none";
    // The crossing left of the pillar: the section's left distance is 0, not
    // the negative distance of the outline.
    Sheet->Locator.Crossing = {-500, 0};
    double maxX = 0, minX = 0, maxY = 0, minY = 0, refX = 0, refY = 0, angle = 0;
    ASSERT_TRUE(Section().GetEccentricBounds(maxX, minX, maxY, minY, refX, refY, angle));
    // The crossing widens the bounds to X -500 to 400, which gives 0 on the left and 900 on the
    // right.
    EXPECT_DOUBLE_EQ(refX - minX, 0);
    EXPECT_DOUBLE_EQ(maxX - refX, 900);
    ASSERT_TRUE(Section().GetOutlineEccentricBounds(maxX, minX, maxY, minY, refX, refY, angle));
    // Measured on the outline alone, the left side stays at -200: -500 - (-200) = -300.
    EXPECT_DOUBLE_EQ(refX - minX, -300);

    ASSERT_TRUE(Section().UpdateAxisOffset());
    EXPECT_TRUE(Section().GetHasSectionFootPoints());
    const TCaPointList& feet = *Section().GetFootPointList();
    ASSERT_EQ(feet.GetCount(), 4);
    // The third foot takes its X of -500 from the crossing; the other three are corners of the
    // section.
    const GPointF expected[] = {{-200, -300}, {400, 300}, {-500, 300}, {-200, 300}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(feet.GetPoint(i)->GetX(), expected[i].X, 1e-9) << i;
        EXPECT_NEAR(feet.GetPoint(i)->GetY(), expected[i].Y, 1e-9) << i;
    }
}

TEST_F(SectionEccentricTest, TheHintChainsTheGapsBetweenTheCrossingAndTheSectionPoints)
{
    kvld::ShapeDrawSettings().ShowPxHint = true;
    ASSERT_TRUE(Section().UpdateAxisOffset());
    Section().DrawPXHint(Canvas, false, View);
    std::vector<std::string> texts;
    // The call name and its space take 10 characters; the text written runs from there to the next
    // space.
    for (const std::string& call : Canvas.CallsStartingWith("TextAlong"))
        texts.push_back(call.substr(10, call.find(' ', 10) - 10));
    // Along X: -200 -200 0 250 400 400; along Y: -300 -300 -300 0 300 300;
    // gaps of no length write nothing.
    EXPECT_EQ(texts, (std::vector<std::string>{"200mm", "250mm", "150mm", "300mm", "300mm"}));
}

TEST_F(SectionEccentricTest, SectionPointsAreMarkedByACircleAndACross)
{
    Section().DrawSectionPoints(Canvas, true, View);
    EXPECT_TRUE(Canvas.Calls.empty()) << "not for another purpose";
    Section().DrawSectionPoints(Canvas, false, View);
    const std::string colour = "Line 0x" + [] {
        // Eight hex digits and the closing null character fill the buffer exactly.
        char text[9];
        std::snprintf(text, sizeof text, "%08X", kvld::Color32(static_cast<kvld::TColor>(0xFFFFFF00)));
        return std::string(text);
    }();
    // A section point takes 144 lines for the circle and 2 for the cross, so five points make 730.
    EXPECT_EQ(Canvas.CallsStartingWith(colour).size(), 5u * (144 + 2));
    // The total equals the count in the expected colour, so nothing was drawn in another one.
    EXPECT_EQ(Canvas.Calls.size(), 5u * (144 + 2));
    // Emptied so that the check below sees just the calls of the digitized pillar.
    Canvas.Calls.clear();
    Area().DrawSectionPoints(Canvas, false, View);
    EXPECT_TRUE(Canvas.Calls.empty()) << "a digitized pillar has no section points";
}

} // namespace

KVLD_DEFINE_CLASS_INLINE(TNetSheet, kvld::test::TTestFloorSheet, nullptr, {})
