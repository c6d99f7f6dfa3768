#include "BusiModel/Components/unCaBaseComponent.h"

#include "BusiModel/Foundation/kvldBillStandard.h"

#include <gtest/gtest.h>

TEST(BaseComponent, ScaffoldingBillEntitiesUnlessTheBillStandardIs2013)
{
    for (const char* name : {"清单实体脚手架", "清单实体外脚手架", "清单实体内脚手架"}) {
        EXPECT_TRUE(IsScaffoldingBillEntity(name)) << name;
        EXPECT_TRUE(kvld::IsScaffoldingBillEntityUnder("", name)) << name;
        EXPECT_FALSE(kvld::IsScaffoldingBillEntityUnder("2013", name)) << name;
    }
    for (const char* name : {"", "脚手架", "清单实体脚手架 ", "清单体积"})
        EXPECT_FALSE(IsScaffoldingBillEntity(name)) << name;
    // No document is open in the tests.
    EXPECT_EQ(kvld::GetBillStandardVersion(), "2008");
}

TEST(BaseComponent, TheBaseHasNoQuantitiesAndStandsForOneFloor)
{
    auto component = kvld::MakeObject<TCaBaseComponent>();
    std::int32_t precision = 5;
    std::string text = "x";
    component->GetQtyText("清单实体脚手架", precision, text);
    EXPECT_EQ(text, "");
    EXPECT_EQ(precision, 0);
    EXPECT_EQ(component->GetQtyExprWithAdjust("体积"), "");
    EXPECT_EQ(component->GetFloorNum(), 1);
}
