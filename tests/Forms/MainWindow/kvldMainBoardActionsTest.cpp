#include "Forms/MainWindow/kvldMainBoardActions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Records what the actions reach, in order.
class TRecordingTarget : public kvld::IBoardActionTarget {
public:
    bool HasProject() const override { return Project; }
    bool HasCurrentSheet() const override { return Sheet; }
    int SheetCount() const override { return Sheets; }
    bool IsCadSheet() const override { return Cad; }
    bool SheetHasWorkArea() const override { return WorkArea; }
    bool AutoSnapEnabled() const override { return Snap; }
    int NavigatorPage() const override { return Page; }
    bool RunOperation(std::string_view Operation) override
    {
        Calls.push_back(std::string(Operation));
        return true;
    }
    bool StartDisposeCommand(std::string_view ClassName, bool Remember) override
    {
        Calls.push_back("start " + std::string(ClassName) + (Remember ? " remember" : ""));
        return true;
    }
    void StartOrdinaryDrawing() override { Calls.push_back("ordinary"); }
    void SetDrawMode(int Mode) override { Calls.push_back("mode " + std::to_string(Mode)); }
    void ShowToolForms(bool Visible) override { Calls.push_back(Visible ? "show tools" : "hide tools"); }
    void FinishDrawing() override { Calls.push_back("finish"); }
    void CalculateProject() override { Calls.push_back("calculate"); }
    void ClearCurrentDefinition() override { Calls.push_back("no definition"); }
    void ShowMessage(std::string_view Text) override { Calls.push_back("message " + std::string(Text)); }

    bool Project = true;
    bool Sheet = true;
    int Sheets = 1;
    bool Cad = true;
    bool WorkArea = true;
    bool Snap = true;
    int Page = 4;
    std::vector<std::string> Calls;
};

using TCalls = std::vector<std::string>;

class BoardActionsTest : public testing::Test {
protected:
    TCalls Run(std::string_view Action)
    {
        FTarget.Calls.clear();
        EXPECT_TRUE(FRunner.Execute(Action)) << Action;
        return FTarget.Calls;
    }
    TRecordingTarget FTarget;
    kvld::TBoardActionRunner FRunner{FTarget};
};

TEST_F(BoardActionsTest, PlacementWaysStartTheirCommandAndRememberAsTheTableSays)
{
    const std::pair<std::string_view, TCalls> cases[] = {
        {"actunAutoGenBoardByOutGridOutLineInGridAxisLine",
         {"start TCaAutoGenBoardByOutGridOutLineInGridAxisLineCommand remember"}},
        {"actunAutoGenBoardByOutWallOutLineInWallAxisLine",
         {"start TCaAutoGenBoardByOutWallOutLineInWallAxisLineCommand remember"}},
        {"actDisposeGirderByWall", {"start TCaDisposeGirderByWallCommand remember"}},
        {"actDisPoseGirderByJWall", {"start TCaDisposeGirderByWallCommand remember"}},
        {"actDisposeBoardBearingSteelByAuto", {"start TCaDisposeBoardBearingSteelByAutoCommand"}},
        {"actDisposePillarByWallPoint", {"start TCaCovertPillarDisposeByWallCommand remember", "hide tools"}},
        {"actAdaptiveLayoutRingBeam", {"hide tools", "start TCaAdaptiveLayoutRingBeamCommand", "hide tools"}},
        {"actApplySameNameGirder", {"start TCaApplyInfoBySameNameGirderCommand"}},
        {"actAutoDisposeGL", {"hide tools", "TCaDisposeCommandManager.StartLintelDisposition", "hide tools"}},
        {"actUseDispose", {"mode 13", "ordinary"}},
        {"actbtnUseDispose", {"ordinary", "mode 13"}},
        {"actDisposeLine", {"ordinary", "mode 13"}},
        // Slabs in closed wall or girder loops.
        {"actDisposeBroadInWall", {"start TCaDisposeBoardInWallSubCommand remember"}},
        {"actDisposeBroadInGirder", {"start TCaDisposeBoardInGirderCommand remember"}},
    };
    for (const auto& [action, calls] : cases)
        EXPECT_EQ(Run(action), calls) << action;
}

TEST_F(BoardActionsTest, SheetRotationsAndFlipsRecalculateButTheHalfTurnDoesNot)
{
    EXPECT_EQ(Run("actPicRotateLeft"), (TCalls{"TfrmImage.RotateBluePrintLeft", "calculate"}));
    EXPECT_EQ(Run("actPicFlipVert"), (TCalls{"TfrmImage.FlipBluePrintVert", "calculate"}));
    EXPECT_EQ(Run("actPicRotate180"), (TCalls{"TfrmImage.RotateBluePrint180"}));
}

TEST_F(BoardActionsTest, SnapRequiredWaysTellTheUserWhenSnappingIsOff)
{
    EXPECT_EQ(Run("actDisposeByGirder"), (TCalls{"TfrmImage.actDisposeByGirderExecute"}));
    FTarget.Snap = false;
    FTarget.Calls.clear();
    EXPECT_FALSE(FRunner.Execute("actMoveShapes"));
    EXPECT_EQ(FTarget.Calls, (TCalls{"message 精确移动前请先开启自动捕捉吸附点功能！"}));
    FTarget.Calls.clear();
    FRunner.Execute("actDisposeByBoard");
    EXPECT_EQ(FTarget.Calls, (TCalls{"message 请先开启自动捕捉吸附点功能！"}));
}

TEST_F(BoardActionsTest, SheetActionsWithoutAProjectDoNothingButAddingTellsWhy)
{
    FTarget.Project = false;
    EXPECT_EQ(Run("actAddPic"), (TCalls{"message 无法添加图纸，请先打开工程或新建工程！"}));
    EXPECT_EQ(Run("actPicRename"), TCalls{});
    EXPECT_EQ(Run("actPicRenameBatch"), TCalls{});
    EXPECT_EQ(Run("actAxisNetDefine"), TCalls{});
    FTarget.Project = true;
    EXPECT_EQ(Run("actAddPic"), (TCalls{"TfrmPages.actPageAdd"}));
    EXPECT_EQ(Run("actPicScale"), (TCalls{"no definition", "TfrmImage.SetBluePrintScale"}));
    FTarget.Cad = false;
    EXPECT_EQ(Run("actNewWorkspace"), (TCalls{"finish", "message 您好,增加工作区域只能在CAD图纸上进行操作！"}));
}

TEST_F(BoardActionsTest, AxisNetActionsGoToTheAxisNetFormOnItsPage)
{
    EXPECT_EQ(Run("actAxisNetDispose"), (TCalls{"TfrmImage.StartAxisNetPlacement"}));
    EXPECT_EQ(Run("actAxisnetDistinguish"), (TCalls{"TfrmImage.actAutoAxisNetDistinguishExecute"}));
    FTarget.Page = 3;
    EXPECT_EQ(Run("actAxisNetDispose"), (TCalls{"TfrmCreateAxisNet.actAxisNetDisposeExecute"}));
    EXPECT_EQ(Run("actAxisnetDistinguish"), (TCalls{"TfrmCreateAxisNet.actAutoAxisNetDistinguishExecute"}));
    EXPECT_EQ(Run("actNewArcAxisNet"), (TCalls{"TfrmCreateAxisNet.actNewArcAxisNetExecute"}));
    EXPECT_EQ(Run("actAutoCADZCT"), (TCalls{"TfrmImage.actAutoCADZCTCompExecute"}));
    EXPECT_FALSE(FRunner.Execute("actNoSuchAction"));
    // A CAD sheet without a work area: the board comes back to frame one.
    FTarget.WorkArea = false;
    EXPECT_EQ(Run("actAxisnetDistinguish"),
              (TCalls{"TfrmImage.OpenComponentsGroup", "TfrmImage.actAutoAxisNetDistinguishExecute"}));
    FTarget.Cad = false;
    EXPECT_EQ(Run("actAxisnetDistinguish"), (TCalls{"TfrmCreateAxisNet.actAutoAxisNetDistinguishExecute"}));
}

TEST(ZoomComboTest, TypedPercentagesAreCheckedAndSetTheDisplayScale)
{
    // A picture whose unit factor is 2: display scale = 2 x zoom.
    const kvld::TZoomState state{0.5, 1.0, 4.0, 0.1};
    const auto set = kvld::ZoomComboChange("120%", "100%", state);
    ASSERT_TRUE(set.Zoom);
    EXPECT_DOUBLE_EQ(*set.Zoom * 2, 1.2);
    EXPECT_EQ(set.ComboText, "120%");
    EXPECT_TRUE(set.Message.empty());

    EXPECT_FALSE(kvld::ZoomComboChange("100%", "100%", state).ComboText);
    const auto letters = kvld::ZoomComboChange("abc", "100%", state);
    EXPECT_EQ(letters.Message, "你好，自定义输入应为数字！");
    EXPECT_EQ(letters.ComboText, "50%");
    for (const char* text : {"0", "-5%"}) {
        const auto answer = kvld::ZoomComboChange(text, "100%", state);
        EXPECT_EQ(answer.Message, "你好，自定义输入不能小于等于0！") << text;
        EXPECT_FALSE(answer.Zoom);
    }
    EXPECT_EQ(kvld::ZoomComboChange("801", "100%", state).Message, "你好，自定义输入超出范围！");
    EXPECT_EQ(kvld::ZoomComboChange("19", "100%", state).Message, "你好，自定义输入超出范围！");
    EXPECT_TRUE(kvld::ZoomComboChange("800", "100%", state).Zoom);
}

TEST(ZoomComboTest, PresetTextsZoomAndShowTheZoomReached)
{
    const kvld::TZoomState state{0.5, 1.0, 4.0, 0.1};
    std::vector<int> presets;
    const auto zoom = [&](int Preset) {
        presets.push_back(Preset);
        return Preset == 0 ? 0.12345 : 0.75;
    };
    EXPECT_EQ(kvld::ZoomPresetChange("放大", state, zoom).ComboText, "75%");
    EXPECT_EQ(kvld::ZoomPresetChange("适合图版", state, zoom).ComboText, "12.3%");
    EXPECT_EQ(presets, (std::vector<int>{1, 0}));
    // No range check on this combo.
    EXPECT_TRUE(kvld::ZoomPresetChange("5000", state, zoom).Zoom);
}

} // namespace
