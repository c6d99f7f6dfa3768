#include "Forms/Summaries/fmPrjListingReplace.h"

#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Statistics/unCaListing.h"
#include "BusiModel/Statistics/unCaQDDEItemList.h"
#include "Platform/Core/kvldNotifier.h"

#include <QLabel>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

TEST(PrjListingReplaceForm, ARefusedSuffixIsNamedAndAGoodOneClosesTheDialog)
{
    auto project = kvld::MakeObject<TCaProject>();
    TCaQDDEItemList& items = *project->GetQDDEItemList();
    auto* bill = kvld::NewObject<TCaListing>();
    bill->SetOwner(&items);
    bill->SetCode("010101001");
    items.Add(bill);

    TfrmPrjListingReplace dialog;
    EXPECT_EQ(dialog.windowTitle().toStdString(), "修改工程清单编码");
    EXPECT_FALSE(dialog.PrepareForBill(nullptr, bill));
    ASSERT_TRUE(dialog.PrepareForBill(project.get(), bill));
    EXPECT_EQ(dialog.lblNo->text().toStdString(), "010101001");
    EXPECT_EQ(dialog.edtSubCode->text().toStdString(), "001");

    kvld::TRecordingNotifier notifier;
    kvld::INotifier* previous = kvld::SetNotifier(&notifier);
    dialog.edtSubCode->setText("12");
    dialog.btnOkClick();
    ASSERT_EQ(notifier.FMessages.size(), 1u);
    EXPECT_EQ(notifier.FMessages[0].FText, "清单的后三位编码的长度必须为3，请修改！");
    EXPECT_EQ(dialog.result(), 0);
    dialog.edtSubCode->setText("005");
    dialog.btnOkClick();
    kvld::SetNotifier(previous);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(bill->GetSubCode(), "005");
}

} // namespace
