// The sheet component's steps of the list's pre-pass that reach its plan
// shapes: rebuilding their polygons, and fitting the ends of walls and
// coupling beams to each other where the fill-up rules let them meet.
#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"

#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Params/unCaSectionShape.h"
#include "BusiModel/Params/unCaSectionShapeList.h"
#include "BusiModel/Rules/unCaDeductionRule.h"
#include "BusiModel/Rules/unCaRule.h"
#include "Library/Rules/unCondSet.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldFastCast.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

constexpr double kWidthTolerance = 0.1;
constexpr double kOverlapTolerance = 1e-10;

// The fill-up rule of Own's sub-class answers "是" for Other's kind.
bool FillUpAllows(TCaBluePrintComponent& Own, TCaBluePrintComponent& Other)
{
    const TCaRule* rule = GetDeductionRule().GetFillUpRuleList().FindRule(Own.GetCompSubClass());
    if (!rule)
        return false;
    TCondSet conditions;
    conditions.AddCond("构件大类", Other.GetCompCategory());
    conditions.AddCond("构件小类", Other.GetCompSubClass());
    std::string answer;
    rule->Evaluate(conditions, answer);
    return kvld::SameText(answer, "是");
}

// The floor instance's elevations. The walls are joined before the list's
// parameter pass, so on a first calculation they are not yet calculated:
// they are brought up to date here, or no wall would meet another until a
// second recalculation.
bool ElevationsOf(TCaComponent& Component, double& Top, double& Bottom)
{
    bool stale = false;
    const bool known = Component.GetTopBottomElevation(Top, Bottom, stale);
    if (!stale)
        return known;
    Component.CalculateAllParams();
    return Component.GetTopBottomElevation(Top, Bottom, stale);
}

// Some floor instance of Own and Other's instance of the same floor number
// both have their elevations, and the two height ranges overlap.
bool OverlapInHeight(TCaBluePrintComponent& Own, TCaBluePrintComponent& Other)
{
    for (TCaComponent* own : Own.GetFloorComponents()) {
        TCaComponent* other = Other.FindFloorComponentByNo(own->GetFloorNo());
        if (!other)
            continue;
        double top = 0, bottom = 0, otherTop = 0, otherBottom = 0;
        if (ElevationsOf(*own, top, bottom) && ElevationsOf(*other, otherTop, otherBottom)
            && std::min(top, otherTop) - std::max(bottom, otherBottom) > kOverlapTolerance)
            return true;
    }
    return false;
}

bool MayJoin(TCaBluePrintComponent& Own, TCaBluePrintComponent& Other)
{
    if (!Own.GetFloor() || !Other.GetFloor() || Own.GetFloorName() != Other.GetFloorName()
        || !Own.GetFirstFloorComponent() || !Other.GetFirstFloorComponent() || !FillUpAllows(Own, Other))
        return false;
    const bool sameWalls = Other.GetCompCategory() == "墙" && Other.GetCompSubClass() == Own.GetCompSubClass();
    const bool couplingBeams = Own.GetCompSubClass() == "连梁" && Other.GetCompSubClass() == "连梁";
    return (sameWalls || couplingBeams) && OverlapInHeight(Own, Other);
}

} // namespace

void TCaBluePrintComponent::RebuildSectionPolygons()
{
    if (FSectionShapes)
        FSectionShapes->RebuildPolygons();
}

void TCaBluePrintComponent::RefreshLineAreaGraphic()
{
    if (!FSectionShapes || GetCompCategory() != "墙")
        return;
    for (int i = 0; i < FSectionShapes->GetCount(); ++i)
        if (TCaSectionShape* section = FSectionShapes->Items(i))
            section->SyncFillUpPoints();
}

void TCaBluePrintComponent::ResetPolygonEnds()
{
    if (FSectionShapes)
        FSectionShapes->ResetPolygonEnds();
}

void TCaBluePrintComponent::RefreshFloorPolygons()
{
    if (FSectionShapes)
        FSectionShapes->RefreshFloorPolygons();
}

double TCaBluePrintComponent::GetSectionValue() { return FSectionShapes ? FSectionShapes->GetOutlineMeasure() : 0; }

TObject* TCaBluePrintComponent::GetSpanAtPoint(double X, double Y)
{
    return FSectionShapes ? FSectionShapes->GetSpanAtPoint(X, Y) : nullptr;
}

void TCaBluePrintComponent::JoinWith(TObject* Other, bool& Changed)
{
    Changed = false;
    auto* other = kvld::FastCast<TCaBluePrintComponent>(Other);
    if (!other || other == this || !FSectionShapes || !other->FSectionShapes || !MayJoin(*this, *other))
        return;
    const double width = GetLineWidth();
    const double otherWidth = other->GetLineWidth();
    if (std::abs(width) < kWidthTolerance || std::abs(otherWidth) < kWidthTolerance)
        return;
    const double halfWidth = std::max(width / 2, otherWidth / 2);
    // Walls on different sides of the building (inner and outer) keep their
    // ends apart.
    if (other->GetCompCategory() == "墙"
        && GetFirstFloorComponent()->GetParamText("墙位置") != other->GetFirstFloorComponent()->GetParamText("墙位置"))
        return;
    FSectionShapes->JoinFirstPolygonsEx(other->FSectionShapes.get(), Changed, halfWidth);
    FSectionShapes->JoinFirstPolygons(other->FSectionShapes.get(), halfWidth);
}

bool TCaBluePrintComponent::GetJoinReach(std::array<double, 4>& Box)
{
    TCaSectionShape* first = FSectionShapes ? FSectionShapes->Items(0) : nullptr;
    if (!first || !first->GetMidLineBox(Box))
        return false;
    // Both joints reach half the wider line's width from a centre line: each
    // box reaches its own half width (and a millimetre more, for the
    // tolerance of the distance tests), so the two boxes of a pair that joins
    // always meet.
    const double reach = std::abs(GetLineWidth()) / 2 + 1;
    if (!std::isfinite(reach))
        return false;
    Box = {Box[0] - reach, Box[1] - reach, Box[2] + reach, Box[3] + reach};
    return true;
}
