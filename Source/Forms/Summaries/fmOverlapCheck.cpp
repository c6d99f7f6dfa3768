#include "Forms/Summaries/fmOverlapCheck.h"

#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Shapes/unCaOverlapItem.h"
#include "BusiModel/Render/unCaDrawSetting.h"
#include "Forms/Common/kvldExportGridToExcel.h"
#include "Forms/Summaries/kvldSummaryGrid.h"
#include "Platform/Ui/Grid/ThunderGrid.h"

#include <QAction>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <string_view>
#include <vector>

namespace {

const kvld::TGridColumn kColumns[] = {
    {"Index", "序号", 40, true},           {"ProbDesc", "问题描述", 300, true}, {"BluePrintName", "图纸名称", 120, true},
    {"FloorName", "楼层", 80, true},       {"ConvLocate", "反查", 50, true},
};

constexpr std::string_view kLocateField = "ConvLocate";

} // namespace

TFrmOverlapCheck::TFrmOverlapCheck(QWidget* Parent) : QWidget(Parent, Qt::Window), FGrid(new TThunderGrid(this))
{
    setObjectName("FrmOverlapCheck");
    setWindowTitle("重叠检查");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* toolBar = new QToolBar(this);
    toolBar->setObjectName("RzToolbar1");
    layout->addWidget(toolBar);
    for (const auto& [name, caption, button] : {std::tuple{"actExportExcel", "导出到Excel", "btnExportExcel"},
                                               {"actExit", "退出", "btnExit"}, {"actRefresh", "刷新", "btnRefresh"}}) {
        auto* action = new QAction(QString::fromUtf8(caption), this);
        action->setObjectName(name);
        toolBar->addAction(action);
        if (QWidget* widget = toolBar->widgetForAction(action))
            widget->setObjectName(button);
        FActions[name] = action;
    }
    FGrid->setObjectName("thgOverlap");
    layout->addWidget(FGrid);
    kvld::AddSummaryColumns(*FGrid, FLogic.Provider(), kColumns);
    kvld::NumberSummaryRows(FLogic.Provider(), kLocateField);
    FGrid->SetDataProvider(&FLogic.Provider());
    FLogic.Provider().SetComponentView(FGrid);
    FGrid->OnGetCellParams = kvld::MarkErrorCells;
    // Every finding names its first component, so every row shows the mark.
    kvld::ShowLocateImages(*FGrid, kLocateField, [this](int DataRow) {
        return dynamic_cast<TCaOverlapItem*>(FLogic.View().GetRowObject(DataRow)) != nullptr;
    });
    FGrid->OnClick = [this](TThunderBaseGrid*) {
        const TThunderColumn* column = FGrid->Columns().GetColumn(FGrid->Col());
        if (column && column->FieldName() == kLocateField)
            FLogic.LocateRow(FGrid->GridRowToDataRow(FGrid->Row()));
    };
    connect(Action("actRefresh"), &QAction::triggered, this, [this] {
        FLogic.Refresh();
        ShowRows();
    });
    connect(Action("actExit"), &QAction::triggered, this, [this] { close(); });
    connect(Action("actExportExcel"), &QAction::triggered, this, [this] { Export(); });
    resize(640, 360);
    UpdateActions();
}

TFrmOverlapCheck::~TFrmOverlapCheck()
{
    FGrid->SetDataProvider(nullptr);
    FLogic.Provider().SetComponentView(nullptr);
}

QAction* TFrmOverlapCheck::Action(const std::string& Name) const
{
    const auto found = FActions.find(Name);
    return found == FActions.end() ? nullptr : found->second;
}

void TFrmOverlapCheck::ShowOverlaps(TObject* OverlapList)
{
    FLogic.ShowOverlaps(OverlapList);
    ShowRows();
}

void TFrmOverlapCheck::CloseOverlaps()
{
    FLogic.CloseOverlaps();
    ShowRows();
    close();
}

void TFrmOverlapCheck::ShowRows()
{
    FGrid->RefreshView();
    UpdateActions();
}

void TFrmOverlapCheck::UpdateActions() { Action("actExportExcel")->setEnabled(FLogic.CanExport()); }

void TFrmOverlapCheck::Export()
{
    TCaProject* project = FLogic.GetProject();
    if (!project)
        return;
    // The locate buttons are not exported.
    std::vector<std::string> fields;
    for (int i = 0; i < FGrid->Columns().Count(); ++i)
        if (const std::string field = FGrid->Columns().GetColumn(i)->FieldName(); field != kLocateField)
            fields.push_back(field);
    ExportThunderGridToExcel(*FGrid, project->GetName() + "_重叠检查表", GetDrawSetting().GetShowExcel(), false, true,
                             false, &fields);
}
