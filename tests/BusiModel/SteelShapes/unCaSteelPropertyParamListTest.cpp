/*
 * Checks the list of coded drawing properties, where an entry has a code, a value and a group.
 * Defaults are filled in, one group is copied out of the full list, and an entry is written to XML
 * and read back. Lookup goes by code, copying goes by group, and a code may occur more than once.
 */
#include "BusiModel/SteelShapes/unCaSteelPropertyParamList.h"

#include "support/ElementHolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> CodesOf(const TCaSteelPropertyParamList& List)
{
    std::vector<std::string> codes;
    for (int i = 0; i < List.GetCount(); ++i)
        codes.push_back(List.Items(i)->GetCode());
    return codes;
}

} // namespace

TEST(SteelPropertyParamList, DefaultsAndGroups)
{
    auto list = kvld::MakeObject<TCaSteelPropertyParamList>();
    list->AddParam("old", "1", "点");
    // Filling in the defaults drops what the list held before, so "old" is gone and its lookup
    // gives an empty text.
    list->InitDefaults();
    ASSERT_EQ(list->GetCount(), 18);
    EXPECT_EQ(list->GetValue("字体"), "tahoma");
    EXPECT_EQ(list->GetValue("标注颜色"), "32768");
    EXPECT_EQ(list->GetValue("old"), "");
    list->AddParam("字体", "宋体", "文本");
    EXPECT_EQ(list->GetValue("字体"), "tahoma"); // the first of a code

    auto points = kvld::MakeObject<TCaSteelPropertyParamList>();
    points->AddParam("stale", "", "圆");
    // The target is emptied before copying, so the stale entry goes, and a group with no members
    // leaves the list empty.
    points->AssignGroup(list.get(), "点");
    EXPECT_EQ(CodesOf(*points), (std::vector<std::string>{"点尺寸", "点颜色"}));
    points->AssignGroup(list.get(), "none");
    EXPECT_EQ(points->GetCount(), 0);
    points->AssignGroup(list.get(), kAllPropertyGroups);
    // The 18 defaults and the second 字体 entry, which was added and not merged.
    EXPECT_EQ(points->GetCount(), 19);
    points->AssignGroup(points->Items(0), "点"); // no list: unchanged
    EXPECT_EQ(points->GetCount(), 19);
}

TEST(SteelPropertyParamList, ValuesRoundTripEscaped)
{
    auto list = kvld::MakeObject<TCaSteelPropertyParamList>();
    list->AddParam("文本内容", "a<b&c", "文本");
    const std::string xml = kvld::test::Written(*list);
    EXPECT_EQ(xml, "<SteelPropertyParamList><SteelPropertyParam Code=\"文本内容\" Value=\"a&lt;b&amp;c\" "
                   "Group=\"文本\"></SteelPropertyParam></SteelPropertyParamList>");
    auto read = kvld::MakeObject<TCaSteelPropertyParamList>();
    kvld::test::TElementHolder holder(*read, "SteelPropertyParamList");
    ASSERT_TRUE(holder.Read(xml));
    ASSERT_EQ(read->GetCount(), 1);
    EXPECT_EQ(read->Items(0)->GetValue(), "a<b&c");
    EXPECT_EQ(read->Items(0)->GetGroup(), "文本");
}
