// The combination grid's rows: the library component, then its groups of
// combined parameters; any other owner leaves the rows as they were.
#include "Forms/ComponentSet/unCaSysBinCompView.h"

#include "StoreSets.h"

#include "BusiModel/Components/ComponentTestSupport.h"
#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "BusiModel/Params/unCaCompParam.h"

#include <gtest/gtest.h>

namespace {

TEST(SysBinCompView, TheComponentComesFirstThenItsGroupsAndAnotherOwnerKeepsTheRows)
{
    TCaNonUndoableScope editing;
    auto store = kvld::MakeObject<TCaComponentStore>();
    // The reference points into the store, which owns the set and its component, so the store has
    // to live as long as the view uses them.
    TCaSysComponent& component = *kvld::test::AddStoreSet(*store, "垫层", "建筑工程", "基础工程", "垫层")->GetFirstComponent();
    TCaSysBinCompView view;
    std::string name;
    EXPECT_EQ(view.GetViewName(name), 0);
    EXPECT_EQ(name, "TCaSysBinCompView");
    view.SetOwnerObject(&component);
    EXPECT_EQ(view.DataBind(), 0);
    ASSERT_EQ(view.GetRowCount(), 1) << "no combined parameters: the component alone";
    EXPECT_EQ(view.GetRowObject(0), &component);

    // Three parameters in two groups: "垫层" is given twice but makes one row, so the rows are 1
    // component + 2 groups = 3. Writing std::pair in the first entry fixes the element type for
    // the other braces.
    for (const auto& [code, group] : {std::pair{"垫层厚度", "垫层"}, {"垫层宽度", "垫层"}, {"砖胎膜厚度", "砖胎膜"}}) {
        TCaCompParam* param = kvld::test::AddParam(component, code, "100");
        param->SetIsCombinParam(true);
        param->SetCollectInfo(group);
    }
    EXPECT_EQ(view.DataBind(), 0);
    std::vector<std::string> rows;
    for (int i = 0; i < view.GetRowCount(); ++i)
        rows.push_back(dynamic_cast<TCaBaseItem*>(view.GetRowObject(i))->GetName());
    EXPECT_EQ(rows, (std::vector<std::string>{component.GetName(), "垫层", "砖胎膜"}));

    // A parameter is no library component, so binding gives -1 and leaves the three rows alone. A
    // caller therefore has to look at the result; the row count does not tell that the owner was
    // refused.
    TCaCompParam other;
    view.SetOwnerObject(&other);
    EXPECT_EQ(view.DataBind(), -1);
    EXPECT_EQ(view.GetRowCount(), 3) << "the rows stay";
    // A null owner is refused in the same way as one of the wrong type.
    view.SetOwnerObject(nullptr);
    EXPECT_EQ(view.DataBind(), -1);
}

} // namespace
