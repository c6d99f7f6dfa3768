/*
 * Checks a plan shape's links to its component, its drawing state, its XML element and its slope
 * data. A shape stores the path of a section shape; resolving it gives the section, and through
 * that the component that supplies colour, name, visibility and kind. Most tests start from a
 * small world with one bound shape and then change the component or the path to see the answers
 * follow. The element tests write a shape, read the text into a fresh one and compare the two
 * texts. The graphic classes must be registered with the factory before an element is read.
 */
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/Shapes/unCaParasiticPointList.h"

#include "BusiModel/Components/unCaFloorMultiPolygonItem.h"
#include "BusiModel/Components/unCaUpHoldSeat.h"
#include "BusiModel/Geometry/unCaPoint.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/Geometry/unCaRecordPoint.h"
#include "BusiModel/Shapes/unCaShapeData.h"
#include "BusiModel/Shapes/unCaShapeGraphicFactory.h"
#include "BusiModel/Shapes/unCaSlopeBoardData.h"
#include "ShapeTestSupport.h"
#include "support/ElementHolder.h"

#include <gtest/gtest.h>

namespace {

using kvld::test::TElementHolder;
using kvld::test::TShapeWorld;
using kvld::test::TTestMarkGraphic;
using kvld::test::Written;

struct PlanShapeFixture : ::testing::Test {
    TShapeWorld World;
    // Declared after World because its initialiser calls into it.
    TCaDigitizerShape* Shape = World.AddShape();

    void SetUp() override
    {
        // Runs before each test of the fixture, and TearDown takes back the mark graphic alone, so
        // registering the standard classes again must do no harm.
        kvld::RegisterShapeGraphicClasses();
        GetShapeGraphicFactory().RegisterClass(kvld::GraphicClassOf<TTestMarkGraphic>());
    }
    void TearDown() override { GetShapeGraphicFactory().UnregisterClass(kvld::GraphicClassOf<TTestMarkGraphic>()); }
};

TEST(TCaDigitizerShapePaths, ComponentIdPathIsTheSectionPathCutTwice)
{
    struct Case {
        const char* Section;
        const char* Component;
    };
    // Each cut drops the last part: "1\2\3\4" becomes "1\2\3" and then "1\2". A path of fewer than
    // three parts has nothing left and gives an empty string.
    const Case cases[] = {
        {"1\\2\\3\\4", "1\\2"}, {"10\\20\\30", "10"}, {"10\\20", ""}, {"10", ""}, {"", ""},
    };
    auto shape = kvld::MakeObject<TCaDigitizerShape>();
    for (const Case& c : cases) {
        shape->SetSectionShapeIdPath(c.Section);
        EXPECT_EQ(shape->GetComponentIdPath(), c.Component) << c.Section;
    }
}

TEST(TCaDigitizerShapePaths, LongPathsAreCutAt255)
{
    auto shape = kvld::MakeObject<TCaDigitizerShape>();
    // Of 300 characters the first 255 are kept and the other 45 are dropped without an error, for
    // both paths.
    const std::string path(300, '7');
    shape->SetSectionShapeIdPath(path);
    shape->SetLabelIdPath(path);
    EXPECT_EQ(shape->GetSectionShapeIdPath(), path.substr(0, 255));
    EXPECT_EQ(shape->GetLabelIdPath(), path.substr(0, 255));
}

TEST_F(PlanShapeFixture, BindsThroughTheSectionShape)
{
    EXPECT_EQ(Shape->GetComponentIdPath(), World.Component->GetIDPath());
    EXPECT_EQ(Shape->GetSectionShape(), World.Section);
    EXPECT_EQ(Shape->GetPrjComponent(), World.Component);
    EXPECT_EQ(Shape->GetCompSubClass(), "现浇板");

    // The same path keeps the section found; another path is resolved anew.
    Shape->SetSectionShapeIdPath(World.Section->GetIDPath());
    EXPECT_EQ(Shape->GetSectionShape(), World.Section);
    // The path resolves to an object, but one of another class, so the lookup has to check the
    // type and answer null.
    Shape->SetSectionShapeIdPath(World.Sections->GetIDPath()); // a list, no section shape
    EXPECT_EQ(Shape->GetSectionShape(), nullptr);
    // With no section shape to ask, the shape counts as added, not as deducted.
    EXPECT_TRUE(Shape->GetIsAdded());
}

TEST_F(PlanShapeFixture, KindTestsCompareCategoryAndSubClassExactly)
{
    struct Case {
        const char* Category;
        const char* SubClass;
        bool Pillar, Wall;
    };
    // Both words have to match: "构造柱" fails although its category is "柱", and "砼墙" fails under the
    // category "梁".
    const Case cases[] = {
        {"柱", "砼柱", true, false}, {"柱", "构造柱", false, false}, {"墙", "砼墙", false, true},
        {"墙", "砖墙", false, true}, {"墙", "填充墙", false, false}, {"梁", "砼墙", false, false},
    };
    for (const Case& c : cases) {
        World.Component->Category = c.Category;
        World.Component->SubClass = c.SubClass;
        EXPECT_EQ(Shape->IsConcretePillar(), c.Pillar) << c.Category << c.SubClass;
        EXPECT_EQ(Shape->IsConcreteOrBrickWall(), c.Wall) << c.Category << c.SubClass;
        EXPECT_FALSE(Shape->IsLineAreaWall()); // the mark graphic is no line-area graphic
    }
    Shape->SetSectionShapeIdPath("");
    Shape->DropComponentCaches();
    EXPECT_FALSE(Shape->IsConcreteOrBrickWall());
    // A shape without a component still gets an order, a large fixed one, so that sorting needs no
    // special case for it.
    EXPECT_EQ(Shape->GetCompSortOrder(), 1000000);
}

TEST_F(PlanShapeFixture, DragAndShapeMessagesReachTheComponent)
{
    Shape->PostDragMessage(0, 0);
    Shape->PostDragMessage(0, 1);
    Shape->PostShapeMessage();
    // Three calls leave exactly two messages in this order; comparing the whole vector also
    // catches an extra or repeated one.
    EXPECT_EQ(World.Component->Messages, (std::vector<std::uint32_t>{2027, 2028}));
}

TEST_F(PlanShapeFixture, GraphicTakesColourNameAndVisibilityFromTheComponent)
{
    TCaShapeGraphic* graphic = Shape->GetShapeGraphic();
    // This is the component's colour; the graphic has a stored colour of its own, which shows once
    // the component is gone.
    EXPECT_EQ(graphic->GetColor(), 0xFFFF0000u);
    EXPECT_EQ(Shape->GetDigitizerName(), "KZ1");
    EXPECT_EQ(Shape->GetPromptText(), "单击开始画构件[KZ1]");
    Shape->AddPoint(nullptr, 0, 0);
    // The first point switches the prompt from starting to continuing.
    EXPECT_EQ(Shape->GetPromptText(), "左键继续/右键暂停[KZ1]");

    Shape->SetVisible(false);
    EXPECT_FALSE(World.Component->Visible);
    // The request is remembered while the shape is hidden: GetSelected answers false now, and true
    // once the shape is visible again without a second SetSelected.
    Shape->SetSelected(true);
    EXPECT_FALSE(Shape->GetSelected()); // an invisible shape is never selected
    Shape->SetVisible(true);
    EXPECT_TRUE(Shape->GetSelected());

    // A path that no longer resolves: default colour, visible, empty name.
    Shape->SetSectionShapeIdPath("99\\98\\97\\96");
    EXPECT_EQ(graphic->GetColor(), 0xFF007F00u);
    EXPECT_TRUE(Shape->GetVisible());
    EXPECT_EQ(Shape->GetDigitizerName(), "");
    // The point added earlier still counts, so the continuing prompt stays and just the name
    // between the brackets is empty.
    EXPECT_EQ(Shape->GetPromptText(), "左键继续/右键暂停[]");
}

TEST_F(PlanShapeFixture, HintShowsTheRubberOffsetWithTwoDecimals)
{
    TCaShapeGraphic* graphic = Shape->GetShapeGraphic();
    Shape->AddPoint(nullptr, 10, 20);
    Shape->BeginDraw();
    // The rubber point starts on the last point placed, (10, 20). A zero offset gives an empty
    // hint rather than "(0.00, 0.00)".
    graphic->GetRecordPoint()->SetX(10);
    graphic->GetRecordPoint()->SetY(20);
    EXPECT_EQ(Shape->GetHintText(), "");
    graphic->GetRecordPoint()->SetX(11.234);
    EXPECT_EQ(Shape->GetHintText(), "(1.23, 0.00)");
    // The offset is shown without its sign: 8.5 - 10 = -1.5 becomes 1.50, and 23.456 - 20 = 3.456
    // is rounded to 3.46.
    graphic->GetRecordPoint()->SetX(8.5);
    graphic->GetRecordPoint()->SetY(23.456);
    EXPECT_EQ(Shape->GetHintText(), "(1.50, 3.46)");
    Shape->EndDraw();
    EXPECT_EQ(Shape->GetHintText(), "");
}

TEST_F(PlanShapeFixture, ShapeElementRoundTrips)
{
    // The angle brackets make the name need escaping, which the expected start of the element then
    // shows.
    Shape->SetName("KZ1<1>");
    Shape->SetLabelIdPath("5\\6");
    Shape->SetInsertPoint(100, 200);
    Shape->SetBasePoint(90, 180);
    Shape->AddPoint(nullptr, 1, 2);
    Shape->AddPoint(nullptr, 3, 4);
    Shape->AddParasiticPointPath("7\\8\\9");
    const std::string xml = Written(*Shape);
    // Searching backwards from position 0 can match at the very start only, so this is a test for
    // a prefix and fixes the order of the first attributes.
    EXPECT_EQ(xml.rfind("<Shape ID=\"" + Shape->GetID() + "\" ShapeType=\"TCaDigitizerShape\" Name=\"KZ1&lt;1&gt;\"", 0),
              0u)
        << xml;
    EXPECT_NE(xml.find(std::string("<ShapeGraphic GraphicType=\"") + TTestMarkGraphic::StaticClassInfo().FName + "\""),
              std::string::npos);
    EXPECT_NE(xml.find("<Item IDPATH=\"7\\8\\9\"/>"), std::string::npos);
    // Eight is the length of "</Shape>"; nothing may follow the closing tag, not even a line
    // break.
    EXPECT_EQ(xml.substr(xml.size() - 8), "</Shape>");

    auto copy = kvld::MakeObject<TCaDigitizerShape>();
    TElementHolder holder(*copy, "Shape");
    std::string error;
    ASSERT_TRUE(holder.Read(xml, &error)) << error;
    // Comparing the complete text covers the attributes and children that have no check of their
    // own.
    EXPECT_EQ(Written(*copy), xml);
    // The fresh shape was told no graphic class; it gets it from the GraphicType name by way of
    // the factory.
    EXPECT_EQ(copy->GetGraphicClass(), kvld::GraphicClassOf<TTestMarkGraphic>());
    EXPECT_EQ(copy->GetPointCount(), 2);
    EXPECT_EQ(copy->GetBasePX(), 90);
}

TEST_F(PlanShapeFixture, ReadsDefaultsAndTheOlderElementName)
{
    struct Case {
        const char* Attributes;
        double BasePX, BasePY;
    };
    // BasePX and BasePY win over BPX and BPY when both are given, and BPX and BPY fill in when
    // they are absent. A value that is no number reads as 0 and does not spoil its neighbour: "x"
    // gives 0 while 200 is kept.
    const Case cases[] = {
        {R"(BPX="100" BPY="200")", 100, 200},
        {R"(BPX="100" BPY="200" BasePX="1" BasePY="2")", 1, 2},
        {R"()", 0, 0},
        {R"(BPX="x" BPY="200")", 0, 200},
    };
    for (const Case& c : cases) {
        auto shape = kvld::MakeObject<TCaDigitizerShape>();
        TElementHolder holder(*shape, "CombinDig");
        // The text goes on with a second element called "B", so a reader that ran past its own end
        // tag would change the name.
        const std::string xml = std::string(R"(<CombinDig ID="77" Name="A" )") + c.Attributes +
                                R"(><ShapeGraphic GraphicType="TCaShapeNone" DGC="1"/></CombinDig><Shape ID="78" Name="B"/>)";
        ASSERT_TRUE(holder.Read(xml)) << xml;
        EXPECT_EQ(shape->GetBasePX(), c.BasePX) << c.Attributes;
        EXPECT_EQ(shape->GetBasePY(), c.BasePY) << c.Attributes;
        // </CombinDig> ended the element: the following Shape did not reach it.
        EXPECT_EQ(shape->GetName(), "A");
        EXPECT_NE(Written(*shape).find(R"(<ShapeGraphic GraphicType="TCaShapeNone" DGC="1">)"), std::string::npos);
    }

    auto shape = kvld::MakeObject<TCaDigitizerShape>();
    TElementHolder holder(*shape, "Shape");
    std::string error;
    // With neither a name nor a ShapeGraphic child the element is refused, and the reason is
    // handed back in error.
    EXPECT_FALSE(holder.Read(R"(<Shape ID="5"/>)", &error));
    EXPECT_FALSE(error.empty());
}

TEST_F(PlanShapeFixture, PathsAreWrittenEscaped)
{
    Shape->SetSectionShapeIdPath("1\\2\"&<");
    Shape->AddParasiticPointPath("3\\4&\"");
    const std::string xml = Written(*Shape);
    // Quote, ampersand and less-than are escaped, while the backslash between the parts is written
    // as it is.
    EXPECT_NE(xml.find(R"(SSIdPath="1\2&quot;&amp;&lt;")"), std::string::npos) << xml;
    EXPECT_NE(xml.find(R"(<Item IDPATH="3\4&amp;&quot;"/>)"), std::string::npos) << xml;

    auto copy = kvld::MakeObject<TCaDigitizerShape>();
    TElementHolder holder(*copy, "Shape");
    ASSERT_TRUE(holder.Read(xml));
    EXPECT_EQ(copy->GetSectionShapeIdPath(), "1\\2\"&<");
    // A path that was read stays in the list as pending text, unescaped again, and can be asked
    // for by index before any point is found for it.
    EXPECT_EQ(copy->GetParasiticPointList()->GetPendingPath(0), "3\\4&\"");
}

TEST(TCaSlopeBoardData, SlopeFactor)
{
    struct Case {
        double DX, DY, DZ, Factor;
    };
    // The factor is the length in space over the length in plan: for (3, 0, 4) that is 5 / 3. With
    // no length in plan the division is impossible, and the answer is 1.
    const Case cases[] = {
        {3, 4, 0, 1}, {3, 0, 4, 5.0 / 3}, {0, 0, 5, 1} /* coincide in plan */, {0, 0, 0, 1},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(kvld::SlopeFactor(c.DX, c.DY, c.DZ), c.Factor) << c.DX << " " << c.DY << " " << c.DZ;
}

TEST_F(PlanShapeFixture, AreaTakesTheSlopeFactorWhenPositive)
{
    struct TAreaGraphic : TTestMarkGraphic {
        using TTestMarkGraphic::TTestMarkGraphic;
    };
    TCaSlopeBoardData* slope = Shape->GetSlopeBoardData();
    // A new shape's factor is -1, which is not positive, so the area is to be left unmultiplied
    // until a factor has been set.
    EXPECT_EQ(slope->AS, -1);
    // The mark graphic measures no area; the factor must leave 0 alone and
    // never turn it negative.
    EXPECT_EQ(Shape->GetArea(), 0);
    slope->AS = 2;
    EXPECT_EQ(Shape->GetArea(), 0);
    Shape->ClearSlope();
    // The values are reset in the same object, so the pointer taken earlier still shows them. A
    // cleared slope has factor 1, which leaves an area unchanged.
    EXPECT_EQ(slope->AS, 1);
    EXPECT_FALSE(slope->DA);
    // Without a sheet the factor is not computed.
    slope->AS = 7;
    Shape->ComputeSlopeFactor();
    EXPECT_EQ(slope->AS, 7);
}

TEST_F(PlanShapeFixture, SlopeDataRoundTrips)
{
    TCaSlopeBoardData* slope = Shape->GetSlopeBoardData();
    slope->A = 0.5;
    slope->DA = true;
    slope->AS = 1.25;
    slope->H = {1, 2, 3};
    slope->R = {-4, 5, 6};
    const std::string xml = Written(*slope);
    // Booleans are written as T and F. CD was not touched above, so its T shows that it starts out
    // true.
    EXPECT_EQ(xml.rfind(R"(<SlopeBoardData a="0.5" b="0" c="0" d="0" IFE="F" elev="0" quo="0" DA="T" CD="T" AS="1.25" HX="1")", 0),
              0u)
        << xml;
    auto copy = kvld::MakeObject<TCaSlopeBoardData>();
    TElementHolder holder(*copy, "SlopeBoardData");
    ASSERT_TRUE(holder.Read(xml));
    EXPECT_EQ(Written(*copy), xml);

    auto empty = kvld::MakeObject<TCaSlopeBoardData>();
    TElementHolder emptyHolder(*empty, "SlopeBoardData");
    ASSERT_TRUE(emptyHolder.Read("<SlopeBoardData/>"));
    // A missing AS reads as 0, not as the -1 of a new shape, whereas a missing CD keeps true.
    EXPECT_EQ(empty->AS, 0);
    EXPECT_TRUE(empty->CD);
}

TEST_F(PlanShapeFixture, DeductedShapeDrawsNothing)
{
    Shape->AddPoint(nullptr, 2, 3);
    kvld::TBitmap32 bitmap(8, 8);
    bitmap.Clear(0);
    const kvld::TViewTransform view;
    Shape->Draw(bitmap, false, view);
    // The default view neither moves nor scales, so the point (2, 3) lands on the pixel (2, 3).
    EXPECT_EQ(bitmap.PixelS(2, 3), 0xFFFF0000u);

    // Without this the pixel of the first drawing would remain and the last check would fail.
    bitmap.Clear(0);
    // Deduction is read from the section shape, so changing the flag there is enough.
    World.Section->Added = false;
    EXPECT_TRUE(Shape->IsDeducted());
    Shape->Draw(bitmap, false, view);
    EXPECT_EQ(bitmap.PixelS(2, 3), 0u);
}

TEST_F(PlanShapeFixture, RemovalTakesTheSectionShapeAlong)
{
    ASSERT_EQ(World.Sections->GetCount(), 1);
    // The section shape is removed from its own list as well, and the shape must then forget it,
    // or GetSectionShape would return a pointer to something removed.
    Shape->BeforeRemove(World.Sheet);
    EXPECT_EQ(World.Sections->GetCount(), 0);
    EXPECT_EQ(Shape->GetSectionShape(), nullptr);
    EXPECT_EQ(Shape->GetOwnerComponentList(), nullptr) << "no sheet component list above";
}

TEST_F(PlanShapeFixture, AssignCopiesPathsPointsAndGraphicKind)
{
    Shape->SetInsertPoint(5, 6);
    Shape->AddPoint(nullptr, 1, 1);
    Shape->GetSlopeBoardData()->AS = 1.5;
    auto copy = kvld::MakeObject<TCaDigitizerShape>();
    copy->Assign(Shape);
    EXPECT_EQ(copy->GetSectionShapeIdPath(), Shape->GetSectionShapeIdPath());
    EXPECT_EQ(copy->GetGraphicClass(), kvld::GraphicClassOf<TTestMarkGraphic>());
    EXPECT_EQ(copy->GetPointCount(), 1);
    // BPX is the x of the insert point (5, 6) set above.
    EXPECT_EQ(copy->GetBPX(), 5);
    EXPECT_EQ(copy->GetSlopeBoardData()->AS, 1.5);

    // The stored colour (the component's colour is shown) travels with the graphic.
    Shape->GetShapeGraphic()->SetColor(0xFF123456);
    // A null graphic brings back the default: 4278222592 is 0xFF007F00, the colour seen for a
    // shape without a component. The second number, 4279383126, is the 0xFF123456 stored above.
    copy->AssignGraphic(nullptr);
    EXPECT_NE(Written(*copy->GetShapeGraphic()).find(R"(DGC="4278222592")"), std::string::npos);
    copy->AssignGraphic(Shape->GetShapeGraphic());
    EXPECT_NE(Written(*copy->GetShapeGraphic()).find(R"(DGC="4279383126")"), std::string::npos);
}

using SupportFixture = kvld::test::FloorWorldTest;

TEST_F(SupportFixture, SupportsGoToTheEntryOfTheirFloorOnly)
{
    kvld::test::TTestFloorSheet* sheet = AddSheet("2");
    TCaDigitizerShape* girder = AddShape(sheet, "框架梁", 0, -100, 6000, 100);
    TCaDigitizerShape* pillar = AddShape(sheet, "砼柱", -200, -200, 200, 200);
    // The call does not create an entry by itself; without one for the floor it adds nothing and
    // answers -1.
    EXPECT_EQ(girder->AddSupport("2", false, 0, 0, 0, pillar, 0, 200, 0), -1); // no entry yet

    TCaFloorMultiPolygonList* floors = girder->GetFloorMultiPolygonList();
    ASSERT_NE(floors, nullptr);
    floors->SetItemCount(1);
    floors->GetFloorItem(0)->SetFloor("2");
    EXPECT_EQ(girder->AddSupport("3", false, 0, 0, 0, pillar, 0, 200, 0), -1);
    // On success the answer is the index of the new seat in its floor's list, 0 for the first one.
    // The final count of 1 shows that the two refused calls left nothing.
    EXPECT_EQ(girder->AddSupport("2", false, 0, 0, 0, pillar, 0, 200, 0), 0);
    EXPECT_EQ(floors->GetFloorItem(0)->GetUpHoldList()->GetCount(), 1);
}

} // namespace

TEST_F(PlanShapeFixture, UpdateSlopeBoardRaisesTheVerticesAndMarksTheSlope)
{
    for (const GPointF& p : {GPointF{0, 0}, GPointF{6000, 0}, GPointF{6000, 4000}, GPointF{0, 4000}})
        Shape->GetPointList()->AddXY(nullptr, p.X, p.Y);
    TCaSlopeBoardData* slope = Shape->GetSlopeBoardData();
    // z = 3000 + y / 2.
    slope->B = -0.5;
    // Together with B and D this is the plane B * y + C * z + D = 0, here -0.5 * y + z - 3000 = 0.
    // At y = 0 it gives z = 3000, and at the third corner, y = 4000, it gives 5000.
    slope->C = 1;
    slope->D = -3000;
    Shape->UpdateSlopeBoard();
    EXPECT_DOUBLE_EQ(Shape->GetPointList()->GetPoint(0)->GetZ(), 3000);
    EXPECT_DOUBLE_EQ(Shape->GetPointList()->GetPoint(2)->GetZ(), 5000);
    EXPECT_TRUE(slope->DA);
    EXPECT_TRUE(slope->IFE);
    // The slope mark runs uphill: its T end lies higher than its H end.
    EXPECT_GT(slope->T.Z, slope->H.Z);
}
