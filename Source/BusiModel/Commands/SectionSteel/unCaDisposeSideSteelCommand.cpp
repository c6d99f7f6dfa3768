/*
 * Lays a run of side bars between two long bars. A left press either picks the start bar and waits
 * for a second press on the end bar, or hits a steel line, which names both ends and executes at
 * once. StartNumber and EndNumber must be set before Execute, since DoExecute passes them with the
 * editor's steel information to PlaceSideRun. DoStart shows the steel lines and DoFinish hides
 * them.
 */
#include "BusiModel/Commands/SectionSteel/unCaDisposeSideSteelCommand.h"

#include "BusiModel/Commands/SectionSteel/kvldSteelRubberBands.h"
#include "BusiModel/Commands/SectionSteel/unCaSectionSteelConfigIntf.h"
#include "BusiModel/SteelShapes/unCaCustomSteelDigitizerShape.h"
#include "BusiModel/SteelShapes/unCaCustomSteelShapeList.h"
#include "BusiModel/SteelShapes/unCaSteelLineShape.h"
#include "BusiModel/SteelShapes/unCaSteelShapeManager.h"


KVLD_DEFINE_CLASS(TCaDisposeSideSteelCommand, TCaBaseDisposeSteelCommand,
                  kvld::NewCommandObject<TCaDisposeSideSteelCommand>, {})

TCaDisposeSideSteelCommand::TCaDisposeSideSteelCommand() { SteelInfo = "1A20"; }

bool TCaDisposeSideSteelCommand::DoStart()
{
    const bool result = TCaBaseDisposeSteelCommand::DoStart();
    if (GetManager())
        GetManager()->SetShowSteelLines(true);
    return result;
}

bool TCaDisposeSideSteelCommand::DoFinish()
{
    const bool result = TCaBaseDisposeSteelCommand::DoFinish();
    if (GetManager())
        GetManager()->SetShowSteelLines(false);
    // Comes last, after the base class has finished. DoExecute refuses to run without an editor.
    SetEditor(nullptr);
    return result;
}

void TCaDisposeSideSteelCommand::GetHint(std::string& Hint)
{
    switch (GetPoints().GetCount()) {
    case 0:
        Hint = "请在钢筋信息框中输入边筋信息后，使用鼠标选择角筋之间的连线单击左键生成边筋或选择起点纵筋。";
        break;
    case 1:
        Hint = "请选择终点的纵筋，选择的同时单击鼠标左键生成边筋。";
        break;
    default:
        Hint.clear();
    }
}

void TCaDisposeSideSteelCommand::MouseDown(TCaMouseButton Button, int, int X, int Y, TCaImagePoint Point)
{
    if (RightPress(Button, X, Y))
        return;
    if (Button != TCaMouseButton::Left || !GetManager())
        return;
    if (GetPoints().GetCount() == 1) {
        if (TCaCustomSteelDigitizerShape* bar = PickLongBar(true, Point.X, Point.Y)) {
            EndNumber = bar->GetSIX();
            Execute();
            // The next click starts a new run.
            GetPoints().Clear();
            SetState(1);
        }
        // A press that misses the bars keeps the start bar and does not try the lines, so a run
        // begun on a bar must end on a bar.
        return;
    }
    if (GetPoints().GetCount() != 0)
        return;
    // Bars are tried before lines, so a press where both lie takes the bar. The pick records a
    // point, which sends the next press to the branch above.
    if (TCaCustomSteelDigitizerShape* bar = PickLongBar(true, Point.X, Point.Y)) {
        StartNumber = bar->GetSIX();
        return;
    }
    TCaCustomSteelDigitizerShape* line = GetManager()->SteelLineAt(true, Point.X, Point.Y);
    if (const TCaSteelLineShape* graphic = SteelLineGraphicOf(line)) {
        StartNumber = graphic->GetSLSI();
        EndNumber = graphic->GetELSI();
        // No point was recorded on this path, so there is nothing to clear afterwards.
        Execute();
    }
}

void TCaDisposeSideSteelCommand::MouseUp(TCaMouseButton Button, int, int X, int Y, TCaImagePoint)
{
    if (RightClick(Button, X, Y))
        Finish();
}

bool TCaDisposeSideSteelCommand::DoExecute()
{
    if (!GetManager() || !GetEditor())
        return false;
    // The text is read at this moment, so a change made between the two picks still counts.
    const bool fits = PlaceSideRun(StartNumber, EndNumber, GetEditor()->GetSteelInfo());
    // Runs whether or not the bars fit; the caller learns of a refusal from the result.
    Commit(false);
    return fits;
}

void TCaDisposeSideSteelCommand::Paint(kvld::TBitmap32& Buffer, int X, int Y, TCaImagePoint)
{
    if (const std::vector<GPointF> picked = PickedPixels(); picked.size() == 1)
        kvld::DrawSteelBand(Buffer, picked[0].X, picked[0].Y, X, Y);
}
