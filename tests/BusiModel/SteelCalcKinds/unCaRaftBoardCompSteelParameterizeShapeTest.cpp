// The shapes of the raft bar kinds: the steel parameters a new bar component
// of each kind starts with, the kind they are offered to and their files.
#include "BusiModel/SteelCalcKinds/unCaRaftBoardCompSteelParameterizeShape.h"

#include "BusiModel/SectionShapes/SectionShapeTestSupport.h"
#include "BusiModel/Steel/unCaCompSteelParam.h"
#include "BusiModel/Steel/unCaCompSteelParamList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct TExpected {
    std::string Name;
    TCaParamType Type;
    std::string Default;
};

void ExpectSteelParams(TCaListParameterizeShape& Shape, const std::vector<TExpected>& Expected)
{
    TCaCompSteelParamList& steel = *Shape.GetSteelParamList();
    ASSERT_EQ(steel.Count(), static_cast<int>(Expected.size()));
    for (int i = 0; i < steel.Count(); ++i) {
        TCaCompSteelParam& param = *steel.Items(i);
        EXPECT_EQ(param.GetCode(), Expected[i].Name) << i;
        EXPECT_EQ(param.GetName(), Expected[i].Name) << i;
        EXPECT_EQ(param.GetParamType(), Expected[i].Type) << i;
        EXPECT_EQ(param.GetParamExpr(), Expected[i].Default) << i;
        EXPECT_EQ(param.GetDefExpr(), Expected[i].Default) << i;
        EXPECT_EQ(param.GetGroup(), "钢筋属性") << i;
        EXPECT_EQ(param.GetParamEditType(), etEditBox) << i;
        EXPECT_EQ(param.GetUnits(), "") << i;
    }
}

class RaftBarShapes : public ::testing::Test {
protected:
    void SetUp() override { RegisterRaftBoardSteelShapeClasses(); }
};

} // namespace

TEST_F(RaftBarShapes, TheMainBarShape)
{
    auto shape = kvld::test::NewShape("TCaRaftBoardCompSteelParameterizeShape");
    ASSERT_TRUE(shape);
    EXPECT_EQ(shape->GetName(), "筏板主筋");
    EXPECT_EQ(shape->GetStorageFileName(), "筏板主筋.xml");
    EXPECT_TRUE(shape->MatchesCategory("基础工程", "筏板主筋"));
    EXPECT_FALSE(shape->MatchesCategory("基础工程", "筏板负筋"));
    ExpectSteelParams(*shape, {{"钢筋信息", ptText, "B12@200"},
                               {"类别", ptText, "底筋"},
                               {"钢筋锚固", ptText, "0"},
                               {"钢筋锚固2", ptText, "0"},
                               {"钢筋搭接", ptText, "0"},
                               {"钢筋搭接2", ptText, "0"}});
}

TEST_F(RaftBarShapes, TheNegativeBarShapeHasElevenParametersWithNumberLabels)
{
    auto shape = kvld::test::NewShape("TCaRaftBoardCompBearingSteelParameterizeShape");
    ASSERT_TRUE(shape);
    EXPECT_EQ(shape->GetName(), "筏板负筋");
    EXPECT_EQ(shape->GetStorageFileName(), "筏板负筋.xml");
    EXPECT_TRUE(shape->MatchesCategory("基础工程", "筏板负筋"));
    ExpectSteelParams(*shape, {{"钢筋信息", ptText, "B12@250"},
                               {"左标注", ptNumber, "900"},
                               {"右标注", ptNumber, "1200"},
                               {"左弯折", ptText, "0"},
                               {"右弯折", ptText, "0"},
                               {"非单边标注含支座", ptText, "是"},
                               {"单边标注位置", ptText, "支座内边线"},
                               {"钢筋锚固", ptText, "0"},
                               {"钢筋搭接", ptText, "0"},
                               {"钢筋锚固2", ptText, "0"},
                               {"钢筋搭接2", ptText, "0"}});
}

TEST_F(RaftBarShapes, TheSpanningBarShapeMeasuresItsLabelByOneSetting)
{
    auto shape = kvld::test::NewShape("TCaSpanRaftBoardCompSteelParameterizeShape");
    ASSERT_TRUE(shape);
    EXPECT_EQ(shape->GetName(), "跨筏板主筋");
    EXPECT_EQ(shape->GetStorageFileName(), "跨筏板主筋.xml");
    EXPECT_TRUE(shape->MatchesCategory("基础工程", "跨筏板主筋"));
    ExpectSteelParams(*shape, {{"钢筋信息", ptText, "B12@250"},
                               {"左标注", ptNumber, "900"},
                               {"右标注", ptNumber, "1200"},
                               {"左弯折", ptText, "0"},
                               {"右弯折", ptText, "0"},
                               {"标注长度位置", ptText, "支座内边线"},
                               {"钢筋锚固", ptText, "0"},
                               {"钢筋搭接", ptText, "0"},
                               {"钢筋锚固2", ptText, "0"},
                               {"钢筋搭接2", ptText, "0"}});
}
