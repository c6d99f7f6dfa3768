// The other-hoop settings dialog "其他箍筋类型设置": the rows copied from a
// steel list, new rows with the standard figure "8002" and its variables,
// copying and deleting through the buttons, a figure chosen with "...", the
// list changed only by "确定", and the variables of the figure a "图形" cell
// shows in "钢筋变量".
#include "Forms/Common/fmHoopSteelSetting.h"

#include "BusiModel/Foundation/unCaUndoRedoObject.h"
#include "BusiModel/Steel/unCaCompSteelList.h"
#include "BusiModel/SteelShapes/unCaSteelStore.h"
#include "Forms/Common/fmHoopSteelSettingFrame.h"
#include "Forms/SteelFigures/fmStoreSteelParamEdit.h"
#include "Platform/Ui/Grid/ThunderGrid.h"
#include "support/SteelFigureNotes.h"

#include "BusiModel/Steel/unCaSteelParam.h"
#include "Platform/Ui/Grid/ThunderGridInplaceEdit.h"

#include <QAction>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The store knows one figure, "8002"; any other number used in these tests, such as "8101", names
// no figure in it.
struct HoopSteelSetting : ::testing::Test {
    HoopSteelSetting()
    {
        auto figure = kvld::MakeObject<TCaSysStoreSteel>();
        figure->SetCode("8002");
        figure->SetName("8002");
        figure->SetFormula("2*(B+H)");
        // The flag marks a note as a variable: "B" and "H" are variables, "说明" is a plain label.
        kvld::test::AddFigureNotes(*figure, {{"B", true}, {"说明", false}, {"H", true}});
        // Must come last, since release leaves the local pointer null and the figure can no longer
        // be filled in through it.
        FStore.Add(figure.release());
    }
    // A row of the list with that code, owner and figure.
    void AddRow(const char* Code, TSteelOwner Owner, const char* Figure)
    {
        // AddSteel returns the new row's index, which Items turns into the row itself.
        TCaCompSteel* row = FList.Items(FList.AddSteel(Code, Code, Owner));
        row->SetSteelPicNum(Figure);
    }
    // Collects the codes in list order, so comparing the result checks the order and the count of
    // the rows too.
    std::vector<std::string> Codes(const TCaBaseSteelList& List) const
    {
        std::vector<std::string> codes;
        for (int i = 0; i < List.GetCount(); ++i)
            codes.push_back(List.EntryAt(i)->GetCode());
        return codes;
    }

    // The logic objects and dialogs of the tests receive pointers to these two. Being locals of
    // the test bodies, they are destroyed before the fixture's members.
    TCaSteelStore FStore;
    TCaCompSteelList FList;
};

} // namespace

TEST_F(HoopSteelSetting, NewRowsTakeTheStandardFigureAndItsVariablesAndCopiesKeepTheirCode)
{
    kvld::THoopSteelSetting logic(&FStore);
    EXPECT_EQ(logic.RowCount(), 0) << "without a steel list";
    EXPECT_EQ(logic.SelectedSteelIndex(), "");
    EXPECT_EQ(logic.AddNew(), 0);
    EXPECT_EQ(logic.AddNew(), 1);
    // A code already taken gets a number in brackets, and the name follows it; GetOrgCode keeps
    // the text without the number.
    EXPECT_EQ(Codes(*logic.BaseSteelList()), (std::vector<std::string>{"其它箍筋", "其它箍筋[1]"}));
    // The figure numbers of all rows, in row order and joined by commas; a repeated number is
    // listed again.
    EXPECT_EQ(logic.SelectedSteelIndex(), "8002,8002");
    const TCaBaseSteel& row = *logic.Row(1);
    EXPECT_EQ(row.GetName(), "其它箍筋[1]");
    EXPECT_EQ(row.GetOrgCode(), "其它箍筋");
    EXPECT_EQ(row.GetSteelOwner(), soOther);
    EXPECT_EQ(row.GetSteelType(), sstHoop);
    EXPECT_EQ(row.GetSteelBelong(), "箍筋");
    EXPECT_EQ(row.GetSteelFormula(), "2*(B+H)");
    // A new parameter's expression is its own name until a value is entered.
    EXPECT_EQ(row.GetSteelParamList().GetParamExpr("B"), "B") << "one parameter per variable note";
    EXPECT_EQ(row.GetSteelParamList().GetParamExpr("H"), "H");
    EXPECT_EQ(row.GetSteelParamList().IndexOfCode("说明"), -1);

    // The copy goes to the end and its index is returned. Unlike a new row it gets no bracketed
    // number, so rows 0 and 2 now share a code and a code alone does not identify a row.
    EXPECT_EQ(logic.Copy(0), 2);
    EXPECT_EQ(logic.Row(2)->GetCode(), "其它箍筋");
    // There are three rows, so index 5 is out of range: nothing is copied and -1 comes back.
    EXPECT_EQ(logic.Copy(5), -1);
    // Sets number and formula together, on row 2 only; the row it was copied from keeps "8002".
    logic.SetPicture(2, "8101", "L");
    EXPECT_EQ(logic.SelectedSteelIndex(), "8002,8002,8101");
    EXPECT_EQ(logic.Row(2)->GetSteelFormula(), "L");

    // The current row stays in place, or moves up from the last.
    EXPECT_EQ(logic.Delete(2), 1);
    // Delete returns the row to make current next. With two rows left, removing row 0 lets the
    // second one slide into its place, so the answer stays 0.
    EXPECT_EQ(logic.Delete(0), 0);
    EXPECT_EQ(logic.Row(0)->GetCode(), "其它箍筋[1]");
    EXPECT_EQ(logic.Delete(0), -1);
    EXPECT_EQ(logic.Delete(0), -1) << "nothing left";
}

TEST_F(HoopSteelSetting, TheOtherRowsOfTheListAreCopiedAndGoBackOnlyOnOK)
{
    AddRow("纵筋", soSystem, "0001");
    // The only row owned by soOther, placed between two system rows so that the order after "确定"
    // shows where the rows go back.
    AddRow("其它箍筋", soOther, "8101");
    AddRow("箍筋", soSystem, "8002");
    TFrmHoopSteelSetting dialog(nullptr, &FStore);
    EXPECT_EQ(dialog.windowTitle().toStdString(), "其他箍筋类型设置");
    dialog.SetSteelList(&FList);
    TCaBaseSteelList* working = dialog.OtherHoopSteelList();
    ASSERT_NE(working, nullptr);
    // The pointer is of the base class, but the working list is made as the same class as the list
    // handed in.
    EXPECT_EQ(working->ClassInfo().FName, std::string("TCaCompSteelList"));
    EXPECT_EQ(Codes(*working), std::vector<std::string>{"其它箍筋"});
    EXPECT_EQ(dialog.SelectedSteelIndex(), "8101");

    TFrmHoopSteelSettingFrame& frame = *dialog.Frame;
    EXPECT_TRUE(frame.btnDelete->isEnabled());
    frame.btnNew->click();
    EXPECT_EQ(Codes(*working), (std::vector<std::string>{"其它箍筋", "其它箍筋[1]"}));
    EXPECT_EQ(FList.GetCount(), 3) << "the list waits for 确定";

    // "删除" asks; "No" keeps the row.
    std::vector<std::string> asked;
    // The hook captures this by reference, so setting it to true later changes the answer without
    // installing another hook.
    bool yes = false;
    frame.AskDelete = [&](const QString& Question) {
        asked.push_back(Question.toStdString());
        return yes;
    };
    TThunderGrid& grid = *frame.thgHoopSteelSetting;
    // Grid rows and data rows are numbered differently, so the index is converted. The delete
    // button takes no row of its own and acts on the current one.
    grid.SetRow(grid.DataRowToGridRow(0));
    EXPECT_EQ(frame.CurrentRow(), 0);
    frame.btnDelete->click();
    EXPECT_EQ(asked, std::vector<std::string>{"是否删除该箍筋类型设置？"});
    EXPECT_EQ(working->GetCount(), 2);
    yes = true;
    frame.btnDelete->click();
    EXPECT_EQ(Codes(*working), std::vector<std::string>{"其它箍筋[1]"});
    // The row that was second is now data row 0, and the selection stays there.
    EXPECT_EQ(frame.CurrentRow(), 0);

    // "..." of the figure number takes the chosen figure.
    frame.ChooseFigure = [](std::string& Name, std::string& Formula) {
        // Name and Formula are handed back through the references; returning true reports that a
        // figure was chosen.
        Name = "8201";
        Formula = "4*B";
        return true;
    };
    std::string value;
    bool changed = false;
    // The handler is called directly, as a press on "..." would do. It returns the text in value
    // and reports the change in changed, and the working row already holds the new number.
    grid.OnEditButtonClick(&grid, 1, grid.DataRowToGridRow(0), "SteelPicNum", value, changed);
    EXPECT_EQ(value, "8201");
    EXPECT_TRUE(changed);
    EXPECT_EQ(dialog.SelectedSteelIndex(), "8201");
    std::string shown;
    grid.DataProvider()->GetText(0, "SteelPicNum", shown);
    EXPECT_EQ(shown, "8201");
    // The "Index" column counts from 1, so data row 0 reads "1".
    grid.DataProvider()->GetText(0, "Index", shown);
    EXPECT_EQ(shown, "1");
    // An edit goes straight into the working row; the list itself still waits for "确定".
    grid.DataProvider()->SetEditText(0, "SteelInfo", "A8@200");
    EXPECT_EQ(working->EntryAt(0)->GetSteelInfo(), "A8@200");

    dialog.btnOk->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // On "确定" the old soOther rows leave the list and the working rows are appended: the order
    // "纵筋", "其它箍筋", "箍筋" becomes "纵筋", "箍筋", "其它箍筋[1]".
    EXPECT_EQ(Codes(FList), (std::vector<std::string>{"纵筋", "箍筋", "其它箍筋[1]"}));
    const TCaBaseSteel* taken = FList.FindSteelByCode("其它箍筋[1]");
    ASSERT_NE(taken, nullptr);
    EXPECT_EQ(taken->GetSteelPicNum(), "8201");
    EXPECT_EQ(taken->GetSteelFormula(), "4*B");
}

TEST_F(HoopSteelSetting, CancelLeavesTheListAndAnEmptyListDisablesDeleteAndCopy)
{
    AddRow("其它箍筋", soOther, "8101");
    TFrmHoopSteelSetting dialog(nullptr, &FStore);
    dialog.SetSteelList(&FList);
    dialog.Frame->btnNew->click();
    // The row added above lived only in the dialog's working list, so the list given to
    // SetSteelList still has its single row.
    dialog.btnCancel->click();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(Codes(FList), std::vector<std::string>{"其它箍筋"});

    // This dialog never gets a steel list; it starts with no rows, and "btnNew" still works on it.
    TFrmHoopSteelSetting fresh(nullptr, &FStore);
    EXPECT_FALSE(fresh.Frame->btnDelete->isEnabled());
    EXPECT_FALSE(fresh.Frame->btnCopy->isEnabled());
    EXPECT_FALSE(fresh.Frame->thgHoopSteelSetting->isEnabled());
    fresh.Frame->btnNew->click();
    EXPECT_TRUE(fresh.Frame->btnCopy->isEnabled());
    EXPECT_EQ(fresh.SelectedSteelIndex(), "8002");
}

TEST_F(HoopSteelSetting, AFigureCellShowsItsRowsVariablesWhichTakeEditsAndAnyOtherCellHidesThem)
{
    TFrmHoopSteelSetting dialog(nullptr, &FStore);
    TFrmHoopSteelSettingFrame& frame = *dialog.Frame;
    TFrmStoreSteelParamEdit* variables = frame.StoreSteelParamEditForm;
    ASSERT_NE(variables, nullptr) << "made with the dialog";
    EXPECT_EQ(variables->windowTitle().toStdString(), "钢筋变量");
    EXPECT_FALSE(variables->isModal());
    dialog.show();
    frame.btnNew->click();
    // This reference is good only until the row is deleted at the end of the test; don't use it
    // after that.
    TCaBaseSteel& row = *frame.Logic().Row(0);
    row.GetSteelParamList().SetParam("L", "3000"); // written on no note

    TThunderGrid& grid = *frame.thgHoopSteelSetting;
    // Mouse events of a scrolling widget arrive at its viewport, so the click is sent there, at
    // the middle of the cell.
    const auto click = [](TThunderGrid& Grid, int Col, int DataRow) {
        QTest::mouseClick(Grid.viewport(), Qt::LeftButton, {}, Grid.CellRect(Col, Grid.DataRowToGridRow(DataRow)).center());
    };
    // Column 3 holds the figure; the click on column 2 further down is the contrasting case.
    click(grid, 3, 0);
    ASSERT_TRUE(variables->isVisible());
    EXPECT_EQ(variables->Logic().FigureCode(), "8002");
    // The same provider is read again after the figure changes and after the row is deleted, so
    // its row count has to follow both.
    TThunderDataProvider& provider = variables->Logic().Provider();
    std::vector<std::string> names;
    for (int i = 0; i < provider.GetRowCount(); ++i) {
        std::string name;
        provider.GetText(i, "Name", name);
        names.push_back(name);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"B", "H"})) << "the texts written on the figure only";

    // The value column takes a typed value; the name column takes none.
    TThunderGrid& values = *variables->thgParam;
    // Starts as true, so a false afterwards can only have come from the handler.
    bool canEdit = true;
    values.OnGetCellCanEdit(&values, 0, 1, "Name", canEdit);
    EXPECT_FALSE(canEdit);
    // Column 1 is the value and data row 1 is "H", the second name collected above.
    click(values, 1, 1);
    EXPECT_EQ(variables->SelectedRow(), 1);
    values.ShowEditor();
    ASSERT_TRUE(values.GetInplaceEditor() && values.GetInplaceEditor()->isVisible());
    // The editor opens with the present expression, so it is selected first for the typed "450" to
    // replace it; Return then commits the value to the steel row itself.
    values.GetInplaceEditor()->selectAll();
    QTest::keyClicks(values.GetInplaceEditor(), "450");
    QTest::keyClick(values.GetInplaceEditor(), Qt::Key_Return);
    EXPECT_EQ(row.GetSteelParamList().GetParamExpr("H"), "450");

    click(grid, 2, 0);
    EXPECT_FALSE(variables->isVisible()) << "a cell of another column";

    // A figure number that names no figure shows an empty grid.
    frame.Logic().Row(0)->SetSteelPicNum("9999");
    // The number was changed behind the window's back, so a new click is needed to load it. The
    // row still has its parameters, but without notes in the store none of them counts as a
    // variable.
    click(grid, 3, 0);
    EXPECT_TRUE(variables->isVisible());
    EXPECT_EQ(provider.GetRowCount(), 0);

    // The row shown is let go before "删除" frees it.
    frame.AskDelete = [](const QString&) { return true; };
    frame.btnDelete->click();
    EXPECT_FALSE(variables->isVisible());
    EXPECT_EQ(provider.GetRowCount(), 0);
    // An empty code shows that the window no longer refers to the deleted row, beyond merely being
    // hidden.
    EXPECT_EQ(variables->Logic().FigureCode(), "");
}

TEST_F(HoopSteelSetting, AVariableIsAParameterNamedAsANoteOfTheFigureInAnyCase)
{
    AddRow("箍筋", soSystem, "8002");
    TCaSteelParamList& params = FList.Items(0)->GetSteelParamList();
    // Lower case on purpose: it has to match the note "B", and FindParamByCode("B") below has to
    // find it.
    params.SetParam("b", "300");
    params.SetParam("说明", "1"); // a plain label of the figure, still a text on it
    params.SetParam("L", "2");
    kvld::TStoreSteelParamEdit logic(&FStore);
    logic.ShowFor(FList.Items(0));
    // The two are "b" and "说明"; "L" matches no note. A new row gets no parameter for a plain
    // label, but one that already exists under that name is shown.
    EXPECT_EQ(logic.RowCount(), 2);
    EXPECT_TRUE(kvld::IsFigureVariable(FStore, "8002", params.FindParamByCode("B")));
    EXPECT_FALSE(kvld::IsFigureVariable(FStore, "8002", params.FindParamByCode("L")));
    // The steel row is passed in place of a parameter, so the check must look at the kind of
    // object before its name.
    EXPECT_FALSE(kvld::IsFigureVariable(FStore, "8002", FList.Items(0))) << "not a parameter";
    EXPECT_FALSE(kvld::IsFigureVariable(FStore, "8101", params.FindParamByCode("B"))) << "no such figure";
}
