// How a component brings its steel up to date: the bars made again from its
// notations, calculated with the model when the drawing settings ask for it,
// and the girder labels handed to the steel of every floor instance.
#include "BusiModel/BluePrint/unCaBluePrintComponentIntf.h"
#include "BusiModel/Components/kvldComponentsState.h"
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Components/unCaGirderLable.h"
#include "BusiModel/Foundation/unCaCalculateIntf.h"

ICaCalculate* TCaComponent::SteelCalculation()
{
    return GetCaSteel() ? dynamic_cast<ICaCalculate*>(FCaSteel.get()) : nullptr;
}

void TCaComponent::UpdateSteel()
{
    ICaCalculate* steel = SteelCalculation();
    if (!steel || steel->GetIsCalculated())
        return;
    if (kvld::CalcSteelWithModel())
        RebuildSteel();
    else
        RefreshSteelAnalysis();
}

void TCaComponent::RefreshSteelDrawing()
{
    // The steel's own calculation stays out while it runs.
    if (kvld::CalcSteelWithModel())
        RecalcSteel();
}

int TCaComponent::RecalcSteel()
{
    ICaCalculate* steel = SteelCalculation();
    if (!steel || steel->GetIsCalculated() || !kvld::CalcSteelWithModel())
        return 0;
    SetLabelPositionFlags(0, false);
    return steel->Calculate();
}

void TCaComponent::RebuildAndRecalculate()
{
    ICaComponentSteel* steel = GetCaSteel();
    if (!steel)
        return;
    if (!steel->RefreshSteelAnalysis()) {
        steel->RecreateSteelData();
        steel->RefreshSteelAnalysis();
    }
    if (kvld::CalcSteelWithModel() && !GetIsNoteComp())
        steel->RecalculateSteel();
}

void TCaComponent::RebuildSteel() { RebuildAndRecalculate(); }

void TCaComponent::RebuildSteelAlt() { RebuildAndRecalculate(); }

void TCaComponent::RefreshSteelAnalysis()
{
    if (FCaSteel)
        GetCaSteel()->RefreshSteelAnalysis();
}

bool TCaComponent::ApplyGirderLable(TObject* Label)
{
    if (ICaComponentSteel* steel = GetCaSteel())
        steel->ApplyGirderLable(Label);
    return true;
}

void TCaComponent::ApplyGirderLables(TCaGirderLableList* List)
{
    auto* blueprint = dynamic_cast<ICaBluePrintComponent*>(GetParentBluePrintCompObj());
    if (!blueprint || !List)
        return;
    for (int i = 0; i < blueprint->GetFloorComponentCount(); ++i)
        if (TCaComponent* floor = blueprint->GetFloorComponent(i))
            for (int k = 0; k < List->GetCount(); ++k)
                floor->ApplyGirderLable(List->GetLable(k));
}
