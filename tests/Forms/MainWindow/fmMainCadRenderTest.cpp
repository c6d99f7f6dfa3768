// Zooms and scrolls on the drawing board through the real main window
// offscreen: the resampled frame at once, the exact rendering from the board's
// waiting thread after it, and no thread rendering where it does not apply.
#include "Forms/MainWindow/fmMain.h"

#include "MainWindowCadSheet.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/Cad/CadTestSupport.h"
#include "BusiModel/Render/unCaDrawSetting.h"
#include "BusiModel/Render/unCaGoogleViewCAD.h"
#include "support/SheetFiles.h"

#include <QDeadlineTimer>
#include <QThread>

#include <gtest/gtest.h>

namespace {

struct TCadRenderWindow : kvld::test::TMainWindowCadSheet {
    const bool FSetting = GetDrawSetting().IsGoogleDrawCAD;
    const bool FDrawn = GetDrawSetting().GraphicsSetting.LoadBluePrint;
    // The board draws the drawing itself, not only its frame.
    TCadRenderWindow() { GetDrawSetting().GraphicsSetting.LoadBluePrint = true; }
    ~TCadRenderWindow() override
    {
        GetDrawSetting().IsGoogleDrawCAD = FSetting;
        GetDrawSetting().GraphicsSetting.LoadBluePrint = FDrawn;
    }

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
    GetDrawSetting().IsGoogleDrawCAD = true;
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

} // namespace
