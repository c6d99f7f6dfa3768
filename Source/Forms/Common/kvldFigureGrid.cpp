#include "Forms/Common/kvldFigureGrid.h"

#include "BusiModel/SteelShapes/unCaSteelStore.h"
#include "Platform/Graphics/kvldBitmap32.h"
#include "Platform/Graphics/kvldRect.h"

#include <QImage>
#include <QPainter>
#include <QRect>

void kvld::TFigureGrid::DrawFigure(TCaSysStoreSteel* Figure, const QRect& Rect)
{
    if (!Figure)
        return;
    DrawSketch(
        [Figure](TBitmap32& Canvas, const TRect& Area) {
            Figure->DrawTo(Canvas, Area);
            return true;
        },
        Rect);
}

void kvld::TFigureGrid::DrawSketch(const TSketch& Sketch, const QRect& Rect)
{
    if (!Sketch || Rect.isEmpty())
        return;
    TBitmap32 picture(Rect.width(), Rect.height());
    picture.Clear(0xFFFFFFFF);
    if (Sketch(picture, TRect{0, 0, Rect.width(), Rect.height()}))
        Canvas().drawImage(Rect.topLeft(), picture.Image());
}
