#pragma once
// What the quantity-road tests share: the grouping by sub-class, and the
// check that a group of one component summary shows its total and passes its
// quantity, kept to two decimals, to a new bill item of the project.
#include "BusiModel/Statistics/unCaCompQtyStat.h"
#include "BusiModel/Statistics/unCaCompSummary.h"
#include "BusiModel/Statistics/unCaFartherCompSummaryList.h"
#include "BusiModel/Statistics/unCaListing.h"
#include "BusiModel/Statistics/unCaQDDEItemList.h"
#include "support/FarSummaryGrouping.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace kvld::test {

struct TBillRow {
    const char* Group;
    const char* Code;
    const char* QtyCode;
    const char* Units;
    double Hand;
    const char* TotalQty; // the group's one summary's text; nullptr: not checked
};

inline void ExpectBillItem(TCaFartherCompSummaryList& Groups, TCaQDDEItemList& Items, const TBillRow& Row)
{
    SCOPED_TRACE(Row.Group);
    TCaFartherCompSummary* group = nullptr;
    for (int i = 0; i < Groups.GetCount() && !group; ++i)
        if (Groups.EntryAt(i)->GetName() == Row.Group)
            group = Groups.EntryAt(i);
    ASSERT_NE(group, nullptr);
    if (Row.TotalQty) {
        ASSERT_EQ(group->CountCompSummaries(), 1);
        EXPECT_EQ(group->GetCompSummary(0)->GetTotalQty(), Row.TotalQty);
    }
    std::unique_ptr<TCaListing> made(kvld::NewObject<TCaListing>());
    made->SetOwner(&Items);
    made->SetCode(Row.Code);
    made->SetUnits(Row.Units);
    Items.Add(made.get());
    TCaListing* listing = made.release();
    Groups.AddQtyStat(group, listing, Row.QtyCode);
    group->GetQtyStatList().Calculate();
    EXPECT_NEAR(listing->GetQty(), std::round(Row.Hand * 100) / 100, 1e-9);
}

} // namespace kvld::test
