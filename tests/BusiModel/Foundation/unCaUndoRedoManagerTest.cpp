/*
 * Tests the undo store, TCaUndoRedoManager, with a small model whose objects, texts and lists lie
 * in recorded pages. The fixture builds the model outside the history; the tests then edit between
 * BeginTransaction and CommitTransaction and go back and forth with Undo and Redo. Results are
 * compared twice, as readable text from Dump and as raw page bytes in a TPageImage, since equal
 * text could hide a heap whose own records were not restored. The manager is a singleton, so the
 * fixture sets it up anew for each test and leaves it suspended. UndoRedoTest runs on both page
 * recorders; the fault tests run on the write-fault recorder alone.
 */
#include "BusiModel/Foundation/unCaUndoRedoManager.h"

#include "BusiModel/Foundation/kvldTransactionScope.h"
#include "BusiModel/Foundation/unCaBaseItem.h"
#include "BusiModel/Foundation/unCaPersistentBaseItem.h"
#include "BusiModel/Foundation/unCaUndoRedoObject.h"
#include "Platform/Core/PageMemory/kvldPageArena.h"
#include "Platform/Core/PageMemory/kvldPageRecorder.h"
#include "Platform/Core/kvldErrors.h"
#include "Platform/Core/kvldPageMemory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory_resource>
#include <stdexcept>
#include <string>
#include <sys/mman.h>
#include <utility>
#include <vector>

namespace {

// A write to a field of a null object (address 16; a store to address 0 itself is
// caught by the undefined-behaviour sanitizer before it faults).
volatile int* NullObjectField()
{
    // Volatile, so that the compiler cannot work out the address and treat the write as a known
    // error.
    static volatile std::uintptr_t offset = 16;
    return reinterpret_cast<volatile int*>(offset);
}

// Counts destructor runs of TTestItem, of the classes derived from it and of TTestPlain. It is not
// reset between tests, so they compare differences.
int gDestroyed = 0;

// A model object of a tracked class with texts and vectors in the pages.
class TTestItem : public TCaUndoRedoObject {
    KVLD_CLASS(TTestItem, TCaUndoRedoObject)
    KVLD_NEED_UNDO_REDO(true)

public:
    TTestItem() = default;
    explicit TTestItem(std::string_view Name) : FName(Name) {}
    ~TTestItem() override { ++gDestroyed; }

    int FNumber = 0;
    kvld::PageString FName;
    kvld::PageText FNote;
    kvld::PageVector<int> FValues;
    kvld::PageVector<kvld::PageString> FTags;
};
KVLD_DEFINE_CLASS(TTestItem, TCaUndoRedoObject, nullptr, {})

// Creates a child in its constructor and frees it in its destructor.
class TTestOwner : public TTestItem {
    KVLD_CLASS(TTestOwner, TTestItem)

public:
    // One NewObject call creates two tracked objects, the child while its owner is still being
    // constructed. A rollback that frees both must not free the child a second time.
    TTestOwner() : TTestItem("owner"), FChild(kvld::NewObject<TTestItem>("child")) {}
    ~TTestOwner() override { delete FChild; }
    TTestItem* FChild;
};
KVLD_DEFINE_CLASS(TTestOwner, TTestItem, nullptr, {})

// A tracked class that lives on the ordinary heap.
class TTestPlain : public TCaUndoRedoObject {
    // Without KVLD_NEED_UNDO_REDO its objects stay on the ordinary heap even when made inside a
    // step. The store still tracks their creation, as the class is registered.
    KVLD_CLASS(TTestPlain, TCaUndoRedoObject)

public:
    ~TTestPlain() override { ++gDestroyed; }
};
KVLD_DEFINE_CLASS(TTestPlain, TCaUndoRedoObject, nullptr, {})

// The root of the test model; its list is in the pages as well.
class TTestModel : public TCaUndoRedoObject {
    KVLD_CLASS(TTestModel, TCaUndoRedoObject)
    KVLD_NEED_UNDO_REDO(true)

public:
    // Plain pointers: taking one out of the list does not free the item.
    kvld::PageVector<TTestItem*> FItems;
};
KVLD_DEFINE_CLASS(TTestModel, TCaUndoRedoObject, nullptr, {})

std::string Dump(const TTestModel& Model)
{
    std::string text;
    for (const auto* item : Model.FItems) {
        text += std::to_string(item->FNumber) + " '" + item->FName.str() + "' (" + item->FNote.str() + ") [";
        for (int v : item->FValues)
            text += std::to_string(v) + ",";
        text += "] {";
        for (const auto& tag : item->FTags)
            text += tag.str() + ",";
        text += "}\n";
    }
    return text;
}

class TRecordingHooks : public kvld::TUndoRedoHooks {
public:
    // The answer to TransactionScope, and so the scope of a step that sets none itself.
    std::string FScope = "sheet";
    // The arguments in the order of the calls, for tests to check what the store told its user and
    // when.
    std::vector<std::string> FMessages, FPrepared, FRefreshed;

    std::string TransactionScope() override { return FScope; }
    void PrepareUndoRedo(std::string_view Scope) override { FPrepared.emplace_back(Scope); }
    void RefreshAfterUndoRedo(std::string_view Scope) override { FRefreshed.emplace_back(Scope); }
    void ShowMessage(std::string_view Text) override { FMessages.emplace_back(Text); }
};

// The bytes of every region of the page heap.
struct TPageImage {
    // The start address of each region with a copy of its bytes. The address is kept because the
    // comparison reads the live memory there again.
    std::vector<std::pair<char*, std::string>> FRegions;

    static TPageImage Take(kvld::TPageArena& Arena)
    {
        TPageImage image;
        for (const auto& [start, length] : Arena.Regions())
            image.FRegions.emplace_back(start, std::string(start, length));
        return image;
    }
    // Regions created later are not compared: nothing refers to them here.
    bool Matches() const
    {
        return std::all_of(FRegions.begin(), FRegions.end(), [](const auto& Region) {
            return std::memcmp(Region.first, Region.second.data(), Region.second.size()) == 0;
        });
    }
};

class UndoRedoTest : public testing::TestWithParam<kvld::TPageRecorderKind> {
protected:
    TCaUndoRedoManager& FM = TCaUndoRedoManager::GetInstance();
    TRecordingHooks FHooks;
    TTestModel* FModel = nullptr;

    void SetUp() override
    {
        // The recorder is chosen first, so that the model made below already lies in pages that
        // this recorder watches.
        ASSERT_TRUE(FM.SetPageBackend(GetParam()));
        FM.ClearAll();
        // TearDown leaves the manager suspended, and a suspended manager records nothing.
        FM.SetSuspended(false);
        FM.SetUndoLimit(3);
        // Effectively no limit; the fault tests lower it to force a failure.
        FM.SetPageCopyLimit(SIZE_MAX);
        FM.SetHooks(&FHooks);
        FM.RegisterTrackedClass(TTestItem::StaticClassInfo());
        FM.RegisterTrackedClass(TTestPlain::StaticClassInfo());
        // The starting model is no step of its own, so each test begins with nothing to undo.
        TCaNonUndoableScope scope;
        FModel = kvld::NewObject<TTestModel>();
        ASSERT_TRUE(FModel->InPages());
        for (const char* name : {"a", "b"})
            FModel->FItems.push_back(kvld::NewObject<TTestItem>(name));
    }

    void TearDown() override
    {
        // A test that stopped at a failed assertion may have left a transaction open, and the next
        // test would inherit it.
        while (FM.GetOpenTransactionSerial(1))
            FM.CommitTransaction(1);
        {
            TCaNonUndoableScope scope;
            for (auto* item : FModel->FItems)
                delete item;
            delete FModel;
        }
        FM.ClearAll();
        // FHooks goes away with the fixture while the manager lives on, so the pointer must not
        // stay behind.
        FM.SetHooks(nullptr);
        FM.SetSuspended(true);
    }

    // A failed assertion in here returns from Commit only, and the calling test goes on.
    template <class F> void Commit(std::string_view Caption, F Edit)
    {
        ASSERT_EQ(FM.BeginTransaction(Caption, 1), 0);
        Edit();
        ASSERT_EQ(FM.CommitTransaction(1), 0);
    }
    // The number is in the caption too, so a test can tell from the captions which steps are left.
    void SetNumber(int Number)
    {
        Commit("number " + std::to_string(Number), [&] { FModel->FItems[0]->FNumber = Number; });
    }
    // A write the store does not see: with strict pages it would fault, so they
    // are switched off for it, as in a build without assertions.
    template <class F> void WriteUnseen(F Write)
    {
        // The former setting is read and put back, because the default differs between builds.
        const bool strict = FM.StrictPages();
        FM.SetStrictPages(false);
        Write();
        FM.SetStrictPages(strict);
    }
    // Undoing the last step gives Before back, redoing it what the model holds now.
    void ExpectUndoAndRedo(const std::string& Before)
    {
        // Before must be the text from just before the last step. The model ends as it began, with
        // that step redone.
        const std::string after = Dump(*FModel);
        ASSERT_EQ(FM.Undo(1), 0);
        EXPECT_EQ(Dump(*FModel), Before);
        ASSERT_EQ(FM.Redo(1), 0);
        EXPECT_EQ(Dump(*FModel), after);
    }
    // From the last state undoes to the first and redoes to the last again: what
    // `State` tells and the bytes of the pages match each state on the way.
    void ExpectEveryStateComesBack(const std::function<std::string()>& State, const std::vector<std::string>& States,
                                   const std::vector<TPageImage>& Images)
    {
        // With three states the loop undoes to state 1 and then to state 0, and the second loop
        // redoes to 1 and 2. The undo limit must allow one step fewer than there are states, which
        // is why callers raise it first.
        for (std::size_t at = States.size() - 1; at-- > 0;) {
            ASSERT_EQ(FM.Undo(1), 0);
            EXPECT_EQ(State(), States[at]) << "after undo to state " << at;
            EXPECT_TRUE(Images[at].Matches()) << "bytes of state " << at;
        }
        for (std::size_t at = 1; at < States.size(); ++at) {
            ASSERT_EQ(FM.Redo(1), 0);
            EXPECT_EQ(State(), States[at]) << "after redo to state " << at;
            EXPECT_TRUE(Images[at].Matches()) << "bytes of state " << at;
        }
    }
    void ExpectHistoryCleared()
    {
        // The queries are checked as well as the call, since a menu would rely on CanUndo and
        // CanRedo without trying the step.
        EXPECT_FALSE(FM.CanUndo(1));
        EXPECT_FALSE(FM.CanRedo(1));
        EXPECT_EQ(FM.Undo(1), kvld::kUndoStackEmpty);
    }
};

TEST_P(UndoRedoTest, UndoLimitBoundsTheHistory)
{
    // Four edits under a limit of 3: the step from 0 to 1 is dropped, so three undos lead from 4
    // back to 1 and the fourth finds an empty stack.
    for (int i = 1; i <= 4; ++i)
        SetNumber(i);
    EXPECT_TRUE(FM.CanUndo(1));
    EXPECT_EQ(FM.Undo(1), 0);
    EXPECT_EQ(FM.Undo(1), 0);
    EXPECT_EQ(FM.Undo(1), 0);
    EXPECT_EQ(FM.Undo(1), 6);
    EXPECT_FALSE(FM.CanUndo(1));
    EXPECT_EQ(FModel->FItems[0]->FNumber, 1) << "the oldest edit was discarded, not undone";

    EXPECT_EQ(FM.Redo(1), 0);
    EXPECT_EQ(FModel->FItems[0]->FNumber, 2);
    SetNumber(9);
    EXPECT_FALSE(FM.CanRedo(1));
    EXPECT_EQ(FM.Redo(1), 6) << "a new edit ends the redo history";

    FM.SetUndoLimit(0); // no undo at all
    // Clears what was recorded under the old limit, so that the refusal below is due to the limit
    // of 0.
    FM.ClearHistory();
    SetNumber(10);
    EXPECT_EQ(FM.Undo(1), 6);
    EXPECT_EQ(FModel->FItems[0]->FNumber, 10);
}

// A recalculation writes what the pages hold already: no step of its own, and
// the steps before and after it stay where they were; a real change, or an
// object made, is a step like any other.
TEST_P(UndoRedoTest, ACommitIfChangedLeavesNoStepForWhatThePagesHeld)
{
    // Leaves one step on each stack, "number 1" to undo and "number 2" to redo, with the model at
    // 1. A commit that leaves no step must disturb neither.
    SetNumber(1);
    SetNumber(2);
    ASSERT_EQ(FM.Undo(1), 0);
    const auto commitIfChanged = [&](auto Edit) {
        ASSERT_EQ(FM.BeginTransaction("calc", 1), 0);
        Edit();
        ASSERT_EQ(FM.CommitTransactionIfChanged(1), 0);
    };
    commitIfChanged([&] {
        // The page is written twice but ends with the value it began with. What counts is the
        // bytes at the commit, not whether a write took place.
        FModel->FItems[0]->FNumber = 5;
        FModel->FItems[0]->FNumber = 1;
    });
    EXPECT_EQ(*FM.GetUndoCaptions(1), std::vector<std::string>{"number 1"});
    ASSERT_NE(FM.GetRedoCaptions(1), nullptr) << "the redo stays";
    EXPECT_EQ(FM.Redo(1), 0);
    EXPECT_EQ(FModel->FItems[0]->FNumber, 2);
    EXPECT_EQ(FM.Undo(1), 0);

    struct TCase {
        const char* FWhat;
        std::function<void()> FEdit;
    };
    // The new object is never put into the model, so its creation is the whole change of that
    // step.
    TTestItem* made = nullptr;
    for (const TCase& c : {TCase{"a changed value", [&] { FModel->FItems[1]->FNumber = 7; }},
                           TCase{"an object made", [&] { made = kvld::NewObject<TTestItem>("made"); }}}) {
        commitIfChanged(c.FEdit);
        // Now a step is on top and the redo stack is gone, as after an ordinary commit.
        EXPECT_EQ(FM.GetUndoCaptions(1)->front(), "calc") << c.FWhat;
        EXPECT_EQ(FM.GetRedoCaptions(1), nullptr) << c.FWhat;
    }
    EXPECT_EQ(FM.Undo(1), 0);
    EXPECT_EQ(FM.Undo(1), 0);
    EXPECT_EQ(FModel->FItems[1]->FNumber, 0) << "both undone";
}

// An item outside the pages has no bytes the deltas restore: the transaction
// that renames it keeps the old name beside them, undo, redo and a rollback
// give it back, and an item freed meanwhile is passed by.
TEST_P(UndoRedoTest, ANameOutsideThePagesComesBackWithItsStep)
{
    FM.SetUndoLimit(10);
    auto item = kvld::MakeObject<TCaBaseItem>();
    ASSERT_FALSE(item->InPages());
    // Named before any transaction, so "A" is the oldest name the history can give back.
    item->SetName("A");
    // Two renames in one step: an undo must lead to the name before the first of them, "A", and
    // not to "B".
    Commit("two names", [&] {
        item->SetName("B");
        item->SetName("C");
        FModel->FItems[0]->FNumber = 1;
    });
    ASSERT_EQ(FM.BeginTransaction("only the name", 1), 0);
    item->SetName("D");
    ASSERT_EQ(FM.CommitTransactionIfChanged(1), 0);
    EXPECT_EQ(*FM.GetUndoCaptions(1), (std::vector<std::string>{"only the name", "two names"}))
        << "a kept name is a change";
    ASSERT_EQ(FM.BeginTransaction("set back", 1), 0);
    // By the commit the name is again what it was at the beginning, so the rename in between
    // leaves no step.
    item->SetName("X");
    item->SetName("D");
    ASSERT_EQ(FM.CommitTransactionIfChanged(1), 0);
    EXPECT_EQ(FM.GetUndoCaptions(1)->front(), "only the name") << "a name set back is no change";

    // Undoing "only the name" gives C, undoing "two names" gives A, and the two redos lead back to
    // C and D.
    const std::vector<std::pair<bool, const char*>> steps = {{true, "C"}, {true, "A"}, {false, "C"}, {false, "D"}};
    for (const auto& [undo, name] : steps) {
        ASSERT_EQ(undo ? FM.Undo(1) : FM.Redo(1), 0);
        EXPECT_EQ(item->GetName(), name);
    }
    EXPECT_EQ(FModel->FItems[0]->FNumber, 1);

    ASSERT_EQ(FM.BeginTransaction("cancelled", 1), 0);
    item->SetName("E");
    ASSERT_EQ(FM.RollbackTransaction(1), 0);
    EXPECT_EQ(item->GetName(), "D");

    Commit("gone", [&] { item->SetName("F"); });
    // The history still holds names for an item that no longer exists. The steps below must run
    // past them without an error and without a message.
    item.reset();
    EXPECT_EQ(FM.Undo(1), 0);
    EXPECT_EQ(FM.Undo(1), 0);
    EXPECT_EQ(FM.Redo(1), 0);
    EXPECT_TRUE(FHooks.FMessages.empty());
}

TEST_P(UndoRedoTest, CaptionsAreTheTwentyNewestNewestFirst)
{
    FM.SetUndoLimit(30);
    for (int i = 1; i <= 25; ++i)
        SetNumber(i);
    // Of the 25 steps the newest 20 are listed, from "number 25" down to "number 6". The cut
    // concerns the list only, as the limit of 30 keeps all the steps.
    const auto* captions = FM.GetUndoCaptions(1);
    ASSERT_NE(captions, nullptr);
    ASSERT_EQ(captions->size(), 20u);
    EXPECT_EQ(captions->front(), "number 25");
    EXPECT_EQ(captions->back(), "number 6");
    // A second call gives the same front entry, so listing takes nothing off the stack.
    EXPECT_EQ(FM.GetUndoCaptions(1)->front(), "number 25") << "the stack is left as it was";
    EXPECT_EQ(FM.GetRedoCaptions(1), nullptr);
    ASSERT_EQ(FM.Undo(1), 0);
    ASSERT_EQ(FM.GetRedoCaptions(1)->size(), 1u);
    EXPECT_EQ(FM.GetRedoCaptions(1)->front(), "number 25");
    ASSERT_EQ(FM.BeginTransaction("open", 1), 0);
    // While a transaction is open there is no list at all, although 24 steps can still be undone
    // later.
    EXPECT_EQ(FM.GetUndoCaptions(1), nullptr);
    EXPECT_EQ(FM.CommitTransaction(1), 0);
    // The manager knows no number 2. Here it raises, whereas the calls that return a code answer
    // 7.
    EXPECT_THROW(FM.GetUndoCaptions(2), kvld::EListError);
}

TEST_P(UndoRedoTest, ResultCodes)
{
    // In this test 3 means that no transaction is open to end, 6 an empty stack, 7 an unknown
    // number and 1 that an open transaction is in the way.
    EXPECT_EQ(FM.CommitTransaction(1), 3);
    EXPECT_EQ(FM.RollbackTransaction(1), 3);
    EXPECT_EQ(FM.Undo(1), 6);
    EXPECT_EQ(FM.Redo(1), 6);
    for (int code : {FM.BeginTransaction("x", 2), FM.CommitTransaction(2), FM.RollbackTransaction(2), FM.Undo(2),
                     FM.Redo(2), FM.DiscardUndo(2), FM.DiscardRedo(2)})
        EXPECT_EQ(code, 7);
    EXPECT_EQ(FM.GetLastTransactionSerial(2), 0);

    SetNumber(1);
    const int first = FM.GetLastTransactionSerial(1);
    EXPECT_EQ(FM.GetOpenTransactionSerial(1), 0);
    ASSERT_EQ(FM.BeginTransaction("second", 1), 0);
    // Serials go up by one with each transaction; 0 stands for none.
    EXPECT_EQ(FM.GetOpenTransactionSerial(1), first + 1);
    EXPECT_EQ(FM.BeginTransaction("again", 1), 1);
    // CanUndo looks at the committed steps, so it says yes while Undo itself refuses with 1 until
    // the open transaction has ended.
    EXPECT_TRUE(FM.CanUndo(1)) << "an open transaction on top of a committed one";
    EXPECT_EQ(FM.Undo(1), 1);
    EXPECT_EQ(FM.DiscardUndo(1), 1);
    EXPECT_EQ(FM.CommitTransaction(1), 0);
    EXPECT_EQ(FM.ClearHistory(), 0);
    EXPECT_FALSE(FM.CanUndo(1));
}

TEST_P(UndoRedoTest, SuspendedAndNonUndoableModes)
{
    FM.SetSuspended(true);
    // A suspended manager does open the transaction but records nothing in it. It then refuses to
    // end it with 8, so a second begin meets the one still open.
    EXPECT_EQ(FM.BeginTransaction("suspended", 1), 0);
    EXPECT_FALSE(FM.IsRecording());
    auto* plain = kvld::NewObject<TTestPlain>();
    EXPECT_EQ(FM.CommitTransaction(1), 8);
    EXPECT_EQ(FM.RollbackTransaction(1), 8);
    EXPECT_EQ(FM.BeginTransaction("next", 1), 1) << "the space stays open";
    EXPECT_FALSE(FM.CanUndo(1));
    // Recording back on: nothing was recorded, so the edit cannot be taken back,
    // and nothing created meanwhile was listed for destruction.
    FM.SetSuspended(false);
    const int destroyed = gDestroyed;
    // With recording back on, the rollback has nothing to restore from and raises. It still ends
    // the transaction and frees none of the objects made in it, so the test deletes plain itself.
    EXPECT_THROW(FM.RollbackTransaction(1), kvld::Exception);
    EXPECT_EQ(gDestroyed, destroyed);
    EXPECT_EQ(FM.GetOpenTransactionSerial(1), 0);
    delete plain;

    FM.BeginNonUndoable();
    EXPECT_EQ(FM.BeginTransaction("non-undoable", 1), 0);
    // Unlike in suspended mode, begin answers 0 here without opening anything, so the commit
    // answers 3 and not 8.
    EXPECT_EQ(FM.GetOpenTransactionSerial(1), 0) << "nothing opened";
    EXPECT_EQ(FM.CommitTransaction(1), 3);
    FM.EndNonUndoable();

    SetNumber(1);
    {
        TCaNonUndoableScope scope;
        FModel->FItems[0]->FNumber = 5;
    }
    EXPECT_FALSE(FM.CanUndo(1)) << "a change outside the history clears it";
}

// A drawing began non-undoable mode and its project went without ending it.
// Clearing the store for the next project ends the mode: nothing between the
// steps goes into pages that no step records, and the next steps undo and redo
// every byte.
TEST_P(UndoRedoTest, ClearingTheStoreEndsANonUndoableModeLeftOn)
{
    FM.SetStrictPages(true);
    // Leaves a freed item in the pages, kept for a step that ClearAll will then drop.
    Commit("free", [&] {
        delete FModel->FItems.back();
        FModel->FItems.pop_back();
    });
    FM.BeginNonUndoable();
    FM.ClearAll();
    ASSERT_FALSE(FM.NonUndoable());
    ASSERT_FALSE(FM.IsRecording()) << "no step is open";
    // Made outside any step, as a new document is.
    auto* made = kvld::NewObject<TTestItem>("outside");
    EXPECT_FALSE(kvld::IsPageAddress(made)) << "only a step or a non-undoable change places objects in the pages";
    // Made with neither a step nor a scope open, it came from the ordinary heap and no step knows
    // of it.
    delete made;
    {
        TCaNonUndoableScope opening;
        FModel->FItems.push_back(kvld::NewObject<TTestItem>("c"));
        FModel->FItems.back()->FValues.assign(3000, 1);
    }
    const std::string before = Dump(*FModel);
    Commit("edit", [&] {
        // The freed item and its list of 3,000 values must come back on undo although the same
        // step also places a new object.
        delete FModel->FItems.back();
        FModel->FItems.back() = kvld::NewObject<TTestItem>("d");
        FModel->FItems[0]->FNumber = 7;
    });
    ExpectUndoAndRedo(before);
}

// A non-undoable change that began and ended inside an open step leaves the
// step recording the rest of its edit.
TEST_P(UndoRedoTest, AStepGoesOnRecordingAfterANonUndoableChangeInsideIt)
{
    const std::string before = Dump(*FModel);
    ASSERT_EQ(FM.BeginTransaction("edit", 1), 0);
    FModel->FItems[0]->FNumber = 1;
    // Nothing is written between the two calls; the point is that leaving the mode does not end
    // the recording of the open step.
    FM.BeginNonUndoable();
    FM.EndNonUndoable();
    ASSERT_TRUE(FM.IsRecording());
    // The new buffer and the new object below touch memory for the first time after the mode has
    // ended. If recording had stopped, the undo would leave these writes in place.
    FModel->FItems[1]->FValues.assign(3000, 2);
    FModel->FItems.push_back(kvld::NewObject<TTestItem>("made"));
    ASSERT_EQ(FM.CommitTransaction(1), 0);
    ExpectUndoAndRedo(before);
}

TEST_P(UndoRedoTest, RollbackRestoresEveryByteAndDestroysCreatedObjectsOnce)
{
    // Taken before the transaction begins; after the rollback the bytes must match again, the
    // heap's own records among them.
    const auto image = TPageImage::Take(FM.PageArena());
    const auto before = Dump(*FModel);
    auto* b = FModel->FItems[1];
    TTestPlain* plain = nullptr;

    ASSERT_EQ(FM.BeginTransaction("edit", 1), 0);
    auto* a = FModel->FItems[0];
    // The long texts and the growing list move out of their old blocks, so the rollback has to
    // undo the work of the heap and not only the fields of the items.
    a->FName = std::string(300, 'x');
    a->FNote = std::string(300, 'n');
    for (int i = 0; i < 500; ++i)
        a->FValues.push_back(i);
    a->FTags.emplace_back(std::string(100, 't'));
    FModel->FItems.erase(FModel->FItems.begin() + 1);
    // An object from before the transaction: the rollback must bring its bytes back without
    // running a constructor.
    delete b;
    FModel->FItems.push_back(kvld::NewObject<TTestItem>("c"));
    FModel->FItems.push_back(kvld::NewObject<TTestOwner>());
    // Created and freed inside the transaction, so the rollback must not destroy these two again.
    delete kvld::NewObject<TTestItem>("destroyed in the transaction");
    delete kvld::NewObject<TTestPlain>();
    plain = kvld::NewObject<TTestPlain>();
    EXPECT_FALSE(plain->InPages());
    // Read after the deletes above, so the difference holds only what the rollback itself
    // destroys.
    const int destroyed = gDestroyed;

    ASSERT_EQ(FM.RollbackTransaction(1), 0);
    EXPECT_EQ(gDestroyed - destroyed, 4) << "c, the owner, its child and the plain object";
    EXPECT_TRUE(image.Matches());
    EXPECT_EQ(Dump(*FModel), before);
    EXPECT_EQ(FModel->FItems[1], b) << "a freed object comes back where it was";
    EXPECT_FALSE(FM.CanUndo(1));
    EXPECT_EQ(FM.RollbackTransaction(1), 3);
}

TEST_P(UndoRedoTest, UndoAndRedoReproduceEveryCommittedState)
{
    FM.SetUndoLimit(10);
    std::vector<std::string> dumps{Dump(*FModel)};
    std::vector<TPageImage> images{TPageImage::Take(FM.PageArena())};
    // Called after each commit, so index n of both lists is the state after n steps and index 0
    // the model at the start.
    auto committed = [&] {
        dumps.push_back(Dump(*FModel));
        images.push_back(TPageImage::Take(FM.PageArena()));
    };
    Commit("grow", [&] {
        FModel->FItems[0]->FName = std::string(200, 'g');
        FModel->FItems[0]->FNote = std::string(120, 'n');
        FModel->FItems[1]->FNote = "-note";
        FModel->FItems[0]->FValues.assign(1000, 7);
        FModel->FItems[1]->FTags = {"one", std::string(80, 'l')};
        FModel->FItems.push_back(kvld::NewObject<TTestItem>("new"));
    });
    committed();
    Commit("shrink and replace", [&] {
        FModel->FItems[0]->FName = "s";
        FModel->FItems[0]->FNote = "n"; // fits the block it has
        FModel->FItems[0]->FValues.resize(3);
        // Gives the large buffer back to the heap, so the undo must restore 1,000 values to a
        // block that was freed.
        FModel->FItems[0]->FValues.shrink_to_fit();
        FModel->FItems[1]->FTags[1] = "short";
        delete FModel->FItems[2];
        FModel->FItems.pop_back();
    });
    committed();
    Commit("replace", [&] {
        FModel->FItems[1]->FValues = {4, 5, 6};
        FModel->FItems[1]->FTags.clear();
        FModel->FItems[0]->FNote = "";
        FModel->FItems[1]->FNote = FModel->FItems[1]->FNote.view().substr(1); // from its own block
        FModel->FItems[0]->FNumber = 42;
        // The insertion comes last because it shifts the items that the lines above address by
        // index.
        FModel->FItems.insert(FModel->FItems.begin(), kvld::NewObject<TTestOwner>());
    });
    committed();

    // Each state is checked on the way and not just at the ends, as a mistake in one step could be
    // cancelled out by the next.
    for (int state = 2; state >= 0; --state) {
        ASSERT_EQ(FM.Undo(1), 0);
        EXPECT_EQ(Dump(*FModel), dumps[state]) << "after undo to state " << state;
        EXPECT_TRUE(images[state].Matches()) << "bytes of state " << state;
    }
    for (int state = 1; state <= 3; ++state) {
        ASSERT_EQ(FM.Redo(1), 0);
        EXPECT_EQ(Dump(*FModel), dumps[state]) << "after redo to state " << state;
        EXPECT_TRUE(images[state].Matches()) << "bytes of state " << state;
    }
}

// Steps that take more medium regions than the heap keeps cached: the heap
// takes regions it committed ahead of need within the step that committed them
// and in the next one, a rollback gives back what its step committed, and every
// state comes back byte for byte.
TEST_P(UndoRedoTest, StepsThatTakeManyRegionsComeBackByteForByte)
{
    FM.SetUndoLimit(10);
    constexpr int kRegionsPerStep = 12;
    constexpr std::size_t kValues = 200000; // a medium region each
    // Gives each item's name, count and sum of values. Dump would spell out 200,000 numbers for
    // each item at each state.
    const auto state = [&] {
        std::string text;
        for (const auto* item : FModel->FItems) {
            long long sum = 0;
            for (int v : item->FValues)
                sum += v;
            text += item->FName.str() + ":" + std::to_string(item->FValues.size()) + ":" + std::to_string(sum) + " ";
        }
        return text;
    };
    const auto add = [&](int Value) {
        for (int i = 0; i < kRegionsPerStep; ++i) {
            auto* item = kvld::NewObject<TTestItem>("r" + std::to_string(Value));
            // Each list gets a value of its own, so the sums tell apart buffers that came back to
            // the wrong item: the first fill uses 1 to 12.
            item->FValues.assign(kValues, Value + i);
            FModel->FItems.push_back(item);
        }
    };
    std::vector<std::string> states{state()};
    std::vector<TPageImage> images{TPageImage::Take(FM.PageArena())};
    Commit("fill", [&] { add(1); });
    states.push_back(state());
    images.push_back(TPageImage::Take(FM.PageArena()));

    // The regions taken for these twelve items go back with the rollback, and the step after it
    // has to work on a heap in the state of "fill".
    ASSERT_EQ(FM.BeginTransaction("dropped", 1), 0);
    add(2);
    ASSERT_EQ(FM.RollbackTransaction(1), 0);
    EXPECT_EQ(state(), states.back());
    EXPECT_TRUE(images.back().Matches());

    // Frees six of the twelve items and adds twelve more, so one step both gives up regions and
    // takes new ones; 20 items remain with the first two.
    Commit("replace half", [&] {
        for (int i = 0; i < kRegionsPerStep / 2; ++i) {
            delete FModel->FItems.back();
            FModel->FItems.pop_back();
        }
        add(3);
    });
    states.push_back(state());
    images.push_back(TPageImage::Take(FM.PageArena()));

    ExpectEveryStateComesBack(state, states, images);
}

// A model item in the pages: its code and name (texts of their own block) and
// its element name (a value kept once for all items) follow every step.
class TTestStoredItem : public TCaPersistentBaseItem {
    KVLD_CLASS(TTestStoredItem, TCaPersistentBaseItem)
    KVLD_NEED_UNDO_REDO(true)
};
KVLD_DEFINE_CLASS(TTestStoredItem, TCaPersistentBaseItem, nullptr, {})

TEST_P(UndoRedoTest, AnItemsCodeNameAndElementNameInThePagesFollowEveryStep)
{
    FM.SetUndoLimit(10);
    FM.RegisterTrackedClass(TTestStoredItem::StaticClassInfo());
    TTestStoredItem* item = nullptr;
    {
        // Made outside the history, so the item exists in every state and only its texts change.
        TCaNonUndoableScope scope;
        item = kvld::NewObject<TTestStoredItem>();
    }
    ASSERT_TRUE(item->InPages());
    const auto texts = [&] { return item->GetCode() + "|" + item->GetName() + "|" + item->GetXmlTag(); };
    struct TTexts {
        std::string FCode, FName, FTag;
    };
    // From empty; longer (a new block) and shorter (in its block); emptied.
    const std::vector<TTexts> steps = {
        {"", "", ""}, {"KZ1", "框架柱", "Comp"}, {std::string(200, 'c'), "KZ", "SUBCOMP"}, {"", "框架柱-2", ""}};
    std::vector<std::string> states{texts()};
    std::vector<TPageImage> images{TPageImage::Take(FM.PageArena())};
    // Starts at 1, since the first entry is the state a new item is in and needs no commit.
    for (std::size_t i = 1; i < steps.size(); ++i) {
        Commit("texts", [&] {
            item->SetCode(steps[i].FCode);
            item->SetName(steps[i].FName);
            item->SetXmlTag(steps[i].FTag);
        });
        // Makes sure the setters took effect before the state is recorded as the expected one.
        ASSERT_EQ(texts(), steps[i].FCode + "|" + steps[i].FName + "|" + steps[i].FTag);
        states.push_back(texts());
        images.push_back(TPageImage::Take(FM.PageArena()));
    }
    ExpectEveryStateComesBack(texts, states, images);
    TCaNonUndoableScope scope;
    delete item;
}

TEST_P(UndoRedoTest, UndoRefreshesTheTransactionsScopeAlsoWhenNothingWasWritten)
{
    // This step has no bytes to restore, but it carries the scope "sheet" from the hooks and must
    // still announce it.
    Commit("nothing", [] {});
    // Replaces the scope that the hooks gave, for the open transaction only.
    Commit("everything", [&] { FM.SetTransactionScope("%ALL%"); });
    ASSERT_EQ(FM.Undo(1), 0);
    ASSERT_EQ(FM.Undo(1), 0);
    // The last step is undone first, so its scope comes first. Each preparation has its refresh
    // with the same scope.
    EXPECT_EQ(FHooks.FPrepared, (std::vector<std::string>{"%ALL%", "sheet"}));
    EXPECT_EQ(FHooks.FRefreshed, FHooks.FPrepared);
    EXPECT_FALSE(FM.InUndoRedo());
    EXPECT_TRUE(FHooks.FMessages.empty());
}

// A page written between transactions no longer holds the state the deltas were
// made against: Undo and Redo refuse it whole instead of XORing onto it.
TEST_P(UndoRedoTest, WriteBetweenTransactionsMakesUndoAndRedoRefuseAndClearTheHistory)
{
    struct TCase {
        const char* FName;
        bool FRedo;
    };
    for (const TCase c : {TCase{"undo", false}, TCase{"redo", true}}) {
        SCOPED_TRACE(c.FName);
        auto* a = FModel->FItems[0];
        auto* b = FModel->FItems[1];
        // The round before leaves the number at 6, so both cases first bring it back to 0.
        Commit("zero", [&] { a->FNumber = 0; });
        Commit("two pages", [&] {
            a->FNumber = 5;
            b->FValues.assign(2000, 1); // a block of its own, on other pages
        });
        if (c.FRedo) {
            ASSERT_EQ(FM.Undo(1), 0);
        }
        const auto before = Dump(*FModel);
        // The delta on top expects the bytes of the committed state. XORed onto other bytes it
        // would give neither the old state nor the new one.
        WriteUnseen([&] { a->FNumber = 6; });
        const auto written = Dump(*FModel);
        try {
            c.FRedo ? FM.Redo(1) : FM.Undo(1);
            ADD_FAILURE() << "no exception";
        } catch (const kvld::Exception& e) {
            EXPECT_STREQ(e.what(), "virtual protect failed in apply delta");
        }
        // The list of b lies on pages that still match and could have been restored. The check of
        // all pages must come before the first change, or the model would be left half undone.
        EXPECT_EQ(Dump(*FModel), written) << "no page changed, the other one neither";
        EXPECT_NE(Dump(*FModel), before);
        ExpectHistoryCleared();
        TCaNonUndoableScope scope;
        // Empties the list outside the history, so that the next case again starts with nothing in
        // b.
        b->FValues.clear();
    }
}

TEST_P(UndoRedoTest, EmptyCommitTakesAnUndoSlotAndEndsTheRedoHistory)
{
    SetNumber(1);
    SetNumber(2);
    ASSERT_EQ(FM.Undo(1), 0);
    // Unlike CommitTransactionIfChanged, a plain commit makes a step even when nothing was
    // written. The first undo therefore leaves the number at 1, and the second brings it to 0.
    Commit("nothing", [] {});
    EXPECT_EQ(FM.Redo(1), kvld::kUndoStackEmpty);
    ASSERT_EQ(FM.Undo(1), 0) << "the empty one";
    EXPECT_EQ(FModel->FItems[0]->FNumber, 1);
    ASSERT_EQ(FM.Undo(1), 0);
    EXPECT_EQ(FModel->FItems[0]->FNumber, 0);
}

// A resource that refuses every allocation.
class TRefusingMemory : public std::pmr::memory_resource {
    // Throws as a resource without memory does. Nothing is ever handed out, so there is nothing to
    // give back in do_deallocate.
    void* do_allocate(std::size_t, std::size_t) override { throw std::bad_alloc(); }
    void do_deallocate(void*, std::size_t, std::size_t) override {}
    bool do_is_equal(const std::pmr::memory_resource& Other) const noexcept override { return this == &Other; }
};

TEST_P(UndoRedoTest, CommitWhoseDeltasCannotBeStoredEndsCleanAndClearsTheHistory)
{
    SetNumber(1);
    TRefusingMemory refusing;
    FM.SetDeltaMemory(&refusing);
    Commit("refused", [&] {
        FModel->FItems[0]->FNumber = 2;
        FModel->FItems[1]->FName = "b2";
    });
    // The default comes back before the next commit; the manager would otherwise keep a pointer to
    // a local object.
    FM.SetDeltaMemory(nullptr);
    EXPECT_EQ(FModel->FItems[0]->FNumber, 2) << "the edit stands";
    ExpectHistoryCleared();
    // The user is told once, although the step wrote to more than one object.
    ASSERT_EQ(FHooks.FMessages.size(), 1u);
    // The same pages again: each one is recorded, so the undo restores them all.
    const auto before = Dump(*FModel);
    Commit("again", [&] {
        FModel->FItems[0]->FNumber = 3;
        FModel->FItems[1]->FName = "b3";
    });
    ASSERT_EQ(FM.Undo(1), 0);
    EXPECT_EQ(Dump(*FModel), before);
}

// Blocks freed while undo is on stay for the page images only as long as an undo
// can reach them.
TEST_P(UndoRedoTest, FreedBlocksReturnWhenTheirTransactionLeavesTheHistory)
{
    auto session = [&](int Transactions) {
        for (int t = 0; t < Transactions; ++t)
            Commit("replace", [&] {
                // The first two items are the fixture's own and stay; everything after them was
                // made by an earlier round.
                for (std::size_t i = 2; i < FModel->FItems.size(); ++i)
                    delete FModel->FItems[i];
                FModel->FItems.resize(2);
                for (int i = 0; i < 1000; ++i) {
                    auto* item = kvld::NewObject<TTestItem>(std::string(40, 'n'));
                    item->FValues.assign(20, i);
                    FModel->FItems.push_back(item);
                }
            });
    };
    session(10);
    // Ten rounds under a limit of 3 fill the history and bring the heap to its working size.
    // Another 90 may then add at most 2 MiB; blocks that never came back would add up round after
    // round.
    const auto bytes = FM.PageHeapBytes();
    session(90);
    EXPECT_LE(FM.PageHeapBytes(), bytes + (std::size_t{2} << 20)) << "100 transactions of 1,000 objects";
    // Undone and redone, discarded and cleared: still bounded.
    ASSERT_EQ(FM.Undo(1), 0);
    // Leaves steps on both stacks, so the new session also has to release what the dropped redo
    // steps held on to.
    ASSERT_EQ(FM.Undo(1), 0);
    ASSERT_EQ(FM.Redo(1), 0);
    session(20);
    FM.ClearHistory();
    session(5);
    EXPECT_LE(FM.PageHeapBytes(), bytes + (std::size_t{2} << 20));
    TCaNonUndoableScope scope;
    for (std::size_t i = 2; i < FModel->FItems.size(); ++i)
        delete FModel->FItems[i];
    FModel->FItems.resize(2);
}

template <class T>
concept HeapAllocatable = requires { new T("x"); };
// Checked while compiling: with no usable operator new the requires expression is false, so a
// scope cannot outlive the block it belongs to.
static_assert(!HeapAllocatable<kvld::TTransactionScope>, "transaction scopes live on the stack");

TEST_P(UndoRedoTest, TransactionScopeCommitsRollsBackAndNests)
{
    {
        // The first scope finds no open transaction, begins one and owns it. One made while it is
        // open owns nothing and leaves the ending to the outer one.
        kvld::TTransactionScope outer("outer");
        EXPECT_TRUE(outer.Owns());
        FModel->FItems[0]->FNumber = 1;
        {
            kvld::TTransactionScope inner("inner");
            EXPECT_FALSE(inner.Owns());
            FModel->FItems[0]->FNumber = 2;
        }
        EXPECT_NE(FM.GetOpenTransactionSerial(1), 0) << "the inner scope ends nothing";
    }
    EXPECT_EQ(FM.GetOpenTransactionSerial(1), 0);
    ASSERT_NE(FM.GetUndoCaptions(1), nullptr);
    EXPECT_EQ(FM.GetUndoCaptions(1)->front(), "outer");

    const int destroyed = gDestroyed;
    EXPECT_THROW(
        {
            kvld::TTransactionScope scope("fails");
            FModel->FItems[0]->FNumber = 3;
            FModel->FItems.push_back(kvld::NewObject<TTestItem>("new"));
            kvld::TTransactionScope inner("inner");
            throw std::runtime_error("cancelled");
        },
        std::runtime_error);
    // The exception leaves both scopes; the owner rolls back, which frees the one new item and
    // takes it out of the list again.
    EXPECT_EQ(gDestroyed - destroyed, 1) << "what the edit created is freed";
    EXPECT_EQ(FModel->FItems.size(), 2u);
    EXPECT_EQ(FModel->FItems[0]->FNumber, 2);
    // The step that failed left no entry, so the next undo takes back "outer", from 2 to 0.
    EXPECT_EQ(FM.GetUndoCaptions(1)->size(), 1u);
    ASSERT_EQ(FM.Undo(1), 0);
    EXPECT_EQ(FModel->FItems[0]->FNumber, 0);

    FM.BeginNonUndoable();
    {
        kvld::TTransactionScope scope("non-undoable");
        // In this mode no transaction is opened, so the scope has none to end when it is left.
        EXPECT_FALSE(scope.Owns());
    }
    FM.EndNonUndoable();
}

// Texts of up to 15 bytes lie in the member, longer ones in a block of its
// own (outside the pages, from the ordinary heap); a text may take a part of
// itself.
TEST(PageText, HoldsTextsOfEveryLengthAndTakesAPartOfItself)
{
    const auto pattern = [](std::size_t Length, char First) {
        std::string text;
        for (std::size_t i = 0; i < Length; ++i)
            text += static_cast<char>(First + i % 23);
        return text;
    };
    // The lengths lie on both sides of the 15 bytes that fit into the member, so the pairs cover
    // member to member, member to block, block to member and block to block.
    const std::size_t lengths[] = {0, 1, 14, 15, 16, 40, 300};
    for (const std::size_t from : lengths)
        for (const std::size_t to : lengths) {
            const std::string a = pattern(from, 'a'), b = pattern(to, 'A');
            kvld::PageText text(a);
            // Copied before text is overwritten, so a block shared by the two would show in the
            // check of the copy.
            kvld::PageText copy = text;
            text = b;
            EXPECT_EQ(text.view(), b) << from << " -> " << to;
            EXPECT_EQ(std::strlen(text.c_str()), to) << "ends in a NUL: " << from << " -> " << to;
            EXPECT_EQ(copy.view(), a) << "a copy keeps its own text: " << from << " -> " << to;
            if (to <= from) {
                // The new text is a view into the one being replaced. From 40 to 15 bytes, for
                // example, the tail starts at offset 25 of the block and has to reach the member
                // before the block is given up.
                copy = copy.view().substr(from - to);
                EXPECT_EQ(copy.view(), a.substr(from - to)) << "its own tail: " << from << " -> " << to;
                EXPECT_EQ(std::strlen(copy.c_str()), to);
            }
        }
    kvld::PageText chinese("框架柱 KZ1");
    // Three Chinese characters of three bytes each in UTF-8 and a space make 10 bytes, so the rest
    // is "KZ1".
    chinese = chinese.view().substr(10);
    EXPECT_EQ(chinese, "KZ1");
}

std::string BackendName(const testing::TestParamInfo<kvld::TPageRecorderKind>& Info)
{
    return Info.param == kvld::TPageRecorderKind::WriteFaults ? "WriteFaults" : "Snapshots";
}

INSTANTIATE_TEST_SUITE_P(Backends, UndoRedoTest,
                         testing::Values(kvld::TPageRecorderKind::WriteFaults, kvld::TPageRecorderKind::Snapshots),
                         BackendName);

// Failures of the write-fault backend: the transaction becomes non-undoable.
class UndoRedoFaultTest : public UndoRedoTest {};

TEST_P(UndoRedoFaultTest, RunningOutOfPageCopiesClearsTheHistoryAtCommit)
{
    SetNumber(1);
    // Two page copies cannot cover twenty new objects with names of 3,000 bytes each, so the
    // recorder runs out in the middle of the edit.
    FM.SetPageCopyLimit(2);
    Commit("big", [&] {
        for (int i = 0; i < 20; ++i)
            FModel->FItems.push_back(kvld::NewObject<TTestItem>(std::string(3000, 'p')));
    });
    EXPECT_EQ(FModel->FItems.size(), 22u) << "the edit itself stands";
    // The step before this one is gone as well: its delta belongs to page contents that no
    // recorded step leads back to any more.
    EXPECT_FALSE(FM.CanUndo(1));
    EXPECT_EQ(FHooks.FMessages.size(), 1u);
    FM.SetPageCopyLimit(SIZE_MAX);
    TCaNonUndoableScope scope;
    for (std::size_t i = 2; i < FModel->FItems.size(); ++i)
        delete FModel->FItems[i];
    FModel->FItems.resize(2);
}

TEST_P(UndoRedoFaultTest, FailedProtectionIsReportedAndTheEditIsNotUndoable)
{
    SetNumber(1);
    // Refuses only the change to read-only, the one a transaction needs to notice the first write
    // to a page. Other changes go on to mprotect.
    FM.PageArena().SetProtectFunction([](void* Start, std::size_t Length, int Protection) {
        if (Protection == PROT_READ) {
            errno = ENOMEM;
            return -1;
        }
        return ::mprotect(Start, Length, Protection);
    });
    // The begin still answers 0, so the caller's edit goes ahead; the failure shows in the message
    // and in the history that is empty after the commit.
    ASSERT_EQ(FM.BeginTransaction("unprotected", 1), 0);
    FM.PageArena().SetProtectFunction(nullptr);
    ASSERT_EQ(FHooks.FMessages.size(), 1u);
    EXPECT_EQ(FHooks.FMessages[0], std::strerror(ENOMEM));
    FModel->FItems[0]->FNumber = 2;
    EXPECT_EQ(FM.CommitTransaction(1), 0);
    EXPECT_FALSE(FM.CanUndo(1)) << "the history was cleared";
    EXPECT_EQ(FModel->FItems[0]->FNumber, 2);
}

TEST_P(UndoRedoFaultTest, LostTransactionCannotBeRolledBack)
{
    FM.SetPageCopyLimit(1);
    ASSERT_EQ(FM.BeginTransaction("lost", 1), 0);
    // The new object and its text of 5,000 bytes need more page copies than the single one
    // allowed, so the old state can no longer be rebuilt.
    FModel->FItems.push_back(kvld::NewObject<TTestItem>(std::string(5000, 'q')));
    const int destroyed = gDestroyed;
    // A rollback that cannot restore the pages raises and leaves the edit standing. Freeing the
    // new item here would leave its pointer dangling in the model's list.
    EXPECT_THROW(FM.RollbackTransaction(1), kvld::Exception);
    EXPECT_EQ(gDestroyed, destroyed) << "objects the model still refers to stay";
    EXPECT_EQ(FM.GetOpenTransactionSerial(1), 0);
    EXPECT_EQ(FModel->FItems.size(), 3u);
    FM.SetPageCopyLimit(SIZE_MAX);
    TCaNonUndoableScope scope;
    // The item is still in the list and has to be removed by hand, outside the history.
    delete FModel->FItems.back();
    FModel->FItems.pop_back();
}

using UndoRedoFaultDeathTest = UndoRedoFaultTest;

// The name ends in DeathTest because googletest runs such suites ahead of the others.
TEST_P(UndoRedoFaultDeathTest, StrictPagesCatchAWriteBetweenTransactionsWhereItHappens)
{
    FM.SetStrictPages(true); // the default of builds with assertions
    SetNumber(1);
    // The write runs in a child process that dies there; in the test's own process the number
    // stays 1.
    EXPECT_DEATH(FModel->FItems[0]->FNumber = 2, "write to an undo page outside a transaction");
    {
        TCaNonUndoableScope scope;
        FModel->FItems[0]->FNumber = 3; // non-undoable changes write freely
    }
    EXPECT_EQ(FModel->FItems[0]->FNumber, 3);
}

TEST_P(UndoRedoFaultDeathTest, NullWriteInsideATransactionStillKills)
{
    ASSERT_EQ(FM.BeginTransaction("crash", 1), 0);
    // This recorder works by catching write faults, so its handler sees this fault too. An address
    // outside the pages must still end the process instead of being taken for a page to record.
    EXPECT_EXIT(*NullObjectField() = 1, testing::KilledBySignal(SIGSEGV), "");
    // The crash happened in the child process, so the transaction is still open here and ends as
    // usual.
    EXPECT_EQ(FM.CommitTransaction(1), 0);
}

INSTANTIATE_TEST_SUITE_P(Backend, UndoRedoFaultTest, testing::Values(kvld::TPageRecorderKind::WriteFaults),
                         BackendName);
INSTANTIATE_TEST_SUITE_P(Backend, UndoRedoFaultDeathTest, testing::Values(kvld::TPageRecorderKind::WriteFaults),
                         BackendName);

} // namespace
