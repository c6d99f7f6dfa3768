/*
 * Checks how a project's list of secondary summaries groups component summaries by the conditions
 * of their components, and how bill items reach a group. The tests put beams or a wall into a
 * project, add or regroup a component summary, and read the resulting group's name, members and
 * quantity statistics. Parameters must be calculated before a summary is regrouped, because the
 * conditions come from their values. Automatic filling depends on an options table and a lookup
 * hook in shared statistics state, which outlives a single test and is therefore reset.
 */
#include "BusiModel/Statistics/unCaFartherCompSummaryList.h"

#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/Foundation/unCaGuidItem.h"
#include "BusiModel/Foundation/unCaStbRecord.h"
#include "BusiModel/ParamShapes/unCaParameterizeCategory.h"
#include "BusiModel/Params/unCaCompParam.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Params/unCaInputCompParam.h"
#include "BusiModel/Params/unCaParamTypes.h"
#include "BusiModel/Project/unCaPrjSurvey.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Statistics/kvldStatisticsState.h"
#include "BusiModel/Statistics/unCaCompQtyStat.h"
#include "BusiModel/Statistics/unCaCompSummary.h"
#include "BusiModel/Statistics/unCaCompSummaryList.h"
#include "BusiModel/Statistics/unCaComponentFartherSummaryParamList.h"
#include "BusiModel/Statistics/unCaComponentRuleParam.h"
#include "BusiModel/Statistics/unCaFartherSummaryParamItem.h"
#include "BusiModel/Statistics/unCaFartherSummaryRuleList.h"
#include "BusiModel/Statistics/unCaListing.h"
#include "BusiModel/Statistics/unCaQDDEItemList.h"
#include "BusiModel/Statistics/unCaRuleParamList.h"
#include "BusiModel/Statistics/unCaSysCompSummary.h"
#include "Platform/Core/kvldNumText.h"

#include "../../support/TestModel.h"
#include "support/BillLibrary.h"
#include "support/FarSummaryGrouping.h"
#include "support/OptionsTable.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace {

// A project whose bill standard groups frame beams by concrete grade and
// section; each beam has its volume as a bill quantity.
struct TRegroupScene {
    TRegroupScene()
    {
        FComponents =
            static_cast<kvld::test::TPlainList*>(FProject->AdoptList(kvld::NewObject<kvld::test::TPlainList>()));
    }
    // The options sit in state shared by the whole test program, so an AutoFillQD value set by one
    // test would otherwise still hold in the next.
    ~TRegroupScene() { kvld::StatisticsState().FOptionsFile.reset(); }

    // The three text parameters decide the group, while the volume only feeds its quantities.
    // Volume is an expression text, so "2" becomes the quantity 2 once the list is calculated. The
    // component belongs to FComponents; the caller gets a plain pointer.
    TCaComponent* Beam(const char* Name, const char* Grade, const char* Volume = "1")
    {
        auto* beam = FComponents->AddNew<TCaComponent>();
        beam->SetName(Name);
        beam->SetCompCategory("梁");
        beam->SetCompSubClass("框架梁");
        // Held until the method returns, so adding the parameters and calculating them both run
        // with undo suspended.
        kvld::TUndoSuspendScope suspended;
        TCaCompParamList* params = beam->GetParamList();
        // Each parameter must be displayed, since a hidden one gives no condition and would drop
        // out of the grouping.
        for (auto [code, expr] : {std::pair{"砼强度等级", Grade}, {"截面尺寸", "300*600"}, {"梁板关系", "单梁"}})
            params->Items(params->AddParam(code, code, etEditBox, pitCommon, ptText, "属性", false, expr))
                ->SetIsDisplay(true);
        TCaCompParam* volume =
            params->Items(params->AddParam("体积", "体积", etEditBox, pitCommon, ptNumber, kvld::kGroupBillQty, true, Volume));
        volume->SetUnits("m3");
        volume->SetIsChecked(true);
        volume->SetIsDisplay(true);
        // Expressions turn into values here. A test that changes an expression later has to
        // calculate again before it regroups.
        params->CalculateParamList();
        return beam;
    }

    // The options table with "AutoFillQD" set to Value.
    static void SetAutoFill(const char* Value) { kvld::test::InstallOptions({{"AutoFillQD", Value}}); }

    // The unique_ptr holds the bill item until Add has returned and gives it up only then, so an
    // exception on the way does not leak it. The returned pointer does not own the item.
    TCaListing* AddListing(const char* Code)
    {
        std::unique_ptr<TCaListing> listing(kvld::NewObject<TCaListing>());
        listing->SetOwner(Items());
        listing->SetCode(Code);
        Items()->Add(listing.get());
        return listing.release();
    }

    TCaFartherCompSummaryList* FarList() const { return FProject->GetFarCompSummaryList(); }
    TCaQDDEItemList* Items() const { return FProject->GetQDDEItemList(); }

    // Declared before the project, so the grouping rules are in place when the project is made and
    // are still there when it is destroyed.
    kvld::test::TFrameBeamGrouping FGrouping;
    std::unique_ptr<TCaProject> FProject = kvld::MakeObject<TCaProject>();
    // Points into the list the project adopted in the constructor; the project owns it.
    kvld::test::TPlainList* FComponents;
};

// A bill database of the given rows of bills and no characters.
std::string BillRows(const std::string& Inserts)
{
    // The inserts go right after the creation of "Listing", the table they fill. The three
    // character tables follow and stay empty.
    return R"(CREATE TABLE "Listing" ("No" VARCHAR(20), "Name" VARCHAR(100), "Unit" VARCHAR(20));)" + Inserts
           + R"(CREATE TABLE "Character" ("Code" VARCHAR(10), "Name" VARCHAR(50));
        CREATE TABLE "CharacterContent" ("Code" VARCHAR(10), "CharContent" VARCHAR(50));
        CREATE TABLE "ListCharacter" ("No" VARCHAR(20), "Code" VARCHAR(10));)";
}

} // namespace

TEST(FartherCompSummaryList, ComponentSummariesOfOneGroupShareOneStatisticList)
{
    TRegroupScene scene;
    TCaCompSummaryList* summaries = scene.FProject->GetCompSummaryList();
    // The two beams differ in name and volume only; grade, section and relation are equal, and so
    // they fall into one group.
    TCaCompSummary* first = summaries->AddComponent(scene.Beam("KL1", "C30"));
    TCaCompSummary* second = summaries->AddComponent(scene.Beam("KL2", "C30", "2"));
    ASSERT_NE(first, second) << "names differ: two component summaries";
    ASSERT_EQ(scene.FarList()->GetCount(), 1) << "their conditions do not";
    TCaFartherCompSummary* far = scene.FarList()->EntryAt(0);
    EXPECT_EQ(far->GetName(), "框架梁 C30 300*600");
    EXPECT_EQ(far->GetCompSubClass(), "框架梁");
    EXPECT_EQ(far->CountCompSummaries(), 2);
    // Neither component summary has a statistic list of its own here: both point at the one inside
    // the group, so a statistic added to the group is seen from either.
    EXPECT_EQ(first->GetCompQtyStatList(), &far->GetQtyStatList());
    EXPECT_EQ(second->GetCompQtyStatList(), &far->GetQtyStatList());
    // The volumes of both beams, 1 + 2.
    EXPECT_EQ(far->GetCondQtyValue("体积"), 3);
    EXPECT_EQ(far->GetFarInputParamValue("砼强度等级"), "C30");
    // The sum characters are a view of the group's conditions: name, grade and section. Having
    // read the view must leave the group's own three conditions in place, which the next check
    // counts.
    EXPECT_EQ(far->GetSumCharacterConds().GetCount(), 3);
    EXPECT_EQ(far->GetFarInputParamConds().GetCount(), 3) << "the view owns nothing";

    // Another grade is another group.
    summaries->AddComponent(scene.Beam("KL3", "C35"));
    ASSERT_EQ(scene.FarList()->GetCount(), 2);
    EXPECT_EQ(scene.FarList()->EntryAt(1)->GetName(), "框架梁 C35 300*600");
}

TEST(FartherCompSummaryList, SortingOrdersTheGroupsAndTheirComponentSummaries)
{
    TRegroupScene scene;
    TCaCompSummaryList* summaries = scene.FProject->GetCompSummaryList();
    // Added as KL2, KL3, KL1, so neither an ascending nor a descending result could be mistaken
    // for the order of insertion.
    for (const char* name : {"KL2", "KL3", "KL1"})
        summaries->AddComponent(scene.Beam(name, "C30"));
    summaries->AddComponent(scene.Beam("KL4", "C25"));
    // The C30 group was made first, so C25 in front proves that the groups moved.
    scene.FarList()->SortByProps({"Name"}, {false});
    ASSERT_EQ(scene.FarList()->GetCount(), 2);
    EXPECT_EQ(scene.FarList()->EntryAt(0)->GetName(), "框架梁 C25 300*600");
    // One call sorts both levels by the same property: the groups, and within each group its
    // component summaries.
    scene.FarList()->SortByProps({"Name"}, {true});
    TCaFartherCompSummary* far = scene.FarList()->EntryAt(0);
    ASSERT_EQ(far->GetName(), "框架梁 C30 300*600");
    std::string order;
    for (int i = 0; i < far->CountCompSummaries(); ++i)
        order += far->GetCompSummary(i)->GetName();
    EXPECT_EQ(order, "KL3KL2KL1");
}

TEST(FartherCompSummaryList, ARegroupedSummaryLeavesItsGroupEmptyUntilTheNextCalculation)
{
    TRegroupScene scene;
    TCaComponent* beam = scene.Beam("KL1", "C30");
    TCaCompSummary* summary = scene.FProject->GetCompSummaryList()->AddComponent(beam);
    TCaFartherCompSummary* before = summary->GetFarCompSummary();
    ASSERT_NE(before, nullptr);
    TCaListing* listing = scene.AddListing("010503002");
    // The statistic ties the bill item to the group under the sum code 体积; its quantity 1 is the
    // volume Beam gives by default.
    scene.FarList()->AddQtyStat(before, listing, "体积");
    EXPECT_EQ(before->GetQtyStatList().EntryAt(0)->GetQty(), 1);

    beam->GetParamList()->SetParamExprByCode("砼强度等级", "C35");
    beam->GetParamList()->CalculateParamList();
    // The summary moves to a second group made for C35. The first group is emptied but not
    // deleted, which is why before may still be read below.
    scene.FarList()->RegroupCompSummary(summary, beam);
    ASSERT_EQ(scene.FarList()->GetCount(), 2);
    EXPECT_EQ(before->CountCompSummaries(), 0);
    EXPECT_TRUE(before->HasListing()) << "its bill item stays while it does";
    EXPECT_EQ(summary->GetFarCompSummary(), scene.FarList()->EntryAt(1));
    EXPECT_FALSE(scene.FarList()->EntryAt(1)->HasListing()) << "no automatic filling without the option";

    ASSERT_EQ(scene.Items()->GetCount(), 1);
    // Deletes the group without component summaries, its statistic, and the bill item no other
    // statistic refers to. Neither before nor listing may be used after this call.
    scene.FProject->RemoveEmptySummaries();
    ASSERT_EQ(scene.FarList()->GetCount(), 1);
    EXPECT_EQ(scene.Items()->GetCount(), 0) << "the bill item went with its last statistic";
}

TEST(FartherCompSummaryList, ANewGroupCarriesOverTheBillItemWhoseSubCodeChanged)
{
    TRegroupScene scene;
    TRegroupScene::SetAutoFill("是");
    TCaComponent* beam = scene.Beam("KL1", "C30");
    TCaCompSummary* summary = scene.FProject->GetCompSummaryList()->AddComponent(beam);
    TCaFartherCompSummary* before = summary->GetFarCompSummary();
    TCaListing* listing = scene.AddListing("010503002");
    TCaCompQtyStat* stat = scene.FarList()->AddQtyStat(before, listing, "体积");
    // With automatic filling on, a statistic marked this way follows the component summary into
    // its new group.
    stat->SetIsListingSubCodeChanged(true);

    beam->GetParamList()->SetParamExprByCode("砼强度等级", "C35");
    beam->GetParamList()->CalculateParamList();
    scene.FarList()->RegroupCompSummary(summary, beam);
    TCaFartherCompSummary* after = summary->GetFarCompSummary();
    ASSERT_NE(after, before);
    ASSERT_EQ(after->GetQtyStatList().GetCount(), 1);
    TCaCompQtyStat* carried = after->GetQtyStatList().EntryAt(0);
    // The new statistic refers to the very same bill item, not to a second one with an equal code;
    // sum code and mark come along with it.
    EXPECT_EQ(carried->GetItem(), listing);
    EXPECT_EQ(carried->GetSumCode(), "体积");
    EXPECT_TRUE(carried->GetIsListingSubCodeChanged());
}

TEST(FartherCompSummaryList, ANewGroupTakesTheBillItemOfItsGuidItems)
{
    TRegroupScene scene;
    TCaComponent* beam = scene.Beam("KL1", "C30");
    // Built by hand instead of through AddComponent, so that the GUID items are in place before
    // the list first groups the summary.
    auto* summary = kvld::NewObject<TCaCompSummary>();
    summary->SetOwner(scene.FProject->GetCompSummaryList());
    scene.FProject->GetCompSummaryList()->Add(summary);
    summary->AddRelatedComp(beam);
    TCaGuidItemList& guids = summary->GetGuidItemList();
    // The order counts: without a section shape the first item, 010503003, is the one chosen, and
    // the second is recoded further down.
    for (const char* code : {"010503003", "010503002"}) {
        auto* guid = kvld::NewObject<TCaGuidItem>();
        guid->SetOwner(&guids);
        guid->SetListCode(code);
        guid->SetSumCode("体积");
        guids.Add(guid);
    }
    TCaListing* rectangular = scene.AddListing("010403002");

    for (const char* option : {"否", "是"}) {
        TRegroupScene::SetAutoFill(option);
        // The summary lets go of its group before the list is emptied, so every pass regroups it
        // from no group at all and goes through the filling for a new group.
        summary->DetachFromFarCompSummary();
        scene.FarList()->Clear();
        scene.FarList()->RegroupCompSummary(summary, beam);
        EXPECT_FALSE(summary->GetFarCompSummary()->HasListing()) << option << ": no 截面形式, the first GUID item, "
                                                                          "which the project does not hold";
    }
    // The project's bill item is the group's when it holds the group's sum characters.
    rectangular->AssignInputParamConds(&summary->GetFarCompSummary()->GetSumCharacterConds());
    // With the shape known, the choice no longer falls on the first GUID item but on the code for
    // a rectangular beam.
    beam->GetParamList()->Items(beam->GetParamList()->AddParam("截面形式", "截面形式", etEditBox, pitCommon, ptText,
                                                             "属性", false, "矩形"));
    beam->GetParamList()->CalculateParamList();
    summary->DetachFromFarCompSummary();
    scene.FarList()->Clear();
    scene.FarList()->RegroupCompSummary(summary, beam);
    TCaFartherCompSummary* far = summary->GetFarCompSummary();
    ASSERT_EQ(far->GetQtyStatList().GetCount(), 0) << "the 2008 code of a rectangular beam is not among the GUID items";

    // Now the wanted code is among the GUID items, and the project holds a bill item with that
    // code and the group's sum characters. The group takes that existing item, as the pointer
    // comparison below shows.
    guids.GetGuidItem(1)->SetListCode("010403002");
    summary->DetachFromFarCompSummary();
    scene.FarList()->Clear();
    scene.FarList()->RegroupCompSummary(summary, beam);
    far = summary->GetFarCompSummary();
    ASSERT_EQ(far->GetQtyStatList().GetCount(), 1);
    EXPECT_EQ(far->GetQtyStatList().EntryAt(0)->GetItem(), rectangular);
    EXPECT_EQ(far->GetQtyStatList().EntryAt(0)->GetSumCode(), "体积");
}

TEST(FartherCompSummaryList, ABrickWallGetsItsBrickFoundationAsASecondBillItem)
{
    const kvld::test::TBillLibrary library(BillRows(R"(
        INSERT INTO "Listing" VALUES ('010302001', '实心砖墙', 'm3');
        INSERT INTO "Listing" VALUES ('010301001', '砖基础', 'm3');
    )"));
    // A fatal assertion inside a constructor leaves only that constructor, so the test has to ask
    // for the failure and stop itself.
    ASSERT_FALSE(HasFatalFailure());

    TRegroupScene scene;
    scene.FProject->SetQDLibName("LIB");
    TRegroupScene::SetAutoFill("是");
    // The system summary supplies the conditions for the foundation's bill item, here a single
    // mortar grade of M5.
    auto foundation = kvld::MakeObject<TCaSysCompSummary>();
    foundation->SetName("砖基础");
    auto* grade = kvld::NewObject<TCaInputParamCond>();
    grade->SetOwner(&foundation->GetInputParamCondList());
    grade->SetName("砂浆强度等级");
    grade->SetValue("M5");
    foundation->GetInputParamCondList().Add(grade);
    // Answers for 砖基础 alone; null for any other name says that there is no such system summary.
    kvld::StatisticsState().FFindSysSummary = [&](std::string_view Name) {
        return Name == "砖基础" ? foundation.get() : nullptr;
    };

    auto* wall = scene.FComponents->AddNew<TCaComponent>();
    wall->SetName("QTQ1");
    wall->SetCompCategory("墙");
    wall->SetCompSubClass("砖墙");
    {
        kvld::TUndoSuspendScope suspended;
        TCaCompParamList* params = wall->GetParamList();
        // A brick foundation grade on the wall itself. It brings both the addition to the group's
        // name and the second bill item, whose remark reads "(M5)".
        params->Items(params->AddParam("砖基础强度等级", "砖基础强度等级", etEditBox, pitCommon, ptText, "砖基础信息",
                                       false, "M5"))
            ->SetIsDisplay(true);
        TCaCompParam* volume =
            params->Items(params->AddParam("体积", "体积", etEditBox, pitCommon, ptNumber, kvld::kGroupBillQty, true, "2"));
        volume->SetIsChecked(true);
        volume->SetIsDisplay(true);
        params->CalculateParamList();
    }
    auto* summary = kvld::NewObject<TCaCompSummary>();
    summary->SetOwner(scene.FProject->GetCompSummaryList());
    scene.FProject->GetCompSummaryList()->Add(summary);
    summary->AddRelatedComp(wall);
    // Both items bill the same sum code, 体积, so the wall and its foundation are told apart by code
    // and name. The wall's item comes first because the first is taken for a sub-class such as 砖墙.
    for (auto [code, name] : {std::pair{"010302001", "实心砖墙"}, {"010301001", "砖基础"}}) {
        auto* guid = kvld::NewObject<TCaGuidItem>();
        guid->SetOwner(&summary->GetGuidItemList());
        guid->SetListCode(code);
        guid->SetName(name);
        guid->SetSumCode("体积");
        guid->SetUnits("m3");
        summary->GetGuidItemList().Add(guid);
    }

    scene.FarList()->RegroupCompSummary(summary, wall);
    TCaFartherCompSummary* far = summary->GetFarCompSummary();
    ASSERT_NE(far, nullptr);
    // The part from the rule is empty, and the addition brings its own leading space, which
    // therefore opens the name.
    EXPECT_EQ(far->GetName(), " (有砖基础)") << "no rule for the name; the brick foundation is said";
    ASSERT_EQ(far->GetQtyStatList().GetCount(), 2);
    EXPECT_EQ(far->GetQtyStatList().EntryAt(0)->GetCode(), "010302001") << "a sub-class outside the table: the first";
    TCaCompQtyStat* second = far->GetQtyStatList().EntryAt(1);
    // GetItem is not declared to return a bill item, so the cast also checks the kind: any other
    // item would give null and stop the test here.
    auto* brick = dynamic_cast<TCaListing*>(second->GetItem());
    ASSERT_NE(brick, nullptr);
    EXPECT_EQ(brick->GetCode(), "010301001");
    EXPECT_EQ(brick->GetRemark(), "(M5)");
    ASSERT_NE(brick->GetInputParamConds().FindByName("砂浆强度等级"), nullptr) << "the system summary's conditions";
    EXPECT_EQ(second->GetSumCode(), "体积");

    // The hook refers to foundation, a local of this test, and is cleared before that summary is
    // destroyed.
    kvld::StatisticsState().FFindSysSummary = nullptr;
}

// Beside the volume, chosen among its alternatives, a beam bills its formwork
// by the first GUID item of that quantity, once, also when it moves to a new
// group, where the formwork follows from the previous group.
TEST(FartherCompSummaryList, ANewGroupBillsEachQuantityOfItsGuidItemsOnce)
{
    const kvld::test::TBillLibrary library(BillRows(R"(
        INSERT INTO "Listing" VALUES ('010503002', '矩形梁', 'm3');
        INSERT INTO "Listing" VALUES ('010503003', '异形梁', 'm3');
        INSERT INTO "Listing" VALUES ('011702006', '矩形梁', 'm2');
        INSERT INTO "Listing" VALUES ('011702007', '异形梁', 'm2');
    )"));
    ASSERT_FALSE(HasFatalFailure());

    TRegroupScene scene;
    scene.FProject->SetQDLibName("LIB");
    // The year decides which code a rectangular beam asks for: 010503002 here, where the test that
    // sets no year had to offer 010403002.
    scene.FProject->GetPrjSurvey()->SetQDYear("2013");
    TRegroupScene::SetAutoFill("是");
    TCaComponent* beam = scene.Beam("KL1", "C30", "2");
    {
        kvld::TUndoSuspendScope suspended;
        TCaCompParamList* params = beam->GetParamList();
        params->Items(params->AddParam("截面形式", "截面形式", etEditBox, pitCommon, ptText, "属性", false, "矩形"));
        // A second checked bill quantity, so the group has two sum codes to bill: 体积 with 2 and
        // 模板面积 with 9.
        TCaCompParam* formwork = params->Items(
            params->AddParam("模板面积", "模板面积", etEditBox, pitCommon, ptNumber, kvld::kGroupBillQty, true, "9"));
        formwork->SetIsChecked(true);
        formwork->SetIsDisplay(true);
        params->CalculateParamList();
    }
    auto* summary = kvld::NewObject<TCaCompSummary>();
    summary->SetOwner(scene.FProject->GetCompSummaryList());
    scene.FProject->GetCompSummaryList()->Add(summary);
    summary->AddRelatedComp(beam);
    // For the volume the irregular beam is listed first, so a result of 010503002 can only come
    // from the section shape. For the formwork the first item is the expected one.
    for (auto [code, sumCode] : {std::pair{"010503003", "体积"}, {"010503002", "体积"}, {"011702006", "模板面积"},
                                 {"011702007", "模板面积"}}) {
        auto* guid = kvld::NewObject<TCaGuidItem>();
        guid->SetOwner(&summary->GetGuidItemList());
        guid->SetListCode(code);
        guid->SetSumCode(sumCode);
        summary->GetGuidItemList().Add(guid);
    }

    // The bill of each group, as code:sum code:quantity.
    const auto bills = [](TCaFartherCompSummary& Far) {
        std::string text;
        for (int i = 0; i < Far.GetQtyStatList().GetCount(); ++i) {
            TCaCompQtyStat* stat = Far.GetQtyStatList().EntryAt(i);
            // A space ends each entry, the last one too, so the expected texts close with a space.
            // Entries keep the order of the statistics, which makes that order part of the
            // comparison.
            text += stat->GetCode() + ":" + stat->GetSumCode() + ":" + kvld::FloatToStr(stat->GetQty()) + " ";
        }
        return text;
    };
    scene.FarList()->RegroupCompSummary(summary, beam);
    TCaFartherCompSummary* before = summary->GetFarCompSummary();
    ASSERT_NE(before, nullptr);
    EXPECT_EQ(bills(*before), "010503002:体积:2 011702006:模板面积:9 ")
        << "the rectangular volume; of the formwork, the first";
    // The project started without bill items; the group's two were added by the filling.
    EXPECT_EQ(scene.Items()->GetCount(), 2);

    beam->GetParamList()->SetParamExprByCode("砼强度等级", "C35");
    beam->GetParamList()->CalculateParamList();
    // Only the grade changed, so the new group must show the same codes and quantities. A formwork
    // taken both from the previous group and from the GUID items would appear twice in the text.
    scene.FarList()->RegroupCompSummary(summary, beam);
    TCaFartherCompSummary* after = summary->GetFarCompSummary();
    ASSERT_NE(after, before);
    EXPECT_EQ(bills(*after), "010503002:体积:2 011702006:模板面积:9 ") << "the formwork once";
}
