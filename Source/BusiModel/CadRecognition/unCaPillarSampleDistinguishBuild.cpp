// What the column-detail engine reads of every section outline: its leader,
// its hoops and their legs, its texts, and the pillar record built of them.
#include "BusiModel/CadRecognition/unCaPillarSampleDistinguish.h"

#include "BusiModel/Cad/kvldMTextPieces.h"
#include "BusiModel/CadRecognition/kvldRecognitionEntities.h"
#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "BusiModel/Steel/unCaBaseSteelAnalysis.h"
#include "BusiModel/Foundation/unCaUndoRedoObject.h"
#include "Platform/Core/kvldNumText.h"
#include "BusiModel/Cad/kvldCadBoxCentre.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numeric>
#include <numbers>

using kvld::cad::TCadBox;
using kvld::cad::TCadEntity;
using kvld::cad::TCadEntityHandle;
using kvld::cad::TCadEntityKind;

namespace {

constexpr double kTolerance = 1e-6;
constexpr const char* kPillarCategory = "柱";
constexpr const char* kConcretePillar = "砼柱";

using kvld::cad::BoxCentre;
double Distance(GPointF A, GPointF B) { return std::hypot(A.X - B.X, A.Y - B.Y); }
double Length(const GLineSeg& S) { return Distance(S.P0, S.P1); }

bool IsNotation(std::string_view Text, std::string_view Kind)
{
    return MatchSteelNotation(kvld::SteelAnalysisList(), kPillarCategory, kConcretePillar, Text, Kind);
}

bool SameAngle(double Degrees, double Target) { return std::abs(Degrees - Target) <= kTolerance; }

// The segments of a hoop: the closing one only for exactly four vertices.
std::vector<GLineSeg> HoopSegments(const TCadEntity& Hoop)
{
    std::vector<GLineSeg> segments;
    const std::size_t n = Hoop.Points.size();
    for (std::size_t i = 0; i + 1 < n; ++i)
        segments.push_back({kvld::PlanPoint(Hoop.Points[i]), kvld::PlanPoint(Hoop.Points[i + 1])});
    if (n == 4)
        segments.push_back({kvld::PlanPoint(Hoop.Points[3]), kvld::PlanPoint(Hoop.Points[0])});
    return segments;
}

int CountLegs(const GLineSeg& Probe, const std::vector<GLineSeg>& Segments)
{
    const double half = Length(Probe) / 2;
    return static_cast<int>(std::count_if(Segments.begin(), Segments.end(), [&](const GLineSeg& S) {
        GPointF at;
        return GetSegmentsCrossPoint(Probe, S, at) && std::abs(GetSegmentsAngle(Probe, S, kTolerance)) > TCaPillarSampleDistinguish::kLegAngle &&
               Length(S) > half;
    }));
}

std::string_view Before(std::string_view Text, std::size_t At) { return Text.substr(0, At); }

} // namespace

std::string TCaPillarSampleDistinguish::TextOf(const TCadEntityHandle& Handle) const
{
    const TCadEntity* e = Entity(Handle);
    return e ? kvld::cad::FirstTextLine(*e) : std::string();
}

bool TCaPillarSampleDistinguish::IsPlainText(const TCadEntityHandle& Handle) const
{
    const TCadEntity* e = Entity(Handle);
    return e && e->Kind == TCadEntityKind::Text && e->Record == kvld::cad::TCadRecord::Plain;
}

GLineSeg TCaPillarSampleDistinguish::LeaderSegment(const TCadEntity& Entity)
{
    if (Entity.Kind == TCadEntityKind::Line && Entity.Points.size() == 2)
        return {kvld::PlanPoint(Entity.Points[0]), kvld::PlanPoint(Entity.Points[1])};
    return {{Entity.Extents.Right, Entity.Extents.Top}, {Entity.Extents.Left, Entity.Extents.Bottom}};
}

std::vector<int> TCaPillarSampleDistinguish::NearItems(const kvld::TCadEntityList& List,
                                                       const kvld::TReachIndex TNear::*Index, const TCadBox& Box,
                                                  double Reach) const
{
    if (FNear)
        return ((*FNear).*Index).Within(Box, Reach);
    std::vector<int> all(List.Count());
    std::iota(all.begin(), all.end(), 0);
    return all;
}

void TCaPillarSampleDistinguish::Recognise()
{
    FResults->Clear();
    FOutlines.clear();
    BuildOutlines();
    // Entities that do not resolve are passed over by every step.
    const auto boxes = [this](const kvld::TCadEntityList& List, auto&& BoxOf) {
        std::vector<TCadBox> out;
        out.reserve(List.Count());
        for (const TCadEntityHandle& handle : List) {
            const TCadEntity* e = Entity(handle);
            out.push_back(e ? BoxOf(*e) : TCadBox{});
        }
        return kvld::TReachIndex::OfBoxes(std::move(out));
    };
    const auto pointsBox = [](const std::vector<GPointF>& Points) {
        TCadBox box;
        for (const GPointF& p : Points) {
            if (!std::isfinite(p.X) || !std::isfinite(p.Y))
                return TCadBox{NAN, NAN, NAN, NAN};
            box.Include(kvld::cad::TCadPoint{p.X, p.Y});
        }
        // No points: a polyline every box holds.
        return Points.empty() ? TCadBox{NAN, NAN, NAN, NAN} : box;
    };
    FNear = TNear{boxes(FLeaderCandidates, [&](const TCadEntity& E) {
                      const GLineSeg s = LeaderSegment(E);
                      return pointsBox({s.P0, s.P1});
                  }),
                  boxes(FBarLines, [&](const TCadEntity& E) {
                      std::vector<GPointF> points;
                      for (const kvld::cad::TCadPoint& p : E.Points)
                          points.push_back(kvld::PlanPoint(p));
                      return pointsBox(points);
                  }),
                  boxes(FLabels, [&](const TCadEntity& E) { return pointsBox({BoxCentre(E.Extents)}); })};
    const struct TForget {
        std::optional<TNear>& Near;
        ~TForget() { Near.reset(); }
    } forget{FNear};
    for (const auto& outline : FOutlines) {
        const TCadBox box = GetGroupBox(*outline);
        const std::optional<TCadEntityHandle> leader = FindLeader(*outline);
        const std::string legs = CountHoopLegs(box, CollectHoops(box));
        TOutlineTexts texts;
        CollectTexts(*outline, box, leader, texts);
        BuildPillar(box, texts, legs);
    }
}

std::optional<TCadEntityHandle> TCaPillarSampleDistinguish::FindLeader(const TOutline& Outline) const
{
    TArrayGPointF polygon;
    GetOutlinePoints(Outline, polygon);
    if (polygon.size() < 3)
        return std::nullopt;
    // A leader has an end inside the outline.
    TCadBox box;
    for (const GPointF& p : polygon)
        box.Include(kvld::cad::TCadPoint{p.X, p.Y});
    if (std::any_of(polygon.begin(), polygon.end(), [](const GPointF& P) { return !std::isfinite(P.X) || !std::isfinite(P.Y); }))
        box = {NAN, NAN, NAN, NAN};
    for (const int k : NearItems(FLeaderCandidates, &TNear::Leaders, box, kTolerance)) {
        const TCadEntityHandle& handle = FLeaderCandidates[static_cast<std::size_t>(k)];
        if (std::find(Outline.Entities.begin(), Outline.Entities.end(), handle) != Outline.Entities.end())
            continue;
        const TCadEntity* e = Entity(handle);
        if (!e)
            continue;
        const GLineSeg segment = LeaderSegment(*e);
        const int n = static_cast<int>(polygon.size());
        const bool outA = PointInPolygon(polygon.data(), n, segment.P0, kTolerance) == 2;
        const bool outB = PointInPolygon(polygon.data(), n, segment.P1, kTolerance) == 2;
        if (outA != outB && IsSegmentTouchPolygon(segment, polygon, kTolerance))
            return handle;
    }
    return std::nullopt;
}

std::vector<TCadEntityHandle> TCaPillarSampleDistinguish::CollectHoops(const TCadBox& Box) const
{
    std::vector<TCadEntityHandle> hoops;
    for (const int k : NearItems(FBarLines, &TNear::BarLines, Box, 0)) {
        const TCadEntityHandle& handle = FBarLines[static_cast<std::size_t>(k)];
        const TCadEntity* e = Entity(handle);
        if (!e || e->Kind != TCadEntityKind::Polyline || e->Record != kvld::cad::TCadRecord::LwPolyline)
            continue;
        const bool inside = std::all_of(e->Points.begin(), e->Points.end(), [&](const kvld::cad::TCadPoint& p) {
            return p.X > Box.Left && p.X < Box.Right && p.Y > Box.Bottom && p.Y < Box.Top;
        });
        if (inside)
            hoops.push_back(handle);
    }
    return hoops;
}

std::string TCaPillarSampleDistinguish::CountHoopLegs(const TCadBox& Box, const std::vector<TCadEntityHandle>& Hoops) const
{
    std::vector<GLineSeg> segments;
    for (const TCadEntityHandle& handle : Hoops)
        if (const TCadEntity* e = Entity(handle)) {
            const std::vector<GLineSeg> own = HoopSegments(*e);
            segments.insert(segments.end(), own.begin(), own.end());
        }
    const GPointF centre = BoxCentre(Box);
    const int alongB = CountLegs({{Box.Left, centre.Y}, {Box.Right, centre.Y}}, segments);
    const int alongH = CountLegs({{centre.X, Box.Bottom}, {centre.X, Box.Top}}, segments);
    if (alongB > 0 && alongH > 0)
        return std::to_string(alongB) + "*" + std::to_string(alongH);
    return "2*2";
}

bool TCaPillarSampleDistinguish::IsEdgeText(const TCadEntity& Text, const TCadBox& Box) const
{
    const double rotation = kvld::cad::ReducedDegrees(Text.Rotation);
    if (!SameAngle(rotation, 0) && !SameAngle(rotation, 90) && !SameAngle(rotation, 360))
        return false;
    const double radians = Text.Rotation * std::numbers::pi / 180;
    const GPointF at = kvld::PlanPoint(Text.Points.empty() ? kvld::cad::TCadPoint{} : Text.Points.front());
    const GLineSeg direction{at, {at.X + std::cos(radians), at.Y + std::sin(radians)}};
    const GLineSeg edges[] = {
        {{Box.Left, Box.Top}, {Box.Right, Box.Top}},
        {{Box.Left, Box.Bottom}, {Box.Left, Box.Top}},
        {{Box.Right, Box.Bottom}, {Box.Right, Box.Top}},
        {{Box.Left, Box.Bottom}, {Box.Right, Box.Bottom}},
    };
    const GPointF centre = BoxCentre(Text.Extents);
    for (const GLineSeg& edge : edges) {
        const GPointF middle{(edge.P0.X + edge.P1.X) / 2, (edge.P0.Y + edge.P1.Y) / 2};
        if (IsSegmentsParallel(direction, edge, kTolerance) && Distance(centre, middle) < kEdgeTextReach)
            return true;
    }
    return false;
}

void TCaPillarSampleDistinguish::CollectTexts(const TOutline&, const TCadBox& Box,
                                              const std::optional<TCadEntityHandle>& Leader, TOutlineTexts& Texts) const
{
    Texts.Labels.clear();
    Texts.Edges.clear();
    const TCadEntity* leader = Leader ? Entity(*Leader) : nullptr;
    if (!leader)
        return;
    const GPointF leaderEnd{leader->Extents.Right, leader->Extents.Top};
    // An edge text's centre lies near the middle of an edge, a label's near the leader's end.
    const std::vector<int> nearBox = NearItems(FLabels, &TNear::Labels, Box, kEdgeTextReach);
    const std::vector<int> nearEnd = NearItems(FLabels, &TNear::Labels, {leaderEnd.X, leaderEnd.Y, leaderEnd.X, leaderEnd.Y},
                                          FLabelDistance);
    std::vector<int> near;
    std::set_union(nearBox.begin(), nearBox.end(), nearEnd.begin(), nearEnd.end(), std::back_inserter(near));
    for (auto it = near.rbegin(); it != near.rend(); ++it) {
        const auto i = static_cast<std::size_t>(*it);
        if (!IsPlainText(FLabels[i]))
            continue;
        const TCadEntity& text = *Entity(FLabels[i]);
        if (IsEdgeText(text, Box))
            Texts.Edges.push_back(FLabels[i]);
        else if (Distance(BoxCentre(text.Extents), leaderEnd) < FLabelDistance)
            Texts.Labels.push_back(FLabels[i]);
    }
    const auto holdsName = [this](const TCadEntityHandle& H) { return TextOf(H).find("KZ") != std::string::npos; };
    if (Texts.Labels.empty() || std::any_of(Texts.Labels.begin(), Texts.Labels.end(), holdsName))
        return;
    const GPointF centre = BoxCentre(Box);
    const std::vector<int> nearCentre = NearItems(FLabels, &TNear::Labels, {centre.X, centre.Y, centre.X, centre.Y}, FCentreDistance);
    for (auto it = nearCentre.rbegin(); it != nearCentre.rend(); ++it) {
        const auto i = static_cast<std::size_t>(*it);
        if (IsPlainText(FLabels[i]) && holdsName(FLabels[i]) &&
            Distance(BoxCentre(Entity(FLabels[i])->Extents), BoxCentre(Box)) < FCentreDistance) {
            Texts.Labels.push_back(FLabels[i]);
            return;
        }
    }
}

std::string TCaPillarSampleDistinguish::CutAtBracket(std::string_view Text)
{
    if (const std::size_t open = Text.find('('); open != std::string_view::npos && open > 0)
        return std::string(Text.substr(0, open));
    if (const std::size_t close = Text.find(')'); close != std::string_view::npos && close > 0)
        return std::string(Text.substr(close + 1));
    return std::string(Text);
}

std::string TCaPillarSampleDistinguish::FilterBarText(std::string_view Text)
{
    // The two-letter grades stay whole: taken one letter at a time, 4BF25
    // would read as another grade, 4B25.
    std::string kept;
    for (std::size_t i = 0; i < Text.size(); ++i) {
        const char c = Text[i];
        if ((c >= '0' && c <= '9') || c == '+' || (c >= 'A' && c <= 'E'))
            kept += c;
        if ((c == 'B' || c == 'C' || c == 'E') && i + 1 < Text.size() && Text[i + 1] == 'F')
            kept += Text[++i];
    }
    return kept;
}

bool TCaPillarSampleDistinguish::ReadSize(const TCadBox& Box, std::vector<TCadEntityHandle>& Labels,
                                          TCaPrimaryPillarSteelInfo& Pillar) const
{
    for (auto it = Labels.begin(); it != Labels.end(); ++it) {
        const std::string text = TextOf(*it);
        std::size_t at = text.find('x');
        if (at == std::string::npos)
            at = text.find('X');
        if (at == std::string::npos)
            at = text.find('*');
        if (at == std::string::npos)
            continue;
        Pillar.SetPillarBLength(Before(text, at));
        Pillar.SetPillarHLength(std::string_view(text).substr(at + 1));
        Labels.erase(it);
        return true;
    }
    // Without a size text the figures beside the outline give it.
    const double reach = FCentreDistance / 2.0;
    const GPointF top{(Box.Left + Box.Right) / 2, Box.Top};
    const GPointF bottom{(Box.Left + Box.Right) / 2, Box.Bottom};
    const GPointF left{Box.Left, (Box.Bottom + Box.Top) / 2};
    const GPointF right{Box.Right, (Box.Bottom + Box.Top) / 2};
    for (const TCadEntityHandle& handle : FLabels) {
        const TCadEntity* e = Entity(handle);
        double number = 0;
        // A figure is a number: a name or a notation near an edge is no size.
        if (!e || !kvld::TryStrToFloat(e->Text, number))
            continue;
        const GPointF centre = BoxCentre(e->Extents);
        if (Distance(centre, top) < reach)
            Pillar.SetPillarBLength(e->Text);
        else if (Distance(centre, left) < reach || Distance(centre, right) < reach)
            Pillar.SetPillarHLength(e->Text);
        else if (Distance(centre, bottom) < reach)
            Pillar.SetPillarBLength(e->Text);
    }
    return !Pillar.GetPillarBLength().empty() && !Pillar.GetPillarHLength().empty();
}

void TCaPillarSampleDistinguish::ReadBars(TOutlineTexts& Texts, TCaPrimaryPillarSteelInfo& Pillar) const
{
    for (auto it = Texts.Labels.begin(); it != Texts.Labels.end(); ++it) {
        const std::string bars = FilterBarText(CutAtBracket(TextOf(*it)));
        if (bars.empty() || !IsNotation(bars, "角筋"))
            continue;
        std::size_t grade = bars.find('C');
        if (grade == std::string::npos)
            grade = bars.find('B');
        if (grade == std::string::npos)
            grade = bars.find('A');
        std::int32_t count = 0;
        if (kvld::TryStrToInt(Before(bars, grade), count) && count > 4)
            Pillar.SetAllLongSteelInfo(bars);
        else
            Pillar.SetFilletSteelInfo(bars);
        Texts.Labels.erase(it);
        break;
    }
    for (auto it = Texts.Labels.begin(); it != Texts.Labels.end(); ++it)
        if (IsNotation(TextOf(*it), "箍筋")) {
            Pillar.SetStirrupInfo(TextOf(*it));
            Texts.Labels.erase(it);
            break;
        }
    if (!Pillar.GetAllLongSteelInfo().empty())
        return;
    const auto takeSide = [&](double Rotation, std::string_view Kind, void (TCaPrimaryPillarSteelInfo::*Set)(std::string_view)) {
        for (auto it = Texts.Edges.begin(); it != Texts.Edges.end(); ++it) {
            const TCadEntity& e = *Entity(*it);
            if (SameAngle(kvld::cad::ReducedDegrees(e.Rotation), Rotation) && IsNotation(e.Text, Kind)) {
                (Pillar.*Set)(e.Text);
                Texts.Edges.erase(it);
                return;
            }
        }
    };
    takeSide(0, "B边一侧中部筋", &TCaPrimaryPillarSteelInfo::SetBSideSteelInfo);
    takeSide(90, "H边一侧中部筋", &TCaPrimaryPillarSteelInfo::SetHSideSteelInfo);
}

void TCaPillarSampleDistinguish::BuildPillar(const TCadBox& Box, TOutlineTexts& Texts, const std::string& Legs)
{
    const auto name = std::find_if(Texts.Labels.begin(), Texts.Labels.end(),
                                   [this](const TCadEntityHandle& H) { return TextOf(H).find("KZ") != std::string::npos; });
    if (name == Texts.Labels.end())
        return;
    auto pillar = kvld::MakeObject<TCaPrimaryPillarSteelInfo>();
    pillar->SetPillarName(TextOf(*name));
    Texts.Labels.erase(name);
    if (!ReadSize(Box, Texts.Labels, *pillar))
        return;
    ReadBars(Texts, *pillar);
    pillar->SetSteelLimps(Legs);
    pillar->SetOwner(FResults.get());
    FResults->Add(pillar.release());
}
