/*
 * Tests a list that decides which component categories and sub-classes a shape is offered to. Each
 * category holds a list of admitted sub-classes and a list of excluded ones, and Admits() weighs
 * both. The tests fill lists by find-or-add, ask for verdicts, and then check that the XML form
 * and Assign keep the same contents.
 */
#include "BusiModel/ParamShapes/unCaParameterizeCategory.h"

#include "support/ElementHolder.h"

#include <gtest/gtest.h>

#include <string>

using kvld::test::TElementHolder;
using kvld::test::Written;

namespace {

// A wall section for end and hidden pillars, a beam section for every beam but
// ring beams, and one for foundation beams.
void FillCategories(TCaParameterizeCategoryList& List)
{
    TCaParameterizeCategory* wall = List.FindOrAddCategory("墙");
    wall->FindOrAddSubClass("端柱");
    wall->FindOrAddSubClass("暗柱");
    List.FindOrAddCategory("梁")->FindOrAddExceptSubClass("圈梁");
    List.FindOrAddCategory("基础工程")->FindOrAddSubClass("基础梁");
}

} // namespace

TEST(ParameterizeCategoryList, AdmitsByCategoryAndSubClass)
{
    // An empty list sets no limits and admits any pair. Once it holds a category, one it does not
    // name is refused, as the 柱 case below shows.
    TCaParameterizeCategoryList empty;
    EXPECT_TRUE(empty.Admits("任何", "类别"));
    EXPECT_EQ(empty.GetFirstCategoryCode(), "");

    TCaParameterizeCategoryList list;
    FillCategories(list);
    EXPECT_EQ(list.GetFirstCategoryCode(), "墙");
    struct TCase {
        const char* Category;
        const char* SubClass;
        bool Admitted;
    };
    // With admitted sub-classes listed, others are refused: 墙 takes 端柱 but not 砖墙. With only
    // exclusions, the rest pass: 梁 takes 框架梁 but not 圈梁.
    for (const TCase& c : {TCase{"墙", "端柱", true}, TCase{"墙", "砖墙", false}, TCase{"梁", "圈梁", false},
                           TCase{"梁", "框架梁", true}, TCase{"基础工程", "基础梁", true},
                           TCase{"基础工程", "独立基础", false}, TCase{"柱", "框架柱", false}})
        EXPECT_EQ(list.Admits(c.Category, c.SubClass), c.Admitted) << c.Category << " " << c.SubClass;

    TCaParameterizeCategoryList lettered;
    TCaParameterizeCategory* both = lettered.FindOrAddCategory("Beam");
    both->FindOrAddSubClass("KL");
    both->FindOrAddSubClass("WKL");
    // The same sub-class is now in both lists, spelt in different case. The exclusion wins, so WKL
    // is refused while KL still passes.
    both->FindOrAddExceptSubClass("wkl");
    EXPECT_TRUE(lettered.Admits("BEAM", "kl")) << "codes match without letter case";
    EXPECT_FALSE(lettered.Admits("beam", "WKL")) << "listed and excluded";
    EXPECT_FALSE(lettered.Admits("beam", "L"));
    EXPECT_EQ(lettered.FindOrAddCategory("BEAM"), both) << "find-or-add ignores letter case";
}

TEST(ParameterizeCategoryList, RoundTripsItsXml)
{
    TCaParameterizeCategoryList list;
    FillCategories(list);
    // The ampersand has to be escaped as &amp; in the XML and come back as a plain character. This
    // category also has no sub-classes, so both of its lists are written empty.
    list.FindOrAddCategory("A&B");
    const std::string written = Written(list);
    EXPECT_TRUE(written.starts_with("<CategoryList><Category Code=\"墙\"><SubClassList><SubClass Code=\"端柱\">"
                                    "</SubClass><SubClass Code=\"暗柱\"></SubClass></SubClassList>"
                                    "<ExceptSubClassList></ExceptSubClassList></Category>"))
        << written;
    EXPECT_NE(written.find(R"(<Category Code="A&amp;B"><SubClassList></SubClassList>)"), std::string::npos);
    EXPECT_TRUE(written.ends_with("</CategoryList>"));

    TCaParameterizeCategoryList read;
    // Reading adds to what the list already holds, so this category must remain, ahead of those
    // read. A caller who wants just the stored contents has to call Clear first, as is done
    // further down.
    read.FindOrAddCategory("旧");
    TElementHolder holder(read, "CategoryList");
    ASSERT_TRUE(holder.Read(written));
    EXPECT_EQ(Written(read), "<CategoryList><Category Code=\"旧\"><SubClassList></SubClassList>"
                             "<ExceptSubClassList></ExceptSubClassList></Category>" +
                                 written.substr(std::string("<CategoryList>").size()));
    read.Clear();
    ASSERT_TRUE(holder.Read(written));
    EXPECT_EQ(Written(read), written);
    EXPECT_FALSE(read.Admits("梁", "圈梁"));
    // Index 3 follows the three categories from FillCategories. The ASSERT guards the lookups
    // after it.
    ASSERT_EQ(read.GetCategory(3)->GetCode(), "A&B");
    EXPECT_EQ(read.GetCategory(3)->GetSubClassList()->GetCount(), 0);
    EXPECT_EQ(read.GetCategory(3)->GetExceptSubClassList()->GetCount(), 0);

    TCaParameterizeCategoryList broken;
    TElementHolder brokenHolder(broken, "CategoryList");
    EXPECT_FALSE(brokenHolder.Read("<CategoryList><Category><SubClassList/></Category></CategoryList>"))
        << "a category without Code";
    EXPECT_FALSE(brokenHolder.Read(
        "<CategoryList><Category Code=\"墙\"><SubClassList><SubClass/></SubClassList></Category></CategoryList>"));
}

TEST(ParameterizeCategoryList, AssignMergesCategoriesOfTheSameCode)
{
    TCaParameterizeCategoryList source;
    // AddCategory, unlike FindOrAddCategory, does not look for an existing code, so the source
    // really holds 柱 twice.
    source.AddCategory("柱")->FindOrAddSubClass("框架柱");
    source.AddCategory("墙");
    source.AddCategory("柱")->FindOrAddSubClass("暗柱");
    TCaParameterizeCategoryList copy;
    copy.FindOrAddCategory("梁");
    copy.Assign(&source);
    // The old 梁 is gone and the two 柱 entries became one, leaving 柱 and 墙. The merged entry keeps
    // the first one's place but has the second one's sub-classes; they are replaced, not joined.
    ASSERT_EQ(copy.GetCount(), 2);
    EXPECT_EQ(copy.GetFirstCategoryCode(), "柱");
    EXPECT_TRUE(copy.Admits("柱", "暗柱")) << "the second one's sub-classes win";
    EXPECT_FALSE(copy.Admits("柱", "框架柱"));
    // The copied sub-class list must belong to the category in the copy, not to the one in the
    // source.
    EXPECT_EQ(copy.GetCategory(0)->GetSubClassList()->GetOwner(), copy.GetCategory(0));
}
