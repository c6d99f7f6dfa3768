// The rebar editor's placing tools over the 400 x 600 pillar, driven offscreen
// with clicks: side bars between two corners (replaced by a rerun, refused
// whole when crowded, at once from a steel line), point bars, and rectangle
// and line hoops with their duplicate checks and corner-hoop flag.
#include "SectionSteelBarsScene.h"

#include "BusiModel/SteelShapes/unCaLineHoopSteelShape.h"
#include "BusiModel/SteelShapes/unCaRectangleHoopSteelShape.h"

#include <QLineEdit>
#include <QMouseEvent>

#include <cmath>

using kvld::test::Strings;
using kvld::test::TSectionSteelBarsInMainWindow;

// Four runs follow one another on the same section, and each depends on what the former left: one
// bar on side 0-1, its replacement by three, a refused run, then a run on side 1-2.
TEST_F(TSectionSteelBarsInMainWindow, SideBarsBetweenTwoCornersReplacedRefusedAndFromALine)
{
    Open();
    FNotifier.FMessages.clear();
    Press(Editor().actDisposeSideSteel);
    // The command is dereferenced from the next line on, so null has to stop the test here.
    ASSERT_NE(Command(), nullptr);
    EXPECT_STREQ(Command()->ClassName(), "TCaDisposeSideSteelCommand");
    EXPECT_EQ(BoxText(), "1A20");
    EXPECT_TRUE(Manager().GetShowSteelLines()) << "the lines between bars can be picked";
    EXPECT_EQ(Editor().StatusPanel1->text().toStdString(),
              "请在钢筋信息框中输入边筋信息后，使用鼠标选择角筋之间的连线单击左键生成边筋或选择起点纵筋。");
    Click(BarPixel(0));
    EXPECT_EQ(Editor().StatusPanel1->text().toStdString(), "请选择终点的纵筋，选择的同时单击鼠标左键生成边筋。");
    Click(BarPixel(1));
    // The number is the place along the run in hundredths: a single bar stands half-way, at 50.
    EXPECT_EQ(SideBars(), Strings{"A20 50"});

    Type("1B25+2B20");
    PickCorners({0, 1});
    // Three bars part the side into four equal gaps, at 25, 50 and 75. The list is not sorted by
    // place: the B25 is at 25, the two B20 at 75 and then 50.
    EXPECT_EQ(SideBars(), (Strings{"B25 25", "B20 75", "B20 50"})) << "the rerun replaced the single bar";
    EXPECT_TRUE(Messages().empty());

    // 24 bars of 25 mm need 600 mm before any gap between them, the whole of the longer side, so
    // the run cannot fit.
    Type("24B25");
    // The count is taken before the attempt, to show that a refusal leaves no half-placed run
    // behind.
    const int count = Manager().GetLongBars().GetCount();
    // Picking the corners in the opposite order also shows that the old run on this side survives
    // a refused run from either end.
    PickCorners({1, 0});
    EXPECT_EQ(Messages(), Strings{"您所布置的纵筋数量过多或截面过小，导致无法布置，请重新输入！"});
    EXPECT_EQ(SideBars(), (Strings{"B25 25", "B20 75", "B20 50"})) << "the old run stays";
    EXPECT_EQ(Manager().GetLongBars().GetCount(), count) << "the refused bars are gone";

    // A click on the line between corners 1 and 2 places the run at once.
    Type("2B22");
    const GPointF b = CornerCentre(1);
    const GPointF c = CornerCentre(2);
    // A point a third of the way along lies clear of both corner bars, so the click meets the line
    // and not a bar. No second pick is needed.
    Click(Pixel(b.X + (c.X - b.X) / 3, b.Y + (c.Y - b.Y) / 3));
    // Three bars on side 0-1 and two on side 1-2 make five: a run replaces only the bars of its
    // own side.
    EXPECT_EQ(Valid<TCaSideSteelShape>(Manager().GetLongBars()).size(), 5u);
    // The summary text follows the model: four corner bars, then 1 + 2 from the first side and 2
    // from the second.
    EXPECT_EQ(LongBars(), "4C20+1B25+2B20+2B22") << "written back after the click";

    Click(QPoint(20, 20), Qt::RightButton);
    EXPECT_EQ(Editor().CurrentCommand(), nullptr);
    // The lines serve only as targets for this tool, so ending it has to hide them again.
    EXPECT_FALSE(Manager().GetShowSteelLines());
}

TEST_F(TSectionSteelBarsInMainWindow, PointBarsOverlapsAndTheRightClick)
{
    Open();
    FNotifier.FMessages.clear();
    Press(Editor().actDisposeSteelSpecially);
    PressPanel(Editor().SpecialPanel()->actDisposeSteelByPoint);
    ASSERT_NE(Command(), nullptr);
    EXPECT_STREQ(Command()->ClassName(), "TCaDisposePointSteelCommand");
    EXPECT_EQ(Editor().StatusPanel1->text().toStdString(),
              "需要布置纵筋的位置单击鼠标左键布筋，布置纵筋时可以捕捉网格交点。");
    const GPointF a = CornerCentre(0);
    const GPointF b = CornerCentre(2);
    const GPointF middle{(a.X + b.X) / 2, (a.Y + b.Y) / 2};
    Click(Pixel(middle.X, middle.Y));
    std::vector<TCaCustomSteelDigitizerShape*> points = Valid<TCaPointSteelShape>(Manager().GetLongBars());
    // The element is read below, so a wrong count has to end the test instead of indexing an empty
    // vector.
    ASSERT_EQ(points.size(), 1u);
    EXPECT_EQ(points[0]->GetSteelLevel(), "A");
    EXPECT_EQ(points[0]->GetDiameter(), 20);
    // The bar may snap to a grid crossing near the click. Fifteen pixels divided by the view scale
    // give that distance in model units, with 1 added for rounding.
    EXPECT_NEAR(Centre(points[0]).X, middle.X, 15 / Editor().View().Scale + 1) << "snapped near the click";

    // A click on a corner bar asks for a second bar in the same place, which is refused with a
    // message and adds nothing.
    Click(BarPixel(1));
    EXPECT_EQ(Messages(), Strings{"纵筋重合，请重新绘制!"});
    EXPECT_EQ(Valid<TCaPointSteelShape>(Manager().GetLongBars()).size(), 1u);
    // Set on the command itself, without the text box, to reach the case of a bar without a
    // diameter.
    Command()->Diameter = 0;
    // The spot is clear of the corner bar, so only the zero diameter can keep a bar from being
    // placed. Unlike an overlap, this happens without a message.
    Click(Pixel(a.X + 60, a.Y + 60));
    EXPECT_EQ(Valid<TCaPointSteelShape>(Manager().GetLongBars()).size(), 1u) << "no bar without a diameter";
    EXPECT_TRUE(Messages().empty());

    Click(QPoint(20, 20), Qt::RightButton);
    EXPECT_EQ(Editor().CurrentCommand(), nullptr);
    EXPECT_FALSE(Editor().SpecialPanel()->isVisible());
    EXPECT_FALSE(Editor().actDisposeSteelSpecially->isChecked());
    // Only the first click counts in the summary: the overlapping bar and the one without a
    // diameter left no trace.
    EXPECT_EQ(LongBars(), "4C20+1A20");
}

TEST_F(TSectionSteelBarsInMainWindow, RectangleHoopsByTwoCornersOncePerPair)
{
    Open();
    FNotifier.FMessages.clear();
    Press(Editor().actDisposeHoopSteel);
    ASSERT_NE(Command(), nullptr);
    ASSERT_STREQ(Command()->ClassName(), "TCaDisposeHSByRectCommand");
    TCaHoopSteelList& hoops = Manager().GetHoops();
    // The opened section may already hold rectangle hoops, so the checks compare with this count
    // and not with zero.
    const std::size_t before = Valid<TCaRectangleHoopSteelShape>(hoops).size();
    Click(BarPixel(0));
    Click(BarPixel(0));
    // One bar cannot span a rectangle. The repeated click is dropped, so the first corner stays
    // picked and the next click can still complete the hoop.
    EXPECT_EQ(Command()->GetPoints().GetCount(), 1) << "the same bar twice waits for the opposite corner";
    EXPECT_EQ(Editor().StatusPanel1->text().toStdString(), "请指定对角点所在纵筋，按右键终止或ESC键取消");
    Click(BarPixel(2));
    std::vector<TCaCustomSteelDigitizerShape*> made = Valid<TCaRectangleHoopSteelShape>(hoops);
    // Stops the test if nothing was added, as back() on an empty vector is undefined.
    ASSERT_EQ(made.size(), before + 1);
    // The hoop runs through two opposite corner bars, 0 and 2, and so round the whole section,
    // which sets the flag.
    EXPECT_TRUE(made.back()->GetCornerHoop());
    EXPECT_EQ(made.back()->GetSteelLevel(), "A");
    EXPECT_EQ(Command()->GetPoints().GetCount(), 0);
    EXPECT_TRUE(Messages().empty());

    // The diagonal from 2 to 0 describes the same rectangle as 0 to 2, so the order of the picks
    // does not get round the duplicate check.
    PickCorners({2, 0});
    EXPECT_EQ(Messages(), Strings{"箍筋重合，请重新绘制！"});
    EXPECT_EQ(Valid<TCaRectangleHoopSteelShape>(hoops).size(), before + 1);

    // A right click after one pick drops it; with none it ends.
    Click(BarPixel(1));
    Click(QPoint(20, 20), Qt::RightButton);
    ASSERT_NE(Editor().CurrentCommand(), nullptr);
    EXPECT_EQ(Command()->GetPoints().GetCount(), 0);
    Click(QPoint(20, 20), Qt::RightButton);
    EXPECT_EQ(Editor().CurrentCommand(), nullptr);
    EXPECT_FALSE(Editor().SpecialPanel()->isVisible());
}

TEST_F(TSectionSteelBarsInMainWindow, LineHoopsRefuseTheSameSequenceEitherWayAndFlagFourCorners)
{
    Open();
    FNotifier.FMessages.clear();
    Press(Editor().actDisposeHoopSteel);
    PressPanel(Editor().SpecialPanel()->actDisposeHoopSteelByLine);
    ASSERT_NE(Command(), nullptr);
    ASSERT_STREQ(Command()->ClassName(), "TCaDisposeHSByLineCommand");
    TCaHoopSteelList& hoops = Manager().GetHoops();
    // Turns corner indexes into the texts a line hoop stores for its bars, in the same order, so
    // the two lists can be compared directly.
    const auto numbers = [this](std::initializer_list<int> Corners) {
        Strings texts;
        for (int corner : Corners)
            texts.push_back(std::to_string(SIXOf(corner)));
        return texts;
    };
    // Newly drawn hoops come last in the list. Null is returned when there is none; the callers
    // below first assert that the count has grown.
    const auto last = [&] {
        std::vector<TCaCustomSteelDigitizerShape*> lines = Valid<TCaLineHoopSteelShape>(hoops);
        return lines.empty() ? nullptr : lines.back();
    };
    const auto barsOf = [](TCaCustomSteelDigitizerShape* Hoop) {
        // The cast result is used unchecked, so this may only be given a hoop from last().
        return dynamic_cast<TCaCustomSteelShapeGraphic*>(Hoop->GetShapeGraphic())
            ->ExtendDataAs<TCaLineHoopSteelExtendShapeData>()
            ->GetBarNumbers();
    };
    struct TCase {
        // The arrays behind these lists live as long as the cases array itself, because it is
        // initialised directly from braces. Copying a list elsewhere would not extend that life.
        std::initializer_list<int> Corners;
        bool Accepted;
        bool CornerHoop;
    };
    // The order of the cases counts, as each is checked against the hoops before it. 0-1-2-3 is
    // the first sequence backwards and is refused; 0-2-1-3 uses the same four bars in another
    // order and is accepted. Three corners do not set the corner flag.
    const TCase cases[] = {
        {{3, 2, 1, 0}, true, true},
        {{0, 1, 2, 3}, false, false},
        {{0, 2, 1, 3}, true, true},
        {{0, 1, 2}, true, false},
    };
    for (const TCase& c : cases) {
        // Failures in the loop then name the bar numbers of the case they belong to.
        SCOPED_TRACE(::testing::PrintToString(numbers(c.Corners)));
        const std::size_t count = Valid<TCaLineHoopSteelShape>(hoops).size();
        PickCorners(c.Corners);
        EXPECT_EQ(Editor().StatusPanel1->text().toStdString(), "请指定下一个点所在纵筋，按右键终止或ESC键取消");
        // A line hoop has no fixed number of points, so the right click is what finishes it; the
        // tool stays active for the next one.
        Click(QPoint(20, 20), Qt::RightButton);
        ASSERT_NE(Editor().CurrentCommand(), nullptr);
        if (!c.Accepted) {
            EXPECT_EQ(Messages(), Strings{"箍筋重合，请重新绘制！"});
            EXPECT_EQ(Valid<TCaLineHoopSteelShape>(hoops).size(), count);
            // A refused case has no new hoop, so the checks below would look at the one before it.
            continue;
        }
        EXPECT_TRUE(Messages().empty());
        ASSERT_EQ(Valid<TCaLineHoopSteelShape>(hoops).size(), count + 1);
        EXPECT_EQ(barsOf(last()), numbers(c.Corners));
        EXPECT_EQ(last()->GetCornerHoop(), c.CornerHoop);
    }
    // One point makes no line, so here the right click only clears the pick, and a second one is
    // needed to leave the tool.
    Click(BarPixel(0));
    Click(QPoint(20, 20), Qt::RightButton);
    ASSERT_NE(Editor().CurrentCommand(), nullptr) << "a single pick is dropped";
    EXPECT_EQ(Command()->GetPoints().GetCount(), 0);
    Click(QPoint(20, 20), Qt::RightButton);
    EXPECT_EQ(Editor().CurrentCommand(), nullptr);
}

namespace {

// The offset and scale tools share one number box that shows the cursor's value and takes a typed
// one. The usual order is StartSpecial, pick the bars, Move to fill the box, Enter to place, then
// LastBar to read the result.
struct TSectionSteelNumberBoxInMainWindow : TSectionSteelBarsInMainWindow {
    QLineEdit& ParamBox() { return *Editor().edtParam; }
    void Move(double X, double Y) { Hover(Pixel(X, Y)); }
    // Types Text over the number box's text and presses Enter.
    void Enter(const char* Text)
    {
        // With all text selected, the first key replaces the value shown from the cursor instead
        // of adding to it.
        ParamBox().selectAll();
        // Real key events pass through the box's own key handling, which setText would bypass.
        QTest::keyClicks(&ParamBox(), Text);
        QTest::keyClick(&ParamBox(), Qt::Key_Return);
    }
    template <class TGraphic> GPointF LastBar()
    {
        const std::vector<TCaCustomSteelDigitizerShape*> bars = Valid<TGraphic>(Manager().GetLongBars());
        // With no such bar the result is a point far outside the section, so the position checks
        // fail with readable numbers instead of reading an empty vector.
        return bars.empty() ? GPointF{-1e9, -1e9} : Centre(bars.back());
    }
    // The window opened, then a mode of "特殊布筋".
    void StartSpecial(QAction* TfrmDisposeSteelSpecially::* Mode)
    {
        // The order is fixed: the editor has to be open before its button is pressed, and the mode
        // is then chosen on the panel of that tool. The member pointer lets the caller name the
        // mode before the window exists.
        Open();
        FNotifier.FMessages.clear();
        Press(Editor().actDisposeSteelSpecially);
        PressPanel(Editor().SpecialPanel()->*Mode);
    }
};

} // namespace

TEST_F(TSectionSteelNumberBoxInMainWindow, OffsetBarsFollowTheCursorsDirectionAtTheTypedDistance)
{
    StartSpecial(&TfrmDisposeSteelSpecially::actDisposeSteelByOffset);
    ASSERT_STREQ(Command()->ClassName(), "TCaDisposeOffsetSteelCommand");
    EXPECT_EQ(Editor().StatusPanel1->text().toStdString(), "请选择基准钢筋");
    const GPointF base = CornerCentre(0);
    const GPointF other = CornerCentre(1);
    struct TCase {
        GPointF Cursor;
        GPointF Expected;
    };
    // Model Y points up in the section, as the screen shows it.
    const TCase cases[] = {
        {{base.X + 100, base.Y}, {base.X + 250, base.Y}},
        {{base.X, base.Y + 100}, {base.X, base.Y + 250}},
    };
    for (const TCase& c : cases) {
        Click(BarPixel(0));
        EXPECT_TRUE(ParamBox().isVisible());
        EXPECT_EQ(Editor().StatusPanel1->text().toStdString(), "点击鼠标左键布筋,或输入偏移距离后按回车布筋。");
        Move(c.Cursor.X, c.Cursor.Y);
        // The hover goes through a whole pixel, so the distance read back may differ slightly from
        // 100.
        EXPECT_NEAR(ParamBox().text().toDouble(), 100, 2) << "the cursor's distance, two decimals";
        // Two decimals put the point third from the end: in "100.00" the size is 6 and the point
        // is at index 3.
        EXPECT_EQ(ParamBox().text().indexOf('.'), ParamBox().text().size() - 3);
        // The box has the focus without being clicked, so a distance can be typed while the cursor
        // stays on the canvas.
        EXPECT_TRUE(ParamBox().hasFocus());
        QTest::keyClick(&ParamBox(), Qt::Key_A);
        EXPECT_EQ(ParamBox().text().indexOf('a'), -1) << "letters are dropped";
        Enter("250");
        // The typed distance exactly, the direction of the cursor's pixel.
        const GPointF at = LastBar<TCaOffsetSteelShape>();
        // The length is exact because it was typed. The next two checks allow 2 because the
        // direction comes from a pixel.
        EXPECT_NEAR(std::hypot(at.X - base.X, at.Y - base.Y), 250, 1e-6);
        EXPECT_NEAR(at.X, c.Expected.X, 2);
        EXPECT_NEAR(at.Y, c.Expected.Y, 2);
        EXPECT_FALSE(ParamBox().isVisible());
        EXPECT_TRUE(Messages().empty());
    }
    const std::size_t placed = Valid<TCaOffsetSteelShape>(Manager().GetLongBars()).size();
    Click(BarPixel(0));
    Move(other.X, other.Y);
    // Typing the distance between corners 0 and 1, with the cursor on corner 1, puts the new bar
    // onto an existing one. The temporary string lives until the call returns, so c_str() stays
    // valid.
    Enter(std::to_string(std::hypot(other.X - base.X, other.Y - base.Y)).c_str());
    EXPECT_EQ(Messages(), Strings{"纵筋重合，请重新绘制!"});
    // A lone minus gets past the key filter but is no number. No new pick is made before it, so
    // the box still works after the refused overlap.
    Enter("-");
    EXPECT_EQ(Messages(), Strings{"请输入数字。"});
    // Neither the overlap nor the unreadable number added a bar.
    EXPECT_EQ(Valid<TCaOffsetSteelShape>(Manager().GetLongBars()).size(), placed);
    // A right click drops the base bar, a second one ends.
    Click(QPoint(20, 20), Qt::RightButton);
    ASSERT_NE(Editor().CurrentCommand(), nullptr);
    EXPECT_FALSE(ParamBox().isVisible());
    Click(QPoint(20, 20), Qt::RightButton);
    EXPECT_EQ(Editor().CurrentCommand(), nullptr);
    EXPECT_FALSE(Editor().actDisposeSteelSpecially->isChecked());
}

TEST_F(TSectionSteelNumberBoxInMainWindow, ScaleBarsByTheCursorsRatioOrATypedOneAlsoFromALine)
{
    StartSpecial(&TfrmDisposeSteelSpecially::actDisposeSteelByScale);
    ASSERT_STREQ(Command()->ClassName(), "TCaDisposeScaleSteelCommand");
    EXPECT_EQ(Editor().StatusPanel1->text().toStdString(), "选择起点钢筋，或直接选择角筋连线");
    const GPointF a = CornerCentre(0);
    const GPointF b = CornerCentre(1);
    // T is the ratio the tool works with: 0 is the start bar, 1 the end bar, 1.5 half a length
    // beyond the end and -0.5 half a length behind the start.
    const auto along = [&](double T) { return GPointF{a.X + T * (b.X - a.X), a.Y + T * (b.Y - a.Y)}; };
    Click(BarPixel(0));
    EXPECT_EQ(Editor().StatusPanel1->text().toStdString(), "选择终点钢筋");
    Click(BarPixel(1));
    EXPECT_TRUE(ParamBox().isVisible());
    EXPECT_EQ(Editor().StatusPanel1->text().toStdString(), "点击鼠标左键布筋，或输入比例后按回车布筋");
    const GPointF beyond = along(1.5);
    Move(beyond.X, beyond.Y);
    EXPECT_NEAR(ParamBox().text().toDouble(), 1.5, 0.02) << "above 1 beyond the end bar";
    const GPointF behind = along(-0.5);
    Move(behind.X, behind.Y);
    EXPECT_NEAR(ParamBox().text().toDouble(), -0.5, 0.02) << "negative behind the start bar";
    Enter("-0.5");
    GPointF at = LastBar<TCaScaleSteelShape>();
    // The ratio was typed, so the position follows from the bar centres alone and can be compared
    // to 1e-6; no pixel is involved.
    EXPECT_NEAR(at.X, behind.X, 1e-6);
    EXPECT_NEAR(at.Y, behind.Y, 1e-6);
    EXPECT_FALSE(ParamBox().isVisible());

    // The line between corners 1 and 2 gives both bars; the click places.
    const GPointF c = CornerCentre(2);
    Click(Pixel(b.X + (c.X - b.X) / 3, b.Y + (c.Y - b.Y) / 3));
    // The line stands for both bars at its ends, so one click yields two points.
    ASSERT_EQ(Command()->GetPoints().GetCount(), 2);
    EXPECT_TRUE(ParamBox().isVisible());
    const GPointF middle{(b.X + c.X) / 2, (b.Y + c.Y) / 2};
    Move(middle.X, middle.Y);
    Click(Pixel(middle.X, middle.Y));
    at = LastBar<TCaScaleSteelShape>();
    // This bar is placed by a click, so its place carries pixel rounding and gets a tolerance of
    // 3.
    EXPECT_NEAR(at.X, middle.X, 3);
    EXPECT_NEAR(at.Y, middle.Y, 3);
    EXPECT_TRUE(Messages().empty());
    PickCorners({0, 1});
    // Ratio 1 is the centre of corner bar 1 itself, so the new bar would coincide with it.
    Enter("1");
    EXPECT_EQ(Messages(), Strings{"纵筋重合，请重新绘制!"}) << "on the end bar";
    // One bar from the typed ratio and one from the click; the refused one is not kept.
    EXPECT_EQ(Valid<TCaScaleSteelShape>(Manager().GetLongBars()).size(), 2u);
    // After a refusal a single right click ends this tool, whereas the offset tool first drops its
    // base bar and needs a second.
    Click(QPoint(20, 20), Qt::RightButton);
    EXPECT_EQ(Editor().CurrentCommand(), nullptr);
    EXPECT_FALSE(Manager().GetShowSteelLines());
}
