/*
 * Tests the view that shows a thickness list as grid rows, first without an owner, then whole,
 * then filtered, and its sign-off from the data provider.
 */
#include "BusiModel/Project/unCaWallThickSettingView.h"

#include "BusiModel/Project/unCaWallSettingList.h"
#include "Library/Grid/unThunderDataProvider.h"

#include <gtest/gtest.h>

TEST(WallThickSettingView, BindsTheFilteredRowsOfItsList)
{
    auto list = kvld::MakeObject<TCaWallThickSettingList>();
    list->AddItem("200", "190");
    list->AddItem("240", "240");
    list->AddItem("370", "365");

    TCaWallThickSettingView view;
    std::string text;
    view.GetViewName(text);
    EXPECT_EQ(text, "TCaWallThickSettingView");
    view.GetViewText(text);
    EXPECT_EQ(text, "");
    EXPECT_EQ(view.GetViewState(), 0);
    // Without an owner object binding fails with -1 instead of showing an empty view.
    EXPECT_EQ(view.DataBind(), -1);

    view.SetOwnerObject(list.get());
    ASSERT_EQ(view.DataBind(), 0);
    EXPECT_EQ(view.GetRowCount(), 3);

    // Leave out the second row.
    view.OnFilterRow = [skip = list->GetItem(1)](TObject* Row, bool& Accept) { Accept = Row != skip; };
    // The filter takes effect at the next DataBind, so binding again is required; the third item
    // then moves up to row 1.
    ASSERT_EQ(view.DataBind(), 0);
    ASSERT_EQ(view.GetRowCount(), 2);
    EXPECT_EQ(view.GetRowObject(1), list->GetItem(2));
}

TEST(WallThickSettingView, TellsItsProviderWhenItGoes)
{
    TThunderDataProvider provider;
    {
        // The view dies at the end of this block while the provider lives on, which would leave a
        // dangling pointer if the view did not clear itself there.
        TCaWallThickSettingView view;
        view.SetDataProvider(&provider);
        provider.SetDataView(&view);
    }
    EXPECT_EQ(provider.DataView(), nullptr);
}
