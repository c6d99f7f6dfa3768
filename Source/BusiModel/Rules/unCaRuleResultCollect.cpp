// The collection passes of the rule result lists: they find what a neighbour
// or the component's own section shapes take off its quantities and let the
// line builders fill one line for each.
#include "BusiModel/Foundation/unCaBaseItem.h"
#include "BusiModel/Foundation/unCaUnits.h"
#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "BusiModel/Rules/kvldRuleBuildModelIntf.h"
#include "BusiModel/Rules/kvldRuleCollectModelIntf.h"
#include "BusiModel/Rules/kvldRuleLineModelIntf.h"
#include "BusiModel/Rules/unCaBaseDeductionCalc.h"
#include "BusiModel/Rules/unCaDeductionCalcFactory.h"
#include "BusiModel/Rules/unCaRuleItem.h"
#include "BusiModel/Rules/unCaRuleResultList.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/Shapes/unCaShapeGraphic.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldFastCast.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// The value of the parameter as stored; 0 without it.
double StoredValue(kvld::IRuleLineComponent& Component, std::string_view Name)
{
    // A missing elevation therefore enters the callers' comparisons as level 0.
    kvld::TRuleLineParam param;
    return Component.GetParam(Name, param) ? param.FPlain : 0;
}

} // namespace

// Adds a line for a ring beam that the rules deduct from the host, that starts below the host's
// top and that names the host among its related components. Returns 1 when a line fails, and 0
// both when lines were made and when the neighbour does not qualify.
int TCaBaseRuleResultList::AddRingBeamLines(TObject* Host, TObject* Neighbour, std::string_view ResultType)
{
    auto* host = AsIntf<kvld::IRuleLineComponent>(Host);
    auto* ring = AsIntf<kvld::IRuleLineComponent>(Neighbour);
    auto* related = AsIntf<kvld::IRuleCollectComponent>(Neighbour);
    if (!host || !ring || !related || !FilterNeighbourDeducts(Host, Neighbour, ResultType))
        return 0;
    if (!related->IsLineAreaShaped() || !kvld::SameText(ring->GetCompSubClass(), "圈梁"))
        return 0;
    // A ring beam that starts at or above the host's top takes nothing off it: with a host top of
    // 3.0, a bottom of 3.0 is skipped and one of 2.8 goes on.
    if (StoredValue(*ring, "底标高") >= StoredValue(*host, "顶标高"))
        return 0;
    const std::string hostPath = host->GetIDPath();
    for (const std::string& path : related->GetRelatedComponentIDPaths()) {
        // Crossing in the drawing is not enough; the ring beam must list the host's path, compared
        // without regard to ASCII case.
        if (!kvld::SameText(path, hostPath))
            continue;
        if (AddGeneratedLine(ResultType, [&](TCaRuleItem& Item) {
                return Item.FillRingBeamLine(Neighbour, ResultType);
            }) != 0)
            return 1;
    }
    return 0;
}

// Works on the list's owner as the slab, not on an argument. The result is true when a line failed
// and false when the holes were gone through, whether or not lines came of it.
bool TCaBaseRuleResultList::AddSlabHoleLines(std::string_view ResultType)
{
    TObject* slab = GetOwner();
    auto* holes = AsIntf<kvld::IRuleCollectComponent>(slab);
    auto* lines = AsIntf<kvld::IRuleLineComponent>(slab);
    if (!holes || !lines)
        return false;
    // The holes are measured in drawing units (mm²); the rules and the
    // threshold speak of square metres.
    const double toSquareMetres = UnitConversionFactor("mm2", "m2");
    // Only these formwork quantities take hole lines; bill formwork does so only under the 2013
    // bills.
    const bool formwork = ResultType == "定额模板" || ResultType == "定额超高模板"
                          || (ResultType == "清单模板" && kvld::SameText(lines->GetQDYear(), "2013"));
    for (int i = 0; i < holes->GetSlabHoleCount(); ++i) {
        double holeArea = 0;
        double perimeter = 0;
        holes->GetSlabHole(i, holeArea, perimeter);
        const double squareMetres = holeArea * toSquareMetres;
        // The rules are asked only for formwork, and a "yes" still needs more than 0.3 m². A hole
        // of 500 by 500 mm is 250000 mm², or 0.25 m², and is skipped; one of 600 by 600 mm gives
        // 0.36 m² and gets a line if the rules deduct it.
        if (!formwork || !FilterDeducts(slab, ResultType, squareMetres, "洞") || squareMetres <= 0.3)
            continue;
        // A hole is cut out of the slab's own outline, so the slab's area, and
        // every volume and bottom formwork taken from it, is already net of
        // the hole: only the hole's side faces are left to add. A line taking
        // the hole's area or volume off again would count it twice.
        if (AddGeneratedLine(ResultType, [&](TCaRuleItem& Item) {
                // The builder receives the perimeter and area as the slab gave them, in drawing
                // units; the square metres serve only the test above.
                return Item.FillSlabHoleLine(slab, ResultType, perimeter, holeArea);
            }) != 0)
            return true;
    }
    return false;
}

namespace {

// One component seen through the two interfaces the passes need. It owns nothing, and it tests
// false when either interface is missing, so callers must check it before use.
struct TPassView {
    kvld::IRuleLineComponent* FLine = nullptr;
    kvld::IRuleBuildComponent* FBuild = nullptr;
    explicit operator bool() const { return FLine && FBuild; }
};

TPassView PassViewOf(TObject* Component)
{
    return {AsIntf<kvld::IRuleLineComponent>(Component), AsIntf<kvld::IRuleBuildComponent>(Component)};
}

// The segment from the first to the last vertex of the component's drawn shape.
bool EndToEnd(kvld::IRuleBuildComponent& Component, GLineSeg& Segment)
{
    TCaDigitizerShape* shape = Component.GetOwnDrawShape();
    if (!shape)
        return false;
    const std::vector<GPointF> points = shape->GetOutlinePoints();
    if (points.empty())
        return false;
    // Vertices between the ends are ignored: (0,0), (5,0), (5,3) gives the segment from (0,0) to
    // (5,3). A single vertex gives a segment of no length.
    Segment = {points.front(), points.back()};
    return true;
}

// The class name of the shape's graphic; empty without one.
std::string GraphicClassName(TCaDigitizerShape& Shape)
{
    TCaShapeGraphic* graphic = Shape.GetShapeGraphic();
    return graphic ? std::string(graphic->ClassName()) : std::string();
}

} // namespace

// Adds the line of a point-shaped neighbour, such as an opening, that touches the host's shape and
// that the rules deduct. The shapes are needed for the touch test, the components for the rules
// and the line. Whatever code the builder fails with, the caller sees 1.
int TCaBaseRuleResultList::AddOpeningLine(TObject* Host, TObject* Neighbour, TObject* HostShape,
                                          TObject* NeighbourShape, std::string_view ResultType)
{
    auto* hostShape = kvld::FastCast<TCaDigitizerShape>(HostShape);
    auto* neighbourShape = kvld::FastCast<TCaDigitizerShape>(NeighbourShape);
    auto* neighbour = AsIntf<kvld::IRuleBuildComponent>(Neighbour);
    if (!AsIntf<kvld::IRuleLineComponent>(Host) || !AsIntf<kvld::IRuleLineComponent>(Neighbour) || !neighbour
        || !hostShape || !neighbourShape)
        return 0;
    if (!neighbour->IsPointShaped() || !hostShape->TouchesShape(neighbourShape)
        || !FilterNeighbourDeducts(Host, Neighbour, ResultType))
        return 0;
    return AddGeneratedLine(ResultType, [&](TCaRuleItem& Item) {
               return Item.CalcOpeningLine(Host, Neighbour, ResultType);
           }) != 0
               ? 1
               : 0;
}

// Pairs a concrete wall with a coping whose end-to-end line runs parallel to the wall's. The
// deduction rules are not asked here.
int TCaBaseRuleResultList::AddCopingLines(TObject* Host, TObject* Neighbour, std::string_view ResultType)
{
    const TPassView host = PassViewOf(Host);
    const TPassView coping = PassViewOf(Neighbour);
    if (!host || !coping || !kvld::SameText(host.FLine->GetCompSubClass(), "砼墙")
        || !kvld::SameText(coping.FLine->GetCompSubClass(), "压顶"))
        return 0;
    GLineSeg hostLine;
    GLineSeg copingLine;
    // This compares directions only, not the distance between the two; CollectLines has already
    // limited the neighbours to shapes that cross the host.
    if (!EndToEnd(*host.FBuild, hostLine) || !EndToEnd(*coping.FBuild, copingLine)
        || !IsSegmentsParallel(hostLine, copingLine, 0.01))
        return 0;
    // A failed coping line is only dropped: the pass goes on.
    AddGeneratedLine(ResultType, [&](TCaRuleItem& Item) {
        Item.FillCopingLine(Host, Neighbour, ResultType);
        return 0;
    });
    return 0;
}

// Handles only a foundation beam as host with a concrete pillar as neighbour, and only the two
// earth excavation quantities; every other combination returns 0 without a line.
int TCaBaseRuleResultList::AddFoundationBeamDigLines(TObject* Host, TObject* Neighbour, std::string_view ResultType)
{
    const TPassView beam = PassViewOf(Host);
    const TPassView pillar = PassViewOf(Neighbour);
    if (!beam || !pillar || !kvld::SameText(beam.FLine->GetCompSubClass(), "基础梁")
        || !kvld::SameText(pillar.FLine->GetCompSubClass(), "砼柱")
        || !(kvld::SameText(ResultType, "清单土方开挖") || kvld::SameText(ResultType, "定额土方开挖")))
        return 0;
    if (!PillarStandsInBeam(beam.FBuild->GetOwnDrawShape(), pillar.FBuild->GetOwnDrawShape()))
        return 0;
    // The pillar must start below the beam's top; one that stands on top of the beam takes up none
    // of its dig.
    if (CompareValueAuto(StoredValue(*pillar.FLine, "底标高"), StoredValue(*beam.FLine, "顶标高"), 0.01) >= 0)
        return 0;
    AddGeneratedLine(ResultType, [&](TCaRuleItem& Item) {
        Item.FillFoundationBeamDigLine(Host, Neighbour, ResultType);
        return 0;
    });
    return 0;
}

// Decides whether the pillar may count against this beam by looking for something else at the
// pillar's base point that claims it. It does not prove that the pillar lies in the beam: with no
// shape found there, or without two drawn shapes, the answer is true.
bool TCaBaseRuleResultList::PillarStandsInBeam(TObject* BeamShape, TObject* PillarShape)
{
    auto* beam = dynamic_cast<TCaDigitizerShape*>(BeamShape);
    auto* pillar = dynamic_cast<TCaDigitizerShape*>(PillarShape);
    if (!beam || !pillar)
        return true;
    std::vector<TCaDigitizerShape*> around;
    beam->CollectShapesContainingPoint(pillar->GetBPX(), pillar->GetBPY(), 1, around);
    std::unique_ptr<TCaBaseDeductionCalc> calc;
    bool calcMade = false;
    for (TCaDigitizerShape* shape : around) {
        const std::string sub = shape->GetCompSubClass();
        // An isolated footing or pile cap at the point claims the pillar, whatever beams are there
        // too.
        if (sub == "独立基础" || sub == "桩承台")
            return false;
        if (sub != "基础梁")
            continue;
        // The calculator depends only on the beam, so it is made once, at the first foundation
        // beam found. The flag also keeps the factory from being asked again when it returned
        // null.
        if (!calcMade) {
            calc = GetDeductionCalcFactory().CreateCalc(beam->GetCompCategory(), beam->GetCompSubClass(),
                                                        GraphicClassName(*beam));
            calcMade = true;
        }
        // A foundation beam at the point that this beam's calculator can deduct rules the pillar
        // out for this beam.
        if (calc && calc->QueryCanDeduct(beam, shape))
            return false;
    }
    return true;
}

// Tells whether a component already has a line for this quantity; both texts must match exactly.
bool TCaBaseRuleResultList::HasLineOf(std::string_view IDPath, std::string_view ResultType) const
{
    return std::ranges::any_of(FItems, [&](const std::unique_ptr<TCaRuleItem>& Item) {
        return Item->GetIDPathText() == IDPath && Item->GetResultType() == ResultType;
    });
}

// Goes through the components in the wall's sections on its floor and adds a line for each one the
// rules deduct and that has no line yet. The first failure ends the walk with 1; lines added
// before it stay.
int TCaBaseRuleResultList::AddBrickWallLines(TObject* Wall, std::string_view ResultType)
{
    const TPassView wall = PassViewOf(Wall);
    if (!wall)
        return 0;
    // The rules are asked under the general name, while the line and the duplicate check keep the
    // original: "砖墙清单实体" is looked up as "清单实体" but stored as "砖墙清单实体".
    std::string_view mapped = ResultType;
    if (ResultType == "砖墙清单实体" || ResultType == "砖基础清单实体")
        mapped = "清单实体";
    else if (ResultType == "砖墙定额实体" || ResultType == "砖基础定额实体")
        mapped = "定额实体";
    for (TObject* other : wall.FBuild->GetSectionComponentsOnFloor()) {
        auto* otherLine = AsIntf<kvld::IRuleLineComponent>(other);
        // Without this check a component met in two sections, or one already in the list for this
        // quantity, would be taken off twice.
        if (!otherLine || HasLineOf(otherLine->GetIDPath(), ResultType))
            continue;
        // An opening is asked by its own area; anything else as a neighbour.
        const bool deducts = otherLine->GetCompSubClass() != "洞"
                                 ? FilterNeighbourDeducts(Wall, other, mapped)
                                 : FilterDeducts(Wall, mapped, StoredValue(*otherLine, "洞口面积"), "洞");
        if (!deducts)
            continue;
        if (AddGeneratedLine(ResultType, [&](TCaRuleItem& Item) {
                return Item.FillBrickWallLine(Wall, other, ResultType);
            }) != 0)
            return 1;
    }
    return 0;
}
