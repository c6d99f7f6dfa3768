#pragma once
// One undo step of the panel's deletes: opened with its caption, committed
// however the delete ends.
#include "BusiModel/Foundation/unCaUndoRedoManager.h"

#include <cstdint>
#include <string_view>

namespace kvld {

class TComponentSetUndoStep {
public:
    explicit TComponentSetUndoStep(std::string_view Caption)
    {
        TCaUndoRedoManager::GetInstance().BeginTransaction(Caption, kSpace);
    }
    ~TComponentSetUndoStep() { TCaUndoRedoManager::GetInstance().CommitTransaction(kSpace); }
    TComponentSetUndoStep(const TComponentSetUndoStep&) = delete;
    TComponentSetUndoStep& operator=(const TComponentSetUndoStep&) = delete;

private:
    static constexpr std::uint32_t kSpace = 1;
};

} // namespace kvld
