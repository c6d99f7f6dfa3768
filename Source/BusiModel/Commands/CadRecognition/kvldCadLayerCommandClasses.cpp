#include "BusiModel/Commands/CadRecognition/kvldCadLayerCommandClasses.h"

#include "BusiModel/Commands/CadRecognition/unCaDisplaySelectedLayeCommand.h"
#include "BusiModel/Commands/CadRecognition/unCaHideAllLayeCommand.h"
#include "BusiModel/Commands/CadRecognition/unCaHideSelectedLayeCommand.h"
#include "BusiModel/Commands/CadRecognition/unCaPickCADWordCommand.h"
#include "BusiModel/Commands/Framework/unCaCommandFactory.h"

namespace kvld {

namespace {

const TClassInfo* const kCadLayerCommands[] = {
    &TCaDisplaySelectedLayeCommand::StaticClassInfo(), &TCaHideSelectedLayeCommand::StaticClassInfo(),
    &TCaHideSelectedEntityCommand::StaticClassInfo(),  &TCaHideAllLayeCommand::StaticClassInfo(),
    &TCaDisplayAllLayeCommand::StaticClassInfo(),      &TCaPickCADWordCommand::StaticClassInfo()};

} // namespace

void RegisterCadLayerCommandClasses()
{
    for (const TClassInfo* info : kCadLayerCommands)
        GetCommandFactory().RegisterClass(*info);
}

void UnregisterCadLayerCommandClasses()
{
    for (const TClassInfo* info : kCadLayerCommands)
        GetCommandFactory().UnregisterClass(*info);
}

} // namespace kvld
