// The edge table of the roof command: its checks, the ratios it rewrites, the
// kept choice, the callbacks, and its widgets.
#include "Forms/SlopedSlabs/fmEditSlopeBoardInfo.h"
#include "Forms/SlopedSlabs/kvldEditSlopeBoardInfo.h"

#include "Forms/MessageRecorder.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using kvld::TEditSlopeBoardInfo;

// Two edge rows with valid values.
void Fill(ICaEditSlopeBoardInfo& Table)
{
    // Row 0 holds the headings, so three rows give two edges. Column 1 is the slope, column 2 the
    // overhang width and column 3 the edge elevation.
    Table.SetRowCount(3);
    for (int row = 1; row < 3; ++row) {
        Table.SetCell(1, row, "1");
        Table.SetCell(2, row, "0");
        Table.SetCell(3, row, "3");
    }
}

// Each case starts from a valid table and spoils at most one value, so the message and the focus
// can come from that value alone.
TEST(EditSlopeBoardInfo, OKChecksEveryCellAndNamesTheOneRefused)
{
    kvld::test::TMessageRecorder messages;
    struct Case {
        int Mode;
        int Column;
        const char* Text;
        const char* Flat;
        const char* Refusal; // nullptr: accepted
    };
    // One text serves both slope modes, naming the factor range and the angle range together. The
    // ranges exclude 0 and include their upper ends.
    const char* slope = "坡度系数请输入(0, 12]的实数(支持X:Y、X/Y的输入格式),角度请输入(0, 85.236]！";
    const Case cases[] = {
        {0, 1, "12", "", nullptr},
        {0, 1, "1:2", "", nullptr},
        {0, 1, "", "", slope},
        {0, 1, "0", "", slope},
        {0, 1, "12.5", "", slope},
        {1, 1, "85.236", "", nullptr},
        {1, 1, "85.3", "", slope},
        {1, 1, "1:2", "", slope},
        {0, 2, "-10000", "", nullptr},
        {0, 2, "10001", "", "挑出宽度请输入[-10000,10000]的有效值！"},
        {0, 3, "", "", nullptr},
        {0, 3, "-250.5", "", "边线标高请输入[-250,500]的有效值！"},
        {0, 3, "3", "-1000", nullptr},
        {0, 3, "3", "1000.1", "平屋顶标高请输入[-1000,1000]的有效值！"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.Column) + ":" + c.Text + " flat " + c.Flat);
        TEditSlopeBoardInfo table;
        int confirmed = 0;
        // The first callback reports an accepted OK. The second, for cancel, and the third, for
        // changes, stay empty here.
        table.SetCallbacks([&] { ++confirmed; }, {}, {});
        Fill(table);
        table.SetMode(c.Mode);
        if (c.Mode == 1)
            table.SetCell(1, 1, "45");
        // The tested value goes into row 2, behind a valid row 1, so a refusal there shows that
        // the check does not stop at the first edge.
        table.SetCell(c.Column, 2, c.Text);
        table.SetFlatRoofElevation(c.Flat);
        EXPECT_EQ(table.btnOkClick(), c.Refusal == nullptr);
        EXPECT_EQ(confirmed, c.Refusal == nullptr ? 1 : 0);
        EXPECT_EQ(messages.Take(), c.Refusal ? std::vector<std::string>{c.Refusal} : std::vector<std::string>{});
        if (c.Refusal) {
            // A refused cell is named by its row and column. The flat roof elevation lies outside
            // the grid, so its refusal gives row 0 and column -1, which is no cell.
            EXPECT_EQ(table.GetFocusRow(), std::string(c.Flat).empty() ? 2 : 0);
            EXPECT_EQ(table.GetFocusColumn(), std::string(c.Flat).empty() ? c.Column : -1);
        }
    }
}

TEST(EditSlopeBoardInfo, ARatioBecomesItsQuotientAndTheModeIsKept)
{
    TEditSlopeBoardInfo table;
    Fill(table);
    // OK replaces a ratio by its quotient, 1/4 becoming 0.25, so whoever reads the table after OK
    // gets a plain number.
    table.SetCell(1, 1, "1/4");
    EXPECT_TRUE(table.btnOkClick());
    EXPECT_EQ(table.GetCell(1, 1), "0.25");
    EXPECT_EQ(table.GetCell(1, 0), "坡度系数");
    // The heading in row 0 of the slope column follows the mode, and the mode is also kept as the
    // user's choice.
    table.SetMode(ICaEditSlopeBoardInfo::modeAngle);
    EXPECT_EQ(table.GetCell(1, 0), "角度");
    EXPECT_EQ(table.GetKeptMode(), ICaEditSlopeBoardInfo::modeAngle);
}

TEST(EditSlopeBoardInfo, SwitchingTheComboConvertsTheSlopesAfterCheckingThem)
{
    kvld::test::TMessageRecorder messages;
    TEditSlopeBoardInfo table;
    Fill(table);
    table.SetCell(1, 1, "12");
    table.SetCell(1, 2, "1:2");
    // The angle is the arc tangent of the factor in degrees: 12 gives 85.236, and 1:2 is first
    // taken as 0.5 and then gives 26.565.
    EXPECT_TRUE(table.SwitchMode(ICaEditSlopeBoardInfo::modeAngle));
    EXPECT_EQ(table.GetCell(1, 1), "85.236");
    EXPECT_EQ(table.GetCell(1, 2), "26.565");
    EXPECT_EQ(table.GetCell(1, 0), "角度");
    EXPECT_TRUE(table.SwitchMode(ICaEditSlopeBoardInfo::modeCoefficient));
    // The tangent of the rounded 85.236 is only about 11.9991, yet the cell has to read "12"
    // again. Switching there and back must not wear the value down.
    EXPECT_EQ(table.GetCell(1, 1), "12");
    EXPECT_EQ(table.GetCell(1, 2), "0.5");
    // A refused cell keeps the mode and the texts.
    table.SetCell(1, 2, "");
    EXPECT_FALSE(table.SwitchMode(ICaEditSlopeBoardInfo::modeAngle));
    EXPECT_EQ(table.GetMode(), ICaEditSlopeBoardInfo::modeCoefficient);
    EXPECT_EQ(table.GetFocusRow(), 2);
    // Row 1 is valid by itself but stays unconverted, because one refused cell stops the whole
    // switch. Otherwise the column would mix factors and angles.
    EXPECT_EQ(table.GetCell(1, 1), "12");
    EXPECT_EQ(messages.Take().size(), 1u);
}

// The texts that Cancel returns to are taken when the table is first shown and again at each
// accepted OK.
TEST(EditSlopeBoardInfo, CancelBringsBackTheTextsOfTheLastOkOrOfTheFirstShow)
{
    TEditSlopeBoardInfo table;
    Fill(table);
    table.ShowAt(0, 0);
    table.EditCell(2, 1, "300");
    // The switch turns the slope "1" into an angle, so Cancel has to bring back the mode together
    // with the texts. Either one alone would give a wrong slope.
    table.SwitchMode(ICaEditSlopeBoardInfo::modeAngle);
    table.btnCancelClick();
    EXPECT_EQ(table.GetCell(2, 1), "0");
    EXPECT_EQ(table.GetCell(1, 1), "1");
    EXPECT_EQ(table.GetMode(), ICaEditSlopeBoardInfo::modeCoefficient);
    table.ShowAt(0, 0);
    table.EditCell(2, 1, "300");
    EXPECT_TRUE(table.btnOkClick());
    // This edit comes after the accepted OK that kept "300", so Cancel goes back to "300" and not
    // to the "0" of the first show.
    table.EditCell(2, 1, "400");
    table.btnCancelClick();
    EXPECT_EQ(table.GetCell(2, 1), "300");
}

// SelectCell checks the cell being left, not the one being entered. Its return value tells whether
// the selection may move.
TEST(EditSlopeBoardInfo, LeavingACellChecksItAndARefusalBringsItsOldTextBack)
{
    kvld::test::TMessageRecorder messages;
    TEditSlopeBoardInfo table;
    Fill(table);
    EXPECT_TRUE(table.SelectCell(1, 1));
    table.EditCell(1, 1, "1:2");
    // Leaving the slope cell rewrites its ratio 1:2 as 0.5, just as OK would.
    EXPECT_TRUE(table.SelectCell(2, 1));
    EXPECT_EQ(table.GetCell(1, 1), "0.5");
    // A number with more decimals is rounded to three when its cell is left: 12.34567 becomes
    // 12.346.
    table.EditCell(2, 1, "12.34567");
    EXPECT_TRUE(table.SelectCell(3, 2));
    EXPECT_EQ(table.GetCell(2, 1), "12.346");
    table.EditCell(3, 2, "600");
    // 600 is above the limit of 500, so the move is refused: the selection stays at column 3, row
    // 2, and the text there goes back to "3".
    EXPECT_FALSE(table.SelectCell(1, 1));
    EXPECT_EQ(table.GetCell(3, 2), "3");
    EXPECT_EQ(table.GetCellColumn(), 3);
    EXPECT_EQ(table.GetCellRow(), 2);
    EXPECT_EQ(messages.Take(), std::vector<std::string>{"边线标高请输入[-250,500]的有效值！"});
    // A bad flat roof is told, and the click still goes on.
    table.SetFlatRoofElevation("2000");
    EXPECT_TRUE(table.SelectCell(1, 2));
    EXPECT_EQ(messages.Take(), std::vector<std::string>{"平屋顶标高请输入[-1000,1000]的有效值！"});
    EXPECT_EQ(table.GetCellColumn(), 1);
}

TEST(EditSlopeBoardInfo, MovingRowsAndEditingTellTheCommandCancelHides)
{
    TEditSlopeBoardInfo table;
    int changed = 0, cancelled = 0;
    // The confirm callback stays empty, as OK is not pressed here. The other two count cancels and
    // changes.
    table.SetCallbacks({}, [&] { ++cancelled; }, [&] { ++changed; });
    Fill(table);
    table.ShowAt(10, 20);
    EXPECT_TRUE(table.IsVisible());
    table.SetCurrentRow(2);
    // Selecting the row that is already current is no move. The total of two below stands for one
    // move to row 2 and one edit.
    table.SetCurrentRow(2);
    table.EditCell(2, 2, "300");
    EXPECT_EQ(changed, 2);
    EXPECT_EQ(table.GetCell(2, 2), "300");
    table.btnCancelClick();
    EXPECT_FALSE(table.IsVisible());
    EXPECT_EQ(cancelled, 1);
}

// Changes run both ways: cells set on the form show up in the grid, and texts put into grid items
// or the flat roof edit reach the logic.
TEST(EditSlopeBoardInfoForm, TheGridShowsTheCellsAndTypedCellsReachTheLogic)
{
    kvld::test::TMessageRecorder messages;
    TfrmEditSlopeBoardInfo form;
    EXPECT_EQ(form.windowTitle().toStdString(), "按坡度系数批量定义斜板");
    int confirmed = 0;
    form.SetCallbacks([&] { ++confirmed; }, {}, {});
    Fill(form);
    EXPECT_EQ(form.StrGrid1->rowCount(), 3);
    EXPECT_EQ(form.StrGrid1->item(0, 3)->text().toStdString(), "边线标高(m)");
    EXPECT_EQ(form.StrGrid1->item(2, 3)->text().toStdString(), "3");
    // 13 is above the limit of 12, but the logic takes the text as it stands. The refusal comes
    // only with OK, which moves the grid to the refused row.
    form.StrGrid1->item(1, 1)->setText("13");
    EXPECT_EQ(form.GetCell(1, 1), "13");
    form.btnOkClick();
    EXPECT_EQ(confirmed, 0);
    EXPECT_EQ(form.StrGrid1->currentRow(), 1);
    EXPECT_EQ(messages.Take().size(), 1u);
    // The refused cell also holds the combo where it was.
    form.ComboBox1->setCurrentIndex(1);
    EXPECT_EQ(form.GetMode(), ICaEditSlopeBoardInfo::modeCoefficient);
    EXPECT_EQ(form.ComboBox1->currentIndex(), 0);
    // Take empties the recorder, so this counts just the message of the refused switch and not
    // that of the refused OK before it.
    EXPECT_EQ(messages.Take().size(), 1u);
    form.StrGrid1->item(1, 1)->setText("1");
    form.ComboBox1->setCurrentIndex(1);
    EXPECT_EQ(form.GetMode(), ICaEditSlopeBoardInfo::modeAngle);
    EXPECT_EQ(form.StrGrid1->item(0, 1)->text().toStdString(), "角度");
    // The factor 1 is a slope of 45 degrees.
    EXPECT_EQ(form.StrGrid1->item(1, 1)->text().toStdString(), "45");
    form.StrGrid1->item(1, 1)->setText("30");
    form.edt1->setText("5");
    form.btnOkClick();
    EXPECT_EQ(confirmed, 1);
    EXPECT_EQ(form.GetFlatRoofElevation(), "5");
}

// Typed as the user types: a slope cell takes digits, ".", ":" and "/", the
// other cells and the flat roof a signed number; the buttons read "确  定"
// and "取  消".
TEST(EditSlopeBoardInfoForm, TheCellsTakeOnlyTheKeysOfTheirColumn)
{
    TfrmEditSlopeBoardInfo form;
    Fill(form);
    form.show();
    EXPECT_EQ(form.btnOk->text().toStdString(), "确  定");
    EXPECT_EQ(form.btnCancel->text().toStdString(), "取  消");
    // Opens a cell's editor, types the keys into it and returns the text left after filtering.
    const auto typed = [&form](int Row, int Column, const char* Keys) {
        form.StrGrid1->setCurrentCell(Row, Column);
        form.StrGrid1->editItem(form.StrGrid1->item(Row, Column));
        // The editor opened last.
        const QList<QLineEdit*> editors = form.StrGrid1->findChildren<QLineEdit*>();
        // Qt deletes closed editors later, through the event loop, so an earlier one can still be
        // among the grid's children.
        QLineEdit* editor = editors.isEmpty() ? nullptr : editors.last();
        EXPECT_NE(editor, nullptr);
        // The ASSERT macros work only in functions returning void, so the lambda reports the
        // failure above and leaves here before using a null pointer.
        if (!editor)
            return std::string();
        // Selecting all makes the first key replace the cell's text, so the result holds only
        // typed characters.
        editor->selectAll();
        QTest::keyClicks(editor, QString::fromUtf8(Keys));
        // The text is read before Return, which commits and closes the editor.
        const std::string text = editor->text().toStdString();
        QTest::keyClick(editor, Qt::Key_Return);
        return text;
    };
    EXPECT_EQ(typed(1, 1, "1:2a-"), "1:2");
    // The minus sign and the point pass in a number column, while "x" and "/" are dropped. In the
    // slope column above it was the minus sign that was dropped.
    EXPECT_EQ(typed(1, 2, "-1.5x/"), "-1.5");
    QTest::keyClicks(form.edt1, "-2a");
    EXPECT_EQ(form.edt1->text().toStdString(), "-2");
}

} // namespace
