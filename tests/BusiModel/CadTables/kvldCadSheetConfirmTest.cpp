/*
 * Drives the grid in which a recognised table is confirmed. Init turns the sheet into rows and
 * columns, putting a row of proposed captions at index 0 and the sheet's own rows from index 1 on.
 * Edits pass through BeforeSetText and AcceptsKey, and Confirm validates the rows, lets the
 * command's callbacks read and judge them, and then applies them. The fixture supplies the
 * dictionary, the caption list and a recording notifier, through which messages are read and
 * questions answered.
 */
#include "BusiModel/CadTables/kvldCadSheetConfirm.h"

#include "BusiModel/CadTables/unCaChsWordSeg.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/Components/unCaCADSheetData.h"
#include "BusiModel/Foundation/unCaBaseItemList.h"
#include "Platform/Core/kvldNotifier.h"

#include <gtest/gtest.h>

namespace {

// AddCell takes no position, so the counts are set first and the cells follow row by row. The
// first row gives the column count; a row of another length would shift the cells after it.
TCaCADSheetData Sheet(const std::vector<std::vector<std::string>>& Rows)
{
    TCaCADSheetData sheet;
    sheet.SetRowCount(static_cast<int>(Rows.size()));
    sheet.SetColCount(Rows.empty() ? 0 : static_cast<int>(Rows.front().size()));
    for (const auto& row : Rows)
        for (const auto& cell : row)
            sheet.AddCell(cell);
    return sheet;
}

std::vector<std::string> RowTexts(const TCaWorkRow& Row)
{
    std::vector<std::string> texts;
    for (int c = 0; c < Row.Cells().GetCount(); ++c)
        texts.push_back(Row.Cells().GetCellText(c));
    return texts;
}

class CadSheetConfirm : public ::testing::Test {
protected:
    CadSheetConfirm()
    {
        FSeg.LoadWords({"柱号", "标高", "编号", "箍筋", "纵筋", "全部", "截面"});
        FConfirm.SetWordsDict(&FSeg.GetWordsDict());
        // Reads FList when the grid asks, so a test can replace the list as long as it does so
        // before Init.
        FConfirm.OnGetColumnCaptions = [this](std::vector<std::string>& Captions) { Captions = FList; };
        FOld = kvld::SetNotifier(&FNotifier);
    }
    // The notifier is global; without restoring the old one it would go on pointing at the
    // destroyed recorder.
    ~CadSheetConfirm() override { kvld::SetNotifier(FOld); }
    std::string LastMessage() const { return FNotifier.FMessages.empty() ? "" : FNotifier.FMessages.back().FText; }

    TCaChsWordSeg FSeg;
    std::vector<std::string> FList{"柱号", "标高(m)", "b*h(mm)/直径(mm)", "全部纵筋", "箍筋", "空"};
    kvld::TCadSheetConfirm FConfirm;
    kvld::TRecordingNotifier FNotifier;
    kvld::INotifier* FOld = nullptr;
};

TEST_F(CadSheetConfirm, HeaderCellsProposeTheirCaptionsOnceEach)
{
    const TCaCADSheetData sheet =
        Sheet({{"柱号", "标高", "柱号", "", "备注"}, {"kz1", "3~6", "x", "", "a"}, {"", "", "", "", ""}});
    FConfirm.Init(4, false, &sheet);
    // Three remain from the three sheet rows: the blank last row is dropped and the caption row is
    // added. The fourth column, empty throughout, goes as well.
    ASSERT_EQ(FConfirm.Rows().GetCount(), 3);
    // The second 柱号 finds its caption taken and falls back to 空, as does 备注, which the list does
    // not offer.
    EXPECT_EQ(RowTexts(*FConfirm.CaptionRow()), (std::vector<std::string>{"柱号", "标高(m)", "空", "空"}));
    // Cell texts are stored in capitals with "x" turned into "*", so kz1 reads KZ1 and a lone x
    // reads "*".
    EXPECT_EQ(RowTexts(*FConfirm.Rows().RowAt(2)), (std::vector<std::string>{"KZ1", "3~6", "*", "A"}));
    // Property names follow the sheet's columns, starting with Prop2. The fifth column keeps Prop6
    // although it now stands at index 3, so a name must not be computed from the index.
    EXPECT_EQ(FConfirm.Cols().ColAt(3)->GetFieldName(), "Prop6");
    // The header row stays a data row and fails its checks.
    EXPECT_TRUE(FConfirm.Rows().RowAt(1)->FindCell("Prop3")->GetInvalid());
    EXPECT_FALSE(FConfirm.Rows().RowAt(2)->FindCell("Prop3")->GetInvalid());
}

TEST_F(CadSheetConfirm, TheSplitFlagShowsSizesInTwoColumns)
{
    const TCaCADSheetData sheet = Sheet({{"KZ1", "400x600"}, {"KZ2", "500"}});
    FConfirm.Init(4, true, &sheet);
    ASSERT_EQ(FConfirm.Cols().GetCount(), 3);
    EXPECT_EQ(FConfirm.Cols().ColAt(2)->GetFieldName(), "Prop_Split");
    // 400x600 is divided at its separator, while a single size such as 500 is repeated in both
    // columns.
    EXPECT_EQ(RowTexts(*FConfirm.Rows().RowAt(1)), (std::vector<std::string>{"KZ1", "400", "600"}));
    EXPECT_EQ(RowTexts(*FConfirm.Rows().RowAt(2)), (std::vector<std::string>{"KZ2", "500", "500"}));
    EXPECT_EQ(FConfirm.CaptionOf("Prop_Split"), "空");
}

TEST_F(CadSheetConfirm, AnEmptyTableKeepsOnlyTheCaptionRowAndNoColumns)
{
    const TCaCADSheetData sheet = Sheet({{"", ""}, {" ", ""}});
    FConfirm.Init(4, false, &sheet);
    // The cell holding a single space is enough to keep its row; the row of empty strings is
    // dropped. With the caption row that makes two.
    EXPECT_EQ(FConfirm.Rows().GetCount(), 2);
    const TCaCADSheetData blank = Sheet({{"", ""}, {"", ""}});
    // This grid has neither dictionary nor caption callback, so Init must also cope without them.
    kvld::TCadSheetConfirm other;
    other.Init(4, false, &blank);
    EXPECT_EQ(other.Rows().GetCount(), 1);
    EXPECT_EQ(other.Cols().GetCount(), 0);
}

TEST_F(CadSheetConfirm, ACaptionTakenTwiceIsRefusedAndEditsAreChecked)
{
    const TCaCADSheetData sheet = Sheet({{"柱号", "标高"}, {"KZ1", "3~6"}});
    FConfirm.Init(4, false, &sheet);
    std::string value = "柱号";
    // A caption already used by another column is not refused by the return value: the call
    // returns true and replaces the text with 空, with a message. A bad data value, as below,
    // returns false.
    EXPECT_TRUE(FConfirm.BeforeSetText(0, "Prop3", value));
    EXPECT_EQ(value, "空");
    EXPECT_EQ(LastMessage(), "柱号只能有一列！");
    // Row 2 is KZ1, because the drawn header occupies row 1.
    value = " 6~3";
    EXPECT_FALSE(FConfirm.BeforeSetText(2, "Prop3", value));
    EXPECT_EQ(LastMessage(), "起始标高必须小于终止标高！");
    EXPECT_FALSE(FConfirm.AcceptsKey(2, "Prop3", U'a'));
    EXPECT_TRUE(FConfirm.AcceptsKey(2, "Prop3", U'~'));
    EXPECT_TRUE(FConfirm.AcceptsKey(1, "Prop2", U'a'));
}

TEST_F(CadSheetConfirm, RowsAndColumnsAreInsertedAndDeleted)
{
    const TCaCADSheetData sheet = Sheet({{"柱号", "标高"}, {"KZ1", "3~6"}});
    FConfirm.Init(4, false, &sheet);
    EXPECT_EQ(FConfirm.InsertRow(1), 1);
    EXPECT_EQ(FConfirm.Rows().GetCount(), 4);
    // An index of -1 appends: four rows are present, so the new one gets index 4.
    EXPECT_EQ(FConfirm.InsertRow(-1), 4);
    FConfirm.SelectColumn("Prop2", false);
    EXPECT_TRUE(FConfirm.CanInsertColumn());
    // Starts at a value the call cannot be confused with, so the 0 below must come from
    // InsertColumn. The new column goes in front of the selected one.
    int index = -2;
    TCaWorkCol* col = FConfirm.InsertColumn(index);
    EXPECT_EQ(index, 0);
    EXPECT_EQ(FConfirm.CaptionRow()->Cells().CellAt(0)->GetCol(), col);
    EXPECT_EQ(FConfirm.CaptionOf(col->GetPropName()), "空");
    // Passing true adds to the selection. With two columns selected there is no single place to
    // insert, but DeleteColumns below removes both.
    FConfirm.SelectColumn("Prop3", true);
    EXPECT_FALSE(FConfirm.CanInsertColumn());
    FConfirm.CaptionRow()->GetNewCompSet()->SetName("x");
    // Index 1 is Prop2 now that the inserted column stands at 0. Once that column is deleted, the
    // name set on the caption row's component set must be gone too.
    FConfirm.CaptionRow()->Cells().SetCellText(1, "构件名称");
    EXPECT_EQ(FConfirm.DeleteColumns(), (std::vector<std::string>{"Prop2", "Prop3"}));
    EXPECT_EQ(FConfirm.Cols().GetCount(), 1);
    EXPECT_EQ(FConfirm.CaptionRow()->GetNewCompSet()->GetName(), "");
    FConfirm.Rows().RowAt(2)->SetAllSelected(true);
    EXPECT_TRUE(FConfirm.HasFlaggedRow({}));
    // Five rows shrink to three: row 4 is named here and row 2 goes because it was flagged as
    // selected above.
    FConfirm.DeleteRows({4});
    EXPECT_EQ(FConfirm.Rows().GetCount(), 3);
}

TEST_F(CadSheetConfirm, ALaterPillarLayerStartingBelowTheLastEndIsRefused)
{
    const TCaCADSheetData sheet = Sheet({{"柱号", "标高"}, {"KZ1", "0~3"}, {"", "2~6"}, {"KZ2", "0~3"}});
    FConfirm.Init(4, false, &sheet);
    // The drawn header is a data row too, and its text would fail the elevation check, so it gets
    // a valid range to leave row 3 as the sole error.
    FConfirm.Rows().RowAt(1)->Cells().SetCellText(1, "-1~0");
    FConfirm.ValidateAllRows();
    bool applied = false;
    FConfirm.OnReadPillarRows = [](TCaWorkRowList&, TCaWorkColList&, bool&, bool&, std::vector<std::string>&,
                                   std::vector<std::string>&, TCaDefaultBaseItemList&) {};
    FConfirm.OnApplyPillarRows = [&](TCaDefaultBaseItemList&, bool) { applied = true; };
    EXPECT_FALSE(FConfirm.Confirm());
    EXPECT_FALSE(applied);
    // The row without a number continues KZ1, whose last layer ends at 3, so a start at 2 is too
    // low. KZ2 begins a new pillar and may start at 0 again.
    EXPECT_TRUE(FConfirm.Rows().RowAt(3)->FindCell("Prop3")->GetInvalid());
    EXPECT_FALSE(FConfirm.Rows().RowAt(4)->FindCell("Prop3")->GetInvalid());
    EXPECT_EQ(LastMessage(), "标高有误，错误单元格以红色标出，请修改后继续！\r"
                             "标高不能为空，且下一个柱层的起始标高不能低于上一个柱层的终止标高！");
    // Starting exactly at the previous end is allowed.
    FConfirm.Rows().RowAt(3)->Cells().SetCellText(1, "3~6");
    EXPECT_TRUE(FConfirm.Confirm());
    EXPECT_TRUE(applied);
}

TEST_F(CadSheetConfirm, TheCommandsVerdictsDecideTheConfirmation)
{
    FList = {"编号", "上部纵筋", "全部纵筋"};
    const TCaCADSheetData sheet = Sheet({{"KL1", "", ""}, {"KL1", "", ""}});
    FConfirm.Init(2, false, &sheet);
    bool applied = false;
    std::vector<std::string> existing;
    std::vector<std::string> duplicates{"KL1"};
    // Both lists are captured by reference, so changing them between calls changes what the next
    // Confirm hears. Duplicates end the confirmation outright, while existing names lead to a
    // question that FAnswer decides.
    FConfirm.OnReadRows = [&](TCaWorkRowList&, TCaWorkColList&, bool&, std::vector<std::string>& Existing,
                              std::vector<std::string>& Duplicates, TCaDefaultBaseItemList&) {
        Existing = existing;
        Duplicates = duplicates;
    };
    FConfirm.OnApplyRows = [&](TCaDefaultBaseItemList&) { applied = true; };
    EXPECT_FALSE(FConfirm.Confirm());
    EXPECT_EQ(LastMessage(), "表中存在相同的编号，请修改！");
    duplicates.clear();
    existing = {"KL1", "KL2"};
    FNotifier.FAnswer = false;
    EXPECT_FALSE(FConfirm.Confirm());
    EXPECT_EQ(LastMessage(), "构件类KL1、KL2在工程中已经存在，\r是否继续（原有同名构件类将被覆盖）");
    FNotifier.FAnswer = true;
    EXPECT_TRUE(FConfirm.Confirm());
    EXPECT_TRUE(applied);
    FConfirm.OnCheckColumns = [](TCaWorkRowList&, TCaWorkColList&) { return false; };
    // Reset because the successful confirmation above left it true, which would hide whether the
    // column check prevents applying.
    applied = false;
    EXPECT_FALSE(FConfirm.Confirm());
    EXPECT_FALSE(applied);
}

TEST_F(CadSheetConfirm, CellsUnderPictureParametersMayStayEmptyOrHoldALength)
{
    FList = {"空", "编号", "a", "b", "横向受力筋"};
    const TCaCADSheetData sheet = Sheet({{"DJ1", "", "C12@150"}, {"DJ2", "0", ""}, {"DJ3", "abc", ""},
                                         {"DJ4", "1500.50", ""}, {"DJ5", "200000.0", ""}});
    FConfirm.Init(6, false, &sheet);
    // The parameter names arrive after Init has validated the rows, so the captions are set by
    // hand and the rows validated again below.
    FConfirm.ParamNames = {"a", "b"};
    TCaWorkRow& captions = *FConfirm.CaptionRow();
    captions.Cells().SetCellText(0, "编号");
    captions.Cells().SetCellText(1, "a");
    captions.Cells().SetCellText(2, "横向受力筋");
    FConfirm.ValidateAllRows();
    // Case r - 1 belongs to row r, since row 0 holds the captions. Accepted lengths are stored
    // without trailing zeros: 1500.50 becomes 1500.5. The upper bound 200000 is inclusive, zero is
    // not allowed.
    const std::pair<const char*, bool> cases[] = {
        {"", false}, {"0", true}, {"abc", true}, {"1500.5", false}, {"200000", false}};
    for (int r = 1; r <= 5; ++r) {
        const TCaWorkCell* cell = FConfirm.Rows().RowAt(r)->FindCell("Prop3");
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->GetInvalid(), cases[r - 1].second) << r;
        if (!cases[r - 1].second) {
            EXPECT_EQ(cell->GetText(), cases[r - 1].first) << r;
        }
    }
    // An edit under a parameter: empty passes, zero is refused with the range.
    std::string value = " ";
    EXPECT_TRUE(FConfirm.BeforeSetText(1, "Prop3", value));
    EXPECT_EQ(value, "");
    value = "0";
    EXPECT_FALSE(FConfirm.BeforeSetText(1, "Prop3", value));
    EXPECT_EQ(LastMessage(), "请输入(0,200000]之间的实数");
    EXPECT_EQ(FConfirm.ConfirmWithParamShape(false, "操作"), kvld::TCadSheetConfirm::TParamShapeConfirm::Stay);
    EXPECT_EQ(LastMessage(), "参数图不能为空，请修改！");
}

} // namespace
