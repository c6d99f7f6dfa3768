// The parts a component instance is made of on the plan: the placed shape of
// the definition's digitizer kind, the section that names it, the sheet
// component and its floor components; and the definitions drawing makes.
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"

#include "BusiModel/BluePrint/unCaBluePrintComponentList.h"
#include "BusiModel/Commands/PlanView/kvldImageMediatorShapes.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/ComponentSets/unCaComponentSetList.h"
#include "BusiModel/ComponentSets/unCaSysNoteComponent.h"
#include "BusiModel/ComponentSets/unCaTemplateComponent.h"
#include "BusiModel/Foundation/kvldTransactionScope.h"
#include "BusiModel/Geometry/unCaDigitizerPoint.h"
#include "BusiModel/LineArea/unCaLineAreaParasiticPoint.h"
#include "BusiModel/LineArea/unCaParasiticPoint.h"
#include "BusiModel/LineArea/unCaShapeAreaRound.h"
#include "BusiModel/LineArea/unCaShapeLineAreaRound.h"
#include "BusiModel/LineArea/unCaShapeNote.h"
#include "BusiModel/LineArea/unCaShapeSteelLine.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Params/unCaSectionShape.h"
#include "BusiModel/Params/unCaSectionShapeList.h"
#include "BusiModel/Project/unCaBusiMediator.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Project/unCaSimpleCompBusiType.h"
#include "BusiModel/Shapes/unCaRegionShape.h"
#include "BusiModel/Shapes/unCaShapeDimension.h"
#include "BusiModel/Shapes/unCaShapeLine.h"
#include "BusiModel/Shapes/unCaShapeNone.h"
#include "BusiModel/Shapes/unCaShapePoint.h"
#include "BusiModel/Shapes/unCaShapeSegment.h"
#include "Platform/Graphics/kvldColorConvert.h"

#include <exception>
#include <string>

namespace {

// Builds what drawing needs on the sheet and in the project, on one pattern: look up the list that
// will hold the object, give up with null or false if it is missing, then create the object, set
// its owner and add it. A placed shape gets its behaviour from a graphic class chosen by digitizer
// type, while two pending flags on the mediator decide once between the plain and round variants.
// Definitions stay in a smart pointer until the project's list has them, then become that list's
// current definition. Their kind names also go into the project's catalog, through the same call
// that serves sheet components.
const kvld::TShapeGraphicClass* GraphicClassForType(int DigitizerType, bool RoundArea, bool RoundLineArea)
{
    switch (DigitizerType) {
    case DtPoint: return kvld::GraphicClassOf<TCaShapePoint>();
    case DtLines: return kvld::GraphicClassOf<TCaShapeLine>();
    case DtSegment: return kvld::GraphicClassOf<TCaShapeSegment>();
    case DtArea:
        return RoundArea ? kvld::GraphicClassOf<TCaShapeAreaRound>() : kvld::GraphicClassOf<TCaShapeArea>();
    case DtLineArea:
        return RoundLineArea ? kvld::GraphicClassOf<TCaShapeLineAreaRound>()
                             : kvld::GraphicClassOf<TCaShapeLineArea>();
    case DtBoardSteelLine: return kvld::GraphicClassOf<TCaShapeSteelLine>();
    case DtSpanBoardSteelLine: return kvld::GraphicClassOf<TCaShapeSpanSteelLine>();
    case DtNote: return kvld::GraphicClassOf<TCaShapeNote>();
    default: return kvld::GraphicClassOf<TCaShapeNone>();
    }
}

} // namespace

// ---- Building blocks ----------------------------------------------------

TCaDigitizerShape* TCaImageMediator::CreateShapeForDigitizerType(TCaBluePrint* Sheet, int DigitizerType)
{
    TCaShapeList* list = Sheet ? Sheet->GetShapeList() : nullptr;
    if (!list)
        return nullptr;
    auto* shape = kvld::NewObject<TCaDigitizerShape>();
    shape->SetOwner(list);
    // The graphic class must be chosen before the flags below are cleared, since it reads both of
    // them.
    shape->SetGraphicClass(GraphicClassForType(DigitizerType, FRoundAreaPending, FRoundLineAreaPending));
    // A round request is used up by the first shape of its own type only. With FRoundAreaPending
    // set, a DtLines shape leaves it standing, the next DtArea shape becomes a TCaShapeAreaRound,
    // and the DtArea shape after that is a plain TCaShapeArea.
    if (DigitizerType == DtArea)
        FRoundAreaPending = false;
    if (DigitizerType == DtLineArea)
        FRoundLineAreaPending = false;
    list->Add(shape);
    return shape;
}

TCaSectionShape* TCaImageMediator::CreateSectionShape(TCaBluePrintComponent* Component)
{
    TCaSectionShapeList* list = Component ? Component->GetSectionShapeList() : nullptr;
    if (!list)
        return nullptr;
    auto* section = kvld::NewObject<TCaSectionShape>();
    section->SetOwner(list);
    list->Add(section);
    // The list keeps its current section by ID, not by pointer, so the new section has to be named
    // to it explicitly.
    list->SetCurrentID(section->GetID());
    return section;
}

// Does nothing when either side is null, so the results of the two creators above can be passed in
// without a check.
void TCaImageMediator::LinkSectionToShape(TCaSectionShape* Section, TCaDigitizerShape* Shape)
{
    if (Section && Shape)
        Section->LinkRelative(Shape);
}

TCaBluePrintComponent* TCaImageMediator::CreateBluePrintComponent(TCaProject* Project, TCaBluePrint* Sheet,
                                                                 TCaBaseComponent* Source)
{
    TCaBluePrintComponentList* list = Project ? Project->GetBluePrintComponentList() : nullptr;
    if (!list || !Sheet)
        return nullptr;
    auto* component = kvld::NewObject<TCaBluePrintComponent>();
    component->SetOwner(list);
    // The defaults go in before Assign, so that whatever Assign brings from the source lands on
    // top of them instead of being overwritten.
    component->GetParamList()->AddDefaultParams();
    component->Assign(Source);
    list->Add(component);
    // The source's sheets are replaced by this one.
    component->SetBluePrintIDPath(Sheet->GetIDPath());
    return component;
}

void TCaImageMediator::CreateFloorComponents(TCaProject* Project, TCaBluePrint* Sheet, TCaBluePrintComponent* Component)
{
    TCaBusiMediator::CreateFloorComponents(Project, Sheet, Component);
}

TCaComponentSet* TCaImageMediator::CopyComponentSet(TCaProject* Project, int DigitizerType, TCaComponentSet* Set)
{
    TCaComponentSetList* list = Project ? Project->GetComponentSetList() : nullptr;
    if (!list || !Set)
        return nullptr;
    // The smart pointer frees the copy if a step throws before release; until then made stays
    // null, and null is what the caller gets.
    auto copy = kvld::MakeObject<TCaComponentSet>();
    TCaComponentSet* made = nullptr;
    try {
        copy->SetOwner(list);
        copy->Assign(Set);
        // NewID has to follow Assign: in the other order, an ID taken over from Set could replace
        // the fresh one.
        copy->NewID();
        copy->SelectTemplateByDigitizerType(static_cast<TDigitizerType>(DigitizerType));
        list->Add(copy.get());
        // Released directly after Add, because from here the list holds the object. If the smart
        // pointer still owned it, an exception in the two calls below would free a definition that
        // the list still refers to.
        made = copy.release();
        RegisterCompSubClass(made);
        list->SetCurrentComponentSet(made);
    } catch (const std::exception&) {
        // Once in the list the copy is the caller's to go on with, set up
        // whole or not; before that it is freed.
    }
    return made;
}

bool TCaImageMediator::CreateComponentSetFromWizard(TCaProject* Project, TCaBluePrint* /*Sheet*/, int DigitizerType,
                                                    TCaComponentSet* Set)
{
    // The definition the wizard made is the user's edit: "撤消" takes it away
    // (a step of its own, or that of the board's wizard it joins).
    const kvld::TTransactionScope step("新建构件类");
    // The returned pointer is not needed here, as CopyComponentSet has already made the copy the
    // list's current definition.
    CopyComponentSet(Project, DigitizerType, Set);
    return true;
}

// Makes a note definition with a single template, from Note's properties or, when Note is null,
// from the built-in names and default parameters. It needs digitizer type DtNote, a project with a
// definition list and a current sheet; otherwise it returns false before anything is created.
bool TCaImageMediator::CreateNoteComponentSet(TCaSysNoteComponent* Note, int DigitizerType)
{
    TCaProject* project = GetProject();
    TCaComponentSetList* list = project ? project->GetComponentSetList() : nullptr;
    if (DigitizerType != DtNote || !list || !GetBluePrint())
        return false;
    // Without a current floor the path stays empty; the same path serves both the definition and
    // the search for a unique name.
    TCaBluePrintMapToFloor* floorMap = project->GetCurMapToFloor();
    const std::string floorPath = floorMap ? floorMap->GetIDPath() : std::string();
    TCaComponentSet* made = nullptr;
    {
        // The transaction covers the block only. It ends before the new definition is made current
        // below, so that last step is not part of it.
        kvld::TTransactionScope transaction("便签构件");
        auto definition = kvld::MakeObject<TCaComponentSet>();
        definition->SetOwner(list);
        definition->NewID();
        definition->SetColor(kvld::WinColor(kvld::Color32(255, 255, 0)));
        definition->SetFloorIDPath(floorPath);
        list->Add(definition.get());
        // The list holds the definition from here on, and made is the plain pointer used for the
        // rest of the setup.
        made = definition.release();
        auto note = kvld::MakeObject<TCaTemplateComponent>();
        if (Note) {
            made->SetCompSpec(Note->GetCompSpec());
            made->SetCompCategory(Note->GetCompCategory());
            made->SetCompSubClass(Note->GetCompSubClass());
            // The name is made unique among the names on the floor, so it can differ from the name
            // Note carries.
            made->SetName(list->MakeUniqueNameOnFloor(Note->GetName(), floorPath));
            note->AssignFromSysNoteComponent(Note);
        } else {
            made->SetCompSpec("建筑工程");
            made->SetCompCategory("便签构件");
            made->SetCompSubClass("便签构件");
            made->SetName(list->MakeUniqueNameOnFloor("便签构件", floorPath));
            note->GetParamList()->AddNoteDefaultParams();
        }
        // Comes after the template is filled from Note, so that the template ends up with the
        // definition's unique name and not with Note's own.
        note->ChangeName(made->GetName());
        note->SetDigitizerType(DtNote);
        RegisterCompSubClass(made);
        // The template passes to the definition here. It must already have type DtNote and be
        // added before the next call, which looks for a template of that type.
        made->AddTemplate(note.release());
        made->SelectTemplateByDigitizerType(DtNote);
        made->SetIsNoteComp(true);
    }
    list->SetCurrentComponentSet(made);
    return true;
}

// Works on the mediator's own project, unlike the function below, which is told the project.
bool TCaImageMediator::RegisterCompSubClass(TCaComponentSet* Set)
{
    TCaProject* project = GetProject();
    if (!project || !Set)
        return false;
    project->GetCompKindCatalog()->AddCompSubClass(Set->GetCompSpec(), Set->GetCompCategory(),
                                                   Set->GetCompSubClass());
    return true;
}

bool TCaImageMediator::RegisterComponentSubClass(TCaProject* Project, TCaBluePrintComponent* Component)
{
    if (!Project || !Component)
        return false;
    Project->GetCompKindCatalog()->AddCompSubClass(Component->GetCompSpec(), Component->GetCompCategory(),
                                                   Component->GetCompSubClass());
    return true;
}

// Only the sheet needs a check, since its assistant list comes by reference. BeginScaleDimension
// makes the returned shape current and sets its scale parameters, and takes null as a refusal.
TCaDrawingShape* TCaImageMediator::AddDimensionShape(TCaBluePrint* Sheet)
{
    if (!Sheet)
        return nullptr;
    TCaAssistantShapeList& list = Sheet->GetAssistantShapeList();
    auto* shape = kvld::NewObject<TCaAssistantShape>();
    shape->SetOwner(&list);
    shape->SetGraphicClass(kvld::GraphicClassOf<TCaShapeDimension>());
    list.Add(shape);
    return shape;
}

// Chooses the class for a shape's vertices. Placed shapes and regions use digitizer points, placed
// shapes of a parasitic component use one of two parasitic classes, and anything else, null
// included, gets a plain TCaPoint.
const kvld::TClassInfo* TCaImageMediator::GetPointClassFor(TCaBaseShape* Shape)
{
    if (dynamic_cast<TCaDigitizerShape*>(Shape)) {
        TCaBluePrintComponent* component = kvld::ComponentOf(Shape);
        // A placed shape that has no component yet counts as not parasitic and falls through to
        // the digitizer point.
        if (component && component->GetIsParasitic())
            return kvld::GraphicOf<TCaShapeLineArea>(Shape) ? &TCaLineAreaParasiticPoint::StaticClassInfo()
                                                      : &TCaParasiticPoint::StaticClassInfo();
        return &TCaDigitizerPoint::StaticClassInfo();
    }
    if (dynamic_cast<TCaRegionShape*>(Shape))
        return &TCaDigitizerPoint::StaticClassInfo();
    return &TCaPoint::StaticClassInfo();
}
