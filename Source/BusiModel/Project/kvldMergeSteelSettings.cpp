#include "BusiModel/Project/kvldMergeSteelSettings.h"

#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Project/unCaProjectSettingsMngrs.h"
#include "BusiModel/Project/unCaSteelCalcSettingParamList.h"
#include "BusiModel/Steel/unCaNodeSettingList.h"
#include "Platform/Core/kvldAsciiCase.h"

namespace kvld {

namespace {

bool Enabled(std::string_view IsEnable) { return !SameText(IsEnable, "F"); }

} // namespace

bool TakesMergedSettingRow(bool TargetModified, bool SourceModified, bool KeepCurrent)
{
    return SourceModified && (!TargetModified || !KeepCurrent);
}

void MergeSteelCalcSettings(TCaSteelCalcSettingParamList& Target, const TCaSteelCalcSettingParamList& Source,
                            bool KeepCurrent)
{
    const auto modified = [](const TCaSteelCalcSettingParam& Row) { return !SameText(Row.GetValue(), Row.GetDefValue()); };
    for (int i = 0; i < Target.GetCount(); ++i) {
        TCaSteelCalcSettingParam* row = Target.GetRow(i);
        if (!row || !Enabled(row->GetIsEnable()))
            continue;
        for (int j = 0; j < Source.GetCount(); ++j) {
            TCaSteelCalcSettingParam* other = Source.GetRow(j);
            if (!other || other->GetCode() != row->GetCode() || other->GetCalType() != row->GetCalType()
                || other->GetGroup() != row->GetGroup())
                continue;
            if (TakesMergedSettingRow(modified(*row), modified(*other), KeepCurrent))
                row->Assign(other);
            break;
        }
    }
}

void MergeNodeSettings(TCaNodeSettingList& Target, const TCaNodeSettingList& Source, bool KeepCurrent)
{
    const auto modified = [](const TCaNodeSettingParam& Row) {
        return !SameText(Row.Get<TNodeField::DispName>(), Row.Get<TNodeField::DefValue>());
    };
    for (int i = 0; i < Target.GetCount(); ++i) {
        TCaNodeSettingParam* row = Target.GetRow(i);
        if (!row || !Enabled(row->Get<TNodeField::IsEnable>()))
            continue;
        TCaNodeSettingParam* other = Source.FindByNode(row->Get<TNodeField::Node>());
        if (other && TakesMergedSettingRow(modified(*row), modified(*other), KeepCurrent))
            row->Assign(other);
    }
}

void MergeSteelSettings(TCaProject& Target, TCaProject& Source, bool KeepCurrent)
{
    TCaProjectSettingsMngrs* target = Target.GetProjectSettingsMngrs();
    TCaProjectSettingsMngrs* source = Source.GetProjectSettingsMngrs();
    if (!target || !source)
        return;
    if (auto* own = target->GetSteelCalcSettingParamList(); own && source->GetSteelCalcSettingParamList())
        MergeSteelCalcSettings(*own, *source->GetSteelCalcSettingParamList(), KeepCurrent);
    if (auto* own = target->GetNodeSettingList(); own && source->GetNodeSettingList())
        MergeNodeSettings(*own, *source->GetNodeSettingList(), KeepCurrent);
}

} // namespace kvld
