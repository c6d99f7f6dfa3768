// The civil subtotal window through the real main window: "土建小计" shows it
// in the board's pane over the open project's calculated components, and a
// change heard while it was hidden rebuilds it once it shows again.
#include "Forms/MainWindow/fmMain.h"

#include "MainWindowScene.h"

#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/Params/unCaCompParam.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Params/unCaParamTypes.h"
#include "BusiModel/Project/unCaPrecisionList.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Reports/unCaSubTotalTreeView.h"
#include "BusiModel/Statistics/unCaCompSummaryList.h"
#include "Forms/Summaries/fmCompSubtotal.h"
#include "Platform/Ui/Grid/ThunderGrid.h"
#include "support/TestModel.h"

#include <QAction>
#include <QComboBox>
#include <QDockWidget>
#include <QPixmap>
#include <QToolBar>

#include <gtest/gtest.h>

namespace {

using Texts = std::vector<std::string>;

struct TSubtotalWindow : kvld::test::TMainWindowScene {
    // Two pillars KZ1 of 0.75 m3 and one beam KL1 of 0.99 m3, their
    // quantities calculated and filed with the project's summaries.
    TCaProject& OpenCalculatedProject()
    {
        const std::string folder = SavedProject("小计工程", {"一层"});
        FForm.show();
        FForm.OpenProjectFolder(folder, "小计工程");
        TCaProject& project = *FForm.GetProject();
        project.GetPrecisionList()->LoadFromFile(std::filesystem::path(KVLD_RESOURCES) / "系统数据" / "Precision.prs");
        auto* list = static_cast<kvld::test::TPlainList*>(project.AdoptList(kvld::NewObject<kvld::test::TPlainList>()));
        for (const auto& [name, expr] : {std::pair{"KZ1", "0.5*0.5*3"}, {"KZ1", "0.5*0.5*3"}, {"KL1", "0.3*0.6*5.5"}}) {
            auto* component = list->AddNew<TCaComponent>();
            component->SetName(name);
            kvld::TUndoSuspendScope suspended;
            TCaCompParamList* params = component->GetParamList();
            TCaCompParam* qty = params->Items(params->AddParam("清单实体", "清单实体", etEditBox, pitCommon, ptNumber,
                                                               kvld::kGroupBillQty, true, expr));
            qty->SetUnits("m3");
            qty->SetIsChecked(true);
            qty->SetIsDisplay(true);
            params->CalculateParamList();
            component->UpdateQty();
        }
        // The windows that follow the project hear of the change.
        project.NotifyObservers(nullptr);
        return project;
    }

    TfrmCompSubtotal& Window() { return *FForm.GetCompSubtotalForm(); }

    // The shown columns' captions of a grid.
    static Texts Captions(TThunderGrid& Grid)
    {
        Texts captions;
        for (int i = 0; i < Grid.Columns().Count(); ++i)
            if (const TThunderColumn* column = Grid.Columns().GetColumn(i); column->Visible())
                captions.push_back(column->Title().Caption());
        return captions;
    }

    // Each data row of the upper grid as "序号 名称 工程量 单位".
    Texts TreeRows()
    {
        TThunderGrid& grid = Window().thgSubTotalReport();
        Texts rows;
        for (int r = grid.TitleRows(); r < grid.RowCount(); ++r)
            rows.push_back(grid.GetCellText(0, r) + " " + grid.GetCellText(1, r) + " " + grid.GetCellText(2, r) + " " +
                           grid.GetCellText(3, r));
        return rows;
    }
};

TEST_F(TSubtotalWindow, TheRibbonShowsTheCalculatedQuantitiesInTheBoardsPane)
{
    OpenCalculatedProject();
    QAction* action = FForm.FindAction("actSubTotal");
    ASSERT_NE(action, nullptr);
    action->trigger();
    TfrmCompSubtotal& window = Window();
    ASSERT_TRUE(window.isVisible());
    EXPECT_TRUE(window.IsShowing());
    EXPECT_EQ(window.parentWidget()->parentWidget(), FForm.GetPane("ImageDock"));

    EXPECT_EQ(window.cbDisplay().currentText().toStdString(), "楼层,构件名称");
    EXPECT_EQ(window.cbCaclResult().currentText().toStdString(), "清单实体");
    EXPECT_EQ(window.cbSmartLayout().currentText().toStdString(), "单个展示");
    // The components lie on no floor: they are listed under "其它楼层".
    EXPECT_EQ(TreeRows(), (Texts{"1 其它楼层  ", "1.1 KZ1 1.5 m3", "1.2 KL1 0.99 m3"}));
    EXPECT_EQ(Captions(window.thgSubTotalReport()),
              (Texts{"序号", "显示名称", "清单实体", "单位", "单层清单实体", "计算式"}));
    EXPECT_EQ(Captions(window.thgComp()).back(), "反查图元");
    EXPECT_TRUE(window.Action("actExportExcel")->isEnabled());

    // A row's components are listed below it.
    TThunderGrid& tree = window.thgSubTotalReport();
    bool select = true;
    tree.OnSelectCell(&tree, 1, tree.TitleRows() + 1, select);
    EXPECT_EQ(window.thgComp().RowCount() - window.thgComp().TitleRows(), 2);
    // Its locate cell shows the locate image.
    TThunderGrid& comps = window.thgComp();
    const int locate = comps.Columns().Count() - 1;
    ASSERT_EQ(comps.Columns().GetColumn(locate)->FieldName(), "ConvLocate");
    EXPECT_FALSE(comps.GetCellImage(locate, comps.TitleRows()).isNull());
    EXPECT_TRUE(comps.GetCellImage(locate - 1, comps.TitleRows()).isNull());
    // A floor row carries no summary: it lists no component, and the empty
    // grid shows its two blank rows under the titled columns.
    tree.OnSelectCell(&tree, 1, tree.TitleRows(), select);
    EXPECT_EQ(window.thgComp().DataProvider()->GetRowCount(), 0);
    EXPECT_EQ(window.thgComp().RowCount() - window.thgComp().TitleRows(), 2);
    EXPECT_EQ(Captions(window.thgComp()),
              (Texts{"序号", "楼层", "位置", "图纸", "清单实体", "单层清单实体", "反查图元"}));
}

TEST_F(TSubtotalWindow, AChangeWhileHiddenOnlyMarksItStaleAndShowingRebuildsOnce)
{
    TCaProject& project = OpenCalculatedProject();
    FForm.FindAction("actSubTotal")->trigger();
    kvld::TCompSubtotal& logic = Window().Logic();
    FForm.ShowBoardInWorkArea();
    ASSERT_FALSE(Window().IsShowing());

    const int rowsBefore = logic.CurrentView().GetRowCount();
    project.GetCompSummaryList()->Clear();
    project.NotifyObservers(nullptr);
    EXPECT_TRUE(logic.IsStale());
    EXPECT_EQ(logic.CurrentView().GetRowCount(), rowsBefore);

    FForm.FindAction("actSubTotal")->trigger();
    EXPECT_FALSE(logic.IsStale());
    EXPECT_EQ(logic.CurrentView().GetRowCount(), 0);
}

TEST_F(TSubtotalWindow, TheDynamicLayoutHidesTheQuantityBox)
{
    OpenCalculatedProject();
    FForm.FindAction("actSubTotal")->trigger();
    TfrmCompSubtotal& window = Window();
    window.Logic().ChooseColumns = [](const Texts& Names, const Texts&) {
        return std::optional<Texts>({Names.front(), Names.front() + "表达式"});
    };
    window.cbSmartLayout().activated(window.cbSmartLayout().findText("自定义展示"));
    EXPECT_EQ(window.cbSmartLayout().currentText().toStdString(), "动态列展示");
    auto* toolBar = window.findChild<QToolBar*>("RzToolbar1");
    ASSERT_NE(toolBar, nullptr);
    for (QAction* entry : toolBar->actions()) {
        if (toolBar->widgetForAction(entry) == &window.cbCaclResult()) {
            EXPECT_FALSE(entry->isVisible());
        }
    }
    EXPECT_EQ(Captions(window.thgSubTotalReport()), (Texts{"序号", "显示名称", "清单实体", "清单实体表达式"}));
    EXPECT_EQ(TreeRows(), (Texts{"1 其它楼层  ", "1.1 KZ1 1.5m3 0.5×0.5×3×2<个数>", "1.2 KL1 0.99m3 0.3×0.6×5.5"}));
}

} // namespace
