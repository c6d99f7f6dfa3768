/*
 * Cuts a drawn component into the pieces its floor polygons describe and checks the components,
 * shapes, hosted points and sections that result. TCutBeam builds the scene and takes Reference as
 * a copy of the instance before any edit; a test then edits a piece, and BreakComponent or
 * SyncSpanSections finds the changed pieces by comparing the instance with that copy. The order
 * therefore matters: whatever is set up after the copy counts as an edit unless Reference is
 * assigned again. The same scene serves the undo test, where a textual state is compared before
 * and after the cut, and the fixtures for wall-hosted bands and divided spans.
 */
#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/BluePrint/unCaBluePrintComponentList.h"
#include "BusiModel/Components/DrawnProjectScene.h"
#include "BusiModel/Components/unCaComponentList.h"
#include "BusiModel/Components/unCaFloorMultiPolygonItem.h"
#include "BusiModel/Components/unCaFloorMultiPolygonList.h"
#include "BusiModel/Foundation/kvldTransactionScope.h"
#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/Geometry/unCaMultiPolygon.h"
#include "BusiModel/Geometry/unCaPoint.h"
#include "BusiModel/LineArea/unCaLineAreaParasiticPoint.h"
#include "BusiModel/LineArea/unCaShapeLineArea.h"
#include "BusiModel/Params/unCaCompParam.h"
#include "BusiModel/Params/unCaParameterizeShapeParam.h"
#include "BusiModel/Rules/unCaDeduction.h"
#include "BusiModel/SectionShapes/SectionShapeTestSupport.h"
#include "BusiModel/Shapes/unCaBaseParasiticPoint.h"
#include "BusiModel/Shapes/unCaParasiticPointList.h"
#include "BusiModel/Shapes/unCaShapeList.h"
#include "support/UndoBackendFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// A beam drawn along y = 0 from 0 to 9000 on floor "1", cut into three
// pieces: 0..2800 (polygon 0), 3200..5800 (polygon 1), 6200..9000 (polygon 2),
// its floor instance holding one polygon sub-component per piece.
struct TCutBeam {
    kvld::test::TDrawnProject Scene;
    TCaComponent* Instance = nullptr;
    TCaBluePrintComponent* Sheet = nullptr;
    TCaDigitizerShape* Shape = nullptr;
    std::unique_ptr<TCaComponent> Reference;

    TCutBeam() : TCutBeam("梁", "圈梁") {}
    TCutBeam(std::string_view Category, std::string_view SubClass)
    {
        // Must be set before Draw, because the cut is checked against a line with two end points
        // at y = 0.
        Scene.DrawLines = true;
        Instance = Scene.Draw(Category, SubClass, "1", 0, 0, 9000, 0, {{"梁宽", "240"}, {"梁高", "300"}});
        Sheet = dynamic_cast<TCaBluePrintComponent*>(Instance->GetBluePrintComponentObj());
        Shape = Scene.LastShape;
        Shape->SetGraphicClass(kvld::GraphicClassOf<TCaShapeLineArea>());
        auto& band = dynamic_cast<TCaShapeLineArea&>(*Shape->GetShapeGraphic());
        // 120 to each side of the axis gives the 240 of 梁宽, and matches the y range of -120 to 120
        // used for the pieces below.
        band.SetExtendDataPX(120);
        band.SyncFillUpPoints();
        Scene.SheetOf("1")->SetFloorIDPath(Scene.FloorOf("1")->GetIDPath());
        Scene.SheetOf("1")->GetMapToFloor()->AddFloor(*Scene.FloorOf("1"));
        TCaFloorMultiPolygonList* floors = Shape->GetFloorMultiPolygonList();
        floors->SetItemCount(1);
        TCaFloorMultiPolygonItem* item = floors->GetFloorItem(0);
        item->SetFloor("1");
        // The uncut outline goes into the InMPList and the three pieces into the MPList of the
        // same floor item, so the item describes the beam both before and after the division.
        auto& whole = item->GetInMPList()->AddNew().GetOuterLoop();
        for (const GPointF& p : band.BuildOutlinePolygon())
            whole.AddPoint(p.X, p.Y);
        // The pieces leave gaps of 400, from 2800 to 3200 and from 5800 to 6200. The tests use
        // them to see which new component takes over the stretch between two pieces.
        const double pieces[3][2] = {{0, 2800}, {3200, 5800}, {6200, 9000}};
        for (int id = 0; id < 3; ++id) {
            TCaMultiPolygon& polygon = item->GetMPList()->AddNew();
            polygon.SetID(id);
            const double x1 = pieces[id][0];
            const double x2 = pieces[id][1];
            for (const GPointF& p : {GPointF{x1, -120}, GPointF{x2, -120}, GPointF{x2, 120}, GPointF{x1, 120}})
                polygon.GetOuterLoop().AddPoint(p.X, p.Y);
        }
        {
            kvld::TUndoSuspendScope suspended;
            // The count comes first, since it provides the three children that the loop below
            // fetches and numbers. Child i gets polygon ID i, the ID of the piece it stands for.
            Instance->SetMultiPolygonSubCount(3);
            Instance->SetIsMultiPolygonMaster(true);
            for (int i = 0; i < 3; ++i) {
                auto* sub = dynamic_cast<TCaComponent*>(Instance->GetChild(i));
                sub->SetPolygonID(i);
                sub->SetIsMultiPolygonSub(true);
            }
        }
        Reference.reset(kvld::MakeObject<TCaComponent>().release());
        // Copied once the pieces exist, so that an untouched scene shows no difference and a later
        // edit of one piece is the difference the break-up finds.
        Reference->Assign(Instance);
    }

    TCaComponent* Sub(int Index) { return dynamic_cast<TCaComponent*>(Instance->GetChild(Index)); }
    static std::string HeightOf(TCaComponent& Component)
    {
        return Component.GetParamList()->FindParamByCode("梁高")->GetParamExpr();
    }
    // Changes the piece and leaves Reference as it was: after EditHeight(1, "500") piece 1 reads
    // 500 in the instance and 300 in the copy.
    void EditHeight(int Index, std::string_view Expr)
    {
        kvld::TUndoSuspendScope suspended;
        Sub(Index)->GetParamList()->FindParamByCode("梁高")->SetParamExpr(Expr);
    }
    std::vector<TObject*> Break()
    {
        std::vector<TObject*> created;
        TCaBreakComponent::BreakComponent(Instance, Reference.get(), created);
        return created;
    }
    // Gives null when Made is no TCaBluePrintComponent or has no first section, so callers check
    // the result before reading points from it.
    static TCaDigitizerShape* ShapeOf(TObject* Made)
    {
        auto* sheet = dynamic_cast<TCaBluePrintComponent*>(Made);
        TCaSectionShape* section = sheet ? sheet->GetSectionShapeList()->Items(0) : nullptr;
        return section ? section->GetDrawnShape() : nullptr;
    }
    static double X(TCaDigitizerShape& S, int Index) { return S.GetPointList()->GetPoint(Index)->GetX(); }
};

struct BreakUpTest : ::testing::Test, TCutBeam {
    using TCutBeam::TCutBeam;
};

TEST_F(BreakUpTest, EditedMiddlePieceGivesThreeComponentsAlongTheirStretches)
{
    // Read before the break, which takes Sheet out of the project's list; the new components must
    // carry this ID as their GID.
    const std::string oldID = Sheet->GetID();
    TCaBluePrintComponentList* list = Scene.Project->GetBluePrintComponentList();
    const int before = list->GetCount();
    EditHeight(1, "500");
    // Set on the instance while piece 1 is shown not to have it, so the flag found later on the
    // middle component can have come from the instance alone.
    Instance->GetParamList()->FindParamByCode("梁宽")->SetIsCompParamChanged(true);
    ASSERT_FALSE(Sub(1)->GetParamList()->FindParamByCode("梁宽")->GetIsCompParamChanged());
    const std::vector<TObject*> created = Break();
    ASSERT_EQ(created.size(), 3u);
    EXPECT_EQ(list->GetCount(), before + 2) << "three new, the broken one gone";
    TCaComponent* middle = dynamic_cast<TCaBluePrintComponent*>(created[1])->GetFloorComponent(0);
    EXPECT_TRUE(middle->GetParamList()->FindParamByCode("梁宽")->GetIsCompParamChanged())
        << "a piece keeps what the user changed on the instance it was cut from";
    EXPECT_EQ(Scene.SheetOf("1")->GetShapeList()->GetCount(), 3) << "the broken shape left with its component";
    // The edited piece keeps its stretch; the unedited ones reach it.
    const double ends[3][2] = {{0, 3200}, {3200, 5800}, {5800, 9000}};
    const char* heights[3] = {"300", "500", "300"};
    for (int i = 0; i < 3; ++i) {
        auto* made = dynamic_cast<TCaBluePrintComponent*>(created[i]);
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(std::to_string(made->GetGID()), oldID);
        EXPECT_GE(list->IndexOf(made), 0);
        TCaDigitizerShape* shape = ShapeOf(made);
        ASSERT_NE(shape, nullptr);
        ASSERT_EQ(shape->GetPointList()->GetCount(), 2);
        // The unedited neighbours take the gaps: piece 0 ended at 2800 and now runs on to 3200,
        // and piece 2 began at 6200 and now starts at 5800.
        EXPECT_NEAR(X(*shape, 0), ends[i][0], 1e-6) << i;
        EXPECT_NEAR(X(*shape, 1), ends[i][1], 1e-6) << i;
        ASSERT_EQ(made->GetFloorComponentCount(), 1);
        TCaComponent* floor = made->GetFloorComponent(0);
        EXPECT_EQ(HeightOf(*floor), heights[i]) << i;
        EXPECT_EQ(floor->GetFloorNo(), "1");
        EXPECT_GE(Scene.Project->GetComponentList()->IndexOf(floor), 0);
    }
}

TEST_F(BreakUpTest, EditedFirstPieceStandsAloneAndTheRestGoTogether)
{
    EditHeight(0, "450");
    const std::vector<TObject*> created = Break();
    ASSERT_EQ(created.size(), 2u);
    TCaDigitizerShape* first = ShapeOf(created[0]);
    TCaDigitizerShape* rest = ShapeOf(created[1]);
    ASSERT_TRUE(first && rest);
    EXPECT_NEAR(X(*first, 0), 0, 1e-6);
    // The last point is looked up through the count, so the check holds however many points the
    // new line has. Pieces 1 and 2 are both unedited and become one component, which also takes
    // the gap from 2800 to 3200.
    EXPECT_NEAR(X(*first, first->GetPointList()->GetCount() - 1), 2800, 1e-6);
    EXPECT_NEAR(X(*rest, 0), 2800, 1e-6);
    EXPECT_NEAR(X(*rest, rest->GetPointList()->GetCount() - 1), 9000, 1e-6);
    EXPECT_EQ(HeightOf(*dynamic_cast<TCaBluePrintComponent*>(created[0])->GetFloorComponent(0)), "450");
    EXPECT_EQ(HeightOf(*dynamic_cast<TCaBluePrintComponent*>(created[1])->GetFloorComponent(0)), "300");
}

TEST_F(BreakUpTest, PointsHostedOnTheBrokenShapeMoveToThePieceUnderThem)
{
    auto* door = kvld::NewObject<TCaDigitizerShape>();
    TCaShapeList* shapes = Scene.SheetOf("1")->GetShapeList();
    door->SetOwner(shapes);
    shapes->Add(door);
    // 4000 lies inside the middle stretch from 3200 to 5800, so the point belongs on the second
    // new shape.
    door->GetPointList()->AddXY(&TCaBaseParasiticPoint::StaticClassInfo(), 4000, 0);
    auto* point = dynamic_cast<TCaBaseParasiticPoint*>(door->GetPointList()->GetPoint(0));
    ASSERT_NE(point, nullptr);
    // The point is tied to its host in two ways, by the two end points it refers to and by its
    // entry in the host's own list. Both have to move to the middle shape, or the point would
    // still refer to the shape that was broken up.
    point->SetFirstPoint(dynamic_cast<TCaDigitizerPoint*>(Shape->GetPointList()->GetPoint(0)));
    point->SetSecondPoint(dynamic_cast<TCaDigitizerPoint*>(Shape->GetPointList()->GetPoint(1)));
    Shape->GetParasiticPointList()->Add(point);
    EditHeight(1, "500");
    const std::vector<TObject*> created = Break();
    ASSERT_EQ(created.size(), 3u);
    TCaDigitizerShape* middle = ShapeOf(created[1]);
    ASSERT_NE(middle, nullptr);
    EXPECT_EQ(middle->GetParasiticPoints(), std::vector<TCaBaseParasiticPoint*>{point});
    EXPECT_TRUE(ShapeOf(created[0])->GetParasiticPoints().empty());
    EXPECT_EQ(point->GetFirstPoint(), middle->GetPointList()->GetPoint(0));
    EXPECT_EQ(point->GetSecondPoint(), middle->GetPointList()->GetPoint(1));
    EXPECT_EQ(point->GetHostShape(), middle);
}

TEST_F(BreakUpTest, NoPieceEditedKeepsTheComponentAndHandsItsDataToThePieces)
{
    TCaBluePrintComponentList* list = Scene.Project->GetBluePrintComponentList();
    const int before = list->GetCount();
    {
        kvld::TUndoSuspendScope suspended;
        Instance->GetParamList()->FindParamByCode("梁高")->SetParamExpr("600");
    }
    // Taken again after the edit, so no piece differs from it. The break-up then creates nothing
    // and instead hands the instance's 600 down to the three pieces, which keep their polygon IDs.
    Reference->Assign(Instance);
    EXPECT_TRUE(Break().empty());
    EXPECT_EQ(list->GetCount(), before);
    EXPECT_GE(list->IndexOf(Sheet), 0);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(HeightOf(*Sub(i)), "600") << i;
        EXPECT_EQ(Sub(i)->GetPolygonID(), i);
    }
}

TEST_F(BreakUpTest, NothingHappensWithoutWhatTheBreakUpNeeds)
{
    TCaBluePrintComponentList* list = Scene.Project->GetBluePrintComponentList();
    const int before = list->GetCount();
    EditHeight(1, "500");
    std::vector<TObject*> created;
    TCaBreakComponent::BreakComponent(Instance, nullptr, created);
    TCaBreakComponent::BreakComponent(nullptr, Reference.get(), created);
    EXPECT_TRUE(created.empty());
    // The edited height is still there, so a call without a reference or without an instance does
    // not hand the instance's data down either.
    EXPECT_EQ(HeightOf(*Sub(1)), "500");
    // A reference of another child count finds no piece changed: the pieces
    // take the instance's data.
    Reference->SetMultiPolygonSubCount(2);
    TCaBreakComponent::BreakComponent(Instance, Reference.get(), created);
    EXPECT_TRUE(created.empty());
    EXPECT_EQ(list->GetCount(), before);
    // The instance itself still has 300, and that value replaces the 500 edited into piece 1.
    EXPECT_EQ(HeightOf(*Sub(1)), "300");
}

// The cut made by "确定" of the component's properties inside its recorded
// step "编辑构件": undo gives back the broken component with its drawn shape
// and storey component, redo the pieces, on both page backends.
class BreakUpUndo : public kvld::test::UndoBackendTest {
protected:
    // The beam is made once the store records, so that its pages are kept.
    void SetUp() override
    {
        UndoBackendTest::SetUp();
        // Covers both the creation and the edit, which keeps them out of the history and leaves
        // the cut as the step the test undoes.
        const TCaNonUndoableScope setUp;
        Beam = std::make_unique<TCutBeam>();
        Beam->EditHeight(1, "500");
    }
    void TearDown() override
    {
        {
            // The inner block ends this scope before the base class tears down, and the beam is
            // freed while the store is still there.
            const TCaNonUndoableScope freeing;
            Beam.reset();
        }
        UndoBackendTest::TearDown();
    }
    // Each placed beam's drawn stretch and its storey components' heights,
    // then the beams the project's component list holds.
    std::string State()
    {
        std::string text;
        TCaBluePrintComponentList& placed = *Beam->Scene.Project->GetBluePrintComponentList();
        TCaComponentList& listed = *Beam->Scene.Project->GetComponentList();
        for (int i = 0; i < placed.GetCount(); ++i) {
            // Entries that are no TCaBluePrintComponent or not of category 梁 are passed over, so
            // the text describes beams alone.
            auto* sheet = dynamic_cast<TCaBluePrintComponent*>(placed.EntryAt(i));
            if (!sheet || sheet->GetCompCategory() != "梁")
                continue;
            TCaDigitizerShape* shape = TCutBeam::ShapeOf(sheet);
            // Coordinates are cut to whole numbers for the text. A beam drawn from 0 to 9000 with
            // one storey component of height 300 reads "[0-9000 300]", and "?" stands in for a
            // missing shape.
            text += "[" + (shape ? std::to_string(int(TCutBeam::X(*shape, 0))) + "-" +
                                       std::to_string(int(TCutBeam::X(*shape, shape->GetPointList()->GetCount() - 1)))
                                 : std::string("?"));
            for (TCaComponent* floor : sheet->GetFloorComponents())
                text += " " + TCutBeam::HeightOf(*floor) + (listed.IndexOf(floor) >= 0 ? "" : "(unlisted)");
            text += "]";
        }
        text += " list:";
        for (int i = 0; i < listed.GetCount(); ++i)
            if (auto* component = dynamic_cast<TCaComponent*>(listed.GetItem(i));
                component && component->GetCompCategory() == "梁")
                text += " " + TCutBeam::HeightOf(*component);
        return text + " shapes:" + std::to_string(Beam->Scene.SheetOf("1")->GetShapeList()->GetCount());
    }
    std::unique_ptr<TCutBeam> Beam;
};

TEST_P(BreakUpUndo, TheCutComesBackWithUndoAndGoesAgainWithRedo)
{
    const std::string before = State();
    // Piece 1 already holds 500 here, but it is a sub-component of the instance and appears in
    // neither list, so the text shows the instance's 300.
    ASSERT_EQ(before, "[0-9000 300] list: 300 shapes:1");
    {
        // The block closes the step before the state is read and undo is called, so the whole cut
        // is one step.
        const kvld::TTransactionScope step("编辑构件");
        ASSERT_EQ(Beam->Break().size(), 3u);
    }
    const std::string cut = State();
    ASSERT_EQ(cut, "[0-3200 300][3200-5800 500][5800-9000 300] list: 300 500 300 shapes:3");
    WalkThroughStates({before, cut}, [this] { return State(); });
    ASSERT_EQ(FM.Undo(1), 0);
    EXPECT_EQ(State(), before);
    // Another step after the undo lets the pieces go for good: the history
    // holds none of their storey components any more.
    Commit([&] { Beam->Instance->GetParamList()->FindParamByCode("梁宽")->SetParamExpr("250"); });
    EXPECT_FALSE(FM.CanRedo(1));
    // The new step changed 梁宽, which State does not print, so the text must equal the one before
    // the cut.
    EXPECT_EQ(State(), before);
    EXPECT_EQ(FM.HeapChildCount(), 0u);
}

KVLD_INSTANTIATE_FOR_UNDO_BACKENDS(BreakUpUndo);

// A water-stop band as wide as its host wall, drawn over a concrete wall.
struct BandBreakUpTest : BreakUpTest {
    BandBreakUpTest() : BreakUpTest("墙", "止水素砼带")
    {
        // The wall is drawn as a rectangle from corner to corner, not as a line. It reaches 500
        // past the band at both ends and has the same 240 thickness, so the centre of each new
        // band lies over it.
        Scene.DrawLines = false;
        Scene.Draw("墙", "砼墙", "1", -500, -120, 9500, 120);
        // LastShape follows the latest Draw call, so it is read right after the wall is drawn. The
        // band's own shape was already stored in Shape by the base constructor.
        Wall = Scene.LastShape;
        kvld::TUndoSuspendScope suspended;
        for (TCaComponent* component : {Instance, Sub(0), Sub(1), Sub(2)}) {
            auto shape = kvld::test::NewShape("TCaRectangleParameterizeShape");
            // The width b is an expression on the host's wall thickness. It is set on the instance
            // and on the three pieces, so that they all depend on a host in the same way.
            shape->GetShapeParamList()->FindParamByCode("b")->SetParamExpr("[宿主!墙体厚度]");
            component->SetParameterizeShape(std::move(shape));
        }
        // The copy made by the base constructor has no such sections. Taking it again leaves the
        // height edited in the test as the difference.
        Reference->Assign(Instance);
    }
    TCaDigitizerShape* Wall = nullptr;
};

TEST_F(BandBreakUpTest, EachNewBandHangsOnTheWallUnderItsCentre)
{
    EditHeight(1, "500");
    const std::vector<TObject*> created = Break();
    ASSERT_EQ(created.size(), 3u);
    std::vector<TCaBaseParasiticPoint*> hung;
    for (TObject* made : created) {
        TCaDigitizerShape* band = ShapeOf(made);
        ASSERT_NE(band, nullptr);
        for (int k = 0; k < 2; ++k) {
            auto* point = dynamic_cast<TCaLineAreaParasiticPoint*>(band->GetPointList()->GetPoint(k));
            ASSERT_NE(point, nullptr) << k;
            hung.push_back(point);
            EXPECT_EQ(point->GetHostShape(), Wall);
        }
    }
    // Three bands with two points each make six. An equal count shows that the wall lists no point
    // left over from the broken band.
    EXPECT_EQ(Wall->GetParasiticPoints().size(), hung.size());
}

std::unique_ptr<TCaBaseParameterizeShape> Rectangle(double Height)
{
    auto shape = kvld::test::NewShape("TCaRectangleParameterizeShape");
    shape->SetA(240);
    shape->SetB(Height);
    // A and B are set before Calculate runs, so the shape is returned already worked out for its
    // new size.
    shape->Calculate();
    return shape;
}

double HeightOfShape(TCaBasePrjComp& Component)
{
    auto* shape = dynamic_cast<TCaListParameterizeShape*>(Component.GetOwnParameterizeShape());
    // The -1 marks a component without a list-based section of its own; it cannot be mistaken for
    // the 500 or 700 the tests expect.
    return shape ? shape->GetB() : -1;
}

// The same beam divided into three spans, each with a span component of its
// sheet component holding the span's section.
struct SpanSectionTest : BreakUpTest {
    SpanSectionTest()
    {
        kvld::TUndoSuspendScope suspended;
        for (int i = 0; i < 3; ++i) {
            // Piece and span each receive a section of their own, because SetParameterizeShape
            // takes over the object passed to it.
            Sub(i)->SetParameterizeShape(Rectangle(500));
            auto* span = kvld::NewObject<TCaBluePrintComponent>();
            Sheet->AddChild(span);
            // The polygon ID pairs span i with piece i, and Span(i) looks the component up by the
            // same number.
            span->SetPolygonID(i);
            span->SetParameterizeShape(Rectangle(500));
        }
        // Taken after the sections of 500 are in place, so that only a section replaced later,
        // such as the 700 in the next test, differs from it.
        Reference->Assign(Instance);
    }
    TCaBluePrintComponent* Span(int Index) { return Sheet->FindSpanComponent(Index); }
};

TEST_F(SpanSectionTest, EditedSpanSectionReachesItsSpanComponentOnly)
{
    {
        kvld::TUndoSuspendScope suspended;
        Sub(1)->SetParameterizeShape(Rectangle(700));
    }
    // Piece 1 has 700 against 500 in the copy, so its section goes to span 1 and both the sheet
    // and that span report ICSP. Pieces 0 and 2 match the copy, and their spans stay as they were.
    TCaBreakComponent::SyncSpanSections(Instance, Reference.get());
    EXPECT_TRUE(Sheet->GetICSP());
    EXPECT_EQ(HeightOfShape(*Span(1)), 700);
    EXPECT_TRUE(Span(1)->GetICSP());
    for (int i : {0, 2}) {
        EXPECT_EQ(HeightOfShape(*Span(i)), 500) << i;
        EXPECT_FALSE(Span(i)->GetICSP()) << i;
    }
    // The piece still has its section afterwards, so the span received it without taking it away.
    EXPECT_EQ(HeightOfShape(*Sub(1)), 700);
}

TEST_F(SpanSectionTest, UnchangedSpansLeaveEverythingAlone)
{
    // Each piece compares as 500 against 500, so neither the sheet nor a span may be marked.
    TCaBreakComponent::SyncSpanSections(Instance, Reference.get());
    EXPECT_FALSE(Sheet->GetICSP());
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(Span(i)->GetICSP()) << i;
}

} // namespace
