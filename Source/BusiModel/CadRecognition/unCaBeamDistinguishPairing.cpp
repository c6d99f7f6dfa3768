// Picked edge lines become span lines, grouped by direction, and every line
// pairs with the nearest parallel line it overlaps within the beam width,
// asking only the lines of its group that lie near it.
#include "BusiModel/CadRecognition/unCaBeamDistinguishList.h"

#include "BusiModel/CadRecognition/kvldReachIndex.h"
#include "BusiModel/CadRecognition/unCaCADDistinguishBase.h"
#include "BusiModel/CadRecognition/unCaWallDistinguish.h"
#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "Platform/Core/kvldStableSort.h"

#include <algorithm>
#include <numbers>
#include <unordered_set>

using kvld::cad::TCadEntity;
using kvld::cad::TCadEntityHandle;

namespace kvld::girder {

namespace {

// Lines of 5 or less take no part.
bool IsTooShort(const TCaGirderSpanLine& Line) { return CompareValueTol(Line.GetLength(), 5, 0.1) <= 0; }

// One end of either line has its foot on the other line's segment.
bool Overlaps(const TCaGirderSpanLine& A, const TCaGirderSpanLine& D)
{
    const GLineSeg a = A.GetSegment().Model();
    const GLineSeg d = D.GetSegment().Model();
    return IsPointOnSegment(d, GetPerpendicularFoot(a.P0, d), 2, 0) ||
           IsPointOnSegment(d, GetPerpendicularFoot(a.P1, d), 2, 0) ||
           IsPointOnSegment(a, GetPerpendicularFoot(d.P0, a), 2, 0) ||
           IsPointOnSegment(a, GetPerpendicularFoot(d.P1, a), 2, 0);
}

} // namespace

void TCaDistinguishList::SortEdgeLines()
{
    // By their lower ends (a non-line edge's counts as the origin), each found
    // once rather than at every comparison: finding it asks the entity's class
    // by name, and the comparisons took a quarter of a large floor's time.
    struct TKeyedEdge {
        GPointF Lower;
        TCadEntityHandle Handle;
    };
    std::vector<TKeyedEdge> keyed;
    keyed.reserve(FEdgeEntities.Count());
    for (const TCadEntityHandle& handle : FEdgeEntities)
        if (const TCadEntity* entity = Resolve(handle)) {
            TKeyedEdge& edge = keyed.emplace_back(TKeyedEdge{{}, handle});
            GetLowerEndPoint(*entity, edge.Lower);
        }
    kvld::StableSortCompare(keyed.begin(), keyed.end(), [](const TKeyedEdge& A, const TKeyedEdge& B) {
        return ComparePointsXY(A.Lower, B.Lower);
    });
    FSortedEdges.clear();
    FSortedEdges.reserve(keyed.size());
    for (const TKeyedEdge& edge : keyed)
        FSortedEdges.push_back(edge.Handle);
}

void TCaDistinguishList::ClearAngleGroups()
{
    FLineGroups.Clear();
    FSpanGroups.Clear();
}

void TCaDistinguishList::BuildSpanLines()
{
    FSpanLines.clear();
    for (const TCadEntityHandle& handle : FSortedEdges) {
        const TCadEntity* entity = Resolve(handle);
        if (!entity)
            continue;
        auto line = std::make_unique<TCaGirderSpanLine>(FTranslation);
        line->SetFromEntity(*entity);
        line->SetEntity(handle);
        FSpanLines.push_back(std::move(line));
    }
    for (const auto& line : FSpanLines) {
        TSpanLineGroup* group = FLineGroups.FindByAngle(line->GetAngle());
        if (!group)
            group = &FLineGroups.Add(line->GetAngle());
        group->Items.push_back(line.get());
        if (!FSpanGroups.FindByAngle(group->Angle))
            FSpanGroups.Add(group->Angle);
    }
}

void TCaDistinguishList::PairSpanLines()
{
    std::unordered_set<const TCaGirderSpanLine*> unpaired(FUnpairedLines.begin(), FUnpairedLines.end());
    for (std::size_t g = 0; g < FLineGroups.Count(); ++g) {
        TSpanLineGroup& group = FLineGroups[g];
        TSpanObjectGroup* spans = FSpanGroups.FindByAngle(group.Angle);
        // The group's lines leave it as they pair; the first left is the next to pair.
        const std::vector<TCaGirderSpanLine*> lines = std::move(group.Items);
        group.Items.clear();
        std::vector<GLineSeg> segments;
        segments.reserve(lines.size());
        for (const TCaGirderSpanLine* line : lines)
            segments.push_back(line->GetSegment().Model());
        const TReachIndex reach = TReachIndex::OfSegments(segments);
        std::vector<char> left(lines.size(), 1);
        for (std::size_t i = 0; i < lines.size();) {
            TCaGirderSpanLine* a = lines[i];
            if (!left[i] || IsTooShort(*a)) {
                left[i] = 0;
                ++i;
                continue;
            }
            std::vector<int> near = reach.Within(segments[i], PairReach(*a));
            std::erase_if(near, [&](int k) { return !left[static_cast<std::size_t>(k)]; });
            const int partner = FindPairLine(*a, lines, near);
            if (partner < 0 || !spans) {
                if (unpaired.insert(a).second)
                    FUnpairedLines.push_back(a);
                left[i] = 0;
                continue;
            }
            auto span = std::make_unique<TCaGirderSpanObject>();
            span->MaxWidth = FMaxWidth;
            span->BeamExtend = FBeamExtend;
            int endKind = 3;
            span->Build(a, lines[static_cast<std::size_t>(partner)], endKind);
            spans->Items.push_back(std::move(span));
            if (endKind != 1)
                left[i] = 0;
            if (endKind != 0)
                left[static_cast<std::size_t>(partner)] = 0;
        }
    }
}

double TCaDistinguishList::PairReach(const TCaGirderSpanLine& Line) const
{
    // A partner's midpoint lies within the beam width of this line; a foot
    // counts as on a segment up to 200 beyond it in either coordinate; and the
    // lines of a group run within a small angle of each other (a line within
    // 0.1 of an axis counts as on it): over this line's length the gap drifts
    // by far less than a twentieth of it.
    return FMaxWidth + 250 + Line.GetLength() / 20;
}

int TCaDistinguishList::FindPairLine(const TCaGirderSpanLine& Line, const std::vector<TCaGirderSpanLine*>& Lines,
                                     const std::vector<int>& Near) const
{
    double best = FMaxWidth;
    const double tieRange = std::numbers::sqrt2 * FMaxWidth;
    int candidate = -1;
    for (const int k : Near) {
        const TCaGirderSpanLine* d = Lines[static_cast<std::size_t>(k)];
        if (d == &Line || IsTooShort(*d))
            continue;
        const double dist = Line.DistanceTo(*d);
        if (CompareValueTol(dist, 10, 0.1) <= 0 || CompareValueTol(dist, best, 1) > 0 || !Overlaps(Line, *d))
            continue;
        if (candidate < 0 || CompareValueTol(best - dist, 3, 0.1) >= 0) {
            candidate = k;
            best = dist;
            continue;
        }
        // About as near: the longer line whose start faces this line's start wins.
        const GLineSeg seg = d->GetSegment().Model();
        const GPointF foot = GetPerpendicularFoot(Line.GetSegment().Start.Model(), seg);
        if (CompareValueTol(GetPointDistance(foot, seg.P0), tieRange, 1) < 0 &&
            CompareValueTol(d->GetLength(), Lines[static_cast<std::size_t>(candidate)]->GetLength(), 1) > 0) {
            candidate = k;
            best = dist;
        }
    }
    return candidate;
}

} // namespace kvld::girder
