// The analysers that fill a beam definition from one fixed form of long-bar
// notation each: the items, their codes made unique, and the refusals.
#include "BusiModel/SteelCalc/unCaGirderDefinitionSteelAnalysis.h"

#include "BusiModel/Foundation/unCaUndoRedoObject.h"
#include "BusiModel/Steel/unCaSysSteelList.h"
#include "BusiModel/SteelCalc/unCaGirderDefinitionAnalysisClasses.h"
#include "BusiModel/Steel/unCaBaseSteelAnalysis.h"
#include "FakeCalcSettings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

using Texts = std::vector<std::string>;

namespace {

// Holds an empty item list that the analysers write into. Each takes the kind word, the notation
// and the list, and returns false for a text that is not of its form.
class GirderDefinitionNotations : public ::testing::Test {
protected:
    // "code count grade diameter" of every item.
    Texts Items() const
    {
        // Puts an item into one line of text, so that order, codes, counts and bars are compared
        // in a single check.
        Texts texts;
        for (int i = 0; i < FItems->GetCount(); ++i) {
            const TCaSysSteel& item = *FItems->Items(i);
            texts.push_back(item.GetCode() + " " + item.GetSteelRadical() + " " + item.GetSteelLevel()
                            + item.GetSteelDiameter());
        }
        return texts;
    }
    const TCaSysSteel& Item(int Index) const { return *FItems->Items(Index); }

    // Replaced by a new list inside some tests, because a code already in the list changes the
    // code the next item gets.
    std::unique_ptr<TCaSysSteelList> FItems = kvld::MakeObject<TCaSysSteelList>();
};

} // namespace

TEST_F(GirderDefinitionNotations, TwoRowsOfOneGroupGoUnderTheParameterCode)
{
    TCaGirderSteelAnalysis8 analysis;
    // The rows 3 and 2 make 5, not the 6 in front of them. The next text is refused because of its
    // bracketed row.
    EXPECT_FALSE(analysis.ApplyToSteelList("上部通长筋", "6C25 3/2", FItems.get())) << "rows do not add up";
    EXPECT_FALSE(analysis.ApplyToSteelList("上部通长筋", "6C25 4/(-2)", FItems.get()));
    // The refused texts must leave the list as it was, without a half-filled item.
    EXPECT_EQ(FItems->GetCount(), 0);
    ASSERT_TRUE(analysis.ApplyToSteelList("上部通长筋", "6C25 4/2", FItems.get()));
    // 4 and 2 add up to 6, so each row becomes an item. The second finds the code taken and gets
    // [1] behind it.
    EXPECT_EQ(Items(), (Texts{"上部通长筋 4 C25", "上部通长筋[1] 2 C25"}));
    EXPECT_EQ(Item(0).GetSteelPicNum(), "2002");
    // Both rows share one formula and each carries its own cover parameter, so the second item
    // does not depend on the first.
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(Item(i).GetSteelFormula(), "[构件!梁长]*1000-[bhc]");
        EXPECT_EQ(Item(i).GetSteelParamList().GetParamExpr("保护层"), "[构件!保护层厚度]");
    }
}

TEST_F(GirderDefinitionNotations, UnanchoredRowsAreBottomThroughBarsInWrittenOrder)
{
    TCaGirderSteelAnalysis11 second;
    // The two analysers split the work by where the bracketed row stands: this one takes it first,
    // the other second. Each refuses the other's order.
    TCaGirderSteelAnalysis12 first;
    EXPECT_EQ(second.GetSteelKind(), "下部通长筋");
    EXPECT_FALSE(second.ApplyToSteelList("下部钢筋", "6C25 (-2)/4", FItems.get()));
    EXPECT_FALSE(first.ApplyToSteelList("下部钢筋", "6C25 4/(-2)", FItems.get()));
    // The bracketed row counts towards the total too: 3 and 4 make 7, not 6.
    EXPECT_FALSE(first.ApplyToSteelList("下部钢筋", "6C25 (-3)/4", FItems.get()));
    // The text comes in under 下部钢筋, but the items are filed under the analyser's own kind, 下部通长筋.
    ASSERT_TRUE(second.ApplyToSteelList("下部钢筋", "6C25 4/(-2)", FItems.get()));
    EXPECT_EQ(Items(), (Texts{"下部通长筋 4 C25", "下部通长筋[1] 2 C25"}));

    // A new list, so that the codes start again without a suffix.
    FItems = kvld::MakeObject<TCaSysSteelList>();
    ASSERT_TRUE(first.ApplyToSteelList("下部钢筋", "6C25 (-2)/4", FItems.get()));
    EXPECT_EQ(Items(), (Texts{"下部通长筋 2 C25", "下部通长筋[1] 4 C25"}));
}

TEST_F(GirderDefinitionNotations, GroupsTakeAnItemEach)
{
    TCaGirderSteelAnalysis9 two;
    // A single group has no plus sign and is refused.
    EXPECT_FALSE(two.ApplyToSteelList("上部通长筋", "2C25", FItems.get()));
    // The second group has a grade of two letters, which has to come back whole.
    ASSERT_TRUE(two.ApplyToSteelList("上部通长筋", "2C25+2BF22", FItems.get()));
    EXPECT_EQ(Items(), (Texts{"上部通长筋 2 C25", "上部通长筋[1] 2 BF22"}));

    FItems = kvld::MakeObject<TCaSysSteelList>();
    TCaGirderSteelAnalysis13 overRow;
    // The same text without the bracketed count is refused, so the brackets are part of this form.
    EXPECT_FALSE(overRow.ApplyToSteelList("下部钢筋", "2C25+2C22/4C25", FItems.get()));
    ASSERT_TRUE(overRow.ApplyToSteelList("下部钢筋", "2C25+2C22(-2)/4C25", FItems.get()));
    // The suffix is put behind the code tried last, not counted up: the plain code and the one
    // with [1] are both taken, so the third item becomes [1][1] and not [2].
    EXPECT_EQ(Items(), (Texts{"下部通长筋 2 C25", "下部通长筋[1] 2 C22", "下部通长筋[1][1] 4 C25"}));
}

TEST_F(GirderDefinitionNotations, AnExistingItemKeepsItsPictureAndTakesTheBars)
{
    // An item with the code is already there. The first group fills it and no second item of that
    // code is made, so two groups still end as two items.
    FItems->AddSteel("上部通长筋", "上部通长筋", soSystem);
    FItems->Items(0)->SetSteelPicNum("2001");
    TCaGirderSteelAnalysis9 two;
    ASSERT_TRUE(two.ApplyToSteelList("上部通长筋", "2C25+2C22", FItems.get()));
    EXPECT_EQ(Items(), (Texts{"上部通长筋 2 C25", "上部通长筋[1] 2 C22"}));
    EXPECT_EQ(Item(0).GetSteelPicNum(), "2001");
    EXPECT_EQ(Item(1).GetSteelPicNum(), "8002") << "the picture a new item of the code starts with stays";
}

TEST_F(GirderDefinitionNotations, ErectionBarsLapTheTopBarsBySettings)
{
    kvld::test::TFakeCalcSettings settings;
    settings.Values["上部非通长筋与架立钢筋的搭接长度"] = "150";
    // In the result Ln is replaced by the beam's length, so this setting comes out as the length
    // times 1000 divided by 3.
    settings.Values["上部第一排非通长筋伸入跨内的长度"] = "Ln/3";
    TCaGirderSteelAnalysis7 analysis;
    // The brackets are what marks the erection bars. Without them the text is refused here, though
    // it is a valid pair of groups for another analyser.
    EXPECT_FALSE(analysis.ApplyToSteelList("上部通长筋", "2C25+2A12", FItems.get()));
    ASSERT_TRUE(analysis.ApplyToSteelList("上部通长筋", "2C25+(2A12)", FItems.get()));
    EXPECT_EQ(Items(), (Texts{"上部通长筋 2 C25", "架立筋 2 A12"}));
    // With a length of 6, diameter 25 and cover 25 this is 6000+750-50, or 6700.
    EXPECT_EQ(Item(0).GetSteelFormula(), "[构件!梁长]*1000+30*[d]-2*[bhc]");
    EXPECT_EQ(Item(0).GetSteelPicNum(), "2002");
    const TCaSysSteel& erection = Item(1);
    EXPECT_EQ(erection.GetSteelPicNum(), "8002");
    EXPECT_EQ(erection.GetSteelParamList().GetParamExpr("Connect"), "150");
    EXPECT_EQ(erection.GetSteelParamList().GetParamExpr("SL"), "[构件!梁长]*1000/3");
    EXPECT_EQ(erection.GetSteelParamList().GetParamExpr("保护层"), "[构件!保护层厚度]");
    // From the beam's length the reach of the top bars is taken off at both ends and the lap is
    // added at both. A length of 6 gives 150-2000+6000+150-2000, or 2300.
    EXPECT_EQ(erection.GetSteelFormula(), "[Connect]-[SL]+[构件!梁长]*1000+[Connect]-[SL]");
}

TEST_F(GirderDefinitionNotations, RegisteredForEveryBeamTypeAndLintels)
{
    // Called twice on purpose: the list below holds each beam type once, so a repeated
    // registration adds nothing.
    RegisterGirderDefinitionAnalysisClasses();
    RegisterGirderDefinitionAnalysisClasses();
    Texts found;
    // One analyser class stands for the whole set, and each of its entries gives the category and
    // subclass it was registered for.
    for (const auto& analysis : kvld::SteelAnalysisList())
        if (dynamic_cast<TCaGirderSteelAnalysis7*>(analysis.get()))
            found.push_back(analysis->GetCompCategory() + analysis->GetCompSubClass());
    // Sorted so that the check does not depend on the order of registration.
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found, (Texts{"梁屋面框架梁", "梁框架梁", "梁独立梁", "梁过梁", "梁非框架梁"}));
    // Through-bar texts of a lintel go to the lintel's through-bar analyser, whose
    // class name comes first; top bars with erection bars to the beam's.
    auto items = kvld::MakeObject<TCaSysSteelList>();
    EXPECT_TRUE(ApplySteelNotation(kvld::SteelAnalysisList(), "梁", "过梁", items.get(), "2C25+(2A12)", "上部通长筋"));
    // One item for the through bars and one for the erection bars in brackets.
    EXPECT_EQ(items->GetCount(), 2);
}
