#pragma once
// One drawing sheet of the project. So far it holds its work area only, and
// lives in memory only.
#include "BusiModel/Foundation/unCaPersistentBaseItem.h"
#include "BusiModel/Project/unCaWorkspaceData.h"

class TCaBluePrint : public TCaPersistentBaseItem {
    KVLD_CLASS(TCaBluePrint, TCaPersistentBaseItem)

public:
    TCaBluePrint();

    // The optional rectangle of the sheet: a has-work-area flag and two corners.
    TCaWorkspaceData& GetWorkspaceData() { return FWorkspaceData; }
    const TCaWorkspaceData& GetWorkspaceData() const { return FWorkspaceData; }

private:
    TCaWorkspaceData FWorkspaceData;
};

namespace kvld {

// Whether the work area's two corners differ by more than 0.01 both in X and in
// Y; the has-work-area flag is not consulted.
bool IsSkewedWorkArea(const TCaWorkspaceData& WorkArea);

} // namespace kvld
