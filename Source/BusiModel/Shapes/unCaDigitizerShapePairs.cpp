// What a plan shape answers about one neighbour or one crossing line: the
// intersecting beams, the own line a line crosses, and whether a neighbour
// cuts it.
#include "BusiModel/Geometry/unCaFloorMultiPolygonIntf.h"
#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "BusiModel/Geometry/unCaMultiPolygon.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "Platform/Core/kvldAsciiCase.h"

#include <algorithm>

namespace {

constexpr double kCrossTolerance = 0.01;

bool NamesLowestFloor(TCaDigitizerShape& Shape)
{
    auto* drawing = dynamic_cast<ICaComponentDrawing*>(Shape.GetPrjComponent());
    return drawing && !drawing->GetLowestFloorText().empty();
}

} // namespace

void TCaDigitizerShape::CollectIntersectingBeams(std::vector<TCaDigitizerShape*>& List)
{
    if (!NamesLowestFloor(*this))
        return;
    for (TCaDigitizerShape* shape : LiveIntersecting())
        if (shape->GetCompCategory() == "梁" && NamesLowestFloor(*shape) &&
            std::find(List.begin(), List.end(), shape) == List.end())
            List.push_back(shape);
}

bool TCaDigitizerShape::FindSegmentAtPoint(const GLineSeg& Line, std::string_view Floor, double& Width,
                                           GLineSeg& Segment)
{
    ICaFloorMultiPolygonList* floors = GetGeometryKind() == 1 ? GetFloorPolygons() : nullptr;
    TArrayGLineSeg lines;
    if (!floors || !floors->GetFloorOffsetSpanLines(Floor, lines))
        return false;
    const bool beam = GetCompCategory() == "梁" || GetCompSubClass() == "基础梁";
    if (!beam || lines.size() < 2) {
        lines.clear();
        const TCaMultiPolygonList* polygons = floors->GetFloorPolygonsOf(Floor);
        for (int i = 0; polygons && i < polygons->GetCount(); ++i)
            if (const auto& outer = polygons->GetPolygon(i)->GetOuterLoop(); outer.Count() > 0)
                lines.push_back({outer[0].ToGPointF(), outer[outer.Count() - 1].ToGPointF()});
    }
    for (const GLineSeg& line : lines) {
        GPointF cross;
        if (GetSegmentsCrossPoint(Line, line, cross, kCrossTolerance)) {
            Width = GetLineWidth();
            Segment = line;
            return true;
        }
    }
    return false;
}

bool TCaDigitizerShape::CalcDeductionWith(TCaDigitizerShape* Other)
{
    auto* drawing = dynamic_cast<ICaComponentDrawing*>(GetPrjComponent());
    return drawing && Other && drawing->CalcDeductionWith(this, Other);
}
