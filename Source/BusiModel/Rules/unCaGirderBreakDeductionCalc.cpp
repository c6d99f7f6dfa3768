#include "BusiModel/Rules/unCaGirderBreakDeductionCalc.h"

#include "BusiModel/Geometry/kvldLineCutPolygon.h"
#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "BusiModel/Geometry/unCaMultiPolygon.h"
#include "BusiModel/Rules/UnCaElevationCalc.h"
#include "BusiModel/Rules/kvldBreakModelIntf.h"
#include "BusiModel/Rules/kvldDeductionModelIntf.h"
#include "BusiModel/Shapes/kvldGirderShapeIntf.h"
#include "BusiModel/Rules/kvldMediatorModelIntf.h"
#include "BusiModel/Rules/kvldRuleLineModelIntf.h"
#include "BusiModel/Rules/unCaDeductionCalcFactory.h"
#include "Platform/Core/kvldAsciiCase.h"

#include <cmath>
#include <string>
#include <string_view>

KVLD_DEFINE_CLASS(TCaGirderBreakDeductionCalc, TCaBreakDeductionCalc, &kvld::NewOnHeap<TCaGirderBreakDeductionCalc>, {})

namespace {

constexpr std::string_view kLineWidth = "线宽";

bool IsOneOf(std::string_view Text, std::initializer_list<std::string_view> Texts)
{
    for (std::string_view text : Texts)
        if (Text == text)
            return true;
    return false;
}

GPointF MidPoint(const GPointF& A, const GPointF& B)
{
    return {(A.X + B.X) / 2, (A.Y + B.Y) / 2};
}

// Points on the boundary count as inside.
bool IsOutside(const TArrayGPointF& Outline, const GPointF& P)
{
    return PointInPolygon(Outline.data(), static_cast<int>(Outline.size()), P) == 2;
}

} // namespace

TCaGirderBreakDeductionCalc::TCaGirderBreakDeductionCalc() = default;
TCaGirderBreakDeductionCalc::~TCaGirderBreakDeductionCalc() = default;

bool TCaGirderBreakDeductionCalc::IsBeamAlongWall(TObject* Shape, TObject* Neighbour)
{
    auto* beam = AsIntf<kvld::IDeductionPrjComponent>(PrjComponentOfShape(Shape));
    auto* other = AsIntf<kvld::IDeductionPrjComponent>(PrjComponentOfShape(Neighbour));
    auto* beamLine = AsIntf<kvld::IBreakShape>(Shape);
    auto* otherLine = AsIntf<kvld::IBreakShape>(Neighbour);
    if (!beam || !other || !beamLine || !otherLine)
        return false;
    if (!IsOneOf(other->GetCompSubClass(), {"砼墙", "连梁", "暗梁"}) || beam->GetCompCategory() != "梁"
        || beam->GetCompSubClass() == "圈梁")
        return false;
    GLineSeg line;
    GPointF first;
    GPointF last;
    if (!beamLine->GetFirstLastPoints(line.P0, line.P1) || !otherLine->GetFirstLastPoints(first, last))
        return false;
    const double d1 = GetPointDistance(first, GetPerpendicularFoot(first, line));
    const double d2 = GetPointDistance(last, GetPerpendicularFoot(last, line));
    return std::abs(d1 - d2) <= 1;
}

bool TCaGirderBreakDeductionCalc::IsGirderScaffoldDeducted(TObject* Beam, TObject* Neighbour)
{
    auto* beam = AsIntf<kvld::IMediatorComponent>(Beam);
    auto* other = AsIntf<kvld::IMediatorComponent>(Neighbour);
    return beam && other && IsOneOf(beam->GetCompSubClass(), {"框架梁", "非框架梁", "独立梁", "屋面框架梁"})
           && kvld::SameText(beam->GetParamText("计算脚手架"), "是")
           && IsOneOf(other->GetCompSubClass(), {"砼柱", "暗柱"});
}

void TCaGirderBreakDeductionCalc::SplitSupportAreas(const GLineSeg& CutLine, const TCaMultiPolygonList& Pieces,
                                                    const GPointF& P, const GPointF& First, const GPointF& Last,
                                                    double& Left, double& Right)
{
    Left = 0;
    Right = 0;
    // The test segment runs along the beam inside the span that P bounds:
    // after P when P is the beam's first point, before it otherwise.
    const bool forward = std::abs(P.X - First.X) < 0.1 && std::abs(P.Y - First.Y) < 0.1;
    const GLineSeg test = forward ? GLineSeg{P, MidPoint(P, Last)} : GLineSeg{MidPoint(P, First), P};
    const auto add = [&](double Area, bool Entered) { (Entered == forward ? Right : Left) += Area; };
    for (int i = 0; i < Pieces.GetCount(); ++i) {
        const TCaMultiPolygon& piece = *Pieces.GetPolygon(i);
        TCaMultiPolygonList parts;
        if (kvld::CutPolygonAlongLine(piece, CutLine, parts)) {
            for (int j = 0; j < parts.GetCount(); ++j) {
                const TCaMultiPolygon& part = *parts.GetPolygon(j);
                add(part.GetArea(), IsSegmentEnterPolygon(test, part.GetOuterLoop().GetPointArray(), 1e-6, 1e-6));
            }
            continue;
        }
        const double area = piece.GetArea();
        if (area <= 0)
            continue;
        const TArrayGPointF outline = piece.GetOuterLoop().GetPointArray();
        add(area, IsSegmentEnterPolygon(test, outline)
                      && (IsOutside(outline, test.P0) || IsOutside(outline, test.P1)));
    }
}

void TCaGirderBreakDeductionCalc::BeforeFloors()
{
    TCaBreakDeductionCalc::BeforeFloors();
    FBoundPolygons = std::make_unique<TCaMultiPolygonList>();
    FCoveredParts = std::make_unique<TCaMultiPolygonList>();
    if (auto* girder = AsIntf<kvld::IGirderShape>(FShape))
        girder->PurgeSupports();
}

void TCaGirderBreakDeductionCalc::AfterFloors()
{
    FBoundPolygons.reset();
    FCoveredParts.reset();
}

void TCaGirderBreakDeductionCalc::BindComponent()
{
    TCaBreakDeductionCalc::BindComponent();
    FBoundPolygons = std::make_unique<TCaMultiPolygonList>();
    if (FPolygons)
        FBoundPolygons->AddCopies(FPolygons);
}

bool TCaGirderBreakDeductionCalc::CanDeduct(TObject* Shape, TObject* Neighbour)
{
    return TCaBreakDeductionCalc::CanDeduct(Shape, Neighbour) && !IsBeamAlongWall(Shape, Neighbour);
}

void TCaGirderBreakDeductionCalc::ClearResult()
{
    TCaBreakDeductionCalc::ClearResult();
    UpdatePartialHeight();
    FCountBefore = FPolygons ? FPolygons->GetCount() : 0;
}

void TCaGirderBreakDeductionCalc::SetDeducted()
{
    TCaBreakDeductionCalc::SetDeducted();
    if (!FBoundPolygons || !FCoveredParts || !FNeighbourPolygons)
        return;
    if (MayMeetSupport())
        UpdateSupport();
    if (FPartialHeight) {
        const double before = FCoveredParts->GetArea();
        IntersectInto(*FCoveredParts, *FBoundPolygons, *FNeighbourPolygons);
        AddPartialHeightRecords(FCoveredParts->GetArea() - before);
    }
    if (IsGirderScaffoldDeducted(FFloorComponent, FNeighbourComponent)) {
        TCaMultiPolygonList covered;
        IntersectInto(covered, *FBoundPolygons, *FNeighbourPolygons);
        AddGirderScaffoldRecords(covered);
    }
}

bool TCaGirderBreakDeductionCalc::MayMeetSupport()
{
    auto* beam = AsIntf<kvld::IGirderShape>(FShape);
    GPointF first;
    GPointF second;
    if (!beam || !FPolygons || !beam->GetFirstTwoPoints(first, second))
        return false;
    if (FCountBefore < FPolygons->GetCount() || FNeighbourPolygons->ContainsPoint(0, first.X, first.Y)
        || FNeighbourPolygons->ContainsPoint(0, second.X, second.Y))
        return true;
    // A neighbour that neither splits the beam nor holds its ends counts
    // only where the beam already has a support.
    GPointF p;
    int arcIndex = -1;
    bool onArc = false;
    return beam->GetSupportPoint(FNeighbour, {}, p, arcIndex, onArc) && beam->HasSupportAt(p, 100);
}

void TCaGirderBreakDeductionCalc::UpdateSupport()
{
    auto* beam = AsIntf<kvld::IGirderShape>(FShape);
    auto* other = AsIntf<kvld::IGirderShape>(FNeighbour);
    if (!beam || !other || !FPolygons || !FFloorItem || !FNeighbourPolygons)
        return;
    const auto subClassOf = [](TObject* Shape) {
        auto* comp = AsIntf<kvld::IDeductionPrjComponent>(PrjComponentOfShape(Shape));
        return comp ? comp->GetCompSubClass() : std::string();
    };
    // A raft carries no support of a foundation beam.
    if (subClassOf(FShape) == "基础梁" && subClassOf(FNeighbour) == "筏板")
        return;
    const std::string floor = FFloorItem->GetFloor();
    GPointF p;
    int arcIndex = -1;
    bool onArc = false;
    bool found = false;
    for (int i = 0; i < FPolygons->GetCount() && !found; ++i) {
        kvld::PageVector<TCaScaffoldDeductLineSeg> segments;
        double shared = 0;
        found = CollectSharedEdges(FPolygons->GetPolygon(i), FNeighbourPolygons, segments, shared)
                && beam->GetSupportPoint(FNeighbour, floor, p, arcIndex, onArc);
    }
    TCaMultiPolygonList* own = beam->GetDrawnPolygons();
    TCaMultiPolygonList* carrier = other->GetDrawnPolygons();
    GPointF first;
    GPointF last;
    if (!found || !own || !carrier || !beam->GetFillUpEnds(first, last))
        return;
    TCaMultiPolygonList covered;
    IntersectInto(covered, *own, *carrier);
    TCaMultiPolygonList pieces;
    for (int i = 0; i < covered.GetCount(); ++i)
        if (TCaMultiPolygon* polygon = covered.GetPolygon(i); polygon->ContainsPoint(0, p.X, p.Y))
            pieces.AddCopy(polygon);
    double left = 0;
    double right = 0;
    if (pieces.GetCount() > 0) {
        SplitSupportAreas(beam->GetPerpendicularAt(p), pieces, p, first, last, left, right);
    } else {
        bool enters = false;
        for (int i = 0; i < covered.GetCount() && !enters; ++i)
            enters = IsSegmentEnterPolygon({first, p}, covered.GetPolygon(i)->GetOuterLoop().GetPointArray());
        (enters ? left : right) = covered.GetArea();
    }
    beam->RecordSupport(FNeighbour, floor, p, arcIndex, onArc, left, right);
}

void TCaGirderBreakDeductionCalc::AddPartialHeightRecords(double CoveredArea)
{
    for (const std::string_view name : {"清单实体", "定额实体"})
        AddParamRecord(FNeighbourComponent, name, FHeight - FOverlap, CoveredArea, 1);
}

void TCaGirderBreakDeductionCalc::AddGirderScaffoldRecords(const TCaMultiPolygonList& Covered)
{
    auto* comp = AsIntf<kvld::IMediatorComponent>(FFloorComponent);
    if (!comp || !FFloorComp)
        return;
    const double area = Covered.GetArea();
    if (area <= 0 || !comp->HasParam(kLineWidth) || comp->GetParamValue(kLineWidth) <= 0)
        return;
    const double width = GetParamValueIn(FFloorComponent, "mm", kLineWidth);
    if (width <= 0)
        return;
    const double depth = area / width;
    auto* lines = AsIntf<kvld::IRuleLineComponent>(FFloorComponent);
    if (lines && kvld::SameText(lines->GetQDYear(), "2013"))
        AddParamRecord(FNeighbourComponent, "清单脚手架", -1, depth, 1);
    AddParamRecord(FNeighbourComponent, "定额脚手架", -1, depth, 1);
}

void kvld::RegisterGirderBreakDeductionCalc(TCaDeductionCalcFactory& Factory)
{
    for (const std::string_view key : {"基础梁", "框架梁", "非框架梁", "屋面框架梁", "独立梁", "悬挑梁", "圈梁", "过梁"})
        Factory.RegisterClass(TCaGirderBreakDeductionCalc::StaticClassInfo(), key);
}
