// The sheet list's widgets: one row a scaled sheet, the scale row shown for
// a blank page only, a refused scale put back in the box.
#include "Forms/AxisNet/fmAxisNetPages.h"

#include "BusiModel/BluePrint/BluePrintShapeSupport.h"
#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/BluePrint/unCaBluePrintList.h"
#include "BusiModel/Project/kvldAppContext.h"
#include "BusiModel/Project/unCaDocument.h"
#include "BusiModel/Project/unCaProject.h"
#include "Platform/Core/kvldNotifier.h"
#include "support/SuiteContext.h"

#include <QComboBox>
#include <QListWidget>

#include <gtest/gtest.h>

namespace {

TEST(AxisNetPagesForm, RowsFollowTheScaledSheetsAndABlankPageShowsItsScale)
{
    kvld::test::TFreshAppContext context;
    kvld::TRecordingNotifier messages;
    kvld::SetNotifier(&messages);
    TCaProject* project = context.NewDocument().GetProject();
    project->CreateDefaultFloors();
    TCaBluePrint* raster = kvld::test::AddFloorSheet(*project, "1");
    raster->SetVertScale(1.0);
    kvld::test::AddFloorSheet(*project, "2");
    TCaBluePrint* blank = kvld::test::AddFloorSheet(*project, "3");
    blank->SetVertScale(99.6);
    blank->IsTempBluePrint = true;
    project->GetBluePrintList()->SetCurrentBluePrintID(raster->GetID());

    TfrmAxisNetPages form;
    form.RefreshPages();
    ASSERT_EQ(form.lbList->count(), 2);
    EXPECT_EQ(form.lbList->item(1)->text(), QString::fromUtf8("3"));
    EXPECT_EQ(form.lbList->currentRow(), 0);
    EXPECT_TRUE(form.pnlScale->isHidden());

    emit form.lbList->itemPressed(form.lbList->item(1));
    EXPECT_FALSE(form.pnlScale->isHidden());
    EXPECT_EQ(form.cbbScale->currentText(), QString::fromUtf8("100"));
    emit form.cbbScale->textActivated(QString::fromUtf8("0"));
    EXPECT_EQ(form.cbbScale->currentText(), QString::fromUtf8("100"));
    ASSERT_EQ(messages.FMessages.size(), 1u);
    EXPECT_EQ(messages.FMessages[0].FText, "请输入正确的数值，比例应该大于0！");
    emit form.cbbScale->textActivated(QString::fromUtf8("50"));
    EXPECT_EQ(blank->GetHorzScale(), 50);
    form.ClearPages();
    EXPECT_EQ(form.lbList->count(), 0);
    kvld::SetNotifier(nullptr);
}

} // namespace
