/*
 * Covers the records that remember which nodes of a tree are open, and the tree nodes themselves.
 * Keyed records are created on first request, written to XML and read back through an element
 * holder. Component records keep a state per group name, starting from a list of default names.
 * The last test copies a node and searches its children.
 */
#include "BusiModel/Statistics/unCaExpandedItemList.h"

#include "BusiModel/Statistics/unCaTreeViewItem.h"
#include "support/ElementHolder.h"

#include <gtest/gtest.h>

namespace {

TEST(ExpandedItems, RecordsAreFoundByKeyAndComeBackCollapsed)
{
    TCaExpandedItemList list;
    TCaExpandedItem* floor = list.FindOrAddByID("12");
    EXPECT_EQ(list.FindOrAddByID("12"), floor);
    EXPECT_FALSE(floor->GetExpanded());
    // Opened before writing, so the collapsed state found after reading shows that the XML carries
    // the key but not the state.
    floor->Expand(false);
    TCaExpandedItem* others = list.FindOrAddByCaption("其它楼层");
    EXPECT_EQ(list.FindOrAddByCaption("其它楼层"), others);
    list.FindOrAddByID("7&");
    const std::string xml = kvld::test::Written(list);
    // Records are written in the order they were first requested. The one found by caption has an
    // empty CPID, and the ampersand in the last key is escaped, then restored on reading.
    EXPECT_EQ(xml, R"(<CPTEList><CPExpand CPID="12"/><CPExpand CPID=""/><CPExpand CPID="7&amp;"/></CPTEList>)");

    TCaExpandedItemList read;
    kvld::test::TElementHolder holder(read, "CPTEList");
    ASSERT_TRUE(holder.Read(xml));
    ASSERT_EQ(read.GetCount(), 3);
    EXPECT_EQ(read.GetRecord(2)->GetObjectKey(), "7&");
    EXPECT_FALSE(read.GetRecord(0)->GetExpanded());
    // The caption is not stored: its lookup appends a record.
    read.FindOrAddByCaption("其它楼层");
    EXPECT_EQ(read.GetCount(), 4);

    TCaExpandedItemList broken;
    kvld::test::TElementHolder brokenHolder(broken, "CPTEList");
    std::string error;
    // An element without CPID fails the read, while an empty CPID, as in the text above, is
    // accepted.
    EXPECT_FALSE(brokenHolder.Read("<CPTEList><CPExpand/></CPTEList>", &error));
    EXPECT_NE(error.find("read AcompTypeExpand Attribute error"), std::string::npos) << error;
}

TEST(ExpandedItems, ComponentGroupsStartExpandedAndUnknownGroupsStaySo)
{
    TCaComponentExpandItemList list;
    list.GetDefaultGroupNames().Add("钢筋");
    list.GetDefaultGroupNames().Add("工程量");
    TCaComponentExpandItem* item = list.FindOrAdd("KZ1");
    EXPECT_EQ(list.FindOrAdd("KZ1"), item);
    // Component names are matched by case, unlike the group names below.
    EXPECT_NE(list.FindOrAdd("kz1"), item);
    EXPECT_TRUE(item->IsGroupExpanded("钢筋"));
    item->SetGroupExpanded("钢筋", false);
    EXPECT_FALSE(item->IsGroupExpanded("钢筋"));
    item->SetGroupExpanded("Other", false);
    // "Other" is neither a default name nor added, so collapsing it has no effect and it still
    // reads as expanded. Once a group has been added, as "Steel" is next, its state can be changed
    // under any casing.
    EXPECT_TRUE(item->IsGroupExpanded("other"));
    item->AddGroup("Steel", true);
    item->SetGroupExpanded("STEEL", false);
    EXPECT_FALSE(item->IsGroupExpanded("steel"));
}

TEST(ExpandedItems, TreeNodesCopyTheirKeysButNotTheirDefinition)
{
    TTreeViewItem node;
    node.SetName("砼柱");
    node.SetSpecKey("土建");
    node.SetCategoryKey("柱");
    node.SetLevel(3);
    node.SetTicked(true);
    TTreeViewItem definition; // stands in for the component definition
    node.SetComponentSet(&definition);
    TTreeViewItem copy;
    copy.Assign(&node);
    EXPECT_EQ(copy.GetName(), "砼柱");
    EXPECT_EQ(copy.GetSpecKey(), "土建");
    EXPECT_EQ(copy.GetCategoryKey(), "柱");
    EXPECT_EQ(copy.GetTreeLevel(), 3);
    EXPECT_TRUE(copy.GetTicked());
    // The copy keeps the keys, level and tick but starts without a definition, so it does not
    // point at the source's object.
    EXPECT_EQ(copy.GetComponentSet(), nullptr);
    auto* child = kvld::NewObject<TTreeViewItem>();
    child->SetOwner(&node);
    child->SetName("KZ1");
    node.Add(child);
    EXPECT_EQ(node.FindChildByName("KZ1"), child);
    EXPECT_EQ(node.FindChildByName("kz1"), nullptr);
}

} // namespace
