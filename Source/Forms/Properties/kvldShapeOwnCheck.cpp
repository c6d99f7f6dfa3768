/*
 * Lets the shape validate a typed text and takes an empty message as consent; otherwise the
 * message is shown, Value gets Current back and the answer is false.
 */
#include "Forms/Properties/kvldShapeOwnCheck.h"

#include "BusiModel/ParamShapes/unCaBaseParameterizeShape.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Core/kvldVariant.h"

namespace kvld {

bool ShapeTakesValue(TCaBaseParameterizeShape* Shape, std::string_view Code, std::string_view Text,
                     const std::string& Current, TVariant& Value)
{
    if (!Shape)
        return true;
    std::string message;
    Shape->ValidateParamValue(Code, Text, message);
    if (message.empty())
        return true;
    ShowInformation(message);
    Value = TVariant(Current);
    return false;
}

} // namespace kvld
