// The panel's "构件属性" for its current component: the dialog's writes are
// no undo step, and the history before them no longer fits the model.
#include "Forms/ComponentSet/fmComponentSet.h"

#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "Forms/Properties/fmEstProperties.h"

kvld::TLoadedDialogAnswer TfrmComponentSet::ShowComponentProperties(TCaComponent& Component)
{
    TCaUndoRedoManager& store = TCaUndoRedoManager::GetInstance();
    TCaNonUndoableScope editing;
    TfrmEstProperties dialog(this);
    if (!dialog.LoadComponent(Component, "0"))
        return kvld::TLoadedDialogAnswer::NotLoaded;
    const bool accepted = dialog.exec() == QDialog::Accepted;
    store.ClearHistory();
    return accepted ? kvld::TLoadedDialogAnswer::Ok : kvld::TLoadedDialogAnswer::Cancel;
}
