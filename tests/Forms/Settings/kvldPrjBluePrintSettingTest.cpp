// The floor settings window around its frame: applying recalculates and saves
// what the frame applied, the close question, the refresh while hidden.
#include "Forms/Settings/kvldPrjBluePrintSetting.h"

#include "Forms/Settings/FakeFloorSettingFrame.h"
#include "Forms/Sheets/SheetPanelScene.h"
#include "Platform/Ui/kvldMessageFormPlan.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using TTexts = std::vector<std::string>;


// Puts the window around a fake frame that logs its calls and whose flags choose how it behaves,
// so the tests can check the order of steps without widgets. The window starts prepared and
// visible, with no messages recorded.
class PrjBluePrintSetting : public kvld::test::SheetPanelScene {
protected:
    PrjBluePrintSetting()
    {
        SaveIntoFolder();
        EXPECT_TRUE(FWindow.Prepare(&FProject, "drawings"));
        FWindow.SetVisible(true);
        // Stands in for the question dialog: it keeps the text and returns the answer a test has
        // put into FAnswer.
        FWindow.Ask = [this](std::string_view Text) {
            FAsked.emplace_back(Text);
            return FAnswer;
        };
        // Messages from setting up are dropped because the tests compare the whole list, not just
        // its last entry.
        FNotifier.FMessages.clear();
    }
    kvld::test::TFakeFloorSettingFrame FFrame;
    // The window is built from the frame, so FFrame has to be declared first.
    kvld::TPrjBluePrintSetting FWindow{FFrame, &FHost};
    TTexts FAsked;
    int FAnswer = kvld::mrYes;
};

TEST_F(PrjBluePrintSetting, ApplyingWithoutChangesChangesNothing)
{
    EXPECT_EQ(FFrame.Loaded, &FProject);
    EXPECT_EQ(FFrame.LoadedFolder, "drawings");
    FWindow.Apply();
    EXPECT_EQ(Messages(), (TTexts{"您此次未做任何修改！"}));
    // Without changes the frame is not called at all, not even to sort.
    EXPECT_EQ(FFrame.Calls, TTexts{});
    EXPECT_FALSE(FWindow.ApplyEnabled());
}

TEST_F(PrjBluePrintSetting, ApplyingRecalculatesSavesAndShowsTheSheetAgain)
{
    FFrame.Modified = true;
    EXPECT_TRUE(FWindow.ApplyEnabled());
    FWindow.Apply();
    // The order matters: "saved" comes last, after the project has been written, and is what lets
    // the frame drop the files of deleted drawings. Dropping them earlier could leave a project on
    // disk that still refers to them.
    EXPECT_EQ(FFrame.Calls, (TTexts{"sort", "apply", "saved"}));
    EXPECT_EQ(Messages(), (TTexts{"相应信息已作用到工程！"}));
    EXPECT_EQ(FWindow.GetModalResult(), kvld::mrOk);
    EXPECT_FALSE(FProject.SaveFailed());
    EXPECT_EQ(FHost.Shown, (std::vector<TCaBluePrint*>{FSheet}));
    // The forms are disabled once for the run and enabled once after it, and the same pair is
    // expected when the frame throws or refuses.
    EXPECT_EQ(FHost.FormsEnabled, (std::vector<bool>{false, true}));
    EXPECT_FALSE(FFrame.Modified);
}

TEST_F(PrjBluePrintSetting, AFailingApplyStillRecalculatesAndRestoresTheForms)
{
    FFrame.Modified = true;
    FFrame.Fails = true;
    // The exception still reaches the caller, but only after the project was saved, the forms were
    // enabled again and Modified was cleared.
    EXPECT_THROW(FWindow.Apply(), std::runtime_error);
    EXPECT_EQ(Messages(), TTexts{}) << "no success is claimed";
    EXPECT_EQ(FWindow.GetModalResult(), kvld::mrOk) << "the project was saved";
    EXPECT_EQ(FFrame.Calls, (TTexts{"sort", "apply"})) << "the files of deleted drawings stay";
    EXPECT_EQ(FHost.FormsEnabled, (std::vector<bool>{false, true}));
    EXPECT_FALSE(FFrame.Modified);
}

TEST_F(PrjBluePrintSetting, ARefusedApplyStopsBeforeCalculatingAndSaving)
{
    FFrame.Modified = true;
    // The frame says no without throwing. Unlike a throw, this ends the run before the save, so
    // the modal result stays mrNone.
    FFrame.Applies = false;
    FWindow.Apply();
    EXPECT_EQ(FFrame.Calls, (TTexts{"sort", "apply"}));
    EXPECT_EQ(Messages(), TTexts{});
    EXPECT_EQ(FWindow.GetModalResult(), kvld::mrNone) << "nothing was saved";
    EXPECT_EQ(FHost.FormsEnabled, (std::vector<bool>{false, true}));
}

TEST_F(PrjBluePrintSetting, ClosingWithChangesAsks)
{
    // With nothing modified the window may close whatever the answer would be.
    EXPECT_TRUE(FWindow.CloseQuery()) << "nothing to ask";
    FFrame.Modified = true;
    FAnswer = kvld::mrCancel;
    EXPECT_FALSE(FWindow.CloseQuery());
    // No lets the window close, but the frame is first told to discard its changes.
    FAnswer = kvld::mrNo;
    EXPECT_TRUE(FWindow.CloseQuery());
    EXPECT_EQ(FFrame.Calls.back(), "discard");
    EXPECT_EQ(FAsked.back(), "当前设置尚未保存，是否保存对楼层设置的修改？");
    FAnswer = kvld::mrYes;
    // Yes means applying first, so input the frame refuses keeps the window open.
    FFrame.Valid = false;
    EXPECT_FALSE(FWindow.CloseQuery()) << "the frame refused its input";
    FFrame.Valid = true;
    EXPECT_TRUE(FWindow.CloseQuery());
    // The second Yes went through the apply, which is what clears the flag.
    EXPECT_FALSE(FFrame.Modified);
}

TEST_F(PrjBluePrintSetting, ARefreshWhileHiddenOnlyWaits)
{
    FWindow.SetVisible(false);
    // While hidden the window only notes that a refresh is due; the frame is not touched.
    FWindow.RefreshView();
    EXPECT_TRUE(FWindow.GetRefreshPending());
    EXPECT_EQ(FFrame.Calls, TTexts{});
    FWindow.SetVisible(true);
    // Showing the window and refreshing it add up to a single call on the frame, and the pending
    // mark goes.
    FWindow.RefreshView();
    EXPECT_FALSE(FWindow.GetRefreshPending());
    EXPECT_EQ(FFrame.Calls, (TTexts{"refresh"}));
    TCaProject other;
    FWindow.ProjectChanged(&other);
    EXPECT_EQ(FFrame.Calls, (TTexts{"refresh"})) << "another project's change is not the frame's";

    FWindow.SetCurrentSheet(FSheet2);
    EXPECT_EQ(FFrame.Selected, FSheet2);
    // While the frame loads, a selection from outside is dropped, so FSheet2 stays selected
    // although FSheet was asked for.
    FFrame.Loading = true;
    FWindow.SetCurrentSheet(FSheet);
    EXPECT_EQ(FFrame.Selected, FSheet2) << "the frame itself is showing a sheet";
}

} // namespace
