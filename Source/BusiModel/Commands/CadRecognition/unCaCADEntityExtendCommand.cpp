/*
 * Extends or trims lines at a boundary line picked first. The boundary stays at the front of the
 * oper's selection with its click as point 0; each further line is added behind it and edited at
 * once, and the edit takes it out of the selection again. Both commands share this flow and differ
 * in EditLine and the hints.
 */
#include "BusiModel/Commands/CadRecognition/unCaCADEntityEditCommands.h"

#include "Platform/Core/kvldNotifier.h"

KVLD_DEFINE_CLASS(TCaCADEntityExtendCommand, TCaCADEditBaseCommand, kvld::NewCommandObject<TCaCADEntityExtendCommand>,
                  {})
KVLD_DEFINE_CLASS(TCaCADEntityPruneCommand, TCaCADEditBaseCommand, kvld::NewCommandObject<TCaCADEntityPruneCommand>,
                  {})

namespace {

constexpr const char* kLinesOnly = "请选择线实体！";

bool IsLine(TCaCADEntityEditOper& Oper, const TCaCADEntityEditOper::THandle& Entity)
{
    const TCaCadGraphic* drawing = Oper.GetCadDrawing();
    const kvld::cad::TCadEntity* entity = drawing ? drawing->Resolve(Entity) : nullptr;
    return entity && TCaCADEntityEditOper::IsLineEntity(*entity);
}

} // namespace

bool TCaCADEntityExtendCommand::DoExecute()
{
    if (GetOper().Selection().size() != 2)
        return false;
    EditLine();
    RefreshEdited();
    return true;
}

void TCaCADEntityPruneCommand::EditLine()
{
    if (GetPoints().GetCount() < 2)
        return;
    // Point 0 is the boundary's click; point 1 picked the line and decides which side is cut.
    const TCaCommandPoint& click = *GetPoints().GetPoint(1);
    GetOper().TrimAtBoundary({click.ImageX, click.ImageY});
    // The next line's click is point 1 again.
    GetPoints().Delete(1);
}

void TCaCADEntityExtendCommand::GetHint(std::string& Hint)
{
    Hint = GetPoints().GetCount() == 0 ? BoundaryHint() : LineHint();
}

void TCaCADEntityExtendCommand::MouseDown(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint ImagePoint)
{
    if (Button != TCaMouseButton::Left)
        return;
    std::vector<TCaCADEntityEditOper::THandle>& selection = GetOper().Selection();
    const std::size_t before = selection.size();
    if (!PickEntity(ImagePoint))
        return;
    if (GetPoints().GetCount() == 0) {
        if (selection.empty() || !IsLine(GetOper(), selection.front())) {
            kvld::ShowInformation(kLinesOnly);
            // No point was added, so the next left click is again taken as the boundary.
            selection.clear();
            return;
        }
        AddPoint(Shift, X, Y, ImagePoint);
        return;
    }
    // The boundary clicked again adds nothing.
    if (selection.size() == before)
        return;
    if (!IsLine(GetOper(), selection.back())) {
        kvld::ShowInformation(kLinesOnly);
        selection.pop_back();
        return;
    }
    // Has to come before Execute, as trimming reads the clicked side from this point.
    AddPoint(Shift, X, Y, ImagePoint);
    Execute();
}

void TCaCADEntityExtendCommand::MouseUp(TCaMouseButton Button, int, int, int, TCaImagePoint)
{
    if (Button != TCaMouseButton::Right)
        return;
    // Only the boundary is held: this right click drops it, and another one then finds the
    // selection empty and ends the command.
    if (GetOper().Selection().size() == 1) {
        // A new boundary may be chosen.
        GetPoints().Clear();
        GetOper().Selection().clear();
        return;
    }
    End();
}
