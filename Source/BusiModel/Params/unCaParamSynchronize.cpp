#include "BusiModel/Params/unCaParamSynchronize.h"

#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Components/unCaComponentIntf.h"
#include "BusiModel/Components/unCaComponentSetAccessIntf.h"
#include "BusiModel/Components/unCaDefinitionGlobalSyncIntf.h"
#include "BusiModel/Foundation/kvldCurrentProject.h"
#include "BusiModel/Foundation/unCaBaseItemIntf.h"
#include "BusiModel/Foundation/unCaProjectIntf.h"
#include "BusiModel/Params/unCaCompParam.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Params/unCaParameterizeShapeParam.h"
#include "BusiModel/Params/unCaParameterizeShapeParamList.h"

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
        auto* item = dynamic_cast<ICaBaseItem*>(Object);
        return item ? item->GetOwner() : nullptr;
    };
    for (TObject* owner = ownerOf(Param); owner; owner = ownerOf(owner))
        if (auto* found = dynamic_cast<TIntf*>(owner))
            return found;
    return nullptr;
}

// The floor component whose own parameter list holds Param.
TCaComponent* FloorComponentOf(TCaCompParam* Param)
{
    auto* list = dynamic_cast<TCaCompParamList*>(Param->GetOwner());
    return list ? dynamic_cast<TCaComponent*>(list->GetOwner()) : nullptr;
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
    auto* definition = dynamic_cast<ICaComponentSetAccess*>(component->GetComponentSetObj());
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
    if (!Param || Param->GetSynType() == stLocal || TCaCompParam::GetParamSyncInProgress() || !SyncAllowed())
        return false;
    if (Param->GetSynType() == stGlobal) {
        if (Param->GetCode() == "柱类型")
            return false;
        TCaCompParam* definition = DefinitionParam(Param, true);
        if (!definition || definition == Param) {
            if (auto* owner = FindUp<ICaDefinitionGlobalSync>(Param))
                owner->GlobalParamWritten(Param, Text);
            return false;
        }
        definition->SetParamExpr(Text);
        return true;
    }
    if (Param->GetSynType() == stSetted) {
        if (auto* definition = FindUp<ICaDefinitionSync>(Param)) {
            // A write into the definition's own shape is announced to every
            // placed instance; a template's reaches them through the values.
            if (!dynamic_cast<TCaCompParamList*>(Param->GetOwner()))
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
    auto* shape = dynamic_cast<ICaBaseItem*>(list->GetOwner());
    return shape ? shape->GetOwner() : nullptr;
}

TCaParameterizeShapeParam* DefinitionShapeParam(TCaParameterizeShapeParam& Param)
{
    auto* placed = dynamic_cast<ICaPlacedComponentSync*>(ShapeOwnerOf(Param));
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
    if (!Param || Param->GetSynType() == stLocal || TCaCompParam::GetParamSyncInProgress() || !SyncAllowed())
        return false;
    TObject* owner = ShapeOwnerOf(*Param);
    if (dynamic_cast<ICaPlacedComponentSync*>(owner)) {
        if (Param->GetSynType() != stGlobal || Param->GetCode() == "柱类型")
            return false;
        TCaParameterizeShapeParam* definition = DefinitionShapeParam(*Param);
        if (!definition || definition == Param)
            return false;
        definition->SetParamExpr(Text);
        return true;
    }
    if (auto* definition = dynamic_cast<ICaDefinitionSync*>(owner)) {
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
    if (dynamic_cast<ICaDefinitionSync*>(owner)) {
        UsesOwn = true;
        return false;
    }
    auto* placed = dynamic_cast<ICaPlacedComponentSync*>(owner);
    if (!placed || !placed->IsTopOfInstance())
        return false;
    TCaParameterizeShapeParam* definition = placed->FindDefinitionShapeParam(&param);
    if (!definition || definition == Param)
        return false;
    Reference = definition->GetParamExpr();
    return true;
}
