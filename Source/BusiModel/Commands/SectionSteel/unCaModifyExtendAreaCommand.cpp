/*
 * Changes the length of the extend area whose label lies at PickPoint. The area is looked up, the
 * user is asked for a length, and the editor is told to apply the result; a missed label or a
 * cancelled prompt ends the run with nothing changed.
 */
#include "BusiModel/Commands/SectionSteel/unCaModifyExtendAreaCommand.h"

#include "BusiModel/Commands/SectionSteel/unCaSectionSteelConfigIntf.h"
#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "BusiModel/Params/unCaParamExtendArea.h"
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"
#include "Platform/Core/kvldNotifier.h"

#include <cmath>

KVLD_DEFINE_CLASS(TCaModifyExtendAreaCommand, TCaExtendAreaCommand,
                  kvld::NewCommandObject<TCaModifyExtendAreaCommand>, {})

bool TCaModifyExtendAreaCommand::DoExecute()
{
    TCaListParameterizeShape* section = GetEditor() ? GetEditor()->GetExtendSection() : nullptr;
    TCaParamExtendAreaList* areas = section ? section->GetExtendAreaList() : nullptr;
    if (!areas)
        return false;
    TCaParamExtendArea* area = areas->FindAreaAt(PickPoint.X, PickPoint.Y);
    if (!area) {
        kvld::ShowInformation("未选中扩展区长度标注，请重新选择！");
        return false;
    }
    double length = 0;
    // The prompt starts from the rounded length: 250.4 is offered as 250, and confirming that
    // counts as a change below.
    if (!AskLength(true, std::to_string(std::lround(area->GetExtendLength())), length))
        return false;
    {
        // Section edits in the rebar editor are outside the undo history.
        TCaNonUndoableScope editing;
        if (length != area->GetExtendLength()) {
            area->SetExtendLength(length);
            area->RebuildArea();
        }
        // An area just set to 0 goes here, so area must not be used afterwards.
        areas->RemoveZeroAreas();
    }
    GetEditor()->ApplyExtendAreas();
    return true;
}
