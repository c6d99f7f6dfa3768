// The related project bills ("相关工程清单") reached by typing a bill code on
// the assignment window's statistics grid, over the tests' tiny libraries.
#include "Forms/Summaries/kvldPrjListing.h"

#include "BusiModel/Statistics/unCaListing.h"
#include "BusiModel/Statistics/unCaQDDEItemList.h"
#include "Forms/Summaries/FarCompSelQDDEScene.h"
#include "Forms/Summaries/kvldQDDEAssign.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

struct TPrjListingScene : kvld::test::TFarCompSelQDDEWindow {
    int FShown = 0;
    std::function<void(kvld::TPrjListing&)> FUser;

    kvld::TQDDEAssign& Assign() { return Window().Logic().Assign(); }
    TCaFartherCompSummary& Group(int Index)
    {
        return *Window().Logic().GetCurProject()->GetFarCompSummaryList()->EntryAt(Index);
    }
    // Binds the window to a group and types Number on its new-bill placeholder.
    int TypeNewBill(int GroupIndex, const char* Number)
    {
        Assign().ShowPrjListing = [this](kvld::TPrjListing& Listing) {
            ++FShown;
            // FUser may be unset, and calling an empty std::function throws. A test that expects
            // no list leaves it empty and checks FShown.
            if (FUser)
                FUser(Listing);
        };
        // The group must be bound first, since the typed row carries no statistic and so does not
        // say itself which group the new bill belongs to.
        Window().Logic().Activate(&Group(GroupIndex), nullptr, Window().Logic().GetCurProject());
        return Assign().ApplyTypedCode({kvld::TTypedCodeRow::NewBill, nullptr}, Number, "闽土建2005");
    }
    // Returns the statistic at the end of the group's list, where a newly typed bill is expected.
    // The list must not be empty, as the index would then be -1.
    TCaCompQtyStat* LastStat(int GroupIndex)
    {
        TCaCompQtyStatList& stats = Group(GroupIndex).GetQtyStatList();
        return stats.EntryAt(stats.GetCount() - 1);
    }
};

TEST_F(TPrjListingScene, ANumberNoProjectBillHasAddsTheBillWithoutTheWindow)
{
    TCaProject& project = Open("2013");
    // The project has no bill of this number yet, so there is nothing to choose from and the bill
    // is added at once. The quantity checked below, 0.75, is that of the beam group.
    EXPECT_EQ(TypeNewBill(1, "010503002"), 0);
    EXPECT_EQ(FShown, 0);
    TCaCompQtyStat* stat = LastStat(1);
    ASSERT_NE(stat->GetItem(), nullptr);
    EXPECT_EQ(stat->GetItem()->GetName(), "矩形梁");
    EXPECT_EQ(stat->GetQty(), 0.75);
    EXPECT_EQ(project.GetQDDEItemList()->GetCount(), 1);

    FNotifier.FMessages.clear();
    // The duplicate is refused with a message, yet the result is 0 as for the successful entry. A
    // 0 therefore does not prove that a bill was added; the refusals that give -1 follow below.
    EXPECT_EQ(TypeNewBill(1, "010503002"), 0);
    ASSERT_EQ(FNotifier.FMessages.size(), 1u);
    EXPECT_EQ(FNotifier.FMessages[0].FText, "该清单编码的清单已经存在，不能添加");

    // A project that prices by quotas offers no bills to type.
    project.Options().CostPattern = "定额";
    EXPECT_EQ(TypeNewBill(1, "010101001"), -1);
    EXPECT_EQ(Assign().ApplyTypedCode({kvld::TTypedCodeRow::Statistic, stat}, "010101001", "闽土建2005"), -1);
}

TEST_F(TPrjListingScene, AReusedBillCopiesTheStatisticWithOrWithoutItsQuotas)
{
    Open("2013");
    TCaCompQtyStat* pillars = Assign().AddBillToSummary("010502001", &Group(0));
    Assign().AddQuotaToBill("A4-16", "土建", pillars);
    // Both passes reuse one project. The statistic added in a pass is removed at its end, since
    // the second would otherwise meet a group that already uses the bill.
    for (bool withQuotas : {true, false}) {
        SCOPED_TRACE(withQuotas ? "带定额" : "不带定额");
        FUser = [&](kvld::TPrjListing& Listing) {
            ASSERT_EQ(Listing.Rows().size(), 1u);
            EXPECT_EQ(Listing.RelatedRows().size(), 1u);
            Listing.SetWithQuotas(withQuotas);
            EXPECT_TRUE(Listing.UsePrjListing());
        };
        TypeNewBill(1, "010502001");
        TCaCompQtyStat* beams = LastStat(1);
        // Both groups point to the same bill item. What is copied is the statistic with its
        // quotas, while the quantity is worked out for the beams.
        EXPECT_EQ(beams->GetItem(), pillars->GetItem());
        EXPECT_EQ(beams->GetCount(), withQuotas ? 1 : 0);
        EXPECT_EQ(beams->GetQty(), 0.75);
        Group(1).GetQtyStatList().Remove(beams);
    }
    EXPECT_EQ(FShown, 2);
}

TEST_F(TPrjListingScene, ANationalPartTheSummaryUsesIsRefusedAlsoWhenRebinding)
{
    Open("2013");
    TCaCompQtyStat* pillars = Assign().AddBillToSummary("010502001", &Group(0));
    FUser = [](kvld::TPrjListing& Listing) { EXPECT_FALSE(Listing.UsePrjListing()); };
    // The callback is set directly because TypeNewBill would type on the placeholder row, and this
    // test types on an existing statistic.
    Assign().ShowPrjListing = [this](kvld::TPrjListing& Listing) { FUser(Listing); };
    FNotifier.FMessages.clear();
    // The statistic is given the code it already has. The bill in use is refused even so, the
    // result is still 0, and the statistic keeps its bill.
    EXPECT_EQ(Assign().ApplyTypedCode({kvld::TTypedCodeRow::Statistic, pillars}, "010502001", "闽土建2005"), 0);
    ASSERT_EQ(FNotifier.FMessages.size(), 1u);
    EXPECT_EQ(FNotifier.FMessages[0].FText, "已经存在相同编号清单[010502001 矩形柱],不能引用!");
    EXPECT_EQ(pillars->GetItem()->GetCode(), "010502001");
}

TEST_F(TPrjListingScene, RelatedRowsListEveryMemberAndMapToTheStatisticThatOwnsThem)
{
    // Two pillar kinds in one group (two members), a beam and a wall group.
    Open("2013", {{"KZ1", "框架柱"}, {"KZ2", "框架柱"}, {"KL1", "框架梁"}, {"Q1", "剪力墙"}});
    std::vector<TCaCompQtyStat*> stats;
    for (int group = 0; group < 3; ++group)
        stats.push_back(Assign().AddBillToSummary("010505001", &Group(group)));
    auto* bill = dynamic_cast<TCaListing*>(stats[0]->GetItem());
    ASSERT_NE(bill, nullptr);
    // The three groups share one bill item, which is what lets a single bill lead to members of
    // different groups.
    ASSERT_EQ(bill->GetStatCount(), 3);
    kvld::TPrjListing listing;
    ASSERT_TRUE(listing.PrepareForCode("010505001", &Group(2).GetQtyStatList()));
    EXPECT_EQ(listing.RelatedRows().size(), 4u) << "KZ1, KZ2, KL1, Q1";
    // Row 2 is the beams' member: its statistic, not the third using statistic.
    struct TCase {
        int FRow;
        int FStat;
    };
    // Rows count members, not statistics: the first group fills rows 0 and 1, the beams row 2 and
    // the wall row 3. Using the row as a statistic index would be wrong from row 1 on.
    for (const TCase& c : {TCase{0, 0}, TCase{1, 0}, TCase{2, 1}, TCase{3, 2}})
        EXPECT_EQ(kvld::TPrjListing::StatOfRelatedRow(bill, c.FRow), stats[c.FStat]) << c.FRow;
    // Row 4 is one past the last member and maps to null, so a caller has to check the result
    // before using it.
    EXPECT_EQ(kvld::TPrjListing::StatOfRelatedRow(bill, 4), nullptr);
}

} // namespace
