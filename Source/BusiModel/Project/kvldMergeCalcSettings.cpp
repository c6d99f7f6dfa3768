#include "BusiModel/Project/kvldMergeCalcSettings.h"

#include "BusiModel/Project/unCaBaseParamSettingList.h"
#include "BusiModel/Project/unCaCalcSettingList.h"
#include "BusiModel/Project/unCaCalcSettingParamList.h"
#include "BusiModel/Project/unCaPrecisionList.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Project/unCaProjectSettingsMngrs.h"
#include "BusiModel/Project/unCaWallSettingList.h"
#include "BusiModel/Rules/unCaResvLenRuleListBase.h"
#include "Platform/Core/kvldAsciiCase.h"

namespace kvld {

namespace {

TCaWallThickSettingItem* RowDefined(const TCaWallThickSettingList& List, std::string_view Defined)
{
    for (int i = 0; i < List.GetCount(); ++i)
        if (TCaWallThickSettingItem* row = List.GetRow(i); row && SameText(row->GetDefined(), Defined))
            return row;
    return nullptr;
}

// Rows of a defined thickness both have take the source's actual one; those
// only the source has are added.
void MergeWallThicks(TCaWallThickSettingList& Target, const TCaWallThickSettingList& Source)
{
    const int count = Source.GetCount();
    for (int i = 0; i < count; ++i) {
        TCaWallThickSettingItem* from = Source.GetRow(i);
        if (!from)
            continue;
        if (TCaWallThickSettingItem* row = RowDefined(Target, from->GetDefined()))
            row->SetActual(from->GetActual());
        else
            Target.AddItem(from->GetDefined(), from->GetActual());
    }
}

void TakeRules(TCaBaseItem* Target, TCaBaseItem* Source)
{
    auto* target = dynamic_cast<TCaResvLenRuleListBase*>(Target);
    auto* source = dynamic_cast<TCaResvLenRuleListBase*>(Source);
    if (target && source && target != source)
        target->Assign(*source);
}

} // namespace

void MergeCalcSettings(TCaProject& Target, TCaProject& Source, bool KeepCurrent)
{
    if (KeepCurrent)
        return;
    TCaProjectSettingsMngrs* targetSettings = Target.GetProjectSettingsMngrs();
    TCaProjectSettingsMngrs* sourceSettings = Source.GetProjectSettingsMngrs();
    TCaCalcSettingList* target = targetSettings ? targetSettings->GetCalcSettingList() : nullptr;
    TCaCalcSettingList* source = sourceSettings ? sourceSettings->GetCalcSettingList() : nullptr;
    if (target && source) {
        if (target->GetBaseParamSettingList() && source->GetBaseParamSettingList())
            target->GetBaseParamSettingList()->Assign(source->GetBaseParamSettingList());
        if (target->GetWallThickSettingList() && source->GetWallThickSettingList())
            MergeWallThicks(*target->GetWallThickSettingList(), *source->GetWallThickSettingList());
    }
    TCaCalcSettingParamList* targetParams = targetSettings ? targetSettings->GetCalcSettingParamList() : nullptr;
    TCaCalcSettingParamList* sourceParams = sourceSettings ? sourceSettings->GetCalcSettingParamList() : nullptr;
    if (targetParams && sourceParams)
        targetParams->Assign(sourceParams);
    if (Target.GetPrecisionList() && Source.GetPrecisionList())
        Target.GetPrecisionList()->Assign(Source.GetPrecisionList());
    TakeRules(Target.GetResvLenQDRuleList(), Source.GetResvLenQDRuleList());
    TakeRules(Target.GetResvLenRuleList(), Source.GetResvLenRuleList());
}

} // namespace kvld
