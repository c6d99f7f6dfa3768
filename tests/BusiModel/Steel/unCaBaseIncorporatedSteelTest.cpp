/*
 * Checks that building the incorporated list merges system bars of equal code and diameter, adds
 * up their counts, numbers the groups within a code and keeps a user bar as a row of its own. A
 * second build from null leaves the list empty.
 */
#include "BusiModel/Steel/unCaBaseIncorporatedSteel.h"

#include "BusiModel/Steel/unCaBaseSingleSteelList.h"

#include <gtest/gtest.h>

#include <memory>

TEST(BaseIncorporatedSteel, EqualBarsMergeAndOthersOfTheCodeAreNumbered)
{
    auto bars = kvld::MakeObject<TCaBaseSingleSteelList>();
    const struct {
        const char* Code;
        const char* Diameter;
        const char* Count;
        TSteelOwner Owner;
    } rows[] = {
        {"ZJ", "25", "4", soSystem}, {"zj", "25", "6", soSystem}, {"ZJ", "22", "n", soSystem},
        {"ZJ", "25", "3", soUser},   {"ZJ", "22", "2", soSystem},
    };
    // Codes compare without case, so "ZJ" and "zj" of diameter 25 give 4 + 6 = 10. The diameter 22
    // pair gives 1 + 2 = 3, because "n" counts as one bar.
    for (const auto& r : rows) {
        auto* bar = kvld::NewObject<TCaBaseCompSteel>();
        bar->SetOwner(bars.get());
        bar->SetCode(r.Code);
        bar->SetSteelDiameter(r.Diameter);
        bar->SetSteelRadical(r.Count);
        bar->SetSteelPicNum("2002");
        bar->SetSteelOwner(r.Owner);
        bars->Add(bar);
    }
    auto merged = kvld::MakeObject<TCaBaseIncorporatedSteelList>();
    merged->Build(bars.get());
    ASSERT_EQ(merged->GetCount(), 3);
    EXPECT_EQ(merged->Rows(0)->FSteelIndex, 1);
    EXPECT_EQ(merged->Rows(0)->FSteelRadical, 10);
    EXPECT_EQ(merged->Rows(1)->FSteelIndex, 2);
    EXPECT_EQ(merged->Rows(1)->GetDispCode(), "ZJ2");
    EXPECT_EQ(merged->Rows(1)->FSteelRadical, 3) << "a count that is no integer starts with one bar";
    EXPECT_EQ(merged->Rows(2)->FSteelIndex, 0) << "a user bar is never merged";
    EXPECT_EQ(merged->Rows(2)->FSteelRadical, 3);

    merged->Build(nullptr);
    EXPECT_EQ(merged->GetCount(), 0);
}
