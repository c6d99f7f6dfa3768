// The grouping level dialog: double clicks add and remove, OK refuses an empty
// choice and otherwise gives the chosen order.
#include "Forms/Summaries/fmSetHiberarchy.h"

#include "Platform/Core/kvldNotifier.h"

#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// Each stage starts from the list the previous one left, so the order of the steps matters. The
// notifier is a local object, which is why the old one is put back at the end.
TEST(SetHiberarchyForm, DoubleClicksChooseAndOKGivesTheOrder)
{
    kvld::TRecordingNotifier notifier;
    kvld::INotifier* old = kvld::SetNotifier(&notifier);
    TfrmSetHiberarchy form;
    EXPECT_EQ(form.windowTitle().toStdString(), "层次设置");
    EXPECT_EQ(form.ListBox1->count(), 4);
    form.SetLevels({"楼层", "构件小类"});
    // Item 1 of the four offered levels lands at index 1, between the two levels set before, not
    // at the end.
    emit form.ListBox1->itemDoubleClicked(form.ListBox1->item(1));
    ASSERT_EQ(form.ListBox2->count(), 3);
    EXPECT_EQ(form.ListBox2->item(1)->text().toStdString(), "专业");
    form.ListBox2->setCurrentRow(0);
    emit form.ListBox2->itemDoubleClicked(form.ListBox2->item(0));
    EXPECT_EQ(form.Levels(), (std::vector<std::string>{"专业", "构件小类"}));

    // With the choice cleared, OK gives one message and leaves the dialog's result unaccepted; the
    // default choice then brings back four levels.
    form.btnClear->click();
    form.btnOK->click();
    EXPECT_NE(form.result(), QDialog::Accepted);
    ASSERT_EQ(notifier.FMessages.size(), 1u);
    EXPECT_EQ(notifier.FMessages[0].FText, "所选层次不能为空");
    form.btnDefault->click();
    form.btnOK->click();
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_EQ(form.Levels().size(), 4u);
    kvld::SetNotifier(old);
}

} // namespace
