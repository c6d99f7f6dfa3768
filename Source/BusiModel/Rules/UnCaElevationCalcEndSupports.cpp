// The components that support the two ends of a wall's horizontal bars or of
// a girder's bars, collected into the component's steel end points.
#include "BusiModel/Rules/UnCaElevationCalc.h"

#include "BusiModel/Floors/unCaFloorText.h"
#include "BusiModel/Foundation/unCaBaseItem.h"
#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "BusiModel/Rules/kvldEndSupportModelIntf.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

namespace {

struct TEndSupportKinds {
    std::array<std::string_view, 3> FCategories;
    std::array<std::string_view, 6> FSubClasses;
    // The sub-classes whose mid line also holds an end near it.
    std::array<std::string_view, 2> FMidLineSubClasses;
    // Selects the steel points asked for, and whether they also take the sub-class and "墙位置".
    bool FWall;
};

constexpr TEndSupportKinds kWallSupports{{"墙", "柱", ""}, {"砼墙", "端柱", "暗柱", "砼柱", "", ""}, {"砼墙", ""}, true};
constexpr TEndSupportKinds kGirderSupports{
    {"梁", "墙", "柱"}, {"连梁", "端柱", "暗柱", "暗梁", "砼墙", "砼柱"}, {"连梁", "暗梁"}, false};

template <std::size_t N> bool Lists(const std::array<std::string_view, N>& Texts, std::string_view Text)
{
    // Empty text is refused before the search, so a candidate without a category or sub-class
    // matches no entry.
    return !Text.empty() && std::find(Texts.begin(), Texts.end(), Text) != Texts.end();
}

// The candidate holds the point, or lies with its mid line within half its
// width of it (the line taken as infinite) when its sub-class allows.
bool Holds(kvld::IEndSupportCandidate& Candidate, const GPointF& P, bool MidLine)
{
    if (Candidate.CandidateContains(P))
        return true;
    GLineSeg line;
    double halfWidth = 0;
    // With a half width of 100, an end 60 off the line is held and one 120 off is not. The line is
    // fetched only when MidLine is set.
    return MidLine && Candidate.GetCandidateMidLine(line, halfWidth) && GetPointLineDistance(P, line) <= halfWidth;
}

bool CollectEndSupports(TObject* Component, const TEndSupportKinds& Kinds)
{
    auto* component = AsIntf<kvld::IEndSupportComponent>(Component);
    if (!component)
        return true;
    const TArrayGPointF fills = component->GetEndFillUpPoints();
    // This and the other early returns come before ClearSupports, so supports collected by a
    // previous run stay in place.
    if (fills.size() < 2)
        return true;
    kvld::IEndSupportSteelPoint* start = component->GetEndSteelPoint(!Kinds.FWall, true);
    kvld::IEndSupportSteelPoint* end = component->GetEndSteelPoint(!Kinds.FWall, false);
    if (!start || !end)
        return true;
    const GPointF a = fills.front();
    const GPointF b = fills.back();
    // Both steel points are given both ends of the shape. Clearing comes first so that a repeated
    // run does not add the same supports again.
    for (kvld::IEndSupportSteelPoint* point : {start, end}) {
        point->ClearSupports();
        point->SetPoints(a, b);
        if (Kinds.FWall) {
            point->SetSubClassText(component->GetEndSubClass());
            point->SetWallPosition(component->GetEndParamExpr("墙位置"));
        }
    }
    const std::string floorNo = component->GetEndFloorNo();
    for (TObject* object : component->GetEndCandidates()) {
        auto* candidate = AsIntf<kvld::IEndSupportCandidate>(object);
        // The cheap tests on floor, category and sub-class come before the geometry in Holds, and
        // a candidate that fails one is passed over.
        if (!candidate || !FloorRangesOverlap(candidate->GetCandidateFloorNo(), floorNo) ||
            !Lists(Kinds.FCategories, candidate->GetCandidateCategory()))
            continue;
        const std::string subClass = candidate->GetCandidateSubClass();
        if (!Lists(Kinds.FSubClasses, subClass))
            continue;
        const bool midLine = Lists(Kinds.FMidLineSubClasses, subClass);
        // The ends are tested separately, so one candidate can support both, for instance a wall
        // whose mid line runs close to each of them.
        if (Holds(*candidate, a, midLine))
            start->AddSupport(object);
        if (Holds(*candidate, b, midLine))
            end->AddSupport(object);
    }
    // Has to wait until the loop is done, as the supports of either end are complete only then.
    start->DetermineEndCases();
    end->DetermineEndCases();
    return true;
}

} // namespace

bool CollectWallEndSupports(TObject* Wall) { return CollectEndSupports(Wall, kWallSupports); }

bool CollectGirderEndSupports(TObject* Girder) { return CollectEndSupports(Girder, kGirderSupports); }
