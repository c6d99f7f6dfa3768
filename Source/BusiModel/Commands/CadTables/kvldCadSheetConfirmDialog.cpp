/*
 * Keeps one process-wide dialog callback, replaced on each set, and puts confirm requests to it,
 * answering false while none is held.
 */
#include "BusiModel/Commands/CadTables/kvldCadSheetConfirmDialog.h"

#include <utility>

namespace kvld {

namespace {
TCadSheetConfirmDialog& Installed()
{
    static TCadSheetConfirmDialog dialog;
    return dialog;
}
} // namespace

void SetCadSheetConfirmDialog(TCadSheetConfirmDialog Dialog) { Installed() = std::move(Dialog); }

bool ShowCadSheetConfirm(const TCadSheetConfirmRequest& Request)
{
    return Installed() && Installed()(Request);
}

} // namespace kvld
