// "编辑" of the project component list: the current component row's
// component in "构件属性", one undo step "编辑构件". The project's components
// live outside the undo pages, so the step keeps the state of the component
// and of its sheet component's instances on every floor (which 确定 writes)
// beside it; a cancelled dialog rolls the step back. A 确定 that cut segments
// into sheet components of their own is part of the same step: the pieces lie
// in the pages, their storey components are held by the history, and the
// broken component's storey component is set aside until the step goes.
#include "Forms/Estimating/fmEstimating.h"

#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Foundation/kvldTransactionScope.h"
#include "Forms/Estimating/kvldEstimatingTreeView.h"
#include "Forms/Properties/fmEstProperties.h"
#include "Forms/Properties/kvldEstPropertiesUndo.h"
#include "Platform/Core/kvldNotifier.h"

void TfrmEstimating::EditItem()
{
    kvld::TEstimating& logic = Logic();
    const int current = logic.GetCurrentRow();
    TCaBaseViewItem* row = current >= 0 ? logic.Row(current) : nullptr;
    if (!row)
        return;
    for (int r = 0; r < logic.RowCount(); ++r)
        if (r != current && logic.Row(r)->GetSelected()) {
            kvld::ShowInformation("请选择需要编辑的构件！");
            return;
        }
    auto* component = row->IsComponentRow() ? dynamic_cast<TCaComponent*>(row->GetComponent()) : nullptr;
    if (!component)
        return;
    {
        kvld::TTransactionScope step("编辑构件");
        kvld::KeepPropertiesEditForUndo(*component);
        if (!kvld::ShowEstProperties(this, *component, "0", {}))
            step.Rollback();
    }
    RebuildList();
}
