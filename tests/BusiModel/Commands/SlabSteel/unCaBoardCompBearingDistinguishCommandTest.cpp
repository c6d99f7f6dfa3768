// The rules of the slab negative-bar recognition that need no drawing: the
// rows its window shows and takes, the notation run picked from a legend
// text, a label turned into a notation, and a bar's two lengths by the side
// its support lies on.
#include "BusiModel/Commands/SlabSteel/unCaBoardCompBearingDistinguishCommand.h"

#include "BusiModel/CadRecognition/unCaDistinguishBoardBearing.h"
#include "BusiModel/Steel/unCaBoardSteelInfoSetting.h"
#include "Platform/Core/kvldNotifier.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace {

using kvld::TBoardSteelInfoRows;
using TCommand = TCaBoardCompBearingDistinguishCommand;

// Every test starts from the same global state: the setting list loaded from a new temporary
// folder, a recorder in place of the notifier, and a command whose rows are already read.
class BoardBearingRules : public ::testing::Test {
protected:
    // FNotifier is declared before FPrevious, so it is already constructed when its address is
    // installed here.
    BoardBearingRules() : FPrevious(kvld::SetNotifier(&FNotifier))
    {
        // The list is filled before LoadInfoRows, because the command takes its rows from this
        // global list.
        GetBoardSteelInfoList().LoadFromFolder(FFolder.Path());
        FCommand.LoadInfoRows();
    }
    ~BoardBearingRules() override
    {
        // The list and the notifier outlive the fixture while FNotifier does not, so the old
        // notifier has to be back in place before the members go.
        GetBoardSteelInfoList().Clear();
        kvld::SetNotifier(FPrevious);
    }
    std::vector<std::string> Messages()
    {
        std::vector<std::string> texts;
        for (const auto& entry : FNotifier.FMessages)
            texts.push_back(entry.FText);
        // Reading empties the recorder, so each call returns just what was told since the call
        // before.
        FNotifier.FMessages.clear();
        return texts;
    }
    std::vector<std::string> ShownCodes() const
    {
        std::vector<std::string> codes;
        for (const TCaBoardSteelInfoItem* row : FCommand.GetInfoRows().GetShown())
            codes.push_back(row->GetCode());
        return codes;
    }
    // The index counts the shown rows, not the hidden ones, and at() throws when it is out of
    // range.
    TCaBoardSteelInfoItem& Row(std::size_t Index) const { return *FCommand.GetInfoRows().GetShown().at(Index); }

    kvld::test::TTempFolder FFolder;
    kvld::TRecordingNotifier FNotifier;
    kvld::INotifier* FPrevious;
    // Mutable lets the const helpers ShownCodes and Row reach the command as a non-const object.
    mutable TCommand FCommand;
};

TEST_F(BoardBearingRules, AFreshTableShowsTheReservedRowsFirstAndHidesTheMainBarRows)
{
    // Other tests lean on these positions: 1 is the distribution row, 2 the distance, 3 to 5 the
    // codes k6, k8 and k10, and 6 the first blank row.
    EXPECT_EQ(ShownCodes(), (std::vector<std::string>{"负筋", "分布筋", "梁边至钢筋端尺寸(mm)", "k6", "k8", "k10", "",
                                                      "", "", ""}));
    EXPECT_EQ(Row(0).GetExpr(), "B12@250");
    EXPECT_EQ(Row(0).GetBLong(), "F");
    EXPECT_EQ(Row(2).GetExpr(), "500");
    // The third argument S marks a row of the other command, where the rows shown here carry F.
    // The list then holds ten shown rows and one hidden, which makes the 11 below.
    GetBoardSteelInfoList().AddSetting("受力筋", "B12@200", "S");
    FCommand.LoadInfoRows();
    EXPECT_EQ(ShownCodes().front(), "负筋") << "the main-bar command's rows stay hidden";
    EXPECT_EQ(FCommand.GetInfoRows().GetRows().size(), 11u);
    FCommand.LoadInfoRows();
    EXPECT_EQ(FCommand.GetInfoRows().GetRows().size(), 11u) << "a reserved row is added once";

    EXPECT_TRUE(FCommand.IsInfoComplete());
    // Row 3 is k6, which may lose its expression; row 1 is reserved, so emptying it makes the
    // table incomplete.
    Row(3).SetExpr("");
    EXPECT_TRUE(FCommand.IsInfoComplete()) << "a code row may be empty";
    Row(1).SetExpr("");
    EXPECT_FALSE(FCommand.IsInfoComplete());
    EXPECT_TRUE(TBoardSteelInfoRows::IsCodeEditable(Row(3)));
    EXPECT_FALSE(TBoardSteelInfoRows::IsCodeEditable(Row(1)));
}

TEST_F(BoardBearingRules, TheWindowTakesOnlyValuesItsRowsAllow)
{
    struct TCase {
        const char* Code;
        const char* Value;
        bool Refused;
    };
    // The distance takes whole numbers from 1 to 10000 with blanks around them ignored. A code row
    // may be empty but a reserved one may not, and the distribution row also takes a fixed phrase
    // that has no @ in it.
    const TCase cases[] = {
        {"梁边至钢筋端尺寸(mm)", "1", false},      {"梁边至钢筋端尺寸(mm)", "10000", false},
        {"梁边至钢筋端尺寸(mm)", " 500 ", false},  {"梁边至钢筋端尺寸(mm)", "0", true},
        {"梁边至钢筋端尺寸(mm)", "10001", true},   {"梁边至钢筋端尺寸(mm)", "12.5", true},
        {"梁边至钢筋端尺寸(mm)", "", true},        {"分布筋", "依据计算设置", false},
        {"k8", "", false},                          {"负筋", "", true},
        {"负筋", "B12", true},                      {"k8", "A8", true},
    };
    for (const TCase& c : cases) {
        // ValidateExpr returns true when it refuses the value, and a refusal tells exactly one
        // message.
        EXPECT_EQ(TBoardSteelInfoRows::ValidateExpr(c.Code, c.Value), c.Refused) << c.Code << " " << c.Value;
        const std::vector<std::string> shown = Messages();
        EXPECT_EQ(shown.size(), c.Refused ? 1u : 0u) << c.Code << " " << c.Value;
        if (c.Refused && !shown.empty()) {
            const bool spacing = std::string_view(c.Code) == TBoardSteelInfoRows::kSpacingCode;
            EXPECT_EQ(shown.front(), spacing ? "请输入整数，范围(0,10000]！" : "表达式有误，输入格式：级别+直径@间距！");
        }
    }
    // Row 6 is blank and row 4 holds k8; the typed blanks are trimmed before comparing, so this
    // clashes. Here too true means refused.
    EXPECT_TRUE(FCommand.GetInfoRows().CheckDuplicateCode(6, " k8 "));
    EXPECT_EQ(Messages(), std::vector<std::string>{"名称重复，请重新输入！"});
    EXPECT_FALSE(FCommand.GetInfoRows().CheckDuplicateCode(4, "k8")) << "its own row";
    EXPECT_FALSE(FCommand.GetInfoRows().CheckDuplicateCode(6, "K8")) << "letter case counts";
    std::string typed;
    // Keys are mapped one at a time: c becomes C, the dash becomes @, and digits pass unchanged.
    // In the Code column letters keep their case, but the dash still turns into @.
    for (char key : std::string("c10-150"))
        typed += TBoardSteelInfoRows::MapKey("Expr", key);
    EXPECT_EQ(typed, "C10@150");
    EXPECT_EQ(TBoardSteelInfoRows::MapKey("Code", 'k'), 'k');
    EXPECT_EQ(TBoardSteelInfoRows::MapKey("Code", '-'), '@');
}

TEST_F(BoardBearingRules, APickedTextGivesTheNotationRunUnderThePoint)
{
    // Index counts characters from 1. In k8=A8@180; the run goes from 4 (A) to 9 (the last 0); 1,
    // 3 and 10 fall on k, = and ; and give nothing. 0 and 11 lie outside the ten characters, so
    // the whole text comes back.
    const struct {
        int Index;
        const char* Run;
    } cases[] = {{6, "A8@180"}, {4, "A8@180"}, {9, "A8@180"}, {1, ""}, {3, ""}, {10, ""}, {0, "k8=A8@180;"},
                 {11, "k8=A8@180;"}};
    for (const auto& c : cases)
        EXPECT_EQ(TCommand::ExtractNotationRun("k8=A8@180;", c.Index), c.Run) << c.Index;
    // The third character is B, while the third byte in UTF-8 would still belong to the first
    // Chinese character.
    EXPECT_EQ(TCommand::ExtractNotationRun("负筋B10@200", 3), "B10@200") << "characters, not bytes";
}

TEST_F(BoardBearingRules, LabelsTurnIntoNotationsAndLengthsBySide)
{
    // The blanks are put into the stored code, so the lookup has to trim the row's side as well.
    GetBoardSteelInfoList().Items(4)->SetCode(" k8 ");
    std::string notation;
    EXPECT_TRUE(TCommand::LookupCode("k8", notation));
    EXPECT_EQ(notation, "A8@180");
    // A miss returns false but still writes the asked text to the output, replacing the A8@180 of
    // the lookup before.
    EXPECT_FALSE(TCommand::LookupCode("K8", notation));
    EXPECT_EQ(notation, "K8");

    TCaBearingLabel code, plain, notationText, left, right, zero;
    code.Text = "k8";
    plain.Text = "B10";
    notationText.Text = " C10@150 ";
    left.Text = "1200";
    right.Text = "800";
    zero.Text = "0";
    TCaBearingLine line;
    TCaBearingObject bar;
    // The bar only points to the line and the labels, so the loop below can change line.Side and
    // the bar sees it.
    bar.Line = &line;
    EXPECT_EQ(FCommand.NotationOf(bar), "B12@250") << "no label: the row 负筋";
    bar.NameLabel = &code;
    EXPECT_EQ(FCommand.NotationOf(bar), "A8@180");
    bar.NameLabel = &plain;
    EXPECT_EQ(FCommand.NotationOf(bar), "B12@250") << "no code and no @";
    bar.NameLabel = &notationText;
    EXPECT_EQ(FCommand.NotationOf(bar), "C10@150");

    struct TCase {
        std::uint8_t Side;
        const TCaBearingLabel* Left;
        const TCaBearingLabel* Right;
        const char* LeftLabel;
        const char* RightLabel;
    };
    // With support on both sides a single label serves both lengths, and a missing or zero label
    // falls back to the 500 of the distance row. With support near one end that side is 0 even
    // when it has a label, and the other side follows its own label or the 500.
    const TCase cases[] = {
        {TCaBearingLine::kTwoSided, &left, nullptr, "1200", "1200"},
        {TCaBearingLine::kTwoSided, nullptr, &right, "800", "800"},
        {TCaBearingLine::kTwoSided, &left, &right, "1200", "800"},
        {TCaBearingLine::kTwoSided, nullptr, nullptr, "500", "500"},
        {TCaBearingLine::kTwoSided, &zero, nullptr, "500", "500"},
        {TCaBearingLine::kSupportNearStart, nullptr, nullptr, "0", "500"},
        {TCaBearingLine::kSupportNearStart, &left, &right, "0", "800"},
        {TCaBearingLine::kSupportNearEnd, nullptr, nullptr, "500", "0"},
        {TCaBearingLine::kSupportNearEnd, &left, &right, "1200", "0"},
    };
    for (const TCase& c : cases) {
        line.Side = c.Side;
        bar.LeftLabel = c.Left;
        bar.RightLabel = c.Right;
        EXPECT_EQ(FCommand.LeftLabelOf(bar), c.LeftLabel) << int(c.Side);
        EXPECT_EQ(FCommand.RightLabelOf(bar), c.RightLabel) << int(c.Side);
    }
    // The distribution bar comes from its table row, whatever labels the last case left on the
    // bar.
    Row(1).SetExpr("A8@200");
    EXPECT_EQ(FCommand.DistributionOf(bar), "A8@200");
}

} // namespace
