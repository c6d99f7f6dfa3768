// The rebar editor's hoop-end tools over the 400 x 600 pillar, driven
// offscreen: the bend-angle panel beside a clicked hoop, and the extension of
// the clicked end of a rectangle or line hoop typed into the number box.
#include "SectionSteelBarsScene.h"

#include "BusiModel/Commands/SectionSteel/unCaHoopSteelEndFlexCommand.h"
#include "BusiModel/SteelShapes/unCaHoopSteelShape.h"
#include "BusiModel/SteelShapes/unCaLineHoopSteelShape.h"
#include "BusiModel/SteelShapes/unCaRectangleHoopSteelShape.h"

#include <QComboBox>

namespace {

using kvld::test::Strings;

// Hoops are drawn with the editor's own tools and then clicked at points computed from their
// current body, so OnSegment has to be called again after any change to a hoop's ends.
struct TSectionSteelHoopEndsInMainWindow : kvld::test::TSectionSteelBarsInMainWindow {
    template <class TGraphic> TCaCustomSteelDigitizerShape* LastHoop()
    {
        const auto hoops = Valid<TGraphic>(Manager().GetHoops());
        return hoops.empty() ? nullptr : hoops.back();
    }
    static TCaHoopSteelExtendShapeData& Data(TCaCustomSteelDigitizerShape* Hoop)
    {
        return *static_cast<TCaHoopSteelShape*>(Hoop->GetShapeGraphic())->HoopData();
    }
    static const kvld::THoopPoints& Body(TCaCustomSteelDigitizerShape* Hoop)
    {
        // Line hoops are recognised by the cast, and anything else is taken for a rectangle hoop.
        // A hoop of a third kind must not be passed in.
        if (auto* line = dynamic_cast<TCaLineHoopSteelShape*>(Hoop->GetShapeGraphic()))
            return line->GetGeometry().Body;
        return static_cast<TCaRectangleHoopSteelShape*>(Hoop->GetShapeGraphic())->GetGeometry().Body;
    }
    // The pixel at Ratio along segment Index of the hoop's body.
    QPoint OnSegment(TCaCustomSteelDigitizerShape* Hoop, int Index, double Ratio)
    {
        // A body of n points has n - 1 segments, so Index may run to n - 2; at() throws beyond
        // that. Ratio 0 is the segment's first point, 1 its second.
        const kvld::THoopPoints& body = Body(Hoop);
        const GPointF& a = body.at(Index);
        const GPointF& b = body.at(Index + 1);
        return Pixel(a.X + Ratio * (b.X - a.X), a.Y + Ratio * (b.Y - a.Y));
    }
    void DrawHoop(QAction* TfrmDisposeSteelSpecially::* Mode, std::initializer_list<int> Corners)
    {
        // Without a mode the hoop tool stays in its starting state, which draws a rectangle from
        // two opposite corners.
        Press(Editor().actDisposeHoopSteel);
        if (Mode)
            PressPanel(Editor().SpecialPanel()->*Mode);
        PickCorners(Corners);
        // A line hoop is drawn by the first right click; the next ends the tool.
        for (int i = 0; i < 2 && Editor().CurrentCommand(); ++i)
            Click(QPoint(20, 20), Qt::RightButton);
        // ASSERT returns only from this helper, not from the test, so the callers check the hoop
        // they get for null.
        ASSERT_EQ(Editor().CurrentCommand(), nullptr);
    }
    QLineEdit& ParamBox() { return *Editor().edtParam; }
    void EnterValue(const char* Text)
    {
        ParamBox().selectAll();
        QTest::keyClicks(&ParamBox(), Text);
        QTest::keyClick(&ParamBox(), Qt::Key_Return);
    }
};

} // namespace

TEST(TSectionSteelHoopEnds, TheFirstQuarterOfARectangleHoopsSegmentsIsItsStartEnd)
{
    // Twenty points have nineteen segments, 0 to 18. A quarter of 20 is 5, and segment 5 itself
    // still belongs to the start end.
    for (int i = 0; i <= 18; ++i)
        EXPECT_EQ(TCaHoopSteelEndFlexCommand::IsStartSegment(i, 20), i <= 5) << i;
}

TEST_F(TSectionSteelHoopEndsInMainWindow, TheBendPanelOpensBesideTheHoopAndItsChoiceIsTheHoopsAngle)
{
    Open();
    FNotifier.FMessages.clear();
    DrawHoop(nullptr, {0, 2});
    TCaCustomSteelDigitizerShape* hoop = LastHoop<TCaRectangleHoopSteelShape>();
    ASSERT_NE(hoop, nullptr);
    Press(Editor().actEditBendedHook);
    ASSERT_NE(Command(), nullptr);
    ASSERT_STREQ(Command()->ClassName(), "TCaEditHoopSteelBendCommand");
    EXPECT_EQ(Editor().StatusPanel1->text().toStdString(), "按鼠标左键点选需要编辑的箍筋");
    Editor().pnlBend->setFixedWidth(240);
    const QPoint at = OnSegment(hoop, 0, 0.5);
    Click(at);
    ASSERT_TRUE(Editor().pnlBend->isVisible());
    // The panel opens 20 pixels to the right of the click and level with it.
    EXPECT_EQ(Editor().pnlBend->x(), at.x() + 20);
    EXPECT_EQ(Editor().pnlBend->y(), at.y());
    EXPECT_EQ(Editor().cbbBendAngle->currentText().toStdString(), "默认值");
    EXPECT_EQ(Editor().StatusPanel1->text().toStdString(), "");
    // Filling the combo box with the hoop's current angle must not be taken for a choice, or
    // merely opening the panel would edit the hoop.
    EXPECT_EQ(Data(hoop).GetBendHookAngle(), "默认值") << "showing the hoop's angle changes nothing";

    // A changed choice is applied at once: the angle is stored, the panel closes and the pick is
    // dropped, with no confirming step.
    Editor().cbbBendAngle->setCurrentText("90°");
    EXPECT_EQ(Data(hoop).GetBendHookAngle(), "90°");
    EXPECT_FALSE(Editor().pnlBend->isVisible());
    EXPECT_EQ(Command()->GetPoints().GetCount(), 0) << "the next hoop can be clicked";
    Click(QPoint(20, 20), Qt::RightButton);
    EXPECT_EQ(Editor().CurrentCommand(), nullptr);
}

TEST_F(TSectionSteelHoopEndsInMainWindow, TheClickedEndTakesTheTypedExtension)
{
    Open();
    FNotifier.FMessages.clear();
    // The line hoop is drawn first and its pointer kept while the rectangle is added; both are
    // edited in turn by one run of the tool.
    DrawHoop(&TfrmDisposeSteelSpecially::actDisposeHoopSteelByLine, {0, 1});
    TCaCustomSteelDigitizerShape* line = LastHoop<TCaLineHoopSteelShape>();
    ASSERT_NE(line, nullptr);
    DrawHoop(nullptr, {1, 3});
    TCaCustomSteelDigitizerShape* rectangle = LastHoop<TCaRectangleHoopSteelShape>();
    ASSERT_NE(rectangle, nullptr);
    Press(Editor().actFlexHoopEnd);
    ASSERT_NE(Command(), nullptr);
    ASSERT_STREQ(Command()->ClassName(), "TCaHoopSteelEndFlexCommand");
    EXPECT_EQ(Editor().StatusPanel1->text().toStdString(),
              "选择需要伸缩的箍筋线端头，输入正值时则表示伸长，输入负值则表示缩短");

    // Next to the line hoop's first point: its start end.
    const QPoint at = OnSegment(line, 0, 0.1);
    Click(at);
    ASSERT_TRUE(ParamBox().isVisible());
    // The box is placed relative to the click by a third of its width and half its height, so the
    // expected place follows the box's own size.
    EXPECT_EQ(ParamBox().x(), at.x() + ParamBox().width() / 3);
    EXPECT_EQ(ParamBox().y(), at.y() + ParamBox().height() / 2);
    EXPECT_EQ(ParamBox().text().toStdString(), "0");
    EnterValue("-30");
    // The start end is stored as the left length and the other end as the right one. A negative
    // value shortens, and the end not clicked keeps its 0.
    EXPECT_EQ(Data(line).GetLeftFlexLength(), -30);
    EXPECT_EQ(Data(line).GetRightFlexLength(), 0);
    EXPECT_FALSE(ParamBox().isVisible());

    // The pixel is computed afresh because the start end has just been shortened by 30. The box
    // now offers the stored value instead of 0.
    Click(OnSegment(line, 0, 0.1));
    EXPECT_EQ(ParamBox().text().toStdString(), "-30");
    // One above the upper limit: refused with a message, and the stored -30 stays. The box remains
    // in use, so the 0 below needs no new click.
    EnterValue("1001");
    EXPECT_EQ(Messages(), Strings{"请输入[-1000,1000]之间的值！"});
    EXPECT_EQ(Data(line).GetLeftFlexLength(), -30);
    EnterValue("0");
    EXPECT_EQ(Data(line).GetLeftFlexLength(), 0) << "back to the default";

    // Exactly half-way along the line hoop, as the canvas passes a click on:
    // its end end.
    const kvld::THoopPoints& body = Body(line);
    const GPointF half{(body.front().X + body.back().X) / 2, (body.front().Y + body.back().Y) / 2};
    const QPoint halfPixel = Pixel(half.X, half.Y);
    // The exact model point is passed because rounding to a pixel could shift the tie to either
    // side. The pixel is still given along with it.
    Editor().CurrentCommand()->MouseDown(TCaMouseButton::Left, 0, halfPixel.x(), halfPixel.y(), {half.X, half.Y});
    EnterValue("45");
    EXPECT_EQ(Data(line).GetRightFlexLength(), 45);
    // The right end's change leaves the left end at the 0 it was set back to.
    EXPECT_EQ(Data(line).GetLeftFlexLength(), 0);

    // A rectangle hoop: the first quarter of its segments is the start end.
    const int count = static_cast<int>(Body(rectangle).size());
    ASSERT_GE(count, 4);
    // A segment of each end whose middle finds this hoop, not the tie beside it.
    const auto segmentOf = [&](bool Start) {
        // The search needs both conditions, since another hoop may run along the same side and
        // take the click. The body is read again in each call, so the second search sees the shape
        // after the first end has changed.
        for (int i = 0; i + 1 < count; ++i) {
            const kvld::THoopPoints& points = Body(rectangle);
            const GPointF m{(points[i].X + points[i + 1].X) / 2, (points[i].Y + points[i + 1].Y) / 2};
            if (TCaHoopSteelEndFlexCommand::IsStartSegment(i, count) == Start
                && Manager().HoopAt(false, m.X, m.Y) == rectangle)
                return i;
        }
        ADD_FAILURE() << "no segment of that end";
        return 0;
    };
    Click(OnSegment(rectangle, segmentOf(true), 0.5));
    EnterValue("12");
    Click(OnSegment(rectangle, segmentOf(false), 0.5));
    EnterValue("-8");
    // Both values hold side by side: setting the second end did not overwrite the first.
    EXPECT_EQ(Data(rectangle).GetLeftFlexLength(), 12);
    EXPECT_EQ(Data(rectangle).GetRightFlexLength(), -8);
    EXPECT_TRUE(Messages().empty());

    Click(QPoint(20, 20), Qt::RightButton);
    EXPECT_EQ(Editor().CurrentCommand(), nullptr);
}
