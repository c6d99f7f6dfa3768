/*
 * Checks the assistant and region shape lists of a sheet, together with the shape factory that
 * makes shapes by class name. The fixture registers the graphic classes and owns one empty list of
 * either kind. AddShape fills a list with shapes built from plain coordinates, and the list keeps
 * them afterwards. A shape draws and answers hits through the graphic class it is given, so the
 * region test supplies TBoxGraphic, whose answers follow from the vertices alone. The saving and
 * copying tests compare what goes into a list with what a second list holds after reading or
 * Assign.
 */
#include "BusiModel/Shapes/unCaAssistantShape.h"

#include "BusiModel/Geometry/unCaPoint.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/Shapes/unCaRegionShape.h"
#include "BusiModel/Shapes/unCaShapeDimension.h"
#include "BusiModel/Shapes/unCaShapeFactory.h"
#include "BusiModel/Shapes/unCaShapeGraphicFactory.h"
#include "support/ElementHolder.h"

#include <gtest/gtest.h>

namespace {

// A region graphic that can be hidden, whose inside is the bounding box of its
// vertices.
class TBoxGraphic : public TCaShapeDimension {
    KVLD_CLASS(TBoxGraphic, TCaShapeDimension)
public:
    using TCaShapeDimension::TCaShapeDimension;
    const kvld::TShapeGraphicClass* GetGraphicClass() const override { return kvld::GraphicClassOf<TBoxGraphic>(); }
    // The tolerance is ignored and the edges count as inside. With vertices (50, 50) and (150,
    // 150), the place (60, 60) gives 1 and (10, 10) gives 0.
    int HitTestInside(double X, double Y, double) override
    {
        double minX = 0, maxX = 0, minY = 0, maxY = 0;
        // The X bounds come out largest first but the Y bounds smallest first. Swapping a pair
        // would turn the box inside out, and no place would be hit unless the box had no extent
        // that way.
        GetPointList()->GetBounds(maxX, minX, true, minY, maxY);
        return minX <= X && X <= maxX && minY <= Y && Y <= maxY ? 1 : 0;
    }
};

template <class TShape> TShape* AddShape(TCaShapeList& List, std::initializer_list<std::pair<double, double>> Points)
{
    std::unique_ptr<TShape> shape = kvld::MakeObject<TShape>();
    shape->SetOwner(&List);
    for (const auto& [x, y] : Points)
        shape->GetPointList()->AddXY(nullptr, x, y);
    List.Add(shape.get());
    // The list has the shape by now, so release() stops the unique_ptr from deleting it. Callers
    // get a borrowed pointer that is good while the list keeps the shape.
    return shape.release();
}

struct SheetShapesTest : ::testing::Test {
    // The lists below are member initializers and so exist before this body runs. Registration
    // still comes before a test gives its shapes a graphic class.
    SheetShapesTest() { kvld::RegisterShapeGraphicClasses(); }
    std::unique_ptr<TCaAssistantShapeList> Assistants = kvld::MakeObject<TCaAssistantShapeList>();
    std::unique_ptr<TCaRegionShapeList> Regions = kvld::MakeObject<TCaRegionShapeList>();
};

} // namespace

KVLD_DEFINE_CLASS(TBoxGraphic, TCaShapeDimension, nullptr, {})

TEST_F(SheetShapesTest, AssistantShapesSnapToTheirEndsOnlyWithEndPointSnapping)
{
    TCaAssistantShape* shape = AddShape<TCaAssistantShape>(*Assistants, {{0, 0}, {100, 0}});
    double tolerance = 5, x = -1, y = -1;
    std::string kind;
    kvld::TShapeSnapSettings settings;
    settings.SnapEndPoint = false;
    // The place asked for is exactly the first end, so distance cannot be the reason for the
    // refusal. The -1 put into x shows that a refused snap leaves the result alone.
    EXPECT_FALSE(shape->SnapPoint(tolerance, x, y, kind, 0, 0, settings));
    EXPECT_EQ(x, -1);
    settings.SnapEndPoint = true;
    // The place (100, 5) lies 5 from the end (100, 0), which equals the tolerance, so the limit
    // itself still snaps.
    ASSERT_TRUE(shape->SnapPoint(tolerance, x, y, kind, 100, 5, settings));
    EXPECT_EQ(kind, "TCaSnapDrawingRect_Assistant");
    EXPECT_EQ(tolerance, 5);
    EXPECT_EQ(x, 100);
}

TEST_F(SheetShapesTest, TemporaryScaleLinesAreNotSaved)
{
    Assistants->SetName("辅助");
    TCaAssistantShape* ruler = AddShape<TCaAssistantShape>(*Assistants, {{0, 0}, {100, 0}});
    ruler->SetName("R");
    ruler->SetGraphicClass(kvld::GraphicClassOf<TCaShapeDimension>());
    TCaAssistantShape* scale = AddShape<TCaAssistantShape>(*Assistants, {{0, 0}, {0, 50}});
    scale->SetGraphicClass(kvld::GraphicClassOf<TCaShapeDimension>());
    static_cast<TCaShapeDimension*>(scale->GetShapeGraphic())->SetScaleParams("mm", true, false, 3000);
    std::string written = kvld::test::Written(*Assistants);
    // Equal first and last positions mean at most one shape element. The count of 1 and the name R
    // after reading back settle that it is the ruler that was written.
    EXPECT_EQ(written.find("<Shape "), written.rfind("<Shape ")) << written;
    // The cut below relies on this name: "<AssShapeList" is 13 characters and "</AssShapeList>" is
    // 15, so both tags can be replaced around an unchanged middle.
    EXPECT_TRUE(written.starts_with("<AssShapeList ID=")) << written;

    // Read back, also under the older list name.
    const std::string older = "<ShapeList" + written.substr(13, written.size() - 13 - 15) + "</ShapeList>";
    auto read = kvld::MakeObject<TCaAssistantShapeList>();
    ASSERT_TRUE(kvld::test::TElementHolder(*read, "ShapeList").Read(older)) << older;
    ASSERT_EQ(read->GetCount(), 1);
    EXPECT_EQ(read->GetShape(0)->GetName(), "R");
    EXPECT_STREQ(read->GetShape(0)->GetShapeGraphic()->ClassInfo().FName, "TCaShapeDimension");
    EXPECT_EQ(read->GetShape(0)->GetPointList()->GetCount(), 2);
}

TEST_F(SheetShapesTest, RegionsAreFoundShownOrHiddenAndLockTheirPoints)
{
    TCaRegionShape* lower = AddShape<TCaRegionShape>(*Regions, {{0, 0}, {100, 100}});
    TCaRegionShape* upper = AddShape<TCaRegionShape>(*Regions, {{50, 50}, {150, 150}});
    for (TCaRegionShape* region : {lower, upper})
        region->SetGraphicClass(kvld::GraphicClassOf<TBoxGraphic>());
    // The boxes overlap from 50 to 100 on both axes, so (60, 60) lies in both and the shape added
    // later wins. (10, 10) lies in the lower one alone.
    EXPECT_EQ(Regions->FindAt(60, 60, 1), upper);
    EXPECT_EQ(Regions->FindAt(10, 10, 1), lower);
    EXPECT_EQ(Regions->FindHiddenAt(60, 60, 1), nullptr);
    Regions->SetAllVisible(false);
    EXPECT_FALSE(lower->GetVisible());
    // FindAt does not look at visibility: the hidden upper region is still found. FindHiddenAt is
    // the one that depends on it, answering null above while both regions were shown.
    EXPECT_EQ(Regions->FindAt(60, 60, 1), upper);
    EXPECT_EQ(Regions->FindHiddenAt(10, 10, 1), lower);
    EXPECT_TRUE(lower->CanEditPoints());
    lower->SetLocked(true);
    EXPECT_FALSE(lower->CanEditPoints());
    EXPECT_TRUE(lower->GetIsNeedScale());
}

TEST_F(SheetShapesTest, RegionListElementRoundTrips)
{
    AddShape<TCaRegionShape>(*Regions, {{0, 0}, {10, 10}});
    const std::string written = kvld::test::Written(*Regions);
    auto read = kvld::MakeObject<TCaRegionShapeList>();
    ASSERT_TRUE(kvld::test::TElementHolder(*read, "RegionShapeList").Read(written)) << written;
    ASSERT_EQ(read->GetCount(), 1);
    EXPECT_EQ(read->GetShape(0)->GetPointList()->GetCount(), 2);
    EXPECT_TRUE(written.starts_with("<RegionShapeList ID=")) << written;
}

TEST(ShapeFactory, MakesRegisteredShapesByNameInAnyCase)
{
    TCaShapeFactory& factory = GetShapeFactory();
    // Registering a class a second time gives -1, so this value proves that the class was there
    // before the test ran.
    EXPECT_EQ(factory.RegisterClass(TCaAssistantShape::StaticClassInfo()), -1) << "registered at start";
    std::unique_ptr<TCaBaseItem> shape = factory.CreateByName("tcadigitizershape");
    ASSERT_NE(shape, nullptr);
    EXPECT_STREQ(shape->ClassInfo().FName, "TCaDigitizerShape");
    EXPECT_EQ(factory.CreateByName("TCaRegionShape"), nullptr);
    EXPECT_EQ(factory.FindClass("TCaNote"), nullptr);
}

TEST_F(SheetShapesTest, ListCopiesMakeShapesOfRegisteredClassesOnly)
{
    TCaAssistantShape* ruler = AddShape<TCaAssistantShape>(*Assistants, {{0, 0}, {100, 0}});
    ruler->SetName("R");
    AddShape<TCaRegionShape>(*Assistants, {{0, 0}, {10, 10}});
    AddShape<TCaAssistantShape>(*Assistants, {{5, 5}});
    Assistants->SetName("辅助");

    auto copy = kvld::MakeObject<TCaAssistantShapeList>();
    AddShape<TCaAssistantShape>(*copy, {{9, 9}});
    // Assign replaces what the copy held, so the shape at (9, 9) goes. Three source shapes less
    // the region leave two, and the one-point shape moves up to index 1.
    copy->Assign(Assistants.get());
    EXPECT_EQ(copy->GetName(), "辅助");
    // The region's class is not in the shape factory: it is left out.
    ASSERT_EQ(copy->GetCount(), 2);
    TCaAssistantShape* first = copy->GetShape(0);
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first, ruler);
    EXPECT_EQ(first->GetOwner(), copy.get());
    EXPECT_EQ(first->GetName(), "R");
    EXPECT_EQ(first->GetPointList()->GetCount(), 2);
    EXPECT_EQ(copy->GetShape(1)->GetPointList()->GetCount(), 1);

    // Anything but a shape list is ignored.
    copy->Assign(ruler);
    EXPECT_EQ(copy->GetCount(), 2);
}
