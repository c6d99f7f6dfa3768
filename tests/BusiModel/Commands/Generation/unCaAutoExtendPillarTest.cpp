/*
 * Draws pillars and foundation components on the sheets of a test project, runs
 * TCaAutoExtendPillar over them and reads back the parameter expressions and messages it leaves.
 * ExtendAll is checked for the pillars' bottom elevation, ExtendOne for the height deduction of a
 * single pillar. The foundation counts only once its sheet is mapped to floor "0" and has a scale
 * and an axis net, so tests that expect a change call ScaleFoundationSheet before extending.
 * Messages go through a global notifier, which each test has to point at its own recorder and
 * clear again.
 */
#include "BusiModel/Commands/Generation/unCaAutoExtendPillar.h"

#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/Components/DrawnProjectScene.h"
#include "BusiModel/AxisNet/unCaAxisNetListLink.h"
#include "BusiModel/Floors/unCaBluePrintMapToFloor.h"
#include "BusiModel/Params/unCaCompParam.h"
#include "BusiModel/Project/unCaInterFloor.h"
#include "Platform/Core/kvldNotifier.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using kvld::test::TDrawnProject;

// Storeys "0" to "3" with a sheet each, the foundation sheet scaled; each
// sheet mapped to its floor.
class AutoExtendPillar : public ::testing::Test {
protected:
    AutoExtendPillar()
    {
        // The global notifier keeps pointing at this member, so the destructor clears it before
        // FMessages is destroyed.
        kvld::SetNotifier(&FMessages);
        for (const char* floorNo : {"0", "1"}) {
            TCaBluePrint* sheet = FScene.SheetOf(floorNo);
            sheet->GetMapToFloor()->AddFloor(*FScene.FloorOf(floorNo));
        }
    }
    ~AutoExtendPillar() override { kvld::SetNotifier(nullptr); }

    TCaBluePrintComponent* Pillar(double X, double Y, const char* Bottom, const char* SubClass = "砼柱")
    {
        // A square of 400 centred on the point, on the sheet of floor "1". The deduction starts at
        // 0.3, so a test can tell a value left alone from one rewritten to 0.
        FScene.Draw("柱", SubClass, "1", X - 200, Y - 200, X + 200, Y + 200,
                    {{"底标高", Bottom}, {"柱高扣减值", "0.3"}});
        return FScene.LastComponent;
    }
    void Foundation(const char* SubClass, double X1, double Y1, double X2, double Y2, const char* Top)
    {
        FScene.Draw("基础工程", SubClass, "0", X1, Y1, X2, Y2, {{"顶标高", Top}});
    }
    static TCaCompParam& Param(TCaBluePrintComponent& Component, const char* FloorNo, const char* Code)
    {
        // Neither lookup is checked for null: the component must have an instance on that floor,
        // and that instance must own the code.
        return *Component.FindFloorComponentByNo(FloorNo)->GetParamList()->FindParamByCode(Code);
    }
    void ScaleFoundationSheet() { FScene.SheetOf("0")->SetHorzScale(1); }
    std::string LastMessage() const { return FMessages.FMessages.empty() ? "" : FMessages.FMessages.back().FText; }

    kvld::TRecordingNotifier FMessages;
    TDrawnProject FScene;
    TCaImageMediator FMediator;
};

TEST_F(AutoExtendPillar, FloorsAndSheetsOfTheFoundationAndTheStoreyAbove)
{
    TCaAutoExtendPillar extend(FScene.Project.get());
    extend.ExtendAll(&FMediator);
    EXPECT_EQ(extend.GetFoundationFloorNo(), "0");
    EXPECT_EQ(extend.GetUpperFloorNo(), "1");
    EXPECT_EQ(extend.GetFoundationSheets(), std::vector<TCaBluePrint*>{FScene.SheetOf("0")});
    EXPECT_EQ(extend.GetUpperSheets(), std::vector<TCaBluePrint*>{FScene.SheetOf("1")});
    // The message is shown even when no pillar was changed, with a count of 0.
    EXPECT_EQ(LastMessage(), "1层中0个柱延伸至基础构件！");
}

TEST_F(AutoExtendPillar, PillarsReachTheTopOfTheFoundationOfHighestPriorityBelow)
{
    // The beam runs under both (0, 0) and (4000, 0); the footing lies under the first point and
    // the raft under the second. The winner is not the highest top: -1.5 is taken over -0.8, and
    // -0.8 over -0.5. The pillar at (0, 800) covers y from 600 to 1000, so it stands on the
    // footing but clear of the beam, which ends at 300.
    Foundation("基础梁", -5000, -300, 5000, 300, "-0.8");
    Foundation("独立基础", -1000, -1000, 1000, 1000, "-1.5");
    Foundation("筏板", 3000, -1000, 5000, 1000, "-0.5");
    TCaBluePrintComponent* onFooting = Pillar(0, 0, "0");
    TCaBluePrintComponent* onBeamAndRaft = Pillar(4000, 0, "0");
    TCaBluePrintComponent* alreadyThere = Pillar(0, 800, "-1.5");
    TCaBluePrintComponent* standingFree = Pillar(20000, 20000, "0.5");
    // Set beforehand to show that writing a new bottom elevation also clears the adjustment tag.
    Param(*onFooting, "1", "底标高").SetAdjTag("调整");
    // A pillar of another kind is left alone.
    TCaBluePrintComponent* brick = Pillar(0, -800, "0", "砖柱");
    ScaleFoundationSheet();

    TCaAutoExtendPillar extend(FScene.Project.get());
    extend.ExtendAll(&FMediator);
    // Five pillars are drawn and four collected, the brick one being left out. Of the four, one
    // already has -1.5 and one has no foundation below, which leaves two changed.
    EXPECT_EQ(extend.GetPillars().size(), 4u);
    EXPECT_EQ(extend.GetChangedCount(), 2);
    EXPECT_EQ(LastMessage(), "1层中2个柱延伸至基础构件！");
    EXPECT_EQ(Param(*onFooting, "1", "底标高").GetParamExpr(), "-1.5") << "the footing wins over the beam";
    EXPECT_EQ(Param(*onFooting, "1", "底标高").GetAdjTag(), "");
    EXPECT_EQ(Param(*onBeamAndRaft, "1", "底标高").GetParamExpr(), "-0.8") << "the beam wins over the raft";
    EXPECT_EQ(Param(*alreadyThere, "1", "底标高").GetParamExpr(), "-1.5");
    EXPECT_EQ(Param(*standingFree, "1", "底标高").GetParamExpr(), "0.5");
    EXPECT_EQ(Param(*brick, "1", "底标高").GetParamExpr(), "0");
}

TEST_F(AutoExtendPillar, AFoundationSheetWithoutScaleOrAxisNetIsNotLookedAt)
{
    Foundation("独立基础", -1000, -1000, 1000, 1000, "-1.5");
    TCaBluePrintComponent* pillar = Pillar(0, 0, "0");
    TCaAutoExtendPillar(FScene.Project.get()).ExtendAll(&FMediator);
    EXPECT_EQ(Param(*pillar, "1", "底标高").GetParamExpr(), "0") << "no scale";
    ScaleFoundationSheet();
    // The cast to a reference throws if the link is of another class, so the test fails here
    // instead of going on with a null pointer.
    auto& link = dynamic_cast<TCaAxisNetListLink&>(*FScene.SheetOf("0")->GetAxisNetListLink());
    link.SetHasAxisNet(false);
    TCaAutoExtendPillar(FScene.Project.get()).ExtendAll(&FMediator);
    EXPECT_EQ(Param(*pillar, "1", "底标高").GetParamExpr(), "0") << "no axis net";
    // The axis net is all that differs from the run before, so the change to -1.5 shows that its
    // absence alone held the pillar back.
    link.SetHasAxisNet(true);
    TCaAutoExtendPillar(FScene.Project.get()).ExtendAll(&FMediator);
    EXPECT_EQ(Param(*pillar, "1", "底标高").GetParamExpr(), "-1.5");
}

TEST_F(AutoExtendPillar, OnePillarGetsItsHeightDeductionFromTheFoundationBelow)
{
    Foundation("独立基础", -1000, -1000, 1000, 1000, "500");
    Foundation("基础梁", 3000, -300, 9000, 300, "800");
    ScaleFoundationSheet();
    struct TCase {
        double FX;
        const char* FBottom;
        const char* FDeduction;
    };
    // The deduction is the foundation's top less the pillar's bottom, divided by 1000: 500 -
    // (-1000) = 1500 gives 1.5. An expected 0.3 means the value was not written, while 0 means it
    // was reset because no foundation lies below.
    const TCase cases[] = {
        {0, "-1000", "1.5"},    // below the footing's top
        {0, "600", "0.3"},      // already above it: unchanged
        {6000, "-1000", "0.3"}, // on a foundation beam: unchanged
        {20000, "-1000", "0"},  // nothing below
    };
    for (const TCase& c : cases) {
        TCaBluePrintComponent* pillar = Pillar(c.FX, 0, c.FBottom);
        TCaAutoExtendPillar(FScene.Project.get()).ExtendOne(pillar);
        EXPECT_EQ(Param(*pillar, "1", "柱高扣减值").GetParamExpr(), c.FDeduction) << c.FX << " " << c.FBottom;
    }
    // Without a foundation sheet nothing is looked at, nor without the
    // pillar's sheet among those of the upper floor.
    TCaBluePrintComponent* pillar = Pillar(20000, 0, "-1000");
    // With the foundation sheet mapped, a pillar at this place gets 0, as in the last case above.
    // Keeping 0.3 therefore shows that the run stopped before writing.
    FScene.SheetOf("0")->GetMapToFloor()->ClearFloors();
    TCaAutoExtendPillar(FScene.Project.get()).ExtendOne(pillar);
    EXPECT_EQ(Param(*pillar, "1", "柱高扣减值").GetParamExpr(), "0.3");
    // Mapped again so that the upper floor's sheet is the one thing missing in the second half.
    FScene.SheetOf("0")->GetMapToFloor()->AddFloor(*FScene.FloorOf("0"));
    FScene.SheetOf("1")->GetMapToFloor()->ClearFloors();
    TCaAutoExtendPillar(FScene.Project.get()).ExtendOne(pillar);
    EXPECT_EQ(Param(*pillar, "1", "柱高扣减值").GetParamExpr(), "0.3");
}

TEST(AutoExtendPillarChecks, MissingSheetsOrFloorsChangeNothing)
{
    kvld::TRecordingNotifier messages;
    kvld::SetNotifier(&messages);
    TCaImageMediator mediator;
    {
        TDrawnProject scene;
        TCaAutoExtendPillar(scene.Project.get()).ExtendAll(&mediator);
        EXPECT_EQ(messages.FMessages.back().FText, "当前工程没有图纸,不能生成底层柱！");

        // Called for its effect: asking for the sheet creates it, still unmapped, so the next run
        // gets past the check for sheets and stops at the missing link.
        scene.SheetOf("1");
        TCaAutoExtendPillar(scene.Project.get()).ExtendAll(&mediator);
        EXPECT_EQ(messages.FMessages.back().FText, "当前工程基础层或基础层上层没有关联图纸,不能生成底层柱！");

        auto& floors = dynamic_cast<TCaInterFloorList&>(*scene.Project->GetInterFloorList());
        // One floor is left. The sheet is still unmapped, yet the message changes, so the floors
        // are tested before the links.
        while (floors.GetCount() > 1)
            floors.Delete(floors.GetCount() - 1);
        TCaAutoExtendPillar(scene.Project.get()).ExtendAll(&mediator);
        EXPECT_EQ(messages.FMessages.back().FText, "当前工程没有基础层或只有基础层,不能生成底层柱！");
    }
    const std::size_t shown = messages.FMessages.size();
    TCaAutoExtendPillar(nullptr).ExtendAll(&mediator);
    TDrawnProject scene;
    // This new project has no sheets and would bring up the first message above if the mediator
    // were not tested earlier.
    TCaAutoExtendPillar(scene.Project.get()).ExtendAll(nullptr);
    EXPECT_EQ(messages.FMessages.size(), shown) << "without a project or a mediator nothing is shown";
    kvld::SetNotifier(nullptr);
}

} // namespace
