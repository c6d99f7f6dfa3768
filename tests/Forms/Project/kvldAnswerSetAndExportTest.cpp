// The exam-answer dialog's logic: default scores of a project without scoring
// file, scores moving into the component groups, the deviation grades, and the
// scoring file and the standard answer on disk.
#include "Forms/Project/kvldAnswerSetAndExport.h"

#include "Forms/Project/ExamProjectFake.h"
#include "BusiModel/Foundation/unCaLoadOrSavePrjResultData.h"
#include "Forms/MessageRecorder.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

using kvld::TAnswerSetAndExport;
using kvld::TScoreCheckState;
using kvld::TXmlNode;

// Node indexes of the component tree of the fake project: the section, floor 1层 with
// 框架柱 and 有梁板, floor 2层 with 框架柱.
enum { kSection, kFloor1, kColumn1, kSlab1, kFloor2, kColumn2 };
constexpr int kComp = TAnswerSetAndExport::kCompSumTab;
constexpr int kFar = 4;

// FLogic is filled only when a test calls Show. A test can therefore change the fake project
// first, or show a second object on the same project and folder to read back what the first one
// saved.
class AnswerSetAndExport : public ::testing::Test {
protected:
    void Show(TAnswerSetAndExport& Logic) { Logic.Show(FProject, FFolder.Path()); }
    double Score(int Section, int Node) const { return FLogic.Tree(Section).Node(Node).FData.Score; }
    const std::string& Text(int Section, int Node) const { return FLogic.Tree(Section).Node(Node).FText; }
    // Taking the messages also empties the recorder, so every call returns just those shown since
    // the one before.
    std::vector<std::string> Messages() { return FMessages.Take(); }

    kvld::test::TTempFolder FFolder;
    kvld::test::TMessageRecorder FMessages;
    kvld::test::TExamProjectFake FProject;
    TAnswerSetAndExport FLogic;
};

TEST_F(AnswerSetAndExport, WithoutScoringFileEverythingCountsWithDefaultScores)
{
    Show(FLogic);
    EXPECT_EQ(FLogic.ActiveTab(), kComp);
    EXPECT_EQ(FLogic.FDegreeText, "3%;5%;10%;15%");
    // The section nodes of the first three sections. Together they give the 40 that recurs in the
    // totals below.
    const std::vector<double> sections{10, 10, 20};
    for (int section = 0; section < 3; ++section) {
        EXPECT_EQ(Score(section, 0), sections[static_cast<std::size_t>(section)]) << section;
        EXPECT_EQ(FLogic.Tree(section).Node(0).FState, TScoreCheckState::Checked);
    }
    EXPECT_EQ(Text(0, 0), "楼层设置  分值10分");
    // The item has 1 while its section has 10: in these sections the section score is set by
    // itself and is not the sum of its items.
    EXPECT_EQ(Score(0, 1), 1) << "a floor setting item";

    // In the order of the node enum. Each leaf has 1, so 1层 has 1 + 1 = 2, 2层 has 1, and the
    // section has 2 + 1 = 3.
    const std::vector<double> comp{3, 2, 1, 1, 1, 1};
    for (int node = 0; node < 6; ++node)
        EXPECT_EQ(Score(kComp, node), comp[static_cast<std::size_t>(node)]) << node;
    EXPECT_EQ(Text(kComp, kFloor1), "1层  分值2分");
    EXPECT_EQ(Score(kFar, 0), 2);
    EXPECT_EQ(FLogic.GivenTotal(), 40 + 3 + 2);
    EXPECT_EQ(FLogic.TabTotal(), 3);
    EXPECT_EQ(FLogic.SelectedSection(), kFar) << "the section node of the last section filled";
    EXPECT_EQ(FLogic.SelectedNode(), 0);

    FLogic.SetActiveTab(0);
    // The tab total is 6 although the section node says 10, so the tab total and this section's
    // share of the given total are different figures.
    EXPECT_EQ(FLogic.TabTotal(), 6) << "the first tabs count their leaves";
    EXPECT_EQ(TAnswerSetAndExport::TotalText(FLogic.GivenTotal()), "45分");
}

TEST_F(AnswerSetAndExport, TickingMovesItemScoresThroughTheGroups)
{
    Show(FLogic);
    FLogic.ToggleNode(kComp, kColumn1);
    // Unticking the column takes its 1 from both ancestors: 1层 goes from 2 to 1, the section from
    // 3 to 2, and the given total from 45 to 44. The slab is still ticked, which makes the floor
    // partial.
    EXPECT_EQ(Score(kComp, kFloor1), 1);
    EXPECT_EQ(Score(kComp, kSection), 2);
    EXPECT_EQ(Text(kComp, kFloor1), "1层  分值1分");
    EXPECT_EQ(FLogic.Tree(kComp).Node(kFloor1).FState, TScoreCheckState::Partial);
    EXPECT_EQ(FLogic.GivenTotal(), 44);
    FLogic.ToggleNode(kComp, kColumn1);
    EXPECT_EQ(Score(kComp, kFloor1), 2);
    EXPECT_EQ(Score(kComp, kSection), 3);

    // A new score of a ticked item moves its ancestors by the difference.
    FLogic.Select(kComp, kSlab1);
    FLogic.EnterScore("2.5");
    // The slab goes from 1 to 2.5, a difference of 1.5, so the floor rises from 2 to 3.5 and the
    // section from 3 to 4.5.
    EXPECT_EQ(Text(kComp, kSlab1), "有梁板  分值2.5分");
    EXPECT_EQ(Score(kComp, kFloor1), 3.5);
    EXPECT_EQ(Score(kComp, kSection), 4.5);
    EXPECT_EQ(FLogic.TabTotal(), 4.5);

    // Unticking a group unticks its items, each leaving its ancestors.
    FLogic.ToggleNode(kComp, kFloor1);
    EXPECT_EQ(FLogic.Tree(kComp).Node(kSlab1).FState, TScoreCheckState::Unchecked);
    // The floor loses 1 for the column and 2.5 for the slab and ends at 0. The section falls from
    // 4.5 to 1, which is the column of 2层.
    EXPECT_EQ(Score(kComp, kFloor1), 0);
    EXPECT_EQ(Score(kComp, kSection), 1);

    // An unticked item's new score changes no ancestor; a group keeps its sum.
    FLogic.Select(kComp, kColumn1);
    FLogic.EnterScore("5");
    EXPECT_EQ(Score(kComp, kColumn1), 5);
    EXPECT_EQ(Score(kComp, kFloor1), 0);
    FLogic.Select(kComp, kFloor2);
    // A group's score comes from its ticked items, so the 9 is dropped. No message is shown for it
    // either, as the empty list further down confirms.
    FLogic.EnterScore("9");
    EXPECT_EQ(Score(kComp, kFloor2), 1);

    // The first sections count by their section node alone.
    FLogic.Select(0, 1);
    FLogic.EnterScore("5");
    EXPECT_EQ(Score(0, 1), 5);
    // Raising the item from 1 to 5 leaves the section at 10, so the given total does not move.
    EXPECT_EQ(Score(0, 0), 10);
    EXPECT_EQ(FLogic.GivenTotal(), 40 + 1 + 2);
    // Unticking the section node of the second section takes its whole 10 out of the given total:
    // 43 becomes 33.
    FLogic.ToggleNode(1, 0);
    EXPECT_EQ(FLogic.GivenTotal(), 30 + 1 + 2);

    EXPECT_EQ(Messages(), std::vector<std::string>{});
    FLogic.Select(0, 1);
    // Text that is not a number leaves the earlier score of 5 in place and shows one message.
    FLogic.EnterScore("五");
    EXPECT_EQ(Score(0, 1), 5);
    EXPECT_EQ(Messages(), std::vector<std::string>{"请输入数字。"});
}

TEST(AnswerDegrees, AreCheckedInOrder)
{
    // An empty message means accepted. Blanks around the text are allowed, but every part needs
    // its percent sign and a trailing ";" is refused. Equal degrees are found by their text, not
    // their value, which is why "3%;3.0%" passes.
    const struct {
        const char* Text;
        const char* Message;
    } cases[] = {
        {"3%;5%;10%;15%", ""},
        {" 2.5% ", ""},
        {"  ", "误差等级不能为空!"},
        {"3%;5%;", "误差等级设置有误,正确格式如：3%;5%;10%;15%"},
        {"3%;5", "误差等级设置有误,正确格式如：3%;5%;10%;15%"},
        {"3%;5%;3%", "存在相同的误差范围,请重新设置!"},
        {"3%;3.0%", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TAnswerSetAndExport::CheckDegrees(c.Text), c.Message) << c.Text;
}

TEST_F(AnswerSetAndExport, SavedScoresComeBackWithNewItemsCounting)
{
    Show(FLogic);
    FLogic.ToggleNode(kComp, kColumn2);
    FLogic.Select(kComp, kColumn1);
    FLogic.EnterScore("4");
    // The blanks are there on purpose: the text has to come back trimmed.
    FLogic.FDegreeText = " 5%;10% ";
    ASSERT_TRUE(FLogic.Confirm());
    ASSERT_TRUE(fs::exists(FFolder.Path() / "评分内容.xml"));

    // Added after saving, so the scoring file knows nothing of this slab. The second object has to
    // combine the saved scores with the project as it is now.
    FProject.FComponents.push_back({"2层", "有梁板"});
    TAnswerSetAndExport again;
    Show(again);
    EXPECT_EQ(again.FDegreeText, "5%;10%");
    const kvld::TScoreTree& tree = again.Tree(kComp);
    // Six nodes from before and the new one, which comes last because 2层 is the last floor; its
    // index is 6.
    ASSERT_EQ(tree.Count(), 7);
    EXPECT_EQ(tree.Node(kColumn1).FData.Score, 4);
    EXPECT_EQ(tree.Node(kColumn2).FState, TScoreCheckState::Unchecked);
    EXPECT_EQ(tree.Node(6).FText, "有梁板  分值1分");
    EXPECT_EQ(tree.Node(6).FState, TScoreCheckState::Checked);
    // Sums are built from what was loaded: the saved 4 of the column and 1 for the slab. With the
    // 1 of 2层 the section has 6, so the given total is 40 + 6 + 2 = 48.
    EXPECT_EQ(tree.Node(kFloor1).FData.Score, 5);
    EXPECT_EQ(tree.Node(kFloor2).FData.Score, 1) << "only the new slab counts";
    EXPECT_EQ(again.GivenTotal(), 40 + 6 + 2);
}

TEST_F(AnswerSetAndExport, RefusalsWriteNothing)
{
    Show(FLogic);
    FLogic.FDegreeText = "3%;3%";
    EXPECT_FALSE(FLogic.Confirm());
    EXPECT_FALSE(FLogic.Export());
    // Confirm and Export each check the degrees for themselves, hence the same message twice.
    EXPECT_EQ(Messages(), (std::vector<std::string>{"存在相同的误差范围,请重新设置!", "存在相同的误差范围,请重新设置!"}));
    EXPECT_FALSE(fs::exists(FFolder.Path() / "评分内容.xml"));

    // The degrees must be valid again here, otherwise Export would stop at them and the file name
    // would not be reached.
    FLogic.FDegreeText = "3%";
    FLogic.FExportName = "../答案";
    EXPECT_FALSE(FLogic.Export());
    EXPECT_EQ(Messages(), std::vector<std::string>{"导出文件名有误，请重新设置！"});

    TAnswerSetAndExport gone;
    // The test does not make this subfolder, so there is no place to write to.
    gone.Show(FProject, FFolder.Path() / "没有");
    EXPECT_FALSE(gone.Confirm());
    EXPECT_EQ(Messages(), std::vector<std::string>{"当前路径有误，请重新打开工程再尝试！"});
}

TEST_F(AnswerSetAndExport, ExportSavesTheScoresAndTheTickedItems)
{
    Show(FLogic);
    // The slab is unticked and the item of the other section gets 7, so that the two files differ
    // in a way the checks below can see.
    FLogic.ToggleNode(kComp, kSlab1);
    FLogic.Select(kFar, 1);
    FLogic.EnterScore("7");
    ASSERT_TRUE(FLogic.Export());
    EXPECT_EQ(Messages(), std::vector<std::string>{"答案导出成功！"});

    TCaLoadOrSavePrjResultData scores;
    // Read back from disk through a fresh object, so that the checks see what was written and not
    // what the dialog still holds.
    scores.LoadFromFile(FFolder.Path() / "评分内容.xml");
    std::string nm;
    scores.Document().Root().GetAttribute("NM", nm);
    EXPECT_EQ(nm, "评分内容");
    const TXmlNode slab = scores.FindNode({}, "Comp", true, "有梁板", "NM");
    std::string ndc;
    slab.GetAttribute("NDC", ndc);
    // The scoring file keeps the unticked slab and marks it with "F" in NDC, so that the next
    // opening can restore the tick. The standard answer below leaves the slab out altogether.
    EXPECT_EQ(ndc, "F");

    TCaLoadOrSavePrjResultData answer;
    answer.LoadFromFile(FFolder.Path() / "标准答案.xml");
    EXPECT_FALSE(answer.FindNode({}, "Comp", true, "有梁板", "NM")) << "an item that does not count";
    const TXmlNode column = answer.FindNode({}, "FarCompSum", true, "KZ-1", "NM");
    std::string point;
    column.GetAttribute("Point", point);
    EXPECT_EQ(point, "7");
    // The degrees travel with the answer too, here the default ones, since the test did not change
    // them.
    EXPECT_EQ(answer.Degrees, "3%;5%;10%;15%");
}

} // namespace
