// The assignment window's libraries, guide items and edits over the tests'
// tiny bill and quota libraries, in the real main window's assignment window.
#include "Forms/Summaries/kvldQDDEAssign.h"

#include "BusiModel/ComponentSets/kvldComponentStores.h"
#include "BusiModel/Project/unCaPrjSurvey.h"
#include "BusiModel/Params/unCaInputCompParam.h"
#include "BusiModel/Statistics/unCaCharactorList.h"
#include "BusiModel/Statistics/unCaCompSummary.h"
#include "BusiModel/Foundation/unCaGuidItem.h"
#include "BusiModel/Statistics/unCaListing.h"
#include "BusiModel/Statistics/unCaQDDEItemList.h"
#include "BusiModel/Statistics/unCaQuota.h"
#include "Forms/Summaries/FarCompSelQDDEScene.h"
#include "Forms/Summaries/kvldQDDECharacteristics.h"

#include <gtest/gtest.h>

#include <tuple>

namespace {

// Gives the tests short ways into the real window's logic. Group and Assign look their object up
// anew on each call, so they follow the project that was opened last.
struct TQDDEAssignScene : kvld::test::TFarCompSelQDDEWindow {
    kvld::TFarCompSelQDDE& Logic() { return Window().Logic(); }
    kvld::TQDDEAssign& Assign() { return Logic().Assign(); }
    TCaFartherCompSummary& Group(int Index) { return *Logic().GetCurProject()->GetFarCompSummaryList()->EntryAt(Index); }
    // Hands out the recorded messages and empties the recorder. A call whose result is ignored
    // discards earlier messages, so that the next check sees just what came after it.
    std::vector<std::string> Messages()
    {
        std::vector<std::string> texts;
        for (const auto& entry : FNotifier.FMessages)
            texts.push_back(entry.FText);
        FNotifier.FMessages.clear();
        return texts;
    }
};

using Strings = std::vector<std::string>;

TEST_F(TQDDEAssignScene, LibrariesFollowTheStandardYearAndTheirDefaultIni)
{
    TCaProject& project = Open("2013");
    EXPECT_EQ(Assign().BillLibraries(), Strings{"国标2013"}) << "only names with 13; no Default.INI, no library";
    EXPECT_EQ(Assign().SelectedBillLibrary(), "国标2013");
    EXPECT_EQ(Assign().QuotaLibraries(), (Strings{"其它定额", "闽土建2005", "闽装饰2005"}));
    EXPECT_EQ(Assign().GetQuotaLibCode(), "土建") << "read as GBK";
    EXPECT_EQ(Assign().GetCurLibName(), "闽土建2005");

    project.GetPrjSurvey()->SetQDYear("2008");
    // The lists are filled again explicitly after the change of year, before the new selection is
    // checked.
    Assign().FillLibraryLists();
    EXPECT_EQ(Assign().BillLibraries(), Strings{"国标2008"});
    EXPECT_EQ(Assign().SelectedBillLibrary(), "") << "the project's library is not offered";

    Messages();
    // A wrong library name gives false and one message, with a different text for bills and for
    // quotas.
    EXPECT_FALSE(Assign().OpenBillLibrary("无效清单库"));
    EXPECT_FALSE(Assign().OpenQuotaLibrary("没有的定额库"));
    EXPECT_EQ(Messages(), (Strings{"不是有效的清单库", "打开定额库出错"}));

    // Picking a quota library rereads its code: quotas added afterwards carry it.
    Assign().ChooseQuotaLibrary(" 闽装饰2005 ");
    // The name was passed with a blank on either side and is stored without them.
    EXPECT_EQ(project.GetDELibName(), "闽装饰2005");
    EXPECT_EQ(Assign().GetQuotaLibCode(), "装饰");
    TCaCompQtyStat* bill = Assign().AddBillToSummary("010502001", &Group(0));
    ASSERT_NE(bill, nullptr);
    // The code is fetched after the change of library, so the quota is filed under 装饰 and not
    // under the earlier 土建.
    TCaCompQtyStat* quota = Assign().AddQuotaToBill("A4-16", Assign().GetQuotaLibCode(), bill);
    ASSERT_NE(quota, nullptr);
    EXPECT_EQ(static_cast<TCaStatItem*>(quota->GetItem())->GetSpec(), "装饰");
    EXPECT_EQ(quota->GetItem()->GetName(), "矩形柱 C25");
}

// The wizard stores the library's CODE ("GB13") as the project's library; its
// folder is "国标2013". An older project kept the folder's name, which still works.
TEST_F(TQDDEAssignScene, TheProjectsBillLibraryIsFoundByItsCodeOrItsFolderName)
{
    // Each name opens a project of its own. The empty message list shows that neither way of
    // naming the library is reported as an error.
    for (const char* name : {"GB13", "国标2013"}) {
        SCOPED_TRACE(name);
        Open("2013", {{"KZ1", "框架柱"}}, name);
        EXPECT_EQ(Assign().SelectedBillLibrary(), "国标2013");
        EXPECT_EQ(Messages(), Strings{});
        TCaCompQtyStat* pillar = Assign().AddBillToSummary("010502001", &Group(0));
        ASSERT_NE(pillar, nullptr);
        EXPECT_EQ(pillar->GetItem()->GetName(), "矩形柱");
    }
}

TEST_F(TQDDEAssignScene, GuideItemsComeOnceFromTheSystemStoreWithTheirQuotas)
{
    Open("2013");
    // The custom store is filled first and holds the same bill with another quantity code. The
    // result keeps the system store's version of that bill and still lists the one that only the
    // custom store has.
    AddGuide(kvld::CustomComponentStore(), {{"010502001", "自定义量"}, {"0105'09", "体积"}});
    AddGuide(kvld::SystemComponentStore(), {{"010502001", "体积"}});
    // The guide items are looked at after a tree row is selected, so both stores have to be filled
    // before this.
    Logic().SelectTreeRow(1);
    const auto& guides = Assign().GuideItems();
    ASSERT_EQ(guides.size(), 2u);
    EXPECT_EQ(guides[0]->GetListCode(), "010502001");
    EXPECT_EQ(guides[0]->GetSumCode(), "体积") << "the system store's";
    EXPECT_EQ(guides[1]->GetListCode(), "0105'09");

    // The guide quotas of a bill: the link table of the year, the library's
    // code as specialty; a quote in a number is only a character.
    struct TCase {
        const char* FYear;
        const char* FBill;
        const char* FQuota;
    };
    for (const TCase& c : {TCase{"2013", "010502001", "A4-16"}, TCase{"2008", "010502001", "A4-20"},
                           TCase{"2013", "0105'09", "A4'99"}}) {
        SCOPED_TRACE(std::string(c.FYear) + " " + c.FBill);
        // The same bill leads to A4-16 in 2013 and to A4-20 in 2008, so the year has to be set
        // before the quotas are loaded.
        Logic().GetCurProject()->GetPrjSurvey()->SetQDYear(c.FYear);
        Assign().LoadGuideQuotasFor(c.FBill);
        ASSERT_EQ(Assign().GuideQuotas().size(), 1u);
        EXPECT_EQ(Assign().GuideQuotas()[0].FQNo, c.FQuota);
        EXPECT_EQ(Assign().GuideQuotas()[0].FSpec, "土建");
    }
    // The list held a quota from the last case. It must come back empty here and not keep the
    // earlier entry.
    Assign().LoadGuideQuotasFor("010503002");
    EXPECT_TRUE(Assign().GuideQuotas().empty()) << "a bill without work contents";

    // Another quota library reads no work contents, so it offers no guide quotas.
    Assign().ChooseQuotaLibrary("其它定额");
    // The same bill and year gave A4-16 above, so the empty list comes from the change of library
    // alone.
    Assign().LoadGuideQuotasFor("010502001");
    EXPECT_TRUE(Assign().GuideQuotas().empty());
    EXPECT_TRUE(Messages().empty());
}

TEST_F(TQDDEAssignScene, AddingBillsReadsTheLibraryAndReusesTheProjectsItem)
{
    TCaProject& project = Open("2013");
    TCaQDDEItemList& items = *project.GetQDDEItemList();
    TCaCompQtyStat* pillar = Assign().AddBillToSummary("010502001", &Group(0));
    ASSERT_NE(pillar, nullptr);
    auto* bill = dynamic_cast<TCaListing*>(pillar->GetItem());
    ASSERT_NE(bill, nullptr);
    EXPECT_EQ(bill->GetName(), "矩形柱");
    EXPECT_EQ(bill->GetUnits(), "m3");
    EXPECT_EQ(bill->GetDataSrc(), dsSysDB);
    EXPECT_EQ(bill->GetSpec(), "清单");
    EXPECT_EQ(pillar->GetQty(), 1.5) << "Qty 1 times the pillars' volume";
    EXPECT_EQ(pillar->GetSumCode(), "体积") << "the first bill quantity condition";
    EXPECT_TRUE(project.Modified());

    // Within one summary a bill number may stand once. The second attempt gives null and a
    // message, and leaves the existing statistic as it was.
    EXPECT_EQ(Assign().AddBillToSummary("010502001", &Group(0)), nullptr);
    EXPECT_EQ(Messages(), Strings{"该编码的清单已存在，请重新选择！"});

    // Another summary gets an item of its own unless the item rules find one:
    // for the slab bill of the standard, an item of the same concrete grade.
    TCaCompQtyStat* beam = Assign().AddBillToSummary("010502001", &Group(1));
    ASSERT_NE(beam, nullptr);
    EXPECT_NE(beam->GetItem(), bill) << "the beams' conditions differ from the pillars'";
    TCaCompQtyStat* slab = Assign().AddBillToSummary("010505001", &Group(0));
    TCaCompQtyStat* otherSlab = Assign().AddBillToSummary("010505001", &Group(1));
    ASSERT_NE(otherSlab, nullptr);
    EXPECT_EQ(otherSlab->GetItem(), slab->GetItem()) << "the other summary shares the project's bill item";

    // The quote belongs to the number and has to survive the library lookup unchanged. A number
    // the library does not have still gives a bill, marked with dsNone as its source.
    TCaCompQtyStat* typed = Assign().AddBillToSummary("0199'01", &Group(1));
    ASSERT_NE(typed, nullptr);
    EXPECT_EQ(typed->GetItem()->GetCode(), "0199'01");
    EXPECT_EQ(static_cast<TCaStatItem*>(typed->GetItem())->GetDataSrc(), dsNone) << "not read from the library";
    // The two pillar bills are separate items, the slab bill is one item for both summaries, and
    // the typed number makes the fourth.
    EXPECT_EQ(items.GetCount(), 4);
}

TEST_F(TQDDEAssignScene, AddingQuotasNeedsABillAndComparesNumbersExactly)
{
    Open("2013");
    EXPECT_EQ(Assign().AddQuotaToBill("A4-16", "土建", nullptr), nullptr);
    TCaCompQtyStat* unbound = Group(0).GetQtyStatList().EntryAt(0);
    // A statistic without a bill is no better than a null pointer here: both calls are refused
    // with the same message, hence two copies of it.
    EXPECT_EQ(Assign().AddQuotaToBill("A4-16", "土建", kvld::TQDDEAssign::CurrentBillStat(unbound)), nullptr);
    EXPECT_EQ(Messages(), Strings(2, "请先在当前构件统计项中添加清单"));

    TCaCompQtyStat* bill = Assign().AddBillToSummary("010502001", &Group(0));
    TCaCompQtyStat* quota = Assign().AddQuotaToBill("A4-16", "土建", bill);
    ASSERT_NE(quota, nullptr);
    // CurrentBillStat leads from a quota's row up to the statistic of the bill above it, so a
    // quota can be added while another quota is the current row.
    EXPECT_EQ(kvld::TQDDEAssign::CurrentBillStat(quota), bill);
    EXPECT_DOUBLE_EQ(quota->GetQty(), 0.15) << "1.5 m3 in units of 10m3";
    EXPECT_EQ(static_cast<TCaQuota*>(quota->GetItem())->GetDataSrc(), dsSysDB);
    // The quota item belongs to the bill item, not to the statistic. Statistics that share a bill
    // therefore also share its quotas.
    EXPECT_EQ(quota->GetItem()->GetOwner(), bill->GetItem());

    EXPECT_EQ(Assign().AddQuotaToBill("A4-16", "土建", bill), nullptr);
    EXPECT_EQ(Messages(), Strings{"已经存在相同编号定额,无法添加!"});
    TCaCompQtyStat* lower = Assign().AddQuotaToBill("a4-16", "土建", bill);
    ASSERT_NE(lower, nullptr) << "numbers from the libraries compare exactly";
    EXPECT_NE(lower->GetItem(), quota->GetItem());
    // The library lookup is exact as well, so the lower-case number finds no entry and the quota
    // has no library source.
    EXPECT_EQ(static_cast<TCaQuota*>(lower->GetItem())->GetDataSrc(), dsNone);
}

TEST_F(TQDDEAssignScene, DeletingTheLastStatisticOfABillRemovesItWithItsQuotas)
{
    TCaProject& project = Open("2013");
    TCaQDDEItemList& items = *project.GetQDDEItemList();
    TCaCompQtyStat* pillar = Assign().AddBillToSummary("010505001", &Group(0));
    Assign().AddQuotaToBill("A4-16", "土建", pillar);
    TCaCompQtyStat* beam = Assign().AddBillToSummary("010505001", &Group(1));
    // One item for two statistics: the slab bill is shared between the groups, and its quota does
    // not count as an item of the project's list.
    ASSERT_EQ(items.GetCount(), 1);

    // With the answer no, the call returns false and the statistic has to stay, as the successful
    // deletion of the same pointer below relies on it.
    FNotifier.FAnswer = false;
    EXPECT_FALSE(Assign().DeleteStatistic(pillar));
    EXPECT_EQ(Messages(), Strings{"确定删除当前统计项吗？"});
    FNotifier.FAnswer = true;
    EXPECT_TRUE(Assign().DeleteStatistic(pillar));
    EXPECT_EQ(items.GetCount(), 1) << "the beams still use the bill";
    EXPECT_TRUE(Assign().DeleteStatistic(beam));
    // The bill item goes when its last statistic goes. Until then it has to stay, because the
    // other group still points to it.
    EXPECT_EQ(items.GetCount(), 0);
    EXPECT_EQ(Group(0).GetQtyStatList().GetCount(), 1) << "the unbound statistic of the scene";
}

} // namespace

namespace {

TEST_F(TQDDEAssignScene, CharacteristicsTakeTheRelatedSummarysParameterValues)
{
    TCaProject& project = Open("2013");
    TCaCompQtyStat* pillars = Assign().AddBillToSummary("010502001", &Group(0));
    auto& bill = *dynamic_cast<TCaListing*>(pillars->GetItem());
    ASSERT_EQ(bill.GetCharactorList().GetCount(), 1) << "read from the bill library";
    TCaCharactorItem* grade = bill.GetCharactorList().GetCharactor(0);
    EXPECT_EQ(grade->GetName(), "混凝土强度等级");
    EXPECT_FALSE(grade->GetIsModify());

    // From a bill's statistic the search leads to the summaries that use the bill, here the pillar
    // group alone. The parameters are then read from that row.
    const std::vector<TObject*> related = kvld::RelatedComponentRows(pillars);
    ASSERT_EQ(related.size(), 1u);
    EXPECT_EQ(related[0], &Group(0));
    std::vector<TCaInputParamCond*> params = kvld::ComponentParamRows(related[0]);
    ASSERT_FALSE(params.empty());
    // A parameter named like the characteristic gives its value; a set one is kept.
    params[0]->SetName("混凝土强度等级");
    params[0]->SetValue("C30");
    kvld::ApplyParamValues(bill, params);
    EXPECT_EQ(grade->GetContent(), "C30");
    params[0]->SetValue("C35");
    // The characteristic already holds C30 from the first pass, so C35 does not replace it. Only
    // an empty content is filled this way.
    kvld::ApplyParamValues(bill, params);
    EXPECT_EQ(grade->GetContent(), "C30");

    Messages();
    // The two null cases have separate messages, the parameter's and the characteristic's, and
    // both return false without touching the content.
    EXPECT_FALSE(kvld::FillCharacteristicFromParam(nullptr, grade, &project));
    EXPECT_FALSE(kvld::FillCharacteristicFromParam(params[0], nullptr, &project));
    EXPECT_EQ(Messages(), (Strings{"请选择相关构件的参数值！", "请选择项目特征！"}));
    // Unlike ApplyParamValues, this replaces a content that is already set: C30 becomes C35.
    EXPECT_TRUE(kvld::FillCharacteristicFromParam(params[0], grade, &project));
    EXPECT_EQ(grade->GetContent(), "C35");
    EXPECT_TRUE(kvld::RelatedComponentRows(Group(0).GetQtyStatList().EntryAt(0)).empty()) << "a row without a bill";
}

} // namespace

namespace {

// Counts what the project tells its other observers.
class TCountingObserver : public TObject, public ICaProjectObserver {
    KVLD_CLASS(TCountingObserver, TObject)

public:
    void ProjectChanged(TCaProject*) override { ++FTold; }
    int FTold = 0;
};

} // namespace

KVLD_DEFINE_CLASS_INLINE(TCountingObserver, TObject, nullptr, {})

namespace {

TEST_F(TQDDEAssignScene, AQuotaTypedOnAQuotaRowChangesTheItemForEveryUserAndEachEditTellsTheProject)
{
    TCaProject& project = Open("2013");
    TCountingObserver observer;
    // Registered before the first edit, so that the additions below are counted from zero.
    project.AddObserver(&observer);
    TCaCompQtyStat* pillars = Assign().AddBillToSummary("010505001", &Group(0));
    TCaCompQtyStat* beams = Assign().AddBillToSummary("010505001", &Group(1));
    ASSERT_EQ(beams->GetItem(), pillars->GetItem());
    TCaCompQtyStat* first = Assign().AddQuotaToBill("A4-16", "土建", pillars);
    TCaCompQtyStat* second = Assign().AddQuotaToBill("A4-16", "土建", beams);
    ASSERT_EQ(second->GetItem(), first->GetItem()) << "the bill item's quota of that code";
    // Two bills and two quotas were added, and each edit tells the project once.
    EXPECT_EQ(observer.FTold, 4);
    // The edits leave the summary's quantities calculated, so a caller need not start that itself.
    EXPECT_TRUE(Group(0).GetQtyStatList().GetIsCalculated());

    // The typed code changes the quota item that both statistics point to, so the beams' row
    // changes with the pillars' row. It is one edit and gives one notification, the fifth.
    EXPECT_EQ(Assign().ApplyTypedCode({kvld::TTypedCodeRow::Statistic, first}, "A4-20", "土建"), 0);
    for (TCaCompQtyStat* stat : {first, second}) {
        EXPECT_EQ(stat->GetItem()->GetCode(), "A4-20");
        EXPECT_EQ(stat->GetItem()->GetName(), "矩形梁 C25");
    }
    EXPECT_EQ(observer.FTold, 5);

    // A typed quota under a bill compares ignoring case and is refused.
    Messages();
    EXPECT_EQ(Assign().ApplyTypedCode({kvld::TTypedCodeRow::NewQuota, pillars}, "a4-20", "土建"), -1);
    EXPECT_EQ(Messages(), Strings{"已经存在相同编号定额,无法添加!"});
    EXPECT_EQ(Assign().ApplyTypedCode({kvld::TTypedCodeRow::NewQuota, pillars}, "A4'99", "土建"), 0);
    // The pillars now hold A4-20, changed from A4-16, and the new A4'99. The refused a4-20 left
    // nothing behind.
    ASSERT_EQ(pillars->GetCount(), 2);
    EXPECT_EQ(pillars->EntryAt(1)->GetItem()->GetName(), "带引号的定额");
    // The project outlives this local observer and must let go of it before the test ends.
    project.RemoveObserver(&observer);
}

} // namespace

namespace {

TEST_F(TQDDEAssignScene, SearchesListTypesFindTextsAndLocateNumbers)
{
    Open("2013");
    kvld::TSearchFrame& bills = Assign().BillSearch();
    ASSERT_TRUE(bills.GetEnabled());
    ASSERT_EQ(bills.TypeNodes().size(), 1u) << "two-character codes only";
    EXPECT_EQ(bills.TypeNodes()[0].FName, "建筑工程");
    EXPECT_EQ(bills.Fields().size(), 4u);
    EXPECT_EQ(bills.ResultCount(), 5) << "the start query: every bill of type 01";
    // Rows count from 0. The quote sorts before the digits, so 0105'09 stands ahead of 010502001.
    EXPECT_EQ(bills.ResultText(1, "No"), "0105'09") << "ordered by number";

    struct TCase {
        int FField;
        const char* FText;
        int FCount;
    };
    // The first number picks the search field: 0 looks in several columns, 1 in the number, 2 in
    // the name and 3 in the unit. The quote in 0105' has to reach the query as a plain character.
    for (const TCase& c : {TCase{2, "矩形", 2}, TCase{0, "01050", 3}, TCase{1, "0105'", 1}, TCase{3, "m2", 1}}) {
        SCOPED_TRACE(c.FText);
        bills.SetFieldIndex(c.FField);
        bills.Search(c.FText);
        EXPECT_EQ(bills.ResultCount(), c.FCount);
    }
    // The last search left a single row, so row 3 can exist only because locating loads the bills
    // of the type again.
    EXPECT_EQ(Assign().LocateBillInSearch("010503002"), 3);
    EXPECT_EQ(Assign().LocateBillInSearch("9"), 0) << "no type node; the first record";

    kvld::TSearchFrame& quotas = Assign().QuotaSearch();
    EXPECT_EQ(quotas.ResultCount(), 3);
    // Rows count from 0 here too, so this is the second quota in the list.
    EXPECT_EQ(Assign().LocateQuotaInSearch("A4-20"), 1);
    Assign().ChooseQuotaLibrary("其它定额");
    // The reference taken before the change of library stays in use: the same search frame is
    // pointed at the other table and filled again.
    EXPECT_EQ(quotas.ResultCount(), 1) << "a library of the other kind searches \"Quota\"";
    EXPECT_EQ(quotas.ResultText(0, "QName"), "人工挖土方");
}

TEST_F(TQDDEAssignScene, TheCatalogueIsReadLevelByLevelOnceAndConditionsMatchTypedTextLiterally)
{
    Open("2013");
    kvld::TSearchFrame& bills = Assign().BillSearch();
    ASSERT_TRUE(bills.SelectTypeNode("01"));
    ASSERT_EQ(bills.TypeNodes().size(), 2u) << "the children of 01, read on selecting it";
    EXPECT_EQ(bills.TypeNodes()[1].FCode, "0105");
    // FParent is the position of the parent in the same list, so 0 stands for node 01.
    EXPECT_EQ(bills.TypeNodes()[1].FParent, 0);
    ASSERT_TRUE(bills.SelectTypeNode("0105"));
    // Selecting the node a second time must not read its children again, or 010502 would appear
    // twice.
    ASSERT_TRUE(bills.SelectTypeNode("0105"));
    ASSERT_EQ(bills.TypeNodes().size(), 3u) << "010502 once; the captionless 010599 skipped";
    EXPECT_EQ(bills.TypeNodes()[2].FName, "现浇混凝土柱");
    // Four of the five bills belong to 0105. Selecting a node also runs the query for it.
    EXPECT_EQ(bills.ResultCount(), 4);
    EXPECT_FALSE(bills.SelectTypeNode("99"));

    using TMatch = kvld::TSearchFrame::TTextMatch;
    struct TCase {
        int FField;
        TMatch FMatch;
        const char* FText;
        int FCount;
    };
    // Percent and underscore are wildcards in SQL patterns. Passed on unchanged, "矩%" would match
    // the two names beginning with 矩, so a count of 0 shows that they are taken literally.
    for (const TCase& c : {TCase{2, TMatch::Starts, "矩%", 0}, TCase{2, TMatch::Starts, "_形", 0},
                           TCase{2, TMatch::Starts, "矩形", 2}, TCase{2, TMatch::Exact, "矩形", 0},
                           TCase{2, TMatch::Exact, "矩形梁", 1}, TCase{0, TMatch::Contains, "m3", 4},
                           TCase{0, TMatch::Contains, "JX", 0}, TCase{1, TMatch::Contains, "'", 1}}) {
        SCOPED_TRACE(c.FText);
        bills.SetFieldIndex(c.FField);
        bills.FTextMatch = c.FMatch;
        // The result says that a query was run, not that it found something: several of these
        // cases return true with no rows.
        ASSERT_TRUE(bills.Search(c.FText));
        EXPECT_EQ(bills.ResultCount(), c.FCount);
    }
    EXPECT_FALSE(bills.Search("")) << "an empty condition box searches nothing";
    Messages();
    bills.FTextMatch = TMatch::None;
    // Without a way of matching there is no condition to build, so the search stops with a message
    // before any query.
    EXPECT_FALSE(bills.Search("矩形"));
    EXPECT_EQ(Messages(), Strings{"查找错误：请重新设定匹配条件"});

    // Narrowing: the second condition is added to the first; no rows switch it off.
    bills.FTextMatch = TMatch::Contains;
    bills.SetFieldIndex(2);
    bills.Search("矩形");
    EXPECT_EQ(bills.ResultCaption(), "本次查询共查询到2条记录。");
    ASSERT_TRUE(bills.GetInLastEnabled());
    // From here on a search adds its condition to the earlier ones. 矩形 finds two bills, and 0503
    // in the number leaves one of them.
    bills.FInLast = true;
    bills.SetFieldIndex(1);
    bills.Search("0503");
    EXPECT_EQ(bills.ResultCount(), 1);
    bills.Search("0505");
    EXPECT_EQ(bills.ResultCount(), 0) << "矩形 and 0503 and 0505";
    // With no rows left there is nothing to narrow, so the option is switched off and the
    // collected conditions no longer apply.
    EXPECT_FALSE(bills.GetInLastEnabled());
    bills.Search("0505");
    EXPECT_EQ(bills.ResultCount(), 1) << "a fresh search once the narrowing is off";

    // The quota tables' number column is "Qno"; the pinyin index upper-cases.
    kvld::TSearchFrame& quotas = Assign().QuotaSearch();
    quotas.SetFieldIndex(1);
    quotas.Search("A4-2");
    ASSERT_EQ(quotas.ResultCount(), 1);
    EXPECT_EQ(quotas.ResultText(0, "QNo"), "A4-20");
    std::string typed = "j";
    // The text is passed by reference and written back in upper case, even when the call returns
    // false as for this single letter.
    EXPECT_FALSE(quotas.IndexSearch(typed));
    EXPECT_EQ(typed, "J");
    typed = "jx";
    EXPECT_TRUE(quotas.IndexSearch(typed));
    EXPECT_EQ(typed, "JX");
    EXPECT_EQ(quotas.IndexEntries(), (Strings{"矩形柱 C25", "矩形梁 C25"}));
    // The result is the row of the chosen entry, counted from 0.
    EXPECT_EQ(quotas.ChooseIndexEntry("矩形梁 c25"), 1) << "names compared ignoring case";
}

TEST_F(TQDDEAssignScene, NumbersAndYesNoColumnsAndFailingQueriesOfTheSearch)
{
    using TGroup = kvld::TSearchFrame::TFieldGroup;
    // The group decides how a condition on a column is built. Several kinds share one group, and a
    // kind such as 9 that fits none gets None.
    for (const auto& [kind, group] : {std::pair{1, TGroup::Text}, {16, TGroup::Text}, {24, TGroup::Text},
                                      {2, TGroup::Number}, {14, TGroup::Number}, {5, TGroup::Boolean},
                                      {9, TGroup::None}})
        EXPECT_EQ(kvld::TSearchFrame::GroupOfKind(kind), group) << kind;
    EXPECT_TRUE(kvld::TSearchFrame::AcceptsKey(3, '7'));
    EXPECT_TRUE(kvld::TSearchFrame::AcceptsKey(3, '.'));
    // Character 8 is the backspace. It has to pass, or a mistyped number could not be corrected.
    EXPECT_TRUE(kvld::TSearchFrame::AcceptsKey(3, 8));
    EXPECT_FALSE(kvld::TSearchFrame::AcceptsKey(3, 'a'));
    // A yes/no column takes no typed text, so even a digit is refused.
    EXPECT_FALSE(kvld::TSearchFrame::AcceptsKey(5, '1'));
    EXPECT_TRUE(kvld::TSearchFrame::AcceptsKey(1, U'混'));

    Open("2013");
    // A separate frame on the same database lets the test set up columns that do not exist without
    // disturbing the window's own search.
    kvld::TSearchFrame works;
    std::vector<std::string> shown;
    // Records the error instead of opening a window. The suffix is added only when an exception
    // came along, which tells a failed query from an error found by the frame itself.
    works.OnErrorWindow = [&](std::string_view Kind, std::string_view Text, const std::exception* Error) {
        shown.push_back(std::string(Kind) + "|" + std::string(Text) + (Error ? "|reason" : ""));
    };
    works.SetConnection(Assign().BillSearch().Database());
    // Nope is a column the table lacks. Setting it up raises no error; it shows only when the
    // index search needs the column.
    works.SetSearchTable("ListWork", "No", R"(select * from "ListWork")", "No", "Nope", "");
    works.AddSearchField("All", "所有字段", 1);
    works.AddSearchField("SNO", "序号", 3);
    works.AddSearchField("Missing", "没有", 1);
    works.SetFieldIndex(1);
    using TOp = kvld::TSearchFrame::TNumberOp;
    // Both rows have the number 1: greater than 0 and equal to 1 find two, less than 1 finds none.
    // The text 1.5 shows that decimals are accepted.
    for (const auto& [op, text, count] : {std::tuple{TOp::Greater, "0", 2}, {TOp::Equal, "1", 2},
                                           {TOp::Less, "1", 0}, {TOp::NotEqual, "1.5", 2}}) {
        works.FNumberOp = op;
        ASSERT_TRUE(works.Search(text));
        EXPECT_EQ(works.ResultCount(), count) << text;
    }
    works.SetFieldIndex(2);
    // The column is missing from the table, so the database refuses the statement. The failure
    // arrives as a false result and one callback, not as an exception.
    EXPECT_FALSE(works.Search("x"));
    ASSERT_EQ(shown.size(), 1u);
    // Searching backwards from position 0 can match only at the start, so this tests the beginning
    // of the message and leaves the condition after "where" open.
    EXPECT_EQ(shown[0].rfind("ErrSysExcept|查询数据库出现错误！\nSQL语句为 select * from \"ListWork\" where ", 0), 0u)
        << shown[0];
    EXPECT_NE(shown[0].find("\n错误信息：|reason"), std::string::npos);
    std::string typed = "ab";
    works.IndexSearch(typed);
    ASSERT_EQ(shown.size(), 2u);
    // The missing column is reported by name and without an exception, unlike the failed statement
    // above.
    EXPECT_EQ(shown[1], "ErrQuery|在数据表ListWork中找不到Nope字段。");
}

} // namespace
