#include "Forms/Summaries/fmFilterCond.h"

#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/Project/unCaProject.h"

#include <gtest/gtest.h>

TEST(FilterCondDialog, OkHandsBackTheSetAndTheFloorConditionAndNoFloorTickPassesEverySet)
{
    auto set = kvld::MakeObject<TCaComponentSet>();
    EXPECT_TRUE(kvld::SetOnTickedFloors(*set, {}));
    // A set on no floor map is kept out once floors are ticked.
    EXPECT_FALSE(kvld::SetOnTickedFloors(*set, {"首层"}));

    auto project = kvld::MakeObject<TCaProject>();
    TFrmFilterCond dialog;
    EXPECT_EQ(dialog.windowTitle().toStdString(), "过滤条件");
    dialog.Init(project.get(), nullptr);
    dialog.actOKExecute();
    ASSERT_EQ(dialog.Result().GetCount(), 2);
    EXPECT_EQ(dialog.Result().GetCond(0)->GetCondType(), ctCompSet);
    EXPECT_EQ(dialog.Result().GetCond(1)->GetCondType(), ctFloor);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}
