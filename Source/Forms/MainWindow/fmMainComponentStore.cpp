// The main window's library commands: the store manager opened on the
// system or the custom component library, modally, and freed on closing.
#include "Forms/MainWindow/fmMain.h"

#include "Forms/ComponentSet/fmComponentStore.h"

namespace {

void RunStore(TfrmMain& Main, int Kind, const std::function<void(TfrmComponentStore&)>& Run)
{
    TfrmComponentStore window(&Main);
    window.SetStoreKind(Kind);
    window.BindStore();
    if (Run)
        Run(window);
    else
        window.exec();
}

} // namespace

void TfrmMain::actPartsLibraryExecute() { RunStore(*this, 1, RunComponentStore); }

void TfrmMain::actUserPartsLibraryExecute() { RunStore(*this, 2, RunComponentStore); }
