// The rebar editor's modifying tools over the 400 x 600 pillar, driven
// offscreen: long bars retyped in place, refused when the counts differ, all
// made one kind by a single group, a whole side-bar run laid out again; hoops
// of different values shown as "?" and all given one typed notation.
#include "SectionSteelBarsScene.h"
#include "StrictPagesScope.h"

#include "BusiModel/SteelShapes/unCaHoopSteelShape.h"
#include "BusiModel/SteelShapes/unCaRectangleHoopSteelShape.h"

namespace {

using kvld::test::Strings;

struct TSectionSteelModifyInMainWindow : kvld::test::TSectionSteelBarsInMainWindow {
    // Picking and typing write no undo page between the steps: a write faults
    // where it happens.
    const kvld::test::TStrictPagesScope FStrict;
    // A rectangle over the whole section, drawn from one empty pixel to another.
    void DragOverAll()
    {
        const QPoint from = Pixel(-400, -450);
        const QPoint to = Pixel(400, 450);
        QTest::mousePress(Editor().Image, Qt::LeftButton, {}, from);
        QTest::mouseRelease(Editor().Image, Qt::LeftButton, {}, to);
    }
    // Types Text over the box's text and presses Enter there.
    void EnterText(const char* Text)
    {
        FWindow->activateWindow();
        QTest::mouseClick(&Box(), Qt::LeftButton);
        Box().selectAll();
        QTest::keyClicks(&Box(), Text);
        QTest::keyClick(&Box(), Qt::Key_Return);
        QApplication::processEvents();
    }
    // The grade and diameter of every valid long bar, in list order.
    Strings Bars()
    {
        Strings texts;
        TCaLongSteelList& bars = Manager().GetLongBars();
        for (int i = 0; i < bars.GetCount(); ++i)
            if (const TCaCustomSteelDigitizerShape* bar = bars.GetSteelShape(i); bar->GetValid())
                texts.push_back(bar->GetSteelLevel() + std::to_string(static_cast<int>(bar->GetDiameter())));
        return texts;
    }
    void PlaceSideRun(const char* Text)
    {
        Press(Editor().actDisposeSideSteel);
        Type(Text);
        PickCorners({0, 1});
        Click(QPoint(20, 20), Qt::RightButton);
    }
};

} // namespace

TEST_F(TSectionSteelModifyInMainWindow, LongBarsTakeTheTypedNotationWhenTheCountsAgree)
{
    Open();
    FNotifier.FMessages.clear();
    Press(Editor().actModifyLongSteel);
    ASSERT_NE(Command(), nullptr);
    ASSERT_STREQ(Command()->ClassName(), "TCaDisposeModifyLongSteelCommand");
    EXPECT_EQ(Editor().StatusPanel1->text().toStdString(), "选择纵筋点(支持点选，多选，框选)，右键确定");
    PickCorners({0, 1, 2, 3});
    Click(QPoint(20, 20), Qt::RightButton);
    EXPECT_EQ(BoxText(), "4C20");
    EXPECT_EQ(Editor().StatusPanel1->text().toStdString(), "在钢筋信息框中输入新的钢筋信息，右键或回车确定");
    EnterText("4B25");
    EXPECT_EQ(Bars(), (Strings{"B25", "B25", "B25", "B25"}));
    Press(Editor().actModifyLongSteel);
    PlaceSideRun("2B20");
    ASSERT_EQ(Bars().size(), 6u);

    Press(Editor().actModifyLongSteel);
    DragOverAll();
    Click(QPoint(20, 20), Qt::RightButton);
    EXPECT_EQ(BoxText(), "4B25+2B20");
    EnterText("4C25+2C22");
    EXPECT_EQ(Bars(), (Strings{"C25", "C25", "C25", "C25", "C22", "C22"}));
    EXPECT_TRUE(Messages().empty());

    for (const char* refused : {"4C25+3C22", "5C25+1C22"}) {
        DragOverAll();
        Click(QPoint(20, 20), Qt::RightButton);
        EXPECT_EQ(BoxText(), "4C25+2C22");
        EnterText(refused);
        EXPECT_EQ(Messages(), Strings{"钢筋的数量信息错误，不能修改钢筋的数量信息！"}) << refused;
        EXPECT_EQ(BoxText(), "4C25+2C22") << "the shown notation comes back";
        EXPECT_EQ(Bars(), (Strings{"C25", "C25", "C25", "C25", "C22", "C22"}));
        Manager().DeselectAll();
    }
    DragOverAll();
    Click(QPoint(20, 20), Qt::RightButton);
    EnterText("6C25");
    EXPECT_EQ(Bars(), Strings(6, "C25"));
    EXPECT_TRUE(Messages().empty());

    // A right click without picks applies a typed text and ends the tool.
    PickCorners({0});
    Click(QPoint(20, 20), Qt::RightButton);
    Type("1B22");
    Click(QPoint(20, 20), Qt::RightButton);
    EXPECT_EQ(Editor().CurrentCommand(), nullptr);
    EXPECT_EQ(Bars().front(), "B22");
}

TEST_F(TSectionSteelModifyInMainWindow, AWholeSideRunIsLaidOutAgainAndAPartOfItKeepsItsCount)
{
    Open();
    FNotifier.FMessages.clear();
    PlaceSideRun("2B20");
    ASSERT_EQ(SideBars(), (Strings{"B20 33", "B20 67"}));
    const auto sides = Valid<TCaSideSteelShape>(Manager().GetLongBars());
    const auto pixelOf = [this](const TCaCustomSteelDigitizerShape* Bar) {
        const GPointF c = Centre(Bar);
        return Pixel(c.X, c.Y);
    };
    Press(Editor().actModifyLongSteel);
    Click(pixelOf(sides[0]));
    Click(QPoint(20, 20), Qt::RightButton);
    EXPECT_EQ(BoxText(), "1B20");
    EnterText("3B20");
    EXPECT_EQ(Messages(), Strings{"钢筋的数量信息错误，不能修改钢筋的数量信息！"}) << "part of the run";
    EXPECT_EQ(SideBars().size(), 2u);

    Manager().DeselectAll();
    Click(pixelOf(sides[0]));
    Click(pixelOf(sides[1]));
    Click(QPoint(20, 20), Qt::RightButton);
    EXPECT_EQ(BoxText(), "2B20");
    EnterText("3B20");
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(SideBars(), (Strings{"B20 25", "B20 75", "B20 50"}));
}

TEST_F(TSectionSteelModifyInMainWindow, HoopsOfDifferentValuesShowAQuestionMarkAndTakeOneNotation)
{
    Open();
    FNotifier.FMessages.clear();
    Press(Editor().actDisposeHoopSteel);
    Type("A10@100/200");
    PickCorners({0, 2});
    Type("A10@100/150");
    PickCorners({1, 3});
    // The cached tool keeps its last text for the next user.
    Type("A10@100/200");
    Click(QPoint(20, 20), Qt::RightButton);
    ASSERT_EQ(Editor().CurrentCommand(), nullptr);
    const auto hoops = Valid<TCaRectangleHoopSteelShape>(Manager().GetHoops());
    ASSERT_GE(hoops.size(), 2u);

    Press(Editor().actModifyHoopSteel);
    ASSERT_NE(Command(), nullptr);
    ASSERT_STREQ(Command()->ClassName(), "TCaModifyHoopSteelCommand");
    EXPECT_EQ(Editor().StatusPanel1->text().toStdString(), "选择箍筋线(支持点选，多选，框选)，右键确定");
    DragOverAll();
    Click(QPoint(20, 20), Qt::RightButton);
    EXPECT_EQ(BoxText(), "?");
    EnterText("A8@150");
    for (TCaCustomSteelDigitizerShape* hoop : Valid<TCaRectangleHoopSteelShape>(Manager().GetHoops())) {
        const auto* data = static_cast<TCaHoopSteelShape*>(hoop->GetShapeGraphic())->HoopData();
        EXPECT_EQ(hoop->GetSteelLevel(), "A");
        EXPECT_EQ(hoop->GetDiameter(), 8);
        EXPECT_EQ(data->GetSpacingMin(), 150);
        EXPECT_EQ(data->GetSpacingMax(), 150);
    }
    EXPECT_EQ(Editor().StatusPanel1->text().toStdString(), "在钢筋信息框中输入新的钢筋信息，右键或回车确定")
        << "waits for the next pick";

    DragOverAll();
    Click(QPoint(20, 20), Qt::RightButton);
    EXPECT_EQ(BoxText(), "A8@150") << "equal hoops show their notation";
    EnterText("CF12@100/200");
    for (TCaCustomSteelDigitizerShape* hoop : Valid<TCaRectangleHoopSteelShape>(Manager().GetHoops())) {
        EXPECT_EQ(hoop->GetSteelLevel(), "CF");
        EXPECT_EQ(hoop->GetDiameter(), 12);
    }
}
