// The main window's system rule editors "系统定额规则" and "系统清单规则": made
// for the system rule folder (the bill one by the open project's bill year)
// for one modal showing, freed when they close.
#include "Forms/MainWindow/fmMain.h"

#include "BusiModel/Project/unCaProject.h"
#include "Forms/Settings/fmSysComputeRule.h"

namespace {

template <class TEditor> void RunEditor(TfrmMain& Main, bool Quota)
{
    TCaProject* project = Main.GetProject();
    TEditor editor(&Main, kvld::EditorRuleFolder(Quota, project != nullptr, project ? project->GetQDYear() : ""));
    if (Main.RunSysComputeRule)
        Main.RunSysComputeRule(editor);
    else
        editor.exec();
}

} // namespace

void TfrmMain::actSetComputeRuleExecute() { RunEditor<TfrmSysComputeRule>(*this, true); }

void TfrmMain::actSetComputeQDRuleExecute() { RunEditor<TfrmSysComputeQDRule>(*this, false); }
