// The extend areas of an end pillar's section as the rebar editor's tools
// change them: what follows a change.
#include "Forms/ShapeEditor/kvldSectionSteelConfig.h"

#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"
#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "BusiModel/Params/unCaParamExtendArea.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"
#include "BusiModel/SteelShapes/unCaSteelShapeManager.h"

namespace kvld {

TCaListParameterizeShape* TSectionSteelConfig::ExtendSection() const
{
    auto* section = dynamic_cast<TCaListParameterizeShape*>(Section());
    return section && section->GetExtendAreaList() ? section : nullptr;
}

void TSectionSteelConfig::ApplyExtendAreas()
{
    TCaListParameterizeShape* section = ExtendSection();
    if (!section || !CheckComponent())
        return;
    {
        TCaNonUndoableScope editing;
        // A template's drawn instances keep their shape until it is placed.
        if (auto* placed = dynamic_cast<TCaBluePrintComponent*>(FComponent)) {
            TCaParamExtendAreaList& areas = *section->GetExtendAreaList();
            if (!areas.GetIsChanged())
                areas.SetIsChanged(true);
            placed->RegenerateShape(true);
            for (TCaComponent* instance : placed->GetFloorComponents())
                if (instance)
                    instance->SetSectionSize(section->GetSizeText());
        }
        FManager->SetRecalcAll(true);
        FManager->Refresh();
    }
    if (TCaProject* project = Project())
        project->Calculate();
}

} // namespace kvld
