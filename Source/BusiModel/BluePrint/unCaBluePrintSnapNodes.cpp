// The sheet's snap nodes: where the polygons of its placed shapes cross the
// axes of its axis nets, and where they cross one another. The project's
// floors keep them (the floor list its own for no floor); snapping reads those
// of the current floor between rebuilds; they are rebuilt after shapes change
// and never saved. The snap lines of the link and of line areas are kept by
// them and gathered again through the sheet.
#include "BusiModel/BluePrint/unCaBluePrint.h"

#include "BusiModel/Floors/unCaBaseFloor.h"
#include "BusiModel/Foundation/unCaProjectIntf.h"
#include "BusiModel/Geometry/unCaFloorMultiPolygonIntf.h"
#include "BusiModel/Geometry/unCaMultiPolygon.h"
#include "BusiModel/Geometry/unCaSnapLine.h"
#include "BusiModel/Geometry/unCaShapeLineAreaIntf.h"
#include "BusiModel/Geometry/unCaSnapPoint.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/Shapes/unCaIntersectShapeList.h"

#include <optional>

namespace {

// The outer edges of the shape's floor polygons of the floor number (its own
// polygons for none) as snap lines; false when it has no polygon there.
bool PolygonLines(TCaDigitizerShape& Shape, const std::optional<std::string>& FloorNo,
                  std::unique_ptr<TCaSnapLinesList>& Lines)
{
    ICaFloorMultiPolygonList* floors = Shape.GetFloorPolygons();
    TCaMultiPolygonList* polygons = !floors ? nullptr
                                    : FloorNo ? floors->GetFloorPolygonsOf(*FloorNo)
                                              : floors->GetPolygons();
    if (!polygons || polygons->GetCount() == 0)
        return false;
    polygons->AddSnapLines(Lines);
    return true;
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

TCaSnapPointList* TCaBluePrint::GetSnapPointList()
{
    auto* project = AsIntf<ICaProject>(GetRoot());
    return project ? project->GetCompSnapPoints() : nullptr;
}

TCaSnapPointList* TCaBluePrint::GetSnapLinesList()
{
    auto* project = AsIntf<ICaProject>(GetRoot());
    return project ? project->GetNetSnapPoints() : nullptr;
}

void TCaBluePrint::RebuildCompSnapPoints()
{
    auto* project = AsIntf<ICaProject>(GetRoot());
    TCaBaseFloor* floor = GetFloor();
    TCaSnapPointList* target = project ? project->GetCompSnapPointsOf(floor) : nullptr;
    if (!target)
        return;
    target->Clear();
    if (!floor)
        return;
    const std::optional<std::string> floorNo = floor->GetFloorNo();
    auto* list = dynamic_cast<IList*>(GetOwner());
    for (int k = 0; list && k < list->GetCount(); ++k) {
        auto* sheet = dynamic_cast<TCaBluePrint*>(list->GetItem(k));
        if (!sheet || !sheet->GetMapToFloor()->ContainsFloor(floor))
            continue;
        std::vector<TCaDigitizerShape*> shapes;
        sheet->CollectPlanShapes(shapes);
        for (std::size_t i = 0; i < shapes.size(); ++i) {
            std::unique_ptr<TCaSnapLinesList> outline;
            if (!shapes[i]->GetIsCalculated() || !PolygonLines(*shapes[i], floorNo, outline))
                continue;
            for (std::size_t j = i + 1; j < shapes.size(); ++j) {
                std::unique_ptr<TCaSnapLinesList> other;
                if (shapes[j]->GetIsCalculated() && InIntersections(*shapes[i], shapes[j])
                    && PolygonLines(*shapes[j], floorNo, other))
                    target->AddIntersections(outline.get(), other.get(), "TCaSnapDrawingfork_Comp");
            }
        }
    }
}

void TCaBluePrint::RebuildNetSnapPoints()
{
    ICaBluePrintAxisLink* link = AxisLink();
    auto* project = AsIntf<ICaProject>(GetRoot());
    if (!link || !project)
        return;
    TCaSnapLinesList axes;
    link->AddAxisSnapLines(axes);
    const bool mapped = GetMapToFloor()->GetFloorIDPaths().Count() > 0;
    TCaBaseFloor* floor = mapped ? GetFloor() : nullptr;
    TCaSnapPointList* target = project->GetNetSnapPointsOf(floor);
    if (!target)
        return;
    target->Clear();
    std::optional<std::string> floorNo;
    if (mapped)
        floorNo = floor ? floor->GetFloorNo() : std::string();
    std::vector<TCaDigitizerShape*> shapes;
    CollectPlanShapes(shapes);
    std::unique_ptr<TCaSnapLinesList> outline;
    for (TCaDigitizerShape* shape : shapes)
        if (PolygonLines(*shape, floorNo, outline))
            target->AddIntersections(outline.get(), &axes, "TCaSnapDrawingfork_CompNet");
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
