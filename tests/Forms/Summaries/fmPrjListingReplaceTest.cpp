#include "Forms/Summaries/fmPrjListingReplace.h"

#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Statistics/unCaListing.h"
#include "BusiModel/Statistics/unCaQDDEItemList.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Ui/Grid/ThunderGrid.h"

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

// What each grid shows: its columns in order, each 100 wide and left-justified, and
// only the choice column open to editing (as a check box).
TEST(PrjListingReplaceForm, GridsLayOutTheirColumnsWithOnlyTheChoiceEditable)
{
    struct TExpected {
        const char* Field;
        const char* Caption;
    };
    const auto expectColumns = [](TThunderGrid& Grid, std::initializer_list<TExpected> Expected) {
        ASSERT_EQ(Grid.Columns().Count(), static_cast<int>(Expected.size())) << Grid.objectName().toStdString();
        int i = 0;
        for (const TExpected& e : Expected) {
            const TThunderColumn& column = *Grid.Columns().GetColumn(i++);
            const bool choice = std::string_view(e.Field) == "Checked";
            EXPECT_EQ(column.FieldName(), e.Field);
            EXPECT_EQ(column.Title().Caption(), e.Caption);
            EXPECT_EQ(column.Width(), 100) << e.Field;
            EXPECT_EQ(column.Alignment(), taLeftJustify) << e.Field;
            EXPECT_EQ(column.ButtonStyle(), choice ? tgbsCheckBox : tgbsNone) << e.Field;
            EXPECT_EQ(column.ReadOnly(), !choice) << e.Field;
        }
    };
    TfrmPrjListingReplace dialog;
    expectColumns(*dialog.thgPrjListing, {{"Index", "序号"},
                                          {"DispCode", "编码"},
                                          {"Name", "清单名称"},
                                          {"Units", "单位"},
                                          {"Checked", "选择"}});
    expectColumns(*dialog.thgRelaComp, {{"Index", "序号"}, {"Name", "名称"}});
}

} // namespace
