#include "Platform/Ui/kvldRibbonBar.h"

#include <QAction>
#include <QIcon>
#include <QMenu>
#include <QPixmap>
#include <QToolBar>
#include <gtest/gtest.h>

#include <utility>

using kvld::TRibbonBar;
using kvld::TRibbonGroup;

namespace {

struct TTwoTabs {
    TRibbonBar FBar;
    QAction FFirst{"第一"};
    QAction FSecond{"第二"};
    TTwoTabs()
    {
        FBar.AddTab("Home", "开始");
        FBar.AddTab("Edit", "编辑");
        TRibbonGroup* group = FBar.AddGroup("Edit", "dxbrPage", "图纸");
        group->AddAction(&FFirst);
        group->AddAction(&FSecond);
        FBar.AddGroup("Edit", "dxbrEmpty", "空");
    }
};

} // namespace

TEST(RibbonBar, TabsAreFoundByNameWhateverTheirCaption)
{
    TTwoTabs ribbon;
    TRibbonBar& bar = ribbon.FBar;
    EXPECT_EQ(bar.TabIndex("Edit"), 1);
    EXPECT_EQ(bar.TabIndex("NoSuchTab"), -1);
    EXPECT_TRUE(bar.SetTabCaption("Edit", "编辑 | 图纸"));
    EXPECT_EQ(bar.TabCaption("Edit"), "编辑 | 图纸");
    EXPECT_EQ(bar.TabIndex("Edit"), 1);
    EXPECT_FALSE(bar.SetTabCaption("NoSuchTab", "x"));
    EXPECT_EQ(bar.TabCaption("NoSuchTab"), "");
    EXPECT_EQ(bar.AddGroup("NoSuchTab", "g", "g"), nullptr);

    EXPECT_TRUE(bar.SetTabShown("Edit", false));
    EXPECT_FALSE(bar.TabShown("Edit"));
    EXPECT_FALSE(bar.TabShown("NoSuchTab"));
    // Activating shows a hidden tab.
    EXPECT_TRUE(bar.ActivateTab("Edit"));
    EXPECT_TRUE(bar.TabShown("Edit"));
    EXPECT_EQ(bar.CurrentTabName(), "Edit");
    EXPECT_FALSE(bar.ActivateTab("NoSuchTab"));
}

TEST(RibbonBar, AGroupKnowsWhetherItLinksAVisibleAction)
{
    TTwoTabs ribbon;
    TRibbonBar& bar = ribbon.FBar;
    TRibbonGroup* page = bar.FindGroup("dxbrPage");
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->Caption(), "图纸");
    EXPECT_EQ(bar.FindGroup("NoSuchGroup"), nullptr);
    EXPECT_FALSE(bar.FindGroup("dxbrEmpty")->HasVisibleAction());

    EXPECT_TRUE(page->HasVisibleAction());
    ribbon.FFirst.setVisible(false);
    EXPECT_TRUE(page->HasVisibleAction()) << "one visible action is enough";
    ribbon.FSecond.setVisible(false);
    EXPECT_FALSE(page->HasVisibleAction());
}

TEST(RibbonBar, QuickAccessBarAndApplicationMenuHoldTheirActions)
{
    TTwoTabs ribbon;
    ribbon.FBar.QuickAccessBar()->addAction(&ribbon.FFirst);
    ribbon.FBar.ApplicationMenu()->addAction(&ribbon.FSecond);
    EXPECT_EQ(ribbon.FBar.QuickAccessBar()->actions(), QList<QAction*>{&ribbon.FFirst});
    EXPECT_EQ(ribbon.FBar.ApplicationMenu()->actions(), QList<QAction*>{&ribbon.FSecond});
    EXPECT_EQ(ribbon.FBar.QuickAccessBar()->objectName().toStdString(), "dxbrQuickBar");
}

// The buttons show their icons beside their captions while the tab's buttons
// fit the ribbon's width with them, their captions alone once they would not:
// an icon never pushes a button behind the tool bar's overflow.
TEST(RibbonBar, ButtonsShowTheirIconsOnlyWhileTheTabsButtonsFitWithThem)
{
    TTwoTabs ribbon;
    TRibbonBar& bar = ribbon.FBar;
    QPixmap square(16, 16);
    square.fill(Qt::darkGray);
    for (QAction* action : {&ribbon.FFirst, &ribbon.FSecond})
        action->setIcon(QIcon(square));
    QToolBar& buttons = *bar.FindGroup("dxbrPage")->ToolBar();
    bar.ActivateTab("Edit");
    bar.show();
    for (const auto& [width, style] : {std::pair{800, Qt::ToolButtonTextBesideIcon}, {60, Qt::ToolButtonTextOnly},
                                       {800, Qt::ToolButtonTextBesideIcon}}) {
        bar.resize(width, bar.height());
        bar.FitButtonsToWidth();
        EXPECT_EQ(buttons.toolButtonStyle(), style) << width;
    }
}
