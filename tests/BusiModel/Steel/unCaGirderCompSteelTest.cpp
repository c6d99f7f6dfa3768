/*
 * Checks the bars of a girder: which class each kind word makes, how long a bar is over its spans,
 * and what is stored and copied. The fixture supplies the girder, its spans and the settings. A
 * test lays out spans, adds a bar to them and reads its length through NetOf or by variable name.
 * Bars answer from the spans and settings as they stand at the call, so a test can change either
 * one and ask the same bar again.
 */
#include "BusiModel/Steel/unCaGirderCompSteel.h"

#include "BusiModel/Steel/unCaCompSteelFactory.h"
#include "GirderScene.h"
#include "Platform/Core/kvldErrors.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using kvld::test::GirderScene;

// One answer of GetSpanValue. FFound has to be read along with FValue, since a bar without a
// length leaves 0 there too.
struct TLength {
    bool FFound = false;
    double FValue = 0;
    std::string FDescribe;
};

// Asks a bar for its length. The unit is expected to be mm even when no length is found, and a
// wrong unit is reported without stopping the test.
TLength NetOf(TCaBaseGirderCompSteel& Bar)
{
    TLength length;
    std::string unit;
    length.FFound = Bar.GetSpanValue(length.FValue, unit, length.FDescribe);
    EXPECT_EQ(unit, "mm");
    return length;
}

class GirderBars : public GirderScene {
protected:
    void SetUp() override
    {
        GirderScene::SetUp();
        // A reach formula takes as Ln the larger of the two spans beside the support. Between
        // spans of 5000 and 6000 the first row reaches 6000/3 = 2000 into either span.
        FSettings.FByCode["上部第一排非通长筋伸入跨内的长度"] = "Ln/3";
        FSettings.FByCode["上部第二排非通长筋伸入跨内的长度"] = "Ln/4";
        // Typed settings are keyed by name and calculation type, so the same name under another
        // type is a separate entry.
        FSettings.FTyped[{"纵筋搭接接头错开百分率(不考虑架立筋)", "KJL"}] = "50%";
    }
};

} // namespace

TEST_F(GirderBars, BarsAreMadeByKindWord)
{
    std::unique_ptr<TCaBaseCompSteelFactory> factory = GetCompSteelFactoryFactory().CreateFactory("梁", "非框架梁");
    ASSERT_NE(factory, nullptr);
    const struct {
        const char* Word;
        const char* ClassName;
        const char* Belong;
    } rows[] = {
        {"面筋", "TCaGirderCompTopSteel", "直筋"},
        {"底筋", "TCaGirderCompBottomSteel", "直筋"},
        {"负筋", "TCaGirderCompBearingSteel", "直筋"},
        {"架立筋", "TCaGirderCompAuxiliarySteel", "直筋"},
        {"侧面构造筋", "TCaGirderCompStructSteel", "侧面纵筋"},
        {"侧面受扭筋", "TCaGirderCompTorqueSteel", "侧面纵筋"},
    };
    // The kind word is both the key a bar is made by and the type the bar reports afterwards.
    for (const auto& row : rows) {
        std::unique_ptr<TCaBaseCompSteel> bar = factory->CreateSteel(row.Word);
        ASSERT_NE(bar, nullptr) << row.Word;
        EXPECT_STREQ(bar->ClassName(), row.ClassName);
        EXPECT_EQ(bar->GetCompSteelType(), row.Word);
        EXPECT_EQ(bar->GetCompCategory(), "梁");
        EXPECT_EQ(bar->GetSteelBelong(), row.Belong);
        EXPECT_EQ(bar->GetSteelTypeChs(), "梁筋");
        EXPECT_EQ(bar->GetSteelType(), sstLong);
    }
    // An unknown word gives null, not a bar of some default class.
    EXPECT_EQ(factory->CreateSteel("未知筋"), nullptr);
    // Registering again does not stack the classes.
    RegisterGirderSteelClasses();
    // One call undoes repeated registrations. The factory made earlier then finds no class either,
    // so it looks classes up at each CreateSteel.
    UnregisterGirderSteelClasses();
    EXPECT_EQ(factory->CreateSteel("面筋"), nullptr);
}

TEST_F(GirderBars, TopBarOfOneSpanBySupportKindAndLaps)
{
    // For a bar on span 2 the start cut is max(5000, 6000)/3 = 2000 and the end cut is max(6000,
    // 7000)/3 = 2333.33. With both laps of 300 the second row comes to 6000 - 2000 - 2333.33 + 600
    // = 2266.67.
    SetSpans({5000, 6000, 7000});
    const struct {
        int Kind;
        bool LeftLap;
        bool RightLap;
        double Length;
    } rows[] = {
        {0, false, false, 6000},                     // A + B − N
        {0, true, true, 6000 - 2000 - 7000.0 / 3 + 600}, // N less both cuts, with both laps
        {0, true, false, 6000 - 2000 + 300},         // A + B − N with the start lap
        {1, false, false, 6000},                     // the last-span part
        {3, false, true, 6000 - 7000.0 / 3 + 300},
        {2, true, false, 6000 - 2000 + 300}, // the first-span part
    };
    for (const auto& row : rows) {
        FGirder->FSpans[1].FKind = row.Kind;
        // Each row needs a new bar, because a right lap flag once set is not cleared by a later
        // false. A shared bar would carry the right lap of the second row into the third.
        auto& bar = AddBar<TCaGirderCompTopSteel>("2", "2");
        // Both diameters are set in every row, yet a lap length is added just at the ends whose
        // flag is set.
        bar.SetLeftLapDiameter("20");
        bar.SetRightLapDiameter("20");
        bar.SetLapAtLeft(row.LeftLap);
        bar.SetLapAtRight(row.RightLap);
        const TLength length = NetOf(bar);
        EXPECT_TRUE(length.FFound);
        // The tolerance covers parts rounded to two decimals, such as 3333.33 for 5000 - 5000/3.
        EXPECT_NEAR(length.FValue, row.Length, 0.006) << row.Kind << row.LeftLap << row.RightLap;
    }
}

TEST_F(GirderBars, TopBarLengthsAreDescribed)
{
    SetSpans({5000, 6000, 7000});
    // The support width of 400 enters the two-span bar below. The three-span bar sums its first
    // span, one middle length and its last span to 18000 without it.
    FGirder->FSpans[0].FEndWidth = 400;
    auto& through = AddBar<TCaGirderCompTopSteel>("1", "3");
    TLength length = NetOf(through);
    EXPECT_EQ(length.FValue, 18000);
    EXPECT_EQ(length.FDescribe, "5000(1跨)+6000(中部长)+7000(3跨)");

    auto& twoSpans = AddBar<TCaGirderCompTopSteel>("1", "2");
    twoSpans.SetLapAtLeft(true);
    twoSpans.SetLeftLapDiameter("20");
    length = NetOf(twoSpans);
    // The start reaches 5000 − 5000/3 before its lap.
    EXPECT_NEAR(length.FValue, 5000 - 5000.0 / 3 + 400 + 6000 + 300, 0.006);
    EXPECT_EQ(length.FDescribe, "300(搭接长度)+3333.33(1跨)+400(支座宽)+6000(2跨)");
    EXPECT_EQ(twoSpans.GetLapSide(), 1);
    // The side is given by sign: -1 is the start, which answers with its lap diameter, and +1 is
    // the end, which has no lap and answers with the bar's own 25.
    EXPECT_EQ(twoSpans.GetSideDiameter(-1), "20");
    EXPECT_EQ(twoSpans.GetSideDiameter(+1), "25");

    // A lap whose diameter is still unknown gives no length.
    auto& unknownLap = AddBar<TCaGirderCompTopSteel>("1", "2");
    unknownLap.SetLapAtRight(true);
    length = NetOf(unknownLap);
    EXPECT_FALSE(length.FFound);
    EXPECT_EQ(length.FValue, 0);

    // A range whose first span lies after its last has no length.
    EXPECT_FALSE(NetOf(AddBar<TCaGirderCompTopSteel>("3", "2")).FFound);

    // A second-row bar keeps nothing of an unsupported first span.
    FGirder->FSpans[0].FKind = 1;
    auto& secondRow = AddBar<TCaGirderCompTopSteel>("1", "3");
    secondRow.SetRowNo(2);
    EXPECT_EQ(secondRow.GetStartSpanPart(), 0);
    secondRow.SetRowNo(1);
    EXPECT_EQ(secondRow.GetStartSpanPart(), 5000);
}

TEST_F(GirderBars, LapLengthFollowsTheStaggerSetting)
{
    SetSpans({6000});
    auto& bar = AddBar<TCaGirderCompTopSteel>("1", "1");
    // Without anchorage lengths of the project the floor of 300 holds.
    EXPECT_EQ(bar.GetJointLapLength(""), 300);
    // A diameter that is not a number throws instead of falling back to the floor.
    EXPECT_THROW(bar.GetJointLapLength("x"), kvld::EConvertError);
    // This bar belongs to no girder, so it gives 0 and not the floor of 300, even with a valid
    // diameter.
    auto loose = kvld::MakeObject<TCaGirderCompTopSteel>();
    EXPECT_EQ(loose->GetJointLapLength("25"), 0);
}

TEST_F(GirderBars, BottomBarsOverSpansAndShortOfSupports)
{
    SetSpans({5000, 6000, 7000});
    FGirder->FSpans[1].FStartWidth = 400;
    FGirder->FSpans[2].FStartWidth = 500;
    auto& bar = AddBar<TCaGirderCompBottomSteel>("1", "3");
    // The supports between the spans lie within the bar: 5000 + (400 + 6000) + (500 + 7000) =
    // 18900.
    EXPECT_EQ(NetOf(bar).FValue, 5000 + 6400 + 7500);

    FSettings.FTyped[{"不伸入支座的下部钢筋距支座边的距离", "KJL"}] = "0.1*L";
    auto& shortBar = AddBar<TCaGirderCompBottomSteel>("2", "2");
    shortBar.SetIntoSupport(0);
    // The distance is taken off at both ends: 0.1 * 6000 = 600 each, which leaves 4800.
    EXPECT_DOUBLE_EQ(NetOf(shortBar).FValue, 6000 - 1200);
    FSettings.FTyped[{"不伸入支座的下部钢筋距支座边的距离", "KJL"}] = "50";
    EXPECT_DOUBLE_EQ(NetOf(shortBar).FValue, 5900);
    FSettings.FTyped[{"不伸入支座的下部钢筋距支座边的距离", "KJL"}] = "4000";
    // Two distances of 4000 exceed the span of 6000, and the length stops at 0 instead of going
    // negative.
    EXPECT_DOUBLE_EQ(NetOf(shortBar).FValue, 0);
    FSettings.FTyped.erase({"不伸入支座的下部钢筋距支座边的距离", "KJL"});
    const TLength failed = NetOf(shortBar);
    EXPECT_FALSE(failed.FFound);
    EXPECT_EQ(failed.FValue, 0);

    // A second row leaves out a cantilever first span and the support after it.
    FGirder->FSpans[0].FKind = 1;
    auto& second = AddBar<TCaGirderCompBottomSteel>("1", "3");
    second.SetRowNo(2);
    // The first span of 5000 and the 400 of the support after it drop out, which leaves 13500.
    EXPECT_EQ(NetOf(second).FValue, 6000 + 7500);
}

TEST_F(GirderBars, ErectionAndSideBars)
{
    SetSpans({6000, 4000, 5000});
    FGirder->FSpans[2].FStartWidth = 500;
    auto& erection = AddBar<TCaGirderCompAuxiliarySteel>("2", "2");
    double value = 0;
    std::string unit;
    ASSERT_TRUE(erection.GetVariableValue("净长", value, unit));
    // 4000 - 6000/3 - 5000/3 = 333.33 is rounded up to a whole 334. The support width of 500 plays
    // no part.
    EXPECT_EQ(value, 334);
    std::string describe;
    erection.GetNetLength(value, describe);
    // The description keeps the formula with the larger neighbouring span put in for Ln, so its
    // terms give the unrounded value.
    EXPECT_EQ(describe, "-6000/3(端部伸入左负筋长度)+4000(净跨长)-5000/3(端部伸入右负筋长度)");
    EXPECT_EQ(erection.GetVariableText("净长", 3), "334");
    EXPECT_EQ(erection.GetVariableText("净跨长", 3), "4000");

    auto& side = AddBar<TCaGirderCompTorqueSteel>("2", "3");
    // The support of 500 before span 3 counts: 4000 + 500 + 5000 = 9500.
    EXPECT_EQ(NetOf(side).FValue, 4000 + 5500);

    auto& structural = AddBar<TCaGirderCompStructSteel>("1", "1");
    const struct {
        const char* Setting;
        // With a diameter of 25, 15*d gives 375 in either letter case, while a plain number is
        // taken as the length itself.
        double Lap;
    } laps[] = {{"15*d", 375}, {"15*D", 375}, {"500", 500}};
    for (const auto& row : laps) {
        FSettings.FTyped[{"侧面构造筋的搭接长度", "KJL"}] = row.Setting;
        EXPECT_EQ(structural.GetJointLapLength({}), row.Lap) << row.Setting;
    }
    FSettings.FTyped[{"侧面构造筋的搭接长度", "KJL"}] = "按规范";
    EXPECT_THROW(structural.GetJointLapLength({}), kvld::EConvertError);
}

TEST(GirderCompSteel, StoredLapFlagsAndErectionKind)
{
    auto top = kvld::MakeObject<TCaGirderCompTopSteel>();
    top->SetLapAtRight(true);
    // A later false leaves the flag set, so the attribute is still written as T.
    top->SetLapAtRight(false);
    const std::string written = top->GetXmlAttributes();
    EXPECT_TRUE(written.ends_with(R"( AFLB="F" AFRB="T")")) << written;
    EXPECT_TRUE(top->GetLapAtRight());

    auto erection = kvld::MakeObject<TCaGirderCompAuxiliarySteel>();
    erection->SetAuxKind(3);
    EXPECT_TRUE(erection->GetXmlAttributes().ends_with(R"( AT="3")"));
    auto copy = kvld::MakeObject<TCaGirderCompAuxiliarySteel>();
    copy->Assign(erection.get());
    // The kind is written to the attributes but Assign does not carry it over, so the copy stays
    // at 0.
    EXPECT_EQ(copy->GetAuxKind(), 0);
}
