#include "BusiModel/Commands/CadRecognition/kvldCadToolCommandClasses.h"

#include "BusiModel/Commands/CadRecognition/unCaCADEntityEditCommands.h"
#include "BusiModel/Commands/CadRecognition/unCaCADTextTransCommand.h"
#include "BusiModel/Commands/CadRecognition/unCaDisplaySelectedLayeCommand.h"
#include "BusiModel/Commands/CadRecognition/unCaHideAllLayeCommand.h"
#include "BusiModel/Commands/CadRecognition/unCaHideSelectedLayeCommand.h"
#include "BusiModel/Commands/CadRecognition/unCaPickCADWordCommand.h"
#include "BusiModel/Commands/Framework/unCaCommandFactory.h"

namespace kvld {

namespace {

const TClassInfo* const kCadToolCommands[] = {
    &TCaDisplaySelectedLayeCommand::StaticClassInfo(), &TCaHideSelectedLayeCommand::StaticClassInfo(),
    &TCaHideSelectedEntityCommand::StaticClassInfo(),  &TCaHideAllLayeCommand::StaticClassInfo(),
    &TCaDisplayAllLayeCommand::StaticClassInfo(),      &TCaPickCADWordCommand::StaticClassInfo(),
    &TCaCADTextTransCommand::StaticClassInfo(),
    &TCaCADEntityDeleteCommand::StaticClassInfo(),     &TCaMoveCADEntityCommand::StaticClassInfo(),
    &TCaCopyCADEntityCommand::StaticClassInfo(),       &TCaModifyCADEntityLayerCommand::StaticClassInfo(),
    &TCaAddCADLineCommand::StaticClassInfo(),          &TCaCADEntityExtendCommand::StaticClassInfo(),
    &TCaCADEntityPruneCommand::StaticClassInfo()};

} // namespace

void RegisterCadToolCommandClasses()
{
    for (const TClassInfo* info : kCadToolCommands)
        GetCommandFactory().RegisterClass(*info);
}

void UnregisterCadToolCommandClasses()
{
    for (const TClassInfo* info : kCadToolCommands)
        GetCommandFactory().UnregisterClass(*info);
}

} // namespace kvld
