// Picked edge lines become span lines, grouped by direction, and every line
// pairs with the nearest parallel line it overlaps within the beam width.
#include "BusiModel/CadRecognition/unCaBeamDistinguishList.h"

#include "BusiModel/CadRecognition/unCaCADDistinguishBase.h"
#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "Platform/Core/kvldStableSort.h"

#include <algorithm>
#include <numbers>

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

void Remove(std::vector<TCaGirderSpanLine*>& Lines, const TCaGirderSpanLine* Line)
{
    const auto it = std::find(Lines.begin(), Lines.end(), Line);
    if (it != Lines.end())
        Lines.erase(it);
}

} // namespace

void TCaDistinguishList::SortEdgeLines()
{
    FSortedEdges.clear();
    for (const TCadEntityHandle& handle : FEdgeEntities)
        if (Resolve(handle))
            FSortedEdges.push_back(handle);
    kvld::StableSortCompare(FSortedEdges.begin(), FSortedEdges.end(),
                            [this](const TCadEntityHandle& A, const TCadEntityHandle& B) {
                                return CompareLinesByLowerEnd(*Resolve(A), *Resolve(B));
                            });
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
    for (std::size_t g = 0; g < FLineGroups.Count(); ++g) {
        TSpanLineGroup& group = FLineGroups[g];
        TSpanObjectGroup* spans = FSpanGroups.FindByAngle(group.Angle);
        std::vector<TCaGirderSpanLine*>& lines = group.Items;
        while (!lines.empty()) {
            TCaGirderSpanLine* a = lines.front();
            if (IsTooShort(*a)) {
                lines.erase(lines.begin());
                continue;
            }
            TCaGirderSpanLine* partner = FindPairLine(*a, group);
            if (!partner || !spans) {
                if (std::find(FUnpairedLines.begin(), FUnpairedLines.end(), a) == FUnpairedLines.end())
                    FUnpairedLines.push_back(a);
                lines.erase(lines.begin());
                continue;
            }
            auto span = std::make_unique<TCaGirderSpanObject>();
            span->MaxWidth = FMaxWidth;
            span->BeamExtend = FBeamExtend;
            int endKind = 3;
            span->Build(a, partner, endKind);
            spans->Items.push_back(std::move(span));
            if (endKind != 1)
                Remove(lines, a);
            if (endKind != 0)
                Remove(lines, partner);
        }
    }
}

TCaGirderSpanLine* TCaDistinguishList::FindPairLine(const TCaGirderSpanLine& Line, const TSpanLineGroup& Group) const
{
    double best = FMaxWidth;
    const double tieRange = std::numbers::sqrt2 * FMaxWidth;
    TCaGirderSpanLine* candidate = nullptr;
    for (TCaGirderSpanLine* d : Group.Items) {
        if (d == &Line || IsTooShort(*d))
            continue;
        const double dist = Line.DistanceTo(*d);
        if (CompareValueTol(dist, 10, 0.1) <= 0 || CompareValueTol(dist, best, 1) > 0 || !Overlaps(Line, *d))
            continue;
        if (!candidate || CompareValueTol(best - dist, 3, 0.1) >= 0) {
            candidate = d;
            best = dist;
            continue;
        }
        // About as near: the longer line whose start faces this line's start wins.
        const GLineSeg seg = d->GetSegment().Model();
        const GPointF foot = GetPerpendicularFoot(Line.GetSegment().Start.Model(), seg);
        if (CompareValueTol(GetPointDistance(foot, seg.P0), tieRange, 1) < 0 &&
            CompareValueTol(d->GetLength(), candidate->GetLength(), 1) > 0) {
            candidate = d;
            best = dist;
        }
    }
    return candidate;
}

} // namespace kvld::girder
