/*
 * Puts the two questions of the placement to the user through modal forms that live only for the
 * call, with FParent as their parent. The return value tells whether the form was accepted. A
 * project without a settings manager or sheet list is allowed: the form then gets a null list or
 * no sheets.
 */
#include "Forms/Girders/kvldHangSteelDialogs.h"

#include "BusiModel/BluePrint/unCaBluePrintList.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Project/unCaProjectSettingsMngrs.h"
#include "Forms/Girders/fmAutoDisposeHangSteel.h"
#include "Forms/Girders/fmSelectGirderBlueprint.h"

#include <QCheckBox>

namespace kvld {

bool THangSteelDialogs::AskPlacement(TCaProject& Project, bool& AllSheets)
{
    TCaProjectSettingsMngrs* settings = Project.GetProjectSettingsMngrs();
    TfrmAutoDisposeHangSteel form(settings ? settings->GetSteelProportionList() : nullptr, FParent);
    form.LoadFromProject(Project);
    const bool accepted = form.exec() == QDialog::Accepted;
    // Written on cancel too, so the return value has to be looked at first.
    AllSheets = form.chkAllBluePrint->isChecked();
    return accepted;
}

bool THangSteelDialogs::ChooseSheets(TCaProject& Project, std::vector<TCaBluePrint*>& Sheets)
{
    TCaBluePrintList* list = Project.GetBluePrintList();
    std::vector<TCaBluePrint*> sheets;
    for (int i = 0; list && i < list->GetCount(); ++i)
        sheets.push_back(list->EntryAt(i));
    TfrmSelectGirderBlueprint form(FParent);
    form.LoadSheets(sheets, list ? list->GetCurrentBluePrint() : nullptr, Sheets);
    return form.exec() == QDialog::Accepted;
}

} // namespace kvld
