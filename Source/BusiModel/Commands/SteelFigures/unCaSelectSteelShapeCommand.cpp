/*
 * Turns mouse input into a selection on the figure's canvas, either by a single click or by a
 * rubber band. The click command keeps no points and hands the position straight to the mediator's
 * SelectAt(). The band command collects two corners in the inherited point list, one on mouse-down
 * and one on mouse-up, and the second corner triggers its run. That run first tries to pick
 * vertices of the shapes already selected and turns to whole elements only if it finds none. It
 * ends with Reset(), as a new band can start only from an empty point list.
 */
#include "BusiModel/Commands/SteelFigures/unCaSelectSteelShapeCommand.h"

#include "BusiModel/Commands/SteelFigures/unCaSteelImageMediator.h"
#include "BusiModel/Commands/SteelFigures/unCaSteelImageProxy.h"
#include "BusiModel/SteelShapes/unCaBaseSteelStoreShape.h"
#include "BusiModel/SteelShapes/unCaSteelCanvas.h"
#include "BusiModel/SteelShapes/unCaSteelStorePointList.h"
#include "BusiModel/SteelShapes/unCaSteelStoreShapeList.h"
#include "BusiModel/SteelShapes/unCaSteelStoreShapeNote.h"

#include <algorithm>
#include <exception>

// The base class is defined with nullptr where the two commands below pass a function that makes
// their objects.
KVLD_DEFINE_CLASS(TCaBaseSelectSteelShapeCommand, TCaBaseCommand, nullptr, {})
KVLD_DEFINE_CLASS(TCaSelectSteelShapeCommand, TCaBaseSelectSteelShapeCommand,
                  kvld::NewCommandObject<TCaSelectSteelShapeCommand>, {})
KVLD_DEFINE_CLASS(TCaMutiSelectSteelShapeCommand, TCaBaseSelectSteelShapeCommand,
                  kvld::NewCommandObject<TCaMutiSelectSteelShapeCommand>, {})

void TCaSelectSteelShapeCommand::MouseDown(TCaMouseButton Button, int Shift, int, int, TCaImagePoint Point)
{
    if (Button != TCaMouseButton::Left || !SteelImageMediator)
        return;
    // Without a proxy the click is tested at scale 1.0.
    const double scale = SteelImageProxy ? SteelImageProxy->GetScale() : 1.0;
    SteelImageMediator->SelectAt(Point.X, Point.Y, Shift, scale);
}

void TCaMutiSelectSteelShapeCommand::MouseDown(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint Point)
{
    // Further left presses are ignored while the first corner is waiting for its mouse-up.
    if (Button == TCaMouseButton::Left && GetPoints().GetCount() == 0)
        AddPoint(Shift, X, Y, Point);
}

void TCaMutiSelectSteelShapeCommand::MouseUp(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint Point)
{
    // A release counts only after a press has set the first corner, so a stray mouse-up adds
    // nothing.
    if (Button == TCaMouseButton::Left && GetPoints().GetCount() == 1)
        AddPoint(Shift, X, Y, Point);
}

void TCaMutiSelectSteelShapeCommand::DoPointAdded()
{
    TCaBaseSelectSteelShapeCommand::DoPointAdded();
    if (GetPoints().GetCount() == 2)
        Execute();
}

namespace {

// An axis-parallel box whose edges belong to it. It expects Left <= Right and Top <= Bottom; with
// swapped sides it would hold nothing.
struct TBox {
    double Left, Top, Right, Bottom;
    bool Holds(double X, double Y) const { return X >= Left && X <= Right && Y >= Top && Y <= Bottom; }
    // Two opposite corners are enough, as both shapes are axis-parallel. In a box from 0 to 100,
    // bounds ending at 100 are inside and bounds ending at 101 are not.
    bool Holds(const TCaSteelBounds& B) const { return Holds(B.Left, B.Top) && Holds(B.Right, B.Bottom); }
};

// Only adds to the selection, so the caller clears the old one first. Empty list entries are
// skipped.
template <class List> void SelectInside(List& Shapes, const TBox& Box)
{
    for (int i = 0; i < Shapes.GetCount(); ++i)
        if (TCaBaseSteelStoreShape* shape = Shapes.Items(i); shape && Box.Holds(shape->GetBounds()))
            shape->SetSelected(true);
}

} // namespace

bool TCaMutiSelectSteelShapeCommand::DoExecute()
{
    TCaSteelCanvas* canvas = SteelImageMediator ? SteelImageMediator->GetSteelCanvas() : nullptr;
    TCaCommandPoint* p0 = GetPoints().GetPoint(0);
    TCaCommandPoint* p1 = GetPoints().GetPoint(1);
    if (canvas && p0 && p1) {
        // A failure while selecting leaves the selection as far as it got.
        try {
            // Sorting the corners makes the drag direction irrelevant: a drag from (300, 50) to
            // (100, 200) gives Left 100, Top 50, Right 300, Bottom 200.
            const TBox box{std::min(p0->ImageX, p1->ImageX), std::min(p0->ImageY, p1->ImageY),
                           std::max(p0->ImageX, p1->ImageX), std::max(p0->ImageY, p1->ImageY)};
            bool vertexSelected = false;
            const std::vector<TCaBaseSteelStoreShape*> selected = canvas->GetSelectedShapes();
            for (TCaBaseSteelStoreShape* shape : selected) {
                // Vertex picks from before are dropped on each selected shape, even on those the
                // new box does not touch.
                shape->ClearPointSelection();
                TCaSteelStorePointList* points = shape->GetSteelPointList();
                for (int i = 0; points && i < points->Count(); ++i)
                    if (TCaSteelStorePoint* vertex = points->Points(i); box.Holds(vertex->GetX(), vertex->GetY())) {
                        vertex->SetSelected(true);
                        shape->SetSelected(true);
                        vertexSelected = true;
                    }
            }
            // A single vertex inside the box is enough to keep the shape selection as it is.
            // Otherwise the old selection goes, so a box that holds nothing leaves nothing
            // selected.
            if (!vertexSelected) {
                canvas->ClearSelection();
                SelectInside(*canvas->GetSteelDigitShapeList(), box);
                SelectInside(*canvas->GetSteelNoteShapeList(), box);
                SelectInside(*canvas->GetSteelAssistantShapeList(), box);
            }
        } catch (const std::exception&) {
        }
    }
    // These steps also run when a corner is missing or the selecting failed. If the two points
    // stayed in the list, neither mouse handler would accept another one.
    FModified = true;
    Reset();
    return true;
}
