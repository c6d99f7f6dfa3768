/*
 * Checks which drawn components are collected as supports at the two ends of a wall's bars. A
 * small wall model supplies its end points, sub-class, floor number and candidates;
 * CollectWallEndSupports reads them and reports each support it finds to the end concerned. The
 * candidates are real sheet components from a drawn project, so their category, floor and shape
 * come from the model itself.
 */
#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"

#include "BusiModel/Components/DrawnProjectScene.h"
#include "BusiModel/Rules/UnCaElevationCalc.h"
#include "BusiModel/Rules/kvldEndSupportModelIntf.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// One end of the wall's bars with the supports it collects.
struct TEnd : kvld::IEndSupportSteelPoint {
    // Really empties the list, so collecting again does not add to earlier supports.
    void ClearSupports() override { Supports.clear(); }
    void SetPoints(const GPointF&, const GPointF&) override {}
    void AddSupport(TObject* Component) override { Supports.push_back(Component); }
    void DetermineEndCases() override {}
    std::vector<TObject*> Supports;
};

// A wall along y = 0 from 0 to 6000 whose ends look among drawn neighbours.
class TWallEnds : public TObject, public kvld::IEndSupportComponent {
public:
    TArrayGPointF GetEndFillUpPoints() override { return {{0, 0}, {6000, 0}}; }
    // The first argument is ignored: the wall has a single bar point at each end, chosen by Start
    // alone.
    kvld::IEndSupportSteelPoint* GetEndSteelPoint(bool, bool Start) override { return Start ? &StartPoint : &EndPoint; }
    std::string GetEndSubClass() override { return "砼墙"; }
    std::string GetEndParamExpr(std::string_view) override { return {}; }
    std::vector<TObject*> GetEndCandidates() override { return Candidates; }
    std::string GetEndFloorNo() override { return "1"; }

    std::vector<TObject*> Candidates;
    TEnd StartPoint;
    TEnd EndPoint;
};

// The wall ends at (0, 0) and (6000, 0). The first lies inside the square from -200 to 200, the
// second inside the one from 5800 to 6200.
TEST(EndSupportCandidateTest, DrawnPillarsHoldTheEndsTheirShapesContain)
{
    kvld::test::TDrawnProject scene;
    // Draw returns a floor instance, while the candidates are the sheet components behind them.
    auto sheetOf = [](TCaComponent* Instance) { return Instance->GetBluePrintComponentObj(); };
    TObject* atStart = sheetOf(scene.Draw("柱", "端柱", "1", -200, -200, 200, 200));
    TObject* atEnd = sheetOf(scene.Draw("柱", "砼柱", "1", 5800, -200, 6200, 200));
    TObject* above = sheetOf(scene.Draw("柱", "砼柱", "3", 5800, -200, 6200, 200));
    TObject* brick = sheetOf(scene.Draw("墙", "砖墙", "1", -200, -200, 200, 200));
    auto& candidate = dynamic_cast<kvld::IEndSupportCandidate&>(*atEnd);
    EXPECT_EQ(candidate.GetCandidateCategory(), "柱");
    EXPECT_EQ(candidate.GetCandidateSubClass(), "砼柱");
    EXPECT_EQ(candidate.GetCandidateFloorNo(), "1");
    GLineSeg line;
    double half = -1;
    EXPECT_FALSE(candidate.GetCandidateMidLine(line, half)) << "no polygons, no mid line";

    TWallEnds wall;
    // Two candidates must be turned down although their shapes contain an end: above covers the
    // same square as atEnd but stands on floor 3, and brick covers the start but is a brick wall,
    // not a pillar.
    wall.Candidates = {atStart, atEnd, above, brick};
    EXPECT_TRUE(CollectWallEndSupports(&wall));
    EXPECT_EQ(wall.StartPoint.Supports, std::vector<TObject*>{atStart});
    EXPECT_EQ(wall.EndPoint.Supports, std::vector<TObject*>{atEnd});
}

} // namespace
