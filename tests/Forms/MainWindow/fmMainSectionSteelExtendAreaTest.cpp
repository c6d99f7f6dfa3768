// The rebar editor's extend-area tools over the 400 x 600 pillar made an end
// pillar, driven offscreen: an edge picked within 5 mm, one area per edge,
// the length asked in the input box, and a length changed or set to 0.
#include "SectionSteelBarsScene.h"

#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/ComponentSets/unCaTemplateComponent.h"
#include "BusiModel/ParamShapes/unCaCustomLabelLine.h"
#include "BusiModel/ParamShapes/unCaCustomParamPoint.h"
#include "BusiModel/Params/unCaParamExtendArea.h"
#include "Forms/Common/fmInputBox.h"

#include <QPushButton>
#include <QTimer>

namespace {

using kvld::test::Strings;

// Picks are handed straight to the active command, which may open a modal input box and not return
// until it closes. Answer therefore has to be called before the pick; it queues the replies and
// records in FBoxes what the box showed.
struct TSectionSteelExtendAreasInMainWindow : kvld::test::TSectionSteelBarsInMainWindow {
    // What the input boxes showed: caption, prompt and offered text.
    Strings FBoxes;

    void SetUp() override
    {
        // The base set-up has to come first, as the line below already uses FPillar.
        TSectionSteelBarsInMainWindow::SetUp();
        TCaNonUndoableScope building;
        // The subclass makes the pillar an end pillar, for which the extend-area tool is shown. It
        // is set before any test opens the editor.
        const_cast<TCaComponentSet*>(FPillar->GetTemplate()->GetOwnerComponentSet())->SetCompSubClass("端柱");
    }
    TCaParamExtendAreaList& Areas() { return *FShape->GetExtendAreaList(); }
    GPointF Corner(int Index)
    {
        const TCaCustomParamPoint* p = FShape->GetCustomPointList()->GetCustomPoint(Index);
        return {p->GetX(), p->GetY()};
    }
    // The next input box gets the texts one after another (OK after each);
    // still open after them it is cancelled.
    void Answer(Strings Texts)
    {
        // The zero timer fires only when events are processed, which here means inside the modal
        // box's own loop. Texts is copied, since Answer has returned by then.
        QTimer::singleShot(0, [this, Texts] {
            // Gives null when no modal window is active or it is of another kind; the entry "no
            // box" then makes the comparison of FBoxes fail visibly.
            auto* box = qobject_cast<TfrmInputBox*>(QApplication::activeModalWidget());
            if (!box) {
                FBoxes.push_back("no box");
                return;
            }
            // Recorded before anything is typed, so the last part is the text the box offered:
            // "caption|prompt with unit|offered text".
            FBoxes.push_back(box->windowTitle().toStdString() + "|" + box->lblPrompt->text().toStdString()
                             + box->lblUnit->text().toStdString() + "|"
                             + box->edtText->text().toStdString());
            for (const std::string& text : Texts) {
                box->edtText->setText(QString::fromStdString(text));
                box->btnOK->click();
                // A refused text leaves the box open, and the next one is tried. With {"2001",
                // "2000"} the first is refused and the second closes the box.
                if (!box->isVisible())
                    return;
            }
            // Reached when the texts have run out, or at once for an empty list. Without it the
            // modal loop would never end and the pick would not return.
            box->reject();
        });
    }
    TCaBaseCommand* Current() { return Editor().CurrentCommand(); }
    // A pick at the exact model point, as the canvas passes a click on.
    void PickOn(const GPointF& At)
    {
        // The model point is passed unrounded. Through a pixel, distances such as 5 and 4.9 mm
        // could not be told apart reliably.
        Current()->MouseDown(TCaMouseButton::Left, 0, 0, 0, {At.X, At.Y});
        Editor().Refresh();
    }
};

} // namespace

TEST_F(TSectionSteelExtendAreasInMainWindow, AnEdgeWithin5mmTakesOneAreaOfTheAskedLength)
{
    Open();
    FNotifier.FMessages.clear();
    ASSERT_TRUE(Editor().actDisposeExtendArea->isVisible()) << "an end pillar's tool";
    EXPECT_FALSE(Editor().actModifyExtendArea->isEnabled()) << "no area yet";
    // The centre below needs point 2, and with fewer than four points the last edge checked
    // further down could be the first one again.
    ASSERT_GE(FShape->GetCustomPointList()->GetCount(), 4);
    Press(Editor().actDisposeExtendArea);
    ASSERT_NE(Current(), nullptr);
    ASSERT_STREQ(Current()->ClassName(), "TCaDisposeExtendAreaCommand");
    EXPECT_EQ(Editor().StatusPanel1->text().toStdString(), "左键点击截面的一条边，进入扩展区布置。");

    const GPointF a = Corner(0);
    const GPointF b = Corner(1);
    const double length = std::hypot(b.X - a.X, b.Y - a.Y);
    // The unit normal of the first edge, pointing away from the section.
    const GPointF middle{(a.X + b.X) / 2, (a.Y + b.Y) / 2};
    const GPointF centre{(Corner(0).X + Corner(2).X) / 2, (Corner(0).Y + Corner(2).Y) / 2};
    // The edge vector turned by 90 degrees and divided by its length.
    GPointF normal{-(b.Y - a.Y) / length, (b.X - a.X) / length};
    // A negative product means the normal points inwards. For an edge from (0, 0) to (400, 0) with
    // the centre at (200, 300) it starts as (0, 1); the product is -300, so it becomes (0, -1).
    if (normal.X * (middle.X - centre.X) + normal.Y * (middle.Y - centre.Y) < 0)
        normal = {-normal.X, -normal.Y};
    const auto beside = [&](double Distance) {
        return GPointF{middle.X + normal.X * Distance, middle.Y + normal.Y * Distance};
    };

    // The limit itself is outside: 5 mm from the edge is refused, while 4.9 mm below is accepted.
    PickOn(beside(5));
    EXPECT_EQ(Messages(), Strings{"未选中截面边线，请重新选择！"});
    EXPECT_TRUE(FBoxes.empty());

    // An empty list cancels the box at once, to show that no area is created without a confirmed
    // length.
    Answer({});
    PickOn(beside(4.9));
    EXPECT_EQ(FBoxes, Strings{"扩展区长度|请输入长度值(mm)|200"});
    EXPECT_EQ(Areas().GetCount(), 0) << "cancelled";

    // The first value is just above the upper limit and is refused with a message while the box
    // stays open; the second is the limit itself and is accepted.
    Answer({"2001", "2000"});
    PickOn(beside(4.9));
    EXPECT_EQ(Messages(), Strings{"请输入(0，2000]之间的整数。"});
    ASSERT_EQ(Areas().GetCount(), 1);
    EXPECT_EQ(Areas().GetArea(0)->GetExtendLength(), 2000);
    // An area is tied to its edge by the indexes of the two outline points, here the first edge
    // from 0 to 1.
    EXPECT_EQ(Areas().GetArea(0)->GetStartIndex(), 0);
    EXPECT_EQ(Areas().GetArea(0)->GetEndIndex(), 1);
    EXPECT_TRUE(Areas().GetIsChanged()) << "a placed component's areas are flagged";
    EXPECT_EQ(Editor().StatusPanel1->text().toStdString(), "左键点击截面的一条边，进入扩展区布置。");

    FBoxes.clear();
    // A pick right on the occupied edge is refused before any length is asked for.
    PickOn(middle);
    EXPECT_EQ(Messages(), Strings{"该截面边线已布置过扩展区，请选择截面中没有布置过扩展区的一条边线！"});
    EXPECT_TRUE(FBoxes.empty());
    EXPECT_EQ(Areas().GetCount(), 1);

    // Next to the corner of the last and the first point: the last edge
    // before the closing one.
    const int last = FShape->GetCustomPointList()->GetCount() - 1;
    const GPointF p = Corner(last);
    const GPointF q = Corner(last - 1);
    Answer({"300"});
    // A thousandth of the way from the last point, at most 0.6 mm on a 600 mm side, is within 5 mm
    // of both edges meeting there. With four points, edge 2-3 has to win over the closing edge
    // 3-0.
    PickOn({p.X + (q.X - p.X) * 1e-3, p.Y + (q.Y - p.Y) * 1e-3});
    ASSERT_EQ(Areas().GetCount(), 2);
    EXPECT_EQ(Areas().GetArea(1)->GetStartIndex(), last - 1);
    EXPECT_EQ(Areas().GetArea(1)->GetEndIndex(), last);

    Click(QPoint(20, 20), Qt::RightButton);
    EXPECT_EQ(Current(), nullptr);
    EXPECT_TRUE(Editor().actModifyExtendArea->isEnabled());
}

TEST_F(TSectionSteelExtendAreasInMainWindow, ALengthLabelTakesANewLengthAndZeroRemovesTheArea)
{
    Open();
    FNotifier.FMessages.clear();
    {
        TCaNonUndoableScope building;
        // Added directly to the list, so this test does not depend on the placing tool.
        Areas().AddExtendArea(0, 1, 250);
    }
    // Drawn with its length label.
    Editor().Refresh();
    // repaint() draws at once, unlike update(). The label's place is read from the drawn area, so
    // the drawing has to come before the first pick on it.
    Editor().Image->repaint();
    Press(Editor().actModifyExtendArea);
    ASSERT_NE(Current(), nullptr);
    ASSERT_STREQ(Current()->ClassName(), "TCaModifyExtendAreaCommand");
    EXPECT_EQ(Editor().StatusPanel1->text().toStdString(), "左键点击扩展区的长度标注，进入扩展区长度修改。");
    // A point far from everything finds no label, and the tool stays active for another try.
    PickOn({1e6, 1e6});
    EXPECT_EQ(Messages(), Strings{"未选中扩展区长度标注，请重新选择！"});

    // Evaluated at each pick, because the label moves when the length changes.
    const auto label = [this] {
        GPointF at;
        const TCaCustomLabelLine* line = Areas().GetArea(0)->GetLabelLines()->GetLine(0);
        // EXPECT is used because ASSERT returns without a value and cannot stand in a lambda that
        // returns a point.
        EXPECT_TRUE(line && line->GetTextPosition(at.X, at.Y));
        return at;
    };
    Answer({"480"});
    PickOn(label());
    EXPECT_EQ(FBoxes, Strings{"扩展区长度|请输入长度值(mm)|250"});
    ASSERT_EQ(Areas().GetCount(), 1);
    EXPECT_EQ(Areas().GetArea(0)->GetExtendLength(), 480);

    // The length went from 250 to 480, so the area is drawn again before its label is looked up
    // for the next pick.
    Editor().Image->repaint();
    // Zero is a valid answer here, though not when placing an area: the message gives the closed
    // range [0, 2000] instead of (0, 2000].
    Answer({"2001", "0"});
    PickOn(label());
    EXPECT_EQ(Messages(), Strings{"请输入[0，2000]之间的整数。"});
    EXPECT_EQ(Areas().GetCount(), 0) << "a length of 0 removes the area";
    // Reading the messages empties them, so this shows that removing the area raised no further
    // one.
    EXPECT_TRUE(Messages().empty());
    Click(QPoint(20, 20), Qt::RightButton);
    EXPECT_EQ(Current(), nullptr);
}
