// The sheet panel of the real main window carries entries without effect:
// "楼层关系", "按名称排序", "应用当前图纸的比例尺到所有图纸", "显示图示", the
// three overlay entries and the layer entry. The overlay, sort, scale and
// legend entries stay hidden in the context menu of any row; running any of
// them leaves the sheets, the current sheet and the project's clean state.
#include "Forms/MainWindow/fmMain.h"

#include "MainWindowScene.h"

#include "Forms/Sheets/fmPages.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QToolBar>

#include <gtest/gtest.h>

namespace {

using TSheetPanelEntriesWindow = kvld::test::TMainWindowScene;

TEST_F(TSheetPanelEntriesWindow, TheEntriesWithoutEffectAreThereHiddenAndChangeNothing)
{
    TfrmPages& pages = *FForm.GetPagesForm();
    FForm.show();
    FForm.OpenProjectFolder(SavedProject("图纸工程", {"一层平面", "二层平面"}), "图纸工程");
    TCaProject* project = FForm.GetProject();
    TCaBluePrint* current = FForm.GetCurrentBluePrint();
    ASSERT_TRUE(project && current);
    pages.ShowRows();
    std::vector<std::string> names;
    for (QAction* entry : {pages.actOverlayNew, pages.actOverlayAlign, pages.actOverlayDelete, pages.actLayers})
        names.push_back(entry->objectName().toStdString());
    EXPECT_EQ(names, (std::vector<std::string>{"actOverlayNew", "actOverlayAlign", "actOverlayDelete", "actLayers"}));
    EXPECT_FALSE(pages.PageListPopup->actions().contains(pages.actLayers));
    EXPECT_FALSE(pages.RzToolbar1->actions().contains(pages.actLayers));

    const std::vector<QAction*> hidden{pages.actOverlayNew,  pages.actOverlayAlign,        pages.actOverlayDelete,
                                       pages.actSortByName,  pages.actApplyScaleToAllPage, pages.actShowLegend};
    for (int row : {0, -1}) {
        pages.PageListPopupPopup(row);
        for (QAction* entry : hidden) {
            EXPECT_TRUE(pages.PageListPopup->actions().contains(entry)) << entry->text().toStdString();
            EXPECT_FALSE(entry->isVisible()) << "row " << row << " " << entry->text().toStdString();
        }
    }

    project->SetDirty(false);
    for (QAction* entry : {pages.actFloor, pages.actSortByName, pages.actApplyScaleToAllPage, pages.actShowLegend,
                           pages.actOverlayNew, pages.actOverlayAlign, pages.actOverlayDelete, pages.actLayers}) {
        entry->trigger();
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        EXPECT_EQ(project->GetBluePrintList()->GetCount(), 2);
        EXPECT_EQ(FForm.GetCurrentBluePrint(), current);
        EXPECT_FALSE(project->Modified()) << entry->text().toStdString();
    }
    FForm.actProjectCloseExecute();
}

} // namespace
