/*
 * Places one long bar for each accepted left press. MouseDown snaps the press, refuses an overlap
 * and adds the point; DoPointAdded then calls Execute, and DoExecute creates the bar at the last
 * recorded point. Press, move and paint share Snapped, so the preview circle stands where the bar
 * would go.
 */
#include "BusiModel/Commands/SectionSteel/unCaDisposePointSteelCommand.h"

#include "BusiModel/Commands/SectionSteel/kvldSteelRubberBands.h"
#include "BusiModel/Commands/SectionSteel/unCaSectionSteelConfigIntf.h"
#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "BusiModel/SteelShapes/unCaCustomSteelDigitizerShape.h"
#include "BusiModel/SteelShapes/unCaSteelShapeBuilder.h"
#include "BusiModel/SteelShapes/unCaSteelShapeManager.h"

KVLD_DEFINE_CLASS(TCaDisposePointSteelCommand, TCaBaseDisposeSteelCommand,
                  kvld::NewCommandObject<TCaDisposePointSteelCommand>, {})

TCaDisposePointSteelCommand::TCaDisposePointSteelCommand() { SteelInfo = "1A20"; }

void TCaDisposePointSteelCommand::GetHint(std::string& Hint)
{
    Hint = "需要布置纵筋的位置单击鼠标左键布筋，布置纵筋时可以捕捉网格交点。";
}

TCaImagePoint TCaDisposePointSteelCommand::Snapped(TCaImagePoint Point) const
{
    double x = 0;
    double y = 0;
    // The coordinates count only when SnapPoint returns true; without an editor the raw point is
    // used.
    if (GetEditor() && GetEditor()->SnapPoint(x, y, Point.X, Point.Y))
        return {x, y};
    return Point;
}

void TCaDisposePointSteelCommand::MouseDown(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint Point)
{
    if (RightPress(Button, X, Y))
        return;
    if (Button != TCaMouseButton::Left || !GetManager())
        return;
    // Drops the point of the previous press, so the list holds one point at most.
    GetPoints().Clear();
    const TCaImagePoint at = Snapped(Point);
    // Tests the snapped position, the same one that is recorded below, so the bar is built where
    // it was tested.
    if (GetManager()->OverlapsLongBar(0, at.X, at.Y, Diameter)) {
        Refuse("纵筋重合，请重新绘制!");
        return;
    }
    AddPoint(Shift, X, Y, at);
}

// The result is dropped; the call is made for the editor's snapping, which DoFinish clears.
void TCaDisposePointSteelCommand::MouseMove(int, int, int, TCaImagePoint Point) { Snapped(Point); }

void TCaDisposePointSteelCommand::MouseUp(TCaMouseButton Button, int, int X, int Y, TCaImagePoint)
{
    if (!RightClick(Button, X, Y))
        return;
    FinishFromPanel();
}

void TCaDisposePointSteelCommand::DoPointAdded()
{
    TCaBaseDisposeSteelCommand::DoPointAdded();
    Execute();
}

bool TCaDisposePointSteelCommand::DoExecute()
{
    const TCaCommandPoint* point = GetPoints().GetPoint(GetPoints().GetCount() - 1);
    // A zero diameter adds no bar but still reports success.
    if (!GetManager() || !point || Diameter == 0)
        return true;
    // Section steel is edited outside the undo history.
    TCaNonUndoableScope steelEdit;
    GetManager()->AddShape(TCaSteelShapeBuilder::CreatePointSteel(Grade, point->ImageX, point->ImageY, Diameter));
    // The selection and the focus stay for the next point.
    Rebuild();
    // The scope object lives until this return, so the rebuild is covered as well as the new
    // shape.
    return true;
}

bool TCaDisposePointSteelCommand::DoFinish()
{
    const bool result = TCaBaseDisposeSteelCommand::DoFinish();
    if (GetEditor())
        GetEditor()->ClearSnap();
    return result;
}

void TCaDisposePointSteelCommand::Paint(kvld::TBitmap32& Buffer, int, int, TCaImagePoint Point)
{
    const TCaImagePoint at = Snapped(Point);
    double x = 0;
    double y = 0;
    // X and Y of the mouse are ignored: the snapped point is turned back into pixels, so the
    // circle jumps to the snap.
    if (Diameter != 0 && ToScreen(at.X, at.Y, x, y))
        kvld::DrawSteelCircle(Buffer, x, y, BarRadius(), kvld::kDashWhite);
}
