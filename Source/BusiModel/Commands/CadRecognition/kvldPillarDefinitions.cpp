#include "BusiModel/Commands/CadRecognition/kvldPillarDefinitions.h"

#include "BusiModel/Commands/CadRecognition/unCaDistinguishBaseCommand.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/ComponentSets/unCaComponentSetList.h"
#include "Platform/Core/kvldAsciiCase.h"

std::string kvld::PillarKindOfLabel(const TCaDistinguishBaseCommand& Command, std::string_view Label)
{
    std::string kind;
    Command.ReadSetting(kvld::kReadSubClassSetting, "柱", Label, kind);
    if (!kind.empty() && kind != "0")
        return kind;
    return kvld::UpperCase(Label).find("KZ") != std::string::npos ? "砼柱" : "暗柱";
}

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
