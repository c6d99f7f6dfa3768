// The main window's component class tools: the default colours of component
// kinds and the exchange of definitions with the component class templates,
// which live in the user's data folder since the program folder may be
// read-only.
#include "Forms/MainWindow/fmMain.h"

#include "Forms/ComponentSet/fmCmpColorEditor.h"
#include "Forms/ComponentSet/fmExImport.h"
#include "Platform/Core/kvldAppFolders.h"

void TfrmMain::actColorListExecute()
{
    TfmCmpColorEditor dialog(this);
    if (RunColorEditor)
        RunColorEditor(dialog);
    else
        dialog.exec();
}

void TfrmMain::actExImportCompSetExecute()
{
    TFrmExImport window(kvld::UserProgramFolder() / "构件类模板", this);
    window.Setup(GetProject());
    if (RunExImport)
        RunExImport(window);
    else
        window.exec();
}
