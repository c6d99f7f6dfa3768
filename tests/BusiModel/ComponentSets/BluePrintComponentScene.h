#pragma once
// A definition of a kind with one template, and a sheet component drawn from
// it, with parameters of its own.
#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/ComponentSets/unCaTemplateComponent.h"
#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/Params/unCaCompParam.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Params/unCaSectionShapeList.h"
#include "ComponentSetsTestSupport.h"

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
        kvld::TUndoSuspendScope suspended;
        TCaCompParamList* params = FComponent->GetParamList();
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

} // namespace kvld::test
