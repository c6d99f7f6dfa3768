// The irregular-pillar panel through the real main window: the board's
// recognition actions open it in their mode, its edge and label extractions
// collect whole layers of the drawing, and its automatic recognition divides
// what was extracted into outlines with labels and makes the pillars.
#include "CadRecognitionScene.h"

#include "Forms/MessageRecorder.h"

#include "BusiModel/BluePrint/BluePrintShapeSupport.h"
#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/BluePrint/unCaBluePrintList.h"
#include "BusiModel/BluePrint/unCaCadImage.h"
#include "BusiModel/Render/unCaImageProxy.h"
#include "BusiModel/Cad/CadTestSupport.h"
#include "BusiModel/Commands/CadRecognition/unCaPickupPillarLinesCommand.h"
#include "BusiModel/Commands/Framework/unCaBaseCommand.h"
#include "BusiModel/Floors/unCaBluePrintMapToFloor.h"
#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "BusiModel/Project/unCaCompBusiType.h"
#include "BusiModel/Project/unCaFloor.h"
#include "BusiModel/Project/unCaFloorList.h"
#include "BusiModel/Shapes/unCaShapeList.h"
#include "Forms/AxisNet/fmAxisNetPages.h"
#include "Forms/DrawingBoard/fmDistinguishAbnormityPillar.h"
#include "Forms/Navigator/fmNavigator.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QToolButton>

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct TAbnormityPillarPanelWindow : kvld::test::TCadRecognitionScene {
    // A sheet of the first storey with an axis net showing the entities.
    TCaBluePrint& Open(const kvld::cad::test::TDxfWriter& Entities,
                       std::initializer_list<const char*> Sheets = {"一层平面"})
    {
        const std::string dxf = "0\nSECTION\n2\nENTITIES\n" + Entities.Text() + "0\nENDSEC\n0\nEOF\n";
        TCaBluePrint& sheet = OpenCadSheet(WriteDrawing("pillars.dxf", dxf), Sheets);
        TCaProject& project = *FForm.GetProject();
        kvld::test::LinkToAnAxisNet(project, sheet);
        sheet.GetMapToFloor()->AddFloor(*project.GetCompTypeList().GetFloorList().GetFirstStorey());
        Board().FillFloorBox();
        FRecorder.Take();
        return sheet;
    }
    // An L-shaped pillar of six lines on "柱边" and a rectangular one as a
    // closed polyline on "柱框", their names and a dimension on "柱名".
    TCaBluePrint& Open(std::initializer_list<const char*> Sheets = {"一层平面"})
    {
        kvld::cad::test::TDxfWriter w;
        const double l[][2] = {{1000, 1000}, {1600, 1000}, {1600, 1200}, {1200, 1200}, {1200, 1600}, {1000, 1600}};
        for (int i = 0; i < 6; ++i)
            w.Line("柱边", l[i][0], l[i][1], l[(i + 1) % 6][0], l[(i + 1) % 6][1]);
        w(0, "LWPOLYLINE")(8, "柱框")(90, "4")(70, "1");
        w(10, 3000.0)(20, 1000.0)(10, 3400.0)(20, 1000.0)(10, 3400.0)(20, 1600.0)(10, 3000.0)(20, 1600.0);
        w(0, "TEXT")(8, "柱名")(10, 1030.0)(20, 1050.0)(30, 0.0)(40, 60.0)(1, "KZ1");
        w(0, "TEXT")(8, "柱名")(10, 3050.0)(20, 1200.0)(30, 0.0)(40, 60.0)(1, "KZ2");
        w(0, "TEXT")(8, "柱名")(10, 2000.0)(20, 2000.0)(30, 0.0)(40, 60.0)(1, "600");
        return Open(w, Sheets);
    }
    static TFrmDistinguishAbnormityPillar* Panel()
    {
        for (QWidget* widget : QApplication::allWidgets())
            if (auto* panel = qobject_cast<TFrmDistinguishAbnormityPillar*>(widget))
                return panel;
        return nullptr;
    }
    std::vector<std::string> Messages() { return FRecorder.Take(); }
    // The panel opened in pillar mode, the L pillar's edges and the label KZ1
    // extracted.
    TFrmDistinguishAbnormityPillar* ExtractTheLPillar()
    {
        Board().OnShowRecognitionPanel(0);
        TFrmDistinguishAbnormityPillar* panel = Panel();
        if (!panel)
            return nullptr;
        panel->actPickupLine->trigger();
        Click(kvld::kLeftButton, 1300, 1000);
        Click(kvld::kRightButton, 1300, 1000);
        panel->actPickupText->trigger();
        Click(kvld::kLeftButton, 1050, 1070);
        Click(kvld::kRightButton, 1800, 1800);
        return panel;
    }
    std::string CurrentCommand() const
    {
        TCaBaseCommand* command = Board().GetMediator().GetCurrentCommand();
        return command ? std::string(command->ClassInfo().FName) : "";
    }
    static std::vector<std::string> Menu(const TFrmDistinguishAbnormityPillar& Panel)
    {
        std::vector<std::string> captions;
        for (QAction* action : Panel.popGenPillar->actions())
            captions.push_back(action->text().toStdString());
        return captions;
    }

    kvld::test::TMessageRecorder FRecorder;
};

TEST_F(TAbnormityPillarPanelWindow, TheBoardOpensThePanelInTheModeOfItsAction)
{
    Open();
    TFrmDistinguishAbnormityPillar* panel = Panel();
    ASSERT_NE(panel, nullptr) << "the board creates its panel";
    EXPECT_FALSE(panel->isVisible());
    ASSERT_TRUE(Board().ExecuteAction("actAutoCADDLJCComp"));
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->lblTitle->text().toStdString(), "识别独立基础");
    EXPECT_EQ(panel->btnPickupLine->text().toStdString(), "提取边线");
    EXPECT_EQ(Menu(*panel), (std::vector<std::string>{"自动识别独立基础", "框选识别独立基础"}));
    ASSERT_TRUE(Board().ExecuteAction("actAutoCADZCTComp"));
    EXPECT_EQ(panel->lblTitle->text().toStdString(), "识别桩承台");
    EXPECT_EQ(Menu(*panel), (std::vector<std::string>{"自动识别桩承台", "点选识别桩承台", "框选识别桩承台"}));
    panel->actByRect->trigger();
    EXPECT_EQ(Messages(), std::vector<std::string>{"框选生成桩承台前请先提取桩和承台边线！"});

    Board().OnAskPillarKind = [](const std::string&) { return std::optional<bool>(true); };
    ASSERT_TRUE(Board().ExecuteAction("actAutoPillComp"));
    EXPECT_EQ(panel->lblTitle->text().toStdString(), "识别异形柱");
    EXPECT_EQ(panel->btnPickupText->text().toStdString(), "提取柱标识");
    EXPECT_EQ(panel->btnGenPillar->text().toStdString(), " 识别柱");
    EXPECT_EQ(Menu(*panel), (std::vector<std::string>{"自动识别柱", "点选识别柱", "框选识别柱", "按名称识别柱"}));
    panel->btnHide->click();
    EXPECT_TRUE(panel->IsCollapsed());
    EXPECT_FALSE(panel->rzchckgrp1->isVisible());
    EXPECT_EQ(panel->btnHide->toolTip().toStdString(), "展开窗体");
    panel->btnHide->click();
    EXPECT_TRUE(panel->rzchckgrp1->isVisible());
    panel->btnClose->click();
    EXPECT_FALSE(panel->isVisible());
}

TEST_F(TAbnormityPillarPanelWindow, ExtractedEdgesAndLabelsBecomePillarsAutomatically)
{
    TCaBluePrint& sheet = Open();
    Board().OnShowRecognitionPanel(0);
    TFrmDistinguishAbnormityPillar* panel = Panel();
    ASSERT_NE(panel, nullptr);
    panel->actByAuto->trigger();
    EXPECT_EQ(Messages(), std::vector<std::string>{"自动生成柱前请先提取柱边线！"});

    panel->actPickupLine->trigger();
    EXPECT_EQ(CurrentCommand(), "TCaPickupPillarLinesCommand");
    QApplication::processEvents();
    EXPECT_TRUE(panel->actPickupLine->isChecked()) << "pressed while the edge command runs";
    // (Between the pillars: a miss on the drawing, at any zoom.)
    Click(kvld::kLeftButton, 2500, 1300);
    EXPECT_EQ(Messages(), std::vector<std::string>{"请选中柱边线！"});
    Click(kvld::kLeftButton, 1300, 1000);
    Click(kvld::kRightButton, 1300, 1000);
    EXPECT_EQ(CurrentCommand(), "") << "the confirming right click ends it";
    kvld::TPillarExtraction& extraction = panel->Logic().GetExtraction();
    EXPECT_EQ(extraction.Edges.Count(), 6u) << "the lines of the layer";
    EXPECT_EQ(extraction.EdgeSegments.size(), 6u);
    // A second run adds the polyline of another layer (the extracted layer
    // stays hidden); a right drag does not confirm.
    panel->actPickupLine->trigger();
    Click(kvld::kLeftButton, 3000, 1300);
    const auto [x, y] = std::pair{Board().ImageToScreenX(Board().CadToImagePoint(3000, 1300).X),
                                  Board().ImageToScreenY(Board().CadToImagePoint(3000, 1300).Y)};
    Board().ImageMouseDown(kvld::kRightButton, kvld::kRightButtonDown, x, y);
    Board().ImageMouseUp(kvld::kRightButton, 0, x + 30, y);
    EXPECT_EQ(CurrentCommand(), "TCaPickupPillarLinesCommand");
    Click(kvld::kRightButton, 3000, 1300);
    EXPECT_EQ(extraction.Edges.Count(), 7u);
    EXPECT_EQ(extraction.EdgeSegments.size(), 10u);

    panel->actPickupText->trigger();
    EXPECT_EQ(CurrentCommand(), "TCaPickupPillarTextCommand");
    Click(kvld::kLeftButton, 2020, 2020);
    EXPECT_EQ(Messages(), std::vector<std::string>{"请选中柱标识！"}) << "a number is no label";
    Click(kvld::kLeftButton, 1050, 1070);
    Click(kvld::kRightButton, 1800, 1800);
    EXPECT_EQ(extraction.Labels.Count(), 2u);
    EXPECT_TRUE(panel->Logic().IsStale());

    panel->actByAuto->trigger();
    EXPECT_EQ(Messages(), std::vector<std::string>{});
    EXPECT_FALSE(panel->Logic().IsStale());
    ASSERT_EQ(panel->Logic().GetDivider().GetOutlines().size(), 2u);
    EXPECT_TRUE(panel->rzShowPickupLayer->isChecked());
    EXPECT_FALSE(panel->rzShowOriginalLayer->isChecked());
    EXPECT_EQ(sheet.GetShapeList()->GetCount(), 2) << "one pillar per labelled outline";

    panel->actClearLayer->trigger();
    EXPECT_TRUE(extraction.Edges.IsEmpty());
    EXPECT_TRUE(extraction.Labels.IsEmpty());
    EXPECT_TRUE(panel->rzShowOriginalLayer->isChecked());
}

TEST_F(TAbnormityPillarPanelWindow, AnExtractionOfAnEarlierReadingOfTheDrawingIsDroppedBeforeRecognising)
{
    TCaBluePrint& sheet = Open();
    TFrmDistinguishAbnormityPillar* panel = ExtractTheLPillar();
    ASSERT_NE(panel, nullptr);
    kvld::TPillarExtraction& extraction = panel->Logic().GetExtraction();
    ASSERT_EQ(extraction.Edges.Count(), 6u);
    Messages();

    // A deletion moves every later entity up: the held positions name others.
    TCaCadGraphic& drawing = dynamic_cast<TCaCadImage&>(*Board().GetProxy().GetImage()).GetCadGraphic();
    ASSERT_EQ(drawing.RemoveEntities({7}), 1u);
    panel->actByAuto->trigger();
    EXPECT_EQ(Messages(), std::vector<std::string>{"自动生成柱前请先提取柱边线！"});
    EXPECT_TRUE(extraction.Edges.IsEmpty());
    EXPECT_TRUE(extraction.EdgeSegments.empty());
    EXPECT_TRUE(extraction.Labels.IsEmpty());
    EXPECT_EQ(sheet.GetShapeList()->GetCount(), 0);
}

// More edge segments than the splitting into outlines takes give none: the
// recognition says so and makes nothing rather than find no pillar in silence.
TEST_F(TAbnormityPillarPanelWindow, MoreEdgeSegmentsThanTheSplittingTakesAreToldAndMakeNothing)
{
    kvld::cad::test::TDxfWriter w;
    for (int i = 0; i <= TCaPickupPillarLinesCommand::kMaxSegments; ++i)
        w.Line("柱边", 1000 + 20.0 * i, 1000, 1000 + 20.0 * i, 1010);
    TCaBluePrint& sheet = Open(w);
    Board().OnShowRecognitionPanel(0);
    TFrmDistinguishAbnormityPillar* panel = Panel();
    ASSERT_NE(panel, nullptr);
    panel->actPickupLine->trigger();
    Click(kvld::kLeftButton, 1000, 1005);
    Click(kvld::kRightButton, 1000, 1005);
    kvld::TPillarExtraction& extraction = panel->Logic().GetExtraction();
    ASSERT_EQ(extraction.Edges.Count(), 10001u);
    EXPECT_TRUE(extraction.EdgeSegments.empty());
    Messages();

    panel->actByAuto->trigger();
    EXPECT_EQ(Messages(), std::vector<std::string>{"提取的边线多于10000段，超出识别所能处理的数量，未识别出任何柱。"
                                                   "请缩小工作区域后重新提取边线。"});
    EXPECT_EQ(sheet.GetShapeList()->GetCount(), 0);
    EXPECT_EQ(CurrentCommand(), "");

    panel->actClearLayer->trigger();
    EXPECT_FALSE(extraction.TooManySegments) << "cleared with the edges";
}

// What the panel extracted belongs to its sheet: choosing another sheet in
// the list beside the axis-net definition empties it; opening the definition
// again on the same sheet, or choosing the sheet already chosen, keeps it.
TEST_F(TAbnormityPillarPanelWindow, ChoosingAnotherSheetBesideTheAxisNetDefinitionEmptiesTheExtraction)
{
    Open({"一层平面", "二层平面"});
    TCaBluePrintList& sheets = *FForm.GetProject()->GetBluePrintList();
    const auto sheetAt = [&](int Index) { return dynamic_cast<TCaBluePrint*>(sheets.GetItem(Index)); };
    {
        // Only sheets whose scale is set are listed.
        const TCaNonUndoableScope scaled;
        for (int i = 0; i < 2; ++i)
            sheetAt(i)->SetVertScale(100);
    }
    const auto openTheDefinition = [this] {
        FForm.ActionManager1Update();
        FForm.FindAction("actAxisNetDefine")->trigger();
        return dynamic_cast<TfrmAxisNetPages*>(FForm.findChild<QWidget*>("frmAxisNetPages"));
    };
    TfrmAxisNetPages* pages = openTheDefinition();
    ASSERT_NE(pages, nullptr);
    ASSERT_EQ(pages->lbList->count(), 2);
    const int chosen = pages->lbList->currentRow();
    ASSERT_GE(chosen, 0);
    FForm.GetNavigator()->OpenGroup(kvld::TNavigatorGroup::Components);

    TFrmDistinguishAbnormityPillar* panel = ExtractTheLPillar();
    ASSERT_NE(panel, nullptr);
    kvld::TPillarExtraction& extraction = panel->Logic().GetExtraction();
    ASSERT_EQ(extraction.Edges.Count(), 6u);
    ASSERT_EQ(extraction.Labels.Count(), 2u);

    ASSERT_EQ(openTheDefinition(), pages);
    EXPECT_EQ(pages->lbList->currentRow(), chosen);
    EXPECT_EQ(extraction.Edges.Count(), 6u) << "the same sheet: kept";
    emit pages->lbList->itemPressed(pages->lbList->item(chosen));
    EXPECT_EQ(extraction.Edges.Count(), 6u) << "the chosen row again: nothing happens";
    emit pages->lbList->itemPressed(pages->lbList->item(1 - chosen));
    EXPECT_TRUE(extraction.Edges.IsEmpty());
    EXPECT_TRUE(extraction.EdgeSegments.empty());
    EXPECT_TRUE(extraction.Labels.IsEmpty());
    EXPECT_TRUE(panel->Logic().IsStale());
    EXPECT_EQ(FForm.GetCurrentBluePrint(), sheetAt(1 - chosen));
}

TEST_F(TAbnormityPillarPanelWindow, PileCapsKeepTheirPilesApartAndEscDropsThem)
{
    kvld::cad::test::TDxfWriter w;
    // A cap with one polyline edge of 1.5 and a pile of 48 vertices inside it,
    // and on a layer of their own (a pick hides its layer) a line of 500 and
    // one of 1.5.
    w(0, "LWPOLYLINE")(8, "承台")(90, "5")(70, "1");
    w(10, 5000.0)(20, 1000.0)(10, 7000.0)(20, 1000.0)(10, 7000.0)(20, 2000.0)(10, 5001.5)(20, 2000.0)(10, 5000.0)(20,
                                                                                                          2000.0);
    w(0, "LWPOLYLINE")(8, "承台")(90, "48")(70, "1");
    for (int i = 0; i < 48; ++i)
        w(10, 6000 + 200 * std::cos(i * M_PI / 24))(20, 1500 + 200 * std::sin(i * M_PI / 24));
    w.Line("承台线", 8000, 1500, 8500, 1500).Line("承台线", 8000, 1800, 8001.5, 1800);
    Open(w);
    ASSERT_TRUE(Board().ExecuteAction("actAutoCADZCTComp"));
    TFrmDistinguishAbnormityPillar* panel = Panel();
    ASSERT_NE(panel, nullptr);
    kvld::TPillarExtraction& extraction = panel->Logic().GetExtraction();

    panel->actPickupLine->trigger();
    TCaBaseCommand* command = Board().GetMediator().GetCurrentCommand();
    ASSERT_NE(command, nullptr);
    std::string hint;
    command->GetHint(hint);
    EXPECT_EQ(hint, "点击鼠标左键提取桩/承台边线,右键结束/Esc取消！");
    Click(kvld::kLeftButton, 6000, 1000);
    Click(kvld::kLeftButton, 8300, 1500);
    Click(kvld::kRightButton, 6000, 1000);
    EXPECT_EQ(extraction.Edges.Count(), 3u) << "the cap and the lines";
    EXPECT_EQ(extraction.Piles.Count(), 1u) << "the 48 vertices";
    EXPECT_EQ(extraction.EdgeSegments.size(), 6u) << "the polyline's edge of 1.5 goes, the line of 1.5 stays";

    panel->actPickupLine->trigger();
    int escape = kvld::kKeyEscape;
    Board().ImageKeyDown(escape, 0);
    EXPECT_EQ(CurrentCommand(), "");
    EXPECT_TRUE(extraction.Piles.IsEmpty()) << "Esc drops the piles of earlier runs too";
    EXPECT_EQ(extraction.Edges.Count(), 3u);
    EXPECT_TRUE(Messages().empty());
}

} // namespace
