// A component's sections drawn as plan shapes: the added one is the main shape,
// the deducted ones stay inside it; and where an edit may place a shape.
#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "BusiModel/Geometry/unCaPoint.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/Shapes/unCaShapeComponentIntf.h"
#include "Library/BaseItem/unListIntf.h"
#include "Platform/Core/kvldNotifier.h"

#include <algorithm>

namespace {

// The sections of the list that holds the shape's section, with the shape's
// own section; empty without.
std::vector<ICaPlanSectionShape*> SectionsBeside(TCaDigitizerShape& Shape, ICaPlanSectionShape*& Own)
{
    std::vector<ICaPlanSectionShape*> sections;
    TObject* own = Shape.GetSectionShapeObject();
    Own = dynamic_cast<ICaPlanSectionShape*>(own);
    auto* item = dynamic_cast<TCaBaseItem*>(own);
    auto* list = item ? dynamic_cast<IList*>(item->GetOwner()) : nullptr;
    for (int i = 0; list && i < list->GetCount(); ++i)
        if (auto* section = dynamic_cast<ICaPlanSectionShape*>(list->GetItem(i)))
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
            return dynamic_cast<TCaDigitizerShape*>(section->GetDrawShape());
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
            if (auto* shape = dynamic_cast<TCaDigitizerShape*>(section->GetDrawShape()))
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
            if (auto* shape = dynamic_cast<TCaDigitizerShape*>(section->GetDrawShape()))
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
    auto* sheet = dynamic_cast<IList*>(GetOwner());
    bool onSlab = false;
    if (sheet && line && line->GetCount() >= 2) {
        const GLineSeg segment{{line->GetPoint(0)->GetX() + DX, line->GetPoint(0)->GetY() + DY},
                               {line->GetPoint(1)->GetX() + DX, line->GetPoint(1)->GetY() + DY}};
        for (int i = 0; i < sheet->GetCount() && !onSlab; ++i) {
            auto* slab = dynamic_cast<TCaDigitizerShape*>(sheet->GetItem(i));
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
