// The panel's "构件属性" (or "便签构件属性" for a note) for its current component and "构件类属性" for its
// definition: the dialogs' writes are no undo step, and the history before
// them no longer fits the model.
#include "Forms/ComponentSet/fmComponentSet.h"

#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "Forms/Properties/fmEdtCompSetProp.h"
#include "Forms/Properties/fmEstProperties.h"
#include "Forms/Properties/fmNoteCompPropShow.h"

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

kvld::TLoadedDialogAnswer TfrmComponentSet::ShowNoteComponentProperties(TCaComponent& Component, TCaProject& Project,
                                                                         TCaBaseShape* CurrentShape)
{
    TCaNonUndoableScope editing;
    const kvld::TLoadedDialogAnswer answer = kvld::ShowNoteComponentDialog(this, Component, Project, CurrentShape);
    if (answer != kvld::TLoadedDialogAnswer::NotLoaded)
        TCaUndoRedoManager::GetInstance().ClearHistory();
    return answer;
}

kvld::TLoadedDialogAnswer TfrmComponentSet::ShowClassProperties(TCaComponentSet& Definition)
{
    TCaNonUndoableScope editing;
    const bool accepted = kvld::ShowEdtCompSetProp(this, Definition);
    TCaUndoRedoManager::GetInstance().ClearHistory();
    return accepted ? kvld::TLoadedDialogAnswer::Ok : kvld::TLoadedDialogAnswer::Cancel;
}
