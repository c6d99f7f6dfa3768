/*
 * Turns a click near the section outline into an extend area on the edge that was hit. DoExecute
 * finds the edge from PickPoint, refuses one that already has an area, asks for the length and
 * then stores the area by the indexes of the edge's two points. Each early return leaves the
 * section unchanged.
 */
#include "BusiModel/Commands/SectionSteel/unCaDisposeExtendAreaCommand.h"

#include "BusiModel/Commands/SectionSteel/unCaSectionSteelConfigIntf.h"
#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "BusiModel/ParamShapes/unCaCustomParamPoint.h"
#include "BusiModel/Params/unCaParamExtendArea.h"
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"
#include "Platform/Core/kvldNotifier.h"

KVLD_DEFINE_CLASS(TCaDisposeExtendAreaCommand, TCaExtendAreaCommand,
                  kvld::NewCommandObject<TCaDisposeExtendAreaCommand>, {})

bool TCaDisposeExtendAreaCommand::DoExecute()
{
    TCaListParameterizeShape* section = GetEditor() ? GetEditor()->GetExtendSection() : nullptr;
    TCaCustomParamPointList* outline = section ? section->GetCustomPointList() : nullptr;
    TCaParamExtendAreaList* areas = section ? section->GetExtendAreaList() : nullptr;
    if (!outline || !areas)
        return false;
    const int count = outline->GetCount();
    // The value -1 means no edge yet. The first edge within reach wins, so near a shared corner
    // the earlier edge is taken even if the next one is closer.
    int start = -1;
    // The edges in outline order, the closing one last.
    for (int i = 0; count >= 3 && i < count && start < 0; ++i) {
        const TCaCustomParamPoint* a = outline->GetCustomPoint(i);
        const TCaCustomParamPoint* b = outline->GetCustomPoint((i + 1) % count);
        GPointF foot;
        if (a && b
            && GetPointSegmentDistance(PickPoint, {{a->GetX(), a->GetY()}, {b->GetX(), b->GetY()}}, foot)
                   < kPickDistance)
            start = i;
    }
    if (start < 0) {
        kvld::ShowInformation("未选中截面边线，请重新选择！");
        return false;
    }
    // The closing edge wraps round: with four points, start 3 gives end 0.
    const int end = (start + 1) % count;
    if (areas->HasArea(outline->GetCustomPoint(start), outline->GetCustomPoint(end))) {
        kvld::ShowInformation("该截面边线已布置过扩展区，请选择截面中没有布置过扩展区的一条边线！");
        return false;
    }
    double length = 0;
    if (!AskLength(false, "200", length))
        return false;
    {
        // Section edits in the rebar editor are outside the undo history.
        TCaNonUndoableScope editing;
        areas->AddExtendArea(start, end, length);
    }
    // The new area has to be in the list before the editor applies the areas.
    GetEditor()->ApplyExtendAreas();
    return true;
}
