/*
 * Checks the table that tells which parameter codes belong to a component category and subclass.
 * Entries are searched in order; FindItemCodes searches afresh, while FindParamCodeList remembers
 * its answer until the table is cleared. The later tests take the table through XML text and
 * files, where an entry without a parameter list keeps two default codes and a failed load leaves
 * the table empty.
 */
#include "BusiModel/ParamShapes/unCaOldParameterizeShapeParamList.h"

#include "BusiModel/ParamShapes/unCaParameterizeCategory.h"
#include "support/ElementHolder.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

using kvld::test::TElementHolder;
using kvld::test::Written;

namespace {

// Accepts null and gives an empty vector, so a look-up that finds nothing shows up as a failed
// comparison and not as a crash.
std::vector<std::string> Codes(const TCaOldParamCodeList* List)
{
    std::vector<std::string> codes;
    for (int i = 0; List && i < List->Count(); ++i)
        codes.push_back(List->Code(i));
    return codes;
}

} // namespace

TEST(OldParameterizeShapeParamList, FirstMatchingEntryInFileOrderWins)
{
    // Order decides here: the second entry has no categories and so matches everything that the
    // first does not, which leaves the third unreachable. AddItem starts with the two default
    // codes and AddCode appends to them, whereas Add holds just the codes it is given.
    TCaOldParameterizeShapeParamList table;
    table.Add("梁", "框架梁", {"b"});
    table.AddItem()->AddCode("h"); // no categories: every component
    table.Add("梁", "", {"c"});
    EXPECT_EQ(Codes(table.FindItemCodes("梁", "框架梁")), (std::vector<std::string>{"b"}));
    EXPECT_EQ(Codes(table.FindItemCodes("梁", "圈梁")), (std::vector<std::string>{"底标高", "顶标高", "h"}));
    EXPECT_EQ(Codes(table.FindItemCodes("柱", "")), (std::vector<std::string>{"底标高", "顶标高", "h"}));
    EXPECT_TRUE(table.Lists("梁", "框架梁", "B")) << "codes ignore letter case";
    EXPECT_FALSE(table.Lists("梁", "框架梁", "底标高"));

    TCaOldParameterizeShapeParamList none;
    none.Add("墙", "", {"a"});
    EXPECT_EQ(none.FindParamCodeList("柱", "框架柱"), nullptr);
    EXPECT_FALSE(none.Lists("柱", "框架柱", "a"));
}

TEST(OldParameterizeShapeParamList, LookUpsAreCachedUntilTheEntriesAreFreed)
{
    TCaOldParameterizeShapeParamList table;
    TCaOldParameterizeShapeParam* beams = table.Add("梁", "", {"b"});
    TCaOldParamCodeList* first = table.FindParamCodeList("梁", "框架梁");
    ASSERT_EQ(first, beams->GetParamCodes());
    // Turns the entry already looked up into one for 柱 and adds a new one for 梁. The cached
    // look-up still returns the old list, but FindItemCodes skips the changed entry and finds c.
    // Code that edits entries after a look-up must allow for this difference.
    beams->GetCategoryList()->Clear();
    beams->GetCategoryList()->FindOrAddCategory("柱");
    table.Add("梁", "", {"c"});
    EXPECT_EQ(table.FindParamCodeList("梁", "框架梁"), first) << "the same list, from the cache";
    EXPECT_EQ(Codes(table.FindItemCodes("梁", "框架梁")), (std::vector<std::string>{"c"}));

    // Clear frees the entries, so the cached pointers must go with them; first must not be used
    // from here on.
    table.Clear();
    EXPECT_EQ(table.FindParamCodeList("梁", "框架梁"), nullptr) << "no look-up outlives its entry";
    table.Add("梁", "", {"d"});
    EXPECT_EQ(Codes(table.FindParamCodeList("梁", "框架梁")), (std::vector<std::string>{"d"}));
}

TEST(OldParameterizeShapeParamList, ReadsItsFileAndKeepsDefaultCodesWithoutAParamList)
{
    // The first item names its own codes, which replace the defaults. The second has no ParamList
    // and keeps them.
    const std::string file = "<ParameterizeShapeParamList>"
                             "<Item><CategoryList><Category Code=\"基础\"><SubClassList><SubClass Code=\"独立基础\">"
                             "</SubClass></SubClassList><ExceptSubClassList></ExceptSubClassList></Category>"
                             "</CategoryList><ParamList><Param Code=\"垫层外扩值\"/><Param Code=\"A&amp;B\"/>"
                             "</ParamList></Item>"
                             "<Item><CategoryList></CategoryList></Item>"
                             "</ParameterizeShapeParamList>";
    TCaOldParameterizeShapeParamList table;
    TElementHolder holder(table, "ParameterizeShapeParamList");
    ASSERT_TRUE(holder.Read(file));
    ASSERT_EQ(table.Count(), 2);
    EXPECT_EQ(Codes(table.GetItem(0)->GetParamCodes()), (std::vector<std::string>{"垫层外扩值", "A&B"}));
    EXPECT_EQ(Codes(table.GetItem(1)->GetParamCodes()), (std::vector<std::string>{"底标高", "顶标高"}));
    // The first item comes back unchanged, with its ampersand escaped again. The second gains a
    // written ParamList, since the defaults are saved like other codes.
    EXPECT_EQ(Written(table), file.substr(0, file.find("<Item><CategoryList></CategoryList>")) +
                                  "<Item><CategoryList></CategoryList><ParamList><Param Code=\"底标高\"/>"
                                  "<Param Code=\"顶标高\"/></ParamList></Item></ParameterizeShapeParamList>");

    TCaOldParamCodeList codes;
    TElementHolder codeHolder(codes, "ParamList");
    ASSERT_TRUE(codeHolder.Read(R"(<ParamList><Param Code="h"/><Param Code="H"/></ParamList>)"));
    EXPECT_EQ(codes.Count(), 1) << "a code already held is not added again";
    // A Param without a Code attribute makes the whole read fail.
    EXPECT_FALSE(codeHolder.Read(R"(<ParamList><Param/></ParamList>)"));
}

TEST(OldParameterizeShapeParamList, SavesToAndLoadsFromItsFolder)
{
    kvld::test::TTempFolder folder;
    TCaOldParameterizeShapeParamList table;
    EXPECT_EQ(table.GetFileName(), "参数图相关参数.xml");
    table.Add("柱", "", {"h"});
    ASSERT_EQ(table.SaveToFolder(folder.Path()), 0);

    TCaOldParameterizeShapeParamList read;
    ASSERT_EQ(read.LoadFromFile(folder.Path() / read.GetFileName()), 0);
    // The entry was added with an empty subclass, which matches every subclass of 柱.
    EXPECT_TRUE(read.Lists("柱", "框架柱", "h"));
    EXPECT_EQ(read.LoadFromFile(folder.Path() / "none.xml"), -1);
    EXPECT_EQ(read.Count(), 0) << "a missing file leaves the table empty";

    // The temporary stream is closed at the end of this statement, so the text is on disk before
    // it is loaded.
    std::ofstream(folder.Path() / "broken.xml") << "<ParameterizeShapeParamList><Item><ParamList><Param/>";
    // Gives the table something to lose: without this entry a count of 0 after the failed load
    // would prove nothing.
    read.Add("墙", "", {"x"});
    EXPECT_EQ(read.LoadFromFile(folder.Path() / "broken.xml"), -1);
    EXPECT_EQ(read.Count(), 0);
}
