/*
 * Drives the calculation sheet window over a small project and reads back its two grids: the tree
 * of subtotals, and the list of components behind the chosen tree row. The fixture supplies
 * summaries and components, a temporary folder for the files the window writes, and a notifier
 * that records messages. Tests replace the window's hooks for choosing columns or levels and for
 * locating a component, so no dialog opens, and then activate a combo box entry or trigger an
 * action. The component list is filled by selecting a tree row, so a test selects again after
 * changing the filter. The tree frame and the column dialog are also tested without the window.
 */
#include "Forms/Summaries/fmCalcExpr.h"

#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/Params/unCaCompParam.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Params/unCaParamTypes.h"
#include "BusiModel/Project/unCaFloor.h"
#include "BusiModel/Project/unCaFloorList.h"
#include "BusiModel/Project/unCaPrecisionList.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Reports/SubTotalScene.h"
#include "BusiModel/Reports/unCaCalcExprTreeView.h"
#include "BusiModel/Reports/unCaSubTotalTreeCustomView.h"
#include "BusiModel/Statistics/unCaFilterCond.h"
#include "Forms/Common/kvldExportGridToExcel.h"
#include "Forms/Summaries/fmCalcExprFrame.h"
#include "Forms/Summaries/fmCalcExprSmartLayoutSet.h"
#include "Forms/Summaries/kvldCompSubtotal.h"
#include "Forms/Summaries/kvldSummaryGrid.h"
#include "Library/DataView/unCaSmartLayoutCalcExprShow.h"
#include "Library/DataView/unHiberarchySubTotalShow.h"
#include "Platform/Core/kvldEncoding.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Ui/Grid/ThunderGrid.h"
#include "support/TempFolder.h"

#include <QAction>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QScreen>

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace {

using Texts = std::vector<std::string>;

// The result columns of the default display, in the order in which both grids must show them.
const Texts kDefaults{"清单实体", "定额实体", "定额模板", "定额超高模板", "定额单排脚手架", "定额双排脚手架"};

// Hidden columns are skipped, so the result is what a user sees, from left to right.
Texts Captions(TThunderGrid& Grid)
{
    Texts captions;
    for (int i = 0; i < Grid.Columns().Count(); ++i)
        if (const TThunderColumn* column = Grid.Columns().GetColumn(i); column->Visible())
            captions.push_back(column->Title().Caption());
    return captions;
}

// Head is a copy, so the caller's list is not changed; End may be left out.
Texts Concat(Texts Head, const Texts& Tail, const Texts& End = {})
{
    Head.insert(Head.end(), Tail.begin(), Tail.end());
    Head.insert(Head.end(), End.begin(), End.end());
    return Head;
}

// A filter that lets only the named entries of one kind through.
std::unique_ptr<TFilterCondList> FilterOf(TCondType Kind, const Texts& Names)
{
    // The caller receives the list and must keep it for as long as something works with the raw
    // pointer, as the frame test does by holding it in a local.
    auto filter = kvld::MakeObject<TFilterCondList>();
    auto* cond = kvld::NewObject<TFilterCond>();
    cond->SetCondType(Kind);
    cond->SetOwner(filter.get());
    filter->Add(cond);
    for (const std::string& name : Names) {
        // Each name becomes one entry under the single condition; with no names the condition
        // would stay empty.
        TTreeViewItem* entry = kvld::NewObject<TTreeViewItem>();
        entry->SetName(name);
        entry->SetOwner(cond);
        cond->Add(entry);
    }
    return filter;
}

// Member order matters here: the folder must exist before the grouping path is built from it, and
// the notifier before the initializer that installs it.
struct CalcExprWindow : kvld::test::TSubTotalScene {
    kvld::test::TTempFolder FDir;
    kvld::TRecordingNotifier FNotifier;
    // SetNotifier returns the notifier it replaces. The destructor puts that one back while
    // FNotifier still exists, so the global pointer never outlives its target.
    kvld::INotifier* FPrevious = kvld::SetNotifier(&FNotifier);
    std::filesystem::path FGroupingFile = FDir.Path() / "系统数据" / THiberarchySubTotalShow::kFileName;
    // Stays empty until the constructor has set the project's folder, from which the path is
    // derived.
    std::filesystem::path FLayoutFile;

    CalcExprWindow()
    {
        FProject->GetPrecisionList()->LoadFromFile(std::filesystem::path(KVLD_RESOURCES) / "系统数据" / "Precision.prs");
        // The project's folder lies beside the one with the grouping file: the display columns
        // belong to one project, while the grouping file is handed to each window by path.
        FProject->SetProjectDir(FDir.Path() / "工程");
        FLayoutFile = TCaSmartLayoutCalcExprShow::FileIn(FProject->GetProjectDir());
    }
    ~CalcExprWindow() override { kvld::SetNotifier(FPrevious); }

    // A placed component of the summary, on the floor when one is given,
    // with its checked quantity "清单实体" of that expression.
    TCaComponent* Placed(TCaCompSummary* Summary, int Floor, const char* Expr)
    {
        auto* component = FComponents->AddNew<TCaComponent>();
        component->SetName(Summary->GetName());
        // Floor is a zero-based index into the project's floors; a negative number leaves the
        // component without a floor path.
        if (Floor >= 0)
            component->SetCompFloorIDPath(FProject->GetFloorList()->Floors()[static_cast<std::size_t>(Floor)]->GetIDPath());
        // Undo stays suspended from here to the end of the method, so setting up the quantity is
        // not recorded.
        kvld::TUndoSuspendScope suspended;
        TCaCompParamList* params = component->GetParamList();
        // AddParam returns an index, which Items turns into the parameter itself.
        TCaCompParam* qty = params->Items(
            params->AddParam("清单实体", "清单实体", etEditBox, pitCommon, ptNumber, kvld::kGroupBillQty, true, Expr));
        qty->SetUnits("m3");
        qty->SetIsChecked(true);
        // The parameters are calculated after the expression is in and the quantity is checked,
        // then the component's quantities are updated from them, and only the finished component
        // joins the summary.
        params->CalculateParamList();
        component->UpdateQty();
        Summary->AddRelatedComp(component);
        return component;
    }
    std::string LayoutFileText() const
    {
        // The file is GBK text, so it is converted to UTF-8 before it is compared with the
        // literals in this source. A file that cannot be opened gives an empty string.
        std::ifstream in(FLayoutFile, std::ios::binary);
        return kvld::GbkToUtf8(std::string(std::istreambuf_iterator<char>(in), {}));
    }
    Texts Messages() const
    {
        Texts texts;
        for (const auto& message : FNotifier.FMessages)
            texts.push_back(message.FText);
        return texts;
    }
    // The tree row of the summary's node chosen, as a click does.
    static void SelectTreeRow(TfrmCalcExpr& Window, int DataRow)
    {
        // Calls the grid's selection handler directly. DataRow counts from zero without the title
        // rows, so it is converted to a grid row first.
        TThunderGrid& tree = Window.thgSubTotalReport();
        bool select = true;
        tree.OnSelectCell(&tree, 1, tree.DataRowToGridRow(DataRow), select);
    }
};

TEST_F(CalcExprWindow, TheDefaultDisplayShowsTheSixResultColumnsWhateverTheConditions)
{
    // The summary names only two quantities, one of them not among the default columns, to show
    // that the six columns do not depend on it.
    Placed(Summary("KZ1", {"清单实体", "模板"}), -1, "1.5");
    TfrmCalcExpr window(nullptr, FGroupingFile);
    EXPECT_EQ(window.windowTitle().toStdString(), "工程量计算书");
    EXPECT_EQ(window.size(), QSize(978, 437));
    EXPECT_TRUE(window.SetProject(FProject.get()));

    // The first opening writes the project's display-column file.
    EXPECT_NE(LayoutFileText().find("<CompSubTotal><SmartLayout SL=\"默认展示\"/></CompSubTotal>"), std::string::npos);
    EXPECT_EQ(window.cbSmartLayout().currentText().toStdString(), "默认展示");
    EXPECT_EQ(window.cbDisplay().currentText().toStdString(), "楼层,构件名称");
    EXPECT_EQ(window.Logic().ResultNames().Items, (Texts{"清单实体", "模板"}));
    // The tree is the dynamic-column one in both modes.
    EXPECT_TRUE(window.Logic().Frame().IsDynamic());
    EXPECT_EQ(Captions(window.thgSubTotalReport()), Concat({"序号", "构件信息"}, kDefaults));

    // The levels are floor and then name, so row 0 is the floor's node and row 1 the summary under
    // it.
    SelectTreeRow(window, 1);
    ASSERT_EQ(window.thgComp().DataProvider()->GetRowCount(), 1);
    EXPECT_EQ(Captions(window.thgComp()), Concat({"序号", "楼层", "位置", "图纸"}, kDefaults, {"反查图元"}));
    const int qty = FindColumnByFieldName(window.thgComp().Columns(), "清单实体");
    // The cell joins the value and its unit: 1.5 and m3 read "1.5m3".
    EXPECT_EQ(window.thgComp().GetCellText(qty, window.thgComp().DataRowToGridRow(0)), "1.5m3");
}

TEST_F(CalcExprWindow, ACustomDisplayShowsTheChosenColumnsAndIsKeptAsTheDynamicMode)
{
    Component(Summary("KZ1", {"清单实体", "模板"}), "1层", 1.5);
    {
        // The inner block ends the first window before its file is read and a second window opens
        // on it.
        TfrmCalcExpr window(nullptr, FGroupingFile);
        window.SetProject(FProject.get());
        Texts offered;
        // Takes the place of the column dialog and must be set before the entry is activated. It
        // notes the offered names and returns the columns to show.
        window.Logic().ChooseColumns = [&](const Texts& Names, const Texts&) {
            offered = Names;
            return std::optional<Texts>({"清单实体", "清单实体表达式"});
        };
        // Emits the signal that Qt sends only for a user's choice. Emitting it does not move the
        // combo box, so the text checked next was set by the window.
        window.cbSmartLayout().activated(window.cbSmartLayout().findText("自定义展示"));
        EXPECT_EQ(offered, (Texts{"清单实体", "模板"}));
        EXPECT_EQ(window.cbSmartLayout().currentText().toStdString(), "动态列展示");
        EXPECT_EQ(Captions(window.thgSubTotalReport()), (Texts{"序号", "构件信息", "清单实体", "清单实体表达式"}));
        EXPECT_TRUE(window.cbCaclResult().isHidden() || !window.cbCaclResult().isVisible());
        window.close();
    }
    // The columns are written in the order in which they were chosen, after the mode's name.
    EXPECT_NE(LayoutFileText().find("<SmartLayout SL=\"动态列展示\"/><DisplayCol DC=\"清单实体\"/>"
                                    "<DisplayCol DC=\"清单实体表达式\"/>"),
              std::string::npos);

    // Next time the project opens in that mode; a cancelled choice keeps it.
    TfrmCalcExpr again(nullptr, FGroupingFile);
    again.SetProject(FProject.get());
    // The dynamic mode now stands between the other two, which makes index 2 the custom entry
    // activated below.
    EXPECT_EQ(again.Logic().Layouts().Items, (Texts{"默认展示", "动态列展示", "自定义展示"}));
    EXPECT_EQ(again.cbSmartLayout().currentText().toStdString(), "动态列展示");
    // An empty optional means that the dialog was cancelled; mode and columns must stay as they
    // were loaded.
    again.Logic().ChooseColumns = [](const Texts&, const Texts&) { return std::optional<Texts>(); };
    again.cbSmartLayout().activated(2);
    EXPECT_EQ(again.cbSmartLayout().currentText().toStdString(), "动态列展示");
    EXPECT_EQ(Captions(again.thgSubTotalReport()), (Texts{"序号", "构件信息", "清单实体", "清单实体表达式"}));
}

TEST_F(CalcExprWindow, ANewGroupingIsSharedWithTheSubtotalWindowAndACustomStartBindsWithoutATree)
{
    Component(Summary("KZ1"), "1层", 1);
    {
        TfrmCalcExpr window(nullptr, FGroupingFile);
        window.SetProject(FProject.get());
        // The name level is required, the floor is not. Returning the name first turns the default
        // order round.
        window.Logic().ChooseLevels = [](const Texts& Available, const Texts& Required) {
            EXPECT_EQ(Available, (Texts{"构件名称", "楼层"}));
            EXPECT_EQ(Required, (Texts{"构件名称"}));
            return std::optional<Texts>({"构件名称", "楼层"});
        };
        window.cbDisplay().activated(window.cbDisplay().findText("自定义层次结构"));
        // The new grouping is put before the custom entry, which stays last.
        EXPECT_EQ(window.Logic().Groupings().Items, (Texts{"楼层,构件名称", "构件名称,楼层", "自定义层次结构"}));
        EXPECT_EQ(window.cbDisplay().currentText().toStdString(), "构件名称,楼层");
        // With the name as the outer level, the first row is the summary and no longer a floor.
        auto* first = dynamic_cast<TCaBaseItem*>(window.Logic().Frame().CurrentView().GetRowObject(0));
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->GetName(), "KZ1");
    }
    // A second reader of the same file finds the new grouping, so the window must have saved it by
    // now.
    EXPECT_EQ(kvld::TCompSubtotal(FGroupingFile).Groupings().Items,
              (Texts{"楼层,构件名称", "构件名称,楼层", "自定义层次结构"}));

    // A grouping file without choices leaves only "自定义层次结构".
    std::filesystem::remove(FGroupingFile);
    // A newly made object holds no choices, so saving it gives a valid but empty grouping file.
    THiberarchySubTotalShow().SaveToFile(FGroupingFile);
    TfrmCalcExpr custom(nullptr, FGroupingFile);
    ASSERT_EQ(custom.Logic().Groupings().Items, Texts{"自定义层次结构"});
    // The project is accepted and kept although no grouping can build a tree, so the view has no
    // rows until levels are chosen.
    EXPECT_TRUE(custom.SetProject(FProject.get()));
    EXPECT_EQ(custom.Logic().GetProject(), FProject.get());
    EXPECT_EQ(custom.Logic().Frame().CurrentView().GetRowCount(), 0);
}

TEST_F(CalcExprWindow, TheFrameMakesTheDynamicTreeOnceAndLeavesOutFloorsTheFilterDoesNotAllow)
{
    Component(Summary("KZ1"), "1层", 1);
    Component(Summary("KL1"), "2层", 2);
    kvld::TCalcExprFrame frame;
    EXPECT_FALSE(frame.IsDynamic());
    frame.SetMode(true);
    TCaSubTotalTreeCustomView* dynamic = frame.DynamicView();
    ASSERT_NE(dynamic, nullptr);
    frame.SetMode(false);
    frame.SetMode(true);
    // Switching modes back and forth must return the same view, so a pointer to it, and settings
    // made on it, stay good.
    EXPECT_EQ(frame.DynamicView(), dynamic);

    frame.SetMode(false);
    frame.StandardView().QtyName = "清单实体";
    frame.BindWithLevels(FProject->GetCompSummaryList(), {"楼层", "构件名称"});
    // Two floors with one summary under each make four rows. With only "1层" let through, one floor
    // and its summary remain, hence two rows below.
    EXPECT_EQ(frame.CurrentView().GetRowCount(), 4);
    const auto floors = FilterOf(ctFloor, {"1层"});
    // A filter shows its effect at the next Bind. That Bind names no levels and uses those given
    // to BindWithLevels, as the return to four rows confirms.
    frame.SetFilter(floors.get());
    frame.Bind(FProject->GetCompSummaryList());
    ASSERT_EQ(frame.CurrentView().GetRowCount(), 2);
    EXPECT_EQ(static_cast<TCaBaseItem*>(frame.CurrentView().GetRowObject(0))->GetName(), "1层");
    frame.SetFilter(nullptr);
    frame.Bind(FProject->GetCompSummaryList());
    EXPECT_EQ(frame.CurrentView().GetRowCount(), 4);
}

TEST_F(CalcExprWindow, TheComponentListFollowsTheFilterAndMarksErrorsRed)
{
    TCaCompSummary* kz = Summary("KZ1", {"清单实体", "模板"});
    Placed(kz, 0, "1");
    Placed(kz, 1, "2");
    TfrmCalcExpr window(nullptr, FGroupingFile);
    window.SetProject(FProject.get());
    // With the name as the only level, row 0 is the summary itself and gathers its components from
    // both floors.
    window.Logic().ChooseLevels = [](const Texts&, const Texts&) { return std::optional<Texts>({"构件名称"}); };
    window.cbDisplay().activated(window.cbDisplay().findText("自定义层次结构"));
    SelectTreeRow(window, 0);
    EXPECT_EQ(window.thgComp().DataProvider()->GetRowCount(), 2);

    // A quantity that could not be computed reads "错误" and is drawn in red.
    TThunderGrid& comp = window.thgComp();
    // Forces the error text into the second data row only, so the first row serves as the
    // comparison for the colour.
    window.Logic().CompProvider().OnGetProviderText = [](TThunderDataProvider*, int ARow, const std::string& FieldName,
                                                         std::string& Value, int& HRValue) {
        if (ARow == 1 && FieldName == "清单实体") {
            Value = "错误";
            HRValue = 0;
        }
    };
    const int col = FindColumnByFieldName(comp.Columns(), "清单实体");
    ASSERT_GE(col, 0);
    for (const auto& [row, colour] : {std::pair{0, QColor(Qt::black)}, {1, QColor(Qt::red)}}) {
        TThunderFont font;
        font.Color = Qt::black;
        QColor background;
        // The font goes in black each time: the handler must leave it so for row 0 and turn it red
        // for row 1.
        comp.OnGetCellParams(&comp, col, comp.DataRowToGridRow(row), "清单实体", font, background);
        EXPECT_EQ(font.Color, colour) << row;
    }
    kvld::NumberSummaryRows(window.Logic().CompProvider(), "ConvLocate");

    // The temporary list is freed at the end of this statement, so nothing after it may go back to
    // that list.
    window.Logic().ApplyFilter(FilterOf(ctFloor, {"1层"}).get());
    SelectTreeRow(window, 0);
    EXPECT_EQ(comp.DataProvider()->GetRowCount(), 1);
    window.Action("actClearFilter")->trigger();
    SelectTreeRow(window, 0);
    EXPECT_EQ(comp.DataProvider()->GetRowCount(), 2);
}

TEST_F(CalcExprWindow, ShrinkingGoesToTheBoardsCornerAndRestoringCentresTheDesignedSize)
{
    Placed(Summary("KZ1"), 0, "1");
    TfrmCalcExpr window(nullptr, FGroupingFile);
    // Gives a fixed board corner, so the shrunk window's position can be checked without a main
    // window.
    window.BoardOrigin = [] { return QPoint(120, 80); };
    std::vector<std::string> steps;
    // Notes the window's state at the moment of the call and returns false, as if the board had
    // not found the component.
    window.Logic().Locate = [&](TCaBaseComponent*) {
        steps.push_back(window.IsShrunk() ? "shrunk" : "expanded");
        return false;
    };
    window.SetProject(FProject.get());
    window.show();
    QAction* toggle = window.Action("actSetFormPositon");
    // The action is labelled with what it will do next, so its text changes to restoring once the
    // window is small.
    EXPECT_EQ(toggle->text().toStdString(), "缩合窗体");
    toggle->trigger();
    EXPECT_EQ(window.size(), QSize(400, 200));
    EXPECT_EQ(window.pos(), QPoint(120, 80));
    EXPECT_EQ(toggle->toolTip().toStdString(), "还原窗体");
    toggle->trigger();
    EXPECT_FALSE(window.IsShrunk());
    EXPECT_EQ(window.size(), QSize(978, 437));
    const QPoint offCentre =
        window.geometry().center() - QGuiApplication::primaryScreen()->availableGeometry().center();
    // Both centres are whole pixels; a total of four pixels across and down is tolerated.
    EXPECT_LE(offCentre.manhattanLength(), 4);
    EXPECT_EQ(toggle->toolTip().toStdString(), "缩合窗体");

    // A component the board does not find: the window is small first.
    SelectTreeRow(window, 1);
    // The window has its full size again here, so "shrunk" shows that it was made small before
    // Locate was called. The message follows from the false result.
    window.Logic().LocateRow(0);
    EXPECT_EQ(steps, Texts{"shrunk"});
    EXPECT_EQ(Messages(), Texts{"该构件找不到对应的图形！"});
}

TEST_F(CalcExprWindow, TheExportIsTitledWithTheProjectsName)
{
    Component(Summary("KZ1"), "1层", 1);
    FProject->SetName("教学楼");
    TfrmCalcExpr window(nullptr, FGroupingFile);
    window.SetProject(FProject.get());
    std::string suggested;
    // The chooser is global, and this one refers to a local string, so the previous one is put
    // back before the test ends. Returning no path cancels the export after the suggested name has
    // been noted.
    const kvld::TExcelFileChooser previous = kvld::SetExcelFileChooser([&](const std::string& Name) {
        suggested = Name;
        return std::optional<std::filesystem::path>();
    });
    ASSERT_TRUE(window.Action("actExportExcel")->isEnabled());
    window.Action("actExportExcel")->trigger();
    kvld::SetExcelFileChooser(previous);
    // rfind from position 0 tests the beginning only; whatever follows the project's name and the
    // title is left open.
    EXPECT_EQ(suggested.rfind("教学楼_工程量计算书", 0), 0u) << suggested;
}

TEST(CalcExprSmartLayoutSet, EachResultNameIsOfferedAloneAndWithItsExpression)
{
    TfrmCalcExprSmartLayoutSet dialog;
    // The first list holds the names to offer, the second the columns already chosen, which are
    // the result until the user changes them.
    dialog.Fill({"清单实体", "定额实体"}, {"定额实体"});
    Texts offered;
    for (int i = 0; i < dialog.lsbSrc->count(); ++i)
        offered.push_back(dialog.lsbSrc->item(i)->text().toStdString());
    // Two names give four entries, each name followed directly by its expression column.
    EXPECT_EQ(offered, (Texts{"清单实体", "清单实体表达式", "定额实体", "定额实体表达式"}));
    EXPECT_EQ(dialog.Result(), Texts{"定额实体"});
    auto* name = dialog.findChild<QLineEdit*>("DisplayName");
    ASSERT_NE(name, nullptr);
    EXPECT_TRUE(name->isHidden());
}

} // namespace
