#include "Platform/Graphics/kvldReportPainter.h"

#include "Platform/Graphics/kvldBitmap32.h"
#include "Platform/Graphics/kvldQtText.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QRectF>

#include <algorithm>

namespace kvld {

namespace {

// The system's report font, which the setup maps to an installed CJK font.
constexpr const char* kReportFont = "宋体";
constexpr double kMmPerPoint = 25.4 / 72.0;

Qt::Alignment AlignmentOf(TTextAlign Align)
{
    switch (Align) {
    case TTextAlign::Center:
        return Qt::AlignHCenter | Qt::AlignVCenter;
    case TTextAlign::Right:
        return Qt::AlignRight | Qt::AlignVCenter;
    case TTextAlign::Left:
        break;
    }
    return Qt::AlignLeft | Qt::AlignVCenter;
}

} // namespace

int ReportFontPixelSize(double FontSize, double Scale)
{
    const double pixels = FontSize * kMmPerPoint * Scale + 0.5;
    if (!(pixels >= 1)) // not a number too
        return 1;
    return pixels >= kMaxReportFontPixels ? kMaxReportFontPixels : static_cast<int>(pixels);
}

double ReportTextHeight(const TReportPrimitive& Text)
{
    if (Text.FText.empty())
        return 0;
    // Measured finely, so that the wrapping is the one a preview or a printer
    // at any zoom shows; the text's half-millimetre margins come on top.
    constexpr double scale = 20; // device units per mm
    constexpr double pad = 0.5;
    QFont font(kReportFont);
    font.setPixelSize(ReportFontPixelSize(Text.FFontSize, scale));
    font.setBold(Text.FBold);
    const double width = std::max(Text.FBounds.FWidth - 2 * pad, 0.0) * scale;
    const QRectF used = QFontMetricsF(font).boundingRect(QRectF(0, 0, width, 1e6), Qt::AlignLeft | Qt::TextWordWrap,
                                                         ToQString(Text.FText));
    return used.height() / scale + 2 * pad;
}

void DrawReportPage(QPainter& Painter, const TReportPage& Page, const QRectF& Target)
{
    if (Page.FWidth <= 0 || Target.width() <= 0)
        return;
    const double scale = Target.width() / Page.FWidth; // device units per mm
    const auto rectOf = [&](const TReportBounds& Bounds) {
        return QRectF(Target.left() + Bounds.FLeft * scale, Target.top() + Bounds.FTop * scale, Bounds.FWidth * scale,
                      Bounds.FHeight * scale);
    };
    Painter.save();
    Painter.setPen(QPen(Qt::black, std::max(1.0, 0.2 * scale)));
    for (const TReportPrimitive& item : Page.FItems) {
        const QRectF rect = rectOf(item.FBounds);
        if (item.FKind == TReportPrimitive::TKind::Picture) {
            if (item.FPicture)
                Painter.drawImage(rect, item.FPicture->Image());
            continue;
        }
        if (item.FFrame)
            Painter.drawRect(rect);
        if (item.FText.empty())
            continue;
        QFont font(kReportFont);
        // Font sizes are points; the device's units follow the page's millimetres.
        font.setPixelSize(ReportFontPixelSize(item.FFontSize, scale));
        font.setBold(item.FBold);
        Painter.setFont(font);
        const double pad = 0.5 * scale;
        Painter.drawText(rect.adjusted(pad, 0, -pad, 0), static_cast<int>(AlignmentOf(item.FAlign) | Qt::TextWordWrap),
                         ToQString(item.FText));
    }
    Painter.restore();
}

} // namespace kvld
