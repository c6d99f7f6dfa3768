/*
 * Changes the bend hook angle of a clicked hoop. MouseDown keeps the hoop, opens the panel with
 * its present angle and adds a point, which blocks further picks while the panel is open.
 * SetBendAngle then calls Execute; DoExecute writes the angle, commits and resets, and DoReset
 * hides the panel and forgets the hoop so that another can be clicked.
 */
#include "BusiModel/Commands/SectionSteel/unCaEditHoopSteelBendCommand.h"

#include "BusiModel/Commands/SectionSteel/unCaSectionSteelConfigIntf.h"
#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "BusiModel/SteelShapes/unCaCustomSteelDigitizerShape.h"
#include "BusiModel/SteelShapes/unCaHoopSteelShape.h"
#include "BusiModel/SteelShapes/unCaSteelShapeManager.h"

KVLD_DEFINE_CLASS(TCaEditHoopSteelBendCommand, TCaBaseDisposeSteelCommand,
                  kvld::NewCommandObject<TCaEditHoopSteelBendCommand>, {})

void TCaEditHoopSteelBendCommand::GetHint(std::string& Hint)
{
    if (GetState() == 2)
        Hint.clear();
    else
        Hint = "按鼠标左键点选需要编辑的箍筋";
}

void TCaEditHoopSteelBendCommand::MouseDown(TCaMouseButton Button, int, int X, int Y, TCaImagePoint Point)
{
    if (RightPress(Button, X, Y))
        return;
    // The open panel waits for its choice.
    if (Button != TCaMouseButton::Left || !GetManager() || GetPoints().GetCount() > 0)
        return;
    Hoop = GetManager()->HoopAt(true, Point.X, Point.Y);
    const TCaHoopSteelExtendShapeData* data = HoopDataOf(Hoop);
    // Without hoop data there is no angle to edit, so the hit is forgotten and no point is added.
    if (!data) {
        Hoop = nullptr;
        return;
    }
    if (GetEditor())
        GetEditor()->ShowBendPanel(X, Y, data->GetBendHookAngle());
    AddPoint(0, X, Y, Point);
}

void TCaEditHoopSteelBendCommand::MouseUp(TCaMouseButton Button, int, int X, int Y, TCaImagePoint)
{
    // Also works while the panel is open; the hoop then keeps its angle.
    if (RightClick(Button, X, Y))
        Finish();
}

void TCaEditHoopSteelBendCommand::SetBendAngle(const std::string& Text)
{
    BendAngle = Text;
    Execute();
}

bool TCaEditHoopSteelBendCommand::DoExecute()
{
    // Hoop is null before a pick and after a reset, so a choice arriving then ends in false.
    TCaHoopSteelExtendShapeData* data = HoopDataOf(Hoop);
    if (!GetManager() || !data)
        return false;
    {
        // Section steel is edited outside the undo history.
        TCaNonUndoableScope steelEdit;
        data->SetBendHookAngle(BendAngle);
        // Marks the hoop for recalculation, since its data has just changed.
        Hoop->SetNeedReCalc(true);
    }
    Commit(false);
    // Must follow the edit and the commit, because DoReset sets Hoop to null.
    Reset();
    return true;
}

bool TCaEditHoopSteelBendCommand::DoStart()
{
    const bool result = TCaBaseDisposeSteelCommand::DoStart();
    if (GetManager())
        GetManager()->DeselectAll();
    return result;
}

bool TCaEditHoopSteelBendCommand::DoReset()
{
    const bool result = TCaBaseDisposeSteelCommand::DoReset();
    if (GetEditor())
        GetEditor()->HideBendPanel();
    Hoop = nullptr;
    return result;
}

bool TCaEditHoopSteelBendCommand::DoFinish()
{
    const bool result = TCaBaseDisposeSteelCommand::DoFinish();
    if (GetManager())
        GetManager()->SetShowSteelLines(false);
    // A right click can finish the command with the panel still open, so it is hidden here as well
    // as in DoReset.
    if (GetEditor())
        GetEditor()->HideBendPanel();
    Hoop = nullptr;
    return result;
}
