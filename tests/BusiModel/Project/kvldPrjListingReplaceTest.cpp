/*
 * Drives the window that changes the last three digits of a bill's code, without showing it.
 * PrepareForBill loads the project's bills and ticks the given one, then Confirm either renumbers
 * it or, if another bill already has that suffix, merges it into that bill. The tests follow the
 * statistics and quotas through both paths, since these point to the bill and must end up at the
 * surviving one. Confirm returns an empty text on success and a message otherwise.
 */
#include "BusiModel/Project/kvldPrjListingReplace.h"

#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Statistics/unCaCompQtyStat.h"
#include "BusiModel/Statistics/unCaFartherCompSummary.h"
#include "BusiModel/Statistics/unCaFartherCompSummaryList.h"
#include "BusiModel/Statistics/unCaListing.h"
#include "BusiModel/Statistics/unCaQDDEItemList.h"
#include "BusiModel/Statistics/unCaQuota.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class PrjListingReplace : public testing::Test {
protected:
    TCaListing* Bill(const char* Code, std::initializer_list<const char*> Quotas)
    {
        TCaQDDEItemList& items = *FProject->GetQDDEItemList();
        auto* bill = kvld::NewObject<TCaListing>();
        bill->SetOwner(&items);
        // Codes are given without a suffix. Bills of the same code are numbered in the order they
        // are added, so the first reads 001 and the second answers to 002.
        bill->SetCode(Code);
        items.Add(bill);
        for (const char* code : Quotas) {
            auto* quota = kvld::NewObject<TCaQuota>();
            quota->SetOwner(bill);
            quota->SetCode(code);
            bill->Add(quota);
        }
        return bill;
    }

    // A statistic of a new secondary summary on the bill, with one child per quota.
    TCaCompQtyStat* Stat(TCaListing* Bill)
    {
        auto* far = kvld::NewObject<TCaFartherCompSummary>();
        far->SetOwner(FProject->GetFarCompSummaryList());
        FProject->GetFarCompSummaryList()->Add(far);
        // The children come from the quotas the bill has at this moment, so the bill must be
        // filled before its statistic is made.
        return far->GetQtyStatList().AddListing(Bill);
    }

    // Members are destroyed in reverse order, so the window goes before the project whose bills it
    // refers to.
    std::unique_ptr<TCaProject> FProject = kvld::MakeObject<TCaProject>();
    kvld::TPrjListingReplace FWindow;
};

TEST_F(PrjListingReplace, ANewSuffixOnlyRenumbersTheTickedBill)
{
    TCaListing* first = Bill("010101001", {});
    Bill("010101001", {});
    Bill("010102001", {});
    TCaCompQtyStat* stat = Stat(first);
    EXPECT_FALSE(FWindow.PrepareForBill(nullptr, first));
    ASSERT_TRUE(FWindow.PrepareForBill(FProject.get(), first));
    // Only the two bills coded 010101001 are offered; the third has another code.
    EXPECT_EQ(FWindow.View().GetRowCount(), 2);
    EXPECT_EQ(FWindow.GetSubCode(), "001");
    EXPECT_EQ(FWindow.GetChosenBill(), first);
    EXPECT_TRUE(FWindow.View().RowItem(0)->GetChecked());

    // No bill has 007, so the bill stays the same object and its statistic needs no redirecting.
    EXPECT_EQ(FWindow.Confirm("007", nullptr), "");
    EXPECT_EQ(first->GetSubCode(), "007");
    EXPECT_EQ(stat->GetItem(), first);
    EXPECT_FALSE(stat->GetIsListingSubCodeChanged());
    EXPECT_EQ(FProject->GetQDDEItemList()->GetCount(), 3);
}

TEST_F(PrjListingReplace, TheSuffixOfAnotherBillMergesTheTickedOneIntoIt)
{
    // A1-1 and a1-1 count as the same quota despite the case, while A1-2 has no counterpart in the
    // target and must move there.
    TCaListing* source = Bill("010101001", {"A1-1", "A1-2"});
    TCaListing* target = Bill("010101001", {"a1-1"});
    TCaCompQtyStat* stat = Stat(source);
    ASSERT_EQ(stat->GetCount(), 2);
    // The children and the moving quota are fetched before Confirm, which takes the source bill
    // out of the list.
    TCaCompQtyStat* sameQuota = stat->EntryAt(0);
    TCaCompQtyStat* movedQuota = stat->EntryAt(1);
    TCaQuota* moving = source->GetQuota(1);
    ASSERT_TRUE(FWindow.PrepareForBill(FProject.get(), source));

    EXPECT_EQ(FWindow.Confirm("002", nullptr), "");
    ASSERT_EQ(FProject->GetQDDEItemList()->GetCount(), 1);
    EXPECT_EQ(FProject->GetQDDEItemList()->GetItem(0), target);
    EXPECT_EQ(stat->GetItem(), target);
    EXPECT_TRUE(stat->GetIsListingSubCodeChanged());
    // The child of the matching quota is redirected to the target's own quota.
    EXPECT_EQ(sameQuota->GetItem(), target->GetQuota(0));
    ASSERT_EQ(target->GetCount(), 2);
    // The same quota object changes bills, it is not copied, so its statistic can go on pointing
    // to it.
    EXPECT_EQ(target->GetQuota(1), moving);
    EXPECT_EQ(movedQuota->GetItem(), moving);
    // The moved quota's statistic names it where it lies now.
    EXPECT_EQ(movedQuota->GetItemPath(), moving->GetIDPathInItemList());
    // The move must leave the quota with its one statistic, neither lost nor registered twice.
    EXPECT_EQ(moving->GetStatCount(), 1);
}

TEST_F(PrjListingReplace, BadSuffixesAndNoTickKeepTheWindowOpen)
{
    TCaListing* bill = Bill("010101001", {});
    ASSERT_TRUE(FWindow.PrepareForBill(FProject.get(), bill));
    struct TCase {
        const char* FSuffix;
        const char* FMessage;
    };
    // A blank counts as no input. Length is checked before digits: 12 fails on length, while 1a3
    // has three characters and fails only on the letter.
    for (const TCase& c : {TCase{" ", "请输入清单的后三位编码！"}, TCase{"12", "清单的后三位编码的长度必须为3，请修改！"},
                           TCase{"1a3", "清单的后三位编码的长度必须为数字，请修改！"}})
        EXPECT_EQ(FWindow.Confirm(c.FSuffix, nullptr), c.FMessage) << c.FSuffix;
    EXPECT_EQ(bill->GetSubCode(), "001");
    FWindow.View().RowItem(0)->SetChecked(false);
    // 002 is a well-formed suffix, so the missing tick alone stops the change.
    EXPECT_EQ(FWindow.Confirm("002", nullptr), "请选择要修改的清单！");
    EXPECT_TRUE(kvld::TPrjListingReplace::AcceptsKey('7'));
    EXPECT_FALSE(kvld::TPrjListingReplace::AcceptsKey('a'));
}

} // namespace
