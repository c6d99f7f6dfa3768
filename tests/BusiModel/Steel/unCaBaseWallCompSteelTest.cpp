// A wall bar's lap, stagger and non-connection zone by the project's steel
// calculation settings, read from the settings a new project starts with.
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Expression/unCaEditCalExprList.h"
#include "BusiModel/Steel/unCaSteel.h"
#include "BusiModel/Steel/unCaWallCompSteel.h"
#include "BusiModel/Steel/SteelSettingsScope.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>

namespace {

class WallBarSettings : public kvld::test::TSteelSettingsScope {
protected:
    void SetUp() override
    {
        RegisterSteelItemClasses();
        TSteelSettingsScope::SetUp();
    }

    // A bar of the class in the steel of a new concrete wall.
    template <class TBar> TBar& BarInWall(const char* Diameter)
    {
        // Each call replaces the wall kept in the fixture. The old wall goes with its steel list,
        // so a bar reference from an earlier call must not be used after the next one.
        FComponent = kvld::MakeObject<TCaComponent>();
        FComponent->SetCompCategory("墙");
        FComponent->SetCompSubClass("砼墙");
        // A cast to a reference throws when the item is of another class, so a wrong steel item
        // ends the test here.
        auto& steel = dynamic_cast<TCaSteel&>(*FComponent->GetCaSteel()->GetSteelItem());
        TCaCompSingleSteelList* list = steel.GetCompSteelList();
        auto bar = kvld::MakeObject<TBar>();
        // The bar finds its wall through its owner; without one it has no net length, as the loose
        // bar in the last test shows.
        bar->SetOwner(list);
        bar->SetSteelDiameter(Diameter);
        // The reference is taken before release empties the pointer. From the Add on, the list
        // holds the bar.
        TBar& added = *bar;
        list->Add(bar.release());
        return added;
    }

    // Keeps the wall, and with it the bar under test, alive until the test ends or another wall is
    // made.
    std::unique_ptr<TCaComponent> FComponent;
};

} // namespace

TEST(WallAtlasLap, IsOnePointTwoAnchoragesInWholeDiameters)
{
    // 600 * 1.2 = 720, which is 51.43 diameters of 14; the 52 whole ones make 728. In the second
    // case 240 is exactly 30 diameters of 8 and must not be raised to 31.
    EXPECT_DOUBLE_EQ(kvld::WallAtlasLap(600, 14), 728); // 51.43 diameters round up to 52
    EXPECT_DOUBLE_EQ(kvld::WallAtlasLap(200, 8), 240);
}

TEST_F(WallBarSettings, LapLengthIsAtLeast300WhateverTheMethod)
{
    TCaWallCompVertSteel& bar = BarInWall<TCaWallCompVertSteel>("8");
    // One bar serves all three methods, so the lap has to be worked out from the current setting
    // at each call. For this thin bar each of them ends at the lower limit.
    for (const char* method : {"按平法图集计算", "1.2*lae", "按搭接错开百分率计算"}) {
        SCOPED_TRACE(method);
        Set("墙身钢筋搭接长度", method);
        EXPECT_EQ(bar.GetLapMethod(), method);
        EXPECT_DOUBLE_EQ(bar.GetWallLapLength(), 300);
    }
    double value = 0;
    std::string unit;
    // The variable used in formulas has to give the same length as the direct call.
    ASSERT_TRUE(bar.GetVariableValue("搭接长度", value, unit));
    EXPECT_DOUBLE_EQ(value, 300);
}

TEST_F(WallBarSettings, NonConnectionZoneEvaluatesTheSettingWithTheFloorsDiameter)
{
    TCaWallCompVertSteel& bar = BarInWall<TCaWallCompVertSteel>("16");
    double value = 0;
    EXPECT_TRUE(bar.GetNonConnectLength(value, 0));
    EXPECT_DOUBLE_EQ(value, 500);

    // A lower-case d is upper-cased first, so it names this floor's bar too.
    Set("剪力墙纵筋露出长度", "35*d");
    // 35 * 16 = 560, which replaces the 500 of the starting setting.
    EXPECT_TRUE(bar.GetNonConnectLength(value, 0));
    EXPECT_DOUBLE_EQ(value, 560);
    // With 3 as the second argument the name is answered with its number as text; with 0 this name
    // comes back unchanged.
    EXPECT_EQ(bar.GetVariableText("本层底部非连接区", 3), "560");
    EXPECT_EQ(bar.GetVariableText("本层底部非连接区", 0), "本层底部非连接区");

    // The zones of the neighbouring floors are answered for every kind.
    EXPECT_NE(bar.GetVariableText("上层底部非连接区", 0), "上层底部非连接区");
    EXPECT_NE(bar.GetVariableText("下层顶部非连接区", 1), "下层顶部非连接区");
    // A bar without an owner has no neighbouring floor to ask and answers with an empty text, not
    // with the name.
    TCaWallCompVertSteel loose;
    EXPECT_EQ(loose.GetVariableText("下层顶部非连接区", 1), "");
}

TEST_F(WallBarSettings, NonConnectionZoneOfAMethodTakesTheCaseOfTheBarsJoint)
{
    TCaWallCompVertSteel& bar = BarInWall<TCaWallCompVertSteel>("16");
    TCaSteelCalcSettingParam* setting = FList->FindByCode("剪力墙纵筋露出长度");
    ASSERT_NE(setting, nullptr);
    // The last entry of a case holds.
    for (const auto& [key, value] : {std::pair{"绑扎", "99"}, std::pair{"绑扎", "40*d"}, std::pair{"焊接或机械连接", "30*d"}}) {
        // The entry for 绑扎 is added twice on purpose: 99 comes first and 40*d later. The result of
        // 640 = 40 * 16 below shows that the later one is used.
        auto entry = kvld::MakeObject<TCaEditCalExprParam>();
        entry->SetCode(key);
        entry->SetValue(value);
        setting->GetEditCalExprList()->Add(entry.release());
    }
    // Both words make the bar take its formula from the entries added above instead of evaluating
    // the setting's own text.
    for (const char* method : {"按规范计算", "按设定计算"}) {
        SCOPED_TRACE(method);
        Set("剪力墙纵筋露出长度", method);
        double value = 0;
        bar.SetSteelJoinType("绑扎");
        EXPECT_TRUE(bar.GetNonConnectLength(value, 0));
        EXPECT_DOUBLE_EQ(value, 640);
        // This joint is not itself a key of the entries. It counts as 焊接或机械连接, and 30 * 16 gives
        // 480.
        bar.SetSteelJoinType("直螺纹连接");
        EXPECT_TRUE(bar.GetNonConnectLength(value, 0));
        EXPECT_DOUBLE_EQ(value, 480);
    }
}

TEST_F(WallBarSettings, StaggerLengthByJointKind)
{
    // The threaded and sleeve joints give 35 diameters with no lower limit: 560 for 16 and 420 for
    // 12. The single-sided weld takes the same 35 diameters but at least 500, so 560 stands for 16
    // while 420 is raised to 500 for 12. The lap joint gives 500 for 16.
    const struct {
        const char* Diameter;
        const char* Joint;
        double Stagger;
    } cases[] = {
        {"16", "直螺纹连接", 560}, {"16", "绑扎", 500}, {"16", "单面焊", 560}, {"12", "单面焊", 500}, {"12", "套管", 420},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Diameter) + c.Joint);
        // Each round gets its own wall and bar, and the previous round's bar is gone by then.
        TCaWallCompVertSteel& bar = BarInWall<TCaWallCompVertSteel>(c.Diameter);
        bar.SetSteelJoinType(c.Joint);
        EXPECT_DOUBLE_EQ(bar.GetStaggerLength(), c.Stagger);
    }
}

TEST_F(WallBarSettings, NetLengthIsTheWallsInMillimetres)
{
    TCaWallCompVertSteel& bar = BarInWall<TCaWallCompVertSteel>("12");
    TCaWallCompVertSteel loose;
    EXPECT_DOUBLE_EQ(loose.GetWallNetLength(), 0);
    // Starts at -1 so that a value left unwritten cannot pass for a length of zero.
    double value = -1;
    std::string unit;
    ASSERT_TRUE(bar.GetVariableValue("净长", value, unit));
    // The wall parameter is in metres, hence the factor of 1000.
    EXPECT_DOUBLE_EQ(value, 1000 * FComponent->GetParamValue("墙净长"));
    // Bars other than horizontal ones have no ends: no slant, width or own cover.
    EXPECT_DOUBLE_EQ(bar.GetLeftSlantLength(), 0);
    EXPECT_DOUBLE_EQ(bar.GetRightSupportWidth(), 0);
    // Without a cover of its own at the end, the bar answers with the wall's.
    EXPECT_DOUBLE_EQ(bar.GetLeftCover(), FComponent->GetParamValue("保护层厚度"));
}
