/*
 * Checks that brick walls are lowered to the top of the strip foundation under them, with the
 * settings form and the message box replaced by fakes. The fixture builds a project with a
 * foundation storey "0" and a storey "1"; the tests draw footings on the first and walls on the
 * second, call Run and read the wall's parameters back. Each Run builds a new command with its own
 * form and returns how many walls were extended. The foundation sheet needs a scale and an axis
 * net, or no wall is extended. The notifier is global, so whoever sets it must take it back before
 * it goes.
 */
#include "BusiModel/Commands/Generation/unCaAutoExtendBrickWall.h"

#include "BusiModel/AxisNet/unCaAxisNetListLink.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/Components/DrawnProjectScene.h"
#include "BusiModel/Floors/unCaBluePrintMapToFloor.h"
#include "BusiModel/Foundation/kvldFoundationState.h"
#include "BusiModel/Params/unCaCompParam.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Project/unCaInterFloor.h"
#include "Platform/Core/kvldNotifier.h"
#include "BusiModel/Foundation/kvldUndoSuspend.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using kvld::test::TDrawnProject;

// Answers with fixed settings, or cancels; counts how often it was shown.
class TFakeSettingsForm : public ICaBrickWallSettingsForm {
public:
    // The command takes ownership of the form, so the count is kept in a variable of the test that
    // outlives it.
    TFakeSettingsForm(bool Ok, TCaBrickWallSettings Settings, int* Shown) : FOk(Ok), FSettings(std::move(Settings)), FShown(Shown) {}
    bool Execute(TCaBrickWallSettings& Settings) override
    {
        ++*FShown;
        // The settings are handed over on a cancel too, so a command that ignored the answer would
        // change the wall and be noticed.
        Settings = FSettings;
        return FOk;
    }

private:
    bool FOk;
    TCaBrickWallSettings FSettings;
    int* FShown;
};

// The step values and the section type differ from those Wall gives (4 steps, 0.126, "等高"), so a
// written parameter can be told from an untouched one.
TCaBrickWallSettings Chosen(bool Stepped)
{
    TCaBrickWallSettings s;
    s.FStepped = Stepped;
    s.FSectionType = "不等高";
    s.FStepCount = 3;
    s.FStepHeight = "0.12";
    s.FStepHeight1 = "0.063";
    s.FMaterial = "标准砖";
    s.FStrengthLevel = "MU10";
    s.FMortarLevel = "M5";
    return s;
}

// Storeys "0" (foundation) and "1" with a sheet each, each mapped to its
// floor; the foundation sheet is searched once it has a scale.
class AutoExtendBrickWall : public ::testing::Test {
protected:
    AutoExtendBrickWall()
    {
        kvld::SetNotifier(&FMessages);
        // Each sheet is mapped to its own floor; without a mapping the command refuses to run, as
        // the last test shows.
        for (const char* floorNo : {"0", "1"})
            FScene.SheetOf(floorNo)->GetMapToFloor()->AddFloor(*FScene.FloorOf(floorNo));
    }
    // The notifier is a member of the fixture, so the global pointer must not outlive it.
    ~AutoExtendBrickWall() override { kvld::SetNotifier(nullptr); }

    // A brick wall drawn as a line, with its brick-foundation parameters.
    TCaBluePrintComponent* Wall(double X1, double Y1, double X2, double Y2, const char* Bottom,
                                const char* SubClass = "砖墙")
    {
        // Walls are drawn as lines and footings are not, so the switch is set for this one call
        // and put back.
        FScene.DrawLines = true;
        // Both ends get the same bottom, and "是否延伸墙底" starts as "否" so that the change to "是" can
        // be seen.
        FScene.Draw("墙", SubClass, "1", X1, Y1, X2, Y2,
                    {{"起点底标高", Bottom}, {"终点底标高", Bottom}, {"是否延伸墙底", "否"}, {"阶数", "4"},
                     {"阶高", "0.126"}, {"阶高1", "0.126"}, {"砖基础截面类型", "等高"}, {"砖基础材质", ""},
                     {"砖基础强度等级", ""}, {"砖基础砂浆强度等级", ""}, {"砖基础清单实体", "0"}, {"其他", "0"}});
        FScene.DrawLines = false;
        // LastComponent changes with each drawing, so it is read right after Draw.
        TCaBluePrintComponent* wall = FScene.LastComponent;
        TCaCompParamList& params = *wall->FindFloorComponentByNo("1")->GetParamList();
        kvld::TUndoSuspendScope suspended;
        // "砖基础清单实体" and "其他" are left out of the group: the first is to be shown by the command
        // all the same, the second is not.
        for (const char* code : {"是否延伸墙底", "阶数", "阶高", "阶高1", "砖基础截面类型", "砖基础材质",
                                 "砖基础强度等级", "砖基础砂浆强度等级"})
            params.FindParamByCode(code)->SetGroup("砖基础信息");
        // Everything starts hidden, so a parameter found displayed later was shown by the command.
        for (int i = 0; i < params.GetCount(); ++i)
            params.Items(i)->SetIsDisplay(false);
        return wall;
    }
    void Footing(const char* SubClass, double X1, double Y1, double X2, double Y2, const char* Top)
    {
        // Two opposite corners on the foundation storey; Top is the elevation the walls are to
        // reach.
        FScene.Draw("基础工程", SubClass, "0", X1, Y1, X2, Y2, {{"顶标高", Top}});
    }
    static TCaCompParam& Param(TCaBluePrintComponent& Component, const char* Code)
    {
        // The result is used without a check, so Code must be one of the parameters Wall adds.
        return *Component.FindFloorComponentByNo("1")->GetParamList()->FindParamByCode(Code);
    }
    void ScaleFoundationSheet() { FScene.SheetOf("0")->SetHorzScale(1); }
    int Run(bool Ok = true, bool Stepped = true)
    {
        // A cancelled run passes the same settings as an accepted one and differs only in the
        // answer.
        TCaAutoExtendBrickWall extend(std::make_unique<TFakeSettingsForm>(Ok, Chosen(Stepped), &FShown),
                                      FScene.Project.get());
        extend.Execute(&FMediator);
        return extend.GetExtendedCount();
    }
    std::string LastMessage() const { return FMessages.FMessages.empty() ? "" : FMessages.FMessages.back().FText; }

    kvld::TRecordingNotifier FMessages;
    TDrawnProject FScene;
    TCaImageMediator FMediator;
    int FShown = 0;
};

TEST_F(AutoExtendBrickWall, WallsReachTheTopOfTheStripFoundationUnderThem)
{
    ScaleFoundationSheet();
    // The footing reaches 300 beyond both wall ends and 400 to either side, so the wall from (0,
    // 0) to (6000, 0) lies wholly on it.
    Footing("砖石条基", -300, -400, 6300, 400, "-1.2");
    TCaBluePrintComponent* wall = Wall(0, 0, 6000, 0, "0");
    // Far outside the footing, so it keeps its bottom at 0.
    TCaBluePrintComponent* free = Wall(0, 20000, 6000, 20000, "0");
    // It starts on the footing as well, but is no brick wall and must be left alone and uncounted.
    TCaBluePrintComponent* concrete = Wall(0, 0, 0, 3000, "0", "砼墙");
    // An adjustment mark on the elevation has to go when the new bottom is written.
    Param(*wall, "终点底标高").SetAdjTag("调整");

    EXPECT_EQ(Run(), 1);
    EXPECT_EQ(FShown, 1);
    EXPECT_EQ(LastMessage(), "1层中1堵砖墙延伸至条形基础！");
    for (const char* code : {"起点底标高", "终点底标高"}) {
        EXPECT_EQ(Param(*wall, code).GetParamExpr(), "-1.2") << code;
        EXPECT_EQ(Param(*wall, code).GetAdjTag(), "") << code;
    }
    EXPECT_EQ(Param(*wall, "是否延伸墙底").GetParamExpr(), "是");
    struct TShown {
        const char* FCode;
        bool FShown;
    };
    // The foundation group and the list entity become visible. "是否延伸墙底" stays hidden although it
    // belongs to the group.
    for (const TShown& c : {TShown{"阶数", true}, TShown{"砖基础材质", true}, TShown{"砖基础清单实体", true},
                            TShown{"是否延伸墙底", false}, TShown{"其他", false}})
        EXPECT_EQ(Param(*wall, c.FCode).GetIsDisplay(), c.FShown) << c.FCode;
    struct TText {
        const char* FCode;
        const char* FText;
    };
    // These are the values of Chosen(true), replacing those the wall was drawn with.
    for (const TText& c : {TText{"砖基础材质", "标准砖"}, TText{"砖基础强度等级", "MU10"},
                           TText{"砖基础砂浆强度等级", "M5"}, TText{"阶数", "3"}, TText{"阶高", "0.12"},
                           TText{"阶高1", "0.063"}, TText{"砖基础截面类型", "不等高"}})
        EXPECT_EQ(Param(*wall, c.FCode).GetParamExpr(), c.FText) << c.FCode;
    EXPECT_EQ(Param(*free, "终点底标高").GetParamExpr(), "0");
    EXPECT_EQ(Param(*concrete, "终点底标高").GetParamExpr(), "0");

    // Already down: neither changed nor counted.
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(LastMessage(), "1层中0堵砖墙延伸至条形基础！");
}

TEST_F(AutoExtendBrickWall, WithoutStepsTheStepParametersKeepTheirValues)
{
    ScaleFoundationSheet();
    Footing("砼条基", -300, -400, 6300, 400, "-0.9");
    TCaBluePrintComponent* wall = Wall(0, 0, 6000, 0, "0");
    // With automatic calculation on, the wall is calculated at once.
    kvld::SetAutoCalcEnabled(true);
    EXPECT_EQ(Run(true, false), 1);
    kvld::SetAutoCalcEnabled(false);
    // The form offered 3 steps of 0.12, but without steps only the material and strength texts are
    // taken over.
    EXPECT_EQ(Param(*wall, "阶数").GetParamExpr(), "4");
    EXPECT_EQ(Param(*wall, "阶高").GetParamExpr(), "0.126");
    EXPECT_EQ(Param(*wall, "砖基础截面类型").GetParamExpr(), "等高");
    EXPECT_EQ(Param(*wall, "砖基础材质").GetParamExpr(), "标准砖");
}

TEST_F(AutoExtendBrickWall, AParallelConcreteFootingWinsOverAMasonryOne)
{
    ScaleFoundationSheet();
    Footing("砖石条基", -300, -400, 6300, 400, "-1.2");
    // Drawn second and larger, with its first side along X like the wall. Both footings lie under
    // the wall, so the result -1.5 shows that the concrete one is preferred.
    Footing("砼条基", -500, -600, 6500, 600, "-1.5");
    TCaBluePrintComponent* wall = Wall(0, 0, 6000, 0, "0");
    EXPECT_EQ(Run(), 1);
    EXPECT_EQ(Param(*wall, "终点底标高").GetParamExpr(), "-1.5");
}

TEST_F(AutoExtendBrickWall, AStrongerFootingAcrossTheWallDoesNotReplaceTheFirst)
{
    ScaleFoundationSheet();
    // The wall runs up the Y axis; the footings' first sides run along X.
    Footing("砖石条基", -400, -300, 400, 6300, "-1.2");
    // The strip from Y 5700 to 6300 covers the wall's upper end at 6000, so the concrete footing
    // is met too, but it crosses the wall. The bottom stays at the -1.2 of the masonry footing.
    Footing("砼条基", -3000, 5700, 3000, 6300, "-1.5");
    TCaBluePrintComponent* wall = Wall(0, 0, 0, 6000, "0");
    EXPECT_EQ(Run(), 1);
    EXPECT_EQ(Param(*wall, "终点底标高").GetParamExpr(), "-1.2");
}

TEST_F(AutoExtendBrickWall, CancelAndUnsearchedSheetsChangeNothing)
{
    Footing("砖石条基", -300, -400, 6300, 400, "-1.2");
    TCaBluePrintComponent* wall = Wall(0, 0, 6000, 0, "0");
    EXPECT_EQ(Run(), 0) << "no scale";
    ScaleFoundationSheet();
    // Noted after the first run, so that only messages of the cancelled run would change the
    // count.
    const std::size_t shown = FMessages.FMessages.size();
    EXPECT_EQ(Run(false), 0);
    EXPECT_EQ(FMessages.FMessages.size(), shown) << "cancel shows nothing";
    EXPECT_EQ(Param(*wall, "终点底标高").GetParamExpr(), "0");

    auto& link = dynamic_cast<TCaAxisNetListLink&>(*FScene.SheetOf("0")->GetAxisNetListLink());
    // The scale is set by now, so the axis net alone decides this run.
    link.SetHasAxisNet(false);
    EXPECT_EQ(Run(), 0) << "no axis net";
    EXPECT_EQ(Param(*wall, "终点底标高").GetParamExpr(), "0");
    link.SetHasAxisNet(true);
    // With the net back the same wall is extended, so nothing else had held it up.
    EXPECT_EQ(Run(), 1);
}

// A plain test and not the fixture, whose constructor already gives both storeys a mapped sheet.
TEST(AutoExtendBrickWallChecks, MissingSheetsOrFloorsAreRefused)
{
    kvld::TRecordingNotifier messages;
    kvld::SetNotifier(&messages);
    TCaImageMediator mediator;
    int shown = 0;
    auto run = [&](TDrawnProject& Scene) {
        // The command lives for this one call only. Each run must leave a message, since the last
        // one is read without a check.
        TCaAutoExtendBrickWall(std::make_unique<TFakeSettingsForm>(true, TCaBrickWallSettings{}, &shown),
                               Scene.Project.get())
            .Execute(&mediator);
        return messages.FMessages.back().FText;
    };
    {
        TDrawnProject scene;
        EXPECT_EQ(run(scene), "当前工程没有图纸,不能生成砖基础！");
        // Asking for the sheet puts one into the project, but it is not mapped to a floor, so the
        // next refusal is reached.
        scene.SheetOf("1");
        EXPECT_EQ(run(scene), "当前工程基础层或基础层上层没有关联图纸,不能生成砖基础！");
        auto& floors = dynamic_cast<TCaInterFloorList&>(*scene.Project->GetInterFloorList());
        // Deleting from the end leaves just the first floor. The sheet is still unmapped, so the
        // new message shows that the floors are checked before the mapping.
        while (floors.GetCount() > 1)
            floors.Delete(floors.GetCount() - 1);
        EXPECT_EQ(run(scene), "当前工程没有基础层或只有基础层,不能生成砖基础！");
    }
    // The count is shared by all three runs, so one showing in any of them would be seen.
    EXPECT_EQ(shown, 0) << "the form is not shown after a refusal";
    kvld::SetNotifier(nullptr);
}

} // namespace
