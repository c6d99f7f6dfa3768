/*
 * Drives picking and text entry for the tools that modify existing bars or hoops. Left presses and
 * dragged rectangles build up the selection, a right press hands it to the derived tool through
 * TakeSelection and shows its text, and the right release either moves on to text entry or applies
 * the pending text and finishes. The recorded points tell these two releases apart: they show
 * whether picks were made since the last one.
 */
#include "BusiModel/Commands/SectionSteel/unCaModifySteelCommand.h"

#include "BusiModel/Commands/SectionSteel/kvldSteelRubberBands.h"
#include "BusiModel/Commands/SectionSteel/unCaSectionSteelConfigIntf.h"
#include "BusiModel/SteelShapes/unCaCustomSteelDigitizerShape.h"
#include "BusiModel/SteelShapes/unCaCustomSteelShapeList.h"
#include "BusiModel/SteelShapes/unCaHoopSteelShape.h"
#include "BusiModel/SteelShapes/unCaLongSteelShape.h"
#include "BusiModel/SteelShapes/unCaSteelShapeManager.h"

#include <algorithm>
#include <cmath>
#include <vector>

KVLD_DEFINE_CLASS(TCaModifySteelCommand, TCaBaseDisposeSteelCommand, nullptr, {})

void TCaModifySteelCommand::SetPendingText(const std::string& Text)
{
    PendingText = Text;
    PendingEnter = true;
}

bool TCaModifySteelCommand::DoStart()
{
    PendingEnter = false;
    Selecting = false;
    ClearTaken();
    return TCaBaseDisposeSteelCommand::DoStart();
}

void TCaModifySteelCommand::ShowText(const std::string& Text)
{
    if (GetEditor())
        GetEditor()->SetSteelInfoText(Text);
}

bool TCaModifySteelCommand::NothingAt(double X, double Y)
{
    TCaSteelShapeManager& manager = *GetManager();
    // A bar or steel line blocks a rectangle for both tools, a hoop only for the hoop tool; the
    // bar tool can therefore start a rectangle on top of a hoop.
    return !manager.LongBarAt(false, X, Y) && !manager.SteelLineAt(false, X, Y)
           && (!PicksHoops() || !manager.HoopAt(false, X, Y));
}

void TCaModifySteelCommand::MouseDown(TCaMouseButton Button, int, int X, int Y, TCaImagePoint Point)
{
    if (!GetManager())
        return;
    if (RightPress(Button, X, Y)) {
        // The old list goes first, because a derived TakeSelection may append to it. OldText then
        // holds what the box shows, ready to be restored if a typed text is rejected.
        ClearTaken();
        TakeSelection();
        ShowText(NewText);
        OldText = NewText;
        return;
    }
    if (Button != TCaMouseButton::Left)
        return;
    PressPoint = {Point.X, Point.Y};
    FPressX = X;
    FPressY = Y;
    if (!Selecting && NothingAt(Point.X, Point.Y))
        Selecting = true;
    TCaSteelShapeManager& manager = *GetManager();
    if (PicksHoops() ? manager.HoopAt(true, Point.X, Point.Y) : manager.LongBarAt(true, Point.X, Point.Y))
        AddPoint(0, X, Y, Point);
}

void TCaModifySteelCommand::ToggleInRectangle(const GPointF& A, const GPointF& B)
{
    // The drag may run in any direction: corners (300, 50) and (100, 200) give left 100, right
    // 300, low 50 and high 200.
    const double left = std::min(A.X, B.X);
    const double right = std::max(A.X, B.X);
    const double low = std::min(A.Y, B.Y);
    const double high = std::max(A.Y, B.Y);
    const auto inside = [&](TCaCustomSteelDigitizerShape* Shape) {
        // A hoop is tested against the window as a shape, a long bar by its centre alone, with the
        // edges counted as inside.
        if (auto* hoop = dynamic_cast<TCaHoopSteelShape*>(Shape->GetShapeGraphic()))
            return hoop->IsInsideWindow(left, low, right, high);
        double x = 0;
        double y = 0;
        auto* bar = dynamic_cast<TCaLongSteelShape*>(Shape->GetShapeGraphic());
        return bar && bar->TryGetCenter(x, y) && x >= left && x <= right && y >= low && y <= high;
    };
    TCaSteelShapeManager& manager = *GetManager();
    TCaCustomSteelShapeList& own = PicksHoops() ? static_cast<TCaCustomSteelShapeList&>(manager.GetHoops())
                                                : static_cast<TCaCustomSteelShapeList&>(manager.GetLongBars());
    // The selected shapes of the tool's kind inside go, as do the selected
    // shapes of the other kind; the others of its kind inside come.
    const std::vector<TCaCustomSteelDigitizerShape*> selected = manager.GetSelectedShapes();
    for (TCaCustomSteelDigitizerShape* shape : selected) {
        const bool ownKind = own.IndexOf(shape) >= 0;
        if (shape->GetValid() && (!ownKind || inside(shape)))
            shape->SetSelected(false);
    }
    // The copy in selected still shows the state before the first loop, so a shape just deselected
    // there is not selected again here.
    for (int i = 0; i < own.GetCount(); ++i) {
        TCaCustomSteelDigitizerShape* shape = own.GetSteelShape(i);
        if (shape->GetValid() && std::find(selected.begin(), selected.end(), shape) == selected.end() && inside(shape))
            shape->SetSelected(true);
    }
}

void TCaModifySteelCommand::MouseUp(TCaMouseButton Button, int, int X, int Y, TCaImagePoint Point)
{
    if (!GetManager())
        return;
    if (Button == TCaMouseButton::Left && Selecting) {
        Selecting = false;
        // Both coordinates must differ from the press: a drag from (10, 10) to (50, 10) has no
        // area and toggles nothing.
        if (X != FPressX && Y != FPressY)
            ToggleInRectangle(PressPoint, {Point.X, Point.Y});
        if (!GetManager()->GetSelectedShapes().empty())
            AddPoint(0, X, Y, Point);
        return;
    }
    if (!RightClick(Button, X, Y))
        return;
    // Clearing the points makes the next right click, if no new pick comes between, fall through
    // to the part that applies the text and finishes.
    if (GetPoints().GetCount() > 0) {
        // The picks are done: the text comes next.
        GetPoints().Clear();
        SetState(2);
        return;
    }
    if (PendingEnter) {
        ShowText(PendingText);
        ApplyText(PendingText);
        PendingEnter = false;
    }
    // The taken shapes are dropped only after ApplyText, which may still write to them.
    ClearTaken();
    Finish();
}

void TCaModifySteelCommand::Paint(kvld::TBitmap32& Buffer, int X, int Y, TCaImagePoint)
{
    double x = 0;
    double y = 0;
    // The press corner is kept in model coordinates and converted at each paint, while the
    // opposite corner is the cursor pixel as given.
    if (Selecting && ToScreen(PressPoint.X, PressPoint.Y, x, y))
        kvld::DrawSelectionBox(Buffer, static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)), X, Y);
}
