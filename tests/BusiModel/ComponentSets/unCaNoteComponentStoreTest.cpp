/*
 * Checks a store that holds note entries in a flat list and keeps them in one XML file, 便签构件库.xml.
 * The tests build entries with NewEntry, hand them to the store, save into a temporary folder and
 * load the result into a second store. The store's storage data carries the modified flag that
 * saving clears and changes to an entry set. Tests that look for a change therefore clear that
 * flag first.
 */
#include "BusiModel/ComponentSets/unCaNoteComponentStore.h"

#include "BusiModel/ComponentSets/unCaSysNoteComponent.h"
#include "BusiModel/Foundation/unCaNotification.h"
#include "BusiModel/Foundation/unCaUndoRedoObject.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Project/unCaSimpleCompBusiType.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

namespace {

// Returns a bare pointer that the tests hand to the store through Add or Insert. The note default
// parameters give the entry rows to save, look up by name and send notices from.
TCaSysNoteComponent* NewEntry(std::string_view Name, std::string_view Spec = "建筑工程")
{
    auto* entry = kvld::NewObject<TCaSysNoteComponent>();
    entry->SetName(Name);
    entry->SetCompSpec(Spec);
    entry->GetParamList()->AddNoteDefaultParams();
    return entry;
}

std::string ReadText(const std::filesystem::path& File)
{
    std::ifstream in(File, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

} // namespace

// Insert renames a duplicate and Add doesn't: the second A becomes A[1], while the third, which is
// added, stays A. MakeUniqueName then finds both A and A[1] taken and returns A[1][1].
TEST(NoteComponentStore, InsertingMakesNamesUniqueAddingKeepsThem)
{
    auto store = kvld::MakeObject<TCaNoteComponentStore>();
    store->Insert(0, NewEntry("A"));
    store->Insert(1, NewEntry("A"));
    store->Add(NewEntry("A"));
    ASSERT_EQ(store->GetCount(), 3);
    EXPECT_EQ(store->GetEntry(0)->GetName(), "A");
    EXPECT_EQ(store->GetEntry(1)->GetName(), "A[1]");
    EXPECT_EQ(store->GetEntry(2)->GetName(), "A");
    EXPECT_EQ(store->MakeUniqueName("A"), "A[1][1]");

    // Nothing but note entries enters.
    auto other = kvld::MakeObject<TCaSimpleCompBusiType>();
    // A foreign object and a null pointer are both refused with -1, and Insert ignores the foreign
    // one, so the count stays at 3.
    EXPECT_EQ(store->Add(other.get()), -1);
    EXPECT_EQ(store->Add(nullptr), -1);
    store->Insert(0, other.get());
    EXPECT_EQ(store->GetCount(), 3);

    // Name and spec must both match exactly: "a" fails on case, and A exists only under 建筑工程.
    EXPECT_EQ(store->FindByNameAndSpec("A[1]", "建筑工程"), store->GetEntry(1));
    EXPECT_EQ(store->FindByNameAndSpec("a", "建筑工程"), nullptr);
    EXPECT_EQ(store->FindByNameAndSpec("A", "装饰装修工程"), nullptr);
}

// A store without entries still writes its type list and an empty SysNoteComp element. Loading
// that file succeeds with 0 entries and sets the loaded flag, which keeps an empty library apart
// from a missing file, where the result is -1.
TEST(NoteComponentStore, AnEmptyLibraryIsWrittenAndLoadsAgain)
{
    kvld::test::TTempFolder folder;
    auto store = kvld::MakeObject<TCaNoteComponentStore>();
    ASSERT_EQ(store->SaveToFolder(folder.Path()), 0);
    const std::string text = ReadText(folder.Path() / "便签构件库.xml");
    EXPECT_NE(text.find("<NoteComponentStore><SData "), std::string::npos);
    EXPECT_NE(text.find("<TYPELIST"), std::string::npos);
    EXPECT_NE(text.find("<SysNoteComp/></NoteComponentStore>"), std::string::npos);
    EXPECT_FALSE(store->GetStorageData().GetIsModified());

    auto again = kvld::MakeObject<TCaNoteComponentStore>();
    EXPECT_EQ(again->LoadFromFile(folder.Path() / "便签构件库.xml"), 0);
    EXPECT_EQ(again->GetCount(), 0);
    EXPECT_TRUE(again->GetLoaded());
    // Loading makes the file's own folder the store's file folder. With a store folder set, as in
    // the next test, it is the 文件 folder below that one.
    EXPECT_EQ(again->GetFileFolder(), folder.Path());
    EXPECT_EQ(again->LoadFromFile(folder.Path() / "无.xml"), -1);
}

TEST(NoteComponentStore, EntriesRoundTripWithTheirKindsAndParameters)
{
    kvld::test::TTempFolder folder;
    auto store = kvld::MakeObject<TCaNoteComponentStore>();
    store->SetStoreFolder(folder.Path());
    EXPECT_EQ(store->GetFileFolder(), folder.Path() / "文件");
    auto* entry = NewEntry("自定义构件");
    entry->SetCompCategory("其它");
    entry->SetCompCode("ZDY");
    entry->SetNotes("说明");
    entry->SetCompSource(ctCustomStore);
    entry->SetDigitizerColor(65280);
    store->Add(entry);
    const std::string guid = entry->GetGUID();
    // Asking twice must give the same GUID, since the loaded entry is compared with it further
    // down.
    EXPECT_EQ(entry->GetGUID(), guid);
    ASSERT_EQ(store->SaveToFolder(store->GetFileFolder()), 0);

    auto again = kvld::MakeObject<TCaNoteComponentStore>();
    ASSERT_EQ(again->LoadFromFile(folder.Path() / "文件" / "便签构件库.xml"), 0);
    ASSERT_EQ(again->GetCount(), 1);
    TCaSysNoteComponent* read = again->GetEntry(0);
    EXPECT_EQ(read->GetName(), "自定义构件");
    EXPECT_EQ(read->GetGUID(), guid);
    EXPECT_EQ(read->GetCompSpec(), "建筑工程");
    EXPECT_EQ(read->GetCompCategory(), "其它");
    EXPECT_EQ(read->GetCompCode(), "ZDY");
    EXPECT_EQ(read->GetNotes(), "说明");
    EXPECT_EQ(read->GetCompSource(), ctCustomStore);
    EXPECT_EQ(read->GetDigitizerColor(), 65280);
    EXPECT_EQ(read->GetParamList()->GetCount(), entry->GetParamList()->GetCount());
    // Entries read from the file do not mark the library modified.
    EXPECT_FALSE(again->GetStorageData().GetIsModified());
    double value = 0;
    EXPECT_TRUE(read->GetVariableValue("层高", value));
    EXPECT_EQ(value, 1.0);
}

// Assign takes over the name and notes but leaves what identifies the target: its spec, location
// and GUID. 甲 thus becomes 乙 with the new notes and stays under 建筑工程 at 一层.
TEST(NoteComponentStore, AssigningAnEntryKeepsTheTargetsKindLocationAndGUID)
{
    auto store = kvld::MakeObject<TCaNoteComponentStore>();
    auto* target = NewEntry("甲", "建筑工程");
    target->SetLocation("一层");
    store->Add(target);
    const std::string guid = target->GetGUID();
    // Cleared after the entry is added, so the flag checked at the end can only come from Assign.
    store->GetStorageData().SetIsModified(false);
    auto source = kvld::MakeObject<TCaSysNoteComponent>();
    source->SetName("乙");
    source->SetCompSpec("装饰装修工程");
    source->SetNotes("备注");
    source->SetLocation("二层");
    target->Assign(source.get());
    EXPECT_EQ(target->GetName(), "乙");
    EXPECT_EQ(target->GetNotes(), "备注");
    EXPECT_EQ(target->GetCompSpec(), "建筑工程");
    EXPECT_EQ(target->GetLocation(), "一层");
    EXPECT_EQ(target->GetGUID(), guid);
    EXPECT_TRUE(store->GetStorageData().GetIsModified());
}

// A parameter's notice passes up through its entry to the store, clearing the entry's calculated
// flag and marking the storage data modified.
TEST(NoteComponentStore, AChangedEntryMarksTheLibraryModified)
{
    kvld::test::TTempFolder folder;
    auto store = kvld::MakeObject<TCaNoteComponentStore>();
    store->Add(NewEntry("A"));
    ASSERT_EQ(store->SaveToFolder(folder.Path()), 0);
    ASSERT_FALSE(store->GetStorageData().GetIsModified());
    auto* entry = dynamic_cast<TCaSysNoteComponent*>(store->GetItem(0));
    ASSERT_NE(entry, nullptr);
    // Set first so that the clearing can be seen; otherwise the last check would prove nothing.
    entry->SetIsCalculated(true);
    SendChangeNotify(entry->GetParamList()->Items(0), cdUpward, 0);
    EXPECT_TRUE(store->GetStorageData().GetIsModified());
    EXPECT_FALSE(entry->GetIsCalculated());
}
