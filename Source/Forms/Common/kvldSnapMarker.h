#pragma once
// The marker the drawing views show where object snapping caught a point:
// the marker class named by the snap's kind, in opaque red, labelled when the
// program option "IsShowSnapHint" says so.
#include "BusiModel/Render/unCaBaseImageProxy.h"
#include "Platform/Graphics/kvldBitmap32.h"

#include <string_view>

namespace kvld {

// Draws the marker of Kind at the image point (X, Y) through the proxy's zoom,
// margins and view offsets; nothing when no marker class has that name.
void DrawSnapMarker(TBitmap32& Buffer, const TCaBaseImageProxy& Proxy, std::string_view Kind, double X, double Y);

} // namespace kvld
