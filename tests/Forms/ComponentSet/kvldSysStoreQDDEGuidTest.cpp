// The guidance dialog without widgets: the bill libraries of the project's
// standard, ticked summaries guided once each, "未指引" dropping a guided
// summary, and the "合计项" lists of bill and quota rows.
#include "Forms/ComponentSet/kvldSysStoreQDDEGuid.h"

#include "BusiModel/ComponentSets/unCaSysCompSummaryList.h"
#include "BusiModel/Foundation/unCaGuidItem.h"
#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "BusiModel/Statistics/unCaCompSumCond.h"
#include "BusiModel/Statistics/unCaCompSumCondList.h"
#include "BusiModel/Statistics/unCaSysCompSummary.h"
#include "Platform/Core/kvldNotifier.h"
#include "support/BillLibrary.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

using Texts = std::vector<std::string>;

// Swaps in a recording notifier, so that messages and yes/no questions are answered by the test.
// Member order matters: FNotifier has to be constructed before the initializer of FPrevious
// installs it, and the destructor puts the previous one back before FNotifier is destroyed.
struct TGuidanceTest : ::testing::Test {
    TCaNonUndoableScope FEditing;
    kvld::TRecordingNotifier FNotifier;
    kvld::INotifier* FPrevious = kvld::SetNotifier(&FNotifier);
    std::unique_ptr<TCaSysCompSummaryList> FSummaries = kvld::MakeObject<TCaSysCompSummaryList>();
    kvld::TSysStoreQDDEGuid FDialog;

    ~TGuidanceTest() override { kvld::SetNotifier(FPrevious); }
    // Adds a summary with one condition in the bill group and two in the quota group. Their order
    // counts: new guidance takes the first name of each group, "体积" for the bill item and "模板面积"
    // for its quota row. The pointer returned stays owned by the fixture's list.
    TCaSysCompSummary* Summary(std::string_view Name)
    {
        auto summary = kvld::MakeObject<TCaSysCompSummary>();
        summary->SetName(Name);
        for (const auto& [cond, group] : {std::pair{"体积", "清单工程量"}, std::pair{"模板面积", "定额工程量"},
                                          std::pair{"超高体积", "定额工程量"}}) {
            auto condition = kvld::MakeObject<TCaCompSumCond>();
            condition->SetName(cond);
            condition->SetGroup(group);
            TCaCompSumCondList& list = summary->GetCompSumCondList();
            condition->SetOwner(&list);
            list.Add(condition.release());
        }
        summary->SetOwner(FSummaries.get());
        FSummaries->Add(summary.get());
        // Released only after Add has returned, so a throwing Add would still leave the summary
        // with an owner here.
        return summary.release();
    }
    static Texts Names(const std::vector<TCaSysCompSummary*>& Rows)
    {
        Texts names;
        for (TCaSysCompSummary* row : Rows)
            names.push_back(row->GetName());
        return names;
    }
};

TEST_F(TGuidanceTest, OnlyTheLibrariesOfTheBillStandardAreOffered)
{
    kvld::test::TTempFolder root;
    // The first two folders differ in the year that ends their names: "13" answers to standard
    // "2013", "08" to "2008". The third ends in "13" as well but gets no Default.INI, and so must
    // not be offered even when no standard is given.
    for (const char* name : {"国标清单13", "地方清单08", "空目录13"}) {
        std::filesystem::create_directories(root.Path() / name);
        // The conversion to std::string makes this a comparison of texts; two const char pointers
        // would be compared by address.
        if (std::string(name) != "空目录13")
            std::ofstream(root.Path() / name / "Default.INI") << "[a]\n";
    }
    EXPECT_EQ(kvld::TSysStoreQDDEGuid::BillLibraries(root.Path(), "2013"), (Texts{"国标清单13"}));
    EXPECT_EQ(kvld::TSysStoreQDDEGuid::BillLibraries(root.Path(), "2008"), (Texts{"地方清单08"}));
    Texts all = kvld::TSysStoreQDDEGuid::BillLibraries(root.Path(), "");
    // Directory iteration has no fixed order, so the names are sorted first. The order is by
    // bytes: in UTF-8 "国" (E5 9B BD) comes before "地" (E5 9C B0).
    std::sort(all.begin(), all.end());
    EXPECT_EQ(all, (Texts{"国标清单13", "地方清单08"})) << "no project: every library";
}

TEST_F(TGuidanceTest, TickedSummariesAreGuidedOnceAndUnguidedOnesLeaveTheList)
{
    const kvld::test::TBillLibrary library(R"(
        CREATE TABLE "Listing" ("No" VARCHAR(20), "Name" VARCHAR(100), "Unit" VARCHAR(20));
        INSERT INTO "Listing" VALUES ('010502001', '矩形柱', 'm3');
        CREATE TABLE "Character" ("Code" VARCHAR(10), "Name" VARCHAR(50));
        CREATE TABLE "CharacterContent" ("Code" VARCHAR(10), "CharContent" VARCHAR(50));
        CREATE TABLE "ListCharacter" ("No" VARCHAR(20), "Code" VARCHAR(10));)");
    // A fatal assertion inside a constructor or helper ends only that function, so the test has to
    // ask for it before going on without a usable library.
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    TCaSysCompSummary* a = Summary("柱");
    TCaSysCompSummary* b = Summary("暗柱");
    TCaSysCompSummary* c = Summary("构造柱");
    Summary("梁");
    // Setup makes the first summary of the list current, which is why the unticked call below
    // guides "柱".
    FDialog.Setup(FSummaries.get());
    FDialog.AddGuidance("010502001", "LIB");
    ASSERT_EQ(a->GetGuidItemList().GetCount(), 1) << "none ticked: the current one";
    for (TCaSysCompSummary* summary : {a, b, c})
        summary->SetSelected(true);
    // The first of the three already has this bill item from the call above. It is passed over
    // while the other two get theirs, so each ends with one and not two.
    FDialog.AddGuidance("010502001", "LIB");
    for (TCaSysCompSummary* summary : {a, b, c})
        EXPECT_EQ(summary->GetGuidItemList().GetCount(), 1) << summary->GetName();
    // Guidance is a small tree: a bill item named after the "Listing" row of the code, with one
    // quota row beneath it.
    TCaGuidItem* bill = b->GetGuidItemList().GetGuidItem(0);
    EXPECT_EQ(bill->GetName(), "矩形柱");
    EXPECT_EQ(bill->GetSpec(), "清单");
    EXPECT_EQ(bill->GetSumCode(), "体积");
    ASSERT_EQ(bill->GetCount(), 1);
    auto* quota = dynamic_cast<TCaGuidItem*>(bill->GetItem(0));
    ASSERT_NE(quota, nullptr);
    EXPECT_EQ(quota->GetSumCode(), "模板面积");
    // Now every ticked summary has the item, so nothing can be added and the user is told. With at
    // least one still lacking it, as before, the call went through.
    FDialog.AddGuidance("010502001", "LIB");
    EXPECT_EQ(FNotifier.FMessages.back().FText, "汇总构件中已存在该清单指引，无法添加！");

    FDialog.SetCurrent(b);
    // The choices depend on the kind of row: a bill item is offered the names of the bill group, a
    // quota row those of the quota group, both from the conditions of the current summary.
    EXPECT_EQ(FDialog.SumCodeOptions(*bill), (Texts{"体积"}));
    EXPECT_EQ(FDialog.SumCodeOptions(*quota), (Texts{"模板面积", "超高体积"}));
    // Hiding guided summaries leaves only "梁", which was never guided. The current summary was one
    // of those hidden, so there is no current one any more, and adding is refused although three
    // summaries are still ticked.
    FDialog.ShowAll = false;
    EXPECT_EQ(Names(FDialog.Rows()), (Texts{"梁"}));
    EXPECT_EQ(FDialog.CurSummary(), nullptr);
    FDialog.AddGuidance("010502001", "LIB");
    EXPECT_EQ(FNotifier.FMessages.back().FText, "请选择一个构件后，进行操作！");
    FDialog.ShowAll = true;
    // The filter matches inside a name, not only at its start: "柱" also finds "暗柱" and "构造柱".
    FDialog.FilterText = "柱";
    EXPECT_EQ(Names(FDialog.Rows()), (Texts{"柱", "暗柱", "构造柱"}));
    FDialog.ClearGuidance();
    for (TCaSysCompSummary* summary : {a, b, c})
        EXPECT_FALSE(summary->GetHaveGuidItem());
    FDialog.Unselect();
    EXPECT_FALSE(a->GetSelected());
}

TEST_F(TGuidanceTest, DeletingTakesTickedBillItemsOrTheOneOfTheCurrentRow)
{
    TCaSysCompSummary* pillar = Summary("柱");
    TCaGuidItemList& list = pillar->GetGuidItemList();
    std::vector<TCaGuidItem*> bills;
    for (const char* code : {"010502001", "010502002", "010502003"}) {
        auto bill = kvld::MakeObject<TCaGuidItem>();
        bill->SetListCode(code);
        bill->SetOwner(&list);
        auto quota = kvld::MakeObject<TCaGuidItem>();
        quota->SetOwner(bill.get());
        bill->Add(quota.release());
        // The raw pointers outlive the hand-over to the list, but each only as long as its item.
        // After the deletion further down only bills[1] may still be used.
        bills.push_back(bill.get());
        list.Add(bill.release());
    }
    FDialog.Setup(FSummaries.get());
    // Reads the codes from the list on each call, so every check sees what is left at that moment
    // without touching items already deleted.
    const auto codes = [&] {
        Texts left;
        for (int i = 0; i < list.GetCount(); ++i)
            left.push_back(list.GetGuidItem(i)->GetListCode());
        return left;
    };
    FDialog.DeleteGuidance(nullptr);
    EXPECT_EQ(FNotifier.FMessages.back().FText, "请选择需要删除的指引项！");
    // One tick is on a bill item, the other on the quota row of a different one. Both remove the
    // whole bill item, so of the three codes only "010502002" remains.
    bills[0]->SetSelected(true);
    dynamic_cast<TCaGuidItem*>(bills[2]->GetItem(0))->SetSelected(true);
    // The notifier answers the question with no: nothing is deleted and the ticks stay, so the
    // same call after a yes needs no new ticking.
    FNotifier.FAnswer = false;
    FDialog.DeleteGuidance(nullptr);
    EXPECT_EQ(codes().size(), 3u) << "answered no";
    FNotifier.FAnswer = true;
    FDialog.DeleteGuidance(nullptr);
    EXPECT_EQ(codes(), (Texts{"010502002"}));
    // Nothing ticked: the quota row current stands for its bill item.
    FDialog.DeleteGuidance(dynamic_cast<TCaGuidItem*>(bills[1]->GetItem(0)));
    EXPECT_TRUE(codes().empty());
}

} // namespace
