// Labelled spans grow into beams along their axes, and the beams' ends reach
// the axes of the beams they cross, asking only the beams near them.
#include "BusiModel/CadRecognition/unCaBeamDistinguishList.h"

#include "BusiModel/CadRecognition/unCaBeamDistinguishReach.h"
#include "BusiModel/CadRecognition/unCaCoordTranslationIntf.h"
#include "BusiModel/Foundation/unCaRoundToDigit.h"
#include "BusiModel/Geometry/unCaFuncGeometer.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace kvld::girder {

namespace {

// In radians, about 0.06 degree. It is wider than the 1e-4 that parts the angle groups, so a beam
// can also take spans from a neighbouring group.
constexpr double kSameBeamAngle = 0.001;

bool OnAxis(const GLineSeg& Axis, const GPointF& P) { return IsPointOnSegment(Axis, P, 2, 2); }

} // namespace

// Walks the spans in axis order, each running from its lower to its upper end. With a reach of 800
// and spans at 0-5000 and 9000-12000, a new span 5400-8500 starts 400 behind the first, which is
// not the last, so the walk goes on; it ends 500 before the second, and the answer is 1. A beam
// without spans refuses everything.
int TCaGirderObject::PlaceFor(const GPointF& Start, const GPointF& End, bool Projected) const
{
    const double reach = Reach();
    for (std::size_t i = 0; i < Spans.size(); ++i) {
        const GLineSeg t = Spans[i]->Axis();
        const GPointF A = Projected ? GetPerpendicularFoot(Start, t) : Start;
        const GPointF B = Projected ? GetPerpendicularFoot(End, t) : End;
        const bool startOn = OnAxis(t, A);
        const bool endOn = OnAxis(t, B);
        if (startOn && endOn)
            return -1;
        if (endOn)
            return static_cast<int>(i);
        if (!startOn) {
            // A span covering one already held is refused before gaps are measured. With a reach
            // of 800, a held span 0-300 and a new one from -200 to 500, the 500 between new end
            // and held start would otherwise pass as a gap.
            const GLineSeg s{A, B};
            if (OnAxis(s, t.P0) && OnAxis(s, t.P1))
                return -1;
            if (CompareValueTol(GetPointDistance(B, t.P0), reach, 0.1) <= 0)
                return static_cast<int>(i);
            if (CompareValueTol(GetPointDistance(A, t.P1), reach, 0.1) > 0)
                continue;
        }
        // Here the new span starts on this span or within reach behind its end. That suffices to
        // append after the last span; behind an earlier one the following spans decide.
        if (i + 1 == Spans.size())
            return static_cast<int>(Spans.size());
    }
    return -1;
}

void TCaGirderObject::Insert(std::unique_ptr<TCaGirderSpanObject>& Span, int Index)
{
    // Labels are read first, because the move leaves Span empty. They stand in the order of
    // joining, whatever the Index.
    CollectSpanLabels(*Span);
    Spans.insert(Spans.begin() + Index, std::move(Span));
}

// A refusal leaves Span untouched, so the caller can offer it to another beam or try AddOffsetSpan
// next.
bool TCaGirderObject::AddCollinearSpan(std::unique_ptr<TCaGirderSpanObject>& Span, bool SameWidth)
{
    if (!RefSpan || !Span || std::abs(Span->GetAngle() - Angle) > kSameBeamAngle)
        return false;
    if (SameWidth && std::abs(Span->Width - RefSpan->Width) > 3)
        return false;
    // The angle alone is not enough: 0.001 radian drifts by 5 over 5000 units, so the span's line
    // must also pass within about 2 units of the reference span's start.
    if (CompareValueTol(GetPointLineDistance(RefSpan->P1, Span->Axis(), 0.1), 2, 0.1) > 0)
        return false;
    const int index = PlaceFor(Span->P1, Span->P2, false);
    if (index < 0)
        return false;
    Insert(Span, index);
    return true;
}

bool TCaGirderObject::AddOffsetSpan(std::unique_ptr<TCaGirderSpanObject>& Span)
{
    if (!RefSpan || !Span || std::abs(Span->GetAngle() - Angle) > kSameBeamAngle)
        return false;
    const GLineSeg refAxis = RefSpan->Axis();
    const double a = GetPointLineDistance(Span->P1, refAxis, 0.01);
    const double w = Span->Width;
    if (CompareValueTol(a, w / 2, 1) > 0)
        return false;
    // The span may lie beside the beam's axis, so its ends are projected; as they stand they could
    // miss the on-axis tests.
    const int index = PlaceFor(Span->P1, Span->P2, true);
    if (index < 0)
        return false;
    const GPointF o = GetPerpendicularFoot(Span->P1, refAxis);
    int side = CompareValueTol(Span->P1.Y, o.Y, 0.01);
    if (side == 0)
        side = CompareValueTol(Span->P1.X, o.X, 0.01);
    // HalfWidth becomes the distance from the beam's axis to the span's lower edge (the left one
    // on an upright beam). For a width of 300 and an offset of 50, a span above the axis gets 150
    // - 50 = 100, one below it 50 + 150 = 200. Without an offset it stays as built.
    if (side > 0)
        Span->HalfWidth = RoundToDigit(w / 2 - a, -2);
    else if (side < 0)
        Span->HalfWidth = RoundToDigit(a + w / 2, -2);
    Insert(Span, index);
    return true;
}

template <class TOffer> void TCaDistinguishList::GrowGirders(TOffer&& Offer)
{
    for (std::size_t g = 0; g < FSpanGroups.Count(); ++g) {
        TSpanObjectGroup& group = FSpanGroups[g];
        TGirderReach girders(FGirders, group, std::max(FMaxWidth, FBeamExtend));
        // A taken span lengthens its beam and may bring others within reach, so rounds repeat
        // until one takes nothing. With a reach of 800, a beam 0-5000 refuses 8400-10000 until
        // 5500-8000 has joined.
        for (bool took = true; took;) {
            took = false;
            // A span a beam takes is left empty, and goes from the group after the round.
            for (std::size_t k = group.Items.size(); k-- > 0;)
                for (const std::size_t i : girders.Near(*group.Items[k])) {
                    TCaGirderObject& girder = *FGirders[i];
                    if (std::abs(girder.Angle - group.Angle) > kSameBeamAngle || !Offer(girder, group.Items[k]))
                        continue;
                    girders.Grown(i);
                    took = true;
                    break;
                }
            // The next round dereferences every item, so the emptied ones must be gone by then.
            std::erase(group.Items, nullptr);
        }
    }
}

void TCaDistinguishList::BuildGirders()
{
    for (std::size_t g = 0; g < FSpanGroups.Count(); ++g) {
        TSpanObjectGroup& group = FSpanGroups[g];
        for (std::size_t k = group.Items.size(); k-- > 0;) {
            if (!group.Items[k]->Labelled)
                continue;
            auto girder = std::make_unique<TCaGirderObject>();
            girder->Angle = group.Items[k]->GetAngle();
            girder->MaxWidth = FMaxWidth;
            girder->BeamExtend = FBeamExtend;
            // Points at the span object itself, which stays in place when its owner moves into
            // Spans or Spans grows. It is taken before the move empties the item.
            girder->RefSpan = group.Items[k].get();
            girder->CollectSpanLabels(*group.Items[k]);
            girder->Spans.push_back(std::move(group.Items[k]));
            FGirders.push_back(std::move(girder));
        }
        // The taken spans leave the group at once, not one by one: erasing
        // each moved every span behind it, quadratic in a floor's spans.
        std::erase(group.Items, nullptr);
    }
    // Each labelled span has founded its own beam by now, so two of them never join. Equal widths
    // are shared out over all groups first; otherwise a beam 500 wide could take a 300 span that a
    // 300 beam would reach.
    GrowGirders([](TCaGirderObject& Girder, std::unique_ptr<TCaGirderSpanObject>& Span) {
        return Girder.AddCollinearSpan(Span, true);
    });
    GrowGirders([](TCaGirderObject& Girder, std::unique_ptr<TCaGirderSpanObject>& Span) {
        return Girder.AddCollinearSpan(Span, false) || Girder.AddOffsetSpan(Span);
    });
    for (const auto& girder : FGirders)
        girder->ComputeEnds();
}

void TCaDistinguishList::ExtendGirderEnds()
{
    // A crossing beam counts only with a span axis within reach of an end.
    std::vector<cad::TCadBox> boxes;
    boxes.reserve(FGirders.size());
    for (const auto& girder : FGirders) {
        std::vector<GPointF> ends;
        for (const auto& span : girder->Spans)
            ends.insert(ends.end(), {span->P1, span->P2});
        boxes.push_back(BoxAround(ends));
    }
    const TReachIndex girders = TReachIndex::OfBoxes(std::move(boxes));
    // Crossing beams are read by their angle and spans, which this loop leaves alone, so ends
    // moved here do not affect later beams.
    for (const auto& b : FGirders) {
        const GPointF s = b->AxisStart;
        const GPointF e = b->AxisEnd;
        const GLineEquation line = GetLineEquation(s, e);
        const double reach = b->Reach();
        GPointF newStart = s;
        GPointF newEnd = e;
        double bestStart = reach;
        double bestEnd = reach;
        std::vector<int> near;
        const std::vector<int> nearStart = girders.Within(s, reach), nearEnd = girders.Within(e, reach);
        // The union needs both lists in ascending order; a beam near both ends comes out once.
        std::set_union(nearStart.begin(), nearStart.end(), nearEnd.begin(), nearEnd.end(), std::back_inserter(near));
        for (const int k : near) {
            const auto& c = FGirders[static_cast<std::size_t>(k)];
            if (c == b || std::abs(c->Angle - b->Angle) <= kSameBeamAngle)
                continue;
            double d1 = 0, d2 = 0;
            const TCaGirderSpanObject* span1 = c->FindNearestSpan(s, d1);
            const TCaGirderSpanObject* span2 = c->FindNearestSpan(e, d2);
            const bool startSide = CompareValueTol(d1, d2, 0.1) <= 0;
            const TCaGirderSpanObject* span = startSide ? span1 : span2;
            const double d = startSide ? d1 : d2;
            if (!span || CompareValueTol(d, reach, 0.1) > 0)
                continue;
            GPointF x;
            if (!GetLinesIntersection(line, GetLineEquation(span->P1, span->P2), x, 1))
                continue;
            // A crossing already on the axis moves nothing, so a beam running past the other's
            // axis is not cut back.
            if (OnAxis({s, e}, x))
                continue;
            const GPointF& end = startSide ? s : e;
            double& best = startSide ? bestStart : bestEnd;
            const double distance = GetPointDistance(end, x);
            if (CompareValueTol(distance, best, 0.01) > 0)
                continue;
            best = distance;
            (startSide ? newStart : newEnd) = x;
        }
        b->AxisStart = newStart;
        b->AxisEnd = newEnd;
        b->CadStart = newStart;
        b->CadEnd = newEnd;
        if (FTranslation) {
            FTranslation->ModelToCad(newStart.X, newStart.Y, b->CadStart.X, b->CadStart.Y);
            FTranslation->ModelToCad(newEnd.X, newEnd.Y, b->CadEnd.X, b->CadEnd.Y);
        }
    }
}

} // namespace kvld::girder
