// The label input window shows the command's state offscreen: title, the
// drop-down button, the compact and grid sizes, and typed text going back.
#include "Forms/Girders/fmGirderLabelInput.h"

#include "BusiModel/Commands/GirderLabels/kvldGirderLabelInput.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTableWidget>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

TEST(GirderLabelInputForm, TheWidgetsFollowTheWindowsState)
{
    kvld::TGirderLabelInput logic;
    TfrmGirderLabelInput form(logic);
    EXPECT_FALSE(form.isVisible());
    logic.ShowFor("2", "2", true, "2C25", "DownSteel");
    form.Refresh();
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(form.lblTitle->text().toStdString(), "2跨.下部钢筋");
    EXPECT_EQ(form.cbbExpr->currentText().toStdString(), "2C25");
    EXPECT_FALSE(form.btnDropDown->isHidden());
    EXPECT_EQ(form.pgc1->currentWidget(), form.tsCombo);
    EXPECT_EQ(form.height(), 20 + form.cbbExpr->height() + 11);
    EXPECT_EQ(form.btnHide->x(), form.width() - form.btnHide->width() - 1);

    form.btnDropDown->click();
    EXPECT_EQ(form.pgc1->currentWidget(), form.tsGrid);
    EXPECT_EQ(form.width(), 188);
    EXPECT_EQ(form.height(), 180);

    form.cbbExpr->setEditText("4C22");
    EXPECT_EQ(logic.GetComboText(), "4C22");
    form.btnHide->click();
    EXPECT_FALSE(form.isVisible());
}

} // namespace
