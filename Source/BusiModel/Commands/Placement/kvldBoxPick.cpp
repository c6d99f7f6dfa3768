#include "BusiModel/Commands/Placement/kvldBoxPick.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/Geometry/unCaPoint.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/Shapes/unCaShapeList.h"

#include <algorithm>
#include <cmath>

kvld::TPickBox kvld::TPickBox::Of(const GPointF& A, const GPointF& B)
{
    return {std::min(A.X, B.X), std::min(A.Y, B.Y), std::max(A.X, B.X), std::max(A.Y, B.Y)};
}

bool kvld::TPickBox::Contains(const GPointF& Point) const
{
    return Point.X >= Left && Point.X <= Right && Point.Y >= Top && Point.Y <= Bottom;
}

std::vector<TCaDigitizerShape*> kvld::PlacedShapesOf(TCaImageMediator& Mediator, std::string_view Category,
                                                     bool VisibleOnly)
{
    std::vector<TCaDigitizerShape*> shapes;
    TCaBluePrint* sheet = Mediator.GetBluePrint();
    TCaShapeList* list = sheet ? sheet->GetShapeList() : nullptr;
    for (int i = 0; list && i < list->GetCount(); ++i) {
        auto* shape = dynamic_cast<TCaDigitizerShape*>(list->GetItem(i));
        if (!shape || (VisibleOnly && !shape->GetVisible()))
            continue;
        if (TCaComponentSet* definition = Mediator.GetComponentSetOfShape(shape);
            definition && definition->GetCompCategory() == Category)
            shapes.push_back(shape);
    }
    return shapes;
}

std::vector<GPointF> kvld::VerticesOf(TCaDigitizerShape& Shape)
{
    std::vector<GPointF> vertices;
    TCaPointList* list = Shape.GetPointList();
    for (int i = 0; list && i < list->GetCount(); ++i)
        vertices.push_back(list->GetPoint(i)->GetGPointF());
    return vertices;
}

void kvld::AddDistinctPoint(std::vector<GPointF>& Points, const GPointF& Point, double Tolerance)
{
    const bool known = std::ranges::any_of(Points, [&](const GPointF& Other) {
        return std::fabs(Other.X - Point.X) < Tolerance && std::fabs(Other.Y - Point.Y) < Tolerance;
    });
    if (!known)
        Points.push_back(Point);
}
