/*
 * Lays the main bars of a slab support from their notation, then the distribution bars at right
 * angles to them. CreateCompSteels runs both steps; AddDistributionBars then chooses between the
 * component's own notation and one notation per slab thickness. Either way a region is prepared
 * with supports cut out, and LayDistributionBars walks the resulting strips and adds one bar for
 * each piece of a line inside the region. The negative-mode flag is shared state: it selects the
 * count setting and the edge allowance, and changes during a run. Strips are shared too, so they
 * are cleared before each new region.
 */
#include "BusiModel/SteelCalcKinds/unCaBoardBearingSteelAnalysis.h"

#include "BusiModel/Rules/kvldSlabThickness.h"

#include "BusiModel/Foundation/unCaRoundToDigit.h"
#include "BusiModel/Geometry/unCa2DBoolOperManage.h"
#include "BusiModel/Geometry/unCaMultiPolygon.h"
#include "BusiModel/Steel/kvldSteelRulesState.h"
#include "BusiModel/Steel/kvldSteelState.h"
#include "BusiModel/Steel/unCaBoardCompDistributeSteel.h"
#include "BusiModel/Steel/unCaBoardSteelComponent.h"
#include "BusiModel/Steel/unCaSteelCalcSettingQueryIntf.h"
#include "BusiModel/Steel/unCaSteelRuleSettingsIntf.h"
#include "BusiModel/SteelCalc/unCaCalcSetting_JLQ.h"
#include "Platform/Core/kvldNumText.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

namespace {

constexpr std::string_view kSameForThickness = "同一板厚的分布筋相同";

// The angle of the polygon's first-to-last outer point, in radians.
bool AxisAngle(const TCaMultiPolygon& Polygon, double& Angle)
{
    // The first-to-last direction of a rectangle may be its long or its short side. For (0,0),
    // (6000,0), (6000,300), (0,300) it is the short one, at 90 degrees; this does no harm because
    // AlongOrAcross accepts both directions.
    const TArrayGPointF points = Polygon.GetOuterLoop().GetPointArray();
    if (points.size() < 2)
        return false;
    Angle = std::atan2(points.back().Y - points.front().Y, points.back().X - points.front().X);
    return true;
}

// Parallel or perpendicular within one degree.
bool AlongOrAcross(double A, double B)
{
    constexpr double kTol = std::numbers::pi / 180;
    // The remainder folds the difference to the nearest multiple of 90 degrees: 90.5 against 0
    // leaves 0.5 and passes, 45 stays 45 and fails.
    const double d = std::remainder(A - B, std::numbers::pi / 2);
    return std::abs(d) <= kTol;
}

} // namespace

TCaBoardBearingSteelAnalysis::TCaBoardBearingSteelAnalysis() :
    TCaBoardBearingSteelAnalysis("板负筋", TCaBoardCompBearingSteel::StaticClassInfo())
{
}

TCaBoardBearingSteelAnalysis::TCaBoardBearingSteelAnalysis(std::string_view SubClass,
                                                           const kvld::TClassInfo& BarClass) :
    TCaBoardBearingSteelAnalysis("板", SubClass, BarClass)
{
}

// The bar class is kept as a reference, so the class info passed in must outlive the analysis, as
// a static one does.
TCaBoardBearingSteelAnalysis::TCaBoardBearingSteelAnalysis(std::string_view Category, std::string_view SubClass,
                                                           const kvld::TClassInfo& BarClass) :
    TCaBoardTopSteelAnalysis(Category, SubClass, "纵筋"),
    FBarClass(BarClass)
{
}

bool TCaBoardBearingSteelAnalysis::CreateCompSteels(TObject* Component, std::string_view,
                                                    const kvld::TClassInfo& BarClass, TObject* Steels,
                                                    std::string_view Notation)
{
    // Laying distribution bars leaves the flag false, so it is set again here; otherwise a second
    // run would count its main bars by the distribution rule.
    FNegativeMode = true;
    const TRunScope run(*this);
    TCaComponent* component = LayNotationBars(Component, BarClass, FBarClass, Steels, Notation);
    // Without a component from the main bars no distribution bars are tried. Once the main bars
    // are laid the result is true, even if no distribution bar follows.
    if (!component)
        return false;
    BeforeDistribution();
    AddDistributionBars(*component, Steels);
    return true;
}

std::int64_t TCaBoardBearingSteelAnalysis::GetBarCount(TCaComponent* Component, double Spacing,
                                                       const TBoardStrip& Strip)
{
    const double start = GetStartDistance(Component, Spacing);
    // Negative bars leave the start distance free at both ends of the strip, distribution bars at
    // one. For a strip of 3000, spacing 200 and start 100 that is 2800/200 = 14 against 2900/200 =
    // 14.5.
    const double starts = FNegativeMode ? 2 * start : start;
    // Rounding to nine decimals first removes floating-point noise, so that a quotient such as
    // 14.0000000001 is not rounded up to 15. Spacing must not be 0.
    return RoundCount(GetCountMethod(), RoundToDigit((Strip.High - Strip.Low - starts) / Spacing, -9));
}

std::string TCaBoardBearingSteelAnalysis::GetCountMethod()
{
    return kvld::ReadCalcSetting(FNegativeMode ? "负筋根数计算方式" : "分布钢筋根数计算方式");
}

void TCaBoardBearingSteelAnalysis::AddDistributionBars(TCaComponent& Component, TObject* Steels)
{
    auto* board = dynamic_cast<TCaBoardSteelComponent*>(&Component);
    const std::string own = board ? board->GetSteelParamExpr("分布钢筋") : std::string();
    // The component's own notation wins over the thickness settings; an empty text and the "same
    // thickness" phrase both lead on to the settings.
    if (!own.empty() && own != kSameForThickness) {
        DistributionFromNotation(Component, Steels, own);
        return;
    }
    TCaMultiPolygonList* ownPolygons = Component.GetFloorPolygons();
    const ICaSteelCalcSettingQuery* settings = kvld::SteelState().FCalcSettings;
    if (!ownPolygons || !settings)
        return;
    // Each thickness gets its own region, the part of the component that lies on slabs of that
    // thickness, and is laid separately with its own notation.
    for (const TCaBoardGroup& group : GroupBoardsByThickness(Component)) {
        const std::string notation = settings->GetDistributionBars(kvld::FloatToStr(group.Thickness));
        TCaMultiPolygonList region;
        for (int i = 0; i < ownPolygons->GetCount(); ++i)
            for (TCaComponent* slab : group.Boards)
                if (TCaMultiPolygonList* slabPolygons = slab->GetFloorPolygons())
                    for (int k = 0; k < slabPolygons->GetCount(); ++k)
                        IntersectInto(region, ownPolygons->GetPolygon(i), slabPolygons->GetPolygon(k));
        // Pieces from adjoining slabs of equal thickness are joined first, so that a bar can run
        // across their common edge instead of being split there.
        MergePolygons(region);
        DistributionForRegion(Component, Steels, notation, region);
    }
}

std::vector<TCaBoardGroup> TCaBoardBearingSteelAnalysis::GroupBoardsByThickness(TCaComponent& Component)
{
    std::vector<TCaBoardGroup> groups;
    auto* board = dynamic_cast<TCaBoardSteelComponent*>(&Component);
    std::vector<TCaComponent*> slabs;
    if (!board || !board->CollectSheetCompsBySubClass(slabs, {"现浇板"}))
        return groups;
    // A slab without a readable thickness joins no group, so its area gets no distribution bars on
    // this path.
    for (TCaComponent* slab : slabs) {
        double thickness = 0;
        std::string units;
        // The slab's thickness by the name every rule reads, its older
        // name when it has none.
        if (!slab->GetVariableValue(kvld::kSlabThickness, thickness, units) &&
            !slab->GetVariableValue(kvld::kSlabThicknessAlias, thickness, units))
            continue;
        // Thicknesses are compared exactly, and groups keep the order of first appearance: slabs
        // of 120, 150 and 120 give a group of 120 with two slabs, then one of 150.
        const auto same = std::find_if(groups.begin(), groups.end(),
                                       [&](const TCaBoardGroup& Group) { return Group.Thickness == thickness; });
        if (same != groups.end())
            same->Boards.push_back(slab);
        else
            groups.push_back({thickness, {slab}});
    }
    return groups;
}

void TCaBoardBearingSteelAnalysis::MergePolygons(TCaMultiPolygonList& Polygons)
{
    TCa2DBoolOperManage& booleans = Get2DBoolOperManage();
    // Each join shortens the list by one and starts the search again with the union in first
    // place, so the loop ends after at most one join fewer than there were polygons.
    for (bool joined = true; joined && Polygons.GetCount() >= 2;) {
        joined = false;
        TCaMultiPolygon* first = Polygons.GetPolygon(0);
        for (int i = Polygons.GetCount() - 1; i >= 1 && !joined; --i) {
            TCaMultiPolygon* other = Polygons.GetPolygon(i);
            if (first->GetArea() < 10 || other->GetArea() < 10)
                continue;
            booleans.Execute(TCa2DBoolOperManage::opUnion, first, other);
            // Any other number of result polygons means that the two do not form one connected
            // piece, so they stay separate.
            if (booleans.GetResult()->GetCount() != 1)
                continue;
            // The new list is built from copies before the old one is cleared, because first and
            // other still point into the old list. After the move they must not be used; the inner
            // loop stops and they are fetched anew.
            TCaMultiPolygonList next;
            next.AddCopies(booleans.GetResult());
            for (int k = 1; k < Polygons.GetCount(); ++k)
                if (k != i)
                    next.AddCopy(Polygons.GetPolygon(k));
            Polygons.ClearAndMoveFrom(next);
            joined = true;
        }
    }
}

void TCaBoardBearingSteelAnalysis::DistributionFromNotation(TCaComponent& Component, TObject* Steels,
                                                            std::string_view Notation)
{
    double spacing = 100;
    if (!ParseNotation(Notation, spacing))
        return;
    ClearStrips();
    TCaMultiPolygonList* own = Component.GetFloorPolygons();
    if (!own)
        return;
    // The limits are applied to a copy, so the component's own polygons keep their shape.
    TCaMultiPolygonList laid;
    laid.AddCopies(own);
    LimitLaidRegion(Component, laid);
    if (PrepareDistributionRegion(Component, laid, true))
        LayDistributionBars(Component, Steels, spacing);
}

void TCaBoardBearingSteelAnalysis::DistributionForRegion(TCaComponent& Component, TObject* Steels,
                                                         std::string_view Notation, const TCaMultiPolygonList& Region)
{
    double spacing = 100;
    if (!ParseNotation(Notation, spacing))
        return;
    ClearStrips();
    // The region comes ready clipped to the slabs of one thickness; supports are still cut out,
    // but beams are not.
    if (PrepareDistributionRegion(Component, Region, false))
        LayDistributionBars(Component, Steels, spacing);
}

bool TCaBoardBearingSteelAnalysis::PrepareDistributionRegion(TCaComponent& Component, const TCaMultiPolygonList& Own,
                                                             bool WithBeams)
{
    double barAngle = 0;
    // Without a main bar direction there is nothing to be at right angles to, so no region is
    // prepared.
    if (!kvld::BoardBarDirection(Component, barAngle))
        return false;
    TCaMultiPolygonList cutters;
    CollectSupportPolygons(Component, barAngle, cutters);
    auto* board = dynamic_cast<TCaBoardSteelComponent*>(&Component);
    std::vector<TCaComponent*> beams;
    if (WithBeams && board && board->CollectSheetCompsBySubClass(beams, {"框架梁", "非框架梁", "屋面框架梁"}))
        for (TCaComponent* beam : beams)
            if (TCaMultiPolygonList* polygons = beam->GetFloorPolygons())
                for (int i = 0; i < polygons->GetCount(); ++i) {
                    double axis = 0;
                    // Only beams within one degree of parallel or perpendicular to the main bars
                    // are cut out; a skew beam leaves the region whole.
                    if (AxisAngle(*polygons->GetPolygon(i), axis) && AlongOrAcross(axis, barAngle))
                        cutters.AddCopy(polygons->GetPolygon(i));
                }
    // The quarter turn makes the distribution bars cross the main ones: main bars at 0 degrees
    // give distribution bars at 90.
    return PrepareRegion(Own, cutters, barAngle + std::numbers::pi / 2, 0);
}

void TCaBoardBearingSteelAnalysis::LayDistributionBars(TCaComponent& Component, TObject* Steels, double Spacing)
{
    auto* list = dynamic_cast<IList*>(Steels);
    // Written as a negated comparison so that NaN is turned away along with zero and negative
    // spacings.
    if (!list || !(Spacing > 0))
        return;
    auto* board = dynamic_cast<TCaBoardSteelComponent*>(&Component);
    // This is a view of the board's own records, taken after the refresh and read throughout the
    // loop, so the list must not be rebuilt meanwhile. It stays empty when the component is not a
    // board.
    std::span<const TBoardRelaCompRecord> records;
    if (board) {
        board->RefreshRelaCompInfo();
        records = board->GetRelaCompInfoList();
    }
    const bool hooks = kvld::ReadCalcSetting("负筋(跨板受力筋)分布筋温度筋是否带弯勾") == "是";
    const ICaSteelRuleSettings* rules = kvld::SteelRulesState().FSettings;
    int index = 0;
    for (const TBoardStrip& strip : FStrips) {
        const double start = GetStartDistance(&Component, Spacing);
        // GetBarCount reads this flag, so it must be cleared first to get the distribution count
        // setting and the single edge distance.
        FNegativeMode = false;
        const std::int64_t count = GetBarCount(&Component, Spacing, strip);
        for (int i = 0; i < count; ++i) {
            const double y = BarLineY(i, strip, start, start, Spacing);
            const std::vector<double> xs = CutRegionAt(y);
            // Crossings are taken in pairs, entering and leaving the region. Crossings at 0, 1000,
            // 1500 and 4000 give two bars, 0 to 1000 and 1500 to 4000, with the gap left free; an
            // odd last crossing is ignored.
            for (std::size_t k = 0; xs.size() > 1 && k + 1 < xs.size(); k += 2) {
                if (std::abs(xs[k + 1] - xs[k]) < 1e-6)
                    continue;
                auto bar = kvld::MakeObject<TCaBoardCompDistributeSteel>();
                // The strips lie in the turned system where bars run along X; both ends are turned
                // back to plan coordinates before they are stored.
                const GPointF from = ToPlan({xs[k], y});
                const GPointF to = ToPlan({xs[k + 1], y});
                bar->SetSpacing(Spacing);
                bar->SetSteelLine(from.X, from.Y, to.X, to.Y);
                // Needs the line set above, since it reads the bar's two end points.
                AssignSupportNames(bar->GetStartPoint(), bar->GetEndPoint(), records, *bar);
                bar->SetCode("分布筋");
                std::string grade;
                std::string diameter;
                // The grade goes by the line number within the strip, so all pieces of one line
                // share grade and diameter.
                GradeOfLine(i, grade, diameter);
                bar->SetSteelLevel(grade);
                bar->SetSteelDiameter(diameter);
                bar->SetSteelPicNum(hooks && grade == "A" ? "0201" : "0001");
                // Each piece is a bar of its own, so its count is 1 and the total comes from the
                // number of bars in the list.
                bar->SetSteelRadical("1");
                if (rules)
                    bar->SetSteelJoinType(rules->GetConnectSetting(grade, diameter, "现浇板"));
                // Numbers run on across the strips of one call and start again at 1 with the next
                // call, such as the next thickness group.
                bar->SetSteelIndex(++index);
                bar->SetOwner(Steels);
                // The list takes over the object here, so the bar must be complete before this
                // line.
                list->Add(bar.release());
            }
        }
    }
}

// Span-slab bars reuse the whole flow with their own subclass word and bar class; their
// BeforeDistribution already leaves negative mode once the main bars are laid.
TCaSpanBoardTopSteelAnalysis::TCaSpanBoardTopSteelAnalysis() :
    TCaBoardBearingSteelAnalysis("跨板受力筋", TCaSpanBoardCompSteel::StaticClassInfo())
{
}

std::string TCaSpanBoardTopSteelAnalysis::GetErrorMessage() const { return TCaBoardTopSteelAnalysis::GetErrorMessage(); }
