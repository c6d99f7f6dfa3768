#pragma once
// The undo/redo store: one manager per process. Model code reads its flags to
// decide where memory goes and whether removed objects may be freed.
#include <cstddef>
#include <cstdint>
#include <string_view>

class TCaUndoRedoObject;

class TCaUndoRedoManager {
public:
    static TCaUndoRedoManager& GetInstance();

    TCaUndoRedoManager(const TCaUndoRedoManager&) = delete;
    TCaUndoRedoManager& operator=(const TCaUndoRedoManager&) = delete;

    // Recording and not suspended.
    bool IsRecording() const { return FRecording && !FSuspended; }
    bool Suspended() const { return FSuspended; }
    void SetSuspended(bool value) { FSuspended = value; }
    bool NonUndoable() const { return FNonUndoable; }
    bool Clearing() const { return FClearing; }
    bool InUndoRedo() const { return FInUndoRedo; }

    void BeginNonUndoable();
    void EndNonUndoable();

    // Old text values stay alive while a page image may still refer to them.
    // Texts of page objects live in the pages themselves, so nothing is kept.
    void KeepString(std::string_view text);

    // Page-heap access for the given space (every caller passes 1).
    void* AllocInSpace(std::size_t size, std::uint32_t space);
    void* ReallocInSpace(void* block, std::size_t size, std::uint32_t space);
    void* Realloc(void* block, std::size_t size) { return ReallocInSpace(block, size, 1); }
    // Frees a block only while non-undoable or clearing; otherwise it stays for
    // the page images.
    void FreeInSpace(void* block, std::uint32_t space);
    void FreeInstanceMemory(void* block) { FreeInSpace(block, 1); }

    void RecordCreatedObject(TCaUndoRedoObject* object);

private:
    TCaUndoRedoManager() = default;

    bool FSuspended = true;
    bool FRecording = false;
    bool FNonUndoable = false;
    bool FClearing = false;
    bool FInUndoRedo = false;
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
