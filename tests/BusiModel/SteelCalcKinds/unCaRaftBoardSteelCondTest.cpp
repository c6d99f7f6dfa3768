// The raft bar conditions: the chain of questions each answer opens at an end
// of a bar, the middle part, and the real status of a raft bar.
#include "BusiModel/SteelCalcKinds/unCaRaftBoardSteelCond.h"

#include "BusiModel/Steel/unCaRaftBoardCompSteel.h"
#include "BusiModel/SteelCalc/CondPairs.h"
#include "Library/Rules/unCondSet.h"
#include "BusiModel/Foundation/unCaUndoRedoObject.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

using TPairs = kvld::test::TCondPairs;
using kvld::test::PairsOf;

// Conditions over status answers the test gives, noting the side asked.
class TScriptedCond : public TCaRaftBoardSteelCond {
public:
    std::map<std::string, std::string> FAnswers;
    bool FAskedLeft = false;
    bool FAskedRight = false;

protected:
    std::string GetStatus(TCaBaseCompSteel&, std::string_view Question, bool IsLeft) override
    {
        (IsLeft ? FAskedLeft : FAskedRight) = true;
        const auto found = FAnswers.find(std::string(Question));
        return found == FAnswers.end() ? std::string() : found->second;
    }
};

TPairs Fill(TCaRaftBoardSteelCond& Cond, std::string_view Part)
{
    auto bar = kvld::MakeObject<TCaRaftBoardCompTopSteel>();
    Cond.SetPartWord(Part);
    TCondSet conditions;
    Cond.FillConditions(*bar, conditions);
    return PairsOf(conditions);
}

const std::map<std::string, std::string> kTopEnd = {
    {"长度类型", "端点长度"}, {"钢筋类型", "面筋"}, {"是否变截面", "否"}, {"相交构件", "基础梁"}, {"是否有梁", "是"}};

} // namespace

TEST(RaftBoardSteelCond, EachAnswerOpensItsFollowUps)
{
    struct TCase {
        std::map<std::string, std::string> Answers;
        TPairs Expected;
    };
    std::map<std::string, std::string> stepped = kTopEnd;
    stepped["是否变截面"] = "是";
    std::map<std::string, std::string> bottom = kTopEnd;
    bottom["钢筋类型"] = "底筋";
    std::map<std::string, std::string> middleStepped = kTopEnd;
    middleStepped["钢筋类型"] = "中间层筋";
    middleStepped["是否变截面"] = "是";
    const TCase cases[] = {
        {kTopEnd, {{"长度类型", "端点长度"}, {"钢筋类型", "面筋"}, {"是否变截面", "否"}, {"相交构件", "基础梁"}}},
        {stepped, {{"长度类型", "端点长度"}, {"钢筋类型", "面筋"}, {"是否变截面", "是"}, {"是否有梁", "是"}}},
        {bottom, {{"长度类型", "端点长度"}, {"钢筋类型", "底筋"}, {"是否变截面", "否"}, {"相交构件", "基础梁"}}},
        {middleStepped, {{"长度类型", "端点长度"}, {"钢筋类型", "中间层筋"}, {"是否变截面", "是"}}},
        {{{"长度类型", "端点长度"}, {"钢筋类型", "负筋"}}, {{"长度类型", "端点长度"}, {"钢筋类型", "负筋"}}},
        {{}, {{"长度类型", ""}}},
    };
    for (const TCase& c : cases) {
        TScriptedCond cond;
        cond.FAnswers = c.Answers;
        EXPECT_EQ(Fill(cond, "右端点长度"), c.Expected);
        EXPECT_FALSE(cond.FAskedLeft);
    }
}

TEST(RaftBoardSteelCond, TheLeftEndAsksTheLeftSideAndOtherWordsAskNothing)
{
    TScriptedCond left;
    left.FAnswers = kTopEnd;
    EXPECT_EQ(Fill(left, "左端点长度").size(), 4U);
    EXPECT_TRUE(left.FAskedLeft);
    EXPECT_FALSE(left.FAskedRight);

    TScriptedCond other;
    other.FAnswers = kTopEnd;
    EXPECT_EQ(Fill(other, "左部长"), TPairs{});
    EXPECT_FALSE(other.FAskedLeft || other.FAskedRight);
}

TEST(RaftBoardSteelCond, TheMiddleRecordsItsLengthTypeAndTheEndType)
{
    TScriptedCond cond;
    cond.FAnswers = {{"端点类型", "外伸"}};
    EXPECT_EQ(Fill(cond, "中部"), (TPairs{{"长度类型", "中部"}, {"端点类型", "外伸"}}));
    EXPECT_FALSE(cond.FAskedLeft);
    EXPECT_TRUE(cond.FAskedRight);
}

TEST(RaftBoardSteelCond, ABottomBarsRightEndByItsRealStatus)
{
    TCaRaftBoardSteelCond cond;
    auto bar = kvld::MakeObject<TCaRaftBoardCompBottomSteel>();
    cond.SetPartWord("右端点长度");
    TCondSet conditions;
    cond.FillConditions(*bar, conditions);
    EXPECT_EQ(PairsOf(conditions),
              (TPairs{{"长度类型", "端点长度"}, {"钢筋类型", "底筋"}, {"是否变截面", "否"}, {"相交构件", "无"}}));
}

// The formula rules ask with the kind word "筏板钢筋" and the part word
// behind it; the part word decides the walk.
TEST(RaftBoardSteelCond, TheFormulaRulesContextNamesThePartAfterTheKindWord)
{
    TScriptedCond cond;
    cond.FAnswers = {{"端点类型", "外伸"}};
    cond.SetContext("筏板钢筋", "中部");
    auto bar = kvld::MakeObject<TCaRaftBoardCompTopSteel>();
    TCondSet conditions;
    cond.FillConditions(*bar, conditions);
    EXPECT_EQ(PairsOf(conditions), (TPairs{{"长度类型", "中部"}, {"端点类型", "外伸"}}));
}
