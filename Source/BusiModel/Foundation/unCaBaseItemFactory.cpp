#include "BusiModel/Foundation/unCaBaseItemFactory.h"

#include "BusiModel/Foundation/kvldFoundationState.h"

KVLD_DEFINE_CLASS(TCaBaseItemFactory, TObject, nullptr, {})

TCaBaseItemFactory& TCaBaseItemFactory::GetInstance() { return *kvld::FoundationState().FItemFactory; }

int TCaBaseItemFactory::RegisterClass(const kvld::TClassInfo& Class)
{
    FClasses.Add(Class.FName, &Class);
    return 0;
}

void TCaBaseItemFactory::UnregisterClass(const kvld::TClassInfo& Class) { FClasses.Remove(Class.FName); }

const kvld::TClassInfo* TCaBaseItemFactory::FindClass(std::string_view Name) { return FClasses.ValueOf(Name); }

TObject* TCaBaseItemFactory::CreateItem(std::string_view Name)
{
    const kvld::TClassInfo* info = FindClass(Name);
    return info && info->FFactory ? info->FFactory() : nullptr;
}
