#pragma once
// What the overlap check list ("重叠检查") decides without its widgets: the
// findings of the project's overlap check as rows, a fresh check on refresh,
// and the search for a finding's first component on the drawing board.
#include "BusiModel/Reports/unCaOverlapCheckView.h"
#include "Library/Grid/unThunderDataProvider.h"

#include <functional>

class TCaBaseItem;
class TCaProject;

namespace kvld {

class TOverlapCheck {
public:
    TOverlapCheck();
    ~TOverlapCheck();
    TOverlapCheck(const TOverlapCheck&) = delete;
    TOverlapCheck& operator=(const TOverlapCheck&) = delete;

    // The drawing board's search for a component's shape; false when not found.
    std::function<bool(TCaBaseItem* Component)> Locate;

    TCaProject* GetProject() const { return FProject; }
    void SetProject(TCaProject* Project) { FProject = Project; }
    // The rows become the list's findings (none without a list).
    void ShowOverlaps(TObject* OverlapList);
    // No list and no rows.
    void CloseOverlaps();
    // The project's overlap check runs again and its findings are shown.
    void Refresh();
    // A project is open and there are rows.
    bool CanExport();
    // The row's first component on the board; "该构件找不到对应的图形！" when
    // it is gone or not found.
    void LocateRow(int DataRow);

    TCaOverlapCheckView& View() { return FView; }
    TThunderDataProvider& Provider() { return FProvider; }

private:
    TCaProject* FProject = nullptr;
    TCaOverlapCheckView FView;
    TThunderDataProvider FProvider;
};

} // namespace kvld
