/*
 * Checks that a memento brings an indicator list back to its saved state after edits to formulas,
 * units, area and number of items. The list is written as XML before the save and after the
 * restore, and the two texts must be equal; separate checks on value, flag and owner show more
 * closely what went wrong if they differ.
 */
#include "BusiModel/Statistics/unCaIndicatorListMemento.h"

#include "BusiModel/Statistics/unCaIndicatorItem.h"
#include "BusiModel/Statistics/unCaIndicatorList.h"

#include "support/ElementHolder.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

TCaIndicatorItem* Add(TCaIndicatorList& List, const char* Code, const char* Expr, const char* Units)
{
    auto* item = kvld::NewObject<TCaIndicatorItem>();
    item->SetOwner(&List);
    item->SetCode(Code);
    item->SetParamExpr(Expr);
    item->SetUnits(Units);
    List.Add(item);
    return item;
}

TEST(IndicatorListMemento, RestoresIndicatorsAreaAndFlagsAsSaved)
{
    auto list = kvld::MakeObject<TCaIndicatorList>();
    list->SetBuildingArea(250);
    Add(*list, "钢筋", "350", "kg");
    TCaIndicatorItem* second = Add(*list, "模板", "[钢筋]*2", "m2");
    // The setters in Add have raised these flags. They are cleared before the save so that a
    // restore which went through the setters and raised them again would be noticed.
    second->SetIsParamChanged(false);
    second->SetIsUnitsChanged(false);
    list->CalculateAll();
    const std::string before = kvld::test::Written(*list);

    TCaIndicatorListMemento memento;
    memento.SaveState(list.get());
    // Formula, unit, area and item count all change, and the recalculation below also changes the
    // results: the second indicator falls from 700 to 2.
    list->GetIndicator(0)->SetParamExpr("1");
    second->SetUnits("t");
    list->SetBuildingArea(7);
    Add(*list, "新增", "2", "");
    list->CalculateAll();

    memento.RestoreState(list.get());
    ASSERT_EQ(list->GetCount(), 2);
    EXPECT_EQ(list->GetBuildingArea(), 250);
    // Nothing is recalculated after the restore, so 350 must come from RestoreState itself.
    EXPECT_EQ(list->GetIndicator(0)->GetParamValue(), 350) << "the value comes back with the formula";
    EXPECT_FALSE(list->GetIndicator(1)->GetIsUnitsChanged()) << "putting the unit back is no user change";
    EXPECT_EQ(list->GetIndicator(1)->GetOwner(), list.get());
    EXPECT_EQ(kvld::test::Written(*list), before);
}

} // namespace
