/*
 * Saves base items and lists into mementos, alters the originals and checks what a restore brings
 * back. An item restore writes the saved fields into the existing object, while a list restore
 * rebuilds the children as plain items with their saved IDs. The registry of the recording project
 * shows under which paths the restored objects are known. The last test uses a list memento purely
 * as a container of child mementos.
 */
#include "BusiModel/Foundation/unCaMemento.h"

#include "BusiModel/Foundation/unCaBaseItemList.h"
#include "Platform/Core/kvldErrors.h"
#include "support/TestModel.h"

#include <gtest/gtest.h>

#include <memory>

using kvld::test::TRecordingProject;

namespace {

// List must also implement IList, as the cast result is used unchecked. The list frees the item,
// so callers keep the returned pointer only for access.
TCaBaseItem* AddItem(TCaBaseItem* List, const char* Code, const char* Name)
{
    auto* item = kvld::NewObject<TCaBaseItem>();
    item->SetOwner(List);
    dynamic_cast<IList*>(List)->Add(item);
    item->SetCode(Code);
    item->SetName(Name);
    return item;
}

} // namespace

TEST(BaseItemMemento, SavesTheFieldsAndWritesThemBackWithoutSideEffects)
{
    auto project = kvld::MakeObject<TRecordingProject>();
    auto* list = project->AdoptList(kvld::NewObject<TCaDefaultBaseItemList>());
    TCaBaseItem* item = AddItem(list, "Q1", "梁");
    item->SetSelected(true);
    item->SetTag(-7);
    item->Collapse(false);
    const std::uint32_t id = item->GetIDValue();
    const std::string path = item->GetIDPath();

    TCaBaseItemMemoTo memento;
    memento.SaveState(item);
    EXPECT_EQ(memento.GetID(), id);
    EXPECT_EQ(memento.GetIDPath(), path);
    EXPECT_EQ(memento.GetOwner(), list);

    // Each saved field now gets a different value, so one that the restore skips would fail below.
    item->SetIDValue(id + 100);
    item->SetCode("changed");
    item->SetName("changed");
    item->SetSelected(false);
    item->SetTag(3);
    item->Expand(false);
    // Cleared after the setters, so that Modified() further down answers for the restore alone.
    project->SetDirty(false);
    auto elsewhere = kvld::MakeObject<TCaBaseItem>();
    // The memento recorded list as owner; a different owner here reveals whether the restore would
    // write that back.
    item->SetOwner(elsewhere.get());

    memento.RestoreState(item);
    EXPECT_EQ(item->GetIDValue(), id);
    EXPECT_EQ(item->GetCode(), "Q1");
    EXPECT_EQ(item->GetName(), "梁");
    EXPECT_TRUE(item->GetSelected());
    EXPECT_EQ(item->GetTag(), -7);
    EXPECT_FALSE(item->GetExpanded());
    EXPECT_EQ(item->GetOwner(), elsewhere.get()); // the owner is not restored
    EXPECT_FALSE(project->Modified());
    item->SetOwner(list); // back where its list frees it

    // Objects that are no base items are left alone both ways.
    TCaBaseItemMemoTo other;
    // Saving from a plain TObject leaves the memento at ID 0 with no owner, and restoring to one
    // does nothing that could fail.
    TObject plain;
    other.SaveState(&plain);
    EXPECT_EQ(other.GetID(), 0u);
    EXPECT_EQ(other.GetOwner(), nullptr);
    other.RestoreState(&plain);
}

// Both list mementos over their lists.
template <class TList, class TMemento> void CheckListRoundTrip()
{
    auto project = kvld::MakeObject<TRecordingProject>();
    auto* list = project->AdoptList(kvld::NewObject<TList>());
    auto* items = dynamic_cast<IList*>(list);
    list->SetName("列表");
    const char* codes[] = {"A", "B", "C"};
    std::vector<std::uint32_t> ids;
    for (const char* code : codes)
        ids.push_back(AddItem(list, code, code)->GetIDValue());
    // Tagging only the middle child shows that state returns to the right item: the tags expected
    // after the restore are 0, 42, 0.
    static_cast<TCaBaseItem*>(items->GetItem(1))->SetTag(42);

    TMemento memento;
    memento.SaveState(list);
    EXPECT_EQ(memento.GetOwner(), project.get());
    ASSERT_EQ(memento.GetCount(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(static_cast<TCaMemenTo*>(memento.GetItem(i))->GetOwner(), &memento);
    // Valid indexes are 0 to 2; one step outside at either end gives null instead of an exception.
    EXPECT_EQ(memento.GetItem(3), nullptr);
    EXPECT_EQ(memento.GetItem(-1), nullptr);

    list->SetName("renamed");
    // The list goes from A, B, C to B, C, D. Its count is three again, so only the codes and IDs
    // can prove that the restore brought A back and dropped D.
    items->Delete(0);
    AddItem(list, "D", "D");

    memento.RestoreState(list);
    EXPECT_EQ(list->GetName(), "列表");
    ASSERT_EQ(items->GetCount(), 3);
    for (int i = 0; i < 3; ++i) {
        auto* item = static_cast<TCaBaseItem*>(items->GetItem(i));
        EXPECT_STREQ(item->ClassName(), "TCaBaseItem");
        EXPECT_EQ(item->GetIDValue(), ids[static_cast<std::size_t>(i)]);
        EXPECT_EQ(item->GetCode(), codes[i]);
        EXPECT_EQ(item->GetOwner(), list);
        EXPECT_EQ(item->GetTag(), i == 1 ? 42 : 0);
        // The project knows each restored item by its saved path.
        EXPECT_EQ(project->FRegistry.at(item->GetIDPath()), item);
    }
    // No path of the IDs taken while attaching is left behind.
    EXPECT_EQ(project->FRegistry.size(), 4u); // the list and its three items
    // A restored item is held once: adding it again is refused.
    EXPECT_THROW(items->Add(items->GetItem(2)), kvld::EListError);
    EXPECT_EQ(items->GetCount(), 3);
}

TEST(ListMemento, RestoresPlainItemsWithTheSavedStateIntoEitherList)
{
    CheckListRoundTrip<TCaDefaultBaseItemList, TCaDefaultBaseItemListMemenTo>();
    CheckListRoundTrip<TCaBaseItemList, TCaBaseItemListMemenTo>();
}

TEST(ListMemento, ListOperationsOverTheChildMementos)
{
    TCaBaseItemListMemenTo memento;
    // Add and Insert hand these to the memento, so the test deletes none of them itself except b,
    // which it takes back through Extract.
    auto* a = new TCaBaseItemMemoTo;
    auto* b = new TCaBaseItemMemoTo;
    auto* c = new TCaBaseItemMemoTo;
    EXPECT_EQ(memento.Add(a), 0);
    EXPECT_EQ(memento.Add(b), 1);
    // The order goes from a, b to c, a, b, and Move(0, 2) then makes it a, b, c.
    memento.Insert(0, c);
    EXPECT_EQ(memento.IndexOf(c), 0);
    memento.Move(0, 2);
    EXPECT_EQ(memento.GetItem(2), c);

    EXPECT_EQ(memento.Extract(b), b);
    EXPECT_EQ(memento.Extract(b), nullptr);
    // An extracted memento belongs to the caller again, so b needs an owner here or it would leak.
    std::unique_ptr<TCaBaseItemMemoTo> extracted(b);
    EXPECT_EQ(memento.Remove(a), 0);
    EXPECT_EQ(memento.GetCount(), 1);
    // Only c is left at index 0. Deleting at 5 is quietly ignored, while the bad positions given
    // to Insert and Move below raise EListError.
    memento.Delete(5);
    EXPECT_EQ(memento.GetCount(), 1);

    // Stays owned by the test, because the refused Insert must not take it over.
    const auto spare = std::make_unique<TCaBaseItemMemoTo>();
    EXPECT_THROW(memento.Insert(3, spare.get()), kvld::EListError);
    EXPECT_THROW(memento.Move(0, 1), kvld::EListError);
    TObject notAMemento;
    EXPECT_THROW(memento.Add(&notAMemento), kvld::Exception);
    memento.Clear();
    EXPECT_EQ(memento.GetCount(), 0);
}
