// What lies along each stretch of a wall: the wall above it, the support below
// it and the slab or beam on top, as the wall relation records found them, and
// the slabs the wall touches on its floor. The vertical wall bars read them.
#include "BusiModel/Components/unCaComponent.h"

#include "BusiModel/Geometry/unCaMultiPolygon.h"
#include "BusiModel/Geometry/unCaMultiPolygonLine.h"
#include "BusiModel/Geometry/unCaMultiPolygonSegment.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"

namespace {

constexpr std::size_t kSlots = 3;

} // namespace

bool TCaComponent::GenWallInfoList(const std::vector<TWallRelaRecord>& Records)
{
    FWallRelaCompInfoList.clear();
    FWallRelaCompPaths.clear();
    for (const TWallRelaRecord& record : Records) {
        TWallRelaCompInfo info;
        info.FStartX = record.FStart.X;
        info.FStartY = record.FStart.Y;
        info.FEndX = record.FEnd.X;
        info.FEndY = record.FEnd.Y;
        FWallRelaCompInfoList.push_back(info);
        for (TObject* related : {record.FUpper, record.FLower, record.FTop}) {
            auto* component = dynamic_cast<TCaComponent*>(related);
            FWallRelaCompPaths.emplace_back(component ? component->GetIDPath() : std::string());
        }
    }
    return true;
}

std::vector<GLineSeg> TCaComponent::GetCentreSegments()
{
    std::vector<GLineSeg> segments;
    TCaDigitizerShape* shape = GetDrawnShape();
    TCaMultiPolygonList* polygons = shape ? GetFloorPolygons() : nullptr;
    if (!polygons)
        return segments;
    // The lines along the polygons are working data that only the deductions
    // build; a wall that nothing cut has none yet, and without them it would
    // have no stretches (and its vertical bars nowhere to stand).
    const auto lineless = [polygons] {
        for (int p = 0; p < polygons->GetCount(); ++p)
            if (const TCaMultiPolygon* polygon = polygons->GetPolygon(p);
                polygon && polygon->GetLine().GetThreeSegments().GetCount() == 0)
                return true;
        return false;
    };
    if (lineless())
        shape->BuildPolygonLines(*polygons);
    for (int p = polygons->GetCount() - 1; p >= 0; --p) {
        const TCaMultiPolygon* polygon = polygons->GetPolygon(p);
        if (!polygon)
            continue;
        const TCaMultiPolygonThreeSegmentList& line = polygon->GetLine().GetThreeSegments();
        for (int t = 0; t < line.GetCount(); ++t)
            if (const TCaMultiPolygonThreeSegment* segment = line.GetThreeSegment(t))
                segments.push_back(segment->GetCentre().GetSegment());
    }
    return segments;
}

bool TCaComponent::GetDrawnFirstLast(GPointF& First, GPointF& Last)
{
    TCaDigitizerShape* shape = GetDrawnShape();
    const int count = shape ? shape->GetVertexCount() : 0;
    if (count < 1)
        return false;
    shape->GetVertex(0, First.X, First.Y);
    shape->GetVertex(count - 1, Last.X, Last.Y);
    return true;
}

TCaComponent* TCaComponent::GetWallRelatedComponent(int Index, int Kind)
{
    if (Index < 0 || Kind < 0 || Kind >= static_cast<int>(kSlots))
        return nullptr;
    const std::size_t at = static_cast<std::size_t>(Index) * kSlots + static_cast<std::size_t>(Kind);
    if (static_cast<std::size_t>(Index) >= FWallRelaCompInfoList.size() || at >= FWallRelaCompPaths.size()
        || FWallRelaCompPaths[at].empty())
        return nullptr;
    kvld::PageVector<kvld::PageString> path;
    path.push_back(FWallRelaCompPaths[at]);
    const std::vector<TCaComponent*> found = ResolveComps(path);
    return found.empty() ? nullptr : found.front();
}

void TCaComponent::GetTouchingSlabs(std::vector<TCaComponent*>& List) { CollectSlabsOnFloor(List); }
