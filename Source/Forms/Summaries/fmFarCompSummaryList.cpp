#include "Forms/Summaries/fmFarCompSummaryList.h"

#include "BusiModel/Components/unCaBaseComponent.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Render/unCaDrawSetting.h"
#include "BusiModel/Statistics/unCaCompSummary.h"
#include "BusiModel/Statistics/unCaFarCompSummaryDetailView.h"
#include "BusiModel/Statistics/unCaFarCompSummaryView.h"
#include "BusiModel/Statistics/unCaFartherCompSummary.h"
#include "BusiModel/Project/unCaProjectObserverIntf.h"
#include "Forms/Common/kvldExportGridToExcel.h"
#include "Forms/DrawingBoard/fmImage.h"
#include "Forms/Summaries/fmCompSumSmartLayoutSet.h"
#include "Forms/Summaries/fmFilterCond.h"
#include "Forms/Summaries/fmPrjQDDE.h"
#include "Forms/Summaries/kvldLayoutFile.h"
#include "Forms/Summaries/kvldSummaryGrid.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Graphics/kvldQtText.h"
#include "Platform/Ui/Grid/ThunderGrid.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QMouseEvent>
#include <QSplitter>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>
#include <span>
#include <string_view>

namespace {

using TColumn = kvld::TGridColumn;

const TColumn kSummaryColumns[] = {
    {"Index", "序号", 55, true, tgbsNone},
    {"DisplayName", "名称", 155, true, tgbsNone},
    {"Name", "名称", 64, false, tgbsNone},
    {"TotalQty", "汇总工程量", 64, false, tgbsNone},
    {"FilterQty", "汇总工程量", 650, true, tgbsNone},
    {"CheckList", "已套", 46, true, tgbsCheckBox},
    {"CompSpec", "专业", 69, true, tgbsNone},
};

const TColumn kCompColumns[] = {
    {"Index", "序号", 35, true, tgbsNone},
    {"Floor", "楼层", 43, true, tgbsNone},
    {"Location", "位置", 216, true, tgbsNone},
    {"BluePrintNameStr", "图纸", 91, true, tgbsNone},
    {"DisPlayTotalQty", "工程量", 500, true, tgbsNone},
    {"ChsCompDirect", "构件走向", 64, false, tgbsNone},
    {"ResvLen", "预留长度", 64, false, tgbsNone},
    {"ConvLocate", "反查图元", 60, true, tgbsNone},
};

constexpr std::string_view kLocateField = "ConvLocate";
constexpr const char* kSummaryGridLayout = "thgCompSummaryList";
constexpr const char* kCompGridLayout = "thgCompSummarySubList";

int FindColumn(TThunderGrid& Grid, std::string_view Field)
{
    for (int i = 0; i < Grid.Columns().Count(); ++i)
        if (kvld::SameText(Grid.Columns().GetColumn(i)->FieldName(), Field))
            return i;
    return -1;
}

// A condition column: right-justified, read only, inserted at Index.
void InsertConditionColumn(TThunderGrid& Grid, TThunderDataProvider& Provider, const std::string& Name, int Index)
{
    TThunderColumn* column = Grid.Columns().Add();
    column->SetFieldName(Name);
    column->Title().SetCaption(Name);
    column->SetButtonStyle(tgbsAuto);
    column->SetReadOnly(true);
    column->SetAlignment(taRightJustify);
    Grid.Columns().Move(Grid.Columns().Count() - 1, Index);
    for (int i = 0; i < Provider.FieldCount(); ++i)
        if (kvld::SameText(Provider.GetField(i)->GetFieldName(), Name))
            return;
    TThunderProvField* field = Provider.AddField();
    field->SetFieldName(Name);
    field->SetPropName(Name);
    field->SetDataType(tdpString);
}

void HideColumns(TThunderGrid& Grid, int From, int ToBeforeLast)
{
    for (int i = From; i < Grid.Columns().Count() - ToBeforeLast; ++i)
        Grid.Columns().GetColumn(i)->SetVisible(false);
}

// The width the column's title and data cells need to show their texts whole:
// a tree row's indent, the grid's space before the text, the text and a
// little room after it.
int ContentWidth(TThunderGrid& Grid, int Column)
{
    constexpr int kRoomAfter = 8;
    const int space = static_cast<int>(Grid.Space());
    // The font each cell is painted in.
    const auto metrics = [&Grid, Column](int Row) {
        TThunderFont font{Grid.font()};
        QColor background;
        Grid.GetCellParams(Column, Row, font, background);
        return QFontMetrics(font.Font);
    };
    const std::string title = Grid.Columns().GetColumn(Column)->Title().Caption();
    int widest = metrics(0).horizontalAdvance(kvld::ToQString(title)) + space + kRoomAfter;
    for (int row = Grid.DataRowToGridRow(0); row < Grid.RowCount(); ++row) {
        const int indent = Grid.CanDrawExpandCell(Column, row)
                               ? Grid.LevelLeft(0, Grid.GetGridRowLayer(row)) + Grid.IndentWidth()
                               : 0;
        const int text = metrics(row).horizontalAdvance(kvld::ToQString(Grid.GetCellText(Column, row)));
        widest = std::max(widest, indent + space + text + kRoomAfter);
    }
    return widest;
}

} // namespace

TfrmFarCompSummaryList::TfrmFarCompSummaryList(QWidget* Parent) : QWidget(Parent)
{
    setObjectName("frmFarCompSummaryList");
    setWindowTitle("汇总构件");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    FToolBar = new QToolBar(this);
    FToolBar->setObjectName("tlb1");
    layout->addWidget(FToolBar);
    AddAction("actSelQDDE", "套清单定额");
    AddAction("actExpand", "展开");
    AddAction("actCollapse", "折叠");
    AddAction("actMoveUp", "上移");
    AddAction("actMoveDown", "下移");
    AddAction("actSortAsc", "升序");
    AddAction("actSortDesc", "降序");
    AddAction("actExportExcel", "导出Excel");
    AddAction("actFilter", "过滤")->setVisible(false);
    AddAction("actClearFilter", "清除过滤")->setVisible(false);
    auto* modeLabel = new QLabel("智能展示", FToolBar);
    FToolBar->addWidget(modeLabel);
    FDisplayModes = new QComboBox(FToolBar);
    FDisplayModes->setObjectName("cbCustomDisplay");
    FToolBar->addWidget(FDisplayModes);
    auto* nodeLabel = new QLabel("展示节点", FToolBar);
    FToolBar->addWidget(nodeLabel);
    FNodes = new QComboBox(FToolBar);
    FNodes->setObjectName("cbbNode");
    FNodes->addItems({"全部", "父节点", "子节点"});
    FToolBar->addWidget(FNodes);

    auto* splitter = new QSplitter(Qt::Vertical, this);
    layout->addWidget(splitter);
    FSummaryGrid = new TThunderGrid(splitter);
    FSummaryGrid->setObjectName("thgCompSummaryList");
    FCompGrid = new TThunderGrid(splitter);
    FCompGrid->setObjectName("thgComp");
    splitter->addWidget(FSummaryGrid);
    splitter->addWidget(FCompGrid);

    kvld::AddSummaryColumns(*FSummaryGrid, FSummaryProvider, kSummaryColumns);
    kvld::AddSummaryColumns(*FCompGrid, FCompProvider, kCompColumns);
    FDisplayModes->addItems({QString::fromUtf8(kvld::kSingleDisplay.data()), QString::fromUtf8(kvld::kCustomDisplay.data())});

    FSummaryProvider.SetDataView(&FLogic.SummaryView());
    FLogic.SummaryView().SetDataProvider(&FSummaryProvider);
    FSummaryGrid->SetDataProvider(&FSummaryProvider);
    FSummaryProvider.SetComponentView(FSummaryGrid);
    FCompProvider.SetDataView(&FLogic.DetailView());
    FLogic.DetailView().SetDataProvider(&FCompProvider);
    FCompGrid->SetDataProvider(&FCompProvider);
    FCompProvider.SetComponentView(FCompGrid);
    FLogic.IsShowing = [this] { return isVisible(); };
    WireEvents();
    UpdateActions();
}

TfrmFarCompSummaryList::~TfrmFarCompSummaryList()
{
    SaveProgramLayout();
    FLogic.OnRowsChanged = nullptr;
    FSummaryGrid->SetDataProvider(nullptr);
    FCompGrid->SetDataProvider(nullptr);
    FLogic.SummaryView().SetDataProvider(nullptr);
    FLogic.DetailView().SetDataProvider(nullptr);
    FSummaryProvider.SetDataView(nullptr);
    FCompProvider.SetDataView(nullptr);
}

QAction* TfrmFarCompSummaryList::AddAction(const char* Name, const char* Caption)
{
    QAction* action = FToolBar->addAction(QString::fromUtf8(Caption));
    action->setObjectName(Name);
    FActions.emplace(Name, action);
    return action;
}

QAction* TfrmFarCompSummaryList::Action(const std::string& Name) const
{
    const auto found = FActions.find(Name);
    return found == FActions.end() ? nullptr : found->second;
}

void TfrmFarCompSummaryList::WireEvents()
{
    FLogic.OnRowsChanged = [this] { ShowRows(); };
    // The lower grid numbers its rows itself.
    kvld::NumberSummaryRows(FCompProvider, kLocateField);
    FSummaryGrid->OnSelectCell = [this](TThunderGrid*, int, int ARow, bool&) {
        if (ARow != FLogic.GetSelectedRow())
            FLogic.SelectRow(ARow);
    };
    FSummaryGrid->OnColTitleClick = [this](TThunderBaseGrid*, int ACol, bool&) { SortByColumn(ACol, 0); };
    FSummaryGrid->OnGetCellParams = kvld::MarkErrorCells;
    FCompGrid->OnGetCellParams = kvld::MarkErrorCells;
    FSummaryGrid->OnDblClick = [this](TThunderBaseGrid*) {
        if (FAssignOnDblClick)
            Action("actSelQDDE")->trigger();
    };
    kvld::ShowLocateImages(*FCompGrid, kLocateField, [this](int DataRow) {
        TCaFarCompSummaryDetailViewItem* item = FLogic.DetailView().RowItem(DataRow);
        return item && item->GetComponent();
    });
    FCompGrid->OnClick = [this](TThunderBaseGrid*) {
        const int column = FCompGrid->Col();
        if (TThunderColumn* c = FCompGrid->Columns().GetColumn(column); c && c->FieldName() == kLocateField)
            LocateRowComponent(FCompGrid->Row());
    };
    connect(Action("actSelQDDE"), &QAction::triggered, this, [this] { AssignBillsAndQuotas(); });
    connect(Action("actExpand"), &QAction::triggered, this, [this] { FLogic.ExpandAll(true); });
    connect(Action("actCollapse"), &QAction::triggered, this, [this] { FLogic.ExpandAll(false); });
    connect(Action("actMoveUp"), &QAction::triggered, this, [this] { MoveSummary(-1); });
    connect(Action("actMoveDown"), &QAction::triggered, this, [this] { MoveSummary(1); });
    connect(Action("actSortAsc"), &QAction::triggered, this, [this] { SortByColumn(FSummaryGrid->Col(), 1); });
    connect(Action("actSortDesc"), &QAction::triggered, this, [this] { SortByColumn(FSummaryGrid->Col(), 2); });
    connect(Action("actExportExcel"), &QAction::triggered, this, [this] { ExportExcel(); });
    connect(Action("actFilter"), &QAction::triggered, this, [this] { Filter(); });
    connect(Action("actClearFilter"), &QAction::triggered, this, [this] { FLogic.ClearFilter(); });
    LocateComponent = [this](TCaBaseComponent* Component) {
        return FDrawingBoard && FDrawingBoard->Board().LocateComponent(Component) == 1;
    };
    // Over a title that sorts, the grid tells how.
    FSummaryGrid->viewport()->setMouseTracking(true);
    FSummaryGrid->viewport()->installEventFilter(this);
    connect(FDisplayModes, &QComboBox::activated, this, &TfrmFarCompSummaryList::DisplayModeChanged);
    ChooseColumns = [this](const std::vector<std::string>& Available, const std::vector<std::string>& Chosen) {
        TfrmCompSumSmartLayoutSet dialog(this);
        dialog.Fill(Available, Chosen);
        return dialog.exec() == QDialog::Accepted ? std::optional<std::vector<std::string>>(dialog.Chosen())
                                                  : std::nullopt;
    };
    connect(FNodes, &QComboBox::activated, this, [this](int Index) { FLogic.SetNodeMode(Index); });
}

void TfrmFarCompSummaryList::SetProject(TCaProject* Project)
{
    if (!Project)
        return;
    FLogic.SetProject(Project);
    LoadProjectLayout();
    FillDisplayModes();
    ShowRows();
}

void TfrmFarCompSummaryList::FillDisplayModes()
{
    int selected = 0;
    const std::vector<std::string> modes = FLogic.FillDisplayModes(selected);
    FDisplayModes->clear();
    for (const std::string& mode : modes)
        FDisplayModes->addItem(QString::fromStdString(mode));
    FDisplayModes->setCurrentIndex(selected);
    FModeIndex = selected;
    ApplyDisplayColumns(true);
}

void TfrmFarCompSummaryList::DisplayModeChanged(int Index)
{
    const std::string mode = FDisplayModes->itemText(Index).toStdString();
    if (mode == kvld::kCustomDisplay) {
        FLogic.CollectConditionNames();
        const std::optional<std::vector<std::string>> chosen =
            ChooseColumns ? ChooseColumns(FLogic.GetConditionNames(), FLogic.GetDisplayColumns()) : std::nullopt;
        if (chosen) {
            FLogic.SetDisplayColumns(*chosen);
            FDisplayModes->clear();
            for (std::string_view item : {kvld::kSingleDisplay, kvld::kDynamicDisplay, kvld::kCustomDisplay})
                FDisplayModes->addItem(QString::fromUtf8(item.data(), static_cast<int>(item.size())));
            FModeIndex = 1;
            FLogic.SetDisplayMode(kvld::kDynamicDisplay);
        }
        FDisplayModes->setCurrentIndex(FModeIndex);
    } else {
        FModeIndex = Index;
        FLogic.SetDisplayMode(mode);
    }
    ApplyDisplayColumns(false);
    FLogic.RefreshList();
    FLogic.SelectRow(FLogic.SummaryView().GetRowCount() > 0 ? 1 : -1);
    FSummaryGrid->setFocus();
}

void TfrmFarCompSummaryList::SaveDisplayChoice()
{
    FLogic.SaveDisplayChoice(FDisplayModes->currentText().toStdString());
}

void TfrmFarCompSummaryList::ClearProject() { FLogic.ClearProject(); }

void TfrmFarCompSummaryList::ShowRows()
{
    FSummaryProvider.RefreshView();
    FCompProvider.RefreshView();
    FitNameColumn();
    if (FLogic.GetSelectedRow() >= 1 && FLogic.GetSelectedRow() <= FLogic.SummaryView().GetRowCount())
        FSummaryGrid->SetRow(FLogic.GetSelectedRow());
    UpdateActions();
}

void TfrmFarCompSummaryList::FitNameColumn()
{
    const int at = FindColumn(*FSummaryGrid, "DisplayName");
    if (at < 0)
        return;
    // Wider only for a longer name than the last fitted one, so that a column
    // a user narrowed keeps its width while the rows are refreshed.
    const int needed = ContentWidth(*FSummaryGrid, at);
    if (needed <= FFittedNameWidth)
        return;
    FFittedNameWidth = needed;
    TThunderColumn* column = FSummaryGrid->Columns().GetColumn(at);
    if (needed > column->StoredWidth())
        column->SetWidth(needed);
}

void TfrmFarCompSummaryList::UpdateActions()
{
    const kvld::TFarCompSummaryListActions actions = FLogic.UpdateActions();
    Action("actSelQDDE")->setEnabled(actions.FAssign);
    Action("actExpand")->setEnabled(actions.FExpand);
    Action("actCollapse")->setEnabled(actions.FCollapse);
    Action("actMoveUp")->setEnabled(actions.FMoveUp);
    Action("actMoveDown")->setEnabled(actions.FMoveDown);
    Action("actSortAsc")->setEnabled(actions.FSort);
    Action("actSortDesc")->setEnabled(actions.FSort);
    Action("actExportExcel")->setEnabled(actions.FExport);
    Action("actFilter")->setEnabled(actions.FFilter);
    Action("actClearFilter")->setEnabled(actions.FFilter);
}

void TfrmFarCompSummaryList::SortByColumn(int Column, int Kind)
{
    FAssignOnDblClick = false;
    TThunderColumn* column = FSummaryGrid->Columns().GetColumn(Column);
    if (Column < 1 || !column) {
        NotifyLinkedWindows();
        return;
    }
    std::string title = column->Title().Caption();
    if (!FLogic.SortByColumn(column->FieldName(), title, Kind))
        return;
    NotifyLinkedWindows();
    // Only the sorted column keeps its mark.
    for (int i = 1; i < FSummaryGrid->Columns().Count(); ++i) {
        TThunderColumn* other = FSummaryGrid->Columns().GetColumn(i);
        std::string caption = other->Title().Caption();
        for (std::string_view mark : {"▲", "▼"})
            if (caption.ends_with(mark))
                caption.erase(caption.size() - mark.size());
        other->Title().SetCaption(i == Column ? title : caption);
    }
}

void TfrmFarCompSummaryList::ApplyDisplayColumns(bool RefreshNames)
{
    const std::vector<std::string> names = FLogic.ShownDisplayColumns(RefreshNames);
    const bool single = FLogic.GetDisplayMode() == kvld::kSingleDisplay;
    // Upper grid: the condition columns stand right after 名称.
    HideColumns(*FSummaryGrid, 2, 2);
    if (single) {
        for (const char* field : {"FilterQty", "CheckList", "CompSpec"})
            if (const int at = FindColumn(*FSummaryGrid, field); at >= 0)
                FSummaryGrid->Columns().GetColumn(at)->SetVisible(true);
    } else
        for (std::size_t i = 0; i < names.size(); ++i) {
            const int to = static_cast<int>(i) + 2;
            if (const int at = FindColumn(*FSummaryGrid, names[i]); at >= 0) {
                FSummaryGrid->Columns().GetColumn(at)->SetVisible(true);
                FSummaryGrid->Columns().Move(at, to);
            } else
                InsertConditionColumn(*FSummaryGrid, FSummaryProvider, names[i], FSummaryGrid->Columns().Count() - 2);
        }
    // Lower grid: after 图纸, 反查图元 last.
    HideColumns(*FCompGrid, 4, 1);
    if (single) {
        if (const int at = FindColumn(*FCompGrid, "DisPlayTotalQty"); at >= 0)
            FCompGrid->Columns().GetColumn(at)->SetVisible(true);
    } else
        for (std::size_t i = 0; i < names.size(); ++i) {
            const int to = static_cast<int>(i) + 4;
            if (const int at = FindColumn(*FCompGrid, names[i]); at >= 0) {
                FCompGrid->Columns().GetColumn(at)->SetVisible(true);
                FCompGrid->Columns().Move(at, to);
            } else
                InsertConditionColumn(*FCompGrid, FCompProvider, names[i], FCompGrid->Columns().Count() - 1);
        }
    if (const int at = FindColumn(*FCompGrid, kLocateField); at >= 0) {
        FCompGrid->Columns().GetColumn(at)->SetVisible(true);
        FCompGrid->Columns().Move(at, FCompGrid->Columns().Count() - 1);
    }
}

void TfrmFarCompSummaryList::AssignBillsAndQuotas()
{
    if (!FLogic.GetProject() || !OnAssign)
        return;
    TObject* current = FLogic.GetCurSummary();
    if (auto* member = dynamic_cast<TCaCompSummary*>(current)) {
        TCaFartherCompSummary* group = member->GetFarCompSummary();
        OnAssign(group, member, group != nullptr);
    } else
        OnAssign(dynamic_cast<TCaFartherCompSummary*>(current), nullptr, true);
}

void TfrmFarCompSummaryList::LocateSummary(TCaCompSummary* Summary)
{
    if (!kvld::IsShownWithPane(*this) && OnShowRequest)
        OnShowRequest();
    FLogic.LocateSummary(Summary, [] {
        return kvld::Notifier().ShowMessage(kvld::TMessageKind::Confirmation, "反查的汇总构件已被过滤，是否清除过滤条件？",
                                            "提示");
    });
}

void TfrmFarCompSummaryList::MoveSummary(int Direction)
{
    FLogic.MoveSummary(Direction);
    NotifyLinkedWindows();
}

void TfrmFarCompSummaryList::Filter()
{
    TCaProject* project = FLogic.GetProject();
    if (!project)
        return;
    TFrmFilterCond dialog(this);
    dialog.Init(project, &FLogic.FilterConds());
    if (dialog.exec() == QDialog::Accepted) {
        FLogic.ApplyFilter(dialog.Result());
        return;
    }
    FLogic.CollectConditionNames();
    FLogic.RefreshList();
    FLogic.Rebuild();
}

bool TfrmFarCompSummaryList::CreateLayoutFile(const std::filesystem::path& File)
{
    return kvld::WriteLayoutFile(File, kvld::TFarCompSummaryList::kLayoutElement, "",
                                 {{kSummaryGridLayout, {}}, {kCompGridLayout, {}}});
}

void TfrmFarCompSummaryList::SaveProgramLayout()
{
    // The lower grid follows the project alone.
    kvld::WriteLayoutFile(kvld::TFarCompSummaryList::ProgramLayoutFile(), kvld::TFarCompSummaryList::kLayoutElement,
                          kvld::TFarCompSummaryList::kLayoutVersion,
                          {{kSummaryGridLayout, FSummaryGrid->GetLayoutText()}, {kCompGridLayout, {}}});
}

void TfrmFarCompSummaryList::LoadProgramLayout()
{
    for (const kvld::TLayoutText& text : kvld::ReadLayoutFile(kvld::TFarCompSummaryList::ProgramLayoutFileToRead(),
                                                              kvld::TFarCompSummaryList::kLayoutElement, {}))
        if (text.FName == kSummaryGridLayout)
            FSummaryGrid->LoadLayoutFromText(text.FText);
}

void TfrmFarCompSummaryList::SaveProjectLayout()
{
    kvld::WriteLayoutFile(FLogic.ProjectLayoutFile(), kvld::TFarCompSummaryList::kLayoutElement,
                          kvld::TFarCompSummaryList::kLayoutVersion,
                          {{kSummaryGridLayout, FSummaryGrid->GetLayoutText()},
                           {kCompGridLayout, FCompGrid->GetLayoutText()}});
}

void TfrmFarCompSummaryList::LoadProjectLayout()
{
    for (const kvld::TLayoutText& text : kvld::ReadLayoutFile(FLogic.ProjectLayoutFile(),
                                                              kvld::TFarCompSummaryList::kLayoutElement,
                                                              kvld::TFarCompSummaryList::kLayoutVersion)) {
        if (text.FName == kSummaryGridLayout)
            FSummaryGrid->LoadLayoutFromText(text.FText);
        else if (text.FName == kCompGridLayout)
            FCompGrid->LoadLayoutFromText(text.FText);
    }
}

bool TfrmFarCompSummaryList::SetDrawingBoard(TfrmImage* Board)
{
    FDrawingBoard = Board;
    return true;
}

bool TfrmFarCompSummaryList::SetProjectItemsWindow(TfrmPrjQDDE* Window)
{
    FProjectItems = Window;
    return true;
}

void TfrmFarCompSummaryList::NotifyLinkedWindows()
{
    if (FProjectItems)
        FProjectItems->RefreshAll();
    if (FSubtotalObserver)
        FSubtotalObserver->ProjectChanged(FLogic.GetProject());
}

void TfrmFarCompSummaryList::showEvent(QShowEvent* Event)
{
    QWidget::showEvent(Event);
    if (FSummaryGrid->isEnabled() && FSummaryGrid->focusPolicy() != Qt::NoFocus)
        FSummaryGrid->setFocus();
}

bool TfrmFarCompSummaryList::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Watched == FSummaryGrid->viewport() && Event->type() == QEvent::MouseButtonPress) {
        const QPoint at = static_cast<QMouseEvent*>(Event)->position().toPoint();
        if (FSummaryGrid->CellAtPoint(at.x(), at.y()).Y >= FSummaryGrid->TitleRows())
            FAssignOnDblClick = true;
    }
    if (Watched == FSummaryGrid->viewport() && Event->type() == QEvent::MouseMove) {
        const QPoint at = static_cast<QMouseEvent*>(Event)->position().toPoint();
        const TGridCoord cell = FSummaryGrid->CellAtPoint(at.x(), at.y());
        TThunderColumn* column = FSummaryGrid->Columns().GetColumn(cell.X);
        const bool sorts = cell.Y >= 0 && cell.Y < FSummaryGrid->TitleRows() && column &&
                           kvld::TFarCompSummaryList::IsSortableField(column->FieldName());
        FSummaryGrid->viewport()->setToolTip(sorts ? QString("点击列名排序") : QString());
    }
    return QWidget::eventFilter(Watched, Event);
}

void TfrmFarCompSummaryList::LocateRowComponent(int Row)
{
    TCaFarCompSummaryDetailViewItem* item = FLogic.DetailView().RowItem(Row - 1);
    TCaBaseComponent* component = item ? item->GetComponent() : nullptr;
    if (!component)
        return;
    if (!LocateComponent || !LocateComponent(component))
        kvld::Notifier().ShowMessage(kvld::TMessageKind::Information, "该构件找不到对应的图形！", "提示");
}

void TfrmFarCompSummaryList::ExportExcel()
{
    TCaProject* project = FLogic.GetProject();
    const std::string name = (project ? project->GetName() : std::string()) + "_土建汇总表";
    ExportThunderGridToExcel(*FSummaryGrid, name, GetDrawSetting().GetShowExcel(), true, true, false, nullptr);
}
