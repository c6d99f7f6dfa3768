// The component list as a scope of formulas: "[构件列表\12\34!name]" reaches
// a component or a sub-component by its ID path.
#include "BusiModel/Components/unCaComponentList.h"

namespace {
constexpr std::string_view kListPrefix = "构件列表\\";
}

bool TCaComponentList::GetVarValue(std::string_view, double& Value, std::string&)
{
    Value = 0;
    return false;
}

bool TCaComponentList::GetRuleText(std::string_view, std::string& Text)
{
    Text.clear();
    return false;
}

ICaScript* TCaComponentList::GetNamespaceObject(std::string_view Path)
{
    if (Path.starts_with(kListPrefix))
        if (ICaScript* found = FindScriptByIDPath(Path.substr(kListPrefix.size())))
            return found;
    auto* owner = dynamic_cast<ICaScript*>(GetOwner());
    return owner ? owner->GetNamespaceObject(Path) : nullptr;
}
