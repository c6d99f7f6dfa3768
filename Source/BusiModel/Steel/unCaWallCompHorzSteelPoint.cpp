/*
 * Describes one end of a horizontal wall bar or wall-beam bar: which components meet there, what
 * kind of end they form, and where and how wide the support is. The components are kept as ID
 * paths and looked up from the root at each query, so the point must hang in a tree to get
 * answers. Analyse derives the column kind and end kind that GetEndKind, GetAnchorPoint and the
 * base GetSupportWidth read, so it runs before them unless Assign brought the kinds along. The
 * beam class reuses these steps with its own lines, filters and rankings.
 */
#include "BusiModel/Steel/unCaWallCompHorzSteelPoint.h"

#include "BusiModel/BluePrint/unCaBluePrintComponentIntf.h"
#include "BusiModel/Components/unCaBaseComponent.h"
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Foundation/unCaBaseItemFactory.h"
#include "BusiModel/Foundation/unCaRoundToDigit.h"
#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "BusiModel/Geometry/unCaMultiPolygon.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Rules/UnCaElevationCalc.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/Steel/unCaBaseCompSteel.h"
#include "BusiModel/Steel/unCaSteelComponentIntf.h"
#include "BusiModel/Steel/unCaWallCompSteel.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldErrors.h"
#include "Platform/Core/kvldNumText.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <iterator>

KVLD_DEFINE_CLASS(TCaWallCompHorzSteelPoint, TCaBaseItem, kvld::NewModelObject<TCaWallCompHorzSteelPoint>, {})
KVLD_DEFINE_CLASS(TCaGirderCompSteelPoint, TCaWallCompHorzSteelPoint, kvld::NewModelObject<TCaGirderCompSteelPoint>, {})

namespace {

constexpr double kLineTolerance = 1e-6;

bool IsOneOf(std::string_view Value, std::initializer_list<std::string_view> Words)
{
    return std::find(Words.begin(), Words.end(), Value) != Words.end();
}

std::string SubClassOf(TCaBaseComponent* Component) { return Component->GetCompSubClass(); }

// The component's placed shape on a drawing; nullptr when it has none.
TCaDigitizerShape* ShapeOf(TCaBaseComponent* Component)
{
    // A component that does not offer the drawing interface, or whose shape is of another class,
    // counts as having no shape.
    auto* drawn = dynamic_cast<ICaBluePrintComponent*>(Component);
    return drawn ? dynamic_cast<TCaDigitizerShape*>(drawn->GetAddedDigitizerShape()) : nullptr;
}

// The parameters that hold the code: the drawn component's own, else those
// of its instance on the floor (its first instance when the floor has none);
// nullptr when neither holds it.
TCaCompParamList* ParamsWith(TCaBaseComponent* Component, std::string_view Code, std::string_view FloorNo)
{
    TCaCompParamList* params = Component->GetParamList();
    if (params && params->FindParamByCode(Code))
        return params;
    auto* drawn = dynamic_cast<ICaBluePrintComponent*>(Component);
    if (!drawn)
        return nullptr;
    auto* instance = dynamic_cast<TCaComponent*>(drawn->GetFloorComponent(FloorNo));
    if (!instance && drawn->GetFloorComponentCount() > 0)
        instance = drawn->GetFloorComponent(0);
    params = instance ? instance->GetParamList() : nullptr;
    return params && params->FindParamByCode(Code) ? params : nullptr;
}

// The parameter as a number; false when no parameters hold it.
bool ParamNumber(TCaBaseComponent* Component, std::string_view Code, std::string_view FloorNo, double& Value)
{
    // Value stays untouched when nothing holds the code, so callers preset it.
    TCaCompParamList* params = ParamsWith(Component, Code, FloorNo);
    if (params)
        Value = params->GetParamFloatByCode(Code);
    return params != nullptr;
}

double LineWidthOf(TCaBaseComponent* Component)
{
    auto* drawn = dynamic_cast<ICaBluePrintComponent*>(Component);
    return drawn ? drawn->GetLineWidth() : 0;
}

// The crossings of the infinite line with the edges of the closed polygon, in
// edge order.
std::vector<GPointF> LineCrossings(const GLineSeg& Line, const std::vector<GPointF>& Polygon)
{
    std::vector<GPointF> crossings;
    const GLineEquation equation = GetLineEquation(Line.P0, Line.P1);
    const std::size_t count = Polygon.size();
    // The modulo closes the polygon with an edge from the last point back to the first. Fewer than
    // two points have no edge and give no crossing.
    for (std::size_t i = 0; count > 1 && i < count; ++i) {
        GPointF crossing;
        if (GetLineSegmentIntersection(equation, {Polygon[i], Polygon[(i + 1) % count]}, crossing))
            crossings.push_back(crossing);
    }
    return crossings;
}

// The floor number of the component the point's owner belongs to; empty when
// none is found (the shape's default polygons then answer).
std::string OwnerFloorNo(TObject* Owner)
{
    // Climbs the owner chain until a bar or a component answers. An owner that is not a
    // TCaBaseItem ends the climb, and a component without a floor gives an empty text.
    for (TObject* current = Owner; current;) {
        if (auto* bar = dynamic_cast<TCaBaseCompSteel*>(current))
            return bar->GetFloorNumStr();
        if (auto* component = dynamic_cast<TCaComponent*>(current))
            return component->GetFloor() ? component->GetFloorNo() : std::string();
        auto* item = dynamic_cast<TCaBaseItem*>(current);
        current = item ? item->GetOwner() : nullptr;
    }
    return {};
}

// Both ends ordered by ascending Y, by ascending X when the Y are equal.
GLineSeg Upwards(GLineSeg Segment)
{
    SortPointPair(Segment.P0, Segment.P1, 2);
    // Y values up to 0.1 apart count as equal, so a nearly level line runs by ascending X
    // whichever way it was drawn.
    if (std::fabs(Segment.P0.Y - Segment.P1.Y) <= 0.1)
        SortPointPair(Segment.P0, Segment.P1, 0);
    return Segment;
}

} // namespace

// ---- Meeting components ----

void TCaWallCompHorzSteelPoint::AddRelatedComp(TCaBaseComponent* Component)
{
    // The path is kept instead of the pointer, so a component deleted later leaves no dangling
    // pointer behind. The same component added twice is listed twice.
    if (Component)
        FRelatedComps.emplace_back(Component->GetIDPath());
}

std::vector<TCaBaseComponent*> TCaWallCompHorzSteelPoint::GetRelatedComps() const
{
    std::vector<TCaBaseComponent*> found;
    auto* root = dynamic_cast<ICaIDItem*>(const_cast<TCaWallCompHorzSteelPoint*>(this)->GetRoot());
    // Without a root, or when the point itself is the root, there is no tree to search and the
    // result is empty.
    if (!root || root == static_cast<const ICaIDItem*>(this))
        return found;
    // The order of adding is kept. Callers rely on it, as some take the first match and others let
    // the last one win.
    for (const kvld::PageString& path : FRelatedComps) {
        try {
            if (auto* component = dynamic_cast<TCaBaseComponent*>(root->FindByIDPath(path.view())))
                found.push_back(component);
        } catch (const std::exception&) {
            // A path that no longer resolves names a component that is gone.
        }
    }
    return found;
}

TCaBaseComponent* TCaWallCompHorzSteelPoint::FirstOfSubClass(std::initializer_list<std::string_view> SubClasses) const
{
    // The order of the components decides here, not the order of SubClasses. Callers that need a
    // ranking ask for one word at a time.
    for (TCaBaseComponent* component : GetRelatedComps())
        if (IsOneOf(SubClassOf(component), SubClasses))
            return component;
    return nullptr;
}

double TCaWallCompHorzSteelPoint::CrossWidthByPriority(std::initializer_list<std::string_view> SubClasses)
{
    // The first word that finds a component settles the result, even when its width comes out as
    // 0.
    for (std::string_view subClass : SubClasses)
        if (TCaBaseComponent* component = FirstOfSubClass({subClass}))
            return GetCrossWidth(component);
    return 0;
}

// ---- Analysis ----

template <class TFilter> void TCaWallCompHorzSteelPoint::AnalyseWith(TFilter IsWall, bool ParallelIsFree)
{
    // The column kind starts afresh at each run. When several columns meet, the last one listed
    // sets it.
    FColumnKind = "无柱";
    std::vector<TCaBaseComponent*> walls;
    for (TCaBaseComponent* component : GetRelatedComps()) {
        const std::string subClass = SubClassOf(component);
        if (IsWall(subClass))
            walls.push_back(component);
        else if (subClass == "暗柱")
            FColumnKind = "暗柱";
        else if (subClass == "端柱" || subClass == "砼柱")
            FColumnKind = "端柱";
    }
    if (walls.empty()) {
        FEndKind = "端部";
        return;
    }
    const GLineSeg bar = BarLine();
    const GPointF own = GetOwnPoint();
    for (TCaBaseComponent* wall : walls) {
        GLineSeg line;
        // A wall without a usable line is passed over. If that holds for all walls, FEndKind keeps
        // the value it had.
        if (!GetRelatedLine(wall, line))
            continue;
        const bool parallel = ParallelIsFree && IsSegmentsParallel(line, bar, kLineTolerance);
        // When ParallelIsFree is false, a parallel wall is not perpendicular either and so counts
        // as oblique.
        const bool oblique = !IsSegmentsPerpendicular(line, bar, kLineTolerance) && !parallel;
        const double distance = std::min(GetPointDistance(own, line.P0), GetPointDistance(own, line.P1));
        // The bar's end near an end of the wall makes a corner, farther along it a T. With a line
        // width of 200 the limit is 400: a wall end 300 away gives "拐角", one 500 away gives "丁字".
        if (2 * LineWidthOf(wall) >= distance)
            FEndKind = oblique ? "斜交转角墙" : "拐角";
        else
            FEndKind = oblique ? "斜交丁字墙" : "丁字";
        // Comes after the distance test to overwrite its result: a wall that runs on in the bar's
        // direction leaves the end free. Among several walls the last one with a line decides.
        if (parallel)
            FEndKind = "端部";
    }
}

void TCaWallCompHorzSteelPoint::Analyse()
{
    AnalyseWith([](std::string_view SubClass) { return SubClass == "砼墙"; }, true);
}

std::string TCaWallCompHorzSteelPoint::GetEndKind() const
{
    // With an end column the oblique kinds read as "丁字". FEndKind itself is not changed, so the
    // answer follows the column kind of the moment.
    if ((FEndKind == "斜交丁字墙" || FEndKind == "斜交转角墙") && (FColumnKind == "端柱" || FColumnKind == "砼柱"))
        return "丁字";
    return FEndKind.str();
}

// ---- Lines, sides and angles ----

bool TCaWallCompHorzSteelPoint::GetRelatedLine(TCaBaseComponent* Component, GLineSeg& Segment)
{
    TCaDigitizerShape* shape = ShapeOf(Component);
    if (!shape)
        return false;
    const std::vector<GPointF> points = shape->GetOutlinePoints();
    // Just an outline of exactly two points counts as a line. Callers skip a wall that is drawn in
    // any other way, or treat it as having no direction.
    if (points.size() != 2)
        return false;
    Segment = {points.front(), points.back()};
    return true;
}

template <class TFilter> int TCaWallCompHorzSteelPoint::WallSideOver(TFilter Filter)
{
    int side = 0;
    const GLineSeg bar = BarLine();
    for (TCaBaseComponent* component : GetRelatedComps()) {
        GLineSeg wall;
        if (!Filter(component) || !GetRelatedLine(component, wall))
            continue;
        // The end farther from the bar's start is taken to tell on which side the wall lies.
        const bool endIsFarther = GetPointDistance(wall.P1, bar.P0) >= GetPointDistance(wall.P0, bar.P0);
        GPointF far = endIsFarther ? wall.P1 : wall.P0;
        // An end that lies on the bar has no side, so the wall's other end is measured instead.
        if (IsPointOnSegment(bar, far))
            far = endIsFarther ? wall.P0 : wall.P1;
        // A positive product gives 1 and a negative one -1. A product of zero keeps the side found
        // from an earlier wall, and the last wall with a clear side wins.
        const double cross = GetCrossProduct(bar.P1, far, bar.P0, kLineTolerance);
        if (cross > 0)
            side = 1;
        else if (cross < 0)
            side = -1;
    }
    return side;
}

int TCaWallCompHorzSteelPoint::GetWallSide()
{
    return WallSideOver([](TCaBaseComponent* Component) { return Component->GetCompCategory() == "墙"; });
}

double TCaWallCompHorzSteelPoint::AngleTo(const GLineSeg& Wall) const
{
    // Both lines are turned upwards first, so the direction in which they were drawn does not
    // change the angle.
    const GLineSeg bar = Upwards(BarLine());
    const GLineSeg wall = Upwards(Wall);
    const double lengths = GetPointDistance(bar.P0, bar.P1) * GetPointDistance(wall.P0, wall.P1);
    // A bar or wall without length has no direction; returning here also avoids a division by
    // zero.
    if (lengths == 0)
        return 0;
    const double dot = (bar.P1.X - bar.P0.X) * (wall.P1.X - wall.P0.X) + (bar.P1.Y - bar.P0.Y) * (wall.P1.Y - wall.P0.Y);
    // The clamp keeps a rounding error such as 1.0000000002 from making acos return NaN. The angle
    // is in radians to two decimals: a wall square to the bar gives 1.57.
    return RoundToDigit(std::acos(std::clamp(dot / lengths, -1.0, 1.0)), -2);
}

double TCaWallCompHorzSteelPoint::GetWallAngle()
{
    double angle = 0;
    for (TCaBaseComponent* component : GetRelatedComps()) {
        GLineSeg wall;
        // The last concrete wall with a line sets the angle; it stays 0 without one.
        if (SubClassOf(component) == "砼墙" && GetRelatedLine(component, wall))
            angle = AngleTo(wall);
    }
    return angle;
}

std::string TCaWallCompHorzSteelPoint::GetSideText()
{
    // The layer and the calculation setting come from the owning bar, so an owner of another class
    // cannot be answered for.
    auto* bar = dynamic_cast<TCaWallCompHorzSteel*>(GetOwner());
    if (!bar)
        throw kvld::Exception("Invalid class typecast");
    const int layer = bar->GetPTP();
    std::string text = "内侧";
    // On side 1, layer 1 reads "外侧" and the other layers "内侧"; side -1 swaps the two. Side 0,
    // where no wall has a clear side, keeps "内侧".
    const int side = GetWallSide();
    if (side == -1)
        text = layer == 1 ? "内侧" : "外侧";
    else if (side == 1)
        text = layer == 1 ? "外侧" : "内侧";
    // A bar of the middle row drops the side found above and follows the calculation setting
    // alone.
    if (bar->IsMiddleRow())
        text = bar->GetCalcSetting("拐角墙中间层水平筋计算方式") == "同墙内侧水平筋" ? "内侧" : "外侧";
    return text;
}

// ---- Supports, widths and covers ----

double TCaWallCompHorzSteelPoint::GetSupportWidth()
{
    if (FColumnKind == "无柱" && FEndKind == "平行")
        return 0;
    // The order of the words is the ranking: an end column goes before a wall, a wall before a
    // beam or a hidden column.
    return CrossWidthByPriority({"端柱", "砼柱", "砼墙", "连梁", "暗柱", "暗梁"});
}

double TCaWallCompHorzSteelPoint::GetCrossWidth(TCaBaseComponent* Component)
{
    TCaDigitizerShape* shape = Component ? ShapeOf(Component) : nullptr;
    if (!shape)
        return 0;
    // A wall across the bar is as wide as its band, not its drawn line.
    const std::vector<GPointF> crossings = LineCrossings(BarLine(), shape->GetGraphicOutline());
    // With fewer than two crossings the bar's line does not pass through the shape, so there is no
    // width to measure.
    if (crossings.size() < 2)
        return 0;
    // The width is measured along the bar, not square to the wall. A band 200 wide gives 200 when
    // it lies square to the bar and 283 when it lies at 45 degrees.
    return RoundToDigit(GetPointDistance(crossings.front(), crossings.back()), 0);
}

bool TCaWallCompHorzSteelPoint::GetSupportFace(TCaBaseComponent* Component, GPointF& Point)
{
    // The own point is the answer until a face is found. The result is true on each path, also
    // when no face is found.
    Point = GetOwnPoint();
    TCaDigitizerShape* shape = Component ? ShapeOf(Component) : nullptr;
    TCaMultiPolygonList* polygons = shape ? shape->GetFloorMultiPolygons(OwnerFloorNo(GetOwner())) : nullptr;
    if (!polygons)
        return true;
    // Each piece is crossed on its own: one loop through all the pieces would
    // cross the bar's line on the edges that join them (a wall broken by a
    // pillar at a T), which the wall does not have.
    std::vector<GPointF> crossings;
    for (int i = 0; i < polygons->GetCount(); ++i) {
        const unCaMultiPolygon::TBoLoop& outer = polygons->GetPolygon(i)->GetOuterLoop();
        std::vector<GPointF> points;
        for (int k = 0; k < outer.Count(); ++k)
            points.push_back(Point2DToGPointF(outer[k]));
        std::ranges::copy(LineCrossings(BarLine(), points), std::back_inserter(crossings));
    }
    // A single crossing, or two at the same point, means the line merely touches the support and
    // has no face to choose.
    if (crossings.size() < 2 || IsSamePoint(crossings.front(), crossings.back()))
        return true;
    // The face nearer the bar's other end is the one where the bar enters. For a bar from X 0 to
    // 3000 whose end lies in a support from 2900 to 3100, the point moves to 2900.
    const GPointF otherEnd = FIsStart ? FEndPoint : FStartPoint;
    const bool firstIsNearer =
        GetPointDistance(crossings.front(), otherEnd) <= GetPointDistance(crossings.back(), otherEnd);
    Point = firstIsNearer ? crossings.front() : crossings.back();
    return true;
}

bool TCaWallCompHorzSteelPoint::GetAnchorPoint(GPointF& Point)
{
    Point = GetOwnPoint();
    // A free end without a column has nothing to anchor in; the caller gets false and the own
    // point.
    if (FColumnKind == "无柱" && (FEndKind == "端部" || FEndKind == "平行"))
        return false;
    // The three groups are tried in this order, and the first one with a component settles the
    // point.
    for (auto subClasses : {std::initializer_list<std::string_view>{"端柱", "砼柱"}, {"砼墙"}, {"连梁"}})
        if (TCaBaseComponent* support = FirstOfSubClass(subClasses))
            return GetSupportFace(support, Point);
    // Hidden columns and beams count just when none of the groups above is present. Among several
    // "暗柱" the last one counts, and a "暗梁" goes over it.
    bool applied = false;
    for (TCaBaseComponent* component : GetRelatedComps())
        if (SubClassOf(component) == "暗柱")
            applied = GetSupportFace(component, Point);
    if (TCaBaseComponent* beam = FirstOfSubClass({"暗梁"}))
        applied = GetSupportFace(beam, Point);
    if (!applied)
        Point = GetOwnPoint();
    return applied;
}

TCaBaseComponent* TCaWallCompHorzSteelPoint::GetSupportComponent()
{
    // Nearly the ranking of GetSupportWidth, but "端柱" and "砼柱" share one rank here, so between
    // these two the order of the components decides.
    for (auto subClasses : {std::initializer_list<std::string_view>{"端柱", "砼柱"}, {"砼墙"}, {"连梁"}, {"暗柱"}, {"暗梁"}})
        if (TCaBaseComponent* support = FirstOfSubClass(subClasses))
            return support;
    return nullptr;
}

bool TCaWallCompHorzSteelPoint::IsSupportUnchanged()
{
    TCaBaseComponent* support = GetSupportComponent();
    // A missing support is null and fails this cast too, so it reads as changed.
    if (!dynamic_cast<ICaBluePrintComponent*>(support))
        return false;
    TCaCompParamList* params = ParamsWith(support, "墙位置", OwnerFloorNo(GetOwner()));
    const std::string position = params ? params->GetParamExprByCode("墙位置") : std::string();
    // Both the subclass and the wall position must match the remembered ones, ignoring case. A
    // support without "墙位置" compares as an empty text, so it matches when an empty position was
    // remembered.
    return kvld::SameText(SubClassOf(support), FSupportSubClass.view()) &&
           kvld::SameText(position, FSupportWallPosition.view());
}

double TCaWallCompHorzSteelPoint::GetWallThickness()
{
    for (TCaBaseComponent* component : GetRelatedComps()) {
        double thickness = 0;
        // Walls that do not hold the parameter are passed over, and the first one that does
        // answers. Without such a wall, the width of a crossing beam is used.
        if (SubClassOf(component) == "砼墙" && ParamNumber(component, "墙体厚度", OwnerFloorNo(GetOwner()), thickness))
            return thickness;
    }
    return CrossWidthByPriority({"连梁", "暗梁"});
}

double TCaWallCompHorzSteelPoint::GetCover()
{
    double cover = 0;
    for (TCaBaseComponent* component : GetRelatedComps()) {
        double value = 0;
        // The last component that holds the parameter wins, whatever its subclass; without one the
        // cover is 0.
        if (ParamNumber(component, "保护层厚度", OwnerFloorNo(GetOwner()), value))
            cover = value;
    }
    return cover;
}

double TCaWallCompHorzSteelPoint::GetSupportCover()
{
    // Among these three the order of the components decides, not the order of the words.
    TCaBaseComponent* support = FirstOfSubClass({"砼墙", "连梁", "暗梁"});
    auto* steelFace = dynamic_cast<ICaSteelComponent*>(support);
    if (!steelFace)
        return 0;
    double cover = 0;
    // The cover arrives as text; one that is not a plain number gives 0.
    return kvld::TryStrToFloat(steelFace->GetCoverText("15"), cover) ? cover : 0;
}

// ---- Copy ----

void TCaWallCompHorzSteelPoint::Assign(TObject* Source)
{
    TCaBaseItem::Assign(Source);
    auto* source = dynamic_cast<TCaWallCompHorzSteelPoint*>(Source);
    // A point assigned to itself has to stop here, because inserting a vector's own range into it
    // is undefined behaviour.
    if (!source || source == this)
        return;
    FRelatedComps.insert(FRelatedComps.end(), source->FRelatedComps.begin(), source->FRelatedComps.end());
    FColumnKind = source->FColumnKind;
    FEndKind = source->FEndKind;
    FIsStart = source->FIsStart;
    FStartPoint = source->FStartPoint;
    FEndPoint = source->FEndPoint;
    FSupportSubClass = source->FSupportSubClass;
    FSupportWallPosition = source->FSupportWallPosition;
}

// ---- Wall-beam end point ----

namespace {

bool IsBeamWall(std::string_view SubClass) { return SubClass == "连梁" || SubClass == "暗梁"; }

} // namespace

// Just beams count as walls here, so an end that meets concrete walls alone reads as "端部". A
// parallel beam is not taken as free but classed as oblique, by its distance.
void TCaGirderCompSteelPoint::Analyse() { AnalyseWith(IsBeamWall, false); }

// The line runs from the first to the last point of the centre line, so a beam needs no two-point
// outline. The analysis, side and angle steps call this override when the point belongs to a beam
// bar.
bool TCaGirderCompSteelPoint::GetRelatedLine(TCaBaseComponent* Component, GLineSeg& Segment)
{
    TCaDigitizerShape* shape = ShapeOf(Component);
    TCaMultiPolygonList* polygons = shape ? shape->GetMultiPolygonList() : nullptr;
    const unCaMultiPolygon::TPoint2D* first = polygons ? polygons->GetFirstMidPoint() : nullptr;
    const unCaMultiPolygon::TPoint2D* last = polygons ? polygons->GetLastMidPoint() : nullptr;
    if (!first || !last)
        return false;
    Segment = {Point2DToGPointF(*first), Point2DToGPointF(*last)};
    return true;
}

int TCaGirderCompSteelPoint::GetWallSide()
{
    return WallSideOver([](TCaBaseComponent* Component) {
        return IsOneOf(SubClassOf(Component), {"砼墙", "连梁", "暗梁"});
    });
}

double TCaGirderCompSteelPoint::GetWallAngle()
{
    for (TCaBaseComponent* component : GetRelatedComps()) {
        if (!IsOneOf(SubClassOf(component), {"连梁", "砼墙", "暗梁"}))
            continue;
        GLineSeg wall;
        // The first matching component settles the angle, even with 0 when it has no line. The
        // base class lets the last one win.
        return GetRelatedLine(component, wall) ? AngleTo(wall) : 0;
    }
    return 0;
}

std::string TCaGirderCompSteelPoint::GetSideText()
{
    const auto* bar = dynamic_cast<const TCaGirderCompSideSteel*>(GetOwner());
    // An owner of another class gets the default text here, where the base class raises an error.
    if (!bar)
        return "内侧";
    const std::int32_t faceNo = bar->GetSidePosition();
    // On side 1, face 1 reads "外侧" and the other faces "内侧"; side -1 swaps the two.
    switch (GetWallSide()) {
    case -1:
        return faceNo == 1 ? "内侧" : "外侧";
    case 1:
        return faceNo == 1 ? "外侧" : "内侧";
    default:
        return "内侧";
    }
}

double TCaGirderCompSteelPoint::GetSupportWidth()
{
    // Bars of other classes use the ranking of the base class, but without its test of the column
    // and end kinds.
    if (!dynamic_cast<const TCaBaseAGirderCompSteel*>(GetOwner()))
        return CrossWidthByPriority({"端柱", "砼柱", "砼墙", "连梁", "暗柱", "暗梁"});
    for (std::string_view subClass : {"端柱", "砼柱"})
        if (TCaBaseComponent* column = FirstOfSubClass({subClass}))
            return GetCrossWidth(column);
    // A wall across the bar and no wider than 2000; a wall drawn other than as
    // one line counts as across.
    for (TCaBaseComponent* component : GetRelatedComps()) {
        if (SubClassOf(component) != "砼墙")
            continue;
        GLineSeg line;
        // The qualified call takes the base class's two-point outline and not the centre line of
        // the override above. If it fails, the parallel test is not reached.
        const bool parallel = TCaWallCompHorzSteelPoint::GetRelatedLine(component, line) &&
                              IsSegmentsParallel(line, BarLine(), kLineTolerance);
        // A wall crossed over 250 answers 250, while one crossed over 2400 or parallel to the bar
        // is passed over and the next wall is tried.
        if (const double width = GetCrossWidth(component); !parallel && width <= 2000)
            return width;
    }
    // This ranking has no parallel test and no limit, so a wall passed over above can still answer
    // after "暗柱": a lone wall crossed over 2400 gives 2400.
    return CrossWidthByPriority({"暗柱", "砼墙", "连梁", "暗梁"});
}

void RegisterWallSteelPointClasses()
{
    kvld::TClassRegistry& registry = kvld::TClassRegistry::Instance();
    TCaBaseItemFactory& items = TCaBaseItemFactory::GetInstance();
    // A new point class has to be added to this list to reach both the class registry and the item
    // factory.
    for (const kvld::TClassInfo* info :
         {&TCaWallCompHorzSteelPoint::StaticClassInfo(), &TCaGirderCompSteelPoint::StaticClassInfo()}) {
        registry.Register(*info);
        items.RegisterClass(*info);
    }
}
