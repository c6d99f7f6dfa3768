#pragma once
// The undo/redo store: one manager per process. Objects of the classes that take
// part in undo live in the page heap. While a transaction is open its written pages
// are recorded with their contents from before; at commit each one is kept as the
// XOR of before and after in a zero-run form (its cost follows the bytes changed),
// which Undo and Redo apply again (XOR is its own inverse), restoring every byte of
// every object and of the heap itself.
// No edit needs undo code of its own.
//
// While a transaction is open the pages are read-only: never hand page memory to a
// system call that writes into it (read, recv, ...). The call fails with EFAULT
// instead of faulting, so the write would be lost; read into ordinary memory and
// copy.
//
// Each delta carries the digests of its page before and after the edit. Undo and
// Redo check every page and every delta before they touch any page: a page that
// was written outside a transaction (or a damaged delta) changes nothing, clears
// the history and raises the store's message. With strict pages (the default of
// builds with assertions) the pages also stay read-only between transactions, so
// such a write faults where it happens.
//
// Every caller passes space 1.
#include "BusiModel/Foundation/kvldHeapChildLedger.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <memory_resource>
#include <string>
#include <set>
#include <string_view>
#include <vector>

class TCaUndoRedoObject;

namespace kvld {
struct TClassInfo;
class TPageArena;
class TPageRecorder;
class TReadCacheTable;
class TUndoSpaceHeap;
enum class TPageRecorderKind;

// Result codes of the transaction operations (the values 2, 4 and 5 are not used).
enum TUndoCode : int {
    kUndoDone = 0,         // also: nothing to do in non-undoable mode
    kUndoSpaceOpen = 1,    // the space has an open transaction
    kUndoSpaceClosed = 3,  // the space has no open transaction
    kUndoStackEmpty = 6,   // the stack to take a transaction from is empty
    kUndoNoSpace = 7,      // no space with that number
    kUndoSuspended = 8,    // recording is suspended
};

// What the store needs of the rest of the system. The project installs its own;
// the default does nothing.
class TUndoRedoHooks {
public:
    virtual ~TUndoRedoHooks() = default;
    // Scope of a new transaction: the ID path of the current drawing sheet; empty
    // while the axis-net definition group is open or there is no sheet.
    virtual std::string TransactionScope() { return {}; }
    // Before Undo or Redo applies a transaction (and before a rollback writes
    // its pages back): collect the components affected in
    // the scope ("%ALL%" for the whole project), clear their calculated steel and
    // detach them from the quantity summaries.
    // Both run outside any transaction: they write only what lives outside the
    // pages (caches, summaries), never the model's page objects.
    virtual void PrepareUndoRedo(std::string_view /*scope*/) {}
    // After: collect again on the restored model and refresh the drawing sheets,
    // components and axis nets.
    virtual void RefreshAfterUndoRedo(std::string_view /*scope*/) {}
    // A message box for the user.
    virtual void ShowMessage(std::string_view /*text*/) {}
};

// What a transaction keeps of a model object that lives outside the pages (a
// sheet's fields, a project component's name), taken before the first change
// in the transaction: Swap puts the kept value into the object and keeps the
// object's value in its place, so one record serves undo and redo alike.
class TUnpagedValue {
public:
    virtual ~TUnpagedValue() = default;
    virtual void Swap() = 0;
    // Whether the object holds another value than the kept one now.
    virtual bool Differs() const = 0;
};

// Object (outside the pages) is going: the store of the current context, if
// there is one, drops what its history kept of it.
void ForgetUnpagedValues(const void* Object) noexcept;

} // namespace kvld

class TCaUndoRedoManager {
public:
    // The store of the current application context, which makes and frees it.
    static TCaUndoRedoManager& GetInstance();

    TCaUndoRedoManager();
    ~TCaUndoRedoManager();

    TCaUndoRedoManager(const TCaUndoRedoManager&) = delete;
    TCaUndoRedoManager& operator=(const TCaUndoRedoManager&) = delete;

    // Transactions ------------------------------------------------------------
    kvld::TUndoCode BeginTransaction(std::string_view Caption, std::uint32_t Space);
    // A commit whose deltas cannot be stored (or whose recording missed writes)
    // still ends the transaction (0): the edit stands, the history is cleared and
    // the user is told.
    kvld::TUndoCode CommitTransaction(std::uint32_t Space);
    // As CommitTransaction, except that a transaction which changed nothing
    // (no page holds other bytes, nothing was made, freed or handed over)
    // leaves no step: the undo and redo stacks stay as they were. For work
    // that writes what the pages hold already, such as a recalculation of a
    // calculated model.
    kvld::TUndoCode CommitTransactionIfChanged(std::uint32_t Space);
    kvld::TUndoCode RollbackTransaction(std::uint32_t Space);
    // A page that does not hold the state the transaction's delta was made against,
    // or a delta that cannot be read: nothing changes, the history is cleared and
    // kvld::Exception("virtual protect failed in apply delta") is raised.
    kvld::TUndoCode Undo(std::uint32_t Space);
    kvld::TUndoCode Redo(std::uint32_t Space);
    bool CanUndo(std::uint32_t Space) const;
    bool CanRedo(std::uint32_t Space) const;
    kvld::TUndoCode DiscardRedo(std::uint32_t Space);
    kvld::TUndoCode DiscardUndo(std::uint32_t Space);
    // DiscardRedo(1), then the code of DiscardUndo(1).
    kvld::TUndoCode ClearHistory();
    // Captions of the newest 20 transactions, newest first; owned by the manager and
    // valid until the next call. nullptr when the space is open or the stack empty;
    // a missing space raises EListError.
    const std::vector<std::string>* GetUndoCaptions(std::uint32_t Space);
    const std::vector<std::string>* GetRedoCaptions(std::uint32_t Space);
    // Scope of the top transaction of the current space ("%ALL%": the whole project).
    void SetTransactionScope(std::string_view Scope);
    // Serial of the top of the undo stack; 0 when the space is missing or the stack
    // empty. GetOpenTransactionSerial: 0 as well unless the space is open.
    int GetLastTransactionSerial(std::uint32_t Space) const;
    int GetOpenTransactionSerial(std::uint32_t Space) const;

    // Flags --------------------------------------------------------------------
    // Recording and not suspended.
    bool IsRecording() const { return FRecording && !FSuspended; }
    bool Suspended() const { return FSuspended; }
    void SetSuspended(bool Value) { FSuspended = Value; }
    int UndoLimit() const { return FUndoLimit; }
    void SetUndoLimit(int Value) { FUndoLimit = Value; }
    bool NonUndoable() const { return FNonUndoable; }
    bool Clearing() const { return FClearing; }
    bool InUndoRedo() const { return FInUndoRedo; }
    // Counts the times pages were written back (Undo, Redo, Rollback). Caches
    // that hold pointers to page objects compare it to know when objects may
    // have appeared or vanished without their constructors or destructors.
    std::uint64_t RestoreSerial() const { return FRestoreSerial; }

    void BeginNonUndoable();
    void EndNonUndoable();

    // Old text values stay alive while a page image may still refer to them.
    // Texts of page objects live in the pages themselves, so nothing is kept.
    void KeepString(std::string_view Text);

    // Page heap ----------------------------------------------------------------
    // Every caller passes space 1. nullptr for a missing space.
    void* AllocInSpace(std::size_t Size, std::uint32_t Space);
    void* ReallocInSpace(void* Block, std::size_t Size, std::uint32_t Space);
    void* Realloc(void* Block, std::size_t Size) { return ReallocInSpace(Block, Size, 1); }
    // Frees a block at once only while non-undoable or clearing (or without any
    // history); otherwise it stays allocated for the page images and returns to
    // the heap once the transaction that freed it can no longer be undone
    // (trimmed or discarded), inside the next recording.
    void FreeInSpace(void* Block, std::uint32_t Space);
    void FreeInstanceMemory(void* Block) { FreeInSpace(Block, 1); }

    // Created objects ----------------------------------------------------------
    // Objects of the tracked classes (and their descendants) created while a
    // transaction records are destroyed when it is rolled back. The subsystems
    // register their classes at start-up.
    void RegisterTrackedClass(const kvld::TClassInfo& Info);
    void RecordCreatedObject(TCaUndoRedoObject* Object);
    // kvld::NewObject notes the memory before construction (owners are older than
    // what their constructors create), the object after; every model object's
    // memory is forgotten when it is freed, so no object is destroyed twice.
    // NoteCreating answers whether the open transaction took the memory; only
    // then has NoteCreated anything to do.
    bool NoteCreating(void* Memory, const kvld::TClassInfo& Info) noexcept;
    void NoteCreated(void* Memory, TCaUndoRedoObject* Object) noexcept;
    void ForgetCreated(void* Memory) noexcept;

    // Heap children of page objects (kvld::THeapChild) --------------------------
    // Holder, a member of a page object, took Child, which lives on the ordinary
    // heap. Noted only while a transaction records: the child is freed when that
    // transaction is undone for good.
    void AdoptHeapChild(const void* Holder, TCaUndoRedoObject* Child, kvld::THeapChildFree Free) noexcept;
    // Holder let go of Child. True: the store keeps Child while a state of the
    // history holds it and frees it with Free afterwards; false: the caller frees
    // it now (no transaction records, or the open one adopted it).
    bool ReleaseHeapChild(const void* Holder, TCaUndoRedoObject* Child, kvld::THeapChildFree Free) noexcept;
    // Heap children the history keeps track of.
    std::size_t HeapChildCount() const noexcept { return FHeapChildren.Count(); }

    // Values outside the pages --------------------------------------------------
    // Whether the open transaction records and has not yet kept Object's value
    // of kind Kind (0 to 31; Object is the address its owner forgets it by).
    bool WantsUnpaged(const void* Object, unsigned Kind) const;
    // Keeps Value until the transaction leaves the history; Undo, Redo and a
    // rollback swap it back once the pages are written back, before the
    // refresh. For CommitTransactionIfChanged a kept value that still equals
    // the object's is no change. Also: a second object outside the pages that
    // Value refers to (the list that holds Object); the record is dropped when
    // either goes.
    void KeepUnpaged(const void* Object, unsigned Kind, std::unique_ptr<kvld::TUnpagedValue> Value,
                     const void* Also = nullptr);
    // Object is going: what the history kept of it, or of others with it, is
    // dropped.
    void ForgetUnpaged(const void* Object) noexcept;
    // Child, outside the pages, joined a holder outside them in the open
    // transaction, whose kept value (KeepUnpaged) takes it out and puts it
    // back: as a heap child it is freed with Free once that transaction is
    // undone for good. Key is the address it is forgotten by
    // (ForgetUnpaged) when it is freed otherwise.
    void AdoptUnpagedChild(const void* Key, TCaUndoRedoObject* Child, kvld::THeapChildFree Free) noexcept;
    // Child, outside the pages, left its holder outside them in the open
    // transaction, whose kept value puts it back and takes it out: the store
    // frees it with Free once that transaction can no longer be undone. False:
    // no recording transaction keeps it, and the caller frees it now.
    bool ReleaseUnpagedChild(const void* Key, TCaUndoRedoObject* Child, kvld::THeapChildFree Free) noexcept;

    // Pages --------------------------------------------------------------------
    // Read-only while recording, else read/write. A failure is shown to the user;
    // an open transaction is then no longer undoable.
    void ProtectPages();
    kvld::TPageArena& PageArena() { return *FArena; }
    // Write faults (default) or snapshots (for valgrind and debuggers; also chosen
    // by the environment variable KVLD_UNDO_PAGES=snapshot). Only while no space
    // is open; false otherwise.
    bool SetPageBackend(kvld::TPageRecorderKind Kind);
    kvld::TPageRecorderKind PageBackend() const;
    // The most pages one transaction may record before it becomes non-undoable.
    void SetPageCopyLimit(std::size_t Pages);
    // Strict pages: read-only also between transactions (outside non-undoable
    // mode), so that a write there faults where it happens. On by default in
    // builds with assertions.
    void SetStrictPages(bool Value);
    bool StrictPages() const { return FStrict; }
    // Pages the open transaction has recorded so far (0 without one).
    std::size_t OpenTransactionPages() const;
    // Encoded bytes of the deltas held by the undo and redo stacks.
    std::size_t DeltaBytes() const;
    // Bytes of the arena the page heap holds (its regions, cached ones included).
    std::size_t PageHeapBytes() const;
    // Where the deltas of new transactions are kept (nullptr: the ordinary heap).
    void SetDeltaMemory(std::pmr::memory_resource* Memory);

    // The values read caches keep outside the pages; forgotten whenever pages are
    // written back.
    kvld::TReadCacheTable& ReadCaches() { return *FReadCaches; }

    // Open kvld::TTransactionScope levels.
    int& ScopeDepth() { return FScopeDepth; }

    void SetHooks(kvld::TUndoRedoHooks* Hooks);
    // Frees every space with its history (nothing while a space is open) and
    // starts again with space 1.
    void ClearAll();

private:
    struct TTransaction;
    struct TSpace;

    void ResetDefaultSpace();
    TSpace* FindSpace(std::uint32_t Space) const;
    TTransaction* OpenTransaction() const;
    TSpace* SpaceToEnd(std::uint32_t Space, kvld::TUndoCode& Code) const;
    // The end of a commit once the deltas are stored (or lost).
    void EndCommit(TSpace& Space, TTransaction& Transaction, bool Lost, std::uint32_t Number);
    void CloseSpace(TSpace& Space);
    void StoreDelta(TTransaction& Transaction, char* Page, const char* Before);
    bool CheckDeltas(const TTransaction& Transaction, bool IsUndo) const;
    void ApplyDeltas(const TTransaction& Transaction);
    kvld::TUndoCode Step(std::uint32_t Space, bool Undo);
    bool CanStep(std::uint32_t Space, bool Undo) const;
    kvld::TUndoCode Discard(std::uint32_t Space, bool Undo);
    // A transaction leaves the history applied (trimmed, undo discarded) or undone
    // (redo discarded): what it kept allocated or committed for its page images
    // goes back.
    void DropApplied(TTransaction& Transaction);
    void DropUndone(TTransaction& Transaction);
    void DeferFree(void* Block);
    // Frees the blocks waiting for their transactions when no history is left.
    void FreePendingWithoutHistory();
    void FreePending(TTransaction& Into);
    bool HistoryEmpty() const;
    // Pages read-only now although nothing records: strict pages between
    // transactions.
    bool PagesGuarded() const;
    void Restored();
    void DestroyCreated(TTransaction& Transaction);
    static void SwapUnpaged(TTransaction& Transaction, bool Undo) noexcept;
    bool IsTracked(const kvld::TClassInfo& Info);
    const std::vector<std::string>* Captions(std::uint32_t Space, bool Undo);

    bool FSuspended = true;
    bool FRecording = false;
    bool FNonUndoable = false;
    bool FClearing = false;
    bool FInUndoRedo = false;
    int FUndoLimit = 3;
    std::uint32_t FCurrentSpace = 1;
    std::uint32_t FSpaceCounter = 0;
    int FTransactionCounter = 0;
    std::uint64_t FRestoreSerial = 0;
    bool FStrict;
    int FScopeDepth = 0;

    std::unique_ptr<kvld::TPageArena> FArena;
    std::unique_ptr<kvld::TUndoSpaceHeap> FHeap;
    std::unique_ptr<kvld::TPageRecorder> FRecorder;
    class TPageResource;
    std::unique_ptr<TPageResource> FResource;
    std::size_t FCopyLimit;
    std::pmr::memory_resource* FDeltaMemory;
    std::unique_ptr<kvld::TReadCacheTable> FReadCaches;
    kvld::THeapChildLedger FHeapChildren;
    // Blocks dead in every state the history can reach, freed inside the next
    // recording (or at once when no history is left).
    std::vector<void*> FPendingFree;
    // Large regions given back after the current step.
    std::vector<void*> FReleaseRegions;
    std::map<std::uint32_t, std::unique_ptr<TSpace>> FSpaces;
    std::vector<std::string> FCaptions;
    // Objects some transaction kept a value of (kept while any history is).
    std::set<const void*> FUnpagedObjects;
    // Children adopted outside the pages, by the key they are forgotten by.
    std::map<const void*, TCaUndoRedoObject*> FUnpagedChildren;
    std::vector<const kvld::TClassInfo*> FTrackedClasses;
    std::map<const kvld::TClassInfo*, bool> FTrackedCache;
    kvld::TUndoRedoHooks FDefaultHooks;
    kvld::TUndoRedoHooks* FHooks = &FDefaultHooks;
};

namespace kvld {

// Keeps the value Make builds of Object (outside the pages) of kind Kind, once
// per step: Make runs only when the open step still wants that value.
template <class TMake> void KeepUnpagedOnce(const void* Object, unsigned Kind, TMake Make)
{
    auto& store = TCaUndoRedoManager::GetInstance();
    if (store.WantsUnpaged(Object, Kind))
        store.KeepUnpaged(Object, Kind, Make());
}

} // namespace kvld

// Runs a change outside any transaction in non-undoable mode, as the callers of
// the store do (begin when not recording; at the end clear the history and end).
class TCaNonUndoableScope {
public:
    TCaNonUndoableScope();
    ~TCaNonUndoableScope();
    TCaNonUndoableScope(const TCaNonUndoableScope&) = delete;
    TCaNonUndoableScope& operator=(const TCaNonUndoableScope&) = delete;

private:
    bool FStarted = false;
};
