#pragma once
// "显示当前选中图元的图层": the user picks entities of the CAD drawing; a
// right click leaves only their layers visible, in the drawing and in the
// sheet's layer list. Not an undo step.
#include "BusiModel/Commands/CadRecognition/kvldCadPickingCommand.h"

class TCaDisplaySelectedLayeCommand : public kvld::TCadPickingCommand {
    KVLD_CLASS(TCaDisplaySelectedLayeCommand, TCaBaseCommand)

public:
    TCaDisplaySelectedLayeCommand() : TCadPickingCommand(true) {}

    bool DoExecute() override;
    void GetHint(std::string& Hint) override { Hint = "请选择要显示的图层上的图形,右键确定或ESC取消。"; }
    void MouseUp(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint ImagePoint) override;
};
