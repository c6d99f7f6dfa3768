/*
 * Calculates coping bars by replacing the end handling and hoop count of the ring-beam calculator.
 * The long-bar steps work on the current steel, which must be set first. Shapes at a bar end are
 * collected and filtered, the first cap support is stored as the bar's neighbour, and the end
 * moves to its face. The length formula then reads the stored neighbours, so it has to come after
 * the ends. Hoops do not use those neighbours: supports are looked up again at both ends of each
 * drawn piece.
 */
#include "BusiModel/SteelCalc/unCaWallCapCompSteelCalc.h"

#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Rules/kvldFoundationModelIntf.h"
#include "BusiModel/Steel/unCaBaseSingleSteelList.h"
#include "BusiModel/SteelCalc/kvldRingBeamPlan.h"
#include "BusiModel/SteelCalc/unCaBaseSteelCalcFactory.h"
#include "BusiModel/SteelCalc/unCaBaseWallCapCompSteel.h"
#include "BusiModel/SteelCalc/unCaGirderCompHoopSteel.h"
#include "Platform/Core/kvldAsciiCase.h"

#include <algorithm>
#include <cmath>

KVLD_DEFINE_CLASS(TCaWallCapCompSteelCalc, TCaRingBeamCompSteelCalc, &kvld::NewOnHeap<TCaWallCapCompSteelCalc>, {})

namespace {

constexpr double kTol = 0.01;
constexpr double kCapEdgeDistance = 50;

TCaComponent* ComponentOf(TCaBaseCompSteel* Bar)
{
    return dynamic_cast<TCaComponent*>(Bar ? Bar->GetComponent() : nullptr);
}

// Foundation members are refused except foundation beams, as are brick and infill walls. Shape
// must not be null.
bool IsCapExcluded(TCaDigitizerShape* Shape)
{
    const std::string subClass = Shape->GetCompSubClass();
    return (Shape->GetCompCategory() == "基础工程" && subClass != "基础梁") || subClass == "砖墙" ||
           subClass == "填充墙";
}

// The elevations of a component; false without its parameters.
bool ElevationsOf(TCaComponent* Component, double& Bottom, double& Top)
{
    // On false Bottom and Top are left untouched, so callers must test the result before they use
    // them.
    TCaCompParamList* params = Component ? Component->GetParamList() : nullptr;
    if (!params)
        return false;
    Bottom = params->GetParamFloatByCode("底标高");
    Top = params->GetParamFloatByCode("顶标高");
    return true;
}

// The shape's component instance on the floor; nullptr when none.
TCaComponent* FloorInstanceOf(TCaDigitizerShape* Shape, std::string_view Floor)
{
    auto* sheet = dynamic_cast<kvld::IFoundationPrjComponent*>(Shape->GetPrjComponent());
    return dynamic_cast<TCaComponent*>(sheet ? sheet->FindOverlappingFloorComponent(Floor) : nullptr);
}

// A hoop finds its reference bar through the list that owns it; the first coping bar with the
// exact top-bar kind is taken, or nullptr if there is none.
TCaBaseWallCapCompSteel* FirstCapTopBar(TCaBaseCompSteel* Bar)
{
    TCaBaseSingleSteelList* list = Bar ? Bar->GetOwnerList() : nullptr;
    for (int i = 0; list && i < list->GetCount(); ++i)
        if (auto* cap = dynamic_cast<TCaBaseWallCapCompSteel*>(list->Items(i)); cap && cap->GetCompSteelType() == "面筋")
            return cap;
    return nullptr;
}

} // namespace

TCaBaseWallCapCompSteel* TCaWallCapCompSteelCalc::CurCapBar() const
{
    return dynamic_cast<TCaBaseWallCapCompSteel*>(GetCurSteel());
}

bool TCaWallCapCompSteelCalc::IsCapSupport(std::string_view SubClass)
{
    for (std::string_view support : {"砼柱", "构造柱", "砼墙", "暗柱", "端柱"})
        if (kvld::SameText(SubClass, support))
            return true;
    return false;
}

bool TCaWallCapCompSteelCalc::HasCapSupport(const TShapes& Shapes)
{
    return std::any_of(Shapes.begin(), Shapes.end(),
                       [](TCaDigitizerShape* Shape) { return IsCapSupport(Shape->GetCompSubClass()); });
}

void TCaWallCapCompSteelCalc::CalcSteel()
{
    if (TCaBaseCompSteel* bar = GetCurSteel())
        CalcLongOrHoopSteel(bar->GetCompSteelType());
}

void TCaWallCapCompSteelCalc::CalcTopSteel()
{
    // The ends are located for a bar of any kind, and before the formula, which depends on the
    // neighbours found there.
    LocateBarEnds();
    if (TCaBaseCompSteel* bar = GetCurSteel();
        bar && (kvld::SameText(bar->GetCompSteelType(), "面筋") || kvld::SameText(bar->GetCompSteelType(), "底筋")))
        BuildLongBarFormula();
}

// ---- Ends -------------------------------------------------------------------------------------------

bool TCaWallCapCompSteelCalc::IsOutsideHeight(double CapBottom, double CapTop, double ShapeBottom, double ShapeTop)
{
    // Members that merely touch count as outside. For a coping from 3.00 to 3.10, a wall ending at
    // 3.00 is outside because 3.00 > 2.99, while one ending at 3.05 overlaps and stays.
    return CapBottom > ShapeTop - kTol || ShapeBottom > CapTop - kTol;
}

void TCaWallCapCompSteelCalc::FilterEndShapes(TCaBaseRingBeamCompSteel* Bar, TShapes& Shapes)
{
    auto* cap = dynamic_cast<TCaBaseWallCapCompSteel*>(Bar);
    TCaComponent* component = ComponentOf(cap);
    if (!component)
        return;
    // The host wall lies under the coping itself; if it is a concrete wall it would otherwise pass
    // as a cap support at the ends.
    if (TCaDigitizerShape* plan = component->GetDrawnShape())
        std::erase(Shapes, plan->GetHostShape());
    const std::string floor = component->GetFloorNo();
    double capBottom = 0;
    double capTop = 0;
    // Without the coping's own elevations the height test is skipped and only the excluded kinds
    // are removed.
    const bool capKnown = ElevationsOf(component, capBottom, capTop);
    std::erase_if(Shapes, [&](TCaDigitizerShape* Shape) {
        if (IsCapExcluded(Shape))
            return true;
        double bottom = 0;
        double top = 0;
        // A member whose instance is not found stays.
        return capKnown && ElevationsOf(FloorInstanceOf(Shape, floor), bottom, top) &&
               IsOutsideHeight(capBottom, capTop, bottom, top);
    });
}

void TCaWallCapCompSteelCalc::LocateBarEnds() { LocateOwnEnds(CurCapBar()); }

// Leaves the filtered list in Shapes, from which PlaceBarEnd picks the same support again. When no
// cap support is found, the neighbour held by the bar is not changed here.
void TCaWallCapCompSteelCalc::DetectEndJunction(bool AtStart, TCaDigitizerShape* PlanShape, TShapes& Shapes)
{
    TCaBaseWallCapCompSteel* bar = CurCapBar();
    if (!bar || !PlanShape)
        return;
    const TCaPoint& end = AtStart ? bar->GetStartPoint() : bar->GetEndPoint();
    CollectEndShapes(ComponentOf(bar), PlanShape, end.GetX(), end.GetY(), Shapes);
    FilterEndShapes(bar, Shapes);
    const auto support = std::find_if(Shapes.begin(), Shapes.end(),
                                      [](TCaDigitizerShape* Shape) { return IsCapSupport(Shape->GetCompSubClass()); });
    if (support != Shapes.end())
        AtStart ? bar->SetStartNeighbour(*support) : bar->SetEndNeighbour(*support);
}

void TCaWallCapCompSteelCalc::PlaceBarEnd(bool AtStart, TCaDigitizerShape* PlanShape, TShapes& Shapes)
{
    TCaBaseWallCapCompSteel* bar = CurCapBar();
    TCaComponent* component = ComponentOf(bar);
    if (!component || !PlanShape)
        return;
    // The support the detection chose: the first cap support of the list.
    const auto support = std::find_if(Shapes.begin(), Shapes.end(),
                                      [](TCaDigitizerShape* Shape) { return IsCapSupport(Shape->GetCompSubClass()); });
    if (support == Shapes.end())
        return;
    const int geometry = (*support)->GetGeometryKind();
    // For any other geometry kind the end keeps its position, but a neighbour already stored
    // stays, so the formula still anchors the bar there.
    if (geometry != 0 && geometry != 1)
        return;
    // This reference points into the bar itself, so the opposite end and the axis are read before
    // the move changes it.
    TCaPoint& point = AtStart ? bar->GetStartPoint() : bar->GetEndPoint();
    const GPointF other = kvld::PlanXY(AtStart ? bar->GetEndPoint() : bar->GetStartPoint());
    const GLineSeg barAxis{kvld::PlanXY(bar->GetStartPoint()), kvld::PlanXY(bar->GetEndPoint())};
    MoveToNearestFace(*support, component->GetFloorNo(), kvld::LineOf(barAxis), other, point);
}

// ---- Long-bar formulas ------------------------------------------------------------------------------

std::string TCaWallCapCompSteelCalc::CapEndPiece(std::string_view Anchor, std::string_view SupportSubClass)
{
    // The pieces are simply joined behind the net length, so each must carry its own sign. An end
    // without a support has an empty sub-class and takes the cover; two such ends give
    // "[单筋!净长]-[单筋!保护层厚度]-[单筋!保护层厚度]".
    return IsCapSupport(SupportSubClass) ? std::string(Anchor) : std::string("-[单筋!保护层厚度]");
}

void TCaWallCapCompSteelCalc::BuildLongBarFormula()
{
    TCaBaseWallCapCompSteel* bar = CurCapBar();
    if (!bar || !bar->GetComponent())
        return;
    const std::string kind = bar->GetCompSteelType();
    // The kind is tested here as well as in CalcTopSteel because this method is public and can be
    // called on its own.
    if (!kvld::SameText(kind, "面筋") && !kvld::SameText(kind, "底筋"))
        return;
    const std::string anchor = AnchorPiece(bar);
    const std::string start = CapEndPiece(anchor, bar->GetStartNeighbourSubClass());
    const std::string end = CapEndPiece(anchor, bar->GetEndNeighbourSubClass());
    bar->SetSteelFormula("[单筋!净长]" + start + end);
    SetLongBarPicture(start, end);
    CalcLengthAndWeight(bar);
}

// ---- Hoops ------------------------------------------------------------------------------------------

int TCaWallCapCompSteelCalc::CapHoopCount(double Length, double Deduction, double Spacing)
{
    if (Spacing <= 0)
        return 0;
    // Length 3000 with 50 off at a support, 25 of cover at the other end and spacing 200 gives
    // 2925/200 = 14.625, rounded up to 15 intervals and so 16 hoops.
    return static_cast<int>(std::ceil((Length - Deduction) / Spacing)) + 1;
}

// Measures the drawn pieces even when there is just one, instead of using a bar's net length. The
// top bar serves only to filter the shapes at the ends, yet without it the count is 0.
int TCaWallCapCompSteelCalc::GetRingBeamHoopCount(TCaBaseCompSteel* Hoop)
{
    TCaComponent* component = ComponentOf(Hoop);
    TCaDigitizerShape* plan = component ? component->GetDrawnShape() : nullptr;
    auto* hoop = dynamic_cast<TCaGirderCompHoopSteel*>(Hoop);
    TCaBaseWallCapCompSteel* reference = FirstCapTopBar(Hoop);
    if (!plan || !reference || !hoop)
        return 0;
    const double cover = component->GetParamValue("保护层厚度");
    // Each end of a piece is judged on its own, so a piece can deduct 50 at one end and the cover
    // at the other.
    const auto endDeduction = [&](const GPointF& Point) {
        TShapes shapes;
        plan->CollectShapesContainingPoint(Point.X, Point.Y, 1, shapes);
        FilterEndShapes(reference, shapes);
        return HasCapSupport(shapes) ? kCapEdgeDistance : cover;
    };
    int count = 0;
    ForEachPiece(plan, component->GetFloorNo(), [&](const GPointF& A, const GPointF& B) {
        count += CapHoopCount(kvld::PlanDistance(A, B), endDeduction(A) + endDeduction(B), hoop->GetSteelMin());
    });
    return count;
}

// ---- Registration -----------------------------------------------------------------------------------

void RegisterWallCapSteelCalcClasses()
{
    kvld::TClassRegistry& registry = kvld::TClassRegistry::Instance();
    for (const kvld::TClassInfo* info :
         {&TCaWallCapCompSteelCalc::StaticClassInfo(), &TCaBaseWallCapCompSteel::StaticClassInfo()})
        registry.Register(*info);
    // The steel operation asks this factory for the coping calculator by name; until it is
    // registered, copings are run by the beam calculator.
    TCaGirderSteelCalcFactory::Instance().RegisterClass(TCaWallCapCompSteelCalc::StaticClassInfo());
    RegisterWallCapSteelClasses();
}
