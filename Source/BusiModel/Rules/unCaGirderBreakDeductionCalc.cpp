#include "BusiModel/Rules/unCaGirderBreakDeductionCalc.h"

#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "BusiModel/Geometry/unCaMultiPolygon.h"
#include "BusiModel/Rules/UnCaElevationCalc.h"
#include "BusiModel/Rules/kvldBreakModelIntf.h"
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
