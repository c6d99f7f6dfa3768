#pragma once
// The confirm grid "CAD" + table name as a table command asks for it: the
// program installs the grid's form at start-up; without one nothing is shown
// and the table is not applied.
#include <functional>
#include <string>

class TCaCADSheetData;
class TObject;

namespace kvld {

class TCadSheetConfirm;

struct TCadSheetConfirmRequest {
    std::string Caption;
    int Kind = 0;
    bool Split = false;
    const TCaCADSheetData* Sheet = nullptr;
    TObject* Project = nullptr;
    // Binds the command's events to the grid before it is filled.
    std::function<void(TCadSheetConfirm& Grid)> Bind;
};

// Shows the grid modally; true when it closed with OK after the rows were applied.
using TCadSheetConfirmDialog = std::function<bool(const TCadSheetConfirmRequest& Request)>;
void SetCadSheetConfirmDialog(TCadSheetConfirmDialog Dialog);
// False without an installed dialog.
bool ShowCadSheetConfirm(const TCadSheetConfirmRequest& Request);

} // namespace kvld
