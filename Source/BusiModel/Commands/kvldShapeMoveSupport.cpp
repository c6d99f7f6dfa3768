#include "BusiModel/Commands/kvldShapeMoveSupport.h"

#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Components/unCaGirderLable.h"
#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "BusiModel/Geometry/unCaPoint.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/Shapes/unCaSlopeBoardData.h"

#include <cmath>
#include <cstdint>

namespace {
constexpr std::uint32_t kCommandSpace = 1;
}

void kvld::UpdateSlopePlane(TCaDigitizerShape& Shape)
{
    TCaPointList* points = Shape.GetPointList();
    TCaSlopeBoardData* slope = Shape.GetSlopeBoardData();
    if (!points || !slope || points->GetCount() < 3)
        return;
    const auto vertex = [points](int Index) {
        const TCaPoint& p = *points->GetPoint(Index);
        return TSlopePoint3D{p.GetX(), p.GetY(), p.GetZ()};
    };
    const kvld::TSlopePlane plane = kvld::PlaneThroughPoints(vertex(0), vertex(1), vertex(2));
    slope->A = plane.A;
    slope->B = plane.B;
    slope->C = 1.0;
    slope->D = plane.D;
}

void kvld::RefreshActiveSlope(TCaDigitizerShape& Shape)
{
    const TCaSlopeBoardData* slope = Shape.GetSlopeBoardData();
    if (!slope || !slope->IFE)
        return;
    UpdateSlopePlane(Shape);
    Shape.ApplySlopeHeights();
}

bool kvld::NeedsHistoryCut(TCaDigitizerShape& Shape, TCaBluePrintComponent* Component)
{
    return (Component && (Component->GetIURE() || Component->IfChangeChildParamShape())) || Shape.HasOffsetSpans();
}

void kvld::ClearGirderLabelSteel(TCaBluePrintComponent& Component)
{
    for (int i = 0; i < Component.GetFloorComponentCount(); ++i) {
        TCaComponent* floor = Component.GetFloorComponent(i);
        TCaGirderLableList* labels = floor ? floor->GetGirderLableList() : nullptr;
        for (int l = 0; labels && l < labels->GetCount(); ++l)
            if (TCaGirderLable* label = labels->GetLable(l))
                label->ClearAdditionalSteel();
    }
}

void kvld::CommitAndClearHistory()
{
    TCaUndoRedoManager& undo = TCaUndoRedoManager::GetInstance();
    if (undo.GetOpenTransactionSerial(kCommandSpace) == 0)
        return;
    undo.CommitTransaction(kCommandSpace);
    undo.ClearHistory();
}

void kvld::RollbackOpenTransaction()
{
    TCaUndoRedoManager& undo = TCaUndoRedoManager::GetInstance();
    if (undo.GetOpenTransactionSerial(kCommandSpace) != 0)
        undo.RollbackTransaction(kCommandSpace);
}
