#pragma once
// The multi-line hint next to the cursor over the drawing board: one window at
// a time, without fading, replaced by the next and freed by HideHintList.
#include <QSize>
#include <QStringList>

class QFontMetrics;
class QWidget;
class TCaHintWindow;

namespace kvld {

// The widest line and the sum of the line heights.
QSize TextLinesExtent(const QFontMetrics& Metrics, const QStringList& Lines);

} // namespace kvld

// Frees the previous hint window and shows a new one, owned by Control, at the
// cursor moved by (DX, DY): as wide as the widest line plus 5, as high as the
// lines.
void ShowHintList(QWidget* Control, const QStringList& Lines, int DX, int DY);
// Frees the hint window.
void HideHintList();
// The window shown, nullptr when none (or its control has freed it).
TCaHintWindow* HintListWindow();
