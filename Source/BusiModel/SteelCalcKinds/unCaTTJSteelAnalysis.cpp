#include "BusiModel/SteelCalcKinds/unCaTTJSteelAnalysis.h"

#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Expression/kvldFormulaValue.h"
#include "BusiModel/Expression/unCaExpr.h"
#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/Foundation/unCaRoundToDigit.h"
#include "BusiModel/Foundation/unCaScriptIntf.h"
#include "BusiModel/Geometry/kvldPolygonSubtract.h"
#include "BusiModel/Geometry/unCaMultiPolygon.h"
#include "BusiModel/Geometry/unCaPoint.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/Steel/kvldGirderText.h"
#include "BusiModel/Steel/unCaBaseSingleSteelList.h"
#include "BusiModel/Steel/unCaSteelAnalysisFactory.h"
#include "BusiModel/Steel/unCaTTJCompSteel.h"
#include "BusiModel/Steel/unCaZCTCompSteelInfo.h"
#include "BusiModel/SteelCalc/kvldGirderSpanRules.h"
#include "BusiModel/SteelCalc/unCaCalcSetting_JLQ.h"
#include "BusiModel/SteelCalcKinds/kvldFoundationBarCheck.h"
#include "BusiModel/SteelCalcKinds/kvldPillarNotation.h"
#include "BusiModel/SteelCalcKinds/kvldTTJJoints.h"
#include "BusiModel/SteelCalcKinds/unCaDLJCCompSteelInfo.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNumText.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

namespace {

constexpr std::string_view kStressPattern =
    R"(^([A-E]|([BCE]F))\d+(\.\d+)?@\d+(\+([A-E]|([BCE]F))\d+(\.\d+)?@\d+)?(\/([A-E]|([BCE]F))\d+(\.\d+)?@\d+(\+([A-E]|([BCE]F))\d+(\.\d+)?@\d+)?)?$)";
constexpr std::string_view kDistributePattern =
    R"(^(\d+([A-E]|[BCE]F)\d+(\.\d+)?|([A-E]|[BCE]F)\d+(\.\d+)?@\d+)(\+(\d+([A-E]|[BCE]F)\d+(\.\d+)?|([A-E]|[BCE]F)\d+(\.\d+)?@\d+))?(\/(\d+([A-E]|[BCE]F)\d+(\.\d+)?|([A-E]|[BCE]F)\d+(\.\d+)?@\d+)(\+(\d+([A-E]|[BCE]F)\d+(\.\d+)?|([A-E]|[BCE]F)\d+(\.\d+)?@\d+))?)?$)";

template <class T> std::unique_ptr<TCaBaseSteelAnalysis> Make() { return std::make_unique<T>(); }

std::string StripCategory(TCaComponent& Strip)
{
    const std::string category = Strip.GetParamText("类别");
    return category.empty() ? std::string("主条基") : category;
}

// The first two points of the drawn shape; false with fewer.
bool DrawnAxis(TCaComponent& Strip, GPointF& P0, GPointF& P1)
{
    TCaDigitizerShape* shape = Strip.GetDrawnShape();
    TCaPointList* points = shape ? shape->GetPointList() : nullptr;
    if (!points || points->GetCount() < 2)
        return false;
    P0 = points->GetPoint(0)->GetGPointF();
    P1 = points->GetPoint(1)->GetGPointF();
    return true;
}

// The strip and isolated footings and the foundation beams of the footing's
// floor whose drawn shapes meet its sections, the footing itself left out. The drawn shapes answer
// their sheet components; the footings on the floor are those components'
// floor instances.
std::vector<TCaComponent*> CollectNeighbours(TCaComponent& Footing)
{
    std::vector<TCaComponent*> met;
    Footing.CollectFoundationsOnFloor(met);
    std::vector<TCaComponent*> neighbours;
    for (TCaComponent* other : met) {
        const std::string subClass = other->GetCompSubClass();
        if (other != &Footing && (subClass == "砼条基" || subClass == "独立基础" || subClass == "基础梁") &&
            std::find(neighbours.begin(), neighbours.end(), other) == neighbours.end())
            neighbours.push_back(other);
    }
    return neighbours;
}

TCaMultiPolygon* FirstPlanPolygon(TCaComponent& Component)
{
    TCaDigitizerShape* shape = Component.GetDrawnShape();
    TCaMultiPolygonList* polygons = shape ? shape->GetFloorMultiPolygons(Component.GetFloorNo()) : nullptr;
    return polygons ? polygons->GetPolygon(0) : nullptr;
}

std::vector<GPointF> LoopPoints(const unCaMultiPolygon::TBoLoop& Loop)
{
    std::vector<GPointF> points;
    for (int i = 0; i < Loop.Count(); ++i)
        points.push_back(unCaMultiPolygon::Point2DToGPointF(Loop[i]));
    return points;
}

// The first and last points of the mid loop; false with fewer than two.
bool MidAxis(TCaMultiPolygon& Polygon, GPointF& Start, GPointF& End)
{
    const unCaMultiPolygon::TPoint2D* start = Polygon.GetMidStart();
    const unCaMultiPolygon::TPoint2D* end = Polygon.GetMidEnd();
    if (!start || !end)
        return false;
    Start = unCaMultiPolygon::Point2DToGPointF(*start);
    End = unCaMultiPolygon::Point2DToGPointF(*end);
    return true;
}

// The footing less the isolated footing: a joint when it falls apart or keeps
// one piece without holes.
bool CutIsJoint(TCaComponent& Footing, TCaComponent& Other)
{
    TCaDigitizerShape* shape = Footing.GetDrawnShape();
    TCaMultiPolygonList* own = shape ? shape->GetFloorMultiPolygons(Footing.GetFloorNo()) : nullptr;
    TCaDigitizerShape* otherShape = Other.GetDrawnShape();
    TCaMultiPolygonList* cutter = otherShape ? otherShape->GetFloorMultiPolygons(Other.GetFloorNo()) : nullptr;
    if (!own || !cutter)
        return false;
    const std::unique_ptr<TCaMultiPolygonList> rest = std::make_unique<TCaMultiPolygonList>();
    rest->AddCopies(own);
    kvld::SubtractPolygons(*rest, *cutter);
    return rest->GetCount() >= 2 || (rest->GetCount() == 1 && rest->GetPolygon(0)->GetInnerLoopCount() == 0);
}

// The joint records of the footing's distribution bars; empty when its plan
// has no axis.
std::vector<TInterRecord> CollectDistJoints(TCaComponent& Footing, const std::vector<TCaComponent*>& Neighbours)
{
    TCaMultiPolygon* plan = FirstPlanPolygon(Footing);
    kvld::TDistFooting footing;
    if (!plan || !MidAxis(*plan, footing.S, footing.E))
        return {};
    std::vector<TInterRecord> ends{{nullptr, "", 0, false, footing.S}, {nullptr, "", 0, false, footing.E}};
    kvld::SortJointRecords(ends);
    footing.S = ends[0].Point;
    footing.E = ends[1].Point;
    footing.Width = Footing.GetShapeParamValue("宽");
    footing.Outline = LoopPoints(plan->GetOuterLoop());
    footing.Category = StripCategory(Footing);
    std::vector<kvld::TDistNeighbour> others;
    for (TCaComponent* other : Neighbours) {
        TCaMultiPolygon* polygon = FirstPlanPolygon(*other);
        if (!polygon)
            continue;
        kvld::TDistNeighbour neighbour;
        neighbour.Component = other;
        neighbour.IsBeam = other->GetCompSubClass() == "基础梁";
        neighbour.IsStrip = neighbour.IsBeam || other->GetCompSubClass() == "砼条基";
        neighbour.HasAxis = MidAxis(*polygon, neighbour.C, neighbour.G)
                            || (neighbour.IsBeam && DrawnAxis(*other, neighbour.C, neighbour.G));
        if (neighbour.IsStrip && !neighbour.HasAxis)
            continue;
        neighbour.Outer = LoopPoints(polygon->GetOuterLoop());
        neighbour.Width = other->GetShapeParamValue("宽");
        neighbour.Category = StripCategory(*other);
        neighbour.CutIsJoint = !neighbour.IsStrip && CutIsJoint(Footing, *other);
        others.push_back(std::move(neighbour));
    }
    return kvld::CollectDistJoints(footing, others, kvld::ReadCalcSetting("相同类别条形基础相交时，受力筋的布置范围"),
                                   kvld::ReadCalcSetting("L形相交时条基分布钢筋是否均不贯通"));
}

std::string SubClassOf(const TInterRecord& Record)
{
    auto* component = dynamic_cast<TCaComponent*>(Record.Component);
    return component ? component->GetCompSubClass() : std::string("无");
}

std::string CrossSetting() { return kvld::ReadCalcSetting("相同类别条形基础相交时，受力筋的布置范围"); }

} // namespace

// ---- Base ----

TCaTTJBaseSteelAnalysis::TCaTTJBaseSteelAnalysis(std::string_view SteelKind, std::string_view Pattern)
    : TCaBaseSteelAnalysis("基础工程", "砼条基", SteelKind, Pattern)
{
}

std::string TCaTTJBaseSteelAnalysis::GetErrorMessage() const
{
    return GetSteelKind() + "信息格式有误，正确格式如" + GetExample();
}

bool TCaTTJBaseSteelAnalysis::Validate(std::string_view Text, std::string& Message) const
{
    TCaZCTCompSteelInfoList list;
    list.Parse(Text, '/', '+');
    bool valid = true;
    for (const TCaZCTCompSteelInfo& group : list.GetItems())
        for (const TZCTSteelInfo& item : group.GetItems())
            if (!CheckBarInfo(item, Message)) {
                valid = false;
                break;
            }
    return valid;
}

bool TCaTTJBaseSteelAnalysis::CheckBarInfo(const TZCTSteelInfo& Item, std::string& Message) const
{
    return kvld::CheckFoundationBarItem(Item.Count, Item.Diameter, Item.Spacing, GetExample(), Message);
}

// ---- Main bars ----

TCaTTJStressSteelAnalysis::TCaTTJStressSteelAnalysis() : TCaTTJBaseSteelAnalysis("受力筋", kStressPattern) {}

std::string TCaTTJStressSteelAnalysis::GetExample() const
{
    return "B12@200，有两种钢筋信息用\"+\"连接，下上部用\"/\"隔开";
}

bool TCaTTJStressSteelAnalysis::CreateCompSteels(TObject* Component, std::string_view Kind,
                                                 const kvld::TClassInfo& BarClass, TObject* List,
                                                 std::string_view Notation)
{
    auto* footing = dynamic_cast<TCaComponent*>(Component);
    auto* bars = dynamic_cast<TCaBaseSingleSteelList*>(List);
    if (!footing || !bars || Kind != "受力筋" || std::string_view(BarClass.FName) != "TCaTTJCompStressSteel")
        return false;
    TCaZCTCompSteelInfoList list;
    list.Parse(Notation, '/', '+');
    const std::string setting = CrossSetting();
    std::vector<TInterRecord> records;
    kvld::TStripAxis axis{footing, {}, {}, footing->GetShapeParamValue("宽"), StripCategory(*footing)};
    if (!list.GetItems().empty() && DrawnAxis(*footing, axis.P0, axis.P1)) {
        std::vector<kvld::TStripAxis> others;
        for (TCaComponent* other : CollectNeighbours(*footing)) {
            kvld::TStripAxis neighbour{other, {}, {}, other->GetShapeParamValue("宽"), StripCategory(*other)};
            neighbour.IsBeam = other->GetCompSubClass() == "基础梁";
            if ((neighbour.IsBeam || other->GetCompSubClass() == "砼条基")
                && DrawnAxis(*other, neighbour.P0, neighbour.P1))
                others.push_back(neighbour);
        }
        records = kvld::CollectStressJoints(axis, others, setting);
    }
    const kvld::TStressJointSummary summary = kvld::SummarizeJoints(records, setting);
    int index = 1;
    bool bottom = true;
    for (const TCaZCTCompSteelInfo& group : list.GetItems()) {
        const kvld::TClassInfo& barClass =
            bottom ? TCaTTJCompBottomStressSteel::StaticClassInfo() : TCaTTJCompTopStressSteel::StaticClassInfo();
        bottom = false;
        for (const TZCTSteelInfo& item : group.GetItems())
            for (const std::string_view direction : {"纵向受力筋", "横向受力筋"}) {
                auto* bar = dynamic_cast<TCaTTJCompStressSteel*>(kvld::AddPillarBar(bars, barClass));
                if (!bar)
                    continue;
                bar->SetSteelIndex(index++);
                bar->SetSteelLevel(item.Grade);
                bar->SetSteelDiameter(item.Diameter);
                bar->SetSpacing(item.Spacing);
                bar->SetDirection(direction);
                bar->SetStartBreak(summary.StartBreak);
                bar->SetEndBreak(summary.EndBreak);
                if (direction == "纵向受力筋") {
                    bar->SetStartPoint(summary.StartPoint);
                    bar->SetEndPoint(summary.EndPoint);
                    bar->SetStartWidth(summary.StartWidth);
                    bar->SetEndWidth(summary.EndWidth);
                    bar->SetCrossCount(summary.CrossCount);
                    bar->SetCrossWidthSum(summary.CrossWidthSum);
                } else {
                    bar->SetFreeEndCount(summary.FreeEndCount);
                }
                bar->SetSteelPicNum("0001");
                bar->SetSteelJoinType(kvld::ConnectSetting(item.Grade, item.Diameter, "基础"));
            }
    }
    return false;
}

// ---- Distribution bars ----

namespace kvld {

double StripEdgeDistance(TCaComponent& Footing, double Spacing)
{
    const std::string setting = UpperCase(ReadCalcSetting("条形基础边缘第一根钢筋距基础边的距离"));
    double distance = 0;
    if (TryStrToFloat(setting, distance))
        return distance;
    if (setting == "BHC")
        return Footing.GetParamValue("保护层厚度");
    const std::string formula = ReplaceAllText(ReplaceAllText(setting, "MIN", "_Min"), "S", FloatToStr(Spacing));
    std::unique_ptr<TCaExpr> expr = MakeUnrecorded<TCaExpr>();
    TVariant value;
    return EvaluateFormula(*expr, formula, dynamic_cast<ICaScript*>(&Footing), "mm", value) == 0 ? value.AsDouble()
                                                                                                : 0;
}

} // namespace kvld

TCaTTJDistributeSteelAnalysis::TCaTTJDistributeSteelAnalysis() : TCaTTJBaseSteelAnalysis("分布筋", kDistributePattern)
{
}

std::string TCaTTJDistributeSteelAnalysis::GetExample() const { return "B12@100或12B14，下上部用\"/\"隔开"; }

TCaBaseCompSteel* TCaTTJDistributeSteelAnalysis::NewBar(TObject* List) const
{
    return kvld::AddPillarBar(dynamic_cast<TCaBaseSingleSteelList*>(List),
                              TCaTTJCompDistributeSteel::StaticClassInfo());
}

bool TCaTTJDistributeSteelAnalysis::CreateCompSteels(TObject* Component, std::string_view Kind,
                                                     const kvld::TClassInfo&, TObject* List, std::string_view Notation)
{
    auto* footing = dynamic_cast<TCaComponent*>(Component);
    if (Notation.empty() || !footing || Kind != "分布筋")
        return false;
    const double width = footing->GetShapeParamValue("宽");
    TCaDLJCCompSteelInfoList list;
    list.Parse(Notation, "/", "+");
    const std::vector<TCaComponent*> neighbours = CollectNeighbours(*footing);
    // Without neighbours one segment spans the footing, without joints.
    std::vector<TInterRecord> segments{{nullptr, "无", 0, false, {}}, {nullptr, "无", 0, false, {}}};
    const bool hasJoints = !neighbours.empty();
    if (hasJoints)
        segments = kvld::DistSegmentRecords(CollectDistJoints(*footing, neighbours));
    const std::string rounding = kvld::ReadCalcSetting("条形基础受力筋、分布筋根数计算方式");
    for (int i = 0; i < list.GetCount(); ++i)
        for (std::size_t k = 0; k + 1 < segments.size(); ++k) {
            const std::array<const TInterRecord*, 2> ends{&segments[k], &segments[k + 1]};
            for (const TDLJCSteelInfo& item : list.GetGroups()[static_cast<std::size_t>(i)].GetParts()) {
                double spacing = 0;
                int count = 0;
                if (!item.Spacing.empty() && kvld::TryStrToFloat(item.Spacing, spacing) && spacing > 0) {
                    const double edge = kvld::StripEdgeDistance(*footing, spacing);
                    count = static_cast<int>(
                        RoundCountByMode(rounding, RoundToDigit((width - 2 * edge) / spacing, -9)));
                } else if (!kvld::TryStrToInt(item.Count, count)) {
                    count = 0;
                }
                for (int n = 0; n < count; ++n) {
                    auto* bar = dynamic_cast<TCaTTJCompDistributeSteel*>(NewBar(List));
                    if (!bar)
                        return false;
                    bar->SetCode(i == 1 ? "顶部分布筋" : "底部分布筋");
                    bar->SetSteelRadical("1");
                    bar->SetSteelLevel(item.Level);
                    bar->SetSteelDiameter(item.Diameter);
                    bar->SetHasEndPoints(hasJoints);
                    for (const bool start : {true, false}) {
                        const TInterRecord& end = *ends[start ? 0 : 1];
                        bar->SetIntersectComp(start, hasJoints ? SubClassOf(end) : std::string("无"));
                        bar->SetJunction(start, end.JointKind);
                        bar->SetEndExtension(start, end.Width);
                        bar->SetThrough(start, end.Through);
                    }
                    if (hasJoints) {
                        bar->SetStartPoint(ends[0]->Point);
                        bar->SetEndPoint(ends[1]->Point);
                    }
                    bar->SetSteelJoinType(kvld::ConnectSetting(item.Level, item.Diameter, "基础"));
                }
            }
        }
    return false;
}

void RegisterTTJSteelAnalysisClasses()
{
    TCaSteelAnalysisFactory& factory = GetSteelAnalysisFactory();
    factory.RegisterClass("TCaTTJDistributeSteelAnalysis", Make<TCaTTJDistributeSteelAnalysis>);
    factory.RegisterClass("TCaTTJStressSteelAnalysis", Make<TCaTTJStressSteelAnalysis>);
}
