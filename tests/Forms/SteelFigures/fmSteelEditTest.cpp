// The bar figure editor offscreen: the element property panel's groups,
// checks and end types; the drawing board's tools, view and selection driven
// by its mouse and key events; saving and closing.
#include "Forms/SteelFigures/fmSteelEdit.h"

#include "BusiModel/Commands/Framework/kvldCommandClasses.h"
#include "BusiModel/Commands/Framework/unCaCommandList.h"
#include "BusiModel/Commands/SteelFigures/unCaAddSteelShapeCommand.h"
#include "BusiModel/Commands/SteelFigures/unCaEditSteelShapeCommand.h"
#include "BusiModel/SteelShapes/unCaSteelPropertyParamList.h"
#include "BusiModel/SteelShapes/unCaSteelStorePointList.h"
#include "BusiModel/SteelShapes/unCaSteelStoreShapeList.h"
#include "Forms/Common/fmInputBox.h"
#include "Forms/MessageRecorder.h"
#include "Forms/SteelFigures/fmSteelDrawingProperty.h"
#include "Forms/SteelFigures/kvldSteelDrawingProperty.h"
#include "Platform/Graphics/kvldBitmap32.h"
#include "support/SteelStoreScope.h"

#include <QAction>
#include <QDockWidget>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

// Looks for the view row whose parameter has this code. Rows without a parameter are passed over
// before the code is read, and a missing code gives -1. Several callers hand the result straight
// on or cast it to an index, so the code must belong to the group shown at that moment.
int RowOf(const TFrmSteelDrawingProperty& Panel, const char* Code)
{
    const auto& rows = Panel.View().Rows();
    for (std::size_t r = 0; r < rows.size(); ++r)
        if (rows[r].Param && rows[r].Param->GetCode() == Code)
            return static_cast<int>(r);
    return -1;
}

TEST(SteelDrawingProperty, AGroupShowsItsParametersAndEditsAreChecked)
{
    kvld::test::TMessageRecorder messages;
    TFrmSteelDrawingProperty panel;
    EXPECT_EQ(panel.GetParamGroup(), "全部");
    EXPECT_EQ(panel.View().GetViewName(), "TCaSteelPropertyParamView");
    const Texts all = panel.RowTexts();
    // A parameter's row reads "code=value", so a row text without '=' is counted as a group's
    // title.
    EXPECT_EQ(std::count_if(all.begin(), all.end(), [](const std::string& T) { return T.find('=') == std::string::npos; }),
              5) << "one row per group";

    panel.SetParamGroup("点");
    panel.UpdateView();
    // Three rows are the title at index 0 and the group's two parameters. The rows are read only
    // after UpdateView, which follows each change of group here.
    ASSERT_EQ(panel.RowTexts().size(), 3u);
    EXPECT_EQ(panel.RowTexts()[0], "点");
    EXPECT_EQ(panel.RowTexts()[2], "点颜色=0");

    panel.SetParamGroup("全部");
    panel.UpdateView();
    // The edit takes the text of the pick list, while the parameter keeps its code: "反向弯钩" is
    // stored as "4" and shown as "反向弯钩" again in the row.
    EXPECT_TRUE(panel.SetValueText(RowOf(panel, "终点类型"), "反向弯钩"));
    EXPECT_EQ(panel.GetSteelPropertyParamList()->GetValue("终点类型"), "4");
    EXPECT_EQ(panel.RowTexts()[static_cast<std::size_t>(RowOf(panel, "终点类型"))], "终点类型=反向弯钩");
    EXPECT_EQ(panel.PickList(RowOf(panel, "起点类型")).size(), 6u);

    struct TCase {
        const char* Code;
        const char* Text;
        const char* Refusal; // nullptr: taken
    } const cases[] = {
        {"圆半径", "0.5", "请输入数字!"}, {"圆半径", "abc", "请输入数字!"}, {"圆半径", "", nullptr},
        {"圆半径", "500", nullptr},        {"字号", "0", "请输入整数!"},    {"字号", "1.5", "请输入整数!"},
        {"字号", "", "请输入整数!"},       {"字号", "12", nullptr},         {"线宽度", "2", nullptr},
    };
    // A refused text must leave the old value and give exactly one message; a taken text must give
    // none. The radius refuses 0.5 with the same words as abc but takes an empty text, whereas the
    // font size refuses an empty one.
    for (const TCase& c : cases) {
        const std::string before = panel.GetSteelPropertyParamList()->GetValue(c.Code);
        EXPECT_EQ(panel.SetValueText(RowOf(panel, c.Code), c.Text), c.Refusal == nullptr) << c.Code << " " << c.Text;
        // The empty radius is taken right after two refusals and expects no message, so Take has
        // to empty the recorder each time.
        EXPECT_EQ(messages.Take(), c.Refusal ? Texts{c.Refusal} : Texts{}) << c.Code << " " << c.Text;
        EXPECT_EQ(panel.GetSteelPropertyParamList()->GetValue(c.Code), c.Refusal ? before : c.Text);
    }

    // Names that begin with '@' are dropped and the others keep their order.
    EXPECT_EQ(kvld::SteelParamFonts({"宋体", "@宋体", "tahoma"}), (Texts{"宋体", "tahoma"}));
    for (const std::string& font : panel.PickList(RowOf(panel, "字体")))
        EXPECT_EQ(font.find('@'), std::string::npos) << font;

    // Replaces the modal colour dialog. Writing to Colour and returning true plays an accepted
    // choice; the number 255 is then stored as the decimal text "255".
    panel.RunColorDialog = [](std::uint32_t& Colour) {
        Colour = 255;
        return true;
    };
    panel.EditButtonClick(RowOf(panel, "线颜色"));
    EXPECT_EQ(panel.GetSteelPropertyParamList()->GetValue("线颜色"), "255");
}

// Opens the editor on a stored figure with an empty sketch and lets tests drive the board through
// its own mouse and key handlers. Screen coordinates in the tests rely on the board size and view
// set up here.
struct TSteelEdit : ::testing::Test {
    TSteelEdit()
    {
        // Registered before the command list is asked for the line tool just below; the destructor
        // unregisters the classes again.
        RegisterCommandClasses();
        // The line tool as a new editor finds it (its one instance keeps its
        // last point from line to line).
        if (auto* line = dynamic_cast<TCaAddSteelLineCommand*>(GetCommandList().GetCommand("TCaAddSteelLineCommand"))) {
            line->Orthogonal = true;
            line->LastPoint = {};
        }
        FFigure = kvld::test::TSteelStoreScope::Figure("N", "两端弯折", "无弯钩");
        // Every shape count in the tests starts from zero because of this.
        FFigure->GetSteelCanvas()->GetSteelDigitShapeList()->Clear(); // an empty sketch
        kvld::GetSteelStore().Save();
        kvld::GetSteelStore().AssignEditCopy(FFigure);
        FEditor.resize(1300, 900);
        FEditor.Setup(FFigure, &kvld::GetSteelStore());
        FEditor.show();
        // The board gets its size before ShowAll, which fits the view to it. At 1080 by 720 the
        // scale is 1/3, so one screen pixel stands for three drawing units, and the coordinates in
        // the tests depend on that.
        Board().resize(1080, 720);
        Board().ShowAll();
    }
    ~TSteelEdit() override { UnregisterCommandClasses(); }
    TFrmSteelImage& Board() { return *FEditor.GetSteelImage(); }
    // Goes to the figure itself and not through the editor, so a test sees what a tool really
    // changed in the drawing.
    TCaSteelCanvas& Canvas() { return *FFigure->GetSteelCanvas(); }
    int Shapes() { return Canvas().GetSteelDigitShapeList()->GetCount(); }
    // Presses and releases at the same point with no move between, so it cannot drag; the rubber
    // band test calls the handlers one by one instead.
    void Click(int X, int Y, TCaMouseButton Button = TCaMouseButton::Left, int Shift = 0)
    {
        Board().ImageMouseDown(Button, Shift, X, Y);
        Board().ImageMouseUp(Button, Shift, X, Y);
    }

    // Members are destroyed from last to first: the editor goes before the recorder and the store
    // scope it works with. FFigure is a plain pointer that is set in the constructor and not
    // deleted here.
    kvld::test::TSteelStoreScope FScope;
    kvld::test::TMessageRecorder FMessages;
    TCaSysStoreSteel* FFigure = nullptr;
    TFrmSteelEdit FEditor;
};

TEST_F(TSteelEdit, ShowAllFitsThePaperAndTheWheelZoomsWithinItsBounds)
{
    EXPECT_FLOAT_EQ(Board().SteelImageProxy().GetScale(), 1.0f / 3);
    EXPECT_TRUE(Board().ImageMouseWheel(120, 540, 360));
    // One wheel step of 120 multiplies the scale by 1.1 and rounds it to six decimals: 1/3 becomes
    // 0.366667.
    EXPECT_FLOAT_EQ(Board().SteelImageProxy().GetScale(), static_cast<float>(std::round(1.0 / 3 * 1.1 * 1e6) / 1e6));
    EXPECT_FALSE(Board().ImageMouseWheel(120, 0, 360)) << "only inside the image";
    kvld::TBitmap32 buffer(1080, 720);
    Board().PaintBoard(buffer, 500, 300);
    EXPECT_EQ(buffer.PixelS(1, 1), 0xFFFFFFFFu) << "the paper";
    // At 0.15, less than half of the fitting 1/3, the paper no longer reaches pixel (1, 1), so the
    // same pixel that was white now shows the background.
    Board().SteelImageProxy().SetScale(0.15);
    Board().SteelImageProxy().SetOffset(0, 0);
    Board().PaintBoard(buffer, 500, 300);
    EXPECT_EQ(buffer.PixelS(1, 1), 0xFF9E958Bu) << "the board's background beside the paper";
}

TEST_F(TSteelEdit, ToolsDrawOnThePaperAndARightClickBeforeTheFirstPointEndsTheTool)
{
    FEditor.actNewLine->trigger();
    EXPECT_TRUE(FEditor.actNewLine->isChecked());
    EXPECT_EQ(FEditor.GetPropertyForm()->GetParamGroup(), "线、弧");
    // No point has been placed yet, so this right click drops the tool: the command is gone, the
    // panel returns to all groups and the action is unchecked.
    Click(100, 100, TCaMouseButton::Right);
    EXPECT_EQ(Board().SteelImageMediator().GetCurrentCommand(), nullptr);
    EXPECT_EQ(FEditor.GetPropertyForm()->GetParamGroup(), "全部");
    EXPECT_FALSE(FEditor.actNewLine->isChecked());

    // A line from screen (0, 0) to (300, 0): drawing (0, 0) to (900, 0).
    FEditor.actNewLine->trigger();
    Click(0, 0);
    Click(300, 0);
    // This right click finishes the line. The next one, after the checks, finds no point placed
    // and therefore ends the tool.
    Click(300, 0, TCaMouseButton::Right);
    ASSERT_EQ(Shapes(), 1);
    const TCaSteelStorePointList& points = *Canvas().GetSteelDigitShapeList()->Items(0)->GetSteelPointList();
    ASSERT_EQ(points.Count(), 2);
    // 300 pixels at a scale of 1/3 are 900 units; the tolerance of 3 is one screen pixel.
    EXPECT_NEAR(points.Points(1)->GetX(), 900, 3);
    Click(300, 0, TCaMouseButton::Right);
    EXPECT_EQ(Board().SteelImageMediator().GetCurrentCommand(), nullptr);

    // Picked on its middle, Delete removes it; Delete again changes nothing.
    Click(150, 0);
    EXPECT_TRUE(Canvas().GetSteelDigitShapeList()->Items(0)->GetSelected());
    Board().ImageKeyDown(46);
    EXPECT_EQ(Shapes(), 0);
    Board().ImageKeyDown(46);
    EXPECT_EQ(Shapes(), 0);
}

TEST_F(TSteelEdit, PressingOnEmptyPaperDrawsTheRubberBandAndARotationAsksItsAngle)
{
    FEditor.actNewLine->trigger();
    Click(60, 60);
    Click(150, 60);
    Click(150, 60, TCaMouseButton::Right);
    Click(150, 60, TCaMouseButton::Right);
    ASSERT_EQ(Shapes(), 1);

    // Only pressed, not clicked, since the rubber band exists from the press to the release. From
    // (10, 10) to (200, 200) it encloses the whole line, which runs from (60, 60) to (150, 60).
    Board().ImageMouseDown(TCaMouseButton::Left, 0, 10, 10);
    EXPECT_NE(Board().SteelImageMediator().GetCurrentCommand(), nullptr) << "the rubber band";
    Board().ImageMouseMove(TFrmSteelImage::kLeftButtonHeld, 0, 200, 200);
    kvld::TBitmap32 buffer(1080, 720);
    Board().PaintBoard(buffer, 200, 200);
    // The pixel lies inside the band but 40 pixels below the line, so its colour comes from the
    // shading and not from the line.
    EXPECT_NE(buffer.PixelS(100, 100), 0xFFFFFFFFu) << "shaded";
    Board().ImageMouseUp(TCaMouseButton::Left, 0, 200, 200);
    EXPECT_EQ(Board().SteelImageMediator().GetCurrentCommand(), nullptr);
    TCaBaseSteelStoreShape& line = *Canvas().GetSteelDigitShapeList()->Items(0);
    ASSERT_TRUE(line.GetSelected());

    // Stands in for running the modal box: it types the angle, presses OK and returns the box's
    // result as a real run would.
    FEditor.RunInputBox = [](TfrmInputBox& Box) {
        EXPECT_EQ(Box.windowTitle().toStdString(), "旋转");
        Box.edtText->setText("90");
        Box.btnOK->click();
        return Box.result();
    };
    FEditor.actRevolve->trigger();
    EXPECT_EQ(FEditor.GetRotateText(), "90");
    const TCaSteelStorePointList& points = *line.GetSteelPointList();
    // The line was horizontal, so after 90 degrees both ends must share one X.
    EXPECT_NEAR(points.Points(0)->GetX(), points.Points(1)->GetX(), 1e-6) << "upright after a quarter turn";
}

TEST_F(TSteelEdit, SavedDrawingsStayAndUnsavedOnesGoWhenTheEditorCloses)
{
    FEditor.actNewPoint->trigger();
    Click(60, 60);
    ASSERT_EQ(Shapes(), 1);
    FEditor.actSave->trigger();
    EXPECT_EQ(FMessages.Take(), Texts{"保存成功！"});
    // The point tool is still active after saving, so a single click adds a second shape that is
    // not saved.
    Click(90, 90);
    ASSERT_EQ(Shapes(), 2);
    // Closing this way falls back to the saved state: the first point stays and the second goes.
    FEditor.reject();
    EXPECT_EQ(Shapes(), 1);
}

} // namespace
