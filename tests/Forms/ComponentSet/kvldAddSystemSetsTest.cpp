/*
 * Copies picked sets from a system store into a custom one and checks what arrives there. Both
 * stores are built in memory, and a callback plays the user who is asked about a name that is
 * already taken. The first test runs the same two picks through each answer and compares the
 * returned count, the names and the contents. The second follows a guide from the system summary
 * of a component to the matching custom summary.
 */
#include "Forms/ComponentSet/kvldAddSystemSets.h"

#include "StoreSets.h"

#include "BusiModel/ComponentSets/unCaSysCompSummaryList.h"
#include "BusiModel/Foundation/unCaGuidItem.h"
#include "BusiModel/Statistics/unCaSysCompSummary.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using kvld::TSameNameChoice;
using kvld::test::AddStoreSet;

// The names come in store order, so the comparisons also fix the place where a copy lands.
std::vector<std::string> SetNames(const TCaComponentStore& Store)
{
    std::vector<std::string> names;
    for (int i = 0; i < Store.GetCount(); ++i)
        names.push_back(Store.GetSet(i)->GetName());
    return names;
}

} // namespace

TEST(AddSystemSetsTest, APickedSetBecomesACustomCopyAndASameNameIsAsked)
{
    // WallComponents tells which "墙" the custom store ends up with: its own is empty and counts 0,
    // the system's has one component and counts 1.
    struct TCase {
        TSameNameChoice Choice;
        int Added;
        std::vector<std::string> Names;
        int WallComponents;
    };
    // Cancel skips only the set that was asked about: the slab is still added, so the count is 1.
    // With AutoName the copy "墙[1]" stands right behind the set whose name it shares.
    const TCase cases[] = {
        {TSameNameChoice::Overwrite, 2, {"墙", "板"}, 1},
        {TSameNameChoice::AutoName, 2, {"墙", "墙[1]", "板"}, 0},
        {TSameNameChoice::Cancel, 1, {"墙", "板"}, 0},
    };
    for (const TCase& c : cases) {
        auto system = kvld::MakeObject<TCaComponentStore>();
        auto custom = kvld::MakeObject<TCaComponentStore>();
        TCaSysComponentSet* wall = AddStoreSet(*system, "墙", "建筑工程", "墙", "砖墙");
        TCaSysComponentSet* slab = AddStoreSet(*system, "板", "建筑工程", "板", "现浇板");
        AddStoreSet(*custom, "墙", "建筑工程", "墙", "砖墙", true, ctCustomStore);
        std::vector<std::string> asked;
        // Only "墙" exists on both sides, so the callback runs once and "板" is copied without a
        // question.
        const int added = kvld::AddSystemSets(*custom, *system, {wall, slab}, [&](const std::string& Name) {
            asked.push_back(Name);
            return c.Choice;
        });
        EXPECT_EQ(added, c.Added);
        EXPECT_EQ(asked, (std::vector<std::string>{"墙"}));
        EXPECT_EQ(SetNames(*custom), c.Names);
        EXPECT_EQ(custom->GetSet(custom->IndexOfSetName("墙"))->GetCount(), c.WallComponents);
        const TCaSysComponentSet* copy = custom->GetSet(custom->IndexOfSetName("板"));
        ASSERT_NE(copy, nullptr);
        // The copy is an object of its own, marked as belonging to the custom library, while the
        // system's slab stays where it was.
        EXPECT_NE(copy, slab);
        EXPECT_EQ(copy->GetCompSetSoure(), ctCustomStore);
        EXPECT_EQ(copy->GetCount(), 1);
        EXPECT_EQ(copy->GetCompSubClass(), "现浇板");
        // The system store keeps its sets.
        EXPECT_EQ(SetNames(*system), (std::vector<std::string>{"墙", "板"}));
    }
}

TEST(AddSystemSetsTest, TheCustomSummaryOfAnAddedComponentTakesTheSystemGuide)
{
    auto system = kvld::MakeObject<TCaComponentStore>();
    auto custom = kvld::MakeObject<TCaComponentStore>();
    TCaSysComponentSet* wall = AddStoreSet(*system, "墙", "建筑工程", "墙", "砖墙");
    TCaSysCompSummary* from = system->GetSummaryList().AddFor(wall->GetFirstComponent());
    ASSERT_NE(from, nullptr);
    auto* guide = kvld::NewObject<TCaGuidItem>();
    guide->SetListCode("010401003");
    from->GetGuidItemList().Add(guide);
    // The custom library's own entry for a component of that name and kind;
    // the copy is named "墙[1]", the guide still follows the picked component.
    TCaSysComponentSet* twin = AddStoreSet(*custom, "墙", "建筑工程", "墙", "砖墙");
    // The entry exists and is empty before the call, and the same pointer is checked afterwards,
    // so the guide must arrive in this entry and not in a new one.
    TCaSysCompSummary* to = custom->GetSummaryList().AddFor(twin->GetFirstComponent());
    ASSERT_NE(to, nullptr);
    ASSERT_EQ(to->GetGuidItemList().GetCount(), 0);

    EXPECT_EQ(kvld::AddSystemSets(*custom, *system, {wall}, [](const std::string&) { return TSameNameChoice::AutoName; }), 1);
    ASSERT_EQ(to->GetGuidItemList().GetCount(), 1);
    EXPECT_EQ(to->GetGuidItemList().GetGuidItem(0)->GetListCode(), "010401003");
    // The guide item is copied too; the system summary keeps its own.
    EXPECT_NE(to->GetGuidItemList().GetGuidItem(0), guide);
}
