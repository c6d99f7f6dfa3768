/*
 * Checks the rows shown for an indicator list: each value divided by the building area, edits
 * written through to the item behind the row, and rows left out by a filter. Add fills the
 * fixture's list, then a test hands that list to the view and binds it before reading rows.
 */
#include "BusiModel/Reports/unCaIndicatorDataView.h"

#include "BusiModel/Statistics/unCaIndicatorItem.h"
#include "BusiModel/Statistics/unCaIndicatorList.h"
#include "BusiModel/Reports/kvldPropOrder.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

struct TIndicatorRows : ::testing::Test {
    TCaIndicatorItem* Add(const char* Code, const char* Expr)
    {
        auto* item = kvld::NewObject<TCaIndicatorItem>();
        item->SetOwner(FList.get());
        item->SetCode(Code);
        item->SetParamExpr(Expr);
        FList->Add(item);
        return item;
    }
    std::unique_ptr<TCaIndicatorList> FList = kvld::MakeObject<TCaIndicatorList>();
    // Declared after FList so that it is destroyed first, while the list it was bound to still
    // exists.
    TCaIndicatorDataView FView;
};

TEST_F(TIndicatorRows, TheIndicatorIsTheValuePerBuildingArea)
{
    Add("钢筋", "350");
    Add("模板", "1/3");
    Add("坏", "1+");
    FList->CalculateAll();
    FView.SetOwnerObject(FList.get());
    FView.DataBind();
    ASSERT_EQ(FView.GetRowCount(), 3);
    // No test sets an area before this point, so 350 giving 3.5 rests on the list starting with an
    // area of 100.
    EXPECT_EQ(FView.Row(0)->GetPrjQtyIndicator(), 3.5);
    // 1/3 divided by 100 is 0.00333..., which is kept as 0.003.
    EXPECT_EQ(FView.Row(1)->GetPrjQtyIndicator(), 0.003) << "three decimals";
    EXPECT_EQ(FView.Row(2)->GetPrjQtyResult(), "错误");
    EXPECT_EQ(FView.Row(2)->GetPrjQtyIndicator(), 0);
    kvld::TVariant code;
    ASSERT_TRUE(kvld::ReadPublishedProp(*FView.Row(0), "DispCode", code));
    EXPECT_EQ(code.AsString(), "钢筋");

    // The area changes without a new DataBind, so the row has to work from the list's present
    // area; zero gives 0 instead of a division.
    FList->SetBuildingArea(0);
    EXPECT_EQ(FView.Row(0)->GetPrjQtyIndicator(), 0) << "no area, no indicator";
}

TEST_F(TIndicatorRows, WritingTheFormulaOrUnitMarksOnlyAChange)
{
    TCaIndicatorItem* item = Add("钢筋", "350");
    // Cleared because Add has already written the formula; from here a set flag can only come from
    // the row.
    item->SetIsParamChanged(false);
    FView.SetOwnerObject(FList.get());
    FView.DataBind();
    FView.Row(0)->SetPrjQty("350");
    EXPECT_FALSE(item->GetIsParamChanged());
    FView.Row(0)->SetPrjQty("[模板]*2");
    EXPECT_TRUE(item->GetIsParamChanged());
    FView.Row(0)->SetUnits("kg/m2");
    EXPECT_EQ(item->GetUnits(), "kg/m2");
    EXPECT_TRUE(item->GetIsUnitsChanged());
}

TEST_F(TIndicatorRows, TheFilterDecidesTheVisibleRows)
{
    Add("钢筋", "1");
    Add("模板", "2");
    // Set before DataBind, which builds the rows; the filter is handed the view's own row, hence
    // the cast.
    FView.OnFilterRow = [](TObject* Row, bool& Accept) {
        Accept = static_cast<TCaIndicatorDataViewItem*>(Row)->GetDispCode() == "模板";
    };
    FView.SetOwnerObject(FList.get());
    FView.DataBind();
    ASSERT_EQ(FView.GetRowCount(), 1);
    std::string name;
    FView.GetViewName(name);
    EXPECT_EQ(name, "TCaIndicatorDataView");
}

} // namespace
