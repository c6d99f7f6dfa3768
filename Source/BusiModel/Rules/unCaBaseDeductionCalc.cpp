/*
 * Cuts the footprints of touching neighbours out of a placed shape's floor polygons. Execute binds
 * the shape and its rule in BeginCalc, then CalcFloors visits the floor items, CalcFloorItem binds
 * one floor's component, elevations and polygons, and ProcessNeighbour tests and cuts one
 * neighbour at a time. The steps talk through the member fields, so each relies on those before it
 * having run, and the virtual hooks read the same fields. Cuts change the floor item's own polygon
 * list, so the order of the neighbours decides what a later one still finds. The static helpers at
 * the end compare outlines, write scratch pad records and question rules.
 */
#include "BusiModel/Rules/unCaBaseDeductionCalc.h"

#include "BusiModel/Foundation/kvldCalcWarnings.h"
#include "BusiModel/Foundation/unCaBaseItem.h"
#include "BusiModel/Foundation/unCaRoundToDigit.h"
#include "BusiModel/Geometry/unCa2DBoolOperManage.h"
#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "BusiModel/Geometry/unCaMultiPolygon.h"
#include "BusiModel/Rules/kvldBreakModelIntf.h"
#include "BusiModel/Rules/kvldMediatorModelIntf.h"
#include "BusiModel/Rules/kvldRuleBuildModelIntf.h"
#include "BusiModel/Rules/unCaDeductItemScratchpad.h"
#include "BusiModel/Rules/unCaHeightDeductionCalcFactory.h"
#include "BusiModel/Rules/unCaRule.h"
#include "BusiModel/Rules/unCaRuleTableList.h"
#include "Library/Rules/unCondSet.h"
#include "Library/BaseItem/unObjOperate.h"
#include "Platform/Core/kvldAsciiCase.h"

#include <algorithm>
#include <cmath>
#include <utility>

KVLD_DEFINE_CLASS(TCaBaseDeductionCalc, TObject, nullptr, {})


namespace {

constexpr std::string_view kFoundationFloor = "0";
constexpr std::string_view kCastSlab = "现浇板";

// A polygon counts in the cuts when its outer loop has more than two points.
bool Counts(const TCaMultiPolygon& Polygon) { return Polygon.GetOuterLoop().Count() > 2; }

// Gives an empty string when the object is null or lacks the interface, so comparisons with a
// category name simply fail and callers need no null check of their own.
std::string CategoryOf(TObject* PrjComponent)
{
    auto* comp = AsIntf<kvld::IDeductionPrjComponent>(PrjComponent);
    return comp ? comp->GetCompCategory() : std::string();
}

std::string SubClassOf(TObject* PrjComponent)
{
    auto* comp = AsIntf<kvld::IDeductionPrjComponent>(PrjComponent);
    return comp ? comp->GetCompSubClass() : std::string();
}

TObject* PrjComponentOf(TObject* Shape)
{
    auto* shape = AsIntf<kvld::IDeductionShape>(Shape);
    return shape ? shape->GetPrjComponent() : nullptr;
}

kvld::IDeductionSheet* SheetOf(TObject* Shape)
{
    auto* shape = AsIntf<kvld::IDeductionShape>(Shape);
    return shape ? AsIntf<kvld::IDeductionSheet>(shape->GetBluePrintObject()) : nullptr;
}

// The instance of the component on the floor of that number.
TObject* InstanceOn(TObject* PrjComponent, std::string_view FloorNo)
{
    auto* comp = AsIntf<kvld::IDeductionPrjComponent>(PrjComponent);
    return comp ? comp->FindFloorComponentByNo(FloorNo) : nullptr;
}

// Each cutter in turn: Cut(polygon, cutter, result) for every component
// polygon, then the result replaces the component's list, so a later cutter
// works on what the earlier ones left. Cutters of two points or fewer are
// passed over.
template <class TCut> void CutByEach(TCaMultiPolygonList& Polygons, const TCaMultiPolygonList& Cutters, TCut Cut)
{
    for (int c = 0; c < Cutters.GetCount(); ++c) {
        TCaMultiPolygon* cutter = Cutters.GetPolygon(c);
        if (!Counts(*cutter))
            continue;
        // A fresh list per cutter, because Cut reads Polygons while it writes. Whatever Cut does
        // not put into result is gone after the move below, which is how a polygon gets dropped.
        TCaMultiPolygonList result;
        for (int i = 0; i < Polygons.GetCount(); ++i)
            Cut(*Polygons.GetPolygon(i), *cutter, result);
        Polygons.ClearAndMoveFrom(result);
    }
}

} // namespace

TCaBaseDeductionCalc::TCaBaseDeductionCalc()
    : FRemoved(std::make_unique<TCaMultiPolygonList>()), FPieces(std::make_unique<TCaMultiPolygonList>())
{
}

TCaBaseDeductionCalc::~TCaBaseDeductionCalc()
{
    FShape = nullptr;
    FRule = nullptr;
}

int TCaBaseDeductionCalc::Execute(TObject* Shape)
{
    if (const int refused = BeginCalc(Shape); refused != 0)
        return refused;
    return CalcFloors();
}

// The base BeginCalc binds no floor item, so on this path a CanDeduct override cannot count on
// FFloorNo, FFloorComp, FNeighbourComp or FOverlap; in a normal run they are set before CanDeduct
// is asked.
bool TCaBaseDeductionCalc::QueryCanDeduct(TObject* Shape, TObject* Neighbour)
{
    BeginCalc(Shape);
    FNeighbour = Neighbour;
    FNeighbourBluePrint = SheetOf(Neighbour);
    return CanDeduct(Shape, Neighbour);
}

int TCaBaseDeductionCalc::BeginCalc(TObject* Shape)
{
    FShapeIntf = AsIntf<kvld::IDeductionShape>(Shape);
    if (!FShapeIntf)
        return 1;
    FShape = Shape;
    FBluePrint = SheetOf(Shape);
    if (!FBluePrint || !FBluePrint->HasAxisNet())
        return 1;
    FPrjComponent = FShapeIntf->GetPrjComponent();
    FPrjComp = AsIntf<kvld::IDeductionPrjComponent>(FPrjComponent);
    if (!FPrjComp)
        return 1;
    FCategory = FPrjComp->GetCompCategory();
    FSubClass = FPrjComp->GetCompSubClass();
    // Category and sub-class must be set before this call, since a GetRule override may choose by
    // them.
    FRule = GetRule();
    // The table is only asked for when no rule was found. An empty table adds a warning to the
    // component; a filled table without a fitting rule refuses the shape silently.
    if (const TCaRuleTableList* table = FRule ? nullptr : GetRuleTable(); table && table->GetCount() == 0)
        kvld::AddCalcWarning(FPrjComponent, std::string("扣减规则表“") + table->GetListFileName() + "”为空，未扣减");
    return FRule ? 0 : 1;
}

int TCaBaseDeductionCalc::CalcFloors()
{
    BeforeFloors();
    int result = 0;
    for (int i = 0; i < FShapeIntf->GetFloorItemCount(); ++i) {
        FFloorItem = FShapeIntf->GetFloorItem(i);
        if (!FFloorItem)
            continue;
        result = CalcFloorItem();
        // Only -1 ends the loop; 1, as for elevations that are still stale, lets the next floor
        // run. AfterFloors is called in either case, so it can close what BeforeFloors opened.
        if (result == -1)
            break;
    }
    AfterFloors();
    return result;
}

// Binds the floor fields in the order the hooks need: component, elevations, polygon lists, then
// BindComponent. A floor on which the component has no instance, or whose height range is not
// known, returns early, and neither BindComponent nor FinishFloorItem runs for it.
int TCaBaseDeductionCalc::CalcFloorItem()
{
    FFloorNo = FFloorItem->GetFloor();
    FFloorComponent = FPrjComp->FindFloorComponentByNo(FFloorNo);
    FFloorComp = AsIntf<kvld::IDeductionComponent>(FFloorComponent);
    if (!FFloorComp)
        return 0;
    bool stale = false;
    if (!GetElevationRange(FFloorComponent, FTop, stale, FBottom))
        return stale ? 1 : 0;
    FPolygons = FFloorItem->GetMPList();
    FCutList = FFloorItem->GetCutList();
    if (!FPolygons || !FCutList)
        return 0;
    BindComponent();
    FDeducted = false;
    int result = 0;
    for (int i = 0; i < FShapeIntf->GetIntersectShapeCount(); ++i) {
        bool processed = false;
        // Each neighbour overwrites result, so the floor's value is that of the last one, and no
        // value stops this loop. A neighbour that was not cut, for whatever reason, is offered to
        // HandleUnprocessed when the subclass wants it.
        result = ProcessNeighbour(FShapeIntf->GetIntersectShape(i), processed);
        if (!processed && WantsUnprocessed())
            HandleUnprocessed();
    }
    FinishFloorItem();
    return result;
}

// The tests run in a fixed order: sheet, instance on a floor, elevations, common height, bounds,
// and last the subclass's CanDeduct, which may therefore use FNeighbourComp and FOverlap. An early
// return leaves the fields not yet reached as an earlier neighbour set them, so HandleUnprocessed
// must not take them all for this neighbour's.
int TCaBaseDeductionCalc::ProcessNeighbour(TObject* Neighbour, bool& Processed)
{
    Processed = false;
    if (!Neighbour || Neighbour == FShape)
        return 0;
    FNeighbour = Neighbour;
    FNeighbourBluePrint = SheetOf(Neighbour);
    if (!FNeighbourBluePrint || !FNeighbourBluePrint->HasAxisNet())
        return 0;
    FNeighbourComponent = FindNeighbourComponent(Neighbour, FNeighbourBluePrint);
    if (!FNeighbourComponent)
        return 0;
    FNeighbourComp = AsIntf<kvld::IDeductionComponent>(FNeighbourComponent);
    double nbTop = 0;
    double nbBottom = 0;
    bool stale = false;
    // Success also proves that FNeighbourComp is not null, as GetElevationRange fails without that
    // interface; the code below uses it unchecked.
    if (!GetElevationRange(FNeighbourComponent, nbTop, stale, nbBottom))
        return stale ? 1 : 0;
    if (!GetOverlapHeight(FOverlap, nbBottom, nbTop, FBottom, FTop))
        return 0;
    if (!BoundsMeet(Neighbour) || !CanDeduct(FShape, Neighbour))
        return 0;
    // Asks for the floor of the instance found, not FFloorNo: after FindCrossFloorComponent the
    // two differ, for example "0" for the neighbour while a storey above is being calculated.
    FNeighbourPolygons = AsIntf<kvld::IDeductionShape>(Neighbour)->GetFloorInPolygons(FNeighbourComp->GetFloorNo());
    if (!FNeighbourPolygons)
        return 0;
    // Emptied per neighbour, so that in SetDeducted FRemoved holds only what this neighbour took.
    // The base difference cut puts nothing there; only the split modes do.
    ClearResult();
    // Split-keep is asked first and wins when a subclass answers yes to both questions.
    if (UseSplitKeep(FShape, Neighbour))
        DeductSplitKeep(*FPolygons, *FNeighbourPolygons);
    else if (UseSplit(FShape, Neighbour))
        DeductSplit(*FPolygons, *FNeighbourPolygons);
    else
        DeductDifference(*FPolygons, *FNeighbourPolygons);
    SetDeducted();
    Processed = true;
    return 0;
}

void TCaBaseDeductionCalc::ClearResult() { FRemoved->Clear(); }

void TCaBaseDeductionCalc::RunHeightDeduction()
{
    if (!FPrjComponent)
        return;
    auto* shape = AsIntf<kvld::IBreakShape>(FShape);
    auto calc = GetHeightDeductionCalcFactory().CreateCalc(FCategory, FSubClass,
                                                          shape ? shape->GetGraphicClassName() : std::string());
    if (calc)
        calc->Execute(FShape, FFloorComponent, FFloorItem);
}

// Needs FTop, FBottom and FOverlap of the current neighbour. With a range of 0 to 3000 and an
// overlap of 2400, the difference of 600 is far above the tolerance of 2.4e-9, so the height is
// partial; an overlap of 3000 gives 0 and is not.
void TCaBaseDeductionCalc::UpdatePartialHeight()
{
    FHeight = FTop - FBottom;
    FPartialHeight = std::abs(FOverlap - FHeight)
                     > std::max(1e-12, 1e-12 * std::min(std::abs(FOverlap), std::abs(FHeight)));
}

bool TCaBaseDeductionCalc::IsPillarKind(std::string_view Category, std::string_view SubClass) const
{
    if (!kvld::SameText(Category, "柱"))
        return false;
    static constexpr std::string_view kPillarKinds[] = {"砼柱", "砖柱", "石柱", "构造柱"};
    return std::any_of(std::begin(kPillarKinds), std::end(kPillarKinds),
                       [&](std::string_view Kind) { return kvld::SameText(SubClass, Kind); });
}

bool TCaBaseDeductionCalc::IsWallOrPillar(TObject* PrjComponent)
{
    const std::string category = CategoryOf(PrjComponent);
    return category == "墙" || category == "柱";
}

TObject* TCaBaseDeductionCalc::FindNeighbourComponent(TObject* Neighbour, kvld::IDeductionSheet* NeighbourSheet)
{
    auto* shape = AsIntf<kvld::IDeductionShape>(Neighbour);
    if (!shape || !shape->GetIsAdded())
        return nullptr;
    TObject* component = shape->GetPrjComponent();
    if (!AsIntf<kvld::IDeductionPrjComponent>(component))
        return nullptr;
    // The instance on the same floor takes precedence; another floor is searched only when there
    // is none.
    if (TObject* instance = InstanceOn(component, FFloorNo))
        return instance;
    return FindCrossFloorComponent(Neighbour, NeighbourSheet);
}

TObject* TCaBaseDeductionCalc::FindCrossFloorComponent(TObject* Neighbour, kvld::IDeductionSheet* NeighbourSheet)
{
    const std::string first = NeighbourSheet ? NeighbourSheet->GetSecondStoreyNo() : std::string();
    if (first.empty())
        return nullptr;
    TObject* component = PrjComponentOf(Neighbour);
    // The three cases differ in whom they test: here the neighbour must be a pillar kind, below
    // either the shape is a "砖墙" and the neighbour a wall or pillar, or the shape itself is a "柱"
    // and the neighbour may be anything. The instance found still has to share a height with the
    // shape in ProcessNeighbour before it can cut.
    if (FFloorNo == kFoundationFloor && IsPillarKind(CategoryOf(component), SubClassOf(component)))
        return InstanceOn(component, first);
    if (FFloorNo == first && IsWallOrPillar(component) && FSubClass == "砖墙")
        return InstanceOn(component, kFoundationFloor);
    if (FFloorNo == first && FCategory == "柱")
        return InstanceOn(component, kFoundationFloor);
    return nullptr;
}

bool TCaBaseDeductionCalc::GetElevationRange(TObject* Component, double& Top, bool& Stale, double& Bottom)
{
    Stale = false;
    auto* component = AsIntf<kvld::IDeductionComponent>(Component);
    if (!component)
        return false;
    const bool known = component->GetTopBottomElevation(Top, Bottom, Stale);
    if (!Stale)
        return known;
    // Elevations not yet calculated are brought up to date here, so that the
    // first calculation cuts what a second one would.
    if (auto* build = AsIntf<kvld::IRuleBuildComponent>(Component))
        build->CalculateAllParams();
    // The second read overwrites Stale as well, so a caller sees true only when the recalculation
    // did not settle the elevations.
    return component->GetTopBottomElevation(Top, Bottom, Stale);
}

bool TCaBaseDeductionCalc::GetOverlapHeight(double& Overlap, double NbBottom, double NbTop, double OwnBottom,
                                            double OwnTop)
{
    // Own range 0 to 3000 and neighbour 2400 to 3600 give 3000 - 2400 = 600. Ranges that only
    // touch give 0 and separate ones a negative value, so both are refused.
    Overlap = std::min(OwnTop, NbTop) - std::max(OwnBottom, NbBottom);
    return Overlap > 1e-10;
}

bool TCaBaseDeductionCalc::BoundsMeet(TObject* Neighbour)
{
    auto* other = AsIntf<kvld::IDeductionShape>(Neighbour);
    if (!other)
        return false;
    // Both rectangles are widened, so the gap bridged is twice this value: 2 in general and 1600
    // between two cast slabs. With ax2 = 100 and bx1 = 102, 101 <= 101 still holds.
    const double widen =
        FSubClass == kCastSlab && SubClassOf(other->GetPrjComponent()) == kCastSlab ? 800.0 : 1.0;
    double ax1 = 0, ay1 = 0, ax2 = 0, ay2 = 0, bx1 = 0, by1 = 0, bx2 = 0, by2 = 0;
    FShapeIntf->GetBounds(ax1, ay1, ax2, ay2);
    other->GetBounds(bx1, by1, bx2, by2);
    return ax1 - widen <= bx2 + widen && bx1 - widen <= ax2 + widen && ay1 - widen <= by2 + widen
           && by1 - widen <= ay2 + widen;
}

void TCaBaseDeductionCalc::CutDifference(const TCaMultiPolygonList& From, TCaMultiPolygonList& Into,
                                         TCaMultiPolygon& Cutter)
{
    TCa2DBoolOperManage& boolean = Get2DBoolOperManage();
    int pieces = 0;
    // The running count, not the length of FPieces, tells how much belongs to this cut: the list
    // is not cleared here and may still hold polygons of an earlier, larger cut.
    for (int i = 0; i < From.GetCount(); ++i)
        pieces = boolean.AppendDifference(From.GetPolygon(i), &Cutter, *FPieces, pieces);
    Into.AssignAllFrom(*FPieces, pieces);
}

void TCaBaseDeductionCalc::DeductDifference(TCaMultiPolygonList& Polygons, const TCaMultiPolygonList& Cutters)
{
    for (int c = 0; c < Cutters.GetCount(); ++c)
        if (TCaMultiPolygon* cutter = Cutters.GetPolygon(c); Counts(*cutter))
            CutDifference(Polygons, Polygons, *cutter);
}

void TCaBaseDeductionCalc::DeductDifference(const TCaMultiPolygonList& From, TCaMultiPolygonList& Into,
                                            const TCaMultiPolygonList& Cutters)
{
    const TCaMultiPolygonList* source = &From;
    for (int c = 0; c < Cutters.GetCount(); ++c)
        if (TCaMultiPolygon* cutter = Cutters.GetPolygon(c); Counts(*cutter)) {
            CutDifference(*source, Into, *cutter);
            // From the second counting cutter on, the intermediate result is the source; reading
            // From again would bring back what the first cutter took.
            source = &Into;
        }
    if (source == &From)
        Into.Assign(&From);
}

void TCaBaseDeductionCalc::SplitBy(TCaMultiPolygonList& Polygons, const TCaMultiPolygonList& Cutters, bool Keep)
{
    CutByEach(Polygons, Cutters, [&](TCaMultiPolygon& Polygon, TCaMultiPolygon& Cutter, TCaMultiPolygonList& Result) {
        // A component polygon of two points or fewer is left out of the result and so disappears
        // from the list once a counting cutter is applied.
        if (!Counts(Polygon))
            return; // dropped
        TCa2DBoolOperManage& boolean = Get2DBoolOperManage();
        boolean.Execute(TCa2DBoolOperManage::opSplit, &Polygon, &Cutter);
        Result.MoveFrom(*boolean.GetOutsidePart());
        // The copies must be taken before the move below, which hands the inside part's polygons
        // over to FCutList.
        FRemoved->AddCopies(boolean.GetInsidePart());
        if (Keep && FCutList)
            FCutList->MoveFrom(*boolean.GetInsidePart());
    });
}

void TCaBaseDeductionCalc::DeductSplit(TCaMultiPolygonList& Polygons, const TCaMultiPolygonList& Cutters)
{
    SplitBy(Polygons, Cutters, false);
}

void TCaBaseDeductionCalc::DeductSplitKeep(TCaMultiPolygonList& Polygons, const TCaMultiPolygonList& Cutters)
{
    SplitBy(Polygons, Cutters, true);
}

void TCaBaseDeductionCalc::LoopToEdges(const unCaMultiPolygon::TBoLoop& Loop, TArrayGLineSeg& Edges)
{
    Edges.clear();
    const int count = Loop.Count();
    Edges.reserve(static_cast<std::size_t>(count));
    for (int k = 0; k < count; ++k)
        Edges.push_back(GLineSeg{Loop[k].ToGPointF(), Loop[(k + 1) % count].ToGPointF()});
}

void TCaBaseDeductionCalc::SortPointsByXY(GPointF* Points, int HighIndex)
{
    // Rounding keeps tiny differences in X from deciding the order. X values 5.00001 and 5.00002
    // both round to 5.0000, so Y decides, as it must for the ends of a nearly vertical edge.
    const auto rounded = [](double V) { return RoundToDigit(V, -4); };
    for (int i = 0; i <= HighIndex; ++i)
        for (int j = i + 1; j <= HighIndex; ++j) {
            const double xi = rounded(Points[i].X), xj = rounded(Points[j].X);
            if (xj < xi || (xi == xj && rounded(Points[i].Y) > rounded(Points[j].Y)))
                std::swap(Points[i], Points[j]);
        }
}

// Compares each outer edge of the polygon with each outer edge of the others. Every overlapping
// pair yields a segment of its own, so an own edge with two neighbours along it contributes twice.
// Length and Segments are reset first, even when the input is refused.
bool TCaBaseDeductionCalc::CollectSharedEdges(TCaMultiPolygon* Polygon, const TCaMultiPolygonList* Others,
                                              kvld::PageVector<TCaScaffoldDeductLineSeg>& Segments, double& Length)
{
    Length = 0;
    Segments.clear();
    if (!Polygon || !Others || Others->GetCount() == 0 || Polygon->GetOuterLoop().Count() < 3)
        return false;
    const unCaMultiPolygon::TBoLoop& loop = Polygon->GetOuterLoop();
    TArrayGLineSeg own;
    LoopToEdges(loop, own);
    bool found = false;
    TArrayGLineSeg other;
    for (int o = 0; o < Others->GetCount(); ++o) {
        const TCaMultiPolygon* polygon = Others->GetPolygon(o);
        if (!Counts(*polygon))
            continue;
        LoopToEdges(polygon->GetOuterLoop(), other);
        for (const GLineSeg& f : other)
            for (std::size_t k = 0; k < own.size(); ++k) {
                const GLineSeg& e = own[k];
                if (!IsSegmentsOverlap(f, e, 0.01, 0.01))
                    continue;
                // Edge k starts at point k, as LoopToEdges builds them, so the index of the edge
                // also finds the point to mark.
                loop[static_cast<int>(k)].IsEdgeShared = true;
                GPointF ends[4] = {f.P0, f.P1, e.P0, e.P1};
                SortPointsByXY(ends, 3);
                // Of four sorted ends on one line, the middle two bound the common piece. Edges
                // from 0 to 10 and from 4 to 20 along X sort to 0, 4, 10, 20 and share 4 to 10, a
                // length of 6.
                Length += std::hypot(ends[2].X - ends[1].X, ends[2].Y - ends[1].Y);
                TCaScaffoldDeductLineSeg& segment = Segments.emplace_back();
                segment.SetStartPoint(ends[1].X, ends[1].Y);
                segment.SetEndPoint(ends[2].X, ends[2].Y);
                found = true;
            }
    }
    return found;
}

void TCaBaseDeductionCalc::AddDeductRecord(TObject* NeighbourItem, TObject* Param, double Value1, double Value2,
                                           std::uint8_t Sign)
{
    if (!Param)
        return;
    std::string name, group;
    GetStrPropByName(Param, "Name", name);
    GetStrPropByName(Param, "Group", group);
    AddDeductRecord(NeighbourItem, name, group, Value1, Value2, Sign);
}

void TCaBaseDeductionCalc::AddDeductRecord(TObject* NeighbourItem, std::string_view ParamName,
                                           std::string_view ParamGroup, double Value1, double Value2,
                                           std::uint8_t Sign)
{
    // The cast also yields null for a null neighbour, so one test covers both cases, and the
    // record is created only once there is a pad to take it.
    auto* neighbour = dynamic_cast<TCaBaseItem*>(NeighbourItem);
    TCaDeductItemScratchpad* pad = FFloorComp ? FFloorComp->GetDeductScratchpad() : nullptr;
    if (!neighbour || !pad)
        return;
    auto* record = kvld::NewObject<TCaDeductItemScratchpadItem>();
    record->SetNeighbourIDPath(neighbour->GetIDPath());
    record->SetValue1(Value1);
    record->SetValue2(Value2);
    record->SetSign(Sign);
    record->SetParamName(ParamName);
    record->SetParamGroup(ParamGroup);
    pad->AddItem(record);
}

void TCaBaseDeductionCalc::AddParamRecord(TObject* NeighbourItem, std::string_view ParamName, double Value1,
                                          double Value2, std::uint8_t Sign)
{
    auto* comp = AsIntf<kvld::IMediatorComponent>(FFloorComponent);
    if (comp && comp->HasParam(ParamName))
        AddDeductRecord(NeighbourItem, ParamName, comp->GetParamGroup(ParamName), Value1, Value2, Sign);
}

TObject* TCaBaseDeductionCalc::PrjComponentOfShape(TObject* Shape) { return PrjComponentOf(Shape); }

bool TCaBaseDeductionCalc::IsDecorationPair(TObject* Shape, TObject* Neighbour)
{
    for (TObject* shape : {Shape, Neighbour})
        if (auto* comp = AsIntf<kvld::IBreakPrjComponent>(PrjComponentOf(shape));
            comp && comp->GetCompSpec() == "装饰装修工程")
            return true;
    return false;
}

void TCaBaseDeductionCalc::AddOrderCondition(TCondSet& Conditions, TObject* PrjA, TObject* PrjB)
{
    auto* a = AsIntf<kvld::IBreakPrjComponent>(PrjA);
    auto* b = AsIntf<kvld::IBreakPrjComponent>(PrjB);
    // Strictly greater: equal positions, or two components without an owner (-1 each), add no
    // condition. Positions 5 and 2 add it; 2 and 5 do not.
    if ((a ? a->GetOwnerIndex() : -1) > (b ? b->GetOwnerIndex() : -1))
        Conditions.AddCond("序号", "后");
}

bool TCaBaseDeductionCalc::RuleAnswersYes(const TCaRule& Rule, const TCondSet& Conditions)
{
    // Starts empty, so a rule that leaves the answer unwritten counts as a no.
    std::string answer;
    Rule.Evaluate(Conditions, answer);
    return kvld::SameText(answer, "是");
}
