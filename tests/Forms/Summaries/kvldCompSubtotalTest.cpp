/*
 * Drives the logic behind the component subtotal window without the window: callbacks stand in for
 * its dialogs, its visibility and the search in the drawing. A test puts components and summaries
 * into a project, opens it, and reads back the choice lists and the number of rows in the current
 * view. Opening has to come before any choice, since the lists are filled from the project.
 * Groupings are kept in a file and the column layout in the project, so a second logic object
 * built on the same file shows what was remembered.
 */
#include "Forms/Summaries/kvldCompSubtotal.h"

#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/Params/unCaCompParam.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Params/unCaParamTypes.h"
#include "BusiModel/Reports/unCaSubTotalSubListView.h"
#include "BusiModel/Reports/SubTotalScene.h"
#include "BusiModel/Reports/unCaSubTotalTreeView.h"
#include "BusiModel/Statistics/unCaFilterCond.h"
#include "Library/DataView/unCaSubTotalBaseView.h"
#include "Library/DataView/unHiberarchySubTotalShow.h"
#include "Platform/Core/kvldNotifier.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

using Texts = std::vector<std::string>;

// FDir, FGroupingFile and FLogic depend on each other in that order, so their declarations must
// not be rearranged. The grouping file lies in the temporary folder, which keeps one test's custom
// groupings away from the next.
struct CompSubtotal : kvld::test::TSubTotalScene {
    kvld::test::TTempFolder FDir;
    std::filesystem::path FGroupingFile = FDir.Path() / "系统数据" / THiberarchySubTotalShow::kFileName;
    kvld::TCompSubtotal FLogic{FGroupingFile};
    std::vector<Texts> FLevelDialogs;
    // Without a value this is a cancelled level dialog, the default for a test that sets nothing.
    std::optional<Texts> FLevelAnswer;

    CompSubtotal()
    {
        FProject->SetProjectDir(FDir.Path() / "工程");
        // Each call adds two entries to FLevelDialogs, the available levels and then the required
        // ones, so one opened dialog reads as a pair.
        FLogic.ChooseLevels = [this](const Texts& Available, const Texts& Required) {
            FLevelDialogs.push_back(Available);
            FLevelDialogs.push_back(Required);
            return FLevelAnswer;
        };
    }
    int Rows() const { return FLogic.CurrentView().GetRowCount(); }
    // Reads in binary so that comparing two results compares the bytes. A file that does not exist
    // gives an empty text.
    std::string FileText() const
    {
        std::stringstream text;
        text << std::ifstream(FGroupingFile, std::ios::binary).rdbuf();
        return text.str();
    }
};

TEST_F(CompSubtotal, OpeningShowsTheFirstGroupingAndTheRememberedOrFirstQuantity)
{
    Component(Summary("KZ1", {"模板", "清单实体"}), "1层", 1);
    Component(Summary("KL1", {"超高模板"}), "", 1);
    FLogic.OpenProject(FProject.get());
    EXPECT_EQ(FLogic.Groupings().Items, (Texts{"楼层,构件名称", "自定义层次结构"}));
    EXPECT_EQ(FLogic.Layouts().Items, (Texts{"单个展示", "自定义展示"}));
    EXPECT_EQ(FLogic.QuantityNames().Items, (Texts{"模板", "清单实体", "超高模板"}));
    // "清单实体" is preferred wherever it stands in the list; here it is second. The four rows are two
    // floor nodes, one of them for components without a floor, with one component under each.
    EXPECT_EQ(FLogic.QuantityNames().Text(), "清单实体");
    EXPECT_EQ(Rows(), 4);

    // The choice outlives a reload of the project by its name. Index 2 is "超高模板", which is neither
    // the preferred name nor the first, so keeping it cannot be mistaken for a default.
    FLogic.ChooseQuantity(2);
    FLogic.ProjectChanged(FProject.get());
    EXPECT_EQ(FLogic.QuantityNames().Text(), "超高模板");

    // Without "清单实体" and without a previous choice: the first name.
    FProject->GetCompSummaryList()->Clear();
    Component(Summary("Q1", {"墙面积"}), "", 1);
    // A new object is needed because FLogic still remembers its last quantity.
    kvld::TCompSubtotal fresh(FGroupingFile);
    fresh.OpenProject(FProject.get());
    EXPECT_EQ(fresh.QuantityNames().Text(), "墙面积");
}

TEST_F(CompSubtotal, TheCustomGroupingIsAddedOnceAndACancelRestoresTheCurrentOne)
{
    Component(Summary("KZ1"), "1层", 1);
    FLogic.OpenProject(FProject.get());
    const std::string before = FileText();

    // Index 1 is the custom entry at the end of the list, which asks for levels instead of being a
    // grouping itself. The cancelled dialog puts the selection back on the grouping in use.
    FLogic.ChooseGrouping(1);
    EXPECT_EQ(FLevelDialogs, (std::vector<Texts>{{"构件名称", "楼层"}, {"构件名称"}}));
    EXPECT_EQ(FLogic.Groupings().Text(), "楼层,构件名称");
    EXPECT_EQ(FLogic.Levels(), (Texts{"楼层", "构件名称"}));
    EXPECT_EQ(Rows(), 2);

    // A grouping already listed is selected and the file is not written.
    FLevelAnswer = Texts{"楼层", "构件名称"};
    FLogic.ChooseGrouping(1);
    EXPECT_EQ(FLogic.Groupings().Items, (Texts{"楼层,构件名称", "自定义层次结构"}));
    EXPECT_EQ(FileText(), before);

    FLevelAnswer = Texts{"构件名称"};
    FLogic.ChooseGrouping(1);
    // The new grouping goes in before the custom entry, which stays last. By name alone there is
    // no floor node left, so 2 rows become 1.
    EXPECT_EQ(FLogic.Groupings().Items, (Texts{"楼层,构件名称", "构件名称", "自定义层次结构"}));
    EXPECT_EQ(FLogic.Groupings().Text(), "构件名称");
    EXPECT_EQ(Rows(), 1);
    THiberarchySubTotalShow file;
    file.LoadFromFile(FGroupingFile);
    // The file holds the real groupings without the custom entry, which belongs to the list on
    // screen.
    EXPECT_EQ(file.HiberarchySubTotalList(), (Texts{"楼层,构件名称", "构件名称"}));
}

TEST_F(CompSubtotal, TheDynamicLayoutDropsColumnsOfNamesNoLongerThere)
{
    Component(Summary("KZ1", {"清单实体", "模板"}), "", 1);
    FLogic.OpenProject(FProject.get());
    FLogic.ChooseColumns = [](const Texts& Names, const Texts& Current) {
        EXPECT_EQ(Names, (Texts{"清单实体", "模板"}));
        EXPECT_TRUE(Current.empty());
        // No component has "体积", so it is dropped from the answer. "模板表达式" is not in the offered
        // names either but stays, being the expression column of "模板".
        return std::optional<Texts>({"模板表达式", "体积", "清单实体"});
    };
    FLogic.ChooseLayout(1);
    // The chosen columns become a layout of their own, placed before the custom entry. It shows
    // several quantities at once, so there is no single quantity name and no box to choose one.
    EXPECT_EQ(FLogic.Layouts().Items, (Texts{"单个展示", "动态列展示", "自定义展示"}));
    EXPECT_EQ(FLogic.Layouts().Text(), "动态列展示");
    EXPECT_FALSE(FLogic.ShowsQuantityBox());
    EXPECT_EQ(FLogic.DynamicColumns(), (Texts{"模板表达式", "清单实体"}));
    EXPECT_EQ(FLogic.QtyName(), "");
    EXPECT_EQ(Rows(), 2);

    // The layout and its columns are the project's next time.
    FLogic.SaveDisplayColumns();
    kvld::TCompSubtotal reopened(FGroupingFile);
    reopened.OpenProject(FProject.get());
    EXPECT_EQ(reopened.Layouts().Text(), "动态列展示");
    EXPECT_EQ(reopened.DynamicColumns(), (Texts{"模板表达式", "清单实体"}));
}

TEST_F(CompSubtotal, AChangeWhileHiddenOnlyMarksItStale)
{
    Component(Summary("KZ1"), "", 1);
    bool showing = false;
    // The callback reads the local flag by reference, so changing the flag later is enough to show
    // or hide the window.
    FLogic.IsShowing = [&] { return showing; };
    FLogic.OpenProject(FProject.get());
    ASSERT_EQ(Rows(), 2);
    Component(Summary("KL1"), "", 1);
    FLogic.ProjectChanged(FProject.get());
    EXPECT_TRUE(FLogic.IsStale());
    // The added KL1 is not in the view yet: the old two rows stay until a change arrives while
    // showing, which then gives the floorless node and two components.
    EXPECT_EQ(Rows(), 2);
    showing = true;
    FLogic.ProjectChanged(FProject.get());
    EXPECT_FALSE(FLogic.IsStale());
    EXPECT_EQ(Rows(), 3);
}

TEST_F(CompSubtotal, AFilterKeepsOnlyTheRowsWithComponentsItAccepts)
{
    Component(Summary("KZ1", {"清单实体"}), "1层", 1);
    TCaCompSummary* kl = Summary("KL1", {"模板"});
    auto* placed = FComponents->AddNew<TCaComponent>();
    placed->SetName("KL1");
    // The filter looks at components, so KL1 needs a placed one behind its summary to be filtered
    // out.
    kl->AddRelatedComp(placed);
    FLogic.OpenProject(FProject.get());
    EXPECT_EQ(Rows(), 4);
    auto filter = kvld::MakeObject<TFilterCondList>();
    auto* names = kvld::NewObject<TFilterCond>();
    // The filter is a small tree: the list holds one condition on component names, and that
    // condition holds the accepted name "KZ1". Each part is given its owner before it is added.
    names->SetCondType(ctCompSet);
    names->SetOwner(filter.get());
    filter->Add(names);
    TTreeViewItem* entry = kvld::NewObject<TTreeViewItem>();
    entry->SetName("KZ1");
    entry->SetOwner(names);
    names->Add(entry);
    FLogic.ApplyFilter(filter.get());
    EXPECT_TRUE(FLogic.FilterActive());
    // The placed KL1 is filtered out: its condition is no longer offered, and
    // the floorless node that held it is gone.
    EXPECT_EQ(FLogic.QuantityNames().Items, Texts{"清单实体"});
    EXPECT_EQ(Rows(), 2);
    FLogic.ApplyFilter(nullptr);
    EXPECT_FALSE(FLogic.FilterActive());
    EXPECT_EQ(FLogic.QuantityNames().Items, (Texts{"清单实体", "模板"}));
    EXPECT_EQ(Rows(), 4);
}

TEST_F(CompSubtotal, AComponentWithoutShapeIsNamedWhenLocated)
{
    auto* placed = FComponents->AddNew<TCaComponent>();
    placed->SetName("KZ1");
    {
        kvld::TUndoSuspendScope suspended;
        TCaCompParamList* params = placed->GetParamList();
        TCaCompParam* qty = params->Items(
            params->AddParam("清单实体", "清单实体", etEditBox, pitCommon, ptNumber, kvld::kGroupBillQty, true, "1"));
        qty->SetIsChecked(true);
        // The quantity has to be checked and calculated before the summary takes the component in,
        // so that there is a value to list.
        params->CalculateParamList();
    }
    Summary("KZ1")->AddRelatedComp(placed);
    FLogic.OpenProject(FProject.get());
    // Node 0 is the floor level and node 1 the component below it. This call fills the sub list
    // from which LocateRow takes its rows.
    FLogic.ShowComponents(FLogic.NodeAt(1));
    ASSERT_EQ(FLogic.SubListView().GetRowCount(), 1);
    std::vector<TCaBaseComponent*> asked;
    bool found = false;
    FLogic.Locate = [&](TCaBaseComponent* Component) {
        asked.push_back(Component);
        return found;
    };
    kvld::TRecordingNotifier notifier;
    kvld::INotifier* previous = kvld::SetNotifier(&notifier);
    // The first call finds no shape and gives the message, the second finds one and stays silent,
    // and row 5 lies past the single row, so the search is not even asked. That makes two searches
    // and one message.
    FLogic.LocateRow(0);
    found = true;
    FLogic.LocateRow(0);
    FLogic.LocateRow(5);
    kvld::SetNotifier(previous);
    EXPECT_EQ(asked, (std::vector<TCaBaseComponent*>{placed, placed}));
    ASSERT_EQ(notifier.FMessages.size(), 1u);
    EXPECT_EQ(notifier.FMessages[0].FText, "该构件找不到对应的图形！");
}

} // namespace
