/*
 * Exercises a plan's shape list inside a small project: writing and reading it as XML, drawing,
 * picking, transforming, snapping, and saving its state. The fixture builds a chain of project,
 * root, sheet and list, and its helper gives a shape a component and section of its own, so
 * category, sub class and colour can differ from shape to shape. What the list asks of its
 * surroundings, such as the current sub class or the snap nodes, comes from test doubles whose
 * public fields a test sets first. Results are read from the written text, the bitmap's pixels or
 * the vertices.
 */
#include "BusiModel/LineArea/unCaDigitizerShapeList.h"

#include "BusiModel/Geometry/unCaSnapPoint.h"
#include "BusiModel/LineArea/kvldLineAreaClasses.h"
#include "BusiModel/LineArea/unCaParasiticPoint.h"
#include "BusiModel/Shapes/ShapeTestSupport.h"
#include "Platform/Core/kvldErrors.h"
#include "support/ElementHolder.h"

#include <gtest/gtest.h>

#include <optional>

using namespace kvld::test;

namespace {

class TPickProject : public TRecordingProject {
    KVLD_CLASS(TPickProject, TRecordingProject)

public:
    // Empty means that no sub class is current, which is how the picking test starts.
    std::optional<std::string> Current;
    std::optional<std::string> GetCurrentComponentSubClass() override { return Current; }
};

class TSnapSheet : public TTestFloorSheet, public ICaSheetSnapNodes {
    KVLD_CLASS(TSnapSheet, TTestFloorSheet)

public:
    // Snapping multiplies its tolerance by this to compare it with model distances, so a tolerance
    // of 10 reaches 20.
    double Scale = 2;
    // The node lists are members of the sheet and the getters hand out their addresses, so a
    // caller must not delete them.
    TCaSnapPointList InterAxis;
    TCaSnapPointList Crossings;
    double GetHorzScale() override { return Scale; }
    TCaSnapPointList* GetInterAxisNodeList() override { return &InterAxis; }
    TCaSnapPointList* GetIntersectNodeList() override { return &Crossings; }
};

// A shape whose writing fails halfway, as a conversion error would make it.
class TFailingShape : public TCaDigitizerShape {
    KVLD_CLASS(TFailingShape, TCaDigitizerShape)

public:
    int SaveToStream(kvld::TStream* Stream) override
    {
        // The opening tag is already in the stream when the exception comes, so the list has to go
        // on after a half-written element.
        WriteText(Stream, "<Shape>");
        throw kvld::EConvertError("bad value");
    }
};

// Root, Sheet and List are plain pointers into the tree that Project owns, and each initialiser
// uses the member before it, so the declaration order must stay.
struct DigitizerShapeListTest : ::testing::Test {
    DigitizerShapeListTest()
    {
        kvld::RegisterShapeGraphicClasses();
        kvld::RegisterLineAreaClasses();
        GetShapeGraphicFactory().RegisterClass(kvld::GraphicClassOf<TTestMarkGraphic>());
    }
    ~DigitizerShapeListTest() override
    {
        // The project goes first, because its shapes may still hold test mark graphics when their
        // class is taken out of the factory.
        Project.reset();
        GetShapeGraphicFactory().UnregisterClass(kvld::GraphicClassOf<TTestMarkGraphic>());
    }

    std::unique_ptr<TPickProject> Project = kvld::MakeObject<TPickProject>();
    TPlainList* Root = static_cast<TPlainList*>(Project->AdoptList(kvld::NewObject<TPlainList>()));
    TSnapSheet* Sheet = Root->AddNew<TSnapSheet>();
    TCaDigitizerShapeList* List = Sheet->AddNew<TCaDigitizerShapeList>();

    // A shape of its own component with one vertex at (X, Y).
    template <class TShape = TCaDigitizerShape>
    TCaDigitizerShape* Add(const char* Category, const char* SubClass, const kvld::TShapeGraphicClass* Graphic,
                           double X, double Y, kvld::TColor Color = 0x0000FF)
    {
        auto* component = Root->AddNew<TTestComponent2>();
        component->Category = Category;
        component->SubClass = SubClass;
        component->Color = Color;
        auto* section = component->AddNew<TPlainList>()->AddNew<TTestSection>();
        auto* shape = kvld::NewObject<TShape>();
        // The new shape belongs to nothing yet, so its owner and its place in the list are set
        // separately.
        shape->SetOwner(List);
        List->Add(shape);
        shape->SetGraphicClass(Graphic);
        // Through this path the shape reaches its section and, above it, the component with the
        // category, sub class and colour.
        shape->SetSectionShapeIdPath(section->GetIDPath());
        shape->AddPoint(nullptr, X, Y);
        return shape;
    }
    TCaDigitizerShape* AddMark(const char* Category, const char* SubClass, double X, double Y)
    {
        return Add(Category, SubClass, kvld::GraphicClassOf<TTestMarkGraphic>(), X, Y);
    }
};

TEST_F(DigitizerShapeListTest, AnEmptyListWritesOnlyItsIdAndEscapedName)
{
    List->SetName("楼<1>&");
    EXPECT_EQ(Written(*List), "<ShapeList ID=\"" + List->GetID() + "\" NM=\"楼&lt;1&gt;&amp;\"></ShapeList>");
}

TEST_F(DigitizerShapeListTest, ShapesTravelAsShapeElementsAndComeBackUnderEitherTag)
{
    AddMark("板", "现浇板", 10, 20)->SetName("B1");
    AddMark("梁", "框架梁", 30, 40);
    const std::string text = Written(*List);
    // The first > closes the list's own tag, so the first shape element has to follow it directly.
    ASSERT_EQ(text.find("<Shape ID="), text.find('>') + 1) << text;

    for (const std::string tag : {"ShapeList", "AssShapeList"}) {
        auto* read = Sheet->AddNew<TCaDigitizerShapeList>();
        std::string xml = text;
        // ShapeList has 9 letters and starts at index 1; in the end tag it starts 10 characters
        // before the end. The size is taken afresh there, since the first replacement may have
        // lengthened the text.
        xml.replace(1, 9, tag);
        xml.replace(xml.size() - 10, 9, tag);
        TElementHolder holder(*read, tag);
        // The extra element behind the list would be met by a read that ran past the list's end
        // tag.
        ASSERT_TRUE(holder.Read(xml + "<After/>")) << xml;
        ASSERT_EQ(read->GetCount(), 2);
        EXPECT_EQ(read->GetID(), List->GetID());
        EXPECT_EQ(read->GetShape(0)->GetName(), "B1");
        EXPECT_DOUBLE_EQ(read->GetShape(1)->GetPointList()->GetPoint(0)->GetY(), 40);
        EXPECT_EQ(read->GetName(), ""); // NM is not read back
    }
}

TEST_F(DigitizerShapeListTest, AFailingShapeIsReportedAndTheListStillEnds)
{
    AddMark("板", "现浇板", 0, 0);
    Add<TFailingShape>("板", "现浇板", kvld::GraphicClassOf<TTestMarkGraphic>(), 1, 1);
    AddMark("板", "现浇板", 2, 2)->SetName("after");
    const std::string text = Written(*List);
    EXPECT_NE(text.find("Name=\"after\""), std::string::npos);
    EXPECT_EQ(text.substr(text.size() - 12), "</ShapeList>");
    // The exception does not come out of the writing; the project's state is what tells of the
    // failure.
    EXPECT_EQ(Project->GetOperState(), posSaveFailed);
}

TEST_F(DigitizerShapeListTest, SlabsAreDrawnFirstThenLinesThenPillars)
{
    const auto* area = kvld::GraphicClassOf<named::TCaShapeArea>();
    // The shapes are added against the expected drawing order, so drawing them in list order would
    // leave the slab on top.
    Add("柱", "框架柱", area, 2, 2, 0xFF0000);                                       // blue pillar
    Add("梁", "框架梁", kvld::GraphicClassOf<named::TCaShapeLineArea>(), 2, 2, 0x00FF00); // green line
    Add("板", "现浇板", area, 2, 2, 0x0000FF);                                       // red slab
    kvld::TBitmap32 bitmap(8, 8);
    const kvld::TViewTransform view;
    bitmap.Clear(0);
    List->DrawAll(bitmap, nullptr, false, view);
    // A TColor has red in its low byte and the pixel is ARGB, so the pillar's 0xFF0000 comes back
    // as 0xFF0000FF.
    EXPECT_EQ(bitmap.PixelS(2, 2), 0xFF0000FFu);

    // Without the pillar the line lies over the slab; a selected shape is left
    // to the caller.
    List->GetShape(0)->SetSelected(true);
    std::vector<TCaDrawingShape*> selected;
    bitmap.Clear(0);
    List->DrawAll(bitmap, &selected, false, view);
    EXPECT_EQ(bitmap.PixelS(2, 2), 0xFF00FF00u);
    ASSERT_EQ(selected.size(), 1u);
    EXPECT_EQ(selected[0], List->GetShape(0));
}

TEST_F(DigitizerShapeListTest, PickingPrefersPointsThenLinesThenTheCurrentSubClass)
{
    TCaDigitizerShape* slab = AddMark("板", "现浇板", 100, 100);
    TCaDigitizerShape* raft = AddMark("板", "筏板", 100, 100);
    EXPECT_EQ(List->PickAt(100, 100, 1), raft); // the topmost of equals
    Project->Current = "现浇板";
    // The slab lies below the raft, so it can win here only through its matching sub class.
    EXPECT_EQ(List->PickAt(105, 100, 1), slab);
    Project->Current = "楼梯";
    // No shape has this sub class, so the choice falls back on the topmost.
    EXPECT_EQ(List->PickAt(100, 100, 1), raft);

    TCaDigitizerShape* beam = Add("梁", "框架梁", kvld::GraphicClassOf<named::TCaShapeLineArea>(), 100, 100);
    EXPECT_EQ(List->PickAt(100, 100, 1), beam);
    TCaDigitizerShape* pillar = AddMark("柱", "框架柱", 100, 100);
    // At the bottom of the list the pillar cannot win by lying on top, so the pick has to come
    // from its kind.
    List->Move(List->IndexOf(pillar), 0);
    EXPECT_EQ(List->PickAt(100, 100, 1), pillar);
    // A mark was still hit 5 away from its vertex; 17 away is out of reach for the shapes here.
    EXPECT_EQ(List->PickAt(117, 100, 1), nullptr);
}

TEST_F(DigitizerShapeListTest, HostedShapesFollowTheirHostsInTransforms)
{
    TCaDigitizerShape* wall = AddMark("墙", "砖墙", 0, 0);
    wall->AddPoint(nullptr, 6000, 0);
    TCaDigitizerShape* window = AddMark("门窗洞", "窗", 1000, 500);
    auto vertex = [&](int Index) { return dynamic_cast<TCaDigitizerPoint*>(wall->GetPointList()->GetPoint(Index)); };
    // The vertex that the helper made is removed so that the hosted one gets index 0 and the free
    // one index 1.
    window->GetPointList()->Clear();
    auto* hung = dynamic_cast<TCaBaseParasiticPoint*>(
        window->GetPointList()->GetPoint(window->AddPoint(&TCaParasiticPoint::StaticClassInfo(), 3000, 0)));
    hung->SetFirstPoint(vertex(0));
    hung->SetSecondPoint(vertex(1));
    // The link runs both ways: the hosted vertex knows the two wall vertices, and the wall keeps
    // the path of the hosted vertex.
    wall->AddParasiticPointPath(hung->GetIDPath());
    window->AddPoint(nullptr, 3000, 800);
    ASSERT_TRUE(window->IsParasitic());

    List->MirrorAllAboutX(0);
    EXPECT_DOUBLE_EQ(vertex(1)->GetX(), -6000);
    // The window's free vertex stays at 3000 and is not mirrored to -3000, because a hosted shape
    // is left out of the transform.
    EXPECT_DOUBLE_EQ(window->GetPointList()->GetPoint(1)->GetX(), 3000);

    wall->SetSelected(true);
    window->SetSelected(true);
    // Both shapes are selected, yet only the wall's vertices take the 100; the window's free
    // vertex stays at 800.
    List->MoveSelectedBy(0, 100);
    EXPECT_DOUBLE_EQ(vertex(0)->GetY(), 100);
    EXPECT_DOUBLE_EQ(window->GetPointList()->GetPoint(1)->GetY(), 800);

    List->MoveAllBy(0, 10); // a hosted shape that is added moves with the rest
    EXPECT_DOUBLE_EQ(vertex(0)->GetY(), 110);
    EXPECT_DOUBLE_EQ(window->GetPointList()->GetPoint(1)->GetY(), 810);
}

TEST_F(DigitizerShapeListTest, LinesAndSegmentsAreCollectedAndSelectionGoes)
{
    TCaDigitizerShape* mark = AddMark("板", "现浇板", 0, 0);
    mark->SetSelected(true);
    List->UnselectAll();
    EXPECT_FALSE(mark->GetSelected());
    // A null first argument gives an empty result even right on the mark's vertex.
    EXPECT_TRUE(List->CollectShapesAt(nullptr, 0, 0, 1).empty());
}

TEST_F(DigitizerShapeListTest, SnapsToTheNearestNodeOnlyWithItsSwitchOn)
{
    Sheet->InterAxis.AddSnapPoint("A", 15, 0);
    Sheet->InterAxis.AddSnapPoint("B", 0, 5);
    Sheet->InterAxis.AddSnapPoint("C", 5, 0);
    Sheet->Crossings.AddSnapPoint("D", 30, 0);
    kvld::TShapeSnapSettings settings;
    double tolerance = 10;
    double x = -1;
    double y = -1;
    std::string name = "none";
    // With the switch off, the tolerance and the outputs must keep the values set above.
    settings.SnapInterAxisNode = false;
    EXPECT_FALSE(List->SnapToInterAxisNode(tolerance, x, y, name, 0, 0, settings));
    EXPECT_EQ(tolerance, 10);
    EXPECT_EQ(name, "none");

    settings.SnapInterAxisNode = true;
    ASSERT_TRUE(List->SnapToInterAxisNode(tolerance, x, y, name, 0, 0, settings));
    EXPECT_EQ(name, "C"); // the later of two equally near
    EXPECT_DOUBLE_EQ(x, 5);
    // The tolerance is also an output: it shrinks to the distance found, 5, divided by the sheet's
    // scale of 2, so a following search would have to find something nearer.
    EXPECT_DOUBLE_EQ(tolerance, 2.5);

    tolerance = 10;
    EXPECT_FALSE(List->SnapToIntersectNode(tolerance, x, y, name, 0, 0, settings)); // 30 > 10 x 2
    EXPECT_DOUBLE_EQ(tolerance, 10);
    tolerance = 15;
    // 15 x 2 is exactly the distance of 30, so the limit itself still counts as near enough.
    EXPECT_TRUE(List->SnapToIntersectNode(tolerance, x, y, name, 0, 0, settings));
    EXPECT_EQ(name, "D");
}

TEST_F(DigitizerShapeListTest, TheMementoRestoresEveryShape)
{
    AddMark("板", "现浇板", 10, 20)->SetName("B1");
    AddMark("梁", "框架梁", 30, 40);
    const std::string before = Written(*List);
    const std::string firstID = List->GetShape(0)->GetID();
    TCaDigitizerShapeListMemenTo memento;
    memento.SaveState(List);
    ASSERT_EQ(memento.GetCount(), 2);

    List->Clear();
    ASSERT_EQ(List->GetCount(), 0);
    memento.RestoreState(List);
    ASSERT_EQ(List->GetCount(), 2);
    EXPECT_EQ(List->GetShape(0)->GetID(), firstID);
    EXPECT_EQ(List->GetShape(0)->GetName(), "B1");
    EXPECT_EQ(List->GetShape(1)->GetOwner(), List);
    // Equal text shows that IDs, names and vertices came back together and in the same order.
    EXPECT_EQ(Written(*List), before);

    // Handing over a sheet must leave the state saved before untouched, hence still two entries.
    memento.SaveState(Sheet); // only a plan shape list is saved
    EXPECT_EQ(memento.GetCount(), 2);
}

} // namespace

KVLD_DEFINE_CLASS_INLINE(TPickProject, kvld::test::TRecordingProject, nullptr, {})
KVLD_DEFINE_CLASS_INLINE(TSnapSheet, kvld::test::TTestFloorSheet, nullptr, {})
KVLD_DEFINE_CLASS_INLINE(TFailingShape, TCaDigitizerShape, nullptr, {})
