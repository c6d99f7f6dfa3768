#pragma once
// The Qt side of the colour converter (kvldColorConvert.h).
#include "Platform/Graphics/kvldColorConvert.h"

#include <QColor>

namespace kvld {

inline QColor ToQColor(TColor32 Color32) { return QColor::fromRgba(Color32); }
inline TColor32 FromQColor(const QColor& Color) { return Color.rgba(); }

// Platform colours: system colours resolved, opaque.
inline QColor WinColorToQColor(TColor Color) { return ToQColor(Color32(Color)); }
inline TColor QColorToWinColor(const QColor& Color) { return WinColor(FromQColor(Color)); }

} // namespace kvld
