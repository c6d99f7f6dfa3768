// The work-region dialog's logic with the work-region command bound: the
// checks of name and floors and what its buttons do to the run.
#include "Forms/BoardDialogs/kvldWorkspaceParam.h"

#include "BusiModel/BluePrint/unCaBluePrintList.h"
#include "BusiModel/Commands/PlanView/WorkspaceScene.h"
#include "BusiModel/Project/unCaBuildingFloor.h"
#include "BusiModel/Project/unCaCommFloorMediator.h"
#include "BusiModel/Project/unCaProject.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Runs the dialog's logic against a started work-region command. The tests frame regions with
// simulated drags and press the dialog's buttons by calling their handlers.
class WorkspaceParam : public kvld::test::WorkspaceScene {
protected:
    WorkspaceParam()
    {
        FProject.CreateDefaultFloors();
        TCaBuildingFloorList& storeys = *FProject.GetBuildingFloorList();
        // With the default floors these give the limits used below: 5, from "3-5", is the top
        // floor, and there is no B1.
        for (const char* floorNo : {"2", "3-5"}) {
            auto storey = kvld::MakeObject<TCaBuildingFloor>();
            storey->SetOwner(&storeys);
            storey->SetFloorNo(floorNo);
            storey->SetHeight(3000);
            storeys.Add(storey.release());
        }
        TCaCommFloorMediator::SyncFloors(&FProject);
        // Runs after the storeys are complete and synchronised, because it works on the project's
        // floors as they stand at this moment.
        FProject.RebuildInterFloors();
        // The dialog is registered before Start, so the run finds it from its first step on.
        kvld::SetWorkspaceParamDialog(&FParam);
        kvld::test::AddCadText(FDrawing, 100, 800, 10, "一层梁平面图");
        ShowDrawing();
        FCommand.Start();
    }

    // A region framed, named and given floors as the user types them.
    void Frame(const char* Name, const char* Floor)
    {
        // The drag comes first because framing a region opens the dialog and proposes a name.
        // Texts set before it would be overwritten by the proposal.
        Drag(50, 100, 450, 400);
        FParam.SetNameText(Name);
        FParam.SetFloorText(Floor);
    }
    int SheetCount() const { return FProject.GetBluePrintList()->GetCount(); }

    kvld::TWorkspaceParam FParam;
};

TEST_F(WorkspaceParam, TheChecksInTheirOrder)
{
    // One region is confirmed so that its name is taken. The second drag then frames another
    // region elsewhere, which leaves the dialog with a current region to check.
    Frame("甲", "1");
    FParam.btnContinueClick();
    ASSERT_EQ(FCommand.GetRegions().size(), 1u);
    Drag(500, 500, 900, 900);
    // "1" repeats a sheet's name and "甲" that of the confirmed region, and both get the same
    // message. Floors may be lists: "1,3-5" passes and "2,1" fails for its falling order. "9" lies
    // above the top floor 5, and "b1" is quoted in capitals. The last row shows that spaces around
    // the name and a leading zero do no harm.
    const struct {
        const char* Name;
        const char* Floor;
        const char* Message;
        const char* Field;
    } cases[] = {
        {"  ", "1", "名称不能为空", "name"},
        {"a/b", "1", "名称中含有非法字符", "name"},
        {"1", "1", "名称与现有图纸名称重复", "name"},
        {"甲", "2", "名称与现有图纸名称重复", "name"},
        {"二层", "1-", "楼层不合法", "floor"},
        {"二层", "x", "楼层不合法", "floor"},
        {"二层", "2,1", "楼层顺序不合法", "floor"},
        {"二层", "9", "9 超出了当前工程的最高楼层", "floor"},
        {"二层", "b1", "B1 层当前工程楼层中不存在", "floor"},
        {"二层", "1,3-5", "", ""},
        {" 二层 ", "02", "", ""},
    };
    for (const auto& c : cases) {
        FParam.SetNameText(c.Name);
        FParam.SetFloorText(c.Floor);
        // Filled with a marker so that the valid rows prove something: both strings must come back
        // empty, not merely untouched.
        std::string message = "?";
        std::string field = "?";
        // An empty message in the table stands for valid input.
        EXPECT_EQ(FParam.ValidateInput(message, field), *c.Message == 0) << c.Name << " " << c.Floor;
        EXPECT_EQ(message, c.Message) << c.Name << " " << c.Floor;
        EXPECT_EQ(field, c.Field) << c.Name << " " << c.Floor;
    }
    EXPECT_FALSE(FParam.IsNameUnique("jia") && FParam.IsNameUnique("甲"));
}

TEST_F(WorkspaceParam, AProjectWithoutStoreysHasNoFloorsToRelate)
{
    // The name and the floor typed next would be valid otherwise, so the refusal can come from the
    // missing storeys alone.
    FProject.GetBuildingFloorList()->Clear();
    Frame("二层", "1");
    std::string message;
    std::string field;
    EXPECT_FALSE(FParam.ValidateInput(message, field));
    EXPECT_EQ(message, "工程未设置楼层");
}

TEST_F(WorkspaceParam, ContinueConfirmsAValidRegionAndStaysOnAnInvalidOne)
{
    Frame("", "1");
    ASSERT_TRUE(FParam.IsShowing());
    EXPECT_EQ(FParam.GetNameText(), "") << "the proposal was overwritten";
    FParam.btnContinueClick();
    ASSERT_EQ(FNotifier.FMessages.size(), 1u);
    // The dialog adds its request to correct the entry to the text of the check, which ends after
    // the first clause.
    EXPECT_EQ(FNotifier.FMessages[0].FText, "名称不能为空，请修改");
    // The field name given by the check decides where the focus goes, so the user lands on the
    // entry at fault. Nothing is added to the regions.
    EXPECT_EQ(FParam.GetFocusedField(), "name");
    EXPECT_TRUE(FParam.IsShowing());
    EXPECT_TRUE(FCommand.GetRegions().empty());

    FParam.SetNameText("  一层梁图 ");
    FParam.SetFloorText("01");
    // Cleared so that the last check sees just the calls made by this one click.
    FView->Calls.clear();
    FParam.btnContinueClick();
    ASSERT_EQ(FCommand.GetRegions().size(), 1u);
    // The region keeps the cleaned values, the trimmed name and "1" for "01", and not the texts as
    // typed.
    EXPECT_EQ(FCommand.GetRegions()[0]->Name, "一层梁图");
    EXPECT_EQ(FCommand.GetRegions()[0]->Floor, "1");
    // The two corner points are dropped once the region is confirmed, which leaves the command
    // ready for the next frame.
    EXPECT_EQ(FCommand.GetPoints().GetCount(), 0);
    EXPECT_FALSE(FParam.IsShowing());
    EXPECT_FALSE(FParam.GetNameEnabled());
    EXPECT_FALSE(FParam.GetFloorEnabled());
    EXPECT_TRUE(FParam.GetPickEnabled()) << "the pick button keeps its state";
    EXPECT_EQ(FParam.GetFloorText(), "");
    EXPECT_EQ(FView->Calls, std::vector<std::string>{"RepaintView"});
}

TEST_F(WorkspaceParam, EnterCompletesTheRunAtOnce)
{
    const int before = SheetCount();
    Frame("一层梁图", "1");
    // 13 is the key code of Enter. The framed region becomes a sheet without a click on Continue
    // before it, and the run ends.
    FParam.FormKeyPress(13);
    EXPECT_EQ(SheetCount(), before + 1);
    EXPECT_EQ(FCommand.GetFirstNewSheet()->GetName(), "一层梁图");
    EXPECT_FALSE(FParam.IsShowing());
}

TEST_F(WorkspaceParam, CompletingWithAnInvalidRegionAsksWhetherToDropIt)
{
    const int before = SheetCount();
    Frame("甲", "1");
    FParam.btnContinueClick();
    // "2,1" is a falling order, so this second region can't be confirmed, while the first one
    // already is.
    Frame("乙", "2,1");
    // Answering no keeps everything as it was: no sheet is made, not even for the confirmed
    // region, and the focus goes to the floors.
    FNotifier.FAnswer = false;
    FParam.btnOKClick();
    EXPECT_EQ(FNotifier.FMessages.back().FText, "楼层顺序不合法，是否放弃当前工作区域？");
    EXPECT_EQ(FParam.GetFocusedField(), "floor");
    EXPECT_EQ(SheetCount(), before);

    // Answering yes drops the invalid region and completes the run with the rest, so one sheet is
    // added and not two.
    FNotifier.FAnswer = true;
    FParam.btnOKClick();
    EXPECT_EQ(SheetCount(), before + 1) << "only the confirmed region";
    EXPECT_EQ(FCommand.GetFirstNewSheet()->GetName(), "甲");
}

TEST_F(WorkspaceParam, CancelSavesTheConfirmedRegionsOnlyWhenAsked)
{
    const int before = SheetCount();
    Frame("甲", "1");
    FParam.btnContinueClick();
    // Declining to save still ends the run. No sheet appears and the dialog lets go of its
    // command.
    FNotifier.FAnswer = false;
    FParam.btnCancelClick();
    EXPECT_EQ(FNotifier.FMessages.back().FText, "当前存在工作区域未保存，是否保存？");
    EXPECT_EQ(SheetCount(), before);
    EXPECT_EQ(FCommand.GetState(), 3);
    EXPECT_EQ(FParam.GetCommand(), nullptr);

    // The same command can be started again after a cancel, and the dialog takes part in it once
    // more although it had no command in between.
    FCommand.Start();
    Frame("甲", "1");
    FParam.btnContinueClick();
    FNotifier.FAnswer = true;
    FParam.btnCancelClick();
    // The answer yes turns the confirmed region into a sheet before the run closes.
    EXPECT_EQ(SheetCount(), before + 1);
    EXPECT_FALSE(FParam.IsShowing());
}

TEST_F(WorkspaceParam, PickAndReframe)
{
    Frame("甲", "1");
    // Two points are framed here. In that state the button hides the dialog and leaves the picking
    // flag off.
    FParam.btnPickWSNameClick();
    EXPECT_FALSE(FCommand.GetPickingRegion());
    EXPECT_FALSE(FParam.IsShowing());
    FCommand.SetPickingRegion(true);
    // Deleting the current selection clears the region, its points and the name together, so
    // nothing of it can leak into the next frame.
    FParam.btnDelCurSelectClick();
    EXPECT_EQ(FCommand.GetCurrentRegion(), nullptr);
    EXPECT_EQ(FCommand.GetPoints().GetCount(), 0);
    EXPECT_EQ(FParam.GetNameText(), "");
    // Without two points the pick button only leaves the dialog as it is.
    FParam.ShowDialog();
    FParam.btnPickWSNameClick();
    EXPECT_TRUE(FCommand.GetPickingRegion());
    // Letters are turned into capitals as they are typed, matching basement floors such as B1.
    // Digits pass unchanged.
    EXPECT_EQ(kvld::TWorkspaceParam::edtRelationFloorKeyPress(U'b'), U'B');
    EXPECT_EQ(kvld::TWorkspaceParam::edtRelationFloorKeyPress(U'1'), U'1');
}

} // namespace
