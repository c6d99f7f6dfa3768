#include "BusiModel/Commands/Framework/unCaBaseDrawShapeCommand.h"

KVLD_DEFINE_CLASS(TCaBaseDrawShapeCommand, TCaBaseDisposeCommand, nullptr, {})

bool TCaBaseDrawShapeCommand::AcceptsMouseDown()
{
    IImageForm* view = GetImageForm();
    return view && view->CheckCanDrawComponent();
}
