// The rubber bands of the rebar editor's picking tools, drawn over the canvas
// of the section edit window while the cursor moves after the first picks,
// and the selection rectangle of the modify tools while the left button drags.
#include "SectionSteelBarsScene.h"

#include <QImage>

#include <functional>

using kvld::test::TSectionSteelBarsInMainWindow;

namespace {

// Pixels of the blue bands: opaque blue, or blue at alpha 200 over anything.
int BluePixels(const QImage& Image)
{
    // Counts by colour alone, so blue drawn by anything else on the canvas counts too. The callers
    // therefore compare two counts and never judge one by itself.
    int count = 0;
    for (int y = 0; y < Image.height(); ++y)
        for (int x = 0; x < Image.width(); ++x) {
            const QRgb p = Image.pixel(x, y);
            // Blue at alpha 200 comes out as (0, 0, 200) over black and (55, 55, 255) over white,
            // so both extremes pass the limits of 190 and 60.
            count += qBlue(p) >= 190 && qRed(p) <= 60 && qGreen(p) <= 60;
        }
    return count;
}

} // namespace

TEST_F(TSectionSteelBarsInMainWindow, PickingToolsDrawTheirBandToTheCursor)
{
    struct TCase {
        const char* Name;
        // A function, not an action pointer: Editor() is evaluated when the tool is started, after
        // the Open() of its own round.
        std::function<void()> StartTool;
        std::vector<int> Corners;
        const char* Command;
    };
    const TCase cases[] = {
        {"side bars", [this] { Press(Editor().actDisposeSideSteel); }, {0}, "TCaDisposeSideSteelCommand"},
        {"scale bars",
         [this] {
             // The mode is pressed on the panel, which the main tool has to show first.
             Press(Editor().actDisposeSteelSpecially);
             PressPanel(Editor().SpecialPanel()->actDisposeSteelByScale);
         },
         {0}, "TCaDisposeScaleSteelCommand"},
        {"rectangle hoop", [this] { Press(Editor().actDisposeHoopSteel); }, {0}, "TCaDisposeHSByRectCommand"},
        {"line hoop",
         [this] {
             Press(Editor().actDisposeHoopSteel);
             PressPanel(Editor().SpecialPanel()->actDisposeHoopSteelByLine);
         },
         {0}, "TCaDisposeHSByLineCommand"},
        {"arc hoop",
         [this] {
             // This case makes two picks before the cursor moves; the others make one.
             Press(Editor().actDisposeHoopSteel);
             PressPanel(Editor().SpecialPanel()->actDisposeHoopSteelByThreePoint);
         },
         {0, 1}, "TCaDisposeHSByThreeCommand"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Open();
        c.StartTool();
        ASSERT_NE(Command(), nullptr);
        ASSERT_STREQ(Command()->ClassName(), c.Command);
        QPoint last;
        for (int corner : c.Corners) {
            last = BarPixel(corner);
            Click(last);
        }
        // Shows that each click was taken as a pick; otherwise a missing band could not be told
        // from a missed corner.
        ASSERT_EQ(Command()->GetPoints().GetCount(), static_cast<int>(c.Corners.size()));
        // The cursor still on the last pick: no band yet.
        const int before = BluePixels(Editor().Image->grab().toImage());
        GPointF middle;
        // A quarter of each of the four corner centres adds up to their mean, a model point well
        // away from the picked corner.
        for (int k = 0; k < 4; ++k) {
            middle.X += CornerCentre(k).X / 4;
            middle.Y += CornerCentre(k).Y / 4;
        }
        Hover(Pixel(middle.X, middle.Y));
        const int during = BluePixels(Editor().Image->grab().toImage());
        EXPECT_GT(during, before + 30) << "the band from the pick to the cursor";
        Click(QPoint(5, 5), Qt::RightButton);
        FWindow.reset();
    }
}

TEST_F(TSectionSteelBarsInMainWindow, ModifyToolsDrawTheOpenSelectionRectangle)
{
    // Grey at alpha 128 over the dark canvas.
    const auto greyPixels = [this] {
        const QImage image = Editor().Image->grab().toImage();
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QRgb p = image.pixel(x, y);
                // Equal channels mean grey; the range 40 to 140 leaves out near-black and
                // near-white pixels.
                count += qRed(p) == qGreen(p) && qGreen(p) == qBlue(p) && qRed(p) >= 40 && qRed(p) <= 140;
            }
        return count;
    };
    // Pointers to members, because each round opens a new window and an action of the previous one
    // would be gone.
    for (QAction* TfrmSectionSteelConfig::* tool :
         {&TfrmSectionSteelConfig::actModifyLongSteel, &TfrmSectionSteelConfig::actModifyHoopSteel}) {
        Open();
        SCOPED_TRACE((Editor().*tool)->text().toStdString());
        Press(Editor().*tool);
        ASSERT_NE(Command(), nullptr);
        const QPoint from(6, 6);
        const QPoint to(66, 46);
        QTest::mousePress(Editor().Image, Qt::LeftButton, {}, from);
        // Counted after the press, so that only what the drag adds is measured.
        const int before = greyPixels();
        QMouseEvent drag(QEvent::MouseMove, to, Editor().Image->mapToGlobal(to), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(Editor().Image, &drag);
        // The drag spans 60 by 40 pixels, 2400 in all; more than 1200 new grey pixels means a
        // filled area, since a bare outline has only about 200.
        EXPECT_GT(greyPixels(), before + 60 * 40 / 2) << "the rectangle from the press to the cursor";
        QTest::mouseRelease(Editor().Image, Qt::LeftButton, {}, to);
        EXPECT_LE(greyPixels(), before) << "gone with the release";
        FWindow.reset();
    }
}
