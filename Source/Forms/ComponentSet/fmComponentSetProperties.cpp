// The panel's "构件属性" for its current component, one undo step "编辑构件"
// as "编辑" of "构件表" is (a cancelled dialog rolls it back); "便签构件属性"
// for a note and "构件类属性" for its definition: those dialogs' writes are
// no undo step, and the history before them no longer fits the model.
#include "Forms/ComponentSet/fmComponentSet.h"

#include "BusiModel/Foundation/kvldTransactionScope.h"
#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "Forms/Properties/fmEdtCompSetProp.h"
#include "Forms/Properties/fmEstProperties.h"
#include "Forms/Properties/fmNoteCompPropShow.h"
#include "Forms/Properties/kvldEstPropertiesUndo.h"

kvld::TLoadedDialogAnswer TfrmComponentSet::ShowComponentProperties(TCaComponent& Component)
{
    kvld::TTransactionScope step("编辑构件");
    kvld::KeepPropertiesEditForUndo(Component);
    TfrmEstProperties dialog(this);
    if (!dialog.LoadComponent(Component, "0")) {
        step.Rollback();
        return kvld::TLoadedDialogAnswer::NotLoaded;
    }
    if (dialog.exec() != QDialog::Accepted) {
        step.Rollback();
        return kvld::TLoadedDialogAnswer::Cancel;
    }
    return kvld::TLoadedDialogAnswer::Ok;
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
