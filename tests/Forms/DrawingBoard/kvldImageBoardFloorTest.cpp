// The floor box of the drawing board: the floors it lists for the sheet's map
// and the floor filter, the floor it chooses, "修改", and the two CAD check
// boxes of the tool panel with the main window's busy flag.
#include "Forms/DrawingBoard/kvldImageBoard.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/BluePrint/unCaBluePrintList.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/Project/kvldAppContext.h"
#include "BusiModel/Project/unCaDocument.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Render/unCaDrawSetting.h"
#include "Forms/DrawingBoard/FloorSheetScene.h"
#include "support/QuietBoardHost.h"
#include "support/SuiteContext.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using TTexts = std::vector<std::string>;

// The application context is a base class and so is built before the members; Project's
// initializer below already asks it for a new document.
class ImageBoardFloor : public kvld::test::TFreshAppContext, public ::testing::Test {
protected:
    ImageBoardFloor()
    {
        Sheet = kvld::test::AddMappedSheet(Project, Folder.Path(), "1-3", {"1", "2", "3"}, Floors);
        Board->ShowBluePrint(Sheet);
        // The hooks are set after the sheet is shown, so both counters start at zero whatever the
        // first showing did to the box.
        Board->CadFloorHooks.FloorBoxChanged = [this] { ++BoxChanges; };
        Board->CadFloorHooks.FloorApplied = [this](TCaBluePrint&) { ++Applied; };
        // Stands in for the dialog: it notes the sheet and returns at once, changing no floors.
        Board->CadFloorHooks.ShowSheetFloorDialog = [this](TCaBluePrint& Shown) { Dialogs.push_back(&Shown); };
    }

    TTexts Texts() const
    {
        TTexts texts;
        for (const auto& item : Board->GetFloorBox().Items)
            texts.push_back(item.Text);
        return texts;
    }
    std::string Selected() const { return Board->GetFloorBox().SelectedText(); }

    kvld::test::TTempFolder Folder;
    TCaProject& Project = *kvld::AppContext()->NewDocument().GetProject();
    kvld::test::TQuietBoardHost Host;
    std::shared_ptr<kvld::TImageBoard> Board = kvld::TImageBoard::Create(Host);
    // Filled in the constructor along with the sheet, in the order of the names given there:
    // Floors[0] is "1层" and Floors[2] is "3层".
    std::vector<TCaFloor*> Floors;
    TCaBluePrint* Sheet = nullptr;
    int BoxChanges = 0;
    int Applied = 0;
    std::vector<TCaBluePrint*> Dialogs;
};

TEST_F(ImageBoardFloor, AllFloorsOrNoFilterListEveryMappedFloorAndModifyARangeOnlyItsFloors)
{
    struct TCase {
        const char* Filter;
        TTexts Expected;
    };
    // The entry "修改" comes last, and just with the unfiltered lists. A range such as "2-3" or a
    // single floor leaves it out.
    const TCase cases[] = {
        {"", {"1层", "2层", "3层", "修改"}},
        {"所有楼层", {"1层", "2层", "3层", "修改"}},
        {"2-3", {"2层", "3层"}},
        {"3层", {"3层"}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Filter);
        Board->FloorFilterText = c.Filter;
        Board->FillFloorBox();
        EXPECT_EQ(Texts(), c.Expected);
    }
    // Four cases with one fill each: a fill reports the changed box exactly once.
    EXPECT_EQ(BoxChanges, 4);
}

TEST_F(ImageBoardFloor, TheSheetsFloorIsSelectedOrElseTheFirstWhichBecomesItsFloor)
{
    // "2层" is not the first entry, so selecting it shows that the sheet's floor counts and not the
    // position.
    Sheet->SetFloorIDPath(Floors[1]->GetIDPath());
    Board->FillFloorBox();
    EXPECT_EQ(Selected(), "2层");
    EXPECT_EQ(Sheet->GetFloor(), Floors[1]);

    // A range without the sheet's floor: the first listed floor takes over.
    Sheet->SetFloorIDPath(Floors[0]->GetIDPath());
    Board->FloorFilterText = "2-3";
    Board->FillFloorBox();
    // "1层" is outside the range, so the list begins with "2层". The box and the sheet must agree
    // afterwards, which is why the sheet's floor is checked as well.
    EXPECT_EQ(Selected(), "2层");
    EXPECT_EQ(Sheet->GetFloor(), Floors[1]);
    EXPECT_GT(Applied, 0);
}

TEST_F(ImageBoardFloor, ASheetMappedToNoFloorHasAnEmptyBoxAndNoFloor)
{
    // The sheet gets a floor first, so there is one to lose when the mapping is emptied.
    Sheet->SetFloorIDPath(Floors[0]->GetIDPath());
    Sheet->GetMapToFloor()->ClearFloors();
    Board->FillFloorBox();
    // Even "修改" is not listed here, unlike the unfiltered list of a mapped sheet.
    EXPECT_TRUE(Texts().empty());
    EXPECT_EQ(Board->GetFloorBox().ItemIndex, -1);
    EXPECT_EQ(Sheet->GetFloor(), nullptr);
}

TEST_F(ImageBoardFloor, ChoosingAFloorMakesItTheSheetsFloorAndModifyOpensTheDialogShowingTheFloorAgain)
{
    Board->FillFloorBox();
    // Indexes count from 0 in the list "1层", "2层", "3层", "修改": 2 is the third floor and 3 is the
    // entry that opens the dialog.
    Board->FloorBoxChosen(2);
    EXPECT_EQ(Sheet->GetFloor(), Floors[2]);
    EXPECT_TRUE(Dialogs.empty());

    Board->FloorBoxChosen(3);
    ASSERT_EQ(Dialogs.size(), 1u);
    EXPECT_EQ(Dialogs[0], Sheet);
    // "修改" is an entry of the box but not a floor, so the selection goes back to the floor chosen
    // before and the sheet keeps it.
    EXPECT_EQ(Selected(), "3层");
    EXPECT_EQ(Sheet->GetFloor(), Floors[2]);
}

// The drawing settings are the program's own: the switches come back.
class ImageBoardCadBoxes : public ImageBoardFloor {
protected:
    // The three switches are read in the initializer list, before a test can click. This works
    // because the base class has already built the board they are reached through.
    ImageBoardCadBoxes()
        : FSnap(Setting().AutoSnap.SnapCADObj), FBlackWhite(Graphics().GetBlackWhiteMode()),
          FWhite(Graphics().GetWhiteBackground())
    {
        Board->CadFloorHooks.IsMainBusy = [this] { return Busy; };
        // Keeps the history as well as the present value: a flag set and cleared within one click
        // would otherwise leave no trace.
        Board->CadFloorHooks.SetMainBusy = [this](bool Value) {
            Busy = Value;
            BusyChanges.push_back(Value);
        };
    }
    // Runs before the base class gives up the board, so the settings can still be reached. They
    // are saved after being put back, so the stored ones match too. LoadBluePrint is not among
    // them; the test that changes it restores it.
    ~ImageBoardCadBoxes() override
    {
        Setting().AutoSnap.SnapCADObj = FSnap;
        Graphics().SetBlackWhiteMode(FBlackWhite);
        Graphics().SetWhiteBackground(FWhite);
        Setting().SaveSettings();
    }
    TCaDrawSetting& Setting() const { return Board->GetMediator().GetDrawSetting(); }
    TGraphicSetting& Graphics() const { return Setting().GraphicsSetting; }

    bool Busy = false;
    std::vector<bool> BusyChanges;

private:
    bool FSnap, FBlackWhite, FWhite;
};

TEST_F(ImageBoardCadBoxes, KeepingTheCadColoursClearsBothSwitchesAndClearingItSetsThem)
{
    Board->BlackOrWhiteClick(true);
    EXPECT_FALSE(Graphics().GetBlackWhiteMode());
    EXPECT_FALSE(Graphics().GetWhiteBackground());
    Board->BlackOrWhiteClick(false);
    EXPECT_TRUE(Graphics().GetBlackWhiteMode());
    EXPECT_TRUE(Graphics().GetWhiteBackground());
    // Each of the two clicks sets the flag and clears it again.
    EXPECT_EQ(BusyChanges, (std::vector<bool>{true, false, true, false}));
    // The view of the sheet is kept for its next showing.
    EXPECT_TRUE(Sheet->ViewStored);
}

TEST_F(ImageBoardCadBoxes, ObjectSnappingFollowsTheBoxUnlessTheMainWindowIsBusy)
{
    Board->ObjSnapClick(true);
    EXPECT_TRUE(Setting().AutoSnap.SnapCADObj);
    EXPECT_FALSE(Busy);

    Busy = true;
    // Drops the changes of the first click, so the empty list below speaks for the two refused
    // clicks alone.
    BusyChanges.clear();
    Board->ObjSnapClick(false);
    Board->BlackOrWhiteClick(true);
    EXPECT_TRUE(Setting().AutoSnap.SnapCADObj);
    EXPECT_TRUE(BusyChanges.empty());
    // A refused click must also leave the flag set, since it was not the click that set it.
    EXPECT_TRUE(Busy);
}

// "隐藏底图" sets the main window busy while it switches, and does nothing
// while it is busy already.
TEST_F(ImageBoardCadBoxes, HidingTheBackdropSetsTheMainWindowBusyUnlessItIsBusyAlready)
{
    // Kept here because the fixture's destructor does not restore this switch.
    const bool loaded = Graphics().LoadBluePrint;
    Board->HideBackdropClicked(true);
    EXPECT_FALSE(Graphics().LoadBluePrint);
    EXPECT_EQ(BusyChanges, (std::vector<bool>{true, false}));
    EXPECT_TRUE(Sheet->ViewStored);

    Busy = true;
    BusyChanges.clear();
    Board->HideBackdropClicked(false);
    // The request to show the backdrop again was refused, so it is still hidden from the first
    // click.
    EXPECT_FALSE(Graphics().LoadBluePrint);
    EXPECT_TRUE(BusyChanges.empty());
    Graphics().LoadBluePrint = loaded;
    Setting().SaveSettings();
}

} // namespace
