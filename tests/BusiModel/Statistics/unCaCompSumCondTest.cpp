/*
 * Checks what a single summary condition copies, compares and writes. Name and units identify it,
 * while group and result belong to each instance.
 */
#include "BusiModel/Statistics/unCaCompSumCond.h"

#include "support/ElementHolder.h"

#include <gtest/gtest.h>

using kvld::test::Written;

TEST(CompSumCond, AssignTakesNameAndUnitsButKeepsGroupAndResult)
{
    TCaCompSumCond source, target;
    source.SetName("体积");
    source.SetUnits("m3");
    source.SetGroup("定额工程量");
    source.SetParamResult("1.5");
    target.SetGroup("清单工程量");
    target.SetParamResult("2");

    // The two still differ in group and result afterwards, yet count as equal.
    target.Assign(&source);
    EXPECT_EQ(target.GetName(), "体积");
    EXPECT_EQ(target.GetUnits(), "m3");
    EXPECT_EQ(target.GetGroup(), "清单工程量");
    EXPECT_EQ(target.GetParamResult(), "2");
    EXPECT_TRUE(target.Equals(&source));
}

TEST(CompSumCond, ElementIsNamedByItsWriter)
{
    TCaCompSumCond cond;
    cond.SetName("体积");
    cond.SetUnits("m3");
    EXPECT_EQ(Written(cond), "<CSC NM=\"体积\" Units=\"m3\" GP=\"\"></CSC>");
    // The tag belongs to the instance, so the same class can be stored under another element name
    // with unchanged attributes.
    cond.SetXmlTag("FSC");
    EXPECT_EQ(Written(cond), "<FSC NM=\"体积\" Units=\"m3\" GP=\"\"></FSC>");
}
