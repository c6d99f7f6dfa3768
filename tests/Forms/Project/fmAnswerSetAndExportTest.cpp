// The exam-answer dialog's widgets follow its logic: the component tab first,
// ticks and scores through the trees and the score box, "确定" saving the
// scoring file.
#include "Forms/Project/fmAnswerSetAndExport.h"

#include "Forms/Project/ExamProjectFake.h"
#include "Platform/Core/kvldNotifier.h"
#include "support/TempFolder.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

// The scores can be followed through the fake project's three components. Each starts at 1 point,
// so the component tab shows 3: two on the first floor and one on the second.
TEST(AnswerSetAndExportForm, TreesTicksAndScores)
{
    kvld::test::TTempFolder folder;
    kvld::test::TExamProjectFake project;
    TfrmAnswerSetAndExport form;
    EXPECT_EQ(form.windowTitle().toStdString(), "标准答案设置与导出");
    form.FormShow(project, folder.Path());
    form.show();
    EXPECT_EQ(form.RzTabControl1->currentIndex(), 3);
    EXPECT_TRUE(form.RzCTCompSum->isVisible());
    EXPECT_FALSE(form.RzCTFloorSetting->isVisible());
    EXPECT_EQ(form.Label4->text().toStdString(), "45分");
    EXPECT_EQ(form.lbCurTabPoint->text().toStdString(), "3分");
    EXPECT_EQ(form.lbledtDegree->text().toStdString(), "3%;5%;10%;15%");
    ASSERT_EQ(form.RzCTCompSum->topLevelItemCount(), 1);
    QTreeWidgetItem* floor1 = form.RzCTCompSum->topLevelItem(0)->child(0);
    EXPECT_EQ(floor1->text(0).toStdString(), "1层  分值2分");

    // A click on a box: the item leaves its groups.
    floor1->child(0)->setCheckState(0, Qt::Unchecked);
    // Removing one ticked component takes its 1 point from the floor (2 to 1) and from the total
    // (45 to 44). The floor's box becomes partial because its other child stays ticked.
    EXPECT_EQ(floor1->text(0).toStdString(), "1层  分值1分");
    EXPECT_EQ(floor1->checkState(0), Qt::PartiallyChecked);
    EXPECT_EQ(form.Label4->text().toStdString(), "44分");

    form.RzCTCompSum->setCurrentItem(floor1->child(1));
    form.RzNumericEdit1->setText("3");
    // Setting the text does not emit returnPressed, so the signal is sent by hand; it is what
    // commits the score to the current item.
    emit form.RzNumericEdit1->returnPressed();
    EXPECT_EQ(floor1->child(1)->text(0).toStdString(), "有梁板  分值3分");
    // The tab now adds up to 4: 3 for the rescored slab and 1 for the column on the second floor,
    // with the unticked column left out.
    EXPECT_EQ(form.lbCurTabPoint->text().toStdString(), "4分");

    form.RzTabControl1->setCurrentIndex(0);
    EXPECT_TRUE(form.RzCTFloorSetting->isVisible());
    EXPECT_EQ(form.lbCurTabPoint->text().toStdString(), "6分");

    form.btnOK->click();
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "评分内容.xml"));

    // The form was closed by OK and is not shown again, so isHidden is used to ask which tree was
    // chosen. The slab's 3 points must survive the refill.
    form.FormShow(project, folder.Path());
    EXPECT_FALSE(form.RzCTFloorSetting->isHidden()) << "the last active tab";
    EXPECT_TRUE(form.RzCTCompSum->isHidden());
    EXPECT_EQ(form.RzCTCompSum->topLevelItem(0)->child(0)->child(1)->text(0).toStdString(), "有梁板  分值3分");
}

} // namespace
