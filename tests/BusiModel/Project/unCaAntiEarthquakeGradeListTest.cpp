#include "BusiModel/Project/unCaAntiEarthquakeGradeList.h"

#include "MaterialTestSupport.h"

#include <gtest/gtest.h>

namespace {

using GradeTable = kvld::test::SteelRuleTables;

TEST_F(GradeTable, TheFirstMatchingRowDecides)
{
    AddGrade("砼柱", "二级抗震");                         // all floors, the user's own grade
    AddGrade("砼柱", "四级抗震", false, "1-5");           // never reached for 砼柱
    AddGrade("框架梁", "三级抗震", true);                  // follows the project
    AddGrade("砼墙", "一级抗震", false, "基础层");
    AddGrade("砼墙", "四级抗震", false, "2-5层");
    EXPECT_EQ(grades->GetGrade("一级抗震", "砼柱", "3"), "二级抗震");
    EXPECT_EQ(grades->GetGrade("一级抗震", "框架梁", ""), "一级抗震");
    EXPECT_EQ(grades->GetGrade("一级抗震", "砼墙", "0"), "一级抗震");
    EXPECT_EQ(grades->GetGrade("", "砼墙", "3-4"), "四级抗震");
    EXPECT_EQ(grades->GetGrade("", "砼墙", "6"), "");
    EXPECT_EQ(grades->GetGrade("", "砼墙", ""), ""); // floor rows need a floor
    EXPECT_EQ(grades->GetGrade("", "暗柱", ""), "");
}

TEST_F(GradeTable, AChangedSeismicRowKeepsItsOwnGrade)
{
    AddGrade("框架梁", "三级抗震", true);
    dynamic_cast<TCaAntiEarthquakeGradeParam*>(grades->GetItem(0))->SetIsChanged(true);
    EXPECT_EQ(grades->GetGrade("一级抗震", "框架梁", ""), "三级抗震");
}

} // namespace
