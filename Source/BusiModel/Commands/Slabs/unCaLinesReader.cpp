/*
 * Flattens plan shapes into separate line segments. ReadSegments filters the shapes and passes
 * those that qualify to ReadShapeSegments, which appends to Segments; neither clears the list, so
 * several calls can gather into one.
 */
#include "BusiModel/Commands/Slabs/unCaLinesReader.h"

#include "BusiModel/Commands/PlanView/kvldImageMediatorShapes.h"
#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/Geometry/unCaPoint.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "Platform/Core/kvldAsciiCase.h"

void TCaLinesReader::ReadShapeSegments(TCaDigitizerShape& Shape, TGCompLineSegList& Segments) const
{
    TCaPointList* points = Shape.GetPointList();
    const int count = points ? points->GetCount() : 0;
    // Four points give three segments; a missing point list counts as zero points and gives none.
    for (int i = 0; i + 1 < count; ++i) {
        const GPointF a = points->GetPoint(i)->GetGPointF();
        const GPointF b = points->GetPoint(i + 1)->GetGPointF();
        Segments.push_back({a.X, a.Y, b.X, b.Y, Shape.GetID()});
    }
}

void TCaLinesReader::ReadSegments(const std::vector<TCaDigitizerShape*>& Shapes, TGCompLineSegList& Segments,
                                  std::string_view Word) const
{
    for (TCaDigitizerShape* shape : Shapes) {
        if (!shape || !shape->GetPointList() || shape->GetPointList()->GetCount() < 1)
            continue;
        TCaBluePrintComponent* component = kvld::ComponentOf(shape);
        if (!component || !kvld::SameText(component->GetCompCategory(), Word))
            continue;
        // A component without a definition still passes; only a definition that is present and not
        // visible drops the shape.
        TCaComponentSet* definition = component->GetComponentSetObj();
        if (definition && !definition->GetVisible())
            continue;
        ReadShapeSegments(*shape, Segments);
    }
}
