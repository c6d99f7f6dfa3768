#include "BusiModel/Params/unCaParamSynchronize.h"

#include "BusiModel/Components/unCaComponentIntf.h"
#include "BusiModel/Foundation/kvldCurrentProject.h"
#include "BusiModel/Foundation/unCaBaseItemIntf.h"
#include "BusiModel/Foundation/unCaProjectIntf.h"
#include "BusiModel/Params/unCaCompParam.h"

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

TCaCompParam* DefinitionParam(TCaCompParam* Param)
{
    auto* placed = FindUp<ICaPlacedComponentSync>(Param);
    return placed ? placed->FindDefinitionParam(Param) : nullptr;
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
        TCaCompParam* definition = DefinitionParam(Param);
        if (!definition || definition == Param)
            return false;
        definition->SetParamExpr(Text);
        return true;
    }
    if (Param->GetSynType() == stSetted)
        if (auto* definition = FindUp<ICaDefinitionSync>(Param)) {
            const kvld::TParamSyncScope syncing;
            for (TCaCompParam* placed : definition->FindPlacedParams(Param))
                if (placed && placed != Param)
                    placed->SetParamExpr(Text);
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
