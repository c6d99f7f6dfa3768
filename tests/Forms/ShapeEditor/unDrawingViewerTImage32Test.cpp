/*
 * Checks how a viewer fits a bitmap into its control, frames it and passes on mouse events. The
 * fixture fills the picture with one solid colour, so that a single pixel of the viewer's canvas
 * tells picture, background and frame apart. The fitting arithmetic is tested on its own, without
 * a widget, and the drawing tests then find the same rectangle in the pixels.
 */
#include "Forms/ShapeEditor/unDrawingViewerTImage32.h"

#include "Platform/Graphics/kvldBitmap32.h"
#include "Platform/Ui/kvldImage32.h"

#include <QApplication>
#include <QMouseEvent>
#include <gtest/gtest.h>

namespace {

constexpr kvld::TColor32 kWhite = 0xFFFFFFFF;
constexpr kvld::TColor32 kRed = 0xFFFF0000;
constexpr kvld::TColor32 kBlue = 0xFF0000FF;

// A 200 × 200 viewer on its owner and a 100 × 50 blue picture.
struct DrawingViewer : ::testing::Test {
    QWidget Owner;
    // A raw pointer, because one test deletes the viewer while Owner is still alive. Owner is
    // declared first since the viewer is built on it.
    TDrawingViewerTImage32* Viewer = new TDrawingViewerTImage32(&Owner);
    kvld::TBitmap32 Picture{100, 50};

    void SetUp() override
    {
        Viewer->SetViewerBounds(0, 0, 200, 200);
        Picture.Clear(kBlue);
    }
    kvld::TColor32 At(int X, int Y) { return Viewer->GetViewerCanvas().PixelS(X, Y); }
    bool RedOnBorder()
    {
        // Looks at a strip four pixels wide along all four sides: (i, edge) covers top and bottom,
        // (edge, i) left and right. Picture and background hold no red, so a hit can only be the
        // frame.
        for (int i = 0; i < 200; ++i)
            for (int edge : {0, 1, 2, 3, 196, 197, 198, 199})
                if (At(i, edge) == kRed || At(edge, i) == kRed)
                    return true;
        return false;
    }
};

} // namespace

TEST(DrawingViewerFit, AutoKeepsProportionsCentredAndStretchFillsTheViewer)
{
    struct Case {
        TItemStyle Style;
        int PW, PH, W, H;
        kvld::TRect Expected;
    };
    // isAuto takes the smaller of the two ratios: 100 × 50 in 200 × 200 gives min(2, 4) = 2, so
    // 200 × 100 with (200 − 100) / 2 = 50 above. A picture without width has no ratio and yields
    // the empty rectangle.
    for (const Case& c : {Case{TItemStyle::isAuto, 100, 50, 200, 200, {0, 50, 200, 150}},
                          Case{TItemStyle::isAuto, 50, 100, 200, 100, {75, 0, 125, 100}},
                          Case{TItemStyle::isAuto, 30, 30, 100, 100, {0, 0, 100, 100}},
                          Case{TItemStyle::isStretch, 100, 50, 200, 200, {0, 0, 200, 200}},
                          Case{TItemStyle::isAuto, 0, 50, 200, 200, {}}}) {
        const kvld::TRect r = kvld::ViewerTargetRect(c.Style, c.PW, c.PH, c.W, c.H);
        EXPECT_EQ(r.Left, c.Expected.Left) << c.PW << "x" << c.PH;
        EXPECT_EQ(r.Top, c.Expected.Top) << c.PW << "x" << c.PH;
        EXPECT_EQ(r.Right, c.Expected.Right) << c.PW << "x" << c.PH;
        EXPECT_EQ(r.Bottom, c.Expected.Bottom) << c.PW << "x" << c.PH;
    }
}

TEST_F(DrawingViewer, TheControlLivesOnTheOwnerAndGoesWithTheViewer)
{
    kvld::TImage32* image = Viewer->InnerImage();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->parentWidget(), &Owner);
    EXPECT_TRUE(Viewer->OwnsControl(image));
    EXPECT_FALSE(Viewer->OwnsControl(&Owner));
    EXPECT_EQ(image->geometry(), QRect(0, 0, 200, 200));
    // Owner is the control's Qt parent and would keep it until its own end, so the viewer has to
    // delete it itself.
    delete Viewer;
    EXPECT_TRUE(Owner.findChildren<kvld::TImage32*>().isEmpty());
}

TEST_F(DrawingViewer, AutoDrawsThePictureCentredWithItsProportions)
{
    Viewer->ShowGraphic(TItemStyle::isAuto, &Picture);
    EXPECT_EQ(Viewer->GetViewerCanvas().Width(), 200);
    // The target is rows 50 to 149, the bottom edge being exclusive: 49 and 150 are the first rows
    // outside it.
    EXPECT_EQ(At(100, 49), kWhite);
    EXPECT_EQ(At(100, 50), kBlue);
    EXPECT_EQ(At(0, 100), kBlue);
    EXPECT_EQ(At(199, 149), kBlue);
    EXPECT_EQ(At(100, 150), kWhite);
}

TEST_F(DrawingViewer, StretchFillsTheViewerAndNoBitmapChangesNothing)
{
    Viewer->ShowGraphic(TItemStyle::isStretch, &Picture);
    EXPECT_EQ(At(0, 0), kBlue);
    EXPECT_EQ(At(199, 199), kBlue);
    // Pixel (0, 0) can tell: a redraw with isAuto would have left white there, the stretched
    // picture left blue.
    Viewer->ShowGraphic(TItemStyle::isAuto, nullptr);
    EXPECT_EQ(At(0, 0), kBlue) << "unchanged";
}

TEST_F(DrawingViewer, TheNormalFrameErasesTheSelectedOne)
{
    Viewer->ShowGraphic(TItemStyle::isAuto, &Picture);
    Viewer->DrawSelectedFrame();
    EXPECT_TRUE(RedOnBorder());
    EXPECT_EQ(At(2, 100), kRed);
    EXPECT_EQ(At(100, 100), kBlue) << "only the border";
    Viewer->DrawNormalFrame();
    EXPECT_FALSE(RedOnBorder());
}

TEST_F(DrawingViewer, ClicksAndDoubleClicksOfTheControlReachTheEvents)
{
    int clicks = 0;
    int doubles = 0;
    Viewer->SetOnClickEvent([&] { ++clicks; });
    Viewer->SetOnDbClickEvent([&] { ++doubles; });
    QWidget* image = Viewer->InnerImage();
    const QPointF at(10, 10);
    // Sent directly, so both handlers have run before the counters are read. One click in total
    // means that the double click does not count as a click too.
    QMouseEvent release(QEvent::MouseButtonRelease, at, image->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(image, &release);
    QMouseEvent twice(QEvent::MouseButtonDblClick, at, image->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(image, &twice);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(doubles, 1);
}
