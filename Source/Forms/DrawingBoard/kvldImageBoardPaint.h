#pragma once
// How the drawing board paints, without widgets: the board colour first, then
// in a fixed order the backdrop, the sheet's contents, the current shape's
// grips, the preview of the definition being placed, the magnifier, the
// rubber band, the pick polygon, the cursor tip, the cross-hair and hover
// icon, the fixed hints of the draw modes, the running command's own feedback
// and the sheet's snap symbol. Every overlay reads the cursor itself, so a
// repaint without a mouse event still draws it where the cursor is.
#include "Forms/DrawingBoard/kvldImageBoard.h"
#include "Platform/Graphics/kvldCanvas32.h"

#include <array>
#include <string>
#include <string_view>

class TCaComponentSet;

namespace kvld {

// The board colour of drawing views (grey-brown 158, 149, 139), also the fill
// of the magnifier and of a picture of the view.
constexpr TColor32 kDrawingBackgroundColor = 0xFF9E958B;
// The view's paint stages: the board colour, and everything else.
constexpr int kBoardColourStage = 1;
constexpr int kBoardMainStage = 2;
// The scroll bars at the view's right and bottom edges.
constexpr int kScrollBarSize = 17;

// What the painting asks of the board's window.
class IImageBoardPaintHost {
public:
    virtual ~IImageBoardPaintHost() = default;
    // The cursor in the view's client pixels.
    virtual void GetCursorPos(int& X, int& Y) = 0;
    // The view's client size, scroll bars included.
    virtual void GetClientSize(int& Width, int& Height) = 0;
    // A picture of the component-kind icons by its number; nullptr for none.
    virtual const TBitmap32* GetKindIcon(int /*Picture*/) { return nullptr; }
    // After every main stage: with a sheet the popup items follow the state,
    // without one every action of the board is hidden.
    virtual void PaintStageDone(bool HasSheet) = 0;
};

// The four corners of an opening of Width placed on a wall, centred on the
// point and turned by the wall's direction there.
using TOpeningCorners = std::array<TImagePoint, 4>;

class TImageBoardPainter {
public:
    TImageBoardPainter(TImageBoard& Board, IImageBoardPaintHost& Host);

    // Stage 1 fills the buffer with the board colour; stage 2 paints the
    // rest, unless a paint is running already (a repaint asked from inside
    // the paint returns at once).
    void PaintStage(TBitmap32& Buffer, int Parameter);
    bool IsPainting() const { return FPainting; }
    // A picture of the view (ViewWidth - 20 by ViewHeight - 20): the board
    // colour, the backdrop and the sheet's contents.
    void RenderViewTo(TBitmap32& Bitmap, int ViewWidth, int ViewHeight);

    // ---- The layers, in the order of the main stage ----
    void DrawSheetContents(TBitmap32& Buffer);
    void DrawCurrentShapeGrips(TBitmap32& Buffer);
    void DrawComponentPreview(TBitmap32& Buffer);
    void DrawOpeningPreview(TBitmap32& Buffer, const TCaComponentSet& Definition, const TImagePoint& Point);
    void DrawMagnifier(TBitmap32& Buffer);
    // The copies of the board's clipboard drawn where a release of the batch
    // copy (draw mode 18) or a click of the paste (draw mode 21) would place
    // them, while the mediator collects (drawing state 2); a placed shape
    // only where the placement test accepts it there.
    void DrawDragGhosts(TBitmap32& Buffer);
    // The same for one mode through View (image coordinates to pixels of
    // Buffer) with the cursor at Cursor in image coordinates.
    void DrawMoveGhosts(TBitmap32& Buffer, const TViewTransform& View, const TImagePoint& Cursor);
    void DrawPasteGhosts(TBitmap32& Buffer, const TViewTransform& View, const TImagePoint& Cursor);
    void DrawRubberBand(TBitmap32& Buffer);
    void DrawPickPolygon(TBitmap32& Buffer);
    void DrawCursorTip(TBitmap32& Buffer);
    void DrawCursorCross(TBitmap32& Buffer);
    void DrawHoverIcon(TBitmap32& Buffer);
    // The hints of the draw modes that have one.
    void DrawModeHints(TBitmap32& Buffer);
    void PaintCommandStage(TBitmap32& Buffer);
    void DrawSheetOverlay(TBitmap32& Buffer);

    // A one-line hint box beside the cursor: hint colour under alpha 180,
    // framed black, the text blue and centred.
    void DrawHintBox(TBitmap32& Buffer, std::string_view Text);
    // The tooltip colour of the system, opaque.
    static TColor32 HintColor();
    // Whether the preview of the definition is drawn in this mediator state.
    static bool PreviewAccepts(std::string_view Category, std::string_view SubClass);
    // The opening on an arc wall of centre (CX, CY): the tangent at the point
    // turns the rectangle of Width along it and Depth across it.
    static TOpeningCorners ArcOpeningRectangle(const TImagePoint& Point, double CX, double CY, double Width,
                                               double Depth);
    // The same along a straight wall through A and B, centred on the foot of
    // the perpendicular from the point.
    static TOpeningCorners LineOpeningRectangle(const TImagePoint& Point, const TImagePoint& A, const TImagePoint& B,
                                                double Width, double Depth);
    // "12.00" shows as "12".
    static std::string TrimZeroDecimals(std::string Value);
    // The lines of the cursor tip for the mediator's hint and the current
    // shape's value text: 2 with a hint, 1 with only a value worth showing
    // (neither empty nor "0.00"), 0 for none.
    static int CursorTipLines(std::string_view Hint, std::string_view Value);
    // How a sheet maps a model coordinate to an image coordinate:
    // Image = Model * Scale + Offset.
    struct TAxisMap {
        double Scale = 1;
        double Offset = 0;
    };
    // A copy of the clipboard draws itself through the sheet it came from
    // (or none, 1:1): the view that shows it moved by the model offset
    // (DX, DY) on the board's sheet, as View draws that sheet's shapes. Its
    // image units are scaled by the ratio of the two sheets' scales.
    static TViewTransform GhostView(const TViewTransform& View, const TAxisMap& CopyX, const TAxisMap& CopyY,
                                    const TAxisMap& SheetX, const TAxisMap& SheetY, double DX, double DY);
    // The magnifier's mask rule for one pixel.
    static TColor32 MaskPixel(TColor32 Pixel, TColor32 Mask);

private:
    void PaintMainStage(TBitmap32& Buffer);
    // The cursor in client pixels, and whether it lies inside the buffer.
    TImagePoint Cursor() const;
    bool CursorInside(const TBitmap32& Buffer) const;
    // The board's view transform: image coordinates to view pixels.
    TViewTransform ViewTransform() const;
    // Where the preview stands: the snap point, else the cursor, in image
    // coordinates.
    TImagePoint PreviewPoint() const;
    void DrawMagnifierContents(TBitmap32& Window, const TImagePoint& Centre);
    // Whether the ghosts of the draw mode are shown now.
    bool GhostsShown() const;
    void DrawGhosts(TBitmap32& Buffer, const TViewTransform& View, const TImagePoint& Cursor, int Kind);
    // The ghosts of the mode in force.
    void DrawModeGhosts(TBitmap32& Buffer, const TViewTransform& View, const TImagePoint& Cursor);

    TImageBoard& FBoard;
    IImageBoardPaintHost& FHost;
    bool FPainting = false;
    TBitmap32 FHoverIcon;
};

} // namespace kvld
