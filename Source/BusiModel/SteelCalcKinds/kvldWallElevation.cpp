#include "BusiModel/SteelCalcKinds/kvldWallElevation.h"

#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Foundation/unCaUnits.h"
#include "BusiModel/Geometry/unCaPoint.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"

#include <cmath>
#include <string>

namespace kvld {

bool GetWallAxis(TCaComponent& Wall, GLineSeg& Axis)
{
    TCaDigitizerShape* plan = Wall.GetDrawnShape();
    if (!plan || !plan->GetFillUpEnds(Axis.P0, Axis.P1))
        return false;
    if (Axis.P1.X < Axis.P0.X || (Axis.P1.X == Axis.P0.X && Axis.P1.Y < Axis.P0.Y))
        std::swap(Axis.P0, Axis.P1);
    return true;
}

TElevationOutline GetWallElevationOutline(const GLineSeg& Axis, TCaComponent& Component)
{
    TCaDigitizerShape* plan = Component.GetDrawnShape();
    TCaPointList* points = plan ? plan->GetPointList() : nullptr;
    auto* placed = points && points->GetCount() > 0 ? dynamic_cast<TCaPoint*>(points->GetItem(0)) : nullptr;
    const double length = std::hypot(Axis.P1.X - Axis.P0.X, Axis.P1.Y - Axis.P0.Y);
    if (Component.GetCompCategory() != "门窗洞口" || !placed || length <= 0)
        return {};
    double width = Component.GetWinDoorWidth() * 1000;
    if (std::string unit; width <= 0 && Component.GetVariableValue("洞口宽度", width, unit) && !unit.empty())
        width = ConvertUnitValue(unit, "mm", width);
    const double along = ((placed->GetX() - Axis.P0.X) * (Axis.P1.X - Axis.P0.X)
                          + (placed->GetY() - Axis.P0.Y) * (Axis.P1.Y - Axis.P0.Y)) / length;
    const double bottom = Component.GetParamValue("离地高度");
    const double top = Component.GetWinDoorHeight() * 1000;
    const double from = along - width / 2;
    const double to = along + width / 2;
    return {{from, bottom}, {to, bottom}, {to, top}, {from, top}};
}

double ParamInMm(TCaComponent& Component, std::string_view Code)
{
    if (!Component.HasParam(Code))
        return 0;
    const std::string unit = Component.GetParamUnit(Code);
    const double value = Component.GetParamValue(Code);
    return unit.empty() ? value : ConvertUnitValue(unit, "mm", value);
}

double FoundationThickness(TCaComponent& Component)
{
    const std::string kind = Component.GetCompSubClass();
    if (kind.find("垫层") != std::string::npos)
        return ParamInMm(Component, "垫层厚度");
    if (Component.GetCompCategory() == "梁" || kind == "基础梁")
        return ParamInMm(Component, "梁高");
    // Footings, strips and pile caps give their depth as "基础高度", filled
    // foundations as "基础厚度".
    for (const std::string_view code : {"板厚度", "基础高度", "基础厚度", "厚度"})
        if (Component.HasParam(code))
            return ParamInMm(Component, code);
    return 0;
}

} // namespace kvld
