#pragma once
// Project components with a few parameters, for the component tests.
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Components/unCaComponentList.h"
#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/Params/unCaCompParam.h"
#include "BusiModel/Params/unCaCompParamList.h"

#include <memory>
#include <string_view>

namespace kvld::test {

inline std::unique_ptr<TCaComponent> NewComponent(std::string_view Name)
{
    auto made = MakeObject<TCaComponent>();
    made->SetName(Name);
    return made;
}

// Appends a parameter with code and name Code to the component's list.
inline TCaCompParam* AddParam(TCaBaseComponent& Component, std::string_view Code, std::string_view Expr,
                              TCaParamType Type = ptText, std::string_view Group = "")
{
    TUndoSuspendScope suspended;
    TCaCompParamList* list = Component.GetParamList();
    return list->Items(list->AddParam(Code, Code, etEditBox, pitInput, Type, Group, false, Expr));
}

// A child made by the test, added with the insertion hooks.
inline TCaComponent* AddChildComponent(TCaBaseComponent& Owner, std::string_view Name)
{
    auto child = NewComponent(Name);
    Owner.AddChild(child.get());
    return child.release();
}

// A component of that kind, owned by List and added to it.
inline TCaComponent* AddToList(TCaComponentList& List, std::string_view Name, std::string_view Category,
                               std::string_view SubClass = "")
{
    TCaComponent* component = NewObject<TCaComponent>();
    component->SetName(Name);
    component->SetCompCategory(Category);
    component->SetCompSubClass(SubClass);
    component->SetOwner(&List);
    List.Add(component);
    return component;
}

} // namespace kvld::test
