// The ghosts of the batch copy and the paste: while the user looks for the
// place, the clipboard's copies follow the cursor where the release or the
// click would put them. Painting writes nothing: the placement test only
// looks, and what a note's drawing fits into its box is put back.
#include "Forms/DrawingBoard/kvldImageBoardPaint.h"

#include "Forms/DrawingBoard/kvldImageBoardInputModes.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/Project/unCaClipBoard.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/Shapes/unCaNote.h"
#include "BusiModel/Shapes/unCaShapeGraphic.h"
#include "Platform/Graphics/kvldShapeCanvas.h"

#include <utility>

namespace kvld {

namespace {

constexpr int kPlainPaste = 0;
constexpr int kDraggedPaste = 2;

// The axis maps of a sheet; 1:1 without one.
std::pair<TImageBoardPainter::TAxisMap, TImageBoardPainter::TAxisMap> AxisMaps(ICaBluePrint* Sheet)
{
    if (!Sheet)
        return {};
    const double x0 = Sheet->ModelToImageX(0), y0 = Sheet->ModelToImageY(0);
    return {{Sheet->ModelToImageX(1) - x0, x0}, {Sheet->ModelToImageY(1) - y0, y0}};
}

} // namespace

TViewTransform TImageBoardPainter::GhostView(const TViewTransform& View, const TAxisMap& CopyX, const TAxisMap& CopyY,
                                             const TAxisMap& SheetX, const TAxisMap& SheetY, double DX, double DY)
{
    // The copy's image point I = X * CopyX.Scale + CopyX.Offset lands on the
    // board's image at (X + DX) * SheetX.Scale + SheetX.Offset = I * RX + BX;
    // the board's views have an identity direction, so the view's scale
    // takes RX and Y's own ratio becomes its direction factor.
    const double rx = SheetX.Scale / CopyX.Scale, ry = SheetY.Scale / CopyY.Scale;
    const double bx = (DX - CopyX.Offset / CopyX.Scale) * SheetX.Scale + SheetX.Offset;
    const double by = (DY - CopyY.Offset / CopyY.Scale) * SheetY.Scale + SheetY.Offset;
    TViewTransform ghost = View;
    ghost.Scale = View.Scale * rx;
    ghost.DirectionX = 1;
    ghost.DirectionY = ry / rx;
    ghost.OriginX = (bx + View.OriginX) / rx;
    ghost.OriginY = (by + View.OriginY) / rx;
    return ghost;
}

bool TImageBoardPainter::GhostsShown() const
{
    const TCaImageMediator& mediator = FBoard.GetMediator();
    const int mode = mediator.GetDrawMode();
    return FBoard.IsImageLoaded() && mediator.GetDrawState() == 2 && (mode == input::kBatchCopy || mode == input::kPaste);
}

void TImageBoardPainter::DrawDragGhosts(TBitmap32& Buffer)
{
    const TImagePoint cursor = Cursor();
    DrawModeGhosts(Buffer, ViewTransform(), FBoard.ScreenToImage(cursor.X, cursor.Y));
}

void TImageBoardPainter::DrawModeGhosts(TBitmap32& Buffer, const TViewTransform& View, const TImagePoint& Cursor)
{
    if (!GhostsShown())
        return;
    if (FBoard.GetMediator().GetDrawMode() == input::kBatchCopy)
        DrawMoveGhosts(Buffer, View, Cursor);
    else
        DrawPasteGhosts(Buffer, View, Cursor);
}

void TImageBoardPainter::DrawMoveGhosts(TBitmap32& Buffer, const TViewTransform& View, const TImagePoint& Cursor)
{
    DrawGhosts(Buffer, View, Cursor, kDraggedPaste);
}

void TImageBoardPainter::DrawPasteGhosts(TBitmap32& Buffer, const TViewTransform& View, const TImagePoint& Cursor)
{
    DrawGhosts(Buffer, View, Cursor, kPlainPaste);
}

void TImageBoardPainter::DrawGhosts(TBitmap32& Buffer, const TViewTransform& View, const TImagePoint& Cursor, int Kind)
{
    TCaImageMediator& mediator = FBoard.GetMediator();
    TCaBluePrint* sheet = mediator.GetBluePrint();
    double dx = 0, dy = 0;
    if (!sheet || !FBoard.PasteOffset(Kind, Cursor, dx, dy))
        return;
    if (sheet->GetHorzScale() == 0 || sheet->GetVertScale() == 0)
        return;
    // A named pair, not a structured binding: clang 14 cannot capture those.
    const auto sheetMaps = AxisMaps(sheet);
    TCaClipBoard& clipboard = FBoard.GetClipboard();
    const auto viewOf = [&](ICaBluePrint* Own) {
        const auto [copyX, copyY] = AxisMaps(Own);
        return GhostView(View, copyX, copyY, sheetMaps.first, sheetMaps.second, dx, dy);
    };
    for (TObject* copy : clipboard.GetCopies()) {
        if (auto* drawing = dynamic_cast<TCaDrawingShape*>(copy)) {
            auto* placed = dynamic_cast<TCaDigitizerShape*>(drawing);
            const bool accepted = !placed || mediator.CheckPastedShape(placed, &clipboard, dx, dy, false) != 0;
            clipboard.ClearMessages();
            // A copy is added to no sheet, which hides a placed shape: its
            // graphic draws it.
            TCaShapeGraphic* graphic = drawing->GetShapeGraphic();
            if (accepted && graphic)
                graphic->Draw(Buffer, false, viewOf(graphic->GetBluePrint()));
        } else if (auto* note = dynamic_cast<TCaNote*>(copy)) {
            // A note fits its box to its text while it draws: the copy's box
            // is put back.
            const TNoteBox box = note->GetRect();
            TBitmapShapeCanvas canvas(Buffer);
            note->Draw(canvas, true, viewOf(note->GetBluePrint()));
            note->SetRect(box);
        }
    }
}

} // namespace kvld
