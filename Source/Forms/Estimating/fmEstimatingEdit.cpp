// "编辑" of the project component list: the current component row's
// component in "构件属性"; its writes are no undo step, and the list is built
// again afterwards.
#include "Forms/Estimating/fmEstimating.h"

#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "Forms/Estimating/kvldEstimatingTreeView.h"
#include "Forms/Properties/fmEstProperties.h"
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
        TCaNonUndoableScope editing;
        kvld::ShowEstProperties(this, *component, "0", nullptr);
        TCaUndoRedoManager::GetInstance().ClearHistory();
    }
    RebuildList();
}

