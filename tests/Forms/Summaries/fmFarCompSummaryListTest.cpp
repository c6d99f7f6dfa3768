// The civil summary list through the real main window: "土建汇总" shows it in
// the drawing board's pane over the open project's calculated summaries.
#include "Forms/Summaries/fmFarCompSummaryList.h"

#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/Params/unCaCompParam.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Params/unCaParamTypes.h"
#include "BusiModel/Project/unCaPrecisionList.h"
#include "BusiModel/Statistics/unCaFarCompSummaryDetailView.h"
#include "BusiModel/Statistics/unCaFarCompSummaryView.h"
#include "Library/DataView/unCaSmartLayoutSummaryShow.h"
#include "BusiModel/Statistics/unCaFartherCompSummary.h"
#include "BusiModel/Statistics/unCaFartherCompSummaryList.h"
#include "Platform/Ui/Grid/ThunderGrid.h"
#include "Forms/MainWindow/MainWindowScene.h"
#include "support/FarSummaryGrouping.h"
#include "support/TestModel.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QDockWidget>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {

using ::testing::HasSubstr;

struct TQty {
    const char* FCode;
    const char* FUnits;
    const char* FExpr;
};

struct TFarCompSummaryListWindow : kvld::test::TMainWindowScene {
    kvld::test::TGroupBySubClass FGrouping;
    kvld::test::TPlainList* FComponents = nullptr;

    // An open project with pillars KZ1 (two) and a beam KL1, their concrete
    // volume and formwork area calculated and filed with the summaries.
    TCaProject& OpenCalculatedProject()
    {
        TCaDocument& document = kvld::AppContext()->NewDocument();
        document.SetFolder((FDir.Path() / "汇总" / "").string());
        TCaProject& project = *document.GetProject();
        project.CreateDefaultFloors();
        project.GetPrecisionList()->LoadFromFile(std::filesystem::path(KVLD_RESOURCES) / "系统数据" / "Precision.prs");
        FComponents = static_cast<kvld::test::TPlainList*>(project.AdoptList(kvld::NewObject<kvld::test::TPlainList>()));
        AddComponents("KZ1", "柱", "框架柱", 2, {{"体积", "m3", "0.5*0.5*3"}, {"模板面积", "m2", "0.5*4*3"}});
        AddComponents("KL1", "梁", "框架梁", 1, {{"体积", "m3", "0.3*0.6*5.5"}, {"模板面积", "m2", "(0.3+2*0.6)*5.5"}});
        for (int i = 0; i < FComponents->GetCount(); ++i)
            static_cast<TCaBaseComponent*>(FComponents->GetItem(i))->UpdateQty();
        project.RemoveEmptySummaries();
        FForm.AfterProjectLoaded();
        return project;
    }

    void AddComponents(const char* Name, const char* Category, const char* SubClass, int Count,
                       std::initializer_list<TQty> Quantities)
    {
        for (int i = 0; i < Count; ++i) {
            auto* component = FComponents->AddNew<TCaComponent>();
            component->SetName(Name);
            component->SetCompCategory(Category);
            component->SetCompSubClass(SubClass);
            kvld::TUndoSuspendScope suspended;
            TCaCompParamList* params = component->GetParamList();
            params->Items(params->AddParam("砼强度等级", "砼强度等级", etEditBox, pitCommon, ptText, "属性", false, "C30"))
                ->SetIsDisplay(true);
            for (const TQty& qty : Quantities) {
                TCaCompParam* param = params->Items(params->AddParam(qty.FCode, qty.FCode, etEditBox, pitCommon, ptNumber,
                                                                     kvld::kGroupBillQty, true, qty.FExpr));
                param->SetUnits(qty.FUnits);
                param->SetIsChecked(true);
                param->SetIsDisplay(true);
            }
            params->CalculateParamList();
        }
    }

    TfrmFarCompSummaryList& List() { return *FForm.GetFarCompSummaryList(); }

    // The texts of the shown columns of a grid row.
    static std::vector<std::string> RowTexts(TThunderGrid& Grid, int Row)
    {
        std::vector<std::string> texts;
        for (int c = 0; c < Grid.Columns().Count(); ++c)
            if (Grid.Columns().GetColumn(c)->Visible())
                texts.push_back(Grid.GetCellText(c, Row));
        return texts;
    }
    static std::vector<std::string> Titles(TThunderGrid& Grid)
    {
        std::vector<std::string> titles;
        for (int c = 0; c < Grid.Columns().Count(); ++c)
            if (Grid.Columns().GetColumn(c)->Visible())
                titles.push_back(Grid.Columns().GetColumn(c)->Title().Caption());
        return titles;
    }
    // The text of the cell of that field in a grid row.
    static std::string Cell(TThunderGrid& Grid, int Row, std::string_view Field)
    {
        for (int c = 0; c < Grid.Columns().Count(); ++c)
            if (Grid.Columns().GetColumn(c)->FieldName() == Field)
                return Grid.GetCellText(c, Row);
        return "<no column " + std::string(Field) + ">";
    }
};

TEST_F(TFarCompSummaryListWindow, TheRibbonActionShowsEachKindsVolumeAndFormworkInTheBoardPane)
{
    OpenCalculatedProject();
    FForm.show();
    QAction* action = FForm.FindAction("actFrmSumCompList");
    ASSERT_NE(action, nullptr);
    action->trigger();

    TfrmFarCompSummaryList& list = List();
    EXPECT_TRUE(list.isVisible());
    EXPECT_TRUE(FForm.GetPane("ImageDock")->isAncestorOf(&list)) << "shown in the drawing board's pane";
    TThunderGrid& upper = list.thgCompSummaryList();
    EXPECT_EQ(Titles(upper), (std::vector<std::string>{"序号", "名称", "汇总工程量", "已套", "专业"}));
    ASSERT_EQ(list.Logic().SummaryView().GetRowCount(), 4);
    // Each group and its member: the volume and the formwork area.
    struct TExpected {
        int FRow;
        const char* FIndex;
        const char* FVolume;
        const char* FFormwork;
    };
    const TExpected expected[] = {
        {1, "1", "体积:1.5m3", "模板面积:12m2"},
        {2, "1.1", "体积:1.5m3", "模板面积:12m2"},
        {3, "2", "体积:0.99m3", "模板面积:8.25m2"},
        {4, "2.1", "体积:0.99m3", "模板面积:8.25m2"},
    };
    for (const TExpected& row : expected) {
        SCOPED_TRACE(row.FRow);
        EXPECT_EQ(Cell(upper, row.FRow, "Index"), row.FIndex);
        EXPECT_THAT(Cell(upper, row.FRow, "FilterQty"), HasSubstr(row.FVolume));
        EXPECT_THAT(Cell(upper, row.FRow, "FilterQty"), HasSubstr(row.FFormwork));
    }
    EXPECT_EQ(Cell(upper, 1, "DisplayName"), "框架柱");
    EXPECT_THAT(Cell(upper, 2, "DisplayName"), HasSubstr("KZ1"));

    // The first row is current: its two pillars below, floorless.
    TThunderGrid& lower = list.thgComp();
    EXPECT_EQ(Titles(lower), (std::vector<std::string>{"序号", "楼层", "位置", "图纸", "工程量", "反查图元"}));
    ASSERT_EQ(list.Logic().DetailView().GetRowCount(), 2);
    EXPECT_EQ(Cell(lower, 1, "Index"), "1");
    EXPECT_EQ(Cell(lower, 2, "Index"), "2");
    EXPECT_EQ(Cell(lower, 1, "Floor"), "其它楼层");
    EXPECT_THAT(Cell(lower, 1, "DisPlayTotalQty"), HasSubstr("体积:0.75m3"));
    EXPECT_THAT(Cell(lower, 1, "DisPlayTotalQty"), HasSubstr("模板面积:6m2"));
}

TEST_F(TFarCompSummaryListWindow, AChangeWhileHiddenOnlyMarksItStaleAndTheActionRebuildsIt)
{
    TCaProject& project = OpenCalculatedProject();
    FForm.show();
    ASSERT_FALSE(List().isVisible()) << "the board holds the pane";
    project.GetFarCompSummaryList()->EntryAt(0)->SetName("柱改名");
    project.NotifyObservers(nullptr);
    EXPECT_TRUE(List().Logic().IsStale());
    EXPECT_NE(Cell(List().thgCompSummaryList(), 1, "DisplayName"), "柱改名");

    FForm.FindAction("actFrmSumCompList")->trigger();
    EXPECT_FALSE(List().Logic().IsStale());
    EXPECT_EQ(Cell(List().thgCompSummaryList(), 1, "DisplayName"), "柱改名");
    // Shown, a change rebuilds at once.
    project.GetFarCompSummaryList()->EntryAt(0)->SetName("柱");
    project.NotifyObservers(nullptr);
    EXPECT_EQ(Cell(List().thgCompSummaryList(), 1, "DisplayName"), "柱");

    // Closing the project empties the list.
    FForm.ClearHostedViews();
    EXPECT_EQ(List().Logic().SummaryView().GetRowCount(), 0);
    EXPECT_EQ(List().Logic().DetailView().GetRowCount(), 0);
}

TEST_F(TFarCompSummaryListWindow, ChosenConditionColumnsFollowTheNameAndAreSavedWithTheDynamicMode)
{
    TCaProject& project = OpenCalculatedProject();
    FForm.show();
    FForm.FindAction("actFrmSumCompList")->trigger();
    TfrmFarCompSummaryList& list = List();
    // The dialog's choice: both quantities and one no summary has.
    std::vector<std::string> offered;
    list.ChooseColumns = [&](const std::vector<std::string>& Available, const std::vector<std::string>&) {
        offered = Available;
        return std::optional<std::vector<std::string>>({"模板面积", "体积", "已拆除"});
    };
    list.DisplayModeChanged(list.cbCustomDisplay().findText("定制动态列"));
    EXPECT_EQ(offered.size(), 2u);
    EXPECT_EQ(list.cbCustomDisplay().currentText().toStdString(), "动态列展示");
    EXPECT_EQ(Titles(list.thgCompSummaryList()),
              (std::vector<std::string>{"序号", "名称", "模板面积", "体积", "已套", "专业"}));
    EXPECT_EQ(Cell(list.thgCompSummaryList(), 1, "体积"), "1.5m3");
    EXPECT_EQ(Cell(list.thgCompSummaryList(), 3, "模板面积"), "8.25m2");
    for (int c = 0; c < list.thgCompSummaryList().Columns().Count(); ++c)
        if (TThunderColumn* column = list.thgCompSummaryList().Columns().GetColumn(c); column->FieldName() == "体积") {
            EXPECT_EQ(column->Alignment(), taRightJustify);
        }
    EXPECT_EQ(Titles(list.thgComp()),
              (std::vector<std::string>{"序号", "楼层", "位置", "图纸", "模板面积", "体积", "反查图元"}));
    EXPECT_EQ(Cell(list.thgComp(), 1, "体积"), "0.75m3");

    // Closing the project saves the mode and every chosen column, also the
    // one that is not shown.
    const std::filesystem::path file = project.GetProjectDir() / "窗体控件数据" / "SmartLayoutSummaryShow.xml";
    FForm.ClearHostedViews();
    TCaSmartLayoutSummaryShow saved;
    EXPECT_EQ(saved.LoadFromFile(file), 0);
    EXPECT_EQ(saved.GetLayout(0), "动态列展示");
    EXPECT_EQ(saved.GetDisplayColList(), (std::vector<std::string>{"模板面积", "体积", "已拆除"}));

    // "单个展示" brings the joined quantities back.
    list.SetProject(&project);
    EXPECT_EQ(list.cbCustomDisplay().currentText().toStdString(), "动态列展示");
    list.DisplayModeChanged(0);
    EXPECT_EQ(Titles(list.thgCompSummaryList()), (std::vector<std::string>{"序号", "名称", "汇总工程量", "已套", "专业"}));
}

TEST_F(TFarCompSummaryListWindow, TitleClicksSortDescendingThenAscendingAndMovesStayInTheirList)
{
    OpenCalculatedProject();
    FForm.show();
    FForm.FindAction("actFrmSumCompList")->trigger();
    TfrmFarCompSummaryList& list = List();
    TThunderGrid& upper = list.thgCompSummaryList();
    const int name = 1;
    list.SortByColumn(name, 0);
    EXPECT_EQ(upper.Columns().GetColumn(name)->Title().Caption(), "名称▼");
    EXPECT_EQ(Cell(upper, 1, "DisplayName"), "框架梁") << "descending by code units";
    list.SortByColumn(name, 0);
    EXPECT_EQ(upper.Columns().GetColumn(name)->Title().Caption(), "名称▲");
    EXPECT_EQ(Cell(upper, 1, "DisplayName"), "框架柱");
    list.SortByColumn(0, 0);
    EXPECT_EQ(upper.Columns().GetColumn(0)->Title().Caption(), "序号") << "the number column does not sort";

    // "上移": not on the first group, nor on a group's first member, nor in "子节点".
    const auto canMoveUp = [&](int Row) {
        list.Logic().SelectRow(Row);
        list.UpdateActions();
        return list.Action("actMoveUp")->isEnabled();
    };
    EXPECT_FALSE(canMoveUp(1));
    EXPECT_FALSE(canMoveUp(2));
    EXPECT_TRUE(canMoveUp(3));
    list.Action("actMoveUp")->trigger();
    EXPECT_EQ(Cell(upper, 1, "DisplayName"), "框架梁");
    EXPECT_EQ(list.Logic().GetSelectedRow(), 1) << "the moved group stays selected";
    list.Logic().SetNodeMode(2);
    EXPECT_FALSE(canMoveUp(2));
}

} // namespace
