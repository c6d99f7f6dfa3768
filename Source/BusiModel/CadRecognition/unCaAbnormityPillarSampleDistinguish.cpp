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
    if (!GroupOutlines())
        return false;
    GroupTexts();
    BuildSampleInfos();
    return true;
}

bool TCaAbnormityPillarSampleDistinguish::GroupOutlines()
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
    // The splitting gives nothing above its maximum: that is a failure to
    // report, not a drawing without details.
    if (segments.size() > static_cast<std::size_t>(kMaxOutlineSegments))
        return false;
    std::vector<GLineSeg> pieces;
    SplitSegmentsAtIntersections(segments, pieces, kMaxOutlineSegments);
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
    return true;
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
    const std::vector<TCadEntityHandle> texts(FLists.SampleTexts.begin(), FLists.SampleTexts.end());
    std::vector<int> kinds;
    std::vector<GPointF> centres;
    for (const TCadEntityHandle& h : texts) {
        kinds.push_back(ClassifySampleText(StringOf(h)));
        centres.push_back(TextCentre(h));
    }
    // Texts leave the remaining ones as they join a group; a text is asked
    // only by the outlines and names whose reach its centre lies in.
    std::vector<char> left(texts.size(), 1);
    const kvld::TReachIndex byCentre = kvld::TReachIndex::OfPoints(centres);
    for (std::size_t i = texts.size(); i-- > 0;)
        if (kinds[i] == kNameText) {
            FLists.NameGroups.push_back(std::make_unique<TCaGroupPillarText>(TCaGroupPillarText{texts[i]}));
            left[i] = 0;
        }
    for (const std::unique_ptr<TCaGroupPillarLine>& outline : FLists.OutlineGroups) {
        const GPointF centre = OutlineCentre(*outline);
        auto group = std::make_unique<TCaGroupPillarShapeText>();
        const std::vector<int> near = byCentre.Within(centre, FLists.ShapeTextDistance);
        for (auto it = near.rbegin(); it != near.rend(); ++it) {
            const auto i = static_cast<std::size_t>(*it);
            if (!left[i] || kinds[i] != kNumberText || Distance(centres[i], centre) >= FLists.ShapeTextDistance)
                continue;
            group->push_back(texts[i]);
            left[i] = 0;
        }
        if (!group->empty())
            FLists.ShapeTextGroups.push_back(std::move(group));
    }
    // A name's centre moves as bar notations join it.
    kvld::TCentreCells names(std::max(1, FLists.NameToSteelDistance));
    for (std::size_t g = 0; g < FLists.NameGroups.size(); ++g)
        names.Place(g, NameGroupCentre(*FLists.NameGroups[g]));
    for (std::size_t i = texts.size(); i-- > 0;) {
        if (!left[i] || (kinds[i] != kLongSteelText && kinds[i] != kHoopSteelText))
            continue;
        for (const std::size_t g : names.Near(centres[i])) {
            TCaGroupPillarText& group = *FLists.NameGroups[g];
            if (Distance(NameGroupCentre(group), centres[i]) < FLists.NameToSteelDistance) {
                group.push_back(texts[i]);
                names.Place(g, NameGroupCentre(group));
                left[i] = 0;
                break;
            }
        }
    }
    FLists.SampleTexts.Clear();
    for (std::size_t i = 0; i < texts.size(); ++i)
        if (left[i])
            FLists.SampleTexts.Add(texts[i]);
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
    std::vector<GPointF> outlineCentres, shapeCentres;
    for (const std::unique_ptr<TCaGroupPillarLine>& group : FLists.OutlineGroups)
        outlineCentres.push_back(OutlineCentre(*group));
    for (const std::unique_ptr<TCaGroupPillarShapeText>& group : FLists.ShapeTextGroups)
        shapeCentres.push_back(ShapeGroupCentre(*group));
    const kvld::TReachIndex outlines = kvld::TReachIndex::OfPoints(outlineCentres);
    const kvld::TReachIndex shapes = kvld::TReachIndex::OfPoints(shapeCentres);
    std::vector<GLineSeg> segments;
    for (const TCadEntityHandle& h : FLists.TextLayerLines) {
        const TCadEntity* line = Entity(h);
        // Lines that do not resolve, or have no two points, are passed over.
        segments.push_back(line && line->Points.size() >= 2 ? TextLayerSegment(*line)
                                                             : GLineSeg{{NAN, NAN}, {NAN, NAN}});
    }
    const kvld::TReachIndex lines = kvld::TReachIndex::OfSegments(segments);
    for (const std::unique_ptr<TCaGroupPillarText>& name : FLists.NameGroups) {
        const GPointF c = NameGroupCentre(*name);
        const TCaGroupPillarLine* outline = nullptr;
        double best = kOutlineReach;
        for (const int k : outlines.Within(c, kOutlineReach)) {
            const GPointF centre = outlineCentres[static_cast<std::size_t>(k)];
            if (centre.Y < c.Y)
                continue;
            const double d = Distance(centre, c);
            if (d < best) {
                best = d;
                outline = FLists.OutlineGroups[static_cast<std::size_t>(k)].get();
            }
        }
        const TCaGroupPillarShapeText* shapeTexts = nullptr;
        best = kShapeTextReach;
        for (const int k : shapes.Within(c, kShapeTextReach)) {
            const auto& group = FLists.ShapeTextGroups[static_cast<std::size_t>(k)];
            const double d = Distance(shapeCentres[static_cast<std::size_t>(k)], c);
            if (d < best) {
                best = d;
                shapeTexts = group.get();
            }
        }
        if (outline && shapeTexts)
            FLists.SampleInfos.push_back({outline, name.get(), shapeTexts, DetailAngle(*shapeTexts, lines)});
    }
}

GLineSeg TCaAbnormityPillarSampleDistinguish::TextLayerSegment(const TCadEntity& Line) const
{
    return Oriented({kvld::PlanPoint(Line.Points[0]), kvld::PlanPoint(Line.Points[1])});
}

double TCaAbnormityPillarSampleDistinguish::DetailAngle(const TCaGroupPillarShapeText& Group,
                                                        const kvld::TReachIndex& Lines) const
{
    // The angle of the first line of the text's layer near the insertion point.
    const auto lineAngle = [&](const TCadEntity& Text, double& Angle) {
        if (Text.Points.empty())
            return false;
        const GPointF at = kvld::PlanPoint(Text.Points[0]);
        for (const int k : Lines.Within(at, kDimensionLineReach)) {
            const TCadEntity* line = Entity(FLists.TextLayerLines[static_cast<std::size_t>(k)]);
            if (!line || line->Points.size() < 2)
                continue;
            const GLineSeg segment = TextLayerSegment(*line);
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
