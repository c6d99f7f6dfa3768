#include "BusiModel/Foundation/kvldKeptPaths.h"

#include "BusiModel/Foundation/unCaBaseItemList.h"
#include "BusiModel/Project/unCaProject.h"

#include "../../support/TestModel.h"
#include "../../support/UndoStoreFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace kvld::test;

// A list that counts the walks that ask it, to tell a kept answer from a walk.
using TCountingList = TLookupCounting<TCaBaseItemList>;

class TPagedItem : public TCaBaseItem {
    KVLD_CLASS(TPagedItem, TCaBaseItem)
    KVLD_NEED_UNDO_REDO(true)
};

template <class T> T* AddTo(TCaBaseItemList& List, T* Item)
{
    Item->SetOwner(&List);
    List.Add(Item);
    return Item;
}

// A question asked plainly, or by an asker that asks for one path again and
// again (Asker not nullptr): both must give what the walk finds.
TObject* Ask(const void* Asker, TCaProject& Project, const std::string& Path)
{
    return Asker ? kvld::FindByIDPathFor(Asker, &Project, Path) : kvld::FindByIDPathKept(Project, Path);
}

} // namespace

KVLD_DEFINE_CLASS_INLINE(TPagedItem, TCaBaseItem, nullptr, {})

namespace {

// After each change the kept answer is the walk's; unchanged, it is given
// without a walk. A freed item is never read (the sanitizers and valgrind
// would see it), also when another item takes its path and the answer was
// among the ones asked for lately.
TEST(KeptPaths, EachChangeOfTheChainGivesWhatTheWalkFinds)
{
    // The inner list marks no entries: it is searched.
    struct TScene {
        TCountingList& List;
        TPlainList& Inner;
        TCaBaseItem& Target;
        std::unique_ptr<TObject> Taken;
        TCaBaseItem* Successor = nullptr; // the item now at the target's path
    };
    const struct {
        const char* FName;
        void (*FChange)(TScene&);
        bool FStillFound;
    } cases[] = {
        {"nothing", [](TScene&) {}, true},
        {"another item added", [](TScene& S) { S.Inner.AddNew<TCaBaseItem>(); }, true},
        {"extracted", [](TScene& S) { S.Taken.reset(S.Inner.Extract(&S.Target)); }, false},
        {"freed", [](TScene& S) { S.Inner.Remove(&S.Target); }, false},
        {"its list cleared", [](TScene& S) { S.Inner.Clear(); }, false},
        {"its list cleared, another item made at its path",
         [](TScene& S) {
             const std::string id = S.Target.GetID();
             S.Inner.Clear();
             S.Successor = S.Inner.AddNew<TCaBaseItem>();
             S.Successor->SetID(id);
         },
         false},
        {"freed, another item made at its path",
         [](TScene& S) {
             const std::string id = S.Target.GetID();
             S.Inner.Remove(&S.Target);
             S.Successor = S.Inner.AddNew<TCaBaseItem>();
             S.Successor->SetID(id);
         },
         false},
        {"extracted, another item moved to its path",
         [](TScene& S) {
             const std::string id = S.Target.GetID();
             S.Taken.reset(S.Inner.Extract(&S.Target));
             S.Successor = S.Inner.AddNew<TCaBaseItem>();
             S.Successor->SetID(id);
         },
         false},
        {"moved",
         [](TScene& S) {
             S.Inner.Extract(&S.Target);
             AddTo(S.List, &S.Target);
         },
         false},
        {"renumbered", [](TScene& S) { S.Target.SetID("4294967000"); }, false},
        {"its list renumbered", [](TScene& S) { S.Inner.SetID("4294967001"); }, false},
        {"its list freed", [](TScene& S) { S.List.Delete(S.List.IndexOf(&S.Inner)); }, false},
    };
    const int asker = 0;
    for (const void* by : {static_cast<const void*>(nullptr), static_cast<const void*>(&asker)})
    for (const std::string name : {"工程", ""})
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(by ? "asker / " : "") + name + " / " + c.FName);
            auto project = kvld::MakeObject<TCaProject>();
            project->SetName(name);
            auto& list = *static_cast<TCountingList*>(project->AdoptList(kvld::NewObject<TCountingList>()));
            auto& inner = *AddTo(list, kvld::NewObject<TPlainList>());
            auto& target = *inner.AddNew<TCaBaseItem>();
            const std::string path = target.GetIDPath();
            ASSERT_EQ(Ask(by, *project, path), &target);
            const int walks = list.FAsked;
            TScene scene{list, inner, target, nullptr};
            c.FChange(scene);
            TObject* kept = Ask(by, *project, path);
            if (c.FStillFound) {
                EXPECT_EQ(kept, &target);
                EXPECT_EQ(list.FAsked, walks);
            }
            EXPECT_EQ(kept, c.FStillFound ? &target : scene.Successor);
            EXPECT_EQ(kept, project->WalkByIDPath(path));
            // The item at its new place is found there.
            if (std::string(c.FName) == "moved") {
                EXPECT_EQ(Ask(by, *project, target.GetIDPath()), &target);
            }
        }
}

// A part held in a field is found through a named project's cache only: a
// kept answer follows the name as the project's own lookup does; a project
// that goes takes what was kept below it.
TEST(KeptPaths, AnswersFollowTheProjectsNameAndGoWithIt)
{
    // Other tests' models may still hold answers.
    const std::size_t before = kvld::KeptPathCount();
    auto project = kvld::MakeObject<TCaProject>();
    project->SetName("工程");
    auto& list = *static_cast<TCaBaseItemList*>(project->AdoptList(kvld::NewObject<TCaBaseItemList>()));
    auto& holder = *AddTo(list, kvld::NewObject<TCaBaseItem>());
    auto part = kvld::MakeObject<TCaBaseItem>();
    part->SetOwner(&holder);
    const std::string path = part->GetIDPath();
    EXPECT_EQ(kvld::FindByIDPathKept(*project, path), part.get());
    project->SetName("");
    EXPECT_EQ(kvld::FindByIDPathKept(*project, path), nullptr);
    project->SetName("工程");
    EXPECT_EQ(kvld::FindByIDPathKept(*project, path), part.get());
    part.reset();
    EXPECT_EQ(kvld::KeptPathCount(), before);
    EXPECT_EQ(kvld::FindByIDPathKept(*project, holder.GetIDPath()), &holder);
    EXPECT_EQ(kvld::KeptPathCount(), before + 1);
    project.reset();
    EXPECT_EQ(kvld::KeptPathCount(), 0u);
}

// Found again at its new path, a renumbered item is kept there only: once it
// goes nothing is kept through it.
TEST(KeptPaths, AnItemFoundAgainAtItsNewPathIsKeptOnce)
{
    const std::size_t before = kvld::KeptPathCount();
    auto project = kvld::MakeObject<TCaProject>();
    auto& list = *static_cast<TCaBaseItemList*>(project->AdoptList(kvld::NewObject<TCaBaseItemList>()));
    auto* item = AddTo(list, kvld::NewObject<TCaBaseItem>());
    const std::string oldPath = item->GetIDPath();
    EXPECT_EQ(kvld::FindByIDPathKept(*project, oldPath), item);
    item->SetID("4294967000");
    EXPECT_EQ(kvld::FindByIDPathKept(*project, item->GetIDPath()), item);
    EXPECT_EQ(kvld::KeptPathCount(), before + 1);
    list.Remove(item);
    EXPECT_EQ(kvld::KeptPathCount(), before);
    EXPECT_EQ(kvld::FindByIDPathKept(*project, oldPath), nullptr);
}

// A path the registry names anew lets what was kept there go; registering
// other paths keeps it.
TEST(KeptPaths, APathRegisteredAnewLetsItsAnswerGo)
{
    const std::size_t before = kvld::KeptPathCount();
    auto project = kvld::MakeObject<TCaProject>();
    project->SetName("工程");
    auto& list = *static_cast<TCaBaseItemList*>(project->AdoptList(kvld::NewObject<TCaBaseItemList>()));
    auto* item = AddTo(list, kvld::NewObject<TCaBaseItem>());
    auto* other = AddTo(list, kvld::NewObject<TCaBaseItem>());
    const std::string path = item->GetIDPath();
    ASSERT_EQ(kvld::FindByIDPathKept(*project, path), item);
    ASSERT_EQ(kvld::KeptPathCount(), before + 1);
    project->RegisterIDPath(other->GetIDPath(), other);
    project->UnregisterIDPath(path + "9");
    EXPECT_EQ(kvld::KeptPathCount(), before + 1);
    project->RegisterIDPath(path, other);
    EXPECT_EQ(kvld::KeptPathCount(), before);
    EXPECT_EQ(kvld::FindByIDPathKept(*project, path), item);
    project->UnregisterIDPath(path);
    EXPECT_EQ(kvld::KeptPathCount(), before);
}

// An asker's last answer is only a shortcut: asked for another path it is
// given that path's object; its answer gone, and the answer's place taken by
// another asker's, it is given what the walk finds, never the other answer;
// askers asking for one path each keep their own answers.
TEST(KeptPaths, AnAskersLastAnswerServesOnlyItsOwnPath)
{
    auto project = kvld::MakeObject<TCaProject>();
    auto& list = *static_cast<TCaBaseItemList*>(project->AdoptList(kvld::NewObject<TCaBaseItemList>()));
    auto* first = AddTo(list, kvld::NewObject<TCaBaseItem>());
    auto* second = AddTo(list, kvld::NewObject<TCaBaseItem>());
    const std::string firstPath = first->GetIDPath();
    const std::string secondPath = second->GetIDPath();
    const int one = 0;
    const int other = 0;
    EXPECT_EQ(kvld::FindByIDPathFor(&one, project.get(), firstPath), first);
    EXPECT_EQ(kvld::FindByIDPathFor(&one, project.get(), secondPath), second);
    EXPECT_EQ(kvld::FindByIDPathFor(&one, project.get(), firstPath), first);
    EXPECT_EQ(kvld::FindByIDPathFor(&other, project.get(), secondPath), second);
    EXPECT_EQ(kvld::FindByIDPathFor(&one, project.get(), firstPath), first);
    list.Remove(first);
    auto* third = AddTo(list, kvld::NewObject<TCaBaseItem>());
    EXPECT_EQ(kvld::FindByIDPathFor(&other, project.get(), third->GetIDPath()), third);
    EXPECT_EQ(kvld::FindByIDPathFor(&one, project.get(), firstPath), project->WalkByIDPath(firstPath));
    EXPECT_EQ(kvld::FindByIDPathFor(&one, project.get(), firstPath), nullptr);
    // A root that keeps nothing answers as its own lookup does.
    EXPECT_EQ(kvld::FindByIDPathFor(&one, nullptr, firstPath), nullptr);
    EXPECT_EQ(kvld::FindByIDPathFor(&one, &list, second->GetIDPath()), list.FindByIDPath(second->GetIDPath()));
}

// Many answers kept and let go in any order (the tables grow, entries are
// erased between others that share their slots): after every edit each
// question, plain or by an asker, is answered as the walk answers.
TEST(KeptPaths, RandomEditsAreAnsweredAsTheWalkFinds)
{
    for (const std::string name : {"工程", ""}) {
        SCOPED_TRACE(name);
        auto project = kvld::MakeObject<TCaProject>();
        project->SetName(name);
        auto& top = *static_cast<TCaBaseItemList*>(project->AdoptList(kvld::NewObject<TCaBaseItemList>()));
        // Lists that mark their entries and lists that are searched.
        std::vector<IList*> lists;
        for (int i = 0; i < 4; ++i) {
            lists.push_back(AddTo(top, kvld::NewObject<TCaBaseItemList>()));
            lists.push_back(AddTo(top, kvld::NewObject<TPlainList>()));
        }
        std::vector<std::pair<IList*, TCaBaseItem*>> items;
        std::vector<std::string> paths; // every path an item ever had
        std::mt19937 random(20270104);
        const auto pick = [&](std::size_t Count) { return std::uniform_int_distribution<std::size_t>(0, Count - 1)(random); };
        const auto add = [&](IList* List) {
            auto* item = kvld::NewObject<TCaBaseItem>();
            item->SetOwner(dynamic_cast<TObject*>(List));
            List->Add(item);
            items.emplace_back(List, item);
            paths.push_back(item->GetIDPath());
        };
        for (int i = 0; i < 600; ++i)
            add(lists[pick(lists.size())]);
        std::uint32_t nextID = 4000000000u;
        const int askers[3] = {};
        for (int step = 0; step < 6000; ++step) {
            const std::size_t at = pick(items.size());
            auto [list, item] = items[at];
            switch (pick(8)) {
            case 0: // freed
                list->Remove(item);
                items.erase(items.begin() + static_cast<std::ptrdiff_t>(at));
                break;
            case 1: { // moved to another list, keeping its ID
                IList* to = lists[pick(lists.size())];
                const std::uint32_t id = item->GetIDValue();
                list->Extract(item);
                item->SetOwner(dynamic_cast<TObject*>(to));
                item->SetIDValue(id);
                to->Add(item);
                items[at].first = to;
                paths.push_back(item->GetIDPath());
                break;
            }
            case 2: // renumbered
                item->SetID(std::to_string(nextID++));
                paths.push_back(item->GetIDPath());
                break;
            case 3:
                add(lists[pick(lists.size())]);
                break;
            case 4: // a list renumbered: every path below it changes
                if (pick(20) == 0)
                    dynamic_cast<TCaBaseItem*>(lists[pick(lists.size())])->SetID(std::to_string(nextID++));
                break;
            default:
                break;
            }
            if (items.empty())
                add(lists.front());
            for (int q = 0; q < 4; ++q) {
                const std::string path = q % 2 ? paths[pick(paths.size())] : items[pick(items.size())].second->GetIDPath();
                const void* asker = q < 3 ? &askers[q] : nullptr;
                ASSERT_EQ(Ask(asker, *project, path), project->WalkByIDPath(path)) << step << " " << path;
            }
        }
    }
}

using KeptPathsWithUndo = PagesTest;

// Pages written back by undo may make a kept item vanish without its
// destructor: nothing kept is read after it.
TEST_F(KeptPathsWithUndo, UndoAndRedoDropWhatWasKept)
{
    auto project = kvld::MakeObject<TCaProject>();
    Store().BeginNonUndoable();
    auto* list = static_cast<TCaBaseItemList*>(project->AdoptList(kvld::NewObject<TCaBaseItemList>()));
    Store().EndNonUndoable();
    ASSERT_EQ(Store().BeginTransaction("新建", 1), 0);
    auto* item = AddTo(*list, kvld::NewObject<TPagedItem>());
    ASSERT_TRUE(item->InPages());
    ASSERT_EQ(Store().CommitTransaction(1), 0);
    const std::string path = item->GetIDPath();
    const int asker = 0;
    for (const void* by : {static_cast<const void*>(nullptr), static_cast<const void*>(&asker)}) {
        SCOPED_TRACE(by ? "asker" : "plain");
        EXPECT_EQ(Ask(by, *project, path), item);
        ASSERT_EQ(Store().Undo(1), 0);
        EXPECT_EQ(Ask(by, *project, path), nullptr);
        ASSERT_EQ(Store().Redo(1), 0);
        EXPECT_EQ(Ask(by, *project, path), item);
    }
    TCaNonUndoableScope scope;
    project.reset();
}

} // namespace
