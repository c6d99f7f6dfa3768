/*
 * Keeps a rotation angle for the bound copy command and turns its preview by each change.
 */
#include "Forms/DrawingBoard/kvldRotateAngleSet.h"

#include "BusiModel/Commands/ShapeEdit/unCaCopyContinuouslyCommand.h"
#include "Platform/Core/kvldNumText.h"

namespace kvld {

std::string TRotateAngleSet::BindCommand(TCaCopyContinuouslyCommand* Command)
{
    FCommand = Command;
    FAngle = Command ? Command->GetRotationAngle() : 0;
    return FloatToStr(FAngle);
}

void TRotateAngleSet::AngleChanged(double Value)
{
    if (!FCommand)
        return;
    FCommand->SetRotationAngle(Value);
    // FAngle still holds the old value here: 30 then 45 turns by 15.
    FCommand->RotatePreview(Value - FAngle);
    FAngle = Value;
}

} // namespace kvld
