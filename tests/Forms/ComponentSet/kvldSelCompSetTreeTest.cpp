/*
 * Checks how the component-set picker tree groups, narrows and searches its sets. The fixture
 * fills a system store and a custom store and hands both to the tree; each test then rebuilds the
 * tree and reads its nodes, mostly flattened to name paths so that one comparison covers names,
 * nesting and order. A changed specialty or search word is followed by RebuildTree before the
 * nodes are read. Nodes point to the very sets of the stores, so the stores have to outlive the
 * tree. The last test repeats the check on the shipped store, with no custom store.
 */
#include "Forms/ComponentSet/kvldSelCompSetTree.h"

#include "StoreSets.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using kvld::TPickerNode;
using kvld::TPickerSpec;
using kvld::test::AddStoreSet;

// Each node as its path of names, in tree order ("柱/砼柱").
std::vector<std::string> Paths(const std::vector<TPickerNode>& Nodes, const std::string& Prefix = "")
{
    std::vector<std::string> paths;
    for (const TPickerNode& node : Nodes) {
        const std::string path = Prefix + node.Item->Name;
        paths.push_back(path);
        // The node's own path goes down as the prefix, so a parent is listed directly before
        // everything below it: "梁", "梁/框架梁", "梁/框架梁/框架梁2".
        for (const std::string& below : Paths(node.Children, path + "/"))
            paths.push_back(below);
    }
    return paths;
}

bool Has(const std::vector<std::string>& Paths, const std::string& Path)
{
    return std::find(Paths.begin(), Paths.end(), Path) != Paths.end();
}

class SelCompSetTreeTest : public ::testing::Test {
protected:
    SelCompSetTreeTest()
    {
        AddStoreSet(*FSystem, "砼柱", "建筑工程", "柱", "砼柱");
        AddStoreSet(*FSystem, "框架梁", "建筑工程", "梁", "框架梁");
        // The second set of the minor category "框架梁" gives that category a level of its own in the
        // tree.
        AddStoreSet(*FSystem, "框架梁2", "建筑工程", "梁", "框架梁");
        AddStoreSet(*FSystem, "砖基础", "建筑工程", "基础工程", "砖基础");
        // Added with the flag on; the expected tree shows neither this set nor its category "其它".
        AddStoreSet(*FSystem, "空集", "建筑工程", "其它", "空集", true);
        AddStoreSet(*FSystem, "楼地面", "装饰装修工程", "楼地面工程", "楼地面");
        AddStoreSet(*FCustom, "我的墙", "建筑工程", "墙", "砖墙", false, ctCustomStore);
        FTree.SetStores(FSystem.get(), FCustom.get());
    }
    std::vector<std::string> Built()
    {
        FTree.RebuildTree();
        return Paths(FTree.Nodes());
    }

    // Members are destroyed in reverse order, so the tree goes before the stores it points into.
    std::unique_ptr<TCaComponentStore> FSystem = kvld::MakeObject<TCaComponentStore>();
    std::unique_ptr<TCaComponentStore> FCustom = kvld::MakeObject<TCaComponentStore>();
    kvld::TSelCompSetTree FTree;
};

} // namespace

TEST_F(SelCompSetTreeTest, GroupsSetsByCategoryWithTheCommonGroupInFront)
{
    const std::vector<std::string> paths = Built();
    // The custom store's set carries the suffix "  (自)" both in the common group and in its own
    // category.
    EXPECT_EQ(paths, (std::vector<std::string>{"常用", "常用/砼柱", "常用/框架梁", "常用/框架梁/框架梁",
                                               "常用/框架梁/框架梁2", "常用/我的墙  (自)", "柱", "柱/砼柱", "梁",
                                               "梁/框架梁", "梁/框架梁/框架梁", "梁/框架梁/框架梁2", "墙",
                                               "墙/我的墙  (自)"}));
    // A set of one minor category stands in its place; the common group
    // lists the very set.
    const TPickerNode& common = FTree.Nodes().front();
    EXPECT_EQ(common.Children.front().Item->Set, FSystem->GetSet(0));
    EXPECT_EQ(FTree.Nodes()[1].Children.front().Item->Set, FSystem->GetSet(0));
}

TEST_F(SelCompSetTreeTest, TheSpecialtySwitchAndTheSearchWordNarrowTheTree)
{
    struct TCase {
        TPickerSpec Spec;
        const char* Word;
        std::vector<std::string> Paths;
    };
    // The word decides the nesting too: "框架梁2" leaves one set in its minor category, so the set
    // moves up to "梁/框架梁2", while "梁" matches both sets and keeps the level "梁/框架梁". A word
    // without a match leaves no node at all, not even "常用".
    const std::vector<TCase> cases = {
        {TPickerSpec::Decoration, "", {"楼地面工程", "楼地面工程/楼地面"}},
        {TPickerSpec::Building, "框架梁2", {"常用", "常用/框架梁2", "梁", "梁/框架梁2"}},
        {TPickerSpec::Building, "梁", {"常用", "常用/框架梁", "常用/框架梁/框架梁", "常用/框架梁/框架梁2", "梁",
                                       "梁/框架梁", "梁/框架梁/框架梁", "梁/框架梁/框架梁2"}},
        {TPickerSpec::Building, "无此名", {}},
    };
    for (const TCase& c : cases) {
        FTree.SetSpec(c.Spec);
        FTree.SetSearchText(c.Word);
        EXPECT_EQ(Built(), c.Paths) << c.Word;
    }
}

TEST_F(SelCompSetTreeTest, SearchFindsTheFirstNodeOfTheWordIgnoringAsciiCase)
{
    AddStoreSet(*FSystem, "KZ柱", "建筑工程", "柱", "异形柱");
    // The search walks the nodes already built, so the new set is found only after a rebuild.
    Built();
    ASSERT_NE(FTree.FindNodeBySearchWord("kz"), nullptr);
    EXPECT_EQ(FTree.FindNodeBySearchWord("kz")->Item->Name, "KZ柱");
    // An empty word and an unknown one both fall back to the first node instead of null.
    EXPECT_EQ(FTree.FindNodeBySearchWord("")->Item->Name, "常用");
    EXPECT_EQ(FTree.FindNodeBySearchWord("无此名")->Item->Name, "常用");
}

TEST(SelCompSetTreeShipped, TheShippedStoreShowsItsConcretePillarTwiceAndHidesTheOtherSpecialty)
{
    std::unique_ptr<TCaComponentStore> store = kvld::test::ShippedStore();
    ASSERT_GT(store->GetCount(), 50);
    kvld::TSelCompSetTree tree;
    tree.SetStores(store.get(), nullptr);
    tree.RebuildTree();
    std::vector<std::string> paths = Paths(tree.Nodes());
    EXPECT_TRUE(Has(paths, "常用/砼柱"));
    EXPECT_TRUE(Has(paths, "柱/砼柱"));
    EXPECT_TRUE(Has(paths, "门窗洞口/门"));
    EXPECT_FALSE(Has(paths, "楼地面工程"));
    tree.SetSpec(TPickerSpec::Decoration);
    tree.RebuildTree();
    paths = Paths(tree.Nodes());
    EXPECT_TRUE(Has(paths, "楼地面工程/楼地面"));
    EXPECT_FALSE(Has(paths, "常用"));
    EXPECT_FALSE(Has(paths, "柱"));
}
