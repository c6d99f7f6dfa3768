/*
 * Tests a tab widget whose pages each carry a kind number and which shows the tabs of one kind at
 * a time. The fixture tracks the pages with QPointer, so that a test can tell whether the control
 * deleted them.
 */
#include "Platform/Ui/kvldKindTabWidget.h"

#include <QPointer>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Three pages of kind 1, two of kind 2, as the settings container holds them.
struct TKindTabs : ::testing::Test {
    kvld::TKindTabWidget FTabs;
    std::vector<QPointer<QWidget>> FPages;

    TKindTabs()
    {
        const std::pair<const char*, int> tabs[] = {{"a", 1}, {"b", 1}, {"c", 1}, {"d", 2}, {"e", 2}};
        for (const auto& [caption, kind] : tabs) {
            FPages.emplace_back(new QWidget);
            FTabs.AddPage(FPages.back(), caption, kind);
        }
    }
    // Runs before FTabs is destroyed. Deleting a page also takes it off its parent, so none is
    // deleted twice, and a page already gone reads as null here.
    ~TKindTabs() override
    {
        for (const QPointer<QWidget>& page : FPages)
            delete page.data();
    }
    std::vector<std::string> VisibleTabs() const
    {
        std::vector<std::string> shown;
        for (int i = 0; i < FTabs.count(); ++i)
            if (FTabs.isTabVisible(i))
                shown.push_back(FTabs.tabText(i).toStdString());
        return shown;
    }
    std::string Active() const { return FTabs.tabText(FTabs.currentIndex()).toStdString(); }
};

using Texts = std::vector<std::string>;

} // namespace

TEST_F(TKindTabs, APageIsHeldBySheetOfItsKindAndANilPageIsSkipped)
{
    EXPECT_EQ(FTabs.AddPage(nullptr, "x", 1), -1);
    ASSERT_EQ(FTabs.count(), 5);
    EXPECT_EQ(FTabs.TabKind(3), 2);
    EXPECT_TRUE(FTabs.widget(3)->isAncestorOf(FPages[3]));
}

TEST_F(TKindTabs, ShowKindShowsOnlyThatKindWithItsFirstTabActive)
{
    // Makes b current, so that the return to kind 1 has to choose a rather than the tab last used.
    FTabs.setCurrentIndex(1);
    FTabs.ShowKind(2);
    EXPECT_EQ(VisibleTabs(), (Texts{"d", "e"}));
    EXPECT_EQ(Active(), "d");
    FTabs.ShowKind(1);
    EXPECT_EQ(VisibleTabs(), (Texts{"a", "b", "c"}));
    EXPECT_EQ(Active(), "a");
}

TEST_F(TKindTabs, AKindNoTabHasHidesEveryTabAndKeepsTheActivePage)
{
    FTabs.ShowKind(2);
    FTabs.setCurrentIndex(4);
    FTabs.ShowKind(7);
    EXPECT_TRUE(VisibleTabs().empty());
    // The hidden tab e is still the current one, as no other tab takes its place.
    EXPECT_EQ(Active(), "e");
}

TEST_F(TKindTabs, DetachedPagesOutliveTheControl)
{
    FTabs.DetachPages();
    EXPECT_EQ(FTabs.count(), 0);
    for (const QPointer<QWidget>& page : FPages) {
        ASSERT_FALSE(page.isNull());
        EXPECT_EQ(page->parentWidget(), nullptr);
    }
}
