#pragma once
// The one page routine of the reports: draws a prepared page with a QPainter,
// for the preview on screen, the printer and PDF alike. For the Qt layers.
#include "Platform/Graphics/kvldReportPage.h"

class QPainter;
class QRectF;

namespace kvld {

// Draws Page scaled into Target (device units of the painter); the page's
// millimetres are mapped to Target's width.
void DrawReportPage(QPainter& Painter, const TReportPage& Page, const QRectF& Target);

// The largest pixel size a report's text is drawn at.
inline constexpr int kMaxReportFontPixels = 16384;
// The pixel size of a font of FontSize points at Scale device units per
// millimetre, within 1 … kMaxReportFontPixels: templates hold any number.
int ReportFontPixelSize(double FontSize, double Scale);

// The height (mm) a text primitive needs to show its text wrapped within its
// width, as DrawReportPage draws it. Needs the GUI application for the fonts.
double ReportTextHeight(const TReportPrimitive& Text);

} // namespace kvld
