// The girder label input window without widgets: captions and history
// kinds, the compact and grid modes, typing from the drawing, the commit
// through the adapter and the grid's cursor moves.
#include "BusiModel/Commands/GirderLabels/kvldGirderLabelInput.h"

#include "GirderLabelScene.h"
#include "BusiModel/Commands/GirderLabels/unCaComboBoxItems.h"
#include "BusiModel/Commands/GirderLabels/unCaGirderLabelInputItem.h"
#include "BusiModel/Commands/GirderLabels/unCaGirderLabelReadWrite.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using kvld::TGirderLabelInput;

// The fixture runs the window against a real adapter on the scene's main girder, so a commit is
// checked in the span label it ends up in. Text typed into the combo goes through the adapter's
// check into the label and, once accepted, into the history that GetComboBoxItems() shares between
// tests. Showing a field calls OnFillRows, which builds the grid rows; the fixture owns them and
// the window gets plain pointers, so tests edit a row through FOwned by its index. A test has to
// call ShowFor before it uses rows or commits.
class GirderLabelInput : public kvld::test::GirderLabelScene {
protected:
    GirderLabelInput()
    {
        // Texts remembered by an earlier test would otherwise turn up in GetItems(), hence the
        // clearing here and again in the destructor.
        GetComboBoxItems().Clear();
        FAdapter.SetComponent(FMainFloor);
        FWindow.SetReadWrite(&FAdapter);
        FWindow.OnFillRows = [this](const std::string& SpanNo, const std::string& Field,
                                    std::vector<TCaGirderLabelInputItem*>& Rows) {
            // The pointers go before the items they point to are destroyed. The early return below
            // then leaves both lists empty, so a field such as LeftBearingSteel has no rows.
            Rows.clear();
            FOwned.clear();
            if (Field != "DownSteel" && Field != "TopSteelStr")
                return;
            // This order fixes the row numbers used by the tests: 0 bottom bars, 1 hoops, 2 limbs,
            // 3 side bars.
            for (const char* code : {"DownSteel", "HoopSteel", "SteelLimbs", "SideSteel"}) {
                FOwned.emplace_back(kvld::NewObject<TCaGirderLabelInputItem>());
                FOwned.back()->SetCode(code);
                FOwned.back()->SetSpanNo(SpanNo);
                FOwned.back()->SetReadWrite(&FAdapter);
                Rows.push_back(FOwned.back().get());
            }
        };
    }
    ~GirderLabelInput() override { GetComboBoxItems().Clear(); }

    // Declared ahead of the window and the rows, which are given its address, so that it is
    // destroyed after them.
    TCaGirderLabelReadWrite FAdapter;
    TGirderLabelInput FWindow;
    std::vector<std::unique_ptr<TCaGirderLabelInputItem>> FOwned;
};

TEST(GirderLabelInputFields, EachFieldHasItsCaptionAndHistoryKind)
{
    struct TCase {
        const char* Field;
        const char* Caption;
        int Kind;
    };
    // Left support, mid-span and right support bars have the kinds 0, 1 and 2; the other fields
    // here share kind 3.
    for (const TCase& row : {TCase{"LeftBearingSteel", "左支座钢筋", 0}, TCase{"RightBearingSteel", "右支座钢筋", 2},
                             TCase{"DownSteel", "下部钢筋", 3}, TCase{"TopSteelStr", "上部钢筋", 3},
                             TCase{"SteelLimbs", "肢数", 3}, TCase{"SectionSize", "截面尺寸", 3},
                             TCase{"ErectionSteel", "跨中钢筋", 1}}) {
        EXPECT_EQ(TGirderLabelInput::FieldCaption(row.Field), row.Caption);
        EXPECT_EQ(TGirderLabelInput::HistoryKind(row.Field), row.Kind) << row.Field;
    }
}

TEST_F(GirderLabelInput, ShowingAFieldSetsTitleModeButtonAndRows)
{
    FWindow.ShowFor("2", "2", false, "2C25", "LeftBearingSteel");
    EXPECT_TRUE(FWindow.GetVisible());
    EXPECT_EQ(FWindow.GetTitle(), "2跨.左支座钢筋");
    EXPECT_EQ(FWindow.GetComboText(), "2C25");
    EXPECT_FALSE(FWindow.GetDropDownVisible());
    EXPECT_TRUE(FWindow.GetRows().empty()) << "only the bottom or top bars have rows";

    FWindow.ShowFor("右悬挑", "3", false, "", "TopSteelStr");
    EXPECT_TRUE(FWindow.GetDropDownVisible()) << "foundation beams' top bars";
    EXPECT_EQ(FWindow.GetRows().size(), 4u);
    EXPECT_EQ(FWindow.GetMode(), TGirderLabelInput::mdCompact);
    // The button toggles: one click opens the grid, the next returns to the compact form.
    FWindow.btnDropDownClick();
    EXPECT_EQ(FWindow.GetMode(), TGirderLabelInput::mdGrid);
    FWindow.btnDropDownClick();
    EXPECT_EQ(FWindow.GetMode(), TGirderLabelInput::mdCompact);

    FWindow.HideAndClear();
    EXPECT_FALSE(FWindow.GetVisible());
    EXPECT_EQ(FWindow.GetComboText(), "");
    EXPECT_TRUE(FWindow.GetRows().empty());
}

TEST_F(GirderLabelInput, TypedCharactersFillTheComboAndACommitWritesAndRemembersThem)
{
    FWindow.ShowFor("1", "1", true, "", "DownSteel");
    // The backspace takes the last character away: 4c22 becomes 4c2, and the final 0 makes it
    // 4c20.
    for (char32_t key : {U'4', U'c', U'2', U'2', U'\b', U'0'})
        FWindow.cbbExprKeyPress("TCaGirderLabelInputCommand", key);
    // The first argument names the sender, and a key from this one is dropped, so the 9 must not
    // appear in the text.
    FWindow.cbbExprKeyPress("TfrmImage", U'9');
    EXPECT_EQ(FWindow.GetComboText(), "4c20");
    // Leaving the combo is the commit. The text is normalised on the way, so 4c20 arrives in the
    // label as 4C20.
    FWindow.cbbExprExit();
    EXPECT_EQ(Span("1").GetDownSteel(), "4C20");
    EXPECT_EQ(FWindow.GetItems(), (std::vector<std::string>{"4C20"})) << "upper case in the history of kind 3";
    // Kind 0 stays empty because DownSteel files its texts under kind 3 alone.
    std::vector<std::string> other;
    GetComboBoxItems().FillItems(other, 0);
    EXPECT_TRUE(other.empty());
    EXPECT_TRUE(MessageTexts().empty());
}

TEST_F(GirderLabelInput, AnInvalidCommitIsNotWrittenAndSpeaksOnlyWhenAsked)
{
    FWindow.ShowFor("1", "1", true, "4X20", "DownSteel");
    FWindow.cbbExprExit();
    EXPECT_EQ(Span("1").GetDownSteel(), "");
    EXPECT_TRUE(MessageTexts().empty()) << "a mere loss of focus stays silent";
    FWindow.SetShowMessages(true);
    FWindow.cbbExprExit();
    // Two exits but one message: the first, made before SetShowMessages, added none.
    EXPECT_EQ(MessageTexts().size(), 1u);
    EXPECT_TRUE(FWindow.GetItems().empty());
}

TEST_F(GirderLabelInput, TheLimbsRowWaitsForTheHoopsAndEnterSkipsItMeanwhile)
{
    int entered = 0;
    // Only Enter (13) is counted, so the Escape (27) sent at the end leaves the count at 1 whether
    // or not it is forwarded.
    FWindow.OnKeyDown = [&entered](int Key) { entered += Key == 13 ? 1 : 0; };
    FWindow.ShowFor("1", "1", true, "", "DownSteel");
    EXPECT_FALSE(FWindow.CanEditCell(0, TGirderLabelInput::colName));
    EXPECT_TRUE(FWindow.CanEditCell(0, TGirderLabelInput::colExpr));
    // The limbs are part of the hoop text, so their cell stays locked while span 1 has no hoops.
    // The button of the row is there regardless.
    EXPECT_FALSE(FWindow.CanEditCell(2, TGirderLabelInput::colExpr));
    EXPECT_TRUE(FWindow.HasEditButton(2));
    EXPECT_EQ(FWindow.CellText(2, TGirderLabelInput::colName), "肢数");
    EXPECT_EQ(FWindow.NextRowOnEnter(0), 1);
    EXPECT_EQ(FWindow.NextRowOnEnter(1), 3) << "past the limbs";
    EXPECT_EQ(FWindow.NextRowOnEnter(3), -1);

    // Setting the row's text writes the hoops to the label through the adapter, which unlocks row
    // 2 and puts it back into the Enter order.
    FOwned[1]->SetExpr("A8@100/200(2)");
    EXPECT_TRUE(FWindow.CanEditCell(2, TGirderLabelInput::colExpr));
    EXPECT_EQ(FWindow.NextRowOnEnter(1), 2);

    FOwned[0]->SetExpr("2c22");
    // The combo takes over the normalised 2C22, although the cell text handed in is still 2c22.
    FWindow.thgLabelAfterChanged(0, TGirderLabelInput::colExpr, "2c22");
    EXPECT_EQ(FWindow.GetComboText(), "2C22");
    FWindow.cbbExprKeyDown(13);
    FWindow.cbbExprKeyDown(27);
    EXPECT_EQ(entered, 1);
}

} // namespace

TEST_F(GirderLabelInput, TheLimbsButtonOffersTheLabelsLayoutAndWritesTheOneChosen)
{
    FWindow.ShowFor("2", "2", true, "", "DownSteel");
    FOwned[2]->SetExpr("4");
    // Set directly on the label, past the adapter, so the hoop text says 2 limbs while the limbs
    // field says 4. The accepted choice below has to bring them back into step.
    Span("2").SetHoopSteel("A10@100/200(2)");
    Span("2").SetHoopShapeNo("x");
    std::string offeredLimbs;
    int offeredNumber = 0;
    // Number works both ways: it comes in as the layout on offer and goes out as the one chosen.
    // The return value tells whether the choice counts.
    const auto choose = [&](std::string_view Limbs, int& Number) {
        offeredLimbs = Limbs;
        offeredNumber = Number;
        Number = 3;
        return true;
    };
    FWindow.thgLabelEditButtonClick(0, choose);
    EXPECT_TRUE(offeredLimbs.empty()) << "only the limbs row has the button";
    FWindow.thgLabelEditButtonClick(2, choose);
    EXPECT_EQ(offeredLimbs, "4");
    EXPECT_EQ(offeredNumber, 1) << "a layout number that is no number offers the first";
    EXPECT_EQ(Span("2").GetHoopShapeNo(), "3");
    EXPECT_EQ(Span("2").GetSteelLimbs(), "4");
    EXPECT_EQ(Span("2").GetHoopSteel(), "A10@100/200(4)");

    // The 1 set here is discarded because the callback returns false, so the label keeps layout 3.
    FWindow.thgLabelEditButtonClick(2, [&](std::string_view, int& Number) {
        offeredNumber = Number;
        Number = 1;
        return false;
    });
    EXPECT_EQ(offeredNumber, 3);
    EXPECT_EQ(Span("2").GetHoopShapeNo(), "3") << "a cancelled choice changes nothing";
}
