// The placement panel without widgets: its height for the sheet shown, its
// collapsed and closed states, and the walk through the drawing's labels,
// over a board that answers from a table.
#include "Forms/DrawingBoard/kvldCompInputParamEdit.h"

#include "BusiModel/ComponentSets/ComponentSetsTestSupport.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/Project/kvldCompInputParamFrame.h"
#include "Forms/MessageRecorder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace kvld;

// A drawing of texts, each placed on or not, as the board answers.
class TTableBoard : public ICompInputParamBoard {
public:
    bool HasSheet() override { return Sheet; }
    bool IsCadSheet() override { return Cad; }
    bool HasProject() override { return true; }
    void FindCadTexts(std::string_view Text, std::vector<std::size_t>& Found) override
    {
        // The text is only recorded. Every entry of Placed counts as a hit, and its index serves
        // as the entity number.
        Searched.emplace_back(Text);
        for (std::size_t i = 0; i < Placed.size(); ++i)
            Found.push_back(i);
    }
    bool ShowCadEntity(std::size_t Entity, cad::TCadBox& Box) override
    {
        Shown.push_back(Entity);
        Box = {};
        // The entity number is stored as the x of a one-point box, so later calls that get only
        // the box can read the number back from Box.Left.
        Box.Include(cad::TCadPoint{static_cast<double>(Entity), 0});
        return true;
    }
    bool IsSetPlacedAt(const TPlacedSetKey& Key, const cad::TCadBox& Box) override
    {
        // Tests that reach a found text must therefore use a definition named "KZ1".
        EXPECT_EQ(Key.Name, "KZ1");
        return Placed[static_cast<std::size_t>(Box.Left)];
    }
    void FlashRect(const cad::TCadBox& Box) override { Flashed.push_back(static_cast<std::size_t>(Box.Left)); }
    void RefreshView() override {}

    bool Sheet = true;
    bool Cad = true;
    // One entry for each text in the drawing; true means that the definition is already placed
    // there.
    std::vector<bool> Placed;
    std::vector<std::string> Searched;
    std::vector<std::size_t> Shown;
    std::vector<std::size_t> Flashed;
};

struct CompInputParamEdit : ::testing::Test {
    // Builds a round pillar with three parameters of kind pitDispose, the rotation and two
    // eccentricities. These are what the height counts.
    CompInputParamEdit()
    {
        Set->SetName("KZ1");
        Set->SetCompCategory("柱");
        TCaTemplateComponent* made = test::NewTemplate("KZ1");
        test::AddParam(*made, "截面形式", "圆形");
        for (const char* code : {"转角", "左偏心距", "右偏心距"})
            test::AddParam(*made, code, "0", pitDispose);
        Set->AddTemplate(made);
        Panel.SetBoard(&Board);
    }

    std::unique_ptr<TCaComponentSet> Set = MakeObject<TCaComponentSet>();
    TTableBoard Board;
    TCompInputParamFrame Frame;
    // Panel is built on Frame, so Frame must be declared before it.
    TCompInputParamEdit Panel{Frame};
    test::TMessageRecorder Messages;
};

TEST_F(CompInputParamEdit, TheHeightCountsEveryPlacementParameterAndTheSearchPanelOfACadSheet)
{
    struct TCase {
        const char* Sheet;
        bool HasSheet, Cad;
        int Height;
        bool SearchPanel;
    };
    // The numbers fit 18 for each of the three placement parameters and 30 for the search panel:
    // 50 + 54 = 104, and 134 on a CAD sheet. Without a sheet the height leaves the search panel
    // out even though it is reported as visible.
    for (const TCase& c : {TCase{"raster", true, false, 104, false}, TCase{"CAD", true, true, 134, true},
                           TCase{"none", false, false, 104, true}}) {
        SCOPED_TRACE(c.Sheet);
        Board.Sheet = c.HasSheet;
        Board.Cad = c.Cad;
        TCompInputParamFrame frame;
        TCompInputParamEdit panel(frame);
        panel.SetBoard(&Board);
        EXPECT_TRUE(panel.SetComponentSet(Set.get()));
        // The eccentricities of a round section are counted but not listed.
        EXPECT_EQ(frame.Provider().GetRowCount(), 1);
        EXPECT_EQ(panel.GetExpandedHeight(), c.Height);
        EXPECT_EQ(panel.GetHeight(), c.Height);
        EXPECT_EQ(panel.IsSearchPanelVisible(), c.SearchPanel);
    }
    // The last row left both flags false. They are set again because the height of 80 at the end
    // includes the search panel.
    Board.Sheet = Board.Cad = true;
    EXPECT_EQ(Panel.GetCaption(), "");
    Panel.SetComponentSet(Set.get());
    EXPECT_EQ(Panel.GetCaption(), "绘制KZ1");
    EXPECT_EQ(Panel.GetTitle(), "设置 KZ1 布置参数");
    EXPECT_EQ(Panel.GetSearchText(), "KZ1");

    // A template without placement parameters leaves no rows of the last one.
    auto plain = MakeObject<TCaComponentSet>();
    plain->SetName("Q1");
    plain->AddTemplate(test::NewTemplate("Q1"));
    // False says that the template has no placement parameters. The height falls by 3 × 18, from
    // 134 to 80.
    EXPECT_FALSE(Panel.SetComponentSet(plain.get()));
    EXPECT_EQ(Frame.Provider().GetRowCount(), 0);
    EXPECT_EQ(Panel.GetExpandedHeight(), 80);
}

TEST_F(CompInputParamEdit, CollapsingThenClosingCountsAsClosedByTheUserUntilReset)
{
    Panel.SetComponentSet(Set.get());
    EXPECT_EQ(Panel.HintTitle(), "缩合窗体");
    Panel.ToggleCollapsed();
    EXPECT_EQ(Panel.GetHeight(), TCompInputParamEdit::kHeaderHeight);
    EXPECT_EQ(Panel.HintTitle(), "展开窗体");
    // Expanded again, so that the collapsed state seen after CloseByUser can only come from
    // closing.
    Panel.ToggleCollapsed();
    Panel.CloseByUser();
    EXPECT_TRUE(Panel.IsCollapsed()) << "collapsed first";
    EXPECT_TRUE(Panel.IsClosedByUser());
    Panel.ResetClosed();
    EXPECT_FALSE(Panel.IsClosedByUser());
}

TEST_F(CompInputParamEdit, TheSearchWalksTheLabelsAndPassesThoseAlreadyDrawn)
{
    struct TCase {
        const char* Name;
        std::vector<bool> Placed;
        bool Next, StopAtPlaced;
        int Presses;
        // The position after the last press, -1 when nothing was found.
        int Index;
        // Shown lists every text the walk visited, Flashed only those it stopped at.
        std::vector<std::size_t> Shown, Flashed;
        std::vector<std::string> Messages;
    };
    // A press goes on until it meets a text not yet drawn, or stops at the next one if
    // StopAtPlaced is set. For {false, true, false}, the first press stops at 0; the second shows
    // 1, passes it and stops at 2. With all three drawn, a single press visits 0, 1 and 2, flashes
    // none and ends at 2 with the message. At either end the index stays on a valid text.
    const std::vector<TCase> cases{
        {"the first previous shows the first text", {false, false, false}, false, false, 1, 0, {0}, {0}, {}},
        {"next goes on from there", {false, false}, true, false, 2, 1, {0, 1}, {0, 1}, {}},
        {"every text drawn: next walks to the end",
         {true, true, true}, true, false, 1, 2, {0, 1, 2}, {}, {"已到达最后一个！"}},
        {"every text drawn and ticked: stops at each", {true, true}, true, true, 1, 0, {0}, {0}, {}},
        {"a drawn text between two is passed over", {false, true, false}, true, false, 2, 2, {0, 1, 2}, {0, 2}, {}},
        {"previous before the first", {false}, false, false, 2, 0, {0}, {0}, {"已到达第一个！"}},
        {"nothing found, every press", {}, true, false, 2, -1, {}, {},
         {"已完成对图纸的搜索，未找到搜索项。", "已完成对图纸的搜索，未找到搜索项。"}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Board, panel and recorder are new for each row, because found texts and the position
        // carry over from one press to the next.
        TTableBoard board;
        board.Placed = c.Placed;
        TCompInputParamFrame frame;
        TCompInputParamEdit panel(frame);
        panel.SetBoard(&board);
        panel.SetComponentSet(Set.get());
        test::TMessageRecorder messages;
        for (int i = 0; i < c.Presses; ++i)
            panel.Search(c.Next, c.StopAtPlaced);
        EXPECT_EQ(panel.GetFoundIndex(), c.Index);
        EXPECT_EQ(board.Shown, c.Shown);
        EXPECT_EQ(board.Flashed, c.Flashed);
        EXPECT_EQ(messages.Take(), c.Messages);
        // This holds for the empty drawing too: a search without hits is remembered, so the second
        // press repeats the message without asking the board again.
        EXPECT_EQ(board.Searched, std::vector<std::string>{"KZ1"}) << "searched once per definition";
        EXPECT_FALSE(panel.IsSearching());
    }
}

TEST_F(CompInputParamEdit, ANewDefinitionSearchesAgainAndAnEmptyNameIsRefused)
{
    Board.Placed = {false, false};
    Panel.SetComponentSet(Set.get());
    Panel.Search(true, false);
    Panel.Search(true, false);
    EXPECT_EQ(Panel.GetFoundIndex(), 1);
    // Setting the very same definition still discards the found texts. The next press searches
    // anew and starts at 0 instead of going on from 1.
    Panel.SetComponentSet(Set.get());
    EXPECT_TRUE(Panel.GetFoundTexts().empty());
    Panel.Search(true, false);
    EXPECT_EQ(Panel.GetFoundIndex(), 0);
    EXPECT_EQ(Board.Searched.size(), 2u);

    // A name of blanks counts as empty. The search is refused before the board is asked, so
    // Searched stays at 2.
    Set->SetName("  ");
    Panel.SetComponentSet(Set.get());
    Panel.Search(true, false);
    EXPECT_EQ(Messages.Take(), std::vector<std::string>{"构件名称为空，请核对所需要布置的构件！"});
    EXPECT_EQ(Board.Searched.size(), 2u);
}

} // namespace
