// Random edit scripts against the undo store, on both page backends: after every
// step the model's text equals the copy of the state the history should have
// brought it to (a stack of texts taken at each commit), and the children the
// items own on the ordinary heap are exactly those of the states the history
// can still reach. The seed is printed on failure; KVLD_UNDO_SEED repeats a run.
#include "BusiModel/Foundation/kvldHeapChild.h"
#include "BusiModel/Foundation/unCaBaseItem.h"
#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "BusiModel/Foundation/unCaUndoRedoObject.h"
#include "Platform/Core/kvldPageMemory.h"
#include "support/UndoBackendFixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace {

// A child on the ordinary heap, numbered once for all states.
class TDiffLeaf : public TCaBaseItem {
    KVLD_CLASS(TDiffLeaf, TCaBaseItem)

public:
    // Serials of the leaves alive at this moment, whether the model or only the history still
    // holds them. Serials are not reused within a test, so a set is enough to tell a leaf freed
    // too early from one kept too long.
    static inline std::set<int> Live;
    int FSerial;
    explicit TDiffLeaf(int Serial) : FSerial(Serial) { Live.insert(Serial); }
    ~TDiffLeaf() override { Live.erase(FSerial); }
};

class TDiffItem : public TCaUndoRedoObject {
    KVLD_CLASS(TDiffItem, TCaUndoRedoObject)
    KVLD_NEED_UNDO_REDO(true)

public:
    int FNumber = 0;
    kvld::PageString FName;
    kvld::PageVector<int> FValues;
    kvld::PageVector<kvld::PageString> FTags;
    // The item lies in the pages but its leaf does not. Restoring page bytes brings back the
    // pointer only, so the leaf must live as long as a reachable state points to it.
    kvld::THeapChild<TDiffLeaf> FLeaf;
};

class TDiffModel : public TCaUndoRedoObject {
    KVLD_CLASS(TDiffModel, TCaUndoRedoObject)
    KVLD_NEED_UNDO_REDO(true)

public:
    kvld::PageVector<TDiffItem*> FItems;
};

// A deep copy of the model as bytes: each number, then each text and list with
// its length first.
std::string Dump(const TDiffModel& Model)
{
    std::string bytes;
    auto put = [&](const void* Data, std::size_t Size) { bytes.append(static_cast<const char*>(Data), Size); };
    // The length in front keeps lists apart that would otherwise give the same bytes, such as the
    // tags "ab", "c" and "a", "bc".
    auto putSize = [&](std::size_t Size) { put(&Size, sizeof Size); };
    putSize(Model.FItems.size());
    for (const auto* item : Model.FItems) {
        put(&item->FNumber, sizeof item->FNumber);
        putSize(item->FName.size());
        put(item->FName.data(), item->FName.size());
        putSize(item->FValues.size());
        put(item->FValues.data(), item->FValues.size() * sizeof(int));
        putSize(item->FTags.size());
        for (const auto& tag : item->FTags) {
            putSize(tag.size());
            put(tag.data(), tag.size());
        }
        // Serials start at 1, so -1 cannot be mistaken for a leaf.
        const int leaf = item->FLeaf ? item->FLeaf->FSerial : -1;
        put(&leaf, sizeof leaf);
    }
    return bytes;
}

std::set<int> Leaves(const TDiffModel& Model)
{
    std::set<int> leaves;
    for (const auto* item : Model.FItems)
        if (item->FLeaf)
            leaves.insert(item->FLeaf->FSerial);
    return leaves;
}

unsigned RunSeed()
{
    // Drawn once per process, so that the seed in the trace is the one the generator of each
    // backend's run started from. A text in the variable that is not a number gives 0.
    static const unsigned kSeed = [] {
        if (const char* text = std::getenv("KVLD_UNDO_SEED"))
            return static_cast<unsigned>(std::strtoul(text, nullptr, 10));
        return std::random_device{}();
    }();
    return kSeed;
}

// The history as the store should keep it: texts of the states before each
// undoable transaction and after each undone one.
struct TState {
    std::string FText;
    std::set<int> FLeaves;
};

struct TOracle {
    // The back of each stack is the state the next undo or redo leads to; the front is the oldest
    // in FUndo and the farthest ahead in FRedo.
    std::deque<TState> FUndo, FRedo;
    TState FCurrent;
    int FLimit = 3;

    // The leaves of every state the history can reach.
    std::set<int> Leaves() const
    {
        std::set<int> leaves = FCurrent.FLeaves;
        for (const auto* stack : {&FUndo, &FRedo})
            for (const TState& state : *stack)
                leaves.insert(state.FLeaves.begin(), state.FLeaves.end());
        return leaves;
    }

    void Committed(TState After)
    {
        // FCurrent is still the state before the transaction, which is what an undo has to bring
        // back. With limit 3, FUndo {s0, s1, s2} and current s3, a commit of s4 leaves {s1, s2,
        // s3}.
        FUndo.push_back(std::move(FCurrent));
        // One state goes per commit, even when a lowered limit leaves more over: with five kept
        // and the limit cut to 2, the commit makes six and leaves five.
        if (static_cast<int>(FUndo.size()) > FLimit)
            FUndo.pop_front();
        FRedo.clear();
        FCurrent = std::move(After);
    }
    void Stepped(bool Undo)
    {
        auto& from = Undo ? FUndo : FRedo;
        auto& to = Undo ? FRedo : FUndo;
        // The source stack must not be empty; Step checks that before it calls. The current state
        // moves over first, as the line after it overwrites FCurrent.
        to.push_back(std::move(FCurrent));
        FCurrent = std::move(from.back());
        from.pop_back();
        // An undo trims the redo stack by at most one state. A redo trims nothing, so the undo
        // stack may stay above a lowered limit until later commits.
        if (Undo && static_cast<int>(to.size()) > FLimit)
            to.pop_front();
    }
};

class UndoRedoDifferentialTest : public kvld::test::UndoBackendTest {
protected:
    TDiffModel* FModel = nullptr;
    std::mt19937 FRandom{RunSeed()};
    TOracle FOracle;
    int FLeafSerial = 0;

    void SetUp() override
    {
        UndoBackendTest::SetUp();
        FM.SetUndoLimit(FOracle.FLimit);
        // Made outside the history, so the empty model is the first state and there is no step to
        // undo. Objects made in this scope go into the pages, which the assertion below checks.
        TCaNonUndoableScope scope;
        FModel = kvld::NewObject<TDiffModel>();
        ASSERT_TRUE(FModel->InPages());
        FOracle.FCurrent = State();
    }
    void TearDown() override
    {
        {
            // The items go before the model, whose list holds the only pointers to them. The inner
            // block ends the scope before the base class tears down the store.
            TCaNonUndoableScope scope;
            for (auto* item : FModel->FItems)
                delete item;
            delete FModel;
        }
        UndoBackendTest::TearDown();
        // Checked after the base class is done, because until then the history may rightly keep
        // leaves alive.
        EXPECT_TRUE(TDiffLeaf::Live.empty());
    }

    TState State() const { return {Dump(*FModel), Leaves(*FModel)}; }

    int Pick(int From, int To) { return std::uniform_int_distribution<int>(From, To)(FRandom); }
    // The model must hold at least one item, since a range from 0 to -1 is not valid for the
    // distribution.
    TDiffItem* AnyItem() { return FModel->FItems[static_cast<std::size_t>(Pick(0, static_cast<int>(FModel->FItems.size()) - 1))]; }

    void Edit()
    {
        // A model of at most 24 objects, so that its text stays short.
        int kind = FModel->FItems.empty() ? 0 : Pick(0, 11);
        // An empty model allows only kind 0, an insertion, so the cases that pick an item find
        // one. A full model turns an insertion into a removal.
        if (kind < 2 && FModel->FItems.size() >= 24)
            kind = 2;
        switch (kind) {
        case 0:
        case 1: {
            auto* item = kvld::NewObject<TDiffItem>();
            item->FNumber = Pick(0, 1000);
            item->FName = std::string(static_cast<std::size_t>(Pick(0, 40)), 'n');
            FModel->FItems.insert(FModel->FItems.begin() + Pick(0, static_cast<int>(FModel->FItems.size())), item);
            break;
        }
        case 2: {
            const auto at = static_cast<std::size_t>(Pick(0, static_cast<int>(FModel->FItems.size()) - 1));
            delete FModel->FItems[at];
            FModel->FItems.erase(FModel->FItems.begin() + static_cast<std::ptrdiff_t>(at));
            break;
        }
        case 3: AnyItem()->FNumber = Pick(-5, 5000); break;
        case 4: AnyItem()->FName = std::string(static_cast<std::size_t>(Pick(0, 300)), static_cast<char>('a' + Pick(0, 25))); break;
        case 5: {
            auto& values = AnyItem()->FValues;
            // Keeps a list at 1,000 values or fewer: at most 600 before the loop and at most 400
            // added by it.
            if (values.size() > 600)
                values.clear();
            for (int n = Pick(1, 400); n > 0; --n)
                values.push_back(Pick(0, 99));
            break;
        }
        case 6: {
            auto& values = AnyItem()->FValues;
            values.resize(static_cast<std::size_t>(Pick(0, static_cast<int>(values.size()))));
            // Half of the time the buffer keeps its capacity, so both a shorter list in its old
            // block and a move to a smaller block occur.
            if (Pick(0, 1))
                values.shrink_to_fit();
            break;
        }
        case 7:
            if (AnyItem()->FTags.size() > 8)
                AnyItem()->FTags.clear();
            AnyItem()->FTags.emplace_back(std::string(static_cast<std::size_t>(Pick(0, 60)), 't')); break;
        case 8: {
            auto& tags = AnyItem()->FTags;
            if (!tags.empty())
                tags.erase(tags.begin() + Pick(0, static_cast<int>(tags.size()) - 1));
            break;
        }
        // A leaf that is replaced leaves the item at once but must outlive it while an undo can
        // bring the old state back.
        case 10: AnyItem()->FLeaf.reset(kvld::MakeObject<TDiffLeaf>(++FLeafSerial)); break;
        case 11: AnyItem()->FLeaf.reset(); break;
        // Kind 9 comes here. Swapping the ends changes the order of the list and no item.
        default:
            if (FModel->FItems.size() > 1)
                std::swap(FModel->FItems.front(), FModel->FItems.back());
            break;
        }
    }
    void Edits()
    {
        for (int n = Pick(1, 4); n > 0; --n)
            Edit();
    }

    void Step()
    {
        // Of 100 draws on average 40 commit, 10 roll back, 22 undo, 18 redo, 4 change the model
        // outside the history, 3 set a new limit and 3 clear the history.
        const int kind = Pick(0, 99);
        if (kind < 40) {
            ASSERT_EQ(FM.BeginTransaction("edit", 1), kvld::kUndoDone);
            Edits();
            ASSERT_EQ(FM.CommitTransaction(1), kvld::kUndoDone);
            FOracle.Committed(State());
        } else if (kind < 50) {
            ASSERT_EQ(FM.BeginTransaction("cancelled", 1), kvld::kUndoDone);
            Edits();
            // The copy is not touched: after a rollback the checks below must find the state from
            // before the transaction.
            ASSERT_EQ(FM.RollbackTransaction(1), kvld::kUndoDone);
        } else if (kind < 90) {
            const bool undo = kind < 72;
            // Read before the call, as it decides which answer is expected and whether the copy
            // takes a step at all.
            const bool empty = (undo ? FOracle.FUndo : FOracle.FRedo).empty();
            ASSERT_EQ(undo ? FM.Undo(1) : FM.Redo(1), empty ? kvld::kUndoStackEmpty : kvld::kUndoDone);
            if (!empty)
                FOracle.Stepped(undo);
        } else if (kind < 94) {
            {
                TCaNonUndoableScope scope;
                Edits();
            }
            // A change outside the history ends both stacks, and the model as it is now becomes
            // the only state. The limit stays.
            FOracle = {{}, {}, State(), FOracle.FLimit};
        } else if (kind < 97) {
            // Trimming past a lower limit, one transaction per commit.
            FOracle.FLimit = Pick(1, 5);
            FM.SetUndoLimit(FOracle.FLimit);
        } else {
            // Clearing forgets the way back but not the model, so FCurrent stays as it is.
            FM.ClearHistory();
            FOracle.FUndo.clear();
            FOracle.FRedo.clear();
        }
        ASSERT_EQ(Dump(*FModel), FOracle.FCurrent.FText);
        // Equality catches both faults: a leaf freed while a state still needs it, and one kept
        // after its last state has left the history.
        ASSERT_EQ(TDiffLeaf::Live, FOracle.Leaves());
        ASSERT_EQ(FM.CanUndo(1), !FOracle.FUndo.empty());
        ASSERT_EQ(FM.CanRedo(1), !FOracle.FRedo.empty());
    }
};

} // namespace

KVLD_DEFINE_CLASS(TDiffLeaf, TCaBaseItem, nullptr, {})
KVLD_DEFINE_CLASS(TDiffItem, TCaUndoRedoObject, nullptr, {})
KVLD_DEFINE_CLASS(TDiffModel, TCaUndoRedoObject, nullptr, {})

// 6,000 steps on each backend.
TEST_P(UndoRedoDifferentialTest, RandomScriptsMatchTheCopiesOfEveryState)
{
    SCOPED_TRACE("seed " + std::to_string(RunSeed()) + " (KVLD_UNDO_SEED repeats it)");
    FM.RegisterTrackedClass(TDiffItem::StaticClassInfo());
    for (int step = 0; step < 6000; ++step) {
        Step();
        // A fatal assertion leaves only Step. Going on would compare a model and a copy that have
        // already parted, so the loop ends at the first failing step.
        if (HasFatalFailure()) {
            ADD_FAILURE() << "at step " << step;
            return;
        }
    }
}

KVLD_INSTANTIATE_FOR_UNDO_BACKENDS(UndoRedoDifferentialTest);
