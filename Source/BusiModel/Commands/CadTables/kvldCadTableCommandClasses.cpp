/*
 * Enters the class descriptors of the table commands in the command factory and takes them out
 * again. Both directions walk one shared array, so a class that is registered here is also
 * unregistered.
 */
#include "BusiModel/Commands/CadTables/kvldCadTableCommandClasses.h"

#include "BusiModel/Commands/CadTables/unCaCADDLJCSheetDistinguishCommand.h"
#include "BusiModel/Commands/CadTables/unCaCADGirderSheetDistinguishCommands.h"
#include "BusiModel/Commands/CadTables/unCaCADPillarSheetDistinguishCommand.h"
#include "BusiModel/Commands/CadTables/unCaCADWallSheetDistinguishCommand.h"
#include "BusiModel/Commands/CadTables/unCaWinDoorSheetDistinguishCommand.h"
#include "BusiModel/Commands/Framework/unCaCommandFactory.h"

namespace kvld {

namespace {

// Holds addresses, not copies, so StaticClassInfo has to return a reference that stays valid for
// as long as the loops may run. A new table command needs just one entry here.
const TClassInfo* const kCadTableCommands[] = {
    &TCaCADPillarSheetDistinguishCommand::StaticClassInfo(), &TCaCADWallSheetDistinguishCommand::StaticClassInfo(),
    &TCaCADLGirderSheetDistinguishCommand::StaticClassInfo(), &TCaCADAGirderSheetDistinguishCommand::StaticClassInfo(),
    &TCaWinDoorSheetDistinguishCommand::StaticClassInfo(), &TCaCADDLJCSheetDistinguishCommand::StaticClassInfo()};

} // namespace

void RegisterCadTableCommandClasses()
{
    for (const TClassInfo* info : kCadTableCommands)
        GetCommandFactory().RegisterClass(*info);
}

void UnregisterCadTableCommandClasses()
{
    for (const TClassInfo* info : kCadTableCommands)
        GetCommandFactory().UnregisterClass(*info);
}

} // namespace kvld
