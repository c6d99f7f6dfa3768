// What a section shape passes on to its drawn plan shape: the line-area edits
// of its points, the span under a segment and the drawn shape's floor polygons,
// and its base point. Nothing happens, and nothing is answered, without one.
#include "BusiModel/Params/unCaSectionShape.h"

#include "BusiModel/Components/unCaComponentIntf.h"
#include "BusiModel/Components/unCaFloorMultiPolygonList.h"
#include "BusiModel/Geometry/unCaShapeLineAreaIntf.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/Shapes/unCaShapeGraphic.h"

ICaShapeLineArea* TCaSectionShape::GetDrawnLineArea()
{
    TCaDigitizerShape* shape = GetDrawnShape();
    return shape ? dynamic_cast<ICaShapeLineArea*>(shape->GetShapeGraphic()) : nullptr;
}

void TCaSectionShape::SyncFillUpPoints()
{
    if (ICaShapeLineArea* line = GetDrawnLineArea())
        line->SyncFillUpPoints();
}

void TCaSectionShape::MoveToCentreLine()
{
    if (ICaShapeLineArea* line = GetDrawnLineArea())
        line->MoveToCentreLine();
}

TObject* TCaSectionShape::FindSpanAt(double X1, double Y1, double X2, double Y2)
{
    ICaShapeLineArea* line = GetDrawnLineArea();
    return line ? line->FindSpanAt({X1, Y1}, {X2, Y2}) : nullptr;
}

TCaFloorMultiPolygonList* TCaSectionShape::GetGraphicItem()
{
    TCaDigitizerShape* shape = GetDrawnShape();
    return shape ? shape->GetFloorMultiPolygonList() : nullptr;
}

void TCaSectionShape::GetBasePoint(double& X, double& Y)
{
    X = 0;
    Y = 0;
    TCaDigitizerShape* shape = GetDrawnShape();
    if (!shape)
        return;
    // A parameterized section places the shape by its own base point.
    auto* component = dynamic_cast<ICaComponent*>(shape->GetPrjComponent());
    if (component && component->GetParameterizeShapeIntf()) {
        X = shape->GetBasePX();
        Y = shape->GetBasePY();
        return;
    }
    GetImageCentre(X, Y);
}
