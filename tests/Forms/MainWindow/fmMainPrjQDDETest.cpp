// The project's bill and quota items through the real main window: its
// action shows it in the board's pane over the open project, a change heard
// while it was hidden rebuilds it once it shows, and closing the project
// leaves nothing of it in the window.
#include "Forms/MainWindow/fmMain.h"

#include "MainWindowScene.h"

#include "BusiModel/Project/unCaProject.h"
#include "Forms/Summaries/fmPrjQDDE.h"

#include <QAction>
#include <QDockWidget>

#include <gtest/gtest.h>

namespace {

using TPrjQDDEWindow = kvld::test::TMainWindowScene;

TEST_F(TPrjQDDEWindow, TheActionShowsTheOpenProjectsItemsAndClosingLetsGoOfIt)
{
    TfrmPrjQDDE* window = FForm.GetPrjQDDEForm();
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->isVisible());
    const std::string folder = SavedProject("清单工程", {"一层"});
    FForm.show();
    FForm.OpenProjectFolder(folder, "清单工程");
    TCaProject* project = FForm.GetProject();
    ASSERT_NE(project, nullptr);
    EXPECT_EQ(window->Logic().GetProject(), project);

    QAction* action = FForm.FindAction("actFrmPrjQDDE");
    ASSERT_NE(action, nullptr);
    action->trigger();
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->parentWidget()->parentWidget(), FForm.GetPane("ImageDock"));

    // Hidden, a change only marks it; shown again, it rebuilds once.
    FForm.ShowBoardInWorkArea();
    ASSERT_FALSE(window->isVisible());
    project->NotifyObservers(nullptr);
    EXPECT_TRUE(window->Observer().IsStale());
    action->trigger();
    EXPECT_FALSE(window->Observer().IsStale());
    // Shown, a change rebuilds at once.
    project->NotifyObservers(nullptr);
    EXPECT_FALSE(window->Observer().IsStale());

    FForm.actProjectCloseExecute();
    EXPECT_EQ(window->Logic().GetProject(), nullptr);
}

} // namespace
