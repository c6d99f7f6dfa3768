#include "BusiModel/Commands/CadRecognition/kvldCadPickingCommand.h"

namespace kvld {

bool TCadPickingCommand::DoStart()
{
    const bool started = TCaBaseCommand::DoStart();
    FOper.BeginPicking(GetImageForm());
    return started;
}

bool TCadPickingCommand::DoFinish()
{
    FOper.EndPicking();
    return TCaBaseCommand::DoFinish();
}

void TCadPickingCommand::MouseDown(TCaMouseButton Button, int, int X, int Y, TCaImagePoint ImagePoint)
{
    if (Button == TCaMouseButton::Left)
        PickAt(X, Y, ImagePoint);
}

void TCadPickingCommand::Paint(TBitmap32& Buffer, int X, int Y, TCaImagePoint ImagePoint)
{
    TCaBaseCommand::Paint(Buffer, X, Y, ImagePoint);
    FOper.PaintPicked(Buffer);
}

} // namespace kvld
