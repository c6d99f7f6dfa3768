// Slabs from all beams of a sheet and from beams picked by clicks and
// rectangles.
#include "BusiModel/Commands/Slabs/unCaAutoGenBoardByGirdersCommand.h"

#include "BusiModel/AxisNet/unCaAxisNetListLink.h"
#include "Platform/Graphics/kvldBitmap32.h"
#include "BusiModel/Commands/SlabCommandScene.h"

#include <gtest/gtest.h>

namespace {

using kvld::test::SlabCommandScene;

class AutoGenBoardByGirders : public SlabCommandScene {
protected:
    // The dialog is registered through a free function and would outlive the test. The callback
    // set in one test refers to that test's local variables, so it must not stay registered after
    // them.
    ~AutoGenBoardByGirders() override { kvld::SetChooseSheetDialog(nullptr); }
    // Sends both the press and the release, so it serves a command that acts on either of them.
    void RightClick(TCaBaseCommand& Command)
    {
        Command.MouseDown(TCaMouseButton::Right, 16, 5, 5, {});
        Command.MouseUp(TCaMouseButton::Right, 16, 5, 5, {});
    }
    // A press at the first model point released at the second.
    void Drag(TCaBaseCommand& Command, double X1, double Y1, double X2, double Y2)
    {
        Command.MouseDown(TCaMouseButton::Left, 8, 0, 0, ImageOf(X1, Y1));
        Command.MouseUp(TCaMouseButton::Left, 8, 0, 0, ImageOf(X2, Y2));
    }
};

TEST_F(AutoGenBoardByGirders, ARightClickTakesEveryBeamOfTheSheetAfterAsking)
{
    Define("板", "现浇板", DtArea);
    Bay();
    // A beam that runs on from the corner of the bay and closes nothing. It is taken with the
    // others, yet the result is still one slab.
    Beam({{6000, 0}, {12000, 0}});
    auto& command = StartOnMediator<TCaAutoGenBoardByAllGridCenterLineCommand>();
    EXPECT_EQ(command.GetCategory(), "梁");
    std::string hint;
    command.GetHint(hint);
    EXPECT_EQ(hint, "右键自动按照所有梁的中心线生成板;按ESC键退出当前操作");
    RightClick(command);
    EXPECT_EQ(MessageTexts().front(), "是否按全部梁生成板？");
    EXPECT_EQ(Slabs().size(), 1u);
    EXPECT_EQ(command.GetState(), 3);
    EXPECT_EQ(FMediator.GetCurrentCommand(), nullptr);
}

TEST_F(AutoGenBoardByGirders, DecliningOrASheetWithoutAxisNetEndsTheCommandWithoutSlabs)
{
    Define("板", "现浇板", DtArea);
    Bay();
    // Makes the scene answer the question with no.
    FMessages.FAnswer = false;
    auto& declined = StartOnMediator<TCaAutoGenBoardByAllGridCenterLineCommand>();
    RightClick(declined);
    EXPECT_TRUE(Slabs().empty());
    EXPECT_EQ(declined.GetState(), 3);

    // The answer is yes again, so in the second half only the missing axis net can keep the slabs
    // away.
    FMessages.FAnswer = true;
    dynamic_cast<TCaAxisNetListLink*>(FSheet->GetAxisNetListLink())->SetHasAxisNet(false);
    auto& command = StartOnMediator<TCaAutoGenBoardByAllGridCenterLineCommand>();
    RightClick(command);
    EXPECT_EQ(MessageTexts().back(), "您好,本图纸还未布置轴网;请先布置图纸轴网,才能绘制构件！");
    EXPECT_TRUE(Slabs().empty());
    EXPECT_EQ(command.GetState(), 3);
}

TEST_F(AutoGenBoardByGirders, TwoSheetsWithBeamsOnTheFloorAreChosenBetween)
{
    Define("板", "现浇板", DtArea);
    TCaBluePrint* other = kvld::test::AddFloorSheet(*FProject, "1");
    other->SetName("二");
    Bay();
    // Placed on the second sheet, so that both sheets of the floor hold beams and there is
    // something to choose.
    Beam({{0, 0}, {6000, 0}}, "框架梁", "梁", other);
    std::vector<std::string> offered;
    std::string answer = "二";
    // Both locals are captured by reference: changing answer later changes the next reply without
    // registering the dialog again.
    kvld::SetChooseSheetDialog([&](const std::vector<TCaBluePrint*>& Sheets) {
        for (TCaBluePrint* sheet : Sheets)
            offered.push_back(sheet->GetName());
        return answer;
    });
    auto& command = StartOnMediator<TCaAutoGenBoardByAllGridCenterLineCommand>();
    EXPECT_EQ(command.ChooseSheet({FSheet, other}), other);
    // Compared before the next call of ChooseSheet, since a further question would append its
    // sheets to the same list.
    EXPECT_EQ(offered, (std::vector<std::string>{"1", "二"}));
    // An empty name stands for a cancelled choice. It stays empty to the end of the test, so the
    // right click below is cancelled too.
    answer.clear();
    EXPECT_EQ(command.ChooseSheet({FSheet, other}), nullptr) << "cancelled";
    // The answer is still empty here, so getting the sheet back shows that a single sheet does not
    // depend on the dialog's reply.
    EXPECT_EQ(command.ChooseSheet({FSheet}), FSheet) << "one sheet needs no choice";

    // Cancelling the choice collects nothing: no ring is found.
    RightClick(command);
    EXPECT_TRUE(Slabs().empty());
    EXPECT_EQ(MessageTexts().back(), "您所选中的构件无法构成环形区域故无法生成板。");
}

TEST_F(AutoGenBoardByGirders, TheSlabKindDecidesWhichBeamsMayBePicked)
{
    struct TCase {
        const char* FSlab;
        const char* FCategory;
        std::vector<std::string> FAccepted;
    };
    // The third kind keeps a beam category but accepts no sub class at all, so its expected list
    // is empty.
    for (const TCase& c : {TCase{"现浇板", "梁", {"框架梁", "非框架梁", "屋面框架梁"}},
                           TCase{"筏板", "基础梁", {"基础梁"}}, TCase{"楼梯", "基础梁", {}}}) {
        Define("板", c.FSlab, DtArea);
        auto& command = StartOnMediator<TCaAutoGenBoardByMultiSelectGirdersCommand>();
        EXPECT_EQ(command.GetSlabKind(), c.FSlab);
        EXPECT_EQ(command.GetCategory(), c.FCategory) << c.FSlab;
        EXPECT_EQ(command.GetAcceptedSubClasses(), c.FAccepted) << c.FSlab;
    }
}

TEST_F(AutoGenBoardByGirders, RectanglesAndClicksTogglePicksAndARightClickGeneratesAndGoesOn)
{
    Define("板", "现浇板", DtArea);
    std::vector<TCaDigitizerShape*> bay = Bay();
    // Lies at Y 6000, inside the rectangle dragged below, which reaches to 6500. Its kind alone
    // keeps it out of the picks.
    Beam({{0, 6000}, {6000, 6000}}, "基础梁", "基础工程");
    auto& command = StartOnMediator<TCaAutoGenBoardByMultiSelectGirdersCommand>();
    Drag(command, -500, -500, 6500, 6500);
    EXPECT_EQ(command.GetPicks().size(), 4u) << "the foundation beam is no beam of a slab";
    EXPECT_TRUE(bay[0]->GetSelected());
    std::string hint;
    command.GetHint(hint);
    EXPECT_EQ(hint, "点选或框选闭合的梁，右键自动生成现浇板，Esc退出当前操作");

    // Covers X 5950 to 6500 and Y 1000 to 3000, which is only a part of the right beam. Touching a
    // beam is enough, and since this one was already picked it is dropped: 4 picks become 3.
    Drag(command, 5950, 1000, 6500, 3000); // over the right beam only
    EXPECT_EQ(command.GetPicks().size(), 3u);
    EXPECT_FALSE(bay[1]->GetSelected());
    Drag(command, 3000, 0, 3000, 0); // a click on the bottom beam
    EXPECT_EQ(command.GetPicks().size(), 2u);
    // Clicking the bottom beam again and then the right beam puts both back, taking the count from
    // 2 to 4. The ring is complete only with all four.
    Drag(command, 3000, 0, 3000, 0);
    Drag(command, 6000, 2000, 6000, 2000);
    ASSERT_EQ(command.GetPicks().size(), 4u);

    RightClick(command);
    EXPECT_EQ(Slabs().size(), 1u);
    EXPECT_TRUE(command.GetPicks().empty());
    EXPECT_EQ(FMediator.GetCurrentCommand(), &command) << "the command stays for the next slab";
    EXPECT_EQ(FMediator.GetDrawMode(), 13);

    // The generation emptied the picks, which turns the same right click into the one that ends
    // the command.
    RightClick(command); // nothing picked: the command ends
    EXPECT_EQ(FMediator.GetCurrentCommand(), nullptr);
    EXPECT_EQ(command.GetState(), 3);
}

TEST_F(AutoGenBoardByGirders, ADraggedRectangleIsShownUpToTheMouseOnlyWhileTheButtonIsHeld)
{
    Define("板", "现浇板", DtArea);
    auto& command = StartOnMediator<TCaAutoGenBoardByMultiSelectGirdersCommand>();
    // Paints on a fresh white bitmap each time with the mouse at (20, 30), so nothing of an
    // earlier band can remain in a later picture.
    const auto paint = [&] {
        kvld::TBitmap32 bitmap(100, 100);
        bitmap.FillRectS(0, 0, 100, 100, 0xFFFFFFFF);
        command.Paint(bitmap, 20, 30, {});
        return bitmap;
    };
    // Pressed at (60, 70) with the mouse up and to the left at (20, 30), so the band covers X 20
    // to 60 and Y 30 to 70. The pixels at X 20, 40 and 80 are then on its edge, inside it and
    // outside it.
    command.MouseDown(TCaMouseButton::Left, 8, 60, 70, {60, 70});
    EXPECT_TRUE(command.GetDragging());
    kvld::TBitmap32 band = paint();
    EXPECT_EQ(band.PixelS(20, 50), 0xFF000000u) << "the black frame at the mouse side";
    EXPECT_EQ(band.PixelS(40, 50), 0x807F7F7Fu) << "filled translucent grey";
    EXPECT_EQ(band.PixelS(80, 50), 0xFFFFFFFFu);

    command.MouseUp(TCaMouseButton::Left, 8, 20, 30, {20, 30});
    // The pixel that was grey during the drag is white again, though the mouse is painted at the
    // same place.
    EXPECT_EQ(paint().PixelS(40, 50), 0xFFFFFFFFu);
}

TEST_F(AutoGenBoardByGirders, TheCommandsStartByNameAsRegisteredClasses)
{
    // The cast gives null both for a name the list does not know and for a class that is no
    // drawing command, so one check covers both.
    for (std::string_view name : {"TCaAutoGenBoardCommand", "TCaAutoGenBoardByAllGridCenterLineCommand",
                                  "TCaAutoGenBoardByMultiSelectGirdersCommand"})
        EXPECT_NE(dynamic_cast<TCaBaseDrawShapeCommand*>(GetCommandList().GetCommand(name)), nullptr) << name;
}

} // namespace
