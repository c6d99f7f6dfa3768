// Zooms and scrolls on the drawing board through the real main window
// offscreen: the resampled frame at once, the exact rendering from the board's
// waiting thread after it, and no thread rendering where it does not apply.
#include "Forms/MainWindow/fmMain.h"

#include "CadRecognitionScene.h"
#include "MainWindowCadSheet.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/Cad/CadTestSupport.h"
#include "BusiModel/Render/unCaAxisImageProxy.h"
#include "BusiModel/Render/unCaDrawSetting.h"
#include "BusiModel/Render/unCaGoogleViewCAD.h"
#include "Forms/AxisNet/fmAxisNetImageFrame.h"
#include "Forms/AxisNet/fmCreateAxisNet.h"
#include "Forms/AxisNet/kvldAxisNetImageFrame.h"
#include "support/SheetFiles.h"

#include <QDeadlineTimer>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

namespace {

// The views draw the drawing itself, not only its frame, with the deferred
// rendering on; both settings back as they were afterwards.
struct TDrawnBackdrops {
    const bool FSetting = GetDrawSetting().IsGoogleDrawCAD;
    const bool FDrawn = GetDrawSetting().GraphicsSetting.LoadBluePrint;
    TDrawnBackdrops()
    {
        GetDrawSetting().IsGoogleDrawCAD = true;
        GetDrawSetting().GraphicsSetting.LoadBluePrint = true;
    }
    ~TDrawnBackdrops()
    {
        GetDrawSetting().IsGoogleDrawCAD = FSetting;
        GetDrawSetting().GraphicsSetting.LoadBluePrint = FDrawn;
    }
};

struct TCadRenderWindow : kvld::test::TMainWindowCadSheet {
    TDrawnBackdrops FBackdrops;

    // A square of 20 x 20 short lines over 4000 units.
    static std::string GridDrawing()
    {
        kvld::cad::test::TDxfWriter w;
        w(0, "SECTION")(2, "ENTITIES");
        w.Line("0", 0, 0, 4000, 4000);
        for (int i = 0; i < 400; ++i)
            w.Line("0", (i % 20) * 200.0, (i / 20) * 200.0, (i % 20) * 200.0 + 150, (i / 20) * 200.0 + 60);
        w(0, "ENDSEC")(0, "EOF");
        return w.Text();
    }
    TCaGoogleViewCAD& Google() const { return Board().GetGoogleView(); }
    TCaCadLoad* Loader() const { return dynamic_cast<TCaCadLoad*>(Board().GetProxy().GetLoader()); }
    // The events waiting so far, then the repaint at once: what it posts waits.
    void Repaint()
    {
        QApplication::processEvents();
        FForm.GetImageForm()->Image->repaint();
    }
    // Runs the event loop until the board has taken an exact rendering beyond
    // the Accepted it had and shows it, ten seconds at most.
    bool WaitForExactFrame(std::uint64_t Accepted) const
    {
        const QDeadlineTimer deadline(10000);
        while ((Google().GetAcceptedCount() <= Accepted || Loader()->UseStaleCache) && !deadline.hasExpired()) {
            QApplication::processEvents();
            QThread::yieldCurrentThread();
        }
        FForm.GetImageForm()->Image->repaint();
        return Google().GetAcceptedCount() > Accepted && !Loader()->UseStaleCache && !Loader()->GetCacheStale();
    }
};

TEST_F(TCadRenderWindow, AZoomAndAScrollShowTheResampledFrameAndThenTheExactRendering)
{
    OpenCadSheet(GridDrawing());
    Repaint();
    ASSERT_NE(Loader(), nullptr);
    const double before = Loader()->GetOriginHold().GetCachedZoom();

    Board().ZoomInStep();
    Repaint();
    const double zoom = Board().GetProxy().GetZoom();
    ASSERT_GT(zoom, before);
    EXPECT_TRUE(Loader()->UseStaleCache);
    EXPECT_DOUBLE_EQ(Loader()->GetOriginHold().GetCachedZoom(), before) << "the last rendering, resampled";
    ASSERT_TRUE(WaitForExactFrame(0));
    EXPECT_DOUBLE_EQ(Loader()->GetOriginHold().GetCachedZoom(), zoom);

    // Zoomed in far, then scrolled beyond the rendered block.
    Board().ZoomToValue(zoom * 8);
    Repaint();
    ASSERT_TRUE(WaitForExactFrame(Google().GetAcceptedCount()));
    EXPECT_DOUBLE_EQ(Loader()->GetOriginHold().GetCachedZoom(), Board().GetProxy().GetZoom());
    const TCadRectF block = Loader()->GetOriginHold().GetCachedRect();
    const std::uint64_t requests = Google().GetRequestCount();
    Board().GetProxy().ScrollBy(3 * (block.Right - block.Left) * Board().GetProxy().GetZoom(), 0);
    Board().RefreshView();
    Repaint();
    EXPECT_TRUE(Loader()->UseStaleCache);
    EXPECT_EQ(Loader()->GetOriginHold().GetCachedRect(), block) << "the last rendering, moved";
    EXPECT_EQ(Google().GetRequestCount(), requests) << "asked for once the posted message comes";
    ASSERT_TRUE(WaitForExactFrame(Google().GetAcceptedCount()));
    EXPECT_NE(Loader()->GetOriginHold().GetCachedRect(), block);
}

TEST_F(TCadRenderWindow, WithoutTheSettingOrOnAPictureAZoomRendersAtOnceAndTheThreadRendersNothing)
{
    for (const bool picture : {false, true}) {
        SCOPED_TRACE(picture ? "picture" : "setting off");
        GetDrawSetting().IsGoogleDrawCAD = picture;
        if (picture) {
            TCaBluePrint* sheet = FForm.GetCurrentBluePrint();
            sheet->SetImageFileName(kvld::test::WritePicture(FDir.Path(), "plan.png", 400, 300).string());
            ASSERT_TRUE(Board().ShowBluePrint(sheet));
        } else {
            OpenCadSheet(GridDrawing());
        }
        Repaint();
        Board().ZoomInStep();
        Repaint();
        if (!picture) {
            const TCadOriginHold& origin = Loader()->GetOriginHold();
            EXPECT_DOUBLE_EQ(origin.GetCachedZoom(), origin.QuantizeZoom(Board().GetProxy().GetZoom()));
            EXPECT_FALSE(Loader()->GetCacheStale());
        }
        QApplication::processEvents();
        EXPECT_EQ(Google().GetRequestCount(), 0u);
    }
}

// The axis-net definition's view of the sheet: its own thread renders after a
// zoom, and closing the definition ends the rendering and the deferred drawing.
struct TAxisNetRenderWindow : kvld::test::TCadRecognitionScene {
    TDrawnBackdrops FBackdrops;
};

TEST_F(TAxisNetRenderWindow, AZoomInTheDefinitionIsRenderedByItsThreadUntilTheDefinitionCloses)
{
    OpenCadSheet(WriteDrawing("plan.dxf", TCadRenderWindow::GridDrawing()));
    FForm.actAxisNetDefineExecute();
    TfrmCreateAxisNet* definition = FForm.GetAxisNetDefinition();
    ASSERT_NE(definition, nullptr);
    kvld::TAxisNetImageFrame& frame = definition->frmAxisNetImageFrame->Logic();
    ASSERT_TRUE(QTest::qWaitFor([&frame] { return frame.IsImageShown(); }, 5000));
    QWidget* image = definition->frmAxisNetImageFrame->Image;
    auto* loader = dynamic_cast<TCaCadLoad*>(frame.GetProxy().GetLoader());
    ASSERT_NE(loader, nullptr);
    // The frame's own paint, as its window runs it.
    kvld::TBitmap32 buffer(image->width(), image->height());
    const auto repaint = [&] { frame.PaintView(buffer, 0, 0); };
    repaint();

    frame.ZoomAtPoint(true, image->width() / 2.0, image->height() / 2.0);
    repaint();
    EXPECT_TRUE(loader->UseStaleCache);
    ASSERT_TRUE(QTest::qWaitFor([&] { return frame.GetGoogleView().GetAcceptedCount() == 1; }, 10000));
    EXPECT_FALSE(loader->UseStaleCache);
    EXPECT_DOUBLE_EQ(loader->GetOriginHold().GetCachedZoom(), frame.GetProxy().GetZoom());

    frame.ZoomAtPoint(true, image->width() / 2.0, image->height() / 2.0);
    repaint();
    definition->FormCloseQuery();
    EXPECT_FALSE(loader->UseStaleCache) << "closing ends the deferred drawing";
    EXPECT_FALSE(frame.GetGoogleView().IsThreadBusy());
    QCoreApplication::processEvents();
    EXPECT_EQ(frame.GetGoogleView().GetAcceptedCount(), 1u) << "nothing rendered before the close comes back";
}

} // namespace
