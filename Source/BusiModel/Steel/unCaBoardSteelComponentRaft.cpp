// What raft main bars run into at their ends and where the supports under a
// bar line lie: pile caps, footings, strip footings, foundation beams, walls
// and neighbouring rafts, steered by the parallel-beam setting and the node
// rule for foundations.
#include "BusiModel/BluePrint/unCaBluePrintComponentIntf.h"
#include "BusiModel/Foundation/unCaScriptIntf.h"
#include "BusiModel/Geometry/kvldPolygonSubtract.h"
#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "BusiModel/Geometry/unCaMultiPolygon.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/LineArea/unCaShapeLineArea.h"
#include "BusiModel/ParamShapes/unCaBaseParameterizeShape.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/Steel/kvldSteelState.h"
#include "BusiModel/Steel/unCaBoardCompSteel.h"
#include "BusiModel/Steel/unCaBoardSteelComponent.h"
#include "BusiModel/Steel/unCaNodeSettingList.h"
#include "BusiModel/Steel/unCaSteelCalcSettingQueryIntf.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace {

constexpr std::string_view kParallelSetting = "筏基与基础梁平行重叠部位布置筏基底筋/板带受力钢筋";
constexpr std::string_view kFoundationNode = "筏形基础钢筋遇承台/独基/承台梁/基础联系梁/条基构造";

std::string ParallelSetting()
{
    const ICaSteelCalcSettingQuery* settings = kvld::SteelState().FCalcSettings;
    return settings ? settings->GetValueByCode(kParallelSetting) : std::string();
}

std::string FoundationNode()
{
    const TCaNodeSettingList* nodes = GetCurNodeSettingList();
    const TCaNodeSettingParam* row = nodes ? nodes->FindByNode(kFoundationNode) : nullptr;
    return row ? row->Get<TNodeField::DispName>() : std::string();
}

bool OneOf(const std::string& Text, std::initializer_list<std::string_view> Words)
{
    return std::find(Words.begin(), Words.end(), Text) != Words.end();
}

double Number(TCaComponent& Component, std::string_view Name)
{
    double value = 0;
    std::string units;
    return Component.GetVariableValue(Name, value, units) ? value : 0;
}

// A neighbour's "长" or "宽" is its section's (a library foundation beam
// answers neither itself, so its width read 0); a component without a
// section that answers the name gives its own parameter.
double SectionSize(TCaComponent& Component, std::string_view Name)
{
    auto* section = dynamic_cast<ICaScript*>(Component.GetParameterizeShape());
    double value = 0;
    std::string units;
    if (section && section->GetVarValue(Name, value, units))
        return value;
    return Number(Component, Name);
}

std::string BeamKindOf(TCaComponent& Component)
{
    const std::string kind = Component.GetParamText("类别");
    return kind.empty() ? "基础主梁" : kind;
}

bool Outline(TCaComponent& Component, TArrayGPointF& Points)
{
    return Component.GetSectionOutline(Points) && Points.size() >= 3;
}

// The convex test of the end rule, within 0.1.
bool Contains(TCaComponent& Component, const GPointF& Point)
{
    TArrayGPointF outline;
    return Outline(Component, outline)
           && PointInConvexPolygon(outline.data(), static_cast<int>(outline.size()), Point, 0.1);
}

bool Inside(const TArrayGPointF& Polygon, const GPointF& Point, double Tol)
{
    return PointInPolygon(Polygon.data(), static_cast<int>(Polygon.size()), Point, Tol) != 2;
}

// A raft's outline may have notches and re-entrant corners, where the convex
// test would take the air beyond a notch for the raft itself: the full point
// test, within 0.1.
bool RaftHolds(TCaComponent& Raft, const GPointF& Point)
{
    TArrayGPointF outline;
    return Outline(Raft, outline) && Inside(outline, Point, 0.1);
}

// The first two points of the component's drawn shape.
bool AxisLine(TCaComponent& Component, GLineSeg& Line)
{
    TCaDigitizerShape* shape = Component.GetDrawnShape();
    TCaPointList* points = shape ? shape->GetPointList() : nullptr;
    if (!points || points->GetCount() < 2)
        return false;
    TArrayGPointF ends(2);
    int pos = 0;
    points->AppendPointToArray(ends, 0, pos);
    points->AppendPointToArray(ends, 1, pos);
    Line = {ends[0], ends[1]};
    return true;
}

// A foundation beam's width as drawn: the line width of its line-area
// graphic; a beam drawn otherwise answers its section's "宽".
double DrawnWidth(TCaComponent& Beam)
{
    TCaDigitizerShape* shape = Beam.GetDrawnShape();
    auto* line = shape ? dynamic_cast<TCaShapeLineArea*>(shape->GetShapeGraphic()) : nullptr;
    return line ? line->GetLineWidth() : SectionSize(Beam, "宽");
}

bool Parallel(const GLineSeg& A, const GLineSeg& B)
{
    const double difference = std::fabs(GetSegmentAngle(A) - GetSegmentAngle(B));
    return difference <= 0.0001 || std::fabs(difference - 180) <= 0.0001 || std::fabs(difference - 360) <= 0.0001;
}

// A drawn shape's line from its first to its last point.
bool EndToEnd(TCaDigitizerShape* Shape, GLineSeg& Line)
{
    TCaPointList* points = Shape ? Shape->GetPointList() : nullptr;
    if (!points || points->GetCount() < 2)
        return false;
    TArrayGPointF ends(static_cast<std::size_t>(points->GetExpandedCount()));
    int pos = 0;
    for (int i = 0; i < points->GetCount(); ++i)
        points->AppendPointToArray(ends, i, pos);
    if (pos < 2)
        return false;
    Line = {ends.front(), ends[static_cast<std::size_t>(pos - 1)]};
    return true;
}

} // namespace

void TCaBoardSteelComponent::AnalyseRaftBarEnd(TCaBaseCompSteel* Steel, const GPointF& Point, std::string& Kind,
                                               bool& Hit, double& Width, bool AlongX, std::string_view BarKind)
{
    Kind = "无";
    Hit = false;
    Width = 0;
    bool nodeBeam = false;
    std::vector<TCaComponent*> n;
    CollectFoundationsOnFloor(n);
    const std::string code = Steel ? Steel->GetCode() : std::string();

    // Foundations the point lies in.
    bool found = false;
    for (TCaComponent* other : n) {
        const std::string subClass = other->GetSubClass();
        const bool beamNode = BeamKindOf(*other) == "承台梁";
        if (!OneOf(subClass, {"桩承台", "独立基础", "砼条基", "砖石条基"}) && !beamNode)
            continue;
        if (!Contains(*other, Point))
            continue;
        if (beamNode) {
            Kind = "基础梁节点";
            nodeBeam = true;
            Width = SectionSize(*other, "宽");
        } else {
            Kind = "桩承台、独立基础";
            const bool strip = subClass == "砼条基" || subClass == "砖石条基";
            Width = SectionSize(*other, AlongX && !strip ? "长" : "宽");
        }
        found = true;
        break;
    }
    if (found) {
        if (FoundationNode() == "节点1") {
            Kind = "桩承台、独立基础";
            return;
        }
        const double anchor = Steel ? kvld::BarAnchorLengthE(*Steel) : 0;
        if (Width > 2 * anchor) {
            Kind = "桩承台、独立基础";
            return;
        }
        Hit = true;
        if (Kind == "基础梁节点") {
            if (code == "面筋" && nodeBeam) {
                Kind = "基础梁";
                Hit = false;
                return;
            }
            Kind = "无";
            if (code == "中间层筋" && nodeBeam)
                Hit = false;
        } else {
            Kind = "无";
            if (code == "中间层筋")
                Hit = false;
        }
    }

    const auto first = [&](std::initializer_list<std::string_view> SubClasses) -> TCaComponent* {
        for (TCaComponent* other : n)
            if (OneOf(other->GetSubClass(), SubClasses) && Contains(*other, Point))
                return other;
        return nullptr;
    };
    if (BarKind == "面筋") {
        if (TCaComponent* beam = first({"基础梁"})) {
            Kind = "基础梁";
            Width = SectionSize(*beam, "宽");
            return;
        }
    } else {
        if (std::ranges::any_of(n, [&](TCaComponent* Other) {
                return Other->GetSubClass() == "筏板" && RaftHolds(*Other, Point);
            })) {
            Kind = "筏板";
            return;
        }
        for (TCaComponent* other : n)
            if (other->GetSubClass() == "基础梁" && OneOf(BeamKindOf(*other), {"基础主梁", "基础次梁"})
                && Contains(*other, Point)) {
                Kind = BarKind == "中间层筋" ? "无" : "基础梁";
                Width = SectionSize(*other, "宽");
                return;
            }
        if (BarKind == "中间层筋") {
            if (TCaComponent* wall = first({"砼墙", "砖墙"})) {
                Kind = "无";
                if (!nodeBeam)
                    Width = Number(*wall, "墙体厚度");
                return;
            }
        } else if (BarKind == "底筋") {
            if (TCaComponent* beam = first({"基础梁"})) {
                Kind = "基础梁";
                Width = SectionSize(*beam, "宽");
                if (nodeBeam)
                    Hit = false;
                return;
            }
        }
    }
    if (TCaComponent* wall = first({"砼墙", "砖墙"})) {
        Kind = "墙";
        Width = Number(*wall, "墙体厚度");
        return;
    }
    for (TCaComponent* other : n) {
        if (other->GetSubClass() != "筏板")
            continue;
        TCaMultiPolygonList rest;
        if (GetRaftOutlineLessNeighbours(*other, rest) && rest.ContainsPoint(0.1, Point.X, Point.Y)) {
            Kind = "筏板";
            return;
        }
    }
}

bool TCaBoardSteelComponent::FindRaftStep(const GPointF& Own, const GPointF& Beyond, kvld::TRaftStep& Step)
{
    Step = {};
    std::vector<TCaComponent*> n;
    CollectFoundationsOnFloor(n);
    TCaComponent* own = nullptr;
    TCaComponent* next = nullptr;
    for (TCaComponent* other : n)
        if (other->GetSubClass() == "筏板" && RaftHolds(*other, Own))
            own = own ? own : other;
    for (TCaComponent* other : n)
        if (other != own && other->GetSubClass() == "筏板" && RaftHolds(*other, Beyond) && !RaftHolds(*other, Own))
            next = next ? next : other;
    if (!own || !next)
        return false;
    Step.TopDrop = own->GetParamValue("顶标高") - next->GetParamValue("顶标高");
    Step.BottomDrop = own->GetParamValue("底标高") - next->GetParamValue("底标高");
    return true;
}

double TCaBoardSteelComponent::FoundationBeamWidthAt(const GPointF& Point)
{
    std::vector<TCaComponent*> n;
    CollectFoundationsOnFloor(n);
    for (TCaComponent* other : n)
        if (other->GetSubClass() == "基础梁" && Contains(*other, Point))
            return SectionSize(*other, "宽");
    return 0;
}

bool TCaBoardSteelComponent::GetRaftOutlineLessNeighbours(TCaComponent& Raft, TCaMultiPolygonList& Polygons)
{
    Polygons.Clear();
    TCaMultiPolygonList* own = Raft.GetFloorPolygons();
    if (!own)
        return false;
    Polygons.AddCopies(own);
    std::vector<TCaComponent*> neighbours;
    Raft.CollectFoundationsOnFloor(neighbours);
    TCaMultiPolygonList cutters;
    for (TCaComponent* other : neighbours) {
        if (other == &Raft || other->GetSubClass() == "筏板")
            continue;
        TCaMultiPolygonList* list = other->GetFloorPolygons();
        if (list && list->GetCount() > 0)
            cutters.AddCopy(list->GetPolygon(0));
    }
    kvld::SubtractPolygons(Polygons, cutters);
    return Polygons.GetCount() > 0;
}

double TCaBoardSteelComponent::GetChordLength(const TArrayGPointF& Outline, const GPointF& Start, const GPointF& End)
{
    std::vector<GPointF> crossings;
    for (std::size_t i = 0; Outline.size() >= 2 && i < Outline.size(); ++i) {
        GPointF x;
        if (GetSegmentLineIntersection({Outline[i], Outline[(i + 1) % Outline.size()]}, {Start, End}, x, 1e-4))
            crossings.push_back(x);
    }
    if (crossings.size() < 2)
        return 0;
    std::stable_sort(crossings.begin(), crossings.end(), [](const GPointF& A, const GPointF& B) {
        return std::fabs(A.X - B.X) > 1e-4 ? A.X < B.X : A.Y < B.Y - 1e-4;
    });
    return GetPointDistance(crossings.front(), crossings.back());
}

bool TCaBoardSteelComponent::PrepareSupports(const GPointF& Start, const GPointF& End)
{
    FSupportsFound = AnalyseSupports(Start, End);
    return true;
}

bool TCaBoardSteelComponent::FindParallelFoundationBeam(std::vector<TCaComponent*>& List, const GPointF& Start,
                                                        const GPointF& End)
{
    if (ParallelSetting() == "是") {
        FStartSupported = false;
        FEndSupported = false;
        return false;
    }
    bool parallelFound = false;
    for (std::size_t i = List.size(); i-- > 0;) {
        TCaComponent& beam = *List[i];
        if (beam.GetSubClass() != "基础梁")
            continue;
        GLineSeg axis;
        TArrayGPointF outline;
        if (!AxisLine(beam, axis) || !Outline(beam, outline))
            continue;
        const double width = DrawnWidth(beam);
        if (Parallel({Start, End}, axis) && GetPointLineDistance(Start, axis) <= width / 2 + 0.0001) {
            FOnOutline = true;
            FParallelBeam = true;
            const bool startIn = Inside(outline, Start, 0.0001);
            const bool endIn = Inside(outline, End, 0.0001);
            if (startIn) {
                FStartSupported = true;
                FEndSupported = false;
            } else if (endIn) {
                FStartSupported = false;
                FEndSupported = true;
            } else if (BeamKindOf(beam) == "承台梁") {
                if (GetPointDistance(End, axis.P1) > GetPointDistance(Start, axis.P1))
                    FStartSupported = true;
                else
                    FEndSupported = true;
            }
            List.erase(List.begin() + static_cast<std::ptrdiff_t>(i));
            parallelFound = true;
        } else if (Inside(outline, Start, 0.0001) || Inside(outline, End, 0.0001)) {
            FCrossSupport = true;
        }
        if (parallelFound && FCrossSupport)
            break;
    }
    return parallelFound;
}

bool TCaBoardSteelComponent::FindEndSupports(const std::vector<TCaComponent*>& List, const GPointF& Start,
                                             const GPointF& End)
{
    bool taken = false;
    for (TCaComponent* other : List) {
        const std::string subClass = other->GetSubClass();
        if (subClass == "基础梁" && BeamKindOf(*other) != "承台梁")
            continue;
        TArrayGPointF outline;
        if (!Outline(*other, outline))
            continue;
        const bool startIn = Inside(outline, Start, 1);
        if (!startIn && !Inside(outline, End, 1))
            continue;
        GLineSeg axis;
        const bool alongAxis = AxisLine(*other, axis) && Parallel({Start, End}, axis);
        if ((subClass != "基础梁" && subClass != "砼条基") || !alongAxis)
            FCrossSupport = true;
        const double chord = GetChordLength(outline, Start, End);
        if (startIn) {
            FStartSupported = true;
            FStartSupportWidth = chord;
        } else {
            FEndSupported = true;
            FEndSupportWidth = chord;
        }
        taken = true;
    }
    return taken;
}

bool TCaBoardSteelComponent::AnalyseSupports(const GPointF& Start, const GPointF& End)
{
    std::vector<TCaComponent*> list;
    CollectSheetCompsBySubClass(list, {"桩承台", "独立基础", "砼条基", "基础梁"});
    FStartSupportWidth = 0;
    FEndSupportWidth = 0;
    FStartSupported = false;
    FEndSupported = false;
    FCrossSupport = false;
    FParallelBeam = false;
    FOnOutline = false;
    if (list.empty())
        return false;
    bool result = FindParallelFoundationBeam(list, Start, End);
    if (!result)
        result = FindEndSupports(list, Start, End);
    if (FStartSupported && FEndSupported) {
        FOnOutline = false;
    } else {
        TArrayGPointF own;
        const GPointF middle{(Start.X + End.X) / 2, (Start.Y + End.Y) / 2};
        const auto outside = [&own](const GPointF& P) {
            return PointInPolygon(own.data(), static_cast<int>(own.size()), P, 0.0001) != 0;
        };
        FOnOutline = GetSectionOutline(own) && outside(Start) && outside(End) && outside(middle);
    }
    return result;
}

bool TCaBoardSteelComponent::GetBarPieces(const GPointF& Start, const GPointF& End, TArrayGPointF& Points)
{
    Points.clear();
    std::vector<TCaComponent*> list;
    CollectSheetCompsBySubClass(list, {"桩承台", "独立基础", "砼条基", "基础梁"});
    // The outlines a piece may lie in wholly, set aside before any is taken.
    std::vector<TArrayGPointF> holders;
    for (TCaComponent* other : list)
        if (TArrayGPointF outline; Outline(*other, outline))
            holders.push_back(std::move(outline));

    std::vector<GLineSeg> edges;
    const auto addEdges = [&edges](const TArrayGPointF& Loop) {
        for (std::size_t i = 0; i < Loop.size(); ++i)
            edges.push_back({Loop[i], Loop[(i + 1) % Loop.size()]});
    };
    const bool overlapOff = ParallelSetting() == "否";
    std::size_t parallelEdges = 0;
    if (overlapOff)
        for (std::size_t i = list.size(); i-- > 0;) {
            TCaComponent& beam = *list[i];
            GLineSeg axis;
            TArrayGPointF outline;
            if (beam.GetSubClass() != "基础梁" || !AxisLine(beam, axis) || !Outline(beam, outline))
                continue;
            if (Parallel({Start, End}, axis) && GetPointLineDistance(Start, axis) <= SectionSize(beam, "宽") / 2 + 0.0001) {
                addEdges(outline);
                parallelEdges += outline.size();
                list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
            }
        }
    const bool node2 = FoundationNode() == "节点2";
    for (TCaComponent* other : list) {
        const std::string subClass = other->GetSubClass();
        if (subClass == "基础梁" && BeamKindOf(*other) != "承台梁")
            continue;
        GLineSeg axis;
        const bool lineArea = subClass == "基础梁" || subClass == "砼条基";
        if (lineArea && AxisLine(*other, axis) && Parallel({Start, End}, axis))
            continue;
        TArrayGPointF outline;
        if (!Outline(*other, outline))
            continue;
        if (node2 && GetChordLength(outline, Start, End) <= 2 * FBarAnchorE + 0.0001)
            continue;
        addEdges(outline);
    }
    if (!edges.empty()) {
        const auto same = [](const GPointF& A, const GPointF& B) {
            return std::fabs(A.X - B.X) <= 1e-4 && std::fabs(A.Y - B.Y) <= 1e-4;
        };
        TArrayGPointF crossings;
        for (const GLineSeg& edge : edges) {
            GPointF x;
            if (GetSegmentsIntersection({Start, End}, edge, x, 0.0001) && !same(x, Start) && !same(x, End))
                crossings.push_back(x);
        }
        if (!crossings.empty()) {
            std::stable_sort(crossings.begin(), crossings.end(), [](const GPointF& A, const GPointF& B) {
                return std::fabs(A.X - B.X) > 1e-4 ? A.X < B.X : A.Y < B.Y - 1e-4;
            });
            Points.push_back(Start);
            for (const GPointF& x : crossings) {
                Points.push_back(x);
                Points.push_back(x);
            }
            Points.push_back(End);
        }
    }
    // Pieces lying wholly in a foundation carry no bar.
    const bool produced = !Points.empty();
    TArrayGPointF kept;
    for (std::size_t i = 0; i + 1 < Points.size(); i += 2) {
        const GPointF a = Points[i];
        const GPointF b = Points[i + 1];
        const bool held = std::any_of(holders.begin(), holders.end(), [&](const TArrayGPointF& holder) {
            return Inside(holder, a, 0.0001) && Inside(holder, b, 0.0001);
        });
        if (!held) {
            kept.push_back(a);
            kept.push_back(b);
        }
    }
    Points = std::move(kept);
    return produced || (overlapOff && parallelEdges > 3);
}

bool TCaBoardSteelComponent::CollectSheetCompsBySubClass(std::vector<TCaComponent*>& List,
                                                         const std::vector<std::string>& SubClasses)
{
    // Slabs and beams too: negative bars group their distribution bars by
    // the slabs under them and keep them off the beams.
    std::vector<TCaComponent*> found;
    CollectFoundationsOnFloor(found);
    CollectSlabsAndBeamsOnFloor(found);
    const std::size_t before = List.size();
    for (TCaComponent* other : found)
        if (std::find(SubClasses.begin(), SubClasses.end(), other->GetSubClass()) != SubClasses.end()
            && std::find(List.begin(), List.end(), other) == List.end())
            List.push_back(other);
    return List.size() > before;
}

void TCaBoardSteelComponent::CollectCrossingTopSteels(std::vector<TCaComponent*>& List)
{
    const std::string subClass = GetSubClass();
    if (subClass != "板负筋" && subClass != "跨板受力筋")
        return;
    const std::string floorName = GetFloorName();
    const std::string category = GetCategory();
    const auto takes = [&](TCaBoardSteelComponent& Other, const GLineSeg& Own) {
        const std::string otherClass = Other.GetSubClass();
        GLineSeg line;
        return &Other != this && Other.GetFloorName() == floorName && Other.GetCategory() == category
            && (otherClass == "板负筋" || otherClass == "跨板受力筋" || (otherClass == "板受力筋" && Other.IsTopBar()))
            && EndToEnd(Other.GetDrawnShape(), line) && !Parallel(line, Own);
    };
    std::vector<TCaDigitizerShape*> drawn;
    GetDrawnShapes(drawn);
    for (TCaDigitizerShape* shape : drawn) {
        GLineSeg own;
        if (!EndToEnd(shape, own))
            continue;
        std::vector<TObject*> crossing;
        shape->CollectIntersectingComponents(crossing);
        TCaComponent* found = nullptr;
        for (TObject* item : crossing) {
            auto* placed = dynamic_cast<ICaBluePrintComponent*>(item);
            for (int i = 0; !found && placed && i < placed->GetFloorComponentCount(); ++i)
                if (auto* other = dynamic_cast<TCaBoardSteelComponent*>(placed->GetFloorComponent(i));
                    other && takes(*other, own))
                    found = other;
            if (found)
                break;
        }
        if (found)
            List.push_back(found);
    }
}
