/*
 * Checks how a steel list refreshes its items from a second list through UpdateFrom. Each table
 * row builds two lists by code, the own one tagged 1 and the other tagged 2, runs the update and
 * reads the outcome back as one string. In that string 22 marks an item that took over the other's
 * values and 11 one that kept its own.
 */
#include "BusiModel/Steel/unCaSysSteelList.h"

#include "Library/BaseItem/unObjOperate.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Items of those codes, each with the level and a parameter "n" of the tag.
std::unique_ptr<TCaSysSteelList> ListOf(const std::vector<std::string>& Codes, const std::string& Tag)
{
    auto list = kvld::MakeObject<TCaSysSteelList>();
    for (const std::string& code : Codes) {
        TCaSysSteel* steel = list->Items(list->AddSteel(code, "", soSystem));
        steel->SetName(code + Tag);
        steel->SetSteelLevel(Tag);
        steel->GetSteelParamList().SetParam("n", Tag);
    }
    return list;
}

std::string Levels(const TCaBaseSteelList& List)
{
    std::string levels;
    for (int i = 0; i < List.GetCount(); ++i)
        levels += List.EntryAt(i)->GetSteelLevel() + List.EntryAt(i)->GetSteelParamList().GetParamExpr("n") + ";";
    return levels;
}

} // namespace

// Items are matched by exact code whatever their order; names stay their own.
TEST(BaseSteelListUpdate, ItemsTakeTheDefinitionOfTheItemOfTheirCode)
{
    struct TCase {
        std::vector<std::string> FOwn;
        std::vector<std::string> FOther;
        bool FResult;
        const char* FLevels;
    };
    // Lists of different length change nothing, so a stays 11 in the second row though its code is
    // there. With equal lengths the pass stops at the first missing code: in the third row a is
    // already updated, b fails, and c is not reached.
    const TCase cases[] = {
        {{"a", "b"}, {"b", "a"}, true, "22;22;"},
        {{"a", "b"}, {"a"}, false, "11;11;"},
        {{"a", "b", "c"}, {"a", "x", "c"}, false, "22;11;11;"},
        {{"a"}, {"A"}, false, "11;"},
        {{}, {}, true, ""},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.FLevels);
        auto own = ListOf(c.FOwn, "1");
        auto other = ListOf(c.FOther, "2");
        EXPECT_EQ(own->UpdateFrom(*other), c.FResult);
        EXPECT_EQ(Levels(*own), c.FLevels);
        if (!c.FOwn.empty()) {
            // The tag in the name tells the lists apart: an overwritten name would read a2.
            EXPECT_EQ(own->EntryAt(0)->GetName(), c.FOwn[0] + "1");
        }
    }
    auto list = ListOf({"a"}, "1");
    EXPECT_TRUE(list->UpdateFrom(*list));
    EXPECT_EQ(Levels(*list), "11;");
}
