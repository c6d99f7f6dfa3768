#pragma once
// A definition of a kind with one template, and a sheet component drawn from
// it, with parameters of its own.
#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/ComponentSets/unCaComponentSetList.h"
#include "BusiModel/ComponentSets/unCaTemplateComponent.h"
#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/BluePrint/unCaBluePrintComponentList.h"
#include "BusiModel/BluePrint/unCaBluePrintList.h"
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Floors/unCaBluePrintMapToFloor.h"
#include "BusiModel/Project/unCaFloorList.h"
#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/Params/unCaCompParam.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Params/unCaSectionShape.h"
#include "BusiModel/Params/unCaSectionShapeList.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "ComponentSetsTestSupport.h"
#include "support/TestModel.h"

#include <initializer_list>
#include <memory>
#include <string_view>

namespace kvld::test {

struct TDrawn {
    std::unique_ptr<TCaComponentSet> FDefinition = kvld::MakeObject<TCaComponentSet>();
    TCaTemplateComponent* FTemplate = kvld::test::NewTemplate("Q1");
    std::unique_ptr<TCaBluePrintComponent> FComponent = kvld::MakeObject<TCaBluePrintComponent>();

    TDrawn(std::string_view Category, std::string_view SubClass)
    {
        FDefinition->SetCompCategory(Category);
        FDefinition->SetCompSubClass(SubClass);
        FDefinition->AddTemplate(FTemplate);
        FComponent->InitFromTemplate(FTemplate);
        FComponent->SetComponentSet(FDefinition.get());
    }

    void AddOwnParam(std::string_view Code, std::string_view Expr, std::string_view Units = "")
    {
        AddParamTo(*FComponent, Code, Expr, Units);
    }
    static void AddParamTo(TCaBluePrintComponent& Component, std::string_view Code, std::string_view Expr,
                           std::string_view Units = "")
    {
        kvld::TUndoSuspendScope suspended;
        TCaCompParamList* params = Component.GetParamList();
        const int at = params->AddParam(Code, Code, etEditBox, pitInput, ptText, "", false, Expr);
        if (!Units.empty())
            params->SetUnitsAt(at, Units);
    }
    // A parameter of its own the user edited.
    void AddChangedParam(std::string_view Code, std::string_view Expr)
    {
        AddOwnParam(Code, Expr);
        FComponent->GetParamList()->FindParamByCode(Code)->SetIsCompParamChanged(true);
    }

    // A section shape of class TSection with a drawn length.
    template <class TSection> TSection* AddSection(double Length)
    {
        auto* section = kvld::NewObject<TSection>();
        section->FLength = Length;
        section->SetOwner(FComponent->GetSectionShapeList());
        FComponent->GetSectionShapeList()->Add(section);
        return section;
    }
};

// A wall definition of a project with its default floors, and one sheet
// component drawn from it in the project's sheet component list.
struct TProjectScene {
    TCaProject FProject;
    TCaComponentSet* FDefinition = nullptr;
    TCaBluePrintComponent* FComponent = nullptr;

    TProjectScene()
    {
        FProject.CreateDefaultFloors();
        FDefinition = AddDefinition("Q1", "240");
        FComponent = AddComponent(*FDefinition);
    }

    // A wall definition of one template whose "墙体厚度" is Thickness.
    TCaComponentSet* AddDefinition(std::string_view Name, std::string_view Thickness)
    {
        TCaComponentSetList* sets = FProject.GetComponentSetList();
        auto definition = kvld::MakeObject<TCaComponentSet>();
        definition->SetOwner(sets);
        definition->SetName(Name);
        definition->SetCompCategory("墙");
        definition->SetCompSubClass("砼墙");
        TCaTemplateComponent* made = kvld::test::NewTemplate(Name);
        definition->AddTemplate(made);
        kvld::test::AddParam(*made, "墙体厚度", Thickness);
        sets->Add(definition.get());
        return definition.release();
    }

    // A sheet component of the definition's current template, in the list.
    TCaBluePrintComponent* AddComponent(TCaComponentSet& Definition)
    {
        auto component = kvld::MakeObject<TCaBluePrintComponent>();
        component->InitFromTemplate(Definition.GetCurrentTemplate());
        component->SetComponentSet(&Definition);
        component->SetOwner(FProject.GetBluePrintComponentList());
        FProject.GetBluePrintComponentList()->Add(component.get());
        return component.release();
    }

    // A sheet mapped to the project's floors at those indexes.
    TCaBluePrint* AddSheet(std::initializer_list<int> Floors)
    {
        TCaBluePrintList* sheets = FProject.GetBluePrintList();
        auto* sheet = kvld::NewObject<TCaBluePrint>();
        sheet->SetOwner(sheets);
        sheets->Add(sheet);
        for (int at : Floors)
            sheet->GetMapToFloor()->AddFloor(*FProject.GetFloorList()->FloorAt(at));
        return sheet;
    }

    // Count instances of the component, the one at i on the floor at Floors[i].
    void PlaceOnFloors(TCaBluePrintComponent& Component, std::initializer_list<int> Floors)
    {
        Component.SetFloorCount(static_cast<int>(Floors.size()));
        int i = 0;
        for (int at : Floors)
            Component.GetFloorComponent(i++)->SetCompFloorIDPath(FProject.GetFloorList()->FloorAt(at)->GetIDPath());
    }

    // A plan shape on a plain list of the project, linked to a new section of
    // the component.
    TCaDigitizerShape* DrawSection()
    {
        auto* sheet = static_cast<kvld::test::TPlainList*>(FProject.AdoptList(kvld::NewObject<kvld::test::TPlainList>()));
        auto* shape = sheet->AddNew<TCaDigitizerShape>();
        auto* section = kvld::NewObject<TCaSectionShape>();
        TCaSectionShapeList* sections = FComponent->GetSectionShapeList();
        section->SetOwner(sections);
        sections->Add(section);
        section->LinkRelative(shape);
        return shape;
    }
};

} // namespace kvld::test
