// The component list as a scope of formulas ("[构件列表\12\34!name]" reaches
// a component or a sub-component by its ID path), and what it passes on to
// all of its components.
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Components/unCaComponentList.h"
#include "BusiModel/Foundation/unCaNotification.h"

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

void TCaComponentList::InvalidateQty(TObject*, int Direction)
{
    if (Direction == 0) {
        if (auto* owner = dynamic_cast<ICaQtyInvalidate*>(GetOwner()))
            owner->InvalidateQty(this, 0);
        return;
    }
    if (Direction != 1)
        return;
    for (int i = 0; i < GetCount(); ++i)
        if (auto* component = dynamic_cast<TCaComponent*>(GetItem(i)))
            component->InvalidateQtyLevel(this, 1);
}

void TCaComponentList::UpdateQty()
{
    for (int i = 0; i < GetCount(); ++i)
        if (auto* component = dynamic_cast<TCaBaseComponent*>(GetItem(i)))
            component->UpdateQty();
}

void TCaComponentList::BroadcastMessage2027()
{
    constexpr std::uint32_t kDragMessage = 2027;
    for (int i = 0; i < GetCount(); ++i)
        if (auto* notify = dynamic_cast<ICaNotify*>(GetItem(i))) {
            TMessage message{kDragMessage, 0, nullptr, 0};
            notify->Notify(message);
        }
}
