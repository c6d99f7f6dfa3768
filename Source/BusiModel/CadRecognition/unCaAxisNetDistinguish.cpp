#include "BusiModel/CadRecognition/unCaAxisNetDistinguish.h"

#include "BusiModel/Cad/kvldMTextPieces.h"
#include "BusiModel/CadRecognition/kvldRecognitionEntities.h"
#include "BusiModel/CadRecognition/unCaWallDistinguish.h"
#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldStableSort.h"

#include <algorithm>
#include <cmath>
#include <numbers>

using kvld::cad::TCadEntity;
using kvld::cad::TCadEntityHandle;
using kvld::cad::TCadEntityKind;

KVLD_DEFINE_CLASS(TCaAxisNetDistinguish, TCaCADDistinguishBase, nullptr, {})

namespace {

constexpr double kCollinear = 0.01;
constexpr double kFirstPassBest = 0.1;
constexpr double kSecondPassBest = 1.7e308;

using kvld::PlanPoint;

bool IsAxisEntity(const TCadEntity& E)
{
    return (kvld::IsCadEntityOf(E, "TsgDXFLine") || kvld::IsCadEntityOf(E, "TsgCADBasePolyline")) && E.Points.size() >= 2;
}

// The angle of an axis line in degrees: horizontal 0, vertical -90, rising
// lines between -90 and 0, falling lines between 0 and 90.
double AxisLineAngle(const GPointF& Start, const GPointF& End)
{
    return kvld::FoldedLineAngle(Start, End, false) * 180 / std::numbers::pi;
}

} // namespace

int CompareAngleGroups(const kvld::axis::TAngleGroup& A, const kvld::axis::TAngleGroup& B)
{
    return CompareValueAuto(A.Angle, B.Angle);
}

// ---- The picking engine --------------------------------------------------------

TCaAxisNetDistinguish::TCaAxisNetDistinguish(TObject* Command) : TCaCADDistinguishBase(Command) {}

std::optional<TCadEntityHandle> TCaAxisNetDistinguish::PickAxisLine(double X, double Y) const
{
    if (!GetCADDrawing() || !IsPointInWorkArea(X, Y))
        return std::nullopt;
    const std::optional<TCadEntityHandle> hit = EntityAt(X, Y);
    const TCadEntity* e = hit ? Entity(*hit) : nullptr;
    if (!e || !Graphic()->IsEntityVisible(hit->Index) || !IsEntityInWorkArea(*hit) || !IsAxisEntity(*e))
        return std::nullopt;
    return hit;
}

std::optional<TCadEntityHandle> TCaAxisNetDistinguish::PickLabel(double X, double Y) const
{
    const kvld::cad::TCadDocument* document = GetCADDrawing();
    if (!document || !IsPointInWorkArea(X, Y))
        return std::nullopt;
    const std::optional<TCadEntityHandle> hit = EntityAt(X, Y);
    const TCadEntity* e = hit ? Entity(*hit) : nullptr;
    if (!e || !Graphic()->IsEntityVisible(hit->Index) || !IsEntityInWorkArea(*hit))
        return std::nullopt;
    const std::vector<TCadEntity>* children = kvld::InsertedEntities(*document, *e);
    if (IsText(e) || (children && !children->empty()))
        return hit;
    return std::nullopt;
}

std::optional<TCadEntityHandle> TCaAxisNetDistinguish::PickSample(double X, double Y)
{
    const std::optional<TCadEntityHandle> line = PickAxisLine(X, Y);
    return line ? line : PickLabel(X, Y);
}

void TCaAxisNetDistinguish::GetTextInRect(const kvld::TCadRect&, std::string& Text) { Text.clear(); }

void TCaAxisNetDistinguish::CollectLikeEntities(const TCadEntityHandle& Sample, int Source, kvld::TCadEntityList* List)
{
    if (!List)
        return;
    List->Clear();
    const kvld::cad::TCadDocument* document = GetCADDrawing();
    const TCadEntity* sample = Entity(Sample);
    if (!document || !sample)
        return;
    const TCaCadGraphic& graphic = *Graphic();
    const auto layerName = [&](const TCadEntity& E) -> std::string_view {
        return E.Layer >= 0 && E.Layer < static_cast<int>(document->Layers.size()) ? document->Layers[E.Layer].Name
                                                                                   : std::string_view();
    };
    const auto like = [&](const TCadEntity& E) {
        return kvld::SameText(layerName(E), layerName(*sample)) &&
               kvld::SameText(kvld::cad::CadClassOf(E).Name, kvld::cad::CadClassOf(*sample).Name);
    };
    if (Source == kvld::kCadBlocks) {
        for (std::size_t b = 0; b < document->Blocks.size(); ++b) {
            if (!graphic.IsBoxInWorkArea(document->Blocks[b].Extents))
                continue;
            const std::vector<TCadEntity>& children = document->Blocks[b].Entities;
            for (std::size_t i = 0; i < children.size(); ++i)
                if (like(children[i]))
                    List->Add(graphic.HandleOf(static_cast<int>(b), i));
        }
    } else if (Source == kvld::kCadModelSpace) {
        for (std::size_t i = 0; i < document->Entities.size(); ++i)
            if (graphic.IsBoxInWorkArea(document->Entities[i].Extents) && like(document->Entities[i]))
                List->Add(graphic.HandleOf(-1, i));
    }
}

// ---- Axis lines ----------------------------------------------------------------

void TCaAxisNetLine::SetFromEntity(const TCadEntityHandle& Handle, const TCadEntity& Entity)
{
    FEntity = Handle;
    EntityStartPoint(Entity, FSegment.Start);
    EntityEndPoint(Entity, FSegment.End);
    FAngle = AxisLineAngle(FSegment.Start, FSegment.End);
}

bool TCaAxisNetLine::IsCollinearWith(const TCaAxisNetLine& Other) const
{
    return GetCrossProduct(FSegment.Start, FSegment.End, Other.FSegment.Start, kCollinear) == 0 &&
           GetCrossProduct(FSegment.Start, FSegment.End, Other.FSegment.End, kCollinear) == 0;
}

void TCaAxisNetLine::MergeWith(const TCaAxisNetLine& Other)
{
    if (ComparePointsXY(Other.FSegment.Start, FSegment.Start) < 0)
        FSegment.Start = Other.FSegment.Start;
    if (ComparePointsXY(Other.FSegment.End, FSegment.End) > 0)
        FSegment.End = Other.FSegment.End;
}

bool TCaAxisNetLine::IntersectionWith(const TCaAxisNetLine& Other, GPointF& Point) const
{
    return GetLinesIntersection(GetLineEquation(FSegment.Start, FSegment.End),
                                GetLineEquation(Other.FSegment.Start, Other.FSegment.End), Point, 1e-6);
}

void TCaAxisNetLine::CollectIntersections(const kvld::axis::TAngleGroup& Group, TSegmentIntersectPointList& List) const
{
    for (const TCaAxisNetLine* line : Group.Lines) {
        GPointF at;
        if (IntersectionWith(*line, at))
            List.Add(line, at);
    }
}

// ---- The working set -------------------------------------------------------------

TCaAxisNetLineList::TCaAxisNetLineList(TCaCADDistinguishBase* Engine) : FEngine(Engine) {}

void TCaAxisNetLineList::Clear()
{
    FAxisEntities.Clear();
    FLabelEntities.Clear();
    FUnlabelled.Lines.clear();
    FAngleGroups.Clear();
    FItems.clear();
}

std::string TCaAxisNetLineList::GetLabelText(const TCadEntityHandle& Label) const
{
    const TCadEntity* e = FEngine->Entity(Label);
    if (!e)
        return {};
    if (e->Kind == TCadEntityKind::Text && TCaCADDistinguishBase::IsText(e))
        return kvld::cad::FirstTextLine(*e);
    const kvld::cad::TCadDocument* document = FEngine->GetCADDrawing();
    const TCadEntity* text = document ? kvld::InsertedText(*document, *e) : nullptr;
    return text ? kvld::cad::FirstTextLine(*text) : std::string();
}

std::optional<std::size_t> TCaAxisNetLineList::FindLabelForLine(const TCadEntity& Entity,
                                                                const std::vector<TCadEntityHandle>& Labels,
                                                                double& Best) const
{
    if (Entity.Points.size() < 2)
        return std::nullopt;
    const GPointF p = PlanPoint(Entity.Points.front());
    const GPointF q = PlanPoint(Entity.Kind == TCadEntityKind::Line ? Entity.Points[1] : Entity.Points.back());
    const GLineEquation axis = GetLineEquationXY(p.X, p.Y, q.X, q.Y);
    std::optional<std::size_t> answer;
    for (std::size_t k = 0; k < Labels.size(); ++k) {
        const TCadEntity* label = FEngine->Entity(Labels[k]);
        if (!label || label->Extents.IsEmpty())
            continue;
        const kvld::cad::TCadBox& box = label->Extents;
        const GPointF c{(box.Left + box.Right) / 2, (box.Top + box.Bottom) / 2};
        const auto inShiftedBox = [&](const GPointF& P) {
            return box.Left + 1 <= P.X && P.X <= box.Right + 1 && box.Bottom + 1 <= P.Y && P.Y <= box.Top + 1;
        };
        if (inShiftedBox(p) || inShiftedBox(q)) {
            Best = 0;
            return k;
        }
        const double m = std::min(GetPointDistance(c, p), GetPointDistance(c, q));
        GPointF at;
        if (GetLinesIntersection(axis, GetLineEquationXY(c.X, 0, c.X, 1), at) && box.Bottom < at.Y && at.Y < box.Top &&
            m < Best) {
            Best = m;
            answer = k;
        }
        if (GetLinesIntersection(axis, GetLineEquationXY(0, c.Y, 1, c.Y), at) && box.Left < at.X && at.X < box.Right &&
            m < Best) {
            Best = m;
            answer = k;
        }
    }
    return answer;
}

void TCaAxisNetLineList::Recognise()
{
    FUnlabelled.Lines.clear();
    FAngleGroups.Clear();
    FItems.clear();
    std::vector<TCadEntityHandle> axes(FAxisEntities.begin(), FAxisEntities.end());
    std::vector<TCadEntityHandle> labels(FLabelEntities.begin(), FLabelEntities.end());
    kvld::StableSort(axes.begin(), axes.end(), [this](const TCadEntityHandle& A, const TCadEntityHandle& B) {
        const TCadEntity* a = FEngine->Entity(A);
        const TCadEntity* b = FEngine->Entity(B);
        return a && b && CompareEntityStarts(*a, *b) < 0;
    });
    kvld::StableSort(labels.begin(), labels.end(), [this](const TCadEntityHandle& A, const TCadEntityHandle& B) {
        const TCadEntity* a = FEngine->Entity(A);
        const TCadEntity* b = FEngine->Entity(B);
        return a && b && CompareEntityBoxes(*a, *b) < 0;
    });
    BuildAxisLines(std::move(axes), std::move(labels));
    GroupByAngle();
    MergeSameLabelLines();
    FAngleGroups.SortByAngle();
}

void TCaAxisNetLineList::BuildAxisLines(std::vector<TCadEntityHandle> Axes, std::vector<TCadEntityHandle> Labels)
{
    const auto take = [&](TCaAxisNetLine& Line, const TCadEntity& Entity, double Best) {
        const std::optional<std::size_t> found = FindLabelForLine(Entity, Labels, Best);
        if (!found)
            return;
        Line.SetLabelEntity(Labels[*found]);
        Line.SetLabelText(GetLabelText(Labels[*found]));
        Line.SetLabelDistance(Best);
        Labels.erase(Labels.begin() + static_cast<std::ptrdiff_t>(*found));
    };
    for (const TCadEntityHandle& handle : Axes) {
        const TCadEntity* e = FEngine->Entity(handle);
        if (!e || !IsAxisEntity(*e))
            continue;
        FItems.push_back(std::make_unique<TCaAxisNetLine>());
        FItems.back()->SetFromEntity(handle, *e);
        take(*FItems.back(), *e, kFirstPassBest);
    }
    for (const auto& line : FItems)
        if (!line->GetLabelEntity())
            if (const TCadEntity* e = FEngine->Entity(line->GetEntity()))
                take(*line, *e, kSecondPassBest);
}

void TCaAxisNetLineList::GroupByAngle()
{
    for (const auto& line : FItems) {
        if (FLabelledOnly && !line->GetLabelEntity()) {
            FUnlabelled.Lines.push_back(line.get());
            continue;
        }
        FAngleGroups.AddLine(line.get(), line->GetAngle());
    }
}

void TCaAxisNetLineList::MergeSameLabelLines()
{
    for (std::size_t g = 0; g < FAngleGroups.Count(); ++g) {
        std::vector<TCaAxisNetLine*>& lines = FAngleGroups[g].Lines;
        for (std::size_t j = 0; j < lines.size(); ++j) {
            std::size_t k = j + 1;
            while (k < lines.size()) {
                if (lines[j]->GetLabelText() == lines[k]->GetLabelText() && lines[k]->IsCollinearWith(*lines[j])) {
                    lines[j]->MergeWith(*lines[k]);
                    lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(k));
                } else {
                    ++k;
                }
            }
        }
    }
}

// ---- Crossing points ---------------------------------------------------------------

GPointF TSegmentIntersectPoint::LowerOf(const TSegmentIntersectPoint& Other) const
{
    return ComparePointsYX(GetPoint(), Other.GetPoint()) > 0 ? Other.GetPoint() : GetPoint();
}

double TSegmentIntersectPoint::ModelDistanceTo(const TSegmentIntersectPoint& Other) const
{
    GPointF a = GetPoint();
    GPointF b = Other.GetPoint();
    if (FTranslation) {
        FTranslation->CadToModel(FX, FY, a.X, a.Y);
        FTranslation->CadToModel(Other.FX, Other.FY, b.X, b.Y);
    }
    return GetPointDistance(a, b);
}

void TSegmentIntersectPointList::Add(const TCaAxisNetLine* Line, const GPointF& Point)
{
    FItems.push_back(
        std::make_unique<TSegmentIntersectPoint>(Line, Point.X, Point.Y, dynamic_cast<ICaCoordTranslation*>(FOwner)));
}

void TSegmentIntersectPointList::SortPoints()
{
    kvld::StableSort(FItems.begin(), FItems.end(), [](const auto& A, const auto& B) {
        return ComparePointsYXOrder(A->GetPoint(), B->GetPoint()) < 0;
    });
}
