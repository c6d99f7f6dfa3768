#include "BusiModel/Statistics/unCaIndicatorParam.h"

KVLD_DEFINE_CLASS(TCaIndicatorParam, TCaPersistentBaseItem, kvld::NewModelObject<TCaIndicatorParam>, {})

ICaScript* TCaIndicatorParam::OwnerScript() const { return Supports<ICaScript>(GetOwner()); }

bool TCaIndicatorParam::GetVarValue(std::string_view Name, double& Value, std::string& Unit)
{
    ICaScript* owner = OwnerScript();
    return owner && owner->GetVarValue(Name, Value, Unit);
}

bool TCaIndicatorParam::GetRuleText(std::string_view Name, std::string& Text)
{
    ICaScript* owner = OwnerScript();
    return owner && owner->GetRuleText(Name, Text);
}

ICaScript* TCaIndicatorParam::GetNamespaceObject(std::string_view Name)
{
    ICaScript* owner = OwnerScript();
    return owner ? owner->GetNamespaceObject(Name) : nullptr;
}
