#pragma once
// "隐藏当前选中图元的图层": the user picks entities; a right click hides
// their layers and remembers the pick as one group, which the board's
// "恢复上一次隐藏图层" shows again. Not an undo step.
#include "BusiModel/Commands/CadRecognition/kvldCadPickingCommand.h"

class TCaHideSelectedLayeCommand : public kvld::TCadPickingCommand {
    KVLD_CLASS(TCaHideSelectedLayeCommand, TCaBaseCommand)

public:
    TCaHideSelectedLayeCommand() : TCadPickingCommand(false) {}

    void GetHint(std::string& Hint) override { Hint = "请选择要隐藏的图层上的图形,右键确定或ESC取消。"; }
    void MouseUp(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint ImagePoint) override;

protected:
    // What the confirmed pick hides: here the picked entities' layers.
    virtual void HidePicked(TCaCadGraphic& Drawing);
};

// "隐藏选中的图元": the picked entities themselves are hidden (their layers
// stay as they are) and remembered as one group for "恢复上一次隐藏图元".
class TCaHideSelectedEntityCommand : public TCaHideSelectedLayeCommand {
    KVLD_CLASS(TCaHideSelectedEntityCommand, TCaHideSelectedLayeCommand)

public:
    void GetHint(std::string& Hint) override { Hint = "按左键选择要隐藏的图形,右键确定或ESC取消。"; }

protected:
    void HidePicked(TCaCadGraphic& Drawing) override;
};
