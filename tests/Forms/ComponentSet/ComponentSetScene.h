#pragma once
// The document's project with a current sheet of floor "1" and a second
// sheet of floor "2", and definitions placed on either floor.
#include "BusiModel/Commands/PlanView/PlanMediatorScene.h"
#include "BusiModel/Floors/unCaBluePrintMapToFloor.h"

namespace kvld::test {

class ComponentSetScene : public PlanMediatorScene {
protected:
    ComponentSetScene() { FSecond = AddFloorSheet(FProject, "2"); }

    static std::string FloorPath(TCaBluePrint* Sheet) { return Sheet->GetMapToFloor()->GetIDPath(); }

    // A definition bound to the sheet's floor.
    TCaComponentSet* OnFloor(TCaBluePrint* Sheet, std::string_view Name, std::string_view Category,
                             std::string_view SubClass)
    {
        TCaComponentSet* definition = AddDefinition(Name, Category, SubClass);
        definition->SetFloorIDPath(FloorPath(Sheet));
        return definition;
    }
    // A door definition without floor, shared by the sheets' floors.
    TCaComponentSet* Door(std::string_view Name, std::initializer_list<TCaBluePrint*> Sheets)
    {
        TCaComponentSet* door = AddDefinition(Name, "门窗洞口", "门");
        for (TCaBluePrint* sheet : Sheets)
            door->AddFloorIDPath(FloorPath(sheet));
        return door;
    }

    // A placed component of the definition on the current sheet.
    TCaBluePrintComponent* Place(TCaComponentSet* Definition)
    {
        AddShape(Definition, 0, 0, 10, 10);
        TCaBluePrintComponentList& list = *FProject.GetBluePrintComponentList();
        auto* placed = dynamic_cast<TCaBluePrintComponent*>(list.GetItem(list.GetCount() - 1));
        Definition->AddInstance(placed);
        return placed;
    }

    TCaBluePrint* FSecond = nullptr;
};

} // namespace kvld::test
