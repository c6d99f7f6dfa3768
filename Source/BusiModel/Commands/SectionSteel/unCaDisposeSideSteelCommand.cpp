#include "BusiModel/Commands/SectionSteel/unCaDisposeSideSteelCommand.h"

#include "BusiModel/Commands/SectionSteel/unCaSectionSteelConfigIntf.h"
#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "BusiModel/SteelShapes/unCaCustomSteelDigitizerShape.h"
#include "BusiModel/SteelShapes/unCaCustomSteelShapeList.h"
#include "BusiModel/SteelShapes/unCaSteelLineShape.h"
#include "BusiModel/SteelShapes/unCaSteelShapeBuilder.h"
#include "BusiModel/SteelShapes/unCaSteelShapeManager.h"

#include <vector>

KVLD_DEFINE_CLASS(TCaDisposeSideSteelCommand, TCaBaseDisposeSteelCommand,
                  kvld::NewCommandObject<TCaDisposeSideSteelCommand>, {})

TCaDisposeSideSteelCommand::TCaDisposeSideSteelCommand() { SteelInfo = "1A20"; }

double TCaDisposeSideSteelCommand::RatioOf(int Index, int Count)
{
    const double step = static_cast<double>((Index + 2) / 2) / (Count + 1);
    return Index % 2 == 0 ? step : 1 - step;
}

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
        return;
    }
    if (GetPoints().GetCount() != 0)
        return;
    if (TCaCustomSteelDigitizerShape* bar = PickLongBar(true, Point.X, Point.Y)) {
        StartNumber = bar->GetSIX();
        return;
    }
    TCaCustomSteelDigitizerShape* line = GetManager()->SteelLineAt(true, Point.X, Point.Y);
    if (const TCaSteelLineShape* graphic = SteelLineGraphicOf(line)) {
        StartNumber = graphic->GetSLSI();
        EndNumber = graphic->GetELSI();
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
    TCaSteelShapeManager& manager = *GetManager();
    // Section steel is edited outside the undo history.
    TCaNonUndoableScope steelEdit;
    std::vector<TCaCustomSteelDigitizerShape*> previous;
    manager.CollectBarsBetween(StartNumber, EndNumber, previous);
    std::erase_if(previous, [](const TCaCustomSteelDigitizerShape* Bar) { return !Bar->GetValid(); });
    for (TCaCustomSteelDigitizerShape* bar : previous)
        bar->SetValid(false);
    RunBars.Clear();
    RunBars.Parse(GetEditor()->GetSteelInfo(), true, '+', true);
    RunBars.SortByDiameter(true);
    const int count = RunBars.Count();
    std::vector<TCaCustomSteelDigitizerShape*> added;
    bool fits = true;
    for (int i = 0; i < count && fits; ++i) {
        const TCaCompSteelInfo& item = *RunBars.Items(i);
        const double ratio = RatioOf(i, count);
        double sx = 0;
        double sy = 0;
        double ex = 0;
        double ey = 0;
        if (manager.GetLongBarCentre(StartNumber, sx, sy) && manager.GetLongBarCentre(EndNumber, ex, ey)
            && manager.OverlapsLongBar(0, sx + ratio * (ex - sx), sy + ratio * (ey - sy), item.Diameter)) {
            fits = false;
            break;
        }
        TCaCustomSteelDigitizerShape* bar = manager.AddShape(
            TCaSteelShapeBuilder::CreateSideSteel(StartNumber, EndNumber, ratio, item.Diameter, item.Grade));
        added.push_back(bar);
        bar->Recalculate();
    }
    if (!fits) {
        Refuse("您所布置的纵筋数量过多或截面过小，导致无法布置，请重新输入！");
        for (TCaCustomSteelDigitizerShape* bar : previous)
            bar->SetValid(true);
        TCaLongSteelList& bars = manager.GetLongBars();
        for (auto it = added.rbegin(); it != added.rend(); ++it)
            if (const int at = bars.IndexOf(*it); at >= 0)
                bars.Delete(at);
    }
    Commit(false);
    return fits;
}
