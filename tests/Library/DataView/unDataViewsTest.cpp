/*
 * Binds several data views to small object trees and compares the rows they produce. A view takes
 * an owner object, DataBind rebuilds its rows from that owner, and the rows are then read by
 * index. Plain views list direct items, tree views follow the expanded ones, and options add
 * creators or filter rows. RowNames turns the rows into one string, so order and content are
 * checked together.
 */
#include "Library/BaseItem/unBaseItem.h"
#include "Library/BaseItem/unCreatorSupportIntf.h"
#include "Library/DataView/unCaSubTotalBaseView.h"
#include "Library/DataView/unCompDataView.h"
#include "Library/DataView/unPlainDataView.h"
#include "Library/Grid/unThunderDataProvider.h"
#include "Platform/Core/kvldErrors.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// A tree node with a name and, optionally, a creator object of its own.
class TViewNode : public TBaseItem, public ICreatorSupport {
    KVLD_CLASS(TViewNode, TBaseItem)

public:
    explicit TViewNode(std::string Name = {}) : FName(std::move(Name)) {}

    // The unique_ptr keeps the child until Add has returned, so an exception there frees it; after
    // that the caller gets a plain pointer.
    TViewNode* AddChild(const std::string& Name)
    {
        auto child = std::make_unique<TViewNode>(Name);
        child->SetOwner(this);
        Add(child.get());
        return child.release();
    }
    // The node owns its creator through FCreator, and a second call destroys the first one. The
    // creator is not added to the items, so a view finds it only through GetCreator.
    TViewNode* MakeCreator(const std::string& Name)
    {
        FCreator = std::make_unique<TViewNode>(Name);
        return FCreator.get();
    }
    // Null for a node on which MakeCreator was not called; such a node offers no creator although
    // it has the interface.
    TObject* GetCreator() override { return FCreator.get(); }

    std::string FName;
    std::unique_ptr<TViewNode> FCreator;
};

} // namespace

KVLD_DEFINE_CLASS(TViewNode, TBaseItem, nullptr, {})

namespace {

// Joins the row names with commas. A row that is null or of another class shows as "?", since
// dynamic_cast gives null for both.
std::string RowNames(TBaseDataView& View)
{
    std::string names;
    for (int i = 0; i < View.GetRowCount(); ++i) {
        auto* node = dynamic_cast<TViewNode*>(View.GetRowObject(i));
        names += (names.empty() ? "" : ",") + (node ? node->FName : std::string("?"));
    }
    return names;
}

// Builds a filter that clears Accept for the named node and leaves it untouched for the others.
// Name is captured by value because the filter outlives the argument.
TBaseDataView::TFilterRowEvent Reject(const std::string& Name)
{
    return [Name](TObject* Object, bool& Accept) {
        if (auto* node = dynamic_cast<TViewNode*>(Object); node && node->FName == Name)
            Accept = false;
    };
}

// root: a (a1, a2; creator ac), b (b1, collapsed), creator rc
struct Tree {
    Tree()
    {
        a = root.AddChild("a");
        a->AddChild("a1");
        a->AddChild("a2");
        a->MakeCreator("ac");
        b = root.AddChild("b");
        b->AddChild("b1");
        root.MakeCreator("rc");
        // Only root and a are expanded, so b1 stays hidden until a test expands b.
        root.Expand(false);
        a->Expand(false);
    }
    TViewNode root{"root"};
    TViewNode* a;
    TViewNode* b;
};

} // namespace

TEST(BaseDataView, RowOperationsAnswerBadIndexesByStatus)
{
    TThdFormDataView view;
    TViewNode x("x"), y("y"), z("z");
    // -1 appends, here to an empty view.
    EXPECT_EQ(view.InsertRowObject(-1, &x), 0);
    EXPECT_EQ(view.InsertRowObject(1, &z), 0); // at the count: appends
    // Inserting at 1 moves z from 1 to 2.
    EXPECT_EQ(view.InsertRowObject(1, &y), 0);
    EXPECT_EQ(RowNames(view), "x,y,z");
    EXPECT_EQ(view.GetRowObject(-1), nullptr);
    EXPECT_EQ(view.GetRowObject(3), nullptr);

    // Source and target are both out of range; the source decides the status.
    EXPECT_EQ(view.MoveRow(5, 9), -1);
    // With three rows, 3 is past the last target, which has a status of its own.
    EXPECT_EQ(view.MoveRow(0, 3), -2);
    // The target is the final index: x leaves 0, the others move up, and x ends at 2.
    EXPECT_EQ(view.MoveRow(0, 2), 0);
    EXPECT_EQ(RowNames(view), "y,z,x");
    EXPECT_EQ(view.IndexOfRowObject(&z), 1);
    // Returns the index the object had, or -1 once it is gone.
    EXPECT_EQ(view.RemoveRowObject(&z), 1);
    EXPECT_EQ(view.RemoveRowObject(&z), -1);
    EXPECT_EQ(view.DeleteRow(2), -1);
    EXPECT_EQ(view.DeleteRow(0), 0);
    EXPECT_EQ(RowNames(view), "x");

    std::string text = "?";
    view.GetViewName(text);
    EXPECT_EQ(text, "TThdFormDataView");
    view.GetViewText(text);
    EXPECT_EQ(text, "");
    EXPECT_EQ(view.GetViewState(), 0);
}

TEST(BaseDataView, BindsToOneProviderAtATime)
{
    TThunderDataProvider provider;
    TPlainDataView first;
    TPlainDataView second;
    // The link has two sides, the view's provider and the provider's view, and both are set here
    // before a second view is tried.
    first.SetDataProvider(&provider);
    provider.SetDataView(&first);
    EXPECT_EQ(first.SetDataProvider(&provider), 0); // the same view again

    try {
        second.SetDataProvider(&provider);
        FAIL() << "a second view was bound";
    } catch (const kvld::Exception& error) {
        EXPECT_STREQ(error.what(), "DataView报告:Provider和DataView的双向链接设置有问题");
    }
    // The refused call must leave the second view unbound.
    EXPECT_EQ(second.DataProvider(), nullptr);
}

TEST(BaseDataView, AFreedViewLeavesItsProviderWithoutRows)
{
    TThunderDataProvider provider;
    TViewNode list("list");
    list.AddChild("x");
    {
        // The inner block destroys the view while provider and list are still alive. The provider
        // then has to drop its pointer, or the row count below would go through a dead view.
        TPlainDataView view;
        view.SetDataProvider(&provider);
        provider.SetDataView(&view);
        view.SetOwnerObject(&list);
        ASSERT_EQ(provider.DataBind(), 0);
        EXPECT_EQ(provider.GetRowCount(), 1);
    }
    EXPECT_EQ(provider.DataView(), nullptr);
    EXPECT_EQ(provider.GetRowCount(), 0);
}

TEST(PlainDataView, ListsTheItemsOfAListAndOptionallyItsCreator)
{
    TPlainDataView view;
    TObject notAList;
    view.SetOwnerObject(&notAList);
    // An owner that is no list is an error, while an empty list below binds successfully with no
    // rows.
    EXPECT_EQ(view.DataBind(), -1);
    EXPECT_EQ(view.GetRowCount(), 0);

    TViewNode empty("empty");
    view.SetOwnerObject(&empty);
    EXPECT_EQ(view.DataBind(), 0);
    EXPECT_EQ(view.GetRowCount(), 0);

    Tree tree;
    view.SetOwnerObject(&tree.root);
    ASSERT_EQ(view.DataBind(), 0);
    // Only direct items are listed: a1 and a2 are missing although a is expanded.
    EXPECT_EQ(RowNames(view), "a,b");
    view.ListCreator = true;
    ASSERT_EQ(view.DataBind(), 0);
    EXPECT_EQ(RowNames(view), "a,b,rc");
    // The filter is asked about the creator too, not just about the items.
    view.OnFilterRow = Reject("rc");
    ASSERT_EQ(view.DataBind(), 0);
    EXPECT_EQ(RowNames(view), "a,b");
    // A list that offers no creator lists only its items.
    view.SetOwnerObject(tree.b);
    ASSERT_EQ(view.DataBind(), 0);
    EXPECT_EQ(RowNames(view), "b1");
}

TEST(TreeDataViews, FlattenExpandedItemsDepthFirst)
{
    Tree tree;
    TCompDataView comp;
    comp.SetOwnerObject(&tree.root);
    ASSERT_EQ(comp.DataBind(), 0);
    // The owner comes first, and each creator follows the children of its node: ac after a2, rc at
    // the very end. b is collapsed, so b1 is missing.
    EXPECT_EQ(RowNames(comp), "root,a,a1,a2,ac,b,rc");

    TCaPlCompDataView plComp;
    plComp.SetOwnerObject(&tree.root);
    ASSERT_EQ(plComp.DataBind(), 0);
    // This view leaves out the owner itself and, unless ListCreators is set, the creators.
    EXPECT_EQ(RowNames(plComp), "a,a1,a2,b");
    plComp.ListCreators = true;
    ASSERT_EQ(plComp.DataBind(), 0);
    EXPECT_EQ(RowNames(plComp), "a,a1,a2,ac,b,rc");
    // b offers no creator: expanded, it shows its child only.
    tree.b->Expand(false);
    ASSERT_EQ(comp.DataBind(), 0);
    EXPECT_EQ(RowNames(comp), "root,a,a1,a2,ac,b,b1,rc");
    ASSERT_EQ(plComp.DataBind(), 0);
    EXPECT_EQ(RowNames(plComp), "a,a1,a2,ac,b,b1,rc");

    TCompDataView none;
    EXPECT_EQ(none.DataBind(), -1);
}

TEST(TreeDataViews, RejectedItemsAndTheirSubtrees)
{
    Tree tree;
    tree.a->Collapse(false);
    TCompDataView comp;
    comp.SetOwnerObject(&tree.root);
    comp.OnFilterRow = Reject("a");
    ASSERT_EQ(comp.DataBind(), 0);
    // a is collapsed but rejected: its children and creator are still listed.
    EXPECT_EQ(RowNames(comp), "root,a1,a2,ac,b,rc");
    comp.OnFilterRow = nullptr;
    ASSERT_EQ(comp.DataBind(), 0);
    // Accepted again, a is listed, and being collapsed it now hides its children and creator.
    EXPECT_EQ(RowNames(comp), "root,a,b,rc");

    TCaPlCompDataView plComp;
    plComp.SetOwnerObject(&tree.root);
    plComp.OnFilterRow = Reject("b"); // the inherited filter is not asked
    plComp.OnFilterItem = Reject("a");
    ASSERT_EQ(plComp.DataBind(), 0);
    EXPECT_EQ(RowNames(plComp), "b");
    // By default a rejected item takes its subtree with it. With this option its children are
    // listed even though a is collapsed.
    plComp.DescendRejected = true;
    ASSERT_EQ(plComp.DataBind(), 0);
    EXPECT_EQ(RowNames(plComp), "a1,a2,b");
}

TEST(ThdFormDataView, TheOwnerIsTheOnlyRow)
{
    TThdFormDataView view;
    EXPECT_EQ(view.DataBind(), -1);
    TViewNode record("record");
    view.SetOwnerObject(&record);
    ASSERT_EQ(view.DataBind(), 0);
    // The second bind must rebuild the rows; adding to them would list the owner twice.
    ASSERT_EQ(view.DataBind(), 0);
    EXPECT_EQ(RowNames(view), "record");
}

TEST(SubTotalBaseView, ListsNothingAndHasNoName)
{
    TCaSubTotalBaseView view;
    TViewNode owner("owner");
    owner.AddChild("x");
    view.SetOwnerObject(&owner);
    // A row placed by hand, so the count of 0 after DataBind shows that binding clears the rows.
    view.InsertRowObject(-1, &owner);
    EXPECT_EQ(view.DataBind(), 0);
    EXPECT_EQ(view.GetRowCount(), 0);
    std::string text = "?";
    view.GetViewName(text);
    EXPECT_EQ(text, "");
    view.ExpandAll(true);
    EXPECT_EQ(view.GetViewState(), 0);
}
