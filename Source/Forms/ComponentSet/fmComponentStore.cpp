/*
 * Presents a component store as a grid with a toolbar, a pop-up menu and a search box, while
 * kvld::TComponentStore in FLogic holds the rows and carries out most commands. Rows flow from
 * FLogic's view through FProvider into FGrid, so a change in the store shows only after a rebind
 * in that order. Commands go the other way: an action passes the current data row to FLogic, which
 * asks its questions through the callbacks set in the constructor. SetStoreKind supplies the store
 * and BindStore shows it. The Run... hooks, where set, stand in for a dialog's modal loop.
 */
#include "Forms/ComponentSet/fmComponentStore.h"

#include "BusiModel/ComponentSets/kvldComponentStores.h"
#include "BusiModel/ComponentSets/unCaComponentStore.h"
#include "BusiModel/ComponentSets/unCaSysComponent.h"
#include "BusiModel/ComponentSets/unCaSysComponentSet.h"
#include "BusiModel/Params/unCaCompParam.h"
#include "BusiModel/Params/unCaDeductionCalcParamList.h"
#include "BusiModel/Project/unCaPartsTreeView.h"
#include "BusiModel/SectionShapes/unCaParameterizeShapeStore.h"
#include "Forms/Common/fmInputBox.h"
#include "Forms/Common/fmRadio.h"
#include "Forms/Common/kvldGridCellColors.h"
#include "Forms/Common/kvldPlainTables.h"
#include "Forms/ComponentSet/fmCompStoreExImport.h"
#include "Forms/ComponentSet/fmComponentStorePlugin.h"
#include "Forms/ComponentSet/fmImportSysComp.h"
#include "Forms/ComponentSet/fmSysCompProperties.h"
#include "Forms/ComponentSet/fmSysCompSetPicture.h"
#include "Forms/ComponentSet/kvldParamTableExport.h"
#include "Forms/ComponentSet/kvldStoreBatchParams.h"
#include "Forms/Properties/fmSysPropertyDlg.h"
#include "Forms/Properties/kvldPropertyGrids.h"
#include "Library/Grid/unThunderDataProvider.h"
#include "Platform/Core/kvldAppFolders.h"
#include "Platform/Core/kvldNotifier.h"
#include "Forms/ComponentSet/fmSysStoreQDDEGuid.h"
#include "Platform/Core/kvldSettings.h"
#include "Platform/Ui/Grid/ThunderGrid.h"
#include "Platform/Ui/Grid/ThunderGridColumns.h"
#include "Platform/Ui/Grid/ThunderGridRunOnText.h"
#include "Platform/Ui/kvldMessageFormPlan.h"
#include "Platform/Ui/unCaMessageShowEx.h"

#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>
#include <QToolBar>
#include <QVBoxLayout>

#include <QPainter>
#include <QPolygon>

#include <algorithm>
#include <exception>

namespace {

// The store grid paints its own cells over the grid's drawing.
class TStoreGrid : public TThunderGrid {
public:
    using TThunderGrid::TThunderGrid;
    using TThunderGrid::Canvas;
};

// The digitizer icons of the "数字化类型" column, drawn to fit Square: a point,
// a line, a segment between its two end points, an area.
void PaintDigitizerIcon(QPainter& Canvas, const QRect& Square, int Icon)
{
    // Two pixels are kept free on each side. A square of 20 gives a box of 16, while one of 7
    // gives a box of 3 and draws nothing.
    const QRect box = Square.adjusted(2, 2, -2, -2);
    if (box.width() < 4 || box.height() < 4)
        return;
    // Maps fractions of the box to pixels, cutting off decimals: in a box 16 wide, 0.3 lands 4
    // pixels from its left edge (4.8 cut to 4). The shapes therefore scale with the row height.
    const auto at = [&box](double X, double Y) {
        return QPoint(box.left() + static_cast<int>(X * box.width()), box.top() + static_cast<int>(Y * box.height()));
    };
    Canvas.save();
    Canvas.setRenderHint(QPainter::Antialiasing);
    const QColor ink(0, 70, 160);
    Canvas.setPen(QPen(ink, 2));
    Canvas.setBrush(ink);
    switch (Icon) {
    case 0:
        Canvas.drawEllipse(QRect(at(0.3, 0.3), at(0.7, 0.7)));
        break;
    case 1:
        Canvas.drawPolyline(QPolygon({at(0.05, 0.8), at(0.35, 0.25), at(0.65, 0.75), at(0.95, 0.2)}));
        break;
    case 2:
        Canvas.drawLine(at(0.15, 0.8), at(0.85, 0.2));
        Canvas.drawEllipse(QRect(at(0.05, 0.7), at(0.25, 0.9)));
        Canvas.drawEllipse(QRect(at(0.75, 0.1), at(0.95, 0.3)));
        break;
    // Takes every number other than 0, 1 and 2. Negative ones mean no icon and are held back by
    // PaintCell before they get here.
    default:
        Canvas.setBrush(QColor(150, 190, 240));
        Canvas.drawPolygon(QPolygon({at(0.1, 0.15), at(0.9, 0.15), at(0.9, 0.85), at(0.1, 0.85)}));
        break;
    }
    Canvas.restore();
}

} // namespace

// Builds the window without a store. The grid, its provider and FLogic's callbacks are all wired
// here, and the callbacks capture this, so they rely on the dialog living as long as FLogic does,
// which it does as FLogic's owner.
TfrmComponentStore::TfrmComponentStore(QWidget* Parent)
    : QDialog(Parent), FProvider(std::make_unique<TThunderDataProvider>())
{
    setObjectName("frmComponentStore");
    setWindowTitle("构件库");
    auto* layout = new QVBoxLayout(this);
    auto* tools = new QToolBar(this);
    const auto action = [&](const char* Name, const char* Caption) { return kvld::AddToolAction(*tools, Name, Caption); };
    actAddFromSysCompStore = action("actAddFromSysCompStore", "系统构件");
    actAddFromSysCompStore->setToolTip("从系统构件库中添加");
    AcNewItem = action("AcNewItem", "新构件");
    AcNewSubItem = action("AcNewSubItem", "新子构件");
    AcProperties = action("AcProperties", "属性");
    AcDeleteItem = action("AcDeleteItem", "删除构件");
    actDeleteType = action("actDeleteType", "删除类型");
    actQDDEGuid = action("actQDDEGuid", "清单指引");
    actLibManager = action("actLibManager", "导入导出");
    actMoveUp = action("actMoveUp", "向上");
    actMoveDown = action("actMoveDown", "向下");
    actPlugin = action("actPlugin", "插件功能");
    AcBatchSet = action("AcBatchSet", "批量设置");
    actSaveAll = action("actSaveAll", "全部保存");
    actSaveAll->setVisible(false);
    actRepairSummary = action("actRepairSummary", "修复汇总构件");
    actRepairSummary->setIconText("修复汇总");
    actRepairSummary->setVisible(false);
    AcCopy = action("AcCopy", "复制");
    AcPaste = action("AcPaste", "粘贴");
    layout->addWidget(tools);
    struct TUnshown {
        QAction** Field;
        const char* Name;
        const char* Caption;
    };
    // These actions get no toolbar button but must still exist: SetLocked and SetStoreKind use
    // some of them without a null check. The table holds the address of each field so that one
    // loop can fill them all.
    for (const TUnshown& item : {TUnshown{&AcPasteAsSubItem, "AcPasteAsSubItem", "粘贴为子项"},
                                 {&actChangeDigitizerType, "actChangeDigitizerType", "修改数字化类型"},
                                 {&actChangeProjectType, "actChangeProjectType", "修改项目类型"},
                                 {&actHierarchy, "actHierarchy", "层次结构"},
                                 {&actCalcAll, "actCalcAll", "全部计算"},
                                 {&actBuildSummary, "actBuildSummary", "生成汇总项"},
                                 {&acShowGuid, "acShowGuid", ""}}) {
        *item.Field = new QAction(QString::fromUtf8(item.Caption), this);
        (*item.Field)->setObjectName(item.Name);
    }

    FGrid = new TStoreGrid(this);
    FGrid->setObjectName("thgComponentStore");
    layout->addWidget(FGrid, 1);
    kvld::AddGridColumns(*FGrid, {{"Name", "名称", 435}, {"DigitizerType", "数字化类型", 98}});
    kvld::AddProviderFields(*FProvider, {"Name", "DigitizerType"});
    FProvider->OnGetProviderRowDataObjLayer = [this](TThunderDataProvider*, int ARow, int& Layer) {
        Layer = kvld::TComponentStore::RowLayer(FLogic.View().GetRowObject(ARow), Layer);
    };
    // ARow is a data row here, whereas the grid's own callbacks further down receive grid rows,
    // which also count the title. Value is left as it came for every column but DigitizerType.
    FProvider->OnGetProviderText = [this](TThunderDataProvider*, int ARow, const std::string& FieldName,
                                          std::string& Value, int& HRValue) {
        if (FieldName != "DigitizerType")
            return;
        Value = FLogic.DigitizerText(ARow);
        HRValue = 0;
    };
    // The link is made in both directions: the view knows its provider and the provider reads its
    // rows from the view.
    FLogic.View().SetDataProvider(FProvider.get());
    FProvider->SetDataView(&FLogic.View());
    kvld::BindPropertyGrid(*FGrid, *FProvider,
                           {[](int, const std::string&) { return false; }, [](int, const std::string&) { return true; },
                            [](int, const std::string&, std::vector<std::string>&) { return false; }});
    FGrid->OnGetCellParams = [this](TThunderGrid* Grid, int ACol, int ARow, const std::string& FieldName,
                                    TThunderFont& Font, QColor& Background) {
        // The common colours are applied first and stay in force for the title row. For rows from
        // 1 on, the background and the font colour are then replaced, so only the other font
        // settings survive from this call.
        GetGridCellColors(Grid, ACol, Background, Font, FieldName, ARow);
        if (ARow < 1)
            return;
        // The second argument tells whether this is the current row, so the row colour depends on
        // the selection as well as on the row.
        Background = QColor::fromRgb(FLogic.RowColour(ARow, ARow == FGrid->Row()));
        Font.Color = Qt::black;
    };
    FGrid->OnDrawCell = [this](TThunderGrid*, int ACol, int ARow, const QRect& Rect, TGridDrawState) {
        PaintCell(ACol, ARow, Rect);
    };
    popMenu = new QMenu(this);
    popMenu->setObjectName("popMenu");
    for (QAction* item : {AcNewItem, AcNewSubItem, AcProperties, AcDeleteItem, actQDDEGuid, AcCopy, AcPaste})
        popMenu->addAction(item);
    FGrid->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(FGrid, &QWidget::customContextMenuRequested, this, [this](const QPoint& At) {
        // Copy and paste are checked again just before the menu appears, as what can be pasted may
        // have changed since the last selection.
        popMenuPopup();
        popMenu->popup(FGrid->mapToGlobal(At));
    });
    FGrid->OnAfterSelectCell = [this](TThunderGrid*, int, int, int, int) { ActionList1Update(); };
    FGrid->OnDblClick = [this](auto&&...) { Run(&kvld::TComponentStore::Properties); };

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(new QLabel("本界面所有操作都会自动保存，不可撤消。", this), 1);
    bottom->addWidget(new QLabel("搜索：", this));
    edtSearch = new QLineEdit(this);
    edtSearch->setObjectName("edtSearch");
    bottom->addWidget(edtSearch);
    btnExport = kvld::NewHintButton("btnExport", "导出代号", "", this);
    btnExport->setVisible(false);
    bottom->addWidget(btnExport);
    connect(btnExport, &QPushButton::clicked, this, [this] { btnExportClick(); });
    btnExit = kvld::NewHintButton("btnExit", "退出", "", this);
    bottom->addWidget(btnExit);
    layout->addLayout(bottom);
    connect(btnExit, &QPushButton::clicked, this, &QDialog::reject);
    connect(edtSearch, &QLineEdit::textChanged, this, [this](const QString& Text) {
        // Search answers with a data row, negative for no hit. The view is rebound before the row
        // is selected, because the grid row has to be worked out from the refreshed rows. Without
        // a hit no row is selected here.
        const int row = FLogic.Search(Text.toStdString());
        Rebind();
        if (row >= 0)
            FGrid->SetRow(FGrid->DataRowToGridRow(row));
    });

    FLogic.OnEditComponent = [this](TCaSysComponent& Component, TCaCompParam& Buffer) {
        TfrmSysCompProperties dialog(this);
        dialog.SetCopyBuffer(&Buffer);
        // A component that cannot be loaded returns false, the same answer as a cancelled dialog,
        // so FLogic sees no difference between the two.
        if (!dialog.LoadComponent(&Component))
            return false;
        return (RunProperties ? RunProperties(dialog) : dialog.exec()) == QDialog::Accepted;
    };
    FLogic.OnEditSet = [this](TCaSysComponentSet& Set, bool Editable) {
        TfrmSysCompSetPicture dialog(this);
        dialog.Setup(&Set);
        dialog.SetEditable(Editable);
        return dialog.exec() == QDialog::Accepted;
    };
    FLogic.OnConfirm = [](const std::string& Text) {
        return kvld::Notifier().ShowMessage(kvld::TMessageKind::Confirmation, Text, "确认");
    };
    FLogic.OnInform = [](const std::string& Text) {
        kvld::Notifier().ShowMessage(kvld::TMessageKind::Information, Text, "提示");
    };
    FLogic.OnDeleteCustomShape = [](const std::string& Name, const std::string& Category) {
        GetParameterizeShapeStore().DeleteCustomShape(Name, Category);
    };
    FLogic.OnChoosePaste = [this] {
        TfrmRadio dialog(this);
        dialog.setWindowTitle("粘贴构件");
        dialog.SetGroupCaption("粘贴选项");
        dialog.SetItems({"粘贴", "粘贴为子构件"});
        dialog.SetItemIndex(0);
        // Returns the index of the chosen option, 0 for a plain paste and 1 for a paste as
        // sub-component, or -1 when the dialog is left in any other way. This dialog confirms with
        // mrYes, not with QDialog::Accepted.
        return (RunRadio ? RunRadio(dialog) : dialog.exec()) == kvld::mrYes ? dialog.ItemIndex() : -1;
    };
    // Ties an action to a command of FLogic that takes a data row and returns a bool. Command is
    // captured by value because the connection outlives this constructor. Going through Run gives
    // these actions the row check and the refresh.
    const auto hook = [this](QAction* Action, bool (kvld::TComponentStore::*Command)(int)) {
        connect(Action, &QAction::triggered, this, [this, Command] { Run(Command); });
    };
    hook(AcNewItem, &kvld::TComponentStore::NewItem);
    hook(AcProperties, &kvld::TComponentStore::Properties);
    hook(AcDeleteItem, &kvld::TComponentStore::DeleteItems);
    hook(AcCopy, &kvld::TComponentStore::Copy);
    hook(AcPaste, &kvld::TComponentStore::Paste);
    connect(actSaveAll, &QAction::triggered, this, [this] {
        FLogic.SaveAll();
        Rebind();
    });
    connect(actMoveUp, &QAction::triggered, this, [this] { Move(-1); });
    connect(actMoveDown, &QAction::triggered, this, [this] { Move(1); });
    hook(AcNewSubItem, &kvld::TComponentStore::NewSubItem);
    hook(actDeleteType, &kvld::TComponentStore::DeleteType);
    connect(actAddFromSysCompStore, &QAction::triggered, this, [this] { AddFromSysCompStore(); });
    FLogic.OnAskSameName = [this](const std::string& Name) {
        auto box = CreateMessageFormEx("[" + Name + "]存在同名构件，请选择下列操作", kvld::TMsgDlgType::mtConfirmation,
                                       {kvld::TMsgDlgBtn::mbYes, kvld::TMsgDlgBtn::mbNo, kvld::TMsgDlgBtn::mbCancel},
                                       this, kvld::TMsgDlgBtn::mbYes);
        // These two captions belong to this question only.
        box->Button(kvld::TMsgDlgBtn::mbYes)->setText("覆盖(&O)");
        box->Button(kvld::TMsgDlgBtn::mbNo)->setText("自动命名(&R)");
        const int answer = RunMessageForm ? RunMessageForm(*box) : box->ShowModal();
        // Anything but the first two buttons counts as Cancel, including a window closed without
        // an answer, so nothing is overwritten or renamed by default.
        return answer == kvld::mrYes  ? kvld::TSameNameChoice::Overwrite
               : answer == kvld::mrNo ? kvld::TSameNameChoice::AutoName
                                      : kvld::TSameNameChoice::Cancel;
    };
    connect(actLibManager, &QAction::triggered, this, [this] { actLibManagerExecute(); });
    connect(AcBatchSet, &QAction::triggered, this, [this] { AcBatchSetExecute(); });
    connect(actPlugin, &QAction::triggered, this, [this] { actPluginExecute(); });
    // The guide stays in the pop-up menu only.
    if (QWidget* button = tools->widgetForAction(actQDDEGuid)) {
        // Only the toolbar's widget is hidden. Hiding the QAction itself would remove its entry
        // from popMenu too.
        button->setObjectName("btnQDDEGuid");
        button->setVisible(false);
    }
    hook(actQDDEGuid, &kvld::TComponentStore::QDDEGuid);
    hook(actRepairSummary, &kvld::TComponentStore::RepairSummary);
    FLogic.OnQDDEGuid = [this](TCaComponentStore& Store, TCaSysComponent& Component) {
        TfrmSysStoreQDDEGuid dialog(this);
        dialog.Setup(Store, &Component);
        if (RunQDDEGuid)
            RunQDDEGuid(dialog);
        else
            dialog.exec();
    };
    FLogic.OnHourglass = [](bool On) {
        // Qt keeps override cursors on a stack, so each call with true needs one with false, or
        // the wait cursor stays on for the whole application.
        if (On)
            QApplication::setOverrideCursor(Qt::WaitCursor);
        else
            QApplication::restoreOverrideCursor();
    };
    FLogic.OnAskPassword = [this](std::string& Text) {
        TfrmInputBox box(this);
        box.Setup("密码输入框", "请输入解锁密码", "", "");
        box.edtText->setEchoMode(QLineEdit::Password);
        // Text is written only after the box is accepted. On a cancel the caller gets false and
        // its string unchanged.
        if ((RunInputBox ? RunInputBox(box) : box.exec()) != QDialog::Accepted)
            return false;
        Text = box.edtText->text().toStdString();
        return true;
    };
    // Many X servers take Ctrl+Alt+Backspace for themselves: a second chord
    // opens the same box.
    for (const char* chord : {"Ctrl+Alt+Backspace", "Ctrl+Alt+U"}) {
        auto* shortcut = new QShortcut(QKeySequence(QString::fromLatin1(chord)), this);
        connect(shortcut, &QShortcut::activated, this, [this] { Unlock(); });
    }
}

// Defined here because deleting FProvider through its unique_ptr needs the complete type
// TThunderDataProvider, whose header this file includes.
TfrmComponentStore::~TfrmComponentStore() = default;

// Called for each cell after the grid has drawn it, and returns early wherever the grid's drawing
// should stand. It paints two things: the long names of type and set rows, and the icon with its
// text in the DigitizerType column.
void TfrmComponentStore::PaintCell(int ACol, int ARow, const QRect& Rect)
{
    const int row = FGrid->GridRowToDataRow(ARow);
    const kvld::TComponentStore::TRowKind kind = FLogic.KindOf(FLogic.RowItem(row));
    const TThunderColumn* column = FGrid->Columns().GetColumn(ACol);
    if (ARow < FGrid->TitleRows() || !column)
        return;
    // The cast relies on the constructor having created FGrid as a TStoreGrid, the class that
    // makes Canvas public.
    QPainter& canvas = static_cast<TStoreGrid*>(FGrid)->Canvas();
    TThunderFont font{canvas.font(), Qt::black};
    QColor background;
    if (kind == kvld::TComponentStore::rkType || kind == kvld::TComponentStore::rkSet) {
        // A type or set row has only its name to show, which often outgrows
        // its column: the name runs on over six more widths of that column.
        int nameCol = 0;
        // Looks the Name column up by field instead of assuming a position. With the columns as
        // created here the result is 0.
        while (nameCol < FGrid->Columns().Count() && FGrid->Columns().GetColumn(nameCol)->FieldName() != "Name")
            ++nameCol;
        // The span covers the whole run of the name across several cells, while Rect is only the
        // cell being painted now. Both are passed on, so that each cell can show its part of the
        // same text.
        const QRect span = kvld::RunOnSpan(*FGrid, nameCol, ARow);
        if (ACol < nameCol || span.isEmpty())
            return;
        // Font and background are taken from the Name cell even when a neighbour is being painted,
        // so the run has one look from end to end.
        FGrid->GetCellParams(nameCol, ARow, font, background);
        kvld::PaintRunOnText(*FGrid, canvas, nameCol, ARow, span, Rect, font, background);
        return;
    }
    const int icon = FLogic.DigitizerIcon(row);
    // Rows without an icon and all other columns keep what the grid has drawn.
    if (column->FieldName() != "DigitizerType" || icon < 0)
        return;
    FGrid->GetCellParams(ACol, ARow, font, background);
    canvas.save();
    canvas.setClipRect(Rect);
    // Covers the text the grid has already drawn in this cell, which would otherwise show through
    // beneath the icon.
    canvas.fillRect(Rect, background);
    // The icon takes a square at the left and the text gets the rest. In a cell of 98 by 20 the
    // icon is 20 wide and the text starts 20 pixels in; a cell no wider than it is high shows the
    // icon alone.
    const int side = std::min(Rect.width(), Rect.height());
    PaintDigitizerIcon(canvas, QRect(Rect.left(), Rect.top(), side, side), icon);
    if (Rect.width() > Rect.height()) {
        canvas.setFont(font.Font);
        canvas.setPen(font.Color);
        const QFontMetrics metrics(font.Font);
        canvas.drawText(QPoint(Rect.left() + side, Rect.top() + 3 + metrics.ascent()),
                        QString::fromStdString(FLogic.DigitizerText(row)));
    }
    canvas.restore();
}

// FLogic has to take the kind and the store first, since the visibility, the caption and the lock
// are all read back from it. The rows are not loaded here; that is left to BindStore.
void TfrmComponentStore::SetStoreKind(int Kind, TCaComponentStore* Store)
{
    FLogic.SetStoreKind(Kind, Store);
    actAddFromSysCompStore->setVisible(FLogic.GetStoreKind() == 2);
    setWindowTitle(QString::fromStdString(FLogic.GetCaption()));
    SetLocked(FLogic.GetLocked());
    actCalcAll->setVisible(false);
}

void TfrmComponentStore::AddFromSysCompStore()
{
    // The action is hidden for other kinds of store, and this check holds the same rule for any
    // other way of calling the method.
    if (FLogic.GetStoreKind() != 2)
        return;
    TfrmImportSysComp chooser(this);
    chooser.Setup();
    if ((RunImportSysComp ? RunImportSysComp(chooser) : chooser.exec()) != QDialog::Accepted)
        return;
    std::vector<TCaSysComponentSet*> picked;
    chooser.GetCheckedSets(picked);
    FLogic.AddFromSysCompStore(kvld::SystemComponentStore(), picked);
    Rebind();
}

// Sets the lock in FLogic and switches the editing actions as a group, without looking at the
// current row. ActionList1Update narrows some of them to what the row allows, so it belongs after
// an unlock. AcProperties is not in the group and stays as it was.
void TfrmComponentStore::SetLocked(bool Value)
{
    FLogic.SetLocked(Value);
    for (QAction* action : {AcNewItem, AcNewSubItem, AcDeleteItem, actDeleteType, actCalcAll, actQDDEGuid, AcCopy,
                            AcPaste, AcPasteAsSubItem, actLibManager, AcBatchSet})
        action->setEnabled(!Value);
}

void TfrmComponentStore::AcBatchSetExecute()
{
    TCaComponentStore* store = FLogic.GetStore();
    if (!store || FLogic.GetLocked())
        return;
    // The dialog edits this temporary parameter, not one from the store. It is declared before the
    // dialog and therefore destroyed after it.
    const auto scratch = kvld::MakeObject<TCaCompParam>();
    TfrmSysPropertyDlg dialog(this);
    dialog.Logic().BatchMode = true;
    dialog.Setup(*scratch, 0);
    // Set after Setup, so filling the dialog does not trigger a prefill; later name changes do.
    // The references it captures are good for as long as the modal loop runs.
    dialog.Logic().OnNameChange = [&] { kvld::PrefillBatchParam(*store, dialog.Logic()); };
    if ((RunSysPropertyDlg ? RunSysPropertyDlg(dialog) : dialog.exec()) != QDialog::Accepted)
        return;
    // The store is saved only when at least one change was applied; a count of 0 leaves the saved
    // data untouched.
    if (kvld::ApplyBatchParams(*store, dialog.Logic()) > 0)
        store->Save();
    Rebind();
}

void TfrmComponentStore::actPluginExecute()
{
    TfrmComponentStorePlugin dialog(this);
    dialog.Setup();
    if (RunComponentStorePlugin)
        RunComponentStorePlugin(dialog);
    else
        dialog.exec();
}

void TfrmComponentStore::actLibManagerExecute()
{
    TCaComponentStore* store = FLogic.GetStore();
    if (!store || FLogic.GetLocked())
        return;
    {
        // The inner block destroys the dialog before the rows are rebuilt and the store is saved.
        // Both follow however the dialog was closed, as its result is not looked at.
        TfrmCompStoreExImport dialog(this);
        dialog.Setup(store);
        if (RunCompStoreExImport)
            RunCompStoreExImport(dialog);
        else
            dialog.exec();
    }
    Rebind();
    store->Save();
}

void TfrmComponentStore::Unlock()
{
    // With the store already unlocked the second call is skipped. After a successful unlock
    // SetLocked(false) enables the whole group, and the update below then fits the actions to the
    // current row.
    if (FLogic.GetLocked() && FLogic.Unlock(kvld::SettingValue(kvld::kSysStoreUnlockDigestSetting)))
        SetLocked(false);
    ActionList1Update();
}

void TfrmComponentStore::btnExportClick()
{
    if (!FLogic.GetStore())
        return;
    // Written whole or not at all, and a failure is said, not passed over.
    try {
        kvld::SaveParamTable(kvld::UserProgramFolder() / "ParamTable.txt",
                             kvld::ParamTableLines(*FLogic.GetStore(), GetComponentDeductionCalcParamList()));
    } catch (const std::exception& Error) {
        kvld::ShowError(Error.what());
    }
}

// Shows the store from its first row. The order matters: FLogic builds its rows, the provider
// binds to them, the grid refreshes, and only then can data row 0 be turned into a grid row.
void TfrmComponentStore::BindStore()
{
    FLogic.BindStore();
    FProvider->DataBind();
    FGrid->RefreshView();
    FGrid->SetRow(FGrid->DataRowToGridRow(0));
    ActionList1Update();
}

// Refreshes after a change, with the same order as BindStore but without moving the selection to
// the first row.
void TfrmComponentStore::Rebind()
{
    FLogic.Rebind();
    FProvider->DataBind();
    FGrid->RefreshView();
    ActionList1Update();
}

// Gives the current row as a data row, or -1 when the selection is on the title or beyond the
// rows. With 5 rows the results run from 0 to 4.
int TfrmComponentStore::CurrentDataRow() const
{
    const int row = FGrid->GridRowToDataRow(FGrid->Row());
    return row >= 0 && row < FLogic.View().GetRowCount() ? row : -1;
}

void TfrmComponentStore::Run(bool (kvld::TComponentStore::*Command)(int))
{
    const int row = CurrentDataRow();
    if (row < 0)
        return;
    // A command returns true when the rows must be rebuilt. On false the rows stay, but the
    // actions are still updated.
    if ((FLogic.*Command)(row))
        Rebind();
    else
        ActionList1Update();
}

void TfrmComponentStore::Move(int Delta)
{
    const int row = CurrentDataRow();
    const TCaPartsBaseViewItem* item = FLogic.RowItem(row);
    if (!item)
        return;
    // The name is copied before the move, because the row is found again by name once Rebind has
    // rebuilt the view and its number has changed.
    const std::string name = item->GetName();
    if (!FLogic.Move(row, Delta))
        return;
    Rebind();
    // The moved row stays current.
    for (int i = 0; i < FLogic.View().GetRowCount(); ++i)
        if (FLogic.RowItem(i)->GetName() == name) {
            FGrid->SetRow(FGrid->DataRowToGridRow(i));
            break;
        }
    FGrid->setFocus();
    ActionList1Update();
}

void TfrmComponentStore::popMenuPopup()
{
    const int row = CurrentDataRow();
    AcCopy->setEnabled(FLogic.CanCopy(row));
    AcPaste->setEnabled(FLogic.CanPaste(row));
}

// Fits the actions to the current row and the lock. Delete and the guide depend on the lock alone;
// without a current row they remain enabled, but Run then does nothing. Copy and paste are settled
// last through popMenuPopup, the same check the pop-up menu uses.
void TfrmComponentStore::ActionList1Update()
{
    const kvld::TComponentStore::TEnabled enabled = FLogic.Enabled(CurrentDataRow());
    AcNewItem->setEnabled(enabled.NewItem);
    AcProperties->setEnabled(enabled.Properties);
    AcNewSubItem->setEnabled(enabled.NewSubItem);
    actDeleteType->setEnabled(enabled.DeleteType);
    AcDeleteItem->setEnabled(!FLogic.GetLocked());
    actQDDEGuid->setEnabled(!FLogic.GetLocked());
    popMenuPopup();
}
