#include "Forms/Common/kvldParamGridPictures.h"

#include "Platform/Ui/Grid/ThunderGridRunOnText.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace {

constexpr int kLockSide = 14;

} // namespace

QPixmap kvld::LockPicture(TLockPicture Kind)
{
    if (Kind == TLockPicture::None)
        return {};
    QPixmap image(kLockSide, kLockSide);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The fixed lock is grey: nothing here opens it.
    const QColor body = Kind == TLockPicture::Fixed ? QColor(128, 128, 128)
                        : Kind == TLockPicture::Locked ? QColor(192, 128, 0)
                                                        : QColor(0, 128, 0);
    painter.setPen(QPen(body, 1.6));
    painter.setBrush(Qt::NoBrush);
    // The shackle: closed over the body, or swung up to the right when open.
    const qreal lift = Kind == TLockPicture::Open ? 2.5 : 0.0;
    QPainterPath shackle;
    shackle.moveTo(3.5, 7.0 - lift);
    shackle.arcTo(QRectF(3.5, 1.0 - lift, 7.0, 7.0), 180.0, -180.0);
    shackle.lineTo(10.5, Kind == TLockPicture::Open ? 4.0 - lift : 7.0);
    painter.drawPath(shackle);
    painter.setPen(Qt::NoPen);
    painter.setBrush(body);
    painter.drawRoundedRect(QRectF(2.0, 6.5, 10.0, 7.0), 1.5, 1.5);
    return image;
}

QPixmap kvld::DigitizerPicture(int Index, int Side)
{
    if (Index < 0 || Index > 3 || Side <= 0)
        return {};
    QPixmap image(Side, Side);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal s = Side;
    const QColor ink(0, 0, 160);
    painter.setPen(QPen(ink, std::max(1.0, s / 10)));
    switch (Index) {
    case 0:
        painter.setBrush(ink);
        painter.drawEllipse(QPointF(s / 2, s / 2), s / 5, s / 5);
        break;
    case 1:
        painter.drawLine(QPointF(s * 0.15, s * 0.85), QPointF(s * 0.85, s * 0.15));
        break;
    case 2:
        // A segment shows its two end points.
        painter.drawLine(QPointF(s * 0.15, s * 0.85), QPointF(s * 0.85, s * 0.15));
        painter.setBrush(ink);
        painter.drawEllipse(QPointF(s * 0.15, s * 0.85), s / 10, s / 10);
        painter.drawEllipse(QPointF(s * 0.85, s * 0.15), s / 10, s / 10);
        break;
    default:
        painter.setBrush(QColor(160, 176, 224));
        painter.drawRect(QRectF(s * 0.15, s * 0.25, s * 0.7, s * 0.5));
        break;
    }
    return image;
}

void kvld::ShowLockPictures(TThunderGrid& Grid, std::function<TLockPicture(int DataRow)> Picture)
{
    Grid.OnDrawCellText = [](TThunderGrid*, int, int, const std::string& FieldName, std::string& Text) {
        if (FieldName == "ISLock")
            Text.clear();
    };
    Grid.OnGetCellImage = [Picture = std::move(Picture)](TThunderGrid* Grid, int, int ARow,
                                                         const std::string& FieldName, QPixmap& Image) {
        if (FieldName == "ISLock" && ARow >= Grid->TitleRows())
            Image = LockPicture(Picture(Grid->GridRowToDataRow(ARow)));
    };
}

void TParamPictureGrid::PaintGroupTitle(int ACol, int ARow, const QRect& Rect)
{
    const QRect first = CellRect(0, ARow);
    if (ACol > 6 || first.isEmpty())
        return;
    QRect span = first;
    for (int c = 1; c <= 6 && c < ColCount(); ++c)
        if (const QRect cell = CellRect(c, ARow); !cell.isEmpty())
            span.setRight(std::max(span.right(), cell.right()));
    if (span.intersected(Rect).isEmpty())
        return;
    TThunderFont font{Canvas().font(), Qt::black};
    QColor background;
    GetCellParams(0, ARow, font, background);
    kvld::PaintRunOnText(*this, Canvas(), 0, ARow, span, Rect, font, background);
}

void TParamPictureGrid::PaintSwatch(const QRect& Rect, const QColor& Colour, int Inset)
{
    Canvas().fillRect(Rect.adjusted(Inset, Inset, -Inset, -Inset), Colour);
}

void TParamPictureGrid::PaintDigitizerCell(int ACol, int ARow, const QRect& Rect, int Index, const std::string& Text)
{
    const int side = std::min(Rect.width(), Rect.height());
    const QPixmap picture = kvld::DigitizerPicture(Index, side);
    if (picture.isNull())
        return;
    QPainter& canvas = Canvas();
    QColor background;
    const TThunderFont font = FillCell(ACol, ARow, Rect, background);
    canvas.drawPixmap(Rect.topLeft(), picture);
    if (Rect.width() <= Rect.height())
        return;
    canvas.setFont(font.Font);
    canvas.setPen(font.Color);
    DrawCellText(canvas, QRect(QPoint(Rect.left() + side, Rect.top()), Rect.bottomRight()), 2, 3, taLeftJustify, Text);
}

void TParamPictureGrid::GridMouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y, bool Double)
{
    const TGridCoord cell = CellAtPoint(X, Y);
    TThunderGrid::GridMouseDown(Button, Shift, X, Y, Double);
    if (OnCellMouseDown && Button == Qt::LeftButton && !Double && cell.X >= 0 && cell.Y >= TitleRows())
        OnCellMouseDown(cell.X, cell.Y);
}
