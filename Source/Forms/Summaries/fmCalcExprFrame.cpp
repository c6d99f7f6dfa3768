#include "Forms/Summaries/fmCalcExprFrame.h"

#include "Forms/Summaries/kvldCalcExprFrame.h"
#include "Forms/Summaries/kvldSummaryGrid.h"
#include "Platform/Ui/Grid/ThunderGrid.h"

#include <QVBoxLayout>

namespace {

const kvld::TGridColumn kColumns[] = {
    {"Index", "序号", 85, true},    {"Name", "构件信息", 129, true},  {"TotalQty", "工程量", 80, true},
    {"Units", "单位", 56, true},    {"Qty", "单层工程量", 80, true}, {"CalcExpr", "计算式", 490, true},
};

} // namespace

TfrmCalcExprFrame::TfrmCalcExprFrame(kvld::TCalcExprFrame& Logic, QWidget* Parent)
    : QWidget(Parent), FLogic(Logic), FGrid(new TThunderGrid(this))
{
    setObjectName("frmCalcExprFrame");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    FGrid->setObjectName("thgSubTotalReport");
    layout->addWidget(FGrid);
    kvld::AddSummaryColumns(*FGrid, FLogic.Provider(), kColumns);
    FGrid->SetGridViewState(gvTreeGrid);
    FGrid->SetDrawExpandCellCol(1);
    FGrid->SetDataProvider(&FLogic.Provider());
    FLogic.Provider().SetComponentView(FGrid);
    FGrid->OnGetCellParams = kvld::MarkErrorCells;
}

TfrmCalcExprFrame::~TfrmCalcExprFrame()
{
    FGrid->SetDataProvider(nullptr);
    FLogic.Provider().SetComponentView(nullptr);
}
