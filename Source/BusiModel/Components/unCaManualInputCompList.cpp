#include "BusiModel/Components/unCaManualInputCompList.h"

#include "BusiModel/Components/unCaBaseComponent.h"
#include "Library/Text/kvldTextRoutines.h"

KVLD_DEFINE_CLASS(TCaManualInputCompList, TCaComponentList, kvld::NewModelObject<TCaManualInputCompList>, {})

std::string TCaManualInputCompList::MakeUniqueName(std::string_view Name) const
{
    std::string name(Name);
    if (!FindComponentByName(name))
        return name;
    const auto takenExactly = [&] {
        for (int i = 0; i < GetCount(); ++i)
            if (auto* entry = dynamic_cast<TCaBaseComponent*>(GetItem(i)); entry && entry->GetName() == name)
                return true;
        return false;
    };
    do {
        std::string next = IncrementTrailingNumber(name);
        if (next == name)
            break; // a number that cannot go up
        name = std::move(next);
    } while (takenExactly());
    return name;
}
