/*
 * Checks that a window's dock arrangement survives a trip through text or a file. Each pane is
 * registered under a key, and loading applies the records whose keys the manager knows, so the
 * tests save or write a text, change the window, load, and read the panes back. Text in another
 * format is refused.
 */
#include "Platform/Ui/kvldDockingManager.h"

#include <QCoreApplication>
#include <QDockWidget>
#include <QMainWindow>
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

class DockingManagerTest : public testing::Test {
protected:
    void SetUp() override
    {
        FWindow.setCentralWidget(new QWidget(&FWindow));
        for (const char* name : {"PagesDock", "NavigatorDock", "PrjQuantityDock"}) {
            auto* pane = new QDockWidget(&FWindow);
            pane->setObjectName(name);
            FWindow.addDockWidget(Qt::LeftDockWidgetArea, pane);
        }
        FManager.AddPane(Pane("PagesDock"), "{P}");
        FManager.AddPane(Pane("NavigatorDock"), "{N}");
        FManager.AddPane(Pane("PrjQuantityDock"), "{Q}");
        FWindow.show();
    }
    // Finds a pane by the object name given in SetUp; the keys in braces serve only the manager
    // and its text.
    QDockWidget* Pane(const char* Name) { return FWindow.findChild<QDockWidget*>(Name); }

    QMainWindow FWindow;
    // Declared after FWindow, whose address it takes, so that it is destroyed first.
    kvld::TDockingManager FManager{&FWindow, "{SITE}"};
};

TEST_F(DockingManagerTest, LoadingASavedArrangementBringsBackVisibilityAndSide)
{
    Pane("PrjQuantityDock")->hide();
    FWindow.addDockWidget(Qt::RightDockWidgetArea, Pane("NavigatorDock"));
    const std::string saved = FManager.SaveToText();
    // The field after the key is 1 for a shown pane, and the 2 is Qt::RightDockWidgetArea (left is
    // 1).
    EXPECT_NE(saved.find("Pane\t{N}\t1\t0\t2\t"), std::string::npos);
    EXPECT_NE(saved.find("Site\t{SITE}"), std::string::npos);

    // Both changes are undone first, so that only the load can bring them back.
    Pane("PrjQuantityDock")->show();
    FWindow.addDockWidget(Qt::LeftDockWidgetArea, Pane("NavigatorDock"));
    ASSERT_TRUE(FManager.LoadFromText(saved));
    EXPECT_TRUE(Pane("PrjQuantityDock")->isHidden());
    EXPECT_EQ(FWindow.dockWidgetArea(Pane("NavigatorDock")), Qt::RightDockWidgetArea);
}

TEST_F(DockingManagerTest, ForeignTextIsRefusedAndUnknownKeysPassedOver)
{
    EXPECT_FALSE(FManager.LoadFromText("<xml/>"));
    // {X} belongs to no pane and is skipped without failing the load, {P} is hidden by its 0, and
    // {N}, which has no record, stays as it was.
    EXPECT_TRUE(FManager.LoadFromText("KVLDDocking\t1\nPane\t{X}\t0\t0\t1\t0,0,10,10\nPane\t{P}\t0\t0\t1\t0,0,10,10\n"));
    EXPECT_TRUE(Pane("PagesDock")->isHidden());
    EXPECT_FALSE(Pane("NavigatorDock")->isHidden());
}

// A file without the window's own state, as the shipped layouts are: a
// shown docked pane takes its recorded width, a hidden one's is passed over.
TEST_F(DockingManagerTest, WithoutAStateRecordAShownDockedPaneTakesItsWidth)
{
    FWindow.resize(1000, 600);
    Pane("PagesDock")->hide();
    Pane("PrjQuantityDock")->hide();
    // Lets the layout settle, as it decides the pane's width; the second call does the same after
    // the load.
    QCoreApplication::processEvents();
    ASSERT_TRUE(FManager.LoadFromText("KVLDDocking\t1\nPane\t{N}\t1\t0\t1\t0,0,240,600\n"
                                      "Pane\t{Q}\t0\t0\t1\t0,0,700,600\n"));
    QCoreApplication::processEvents();
    EXPECT_NEAR(Pane("NavigatorDock")->width(), 240, 5);
    EXPECT_TRUE(Pane("PrjQuantityDock")->isHidden());
}

TEST_F(DockingManagerTest, FilesRoundTripAndAMissingFileIsNotLoaded)
{
    // The process id keeps test runs at the same time out of each other's folder.
    const auto folder = std::filesystem::temp_directory_path() / ("kvld-dock-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const auto file = folder / "布局.cfg";
    EXPECT_FALSE(FManager.LoadFromFile(file));
    Pane("PagesDock")->hide();
    ASSERT_TRUE(FManager.SaveToFile(file));
    Pane("PagesDock")->show();
    ASSERT_TRUE(FManager.LoadFromFile(file));
    EXPECT_TRUE(Pane("PagesDock")->isHidden());
    std::filesystem::remove_all(folder);
}

TEST_F(DockingManagerTest, DockBelowPutsThePaneUnderItsTarget)
{
    FManager.DockBelow(Pane("PrjQuantityDock"), Pane("NavigatorDock"));
    EXPECT_EQ(FWindow.dockWidgetArea(Pane("PrjQuantityDock")), Qt::LeftDockWidgetArea);
    EXPECT_FALSE(Pane("PrjQuantityDock")->isHidden());
    // Without a target the pane goes to the bottom area of the window.
    FManager.DockBelow(Pane("PagesDock"), nullptr);
    EXPECT_EQ(FWindow.dockWidgetArea(Pane("PagesDock")), Qt::BottomDockWidgetArea);
}

} // namespace
