/*
 * Cuts a line-area component's polygons where its break rule lets a neighbour break it, and hands
 * the remaining pieces on. For a pair of shapes CanDeduct settles a few fixed cases itself and
 * puts the rest to the rule of the shape's sub-class, with the facts BuildConditions gathers.
 * FinishFloorItem then counts the pieces, sorts and numbers them, gives them to the floor
 * component or its children and rebuilds their lines. Strip foundation lengths come last, because
 * they pair child i with polygon i in the sorted order. FPolygons and FFloorCompDC are the state
 * these steps share.
 */
#include "BusiModel/Rules/unCaBreakDeductionCalc.h"

#include "BusiModel/Foundation/unCaRoundToDigit.h"
#include "BusiModel/Foundation/unCaUnits.h"
#include "BusiModel/Geometry/unCa2DBoolOperManage.h"
#include "BusiModel/Geometry/unCaBaseShapeIntf.h"
#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "BusiModel/Geometry/unCaMultiPolygon.h"
#include "BusiModel/Rules/kvldBreakModelIntf.h"
#include "BusiModel/Rules/kvldMediatorModelIntf.h"
#include "BusiModel/Rules/unCaBluePrintCompParamListMediator.h"
#include "BusiModel/Rules/unCaDeductionCalcFactory.h"
#include "BusiModel/Rules/unCaDeductionRule.h"
#include "BusiModel/Rules/unCaRule.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/Foundation/unCaBaseItem.h"
#include "Library/Rules/unCondSet.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNumText.h"
#include "Platform/Core/kvldStableSort.h"

#include <algorithm>
#include <cstdint>
#include <numeric>

KVLD_DEFINE_CLASS(TCaBreakDeductionCalc, TCaBaseDeductionCalc, &kvld::NewOnHeap<TCaBreakDeductionCalc>, {})

using kvld::SameText;

namespace {

constexpr std::string_view kCoping = "压顶";
constexpr std::string_view kConcreteWall = "砼墙";
constexpr std::string_view kConstructPillar = "构造柱";
constexpr std::string_view kFoundationBeam = "基础梁";
constexpr std::string_view kWall = "墙";
constexpr std::string_view kOuterWall = "外墙";
constexpr std::string_view kSame = "相同";
constexpr std::string_view kInnerOuter = "内-外";
constexpr std::string_view kSmaller = "A小于B";
constexpr std::string_view kStripPosition = "条基位置";
constexpr std::string_view kInnerStrip = "内条基";
constexpr std::string_view kOuterStrip = "外条基";
constexpr std::string_view kNetLength = "净长";
constexpr std::string_view kFoundationLength = "基础长度";

bool IsOneOf(std::string_view Text, std::initializer_list<std::string_view> Names)
{
    return std::any_of(Names.begin(), Names.end(), [&](std::string_view name) { return SameText(Text, name); });
}

bool IsStripFoundation(std::string_view SubClass) { return IsOneOf(SubClass, {"砼条基", "砖石条基"}); }

// An outline needs three points to enclose an area; anything shorter is kept away from the boolean
// operations.
bool Counts(const TCaMultiPolygon& Polygon) { return Polygon.GetOuterLoop().Count() > 2; }

// "A小于B" or "相同" for the two measures; nothing when A is larger.
void CompareMeasures(TCondSet& Conditions, std::string_view Name, double A, double B)
{
    // 200 against 240 adds "A小于B", 240 against 240 adds "相同", and 240 against 200 adds nothing.
    // Two measures that are both 0 for want of a shape count as the same.
    if (A < B)
        Conditions.AddCond(Name, kSmaller);
    else if (A == B)
        Conditions.AddCond(Name, kSame);
}

std::string SetKindOf(TObject* PrjComponent)
{
    auto* comp = AsIntf<kvld::IBreakPrjComponent>(PrjComponent);
    return comp ? comp->GetSetKind() : std::string();
}

// The value rounded to the parameter's precision becomes its expression, which
// is then calculated and propagated.
void WriteRounded(kvld::IMediatorComponent& Component, std::string_view Name, double Value)
{
    const auto digits = static_cast<std::int8_t>(Component.GetParamPrecision(Name));
    // The expression has to be stored first, because CalcParam is given only the name.
    Component.SetParamExpr(Name, kvld::FloatToStr(RoundToDigit(Value, digits)));
    Component.CalcParam(Name);
}

void WriteExpr(kvld::IMediatorComponent& Component, std::string_view Name, std::string_view Expr)
{
    Component.SetParamExpr(Name, Expr);
    Component.CalcParam(Name);
}

// Area / line width (0 for width 0), converted into the units of "净长" when the
// component has it, which is then written; answers the converted length.
double WriteNetLength(kvld::IMediatorComponent& Component, double Area)
{
    const double width = Component.GetLineWidth();
    double length = width == 0 ? 0 : Area / width;
    if (Component.HasParam(kNetLength)) {
        length *= UnitConversionFactor("mm", Component.GetParamUnit(kNetLength));
        WriteRounded(Component, kNetLength, length);
    }
    // This is the unrounded length, as only the written text is rounded. Without "净长" no
    // conversion takes place either.
    return length;
}

} // namespace

TObject* TCaBreakDeductionCalc::GetRule() { return GetDeductionRule().GetBreakRuleList().FindRule(FSubClass); }

const TCaRuleTableList* TCaBreakDeductionCalc::GetRuleTable() { return &GetDeductionRule().GetBreakRuleList(); }

void TCaBreakDeductionCalc::AfterFloors()
{
    // UpdatePieceCount sets this count from the pieces of one floor item at a time; here it is set
    // once more from the largest child count.
    if (auto* comp = AsIntf<kvld::IBreakPrjComponent>(FPrjComponent))
        comp->SetSpanShapeCount(comp->GetMaxSubCount(), true);
}

void TCaBreakDeductionCalc::BindComponent()
{
    TCaBaseDeductionCalc::BindComponent();
    // A view of FFloorComponent, so it is taken again at each binding. It is null when the
    // component lacks the interface, which the methods using it test for.
    FFloorCompDC = AsIntf<ICaComponentDeductionCalc>(FFloorComponent);
}

void TCaBreakDeductionCalc::FinishFloorItem()
{
    UpdatePieces();
    SetStripFoundationLengths();
}

// The first test that settles the matter ends the search: refusals, then the fixed permissions,
// then the break rule. Without a rule for the shape's sub-class the answer is no.
bool TCaBreakDeductionCalc::CanDeduct(TObject* Shape, TObject* Neighbour)
{
    TObject* prjA = PrjComponentOfShape(Shape);
    TObject* prjB = PrjComponentOfShape(Neighbour);
    auto* a = AsIntf<kvld::IDeductionPrjComponent>(prjA);
    auto* b = AsIntf<kvld::IDeductionPrjComponent>(prjB);
    if (!a || !b)
        return false;
    if (IsDecorationPair(Shape, Neighbour))
        return false;
    const std::string subA = a->GetCompSubClass();
    const std::string subB = b->GetCompSubClass();
    // Two copings break each other as their hosts would, so the question is passed to the host
    // shapes.
    if (SameText(subA, subB) && SameText(subA, kCoping)) {
        auto* shapeA = AsIntf<kvld::IBreakShape>(Shape);
        auto* shapeB = AsIntf<kvld::IBreakShape>(Neighbour);
        TObject* hostA = shapeA ? shapeA->GetHostShape() : nullptr;
        TObject* hostB = shapeB ? shapeB->GetHostShape() : nullptr;
        const auto asked = [this](TObject* Host) {
            return std::find(FHostsAsked.begin(), FHostsAsked.end(), Host) != FHostsAsked.end();
        };
        // With a host missing, or already being asked further up the recursion, the copings fall
        // through to their own break rule below.
        if (hostA && hostB && !asked(hostA) && !asked(hostB)) {
            FHostsAsked.push_back(hostA);
            FHostsAsked.push_back(hostB);
            const bool answer = CanDeduct(hostA, hostB);
            // Nested calls have already dropped their own hosts, so removing the last two leaves
            // the list as this call found it.
            FHostsAsked.resize(FHostsAsked.size() - 2);
            return answer;
        }
    } else if (SameText(subA, kCoping) && SameText(subB, kConcreteWall) && !IsParallelLine(Shape, Neighbour)) {
        // A coping is cut by a concrete wall without asking the rule, unless the two run parallel.
        // IsParallelLine also answers false for shapes that are not line-like, so those pairs are
        // cut here too.
        return true;
    }
    if (IsOneOf(subA, {"砖墙", "填充墙"}) && SameText(subB, kConstructPillar)) {
        auto* shapeB = AsIntf<kvld::IBreakShape>(Neighbour);
        // A neighbour that offers no IBreakShape counts as not parasitic and cuts the wall. Only a
        // parasitic pillar is left to the rule.
        if (!shapeB || !shapeB->IsParasitic())
            return true;
    }
    // Looked up by the shape's own sub-class instead of FSubClass, since the recursion for copings
    // asks about host shapes of other sub-classes.
    const TCaRule* rule = GetDeductionRule().GetBreakRuleList().FindRule(subA);
    if (!rule)
        return false;
    TCondSet conditions;
    BuildConditions(Shape, Neighbour, conditions);
    return RuleAnswersYes(*rule, conditions);
}

void TCaBreakDeductionCalc::BuildConditions(TObject* Shape, TObject* Neighbour, TCondSet& Conditions)
{
    TObject* prjA = PrjComponentOfShape(Shape);
    TObject* prjB = PrjComponentOfShape(Neighbour);
    auto* a = AsIntf<kvld::IDeductionPrjComponent>(prjA);
    auto* b = AsIntf<kvld::IDeductionPrjComponent>(prjB);
    if (!a || !b)
        return;
    const std::string subA = a->GetCompSubClass();
    const std::string subB = b->GetCompSubClass();
    // The order of the AddCond calls matters, as the rule reads the facts in this order; a new
    // fact must go in at its place in the rule.
    if (SameText(subA, kFoundationBeam))
        Conditions.AddCond("类别", SetKindOf(prjA));
    Conditions.AddCond("构件大类", b->GetCompCategory());
    Conditions.AddCond("构件小类", subB);
    if (SameText(a->GetCompCategory(), kWall) && SameText(b->GetCompCategory(), kWall)) {
        std::string pa;
        std::string pb;
        TCaBluePrintCompParamListMediator::GetWallPosition(prjA, pa);
        TCaBluePrintCompParamListMediator::GetWallPosition(prjB, pb);
        // Equal positions give "相同", and a wall that is not outer against an outer one gives
        // "内-外". Two differing positions that are both not outer still count as "相同". An outer
        // wall against any other gets no position fact.
        if (SameText(pa, pb))
            Conditions.AddCond("墙位置", kSame);
        else if (!SameText(pa, kOuterWall) && SameText(pb, kOuterWall))
            Conditions.AddCond("墙位置", kInnerOuter);
        else if (!SameText(pa, kOuterWall))
            Conditions.AddCond("墙位置", kSame);
    } else if (SameText(subA, kFoundationBeam) && SameText(subB, kFoundationBeam)) {
        Conditions.AddCond("次类别", SetKindOf(prjB));
    } else if (IsStripFoundation(subA) && SameText(subA, subB)) {
        std::string pa;
        std::string pb;
        TCaBluePrintCompParamListMediator::GetStripFootingPosition(prjA, pa);
        TCaBluePrintCompParamListMediator::GetStripFootingPosition(prjB, pb);
        // Stricter than for walls: with differing positions only an inner strip as A gets a fact.
        // An empty position against an inner strip therefore adds nothing, where two walls would
        // get "相同".
        if (SameText(pa, pb))
            Conditions.AddCond(kStripPosition, kSame);
        else if (SameText(pa, kInnerStrip))
            Conditions.AddCond(kStripPosition, SameText(pb, kOuterStrip) ? kInnerOuter : kSame);
    }
    CompareMeasures(Conditions, "截面尺寸", GetSectionSize(Shape), GetSectionSize(Neighbour));
    CompareMeasures(Conditions, "跨度", GetSpanLength(Shape), GetSpanLength(Neighbour));
    AddOrderCondition(Conditions, prjA, prjB);
}

double TCaBreakDeductionCalc::GetSectionSize(TObject* Shape)
{
    auto* shape = AsIntf<kvld::IBreakShape>(Shape);
    if (!shape || !shape->HasParameterizeShape())
        return 0;
    auto* comp = AsIntf<kvld::IDeductionPrjComponent>(PrjComponentOfShape(Shape));
    // Walls and partitions are measured by thickness, everything else by section area; a shape
    // without a component takes the area too.
    if (!comp || (!SameText(comp->GetCompCategory(), kWall) && !SameText(comp->GetCompSubClass(), "隔断")))
        return shape->GetSectionParamValue("断面面积");
    double thickness = 0;
    // The thickness is stored as text. Text that is no number gives 0, which compares as smaller
    // than any positive size.
    return kvld::TryStrToFloat(shape->GetDigShapeParamText("墙体厚度"), thickness) ? thickness : 0;
}

double TCaBreakDeductionCalc::GetSpanLength(TObject* Shape)
{
    auto* shape = AsIntf<kvld::IBreakShape>(Shape);
    return shape ? shape->GetCentreLineLength() : 0;
}

bool TCaBreakDeductionCalc::IsParallelLine(TObject* Shape, TObject* Neighbour)
{
    auto* a = AsIntf<kvld::IBreakShape>(Shape);
    auto* b = AsIntf<kvld::IBreakShape>(Neighbour);
    if (!a || !b || !AsIntf<kvld::IDeductionShape>(Shape) || !AsIntf<kvld::IDeductionShape>(Neighbour)
        || a->GetGeometryKind() != 1 || b->GetGeometryKind() != 1)
        return false;
    // Only the first and last points count. A line from (0,0) over (0,3000) to (4000,3000) is
    // judged by its chord, in direction (4,3), and not by either of its legs.
    GLineSeg segA;
    GLineSeg segB;
    if (!a->GetFirstLastPoints(segA.P0, segA.P1) || !b->GetFirstLastPoints(segB.P0, segB.P1))
        return false;
    return IsSegmentsParallel(segA, segB, 0.01);
}

void TCaBreakDeductionCalc::IntersectIntoRemoved(const TCaMultiPolygonList& Polygons,
                                                 const TCaMultiPolygonList& Cutters)
{
    IntersectInto(*FRemoved, Polygons, Cutters);
}

// Intersects each polygon with each cutter separately and adds to what Target already holds. A
// part lying under two overlapping cutters is thus added once for each.
void TCaBreakDeductionCalc::IntersectInto(TCaMultiPolygonList& Target, const TCaMultiPolygonList& Polygons,
                                          const TCaMultiPolygonList& Cutters)
{
    TCa2DBoolOperManage& boolean = Get2DBoolOperManage();
    for (int c = 0; c < Cutters.GetCount(); ++c) {
        TCaMultiPolygon* cutter = Cutters.GetPolygon(c);
        if (!Counts(*cutter))
            continue;
        for (int i = 0; i < Polygons.GetCount(); ++i) {
            TCaMultiPolygon* polygon = Polygons.GetPolygon(i);
            if (!Counts(*polygon))
                continue;
            boolean.Execute(TCa2DBoolOperManage::opIntersection, polygon, cutter);
            // Moved out at once, before the next Execute produces another result.
            Target.MoveFrom(*boolean.GetResult());
        }
    }
}

void TCaBreakDeductionCalc::UpdatePieces()
{
    // The count goes first, because AssignPieces fetches the floor component's children by index.
    UpdatePieceCount();
    AssignPieces();
    if (FFloorCompDC)
        FFloorCompDC->SetIsMultiPolygonMaster(FPolygons->GetCount() > 1);
    // Each piece has its ID now, which its line is matched by.
    RefreshPieceLines(FPolygons);
}

void TCaBreakDeductionCalc::RefreshPieceLines(TCaMultiPolygonList* Polygons)
{
    auto* shape = dynamic_cast<TCaDigitizerShape*>(FShape);
    if (!shape || !Polygons)
        return;
    shape->RefreshPolygonLinesIn(Polygons);
    // The ends stay; the points and segments become those the deductions
    // would otherwise have built on first use.
    shape->BuildPolygonLines(*Polygons);
}

void TCaBreakDeductionCalc::UpdatePieceCount()
{
    // The count may be 0, when the cuts leave nothing, and is passed on all the same.
    const int count = FPolygons->GetCount();
    if (FFloorCompDC)
        FFloorCompDC->SetMultiPolygonSubCount(count);
    if (auto* comp = AsIntf<kvld::IBreakPrjComponent>(FPrjComponent))
        comp->SetSpanShapeCount(count, false);
}

void TCaBreakDeductionCalc::AssignPieces()
{
    const int count = FPolygons->GetCount();
    // A single piece belongs to the floor component itself, as number 0, and no child is involved.
    if (count == 1) {
        AssignPolygonTo(FFloorComponent, FPolygons->GetPolygon(0), 0);
        return;
    }
    if (count == 0 || !FFloorCompDC)
        return;
    // Left to right by the centres of their boxes, the upper one first.
    std::vector<int> order(static_cast<std::size_t>(count));
    // Indices are sorted instead of polygons, and the centres are worked out once beforehand, so
    // the comparison stays cheap.
    std::iota(order.begin(), order.end(), 0);
    std::vector<GPointF> centres;
    centres.reserve(order.size());
    for (int i = 0; i < count; ++i)
        centres.push_back(FPolygons->GetPolygon(i)->GetCenter());
    // Centres (5,0), (1,2) and (1,8) give the order 2, 1, 0: the piece at (1,8) becomes number 0.
    // The sort is stable, so pieces that compare equal keep their earlier order.
    kvld::StableSortCompare(order.begin(), order.end(), [&](int A, int B) {
        const GPointF& a = centres[static_cast<std::size_t>(A)];
        const GPointF& b = centres[static_cast<std::size_t>(B)];
        return ComparePointsXAscYDesc(a.X, a.Y, b.X, b.Y);
    });
    // The copies are made before FPolygons is replaced, since the sorted indices refer to its old
    // contents.
    TCaMultiPolygonList sorted;
    for (const int i : order)
        sorted.AddCopy(FPolygons->GetPolygon(i));
    FPolygons->ClearAndMoveFrom(sorted);
    // Polygons are fetched again from the refilled list, so that child i and polygon i belong
    // together. Where a child is missing, its polygon is neither numbered nor assigned.
    for (int i = 0; i < count; ++i)
        if (TObject* child = FFloorCompDC->GetChild(i))
            AssignPolygonTo(child, FPolygons->GetPolygon(i), i);
}

void TCaBreakDeductionCalc::AssignPolygonTo(TObject* Component, TCaMultiPolygon* Polygon, int Index)
{
    // Numbered before it is handed over, and also when the component cannot take a polygon.
    Polygon->SetID(Index);
    if (auto* comp = AsIntf<ICaComponentDeductionCalc>(Component))
        comp->AssignPolygon(Polygon);
}

void TCaBreakDeductionCalc::SetStripFoundationLengths()
{
    auto* floorComp = AsIntf<kvld::IMediatorComponent>(FFloorComponent);
    if (!IsStripFoundation(FSubClass) || !floorComp || !floorComp->HasParam(kStripPosition))
        return;
    const std::string position = floorComp->GetParamExpr(kStripPosition);
    const int count = FPolygons->GetCount();
    if (count == 1) {
        const double length = WriteNetLength(*floorComp, FPolygons->GetPolygon(0)->GetArea());
        // For an undivided strip only an outer one has its foundation length written, as a plain
        // number equal to the net length.
        if (position == kOuterStrip && floorComp->HasParam(kFoundationLength))
            WriteRounded(*floorComp, kFoundationLength, length);
        return;
    }
    if (count == 0 || !FFloorCompDC)
        return;
    // Relies on the order AssignPieces left, in which child i holds polygon i.
    for (int i = 0; i < count; ++i) {
        auto* child = AsIntf<kvld::IMediatorComponent>(FFloorCompDC->GetChild(i));
        if (!child)
            continue;
        WriteNetLength(*child, FPolygons->GetPolygon(i)->GetArea());
        // Here the foundation length is a formula on "净长" and not a number. WriteExpr calculates
        // it at once, so the net length has to be written before.
        if (child->HasParam(kFoundationLength))
            WriteExpr(*child, kFoundationLength, "[净长]");
    }
}

void kvld::RegisterBreakDeductionCalc(TCaDeductionCalcFactory& Factory)
{
    Factory.RegisterClass(TCaBreakDeductionCalc::StaticClassInfo(), "TCaShapeLineArea");
}
