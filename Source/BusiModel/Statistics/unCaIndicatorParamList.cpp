#include "BusiModel/Statistics/unCaIndicatorParamList.h"

#include "BusiModel/Statistics/unCaIndicatorParam.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNumText.h"

KVLD_DEFINE_CLASS(TCaIndicatorParamList, TCaDefaultBaseItemList, kvld::NewModelObject<TCaIndicatorParamList>, {})

TCaIndicatorParam* TCaIndicatorParamList::GetParam(int Index) const
{
    return dynamic_cast<TCaIndicatorParam*>(GetItem(Index));
}

TCaIndicatorParam* TCaIndicatorParamList::FindByCode(std::string_view Code) const
{
    for (int i = 0; i < GetCount(); ++i) {
        TCaIndicatorParam* param = GetParam(i);
        if (param && kvld::SameText(param->GetCode(), Code))
            return param;
    }
    return nullptr;
}

bool TCaIndicatorParamList::GetVarValue(std::string_view Name, double& Value, std::string&)
{
    const TCaIndicatorParam* param = FindByCode(Name);
    if (!param)
        return false;
    Value = param->GetValue();
    return true;
}

bool TCaIndicatorParamList::GetRuleText(std::string_view Name, std::string& Text)
{
    const TCaIndicatorParam* param = FindByCode(Name);
    if (!param)
        return false;
    Text = kvld::FloatToStr(param->GetValue());
    return true;
}

ICaScript* TCaIndicatorParamList::GetNamespaceObject(std::string_view Name)
{
    return Name == "项目指标" ? this : nullptr;
}
