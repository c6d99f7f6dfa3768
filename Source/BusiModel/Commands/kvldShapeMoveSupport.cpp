/*
 * Keeps slab heights, girder label steel and the undo history consistent when shapes change. The
 * slope helpers fit a plane through a shape's first three vertices and then have the shape apply
 * its heights. The label helpers clear additional steel for whole components, across all their
 * floor instances. The transaction helpers act on one shared command space and do nothing when no
 * transaction is open there.
 */
#include "BusiModel/Commands/kvldShapeMoveSupport.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/Commands/unCaImageMediator.h"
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
// The open check and the commit or rollback after it must name the same space.
constexpr std::uint32_t kCommandSpace = 1;
}

void kvld::UpdateSlopePlane(TCaDigitizerShape& Shape)
{
    TCaPointList* points = Shape.GetPointList();
    TCaSlopeBoardData* slope = Shape.GetSlopeBoardData();
    if (!points || !slope || points->GetCount() < 3)
        return;
    const TCaPoint& p0 = *points->GetPoint(0);
    const TCaPoint& p1 = *points->GetPoint(1);
    const TCaPoint& p2 = *points->GetPoint(2);
    const double x0 = p0.GetX(), y0 = p0.GetY(), z0 = p0.GetZ();
    const double x1 = p1.GetX(), y1 = p1.GetY(), z1 = p1.GetZ();
    const double x2 = p2.GetX(), y2 = p2.GetY(), z2 = p2.GetZ();
    // Collinear first vertices span no plane: the stored one stays.
    const double denominator = (x2 - x0) * (y0 - y1) + (x1 - x0) * (y2 - y0);
    if (denominator == 0)
        return;
    // Solves A*x + B*y + z + D = 0 for the three vertices, with A eliminated first. Vertices
    // (0,0,3), (10,0,8) and (0,10,3) give B = 0, A = -0.5 and D = -3, that is z = 0.5x + 3.
    const double b = -((x2 - x0) * (z0 - z1) + (x1 - x0) * (z2 - z0)) / denominator;
    // A is divided by an x distance from p0, so p2 steps in when p1 has practically the same x. If
    // x1 equals x0, the nonzero denominator guarantees that x2 differs.
    const TCaPoint& q = std::fabs(x1 - x0) <= 1e-10 ? p2 : p1;
    const double a = (b * (y0 - q.GetY()) + (z0 - q.GetZ())) / (q.GetX() - x0);
    slope->A = a;
    slope->B = b;
    slope->C = 1.0;
    slope->D = -(a * x0 + b * y0 + z0);
}

void kvld::CopyVertexHeights(TCaDigitizerShape& From, TCaDigitizerShape& To)
{
    TCaPointList* from = From.GetPointList();
    TCaPointList* to = To.GetPointList();
    // Vertices pair up by index; those of To beyond the end of From keep their heights, and X and
    // Y are untouched.
    for (int i = 0; from && to && i < to->GetCount() && i < from->GetCount(); ++i)
        to->GetPoint(i)->SetZ(from->GetPoint(i)->GetZ());
}

void kvld::RefreshActiveSlope(TCaDigitizerShape& Shape)
{
    const TCaSlopeBoardData* slope = Shape.GetSlopeBoardData();
    if (!slope || !slope->IFE)
        return;
    // The plane comes first so that the heights are applied after it is current. With collinear
    // vertices the heights are still applied, with the stored plane unchanged.
    UpdateSlopePlane(Shape);
    Shape.ApplySlopeHeights();
}

bool kvld::NeedsHistoryCut(TCaDigitizerShape& Shape, TCaBluePrintComponent* Component)
{
    // Without a component only the shape's offset spans decide.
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
        // Other shapes of Own are passed over because its labels are already cleared. One
        // overlapping frame girder shape is enough to clear its component on every floor, not just
        // on this sheet.
        if (component && component != &Own && component->GetCompSubClass() == "框架梁" && other->OverlapsShape(&Shape))
            ClearGirderLabelSteel(*component);
    }
}

void kvld::CommitAndClearHistory()
{
    TCaUndoRedoManager& undo = TCaUndoRedoManager::GetInstance();
    if (undo.GetOpenTransactionSerial(kCommandSpace) == 0)
        return;
    // The open transaction is closed before the history is dropped; without one, the history is
    // kept.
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
