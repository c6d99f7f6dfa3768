#include "BusiModel/Components/unCaComponentFactory.h"

#include "BusiModel/Components/kvldComponentsState.h"

#include "BusiModel/Components/unCaComponent.h"
#include "Platform/Core/kvldErrors.h"

KVLD_DEFINE_CLASS(TCaComponentFactory, TObject, nullptr, {})

namespace {

std::string KindKey(std::string_view Category, std::string_view SubClass)
{
    std::string key(Category);
    key += SubClass;
    return key;
}

} // namespace

int TCaComponentFactory::RegisterComponentClass(const kvld::TClassInfo& Class, std::string_view Category,
                                                std::string_view SubClass)
{
    kvld::Assert(Class.FFactory && Class.InheritsFrom(TCaComponent::StaticClassInfo()),
                 "TCaComponentFactory: only component classes that can be created are registered");
    FClasses.Add(KindKey(Category, SubClass), &Class);
    return 0;
}

void TCaComponentFactory::UnregisterComponentClass(std::string_view Category, std::string_view SubClass)
{
    FClasses.Remove(KindKey(Category, SubClass));
}

const kvld::TClassInfo* TCaComponentFactory::FindComponentClass(std::string_view Key) { return FClasses.ValueOf(Key); }

std::unique_ptr<TCaComponent> TCaComponentFactory::CreateComponent(std::string_view Category,
                                                                   std::string_view SubClass)
{
    if (const kvld::TClassInfo* registered = FindComponentClass(KindKey(Category, SubClass)))
        return std::unique_ptr<TCaComponent>(static_cast<TCaComponent*>(registered->FFactory()));
    return kvld::MakeObject<TCaComponent>();
}

TCaComponentFactory& GetComponentFactory() { return *kvld::ComponentsState().FComponentFactory; }
