/*
 * Builds the component definitions and material settings that the template frame tests work on, on
 * top of the open project of the base scene. A test adds a definition, takes its current template
 * and gives that template parameters to list. The setup of definitions and grades runs with undo
 * suspended, and both are tied to the same floor, the one FloorAt(1) returns.
 */
#pragma once
// A definition of the open project with one template whose parameters the
// template frame lists, as "构件类属性" loads it.
#include "PropEditorScene.h"

#include "BusiModel/ComponentSets/ComponentSetsTestSupport.h"
#include "BusiModel/ComponentSets/unCaCompViewItem.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/ComponentSets/unCaComponentSetList.h"
#include "BusiModel/ComponentSets/unCaTemplateComponent.h"
#include "BusiModel/Project/unCaBaseMaterialList.h"
#include "BusiModel/Project/unCaCompBusiType.h"
#include "BusiModel/Project/unCaFloorList.h"

namespace kvld::test {

struct TTemplateScene : TPropEditorScene {
    // Constructed after the base scene has opened the document and destroyed before the base
    // closes it, so the scope covers the whole test body.
    TCaNonUndoableScope FEditing;

    TCaComponentSet* AddDefinition(std::string_view Name, std::string_view Category, std::string_view SubClass)
    {
        TUndoSuspendScope suspended;
        TCaComponentSetList* sets = FProject.GetComponentSetList();
        auto* definition = NewObject<TCaComponentSet>();
        definition->SetOwner(sets);
        definition->SetName(Name);
        definition->SetCompSpec("土建");
        definition->SetCompCategory(Category);
        definition->SetCompSubClass(SubClass);
        // The template takes the definition's own name, which is why a frame showing it reports
        // "Q1" for the definition "Q1".
        definition->AddTemplate(NewTemplate(Name));
        if (TCaBaseFloor* floor = FProject.GetFloorList()->FloorAt(1))
            definition->SetFloorIDPath(floor->GetIDPath());
        sets->Add(definition);
        return definition;
    }
    // The pillars' grades of the project's material settings on the definitions' floor.
    void SetPillarGrades(std::string_view Concrete, std::string_view Mortar)
    {
        TUndoSuspendScope suspended;
        auto row = MakeObject<TCaPillarMaterial>();
        // The floor must exist here; the base scene's constructor creates the default floors
        // beforehand.
        row->SetFloor(FProject.GetFloorList()->FloorAt(1)->GetFloorNo());
        row->SetConcreteLevel(Concrete);
        row->SetMortarLevel(Mortar);
        FProject.GetCompTypeList().GetPillarMaterialList().Add(row.release());
    }
    static TCaCompParam* Shown(TCaTemplateComponent& Template, std::string_view Code, std::string_view Expr)
    {
        TCaCompParam* param = AddParam(static_cast<TCaBaseComponent&>(Template), Code, Expr);
        // Unlike Param in the base scene, this leaves the checked flag alone and sets only display
        // and PRI.
        param->SetIsDisplay(true);
        param->SetPRI("1");
        return param;
    }
};

} // namespace kvld::test
