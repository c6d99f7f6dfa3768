// The definitions of recognised beams: found again by name on the sheet's
// floor and refreshed from their labels, or made from the system library
// with a rectangular section.
#include "BusiModel/Commands/CadRecognition/unCaGirderDistinguishCommand.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/CadRecognition/unCaGirderDistinguish.h"
#include "BusiModel/Commands/CadRecognition/kvldRecognisedDefinitions.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/ComponentSets/kvldComponentStores.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/ComponentSets/unCaComponentStore.h"
#include "BusiModel/ComponentSets/unCaSysComponentSet.h"
#include "BusiModel/ComponentSets/unCaTemplateComponent.h"
#include "BusiModel/Components/unCaGirderLable.h"
#include "BusiModel/ParamShapes/unCaBaseParameterizeShape.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Params/unCaParameterizeShapeParamList.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"
#include "BusiModel/SectionShapes/unCaParameterizeShapeStore.h"
#include "BusiModel/Steel/unCaCompSteelParamList.h"

#include <memory>

namespace {

// One class name serves both to create the new shape and to find the stored one copied into it, so
// Assign in CreateGirderSet works between shapes of the same class.
constexpr const char* kGirderShapeClass = "TCaRectangleGirderParameterizeShape";

// Null when the set has no current template, so callers test the list before they use it.
TCaCompParamList* TemplateParams(const TCaComponentSet& Set)
{
    TCaTemplateComponent* made = Set.GetCurrentTemplate();
    return made ? made->GetParamList() : nullptr;
}

void SetKindParam(TCaComponentSet& Set, std::string_view Kind)
{
    // The kind is written only where the template already has the parameter; a set without it
    // stays as it is.
    if (TCaCompParamList* params = TemplateParams(Set); params && params->FindParamByCode("类别"))
        params->SetParamExprByCode("类别", Kind);
}

// The notation is the span count of the first template component: of a new
// definition only when it has exactly one.
void SetSpanCount(TCaComponentSet& Set, std::string_view Notation, bool OnlyTemplate)
{
    // A definition with two templates gets the notation in template 0 when OnlyTemplate is false,
    // and is left alone when it is true.
    if (Set.GetTemplateCount() == 0 || (OnlyTemplate && Set.GetTemplateCount() != 1))
        return;
    TCaTemplateComponent* made = Set.GetTemplate(0);
    TCaCompParamList* params = made ? made->GetParamList() : nullptr;
    if (params && params->FindParamByCode("跨数量"))
        params->SetParamExprByCode("跨数量", Notation);
}

// Height goes to "h" and width to "b", so a beam 300 wide and 600 high gives h = 600, b = 300. A
// null shape, or one that is no list shape, is left unchanged. Nothing is recalculated here; that
// is up to the caller.
void SetSectionSize(TCaBaseParameterizeShape* Shape, int Height, int Width)
{
    auto* section = dynamic_cast<TCaListParameterizeShape*>(Shape);
    TCaParameterizeShapeParamList* params = section ? section->GetShapeParamList() : nullptr;
    if (!params)
        return;
    params->SetParamExprByCode("h", std::to_string(Height));
    params->SetParamExprByCode("b", std::to_string(Width));
}

} // namespace

// Accepts a set whose subclass is either Class or the current FKind. Callers therefore run
// ResolveKind for the name first, and pass the FKindClass that stands after it.
TCaComponentSet* TCaGirderDistinguishCommand::FindFloorSet(std::string_view Name, std::string_view Class) const
{
    TCaBluePrint* sheet = GetMediator() ? GetMediator()->GetBluePrint() : nullptr;
    if (!GetProject() || !sheet)
        return nullptr;
    TCaComponentSet* found = nullptr;
    // The loop runs to the end of the list, so of several matching sets the last one is returned.
    for (TObject* object : sheet->GetCompSetList()) {
        auto* set = dynamic_cast<TCaComponentSet*>(object);
        if (set && (set->GetCompSubClass() == Class || set->GetCompSubClass() == FKind) && set->GetName() == Name)
            found = set;
    }
    return found;
}

// The steel parameters hang on the section shape, so the set must already hold its shape when this
// is called. Without a list shape or its steel list nothing is written.
void TCaGirderDistinguishCommand::ApplyLabelSteel(TCaComponentSet& Set, TCaGirderLable& Lable) const
{
    auto* section = dynamic_cast<TCaListParameterizeShape*>(Set.GetParameterizeShape());
    TCaCompSteelParamList* steel = section ? section->GetSteelParamList() : nullptr;
    if (!steel)
        return;
    // Codes the list does not have are skipped. Value is not tested, so an empty one is passed on
    // like the others.
    const auto set = [&](const char* Code, const std::string& Value) {
        if (steel->FindParamByCode(Code))
            steel->SetParamExprByCode(Code, Value);
    };
    set("箍筋", Lable.GetHoopSteel());
    set("肢数", Lable.GetSteelLimbs());
    // A foundation beam's label names its bars from below.
    set("上部通长筋", FFoundation ? Lable.GetDownSteel() : Lable.GetTopSteelStr());
    set("下部通长筋", FFoundation ? Lable.GetTopSteelStr() : Lable.GetDownSteel());
    set("侧面纵筋", Lable.GetSideSteel());
    set("拉筋", Lable.GetStretchSteel());
    set("其它箍筋", Lable.GetOtherHoopSteel());
}

// A definition already on the floor only gets its kind renewed; size, label and notation count
// only when a new one is made. UpdateSetsFromGirderSets is the method that refreshes the rest.
TCaComponentSet* TCaGirderDistinguishCommand::GetGirderSet(std::string_view Name, std::string_view Notation,
                                                           TCaGirderLable& Lable, int Height, int Width)
{
    ResolveKind(Name);
    if (TCaComponentSet* existing = FindFloorSet(Name, FKindClass)) {
        SetKindParam(*existing, FKind);
        return existing;
    }
    TCaComponentStore& store = kvld::SystemComponentStore();
    // Goes on to the next system set of the subclass when a creation gives null, and returns the
    // first definition made.
    for (int i = 0; i < store.GetCount(); ++i)
        if (TCaSysComponentSet* system = store.GetSet(i); system && system->GetCompSubClass() == FKindClass)
            if (TCaComponentSet* made = CreateGirderSet(*system, Name, Lable, Height, Width, Notation))
                return made;
    return nullptr;
}

TCaComponentSet* TCaGirderDistinguishCommand::CreateGirderSet(TCaSysComponentSet& SystemSet, std::string_view Name,
                                                              TCaGirderLable& Lable, int Height, int Width,
                                                              std::string_view Notation)
{
    TCaProject* project = GetProject();
    if (!project)
        return nullptr;
    // The lambda fills the new definition and captures by reference, so it has to run before this
    // method returns.
    return kvld::recognition::AddDefinitionFromSystem(*project, SystemSet, Name, [&](TCaComponentSet& Made) {
        SetSpanCount(Made, Notation, true);
        // The order matters: Assign brings the stored values, the recognised size then replaces h
        // and b, and Calculate works with the new size. Sized before Assign, the shape could lose
        // its size again. The steel comes after the move, because ApplyLabelSteel reads the shape
        // from the definition.
        std::unique_ptr<TCaBaseParameterizeShape> shape = kvld::CreateParameterizeShape(kGirderShapeClass);
        TCaListParameterizeShape* stored = GetParameterizeShapeStore().FindShapeByClassName(kGirderShapeClass);
        // When either shape is missing, the definition gets neither size nor label steel from
        // here, but its kind is still set below.
        if (shape && stored) {
            shape->Assign(stored);
            SetSectionSize(shape.get(), Height, Width);
            shape->Calculate();
            Made.SetParameterizeShape(std::move(shape));
            ApplyLabelSteel(Made, Lable);
        }
        SetKindParam(Made, FKind);
        if (TCaCompParamList* params = TemplateParams(Made)) {
            // The results now, so that the next beam of this run finds the definition.
            params->CalculateAll();
            params->ClearChangedFlags();
        }
    });
}

// Unlike GetGirderSet, this overwrites size, steel and span count of a definition it finds, so a
// repeated run brings existing definitions up to the labels.
void TCaGirderDistinguishCommand::UpdateSetsFromGirderSets()
{
    for (const auto& girderSet : FEngine->GetGirderSets()) {
        // The label is dereferenced in both branches below, so entries without one are passed
        // over.
        if (!girderSet || !girderSet->Lable)
            continue;
        ResolveKind(girderSet->Name);
        TCaComponentSet* set = FindFloorSet(girderSet->Name, FKindClass);
        if (set) {
            SetSectionSize(set->GetParameterizeShape(), girderSet->Height, girderSet->Width);
            ApplyLabelSteel(*set, *girderSet->Lable);
            // An existing definition gets the notation in its first template even if it has
            // several.
            SetSpanCount(*set, girderSet->SpanNotation, false);
        } else {
            TCaComponentStore& store = kvld::SystemComponentStore();
            // Only the first system set of the subclass is tried here; if it yields no definition,
            // set stays null and the calculation below is left out.
            for (int i = 0; i < store.GetCount() && !set; ++i)
                if (TCaSysComponentSet* system = store.GetSet(i); system && system->GetCompSubClass() == FKindClass) {
                    set = CreateGirderSet(*system, girderSet->Name, *girderSet->Lable, girderSet->Height,
                                          girderSet->Width, girderSet->SpanNotation);
                    break;
                }
        }
        if (set)
            set->CalcIfNeeded();
    }
}
