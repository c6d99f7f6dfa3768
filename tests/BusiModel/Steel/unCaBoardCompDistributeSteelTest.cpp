// Slab distribution bars: run, lap with the negative bars, first-bar distance
// and hooks follow the steel calculation settings.
#include "BusiModel/Steel/unCaBoardCompDistributeSteel.h"

#include "BusiModel/Steel/unCaCompSteelFactory.h"
#include "GirderScene.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>

namespace {

// A bar whose spacing the test sets.
class TSpacedBar : public TCaBoardCompDistributeSteel {
public:
    // Stands for s in the settings, so s/2 gives 100.
    double FSpacing = 200;

protected:
    double GetSpacing() override { return FSpacing; }
};

// Runs a bar without an owner against settings held in the fixture. These are installed in the
// shared steel state, where the bar looks them up by code.
class BoardDistributeSteel : public ::testing::Test {
protected:
    void SetUp() override
    {
        RegisterSteelItemClasses();
        RegisterBoardDistributeSteelClasses();
        // Keeps the previous pointer for TearDown. The shared state must not go on pointing at
        // FSettings once the fixture is destroyed.
        FOldSettings = std::exchange(kvld::SteelState().FCalcSettings, &FSettings);
        FBar.SetSteelDiameter("8");
        FBar.SetSteelLine(0, 0, 3600, 0);
    }
    void TearDown() override
    {
        kvld::SteelState().FCalcSettings = FOldSettings;
        UnregisterBoardDistributeSteelClasses();
    }
    void Set(const char* Code, const char* Value) { FSettings.FByCode[Code] = Value; }

    kvld::test::TFakeSettings FSettings;
    const ICaSteelCalcSettingQuery* FOldSettings = nullptr;
    TSpacedBar FBar;
};

} // namespace

TEST_F(BoardDistributeSteel, MadeByKindWordWithItsDefaults)
{
    // The kind word is found only while the classes registered in SetUp are in place.
    std::unique_ptr<TCaBaseCompSteel> made = TCaBoardCompSteelFactory::GetInstance().CreateSteel("分布钢筋");
    auto* bar = dynamic_cast<TCaBoardCompDistributeSteel*>(made.get());
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->GetCompSteelType(), "分布钢筋");
    EXPECT_EQ(bar->GetCompSubClass(), "现浇板");
    EXPECT_EQ(bar->GetSteelPicNum(), "1001");
}

TEST_F(BoardDistributeSteel, TheAxisLengthRuleFixesTheRun)
{
    // The run is remembered under the default rule, so the last check can show that the net-length
    // rule gives the same.
    const double run = FBar.GetInnerLength();
    Set("分布钢筋长度计算", "按照轴线长度计算");
    // The axis rule answers 1000 although the line is 3600 long, so the line does not enter here.
    EXPECT_EQ(FBar.GetInnerLength(), 1000);
    Set("分布钢筋长度计算", "按照净长计算");
    EXPECT_EQ(FBar.GetInnerLength(), run);
}

TEST_F(BoardDistributeSteel, LapAndStartDistanceBySetting)
{
    // 30 * 8 = 240 for the formula. The word max and an empty setting both give no lap.
    const struct {
        const char* Setting;
        double Lap;
    } laps[] = {{"150", 150}, {"30*d", 240}, {"max", 0}, {"", 0}};
    for (const auto& c : laps) {
        SCOPED_TRACE(c.Setting);
        Set("分布钢筋与负筋(跨板受力筋)的搭接长度", c.Setting);
        EXPECT_EQ(FBar.GetLapValue(), c.Lap);
    }
    // A number is taken as it is, and s/2 is half the spacing of 200. The cover rule gives 0 for
    // this bar, which has no slab to ask.
    const struct {
        const char* Setting;
        double Distance;
    } starts[] = {{"50", 50}, {"s/2", 100}, {"保护层", 0}};
    for (const auto& c : starts) {
        SCOPED_TRACE(c.Setting);
        Set("起始受力钢筋、负筋距支座边距离", c.Setting);
        EXPECT_EQ(FBar.GetStartDistance(), c.Distance);
    }
    double value = 0;
    std::string unit;
    // The loop left the cover rule in place, under which the distance is 0, so the setting is put
    // back before the variable is read.
    Set("起始受力钢筋、负筋距支座边距离", "s/2");
    ASSERT_TRUE(FBar.GetVariableValue("起步", value, unit));
    EXPECT_EQ(value, 100);
}

TEST_F(BoardDistributeSteel, HooksBySettingAndNoAreaWithoutSlabSteel)
{
    // The setting is not in the fixture yet, and its absence means no hooks.
    EXPECT_FALSE(FBar.HasHooks());
    Set("负筋(跨板受力筋)分布筋温度筋是否带弯勾", "是");
    EXPECT_TRUE(FBar.HasHooks());
    // The bar has no slab steel as owner, and the count of ends in a negative area is then 1.
    EXPECT_EQ(FBar.GetEndsInNegativeArea(), 1);
}
