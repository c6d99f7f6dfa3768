/*
 * Tests a bar of groups of which one is open at a time. The fixture hooks every group's events and
 * writes them to FEvents, so a test acts on the bar and then compares its state, the exact order
 * of calls, or both.
 */
#include "Platform/Ui/kvldGroupBar.h"

#include <QListWidget>
#include <QPushButton>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Three groups whose events are written down in order.
struct TGroupBarScene : ::testing::Test {
    kvld::TGroupBar FBar;
    std::vector<std::string> FEvents;
    bool FMayOpen = true;

    TGroupBarScene()
    {
        FBar.AddGroup("甲");
        FBar.AddGroup("乙", {"一", "二"});
        FBar.AddGroup("丙");
        for (int i = 0; i < FBar.GroupCount(); ++i) {
            const std::string name = FBar.GroupCaption(i);
            auto& events = FBar.Events(i);
            // The name is copied because the handlers outlive the loop, while FMayOpen is read
            // through this at each call, so a test can change it later.
            events.OnCanOpen = [this, name] {
                FEvents.push_back("can " + name);
                return FMayOpen;
            };
            events.OnOpen = [this, name] { FEvents.push_back("open " + name); };
            events.OnClose = [this, name] { FEvents.push_back("close " + name); };
            events.OnItemClick = [this, name](int Item) { FEvents.push_back("click " + name + std::to_string(Item)); };
        }
    }
};

using Texts = std::vector<std::string>;

} // namespace

TEST_F(TGroupBarScene, TheFirstGroupIsOpenAndOpeningAnotherAsksClosesThenOpens)
{
    EXPECT_EQ(FBar.OpenGroupIndex(), 0);
    FBar.GroupHeader(2)->click();
    EXPECT_EQ(FBar.OpenGroupIndex(), 2);
    EXPECT_EQ(FEvents, (Texts{"can 丙", "close 甲", "open 丙"}));
    // The open group again changes nothing.
    EXPECT_FALSE(FBar.OpenGroup(2));
    EXPECT_EQ(FEvents.size(), 3u);
}

TEST_F(TGroupBarScene, ARefusedGroupKeepsTheOpenOne)
{
    FMayOpen = false;
    EXPECT_FALSE(FBar.OpenGroup(1));
    EXPECT_EQ(FBar.OpenGroupIndex(), 0);
    EXPECT_EQ(FEvents, (Texts{"can 乙"}));
}

TEST_F(TGroupBarScene, ItemsAreSelectedAndClickedOnlyWhileEnabled)
{
    EXPECT_EQ(FBar.SelectedItem(1), -1);
    FBar.ClickItem(1, 1);
    EXPECT_EQ(FBar.SelectedItem(1), 1);
    FBar.SetItemsEnabled(1, false);
    FBar.ClickItem(1, 0);
    EXPECT_FALSE(FBar.ItemEnabled(1, 0));
    // Items count from 0, so this is 二; the click on the disabled item 0 left no entry.
    EXPECT_EQ(FEvents, (Texts{"click 乙1"}));
}

TEST_F(TGroupBarScene, AFormTakesTheGroupsPlaceOfItsItems)
{
    QWidget form;
    FBar.SetGroupForm(1, &form);
    EXPECT_EQ(FBar.GroupForm(1), &form);
    // The bar is never shown here, so isVisible would be false for every list; isHidden tells only
    // what was hidden on purpose.
    EXPECT_TRUE(FBar.ItemList(1)->isHidden());
    EXPECT_TRUE(FBar.isAncestorOf(&form));
    FBar.SetGroupForm(1, nullptr);
    EXPECT_FALSE(FBar.ItemList(1)->isHidden());
    form.setParent(nullptr);
}
