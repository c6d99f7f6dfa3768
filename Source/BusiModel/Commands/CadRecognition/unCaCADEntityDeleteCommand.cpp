/*
 * Gathers CAD entities by left clicks and deletes them on a right click once the user confirms.
 * The picks live in the oper's selection, which GetHint and MouseUp read to tell whether there is
 * anything to delete.
 */
#include "BusiModel/Commands/CadRecognition/unCaCADEntityEditCommands.h"

KVLD_DEFINE_CLASS(TCaCADEntityDeleteCommand, TCaCADEditBaseCommand, kvld::NewCommandObject<TCaCADEntityDeleteCommand>,
                  {})

namespace {
constexpr int kYes = 6;
} // namespace

bool TCaCADEntityDeleteCommand::DoExecute()
{
    if (!GetOper().DeleteSelection())
        return false;
    RefreshEdited();
    return true;
}

void TCaCADEntityDeleteCommand::GetHint(std::string& Hint)
{
    Hint = GetOper().Selection().empty() ? "请选择CAD图纸上的实体，右键或Esc退出"
                                         : "左键继续选择CAD图纸上的实体，右键删除所选实体，Esc键退出";
}

void TCaCADEntityDeleteCommand::MouseDown(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint ImagePoint)
{
    if (Button == TCaMouseButton::Left && PickEntity(ImagePoint))
        AddPoint(Shift, X, Y, ImagePoint);
}

void TCaCADEntityDeleteCommand::MouseUp(TCaMouseButton Button, int, int, int, TCaImagePoint)
{
    if (Button != TCaMouseButton::Right)
        return;
    if (GetOper().Selection().empty()) {
        End();
        return;
    }
    IImageForm* view = GetImageForm();
    if (view && view->Confirm("是否删除所选CAD实体？") == kYes)
        Execute();
    // Reached after any answer, so a refusal leaves the drawing as it was and still ends the
    // command.
    End();
}
