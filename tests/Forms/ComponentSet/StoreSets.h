#pragma once
// Small component stores for the picker and quick-add tests: sets of one
// component each, and the shipped system store of the 2013 bill standard.
#include "BusiModel/ComponentSets/unCaComponentStore.h"
#include "BusiModel/ComponentSets/unCaSysComponent.h"
#include "BusiModel/ComponentSets/unCaSysComponentSet.h"
#include "BusiModel/Params/unCaCompParamList.h"

#include <filesystem>
#include <memory>
#include <string_view>

namespace kvld::test {

// A set with one component (none with Empty), of the store's source.
inline TCaSysComponentSet* AddStoreSet(TCaComponentStore& Store, std::string_view Name, std::string_view Spec,
                                       std::string_view Category, std::string_view SubClass, bool Empty = false,
                                       TCompSetSoure Source = ctSysStore)
{
    auto* set = kvld::NewObject<TCaSysComponentSet>();
    set->SetName(Name);
    set->SetCompSpec(Spec);
    set->SetCompCategory(Category);
    set->SetCompSubClass(SubClass);
    set->SetCompSetSoure(Source);
    if (!Empty) {
        auto* component = kvld::NewObject<TCaSysComponent>();
        component->ChangeName(Name);
        component->GetParamList()->AddDefaultParams();
        set->Add(component);
    }
    Store.Add(set);
    return set;
}

// The shipped "构件库13.xml".
inline std::unique_ptr<TCaComponentStore> ShippedStore()
{
    auto store = kvld::MakeObject<TCaComponentStore>();
    const std::filesystem::path folder =
        std::filesystem::path(KVLD_RESOURCES) / "系统数据" / "构件库" / "系统构件库";
    store->SetStoreFolder(folder);
    store->LoadFromFile(folder / "文件" / "构件库13.xml");
    return store;
}

} // namespace kvld::test
