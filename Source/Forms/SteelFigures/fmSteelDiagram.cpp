/*
 * Offers the toolbar commands that manage the figures of the shared steel store around an embedded
 * tree view. The editing commands first ask StoreEditable, then work on the selected figure or
 * node. Adding, copying, deleting and accepted property changes end in Refresh, which saves before
 * it rebuilds the tree. Since a rebuild drops the selection, RefreshAt picks the figure again by
 * its address.
 */
#include "Forms/SteelFigures/fmSteelDiagram.h"

#include "BusiModel/SteelShapes/unCaSteelStore.h"
#include "Forms/SteelFigures/fmSelSteelView.h"
#include "Forms/SteelFigures/fmSteelEdit.h"
#include "Forms/SteelFigures/fmSteelProperty.h"
#include "Forms/SteelFigures/kvldSteelProperty.h"
#include "Platform/Core/kvldNotifier.h"

#include <QAction>
#include <QCloseEvent>
#include <QShowEvent>
#include <QToolBar>
#include <QVBoxLayout>

#include <exception>

TFrmSteelDiagram::TFrmSteelDiagram(QWidget* Parent) : QDialog(Parent), FStore(&kvld::GetSteelStore())
{
    setWindowTitle("钢筋图形");
    tbSteel = new QToolBar(this);
    tbSteel->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // Binds a toolbar action to a member function; the object name lets the action be found by
    // name through Qt.
    const auto add = [this](const char* Name, const char* Hint, void (TFrmSteelDiagram::*Execute)()) {
        QAction* action = tbSteel->addAction(Hint);
        action->setObjectName(Name);
        action->setToolTip(Hint);
        connect(action, &QAction::triggered, this, [this, Execute] { (this->*Execute)(); });
        return action;
    };
    actAddSteel = add("actAddSteel", "新建钢筋图", &TFrmSteelDiagram::actAddSteelExecute);
    actModifySteel = add("actModifySteel", "修改钢筋图", &TFrmSteelDiagram::actModifySteelExecute);
    actDeleteSteel = add("actDeleteSteel", "删除钢筋图", &TFrmSteelDiagram::actDeleteSteelExecute);
    actSteelProperty = add("actSteelProperty", "钢筋图属性", &TFrmSteelDiagram::actSteelPropertyExecute);
    actCopy = add("actCopy", "复制钢筋图", &TFrmSteelDiagram::actCopyExecute);
    actClose = add("actClose", "关闭", &TFrmSteelDiagram::actCloseExecute);
    frmSelSteelView = new TfrmSelSteelView(this);
    auto* all = new QVBoxLayout(this);
    all->addWidget(tbSteel);
    all->addWidget(frmSelSteelView, 1);
    resize(760, 520);
    frmSelSteelView->SetStore(FStore);
}

void TFrmSteelDiagram::Refresh()
{
    SaveStore();
    frmSelSteelView->Refresh();
}

// A failed save is reported and not passed on, so callers carry on with the tree rebuild or the
// closing of the window.
void TFrmSteelDiagram::SaveStore()
{
    // Nothing was edited while the store refuses saving.
    if (!FStore->GetCanSave())
        return;
    try {
        FStore->Save();
    } catch (const std::exception&) {
        kvld::ShowError("钢筋库无法保存，所做的修改只保留在内存中！");
    }
}

namespace {

constexpr const char* kStoreUnreadable = "钢筋库文件读取失败，不能修改钢筋图！";

} // namespace

bool TFrmSteelDiagram::StoreEditable() const
{
    if (FStore->GetCanSave())
        return true;
    kvld::ShowError(kStoreUnreadable);
    return false;
}

void TFrmSteelDiagram::showEvent(QShowEvent* Event)
{
    QDialog::showEvent(Event);
    // Spontaneous show events come from the window system, such as restoring a minimized window;
    // skipping them keeps the message from coming up again.
    if (!Event->spontaneous())
        StoreEditable();
}

// Figure must still be in the store. If the search text hides it, nothing is picked.
void TFrmSteelDiagram::RefreshAt(const TCaSysStoreSteel* Figure)
{
    Refresh();
    frmSelSteelView->SelectData(Figure);
}

TCaSysStoreSteel* TFrmSteelDiagram::SelectedFigure() const
{
    auto* figure = dynamic_cast<TCaSysStoreSteel*>(frmSelSteelView->SelectedData());
    if (!figure)
        kvld::ShowInformation("请选择钢筋图！");
    return figure;
}

int TFrmSteelDiagram::Run(TFrmSteelProperty& Dialog) { return RunSteelProperty ? RunSteelProperty(Dialog) : Dialog.exec(); }

void TFrmSteelDiagram::actAddSteelExecute()
{
    if (!StoreEditable())
        return;
    TFrmSteelProperty dialog(this);
    dialog.SetFigure(frmSelSteelView->SelectedData());
    dialog.Setup(FStore, false);
    if (Run(dialog) != QDialog::Accepted)
        return;
    std::unique_ptr<TCaSysStoreSteel> figure = dialog.TakeNewFigure();
    // Ownership moves only on success. When Add answers a negative index, the unique_ptr still
    // owns the figure and deletes it; after a good Add it must be released, or the store would
    // keep a dangling pointer.
    if (!figure || FStore->Add(figure.get()) < 0)
        return;
    TCaSysStoreSteel* added = figure.release();
    FStore->RegisterCases(added);
    RefreshAt(added);
}

void TFrmSteelDiagram::actModifySteelExecute()
{
    if (!StoreEditable())
        return;
    TCaSysStoreSteel* figure = SelectedFigure();
    if (!figure)
        return;
    FStore->AssignEditCopy(figure);
    TFrmSteelEdit editor(this);
    editor.Setup(figure, FStore);
    if (RunSteelEdit)
        RunSteelEdit(editor);
    else {
        // Shown maximized first, since exec alone would open the editor at its normal size; exec
        // then makes it modal.
        editor.showMaximized();
        editor.exec();
    }
    frmSelSteelView->Refresh();
    // The same pointer is used after the editor has run, so the editor must change the figure in
    // place and not replace the object.
    frmSelSteelView->SelectData(figure);
}

void TFrmSteelDiagram::actDeleteSteelExecute()
{
    if (!StoreEditable())
        return;
    // Works on whatever node is selected, not just figures, so SelectedFigure and its message are
    // not used. When nothing was deleted, there is neither a save nor a rebuild.
    if (frmSelSteelView->DeleteSelected())
        Refresh();
}

void TFrmSteelDiagram::actSteelPropertyExecute()
{
    if (!StoreEditable())
        return;
    TCaSysStoreSteel* figure = SelectedFigure();
    if (!figure)
        return;
    TFrmSteelProperty dialog(this);
    dialog.SetFigure(figure);
    dialog.Setup(FStore, true);
    if (Run(dialog) == QDialog::Accepted)
        RefreshAt(figure);
}

void TFrmSteelDiagram::actCopyExecute()
{
    if (!StoreEditable())
        return;
    if (TCaSysStoreSteel* figure = SelectedFigure())
        RefreshAt(kvld::CopySteelFigure(*FStore, *figure));
}

void TFrmSteelDiagram::actCloseExecute()
{
    SaveStore();
    done(QDialog::Accepted);
}

// Covers closing by the title bar, which does not pass through actCloseExecute.
void TFrmSteelDiagram::closeEvent(QCloseEvent* Event)
{
    SaveStore();
    QDialog::closeEvent(Event);
}
