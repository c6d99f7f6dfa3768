// "钢筋库" through the real main window: the figure management window shows
// the run's standard steel store, a copy made in it is written to the store's
// file, and "修改钢筋图" opens the figure editor on the picked figure.
#include "Forms/MainWindow/fmMain.h"

#include "MainWindowScene.h"

#include "support/SteelStoreScope.h"
#include "Forms/SteelFigures/fmSelSteelView.h"
#include "Forms/SteelFigures/fmSteelDiagram.h"
#include "Forms/SteelFigures/fmSteelEdit.h"

#include <QAction>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

struct TSteelLibWindow : kvld::test::TMainWindowScene {
    kvld::test::TSteelStoreScope FScope;
};

TEST_F(TSteelLibWindow, ItsWindowManagesTheStoreAndOpensTheEditor)
{
    TCaSysStoreSteel* figure = kvld::test::TSteelStoreScope::Figure("8002", "两端弯折", "135度弯钩");
    int runs = 0;
    FForm.RunSteelDiagram = [&](TFrmSteelDiagram& Diagram) {
        ++runs;
        EXPECT_EQ(Diagram.windowTitle().toStdString(), "钢筋图形");
        EXPECT_EQ(Diagram.GetStore(), &kvld::GetSteelStore());
        EXPECT_EQ(Diagram.frmSelSteelView->jvSteelList->topLevelItemCount(), 1);
        ASSERT_TRUE(Diagram.frmSelSteelView->SelectData(figure));
        Diagram.actCopy->trigger();
        EXPECT_NE(kvld::GetSteelStore().FindByCode("8002[1]"), nullptr);
        Diagram.frmSelSteelView->SelectData(figure);
        Diagram.RunSteelEdit = [&](TFrmSteelEdit& Editor) {
            EXPECT_EQ(Editor.GetFigure(), figure);
            return 0;
        };
        Diagram.actModifySteel->trigger();
        Diagram.actClose->trigger();
    };
    FForm.FindAction("actSteelLib")->trigger();
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(std::filesystem::exists(FScope.File()));
}

} // namespace
