#include "Forms/MainWindow/fmRedoUndoListForm.h"

#include "BusiModel/Foundation/unCaBaseItemList.h"
#include "BusiModel/Project/unCaProject.h"
#include "support/UndoStoreFixture.h"

#include <QLabel>
#include <QListWidget>
#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using RedoUndoListForm = kvld::test::PagesTest;

TEST_F(RedoUndoListForm, ShowsTheStepsAndTheCountAndTheCountPanelCancels)
{
    TCaBaseItemList* item = nullptr;
    {
        TCaNonUndoableScope paged;
        item = kvld::NewObject<TCaBaseItemList>();
        item->SetName("A");
    }
    for (const char* name : {"B", "C"}) {
        Store().BeginTransaction(std::string("改为") + name, 1);
        item->SetName(name);
        Store().CommitTransaction(1);
    }
    auto project = kvld::MakeObject<TCaProject>();
    TfrmRedoUndoListForm form;
    EXPECT_EQ(form.objectName().toStdString(), "frmRedoUndoListForm");

    form.ShowList(project.get(), "重做");
    EXPECT_FALSE(form.isVisible()) << "nothing to redo";

    form.ShowList(project.get(), "撤消");
    EXPECT_TRUE(form.isVisible());
    ASSERT_EQ(form.RedoUndoListBox->count(), 2);
    EXPECT_EQ(form.RedoUndoListBox->item(0)->text().toStdString(), " 撤消 “改为C”");
    EXPECT_EQ(form.CountPanel->text().toStdString(), "撤消0条操作步骤");
    const QRect first = form.RedoUndoListBox->visualItemRect(form.RedoUndoListBox->item(0));
    form.RedoUndoListBoxMouseMove(first.center().y());
    EXPECT_EQ(form.CountPanel->text().toStdString(), "撤消1条操作步骤");

    form.CountPanelMouseEnter();
    EXPECT_EQ(form.CountPanel->text().toStdString(), "取消");
    form.CountPanelClick();
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(item->GetName(), "C") << "the count panel undoes nothing";

    form.ShowList(project.get(), "撤消");
    form.RedoUndoListBoxMouseMove(first.center().y());
    form.RedoUndoListBoxClick();
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(item->GetName(), "B");
}

} // namespace
