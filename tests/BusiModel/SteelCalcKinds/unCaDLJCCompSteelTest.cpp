// Isolated-footing bars: their kind words in the footing bar factory, the
// footing's data and operation by component word, and the bar variables of
// the start length and the bends.
#include "BusiModel/SteelCalcKinds/unCaDLJCCompSteel.h"

#include "BusiModel/Steel/unCaBaseCompSteelOper.h"
#include "BusiModel/Steel/unCaCompSteelDataFactory.h"
#include "BusiModel/SteelCalcKinds/unCaDLJCCompSteelData.h"
#include "SteelCalcScene.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// The bar classes and the data classes are registered by separate calls, and the first test looks
// up both kinds: bars through the factory, data and operation through their own factories.
class DLJCCompSteel : public kvld::test::TSteelCalcScene {
protected:
    void SetUp() override
    {
        TSteelCalcScene::SetUp();
        RegisterDLJCCompSteelClasses();
        RegisterDLJCCompSteelDataClasses();
    }
};

} // namespace

TEST_F(DLJCCompSteel, TheFootingFindsItsBarsDataAndOperationByItsWord)
{
    const std::unique_ptr<TCaBaseCompSteelFactory> factory =
        GetCompSteelFactoryFactory().CreateFactory("基础工程", "独立基础");
    ASSERT_NE(factory, nullptr);
    // The word that creates a bar is also its type and its Chinese type name, so a renamed word
    // must change in all three places together.
    for (const char* word : {"横向受力筋", "纵向受力筋", "短向加强筋", "顶部柱间钢筋"}) {
        std::unique_ptr<TCaBaseCompSteel> bar = factory->CreateSteel(word);
        ASSERT_NE(bar, nullptr) << word;
        EXPECT_EQ(bar->GetCompSteelType(), word);
        EXPECT_EQ(bar->GetSteelTypeChs(), word);
        EXPECT_EQ(bar->GetCompSubClass(), "独立基础");
        EXPECT_EQ(bar->GetSteelPicNum(), "0001");
        EXPECT_EQ(bar->GetSteelType(), sstLong);
    }
    // Words are matched whole: this one is the tail of two registered words and still finds no
    // class.
    EXPECT_EQ(factory->FindClass("受力筋"), nullptr);
    std::unique_ptr<TCaBaseCompSteelOper> oper = GetCompSteelOperFactory().CreateOper("基础工程", "独立基础");
    ASSERT_NE(oper, nullptr);
    EXPECT_STREQ(oper->ClassName(), "TCaDLJCCompSteelOper");
    EXPECT_NE(GetCompSteelDataFactory().FindClass("独立基础"), nullptr);
}

TEST_F(DLJCCompSteel, BendsReadTheirSettingAsANumberOrAMultipleOfTheDiameter)
{
    auto bar = kvld::MakeObject<TCaDLJCCompHorzStressSteel>();
    bar->SetSteelDiameter("12");
    // In "15*d" the d stands for the bar's diameter, so with diameter 12 the bend is 15 x 12 =
    // 180. A plain number such as "0" is used without the diameter.
    Set("独立基础下部钢筋弯折长度", "15*d");
    Set("独立基础上部钢筋弯折长度", "0");
    double value = -1;
    std::string unit;
    std::string text;
    ASSERT_TRUE(bar->GetVariableValue("底部弯折", value, unit));
    EXPECT_DOUBLE_EQ(value, 180);
    ASSERT_TRUE(bar->GetVariableValueText("底部弯折", text));
    EXPECT_EQ(text, "180");
    // The text keeps the multiplication with the diameter filled in, while the value text two
    // lines up gives the finished result.
    EXPECT_EQ(bar->GetVariableText("底部弯折", 3), "15*12");
    ASSERT_TRUE(bar->GetVariableValue("顶部弯折", value, unit));
    EXPECT_DOUBLE_EQ(value, 0);
    EXPECT_EQ(bar->GetVariableText("顶部弯折", 3), "0");

    // The start length is fixed; the net length of an unowned bar is 0.
    Set("独立基础下部钢筋弯折长度", "12.6");
    // The setting is read again at each request, so the same bar now answers with the new value.
    // 12.6 is rounded to the whole number 13.
    ASSERT_TRUE(bar->GetVariableValue("底部弯折", value, unit));
    EXPECT_DOUBLE_EQ(value, 13);
    ASSERT_TRUE(bar->GetVariableValue("起步长度", value, unit));
    EXPECT_DOUBLE_EQ(value, 50);
    ASSERT_TRUE(bar->GetVariableValueText("起步长度", text));
    EXPECT_EQ(text, "50");
    // The variable is still answered for a bar without an owner. The value held 50 from the
    // request before, so the 0 has really been written.
    ASSERT_TRUE(bar->GetVariableValue("净长", value, unit));
    EXPECT_DOUBLE_EQ(value, 0);
}

TEST_F(DLJCCompSteel, ShortBarsSpanTheirSpreadAndTopBarsTheirOwnLength)
{
    auto shortBar = kvld::MakeObject<TCaDLJCCompShortReinforceSteel>();
    // No net length is set on this bar: GetNetLength answers with the spread. The top bar below
    // keeps a net length of its own.
    shortBar->SetSpreadLength(1200);
    auto topBar = kvld::MakeObject<TCaDLJCCompBetweenPillarTopSteel>();
    topBar->SetNetLength(900);
    EXPECT_DOUBLE_EQ(shortBar->GetNetLength(), 1200);
    EXPECT_DOUBLE_EQ(topBar->GetNetLength(), 900);
}
