// The civil summary list through the real main window: "土建汇总" shows it in
// the drawing board's pane over the open project's calculated summaries.
#include "Forms/Summaries/fmFarCompSummaryList.h"

#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/ComponentSets/unCaComponentSetList.h"
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/Params/unCaCompParam.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Params/unCaParamTypes.h"
#include "BusiModel/Project/unCaPrecisionList.h"
#include "BusiModel/Statistics/unCaCompSummary.h"
#include "BusiModel/Statistics/unCaCompSummaryList.h"
#include "BusiModel/Statistics/unCaFarCompSummaryDetailView.h"
#include "BusiModel/Statistics/unCaFilterCond.h"
#include "BusiModel/Statistics/unCaFarCompSummaryView.h"
#include "Library/DataView/unCaSmartLayoutSummaryShow.h"
#include "BusiModel/Statistics/unCaFartherCompSummary.h"
#include "BusiModel/Statistics/unCaFartherCompSummaryList.h"
#include "Forms/Summaries/fmCompSubtotal.h"
#include "Forms/Summaries/fmFarCompSelQDDE.h"
#include "Forms/Summaries/fmFilterCond.h"
#include "Forms/Summaries/kvldCompSubtotal.h"
#include "Forms/Summaries/kvldLayoutFile.h"
#include "Library/Xml/kvldXmlNode.h"
#include "Platform/Ui/Grid/ThunderGrid.h"
#include "Forms/MainWindow/MainWindowScene.h"
#include "support/FarSummaryGrouping.h"
#include "support/TestModel.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QDockWidget>
#include <QMouseEvent>
#include <QPixmap>
#include <QTimer>
#include <QTreeWidget>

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
    // volume and formwork area calculated and filed with the summaries; with
    // a name, a third pillar of that name.
    TCaProject& OpenCalculatedProject(const char* OtherPillar = nullptr)
    {
        TCaDocument& document = kvld::AppContext()->NewDocument();
        document.SetFolder((FDir.Path() / "汇总" / "").string());
        TCaProject& project = *document.GetProject();
        project.CreateDefaultFloors();
        project.GetPrecisionList()->LoadFromFile(std::filesystem::path(KVLD_RESOURCES) / "系统数据" / "Precision.prs");
        FComponents = static_cast<kvld::test::TPlainList*>(project.AdoptList(kvld::NewObject<kvld::test::TPlainList>()));
        AddComponents("KZ1", "柱", "框架柱", 2, {{"体积", "m3", "0.5*0.5*3"}, {"模板面积", "m2", "0.5*4*3"}});
        AddComponents("KL1", "梁", "框架梁", 1, {{"体积", "m3", "0.3*0.6*5.5"}, {"模板面积", "m2", "(0.3+2*0.6)*5.5"}});
        if (OtherPillar)
            AddComponents(OtherPillar, "柱", "框架柱", 1, {{"体积", "m3", "0.5*0.5*3"}});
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

    // The component summary of the components of that name.
    static TCaCompSummary* SummaryOf(TCaProject& Project, std::string_view Name)
    {
        TCaCompSummaryList& summaries = *Project.GetCompSummaryList();
        for (int i = 0; i < summaries.GetCount(); ++i)
            if (TCaCompSummary* summary = summaries.EntryAt(i);
                summary->CountRelatedComps() > 0 && summary->GetRelatedComp(0)->GetName() == Name)
                return summary;
        return nullptr;
    }
    // A filter that keeps the components of that definition name.
    static std::unique_ptr<TFilterCondList> DefinitionFilter(const char* Name)
    {
        auto conds = kvld::MakeObject<TFilterCondList>();
        auto cond = kvld::MakeObject<TFilterCond>();
        cond->SetOwner(conds.get());
        cond->SetCondType(ctCompSet);
        auto entry = kvld::MakeObject<TTreeViewItem>();
        entry->SetOwner(cond.get());
        entry->SetLevel(4);
        entry->SetName(Name);
        cond->Add(entry.release());
        conds->Add(cond.release());
        return conds;
    }
    static TObject* RowSummary(TfrmFarCompSummaryList& List, int Row)
    {
        TCaFarCompSummaryItem* item = List.Logic().SummaryView().RowItem(Row - 1);
        return item ? item->GetItem() : nullptr;
    }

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
    // The locate cell of a component row shows the locate image, no other cell does.
    for (int c = 0; c < lower.Columns().Count(); ++c) {
        const bool locate = lower.Columns().GetColumn(c)->FieldName() == "ConvLocate";
        for (int row = 1; row <= 2; ++row)
            EXPECT_EQ(!lower.GetCellImage(c, row).isNull(), locate) << c << " " << row;
        EXPECT_TRUE(lower.GetCellImage(c, 0).isNull()) << "a title cell";
    }
}

// 名称 widens to show its longest name whole, the tree's indent included;
// it never narrows below its own width, and a column the user narrowed keeps
// its width when the rows are shown again.
TEST_F(TFarCompSummaryListWindow, TheNameColumnShowsTheLongestNameWhole)
{
    OpenCalculatedProject("KZ2(C30 , 500mm X 500mm)");
    FForm.show();
    FForm.FindAction("actFrmSumCompList")->trigger();
    TThunderGrid& upper = List().thgCompSummaryList();
    int name = -1;
    for (int c = 0; c < upper.Columns().Count(); ++c)
        if (upper.Columns().GetColumn(c)->FieldName() == "DisplayName")
            name = c;
    ASSERT_GE(name, 0);
    const int width = upper.Columns().GetColumn(name)->Width();
    EXPECT_GE(width, 155);
    bool longShown = false;
    for (int row = 1; row < upper.RowCount(); ++row) {
        const std::string text = upper.GetCellText(name, row);
        longShown = longShown || text.find("KZ2(C30 , 500mm X 500mm)") != std::string::npos;
        const int indent = upper.CanDrawExpandCell(name, row)
                               ? upper.LevelLeft(0, upper.GetGridRowLayer(row)) + upper.IndentWidth()
                               : 0;
        // The font the cell is painted in.
        TThunderFont font{upper.font()};
        QColor background;
        upper.GetCellParams(name, row, font, background);
        EXPECT_LE(indent + static_cast<int>(upper.Space()) +
                      QFontMetrics(font.Font).horizontalAdvance(QString::fromStdString(text)),
                  width)
            << text;
    }
    EXPECT_TRUE(longShown);

    upper.Columns().GetColumn(name)->SetWidth(100);
    List().ShowRows();
    EXPECT_EQ(upper.Columns().GetColumn(name)->Width(), 100);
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

TEST_F(TFarCompSummaryListWindow, TheFilterDialogKeepsTheTickedDefinitionsSummariesAndCancelKeepsThemAll)
{
    TCaProject& project = OpenCalculatedProject();
    // A placed definition "KZ1" for the dialog to offer.
    auto placed = kvld::MakeObject<TCaBluePrintComponent>();
    auto owned = kvld::MakeObject<TCaComponentSet>();
    TCaComponentSet& definition = *owned;
    definition.SetOwner(project.GetComponentSetList());
    definition.SetCompSpec("土建");
    definition.SetCompCategory("柱");
    definition.SetCompSubClass("框架柱");
    definition.SetName("KZ1");
    definition.AddInstance(placed.get());
    project.GetComponentSetList()->Add(owned.release());
    struct TUnplace {
        TCaComponentSet& FSet;
        ~TUnplace() { FSet.ClearInstances(); }
    } unplace{definition};

    FForm.show();
    FForm.FindAction("actFrmSumCompList")->trigger();
    TfrmFarCompSummaryList& list = List();
    QAction* filter = list.Action("actFilter");
    EXPECT_FALSE(filter->isVisible()) << "present but not on the tool bar";
    EXPECT_TRUE(list.Logic().UpdateActions().FFilter);
    // The dialog: "KZ1" ticked, then OK or cancel.
    const auto filterWith = [&](bool Ok) {
        std::string caption;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<TFrmFilterCond*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            caption = dialog->windowTitle().toStdString();
            const QList<QTreeWidgetItem*> found =
                dialog->frmCompSetFilter1->CTV1->findItems("KZ1", Qt::MatchExactly | Qt::MatchRecursive);
            ASSERT_EQ(found.size(), 1);
            found[0]->setCheckState(0, Qt::Checked);
            if (Ok)
                dialog->actOKExecute();
            else
                dialog->reject();
        });
        filter->trigger();
        return caption;
    };
    EXPECT_EQ(filterWith(false), "过滤条件");
    EXPECT_FALSE(list.Logic().GetFilterActive());
    EXPECT_EQ(list.Logic().SummaryView().GetRowCount(), 4);

    EXPECT_EQ(filterWith(true), "过滤条件");
    EXPECT_TRUE(list.Logic().GetFilterActive());
    ASSERT_EQ(list.Logic().SummaryView().GetRowCount(), 2) << "the beams' group has no member left";
    EXPECT_EQ(Cell(list.thgCompSummaryList(), 1, "DisplayName"), "框架柱");
    EXPECT_EQ(list.Logic().DetailView().GetRowCount(), 2);
    // Filtering again starts from the conditions in force.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<TFrmFilterCond*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        const QList<QTreeWidgetItem*> found =
            dialog->frmCompSetFilter1->CTV1->findItems("KZ1", Qt::MatchExactly | Qt::MatchRecursive);
        ASSERT_EQ(found.size(), 1);
        EXPECT_EQ(found[0]->checkState(0), Qt::Checked);
        dialog->reject();
    });
    filter->trigger();
    EXPECT_TRUE(list.Logic().GetFilterActive()) << "cancel keeps the filter";
    EXPECT_EQ(list.Logic().SummaryView().GetRowCount(), 2);

    list.Action("actClearFilter")->trigger();
    EXPECT_FALSE(list.Logic().GetFilterActive());
    EXPECT_EQ(list.Logic().SummaryView().GetRowCount(), 4);
}

TEST_F(TFarCompSummaryListWindow, LocatingASummaryShowsTheWindowAndAsksBeforeClearingAFilterThatHidesIt)
{
    TCaProject& project = OpenCalculatedProject();
    FForm.show();
    TfrmFarCompSummaryList& list = List();
    TCaCompSummary* pillars = SummaryOf(project, "KZ1");
    TCaCompSummary* beam = SummaryOf(project, "KL1");
    ASSERT_TRUE(pillars && beam);
    const std::unique_ptr<TFilterCondList> onlyPillars = DefinitionFilter("KZ1");
    ASSERT_FALSE(list.isVisible());
    struct TCase {
        const char* FWhat;
        bool FFiltered;
        TCaCompSummary* FSummary;
        bool FAnswer;
        bool FAsked;
        bool FFilterAfter;
        bool FSelected;
    };
    const TCase cases[] = {
        {"shown under the filter", true, pillars, false, false, true, true},
        {"hidden, the filter kept", true, beam, false, true, true, false},
        {"hidden, the filter cleared", true, beam, true, true, false, true},
        {"no filter", false, beam, false, false, false, true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.FWhat);
        list.Logic().ClearFilter();
        if (c.FFiltered)
            list.Logic().ApplyFilter(*onlyPillars);
        list.Logic().SelectRow(1);
        FNotifier.FMessages.clear();
        FNotifier.FAnswer = c.FAnswer;
        list.LocateSummary(c.FSummary);
        EXPECT_TRUE(list.isVisible()) << "the main window shows the list first";
        const bool asked = !FNotifier.FMessages.empty() &&
                           FNotifier.FMessages.back().FText == "反查的汇总构件已被过滤，是否清除过滤条件？" &&
                           FNotifier.FMessages.back().FKind == kvld::TMessageKind::Confirmation;
        EXPECT_EQ(asked, c.FAsked);
        EXPECT_EQ(list.Logic().GetFilterActive(), c.FFilterAfter);
        EXPECT_EQ(list.Logic().GetCurSummary(), c.FSummary);
        EXPECT_EQ(RowSummary(list, list.Logic().GetSelectedRow()) == c.FSummary, c.FSelected);
        if (c.FSelected) {
            EXPECT_EQ(list.thgCompSummaryList().Row(), list.Logic().GetSelectedRow());
            EXPECT_EQ(list.Logic().DetailView().GetRowCount(), c.FSummary == pillars ? 2 : 1);
        }
    }
}

TEST_F(TFarCompSummaryListWindow, GridLayoutsOfTheProgramApplyWhateverTheirVersionThoseOfTheProjectOnlyWhenCurrent)
{
    TCaProject& project = OpenCalculatedProject();
    FForm.show();
    FForm.FindAction("actFrmSumCompList")->trigger();
    TfrmFarCompSummaryList& list = List();
    // Applying a layout may make the columns anew: looked up each time.
    const auto name = [&]() -> TThunderColumn& { return *list.thgCompSummaryList().Columns().GetColumn(1); };
    const auto location = [&]() -> TThunderColumn& { return *list.thgComp().Columns().GetColumn(2); };

    // Closing the project keeps both grids' layouts with the version.
    name().SetWidth(300);
    location().SetWidth(280);
    const std::filesystem::path projectFile = project.GetProjectDir() / "窗体控件数据" / "frmFarCompSummaryList.xml";
    FForm.ClearHostedViews();
    ASSERT_EQ(kvld::ReadLayoutFile(projectFile, "构件汇总", "1.00.0007").size(), 2u);
    name().SetWidth(155);
    location().SetWidth(216);
    list.SetProject(&project);
    EXPECT_EQ(name().Width(), 300);
    EXPECT_EQ(location().Width(), 280);

    // An older project file is not applied.
    const std::vector<kvld::TLayoutText> saved = kvld::ReadLayoutFile(projectFile, "构件汇总", "");
    ASSERT_TRUE(kvld::WriteLayoutFile(projectFile, "构件汇总", "1.00.0006", saved));
    name().SetWidth(155);
    list.SetProject(&project);
    EXPECT_EQ(name().Width(), 155);

    // The program's file: applied though older; written with the upper grid only.
    const std::filesystem::path programFile = kvld::TFarCompSummaryList::ProgramLayoutFile();
    ASSERT_TRUE(kvld::WriteLayoutFile(programFile, "构件汇总", "1.00.0001", {saved[0]}));
    list.LoadProgramLayout();
    EXPECT_EQ(name().Width(), 300);
    name().SetWidth(120);
    list.SaveProgramLayout();
    const std::vector<kvld::TLayoutText> program = kvld::ReadLayoutFile(programFile, "构件汇总", "1.00.0007");
    ASSERT_EQ(program.size(), 1u);
    EXPECT_EQ(program[0].FName, "thgCompSummaryList");
    EXPECT_NE(program[0].FText.find("120"), std::string::npos);

    // A new layout file: "VER" and both grids' elements, all empty.
    ASSERT_TRUE(TfrmFarCompSummaryList::CreateLayoutFile(programFile));
    kvld::TXmlDocument document;
    ASSERT_TRUE(document.LoadFromFile(programFile));
    std::vector<std::string> children;
    for (const kvld::TXmlNode& node : document.Root().Children().at(0).Children())
        children.push_back(node.Name() + "=" + node.Text());
    EXPECT_EQ(children, (std::vector<std::string>{"VER=", "thgCompSummaryList=", "thgCompSummarySubList="}));
}

TEST_F(TFarCompSummaryListWindow, SortingAndMovingTellTheSubtotalWindowAndTitlesHintHowToSort)
{
    OpenCalculatedProject();
    FForm.show();
    FForm.FindAction("actFrmSumCompList")->trigger();
    TfrmFarCompSummaryList& list = List();
    const kvld::TCompSubtotal& subtotal = FForm.GetCompSubtotalForm()->Logic();
    ASSERT_FALSE(subtotal.IsStale());
    list.SortByColumn(1, 0);
    EXPECT_TRUE(subtotal.IsStale()) << "the hidden subtotal window is told of the new order";

    // Over a title that sorts the grid says so; not over "序号".
    QWidget* viewport = list.thgCompSummaryList().viewport();
    const auto hintAt = [&](int X) {
        QMouseEvent move(QEvent::MouseMove, QPointF(X, 5), viewport->mapToGlobal(QPointF(X, 5)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &move);
        return viewport->toolTip().toStdString();
    };
    EXPECT_EQ(hintAt(55 + 20), "点击列名排序");
    EXPECT_EQ(hintAt(10), "");

    // The double click that ends a title click does not assign; after a press
    // on a data row it does again.
    QWidget& assignment = *FForm.GetFarCompSelQDDE();
    ASSERT_FALSE(assignment.isVisible());
    TThunderGrid& upper = list.thgCompSummaryList();
    upper.OnDblClick(&upper);
    EXPECT_FALSE(assignment.isVisible());
    const QPointF dataRow(75, upper.RowHeights(0) + upper.DefaultRowHeight() / 2);
    QMouseEvent press(QEvent::MouseButtonPress, dataRow, viewport->mapToGlobal(dataRow), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &press);
    upper.OnDblClick(&upper);
    EXPECT_TRUE(assignment.isVisible());
}

} // namespace
