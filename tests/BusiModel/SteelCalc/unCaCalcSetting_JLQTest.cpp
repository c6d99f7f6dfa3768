/*
 * Checks the rounding, anchor, zone, distance and yes/no readers of the calculation settings. The
 * first three tests pass literal text to static or free functions and need no set-up. The others
 * use a fixture that puts a map-backed settings query into the global steel state, so a test
 * writes a setting under its code and the reader finds it through that state. The previous query
 * goes back after each of these tests.
 */
#include "BusiModel/SteelCalc/unCaCalcSetting_JLQ.h"

#include "BusiModel/Steel/kvldSteelState.h"
#include "BusiModel/Steel/unCaSteelCalcSettingQueryIntf.h"
#include "support/TestComponent.h"

#include <gtest/gtest.h>

#include <map>
#include <tuple>
#include <utility>

namespace {

// Settings by code, installed as the open project's for one test.
class TFakeSettings final : public ICaSteelCalcSettingQuery {
public:
    std::string GetValueByCodeAndCalcType(std::string_view, std::string_view) const override { return {}; }
    std::string GetTieSteelSetting(std::string_view, double) const override { return {}; }
    std::string GetValueByCode(std::string_view Code) const override
    {
        // An absent code reads as empty text, the same as a setting stored empty, so a test that
        // writes nothing exercises the readers' defaults.
        const auto it = Values.find(Code);
        return it == Values.end() ? std::string() : it->second;
    }
    // The transparent comparator lets find take a string_view without building a string first.
    std::map<std::string, std::string, std::less<>> Values;
};

class TCoverComponent : public kvld::test::TTestComponent {
public:
    bool GetVariableValue(std::string_view Name, double& Value, std::string& Unit) override
    {
        // Only the cover is known here; its 25 is the value that the fallback cases below expect.
        if (Name != "保护层")
            return false;
        Value = 25;
        Unit = "mm";
        return true;
    }
};

class CalcSettingReaders : public ::testing::Test {
protected:
    // The global state holds a bare pointer to a member of this fixture, so TearDown must put the
    // old one back before the fixture is destroyed, or the pointer would dangle.
    void SetUp() override { FOld = std::exchange(kvld::SteelState().FCalcSettings, &FSettings); }
    void TearDown() override { kvld::SteelState().FCalcSettings = FOld; }

    TFakeSettings FSettings;
    const ICaSteelCalcSettingQuery* FOld = nullptr;
};

TEST(RoundCountByMode, EveryModeAndTheFallback)
{
    // The +1 modes add one after rounding: 14.5 rounds up to 15 and gives 16. Empty and unknown
    // modes give 16 as well.
    const std::pair<const char*, double> cases[] = {
        {"向上取整", 15}, {"向下取整", 14}, {"四舍五入", 15}, {"向上取整+1", 16},
        {"向下取整+1", 15}, {"四舍五入+1", 16}, {"", 16}, {"other", 16},
    };
    for (const auto& [mode, expected] : cases) {
        SCOPED_TRACE(mode);
        EXPECT_EQ(RoundCountByMode(mode, 14.5), expected);
    }
    EXPECT_EQ(RoundCountByMode("四舍五入", 14.4999), 14);
    EXPECT_EQ(RoundCountByMode("向上取整", 3), 3);
    EXPECT_EQ(TCaCalcSetting_JLQ::RoundCount("向下取整", 2.9), 2);
}

TEST(CalcSettingJLQ, AnchorTextByValue)
{
    std::string text;
    TCaCalcSetting_JLQ::GetAnchorText("伸至对边", text);
    EXPECT_EQ(text, "[单筋!支座宽]-[单筋!保护层]");
    // Case matters: lower and upper case spellings give different references. The same text is
    // reused, so each call must overwrite it.
    TCaCalcSetting_JLQ::GetAnchorText("lae", text);
    EXPECT_EQ(text, "[单筋!laE]");
    TCaCalcSetting_JLQ::GetAnchorText("LAE", text);
    EXPECT_EQ(text, "[单筋!labE]");
}

TEST(CalcSettingJLQ, ZoneSettingKinds)
{
    // Bar groups and notations need the project's unit weights; without a
    // project they classify as other texts, as the hoop texts do.
    const std::tuple<const char*, int, const char*> cases[] = {
        {"12", 0, "12"}, {"间距200", 2, "200"}, {"0", 4, "unset"}, {"间距20", 4, "unset"}, {"4B25", 4, "unset"},
    };
    for (const auto& [text, kind, value] : cases) {
        SCOPED_TRACE(text);
        // The preset text shows that kind 4 leaves the output alone, while kinds 0 and 2 write the
        // number without its prefix.
        std::string out = "unset";
        EXPECT_EQ(TCaCalcSetting_JLQ::ParseZoneSetting(text, out), kind);
        EXPECT_EQ(out, value);
    }
}

TEST_F(CalcSettingReaders, DistanceSettingDividesSpacingTakesNumberOrFallsBackToCover)
{
    TCoverComponent wall;
    // With a spacing of 150, S/2 gives 75 and s/3 gives 50. A divisor that is zero or no number
    // leaves 150, and a plain 40 is taken as it stands.
    const std::pair<const char*, double> cases[] = {
        {"S/2", 75}, {"s/3", 50}, {"S/x", 150}, {"S/0", 150}, {"40", 40}, {"保护层", 25}, {"", 25},
    };
    for (const auto& [setting, expected] : cases) {
        SCOPED_TRACE(setting);
        FSettings.Values["连梁侧面纵筋距连梁纵筋的距离"] = setting;
        FSettings.Values["暗梁/边框梁侧面纵筋距暗梁/边框梁纵筋的距离"] = setting;
        EXPECT_DOUBLE_EQ(TCaCalcSetting_LL::GetSideBarDistance(&wall, 150), expected);
        EXPECT_DOUBLE_EQ(TCaCalcSetting_AL::GetSideBarDistance(&wall, 150), expected);
    }
    // With a null component there is no cover to read, and the result is 0.
    EXPECT_DOUBLE_EQ(TCaCalcSetting_JLQ::GetDistanceSetting(nullptr, "none", 150), 0);
}

TEST_F(CalcSettingReaders, CountsAndSpacingFollowTheirSettings)
{
    // Nothing is set yet, so the default applies: 2.2 rounds up to 3 and gains one. Rounding to
    // the nearest plus one would give 3, so this tells the two modes apart.
    EXPECT_EQ(TCaCalcSetting_LL::RoundSideBarCount(2.2), 4);
    EXPECT_EQ(TCaCalcSetting_AL::RoundCount(2.2), 4);
    EXPECT_DOUBLE_EQ(TCaCalcSetting_LL::GetTopAnchorHoopSpacing(), 150);

    FSettings.Values["连梁侧面纵筋根数计算方式"] = "向下取整";
    FSettings.Values["暗梁/边框梁箍筋、拉筋、侧面纵筋根数计算方式"] = "四舍五入+1";
    FSettings.Values["顶层连梁锚固区内箍筋间距"] = "200";
    EXPECT_EQ(TCaCalcSetting_LL::RoundSideBarCount(2.7), 2);
    // 2.2 rounds to the nearest 2, then gains one.
    EXPECT_EQ(TCaCalcSetting_AL::RoundCount(2.2), 3);
    EXPECT_DOUBLE_EQ(TCaCalcSetting_LL::GetTopAnchorHoopSpacing(), 200);
}

TEST_F(CalcSettingReaders, YesNoSettingsAreTrueOnlyForYes)
{
    EXPECT_FALSE(TCaCalcSetting_LL::HoopsInHiddenPillars());
    EXPECT_FALSE(TCaCalcSetting_LL::HoopsBetweenTwoHoles());
    EXPECT_FALSE(TCaCalcSetting_AL::HoopsInMiddleHiddenPillar());
    FSettings.Values["楼层连梁两侧暗柱内是否布置连梁箍筋"] = "是";
    // An explicit no must read the same as the unset value checked above.
    FSettings.Values["楼层双洞口连梁时，两洞口之间是否设置连梁箍筋"] = "否";
    FSettings.Values["暗梁/边框梁在中间暗柱内是否布置箍筋"] = "是";
    EXPECT_TRUE(TCaCalcSetting_LL::HoopsInHiddenPillars());
    EXPECT_FALSE(TCaCalcSetting_LL::HoopsBetweenTwoHoles());
    EXPECT_TRUE(TCaCalcSetting_AL::HoopsInMiddleHiddenPillar());
}

} // namespace
