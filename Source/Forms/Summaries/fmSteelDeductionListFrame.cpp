#include "Forms/Summaries/fmSteelDeductionListFrame.h"

#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Reports/unCaSteelPrjQuantityView.h"
#include "BusiModel/Steel/unCaSteel.h"
#include "Forms/Summaries/kvldSummaryGrid.h"
#include "Library/Grid/unThunderDataProvider.h"
#include "Platform/Ui/Grid/ThunderGrid.h"

#include <QAction>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

using TColumn = kvld::TSummaryGridColumn;

const TColumn kColumns[] = {
    {"DispCode", "筋号", 80, true},         {"SteelDiameter", "直径(mm)", 60, true},
    {"SteelLevel", "级别", 40, true},       {"SteelPicNum", "图号", 50, true},
    {"SteelMathFormula", "计算公式", 240, true}, {"SteelLength", "长度(mm)", 70, true},
    {"SteelRadical", "根数", 50, true},     {"SteelWeight", "单重(kg)", 60, true},
    {"SteelJoinCount", "搭接", 40, true},   {"SteelJoinType", "接头类型", 70, true},
};

// The component's own steel list, nullptr when it has none.
TObject* SteelListOf(TCaBaseComponent* Component)
{
    auto* component = dynamic_cast<TCaComponent*>(Component);
    ICaComponentSteel* steel = component ? component->GetCaSteel() : nullptr;
    auto* data = steel ? dynamic_cast<TCaSteel*>(steel->GetSteelItem()) : nullptr;
    return data ? data->GetCompSteelList() : nullptr;
}

} // namespace

TfrmSteelDeductionListFrame::TfrmSteelDeductionListFrame(QWidget* Parent)
    : QWidget(Parent), FView(std::make_unique<TCaSteelPrjQuantityView>()),
      FProvider(std::make_unique<TThunderDataProvider>())
{
    setObjectName("frmSteelDeductionListFrame");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    FToolBar = new QToolBar(this);
    layout->addWidget(FToolBar);
    for (const auto& [name, caption] : {std::pair{"actInsert", "插入"}, {"actDelete", "删除"}, {"actCopy", "复制"}}) {
        auto* action = new QAction(QString::fromUtf8(caption), this);
        action->setObjectName(name);
        FToolBar->addAction(action);
        FActions[name] = action;
    }
    FGrid = new TThunderGrid(this);
    FGrid->setObjectName("thgSteelList");
    layout->addWidget(FGrid);
    kvld::AddSummaryColumns(*FGrid, *FProvider, kColumns);
    kvld::BindSummaryGrid(*FGrid, *FProvider, *FView);
    ShowComponent(nullptr);
}

TfrmSteelDeductionListFrame::~TfrmSteelDeductionListFrame()
{
    FGrid->SetDataProvider(nullptr);
    FView->SetDataProvider(nullptr);
    FProvider->SetDataView(nullptr);
}

QAction* TfrmSteelDeductionListFrame::Action(const std::string& Name) const
{
    const auto found = FActions.find(Name);
    return found == FActions.end() ? nullptr : found->second;
}

void TfrmSteelDeductionListFrame::ShowComponent(TCaBaseComponent* Component, bool Editable)
{
    TObject* list = SteelListOf(Component);
    FView->SetOwnerObject(list);
    FView->Reload();
    // Without a list nothing shows, not even the creator row.
    if (list)
        FProvider->DataBind();
    else
        FView->ClearRows();
    FGrid->RefreshView();
    const bool enabled = list && Editable;
    FGrid->setEnabled(list != nullptr);
    for (const auto& [name, action] : FActions)
        action->setEnabled(enabled);
}
