#include "Forms/Sheets/fmPages.h"

#include "Forms/Sheets/SheetPanelScene.h"
#include "Forms/DrawingBoard/unCaCustomHint.h"

#include <QAction>
#include <QComboBox>
#include <QListWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class PagesForm : public kvld::test::SheetPanelScene {};

TEST_F(PagesForm, TheFloorBoxFiltersTheListAndAClickSwitchesTheSheet)
{
    TfrmPages form;
    form.SetHost(&FHost);
    form.resize(240, 300);
    form.show();
    EXPECT_EQ(form.windowTitle().toStdString(), "图纸");
    EXPECT_EQ(form.actPageAdd->toolTip().toStdString(), "导入图纸文件");
    ASSERT_EQ(form.lbList->count(), 3);
    EXPECT_EQ(form.lbList->item(1)->text().toStdString(), "2");
    EXPECT_EQ(form.ComboBox1->itemText(3).toStdString(), "1层(首层)");

    const QRect second = form.lbList->visualItemRect(form.lbList->item(1));
    QTest::mouseClick(form.lbList->viewport(), Qt::LeftButton, {}, QPoint(100, second.center().y()));
    EXPECT_EQ(Current(), FSheet2);
    EXPECT_EQ(form.lbList->currentRow(), 1);
    EXPECT_TRUE(form.actCopyPaste->isEnabled());

    form.ComboBox1->activated(4);
    ASSERT_EQ(form.lbList->count(), 1);
    EXPECT_EQ(form.lbList->item(0)->text().toStdString(), "2");
    EXPECT_EQ(form.ComboBox1->currentIndex(), 4);

    int exports = 0;
    form.ExportDialog = [&] { ++exports; };
    form.actPageExport->trigger();
    EXPECT_EQ(exports, 1);

    form.PageListPopupPopup(0);
    EXPECT_TRUE(form.actCopyPaste->isVisible());
    EXPECT_FALSE(form.actDeleteSection->isVisible());
    form.lbList->viewport()->repaint();

    // A name that does not fit its row is hinted in full.
    FSheet2->SetName(std::string(80, 'N'));
    form.Logic().RebuildList(true);
    form.ShowRows();
    form.lbListMouseMove(QPoint(10, form.lbList->visualItemRect(form.lbList->item(0)).center().y()));
    EXPECT_EQ(form.Logic().GetHintRow(), 0);
    EXPECT_EQ(form.FHint->WindowCount(), 1);
    form.lbListMouseMove(QPoint(10, 250));
    EXPECT_EQ(form.Logic().GetHintRow(), -1);

    form.hide();
    form.Logic().RefreshView();
    EXPECT_TRUE(form.Logic().GetRefreshPending());
}

} // namespace

#include "Forms/Sheets/fmPrjPages.h"

namespace {

class PrjPagesForm : public kvld::test::SheetPanelScene {};

TEST_F(PrjPagesForm, ListsSheetRowsOnly)
{
    AddWallsAndSlab();
    FSheet->Expanded = true;
    TfrmPrjPages form;
    form.SetHost(&FHost);
    form.show();
    EXPECT_EQ(form.windowTitle().toStdString(), "图纸");
    EXPECT_EQ(form.lbList->count(), 3);
    EXPECT_EQ(form.Logic().GetKind(), kvld::TSheetPanel::TKind::PrjPages);
}

} // namespace
