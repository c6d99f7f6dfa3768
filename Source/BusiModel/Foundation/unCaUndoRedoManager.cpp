#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "BusiModel/Foundation/kvldThreadCaches.h"

#include "BusiModel/Foundation/kvldFoundationState.h"
#include "BusiModel/Foundation/kvldUndoSpaceHeap.h"
#include "BusiModel/Foundation/unCaUndoRedoObject.h"
#include "BusiModel/Foundation/kvldReadCache.h"
#include "BusiModel/Foundation/kvldViewData.h"
#include "BusiModel/Foundation/kvldViewMark.h"
#include "Platform/Core/PageMemory/kvldPageArena.h"
#include "Platform/Core/PageMemory/kvldPageDelta.h"
#include "Platform/Core/PageMemory/kvldPageRecorder.h"
#include "Platform/Core/PageMemory/kvldWriteFault.h"
#include "Platform/Core/kvldContextCore.h"
#include "Platform/Core/kvldErrors.h"
#include "Platform/Core/kvldPageMemory.h"

#include <utility>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <new>
#include <span>
#include <unordered_map>

namespace {

using kvld::kPageSize;
using kvld::TUndoCode;

constexpr std::size_t kMaxCaptions = 20;

const char* const kLostMessage = "本次操作的撤销记录不完整，无法撤销，撤销历史已清除。";
const char* const kApplyFailed = "virtual protect failed in apply delta";

kvld::TPageRecorderKind BackendFromEnvironment()
{
    const char* value = std::getenv("KVLD_UNDO_PAGES");
    return value && std::strcmp(value, "snapshot") == 0 ? kvld::TPageRecorderKind::Snapshots
                                                        : kvld::TPageRecorderKind::WriteFaults;
}

#ifdef NDEBUG
constexpr bool kStrictByDefault = false;
#else
constexpr bool kStrictByDefault = true;
#endif

template <class TSpaces> bool AnySpaceOpen(const TSpaces& Spaces)
{
    return std::any_of(Spaces.begin(), Spaces.end(), [](const auto& S) { return S.second->FOpen; });
}

} // namespace

// The encoded deltas of one transaction, one after another, in memory from the
// store's delta resource. Bytes are copied whole (a pmr vector would construct
// them one by one).
class TDeltaData {
public:
    explicit TDeltaData(std::pmr::memory_resource* Memory) : FMemory(Memory) {}
    ~TDeltaData() { clear(); }
    TDeltaData(const TDeltaData&) = delete;
    TDeltaData& operator=(const TDeltaData&) = delete;

    // Room for Length more bytes at the end, where the caller writes them
    // before Added: a delta is encoded in place instead of being copied in.
    unsigned char* Reserve(std::size_t Length)
    {
        if (FSize + Length > FCapacity) {
            const std::size_t capacity = std::max({FCapacity * 2, FSize + Length, std::size_t{4096}});
            auto* grown = static_cast<unsigned char*>(FMemory->allocate(capacity, 1));
            if (FSize)
                std::memcpy(grown, FData, FSize);
            if (FData)
                FMemory->deallocate(FData, FCapacity, 1);
            FData = grown;
            FCapacity = capacity;
        }
        return FData + FSize;
    }
    void Added(std::size_t Length) noexcept { FSize += Length; }
    void clear() noexcept
    {
        if (FData)
            FMemory->deallocate(FData, FCapacity, 1);
        FData = nullptr;
        FSize = FCapacity = 0;
    }
    const unsigned char* data() const noexcept { return FData; }
    std::size_t size() const noexcept { return FSize; }

private:
    std::pmr::memory_resource* FMemory;
    unsigned char* FData = nullptr;
    std::size_t FSize = 0;
    std::size_t FCapacity = 0;
};

// One written page: where its encoded delta lies in the transaction's data, and
// the digests of the page before and after the edit.
struct TPageDelta {
    char* FPage;
    std::uint64_t FBefore;
    std::uint64_t FAfter;
    std::uint32_t FOffset;
    std::uint32_t FLength;
};

// An object created while its transaction recorded; Object is null until the
// constructor has finished and again once the object is freed.
struct TCreatedObject {
    void* FMemory;
    TCaUndoRedoObject* FObject;
};

struct TCaUndoRedoManager::TTransaction {
    explicit TTransaction(std::pmr::memory_resource* Memory) : FData(Memory) {}

    int FSerial = 0;
    std::string FCaption;
    std::string FScope;
    std::vector<TPageDelta> FPages;
    TDeltaData FData;
    // Some writes went unrecorded: neither undoable nor revertible.
    bool FLost = false;
    std::vector<TCreatedObject> FCreated;
    std::unordered_map<void*, std::size_t> FCreatedIndex;
    // Blocks the edit freed: allocated still, dead once the edit is applied.
    std::vector<void*> FFreed;
    // Blocks of older transactions freed at this one's commit: allocated again
    // (and dead) once this one is undone.
    std::vector<void*> FFlushed;
    // Regions the heap took and large regions it would have given back meanwhile.
    kvld::TRegionLog FRegions;
    // Values of objects outside the pages, in the order kept, and while the
    // transaction is open the kinds kept per object.
    struct TUnpaged {
        const void* FObject;
        std::unique_ptr<kvld::TUnpagedValue> FValue;
        const void* FAlso = nullptr;
    };
    std::vector<TUnpaged> FUnpaged;
    std::unordered_map<const void*, std::uint32_t> FUnpagedKinds;

    std::span<const unsigned char> DeltaOf(const TPageDelta& Delta) const
    {
        return {FData.data() + Delta.FOffset, Delta.FLength};
    }
};

struct TCaUndoRedoManager::TSpace {
    std::uint32_t FNumber = 0;
    bool FOpen = false;
    // The newest transaction at the back.
    std::deque<std::unique_ptr<TTransaction>> FUndoStack;
    std::deque<std::unique_ptr<TTransaction>> FRedoStack;
};

// The page heap as the memory resource of the page containers.
class TCaUndoRedoManager::TPageResource final : public kvld::TPageHeapResource {
public:
    explicit TPageResource(TCaUndoRedoManager& Manager)
        : TPageHeapResource(Manager.FArena->RangeStart(), Manager.FArena->RangeSize()),
          FManager(Manager),
          FArena(*Manager.FArena)
    {
    }
    bool Contains(std::uintptr_t Address) const noexcept override
    {
        return FArena.IsRegistered(reinterpret_cast<const void*>(Address));
    }

private:
    void* do_allocate(std::size_t Bytes, std::size_t Alignment) override
    {
        if (Alignment > 16)
            throw std::bad_alloc();
        void* block = FManager.AllocInSpace(Bytes ? Bytes : 1, 1);
        if (!block)
            throw std::bad_alloc();
        return block;
    }
    void do_deallocate(void* Block, std::size_t, std::size_t) override { FManager.FreeInSpace(Block, 1); }
    bool do_is_equal(const std::pmr::memory_resource& Other) const noexcept override { return this == &Other; }

    TCaUndoRedoManager& FManager;
    kvld::TPageArena& FArena;
};

// The one store lives in the application context, which frees it after every
// model object.
TCaUndoRedoManager& TCaUndoRedoManager::GetInstance() { return *kvld::FoundationState().FUndoStore; }

namespace {

// A worker's own table while its TReadCachesOfThisThread lasts; read by every
// read cache, at a fixed offset from the thread pointer (the library is
// linked, never loaded later).
[[gnu::tls_model("initial-exec")]] thread_local kvld::TReadCacheTable* tThreadReadCaches = nullptr;

} // namespace

kvld::TReadCacheTable& kvld::ReadCacheTable() noexcept
{
    return tThreadReadCaches ? *tThreadReadCaches : TCaUndoRedoManager::GetInstance().ReadCaches();
}

kvld::TReadCacheTable* kvld::UseThreadReadCaches(TReadCacheTable* Table) noexcept
{
    return std::exchange(tThreadReadCaches, Table);
}

TCaUndoRedoManager::TCaUndoRedoManager()
    : FStrict(kStrictByDefault),
      FArena(std::make_unique<kvld::TPageArena>()),
      FHeap(std::make_unique<kvld::TUndoSpaceHeap>(*FArena)),
      FResource(std::make_unique<TPageResource>(*this)),
      FCopyLimit(SIZE_MAX),
      FDeltaMemory(std::pmr::new_delete_resource()),
      FReadCaches(std::make_unique<kvld::TReadCacheTable>())
{
    // The start-up routine installed the write-fault handler before this.
    FRecorder = kvld::MakePageRecorder(BackendFromEnvironment(), *FArena);
    FRecorder->SetStrict(FStrict);
    kvld::InstallPageHeap(FResource.get());
    ResetDefaultSpace();
}

TCaUndoRedoManager::~TCaUndoRedoManager()
{
    // The model is gone: what only the history still held goes with it.
    for (auto& [number, space] : FSpaces) {
        for (auto& transaction : space->FUndoStack)
            FHeapChildren.DropApplied(transaction->FSerial);
        for (auto& transaction : space->FRedoStack)
            FHeapChildren.DropUndone(transaction->FSerial);
    }
    kvld::InstallPageHeap(nullptr);
}

// Spaces --------------------------------------------------------------------------

void TCaUndoRedoManager::ResetDefaultSpace()
{
    FSpaceCounter = 0;
    FTransactionCounter = 0;
    // Non-undoable mode ends with the history. Recording goes on only for a
    // transaction still open: left on without one, new model objects would be
    // placed in pages that no transaction records.
    FNonUndoable = false;
    FRecording = AnySpaceOpen(FSpaces);
    if (!FSpaces.count(1)) {
        auto space = std::make_unique<TSpace>();
        space->FNumber = ++FSpaceCounter;
        FSpaces.emplace(space->FNumber, std::move(space));
    }
    FCurrentSpace = 1;
}

TCaUndoRedoManager::TSpace* TCaUndoRedoManager::FindSpace(std::uint32_t Space) const
{
    auto it = FSpaces.find(Space);
    return it == FSpaces.end() ? nullptr : it->second.get();
}

TCaUndoRedoManager::TTransaction* TCaUndoRedoManager::OpenTransaction() const
{
    auto* space = FindSpace(FCurrentSpace);
    if (!space || !space->FOpen || space->FUndoStack.empty())
        return nullptr;
    return space->FUndoStack.back().get();
}

void TCaUndoRedoManager::CloseSpace(TSpace& Space)
{
    Space.FOpen = false;
    FRecording = false;
    FHeap->SetRegionLog(nullptr);
    ProtectPages();
    // Regions of transactions that left the history meanwhile: no page image
    // refers to them any more.
    for (void* region : FReleaseRegions)
        FArena->ReleaseRegion(region);
    FReleaseRegions.clear();
}

bool TCaUndoRedoManager::HistoryEmpty() const
{
    return std::all_of(FSpaces.begin(), FSpaces.end(), [](const auto& S) {
        return !S.second->FOpen && S.second->FUndoStack.empty() && S.second->FRedoStack.empty();
    });
}

bool TCaUndoRedoManager::PagesGuarded() const { return FStrict && !FRecording && !FNonUndoable && !FClearing; }

void TCaUndoRedoManager::Restored()
{
    ++FRestoreSerial;
    FReadCaches->Clear();
    kvld::ForgetViewMarks();
    kvld::ForgetViewData();
}

void TCaUndoRedoManager::ClearAll()
{
    FClearing = true;
    try {
        const bool anyOpen = AnySpaceOpen(FSpaces);
        if (!anyOpen) {
            ProtectPages();
            for (auto& [number, space] : FSpaces) {
                for (auto& transaction : space->FUndoStack)
                    DropApplied(*transaction);
                for (auto& transaction : space->FRedoStack)
                    DropUndone(*transaction);
            }
            FSpaces.clear();
            FCaptions.clear();
            FUnpagedObjects.clear();
    FUnpagedChildren.clear();
            FreePendingWithoutHistory();
            for (void* region : FReleaseRegions)
                FArena->ReleaseRegion(region);
            FReleaseRegions.clear();
        }
    } catch (...) {
    }
    FClearing = false;
    ResetDefaultSpace();
    ProtectPages();
}

// Transactions ----------------------------------------------------------------

TUndoCode TCaUndoRedoManager::BeginTransaction(std::string_view Caption, std::uint32_t Number)
{
    if (FNonUndoable)
        return kvld::kUndoDone;
    if (FSpaceCounter == 0 && FSpaces.empty())
        ResetDefaultSpace();
    auto* space = FindSpace(Number);
    if (!space)
        return kvld::kUndoNoSpace;
    if (space->FOpen)
        return kvld::kUndoSpaceOpen;
    FCurrentSpace = Number;
    auto transaction = std::make_unique<TTransaction>(FDeltaMemory);
    transaction->FSerial = ++FTransactionCounter;
    transaction->FCaption = Caption;
    transaction->FScope = FHooks->TransactionScope();
    // While suspended nothing is recorded: the edit cannot be undone.
    transaction->FLost = FSuspended;
    space->FUndoStack.push_back(std::move(transaction));
    FRecording = true;
    space->FOpen = true;
    FHeap->SetRegionLog(&space->FUndoStack.back()->FRegions);
    if (!FSuspended)
        FRecorder->Start();
    ProtectPages();
    return kvld::kUndoDone;
}

void TCaUndoRedoManager::StoreDelta(TTransaction& Transaction, char* Page, const char* Before)
{
    // Room first, so that the record cannot fail once its bytes are in; the
    // records' room grows by doubling, as one more each time would move every
    // record kept so far at every page.
    auto& data = Transaction.FData;
    auto& pages = Transaction.FPages;
    unsigned char* encoded = data.Reserve(kvld::kMaxPageDelta);
    if (pages.size() == pages.capacity())
        pages.reserve(std::max<std::size_t>(64, 2 * pages.size()));
    kvld::TPageDigests digests;
    const std::size_t length = kvld::EncodePageDelta(Before, Page, encoded, &digests);
    if (length == 0)
        return; // written with what was there
    const auto offset = static_cast<std::uint32_t>(data.size());
    data.Added(length);
    pages.push_back(
        {Page, digests.FBefore, digests.FAfter, offset, static_cast<std::uint32_t>(length)});
}

// The space whose open transaction is to be ended, or null with the code that
// answers why not.
TCaUndoRedoManager::TSpace* TCaUndoRedoManager::SpaceToEnd(std::uint32_t Number, TUndoCode& Code) const
{
    auto* space = FindSpace(Number);
    Code = FSuspended           ? kvld::kUndoSuspended
           : !space             ? kvld::kUndoNoSpace
           : !space->FOpen       ? kvld::kUndoSpaceClosed
           : space->FUndoStack.empty() ? kvld::kUndoStackEmpty
                                      : kvld::kUndoDone;
    return Code ? nullptr : space;
}

void TCaUndoRedoManager::FreePending(TTransaction& Into)
{
    // Inside the recording: the frees are part of this transaction's pages, and
    // undoing it makes the blocks allocated (and dead) again.
    Into.FFlushed.reserve(Into.FFlushed.size() + FPendingFree.size());
    while (!FPendingFree.empty()) {
        void* block = FPendingFree.back();
        FPendingFree.pop_back();
        Into.FFlushed.push_back(block);
        FHeap->Free(block);
    }
}

namespace {
// One step over the limit leaves the undo stack, the oldest, with what it kept.
template <class TStack, class TDrop> void TrimOneStep(TStack& Stack, int Limit, TDrop Drop)
{
    if (static_cast<int>(Stack.size()) > Limit && Stack.size() > 1) {
        Drop(*Stack.front());
        Stack.pop_front();
    }
}
} // namespace

TUndoCode TCaUndoRedoManager::CommitTransaction(std::uint32_t Number)
{
    TUndoCode code;
    auto* space = SpaceToEnd(Number, code);
    if (!space)
        return code;
    auto& stack = space->FUndoStack;
    auto& transaction = *stack.back();
    bool lost = transaction.FLost || FRecorder->Lost();
    try {
        // TrimUndoStack (one per commit), before the deltas are stored: what the
        // trimmed transaction kept goes back inside this recording.
        TrimOneStep(stack, FUndoLimit, [this](TTransaction& Oldest) { DropApplied(Oldest); });
        if (!lost)
            FreePending(transaction);
    } catch (...) {
        lost = true;
    }
    try {
        FRecorder->Finish([&](char* Page, const char* Before) {
            if (!lost)
                StoreDelta(transaction, Page, Before);
        });
    } catch (...) {
        lost = true; // the recorder is clean again; the deltas are incomplete
    }
    EndCommit(*space, transaction, lost, Number);
    return kvld::kUndoDone;
}

void TCaUndoRedoManager::EndCommit(TSpace& Space, TTransaction& Transaction, bool Lost, std::uint32_t Number)
{
    auto& stack = Space.FUndoStack;
    if (Lost) {
        Transaction.FPages.clear();
        Transaction.FData.clear();
        Transaction.FLost = true;
    }
    Transaction.FCreated.clear();
    Transaction.FCreatedIndex.clear();
    if (Lost)
        Transaction.FUnpaged.clear();
    Transaction.FUnpagedKinds.clear();
    CloseSpace(Space);
    DiscardRedo(Number);
    // An undo limit of 0 keeps not even this one.
    if (FUndoLimit <= 0 && !stack.empty()) {
        DropApplied(*stack.front());
        stack.pop_front();
    }
    if (Lost) {
        // Older deltas lead to states the model no longer passes through.
        DiscardUndo(Number);
        FHooks->ShowMessage(kLostMessage);
    }
    FreePendingWithoutHistory();
}

TUndoCode TCaUndoRedoManager::CommitTransactionIfChanged(std::uint32_t Number)
{
    TUndoCode code;
    auto* space = SpaceToEnd(Number, code);
    if (!space)
        return code;
    auto& stack = space->FUndoStack;
    auto& transaction = *stack.back();
    // What was made, freed or handed over is a change whatever the pages say.
    if (transaction.FLost || FRecorder->Lost() || !transaction.FCreated.empty() || !transaction.FFreed.empty() ||
        !transaction.FRegions.FCommitted.empty() || !transaction.FRegions.FReleased.empty() ||
        FHeapChildren.Holds(transaction.FSerial) ||
        std::any_of(transaction.FUnpaged.begin(), transaction.FUnpaged.end(),
                    [](const auto& Kept) { return Kept.FValue->Differs(); }))
        return CommitTransaction(Number);
    bool lost = false;
    try {
        FRecorder->Finish([&](char* Page, const char* Before) { StoreDelta(transaction, Page, Before); });
    } catch (...) {
        lost = true;
    }
    if (!lost && transaction.FPages.empty()) {
        stack.pop_back();
        CloseSpace(*space);
        FreePendingWithoutHistory();
        return kvld::kUndoDone;
    }
    // A change: a step like any other. Its recording is over: what the
    // trimmed step kept waits for the next recording.
    TrimOneStep(stack, FUndoLimit, [this](TTransaction& Oldest) { DropApplied(Oldest); });
    EndCommit(*space, transaction, lost, Number);
    return kvld::kUndoDone;
}

void TCaUndoRedoManager::DestroyCreated(TTransaction& Transaction)
{
    // Oldest first; owners come before what they created, and whatever an owner
    // frees is forgotten on the way, so each object is destroyed once.
    for (std::size_t i = 0; i < Transaction.FCreated.size(); ++i) {
        const auto entry = Transaction.FCreated[i];
        if (!entry.FObject)
            continue;
        Transaction.FCreated[i].FObject = nullptr;
        Transaction.FCreatedIndex.erase(entry.FMemory);
        try {
            delete entry.FObject;
        } catch (...) {
        }
    }
    Transaction.FCreated.clear();
    Transaction.FCreatedIndex.clear();
}

TUndoCode TCaUndoRedoManager::RollbackTransaction(std::uint32_t Number)
{
    TUndoCode code;
    auto* space = SpaceToEnd(Number, code);
    if (!space)
        return code;
    auto& transaction = *space->FUndoStack.back();
    auto abandon = [&] {
        // The edit stays as it is: restoring only what was recorded would leave a
        // model that never existed, and its new objects may still be referred to.
        FRecorder->Finish([](char*, const char*) {});
        DropApplied(transaction);
        space->FUndoStack.pop_back();
        CloseSpace(*space);
        DiscardRedo(Number);
        DiscardUndo(Number);
        throw kvld::Exception("undo pages lost in cancel backup");
    };
    if (transaction.FLost || FRecorder->Lost())
        abandon();
    // Pages written back like an undo's: what lives outside them follows.
    const std::string scope = transaction.FScope;
    FHooks->PrepareUndoRedo(scope);
    DestroyCreated(transaction);
    if (FRecorder->Lost())
        abandon();
    Restored();
    FRecorder->Finish([](char* Page, const char* Before) { std::memcpy(Page, Before, kPageSize); });
    SwapUnpaged(transaction, true);
    // The children the edit gave to page objects are gone with it.
    FHeapChildren.DropUndone(transaction.FSerial);
    // The restored heap knows nothing of the regions taken meanwhile.
    auto committed = std::move(transaction.FRegions.FCommitted);
    space->FUndoStack.pop_back();
    CloseSpace(*space);
    for (void* region : committed)
        FArena->ReleaseRegion(region);
    FHooks->RefreshAfterUndoRedo(scope);
    return kvld::kUndoDone;
}

// Values outside the pages ---------------------------------------------------

void kvld::ForgetUnpagedValues(const void* Object) noexcept
{
    if (!CurrentContextCore())
        return;
    try {
        if (const auto& store = FoundationState().FUndoStore)
            store->ForgetUnpaged(Object);
    } catch (...) {
        // The context is being taken down without its foundation: no history.
    }
}

bool TCaUndoRedoManager::WantsUnpaged(const void* Object, unsigned Kind) const
{
    const TTransaction* transaction = IsRecording() ? OpenTransaction() : nullptr;
    if (!transaction || transaction->FLost || Kind >= 32)
        return false;
    const auto kinds = transaction->FUnpagedKinds.find(Object);
    return kinds == transaction->FUnpagedKinds.end() || (kinds->second & (1u << Kind)) == 0;
}

void TCaUndoRedoManager::KeepUnpaged(const void* Object, unsigned Kind, std::unique_ptr<kvld::TUnpagedValue> Value,
                                     const void* Also)
{
    TTransaction* transaction = OpenTransaction();
    if (!transaction || !Value || !WantsUnpaged(Object, Kind))
        return;
    FUnpagedObjects.insert(Object);
    if (Also)
        FUnpagedObjects.insert(Also);
    transaction->FUnpaged.push_back({Object, std::move(Value), Also});
    transaction->FUnpagedKinds[Object] |= 1u << Kind;
}

void TCaUndoRedoManager::AdoptUnpagedChild(const void* Key, TCaUndoRedoObject* Child,
                                           kvld::THeapChildFree Free) noexcept
{
    if (!Child || Child->InPages())
        return;
    auto* transaction = FRecording && !FNonUndoable ? OpenTransaction() : nullptr;
    if (!transaction || transaction->FLost)
        return;
    try {
        FUnpagedObjects.insert(Key);
        FUnpagedChildren[Key] = Child;
        FHeapChildren.Adopted(transaction->FSerial, Child, Free);
    } catch (...) {
        transaction->FLost = true; // the history could not free it
    }
}

bool TCaUndoRedoManager::ReleaseUnpagedChild(const void* Key, TCaUndoRedoObject* Child,
                                             kvld::THeapChildFree Free) noexcept
{
    if (!Child || Child->InPages())
        return false;
    auto* transaction = FRecording && !FNonUndoable && !FClearing ? OpenTransaction() : nullptr;
    if (!transaction || transaction->FLost)
        return false;
    try {
        FUnpagedObjects.insert(Key);
        FUnpagedChildren[Key] = Child;
        if (FHeapChildren.Released(transaction->FSerial, Child, Free))
            return true;
    } catch (...) {
        transaction->FLost = true; // freed now: the delete cannot be undone
    }
    FUnpagedChildren.erase(Key);
    return false;
}

void TCaUndoRedoManager::ForgetUnpaged(const void* Object) noexcept
{
    if (FUnpagedObjects.empty() || FUnpagedObjects.erase(Object) == 0)
        return;
    if (const auto child = FUnpagedChildren.find(Object); child != FUnpagedChildren.end()) {
        FHeapChildren.Forget(child->second);
        FUnpagedChildren.erase(child);
    }
    // The values that name Object as their second object go too; a child
    // that such a value held out of Object, which is gone, goes with its step.
    std::vector<const void*> orphans;
    auto forget = [&](auto& Stack) {
        for (auto& transaction : Stack) {
            std::erase_if(transaction->FUnpaged, [&](const auto& Kept) {
                if (Kept.FObject == Object)
                    return true;
                if (Kept.FAlso != Object)
                    return false;
                try {
                    orphans.push_back(Kept.FObject);
                } catch (...) {
                    // The child then stays with the history until it ends.
                }
                return true;
            });
            transaction->FUnpagedKinds.erase(Object);
        }
    };
    for (auto& [number, space] : FSpaces) {
        forget(space->FUndoStack);
        forget(space->FRedoStack);
    }
    for (const void* orphan : orphans)
        if (const auto child = FUnpagedChildren.find(orphan); child != FUnpagedChildren.end())
            FHeapChildren.Orphaned(child->second);
}

// Undo swaps the newest value first, Redo the oldest, the reverse of each other.
void TCaUndoRedoManager::SwapUnpaged(TTransaction& Transaction, bool Undo) noexcept
{
    auto swap = [](TTransaction::TUnpaged& Kept) {
        try {
            Kept.FValue->Swap();
        } catch (...) {
            // Out of memory while copying a text: that value stays as it is.
        }
    };
    if (Undo)
        std::for_each(Transaction.FUnpaged.rbegin(), Transaction.FUnpaged.rend(), swap);
    else
        std::for_each(Transaction.FUnpaged.begin(), Transaction.FUnpaged.end(), swap);
}

bool TCaUndoRedoManager::CheckDeltas(const TTransaction& Transaction, bool IsUndo) const
{
    return std::all_of(Transaction.FPages.begin(), Transaction.FPages.end(), [&](const TPageDelta& Delta) {
        return FArena->IsRegistered(Delta.FPage) && kvld::CheckPageDelta(Transaction.DeltaOf(Delta)) &&
               kvld::PageDigest(Delta.FPage) == (IsUndo ? Delta.FAfter : Delta.FBefore);
    });
}

void TCaUndoRedoManager::ApplyDeltas(const TTransaction& Transaction)
{
    for (const auto& delta : Transaction.FPages)
        kvld::ApplyPageDelta(Transaction.DeltaOf(delta), delta.FPage);
}

namespace {
// InUndoRedo is set while a transaction is applied, also when it fails.
struct TInUndoRedo {
    bool& FFlag;
    explicit TInUndoRedo(bool& Flag) : FFlag(Flag) { FFlag = true; }
    ~TInUndoRedo() { FFlag = false; }
};
} // namespace

// Undo takes from the undo stack, Redo from the redo stack; the same deltas serve
// both. Only the redo stack is trimmed.
TUndoCode TCaUndoRedoManager::Step(std::uint32_t Number, bool Undo)
{
    auto* space = FindSpace(Number);
    if (!space)
        return kvld::kUndoNoSpace;
    if (space->FOpen)
        return kvld::kUndoSpaceOpen;
    auto& from = Undo ? space->FUndoStack : space->FRedoStack;
    auto& to = Undo ? space->FRedoStack : space->FUndoStack;
    if (from.empty())
        return kvld::kUndoStackEmpty;
    TInUndoRedo guard(FInUndoRedo);
    auto fail = [&] {
        ClearHistory();
        throw kvld::Exception(kApplyFailed);
    };
    // Every page and every delta first: a failure leaves the model untouched.
    if (!CheckDeltas(*from.back(), Undo))
        fail();
    const std::string scope = from.back()->FScope;
    FHooks->PrepareUndoRedo(scope);
    const bool guarded = PagesGuarded();
    if (guarded && !FRecorder->Protect(false).empty()) {
        ProtectPages();
        fail();
    }
    Restored();
    ApplyDeltas(*from.back());
    if (guarded)
        ProtectPages();
    SwapUnpaged(*from.back(), Undo);
    to.push_back(std::move(from.back()));
    from.pop_back();
    if (Undo && static_cast<int>(to.size()) > FUndoLimit) {
        DropUndone(*to.front());
        to.pop_front();
    }
    FHooks->RefreshAfterUndoRedo(scope);
    return kvld::kUndoDone;
}

TUndoCode TCaUndoRedoManager::Undo(std::uint32_t Number) { return Step(Number, true); }

TUndoCode TCaUndoRedoManager::Redo(std::uint32_t Number) { return Step(Number, false); }

bool TCaUndoRedoManager::CanStep(std::uint32_t Number, bool Undo) const
{
    auto* space = FindSpace(Number);
    if (FSuspended || !space)
        return false;
    const auto& stack = Undo ? space->FUndoStack : space->FRedoStack;
    return stack.size() > 1 || (stack.size() == 1 && !space->FOpen);
}

bool TCaUndoRedoManager::CanUndo(std::uint32_t Number) const { return CanStep(Number, true); }

bool TCaUndoRedoManager::CanRedo(std::uint32_t Number) const { return CanStep(Number, false); }

void TCaUndoRedoManager::DropApplied(TTransaction& Transaction)
{
    FHeapChildren.DropApplied(Transaction.FSerial);
    FPendingFree.insert(FPendingFree.end(), Transaction.FFreed.begin(), Transaction.FFreed.end());
    Transaction.FFreed.clear();
    FReleaseRegions.insert(FReleaseRegions.end(), Transaction.FRegions.FReleased.begin(),
                           Transaction.FRegions.FReleased.end());
    Transaction.FRegions.FReleased.clear();
}

void TCaUndoRedoManager::DropUndone(TTransaction& Transaction)
{
    FHeapChildren.DropUndone(Transaction.FSerial);
    FPendingFree.insert(FPendingFree.end(), Transaction.FFlushed.begin(), Transaction.FFlushed.end());
    Transaction.FFlushed.clear();
    // Taken by the undone edit: the model as it is now never used them.
    for (void* region : Transaction.FRegions.FCommitted)
        FArena->ReleaseRegion(region);
    Transaction.FRegions.FCommitted.clear();
}

void TCaUndoRedoManager::FreePendingWithoutHistory()
{
    if (!HistoryEmpty())
        return;
    FUnpagedObjects.clear();
    FUnpagedChildren.clear();
    if (!FPendingFree.empty()) {
        const bool guarded = PagesGuarded();
        if (guarded)
            FRecorder->Protect(false);
        try {
            for (void* block : FPendingFree)
                FHeap->Free(block);
        } catch (...) {
        }
        FPendingFree.clear();
        if (guarded)
            ProtectPages();
    }
    const bool open = AnySpaceOpen(FSpaces);
    if (!open) {
        for (void* region : FReleaseRegions)
            FArena->ReleaseRegion(region);
        FReleaseRegions.clear();
    }
}

// Discarded transactions are freed at once: nothing can apply their deltas any more.
TUndoCode TCaUndoRedoManager::Discard(std::uint32_t Number, bool Undo)
{
    auto* space = FindSpace(Number);
    if (!space)
        return kvld::kUndoNoSpace;
    if (space->FOpen)
        return kvld::kUndoSpaceOpen;
    auto& stack = Undo ? space->FUndoStack : space->FRedoStack;
    for (auto& transaction : stack)
        Undo ? DropApplied(*transaction) : DropUndone(*transaction);
    stack.clear();
    FreePendingWithoutHistory();
    return kvld::kUndoDone;
}

TUndoCode TCaUndoRedoManager::DiscardRedo(std::uint32_t Number) { return Discard(Number, false); }

TUndoCode TCaUndoRedoManager::DiscardUndo(std::uint32_t Number) { return Discard(Number, true); }

TUndoCode TCaUndoRedoManager::ClearHistory()
{
    DiscardRedo(1);
    return DiscardUndo(1);
}

const std::vector<std::string>* TCaUndoRedoManager::Captions(std::uint32_t Number, bool Undo)
{
    auto* space = FindSpace(Number);
    if (!space)
        throw kvld::EListError("Item not found");
    const auto& stack = Undo ? space->FUndoStack : space->FRedoStack;
    if (space->FOpen || stack.empty())
        return nullptr;
    FCaptions.clear();
    for (auto it = stack.rbegin(); it != stack.rend() && FCaptions.size() < kMaxCaptions; ++it)
        FCaptions.push_back((*it)->FCaption);
    return &FCaptions;
}

const std::vector<std::string>* TCaUndoRedoManager::GetUndoCaptions(std::uint32_t Space) { return Captions(Space, true); }

const std::vector<std::string>* TCaUndoRedoManager::GetRedoCaptions(std::uint32_t Space) { return Captions(Space, false); }

void TCaUndoRedoManager::SetTransactionScope(std::string_view Scope)
{
    auto* space = FindSpace(FCurrentSpace);
    if (space && !space->FUndoStack.empty())
        space->FUndoStack.back()->FScope = Scope;
}

int TCaUndoRedoManager::GetLastTransactionSerial(std::uint32_t Number) const
{
    auto* space = FindSpace(Number);
    return space && !space->FUndoStack.empty() ? space->FUndoStack.back()->FSerial : 0;
}

int TCaUndoRedoManager::GetOpenTransactionSerial(std::uint32_t Number) const
{
    auto* space = FindSpace(Number);
    return space && space->FOpen ? GetLastTransactionSerial(Number) : 0;
}

// Flags -------------------------------------------------------------------------

void TCaUndoRedoManager::BeginNonUndoable()
{
    FRecording = true;
    FNonUndoable = true;
    ProtectPages();
}

void TCaUndoRedoManager::EndNonUndoable()
{
    // A transaction that was open before goes on recording the rest of its edit.
    FRecording = AnySpaceOpen(FSpaces);
    FNonUndoable = false;
    ProtectPages();
}

void TCaUndoRedoManager::KeepString(std::string_view) {}

// Page heap -------------------------------------------------------------------

void* TCaUndoRedoManager::AllocInSpace(std::size_t Size, std::uint32_t Space)
{
    if (!FindSpace(Space))
        return nullptr;
    return FHeap->Alloc(static_cast<std::ptrdiff_t>(Size));
}

void TCaUndoRedoManager::DeferFree(void* Block)
{
    try {
        auto* transaction = FRecording ? OpenTransaction() : nullptr;
        (transaction ? transaction->FFreed : FPendingFree).push_back(Block);
    } catch (...) {
        // No room to remember it: the block stays allocated for good.
    }
}

void* TCaUndoRedoManager::ReallocInSpace(void* Block, std::size_t Size, std::uint32_t Space)
{
    if (!Block)
        return AllocInSpace(Size, Space);
    if (!FindSpace(Space))
        return Block;
    if (FNonUndoable || FClearing || HistoryEmpty())
        return FHeap->Realloc(Block, static_cast<std::ptrdiff_t>(Size));
    std::vector<void*> kept;
    void* result = FHeap->Realloc(Block, static_cast<std::ptrdiff_t>(Size), &kept);
    for (void* old : kept)
        DeferFree(old);
    return result;
}

void TCaUndoRedoManager::FreeInSpace(void* Block, std::uint32_t Space)
{
    if (!Block || !FArena->IsRegistered(Block) || !FindSpace(Space))
        return;
    if (FNonUndoable || FClearing || HistoryEmpty())
        FHeap->Free(Block);
    else
        DeferFree(Block);
}

// Heap children of page objects ------------------------------------------------

void TCaUndoRedoManager::AdoptHeapChild(const void* Holder, TCaUndoRedoObject* Child,
                                        kvld::THeapChildFree Free) noexcept
{
    if (!Child || !kvld::IsPageAddress(Holder) || kvld::IsPageAddress(Child))
        return;
    auto* transaction = FRecording && !FNonUndoable ? OpenTransaction() : nullptr;
    if (!transaction)
        return;
    // The holder frees it from now on, not a rollback of its creation.
    ForgetCreated(dynamic_cast<void*>(Child));
    try {
        FHeapChildren.Adopted(transaction->FSerial, Child, Free);
    } catch (...) {
        transaction->FLost = true; // the history could not free it
    }
}

bool TCaUndoRedoManager::ReleaseHeapChild(const void* Holder, TCaUndoRedoObject* Child,
                                          kvld::THeapChildFree Free) noexcept
{
    if (!Child || !kvld::IsPageAddress(Holder) || kvld::IsPageAddress(Child))
        return false;
    auto* transaction = FRecording && !FNonUndoable && !FClearing ? OpenTransaction() : nullptr;
    if (transaction) {
        try {
            return FHeapChildren.Released(transaction->FSerial, Child, Free);
        } catch (...) {
            transaction->FLost = true; // freed now: the edit cannot be undone
        }
    }
    // Outside a transaction the holder's page changes unrecorded, so no state of
    // the history that held the child can come back.
    FHeapChildren.Forget(Child);
    return false;
}

// Created objects ---------------------------------------------------------------

void TCaUndoRedoManager::RegisterTrackedClass(const kvld::TClassInfo& Info)
{
    if (std::find(FTrackedClasses.begin(), FTrackedClasses.end(), &Info) == FTrackedClasses.end())
        FTrackedClasses.push_back(&Info);
    FTrackedCache.clear();
}

bool TCaUndoRedoManager::IsTracked(const kvld::TClassInfo& Info)
{
    auto [it, inserted] = FTrackedCache.emplace(&Info, false);
    if (inserted)
        it->second = std::any_of(FTrackedClasses.begin(), FTrackedClasses.end(),
                                 [&](const kvld::TClassInfo* Tracked) { return Info.InheritsFrom(*Tracked); });
    return it->second;
}

bool TCaUndoRedoManager::NoteCreating(void* Memory, const kvld::TClassInfo& Info) noexcept
{
    // Nothing accumulates while suspended or non-undoable.
    if (!FRecording || FNonUndoable || FSuspended)
        return false;
    auto* transaction = OpenTransaction();
    if (!transaction)
        return false;
    try {
        if (!IsTracked(Info))
            return false;
        transaction->FCreated.push_back({Memory, nullptr});
        try {
            transaction->FCreatedIndex[Memory] = transaction->FCreated.size() - 1;
        } catch (...) {
            transaction->FCreated.pop_back();
            throw;
        }
        return true;
    } catch (...) {
        transaction->FLost = true; // a rollback could not free it
        return false;
    }
}

void TCaUndoRedoManager::NoteCreated(void* Memory, TCaUndoRedoObject* Object) noexcept
{
    auto* transaction = FRecording ? OpenTransaction() : nullptr;
    if (!transaction)
        return;
    auto it = transaction->FCreatedIndex.find(Memory);
    if (it != transaction->FCreatedIndex.end())
        transaction->FCreated[it->second].FObject = Object;
}

void TCaUndoRedoManager::ForgetCreated(void* Memory) noexcept
{
    auto* transaction = FRecording ? OpenTransaction() : nullptr;
    if (!transaction || transaction->FCreatedIndex.empty())
        return;
    auto it = transaction->FCreatedIndex.find(Memory);
    if (it == transaction->FCreatedIndex.end())
        return;
    transaction->FCreated[it->second] = {nullptr, nullptr};
    transaction->FCreatedIndex.erase(it);
}

void TCaUndoRedoManager::RecordCreatedObject(TCaUndoRedoObject* Object)
{
    if (!Object)
        return;
    void* memory = dynamic_cast<void*>(Object);
    if (NoteCreating(memory, Object->ClassInfo()))
        NoteCreated(memory, Object);
}

// Pages -------------------------------------------------------------------------

void TCaUndoRedoManager::ProtectPages()
{
    // Non-undoable changes write the pages freely; recording makes them read-only,
    // and so do strict pages between transactions.
    const bool readOnly = (IsRecording() && !FNonUndoable) || PagesGuarded();
    const auto error = FRecorder->Protect(readOnly);
    if (error.empty())
        return;
    FHooks->ShowMessage(error);
    if (readOnly && IsRecording())
        if (auto* transaction = OpenTransaction())
            transaction->FLost = true; // its writes to the pages left open go unrecorded
}

bool TCaUndoRedoManager::SetPageBackend(kvld::TPageRecorderKind Kind)
{
    if (AnySpaceOpen(FSpaces))
        return false;
    if (FRecorder->Kind() == Kind)
        return true;
    FRecorder.reset();
    FArena->ProtectAll(false);
    FRecorder = kvld::MakePageRecorder(Kind, *FArena);
    FRecorder->SetCopyLimit(FCopyLimit);
    FRecorder->SetStrict(FStrict);
    ProtectPages();
    return true;
}

kvld::TPageRecorderKind TCaUndoRedoManager::PageBackend() const { return FRecorder->Kind(); }

void TCaUndoRedoManager::SetPageCopyLimit(std::size_t Pages)
{
    FCopyLimit = Pages;
    FRecorder->SetCopyLimit(Pages);
}

std::size_t TCaUndoRedoManager::DeltaBytes() const
{
    std::size_t total = 0;
    for (const auto& [number, space] : FSpaces)
        for (const auto* stack : {&space->FUndoStack, &space->FRedoStack})
            for (const auto& transaction : *stack)
                total += transaction->FData.size();
    return total;
}

std::size_t TCaUndoRedoManager::OpenTransactionPages() const
{
    return IsRecording() && OpenTransaction() ? FRecorder->Recorded() : 0;
}

std::size_t TCaUndoRedoManager::PageHeapBytes() const
{
    std::size_t total = 0;
    for (const auto& [start, length] : FArena->Regions())
        total += length;
    return total;
}

void TCaUndoRedoManager::SetDeltaMemory(std::pmr::memory_resource* Memory)
{
    FDeltaMemory = Memory ? Memory : std::pmr::new_delete_resource();
}

void TCaUndoRedoManager::SetStrictPages(bool Value)
{
    FStrict = Value;
    FRecorder->SetStrict(Value);
    if (!AnySpaceOpen(FSpaces))
        ProtectPages();
}

void TCaUndoRedoManager::SetHooks(kvld::TUndoRedoHooks* Hooks) { FHooks = Hooks ? Hooks : &FDefaultHooks; }

// Non-undoable scope ------------------------------------------------------------

TCaNonUndoableScope::TCaNonUndoableScope()
{
    auto& manager = TCaUndoRedoManager::GetInstance();
    if (!manager.IsRecording()) {
        manager.BeginNonUndoable();
        FStarted = true;
    }
}

TCaNonUndoableScope::~TCaNonUndoableScope()
{
    auto& manager = TCaUndoRedoManager::GetInstance();
    if (FStarted && manager.NonUndoable()) {
        manager.ClearHistory();
        manager.EndNonUndoable();
    }
}
