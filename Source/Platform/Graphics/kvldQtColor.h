#pragma once
// The Qt side of the colour converter (kvldColorConvert.h).
#include "Platform/Graphics/kvldColorConvert.h"

#include <QColor>

namespace kvld {

inline QColor ToQColor(TColor32 color32) { return QColor::fromRgba(color32); }
inline TColor32 FromQColor(const QColor& color) { return color.rgba(); }

// Platform colours: system colours resolved, opaque.
inline QColor WinColorToQColor(TColor color) { return ToQColor(Color32(color)); }
inline TColor QColorToWinColor(const QColor& color) { return WinColor(FromQColor(color)); }

} // namespace kvld
