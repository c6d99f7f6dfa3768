#include "BusiModel/Foundation/unCaUndoRedoManager.h"

#include "BusiModel/Foundation/kvldTransactionScope.h"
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
#include <memory_resource>
#include <stdexcept>
#include <string>
#include <sys/mman.h>
#include <vector>

namespace {

// A write to a field of a null object (address 16; a store to address 0 itself is
// caught by the undefined-behaviour sanitizer before it faults).
volatile int* NullObjectField()
{
    static volatile std::uintptr_t offset = 16;
    return reinterpret_cast<volatile int*>(offset);
}

int gDestroyed = 0;

// A model object of a tracked class with texts and vectors in the pages.
class TTestItem : public TCaUndoRedoObject {
    KVLD_CLASS(TTestItem, TCaUndoRedoObject)
    KVLD_NEED_UNDO_REDO(true)

public:
    TTestItem() = default;
    explicit TTestItem(std::string_view name) : Name(name) {}
    ~TTestItem() override { ++gDestroyed; }

    int Number = 0;
    kvld::PageString Name;
    kvld::PageVector<int> Values;
    kvld::PageVector<kvld::PageString> Tags;
};
KVLD_DEFINE_CLASS(TTestItem, TCaUndoRedoObject, nullptr, {})

// Creates a child in its constructor and frees it in its destructor.
class TTestOwner : public TTestItem {
    KVLD_CLASS(TTestOwner, TTestItem)

public:
    TTestOwner() : TTestItem("owner"), Child(kvld::NewObject<TTestItem>("child")) {}
    ~TTestOwner() override { delete Child; }
    TTestItem* Child;
};
KVLD_DEFINE_CLASS(TTestOwner, TTestItem, nullptr, {})

// A tracked class that lives on the ordinary heap.
class TTestPlain : public TCaUndoRedoObject {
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
    kvld::PageVector<TTestItem*> Items;
};
KVLD_DEFINE_CLASS(TTestModel, TCaUndoRedoObject, nullptr, {})

std::string Dump(const TTestModel& model)
{
    std::string text;
    for (const auto* item : model.Items) {
        text += std::to_string(item->Number) + " '" + item->Name.str() + "' [";
        for (int v : item->Values)
            text += std::to_string(v) + ",";
        text += "] {";
        for (const auto& tag : item->Tags)
            text += tag.str() + ",";
        text += "}\n";
    }
    return text;
}

class TRecordingHooks : public kvld::TUndoRedoHooks {
public:
    std::string Scope = "sheet";
    std::vector<std::string> Messages, Prepared, Refreshed;

    std::string TransactionScope() override { return Scope; }
    void PrepareUndoRedo(std::string_view scope) override { Prepared.emplace_back(scope); }
    void RefreshAfterUndoRedo(std::string_view scope) override { Refreshed.emplace_back(scope); }
    void ShowMessage(std::string_view text) override { Messages.emplace_back(text); }
};

// The bytes of every region of the page heap.
struct TPageImage {
    std::vector<std::pair<char*, std::string>> Regions;

    static TPageImage Take(kvld::TPageArena& arena)
    {
        TPageImage image;
        for (const auto& [start, length] : arena.Regions())
            image.Regions.emplace_back(start, std::string(start, length));
        return image;
    }
    // Regions created later are not compared: nothing refers to them here.
    bool Matches() const
    {
        return std::all_of(Regions.begin(), Regions.end(), [](const auto& region) {
            return std::memcmp(region.first, region.second.data(), region.second.size()) == 0;
        });
    }
};

class UndoRedoTest : public testing::TestWithParam<kvld::TPageRecorderKind> {
protected:
    TCaUndoRedoManager& M = TCaUndoRedoManager::GetInstance();
    TRecordingHooks FHooks;
    TTestModel* FModel = nullptr;

    void SetUp() override
    {
        ASSERT_TRUE(M.SetPageBackend(GetParam()));
        M.ClearAll();
        M.SetSuspended(false);
        M.SetUndoLimit(3);
        M.SetPageCopyLimit(SIZE_MAX);
        M.SetHooks(&FHooks);
        M.RegisterTrackedClass(TTestItem::StaticClassInfo());
        M.RegisterTrackedClass(TTestPlain::StaticClassInfo());
        TCaNonUndoableScope scope;
        FModel = kvld::NewObject<TTestModel>();
        ASSERT_TRUE(FModel->InPages());
        for (const char* name : {"a", "b"})
            FModel->Items.push_back(kvld::NewObject<TTestItem>(name));
    }

    void TearDown() override
    {
        while (M.GetOpenTransactionSerial(1))
            M.CommitTransaction(1);
        {
            TCaNonUndoableScope scope;
            for (auto* item : FModel->Items)
                delete item;
            delete FModel;
        }
        M.ClearAll();
        M.SetHooks(nullptr);
        M.SetSuspended(true);
    }

    template <class F> void Commit(std::string_view caption, F edit)
    {
        ASSERT_EQ(M.BeginTransaction(caption, 1), 0);
        edit();
        ASSERT_EQ(M.CommitTransaction(1), 0);
    }
    void SetNumber(int number)
    {
        Commit("number " + std::to_string(number), [&] { FModel->Items[0]->Number = number; });
    }
    // A write the store does not see: with strict pages it would fault, so they
    // are switched off for it, as in a build without assertions.
    template <class F> void WriteUnseen(F write)
    {
        const bool strict = M.StrictPages();
        M.SetStrictPages(false);
        write();
        M.SetStrictPages(strict);
    }
    void ExpectHistoryCleared()
    {
        EXPECT_FALSE(M.CanUndo(1));
        EXPECT_FALSE(M.CanRedo(1));
        EXPECT_EQ(M.Undo(1), kvld::kUndoStackEmpty);
    }
};

TEST_P(UndoRedoTest, UndoLimitBoundsTheHistory)
{
    for (int i = 1; i <= 4; ++i)
        SetNumber(i);
    EXPECT_TRUE(M.CanUndo(1));
    EXPECT_EQ(M.Undo(1), 0);
    EXPECT_EQ(M.Undo(1), 0);
    EXPECT_EQ(M.Undo(1), 0);
    EXPECT_EQ(M.Undo(1), 6);
    EXPECT_FALSE(M.CanUndo(1));
    EXPECT_EQ(FModel->Items[0]->Number, 1) << "the oldest edit was discarded, not undone";

    EXPECT_EQ(M.Redo(1), 0);
    EXPECT_EQ(FModel->Items[0]->Number, 2);
    SetNumber(9);
    EXPECT_FALSE(M.CanRedo(1));
    EXPECT_EQ(M.Redo(1), 6) << "a new edit ends the redo history";

    M.SetUndoLimit(0); // no undo at all
    M.ClearHistory();
    SetNumber(10);
    EXPECT_EQ(M.Undo(1), 6);
    EXPECT_EQ(FModel->Items[0]->Number, 10);
}

TEST_P(UndoRedoTest, CaptionsAreTheTwentyNewestNewestFirst)
{
    M.SetUndoLimit(30);
    for (int i = 1; i <= 25; ++i)
        SetNumber(i);
    const auto* captions = M.GetUndoCaptions(1);
    ASSERT_NE(captions, nullptr);
    ASSERT_EQ(captions->size(), 20u);
    EXPECT_EQ(captions->front(), "number 25");
    EXPECT_EQ(captions->back(), "number 6");
    EXPECT_EQ(M.GetUndoCaptions(1)->front(), "number 25") << "the stack is left as it was";
    EXPECT_EQ(M.GetRedoCaptions(1), nullptr);
    ASSERT_EQ(M.Undo(1), 0);
    ASSERT_EQ(M.GetRedoCaptions(1)->size(), 1u);
    EXPECT_EQ(M.GetRedoCaptions(1)->front(), "number 25");
    ASSERT_EQ(M.BeginTransaction("open", 1), 0);
    EXPECT_EQ(M.GetUndoCaptions(1), nullptr);
    EXPECT_EQ(M.CommitTransaction(1), 0);
    EXPECT_THROW(M.GetUndoCaptions(2), kvld::EListError);
}

TEST_P(UndoRedoTest, ResultCodes)
{
    EXPECT_EQ(M.CommitTransaction(1), 3);
    EXPECT_EQ(M.RollbackTransaction(1), 3);
    EXPECT_EQ(M.Undo(1), 6);
    EXPECT_EQ(M.Redo(1), 6);
    for (int code : {M.BeginTransaction("x", 2), M.CommitTransaction(2), M.RollbackTransaction(2), M.Undo(2),
                     M.Redo(2), M.DiscardUndo(2), M.DiscardRedo(2)})
        EXPECT_EQ(code, 7);
    EXPECT_EQ(M.GetLastTransactionSerial(2), 0);

    SetNumber(1);
    const int first = M.GetLastTransactionSerial(1);
    EXPECT_EQ(M.GetOpenTransactionSerial(1), 0);
    ASSERT_EQ(M.BeginTransaction("second", 1), 0);
    EXPECT_EQ(M.GetOpenTransactionSerial(1), first + 1);
    EXPECT_EQ(M.BeginTransaction("again", 1), 1);
    EXPECT_TRUE(M.CanUndo(1)) << "an open transaction on top of a committed one";
    EXPECT_EQ(M.Undo(1), 1);
    EXPECT_EQ(M.DiscardUndo(1), 1);
    EXPECT_EQ(M.CommitTransaction(1), 0);
    EXPECT_EQ(M.ClearHistory(), 0);
    EXPECT_FALSE(M.CanUndo(1));
}

TEST_P(UndoRedoTest, SuspendedAndNonUndoableModes)
{
    M.SetSuspended(true);
    EXPECT_EQ(M.BeginTransaction("suspended", 1), 0);
    EXPECT_FALSE(M.IsRecording());
    auto* plain = kvld::NewObject<TTestPlain>();
    EXPECT_EQ(M.CommitTransaction(1), 8);
    EXPECT_EQ(M.RollbackTransaction(1), 8);
    EXPECT_EQ(M.BeginTransaction("next", 1), 1) << "the space stays open";
    EXPECT_FALSE(M.CanUndo(1));
    // Recording back on: nothing was recorded, so the edit cannot be taken back,
    // and nothing created meanwhile was listed for destruction.
    M.SetSuspended(false);
    const int destroyed = gDestroyed;
    EXPECT_THROW(M.RollbackTransaction(1), kvld::Exception);
    EXPECT_EQ(gDestroyed, destroyed);
    EXPECT_EQ(M.GetOpenTransactionSerial(1), 0);
    delete plain;

    M.BeginNonUndoable();
    EXPECT_EQ(M.BeginTransaction("non-undoable", 1), 0);
    EXPECT_EQ(M.GetOpenTransactionSerial(1), 0) << "nothing opened";
    EXPECT_EQ(M.CommitTransaction(1), 3);
    M.EndNonUndoable();

    SetNumber(1);
    {
        TCaNonUndoableScope scope;
        FModel->Items[0]->Number = 5;
    }
    EXPECT_FALSE(M.CanUndo(1)) << "a change outside the history clears it";
}

TEST_P(UndoRedoTest, RollbackRestoresEveryByteAndDestroysCreatedObjectsOnce)
{
    const auto image = TPageImage::Take(M.PageArena());
    const auto before = Dump(*FModel);
    auto* b = FModel->Items[1];
    TTestPlain* plain = nullptr;

    ASSERT_EQ(M.BeginTransaction("edit", 1), 0);
    auto* a = FModel->Items[0];
    a->Name = std::string(300, 'x');
    for (int i = 0; i < 500; ++i)
        a->Values.push_back(i);
    a->Tags.emplace_back(std::string(100, 't'));
    FModel->Items.erase(FModel->Items.begin() + 1);
    delete b;
    FModel->Items.push_back(kvld::NewObject<TTestItem>("c"));
    FModel->Items.push_back(kvld::NewObject<TTestOwner>());
    delete kvld::NewObject<TTestItem>("destroyed in the transaction");
    delete kvld::NewObject<TTestPlain>();
    plain = kvld::NewObject<TTestPlain>();
    EXPECT_FALSE(plain->InPages());
    const int destroyed = gDestroyed;

    ASSERT_EQ(M.RollbackTransaction(1), 0);
    EXPECT_EQ(gDestroyed - destroyed, 4) << "c, the owner, its child and the plain object";
    EXPECT_TRUE(image.Matches());
    EXPECT_EQ(Dump(*FModel), before);
    EXPECT_EQ(FModel->Items[1], b) << "a freed object comes back where it was";
    EXPECT_FALSE(M.CanUndo(1));
    EXPECT_EQ(M.RollbackTransaction(1), 3);
}

TEST_P(UndoRedoTest, UndoAndRedoReproduceEveryCommittedState)
{
    M.SetUndoLimit(10);
    std::vector<std::string> dumps{Dump(*FModel)};
    std::vector<TPageImage> images{TPageImage::Take(M.PageArena())};
    auto committed = [&] {
        dumps.push_back(Dump(*FModel));
        images.push_back(TPageImage::Take(M.PageArena()));
    };
    Commit("grow", [&] {
        FModel->Items[0]->Name = std::string(200, 'g');
        FModel->Items[0]->Values.assign(1000, 7);
        FModel->Items[1]->Tags = {"one", std::string(80, 'l')};
        FModel->Items.push_back(kvld::NewObject<TTestItem>("new"));
    });
    committed();
    Commit("shrink and replace", [&] {
        FModel->Items[0]->Name = "s";
        FModel->Items[0]->Values.resize(3);
        FModel->Items[0]->Values.shrink_to_fit();
        FModel->Items[1]->Tags[1] = "short";
        delete FModel->Items[2];
        FModel->Items.pop_back();
    });
    committed();
    Commit("replace", [&] {
        FModel->Items[1]->Values = {4, 5, 6};
        FModel->Items[1]->Tags.clear();
        FModel->Items[0]->Number = 42;
        FModel->Items.insert(FModel->Items.begin(), kvld::NewObject<TTestOwner>());
    });
    committed();

    for (int state = 2; state >= 0; --state) {
        ASSERT_EQ(M.Undo(1), 0);
        EXPECT_EQ(Dump(*FModel), dumps[state]) << "after undo to state " << state;
        EXPECT_TRUE(images[state].Matches()) << "bytes of state " << state;
    }
    for (int state = 1; state <= 3; ++state) {
        ASSERT_EQ(M.Redo(1), 0);
        EXPECT_EQ(Dump(*FModel), dumps[state]) << "after redo to state " << state;
        EXPECT_TRUE(images[state].Matches()) << "bytes of state " << state;
    }
}

TEST_P(UndoRedoTest, UndoRefreshesTheTransactionsScopeAlsoWhenNothingWasWritten)
{
    Commit("nothing", [] {});
    Commit("everything", [&] { M.SetTransactionScope("%ALL%"); });
    ASSERT_EQ(M.Undo(1), 0);
    ASSERT_EQ(M.Undo(1), 0);
    EXPECT_EQ(FHooks.Prepared, (std::vector<std::string>{"%ALL%", "sheet"}));
    EXPECT_EQ(FHooks.Refreshed, FHooks.Prepared);
    EXPECT_FALSE(M.InUndoRedo());
    EXPECT_TRUE(FHooks.Messages.empty());
}

// A page written between transactions no longer holds the state the deltas were
// made against: Undo and Redo refuse it whole instead of XORing onto it.
TEST_P(UndoRedoTest, WriteBetweenTransactionsMakesUndoAndRedoRefuseAndClearTheHistory)
{
    struct TCase {
        const char* Name;
        bool Redo;
    };
    for (const TCase c : {TCase{"undo", false}, TCase{"redo", true}}) {
        SCOPED_TRACE(c.Name);
        auto* a = FModel->Items[0];
        auto* b = FModel->Items[1];
        Commit("zero", [&] { a->Number = 0; });
        Commit("two pages", [&] {
            a->Number = 5;
            b->Values.assign(2000, 1); // a block of its own, on other pages
        });
        if (c.Redo) {
            ASSERT_EQ(M.Undo(1), 0);
        }
        const auto before = Dump(*FModel);
        WriteUnseen([&] { a->Number = 6; });
        const auto written = Dump(*FModel);
        try {
            c.Redo ? M.Redo(1) : M.Undo(1);
            ADD_FAILURE() << "no exception";
        } catch (const kvld::Exception& e) {
            EXPECT_STREQ(e.what(), "virtual protect failed in apply delta");
        }
        EXPECT_EQ(Dump(*FModel), written) << "no page changed, the other one neither";
        EXPECT_NE(Dump(*FModel), before);
        ExpectHistoryCleared();
        TCaNonUndoableScope scope;
        b->Values.clear();
    }
}

TEST_P(UndoRedoTest, EmptyCommitTakesAnUndoSlotAndEndsTheRedoHistory)
{
    SetNumber(1);
    SetNumber(2);
    ASSERT_EQ(M.Undo(1), 0);
    Commit("nothing", [] {});
    EXPECT_EQ(M.Redo(1), kvld::kUndoStackEmpty);
    ASSERT_EQ(M.Undo(1), 0) << "the empty one";
    EXPECT_EQ(FModel->Items[0]->Number, 1);
    ASSERT_EQ(M.Undo(1), 0);
    EXPECT_EQ(FModel->Items[0]->Number, 0);
}

// A resource that refuses every allocation.
class TRefusingMemory : public std::pmr::memory_resource {
    void* do_allocate(std::size_t, std::size_t) override { throw std::bad_alloc(); }
    void do_deallocate(void*, std::size_t, std::size_t) override {}
    bool do_is_equal(const std::pmr::memory_resource& other) const noexcept override { return this == &other; }
};

TEST_P(UndoRedoTest, CommitWhoseDeltasCannotBeStoredEndsCleanAndClearsTheHistory)
{
    SetNumber(1);
    TRefusingMemory refusing;
    M.SetDeltaMemory(&refusing);
    Commit("refused", [&] {
        FModel->Items[0]->Number = 2;
        FModel->Items[1]->Name = "b2";
    });
    M.SetDeltaMemory(nullptr);
    EXPECT_EQ(FModel->Items[0]->Number, 2) << "the edit stands";
    ExpectHistoryCleared();
    ASSERT_EQ(FHooks.Messages.size(), 1u);
    // The same pages again: each one is recorded, so the undo restores them all.
    const auto before = Dump(*FModel);
    Commit("again", [&] {
        FModel->Items[0]->Number = 3;
        FModel->Items[1]->Name = "b3";
    });
    ASSERT_EQ(M.Undo(1), 0);
    EXPECT_EQ(Dump(*FModel), before);
}

// Blocks freed while undo is on stay for the page images only as long as an undo
// can reach them.
TEST_P(UndoRedoTest, FreedBlocksReturnWhenTheirTransactionLeavesTheHistory)
{
    auto session = [&](int transactions) {
        for (int t = 0; t < transactions; ++t)
            Commit("replace", [&] {
                for (std::size_t i = 2; i < FModel->Items.size(); ++i)
                    delete FModel->Items[i];
                FModel->Items.resize(2);
                for (int i = 0; i < 1000; ++i) {
                    auto* item = kvld::NewObject<TTestItem>(std::string(40, 'n'));
                    item->Values.assign(20, i);
                    FModel->Items.push_back(item);
                }
            });
    };
    session(10);
    const auto bytes = M.PageHeapBytes();
    session(90);
    EXPECT_LE(M.PageHeapBytes(), bytes + (std::size_t{2} << 20)) << "100 transactions of 1,000 objects";
    // Undone and redone, discarded and cleared: still bounded.
    ASSERT_EQ(M.Undo(1), 0);
    ASSERT_EQ(M.Undo(1), 0);
    ASSERT_EQ(M.Redo(1), 0);
    session(20);
    M.ClearHistory();
    session(5);
    EXPECT_LE(M.PageHeapBytes(), bytes + (std::size_t{2} << 20));
    TCaNonUndoableScope scope;
    for (std::size_t i = 2; i < FModel->Items.size(); ++i)
        delete FModel->Items[i];
    FModel->Items.resize(2);
}

template <class T>
concept HeapAllocatable = requires { new T("x"); };
static_assert(!HeapAllocatable<kvld::TTransactionScope>, "transaction scopes live on the stack");

TEST_P(UndoRedoTest, TransactionScopeCommitsRollsBackAndNests)
{
    {
        kvld::TTransactionScope outer("outer");
        EXPECT_TRUE(outer.Owns());
        FModel->Items[0]->Number = 1;
        {
            kvld::TTransactionScope inner("inner");
            EXPECT_FALSE(inner.Owns());
            FModel->Items[0]->Number = 2;
        }
        EXPECT_NE(M.GetOpenTransactionSerial(1), 0) << "the inner scope ends nothing";
    }
    EXPECT_EQ(M.GetOpenTransactionSerial(1), 0);
    ASSERT_NE(M.GetUndoCaptions(1), nullptr);
    EXPECT_EQ(M.GetUndoCaptions(1)->front(), "outer");

    const int destroyed = gDestroyed;
    EXPECT_THROW(
        {
            kvld::TTransactionScope scope("fails");
            FModel->Items[0]->Number = 3;
            FModel->Items.push_back(kvld::NewObject<TTestItem>("new"));
            kvld::TTransactionScope inner("inner");
            throw std::runtime_error("cancelled");
        },
        std::runtime_error);
    EXPECT_EQ(gDestroyed - destroyed, 1) << "what the edit created is freed";
    EXPECT_EQ(FModel->Items.size(), 2u);
    EXPECT_EQ(FModel->Items[0]->Number, 2);
    EXPECT_EQ(M.GetUndoCaptions(1)->size(), 1u);
    ASSERT_EQ(M.Undo(1), 0);
    EXPECT_EQ(FModel->Items[0]->Number, 0);

    M.BeginNonUndoable();
    {
        kvld::TTransactionScope scope("non-undoable");
        EXPECT_FALSE(scope.Owns());
    }
    M.EndNonUndoable();
}

std::string BackendName(const testing::TestParamInfo<kvld::TPageRecorderKind>& info)
{
    return info.param == kvld::TPageRecorderKind::WriteFaults ? "WriteFaults" : "Snapshots";
}

INSTANTIATE_TEST_SUITE_P(Backends, UndoRedoTest,
                         testing::Values(kvld::TPageRecorderKind::WriteFaults, kvld::TPageRecorderKind::Snapshots),
                         BackendName);

// Failures of the write-fault backend: the transaction becomes non-undoable.
class UndoRedoFaultTest : public UndoRedoTest {};

TEST_P(UndoRedoFaultTest, RunningOutOfPageCopiesClearsTheHistoryAtCommit)
{
    SetNumber(1);
    M.SetPageCopyLimit(2);
    Commit("big", [&] {
        for (int i = 0; i < 20; ++i)
            FModel->Items.push_back(kvld::NewObject<TTestItem>(std::string(3000, 'p')));
    });
    EXPECT_EQ(FModel->Items.size(), 22u) << "the edit itself stands";
    EXPECT_FALSE(M.CanUndo(1));
    EXPECT_EQ(FHooks.Messages.size(), 1u);
    M.SetPageCopyLimit(SIZE_MAX);
    TCaNonUndoableScope scope;
    for (std::size_t i = 2; i < FModel->Items.size(); ++i)
        delete FModel->Items[i];
    FModel->Items.resize(2);
}

TEST_P(UndoRedoFaultTest, FailedProtectionIsReportedAndTheEditIsNotUndoable)
{
    SetNumber(1);
    M.PageArena().SetProtectFunction([](void* start, std::size_t length, int protection) {
        if (protection == PROT_READ) {
            errno = ENOMEM;
            return -1;
        }
        return ::mprotect(start, length, protection);
    });
    ASSERT_EQ(M.BeginTransaction("unprotected", 1), 0);
    M.PageArena().SetProtectFunction(nullptr);
    ASSERT_EQ(FHooks.Messages.size(), 1u);
    EXPECT_EQ(FHooks.Messages[0], std::strerror(ENOMEM));
    FModel->Items[0]->Number = 2;
    EXPECT_EQ(M.CommitTransaction(1), 0);
    EXPECT_FALSE(M.CanUndo(1)) << "the history was cleared";
    EXPECT_EQ(FModel->Items[0]->Number, 2);
}

TEST_P(UndoRedoFaultTest, LostTransactionCannotBeRolledBack)
{
    M.SetPageCopyLimit(1);
    ASSERT_EQ(M.BeginTransaction("lost", 1), 0);
    FModel->Items.push_back(kvld::NewObject<TTestItem>(std::string(5000, 'q')));
    const int destroyed = gDestroyed;
    EXPECT_THROW(M.RollbackTransaction(1), kvld::Exception);
    EXPECT_EQ(gDestroyed, destroyed) << "objects the model still refers to stay";
    EXPECT_EQ(M.GetOpenTransactionSerial(1), 0);
    EXPECT_EQ(FModel->Items.size(), 3u);
    M.SetPageCopyLimit(SIZE_MAX);
    TCaNonUndoableScope scope;
    delete FModel->Items.back();
    FModel->Items.pop_back();
}

using UndoRedoFaultDeathTest = UndoRedoFaultTest;

TEST_P(UndoRedoFaultDeathTest, StrictPagesCatchAWriteBetweenTransactionsWhereItHappens)
{
    M.SetStrictPages(true); // the default of builds with assertions
    SetNumber(1);
    EXPECT_DEATH(FModel->Items[0]->Number = 2, "write to an undo page outside a transaction");
    {
        TCaNonUndoableScope scope;
        FModel->Items[0]->Number = 3; // non-undoable changes write freely
    }
    EXPECT_EQ(FModel->Items[0]->Number, 3);
}

TEST_P(UndoRedoFaultDeathTest, NullWriteInsideATransactionStillKills)
{
    ASSERT_EQ(M.BeginTransaction("crash", 1), 0);
    EXPECT_EXIT(*NullObjectField() = 1, testing::KilledBySignal(SIGSEGV), "");
    EXPECT_EQ(M.CommitTransaction(1), 0);
}

INSTANTIATE_TEST_SUITE_P(Backend, UndoRedoFaultTest, testing::Values(kvld::TPageRecorderKind::WriteFaults),
                         BackendName);
INSTANTIATE_TEST_SUITE_P(Backend, UndoRedoFaultDeathTest, testing::Values(kvld::TPageRecorderKind::WriteFaults),
                         BackendName);

} // namespace
