#include "Forms/Sheets/fmModPageFloor.h"

#include "Forms/Sheets/SheetPanelScene.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class ModPageFloorForm : public kvld::test::SheetPanelScene {};

TEST_F(ModPageFloorForm, TypedLettersAreCapitalsAndOkChangesTheFloor)
{
    FProject.RebuildInterFloors();
    TfrmModPageFloor form;
    EXPECT_EQ(form.windowTitle().toStdString(), "修改图纸楼层");
    EXPECT_EQ(form.lblPageName->text().toStdString(), "图纸名称");
    form.SetSheet(FOther);
    EXPECT_EQ(form.lblPageName->text().toStdString(), "X");
    QTest::keyClicks(form.edtFloor, "b1");
    EXPECT_EQ(form.edtFloor->text().toStdString(), "B1");
    form.edtFloor->setText("2");
    form.btnOK->click();
    EXPECT_EQ(FOther->GetFloorName(), "2");
    EXPECT_EQ(form.result(), QDialog::Accepted);
    form.Clear();
    EXPECT_EQ(form.edtFloor->text().toStdString(), "");
}

} // namespace
