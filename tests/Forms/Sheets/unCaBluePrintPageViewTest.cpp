/*
 * Binds a page view to the scene's sheet list and checks the rows it builds and what those rows
 * read from and write to the sheets. DataBind walks the owner's sheets, passes the rows through
 * the filter and adds definition rows under expanded sheets. The rows are a snapshot: expanding a
 * sheet or setting a filter shows after the next DataBind, while a row's own getters read its
 * sheet directly. DataBind returns 0 on success and -1 when the owner cannot supply rows.
 */
#include "Forms/Sheets/unCaBluePrintPageView.h"

#include "Forms/Sheets/SheetPanelScene.h"

#include "BusiModel/AxisNet/unCaAxisNetListLink.h"
#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/BluePrint/unCaBluePrintList.h"
#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The page view over the scene's project: sheets "1", "2" and "X", with Q1
// and B1 drawn on sheet 1 only.
struct PageView : kvld::test::SheetPanelScene {
    TCaBluePrintPageView FView;
    // Sets the owner but builds no rows; each test calls DataBind itself once its sheets are
    // prepared.
    PageView() { FView.SetOwnerObject(FProject.GetBluePrintList()); }

    // Lists the bound rows as text, with definition rows indented by two blanks, so that one
    // comparison shows both the order and which sheet a definition belongs to.
    std::vector<std::string> Rows()
    {
        std::vector<std::string> rows;
        for (int i = 0; i < FView.GetRowCount(); ++i) {
            const TCaPageViewItem* row = FView.GetRow(i);
            const auto* definition = dynamic_cast<const TCaComponentSetPageViewItem*>(row);
            rows.push_back(definition ? "  " + definition->GetDigitizerName() : row->GetBluePrint()->GetName());
        }
        return rows;
    }
};

using Texts = std::vector<std::string>;

} // namespace

TEST_F(PageView, ExpandedSheetsListTheirDefinitionsInTheOrderOfTheDefinitionList)
{
    TCaComponentSet* wall = AddDefinition("Q1", "墙", "砼墙");
    TCaComponentSet* slab = AddDefinition("B1", "板", "现浇板");
    // Drawn wall first: the rows still follow the definition list.
    AddShape(wall, 0, 0, 10, 10);
    // A second wall shape makes Q1's value 2 while it still has a single row: shapes of one
    // definition are gathered, not listed one by one.
    AddShape(wall, 20, 0, 30, 10);
    AddShape(slab, 0, 20, 10, 30);
    // The slab was added last but stands before the wall in the definition list. The row order
    // below proves something only while this holds, so the test stops here otherwise.
    ASSERT_LT(FProject.GetComponentSetList()->IndexOf(slab), FProject.GetComponentSetList()->IndexOf(wall));
    EXPECT_EQ(FView.DataBind(), 0);
    EXPECT_EQ(Rows(), (Texts{"1", "2", "X"})) << "collapsed sheets give one row each";
    FSheet->Expanded = true;
    FSheet2->Expanded = true;
    // Expanding only sets a mark on the sheet; the definition rows appear with this new binding.
    FView.DataBind();
    EXPECT_EQ(Rows(), (Texts{"1", "  B1", "  Q1", "2", "X"})) << "nothing drawn on sheet 2";
    const auto* q1 = dynamic_cast<const TCaComponentSetPageViewItem*>(FView.GetRow(2));
    ASSERT_NE(q1, nullptr);
    EXPECT_EQ(q1->GetDigitizerValue(), 2.0);
    EXPECT_FALSE(q1->GetIsCombin());
    ASSERT_NE(q1->GetComponent(), nullptr);
    EXPECT_FALSE(q1->GetComponentID().empty());
    EXPECT_EQ(q1->GetComponentID(), q1->GetComponent()->GetID()) << "the component of the first shape";
}

TEST_F(PageView, GridsReadTheRowsThroughTheDataViewContract)
{
    IThunderDataView& view = FView;
    std::string name;
    view.GetViewName(name);
    EXPECT_EQ(name, "TCaBluePrintPageView");
    EXPECT_EQ(view.GetViewState(), -1);
    EXPECT_EQ(view.GetOwnerObject(), FProject.GetBluePrintList());
    EXPECT_EQ(view.DataBind(), 0);
    ASSERT_EQ(view.GetRowCount(), 3);
    auto* first = dynamic_cast<TCaBluePrintPageViewItem*>(view.GetRowObject(0));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetBluePrintName(), "1");
    // Three rows have the indexes 0 to 2. The index just past them gives null and not an error, so
    // a grid may ask for it.
    EXPECT_EQ(view.GetRowObject(3), nullptr);
    // The filter answers through its reference parameter and takes effect with the next DataBind.
    FView.SetFilter([](const TCaPageViewItem& Item, bool& Accept) { Accept = Item.GetBluePrint()->GetName() != "2"; });
    view.DataBind();
    EXPECT_EQ(Rows(), (Texts{"1", "X"}));
}

TEST_F(PageView, SelectingASheetRowLeavesItTheOnlySelectedSheet)
{
    FView.DataBind();
    // Selecting the sheet directly sets up a rival selection, which the row's SetSelected has to
    // clear.
    FSheet->SetSelected(true);
    auto* second = dynamic_cast<TCaBluePrintPageViewItem*>(FView.GetRow(1));
    ASSERT_NE(second, nullptr);
    second->SetSelected(true);
    EXPECT_FALSE(FSheet->GetSelected());
    EXPECT_TRUE(FSheet2->GetSelected());
    EXPECT_FALSE(FOther->GetSelected());
}

TEST_F(PageView, ScaleModeAndTheAxisNetSwitchOfASheetRow)
{
    FView.DataBind();
    auto* row = dynamic_cast<TCaBluePrintPageViewItem*>(FView.GetRow(1));
    ASSERT_NE(row, nullptr);
    // Sheet "2" has neither scale, "X" only the vertical one, "1" both.
    EXPECT_EQ(row->GetScaleMode(), mdNone);
    FOther->SetVertScale(1.0);
    FSheet->SetHorzScale(1.0);
    // No new binding is needed after a scale is set, because the row works out its mode from the
    // sheet when asked.
    EXPECT_EQ(dynamic_cast<TCaBluePrintPageViewItem*>(FView.GetRow(0))->GetScaleMode(), mdHorz);
    FSheet->SetVertScale(1.0);
    EXPECT_EQ(dynamic_cast<TCaBluePrintPageViewItem*>(FView.GetRow(0))->GetScaleMode(), mdAll);
    EXPECT_EQ(dynamic_cast<TCaBluePrintPageViewItem*>(FView.GetRow(2))->GetScaleMode(), mdVert);
    // Without an axis net the link's flag is not written.
    auto* link = dynamic_cast<TCaAxisNetListLink*>(FSheet2->GetAxisNetListLink());
    ASSERT_NE(link, nullptr);
    EXPECT_FALSE(row->HasAxisNetList());
    // The call is ignored because the sheet has no axis net, so both the row and the link behind
    // it still say visible.
    row->SetAxisNetListVisible(false);
    EXPECT_TRUE(row->GetAxisNetListVisible());
    EXPECT_TRUE(link->GetVisible());
}

TEST_F(PageView, AnOwnerThatIsNoProjectsSheetListBindsNoRows)
{
    FView.DataBind();
    // A sheet list of its own has no project behind it. Binding fails with -1 and also drops the
    // rows of the earlier binding, so none of the old sheets stay listed.
    TCaBluePrintList loose;
    FView.SetOwnerObject(&loose);
    EXPECT_EQ(FView.DataBind(), -1);
    EXPECT_EQ(FView.GetRowCount(), 0);
    // Besides testing a null owner, this takes the local list out of the view, which outlives it.
    FView.SetOwnerObject(nullptr);
    EXPECT_EQ(FView.DataBind(), -1);
}
