#include "BusiModel/CadRecognition/unCaBoardSupportSteelDistinguish.h"

#include "BusiModel/CadRecognition/kvldBarPolylines.h"
#include "BusiModel/CadRecognition/kvldRecognitionEntities.h"
#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "Library/Text/kvldTextFunc.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "BusiModel/Cad/kvldCadBoxCentre.h"

#include <algorithm>
#include <cmath>

using kvld::cad::TCadDocument;
using kvld::cad::TCadEntity;
using kvld::cad::TCadEntityHandle;

KVLD_DEFINE_CLASS(TCaSteelLine, TObject, nullptr, {})
KVLD_DEFINE_CLASS(TCaDistinguishResult, TObject, nullptr, {})
KVLD_DEFINE_CLASS(TCaDistinguishResult_Span, TObject, nullptr, {})
KVLD_DEFINE_CLASS(TCaBoardSupportSteelDistinguish, TCaCADDistinguishBase, nullptr, {})

namespace {

using TEngine = TCaBoardSupportSteelDistinguish;
using kvld::bars::SegmentOf;

constexpr double kLabelReach = 400;
// A bar end this far past the nearest crossing makes a span bar.
constexpr double kSpanReach = 400;
// Of two crossing bars of one kind, lengths this close are one bar repeated.
constexpr double kRepeatedLength = 400;
constexpr double kTolerance = 1e-6;
constexpr int kModelSpace = 2;

bool IsPolyline(const TCadEntity& Entity) { return kvld::IsCadEntityOf(Entity, "TsgDXFPolyline"); }

double Length(const GLineSeg& Segment) { return GetPointDistance(Segment.P0, Segment.P1); }

// The longest segment, none when no segment has a positive length.
std::optional<GLineSeg> LongestSegmentOf(const TCadEntity& Polyline)
{
    if (Polyline.Points.size() < 2)
        return std::nullopt;
    const GLineSeg segment = SegmentOf(Polyline, kvld::bars::LongestSegment(Polyline));
    return Length(segment) > 0 ? std::optional<GLineSeg>(segment) : std::nullopt;
}

double NearestPointDistance(const GPointF& P, const std::vector<GPointF>& Points)
{
    double nearest = 1.7e308;
    for (const GPointF& q : Points)
        nearest = std::min(nearest, GetPointDistance(P, q));
    return nearest;
}

using kvld::cad::BoxCentre;

// The text is turned as the segment runs, its direction folded into [0, 180].
bool TurnedAlong(const TCadEntity& Text, const GLineSeg& Segment)
{
    return std::abs(std::abs(Text.Rotation) - GetLineAngle(Segment)) <= kTolerance;
}

bool IsAllDigits(std::string_view Text)
{
    return std::all_of(Text.begin(), Text.end(), [](char C) { return C >= '0' && C <= '9'; });
}

} // namespace

TEngine::TCaBoardSupportSteelDistinguish(TObject* Command) : TCaCADDistinguishBase(Command) {}

void TEngine::Clear()
{
    FBarPolylines.Clear();
    FLabelTexts.Clear();
    FSpanPolylines.Clear();
    FResults.clear();
    FSpanResults.clear();
}

int TEngine::GetPickState() const
{
    if (FLabelTexts.IsEmpty())
        return -1;
    return FBarPolylines.IsEmpty() ? -2 : 0;
}

std::optional<TCadEntityHandle> TEngine::PickSample(double X, double Y)
{
    std::optional<TCadEntityHandle> picked = EntityAt(X, Y);
    if (!picked || !Entity(*picked))
        picked = FindNearestEntity(X, Y);
    const TCadEntity* sample = picked ? Entity(*picked) : nullptr;
    if (!sample)
        return std::nullopt;
    if (IsText(sample)) {
        FLabelTexts.Add(*picked);
        CollectLikeEntities(*picked, kModelSpace, true, &FLabelTexts);
        return picked;
    }
    if (ClassifyBarPolyline(sample) == kNotBarLine)
        return std::nullopt;
    CollectLikeBarPolylines(*picked);
    return picked;
}

std::optional<TCadEntityHandle> TEngine::FindNearestEntity(double X, double Y) const
{
    const TCadDocument* drawing = GetCADDrawing();
    const std::optional<std::size_t> found = drawing ? kvld::bars::SmallestBoxNear(*drawing, X, Y, [](const TCadEntity& E) {
        return kvld::IsCadEntityOf(E, "TsgDXFText") || (IsPolyline(E) && E.Points.size() > 4);
    }) : std::nullopt;
    return found ? std::optional<TCadEntityHandle>(Graphic()->HandleOf(-1, *found)) : std::nullopt;
}

std::optional<kvld::bars::TSupportLines> TEngine::SupportLines() const
{
    const TCadDocument* drawing = GetCADDrawing();
    if (!drawing)
        return std::nullopt;
    return kvld::bars::TSupportLines(*drawing, *Graphic(), [](const TCadEntity& E) {
        return kvld::IsCadEntityOf(E, "TsgDXFLine") && E.Points.size() >= 2;
    });
}

TEngine::TBarClass TEngine::ClassifyBarPolyline(const TCadEntity* Polyline) const
{
    const std::optional<kvld::bars::TSupportLines> lines = SupportLines();
    return lines ? ClassifyBarPolyline(Polyline, *lines) : kNotBarLine;
}

TEngine::TBarClass TEngine::ClassifyBarPolyline(const TCadEntity* Polyline, const kvld::bars::TSupportLines& Lines) const
{
    if (!Polyline || !IsPolyline(*Polyline) || Polyline->Points.size() < 4)
        return kNotBarLine;
    return CheckBarPolyline(*Polyline, Lines);
}

std::vector<GPointF> TEngine::FindCrossingPoints(const GLineSeg& Segment, const kvld::bars::TSupportLines& Lines)
{
    std::vector<GPointF> crossings;
    for (const GLineSeg& line : Lines.Near(Segment)) {
        GPointF at;
        if (kvld::bars::IsNearlyPerpendicular(line, Segment) &&
            GetSegmentsIntersection(line, Segment, at, kTolerance, kTolerance))
            crossings.push_back(at);
    }
    return crossings;
}

TEngine::TBarClass TEngine::CheckBarPolyline(const TCadEntity& Polyline, const kvld::bars::TSupportLines& Lines) const
{
    const std::optional<GLineSeg> segment = LongestSegmentOf(Polyline);
    if (!segment)
        return kNotBarLine;
    const std::vector<GPointF> crossings = FindCrossingPoints(*segment, Lines);
    const bool found = crossings.size() == 1 || crossings.size() == 2;
    const double ratio = kvld::bars::LargestSpread(crossings) / Length(*segment);
    const double threshold = found && Polyline.Points.size() == 4 ? 0.6666 : 0.55;
    if (ratio <= threshold)
        return kNotBarLine;
    if (NearestPointDistance(segment->P0, crossings) > kSpanReach ||
        NearestPointDistance(segment->P1, crossings) > kSpanReach)
        return kSpanBarLine;
    return kBarLine;
}

void TEngine::CollectLikeBarPolylines(const TCadEntityHandle& Sample)
{
    const TCadDocument* drawing = GetCADDrawing();
    const TCadEntity* sample = Entity(Sample);
    const std::optional<kvld::bars::TSupportLines> lines = SupportLines();
    if (!drawing || !sample || !lines)
        return;
    const TCaCadGraphic& graphic = *Graphic();
    for (std::size_t i : kvld::bars::LikeEntities(*drawing, graphic, *sample)) {
        const TBarClass kind = ClassifyBarPolyline(&drawing->Entities[i], *lines);
        if (kind != kNotBarLine)
            (kind == kBarLine ? FBarPolylines : FSpanPolylines).Add(graphic.HandleOf(-1, i));
    }
}

TEngine::TLabels TEngine::LabelsOf(const kvld::TCadEntityList& Texts) const
{
    TLabels labels;
    std::vector<GPointF> centres;
    for (const TCadEntityHandle& handle : Texts)
        if (const TCadEntity* text = Entity(handle)) {
            labels.Texts.push_back(text);
            centres.push_back(BoxCentre(text->Extents));
        }
    labels.Near = kvld::TReachIndex::OfPoints(centres);
    return labels;
}

std::string TEngine::FindBarLabel(const GLineSeg& Segment, const kvld::TCadEntityList& Texts) const
{
    return FindBarLabel(Segment, LabelsOf(Texts));
}

std::string TEngine::FindBarLabel(const GLineSeg& Segment, const TLabels& Labels) const
{
    // Only a text whose centre lies within the reach of the segment's box can
    // lie within the reach of the segment.
    for (int i : Labels.Near.Within(Segment, kLabelReach)) {
        const TCadEntity* text = Labels.Texts[static_cast<std::size_t>(i)];
        const std::string label(TrimText(text->Text));
        GPointF nearest;
        if (GetPointSegmentDistance(BoxCentre(text->Extents), Segment, nearest) < kLabelReach &&
            (label.find('@') != std::string::npos || IsCodeLabel(label)) && TurnedAlong(*text, Segment))
            return label;
    }
    return {};
}

void TEngine::BuildSteelLines(const TLabels& Labels, std::vector<std::unique_ptr<TCaSteelLine>>& Horizontal,
                              std::vector<std::unique_ptr<TCaSteelLine>>& Vertical) const
{
    for (const TCadEntityHandle& handle : FBarPolylines) {
        const TCadEntity* polyline = Entity(handle);
        const std::optional<GLineSeg> segment = polyline ? LongestSegmentOf(*polyline) : std::nullopt;
        if (!segment)
            continue;
        auto line = std::make_unique<TCaSteelLine>();
        line->StartPoint = segment->P0;
        line->EndPoint = segment->P1;
        line->Polyline = handle;
        line->HookKind = polyline->Points.size() == 4 ? 0 : 1;
        line->Label = FindBarLabel(*segment, Labels);
        const bool horizontal =
            std::abs(segment->P0.X - segment->P1.X) >= std::abs(segment->P0.Y - segment->P1.Y);
        (horizontal ? Horizontal : Vertical).push_back(std::move(line));
    }
}

std::unique_ptr<TCaDistinguishResult> TEngine::BuildResult(const std::vector<TCaSteelLine*>& Group) const
{
    const TCaSteelLine& main = *Group.front();
    auto result = std::make_unique<TCaDistinguishResult>();
    result->LineEquation = GetLineEquation(main.StartPoint, main.EndPoint);
    result->Segment = {main.StartPoint, main.EndPoint};
    result->Label = main.Label;
    result->HookKind = main.HookKind;
    if (Group.size() < 2)
        return result;
    const auto add = [&](const TCaSteelLine& Bar) {
        result->CrossSegments.push_back({Bar.StartPoint, Bar.EndPoint});
        result->CrossLabels.push_back(Bar.Label);
        result->CrossHookKinds.push_back(Bar.HookKind);
    };
    const TCaSteelLine& first = *Group[1];
    add(first);
    bool previousTop = first.HookKind == 0;
    const double firstLength = GetPointDistance(first.StartPoint, first.EndPoint);
    for (std::size_t k = 2; k < Group.size(); ++k) {
        const TCaSteelLine& bar = *Group[k];
        const bool top = bar.HookKind == 0;
        // A bar of the last added kind and nearly the first's length repeats it.
        if (top != previousTop ||
            std::abs(GetPointDistance(bar.StartPoint, bar.EndPoint) - firstLength) > kRepeatedLength) {
            add(bar);
            previousTop = top;
        }
    }
    return result;
}

void TEngine::AssignSpanLengths(TCaDistinguishResult_Span& Span, const TLabels& Labels) const
{
    for (int i : Labels.Near.Within(Span.Segment, kLabelReach)) {
        const TCadEntity* text = Labels.Texts[static_cast<std::size_t>(i)];
        const std::string label(TrimText(text->Text));
        const GPointF centre = BoxCentre(text->Extents);
        GPointF nearest;
        if (!IsAllDigits(label) || !TurnedAlong(*text, Span.Segment) ||
            GetPointSegmentDistance(centre, Span.Segment, nearest) >= kLabelReach)
            continue;
        const bool left = GetPointDistance(centre, Span.Segment.P0) < GetPointDistance(centre, Span.Segment.P1);
        (left ? Span.LeftLabel : Span.RightLabel) = label;
    }
}

void TEngine::AddSpanResult(const TCadEntityHandle& Polyline, const TLabels& Labels)
{
    const TCadEntity* polyline = Entity(Polyline);
    const std::optional<GLineSeg> segment = polyline ? LongestSegmentOf(*polyline) : std::nullopt;
    if (!segment)
        return;
    auto span = std::make_unique<TCaDistinguishResult_Span>();
    GPointF first = segment->P0;
    GPointF second = segment->P1;
    if (ICaCoordTranslation* translation = GetCoordTranslation()) {
        GPointF a, b;
        translation->CadToModel(first.X, first.Y, a.X, a.Y);
        translation->CadToModel(second.X, second.Y, b.X, b.Y);
        // The left end in the model starts the bar; on a tie the later vertex.
        const bool firstStarts = a.X < b.X || (a.X == b.X && a.Y < b.Y);
        if (!firstStarts)
            std::swap(first, second);
    }
    span->Segment = {first, second};
    span->Label = FindBarLabel(span->Segment, Labels);
    AssignSpanLengths(*span, Labels);
    FSpanResults.push_back(std::move(span));
}

bool TEngine::Recognize()
{
    FResults.clear();
    std::vector<std::unique_ptr<TCaSteelLine>> horizontal;
    std::vector<std::unique_ptr<TCaSteelLine>> vertical;
    const TLabels labels = LabelsOf(FLabelTexts);
    BuildSteelLines(labels, horizontal, vertical);
    std::vector<GLineSeg> verticalSegments;
    for (const auto& crossing : vertical)
        verticalSegments.push_back({crossing->StartPoint, crossing->EndPoint});
    const kvld::TReachIndex verticalsNear = kvld::TReachIndex::OfSegments(verticalSegments);
    for (const auto& line : horizontal) {
        std::vector<TCaSteelLine*> group{line.get()};
        const GLineSeg main{line->StartPoint, line->EndPoint};
        for (int i : verticalsNear.Within(main, kTolerance))
            if (const auto& crossing = vertical[static_cast<std::size_t>(i)];
                !crossing->Taken && IsSegmentsIntersect(main, {crossing->StartPoint, crossing->EndPoint}, kTolerance)) {
                group.push_back(crossing.get());
                crossing->Taken = true;
            }
        FResults.push_back(BuildResult(group));
    }
    for (const TCadEntityHandle& handle : FSpanPolylines)
        AddSpanResult(handle, labels);
    return !FResults.empty() || !FSpanResults.empty();
}
