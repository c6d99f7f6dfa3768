// A component's sections drawn as plan shapes: the added one is the main shape,
// the deducted ones stay inside it; and where an edit may place a shape.
#include "BusiModel/Foundation/unCaRoundToDigit.h"
#include "BusiModel/Geometry/unCa2DBoolOperManage.h"
#include "BusiModel/Geometry/unCaDigitizerPoint.h"
#include "BusiModel/Geometry/unCaFloorMultiPolygonIntf.h"
#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "BusiModel/Geometry/unCaMultiPolygon.h"
#include "BusiModel/Geometry/unCaPoint.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/Shapes/unCaShapeComponentIntf.h"
#include "Library/BaseItem/unListIntf.h"
#include "Platform/Core/kvldFastCast.h"
#include "Platform/Core/kvldNotifier.h"

#include <algorithm>
#include <cmath>

namespace {

// The sections of the list that holds the shape's section, with the shape's
// own section; empty without.
std::vector<ICaPlanSectionShape*> SectionsBeside(TCaDigitizerShape& Shape, ICaPlanSectionShape*& Own)
{
    std::vector<ICaPlanSectionShape*> sections;
    TObject* own = Shape.GetSectionShapeObject();
    Own = kvld::FastCast<ICaPlanSectionShape>(own);
    auto* item = kvld::FastCast<TCaBaseItem>(own);
    auto* list = item ? kvld::FastCast<IList>(item->GetOwner()) : nullptr;
    for (int i = 0; list && i < list->GetCount(); ++i)
        if (auto* section = kvld::FastCast<ICaPlanSectionShape>(list->GetItem(i)))
            sections.push_back(section);
    return sections;
}

bool InsideOrOn(const std::vector<GPointF>& Outline, const GPointF& P)
{
    return !Outline.empty() && PointInPolygon(Outline.data(), static_cast<int>(Outline.size()), P, 0) != 2;
}

bool SegmentMeetsOutline(const GLineSeg& Segment, const std::vector<GLineSeg>& Edges)
{
    return std::any_of(Edges.begin(), Edges.end(),
                       [&](const GLineSeg& Edge) { return IsSegmentsIntersect(Segment, Edge, 0); });
}

} // namespace

TCaDigitizerShape* TCaDigitizerShape::GetMainShape()
{
    if (GetIsAdded())
        return this;
    ICaPlanSectionShape* own = nullptr;
    for (ICaPlanSectionShape* section : SectionsBeside(*this, own))
        if (section->GetIsAdded())
            return kvld::FastCast<TCaDigitizerShape>(section->GetDrawShape());
    return nullptr;
}

void TCaDigitizerShape::CollectSubShapes(std::vector<TCaDigitizerShape*>& List)
{
    List.clear();
    if (!GetIsAdded())
        return;
    ICaPlanSectionShape* own = nullptr;
    for (ICaPlanSectionShape* section : SectionsBeside(*this, own))
        if (!section->GetIsAdded())
            if (auto* shape = kvld::FastCast<TCaDigitizerShape>(section->GetDrawShape()))
                List.push_back(shape);
}

void TCaDigitizerShape::CollectSiblings(std::vector<TCaDigitizerShape*>& List)
{
    List.clear();
    if (GetIsAdded())
        return;
    ICaPlanSectionShape* own = nullptr;
    for (ICaPlanSectionShape* section : SectionsBeside(*this, own))
        if (!section->GetIsAdded() && section != own)
            if (auto* shape = kvld::FastCast<TCaDigitizerShape>(section->GetDrawShape()))
                List.push_back(shape);
}

bool TCaDigitizerShape::ContainsXY(double X, double Y) { return InsideOrOn(GetOutlinePoints(), {X, Y}); }

bool TCaDigitizerShape::IsOutsideOf(TCaDigitizerShape* Other, double X, double Y)
{
    return Other && !Other->ContainsXY(X, Y);
}

bool TCaDigitizerShape::CanMoveVertex(int Index, double DX, double DY)
{
    if (GetIsAdded())
        return true;
    const TCaPointList* points = GetPointList();
    const TCaPoint* vertex = points ? points->GetPoint(Index) : nullptr;
    TCaDigitizerShape* main = vertex ? GetMainShape() : nullptr;
    return main && main->ContainsXY(vertex->GetX() + DX, vertex->GetY() + DY);
}

std::vector<GLineSeg> TCaDigitizerShape::GetOutlineSegments()
{
    const std::vector<GPointF> outline = GetOutlinePoints();
    std::vector<GLineSeg> edges;
    for (std::size_t i = 0; i < outline.size(); ++i)
        edges.push_back({outline[i], outline[(i + 1) % outline.size()]});
    return edges;
}

bool TCaDigitizerShape::CanMoveBy(double DX, double DY)
{
    if (!GetIsAdded()) {
        TCaDigitizerShape* main = GetMainShape();
        if (!main)
            return false;
        const TCaPointList* points = GetPointList();
        for (int i = 0; points && i < points->GetCount(); ++i)
            if (!main->ContainsXY(points->GetPoint(i)->GetX() + DX, points->GetPoint(i)->GetY() + DY))
                return false;
        return true;
    }
    const std::string kind = GetCompSubClass();
    if (kind == "板负筋" || kind == "筏板负筋" || !(GraphicIs("TCaShapeSteelLine") || GraphicIs("TCaShapeSpanSteelLine")))
        return true;
    // The steel line: its first two extended points, or its first two vertices
    // while it has no extended points.
    TCaPointList* line = ExtendPoints();
    if (!line || line->GetCount() < 2)
        line = GetPointList();
    auto* sheet = kvld::FastCast<IList>(GetOwner());
    bool onSlab = false;
    if (sheet && line && line->GetCount() >= 2) {
        const GLineSeg segment{{line->GetPoint(0)->GetX() + DX, line->GetPoint(0)->GetY() + DY},
                               {line->GetPoint(1)->GetX() + DX, line->GetPoint(1)->GetY() + DY}};
        for (int i = 0; i < sheet->GetCount() && !onSlab; ++i) {
            auto* slab = kvld::FastCast<TCaDigitizerShape>(sheet->GetItem(i));
            const std::string slabKind = slab ? slab->GetCompSubClass() : std::string();
            if (slabKind != "现浇板" && slabKind != "筏板")
                continue;
            onSlab = SegmentMeetsOutline(segment, slab->GetOutlineSegments())
                     || (slab->ContainsXY(segment.P0.X, segment.P0.Y) && slab->ContainsXY(segment.P1.X, segment.P1.Y));
        }
    }
    if (!onSlab)
        kvld::ShowInformation("板筋必须布置在板上!");
    return onSlab;
}

bool OutlineCrossesWithPoint(TCaDigitizerShape* Sibling, double X, double Y, TCaDigitizerShape* S)
{
    if (!Sibling || !S || S->GetPointCount() < 2)
        return false;
    const std::vector<GPointF> own = S->GetOutlinePoints();
    const std::vector<GPointF> other = Sibling->GetOutlinePoints();
    const int count = static_cast<int>(own.size());
    const GPointF p{X, Y};
    for (int q = 0; q <= count; ++q) {
        GLineSeg segment;
        if (q == count - 1)
            segment = {own[static_cast<std::size_t>(q)], p};
        else if (q == count)
            segment = {p, own[0]};
        else
            segment = {own[static_cast<std::size_t>(q)], own[static_cast<std::size_t>(q) + 1]};
        for (std::size_t i = 0; i + 1 < other.size(); ++i)
            if (IsSegmentsIntersect(segment, {other[i], other[i + 1]}, 1e-6))
                return true;
    }
    return false;
}

bool TCaDigitizerShape::IsValidSubPoint(double X, double Y)
{
    if (GetIsAdded())
        return true;
    TCaDigitizerShape* main = GetMainShape();
    return main && main->ContainsXY(X, Y) && IsOutsideAllSiblings(X, Y) && CrossesNoSibling(X, Y);
}

bool TCaDigitizerShape::IsOutsideAllSiblings(double X, double Y)
{
    if (GetIsAdded())
        return true;
    std::vector<TCaDigitizerShape*> siblings;
    CollectSiblings(siblings);
    return std::all_of(siblings.begin(), siblings.end(),
                       [&](TCaDigitizerShape* Sibling) { return IsOutsideOf(Sibling, X, Y); });
}

bool TCaDigitizerShape::CrossesNoSibling(double X, double Y)
{
    if (GetIsAdded() || GetPointCount() == 0)
        return true;
    std::vector<TCaDigitizerShape*> siblings;
    CollectSiblings(siblings);
    return std::none_of(siblings.begin(), siblings.end(),
                        [&](TCaDigitizerShape* Sibling) { return OutlineCrossesWithPoint(Sibling, X, Y, this); });
}

void TCaDigitizerShape::RemoveVerticesOutside(const std::vector<GPointF>& Outline)
{
    TCaPointList* points = GetPointList();
    for (int i = points ? points->GetCount() - 1 : -1; i >= 0; --i) {
        TCaPoint* vertex = points->GetPoint(i);
        if (!InsideOrOn(Outline, {vertex->GetX(), vertex->GetY()}))
            RemovePoint(vertex);
    }
}

void TCaDigitizerShape::ClipSubShapes()
{
    std::vector<TCaDigitizerShape*> subShapes;
    CollectSubShapes(subShapes);
    const std::vector<GPointF> outline = GetOutlinePoints();
    for (TCaDigitizerShape* sub : subShapes)
        sub->RemoveVerticesOutside(outline);
}

void TCaDigitizerShape::MoveSubShapes(double DX, double DY)
{
    std::vector<TCaDigitizerShape*> subShapes;
    CollectSubShapes(subShapes);
    for (TCaDigitizerShape* sub : subShapes)
        sub->MoveBy(DX, DY);
}

void TCaDigitizerShape::RotateSubShapes(double CX, double CY, double Angle, double DX, double DY)
{
    std::vector<TCaDigitizerShape*> subShapes;
    CollectSubShapes(subShapes);
    for (TCaDigitizerShape* sub : subShapes)
        sub->RotateAndOffset(CX, CY, Angle, DX, DY);
}

void TCaDigitizerShape::MirrorSubShapesAboutX(double V)
{
    std::vector<TCaDigitizerShape*> subShapes;
    CollectSubShapes(subShapes);
    for (TCaDigitizerShape* sub : subShapes)
        sub->MirrorAboutX(V);
}

void TCaDigitizerShape::MirrorSubShapesAboutY(double V)
{
    std::vector<TCaDigitizerShape*> subShapes;
    CollectSubShapes(subShapes);
    for (TCaDigitizerShape* sub : subShapes)
        sub->MirrorAboutY(V);
}

void TCaDigitizerShape::RemoveSubShapesFromSheet()
{
    if (!GetBluePrint())
        return;
    std::vector<TCaDigitizerShape*> subShapes;
    CollectSubShapes(subShapes);
    for (TCaDigitizerShape* sub : subShapes)
        if (auto* list = kvld::FastCast<IList>(sub->GetOwner()))
            list->Remove(sub);
}

namespace {

void FillPolygon(TCaMultiPolygon& Polygon, const std::vector<GPointF>& Outline)
{
    for (const GPointF& p : Outline)
        Polygon.GetOuterLoop().AddPoint(p.X, p.Y);
}

} // namespace

void TCaDigitizerShape::SubtractSubShapes()
{
    if (!GetIsAdded() || !GetBluePrint())
        return;
    const std::vector<GPointF> outline = GetOutlinePoints();
    TCaMultiPolygon main;
    FillPolygon(main, outline);
    ICaPlanSectionShape* own = nullptr;
    const std::vector<ICaPlanSectionShape*> sections = SectionsBeside(*this, own);
    if (sections.size() == 1)
        return;
    ClearVertices();
    for (auto it = sections.rbegin(); it != sections.rend(); ++it) {
        auto* sub = (*it)->GetIsAdded() ? nullptr : kvld::FastCast<TCaDigitizerShape>((*it)->GetDrawShape());
        if (!sub)
            continue;
        const std::vector<GPointF> subOutline = sub->GetOutlinePoints();
        if (std::all_of(subOutline.begin(), subOutline.end(), [&](const GPointF& P) {
                return PointInPolygon(outline.data(), static_cast<int>(outline.size()), P, 0.1) != 2;
            }))
            continue;
        TCaMultiPolygon cut;
        FillPolygon(cut, subOutline);
        // The sub-shape's outline is taken before the sheet frees it.
        if (auto* list = kvld::FastCast<IList>(sub->GetOwner()))
            list->Remove(sub);
        TCa2DBoolOperManage& bool2D = Get2DBoolOperManage();
        bool2D.Execute(TCa2DBoolOperManage::opDifference, &main, &cut);
        if (const TCaMultiPolygonList* result = bool2D.GetResult(); result && result->GetCount() == 1)
            main.Assign(result->GetPolygon(0));
    }
    const auto& loop = main.GetOuterLoop();
    for (int i = 0; i < loop.Count(); ++i)
        AppendPoint(&TCaDigitizerPoint::StaticClassInfo(), loop[i].X, loop[i].Y);
    RefreshGraphic();
}

void TCaDigitizerShape::CollectFoundationPillars(std::vector<TCaDigitizerShape*>& List)
{
    List.clear();
    if (GetCompSubClass() != "独立基础")
        return;
    CollectIntersectsBySubClass("砼柱", "端柱", List);
    // A footing clicked at a point holds the pillars within its section.
    const std::vector<GPointF> own = GetPlanOutline();
    std::vector<GLineSeg> edges;
    for (std::size_t i = 0; i < own.size(); ++i)
        edges.push_back({own[i], own[(i + 1) % own.size()]});
    for (int i = static_cast<int>(List.size()) - 1; i >= 0; --i) {
        TCaDigitizerShape* pillar = List[static_cast<std::size_t>(i)];
        ICaShapeParamSection* section = pillar->GetParamSection();
        const std::vector<GPointF> outline = pillar->GetOutlinePoints();
        const bool keep =
            section && section->GetSectionName() == "矩形" && outline.size() >= 2
            && std::all_of(outline.begin(), outline.end(), [&](const GPointF& P) { return InsideOrOn(own, P); })
            && std::any_of(edges.begin(), edges.end(), [&](const GLineSeg& Edge) {
                   return IsSegmentsParallel({outline[0], outline[1]}, Edge, 1e-6);
               });
        if (!keep)
            List.erase(List.begin() + i);
    }
}

double TCaDigitizerShape::GetPillarClearSpacing()
{
    if (!GetBluePrint())
        return 0;
    std::vector<TCaDigitizerShape*> pillars;
    CollectFoundationPillars(pillars);
    if (pillars.size() < 2)
        return 0;
    struct TBox {
        double MinX, MinY, MaxX, MaxY;
    };
    const auto boxOf = [](TCaDigitizerShape* Shape) {
        const std::vector<GPointF> p = Shape->GetOutlinePoints();
        TBox box{p[0].X, p[0].Y, p[0].X, p[0].Y};
        for (const GPointF& q : p)
            box = {std::min(box.MinX, q.X), std::min(box.MinY, q.Y), std::max(box.MaxX, q.X), std::max(box.MaxY, q.Y)};
        return box;
    };
    std::size_t first = 0;
    std::size_t second = 1;
    double farthest = -1;
    for (std::size_t i = 0; i < pillars.size(); ++i)
        for (std::size_t j = i + 1; j < pillars.size(); ++j) {
            const TBox a = boxOf(pillars[i]);
            const TBox b = boxOf(pillars[j]);
            const double d = std::hypot((a.MinX + a.MaxX - b.MinX - b.MaxX) / 2, (a.MinY + a.MaxY - b.MinY - b.MaxY) / 2);
            if (d > farthest) {
                farthest = d;
                first = i;
                second = j;
            }
        }
    const auto centreOf = [](TCaDigitizerShape* Shape) {
        const std::vector<GPointF> p = Shape->GetOutlinePoints();
        const GPointF far = p.size() > 2 ? p[2] : p.back();
        return GPointF{(p[0].X + far.X) / 2, (p[0].Y + far.Y) / 2};
    };
    const double angle = GetLineAngle({centreOf(pillars[first]), centreOf(pillars[second])});
    const TBox a = boxOf(pillars[first]);
    const TBox b = boxOf(pillars[second]);
    const double gap = angle <= 45 || angle >= 135
                           ? std::min(std::abs(a.MaxX - b.MinX), std::abs(a.MinX - b.MaxX))
                           : std::min(std::abs(a.MaxY - b.MinY), std::abs(a.MinY - b.MaxY));
    return RoundToDigit(gap, 0);
}

bool TCaDigitizerShape::IsJoinedTo(TCaDigitizerShape* Other, std::int32_t& PolygonID, double& SpanWidth,
                                   int& SpanID, GPointF& Point)
{
    ICaFloorMultiPolygonList* mine = GetFloorPolygons();
    ICaFloorMultiPolygonList* theirs = Other ? Other->GetFloorPolygons() : nullptr;
    if (!mine || !theirs || !mine->FindCurrentJoint(theirs, PolygonID, SpanWidth, SpanID))
        return false;
    return GetCrossPointWith(Other, Point) && IsInsideOwnLine(Point, SpanWidth)
           && !PointInIntersectingConcreteWall(Point);
}
