#pragma once
// What the owners of component definitions and their templates answer, reached
// up the owner chain: the observer that hears of renamed and removed
// definitions (the project), the catalogue's hierarchy codes by which the
// definition list is ordered, and the settings that template defaults follow.
// The picture folder is asked for through ICaImageStore.
#include "BusiModel/Components/unCaComponentSetAccessIntf.h"
#include "BusiModel/Foundation/unCaBaseItemIntf.h"
#include "Platform/Core/TObject.h"

#include <string>
#include <string_view>

class TCaComponentSet;

class ICaComponentSetObserver {
public:
    // A definition got a new name; the observer re-sorts its definition list.
    virtual void ComponentSetRenamed(TCaComponentSet* Definition) = 0;
    // A definition leaves its list; the observer drops what refers to it.
    virtual void ComponentSetRemoving(TCaComponentSet* Definition) = 0;

protected:
    ~ICaComponentSetObserver() = default;
};

class ICaCompHierarchyCodes {
public:
    // Two digits per level of (discipline, category, sub-class) in the catalogue;
    // empty for a kind it does not list.
    virtual std::string GetHierarchyCode(std::string_view Spec, std::string_view Category,
                                         std::string_view SubClass) = 0;

protected:
    ~ICaCompHierarchyCodes() = default;
};

// The project's settings that template defaults follow.
class ICaTemplateSettings {
public:
    // The steel calculation setting of Code (of CalcType unless empty); empty
    // when there is none.
    virtual std::string GetSteelSetting(std::string_view Code, std::string_view CalcType) = 0;
    // The quantity calculation setting of Code; empty when there is none.
    virtual std::string GetCalcSetting(std::string_view Code) = 0;

protected:
    ~ICaTemplateSettings() = default;
};

namespace kvld {
// The first owner up from Item (Item excluded) that answers T, nullptr when none.
template <class T, class TItem> T* FindOwnerIntf(TItem* Item)
{
    for (auto* owner = Item ? Item->GetOwner() : nullptr; owner;) {
        if (auto* found = dynamic_cast<T*>(owner))
            return found;
        auto* item = dynamic_cast<ICaOwner*>(owner);
        owner = item ? item->GetOwner() : nullptr;
    }
    return nullptr;
}
} // namespace kvld
