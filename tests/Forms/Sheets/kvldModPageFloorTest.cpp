// The sheet floor dialog's logic: the checks of a floor text against the
// project's floors, and the change of a sheet's floor.
#include "Forms/Sheets/kvldModPageFloor.h"

#include "Forms/Sheets/SheetPanelScene.h"

#include <gtest/gtest.h>

namespace {

using TTexts = std::vector<std::string>;

class ModPageFloor : public kvld::test::SheetPanelScene {
protected:
    ModPageFloor()
    {
        // The floor texts are checked against the project's floors, so these must be built from
        // the scene's sheets before a test validates anything.
        FProject.RebuildInterFloors();
        FDialog.SetHost(&FHost);
    }
    kvld::TModPageFloor FDialog;
};

TEST_F(ModPageFloor, FloorTextsAreCheckedAgainstTheProjectsFloors)
{
    struct TCase {
        const char* Text;
        const char* Message;  // nullptr: accepted
    };
    const TCase cases[] = {
        {"0", nullptr},  // the foundation floor, which the range syntax alone refuses
        {"1", nullptr},
        {"1-2", nullptr},
        {"b1", "当前工程楼层中不存在B1层！"},
        {"1-x", "楼层名不合法！"},
        {"2-1", "楼层名顺序不合法！"},
        {"1-5", "2 层超出了当前工程的最高楼层！"},
    };
    for (const TCase& c : cases) {
        // The cases share one notifier. Without clearing it, a refused case would leave its
        // message behind for the next comparison.
        FNotifier.FMessages.clear();
        EXPECT_EQ(kvld::TModPageFloor::ValidateFloorText(&FProject, c.Text), c.Message == nullptr) << c.Text;
        EXPECT_EQ(Messages(), c.Message ? TTexts{c.Message} : TTexts{}) << c.Text;
    }
    // Typed letters become capitals while digits pass unchanged. The "b1" case above likewise
    // reports its floor as B1.
    EXPECT_EQ(kvld::TModPageFloor::FloorKey('b'), 'B');
    EXPECT_EQ(kvld::TModPageFloor::FloorKey('2'), '2');
}

TEST_F(ModPageFloor, ApplyingChangesTheSheetsFloorAndItsFloorMap)
{
    FDialog.SetSheet(FOther);
    EXPECT_EQ(FDialog.GetPageName(), "X");
    EXPECT_EQ(FDialog.GetFloorText(), "");
    int changed = 0;
    FDialog.OnFloorChanged = [&] { ++changed; };
    FDialog.SetFloorText("1-2");
    // The fills are counted just before OK, so that the later check sees the single refill caused
    // by the change and not those of the setup.
    const int fills = FHost.FloorBoxFills;
    EXPECT_TRUE(FDialog.OK());
    EXPECT_EQ(FOther->GetFloorName(), "1-2");
    // A range is stored as typed in the floor name but mapped floor by floor, so "1-2" gives the
    // two entries "1" and "2".
    EXPECT_EQ(FOther->GetMappedFloorNames(), (TTexts{"1", "2"}));
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(FDialog.GetModalResult(), 1);
    EXPECT_EQ(Messages(), (TTexts{"图纸楼层已修改！"}));
    // The forms are disabled for the length of the change and enabled again at its end, in that
    // order and once each.
    EXPECT_EQ(FHost.FormsEnabled, (std::vector<bool>{false, true}));
    EXPECT_EQ(FHost.FloorBoxFills, fills + 1);
}

TEST_F(ModPageFloor, ARefusedTextKeepsTheWindowOpenOnTheFloorEdit)
{
    FDialog.SetSheet(FSheet);
    FDialog.SetFloorText("9");
    // Floor 9 is not among the project's floors. The refusal comes before the sheet is touched, so
    // it keeps floor "1".
    EXPECT_FALSE(FDialog.OK());
    EXPECT_TRUE(FDialog.FocusFloorEdit());
    EXPECT_EQ(FSheet->GetFloorName(), "1");
}

TEST_F(ModPageFloor, ASheetDeletedMeanwhileIsShownEmptyAndRefused)
{
    FDialog.SetSheet(FOther);
    // The sheet leaves the project behind the dialog's back, so the dialog has to check the list
    // again before it shows or changes its sheet.
    FProject.GetBluePrintList()->Remove(FOther);
    FDialog.RefreshView();
    EXPECT_EQ(FDialog.GetPageName(), "图纸名称");
    EXPECT_EQ(FDialog.GetFloorText(), "");
    // Here OK returns true, unlike for a refused text: no other input could help, so the window is
    // not kept open for a correction.
    EXPECT_TRUE(FDialog.OK());
    EXPECT_EQ(Messages(), (TTexts{"图纸不存在，无法修改图纸楼层！"}));
}

} // namespace
