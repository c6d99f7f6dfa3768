#include "Forms/Settings/fmOtherPartSelect.h"

#include "Forms/Estimating/kvldEstimatingTreeView.h"
#include "Forms/Common/kvldPlainTables.h"
#include "Forms/Settings/kvldOtherPartReference.h"
#include "Forms/Settings/unCaCompParamListView.h"

#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Expression/unCaCalcObj.h"
#include "BusiModel/Components/unCaComponentList.h"
#include "BusiModel/Params/unCaCompParam.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Project/kvldAppContext.h"
#include "BusiModel/Project/unCaDocument.h"
#include "BusiModel/Project/unCaProject.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

using kvld::ToQString;

} // namespace

TfrmPartParamPicker::TfrmPartParamPicker(QWidget* Parent, QTableWidget* ComponentGrid)
    : QDialog(Parent),
      FPages(new QTabWidget(this)),
      FComponentGrid(ComponentGrid),
      FParamGrid(kvld::NewPlainTable("thgParamExpr", {"序号", "参数名称", "参数代号", "值"}, this)),
      FParamView(std::make_unique<TCaCompParamListView>())
{
    setWindowTitle(ToQString("其他构件参数"));
    FParamGrid->setColumnHidden(1, true);
    FPages->addTab(FComponentGrid, ToQString("构件"));
    FPages->addTab(FParamGrid, ToQString("构件参数"));
    QHBoxLayout* buttons = kvld::NewOkCancelRow(*this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FPages);
    layout->addLayout(buttons);
    connect(FComponentGrid, &QTableWidget::cellClicked, this, [this](int Row, int) { ChooseComponent(Row); });
    connect(FParamGrid, &QTableWidget::currentCellChanged, this, [this](int Row, int) { ChooseParam(Row); });
    connect(FParamGrid, &QTableWidget::cellDoubleClicked, this, [this](int Row, int) { AcceptParam(Row); });
}

TfrmPartParamPicker::~TfrmPartParamPicker() = default;

void TfrmPartParamPicker::ShowComponents(
    const std::vector<std::pair<TCaBaseComponent*, std::vector<std::string>>>& Rows)
{
    FComponents.clear();
    FComponentGrid->setRowCount(static_cast<int>(Rows.size()));
    for (std::size_t i = 0; i < Rows.size(); ++i) {
        FComponents.push_back(Rows[i].first);
        for (std::size_t column = 0; column < Rows[i].second.size(); ++column)
            FComponentGrid->setItem(static_cast<int>(i), static_cast<int>(column),
                                    new QTableWidgetItem(ToQString(Rows[i].second[column])));
    }
}

void TfrmPartParamPicker::ChooseComponent(int Row)
{
    FComponentRow = Row;
    FReference.clear();
    TCaBaseComponent* component =
        Row >= 0 && Row < static_cast<int>(FComponents.size()) ? FComponents[static_cast<std::size_t>(Row)] : nullptr;
    FParamView->SetOwnerObject(component ? component->GetParamList() : nullptr);
    FParamView->DataBind();
    FParamGrid->setRowCount(FParamView->GetRowCount());
    for (int i = 0; i < FParamView->GetRowCount(); ++i)
        if (auto* param = dynamic_cast<TCaCompParam*>(FParamView->GetRowObject(i)))
            kvld::SetPlainTableRow(*FParamGrid, i,
                                  {std::to_string(i + 1), param->GetName(), param->GetCode(), param->GetParamResult()});
}

void TfrmPartParamPicker::ChooseParam(int Row)
{
    FReference.clear();
    TCaBaseComponent* component = FComponentRow >= 0 && FComponentRow < static_cast<int>(FComponents.size())
                                      ? FComponents[static_cast<std::size_t>(FComponentRow)]
                                      : nullptr;
    auto* param = dynamic_cast<TCaCompParam*>(FParamView->GetRowObject(Row));
    if (component && param)
        FReference = MakeReference(*component, param->GetCode());
}

void TfrmPartParamPicker::AcceptParam(int Row)
{
    ChooseParam(Row);
    if (!FReference.empty())
        accept();
}

TfrmOtherPartSelect::TfrmOtherPartSelect(QWidget* Parent)
    : TfrmPartParamPicker(Parent, kvld::NewPlainTable("tdgEstimating",
                                                     {"名称", "编号", "楼层", "位置", "数字化结果", "数字化类型"},
                                                     nullptr))
{
    setObjectName("frmOtherPartSelect");
    tdgEstimating().setColumnHidden(1, true);
    TCaDocument* document = kvld::AppContext() ? kvld::AppContext()->GetDocument() : nullptr;
    TCaProject* project = document ? document->GetProject() : nullptr;
    if (!project)
        return;
    TCaEstimatingTreeView tree;
    tree.SetOwnerObject(project->GetComponentList());
    tree.DataBind();
    tree.ExpandAll();
    std::vector<std::pair<TCaBaseComponent*, std::vector<std::string>>> rows;
    for (int i = 0; i < tree.GetRowCount(); ++i) {
        TCaBaseViewItem* row = tree.Row(i);
        if (!row)
            continue;
        auto* component = dynamic_cast<TCaComponent*>(row->IsComponentRow() ? row->GetComponent() : nullptr);
        rows.push_back({component,
                        {row->GetName(), component ? component->GetID() : std::string(),
                         component ? component->GetFloorName() : std::string(),
                         row->GetLocation(), row->GetDigitalResult(), row->GetDigitizerType()}});
    }
    ShowComponents(rows);
}

bool TfrmOtherPartSelect::SetComponent(TCaBaseComponent* Component)
{
    if (!dynamic_cast<TCaComponent*>(Component))
        return false;
    FComponent = Component;
    return true;
}

std::string TfrmOtherPartSelect::MakeReference(TCaBaseComponent& Component, std::string_view Code) const
{
    if (!dynamic_cast<TCaComponent*>(&Component))
        return {};
    return kvld::ProjectParamReference(Component.GetComponentNamePath(), Code, kvld::SharedCalcObj().ScopeSeparator());
}
