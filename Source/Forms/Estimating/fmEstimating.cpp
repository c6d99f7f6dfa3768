/*
 * Builds the component grid with its toolbar, popup menu and keys, and hands nearly all the work
 * to a kvld::TEstimating object, which keeps the rows, the current row, the filter and the search.
 * Changed rows come back through ShowRows, which refreshes the grid and the enabled state of the
 * actions; a cell selected in the grid goes the other way through SelectGridRow. FSyncing keeps
 * the first path from setting off the second. The grid's layout is read from a file by LoadLayout
 * and written back when the form is destroyed.
 */
#include "Forms/Estimating/fmEstimating.h"

#include "BusiModel/Commands/Framework/unImageFormIntf.h"
#include "BusiModel/Components/unCaBaseComponent.h"
#include "BusiModel/Components/unCaComponentList.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Render/unCaDrawSetting.h"
#include "BusiModel/Statistics/unCaFilterCond.h"
#include "Forms/Common/fmSearch.h"
#include "Forms/Common/kvldExportGridToExcel.h"
#include "Forms/Common/kvldGridCellColors.h"
#include "Forms/Estimating/fmEstimatingGrid.h"
#include "Forms/Estimating/fmTypeEdit.h"
#include "Forms/Properties/fmEstProperties.h"
#include "Forms/Summaries/fmFilterCond.h"
#include "Forms/Summaries/fmSetHiberarchy.h"
#include "Forms/Summaries/kvldSummaryGrid.h"
#include "Library/Text/kvldBase64.h"
#include "Library/Xml/kvldXmlNode.h"
#include "Platform/Core/kvldEncoding.h"
#include "Platform/Ui/Grid/ThunderGrid.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QToolBar>
#include <QVBoxLayout>

#include <exception>
#include <utility>
#include <system_error>

namespace {

using kvld::TXmlDocument;
using kvld::TXmlNode;

// One grid column as it is first set up. FField is also the name the painting and double-click
// handlers test, so it must stay in step with them.
struct TColumn {
    const char* FField;
    const char* FTitle;
    int FWidth;
    bool FShown;
    TAlignment FAlignment;
};

// The order here is the initial order on screen. TotalQty and Qty share their titles with the two
// DisPlay columns but start hidden, so each title shows once.
const TColumn kColumns[] = {
    {"Index", "序号", 30, true, taCenter},
    {"Name", "名称", 178, true, taLeftJustify},
    {"DigitizerType", "图形信息", 71, true, taLeftJustify},
    {"Notes", "说明", 64, false, taLeftJustify},
    {"DigitalResult", "数字化结果", 64, false, taRightJustify},
    {"Location", "位置", 105, true, taLeftJustify},
    {"DisPlayTotalQty", "工程量", 100, true, taLeftJustify},
    {"DisPlayQty", "单层工程量", 100, true, taLeftJustify},
    {"FloorNum", "层数", 68, true, taLeftJustify},
    {"Units", "单位", 64, false, taLeftJustify},
    {"TotalQty", "工程量", 64, false, taLeftJustify},
    {"Qty", "单层工程量", 64, false, taLeftJustify},
};

// Serves as the grid's object name, as its element in the layout file and as the name LoadLayout
// expects in the layout text; after a change, layouts saved earlier are no longer taken.
constexpr const char* kGridName = "tdgEstimating";

// Looks at direct children only and gives the first match, or a default node when there is none,
// so lookups can be nested as LoadLayout does.
TXmlNode Child(const TXmlNode& Parent, std::string_view Name)
{
    for (const TXmlNode& node : Parent.Children())
        if (node.Name() == Name)
            return node;
    return TXmlNode();
}

} // namespace

// The order matters: the toolbar must exist before the first AddAction, and an action must be
// added before Action can fetch it by name. FLogic comes first of all, since the grid's provider
// and the handlers rest on it.
TfrmEstimating::TfrmEstimating(QWidget* Parent, const std::filesystem::path& PresetsFile)
    : QWidget(Parent), FLogic(std::make_unique<kvld::TEstimating>(PresetsFile))
{
    setObjectName("frmEstimating");
    setWindowTitle("构件表");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    FToolBar = new QToolBar(this);
    FToolBar->setObjectName("RzToolbar1");
    layout->addWidget(FToolBar);
    AddAction("actExpandAll", "展开");
    AddAction("actCollapseAll", "折叠");
    AddAction("actMoveUp", "上移");
    AddAction("actMoveDown", "下移");
    AddAction("actEditItem", "编辑");
    AddAction("actSearch", "查找");
    AddAction("actLocateShape", "反查图元");
    AddAction("actClearFilter", "取消过滤");
    AddAction("actFilter", "过滤");
    AddAction("actExportExcel", "导出到Excel");
    FToolBar->addSeparator();
    auto* label = new QLabel("层次结构展示", FToolBar);
    label->setObjectName("Label1");
    FToolBar->addWidget(label);
    FHiberarchy = new QComboBox(FToolBar);
    FHiberarchy->setObjectName("cbb1");
    FHiberarchy->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    FToolBar->addWidget(FHiberarchy);

    FGrid = new TEstimatingGrid(this);
    FGrid->setObjectName(kGridName);
    layout->addWidget(FGrid);
    FGrid->SetGridViewState(gvTreeGrid);
    FGrid->SetDrawExpandCellCol(1);
    FGrid->SetDefaultRowHeight(18);
    TGridOptions options = FGrid->Options();
    for (TGridOption option : {goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine, goRangeSelect, goColSizing,
                               goColMoving})
        options.Include(option);
    // Cells are not edited in place; changes go through EditItem and the dialogs.
    options.Exclude(goEditing);
    FGrid->SetOptions(options);
    for (const TColumn& c : kColumns) {
        TThunderColumn* column = FGrid->Columns().Add();
        column->SetFieldName(c.FField);
        column->Title().SetCaption(c.FTitle);
        column->Title().SetAlignment(taCenter);
        column->SetWidth(c.FWidth);
        column->SetVisible(c.FShown);
        column->SetAlignment(c.FAlignment);
        column->SetReadOnly(true);
    }
    // The two are tied both ways: the grid reads its cells from the provider, and the provider
    // knows the grid as its view.
    FGrid->SetDataProvider(&FLogic->Provider());
    FLogic->Provider().SetComponentView(FGrid);

    // The popup: edit, the kind and the search; the entries that add, delete,
    // copy and paste are there hidden, reached by their keys.
    FPopup = new QMenu(this);
    FPopup->setObjectName("pmEstimating");
    FPopup->addAction(Action("actEditItem"));
    FPopup->addAction(AddAction("actTypeEdit", "层次结构属性", false));
    FPopup->addAction(Action("actSearch"));
    for (const auto& [name, caption] : {std::pair{"AcNewItem", "新增构件"}, std::pair{"AcNewSubItem", "新增子构件"},
                                         std::pair{"actDeleteItem", "删除"}, std::pair{"actCopy", "复制构件"},
                                         std::pair{"actPaste", "粘贴构件"}}) {
        QAction* hidden = AddAction(name, caption, false);
        FPopup->addAction(hidden);
        hidden->setVisible(false);
    }
    QAction* remove = Action("actDeleteItem");
    // These keys are separate actions that trigger the popup's entries, so a key and its entry end
    // in the same handler.
    AddKey(QKeySequence(Qt::Key_Delete), remove);
    AddKey(QKeySequence(Qt::CTRL | Qt::Key_C), Action("actCopy"));
    AddKey(QKeySequence(Qt::CTRL | Qt::Key_V), Action("actPaste"));
    FPopup->addSeparator();
    FGrid->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(FGrid, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& At) { FPopup->popup(FGrid->mapToGlobal(At)); });
    QAction* search = Action("actSearch");
    search->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
    search->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    // There is no entry to trigger for F3, so the key's own action is registered under a name and
    // connected to FindNext below.
    QAction* findNext = AddKey(QKeySequence(Qt::Key_F3), nullptr);
    FActions["actFindNext"] = findNext;

    // The hierarchy popup sits on no control; its entries act as the combo box does.
    FHiberarchyPopup = new QMenu(this);
    FHiberarchyPopup->setObjectName("pmHiberachy");
    const char* const presets[] = {"默认展示", "楼层-专业", "专业-大类", "专业-大类-小类"};
    // The loop index is captured by value, so the entries pass 0 to 3; by reference they would all
    // look at a variable that is gone.
    for (int i = 0; i < 4; ++i)
        connect(FHiberarchyPopup->addAction(presets[i]), &QAction::triggered, this,
                [this, i] { FLogic->ApplyPreset(i); });
    connect(FHiberarchyPopup->addAction("自定义层次结构展示"), &QAction::triggered, this,
            [this] { FLogic->ChooseCustomLevels(); });

    kvld::TEstimating& logic = *FLogic;
    // The handlers capture this form, which is sound because the form owns the logic object that
    // holds them.
    logic.IsShowing = [this] { return IsShowing(); };
    logic.OnRowsChanged = [this] { ShowRows(); };
    // The board is held weakly: once it is gone, lock gives null and locating does nothing.
    logic.LocateShape = [this](TCaBaseComponent& Component) {
        if (const std::shared_ptr<IImageForm> board = FImageForm.lock())
            board->LocateComponent(&Component);
    };
    // Cancelling gives nullopt, which the logic can tell from an accepted but empty list of
    // levels.
    logic.ChooseLevels = [this](const std::vector<std::string>& Levels) -> std::optional<std::vector<std::string>> {
        TfrmSetHiberarchy dialog(this);
        dialog.SetLevels(Levels);
        if (dialog.exec() != QDialog::Accepted)
            return std::nullopt;
        return dialog.Levels();
    };

    // The activated signal comes only from a choice by the user, so the setCurrentIndex in
    // ShowChoices does not run ChooseHiberarchy again.
    connect(FHiberarchy, &QComboBox::activated, this, [this](int Index) { FLogic->ChooseHiberarchy(Index); });
    connect(Action("actExpandAll"), &QAction::triggered, this, [this] { FLogic->ExpandAll(); });
    connect(Action("actCollapseAll"), &QAction::triggered, this, [this] { FLogic->CollapseAll(); });
    connect(Action("actMoveUp"), &QAction::triggered, this, [this] { FLogic->MoveUp(); });
    connect(Action("actMoveDown"), &QAction::triggered, this, [this] { FLogic->MoveDown(); });
    connect(Action("actLocateShape"), &QAction::triggered, this, [this] { FLogic->LocateCurrent(); });
    connect(Action("actFilter"), &QAction::triggered, this, [this] { Filter(); });
    connect(Action("actClearFilter"), &QAction::triggered, this, [this] { FLogic->ApplyFilter(nullptr); });
    connect(Action("actExportExcel"), &QAction::triggered, this, [this] { Export(); });
    connect(search, &QAction::triggered, this, [this] { SearchDialog(); });
    connect(findNext, &QAction::triggered, this, [this] { FLogic->FindNext(); });
    connect(remove, &QAction::triggered, this, [this] { DeleteItems(); });
    connect(Action("actEditItem"), &QAction::triggered, this, [this] { EditItem(); });
    connect(Action("actTypeEdit"), &QAction::triggered, this, [this] { TypeEdit(); });
    connect(Action("AcNewItem"), &QAction::triggered, this, [this] { FLogic->NewItem(); });
    connect(Action("AcNewSubItem"), &QAction::triggered, this, [this] { FLogic->NewSubItem(); });
    connect(Action("actCopy"), &QAction::triggered, this, [this] { FLogic->CopyItems(); });
    connect(Action("actPaste"), &QAction::triggered, this, [this] { FLogic->PasteItems(); });
    logic.EditNewComponent = [this](TCaComponent& Component) { return kvld::ShowEstProperties(this, Component, "0", {}); };
    logic.ShowTypeEdit = [this](TCaBaseComponent& Component) {
        TfrmTypeEdit dialog(this);
        // The dialog opens only when Setup accepts the component.
        if (dialog.Setup(&Component, FLogic->GetProject()))
            dialog.exec();
    };
    // A double click edits in the name or code column only, and does nothing where the grid has no
    // column.
    FGrid->OnDblClick = [this](TThunderBaseGrid*) {
        const TThunderColumn* column = FGrid->Columns().GetColumn(FGrid->Col());
        if (column && (column->FieldName() == "Name" || column->FieldName() == "Code"))
            EditItem();
    };

    FGrid->OnSelectCell = [this](TThunderGrid*, int, int ARow, bool&) {
        if (!FSyncing)
            SelectGridRow(ARow);
    };
    FGrid->OnPaintCell = [this](QPainter& Canvas, int ACol, int ARow, const QRect& Rect) {
        PaintCell(Canvas, ACol, ARow, Rect);
    };
    FGrid->OnGetCellParams = [this](TThunderGrid*, int ACol, int ARow, const std::string& FieldName,
                                    TThunderFont& AFont, QColor& Background) {
        DrawCellParams(ACol, ARow, FieldName, AFont, Background);
    };
    // Sets up the box and the actions for the empty form; later updates come with ShowRows and
    // SelectGridRow.
    ShowChoices();
    UpdateActions();
}

TfrmEstimating::~TfrmEstimating()
{
    // The layout is read from the grid, so it is saved while the grid and its columns are still
    // whole.
    SaveLayout();
    // The grid is a child widget, deleted by the QWidget base after the FLogic member is already
    // gone; without this it would be left with a pointer to a destroyed provider.
    FGrid->SetDataProvider(nullptr);
}

// Name becomes both the object name and the key under which Action finds it. With OnToolBar false
// the action is only registered, and the caller places it in a menu.
QAction* TfrmEstimating::AddAction(const char* Name, const char* Caption, bool OnToolBar)
{
    auto* action = new QAction(QString::fromUtf8(Caption), this);
    action->setObjectName(Name);
    if (OnToolBar)
        FToolBar->addAction(action);
    FActions[Name] = action;
    return action;
}

// A key of the whole form for Target, which may sit hidden in the popup.
QAction* TfrmEstimating::AddKey(const QKeySequence& Key, QAction* Target)
{
    auto* key = new QAction(this);
    key->setShortcut(Key);
    key->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    // Added to the form itself, the key works with the focus on the form or on any widget inside
    // it.
    addAction(key);
    // Without a target the caller connects the returned action itself.
    if (Target)
        connect(key, &QAction::triggered, Target, &QAction::trigger);
    return key;
}

// An unregistered name gives nullptr, and callers use the result without a check, so the names
// they pass must match those given to AddAction letter for letter.
QAction* TfrmEstimating::Action(const std::string& Name) const
{
    const auto found = FActions.find(Name);
    return found == FActions.end() ? nullptr : found->second;
}

TThunderGrid& TfrmEstimating::tdgEstimating() { return *FGrid; }

bool TfrmEstimating::IsShowing() const { return kvld::IsShownWithPane(*this); }

void TfrmEstimating::SetProject(TCaProject* Project) { FLogic->SetProject(Project); }
void TfrmEstimating::ClearList() { FLogic->ClearList(); }
void TfrmEstimating::RebuildList() { FLogic->RebuildList(); }

void TfrmEstimating::ShowChoices()
{
    // The items are refilled before the index is set, because the index refers to the new items.
    FHiberarchy->clear();
    for (const std::string& item : FLogic->HiberarchyItems())
        FHiberarchy->addItem(QString::fromStdString(item));
    FHiberarchy->setCurrentIndex(FLogic->HiberarchyIndex());
}

void TfrmEstimating::ShowRows()
{
    ShowChoices();
    // Refreshing the grid and moving its cursor can report a selected cell; while this is set the
    // report is ignored, so the logic's current row is not overwritten by a passing one.
    FSyncing = true;
    FGrid->RefreshView();
    // The current row can be negative, or past the end once the list has shrunk; the grid's cursor
    // is then left where it is.
    if (FLogic->GetCurrentRow() >= 0 && FLogic->GetCurrentRow() < FLogic->RowCount()) {
        FGrid->SetRow(FGrid->DataRowToGridRow(FLogic->GetCurrentRow()));
        FGrid->SetCol(1);
    }
    FSyncing = false;
    UpdateActions();
}

void TfrmEstimating::SelectGridRow(int GridRow)
{
    // Grid rows include the title rows while the logic counts data rows only, hence the
    // conversion.
    FLogic->SelectRow(FGrid->GridRowToDataRow(GridRow));
    // The whole grid is repainted, since selected rows are coloured across all their cells and the
    // old ones must lose that colour.
    FGrid->update();
    UpdateActions();
}

void TfrmEstimating::DrawCellParams(int ACol, int ARow, const std::string& FieldName, TThunderFont& AFont,
                                    QColor& Background)
{
    // The common colours come first and are then overridden: title cells keep them and only turn
    // bold, while data cells get their own background and text colour.
    GetGridCellColors(FGrid, ACol, Background, AFont, FieldName, ARow);
    if (ARow < FGrid->TitleRows()) {
        AFont.Font.setBold(true);
        return;
    }
    const int dataRow = FGrid->GridRowToDataRow(ARow);
    const TCaBaseViewItem* row = FLogic->Row(dataRow);
    const bool current = ARow == FGrid->Row() && ACol == FGrid->Col();
    // The current cell is highlighted alone, a selected row in every cell. Other rows alternate:
    // data row 0 is tinted, row 1 white, row 2 tinted again.
    if (current || (row && row->GetSelected()))
        Background = QColor(169, 178, 202);
    else
        Background = dataRow % 2 == 0 ? QColor(232, 255, 255) : QColor(255, 255, 255);
    AFont.Color = Qt::black;
    // An error mark in either quantity turns both cells red: with the mark in the total and 12 in
    // the per-floor quantity, the 12 is red too.
    if (row && row->IsComponentRow() && (FieldName == "DisPlayTotalQty" || FieldName == "DisPlayQty") &&
        (row->GetDisPlayTotalQty().find("错误") != std::string::npos ||
         row->GetDisPlayQty().find("错误") != std::string::npos))
        AFont.Color = Qt::red;
}

void TfrmEstimating::UpdateActions()
{
    TCaProject* project = FLogic->GetProject();
    const bool rows = project && FLogic->RowCount() > 0;
    TCaBaseComponent* current = FLogic->GetCurrentComponent();
    auto* owner = current ? dynamic_cast<TCaComponentList*>(current->GetOwner()) : nullptr;
    // An index of -1 stands for no current component, an owner of another type or a component not
    // found, and it disables both moves. In a list of three, index 0 can only go down, 1 both ways
    // and 2 only up.
    const int index = owner ? owner->IndexOf(current) : -1;
    for (const char* name : {"actExportExcel", "actExpandAll", "actCollapseAll", "actSearch"})
        Action(name)->setEnabled(rows);
    Action("actLocateShape")->setEnabled(rows && current);
    Action("actEditItem")->setEnabled(rows && FLogic->GetCurrentRow() >= 0 && FLogic->Row(FLogic->GetCurrentRow()));
    Action("actMoveUp")->setEnabled(rows && owner && index > 0);
    Action("actMoveDown")->setEnabled(rows && owner && index >= 0 && index < owner->GetCount() - 1);
    // This asks the bound list and not the visible rows: a filter that leaves no rows must still
    // be possible to change or clear.
    const bool listed = project && FLogic->GetBoundList() && FLogic->GetBoundList()->GetCount() > 0;
    Action("actFilter")->setEnabled(listed);
    Action("actClearFilter")->setEnabled(listed);
}

void TfrmEstimating::Filter()
{
    TCaProject* project = FLogic->GetProject();
    if (!project)
        return;
    TFrmFilterCond dialog(this);
    dialog.Init(project, &FLogic->Filter());
    // Cancelling applies a filter as well: the one in force, or nullptr when none is.
    if (dialog.exec() == QDialog::Accepted)
        FLogic->ApplyFilter(&dialog.Result());
    else
        FLogic->ApplyFilter(FLogic->IsFilterActive() ? &FLogic->Filter() : nullptr);
}

void TfrmEstimating::Export()
{
    TCaProject* project = FLogic->GetProject();
    if (!project || FLogic->RowCount() == 0)
        return;
    ExportThunderGridToExcel(*FGrid, project->GetName() + "_构件表", GetDrawSetting().GetShowExcel(), true, true,
                             false, nullptr);
}

void TfrmEstimating::SearchDialog()
{
    if (!FLogic->GetProject())
        return;
    // A reference to the logic's own search state, so the dialog opens with the values of the last
    // search.
    kvld::TEstimating::TSearch& search = FLogic->Search();
    TfrmSearch dialog(this);
    dialog.Setup("查找构件", "名称", search.Text);
    dialog.SetSearchUp(search.Upward);
    dialog.SetSearchAll(search.FromEnd);
    dialog.SetIncludeFolded(search.IncludeCollapsed);
    if (dialog.exec() == QDialog::Accepted)
        FLogic->StartSearch(dialog.SearchText(), dialog.SearchUp(), dialog.SearchAll(), dialog.IncludeFolded());
    else
        FLogic->CancelSearch();
}

void TfrmEstimating::LoadLayout()
{
    const std::filesystem::path file = kvld::TEstimating::LayoutFile();
    std::error_code error;
    // The overload with an error code does not throw; a path that cannot be examined counts as a
    // missing file.
    if (!std::filesystem::exists(file, error))
        return;
    try {
        TXmlDocument document;
        if (!document.LoadFromFile(file))
            return;
        const TXmlNode form = Child(document.Root(), "构件");
        // Looked up as always, and left alone.
        (void)Child(form, "thgPrjQDDE");
        // Undoes SaveLayout in reverse order: Base64 to GBK bytes, then GBK to UTF-8.
        const std::optional<std::string> text = kvld::Base64Decode(Child(form, kGridName).Text());
        if (!text)
            return;
        const std::string layout = kvld::GbkToUtf8(*text);
        // A layout of another grid is not this one's, even of the same class.
        if (!layout.starts_with(std::string("object ") + kGridName + ":"))
            return;
        // The present layout is kept first, because a load that fails may already have changed
        // some columns; a result other than 0 puts it back.
        const std::string designed = FGrid->GetLayoutText();
        if (FGrid->LoadLayoutFromText(layout) != 0 && !designed.empty())
            FGrid->LoadLayoutFromText(designed);
    } catch (const std::exception&) {
        // A layout that does not read leaves the designed one.
    }
}

// Works in two steps: a fresh file with an empty grid element is written, then loaded again and
// filled. It runs from the destructor, where an escaping exception would end the program, so both
// steps catch theirs.
void TfrmEstimating::SaveLayout()
{
    const std::filesystem::path file = kvld::TEstimating::LayoutFile();
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    // The error code is tested and not the return value, which is also false when the directory
    // already exists.
    if (error)
        return;
    std::filesystem::remove(file, error);
    try {
        TXmlDocument document;
        document.CreateRoot("root").AddChild("构件").AddChild(kGridName);
        document.SaveToFile(file);
    } catch (const std::exception&) {
        return;
    }
    try {
        TXmlDocument document;
        if (!document.LoadFromFile(file))
            return;
        // The element is sure to be found if the first step's file was read back, as that step
        // created it under the same names.
        Child(Child(document.Root(), "构件"), kGridName).SetText(kvld::Base64Encode(kvld::Utf8ToGbk(FGrid->GetLayoutText())));
        document.SaveToFile(file);
    } catch (const std::exception&) {
        // The file stays with an empty layout: the designed one next time.
    }
}
