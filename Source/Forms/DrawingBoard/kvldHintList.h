#pragma once
// The multi-line hint next to the cursor over the drawing board: one window at
// a time, without fading, replaced by the next and freed by HideHintList.
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QStringList>

class QFontMetrics;
class QWidget;
class TCaHintWindow;

namespace kvld {

// The widest line and the sum of the line heights.
QSize TextLinesExtent(const QFontMetrics& Metrics, const QStringList& Lines);
// Where a hint of Size goes for the cursor: moved by (DX, DY), and on the
// other side of the cursor where that would cross the right or bottom edge of
// Screen (the screen's free area; none leaves the hint where it is), always
// within it.
QPoint HintPlace(QPoint Cursor, QSize Size, int DX, int DY, const QRect& Screen);

} // namespace kvld

// Frees the previous hint window and shows a new one, owned by Control, at the
// cursor moved by (DX, DY) and kept on the screen (HintPlace): as wide as the widest line plus 5, as high as the
// lines.
void ShowHintList(QWidget* Control, const QStringList& Lines, int DX, int DY);
// Frees the hint window.
void HideHintList();
// The window shown, nullptr when none (or its control has freed it).
TCaHintWindow* HintListWindow();
