// The steel items of a system component's pattern.
#include "BusiModel/ComponentSets/unCaSysComponent.h"

#include "BusiModel/Params/unCaCompParam.h"
#include "BusiModel/Steel/unCaSysSteelList.h"

namespace {

void RemoveEveryItemOf(TCaSysSteelList& List, std::string_view Code)
{
    while (List.FindSteelByCode(Code))
        List.RemoveByCode(Code);
}

} // namespace

void TCaSysComponent::SortSteelList() { FSteelList->SortByOwner(); }

void TCaSysComponent::ApplySteelParamChange(TCaCompParam* Param)
{
    if (!Param || Param->GetCode() == "箍筋")
        return;
    if (Param->GetCode() == "侧面纵筋") {
        RemoveEveryItemOf(*FSteelList, "侧面构造筋");
        RemoveEveryItemOf(*FSteelList, "侧面受扭筋");
    } else {
        RemoveEveryItemOf(*FSteelList, Param->GetCode());
    }
    if (GetName() == "构造柱")
        FSteelList->AddSteel("构造柱预留筋", "构造柱预留筋", soSystem);
    SortSteelList();
}
