// The bill and quota assignment window through the real main window: bound to
// the project when it opens, to a summary by the summary list's "套清单定额".
#include "Forms/Summaries/fmFarCompSelQDDE.h"

#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "BusiModel/Params/unCaCompParam.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Params/unCaParamTypes.h"
#include "BusiModel/Project/unCaPrecisionList.h"
#include "BusiModel/Statistics/unCaCharactorList.h"
#include "BusiModel/Statistics/unCaCompQtyStat.h"
#include "BusiModel/Statistics/unCaCompSummary.h"
#include "BusiModel/Statistics/unCaCompQtyStatList.h"
#include "BusiModel/Statistics/unCaFarCompQtyStatView.h"
#include "BusiModel/Statistics/unCaFarCompSummaryDetailView.h"
#include "BusiModel/Statistics/unCaFarCompSummaryView.h"
#include "BusiModel/Statistics/unCaFartherCompSummary.h"
#include "BusiModel/Statistics/unCaFartherCompSummaryList.h"
#include "BusiModel/Statistics/unCaListing.h"
#include "BusiModel/Statistics/unCaQDDEItemList.h"
#include "BusiModel/ComponentSets/kvldComponentStores.h"
#include "BusiModel/Params/unCaInputCompParam.h"
#include "BusiModel/Statistics/kvldNamedConds.h"
#include "BusiModel/Statistics/unCaFarSummaryConds.h"
#include "BusiModel/Statistics/unCaInputParamCondList.h"
#include "Forms/Summaries/FarCompSelQDDEScene.h"
#include "Forms/Summaries/fmFarCompSummaryList.h"
#include "Forms/Summaries/fmPrjListing.h"
#include "Forms/Summaries/fmSearchFrame.h"
#include "Forms/Summaries/kvldQDDEAssign.h"
#include "Library/DataView/unPlainDataView.h"
#include "Platform/Ui/Grid/ThunderGrid.h"
#include "support/FarSummaryGrouping.h"
#include "support/TestModel.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QAbstractItemDelegate>
#include <QComboBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <QListWidget>
#include <QTabWidget>
#include <QLabel>
#include <QCheckBox>
#include <QGroupBox>
#include <QTableWidget>
#include <QWheelEvent>

#include <initializer_list>
#include <memory>
#include <tuple>
#include <vector>

namespace {

using kvld::test::TFarCompSelQDDEWindow;

// The tree holds two groups with one member each, and its rows count from 1: 1 and 3 are the
// groups, 2 and 4 their members. A group row binds the group and leaves the single summary null; a
// member row binds both.
TEST_F(TFarCompSelQDDEWindow, OpeningAProjectBindsTheFirstGroupWithItsStatistics)
{
    TCaProject& project = OpenProject();
    kvld::TFarCompSelQDDE& logic = Window().Logic();
    EXPECT_EQ(logic.GetCurProject(), &project);
    EXPECT_EQ(logic.GetQuotaLibName(), "闽土建2005") << "a project that names no quota library";
    EXPECT_EQ(logic.TreeView().GetRowCount(), 4);
    EXPECT_EQ(logic.GetTreeRow(), 1);
    EXPECT_EQ(logic.GetCurFarSummary(), project.GetFarCompSummaryList()->EntryAt(0));
    EXPECT_EQ(logic.GetCurSummary(), nullptr);
    // The second row is no statistic but a blank row in which a new bill can be typed.
    ASSERT_EQ(logic.StatView().GetRowCount(), 2) << "the statistic and the new-bill placeholder";
    EXPECT_EQ(static_cast<TCaFarCompQtyStatViewItem*>(logic.StatView().GetRowObject(0))->GetDisplayName(), "矩形柱");
    EXPECT_EQ(logic.ComponentView().GetRowCount(), 2) << "the group's pillars";
    EXPECT_TRUE(logic.CheckSummaryReady());

    // A member row: its statistics are those of its group, shown for it.
    logic.SelectTreeRow(4);
    EXPECT_EQ(logic.GetCurFarSummary(), project.GetFarCompSummaryList()->EntryAt(1));
    EXPECT_NE(logic.GetCurSummary(), nullptr);
    EXPECT_EQ(logic.ComponentView().GetRowCount(), 1);
}

// Group and member keep separate lists of input conditions, and the grid follows the tree row. The
// results are the same for both here, as the group has this one member.
TEST_F(TFarCompSelQDDEWindow, TheConditionGridsShowTheChosenSummarysParametersAndResults)
{
    TCaProject& project = OpenProject();
    TCaFartherCompSummary& pillars = *project.GetFarCompSummaryList()->EntryAt(0);
    // Appends a condition to the given list, which owns it; the returned pointer serves just to
    // fill it in.
    const auto addCond = [](TCaInputParamCondList& List, const char* Name, const char* Units, const char* Value) {
        auto* cond = kvld::AppendCond<TCaInputParamCond>(List);
        cond->SetName(Name);
        cond->SetUnits(Units);
        cond->SetValue(Value);
    };
    // The width goes to the group and the height to its member, so the two grids below cannot be
    // mistaken for each other.
    addCond(pillars.GetFarInputParamConds(), "截面宽", "mm", "500");
    addCond(pillars.GetCompSummary(0)->GetInputParamCondList(), "截面高", "mm", "600");
    TfrmFarCompSelQDDE& window = ShowFromSummaryList(1);
    using TRows = std::vector<std::vector<std::string>>;
    EXPECT_EQ(ShownRows(window.thgInputParamCondList()),
              (TRows{{"1", "构件名称", "框架柱"}, {"2", "砼强度等级", ""}, {"3", "截面宽(mm)", "500"}}));
    EXPECT_EQ(ShownRows(window.thgCompSumProperty()), (TRows{{"1", "体积", "1.5", "m3"}}));

    // A member row shows its own conditions; its expression column stays hidden.
    window.Logic().SelectTreeRow(2);
    ASSERT_EQ(window.Logic().GetCurSummary(), pillars.GetCompSummary(0));
    EXPECT_EQ(ShownRows(window.thgInputParamCondList()), (TRows{{"1", "截面高(mm)", "600"}}));
    EXPECT_EQ(ShownRows(window.thgCompSumProperty()), (TRows{{"1", "体积", "1.5", "m3"}}));

    // "折叠" leaves the groups only, and the current row binds what now stands there.
    QAction* collapse = window.findChild<QAction*>("actCollapse");
    ASSERT_NE(collapse, nullptr);
    collapse->trigger();
    EXPECT_EQ(window.Logic().TreeView().GetRowCount(), 2);
    EXPECT_EQ(window.Logic().GetCurSummary(), nullptr);
    // The current row was 2, the first group's member. With the members gone, row 2 is the second
    // group, so that group is bound and no member is.
    EXPECT_EQ(window.Logic().GetCurFarSummary(), project.GetFarCompSummaryList()->EntryAt(1));
    window.findChild<QAction*>("actExpand")->trigger();
    EXPECT_EQ(window.Logic().TreeView().GetRowCount(), 4);
}

TEST_F(TFarCompSelQDDEWindow, CheckSummaryReadyNamesWhatIsMissing)
{
    TCaProject& project = OpenProject();
    kvld::TFarCompSelQDDE& logic = Window().Logic();
    // Without sum conditions the first group has no calculated results, which sets up the second
    // case.
    project.GetFarCompSummaryList()->EntryAt(0)->GetSumConds().Clear();
    struct TCase {
        int FTreeRow;
        const char* FMessage;
    };
    // Tree row 0 means nothing is chosen; row 1 is the group emptied above.
    for (const TCase& c : {TCase{0, "请选择构件！"}, TCase{1, "该构件没有计算结果，无法套取清单/定额！"}}) {
        SCOPED_TRACE(c.FMessage);
        logic.SelectTreeRow(c.FTreeRow);
        // Selecting a row might report something of its own, so the record is emptied right before
        // the call under test.
        FNotifier.FMessages.clear();
        EXPECT_FALSE(logic.CheckSummaryReady());
        ASSERT_EQ(FNotifier.FMessages.size(), 1u);
        EXPECT_EQ(FNotifier.FMessages[0].FText, c.FMessage);
    }
}

// A visible window follows each change of the project. A hidden one merely notes that it is out of
// date and reloads later, and clearing the hosted views takes the project away and hides it.
TEST_F(TFarCompSelQDDEWindow, TheSummaryListBindsItToAMemberAndAHiddenWindowOnlyTurnsStale)
{
    TCaProject& project = OpenProject();
    FForm.show();
    FForm.FindAction("actFrmSumCompList")->trigger();
    TfrmFarCompSummaryList& list = *FForm.GetFarCompSummaryList();
    list.Logic().SelectRow(4);
    list.Action("actSelQDDE")->trigger();
    kvld::TFarCompSelQDDE& logic = Window().Logic();
    EXPECT_TRUE(Window().isVisible());
    EXPECT_EQ(logic.GetCurFarSummary(), project.GetFarCompSummaryList()->EntryAt(1));
    // The two getters return different pointer types, so they are compared as the common base.
    EXPECT_EQ(static_cast<TObject*>(logic.GetCurSummary()), list.Logic().GetCurSummary());

    Window().hide();
    project.GetFarCompSummaryList()->EntryAt(1)->SetName("梁改");
    project.NotifyObservers(nullptr);
    EXPECT_TRUE(logic.IsStale());
    Window().show();
    // The rename was not taken over while hidden; after showing the window and one more
    // notification it is no longer stale.
    project.NotifyObservers(nullptr);
    EXPECT_FALSE(logic.IsStale());
    // RowItem counts from 0, unlike the tree rows: item 2 is tree row 3, the second group.
    EXPECT_EQ(logic.TreeView().RowItem(2)->GetDisplayName(), "梁改");

    FForm.ClearHostedViews();
    EXPECT_EQ(logic.GetCurProject(), nullptr);
    EXPECT_EQ(logic.TreeView().GetRowCount(), 0);
    EXPECT_FALSE(Window().isVisible());
}

// Pointers to summaries must be dropped before a recalculation may free them, yet the user's place
// should survive it. The window therefore empties itself, and on the next notification looks for
// the former summary among those that still exist.
TEST_F(TFarCompSelQDDEWindow, ARecalculationEmptiesTheWindowAndTheNextChangeFindsItsSummaryAgain)
{
    TCaProject& project = OpenProject();
    TfrmFarCompSelQDDE& window = ShowFromSummaryList(4);
    kvld::TFarCompSelQDDE& logic = window.Logic();
    // Kept to compare with afterwards; nothing in the first half frees this summary, so the same
    // object must be found again.
    TCaCompSummary* beams = logic.GetCurSummary();
    ASSERT_NE(beams, nullptr);

    // What "重新计算" does before it may free summaries.
    FForm.ClearQuantityPanels();
    EXPECT_EQ(logic.GetCurSummary(), nullptr);
    EXPECT_EQ(logic.GetCurFarSummary(), nullptr);
    // Views that kept rows would go on referring to summaries about to be freed, so each one has
    // to be empty.
    for (TBaseDataView* view : std::initializer_list<TBaseDataView*>{
             &logic.TreeView(), &logic.StatView(), &logic.ComponentView(), &logic.SumCondView(), &logic.ParamCondView()})
        EXPECT_EQ(view->GetRowCount(), 0);
    project.NotifyObservers(nullptr);
    EXPECT_EQ(logic.GetCurSummary(), beams);

    // A group the recalculation freed is not looked for: the first row binds.
    FForm.ClearQuantityPanels();
    TCaFartherCompSummaryList& groups = *project.GetFarCompSummaryList();
    // Removal is reached through the list's IList interface, hence the cast. It takes away the
    // group that was bound when the panels were cleared.
    dynamic_cast<IList&>(groups).Remove(groups.EntryAt(1));
    project.NotifyObservers(nullptr);
    EXPECT_EQ(logic.GetCurFarSummary(), groups.EntryAt(0));
    EXPECT_EQ(logic.GetCurSummary(), nullptr);
    // One group and its member remain.
    EXPECT_EQ(logic.TreeView().GetRowCount(), 2);
}

// Follows the guide page from end to end: a guide bill becomes a statistic of the group, its
// characteristic gets a content, its quota lands under that bill, and deleting the current row
// removes the quota again.
TEST_F(TFarCompSelQDDEWindow, DoubleClicksOnTheGuidePageAddTheGuideBillAndItsQuota)
{
    TCaProject& project = Open("2013");
    // The guide is added before the window is bound to the summary, so the guide list finds it on
    // first filling.
    AddGuide(kvld::SystemComponentStore(), {{"010502001", "体积"}});
    TfrmFarCompSelQDDE& window = ShowFromSummaryList(1);
    ASSERT_TRUE(window.isVisible());
    EXPECT_EQ(window.cmbSpec().currentText().toStdString(), "国标2013");
    EXPECT_EQ(window.cbbQuato().currentText().toStdString(), "闽土建2005");

    QTableWidget& guides = window.thgCompList();
    ASSERT_EQ(guides.rowCount(), 1);
    EXPECT_EQ(guides.item(0, 1)->text().toStdString(), "010502001");
    QTableWidget& quotas = window.dbgrdCompListQ();
    ASSERT_EQ(quotas.rowCount(), 1);
    EXPECT_EQ(quotas.item(0, 0)->text().toStdString(), "A4-16");
    EXPECT_EQ(quotas.item(0, 3)->text().toStdString(), "土建");

    // The lists' double-click signal, as a double click on a row sends it.
    const auto doubleClick = [](QTableWidget& Table, int Row) { emit Table.cellDoubleClicked(Row, 0); };
    doubleClick(guides, 0);
    TCaCompQtyStatList& stats = project.GetFarCompSummaryList()->EntryAt(0)->GetQtyStatList();
    // The group already had one statistic without a bill; the new one is appended behind it at
    // index 1.
    ASSERT_EQ(stats.GetCount(), 2);
    TCaCompQtyStat* bill = stats.EntryAt(1);
    ASSERT_NE(dynamic_cast<TCaListing*>(bill->GetItem()), nullptr);
    EXPECT_EQ(bill->GetItem()->GetName(), "矩形柱");
    EXPECT_EQ(window.CurrentRowStat(), bill) << "the new bill's row is current";
    // Its page "项目特征": the group using it and the bill's characteristic.
    QApplication::processEvents();
    ASSERT_EQ(window.thgRelatedComponent().rowCount(), 1);
    ASSERT_EQ(window.thgProjectCharacter().rowCount(), 1);
    EXPECT_EQ(window.thgProjectCharacter().item(0, 1)->text().toStdString(), "混凝土强度等级");
    // Its content is typed or picked from the characteristic's contents.
    {
        QTableWidget& characters = window.thgProjectCharacter();
        const QModelIndex content = characters.model()->index(0, 2);
        QAbstractItemDelegate* delegate = characters.itemDelegateForColumn(2);
        ASSERT_NE(delegate, nullptr);
        // The editor is asked from the delegate directly, without opening the cell. The unique_ptr
        // deletes it at the end of the block, well before the table that is its parent.
        std::unique_ptr<QWidget> editor(delegate->createEditor(&characters, QStyleOptionViewItem(), content));
        auto* box = qobject_cast<QComboBox*>(editor.get());
        ASSERT_NE(box, nullptr);
        ASSERT_EQ(box->count(), 1);
        EXPECT_EQ(box->itemText(0).toStdString(), "C30");
        box->setCurrentIndex(0);
        // Writes the chosen text through the model, which must carry it on to the characteristic
        // of the bill itself.
        delegate->setModelData(box, characters.model(), content);
        EXPECT_EQ(static_cast<TCaListing*>(bill->GetItem())->GetCharactorList().GetCharactor(0)->GetContent(), "C30");
    }

    // The new bill is still the current row, and that is what makes the quota go under it.
    doubleClick(quotas, 0);
    ASSERT_EQ(bill->GetCount(), 1);
    EXPECT_EQ(bill->EntryAt(0)->GetItem()->GetCode(), "A4-16");
    EXPECT_EQ(window.CurrentRowStat(), bill->EntryAt(0));
    EXPECT_EQ(project.GetQDDEItemList()->GetCount(), 1);
    EXPECT_TRUE(FNotifier.FMessages.empty());

    // Adding the quota made its row current, so the deletion hits the quota and leaves the bill.
    window.actDelCompQty().trigger();
    EXPECT_EQ(bill->GetCount(), 0) << "the quota statistic went";
}

// Typing a code that another bill of the project already has opens a dialog offering that bill.
// Accepting it moves the statistic over to the shared bill rather than creating a second one with
// the same number.
TEST_F(TFarCompSelQDDEWindow, ACodeTypedOnABillRowReusesAProjectBillThroughTheRelatedBillsDialog)
{
    TCaProject& project = Open("2013");
    TfrmFarCompSelQDDE& window = ShowFromSummaryList(3);
    kvld::TQDDEAssign& assign = window.Logic().Assign();
    TCaFartherCompSummaryList& groups = *project.GetFarCompSummaryList();
    TCaCompQtyStat* pillars = assign.AddBillToSummary("010505001", groups.EntryAt(0));
    TCaCompQtyStat* beams = assign.AddBillToSummary("010101001", groups.EntryAt(1));
    // Remembered before the rebinding, because afterwards the statistic points to the other bill
    // and its old one could not be reached through it.
    auto* own = static_cast<TCaStatItem*>(beams->GetItem());
    ASSERT_EQ(window.Logic().GetCurFarSummary(), groups.EntryAt(1));
    // Walks down the statistic rows to the beams' one; a row without a statistic ends the search,
    // and the ASSERT below then fails.
    int row = 0;
    while (window.StatOfRow(row) && window.StatOfRow(row) != beams)
        ++row;
    ASSERT_EQ(window.StatOfRow(row), beams);

    // The project has a bill of the typed code: the dialog offers it and its
    // statistic, and "引用工程清单" rebinds the beams' statistic to it.
    std::vector<std::string> offered;
    // Entering the code blocks in a modal dialog, so the answer to it is queued first and runs
    // inside the dialog's event loop.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<TfrmPrjListing*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        offered.push_back(dialog->windowTitle().toStdString());
        dialog->AcUsePrjListing->trigger();
    });
    TThunderGrid& grid = window.thgCalcQty();
    // Column 1 is the code column, whose field is "DispCode".
    grid.SetEditText(1, grid.DataRowToGridRow(row), "010505001");
    QApplication::processEvents();
    EXPECT_EQ(offered, std::vector<std::string>{"相关工程清单"});
    // Same object, not merely an equal code.
    EXPECT_EQ(beams->GetItem(), pillars->GetItem());
    EXPECT_EQ(own->GetStatCount(), 0) << "the beams' own bill no longer counts them";

    // A code whose suffix a merge changed is drawn red.
    const auto codeColour = [&] {
        // The grid's drawing callback is asked for the cell's look; font and background are filled
        // in by it.
        TThunderFont font;
        QColor background;
        grid.OnGetCellParams(&grid, 1, grid.DataRowToGridRow(row), "DispCode", font, background);
        return font.Color;
    };
    EXPECT_NE(codeColour(), QColor(Qt::red));
    beams->SetIsListingSubCodeChanged(true);
    EXPECT_EQ(codeColour(), QColor(Qt::red));
}

// Placeholder rows are not statistics but places to type a code: one for a new bill at the end,
// one for a new quota under a bill. What may be edited in a row depends on which kind it is, and
// each accepted code shifts the rows below.
TEST_F(TFarCompSelQDDEWindow, CodesTypedOnThePlaceholdersAddABillAndItsQuotaAndCellsEditTheStatistic)
{
    TCaProject& project = Open("2013");
    TfrmFarCompSelQDDE& window = ShowFromSummaryList(1);
    TThunderGrid& grid = window.thgCalcQty();
    // Finds a column by its field, so the test does not depend on the column order.
    const auto column = [&](std::string_view Field) {
        int c = 0;
        while (c < grid.Columns().Count() && grid.Columns().GetColumn(c)->FieldName() != Field)
            ++c;
        return c;
    };
    const auto kind = [&](int DataRow) { return window.RowKindOf(DataRow).FKind; };
    using TKind = kvld::TTypedCodeRow::TKind;
    TCaCompQtyStatList& stats = project.GetFarCompSummaryList()->EntryAt(0)->GetQtyStatList();
    ASSERT_EQ(window.Logic().StatView().GetRowCount(), 2);
    EXPECT_EQ(kind(1), TKind::NewBill) << "the statistic without item gets no quota placeholder";
    EXPECT_EQ(grid.GetCellButtonStyle(column("DispCode"), grid.DataRowToGridRow(1)), tgbsEllipsis);
    EXPECT_TRUE(grid.GetCellIsReadOnly(column("DisplayName"), grid.DataRowToGridRow(1)));

    // A bill number no project bill has is added at once, read from the library.
    grid.SetEditText(column("DispCode"), grid.DataRowToGridRow(1), "010502001");
    ASSERT_EQ(stats.GetCount(), 2);
    TCaCompQtyStat* bill = stats.EntryAt(1);
    ASSERT_NE(dynamic_cast<TCaListing*>(bill->GetItem()), nullptr);
    EXPECT_EQ(bill->GetItem()->GetName(), "矩形柱");
    // The rows are now 0 the old statistic, 1 the new bill, 2 the quota placeholder under it and 3
    // the placeholder for a further bill.
    ASSERT_EQ(window.Logic().StatView().GetRowCount(), 4);
    EXPECT_EQ(window.StatOfRow(1), bill);
    EXPECT_EQ(kind(2), TKind::NewQuota);
    EXPECT_EQ(window.RowKindOf(2).FStat, bill);
    EXPECT_EQ(kind(3), TKind::NewBill);
    EXPECT_EQ(grid.GetCellButtonStyle(column("DispCode"), grid.DataRowToGridRow(2)), tgbsNone);
    EXPECT_FALSE(grid.GetCellIsReadOnly(column("DispCode"), grid.DataRowToGridRow(2)));
    // On a quota placeholder the code can be typed, but there is no statistic yet that could take
    // a coefficient.
    EXPECT_TRUE(grid.GetCellIsReadOnly(column("AdjCoefExpr"), grid.DataRowToGridRow(2)));

    // A quota number on the bill's placeholder, read from the quota library.
    grid.SetEditText(column("DispCode"), grid.DataRowToGridRow(2), "A4-16");
    // The quota joins the bill's own list, not the group's list of statistics.
    ASSERT_EQ(bill->GetCount(), 1);
    EXPECT_EQ(bill->EntryAt(0)->GetItem()->GetCode(), "A4-16");
    EXPECT_TRUE(FNotifier.FMessages.empty());

    // The sum code is picked from the summary's bill quantities; the
    // coefficient is written to the statistic and its quantity follows.
    grid.SetRow(grid.DataRowToGridRow(1));
    grid.SetCol(column("SumCode"));
    QStringList choices;
    unsigned rows = 0;
    grid.FillDropDownList(choices, rows);
    EXPECT_EQ(choices, QStringList{QString::fromUtf8("体积")});
    // Kept to show that the displayed formula changes once the coefficient is 2.
    const std::string single = bill->GetDisPlayMathExpr();
    grid.SetEditText(column("AdjCoefExpr"), grid.DataRowToGridRow(1), "2");
    EXPECT_EQ(bill->GetAdjCoefExprText(), "2");
    EXPECT_NE(bill->GetDisPlayMathExpr(), single);

    // The formula typed as it stands changes nothing; another one becomes the
    // statistic's script and takes its sum code away.
    grid.SetEditText(column("QtyExpr"), grid.DataRowToGridRow(1), bill->GetQtyExprWithCoef());
    EXPECT_EQ(bill->GetCalcScript(), "");
    EXPECT_EQ(bill->GetSumCode(), "体积");
    grid.SetEditText(column("QtyExpr"), grid.DataRowToGridRow(1), "5");
    // Sum code and script exclude each other here: storing the script "5" empties the sum code.
    EXPECT_EQ(bill->GetCalcScript(), "5\r\n") << "one script line";
    EXPECT_EQ(bill->GetSumCode(), "");

    // A project that prices by quotas offers no new-bill placeholder.
    project.Options().CostPattern = "定额";
    // Binding the project again makes the window rebuild its rows under the changed option.
    window.Activate(nullptr, nullptr, &project);
    const int count = window.Logic().StatView().GetRowCount();
    ASSERT_GT(count, 0);
    EXPECT_NE(kind(count - 1), TKind::NewBill);
}

// An edit in this window is not an undoable step. It also empties what could be undone before, and
// must leave the store in its normal recording state afterwards.
TEST_F(TFarCompSelQDDEWindow, AnEditEmptiesTheUndoHistoryAndTheStoreRecordsAgainAfterIt)
{
    kvld::test::TRecordingStore recording;
    TCaUndoRedoManager& store = recording.Store();
    TCaProject* project = nullptr;
    {
        // Limited to this block, so building the project is over before the step below is
        // recorded.
        TCaNonUndoableScope building;
        project = &Open("2013");
    }
    TfrmFarCompSelQDDE& window = ShowFromSummaryList(1);
    // An undo step of the user's that the window's edit takes away.
    store.BeginTransaction("操作", 1);
    project->GetFarCompSummaryList()->EntryAt(1)->SetName("梁改");
    store.CommitTransaction(1);
    // Makes sure there is something to lose; otherwise the later check would pass without proving
    // anything.
    ASSERT_TRUE(store.CanUndo(1));

    TThunderGrid& grid = window.thgCalcQty();
    // The new-bill placeholder is the last row, hence the count less one.
    const int placeholder = window.Logic().StatView().GetRowCount() - 1;
    ASSERT_EQ(window.RowKindOf(placeholder).FKind, kvld::TTypedCodeRow::NewBill);
    grid.SetEditText(1, grid.DataRowToGridRow(placeholder), "010502001");
    EXPECT_EQ(project->GetFarCompSummaryList()->EntryAt(0)->GetQtyStatList().GetCount(), 2);
    EXPECT_FALSE(store.CanUndo(1));
    EXPECT_FALSE(store.NonUndoable());
}

// The search pages feed the same statistics as the guide page. A bill is added to the bound group,
// while a quota goes under the bill whose row is current in the statistics grid.
TEST_F(TFarCompSelQDDEWindow, DoubleClicksOnTheSearchResultsAddABillAndAQuota)
{
    TCaProject& project = Open("2013");
    TfrmFarCompSelQDDE& window = ShowFromSummaryList(1);
    window.pgcSel().setCurrentIndex(1);
    QTableWidget& bills = *window.framBillSearch().dbgResults;
    // Five rows stand there before any condition is entered; the search for "矩形梁" cuts them to
    // one.
    ASSERT_EQ(bills.rowCount(), 5);
    window.framBillSearch().pgcQuota->setCurrentIndex(2);
    window.framBillSearch().edtFilter->setText("矩形梁");
    window.framBillSearch().btnSearch->click();
    ASSERT_EQ(bills.rowCount(), 1);
    emit bills.cellDoubleClicked(0, 0);
    TCaCompQtyStatList& stats = project.GetFarCompSummaryList()->EntryAt(0)->GetQtyStatList();
    ASSERT_EQ(stats.GetCount(), 2);
    TCaCompQtyStat* bill = stats.EntryAt(1);
    EXPECT_EQ(bill->GetItem()->GetCode(), "010503002");

    // Data row 1 is the new bill; it is made current so that the quota has a bill to go under.
    window.thgCalcQty().SetRow(window.thgCalcQty().DataRowToGridRow(1));
    window.pgcSel().setCurrentIndex(2);
    QTableWidget& quotas = *window.framQuotaSearch().dbgResults;
    ASSERT_EQ(quotas.rowCount(), 3);
    ASSERT_EQ(quotas.item(1, 0)->text().toStdString(), "A4-20");
    emit quotas.cellDoubleClicked(1, 0);
    ASSERT_EQ(bill->GetCount(), 1);
    EXPECT_EQ(bill->EntryAt(0)->GetItem()->GetName(), "矩形梁 C25");
    EXPECT_EQ(window.focusWidget(), &window.thgCalcQty()) << "the statistics take the focus";
    EXPECT_TRUE(FNotifier.FMessages.empty());

    // Bill rows and the new-bill row stand at layer 4, the quota and new-quota rows under a bill at 5.
    TThunderGrid& grid = window.thgCalcQty();
    std::vector<int> layers;
    for (int row = grid.TitleRows(); row < grid.RowCount(); ++row)
        layers.push_back(grid.GetGridRowLayer(row));
    // In order: the old statistic at 4, the new bill at 4, its quota and quota placeholder at 5,
    // and the new-bill placeholder at 4.
    EXPECT_EQ(layers, (std::vector<int>{4, 4, 5, 5, 4}));
}

// The three pages work on one result table: the catalogue fills it, the index moves within it, and
// the conditions search it anew or within the previous hits.
TEST_F(TFarCompSelQDDEWindow, TheSearchFramesPagesBrowseTheCatalogueIndexByPinyinAndNarrowTheLastResults)
{
    Open("2013");
    TfrmFarCompSelQDDE& window = ShowFromSummaryList(1);
    window.pgcSel().setCurrentIndex(1);
    TframSearch& frame = window.framBillSearch();
    QStringList pages;
    for (int i = 0; i < frame.pgcQuota->count(); ++i)
        pages << frame.pgcQuota->tabText(i);
    EXPECT_EQ(pages, (QStringList{"目录", "索引", "搜索"}));

    // The catalogue: a node's children appear when it is selected.
    ASSERT_EQ(frame.ptvSearch->topLevelItemCount(), 1);
    QTreeWidgetItem* top = frame.ptvSearch->topLevelItem(0);
    // Selecting is what loads the children, so each level must be selected before its children are
    // counted.
    frame.ptvSearch->setCurrentItem(top);
    ASSERT_EQ(top->childCount(), 1);
    frame.ptvSearch->setCurrentItem(top->child(0));
    EXPECT_EQ(top->child(0)->childCount(), 1);
    EXPECT_EQ(frame.dbgResults->rowCount(), 4);

    // The pinyin index: upper-cased, two characters list names, a name moves the results.
    frame.pgcQuota->setCurrentIndex(1);
    QTest::keyClicks(frame.edtIdx, "jx");
    EXPECT_EQ(frame.edtIdx->text(), "JX");
    ASSERT_EQ(frame.lbIdx->count(), 2);
    // Row 1 of the two names is "矩形梁"; the table moves to that record and is not filtered.
    frame.lbIdx->setCurrentRow(1);
    EXPECT_EQ(frame.dbgResults->item(frame.dbgResults->currentRow(), 1)->text(), "矩形梁");
    frame.pgcQuota->setCurrentIndex(0);
    EXPECT_TRUE(frame.edtIdx->text().isEmpty()) << "leaving the page empties the index";
    EXPECT_EQ(frame.lbIdx->count(), 0);

    // The conditions: a text column shows the text group; Enter searches; the
    // narrowing box opens once a search has rows.
    frame.pgcQuota->setCurrentIndex(2);
    EXPECT_TRUE(frame.rgText->isVisible());
    EXPECT_FALSE(frame.rgNumber->isVisible());
    EXPECT_FALSE(frame.chkInLast->isEnabled());
    frame.cmbField->setCurrentIndex(2);
    frame.edtFilter->setText("矩形");
    QTest::keyClick(frame.edtFilter, Qt::Key_Return);
    EXPECT_EQ(frame.dbgResults->rowCount(), 2);
    EXPECT_EQ(frame.lblResult->text(), "本次查询共查询到2条记录。");
    ASSERT_TRUE(frame.chkInLast->isEnabled());
    // With this box ticked the next search runs within the two rows just found, so "0503" leaves
    // one of them. The code is matched in its middle: 01-0503-002.
    frame.chkInLast->setChecked(true);
    frame.cmbField->setCurrentIndex(1);
    EXPECT_TRUE(frame.edtFilter->text().isEmpty()) << "choosing a column empties the box";
    QTest::keyClicks(frame.edtFilter, "0503");
    frame.btnSearch->click();
    ASSERT_EQ(frame.dbgResults->rowCount(), 1);
    EXPECT_EQ(frame.dbgResults->item(0, 0)->text(), "010503002");
    EXPECT_TRUE(FNotifier.FMessages.empty());
}

// Opening the bill page places its list on the bill that suits the summary and gives it the focus.
// A wheel turned over the guide quotas then acts on the focused list, not on the one below the
// pointer.
TEST_F(TFarCompSelQDDEWindow, ALocateFocusesTheResultsAndTheWheelOverTheGuideQuotasMovesTheFocusedList)
{
    Open("2013");
    AddGuide(kvld::SystemComponentStore(), {{"010502001", "体积"}});
    TfrmFarCompSelQDDE& window = ShowFromSummaryList(1);
    window.pgcSel().setCurrentIndex(1);
    QTableWidget& bills = *window.framBillSearch().dbgResults;
    EXPECT_EQ(window.focusWidget(), &bills);
    ASSERT_GE(bills.currentRow(), 0);
    EXPECT_EQ(bills.item(bills.currentRow(), 0)->text().toStdString(), "010502001");

    const auto wheel = [&](int Turn) {
        QWidget& over = *window.dbgrdCompListQ().viewport();
        // The event is sent to the viewport, where a table receives its wheel events; 120 is one
        // notch, negative towards the user.
        QWheelEvent event(QPointF(5, 5), over.mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, Turn), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&over, &event);
    };
    const int located = bills.currentRow();
    // A row below the located one is needed, or the step down could not be seen.
    ASSERT_LT(located, bills.rowCount() - 1);
    wheel(-120);
    EXPECT_EQ(bills.currentRow(), located + 1) << "backward moves down";
    wheel(120);
    EXPECT_EQ(bills.currentRow(), located) << "forward moves up";
    bills.setCurrentCell(bills.rowCount() - 1, 0);
    wheel(-120);
    EXPECT_EQ(bills.currentRow(), bills.rowCount() - 1) << "nothing past the last record";
    // The statistics grid has the focus now and is not one of the lists the wheel is passed to, so
    // the bills stay at row 0.
    window.thgCalcQty().setFocus();
    bills.setCurrentCell(0, 0);
    wheel(-120);
    EXPECT_EQ(bills.currentRow(), 0) << "without a focused list the wheel is not turned into keys";
}

// Releasing the mouse binds the current row afresh even when it has not changed, which is visible
// as one more rows-changed call with the same group.
TEST_F(TFarCompSelQDDEWindow, AMouseReleaseOnTheTreeBindsItsCurrentRowAgain)
{
    OpenProject();
    TfrmFarCompSelQDDE& window = ShowFromSummaryList(1);
    kvld::TFarCompSelQDDE& logic = window.Logic();
    TCaFartherCompSummary* group = logic.GetCurFarSummary();
    ASSERT_NE(group, nullptr);
    int rebinds = 0;
    // The former handler is captured before being replaced and is still called, so the window goes
    // on showing its rows while the rebinds are counted.
    logic.OnRowsChanged = [&, shown = logic.OnRowsChanged] {
        ++rebinds;
        shown();
    };
    QWidget& tree = *window.thgFarCompSummary().viewport();
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 5), tree.mapToGlobal(QPointF(5, 5)), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&tree, &release);
    EXPECT_EQ(rebinds, 1);
    EXPECT_EQ(logic.GetCurFarSummary(), group);
}

TEST_F(TFarCompSelQDDEWindow, HidingTheWindowGivesTheFocusBackToTheMainWindow)
{
    OpenProject();
    TfrmFarCompSelQDDE& window = ShowFromSummaryList(1);
    window.activateWindow();
    // Activation arrives as an event; it has to be handled before the button closes the window, or
    // there would be no focus to give back.
    QApplication::processEvents();
    window.findChild<QPushButton*>("btnClose")->click();
    EXPECT_FALSE(window.isVisible());
    QApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), &FForm);
}

} // namespace
