/*
 * Opens a new document for a test, gives it one current floor sheet and offers helpers that fill
 * that sheet. A definition made by AddDefinition is handed to AddShape or AddLine, which place a
 * shape and pass it to LinkComponent, where a new component and section tie the two together.
 * Project and sheet belong to the application's current document, so the reference and pointers
 * held here serve only until the destructor closes it.
 */
#pragma once
// The document's project with one current sheet (floor "1") on which shapes
// are placed: rectangles of area graphic or two-point lines, each of its own
// sheet component and definition when a sub-class is given; and notes.
#include "BusiModel/BluePrint/BluePrintShapeSupport.h"
#include "BusiModel/ComponentSets/ComponentSetsTestSupport.h"

#include "BusiModel/BluePrint/unCaBluePrintComponentList.h"
#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/ComponentSets/unCaComponentSetList.h"
#include "BusiModel/ComponentSets/unCaTemplateComponent.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/Params/unCaSectionShape.h"
#include "BusiModel/Params/unCaSectionShapeList.h"
#include "BusiModel/Project/kvldAppContext.h"
#include "BusiModel/Project/unCaDocument.h"
#include "BusiModel/Shapes/unCaLabel.h"
#include "BusiModel/Shapes/unCaNote.h"
#include "BusiModel/Shapes/unCaShapeLine.h"

#include <gtest/gtest.h>

#include <string_view>

namespace kvld::test {

class PlanMediatorScene : public ::testing::Test {
protected:
    // A reference member has to be bound in the initialiser list, so the document is made there.
    // The sheet follows in the body, because the list of sheets is told the current one by its ID.
    PlanMediatorScene() : FProject(*kvld::AppContext()->NewDocument().GetProject())
    {
        FSheet = AddFloorSheet(FProject, "1");
        FProject.GetBluePrintList()->SetCurrentBluePrintID(FSheet->GetID());
    }
    ~PlanMediatorScene() override { kvld::AppContext()->CloseDocument(); }

    // A definition of the category and sub-class, drawn as DigitizerType
    // ("面", "便签" ...; none when empty), its template hosted when Hosted.
    TCaComponentSet* AddDefinition(std::string_view Name, std::string_view Category, std::string_view SubClass,
                                   std::string_view DigitizerType = "面", bool Hosted = false,
                                   std::string_view Spec = "土建")
    {
        TCaComponentSetList* sets = FProject.GetComponentSetList();
        auto* definition = kvld::NewObject<TCaComponentSet>();
        definition->SetOwner(sets);
        definition->SetName(Name);
        definition->SetCompSpec(Spec);
        definition->SetCompCategory(Category);
        definition->SetCompSubClass(SubClass);
        TCaTemplateComponent* made = NewTemplate(Name);
        // The type is stored twice, as an enum value and as the text parameter below. Both come
        // from the same argument, so they agree.
        made->SetDigitizerType(kvld::DigitizerTypeFromText(DigitizerType));
        AddParam(*made, "数字化类型", DigitizerType);
        made->SetIsParasitic(Hosted);
        definition->AddTemplate(made);
        sets->Add(definition);
        return definition;
    }

    // A placed rectangle (area graphic) of a new sheet component of the
    // definition; without one, of no component.
    TCaDigitizerShape* AddShape(TCaComponentSet* Definition, double X1, double Y1, double X2, double Y2)
    {
        TCaDigitizerShape* shape = AddRectShape(*FSheet, "shape", X1, Y1, X2, Y2);
        if (Definition)
            LinkComponent(*shape, *Definition);
        return shape;
    }
    // Builds the shape by hand: owner, line graphic, the two end points in the given order, then
    // the sheet's list. With a null definition it stays without a component, as in AddShape.
    TCaDigitizerShape* AddLine(TCaComponentSet* Definition, double X1, double Y1, double X2, double Y2)
    {
        auto* shape = kvld::NewObject<TCaDigitizerShape>();
        shape->SetOwner(FSheet->GetShapeList());
        shape->SetGraphicClass(kvld::GraphicClassOf<TCaShapeLine>());
        shape->GetPointList()->AddXY(nullptr, X1, Y1);
        shape->GetPointList()->AddXY(nullptr, X2, Y2);
        FSheet->GetShapeList()->Add(shape);
        if (Definition)
            LinkComponent(*shape, *Definition);
        return shape;
    }
    TCaNote* AddNote(double Left, double Top, double Right, double Bottom, bool Label = false)
    {
        TCaNoteList& notes = FSheet->GetNoteList();
        TCaNote* note = Label ? kvld::NewObject<TCaLabel>() : kvld::NewObject<TCaNote>();
        note->SetOwner(&notes);
        // The four numbers are edges, not a corner and a size: AddNote(10, 20, 110, 70) is 100
        // wide and 50 high.
        note->SetRect({Left, Top, Right, Bottom});
        notes.Add(note);
        return note;
    }

    TCaProject& FProject;
    TCaBluePrint* FSheet = nullptr;

private:
    // Makes one new component per call, so two shapes of the same definition share the definition
    // but not the component. The component is filled from the definition's current template, which
    // AddDefinition has put in place, and its section is in the component's list before it is
    // linked to the shape.
    void LinkComponent(TCaDigitizerShape& Shape, TCaComponentSet& Definition)
    {
        auto* component = kvld::NewObject<TCaBluePrintComponent>();
        component->InitFromTemplate(Definition.GetCurrentTemplate());
        component->SetComponentSet(&Definition);
        component->SetOwner(FProject.GetBluePrintComponentList());
        FProject.GetBluePrintComponentList()->Add(component);
        component->SetBluePrintIDPath(FSheet->GetIDPath());
        auto* section = kvld::NewObject<TCaSectionShape>();
        section->SetOwner(component->GetSectionShapeList());
        component->GetSectionShapeList()->Add(section);
        section->LinkRelative(&Shape);
    }
};

} // namespace kvld::test
