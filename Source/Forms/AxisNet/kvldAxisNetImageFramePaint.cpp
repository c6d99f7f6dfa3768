// The axis-net editor's view paints the background colour, the sheet's
// drawing with its work area, assistant shapes and axis nets, the magnifier
// while its key is held, the current
// command's rubber band and an inverting cross-hair that keeps clear of the
// cursor and of the view's edges.
#include "Forms/AxisNet/kvldAxisNetImageFrame.h"

#include "BusiModel/AxisNet/kvldBitmapAxisNetCanvas.h"
#include "BusiModel/AxisNet/unCaAxisNetListLink.h"
#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/Commands/AxisNet/unCaAxisNetImageMediator.h"
#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "BusiModel/Render/unCaDrawSetting.h"
#include "BusiModel/Render/unCaAxisImageProxy.h"
#include "Forms/Common/kvldCursorHint.h"
#include "Forms/Common/kvldMagnifierWindow.h"
#include "Forms/Common/kvldProxyViewTransform.h"
#include "Forms/Common/kvldSnapMarker.h"
#include "Forms/Common/kvldWorkAreaFrame.h"
#include "Platform/Graphics/kvldBitmap32.h"
#include "Platform/Graphics/kvldCanvas32.h"

#include <string>

namespace kvld {

namespace {

constexpr TColor32 kViewBackground = 0xFF9E958B;
// The cross-hair starts 2 pixels inside the border and stops 17 pixels short
// of the cursor; within 19 pixels of the right and bottom edges none is drawn.
constexpr int kHairBorder = 2;
constexpr int kHairGap = 17;
constexpr int kHairEdge = 19;
// The hint's text keeps clear of the box's left 20 pixels.
constexpr int kHintTextInset = 20;

void InvertPixel(TBitmap32& Buffer, int X, int Y)
{
    if (Buffer.Contains(X, Y))
        Buffer.SetPixelS(X, Y, Buffer.PixelS(X, Y) ^ 0x00FFFFFFu);
}

// Recording stays off while the view paints: drawing may touch the model's
// caches, which is no edit of the user's.
class TSuspendedUndo {
public:
    TSuspendedUndo() : FWas(TCaUndoRedoManager::GetInstance().Suspended())
    {
        TCaUndoRedoManager::GetInstance().SetSuspended(true);
    }
    ~TSuspendedUndo() { TCaUndoRedoManager::GetInstance().SetSuspended(FWas); }
    TSuspendedUndo(const TSuspendedUndo&) = delete;
    TSuspendedUndo& operator=(const TSuspendedUndo&) = delete;

private:
    bool FWas;
};

} // namespace

void TAxisNetImageFrame::PaintView(TBitmap32& Buffer, int CursorX, int CursorY)
{
    Buffer.Clear(kViewBackground);
    TSuspendedUndo suspended;
    FProxy->Paint(Buffer);
    if (!IsImageShown())
        return;
    const TViewTransform view = ProxyViewTransform(*FProxy);
    if (TCaBluePrint* sheet = GetSheet()) {
        DrawWorkAreaFrame(sheet->GetWorkspaceData(), Buffer, view);
        sheet->DrawAssistantShapes(Buffer, view);
    }
    if (TCaAxisNetListLink* link = FMediator->GetAxisNetListLink())
        DrawAxisNetsInView(*link, Buffer, view);
    if (MagnifierOn)
        DrawMagnifier(Buffer, CursorX, CursorY);
    TCaBaseCommand* command = Current();
    // The running command says what it wants next.
    std::string hint;
    if (command && command->HasHint())
        command->GetHint(hint);
    if (!hint.empty())
        DrawCursorHintBox(Buffer, CursorX, CursorY, hint, kHintTextInset);
    DrawCrossHair(Buffer, CursorX, CursorY);
    if (command)
        command->Paint(Buffer, CursorX, CursorY, ScreenToImage(CursorX, CursorY));
    // A crossing the command's last move snapped to is marked once; the next
    // move snaps afresh.
    // The mediator snaps in model units, the marker stands in image units.
    if (command && command->HasHint() && FMediator->IsSnapped()) {
        const TCaPoint& point = FMediator->GetSnappedPoint();
        if (TCaBluePrint* sheet = GetSheet(); sheet && GetDrawSetting().SnapPoint)
            DrawSnapMarker(Buffer, *FProxy, FMediator->GetSnapText(), sheet->ModelToImageX(point.GetX()),
                           sheet->ModelToImageY(point.GetY()));
        FMediator->ClearSnapPoint();
    }
}

void TAxisNetImageFrame::DrawMagnifier(TBitmap32& Buffer, int CursorX, int CursorY)
{
    // The point under the cursor at the window's centre, enlarged by the
    // factor; the background through the proxy's overview level.
    const double zoom = FProxy->GetZoom() * MagnifierFactor;
    const TCaImagePoint centre = ScreenToImage(CursorX, CursorY);
    DrawMagnifierWindow(Buffer, CursorX, CursorY, MagnifierWidth, MagnifierHeight, kViewBackground,
                        [&](TBitmap32& Window) {
                            TViewTransform view;
                            view.OffsetX = centre.X * zoom - Window.Width() / 2.0;
                            view.OffsetY = centre.Y * zoom - Window.Height() / 2.0;
                            view.Scale = zoom;
                            FProxy->DrawOverview(Window, zoom, view.OffsetX, view.OffsetY);
                            if (TCaAxisNetListLink* link = FMediator->GetAxisNetListLink())
                                DrawAxisNetsInView(*link, Window, view);
                        });
}

void TAxisNetImageFrame::DrawCrossHair(TBitmap32& Buffer, int X, int Y)
{
    const int width = Buffer.Width();
    const int height = Buffer.Height();
    if (X < kHairBorder || Y < kHairBorder || X >= width - kHairEdge || Y >= height - kHairEdge)
        return;
    for (int y = kHairBorder; y <= Y - kHairGap; ++y)
        InvertPixel(Buffer, X, y);
    for (int y = Y + kHairGap; y <= height - kHairBorder; ++y)
        InvertPixel(Buffer, X, y);
    for (int x = kHairBorder; x <= X - kHairGap; ++x)
        InvertPixel(Buffer, x, Y);
    for (int x = X + kHairGap; x <= width - kHairBorder; ++x)
        InvertPixel(Buffer, x, Y);
}

} // namespace kvld
