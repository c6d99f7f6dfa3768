// The component instance quantities panel "构件图元工程量计算" through the real
// main window: a pillar and a slab drawn on the sheet and recalculated, the
// pillar selected on the board, its volume and its deduction lines read from
// the panel's grids.
#include "Forms/MainWindow/fmMain.h"

#include "MainWindowScene.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/Floors/unCaBluePrintMapToFloor.h"
#include "BusiModel/LineArea/unCaShapeArea.h"
#include "BusiModel/Project/unCaFloorList.h"
#include "BusiModel/Project/unCaPrecisionList.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Rules/unCaRuleResultList.h"
#include "BusiModel/Statistics/DrawnKinds.h"
#include "Forms/DrawingBoard/fmImage.h"
#include "Forms/DrawingBoard/kvldImageBoard.h"
#include "Forms/Summaries/fmDeductionListFrame.h"
#include "Forms/Summaries/fmPrjQuantity.h"
#include "Platform/Ui/Grid/ThunderGrid.h"

#include <QAction>
#include <QDockWidget>
#include <QToolButton>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

struct TQuantityPanelInMainWindow : kvld::test::TMainWindowScene {
    TCaBluePrintComponent* FPillar = nullptr;
    TCaBluePrintComponent* FSlab = nullptr;

    // KZ1, a 500 x 500 pillar 3 m high (0.75 m3), and B1, a 6 x 6 m slab
    // 120 thick around it, drawn on the sheet of the current floor.
    TCaProject& OpenDrawnProject()
    {
        const std::string folder = SavedProject("构件工程量", {"一层"});
        FForm.show();
        FForm.OpenProjectFolder(folder, "构件工程量");
        TCaProject& project = *FForm.GetProject();
        project.GetPrecisionList()->LoadFromFile(std::filesystem::path(KVLD_RESOURCES) / "系统数据" / "Precision.prs");
        using TProps = std::vector<std::array<const char*, 3>>;
        const kvld::test::TDrawnKind pillar{"KZ1", "柱", "砼柱", "C30", "面", "面积", "Area",
                                            {{"体积", "m3", "[面积]/1000000*3"}},
                                            TProps{{"顶标高", "3000", "mm"}, {"底标高", "0", "mm"}}};
        const kvld::test::TDrawnKind slab{"B1", "板", "现浇板", "C30", "面", "面积", "Area",
                                          {{"体积", "m3", "[面积]/1000000*0.12"}},
                                          TProps{{"板厚", "120", "mm"}, {"顶标高", "3000", "mm"}, {"底标高", "2880", "mm"}}};
        FPillar = kvld::test::AddDrawnKind(project, pillar);
        FSlab = kvld::test::AddDrawnKind(project, slab);
        TCaBluePrint& sheet = *FForm.GetCurrentBluePrint();
        // The sheet shows the first storey, the current floor.
        TCaBaseFloor* storey = project.GetFloorList()->FloorAt(1);
        EXPECT_NE(storey, nullptr);
        sheet.GetMapToFloor()->AddFloor(*storey);
        sheet.SetFloorIDPath(storey->GetIDPath());
        EXPECT_EQ(project.GetCurFloor(), storey);
        const std::string floor = storey->GetIDPath();
        const auto* area = kvld::GraphicClassOf<TCaShapeArea>();
        for (TCaBluePrintComponent* placed : {FPillar, FSlab})
            placed->GetFloorComponent(0)->SetCompFloorIDPath(floor);
        kvld::test::DrawOnSheet(sheet, *FPillar, area, {{2750, -3250}, {3250, -3250}, {3250, -2750}, {2750, -2750}});
        kvld::test::DrawOnSheet(sheet, *FSlab, area, {{0, -6000}, {6000, -6000}, {6000, 0}, {0, 0}});
        return project;
    }
    TfrmPrjQuantity& Panel() { return *FForm.GetPrjQuantityForm(); }
    TfrmDeductionListFrame& Frame() { return Panel().frmDeductionListFrame(); }
    // The board's selection replaced by the plan shapes of Placed.
    void Select(std::initializer_list<TCaBluePrintComponent*> Placed)
    {
        kvld::TImageBoard& board = FForm.GetImageForm()->Board();
        FForm.GetCurrentBluePrint()->UnselectAllShapes();
        for (TCaBluePrintComponent* placed : Placed)
            board.SelectShapesOfBluePrintComponent(placed);
        board.RefreshAndNotify();
    }
};

TEST_F(TQuantityPanelInMainWindow, TheSelectedPillarShowsItsVolumeAndDeductionLinesAndLocatesTheirComponent)
{
    OpenDrawnProject();
    QDockWidget* pane = FForm.GetPane("PrjQuantityDock");
    ASSERT_NE(pane, nullptr);
    EXPECT_EQ(pane->widget(), &Panel());
    FForm.FindAction("actPrjReCalc")->trigger();
    FForm.FindAction("actPrjQuantity")->trigger();
    ASSERT_TRUE(Panel().isVisible());
    for (QWidget* panel : {&Panel().pnlCompTitle(), &Frame().Panel5(), &Frame().Panel3()})
        EXPECT_EQ(panel->palette().color(QPalette::Window), QColor(255, 214, 163)) << panel->objectName().toStdString();
    // "显示/隐藏" shows the component list, hidden at first.
    EXPECT_TRUE(Panel().pnlComponent().isHidden());
    Panel().RzToolButton2().click();
    EXPECT_FALSE(Panel().pnlComponent().isHidden());
    EXPECT_EQ(Panel().RzToolButton2().property("ImageIndex").toInt(), 5);

    // A line the deduction rules would make: the slab takes 0.03 m3 off the
    // pillar's volume.
    TCaComponent* pillar = FPillar->GetFloorComponent(0);
    TCaComponent* slab = FSlab->GetFloorComponent(0);
    {
        kvld::TUndoSuspendScope suspended;
        std::unique_ptr<TCaRuleItem> line = pillar->GetCaQDRuleResult()->CreateItem();
        line->SetResultType("体积");
        line->SetCompName("B1");
        line->SetIDPathText(slab->GetIDPath());
        line->SetDeductionResult("-0.03");
        pillar->GetCaQDRuleResult()->AddItem(line.release());
    }
    Select({FPillar});
    EXPECT_EQ(GridRows(Panel().thgComponent(), {"Index", "Name", "Floor"}), (Texts{"1 KZ1 " + pillar->GetFloorName()}));
    // The volume drawn, the line's change and what is left.
    EXPECT_EQ(GridRows(Frame().thgPrjQuantity(), {"Code", "OriginalValue", "DeductionValue", "TotalValue", "Units"}),
              (Texts{"体积 0.75 -0.03 0.72 m3"}));
    EXPECT_EQ(GridRows(Frame().thgDeductionList(), {"CompName", "DeductionResult", "IsSelected"}), (Texts{"B1 -0.03 是"}));

    // "反查图元" finds the slab on the board.
    FNotifier.FMessages.clear();
    Frame().Logic().LocateLine(0);
    EXPECT_TRUE(FNotifier.FMessages.empty()) << FNotifier.FMessages.front().FText;
    Select({FPillar});

    // An own line with its formula; a recalculation makes the generated lines
    // anew and keeps it.
    Frame().btnAdd().click();
    TThunderGrid& lines = Frame().thgDeductionList();
    int formula = 0;
    while (lines.Columns().GetColumn(formula)->FieldName() != "ParamExpr")
        ++formula;
    lines.SetEditText(formula, lines.DataRowToGridRow(1), "-0.1*0.5");
    EXPECT_EQ(GridRows(lines, {"CompName", "DeductionResult"}), (Texts{"B1 -0.03", " -0.05"}));
    // Before a recalculation frees the generated lines, the panel lets go of them.
    FForm.ClearQuantityPanels();
    EXPECT_EQ(Frame().Logic().LineView().GetRowCount(), 0);
    EXPECT_EQ(Panel().Logic().ComponentView().GetRowCount(), 0);
    FForm.FindAction("actPrjReCalc")->trigger();
    EXPECT_EQ(GridRows(lines, {"ParamExpr", "DeductionResult"}), (Texts{"-0.1*0.5 -0.05"}));
    EXPECT_EQ(GridRows(Frame().thgPrjQuantity(), {"Code", "OriginalValue", "TotalValue"}), (Texts{"体积 0.75 0.7"}));
}

TEST_F(TQuantityPanelInMainWindow, TwoSelectedOrNoneClearTheFrame)
{
    OpenDrawnProject();
    FForm.FindAction("actPrjReCalc")->trigger();
    FForm.FindAction("actPrjQuantity")->trigger();
    Select({FPillar});
    ASSERT_EQ(Frame().Logic().QuantityView().GetRowCount(), 1);

    Select({FPillar, FSlab});
    EXPECT_EQ(Frame().Logic().QuantityView().GetRowCount(), 0);
    EXPECT_EQ(Panel().Logic().ComponentView().GetRowCount(), 0);

    Select({FSlab});
    EXPECT_EQ(GridRows(Frame().thgPrjQuantity(), {"Code", "TotalValue"}), (Texts{"体积 4.32"}));
    Select({});
    EXPECT_EQ(Frame().Logic().QuantityView().GetRowCount(), 0);
}

TEST_F(TQuantityPanelInMainWindow, AChangeWhileThePaneIsHiddenOnlyMarksItStaleAndShowingRefreshesOnce)
{
    OpenDrawnProject();
    FForm.FindAction("actPrjReCalc")->trigger();
    ASSERT_FALSE(FForm.GetPane("PrjQuantityDock")->isVisible());
    Select({FPillar});
    EXPECT_TRUE(Panel().IsStale());
    EXPECT_EQ(Frame().Logic().QuantityView().GetRowCount(), 0);

    FForm.FindAction("actPrjQuantity")->trigger();
    EXPECT_FALSE(Panel().IsStale());
    EXPECT_EQ(GridRows(Frame().thgPrjQuantity(), {"Code", "TotalValue"}), (Texts{"体积 0.75"}));

    // Closing the project empties the panel.
    FForm.actProjectCloseExecute();
    EXPECT_EQ(Panel().Logic().ComponentView().GetRowCount(), 0);
    EXPECT_EQ(Frame().Logic().QuantityView().GetRowCount(), 0);
}

} // namespace
