// What the rules ask of the project: the vertical deduction run its drawing
// sheets in list order and, when it is done, every sheet component flagged
// calculated; the deduction calculators its second building storey; an edited
// calculation rule its settings manager.
#include "BusiModel/BluePrint/unCaBluePrintComponentIntf.h"
#include "BusiModel/BluePrint/unCaBluePrintComponentList.h"
#include "BusiModel/BluePrint/unCaBluePrintList.h"
#include "BusiModel/Project/unCaBuildingFloor.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Rules/unCaResvLenRuleListBase.h"
#include "BusiModel/Project/unCaProjectSettingsMngrs.h"
#include "Library/BaseItem/unListIntf.h"

namespace {

IList* ListOf(TObject* List) { return dynamic_cast<IList*>(List); }

} // namespace

int TCaProject::GetBluePrintCount()
{
    IList* sheets = ListOf(GetBluePrintList());
    return sheets ? sheets->GetCount() : 0;
}

TObject* TCaProject::GetBluePrint(int Index)
{
    IList* sheets = ListOf(GetBluePrintList());
    return sheets && Index >= 0 && Index < sheets->GetCount() ? sheets->GetItem(Index) : nullptr;
}

void TCaProject::SetAllComponentsCalculated()
{
    IList* components = ListOf(GetBluePrintComponentList());
    for (int i = 0; components && i < components->GetCount(); ++i)
        if (auto* component = dynamic_cast<ICaBluePrintComponent*>(components->GetItem(i)))
            component->SetCalculated(true);
}

bool TCaProject::GetFirstBuildingFloorNo(std::string& FloorNo)
{
    TCaBuildingFloorList* floors = GetBuildingFloorList();
    if (!floors)
        return false;
    floors->SortByFloorNo();
    const TCaBuildingFloor* first = floors->GetFirstFloor();
    if (!first)
        return false;
    FloorNo = first->GetFloorNo();
    return true;
}

kvld::ISettingsChange* TCaProject::GetRuleSettingsChange() { return GetProjectSettingsMngrs(); }

TCaResvLenRuleListBase* TCaProject::GetCalcRuleList(bool Quota)
{
    return dynamic_cast<TCaResvLenRuleListBase*>(Quota ? GetResvLenRuleList() : GetResvLenQDRuleList());
}

std::string TCaProject::GetSecondStoreyNo()
{
    TCaBuildingFloorList* storeys = GetBuildingFloorList();
    return storeys ? storeys->GetSecondFloorNo() : std::string();
}
