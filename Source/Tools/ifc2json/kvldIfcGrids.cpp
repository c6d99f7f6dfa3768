/*
 * Turns one IFC grid into the JSON of its axes, with their tags and the extent they cover.
 * IfcGridJson runs the U and then the V axes through one TGridReader, whose Curve method reduces
 * an axis curve to a polyline or a circle and calls itself for curves built on other curves.
 * Points reach the output through World, which moves them to world coordinates and widens the
 * extent as it goes. The extent is therefore complete only after both lists are read. A null JSON
 * value stands for a curve or grid that could not be read.
 */
#include "kvldIfcGrids.h"

#include "kvldIfcText.h"

#include <ifcpp/IFC4/include/IfcAxis2Placement2D.h>
#include <ifcpp/IFC4/include/IfcAxis2Placement3D.h>
#include <ifcpp/IFC4/include/IfcBoolean.h>
#include <ifcpp/IFC4/include/IfcCartesianPoint.h>
#include <ifcpp/IFC4/include/IfcCartesianPointList2D.h>
#include <ifcpp/IFC4/include/IfcCartesianPointList3D.h>
#include <ifcpp/IFC4/include/IfcCircle.h>
#include <ifcpp/IFC4/include/IfcCompositeCurve.h>
#include <ifcpp/IFC4/include/IfcCompositeCurveSegment.h>
#include <ifcpp/IFC4/include/IfcDirection.h>
#include <ifcpp/IFC4/include/IfcGrid.h>
#include <ifcpp/IFC4/include/IfcGridAxis.h>
#include <ifcpp/IFC4/include/IfcGridTypeEnum.h>
#include <ifcpp/IFC4/include/IfcIndexedPolyCurve.h>
#include <ifcpp/IFC4/include/IfcLabel.h>
#include <ifcpp/IFC4/include/IfcLengthMeasure.h>
#include <ifcpp/IFC4/include/IfcLine.h>
#include <ifcpp/IFC4/include/IfcPositiveLengthMeasure.h>
#include <ifcpp/IFC4/include/IfcPolyline.h>
#include <ifcpp/IFC4/include/IfcReal.h>
#include <ifcpp/IFC4/include/IfcTrimmedCurve.h>
#include <ifcpp/IFC4/include/IfcVector.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace kvld {
namespace {

// Levels 0 to 8 are read; a curve nested deeper gives null.
constexpr int kMaxCurveDepth = 8;

// Coordinates that are absent stay 0, so a two-dimensional point lies at height 0.
TIfcPoint PointOf(const IfcCartesianPoint& Point)
{
    TIfcPoint p{0, 0, 0};
    for (std::size_t i = 0; i < 3 && i < Point.m_Coordinates.size(); ++i)
        if (Point.m_Coordinates[i])
            p[i] = Point.m_Coordinates[i]->m_value;
    return p;
}

// Keeps three decimals: 1234.56789 becomes 1234.568. Composite relies on this when it compares the
// ends of neighbouring segments for equality.
double Millimetres(double Value)
{
    return std::round(Value * 1000) / 1000;
}

nlohmann::json XY(const TIfcPoint& World)
{
    return {{"x", Millimetres(World[0])}, {"y", Millimetres(World[1])}};
}

// Serves a single grid, since the extent gathers over its calls. It keeps a reference to ToWorld,
// which must outlive it.
class TGridReader {
public:
    TGridReader(const TIfcToWorld& ToWorld, double LengthToMillimetre) : FToWorld(ToWorld), FScale(LengthToMillimetre) {}

    // The axis object, or null when its curve is of no kind read here.
    nlohmann::json Axis(const IfcGridAxis& Axis)
    {
        nlohmann::json json = Curve(Axis.m_AxisCurve.get());
        // Must come before the tag: writing a key into a null value would turn it into an object,
        // and the axis would pass as read.
        if (json.is_null())
            return json;
        json["AxisTag"] = Axis.m_AxisTag ? IfcUtf8(Axis.m_AxisTag->m_value) : std::string();
        return json;
    }

    // To be called after the last axis, and only when one was read; with no point seen, the bounds
    // still hold their start values.
    nlohmann::json Extent(nlohmann::json Grid) const
    {
        Grid["MinX"] = Millimetres(FMin[0]);
        Grid["MinY"] = Millimetres(FMin[1]);
        Grid["MaxX"] = Millimetres(FMax[0]);
        Grid["MaxY"] = Millimetres(FMax[1]);
        return Grid;
    }

private:
    TIfcPoint World(const TIfcPoint& Local)
    {
        const TIfcPoint w = FToWorld(Local);
        for (int i = 0; i < 2; ++i) {
            FMin[i] = std::min(FMin[i], w[i]);
            FMax[i] = std::max(FMax[i], w[i]);
        }
        return w;
    }

    nlohmann::json Line(const TIfcPoint& From, const TIfcPoint& To)
    {
        return {{"Polyline", nlohmann::json::array({XY(World(From)), XY(World(To))})}};
    }

    nlohmann::json Circle(const TIfcPoint& Centre, double Radius)
    {
        World({Centre[0] - Radius, Centre[1] - Radius, Centre[2]});
        World({Centre[0] + Radius, Centre[1] + Radius, Centre[2]});
        // The centre goes through World, but a radius is a length and not a point, so it is scaled
        // on its own: 5 with a scale of 1000 becomes 5000.
        return {{"Radius", Millimetres(Radius * FScale)}, {"Position", XY(World(Centre))}};
    }

    // The points of an indexed curve in list order: the reader keeps no
    // segment list of such a curve, so a straight axis is all it can be.
    nlohmann::json Indexed(const IfcIndexedPolyCurve& Curve)
    {
        auto points = nlohmann::json::array();
        const auto read = [&](const auto& Coordinates) {
            for (const auto& coordinate : Coordinates) {
                TIfcPoint p{0, 0, 0};
                for (std::size_t i = 0; i < 3 && i < coordinate.size(); ++i)
                    if (coordinate[i])
                        p[i] = coordinate[i]->m_value;
                points.push_back(XY(World(p)));
            }
        };
        if (const auto* plane = dynamic_cast<const IfcCartesianPointList2D*>(Curve.m_Points.get()))
            read(plane->m_CoordList);
        else if (const auto* space = dynamic_cast<const IfcCartesianPointList3D*>(Curve.m_Points.get()))
            read(space->m_CoordList);
        return points.size() >= 2 ? nlohmann::json{{"Polyline", points}} : nlohmann::json();
    }

    // A composite of one segment is that segment's curve; of several straight
    // ones, their points joined in order.
    nlohmann::json Composite(const IfcCompositeCurve& Curve, int Depth)
    {
        if (Curve.m_Segments.size() == 1 && Curve.m_Segments[0])
            return this->Curve(Curve.m_Segments[0]->m_ParentCurve.get(), Depth + 1);
        auto points = nlohmann::json::array();
        for (const auto& segment : Curve.m_Segments) {
            const nlohmann::json part = segment ? this->Curve(segment->m_ParentCurve.get(), Depth + 1) : nlohmann::json();
            // A circle or an unreadable segment has no "Polyline" and makes the whole composite
            // null, rather than leaving a gap in the axis.
            if (!part.contains("Polyline"))
                return nullptr;
            auto line = part.at("Polyline");
            // A segment of opposite sense runs against the composite, so its points are turned
            // before joining; otherwise the line would jump to its far end and back.
            if (segment->m_SameSense && !segment->m_SameSense->m_value)
                std::reverse(line.begin(), line.end());
            // Neighbouring segments share an end, which is kept once: (0,0)-(5,0) and (5,0)-(5,3)
            // give three points.
            for (auto& point : line)
                if (points.empty() || points.back() != point)
                    points.push_back(std::move(point));
        }
        return points.size() >= 2 ? nlohmann::json{{"Polyline", points}} : nlohmann::json();
    }

    // Depth bounds the walk through curves built on curves, which a file can make cyclic.
    nlohmann::json Curve(const IfcCurve* Curve, int Depth = 0)
    {
        // A null Curve needs no test of its own: it fails the casts below and reaches the null at
        // the end.
        if (Depth > kMaxCurveDepth)
            return nullptr;
        if (const auto* indexed = dynamic_cast<const IfcIndexedPolyCurve*>(Curve))
            return Indexed(*indexed);
        if (const auto* composite = dynamic_cast<const IfcCompositeCurve*>(Curve))
            return Composite(*composite, Depth);
        if (const auto* polyline = dynamic_cast<const IfcPolyline*>(Curve)) {
            auto points = nlohmann::json::array();
            for (const auto& point : polyline->m_Points)
                if (point)
                    points.push_back(XY(World(PointOf(*point))));
            return points.size() >= 2 ? nlohmann::json{{"Polyline", points}} : nlohmann::json();
        }
        if (const auto* line = dynamic_cast<const IfcLine*>(Curve)) {
            if (!line->m_Pnt || !line->m_Dir || !line->m_Dir->m_Orientation)
                return nullptr;
            const TIfcPoint from = PointOf(*line->m_Pnt);
            const auto& ratios = line->m_Dir->m_Orientation->m_DirectionRatios;
            // An IFC line has no end, so its vector supplies one: from (0,0) along (1,0) with
            // magnitude 6000 it ends at (6000,0). Without a magnitude the factor is 1.
            const double magnitude = line->m_Dir->m_Magnitude ? line->m_Dir->m_Magnitude->m_value : 1.0;
            TIfcPoint to = from;
            for (std::size_t i = 0; i < 3 && i < ratios.size(); ++i)
                if (ratios[i])
                    to[i] += ratios[i]->m_value * magnitude;
            return Line(from, to);
        }
        if (const auto* trimmed = dynamic_cast<const IfcTrimmedCurve*>(Curve)) {
            const auto point = [](const std::vector<shared_ptr<IfcTrimmingSelect>>& Trim) -> const IfcCartesianPoint* {
                for (const auto& each : Trim)
                    if (const auto* p = dynamic_cast<const IfcCartesianPoint*>(each.get()))
                        return p;
                return nullptr;
            };
            const auto* from = point(trimmed->m_Trim1);
            const auto* to = point(trimmed->m_Trim2);
            if (dynamic_cast<const IfcLine*>(trimmed->m_BasisCurve.get()) && from && to)
                return Line(PointOf(*from), PointOf(*to));
            // Trims by parameter, and trims of curves other than lines, are left out: the basis
            // curve is read as it stands, so an arc comes out as its circle.
            return this->Curve(trimmed->m_BasisCurve.get(), Depth + 1);
        }
        if (const auto* circle = dynamic_cast<const IfcCircle*>(Curve)) {
            // The position may be a 2D or a 3D placement, and both derive from IfcPlacement. Its
            // location is enough, as turning a circle about its centre in the plane does not
            // change it.
            const auto* placement = dynamic_cast<const IfcPlacement*>(circle->m_Position.get());
            if (!circle->m_Radius || !placement || !placement->m_Location)
                return nullptr;
            return this->Circle(PointOf(*placement->m_Location), circle->m_Radius->m_value);
        }
        return nullptr;
    }

    const TIfcToWorld& FToWorld;
    double FScale;
    // The bounds start the wrong way round so that the first point replaces both. FMax needs
    // lowest(), because min() is the smallest positive double and would hide negative coordinates.
    // The third entries stay 0.
    TIfcPoint FMin{std::numeric_limits<double>::max(), std::numeric_limits<double>::max(), 0};
    TIfcPoint FMax{std::numeric_limits<double>::lowest(), std::numeric_limits<double>::lowest(), 0};
};

} // namespace

nlohmann::json IfcGridJson(const IfcGrid& Grid, const TIfcToWorld& ToWorld, double LengthToMillimetre)
{
    TGridReader reader(ToWorld, LengthToMillimetre);
    nlohmann::json grid = nlohmann::json::object();
    if (Grid.m_PredefinedType) {
        if (Grid.m_PredefinedType->m_enum == IfcGridTypeEnum::ENUM_RECTANGULAR)
            grid["GridType"] = "Rectangular";
        else if (Grid.m_PredefinedType->m_enum == IfcGridTypeEnum::ENUM_RADIAL)
            grid["GridType"] = "Radial";
    }
    if (Grid.m_Name)
        grid["Name"] = IfcUtf8(Grid.m_Name->m_value);
    bool any = false;
    const auto axes = [&](const std::vector<shared_ptr<IfcGridAxis>>& Axes) {
        auto list = nlohmann::json::array();
        for (const auto& axis : Axes)
            if (axis)
                if (nlohmann::json json = reader.Axis(*axis); !json.is_null())
                    list.push_back(std::move(json));
        any = any || !list.empty();
        return list;
    };
    grid["UAxes"] = axes(Grid.m_UAxes);
    grid["VAxes"] = axes(Grid.m_VAxes);
    // Both axes calls have to run first, since they set any and fill the reader's bounds. A grid
    // with readable axes in one direction alone is still written, with an empty list for the
    // other.
    return any ? reader.Extent(std::move(grid)) : nlohmann::json();
}

} // namespace kvld
