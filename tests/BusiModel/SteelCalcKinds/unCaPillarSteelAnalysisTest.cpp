#include "BusiModel/SteelCalcKinds/unCaPillarSteelAnalysis.h"

#include "PillarNotationScene.h"

#include "BusiModel/Steel/unCaPillarCompHoopSteel.h"
#include "BusiModel/SteelCalcKinds/unCaConstructPillarCompSteel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using PillarAnalysis = kvld::test::PillarNotationScene;

struct TCheckCase {
    const char* Kind;
    const char* Text;
    bool Accepted;
    const char* Message;
};

TEST_F(PillarAnalysis, NotationsAreCheckedWithTheKindsMessages)
{
    const TCheckCase cases[] = {
        {"角筋", "4C25+2C20", true, ""},
        {"角筋", "*4c25", true, ""},
        {"角筋", "4C25+", false, "钢筋信息格式输入有误，正确格式如4C20"},
        {"角筋", "0C25", false, "钢筋根数范围为[1,30000]，正确格式如4C20"},
        {"角筋", "4C25+2C21", false, "钢筋直径输入有误，正确的钢筋直径请查看钢筋比重设置表！"},
        {"箍筋", "A10@100", true, ""},
        {"箍筋", "CF12@100/200", true, ""},
        {"箍筋", "A10@200/100", false, "箍筋加密间距应小于非加密间距，正确格式如A10@100/200"},
        {"箍筋", "A10@0/100", false, "箍筋加密区间距范围为(0,5000]，正确格式如A10@100/200"},
        {"箍筋", "A10@100/6000", false, "箍筋非加密区间距范围为(0,5000]，正确格式如A10@100/200"},
        {"箍筋", "A11@100/200", false, "箍筋直径输入有误，正确的钢筋直径请查看钢筋比重设置表！"},
        {"箍筋", "A10", false, "箍筋信息格式输入有误，正确格式如A10@100/200"},
        {"核芯区箍筋", "A10@0", false, "核芯区箍筋加密区间距范围为(0,5000]，正确格式如A10@100"},
        {"核芯区箍筋", "A10", false, "核芯区箍筋信息格式输入有误，正确格式如A10@100！"},
    };
    for (const TCheckCase& item : cases) {
        std::string message;
        EXPECT_EQ(Check(item.Kind, item.Text, message), item.Accepted) << item.Kind << " " << item.Text;
        EXPECT_EQ(message, item.Message) << item.Kind << " " << item.Text;
    }
}

TEST(PillarHoopNotation, GradeDiameterAndSpacingsSplit)
{
    const kvld::TPillarHoopNotation cf = kvld::SplitPillarHoop("CF12@100/200");
    EXPECT_EQ(cf.Grade, "CF");
    EXPECT_EQ(cf.Diameter, "12");
    EXPECT_EQ(cf.Dense, "100");
    EXPECT_EQ(cf.Normal, "200");
    const kvld::TPillarHoopNotation one = kvld::SplitPillarHoop("A10@100");
    EXPECT_EQ(one.Grade, "A");
    EXPECT_EQ(one.Dense, "100");
    EXPECT_EQ(one.Normal, "100");
}

TEST(PillarSerialNo, NumberedOnTheBarsOwnSide)
{
    TCaPillarCompLongSteel bar;
    const int expected[] = {1, 2, 3, 1, 2, 3};
    for (int i = 0; i < 6; ++i) {
        TCaPillarSteelAnalysis1::SetSerialNo(bar, 6, i, 3);
        EXPECT_EQ(bar.GetSteelSerialNo(), std::to_string(expected[i]));
    }
}

TEST_F(PillarAnalysis, HoopsOfTheLimbLayoutNumberedAfterTheOuterHoop)
{
    SetParam("肢数", "4*4");
    SetParam("B", "1");
    SetParam("H", "1");
    ASSERT_TRUE(Build("箍筋", TCaPillarCompHoopSteel::StaticClassInfo(), "C10@100/200"));
    ASSERT_EQ(Count(), 3);
    EXPECT_EQ(Codes(), (std::vector<std::string>{"箍筋 1", "箍筋 2", "箍筋 3"}));
    auto& outer = Bar<TCaPillarCompHoopSteel>(0);
    EXPECT_EQ(outer.GetHoopSteelNo(), "外侧箍筋(1#)");
    for (int i = 0; i < Count(); ++i) {
        auto& hoop = Bar<TCaPillarCompHoopSteel>(i);
        EXPECT_EQ(hoop.GetSteelLevel() + hoop.GetSteelDiameter(), "C10");
        EXPECT_EQ(hoop.GetSteelMin(), 100);
        EXPECT_EQ(hoop.GetSteelMax(), 200);
        EXPECT_EQ(hoop.GetSteelJoinType(), "绑扎");
        EXPECT_EQ(hoop.GetHoopSteelNumReceiveType(), hsnrtLevelDiameterDistance);
    }
    EXPECT_EQ(Bar<TCaPillarCompHoopSteel>(1).GetHoopSteelType(), hstBSide);
    EXPECT_EQ(Bar<TCaPillarCompHoopSteel>(2).GetHoopSteelType(), hstHSide);
}

TEST_F(PillarAnalysis, HoopsNeedTheLimbParameterAndAStarredNameTakesTheDenseSpacing)
{
    SetParam("肢数", "*4");
    EXPECT_FALSE(Build("箍筋", TCaPillarCompHoopSteel::StaticClassInfo(), "A10@100/200"));
    EXPECT_EQ(Count(), 0);

    FPillar->SetName("KZ*1");
    SetParam("肢数", "2*2");
    ASSERT_TRUE(Build("箍筋", TCaPillarCompHoopSteel::StaticClassInfo(), "A10@100/200"));
    ASSERT_EQ(Count(), 1);
    EXPECT_EQ(Bar<TCaPillarCompHoopSteel>(0).GetSteelMax(), 100);
}

struct TTieCase {
    const char* Mode;
    std::vector<std::string> Codes;
};

TEST_F(PillarAnalysis, ConstructPillarTiesByMode)
{
    const TTieCase cases[] = {
        {"下部预留钢筋，上部预留埋件", {"构造柱预留筋"}},
        {"下部预留钢筋，上部植筋", {"构造柱预留筋", "构造柱植筋"}},
        {"上下部均预留钢筋", {"构造柱预留筋", "构造柱预留筋"}},
        {"上下部均预留埋件", {"构造柱预留件插筋"}},
        {"上下部均采用植筋", {"构造柱植筋", "构造柱植筋"}},
        {"其它", {}},
    };
    for (const TTieCase& item : cases) {
        FList->Clear();
        TCaPillarSteelAnalysis1::AddConstructPillarBars(FPillar.get(), "节点2", item.Mode, "4", "C", "12", FList.get());
        std::vector<std::string> codes;
        for (int i = 0; i < Count(); ++i) {
            codes.push_back(Bar(i).GetCode());
            EXPECT_EQ(Bar(i).GetSteelRadical(), "4");
            EXPECT_TRUE(Bar(i).GetNotationFlag());
            EXPECT_EQ(Bar(i).GetSteelJoinType(), "绑扎");
        }
        EXPECT_EQ(codes, item.Codes) << item.Mode;
    }
}

TEST_F(PillarAnalysis, ConstructPillarFormulasByNodeAndJoint)
{
    TCaPillarSteelAnalysis1::AddConstructPillarBars(FPillar.get(), "节点2", "上下部均预留钢筋", "4", "C", "12",
                                                    FList.get());
    ASSERT_EQ(Count(), 2);
    auto& upper = Bar<TCaConstructPillarCompObligateSteel>(0);
    auto& lower = Bar<TCaConstructPillarCompObligateSteel>(1);
    EXPECT_FALSE(upper.IsLowerBar());
    EXPECT_TRUE(lower.IsLowerBar());
    EXPECT_EQ(upper.GetSteelPicNum(), "1001");
    EXPECT_EQ(upper.GetSteelFormula(), "[单筋!本层露出长度]+[单筋!搭接长度]+12*[单筋!d]+[单筋!节点高]-25");

    FList->Clear();
    TCaPillarSteelAnalysis1::AddConstructPillarBars(FPillar.get(), "节点1", "下部预留钢筋，上部预留埋件", "4", "C",
                                                    "12", FList.get());
    EXPECT_EQ(Bar(0).GetSteelFormula(), "[单筋!本层露出长度]+[单筋!搭接长度]+[单筋!laE]");

    // Bars that are not lap-tied have no lap in their formula.
    FConnect.FJoint = "直螺纹连接";
    FList->Clear();
    TCaPillarSteelAnalysis1::AddConstructPillarBars(FPillar.get(), "节点2", "上下部均采用植筋", "4", "C", "12",
                                                    FList.get());
    EXPECT_EQ(Bar(0).GetSteelPicNum(), "0001");
    EXPECT_EQ(Bar(0).GetSteelFormula(), "[单筋!本层露出长度]+[单筋!锚固深度]");
}

} // namespace
