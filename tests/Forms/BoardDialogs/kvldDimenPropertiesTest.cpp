// The dimension dialog's values: nothing without a dimension, the spin
// button steps a height with blanks around it, a height that is no number
// leaves the dimension's own on OK.
#include "Forms/BoardDialogs/kvldDimenProperties.h"

#include "BusiModel/Shapes/unCaShapeDimension.h"

#include <gtest/gtest.h>

namespace {

TEST(DimenProperties, StepsTheHeightAndWritesWhatReadsAsANumber)
{
    kvld::TDimenProperties dialog;
    EXPECT_FALSE(dialog.Init(nullptr));
    auto dimension = kvld::MakeObject<TCaShapeDimension>(nullptr);
    dimension->SetTextHeight(12);
    ASSERT_TRUE(dialog.Init(dimension.get()));
    EXPECT_EQ(dialog.HeightText, "12");
    EXPECT_EQ(dialog.GetAngleText().substr(dialog.GetAngleText().size() - 3), "度");

    dialog.HeightText = " 12 ";
    dialog.StepHeight(1);
    EXPECT_EQ(dialog.HeightText, "13");
    dialog.HeightText = "abc";
    dialog.StepHeight(1);
    EXPECT_EQ(dialog.HeightText, "abc");
    dialog.LineColor = 0xFF00FF00;
    dialog.Apply();
    EXPECT_EQ(dimension->GetTextHeight(), 12) << "not a number: the height stays";
    EXPECT_EQ(dimension->GetColor(), 0xFF00FF00u);
    dialog.HeightText = "30";
    dialog.Apply();
    EXPECT_EQ(dimension->GetTextHeight(), 30);
}

} // namespace
