// The rebar editor's aligning tools and its three-point arc hoops over the
// 400 x 600 pillar with a few point bars, driven offscreen with clicks.
#include "SectionSteelBarsScene.h"

#include "BusiModel/SteelShapes/unCaArcHoopSteelShape.h"
#include "BusiModel/SteelShapes/unCaSteelLineShape.h"
#include "BusiModel/SteelShapes/unCaSteelShapeBuilder.h"

#include <algorithm>

namespace {

using kvld::test::Strings;

// FMiddle is the origin for placing, clicking and measuring here, so OpenWithMiddle has to run
// before AddPointBar, ClickAt or Offset. The tests can then state plain offsets such as (100,
// -150), whatever the model coordinates of the section are.
struct TSectionSteelAlignInMainWindow : kvld::test::TSectionSteelBarsInMainWindow {
    // The middle of the section: point bars are placed from it.
    GPointF FMiddle;

    void OpenWithMiddle()
    {
        Open();
        // Messages raised while opening are dropped, so later checks of Messages() see only what
        // the tools report.
        FNotifier.FMessages.clear();
        const GPointF a = CornerCentre(0);
        const GPointF c = CornerCentre(2);
        // Corners 0 and 2 lie diagonally opposite, so the mean of their centres is the middle of
        // the section.
        FMiddle = {(a.X + c.X) / 2, (a.Y + c.Y) / 2};
    }
    // A B20 point bar at the offset (DX, DY) from the middle.
    TCaCustomSteelDigitizerShape* AddPointBar(double DX, double DY)
    {
        // The scope lasts to the end of the method, so the recalculation and refresh below run
        // inside it as well as the insertion.
        TCaNonUndoableScope steelEdit;
        // The bar goes straight into the manager without a placing command, so the typed bar text
        // plays no part: it is grade B, diameter 20, whatever the box shows.
        TCaCustomSteelDigitizerShape* bar =
            Manager().AddShape(TCaSteelShapeBuilder::CreatePointSteel("B", FMiddle.X + DX, FMiddle.Y + DY, 20));
        // The recalculation flag is set before the manager's refresh, and the editor refreshes
        // last, so a following click meets the bar in its final place.
        Manager().SetRecalcAll(true);
        Manager().Refresh();
        Editor().Refresh();
        return bar;
    }
    void ClickAt(double DX, double DY) { Click(Pixel(FMiddle.X + DX, FMiddle.Y + DY)); }
    // The offset of a bar's centre from the middle.
    GPointF Offset(const TCaCustomSteelDigitizerShape* Bar)
    {
        const GPointF c = Centre(Bar);
        return {c.X - FMiddle.X, c.Y - FMiddle.Y};
    }
    // The middle of the first steel line whose ends have equal X (Vertical)
    // or equal Y.
    QPoint SteelLinePixel(bool Vertical)
    {
        TCaSteelLineList& lines = Manager().GetSteelLines();
        for (int i = 0; i < lines.GetCount(); ++i) {
            // A list entry without a line graphic gives null here and is skipped by the condition
            // below.
            const TCaSteelLineShape* line = SteelLineGraphicOf(lines.GetSteelShape(i));
            GPointF s;
            GPointF e;
            // The order of the tests matters: the end points are read only after GetEndPoints has
            // succeeded. Equal X within 1e-6 means a vertical line, equal Y a horizontal one.
            if (line && line->GetEndPoints(s.X, s.Y, e.X, e.Y)
                && std::abs(Vertical ? s.X - e.X : s.Y - e.Y) < 1e-6)
                return Pixel((s.X + e.X) / 2, (s.Y + e.Y) / 2);
        }
        // ADD_FAILURE does not stop the test. The caller goes on with the default QPoint (0, 0),
        // so its later checks may fail too; the message here names the cause.
        ADD_FAILURE() << "no such steel line";
        return {};
    }
};

} // namespace

TEST_F(TSectionSteelAlignInMainWindow, AnAlignedBarStandsLevelWithOneAndPlumbWithTheOtherAndFollowsThem)
{
    OpenWithMiddle();
    // The pointer is kept because this bar is moved later to see whether the aligned bar follows.
    TCaCustomSteelDigitizerShape* level = AddPointBar(-100, 150);
    AddPointBar(100, -150);
    Press(Editor().actDisposeSteelSpecially);
    // A null command must end the test here, as the next line dereferences it.
    ASSERT_NE(Command(), nullptr);
    ASSERT_STREQ(Command()->ClassName(), "TCaDisposeAlignSteelCommand");
    // This text, not the picked bars, sets the new bar: they are B20, while the aligned one is
    // expected as A with diameter 20.
    EXPECT_EQ(BoxText(), "1A20");
    EXPECT_EQ(Editor().StatusPanel1->text().toStdString(), "请选择需要水平对齐的目标纵筋");
    ClickAt(-100, 150);
    EXPECT_EQ(Editor().StatusPanel1->text().toStdString(), "请选择需要竖向对齐的目标纵筋");
    ClickAt(100, -150);
    // Filtering by graphic class leaves out the corner bars and the two point bars, so the count
    // covers only what this tool made.
    auto aligned = Valid<TCaAlignSteelShape>(Manager().GetLongBars());
    ASSERT_EQ(aligned.size(), 1u);
    EXPECT_EQ(aligned[0]->GetSteelLevel(), "A");
    EXPECT_EQ(aligned[0]->GetDiameter(), 20);
    // X comes from the second pick and Y from the first: (-100, 150) and (100, -150) give (100,
    // 150).
    EXPECT_NEAR(Offset(aligned[0]).X, 100, 1e-6);
    EXPECT_NEAR(Offset(aligned[0]).Y, 150, 1e-6);
    EXPECT_EQ(Command()->GetPoints().GetCount(), 0) << "the next pair can be picked at once";

    {
        // The inner block closes this scope before the tool is clicked again.
        TCaNonUndoableScope steelEdit;
        // The cast holds because this bar came from AddPointBar, a longitudinal bar. SetY takes a
        // model coordinate, not an offset, hence FMiddle.Y is added.
        static_cast<TCaLongSteelExtendShapeData*>(level->GetSteelData()->GetExtendShapeData())
            ->SetY(FMiddle.Y + 200);
        Manager().SetRecalcAll(true);
        Manager().Refresh();
    }
    // The same shape pointer is read after the recalculation: the aligned bar is recomputed in
    // place from 150 to 200, not replaced by a new shape.
    EXPECT_NEAR(Offset(aligned[0]).Y, 200, 1e-6) << "it follows the level bar";

    // Where a bar stands already the new one is refused and the pick undone.
    ClickAt(-100, 200);
    // The level bar now stands at 200, so this pair leads to (100, 200), just where the aligned
    // bar already is.
    ClickAt(100, -150);
    EXPECT_EQ(Messages(), Strings{"纵筋重合，请重新绘制!"});
    EXPECT_EQ(Valid<TCaAlignSteelShape>(Manager().GetLongBars()).size(), 1u);
    // Only the second pick is taken back. The first one stays, so another target could be chosen
    // at once.
    EXPECT_EQ(Command()->GetPoints().GetCount(), 1);

    Click(QPoint(20, 20), Qt::RightButton);
    ASSERT_NE(Editor().CurrentCommand(), nullptr) << "one pick only starts over";
    // The right click emptied the picks but kept the tool. With nothing picked, the next right
    // click ends it.
    EXPECT_EQ(Command()->GetPoints().GetCount(), 0);
    Click(QPoint(20, 20), Qt::RightButton);
    EXPECT_EQ(Editor().CurrentCommand(), nullptr);
    EXPECT_FALSE(Editor().SpecialPanel()->isVisible());
}

TEST_F(TSectionSteelAlignInMainWindow, AMovedBarTakesTheLineParallelToTheReferenceEdge)
{
    OpenWithMiddle();
    AddPointBar(60, -40);
    struct TCase {
        bool Vertical;
        GPointF Target;
        GPointF Expected;
    };
    // A target moves onto the line through the first bar at (60, -40):
    // along a vertical edge to its X at the target's Y, along a horizontal
    // one to its Y at the target's X.
    const TCase cases[] = {{true, {-100, 150}, {60, 150}}, {false, {150, 100}, {150, -40}}};
    // Both targets are placed before the tool starts, and their pointers are kept to show
    // afterwards that the originals became invalid.
    std::vector<TCaCustomSteelDigitizerShape*> targets;
    for (const TCase& c : cases)
        targets.push_back(AddPointBar(c.Target.X, c.Target.Y));
    Press(Editor().actAlignSteel);
    ASSERT_NE(Command(), nullptr);
    ASSERT_STREQ(Command()->ClassName(), "TCaAlignSteelCommand");
    EXPECT_EQ(Editor().StatusPanel1->text().toStdString(), "请移动鼠标在纵筋中选择需要对齐的钢筋点");
    // Each round adds exactly one aligned bar, so the index also gives the expected count: one
    // after the first round, two after the second.
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const TCase& c = cases[i];
        ClickAt(60, -40);
        EXPECT_EQ(Editor().StatusPanel1->text().toStdString(), "请选择需要与其对齐的目标钢筋点");
        // Two picks of one bar would give no second bar to move, so the repeat is ignored and the
        // tool keeps waiting for a target.
        ClickAt(60, -40);
        EXPECT_EQ(Command()->GetPoints().GetCount(), 1) << "the first bar again is no target";
        ClickAt(c.Target.X, c.Target.Y);
        EXPECT_EQ(Editor().StatusPanel1->text().toStdString(), "选择与两纵筋连线平行的参照边");
        // The steel lines appear only for the third pick, the reference edge, and are hidden again
        // once the bar has moved. SteelLinePixel therefore has to be clicked in this state.
        EXPECT_TRUE(Manager().GetShowSteelLines());
        Click(SteelLinePixel(c.Vertical));
        EXPECT_FALSE(targets[i]->GetValid()) << "replaced";
        // The list is read afresh in each round, and back() is the bar just made because new bars
        // come last.
        const auto moved = Valid<TCaSteelShapeAlign>(Manager().GetLongBars());
        ASSERT_EQ(moved.size(), i + 1);
        EXPECT_NEAR(Offset(moved.back()).X, c.Expected.X, 1e-6) << c.Vertical;
        EXPECT_NEAR(Offset(moved.back()).Y, c.Expected.Y, 1e-6) << c.Vertical;
        // Unlike the tool that adds an aligned bar, this one ignores the typed grade: the target
        // was created as B and stays B.
        EXPECT_EQ(moved.back()->GetSteelLevel(), "B") << "the moved bar keeps its own grade";
        EXPECT_FALSE(Manager().GetShowSteelLines());
    }
    // With two picks a right click starts over; then it ends.
    ClickAt(60, -40);
    // The first target no longer stands at (-100, 150). Its replacement at (60, 150) has to be
    // clicked to get a second pick.
    ClickAt(cases[0].Expected.X, cases[0].Expected.Y);
    ASSERT_EQ(Command()->GetPoints().GetCount(), 2);
    Click(QPoint(20, 20), Qt::RightButton);
    ASSERT_NE(Editor().CurrentCommand(), nullptr);
    EXPECT_EQ(Command()->GetPoints().GetCount(), 0);
    EXPECT_TRUE(Messages().empty());
    Click(QPoint(20, 20), Qt::RightButton);
    EXPECT_EQ(Editor().CurrentCommand(), nullptr);
}

TEST_F(TSectionSteelAlignInMainWindow, ArcHoopsThroughThreeBarsInTheirOrder)
{
    OpenWithMiddle();
    // Four bars lie on a circle of radius 100 round the middle, giving an upper and a lower half
    // arc between the same ends. The fifth, in the centre, supplies the collinear case.
    AddPointBar(-100, 0);
    AddPointBar(0, 100);
    AddPointBar(100, 0);
    AddPointBar(0, -100);
    AddPointBar(0, 0);
    Press(Editor().actDisposeHoopSteel);
    PressPanel(Editor().SpecialPanel()->actDisposeHoopSteelByThreePoint);
    // The text is read as grade A, diameter 8 and spacing 150. With one spacing given, both the
    // minimum and the maximum are 150, as checked further down.
    Type("A8@150");
    ASSERT_NE(Command(), nullptr);
    ASSERT_STREQ(Command()->ClassName(), "TCaDisposeHSByThreeCommand");
    EXPECT_EQ(Editor().StatusPanel1->text().toStdString(), "请指定弧形箍筋起点，按右键终止或ESC键取消");
    // A lambda rather than a stored list, so every call sees the hoops as they are at that moment.
    const auto arcs = [this] { return Valid<TCaArcHoopSteelShape>(Manager().GetHoops()); };
    // The body's points all lie on one side of the chord from (-100, 0) to
    // (100, 0): +1 above it, -1 below.
    const auto side = [this](TCaCustomSteelDigitizerShape* Hoop) {
        // The cast is valid only for hoops taken from arcs(), which are filtered to this graphic
        // class.
        const auto& body = static_cast<TCaArcHoopSteelShape*>(Hoop->GetShapeGraphic())->GetGeometry().Body;
        // The tolerance of 1e-6 lets the arc's ends, which lie on the chord itself, count for
        // either side.
        const bool above = std::all_of(body.begin(), body.end(), [this](const GPointF& P) {
            return P.Y >= FMiddle.Y - 1e-6;
        });
        const bool below = std::all_of(body.begin(), body.end(), [this](const GPointF& P) {
            return P.Y <= FMiddle.Y + 1e-6;
        });
        // all_of is true for an empty range, so emptiness is tested first; otherwise a hoop
        // without a body would count as lying above. Points on both sides also give 0.
        return body.empty() ? 0 : above ? 1 : below ? -1 : 0;
    };

    ClickAt(-100, 0);
    EXPECT_EQ(Editor().StatusPanel1->text().toStdString(), "请指定弧形箍筋的第二点，按右键终止或ESC键取消");
    ClickAt(0, 100);
    EXPECT_EQ(Editor().StatusPanel1->text().toStdString(), "请指定弧形箍筋的终点，按右键终止或ESC键取消");
    ClickAt(0, 100);
    EXPECT_EQ(Command()->GetPoints().GetCount(), 2) << "the second bar again is no end";
    ClickAt(100, 0);
    ASSERT_EQ(arcs().size(), 1u);
    TCaCustomSteelDigitizerShape* arc = arcs()[0];
    EXPECT_EQ(side(arc), 1) << "the half through (0, 100)";
    const auto* data = static_cast<TCaArcHoopSteelShape*>(arc->GetShapeGraphic())->HoopData();
    EXPECT_EQ(arc->GetSteelLevel(), "A");
    EXPECT_EQ(arc->GetDiameter(), 8);
    EXPECT_EQ(data->GetSpacingMin(), 150);
    EXPECT_EQ(data->GetSpacingMax(), 150);
    EXPECT_EQ(Editor().StatusPanel1->text().toStdString(), "请指定弧形箍筋起点，按右键终止或ESC键取消");

    // Collinear centres drop the third pick without a word.
    ClickAt(-100, 0);
    // No circle passes through three different points on one line, so (-100, 0), (0, 0), (100, 0)
    // cannot make an arc. The first two picks stay and have to be cleared by the right click
    // below.
    ClickAt(0, 0);
    ClickAt(100, 0);
    EXPECT_EQ(Command()->GetPoints().GetCount(), 2);
    EXPECT_EQ(arcs().size(), 1u);
    Click(QPoint(20, 20), Qt::RightButton);
    ASSERT_NE(Editor().CurrentCommand(), nullptr) << "picks held: the arc starts over";
    EXPECT_EQ(Command()->GetPoints().GetCount(), 0);

    ClickAt(-100, 0);
    ClickAt(0, 100);
    ClickAt(100, 0);
    // The list holds this one message only, which also proves that the collinear attempt above
    // reported nothing.
    EXPECT_EQ(Messages(), Strings{"箍筋重合，请重新绘制！"});
    EXPECT_EQ(arcs().size(), 1u);
    EXPECT_EQ(Command()->GetPoints().GetCount(), 2);
    // The refused arc still holds two picks. Without this right click the next click would be
    // taken as its end bar.
    Click(QPoint(20, 20), Qt::RightButton);

    ClickAt(-100, 0);
    // The ends are the same as for the first arc and only the middle bar differs, which is enough
    // to make another hoop.
    ClickAt(0, -100);
    ClickAt(100, 0);
    ASSERT_EQ(arcs().size(), 2u);
    EXPECT_EQ(side(arcs()[1]), -1) << "the other half";
    // The duplicate check depends on the pick order: (-100, 0) to (100, 0) and the reverse count
    // as different hoops, although they run through the same three bars.
    ClickAt(100, 0);
    ClickAt(0, 100);
    ClickAt(-100, 0);
    EXPECT_EQ(arcs().size(), 3u) << "the same bars from the other end make a new hoop";
    EXPECT_TRUE(Messages().empty());

    // The third hoop was completed and holds no picks, so a single right click ends the tool.
    Click(QPoint(20, 20), Qt::RightButton);
    EXPECT_EQ(Editor().CurrentCommand(), nullptr);
}
