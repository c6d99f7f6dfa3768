#include "BusiModel/SteelCalcKinds/kvldRaftBearingSupports.h"

#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Foundation/unCaRoundToDigit.h"
#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "BusiModel/LineArea/unCaShapeSteelLine.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/Steel/unCaBoardSteelComponent.h"
#include "BusiModel/SteelCalcKinds/unCaRaftBoardCompBearingSteel.h"

#include <optional>
#include <string>
#include <vector>

namespace kvld {

namespace {

constexpr double kInsideTolerance = 0.1;

TCaBoardSteelComponent* OwnerOf(const TCaRaftBoardCompBearingSteel& Steel)
{
    return dynamic_cast<TCaBoardSteelComponent*>(Steel.GetComponent());
}

bool Inside(const TArrayGPointF& Outline, const GPointF& Point)
{
    return PointInPolygon(Outline.data(), static_cast<int>(Outline.size()), Point, kInsideTolerance) != 2;
}

double VariableOf(TCaComponent& Component, std::string_view Name)
{
    double value = 0;
    std::string unit;
    return Component.GetVariableValue(Name, value, unit) ? value : 0;
}

} // namespace

std::optional<double> OverlapOverOutline(const TArrayGPointF& Outline, const GPointF& P1, const GPointF& P2,
                                         double CrossingWidth)
{
    if (Outline.empty())
        return std::nullopt;
    const GLineSeg bar{P1, P2};
    int crossed = 0;
    GPointF crossing;
    for (std::size_t i = 0; i < Outline.size(); ++i) {
        const GLineSeg edge{Outline[i], Outline[(i + 1) % Outline.size()]};
        GPointF at;
        if (!GetSegmentsCrossPoint(bar, edge, at))
            continue;
        if (++crossed == 2)
            return CrossingWidth;
        crossing = at;
    }
    if (crossed == 1)
        return RoundToDigit(GetPointDistance(Inside(Outline, P1) ? P1 : P2, crossing), -2);
    if (Inside(Outline, P1) && Inside(Outline, P2))
        return RoundToDigit(GetPointDistance(P1, P2), -2);
    return std::nullopt;
}

double RaftSupportWidth(const TCaRaftBoardCompBearingSteel& Steel)
{
    const TCaBoardSteelComponent* owner = OwnerOf(Steel);
    if (!owner)
        return 0;
    for (const TBoardRelaCompRecord& record : owner->GetRelaCompInfoList())
        if (record.FWidth > 0 && !record.FComponentPath.empty())
            return record.FWidth;
    return 0;
}

double RaftOverlapLength(const TCaRaftBoardCompBearingSteel& Steel)
{
    TCaBoardSteelComponent* owner = OwnerOf(Steel);
    if (!owner || !dynamic_cast<TCaShapeSteelLine*>(owner->GetDrawnShape()))
        return 0;
    TArrayGPointF points;
    if (!owner->GetSteelPoints(points))
        return 0;
    std::vector<TCaComponent*> supports;
    Steel.CollectSupportComponents(supports);
    for (TCaComponent* support : supports) {
        TArrayGPointF outline;
        if (!support->GetSectionOutline(outline))
            continue;
        const double width = VariableOf(*support, "梁宽") - VariableOf(*support, "保护层");
        if (const std::optional<double> overlap = OverlapOverOutline(outline, points[0], points[1], width))
            return *overlap;
    }
    return 0;
}

} // namespace kvld
