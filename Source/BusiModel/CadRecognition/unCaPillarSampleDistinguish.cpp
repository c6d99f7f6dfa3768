// Picking and gathering of the column-detail engine, and the closing of the
// edge entities into section outlines.
#include "BusiModel/CadRecognition/unCaPillarSampleDistinguish.h"

#include "BusiModel/BluePrint/unCaCadImage.h"
#include "BusiModel/Cad/kvldCadEntityClass.h"
#include "BusiModel/CadRecognition/kvldRecognitionEntities.h"
#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "BusiModel/Render/unCaImageProxy.h"
#include "BusiModel/Cad/kvldCadBoxCentre.h"

#include <algorithm>
#include <unordered_map>
#include <cmath>

KVLD_DEFINE_CLASS(TCaPillarSampleDistinguish, TCaCADDistinguishBase, nullptr, {})

using kvld::cad::TCadEntity;
using kvld::cad::TCadEntityHandle;
using kvld::cad::TCadEntityKind;
using kvld::cad::TCadPoint;

namespace {

bool IsLine(const TCadEntity& E) { return E.Kind == TCadEntityKind::Line && E.Points.size() == 2; }
bool IsLwPolyline(const TCadEntity& E)
{
    return E.Kind == TCadEntityKind::Polyline && E.Record == kvld::cad::TCadRecord::LwPolyline;
}
bool IsPolyline(const TCadEntity& E) { return E.Kind == TCadEntityKind::Polyline; }
bool IsAnyText(const TCadEntity& E)
{
    return E.Kind == TCadEntityKind::Text &&
           (E.Record == kvld::cad::TCadRecord::Plain || E.Record == kvld::cad::TCadRecord::MText);
}

bool Near(TCadPoint A, TCadPoint B, double Tolerance)
{
    return std::abs(A.X - B.X) <= Tolerance && std::abs(A.Y - B.Y) <= Tolerance;
}

// The end of Line that meets an end of Other within the tolerance, if any.
std::optional<std::size_t> MeetingEnd(const TCadEntity& Line, const TCadEntity& Other, double Tolerance)
{
    for (std::size_t i = 0; i < 2; ++i)
        for (std::size_t j = 0; j < 2; ++j)
            if (Near(Line.Points[i], Other.Points[j], Tolerance))
                return i;
    return std::nullopt;
}

const std::string& LayerName(const kvld::cad::TCadDocument& Document, const TCadEntity& E)
{
    static const std::string none;
    return E.Layer >= 0 && static_cast<std::size_t>(E.Layer) < Document.Layers.size()
               ? Document.Layers[static_cast<std::size_t>(E.Layer)].Name
               : none;
}

using kvld::cad::BoxCentre;

// Equal points hash alike (a zero of either sign is one point); a point that
// is no number is equal to none.
struct TExactPointHash {
    std::size_t operator()(const TCadPoint& P) const
    {
        return std::hash<double>{}(P.X + 0.0) * 31 + std::hash<double>{}(P.Y + 0.0);
    }
};

} // namespace

TCaPillarSampleDistinguish::TCaPillarSampleDistinguish(TObject* Command)
    : TCaCADDistinguishBase(Command), FResults(kvld::MakeObject<TCaPrimaryPillarSteelInfoList>())
{
}

TCaPillarSampleDistinguish::~TCaPillarSampleDistinguish() = default;

void TCaPillarSampleDistinguish::SetImageProxy(TCaImageProxy* Proxy)
{
    auto* image = Proxy ? dynamic_cast<TCaCadImage*>(Proxy->GetImage()) : nullptr;
    if (!image || !SetCadImage(image))
        SetCadImage(nullptr);
}

void TCaPillarSampleDistinguish::GetTextInRect(const kvld::TCadRect&, std::string& Text) { Text.clear(); }

void TCaPillarSampleDistinguish::Reset()
{
    FEdgeEntities.Clear();
    FLabels.Clear();
    FBarLines.Clear();
    FLeaderCandidates.Clear();
    FClosedPolylines.Clear();
    FOutlines.clear();
    FResults->Clear();
}

void TCaPillarSampleDistinguish::Prepare()
{
    Reset();
    const kvld::cad::TCadDocument* document = GetCADDrawing();
    if (!document)
        return;
    const TCaCadGraphic& graphic = *Graphic();
    for (std::size_t i = 0; i < document->Entities.size(); ++i) {
        const TCadEntity& e = document->Entities[i];
        if ((IsLine(e) || IsLwPolyline(e)) && graphic.IsBoxInWorkArea(e.Extents))
            FLeaderCandidates.Add(graphic.HandleOf(-1, i));
    }
}

void TCaPillarSampleDistinguish::CollectLikeEntities(const TCadEntityHandle& Sample, int Source, bool OnlyInWorkArea,
                                                     kvld::TCadEntityList* List)
{
    const TCadEntity* sample = Entity(Sample);
    if (!sample)
        return;
    const bool text = IsAnyText(*sample);
    const std::string_view name = kvld::cad::CadClassOf(*sample).Name;
    CollectWhere(Sample, Source, OnlyInWorkArea, List, [&](const TCadEntity& E) {
        return E.Visible && (text ? IsAnyText(E) : kvld::cad::CadClassOf(E).Name == name);
    });
}

void TCaPillarSampleDistinguish::CollectOnLayer(const TCadEntityHandle& Handle, kvld::TCadEntityList& List,
                                                bool (*Taken)(const TCadEntity&))
{
    const kvld::cad::TCadDocument* document = GetCADDrawing();
    const TCadEntity* reference = Entity(Handle);
    if (!document || !reference)
        return;
    const TCaCadGraphic& graphic = *Graphic();
    const std::string& layer = LayerName(*document, *reference);
    for (std::size_t i = 0; i < document->Entities.size(); ++i) {
        const TCadEntity& e = document->Entities[i];
        if (Taken(e) && LayerName(*document, e) == layer && graphic.IsBoxInWorkArea(e.Extents))
            List.Add(graphic.HandleOf(-1, i));
    }
}

void TCaPillarSampleDistinguish::CollectEdgeLayer(const TCadEntityHandle& Handle)
{
    CollectOnLayer(Handle, FEdgeEntities, [](const TCadEntity& E) { return E.Visible; });
}

void TCaPillarSampleDistinguish::CollectClosedPolylinesOfLayer(const TCadEntityHandle& Handle)
{
    CollectOnLayer(Handle, FClosedPolylines, [](const TCadEntity& E) { return IsPolyline(E) && E.Points.size() > 3; });
}

std::optional<TCadEntityHandle> TCaPillarSampleDistinguish::PickAt(double X, double Y)
{
    const std::optional<TCadEntityHandle> picked = EntityAt(X, Y);
    const TCadEntity* entity = picked ? Entity(*picked) : nullptr;
    if (!entity)
        return std::nullopt;
    switch (FStage) {
    case kStageEdges:
        if (IsLine(*entity) ? IsOutlineLine(*picked) : IsLwPolyline(*entity) && entity->Points.size() > 3)
            return picked;
        return std::nullopt;
    case kStageBarLines:
        if (!IsLine(*entity) && !IsPolyline(*entity))
            return std::nullopt;
        CollectLikeEntities(*picked, kvld::kCadModelSpace, true, &FBarLines);
        FBarLines.Add(*picked);
        return picked;
    case kStageLabels:
        // Dimensions are not kept by the drawing model: their figures arrive as texts.
        if (!IsAnyText(*entity))
            return std::nullopt;
        CollectLikeEntities(*picked, kvld::kCadModelSpace, true, &FLabels);
        FLabels.Add(*picked);
        return picked;
    default:
        return std::nullopt;
    }
}

bool TCaPillarSampleDistinguish::GetUOpenEnds(const TCadEntity& First, const TCadEntity& Second,
                                              const TCadEntity& Third, TCadPoint& EndA, TCadPoint& EndB) const
{
    const std::optional<std::size_t> a = MeetingEnd(Second, First, kCornerTolerance);
    const std::optional<std::size_t> b = MeetingEnd(Third, First, kCornerTolerance);
    if (!a || !b)
        return false;
    EndA = Second.Points[1 - *a];
    EndB = Third.Points[1 - *b];
    return true;
}

bool TCaPillarSampleDistinguish::IsOutlineLine(const TCadEntityHandle& Line) const
{
    const kvld::cad::TCadDocument* document = GetCADDrawing();
    const TCadEntity* picked = Entity(Line);
    if (!document || !picked || !IsLine(*picked))
        return false;
    const TCaCadGraphic& graphic = *Graphic();
    const GPointF centre = BoxCentre(picked->Extents);
    std::vector<const TCadEntity*> near{picked};
    for (std::size_t i = 0; i < document->Entities.size(); ++i) {
        const TCadEntity& e = document->Entities[i];
        if (!IsLine(e) || graphic.HandleOf(-1, i) == Line)
            continue;
        GPointF foot;
        if (GetPointSegmentDistance(centre, {kvld::PlanPoint(e.Points[0]), kvld::PlanPoint(e.Points[1])}, foot) <
            kOutlineSearchReach)
            near.push_back(&e);
    }
    for (const TCadEntity* first : near) {
        std::vector<const TCadEntity*> corner{first};
        for (const TCadEntity* other : near) {
            if (corner.size() == 3)
                break;
            if (other != first && other->Layer == first->Layer && MeetingEnd(*other, *first, kCornerTolerance))
                corner.push_back(other);
        }
        TCadPoint a;
        TCadPoint b;
        if (corner.size() < 3 || !GetUOpenEnds(*corner[0], *corner[1], *corner[2], a, b))
            continue;
        const bool closed = std::any_of(near.begin(), near.end(), [&](const TCadEntity* e) {
            return (Near(e->Points[0], a, kCornerTolerance) && Near(e->Points[1], b, kCornerTolerance)) ||
                   (Near(e->Points[0], b, kCornerTolerance) && Near(e->Points[1], a, kCornerTolerance));
        });
        if (closed)
            return true;
    }
    return false;
}

void TCaPillarSampleDistinguish::BuildOutlines()
{
    std::vector<TCadEntityHandle> pending;
    for (const TCadEntityHandle& handle : FEdgeEntities)
        if (const TCadEntity* e = Entity(handle); e && (IsLine(*e) || IsPolyline(*e)))
            pending.push_back(handle);
    FEdgeEntities.Clear();
    // The lines still pending by their end points, in pending order; chained
    // and closed entities leave the pending ones.
    std::unordered_map<TCadPoint, std::vector<std::size_t>, TExactPointHash> byEnd;
    for (std::size_t i = 0; i < pending.size(); ++i)
        if (const TCadEntity& e = *Entity(pending[i]); IsLine(e))
            for (const TCadPoint& p : e.Points)
                if (std::vector<std::size_t>& at = byEnd[p]; at.empty() || at.back() != i)
                    at.push_back(i);
    std::vector<char> left(pending.size(), 1);
    std::vector<char> chained(pending.size(), 0);
    for (std::size_t headAt = 0; headAt < pending.size(); ++headAt) {
        if (!left[headAt])
            continue;
        const TCadEntityHandle head = pending[headAt];
        const TCadEntity& first = *Entity(head);
        if (IsPolyline(first)) {
            if (first.Points.size() > 3)
                FOutlines.push_back(std::make_unique<TOutline>(TOutline{{head}, {}}));
            left[headAt] = 0;
            continue;
        }
        // End points must match exactly here, although the pick accepts a unit.
        auto outline = std::make_unique<TOutline>(TOutline{{head}, {first.Points[0]}});
        std::vector<std::size_t> members{headAt};
        chained[headAt] = 1;
        TCadPoint current = first.Points[1];
        bool closed = current == first.Points[0];
        while (!closed) {
            const auto at = byEnd.find(current);
            if (at == byEnd.end())
                break;
            const auto next = std::find_if(at->second.begin(), at->second.end(),
                                           [&](std::size_t i) { return left[i] && !chained[i]; });
            if (next == at->second.end())
                break;
            const TCadEntity& e = *Entity(pending[*next]);
            outline->Entities.push_back(pending[*next]);
            outline->ChainPoints.push_back(current);
            members.push_back(*next);
            chained[*next] = 1;
            current = e.Points[1] == current ? e.Points[0] : e.Points[1];
            closed = current == first.Points[0];
        }
        for (const std::size_t i : members) {
            left[i] = 0;
            chained[i] = 0;
        }
        if (closed)
            FOutlines.push_back(std::move(outline));
    }
    std::stable_sort(FOutlines.begin(), FOutlines.end(), [this](const auto& A, const auto& B) {
        return GetGroupBox(*A).Left < GetGroupBox(*B).Left;
    });
}

void TCaPillarSampleDistinguish::GetOutlinePoints(const TOutline& Outline, TArrayGPointF& Points) const
{
    Points.clear();
    if (Outline.Entities.size() == 1 && Outline.ChainPoints.empty()) {
        if (const TCadEntity* e = Entity(Outline.Entities.front()))
            for (const TCadPoint& p : e->Points)
                Points.push_back(kvld::PlanPoint(p));
        return;
    }
    // The point each line is entered at: a line walked backwards still adds its corner.
    for (const TCadPoint& p : Outline.ChainPoints)
        Points.push_back(kvld::PlanPoint(p));
}

kvld::cad::TCadBox TCaPillarSampleDistinguish::GetGroupBox(const TOutline& Outline) const
{
    kvld::cad::TCadBox box;
    for (const TCadEntityHandle& handle : Outline.Entities)
        if (const TCadEntity* e = Entity(handle))
            box.Include(e->Extents);
    return box;
}
