/*
 * Covers component summaries from grouping to storage: components with alike names and conditions
 * share a summary, which adds up their quantities and can belong to a secondary summary with
 * statistics. Summaries, components and secondary summaries refer to each other by ID path, so the
 * XML tests read the summaries while the components exist and the secondary summaries after them.
 * A summary also looks up a system summary in a library, by template GUID first and by equal
 * conditions otherwise, and copies its bill items. That library is reached through a global hook,
 * which the derived scene sets and clears.
 */
#include "BusiModel/Statistics/unCaCompSummary.h"

#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Foundation/kvldDeferredFiling.h"
#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/Params/unCaCompParam.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Params/unCaParamTypes.h"
#include "BusiModel/Project/unCaPrecisionList.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Statistics/unCaCompQtyStat.h"
#include "BusiModel/Statistics/unCaCompQtyStatList.h"
#include "BusiModel/Statistics/unCaCompSumCond.h"
#include "BusiModel/Statistics/unCaCompSummaryList.h"
#include "BusiModel/Statistics/unCaFartherCompSummary.h"
#include "BusiModel/Statistics/unCaFartherCompSummaryList.h"
#include "BusiModel/Statistics/kvldStatisticsState.h"
#include "BusiModel/Statistics/unCaFilterCond.h"
#include "BusiModel/Statistics/unCaSysCompSummary.h"
#include "Platform/Core/kvldGuid.h"

#include "../../support/TestModel.h"
#include "support/ElementHolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

struct TSummaryScene {
    // Starts with one empty, unnamed summary in the project's list. Tests that count summaries
    // clear that list first.
    TSummaryScene()
    {
        // The shipped precision rules: quantities in m3 to two decimals.
        FProject->GetPrecisionList()->LoadFromFile(std::filesystem::path(KVLD_RESOURCES) / "系统数据" / "Precision.prs");
        FComponents = static_cast<kvld::test::TPlainList*>(FProject->AdoptList(kvld::NewObject<kvld::test::TPlainList>()));
        FSummary = kvld::NewObject<TCaCompSummary>();
        FSummary->SetOwner(FProject->GetCompSummaryList());
        FProject->GetCompSummaryList()->Add(FSummary);
    }

    // A component whose quantity Code has the value of Expr in Units.
    TCaComponent* Component(const char* Code, const char* Expr, const char* Units = "m3")
    {
        auto* component = FComponents->AddNew<TCaComponent>();
        // The components made here share this name, so grouping them depends on their conditions
        // unless a test renames one.
        component->SetName("矩形柱");
        // Lives until the function returns, so the parameter is set up with undo suspended.
        kvld::TUndoSuspendScope suspended;
        TCaCompParamList* params = component->GetParamList();
        TCaCompParam* param =
            params->Items(params->AddParam(Code, Code, etEditBox, pitCommon, ptNumber, kvld::kGroupBillQty, true, Expr));
        param->SetUnits(Units);
        // Parameters become conditions only when both checked and displayed, so both flags are
        // set.
        param->SetIsChecked(true);
        param->SetIsDisplay(true);
        params->CalculateParamList();
        return component;
    }

    std::unique_ptr<TCaProject> FProject = kvld::MakeObject<TCaProject>();
    kvld::test::TPlainList* FComponents;
    // Borrowed from the project's summary list. Clearing that list frees it, and the pointer must
    // not be used afterwards.
    TCaCompSummary* FSummary;
};

TEST(CompSummary, TotalQtySumsTheComponentsToTheirPrecision)
{
    TSummaryScene scene;
    scene.FSummary->SetName("框架柱");
    EXPECT_EQ(scene.FSummary->GetTotalQty(), "");
    // Without components the steel text is empty as well; once there are some it lists zero
    // lengths and counts.
    EXPECT_EQ(scene.FSummary->GetSteelQty(), "");
    EXPECT_EQ(scene.FSummary->GetDisplayName(), "框架柱") << "its own name without components";

    scene.FSummary->AddSumCond("体积", "m3");
    scene.FSummary->AddRelatedComp(scene.Component("体积", "1.5"));
    scene.FSummary->AddRelatedComp(scene.Component("体积", "2.25"));
    // 1.5 + 2.25 = 3.75. Each condition is written as name, colon, value and units, and ends with
    // a space, the last one included.
    EXPECT_EQ(scene.FSummary->GetTotalQty(), "体积:3.75m3 ");
    EXPECT_EQ(scene.FSummary->GetCondQtyValue("体积"), 3.75);
    EXPECT_EQ(scene.FSummary->GetCondUnits("体积"), "m3");
    EXPECT_TRUE(scene.FSummary->IsCondValid("体积"));
    // Within one summary the components are already added up, so the expression is the total and
    // not "1.5+2.25".
    EXPECT_EQ(scene.FSummary->GetCondQtyExpr("体积"), "3.75");
    kvld::TVariant value;
    scene.FSummary->GetProp("TotalQty", value);
    EXPECT_EQ(value.AsString(), "体积:3.75m3 ");
    EXPECT_EQ(scene.FSummary->GetSteelQty(), "纵筋长度:0m / 纵筋根数:0根 / 箍筋长度:0m / 箍筋根数:0根 ");

    // A scaffolding bill entity counts once.
    scene.FSummary->AddSumCond("清单实体脚手架", "m2");
    EXPECT_EQ(scene.FSummary->GetCondQtyValue("清单实体脚手架"), 1);
    EXPECT_NE(scene.FSummary->GetTotalQty().find("清单实体脚手架:1"), std::string::npos);
}

TEST(CompSummary, ARelatedComponentKeepsOnePathAndNamesItsSummary)
{
    TSummaryScene scene;
    TCaComponent* component = scene.Component("体积", "1");
    scene.FSummary->AddRelatedComp(component);
    // Joining twice must leave one path, or the component's quantity would be counted twice.
    scene.FSummary->AddRelatedComp(component);
    EXPECT_EQ(scene.FSummary->CountRelatedComps(), 1);
    EXPECT_EQ(scene.FSummary->GetName(), "矩形柱") << "an unnamed summary takes the component's name";
    // The link is kept on both sides: the summary lists the component and the component stores the
    // summary's path.
    EXPECT_EQ(component->GetCompSummaryIDPath(), scene.FSummary->GetIDPath());
}

TEST(CompSummary, JoiningASecondarySummaryNamesItAndItsStatisticList)
{
    TSummaryScene scene;
    auto* far = kvld::NewObject<TCaFartherCompSummary>();
    far->SetOwner(scene.FProject->GetFarCompSummaryList());
    scene.FProject->GetFarCompSummaryList()->Add(far);
    scene.FSummary->AddSumCond("体积", "m3");
    // Joining sets the link in both directions, ties the summary to the statistic list of the
    // secondary summary and merges the conditions into it.
    far->AddCompSummary(scene.FSummary);
    EXPECT_EQ(scene.FSummary->GetFarCompSummary(), far);
    EXPECT_EQ(scene.FSummary->GetCompQtyStatList(), &far->GetQtyStatList());
    EXPECT_FALSE(scene.FSummary->GetCheckListing());
    EXPECT_EQ(far->GetCondUnits("体积"), "m3") << "the summary conditions merge";
    // The component joins after the summaries were linked, and its 2.5 still shows up in the
    // conditions of both, so the results are worked out when asked for.
    scene.FSummary->AddRelatedComp(scene.Component("体积", "2.5"));
    kvld::TVariant value;
    scene.FSummary->GetCompSumCondList().GetCond(0)->GetProp("CalResult", value);
    EXPECT_EQ(value.AsString(), "2.5");
    scene.FSummary->GetCompSumCondList().GetCond(0)->GetProp("QtyExpr", value);
    EXPECT_EQ(value.AsString(), "2.5");
    EXPECT_EQ(far->GetSumConds().GetCond(0)->GetCalResult(), "2.5");
    EXPECT_EQ(far->GetSumConds().GetCond(0)->GetQtyExpr(), "") << "no expression of a secondary summary";

    // Detaching has to clear both sides; one left behind would refer to a summary that no longer
    // counts it.
    scene.FSummary->DetachFromFarCompSummary();
    EXPECT_EQ(far->CountCompSummaries(), 0);
    EXPECT_EQ(scene.FSummary->GetFarCompSummary(), nullptr);
}

TEST(CompSummaryList, AlikeComponentsShareASummaryAndRegroupingLeavesTheOldOne)
{
    TSummaryScene scene;
    TCaCompSummaryList& list = *scene.FProject->GetCompSummaryList();
    // Removes the scene's own empty summary so that the counts below start from zero. FSummary is
    // not usable from here on.
    list.Clear();
    // This component gets no quantity parameter, so it has no condition to be grouped by, and no
    // summary is made for it.
    auto* plain = scene.FComponents->AddNew<TCaComponent>();
    plain->SetName("矩形柱");
    EXPECT_EQ(list.AddComponent(plain), nullptr) << "no summary quantity parameter";
    EXPECT_EQ(list.GetCount(), 0);

    TCaComponent* first = scene.Component("体积", "1");
    TCaComponent* second = scene.Component("体积", "2");
    // The name and the condition are the same as for the others, but the units differ, so adding
    // up the quantities would make no sense.
    TCaComponent* other = scene.Component("体积", "3", "m2");
    TCaCompSummary* summary = list.AddComponent(first);
    ASSERT_NE(summary, nullptr);
    EXPECT_EQ(summary->GetName(), "矩形柱");
    EXPECT_EQ(list.AddComponent(second), summary) << "the same name and conditions";
    TCaCompSummary* apart = list.AddComponent(other);
    EXPECT_NE(apart, summary) << "other units of a condition";
    EXPECT_EQ(list.GetCount(), 2);
    EXPECT_EQ(summary->CountRelatedComps(), 2);
    EXPECT_EQ(first->GetCompSummaryIDPath(), summary->GetIDPath());

    // Regrouped after a change of units: it leaves its summary, which stays
    // until the empty summaries are removed.
    {
        kvld::TUndoSuspendScope suspended;
        first->GetParamList()->FindParamByCode("体积")->SetUnits("m2");
        // Both components now have the conditions of the third, but they stay in their old summary
        // until they are added again.
        second->GetParamList()->FindParamByCode("体积")->SetUnits("m2");
    }
    // Adding a component that already has a summary moves it: it joins the one that fits now and
    // leaves the other.
    EXPECT_EQ(list.AddComponent(first), apart);
    EXPECT_EQ(list.AddComponent(second), apart);
    EXPECT_EQ(summary->CountRelatedComps(), 0);
    EXPECT_EQ(list.GetCount(), 2);
    // The emptied summary still counted above. Removing it is a separate step, so entries are not
    // freed in the middle of regrouping.
    list.RemoveEmptySummaries();
    ASSERT_EQ(list.GetCount(), 1);
    EXPECT_EQ(list.EntryAt(0), apart);
    // The one that was there plus the two that moved.
    EXPECT_EQ(apart->CountRelatedComps(), 3);
}

TEST(CompSummaryList, ASubtotalListAttachesWithoutNamingTheSummaryInTheComponent)
{
    TSummaryScene scene;
    auto list = kvld::MakeObject<TCaCompSummaryList>();
    // The list belongs to the project but is not the project's own summary list, so it can group
    // the same components a second time.
    list->SetOwner(scene.FProject.get());
    TCaComponent* first = scene.Component("体积", "1");
    TCaComponent* second = scene.Component("体积", "2");
    TCaCompSummary* summary = list->AttachComponent(first);
    ASSERT_NE(summary, nullptr);
    // Grouping works as in AddComponent. The difference is that the component does not store the
    // summary's path.
    EXPECT_EQ(list->AttachComponent(second), summary);
    EXPECT_EQ(summary->CountRelatedComps(), 2);
    EXPECT_EQ(first->GetCompSummaryIDPath(), "") << "the component's own summary is left alone";

    std::vector<std::string> names;
    // True collects the bill quantities. With false there are none, and the name from the first
    // call is cleared, so the vector is replaced and not extended.
    summary->CollectQtyNames(names, true);
    EXPECT_EQ(names, std::vector<std::string>{"体积"});
    summary->CollectQtyNames(names, false);
    EXPECT_TRUE(names.empty());
}

TEST(SummaryListsXml, SummariesAndTheirStatisticsReadBackAfterTheComponents)
{
    TSummaryScene scene;
    TCaCompSummaryList& summaries = *scene.FProject->GetCompSummaryList();
    TCaFartherCompSummaryList& fars = *scene.FProject->GetFarCompSummaryList();
    scene.FSummary->AddSumCond("体积", "m3");
    scene.FSummary->AddRelatedComp(scene.Component("体积", "1"));
    auto* far = kvld::NewObject<TCaFartherCompSummary>();
    far->SetOwner(&fars);
    fars.Add(far);
    far->SetCompSubClass("矩形柱");
    far->AddCompSummary(scene.FSummary);
    auto* stat = kvld::NewObject<TCaCompQtyStat>();
    stat->SetOwner(&far->GetQtyStatList());
    far->GetQtyStatList().Add(stat);
    // By now the chain is complete: component, summary, secondary summary and a statistic bound to
    // the condition, so the text below contains links in both directions.
    stat->SetSumCode("体积");

    // Both texts are taken before anything is cleared, since the paths in each refer to the other.
    const std::string summaryXml = kvld::test::Written(summaries);
    const std::string farXml = kvld::test::Written(fars);
    // The summary was never named by hand; its name came from the first component that joined.
    EXPECT_NE(summaryXml.find("<COMPSUMMARY ID=\"" + scene.FSummary->GetID() + "\" NM=\"矩形柱\" RCIPL=\""), std::string::npos)
        << summaryXml;
    EXPECT_NE(summaryXml.find("CQSLIP=\"" + far->GetQtyStatList().GetIDPath() + "\" FCSIP=\"" + far->GetIDPath() + "\"><SData"),
              std::string::npos)
        << summaryXml;
    EXPECT_NE(farXml.find("CSC=\"矩形柱\" RCSIPL=\"" + scene.FSummary->GetIDPath() + "\"><SData"), std::string::npos) << farXml;
    EXPECT_NE(farXml.find("</QSL><FCSCL><FCSC NM=\"体积\" Units=\"m3\""), std::string::npos) << farXml;
    EXPECT_NE(farXml.find("<FIPCL></FIPCL>"), std::string::npos) << farXml;

    // The secondary summaries go first and then the summaries they refer to. The components stay
    // in the project, which lets the stored paths find them again.
    fars.Clear();
    summaries.Clear();
    std::string error;
    kvld::test::TElementHolder summaryHolder(summaries, "COMPSUMLIST");
    // The summaries are read while the secondary ones they name do not exist yet. Their FCSIP path
    // is therefore resolved later, as the check after both reads shows.
    ASSERT_TRUE(summaryHolder.Read(summaryXml, &error)) << error;
    kvld::test::TElementHolder farHolder(fars, "FARCOMPSUMLIST");
    ASSERT_TRUE(farHolder.Read(farXml, &error)) << error;
    ASSERT_EQ(summaries.GetCount(), 1);
    ASSERT_EQ(fars.GetCount(), 1);
    TCaCompSummary* summary = summaries.EntryAt(0);
    EXPECT_EQ(summary->CountRelatedComps(), 1);
    EXPECT_EQ(summary->GetFarCompSummary(), fars.EntryAt(0));
    EXPECT_EQ(fars.EntryAt(0)->GetCompSummary(0), summary);
    // The quantity 1 comes from the component through both restored links, so this fails if either
    // was not rebuilt.
    EXPECT_EQ(fars.EntryAt(0)->GetCondQtyValue("体积"), 1);
    ASSERT_EQ(fars.EntryAt(0)->GetQtyStatList().GetCount(), 1);
    // Writing again must give the same texts, so neither IDs nor paths may change on the way.
    EXPECT_EQ(kvld::test::Written(summaries), summaryXml);
    EXPECT_EQ(kvld::test::Written(fars), farXml);
}

TEST(SummaryListsXml, PathsThatNameNothingAreDroppedWhenRead)
{
    TSummaryScene scene;
    TCaCompSummaryList& summaries = *scene.FProject->GetCompSummaryList();
    summaries.Clear();
    TCaComponent* component = scene.Component("体积", "1");
    // Paths in RCIPL are separated by commas. The first names the component and the second, 9\9\9,
    // names nothing, so one of the two is kept.
    const std::string xml = "<COMPSUMLIST ID=\"" + summaries.GetID() + "\"><COMPSUMMARY ID=\"900\" NM=\"a\" RCIPL=\"" +
                            component->GetIDPath() + ",9\\9\\9\"" + " CQSLIP=\"x\"></COMPSUMMARY></COMPSUMLIST>";
    std::string error;
    kvld::test::TElementHolder holder(summaries, "COMPSUMLIST");
    ASSERT_TRUE(holder.Read(xml, &error)) << error;
    ASSERT_EQ(summaries.GetCount(), 1);
    EXPECT_EQ(summaries.EntryAt(0)->CountRelatedComps(), 1);
    EXPECT_EQ(summaries.EntryAt(0)->GetRelatedComp(0), component);
    // Unlike the component paths, the path of the statistic list is kept as text even though
    // nothing answers to it.
    EXPECT_EQ(summaries.EntryAt(0)->GetCompQtyStatListIDPath(), "x");
    EXPECT_EQ(summaries.EntryAt(0)->GetFarCompSummaryIDPath(), "") << "FCSIP missing";
}

// The system store's summaries, as the start-up hands them to the statistics.
struct TSysStoreScene : TSummaryScene {
    TSysStoreScene()
    {
        // The lambda holds this scene, and the state is global, so one such scene at a time can
        // provide the library. Asked for the custom summaries, it answers that there are none.
        kvld::StatisticsState().FSysSummaries = [this](bool Custom) -> IList* { return Custom ? nullptr : &FLibrary; };
    }
    // Clears the hook before the library member is destroyed; left in place, it would point into a
    // scene that no longer exists.
    ~TSysStoreScene() { kvld::StatisticsState().FSysSummaries = nullptr; }

    // A system summary listing GUIDs (a comma text) with one bill item of Code;
    // conditions taken from Like when given.
    TCaSysCompSummary* Sys(const char* GUIDs, const char* Code, TCaComponent* Like = nullptr)
    {
        auto* sys = FLibrary.AddNew<TCaSysCompSummary>();
        // The GUIDs are set by reading the stored form, as the start-up data would supply them.
        kvld::test::TElementHolder holder(*sys, "SYSCOMPSUMMARY");
        EXPECT_TRUE(holder.Read(std::string("<SYSCOMPSUMMARY ID=\"1\" NM=\"矩形柱\" SCGUIDLT=\"") + GUIDs +
                                "\"></SYSCOMPSUMMARY>"));
        // Without Like both condition lists stay empty, so such a summary can be found only by its
        // GUIDs unless the searching one has no conditions either.
        if (Like) {
            sys->GetCompSumCondList().BuildFromComponent(Like);
            sys->GetInputParamCondList().BuildFromComponent(Like);
        }
        // The code of the bill item marks which system summary was used, because the summary
        // copies it.
        AddItem(sys->GetGuidItemList(), Code);
        return sys;
    }

    // Works on any bill item list, so tests can extend a library summary later or give a component
    // summary items of its own.
    static void AddItem(TCaGuidItemList& Items, const char* Code)
    {
        auto* item = kvld::NewObject<TCaGuidItem>();
        item->SetOwner(&Items);
        item->SetListCode(Code);
        Items.Add(item);
    }

    kvld::test::TPlainList FLibrary;
};

std::vector<std::string> Codes(TCaGuidItemList& Items)
{
    std::vector<std::string> codes;
    for (int i = 0; i < Items.GetCount(); ++i)
        codes.push_back(Items.GetGuidItem(i)->GetListCode());
    return codes;
}

TEST(CompSummary, BillItemsComeFromTheSystemSummaryOfATemplateElseOfEqualConditions)
{
    TSysStoreScene scene;
    TCaComponent* first = scene.Component("体积", "1");
    first->SetTemplateGUID("{00000000-0000-0000-0000-0000000000B1}");
    // It has the component's conditions but no GUID and stands first in the library. The one after
    // it lists the component's GUID, in second place, and has no conditions, so finding that one
    // shows that the GUID outranks both conditions and order.
    TCaSysCompSummary* alike = scene.Sys("", "010502001", first);
    TCaSysCompSummary* byTemplate = scene.Sys("{00000000-0000-0000-0000-0000000000A1},{00000000-0000-0000-0000-0000000000B1}", "010502002");
    // Gives the summary the conditions of the component, which the search by conditions further
    // down relies on.
    scene.FSummary->FillSumConds(first);
    scene.FSummary->FillInputParamConds(first);

    std::vector<std::string> guids{"stale"};
    // Without a vector to fill the answer is false. With one it is true even if there is nothing
    // to collect, and old contents are dropped.
    EXPECT_FALSE(scene.FSummary->CollectTemplateGUIDs(nullptr));
    ASSERT_TRUE(scene.FSummary->CollectTemplateGUIDs(&guids));
    EXPECT_TRUE(guids.empty());

    scene.FSummary->AddRelatedComp(first);
    EXPECT_EQ(scene.FSummary->GetSysCompSummary(), byTemplate) << "a shared template GUID comes first";
    EXPECT_EQ(Codes(scene.FSummary->GetGuidItemList()), std::vector<std::string>{"010502002"});

    // The copy is refreshed from the kept summary on every join.
    TSysStoreScene::AddItem(byTemplate->GetGuidItemList(), "010502003");
    TCaComponent* second = scene.Component("体积", "2");
    second->SetTemplateGUID(first->GetTemplateGUID());
    scene.FSummary->AddRelatedComp(second);
    EXPECT_EQ(Codes(scene.FSummary->GetGuidItemList()), (std::vector<std::string>{"010502002", "010502003"}));
    scene.FSummary->CollectTemplateGUIDs(&guids);
    EXPECT_EQ(guids, std::vector<std::string>{"{00000000-0000-0000-0000-0000000000B1}"}) << "each template once";

    // A summary its library frees is never touched again: the next join looks anew.
    scene.FLibrary.Remove(byTemplate);
    EXPECT_EQ(scene.FSummary->GetSysCompSummary(), nullptr);
    // This component has no template GUID, and no library summary lists that of the other two any
    // more, so the search goes on to equal conditions.
    scene.FSummary->AddRelatedComp(scene.Component("体积", "3"));
    EXPECT_EQ(scene.FSummary->GetSysCompSummary(), alike) << "equal conditions, names not compared";
    EXPECT_EQ(Codes(scene.FSummary->GetGuidItemList()), std::vector<std::string>{"010502001"});
    scene.FSummary->ForgetSysCompSummary(alike);
    EXPECT_EQ(scene.FSummary->GetSysCompSummary(), nullptr);

    std::vector<std::string> paths;
    scene.FSummary->GetRelatedIDPaths(paths);
    // The paths come in the order in which the components joined.
    EXPECT_EQ(paths, (std::vector<std::string>{first->GetIDPath(), second->GetIDPath(), scene.FSummary->GetRelatedComp(2)->GetIDPath()}));
}

// A filing pass remembers the GUIDs that matched nothing and reads only the
// joining component's; each join must find what a search of every component
// finds, also when the library comes to list a GUID already seen.
TEST(CompSummary, InAFilingPassEachJoinFindsWhatASearchOfEveryComponentFinds)
{
    // Builds a template GUID from a letter, so the joins below can be told apart by A, B, C and so
    // on.
    auto guid = [](char C) { return std::string("{00000000-0000-0000-0000-0000000000") + C + "1}"; };
    // The same steps and expectations run without and with a filing pass, so the shortcut of the
    // pass may not change any result.
    for (const bool inPass : {false, true}) {
        SCOPED_TRACE(inPass ? "in a pass" : "bare");
        TSysStoreScene scene;
        scene.FSummary->AddSumCond("体积", "m3"); // no library summary has equal conditions
        TCaSysCompSummary* first = scene.Sys(guid('A').c_str(), "1");
        TCaSysCompSummary* second = scene.Sys(guid('B').c_str(), "2");
        // Optional, so that the pass starts only in the second round. Declared after the scene, it
        // ends before the scene is destroyed.
        std::optional<kvld::TDeferredFilingScope> pass;
        if (inPass)
            pass.emplace();
        // Joins a new component of the given template and answers the system summary in use
        // afterwards. The components stay in the summary, so their GUIDs count in later searches.
        auto join = [&](char Template) {
            TCaComponent* component = scene.Component("体积", "1");
            component->SetTemplateGUID(guid(Template));
            scene.FSummary->AddRelatedComp(component);
            return scene.FSummary->GetSysCompSummary();
        };
        EXPECT_EQ(join('C'), nullptr);
        EXPECT_EQ(join('D'), nullptr);
        // C has already failed once, so in a pass this is a remembered miss and must still answer
        // null.
        EXPECT_EQ(join('C'), nullptr);
        // The same library summaries, one of them now listing an earlier
        // component's GUID.
        kvld::test::TElementHolder relisted(*second, "SYSCOMPSUMMARY");
        ASSERT_TRUE(relisted.Read("<SYSCOMPSUMMARY ID=\"1\" NM=\"矩形柱\" SCGUIDLT=\"" + guid('B') + "," +
                                  guid('D') + "\"></SYSCOMPSUMMARY>"));
        // E is listed nowhere. The match comes from the earlier component of template D, which
        // second lists now, so a remembered miss for D has to be given up when the library
        // changes.
        EXPECT_EQ(join('E'), second);
        scene.FSummary->ForgetSysCompSummary(second);
        // Both library summaries match now, first through A and second through D, and the order in
        // the library decides.
        EXPECT_EQ(join('A'), first) << "the first in the library's order";
        scene.FSummary->ForgetSysCompSummary(first);
        scene.FLibrary.Remove(second);
        // F matches nothing itself; the component of template A from before leads to first again.
        EXPECT_EQ(join('F'), first);
        scene.FSummary->ForgetSysCompSummary(first);
        scene.FLibrary.Remove(first);
        // With both removed no listed GUID is left, and a remembered match would be a freed
        // summary.
        EXPECT_EQ(join('G'), nullptr);
    }
}

TEST(CompSummary, WithoutASystemSummaryTheBillItemsStay)
{
    TSysStoreScene scene;
    // This library summary has neither GUIDs nor conditions, while the summary below gets a
    // condition, so neither way of searching finds it.
    scene.Sys("", "010502001");
    TSysStoreScene::AddItem(scene.FSummary->GetGuidItemList(), "010101001");
    scene.FSummary->AddSumCond("体积", "m3");
    scene.FSummary->AddRelatedComp(scene.Component("体积", "1"));
    EXPECT_EQ(scene.FSummary->GetSysCompSummary(), nullptr) << "its conditions differ";
    // When nothing is found the existing bill items are left alone and not emptied.
    EXPECT_EQ(Codes(scene.FSummary->GetGuidItemList()), std::vector<std::string>{"010101001"});
}

TEST(CompSummary, AFilterPicksTheComponentsOfFilterQtyAndGetCondQty)
{
    TSummaryScene scene;
    scene.FSummary->AddSumCond("体积", "m3");
    TCaComponent* column = scene.Component("体积", "1.5");
    TCaComponent* other = scene.Component("体积", "2.25");
    other->SetName("构造柱");
    TCaComponent* wrong = scene.Component("体积", "1");
    {
        kvld::TUndoSuspendScope suspended;
        // The quantity is turned into a text parameter, which makes it read as "错误" at the end of
        // the test.
        wrong->GetParamList()->Items(0)->SetParamType(ptText);
    }
    scene.FSummary->AddRelatedComp(column);
    scene.FSummary->AddRelatedComp(other);
    EXPECT_EQ(scene.FSummary->GetFilterQty(), scene.FSummary->GetTotalQty()) << "no filter applied yet";
    // Without a filter both joined components count: 1.5 + 2.25 = 3.75.
    EXPECT_EQ(scene.FSummary->GetCondQty("体积"), 3.75);

    TFilterCondList filter;
    auto* cond = kvld::NewObject<TFilterCond>();
    cond->SetOwner(&filter);
    // This kind of condition is matched here against the component names, of which only the
    // renamed component fits.
    cond->SetCondType(ctCompSet);
    filter.Add(cond);
    auto* entry = kvld::NewObject<TTreeViewItem>();
    entry->SetOwner(cond);
    entry->SetName("构造柱");
    cond->Add(entry);
    scene.FSummary->ApplyFilter(&filter);
    ASSERT_EQ(scene.FSummary->CountFilterComps(), 1);
    EXPECT_EQ(scene.FSummary->GetFilterComp(0), other);
    EXPECT_EQ(scene.FSummary->GetFilterQty(), "体积:2.25m3 ");
    EXPECT_EQ(scene.FSummary->GetCondQty("体积"), 2.25);
    // The fixed count of 1 holds here too, although the summary has no such condition.
    EXPECT_EQ(scene.FSummary->GetCondQty("清单实体脚手架"), 1);

    // A component that leaves leaves the filtered ones too.
    scene.FSummary->RemoveRelatedComp(other);
    EXPECT_EQ(scene.FSummary->CountFilterComps(), 0);
    // With no filtered component left the text covers the remaining ones again, here the first
    // with 1.5. An empty filter result therefore looks the same as no filter.
    EXPECT_EQ(scene.FSummary->GetFilterQty(), "体积:1.5m3 ");

    // "错误" counts nothing in GetCondQty; no filter: every component counts.
    wrong->SetName("构造柱");
    scene.FSummary->AddRelatedComp(wrong);
    // A null filter clears the earlier one, so both the good and the failed component are
    // considered.
    scene.FSummary->ApplyFilter(nullptr);
    std::int32_t precision = 0;
    std::string text;
    wrong->GetQtyText("体积", precision, text);
    ASSERT_EQ(text, "错误");
    // The number skips the failed quantity and gives 1.5, whereas the text for display reports the
    // error and gives no partial total.
    EXPECT_EQ(scene.FSummary->GetCondQty("体积"), 1.5);
    EXPECT_EQ(scene.FSummary->GetTotalQty(), "体积:错误 ");
}

TEST(SummaryListsXml, TheOlderLayoutOfOneFilePerSummaryIsReadAndPurged)
{
    TSummaryScene scene;
    TCaCompSummaryList& summaries = *scene.FProject->GetCompSummaryList();
    scene.FSummary->AddSumCond("体积", "m3");
    scene.FSummary->AddRelatedComp(scene.Component("体积", "1"));
    const std::filesystem::path folder =
        std::filesystem::path(testing::TempDir()) / ("oldsummaries" + kvld::NewGuidText());
    std::filesystem::create_directories(folder);
    // Writes the summary to a file of its own, which is how the older layout kept each one; the
    // list file made below then refers to it by GUID.
    ASSERT_EQ(scene.FSummary->SaveToFolder(folder), 0);
    EXPECT_EQ(scene.FSummary->GetStorageFolder(), folder);
    const std::filesystem::path summaryFile = folder / scene.FSummary->GetFileName();
    const std::filesystem::path otherList = folder / (kvld::NewGuidText() + ".xml");
    // Another list's file in the same folder, told apart by its root element. The stream is a
    // temporary, so the file is closed at the end of the statement.
    std::ofstream(otherList) << "<FARCOMPSUMLIST/>";
    const std::filesystem::path listFile = folder / summaries.GetFileName();
    // Of the three entries the first names the saved summary, the second is not a GUID, and the
    // third is a proper GUID without a file.
    std::ofstream(listFile) << "<COMPSUMLIST ID=\"" << summaries.GetID() << "\"><Item GUID=\"" << scene.FSummary->GetGUID()
                            << "\"/><Item GUID=\"..\\x\"/><Item GUID=\"" << kvld::NewGuidText() << "\"/></COMPSUMLIST>";
    // Taken now, because clearing the list frees the summary. The one read back has to have the
    // same path, or links to it would break.
    const std::string path = scene.FSummary->GetIDPath();
    summaries.Clear();

    ASSERT_EQ(summaries.LoadFromFile(listFile), 0);
    ASSERT_EQ(summaries.GetCount(), 1) << "a malformed or missing entry file is skipped";
    EXPECT_EQ(summaries.EntryAt(0)->CountRelatedComps(), 1);
    EXPECT_EQ(summaries.EntryAt(0)->GetIDPath(), path);
    EXPECT_EQ(summaries.GetFolder(), folder);

    // The summary's content now lives in the list, so its separate file is stale and goes. The
    // list's own file and files of other lists are kept.
    summaries.PurgeStaleFiles();
    EXPECT_FALSE(std::filesystem::exists(summaryFile));
    EXPECT_TRUE(std::filesystem::exists(listFile));
    EXPECT_TRUE(std::filesystem::exists(otherList)) << "another summary list's file stays";
    std::filesystem::remove_all(folder);
}

} // namespace
