/*
 * Checks a detail view that lists the components behind a summary, with name, floor and
 * quantities. The fixture builds a small component tree in a scene, points the view at an owner
 * and turns the bound rows into strings for comparison. The owner may be a summary, which lists
 * its related components, or a secondary summary, which gathers those of its members.
 */
#include "BusiModel/Statistics/unCaFarCompSummaryDetailView.h"

#include "SummaryListScene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using kvld::test::TSummaryListScene;
using kvld::test::TTestComponent;

// A component that names its summary object.
class TSummedComponent : public TTestComponent {
    KVLD_CLASS(TSummedComponent, TTestComponent)

public:
    // Set by the test and returned unchanged below; null stands for a component without a summary.
    TObject* SummaryObject = nullptr;
    TObject* GetCompSummaryObj() override { return SummaryObject; }
};
KVLD_DEFINE_CLASS_INLINE(TSummedComponent, TTestComponent, nullptr, {})

struct TFarCompSummaryDetailView : ::testing::Test {
    TSummaryListScene FScene;
    TCaFarCompSummaryDetailView FView;

    // With a parent the component becomes its child; otherwise it joins the scene's component
    // list. Both kinds get the same quantities, so differences between rows come from the summary
    // object and the floor.
    TSummedComponent* Add(const char* Name, const char* Floor, TObject* Summary, TCaBaseComponent* Parent = nullptr)
    {
        auto* component = kvld::NewObject<TSummedComponent>();
        component->SetName(Name);
        component->FloorName = Floor;
        component->SummaryObject = Summary;
        component->Quantities = {{"A", 1.2}, {"B", 4}};
        if (Parent)
            Parent->AddChild(component);
        else {
            component->SetOwner(FScene.FComponents);
            FScene.FComponents->Add(component);
        }
        return component;
    }

    // Gives each row as "name@floor quantities". A row without quantities still ends in the space.
    std::vector<std::string> Rows()
    {
        std::vector<std::string> rows;
        for (int i = 0; i < FView.GetRowCount(); ++i)
            rows.push_back(FView.RowItem(i)->GetName() + "@" + FView.RowItem(i)->GetFloor() + " " +
                           FView.RowItem(i)->GetDisPlayTotalQty());
        return rows;
    }
};


TEST_F(TFarCompSummaryDetailView, EachComponentIsFollowedByItsSubComponentsDepthFirst)
{
    TCaFartherCompSummary* group = FScene.Group("柱");
    auto* summary = TSummaryListScene::NewEntry<TCaCompSummary>(*FScene.FProject->GetCompSummaryList());
    // The conditions choose which quantities a row shows and in what order: A, then B, gives
    // "A:1.2 / B:4".
    summary->AddSumCond("A", "m3");
    summary->AddSumCond("B", "m2");
    group->AddCompSummary(summary);
    TSummedComponent* first = Add("P1", "1层", summary);
    TSummedComponent* part = Add("C1", "1层", nullptr, first);
    Add("D1", "1层", summary, part);
    Add("C2", "1层", group, first);
    // Just P1 and P2 are registered as related; C1, D1 and C2 are reached through P1's children.
    // P2 has an empty floor name, which the view shows as "其它楼层".
    summary->AddRelatedComp(first);
    summary->AddRelatedComp(Add("P2", "", summary));

    FView.SetOwnerObject(summary);
    EXPECT_EQ(FView.DataBind(), 0);
    // A sub-component without a summary object of its own shows none; one
    // whose summary object is a secondary summary none either.
    const std::vector<std::string> rows{"P1@1层 A:1.2 / B:4", "C1@1层 ", "D1@1层 A:1.2 / B:4", "C2@1层 ",
                                        "P2@其它楼层 A:1.2 / B:4"};
    EXPECT_EQ(Rows(), rows);
    kvld::TVariant value;
    // The property is found by quantity name regardless of case: "b" reads the 4 stored under "B".
    EXPECT_EQ(FView.RowItem(0)->GetProp("b", value), 0);
    EXPECT_EQ(value.AsString(), "4");
    EXPECT_EQ(FView.RowItem(0)->GetDirection(), "水平");

    // The secondary summary lists its members' components; the filter drops
    // rows but not their sub-components.
    FView.OnFilterRow = [](TObject* Object, bool& Accept) {
        // Accepts components without children. P1 and C1 have some and drop out, yet D1 and C2
        // beneath them remain, along with P2.
        Accept = static_cast<TCaFarCompSummaryDetailViewItem*>(Object)->GetComponent()->GetChildCount() == 0;
    };
    FView.SetOwnerObject(group);
    FView.DataBind();
    EXPECT_EQ(Rows(), (std::vector<std::string>{"D1@1层 A:1.2 / B:4", "C2@1层 ", "P2@其它楼层 A:1.2 / B:4"}));
    FView.SetOwnerObject(FScene.FProject.get());
    FView.DataBind();
    EXPECT_EQ(FView.GetRowCount(), 0) << "another owner lists nothing";
}

} // namespace
