#include "BusiModel/Rules/unCaWallBreakDeductionCalc.h"

#include "BusiModel/Foundation/kvldFoundationState.h"
#include "BusiModel/Foundation/unCaBaseItem.h"
#include "BusiModel/Foundation/unCaRoundToDigit.h"
#include "BusiModel/Foundation/unCaUnits.h"
#include "BusiModel/Geometry/unCaFillUpPoint.h"
#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "BusiModel/Geometry/unCaMultiPolygon.h"
#include "BusiModel/Rules/kvldBreakModelIntf.h"
#include "BusiModel/Shapes/kvldFillUpShapeIntf.h"
#include "BusiModel/Rules/kvldMediatorModelIntf.h"
#include "BusiModel/Rules/kvldRuleLineModelIntf.h"
#include "BusiModel/Rules/kvldWallScaffoldPosition.h"
#include "BusiModel/Rules/unCaDeductionCalcFactory.h"
#include "BusiModel/Rules/unCaRuleResultList.h"
#include "BusiModel/Rules/unCaWallCalcMediator.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNumText.h"

#include <algorithm>
#include <cmath>

KVLD_DEFINE_CLASS(TCaWallBreakDeductionCalc, TCaBreakDeductionCalc, &kvld::NewOnHeap<TCaWallBreakDeductionCalc>, {})
KVLD_DEFINE_CLASS(TCaBrickWallBreakDeductionCalc, TCaWallBreakDeductionCalc,
                  &kvld::NewOnHeap<TCaBrickWallBreakDeductionCalc>, {})
KVLD_DEFINE_CLASS(TCaAGirderBreakDeductionCalc, TCaWallBreakDeductionCalc,
                  &kvld::NewOnHeap<TCaAGirderBreakDeductionCalc>, {})

using kvld::SameText;

namespace {

constexpr std::string_view kConcreteWall = "砼墙";
constexpr std::string_view kShaftWall = "电梯井墙";
constexpr std::string_view kBrickWall = "砖墙";
constexpr std::string_view kEndPillar = "端柱";
constexpr std::string_view kConcretePillar = "砼柱";
constexpr std::string_view kConstructPillar = "构造柱";
constexpr std::string_view kExposedPerimeter = "墙体外露周长";
constexpr std::string_view kWallPosition = "墙位置";
constexpr std::string_view kOuterWall = "外墙";
constexpr std::string_view kInnerWall = "内墙";
constexpr std::string_view kLineWidth = "线宽";
constexpr std::string_view kExtraHighFormwork = "定额超高模板";
constexpr std::string_view kBillFormwork = "清单模板";
constexpr std::string_view kQuotaFormwork = "定额模板";
constexpr std::string_view kHeightDeduction = "墙高扣减值";

kvld::IMediatorComponent* ParamsOf(TObject* Component) { return AsIntf<kvld::IMediatorComponent>(Component); }

std::string SubClassOf(TObject* Component)
{
    auto* comp = ParamsOf(Component);
    return comp ? comp->GetCompSubClass() : std::string();
}

std::string ParamTextOf(TObject* Component, std::string_view Name)
{
    auto* comp = ParamsOf(Component);
    return comp ? comp->GetParamText(Name) : std::string();
}

double RoundTo(double Value, int Digits) { return RoundToDigit(Value, static_cast<std::int8_t>(Digits)); }

// An end pillar against a concrete wall, either way round, else the quota or
// the bill rule filter.
bool IsFormworkDeducted(TObject* Component, TObject* Neighbour, bool Quota)
{
    if (!ParamsOf(Component) || !ParamsOf(Neighbour))
        return false;
    const std::string own = SubClassOf(Component);
    const std::string other = SubClassOf(Neighbour);
    if ((SameText(own, kEndPillar) && SameText(other, kConcreteWall))
        || (SameText(own, kConcreteWall) && SameText(other, kEndPillar)))
        return true;
    return Quota ? TCaDERuleResultList::IsNeighbourRuleDeduct(Component, Neighbour, kQuotaFormwork)
                 : TCaQDRuleResultList::IsNeighbourRuleDeduct(Component, Neighbour, kBillFormwork);
}

// The length two overlapping segments have in common.
double CommonLength(const GLineSeg& A, const GLineSeg& B)
{
    GPointF ends[4] = {A.P0, A.P1, B.P0, B.P1};
    TCaBaseDeductionCalc::SortPointsByXY(ends, 3);
    return std::hypot(ends[2].X - ends[1].X, ends[2].Y - ends[1].Y);
}

std::unique_ptr<TCaMultiPolygonList> CopyOf(const TCaMultiPolygonList* List)
{
    auto copy = std::make_unique<TCaMultiPolygonList>();
    if (List)
        copy->AddCopies(List);
    return copy;
}

} // namespace

TCaWallBreakDeductionCalc::TCaWallBreakDeductionCalc() = default;

TCaWallBreakDeductionCalc::~TCaWallBreakDeductionCalc() = default;

bool TCaWallBreakDeductionCalc::IsConcreteOrShaftWall() const
{
    return SameText(FSubClass, kConcreteWall) || SameText(FSubClass, kShaftWall);
}

std::string_view TCaWallBreakDeductionCalc::QuotaFormworkName() const
{
    return SameText(FSubClass, kConcreteWall) ? std::string_view("砼墙定额模板") : kQuotaFormwork;
}

bool TCaWallBreakDeductionCalc::IsDEFormworkDeducted(TObject* Component, TObject* Neighbour)
{
    return IsFormworkDeducted(Component, Neighbour, true);
}

bool TCaWallBreakDeductionCalc::IsQDFormworkDeducted(TObject* Component, TObject* Neighbour)
{
    return IsFormworkDeducted(Component, Neighbour, false);
}

bool TCaWallBreakDeductionCalc::IsScaffoldDeducted(TObject* Wall, TObject* Neighbour)
{
    auto* wall = ParamsOf(Wall);
    auto* neighbour = ParamsOf(Neighbour);
    if (!wall || !neighbour)
        return false;
    const std::string subClass = wall->GetCompSubClass();
    const std::string position = wall->GetParamText(kWallPosition);
    const std::string other = neighbour->GetCompSubClass();
    bool deducted = false;
    if (SameText(subClass, kConcreteWall))
        deducted = SameText(position, kOuterWall) && (SameText(other, kConcretePillar) || SameText(other, kEndPillar));
    else if (SameText(subClass, kBrickWall) && SameText(position, kOuterWall))
        deducted = SameText(neighbour->GetCompCategory(), "柱");
    else if (SameText(subClass, kBrickWall) && SameText(position, kInnerWall))
        deducted = SameText(other, kConstructPillar);
    return deducted && wall->GetParamText("计算脚手架") != "否";
}

void TCaWallBreakDeductionCalc::BeforeFloors()
{
    TCaBreakDeductionCalc::BeforeFloors();
    FBeforeCut = std::make_unique<TCaMultiPolygonList>();
    FNeighbourEntries.clear();
    FSideEntries.clear();
    FNeighbourOwners.clear();
    FTouchingCopies.clear();
    if (IsConcreteOrShaftWall())
        InitExposedPerimeter();
    TCaWallCalcMediator::WriteWallNetLength(FShape);
}

void TCaWallBreakDeductionCalc::AfterFloors()
{
    TCaBreakDeductionCalc::AfterFloors();
    FBoundPolygons.reset();
    FBeforeCut.reset();
    FNeighbourEntries.clear();
    FSideEntries.clear();
    FNeighbourOwners.clear();
    FTouchingCopies.clear();
}

void TCaWallBreakDeductionCalc::InitExposedPerimeter()
{
    auto* sheet = AsIntf<kvld::IMediatorSheetComponent>(FPrjComponent);
    if (!sheet || sheet->GetFloorComponentCount() == 0)
        return;
    auto* first = ParamsOf(sheet->GetFloorComponent(0));
    if (!first || !first->HasParam("总线长"))
        return;
    const double length = ParamValueIn(*first, "总线长", "m");
    const std::string text = kvld::FloatToStr(RoundTo(length, first->GetParamPrecision(kExposedPerimeter)));
    for (int i = 0; i < sheet->GetFloorComponentCount(); ++i)
        if (auto* floor = ParamsOf(sheet->GetFloorComponent(i)); floor && floor->HasParam(kExposedPerimeter))
            floor->SetParamExpr(kExposedPerimeter, text);
}

void TCaWallBreakDeductionCalc::BindComponent()
{
    TCaBreakDeductionCalc::BindComponent();
    FBoundPolygons = CopyOf(FPolygons);
}

int TCaWallBreakDeductionCalc::ProcessNeighbour(TObject* Neighbour, bool& Processed)
{
    FCurrentNeighbour = Neighbour;
    FTouchOnly = false;
    const int result = TCaBreakDeductionCalc::ProcessNeighbour(Neighbour, Processed);
    if (FTouchOnly)
        Processed = false;
    return result;
}

void TCaWallBreakDeductionCalc::ClearResult()
{
    TCaBreakDeductionCalc::ClearResult();
    FBeforeCut = CopyOf(FPolygons);
    UpdatePartialHeight();
}

void TCaWallBreakDeductionCalc::SetDeducted()
{
    // A cut of part of the height keeps the covered part in the area: only a
    // full-height cut that removes nothing is a touch.
    const double before = FBeforeCut->GetArea();
    if (!FPartialHeight && MeetsWallOfItsKind() && std::abs(before - FPolygons->GetArea()) <= 1e-9 * std::max(1.0, before)) {
        FTouchOnly = true;
        return;
    }
    TCaBreakDeductionCalc::SetDeducted();
    TCaWallCalcMediator::DeductWallNetLength(FFloorComponent, FBeforeCut->GetArea(), FPolygons->GetArea());
    FNeighbourEntries.push_back({FOverlap, FNeighbourPolygons});
    AddSideEntry();
    FNeighbourOwners.push_back({FNeighbourPolygons, FNeighbourComponent});
    bool formworkCut = IsDEFormworkDeducted(FFloorComponent, FNeighbourComponent);
    if (IsBill2013())
        formworkCut = formworkCut || IsQDFormworkDeducted(FFloorComponent, FNeighbourComponent);
    const bool scaffoldCut = IsScaffoldDeducted(FFloorComponent, FNeighbourComponent);
    if (!formworkCut && !scaffoldCut)
        return;
    FRemoved->Clear();
    if (FBoundPolygons)
        IntersectIntoRemoved(*FBoundPolygons, *FNeighbourPolygons);
    if (formworkCut)
        AddCutFormworkRecords(*FRemoved, FOverlap, FNeighbourPolygons->GetPerimeter());
    if (scaffoldCut)
        AddCutScaffoldRecords(*FRemoved);
}

void TCaWallBreakDeductionCalc::AddSideEntry()
{
    const double before = FBeforeCut->GetPerimeter();
    double after = 0;
    kvld::PageVector<TCaScaffoldDeductLineSeg> segments;
    for (int i = 0; i < FPolygons->GetCount(); ++i) {
        TCaMultiPolygon* polygon = FPolygons->GetPolygon(i);
        double shared = 0;
        if (CollectSharedEdges(polygon, FNeighbourPolygons, segments, shared) && shared > 0)
            after += polygon->GetPerimeter() - shared;
    }
    FSideEntries.push_back({before - after, FNeighbourPolygons});
}

void TCaWallBreakDeductionCalc::AddCutFormworkRecords(const TCaMultiPolygonList& Removed, double Overlap,
                                                      double NeighbourPerimeter)
{
    if (!FFloorComponent || !FNeighbourComponent || !FFloorComp || !FShape || !FNeighbour)
        return;
    // The edges of the covered part that lie on the wall's outline and on the
    // neighbour's: counted only for a neighbour wholly inside the wall.
    double length = 0;
    bool degenerate = false;
    for (int i = 0; i < Removed.GetCount(); ++i)
        degenerate = degenerate || Removed.GetPolygon(i)->GetOuterLoop().Count() < 3;
    if (degenerate) {
        length = 1;
    } else if (std::abs(NeighbourPerimeter - Removed.GetPerimeter()) <= 1e-6 * std::max(1.0, NeighbourPerimeter)) {
        const TCaMultiPolygonList* outline = FShapeIntf->GetFloorInPolygons(FFloorNo);
        kvld::PageVector<TCaScaffoldDeductLineSeg> segments;
        TArrayGLineSeg edges;
        for (int i = 0; i < Removed.GetCount(); ++i) {
            double shared = 0;
            if (!CollectSharedEdges(Removed.GetPolygon(i), outline, segments, shared))
                continue;
            for (const TCaScaffoldDeductLineSeg& segment : segments) {
                const GLineSeg onWall{{segment.FStartX, segment.FStartY}, {segment.FEndX, segment.FEndY}};
                for (int n = 0; n < FNeighbourPolygons->GetCount(); ++n) {
                    LoopToEdges(FNeighbourPolygons->GetPolygon(n)->GetOuterLoop(), edges);
                    for (const GLineSeg& edge : edges)
                        if (IsSegmentsOverlap(onWall, edge, 0.01, 0.01))
                            length += CommonLength(onWall, edge);
                }
            }
        }
    }
    if (length <= 0)
        return;
    AddParamRecord(FNeighbourComponent, kQuotaFormwork, Overlap, length, 1);
    AddParamRecord(FNeighbourComponent, kExtraHighFormwork, Overlap, length, 1);
}

double TCaWallBreakDeductionCalc::ScaffoldDepth(const TCaMultiPolygonList& Removed)
{
    auto* comp = ParamsOf(FFloorComponent);
    if (!comp || !FFloorComp || !FNeighbourComponent || !FNeighbourComp)
        return 0;
    const double area = Removed.GetArea();
    if (area <= 0 || !comp->HasParam(kLineWidth) || comp->GetParamValue(kLineWidth) <= 0)
        return 0;
    return area / ParamValueIn(*comp, kLineWidth, "mm");
}

void TCaWallBreakDeductionCalc::AddCutScaffoldRecords(const TCaMultiPolygonList& Removed)
{
    const double depth = ScaffoldDepth(Removed);
    if (depth <= 0)
        return;
    if (IsBill2013())
        AddScaffoldRecord("清单脚手架", depth);
    AddScaffoldRecord("定额脚手架", depth);
    AddScaffoldRecord("定额外脚手架", depth);
}

void TCaWallBreakDeductionCalc::AddScaffoldRecord(std::string_view Name, double Depth)
{
    // The other position's scaffolding is none of the wall's (an outer wall
    // has no inner scaffolding in front of its pillars).
    if (kvld::IsOtherPositionsScaffold(Name, ParamTextOf(FFloorComponent, kWallPosition)))
        return;
    AddParamRecord(FNeighbourComponent, Name, -1, Depth, 1);
}

bool TCaWallBreakDeductionCalc::WantsUnprocessed()
{
    // Only the neighbour just passed over, and only when its component was
    // bound for it (not left from an earlier neighbour).
    return IsBoundToNeighbour(FCurrentNeighbour) && MeetsWallOfItsKind();
}

bool TCaWallBreakDeductionCalc::MeetsWallOfItsKind() const
{
    const std::string other = SubClassOf(FNeighbourComponent);
    return (SameText(FSubClass, kConcreteWall) && SameText(other, kConcreteWall))
           || (SameText(FSubClass, kBrickWall) && SameText(other, kBrickWall));
}

void TCaWallBreakDeductionCalc::HandleUnprocessed()
{
    auto copy = KeepUncutNeighbour();
    if (!copy)
        return;
    FNeighbourEntries.push_back({FOverlap, copy.get()});
    FNeighbourOwners.push_back({copy.get(), FNeighbourComponent});
    FTouchingCopies.push_back(std::move(copy));
}

void TCaWallBreakDeductionCalc::FinishFloorItem()
{
    TCaBreakDeductionCalc::FinishFloorItem();
    UpdateScaffoldLength();
    if (kvld::AutomaticCalculationOn())
        RunHeightDeduction();
    if (!IsConcreteOrShaftWall() || FNeighbourEntries.empty())
        return;
    if (FDeducted)
        FinishDeductedWall();
    else
        AddTouchingWallFormworkRecords();
    FNeighbourEntries.clear();
    FNeighbourOwners.clear();
    FTouchingCopies.clear();
}

TObject* TCaWallBreakDeductionCalc::OwnerOf(const TCaMultiPolygonList* Polygons) const
{
    const auto it = std::find_if(FNeighbourOwners.begin(), FNeighbourOwners.end(),
                                 [&](const TOwner& Owner) { return Owner.FPolygons == Polygons; });
    if (it == FNeighbourOwners.end())
        return nullptr;
    // A polygon sub-component stands for its owner, which carries the rules.
    TObject* item = it->FComponent;
    return ParamsOf(item) ? item : nullptr;
}

void TCaWallBreakDeductionCalc::FinishDeductedWall()
{
    if (!FFloorComponent || !FFloorCompDC)
        return;
    if (FPolygons->GetCount() == 1) {
        if (FPolygons->GetPolygon(0)->GetPerimeter() > 0)
            SetExposedPerimeter(FFloorComponent, FPolygons->GetPolygon(0));
    } else {
        // The pieces were handed to the sub-components in order, each keeping
        // its index as the polygon's ID.
        for (int i = 0; i < FPolygons->GetCount(); ++i) {
            TCaMultiPolygon* polygon = FPolygons->GetPolygon(i);
            if (polygon->GetPerimeter() > 0)
                if (TObject* child = FFloorCompDC->GetChild(polygon->GetID()))
                    SetExposedPerimeter(child, polygon);
        }
    }
    AddSideFormworkRecords();
}

void TCaWallBreakDeductionCalc::SetExposedPerimeter(TObject* Component, TCaMultiPolygon* Polygon)
{
    auto* comp = ParamsOf(Component);
    if (!comp || !comp->HasParam(kExposedPerimeter))
        return;
    std::string text =
        kvld::FloatToStr(RoundTo(Polygon->GetPerimeter() * 0.001, comp->GetParamPrecision(kExposedPerimeter)));
    kvld::PageVector<TCaScaffoldDeductLineSeg> segments;
    for (const TEntry& entry : FNeighbourEntries) {
        double shared = 0;
        if (OwnerOf(entry.FPolygons) && CollectSharedEdges(Polygon, entry.FPolygons, segments, shared))
            text += "-" + kvld::FloatToStr(RoundTo(shared * 0.001, -8));
    }
    comp->SetParamExpr(kExposedPerimeter, text);
}

void TCaWallBreakDeductionCalc::AddSideFormworkRecords()
{
    const bool bill2013 = IsBill2013();
    for (const TEntry& entry : FSideEntries) {
        TObject* owner = OwnerOf(entry.FPolygons);
        double top = 0;
        double bottom = 0;
        bool stale = false;
        if (!owner || !GetElevationRange(owner, top, stale, bottom))
            continue;
        const double height = std::min(FormedTopBeside(entry.FPolygons), top) - std::max(FBottom, bottom);
        if (height <= 0)
            continue;
        if (bill2013 && !IsQDFormworkDeducted(FFloorComponent, owner))
            AddParamRecord(owner, kBillFormwork, height, entry.FValue, 1);
        if (!IsDEFormworkDeducted(FFloorComponent, owner)) {
            AddParamRecord(owner, QuotaFormworkName(), height, entry.FValue, 1);
            AddParamRecord(owner, kExtraHighFormwork, height, entry.FValue, 1);
        }
    }
}

double TCaWallBreakDeductionCalc::FormedTopBeside(const TCaMultiPolygonList* Neighbour)
{
    // The faces are formed up to what rests on the wall, where its own
    // formwork stops ([层高]-[墙高扣减值]), not up to its top elevation. A wall
    // in pieces keeps the deduction in each piece: the pieces beside the
    // neighbour give it, the least of them where they differ.
    const auto deduction = [](TObject* Component, double& Value) {
        auto* comp = ParamsOf(Component);
        if (!comp || !comp->HasParam(kHeightDeduction))
            return false;
        Value = ParamValueIn(*comp, kHeightDeduction, "mm");
        return true;
    };
    double least = 0;
    deduction(FFloorComponent, least);
    if (FFloorCompDC && FPolygons->GetCount() > 1) {
        bool found = false;
        kvld::PageVector<TCaScaffoldDeductLineSeg> segments;
        for (int i = 0; i < FPolygons->GetCount(); ++i) {
            TCaMultiPolygon* polygon = FPolygons->GetPolygon(i);
            double shared = 0;
            double value = 0;
            if (CollectSharedEdges(polygon, Neighbour, segments, shared) && shared > 0
                && deduction(FFloorCompDC->GetChild(polygon->GetID()), value)) {
                least = found ? std::min(least, value) : value;
                found = true;
            }
        }
    }
    return FTop - least;
}

void TCaWallBreakDeductionCalc::AddTouchingWallFormworkRecords()
{
    for (const TEntry& entry : FNeighbourEntries)
        if (TObject* owner = OwnerOf(entry.FPolygons); owner && SameText(SubClassOf(owner), kConcreteWall))
            AddContactFormworkRecords(owner, *entry.FPolygons, entry.FValue, QuotaFormworkName(),
                                      FBoundPolygons ? FBoundPolygons.get() : FPolygons);
}

void TCaWallBreakDeductionCalc::UpdateScaffoldLength()
{
    if (!SameText(ParamTextOf(FFloorComponent, kWallPosition), kOuterWall) || !FFloorCompDC)
        return;
    auto* fillUp = AsIntf<kvld::IFillUpShape>(FShape);
    TCaFillUpPointList* points = fillUp ? fillUp->GetFillUpPoints() : nullptr;
    if (!points || points->GetCount() < 2)
        return;
    auto* first = dynamic_cast<TCaFillUpPoint*>(points->GetFirst());
    auto* last = dynamic_cast<TCaFillUpPoint*>(points->GetLast());
    if (!first || !last)
        return;
    const GLineSeg line{{first->GetX(), first->GetY()}, {last->GetX(), last->GetY()}};
    const int children = FFloorCompDC->GetChildCount();
    if (children == 0) {
        // The wall as bound on this floor: the pillars at its corners are cut
        // out of what is left of it.
        SetScaffoldLength(FFloorComponent, CountScaffoldCorners(FBoundPolygons ? *FBoundPolygons : *FPolygons, line));
        return;
    }
    for (int i = 0; i < children && i < FPolygons->GetCount(); ++i) {
        TCaMultiPolygonList piece;
        piece.AddCopy(FPolygons->GetPolygon(i));
        SetScaffoldLength(FFloorCompDC->GetChild(i), CountScaffoldCorners(piece, line));
    }
}

int TCaWallBreakDeductionCalc::CountScaffoldCorners(const TCaMultiPolygonList& Outline, const GLineSeg& Line)
{
    auto* fillUp = AsIntf<kvld::IFillUpShape>(FShape);
    TCaFillUpPointList* points = fillUp ? fillUp->GetFillUpPoints() : nullptr;
    if (!points)
        return 0;
    const double slope = GetLineSlope(GetLineEquation(Line.P0, Line.P1));
    // Among the intersecting shapes that share the floor: a concrete pillar over
    // the point, and a wall over it with a fill-up point there that turns away.
    const auto onFloor = [this](TObject* Other, std::string& Category, std::string& SubClass) {
        auto* prj = AsIntf<kvld::IDeductionPrjComponent>(PrjComponentOfShape(Other));
        if (!prj || !prj->FindFloorComponentByNo(FFloorNo))
            return false;
        Category = prj->GetCompCategory();
        SubClass = prj->GetCompSubClass();
        return true;
    };
    const auto covers = [this](TObject* Other, const GPointF& At) {
        auto* shape = AsIntf<kvld::IDeductionShape>(Other);
        const TCaMultiPolygonList* polygons = shape ? shape->GetFloorInPolygons(FFloorNo) : nullptr;
        return polygons && polygons->ContainsPoint(1e-6, At.X, At.Y);
    };
    const auto pillarAt = [&](const GPointF& At) {
        for (int i = 0; i < FShapeIntf->GetIntersectShapeCount(); ++i) {
            TObject* other = FShapeIntf->GetIntersectShape(i);
            std::string category, subClass;
            if (other && other != FShape && onFloor(other, category, subClass) && SameText(category, "柱")
                && SameText(subClass, kConcretePillar) && covers(other, At))
                return true;
        }
        return false;
    };
    const auto wallCornerAt = [&](const GPointF& At) {
        for (int i = 0; i < FShapeIntf->GetIntersectShapeCount(); ++i) {
            TObject* other = FShapeIntf->GetIntersectShape(i);
            std::string category, subClass;
            if (!other || other == FShape || !onFloor(other, category, subClass) || !SameText(category, "墙")
                || !(SameText(subClass, kConcreteWall) || SameText(subClass, kBrickWall)) || !covers(other, At))
                continue;
            auto* wall = AsIntf<kvld::IFillUpShape>(other);
            TCaFillUpPointList* wallPoints = wall ? wall->GetFillUpPoints() : nullptr;
            if (!wallPoints || wallPoints->GetCount() < 2)
                continue;
            auto* p1 = dynamic_cast<TCaFillUpPoint*>(wallPoints->GetFirst());
            auto* p2 = dynamic_cast<TCaFillUpPoint*>(wallPoints->GetLast());
            if (!p1 || !p2)
                continue;
            bool near = false;
            for (int k = 0; k < wallPoints->GetCount() && !near; ++k)
                if (auto* p = dynamic_cast<TCaFillUpPoint*>(wallPoints->GetPoint(k)))
                    near = std::hypot(p->GetX() - At.X, p->GetY() - At.Y) <= 1;
            const double otherSlope =
                GetLineSlope(GetLineEquation({p1->GetX(), p1->GetY()}, {p2->GetX(), p2->GetY()}));
            if (near && std::abs(otherSlope - slope) > 0.05)
                return true;
        }
        return false;
    };
    int corners = 0;
    for (int k = 0; k < points->GetCount(); ++k) {
        auto* point = dynamic_cast<TCaFillUpPoint*>(points->GetPoint(k));
        if (!point)
            continue;
        const GPointF at{point->GetX(), point->GetY()};
        if (Outline.ContainsPoint(1e-6, at.X, at.Y) && pillarAt(at) && wallCornerAt(at))
            ++corners;
    }
    return corners;
}

void TCaWallBreakDeductionCalc::SetScaffoldLength(TObject* Component, int Corners)
{
    auto* comp = ParamsOf(Component);
    if (!comp || !AsIntf<ICaComponentDeductionCalc>(Component) || !comp->HasParam("墙脚手架长")
        || !comp->HasParam("墙净长"))
        return;
    // The net length after the cuts of this run.
    comp->CalcParam("墙净长");
    const double length = comp->GetParamValue("墙净长") - comp->GetLineWidth() / 1000 / 2 * Corners;
    comp->SetParamExpr("墙脚手架长", kvld::FloatToStr(length));
    comp->CalcParam("墙脚手架长");
}

void TCaBrickWallBreakDeductionCalc::SetDeducted()
{
    TCaWallBreakDeductionCalc::SetDeducted();
    if (!IsScaffoldDeducted(FFloorComponent, FNeighbourComponent)
        || !SameText(SubClassOf(FNeighbourComponent), kConstructPillar))
        return;
    // Removed holds the covered part again: the wall's SetDeducted refilled it
    // for the scaffolding records.
    const double depth = ScaffoldDepth(*FRemoved);
    if (depth <= 0)
        return;
    AddScaffoldRecord("定额里脚手架", depth);
    AddParamRecord(FNeighbourComponent, "定额单排脚手架", -1, depth, 1);
}

void kvld::RegisterWallBreakDeductionCalcs(TCaDeductionCalcFactory& Factory)
{
    for (const std::string_view key : {"填充墙", "电梯井墙", "砼墙"})
        Factory.RegisterClass(TCaWallBreakDeductionCalc::StaticClassInfo(), key);
    Factory.RegisterClass(TCaBrickWallBreakDeductionCalc::StaticClassInfo(), "砖墙");
    Factory.RegisterClass(TCaAGirderBreakDeductionCalc::StaticClassInfo(), "暗梁");
}
