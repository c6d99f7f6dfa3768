// The section edit window and its rebar editor over a pillar of an open
// project, driven offscreen with keys, clicks and the wheel: the steel
// information box, "布角筋", the placement-mode panel, picking by rectangle,
// zoom, the dimension box of a drawn section, and the window's page and
// write-back rules; over a recorded project it keeps the undo history whole.
#include "SectionSteelWindowScene.h"
#include "StrictPagesScope.h"

#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/ComponentSets/unCaTemplateComponent.h"
#include "BusiModel/Foundation/kvldTransactionScope.h"
#include "BusiModel/Commands/SectionSteel/unCaSectionSteelCoordinate.h"
#include "BusiModel/Geometry/unCaPoint.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/ParamShapes/unCaBaseParamDrawing.h"
#include "Forms/ShapeEditor/fmCustomParameterizeShape.h"

using kvld::test::TSectionSteelInMainWindow;

// All texts go to one running rectangle hoop command. An accepted text is rewritten in standard
// form and parsed into the command's fields; a refused one leaves both box and fields as they
// were.
TEST_F(TSectionSteelInMainWindow, TheBoxDuringAHoopCommandAndItsChecks)
{
    Open();
    // Drops what opening the window may have reported, so that the checks below see only messages
    // caused by typing.
    FNotifier.FMessages.clear();
    Press(Editor().actDisposeHoopSteel);
    TfrmDisposeSteelSpecially& panel = *Editor().SpecialPanel();
    ASSERT_TRUE(panel.isVisible());
    EXPECT_EQ(panel.width(), 210);
    EXPECT_TRUE(panel.actDisposeHoopSteelByRect->isChecked());
    EXPECT_EQ(panel.lblTitle->text().toStdString(), "绘制箍筋");
    ASSERT_NE(Command(), nullptr);
    EXPECT_STREQ(Command()->ClassName(), "TCaDisposeHSByRectCommand");
    EXPECT_EQ(BoxText(), "A10@100/200") << "the command's last text";

    // The lower-case grade, the dash in place of the at sign and the trailing star are all put
    // right, so the text is accepted without a message.
    Type("a10-100/200*");
    EXPECT_EQ(BoxText(), "A10@100/200");
    EXPECT_EQ(Command()->DenseSpacing, 100);
    EXPECT_EQ(Command()->NormalSpacing, 200);
    EXPECT_EQ(Command()->SteelInfo, "A10@100/200");
    struct TCase {
        const char* Text;
        const char* Message;
        const char* Grade;
        double Diameter, Dense, Normal;
    };
    // The rows build on each other. A single spacing counts for both, so the first gives 100 and
    // 100; the second is refused and expects those same values. Equal spacings are allowed, as the
    // third row shows.
    const TCase cases[] = {
        {"A10@100", "", "A", 10, 100, 100},
        {"A10@200/100", "箍筋加密间距应小于非加密间距，正确格式如A10@100/200", "A", 10, 100, 100},
        {"A10@100/100", "", "A", 10, 100, 100},
        {"BF25@100/200", "", "BF", 25, 100, 200},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Text);
        const std::string before = BoxText();
        Type(c.Text);
        // Messages() hands over what has been collected and empties the list, so it is read once
        // and kept for both branches.
        const std::vector<std::string> messages = Messages();
        if (*c.Message) {
            ASSERT_EQ(messages, std::vector<std::string>{c.Message});
            EXPECT_EQ(BoxText(), before) << "the previous text is back";
        } else {
            EXPECT_EQ(messages, std::vector<std::string>{});
            EXPECT_EQ(BoxText(), c.Text);
        }
        EXPECT_EQ(Command()->Grade, c.Grade);
        EXPECT_EQ(Command()->Diameter, c.Diameter);
        EXPECT_EQ(Command()->DenseSpacing, c.Dense);
        EXPECT_EQ(Command()->NormalSpacing, c.Normal);
    }
    // Accepted texts went into the hoop group of the history.
    std::vector<std::string> hoops;
    // Group 0 is the one the hoop tool's texts are filed under; the last accepted row must be
    // found there.
    GetComboBoxItems().FillItems(hoops, 0);
    EXPECT_NE(std::find(hoops.begin(), hoops.end(), "BF25@100/200"), hoops.end());
}

// Follows the corner bar tool from typing to placing. The press of the right button lays the bars
// out, while the release decides whether the tool ends, so the two are sent apart first and then
// as one click.
TEST_F(TSectionSteelInMainWindow, CornerBarsFromTheBoxAndTheRightButton)
{
    Open();
    FNotifier.FMessages.clear();
    Press(Editor().actDisposeCornerSteel);
    ASSERT_NE(Command(), nullptr);
    EXPECT_FALSE(Editor().SpecialPanel()->isVisible()) << "no sub-modes";
    EXPECT_EQ(BoxText(), Command()->SteelInfo);
    EXPECT_EQ(Editor().StatusPanel1->text().toStdString(), "请输入钢筋信息后，右键点击画板布置角筋。");
    // A plus sign with nothing after it fails the format check, before any diameter is looked up.
    Type("4B25+");
    EXPECT_EQ(Messages(), std::vector<std::string>{"钢筋信息格式输入有误，正确格式如4C20、2C20+2C22"});
    // The format is right this time, so the refusal comes from the diameter alone. Only one
    // message is expected because the previous check emptied the list.
    Type("4B28");
    EXPECT_EQ(Messages(), std::vector<std::string>{"钢筋直径输入有误，正确的钢筋直径请查看钢筋比重设置表！"})
        << "not in the unit-weight table";
    EXPECT_EQ(BoxText(), Command()->SteelInfo) << "the previous text is back";
    Type("4b22");
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(Command()->Diameter, 22);

    // A press executes; a release elsewhere keeps the command.
    QTest::mousePress(Editor().Image, Qt::RightButton, {}, QPoint(30, 30));
    // Read between press and release: the first bar already has the new diameter while the button
    // is still down.
    EXPECT_EQ(FPillar->GetSteelShapeManager().GetLongBars().GetSteelShape(0)->GetDiameter(), 22);
    // The release is 4 pixels to the right of the press, which is enough for it not to count as a
    // click that ends the tool.
    QTest::mouseRelease(Editor().Image, Qt::RightButton, {}, QPoint(34, 30));
    ASSERT_NE(Editor().CurrentCommand(), nullptr);
    EXPECT_TRUE(Editor().actDisposeCornerSteel->isChecked());
    QTest::mouseClick(Editor().Image, Qt::RightButton, {}, QPoint(30, 30));
    EXPECT_EQ(Editor().CurrentCommand(), nullptr);
    EXPECT_FALSE(Editor().actDisposeCornerSteel->isChecked()) << "the tools are released";
    // Still four bars after the button was pressed twice: placing corner bars again replaces them
    // and does not add to them.
    EXPECT_EQ(LongBars(), "4B22");
    EXPECT_TRUE(Messages().empty());
    // Laying out bars leaves no undo step behind.
    EXPECT_FALSE(TCaUndoRedoManager::GetInstance().CanUndo(1));

    // Started again, the command shows the text it was last given.
    Press(Editor().actDisposeCornerSteel);
    EXPECT_EQ(BoxText(), "4B22");
    // The command list keeps one object per class name and the editor runs that same object, which
    // is why the last text is still there when the tool is started again.
    EXPECT_EQ(dynamic_cast<TCaBaseDisposeSteelCommand*>(GetCommandList().GetCommand("TCaDisposeCornerSteelCommand")),
              Command());
    QTest::keyClick(Editor().Image, Qt::Key_Escape);
    EXPECT_EQ(Editor().CurrentCommand(), nullptr);
}

// One panel serves several tools. Its width, title and visible modes follow the tool that is
// started, and a collapsed panel comes back at full height.
TEST_F(TSectionSteelInMainWindow, PanelWidthsCollapseAndHistoryGroups)
{
    Open();
    TfrmDisposeSteelSpecially& panel = *Editor().SpecialPanel();
    Press(Editor().actDisposeSteelSpecially);
    ASSERT_TRUE(panel.isVisible());
    EXPECT_EQ(panel.width(), 250);
    EXPECT_EQ(panel.lblTitle->text().toStdString(), "特殊布筋");
    EXPECT_TRUE(panel.actDisposeSteelByLineCorner->isChecked());
    EXPECT_FALSE(panel.actDisposeHoopSteelByRect->isVisible());
    // Kept to check both that collapsing makes the panel lower and that the next showing restores
    // exactly this height.
    const int full = panel.height();
    QTest::mouseClick(panel.btnHide, Qt::LeftButton);
    EXPECT_TRUE(panel.GetCollapsed());
    EXPECT_LT(panel.height(), full);
    EXPECT_EQ(panel.btnHide->toolTip().toStdString(), "展开窗体");
    // Escape is pressed while the panel is collapsed, so the next tool has to expand it again.
    QTest::keyClick(Editor().Image, Qt::Key_Escape);
    EXPECT_FALSE(panel.isVisible());
    Press(Editor().actDisposeHoopSteel);
    ASSERT_TRUE(panel.isVisible());
    EXPECT_FALSE(panel.GetCollapsed()) << "shown again, expanded";
    EXPECT_EQ(panel.height(), full);
    QTest::keyClick(Editor().Image, Qt::Key_Escape);

    // The same text is offered to two groups. The hoop tool's list must leave it out even though
    // it was added under 0, while the corner tool's list must have it; findText returns -1 for a
    // text that is not there.
    GetComboBoxItems().AddText("7C18", 888);
    GetComboBoxItems().AddText("7C18", 0);
    Press(Editor().actDisposeHoopSteel);
    EXPECT_EQ(Editor().cbbSteelInfo->findText("7C18"), -1) << "group 0 lists it not";
    QTest::keyClick(Editor().Image, Qt::Key_Escape);
    Press(Editor().actDisposeCornerSteel);
    EXPECT_GE(Editor().cbbSteelInfo->findText("7C18"), 0);
}

// Three parts on one open window: a rectangle pick over bars of mixed state, zooming with the
// wheel, and the tools that depend on the component's subclass.
TEST_F(TSectionSteelInMainWindow, RectanglePickWheelZoomAndEndPillarTools)
{
    {
        // Set up as no step of the user's does, outside the history.
        const TCaNonUndoableScope setUp;
        // Set before Open(), so that the layout has five bars: the four corners and one side bar.
        FShape->GetSteelParamList()->SetParamExprByCode("全部纵筋", "5C20");
    }
    Open();
    TCaSteelShapeManager& manager = FPillar->GetSteelShapeManager();
    ASSERT_EQ(manager.GetLongBars().GetCount(), 5);
    // The three lowest bars on the screen: the two lower corners, picked,
    // and the side bar, not picked; a rectangle round the three.
    std::vector<int> order{0, 1, 2, 3, 4};
    // Screen y grows downwards, so sorting by falling y puts the lowest bars first.
    std::sort(order.begin(), order.end(), [this](int A, int B) { return BarPixel(A).y() > BarPixel(B).y(); });
    // Sized 1 by 1 because united() ignores a null rectangle, and a point of size 0 by 0 would be
    // lost.
    QRect band(BarPixel(order[0]), QSize(1, 1));
    for (int k = 1; k < 3; ++k)
        band = band.united(QRect(BarPixel(order[k]), QSize(1, 1)));
    band.adjust(-10, -10, 10, 10);
    // The fourth bar has to stay outside the rectangle, or the expected selection below would not
    // hold.
    ASSERT_FALSE(band.contains(BarPixel(order[3])));
    for (int k : {0, 1})
        QTest::mouseClick(Editor().Image, Qt::LeftButton, {}, BarPixel(order[k]));
    const QPoint from(band.left(), band.top());
    // Press, move and release make up the rectangle; it starts at the top left corner of the band,
    // 10 pixels clear of the nearest bar centre in both directions.
    QTest::mousePress(Editor().Image, Qt::LeftButton, {}, from);
    QTest::mouseMove(Editor().Image, band.bottomRight());
    QTest::mouseRelease(Editor().Image, Qt::LeftButton, {}, band.bottomRight());
    std::vector<bool> selected;
    for (int k = 0; k < 5; ++k)
        selected.push_back(manager.GetLongBars().GetSteelShape(order[k])->GetSelected());
    // The rectangle inverts what it covers: the two picked corners are dropped, the side bar
    // becomes picked, and the two bars outside stay unpicked.
    EXPECT_EQ(selected, (std::vector<bool>{false, false, true, false, false}));

    const QPoint centre = Editor().Image->rect().center();
    // Sends one wheel event at the middle of the canvas and returns the scale after it. A delta of
    // 120 is one notch of an ordinary wheel.
    const auto wheel = [&](int Delta) {
        QWheelEvent event(centre, Editor().Image->mapToGlobal(centre), {}, {0, Delta}, Qt::NoButton, {},
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(Editor().Image, &event);
        return Editor().View().Scale;
    };
    double x0 = 0;
    double y0 = 0;
    // The model point under the cursor before zooming; the same pixel is converted again
    // afterwards and must give the same point.
    Editor().Logic().ScreenToModel(Editor().View(), centre.x(), centre.y(), x0, y0);
    // One notch multiplies the scale by 1.1 and rounds to three decimals: 1.234 would become
    // 1.3574 and then 1.357. It has to be worked out before the wheel turns, as it starts from the
    // current scale.
    const double zoomIn = std::round(Editor().View().Scale * 1.1 * 1000) / 1000;
    EXPECT_DOUBLE_EQ(wheel(120), zoomIn);
    EXPECT_DOUBLE_EQ(Editor().Proxy().GetZoom(), zoomIn);
    double x1 = 0;
    double y1 = 0;
    Editor().Logic().ScreenToModel(Editor().View(), centre.x(), centre.y(), x1, y1);
    EXPECT_NEAR(x1, x0, 1e-6) << "the point under the cursor stays";
    EXPECT_NEAR(y1, y0, 1e-6);
    // 1.1 to the power of 60 is about 304, so the limit of 16 is reached from any scale above
    // roughly 0.06.
    for (int i = 0; i < 60; ++i)
        wheel(120);
    EXPECT_EQ(Editor().View().Scale, 16) << "at most the largest zoom";

    EXPECT_FALSE(Editor().actDisposeExtendArea->isVisible());
    {
        const TCaNonUndoableScope kindChanged;
        // The subclass is changed on the component set that owns the pillar's template, outside
        // the history.
        FPillar->GetTemplate()->GetOwnerComponentSet()->SetCompSubClass("端柱");
    }
    // The tools' visibility is checked after an explicit refresh, which takes up the new subclass.
    Editor().Refresh();
    EXPECT_TRUE(Editor().actDisposeExtendArea->isVisible());
    EXPECT_TRUE(Editor().actModifyExtendArea->isVisible());
}

TEST_F(TSectionSteelInMainWindow, PagesRememberAndClosingWritesBack)
{
    TfrmSectionEdit& window = Open(true);
    EXPECT_FALSE(window.RzPageControl1->isTabVisible(window.RzPageControl1->indexOf(window.tbsCustomParamShape)))
        << "a system section";
    EXPECT_EQ(window.RzPageControl1->currentWidget(), window.tbsSectionSteelConfig);
    EXPECT_EQ(window.GetCurrentComponent(), FPillar);
    EXPECT_FALSE(TCaUndoRedoManager::GetInstance().CanUndo(1)) << "nothing to undo after a load";
    const double fitted = Editor().View().Scale;
    // 400 × 600 widened by 100 along X and 60 along Y on each side fills the canvas.
    const QWidget& canvas = *Editor().Image;
    // The smaller ratio wins so that both directions fit: a canvas of 900 by 720 would give
    // min(1.5, 1) = 1.
    EXPECT_NEAR(fitted, std::min(canvas.width() / 600.0, canvas.height() / 720.0), 1e-9);
    const QPoint centre = Editor().Image->rect().center();
    QWheelEvent event(centre, Editor().Image->mapToGlobal(centre), {}, {0, 120}, Qt::NoButton, {},
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(Editor().Image, &event);
    const double zoomed = Editor().View().Scale;
    // If the wheel had not changed the scale, the two loads below could not be told apart.
    ASSERT_NE(zoomed, fitted);

    // Without Remember the window keeps its component and the view.
    ASSERT_FALSE(window.LoadComponent(FPillar, false));
    EXPECT_EQ(Editor().View().Scale, zoomed);
    EXPECT_EQ(window.GetCurrentComponent(), FPillar);
    // Loading the component already shown returns false with either flag; the flag only decides
    // whether the view is fitted again.
    ASSERT_FALSE(window.LoadComponent(FPillar, true));
    EXPECT_DOUBLE_EQ(Editor().View().Scale, fitted) << "Remember fits the view again";

    // Closing writes the long bars of the layout back.
    QTest::mouseClick(Editor().Image, Qt::LeftButton, {}, BarPixel(0));
    QTest::mouseClick(Editor().btnDeleteSteel, Qt::LeftButton);
    // Deleting one of the four corner bars is written to the parameter at once, before the window
    // closes.
    EXPECT_EQ(LongBars(), "3C20");
    {
        // The parameter already reads 3C20 after the deletion, so another text is put there first.
        // Only then does finding 3C20 after the close prove that closing writes the layout back.
        const TCaNonUndoableScope typedElsewhere;
        FShape->GetSteelParamList()->SetParamExprByCode("全部纵筋", "typed");
    }
    window.close();
    EXPECT_EQ(LongBars(), "3C20");
    EXPECT_FALSE(TCaUndoRedoManager::GetInstance().CanUndo(1));
}

// Page "截面" of a drawn section shows a copy of its polygon, which viewing
// never changes; both pages show the section's own grid.
TEST_F(TSectionSteelInMainWindow, ADrawnSectionShowsItsPolygonOnThePageSection)
{
    TCaCustomParameterizeShape& section = GiveDrawnSection("4C20");
    {
        const TCaNonUndoableScope setUp;
        // The arguments are width, X spacing, height and Y spacing. All four numbers differ, so a
        // mix-up of any two would show in the comparison below.
        section.SetGrid(2000, 50, 1600, 80);
    }
    TfrmSectionEdit& window = Open();
    // The rebar editor's canvas takes the grid the section was drawn on.
    const TCaSectionSteelCoordinate& grid = Editor().Proxy().GetSectionCoordinate();
    EXPECT_EQ((std::vector<int>{grid.GetWidth(), grid.GetXSpacing(), grid.GetHeight(), grid.GetYSpacing()}),
              (std::vector<int>{2000, 50, 1600, 80}));
    QTabWidget& pages = *window.RzPageControl1;
    ASSERT_TRUE(pages.isTabVisible(pages.indexOf(window.tbsCustomParamShape)));
    EXPECT_EQ(pages.currentWidget(), window.tbsSectionSteelConfig);
    const TCaCustomParameterizeShape& shown = window.ShapeEditor->Logic().GetShape();
    // Different addresses: the page works on an object of its own and not on the pillar's section.
    EXPECT_NE(&shown, &section);
    const auto outline = [](const TCaCustomParameterizeShape& Shape) {
        std::vector<std::pair<double, double>> points;
        // A shape without an outline gives an empty list, since the loop checks the pointer before
        // each use.
        const TCaPointList* line = Shape.GetOutlineLine() ? Shape.GetOutlineLine()->GetPointList() : nullptr;
        for (int i = 0; line && i < line->GetCount(); ++i)
            points.emplace_back(line->GetPoint(i)->GetX(), line->GetPoint(i)->GetY());
        return points;
    };
    // Spelled out in numbers, so that the later comparison of the two outlines cannot succeed with
    // both of them empty. The first corner is not repeated at the end.
    EXPECT_EQ(outline(shown), (std::vector<std::pair<double, double>>{{0, 0}, {400, 0}, {400, 600}, {0, 600}}));
    EXPECT_EQ(shown.GetGridWidth(), section.GetGridWidth());
    pages.setCurrentWidget(window.tbsCustomParamShape);
    QApplication::processEvents();
    EXPECT_TRUE(window.ShapeEditor->isVisible());
    EXPECT_FALSE(window.ShapeEditor->ToolBar->isVisible()) << "viewed, not drawn";
    // Compared after the page has been shown, which is when a change to the section's own polygon
    // would appear.
    EXPECT_EQ(outline(section), outline(shown));
}

// Clicking a dimension text opens an edit box over it. Enter either refuses the value, restoring
// box, section and bars, or takes it, resizing the section and laying the bars out anew.
TEST_F(TSectionSteelInMainWindow, DimensionBoxOfADrawnSectionRefusesAndKeepsTheOldValue)
{
    // 4 corner bars and 12 side bars make the 16 counted below; that many side bars are what makes
    // a very short side impossible.
    TCaCustomParameterizeShape& section = GiveDrawnSection("4C20+12C20");
    Open();
    TCaSteelShapeManager& manager = FPillar->GetSteelShapeManager();
    ASSERT_EQ(manager.GetLongBars().GetCount(), 16);
    // The bars fit at the start, so the refusal of 60 further down comes from the shorter side.
    ASSERT_FALSE(manager.HasOverlappingBars());
    // Collects the centres in list order. They are later compared exactly, without a tolerance, so
    // a refused value has to bring back the very same layout.
    const auto bars = [&manager] {
        std::vector<std::pair<double, double>> centres;
        for (int i = 0; i < manager.GetLongBars().GetCount(); ++i) {
            double x = 0;
            double y = 0;
            manager.GetLongBarCentre(manager.GetLongBars().GetSteelShape(i)->GetSIX(), x, y);
            centres.emplace_back(x, y);
        }
        return centres;
    };
    const auto before = bars();
    // The text of a side 400 long, under the cursor.
    Editor().Image->repaint();
    TCaCustomLabelLineList& lines = *section.GetLabelLineList();
    // Stays -1 if no label is 400 long, which the check after the loop catches; otherwise the
    // first match is taken.
    int side = -1;
    for (int i = 0; i < lines.Count() && side < 0; ++i)
        if (lines.GetLine(i)->GetLength() == 400)
            side = i;
    ASSERT_GE(side, 0);
    double textX = 0;
    double textY = 0;
    ASSERT_TRUE(lines.GetLine(side)->GetTextPosition(textX, textY));
    const kvld::TViewTransform view = Editor().View();
    // The label's position is in model units; the current view turns it into the pixel to click.
    // The view must not change between here and the clicks.
    const QPoint text(static_cast<int>(kvld::WorldToScreenX(textX, view)),
                      static_cast<int>(kvld::WorldToScreenY(textY, view)));
    QLineEdit& box = *Editor().edtShapeLabel;
    EXPECT_FALSE(box.isVisible());
    QTest::mouseClick(Editor().Image, Qt::LeftButton, {}, text);
    ASSERT_TRUE(box.isVisible());
    EXPECT_EQ(box.text().toStdString(), "400");
    EXPECT_TRUE(box.hasFocus());
    EXPECT_TRUE(box.geometry().contains(text));

    struct TCase {
        const char* Typed;
        const char* Message;
    };
    // The range excludes 0 and includes 2000, so 2001 is just outside it. 60 is within the range
    // and passes that check, but is refused because the side bars no longer fit.
    const TCase refused[] = {
        {"", "标注值不能为空，请重新输入！"},
        {"2001", "标注值只能是(0,2000]之间的数值，请重新输入！"},
        {"0", "标注值只能是(0,2000]之间的数值，请重新输入！"},
        {"4a", "标注值只能是(0,2000]之间的数值，请重新输入！"},
        {"60", "多边形边长太短，导致边筋布置不下，请调整！"},
    };
    for (const TCase& c : refused) {
        SCOPED_TRACE(c.Typed);
        // Empties the message list, so that each row sees only its own message.
        Messages();
        // The box is cleared by hand because the first row types nothing; without this its old 400
        // would be entered again.
        box.selectAll();
        box.del();
        QTest::keyClicks(&box, c.Typed);
        QTest::keyClick(&box, Qt::Key_Return);
        EXPECT_EQ(Messages(), std::vector<std::string>{c.Message});
        EXPECT_TRUE(box.isVisible());
        // The box stays open with the old value, so every row starts from the same state.
        EXPECT_EQ(box.text().toStdString(), "400") << "the old value is back";
        EXPECT_DOUBLE_EQ(section.GetWidthX(), 400);
        EXPECT_DOUBLE_EQ(section.GetHeightY(), 600);
        EXPECT_EQ(bars(), before) << "the layout is as it was";
    }

    // Esc drops the box; a fitting value is taken with a leading zero gone.
    QTest::keyClick(&box, Qt::Key_Escape);
    EXPECT_FALSE(box.isVisible());
    // The same pixel still hits the text, because none of the refused values moved the section or
    // its labels.
    QTest::mouseClick(Editor().Image, Qt::LeftButton, {}, text);
    ASSERT_TRUE(box.isVisible());
    box.selectAll();
    QTest::keyClicks(&box, "0500");
    QTest::keyClick(&box, Qt::Key_Return);
    EXPECT_TRUE(Messages().empty());
    EXPECT_FALSE(box.isVisible());
    EXPECT_TRUE(Editor().Image->hasFocus());
    // 400 + 600 becomes 500 + 600 = 1100. The sum is used so that it does not matter which
    // direction the clicked label measures.
    EXPECT_DOUBLE_EQ(section.GetWidthX() + section.GetHeightY(), 1100) << "one side is 500 long now";
    EXPECT_NE(bars(), before);
    EXPECT_FALSE(TCaUndoRedoManager::GetInstance().CanUndo(1));
}

namespace {

// The same window over a project the undo store records from its opening on.
struct TRecordedSectionSteel : TSectionSteelInMainWindow {
    // A member of the derived struct, so it is built after the base scene and destroyed before it.
    kvld::test::TRecordingStore FStore;
};

} // namespace

// The rebar editor's work is unrecorded and writes nothing between the steps
// outside its own unrecorded edits: after corner and side bars placed, a bar
// picked and deleted,
// the canvas painted and the window closed, the next step undoes and redoes
// and the store refuses neither.
TEST_F(TRecordedSectionSteel, EditingTheBarsLeavesTheNextStepWhole)
{
    // Declared first, so it holds until the test ends and covers the editing, the painting, the
    // closing and the undo and redo.
    const kvld::test::TStrictPagesScope strict;
    TfrmSectionEdit& window = Open();
    Messages();
    Press(Editor().actDisposeCornerSteel);
    Type("4b22");
    QTest::mousePress(Editor().Image, Qt::RightButton, {}, QPoint(30, 30));
    QTest::mouseRelease(Editor().Image, Qt::RightButton, {}, QPoint(30, 30));
    QTest::mouseClick(Editor().Image, Qt::RightButton, {}, QPoint(30, 30));
    ASSERT_EQ(Editor().CurrentCommand(), nullptr);
    // A reference to the manager's own list, so the later count sees the side bars without
    // fetching it again.
    const TCaLongSteelList& bars = FPillar->GetSteelShapeManager().GetLongBars();
    ASSERT_EQ(bars.GetCount(), 4);
    // A side bar between the first two corners, then the first corner deleted.
    Press(Editor().actDisposeSideSteel);
    QTest::mouseClick(Editor().Image, Qt::LeftButton, {}, BarPixel(0));
    QTest::mouseClick(Editor().Image, Qt::LeftButton, {}, BarPixel(1));
    EXPECT_GT(bars.GetCount(), 4) << "side bars placed";
    // Ends the side bar tool; with it still running, the next click would be a pick for that tool
    // and would not select the bar.
    QTest::keyClick(Editor().Image, Qt::Key_Escape);
    QTest::mouseClick(Editor().Image, Qt::LeftButton, {}, BarPixel(0));
    QTest::mouseClick(Editor().btnDeleteSteel, Qt::LeftButton);
    // Paints at once, so that drawing the changed layout happens before the window closes and
    // under the same strict scope.
    Editor().Image->repaint();
    window.close();
    EXPECT_FALSE(FStore.Store().CanUndo(1)) << "the editor's work is no step";

    TCaComponentSet& definition = *FPillar->GetTemplate()->GetOwnerComponentSet();
    {
        // The step ends with this block, so the rename is complete before undo is called.
        const kvld::TTransactionScope step("改名");
        definition.SetName("KZ2");
    }
    // The rename is the only step there is, so a single undo has to bring back the first name and
    // a single redo the second.
    FForm.actUndoExecute();
    EXPECT_EQ(definition.GetName(), "KZ1");
    FForm.actRedoExecute();
    EXPECT_EQ(definition.GetName(), "KZ2");
    EXPECT_EQ(Messages(), std::vector<std::string>{}) << "the store refused a step";
}
