#include "BusiModel/Commands/CadRecognition/kvldPillarDefinitions.h"

#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/ComponentSets/unCaComponentSetList.h"

TCaComponentSet* kvld::FindFloorPillarSet(const TCaComponentSetList& List, std::string_view Kind, std::string_view Name,
                                          std::string_view FloorPath, std::string_view Creator)
{
    for (int i = 0; i < List.GetCount(); ++i) {
        TCaComponentSet* set = List.GetComponentSet(i);
        if (set && set->GetCompSubClass() == Kind && set->GetName() == Name && set->GetFloorIDPath() == FloorPath &&
            (Creator.empty() || set->GetCreateCompSetCommand() == Creator))
            return set;
    }
    return nullptr;
}
