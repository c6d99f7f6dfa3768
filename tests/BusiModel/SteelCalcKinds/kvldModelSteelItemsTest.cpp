/*
 * Checks how an analyser's ApplyToSteelList writes a parsed notation into the steel items of a
 * definition. Each case starts from the same small list of one long item and three hoops, applies
 * a notation for one bar kind, and then reads the items back by code. The return value tells
 * whether the notation was applied, and items of the other kind have to stay as they were. The
 * last test looks at the cutting of a hoop notation on its own.
 */
#include "BusiModel/SteelCalcKinds/kvldModelSteelItems.h"

#include "BusiModel/Steel/unCaSysSteelList.h"
#include "BusiModel/SteelCalcKinds/unCaBoardTopSteelAnalysis.h"
#include "BusiModel/SteelCalcKinds/unCaPillarHoopSteelAnalysis.h"
#include "BusiModel/SteelCalcKinds/unCaPillarLongSteelAnalysis.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>

namespace {

// A definition's steel items: a long item, a hoop of the limb layout, and two
// hoops added by hand, one with a spacing of its own and one without.
std::unique_ptr<TCaSysSteelList> DefinitionItems()
{
    auto list = kvld::MakeObject<TCaSysSteelList>();
    list->AddSteel("纵筋", "纵筋", soSystem);
    // The owner and the info text together decide whether a hoop is filled: the soParamShape hoop
    // is filled with an empty info, while a soOther hoop needs a spacing in its text, which
    // "A8@100" has and "2A8" lacks.
    for (const auto& [code, owner, info] : {std::tuple{"外侧箍筋", soParamShape, ""},
                                            std::tuple{"附加箍筋", soOther, "A8@100"},
                                            std::tuple{"单肢箍", soOther, "2A8"}}) {
        // AddSteel returns the index of the new entry, which EntryAt turns into the item to
        // finish.
        TCaBaseSteel* hoop = list->EntryAt(list->AddSteel(code, "箍筋", owner));
        hoop->SetSteelType(sstHoop);
        hoop->SetSteelInfo(info);
    }
    return list;
}

std::string HoopState(const TCaBaseSteel& Item)
{
    // Packs the filled fields into one text, such as "A10 100/200 " followed by the count
    // expression. The casts drop any fraction of a spacing.
    return Item.GetSteelLevel() + Item.GetSteelDiameter() + " " + std::to_string(int(Item.GetSteelMin())) + "/"
           + std::to_string(int(Item.GetSteelMax())) + " " + Item.GetSteelParamList().GetParamExpr("Radical");
}

} // namespace

TEST(ModelSteelItems, ALongBarNotationFillsTheLongItemsOfADefinition)
{
    TCaPillarCornerSteelAnalysis corner;
    auto list = DefinitionItems();
    // A hoop notation is refused for long bars. The same list is used again below, so the values
    // checked there come from "12C25" alone.
    EXPECT_FALSE(corner.ApplyToSteelList("纵筋", "A10@100/200", list.get()));
    ASSERT_TRUE(corner.ApplyToSteelList("纵筋", "12C25", list.get()));
    const TCaBaseSteel& item = *list->FindSteelByCode("纵筋");
    EXPECT_EQ(item.GetSteelRadical(), "12");
    EXPECT_EQ(item.GetSteelLevel(), "C");
    EXPECT_EQ(item.GetSteelDiameter(), "25");
    EXPECT_EQ(item.GetSteelPicNum(), "0001");
    EXPECT_EQ(item.GetSteelFormula(), "[构件!柱高]*1000-[bhc]");
    EXPECT_EQ(item.GetSteelParamList().GetParamExpr("保护层"), "[构件!保护层厚度]");
    // The hoop's diameter is still empty, so a long notation leaves hoops alone.
    EXPECT_EQ(list->FindSteelByCode("外侧箍筋")->GetSteelDiameter(), "");

    // A list whose long items a changed parameter dropped gets the item back.
    auto hoopsOnly = DefinitionItems();
    hoopsOnly->RemoveByCode("纵筋");
    // Succeeds with no long item in the list, because applying the notation creates the missing
    // one. Hoops get no such treatment: the hoop test ends with a refusal once no fillable hoop is
    // left.
    EXPECT_TRUE(corner.ApplyToSteelList("纵筋", "4B20", hoopsOnly.get()));
    ASSERT_NE(hoopsOnly->FindSteelByCode("纵筋"), nullptr);
    EXPECT_EQ(hoopsOnly->FindSteelByCode("纵筋")->GetSteelDiameter(), "20");
    EXPECT_FALSE(corner.ApplyToSteelList("纵筋", "4B20", nullptr));
}

TEST(ModelSteelItems, AHoopNotationFillsTheHoopItemsButHandMadeOnesWithoutSpacing)
{
    TCaPillarHoopSteelAnalysis pillar;
    TCaBoardTopSteelAnalysis slab;
    // A single spacing serves as both the dense and the normal one, so "C8@150" reads 150/150. The
    // count expression divides the height in millimetres by the dense spacing and adds twice the
    // height divided by the normal one.
    const struct {
        TCaBaseSteelAnalysis* Analysis;
        const char* Text;
        const char* Filled;
    } cases[] = {
        {&pillar, "A10@100/200", "A10 100/200 [构件!柱高]*1000/100+[构件!柱高]*1000*2/200"},
        {&pillar, "C8@150", "C8 150/150 [构件!柱高]*1000/150+[构件!柱高]*1000*2/150"},
        {&slab, "A12@200", "A12 200/200 [构件!柱高]*1000/200+[构件!柱高]*1000*2/200"},
        // A two-letter grade stays whole.
        {&slab, "BF10@100", "BF10 100/100 [构件!柱高]*1000/100+[构件!柱高]*1000*2/100"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text);
        // A fresh list for each case, since the previous notation has already overwritten its
        // hoops.
        auto list = DefinitionItems();
        ASSERT_TRUE(c.Analysis->ApplyToSteelList("箍筋", c.Text, list.get()));
        EXPECT_EQ(HoopState(*list->FindSteelByCode("外侧箍筋")), c.Filled);
        EXPECT_EQ(HoopState(*list->FindSteelByCode("附加箍筋")), c.Filled);
        EXPECT_EQ(list->FindSteelByCode("单肢箍")->GetSteelDiameter(), "");
        EXPECT_EQ(list->FindSteelByCode("纵筋")->GetSteelDiameter(), "");
    }
    // A slab notation of two types gives no single bar: the items stay.
    auto twoTypes = DefinitionItems();
    EXPECT_FALSE(slab.ApplyToSteelList("箍筋", "A8/A10@100", twoTypes.get()));
    // Compared with an untouched list, which proves that a refused notation changed nothing in the
    // hoop.
    EXPECT_EQ(HoopState(*twoTypes->FindSteelByCode("外侧箍筋")), HoopState(*DefinitionItems()->FindSteelByCode("外侧箍筋")));
    auto list = DefinitionItems();
    // "4C25" gives a count and no spacing, so the pillar hoop analysis turns it down.
    EXPECT_FALSE(pillar.ApplyToSteelList("箍筋", "4C25", list.get()));
    // With these two gone only the hand-made hoop without spacing remains. It may not be filled,
    // so even a valid notation reports false.
    list->RemoveByCode("外侧箍筋");
    list->RemoveByCode("附加箍筋");
    EXPECT_FALSE(pillar.ApplyToSteelList("箍筋", "A10@100/200", list.get()));
}

TEST(ModelSteelItems, AHoopNotationIsCutWithAOneLetterGrade)
{
    // The spacing "100.0" comes out as "100", without its zero fraction.
    const kvld::TModelHoopNotation cut = kvld::CutModelHoopNotation("A10@100.0/200");
    EXPECT_EQ(cut.Grade, "A");
    EXPECT_EQ(cut.Diameter, "10");
    EXPECT_EQ(cut.Dense, "100");
    EXPECT_EQ(cut.Normal, "200");
    // Parts that are absent from the text come back empty, both for an empty notation and for one
    // that stops before the @.
    EXPECT_EQ(kvld::CutModelHoopNotation("").Grade, "");
    EXPECT_EQ(kvld::CutModelHoopNotation("A10").Dense, "");
}
