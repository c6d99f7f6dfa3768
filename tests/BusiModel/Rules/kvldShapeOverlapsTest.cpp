// The project's overlap check on real drawings: two components of one kind
// drawn over each other on one floor are one finding after the recalculation
// has linked the touching shapes; touching, apart, on another floor or of
// another kind they are none.
#include "BusiModel/Rules/kvldShapeOverlaps.h"

#include "BusiModel/Components/DrawnProjectScene.h"
#include "BusiModel/Project/unCaOverlapList.h"
#include "BusiModel/Shapes/unCaOverlapItem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using TTexts = std::vector<std::string>;

struct TRect {
    const char* FCategory;
    const char* FSubClass;
    const char* FFloorNo;
    double FX1, FY1, FX2, FY2;
};

struct TOverlapScene : kvld::test::TDrawnProject {
    // The rectangle drawn, its sheet component named (after its template).
    TCaBluePrintComponent* DrawNamed(const TRect& Rect, const char* Name)
    {
        Draw(Rect.FCategory, Rect.FSubClass, Rect.FFloorNo, Rect.FX1, Rect.FY1, Rect.FX2, Rect.FY2);
        LastComponent->GetTemplate()->SetName(Name);
        return LastComponent;
    }
    // The sheets link their touching shapes, as a recalculation does, then
    // the check runs: the findings' texts.
    TTexts Check()
    {
        TCaBluePrintList* sheets = Project->GetBluePrintList();
        for (int i = 0; i < sheets->GetCount(); ++i)
            sheets->EntryAt(i)->RebuildIntersections();
        Project->CheckOverlaps();
        TTexts found;
        TCaOverlapList& findings = *Project->GetOverlapList();
        for (int i = 0; i < findings.GetCount(); ++i)
            found.push_back(findings.EntryAt(i)->GetProbDesc());
        return found;
    }
};

TEST(ShapeOverlaps, OnlyComponentsOfOneKindLyingOverEachOtherOnOneFloorAreFound)
{
    struct TCase {
        const char* FWhat;
        TRect FFirst;
        TRect FSecond;
        TTexts FFindings;
    };
    const TRect pillar{"柱", "砼柱", "1", 0, 0, 400, 400};
    const TTexts overlap{"A与B重叠"};
    for (const TCase& c : {
             TCase{"two pillars on one spot", pillar, pillar, overlap},
             TCase{"a pillar over a corner of another", pillar, {"柱", "构造柱", "1", 300, 300, 700, 700}, overlap},
             TCase{"pillars side by side, touching", pillar, {"柱", "砼柱", "1", 400, 0, 800, 400}, {}},
             TCase{"pillars at a corner, touching", pillar, {"柱", "砼柱", "1", 400, 400, 800, 800}, {}},
             TCase{"pillars apart", pillar, {"柱", "砼柱", "1", 1000, 0, 1400, 400}, {}},
             TCase{"a pillar on the floor above", pillar, {"柱", "砼柱", "2", 0, 0, 400, 400}, {}},
             TCase{"a pillar under a slab", pillar, {"板", "现浇板", "1", -1000, -1000, 1000, 1000}, {}},
             TCase{"two slabs", {"板", "现浇板", "1", 0, 0, 3000, 3000}, {"板", "现浇板", "1", 2000, 0, 5000, 3000},
                   overlap},
             TCase{"slabs edge to edge", {"板", "现浇板", "1", 0, 0, 3000, 3000},
                   {"板", "现浇板", "1", 3000, 0, 6000, 3000}, {}},
             TCase{"two beams along one axis", {"梁", "框架梁", "1", 0, 0, 6000, 300},
                   {"梁", "非框架梁", "1", 3000, 0, 9000, 300}, overlap},
             TCase{"beams end to end", {"梁", "框架梁", "1", 0, 0, 6000, 300}, {"梁", "框架梁", "1", 6000, 0, 9000, 300},
                   {}},
             TCase{"two walls along one axis", {"墙", "砼墙", "1", 0, 0, 6000, 240},
                   {"墙", "砼墙", "1", 3000, 0, 9000, 240}, overlap},
             TCase{"walls end to end", {"墙", "砼墙", "1", 0, 0, 6000, 240}, {"墙", "砖墙", "1", 6000, 0, 9000, 240},
                   {}},
         }) {
        TOverlapScene scene;
        scene.DrawNamed(c.FFirst, "A");
        scene.DrawNamed(c.FSecond, "B");
        // Each pair is found from both sides; one finding stays.
        EXPECT_EQ(scene.Check(), c.FFindings) << c.FWhat;
    }
}

TEST(ShapeOverlaps, AFindingNamesBothComponentsTheSheetAndTheFloor)
{
    TOverlapScene scene;
    TCaBluePrintComponent* first = scene.DrawNamed({"柱", "砼柱", "1", 0, 0, 400, 400}, "KZ1");
    TCaBluePrintComponent* second = scene.DrawNamed({"柱", "砼柱", "1", 100, 0, 500, 400}, "KZ2");
    scene.DrawNamed({"柱", "砼柱", "1", 0, 0, 400, 400}, "KZ3");
    // In the order of the shapes' links; each pair once.
    TTexts found = scene.Check();
    std::sort(found.begin(), found.end());
    ASSERT_EQ(found, (TTexts{"KZ1与KZ2重叠", "KZ1与KZ3重叠", "KZ2与KZ3重叠"}));
    TCaOverlapList& findings = *scene.Project->GetOverlapList();
    int at = 0;
    while (findings.EntryAt(at)->GetProbDesc() != "KZ1与KZ2重叠")
        ++at;
    const TCaOverlapItem& finding = *findings.EntryAt(at);
    EXPECT_EQ(finding.GetAIDPath(), first->GetIDPath());
    EXPECT_EQ(finding.GetConvLocate(), first->GetIDPath());
    EXPECT_EQ(finding.GetBIDPath(), second->GetIDPath());
    EXPECT_EQ(finding.GetBluePrintName(), "1");
    EXPECT_EQ(finding.GetFloorName(), first->GetFloorName());

    // Asked of a shape, the same answer: the sheet components over it.
    std::vector<TObject*> over;
    auto* shape = dynamic_cast<TCaDigitizerShape*>(first->GetAddedDigitizerShape());
    ASSERT_NE(shape, nullptr);
    EXPECT_TRUE(kvld::CollectOverlappingComponents(*shape, over));
    EXPECT_EQ(over.size(), 2U);
}

} // namespace
