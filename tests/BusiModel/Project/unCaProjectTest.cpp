#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Project/unCaProjectObserverIntf.h"

#include "BusiModel/BluePrint/unCaBluePrintComponentList.h"
#include "BusiModel/BluePrint/unCaBluePrintList.h"
#include "BusiModel/Components/unCaComponentList.h"
#include "BusiModel/ComponentSets/unCaComponentSetList.h"
#include "BusiModel/Foundation/unCaBaseItemList.h"
#include "BusiModel/Foundation/unCaHashTable.h"
#include "BusiModel/Foundation/unCaSAXHandler.h"
#include "BusiModel/Project/unCaCompBusiType.h"
#include "BusiModel/Project/unCaFloor.h"
#include "BusiModel/Project/unCaFloorList.h"
#include "BusiModel/Project/unCaTabCompOperatorType.h"
#include "BusiModel/Statistics/unCaCompSummaryList.h"
#include "BusiModel/Statistics/unCaFartherCompSummaryList.h"
#include "BusiModel/Statistics/unCaQDDEItemList.h"
#include "BusiModel/Statistics/unCaListing.h"
#include "BusiModel/Project/unCaPrecisionItem.h"
#include "BusiModel/Project/unCaPrecisionList.h"

#include "../../support/TestModel.h"
#include "../../support/UndoStoreFixture.h"
#include "PrecisionTestSupport.h"

#include <gtest/gtest.h>

namespace {

using namespace kvld::test;

class TPagedItem : public TCaBaseItem {
    KVLD_CLASS(TPagedItem, TCaBaseItem)
    KVLD_NEED_UNDO_REDO(true)
};
KVLD_DEFINE_CLASS_INLINE(TPagedItem, TCaBaseItem, nullptr, {})

struct ProjectWithList {
    ProjectWithList()
    {
        FProject->SetName("工程");
        FList = static_cast<TPlainList*>(FProject->AdoptList(kvld::NewObject<TPlainList>()));
    }
    std::unique_ptr<TCaProject> FProject = kvld::MakeObject<TCaProject>();
    TPlainList* FList;
};

TEST(ProjectIDPaths, RegisteredObjectsAreFoundThroughTheCache)
{
    ProjectWithList p;
    auto* item = p.FList->AddNew<TCaBaseItem>();
    const std::string path = item->GetIDPath();
    EXPECT_EQ(p.FProject->IDPathHash().FindItem(path), item);
    EXPECT_GE(p.FProject->IDPathHash().Length(), 1024u);
    EXPECT_EQ(p.FProject->FindByIDPath(path), item);
    EXPECT_EQ(p.FProject->FindByIDPath("9\\" + path), nullptr);

    // A part held in a field is out of reach of the walk through the lists; the
    // cache knows it, consulted only when the project has a name.
    auto* holder = p.FList->AddNew<TCaBaseItem>();
    auto part = kvld::MakeObject<TCaBaseItem>();
    part->SetOwner(holder);
    EXPECT_EQ(p.FProject->FindByIDPath(part->GetIDPath()), part.get());
    p.FProject->SetName("");
    EXPECT_EQ(p.FProject->FindByIDPath(part->GetIDPath()), nullptr);
    EXPECT_EQ(p.FProject->FindByIDPath(path), item);
}

TEST(ProjectIDPaths, HitsThatNoLongerHoldAreRefused)
{
    ProjectWithList p;
    // A list's stored ID is restored after its entries were registered: the
    // entries' paths change under them, and the registry follows them, but not
    // a part the list holds outside its entries, whose old path stays entered.
    auto* inner = p.FList->AddNew<TPlainList>();
    auto* moved = inner->AddNew<TCaBaseItem>();
    auto part = kvld::MakeObject<TCaBaseItem>();
    part->SetOwner(inner);
    const std::string oldPath = moved->GetIDPath();
    const std::string partPath = part->GetIDPath();
    inner->SetID("4294967000");
    EXPECT_EQ(p.FProject->IDPathHash().FindItem(oldPath), nullptr);
    EXPECT_EQ(p.FProject->FindByIDPath(oldPath), nullptr);
    EXPECT_EQ(p.FProject->FindByIDPath(moved->GetIDPath()), moved);
    EXPECT_EQ(p.FProject->FindByIDPath(inner->GetIDPath()), inner);
    EXPECT_EQ(p.FProject->IDPathHash().FindItem(partPath), part.get());
    EXPECT_EQ(p.FProject->FindByIDPath(partPath), nullptr);

    auto* gone = p.FList->AddNew<TCaBaseItem>();
    const std::string gonePath = gone->GetIDPath();
    p.FList->Remove(gone);
    EXPECT_EQ(p.FProject->FindByIDPath(gonePath), nullptr);
    ASSERT_TRUE(p.FProject->IDPathHash().Find(gonePath).has_value());
    EXPECT_EQ(p.FProject->IDPathHash().Find(gonePath)->Item, nullptr);

    // Taken out of its list but alive: the cache does not answer it.
    auto* extracted = p.FList->AddNew<TCaBaseItem>();
    const std::string extractedPath = extracted->GetIDPath();
    std::unique_ptr<TCaBaseItem> owned(static_cast<TCaBaseItem*>(p.FList->Extract(extracted)));
    EXPECT_EQ(p.FProject->FindByIDPath(extractedPath), nullptr);
}

// When a list's path changes, because its stored ID is restored or it moves
// to another list, the entries at every depth follow it in the registry, so
// that once freed they leave nothing behind that a lookup of their old paths
// would read.
TEST(ProjectIDPaths, EntriesFollowTheirListsPath)
{
    const std::vector<std::pair<const char*, void (*)(TPlainList& From, TPlainList& To, TPlainList& List)>> changes = {
        {"restored ID", [](TPlainList&, TPlainList&, TPlainList& List) { List.SetID("4294967000"); }},
        {"moved", [](TPlainList& From, TPlainList& To, TPlainList& List) {
             From.Extract(&List);
             List.SetOwner(&To);
             To.Add(&List);
         }},
    };
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        ProjectWithList p;
        auto* to = p.FList->AddNew<TPlainList>();
        auto* inner = p.FList->AddNew<TPlainList>();
        const std::vector<TCaBaseItem*> entries = {inner->AddNew<TCaBaseItem>(),
                                                   inner->AddNew<TPlainList>()->AddNew<TCaBaseItem>()};
        std::vector<std::string> oldPaths;
        for (TCaBaseItem* entry : entries)
            oldPaths.push_back(entry->GetIDPath());
        change(*p.FList, *to, *inner);
        for (TCaBaseItem* entry : entries)
            EXPECT_EQ(p.FProject->IDPathHash().FindItem(entry->GetIDPath()), entry);

        auto* owner = static_cast<TPlainList*>(inner->GetOwner());
        owner->Remove(inner);
        for (const std::string& path : oldPaths) {
            SCOPED_TRACE(path);
            EXPECT_EQ(p.FProject->IDPathHash().FindItem(path), nullptr);
            EXPECT_EQ(p.FProject->FindByIDPath(path), nullptr);
        }
    }
}

// Parts held in fields of a list's entry are out of the walk's reach and are
// no entries: when the list takes another ID (read or undone) or moves to
// another list, the registry still answers every object below it at its new
// path and none at an old one, and once they are freed it names none of them,
// whichever path it had entered them under.
TEST(ProjectIDPaths, FieldHeldPartsFollowTheirHoldersPath)
{
    const std::vector<std::pair<const char*, void (*)(TPlainList& From, TPlainList& To, TPlainList& List)>> changes = {
        {"restored ID", [](TPlainList&, TPlainList&, TPlainList& Holder) { Holder.SetID("4294967000"); }},
        {"restored ID value", [](TPlainList&, TPlainList&, TPlainList& Holder) { Holder.SetIDValue(4294967001u); }},
        {"moved", [](TPlainList& From, TPlainList& To, TPlainList& Holder) {
             From.Extract(&Holder);
             Holder.SetOwner(&To);
             To.Add(&Holder);
         }},
    };
    // Freed unasked, their records are left as the change left them.
    for (const auto& [name, change] : changes) {
        for (const bool asked : {true, false}) {
            SCOPED_TRACE(name);
            SCOPED_TRACE(asked ? "asked" : "freed unasked");
            ProjectWithList p;
            auto* to = p.FList->AddNew<TPlainList>();
            auto* holder = p.FList->AddNew<TPlainList>();
            auto* entry = holder->AddNew<TCaBaseItem>();
            auto part = kvld::MakeObject<TPlainList>();
            part->SetOwner(entry);
            auto* partEntry = part->AddNew<TCaBaseItem>();
            // Whether the walk through the lists reaches the object.
            const std::vector<std::pair<TCaBaseItem*, bool>> objects = {
                {holder, true}, {entry, true}, {part.get(), false}, {partEntry, false}};
            std::vector<std::string> oldPaths;
            for (const auto& object : objects)
                oldPaths.push_back(object.first->GetIDPath());
            change(*p.FList, *to, *holder);

            std::vector<std::string> paths = oldPaths;
            for (std::size_t i = 0; i < objects.size(); ++i) {
                const auto [object, walked] = objects[i];
                const std::string path = object->GetIDPath();
                SCOPED_TRACE(path);
                ASSERT_NE(path, oldPaths[i]);
                paths.push_back(path);
                if (!asked)
                    continue;
                // The old path first: asking it must not lose the object.
                EXPECT_EQ(p.FProject->FindByIDPath(oldPaths[i]), nullptr);
                EXPECT_EQ(p.FProject->WalkByIDPath(oldPaths[i]), nullptr);
                EXPECT_EQ(p.FProject->FindByIDPath(path), object);
                EXPECT_EQ(p.FProject->WalkByIDPath(path), walked ? object : nullptr);
            }

            part.reset();
            static_cast<TPlainList*>(holder->GetOwner())->Remove(holder);
            for (const std::string& path : paths) {
                SCOPED_TRACE(path);
                const auto record = p.FProject->IDPathHash().FindInSlot(path);
                EXPECT_TRUE(!record || !record->Item);
                EXPECT_EQ(p.FProject->FindByIDPath(path), nullptr);
            }
        }
    }
}

// The model's owning lists mark what they hold, so a cached hit is checked
// without searching the list; every way out of the list takes the mark away.
TEST(ProjectIDPaths, OwningListsMarkTheirEntriesUntilTheyLeave)
{
    auto project = kvld::MakeObject<TCaProject>();
    project->SetName("工程");
    auto* list = static_cast<TCaBaseItemList*>(project->AdoptList(kvld::NewObject<TCaBaseItemList>()));
    const auto add = [&] {
        auto* item = kvld::NewObject<TCaBaseItem>();
        item->SetOwner(list);
        list->Add(item);
        return item;
    };
    auto* kept = add();
    EXPECT_EQ(kept->GetListedBy(), list);
    EXPECT_EQ(project->FindByIDPath(kept->GetIDPath()), kept);

    auto* extracted = add();
    const std::string extractedPath = extracted->GetIDPath();
    std::unique_ptr<TObject> owned(list->Extract(extracted));
    EXPECT_EQ(extracted->GetListedBy(), nullptr);
    EXPECT_EQ(project->FindByIDPath(extractedPath), nullptr);

    // Moved within the list, an entry stays marked.
    add();
    list->Move(0, 1);
    EXPECT_EQ(kept->GetListedBy(), list);
    EXPECT_EQ(project->FindByIDPath(kept->GetIDPath()), kept);

    // A list that stops owning its entries no longer vouches for them; the
    // answers come from searching it.
    list->SetOwnsObjects(false);
    EXPECT_EQ(kept->GetListedBy(), nullptr);
    EXPECT_EQ(project->FindByIDPath(kept->GetIDPath()), kept);
    std::vector<std::unique_ptr<TObject>> held;
    for (int i = 0; i < list->GetCount(); ++i)
        held.emplace_back(list->GetItem(i));
    list->Clear();
    EXPECT_EQ(project->FindByIDPath(kept->GetIDPath()), nullptr);
}

// The lists of one entry class (the sheet component list among them) mark
// their entries too, from their first insertion on.
TEST(ProjectIDPaths, EntryListsMarkTheirEntriesUntilTheyLeave)
{
    auto project = kvld::MakeObject<TCaProject>();
    project->SetName("工程");
    TCaBluePrintComponentList* list = project->GetBluePrintComponentList();
    const auto add = [&] {
        auto* item = kvld::NewObject<TCaBaseItem>();
        item->SetOwner(list);
        list->Add(item);
        return item;
    };
    auto* kept = add();
    EXPECT_EQ(kept->GetListedBy(), static_cast<TObject*>(list));
    EXPECT_EQ(project->FindByIDPath(kept->GetIDPath()), kept);

    auto* extracted = add();
    const std::string extractedPath = extracted->GetIDPath();
    std::unique_ptr<TObject> owned(list->Extract(extracted));
    EXPECT_EQ(extracted->GetListedBy(), nullptr);
    EXPECT_EQ(project->FindByIDPath(extractedPath), nullptr);
    list->Insert(0, owned.release());
    EXPECT_EQ(extracted->GetListedBy(), static_cast<TObject*>(list));
    EXPECT_EQ(project->FindByIDPath(extractedPath), extracted);

    const std::string keptPath = kept->GetIDPath();
    list->Delete(list->IndexOf(kept));
    EXPECT_EQ(project->FindByIDPath(keptPath), nullptr);
}

// An item that counts the lookups it is asked, to show which entries a walk
// asks.
using TCountingItem = TLookupCounting<TCaBaseItem>;

// A project answers what the walk through its lists answers, but each list
// asks only the entry the registry names, not the entries before it.
TEST(ProjectIDPaths, AnUnnamedProjectAnswersWhatItsWalkFinds)
{
    auto project = kvld::MakeObject<TCaProject>();
    auto* plain = static_cast<TPlainList*>(project->AdoptList(kvld::NewObject<TPlainList>()));
    auto* list = static_cast<TCaDefaultBaseItemList*>(project->AdoptList(kvld::NewObject<TCaDefaultBaseItemList>()));
    const auto add = [](auto* List, auto* Item) {
        Item->SetOwner(List);
        List->Add(Item);
        return Item;
    };
    std::vector<TCountingItem*> before;
    for (int i = 0; i < 3; ++i)
        before.push_back(add(list, kvld::NewObject<TCountingItem>()));
    auto* target = add(list, kvld::NewObject<TCaBaseItem>());
    auto* inner = add(list, kvld::NewObject<TCaBaseItemList>());
    // The lists below the project's are cut short as well.
    before.push_back(add(inner, kvld::NewObject<TCountingItem>()));
    auto* nested = add(inner, kvld::NewObject<TCaBaseItem>());
    auto* holder = add(list, kvld::NewObject<TCaBaseItem>());
    auto part = kvld::MakeObject<TCaBaseItem>();
    part->SetOwner(holder);
    auto* extracted = add(list, kvld::NewObject<TCaBaseItem>());
    const std::string extractedPath = extracted->GetIDPath();
    std::unique_ptr<TObject> owned(list->Extract(extracted));
    auto* renamed = add(list, kvld::NewObject<TCaBaseItem>());
    const std::string oldPath = renamed->GetIDPath();
    renamed->SetID("4294967000");
    auto* freed = add(list, kvld::NewObject<TCaBaseItem>());
    const std::string freedPath = freed->GetIDPath();
    list->Delete(list->IndexOf(freed));
    // An entry of the project's own ID is also a blueprint component's full path.
    auto* projectID = add(list, kvld::NewObject<TCaBaseItem>());
    projectID->SetID(project->GetID());
    auto* elsewhere = add(plain, kvld::NewObject<TCaBaseItem>());

    const struct {
        std::string FPath;
        TObject* FFound;
        bool FShort;
    } cases[] = {
        {target->GetIDPath(), target, true},
        {nested->GetIDPath(), nested, true},
        {inner->GetIDPath(), inner, true},
        {part->GetIDPath(), nullptr, false},
        {extractedPath, nullptr, false},
        {oldPath, nullptr, false},
        {renamed->GetIDPath(), renamed, true},
        {freedPath, nullptr, false},
        {projectID->GetIDPath(), projectID, false},
        {elsewhere->GetIDPath(), elsewhere, false},
        {list->GetIDPath(), list, false},
        {project->GetIDPath(), project.get(), false},
        {"9\\" + target->GetIDPath(), nullptr, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.FPath);
        for (TCountingItem* item : before)
            item->FAsked = 0;
        EXPECT_EQ(project->FindByIDPath(c.FPath), c.FFound);
        if (c.FShort) {
            for (TCountingItem* item : before)
                EXPECT_EQ(item->FAsked, 0);
        }
        EXPECT_EQ(project->WalkByIDPath(c.FPath), c.FFound);
    }
}

using ProjectIDPathsWithUndo = PagesTest;

TEST_F(ProjectIDPathsWithUndo, UndoRedoAndRecordedDeletionNeverAnswerAnObjectOutOfTheModel)
{
    // With a name and without (when the registry only shortens the walk).
    for (const std::string name : {"工程", ""}) {
        SCOPED_TRACE(name);
        auto project = kvld::MakeObject<TCaProject>();
        project->SetName(name);
        Store().BeginNonUndoable();
        auto* list = static_cast<TCaBaseItemList*>(project->AdoptList(kvld::NewObject<TCaBaseItemList>()));
        Store().EndNonUndoable();
        ASSERT_TRUE(list->InPages());

        ASSERT_EQ(Store().BeginTransaction("新建", 1), 0);
        auto* item = kvld::NewObject<TPagedItem>();
        ASSERT_TRUE(item->InPages());
        item->SetOwner(list);
        list->Add(item);
        ASSERT_EQ(Store().CommitTransaction(1), 0);
        const std::string path = item->GetIDPath();
        EXPECT_EQ(project->FindByIDPath(path), item);

        // Undo takes the object out of existence: its bytes are those from before
        // it was made, so the cache must not even look at it.
        ASSERT_EQ(Store().Undo(1), 0);
        EXPECT_EQ(list->GetCount(), 0);
        EXPECT_EQ(project->FindByIDPath(path), nullptr);
        ASSERT_EQ(Store().Redo(1), 0);
        EXPECT_EQ(project->FindByIDPath(path), item);

        // A deletion that may be undone unlinks the object and keeps it.
        project->RegisterIDPath(path, item);
        ASSERT_EQ(Store().BeginTransaction("删除", 1), 0);
        list->Delete(0);
        EXPECT_EQ(project->FindByIDPath(path), nullptr);
        EXPECT_EQ(item->GetListedBy(), nullptr);
        ASSERT_EQ(Store().CommitTransaction(1), 0);
        ASSERT_EQ(Store().Undo(1), 0);
        // The mark comes back with the list's pages, and the cache, emptied by
        // the undo, takes the object again from the walk that found it when
        // the project has a name.
        EXPECT_EQ(item->GetListedBy(), list);
        EXPECT_EQ(project->IDPathHash().FindItem(path), nullptr);
        EXPECT_EQ(project->FindByIDPath(path), item);
        if (!name.empty()) {
            EXPECT_EQ(project->IDPathHash().FindItem(path), item);
        }
        ASSERT_EQ(Store().Redo(1), 0);
        EXPECT_EQ(item->GetListedBy(), nullptr);
        EXPECT_EQ(project->FindByIDPath(path), nullptr);
        ASSERT_EQ(Store().Undo(1), 0);
        EXPECT_EQ(project->FindByIDPath(path), item);

        // Rolled back, a new object vanishes as well.
        ASSERT_EQ(Store().BeginTransaction("新建", 1), 0);
        auto* second = kvld::NewObject<TPagedItem>();
        second->SetOwner(list);
        list->Add(second);
        const std::string secondPath = second->GetIDPath();
        EXPECT_EQ(project->FindByIDPath(secondPath), second);
        ASSERT_EQ(Store().RollbackTransaction(1), 0);
        EXPECT_EQ(project->FindByIDPath(secondPath), nullptr);
        // Freeing the model is a change outside any transaction.
        TCaNonUndoableScope scope;
        project.reset();
    }
}

// Reading the model writes nothing into the undo pages: a read-only walk inside a
// transaction records no page.
TEST_F(ProjectIDPathsWithUndo, ReadingTheItemApiRecordsNoPage)
{
    auto project = kvld::MakeObject<TCaProject>();
    project->SetName("工程");
    std::vector<TCaBaseItem*> items;
    TCaBaseItemList* list = nullptr;
    {
        TCaNonUndoableScope scope;
        list = static_cast<TCaBaseItemList*>(project->AdoptList(kvld::NewObject<TCaBaseItemList>()));
        for (int i = 0; i < 50; ++i) {
            auto* item = kvld::NewObject<TPagedItem>();
            item->SetOwner(list);
            list->Add(item);
            item->SetCode("Q-" + std::to_string(i));
            items.push_back(item);
        }
    }
    ASSERT_TRUE(items.front()->InPages());
    ASSERT_EQ(Store().BeginTransaction("read", 1), 0);
    for (auto* item : items) {
        EXPECT_EQ(item->GetRoot(), project.get());
        EXPECT_EQ(project->FindByIDPath(item->GetIDPath()), item);
        EXPECT_EQ(list->FindByID(item->GetID()), item);
        EXPECT_EQ(item->GetLevel(), 2);
        item->GetPrecision("ParamValue", "t");
        item->GetProjectState();
    }
    EXPECT_EQ(Store().OpenTransactionPages(), 0u);
    ASSERT_EQ(Store().CommitTransaction(1), 0);
    TCaNonUndoableScope scope;
    project.reset();
}

TEST(ProjectPrecision, ItemsAskTheProjectsPrecisionList)
{
    ProjectWithList p;
    TCaPrecisionList* precision = p.FProject->GetPrecisionList();
    ASSERT_NE(precision, nullptr);
    EXPECT_EQ(precision->GetOwner(), p.FProject.get());
    auto* param = p.FList->AddNew<TCaCompParam>();
    // No rules yet: no item has the code.
    EXPECT_EQ(param->GetPrecision("ParamValue", "t"), 0);

    ASSERT_EQ(precision->LoadFromFile(std::filesystem::path(KVLD_RESOURCES) / "系统数据" / "Precision.prs"), 0);
    EXPECT_EQ(param->GetPrecision("ParamValue", "t"), -3);
    EXPECT_EQ(param->GetPrecision("ParamValue", "个"), 0);
    EXPECT_EQ(p.FList->AddNew<TCaBaseItem>()->GetPrecision("ParamValue", "t"), -2);
    EXPECT_EQ(p.FProject->GetPrecision(nullptr, "ParamValue", "t"), 0);

    // The loaded items belong to the project like every other item.
    TObject* rule = precision->GetItem(0);
    const std::string rulePath = precision->GetItem(0)->GetIDPath();
    EXPECT_EQ(p.FProject->FindByIDPath(rulePath), rule);
    p.FProject->SetName("");
    EXPECT_EQ(p.FProject->FindByIDPath(rulePath), rule);
}

// Rules read from a file keep out of the registry (a project holds thousands
// that nothing asks for); each is still found at its path, by named and
// unnamed projects, entered once asked for, and gone once it leaves.
TEST(ProjectPrecision, RulesReadFromAFileAreFoundAtTheirPathsUnregistered)
{
    ProjectWithList p;
    TCaPrecisionList* precision = p.FProject->GetPrecisionList();
    std::string text = "<TCaPrecisionList>";
    for (int i = 0; i < 3; ++i)
        text += "<RULE CODE=\"C" + std::to_string(i) + "\" NAME=\"规则\"><DECIDE CONDNAME=\"\" DEFARATE=\"-2\">-2</DECIDE></RULE>";
    text += "</TCaPrecisionList>";
    std::string error;
    ASSERT_TRUE(kvld::ParseXmlBuffer(text, precision, &error)) << error;
    ASSERT_EQ(precision->GetCount(), 3);

    std::vector<std::string> paths;
    for (int i = 0; i < 3; ++i) {
        TCaPrecisionItem* rule = precision->GetItem(i);
        EXPECT_EQ(rule->GetOwner(), precision);
        ASSERT_NE(rule->GetIDValue(), 0u);
        paths.push_back(rule->GetIDPath());
        EXPECT_EQ(p.FProject->IDPathHash().FindItem(paths.back()), nullptr);
    }
    EXPECT_NE(precision->GetItem(0)->GetIDValue(), precision->GetItem(1)->GetIDValue());
    for (const bool named : {true, false}) {
        SCOPED_TRACE(named ? "named" : "unnamed");
        p.FProject->SetName(named ? "工程" : "");
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(p.FProject->FindByIDPath(paths[static_cast<std::size_t>(i)]), precision->GetItem(i));
        // Only the exact text of a rule's ID names it, and rules hold nothing.
        const std::string list = precision->GetIDPath() + "\\";
        const std::string id = precision->GetItem(1)->GetID();
        for (const std::string& wrong : {list + "0" + id, list + id + "\\1", list + "+" + id, list + id + " "})
            EXPECT_EQ(p.FProject->FindByIDPath(wrong), nullptr) << wrong;
    }
    EXPECT_EQ(p.FProject->IDPathHash().FindItem(paths[0]), precision->GetItem(0));

    precision->Clear();
    for (const std::string& path : paths) {
        EXPECT_EQ(p.FProject->IDPathHash().FindItem(path), nullptr);
        EXPECT_EQ(p.FProject->FindByIDPath(path), nullptr);
    }
}

TEST(ProjectLabels, NewProjectShowsNoLabels)
{
    auto project = kvld::MakeObject<TCaProject>();
    ASSERT_NE(project->GetCompLabelKeyBoardList(), nullptr);
    EXPECT_FALSE(project->IsLabelShown("柱", ""));
}

} // namespace

namespace {

TEST(ProjectChanges, ChangesMarkTheProjectModifiedExceptWhileItLoads)
{
    auto project = kvld::MakeObject<TCaProject>();
    project->Options().Calculated = true;
    TCalcInfo info{nullptr, nullptr, cdDownward, {}};
    TMessage message{CM_CHANGE, 0, &info, 0};
    project->SetOperState(posLoadingOrCalculating);
    project->Notify(message);
    EXPECT_FALSE(project->Modified());
    EXPECT_TRUE(project->Options().Calculated);

    project->SetOperState(posIdle);
    project->Notify(message);
    EXPECT_TRUE(project->Modified());
    EXPECT_FALSE(project->Options().Calculated);
}

TEST(ProjectChanges, UnitsChangesAreReported)
{
    auto project = kvld::MakeObject<TCaProject>();
    std::vector<std::string> seen;
    project->OnUnitsChanged = [&](std::string_view Units) { seen.emplace_back(Units); };
    project->SetUnitsText("mm");
    project->SetUnitsText("m");
    EXPECT_EQ(seen, std::vector<std::string>{"m"});
}

} // namespace

namespace {

class TObserverForm : public TObject, public ICaProjectObserver {
public:
    void ProjectChanged(TCaProject* Project) override { FSeen.push_back(Project); }
    std::vector<TCaProject*> FSeen;
};

std::vector<std::uint32_t> gPosted;

} // namespace

TEST(ProjectObservers, AllButTheSenderHearAndTheMainFormGetsItsMessage)
{
    auto project = kvld::MakeObject<TCaProject>();
    TObserverForm a;
    TObserverForm b;
    project->AddObserver(&a);
    project->AddObserver(&a);
    project->AddObserver(&b);
    kvld::SetMainFormPoster([](std::uint32_t message) { gPosted.push_back(message); });
    gPosted.clear();

    project->NotifyObservers(&b);
    EXPECT_EQ(a.FSeen.size(), 1u);
    EXPECT_TRUE(b.FSeen.empty());
    EXPECT_EQ(gPosted, std::vector<std::uint32_t>{WM_PROJECT_CHANGED});

    project->RemoveObserver(&a);
    project->NotifyObservers(nullptr);
    EXPECT_EQ(a.FSeen.size(), 1u);
    EXPECT_EQ(b.FSeen.size(), 1u);
    kvld::SetMainFormPoster(nullptr);
}

namespace {

TEST(ProjectLookup, CollectByClassNameStopsAtTheFirstPlaceThatHasAny)
{
    auto project = kvld::MakeObject<TCaProject>();
    TCaQDDEItemList* items = project->GetQDDEItemList();
    auto* listing = kvld::NewObject<TCaListing>();
    listing->SetOwner(items);
    items->Add(listing);

    struct TCase {
        const char* FName;
        std::vector<TObject*> FExpected;
    };
    const std::vector<TCase> cases = {
        {"tcaproject", {project.get()}},
        {"TCaComponentSetList", {project->GetComponentSetList()}},
        {"TCaComponentList", {project->GetComponentList()}},
        // The second sheet list is not asked.
        {"TCaBluePrintList", {project->GetBluePrintList()}},
        {"TCaListing", {listing}},
        {"TCaCompSummaryList", {}},
    };
    for (const TCase& c : cases) {
        std::vector<TObject*> found;
        EXPECT_EQ(project->CollectByClassName(c.FName, found), !c.FExpected.empty()) << c.FName;
        EXPECT_EQ(found, c.FExpected) << c.FName;
    }
}

TEST(ProjectUpgrade, OldSummariesAreClearedBetweenTheTwoEvents)
{
    auto project = kvld::MakeObject<TCaProject>();
    project->SetCalculated(true);
    project->GetCompSummaryList()->SetCalculated(true);
    project->GetFarCompSummaryList()->SetCalculated(true);
    project->GetComponentList()->SetCalculated(true);
    project->GetBluePrintComponentList()->SetCalculated(true);
    project->GetTabCompType()->SetCalculated(true);
    TCaQDDEItemList* items = project->GetQDDEItemList();
    auto* item = kvld::NewObject<TCaListing>();
    item->SetOwner(items);
    items->Add(item);

    std::vector<std::string> events;
    project->OnBeforeFarCompSumCompatible = [&](TCaProject* p) {
        EXPECT_EQ(p, project.get());
        EXPECT_EQ(items->GetCount(), 1);
        EXPECT_TRUE(p->GetCalculated());
        events.push_back("before");
    };
    project->OnAfterFarCompSumCompatible = [&](TCaProject* p) {
        EXPECT_EQ(p, project.get());
        EXPECT_EQ(items->GetCount(), 0);
        EXPECT_FALSE(p->GetCalculated());
        events.push_back("after");
    };
    project->UpgradeOldSummaries();
    EXPECT_EQ(events, (std::vector<std::string>{"before", "after"}));
    EXPECT_FALSE(project->GetCompSummaryList()->GetCalculated());
    EXPECT_FALSE(project->GetFarCompSummaryList()->GetCalculated());
    EXPECT_FALSE(project->GetComponentList()->GetCalculated());
    EXPECT_FALSE(project->GetBluePrintComponentList()->GetCalculated());
    EXPECT_FALSE(project->GetTabCompType()->GetCalculated());

    // Without handlers the same happens.
    events.clear();
    project->OnBeforeFarCompSumCompatible = nullptr;
    project->OnAfterFarCompSumCompatible = nullptr;
    project->SetCalculated(true);
    project->UpgradeOldSummaries();
    EXPECT_FALSE(project->GetCalculated());
}

TEST(ProjectRecalculation, RecalculateAllSendsTheNoticeDownThenCalculates)
{
    auto project = kvld::MakeObject<TCaProject>();
    project->SetCalculated(true);
    project->GetComponentList()->SetCalculated(true);
    project->GetBluePrintComponentList()->SetCalculated(true);
    bool flagUp = false;
    bool changedMeanwhile = false;
    project->OnDataChanged = [&](TCaProject* p) {
        flagUp = p->GetRecalculatingAll();
        changedMeanwhile = p->GetChangedWhileRecalculating();
    };
    EXPECT_EQ(project->RecalculateAll(), 0);
    EXPECT_TRUE(flagUp);
    EXPECT_TRUE(changedMeanwhile);
    EXPECT_FALSE(project->GetRecalculatingAll());
    EXPECT_FALSE(project->GetChangedWhileRecalculating());
    EXPECT_TRUE(project->GetCalculated());
    // Both lists calculated anew.
    EXPECT_TRUE(project->GetComponentList()->GetCalculated());
    EXPECT_TRUE(project->GetBluePrintComponentList()->GetCalculated());
    EXPECT_TRUE(project->Modified());
}

TEST(ProjectState, CurrentFloorComesFromTheCurrentSheetElseFromTheFloorIndex)
{
    auto project = kvld::MakeObject<TCaProject>();
    project->SetName("工程");
    TCaFloorList& floors = project->GetCompTypeList().GetFloorList();
    TCaFloor* first = floors.AddNewFloor();
    TCaFloor* second = floors.AddNewFloor();
    EXPECT_EQ(project->GetCurFloor(), nullptr);
    EXPECT_EQ(project->GetCurMapToFloor(), nullptr);
    EXPECT_EQ(project->GetCurBluePrintIDPath(), "");
    project->SetCurFloorIndex(0);
    EXPECT_EQ(project->GetCurFloor(), first);

    auto* sheet = kvld::NewObject<TCaBluePrint>();
    sheet->SetOwner(project->GetBluePrintList());
    project->GetBluePrintList()->Add(sheet);
    sheet->GetMapToFloor()->AddFloor(*second);
    sheet->SetFloorIDPath(second->GetIDPath());
    EXPECT_EQ(project->GetBluePrintFloor(sheet->GetMapToFloorIDPath()), second);
    EXPECT_EQ(project->GetBluePrintFloor("no such path"), first);
    EXPECT_EQ(project->GetCurFloor(), first); // no current sheet yet

    project->GetBluePrintList()->SetCurrentBluePrintID(sheet->GetID());
    EXPECT_EQ(project->GetCurBluePrint(), sheet);
    EXPECT_EQ(project->GetCurMapToFloor(), sheet->GetMapToFloor());
    EXPECT_EQ(project->GetCurBluePrintIDPath(), sheet->GetIDPath());
    EXPECT_EQ(project->GetCurFloor(), second);

    // A sheet whose floor has gone falls back to the floor index.
    floors.Remove(second);
    EXPECT_EQ(project->GetCurFloor(), first);
    project->SetCurFloorIndex(5);
    EXPECT_EQ(project->GetCurFloor(), nullptr);
}

TEST(ProjectState, RunTimeStateStartsAsForANewProject)
{
    auto project = kvld::MakeObject<TCaProject>();
    EXPECT_EQ(project->GetCurFloorIndex(), -1);
    EXPECT_FALSE(project->GetBeingCalced());
    EXPECT_FALSE(project->GetRecalculatingAll());
    EXPECT_FALSE(project->GetIsMovingAxisNetList());
    EXPECT_FALSE(project->GetIfSnapLineInsertPoint());
    EXPECT_EQ(project->Options().PrjPrintZeroItem, "是");
}

TEST(ProjectState, TheDrawingBoardReadsItsDisplaySwitchesThroughTheProjectInterface)
{
    auto project = kvld::MakeObject<TCaProject>();
    const ICaProject& board = *project;
    EXPECT_FALSE(board.IsMovingAxisNetList());
    EXPECT_FALSE(board.GetShowPieceLengths());
    EXPECT_EQ(board.GetCurrentComponentItem(), nullptr);
    project->SetIsMovingAxisNetList(true);
    project->SetShowPieceLengths(true);
    EXPECT_TRUE(board.IsMovingAxisNetList());
    EXPECT_TRUE(board.GetShowPieceLengths());
}

} // namespace
