// Slab main bars recognised through the real main window: the board's
// "识别板受力筋" starts the command with the tool window "板筋信息设置"
// beside the drawing, a bar and its label are picked on a drawing the test
// writes over a placed slab, and the confirmed right click lays each bar over
// the slab's outline, a span bar reaching out by the lengths beside it.
#include "BoardSteelRecognitionScene.h"

#include "Forms/MessageRecorder.h"

#include "BusiModel/CadRecognition/RecognitionDrawing.h"
#include "BusiModel/CadRecognition/unCaBoardSupportSteelDistinguish.h"
#include "BusiModel/Commands/SlabSteel/unCaBoardSupporSteelDistinguishCommand.h"
#include "BusiModel/Geometry/unCaDigitizerPoint.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/LineArea/unCaShapeArea.h"
#include "BusiModel/LineArea/unCaShapeSteelLine.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/Statistics/DrawnKinds.h"
#include "BusiModel/Steel/unCaBoardSteelInfoSetting.h"

#include <gtest/gtest.h>

namespace {

using kvld::cad::test::TRecognitionDrawing;

struct TSupportSteelWindow : kvld::test::TBoardSteelRecognitionScene {
    // Supports at 200 and 3800 across, 700 and 3300 up; a horizontal bottom
    // bar (five vertices) at 2000 with its label, crossed by one vertical
    // bottom bar at 1500, all on "SLJ" and "BZ".
    TCaBluePrint& Open()
    {
        TRecognitionDrawing d;
        d.Line("BEAM", 200, 0, 200, 4000).Line("BEAM", 3800, 0, 3800, 4000);
        d.Line("BEAM", 0, 700, 4000, 700).Line("BEAM", 0, 3300, 4000, 3300);
        d.Polyline("SLJ", {{-50, 2100}, {0, 2100}, {0, 2000}, {4000, 2000}, {4000, 2100}});
        d.Polyline("SLJ", {{1600, 450}, {1600, 500}, {1500, 500}, {1500, 3500}, {1600, 3500}});
        d.Text("BZ", 2500, 2050, "B10@150");
        // A span bar at 1000 reaching 600 out of the slab on both sides,
        // 800 past its supports.
        d.Polyline("SLJ", {{-600, 900}, {-600, 1000}, {4600, 1000}, {4600, 900}});
        d.Text("BZ", -400, 1050, "600").Text("BZ", 4100, 1050, "600").Text("BZ", 1800, 1050, "C10@150");
        TCaBluePrint& sheet = OpenCadSheet(WriteDrawing("mainbars.dxf", d.Dxf()));
        MapToStoreyWithAxisNet(sheet);
        FRecorder.Take();
        return sheet;
    }
    // A drawing point on the plan.
    GPointF ModelOf(TCaBluePrint& Sheet, double X, double Y) const
    {
        const kvld::TImagePoint at = Board().CadToImagePoint(X, Y);
        GPointF model;
        Sheet.ImageToModel(at.X, at.Y, model.X, model.Y);
        return model;
    }
    // The slab under the drawing's square from (0, 0) to (4000, 4000).
    std::vector<GPointF> SlabOutline(TCaBluePrint& Sheet) const
    {
        return {ModelOf(Sheet, 0, 0), ModelOf(Sheet, 4000, 0), ModelOf(Sheet, 4000, 4000), ModelOf(Sheet, 0, 4000)};
    }
    TCaDigitizerShape* PlaceSlab(TCaBluePrint& Sheet)
    {
        const kvld::test::TDrawnKind kind{"B1", "板", "现浇板", nullptr, "面", "面积", "Area", {}};
        TCaBluePrintComponent* slab = kvld::test::AddDrawnKind(*FForm.GetProject(), kind);
        return kvld::test::DrawOnSheet(Sheet, *slab, kvld::GraphicClassOf<TCaShapeArea>(), SlabOutline(Sheet));
    }
    TCaBoardSupporSteelDistinguishCommand* Command() const { return CommandOf<TCaBoardSupporSteelDistinguishCommand>(); }
    static std::vector<TCaDigitizerShape*> Bars(TCaBluePrint& Sheet) { return BarsOf(Sheet, "板受力筋"); }
    static std::vector<GPointF> Outline(TCaDigitizerShape& Shape)
    {
        std::vector<GPointF> points;
        TCaPointList* list = Shape.GetPointList();
        for (int i = 0; list && i < list->GetCount(); ++i)
            points.push_back({list->GetPoint(i)->GetX(), list->GetPoint(i)->GetY()});
        return points;
    }

    kvld::test::TMessageRecorder FRecorder;
};

TEST_F(TSupportSteelWindow, ThePickedBarsAreLaidOverTheSlabTheyLieIn)
{
    TCaBluePrint& sheet = Open();
    PlaceSlab(sheet);
    ASSERT_TRUE(Board().ExecuteAction("actDistinguishBoardSupSteel"));
    TCaBoardSupporSteelDistinguishCommand* command = Command();
    ASSERT_NE(command, nullptr);
    TfrmBoardSteelInfo* form = InfoForm();
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->isVisible());
    const std::vector<std::string> fresh{"受力筋", "跨板受力筋", "k6", "k8", "k10", "", "", "", ""};
    EXPECT_EQ(ShownCodes(*form), fresh) << "a project without a table: the main-bar rows first, then the codes";
    std::string hint;
    command->GetHint(hint);
    EXPECT_EQ(hint, "请选择CAD图纸上板受力筋线及标注");

    Click(kvld::kLeftButton, 3000, 2000);
    Click(kvld::kLeftButton, 2550, 2080);
    EXPECT_EQ(FRecorder.Take(), std::vector<std::string>{});
    EXPECT_EQ(command->Engine().GetPickState(), 0);
    EXPECT_EQ(command->Engine().BarPolylines().Count(), 2u);
    EXPECT_EQ(command->Engine().SpanPolylines().Count(), 1u) << "the bar layer's span bar joins";
    command->GetHint(hint);
    EXPECT_EQ(hint, "左键继续选择CAD图纸上板受力筋线及标注/右键生成板受力筋");
    Click(kvld::kRightButton, 2550, 2080);
    EXPECT_EQ(FRecorder.Take(), std::vector<std::string>{"是否自动生成已识别的板受力筋？"});
    EXPECT_EQ(Command(), nullptr) << "the command ends after generating";

    const std::vector<TCaDigitizerShape*> bars = Bars(sheet);
    ASSERT_EQ(bars.size(), 2u);
    const std::vector<GPointF> slab = SlabOutline(sheet);
    // The vertical bar has no label beside it: it takes the "受力筋" row's.
    const char* notations[] = {"B10@150", "B12@200"};
    for (std::size_t i = 0; i < bars.size(); ++i) {
        EXPECT_EQ(Outline(*bars[i]), slab) << "each bar is laid over the slab's outline";
        auto* line = dynamic_cast<TCaShapeSteelLine*>(bars[i]->GetShapeGraphic());
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->GetSteelParamText("钢筋信息"), notations[i]);
        EXPECT_EQ(line->GetSteelParamText("类别"), "底筋") << "both bars have five vertices";
    }

    const std::vector<TCaDigitizerShape*> spans = BarsOf(sheet, "跨板受力筋");
    ASSERT_EQ(spans.size(), 1u);
    EXPECT_EQ(Outline(*spans[0]), slab);
    auto* span = dynamic_cast<TCaShapeSteelLine*>(spans[0]->GetShapeGraphic());
    ASSERT_NE(span, nullptr);
    EXPECT_EQ(span->GetSteelParamText("钢筋信息"), "C10@150");
    EXPECT_EQ(span->GetSteelParamText("左标注"), "600");
    TCaDigitizerPointList* ends = span->GetBarPoints();
    ASSERT_NE(ends, nullptr);
    ASSERT_EQ(ends->GetCount(), 2);
    const GPointF left = ModelOf(sheet, -600, 1000);
    const GPointF right = ModelOf(sheet, 4600, 1000);
    EXPECT_NEAR(ends->GetPoint(0)->GetX(), left.X, 1e-6) << "600 beyond the slab's left edge";
    EXPECT_NEAR(ends->GetPoint(0)->GetY(), left.Y, 1e-6);
    EXPECT_NEAR(ends->GetPoint(1)->GetX(), right.X, 1e-6) << "600 beyond its right edge";
    EXPECT_NEAR(ends->GetPoint(1)->GetY(), right.Y, 1e-6);
}

TEST_F(TSupportSteelWindow, APickOnAFloorWithoutSlabsEndsTheCommand)
{
    Open();
    ASSERT_TRUE(Board().ExecuteAction("actDistinguishBoardSupSteel"));
    ASSERT_NE(Command(), nullptr);
    Click(kvld::kLeftButton, 3000, 2000);
    EXPECT_EQ(FRecorder.Take(), std::vector<std::string>{"您好，本图纸还未布置板；请先布置板！"});
    EXPECT_EQ(Command(), nullptr);
}

} // namespace
