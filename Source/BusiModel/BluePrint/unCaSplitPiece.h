#pragma once
// The drawing splitter's pieces: rectangles of a CAD drawing, in image
// coordinates of the drawing as the splitter shows it (x to the right, y
// downwards), each cut out of a fresh load of the drawing and saved as a DXF
// file of its own that carries a tag telling the layout it was saved from.
#include "BusiModel/Cad/kvldCadDocument.h"
#include "Platform/Graphics/kvldRect.h"

#include <filesystem>
#include <string>
#include <string_view>

class TCaCadImage;

// One rectangle chosen by the user; its corners are single-precision values.
struct TCaSplitPiece {
    // The piece's name in a batch; empty for a single piece.
    std::string Name;
    double X1 = 0;
    double Y1 = 0;
    double X2 = 0;
    double Y2 = 0;
    // The corners truncated, left ≤ right and top ≤ bottom.
    kvld::TRect Rect;

    TCaSplitPiece() = default;
    TCaSplitPiece(std::string Name, float X1, float Y1, float X2, float Y2);
};

// What a paper-space layout shows of model space, through its viewport.
struct TCaSplitViewport {
    kvld::cad::TCadBox Box;  // the viewport entity's box on the paper
    double ViewHeight = 0;   // model-space height shown
    double PaperWidth = 0;
    double PaperHeight = 0;
    kvld::cad::TCadPoint Centre;  // the view centre in model space
    bool TargetAtOrigin = true;   // the view target is (0, 0, 0)
};

namespace kvld {

// The piece tag: 6 bytes at byte offset 16 of every saved piece.
constexpr std::size_t kSplitPieceTagOffset = 16;
constexpr std::string_view kSplitPieceModelTag = "kvcf_M";
constexpr std::string_view kSplitPieceLayoutTag = "kvcf_L";

// The rectangle of two corners, each truncated toward zero, ordered.
TRect SplitRect(double X1, double Y1, double X2, double Y2);

// A box of drawing units lies in R when it is not empty and the image points
// of its top-left and bottom-right corners, truncated, lie in R (left and top
// inside, right and bottom outside).
bool IsInSplitRect(const cad::TCadBox& Box, const TCaCadImage& Image, const TRect& R);
// Removes the model-space entities that do not lie in R (converted by the
// splitter's image) and brings the drawing's extents up to date.
void CutEntitiesToRect(cad::TCadDocument& Document, const TCaCadImage& Image, const TRect& R);

// The model-space window of a viewport: all zeros for an empty box, else the
// paper size scaled by view height / paper height (0 unless both are
// positive) about the view centre.
cad::TCadBox SplitViewportWindow(const TCaSplitViewport& Viewport);
// Whether a layout stays in a saved piece: through a viewport that looks at
// the origin, when its window meets R and the layout is not empty; through
// any other viewport, when the layout is not empty.
bool IsSplitLayoutKept(const TCaSplitViewport& Viewport, bool LayoutEmpty, const TCaCadImage& Image, const TRect& R);

// Writes the drawing as DXF to FileName through a temporary file renamed over
// it when complete, with the tag of the model layout or of a paper-space
// layout. Raises EWriteError, FileName untouched, when it cannot be written.
void SaveSplitPiece(const cad::TCadDocument& Document, const std::filesystem::path& FileName, bool ModelLayout);

} // namespace kvld
