// The sheet's content as a whole: mirrors of everything drawn on it, the hit
// tests of editing, which selected items may move, and the visibility of placed
// shapes and notes.
#include "BusiModel/BluePrint/BluePrintShapeSupport.h"
#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/Shapes/unCaNote.h"
#include "BusiModel/Shapes/unCaShapeDimension.h"
#include "BusiModel/Shapes/unCaShapeGraphicFactory.h"
#include "BusiModel/Shapes/unCaShapeLine.h"
#include "BusiModel/Shapes/ParamSectionSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using kvld::test::AddRectShape;

// A region whose inside is the box of its vertices.
class TBoxRegionGraphic : public TCaShapeDimension {
    KVLD_CLASS(TBoxRegionGraphic, TCaShapeDimension)
public:
    using TCaShapeDimension::TCaShapeDimension;
    const kvld::TShapeGraphicClass* GetGraphicClass() const override
    {
        return kvld::GraphicClassOf<TBoxRegionGraphic>();
    }
    // Ignores the tolerance and counts the edges as inside, so a test can tell exactly which
    // points hit.
    int HitTestInside(double X, double Y, double) override
    {
        double minX = 0, maxX = 0, minY = 0, maxY = 0;
        // Mind the argument order: the x maximum comes before the minimum, while y has the minimum
        // first.
        GetPointList()->GetBounds(maxX, minX, true, minY, maxY);
        return minX <= X && X <= maxX && minY <= Y && Y <= maxY ? 1 : 0;
    }
};

// Gives each test a new project with one sheet. The Add helpers put items into the sheet's lists
// and return borrowed pointers, which stay valid only as long as the project keeps the items.
struct SheetContents : ::testing::Test {
    // The body runs after the members below are built but before any test adds a shape, so the
    // graphic classes are known by then.
    SheetContents() { kvld::RegisterShapeGraphicClasses(); }

    TCaRegionShape* AddRegion(double X1, double Y1, double X2, double Y2)
    {
        auto* region = kvld::NewObject<TCaRegionShape>();
        region->SetOwner(&Sheet->GetRegionShapeList());
        // Two opposite corners are enough, because the hit test looks only at the bounds of the
        // vertices.
        region->GetPointList()->AddXY(nullptr, X1, Y1);
        region->GetPointList()->AddXY(nullptr, X2, Y2);
        region->SetGraphicClass(kvld::GraphicClassOf<TBoxRegionGraphic>());
        Sheet->GetRegionShapeList().Add(region);
        return region;
    }
    // The graphic class decides how the shape behaves: the same TCaAssistantShape may be moved
    // when drawn as a dimension but not when drawn as a line.
    TCaAssistantShape* AddAssistant(const kvld::TShapeGraphicClass* Graphic, double X1, double Y1, double X2,
                                    double Y2)
    {
        auto* shape = kvld::NewObject<TCaAssistantShape>();
        shape->SetOwner(&Sheet->GetAssistantShapeList());
        shape->SetGraphicClass(Graphic);
        shape->GetPointList()->AddXY(nullptr, X1, Y1);
        shape->GetPointList()->AddXY(nullptr, X2, Y2);
        Sheet->GetAssistantShapeList().Add(shape);
        return shape;
    }
    TCaNote* AddNote(double X1, double Y1, double X2, double Y2)
    {
        auto* note = kvld::NewObject<TCaNote>();
        note->SetOwner(&Sheet->GetNoteList());
        note->SetRectFromCorners(X1, Y1, X2, Y2);
        Sheet->GetNoteList().Add(note);
        return note;
    }
    // Returns the lower value first whatever the vertex order, so a mirror that swaps the corners
    // still compares equal.
    static std::pair<double, double> YRange(TCaDrawingShape& Shape)
    {
        double minX = 0, maxX = 0, minY = 0, maxY = 0;
        Shape.GetPointList()->GetBounds(maxX, minX, true, minY, maxY);
        return {minY, maxY};
    }

    // Must stay the first member: the sheet and the component list below are created from it and
    // are plain pointers into it.
    std::unique_ptr<TCaProject> Project = kvld::MakeObject<TCaProject>();
    TCaBluePrint* Sheet = kvld::test::AddFloorSheet(*Project, "1");
    // Components owning sections that placed shapes refer to.
    kvld::test::TPlainList* Components =
        static_cast<kvld::test::TPlainList*>(Project->AdoptList(kvld::NewObject<kvld::test::TPlainList>()));
};

} // namespace

KVLD_DEFINE_CLASS(TBoxRegionGraphic, TCaShapeDimension, nullptr, {})

TEST_F(SheetContents, AWholeSheetMirrorTakesPlacedAssistantAndRegionShapesAndNotes)
{
    TCaDigitizerShape* plan = AddRectShape(*Sheet, "A", 0, 0, 10, 10);
    TCaAssistantShape* assistant = AddAssistant(kvld::GraphicClassOf<TCaShapeLine>(), 0, 20, 10, 30);
    TCaRegionShape* region = AddRegion(0, 40, 10, 45);
    TCaNote* note = AddNote(0, 60, 10, 70);
    // A mirror about y = 50 turns y into 100 - y: the plan's 0 to 10 becomes 90 to 100, and the
    // region's 40 to 45 becomes 55 to 60.
    Sheet->MirrorAllTopBottom(50);
    EXPECT_EQ(YRange(*plan), (std::pair<double, double>{90, 100}));
    EXPECT_EQ(YRange(*assistant), (std::pair<double, double>{70, 80}));
    EXPECT_EQ(YRange(*region), (std::pair<double, double>{55, 60}));
    // Takes the smaller edge, since the mirror may swap top and bottom. The note's 60 to 70
    // becomes 30 to 40.
    EXPECT_FLOAT_EQ(std::min(note->GetRect().Top, note->GetRect().Bottom), 30);
    // The axis x = 5 runs through the middle of the plan shape, so its bounds of 0 to 10 must come
    // out unchanged.
    Sheet->MirrorAllLeftRight(5);
    double minX = 0, maxX = 0, minY = 0, maxY = 0;
    plan->GetPointList()->GetBounds(maxX, minX, true, minY, maxY);
    EXPECT_EQ(minX, 0);
    EXPECT_EQ(maxX, 10);
}

TEST_F(SheetContents, EditingFindsTheCurrentShapeFirstWhileItIsStillHit)
{
    TCaDigitizerShape* under = AddRectShape(*Sheet, "A", 0, 0, 100, 100);
    // The line crosses the rectangle at y = 50, so the point (50, 50) hits both and only the
    // search order decides.
    TCaAssistantShape* over = AddAssistant(kvld::GraphicClassOf<TCaShapeLine>(), 0, 50, 100, 50);
    EXPECT_EQ(Sheet->FindShapeForEdit(50, 50, 1), over) << "assistant shapes before placed ones";
    // The search also makes its find the current shape, which affects the next search.
    EXPECT_EQ(Sheet->GetCurrentShape(), over);
    Sheet->SetCurrentShape(under);
    EXPECT_EQ(Sheet->FindShapeForEdit(50, 50, 1), under) << "the current shape while hit";
    EXPECT_EQ(Sheet->FindShapeForEdit(5000, 5000, 1), nullptr);
    EXPECT_EQ(Sheet->GetCurrentShape(), under) << "a miss leaves the current shape";
}

TEST_F(SheetContents, AnyShapeAtTriesPlacedAssistantAndRegionShapesAndChangesNothing)
{
    TCaRegionShape* region = AddRegion(0, 0, 300, 300);
    TCaAssistantShape* assistant = AddAssistant(kvld::GraphicClassOf<TCaShapeLine>(), 0, 150, 100, 150);
    TCaDigitizerShape* plan = AddRectShape(*Sheet, "A", 0, 0, 100, 100);
    // The region covers all three points, yet it is returned only at (250, 250), where neither the
    // rectangle nor the line is hit.
    EXPECT_EQ(Sheet->FindAnyShapeAt(50, 50, 1), plan);
    EXPECT_EQ(Sheet->FindAnyShapeAt(50, 150, 1), assistant);
    EXPECT_EQ(Sheet->FindAnyShapeAt(250, 250, 1), region);
    // At this point the general search returned the plan shape; this one looks at regions alone.
    EXPECT_EQ(Sheet->FindRegionAt(50, 50, 1), region);
    EXPECT_EQ(Sheet->FindRegionAt(500, 500, 1), nullptr);
    // Unlike the search for editing, none of these calls may leave a current shape behind.
    EXPECT_EQ(Sheet->GetCurrentShape(), nullptr);
}

TEST_F(SheetContents, OnlyNotesDimensionsAndUnlockedAddedShapesMove)
{
    TCaNote* note = AddNote(0, 0, 10, 10);
    TCaAssistantShape* dimension = AddAssistant(kvld::GraphicClassOf<TCaShapeDimension>(), 0, 0, 10, 0);
    TCaAssistantShape* line = AddAssistant(kvld::GraphicClassOf<TCaShapeLine>(), 0, 0, 10, 0);
    TCaDigitizerShape* free = AddRectShape(*Sheet, "A", 0, 0, 10, 10);
    TCaDigitizerShape* locked = AddRectShape(*Sheet, "B", 0, 0, 10, 10);
    locked->SetLocked(true);
    // A shape of a deducted section is not yet added.
    auto* section = Components->AddNew<kvld::test::TPlainList>()->AddNew<kvld::test::TTestSection>();
    // The shape itself carries no such setting here. It reaches this flag through the section's ID
    // path, which is set on it below.
    section->Added = false;
    TCaDigitizerShape* deducted = AddRectShape(*Sheet, "C", 0, 0, 10, 10);
    deducted->SetSectionShapeIdPath(section->GetIDPath());
    // Checks the setup: if the shape counted as added, its entry in the table would not test the
    // deducted case.
    ASSERT_FALSE(deducted->GetIsAdded());
    // A null item is a valid question and is answered with false.
    const std::vector<std::pair<TCaBaseShape*, bool>> cases{{note, true},    {dimension, true}, {line, false},
                                                            {free, true},    {locked, false},   {deducted, false},
                                                            {nullptr, false}};
    for (const auto& [item, movable] : cases)
        EXPECT_EQ(Sheet->IsMovable(item), movable) << (item ? item->ClassName() : "nil");

    // The dimension is left out on purpose: it may move but is not selected, so it must not be
    // collected. The line and the locked shape are the opposite case.
    for (TCaBaseShape* item : std::vector<TCaBaseShape*>{note, line, free, locked})
        item->SetSelected(true);
    std::vector<TCaBaseShape*> moving;
    Sheet->CollectMovableSelected(moving);
    // Placed shapes come before notes, although the note was both created and selected first.
    EXPECT_EQ(moving, (std::vector<TCaBaseShape*>{free, note}));
}

TEST_F(SheetContents, EveryPlacedShapeHearsThatItsDataChanged)
{
    TCaDigitizerShape* a = AddRectShape(*Sheet, "A", 0, 0, 10, 10);
    TCaDigitizerShape* b = AddRectShape(*Sheet, "B", 20, 0, 30, 10);
    for (const auto& rebuild : {false, true}) {
        // Set again in each round, because the round before has cleared the flags.
        for (TCaDigitizerShape* shape : {a, b})
            shape->SetIsCalculated(true);
        // Taken before the call, so that the rebuild round can show the vertices were left alone.
        const int vertices = a->GetPointList()->GetCount();
        if (rebuild)
            Sheet->RebuildShapePoints();
        else
            Sheet->NotifyShapesChanged();
        // The change makes each shape forget its calculation.
        EXPECT_FALSE(a->GetIsCalculated()) << rebuild;
        EXPECT_FALSE(b->GetIsCalculated()) << rebuild;
        // A shape without a section has nothing to rebuild its vertices from.
        EXPECT_EQ(a->GetPointList()->GetCount(), vertices) << rebuild;
    }
}

TEST_F(SheetContents, ASectionedShapeTakesItsVerticesFromItsSectionOnRebuild)
{
    auto* component = Components->AddNew<kvld::test::TSectionComponent>();
    component->Section.Points = {
        {0, 0, false, true}, {100, 0, false, true}, {100, 50, false, true}, {0, 50, false, true}};
    auto* section = component->AddNew<kvld::test::TPlainList>()->AddNew<kvld::test::TTestSection>();
    // Starts as a 10 by 10 square, so the corner checked below can only come from the section's
    // 100 by 50 outline.
    TCaDigitizerShape* shaped = AddRectShape(*Sheet, "A", 0, 0, 10, 10);
    shaped->SetSectionShapeIdPath(section->GetIDPath());
    // Section points are relative to this position: the third one, (100, 50), ends up at (1100,
    // 50).
    shaped->SetInsertPoint(1000, 0);
    shaped->SetIsCalculated(true);
    Sheet->RebuildShapePoints();
    // Stops on a wrong count, as the next line reads the vertex at index 2.
    ASSERT_EQ(shaped->GetPointList()->GetCount(), 4);
    const GPointF corner = shaped->GetPointList()->GetPoint(2)->GetGPointF();
    EXPECT_NEAR(corner.X, 1100, 1e-9);
    EXPECT_NEAR(corner.Y, 50, 1e-9);
    EXPECT_FALSE(shaped->GetIsCalculated());
}

TEST_F(SheetContents, PlacedShapesAndNotesShowAndHideTogether)
{
    // An empty sheet answers false to both questions, which rules out a visible state without any
    // shapes.
    EXPECT_FALSE(Sheet->HasPlanShapes());
    EXPECT_FALSE(Sheet->HasVisiblePlanShapes());
    // Placed shapes drawn as dimensions keep a visibility of their own.
    for (const char* name : {"A", "B"})
        AddRectShape(*Sheet, name, 0, 0, 10, 10)->SetGraphicClass(kvld::GraphicClassOf<TCaShapeDimension>());
    AddNote(0, 0, 10, 10);
    EXPECT_TRUE(Sheet->HasPlanShapes());
    EXPECT_TRUE(Sheet->HasVisiblePlanShapes());
    EXPECT_TRUE(Sheet->HasVisibleNotes());
    // Shapes and notes have separate switches, so each needs its own call.
    Sheet->SetPlanShapesVisible(false);
    Sheet->SetNotesVisible(false);
    // Hiding does not remove anything: the shapes are still there, only none of them is visible.
    EXPECT_TRUE(Sheet->HasPlanShapes());
    EXPECT_FALSE(Sheet->HasVisiblePlanShapes());
    EXPECT_FALSE(Sheet->HasVisibleNotes());
    Sheet->SetPlanShapesVisible(true);
    EXPECT_TRUE(Sheet->HasVisiblePlanShapes());
}
