// Strip-footing bars: a distribution bar's net length from its junctions, the
// extension into a through strip by the settings, and the status variables.
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Steel/unCaCompSteelFactory.h"
#include "BusiModel/Steel/unCaSteel.h"
#include "BusiModel/Steel/unCaTTJCompSteel.h"
#include "BusiModel/Steel/unCaWallCompSteel.h"
#include "Platform/Core/kvldErrors.h"
#include "BusiModel/Steel/SteelSettingsScope.h"

#include <gtest/gtest.h>


// The net length starts from the distance between the end points and is corrected at each end by
// its junction, its through flag and its extension.
TEST(TTJCompSteel, DistributionBarNetLengthFollowsItsJunctions)
{
    TCaTTJCompDistributeSteel bar;
    EXPECT_DOUBLE_EQ(bar.GetNetLength(), 0); // no points, no footing
    bar.SetHasEndPoints(true);
    bar.SetStartPoint({0, 0});
    bar.SetEndPoint({2400, 0});
    bar.SetJunction(true, "L形");
    bar.SetThrough(true, true);
    bar.SetEndExtension(true, 300);
    bar.SetJunction(false, "T形");
    bar.SetEndExtension(false, 150);
    // Both ends count in one sum: 2400 + 300 at the through L-shaped start - 150 at the T-shaped
    // end, whose through flag is left unset, gives 2550. The signs agree with the table below.
    EXPECT_DOUBLE_EQ(bar.GetNetLength(), 2550);

    // One end at a time, on 2400 with an extension of 150: a through cross changes nothing, a
    // through T adds (2550), a cross or L that is not through subtracts (2250), and without a
    // junction the extension is ignored.
    const struct {
        const char* Junction;
        bool Through;
        double Length;
    } ends[] = {{"十字", true, 2400}, {"十字", false, 2250}, {"L形", false, 2250}, {"T形", true, 2550}, {"", false, 2400}};
    for (const auto& e : ends) {
        // A new bar per case keeps the junction of one case out of the next; its start has no
        // junction and adds nothing.
        TCaTTJCompDistributeSteel one;
        one.SetHasEndPoints(true);
        one.SetEndPoint({2400, 0});
        one.SetJunction(false, e.Junction);
        one.SetThrough(false, e.Through);
        one.SetEndExtension(false, 150);
        EXPECT_DOUBLE_EQ(one.GetNetLength(), e.Length) << e.Junction << e.Through;
    }
}

TEST(TTJCompSteel, StatusAnswersTheEndAskedFor)
{
    // The two ends are set up differently, so an answer taken from the wrong end would show: only
    // the start is through, and only the end has a junction.
    TCaTTJCompDistributeSteel bar;
    bar.SetThrough(true, true);
    bar.SetJunction(false, "T形");
    bar.SetIntersectComp(true, "砼条基");
    const struct {
        const char* Name;
        bool Start;
        const char* Value;
    } cases[] = {{"长度类型", true, "端点长度"}, {"相交构件", true, "砼条基"}, {"相交类型", false, "T形"},
                 {"是否贯通", true, "是"},       {"是否贯通", false, "否"},     {"别的", true, ""}};
    for (const auto& c : cases) {
        // The filler "x" shows that an unknown name clears the text and does not leave it as it
        // was.
        std::string value = "x";
        TCaDistTTJCompSteelStatus::GetDistTTJSteelStatus(&bar, c.Name, value, c.Start);
        EXPECT_EQ(value, c.Value) << c.Name;
    }
    std::string value = "x";
    // Without a bar the text is cleared as well and nothing is thrown.
    TCaDistTTJCompSteelStatus::GetDistTTJSteelStatus(nullptr, "长度类型", value, true);
    EXPECT_EQ(value, "");
    TCaTTJCompStressSteel stress;
    // A bar of another class is treated more strictly than a null one: it raises an exception.
    EXPECT_THROW(TCaDistTTJCompSteelStatus::GetDistTTJSteelStatus(&stress, "长度类型", value, true), kvld::Exception);
}

TEST(TTJCompSteel, KindWordsFindTheBarClasses)
{
    // Registration comes before the lookups, which find the classes by their kind words.
    RegisterWallSteelClasses();
    TCaTTJCompSteelFactory& factory = TCaTTJCompSteelFactory::GetInstance();
    // Addresses are compared, so the factory must answer the class's own info object, not an equal
    // one.
    EXPECT_EQ(factory.FindClass("分布筋"), &TCaTTJCompDistributeSteel::StaticClassInfo());
    EXPECT_EQ(factory.FindClass("受力筋"), &TCaTTJCompStressSteel::StaticClassInfo());
    EXPECT_EQ(factory.FindClass("底部受力筋"), &TCaTTJCompBottomStressSteel::StaticClassInfo());
    EXPECT_EQ(factory.FindClass("顶部受力筋"), &TCaTTJCompTopStressSteel::StaticClassInfo());
    auto bar = factory.CreateSteel("分布筋");
    ASSERT_NE(bar, nullptr);
    // The displayed type carries the strip prefix, while the kind word stays the same as the one
    // the bar was created with.
    EXPECT_EQ(bar->GetSteelTypeChs(), "条基分布筋");
    EXPECT_EQ(bar->GetCompSteelType(), "分布筋");
    EXPECT_EQ(bar->GetCompSubClass(), "砼条基");
}

using TTJSettings = kvld::test::TSteelSettingsScope;

TEST_F(TTJSettings, ExtensionIntoAThroughStripIsANumberOrAnExpression)
{
    TCaTTJCompDistributeSteel bar;
    bar.SetHasEndPoints(true);
    bar.SetEndPoint({2400, 0});
    // No setting has been made yet, so 150 is what the settings give to begin with.
    EXPECT_DOUBLE_EQ(bar.GetExtension(), 150);
    double value = 0;
    std::string unit;
    ASSERT_TRUE(bar.GetVariableValue("伸入长度", value, unit));
    EXPECT_DOUBLE_EQ(value, 150);
    ASSERT_TRUE(bar.GetVariableValue("净长", value, unit));
    // The bar has no junction, so the extension of 150 does not enter the net length.
    EXPECT_DOUBLE_EQ(value, 2400);

    // The setting is text and is evaluated: 2*75 gives 150.
    Set("非贯通条基分布筋伸入贯通条基内的长度", "2*75");
    EXPECT_DOUBLE_EQ(bar.GetExtension(), 150);
    // Text that cannot be evaluated gives 0 and no exception.
    Set("非贯通条基分布筋伸入贯通条基内的长度", "半个");
    EXPECT_DOUBLE_EQ(bar.GetExtension(), 0);
}
