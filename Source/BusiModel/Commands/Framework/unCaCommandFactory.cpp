#include "BusiModel/Commands/Framework/unCaCommandFactory.h"

#include "BusiModel/Commands/Framework/unCaBaseCommand.h"
#include "BusiModel/Foundation/kvldUndoSuspend.h"

std::unique_ptr<TCaBaseCommand> TCaCommandFactory::CreateCommand(std::string_view Name) const
{
    kvld::TUndoSuspendScope suspended;
    return Create<TCaBaseCommand>(Name);
}

TCaCommandFactory& GetCommandFactory()
{
    static TCaCommandFactory factory;
    return factory;
}
