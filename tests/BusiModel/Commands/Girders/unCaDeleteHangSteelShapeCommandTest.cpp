// Deleting hanging-bar and additional-hoop symbols: picked by click or
// window on the current sheet, confirmed by a right click, deleted with the
// first entry of their kind in the span label.
#include "BusiModel/Commands/Girders/unCaDeleteHangSteelShapeCommand.h"

#include "BusiModel/Commands/Girders/unCaGirderHangSteelDisposeCommand.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"
#include "BusiModel/Geometry/unCaPoint.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "HangSteelScene.h"
#include "Platform/Graphics/kvldBitmap32.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Button = TCaMouseButton;

// Fixture that lets the placement command fill the sheet and then starts the deletion command on
// it. Secondary beams at 3000 and 6000 give span "4" two entries of each kind, "1C16/1C16" and
// "6/6", and the sheet four symbols: bar and hoops at 6000 (indexes 0 and 1), then bar and hoops
// at 3000 (2 and 3). Clicks and windows pick symbols by model coordinates, and a right click
// confirms.
class HangSteelDeletion : public kvld::test::HangSteelScene {
protected:
    // With Floors 2 the beam has a second floor instance with labels of its own.
    explicit HangSteelDeletion(int Floors = 1)
    {
        AddSecondary(3000);
        AddSecondary(6000);
        // The second instance has to exist before the placement runs, as its labels are to receive
        // the same entries.
        if (Floors == 2)
            AddSecondFloorInstance();
        TCaGirderHangSteelDisposeCommand placement;
        placement.SetProject(&FProject());
        // Project and sheets are set by hand and Execute is called directly, so no dialog has to
        // be answered.
        placement.GetSheets() = {&Sheet()};
        placement.Execute();
        // A successful placement reports a message of its own; without this, the tests that count
        // messages would find one too many.
        FMessages.FMessages.clear();
        // The sheet goes to the mediator and the mediator to the command before Start.
        FMediator.SetBluePrint(&Sheet());
        FCommand.SetMediator(&FMediator);
        FCommand.Start();
    }

    TCaImagePoint ImageOf(double X, double Y) { return {Sheet().ModelToImageX(X), Sheet().ModelToImageY(Y)}; }
    // A left press at one model point released at another.
    void Drag(double X1, double Y1, double X2, double Y2)
    {
        // The pixel positions are the same for clicks and windows, 10 and then 20; only the image
        // points tell the two apart, being equal for a click.
        FCommand.MouseDown(Button::Left, 0, 10, 10, ImageOf(X1, Y1));
        FCommand.MouseUp(Button::Left, 0, 20, 20, ImageOf(X2, Y2));
    }
    void Click(double X, double Y) { Drag(X, Y, X, Y); }
    void RightClick(int X, int Y, int UpX, int UpY)
    {
        // The image points stay empty; the tests vary only the pixel positions of press and
        // release, which decide whether the click counts as a confirmation.
        FCommand.MouseDown(Button::Right, 0, X, Y, {});
        FCommand.MouseUp(Button::Right, 0, UpX, UpY, {});
    }
    // The list is fetched anew on each call, so after a deletion an index means the symbol now at
    // that place. at() throws if there is none.
    TCaSteelDigitizerShape& Symbol(int Index) { return *Symbols().at(static_cast<std::size_t>(Index)); }
    // A point of the symbol, in model coordinates.
    std::pair<double, double> PointOf(int Index, int Point)
    {
        const TCaPoint* p = Symbol(Index).GetPointList()->GetPoint(Point);
        return {p->GetX(), p->GetY()};
    }

    void AddSecondFloorInstance()
    {
        auto* beam = dynamic_cast<TCaBluePrintComponent*>(FMainFloor->GetBluePrintComponentObj());
        ASSERT_NE(beam, nullptr);
        // The count is raised first; index 1 is then the second instance, counted from zero.
        beam->SetFloorCount(2);
        FSecondFloor = beam->GetFloorComponent(1);
        ASSERT_NE(FSecondFloor, nullptr);
        GiveFourSpans(*FSecondFloor);
    }

    TCaImageMediator FMediator;
    // Declared after the mediator it points to, so it is destroyed before it.
    TCaDeleteHangSteelShapeCommand FCommand;
    // Stays null with a single floor; SecondSpan may be used only with two.
    TCaComponent* FSecondFloor = nullptr;
};

// Same scene with two floor instances; TEST_F needs a default constructor, so the count is passed
// here.
class HangSteelDeletionOnTwoFloors : public HangSteelDeletion {
protected:
    HangSteelDeletionOnTwoFloors() : HangSteelDeletion(2) {}
    // The span must exist, since the result of the search is dereferenced unchecked.
    TCaGirderLable& SecondSpan(const char* SpanNo) { return *FSecondFloor->GetGirderLableList()->FindBySpanNo(SpanNo); }
};

TEST_F(HangSteelDeletion, TheHintIsTheCommandsOwn)
{
    std::string hint;
    FCommand.GetHint(hint);
    EXPECT_EQ(hint, "鼠标左键点选或框选要删除的吊筋/附加箍筋，右键确认或Esc取消");
}

TEST_F(HangSteelDeletion, ClickingAPickedSymbolAgainDropsIt)
{
    // On the bar's bend, away from the hoop strokes beside the crossing.
    const auto [x, y] = PointOf(0, 2);
    Click(x, y);
    ASSERT_EQ(FCommand.GetPicked(), std::vector<TCaSteelDigitizerShape*>{&Symbol(0)});
    EXPECT_TRUE(Symbol(0).GetSelected());
    Click(x, y);
    EXPECT_TRUE(FCommand.GetPicked().empty());
    EXPECT_FALSE(Symbol(0).GetSelected());
}

TEST_F(HangSteelDeletion, AWindowHoldingOnePointOfASymbolPicksIt)
{
    // The bar's bend at 6000 alone (its ends lie on the first hoop strokes): a
    // corner of the window on it.
    const auto [x, y] = PointOf(0, 2);
    // A window of 10 by 10 that ends exactly on the bend: a point on the edge counts as inside,
    // and one point of the symbol is enough.
    Drag(x - 10, y - 10, x, y);
    EXPECT_EQ(FCommand.GetPicked(), std::vector<TCaSteelDigitizerShape*>{&Symbol(0)});
    // The same window again toggles it off.
    Drag(x - 10, y - 10, x, y);
    EXPECT_TRUE(FCommand.GetPicked().empty());
}

TEST_F(HangSteelDeletion, ConfirmedTheSymbolGoesWithTheFirstEntryOfItsKind)
{
    // Taken before the deletion, because this symbol moves from index 2 to index 1 once symbol 0
    // is gone.
    const TCaSteelDigitizerShape* kept = &Symbol(2);
    const auto [x, y] = PointOf(0, 2);
    Click(x, y);
    // Press at x 5 and release at x 6 differ, so nothing is asked, the pick is kept and the
    // command goes on.
    RightClick(5, 5, 6, 5); // released elsewhere: no confirmation
    EXPECT_TRUE(FMessages.FMessages.empty());
    EXPECT_EQ(FCommand.GetPicked().size(), 1U);
    EXPECT_NE(FCommand.GetState(), 3);

    RightClick(5, 5, 5, 5);
    ASSERT_EQ(FMessages.FMessages.size(), 1U);
    EXPECT_EQ(FMessages.FMessages[0].FText, "是否删除吊筋/附加箍筋？");
    EXPECT_EQ(FMessages.FMessages[0].FKind, kvld::TMessageKind::Confirmation);
    EXPECT_EQ(FCommand.GetState(), 3);
    EXPECT_EQ(Kinds(), (std::vector<std::string>{"附加箍筋", "吊筋", "附加箍筋"}));
    EXPECT_EQ(Symbols()[1], kept);
    // One of two equal entries is gone from "1C16/1C16", and the path left is that of the bar at
    // 3000. The hoop entries keep both parts.
    EXPECT_EQ(Span("4").GetHangingSteel(), "1C16");
    EXPECT_EQ(Span("4").GetHangingSteelShapePaths(), std::vector<std::string>{kept->GetIDPath()});
    EXPECT_EQ(Span("4").GetAdditionalHoopSteel(), "6/6");
    EXPECT_EQ(Span("4").GetBeamWidth(), "300/300") << "the widths stay";
}

TEST_F(HangSteelDeletion, AnAdditionalHoopSymbolTakesItsOwnEntry)
{
    const auto [x, y] = PointOf(1, 0);
    Click(x, y);
    RightClick(5, 5, 5, 5);
    EXPECT_EQ(Kinds(), (std::vector<std::string>{"吊筋", "吊筋", "附加箍筋"}));
    EXPECT_EQ(Span("4").GetAdditionalHoopSteel(), "6");
    // Three symbols remain, so index 2 is now the hoop symbol that was at index 3.
    EXPECT_EQ(Span("4").GetAdditionalSteelShapePaths(), std::vector<std::string>{Symbol(2).GetIDPath()});
    EXPECT_EQ(Span("4").GetHangingSteel(), "1C16/1C16");
}

TEST_F(HangSteelDeletion, RefusedNothingIsDeletedAndThePickIsDropped)
{
    // Makes the question come back as refused. The command still ends in state 3, but the symbols
    // and the label texts stay.
    FMessages.FAnswer = false;
    const auto [x, y] = PointOf(0, 2);
    Click(x, y);
    RightClick(5, 5, 5, 5);
    EXPECT_EQ(Symbols().size(), 4U);
    EXPECT_TRUE(FCommand.GetPicked().empty());
    EXPECT_FALSE(Symbol(0).GetSelected());
    EXPECT_EQ(Span("4").GetHangingSteel(), "1C16/1C16");
    EXPECT_EQ(FCommand.GetState(), 3);
}

TEST_F(HangSteelDeletion, TheDraggedWindowIsShadedAndFramed)
{
    kvld::TBitmap32 buffer(40, 40);
    buffer.Clear(0xFFFFFFFF);
    // The button is held without a release, so Paint sees a window still being dragged from (10,
    // 10) to (30, 30).
    FCommand.MouseDown(Button::Left, 0, 10, 10, {});
    FCommand.Paint(buffer, 30, 30, {});
    EXPECT_EQ(buffer.PixelS(10, 10), 0xFF000000U) << "the frame";
    // Inside the window the white ground must be tinted, neither left white nor painted in the
    // frame's black; (35, 35) lies outside and stays white.
    const kvld::TColor32 inside = buffer.PixelS(20, 20);
    EXPECT_NE(inside, 0xFFFFFFFFU);
    EXPECT_NE(inside, 0xFF000000U);
    EXPECT_EQ(buffer.PixelS(35, 35), 0xFFFFFFFFU);
}

} // namespace

TEST_F(HangSteelDeletionOnTwoFloors, EveryFloorInstanceLosesTheEntryAndTheSymbol)
{
    ASSERT_EQ(SecondSpan("4").GetHangingSteel(), "1C16/1C16");
    ASSERT_EQ(SecondSpan("4").GetHangingSteelShapePaths().size(), 2U);
    // The paths are copied now, since both symbols are gone when the labels are compared with
    // them.
    const std::string hanging = Symbol(0).GetIDPath();
    const std::string hoop = Symbol(1).GetIDPath();
    // The bar on its bend (its ends lie on the first hoop strokes), the hoop on its first point.
    for (const auto& [index, point] : {std::pair{0, 2}, std::pair{1, 0}}) {
        const auto [x, y] = PointOf(index, point);
        Click(x, y);
    }
    // Both picks go with one confirmation: four symbols less two leaves two, and each label keeps
    // one entry and one path per kind.
    RightClick(5, 5, 5, 5);
    ASSERT_EQ(Symbols().size(), 2U);
    for (TCaGirderLable* span : {&Span("4"), &SecondSpan("4")}) {
        EXPECT_EQ(span->GetHangingSteel(), "1C16");
        EXPECT_EQ(span->GetAdditionalHoopSteel(), "6");
        const std::vector<std::string> paths = span->GetHangingSteelShapePaths();
        const std::vector<std::string> hoops = span->GetAdditionalSteelShapePaths();
        EXPECT_EQ(std::count(paths.begin(), paths.end(), hanging), 0);
        EXPECT_EQ(std::count(hoops.begin(), hoops.end(), hoop), 0);
        EXPECT_EQ(paths.size(), 1U);
        EXPECT_EQ(hoops.size(), 1U);
    }
}
