/*
 * Shows a picture scaled inside an image control and draws a selection frame around it.
 * ShowGraphic repaints the control's bitmap from scratch at the control's current size, so bounds
 * are set first and any frame is drawn afterwards. Both frame methods draw the same line over that
 * bitmap and differ only in colour.
 */
#include "Forms/ShapeEditor/unDrawingViewerTImage32.h"

#include "Platform/Core/kvldNumText.h"
#include "Platform/Ui/kvldImage32.h"

#include <QImage>
#include <QPainter>
#include <QPen>

#include <algorithm>

namespace {

constexpr kvld::TColor32 kViewerWhite = 0xFFFFFFFF;
constexpr kvld::TColor32 kSelectedRed = 0xFFFF0000;

int RoundToInt(double Value) { return static_cast<int>(kvld::Round(Value)); }

} // namespace

namespace kvld {

TRect ViewerTargetRect(TItemStyle Style, int PictureWidth, int PictureHeight, int Width, int Height)
{
    if (PictureWidth <= 0 || PictureHeight <= 0)
        return {};
    if (Style == TItemStyle::isStretch)
        return {0, 0, Width, Height};
    // The smaller ratio wins, so the whole picture fits. A 200 × 100 picture in a 100 × 100 viewer
    // gets the scale min(1, 0.5) = 0.5 and lands at left 0, top 25, right 100, bottom 75.
    const double scale = std::min(static_cast<double>(Height) / PictureHeight, static_cast<double>(Width) / PictureWidth);
    const int left = RoundToInt((Width - scale * PictureWidth) / 2);
    const int top = RoundToInt((Height - scale * PictureHeight) / 2);
    return {left, top, left + RoundToInt(PictureWidth * scale), top + RoundToInt(PictureHeight * scale)};
}

void DrawViewerFrame(TBitmap32& Bitmap, TColor32 Color)
{
    const int w = Bitmap.Width();
    const int h = Bitmap.Height();
    QPainter painter(&Bitmap.Image());
    painter.setPen(QPen(QColor::fromRgba(Color), 2));
    // The first point is repeated at the end because a polyline doesn't close itself.
    const QPoint points[] = {{2, 2}, {2, h - 2}, {w - 2, h - 2}, {w - 2, 2}, {2, 2}};
    painter.drawPolyline(points, static_cast<int>(std::size(points)));
}

} // namespace kvld

TDrawingViewerTImage32::TDrawingViewerTImage32(QWidget* Owner)
    : TBaseDrawingViewer(Owner), FInnerImage(new kvld::TImage32(Owner))
{
}

TDrawingViewerTImage32::~TDrawingViewerTImage32()
{
    // The control lives on the owner; it goes with the viewer unless the owner
    // took it first.
    delete FInnerImage.data();
}

void TDrawingViewerTImage32::SetOnClickEvent(TNotifyEvent Event)
{
    FInnerImage->OnClick = std::move(Event);
}

void TDrawingViewerTImage32::SetOnDbClickEvent(TNotifyEvent Event)
{
    FInnerImage->OnDblClick = std::move(Event);
}

void TDrawingViewerTImage32::ShowGraphic(TItemStyle Style, const kvld::TBitmap32* Graphic)
{
    if (!Graphic)
        return;
    kvld::TBitmap32& bitmap = FInnerImage->Bitmap();
    // A later resize of the control doesn't redraw the picture; ShowGraphic has to be called again
    // for that.
    bitmap.SetSize(FInnerImage->width(), FInnerImage->height());
    bitmap.Clear(kViewerWhite);
    const kvld::TRect target =
        kvld::ViewerTargetRect(Style, Graphic->Width(), Graphic->Height(), bitmap.Width(), bitmap.Height());
    // A picture without a size gives an empty target and leaves the viewer plain white.
    if (target.Right > target.Left && target.Bottom > target.Top) {
        QPainter painter(&bitmap.Image());
        painter.setRenderHint(QPainter::SmoothPixmapTransform); // linear resampling
        painter.drawImage(QRect(target.Left, target.Top, target.Right - target.Left, target.Bottom - target.Top),
                          Graphic->Image());
    }
    FInnerImage->update();
}

void TDrawingViewerTImage32::SetViewerBounds(int Top, int Left, int Width, int Height)
{
    FInnerImage->setGeometry(Left, Top, Width, Height);
}

bool TDrawingViewerTImage32::OwnsControl(const QWidget* Control) const
{
    // The null test comes first because FInnerImage turns null once the owner has deleted the
    // control, and null would then match null.
    return Control && Control == FInnerImage.data();
}

void TDrawingViewerTImage32::DrawSelectedFrame()
{
    kvld::DrawViewerFrame(FInnerImage->Bitmap(), kSelectedRed);
    FInnerImage->update();
}

void TDrawingViewerTImage32::DrawNormalFrame()
{
    kvld::DrawViewerFrame(FInnerImage->Bitmap(), kViewerWhite);
    FInnerImage->update();
}

kvld::TBitmap32& TDrawingViewerTImage32::GetViewerCanvas()
{
    return FInnerImage->Bitmap();
}
