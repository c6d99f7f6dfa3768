// The popup menu of the rebar editor's canvas in the section edit window,
// driven offscreen: a right click without a tool opens it with its entries in
// order, the grid and label entries greyed out; its entries clear the
// selection, delete, and start the tools of the same captions; panning with
// the right button and a right click that ends a tool open no menu.
#include "SectionSteelBarsScene.h"

#include <QMenu>

namespace {

using kvld::test::Strings;

struct TSectionSteelMenuInMainWindow : kvld::test::TSectionSteelBarsInMainWindow {
    QMenu& Menu() { return *Editor().pmMenu; }
    // A right click on an empty spot of the canvas.
    void RightClickEmpty() { Click(QPoint(20, 20), Qt::RightButton); }
    void Choose(QAction* Action)
    {
        ASSERT_TRUE(Menu().isVisible());
        QTest::mouseClick(&Menu(), Qt::LeftButton, {}, Menu().actionGeometry(Action).center());
        QApplication::processEvents();
    }
    int ValidLongBars()
    {
        int count = 0;
        TCaLongSteelList& bars = Manager().GetLongBars();
        for (int i = 0; i < bars.GetCount(); ++i)
            count += bars.GetSteelShape(i)->GetValid();
        return count;
    }
};

} // namespace

TEST_F(TSectionSteelMenuInMainWindow, ARightClickWithoutAToolOpensTheMenuInOrder)
{
    Open();
    Click(BarPixel(0));
    ASSERT_TRUE(Manager().HasSelectedValidShape());
    EXPECT_FALSE(Menu().isVisible());
    RightClickEmpty();
    ASSERT_TRUE(Menu().isVisible());
    Strings captions;
    Strings greyed;
    for (QAction* action : Menu().actions()) {
        captions.push_back(action->isSeparator() ? "-" : action->text().toStdString());
        if (!action->isEnabled())
            greyed.push_back(action->text().toStdString());
    }
    EXPECT_EQ(captions, (Strings{"定义网格", "显示网格", "显示标注", "取消选择", "对齐钢筋", "-", "修改纵筋", "修改箍筋",
                                 "编辑弯钩", "端头伸缩", "删除"}));
    EXPECT_EQ(greyed, (Strings{"定义网格", "显示网格", "显示标注", "端头伸缩"}));
    EXPECT_TRUE(Editor().actShowGird->isChecked());

    Choose(Editor().actCancelSelected);
    EXPECT_FALSE(Menu().isVisible());
    EXPECT_FALSE(Manager().HasSelectedValidShape());
    EXPECT_EQ(Editor().CurrentCommand(), nullptr);

    const int before = ValidLongBars();
    Click(BarPixel(0));
    RightClickEmpty();
    Choose(Editor().actDeleteSteel);
    EXPECT_EQ(ValidLongBars(), before - 1);
}

TEST_F(TSectionSteelMenuInMainWindow, EntriesStartTheToolsOfTheirCaptions)
{
    Open();
    struct TCase {
        QAction* Entry;
        QAction* Tool;
        const char* Command;
    };
    const TCase cases[] = {
        {Editor().actAlignSteel, Editor().actAlignSteel, "TCaAlignSteelCommand"},
        {Editor().actModifyLongSteelBySSRight, Editor().actModifyLongSteel, "TCaDisposeModifyLongSteelCommand"},
        {Editor().actModifyHoopSteelBySSRight, Editor().actModifyHoopSteel, "TCaModifyHoopSteelCommand"},
        {Editor().actEditBendedHookBySSRight, Editor().actEditBendedHook, "TCaEditHoopSteelBendCommand"},
    };
    for (const TCase& c : cases) {
        RightClickEmpty();
        Choose(c.Entry);
        EXPECT_TRUE(c.Tool->isChecked()) << c.Command;
        ASSERT_NE(Editor().CurrentCommand(), nullptr) << c.Command;
        EXPECT_STREQ(Editor().CurrentCommand()->ClassName(), c.Command);
        Editor().actStop->trigger();
        ASSERT_EQ(Editor().CurrentCommand(), nullptr);
        EXPECT_FALSE(c.Tool->isChecked()) << c.Command;
    }
}

TEST_F(TSectionSteelMenuInMainWindow, PanningOrEndingAToolWithTheRightButtonOpensNoMenu)
{
    Open();
    const QPoint from(20, 20);
    const QPoint to(60, 50);
    QTest::mousePress(Editor().Image, Qt::RightButton, {}, from);
    QMouseEvent drag(QEvent::MouseMove, to, Editor().Image->mapToGlobal(to), Qt::NoButton, Qt::RightButton,
                     Qt::NoModifier);
    QApplication::sendEvent(Editor().Image, &drag);
    QTest::mouseRelease(Editor().Image, Qt::RightButton, {}, to);
    EXPECT_FALSE(Menu().isVisible()) << "after panning";

    Press(Editor().actDisposeHoopSteel);
    ASSERT_NE(Editor().CurrentCommand(), nullptr);
    RightClickEmpty();
    EXPECT_EQ(Editor().CurrentCommand(), nullptr);
    EXPECT_FALSE(Menu().isVisible()) << "the click ended the tool";

    RightClickEmpty();
    EXPECT_TRUE(Menu().isVisible()) << "the next one opens it";
}
