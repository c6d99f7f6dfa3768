#pragma once
// Frees a closing model without recording it. Tearing a model down is no edit:
// it needs no transaction, and with strict pages a destructor writing its page
// between transactions would fault. The history of a model that is gone has
// nothing left to give back, so it is cleared at the end. An open transaction
// is committed first (its edit stands, as when a project is closed from the
// window). Inside a non-undoable change already, the outer change ends it.
// Lives on the stack only.
#include <cstddef>

class TCaUndoRedoManager;

namespace kvld {

class TUnrecordedClose {
public:
    TUnrecordedClose();
    ~TUnrecordedClose();

    TUnrecordedClose(const TUnrecordedClose&) = delete;
    TUnrecordedClose& operator=(const TUnrecordedClose&) = delete;
    static void* operator new(std::size_t) = delete;
    static void* operator new[](std::size_t) = delete;

private:
    TCaUndoRedoManager& FManager;
    bool FStarted = false;
};

} // namespace kvld
