#include "BusiModel/CadRecognition/unCaPillarDistinguish.h"

#include "BusiModel/BluePrint/unCaCadImage.h"
#include "BusiModel/CadRecognition/kvldRecognitionEntities.h"
#include "BusiModel/CadRecognition/kvldRecognitionMediator.h"
#include "BusiModel/Render/unCaImageProxy.h"
#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "Platform/Core/kvldNumText.h"

#include <algorithm>
#include <cmath>
#include <limits>

using kvld::cad::TCadEntity;
using kvld::cad::TCadEntityHandle;
using kvld::cad::TCadEntityKind;

KVLD_DEFINE_CLASS(TCaPillarDistinguish, TCaCADDistinguishBase, nullptr, {})

namespace {

constexpr double kSameEnd = 0.01;
constexpr double kFarEndTolerance = 1e-6;
constexpr double kRectTolerance = 1e-6;
constexpr double kInsideTolerance = 1e-4;
constexpr double kLeaderTolerance = 0.01;
// Two lines crossing within a tolerance of 1 meet at a point up to 10 beyond
// either's box (the box test takes a point whose distances to a side's two
// ends multiply to less than 100), so their boxes lie within 20.
constexpr double kCrossReach = 20;

using kvld::PlanPoint;

bool IsLine(const TCadEntity& E) { return kvld::IsCadEntityOf(E, "TsgDXFLine"); }
bool IsPolyline(const TCadEntity& E) { return kvld::IsCadEntityOf(E, "TsgDXFPolyline"); }

bool Near(const GPointF& P, const GPointF& Q, double Tolerance)
{
    return std::abs(P.X - Q.X) <= Tolerance && std::abs(P.Y - Q.Y) <= Tolerance;
}

// The same two ends in either direction.
bool SameEnds(const GLineSeg& A, const GLineSeg& B, double Tolerance)
{
    return (Near(A.P0, B.P0, Tolerance) && Near(A.P1, B.P1, Tolerance)) ||
           (Near(A.P0, B.P1, Tolerance) && Near(A.P1, B.P0, Tolerance));
}

bool ShareEndExactly(const GLineSeg& A, const GLineSeg& B)
{
    return A.P0 == B.P0 || A.P1 == B.P1 || A.P0 == B.P1 || A.P1 == B.P0;
}

GPointF CentreOf(const TCaPillarRect& R) { return {(R.MinX + R.MaxX) / 2, (R.MinY + R.MaxY) / 2}; }

} // namespace

TCaPillarDistinguish::TCaPillarDistinguish(TObject* Command) : TCaCADDistinguishBase(Command) {}

TCaPillarDistinguish::~TCaPillarDistinguish()
{
    if (FMediator)
        FMediator->SetInteractionMode(0);
}

const kvld::cad::TCadDocument* TCaPillarDistinguish::GetDrawingPicture()
{
    const auto cadImage = [this] { return FImageProxy ? dynamic_cast<TCaCadImage*>(FImageProxy->GetImage()) : nullptr; };
    TCaCadImage* image = cadImage();
    if (!image)
        return nullptr;
    TCaBluePrint* sheet = FMediator ? FMediator->GetCurrentSheet() : nullptr;
    if (!image->GetCadGraphic().IsLoaded() && sheet) {
        FImageProxy->OpenBluePrint(sheet);
        image = cadImage();
    }
    return image && image->GetCadGraphic().IsLoaded() ? &image->GetCadGraphic().GetDocument() : nullptr;
}

void TCaPillarDistinguish::GetTextInRect(const kvld::TCadRect&, std::string& Text) { Text.clear(); }

GLineSeg TCaPillarDistinguish::LineOf(const TCadEntityHandle& Line) const
{
    const TCadEntity* e = Entity(Line);
    if (!e || e->Points.size() < 2)
        return {};
    return {PlanPoint(e->Points[0]), PlanPoint(e->Points[1])};
}

std::optional<TCadEntityHandle> TCaPillarDistinguish::PickSample(double X, double Y)
{
    std::optional<TCadEntityHandle> hit = EntityAt(X, Y);
    if (!hit)
        hit = FindSmallestBoxAt(X, Y);
    if (!hit)
        hit = FindRectangleLineNear(X, Y);
    const TCadEntity* entity = hit ? Entity(*hit) : nullptr;
    if (!entity)
        return std::nullopt;
    if (IsText(entity)) {
        CollectLikeEntities(*hit, kvld::kCadModelSpace, true, &FNameTexts);
        FNameTexts.Add(*hit);
        return hit;
    }
    if (IsFourVertexPolyline(entity)) {
        const kvld::cad::TCadBox& box = entity->Extents;
        if (!IsBoxWithinModelSize(FMaxPillarLength, {box.Left, box.Bottom}, {box.Right, box.Top}))
            return std::nullopt;
        CollectLikeEntities(*hit, kvld::kCadModelSpace, true, &FOutlinePolylines);
        FOutlinePolylines.Add(*hit);
        return hit;
    }
    return PickOutlineLine(*hit) ? hit : std::nullopt;
}

std::optional<TCadEntityHandle> TCaPillarDistinguish::FindSmallestBoxAt(double X, double Y) const
{
    const kvld::cad::TCadDocument* document = GetCADDrawing();
    if (!document)
        return std::nullopt;
    const TCaCadGraphic& graphic = *Graphic();
    double best = std::numeric_limits<double>::max();
    std::optional<TCadEntityHandle> found;
    for (std::size_t i = 0; i < document->Entities.size(); ++i) {
        const TCadEntity& e = document->Entities[i];
        const kvld::cad::TCadBox& b = e.Extents;
        if (!graphic.IsEntityVisible(i) || b.IsEmpty() || !(IsText(&e) || (IsPolyline(e) && e.Points.size() >= 4)))
            continue;
        if (b.Left - 1 <= X && X <= b.Right + 1 && b.Bottom - 1 <= Y && Y <= b.Top + 1 &&
            (b.Right - b.Left) * (b.Top - b.Bottom) < best) {
            best = (b.Right - b.Left) * (b.Top - b.Bottom);
            found = graphic.HandleOf(-1, i);
        }
    }
    if (found) {
        const kvld::cad::TCadBox& b = document->Entities[found->Index].Extents;
        if (GetDistanceXY(X, Y, (b.Left + b.Right) / 2, (b.Bottom + b.Top) / 2) >= kSampleReach)
            found.reset();
    }
    return found;
}

std::optional<TCadEntityHandle> TCaPillarDistinguish::FindRectangleLineNear(double X, double Y)
{
    const kvld::cad::TCadDocument* document = GetCADDrawing();
    if (!document)
        return std::nullopt;
    const TCaCadGraphic& graphic = *Graphic();
    std::vector<TCadEntityHandle> near;
    for (std::size_t i = 0; i < document->Entities.size(); ++i) {
        const TCadEntity& e = document->Entities[i];
        const TCadEntityHandle handle = graphic.HandleOf(-1, i);
        GPointF foot;
        if (graphic.IsEntityVisible(i) && IsLine(e) && e.Points.size() >= 2 &&
            IsLineNotLongerThan(handle, FMaxPillarLength) &&
            GetPointSegmentDistance({X, Y}, LineOf(handle), foot) < kSampleReach)
            near.push_back(handle);
    }
    const auto layerOf = [&](const TCadEntityHandle& H) { return document->Entities[H.Index].Layer; };
    for (const TCadEntityHandle& a : near) {
        std::vector<GLineSeg> group{LineOf(a)};
        for (const TCadEntityHandle& b : near)
            if (group.size() < 3 && !(b == a) && layerOf(b) == layerOf(a) && ShareEndExactly(group[0], LineOf(b)))
                group.push_back(LineOf(b));
        GPointF end1, end2;
        if (group.size() != 3 || !GetFarEnds(group[0], group[1], group[2], end1, end2))
            continue;
        for (const TCadEntityHandle& c : near) {
            const GLineSeg s = LineOf(c);
            if ((s.P0 == end1 && s.P1 == end2) || (s.P0 == end2 && s.P1 == end1))
                return c;
        }
    }
    return std::nullopt;
}

bool TCaPillarDistinguish::PickOutlineLine(const TCadEntityHandle& Line)
{
    const TCadEntity* line = Entity(Line);
    if (!line || !IsLine(*line) || !IsLineNotLongerThan(Line, FMaxPillarLength))
        return false;
    CollectLikeEntities(Line, kvld::kCadModelSpace, true, &FOutlineLines);
    if (!IsRectangleLine(Line, FOutlineLines))
        return false;
    FOutlineLines.Add(Line);
    return BuildLineRects();
}

bool TCaPillarDistinguish::IsRectangleLine(const TCadEntityHandle& Line, const kvld::TCadEntityList& Lines) const
{
    kvld::cad::TCadPoint min, max;
    return FindRectangleOfLine(Line, Lines, min, max, nullptr);
}

// Each line asks only the lines whose boxes its crossing test can reach, in
// their order, so that the groups and the lines they take are those asking
// every line gave.
bool TCaPillarDistinguish::BuildLineRects()
{
    FLineRects.clear();
    const std::size_t count = FOutlineLines.Count();
    std::vector<GLineSeg> lines;
    lines.reserve(count);
    for (const TCadEntityHandle& line : FOutlineLines)
        lines.push_back(LineOf(line));
    const kvld::TReachIndex index = kvld::TReachIndex::OfSegments(lines);
    std::vector<bool> taken(count);
    for (std::size_t i = 0; i < count; ++i) {
        if (taken[i])
            continue;
        taken[i] = true;
        std::vector<std::size_t> group{i};
        const GLineSeg& li = lines[i];
        for (const int near : index.Within(li, kCrossReach)) {
            const auto j = static_cast<std::size_t>(near);
            GPointF at;
            if (taken[j] || !GetSegmentsCrossPoint(li, lines[j], at, 1.0, 1.0))
                continue;
            taken[j] = true;
            // A side drawn twice joins once.
            if (std::none_of(group.begin(), group.end(),
                             [&](std::size_t G) { return SameEnds(lines[G], lines[j], kSameEnd); }))
                group.push_back(j);
        }
        GPointF end1, end2;
        if (group.size() != 3 || !GetFarEnds(li, lines[group[1]], lines[group[2]], end1, end2))
            continue;
        for (const int near : index.Within(GLineSeg{end1, end2}, kSameEnd)) {
            const auto k = static_cast<std::size_t>(near);
            if (taken[k] || !SameEnds(lines[k], {end1, end2}, kSameEnd))
                continue;
            taken[k] = true;
            group.push_back(k);
            std::vector<TCadEntityHandle> sides;
            for (std::size_t g : group) {
                sides.push_back(FOutlineLines[g]);
                FUsedEntities.Add(FOutlineLines[g]);
            }
            auto rect = std::make_unique<TCaPillarRect>();
            MakeRectFromLines(sides, *rect);
            FLineRects.push_back(std::move(rect));
            break;
        }
    }
    return true;
}

bool TCaPillarDistinguish::GetFarEnds(const GLineSeg& L0, const GLineSeg& L1, const GLineSeg& L2, GPointF& End1,
                                      GPointF& End2)
{
    GPointF at1, at2;
    if (!GetSegmentsCrossPoint(L0, L1, at1) || !GetSegmentsCrossPoint(L0, L2, at2))
        return false;
    End1 = Near(L1.P1, at1, kFarEndTolerance) ? L1.P0 : L1.P1;
    End2 = Near(L2.P1, at2, kFarEndTolerance) ? L2.P0 : L2.P1;
    return true;
}

void TCaPillarDistinguish::BoxOfPoints(const std::vector<GPointF>& Points, TCaPillarRect& Rect)
{
    if (Points.empty())
        return;
    Rect.MinX = Rect.MinY = 1.7e308;
    Rect.MaxX = Rect.MaxY = -1.7e308;
    for (const GPointF& p : Points) {
        Rect.MinX = std::min(Rect.MinX, p.X);
        Rect.MinY = std::min(Rect.MinY, p.Y);
        Rect.MaxX = std::max(Rect.MaxX, p.X);
        Rect.MaxY = std::max(Rect.MaxY, p.Y);
    }
}

double TCaPillarDistinguish::FoldRectAngle(double Angle)
{
    if (Angle > 90 && Angle < 180)
        Angle = static_cast<double>(kvld::Round(180 - Angle));
    return Angle == 90 || Angle == 180 ? 0 : Angle;
}

void TCaPillarDistinguish::MakeRectFromPoints(const std::vector<GPointF>& Points, TCaPillarRect& Rect)
{
    BoxOfPoints(Points, Rect);
    const double midX = (Rect.MinX + Rect.MaxX) / 2;
    GPointF left{0, 1.7e308}, right{0, 1.7e308};
    for (const GPointF& p : Points) {
        GPointF* side = p.X < midX ? &left : p.X > midX ? &right : nullptr;
        if (!side)
            continue;
        side->X = p.X;
        side->Y = std::min(side->Y, p.Y);
    }
    Rect.Angle = FoldRectAngle(GetLineAngle({left, right}));
}

void TCaPillarDistinguish::MakeRectFromLines(const std::vector<TCadEntityHandle>& Lines, TCaPillarRect& Rect) const
{
    std::vector<GPointF> points;
    for (const TCadEntityHandle& line : Lines) {
        const GLineSeg s = LineOf(line);
        points.push_back(s.P1);
        points.push_back(s.P0);
    }
    MakeRectFromPoints(points, Rect);
}

void TCaPillarDistinguish::MakeRectFromPolyline(const TCadEntityHandle& Polyline, TCaPillarRect& Rect) const
{
    std::vector<GPointF> points;
    if (const TCadEntity* e = Entity(Polyline))
        for (const kvld::cad::TCadPoint& p : e->Points)
            points.push_back(PlanPoint(p));
    MakeRectFromPoints(points, Rect);
}

bool TCaPillarDistinguish::ListHasRect(const std::vector<TCaPillarRect*>& List, const TCaPillarRect& Rect)
{
    return std::any_of(List.begin(), List.end(), [&](const TCaPillarRect* R) {
        return std::abs(R->MinX - Rect.MinX) <= kRectTolerance && std::abs(R->MinY - Rect.MinY) <= kRectTolerance &&
               std::abs(R->MaxX - Rect.MaxX) <= kRectTolerance && std::abs(R->MaxY - Rect.MaxY) <= kRectTolerance;
    });
}

double TCaPillarDistinguish::DistanceToPolygon(const TArrayGPointF& Polygon, const GPointF& Point)
{
    const int n = static_cast<int>(Polygon.size());
    if (n == 0)
        return 0;
    if (PointInPolygon(Polygon.data(), n, Point, kInsideTolerance, kInsideTolerance) != 2)
        return 0;
    double best = std::numeric_limits<double>::max();
    for (int k = 0; k < n; ++k) {
        GPointF foot;
        best = std::min(best, GetPointSegmentDistance(Point, {Polygon[k], Polygon[(k + 1) % n]}, foot));
    }
    return best;
}

bool TCaPillarDistinguish::LeaderSegment(const TCadEntity& Candidate, GLineSeg& Segment)
{
    if (IsLine(Candidate) && Candidate.Points.size() >= 2)
        Segment = {PlanPoint(Candidate.Points[0]), PlanPoint(Candidate.Points[1])};
    else if (IsPolyline(Candidate) && Candidate.Points.size() == 3)
        Segment = {PlanPoint(Candidate.Points[0]), PlanPoint(Candidate.Points[2])};
    else
        return false;
    return true;
}

bool TCaPillarDistinguish::LeaderEnd(const GLineSeg& Leader, const TCaPillarRect& Rect, std::vector<GPointF>& Points) const
{
    if (GetPointDistance(Leader.P0, Leader.P1) > FTextToCenterDistance)
        return false;
    // The distance to the box never exceeds the distance to the rectangle's
    // outline, so ends far from the box are turned away without measuring.
    const auto boxDistance = [&](const GPointF& P) {
        return std::hypot(std::max({Rect.MinX - P.X, 0.0, P.X - Rect.MaxX}), std::max({Rect.MinY - P.Y, 0.0, P.Y - Rect.MaxY}));
    };
    if (std::min(boxDistance(Leader.P0), boxDistance(Leader.P1)) > kLeaderReach + kLeaderTolerance)
        return false;
    const TArrayGPointF polygon{{Rect.MinX, Rect.MinY}, {Rect.MaxX, Rect.MinY}, {Rect.MaxX, Rect.MaxY}, {Rect.MinX, Rect.MaxY}};
    const double d0 = DistanceToPolygon(polygon, Leader.P0);
    const double d1 = DistanceToPolygon(polygon, Leader.P1);
    if (std::min(d0, d1) > kLeaderReach + kLeaderTolerance)
        return false;
    Points.push_back(d1 < d0 - kLeaderTolerance ? Leader.P1 : Leader.P0);
    return true;
}

bool TCaPillarDistinguish::IsLeaderOfRect(const TCadEntity& Candidate, const TCaPillarRect& Rect,
                                          std::vector<GPointF>& Points) const
{
    GLineSeg leader;
    return LeaderSegment(Candidate, leader) && LeaderEnd(leader, Rect, Points);
}

TCaPillarDistinguish::TLeaders TCaPillarDistinguish::LeaderCandidates() const
{
    std::vector<GLineSeg> candidates;
    const kvld::cad::TCadDocument* document = GetCADDrawing();
    if (!document)
        return {candidates, kvld::TReachIndex::OfSegments(candidates)};
    const TCaCadGraphic& graphic = *Graphic();
    const auto offer = [&](const TCadEntity& E) {
        GLineSeg leader;
        if (LeaderSegment(E, leader) && GetPointDistance(leader.P0, leader.P1) <= FTextToCenterDistance)
            candidates.push_back(leader);
    };
    for (std::size_t i = 0; i < document->Entities.size(); ++i) {
        const TCadEntity& e = document->Entities[i];
        if (graphic.IsEntityVisible(i) && graphic.IsBoxInWorkArea(e.Extents) && !FUsedEntities.Contains(graphic.HandleOf(-1, i)))
            offer(e);
    }
    for (std::size_t b = 0; b < document->Blocks.size(); ++b) {
        const std::vector<TCadEntity>& children = document->Blocks[b].Entities;
        for (std::size_t i = 0; i < children.size(); ++i) {
            const TCadEntity& e = children[i];
            if (!e.Visible || !graphic.IsBoxInWorkArea(e.Extents) ||
                FUsedEntities.Contains(graphic.HandleOf(static_cast<int>(b), i)))
                break;
            offer(e);
        }
    }
    kvld::TReachIndex near = kvld::TReachIndex::OfSegments(candidates);
    return {std::move(candidates), std::move(near)};
}

void TCaPillarDistinguish::LeaderPoints(const TCaPillarRect& Rect, const TLeaders& Candidates,
                                        std::vector<GPointF>& Points) const
{
    // LeaderEnd takes no leader whose both ends lie farther than the reach
    // from the box.
    for (int i : Candidates.Near.Within(kvld::cad::TCadBox{Rect.MinX, Rect.MinY, Rect.MaxX, Rect.MaxY}, kLeaderReach + kLeaderTolerance))
        LeaderEnd(Candidates.Segments[static_cast<std::size_t>(i)], Rect, Points);
}

void TCaPillarDistinguish::CollectLeaderPoints(const TCaPillarRect& Rect, std::vector<GPointF>& Points) const
{
    LeaderPoints(Rect, LeaderCandidates(), Points);
}

TCaPillarDistinguish::TNameTexts TCaPillarDistinguish::NameTextsForMatching() const
{
    std::vector<TNameText> texts;
    for (const TCadEntityHandle& handle : FNameTexts) {
        const TCadEntity* text = Entity(handle);
        if (!text)
            continue;
        double number = 0;
        texts.push_back({handle,
                         {(text->Extents.Left + text->Extents.Right) / 2, (text->Extents.Bottom + text->Extents.Top) / 2},
                         text->Text.empty(),
                         kvld::TryStrToFloat(text->Text, number),
                         false});
    }
    std::vector<GPointF> centres;
    centres.reserve(texts.size());
    for (const TNameText& text : texts)
        centres.push_back(text.Centre);
    kvld::TReachIndex near = kvld::TReachIndex::OfPoints(centres);
    return {std::move(texts), std::move(near)};
}

TCaPillarDistinguish::TNameText* TCaPillarDistinguish::NearestText(TNameTexts& Texts, const std::vector<GPointF>& Leaders,
                                                                 const GPointF& Centre, bool LineRect) const
{
    double best = FTextToCenterDistance;
    // Only a text nearer than the first best to one of the points can be
    // chosen; they are asked in the texts' order, as all of them would be.
    std::vector<int> near = Texts.Near.Within(Centre, best);
    for (const GPointF& p : Leaders) {
        std::vector<int> more = Texts.Near.Within(p, best);
        near.insert(near.end(), more.begin(), more.end());
    }
    if (!Leaders.empty()) {
        std::sort(near.begin(), near.end());
        near.erase(std::unique(near.begin(), near.end()), near.end());
    }
    TNameText* chosen = nullptr;
    for (int i : near) {
        TNameText& text = Texts.Texts[static_cast<std::size_t>(i)];
        if (text.Paired || text.Number || (text.Empty && !LineRect))
            continue;
        const auto offer = [&](const GPointF& From) {
            const double d = GetPointDistance(From, text.Centre);
            if (d < best) {
                best = d;
                chosen = &text;
            }
        };
        for (const GPointF& p : Leaders)
            offer(p);
        if (LineRect ? !chosen : Leaders.empty())
            offer(Centre);
    }
    return chosen;
}

bool TCaPillarDistinguish::MatchPolylinePillars()
{
    if (FNameTexts.IsEmpty() || FOutlinePolylines.IsEmpty())
        return false;
    FPolylinePillars.clear();
    FPolylineTexts.clear();
    TNameTexts texts = NameTextsForMatching();
    // Outlines paired during the run are pillars, never leaders, so the
    // candidates stay the same.
    const TLeaders leaders = LeaderCandidates();
    bool any = false;
    for (const TCadEntityHandle& polyline : FOutlinePolylines) {
        const TCadEntity* e = Entity(polyline);
        if (!e || FMatchedPolylines.Contains(polyline))
            continue;
        const kvld::cad::TCadBox& box = e->Extents;
        if (!IsBoxWithinModelSize(FMaxPillarLength, {box.Left, box.Bottom}, {box.Right, box.Top}))
            continue;
        const TCaPillarRect boxRect{box.Left, box.Bottom, box.Right, box.Top, 0};
        std::vector<GPointF> points;
        LeaderPoints(boxRect, leaders, points);
        TNameText* chosen = NearestText(texts, points, CentreOf(boxRect), false);
        if (!chosen)
            continue;
        any = true;
        chosen->Paired = true;
        FMatchedPolylines.Add(polyline);
        FPolylineTexts.push_back(chosen->Handle);
        auto rect = std::make_unique<TCaPillarRect>();
        MakeRectFromPolyline(polyline, *rect);
        FPolylinePillars.push_back(std::move(rect));
        FUsedEntities.Add(polyline);
    }
    return any;
}

bool TCaPillarDistinguish::MatchLineRectPillars()
{
    if (FNameTexts.IsEmpty() || FLineRects.empty())
        return false;
    FMatchedLineRects.clear();
    FLineRectTexts.clear();
    TNameTexts texts = NameTextsForMatching();
    const TLeaders leaders = LeaderCandidates();
    // The matched rectangles by their lower left corners: a rectangle the same
    // as one of them lies in the same cell or a neighbouring one.
    kvld::TCentreCells matched(1);
    for (const auto& rect : FLineRects) {
        const GPointF corner{rect->MinX, rect->MinY};
        std::vector<TCaPillarRect*> near;
        for (const std::size_t m : matched.Near(corner))
            near.push_back(FMatchedLineRects[m]);
        if (ListHasRect(near, *rect) ||
            !IsBoxWithinModelSize(FMaxPillarLength, {rect->MinX, rect->MinY}, {rect->MaxX, rect->MaxY}))
            continue;
        std::vector<GPointF> points;
        LeaderPoints(*rect, leaders, points);
        TNameText* chosen = NearestText(texts, points, CentreOf(*rect), true);
        if (chosen) {
            chosen->Paired = true;
            matched.Place(FMatchedLineRects.size(), corner);
            FMatchedLineRects.push_back(rect.get());
            FLineRectTexts.push_back(chosen->Handle);
        }
    }
    return !FMatchedLineRects.empty();
}

void TCaPillarDistinguish::Reset()
{
    FOutlinePolylines.Clear();
    FNameTexts.Clear();
    FOutlineLines.Clear();
    FMatchedPolylines.Clear();
    FUsedEntities.Clear();
    FPolylineTexts.clear();
    FPolylinePillars.clear();
    // The matched records go with the records they point at.
    FMatchedLineRects.clear();
    FLineRectTexts.clear();
    FLineRects.clear();
}
