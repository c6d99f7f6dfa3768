/*
 * Tests the tree item: ownership, child list edits and their hooks, expansion, sorting, and
 * property access through variants. A child must name its parent as owner before it is added; from
 * then on the parent frees it on Delete, Remove, Clear or destruction, while Extract hands it
 * back. A logging item writes hook calls and its own destruction into a shared log, so tests can
 * compare the exact order of events.
 */
#include "Library/BaseItem/unBaseItem.h"

#include "Library/BaseItem/unEProperty.h"
#include "Platform/Core/kvldErrors.h"

#include "support/ErrorText.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

using kvld::TVariant;
using kvld::TVarType;

namespace {

// Records the list hooks and its own destruction into a shared log.
class TLoggingItem : public TBaseItem {
public:
    // The log is held by reference and written to even in the destructor, so it must be declared
    // before the parent that frees the item.
    TLoggingItem(std::vector<std::string>& Log, std::string Name) : FLog(Log), FName(std::move(Name)) {}
    ~TLoggingItem() override { FLog.push_back("free " + FName); }
    void AfterInsert(TObject* Sender, int Index) override
    {
        // The base hook runs first, so an exception from it leaves no log entry.
        TBaseItem::AfterInsert(Sender, Index);
        FLog.push_back("insert " + FName + " at " + std::to_string(Index));
    }
    void BeforeRemove(TObject* Sender) override
    {
        TBaseItem::BeforeRemove(Sender);
        FLog.push_back("remove " + FName);
    }

private:
    std::vector<std::string>& FLog;
    std::string FName;
};

// Answers one computed value that is no published property.
class TComputingItem : public TBaseItem {
public:
    int GetProp(std::string_view Name, TVariant& Value) override
    {
        // Zero reports success. Other names fall through to the published properties.
        if (Name == "Answer") {
            Value = TVariant(42);
            return 0;
        }
        return TBaseItem::GetProp(Name, Value);
    }
};

// Owner first, then add: the order the hooks demand.
template <class T = TBaseItem, class... TArgs> T* AddChild(TBaseItem& Parent, TArgs&&... Args)
{
    // The smart pointer frees the child if SetOwner throws. The raw pointer is taken before
    // release, since child is empty afterwards.
    auto child = std::make_unique<T>(std::forward<TArgs>(Args)...);
    child->SetOwner(&Parent);
    T* raw = child.get();
    Parent.Add(child.release());
    return raw;
}

// Gives the children's tags in list order, so a test can compare a whole order at once. The cast
// is unchecked and relies on the children being base items.
std::vector<int> Tags(const TBaseItem& Parent)
{
    std::vector<int> tags;
    for (int i = 0; i < Parent.GetCount(); ++i)
        tags.push_back(static_cast<TBaseItem*>(Parent.GetItem(i))->GetTag());
    return tags;
}

TBaseItem* AddTagged(TBaseItem& Parent, int Tag)
{
    TBaseItem* child = AddChild(Parent);
    child->SetTag(Tag);
    return child;
}

} // namespace

TEST(TBaseItem, AddingAChildOfAnotherOwnerFailsAndLeavesTheParentChildless)
{
    TBaseItem parent;
    TBaseItem other;
    // A refused Add or Insert does not take the object over, so the test keeps it in a smart
    // pointer.
    auto orphan = std::make_unique<TBaseItem>();
    EXPECT_EQ(kvld::test::ErrorText<kvld::EAssertionFailed>([&] { parent.Add(orphan.get()); }), "插入操作的Sender不是对象的Owner");
    orphan->SetOwner(&other);
    EXPECT_EQ(kvld::test::ErrorText<kvld::EAssertionFailed>([&] { parent.Insert(0, orphan.get()); }), "插入操作的Sender不是对象的Owner");
    EXPECT_FALSE(parent.HasChildren());
    EXPECT_EQ(parent.GetCount(), 0);

    TObject plain;
    // A plain object or null is turned away with -1, not with an exception; Insert just ignores
    // it.
    EXPECT_EQ(parent.Add(&plain), -1);
    EXPECT_EQ(parent.Add(nullptr), -1);
    parent.Insert(0, &plain);
    EXPECT_EQ(parent.GetCount(), 0);
}

TEST(TBaseItem, SetOwnerTakesOnlyBaseItemsAndInsertsNothing)
{
    TBaseItem parent;
    TBaseItem child;
    TObject plain;
    child.SetOwner(&parent);
    EXPECT_EQ(kvld::test::ErrorText<kvld::EAssertionFailed>([&] { child.SetOwner(&plain); }), "Owner不是TBaseItem");
    // The failed call leaves the earlier owner in place.
    EXPECT_EQ(child.GetOwner(), &parent);
    // SetOwner only records the parent; the child joins the list through Add or Insert.
    EXPECT_EQ(parent.GetCount(), 0);
    child.SetOwner(nullptr);
    EXPECT_EQ(child.GetOwner(), nullptr);
}

TEST(TBaseItem, NoItemOwnsItselfAndNoChildIsHeldTwice)
{
    TBaseItem parent;
    auto* child = new TBaseItem;
    child->SetOwner(&parent);
    parent.Add(child);
    TBaseItem grandchild;
    // The grandchild lives on the stack, so it only gets an owner and is never added: a parent
    // would delete it.
    grandchild.SetOwner(child);
    const char* kLoop = "不能把对象自身或它的子项设为它的父项!";
    EXPECT_EQ(kvld::test::ErrorText<kvld::EListError>([&] { parent.SetOwner(&parent); }), kLoop);
    // Accepting this would close a ring from parent to grandchild to child and back, leaving the
    // tree with no root.
    EXPECT_EQ(kvld::test::ErrorText<kvld::EListError>([&] { parent.SetOwner(&grandchild); }), kLoop);
    EXPECT_EQ(parent.GetOwner(), nullptr);
    EXPECT_EQ(grandchild.GetRoot(), &parent);
    // The level counts the steps up to the root: grandchild to child to parent is 2.
    EXPECT_EQ(grandchild.GetLevel(), 2);

    const char* kHeld = "该子项已在列表中,不能重复加入!";
    EXPECT_EQ(kvld::test::ErrorText<kvld::EListError>([&] { parent.Add(child); }), kHeld);
    EXPECT_EQ(kvld::test::ErrorText<kvld::EListError>([&] { parent.Insert(0, child); }), kHeld);
    // An index past the end would normally append, but the check for a held child still applies.
    EXPECT_EQ(kvld::test::ErrorText<kvld::EListError>([&] { parent.Insert(5, child); }), kHeld);
    EXPECT_EQ(parent.GetCount(), 1);
    grandchild.SetOwner(nullptr);
}

TEST(TBaseItem, DeletingTheLastChildFreesTheList)
{
    std::vector<std::string> log;
    TBaseItem parent;
    AddChild<TLoggingItem>(parent, log, "a");
    parent.Delete(0);
    EXPECT_EQ(log, (std::vector<std::string>{"insert a at 0", "remove a", "free a"}));
    EXPECT_FALSE(parent.HasChildren());
    EXPECT_EQ(parent.GetCount(), 0);
    // With the list empty, index 0 and index -1 are both ignored and the log stays at three
    // entries.
    parent.Delete(0);
    parent.Delete(-1);
    EXPECT_EQ(log.size(), 3U);
}

TEST(TBaseItem, RemovalFromAParentThatIsNoLongerTheOwnerFails)
{
    TBaseItem parent;
    TBaseItem* child = AddChild(parent);
    // Breaks the link from the child's side only, so the parent still lists a child that no longer
    // names it as owner.
    child->SetOwner(nullptr);
    EXPECT_EQ(kvld::test::ErrorText<kvld::EAssertionFailed>([&] { parent.Delete(0); }), "删除操作的Sender不是对象的Owner");
    EXPECT_EQ(kvld::test::ErrorText<kvld::EAssertionFailed>([&] { parent.Remove(child); }), "删除操作的Sender不是对象的Owner");
    // The check comes before the removal, so the failed calls leave the child listed.
    EXPECT_EQ(parent.GetCount(), 1);
    child->SetOwner(&parent);
}

TEST(TBaseItem, InsertOutsideTheRangeAppends)
{
    std::vector<std::string> log;
    TBaseItem parent;
    AddTagged(parent, 1);
    AddTagged(parent, 2);
    // Owner and tag are set before Insert, because the hooks check the owner during the call.
    auto insert = [&](int Index, int Tag) {
        auto child = std::make_unique<TLoggingItem>(log, std::to_string(Tag));
        child->SetOwner(&parent);
        child->SetTag(Tag);
        parent.Insert(Index, child.release());
    };
    // Starting from 1, 2: index -1 appends 3, index 8 appends 4, an index equal to the count
    // appends 5, and index 0 puts 0 in front. The hook is told the position actually taken, not
    // the one asked for.
    insert(-1, 3);
    insert(parent.GetCount() + 5, 4);
    insert(parent.GetCount(), 5);
    insert(0, 0);
    EXPECT_EQ(Tags(parent), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(log, (std::vector<std::string>{"insert 3 at 2", "insert 4 at 3", "insert 5 at 4", "insert 0 at 0"}));
    log.clear();
    parent.Clear();
}

TEST(TBaseItem, ExtractHandsTheChildBackRemoveFreesIt)
{
    std::vector<std::string> log;
    TBaseItem parent;
    TBaseItem stranger;
    EXPECT_EQ(parent.Remove(&stranger), -1);
    auto* a = AddChild<TLoggingItem>(parent, log, "a");
    auto* b = AddChild<TLoggingItem>(parent, log, "b");
    log.clear();

    // Extract gives the object to the caller, hence the smart pointer; the log shows the remove
    // hook but no free.
    std::unique_ptr<TObject> extracted(parent.Extract(a));
    EXPECT_EQ(extracted.get(), a);
    EXPECT_EQ(log, (std::vector<std::string>{"remove a"}));
    // The object is still alive but no longer a child, so the answer is null.
    EXPECT_EQ(parent.Extract(a), nullptr);
    EXPECT_EQ(parent.Remove(&stranger), -1);

    // Remove returns the index the child had: b moved from 1 to 0 when a left.
    EXPECT_EQ(parent.Remove(b), 0);
    EXPECT_EQ(log, (std::vector<std::string>{"remove a", "remove b", "free b"}));
    EXPECT_FALSE(parent.HasChildren());
}

TEST(TBaseItem, ClearGoesFromLastToFirstAndDestructionAsksNoChild)
{
    std::vector<std::string> log;
    {
        TBaseItem parent;
        for (const char* name : {"a", "b", "c"})
            AddChild<TLoggingItem>(parent, log, name);
        log.clear();
        parent.Clear();
        // Each child is removed and freed before the next one is touched.
        EXPECT_EQ(log, (std::vector<std::string>{"remove c", "free c", "remove b", "free b", "remove a", "free a"}));
        EXPECT_FALSE(parent.HasChildren());
        log.clear();
        // Adding after Clear shows that the item can take children again.
        AddChild<TLoggingItem>(parent, log, "d");
        log.clear();
    }
    // The inner scope has destroyed the parent. Its child is freed without the remove hook, unlike
    // with Clear.
    EXPECT_EQ(log, (std::vector<std::string>{"free d"}));
}

TEST(TBaseItem, MoveWithinTheRangeOnly)
{
    TBaseItem parent;
    for (int tag : {0, 1, 2})
        AddTagged(parent, tag);
    // The second argument is the final position: 0 leaves the front and ends at index 2.
    parent.Move(0, 2);
    EXPECT_EQ(Tags(parent), (std::vector<int>{1, 2, 0}));
    parent.Move(2, 0);
    EXPECT_EQ(Tags(parent), (std::vector<int>{0, 1, 2}));
    // Index 3 equals the count and is already outside the range, so the call changes nothing.
    parent.Move(0, 3);
    parent.Move(-1, 1);
    EXPECT_EQ(Tags(parent), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(parent.IndexOf(parent.GetItem(2)), 2);
    EXPECT_EQ(parent.GetItem(3), nullptr);
}

TEST(TBaseItem, TreeLevelRootAndExpansion)
{
    TBaseItem root;
    TBaseItem* child = AddChild(root);
    TBaseItem* sibling = AddChild(root);
    TBaseItem* grandchild = AddChild(*child);
    EXPECT_EQ(root.GetLevel(), 0);
    EXPECT_EQ(grandchild->GetLevel(), 2);
    EXPECT_EQ(grandchild->GetRoot(), &root);
    EXPECT_EQ(root.GetRoot(), &root);

    // Fixes the order of the flags compared below: root, child, sibling, grandchild.
    const std::vector<TBaseItem*> all{&root, child, sibling, grandchild};
    auto expanded = [&] {
        std::vector<bool> flags;
        for (auto* item : all)
            flags.push_back(item->GetExpanded());
        return flags;
    };
    EXPECT_EQ(expanded(), (std::vector<bool>{false, false, false, false}));
    root.Expand(true);
    EXPECT_EQ(expanded(), (std::vector<bool>{true, true, true, true}));
    // The argument says whether descendants follow; with false only the root changes.
    root.Collapse(false);
    EXPECT_EQ(expanded(), (std::vector<bool>{false, true, true, true}));
    child->Collapse(true);
    root.Expand(false);
    // The child and grandchild were collapsed together, the sibling kept its flag, and only the
    // root was opened again.
    EXPECT_EQ(expanded(), (std::vector<bool>{true, false, true, false}));
}

TEST(TBaseItem, AssignCopiesTreeStateButNoChildren)
{
    TBaseItem source;
    AddChild(source);
    source.Expand(false);
    source.SetSelected(true);
    source.SetTag(9);
    TBaseItem target;
    target.Assign(&source);
    EXPECT_TRUE(target.GetExpanded());
    EXPECT_TRUE(target.GetSelected());
    EXPECT_EQ(target.GetTag(), 9);
    EXPECT_FALSE(target.HasChildren());
    EXPECT_THROW(target.Equals(&source), kvld::ENotImplemented);
}

TEST(TBaseItem, PublishedPropertiesThroughVariants)
{
    TBaseItem item;
    // Starts with a value of another type, to show that GetProp replaces it.
    TVariant value(7);
    EXPECT_EQ(item.GetProp("Expanded", value), 0);
    EXPECT_EQ(value.Type(), TVarType::Boolean);
    EXPECT_FALSE(value.AsBoolean());
    EXPECT_EQ(value.AsInteger(), 0);
    // Expanded cannot be written as a property: the call returns 1 and the state stays as it was.
    EXPECT_EQ(item.SetProp("Expanded", TVariant(true)), 1);
    EXPECT_FALSE(item.GetExpanded());

    // Names match regardless of case, and the text is converted to the property's integer type.
    EXPECT_EQ(item.SetProp("tag", TVariant("12")), 0);
    EXPECT_EQ(item.GetTag(), 12);
    EXPECT_EQ(item.SetProp("Selected", TVariant(1)), 0);
    EXPECT_TRUE(item.GetSelected());

    value = TVariant(7);
    EXPECT_EQ(item.GetProp("Undeclared", value), 1);
    // A failed read empties the variant, so the old 7 cannot be taken for a result.
    EXPECT_TRUE(value.IsEmpty());
    EXPECT_EQ(item.SetProp("Undeclared", TVariant(1)), 1);
    EXPECT_FALSE(item.HasProp(""));
    EXPECT_TRUE(item.HasProp("SELECTED"));

    TFieldInfo info;
    item.GetPropInfo("Expanded", info);
    // Properties count from 0 in the order Selected, Tag, Expanded.
    EXPECT_EQ(info.Index, 2);
    EXPECT_EQ(info.Kind, kvld::tkEnumeration);
    EXPECT_EQ(info.TypeName, "Boolean");
    EXPECT_TRUE(info.ReadOnly);
    // The same record is used again, so the empty name shows that an unknown property clears the
    // earlier answer.
    item.GetPropInfo("Undeclared", info);
    EXPECT_TRUE(info.Name.empty());

    TComputingItem computing;
    TBaseItem& base = computing;
    // ReadProp reaches the overridden GetProp even through a base reference, so a computed value
    // can be read like a published one.
    EXPECT_EQ(base.ReadProp("Answer", value), 0);
    EXPECT_EQ(value.AsInteger(), 42);
}

TEST(TBaseItem, SortByPropsOrdersStablyByEachName)
{
    TBaseItem parent;
    for (int tag : {3, 1, 2, 1})
        AddTagged(parent, tag);
    static_cast<TBaseItem*>(parent.GetItem(3))->SetSelected(true);
    const TObject* second = parent.GetItem(1);

    // With no flags given, the sort is ascending.
    parent.SortByProps({"Tag"}, {});
    EXPECT_EQ(Tags(parent), (std::vector<int>{1, 1, 2, 3}));
    EXPECT_EQ(parent.GetItem(0), second); // equal tags keep their order
    // A true flag reverses its own name's order, here giving 3, 2, 1, 1.
    parent.SortByProps({"Tag"}, {true});
    EXPECT_EQ(Tags(parent), (std::vector<int>{3, 2, 1, 1}));
    // An unknown name leaves the order as it stands.
    parent.SortByProps({"Undeclared"}, {});
    EXPECT_EQ(Tags(parent), (std::vector<int>{3, 2, 1, 1}));
    // True reads as -1: ascending puts the selected child first, then by Tag.
    parent.SortByProps({"Selected", "Tag"}, {false});
    // One flag serves two names; the name without a flag sorts ascending.
    EXPECT_EQ(Tags(parent), (std::vector<int>{1, 1, 2, 3}));
    // The tags alone prove little: sorting by Tag only would give the same numbers but keep the
    // unselected 1 in front.
    EXPECT_TRUE(static_cast<TBaseItem*>(parent.GetItem(0))->GetSelected());
}

TEST(TBaseItem, PropertyListOfABaseItem)
{
    TBaseItem item;
    TEPropertyList list;
    ASSERT_EQ(item.GetPropList(list), 3);
    ASSERT_EQ(list.Count(), 3);
    // The width 11 for Tag is the length of -2147483648, the longest value it can show.
    const struct {
        const char* FName;
        int FKind;
        const char* FText;
        int FWidth;
    } expected[] = {{"Selected", 4, "False", 0}, {"Tag", 2, "0", 11}, {"Expanded", 4, "False", 0}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(list.Name(i), expected[i].FName);
        EXPECT_EQ(list.Object(i)->Kind, expected[i].FKind) << expected[i].FName;
        EXPECT_EQ(list.Object(i)->Text, expected[i].FText) << expected[i].FName;
        EXPECT_EQ(list.Object(i)->Width, expected[i].FWidth) << expected[i].FName;
    }
    EXPECT_EQ(list.Object(1)->MinValue, INT_MIN);
    EXPECT_EQ(list.Object(1)->MaxValue, INT_MAX);
}
