// The eccentric-distance panel's widgets follow the logic: the distances of
// the loaded definition, a typed distance moving the section's point.
#include "Forms/DrawingBoard/fmAreaComSetPXInput.h"

#include "BusiModel/Project/unCaProject.h"
#include "Forms/DrawingBoard/RectangleDefinition.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

TEST(AreaComSetPXInputForm, ShowsTheDefinitionsDistancesAndATypedOneMovesThePoint)
{
    auto project = kvld::MakeObject<TCaProject>();
    auto pillar = kvld::test::NewRectangleDefinition("柱", "框架柱");
    auto* section = dynamic_cast<TCaListParameterizeShape*>(pillar->GetParameterizeShape());
    ASSERT_NE(section, nullptr);

    TfrmAreaComSetPXInput form;
    form.SetProject(project.get());
    EXPECT_TRUE(form.chkIsWithWallWidth->isChecked());
    // A null definition is refused with false and the box stays empty. This is checked before a
    // real definition is set, so no text can be left over from an earlier one.
    EXPECT_FALSE(form.EditDefinition(nullptr));
    EXPECT_EQ(form.edtLeftPx->text().toStdString(), "");
    ASSERT_TRUE(form.EditDefinition(pillar.get()));
    EXPECT_EQ(form.windowTitle().toStdString(), "设置 KZ1 偏心距");
    EXPECT_EQ(form.edtLeftPx->text().toStdString(), "200");
    EXPECT_EQ(form.edtAngle->text().toStdString(), "0");
    EXPECT_TRUE(form.chkIsWithWallWidth->isHidden());

    // Only the difference to this starting offset is checked. The pillar is 200 + 200 = 400 wide,
    // so a typed 150 on the left leaves 250 on the right and shifts the section by 150 - 200 =
    // -50.
    const double base = section->GetOffsetX();
    form.edtLeftPx->clear();
    // Key clicks go through the line edit as typing does. The box is cleared first, or the digits
    // would join the old 200.
    QTest::keyClicks(form.edtLeftPx, "150");
    EXPECT_EQ(form.edtRightPx->text().toStdString(), "250");
    EXPECT_DOUBLE_EQ(section->GetOffsetX() - base, -50);

    // At 135 degrees the right distance sits in the upper slot.
    const QPoint upper = form.edtUpPx->pos();
    form.edtAngle->clear();
    QTest::keyClicks(form.edtAngle, "135");
    EXPECT_EQ(form.edtRightPx->pos(), upper);
    // This button centres the section again: 150 and 250 become 200 and 200.
    form.ToolButtons[2]->click();
    EXPECT_EQ(form.edtRightPx->text().toStdString(), "200");
    EXPECT_EQ(form.edtLeftPx->text().toStdString(), "200");

    // Hiding also undoes the slot exchange made by the 135 degrees.
    form.ResetAndHide();
    EXPECT_FALSE(form.IsApplicable());
    EXPECT_EQ(form.edtUpPx->pos(), upper);
}

} // namespace
