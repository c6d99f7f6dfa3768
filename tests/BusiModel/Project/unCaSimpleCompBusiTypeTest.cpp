/*
 * Checks a catalogue of disciplines, categories and sub-classes in which 其它 stands in for whatever
 * is not found. Each test starts from a fresh catalogue, and later expectations in a test rest on
 * the entries that earlier calls left behind, so the order of the calls matters. Expected code
 * lists fix the position of 其它 as well as its presence. The last test moves to whole projects and
 * follows a sub-class as it is copied from one project's type list into another's.
 */
#include "BusiModel/Project/unCaSimpleCompBusiType.h"

#include "BusiModel/Project/unCaCompBusiType.h"
#include "support/FloorTestSupport.h"

#include <gtest/gtest.h>

using kvld::test::Codes;
using kvld::test::Lines;
using kvld::test::THostProject;
using kvld::test::TLines;

namespace {

TEST(CompKindCatalog, ResolvingNeverAddsUnknownNamesButFallsBackToOther)
{
    auto catalog = kvld::MakeObject<TCaSimpleCompBusiType>();
    TStringList names;
    catalog->GetCompSpecNames(names);
    EXPECT_TRUE(Lines(names).empty()); // no "其它" for an empty catalogue

    // The three pointers are filled in by the call; starting them at null lets the assertion below
    // show that each was set.
    TCaCompSpec* spec = nullptr;
    TCaCompCategory* category = nullptr;
    TCaCompSubClass* subClass = nullptr;
    catalog->ResolveCompType("土建", "柱", "框架柱", spec, category, subClass);
    ASSERT_TRUE(spec && category && subClass);
    EXPECT_EQ(spec->GetCode(), "其它");
    EXPECT_EQ(category->GetCode(), "其它");
    EXPECT_EQ(subClass->GetCode(), "其它");
    EXPECT_EQ(subClass->GetCategoryCode(), "其它");
    EXPECT_EQ(subClass->GetSpecCode(), "其它");
    EXPECT_EQ(Codes(catalog->GetCompSpecList()), (TLines{"其它"}));

    catalog->AddCompSubClass("土建", "柱", "框架柱");
    // Resolving stops at the deepest level that matches: 土建 and 柱 are found, KZ is not, so only
    // the sub-class becomes 其它. The list checked below gains 其它 but no KZ.
    catalog->ResolveCompType("土建", "柱", "KZ", spec, category, subClass);
    EXPECT_EQ(spec->GetCode(), "土建");
    EXPECT_EQ(category->GetCode(), "柱");
    EXPECT_EQ(subClass->GetCode(), "其它");
    EXPECT_EQ(Codes(category->GetSubClassList()), (TLines{"框架柱", "其它"}));
}

TEST(CompKindCatalog, AddingAndDeletingKeepOtherLast)
{
    auto catalog = kvld::MakeObject<TCaSimpleCompBusiType>();
    catalog->AddCompSpec("土建");
    catalog->AddCompCategory("土建", "梁");
    catalog->AddCompCategory("土建", "柱");
    catalog->AddCompCategory("", "墙"); // no discipline, nothing added
    TCaCompSpec* civil = catalog->FindCompSpec("土建");
    ASSERT_NE(civil, nullptr);
    // 其它 follows both categories although 柱 was added after 梁, so a new entry goes in ahead of it.
    EXPECT_EQ(Codes(civil->GetCategoryList()), (TLines{"梁", "柱", "其它"}));

    catalog->DeleteCompCategory("土建", "其它");
    EXPECT_EQ(Codes(civil->GetCategoryList()), (TLines{"梁", "柱", "其它"})); // made again, at the end
    catalog->DeleteCompCategory("土建", "梁");
    EXPECT_EQ(Codes(civil->GetCategoryList()), (TLines{"柱", "其它"}));

    catalog->AddCompSubClass("土建", "柱", "KZ");
    catalog->AddCompSubClass("土建", "柱", "kz"); // sub-classes are found ignoring case
    EXPECT_EQ(Codes(civil->FindCategory("柱")->GetSubClassList()), (TLines{"KZ", "其它"}));
    // The discipline is not passed here, only the category and the sub-class, and the match
    // ignores case: kz removes the KZ entry.
    catalog->DeleteCompSubClass("柱", "kz");
    EXPECT_EQ(Codes(civil->FindCategory("柱")->GetSubClassList()), (TLines{"其它"}));

    catalog->DeleteCompSpec("其它");
    EXPECT_EQ(Codes(catalog->GetCompSpecList()), (TLines{"土建"})); // not made again at this level
    catalog->DeleteCompSpec("土建");
    EXPECT_EQ(catalog->GetCompSpecList().GetCount(), 0);
}

TEST(CompKindCatalog, LevelItemsAndNames)
{
    auto catalog = kvld::MakeObject<TCaSimpleCompBusiType>();
    catalog->AddCompSubClass("土建", "柱", "框架柱");
    catalog->AddCompSubClass("钢筋", "柱", "暗柱");
    // An unknown level name such as 楼层 yields the catalogue's general other item, while 工程 further
    // down yields null, so callers must be ready for both.
    EXPECT_EQ(catalog->FindLevelItem("楼层", "1层"), &catalog->GetOtherItem());
    EXPECT_EQ(catalog->FindLevelItem("构件小类", "框架柱"), catalog->FindCompSubClass("土建", "柱", "框架柱"));
    // 柱 exists under 土建 and under 钢筋; with no discipline given, the one under 土建, added first,
    // answers.
    EXPECT_EQ(catalog->FindLevelItem("构件大类", "柱"), catalog->FindCompCategory("土建", "柱"));
    EXPECT_EQ(catalog->FindLevelItem("专业", "钢筋"), catalog->FindCompSpec("钢筋"));
    EXPECT_EQ(catalog->FindLevelItem("工程", "x"), nullptr);
    // A known level with an unknown name gives neither null nor the 其它 beside 框架柱, but the
    // sub-class found under 其它 at all three levels.
    TCaBaseItem* other = catalog->FindLevelItem("构件小类", "梯柱");
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other, catalog->FindCompSubClass("其它", "其它", "其它"));

    TStringList names;
    catalog->GetCompSubClassNamesIn("钢筋", "柱", names);
    EXPECT_EQ(Lines(names), (TLines{"暗柱", "其它"}));
    // The list still holds two names from the call before, so finding it empty shows that the call
    // clears it even when the discipline is unknown.
    catalog->GetCompSubClassNamesIn("安装", "柱", names);
    EXPECT_TRUE(Lines(names).empty());
}

TEST(CompKindCatalog, HierarchyCodesStopWhereTheCatalogueEnds)
{
    auto catalog = kvld::MakeObject<TCaSimpleCompBusiType>();
    catalog->AddCompSubClass("土建", "梁", "框架梁");
    catalog->AddCompSubClass("钢筋", "柱", "KZ");
    catalog->AddCompSubClass("钢筋", "柱", "暗柱");
    struct Case {
        const char *FSpec, *FCategory, *FSubClass, *FCode;
    };
    // Each level adds its position, counted from one: 钢筋 is second, 柱 its first category and 暗柱
    // the second sub-class there, hence 02.01.02. An unknown discipline gives an empty code and an
    // unknown category ends it after 02. For the unknown 梯柱 the last part is an unpadded 1.
    for (const Case& c : {Case{"安装", "柱", "KZ", ""}, Case{"钢筋", "墙", "", "02"}, Case{"钢筋", "柱", "梯柱", "02.01.1"},
                          Case{"钢筋", "柱", "暗柱", "02.01.02"}, Case{"土建", "梁", "框架梁", "01.01.01"}})
        EXPECT_EQ(catalog->GetHierarchyCode(c.FSpec, c.FCategory, c.FSubClass), c.FCode)
            << c.FSpec << "/" << c.FCategory << "/" << c.FSubClass;
}

TEST(CompKindCatalog, ASubClassListWrittenOnItsOwn)
{
    // A list without a parent category can be written: its own code becomes the attribute, and no
    // 其它 is added to it.
    auto list = kvld::MakeObject<TCaCompSubClassList>();
    list->SetCode("柱");
    list->AddSubClass("框架柱");
    kvld::TMemoryStream stream;
    list->SaveToStream(&stream);
    EXPECT_EQ(stream.Text(), "<SubClassList Code=\"柱\"><SubClass Code=\"框架柱\"></SubClass></SubClassList>");
}

TEST(CompKindCatalog, CopiesFindTheirCounterpartsOrArePlacedInTheParentsCopy)
{
    auto source = kvld::MakeObject<TCaProject>();
    auto target = kvld::MakeObject<TCaProject>();
    source->GetCompTypeList().AddCompSubClass("土建", "柱", "框架柱");
    source->GetCompTypeList().AddCompSubClass("安装", "管道", "给水管");
    target->GetCompTypeList().AddCompCategory("土建", "柱");

    // The target holds the discipline and the category: the sub-class is made
    // there, below the category's counterpart, and found on the next copy.
    TCaCompSubClass* pillar = source->FindCompSubClass("土建", "柱", "框架柱");
    // What comes back is the sub-class held in the target's own list, as the lookup below
    // confirms, so the test does not free it.
    TObject* copy = pillar->CreateCopyFor(target.get(), nullptr, nullptr);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy, target->FindCompSubClass("土建", "柱", "框架柱"));
    // No 其它 appears after 框架柱 here, unlike in the catalogue tests above.
    EXPECT_EQ(Codes(target->FindCompCategory("土建", "柱")->GetSubClassList()), (TLines{"框架柱"}));
    EXPECT_EQ(pillar->CreateCopyFor(target.get(), nullptr, nullptr), copy);

    // A discipline the target lacks is made in the target's type list by the
    // source project, with the category and the sub-class below it.
    TCaCompSubClass* pipe = source->FindCompSubClass("安装", "管道", "给水管");
    TObject* pipeCopy = pipe->CreateCopyFor(target.get(), nullptr, nullptr);
    ASSERT_NE(pipeCopy, nullptr);
    EXPECT_EQ(pipeCopy, target->FindCompSubClass("安装", "管道", "给水管"));
    EXPECT_NE(target->FindCompSpec("安装"), nullptr);
}

} // namespace
