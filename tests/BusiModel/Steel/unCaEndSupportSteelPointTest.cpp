// A wall's and a girder's own bar end points, filled on a real project from
// the drawn ends and the pillars drawn there.
#include "BusiModel/Components/DrawnProjectScene.h"
#include "BusiModel/Shapes/unCaDigitizerShapeData.h"
#include "BusiModel/Shapes/unCaLineAreaData.h"
#include "BusiModel/Steel/unCaEndSupportSteelPoint.h"
#include "BusiModel/Steel/unCaWallCompSteel.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct EndSupportPoints : ::testing::Test, kvld::test::TDrawnProject {
    EndSupportPoints()
    {
        RegisterWallSteelClasses();
        RegisterEndSupportPointClasses();
    }

    // A component drawn along (0, 0)-(3000, 0) with its two fill-up points.
    TCaComponent* DrawRun(const char* Category, const char* SubClass)
    {
        TCaComponent* run = Draw(Category, SubClass, "1", 0, -100, 3000, 100, {{"墙位置", "外墙"}});
        FRun = LastShape;
        // A drawn run keeps its fill-up points with its line-area data.
        dynamic_cast<TCaDigitizerShapeData&>(*FRun->GetShapeData())
            .SetExtendShapeData(kvld::MakeObject<TCaLineAreaData>());
        FRun->GetFillUpPointList()->AddXY(nullptr, 0, 0);
        FRun->GetFillUpPointList()->AddXY(nullptr, 3000, 0);
        return run;
    }
    // The sheet component of a pillar drawn around the run's end, meeting it.
    TObject* PillarAtEnd(const char* SubClass, const char* FloorNo)
    {
        Draw("柱", SubClass, FloorNo, 2900, -200, 3300, 200);
        FRun->AddIntersectShape(LastShape);
        return LastComponent;
    }
    static std::vector<TObject*> Supports(TObject* Point)
    {
        std::vector<TObject*> found;
        for (TCaBaseComponent* component : dynamic_cast<TCaWallCompHorzSteelPoint&>(*Point).GetRelatedComps())
            found.push_back(component);
        return found;
    }

    TCaDigitizerShape* FRun = nullptr;
};

TEST_F(EndSupportPoints, WallAndGirderEndsTakeThePillarsOfTheirFloorDrawnThere)
{
    TCaComponent* wall = DrawRun("墙", "砼墙");
    TObject* endPillar = PillarAtEnd("端柱", "1");
    PillarAtEnd("端柱", "2");
    PillarAtEnd("构造柱", "1");

    ASSERT_EQ(wall->CalcWallSteelEndPoints(), 0);
    auto& start = dynamic_cast<TCaWallCompHorzSteelPoint&>(*wall->GetWallStartPointInfo());
    auto& end = dynamic_cast<TCaWallCompHorzSteelPoint&>(*wall->GetWallEndPointInfo());
    EXPECT_TRUE(start.GetIsStart());
    EXPECT_FALSE(end.GetIsStart());
    EXPECT_TRUE(Supports(&start).empty());
    EXPECT_EQ(Supports(&end), std::vector<TObject*>{endPillar});
    EXPECT_EQ(end.GetColumnKind(), "端柱");
    EXPECT_EQ(start.GetColumnKind(), "无柱");
    EXPECT_EQ(end.GetOwnPoint(), (GPointF{3000, 0}));
    EXPECT_EQ(end.GetSupportSubClass(), "砼墙");
    EXPECT_EQ(end.GetSupportWallPosition(), "外墙");

    // A second run clears what the first collected.
    FRun->RemoveIntersectShape(dynamic_cast<TCaDigitizerShape*>(
        dynamic_cast<ICaBluePrintComponent&>(*endPillar).GetAddedDigitizerShape()));
    ASSERT_EQ(wall->CalcWallSteelEndPoints(), 0);
    EXPECT_TRUE(Supports(&end).empty());

    TCaComponent* beam = DrawRun("梁", "连梁");
    TObject* hidden = PillarAtEnd("暗柱", "1");
    ASSERT_EQ(beam->CalcGirderSteelEndPoints(), 0);
    TObject* beamEnd = beam->GetGirderEndPointInfo();
    ASSERT_NE(dynamic_cast<TCaGirderCompSteelPoint*>(beamEnd), nullptr);
    EXPECT_EQ(Supports(beamEnd), std::vector<TObject*>{hidden});
    EXPECT_EQ(dynamic_cast<TCaGirderCompSteelPoint&>(*beamEnd).GetColumnKind(), "暗柱");
    EXPECT_NE(beam->GetWallEndPointInfo(), beamEnd);

    // Without two fill-up points the points keep what they had.
    FRun->GetFillUpPointList()->Clear();
    EXPECT_EQ(beam->CalcGirderSteelEndPoints(), 1);
    EXPECT_EQ(Supports(beamEnd), std::vector<TObject*>{hidden});
}

} // namespace
