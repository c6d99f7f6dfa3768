// The stair analyser: reading a row's notation, the bar picture of the atlas,
// the joint kind, the slope parameters and the notation check.
#include "BusiModel/SteelCalcKinds/unCaStairBaseSteelAnalysis.h"

#include "StairAtlasScene.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using kvld::test::TStairAtlasScene;

class StairSteelAnalysis : public TStairAtlasScene {
protected:
    void SetUp() override
    {
        TStairAtlasScene::SetUp();
        FillStairAtlas(*FAtlas);
    }
    std::string Param(std::string_view Code) { return FAtlas->GetAtlasParamList().FindParamByCode(Code)->GetValueText(); }

    TCaStairBaseSteelAnalysis FAnalysis;
    std::unique_ptr<TCaBaseAtlas> FAtlas = kvld::MakeObject<TCaBaseAtlas>();
};

} // namespace

TEST_F(StairSteelAnalysis, ReadsSpacedAndCountedNotations)
{
    const struct {
        const char *FNotation, *FGrade, *FDiameter, *FSpacing, *FCount;
        bool FSpaced;
    } cases[] = {
        {"B12@150/200", "B", "12", "200", "", true},
        {"BF12@200", "BF", "12", "200", "", true},
        {"C10@150", "C", "10", "150", "", true},
        {"4B14", "B", "14", "", "4", false},
        {"4B14+2C12", "C", "12", "", "2", false}, // the last group stays
    };
    for (const auto& c : cases) {
        TCaInputCompSteelInfo& row = AddRow(*FAtlas, "下部钢筋", c.FNotation);
        row.SetCountByFormula(!c.FSpaced);
        EXPECT_TRUE(FAnalysis.AnalyseInputSteel(row)) << c.FNotation;
        EXPECT_EQ(row.GetCompSubClass(), "楼梯");
        EXPECT_EQ(row.GetSteelLevel(), c.FGrade) << c.FNotation;
        EXPECT_EQ(row.GetSteelDiameter(), c.FDiameter) << c.FNotation;
        EXPECT_EQ(row.GetSteelSpacing(), c.FSpacing) << c.FNotation;
        EXPECT_EQ(row.GetSteelRadical(), c.FCount) << c.FNotation;
        EXPECT_EQ(row.GetCountByFormula(), c.FSpaced) << c.FNotation;
    }
}

TEST_F(StairSteelAnalysis, AnUnreadNotationLeavesTheRowAsItWas)
{
    for (const char* notation : {"B@200", "@200", "BFX@200", "4B1?", ""}) {
        TCaInputCompSteelInfo& row = AddRow(*FAtlas, "下部钢筋", notation);
        row.SetSteelLevel("A");
        row.SetSteelDiameter("8");
        row.SetSteelPicNum("9999");
        EXPECT_FALSE(FAnalysis.AnalyseInputSteel(row)) << notation;
        EXPECT_EQ(row.GetSteelLevel(), "A") << notation;
        EXPECT_EQ(row.GetSteelDiameter(), "8") << notation;
        EXPECT_EQ(row.GetSteelPicNum(), "9999") << notation;
        EXPECT_EQ(row.GetCompSubClass(), "楼梯") << notation;
    }
}

TEST_F(StairSteelAnalysis, ChoosesThePictureByAtlasBarAndGrade)
{
    const struct {
        const char *FAtlas, *FBar, *FGrade, *FPicture;
    } cases[] = {
        {"AT型楼梯", "上梯梁上部钢筋", "A", "2131"}, {"AT型楼梯", "上梯梁上部钢筋", "C", "2031"},
        {"DT型楼梯", "下部钢筋1", "A", "2226"},     {"DT型楼梯", "下部钢筋1", "B", "2036"},
        {"CT型楼梯", "分布筋", "A", "0201"},        {"", "分布筋", "C", "0001"},
        {"AT型楼梯", "下部钢筋1", "C", ""},         {"BT型楼梯", "上梯梁上部钢筋", "A", "2132"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TCaStairBaseSteelAnalysis::PictureNumber(c.FAtlas, c.FBar, c.FGrade), c.FPicture)
            << c.FAtlas << c.FBar << c.FGrade;

    // Through a row of the atlas: its name, the row's bar and grade, and the
    // joint kind of the connection settings for the grade.
    TCaInputCompSteelInfo& row = AddRow(*FAtlas, "上梯梁上部钢筋", "4A10");
    ASSERT_TRUE(FAnalysis.AnalyseInputSteel(row));
    EXPECT_EQ(row.GetSteelPicNum(), "2131");
    EXPECT_EQ(row.GetSteelJoinType(), "直螺纹连接");
    TCaInputCompSteelInfo& lapped = AddRow(*FAtlas, "下部钢筋", "C12@150");
    ASSERT_TRUE(FAnalysis.AnalyseInputSteel(lapped));
    EXPECT_EQ(lapped.GetSteelPicNum(), "0001");
    EXPECT_EQ(lapped.GetSteelJoinType(), "绑扎");
}

TEST_F(StairSteelAnalysis, RefreshesTheSlopeOfTheAtlas)
{
    ASSERT_TRUE(FAnalysis.AnalyseInputSteel(AddRow(*FAtlas, "下部钢筋", "C12@150")));
    // H = 2600, xc = sqrt(2600² + 1500²) = 3001.67, k = 3001.67 / 2600.
    EXPECT_EQ(Param("xc"), "3001.67");
    EXPECT_EQ(Param("k"), "1.154");

    FAtlas->GetAtlasParamList().FindParamByCode("n")->SetValueText("0");
    TCaStairBaseSteelAnalysis::UpdateSlope(*FAtlas);
    EXPECT_EQ(Param("xc"), "1500");
    EXPECT_EQ(Param("k"), "0");
}

TEST_F(StairSteelAnalysis, ChecksCountsDiametersSpacingsAndGroups)
{
    const struct {
        const char* FText;
        bool FValid;
        const char* FMessage;
    } cases[] = {
        {"B12@150/200", true, ""},
        {"4B14", true, ""},
        {"b12@200", true, ""}, // upper-cased first
        {"B12@200+", false, "钢筋信息格式有误，正确格式如B12@200或4B14"},
        {"0B12", false, "钢筋数量输入有误，正确的钢筋数量范围为[1,30000]之间的整数！"},
        {"4B13", false, "钢筋直径输入有误，正确的钢筋直径请查看钢筋比重设置表！"},
        {"B12@20", false, "钢筋间距输入有误，正确的钢筋间距范围为[50,5000]！"},
        {"B12@150/20", false, "钢筋间距输入有误，正确的钢筋间距范围为[50,5000]！"},
    };
    for (const auto& c : cases) {
        std::string text = c.FText, message;
        EXPECT_EQ(FAnalysis.Check(text, message), c.FValid) << c.FText;
        EXPECT_EQ(message, c.FMessage) << c.FText;
    }
    // More than two bars joined by "+" (the pattern refuses them before).
    std::string message;
    EXPECT_FALSE(FAnalysis.Validate("2B12+2B14+2B10", message));
    EXPECT_EQ(message, "通长筋信息格式有误，钢筋中+连接符号不能超过1个");
}
