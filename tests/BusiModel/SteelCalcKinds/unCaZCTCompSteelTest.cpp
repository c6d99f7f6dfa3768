// Pile-cap bars: their kind words in the pile-cap bar factory, the cap's data
// and operation by component word, the net lengths of the main bars and the
// perimeter of the side bars.
#include "BusiModel/SteelCalcKinds/unCaZCTCompSteel.h"

#include "BusiModel/Steel/unCaBaseCompSteelOper.h"
#include "BusiModel/Steel/unCaCompSteelDataFactory.h"
#include "BusiModel/SteelCalcKinds/unCaZCTSteelClasses.h"
#include "Platform/Core/kvldNumText.h"
#include "SteelCalcScene.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

class ZCTCompSteel : public kvld::test::TSteelCalcScene {
protected:
    void SetUp() override
    {
        TSteelCalcScene::SetUp();
        RegisterZCTSteelClasses();
    }
};

} // namespace

TEST_F(ZCTCompSteel, TheCapFindsItsBarsDataAndOperationByItsWord)
{
    const std::unique_ptr<TCaBaseCompSteelFactory> factory =
        GetCompSteelFactoryFactory().CreateFactory("基础工程", "桩承台");
    ASSERT_NE(factory, nullptr);
    const struct {
        const char* Word;
        const char* ClassName;
        const char* Display;
        TSingleSteelType Type;
        const char* SubClass;
    } cases[] = {
        {"横向受力筋", "TCaZCTCompHorzStressSteel", "横向受力筋", sstLong, "桩承台"},
        {"纵向受力筋", "TCaZCTCompVertStressSteel", "纵向受力筋", sstLong, "桩承台"},
        // Loops keep the "环式" word in their type but show the plain name.
        {"环式横向受力筋", "TCaZCTLoopCompHorzStressSteel", "横向受力筋", sstLong, "桩承台"},
        {"环式纵向受力筋", "TCaZCTLoopCompVertStressSteel", "纵向受力筋", sstLong, "桩承台"},
        {"侧面受力筋", "TCaZCTCompSideStressSteel", "侧面受力筋", sstLong, "桩承台"},
        {"上部受力筋", "TCaZCTCompUpStressSteel", "上部受力筋", sstLong, "桩承台"},
        {"下部受力筋", "TCaZCTCompDownStressSteel", "下部受力筋", sstLong, "桩承台"},
        {"承台加强筋", "TCaZCTCompPegReinforceSteel", "承台加强筋", sstLong, "桩承台"},
        // The hoops of beam-style caps belong to foundations at large.
        {"箍筋", "TCaZCTCompHoopSteel", "箍筋", sstHoop, "基础"},
        {"拉筋", "TCaZCTCompStretchSteel", "拉筋", sstHoop, "基础"},
    };
    for (const auto& c : cases) {
        std::unique_ptr<TCaBaseCompSteel> bar = factory->CreateSteel(c.Word);
        ASSERT_NE(bar, nullptr) << c.Word;
        EXPECT_STREQ(bar->ClassName(), c.ClassName);
        EXPECT_EQ(bar->GetCompSteelType(), c.Word);
        EXPECT_EQ(bar->GetSteelTypeChs(), c.Display) << c.Word;
        EXPECT_EQ(bar->GetSteelType(), c.Type) << c.Word;
        EXPECT_EQ(bar->GetCompCategory(), "基础工程");
        EXPECT_EQ(bar->GetCompSubClass(), c.SubClass) << c.Word;
    }
    EXPECT_EQ(factory->FindClass("受力筋"), nullptr);
    std::unique_ptr<TCaBaseCompSteelOper> oper = GetCompSteelOperFactory().CreateOper("基础工程", "桩承台");
    ASSERT_NE(oper, nullptr);
    EXPECT_STREQ(oper->ClassName(), "TCaZCTCompSteelOper");
    EXPECT_NE(GetCompSteelDataFactory().FindClass("桩承台"), nullptr);
}

TEST_F(ZCTCompSteel, MainBarsTakeTheirRunOrTheirAverageLength)
{
    auto bar = kvld::MakeObject<TCaZCTCompHorzStressSteel>();
    bar->SetRun(0, 0, 1000.4, 1000.4);
    bar->SetAverageLength(1250);
    EXPECT_DOUBLE_EQ(bar->GetNetLength(), 1250);
    bar->SetUseEndPoints(true);
    EXPECT_DOUBLE_EQ(bar->GetNetLength(), 1415);

    // Without a cap the loops and the beam-style bars span nothing, and the
    // reinforcement bars are as long as their spacing value.
    auto loop = kvld::MakeObject<TCaZCTLoopCompVertStressSteel>();
    loop->SetUseEndPoints(true);
    loop->SetRun(0, 0, 0, 900);
    EXPECT_DOUBLE_EQ(loop->GetNetLength(), 0);
    auto peg = kvld::MakeObject<TCaZCTCompPegReinforceSteel>();
    peg->SetSpacing(640);
    EXPECT_DOUBLE_EQ(peg->GetNetLength(), 640);
}

TEST_F(ZCTCompSteel, SidePerimeterRoundsHalvesAwayFromZero)
{
    auto bar = kvld::MakeObject<TCaZCTCompSideStressSteel>();
    double value = 0;
    std::string unit;
    std::string text;
    for (const auto& [perimeter, whole] : {std::pair{8200.5, 8201.0}, std::pair{8201.5, 8202.0},
                                           std::pair{8200.49, 8200.0}}) {
        bar->SetPerimeter(perimeter);
        ASSERT_TRUE(bar->GetVariableValue("周长", value, unit));
        EXPECT_DOUBLE_EQ(value, whole) << perimeter;
        ASSERT_TRUE(bar->GetVariableValueText("周长", text));
        EXPECT_EQ(text, kvld::FloatToStr(whole));
        EXPECT_EQ(bar->GetVariableText("周长", 3), kvld::FloatToStr(whole));
    }
    bar->SetReinforceForm("环式配筋");
    EXPECT_EQ(bar->GetReinforceForm(), "环式配筋");
    ASSERT_TRUE(bar->GetVariableValue("净长", value, unit));
    EXPECT_DOUBLE_EQ(value, 0);
}
