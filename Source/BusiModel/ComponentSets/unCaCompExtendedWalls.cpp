// The wall measures of the per-kind extension: what the beams and pillars
// that cross a wall take off its clear height and net length, the length of
// its axis inside a pillar, and where an opening sits in the wall's elevation.
#include "BusiModel/ComponentSets/unCaCompExtended.h"

#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Foundation/unCaUnits.h"
#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "BusiModel/Geometry/unCaMultiPolygon.h"
#include "BusiModel/Geometry/unCaPoint.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/Params/unCaParameterizeShapeParamList.h"
#include "BusiModel/Params/unCaSectionShape.h"
#include "BusiModel/Params/unCaSectionShapeList.h"
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "Platform/Core/kvldNumText.h"

#include <optional>

namespace {

TCaComponent* AsComponent(TObject* Object) { return dynamic_cast<TCaComponent*>(Object); }

// A variable of the component in mm; nothing when it does not resolve.
std::optional<double> VariableInMillimetres(TCaComponent& Component, std::string_view Name)
{
    double value = 0;
    std::string unit;
    if (!Component.GetVariableValue(Name, value, unit))
        return std::nullopt;
    // A value without a unit is taken to be in millimetres already; one with a unit is converted.
    return unit.empty() ? value : ConvertUnitValue(unit, "mm", value);
}

TCaSectionShapeList* SectionsOf(TCaComponent& Component)
{
    auto* blueprint = dynamic_cast<TCaBluePrintComponent*>(Component.GetBluePrintComponentObj());
    return blueprint ? blueprint->GetSectionShapeList() : nullptr;
}

// Lets the two wall measures return the full value at once when there is no section to look for
// crossings with.
bool HasSections(TCaComponent& Component)
{
    TCaSectionShapeList* sections = SectionsOf(Component);
    return sections && sections->GetCount() > 0;
}

// The ends of the axis (mid loop) of a wall's first drawn shape; false without one.
bool AxisEnds(TCaComponent& Wall, GPointF& First, GPointF& Last)
{
    auto* shape = dynamic_cast<TCaDigitizerShape*>(kvld::FirstSectionPlanShape(Wall));
    TCaMultiPolygonList* polygons = shape ? shape->GetMultiPolygonList() : nullptr;
    unCaMultiPolygon::TPoint2D* first = polygons ? polygons->GetFirstMidPoint() : nullptr;
    unCaMultiPolygon::TPoint2D* last = polygons ? polygons->GetLastMidPoint() : nullptr;
    // Both ends are needed, and First and Last are written only after this test, so a false result
    // leaves the caller's points as they were.
    if (!first || !last)
        return false;
    First = first->ToGPointF();
    Last = last->ToGPointF();
    return true;
}

} // namespace

// Asks every section of the wall's blueprint what it intersects, then turns each blueprint
// component met into a record of category, sub-class and the component on the wall's own floor.
// Objects of other classes are dropped. The list is empty when the wall has no blueprint.
std::vector<kvld::TCrossingComponent> kvld::CollectWallCrossings(TCaComponent& Wall)
{
    std::vector<TCrossingComponent> crossings;
    TCaSectionShapeList* sections = SectionsOf(Wall);
    if (!sections)
        return crossings;
    std::vector<TObject*> met;
    for (int i = 0; i < sections->GetCount(); ++i)
        sections->Items(i)->CollectIntersectingComponents(met);
    // Intersections are found between blueprints, while heights and shapes are read from a floor's
    // component, so the wall's floor number picks the matching one. Both measuring functions below
    // test that component for null before using it.
    const std::string floorNo = Wall.GetFloorNo();
    for (TObject* object : met)
        if (auto* blueprint = dynamic_cast<TCaBluePrintComponent*>(object))
            crossings.push_back({blueprint->GetCompCategory(), blueprint->GetCompSubClass(),
                                 blueprint->FindFloorComponentByNo(floorNo)});
    return crossings;
}

// Takes off the highest beam only, not the sum. A height of 3000 crossed by a 连梁 of 500 and a 暗梁
// of 400 gives 3000 - 500 = 2500 with Reduced true.
double kvld::WallHeightBelowBeams(double Height, const std::vector<TCrossingComponent>& Crossings, bool& Reduced)
{
    Reduced = false;
    double highest = 0;
    for (const TCrossingComponent& crossing : Crossings) {
        if ((crossing.FSubClass != "连梁" && crossing.FSubClass != "暗梁") || !crossing.FFloorComponent)
            continue;
        // A 梁高 that does not resolve counts as 0, and since the comparison below is strict it
        // neither lowers the wall nor sets Reduced.
        const double height = VariableInMillimetres(*crossing.FFloorComponent, "梁高").value_or(0);
        if (height > highest) {
            highest = height;
            Reduced = true;
        }
    }
    return Height - highest;
}

// Here the deductions add up, unlike the beam heights. A length of 5000 with a 暗柱 covering 400 at
// one end and a 端柱 gives 4600 and a count of 2. PillarCount is only added to, so the caller must
// set it to 0 first.
double kvld::WallLengthOutsideHiddenPillars(TCaComponent& Wall, double Length,
                                            const std::vector<TCrossingComponent>& Crossings, int& PillarCount)
{
    for (const TCrossingComponent& crossing : Crossings) {
        if (crossing.FSubClass == "暗柱") {
            // PillarCount is passed on because the callee decides about it: a hidden pillar is
            // counted only if an end of the wall's axis lies in it.
            if (crossing.FFloorComponent)
                Length -= TCaCompExtended::GetAxisLengthInside(&Wall, crossing.FFloorComponent, PillarCount);
        } else if (crossing.FCategory == "柱" || crossing.FSubClass == "端柱") {
            // These pillars are counted without shortening the length and without needing a
            // component on the floor.
            ++PillarCount;
        }
    }
    return Length;
}

double TCaCompExtended::GetWallHeightBelowBeams(TObject* Wall, bool& Reduced)
{
    Reduced = false;
    TCaComponent* wall = AsComponent(Wall);
    const std::optional<double> height = wall ? VariableInMillimetres(*wall, "墙净高") : std::nullopt;
    // A null wall, an object of another class and an unresolved 墙净高 all end here with 0 and
    // Reduced false.
    if (!height)
        return 0;
    if (!HasSections(*wall))
        return *height;
    return kvld::WallHeightBelowBeams(*height, kvld::CollectWallCrossings(*wall), Reduced);
}

double TCaCompExtended::GetWallLengthOutsideHiddenPillars(TObject* Wall, int& PillarCount)
{
    // Reset before any return, since the helper that walks the crossings only adds to it.
    PillarCount = 0;
    TCaComponent* wall = AsComponent(Wall);
    const std::optional<double> length = wall ? VariableInMillimetres(*wall, "墙净长") : std::nullopt;
    if (!length)
        return 0;
    if (!HasSections(*wall))
        return *length;
    return kvld::WallLengthOutsideHiddenPillars(*wall, *length, kvld::CollectWallCrossings(*wall), PillarCount);
}

// Cuts the wall's axis with each edge of the pillar's outer loop and then tells three cases apart:
// the axis starts in the pillar, ends in it, or passes through. Count goes up only in the first
// two. Only the first section and the first polygon of the pillar are used.
double TCaCompExtended::GetAxisLengthInside(TObject* Wall, TObject* Pillar, int& Count)
{
    TCaComponent* wall = AsComponent(Wall);
    TCaComponent* pillar = AsComponent(Pillar);
    GPointF a;
    GPointF b;
    if (!wall || !pillar || !AxisEnds(*wall, a, b))
        return 0;
    auto* shape = dynamic_cast<TCaDigitizerShape*>(kvld::FirstSectionPlanShape(*pillar));
    TCaMultiPolygonList* polygons = shape ? shape->GetMultiPolygonList() : nullptr;
    TCaMultiPolygon* outline = polygons ? polygons->GetPolygon(0) : nullptr;
    if (!outline)
        return 0;
    const unCaMultiPolygon::TBoLoop& loop = outline->GetOuterLoop();
    std::vector<GPointF> crossings;
    for (int i = 0; i < loop.Count(); ++i) {
        // The modulo closes the loop: with 4 points, the edge at i = 3 runs from point 3 back to
        // point 0.
        const GLineSeg edge{loop[i].ToGPointF(), loop[(i + 1) % loop.Count()].ToGPointF()};
        if (GPointF point; GetSegmentsIntersection(GLineSeg{a, b}, edge, point))
            crossings.push_back(point);
    }
    // The cases below read crossings.front(), so the list must not be empty from here on.
    if (crossings.empty())
        return 0;
    // For an axis from (0,0) to (5000,0) and a pillar spanning X from -200 to 400, the start is
    // inside and the edge is met at (400,0), so the length is 400. The shape cannot be null here,
    // because the outline was reached through it.
    if (shape->ContainsPoint(a.X, a.Y)) {
        ++Count;
        return GetPointDistance(a, crossings.front());
    }
    if (shape->ContainsPoint(b.X, b.Y)) {
        ++Count;
        return GetPointDistance(b, crossings.front());
    }
    // With both ends outside, exactly two crossings bound the covered part: points at X 1000 and
    // 1600 give 600. Any other number of crossings gives 0.
    return crossings.size() == 2 ? GetPointDistance(crossings[0], crossings[1]) : 0;
}

// Builds the opening's rectangle in the wall's elevation, with X measured from the wall's left
// end. The result is 1 on every path and Points is written only at the end, so the return value
// does not tell whether an outline was made.
int TCaCompExtended::GetOpeningElevationOutline(TObject* Wall, TObject* Opening, std::vector<GPointF>& Points)
{
    TCaComponent* wall = AsComponent(Wall);
    TCaComponent* opening = AsComponent(Opening);
    if (!wall || !opening || !opening->GetParameterizeShape() || opening->GetCompSubClass() == "压顶")
        return 1;
    const double bottom = kvld::StrToFloatDef(opening->GetParamText("离地高度"), 0);
    // The opening's own height is added to its height above the floor: 顶标高 2400, 底标高 900 and 离地高度
    // 900 give 1500 + 900 = 2400. A text that is not a number counts as 0.
    const double top =
        kvld::StrToFloatDef(opening->GetParamText("顶标高"), 0) - kvld::StrToFloatDef(opening->GetParamText("底标高"), 0) + bottom;
    const auto* list = dynamic_cast<const TCaListParameterizeShape*>(opening->GetParameterizeShape());
    const TCaParameterizeShapeParamList* shapeParams = list ? list->GetShapeParamList() : nullptr;
    const double width = shapeParams ? shapeParams->GetParamFloatByCode("宽") : 0;
    auto* openingShape = dynamic_cast<TCaDigitizerShape*>(kvld::FirstSectionPlanShape(*opening));
    TCaPointList* openingPoints = openingShape ? openingShape->GetPointList() : nullptr;
    const TCaPoint* anchor = openingPoints ? openingPoints->GetFirst() : nullptr;
    GPointF first;
    GPointF last;
    if (!anchor || !AxisEnds(*wall, first, last))
        return 1;
    // Left is the end with the smaller X, or the smaller Y when both X are equal, so X does not
    // depend on the direction the wall was drawn in. Ends (5000,0) and (0,0) give (0,0) either
    // way.
    const bool firstIsLeft = first.X < last.X || (first.X == last.X && first.Y <= last.Y);
    const GPointF left = firstIsLeft ? first : last;
    const double x = GetPointDistance(left, GPointF{anchor->GetX(), anchor->GetY()});
    // The first plan point is taken as the middle of the opening: x 2000 and width 900 span 1550
    // to 2450. The corners run top left, bottom left, bottom right, top right.
    Points = {{x - width / 2, top}, {x - width / 2, bottom}, {x + width / 2, bottom}, {x + width / 2, top}};
    return 1;
}
