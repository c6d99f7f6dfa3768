#include "BusiModel/Foundation/unCaUndoRedoManager.h"

#include "BusiModel/Foundation/kvldFoundationState.h"
#include "BusiModel/Foundation/kvldUndoSpaceHeap.h"
#include "BusiModel/Foundation/unCaUndoRedoObject.h"
#include "Platform/Core/PageMemory/kvldPageArena.h"
#include "Platform/Core/PageMemory/kvldPageRecorder.h"
#include "Platform/Core/kvldErrors.h"
#include "Platform/Core/kvldPageMemory.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <new>
#include <unordered_map>
#include <zlib.h>

namespace {

using kvld::kPageSize;

// 64-bit words over page bytes that hold objects of any type.
using TPageWord = std::uint64_t __attribute__((may_alias));
constexpr std::size_t kPageWords = kPageSize / sizeof(TPageWord);
constexpr std::size_t kMaxCaptions = 20;

const char* const kLostMessage = "本次操作的撤销记录不完整，无法撤销，撤销历史已清除。";

void XorPage(const void* a, const void* b, void* out)
{
    auto* x = static_cast<const TPageWord*>(a);
    auto* y = static_cast<const TPageWord*>(b);
    auto* z = static_cast<TPageWord*>(out);
    for (std::size_t i = 0; i < kPageWords; ++i)
        z[i] = x[i] ^ y[i];
}

kvld::TPageRecorderKind BackendFromEnvironment()
{
    const char* value = std::getenv("KVLD_UNDO_PAGES");
    return value && std::strcmp(value, "snapshot") == 0 ? kvld::TPageRecorderKind::Snapshots
                                                        : kvld::TPageRecorderKind::WriteFaults;
}

} // namespace

// One written page: the compressed XOR of its contents before and after.
struct TPageDelta {
    char* Page;
    std::vector<unsigned char> Data;
};

// An object created while its transaction recorded; Object is null until the
// constructor has finished and again once the object is freed.
struct TCreatedObject {
    void* Memory;
    TCaUndoRedoObject* Object;
};

struct TCaUndoRedoManager::TTransaction {
    int Serial = 0;
    std::string Caption;
    std::string Scope;
    std::vector<TPageDelta> Pages;
    // Some writes went unrecorded: neither undoable nor revertible.
    bool Lost = false;
    std::vector<TCreatedObject> Created;
    std::unordered_map<void*, std::size_t> CreatedIndex;
};

struct TCaUndoRedoManager::TSpace {
    std::uint32_t Number = 0;
    bool Open = false;
    // The newest transaction at the back.
    std::deque<std::unique_ptr<TTransaction>> UndoStack;
    std::deque<std::unique_ptr<TTransaction>> RedoStack;
};

// The page heap as the memory resource of the page containers.
class TCaUndoRedoManager::TPageResource final : public kvld::TPageHeapResource {
public:
    explicit TPageResource(TCaUndoRedoManager& manager) : FManager(manager), FArena(*manager.FArena) {}
    bool Contains(const void* address) const noexcept override { return FArena.IsRegistered(address); }

private:
    void* do_allocate(std::size_t bytes, std::size_t alignment) override
    {
        if (alignment > 16)
            throw std::bad_alloc();
        void* block = FManager.AllocInSpace(bytes ? bytes : 1, 1);
        if (!block)
            throw std::bad_alloc();
        return block;
    }
    void do_deallocate(void* block, std::size_t, std::size_t) override { FManager.FreeInSpace(block, 1); }
    bool do_is_equal(const std::pmr::memory_resource& other) const noexcept override { return this == &other; }

    TCaUndoRedoManager& FManager;
    kvld::TPageArena& FArena;
};

// The one store lives in the application context, which frees it after every
// model object.
TCaUndoRedoManager& TCaUndoRedoManager::GetInstance() { return *kvld::FoundationState().FUndoStore; }

TCaUndoRedoManager::TCaUndoRedoManager()
    : FArena(std::make_unique<kvld::TPageArena>()),
      FHeap(std::make_unique<kvld::TUndoSpaceHeap>(*FArena)),
      FRecorder(kvld::MakePageRecorder(BackendFromEnvironment(), *FArena)),
      FResource(std::make_unique<TPageResource>(*this)),
      FCopyLimit(SIZE_MAX)
{
    kvld::InstallPageHeap(FResource.get());
    ResetDefaultSpace();
}

TCaUndoRedoManager::~TCaUndoRedoManager()
{
    kvld::InstallPageHeap(nullptr);
}

// Spaces --------------------------------------------------------------------------

void TCaUndoRedoManager::ResetDefaultSpace()
{
    FSpaceCounter = 0;
    FTransactionCounter = 0;
    FNonUndoable = false;
    if (!FSpaces.count(1)) {
        auto space = std::make_unique<TSpace>();
        space->Number = ++FSpaceCounter;
        FSpaces.emplace(space->Number, std::move(space));
    }
    FCurrentSpace = 1;
}

TCaUndoRedoManager::TSpace* TCaUndoRedoManager::FindSpace(std::uint32_t space) const
{
    auto it = FSpaces.find(space);
    return it == FSpaces.end() ? nullptr : it->second.get();
}

TCaUndoRedoManager::TTransaction* TCaUndoRedoManager::OpenTransaction() const
{
    auto* space = FindSpace(FCurrentSpace);
    if (!space || !space->Open || space->UndoStack.empty())
        return nullptr;
    return space->UndoStack.back().get();
}

void TCaUndoRedoManager::CloseSpace(TSpace& space)
{
    space.Open = false;
    FRecording = false;
    ProtectPages();
}

void TCaUndoRedoManager::ClearAll()
{
    FClearing = true;
    try {
        const bool anyOpen = std::any_of(FSpaces.begin(), FSpaces.end(), [](auto& s) { return s.second->Open; });
        if (!anyOpen) {
            FSpaces.clear();
            FCaptions.clear();
        }
    } catch (...) {
    }
    FClearing = false;
    ResetDefaultSpace();
}

// Transactions ----------------------------------------------------------------

int TCaUndoRedoManager::BeginTransaction(std::string_view caption, std::uint32_t number)
{
    if (FNonUndoable)
        return 0;
    if (FSpaceCounter == 0 && FSpaces.empty())
        ResetDefaultSpace();
    auto* space = FindSpace(number);
    if (!space)
        return 7;
    if (space->Open)
        return 1;
    FCurrentSpace = number;
    FRecording = true;
    auto transaction = std::make_unique<TTransaction>();
    transaction->Serial = ++FTransactionCounter;
    transaction->Caption = caption;
    transaction->Scope = FHooks->TransactionScope();
    // While suspended nothing is recorded: the edit cannot be undone.
    transaction->Lost = FSuspended;
    space->UndoStack.push_back(std::move(transaction));
    space->Open = true;
    if (!FSuspended)
        FRecorder->Start();
    ProtectPages();
    return 0;
}

void TCaUndoRedoManager::StoreDelta(TTransaction& transaction, char* page, const char* before)
{
    alignas(16) unsigned char delta[kPageSize];
    XorPage(before, page, delta);
    if (std::all_of(delta, delta + kPageSize, [](unsigned char b) { return b == 0; }))
        return; // written with what was there
    uLongf length = compressBound(kPageSize);
    std::vector<unsigned char> data(length);
    if (compress2(data.data(), &length, delta, kPageSize, Z_DEFAULT_COMPRESSION) != Z_OK)
        throw std::bad_alloc();
    data.resize(length);
    data.shrink_to_fit();
    transaction.Pages.push_back({page, std::move(data)});
}

// The space whose open transaction is to be ended, or null with the code that
// answers why not.
TCaUndoRedoManager::TSpace* TCaUndoRedoManager::SpaceToEnd(std::uint32_t number, int& code) const
{
    auto* space = FindSpace(number);
    code = FSuspended ? 8 : !space ? 7 : !space->Open ? 3 : space->UndoStack.empty() ? 6 : 0;
    return code ? nullptr : space;
}

int TCaUndoRedoManager::CommitTransaction(std::uint32_t number)
{
    int code;
    auto* space = SpaceToEnd(number, code);
    if (!space)
        return code;
    auto& transaction = *space->UndoStack.back();
    const bool lost = transaction.Lost || FRecorder->Lost();
    FRecorder->Finish([&](char* page, const char* before) {
        if (!lost)
            StoreDelta(transaction, page, before);
    });
    transaction.Created.clear();
    transaction.CreatedIndex.clear();
    // TrimUndoStack: one per commit. Discarded transactions are freed at once:
    // nothing can apply their deltas any more.
    if (static_cast<int>(space->UndoStack.size()) > FUndoLimit)
        space->UndoStack.pop_front();
    CloseSpace(*space);
    DiscardRedo(number);
    if (lost) {
        // Older deltas lead to states the model no longer passes through.
        DiscardUndo(number);
        FHooks->ShowMessage(kLostMessage);
    }
    return 0;
}

void TCaUndoRedoManager::DestroyCreated(TTransaction& transaction)
{
    // Oldest first; owners come before what they created, and whatever an owner
    // frees is forgotten on the way, so each object is destroyed once.
    for (std::size_t i = 0; i < transaction.Created.size(); ++i) {
        const auto entry = transaction.Created[i];
        if (!entry.Object)
            continue;
        transaction.Created[i].Object = nullptr;
        transaction.CreatedIndex.erase(entry.Memory);
        try {
            delete entry.Object;
        } catch (...) {
        }
    }
    transaction.Created.clear();
    transaction.CreatedIndex.clear();
}

int TCaUndoRedoManager::RollbackTransaction(std::uint32_t number)
{
    int code;
    auto* space = SpaceToEnd(number, code);
    if (!space)
        return code;
    auto& transaction = *space->UndoStack.back();
    auto abandon = [&] {
        // The edit stays as it is: restoring only what was recorded would leave a
        // model that never existed, and its new objects may still be referred to.
        FRecorder->Finish([](char*, const char*) {});
        space->UndoStack.pop_back();
        CloseSpace(*space);
        DiscardRedo(number);
        DiscardUndo(number);
        throw kvld::Exception("undo pages lost in cancel backup");
    };
    if (transaction.Lost || FRecorder->Lost())
        abandon();
    DestroyCreated(transaction);
    if (FRecorder->Lost())
        abandon();
    ++FRestoreSerial;
    FRecorder->Finish([](char* page, const char* before) { std::memcpy(page, before, kPageSize); });
    space->UndoStack.pop_back();
    CloseSpace(*space);
    return 0;
}

void TCaUndoRedoManager::ApplyDeltas(const TTransaction& transaction)
{
    // All pages checked first: a failure leaves the model untouched.
    for (const auto& delta : transaction.Pages)
        if (!FArena->IsRegistered(delta.Page))
            throw kvld::Exception("virtual protect failed in apply delta");
    alignas(16) unsigned char buffer[kPageSize];
    for (const auto& delta : transaction.Pages) {
        uLongf length = kPageSize;
        if (uncompress(buffer, &length, delta.Data.data(), delta.Data.size()) != Z_OK || length != kPageSize)
            throw kvld::Exception("virtual protect failed in apply delta");
        XorPage(buffer, delta.Page, delta.Page);
    }
}

namespace {
// InUndoRedo is set while a transaction is applied, also when it fails.
struct TInUndoRedo {
    bool& Flag;
    explicit TInUndoRedo(bool& flag) : Flag(flag) { Flag = true; }
    ~TInUndoRedo() { Flag = false; }
};
} // namespace

// Undo takes from the undo stack, Redo from the redo stack; the same deltas serve
// both. Only the redo stack is trimmed.
int TCaUndoRedoManager::Step(std::uint32_t number, bool undo)
{
    auto* space = FindSpace(number);
    if (!space)
        return 7;
    if (space->Open)
        return 1;
    auto& from = undo ? space->UndoStack : space->RedoStack;
    auto& to = undo ? space->RedoStack : space->UndoStack;
    if (from.empty())
        return 6;
    TInUndoRedo guard(FInUndoRedo);
    const std::string scope = from.back()->Scope;
    FHooks->PrepareUndoRedo(scope);
    ++FRestoreSerial;
    ApplyDeltas(*from.back());
    to.push_back(std::move(from.back()));
    from.pop_back();
    if (undo && static_cast<int>(to.size()) > FUndoLimit)
        to.pop_front();
    FHooks->RefreshAfterUndoRedo(scope);
    return 0;
}

int TCaUndoRedoManager::Undo(std::uint32_t number) { return Step(number, true); }

int TCaUndoRedoManager::Redo(std::uint32_t number) { return Step(number, false); }

bool TCaUndoRedoManager::CanStep(std::uint32_t number, bool undo) const
{
    auto* space = FindSpace(number);
    if (FSuspended || !space)
        return false;
    const auto& stack = undo ? space->UndoStack : space->RedoStack;
    return stack.size() > 1 || (stack.size() == 1 && !space->Open);
}

bool TCaUndoRedoManager::CanUndo(std::uint32_t number) const { return CanStep(number, true); }

bool TCaUndoRedoManager::CanRedo(std::uint32_t number) const { return CanStep(number, false); }

// Discarded transactions are freed at once: nothing can apply their deltas any more.
int TCaUndoRedoManager::Discard(std::uint32_t number, bool undo)
{
    auto* space = FindSpace(number);
    if (!space)
        return 7;
    if (space->Open)
        return 1;
    (undo ? space->UndoStack : space->RedoStack).clear();
    return 0;
}

int TCaUndoRedoManager::DiscardRedo(std::uint32_t number) { return Discard(number, false); }

int TCaUndoRedoManager::DiscardUndo(std::uint32_t number) { return Discard(number, true); }

int TCaUndoRedoManager::ClearHistory()
{
    DiscardRedo(1);
    return DiscardUndo(1);
}

const std::vector<std::string>* TCaUndoRedoManager::Captions(std::uint32_t number, bool undo)
{
    auto* space = FindSpace(number);
    if (!space)
        throw kvld::EListError("Item not found");
    const auto& stack = undo ? space->UndoStack : space->RedoStack;
    if (space->Open || stack.empty())
        return nullptr;
    FCaptions.clear();
    for (auto it = stack.rbegin(); it != stack.rend() && FCaptions.size() < kMaxCaptions; ++it)
        FCaptions.push_back((*it)->Caption);
    return &FCaptions;
}

const std::vector<std::string>* TCaUndoRedoManager::GetUndoCaptions(std::uint32_t space) { return Captions(space, true); }

const std::vector<std::string>* TCaUndoRedoManager::GetRedoCaptions(std::uint32_t space) { return Captions(space, false); }

void TCaUndoRedoManager::SetTransactionScope(std::string_view scope)
{
    auto* space = FindSpace(FCurrentSpace);
    if (space && !space->UndoStack.empty())
        space->UndoStack.back()->Scope = scope;
}

int TCaUndoRedoManager::GetLastTransactionSerial(std::uint32_t number) const
{
    auto* space = FindSpace(number);
    return space && !space->UndoStack.empty() ? space->UndoStack.back()->Serial : 0;
}

int TCaUndoRedoManager::GetOpenTransactionSerial(std::uint32_t number) const
{
    auto* space = FindSpace(number);
    return space && space->Open ? GetLastTransactionSerial(number) : 0;
}

// Flags -------------------------------------------------------------------------

void TCaUndoRedoManager::BeginNonUndoable()
{
    FRecording = true;
    FNonUndoable = true;
}

void TCaUndoRedoManager::EndNonUndoable()
{
    FRecording = false;
    FNonUndoable = false;
}

void TCaUndoRedoManager::KeepString(std::string_view) {}

// Page heap -------------------------------------------------------------------

void* TCaUndoRedoManager::AllocInSpace(std::size_t size, std::uint32_t space)
{
    if (!FindSpace(space))
        return nullptr;
    return FHeap->Alloc(static_cast<std::ptrdiff_t>(size));
}

void* TCaUndoRedoManager::ReallocInSpace(void* block, std::size_t size, std::uint32_t space)
{
    if (!block)
        return AllocInSpace(size, space);
    if (!FindSpace(space))
        return block;
    return FHeap->Realloc(block, static_cast<std::ptrdiff_t>(size), !(FNonUndoable || FClearing));
}

void TCaUndoRedoManager::FreeInSpace(void* block, std::uint32_t space)
{
    if (!block || !FArena->IsRegistered(block) || !FindSpace(space))
        return;
    if (FNonUndoable || FClearing)
        FHeap->Free(block);
}

// Created objects ---------------------------------------------------------------

void TCaUndoRedoManager::RegisterTrackedClass(const kvld::TClassInfo& info)
{
    if (std::find(FTrackedClasses.begin(), FTrackedClasses.end(), &info) == FTrackedClasses.end())
        FTrackedClasses.push_back(&info);
    FTrackedCache.clear();
}

bool TCaUndoRedoManager::IsTracked(const kvld::TClassInfo& info)
{
    auto [it, inserted] = FTrackedCache.emplace(&info, false);
    if (inserted)
        it->second = std::any_of(FTrackedClasses.begin(), FTrackedClasses.end(),
                                 [&](const kvld::TClassInfo* tracked) { return info.InheritsFrom(*tracked); });
    return it->second;
}

void TCaUndoRedoManager::NoteCreating(void* memory, const kvld::TClassInfo& info) noexcept
{
    // Nothing accumulates while suspended or non-undoable.
    if (!FRecording || FNonUndoable || FSuspended)
        return;
    auto* transaction = OpenTransaction();
    if (!transaction)
        return;
    try {
        if (!IsTracked(info))
            return;
        transaction->CreatedIndex[memory] = transaction->Created.size();
        transaction->Created.push_back({memory, nullptr});
    } catch (...) {
        transaction->Lost = true; // a rollback could not free it
    }
}

void TCaUndoRedoManager::NoteCreated(void* memory, TCaUndoRedoObject* object) noexcept
{
    auto* transaction = FRecording ? OpenTransaction() : nullptr;
    if (!transaction)
        return;
    auto it = transaction->CreatedIndex.find(memory);
    if (it != transaction->CreatedIndex.end())
        transaction->Created[it->second].Object = object;
}

void TCaUndoRedoManager::ForgetCreated(void* memory) noexcept
{
    auto* transaction = FRecording ? OpenTransaction() : nullptr;
    if (!transaction || transaction->CreatedIndex.empty())
        return;
    auto it = transaction->CreatedIndex.find(memory);
    if (it == transaction->CreatedIndex.end())
        return;
    transaction->Created[it->second] = {nullptr, nullptr};
    transaction->CreatedIndex.erase(it);
}

void TCaUndoRedoManager::RecordCreatedObject(TCaUndoRedoObject* object)
{
    if (!object)
        return;
    void* memory = dynamic_cast<void*>(object);
    NoteCreating(memory, object->ClassInfo());
    NoteCreated(memory, object);
}

// Pages -------------------------------------------------------------------------

void TCaUndoRedoManager::ProtectPages()
{
    const bool readOnly = IsRecording();
    const auto error = FRecorder->Protect(readOnly);
    if (error.empty())
        return;
    FHooks->ShowMessage(error);
    if (readOnly)
        if (auto* transaction = OpenTransaction())
            transaction->Lost = true; // its writes to the pages left open go unrecorded
}

bool TCaUndoRedoManager::SetPageBackend(kvld::TPageRecorderKind kind)
{
    if (std::any_of(FSpaces.begin(), FSpaces.end(), [](auto& s) { return s.second->Open; }))
        return false;
    if (FRecorder->Kind() == kind)
        return true;
    FRecorder.reset();
    FArena->ProtectAll(false);
    FRecorder = kvld::MakePageRecorder(kind, *FArena);
    FRecorder->SetCopyLimit(FCopyLimit);
    return true;
}

kvld::TPageRecorderKind TCaUndoRedoManager::PageBackend() const { return FRecorder->Kind(); }

void TCaUndoRedoManager::SetPageCopyLimit(std::size_t pages)
{
    FCopyLimit = pages;
    FRecorder->SetCopyLimit(pages);
}

std::size_t TCaUndoRedoManager::DeltaBytes() const
{
    std::size_t total = 0;
    for (const auto& [number, space] : FSpaces)
        for (const auto* stack : {&space->UndoStack, &space->RedoStack})
            for (const auto& transaction : *stack)
                for (const auto& delta : transaction->Pages)
                    total += delta.Data.size();
    return total;
}

void TCaUndoRedoManager::SetHooks(kvld::TUndoRedoHooks* hooks) { FHooks = hooks ? hooks : &FDefaultHooks; }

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
