#include "BusiModel/Steel/unCaBoardRelaCompBuilder.h"

#include "BusiModel/BluePrint/unCaBluePrintComponentIntf.h"
#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "BusiModel/Geometry/unCaMultiPolygon.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/Steel/unCaBoardSteelComponent.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <iterator>
#include <string>

namespace {

// Below this a cut-off piece has no length.
constexpr double kZeroPiece = 0.01;

bool Inside(const TArrayGPointF& Polygon, const GPointF& Point, double Tol)
{
    return PointInPolygon(Polygon.data(), static_cast<int>(Polygon.size()), Point, Tol) != 2;
}

// The edges of a closed point list: each vertex to the next, the last back to
// the first.
std::vector<GLineSeg> ClosedEdges(const TArrayGPointF& Points)
{
    std::vector<GLineSeg> edges;
    for (std::size_t i = 0; Points.size() >= 2 && i < Points.size(); ++i)
        edges.push_back({Points[i], Points[(i + 1) % Points.size()]});
    return edges;
}

// A support candidate: the beam itself or each of its spans, with its outline.
struct TSupport {
    TCaComponent* FComponent;
    TArrayGPointF FOutline;
};

std::vector<TSupport> SupportsOf(TCaComponent& Beam)
{
    std::vector<TSupport> supports;
    for (int i = 0; i < Beam.GetChildCount(); ++i)
        if (auto* span = dynamic_cast<TCaComponent*>(Beam.GetChild(i))) {
            TSupport support{span, {}};
            if (span->GetSectionOutline(support.FOutline))
                supports.push_back(std::move(support));
        }
    if (supports.empty()) {
        TSupport support{&Beam, {}};
        if (Beam.GetSectionOutline(support.FOutline))
            supports.push_back(std::move(support));
    }
    return supports;
}

// The centre line of a support's polygon, first to last point.
bool CentreLineOf(TCaComponent& Support, GLineSeg& Line)
{
    TCaMultiPolygon* polygon = Support.GetCompSectionPolygon(false);
    if (!polygon) {
        TCaMultiPolygonList* list = Support.GetCompSectionPolygons();
        polygon = list && list->GetCount() > 0 ? list->GetPolygon(0) : nullptr;
    }
    const unCaMultiPolygon::TPoint2D* start = polygon ? polygon->GetMidStart() : nullptr;
    const unCaMultiPolygon::TPoint2D* end = polygon ? polygon->GetMidEnd() : nullptr;
    if (!start || !end)
        return false;
    Line = {{start->X, start->Y}, {end->X, end->Y}};
    return true;
}

bool SamePoint(const GPointF& A, const GPointF& B) { return std::fabs(A.X - B.X) <= 0.1 && std::fabs(A.Y - B.Y) <= 0.1; }

bool SameSegment(const GLineSeg& A, const GLineSeg& B)
{
    return (SamePoint(A.P0, B.P0) && SamePoint(A.P1, B.P1)) || (SamePoint(A.P0, B.P1) && SamePoint(A.P1, B.P0));
}

double Variable(TCaComponent* Component, const char* Name)
{
    double value = 0;
    std::string units;
    return Component && Component->GetVariableValue(Name, value, units) ? value : 0;
}

// The slab thickness a support carries: "板厚", else the larger of "板厚1"
// and "板厚2".
double SupportThickness(TCaComponent* Support)
{
    if (const double thick = Variable(Support, "板厚"); thick > 0)
        return thick;
    return std::max(Variable(Support, "板厚1"), Variable(Support, "板厚2"));
}

// The width of the support's section; a beam drawn without a sized section
// answers its "梁宽", else its "宽".
double SupportWidth(TCaComponent* Support)
{
    if (const double section = Support->GetSectionWidth(); section > 0)
        return section;
    const double width = Variable(Support, "梁宽");
    return width > 0 ? width : Variable(Support, "宽");
}

// The components of the floor whose plan shapes meet one of Host's, of the
// kind Filter takes, added to List once each.
template <class TFilter>
void AddMeetingOnFloor(TCaComponent& Host, const std::string& FloorName, std::vector<TCaComponent*>& List,
                       TFilter Filter)
{
    std::vector<TCaDigitizerShape*> shapes;
    Host.GetDrawnShapes(shapes);
    for (TCaDigitizerShape* shape : shapes) {
        std::vector<TObject*> drawn;
        shape->CollectIntersectingComponents(drawn);
        for (TObject* item : drawn) {
            auto* blueprint = dynamic_cast<ICaBluePrintComponent*>(item);
            for (int i = 0; blueprint && i < blueprint->GetFloorComponentCount(); ++i) {
                TCaComponent* other = blueprint->GetFloorComponent(i);
                if (other && other->GetFloorName() == FloorName && Filter(*other)
                    && std::find(List.begin(), List.end(), other) == List.end())
                    List.push_back(other);
            }
        }
    }
}

bool IsBeamSupport(TCaComponent& Other) { return Other.GetCategory() == "梁" && Other.GetSubClass() != "圈梁"; }

// A bar laid over what is left of its slab or raft once the pillars and beams
// are deducted only meets them at their faces, which the sheet's touch test
// (by the beams' centre lines) does not link: the beams that the slab or raft
// under it meets are its neighbours too, of the kind Beam takes, and for the
// main bars of a slab (Pillars given) its pillars.
template <class TBeamFilter>
void AddSlabNeighbours(TCaBoardSteelComponent& Component, bool Raft, std::vector<TCaComponent*>& Beams,
                       TBeamFilter Beam, std::vector<TCaComponent*>* Pillars)
{
    std::vector<TCaComponent*> slabs;
    if (Raft)
        Component.CollectRaftsOnFloor(slabs);
    else
        Component.CollectSlabsOnFloor(slabs);
    const std::string floorName = Component.GetFloorName();
    for (TCaComponent* slab : slabs) {
        AddMeetingOnFloor(*slab, floorName, Beams, Beam);
        if (Pillars)
            AddMeetingOnFloor(*slab, floorName, *Pillars,
                              [](TCaComponent& Other) { return Other.GetCategory() == "柱"; });
    }
}

// A pillar that a main bar's outline meets, as a support of the bars that stop
// at its face: the record's axis crosses the bars through the pillar's middle
// and its width is the pillar's depth along them, as a beam's record is its
// centre line and its width.
struct TPillarSupport {
    GLineSeg Axis;
    double Width = 0;
    TCaComponent* Pillar = nullptr;
};

bool PillarSupportAcross(TCaComponent& Pillar, const TArrayGPointF& Outline, double BarAngle, TPillarSupport& Support)
{
    if (Outline.size() < 3)
        return false;
    const GPointF u{std::cos(BarAngle), std::sin(BarAngle)};
    const GPointF n{-u.Y, u.X};
    double sMin = 0, sMax = 0, tMin = 0, tMax = 0;
    for (std::size_t i = 0; i < Outline.size(); ++i) {
        const double s = Outline[i].X * u.X + Outline[i].Y * u.Y;
        const double t = Outline[i].X * n.X + Outline[i].Y * n.Y;
        sMin = i == 0 ? s : std::min(sMin, s);
        sMax = i == 0 ? s : std::max(sMax, s);
        tMin = i == 0 ? t : std::min(tMin, t);
        tMax = i == 0 ? t : std::max(tMax, t);
    }
    const double s = (sMin + sMax) / 2;
    const auto at = [&](double T) { return GPointF{s * u.X + T * n.X, s * u.Y + T * n.Y}; };
    Support = {{at(tMin), at(tMax)}, sMax - sMin, &Pillar};
    return Support.Width > 0;
}

std::vector<TPillarSupport> TouchingPillars(TCaBoardSteelComponent& Component,
                                            const std::vector<TCaComponent*>& Pillars,
                                            const std::vector<GLineSeg>& Segments)
{
    std::vector<TPillarSupport> supports;
    TArrayGPointF line;
    if (!Component.GetSteelPoints(line))
        return supports;
    const double angle = std::atan2(line[1].Y - line[0].Y, line[1].X - line[0].X);
    for (TCaComponent* pillar : Pillars) {
        TArrayGPointF outline;
        if (!pillar->GetSectionOutline(outline))
            continue;
        const bool touches = std::any_of(Segments.begin(), Segments.end(),
                                         [&](const GLineSeg& S) { return IsSegmentTouchPolygon(S, outline); });
        TPillarSupport support;
        if (touches && PillarSupportAcross(*pillar, outline, angle, support))
            supports.push_back(support);
    }
    return supports;
}

// Step by step along the outline: the entries of W for each segment.
void CollectEntries(const std::vector<GLineSeg>& Segments, const std::vector<TCaComponent*>& Neighbours, bool RaftMain,
                    std::vector<TCaSegmentWithComp>& W)
{
    for (const GLineSeg& s : Segments) {
        std::vector<TSupport> touching;
        for (TCaComponent* neighbour : Neighbours) {
            if (neighbour->GetCategory() != "梁" && neighbour->GetSubClass() != "基础梁")
                continue;
            std::vector<TSupport> supports = SupportsOf(*neighbour);
            const bool touches = std::any_of(supports.rbegin(), supports.rend(), [&s](const TSupport& support) {
                return IsSegmentTouchPolygon(s, support.FOutline);
            });
            if (touches)
                std::move(supports.begin(), supports.end(), std::back_inserter(touching));
        }
        if (RaftMain) {
            W.push_back({s, nullptr});
            for (const TSupport& support : touching) {
                // The pieces this polygon cuts off lie outside it: only the
                // entries made before it are cut.
                const std::size_t count = W.size();
                for (std::size_t i = 0; i < count; ++i)
                    if (!W[i].Component)
                        SplitSegmentByPolygon(support.FOutline, W, i, support.FComponent);
            }
        } else {
            for (const TSupport& support : touching) {
                GLineSeg m;
                if (!CentreLineOf(*support.FComponent, m))
                    continue;
                const bool known = std::any_of(W.begin(), W.end(), [&m](const TCaSegmentWithComp& entry) {
                    return SameSegment(entry.Segment, m);
                });
                if (!known)
                    W.push_back({m, support.FComponent});
            }
        }
    }
}

} // namespace

void SplitSegmentByPolygon(const TArrayGPointF& Polygon, std::vector<TCaSegmentWithComp>& W, std::size_t Entry,
                           TCaComponent* Support)
{
    const GPointF a = W[Entry].Segment.P0;
    const GPointF e = W[Entry].Segment.P1;
    if (Inside(Polygon, a, 1) && Inside(Polygon, e, 1)) {
        W[Entry].Component = Support;
        return;
    }
    const auto same = [](const GPointF& P, const GPointF& Q) { return GetPointDistance(P, Q) <= kZeroPiece; };
    // A crossing at a vertex is met on both its edges: it counts once.
    TArrayGPointF crossings;
    for (const GLineSeg& edge : ClosedEdges(Polygon)) {
        GPointF x;
        if (GetSegmentsIntersection(W[Entry].Segment, edge, x, 0.1)
            && std::none_of(crossings.begin(), crossings.end(), [&](const GPointF& Known) { return same(Known, x); }))
            crossings.push_back(x);
    }
    if (crossings.size() == 1) {
        const GPointF x = crossings[0];
        // Only an end touches the polygon, the rest lies outside: a piece cut
        // off an earlier segment at this support is no support of its own.
        if (same(x, a) || same(x, e))
            return;
        W[Entry].Component = Support;
        if (!Inside(Polygon, a, 1)) {
            W[Entry].Segment = {x, e};
            W.push_back({{a, x}, nullptr});
        } else {
            W[Entry].Segment = {a, x};
            W.push_back({{x, e}, nullptr});
        }
    } else if (crossings.size() == 2) {
        const GPointF x0 = crossings[0];
        const GPointF x1 = crossings[1];
        W[Entry] = {{x0, x1}, Support};
        const auto addPiece = [&W](GPointF From, GPointF To) {
            if (GetPointDistance(From, To) > kZeroPiece)
                W.push_back({{From, To}, nullptr});
        };
        if (GetPointDistance(a, x0) >= GetPointDistance(a, x1))
            addPiece(a, x1);
        else
            addPiece(a, x0);
        if (GetPointDistance(e, x0) >= GetPointDistance(e, x1))
            addPiece(x1, e);
        else
            addPiece(x0, e);
    }
}

bool BuildRelaCompInfo(TCaBoardSteelComponent& Component)
{
    const std::string kind = Component.GetSubClass();
    const bool useOutline = kind == "跨板受力筋" || kind == "板负筋" || kind == "筏板负筋";
    const bool raftKind = kind == "筏板负筋" || kind == "跨筏板主筋" || kind == "筏板主筋";
    const bool raftMain = kind == "筏板主筋" || kind == "跨筏板主筋";

    std::vector<TCaComponent*> neighbours;
    std::vector<TCaComponent*> pillars;
    const bool mainBars = kind == "板受力筋";
    if (raftKind) {
        Component.CollectBeamsOnFloor(neighbours);
        if (raftMain)
            AddSlabNeighbours(Component, true, neighbours, [](TCaComponent& Other) {
                return Other.GetSubClass() == "基础梁" || Other.GetCategory() == "梁";
            }, nullptr);
    } else {
        Component.CollectCrossingBeams(neighbours);
        if (mainBars)
            AddSlabNeighbours(Component, false, neighbours, IsBeamSupport, &pillars);
    }

    TArrayGPointF outline;
    if (useOutline)
        Component.GetSectionOutline(outline);
    else
        Component.GetDrawnOutline(outline);
    const std::vector<GLineSeg> segments = ClosedEdges(outline);

    std::vector<TCaSegmentWithComp> w;
    std::vector<TPillarSupport> pillarSupports;
    // An error while the segments are collected still leaves the component
    // with the records of the entries found so far.
    std::exception_ptr failure;
    try {
        CollectEntries(segments, neighbours, raftMain, w);
        pillarSupports = TouchingPillars(Component, pillars, segments);
    } catch (...) {
        failure = std::current_exception();
    }

    double thick = 0;
    double cover = 0;
    std::string units;
    if (!Component.GetHostBoardThick(thick, units))
        thick = 0;
    Component.GetHostCover(cover, units);
    const std::string anchor = Component.GetSteelParamExpr("钢筋锚固");
    const std::string leftBend = Component.GetSteelParamExpr("左弯折");
    const std::string rightBend = Component.GetSteelParamExpr("右弯折");

    std::vector<TBoardRelaCompRecord> records;
    const auto addRecord = [&](const GLineSeg& Line, double Width, double Thickness, TCaComponent* Support) {
        TBoardRelaCompRecord record;
        record.FLine = Line;
        record.FWidth = Width;
        record.FThickness = Thickness;
        record.FCover = cover;
        record.FAnchor = anchor;
        record.FLeftBend = leftBend;
        record.FRightBend = rightBend;
        if (Support)
            record.FComponentPath = Support->GetIDPath();
        records.push_back(std::move(record));
    };
    // The pillars first: where a bar's end reaches both, the beam, recorded
    // later, is its support. A pillar carries no slab of its own: the host
    // slab's thickness holds there.
    for (const TPillarSupport& support : pillarSupports)
        addRecord(support.Axis, support.Width, thick, support.Pillar);
    for (const TCaSegmentWithComp& entry : w)
        addRecord(entry.Segment, entry.Component ? SupportWidth(entry.Component) : 0,
                  entry.Component ? SupportThickness(entry.Component) : thick, entry.Component);
    Component.SetRelaCompInfo(std::move(records));
    if (failure)
        std::rethrow_exception(failure);
    return !segments.empty();
}

void TCaBoardSteelComponent::RefreshRelaCompInfo()
{
    if (GetCategory() == "板" || GetCategory() == "基础工程")
        BuildRelaCompInfo(*this);
}
