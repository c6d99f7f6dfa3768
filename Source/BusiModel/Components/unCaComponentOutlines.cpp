// The plan geometry of a project component as its drawn shapes keep it per
// floor: its section polygons and outline, points inside it, the clear height
// of the wall that hosts it, the gap between its polygon's ends, the length
// of its line inside another drawn component, what the steel calculation
// reads of its drawn shape (centres, kept point, pillar spacing, free lengths,
// tagged ends) and what it reads of its project (floor position, file version).
#include "BusiModel/Components/unCaComponent.h"

#include "BusiModel/BluePrint/unCaBluePrintComponentIntf.h"
#include "BusiModel/Components/unCaComponentProjectIntf.h"
#include "BusiModel/Foundation/kvldItemRoutines.h"
#include "BusiModel/Foundation/unCaRoundToDigit.h"
#include "BusiModel/Geometry/unCaBluePrintIntf.h"
#include "BusiModel/Geometry/unCaFloorMultiPolygonIntf.h"
#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "BusiModel/Geometry/unCaMultiPolygon.h"
#include "BusiModel/Geometry/unCaShapeLineAreaIntf.h"
#include "BusiModel/Shapes/unCaBaseParasiticPoint.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/Shapes/unCaDigitizerShapeData.h"
#include "BusiModel/Shapes/unCaShapeComponentIntf.h"
#include "Library/BaseItem/unListIntf.h"
#include "Platform/Core/kvldNumText.h"

#include <algorithm>

namespace {

// The plan shape of the first section of the drawn component, added or not.
TCaDigitizerShape* FirstSectionShape(TCaComponent& Component)
{
    // Only item 0 counts. A missing or empty list, an item that is no plan section, or a section
    // without a drawn shape all end in nullptr.
    auto* list = dynamic_cast<IList*>(Component.GetSectionShapeListIntf());
    auto* section = list && list->GetCount() > 0 ? dynamic_cast<ICaPlanSectionShape*>(list->GetItem(0)) : nullptr;
    return section ? dynamic_cast<TCaDigitizerShape*>(section->GetDrawShape()) : nullptr;
}

// The centre of the first section's plan shape on its sheet: of the image
// bounds back in the model, or, Unscaled, of the unscaled bounds as offsets
// from the axis-net origin; false without the shape or its sheet.
bool ShapeCentreOnSheet(TCaComponent& Component, bool Unscaled, double& X, double& Y)
{
    TCaDigitizerShape* shape = FirstSectionShape(Component);
    ICaBluePrint* sheet = shape ? shape->GetBluePrint() : nullptr;
    // X and Y are written only when the result is true.
    if (!sheet)
        return false;
    if (Unscaled) {
        const GPointF centre = shape->GetUnscaledBoundsCentre();
        sheet->ModelToAxis(centre.X, centre.Y, X, Y);
    } else {
        const GPointF centre = shape->GetBoundsCentre();
        X = sheet->ImageToModelX(centre.X);
        Y = sheet->ImageToModelY(centre.Y);
    }
    return true;
}

// Null stands for a missing shape as well as for a shape without floor polygons, so callers need
// just one test.
TCaMultiPolygonList* FloorPolygonsOf(TCaDigitizerShape* Shape, std::string_view FloorNo)
{
    ICaFloorMultiPolygonList* floors = Shape ? Shape->GetFloorPolygons() : nullptr;
    return floors ? floors->GetFloorInPolygonsOf(FloorNo) : nullptr;
}

} // namespace

TCaMultiPolygonList* TCaComponent::GetFloorPolygons() { return FloorPolygonsOf(GetDrawnShape(), GetFloorNo()); }

// Answers for a top component only. A sub-component finds its polygon through
// GetCompSectionPolygon, which asks the top component.
TCaMultiPolygonList* TCaComponent::SectionPolygonsFor(std::string_view FloorNo)
{
    return IsTopComponent() ? FloorPolygonsOf(FirstSectionShape(*this), FloorNo) : nullptr;
}

// Pairs by position: the sub-component at index i of the top component owns polygon i of the top's
// list. The top component itself gets nullptr.
TCaMultiPolygon* TCaComponent::GetCompSectionPolygon(bool AnyFloor)
{
    auto* top = dynamic_cast<TCaComponent*>(GetTopComponent());
    if (!top || top == this)
        return nullptr;
    // The floor asked for is this sub-component's own, not the top component's.
    TCaMultiPolygonList* polygons = top->SectionPolygonsFor(AnyFloor ? std::string() : GetFloorNo());
    const int index = top->IndexOfChild(this);
    // The list can be shorter than the children: index 2 with 2 polygons gives nullptr. A negative
    // index, for a component not among the top's children, does too.
    return polygons && index >= 0 && index < polygons->GetCount() ? polygons->GetPolygon(index) : nullptr;
}

TCaMultiPolygonList* TCaComponent::GetCompSectionPolygons() { return SectionPolygonsFor(GetFloorNo()); }

TCaMultiPolygonList* TCaComponent::GetCompSectionPolygonsAnyFloor() { return SectionPolygonsFor({}); }

// Looks the polygon up by this component's FPolygonID, not by position, and so works for
// sub-components too. Points is cleared first, so no earlier outline survives when the floor has
// no polygons, and an outline found without points counts as none.
bool TCaComponent::SectionOutlineFor(std::string_view FloorNo, TArrayGPointF& Points)
{
    Points.clear();
    TCaMultiPolygonList* polygons = FloorPolygonsOf(FirstSectionShape(*this), FloorNo);
    return polygons && polygons->GetPolygonPointsByID(FPolygonID, Points) && !Points.empty();
}

bool TCaComponent::GetSectionOutline(TArrayGPointF& Points) { return SectionOutlineFor(GetFloorNo(), Points); }

bool TCaComponent::GetSectionOutlineAnyFloor(TArrayGPointF& Points) { return SectionOutlineFor({}, Points); }

bool TCaComponent::ContainsPoint(double X, double Y)
{
    TArrayGPointF outline;
    // Only the result 2 is taken as not containing the point; without an outline the answer is
    // false.
    return GetSectionOutline(outline)
           && PointInPolygon(outline.data(), static_cast<int>(outline.size()), {X, Y}, 1e-6) != 2;
}

// The order of the arguments matters: the points of Other are tested against the outline of
// Component, which is treated as convex, and one point inside is enough.
bool TCaComponent::OutlinesMeet(TCaComponent& Component, TCaComponent& Other)
{
    TArrayGPointF own;
    TArrayGPointF other;
    if (!Component.GetSectionOutline(own) || !Other.GetSectionOutline(other))
        return false;
    for (const GPointF& p : other)
        if (PointInConvexPolygon(own.data(), static_cast<int>(own.size()), p))
            return true;
    return false;
}

// A host without sub-components gives its own value. Otherwise the value comes from the
// sub-component whose outline this one meets; the loop runs on after a match, so of several the
// last decides, and with no match the height is 0.
double TCaComponent::GetHostWallClearHeight()
{
    auto* host = dynamic_cast<TCaComponent*>(GetHostComponent());
    if (!host)
        return 0;
    if (host->GetChildCount() == 0)
        return host->GetParamValue("墙净高");
    double height = 0;
    for (int i = 0; i < host->GetChildCount(); ++i)
        if (auto* sub = dynamic_cast<TCaComponent*>(host->GetChild(i)); sub && OutlinesMeet(*sub, *this))
            height = sub->GetParamValue("墙净高");
    return height;
}

// Measures from the last point of the first polygon's outer loop back to its first point: ends at
// (3, 4) and (0, 0) lie 5 apart before rounding. Sub-components, missing polygons and loops of
// fewer than two points give 0.
double TCaComponent::GetFirstPolygonEndGap()
{
    TCaMultiPolygonList* polygons = IsTopComponent() ? GetCompSectionPolygonsAnyFloor() : nullptr;
    TCaMultiPolygon* first = polygons && polygons->GetCount() > 0 ? polygons->GetPolygon(0) : nullptr;
    if (!first)
        return 0;
    const auto& loop = first->GetOuterLoop();
    if (loop.Count() < 2)
        return 0;
    const auto& last = loop[loop.Count() - 1];
    return RoundToDigit(GetPointDistance({last.X, last.Y}, {loop[0].X, loop[0].Y}), -1);
}

// Intersects the straight line through this component's first and last outline points with the
// other's outline, edge by edge, and returns the distance between crossings. Points between those
// two ends play no part, so a bent line is measured as if straight.
double TCaComponent::GetCrossingLength(TObject* BluePrint)
{
    auto* other = dynamic_cast<ICaBluePrintComponent*>(BluePrint);
    auto* otherShape = other ? dynamic_cast<TCaDigitizerShape*>(other->GetAddedDigitizerShape()) : nullptr;
    TCaDigitizerShape* own = GetDrawnShape();
    if (!otherShape || !own)
        return 0;
    const std::vector<GPointF> line = own->GetOutlinePoints();
    std::vector<GPointF> outline = otherShape->GetOutlinePoints();
    // A band (a beam or wall met as a support) is crossed through its sides,
    // not along the line it was drawn on.
    if (auto* band = AsIntf<ICaShapeLineArea>(otherShape->GetShapeGraphic())) {
        TArrayGPointF side1;
        TArrayGPointF side2;
        band->GetSideLines(side1, side2);
        if (side1.size() >= 2 && side2.size() >= 2) {
            outline.assign(side1.begin(), side1.end());
            // The second side is added backwards so that the points run round the band: sides
            // (0,0)-(10,0) and (0,2)-(10,2) give (0,0), (10,0), (10,2), (0,2). Added forwards, the
            // joining edges would cut diagonally across it.
            outline.insert(outline.end(), side2.rbegin(), side2.rend());
        }
    }
    if (line.size() < 2 || outline.empty())
        return 0;
    const GLineEquation equation = GetLineEquation(line.front(), line.back());
    bool remembered = false;
    GPointF first{};
    double length = 0;
    // The first hit is remembered and each later one sets the length anew, measured from it. Hits
    // at x = 3, 3 and 8 on a level line, the first two from edges sharing a corner, give 0 and
    // then 5.
    const auto cross = [&](const GPointF& A, const GPointF& B) {
        GPointF p{};
        if (!GetLineSegmentIntersection(equation, GLineSeg{A, B}, p))
            return;
        if (!remembered) {
            first = p;
            remembered = true;
        } else {
            // Rounded to a whole number, so two hits 0.4 apart still count as length 0 and leave
            // the closing edge to be tried.
            length = static_cast<double>(kvld::Round(GetPointDistance(first, p)));
        }
    };
    for (std::size_t i = 1; i < outline.size(); ++i)
        cross(outline[i - 1], outline[i]);
    // The loop leaves out the edge from the last point to the first. For the band above and a line
    // at y = 1, the loop finds only (10,1); the closing edge adds (0,1) and the length becomes 10.
    // With no hit so far, this edge could add only a single point and no length.
    if (length <= 0 && remembered)
        cross(outline.back(), outline.front());
    return length;
}

bool TCaComponent::GetShapeCentre(double& X, double& Y) { return ShapeCentreOnSheet(*this, false, X, Y); }

bool TCaComponent::GetShapeCentre2(double& X, double& Y) { return ShapeCentreOnSheet(*this, true, X, Y); }

// True says that the component lies in another blueprint component, not that a point was found:
// without shape data Point keeps what the caller put there.
bool TCaComponent::GetShapeAnchor(GPointF& Point)
{
    TObject* blueprint = GetParentBluePrintCompObj();
    if (!blueprint || blueprint == this)
        return false;
    TCaDigitizerShape* shape = FirstSectionShape(*this);
    auto* data = shape ? dynamic_cast<TCaDigitizerShapeData*>(shape->GetShapeData()) : nullptr;
    if (data)
        Point = {data->GetParaPoint()->GetX(), data->GetParaPoint()->GetY()};
    return true;
}

double TCaComponent::GetPillarClearSpacing()
{
    TCaDigitizerShape* shape = FirstSectionShape(*this);
    return shape ? shape->GetPillarClearSpacing() : 0;
}

// List is left as it was when the component has no drawn shape.
void TCaComponent::GetFreeLengthTexts(TStrings* List, bool Total)
{
    if (TCaDigitizerShape* shape = GetDrawnShape())
        shape->GetFreeLengthTexts(Total, List);
}

void TCaComponent::GetEndsTagged(bool& StartTagged, bool& EndTagged)
{
    StartTagged = EndTagged = false;
    if (TCaDigitizerShape* shape = GetDrawnShape())
        shape->GetEndsTagged(StartTagged, EndTagged);
}

void TCaComponent::GetEndsInHiddenPillars(bool& AtStart, bool& AtEnd)
{
    // Cleared first, so that both read false when there is no shape to ask.
    AtStart = AtEnd = false;
    if (TCaDigitizerShape* shape = GetFirstDigitizerShape())
        shape->CheckEndsInHiddenPillars(GetFloorNo(), AtStart, AtEnd);
}

std::string TCaComponent::GetCompFloorPosition()
{
    TObject* root = GetRoot();
    auto* project = root == this ? nullptr : dynamic_cast<ICaComponentProject*>(root);
    // A component that is its own root, or whose root is no project, is reported as lying on a
    // middle floor.
    return project ? project->GetFloorPositionText(GetFloorNo()) : std::string("中间层");
}

// Without a drawn shape the outline and centre of the last run stay; a shape without points
// empties the outline and sets the centre to 0.
void TCaComponent::CalcOutline()
{
    TCaDigitizerShape* shape = GetDrawnShape();
    if (!shape)
        return;
    const TArrayGPointF points = shape->GetSectionPoints();
    FOutPoints.assign(points.begin(), points.end());
    // On an empty range minmax_element returns end iterators, which must not be read, hence the
    // return before the bounds are taken.
    if (points.empty()) {
        FCenterX = FCenterY = 0;
        return;
    }
    const auto [left, right] = std::minmax_element(points.begin(), points.end(),
                                                   [](const GPointF& A, const GPointF& B) { return A.X < B.X; });
    const auto [bottom, top] = std::minmax_element(points.begin(), points.end(),
                                                   [](const GPointF& A, const GPointF& B) { return A.Y < B.Y; });
    // The centre is the middle of the bounding box, not the mean of the points: X values 0, 2 and
    // 10 give 5, not 4.
    FCenterX = (left->X + right->X) / 2;
    FCenterY = (bottom->Y + top->Y) / 2;
}

// The leading :: reaches the free function; the bare name would find this member, which takes no
// argument.
std::string TCaComponent::GetProjectFileVersion() { return ::GetProjectFileVersion(this); }
