#include "Forms/Summaries/kvldSteelSummaryList.h"

#include "BusiModel/Reports/SteelSubtotalScene.h"

#include "BusiModel/Reports/unCaSteelSummaryView.h"
#include "BusiModel/Statistics/unCaSteelSummaryList.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

class SteelSummaryListLogic : public kvld::test::TSteelSubtotalScene {
protected:
    void SetUp() override
    {
        TSteelSubtotalScene::SetUp();
        FLogic.emplace();
    }
    void TearDown() override
    {
        FLogic.reset();
        TSteelSubtotalScene::TearDown();
    }
    Texts Rows() const
    {
        Texts rows;
        for (int i = 0; i < FLogic->View().GetRowCount(); ++i)
            rows.push_back(FLogic->View().Row(i)->GetDisplayName());
        return rows;
    }
    Texts ProjectOrder() const
    {
        Texts names;
        TCaSteelSummaryList& list = *FProject->GetSteelSummaryList();
        for (int i = 0; i < list.GetCount(); ++i)
            if (TCaSteelSummary* summary = list.GetSummary(i); summary->GetSteelCount() > 0)
                names.push_back(summary->GetDisplayName());
        return names;
    }
    std::optional<kvld::TSteelSummaryListLogic> FLogic;
};

TEST_F(SteelSummaryListLogic, ALineWithoutBarsIsNotListed)
{
    TCaComponent& pillar = Named("KZ1", 0);
    Bar(pillar, "25", "1", 3);
    TCaBaseCompSteel& gone = Bar(pillar, "8", "1", 1, "箍筋", "A");
    FProject->GetSteelSummaryList()->GetSummary(1)->RemoveSteel(&gone);
    FLogic->SetProject(FProject.get());
    EXPECT_EQ(Rows(), (Texts{"HRB400(C)(20以外)"}));
    EXPECT_EQ(FLogic->SelectedRow(), 0);
}

TEST_F(SteelSummaryListLogic, NameTitleClicksSortByGradeGroupAndBandAndTheProjectListFollows)
{
    TCaComponent& pillar = Named("KZ1", 0);
    Bar(pillar, "8", "1", 1, "箍筋", "A");
    Bar(pillar, "25", "1", 3);
    Bar(pillar, "12", "1", 2, "箍筋", "A");
    Bar(pillar, "16", "1", 2);
    FLogic->SetProject(FProject.get());
    FLogic->SelectRow(1);
    std::string title = "名称";
    const Texts ascending{"HPB300(A)(10以内)", "HPB300(A)(10以外)", "HRB400(C)(20以内)", "HRB400(C)(20以外)"};
    const Texts descending(ascending.rbegin(), ascending.rend());
    for (const auto& [wanted, mark] : {std::pair{descending, "▼"}, {ascending, "▲"}, {descending, "▼"}}) {
        ASSERT_TRUE(FLogic->SortByColumn("DisplayName", title, 0));
        EXPECT_EQ(title, std::string("名称") + mark);
        EXPECT_EQ(Rows(), wanted);
        EXPECT_EQ(ProjectOrder(), wanted);
    }
    // The line selected before stays selected.
    EXPECT_EQ(FLogic->SelectedSummary()->GetDisplayName(), "HRB400(C)(20以外)");
    EXPECT_FALSE(FLogic->SortByColumn("Index", title, 0));
}

TEST_F(SteelSummaryListLogic, MovingALineReordersTheProjectListAndWeightsReadInTonnes)
{
    TCaComponent& pillar = Named("KZ1", 0);
    Bar(pillar, "25", "2", 1500);
    Bar(pillar, "8", "1", 1, "箍筋", "A");
    FLogic->SetProject(FProject.get());
    EXPECT_DOUBLE_EQ(FLogic->View().Row(0)->GetTotalWeight(), 3);
    EXPECT_FALSE(FLogic->UpdateActions().FMoveUp);
    FLogic->MoveSummary(1);
    EXPECT_EQ(ProjectOrder(), (Texts{"HPB300(A)(10以内)", "HRB400(C)(20以外)"}));
    EXPECT_EQ(FLogic->SelectedRow(), 1);
    EXPECT_TRUE(FLogic->UpdateActions().FMoveUp);
    EXPECT_FALSE(FLogic->UpdateActions().FMoveDown);
}

} // namespace
