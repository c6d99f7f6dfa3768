#pragma once
// A drawing frozen for rendering: what a graphic's rendering reads, copied, so
// that a thread may render it while the graphic goes on changing.
#include "BusiModel/Cad/kvldCadDocument.h"
#include "BusiModel/Cad/kvldCadGridIndex.h"
#include "Platform/Graphics/kvldBitmap32.h"

#include <atomic>
#include <cstdint>

namespace kvld::cad {

// How a graphic draws its document: the map to image pixels and the colours.
struct TCadFrameLook {
    TCadMatrix ToImage;
    TColor32 Background = 0xFFFFFFFF;
    TColor32 Foreground = 0xFF000000;
    bool Monochrome = false;
    bool Loaded = false;
};

// The drawing scaled by Zoom with its top-left corner at (-OffsetX, -OffsetY),
// the bitmap first filled with the background colour; false when the abort
// flag stopped it between two entities.
bool RenderFrame(const TCadDocument& Document, const TCadGridIndex& Index, const TCadFrameLook& Look,
                 TBitmap32& Bitmap, double Zoom, double OffsetX, double OffsetY,
                 const std::atomic<bool>* Abort = nullptr);

struct TCadRenderSnapshot {
    TCadDocument Document;
    TCadGridIndex Index;
    TCadFrameLook Look;
    // The graphic's render revision the copy was taken at.
    std::uint64_t Revision = 0;

    bool Render(TBitmap32& Bitmap, double Zoom, double OffsetX, double OffsetY,
                const std::atomic<bool>* Abort) const
    {
        return RenderFrame(Document, Index, Look, Bitmap, Zoom, OffsetX, OffsetY, Abort);
    }
};

} // namespace kvld::cad
