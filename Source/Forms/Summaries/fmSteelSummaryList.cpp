#include "Forms/Summaries/fmSteelSummaryList.h"

#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Render/unCaDrawSetting.h"
#include "BusiModel/Reports/unCaSteelSummaryView.h"
#include "Forms/Common/kvldExportGridToExcel.h"
#include "Forms/Summaries/kvldSortTitle.h"
#include "Forms/Summaries/kvldSummaryGrid.h"
#include "Platform/Ui/Grid/ThunderGrid.h"

#include <QAction>
#include <QSplitter>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

using TColumn = kvld::TGridColumn;

const TColumn kSummaryColumns[] = {
    {"Index", "序号", 45, true},          {"DisplayName", "名称", 200, true},
    {"TotalWeight", "总重(t)", 100, true}, {"Name", "Name", 80, false},
    {"TotalQty", "汇总工程量", 80, false}, {"CheckList", "已套", 40, false, tgbsCheckBox},
    {"CompSpec", "专业", 60, false},
};

} // namespace

TfrmSteelSummaryList::TfrmSteelSummaryList(QWidget* Parent) : QWidget(Parent)
{
    setObjectName("frmSteelSummaryList");
    setWindowTitle("钢筋汇总");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    FToolBar = new QToolBar(this);
    FToolBar->setObjectName("RzToolbar1");
    layout->addWidget(FToolBar);
    AddAction("actMoveUp", "上移", true);
    AddAction("actMoveDown", "下移", true);
    AddAction("actSortAToZ", "升序", true);
    AddAction("actSortZToA", "降序", true);
    AddAction("actExportExcel", "导出Excel", true);
    // Kept from the civil list's layout, with no part in this window's work.
    for (const auto& [name, caption] : {std::pair{"actSelQDDE", "套清单定额"}, {"actExportSJQD", "导出"},
                                        {"actFilter", "过滤"}, {"actClearFilter", "取消过滤"}})
        AddAction(name, caption, false);

    auto* splitter = new QSplitter(Qt::Vertical, this);
    layout->addWidget(splitter);
    FSummaryGrid = new TThunderGrid(splitter);
    FSummaryGrid->setObjectName("thgSteelSummaryList");
    FSteelGrid = new TThunderGrid(splitter);
    FSteelGrid->setObjectName("thgSteel");
    FSteelGrid->hide();
    splitter->addWidget(FSummaryGrid);
    splitter->addWidget(FSteelGrid);

    kvld::AddSummaryColumns(*FSummaryGrid, FLogic.SummaryProvider(), kSummaryColumns);
    FSummaryGrid->SetDataProvider(&FLogic.SummaryProvider());
    FLogic.SummaryProvider().SetComponentView(FSummaryGrid);
    FSummaryGrid->Columns().GetColumn(0)->SetAlignment(taCenter);
    FSummaryGrid->Columns().GetColumn(2)->SetAlignment(taRightJustify);
    FSteelGrid->SetDataProvider(&FLogic.SteelProvider());
    FLogic.SteelProvider().SetComponentView(FSteelGrid);

    FLogic.IsShowing = [this] { return IsShowing(); };
    FLogic.OnRowsChanged = [this] { ShowRows(); };
    FSummaryGrid->OnSelectCell = [this](TThunderGrid*, int, int ARow, bool&) {
        FLogic.SelectRow(FSummaryGrid->GridRowToDataRow(ARow));
        UpdateActions();
    };
    FSummaryGrid->OnColTitleClick = [this](TThunderBaseGrid*, int ACol, bool&) { SortByColumn(ACol, 0); };
    FSummaryGrid->OnGetCellParams = kvld::MarkErrorCells;
    connect(Action("actMoveUp"), &QAction::triggered, this, [this] { FLogic.MoveSummary(-1); });
    connect(Action("actMoveDown"), &QAction::triggered, this, [this] { FLogic.MoveSummary(1); });
    connect(Action("actSortAToZ"), &QAction::triggered, this, [this] { SortByColumn(FSummaryGrid->Col(), 1); });
    connect(Action("actSortZToA"), &QAction::triggered, this, [this] { SortByColumn(FSummaryGrid->Col(), 2); });
    connect(Action("actExportExcel"), &QAction::triggered, this, [this] { Export(); });
    // Every title starts without a mark.
    for (int i = 0; i < FSummaryGrid->Columns().Count(); ++i) {
        TThunderColumn* column = FSummaryGrid->Columns().GetColumn(i);
        column->Title().SetCaption(kvld::StripSortMark(column->Title().Caption()));
    }
    UpdateActions();
}

TfrmSteelSummaryList::~TfrmSteelSummaryList()
{
    FSummaryGrid->SetDataProvider(nullptr);
    FSteelGrid->SetDataProvider(nullptr);
}

QAction* TfrmSteelSummaryList::AddAction(const char* Name, const char* Caption, bool Shown)
{
    auto* action = new QAction(QString::fromUtf8(Caption), this);
    action->setObjectName(Name);
    action->setVisible(Shown);
    FToolBar->addAction(action);
    FActions[Name] = action;
    return action;
}

QAction* TfrmSteelSummaryList::Action(const std::string& Name) const
{
    const auto found = FActions.find(Name);
    return found == FActions.end() ? nullptr : found->second;
}

bool TfrmSteelSummaryList::IsShowing() const { return kvld::IsShownWithPane(*this); }

void TfrmSteelSummaryList::SetProject(TCaProject* Project)
{
    FLogic.SetProject(Project);
    ShowRows();
}

void TfrmSteelSummaryList::ClearProject()
{
    FLogic.ClearProject();
    ShowRows();
}

void TfrmSteelSummaryList::ShowRows()
{
    FSummaryGrid->RefreshView();
    if (FLogic.SelectedRow() >= 0)
        FSummaryGrid->SetRow(FLogic.SelectedRow() + FSummaryGrid->TitleRows());
    UpdateActions();
}

void TfrmSteelSummaryList::SortByColumn(int Column, int Kind)
{
    TThunderColumn* column = FSummaryGrid->Columns().GetColumn(Column);
    if (Column < 1 || !column)
        return;
    std::string title = column->Title().Caption();
    std::string_view mark;
    kvld::StripSortMark(title, mark);
    if (!FLogic.SortByColumn(column->FieldName(), title, Kind))
        return;
    // A column sorted for the first time takes the marks off the others.
    for (int i = 1; i < FSummaryGrid->Columns().Count(); ++i) {
        TThunderColumn* other = FSummaryGrid->Columns().GetColumn(i);
        if (i == Column)
            other->Title().SetCaption(title);
        else if (mark.empty())
            other->Title().SetCaption(kvld::StripSortMark(other->Title().Caption()));
    }
    ShowRows();
}

void TfrmSteelSummaryList::UpdateActions()
{
    const kvld::TSteelSummaryListActions actions = FLogic.UpdateActions();
    Action("actMoveUp")->setEnabled(actions.FMoveUp);
    Action("actMoveDown")->setEnabled(actions.FMoveDown);
    for (const char* name : {"actSortAToZ", "actSortZToA", "actExportExcel"})
        Action(name)->setEnabled(actions.FSort);
}

void TfrmSteelSummaryList::Export()
{
    TCaProject* project = FLogic.GetProject();
    if (!project)
        return;
    ExportThunderGridToExcel(*FSummaryGrid, project->GetName() + "_钢筋汇总表", GetDrawSetting().GetShowExcel(), true,
                             true, true, nullptr);
}
