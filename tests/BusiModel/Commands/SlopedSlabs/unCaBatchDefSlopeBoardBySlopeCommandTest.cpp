// Slabs turned into a pitched roof by edge slopes typed in the edge table.
#include "BusiModel/Commands/SlopedSlabs/unCaBatchDefSlopeBoardBySlopeCommand.h"

#include "BusiModel/Commands/SlopedSlabs/unCaEditSlopeBoardInfoIntf.h"
#include "BusiModel/Params/unCaSectionShape.h"
#include "BusiModel/Params/unCaSectionShapeList.h"
#include "SlopeBoardScene.h"
#include "BusiModel/Commands/RecordedScene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace {

using kvld::test::SlopeBoardScene;
using kvld::test::TSlopeBoardView;

// The table as the form keeps it, without widgets.
class TTableStub : public ICaEditSlopeBoardInfo {
public:
    void SetCallbacks(std::function<void()> Confirmed, std::function<void()> Cancelled,
                      std::function<void()> Changed) override
    {
        // The callbacks are kept and not called here. A test plays the user by calling FConfirmed
        // itself, which runs the command's confirmation synchronously, so the results can be
        // checked on the next line.
        FConfirmed = std::move(Confirmed);
        FCancelled = std::move(Cancelled);
        FChanged = std::move(Changed);
    }
    int GetRowCount() const override { return FRows; }
    void SetRowCount(int Count) override { FRows = Count; }
    std::string GetCell(int Column, int Row) const override
    {
        // A cell that was not written reads as an empty text, and find keeps this const getter
        // from adding an entry to the map.
        const auto found = FCells.find({Column, Row});
        return found == FCells.end() ? std::string() : found->second;
    }
    // Writing a cell does not call FChanged, so a text set by a test counts from the moment the
    // command reads the cell.
    void SetCell(int Column, int Row, const std::string& Text) override { FCells[{Column, Row}] = Text; }
    int GetMode() const override { return FMode; }
    // Sets the current and the kept mode together, so the two getters agree after this call.
    void SetMode(int Mode) override { FMode = FKept = Mode; }
    int GetKeptMode() const override { return FKept; }
    std::string GetFlatRoofElevation() const override { return FFlat; }
    int GetCurrentRow() const override { return FCurrent; }
    bool IsVisible() const override { return FVisible; }
    void ShowAt(int, int) override { FVisible = true; }
    void Hide() override { FVisible = false; }

    std::function<void()> FConfirmed, FCancelled, FChanged;
    std::map<std::pair<int, int>, std::string> FCells;
    // FRows counts the header, row 0, so the edges take rows 1 to FRows - 1: four edges make 5
    // rows.
    int FRows = 1, FMode = 0, FKept = 0, FCurrent = 0;
    // Nothing in the stub sets this; it stays empty, which means no flat roof was asked for,
    // unless a test writes it.
    std::string FFlat;
    bool FVisible = false;
};

// Adds the edge table to the view that answers the dialogs, and keeps hold of the table it hands
// out so that tests can fill it in.
class TRoofView : public TSlopeBoardView {
public:
    std::unique_ptr<ICaEditSlopeBoardInfo> CreateEdgeTable() override
    {
        // The raw pointer is taken before ownership goes to the caller. It can be used only while
        // the caller keeps the table, and a further call points it at the new one.
        auto table = std::make_unique<TTableStub>();
        Table = table.get();
        return table;
    }
    // Null until a table has been created, so a test that may not get that far must check it
    // first.
    TTableStub* Table = nullptr;
};

// Runs the command against the table stub: Confirm opens the table, the test edits its cells and
// calls FConfirmed, and SlabsBut then collects the faces made.
class BatchDefSlopeBoardBySlopeCommand : public SlopeBoardScene {
protected:
    BatchDefSlopeBoardBySlopeCommand()
    {
        // The base constructor has already given the mediator its plain view, so the mediator has
        // to be told again. FSlopeView must be replaced too, because Start passes that member to
        // the command; with only one of them changed the two would work on different views.
        FSlopeView = FRoofView;
        FMediator.SetImageForm(FSlopeView);
    }

    // The slabs clicked, the selection confirmed; the table then open.
    TCaBatchDefSlopeBoardBySlopeCommand& Confirm(const std::vector<GPointF>& Clicks)
    {
        // With an empty list only the right click is sent, which ends the command instead of
        // opening the table.
        auto& command = Start<TCaBatchDefSlopeBoardBySlopeCommand>();
        for (const GPointF& click : Clicks)
            Click(command, click.X, click.Y);
        RightClick(command);
        return command;
    }
    // Needs a table: call it only after a confirmation that got as far as creating one.
    TTableStub& Table() { return *FRoofView->Table; }
    void SetColumn(int Column, const std::string& Text)
    {
        // Starts at 1 to leave the header row alone.
        for (int row = 1; row < Table().GetRowCount(); ++row)
            Table().SetCell(Column, row, Text);
    }
    // The sheet's slabs other than those given.
    std::vector<TCaDigitizerShape*> SlabsBut(const std::vector<TCaDigitizerShape*>& Kept) const
    {
        // Openings are left out by their cleared added flag. With an empty Kept list the result is
        // each counting slab still on the sheet, so it also shows whether the original went away.
        std::vector<TCaDigitizerShape*> made;
        for (TCaDigitizerShape* slab : Slabs())
            if (slab->GetIsAdded() && std::find(Kept.begin(), Kept.end(), slab) == Kept.end())
                made.push_back(slab);
        return made;
    }
    static std::vector<std::size_t> VertexCounts(const std::vector<TCaDigitizerShape*>& Slabs)
    {
        std::vector<std::size_t> counts;
        for (TCaDigitizerShape* slab : Slabs)
            counts.push_back(static_cast<std::size_t>(slab->GetPointCount()));
        // Sorted so that a comparison does not depend on the order in which the faces were made.
        std::sort(counts.begin(), counts.end());
        return counts;
    }
    // The height of the slab's vertex at the plan point, or NaN.
    static double HeightAt(TCaDigitizerShape* Slab, double X, double Y)
    {
        TCaPointList* points = Slab->GetPointList();
        for (int i = 0; i < points->GetCount(); ++i)
            if (std::fabs(points->GetPoint(i)->GetX() - X) < 1e-6 && std::fabs(points->GetPoint(i)->GetY() - Y) < 1e-6)
                return points->GetPoint(i)->GetZ();
        return std::nan("");
    }

    // An opening of the slab: a further section and shape that do not count.
    TCaDigitizerShape* Opening(TCaDigitizerShape* Slab, double X0, double Y0, double X1, double Y1)
    {
        TCaBluePrintComponent* component = FMediator.GetComponentOfShape(Slab);
        TCaSectionShape* section = FMediator.CreateSectionShape(component);
        TCaDigitizerShape* hole = FMediator.CreateShapeForDigitizerType(FSheet, component->GetDigitizerType());
        // The cleared flag on section and shape is what makes this an opening. SlabsBut skips the
        // shape by it and OpeningsOf finds it by it.
        section->SetIsAdded(false);
        hole->SetIsAdded(false);
        FMediator.LinkSectionToShape(section, hole);
        for (const GPointF& corner : std::vector<GPointF>{{X0, Y0}, {X1, Y0}, {X1, Y1}, {X0, Y1}})
            hole->AddPoint(&TCaDigitizerPoint::StaticClassInfo(), corner.X, corner.Y);
        hole->SetSelected(false);
        return hole;
    }
    // The not-counting shapes of the slab's component.
    std::vector<TCaDigitizerShape*> OpeningsOf(TCaDigitizerShape* Slab)
    {
        std::vector<TCaDigitizerShape*> openings;
        TCaSectionShapeList* sections = FMediator.GetComponentOfShape(Slab)->GetSectionShapeList();
        for (int i = 0; i < sections->GetCount(); ++i)
            if (auto* shape = dynamic_cast<TCaDigitizerShape*>(sections->Items(i)->GetDigitizerShape());
                shape && !shape->GetIsAdded())
                openings.push_back(shape);
        return openings;
    }

    // Holds the same object as FSlopeView, under the type that has the Table member.
    std::shared_ptr<TRoofView> FRoofView = std::make_shared<TRoofView>();
};

TEST_F(BatchDefSlopeBoardBySlopeCommand, OneRectangleBecomesFourRoofFacesAndLeavesTheSheet)
{
    TCaDigitizerShape* slab = Rectangle(0, 0, 10000, 6000);
    auto& command = Start<TCaBatchDefSlopeBoardBySlopeCommand>();
    std::string hint;
    command.GetHint(hint);
    EXPECT_EQ(hint, "鼠标左键点选/框选图元,右键或ESC退出!");
    Click(command, 5000, 3000);
    command.GetHint(hint);
    EXPECT_EQ(hint, "鼠标左键点选/框选图元,右键确认或ESC退出!");
    RightClick(command);
    ASSERT_TRUE(command.IsConfirming());
    command.GetHint(hint);
    EXPECT_EQ(hint, "");
    ASSERT_TRUE(FRoofView->Table);
    EXPECT_TRUE(Table().IsVisible());
    // One header row and four edges. The columns checked below are 0 the edge's name, 1 its slope,
    // 2 its overhang in mm and 3 its elevation in m, prefilled from the slab's top elevation.
    ASSERT_EQ(Table().GetRowCount(), 5);
    EXPECT_EQ(Table().GetCell(0, 1), "边线1");
    EXPECT_EQ(Table().GetCell(1, 4), "1");
    EXPECT_EQ(Table().GetCell(2, 4), "0");
    EXPECT_EQ(Table().GetCell(3, 2), "3");

    Table().FConfirmed();
    EXPECT_FALSE(command.IsConfirming());
    EXPECT_TRUE(command.GetSelection().empty());
    const std::vector<TCaDigitizerShape*> faces = SlabsBut({});
    // The old pointer is only compared, not followed, as the slab has left the sheet by now.
    EXPECT_EQ(std::find(faces.begin(), faces.end(), slab), faces.end());
    // The short sides give triangles and the long sides trapezoids.
    EXPECT_EQ(VertexCounts(faces), (std::vector<std::size_t>{3, 3, 4, 4}));
    for (TCaDigitizerShape* face : faces) {
        const TCaSlopeBoardData& slope = *face->GetSlopeBoardData();
        EXPECT_TRUE(slope.DA);
        EXPECT_FALSE(slope.CD);
        EXPECT_FALSE(face->GetSelected());
        // Eaves at the top elevation, the ridge from (3000, 3000) to (7000,
        // 3000) 3000 above them.
        TCaPointList* points = face->GetPointList();
        for (int i = 0; i < points->GetCount(); ++i) {
            const TCaPoint& point = *points->GetPoint(i);
            // A vertex on the slab's outline is an eave. The others must be ridge ends: the two
            // long faces meet halfway, 3000 in from each side, and slope 1 lifts them by 3000,
            // from 3000 to 6000.
            const bool eave = point.GetY() == 0 || point.GetY() == 6000 || point.GetX() == 0 || point.GetX() == 10000;
            EXPECT_NEAR(point.GetZ(), eave ? 3000 : 6000, 1e-6) << point.GetX() << "," << point.GetY();
            if (!eave) {
                EXPECT_TRUE(point.GetY() == 3000 && (point.GetX() == 3000 || point.GetX() == 7000));
            }
        }
    }
}

TEST_F(BatchDefSlopeBoardBySlopeCommand, RightClickWithNothingSelectedEndsTheCommand)
{
    Rectangle(0, 0, 10000, 6000);
    auto& command = Confirm({});
    EXPECT_EQ(command.GetState(), 3);
    // The pointer is tested first because Table() would dereference null if no table was created.
    EXPECT_FALSE(FRoofView->Table && Table().IsVisible());
}

TEST_F(BatchDefSlopeBoardBySlopeCommand, AClockwiseOutlineIsReversedSoTheEdgesRunCounterClockwise)
{
    TCaDigitizerShape* slab = Slab({{0, 0}, {0, 6000}, {10000, 6000}, {10000, 0}});
    auto& command = Confirm({{5000, 3000}});
    // Has to stop the test on failure, since the orientation check below reads exactly four
    // points.
    ASSERT_EQ(command.GetRoofOutline().size(), 4u);
    std::vector<GPointF> plan;
    for (const kvld::TPoint3D& point : command.GetRoofOutline())
        plan.push_back({point.X, point.Y});
    EXPECT_TRUE(IsPolygonCounterClockwise(plan.data(), 4));
    // Reversing the list puts its last corner, (10000, 0), at the front, so edge 1 is now the
    // right side and no longer starts at (0, 0).
    EXPECT_EQ(command.GetRoofOutline().front().X, 10000);
    Table().FConfirmed();
    EXPECT_EQ(VertexCounts(SlabsBut({slab})), (std::vector<std::size_t>{3, 3, 4, 4}));
}

TEST_F(BatchDefSlopeBoardBySlopeCommand, TwoSlabsSharingAnEdgeMakeOneRoof)
{
    // Together the two cover the 10000 x 6000 rectangle of the first test, so the roof must reach
    // the same height.
    Rectangle(0, 0, 5000, 6000);
    Rectangle(5000, 0, 10000, 6000);
    auto& command = Confirm({{2500, 3000}, {7500, 3000}});
    ASSERT_TRUE(Table().IsVisible());
    // Rows and faces are both tied to the outline's length and not to a fixed number, so the test
    // leaves open whether the ends of the shared edge stay as vertices.
    EXPECT_EQ(Table().GetRowCount(), static_cast<int>(command.GetRoofOutline().size()) + 1);
    for (const kvld::TPoint3D& point : command.GetRoofOutline())
        EXPECT_EQ(point.Z, 3000);
    // An empty slope cell counts as slope 1.
    Table().SetCell(1, 2, "");
    Table().FConfirmed();
    const std::vector<TCaDigitizerShape*> faces = SlabsBut({});
    EXPECT_EQ(faces.size(), command.GetRoofOutline().size());
    double highest = 0;
    for (TCaDigitizerShape* face : faces)
        for (int i = 0; i < face->GetPointCount(); ++i)
            highest = std::max(highest, face->GetPointList()->GetPoint(i)->GetZ());
    // Half the width of 6000 at slope 1 on top of 3000 gives 6000.
    EXPECT_NEAR(highest, 6000, 1e-6);
}

TEST_F(BatchDefSlopeBoardBySlopeCommand, SlabsThatDoNotMakeOneRoofAreRefused)
{
    const struct {
        const char* Case;
        // Two opposite corners of the second slab; the first is always 5000 x 6000 from the
        // origin. "apart" leaves a gap of 1000 between x = 5000 and x = 6000.
        GPointF Second[2];
        bool OtherTop;
    } cases[] = {
        {"touching only at a corner", {{5000, 6000}, {10000, 12000}}, false},
        {"apart", {{6000, 0}, {10000, 6000}}, false},
        {"another top elevation", {{5000, 0}, {10000, 6000}}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Case);
        TCaDigitizerShape* first = Rectangle(0, 0, 5000, 6000);
        TCaDigitizerShape* second = Rectangle(c.Second[0].X, c.Second[0].Y, c.Second[1].X, c.Second[1].Y);
        if (c.OtherTop) {
            TCaCompParamList* params = FMediator.GetComponentOfShape(second)->GetFloorComponent(0)->GetParamList();
            // Rectangle has already calculated the parameters with 3, so the new expression needs
            // another calculation before the command reads it.
            params->FindParamByCode("顶标高")->SetParamExpr("4");
            params->CalculateParamList();
        }
        // Each case must bring its own message; one left from the case before would spoil the
        // comparison.
        FMessages.FMessages.clear();
        // The second click goes to the middle of the second slab, for example (7500, 9000) in the
        // corner case.
        auto& command = Confirm({{2500, 3000}, {(c.Second[0].X + c.Second[1].X) / 2, (c.Second[0].Y + c.Second[1].Y) / 2}});
        EXPECT_EQ(MessageTexts(),
                  std::vector<std::string>{"此功能只能对同属性、相接且在同一个平面内的图元进行操作，请重新选择!"});
        EXPECT_FALSE(command.IsConfirming());
        EXPECT_TRUE(command.GetSelection().empty());
        EXPECT_FALSE(first->GetSelected());
        EXPECT_FALSE(second->GetSelected());
        // A refusal leaves both slabs on the sheet. They are removed so that the next case's
        // clicks do not meet slabs from this one.
        FSheet->RemoveShape(first);
        FSheet->RemoveShape(second);
    }
}

TEST_F(BatchDefSlopeBoardBySlopeCommand, EdgeElevationsRaiseOrDropTheirFaces)
{
    TCaDigitizerShape* slab = Rectangle(0, 0, 10000, 6000);
    auto& command = Confirm({{5000, 3000}});
    // Edge 1 (y = 0) at the top elevation stays, edge 2 (x = 10000) raised by
    // 1 m, edge 3 (y = 6000) empty, dropped by the top elevation.
    Table().SetCell(3, 2, "4");
    Table().SetCell(3, 3, "");
    Table().FConfirmed();
    (void)command;
    std::vector<double> eaves;
    for (TCaDigitizerShape* face : SlabsBut({slab}))
        eaves.push_back(face->GetPointList()->GetPoint(0)->GetZ());
    std::sort(eaves.begin(), eaves.end());
    // In order: edge 3 with 3000 - 3000, edges 1 and 4 unchanged, edge 2 at 4 m. Comparing whole
    // vectors also checks that there are four faces.
    EXPECT_EQ(eaves, (std::vector<double>{0, 3000, 3000, 4000}));
}

TEST_F(BatchDefSlopeBoardBySlopeCommand, OverhangsMoveTheEaveOrAreRefusedPerEdge)
{
    TCaDigitizerShape* slab = Rectangle(0, 0, 10000, 6000);
    // A neighbour below edge 1 leaves 300 mm.
    TCaDigitizerShape* neighbour = Rectangle(0, -3000, 10000, -300);
    auto& command = Confirm({{5000, 3000}});
    SetColumn(1, "0.5");
    // Edge 1 reaches into the neighbour, edge 2 moves 500 out, edge 3 moves in
    // farther than its hips reach.
    Table().SetCell(2, 1, "500");
    // Edge 2 is accepted although its strip widens down to y = -500: it lies at x = 10000 and
    // beyond, where the neighbour ends.
    Table().SetCell(2, 2, "500");
    // The ridge is 3000 in from edge 3, so moving in by 5000 would pass it.
    Table().SetCell(2, 3, "-5000");
    FMessages.FMessages.clear();
    Table().FConfirmed();
    (void)command;
    // A refused edge brings its own message and does not stop the others: edge 2 still moves, as
    // checked below.
    EXPECT_EQ(MessageTexts(), (std::vector<std::string>{"边线1挑出与其它板重叠!", "边线3的挑出宽度设置非法!"}));
    bool moved = false;
    // The neighbour was not selected and stays on the sheet, so it has to be left out by name.
    for (TCaDigitizerShape* face : SlabsBut({slab, neighbour})) {
        const TCaPoint& eave = *face->GetPointList()->GetPoint(0);
        if (eave.GetX() > 10000) {
            moved = true;
            // Out by 500 along the hip at 45 degrees in plan, 250 lower.
            EXPECT_NEAR(eave.GetX(), 10500, 1e-6);
            EXPECT_NEAR(eave.GetY(), -500, 1e-6);
            EXPECT_NEAR(eave.GetZ(), 2750, 1e-6);
        }
        EXPECT_GE(eave.GetY(), -500);
    }
    // Without this the test would pass if no face reached beyond x = 10000, as the checks in the
    // branch would then not run.
    EXPECT_TRUE(moved);
}

TEST_F(BatchDefSlopeBoardBySlopeCommand, AnOpeningInsideAFaceStaysAnOpeningOneAcrossAFaceBorderCutsTheFaces)
{
    TCaDigitizerShape* slab = Rectangle(0, 0, 10000, 6000);
    // Inside the left triangle, and across the ridge.
    Opening(slab, 500, 2500, 1500, 3500);
    // The ridge runs along y = 3000 from x = 3000 to x = 7000, so this opening takes a piece out
    // of both long faces.
    Opening(slab, 4000, 2500, 5000, 3500);
    // Clicks beside both openings, on the slab itself.
    Confirm({{8000, 1000}});
    Table().FConfirmed();
    const std::vector<TCaDigitizerShape*> faces = SlabsBut({slab});
    // The notch adds four vertices to each trapezoid, 4 + 4 = 8. The triangles keep 3, as the
    // opening inside one of them stays a shape of its own.
    EXPECT_EQ(VertexCounts(faces), (std::vector<std::size_t>{3, 3, 8, 8}));
    int withOpening = 0;
    for (TCaDigitizerShape* face : faces) {
        const std::vector<TCaDigitizerShape*> openings = OpeningsOf(face);
        if (openings.empty())
            continue;
        ++withOpening;
        EXPECT_EQ(face->GetPointCount(), 3);
        ASSERT_EQ(openings.size(), 1u);
        EXPECT_EQ(openings.front()->GetPointCount(), 4);
    }
    EXPECT_EQ(withOpening, 1);
}

TEST_F(BatchDefSlopeBoardBySlopeCommand, AFlatRoofElevationCutsTheFacesAndAddsAFlatTop)
{
    const struct {
        const char* Flat;
        std::vector<std::size_t> Counts;
    } cases[] = {
        // 1.5 m above the eaves: the faces end at the crossings on the hips,
        // the flat top joins them.
        {"4.5", {4, 4, 4, 4, 4}},
        // The top elevation itself, and above the ridge: nothing changes.
        {"3", {3, 3, 4, 4}},
        {"7", {3, 3, 4, 4}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Flat);
        TCaDigitizerShape* slab = Rectangle(0, 0, 10000, 6000);
        Confirm({{5000, 3000}});
        // Set after Confirm, because the table does not exist before it.
        Table().FFlat = c.Flat;
        Table().FConfirmed();
        const std::vector<TCaDigitizerShape*> faces = SlabsBut({});
        // At 4.5 the cut lies 1500 above the eaves and, at slope 1, 1500 inside them: four faces
        // of four vertices and a top from (1500, 1500) to (8500, 4500).
        EXPECT_EQ(VertexCounts(faces), c.Counts);
        for (TCaDigitizerShape* face : faces) {
            for (int i = 0; i < face->GetPointCount(); ++i)
                EXPECT_LE(face->GetPointList()->GetPoint(i)->GetZ(), std::string(c.Flat) == "4.5" ? 4500 + 1e-6 : 6000 + 1e-6);
            // Clears the sheet for the next case; the slab itself has already been replaced by
            // these faces.
            FSheet->RemoveShape(face);
        }
        (void)slab;
    }
}

TEST_F(BatchDefSlopeBoardBySlopeCommand, AWindowSelectsTheSlabWithoutItsOpenings)
{
    TCaDigitizerShape* slab = Rectangle(0, 0, 10000, 6000);
    Opening(slab, 500, 2500, 1500, 3500);
    auto& command = Start<TCaBatchDefSlopeBoardBySlopeCommand>();
    // The drag starts outside the slab and encloses it with its opening, so the opening is left
    // out for what it is and not for where it lies.
    command.MouseDown(TCaMouseButton::Left, 8, 0, 0, ImageOf(-100, -100));
    command.MouseUp(TCaMouseButton::Left, 8, 0, 0, ImageOf(10100, 6100));
    EXPECT_EQ(command.GetSelection(), std::vector<TCaDigitizerShape*>{slab});
}

// The roof's step takes the slab it replaces off the sheet; undo gives back
// the slab with its section, redo the faces.
class RecordedBatchDefSlopeBoardBySlope : public kvld::test::TRecorded<BatchDefSlopeBoardBySlopeCommand> {};

TEST_P(RecordedBatchDefSlopeBoardBySlope, TheRoofIsOneStepThatUndoes)
{
    // Drawn before the recorded part, so the undo must stop at the slab and not take it away as
    // well.
    Rectangle(0, 0, 10000, 6000);
    ExpectOneStepThatUndoes([&] {
        Confirm({{5000, 3000}});
        Table().FConfirmed();
        // Putting the command down belongs to the recorded part, so it must not add a second step.
        FMediator.SetCurrentCommand(nullptr);
        EXPECT_EQ(SlabsBut({}).size(), 4u);
    });
}

// A TEST_P body does not run until its suite is instantiated; this does so for the undo backends.
KVLD_INSTANTIATE_FOR_UNDO_BACKENDS(RecordedBatchDefSlopeBoardBySlope);

} // namespace
