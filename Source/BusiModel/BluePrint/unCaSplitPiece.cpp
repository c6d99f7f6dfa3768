/*
 * Cuts a rectangle out of a CAD drawing and saves it as a tagged DXF file. Pieces are
 * whole-numbered image rectangles, so entity boxes and viewport windows go through the splitter's
 * image and are truncated before they are compared with one. CutEntitiesToRect changes the
 * document it is given, so each piece needs its own load, while IsSplitLayoutKept only answers a
 * question. SaveSplitPiece writes whatever the document then holds.
 */
#include "BusiModel/BluePrint/unCaSplitPiece.h"

#include "BusiModel/BluePrint/unCaCadImage.h"
#include "BusiModel/Cad/kvldDxfWriter.h"
#include "Platform/Core/kvldErrors.h"
#include "Platform/Core/kvldNumText.h"
#include "Platform/Core/kvldSafeFile.h"

#include <algorithm>
#include <utility>

using kvld::TRect;
using kvld::cad::TCadBox;
using kvld::cad::TCadPoint;

// Rect is worked out once from the corners given here; a later change to X1, Y1, X2 or Y2 does not
// reach it.
TCaSplitPiece::TCaSplitPiece(std::string Name, float X1, float Y1, float X2, float Y2)
    : Name(std::move(Name)), X1(X1), Y1(Y1), X2(X2), Y2(Y2), Rect(kvld::SplitRect(X1, Y1, X2, Y2))
{
}

namespace kvld {

namespace {

// The image rectangle of two drawing points, each truncated, in the order given.
TRect ImageRectOf(const TCaCadImage& Image, TCadPoint First, TCadPoint Second)
{
    const TCadPoint a = Image.CadToImage(First.X, First.Y);
    const TCadPoint b = Image.CadToImage(Second.X, Second.Y);
    return {static_cast<int>(Trunc(a.X)), static_cast<int>(Trunc(a.Y)), static_cast<int>(Trunc(b.X)),
            static_cast<int>(Trunc(b.Y))};
}

// The half-open test puts a point on the edge shared by two adjoining rectangles in just one of
// them.
bool Contains(const TRect& R, int X, int Y) { return R.Left <= X && X < R.Right && R.Top <= Y && Y < R.Bottom; }

// The banner of the first comment record; the tag takes its place at offset 16.
std::string Banner() { return "KVLD2010 DXF" + std::string(kSplitPieceModelTag) + " drawing piece"; }

} // namespace

TRect SplitRect(double X1, double Y1, double X2, double Y2)
{
    // Truncation comes before ordering: (10.9, 50.2) and (-3.7, 20.5) become (10, 50) and (-3,
    // 20), which gives left -3, top 20, right 10, bottom 50.
    const auto x1 = static_cast<int>(Trunc(X1));
    const auto y1 = static_cast<int>(Trunc(Y1));
    const auto x2 = static_cast<int>(Trunc(X2));
    const auto y2 = static_cast<int>(Trunc(Y2));
    return {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
}

bool IsInSplitRect(const TCadBox& Box, const TCaCadImage& Image, const TRect& R)
{
    if (Box.IsEmpty())
        return false;
    // Both corners must lie inside, so an entity that crosses the edge of the piece is dropped
    // whole, not clipped.
    const TRect r = ImageRectOf(Image, {Box.Left, Box.Top}, {Box.Right, Box.Bottom});
    return Contains(R, r.Left, r.Top) && Contains(R, r.Right, r.Bottom);
}

void CutEntitiesToRect(cad::TCadDocument& Document, const TCaCadImage& Image, const TRect& R)
{
    std::erase_if(Document.Entities,
                  [&](const cad::TCadEntity& E) { return !IsInSplitRect(E.Extents, Image, R); });
    Document.Finish();
}

TCadBox SplitViewportWindow(const TCaSplitViewport& Viewport)
{
    if (Viewport.Box.IsEmpty())
        return {0, 0, 0, 0};
    // A view height of 5000 on a paper height of 250 gives 20, so a paper width of 400 shows 4000
    // to each side of the centre. The test avoids a division by zero; a scale of 0 shrinks the
    // window to the centre point.
    const double scale = Viewport.ViewHeight > 0 && Viewport.PaperHeight > 0
                             ? Viewport.ViewHeight / Viewport.PaperHeight
                             : 0;
    const double halfWidth = Viewport.PaperWidth * scale / 2;
    const double halfHeight = Viewport.PaperHeight * scale / 2;
    const TCadPoint c = Viewport.Centre;
    return {c.X - halfWidth, c.Y - halfHeight, c.X + halfWidth, c.Y + halfHeight};
}

bool IsSplitLayoutKept(const TCaSplitViewport& Viewport, bool LayoutEmpty, const TCaCadImage& Image, const TRect& R)
{
    // The window is built from the view centre alone and takes no account of a target elsewhere,
    // so such a layout is judged only by whether it is empty.
    if (!Viewport.TargetAtOrigin)
        return !LayoutEmpty;
    const TCadBox window = SplitViewportWindow(Viewport);
    // The converted corners may come out in either order, hence the min and max below. Touching
    // counts as meeting: a window from 10 to 20 and a piece from 20 to 30 give 20 <= 20.
    const TRect w = ImageRectOf(Image, {window.Left, window.Top}, {window.Right, window.Bottom});
    // The window meets the piece when they share a stretch on both axes.
    const bool meets = std::max(std::min(w.Left, w.Right), R.Left) <= std::min(std::max(w.Left, w.Right), R.Right) &&
                       std::max(std::min(w.Top, w.Bottom), R.Top) <= std::min(std::max(w.Top, w.Bottom), R.Bottom);
    return meets && !LayoutEmpty;
}

void SaveSplitPiece(const cad::TCadDocument& Document, const std::filesystem::path& FileName, bool ModelLayout)
{
    std::string bytes = cad::WriteDxf(Document, Banner(), "");
    // The tag falls inside the banner: "999", a line end, then the banner.
    const std::string_view tag = ModelLayout ? kSplitPieceModelTag : kSplitPieceLayoutTag;
    // "999" and its line end take 4 bytes and the banner's text before the tag takes 12, which
    // makes the offset of 16. Output of another form is refused before the target file is touched.
    if (bytes.compare(0, 4, "999\n") != 0 || bytes.size() < kSplitPieceTagOffset + tag.size())
        throw EWriteError("保存失败!");
    // The banner is always written with the model tag. Both tags are 6 bytes long, so putting the
    // layout tag over it shifts nothing behind it.
    bytes.replace(kSplitPieceTagOffset, tag.size(), tag);
    ReplaceFileContent(FileName, bytes, TFileJoin::Alone);
}

} // namespace kvld
