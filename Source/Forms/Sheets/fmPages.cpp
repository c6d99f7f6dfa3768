/*
 * Shows the sheet panel's rows, floor box and actions, while the sheet panel logic keeps the
 * state. Clicks, floor choices and actions change that logic or run an operation on it, after
 * which ShowRows rebuilds the list and updates which actions are enabled. The list serves as a
 * display: the delegate paints from the logic by row number, and mouse presses are caught by an
 * event filter before the list can handle them. Row numbers of list and logic therefore have to
 * match whenever the list is painted or clicked.
 */
#include "Forms/Sheets/fmPages.h"

#include "Forms/BoardDialogs/fmRenamePage.h"
#include "Forms/Sheets/fmAdjustPageOrder.h"
#include "Forms/Sheets/fmExportDigitizer.h"
#include "Forms/Sheets/fmExportPage.h"
#include "Forms/DrawingBoard/unCaCustomHint.h"
#include "Platform/Graphics/kvldQtColor.h"

#include <QAction>
#include <QComboBox>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QSignalBlocker>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// Every row is drawn by the panel: the background, the name (end ellipsis), a
// definition's quantity and colour box, as the panel's logic describes it.
class TPageRowDelegate : public QStyledItemDelegate {
public:
    TPageRowDelegate(kvld::TSheetPanel& Logic, QObject* Parent) : QStyledItemDelegate(Parent), FLogic(Logic) {}

    void paint(QPainter* Painter, const QStyleOptionViewItem& Option, const QModelIndex& Index) const override
    {
        const QRect rect = Option.rect;
        const bool hot = Option.state & (QStyle::State_Selected | QStyle::State_MouseOver);
        Painter->fillRect(rect, Option.palette.color(hot ? QPalette::Highlight : QPalette::Base));
        // The logic gets the row's horizontal extent and returns absolute x positions for text and
        // colour box; only the vertical placement is decided here.
        const kvld::TSheetPanel::TRowPaint paint = FLogic.DescribeRow(Index.row(), rect.left(), rect.right());
        const QRect text(paint.TextLeft, rect.top(), paint.TextRight - paint.TextLeft, rect.height());
        const QString name = Option.fontMetrics.elidedText(QString::fromStdString(paint.Text), Qt::ElideRight,
                                                           text.width());
        Painter->drawText(text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, name);
        if (!paint.Quantity.empty())
            Painter->drawText(text, Qt::AlignRight | Qt::AlignVCenter, QString::fromStdString(paint.Quantity));
        if (paint.ColorBox) {
            const QRect box(paint.ColorLeft, rect.top() + 2, paint.ColorRight - paint.ColorLeft, 12);
            // The definition's colour is a BGR colour number.
            Painter->fillRect(box, kvld::WinColorToQColor(static_cast<kvld::TColor>(paint.Color)));
            Painter->drawRect(box);
        }
    }
    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        // The width is left at 0 because the list stretches its rows; the height is the one
        // ShowRows gives the items.
        return {0, kvld::TSheetPanel::kRowHeight};
    }

private:
    kvld::TSheetPanel& FLogic;
};

} // namespace

TfrmPages::TfrmPages(QWidget* Parent, kvld::TSheetPanel::TKind Kind) : QWidget(Parent), FLogic(Kind)
{
    setWindowTitle("图纸");
    RzToolbar1 = new QToolBar(this);
    ComboBox1 = new QComboBox(this);
    RzToolbar1->addWidget(ComboBox1);
    lbList = new QListWidget(this);
    lbList->setUniformItemSizes(true);
    // In a scroll area the mouse events go to the viewport, not to the list widget itself.
    lbList->viewport()->installEventFilter(this);
    // Without tracking, moves arrive only while a button is held, and the name hint would not
    // follow a hovering pointer.
    lbList->setMouseTracking(true);
    FHint = new TCaCustomHint(this);
    lbList->setItemDelegate(new TPageRowDelegate(FLogic, lbList));
    lbList->setContextMenuPolicy(Qt::CustomContextMenu);
    PageListPopup = new QMenu(this);
    auto* panel = new QVBoxLayout(this);
    panel->setContentsMargins(0, 0, 0, 0);
    panel->addWidget(RzToolbar1);
    panel->addWidget(lbList);

    // The dialog callbacks are read when the action is triggered, so they can be set or replaced
    // after construction.
    actPageAdd = AddAction("添加图纸", [this] { FOperations.AddPages(AddPagesDialog); });
    actPageAdd->setToolTip("导入图纸文件");
    actPageDelete = AddAction("删除图纸", [this] { FOperations.DeletePage(); });
    actDeleteBatchOfBluePrint = AddAction("批量删除图纸", [this] { FOperations.DeleteBatch(DeleteBatchDialog); });
    actCopyPaste = AddAction("复制粘贴图纸", [this] { FOperations.CopyPaste(); });
    actPageProperty = AddAction("图纸属性", [this] { FOperations.EditPageProperty(RenameDialog); });
    actPageExport = AddAction("导出图纸", [this] {
        if (ExportDialog)
            ExportDialog();
    });
    actMoveUp = AddAction("向上移动图纸", [this] { FOperations.MoveUp(); });
    actMoveDown = AddAction("向下移动图纸", [this] { FOperations.MoveDown(); });
    actExpandAll = AddAction("全部展开", [this] { FLogic.ExpandAll(); });
    actCollapseAll = AddAction("全部折叠", [this] { FLogic.CollapseAll(); });
    actBluePrint = AddAction("折叠展开图纸", [this] {
        FLogic.ToggleExpand();
        actBluePrint->setToolTip(QString::fromStdString(FLogic.GetToggleHint()));
    });
    actDeleteSection = AddAction("删除图形", [this] { FOperations.DeleteSection(); });
    ExportToCSVAction = AddAction("Export To Exel", [this] {
        TfrmExportDigitizer dialog(this);
        dialog.exec();
    });
    actAdjustPageOrder = AddAction("调整图纸顺序", [this] {
        TfrmAdjustPageOrder dialog(this);
        dialog.exec();
    });
    actAreaNew = AddBoardAction("增加面积", "NewDigitizerShape4");
    actLinearNew = AddBoardAction("增加线", "NewDigitizerShape2");
    actSegmentNew = AddBoardAction("增加线段", "NewDigitizerShape3");
    actCountNew = AddBoardAction("增加点", "NewDigitizerShape1");
    actGotoItem = AddBoardAction("构件工程量", "actGotoItem");
    actFloor = new QAction("楼层关系", this);
    actSortByName = new QAction("按名称排序", this);
    actApplyScaleToAllPage = new QAction("应用当前图纸的比例尺到所有图纸", this);
    actShowLegend = new QAction("显示图示", this);
    actOverlayNew = AddInertAction("actOverlayNew");
    actOverlayAlign = AddInertAction("actOverlayAlign");
    actOverlayDelete = AddInertAction("actOverlayDelete");
    actLayers = AddInertAction("actLayers");
    // The export and rename callbacks get a default here; WorkSettingsFile is read only when the
    // export runs, so it can be set after construction.
    ExportDialog = [this] {
        TfrmExportPage dialog(kvld::TSheetPanel::Project(), WorkSettingsFile, this);
        dialog.exec();
    };
    // Name is written only when the dialog is accepted; a cancelled one returns false and leaves
    // it as it was.
    RenameDialog = [this](TCaBluePrint& Sheet, std::string& Name) {
        TfrmRenamePage dialog(this);
        dialog.SetBluePrint(&Sheet, kvld::TSheetPanel::Project());
        if (dialog.exec() != QDialog::Accepted)
            return false;
        Name = dialog.GetNewName();
        return true;
    };
    for (QAction* action : {actPageAdd, actPageDelete, actPageProperty, actFloor, actPageExport, actCopyPaste,
                            actDeleteSection})
        PageListPopup->addAction(action);
    NewDigitizerMenu = PageListPopup->addMenu("增加数字化项");
    // Menu and toolbar share the same action objects, so enabling or disabling one in
    // UpdateActions covers both places.
    for (QAction* action : {actAreaNew, actLinearNew, actSegmentNew, actCountNew}) {
        NewDigitizerMenu->addAction(action);
        RzToolbar1->addAction(action);
    }
    // Listed, never shown.
    for (QAction* action : {actGotoItem, actOverlayNew, actOverlayAlign, actOverlayDelete, actSortByName,
                            actApplyScaleToAllPage, actShowLegend}) {
        PageListPopup->addAction(action);
        action->setVisible(false);
    }
    // The position is in viewport coordinates. Below the last row there is no item and the row is
    // -1, which PopupFor has to handle.
    connect(lbList, &QWidget::customContextMenuRequested, this, [this](const QPoint& At) {
        PageListPopupPopup(lbList->row(lbList->itemAt(At)));
        PageListPopup->popup(lbList->viewport()->mapToGlobal(At));
    });
    // activated is emitted for a choice by the user only, so refilling the box in ShowRows does
    // not apply the filter again.
    connect(ComboBox1, &QComboBox::activated, this, [this](int Index) { Then([&] { FLogic.ApplyFloorFilter(Index); }); });
    ShowRows();
}

// The action goes on the toolbar in call order, and its work runs through Then, so the rows are
// refreshed after it.
QAction* TfrmPages::AddAction(const char* Caption, std::function<void()> Run)
{
    auto* action = new QAction(Caption, this);
    connect(action, &QAction::triggered, this, [this, Run = std::move(Run)] { Then(Run); });
    RzToolbar1->addAction(action);
    return action;
}

QAction* TfrmPages::AddInertAction(const char* Name)
{
    auto* action = new QAction(this);
    action->setObjectName(Name);
    return action;
}

QAction* TfrmPages::AddBoardAction(const char* Caption, std::string Action)
{
    auto* action = new QAction(Caption, this);
    connect(action, &QAction::triggered, this, [this, Action = std::move(Action)] {
        // Without a callback nothing runs; the rows are refreshed either way, and the callback's
        // result is not used.
        if (RunBoardAction)
            RunBoardAction(Action);
        ShowRows();
    });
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
        // Refilling changes the index several times; blocked signals keep those steps from any
        // listener.
        const QSignalBlocker blocker(ComboBox1);
        ComboBox1->clear();
        for (const std::string& entry : FLogic.GetFloorEntries())
            ComboBox1->addItem(QString::fromStdString(entry));
        ComboBox1->setCurrentIndex(FLogic.GetFloorIndex());
    }
    // The rows are rebuilt from scratch, so no QListWidgetItem pointer may be kept across a call
    // that ends in ShowRows.
    lbList->clear();
    for (int i = 0; i < FLogic.GetRowCount(); ++i) {
        // The delegate does not paint this text; lbListMouseMove measures it and shows it as the
        // hint.
        auto* item = new QListWidgetItem(QString::fromStdString(FLogic.GetRowText(i)), lbList);
        item->setSizeHint(QSize(0, kvld::TSheetPanel::kRowHeight));
    }
    lbList->setCurrentRow(FLogic.GetSelectedRow());
    UpdateActions();
}

void TfrmPages::PageListPopupPopup(int Row)
{
    const kvld::TSheetPanel::TPopupState state = FLogic.PopupFor(Row);
    for (QAction* action : {actPageAdd, actPageDelete, actPageProperty, actFloor, actPageExport, actCopyPaste})
        action->setVisible(state.SheetEntries);
    // Replaces what UpdateActions set for this action, until UpdateActions runs again.
    actPageDelete->setEnabled(state.DeleteEnabled);
    actDeleteSection->setVisible(state.DeleteShapes);
    // Hides only the submenu's entry; its four actions keep their toolbar buttons.
    NewDigitizerMenu->menuAction()->setVisible(state.SheetEntries || state.DeleteShapes);
}

void TfrmPages::UpdateActions()
{
    const kvld::TSheetPanel::TActionState state = FLogic.UpdateActions();
    actPageAdd->setEnabled(state.PageAdd);
    ComboBox1->setEnabled(state.FloorCombo);
    for (QAction* action :
         {actPageDelete, actDeleteBatchOfBluePrint, actFloor, actPageExport, actCopyPaste, actPageProperty})
        action->setEnabled(state.SheetActions);
    for (QAction* action : {actAreaNew, actLinearNew, actSegmentNew, actCountNew})
        action->setEnabled(state.NewDigitizer);
    actDeleteSection->setEnabled(state.DeleteSection);
    actMoveUp->setEnabled(state.Move);
    actMoveDown->setEnabled(state.Move);
    for (QAction* action : {actExpandAll, actCollapseAll, actBluePrint})
        action->setEnabled(state.Expand);
}

// Asks the logic whether the name under the pointer needs a hint, and moves the hint only when the
// row changes. Between two rows the old hint is hidden before the new one is shown.
void TfrmPages::lbListMouseMove(const QPoint& At)
{
    QListWidgetItem* item = lbList->itemAt(At);
    const int row = item ? lbList->row(item) : -1;
    // Read before UpdateNameHint, which may change it. Moving within hinted row 3 gives 3 and 3,
    // and the hint stays; moving on to row 5 gives 5 against 3, and it is placed anew.
    const int hinted = FLogic.GetHintRow();
    const int width = item ? lbList->fontMetrics().horizontalAdvance(item->text()) : 0;
    // Off the rows this passes row -1 and width 0. The code below uses the item, so the answer has
    // to be false in that case.
    if (!FLogic.UpdateNameHint(row, width, lbList->viewport()->width())) {
        FHint->HideHint();
        return;
    }
    if (row == hinted)
        return;
    QRect rect = lbList->visualItemRect(item);
    // Moves the left edge to the pointer and keeps the right one: a row at 0 with width 200 and
    // the pointer at 40 leaves 160. Only then is the rectangle moved to screen coordinates.
    rect.setLeft(rect.left() + At.x());
    rect.moveTopLeft(lbList->viewport()->mapToGlobal(rect.topLeft()));
    FHint->HideHint();
    FHint->ShowHintAt(rect, {item->text()});
}

bool TfrmPages::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Watched == lbList->viewport() && Event->type() == QEvent::MouseMove)
        lbListMouseMove(static_cast<QMouseEvent*>(Event)->position().toPoint());
    if (Watched == lbList->viewport() && Event->type() == QEvent::Leave) {
        // Tells the logic that no row is hovered, so coming back to the same row is not taken for
        // a hint still showing.
        FLogic.UpdateNameHint(-1, 0, 0);
        FHint->HideHint();
    }
    if (Watched == lbList->viewport() && Event->type() == QEvent::MouseButtonPress) {
        const auto* press = static_cast<QMouseEvent*>(Event);
        const QPoint at = press->position().toPoint();
        const int row = lbList->row(lbList->itemAt(at));
        // The current width goes to the logic before the click, whose x position is measured in
        // the same viewport.
        FLogic.LayoutRow(lbList->viewport()->width());
        Then([&] { FLogic.ClickRow(row, at.x()); });
        // The press is consumed, so the list does not select by itself; the selection comes from
        // the logic through ShowRows. The button is not checked, so a right press goes through
        // ClickRow too.
        return true;
    }
    return QWidget::eventFilter(Watched, Event);
}

void TfrmPages::showEvent(QShowEvent* Event)
{
    // The logic learns that the panel is visible before FormShow runs, and the rows are read only
    // after both.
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
