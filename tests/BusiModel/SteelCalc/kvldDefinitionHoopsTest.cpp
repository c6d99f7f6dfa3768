// The hoop items of a beam definition filled from a hoop notation: the zone
// lengths by the seismic grade of the definition, the count method, and which
// items take part.
#include "BusiModel/SteelCalc/kvldDefinitionHoops.h"

#include "BusiModel/SteelCalc/unCaGirderHoopSteelAnalysis.h"
#include "DefinitionHoopScene.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The scene supplies the definition, its item list and the settings; the fixture adds just the
// calculator object under test.
class DefinitionHoops : public kvld::test::DefinitionHoopScene {
protected:
    TCaGirderSteelAnalysis4 FHoops;
};

} // namespace

TEST_F(DefinitionHoops, ZoneLengthsFollowTheSeismicGrade)
{
    struct TCase {
        const char* FGrade;
        const char* FELength;
        const char* FNELength;
    };
    const TCase cases[] = {
        {"", "0", "0"},
        {"一级抗震", "_max(2*[构件!H],500)", "[构件!梁长]*1000-2*_max(2*[构件!H],500)"},
        {"二级抗震", "_max(1.5*[构件!H],500)", "[构件!梁长]*1000-2*_max(1.5*[构件!H],500)"},
    };
    TCaSysSteel& hoop = AddItem("箍筋", sstHoop);
    // The same hoop item goes through each pass, so a grade has to replace the lengths written by
    // the one before it. The checks after the loop see the result for the last grade.
    for (const TCase& c : cases) {
        FOwner.FGrade = c.FGrade;
        ASSERT_TRUE(FHoops.ApplyToSteelList("箍筋", "B10@100/200(2)", FItems.get())) << c.FGrade;
        EXPECT_EQ(Param(hoop, "ELength"), c.FELength) << c.FGrade;
        EXPECT_EQ(Param(hoop, "NELength"), c.FNELength) << c.FGrade;
    }
    EXPECT_EQ(hoop.GetSteelLevel(), "B");
    EXPECT_EQ(hoop.GetSteelDiameter(), "10");
    EXPECT_EQ(hoop.GetSteelMin(), 100);
    EXPECT_EQ(hoop.GetSteelMax(), 200);
    EXPECT_EQ(Param(hoop, "保护层"), "[构件!保护层厚度]");
    // With H 600, a beam of 6 m and a cover of 25, ELength is 900 and NELength 4200, so
    // 2*((900-25)/100+1)+(4200/200-1) = 39.5, rounded up to 40 hoops.
    EXPECT_EQ(Param(hoop, "Radical"), "_Ceil(2*(([ELength]-[构件!保护层厚度])/100+1)+([NELength]/200-1))");
}

TEST_F(DefinitionHoops, OnlyHoopItemsWithSpacingsTakeTheNotation)
{
    EXPECT_FALSE(FHoops.ApplyToSteelList("箍筋", "A10@100/200(2)", FItems.get())) << "no hoop item";
    TCaSysSteel& bar = AddItem("上部通长筋", sstLong);
    TCaSysSteel& copied = AddItem("外侧箍筋", sstHoop);
    copied.SetSteelOwner(soOther);
    copied.SetSteelInfo("4A10");
    TCaSysSteel& spaced = AddItem("内侧箍筋", sstHoop);
    spaced.SetSteelOwner(soOther);
    spaced.SetSteelInfo("A8@150(2)");
    // This notation has no limb count in brackets and is refused, though the list now holds an
    // item that takes the next one.
    EXPECT_FALSE(FHoops.ApplyToSteelList("箍筋", "A10@100/200", FItems.get()));
    ASSERT_TRUE(FHoops.ApplyToSteelList("箍筋", "BF12@150(4)", FItems.get()));
    EXPECT_EQ(spaced.GetSteelLevel(), "BF");
    EXPECT_EQ(spaced.GetSteelDiameter(), "12");
    // A notation with a single spacing fills both the minimum and the maximum.
    EXPECT_EQ(spaced.GetSteelMin(), 150);
    EXPECT_EQ(spaced.GetSteelMax(), 150);
    // "4A10" names no spacing, so this hoop item is passed over even in a call that succeeds.
    EXPECT_EQ(copied.GetSteelDiameter(), "");
    EXPECT_EQ(Param(bar, "Radical"), "");

    // The call still succeeds with such a method; the count formula comes out empty.
    FSettings.Values["框架梁箍筋、拉筋根数计算方式"] = "按图纸";
    ASSERT_TRUE(FHoops.ApplyToSteelList("箍筋", "BF12@150(4)", FItems.get()));
    EXPECT_EQ(Param(spaced, "Radical"), "") << "a count method the rounding does not know";
}
