/*
 * Checks the chooser for importing sets from the system library, where a tree node decides which
 * sets are listed and a box ticks or clears them together. The fixture fills a store with four
 * sets and then binds the chooser to it. Tests reach a node by its child indexes, change ticks and
 * read Listed and CheckedSets. Ticks are stored on the sets themselves, so they survive a move to
 * a node that does not list them.
 */
#include "Forms/ComponentSet/kvldImportSysComp.h"

#include "StoreSets.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using kvld::TCaImportTreeViewItem;
using kvld::test::AddStoreSet;

std::vector<std::string> Names(const std::vector<TCaSysComponentSet*>& Sets)
{
    std::vector<std::string> names;
    for (const TCaSysComponentSet* set : Sets)
        names.push_back(set->GetName());
    return names;
}

class ImportSysCompTest : public ::testing::Test {
protected:
    ImportSysCompTest()
    {
        AddStoreSet(*FStore, "砼柱", "建筑工程", "柱", "砼柱");
        AddStoreSet(*FStore, "框架梁", "建筑工程", "梁", "框架梁");
        AddStoreSet(*FStore, "次梁", "建筑工程", "梁", "非框架梁");
        AddStoreSet(*FStore, "楼地面", "装饰装修工程", "楼地面工程", "楼地面");
        // Cleared before Bind on purpose: the first test expects four checked sets, so binding has
        // to tick this one again.
        FStore->GetSet(0)->SetSelected(false);
        FChooser.Bind(*FStore);
    }
    const TCaImportTreeViewItem& Node(std::vector<int> Path) const
    {
        // Each number picks a child one level further down, so {0, 1, 1} is the second sub-class
        // of the second category. An empty path gives the root, and at() throws on a wrong index.
        const TCaImportTreeViewItem* node = &FChooser.Root();
        for (int at : Path)
            node = &node->Children.at(static_cast<std::size_t>(at));
        return *node;
    }

    // Declared before FChooser, so the bound store outlives the chooser.
    std::unique_ptr<TCaComponentStore> FStore = kvld::MakeObject<TCaComponentStore>();
    kvld::TImportSysComp FChooser;
};

} // namespace

TEST_F(ImportSysCompTest, OpensOnTheRootWithEverySetListedAndTicked)
{
    EXPECT_EQ(FChooser.GetSelectedNode(), &FChooser.Root());
    EXPECT_EQ(FChooser.Root().Name, "系统构件库");
    EXPECT_TRUE(FChooser.GetCheckAll());
    EXPECT_EQ(Names(FChooser.Listed()), (std::vector<std::string>{"砼柱", "框架梁", "次梁", "楼地面"}));
    EXPECT_EQ(FChooser.CheckedSets(), FChooser.Listed());
    // The tree follows the store's business types.
    ASSERT_GE(FChooser.Root().Children.size(), 2U);
    EXPECT_EQ(Node({0}).Name, "建筑工程");
    EXPECT_EQ(Node({0, 1}).Name, "梁");
    EXPECT_EQ(Node({0, 1, 1}).Kind, TCaImportTreeViewItem::ikSubClass);
    EXPECT_EQ(Node({0, 1, 1}).SubClass, "非框架梁");
}

TEST_F(ImportSysCompTest, ANodeListsItsOwnSets)
{
    struct TCase {
        std::vector<int> Path;
        std::vector<std::string> Sets;
    };
    const TCase cases[] = {
        {{0}, {"砼柱", "框架梁", "次梁"}},
        {{0, 1}, {"框架梁", "次梁"}},
        {{0, 1, 0}, {"框架梁"}},
        {{1, 0, 0}, {"楼地面"}},
    };
    for (const TCase& c : cases) {
        FChooser.SelectNode(Node(c.Path));
        // front() labels a failure, so a case needs at least one expected set.
        EXPECT_EQ(Names(FChooser.Listed()), c.Sets) << c.Sets.front();
    }
}

TEST_F(ImportSysCompTest, ANodeClickedWithTheBoxClearedUnticksItsSetsOnly)
{
    FChooser.SelectNode(Node({0, 1}));
    FChooser.SetCheckAll(false);
    EXPECT_TRUE(FChooser.CheckedSets().empty());
    // The box is still cleared, so selecting the parent node also unticks 砼柱, which the 梁 node did
    // not list.
    FChooser.SelectNode(Node({0}));
    EXPECT_TRUE(FChooser.CheckedSets().empty());
    EXPECT_FALSE(FStore->GetSet(0)->GetSelected());
    // Sets of another specialty keep their ticks.
    EXPECT_TRUE(FStore->GetSet(3)->GetSelected());
}

TEST_F(ImportSysCompTest, TheBoxFollowsTheTicksAndNoTickInTheListLeavesNothingChecked)
{
    // The number is a row of the list shown, here 框架梁 at row 1.
    FChooser.SetTicked(1, false);
    EXPECT_FALSE(FChooser.GetCheckAll());
    EXPECT_EQ(Names(FChooser.CheckedSets()), (std::vector<std::string>{"砼柱", "次梁", "楼地面"}));
    FChooser.SetTicked(1, true);
    EXPECT_TRUE(FChooser.GetCheckAll());
    // Row 9 lies outside the four rows and is ignored, so the box stays ticked.
    FChooser.SetTicked(9, false);
    EXPECT_TRUE(FChooser.GetCheckAll());

    // Sets of another node stay selected, yet the list shown has no tick.
    FChooser.SelectNode(Node({1}));
    // This node lists 楼地面 alone, so clearing row 0 removes the last tick in view.
    FChooser.SetTicked(0, false);
    EXPECT_TRUE(FChooser.CheckedSets().empty());
    EXPECT_TRUE(FStore->GetSet(0)->GetSelected());
}
