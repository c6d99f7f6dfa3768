#include "BusiModel/Commands/ShapeEdit/kvldShapeMoveSupport.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Components/unCaGirderLable.h"
#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "BusiModel/Geometry/unCaPoint.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/Shapes/unCaShapeList.h"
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
    const auto spansPlane = [](const TSlopePoint3D& A, const TSlopePoint3D& B, const TSlopePoint3D& C) {
        return (B.X - A.X) * (C.Y - A.Y) - (B.Y - A.Y) * (C.X - A.X) != 0;
    };
    // Collinear vertices span no plane: the first triple in vertex order that
    // does is taken, and without one the stored plane stays.
    const int count = points->GetCount();
    for (int i = 0; i + 2 < count; ++i)
        for (int j = i + 1; j + 1 < count; ++j)
            for (int k = j + 1; k < count; ++k) {
                const TSlopePoint3D a = vertex(i), b = vertex(j), c = vertex(k);
                if (!spansPlane(a, b, c))
                    continue;
                const kvld::TSlopePlane plane = kvld::PlaneThroughPoints(a, b, c);
                slope->A = plane.A;
                slope->B = plane.B;
                slope->C = 1.0;
                slope->D = plane.D;
                return;
            }
}

void kvld::CopyVertexHeights(TCaDigitizerShape& From, TCaDigitizerShape& To)
{
    TCaPointList* from = From.GetPointList();
    TCaPointList* to = To.GetPointList();
    for (int i = 0; from && to && i < to->GetCount() && i < from->GetCount(); ++i)
        to->GetPoint(i)->SetZ(from->GetPoint(i)->GetZ());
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

void kvld::ClearGirderLabelSteelWithOverlaps(TCaImageMediator& Mediator, TCaBluePrint& Sheet,
                                             TCaDigitizerShape& Shape, TCaBluePrintComponent& Own)
{
    ClearGirderLabelSteel(Own);
    TCaShapeList* shapes = Sheet.GetShapeList();
    for (int i = 0; shapes && i < shapes->GetCount(); ++i) {
        auto* other = dynamic_cast<TCaDigitizerShape*>(shapes->GetItem(i));
        TCaBluePrintComponent* component = !other || other == &Shape ? nullptr : Mediator.GetComponentOfShape(other);
        if (component && component != &Own && component->GetCompSubClass() == "框架梁" && other->OverlapsShape(&Shape))
            ClearGirderLabelSteel(*component);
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

void kvld::CommitOpenTransaction()
{
    TCaUndoRedoManager& undo = TCaUndoRedoManager::GetInstance();
    if (undo.GetOpenTransactionSerial(kCommandSpace) != 0)
        undo.CommitTransaction(kCommandSpace);
}

void kvld::RollbackOpenTransaction()
{
    TCaUndoRedoManager& undo = TCaUndoRedoManager::GetInstance();
    if (undo.GetOpenTransactionSerial(kCommandSpace) != 0)
        undo.RollbackTransaction(kCommandSpace);
}
