// The steel subtotal "钢筋小计" and the steel summary list "钢筋汇总" through
// the real main window: a pillar drawn on the floor's sheet, recalculated,
// its bars entered in the steel summary, both panes read. A bar of the user
// in the steel quantity pane shows its figure and takes another one from the
// figure chooser; a calculated hoop bar of figure number "0000" shows the hoop
// of the pillar's own section that it was made from.
#include "Forms/MainWindow/fmMain.h"

#include "MainWindowScene.h"
#include "StrictPagesScope.h"

#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Floors/unCaBluePrintMapToFloor.h"
#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "BusiModel/LineArea/unCaShapeArea.h"
#include "BusiModel/Project/unCaFloorList.h"
#include "BusiModel/Project/unCaPrecisionList.h"
#include "BusiModel/Reports/unCaSteelSummaryView.h"
#include "BusiModel/Statistics/DrawnKinds.h"
#include "BusiModel/Statistics/unCaSteelSummaryList.h"
#include "BusiModel/Steel/kvldSteelState.h"
#include "BusiModel/Steel/unCaBaseCompSteel.h"
#include "BusiModel/Steel/unCaSteel.h"
#include "BusiModel/SteelShapes/unCaHoopSteelShape.h"
#include "BusiModel/SteelShapes/unCaSteelShapeBuilder.h"
#include "BusiModel/SteelShapes/unCaSteelShapeManager.h"
#include "Forms/DrawingBoard/fmImage.h"
#include "Forms/DrawingBoard/kvldImageBoard.h"
#include "Forms/MainWindow/unCaDockController.h"
#include "Forms/Summaries/fmSteelDeductionListFrame.h"
#include "Forms/Summaries/fmSteelPrjQuantity.h"
#include "Forms/Summaries/fmSteelSubtotal.h"
#include "Forms/Summaries/fmSteelSummaryList.h"
#include "Forms/SteelFigures/fmSelHoopSteel.h"
#include "Forms/SteelFigures/fmSelSteelView.h"
#include "Platform/Ui/UiTestSupport.h"
#include "support/GridCellInk.h"
#include "support/SteelStoreScope.h"
#include "Platform/Ui/Grid/ThunderGrid.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDockWidget>
#include <QImage>
#include <QPixmap>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

struct TSteelSummaryInMainWindow : kvld::test::TMainWindowScene {
    TCaBluePrintComponent* FPillar = nullptr;
    TCaBluePrintComponent* FOther = nullptr;

    // KZ1, a 500 x 500 pillar on the first storey's sheet.
    TCaProject& OpenDrawnProject()
    {
        const std::string folder = SavedProject("钢筋汇总", {"一层"});
        FForm.show();
        FForm.OpenProjectFolder(folder, "钢筋汇总");
        TCaProject& project = *FForm.GetProject();
        project.GetPrecisionList()->LoadFromFile(std::filesystem::path(KVLD_RESOURCES) / "系统数据" / "Precision.prs");
        const kvld::test::TDrawnKind pillar{"KZ1", "柱", "砼柱", "C30", "面", "面积", "Area",
                                            {{"体积", "m3", "[面积]/1000000*3"}}};
        FPillar = kvld::test::AddDrawnKind(project, pillar);
        TCaBluePrint& sheet = *FForm.GetCurrentBluePrint();
        TCaBaseFloor* storey = project.GetFloorList()->FloorAt(1);
        sheet.GetMapToFloor()->AddFloor(*storey);
        sheet.SetFloorIDPath(storey->GetIDPath());
        FPillar->GetFloorComponent(0)->SetCompFloorIDPath(storey->GetIDPath());
        kvld::test::DrawOnSheet(sheet, *FPillar, kvld::GraphicClassOf<TCaShapeArea>(),
                                {{0, 0}, {500, 0}, {500, 500}, {0, 500}});
        const kvld::test::TDrawnKind other{"KZ2", "柱", "砼柱", "C30", "面", "面积", "Area",
                                           {{"体积", "m3", "[面积]/1000000*3"}}};
        FOther = kvld::test::AddDrawnKind(project, other);
        FOther->GetFloorComponent(0)->SetCompFloorIDPath(storey->GetIDPath());
        kvld::test::DrawOnSheet(sheet, *FOther, kvld::GraphicClassOf<TCaShapeArea>(),
                                {{3000, 0}, {3500, 0}, {3500, 500}, {3000, 500}});
        return project;
    }
    // The pillar's bars as the steel engine enters them: grade, diameter,
    // count, kg per bar.
    void EnterBars(TCaProject& Project, std::initializer_list<std::tuple<const char*, const char*, const char*, double>> Bars)
    {
        kvld::TUndoSuspendScope suspended;
        TCaCompSingleSteelList* list = &PillarBars();
        for (const auto& [level, diameter, count, weight] : Bars) {
            auto bar = kvld::MakeObject<TCaBaseCompSteel>();
            bar->SetOwner(list);
            bar->SetCode("全部纵筋");
            bar->SetSteelLevel(level);
            bar->SetSteelDiameter(diameter);
            bar->SetSteelRadical(count);
            bar->SetSteelWeight(weight);
            bar->SetSteelLength(3000);
            bar->SetSteelMathFormula("3000");
            TCaBaseCompSteel* added = bar.get();
            list->Add(bar.release());
            Project.GetSteelSummaryList()->AddSteel(added);
        }
        Project.NotifyObservers(nullptr);
    }
    // The pillar's own bar list.
    TCaCompSingleSteelList& PillarBars()
    {
        auto& steel = dynamic_cast<TCaSteel&>(*FPillar->GetFloorComponent(0)->GetCaSteel()->GetSteelItem());
        return *steel.GetCompSteelList();
    }
    // The steel quantity pane shown on the pillar alone, wide enough for its
    // figures; its bar grid.
    TThunderGrid& ShowPillarsQuantity()
    {
        if (!FForm.GetPane("SteelPrjQuantityDock")->isVisible())
            FForm.FindAction("actSteelPrjQuantity")->trigger();
        FForm.resize(1280, 800);
        Select({FPillar});
        return FForm.GetSteelPrjQuantityForm()->frmSteelDeductionListFrame().thgSteelList();
    }
    // The board's selection replaced by the plan shapes of Placed.
    void Select(std::initializer_list<TCaBluePrintComponent*> Placed)
    {
        kvld::TImageBoard& board = FForm.GetImageForm()->Board();
        FForm.GetCurrentBluePrint()->UnselectAllShapes();
        for (TCaBluePrintComponent* placed : Placed)
            board.SelectShapesOfBluePrintComponent(placed);
        board.RefreshAndNotify();
    }
    static Texts Rows(TThunderGrid& Grid, const Texts& Fields)
    {
        Texts rows;
        const int count = Grid.DataProvider() ? Grid.DataProvider()->GetRowCount() : 0;
        for (int r = 0; r < count; ++r) {
            std::string row;
            for (std::size_t f = 0; f < Fields.size(); ++f) {
                std::string text;
                Grid.DataProvider()->GetText(r, Fields[f], text);
                row += (f == 0 ? "" : " ") + text;
            }
            rows.push_back(row);
        }
        return rows;
    }
};

TEST_F(TSteelSummaryInMainWindow, AfterARecalculationBothPanesShowThePillarsSteel)
{
    TCaProject& project = OpenDrawnProject();
    TfrmSteelSubtotal& subtotal = *FForm.GetSteelSubtotalForm();
    TfrmSteelSummaryList& list = *FForm.GetSteelSummaryListForm();
    FForm.FindAction("actPrjReCalc")->trigger();
    EnterBars(project, {{"C", "25", "4", 4}, {"C", "25", "2", 4}, {"A", "8", "10", 1}});

    // Hidden, both only heard of the change; the action shows and rebuilds.
    EXPECT_TRUE(subtotal.Logic().IsStale());
    FForm.FindAction("actSteelSubTotal")->trigger();
    ASSERT_TRUE(subtotal.isVisible());
    EXPECT_FALSE(subtotal.Logic().IsStale());
    // The first of the shipped grouping choices.
    EXPECT_EQ(subtotal.cbDisplay().currentText().toStdString(), "楼层,构件类型,构件名称");
    // Levels down to the diameter, chosen through "自定义层次结构".
    subtotal.Logic().ChooseLevels = [](const Texts&, const Texts& Required) {
        EXPECT_EQ(Required, Texts{"钢筋直径"});
        return std::optional<Texts>(Texts{"构件名称", "钢筋直径"});
    };
    subtotal.cbDisplay().setCurrentIndex(subtotal.cbDisplay().count() - 1);
    emit subtotal.cbDisplay().activated(subtotal.cbDisplay().count() - 1);
    subtotal.Action("actExpand")->trigger();
    EXPECT_EQ(Rows(subtotal.thgSubTotalReport(), {"Index", "Name", "TotalWeight"}),
              (Texts{"1 KZ1 ", "1.1 HPB300(A)(8) 10", "1.2 HRB400(C)(25) 24"}));
    bool allowed = true;
    subtotal.thgSubTotalReport().OnSelectCell(&subtotal.thgSubTotalReport(), 1, 3, allowed);
    EXPECT_EQ(Rows(subtotal.thgComp(), {"Index", "Name", "Diameter", "Length", "SteelCount", "Weight"}),
              (Texts{"1 全部纵筋1 25 3 6 24"}));
    // The bar's locate cell shows the locate image.
    TThunderGrid& bars = subtotal.thgComp();
    for (int c = 0; c < bars.Columns().Count(); ++c)
        EXPECT_EQ(!bars.GetCellImage(c, bars.TitleRows()).isNull(), bars.Columns().GetColumn(c)->FieldName() == "ConvLocate")
            << c;
    subtotal.ckbRange().setChecked(true);
    EXPECT_EQ(subtotal.Logic().CurrentRow(), 2);
    subtotal.Action("actExpand")->trigger();
    EXPECT_EQ(Rows(subtotal.thgSubTotalReport(), {"Name", "TotalWeight"}),
              (Texts{"KZ1 ", "HPB300(A)(10以内) 10", "HRB400(C)(20以外) 24"}));

    FForm.FindAction("actFrmSumSteelList")->trigger();
    ASSERT_TRUE(list.isVisible());
    EXPECT_EQ(Rows(list.thgSteelSummaryList(), {"Index", "DisplayName", "TotalWeight"}),
              (Texts{"1 HRB400(C)(20以外) 0.024", "2 HPB300(A)(10以内) 0.01"}));
    // The weights sorted first: the first click on 名称 takes their mark off.
    TThunderGridColumns& columns = list.thgSteelSummaryList().Columns();
    list.SortByColumn(2, 0);
    ASSERT_NE(columns.GetColumn(2)->Title().Caption(), "总重(t)");
    list.SortByColumn(1, 0);
    EXPECT_EQ(columns.GetColumn(1)->Title().Caption(), "名称▼");
    EXPECT_EQ(columns.GetColumn(2)->Title().Caption(), "总重(t)");
    list.SortByColumn(1, 0);
    EXPECT_EQ(Rows(list.thgSteelSummaryList(), {"DisplayName"}), (Texts{"HPB300(A)(10以内)", "HRB400(C)(20以外)"}));
    EXPECT_EQ(project.GetSteelSummaryList()->GetSummary(0)->GetDisplayName(), "HPB300(A)(10以内)");

    // Closing the project empties both.
    FForm.actProjectCloseExecute();
    EXPECT_EQ(subtotal.Logic().GetProject(), nullptr);
    EXPECT_EQ(list.Logic().View().GetRowCount(), 0);
}

TEST_F(TSteelSummaryInMainWindow, TheSteelQuantityPaneShowsTheOneSelectedComponentsSteel)
{
    TCaProject& project = OpenDrawnProject();
    TfrmSteelPrjQuantity& quantity = *FForm.GetSteelPrjQuantityForm();
    QDockWidget* pane = FForm.GetPane("SteelPrjQuantityDock");
    ASSERT_NE(pane, nullptr);
    EXPECT_EQ(pane->widget(), &quantity);
    FForm.FindAction("actPrjReCalc")->trigger();
    EnterBars(project, {{"C", "25", "4", 4}, {"C", "25", "2", 4}, {"A", "8", "10", 1}});
    if (!pane->isVisible())
        FForm.FindAction("actSteelPrjQuantity")->trigger();
    ASSERT_TRUE(quantity.isVisible());
    TThunderGrid& grid = quantity.frmSteelDeductionListFrame().thgSteelList();

    Select({FPillar});
    EXPECT_TRUE(quantity.IsStale());
    EXPECT_EQ(Rows(grid, {"DispCode", "SteelDiameter", "SteelRadical"}),
              (Texts{"全部纵筋.1 25 6", "全部纵筋.2 8 10", "  "}));
    EXPECT_TRUE(grid.isEnabled());
    Select({FPillar, FOther});
    EXPECT_TRUE(Rows(grid, {"DispCode"}).empty());
    EXPECT_FALSE(grid.isEnabled());
    Select({FPillar});
    FForm.actProjectCloseExecute();
    EXPECT_TRUE(Rows(grid, {"DispCode"}).empty());
}

TEST_F(TSteelSummaryInMainWindow, AUsersBarInTheQuantityPaneShowsItsFigureAndTakesAnotherFromTheChooser)
{
    kvld::test::TSteelStoreScope figures;
    kvld::test::TSteelStoreScope::Figure("0001", "不弯折", "无弯钩");
    TCaSysStoreSteel* hoop = kvld::test::TSteelStoreScope::Figure("K8002", "两端弯折", "135度弯钩");
    TCaProject& project = OpenDrawnProject();
    FForm.FindAction("actPrjReCalc")->trigger();
    EnterBars(project, {{"C", "25", "4", 4}});
    TCaBaseCompSteel* own = nullptr;
    {
        kvld::TUndoSuspendScope suspended;
        TCaCompSingleSteelList* list = &PillarBars();
        auto bar = kvld::MakeObject<TCaBaseCompSteel>();
        bar->SetOwner(list);
        bar->SetCode("加筋");
        bar->SetSteelOwner(soUser);
        bar->SetSteelDiameter("20");
        bar->SetSteelLevel("B");
        bar->SetSteelPicNum("0001");
        bar->SetSteelRadical("2");
        bar->SetSteelLength(3000);
        bar->SetSteelMathFormula("3000");
        own = bar.get();
        list->Add(bar.release());
    }
    TThunderGrid& grid = ShowPillarsQuantity();
    ASSERT_EQ(Rows(grid, {"DispCode", "SteelPicNum"}), (Texts{"全部纵筋.1 ", "加筋 0001", " "}));

    // The figure cell of the user's bar is drawn, that of the calculated bar
    // (no figure number) is blank.
    const QImage shot = grid.grab().toImage();
    EXPECT_GT(kvld::test::DarkPixelsInCell(grid, shot, "SteelGraphi", 1), 10);
    EXPECT_EQ(kvld::test::DarkPixelsInCell(grid, shot, "SteelGraphi", 0), 0);

    // "..." on its figure number opens "选择钢筋图形"; the picked figure is taken.
    std::string title;
    OnNextModal([&](QWidget* Modal) {
        auto* chooser = dynamic_cast<TFrmSelHoopSteel*>(Modal);
        ASSERT_NE(chooser, nullptr);
        title = chooser->windowTitle().toStdString();
        ASSERT_TRUE(chooser->frmSelSteelView->SelectData(hoop));
        chooser->btnOk->click();
    });
    std::string value = own->GetSteelPicNum();
    bool changed = false;
    grid.OnEditButtonClick(&grid, 4, grid.DataRowToGridRow(1), "SteelPicNum", value, changed);
    EXPECT_EQ(title, "选择钢筋图形");
    EXPECT_TRUE(changed);
    EXPECT_EQ(value, "K8002");
    EXPECT_EQ(own->GetSteelPicNum(), "K8002");
    EXPECT_EQ(own->GetSteelMathFormula(), "0");
}

TEST_F(TSteelSummaryInMainWindow, ACalculatedHoopOfFigureNumber0000ShowsThePillarsOwnHoopOfItsIndex)
{
    TCaProject& project = OpenDrawnProject();
    FForm.FindAction("actPrjReCalc")->trigger();
    EnterBars(project, {{"A", "10", "1", 1}, {"A", "8", "1", 1}});
    std::int32_t number = 0;
    {
        kvld::TUndoSuspendScope suspended;
        const TCaNonUndoableScope setUp;
        // The pillar's section as the section editor leaves it: four bars and
        // a hoop round them whose hook angle has no store figure.
        TCaSteelShapeManager& shapes = FPillar->GetSteelShapeManager();
        shapes.SetAutoGenerated(false);
        for (const auto& [x, y] : {std::pair{50.0, 50.0}, {450.0, 50.0}, {450.0, 450.0}, {50.0, 450.0}})
            shapes.AddShape(TCaSteelShapeBuilder::CreatePointSteel("C", x, y, 25));
        TCaCustomSteelDigitizerShape* hoop = shapes.AddShape(TCaSteelShapeBuilder::CreateRectangleHoop(1, 3, 10, "A", 100, 200));
        ASSERT_NE(hoop, nullptr);
        dynamic_cast<TCaHoopSteelShape&>(*hoop->GetShapeGraphic()).HoopData()->SetBendHookAngle("无弯钩");
        hoop->Recalculate();
        number = hoop->GetSIX();
        TCaCompSingleSteelList& bars = PillarBars();
        ASSERT_EQ(bars.GetCount(), 2);
        // The first bar was made from that hoop, the second names a number of
        // no hoop.
        for (int i = 0; i < 2; ++i) {
            auto& bar = dynamic_cast<TCaBaseCompSteel&>(*bars.GetItem(i));
            bar.SetSteelPicNum("0000");
            bar.SetSteelIndex(i == 0 ? number : number + 40);
        }
    }
    TThunderGrid& grid = ShowPillarsQuantity();
    ASSERT_EQ(Rows(grid, {"SteelDiameter", "SteelPicNum"}), (Texts{"10 0000", "8 0000", " "}));

    const QImage shot = grid.grab().toImage();
    EXPECT_GT(kvld::test::DarkPixelsInCell(grid, shot, "SteelGraphi", 0), 10);
    EXPECT_EQ(kvld::test::DarkPixelsInCell(grid, shot, "SteelGraphi", 1), 0);
}

} // namespace

// The pane hears the project after the steps, and finds the selection by
// reading the placed components: a pillar not drawn yet has no section list
// and keeps none,
// and with strict pages a write there faults where it happens.
TEST_F(TSteelSummaryInMainWindow, HearingTheProjectMakesNoSectionListForAPillarWithNone)
{
    TCaProject& project = OpenDrawnProject();
    TCaBluePrintComponent* undrawn = kvld::test::AddDrawnKind(project, {"KZ3", "柱", "砼柱", "C30", "面", "面积", "Area", {}});
    ASSERT_EQ(undrawn->FindSectionShapeListIntf(), nullptr);
    const kvld::test::TStrictPagesScope strict;
    project.NotifyObservers(nullptr);
    EXPECT_EQ(undrawn->FindSectionShapeListIntf(), nullptr);
    EXPECT_TRUE(FForm.GetSteelPrjQuantityForm()->IsStale());
}
