#include "Forms/MainWindow/kvldStopDrawingBeforeUndo.h"

#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "Forms/DrawingBoard/kvldImageBoard.h"

#include <cstdint>

namespace kvld {

namespace {

constexpr std::uint32_t kEditSpace = 1;

// The passing step trims no older one from a full history.
class TRoomForOneStep {
public:
    explicit TRoomForOneStep(TCaUndoRedoManager& Store) : FStore(Store), FLimit(Store.UndoLimit())
    {
        FStore.SetUndoLimit(FLimit + 1);
    }
    ~TRoomForOneStep() { FStore.SetUndoLimit(FLimit); }
    TRoomForOneStep(const TRoomForOneStep&) = delete;
    TRoomForOneStep& operator=(const TRoomForOneStep&) = delete;

private:
    TCaUndoRedoManager& FStore;
    int FLimit;
};

} // namespace

void StopDrawingBeforeUndo(TImageBoard& Board)
{
    TCaUndoRedoManager& store = TCaUndoRedoManager::GetInstance();
    // An open step records the stop itself; without a history nothing is lost.
    if (store.Suspended() || store.NonUndoable() || store.GetOpenTransactionSerial(kEditSpace) != 0 ||
        !store.CanUndo(kEditSpace)) {
        Board.StopDrawing();
        return;
    }
    const TRoomForOneStep room(store);
    if (store.BeginTransaction("停止绘制", kEditSpace) != kUndoDone) {
        Board.StopDrawing();
        return;
    }
    const int serial = store.GetOpenTransactionSerial(kEditSpace);
    try {
        Board.StopDrawing();
    } catch (...) {
        if (store.GetOpenTransactionSerial(kEditSpace) == serial)
            store.RollbackTransaction(kEditSpace);
        throw;
    }
    // The board commits an open step when it finishes a drawing.
    if (store.GetOpenTransactionSerial(kEditSpace) == serial) {
        store.RollbackTransaction(kEditSpace);
    } else if (store.GetLastTransactionSerial(kEditSpace) == serial) {
        store.Undo(kEditSpace);
        store.DiscardRedo(kEditSpace);
    }
}

} // namespace kvld
