#include "Forms/fmPages.h"

#include <QAction>
#include <QComboBox>
#include <QInputDialog>
#include <QListWidget>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QToolBar>
#include <QVBoxLayout>

TfrmPages::TfrmPages(QWidget* Parent, kvld::TSheetPanel::TKind Kind) : QWidget(Parent), FLogic(Kind)
{
    setWindowTitle("图纸");
    RzToolbar1 = new QToolBar(this);
    ComboBox1 = new QComboBox(this);
    RzToolbar1->addWidget(ComboBox1);
    lbList = new QListWidget(this);
    lbList->setUniformItemSizes(true);
    lbList->viewport()->installEventFilter(this);
    auto* panel = new QVBoxLayout(this);
    panel->setContentsMargins(0, 0, 0, 0);
    panel->addWidget(RzToolbar1);
    panel->addWidget(lbList);

    actPageAdd = AddAction("添加图纸", [this] { FOperations.AddPages(AddPagesDialog); });
    actPageAdd->setToolTip("导入图纸文件");
    actPageDelete = AddAction("删除图纸", [this] { FOperations.DeletePage(); });
    actDeleteBatchOfBluePrint = AddAction("批量删除图纸", [this] { FOperations.DeleteBatch(DeleteBatchDialog); });
    actCopyPaste = AddAction("复制粘贴图纸", [this] { FOperations.CopyPaste(); });
    actPageProperty = AddAction("图纸属性", [this] { FOperations.EditPageProperty(RenameDialog); });
    actPageExport = AddAction("导出图纸", [] {});
    actMoveUp = AddAction("向上移动图纸", [this] { FOperations.MoveUp(); });
    actMoveDown = AddAction("向下移动图纸", [this] { FOperations.MoveDown(); });
    actExpandAll = AddAction("全部展开", [this] { FLogic.ExpandAll(); });
    actCollapseAll = AddAction("全部折叠", [this] { FLogic.CollapseAll(); });
    actBluePrint = AddAction("折叠展开图纸", [this] {
        FLogic.ToggleExpand();
        actBluePrint->setToolTip(QString::fromStdString(FLogic.GetToggleHint()));
    });
    actDeleteSection = AddAction("删除图形", [this] { FOperations.DeleteSection(); });
    RenameDialog = [this](std::string& Name) {
        bool ok = false;
        const QString text =
            QInputDialog::getText(this, "图纸属性", "图纸名称", QLineEdit::Normal, QString::fromStdString(Name), &ok);
        Name = text.toStdString();
        return ok;
    };
    connect(ComboBox1, &QComboBox::activated, this, [this](int Index) { Then([&] { FLogic.ApplyFloorFilter(Index); }); });
    ShowRows();
}

QAction* TfrmPages::AddAction(const char* Caption, std::function<void()> Run)
{
    auto* action = new QAction(Caption, this);
    connect(action, &QAction::triggered, this, [this, Run = std::move(Run)] { Then(Run); });
    RzToolbar1->addAction(action);
    return action;
}

void TfrmPages::Then(const std::function<void()>& Run)
{
    Run();
    ShowRows();
}

void TfrmPages::ShowRows()
{
    {
        const QSignalBlocker blocker(ComboBox1);
        ComboBox1->clear();
        for (const std::string& entry : FLogic.GetFloorEntries())
            ComboBox1->addItem(QString::fromStdString(entry));
        ComboBox1->setCurrentIndex(FLogic.GetFloorIndex());
    }
    lbList->clear();
    for (int i = 0; i < FLogic.GetRowCount(); ++i) {
        auto* item = new QListWidgetItem(QString::fromStdString(FLogic.GetRowText(i)), lbList);
        item->setSizeHint(QSize(0, kvld::TSheetPanel::kRowHeight));
    }
    lbList->setCurrentRow(FLogic.GetSelectedRow());
    UpdateActions();
}

void TfrmPages::UpdateActions()
{
    const kvld::TSheetPanel::TActionState state = FLogic.UpdateActions();
    actPageAdd->setEnabled(state.PageAdd);
    ComboBox1->setEnabled(state.FloorCombo);
    for (QAction* action : {actPageDelete, actDeleteBatchOfBluePrint, actPageExport, actCopyPaste, actPageProperty})
        action->setEnabled(state.SheetActions);
    actDeleteSection->setEnabled(state.DeleteSection);
    actMoveUp->setEnabled(state.Move);
    actMoveDown->setEnabled(state.Move);
    for (QAction* action : {actExpandAll, actCollapseAll, actBluePrint})
        action->setEnabled(state.Expand);
}

bool TfrmPages::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Watched == lbList->viewport() && Event->type() == QEvent::MouseButtonPress) {
        const auto* press = static_cast<QMouseEvent*>(Event);
        const QPoint at = press->position().toPoint();
        const int row = lbList->row(lbList->itemAt(at));
        FLogic.LayoutRow(lbList->viewport()->width());
        Then([&] { FLogic.ClickRow(row, at.x()); });
        return true;
    }
    return QWidget::eventFilter(Watched, Event);
}

void TfrmPages::showEvent(QShowEvent* Event)
{
    FLogic.SetShown(true);
    FLogic.FormShow();
    ShowRows();
    QWidget::showEvent(Event);
}

void TfrmPages::hideEvent(QHideEvent* Event)
{
    FLogic.SetShown(false);
    QWidget::hideEvent(Event);
}
