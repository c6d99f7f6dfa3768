#include "Forms/Summaries/kvldSteelSubtotal.h"

#include "BusiModel/Reports/SteelSubtotalScene.h"

#include "BusiModel/Reports/unCaSteelSubTotalSubListView.h"
#include "BusiModel/Reports/unCaSteelSubTotalTreeView.h"
#include "Library/DataView/unHiberarchySubTotalShow.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

class SteelSubtotalLogic : public kvld::test::TSteelSubtotalScene {
protected:
    void SetUp() override
    {
        TSteelSubtotalScene::SetUp();
        FGroupingFile = FTemp.Path() / "program" / "系统数据" / kvld::TSteelSubtotal::kFileName;
        FLogic.emplace(FGroupingFile);
        FLogic->ChooseLevels = [this](const Texts&, const Texts&) { return FChosen; };
    }
    void TearDown() override
    {
        FLogic.reset();
        TSteelSubtotalScene::TearDown();
    }
    // The custom entry chosen with the levels.
    void Group(const Texts& Levels)
    {
        FChosen = Levels;
        ChooseCustom();
    }
    void ChooseCustom()
    {
        FLogic->ChooseGrouping(FLogic->Groupings().IndexOf(kvld::TSteelSubtotal::kCustomGrouping));
    }
    Texts TreeRows() const
    {
        Texts rows;
        for (int i = 0; i < FLogic->CurrentView().GetRowCount(); ++i)
            if (const TCaSteelSubTotalViewItem* node = FLogic->NodeAt(i))
                rows.push_back(node->GetName() + " " + node->GetTotalWeight());
        return rows;
    }
    // The shown bar rows as "name count weight".
    Texts DetailRows() const
    {
        Texts rows;
        TCaSteelSubTotalSubListView& view = FLogic->DetailView();
        for (int i = 0; i < view.GetRowCount(); ++i) {
            const auto& row = dynamic_cast<TCaSteelSubTotalSubListViewItem&>(*view.GetRowObject(i));
            rows.push_back(row.GetName() + " " + row.SteelCount + " " + row.Weight);
        }
        return rows;
    }

    std::filesystem::path FGroupingFile;
    std::optional<kvld::TSteelSubtotal> FLogic;
    std::optional<Texts> FChosen;
};

TEST_F(SteelSubtotalLogic, TheRangeViewRebuildsWithOneDiameterNodePerLineAndKeepsTheSelectedRow)
{
    TCaComponent& pillar = Named("KZ1", 0);
    Bar(pillar, "22", "1", 2);
    Bar(pillar, "25", "1", 3);
    FLogic->SetProject(FProject.get());
    Group({"钢筋直径"});
    EXPECT_EQ(TreeRows(), (Texts{"HRB400(C)(22) 2", "HRB400(C)(25) 3"}));
    FLogic->SelectRow(1);
    FLogic->SetShowRange(true);
    EXPECT_EQ(TreeRows(), (Texts{"HRB400(C)(20以外) 5"}));
    EXPECT_EQ(FLogic->CurrentRow(), 1);
    FLogic->SetShowRange(false);
    EXPECT_EQ(FLogic->CurrentRow(), 1);
    ASSERT_NE(FLogic->SelectedNode(), nullptr);
    EXPECT_EQ(FLogic->SelectedNode()->GetName(), "HRB400(C)(25)");
}

TEST_F(SteelSubtotalLogic, EqualBarsOfANodeMakeOneDetailRowAndRowsWithoutCountOrFormulaAreHidden)
{
    FProject->GetFloorList()->FloorAt(0)->SetNum(2);
    TCaComponent& pillar = Named("KZ1", 0);
    Bar(pillar, "20", "4", 3);
    Bar(pillar, "20", "2", 3);
    // A count that is no integer counts one bar and keeps the list going.
    Bar(pillar, "20", "4根", 3);
    Bar(pillar, "20", "3", 3, "箍筋");
    Bar(pillar, "20", "0", 3, "拉筋");
    Bar(pillar, "20", "5", 3, "无公式").SetSteelMathFormula("");
    FLogic->SetProject(FProject.get());
    Group({"构件名称", "钢筋直径"});
    FLogic->ExpandAll();
    ASSERT_EQ(TreeRows(), (Texts{"KZ1 ", "HRB400(C)(20) 90"}));
    FLogic->SelectRow(1);
    // (4 + 2 + 1) bars on two floors, 3 kg each; the stirrups apart.
    EXPECT_EQ(DetailRows(), (Texts{"全部纵筋1 14 42", "箍筋1 6 18"}));
}

TEST_F(SteelSubtotalLogic, ConfirmingLevelsAlreadyOfferedSelectsThemWithoutExtendingTheFile)
{
    FLogic->SetProject(FProject.get());
    Group({"楼层", "钢筋直径"});
    const Texts offered = FLogic->Groupings().Items;
    EXPECT_EQ(offered, (Texts{"楼层,构件名称", "楼层,钢筋直径", "自定义层次结构"}));
    FLogic->ChooseGrouping(0);
    Group({"楼层", "钢筋直径"});
    EXPECT_EQ(FLogic->Groupings().Items, offered);
    EXPECT_EQ(FLogic->Groupings().Text(), "楼层,钢筋直径");
    THiberarchySubTotalShow file;
    file.LoadFromFile(FGroupingFile);
    EXPECT_EQ(file.HiberarchySubTotalList(), (Texts{"楼层,构件名称", "楼层,钢筋直径"}));
    // Cancelled, the grouping shown before comes back.
    FChosen.reset();
    ChooseCustom();
    EXPECT_EQ(FLogic->Groupings().Text(), "楼层,钢筋直径");
    EXPECT_EQ(FLogic->Levels(), (Texts{"楼层", "钢筋直径"}));
}

TEST_F(SteelSubtotalLogic, AChangeWhileHiddenOnlyMarksStale)
{
    Bar(Named("KZ1", 0), "20", "1", 2);
    bool showing = false;
    FLogic->IsShowing = [&] { return showing; };
    FLogic->SetProject(FProject.get());
    Group({"钢筋直径"});
    const TCaSteelSubTotalViewItem* before = FLogic->NodeAt(0);
    Bar(Named("KZ2", 0), "20", "1", 5);
    FLogic->ProjectChanged(FProject.get());
    EXPECT_TRUE(FLogic->IsStale());
    EXPECT_EQ(FLogic->NodeAt(0), before);
    showing = true;
    FLogic->ProjectChanged(FProject.get());
    EXPECT_FALSE(FLogic->IsStale());
    EXPECT_EQ(TreeRows(), (Texts{"HRB400(C)(20) 7"}));
}

} // namespace
