/*
 * Runs the model's two list bases, TCaBaseItemList and TCaDefaultBaseItemList, through the same
 * checks of insertion, refusal, sorting, assignment and change marking. A child's owner must be
 * set before it is added, because the insertion hooks assert it. Typed lists add a class check in
 * front of the base operations. The last tests use the undo store to show when a removed entry is
 * really destroyed, which depends on where the list lives and on whether the change can be undone.
 */
#include "BusiModel/Foundation/unCaBaseItemList.h"

#include "Platform/Core/kvldErrors.h"
#include "support/ErrorText.h"
#include "support/UndoStoreFixture.h"
#include "support/TestModel.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using kvld::test::TRecordingProject;

namespace {

// An entry that logs its insertion hooks and counts its destruction; it lives
// in the pages while the store records, like the entries of paged lists.
class TLoggingItem : public TCaBaseItem {
    KVLD_CLASS(TLoggingItem, TCaBaseItem)
    KVLD_NEED_UNDO_REDO(true)

public:
    explicit TLoggingItem(std::vector<std::string>* Log = nullptr, int* Destroyed = nullptr)
        : FLog(Log), FDestroyed(Destroyed)
    {
    }
    ~TLoggingItem() override
    {
        // Both pointers are optional; a test passes only the one it wants to observe.
        if (FDestroyed)
            ++*FDestroyed;
    }
    void BeforeInsert(TObject* Sender, int Index) override
    {
        // The base hook asserts the owner and throws for a stranger, so a "before" line is logged
        // only once that check has passed.
        TCaBaseItem::BeforeInsert(Sender, Index);
        if (FLog)
            FLog->push_back("before " + std::to_string(Index));
    }
    void AfterInsert(TObject*, int Index) override
    {
        if (FLog)
            FLog->push_back("after " + std::to_string(Index));
    }

private:
    std::vector<std::string>* FLog;
    int* FDestroyed;
};

// A list that accepts only one class of child, as the typed lists of the model do.
class TCaComponentSet : public TCaBaseItem {
    KVLD_CLASS(TCaComponentSet, TCaBaseItem)
};
class TCaSpecialComponentSet : public TCaComponentSet {
    KVLD_CLASS(TCaSpecialComponentSet, TCaComponentSet)
};

class TCaComponentSetList : public TCaBaseItemList {
    KVLD_CLASS(TCaComponentSetList, TCaBaseItemList)

public:
    int Add(TObject* Item) override
    {
        // The check comes before the base call, so a refused child leaves the list unchanged.
        kvld::CheckListItemClass<TCaComponentSetList, TCaComponentSet>(Item);
        return TCaBaseItemList::Add(Item);
    }
    void Insert(int Index, TObject* Item) override
    {
        kvld::CheckListItemClass<TCaComponentSetList, TCaComponentSet>(Item);
        TCaBaseItemList::Insert(Index, Item);
    }
    int Remove(TObject* Item) override
    {
        // The class check must come first: it also refuses null, and the cast on the next line
        // relies on it. BeforeRemove then asserts the owner while the entry is still in the list.
        kvld::CheckListItemClass<TCaComponentSetList, TCaComponentSet>(Item);
        static_cast<TCaBaseItem*>(Item)->BeforeRemove(this);
        return TCaBaseItemList::Remove(Item);
    }
};
// A derived list keeps the text of the class that states the rule.
class TCaDerivedSetList : public TCaComponentSetList {
    // It adds no check of its own, so errors raised through it name TCaComponentSetList.
    KVLD_CLASS(TCaDerivedSetList, TCaComponentSetList)
};

KVLD_DEFINE_CLASS_INLINE(TLoggingItem, TCaBaseItem, nullptr, {})
KVLD_DEFINE_CLASS_INLINE(TCaComponentSet, TCaBaseItem, nullptr, {})
KVLD_DEFINE_CLASS_INLINE(TCaSpecialComponentSet, TCaComponentSet, nullptr, {})
KVLD_DEFINE_CLASS_INLINE(TCaComponentSetList, TCaBaseItemList, nullptr, {})
KVLD_DEFINE_CLASS_INLINE(TCaDerivedSetList, TCaComponentSetList, nullptr, {})

template <class T> T* AddNew(IList& List, TObject* Owner, std::string_view Code = {})
{
    T* item = kvld::NewObject<T>();
    // The owner goes in before Add, since the insertion hooks compare it with the list.
    item->SetOwner(Owner);
    item->SetCode(Code);
    List.Add(item);
    return item;
}

std::string Codes(const IList& List)
{
    std::string codes;
    // Joins the codes in list order, with a comma before each but the first: two entries x and y
    // give "x,y".
    for (int i = 0; i < List.GetCount(); ++i)
        codes += (i ? "," : "") + static_cast<TCaBaseItem*>(List.GetItem(i))->GetCode();
    return codes;
}

// Runs a check on both model list bases.
template <class TCheck> void ForBothLists(TCheck Check)
{
    {
        // The list is passed twice: as the IList under test and as the item its children take as
        // their owner.
        SCOPED_TRACE("TCaBaseItemList");
        auto list = kvld::MakeObject<TCaBaseItemList>();
        Check(*list, list.get());
    }
    {
        SCOPED_TRACE("TCaDefaultBaseItemList");
        auto list = kvld::MakeObject<TCaDefaultBaseItemList>();
        Check(*list, list.get());
    }
}

} // namespace

TEST(BaseItemList, InsertOutOfRangeAppendsAndTheHooksSeeTheOldCount)
{
    ForBothLists([](IList& List, TCaBaseItem* Self) {
        AddNew<TCaBaseItem>(List, Self, "x");
        AddNew<TCaBaseItem>(List, Self, "y");
        struct Case {
            int FIndex;
            const char* FCode;
            std::vector<std::string> FLog;
        };
        // The list starts as x,y and keeps what each case inserts. Index -1 appends at 2, 8
        // appends at 3, 4 equals the count by then, and 0 goes to the front, which gives
        // d,x,y,a,b,c.
        const Case cases[] = {
            {-1, "a", {"before 2", "after 2"}},
            {8, "b", {"before 3", "after 3"}},  // Count + 5
            {4, "c", {"before 4", "after 4"}},  // Count: the in-range path
            {0, "d", {"before 0", "after 0"}},
        };
        for (const auto& c : cases) {
            std::vector<std::string> log;
            auto* item = kvld::NewObject<TLoggingItem>(&log);
            item->SetOwner(Self);
            item->SetCode(c.FCode);
            List.Insert(c.FIndex, item);
            EXPECT_EQ(log, c.FLog) << c.FIndex;
        }
        EXPECT_EQ(Codes(List), "d,x,y,a,b,c");

        // The hooks insist on the owner: nothing is inserted for a stranger.
        auto stranger = kvld::MakeObject<TCaBaseItem>();
        // The stranger has no owner, so the hook throws before anything is linked and the smart
        // pointer still owns it. Reading past either end gives null and does not throw.
        EXPECT_THROW(List.Insert(0, stranger.get()), kvld::EAssertionFailed);
        EXPECT_EQ(List.GetCount(), 6);
        EXPECT_EQ(List.GetItem(6), nullptr);
        EXPECT_EQ(List.GetItem(-1), nullptr);
    });
}

TEST(BaseItemList, AChildItHoldsAlreadyIsRefusedAndFreedOnce)
{
    ForBothLists([](IList& List, TCaBaseItem* Self) {
        std::vector<std::string> log;
        int destroyed = 0;
        auto* item = kvld::NewObject<TLoggingItem>(&log, &destroyed);
        item->SetOwner(Self);
        List.Add(item);
        AddNew<TCaBaseItem>(List, Self, "b");
        // With two entries held, these indexes cover both out-of-range sides, both entries and the
        // count itself. The refusal has to come before the hooks, as the empty log shows.
        for (int index : {-1, 0, 1, 2, 9}) {
            log.clear();
            EXPECT_EQ(kvld::test::ErrorText<kvld::EListError>([&] { List.Insert(index, item); }),
                      "该子项已在列表中,不能重复加入!")
                << index;
            EXPECT_TRUE(log.empty()) << "the hooks are not called: " << index;
        }
        EXPECT_THROW(List.Add(item), kvld::EListError);
        EXPECT_EQ(List.GetCount(), 2);
        EXPECT_EQ(List.IndexOf(item), 0);

        // Taken out, it may come back once.
        EXPECT_EQ(List.Extract(item), item);
        EXPECT_EQ(List.Add(item), 1);
        EXPECT_THROW(List.Insert(0, item), kvld::EListError);
        List.Clear();
        // A count of one shows that the refused insertions left no second entry behind for Clear
        // to free.
        EXPECT_EQ(destroyed, 1);
    });
}

TEST(BaseItemList, EveryChangeMarksTheProjectModified)
{
    auto project = kvld::MakeObject<TRecordingProject>();
    auto* paged = static_cast<TCaBaseItemList*>(project->AdoptList(kvld::NewObject<TCaBaseItemList>()));
    auto* plain = static_cast<TCaDefaultBaseItemList*>(project->AdoptList(kvld::NewObject<TCaDefaultBaseItemList>()));
    for (IList* list : {static_cast<IList*>(paged), static_cast<IList*>(plain)}) {
        // IList and TCaBaseItem are separate bases of the list, so a dynamic_cast is needed to get
        // from one to the other.
        auto* owner = dynamic_cast<TCaBaseItem*>(list);
        // The steps run in order and build on each other: two entries go in, are moved and sorted,
        // one is extracted and one removed, then "b" comes and is deleted. Clear therefore meets
        // an empty list and must still mark the project, as must assigning the list to itself.
        const std::vector<std::function<void()>> changes = {
            [&] { AddNew<TCaBaseItem>(*list, owner, "a"); },
            [&] {
                auto* item = kvld::NewObject<TCaBaseItem>();
                item->SetOwner(owner);
                list->Insert(0, item);
            },
            [&] { list->Move(0, 1); },
            [&] { list->SortByProps({"Code"}, {false}); },
            [&] { delete list->Extract(list->GetItem(0)); },
            [&] { list->Remove(list->GetItem(0)); },
            [&] { AddNew<TCaBaseItem>(*list, owner, "b"); },
            [&] { list->Delete(0); },
            [&] { list->Clear(); },
            [&] { owner->Assign(owner); },
        };
        for (std::size_t i = 0; i < changes.size(); ++i) {
            // Reset before each step, so that a mark left by an earlier one cannot hide a missing
            // one.
            project->SetDirty(false);
            changes[i]();
            EXPECT_TRUE(project->Modified()) << owner->ClassName() << " change " << i;
        }
        project->SetDirty(false);
        // Plain reads must leave the project unmarked.
        list->GetCount();
        list->IndexOf(nullptr);
        EXPECT_FALSE(project->Modified());
    }
}

TEST(BaseItemList, SortByPropsComparesCodesByCodeUnits)
{
    ForBothLists([](IList& List, TCaBaseItem* Self) {
        for (const char* code : {"a", "C", "B", "b"})
            AddNew<TCaBaseItem>(List, Self, code);
        // True means descending. Capitals have lower code units than small letters (B 66, C 67, a
        // 97, b 98), so the ascending order is B,C,a,b.
        List.SortByProps({"Code"}, {true});
        EXPECT_EQ(Codes(List), "b,a,C,B");
        List.SortByProps({"Code"}, {false});
        EXPECT_EQ(Codes(List), "B,C,a,b");

        // A second name decides between equal first ones.
        const char* names[] = {"2", "1", "4", "3"};
        // The entries now stand as B,C,a,b and get names 2,1,4,3 and tags 7,7,0,0. Ascending by
        // tag puts a and b first, and their names 4 and 3 turn them into b,a; C and B follow with
        // names 1 and 2. Each property has its own direction flag, so the last sort reverses only
        // the tag groups.
        for (int i = 0; i < 4; ++i) {
            auto* item = static_cast<TCaBaseItem*>(List.GetItem(i));
            item->SetName(names[i]);
            item->SetTag(i < 2 ? 7 : 0);
        }
        List.SortByProps({"Tag", "Name"}, {false, false});
        EXPECT_EQ(Codes(List), "b,a,C,B");
        List.SortByProps({"Tag", "Name"}, {true, false});
        EXPECT_EQ(Codes(List), "C,B,b,a");
    });
}

TEST(BaseItemList, AssignCopiesTheItemNotTheEntries)
{
    ForBothLists([](IList& List, TCaBaseItem* Self) {
        auto source = kvld::MakeObject<TCaBaseItem>();
        source->SetCode("L1");
        source->SetName("墙");
        source->SetTag(5);
        AddNew<TCaBaseItem>(List, Self, "kept");
        // Code and name are copied, but the tag stays 0 although the source has 5, and the list's
        // own child remains.
        Self->Assign(source.get());
        EXPECT_EQ(Self->GetCode(), "L1");
        EXPECT_EQ(Self->GetName(), "墙");
        EXPECT_EQ(Self->GetTag(), 0);
        EXPECT_EQ(Codes(List), "kept");
    });
}

TEST(DefaultBaseItemList, IndexErrorsFindByNameAndUniqueNames)
{
    auto list = kvld::MakeObject<TCaDefaultBaseItemList>();
    for (const char* name : {"A", "A[1]", "a[1][1]"}) {
        auto* item = AddNew<TCaBaseItem>(*list, list.get());
        item->SetName(name);
    }
    EXPECT_EQ(list->FindByName("A[1]"), list->GetItem(1));
    EXPECT_EQ(list->FindByName("a"), nullptr);
    // "A" and "A[1]" are taken, so the suffix is added twice. "a[1][1]" does not count as a clash
    // because names are compared with their case.
    EXPECT_EQ(MakeUniqueItemName(list.get(), "A"), "A[1][1]");
    EXPECT_EQ(MakeUniqueItemName(list.get(), "B"), "B");

    try {
        list->Delete(5);
        FAIL() << "no error";
    } catch (const kvld::EListError& e) {
        EXPECT_STREQ(e.what(), "List index out of bounds (5)");
    }
    // Index 3 equals the count and is already out of range for a move; the failed calls leave the
    // three entries in place.
    EXPECT_THROW(list->Move(0, 3), kvld::EListError);
    EXPECT_EQ(list->GetCount(), 3);

    // A list that owns nothing hands its entries back on Clear.
    TCaDefaultBaseItemList borrowing(false);
    // The entry is a local object, so a list that deleted it on Clear would be freeing stack
    // memory.
    TCaBaseItem entry;
    borrowing.Add(&entry);
    borrowing.Clear();
    EXPECT_EQ(borrowing.GetCount(), 0);
}

TEST(TypedList, ChildrenOfTheWrongClassAreRefusedWithTheListsText)
{
    auto list = kvld::MakeObject<TCaDerivedSetList>();
    auto stranger = kvld::MakeObject<TCaBaseItem>();
    // Null is refused with the same text as a child of the wrong class.
    for (TObject* item : {static_cast<TObject*>(stranger.get()), static_cast<TObject*>(nullptr)}) {
        try {
            list->Add(item);
            FAIL() << "no error";
        } catch (const kvld::Exception& e) {
            EXPECT_STREQ(e.what(), "TCaComponentSetList的子项必须是TCaComponentSet或其派生类!");
        }
    }
    EXPECT_THROW(list->Insert(0, stranger.get()), kvld::Exception);
    EXPECT_THROW(list->Remove(stranger.get()), kvld::Exception);

    auto* special = AddNew<TCaSpecialComponentSet>(*list, list.get());
    EXPECT_EQ(list->GetCount(), 1);
    // Removal asks the entry first: it must belong to this list.
    special->SetOwner(nullptr);
    // The class is right here, so it is the owner assertion in BeforeRemove that fails. Once the
    // owner is back, the entry comes out from index 0.
    EXPECT_THROW(list->Remove(special), kvld::EAssertionFailed);
    special->SetOwner(list.get());
    EXPECT_EQ(list->Remove(special), 0);
}

// Entries of a list in the pages survive deletion until the change is
// non-undoable, so that undo can bring them back.
using PagedBaseItemList = kvld::test::PagesTest;

TEST_F(PagedBaseItemList, DeletionFreesEntryAndNodeOnlyWhenNonUndoable)
{
    int destroyed = 0;
    // Objects made while the store records a change are placed in its pages, so the list has to be
    // created inside this span for the test to mean anything.
    Store().BeginNonUndoable();
    auto* list = kvld::NewObject<TCaBaseItemList>();
    ASSERT_TRUE(list->InPages());
    ASSERT_TRUE(list->Items().InPages());
    for (int i = 0; i < 3; ++i) {
        auto* item = kvld::NewObject<TLoggingItem>(nullptr, &destroyed);
        item->SetOwner(list);
        list->Add(item);
    }
    ASSERT_TRUE(list->Items().Head()->InPages());
    Store().EndNonUndoable();

    // Inside a recorded edit, which may still be undone: entries stay alive.
    ASSERT_EQ(Store().BeginTransaction("edit", 1), 0);
    TObject* first = list->GetItem(0);
    list->Delete(0);
    // Neither Delete nor Clear runs a destructor here: the entries are gone from the list but must
    // stay intact for an undo.
    EXPECT_EQ(destroyed, 0);
    EXPECT_EQ(list->IndexOf(first), -1);
    list->Clear();
    EXPECT_EQ(destroyed, 0);
    EXPECT_EQ(list->GetCount(), 0);
    ASSERT_EQ(Store().CommitTransaction(1), 0);

    // The same deletion in a non-undoable change frees the entry.
    Store().BeginNonUndoable();
    auto* item = kvld::NewObject<TLoggingItem>(nullptr, &destroyed);
    item->SetOwner(list);
    list->Add(item);
    list->Delete(0);
    // One and not four: the three entries from the recorded edit are still kept, and only the new
    // one was destroyed.
    EXPECT_EQ(destroyed, 1);
    delete list;
}

TEST_F(PagedBaseItemList, ListsOnTheOrdinaryHeapFreeAtOnce)
{
    int destroyed = 0;
    // Created before the non-undoable span begins, which puts the list on the ordinary heap while
    // the item below goes into the pages.
    auto list = kvld::MakeObject<TCaBaseItemList>();
    Store().BeginNonUndoable();
    auto* item = kvld::NewObject<TLoggingItem>(nullptr, &destroyed);
    ASSERT_TRUE(item->InPages());
    ASSERT_FALSE(list->Items().InPages());
    item->SetOwner(list.get());
    list->Add(item);
    Store().EndNonUndoable();
    // The node follows the list and not the entry, so it is on the ordinary heap although its item
    // is paged.
    EXPECT_FALSE(list->Items().Head()->InPages());
    // The item's page is written by its removal: a change outside any
    // transaction is a non-undoable one.
    TCaNonUndoableScope change;
    list->Remove(item);
    EXPECT_EQ(destroyed, 1);
}
