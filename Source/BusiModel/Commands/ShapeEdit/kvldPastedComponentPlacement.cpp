#include "BusiModel/Commands/ShapeEdit/kvldPastedComponentPlacement.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/Commands/PlanView/kvldRemovePlacedShapes.h"
#include "BusiModel/Commands/ShapeEdit/kvldShapeMoveSupport.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/ComponentSets/unCaComponentSetList.h"
#include "BusiModel/ComponentSets/unCaTemplateComponent.h"
#include "BusiModel/Floors/unCaBluePrintMapToFloor.h"
#include "BusiModel/Foundation/unCaNotification.h"
#include "BusiModel/Geometry/unCaPoint.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/Params/unCaCompParam.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Params/unCaParamTypes.h"
#include "BusiModel/ParamShapes/unCaBaseParameterizeShape.h"
#include "BusiModel/Project/unCaClipBoard.h"
#include "BusiModel/Project/unCaClipProject.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/Shapes/unCaNote.h"
#include "Platform/Core/kvldAsciiCase.h"

#include <string>
#include <string_view>

namespace {

constexpr int kComponentChanged = 43;

bool SameShape(TCaBaseParameterizeShape* A, TCaBaseParameterizeShape* B)
{
    return A == B || (A && B && A->Equals(B));
}

std::string TemplateGUID(TCaComponentSet& Definition)
{
    TCaTemplateComponent* made = Definition.GetCurrentTemplate();
    return made ? made->GetGUID() : std::string();
}

// The definition of the same name (without case), template and section on
// Floor; nullptr when none.
TCaComponentSet* FindMatchingSet(TCaComponentSetList& List, TCaComponentSet& Definition, std::string_view Floor)
{
    for (int i = 0; i < List.GetCount(); ++i) {
        auto* other = dynamic_cast<TCaComponentSet*>(List.GetItem(i));
        if (!other || other == &Definition || other->GetFloorIDPath() != Floor)
            continue;
        if (kvld::SameText(other->GetName(), Definition.GetName()) && TemplateGUID(*other) == TemplateGUID(Definition) &&
            SameShape(other->GetParameterizeShape(), Definition.GetParameterizeShape()))
            return other;
    }
    return nullptr;
}

void ForgetComponentCopies(TCaProject& Project, TCaBaseComponent& Component)
{
    Project.ForgetCopiedObject(&Component);
    for (int i = 0; i < Component.GetChildCount(); ++i)
        if (TCaBaseComponent* child = Component.GetChild(i))
            ForgetComponentCopies(Project, *child);
}

// The paste registered the definition it made with its templates and their
// parts as copies; deleted, none of them may be handed out to the next
// element of the same source definition.
void ForgetDefinitionCopies(TCaProject& Project, TCaComponentSet& Definition)
{
    Project.ForgetCopiedObject(&Definition);
    for (int i = 0; i < Definition.GetTemplateCount(); ++i)
        if (TCaTemplateComponent* made = Definition.GetTemplate(i))
            ForgetComponentCopies(Project, *made);
}

void PlaceDefinitionOnFloor(TCaProject& Project, TCaBluePrint& Sheet, TCaBluePrintComponent& Component,
                            TCaBluePrintComponent* Source)
{
    auto* definition = dynamic_cast<TCaComponentSet*>(Component.GetComponentSetObj());
    TCaComponentSetList* list = Project.GetComponentSetList();
    const std::string floor = Sheet.GetMapToFloor() ? Sheet.GetMapToFloor()->GetIDPath() : std::string();
    if (!definition || !list)
        return;
    if (definition->IsDoorOrWindow()) {
        // A door or window keeps one definition for every floor it stands on:
        // the copy is one more instance of the source's, whose floors the
        // target floor joins, and the copy of the definition the paste made
        // for it goes again.
        auto* original = Source ? dynamic_cast<TCaComponentSet*>(Source->GetComponentSetObj()) : nullptr;
        if (original && original != definition && original->IsDoorOrWindow() && list->IndexOf(original) >= 0) {
            definition->RemoveInstance(&Component);
            if (!original->ApplyTemplateToComponent(&Component, true)) {
                definition->AddInstance(&Component);
                return;
            }
            if (definition->GetInstanceCount() == 0) {
                ForgetDefinitionCopies(Project, *definition);
                list->Remove(definition);
            }
            definition = original;
        }
        definition->AddInstance(&Component);
        bool listed = false;
        for (int i = 0; i < definition->GetFloorIDPathCount() && !listed; ++i)
            listed = definition->GetFloorIDPathAt(i) == floor;
        if (!listed && !floor.empty())
            definition->AddFloorIDPath(floor);
        return;
    }
    if (definition->GetFloorIDPath() == floor)
        return;
    if (definition->GetInstanceCount() == 1) {
        definition->SetFloorIDPath(floor);
        list->EnsureUniqueNameOnFloor(definition);
        return;
    }
    TCaComponentSet* target = FindMatchingSet(*list, *definition, floor);
    if (!target) {
        target = list->AddComponentSetCopy(definition, definition->GetName(), floor);
        if (target)
            target->SetFloorIDPath(floor);
    }
    if (!target || target == definition)
        return;
    definition->RemoveInstance(&Component);
    target->ApplyTemplateToComponent(&Component, true);
}

} // namespace

void kvld::ApplyDisposeExpressions(TCaCompParamList* Params)
{
    for (int i = 0; Params && i < Params->GetCount(); ++i)
        if (TCaCompParam* param = Params->Items(i); param && param->GetParamInputType() == pitDispose)
            param->SetParamExpr(param->GetDisposeTypeParamExpr());
}

void kvld::PlacePastedComponent(TCaImageMediator& Mediator, TCaProject& Project, TCaBluePrint& Sheet,
                                TCaDigitizerShape& Shape, TCaBluePrintComponent* Source)
{
    TCaBluePrintComponent* component = Mediator.GetComponentOfShape(&Shape);
    if (!component)
        return;
    // The copy came with its source's sheet: it stands on this one, which the
    // floor checks of deleting and of the panels ask.
    component->SetBluePrintIDPath(Sheet.GetIDPath());
    Mediator.CreateFloorComponents(&Project, &Sheet, component);
    if (Source)
        TCaImageMediator::CopyFloorParams(Source, component);
    SendChangeNotify(component, cdUpward, kComponentChanged);
    if (component->GetCompCategory() == "梁") {
        component->Calculate();
        Shape.NotifyChanged();
    }
    if (component->GetCompSubClass() == "构造柱") {
        TCaPointList* points = Shape.GetPointList();
        if (points && points->GetCount() > 0)
            Shape.RebuildPointsFromSection(&points->GetPoint(0)->ClassInfo(), true);
    }
    PlaceDefinitionOnFloor(Project, Sheet, *component, Source);
}

bool kvld::PlacePastedCopy(TCaImageMediator& Mediator, TCaProject& Project, TCaBluePrint& Sheet,
                           TCaClipBoard& Clipboard, TObject* Copy, TObject* Pasted, double DX, double DY)
{
    auto* drawing = dynamic_cast<TCaDrawingShape*>(Pasted);
    auto* note = drawing ? nullptr : dynamic_cast<TCaNote*>(Pasted);
    if (!drawing && !note)
        return true;
    TCaClipProject* clip = Clipboard.GetClipProject();
    auto* original = dynamic_cast<TCaDigitizerShape*>(clip ? clip->FindOriginalObject(Copy) : nullptr);
    TCaBluePrintComponent* source = original ? Mediator.GetComponentOfShape(original) : nullptr;
    const bool moved = drawing ? drawing->MoveBy(DX, DY) : note->MoveBy(DX, DY);
    auto* shape = dynamic_cast<TCaDigitizerShape*>(drawing);
    if (!moved) {
        TCaBluePrintComponent* component = shape ? Mediator.GetComponentOfShape(shape) : nullptr;
        auto* definition = component ? dynamic_cast<TCaComponentSet*>(component->GetComponentSetObj()) : nullptr;
        if (shape)
            RemovePlacedShapes(&Project, Sheet, {shape});
        else
            Sheet.RemoveShape(Pasted);
        if (definition && definition->GetInstanceCount() == 0)
            Project.GetComponentSetList()->Remove(definition);
        return false;
    }
    if (!shape)
        return true;
    if (auto* copyShape = dynamic_cast<TCaDigitizerShape*>(Copy))
        CopyVertexHeights(*copyShape, *shape);
    RefreshActiveSlope(*shape);
    if (Mediator.CheckPastedShape(shape, &Clipboard, 0, 0, true) == 0) {
        RemovePlacedShapes(&Project, Sheet, {shape});
        return false;
    }
    PlacePastedComponent(Mediator, Project, Sheet, *shape, source);
    return true;
}
