#include "BusiModel/CadRecognition/unCaAbnormityPillarSampleDistinguish.h"

#include "BusiModel/Cad/kvldMTextPieces.h"
#include "BusiModel/Cad/kvldCadEntityClass.h"
#include "BusiModel/CadRecognition/kvldRecognitionEntities.h"
#include "BusiModel/CadRecognition/unCaDividePillarTextAndLine.h"
#include "BusiModel/CadRecognition/unCaWallDistinguish.h"
#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "Platform/Core/kvldNumText.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

KVLD_DEFINE_CLASS(TCaAbnormityPillarSampleDistinguish, TCaCADDistinguishBase, nullptr, {})

using kvld::cad::TCadEntity;
using kvld::cad::TCadEntityHandle;

namespace {

constexpr double kRightAngleTolerance = 0.1;
constexpr std::size_t kMaxNotRightCorners = 3;
constexpr int kMaxSplitSegments = 10000;

double Distance(const GPointF& A, const GPointF& B) { return std::hypot(A.X - B.X, A.Y - B.Y); }

// The middle of the box of smallest start X, largest end X, smallest start Y
// and largest end Y of the outline's segments.
GPointF OutlineCentre(const TCaGroupPillarLine& Group)
{
    if (Group.empty())
        return {};
    double left = Group[0].StartX, right = Group[0].EndX, bottom = Group[0].StartY, top = Group[0].EndY;
    for (const TCaLineSegObj& s : Group) {
        left = std::min(left, s.StartX);
        right = std::max(right, s.EndX);
        bottom = std::min(bottom, s.StartY);
        top = std::max(top, s.EndY);
    }
    return {(left + right) / 2, (bottom + top) / 2};
}

std::size_t NotRightCorners(const kvld::TCloseArea& Loop)
{
    std::size_t count = 0;
    for (std::size_t i = 0; i < Loop.size(); ++i) {
        const GLineSeg& previous = Loop[(i + Loop.size() - 1) % Loop.size()];
        const double angle = std::abs(GetSegmentsAngle(previous, Loop[i], 1e-6));
        if (std::abs(angle - std::numbers::pi / 2) > kRightAngleTolerance)
            ++count;
    }
    return count;
}

GLineSeg Oriented(GLineSeg Segment)
{
    if (ComparePointsXY(Segment.P0, Segment.P1) > 0)
        std::swap(Segment.P0, Segment.P1);
    return Segment;
}

bool ContainsAfterFirst(std::string_view Text, std::string_view Characters)
{
    if (Text.empty())
        return false;
    // The first character may take several bytes.
    std::size_t first = 1;
    while (first < Text.size() && (static_cast<unsigned char>(Text[first]) & 0xC0) == 0x80)
        ++first;
    return Text.find_first_of(Characters, first) != std::string_view::npos;
}

} // namespace

void kvld::pillarsample::TCaDistinguishList::Clear()
{
    OutlineEntities.Clear();
    SteelLineEntities.Clear();
    SampleTexts.Clear();
    TextLayerLines.Clear();
    SampleInfos.clear();
    OutlineGroups.clear();
    NameGroups.clear();
    ShapeTextGroups.clear();
}

TCaAbnormityPillarSampleDistinguish::TCaAbnormityPillarSampleDistinguish(TObject* Command)
    : TCaCADDistinguishBase(Command)
{
}

TCaAbnormityPillarSampleDistinguish::~TCaAbnormityPillarSampleDistinguish() = default;

void TCaAbnormityPillarSampleDistinguish::GetTextInRect(const kvld::TCadRect&, std::string& Text) { Text.clear(); }

void TCaAbnormityPillarSampleDistinguish::CollectLikeEntities(const TCadEntityHandle& Sample, int Source,
                                                              bool OnlyInWorkArea, kvld::TCadEntityList* List)
{
    const TCadEntity* sample = Entity(Sample);
    if (!sample) {
        TCaCADDistinguishBase::CollectLikeEntities(Sample, Source, OnlyInWorkArea, List);
        return;
    }
    const std::string_view name = kvld::cad::CadClassOf(*sample).Name;
    const auto lineAndPolyline = [](const TCadEntity& A, const TCadEntity& B) {
        return kvld::IsCadEntityOf(A, "TsgDXFLine") && kvld::IsCadEntityOf(B, "TsgDXFPolyline");
    };
    CollectWhere(Sample, Source, OnlyInWorkArea, List, [&](const TCadEntity& E) {
        return kvld::cad::CadClassOf(E).Name == name || lineAndPolyline(*sample, E) || lineAndPolyline(E, *sample);
    });
}

std::optional<TCadEntityHandle> TCaAbnormityPillarSampleDistinguish::PickSample(double X, double Y)
{
    const std::optional<TCadEntityHandle> picked = EntityAt(X, Y);
    const TCadEntity* entity = picked ? Entity(*picked) : nullptr;
    if (!entity)
        return std::nullopt;
    if (kvld::IsCadEntityOf(*entity, "TsgDXFLine") || kvld::IsCadEntityOf(*entity, "TsgCADBasePolyline")) {
        kvld::TCadEntityList* target = FPickMode == kPickOutlines     ? &FLists.OutlineEntities
                                       : FPickMode == kPickSteelLines ? &FLists.SteelLineEntities
                                                                      : nullptr;
        if (!target)
            return std::nullopt;
        CollectLikeEntities(*picked, kvld::kCadModelSpace, true, target);
        target->Add(*picked);
        return picked;
    }
    if (IsText(entity) && FPickMode == kPickTexts) {
        CollectLikeEntities(*picked, kvld::kCadModelSpace, true, &FLists.SampleTexts);
        CollectWhere(*picked, kvld::kCadModelSpace, true, &FLists.TextLayerLines,
                     [](const TCadEntity& E) { return kvld::cad::CadClassOf(E).Name == "TsgDXFLine"; });
        FLists.SampleTexts.Add(*picked);
        return picked;
    }
    return std::nullopt;
}

bool TCaAbnormityPillarSampleDistinguish::Recognise()
{
    GroupOutlines();
    GroupTexts();
    BuildSampleInfos();
    return true;
}

void TCaAbnormityPillarSampleDistinguish::GroupOutlines()
{
    std::vector<GLineSeg> segments;
    for (const TCadEntityHandle& handle : FLists.OutlineEntities) {
        const TCadEntity* e = Entity(handle);
        if (!e)
            continue;
        if (kvld::IsCadEntityOf(*e, "TsgDXFLine") && e->Points.size() >= 2)
            segments.push_back(Oriented({kvld::PlanPoint(e->Points[1]), kvld::PlanPoint(e->Points[0])}));
        else if (kvld::IsCadEntityOf(*e, "TsgCADBasePolyline"))
            for (std::size_t i = 1; i < e->Points.size(); ++i)
                segments.push_back(Oriented({kvld::PlanPoint(e->Points[i - 1]), kvld::PlanPoint(e->Points[i])}));
    }
    std::vector<GLineSeg> pieces;
    SplitSegmentsAtIntersections(segments, pieces, kMaxSplitSegments);
    for (const kvld::TCloseArea& area : FLists.MinCloseArea.FindMinCloseAreas(std::move(pieces))) {
        if (NotRightCorners(area) > kMaxNotRightCorners)
            continue;
        std::vector<GLineSeg> loop = area;
        kvld::MergeParallelSegments(loop);
        auto group = std::make_unique<TCaGroupPillarLine>();
        for (const GLineSeg& s : loop)
            group->push_back({s.P0.X, s.P0.Y, s.P1.X, s.P1.Y});
        FLists.OutlineGroups.push_back(std::move(group));
    }
}

std::string TCaAbnormityPillarSampleDistinguish::SampleString(std::string_view Text)
{
    std::string out(Text);
    for (std::size_t at = out.find("\\A1;"); at != std::string::npos; at = out.find("\\A1;", at))
        out.erase(at, 4);
    return out;
}

std::string TCaAbnormityPillarSampleDistinguish::StringOf(const TCadEntityHandle& Text) const
{
    const TCadEntity* e = Entity(Text);
    return e ? SampleString(kvld::cad::FirstTextLine(*e)) : std::string();
}

GPointF TCaAbnormityPillarSampleDistinguish::TextCentre(const TCadEntityHandle& Text) const
{
    const TCadEntity* e = Entity(Text);
    if (!e)
        return {};
    return {(e->Extents.Left + e->Extents.Right) / 2, (e->Extents.Bottom + e->Extents.Top) / 2};
}

int TCaAbnormityPillarSampleDistinguish::ClassifySampleText(std::string_view Text)
{
    if (ContainsAfterFirst(Text, "@"))
        return kHoopSteelText;
    if (Text.find('Z') != std::string_view::npos)
        return kNameText;
    double number = 0;
    if (kvld::TryStrToFloat(Text, number))
        return kNumberText;
    if (ContainsAfterFirst(Text, "ABCDE"))
        return kLongSteelText;
    return kOtherText;
}

void TCaAbnormityPillarSampleDistinguish::GroupTexts()
{
    std::vector<TCadEntityHandle> remaining(FLists.SampleTexts.begin(), FLists.SampleTexts.end());
    const auto kindOf = [&](const TCadEntityHandle& H) { return ClassifySampleText(StringOf(H)); };
    // Visits the remaining texts from the last to the first; Take answers
    // whether the text leaves them.
    const auto visit = [&](auto&& Take) {
        for (std::size_t i = remaining.size(); i-- > 0;)
            if (Take(remaining[i]))
                remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>(i));
    };
    visit([&](const TCadEntityHandle& H) {
        if (kindOf(H) != kNameText)
            return false;
        FLists.NameGroups.push_back(std::make_unique<TCaGroupPillarText>(TCaGroupPillarText{H}));
        return true;
    });
    for (const std::unique_ptr<TCaGroupPillarLine>& outline : FLists.OutlineGroups) {
        const GPointF centre = OutlineCentre(*outline);
        auto group = std::make_unique<TCaGroupPillarShapeText>();
        visit([&](const TCadEntityHandle& H) {
            if (kindOf(H) != kNumberText || Distance(TextCentre(H), centre) >= FLists.ShapeTextDistance)
                return false;
            group->push_back(H);
            return true;
        });
        if (!group->empty())
            FLists.ShapeTextGroups.push_back(std::move(group));
    }
    visit([&](const TCadEntityHandle& H) {
        const int kind = kindOf(H);
        if (kind != kLongSteelText && kind != kHoopSteelText)
            return false;
        const GPointF at = TextCentre(H);
        for (const std::unique_ptr<TCaGroupPillarText>& group : FLists.NameGroups)
            if (Distance(NameGroupCentre(*group), at) < FLists.NameToSteelDistance) {
                group->push_back(H);
                return true;
            }
        return false;
    });
    FLists.SampleTexts.Clear();
    for (const TCadEntityHandle& h : remaining)
        FLists.SampleTexts.Add(h);
}

GPointF TCaAbnormityPillarSampleDistinguish::NameGroupCentre(const TCaGroupPillarText& Group) const
{
    constexpr double kHuge = std::numeric_limits<double>::max();
    double left = kHuge, right = -kHuge, smallestTop = kHuge, largestBottom = -kHuge;
    for (const TCadEntityHandle& h : Group)
        if (const TCadEntity* e = Entity(h)) {
            left = std::min(left, e->Extents.Left);
            right = std::max(right, e->Extents.Right);
            smallestTop = std::min(smallestTop, e->Extents.Top);
            largestBottom = std::max(largestBottom, e->Extents.Bottom);
        }
    if (left > right)
        return {};
    return {(left + right) / 2, (smallestTop + largestBottom) / 2};
}

GPointF TCaAbnormityPillarSampleDistinguish::ShapeGroupCentre(const TCaGroupPillarShapeText& Group) const
{
    kvld::cad::TCadBox box;
    for (const TCadEntityHandle& h : Group)
        if (const TCadEntity* e = Entity(h))
            box.Include(e->Extents);
    if (box.IsEmpty())
        return {};
    return {(box.Left + box.Right) / 2, (box.Bottom + box.Top) / 2};
}

void TCaAbnormityPillarSampleDistinguish::BuildSampleInfos()
{
    for (const std::unique_ptr<TCaGroupPillarText>& name : FLists.NameGroups) {
        const GPointF c = NameGroupCentre(*name);
        const TCaGroupPillarLine* outline = nullptr;
        double best = kOutlineReach;
        for (const std::unique_ptr<TCaGroupPillarLine>& group : FLists.OutlineGroups) {
            const GPointF centre = OutlineCentre(*group);
            if (centre.Y < c.Y)
                continue;
            const double d = Distance(centre, c);
            if (d < best) {
                best = d;
                outline = group.get();
            }
        }
        const TCaGroupPillarShapeText* shapeTexts = nullptr;
        best = kShapeTextReach;
        for (const std::unique_ptr<TCaGroupPillarShapeText>& group : FLists.ShapeTextGroups) {
            const double d = Distance(ShapeGroupCentre(*group), c);
            if (d < best) {
                best = d;
                shapeTexts = group.get();
            }
        }
        if (outline && shapeTexts)
            FLists.SampleInfos.push_back({outline, name.get(), shapeTexts, DetailAngle(*shapeTexts)});
    }
}

double TCaAbnormityPillarSampleDistinguish::DetailAngle(const TCaGroupPillarShapeText& Group) const
{
    // The angle of the first line of the text's layer near the insertion point.
    const auto lineAngle = [&](const TCadEntity& Text, double& Angle) {
        if (Text.Points.empty())
            return false;
        const GPointF at = kvld::PlanPoint(Text.Points[0]);
        for (const TCadEntityHandle& h : FLists.TextLayerLines) {
            const TCadEntity* line = Entity(h);
            if (!line || line->Points.size() < 2)
                continue;
            const GLineSeg segment = Oriented({kvld::PlanPoint(line->Points[0]), kvld::PlanPoint(line->Points[1])});
            if (DistanceToSegment(&segment, at) < kDimensionLineReach) {
                Angle = GetLineAngle(segment);
                return true;
            }
        }
        return false;
    };
    double angle = 0;
    for (std::size_t i = 0; i < Group.size(); ++i) {
        const TCadEntity* text = Entity(Group[i]);
        double a = 0;
        if (!text || !lineAngle(*text, a))
            continue;
        if (i == 0 || a < angle)
            angle = a;
    }
    if (angle != 0 && angle != 180)
        angle = 180 - angle;
    return angle;
}

bool TCaAbnormityPillarSampleDistinguish::FirstOfKind(const TCaGroupPillarText& Group, int Kind,
                                                      std::string& Text) const
{
    for (const TCadEntityHandle& h : Group) {
        const std::string s = StringOf(h);
        if (ClassifySampleText(s) == Kind) {
            Text = s;
            return true;
        }
    }
    return false;
}

void TCaAbnormityPillarSampleDistinguish::GetNameText(const TCaGroupPillarText& Group, std::string& Text) const
{
    if (!FirstOfKind(Group, kNameText, Text))
        Text.clear();
}

void TCaAbnormityPillarSampleDistinguish::GetLongSteelText(const TCaGroupPillarText& Group, std::string& Text) const
{
    std::string found;
    if (FirstOfKind(Group, kLongSteelText, found))
        CleanSteelText(found, Text);
    else
        Text.clear();
}

void TCaAbnormityPillarSampleDistinguish::GetHoopSteelText(const TCaGroupPillarText& Group, std::string& Text) const
{
    std::string found;
    if (FirstOfKind(Group, kHoopSteelText, found))
        CleanSteelText(found, Text);
}

void TCaAbnormityPillarSampleDistinguish::CleanSteelText(std::string_view Text, std::string& Cleaned)
{
    std::string joined(Text);
    const std::size_t open = Text.find('(');
    const std::size_t close = Text.find(')');
    if (open != std::string_view::npos && close != std::string_view::npos)
        joined = std::string(Text.substr(0, open)) + std::string(Text.substr(close + 1));
    Cleaned.clear();
    for (const char c : joined)
        if (static_cast<unsigned char>(c) < 128)
            Cleaned += c;
}

void TCaAbnormityPillarSampleDistinguish::GetOutlinePoints(const TCaGroupPillarLine& Group, TArrayGPointF& Points)
{
    Points.clear();
    for (const TCaLineSegObj& s : Group)
        Points.push_back({s.StartX, s.StartY});
}
