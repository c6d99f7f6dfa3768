/*
 * Turns picked CAD edges and texts into walls. A click goes through PickSample, which fills the
 * picked lists of the working set with the hit and entities like it. Recognise then runs on those
 * lists as a fixed chain of steps, where later steps read what earlier ones left in the set's
 * fields. Edges become wall lines, which take nearby texts, gather in angle groups and pair up
 * into walls. FItems owns the lines while groups and walls only point at them, so the lines must
 * outlive both.
 */
#include "BusiModel/CadRecognition/unCaWallDistinguish.h"

#include "BusiModel/BluePrint/unCaCadImage.h"
#include "BusiModel/Cad/kvldCadEntityClass.h"
#include "BusiModel/CadRecognition/kvldReachIndex.h"
#include "BusiModel/CadRecognition/kvldRecognitionEntities.h"
#include "BusiModel/CadRecognition/unCaMinCloseArea.h"
#include "BusiModel/Foundation/unCaRoundToDigit.h"
#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldStableSort.h"

#include <algorithm>
#include <cmath>

using kvld::cad::TCadEntity;
using kvld::cad::TCadEntityHandle;
using kvld::cad::TCadEntityKind;

KVLD_DEFINE_CLASS(TCaWallDistinguish, TCaCADDistinguishBase, nullptr, {})

namespace {

// Outside mode 2 an edge must be longer than this to become a wall line; one of exactly 10 is left
// out.
constexpr double kShortestPick = 10;
constexpr int kMaxOutlineSegments = 200;

using kvld::PlanPoint;

bool IsPenLine(const TCadEntity& Entity) { return kvld::IsCadEntityOf(Entity, "TsgDXFPenLine"); }
bool IsLine(const TCadEntity& Entity) { return kvld::IsCadEntityOf(Entity, "TsgDXFLine"); }
bool IsPolyline(const TCadEntity& Entity) { return kvld::IsCadEntityOf(Entity, "TsgCADBasePolyline"); }

} // namespace

// ---- Angle groups and wall lines --------------------------------------------

void TCaWallLine::SetEnds(const GPointF& Start, const GPointF& End)
{
    FSegment.Start = Start;
    FSegment.End = End;
    // The angle is stored beside the ends, and grouping and the junction search work from it, so
    // code that writes FSegment directly leaves the angle as it was.
    FAngle = WallLineAngle(Start, End);
}

// If either end cannot be read, the line keeps the ends and angle it had; BuildWallLines therefore
// checks both ends before it adds a line.
void TCaWallLine::SetFromEntity(const TCadEntity& Entity)
{
    GPointF start, end;
    if (EntityStartPoint(Entity, start) && EntityEndPoint(Entity, end))
        SetEnds(start, end);
}

void TCaWallLine::SetFromSegment(const GLineSeg& Segment)
{
    GPointF start, end;
    SegmentStartPoint(Segment, start);
    SegmentEndPoint(Segment, end);
    SetEnds(start, end);
}

double TCaWallLine::Length() const { return GetPointDistance(FSegment.Start, FSegment.End); }

// Measured from this line's start alone, so for lines that are not quite parallel the result can
// change when the two swap roles.
double TCaWallLine::Thickness(const TCaWallLine& Other) const
{
    return GetPointLineDistance(FSegment.Start, Other.FSegment.Line(), 1);
}

GPointF TCaWallLine::StartFootOn(const TCaWallLine& Other) const
{
    return GetPerpendicularFoot(FSegment.Start, Other.FSegment.Line());
}

GPointF TCaWallLine::EndFootOn(const TCaWallLine& Other) const
{
    return GetPerpendicularFoot(FSegment.End, Other.FSegment.Line());
}

double TCaWallLine::StartDistanceTo(const TCaWallLine& Other) const
{
    const GLineSeg line = Other.FSegment.Line();
    return DistanceToSegment(&line, FSegment.Start);
}

double TCaWallLine::EndDistanceTo(const TCaWallLine& Other) const
{
    const GLineSeg line = Other.FSegment.Line();
    return DistanceToSegment(&line, FSegment.End);
}

bool TCaWallLine::IsCollinearWith(const TCaWallLine& Other) const
{
    // Both ends of the other line are tested, because a line that merely crosses this one could
    // pass with a single end.
    return GetCrossProduct(FSegment.Start, FSegment.End, Other.FSegment.Start, 10) == 0 &&
           GetCrossProduct(FSegment.Start, FSegment.End, Other.FSegment.End, 10) == 0;
}

// Keeps the lower start and the higher end in ComparePointsXY order, which relies on both lines
// running the same way. Along one X axis, 0 to 500 merged with 450 to 900 gives 0 to 900, while
// merging 100 to 300 into 0 to 500 changes nothing. The stored angle is not recomputed, so the
// line still fits its angle group.
void TCaWallLine::MergeWith(TCaWallLine& Other)
{
    if (ComparePointsXY(Other.FSegment.Start, FSegment.Start) < 0)
        FSegment.Start = Other.FSegment.Start;
    if (ComparePointsXY(Other.FSegment.End, FSegment.End) > 0)
        FSegment.End = Other.FSegment.End;
    TakeAttachments(Other);
}

void TCaWallLine::TakeAttachments(TCaWallLine& Other)
{
    // The other line's texts are appended last to first: t1 here and t2, t3 there give t1, t3, t2.
    // Other must be a different line, since the loop appends to one list while it walks the other.
    for (auto it = Other.FAttachments.rbegin(); it != Other.FAttachments.rend(); ++it)
        FAttachments.push_back(*it);
    // Emptied so that a text belongs to one line at a time.
    Other.FAttachments.clear();
}

// ---- The working set ---------------------------------------------------------

TCaDistinguishList::TCaDistinguishList(TCaCADDistinguishBase* Engine)
    : FEngine(Engine), FCloseArea(std::make_unique<TCaMinCloseArea>())
{
}

TCaDistinguishList::~TCaDistinguishList() = default;

void TCaDistinguishList::Clear()
{
    FPickedEdges.Clear();
    FPickedTexts.Clear();
    // Groups and walls hold bare pointers into FItems, so they are emptied before the lines are
    // destroyed. The sorted edges and the four-edge areas stay, because a run rebuilds them before
    // it reads them.
    FAngleGroups.Clear();
    FWalls.clear();
    FItems.clear();
}

const TCadEntity* TCaDistinguishList::Resolve(const TCadEntityHandle& Handle) const
{
    return FEngine ? FEngine->Entity(Handle) : nullptr;
}

// Mode 2 takes its lines from closed four-sided areas and skips merging and extending; other modes
// take one line from each edge that is long enough.
void TCaDistinguishList::Recognise(int Mode)
{
    SortPickedEdges();
    if (Mode == 2)
        BuildClosedAreas();
    BuildWallLines(Mode);
    // Texts go to lines before merging and pairing, so that TakeAttachments can carry them along
    // to the line that survives and on to the first line of the wall.
    AttachTexts();
    ClearAngleGroups();
    GroupByAngle();
    if (Mode != 2)
        MergeCollinearLines();
    // Must follow merging: two touching collinear pieces of 250 join into 500 and pass the limit
    // of 400, while each alone would be dropped.
    DropShortLines();
    PairWallLines();
    if (Mode != 2)
        ExtendToJunctions();
    // Moving an end to a junction can shorten a wall as well as lengthen it, so the length is
    // judged only now.
    DropShortWalls();
    // The inner/outer step reads these centre lines, so they must be computed from the final ends
    // first.
    ComputeCentreLines();
    ClassifyInnerOuter();
}

// By their starts, each read once: the sort then compares points lying side
// by side instead of reading two entities for each comparison. An edge that
// no longer resolves goes with any other, as before.
void TCaDistinguishList::SortPickedEdges()
{
    struct TEdge {
        TCadEntityHandle Handle;
        bool Resolved;
        GPointF Start;
    };
    std::vector<TEdge> edges;
    edges.reserve(FPickedEdges.Count());
    for (const TCadEntityHandle& handle : FPickedEdges) {
        const TCadEntity* entity = Resolve(handle);
        TEdge& edge = edges.emplace_back(TEdge{handle, entity != nullptr, {}});
        if (entity)
            EntityStartPoint(*entity, edge.Start);
    }
    kvld::StableSort(edges.begin(), edges.end(), [](const TEdge& A, const TEdge& B) {
        return A.Resolved && B.Resolved && ComparePointsXY(A.Start, B.Start) < 0;
    });
    FSortedEdges.clear();
    FSortedEdges.reserve(edges.size());
    for (const TEdge& edge : edges)
        FSortedEdges.push_back(edge.Handle);
}

void TCaDistinguishList::BuildClosedAreas()
{
    FFourEdgeAreas.clear();
    std::vector<GLineSeg> segments;
    for (const TCadEntityHandle& handle : FSortedEdges) {
        const TCadEntity* entity = Resolve(handle);
        if (!entity || entity->Points.size() < 2)
            continue;
        // A line gives one segment and a polyline one for each pair of neighbouring points, so
        // five points give four segments.
        if (IsLine(*entity))
            segments.push_back({PlanPoint(entity->Points[0]), PlanPoint(entity->Points[1])});
        else if (IsPolyline(*entity))
            for (std::size_t k = 1; k < entity->Points.size(); ++k)
                segments.push_back({PlanPoint(entity->Points[k - 1]), PlanPoint(entity->Points[k])});
    }
    std::vector<GLineSeg> pieces;
    SplitSegmentsAtIntersections(segments, pieces, kMaxOutlineSegments);
    // Cutting at intersections can leave ends that should meet a hair apart; rounding lets them
    // become equal before the area search reads them.
    for (GLineSeg& piece : pieces)
        for (GPointF* p : {&piece.P0, &piece.P1}) {
            p->X = RoundToDigit(p->X, -6);
            p->Y = RoundToDigit(p->Y, -6);
        }
    // Only areas of exactly four sides are kept, and BuildWallLines relies on that when it indexes
    // sides 0 to 3 unchecked.
    for (const kvld::TCloseArea& area : FCloseArea->FindMinCloseAreas(std::move(pieces)))
        if (area.size() == 4)
            FFourEdgeAreas.push_back(area);
}

void TCaDistinguishList::BuildWallLines(int Mode)
{
    FWalls.clear();
    FAngleGroups.Clear();
    FItems.clear();
    // Each line is allocated on its own, so its address stays valid for groups and walls while
    // FItems grows.
    const auto add = [this]() -> TCaWallLine& {
        FItems.push_back(std::make_unique<TCaWallLine>());
        return *FItems.back();
    };
    if (Mode == 2) {
        for (const std::vector<GLineSeg>& area : FFourEdgeAreas) {
            const auto length = [](const GLineSeg& S) { return GetPointDistance(S.P0, S.P1); };
            // Picks the longer pair of opposite sides as the wall's faces. Sides of 200, 3000,
            // 200, 3000 give sides 1 and 3; sides of 3000, 200, 3000, 200 give 0 and 2. With equal
            // lengths 1 and 3 are taken.
            const bool odd = length(area[0]) <= length(area[1]);
            add().SetFromSegment(area[odd ? 1 : 0]);
            add().SetFromSegment(area[odd ? 3 : 2]);
        }
        return;
    }
    for (const TCadEntityHandle& handle : FSortedEdges) {
        const TCadEntity* entity = Resolve(handle);
        GPointF start, end;
        if (entity && EntityStartPoint(*entity, start) && EntityEndPoint(*entity, end) &&
            GetPointDistance(start, end) > kShortestPick)
            add().SetFromEntity(*entity);
    }
}

// Each text asks only the lines whose boxes come within the text distance of
// its centre, in their order, so that the first of the nearest wins as before.
void TCaDistinguishList::AttachTexts()
{
    // Texts that find no line are gathered here and replace the picked list at the end; the others
    // then live on only as attachments.
    kvld::TCadEntityList unattached;
    std::vector<GLineSeg> segments;
    segments.reserve(FItems.size());
    for (const auto& line : FItems)
        segments.push_back(line->GetSegment().Line());
    // The index answers with positions in segments, which are used for FItems too, so both must
    // keep the same order and length.
    const kvld::TReachIndex index = kvld::TReachIndex::OfSegments(segments);
    for (const TCadEntityHandle& handle : FPickedTexts) {
        const TCadEntity* text = Resolve(handle);
        TCaWallLine* found = nullptr;
        if (text) {
            const GPointF centre{(text->Extents.Left + text->Extents.Right) / 2,
                                 (text->Extents.Top + text->Extents.Bottom) / 2};
            // A text exactly at the text distance stays unattached. The index is asked once with
            // the full distance, and best then shrinks: with a limit of 500, lines at 120 and 80
            // leave the text with the one at 80.
            double best = FTextDistance;
            for (const int k : index.Within(centre, best)) {
                const auto& line = FItems[static_cast<std::size_t>(k)];
                const GLineSeg& segment = segments[static_cast<std::size_t>(k)];
                const double d = DistanceToSegment(&segment, centre);
                if (d < best) {
                    best = d;
                    found = line.get();
                }
            }
        }
        if (found)
            found->GetAttachments().push_back(handle);
        else
            unattached.Add(handle);
    }
    FPickedTexts = unattached;
}

// ---- The engine --------------------------------------------------------------

TCaWallDistinguish::TCaWallDistinguish(TObject* Command) : TCaCADDistinguishBase(Command) {}

TCaWallDistinguish::~TCaWallDistinguish() = default;

void TCaWallDistinguish::CreateWorkingSet()
{
    // A second call keeps the existing set and what was picked into it.
    if (!FWorkingSet)
        FWorkingSet = std::make_unique<TCaDistinguishList>(this);
}

void TCaWallDistinguish::FreeWorkingSet() { FWorkingSet.reset(); }

void TCaWallDistinguish::CollectLikeEntities(const TCadEntityHandle& Sample, int Source, bool OnlyInWorkArea,
                                             kvld::TCadEntityList* List)
{
    const TCadEntity* sample = Entity(Sample);
    const std::string_view name = sample ? kvld::cad::CadClassOf(*sample).Name : std::string_view();
    const bool penLine = sample && IsPenLine(*sample);
    CollectWhere(Sample, Source, OnlyInWorkArea, List, [&](const TCadEntity& E) {
        if (kvld::SameText(kvld::cad::CadClassOf(E).Name, name))
            return true;
        // In model space a pen line sample also accepts pen lines whose class name differs from
        // its own.
        return Source == kvld::kCadModelSpace && penLine && IsPenLine(E);
    });
}

std::optional<TCadEntityHandle> TCaWallDistinguish::PickSample(double X, double Y)
{
    // The searches run in order and stop at the first hit, so an edge within reach wins over a
    // text. A hit that is neither text nor pen line ends the pick without trying the next search.
    std::optional<TCadEntityHandle> hit = EntityAt(X, Y);
    if (!hit)
        hit = FindNearestEdgeAt(X, Y);
    if (!hit)
        hit = FindSmallestTextAt(X, Y);
    const TCadEntity* entity = hit ? Entity(*hit) : nullptr;
    if (!entity || !FWorkingSet)
        return std::nullopt;
    // An entity already listed (picked or collected before) is not listed again,
    // so that no edge can pair with itself.
    if (IsText(entity)) {
        CollectLikeEntities(*hit, kvld::kCadModelSpace, true, &FWorkingSet->GetPickedTexts());
        // The hit is added after the collection, so it is listed even if the collection left it
        // out.
        FWorkingSet->GetPickedTexts().Add(*hit);
        return hit;
    }
    if (IsPenLine(*entity)) {
        CollectLikeEntities(*hit, kvld::kCadModelSpace, true, &FWorkingSet->GetPickedEdges());
        FWorkingSet->GetPickedEdges().Add(*hit);
        return hit;
    }
    return std::nullopt;
}

// The rectangle is ignored and the caller's string comes back empty.
void TCaWallDistinguish::GetTextInRect(const kvld::TCadRect&, std::string& Text) { Text.clear(); }

std::optional<TCadEntityHandle> TCaWallDistinguish::FindNearestEdgeAt(double X, double Y) const
{
    const kvld::cad::TCadDocument* document = GetCADDrawing();
    if (!document || !IsPointInWorkArea(X, Y))
        return std::nullopt;
    const TCaCadGraphic& graphic = *Graphic();
    const GPointF p{X, Y};
    // An edge must lie closer than this reach, and the strict comparison below lets the first of
    // equally near edges win.
    double best = kNearestEdgeReach;
    std::optional<TCadEntityHandle> found;
    for (std::size_t i = 0; i < document->Entities.size(); ++i) {
        const TCadEntity& e = document->Entities[i];
        // The check for two points also protects the direct reads of points 0 and 1 below.
        if (!graphic.IsEntityVisible(i) || !graphic.IsBoxInWorkArea(e.Extents) || e.Points.size() < 2)
            continue;
        const auto offer = [&](const kvld::cad::TCadPoint& A, const kvld::cad::TCadPoint& B) {
            GPointF nearest;
            const double d = GetPointSegmentDistance(p, {PlanPoint(A), PlanPoint(B)}, nearest);
            if (d < best) {
                best = d;
                found = graphic.HandleOf(-1, i);
            }
        };
        if (IsLine(e))
            offer(e.Points[0], e.Points[1]);
        else if (IsPolyline(e))
            for (std::size_t k = 1; k < e.Points.size(); ++k)
                offer(e.Points[k - 1], e.Points[k]);
    }
    return found;
}

std::optional<TCadEntityHandle> TCaWallDistinguish::FindSmallestTextAt(double X, double Y) const
{
    return SmallestTextAt(X, Y);
}

int TCaWallDistinguish::GetPickedEdgeCount() const
{
    // Without a working set the count is 0, the same as for an empty one.
    return FWorkingSet ? static_cast<int>(FWorkingSet->GetPickedEdges().Count()) : 0;
}
