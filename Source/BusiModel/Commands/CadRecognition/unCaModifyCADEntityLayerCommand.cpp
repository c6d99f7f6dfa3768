/*
 * Moves picked entities to another layer in two steps, told apart by the command's point count.
 * With no points, left clicks collect entities and a right click stages them and adds the first
 * point. From then on a left click picks the target, and the next right click executes and ends.
 */
#include "BusiModel/Commands/CadRecognition/unCaCADEntityEditCommands.h"

KVLD_DEFINE_CLASS(TCaModifyCADEntityLayerCommand, TCaCADEditBaseCommand,
                  kvld::NewCommandObject<TCaModifyCADEntityLayerCommand>, {})

bool TCaModifyCADEntityLayerCommand::DoExecute()
{
    // The layer is changed before the staged entities are cleared, since the change works on them.
    GetOper().ChangeStagedLayer();
    GetOper().ClearStaged();
    RefreshEdited();
    return true;
}

void TCaModifyCADEntityLayerCommand::GetHint(std::string& Hint)
{
    const bool selected = !GetOper().Selection().empty();
    if (GetPoints().GetCount() == 0)
        Hint = selected ? "左键继续选择CAD图纸上的实体，右键进入下一步，Esc键退出"
                        : "请选择CAD图纸上的实体，右键或Esc退出";
    else
        Hint = selected ? "左键更改选择目标图层或直接右键完成，Esc键退出" : "左键选择目标图层或直接右键完成，Esc键退出";
}

void TCaModifyCADEntityLayerCommand::MouseDown(TCaMouseButton Button, int, int, int, TCaImagePoint ImagePoint)
{
    if (Button != TCaMouseButton::Left)
        return;
    // Once the entities are staged, each pick names the target anew.
    if (GetPoints().GetCount() > 0)
        GetOper().Selection().clear();
    PickEntity(ImagePoint);
}

void TCaModifyCADEntityLayerCommand::MouseUp(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint ImagePoint)
{
    if (Button != TCaMouseButton::Right)
        return;
    if (GetPoints().GetCount() == 0) {
        if (GetOper().Selection().empty()) {
            End();
            return;
        }
        GetOper().StageSelection();
        // This point makes the count nonzero, which moves the hint, MouseDown and the next right
        // click to the target step.
        AddPoint(Shift, X, Y, ImagePoint);
        if (IImageForm* view = GetImageForm())
            view->RepaintView();
        return;
    }
    Execute();
    End();
}
