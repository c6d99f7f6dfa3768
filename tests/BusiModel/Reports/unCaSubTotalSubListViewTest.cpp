/*
 * Tests the lists that show the single components behind one node of a subtotal tree. The scene
 * places real components with a calculated quantity parameter and ties them to a summary; a tree
 * is bound to the summaries, and one of its row objects becomes the owner of the list. The plain
 * and the custom list are both run this way, each with its matching tree. The last test skips the
 * views and fills a row straight from a component.
 */
#include "BusiModel/Reports/unCaSubTotalSubListView.h"

#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/Params/unCaCompParam.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Params/unCaParamTypes.h"
#include "BusiModel/Project/unCaPrecisionList.h"
#include "BusiModel/Reports/unCaSubTotalTreeCustomView.h"
#include "BusiModel/Reports/unCaSubTotalTreeView.h"

#include "SubTotalScene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

// Placed components whose quantity "清单实体" is a checked number parameter
// (or, with Checked false, an unchecked one).
struct SubTotalSubListView : kvld::test::TSubTotalScene {
    // Makes a component with its quantity set to Expr. A top-level one comes from the project's
    // component list and is related to the summary; a child is handed to Parent and not related,
    // so the list can reach it through its parent alone.
    TCaComponent* Placed(TCaCompSummary* Summary, const char* Expr, bool Checked = true, TCaComponent* Parent = nullptr)
    {
        TCaComponent* component = Parent ? kvld::NewObject<TCaComponent>() : FComponents->AddNew<TCaComponent>();
        component->SetName(Summary->GetName());
        if (Parent)
            Parent->AddChild(component);
        kvld::TUndoSuspendScope suspended;
        TCaCompParamList* params = component->GetParamList();
        TCaCompParam* qty = params->Items(
            params->AddParam("清单实体", "清单实体", etEditBox, pitCommon, ptNumber, kvld::kGroupBillQty, true, Expr));
        qty->SetUnits("m3");
        qty->SetIsChecked(Checked);
        // The expression is evaluated before the component is related to the summary, so its
        // quantity is ready when the summary receives it.
        params->CalculateParamList();
        if (!Parent)
            Summary->AddRelatedComp(component);
        return component;
    }

    // Works for both list views. The quantity name is set before the owner, and the rows are read
    // after DataBind; a null Node is allowed and gives no rows.
    template <class TView> Texts Rows(TView& View, TObject* Node)
    {
        View.QtyName = "清单实体";
        View.SetOwnerObject(Node);
        View.DataBind();
        Texts rows;
        for (int i = 0; i < View.GetRowCount(); ++i) {
            auto* row = dynamic_cast<TCaSubTotalSubListViewItem*>(View.GetRowObject(i));
            rows.push_back(row->Floor + " " + row->DisPlayTotalQty + " | " + row->Qty);
        }
        return rows;
    }
};

TEST_F(SubTotalSubListView, AComponentIsListedBeforeItsChildrenAndUncheckedOnesNever)
{
    FProject->GetPrecisionList()->LoadFromFile(std::filesystem::path(KVLD_RESOURCES) / "系统数据" / "Precision.prs");
    TCaCompSummary* kz = Summary("KZ1");
    TCaComponent* parent = Placed(kz, "2");
    TCaComponent* first = Placed(kz, "0.5", true, parent);
    TCaComponent* second = Placed(kz, "0.25", true, parent);
    // The unchecked 9 would be a fourth row if it were listed.
    Placed(kz, "9", false);
    TCaSubTotalTreeView tree;
    tree.SetLevels({"构件名称"});
    tree.QtyName = "清单实体";
    ASSERT_EQ(tree.BindSummaries(FProject->GetCompSummaryList()), 0);
    tree.DataBind();
    ASSERT_EQ(tree.GetRowCount(), 1);
    TCaSubTotalSubListView list;
    const Texts rows = Rows(list, tree.GetRowObject(0));
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[1], "其它楼层 清单实体:0.5m3 | 清单实体:0.5m3");
    EXPECT_EQ(rows[2], "其它楼层 清单实体:0.25m3 | 清单实体:0.25m3");
    const auto component = [&](int Row) {
        return dynamic_cast<TCaSubTotalSubListViewItem*>(list.GetRowObject(Row))->GetComponent();
    };
    EXPECT_EQ(component(0), parent);
    EXPECT_EQ(component(1), first);
    EXPECT_EQ(component(2), second);
    // A filter keeps out the rows it rejects.
    list.OnFilterRow = [&](TObject* Row, bool& Accept) {
        Accept = static_cast<TCaSubTotalSubListViewItem*>(Row)->GetComponent() != parent;
    };
    // Refusing the parent does not take its children along: 3 rows become 2.
    EXPECT_EQ(Rows(list, tree.GetRowObject(0)).size(), 2u);
    // No node, or a node without summary: nothing.
    EXPECT_TRUE(Rows(list, nullptr).empty());

    // The dynamic list: children without a summary of their own take their
    // parent's conditions, and the floorless node lists its components.
    TCaSubTotalTreeCustomView custom;
    custom.SetLevels({"楼层", "构件名称"});
    ASSERT_EQ(custom.BindSummaries(FProject->GetCompSummaryList()), 0);
    custom.DataBind();
    // Row 0 is the floorless node and row 1 is KZ1 below it, the node handed to the custom list.
    ASSERT_EQ(custom.GetRowCount(), 2);
    TCaSubTotalSubListCustomView customList;
    EXPECT_EQ(Rows(customList, custom.GetRowObject(1)).size(), 3u);
    // Row 1 is the first child, with 0.5, as in the plain list.
    auto* child = dynamic_cast<TCaSubTotalSubListCustomViewItem*>(customList.GetRowObject(1));
    ASSERT_NE(child, nullptr);
    kvld::TVariant value;
    ASSERT_EQ(child->GetProp("清单实体", value), 0);
    EXPECT_EQ(value.AsString(), "0.5m3");
    // The raw floor name stays empty for a floorless component; the text 其它楼层 appears just in the
    // field meant for display.
    EXPECT_EQ(child->FloorName, "");
    EXPECT_EQ(child->Floor, "其它楼层");
}

TEST_F(SubTotalSubListView, AnErrorShowsWithoutUnitsAndCountsZeroInQty)
{
    TCaCompSummary* kz = Summary("KZ1");
    kvld::test::TSubTotalComponent* component = Component(kz, "2层", 0);
    component->Texts["清单实体"] = "错误";
    TCaSubTotalSubListViewItem row;
    // Fill looks the quantity up by this name, so it has to be set first.
    row.QtyName = "清单实体";
    row.Fill(*component);
    // The display texts pass the error on without units, while Qty puts 0 in its place and keeps
    // the unit m3.
    EXPECT_EQ(row.DisPlayTotalQty, "清单实体:错误");
    EXPECT_EQ(row.DisPlayQty, "清单实体:错误");
    EXPECT_EQ(row.Qty, "清单实体:0m3");
    EXPECT_EQ(row.Floor, "2层");
    EXPECT_EQ(row.Direction, "水平");
}

} // namespace
