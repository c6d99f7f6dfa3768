// The picture-set number dialog without its widgets: the numbers listed for a
// filter, the search and the set shown and selected.
#include "Forms/ShapeEditor/kvldSelectPictureSetNo.h"

#include "BusiModel/FoundationShapes/unCaPictureSet.h"
#include "BusiModel/Project/kvldAppContext.h"
#include "support/SuiteContext.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Filters a store of picture sets down to a list of numbers and follows which set is selected and
// shown. Members are initialised in the order declared: the fresh context first, then the
// reference to its store, then the dialog on that store. The constructor adds three sets that
// differ only in their number and applies the filter they all match, so each test starts with a
// full list.
struct SelectPictureSetNo : ::testing::Test {
    kvld::test::TFreshAppContext Context;
    TCaPictureSetStore& Store = kvld::PictureSetStore();
    kvld::TSelectPictureSetNo Dialog{Store};

    SelectPictureSetNo()
    {
        // " XX010 " is padded on purpose: the list must show it trimmed.
        for (const char* number : {"XX001", " XX010 ", "YY200"}) {
            TCaPictureSet& set = Store.AddSet();
            set.SetCategory("基础工程");
            set.SetSubClass("独立基础");
            set.SetParamPictureName("四棱台");
            set.SetPictureStore("11G101");
            set.SetPictureSetNo(number);
        }
        Dialog.SetFilter("基础工程", "独立基础", "四棱台", "11G101");
    }
    std::vector<std::string> Texts() const
    {
        std::vector<std::string> texts;
        for (const auto& item : Dialog.GetItems())
            texts.push_back(item.Text);
        return texts;
    }
};

} // namespace

TEST_F(SelectPictureSetNo, TheFilterListsTheNumbersAndShowsTheFirstSet)
{
    EXPECT_EQ(Texts().size(), 3U);
    EXPECT_EQ(Dialog.GetSelectedSet(), Store.GetSet(0));
    EXPECT_EQ(Dialog.GetShownSet(), Store.GetSet(0));
    // All three sets pass the filter, so row 2 of the list is also set 2 of the store.
    Dialog.lstPictureSetNoClick(2);
    EXPECT_EQ(Dialog.GetSelectedSet(), Store.GetSet(2));
    Dialog.lstPictureSetNoClick(7);
    EXPECT_EQ(Dialog.GetSelectedSet(), Store.GetSet(2)) << "an invalid index changes nothing";
    // The answer tells whether the row exists; -1 stands for a double click on no row.
    EXPECT_TRUE(Dialog.lstPictureSetNoDblClick(1));
    EXPECT_FALSE(Dialog.lstPictureSetNoDblClick(-1));
}

TEST_F(SelectPictureSetNo, SearchingKeepsTheNumbersThatContainTheText)
{
    // The search text is trimmed as well: "01" occurs in XX001 and XX010 but not in YY200.
    Dialog.edtSearchChange(" 01 ");
    EXPECT_EQ(Texts(), (std::vector<std::string>{"XX001", "XX010"})) << "shown trimmed";
    Dialog.edtSearchChange("xx0");
    EXPECT_EQ(Texts().size(), 2U) << "any case";
    Dialog.edtSearchChange("ZZ");
    EXPECT_TRUE(Texts().empty());
    // With no row left, the earlier selection must not survive the search.
    EXPECT_EQ(Dialog.GetSelectedSet(), nullptr);
    EXPECT_EQ(Dialog.GetShownSet(), nullptr) << "the grid is emptied";
    Dialog.edtSearchChange("");
    EXPECT_EQ(Texts().size(), 3U);
}

TEST_F(SelectPictureSetNo, AnEmptyStoreGivesAnEmptyList)
{
    Store.Clear();
    // The list was filled before the store was cleared, so the filter is applied again to rebuild
    // it.
    Dialog.SetFilter("基础工程", "独立基础", "四棱台", "11G101");
    EXPECT_TRUE(Dialog.GetItems().empty());
    EXPECT_EQ(Dialog.GetSelectedSet(), nullptr);
}
