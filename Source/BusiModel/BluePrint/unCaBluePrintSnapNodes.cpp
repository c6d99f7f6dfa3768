// The sheet's snap nodes: where the outlines of its placed shapes cross the
// axes of its axis nets, and where they cross one another. Snapping reads them
// between rebuilds; they are rebuilt after shapes change and never saved. The
// snap lines of the link and of line areas are kept by them and gathered again
// through the sheet.
#include "BusiModel/BluePrint/unCaBluePrint.h"

#include "BusiModel/Geometry/unCaSnapLine.h"
#include "BusiModel/Geometry/unCaShapeLineAreaIntf.h"
#include "BusiModel/Geometry/unCaSnapPoint.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/Shapes/unCaIntersectShapeList.h"

namespace {

void OutlineLines(TCaDigitizerShape& Shape, TCaSnapLinesList& Lines)
{
    Lines.Clear();
    for (const GLineSeg& edge : Shape.GetOutlineSegments())
        Lines.AddLine(edge.P0, edge.P1);
}

bool InIntersections(TCaDigitizerShape& Shape, TCaDigitizerShape* Other)
{
    TCaIntersectShapeList* intersects = Shape.GetIntersectShapes();
    for (int i = 0; intersects && i < intersects->GetCount(); ++i)
        if (intersects->GetShape(i) == Other)
            return true;
    return false;
}

} // namespace

void TCaBluePrint::RebuildCompSnapPoints()
{
    FIntersectNodes->Clear();
    std::vector<TCaDigitizerShape*> shapes;
    CollectPlanShapes(shapes);
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        if (!shapes[i]->GetIsCalculated())
            continue;
        TCaSnapLinesList outline;
        OutlineLines(*shapes[i], outline);
        for (std::size_t j = i + 1; j < shapes.size(); ++j)
            if (shapes[j]->GetIsCalculated() && InIntersections(*shapes[i], shapes[j])) {
                TCaSnapLinesList other;
                OutlineLines(*shapes[j], other);
                FIntersectNodes->AddIntersections(&outline, &other, "TCaSnapDrawingfork_Comp");
            }
    }
}

void TCaBluePrint::RebuildNetSnapPoints()
{
    ICaBluePrintAxisLink* link = AxisLink();
    if (!link)
        return;
    TCaSnapLinesList axes;
    link->AddAxisSnapLines(axes);
    FInterAxisNodes->Clear();
    std::vector<TCaDigitizerShape*> shapes;
    CollectPlanShapes(shapes);
    TCaSnapLinesList outline;
    for (TCaDigitizerShape* shape : shapes) {
        OutlineLines(*shape, outline);
        FInterAxisNodes->AddIntersections(&outline, &axes, "TCaSnapDrawingfork_CompNet");
    }
}

void TCaBluePrint::RebuildSnapLines()
{
    if (ICaBluePrintAxisLink* link = AxisLink())
        link->RebuildSnapLines();
    std::vector<TCaDigitizerShape*> shapes;
    CollectPlanShapes(shapes);
    for (TCaDigitizerShape* shape : shapes)
        if (auto* lineArea = dynamic_cast<ICaShapeLineArea*>(shape->GetShapeGraphic()))
            lineArea->BuildSnapLines();
}

void TCaBluePrint::RebuildSnapPoints()
{
    RefreshShapeGraphics();
    RebuildCompSnapPoints();
    RebuildNetSnapPoints();
}
