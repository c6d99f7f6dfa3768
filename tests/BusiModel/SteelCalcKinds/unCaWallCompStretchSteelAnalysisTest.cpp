// The wall tie notation: its checks and the ties it makes.
#include "BusiModel/SteelCalcKinds/unCaWallCompStretchSteelAnalysis.h"

#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Steel/unCaCompSingleSteelList.h"
#include "BusiModel/Steel/unCaWallCompSteel.h"
#include "BusiModel/SteelCalcKinds/unCaBaseWallSteelCalc.h"
#include "SteelCalcScene.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Tests the tie analysis directly, without a steel data object: the analysis is a plain member and
// each test passes it the notation text itself.
class WallStretchSteelAnalysis : public kvld::test::TSteelCalcScene {
protected:
    void SetUp() override
    {
        TSteelCalcScene::SetUp();
        RegisterWallSteelClasses();
        RegisterWallSteelCalcClasses();
        // Diameters 6 and 8 are entered for the accepted notations. The case A12 relies on 12
        // being absent from the table.
        FWeights->AddProportion("6", "0.222", "0.222", "普通钢筋");
        FWeights->AddProportion("8", "0.395", "0.395", "普通钢筋");
    }
    TCaWallCompStretchSteelAnalysis FAnalysis;
};

} // namespace

TEST_F(WallStretchSteelAnalysis, ChecksTheDiameterCountAndSpacing)
{
    // The spacing bounds are inclusive, so A8@50*5000 passes, while 40 and 6000 fail, one in each
    // direction. A bare A6 is reported as a wrong count, but A8@600, with only one spacing, is
    // reported as a wrong format.
    const struct {
        const char* FText;
        const char* FMessage; // empty: accepted
    } cases[] = {
        {"50A6", ""},
        {"A8@600*600", ""},
        {"A8@50*5000", ""},
        {"A12@600*600", "拉筋直径输入有误，正确的钢筋直径请查看钢筋比重设置表！"},
        {"40000A6", "拉筋根数输入有误，正确的钢筋根数范围为[1,30000]！"},
        {"A6", "拉筋根数输入有误，正确的钢筋根数范围为[1,30000]！"},
        {"A8@40*600", "拉筋间距范围为[50,5000]，正确格式如50A6或A8@600*600"},
        {"A8@600*6000", "拉筋间距范围为[50,5000]，正确格式如50A6或A8@600*600"},
        {"A8@600", "钢筋信息格式输入有误，正确格式如A6@600*600或500A6"},
    };
    for (const auto& c : cases) {
        // Text and message are new for each case, so neither a rewritten notation nor an old
        // message can carry over into the next one.
        std::string text = c.FText;
        std::string message;
        // An empty expected message also stands for the expected verdict: its first character is
        // the terminator, so Check has to return true.
        EXPECT_EQ(FAnalysis.Check(text, message), *c.FMessage == '\0') << c.FText;
        EXPECT_EQ(message, c.FMessage) << c.FText;
    }
}

TEST_F(WallStretchSteelAnalysis, EachGroupMakesOneTie)
{
    auto wall = kvld::MakeObject<TCaComponent>();
    auto list = kvld::MakeObject<TCaCompSingleSteelList>();
    const kvld::TClassInfo& tieClass = TCaWallCompStretchSteel::StaticClassInfo();
    // The result is false even though a tie is added, as the count of two below shows. The return
    // value therefore does not tell whether bars were made.
    EXPECT_FALSE(FAnalysis.CreateCompSteels(wall.get(), "墙身拉筋", tieClass, list.get(), "50A6"));
    EXPECT_FALSE(FAnalysis.CreateCompSteels(wall.get(), "墙身拉筋", tieClass, list.get(), "A8@600*600"));
    FAnalysis.CreateCompSteels(wall.get(), "垂直分布钢筋", tieClass, list.get(), "50A6");
    FAnalysis.CreateCompSteels(nullptr, "墙身拉筋", tieClass, list.get(), "50A6");
    // Only the first two calls add a tie. The other bar kind and the null component leave the list
    // as it was.
    ASSERT_EQ(list->GetCount(), 2);
    auto* counted = dynamic_cast<TCaWallCompStretchSteel*>(list->Items(0));
    auto* spaced = dynamic_cast<TCaWallCompStretchSteel*>(list->Items(1));
    ASSERT_TRUE(counted && spaced);
    EXPECT_EQ(counted->GetCode(), "墙身拉筋");
    // A counted notation such as 50A6 puts its number into the radical and has count mode 1. A
    // spaced one leaves the radical empty, keeps 600*600 as text and has count mode 3.
    EXPECT_EQ(counted->GetSteelRadical(), "50");
    EXPECT_EQ(counted->GetCountMode(), 1);
    EXPECT_EQ(counted->GetSteelLevel(), "A");
    EXPECT_EQ(counted->GetSteelDiameter(), "6");
    EXPECT_EQ(spaced->GetSteelRadical(), "");
    EXPECT_EQ(spaced->GetSpacing(), "600*600");
    EXPECT_EQ(spaced->GetCountMode(), 3);
    EXPECT_EQ(spaced->GetSteelJoinType(), "9000") << "the connection setting of the scene";

    // The tie keeps its spacing and count mode in its element.
    auto copy = kvld::MakeObject<TCaWallCompStretchSteel>();
    copy->Assign(spaced);
    EXPECT_EQ(copy->GetSpacing(), "600*600");
    EXPECT_EQ(copy->GetCountMode(), 3);
    // One search covers both attributes, so they have to stand next to each other and in this
    // order.
    const std::string attributes = spaced->GetXmlAttributes();
    EXPECT_NE(attributes.find("DS=\"600*600\" HSNRT=\"3\""), std::string::npos) << attributes;
}
