#pragma once
// The drawing viewer over the bitmap control: its picture control is placed on
// the viewer's owner, and the picture is drawn into the control's bitmap with
// linear resampling.
#include "Forms/ShapeEditor/unBaseDrawingViewer.h"
#include "Platform/Graphics/kvldRect.h"
#include "Platform/Ui/kvldImage32.h"

#include <QPointer>

namespace kvld {

// Where a picture of PictureWidth × PictureHeight lands in a viewer of Width ×
// Height (right and bottom outside); empty for a picture without a size.
TRect ViewerTargetRect(TItemStyle Style, int PictureWidth, int PictureHeight, int Width, int Height);
// The closed two-pixel line 2 pixels inside the bitmap's edges.
void DrawViewerFrame(TBitmap32& Bitmap, TColor32 Color);
} // namespace kvld

class TDrawingViewerTImage32 : public TBaseDrawingViewer {
    Q_OBJECT

public:
    explicit TDrawingViewerTImage32(QWidget* Owner);
    ~TDrawingViewerTImage32() override;

    void SetOnClickEvent(TNotifyEvent Event) override;
    void SetOnDbClickEvent(TNotifyEvent Event) override;
    // The control's bitmap takes the control's size, white, with the picture.
    void ShowGraphic(TItemStyle Style, const kvld::TBitmap32* Graphic) override;
    void SetViewerBounds(int Top, int Left, int Width, int Height) override;
    bool OwnsControl(const QWidget* Control) const override;
    // Red, respectively white, which erases the red frame.
    void DrawSelectedFrame() override;
    void DrawNormalFrame() override;
    kvld::TBitmap32& GetViewerCanvas() override;

    kvld::TImage32* InnerImage() const { return FInnerImage; }

private:
    QPointer<kvld::TImage32> FInnerImage;
};
