/*
 * Files library components into a store's summary list and checks which entries come out, which
 * component GUIDs they list and which entry each component points back to. Components reach the
 * list through a set in a store, or directly through AddFor where no store is involved. Filing,
 * renaming and deleting all go through the same links between component and entry, so the tests
 * check both ends. Other tests save and reload the list, which lives in a file of its own that the
 * store file refers to by GUID. The last ones look up the entry that fits a project's summary.
 */
#include "BusiModel/ComponentSets/unCaSysCompSummaryList.h"

#include "BusiModel/ComponentSets/unCaComponentStore.h"
#include "BusiModel/ComponentSets/unCaSysComponent.h"
#include "BusiModel/ComponentSets/unCaSysComponentSet.h"
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Statistics/unCaCompSummary.h"
#include "BusiModel/Statistics/unCaCompSummaryList.h"
#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Params/unCaInputCompParam.h"
#include "BusiModel/Statistics/unCaCompSumCond.h"
#include "Platform/Core/kvldErrors.h"
#include "Platform/Core/kvldNotifier.h"
#include "support/SuiteContext.h"
#include "support/TempFolder.h"
#include "support/TestModel.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Binary mode leaves line ends untouched, which the byte-for-byte comparisons below rely on. A
// file that cannot be opened reads as an empty string.
std::string ReadText(const fs::path& File)
{
    std::ifstream in(File, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// A system component named Name whose quantities, each of the bill quantity
// group, checked and displayed, decide its summary.
TCaSysComponent* NewComponent(std::string_view Name, const std::vector<std::string>& Quantities)
{
    // The scope lasts until the function returns, so it covers the changes made here but not what
    // the caller does with the component.
    kvld::TUndoSuspendScope suspended;
    auto* component = kvld::NewObject<TCaSysComponent>();
    component->ChangeName(Name);
    TCaCompParamList* params = component->GetParamList();
    for (const std::string& quantity : Quantities) {
        const int index = params->AddParam(quantity, quantity, etEditBox, pitCommon, ptNumber,
                                           kvld::kGroupBillQty, true, "0");
        params->Items(index)->SetUnits("m3");
        params->Items(index)->SetIsChecked(true);
        // Checked and displayed together make the quantity a summary condition. The first test
        // turns the display off again on one component to get an entry without conditions.
        params->Items(index)->SetIsDisplay(true);
    }
    // Ownership goes out with the pointer: callers hand it to a set, to a parent component or to a
    // unique_ptr.
    return component;
}

// A store with one set of that name; its components are added to the set
// after the set joined the store, as the library window adds them.
struct TStoreFixture {
    TStoreFixture() : Store(kvld::MakeObject<TCaComponentStore>())
    {
        Set = kvld::NewObject<TCaSysComponentSet>();
        // Top-level components are filed under this name instead of their own, so a component "KZ"
        // added to the set appears in the list as "柱".
        Set->SetName("柱");
        Set->SetCompSpec("建筑工程");
        Set->SetCompCategory("柱");
        Set->SetCompSubClass("矩形柱");
        // The store holds the set from here on; Set remains a plain pointer for the tests to reach
        // it.
        Store->Add(Set);
    }
    TCaSysCompSummaryList& Summaries() { return Store->GetSummaryList(); }

    std::unique_ptr<TCaComponentStore> Store;
    TCaSysComponentSet* Set = nullptr;
};

} // namespace

TEST(SysCompSummaryList, AlikeComponentsShareAnEntryAndOneWithoutQuantitiesOnlyJoins)
{
    TStoreFixture fixture;
    auto* parent = NewComponent("KZ", {"模板面积"});
    // The parent joins before it has sub-components and has a quantity of its own, so it is filed
    // first and takes entry 0.
    fixture.Set->Add(parent);
    auto* first = NewComponent("KZ1", {"体积"});
    // Differs from the first only in case, to show that names are matched without regard to it.
    auto* second = NewComponent("kz1", {"体积"});
    // A quantity that is not displayed is no summary condition: its entry has none.
    auto* hidden = NewComponent("KZ2", {"体积"});
    // The quantity itself stays, so the component still earns an entry, only one with no
    // conditions.
    hidden->GetParamList()->Items(0)->SetIsDisplay(false);
    // Same name as the hidden one and likewise without conditions, so the two match.
    auto* plain = NewComponent("KZ2", {});
    auto* lone = NewComponent("KZ3", {});
    // The order counts: hidden goes in before plain, so the entry that plain can only join is
    // already there.
    for (TCaSysComponent* sub : {first, second, hidden, plain, lone})
        parent->AddSubComponent(sub);

    TCaSysCompSummaryList& summaries = fixture.Summaries();
    // Entering the store filed the parent (under its set's name) with its
    // sub-components; building the list again adds nothing twice.
    fixture.Store->BuildSummaryList();
    // Six components make three entries: the parent has one, KZ1 and kz1 share one, hidden and
    // plain share one, and KZ3 gets none.
    ASSERT_EQ(summaries.GetCount(), 3);
    EXPECT_EQ(summaries.EntryAt(0)->GetName(), "柱");
    TCaSysCompSummary* shared = summaries.EntryAt(1);
    EXPECT_EQ(shared->GetName(), "KZ1");
    EXPECT_EQ(shared->GetCompSumCondList().GetCount(), 1);
    // GUIDs are listed in the order in which the components were filed.
    EXPECT_EQ(shared->GetSysCompGUIDList(), (std::vector<std::string>{first->GetGUID(), second->GetGUID()}));
    EXPECT_EQ(first->GetSummary(), shared);
    EXPECT_EQ(second->GetSummary(), shared);
    // Without rule quantities a component joins a matching entry but gets
    // none of its own.
    ASSERT_NE(hidden->GetSummary(), nullptr);
    EXPECT_EQ(plain->GetSummary(), hidden->GetSummary());
    EXPECT_EQ(lone->GetSummary(), nullptr);
    EXPECT_EQ(summaries.FindByGUID(first->GetGUID()), shared);
    EXPECT_EQ(summaries.IndexOfName("KZ1"), 1);
    // Looking up by name does respect case, unlike the matching that put kz1 into the entry KZ1.
    EXPECT_EQ(summaries.IndexOfName("kz1"), -1);

    // Leaving the set takes the tree out; an entry left empty goes.
    fixture.Set->Delete(0);
    EXPECT_EQ(summaries.GetCount(), 0);
}

TEST(SysCompSummaryList, ARenamedComponentRenamesItsOwnEntryOrLeavesASharedOneKeepingItsBillItems)
{
    TStoreFixture fixture;
    // Without quantities the parent gets no entry, so the one shared by the two sub-components is
    // entry 0.
    auto* parent = NewComponent("KZ", {});
    fixture.Set->Add(parent);
    auto* first = NewComponent("KZ1", {"体积"});
    auto* second = NewComponent("KZ1", {"体积"});
    parent->AddSubComponent(first);
    parent->AddSubComponent(second);
    TCaSysCompSummaryList& summaries = fixture.Summaries();
    ASSERT_EQ(summaries.GetCount(), 1);
    TCaSysCompSummary* shared = summaries.EntryAt(0);
    ASSERT_EQ(shared->GetSysCompGUIDCount(), 2);
    {
        // This item is the marker for the steps below: GetHaveGuidItem on a later entry tells
        // whether the bill items came along. The list takes the item over, hence the release.
        auto item = kvld::MakeObject<TCaGuidItem>();
        item->SetOwner(&shared->GetGuidItemList());
        shared->GetGuidItemList().Add(item.release());
    }

    // The entry holds another GUID too: the renamed component is filed anew
    // and takes the entry's bill items with it.
    second->SetName("KZ2");
    ASSERT_EQ(summaries.GetCount(), 2);
    // The shared entry survives the departure because the first component's GUID is still in it.
    EXPECT_EQ(shared->GetSysCompGUIDList(), std::vector<std::string>{first->GetGUID()});
    TCaSysCompSummary* own = second->GetSummary();
    ASSERT_NE(own, nullptr);
    EXPECT_NE(own, shared);
    EXPECT_EQ(own->GetName(), "KZ2");
    EXPECT_TRUE(own->GetHaveGuidItem());

    // Re-filed where its entry holds only its GUID, the entry takes the new name.
    second->ChangeName("KZ3");
    summaries.UpdateFor(second);
    EXPECT_EQ(second->GetSummary(), own);
    EXPECT_EQ(own->GetName(), "KZ3");
    EXPECT_EQ(summaries.GetCount(), 2);
    // Renamed, it leaves its entry and enters a new one with its bill items.
    second->SetName("KZ4");
    // The entry is fetched through the component again, since own points to the one it has just
    // left.
    ASSERT_NE(second->GetSummary(), nullptr);
    EXPECT_EQ(second->GetSummary()->GetName(), "KZ4");
    EXPECT_TRUE(second->GetSummary()->GetHaveGuidItem());
    // Still two: the entry emptied by the rename goes while the new one arrives.
    EXPECT_EQ(summaries.GetCount(), 2);
    EXPECT_TRUE(second->GetIsQtyValid());

    // Renaming a set re-files its top-level components.
    auto* top = NewComponent("柱", {"体积"});
    fixture.Set->Add(top);
    ASSERT_NE(top->GetSummary(), nullptr);
    // The component's own name stays "柱"; its entry follows the set's name.
    fixture.Set->SetName("框架柱");
    EXPECT_EQ(top->GetSummary()->GetName(), "框架柱");
}

TEST(SysCompSummaryList, TheStoreWritesItsSummaryListBesideItAndReadsItBack)
{
    kvld::test::TTempFolder folder;
    TStoreFixture fixture;
    // Both paths checked below are built from this folder, so it has to be set before the save.
    fixture.Store->SetStoreFolder(folder.Path());
    auto* top = NewComponent("柱", {"体积", "模板面积"});
    fixture.Set->Add(top);
    TCaSysCompSummaryList& summaries = fixture.Summaries();
    ASSERT_EQ(summaries.GetCount(), 1);
    ASSERT_EQ(fixture.Store->Save(), 0);

    // The list's GUID is both the reference inside the store file and the name of the list's own
    // file.
    const std::string guid = summaries.GetGUID();
    const std::string storeText = ReadText(folder.Path() / "文件" / "构件库08.xml");
    // The store file carries only the reference, placed between the type list and the first set.
    // The entries themselves are not in it.
    EXPECT_NE(storeText.find("</TYPELIST><SYSCOMPSUMLIST GUID=\"" + guid + "\"/><SysComponentSet "),
              std::string::npos);
    const fs::path listFile = folder.Path() / "系统汇总列表库" / (guid + ".xml");
    const std::string listText = ReadText(listFile);
    EXPECT_NE(listText.find("<SYSCOMPSUMLIST ID=\""), std::string::npos);
    EXPECT_NE(listText.find("<SYSCOMPSUMMARY ID=\"" + summaries.EntryAt(0)->GetID() + "\" NM=\"柱\" SCGUIDLT=\""
                            + top->GetGUID() + "\"><SData "),
              std::string::npos);
    EXPECT_NE(listText.find("</SData><CSCL><CSC NM=\"体积\""), std::string::npos);
    // Empty lists are written as empty elements rather than left out, and the space inside the
    // GILST tag belongs to the expected text.
    EXPECT_NE(listText.find("</CSCL><IPCL></IPCL><GILST ></GILST></SYSCOMPSUMMARY></SYSCOMPSUMLIST>"),
              std::string::npos);

    // Read while its file is not in the file folder: from the summary folder.
    auto again = kvld::MakeObject<TCaComponentStore>();
    again->SetStoreFolder(folder.Path());
    ASSERT_EQ(again->LoadFromFile(folder.Path() / "文件" / "构件库08.xml"), 0);
    TCaSysCompSummaryList& read = again->GetSummaryList();
    EXPECT_EQ(read.GetGUID(), guid);
    ASSERT_EQ(read.GetCount(), 1);
    EXPECT_EQ(read.EntryAt(0)->GetName(), "柱");
    EXPECT_EQ(read.EntryAt(0)->GetCompSumCondList().GetCount(), 2);
    TCaSysComponent* readTop = again->GetSet(0)->GetFirstComponent();
    // The loaded component points to the loaded entry again, so the link is restored and not just
    // the GUID text.
    EXPECT_EQ(readTop->GetSummary(), read.EntryAt(0));

    // Written again, both files are byte for byte the same.
    kvld::test::TTempFolder second;
    // A second folder keeps the first files from being overwritten.
    again->SetStoreFolder(second.Path());
    ASSERT_EQ(again->Save(), 0);
    EXPECT_EQ(ReadText(second.Path() / "文件" / "构件库08.xml"), storeText);
    // The text includes the list's GUID and the entry's ID, so a load that made new ones would
    // show up here.
    EXPECT_EQ(ReadText(second.Path() / "系统汇总列表库" / (guid + ".xml")), listText);

    // A reference whose file is nowhere leaves the list empty.
    fs::remove(listFile);
    auto without = kvld::MakeObject<TCaComponentStore>();
    without->SetStoreFolder(folder.Path());
    // A missing list file is no load error: the result is still 0 and the store's one set is read.
    ASSERT_EQ(without->LoadFromFile(folder.Path() / "文件" / "构件库08.xml"), 0);
    EXPECT_EQ(without->GetSummaryList().GetCount(), 0);
    EXPECT_EQ(without->GetCount(), 1);
}

TEST(SysCompSummaryList, ReadsEntriesInPlaceAndFromTheirOwnFilesAndAddsOnEveryLoad)
{
    kvld::test::TTempFolder folder;
    kvld::TUndoSuspendScope suspended;
    auto entry = kvld::MakeObject<TCaSysCompSummary>();
    entry->SetName("KL1");
    // Puts the entry into a file of its own, which the list below names only by GUID.
    ASSERT_EQ(entry->SaveToFolder(folder.Path()), 0);
    const std::string entryGuid = entry->GetGUID();
    const std::string listGuid = "{00000000-0000-0000-0000-000000000001}";
    {
        // The inner block closes the stream, so the whole text is on disk before the list reads
        // it.
        std::ofstream out(folder.Path() / (listGuid + ".xml"), std::ios::binary);
        // Four children follow: an entry written in place, a reference to the file saved above, a
        // reference to a GUID that has no file, and a reference whose text is a relative path
        // instead of a GUID.
        out << "<SYSCOMPSUMLIST ID=\"7\"><SData GUID=\"" << listGuid << "\" ParentID=\"\"></SData>"
            << "<SYSCOMPSUMMARY ID=\"3\" NM=\"KZ1\" SCGUIDLT=\"{A},{B}\"><SData GUID=\"\" ParentID=\"\"></SData>"
            << "<CSCL></CSCL><IPCL><IPC NM=\"材质\" Value=\"砼\" Units=\"\"/></IPCL><GILST ></GILST>"
            << "</SYSCOMPSUMMARY><Item GUID=\"" << entryGuid << "\"/>"
            << "<Item GUID=\"{00000000-0000-0000-0000-0000000000FF}\"/><Item GUID=\"..\\x\"/></SYSCOMPSUMLIST>";
    }
    auto list = kvld::MakeObject<TCaSysCompSummaryList>();
    ASSERT_EQ(list->LoadFromFile(folder.Path() / (listGuid + ".xml")), 0);
    // Only the entry in place and KL1 are taken. The other two references add nothing and do not
    // make the load fail.
    ASSERT_EQ(list->GetCount(), 2);
    EXPECT_EQ(list->GetGUID(), listGuid);
    // The attribute "{A},{B}" is split at the comma into two GUIDs.
    EXPECT_EQ(list->EntryAt(0)->GetSysCompGUIDList(), (std::vector<std::string>{"{A}", "{B}"}));
    ASSERT_EQ(list->EntryAt(0)->GetInputParamCondList().GetCount(), 1);
    EXPECT_EQ(list->EntryAt(1)->GetName(), "KL1");
    // The file has "{B}", so GUIDs are found whatever their case.
    EXPECT_EQ(list->FindByGUID("{b}"), list->EntryAt(0));

    // Loading does not clear the list first: two entries plus the same two again make four.
    ASSERT_EQ(list->LoadFromFile(folder.Path() / (listGuid + ".xml")), 0);
    EXPECT_EQ(list->GetCount(), 4);

    // Only base items leave the list; an entry is freed on the way out.
    auto stranger = kvld::MakeObject<TCaCompSumCond>();
    // A base item that is not in the list is answered with -1; an object of another kind throws,
    // as below.
    EXPECT_EQ(list->Remove(stranger.get()), -1);
    // The result is the index the entry had before it left.
    EXPECT_EQ(list->Remove(list->EntryAt(3)), 3);
    EXPECT_EQ(list->GetCount(), 3);
    try {
        TObject plain;
        // Has to throw; if it returns, the next statement fails the test.
        list->Remove(&plain);
        FAIL() << "a plain object was taken";
    } catch (const std::exception& error) {
        EXPECT_STREQ(error.what(), "TCaSysCompSummaryList的子项必须是TCaBaseItem或其派生类!");
    }
}

TEST(SysCompSummaryList, TheStoreHearsOfASummaryLeavingIt)
{
    TStoreFixture fixture;
    auto* top = NewComponent("柱", {"体积"});
    fixture.Set->Add(top);
    std::vector<TCaSysCompSummary*> removed;
    fixture.Store->SetOnSysCompSummaryRemove([&removed](TCaSysCompSummary* Summary) { removed.push_back(Summary); });
    TCaSysCompSummary* entry = top->GetSummary();
    ASSERT_NE(entry, nullptr);
    // Deleting the set takes its component along, which empties the entry and so removes it from
    // the list.
    fixture.Store->Delete(0);
    // Only addresses are compared, because the entry has already left the list and must not be
    // read. One element also means that it was reported once.
    EXPECT_EQ(removed, std::vector<TCaSysCompSummary*>{entry});
    EXPECT_EQ(fixture.Summaries().GetCount(), 0);
}

TEST(SysCompSummary, MatchesLibraryComponentsByNameInAnyCaseAndListsEachGUIDOnce)
{
    kvld::TUndoSuspendScope suspended;
    // No store or set takes this component over, so the test owns it.
    auto component = std::unique_ptr<TCaSysComponent>(NewComponent("KL1", {"体积"}));
    auto summary = kvld::MakeObject<TCaSysCompSummary>();
    // Takes over what matching needs but lists no GUID: the first AddSysComp below still returns
    // true.
    summary->AssignFromSysComp(component.get());
    summary->SetName("kl1");
    EXPECT_TRUE(summary->MatchesSysComp(component.get()));
    EXPECT_TRUE(summary->AddSysComp(component.get()));
    EXPECT_FALSE(summary->AddSysComp(component.get()));
    EXPECT_EQ(summary->GetSysCompGUIDCount(), 1);
    // One common GUID is enough; the unknown "{X}" beside it does not matter.
    const std::vector<std::string> guids{"{X}", component->GetGUID()};
    EXPECT_TRUE(summary->SharesSysCompGUID(&guids));
    EXPECT_FALSE(summary->SharesSysCompGUID(nullptr));

    auto other = std::unique_ptr<TCaSysComponent>(NewComponent("KL1", {"模板面积"}));
    // Same name but another quantity, so the conditions differ and there is no match.
    EXPECT_FALSE(summary->MatchesSysComp(other.get()));
    // An object that is not a library component is answered with false.
    EXPECT_FALSE(summary->MatchesSysComp(summary.get()));
    EXPECT_TRUE(summary->RemoveSysComp(component.get()));
    EXPECT_FALSE(summary->RemoveSysComp(component.get()));

    auto item = kvld::MakeObject<TCaGuidItem>();
    item->SetOwner(&summary->GetGuidItemList());
    summary->GetGuidItemList().Add(item.release());
    EXPECT_TRUE(summary->GetHaveGuidItem());
    summary->ClearGuidItems();
    EXPECT_FALSE(summary->GetHaveGuidItem());
}

TEST(SysCompSummaryList, AnUnreadableSummaryListIsReportedAndNotWrittenOver)
{
    kvld::test::TTempFolder folder;
    kvld::TRecordingNotifier notifier;
    // The recording notifier is a local of this test, so the previous one is kept to be put back.
    kvld::INotifier* previous = kvld::SetNotifier(&notifier);
    const std::string guid = "{00000000-0000-0000-0000-0000000000B1}";
    fs::create_directories(folder.Path() / "文件");
    fs::create_directories(folder.Path() / "系统汇总列表库");
    const fs::path listFile = folder.Path() / "系统汇总列表库" / (guid + ".xml");
    {
        std::ofstream out(folder.Path() / "文件" / "构件库08.xml", std::ios::binary);
        out << "<ComponentStore><SYSCOMPSUMLIST GUID=\"" << guid << "\"/></ComponentStore>";
        std::ofstream list(listFile, std::ios::binary);
        // The text breaks off inside a tag, so it cannot be parsed.
        list << "<SYSCOMPSUMLIST ID=\"x\"><SYSCOMPSUMMARY";
    }
    const std::string unread = ReadText(listFile);
    auto store = kvld::MakeObject<TCaComponentStore>();
    store->SetStoreFolder(folder.Path());
    // The store still loads with result 0; the trouble with its list is told through the notifier
    // alone.
    ASSERT_EQ(store->LoadFromFile(folder.Path() / "文件" / "构件库08.xml"), 0);
    kvld::SetNotifier(previous);
    ASSERT_EQ(notifier.FMessages.size(), 1u);
    EXPECT_NE(notifier.FMessages[0].FText.find("构件库的汇总列表“" + guid + "”读取失败"), std::string::npos);
    EXPECT_EQ(store->GetSummaryList().GetCount(), 0);
    // The list file is named after the list's GUID, so with another GUID the save below goes to
    // another file and leaves the unread one alone.
    EXPECT_NE(store->GetSummaryList().GetGUID(), guid);
    ASSERT_EQ(store->Save(), 0);
    EXPECT_EQ(ReadText(listFile), unread);
}

TEST(SysCompSummaryList, AStoreWithoutAFolderWritesNoSummaryList)
{
    kvld::test::TTempFolder folder;
    TStoreFixture fixture;
    fixture.Set->Add(NewComponent("柱", {"体积"}));
    ASSERT_EQ(fixture.Summaries().GetCount(), 1);
    ASSERT_EQ(fixture.Store->SaveToFolder(folder.Path()), 0);
    std::vector<fs::path> written;
    // The iterator also yields folders, so even an empty subfolder would add a name and break the
    // comparison.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder.Path()))
        written.push_back(entry.path().filename());
    EXPECT_EQ(written, std::vector<fs::path>{"构件库08.xml"});
    // With no store folder set, the list's path would be relative and land in the current
    // directory.
    EXPECT_FALSE(fs::exists(fs::current_path() / "系统汇总列表库"));
}

TEST(SysCompSummaryList, AProjectSummaryFindsTheEntryOfItsTemplatesElseOfEqualConditions)
{
    auto summaries = kvld::MakeObject<TCaSysCompSummaryList>();
    std::unique_ptr<TCaSysComponent> plainKind(NewComponent("KZ", {}));
    std::unique_ptr<TCaSysComponent> volumeKind(NewComponent("KZ1", {"体积"}));
    // AddFor gives even a component without quantities an entry, which filing through a store does
    // not do.
    TCaSysCompSummary* alike = summaries->AddFor(plainKind.get());
    TCaSysCompSummary* byTemplate = summaries->AddFor(volumeKind.get());

    auto project = kvld::MakeObject<TCaProject>();
    // The project takes the list over; the cast gets back the concrete type that has AddNew.
    auto* components = static_cast<kvld::test::TPlainList*>(project->AdoptList(kvld::NewObject<kvld::test::TPlainList>()));
    auto* summary = kvld::NewObject<TCaCompSummary>();
    summary->SetOwner(project->GetCompSummaryList());
    project->GetCompSummaryList()->Add(summary);

    EXPECT_EQ(summaries->FindForCompSummary(nullptr), nullptr);
    EXPECT_EQ(summaries->FindForCompSummary(summary), alike) << "no conditions on either side";

    auto* placed = components->AddNew<TCaComponent>();
    // The template GUID ties the placed component to volumeKind, whose GUID is listed in
    // byTemplate.
    placed->SetTemplateGUID(volumeKind->GetGUID());
    summary->AddRelatedComp(placed);
    // The summary still has no conditions and so equals alike, yet the GUID wins although
    // byTemplate has the condition "体积".
    EXPECT_EQ(summaries->FindForCompSummary(summary), byTemplate) << "a shared GUID comes first";

    summary->RemoveRelatedComp(placed);
    summary->AddSumCond("模板面积");
    // No GUID is shared any more, and "模板面积" equals neither the empty conditions of one entry nor
    // the "体积" of the other.
    EXPECT_EQ(summaries->FindForCompSummary(summary), nullptr);
}

// Once no entry lists a GUID, a template shared with an entry's former
// component decides nothing: equal conditions alone find the entry.
TEST(SysCompSummaryList, WithoutAnyListedGUIDEqualConditionsAloneFindTheEntry)
{
    auto summaries = kvld::MakeObject<TCaSysCompSummaryList>();
    std::unique_ptr<TCaSysComponent> plainKind(NewComponent("KZ", {}));
    std::unique_ptr<TCaSysComponent> volumeKind(NewComponent("KZ1", {"体积"}));
    TCaSysCompSummary* alike = summaries->AddFor(plainKind.get());
    TCaSysCompSummary* byTemplate = summaries->AddFor(volumeKind.get());

    auto project = kvld::MakeObject<TCaProject>();
    auto* components = static_cast<kvld::test::TPlainList*>(project->AdoptList(kvld::NewObject<kvld::test::TPlainList>()));
    auto* summary = kvld::NewObject<TCaCompSummary>();
    summary->SetOwner(project->GetCompSummaryList());
    project->GetCompSummaryList()->Add(summary);
    auto* placed = components->AddNew<TCaComponent>();
    placed->SetTemplateGUID(volumeKind->GetGUID());
    summary->AddRelatedComp(placed);
    // The starting point: as long as the GUID is listed, the template decides.
    ASSERT_EQ(summaries->FindForCompSummary(summary), byTemplate);

    // Taken out through the entry itself, the last GUID leaves an empty entry standing in the
    // list, so byTemplate can still be read below.
    ASSERT_TRUE(byTemplate->RemoveSysComp(volumeKind.get()));
    EXPECT_EQ(summaries->FindForCompSummary(summary), alike) << "another entry still lists a GUID";
    ASSERT_TRUE(alike->RemoveSysComp(plainKind.get()));
    ASSERT_EQ(alike->GetSysCompGUIDCount() + byTemplate->GetSysCompGUIDCount(), 0);
    EXPECT_EQ(summaries->FindForCompSummary(summary), alike) << "the first entry of equal conditions";
    summary->AddSumCond("模板面积");
    EXPECT_EQ(summaries->FindForCompSummary(summary), nullptr) << "no entry of equal conditions";
}
