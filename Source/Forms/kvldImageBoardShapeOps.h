#pragma once
// What the board's shape operations share: one undo step of the board's
// drawing space, opened with its caption and resolved on every path.
#include <string_view>

namespace kvld {

class TBoardUndoStep {
public:
    // Commits on leaving unless resolved: a failed removal still keeps what
    // was removed before it.
    explicit TBoardUndoStep(std::string_view Caption);
    ~TBoardUndoStep();
    TBoardUndoStep(const TBoardUndoStep&) = delete;
    TBoardUndoStep& operator=(const TBoardUndoStep&) = delete;
    void Commit();
    void Rollback();

private:
    bool FOpen = false;
};

} // namespace kvld
