#pragma once
// The size of an icon beside a caption: as high as a line of the widget's
// text (Chinese, whose glyphs may come from a taller fallback font), so that
// the icon leaves a button or a row as tall as its caption alone makes it.
#include <QFontMetrics>
#include <QSize>
#include <QString>
#include <QWidget>

namespace kvld {

inline QSize LineIconSize(const QWidget& Widget)
{
    const int side = Widget.fontMetrics().size(Qt::TextShowMnemonic, QString::fromUtf8("汉")).height();
    return {side, side};
}

} // namespace kvld
