/*
 * Carries input-parameter values into the characteristics of a bill. Data runs from a statistic
 * row to its bill item, from there to the secondary summaries, and from one of these to its
 * conditions. Those values then become characteristic contents, either in bulk by exact name or
 * for one chosen pair.
 */
#include "Forms/Summaries/kvldQDDECharacteristics.h"

#include "BusiModel/Params/unCaInputCompParam.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Statistics/unCaCharactorList.h"
#include "BusiModel/Statistics/unCaCompQtyStat.h"
#include "BusiModel/Statistics/unCaFarSummaryConds.h"
#include "BusiModel/Statistics/unCaFartherCompSummary.h"
#include "BusiModel/Statistics/unCaListing.h"
#include "Platform/Core/kvldNotifier.h"

namespace kvld {

std::vector<TObject*> RelatedComponentRows(TCaCompQtyStat* Row)
{
    std::vector<TObject*> rows;
    auto* bill = Row ? dynamic_cast<TCaListing*>(Row->GetItem()) : nullptr;
    // The null test on bill sits in the loop condition, so a null row or an item that is no bill
    // gives an empty list.
    for (int i = 0; bill && i < bill->GetStatCount(); ++i) {
        TCaCompQtyStat* stat = bill->GetStatObject(i);
        // A null statistic still adds a null entry, which keeps entry i in step with statistic i.
        rows.push_back(stat ? stat->GetFarSummary() : nullptr);
    }
    return rows;
}

std::vector<TCaInputParamCond*> ComponentParamRows(TObject* Related)
{
    std::vector<TCaInputParamCond*> rows;
    if (auto* summary = dynamic_cast<TCaFartherCompSummary*>(Related)) {
        TCaFarInputParamCondList& conds = summary->GetFarInputParamConds();
        for (int i = 0; i < conds.GetCount(); ++i)
            if (TCaInputParamCond* cond = conds.GetCond(i))
                rows.push_back(cond);
    }
    return rows;
}

void ApplyParamValues(TCaListing& Bill, const std::vector<TCaInputParamCond*>& Params)
{
    TCaCharactorList& characteristics = Bill.GetCharactorList();
    for (int i = 0; i < characteristics.GetCount(); ++i) {
        TCaCharactorItem* characteristic = characteristics.GetCharactor(i);
        if (!characteristic || characteristic->GetIsModify())
            continue;
        // The parameters are dereferenced untested; ComponentParamRows drops null ones. If two
        // share a name, the first in the list wins.
        for (TCaInputParamCond* param : Params)
            if (param->GetName() == characteristic->GetName()) {
                characteristic->SetContent(param->GetValue());
                break;
            }
    }
}

bool FillCharacteristicFromParam(TCaInputParamCond* Param, TCaCharactorItem* Characteristic, TCaProject* Project)
{
    if (!Param) {
        ShowInformation("请选择相关构件的参数值！");
        return false;
    }
    if (!Characteristic) {
        ShowInformation("请选择项目特征！");
        return false;
    }
    // Without a project only the modified mark is skipped; the content is still set.
    if (Project)
        Project->SetDirty(true);
    Characteristic->SetContent(Param->GetValue());
    return true;
}

} // namespace kvld
