// The placement parameter panel through the real main window: made once and
// handed to the board, shown while a pillar with placement parameters is
// placed on a CAD sheet, a value typed and ended by a press on the plan
// goes to the pillars placed next, and the search passes the label where a
// pillar stands already.
#include "Forms/MainWindow/fmMain.h"

#include "MainWindowScene.h"

#include "BusiModel/BluePrint/BluePrintShapeSupport.h"
#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/Cad/CadTestSupport.h"
#include "BusiModel/Commands/PlanView/kvldImageMediatorShapes.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/ComponentSets/ComponentSetsTestSupport.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/ComponentSets/unCaComponentSetList.h"
#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"
#include "BusiModel/Params/unCaCompParam.h"
#include "BusiModel/Project/unCaFloor.h"
#include "BusiModel/Render/unCaDrawSetting.h"
#include "BusiModel/Project/unCaFloorList.h"
#include "BusiModel/Project/unCaCompBusiType.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/Shapes/unCaShapeList.h"
#include "Forms/DrawingBoard/fmCompInputParam.h"
#include "Forms/DrawingBoard/fmCompInputParamEdit.h"
#include "Forms/DrawingBoard/fmImage.h"
#include "Forms/DrawingBoard/kvldImageBoardInput.h"
#include "Forms/MessageRecorder.h"
#include "Platform/Ui/Grid/ThunderGrid.h"
#include "Platform/Ui/Grid/ThunderGridInplaceEdit.h"
#include "support/SheetFiles.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <fstream>

namespace {

struct TPlacementPanelWindow : kvld::test::TMainWindowScene {
    kvld::TImageBoard& Board() const { return FForm.GetImageForm()->Board(); }

    // A CAD drawing with the label "KZ1" twice and two lines.
    std::filesystem::path WriteLabelledDrawing()
    {
        kvld::cad::test::TDxfWriter w;
        w(0, "SECTION")(2, "ENTITIES");
        w.Line("0", 0, 0, 8000, 6000);
        // A pillar snaps to the end of this line, at the first label.
        w.Line("0", 2000, 2000, 2000, 1000);
        for (const auto& [x, y] : {std::pair{2000.0, 2000.0}, std::pair{6000.0, 4000.0}})
            w(0, "TEXT")(8, "0")(10, x)(20, y)(30, 0.0)(40, 50.0)(1, "KZ1");
        w(0, "ENDSEC")(0, "EOF");
        const std::filesystem::path path = FDir.Path() / "labels.dxf";
        std::ofstream(path, std::ios::binary) << w.Text();
        return path;
    }

    // A pillar of the sheet's floor, placed by points, with three placement
    // parameters of which a round section lists one.
    TCaComponentSet* AddPillar(TCaProject& Project, TCaBluePrint& Sheet)
    {
        const TCaNonUndoableScope setUp;
        TCaComponentSetList* sets = Project.GetComponentSetList();
        auto* definition = kvld::NewObject<TCaComponentSet>();
        definition->SetOwner(sets);
        definition->SetName("KZ1");
        definition->SetCompSpec("土建");
        definition->SetCompCategory("柱");
        definition->SetCompSubClass("砼柱");
        TCaTemplateComponent* made = kvld::test::NewTemplate("KZ1");
        made->SetDigitizerType(kvld::DigitizerTypeFromText("点"));
        kvld::test::AddParam(*made, "数字化类型", "点");
        kvld::test::AddParam(*made, "截面形式", "圆形");
        for (const char* code : {"转角", "左偏心距", "右偏心距"})
            kvld::test::AddParam(*made, code, "0", pitDispose);
        definition->AddTemplate(made);
        definition->SetFloorIDPath(Sheet.GetMapToFloor()->GetIDPath());
        sets->Add(definition);
        return definition;
    }
};

TEST_F(TPlacementPanelWindow, APillarPlacementShowsItsParametersAndTheNextPillarTakesAnEditedValue)
{
    TfrmCompInputParamEdit* panel = FForm.GetCompInputParamForm();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->objectName().toStdString(), "frmCompInputParamEdit");
    EXPECT_FALSE(panel->isVisible());

    FForm.show();
    FForm.OpenProjectFolder(SavedProject("布置工程", {"一层平面"}), "布置工程");
    TCaProject& project = *FForm.GetProject();
    TCaBluePrint* sheet = FForm.GetCurrentBluePrint();
    ASSERT_NE(sheet, nullptr);
    sheet->SetImageFileName(WriteLabelledDrawing().string());
    ASSERT_TRUE(Board().ShowBluePrint(sheet));
    kvld::test::LinkToAnAxisNet(project, *sheet);
    TCaFloor* storey = project.GetCompTypeList().GetFloorList().GetFirstStorey();
    ASSERT_NE(storey, nullptr);
    sheet->GetMapToFloor()->AddFloor(*storey);
    Board().FillFloorBox();
    TCaComponentSet* pillar = AddPillar(project, *sheet);

    project.GetComponentSetList()->SetCurrentComponentSet(pillar);
    ASSERT_TRUE(Board().StartDrawingCurrentSet(true));
    ASSERT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->windowTitle().toStdString(), "绘制KZ1");
    EXPECT_EQ(panel->lblTitle->text().toStdString(), "设置 KZ1 布置参数");
    EXPECT_EQ(panel->height(), 134);
    EXPECT_TRUE(panel->pnlPipe->isVisible());
    EXPECT_FALSE(panel->chkLocation->isChecked());
    TThunderGrid& grid = panel->frmCompInputParam->thgParamExpr();
    ASSERT_EQ(panel->frmCompInputParam->Logic().Provider().GetRowCount(), 1);

    // A value typed into the grid is ended by the next press on the plan,
    // which does nothing else.
    panel->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(panel));
    const int row = grid.DataRowToGridRow(0);
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.CellRect(1, row).center());
    ASSERT_EQ(grid.Row(), row);
    grid.ShowEditor();
    ASSERT_TRUE(panel->IsEditing());
    TThunderGridInplaceEdit* editor = grid.GetInplaceEditor();
    ASSERT_TRUE(editor && editor->isVisible());
    editor->selectAll();
    QTest::keyClicks(editor, "45");
    TCaDrawSetting& setting = Board().GetMediator().GetDrawSetting();
    setting.SnapPoint = true;
    setting.AutoSnap.SnapCADObj = true;
    const kvld::TImagePoint corner = Board().CadToImagePoint(2000, 2000);
    const int x = Board().ImageToScreenX(corner.X);
    const int y = Board().ImageToScreenY(corner.Y);
    Board().ImageMouseDown(kvld::kLeftButton, kvld::kLeftButtonDown, x, y);
    Board().ImageMouseUp(kvld::kLeftButton, 0, x, y);
    EXPECT_FALSE(panel->IsEditing());
    TCaCompParam* turn = pillar->GetCurrentTemplate()->GetParamList()->FindParamByCode("转角");
    EXPECT_EQ(turn->GetParamExpr(), "45");
    EXPECT_EQ(sheet->GetShapeList()->GetCount(), 0) << "the press only ended the edit";

    // The next press places a pillar, which takes the value.
    Board().ImageMouseDown(kvld::kLeftButton, kvld::kLeftButtonDown, x, y);
    Board().ImageMouseUp(kvld::kLeftButton, 0, x, y);
    ASSERT_EQ(sheet->GetShapeList()->GetCount(), 1);
    auto* placed = dynamic_cast<TCaDigitizerShape*>(sheet->GetShapeList()->GetItem(0));
    ASSERT_NE(placed, nullptr);
    TCaBluePrintComponent* component = kvld::ComponentOf(placed);
    ASSERT_NE(component, nullptr);
    // A placed pillar reads its placement values from its definition's template.
    ASSERT_EQ(component->GetComponentSetObj(), pillar);
    EXPECT_EQ(pillar->GetCurrentTemplate()->GetParamList()->FindParamByCode("转角")->GetParamExpr(), "45");

    // With the box cleared the search passes the label the pillar stands on.
    kvld::test::TMessageRecorder messages;
    Board().StartDrawingCurrentSet(true);
    panel->btnNext->click();
    EXPECT_EQ(panel->Logic().GetFoundIndex(), 1);
    panel->btnNext->click();
    EXPECT_EQ(messages.Take(), std::vector<std::string>{"已到达最后一个！"});
    panel->chkLocation->setChecked(true);
    panel->btnLast->click();
    EXPECT_EQ(panel->Logic().GetFoundIndex(), 0) << "ticked, it stops where the pillar stands";
    EXPECT_TRUE(panel->btnNext->isEnabled());

    // Collapsed, then closed by the user: it stays away for the same definition.
    panel->btnHide->click();
    EXPECT_EQ(panel->height(), kvld::TCompInputParamEdit::kHeaderHeight);
    panel->btnHide->click();
    panel->btnClosed->click();
    EXPECT_FALSE(panel->isVisible());
    EXPECT_TRUE(panel->IsClosedByUser());
    Board().StartDrawingCurrentSet(true);
    EXPECT_FALSE(panel->isVisible());

    FForm.actProjectCloseExecute();
    EXPECT_FALSE(panel->isVisible());
    EXPECT_FALSE(panel->IsClosedByUser());
}

} // namespace
