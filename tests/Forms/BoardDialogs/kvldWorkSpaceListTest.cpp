// The workspace list's logic over a running recognition command: the checks
// of names and floor ranges, typed values, picked names and the confirmation.
#include "Forms/BoardDialogs/kvldWorkSpaceList.h"

#include "BusiModel/BluePrint/unCaBluePrintList.h"
#include "BusiModel/Commands/CadRecognition/unCaWorkspaceDistinguishCommand.h"
#include "BusiModel/Commands/PlanView/PlanMediatorScene.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/Project/unCaBuildingFloor.h"
#include "BusiModel/Project/unCaCommFloorMediator.h"
#include "BusiModel/Project/unCaProject.h"
#include "Platform/Core/kvldNotifier.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Drives the list's logic over a command that is already running on a project with storeys and one
// named sheet. The recording notifier stands in for message boxes, so refusals can be compared as
// text.
class WorkSpaceList : public kvld::test::PlanMediatorScene {
protected:
    WorkSpaceList()
    {
        // Installed first, so that a message given while the scene is set up is recorded as well.
        FOldNotifier = kvld::SetNotifier(&FNotifier);
        FProject.CreateDefaultFloors();
        TCaBuildingFloorList& storeys = *FProject.GetBuildingFloorList();
        // These storeys join the default ones and set the limits the floor checks work with: B2 at
        // the bottom, 4 at the top as the end of "3-4".
        for (const char* floorNo : {"B2", "B1", "2", "3-4"}) {
            auto storey = kvld::MakeObject<TCaBuildingFloor>();
            storey->SetOwner(&storeys);
            storey->SetFloorNo(floorNo);
            storey->SetHeight(3000);
            // The owner is set before the storey joins the list, and release() gives up the local
            // ownership so that the storey isn't deleted at the end of the loop body.
            storeys.Add(storey.release());
        }
        // Runs after the last storey is added, as storeys added later would not be part of this
        // pass.
        TCaCommFloorMediator::SyncFloors(&FProject);
        FSheet->SetName("一层平面");
        FMediator.SetBluePrint(FSheet);
        // The command gets its mediator before it starts, and the logic gets the command once it
        // runs.
        FCommand.SetMediator(&FMediator);
        FCommand.Start();
        FLogic.SetCommand(&FCommand);
    }
    ~WorkSpaceList() override
    {
        // The command is finished while the mediator and the recording notifier still exist. A
        // message from Finish thus still reaches the recorder, and the old notifier comes back
        // afterwards.
        FCommand.Finish();
        kvld::SetNotifier(FOldNotifier);
    }
    // Workspaces are ticked unless told otherwise, since the confirmation looks at ticked ones.
    // The pointer returned belongs to the command's list and should not be used after the list is
    // emptied.
    TWorkspaceObject* Add(const std::string& Name, const std::string& Floor = "1", bool Selected = true)
    {
        auto workspace = kvld::MakeUnrecorded<TWorkspaceObject>();
        workspace->SetName(Name);
        workspace->SetRelationFloor(Floor);
        workspace->SetSelected(Selected);
        FCommand.GetWorkspaces()->Add(workspace.get());
        return workspace.release();
    }
    std::string LastMessage() const { return FNotifier.FMessages.empty() ? "" : FNotifier.FMessages.back().FText; }

    kvld::TRecordingNotifier FNotifier;
    kvld::INotifier* FOldNotifier = nullptr;
    TCaImageMediator FMediator;
    TCaWorkspaceDistinguishCommand FCommand;
    kvld::TWorkSpaceList FLogic;
};

TEST_F(WorkSpaceList, FloorRangesAreNormalisedOrRefusedWithTheirMessage)
{
    // Result holds the normalised floor when the text is valid and the message when it is not.
    // "01" loses its zero and "b1" gets a capital. "2-1" has floors that exist but in falling
    // order. "5" lies above the top storey, 4. For "B3-1" the message quotes the range as a whole,
    // not just the missing B3.
    const struct {
        const char* Typed;
        bool Valid;
        const char* Result;
    } cases[] = {
        {"01", true, "1"},
        {"b1", true, "B1"},
        {"0", true, "0"},
        {"1-2", true, "1-2"},
        {"", false, "楼层不合法"},
        {"一层", false, "楼层不合法"},
        {"2-1", false, "楼层顺序不合法"},
        {"5", false, "5 超出了当前工程的最高楼层"},
        {"B3", false, "B3 当前工程楼层中不存在"},
        {"B3-1", false, "B3-1 当前工程楼层中不存在"},
    };
    for (const auto& c : cases) {
        // ValidateFloor writes the normalised text back into its first argument, so it needs a
        // string of its own and not the literal.
        std::string floor = c.Typed;
        std::string message;
        EXPECT_EQ(FLogic.ValidateFloor(floor, message), c.Valid) << c.Typed;
        EXPECT_EQ(c.Valid ? floor : message, c.Result) << c.Typed;
    }
}

TEST_F(WorkSpaceList, NamesAreTrimmedAndMustBeNewFileNames)
{
    Add("二层梁图");
    // CheckList decides whether the other workspaces count: the same name is refused with true and
    // accepted with false. The other checks don't depend on a workspace bearing the name.
    const struct {
        const char* Typed;
        bool CheckList;
        const char* Message;
    } cases[] = {
        {"  屋面图 ", true, ""},
        {"   ", true, "名称不能为空！"},
        {"a/b", true, "名称中含有非法字符！"},
        {"一层平面", true, "名称与现有图纸名称重复！"},
        {"二层梁图", true, "当前工作区域列表已包含“二层梁图”的区域！"},
        {"二层梁图", false, ""},
    };
    for (const auto& c : cases) {
        std::string name = c.Typed;
        std::string message;
        // A name is expected to pass exactly when its message is empty, so one table column serves
        // both checks.
        EXPECT_EQ(FLogic.ValidateName(name, message, c.CheckList), std::string(c.Message).empty()) << c.Typed;
        EXPECT_EQ(message, c.Message) << c.Typed;
    }
    std::string name = " 屋面图 ";
    std::string message;
    // The trimmed name is written back to the caller's string, and the next check relies on it.
    FLogic.ValidateName(name, message, true);
    EXPECT_EQ(name, "屋面图");
    // Letter case does not tell sheet names apart.
    FSheet->SetName("Plan");
    name = "PLAN";
    EXPECT_FALSE(FLogic.ValidateName(name, message, true));
    EXPECT_EQ(message, "名称与现有图纸名称重复！");
}

TEST_F(WorkSpaceList, TypedValuesAreStoredAsTheChecksLeaveThem)
{
    TWorkspaceObject* first = Add("A");
    Add("B");
    // BeforeSetText may change the value it is given, so it is set anew before each call.
    std::string value = "A";
    EXPECT_TRUE(FLogic.BeforeSetText(first, "Name", value)) << "its own name again";
    value = "";
    EXPECT_TRUE(FLogic.BeforeSetText(first, "Name", value)) << "refused only by the confirmation";
    // The spaces are removed before the comparison, so " B " collides with the other workspace,
    // whereas a workspace's own name does not count against it.
    value = " B ";
    EXPECT_FALSE(FLogic.BeforeSetText(first, "Name", value));
    EXPECT_EQ(LastMessage(), "当前工作区域列表已包含“B”的区域！");
    value = "01";
    EXPECT_TRUE(FLogic.BeforeSetText(first, "RelationFloor", value));
    // The cell stores what the check left, "1", and not the typed "01".
    EXPECT_EQ(value, "1");
    value = "2-1";
    EXPECT_FALSE(FLogic.BeforeSetText(first, "RelationFloor", value));
    EXPECT_EQ(LastMessage(), "楼层顺序不合法");
}

TEST_F(WorkSpaceList, TheConfirmationStopsAtTheFirstTickedWorkspaceThatFails)
{
    // Row 0 is ticked and valid, row 1 is unticked and empty, row 2 is an unticked duplicate of
    // row 0, and row 3, held in third, is ticked without a floor. Index counts all rows from 0,
    // unticked ones included, so the expected failure is 3.
    Add("甲", "1");
    Add("", "", false);
    Add("甲", "1", false);
    TWorkspaceObject* third = Add("乙", "");
    EXPECT_EQ(FLogic.CheckSelected().Index, 3) << "unticked duplicates and empty names block nothing";
    EXPECT_EQ(FLogic.CheckSelected().Column, kvld::TWorkSpaceList::kFloorColumn);
    EXPECT_EQ(LastMessage(), "楼层不合法");
    // Each change mends the last failure and brings in the next one, so every message can be
    // traced to a single cause.
    third->SetRelationFloor("2");
    third->SetName("");
    EXPECT_EQ(FLogic.CheckSelected().Column, kvld::TWorkSpaceList::kNameColumn);
    EXPECT_EQ(LastMessage(), "名称不能为空！");
    third->SetName("一层平面");
    FLogic.CheckSelected();
    EXPECT_EQ(LastMessage(), "名称与现有图纸名称重复！");
    // Now two ticked rows share a name, which is refused. The unticked row 2 bore the same name
    // all along without stopping anything.
    third->SetName("甲");
    FLogic.CheckSelected();
    EXPECT_EQ(LastMessage(), "当前工作区域列表有重名的区域，请重新命名！");
    third->SetName("乙");
    // -1 means that no ticked workspace failed.
    EXPECT_EQ(FLogic.CheckSelected().Index, -1);
}

TEST_F(WorkSpaceList, APickedNameRenamesTheCurrentWorkspaceUnlessATickedOneBearsIt)
{
    TWorkspaceObject* first = Add("A");
    Add("B");
    // A refused pick leaves the old name in place, here "A", and reports the clash.
    FLogic.PickedName(first, "B");
    EXPECT_EQ(LastMessage(), "当前工作区域列表有重名的区域，请重新命名！");
    EXPECT_EQ(first->GetName(), "A");
    // A picked name is trimmed before it is stored, as a typed one is.
    FLogic.PickedName(first, " 二层梁平面图 ");
    EXPECT_EQ(first->GetName(), "二层梁平面图");
    FLogic.PickedName(first, "一层平面");
    EXPECT_EQ(LastMessage(), "名称与现有图纸名称重复！");
    EXPECT_EQ(first->GetName(), "二层梁平面图");
}

TEST_F(WorkSpaceList, SelectionAndMoves)
{
    TWorkspaceObject* first = Add("A");
    TWorkspaceObject* second = Add("B", "1", false);
    // Inverting flips each tick by itself: A was ticked and B not, and afterwards it is the other
    // way round.
    FLogic.InvertSelection();
    EXPECT_FALSE(first->GetSelected());
    EXPECT_TRUE(second->GetSelected());
    FLogic.SelectAll(true);
    EXPECT_TRUE(first->GetSelected());
    EXPECT_FALSE(FLogic.CanMoveUp(first));
    EXPECT_TRUE(FLogic.CanMoveDown(first));
    EXPECT_FALSE(FLogic.CanMoveDown(second));
    // A positive step moves down the list. The first workspace goes from index 0 to 1 and B takes
    // its place.
    FLogic.Move(first, 1);
    EXPECT_EQ(FCommand.GetWorkspaces()->GetWorkspace(1), first);
    FLogic.Move(first, 1);
    EXPECT_EQ(FCommand.GetWorkspaces()->GetWorkspace(1), first) << "the last stays last";
}

} // namespace

namespace {

TEST_F(WorkSpaceList, SheetsComeOnlyFromTickedWorkspacesAndNeverWithoutACurrentSheet)
{
    Add("甲", "1", false);
    // Counted before anything runs, to show at the end that neither attempt added a sheet.
    const int sheets = FProject.GetBluePrintList()->GetCount();
    // Without a current sheet nothing is made and the workspaces stay.
    FProject.GetBluePrintList()->SetCurrentBluePrintID("");
    FCommand.CreateSheets();
    EXPECT_EQ(LastMessage(), "请加载图纸。");
    EXPECT_EQ(FCommand.GetWorkspaces()->GetCount(), 1);
    EXPECT_FALSE(FCommand.GetSheetsMade());
    // An unticked workspace makes no sheet, yet the list counts as made.
    FProject.GetBluePrintList()->SetCurrentBluePrintID(FSheet->GetID());
    // Starts at -1, a value no count can have, so that 0 afterwards shows the callback really ran
    // and reported zero sheets.
    int created = -1;
    FCommand.OnSheetsCreated = [&](int Value) { created = Value; };
    FCommand.CreateSheets();
    EXPECT_EQ(created, 0);
    EXPECT_TRUE(FCommand.GetSheetsMade());
    // The list is emptied although no sheet came of it. In the first attempt, which was refused,
    // the workspace stayed.
    EXPECT_EQ(FCommand.GetWorkspaces()->GetCount(), 0);
    EXPECT_EQ(FProject.GetBluePrintList()->GetCount(), sheets);
}

} // namespace
