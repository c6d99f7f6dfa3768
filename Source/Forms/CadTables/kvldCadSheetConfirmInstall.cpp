#include "Forms/CadTables/kvldCadSheetConfirmInstall.h"

#include "BusiModel/Commands/CadTables/kvldCadSheetConfirmDialog.h"
#include "Forms/CadTables/fmCADSheetDistinguishConfirmForm.h"

#include <QApplication>

namespace kvld {

void InstallCADSheetConfirmForm()
{
    SetCadSheetConfirmDialog([](const TCadSheetConfirmRequest& Request) {
        TfrmCADSheetDistinguishConfirmForm form(QApplication::activeWindow());
        if (Request.Bind)
            Request.Bind(form.Logic());
        form.SetProject(Request.Project);
        if (!form.Init(Request.Caption, Request.Kind, Request.Split, Request.Sheet))
            return false;
        return form.exec() == QDialog::Accepted;
    });
}

} // namespace kvld
