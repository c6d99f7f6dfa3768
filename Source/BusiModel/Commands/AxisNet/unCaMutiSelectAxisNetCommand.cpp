/*
 * Collects two opposite corners of a rectangle from mouse events and has the mediator select the
 * nets inside it. The number of stored points is the state: none waits for a press, one shows the
 * band, two runs the selection. Presses and releases both feed AddPoint, and DoPointAdded then
 * executes before it finishes.
 */
#include "BusiModel/Commands/AxisNet/unCaMutiSelectAxisNetCommand.h"

#include "BusiModel/Commands/Placement/kvldBoxSelection.h"
#include "BusiModel/Commands/AxisNet/unCaAxisNetImageMediator.h"
#include "BusiModel/Commands/Framework/unCaCommandPointList.h"
#include "BusiModel/Render/unCaAxisImageProxy.h"

#include <cmath>

KVLD_DEFINE_CLASS(TCaMutiSelectAxisNetCommand, TCaAxisNetEditCommand,
                  &kvld::NewCommandObject<TCaMutiSelectAxisNetCommand>, {})

namespace {
constexpr int kLeftButtonShift = 8;
} // namespace

void TCaMutiSelectAxisNetCommand::AddFirstPoint(TCaImagePoint ImagePoint)
{
    if (GetPoints().GetCount() != 0)
        return;
    // The band is painted from the corner's screen point.
    const int x = FProxy ? static_cast<int>(FProxy->ImageToScreenXF(ImagePoint.X)) : 0;
    const int y = FProxy ? static_cast<int>(FProxy->ImageToScreenYF(ImagePoint.Y)) : 0;
    AddPoint(0, x, y, ImagePoint);
}

void TCaMutiSelectAxisNetCommand::AddSecondPoint(int Shift, int X, int Y, TCaImagePoint ImagePoint)
{
    const TCaCommandPoint& first = *GetPoints().GetPoint(0);
    // Both coordinates must differ, or the rectangle would have no area: from (100, 50) a click at
    // (100, 80) adds nothing and the band keeps waiting.
    if (ImagePoint.X != first.ImageX && ImagePoint.Y != first.ImageY)
        AddPoint(Shift, X, Y, ImagePoint);
}

void TCaMutiSelectAxisNetCommand::MouseDown(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint ImagePoint)
{
    if (Button != TCaMouseButton::Left)
        return;
    if (GetPoints().GetCount() == 0)
        AddPoint(Shift, X, Y, ImagePoint);
    else
        AddSecondPoint(Shift, X, Y, ImagePoint);
}

void TCaMutiSelectAxisNetCommand::MouseUp(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint ImagePoint)
{
    if (Button == TCaMouseButton::Left && GetPoints().GetCount() == 1)
        AddSecondPoint(Shift, X, Y, ImagePoint);
}

void TCaMutiSelectAxisNetCommand::MouseMove(int Shift, int, int, TCaImagePoint)
{
    // With the left button still down the band is being dragged, and Paint takes the cursor from
    // its own arguments, so nothing is stored here.
    if (Shift & kLeftButtonShift)
        return;
    GetPoints().Clear();
    Finish();
}

void TCaMutiSelectAxisNetCommand::DoPointAdded()
{
    TCaAxisNetEditCommand::DoPointAdded();
    if (GetPoints().GetCount() < 2)
        return;
    // DoExecute reads both corners from the point list, so it has to run before the command is
    // finished.
    Execute();
    Finish();
}

bool TCaMutiSelectAxisNetCommand::DoExecute()
{
    if (!FMediator || GetPoints().GetCount() < 2)
        return true;
    const TCaCommandPoint& a = *GetPoints().GetPoint(0);
    const TCaCommandPoint& b = *GetPoints().GetPoint(1);
    // Fractions are cut toward zero, so 10.9 becomes 10 and -0.5 becomes 0; the corners go on in
    // click order, not sorted.
    return FMediator->SelectNetsInRect(std::trunc(a.ImageX), std::trunc(a.ImageY), std::trunc(b.ImageX),
                                       std::trunc(b.ImageY));
}

void TCaMutiSelectAxisNetCommand::Paint(kvld::TBitmap32& Buffer, int X, int Y, TCaImagePoint)
{
    if (GetPoints().GetCount() == 1)
        kvld::PaintSelectionBand(Buffer, *GetPoints().GetPoint(0), X, Y);
}
