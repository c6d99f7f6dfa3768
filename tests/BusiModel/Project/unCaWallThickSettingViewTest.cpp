#include "BusiModel/Project/unCaWallThickSettingView.h"

#include "BusiModel/Project/unCaWallSettingList.h"

#include <gtest/gtest.h>

namespace {

struct Provider : IDataViewProvider {
    void DropView(TBaseDataView* View) override { FDropped = View; }
    TBaseDataView* FDropped = nullptr;
};

} // namespace

TEST(WallThickSettingView, BindsTheFilteredRowsOfItsList)
{
    auto list = kvld::MakeObject<TCaWallThickSettingList>();
    list->AddItem("200", "190");
    list->AddItem("240", "240");
    list->AddItem("370", "365");

    TCaWallThickSettingView view;
    EXPECT_EQ(view.GetViewName(), "TCaWallThickSettingView");
    EXPECT_EQ(view.GetViewText(), "");
    EXPECT_EQ(view.GetViewState(), 0);
    EXPECT_EQ(view.DataBind(), -1);

    view.SetOwnerObject(list.get());
    ASSERT_EQ(view.DataBind(), 0);
    EXPECT_EQ(view.RowCount(), 3);

    // Leave out the second row.
    view.SetFilter([](void* Skip, TObject* Row, bool& Accept) { Accept = Row != Skip; }, list->GetItem(1));
    ASSERT_EQ(view.DataBind(), 0);
    ASSERT_EQ(view.RowCount(), 2);
    EXPECT_EQ(view.Row(1), list->GetItem(2));
}

TEST(WallThickSettingView, TellsItsProviderWhenItGoes)
{
    Provider provider;
    TBaseDataView* gone = nullptr;
    {
        TCaWallThickSettingView view;
        view.SetProvider(&provider);
        gone = &view;
    }
    EXPECT_EQ(provider.FDropped, gone);
}
