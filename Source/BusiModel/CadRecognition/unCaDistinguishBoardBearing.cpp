#include "BusiModel/CadRecognition/unCaDistinguishBoardBearing.h"

#include "BusiModel/Cad/kvldCadEntityClass.h"
#include "BusiModel/CadRecognition/kvldBarPolylines.h"
#include "BusiModel/CadRecognition/kvldRecognitionEntities.h"
#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "Library/Text/kvldTextFunc.h"
#include "Platform/Core/kvldAsciiCase.h"

#include <algorithm>
#include <cmath>

using kvld::cad::TCadDocument;
using kvld::cad::TCadEntity;
using kvld::cad::TCadEntityHandle;

KVLD_DEFINE_CLASS(TCaBearingLabel, TObject, nullptr, {})
KVLD_DEFINE_CLASS(TCaBearingLine, TObject, nullptr, {})
KVLD_DEFINE_CLASS(TCaBearingObject, TObject, nullptr, {})
KVLD_DEFINE_CLASS(TCaDistinguishBoardBearing, TCaCADDistinguishBase, nullptr, {})

namespace {

// Crossings spread over more than this share of the bar make no bar.
constexpr double kMaxCrossingSpread = 0.5;
// A crossing this near an end of the bar makes it one-sided.
constexpr double kTwoSidedEndDistance = 200;
constexpr double kLabelReach = 400;
constexpr double kCrossTolerance = 1e-6;

using kvld::bars::IsNearlyPerpendicular;
using kvld::bars::LargestSpread;
using kvld::bars::LongestSegment;
using kvld::bars::SegmentOf;

bool IsExactly(const TCadEntity& Entity, std::string_view Name) { return kvld::bars::IsCadClassExactly(Entity, Name); }
bool IsSingleLineText(const TCadEntity& Entity) { return IsExactly(Entity, "TsgDXFText"); }
bool IsLine(const TCadEntity& Entity) { return kvld::bars::IsPlainLine(Entity); }

double Length(const GLineSeg& Seg) { return GetPointDistance(Seg.P0, Seg.P1); }

GPointF Middle(const GPointF& A, const GPointF& B) { return {(A.X + B.X) / 2, (A.Y + B.Y) / 2}; }

// The line midway between two edge lines of one support.
GLineSeg MidLine(const GLineSeg& First, const GLineSeg& Second)
{
    const GPointF& s = First.P0;
    const bool toEnd = std::abs(s.X - Second.P0.X) >= std::abs(s.X - Second.P1.X) &&
                       std::abs(s.Y - Second.P0.Y) >= std::abs(s.Y - Second.P1.Y);
    const GPointF& pair = toEnd ? Second.P1 : Second.P0;
    const GPointF& other = toEnd ? Second.P0 : Second.P1;
    return {Middle(s, pair), Middle(First.P1, other)};
}

double NearestEndDistance(const std::vector<GPointF>& Crossings, const GLineSeg& Bar, GPointF& Nearest)
{
    double best = -1;
    for (const GPointF& p : Crossings) {
        const double d = std::min(GetPointDistance(p, Bar.P0), GetPointDistance(p, Bar.P1));
        if (best < 0 || d < best) {
            best = d;
            Nearest = p;
        }
    }
    return best;
}

} // namespace

TCaDistinguishBoardBearing::TCaDistinguishBoardBearing(TObject* Command) : TCaCADDistinguishBase(Command) {}

bool TCaDistinguishBoardBearing::IsDigitText(std::string_view Text)
{
    return std::all_of(Text.begin(), Text.end(), [](char C) { return C >= '0' && C <= '9'; });
}

void TCaDistinguishBoardBearing::ClearCollection()
{
    FNameLabels.clear();
    FDimensionLabels.clear();
    FBearingLines.clear();
    FBearingObjects.clear();
    FLabelKeys.clear();
    FLineKeys.clear();
}

TCaDistinguishBoardBearing::THandleKey TCaDistinguishBoardBearing::KeyOf(const TCadEntityHandle& Handle)
{
    return {Handle.Block, Handle.Index, Handle.Generation};
}

int TCaDistinguishBoardBearing::GetPickState() const
{
    if (FNameLabels.empty())
        return -1;
    return FBearingLines.empty() ? -2 : 0;
}

std::optional<kvld::bars::TSupportLines> TCaDistinguishBoardBearing::SupportLines() const
{
    const TCadDocument* drawing = GetCADDrawing();
    if (!drawing)
        return std::nullopt;
    return kvld::bars::TSupportLines(*drawing, *Graphic(), IsLine);
}

std::vector<GPointF> TCaDistinguishBoardBearing::FindSupportCrossings(const GLineSeg& Bar,
                                                                    const kvld::bars::TSupportLines& Lines,
                                                                    GLineSeg& Support)
{
    std::vector<GPointF> crossings;
    for (const GLineSeg& line : Lines.Near(Bar)) {
        GPointF at;
        if (!IsNearlyPerpendicular(line, Bar) || !GetSegmentsIntersection(line, Bar, at, kCrossTolerance))
            continue;
        if (crossings.empty())
            Support = line;
        else if (crossings.size() == 1)
            Support = MidLine(Support, line);
        crossings.push_back(at);
    }
    if (crossings.size() > 3)
        crossings.clear();
    return crossings;
}

TCaDistinguishBoardBearing::TClassification
TCaDistinguishBoardBearing::ClassifyBarPolyline(const TCadEntity& Polyline) const
{
    const std::optional<kvld::bars::TSupportLines> lines = SupportLines();
    return lines ? ClassifyBarPolyline(Polyline, *lines) : TClassification{};
}

TCaDistinguishBoardBearing::TClassification
TCaDistinguishBoardBearing::ClassifyBarPolyline(const TCadEntity& Polyline, const kvld::bars::TSupportLines& Lines)
{
    TClassification result;
    if (!IsFourVertexPolyline(&Polyline))
        return result;
    result.Segment = LongestSegment(Polyline);
    const GLineSeg bar = SegmentOf(Polyline, result.Segment);
    const std::vector<GPointF> crossings = FindSupportCrossings(bar, Lines, result.Support);
    const double length = Length(bar);
    if (crossings.empty() || length <= 0 || LargestSpread(crossings) / length > kMaxCrossingSpread)
        return result;
    if (crossings.size() == 1) {
        result.Class = kOneSided;
        result.Crossing = crossings.front();
    } else if (crossings.size() == 2) {
        GPointF nearest;
        if (NearestEndDistance(crossings, bar, nearest) >= kTwoSidedEndDistance) {
            result.Class = kTwoSided;
        } else {
            result.Class = kOneSided;
            result.Crossing = nearest;
        }
    } else {
        result.Class = kTwoSided;
    }
    return result;
}

std::optional<TCadEntityHandle> TCaDistinguishBoardBearing::FindEnclosingEntity(double X, double Y) const
{
    const TCadDocument* drawing = GetCADDrawing();
    const std::optional<std::size_t> found = drawing ? kvld::bars::SmallestBoxNear(*drawing, X, Y, [](const TCadEntity& E) {
        return IsSingleLineText(E) || IsFourVertexPolyline(&E);
    }) : std::nullopt;
    return found ? std::optional<TCadEntityHandle>(Graphic()->HandleOf(-1, *found)) : std::nullopt;
}

std::optional<TCadEntityHandle> TCaDistinguishBoardBearing::PickEntity(double X, double Y)
{
    std::optional<TCadEntityHandle> picked = EntityAt(X, Y);
    if (!picked || !Entity(*picked))
        picked = FindEnclosingEntity(X, Y);
    const TCadEntity* sample = picked ? Entity(*picked) : nullptr;
    if (!sample || !(IsSingleLineText(*sample) || ClassifyBarPolyline(*sample).Class != kNotBar))
        return std::nullopt;
    CollectSameKind(*picked);
    return picked;
}

void TCaDistinguishBoardBearing::CollectSameKind(const TCadEntityHandle& Sample)
{
    const TCadDocument* drawing = GetCADDrawing();
    const TCadEntity* sample = Entity(Sample);
    const std::optional<kvld::bars::TSupportLines> lines = SupportLines();
    if (!drawing || !sample || !lines)
        return;
    const TCaCadGraphic& graphic = *Graphic();
    for (std::size_t i : kvld::bars::LikeEntities(*drawing, graphic, *sample)) {
        const TCadEntity& e = drawing->Entities[i];
        const TCadEntityHandle handle = graphic.HandleOf(-1, i);
        if (IsSingleLineText(e)) {
            AddLabel(handle, e);
        } else if (const TClassification c = ClassifyBarPolyline(e, *lines); c.Class != kNotBar) {
            AddBearingLine(handle, e, c);
        }
    }
}

void TCaDistinguishBoardBearing::AddLabel(const TCadEntityHandle& Handle, const TCadEntity& Text)
{
    const std::string_view text = TrimText(Text.Text);
    TCaBearingLabelList& list = IsDigitText(text) ? FDimensionLabels : FNameLabels;
    if (!FLabelKeys.insert(KeyOf(Handle)).second)
        return;
    auto label = std::make_unique<TCaBearingLabel>();
    label->Text = std::string(text);
    label->X = (Text.Extents.Left + Text.Extents.Right) / 2;
    label->Y = (Text.Extents.Bottom + Text.Extents.Top) / 2;
    label->Rotation = Text.Rotation;
    label->TextEntity = Handle;
    list.push_back(std::move(label));
}

void TCaDistinguishBoardBearing::AddBearingLine(const TCadEntityHandle& Handle, const TCadEntity& Polyline,
                                                const TClassification& Class)
{
    if (!FLineKeys.insert(KeyOf(Handle)).second)
        return;
    const GLineSeg bar = SegmentOf(Polyline, Class.Segment);
    const bool forward = bar.P0.X < bar.P1.X || bar.P0.Y > bar.P1.Y;
    auto line = std::make_unique<TCaBearingLine>();
    line->Start = forward ? bar.P0 : bar.P1;
    line->End = forward ? bar.P1 : bar.P0;
    const GLineSeg& s = Class.Support;
    const bool reversed = s.P0.X >= s.P1.X && s.P0.Y >= s.P1.Y;
    line->Support = reversed ? GLineSeg{s.P1, s.P0} : s;
    line->Polyline = Handle;
    if (Class.Class == kOneSided)
        line->Side = GetPointDistance(Class.Crossing, line->Start) < GetPointDistance(Class.Crossing, line->End)
                         ? TCaBearingLine::kSupportNearStart
                         : TCaBearingLine::kSupportNearEnd;
    FBearingLines.push_back(std::move(line));
}

namespace {

double DistanceToBar(const TCaBearingLabel& Label, const TCaBearingLine& Line, GPointF& Nearest)
{
    return GetPointSegmentDistance({Label.X, Label.Y}, {Line.Start, Line.End}, Nearest);
}

} // namespace

// The labels whose centre lies within the reach of the bar's box: the only
// ones that can lie within the reach of the bar, in the labels' order.
static std::vector<int> LabelsNear(const TCaBearingLine& Line, const kvld::TReachIndex& Near)
{
    return Near.Within(GLineSeg{Line.Start, Line.End}, kLabelReach);
}

static kvld::TReachIndex IndexOf(const TCaBearingLabelList& Labels)
{
    std::vector<GPointF> centres;
    centres.reserve(Labels.size());
    for (const auto& label : Labels)
        centres.push_back({label->X, label->Y});
    return kvld::TReachIndex::OfPoints(centres);
}

void TCaDistinguishBoardBearing::AssignNameLabel(TCaBearingObject& Object, const kvld::TReachIndex& Near)
{
    for (int i : LabelsNear(*Object.Line, Near)) {
        const auto& label = FNameLabels[static_cast<std::size_t>(i)];
        GPointF nearest;
        if (label->Used || DistanceToBar(*label, *Object.Line, nearest) >= kLabelReach)
            continue;
        label->Used = 1;
        Object.NameLabel = label.get();
    }
}

void TCaDistinguishBoardBearing::AssignDimensionLabels(TCaBearingObject& Object, const kvld::TReachIndex& Near)
{
    const TCaBearingLine& line = *Object.Line;
    for (int i : LabelsNear(line, Near)) {
        const auto& label = FDimensionLabels[static_cast<std::size_t>(i)];
        GPointF nearest;
        if (label->Used || DistanceToBar(*label, line, nearest) >= kLabelReach)
            continue;
        label->Used = 1;
        bool left = line.Side == TCaBearingLine::kSupportNearEnd;
        if (line.Side == TCaBearingLine::kTwoSided)
            left = GetPointDistance(nearest, line.Start) < GetPointDistance(nearest, line.End);
        (left ? Object.LeftLabel : Object.RightLabel) = label.get();
    }
}

bool TCaDistinguishBoardBearing::BuildBearings()
{
    FBearingObjects.clear();
    const kvld::TReachIndex names = IndexOf(FNameLabels);
    const kvld::TReachIndex dimensions = IndexOf(FDimensionLabels);
    for (const auto& line : FBearingLines) {
        auto object = std::make_unique<TCaBearingObject>();
        object->Line = line.get();
        AssignNameLabel(*object, names);
        AssignDimensionLabels(*object, dimensions);
        FBearingObjects.push_back(std::move(object));
    }
    return !FBearingObjects.empty();
}
