#include "Forms/Sheets/fmCADImgViewer.h"

#include "BusiModel/Cad/CadTestSupport.h"
#include "BusiModel/Cad/kvldDxfReader.h"
#include "BusiModel/Cad/unCaCadGraphic.h"
#include "Platform/Core/kvldErrors.h"
#include "support/TempFolder.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include <fstream>

namespace {

// A 200 × 100 rectangle with its lower left corner at the origin.
std::filesystem::path WriteRectangle(const std::filesystem::path& Folder)
{
    kvld::cad::test::TDxfWriter w;
    w(0, "SECTION")(2, "ENTITIES");
    w.Line("0", 0, 0, 200, 0).Line("0", 200, 0, 200, 100).Line("0", 200, 100, 0, 100).Line("0", 0, 100, 0, 0);
    w(0, "ENDSEC")(0, "EOF");
    const std::filesystem::path file = Folder / "rect.dxf";
    std::ofstream(file, std::ios::binary) << w.Text();
    return file;
}

void SendMouse(QWidget* Widget, QEvent::Type Type, Qt::MouseButton Button, QPoint At,
               Qt::KeyboardModifiers Keys = Qt::NoModifier)
{
    const Qt::MouseButtons held = Type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(Button);
    QMouseEvent event(Type, QPointF(At), Widget->mapToGlobal(QPointF(At)), Button, held, Keys);
    QApplication::sendEvent(Widget, &event);
}

std::string PanelText(const TCADViewerFrame& Frame, int Index) { return Frame.Panel(Index)->text().toStdString(); }

// 411 × 221: the navigator gets 411 × 201, so the rectangle shows at zoom 2
// from view (5, 0) to (405, 200).
struct TViewerScene {
    TViewerScene()
    {
        // Shown, as hosts show it: hidden widgets hear of their sizes only when shown.
        frame.resize(411, 221);
        frame.show();
        file = WriteRectangle(folder.Path());
    }
    kvld::test::TTempFolder folder;
    std::filesystem::path file;
    TCADViewerFrame frame;
};

} // namespace

TEST(CADViewerFrame, LoadingShowsTheDrawingWhiteOnBlackAndFillsTheFrame)
{
    TViewerScene scene;
    TCADViewerFrame& frame = scene.frame;
    EXPECT_TRUE(frame.Navigator().GetAutoFocus());
    EXPECT_TRUE(frame.Navigator().GetRectZooming());
    EXPECT_EQ(frame.Navigator().GetColor(), 0xFF000000u);
    EXPECT_EQ(frame.GetCadImage(), nullptr);

    TCaCadGraphic* loaded = nullptr;
    frame.OnLoaded = [&](TCaCadGraphic* Graphic) { loaded = Graphic; };
    frame.Panel(1)->setText("old");
    frame.Panel(2)->setText("old");
    frame.LoadDrawing(scene.file);
    ASSERT_NE(frame.GetCadImage(), nullptr);
    EXPECT_EQ(loaded, frame.GetCadImage());
    EXPECT_EQ(frame.Selection().GetGraphic(), frame.GetCadImage());
    EXPECT_FALSE(frame.GetCadImage()->GetBlackWhiteMode());
    EXPECT_EQ(frame.GetCadImage()->GetBackgroundColor(), 0xFF000000u);
    EXPECT_EQ(PanelText(frame, 1), "");
    EXPECT_EQ(PanelText(frame, 2), "");
    EXPECT_EQ(frame.Navigator().geometry(), QRect(0, 0, 411, 201));
    EXPECT_DOUBLE_EQ(frame.Navigator().View().GetZoom(), 2);

    const QImage shown = frame.Navigator().grab().toImage();
    EXPECT_EQ(shown.pixel(105, 200) & 0xFFFFFFu, 0xFFFFFFu) << "the bottom edge, in white";
    EXPECT_EQ(shown.pixel(5, 100) & 0xFFFFFFu, 0xFFFFFFu) << "the left edge";
    EXPECT_EQ(shown.pixel(105, 100) & 0xFFFFFFu, 0u) << "black inside";

    frame.Selection().Select(0);
    frame.Refresh();
    EXPECT_TRUE(frame.Selection().Selected().empty());
}

TEST(CADViewerFrame, TheStatusBarShowsScreenAndDrawingCoordinates)
{
    TViewerScene scene;
    TCADViewerFrame& frame = scene.frame;
    frame.LoadDrawing(scene.file);
    SendMouse(&frame.Navigator(), QEvent::MouseMove, Qt::NoButton, {5, 200});
    EXPECT_EQ(PanelText(frame, 1), "X:5  Y:200");
    EXPECT_EQ(PanelText(frame, 2), "X:0  Y:0  Z:0");
    SendMouse(&frame.Navigator(), QEvent::MouseMove, Qt::NoButton, {106, 99});
    EXPECT_EQ(PanelText(frame, 1), "X:106  Y:99");
    EXPECT_EQ(PanelText(frame, 2), "X:50.5  Y:50.5  Z:0");

    frame.resize(600, 221);
    EXPECT_EQ(frame.Panel(0)->width(), 600 - frame.Panel(1)->width() - frame.Panel(2)->width());
    EXPECT_EQ(frame.Panel(2)->geometry().right() + 1, 600);

    frame.CloseDrawing();
    EXPECT_EQ(frame.GetCadImage(), nullptr);
    EXPECT_EQ(frame.Selection().GetGraphic(), nullptr);
    EXPECT_EQ(frame.Navigator().geometry(), QRect(0, 0, 0, 0));
    EXPECT_FALSE(frame.IsNavigatorAligned());
    for (int i = 0; i < TCADViewerFrame::PanelCount(); ++i)
        EXPECT_EQ(PanelText(frame, i), "") << i;
}

TEST(CADViewerFrame, AnUnreadableFileRaisesTheReadersMessageOnceTheNavigatorPaintsAgain)
{
    TViewerScene scene;
    TCADViewerFrame& frame = scene.frame;
    frame.LoadDrawing(scene.file);
    bool loadedAgain = false;
    frame.OnLoaded = [&](TCaCadGraphic*) { loadedAgain = true; };
    const std::filesystem::path broken = scene.folder.Path() / "broken.dxf";
    std::ofstream(broken) << "no drawing";
    const std::filesystem::path dwg = scene.folder.Path() / "plan.dwg";
    std::ofstream(dwg) << "AC1015";
    for (const std::filesystem::path& file : {broken, dwg}) {
        EXPECT_THROW(frame.LoadDrawing(file), kvld::Exception) << file;
        EXPECT_FALSE(frame.Navigator().IsUpdating());
        EXPECT_EQ(frame.GetCadImage(), nullptr) << "the old drawing went first";
        EXPECT_EQ(frame.Selection().GetGraphic(), nullptr);
    }
    EXPECT_FALSE(loadedAgain);
    try {
        frame.LoadDrawing(dwg);
    } catch (const kvld::Exception& error) {
        EXPECT_NE(std::string(error.what()).find(kvld::cad::kDwgNotSupported), std::string::npos) << error.what();
    }
}

TEST(CADViewerFrame, TheNavigatorZoomsByWheelAndRectangleAndPassesMouseButtonsToTheHost)
{
    TViewerScene scene;
    TCADViewerFrame& frame = scene.frame;
    frame.LoadDrawing(scene.file);
    kvld::TCadNavigator& navigator = frame.Navigator();

    std::vector<std::string> heard;
    frame.SetOnMouseDown([&](Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y) {
        heard.push_back("down " + std::to_string(Button) + " " + std::to_string(Shift.testFlag(Qt::ShiftModifier)) +
                        " " + std::to_string(X) + "," + std::to_string(Y));
    });
    frame.SetOnMouseUp([&](Qt::MouseButton Button, Qt::KeyboardModifiers, int X, int Y) {
        heard.push_back("up " + std::to_string(Button) + " " + std::to_string(X) + "," + std::to_string(Y));
    });

    // View 105..205 × 50..150 is image 50..100 × 25..75: fitted at zoom 4.
    SendMouse(&navigator, QEvent::MouseButtonPress, Qt::LeftButton, {105, 50}, Qt::ShiftModifier);
    SendMouse(&navigator, QEvent::MouseMove, Qt::LeftButton, {205, 150});
    SendMouse(&navigator, QEvent::MouseButtonRelease, Qt::LeftButton, {205, 150});
    EXPECT_DOUBLE_EQ(navigator.View().GetZoom(), 4);
    EXPECT_EQ(heard, (std::vector<std::string>{"down 1 1 105,50", "up 1 205,150"}));

    const kvld::cad::TCadPoint under = navigator.DrawingPointAt(100, 100);
    QWheelEvent wheel(QPointF(100, 100), navigator.mapToGlobal(QPointF(100, 100)), QPoint(), QPoint(0, 120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&navigator, &wheel);
    EXPECT_DOUBLE_EQ(navigator.View().GetZoom(), 5);
    EXPECT_NEAR(navigator.DrawingPointAt(100, 100).X, under.X, 1e-9);
    EXPECT_NEAR(navigator.DrawingPointAt(100, 100).Y, under.Y, 1e-9);

    SendMouse(&navigator, QEvent::MouseButtonPress, Qt::MiddleButton, {100, 100});
    SendMouse(&navigator, QEvent::MouseMove, Qt::MiddleButton, {110, 90});
    SendMouse(&navigator, QEvent::MouseButtonRelease, Qt::MiddleButton, {110, 90});
    EXPECT_NEAR(navigator.DrawingPointAt(110, 90).X, under.X, 1e-9) << "the drawing follows the mouse";
    EXPECT_NEAR(navigator.DrawingPointAt(110, 90).Y, under.Y, 1e-9);

    frame.resize(500, 300);
    EXPECT_DOUBLE_EQ(navigator.View().GetZoom(), 5) << "a zoomed view stays zoomed when the frame grows";
    EXPECT_EQ(navigator.geometry(), QRect(0, 0, 500, 280));
}
