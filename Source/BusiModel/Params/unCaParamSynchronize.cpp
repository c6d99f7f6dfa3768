#include "BusiModel/Params/unCaParamSynchronize.h"

#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Components/unCaComponentCopy.h"
#include "BusiModel/Components/unCaComponentIntf.h"
#include "BusiModel/Components/unCaComponentSetAccessIntf.h"
#include "BusiModel/Components/unCaDefinitionGlobalSyncIntf.h"
#include "BusiModel/Components/unCaSpanParameterizeShapeList.h"
#include "BusiModel/Foundation/kvldCurrentProject.h"
#include "BusiModel/Foundation/unCaBaseItemIntf.h"
#include "BusiModel/Foundation/unCaProjectIntf.h"
#include "BusiModel/ParamShapes/unCaBaseParameterizeShape.h"
#include "BusiModel/Params/unCaCompParam.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Params/unCaParameterizeShapeParam.h"
#include "BusiModel/Params/unCaParameterizeShapeParamList.h"
#include "BusiModel/Params/unCaSyncParamListsIntf.h"
#include "Platform/Core/kvldFastCast.h"

namespace {

// Synchronisation works only in an open project that is idle or importing.
bool SyncAllowed()
{
    const ICaProject* project = kvld::CurrentProject();
    if (!project)
        return false;
    const int state = project->GetOperState();
    return state == posIdle || state == posImportingIfc;
}

// The first owner above Param that offers TIntf.
template <class TIntf> TIntf* FindUp(TCaCompParam* Param)
{
    const auto ownerOf = [](TObject* Object) -> TObject* {
        auto* item = kvld::FastCast<ICaBaseItem>(Object);
        return item ? item->GetOwner() : nullptr;
    };
    for (TObject* owner = ownerOf(Param); owner; owner = ownerOf(owner))
        if (auto* found = kvld::FastCast<TIntf>(owner))
            return found;
    return nullptr;
}

// The floor component whose own parameter list holds Param.
TCaComponent* FloorComponentOf(TCaCompParam* Param)
{
    auto* list = kvld::FastCast<TCaCompParamList>(Param->GetOwner());
    return list ? kvld::FastCast<TCaComponent>(list->GetOwner()) : nullptr;
}

TCaCompParam* DefinitionParam(TCaCompParam* Param, bool ForWrite = false)
{
    if (auto* placed = FindUp<ICaPlacedComponentSync>(Param))
        return placed->FindDefinitionParam(Param, ForWrite);
    // A displayed parameter of a floor component follows the same code in its
    // definition's current template.
    TCaComponent* component = FloorComponentOf(Param);
    if (!component || !Param->GetIsDisplay())
        return nullptr;
    auto* definition = kvld::FastCast<ICaComponentSetAccess>(component->GetComponentSetObj());
    TCaBaseComponent* templ = definition ? definition->GetCurrentTemplateComponent() : nullptr;
    TCaCompParamList* params = templ ? templ->GetParamList() : nullptr;
    return params ? params->FindParamByCode(Param->GetCode()) : nullptr;
}

// Values set by hand on a floor component reach its children that kept theirs.
void PushToChildComponents(TCaComponent& Component, TCaCompParam* Param, std::string_view Text)
{
    const kvld::TParamSyncScope syncing;
    for (int i = 0; i < Component.GetChildCount(); ++i) {
        TCaBaseComponent* child = Component.GetChild(i);
        TCaCompParamList* params = child ? child->GetParamList() : nullptr;
        TCaCompParam* same = params ? params->FindParamByCode(Param->GetCode()) : nullptr;
        if (same && !same->GetIsCompParamChanged())
            params->SetParamExprByCode(Param->GetCode(), Text);
    }
}

TObject* OwnerOf(TObject* Object)
{
    auto* item = kvld::FastCast<ICaBaseItem>(Object);
    return item ? item->GetOwner() : nullptr;
}

// The section shape whose steel, hoop steel or plan-shape list holds Param;
// nullptr for a parameter of a component.
TCaBaseParameterizeShape* ShapeOf(TCaCompParam& Param)
{
    return kvld::FastCast<TCaBaseParameterizeShape>(OwnerOf(Param.GetOwner()));
}

// The own section shape of a component, nullptr for anything else.
TCaBaseParameterizeShape* OwnShapeOf(TObject* Component)
{
    auto* component = kvld::FastCast<TCaBasePrjComp>(Component);
    return component ? component->GetOwnParameterizeShape() : nullptr;
}

TCaCompParam* SameIn(TCaBaseParameterizeShape* Shape, const TCaCompParam& Param)
{
    auto* lists = kvld::FastCast<ICaSyncParamLists>(Shape);
    return lists ? lists->FindSameKindParam(Param) : nullptr;
}

TCaParameterizeShapeParam* SameIn(TCaBaseParameterizeShape* Shape, const TCaParameterizeShapeParam& Param)
{
    auto* lists = kvld::FastCast<ICaSyncParamLists>(Shape);
    return lists ? lists->FindSameKindShapeParam(Param) : nullptr;
}

bool IsUnchanged(TCaCompParam& Param) { return !Param.GetIsCompParamChanged(); }
bool IsUnchanged(const TCaParameterizeShapeParam& Param) { return !Param.GetIsChanged(); }

// Param's counterparts in Shapes that the user left alone take Text; being a
// push, the written values do not become changed.
template <class TParam>
void PushToShapes(const std::vector<TCaBaseParameterizeShape*>& Shapes, const TParam& Param, std::string_view Text)
{
    const kvld::TParamSyncScope syncing;
    for (TCaBaseParameterizeShape* shape : Shapes)
        if (TParam* same = SameIn(shape, Param); same && same != &Param && IsUnchanged(*same))
            same->SetParamExpr(Text);
}

// The span shapes of a girder's sheet component, in span order.
std::vector<TCaBaseParameterizeShape*> SpanShapesOf(TObject* SheetComponent)
{
    std::vector<TCaBaseParameterizeShape*> shapes;
    auto* owner = kvld::FastCast<ICaSpanShapeListOwner>(SheetComponent);
    if (TCaSpanParameterizeShapeList* spans = owner ? owner->FindSpanShapeList() : nullptr)
        for (int i = 0; i < spans->GetCount(); ++i)
            if (TCaBaseParameterizeShape* shape = spans->GetShape(i))
                shapes.push_back(shape);
    return shapes;
}

// The own shapes of a component copy's child copies, in index order.
std::vector<TCaBaseParameterizeShape*> ChildCopyShapes(const TCaComponentCopy& Copy)
{
    std::vector<TCaBaseParameterizeShape*> shapes;
    for (int i = 0; i < Copy.GetChildCount(); ++i)
        if (TCaBaseParameterizeShape* shape = OwnShapeOf(Copy.GetChild(i)))
            shapes.push_back(shape);
    return shapes;
}

// A section value written in a component copy reaches the child copies, one
// set by hand in a placed girder the spans, where the user left them alone;
// also inside a push, so that a definition's value reaches its instances'
// spans. True when the section's owner ShapeOwner is one of these two.
template <class TParam>
bool PushBelow(TObject* ShapeOwner, const TParam& Param, TSynType SynType, std::string_view Text)
{
    if (auto* copy = kvld::FastCast<TCaComponentCopy>(ShapeOwner)) {
        PushToShapes(ChildCopyShapes(*copy), Param, Text);
        return true;
    }
    if (SynType != stSetted || !kvld::FastCast<ICaPlacedComponentSync>(ShapeOwner))
        return false;
    if (Param.GetCode() != "柱类型")
        PushToShapes(SpanShapesOf(ShapeOwner), Param, Text);
    return true;
}

// A synchronised value written on one copy of a placed component goes to the
// top copy and to every other child of it; once, not again from the values it
// writes.
void PushToCopySiblings(TCaComponentCopy& Copy, const TCaCompParam& Param, std::string_view Text)
{
    if (TCaCompParam::GetParamSyncInProgress())
        return;
    const kvld::TParamSyncScope syncing;
    const std::string code = Param.GetCode();
    TCaBaseComponent* top = Copy.GetTopComponent();
    const auto write = [&](TCaBaseComponent* Component) {
        if (TCaCompParamList* params = Component ? Component->GetParamList() : nullptr)
            params->SetParamExprByCode(code, Text);
    };
    if (top != &Copy)
        write(top);
    for (int i = 0; i < top->GetChildCount(); ++i)
        if (TCaBaseComponent* child = top->GetChild(i); child != &Copy)
            write(child);
}

// The shape a component copy's shape values are compared with: for the top
// copy its source's definition's, below it the shape of the copy above (or of
// the source's owner when that copy has none).
TCaBaseParameterizeShape* CopyReferenceShape(const TCaComponentCopy& Copy)
{
    TCaComponent* source = Copy.GetSource();
    if (!kvld::FastCast<TCaBaseComponent>(Copy.GetOwner())) {
        auto* definition = source ? kvld::FastCast<ICaDefinitionSync>(source->GetComponentSetObj()) : nullptr;
        return definition ? kvld::FastCast<TCaBaseParameterizeShape>(definition->GetSyncShape()) : nullptr;
    }
    if (TCaBaseParameterizeShape* above = OwnShapeOf(Copy.GetOwner()))
        return above;
    auto* sourceOwner = source ? kvld::FastCast<TCaBasePrjComp>(source->GetOwner()) : nullptr;
    return sourceOwner ? sourceOwner->GetParameterizeShape() : nullptr;
}

// The shape of the component one level above a span's sheet component.
TCaBaseParameterizeShape* ShapeAbove(TObject* SheetComponent)
{
    for (TObject* owner = OwnerOf(SheetComponent); owner; owner = OwnerOf(owner))
        if (kvld::FastCast<TCaBasePrjComp>(owner))
            return OwnShapeOf(owner);
    return nullptr;
}

} // namespace

bool TCaParamSynchronize::GetParamExpr(TCaCompParam* Param, std::string& Text)
{
    if (!Param || Param->GetSynType() != stGlobal || !SyncAllowed())
        return false;
    TCaCompParam* definition = DefinitionParam(Param);
    if (!definition || definition == Param)
        return false;
    Text = definition->GetParamExpr();
    return true;
}

bool TCaParamSynchronize::SetParamExpr(TCaCompParam* Param, std::string_view Text)
{
    if (!Param || Param->GetSynType() == stLocal || !SyncAllowed())
        return false;
    if (TCaBaseParameterizeShape* shape = ShapeOf(*Param)) {
        if (PushBelow(OwnerOf(shape), *Param, Param->GetSynType(), Text))
            return false;
    } else if (auto* copy = kvld::FastCast<TCaComponentCopy>(FloorComponentOf(Param));
               copy && Param->GetSynType() == stGlobal && Param->GetIsDisplay()) {
        PushToCopySiblings(*copy, *Param, Text);
        return false;
    }
    // Inside a push the text goes on down (a floor component's children), never
    // back up into a definition, which is where a push starts: so a pushed
    // value does not come back.
    const bool pushing = TCaCompParam::GetParamSyncInProgress();
    if (Param->GetSynType() == stGlobal) {
        if (pushing || Param->GetCode() == "柱类型")
            return false;
        TCaCompParam* definition = DefinitionParam(Param, true);
        if (!definition || definition == Param) {
            if (auto* owner = FindUp<ICaDefinitionGlobalSync>(Param))
                owner->GlobalParamWritten(Param, Text);
            return false;
        }
        definition->SetParamExpr(Text);
        // The other instances' floor components read the template's new text.
        if (!ShapeOf(*Param))
            if (auto* sync = FindUp<ICaDefinitionSync>(definition))
                sync->NotifyInstanceParams(OwnerOf(definition->GetOwner()), Param->GetCode());
        return true;
    }
    if (Param->GetSynType() == stSetted) {
        if (auto* definition = FindUp<ICaDefinitionSync>(Param)) {
            if (pushing)
                return false;
            // A write into the definition's own shape is announced to every
            // placed instance; a template's reaches them through the values.
            if (!kvld::FastCast<TCaCompParamList>(Param->GetOwner()))
                definition->NotifyInstances(static_cast<std::uint8_t>(Param->GetChangeKind()));
            const kvld::TParamSyncScope syncing;
            // A placed copy the user changed keeps its own text.
            for (TCaCompParam* placed : definition->FindPlacedParams(Param))
                if (placed && placed != Param && !placed->GetIsCompParamChanged())
                    placed->SetParamExpr(Text);
        } else if (TCaComponent* component = FloorComponentOf(Param))
            PushToChildComponents(*component, Param, Text);
    }
    return false;
}

bool TCaParamSynchronize::GetDefinitionExpr(TCaCompParam* Param, std::string& Text, bool& OwnedByDefinition)
{
    OwnedByDefinition = false;
    if (!Param || !SyncAllowed())
        return false;
    if (FindUp<ICaDefinitionSync>(Param)) {
        OwnedByDefinition = true;
        Text = Param->GetParamExpr();
        return true;
    }
    TCaCompParam* definition = DefinitionParam(Param);
    if (!definition)
        return false;
    Text = definition->GetParamExpr();
    return true;
}

// ---- Section-shape parameters ---------------------------------------------------------

namespace {

// The owner of the shape whose "ShapeParamList" holds Param; nullptr for a
// parameter of any other list.
TObject* ShapeOwnerOf(const TCaParameterizeShapeParam& Param)
{
    const TCaParameterizeShapeParamList* list = Param.GetOwnerList();
    if (!list || list->GetName() != "ShapeParamList")
        return nullptr;
    auto* shape = kvld::FastCast<ICaBaseItem>(list->GetOwner());
    return shape ? shape->GetOwner() : nullptr;
}

TCaParameterizeShapeParam* DefinitionShapeParam(TCaParameterizeShapeParam& Param)
{
    auto* placed = kvld::FastCast<ICaPlacedComponentSync>(ShapeOwnerOf(Param));
    return placed ? placed->FindDefinitionShapeParam(&Param) : nullptr;
}

} // namespace

bool TCaParamSynchronize::GetParamExpr(TCaParameterizeShapeParam* Param, std::string& Text)
{
    if (!Param || Param->GetSynType() != stGlobal || !SyncAllowed())
        return false;
    TCaParameterizeShapeParam* definition = DefinitionShapeParam(*Param);
    if (!definition || definition == Param)
        return false;
    Text = definition->GetParamExpr();
    return true;
}

bool TCaParamSynchronize::SetParamExpr(TCaParameterizeShapeParam* Param, std::string_view Text)
{
    if (!Param || Param->GetSynType() == stLocal || !SyncAllowed())
        return false;
    TObject* owner = ShapeOwnerOf(*Param);
    if (PushBelow(owner, *Param, Param->GetSynType(), Text))
        return false;
    if (TCaCompParam::GetParamSyncInProgress())
        return false;
    if (kvld::FastCast<ICaPlacedComponentSync>(owner)) {
        if (Param->GetSynType() != stGlobal || Param->GetCode() == "柱类型")
            return false;
        TCaParameterizeShapeParam* definition = DefinitionShapeParam(*Param);
        if (!definition || definition == Param)
            return false;
        definition->SetParamExpr(Text);
        return true;
    }
    if (auto* definition = kvld::FastCast<ICaDefinitionSync>(owner)) {
        definition->NotifyInstances(static_cast<std::uint8_t>(Param->GetChangeKind()));
        if (Param->GetSynType() == stSetted) {
            // Before the definition stores the text: an instance still equal
            // to the old one is unchanged and follows.
            const std::vector<TCaParameterizeShapeParam*> placed = definition->FindPlacedShapeParams(Param);
            const kvld::TParamSyncScope syncing;
            for (TCaParameterizeShapeParam* same : placed)
                if (same && same != Param && !same->GetIsChanged())
                    same->SetParamExpr(Text);
        }
    }
    return false;
}

bool TCaParamSynchronize::GetSyncShapeParamExpr(const TCaParameterizeShapeParam* Param, std::string& Reference,
                                                bool& UsesOwn)
{
    UsesOwn = false;
    if (!Param || !SyncAllowed())
        return false;
    auto& param = const_cast<TCaParameterizeShapeParam&>(*Param);
    TObject* owner = ShapeOwnerOf(param);
    if (kvld::FastCast<ICaDefinitionSync>(owner)) {
        UsesOwn = true;
        return false;
    }
    // A span compares with the component one level up, the top of a placed
    // instance with its definition, a copy with what it was copied from.
    TCaParameterizeShapeParam* reference = nullptr;
    if (auto* spans = kvld::FastCast<TCaSpanParameterizeShapeList>(owner))
        reference = SameIn(OwnShapeOf(spans->GetOwner()), param);
    else if (auto* placed = kvld::FastCast<ICaPlacedComponentSync>(owner))
        reference = placed->IsTopOfInstance() ? placed->FindDefinitionShapeParam(&param)
                                              : SameIn(ShapeAbove(owner), param);
    else if (auto* copy = kvld::FastCast<TCaComponentCopy>(owner))
        reference = SameIn(CopyReferenceShape(*copy), param);
    if (!reference || reference == Param)
        return false;
    Reference = reference->GetParamExpr();
    return true;
}
