#include "Forms/CadTables/kvldCadSheetConfirmInstall.h"

#include "BusiModel/Commands/CadTables/kvldCadSheetConfirmDialog.h"
#include "Forms/CadTables/kvldParamShapeConfirmFormHandle.h"
#include "Forms/CadTables/fmCADSheetDistinguishConfirmForm.h"

#include <QApplication>
#include <QLabel>

namespace kvld {

void InstallCADSheetConfirmForm()
{
    SetCadSheetConfirmDialog([](const TCadSheetConfirmRequest& Request) {
        TfrmCADSheetDistinguishConfirmForm form(QApplication::activeWindow());
        if (Request.Bind)
            Request.Bind(form.Logic());
        if (const std::string& note = form.Logic().Note; !note.empty()) {
            form.lblNote->setText(QString::fromStdString(note));
            form.lblNote->setMinimumHeight(2 * form.lblNote->fontMetrics().height() + 4);
        }
        form.SetProject(Request.Project);
        if (!form.Init(Request.Caption, Request.Kind, Request.Split, Request.Sheet))
            return false;
        return form.exec() == QDialog::Accepted;
    });
    SetParamShapeConfirmFormMaker([]() -> std::unique_ptr<IParamShapeConfirmForm> {
        return std::make_unique<TParamShapeConfirmFormHandle>(QApplication::activeWindow());
    });
}

} // namespace kvld
