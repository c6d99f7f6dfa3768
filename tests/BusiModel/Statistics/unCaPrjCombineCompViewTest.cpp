/*
 * Checks the rows the view takes from its owner component when DataBind is called, with a filter,
 * for a collapsed component and for an owner of another class.
 */
#include "BusiModel/Statistics/unCaPrjCombineCompView.h"

#include "BusiModel/Components/unCaComponent.h"
#include "support/TestComponent.h"

#include <gtest/gtest.h>

TEST(PrjCombineCompView, AnExpandedComponentListsItsDirectChildrenACollapsedOneOnlyItself)
{
    TCaPrjCombineCompView view;
    EXPECT_EQ(view.DataBind(), -1) << "no owner";
    auto component = kvld::MakeObject<TCaComponent>();
    for (const char* name : {"C1", "C2"}) {
        auto* child = kvld::NewObject<TCaComponent>();
        child->SetName(name);
        // The grandchildren are there to be left out: with them the view would have five rows
        // instead of three.
        child->AddChild(kvld::NewObject<TCaComponent>());
        component->AddChild(child);
    }
    view.SetOwnerObject(component.get());
    EXPECT_EQ(view.DataBind(), 0);
    EXPECT_EQ(view.GetRowCount(), 3) << "itself and its two children, not theirs; no parameter groups";
    EXPECT_EQ(view.GetRowObject(2), component->GetChild(1));
    // The filter drops the first child, leaving two of three rows, and takes effect with the next
    // DataBind.
    view.OnFilterRow = [&](TObject* Object, bool& Accept) { Accept = Object != component->GetChild(0); };
    view.DataBind();
    EXPECT_EQ(view.GetRowCount(), 2);
    component->Collapse(false);
    view.DataBind();
    EXPECT_EQ(view.GetRowCount(), 1);

    // Another owner leaves the rows as they are.
    auto other = kvld::MakeObject<kvld::test::TTestComponent>();
    view.SetOwnerObject(other.get());
    // The call still reports success, although it takes nothing from this owner.
    EXPECT_EQ(view.DataBind(), 0);
    EXPECT_EQ(view.GetRowCount(), 1);
}
