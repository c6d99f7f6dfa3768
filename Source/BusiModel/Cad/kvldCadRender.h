#pragma once
// Drawing a CAD document onto a bitmap: entities by their layer and colour,
// inserts through their blocks, texts below 6 pixels as filled boxes.
#include "BusiModel/Cad/kvldCadDocument.h"
#include "Platform/Graphics/kvldBitmap32.h"

#include <atomic>
#include <vector>

namespace kvld::cad {

class TCadGridIndex;

struct TCadRenderOptions {
    // Drawing units to bitmap pixels.
    TCadMatrix ToPixels;
    // The colour of palette colour 7 and of everything in monochrome.
    TColor32 Foreground = 0xFF000000;
    bool Monochrome = false;
    // Texts this many pixels high or more are written, smaller ones boxed.
    double MinTextPixels = 6.0;
    // Raised to abandon the rendering before the next entity. A rendering that
    // can be abandoned runs beside the GUI thread on a drawing it may share, so
    // it also reads the index without writing to it.
    const std::atomic<bool>* Abort = nullptr;
};

// The palette colour (1..255) as an opaque colour; 7 is the foreground.
TColor32 PaletteColor(int Index, TColor32 Foreground);
// The palette colour (1..255, 7 standing for Foreground) nearest to Color.
int NearestPaletteIndex(TColor32 Color, TColor32 Foreground);

// Draws the entities that meet the bitmap (the index answers which, by their
// extents) without clearing it first; false when the abort flag stopped it.
bool RenderCadDocument(const TCadDocument& Document, const TCadGridIndex& Index, TBitmap32& Bitmap,
                       const TCadRenderOptions& Options);

} // namespace kvld::cad
