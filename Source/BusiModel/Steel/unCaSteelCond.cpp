#include "BusiModel/Steel/unCaSteelCond.h"

#include "BusiModel/Foundation/unCaBaseItemList.h"
#include "BusiModel/Steel/kvldSteelRulesState.h"

#include <algorithm>

KVLD_DEFINE_CLASS(TCaBaseSteelCond, TObject, nullptr, {})
KVLD_DEFINE_CLASS(TCaCondFactory, TObject, nullptr, {})

TCaBaseSteelCond::TCaBaseSteelCond() : FCondGroups(kvld::MakeObject<TCaDefaultBaseItemList>()) {}

TCaBaseSteelCond::~TCaBaseSteelCond() = default;

TCaDefaultBaseItemList* TCaBaseSteelCond::AddCondGroup(TCaDefaultBaseItemList& List, std::string_view Code)
{
    auto group = kvld::MakeObject<TCaDefaultBaseItemList>();
    group->SetCode(Code);
    TCaDefaultBaseItemList* added = group.get();
    List.Add(group.release());
    return added;
}

TCaDefaultBaseItemList* TCaBaseSteelCond::EnsureCondGroup(TCaDefaultBaseItemList& List, std::string_view Code,
                                                          int Index)
{
    TCaDefaultBaseItemList* group = AddCondGroup(List, Code);
    if (Index >= 0 && Index < List.GetCount())
        List.Move(List.GetCount() - 1, Index);
    return group;
}

TCaCondFactory::TCaCondFactory() = default;

TCaCondFactory::~TCaCondFactory() = default;

void TCaCondFactory::Register(const kvld::TClassInfo& CondClass, std::string_view Name)
{
    FClasses.Register(CondClass, Name);
}

void TCaCondFactory::Unregister(std::string_view Name) { FClasses.Unregister(Name); }

TCaBaseSteelCond* TCaCondFactory::GetCond(std::string_view Name)
{
    const kvld::TClassInfo* info = FClasses.Find(Name);
    if (!info)
        return nullptr;
    const auto made = std::find_if(FConds.begin(), FConds.end(),
                                   [info](const auto& Cond) { return &Cond->ClassInfo() == info; });
    if (made != FConds.end())
        return made->get();
    std::unique_ptr<TObject> object(info->FFactory());
    auto* cond = dynamic_cast<TCaBaseSteelCond*>(object.get());
    if (!cond)
        return nullptr;
    object.release();
    FConds.emplace_back(cond);
    return cond;
}

TCaCondFactory& GetCondFactory()
{
    auto& factory = kvld::SteelRulesState().FCondFactory;
    if (!factory)
        factory = std::make_unique<TCaCondFactory>();
    return *factory;
}
