#pragma once
// The undo/redo store: one manager per process. Objects of the classes that take
// part in undo live in the page heap. While a transaction is open its written pages
// are recorded with their contents from before; at commit each one is kept as the
// zlib-compressed XOR of before and after, which Undo and Redo apply again (XOR is
// its own inverse), restoring every byte of every object and of the heap itself.
// No edit needs undo code of its own.
//
// While a transaction is open the pages are read-only: never hand page memory to a
// system call that writes into it (read, recv, ...). The call fails with EFAULT
// instead of faulting, so the write would be lost; read into ordinary memory and
// copy.
//
// Result codes of the transaction operations: 0 done (also: nothing to do in
// non-undoable mode), 1 the space has an open transaction, 3 the space has no open
// transaction, 6 the stack to take a transaction from is empty, 7 no space with
// that number, 8 recording is suspended. Every caller passes space 1.
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TCaUndoRedoObject;

namespace kvld {
struct TClassInfo;
class TPageArena;
class TPageRecorder;
class TUndoSpaceHeap;
enum class TPageRecorderKind;

// What the store needs of the rest of the system. The project installs its own;
// the default does nothing.
class TUndoRedoHooks {
public:
    virtual ~TUndoRedoHooks() = default;
    // Scope of a new transaction: the ID path of the current drawing sheet; empty
    // while the axis-net definition group is open or there is no sheet.
    virtual std::string TransactionScope() { return {}; }
    // Before Undo or Redo applies a transaction: collect the components affected in
    // the scope ("%ALL%" for the whole project), clear their calculated steel and
    // detach them from the quantity summaries.
    virtual void PrepareUndoRedo(std::string_view /*scope*/) {}
    // After: collect again on the restored model and refresh the drawing sheets,
    // components and axis nets.
    virtual void RefreshAfterUndoRedo(std::string_view /*scope*/) {}
    // A message box for the user.
    virtual void ShowMessage(std::string_view /*text*/) {}
};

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
    int BeginTransaction(std::string_view caption, std::uint32_t space);
    int CommitTransaction(std::uint32_t space);
    int RollbackTransaction(std::uint32_t space);
    int Undo(std::uint32_t space);
    int Redo(std::uint32_t space);
    bool CanUndo(std::uint32_t space) const;
    bool CanRedo(std::uint32_t space) const;
    int DiscardRedo(std::uint32_t space);
    int DiscardUndo(std::uint32_t space);
    // DiscardRedo(1), then the code of DiscardUndo(1).
    int ClearHistory();
    // Captions of the newest 20 transactions, newest first; owned by the manager and
    // valid until the next call. nullptr when the space is open or the stack empty;
    // a missing space raises EListError.
    const std::vector<std::string>* GetUndoCaptions(std::uint32_t space);
    const std::vector<std::string>* GetRedoCaptions(std::uint32_t space);
    // Scope of the top transaction of the current space ("%ALL%": the whole project).
    void SetTransactionScope(std::string_view scope);
    // Serial of the top of the undo stack; 0 when the space is missing or the stack
    // empty. GetOpenTransactionSerial: 0 as well unless the space is open.
    int GetLastTransactionSerial(std::uint32_t space) const;
    int GetOpenTransactionSerial(std::uint32_t space) const;

    // Flags --------------------------------------------------------------------
    // Recording and not suspended.
    bool IsRecording() const { return FRecording && !FSuspended; }
    bool Suspended() const { return FSuspended; }
    void SetSuspended(bool value) { FSuspended = value; }
    int UndoLimit() const { return FUndoLimit; }
    void SetUndoLimit(int value) { FUndoLimit = value; }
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
    void KeepString(std::string_view text);

    // Page heap ----------------------------------------------------------------
    // Every caller passes space 1. nullptr for a missing space.
    void* AllocInSpace(std::size_t size, std::uint32_t space);
    void* ReallocInSpace(void* block, std::size_t size, std::uint32_t space);
    void* Realloc(void* block, std::size_t size) { return ReallocInSpace(block, size, 1); }
    // Frees a block only while non-undoable or clearing; otherwise it stays for
    // the page images.
    void FreeInSpace(void* block, std::uint32_t space);
    void FreeInstanceMemory(void* block) { FreeInSpace(block, 1); }

    // Created objects ----------------------------------------------------------
    // Objects of the tracked classes (and their descendants) created while a
    // transaction records are destroyed when it is rolled back. The subsystems
    // register their classes at start-up.
    void RegisterTrackedClass(const kvld::TClassInfo& info);
    void RecordCreatedObject(TCaUndoRedoObject* object);
    // kvld::NewObject notes the memory before construction (owners are older than
    // what their constructors create), the object after; every model object's
    // memory is forgotten when it is freed, so no object is destroyed twice.
    void NoteCreating(void* memory, const kvld::TClassInfo& info) noexcept;
    void NoteCreated(void* memory, TCaUndoRedoObject* object) noexcept;
    void ForgetCreated(void* memory) noexcept;

    // Pages --------------------------------------------------------------------
    // Read-only while recording, else read/write. A failure is shown to the user;
    // an open transaction is then no longer undoable.
    void ProtectPages();
    kvld::TPageArena& PageArena() { return *FArena; }
    // Write faults (default) or snapshots (for valgrind and debuggers; also chosen
    // by the environment variable KVLD_UNDO_PAGES=snapshot). Only while no space
    // is open; false otherwise.
    bool SetPageBackend(kvld::TPageRecorderKind kind);
    kvld::TPageRecorderKind PageBackend() const;
    // The most pages one transaction may record before it becomes non-undoable.
    void SetPageCopyLimit(std::size_t pages);
    // Compressed bytes of the deltas held by the undo and redo stacks.
    std::size_t DeltaBytes() const;

    void SetHooks(kvld::TUndoRedoHooks* hooks);
    // Frees every space with its history (nothing while a space is open) and
    // starts again with space 1.
    void ClearAll();

private:
    struct TTransaction;
    struct TSpace;

    void ResetDefaultSpace();
    TSpace* FindSpace(std::uint32_t space) const;
    TTransaction* OpenTransaction() const;
    TSpace* SpaceToEnd(std::uint32_t space, int& code) const;
    void CloseSpace(TSpace& space);
    void StoreDelta(TTransaction& transaction, char* page, const char* before);
    void ApplyDeltas(const TTransaction& transaction);
    int Step(std::uint32_t space, bool undo);
    bool CanStep(std::uint32_t space, bool undo) const;
    int Discard(std::uint32_t space, bool undo);
    void DestroyCreated(TTransaction& transaction);
    bool IsTracked(const kvld::TClassInfo& info);
    const std::vector<std::string>* Captions(std::uint32_t space, bool undo);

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

    std::unique_ptr<kvld::TPageArena> FArena;
    std::unique_ptr<kvld::TUndoSpaceHeap> FHeap;
    std::unique_ptr<kvld::TPageRecorder> FRecorder;
    class TPageResource;
    std::unique_ptr<TPageResource> FResource;
    std::size_t FCopyLimit;
    std::map<std::uint32_t, std::unique_ptr<TSpace>> FSpaces;
    std::vector<std::string> FCaptions;
    std::vector<const kvld::TClassInfo*> FTrackedClasses;
    std::map<const kvld::TClassInfo*, bool> FTrackedCache;
    kvld::TUndoRedoHooks FDefaultHooks;
    kvld::TUndoRedoHooks* FHooks = &FDefaultHooks;
};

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
