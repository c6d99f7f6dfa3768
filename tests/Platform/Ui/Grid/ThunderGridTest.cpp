#include "Platform/Ui/Grid/ThunderGrid.h"

#include "DataGridFixture.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Ui/Grid/ThunderGridInplaceEdit.h"

#include <QImage>
#include <QTest>
#include <gtest/gtest.h>

#include <string>
#include <vector>


TEST_F(DataGrid, FixedColumnCountIsCheckedWithTheGridName)
{
    struct TCase {
        int Value;
        const char* Message;
    } const cases[] = {{-1, "控件grdList属性出错,FidxedCols小于0"}, {4, "控件grdList属性出错,FidxedCols大于ColCount"}};
    for (const TCase& c : cases) {
        try {
            FGrid.SetFixedColsValue(c.Value);
            ADD_FAILURE() << c.Value << " was accepted";
        } catch (const EInvalidGridOperation& error) {
            EXPECT_STREQ(error.what(), c.Message);
        }
    }
    FGrid.SetFixedColsValue(3);
    EXPECT_EQ(FGrid.FixedCols(), 3);
}

TEST_F(DataGrid, RowsComeFromTheProviderPlusTheTitleRows)
{
    EXPECT_EQ(FGrid.RowCount(), 4);
    EXPECT_EQ(FGrid.GridRowToDataRow(1), 0);
    FGrid.SetTitleRows(2);
    EXPECT_EQ(FGrid.RowCount(), 5);
    FProvider.FRows.clear();
    EXPECT_EQ(FGrid.RowCount(), 4);
    FGrid.SetDataProvider(nullptr);
    FGrid.SetTitleRows(1);
    EXPECT_EQ(FGrid.RowCount(), 3);
    // FixedRows must stay below the row count the provider gives.
    FGrid.SetDataProvider(&FProvider);
    FProvider.FRows.resize(4);
    EXPECT_EQ(FGrid.RowCount(), 5);
    try {
        FGrid.SetFixedRows(5);
        FAIL() << "no error";
    } catch (const EInvalidGridOperation& error) {
        EXPECT_STREQ(error.what(), "Fixed row count must be less than row count");
    }
}

TEST_F(DataGrid, ColumnsDriveTheGridColumns)
{
    EXPECT_EQ(FGrid.ColCount(), 3);
    EXPECT_EQ(FGrid.ColWidths(1), 100);
    TThunderColumn* name = FGrid.Columns().GetColumn(1);
    name->SetVisible(false);
    EXPECT_EQ(name->Width(), -1);
    EXPECT_EQ(FGrid.ColWidths(1), -1);
    EXPECT_FALSE(FGrid.TabStops(1));
    name->SetVisible(true);
    EXPECT_EQ(FGrid.ColWidths(1), 100);
    // A user resize goes back into the column.
    FGrid.SetColWidthsValue(2, 75);
    EXPECT_EQ(FGrid.Columns().GetColumn(2)->Width(), 75);
    EXPECT_EQ(FGrid.Columns().GetColumn(5), nullptr);

    FGrid.SetCellMargin(0);
    FGrid.SetSpace(0);
    EXPECT_EQ(FGrid.CellMargin(), 2u);
    EXPECT_EQ(FGrid.Space(), 2u);
    EXPECT_EQ(FGrid.Version(), "1.0.1");
}

TEST_F(DataGrid, OldLayoutsReadTheInputMethodFromUserIme)
{
    TThunderColumn* name = FGrid.Columns().GetColumn(1);
    name->SetUserIme(true);
    name->SetImeMode(thimClose);
    FGrid.SetVersion("1.0.0");
    EXPECT_EQ(name->ImeMode(), thimOpen);
    FGrid.SetVersion("1.0.1");
    EXPECT_EQ(name->ImeMode(), thimClose);
}

TEST_F(DataGrid, RetypingTheStoredValueRaisesNoEvent)
{
    FGrid.SetEditText(1, 1, "梁");
    EXPECT_TRUE(FEvents.empty());
    EXPECT_EQ(FProvider.FWrites, 0);
    int changes = 0;
    FGrid.OnChange = [&changes](TThunderGrid*) { ++changes; };
    FGrid.SetEditText(1, 1, "主梁");
    EXPECT_EQ(FEvents, (std::vector<std::string>{"before", "set", "after"}));
    EXPECT_EQ(FProvider.FRows[0]["Name"], "主梁");
    EXPECT_EQ(changes, 1);
}

TEST_F(DataGrid, AVetoLeavesTheProviderUntouched)
{
    FAllow = false;
    FGrid.SetEditText(1, 1, "主梁");
    EXPECT_EQ(FEvents, (std::vector<std::string>{"before"}));
    EXPECT_EQ(FProvider.FRows[0]["Name"], "梁");
    EXPECT_EQ(FProvider.FWrites, 0);
}

TEST_F(DataGrid, ARefusedValueRevertsTheEditor)
{
    TThunderGridInplaceEdit* editor = OpenEditor();
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(editor->isVisibleTo(&FGrid));
    EXPECT_EQ(editor->EditorText(), "梁");
    FProvider.FRefuse = true;
    editor->SetEditorText("主梁");
    FGrid.CommitEditorText();
    EXPECT_EQ(editor->EditorText(), "梁");
    EXPECT_EQ(FEvents, (std::vector<std::string>{"before", "set"}));
    EXPECT_EQ(FProvider.FRows[0]["Name"], "梁");
}

TEST_F(DataGrid, EscapeRestoresTheStoredValueAndLeavesEditorMode)
{
    FGrid.show();
    FGrid.SetOptions(FGrid.Options() + TGridOptions{goEditing});
    FGrid.activateWindow();
    FGrid.setFocus();
    FGrid.ShowEditor();
    TThunderGridInplaceEdit* editor = FGrid.GetInplaceEditor();
    ASSERT_TRUE(editor->isVisible());
    editor->SetEditorText("主梁");
    QTest::keyClick(editor, Qt::Key_Escape);
    EXPECT_FALSE(FGrid.EditorMode());
    EXPECT_FALSE(editor->isVisible());
    EXPECT_TRUE(FEvents.empty());
    EXPECT_EQ(FProvider.FRows[0]["Name"], "梁");
}

TEST_F(DataGrid, CheckBoxClickTogglesWithoutMovingTheCurrentCell)
{
    FGrid.show();
    const QPoint box = FGrid.CellRect(2, 2).center();
    QTest::mouseClick(FGrid.viewport(), Qt::LeftButton, {}, box);
    EXPECT_EQ(FProvider.FRows[1]["Done"], "否");
    EXPECT_EQ(FGrid.Col(), 1);
    EXPECT_EQ(FGrid.Row(), 1);
    QTest::mouseClick(FGrid.viewport(), Qt::LeftButton, {}, box);
    EXPECT_EQ(FProvider.FRows[1]["Done"], "是");
    // Anything but "是" counts as unchecked.
    QTest::mouseClick(FGrid.viewport(), Qt::LeftButton, {}, FGrid.CellRect(2, 3).center());
    EXPECT_EQ(FProvider.FRows[2]["Done"], "是");
    EXPECT_EQ(FEvents.size(), 9u);
    EXPECT_EQ(FGrid.Col(), 1);
    EXPECT_EQ(FGrid.Row(), 1);
}

TEST_F(DataGrid, CheckBoxEditorTakesOnlyItsLetters)
{
    FGrid.SetCol(2);
    TThunderGridInplaceEdit* editor = OpenEditor();
    ASSERT_TRUE(editor->isVisibleTo(&FGrid));
    EXPECT_EQ(editor->EditStyle(), TThunderGridInplaceEdit::esCheckBox);
    struct TCase {
        char Key;
        const char* Text;
    } const cases[] = {{' ', "是"}, {' ', "否"}, {'y', "是"}, {'N', "否"}, {'T', "是"}, {'x', "是"}, {'f', "否"}};
    for (const TCase& c : cases) {
        QTest::keyClick(editor, c.Key);
        EXPECT_EQ(editor->EditorText(), c.Text) << c.Key;
    }
}

TEST_F(DataGrid, CurrentCellPaintsNavyWithWhiteText)
{
    FGrid.show();
    QImage image(FGrid.viewport()->size(), QImage::Format_ARGB32);
    image.fill(Qt::red);
    FGrid.viewport()->render(&image);
    const QRect current = FGrid.CellRect(1, 1);
    EXPECT_EQ(image.pixelColor(current.right() - 3, current.center().y()), QColor(0, 0, 128));
    bool whiteText = false;
    for (int x = current.left(); x < current.left() + 30 && !whiteText; ++x)
        for (int y = current.top(); y <= current.bottom() && !whiteText; ++y)
            whiteText = image.pixelColor(x, y) == QColor(Qt::white);
    EXPECT_TRUE(whiteText);
    // Another data cell keeps the column colour, the title row its title colour.
    const QRect other = FGrid.CellRect(1, 2);
    EXPECT_EQ(image.pixelColor(other.right() - 3, other.center().y()), FGrid.Columns().GetColumn(1)->Color());
    const QRect title = FGrid.CellRect(1, 0);
    EXPECT_EQ(image.pixelColor(title.right() - 3, title.bottom() - 2).rgb(), FGrid.FixedColor().rgb());
    // A selected provider row is navy too.
    FProvider.FSelected = {false, true};
    FGrid.viewport()->render(&image);
    EXPECT_EQ(image.pixelColor(other.right() - 3, other.center().y()), QColor(0, 0, 128));
}

TEST_F(DataGrid, DropDownListTakesItsItemsFromTheHook)
{
    FGrid.Columns().GetColumn(1)->SetButtonStyle(tgbsDropDown);
    TThunderGridInplaceEdit* editor = OpenEditor();
    ASSERT_EQ(editor->EditStyle(), TThunderGridInplaceEdit::esDropDownList);
    editor->DropDown();
    ASSERT_TRUE(editor->PopupVisible());
    EXPECT_EQ(editor->ListPopup()->count(), 0);
    EXPECT_EQ(editor->ListPopup()->height(), 4);
    editor->CloseUp(false);

    FGrid.OnPickListGetOption = [](TThunderGrid*, int, int, const std::string&, QStringList& Items, unsigned& Rows) {
        Items << "梁" << "主梁" << "次梁";
        Rows = 2;
    };
    editor->DropDown();
    EXPECT_EQ(editor->ListPopup()->height(), 2 * 11 + 4);
    EXPECT_EQ(editor->ListPopup()->currentRow(), 0);
    editor->ListPopup()->setCurrentRow(2);
    editor->CloseUp(true);
    EXPECT_FALSE(editor->PopupVisible());
    EXPECT_EQ(editor->EditorText(), "次梁");
    // The text reaches the cell only when the editor commits it.
    EXPECT_EQ(FProvider.FRows[0]["Name"], "梁");
    FGrid.CommitEditorText();
    EXPECT_EQ(FProvider.FRows[0]["Name"], "次梁");
}

TEST_F(DataGrid, CalendarOnATextThatIsNoDateOpensOnToday)
{
    FGrid.Columns().GetColumn(1)->SetButtonStyle(tgbsDateTime);
    TThunderGridInplaceEdit* editor = OpenEditor();
    ASSERT_EQ(editor->EditStyle(), TThunderGridInplaceEdit::esDropDownCalendar);
    editor->DropDown();
    EXPECT_EQ(editor->CalendarPopup()->selectedDate(), QDate::currentDate());
    editor->CalendarPopup()->setSelectedDate(QDate(2024, 3, 5));
    editor->CloseUp(true);
    EXPECT_EQ(editor->EditorText(), "2024-03-05");
    editor->DropDown();
    EXPECT_EQ(editor->CalendarPopup()->selectedDate(), QDate(2024, 3, 5));
    editor->CloseUp(false);
}

TEST_F(DataGrid, ReadOnlyColumnOpensAReadOnlyEditor)
{
    FGrid.Columns().GetColumn(1)->SetReadOnly(true);
    TThunderGridInplaceEdit* editor = OpenEditor();
    ASSERT_TRUE(editor->isVisibleTo(&FGrid));
    EXPECT_TRUE(editor->isReadOnly());
    // Title rows and fixed cells open no editor unless the form's handler allows it.
    EXPECT_FALSE(FGrid.CanEditCell(1, 0));
    EXPECT_FALSE(FGrid.CanEditCell(0, 1));
    FGrid.OnGetCellCanEdit = [](TThunderGrid*, int, int ARow, const std::string&, bool& CanEdit) {
        if (ARow == 0)
            CanEdit = true;
    };
    EXPECT_TRUE(FGrid.CanEditCell(1, 0));
}

TEST_F(DataGrid, EllipsisButtonHandsTheEditorTextToTheForm)
{
    FGrid.Columns().GetColumn(1)->SetButtonStyle(tgbsEllipsis);
    int changes = 0;
    FGrid.OnChange = [&changes](TThunderGrid*) { ++changes; };
    std::string seen;
    FGrid.OnEditButtonClick = [&seen](TThunderGrid*, int, int, const std::string&, std::string& Value,
                                      bool& SetDataChanged) {
        seen = Value;
        Value = "圈梁";
        SetDataChanged = true;
    };
    TThunderGridInplaceEdit* editor = OpenEditor();
    ASSERT_EQ(editor->EditStyle(), TThunderGridInplaceEdit::esEllipsis);
    QTest::keyClick(editor, Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(seen, "梁");
    EXPECT_EQ(editor->EditorText(), "圈梁");
    EXPECT_EQ(changes, 1);
}

TEST_F(DataGrid, TreeCellsDrawTheirExpandBoxInTheIndent)
{
    FGrid.SetGridViewState(gvTreeGrid);
    FGrid.SetDrawExpandCellCol(1);
    FGrid.SetIndentLineColor(QColor(255, 0, 0));
    int expanded = -1;
    FGrid.OnGetGridRowExpanded = [&expanded](TThunderGrid*, int ARow, int& AExpanded) {
        AExpanded = ARow == 2 ? expanded : 0;
    };
    FGrid.SetRow(3);
    FGrid.show();
    QImage image(FGrid.viewport()->size(), QImage::Format_ARGB32);
    auto render = [&] {
        image.fill(Qt::black);
        FGrid.viewport()->render(&image);
    };
    const QRect cell = FGrid.CellRect(1, 2);
    QRect box;
    ASSERT_TRUE(FGrid.GetExpandBoxRect(1, 2, cell, box));
    EXPECT_EQ(box, QRect(cell.left() + 3, cell.top() + 2, 8, 8));
    const QPoint plusTop(box.left() + 4, box.top() + 2);
    render();
    EXPECT_EQ(image.pixelColor(box.topLeft()), QColor(255, 0, 0));
    EXPECT_EQ(image.pixelColor(plusTop), QColor(255, 0, 0));
    expanded = 1;
    render();
    EXPECT_EQ(image.pixelColor(box.topLeft()), QColor(255, 0, 0));
    EXPECT_NE(image.pixelColor(plusTop), QColor(255, 0, 0));
    // A row without children has the indent but no box.
    const QRect leaf = FGrid.CellRect(1, 3);
    EXPECT_NE(image.pixelColor(leaf.left() + 3, leaf.top() + 2), QColor(255, 0, 0));
}

TEST_F(DataGrid, TypingStartsTheEditorAndEnterCommits)
{
    FGrid.show();
    FGrid.SetOptions(FGrid.Options() + TGridOptions{goEditing});
    FGrid.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&FGrid));
    FGrid.setFocus();
    QTest::keyClick(&FGrid, 'X');
    QCoreApplication::processEvents();
    TThunderGridInplaceEdit* editor = FGrid.GetInplaceEditor();
    ASSERT_TRUE(editor->isVisible());
    EXPECT_TRUE(FGrid.EditorMode());
    EXPECT_EQ(editor->EditorText(), "X");
    QTest::keyClicks(editor, "L2");
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_FALSE(FGrid.EditorMode());
    EXPECT_EQ(FProvider.FRows[0]["Name"], "XL2");
    EXPECT_EQ(FEvents, (std::vector<std::string>{"before", "set", "after"}));
}

TEST_F(DataGrid, RowHeightsFollowRowsTheProviderAddsLater)
{
    FGrid.SetRowHeights(0, 30);
    EXPECT_EQ(FGrid.RowHeights(0), 30);
    // Data rows always start from the default height.
    FGrid.SetRowHeights(2, 40);
    EXPECT_EQ(FGrid.RowHeights(2), FGrid.DefaultRowHeight());
    FProvider.FRows.resize(10);
    FGrid.DataChanged();
    // Rows the provider added after the heights were first stored take a height too.
    FGrid.SetRowHeights(9, 50);
    std::vector<int> heights;
    ASSERT_TRUE(FGrid.GetStoredRowHeights(heights));
    EXPECT_EQ(heights.size(), 11u);
    EXPECT_EQ(heights[0], 30);
    FGrid.OnGetRowHeights = [](TThunderGrid*, int ARow, int& Height) {
        if (ARow == 9)
            Height = 44;
    };
    EXPECT_EQ(FGrid.RowHeights(9), 44);
}

TEST_F(DataGrid, EditorTakesOnlyWhatTheColumnMaskAllows)
{
    kvld::TRecordingNotifier notifier;
    kvld::INotifier* previous = kvld::SetNotifier(&notifier);
    FGrid.Columns().GetColumn(1)->SetEditMask("0000-00;0;_");
    FProvider.FRows[0]["Name"] = "202403";
    TThunderGridInplaceEdit* editor = OpenEditor();
    EXPECT_EQ(editor->displayText().toStdString(), "2024-03");
    EXPECT_EQ(editor->EditorText(), "202403");
    editor->clear();
    editor->setFocus();
    QTest::keyClicks(editor, "19x9a905");
    EXPECT_EQ(editor->displayText().toStdString(), "1999-05");
    FGrid.CommitEditorText();
    EXPECT_EQ(FProvider.FRows[0]["Name"], "199905");
    EXPECT_TRUE(notifier.FMessages.empty());

    // A half-typed value is refused with a message and the cell keeps its value.
    editor->clear();
    QTest::keyClicks(editor, "20");
    FGrid.HideEditor();
    EXPECT_EQ(FProvider.FRows[0]["Name"], "199905");
    ASSERT_EQ(notifier.FMessages.size(), 1u);
    EXPECT_EQ(notifier.FMessages[0].FText, "输入的内容不完整，不符合该格的输入格式，已恢复原值。");

    // Passing through a cell whose stored value does not fill the mask changes nothing.
    FProvider.FRows[1]["Name"] = "";
    FGrid.SetRow(2);
    OpenEditor();
    FGrid.HideEditor();
    EXPECT_EQ(notifier.FMessages.size(), 1u);
    EXPECT_EQ(FProvider.FWrites, 1);
    kvld::SetNotifier(previous);
}

// The editor kept open on a cell whose row the provider binds to another
// object, or whose text changes under it, shows the cell's text again; a
// pick of what the previous object had then still stores. A refresh that
// leaves the cell's text alone keeps what is being typed.
TEST_F(DataGrid, AKeptEditorReloadsWhenTheCellIsReboundOrChangedUnderIt)
{
    FGrid.Columns().GetColumn(1)->SetButtonStyle(tgbsDropDown);
    FGrid.OnPickListGetOption = [](TThunderGrid*, int, int, const std::string&, QStringList& Items, unsigned& Rows) {
        Items << "梁" << "柱" << "板";
        Rows = 3;
    };
    TThunderGridInplaceEdit* editor = OpenEditor();
    ASSERT_NE(editor, nullptr);
    editor->SetEditorText("柱");
    FGrid.CommitEditorText();
    ASSERT_EQ(FProvider.FRows[0]["Name"], "柱");

    for (const bool rebound : {true, false}) {
        SCOPED_TRACE(rebound ? "rebound" : "changed");
        FProvider.FRows[0]["Name"] = "梁";
        editor->DropDown();
        if (rebound)
            FGrid.DataChanged();
        else
            FGrid.RefreshView();
        EXPECT_FALSE(editor->PopupVisible());
        EXPECT_EQ(editor->EditorText(), "梁");
        // "柱", picked from the list.
        editor->DropDown();
        editor->ListPopup()->setCurrentRow(1);
        editor->CloseUp(true);
        FGrid.CommitEditorText();
        EXPECT_EQ(FProvider.FRows[0]["Name"], "柱");
    }
    editor->SetEditorText("板");
    FGrid.RefreshView();
    EXPECT_EQ(editor->EditorText(), "板");
    FGrid.CommitEditorText();
    EXPECT_EQ(FProvider.FRows[0]["Name"], "板");
}
