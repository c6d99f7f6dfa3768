#include "Forms/Summaries/fmListPick.h"

#include "Platform/Core/kvldNotifier.h"

#include <QListWidget>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

using Texts = std::vector<std::string>;

struct ListPick : ::testing::Test {
    kvld::TRecordingNotifier FNotifier;
    kvld::INotifier* FPrevious = kvld::SetNotifier(&FNotifier);
    ~ListPick() override { kvld::SetNotifier(FPrevious); }

    // Clicks OK; the message shown, or "accepted".
    std::string Confirm(TfrmListPick& Dialog)
    {
        FNotifier.FMessages.clear();
        Dialog.btnOK->click();
        return Dialog.result() == QDialog::Accepted ? "accepted"
               : FNotifier.FMessages.empty()        ? "" : FNotifier.FMessages.back().FText;
    }
};

TEST_F(ListPick, TheGroupingDialogRefusesAnEmptyChoiceAndOneWithoutTheRequiredLevel)
{
    TfrmHiberarchySet dialog;
    EXPECT_EQ(dialog.windowTitle().toStdString(), "层次设置");
    dialog.SetChoices({"构件名称", "楼层"}, {"构件名称"});
    EXPECT_EQ(dialog.lsbSrc->count(), 2);
    EXPECT_EQ(Confirm(dialog), "所选层次不能为空");
    dialog.lsbSrc->setCurrentRow(1);
    emit dialog.lsbSrc->itemDoubleClicked(dialog.lsbSrc->item(1));
    emit dialog.lsbSrc->itemDoubleClicked(dialog.lsbSrc->item(1));
    EXPECT_EQ(dialog.Result(), Texts{"楼层"});
    EXPECT_EQ(Confirm(dialog), "必须选择<构件名称>");

    dialog.btnAddAll->click();
    dialog.lsbDest->setCurrentRow(1);
    dialog.btnUp->click();
    EXPECT_EQ(dialog.Result(), (Texts{"楼层", "构件名称"}));
    EXPECT_EQ(dialog.lsbDest->currentRow(), 0);
    dialog.btnUp->click();
    EXPECT_EQ(dialog.Result(), (Texts{"楼层", "构件名称"}));
    dialog.btnDown->click();
    EXPECT_EQ(dialog.Result(), (Texts{"构件名称", "楼层"}));
    EXPECT_EQ(Confirm(dialog), "accepted");
}

TEST_F(ListPick, TheColumnDialogOffersEachResultWithItsExpression)
{
    TfrmSmartLayoutSet dialog;
    EXPECT_EQ(dialog.windowTitle().toStdString(), "展示列设置");
    dialog.SetChoices({"清单实体", "模板"}, {"模板"});
    EXPECT_EQ(dialog.Logic().Offered, (Texts{"清单实体", "清单实体表达式", "模板", "模板表达式"}));
    EXPECT_EQ(dialog.lsbDest->count(), 1);
    dialog.btnClear->click();
    EXPECT_EQ(Confirm(dialog), "展示列选项不能为空");
    dialog.lsbSrc->setCurrentRow(1);
    emit dialog.lsbSrc->itemDoubleClicked(dialog.lsbSrc->item(1));
    EXPECT_EQ(Confirm(dialog), "accepted");
    EXPECT_EQ(dialog.Result(), Texts{"清单实体表达式"});
}

} // namespace
