// The sheet association dialog's widgets: the sheets as radio buttons, the
// related sheets as check boxes, and the buttons' results.
#include "Forms/Sheets/fmBlueprintAssociate.h"

#include "BusiModel/BluePrint/BluePrintShapeSupport.h"
#include "BusiModel/Commands/PlanView/PlanMediatorScene.h"

#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace {

using kvld::test::PlanMediatorScene;

TEST_F(PlanMediatorScene, AssociateFormChecksAndApplies)
{
    FSheet->SetName("A");
    kvld::test::LinkToAnAxisNet(FProject, *FSheet);
    TCaBluePrint* other = kvld::test::AddFloorSheet(FProject, "2");
    other->SetName("B");
    kvld::test::LinkToAnAxisNet(FProject, *other);
    TfrmBluePrintAssociate form;
    EXPECT_EQ(form.windowTitle().toStdString(), "设置图纸关联");
    int shown = 0;
    form.InitAssociation(&FProject, [&] { ++shown; });
    const auto radios = form.BPList->findChildren<QRadioButton*>();
    ASSERT_EQ(radios.size(), 2);
    EXPECT_TRUE(radios[0]->isChecked());
    ASSERT_EQ(form.RelatedBPList->count(), 1);
    EXPECT_EQ(form.RelatedBPList->item(0)->text().toStdString(), "B");
    form.RelatedBPList->item(0)->setCheckState(Qt::Checked);
    form.BtnOkAndClose->click();
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_EQ(FSheet->GetAssociatedName(0), "B");
    EXPECT_EQ(other->GetAssociatedName(0), "A");
    EXPECT_EQ(shown, 1);

    radios[1]->click();
    ASSERT_EQ(form.RelatedBPList->count(), 1);
    EXPECT_EQ(form.RelatedBPList->item(0)->text().toStdString(), "A");
    EXPECT_EQ(form.RelatedBPList->item(0)->checkState(), Qt::Checked);
    form.BtnExit->click();
    EXPECT_EQ(form.result(), 11);
}

} // namespace
