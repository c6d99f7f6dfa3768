/*
 * Checks how the open dialog goes from a work folder to a chosen project. The history file names
 * the work folder, the folder's subfolders become the project list, and the search text narrows
 * that list. Opening needs a selected entry; otherwise a message is shown.
 */
#include "Forms/Project/fmOpenProject.h"

#include "BusiModel/Project/unCaProject.h"
#include "Forms/Project/unCaWorkDirReader.h"
#include "Platform/Core/kvldNotifier.h"
#include "support/TempFolder.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

using kvld::test::TTempFolder;

TEST(OpenProjectForm, TheListFollowsTheSearchAndOpensTheSelectedProject)
{
    TTempFolder dir;
    const std::string work = (dir.Path() / "工作" / "").string();
    // A subfolder with a main file is listed as a project. The content "x" is enough, so listing
    // does not depend on a readable project file.
    dir.Write(std::string("工作/办公楼/") + kMainFileName, "x");
    dir.Write(std::string("工作/宿舍楼/") + kMainFileName, "x");
    // The history is written before the reader is created, so that the work folder is there to be
    // read.
    dir.Write("program/系统数据/History.xml",
              "<Root><WORKDIR DEFAULT=\"F\"><PATH>" + work + "</PATH></WORKDIR><HISPRJLIST/></Root>");
    TCaWorkDirReader reader{dir.Path() / "program", dir.Path() / "user"};
    kvld::TRecordingNotifier notifier;
    kvld::INotifier* previous = kvld::SetNotifier(&notifier);
    TfrmOpenProject form(nullptr, &reader);
    EXPECT_EQ(form.windowTitle().toStdString(), "打开工程");
    EXPECT_EQ(form.cbWorkDirList->currentText().toStdString(), work);
    ASSERT_EQ(form.JobList->topLevelItemCount(), 2);
    form.Search->setText("宿舍");
    ASSERT_EQ(form.JobList->topLevelItemCount(), 1);
    EXPECT_EQ(form.JobList->topLevelItem(0)->text(0).toStdString(), "宿舍楼");
    // The search leaves a single entry but does not select it, so Open is still refused until the
    // item is made current.
    form.btnOpen->click();
    EXPECT_EQ(notifier.FMessages.back().FText, "请先选择一个工程！");
    form.JobList->setCurrentItem(form.JobList->topLevelItem(0));
    form.btnOpen->click();
    // The global notifier is put back before the recorder goes out of scope at the end of the
    // test.
    kvld::SetNotifier(previous);
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_EQ(form.ProjectName(), "宿舍楼");
    EXPECT_TRUE(form.btnOpen->isEnabled());
}
