// Slab negative bars recognised through the real main window: the board's
// "板负筋" starts the command with the tool window "板筋信息设置" beside the
// drawing, a bar and its texts are picked on a drawing the test writes, a
// value cell is picked from a legend text, and the confirmed right click
// lays each bar across its support with its notation and lengths.
#include "BoardSteelRecognitionScene.h"

#include "Forms/MessageRecorder.h"

#include "BusiModel/CadRecognition/RecognitionDrawing.h"
#include "BusiModel/Commands/SlabSteel/unCaBoardCompBearingDistinguishCommand.h"
#include "BusiModel/CadRecognition/unCaDistinguishBoardBearing.h"
#include "BusiModel/LineArea/unCaShapeSteelLine.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/Steel/unCaBoardSteelInfoSetting.h"
#include "BusiModel/Steel/unCaSteelProportionList.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using kvld::cad::test::TRecognitionDrawing;

struct TBearingWindow : kvld::test::TBoardSteelRecognitionScene {
    // A bar from 0 to 3000 with a hook down at each end on "FJ", across a
    // beam whose edges lie at 1500 and 1700 on "BEAM"; its notation and
    // its left length beside it on "BZ"; a legend text far away on "SM".
    TCaBluePrint& Open()
    {
        TRecognitionDrawing d;
        d.Polyline("FJ", {{0, -100}, {0, 0}, {3000, 0}, {3000, -100}});
        d.Line("BEAM", 1500, -500, 1500, 500).Line("BEAM", 1700, -500, 1700, 500);
        d.Text("BZ", 2000, 50, "B10@200").Text("BZ", 300, 50, "1200");
        d.Text("SM", 5000, 2000, "k8=A8@180;", 100);
        TCaBluePrint& sheet = OpenCadSheet(WriteDrawing("bearing.dxf", d.Dxf()));
        MapToStoreyWithAxisNet(sheet);
        // The unit-weight table the notations' diameters are checked against.
        if (TCaSteelProportionList* weights = GetProjectSteelProportionList())
            for (const char* diameter : {"8", "10", "12"})
                weights->AddProportion(diameter, "1", "1", kOrdinarySteel);
        FRecorder.Take();
        return sheet;
    }
    TCaBoardCompBearingDistinguishCommand* Command() const { return CommandOf<TCaBoardCompBearingDistinguishCommand>(); }
    static std::vector<TCaDigitizerShape*> Bars(TCaBluePrint& Sheet) { return BarsOf(Sheet, "板负筋"); }

    kvld::test::TMessageRecorder FRecorder;
};

TEST_F(TBearingWindow, ThePickedBarIsLaidAcrossItsSupportWithItsNotationAndLengths)
{
    TCaBluePrint& sheet = Open();
    ASSERT_TRUE(Board().ExecuteAction("actDistinguishBoardBearing"));
    TCaBoardCompBearingDistinguishCommand* command = Command();
    ASSERT_NE(command, nullptr);
    TfrmBoardSteelInfo* form = InfoForm();
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(form->windowTitle().toStdString(), "板筋信息设置");
    const std::vector<std::string> fresh{"负筋", "分布筋", "梁边至钢筋端尺寸(mm)", "k6", "k8", "k10", "", "", "", ""};
    EXPECT_EQ(ShownCodes(*form), fresh) << "a project without a table: the reserved rows first, then the codes";
    std::string hint;
    command->GetHint(hint);
    EXPECT_EQ(hint, "请选择CAD图纸上板负筋线及标注");

    // "k8"'s value picked from the legend, the point over its "@".
    form->PickValue(4);
    EXPECT_FALSE(form->isVisible());
    command->GetHint(hint);
    EXPECT_EQ(hint, "请选择需要提取的CAD底图文本内容，右键停止");
    const kvld::cad::TCadDocument* drawing = command->Engine().GetCADDrawing();
    ASSERT_NE(drawing, nullptr);
    const auto legend = std::find_if(drawing->Entities.begin(), drawing->Entities.end(),
                                     [](const kvld::cad::TCadEntity& E) { return E.Text == "k8=A8@180;"; });
    ASSERT_NE(legend, drawing->Entities.end());
    const kvld::cad::TCadBox& box = legend->Extents;
    // Over the sixth of its ten characters.
    Click(kvld::kLeftButton, box.Left + (box.Right - box.Left) * 0.55, (box.Top + box.Bottom) / 2);
    EXPECT_TRUE(form->isVisible());
    EXPECT_FALSE(command->IsPickingValue());
    EXPECT_EQ(command->GetInfoRows().GetShown()[4]->GetExpr(), "A8@180");

    // The distribution bars typed into their row instead of the setting.
    command->GetInfoRows().GetShown()[1]->SetExpr("A8@200");

    Click(kvld::kLeftButton, 1000, 0);
    Click(kvld::kLeftButton, 2010, 100);
    EXPECT_EQ(FRecorder.Take(), std::vector<std::string>{});
    command->GetHint(hint);
    EXPECT_EQ(hint, "左键继续选择CAD图纸上板负筋线及标注/右键生成板负筋");
    Click(kvld::kRightButton, 2010, 100);
    EXPECT_EQ(FRecorder.Take(), std::vector<std::string>{"是否自动生成已识别的板负筋？"});
    EXPECT_EQ(Command(), nullptr) << "the command ends after generating";
    EXPECT_FALSE(form->isVisible());

    const std::vector<TCaDigitizerShape*> bars = Bars(sheet);
    ASSERT_EQ(bars.size(), 1u);
    auto* line = dynamic_cast<TCaShapeSteelLine*>(bars[0]->GetShapeGraphic());
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->GetSteelParamText("钢筋信息"), "B10@200");
    EXPECT_EQ(line->GetSteelParamText("左标注"), "1200") << "a two-sided bar with one length takes it on both sides";
    EXPECT_EQ(line->GetSteelParamText("右标注"), "1200");
    EXPECT_EQ(line->GetSteelParamText("分布钢筋"), "A8@200");
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    ASSERT_TRUE(line->GetSupportSegment(x1, y1, x2, y2));
    EXPECT_NEAR(x1, 1600, 1e-6) << "the support is the beam's mid-line";
    EXPECT_NEAR(x2, 1600, 1e-6);
    EXPECT_EQ(GetBoardSteelInfoList().Items(4)->GetExpr(), "A8@180") << "the project table holds the picked value";
}

TEST_F(TBearingWindow, ARightClickWithoutLabelsAsksToGoOnAndAnIncompleteTableRefusesPicks)
{
    Open();
    ASSERT_TRUE(Board().ExecuteAction("actDistinguishBoardBearing"));
    TCaBoardCompBearingDistinguishCommand* command = Command();
    ASSERT_NE(command, nullptr);
    Click(kvld::kLeftButton, 1000, 0);
    Click(kvld::kRightButton, 1000, 0);
    EXPECT_EQ(FRecorder.Take(), std::vector<std::string>{"当前未拾取板负筋标识，是否继续拾取？"});
    EXPECT_EQ(Command(), command) << "Yes goes on picking";

    command->GetInfoRows().GetShown()[0]->SetExpr("");
    Click(kvld::kLeftButton, 2010, 100);
    EXPECT_EQ(FRecorder.Take(), std::vector<std::string>{"请先输入完整的负筋未注明信息！"});
    TfrmBoardSteelInfo* form = InfoForm();
    ASSERT_NE(form, nullptr);
    EXPECT_FALSE(form->HideForm(false)) << "the window stays while a reserved row is empty";
    EXPECT_EQ(command->Engine().GetPickState(), -1) << "the text was not picked";
}

} // namespace
