#include "BusiModel/Steel/unCaSteelCalcSettingParam.h"

#include "BusiModel/Expression/unCaEditCalExprList.h"

KVLD_DEFINE_CLASS(TCaSteelCalcSettingParam, TCaCalcSettingParam, kvld::NewModelObject<TCaSteelCalcSettingParam>, {})

std::string TCaSteelCalcSettingParam::GetOptionValue(int Index) const
{
    const TCaEditCalExprParam* option = GetEditCalExprList()->GetItem(Index);
    return option ? option->GetValue() : std::string();
}

std::string TCaSteelCalcSettingParam::GetValueForKey(std::string_view Key) const
{
    std::string value = GetEditCalExprList()->FindValueByNumber(Key);
    return value.empty() ? std::string("A6@250") : value;
}
