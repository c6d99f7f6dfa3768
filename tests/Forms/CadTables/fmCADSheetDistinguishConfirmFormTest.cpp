/*
 * Checks the confirm grid for a recognised CAD table, from drawing to dialog. A small table is
 * drawn as DXF, opened on the main window's sheet and read into FSheetData; the dialog then builds
 * its rows from that data when a test calls Open. Tests act on the dialog's provider, logic and
 * grid and read the messages gathered by FNotifier. Rows are numbered in three ways: provider row
 * 0 holds the captions, RowAt(1) is the first drawn row, and grid row 0 is the title, so RowAt(2)
 * is provider row 2 and grid row 3.
 */
#include "Forms/CadTables/fmCADSheetDistinguishConfirmForm.h"

#include "BusiModel/CadRecognition/RecognitionDrawing.h"
#include "BusiModel/CadTables/unCaCADSheetDistinguishBase.h"
#include "BusiModel/CadTables/unCaChsWordSeg.h"
#include "BusiModel/Foundation/unCaBaseItemList.h"
#include "BusiModel/Params/unCaColorList.h"
#include "BusiModel/Rules/unCaRule.h"
#include "Forms/CadTables/fmReplaceAll.h"
#include "Forms/MainWindow/MainWindowCadSheet.h"
#include "Platform/Graphics/kvldQtColor.h"
#include "Platform/Ui/Grid/ThunderGrid.h"

#include <QTimer>

namespace {

using kvld::cad::test::TRecognitionDrawing;

// A pillar table of three columns drawn on the main window's CAD sheet,
// read by the table reader and shown in the confirm grid over the main window.
struct CadTableConfirmGrid : kvld::test::TMainWindowCadSheet {
    CadTableConfirmGrid()
    {
        FSeg.LoadWords({"柱号", "标高", "截面", "箍筋", "纵筋", "全部"});
        TRecognitionDrawing d;
        for (int r = 0; r <= 4; ++r)
            d.Line("TABLE", 0, r * 200.0, 3000, r * 200.0);
        for (int c = 0; c <= 3; ++c)
            d.Line("TABLE", c * 1000.0, 0, c * 1000.0, 800);
        const char* texts[4][3] = {{"柱号", "标高", "截面"}, {"KZ1", "0~3", "400x600"}, {"KZ1", "3~6", "400x500"},
                                   {"KZ2", "0~3", "C8@100"}};
        // Y grows upwards, so the first text row goes into the top band: r = 0 gives y = 630,
        // between the lines at 600 and 800, and r = 3 gives y = 30.
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 3; ++c)
                d.Text("TABLE", c * 1000.0 + 100, 800 - (r + 1) * 200.0 + 30, kvld::Utf8ToGbk(texts[r][c]), 50);
        OpenCadSheet(d.Dxf());
        TCaCADSheetDistinguishBase reader(&FCommand);
        reader.SetCadImage(dynamic_cast<TCaCadImage*>(Board().GetProxy().GetImage()));
        reader.Reset();
        // The box reaches 50 beyond the 3000 by 800 table on each side, so the outer lines lie
        // inside it.
        reader.SetBoxMin({-50, -50});
        reader.SetBoxMax({3050, 850});
        reader.Distinguish(&FSheetData);
        FConfirm = new TfrmCADSheetDistinguishConfirmForm(&FForm);
        // The dialog gets a pointer into FSeg here and one to FSheetData in Open, so both have to
        // outlive it.
        FConfirm->Logic().SetWordsDict(&FSeg.GetWordsDict());
        FConfirm->OnGetColumnCaptions() = [](std::vector<std::string>& Captions) {
            Captions = {"柱号", "标高(m)", "b*h(mm)/直径(mm)", "全部纵筋", "箍筋", "空"};
        };
    }
    // The destructor body runs before the members and the main window are destroyed, so the dialog
    // goes while its sheet data, dictionary and parent still exist.
    ~CadTableConfirmGrid() override { delete FConfirm; }
    // Split chooses whether the size gets a second column, and must be settled before the rows are
    // built.
    void Open(bool Split)
    {
        ASSERT_TRUE(FConfirm->Init("CAD柱表", 4, Split, &FSheetData));
        FConfirm->show();
        QApplication::processEvents();
    }
    std::vector<std::string> Rows(const std::vector<std::string>& Fields) const
    {
        return GridRows(*FConfirm->thgSheetDistinguish, Fields);
    }
    std::string LastMessage() const { return FNotifier.FMessages.empty() ? "" : FNotifier.FMessages.back().FText; }

    kvld::cad::test::TRecognitionCommand FCommand;
    TCaCADSheetData FSheetData;
    TCaChsWordSeg FSeg;
    TfrmCADSheetDistinguishConfirmForm* FConfirm = nullptr;
};

TEST_F(CadTableConfirmGrid, TheDrawnTableShowsWithProposedCaptions)
{
    ASSERT_EQ(FSheetData.GetRowCount(), 4);
    Open(false);
    EXPECT_EQ(FConfirm->windowTitle().toStdString(), "CAD柱表");
    // The first entry is the caption row, hence five entries for four drawn rows. The drawn
    // "400x600" comes out as "400*600", and "截面" matches none of the offered captions, so its
    // column is proposed as "空".
    EXPECT_EQ(Rows({"Sno", "Selected", "Prop2", "Prop3", "Prop4"}),
              (std::vector<std::string>{"序号 选中 柱号 标高(m) 空", "1 否 柱号 标高 截面", "2 否 KZ1 0~3 400*600",
                                        "3 否 KZ1 3~6 400*500", "4 否 KZ2 0~3 C8@100"}));
    TThunderGrid& grid = *FConfirm->thgSheetDistinguish;
    EXPECT_EQ(grid.Columns().GetColumn(0)->Title().Caption(), "序号");
    EXPECT_EQ(grid.Columns().GetColumn(1)->Title().Caption(), "选中");
    const TThunderColumn& flag = *grid.Columns().GetColumn(1);
    EXPECT_EQ(flag.Font().Font.pointSize(), 8);
    EXPECT_EQ(flag.Width(), 30);
    EXPECT_EQ(flag.Alignment(), taCenter);
    EXPECT_EQ(grid.Columns().GetColumn(2)->Width(), 80);
    // The header row fails the elevation check and shows red.
    EXPECT_TRUE(FConfirm->Logic().Rows().RowAt(1)->FindCell("Prop3")->GetInvalid());
}

TEST_F(CadTableConfirmGrid, ACaptionTakenTwiceIsRefusedAndTypedLettersAreIgnored)
{
    Open(false);
    TThunderDataProvider& provider = FConfirm->Provider();
    // A caption edit answers 0 whether it is refused, as here, or taken, as with the size caption
    // below. The message and the unchanged caption are what show the refusal.
    EXPECT_EQ(provider.SetEditText(0, "Prop4", "柱号"), 0);
    EXPECT_EQ(LastMessage(), "柱号只能有一列！");
    EXPECT_EQ(FConfirm->Logic().CaptionOf("Prop4"), "空");
    EXPECT_EQ(provider.SetEditText(0, "Prop4", "b*h(mm)/直径(mm)"), 0);
    // Under the size caption "400*600" counts as a valid text.
    EXPECT_FALSE(FConfirm->Logic().Rows().RowAt(2)->FindCell("Prop4")->GetInvalid());
    TThunderGrid& grid = *FConfirm->thgSheetDistinguish;
    bool accept = true;
    grid.OnGetCanEditAcceptKey(&grid, 4, 3, "Prop4", QChar('a'), accept);
    EXPECT_FALSE(accept);
    // accept is still false from the letter, so the handler has to write true itself for '*'.
    grid.OnGetCanEditAcceptKey(&grid, 4, 3, "Prop4", QChar('*'), accept);
    EXPECT_TRUE(accept);
    // Unlike a refused caption, a refused cell value answers non-zero. Here 6 is not below 3, and
    // the cell keeps "0~3".
    EXPECT_NE(provider.SetEditText(2, "Prop3", "6~3"), 0);
    EXPECT_EQ(LastMessage(), "起始标高必须小于终止标高！");
    EXPECT_EQ(FConfirm->Logic().Rows().RowAt(2)->GetCellText("Prop3"), "0~3");
}

TEST_F(CadTableConfirmGrid, TheSplitFlagShowsTheSizeInTwoColumns)
{
    Open(true);
    // "400*600" is cut at the '*' into 400 and 600; a text without one, such as "C8@100", stands
    // whole in both columns.
    EXPECT_EQ(Rows({"Prop4", "Prop_Split"}),
              (std::vector<std::string>{"空 空", "截面 截面", "400 600", "400 500", "C8@100 C8@100"}));
}

TEST_F(CadTableConfirmGrid, DeletingRowsAndColumnsAsksFirst)
{
    Open(false);
    // With no row flagged there is nothing to confirm, so a hint comes instead of the question.
    FConfirm->DeleteRows();
    EXPECT_EQ(LastMessage(), "请选择要删除的行！");
    FConfirm->Logic().Rows().RowAt(1)->SetAllSelected(true);
    FConfirm->DeleteRows();
    EXPECT_EQ(LastMessage(), "是否删除当前所选中的行？");
    // The caption row counts too: five rows less the deleted one.
    EXPECT_EQ(FConfirm->Provider().GetRowCount(), 4);
    FConfirm->ColumnTitleClicked(4, false);
    EXPECT_TRUE(FConfirm->actDelCols->isEnabled());
    EXPECT_TRUE(FConfirm->actInsertCol->isEnabled());
    // The new field takes the next free number, Prop5, and the position of the clicked column, 4.
    // That makes six grid columns, so the deletion below returns to five, three of them data
    // columns.
    FConfirm->InsertColumn();
    EXPECT_EQ(FConfirm->thgSheetDistinguish->Columns().GetColumn(4)->FieldName(), "Prop5");
    FConfirm->DeleteColumns();
    EXPECT_EQ(FConfirm->thgSheetDistinguish->Columns().Count(), 5);
    EXPECT_EQ(FConfirm->Logic().Cols().GetCount(), 3);
}

TEST_F(CadTableConfirmGrid, OkAppliesThroughTheCommandAndCancelAppliesNothing)
{
    Open(false);
    bool applied = false;
    // The reader is replaced by one that delivers nothing, so the test rests on whether the apply
    // callback is reached.
    FConfirm->OnReadPillarRows() = [](TCaWorkRowList&, TCaWorkColList&, bool&, bool&, std::vector<std::string>&,
                                      std::vector<std::string>&, TCaDefaultBaseItemList&) {};
    FConfirm->OnApplyPillarRows() = [&](TCaDefaultBaseItemList&, bool) { applied = true; };
    FConfirm->btnCancel->click();
    EXPECT_FALSE(applied);
    EXPECT_EQ(FConfirm->result(), QDialog::Rejected);
    FConfirm->show();
    // RowAt(1) is the header row, whose elevation text is invalid. It is removed directly in the
    // model, so the provider is bound again before OK.
    FConfirm->Logic().Rows().Delete(1);
    FConfirm->Provider().DataBind();
    FConfirm->btnOK->click();
    EXPECT_TRUE(applied);
    EXPECT_EQ(FConfirm->result(), QDialog::Accepted);
}

TEST_F(CadTableConfirmGrid, TheReplaceDialogReplacesInTheDataRowsOnly)
{
    Open(false);
    TfrmReplaceAll& dialog = kvld::ReplaceAllForm();
    // ReplaceAll on the form blocks until the dialog closes, so the steps are queued beforehand
    // and run inside its event loop. Without the reject() at their end the call would not return.
    QTimer::singleShot(0, [&] {
        EXPECT_TRUE(FConfirm->GetReplaceRunning());
        dialog.SetFindText("K");
        dialog.SetReplaceText("Q");
        dialog.ReplaceAll();
        dialog.reject();
    });
    FConfirm->ReplaceAll();
    EXPECT_FALSE(FConfirm->GetReplaceRunning());
    // "K" stands in KZ1, KZ1 and KZ2, which makes three.
    EXPECT_EQ(LastMessage(), "搜索完毕，共完成3处替换。");
    EXPECT_EQ(Rows({"Prop2"}), (std::vector<std::string>{"柱号", "柱号", "QZ1", "QZ1", "QZ2"}));
    // A text three times in one cell is one replacement.
    FConfirm->Logic().Rows().RowAt(4)->Cells().SetCellText(2, "C8C8C8");
    QTimer::singleShot(0, [&] {
        dialog.SetFindText("C8");
        dialog.SetReplaceText("C10");
        dialog.ReplaceAll();
        dialog.reject();
    });
    FConfirm->ReplaceAll();
    EXPECT_EQ(LastMessage(), "搜索完毕，共完成1处替换。");
    EXPECT_EQ(FConfirm->Logic().Rows().RowAt(4)->GetCellText("Prop4"), "C10C10C10");
}

TEST_F(CadTableConfirmGrid, FindNextWalksTheMatchesAndStartsOver)
{
    Open(false);
    TfrmReplaceAll& dialog = kvld::ReplaceAllForm();
    TThunderGrid& grid = *FConfirm->thgSheetDistinguish;
    // Grid column 2 is Prop2 and grid row 2 is the first drawn row, which is provider row 1; the
    // number, the flag and the caption row stay out of the search.
    dialog.SetFirstGridColumn(2);
    dialog.SetFirstGridRow(2);
    dialog.SetFirstField(1);
    dialog.SetFirstRow(1);
    dialog.SetColumnOffset(1);
    ASSERT_TRUE(dialog.Bind(&FConfirm->Provider(), &grid));
    // A refused Bind leaves the earlier binding in force, as the searches below rely on it.
    EXPECT_FALSE(dialog.Bind(nullptr, &grid));
    dialog.SetFindText("0~3");
    dialog.FindNext();
    // "0~3" stands in the first KZ1 row and in the KZ2 row, which are grid rows 3 and 5.
    EXPECT_EQ(grid.Row(), 3);
    EXPECT_EQ(grid.Col(), 3);
    dialog.FindNext();
    EXPECT_EQ(grid.Row(), 5);
    FNotifier.FMessages.clear();
    dialog.FindNext();
    EXPECT_EQ(LastMessage(), "已完成搜索。");
    dialog.SetFindText("0~3");
    dialog.SetReplaceText("0~4");
    // After the end was reported the search begins at the top again, so Replace hits the first
    // match, RowAt(2).
    dialog.FindNext();
    dialog.Replace();
    EXPECT_EQ(FConfirm->Logic().Rows().RowAt(2)->GetCellText("Prop3"), "0~4");
    dialog.SetFindText("none");
    ASSERT_TRUE(dialog.Bind(&FConfirm->Provider(), &grid));
    dialog.FindNext();
    EXPECT_EQ(LastMessage(), "已完成搜索，未找到搜索项。");
    // The search goes on behind the inserted text; "C88" contains "C8" itself and would otherwise
    // be replaced without end.
    EXPECT_EQ(kvld::ReplaceEvery("C8C8C8", "C8", "C88"), "C88C88C88");
}

// Each cell takes the colour list's entry of its class; a cell of no class keeps
// the grid's own colours.
TEST_F(CadTableConfirmGrid, CellsTakeTheColourEntryOfTheirClass)
{
    TCaColorList& colours = GlobalColorList();
    // The list is shared by the whole process, so it is filled only when empty and cleared at the
    // end only in that case.
    const bool ownEntries = colours.Count() == 0;
    if (ownEntries)
        for (const char* code : {"caption", "CurCell", "selected"}) {
            TCaColorItem* item = colours.Add();
            item->SetCode(code);
            // The count grows with each entry, giving backgrounds 1, 2 and 3, so the classes can
            // be told apart.
            item->Rule().SetValue("BGC=" + std::to_string(colours.Count()) + ";FGC=0;FtStyle=;FtName=宋体;FtSize=11");
        }
    auto entry = [&](const char* Code) {
        TCaCellColors colors;
        EXPECT_TRUE(colours.ApplyRule(Code, colors)) << Code;
        return colors.FBackground;
    };
    Open(false);
    TThunderGrid& grid = *FConfirm->thgSheetDistinguish;
    TThunderFont font;
    // Asks the paint handler as the grid would. Colour 99 goes in as a mark: if it comes back, the
    // handler gave the cell no colour. The font is kept outside the lambda for the checks further
    // down.
    auto background = [&](int ACol, int ARow) {
        font = grid.Columns().GetColumn(ACol)->Font();
        font.Font.setPointSize(8);
        QColor colour = kvld::WinColorToQColor(99);
        grid.OnGetCellParams(&grid, ACol, ARow, grid.Columns().GetColumn(ACol)->FieldName(), font, colour);
        return kvld::QColorToWinColor(colour);
    };
    FConfirm->ColumnTitleClicked(3, false);
    grid.SetCol(4);
    grid.SetRow(4);
    FConfirm->Logic().Rows().RowAt(4)->SetAllSelected(true);
    struct Case {
        int Col, Row;
        std::int32_t Background;
        const char* Cell;
    };
    // The expected 255 is pure red, since a Windows colour keeps red in its low byte. Cell (3, 2)
    // shows it although its column is selected.
    for (const Case& c : {Case{2, 0, entry("caption"), "title"}, Case{3, 0, entry("selected"), "title, column selected"},
                          Case{3, 1, entry("selected"), "caption cell selected"}, Case{4, 4, entry("CurCell"), "current"},
                          Case{2, 5, entry("selected"), "flagged row"}, Case{3, 2, 255, "invalid"},
                          Case{2, 3, 99, "no class"}})
        EXPECT_EQ(background(c.Col, c.Row), c.Background) << c.Cell;
    // A flagged row wins over the current cell.
    grid.SetCol(3);
    grid.SetRow(5);
    EXPECT_EQ(background(3, 5), entry("selected"));
    // The entry gives the font as well.
    background(2, 0);
    TCaCellColors title;
    colours.ApplyRule("caption", title);
    // The font went in with size 8, so an entry of another size, such as 11, shows that the
    // handler set it.
    EXPECT_EQ(font.Font.pointSize(), title.FFontSize);
    // The row flag of the caption row is written in the grid's font, not the column's.
    background(1, 1);
    EXPECT_EQ(font.Font, grid.font());
    if (ownEntries)
        colours.Clear();
}

} // namespace
