/*
 * Looks up calculation setting parameters by code and finds the current project's list through its
 * settings manager.
 */
#include "BusiModel/Project/unCaCalcSettingParamList.h"

#include "BusiModel/Project/unCaProjectSettingsMngrs.h"

KVLD_DEFINE_CLASS(TCaCalcSettingParamList, TCaDefaultBaseItemList, kvld::NewModelObject<TCaCalcSettingParamList>, {})

TCaCalcSettingParamList::TCaCalcSettingParamList() : kvld::TSettingsStorage(this, "土建计算设置.xml") {}

TCaCalcSettingParam* TCaCalcSettingParamList::FindByCode(std::string_view Code) const
{
    return FirstRow([Code](TCaCalcSettingParam& Row) { return Row.GetCode() == Code; });
}

// An empty result can also come from a row whose value is empty; use FindByCode to tell that from
// a missing row.
std::string TCaCalcSettingParamList::GetValueByCode(std::string_view Code) const
{
    const TCaCalcSettingParam* row = FindByCode(Code);
    return row ? row->GetValue() : std::string();
}

TCaCalcSettingParamList* GetCurCalcSettingParamList()
{
    TCaProjectSettingsMngrs* manager = kvld::CurProjectSettingsMngrs();
    return manager ? manager->GetCalcSettingParamList() : nullptr;
}
