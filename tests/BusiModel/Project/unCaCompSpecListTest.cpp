/*
 * Checks the three-level tree of specs, categories and sub-classes. Find-or-add calls keep an
 * entry 其它 at the end of each level, while the plain Add calls do not create one. The second test
 * compares merging, which fills in what is missing, with assigning, which appends.
 */
#include "BusiModel/Project/unCaCompSpecList.h"

#include "BusiModel/Foundation/unCaCustomStrings.h"
#include "support/FloorTestSupport.h"

#include <gtest/gtest.h>

using kvld::test::Codes;
using kvld::test::Lines;
using kvld::test::TLines;

namespace {

TEST(CompSpecList, OtherStaysLastAndNamesCompareAsEachLevelDoes)
{
    auto specs = kvld::MakeObject<TCaCompSpecList>();
    TCaCompSpec* civil = specs->FindOrAddSpec("土建");
    EXPECT_EQ(Codes(*specs), (TLines{"土建", "其它"}));
    TCaCompCategoryList& categories = civil->GetCategoryList();
    categories.FindOrAddCategory("梁");
    categories.FindOrAddCategory("柱");
    EXPECT_EQ(Codes(categories), (TLines{"梁", "柱", "其它"}));
    // An empty name stands for 其它, so no nameless category is created.
    EXPECT_EQ(categories.FindOrAddCategory(""), categories.FindCategory("其它"));

    // Categories are indexed exactly, sub-classes ignoring case.
    categories.FindOrAddCategory("GZ");
    // Adding tells GZ from gz, which makes five categories with 其它, but finding ignores case and
    // returns the first, GZ.
    categories.FindOrAddCategory("gz");
    EXPECT_EQ(categories.GetCount(), 5);
    EXPECT_EQ(categories.FindCategory("gz")->GetCode(), "GZ");
    TCaCompSubClassList& subClasses = categories.FindCategory("柱")->GetSubClassList();
    subClasses.FindOrAddSubClass("KZ");
    subClasses.FindOrAddSubClass("kz");
    EXPECT_EQ(Codes(subClasses), (TLines{"KZ", "其它"}));
    TStringList names;
    EXPECT_TRUE(categories.GetCategoryNames(names));
    EXPECT_EQ(Lines(names), (TLines{"梁", "柱", "GZ", "其它"})); // a name list holds each name once
    EXPECT_EQ(specs->GetCategoryList("土建"), &categories);
    EXPECT_EQ(specs->GetCategoryList("安装"), nullptr);
}

TEST(CompSpecList, MergeAddsWhatIsMissingAndAssignAppends)
{
    auto mine = kvld::MakeObject<TCaCompSpecList>();
    // Both lists have 土建 with different categories, so the merge has to go down into the existing
    // spec instead of adding a second one.
    mine->AddSpec("土建")->GetCategoryList().AddCategory("墙");
    auto other = kvld::MakeObject<TCaCompSpecList>();
    other->AddSpec("土建")->GetCategoryList().AddCategory("柱")->GetSubClassList().AddSubClass("框架柱");
    other->AddSpec("钢筋");
    mine->MergeFrom(*other);
    EXPECT_EQ(Codes(*mine), (TLines{"土建", "钢筋", "其它"})); // added by find-or-add
    TCaCompCategory* pillar = mine->FindSpec("土建")->GetCategoryList().FindCategory("柱");
    ASSERT_NE(pillar, nullptr);
    EXPECT_EQ(Codes(pillar->GetSubClassList()), (TLines{"框架柱", "其它"}));

    auto copy = kvld::MakeObject<TCaCompSpecList>();
    copy->AddSpec("安装");
    // Assign does not clear first: 安装 stays in front, and no 其它 appears because the source has
    // none.
    copy->Assign(other.get());
    EXPECT_EQ(Codes(*copy), (TLines{"安装", "土建", "钢筋"}));
    EXPECT_NE(copy->FindSpec("土建")->GetCategoryList().FindCategory("柱"), nullptr);
    // The copied spec belongs to the new list, not to the one it was copied from.
    EXPECT_EQ(copy->FindSpec("土建")->GetOwner(), copy.get());
}

} // namespace
